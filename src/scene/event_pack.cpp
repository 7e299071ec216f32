// The event pack's life: its records, archives and checker, and the shared lookups.
#include "scene/event_pack.h"

#include "common/format.h"
#include "media/mrg_file.h"

TLir_EventPack* Lir_Event = nullptr;
TLir_Check* Lir_Check = nullptr;

TLir_EventPack::~TLir_EventPack() = default;

const TLir_Effect* TLir_EventPack::EffectAt(int32_t number) const {
  return EffectTable != nullptr ? EffectTable->At(number) : nullptr;
}

std::string MapEntryName(int32_t map) {
  return Format("%.4d", map);
}
