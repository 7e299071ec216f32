// The event pack's life: its records, archives and checker, and the shared lookups.
#include "scene/event_pack.h"

#include <sanitizer/asan_interface.h>

#include <mutex>
#include <new>
#include <utility>

#include "common/format.h"
#include "media/mrg_file.h"
#include "scene/scene_archives.h"

TLir_EventPack* Lir_Event = nullptr;
TLir_Check* Lir_Check = nullptr;

namespace {

// The storage of the last pack freed, poisoned for the address sanitiser while it is kept so that a
// use of a freed pack is still caught.
std::mutex keptStorageLock;
void* keptStorage = nullptr;

}  // namespace

void* TLir_EventPack::operator new(size_t size) {
  if (size == sizeof(TLir_EventPack)) {
    const std::lock_guard<std::mutex> hold(keptStorageLock);
    if (void* storage = std::exchange(keptStorage, nullptr)) {
      ASAN_UNPOISON_MEMORY_REGION(storage, size);
      return storage;
    }
  }
  return ::operator new(size);
}

void TLir_EventPack::operator delete(void* storage, size_t size) {
  if (storage == nullptr) return;
  if (size == sizeof(TLir_EventPack)) {
    const std::lock_guard<std::mutex> hold(keptStorageLock);
    if (keptStorage == nullptr) {
      ASAN_POISON_MEMORY_REGION(storage, size);
      keptStorage = storage;
      return;
    }
  }
  ::operator delete(storage);
}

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
