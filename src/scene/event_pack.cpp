// The event pack's life: its records, archives and checker, and the shared lookups.
#include "scene/event_pack.h"

#include <utility>

#include "common/format.h"
#include "media/mrg_file.h"
#include "scene/scene_archives.h"

TLir_EventPack* Lir_Event = nullptr;
TLir_Check* Lir_Check = nullptr;

TLir_EventPack::~TLir_EventPack() {
  for (auto* archive : {&EventArchive2, &EventArchive3, &TextArchive1, &TextArchive2}) {
    KeepSceneArchive(std::move(*archive));
  }
}

const TLir_Effect* TLir_EventPack::EffectAt(int32_t number) const {
  return EffectTable != nullptr ? EffectTable->At(number) : nullptr;
}

std::string MapEntryName(int32_t map) {
  return Format("%.4d", map);
}
