// Fuzz target of the map event readers: the input's first byte chooses the reader (modulo 5: an unpacked
// event script, an unpacked map-object file, a text archive entry, the body of an NPC the server places,
// or a packed script entry), the rest is its bytes. Whatever is accepted must stay within the tables:
// counts within their sizes, list numbers within the tables, texts within the body; the actor tables
// built afterwards within theirs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "scene/event_archives.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "support/test_dirs.h"

namespace {

void CheckTables(const TLir_EventPack& pack) {
  Check(pack.EventTable->count >= 0 && pack.EventTable->count <= TLir_EventTable::kSize);
  Check(pack.ConditionTable->count >= 0 && pack.ConditionTable->count <= TLir_ConditionTable::kSize);
  Check(pack.EffectTable->count >= 0 && pack.EffectTable->count <= TLir_EffectTable::kLoadable);
  for (int32_t i = 0; i < pack.EventTable->count; ++i) {
    for (const int32_t n : pack.EventTable->At(i)->Conditions) Check(pack.ConditionTable->At(n) != nullptr);
    for (const int32_t n : pack.EventTable->At(i)->Effects) Check(n >= 0 && n < TLir_EffectTable::kLoadable);
  }
  Check(pack.NpcCount >= 0 && pack.NpcCount <= TLir_EventPack::kNpcTableSize);
  Check(pack.HunterCount >= 0 && pack.HunterCount <= TLir_EventPack::kHunterTableSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  if (size == 0) return 0;
  ResourceRoot = dir.Path();
  static std::unique_ptr<TLir_EventPack> pack = std::make_unique<TLir_EventPack>();
  static std::unique_ptr<TLir_objArray> objects = std::make_unique<TLir_objArray>();
  Lir_Event = pack.get();
  Lir_objArray = objects.get();
  const uint8_t reader = data[0] % 5;
  ++data;
  --size;
  try {
    switch (reader) {
      case 0:
        ReadEventScript(*pack, data, size);
        pack->BuildActorTables();
        break;
      case 1:
        if (!ReadObjectFile(*objects, pack.get(), data, size)) Check(objects->count == 0);
        Check(objects->count >= 0 && objects->count <= TLir_objArray::kObjectCount);
        pack->BuildActorTables();
        break;
      case 2: {
        std::vector<TextIndexEntry> index;
        std::string body;
        ReadTextEntry(data, size, index, body);
        for (const TextIndexEntry& e : index)
          Check(e.Offset >= 0 && size_t(e.Offset) + e.Length <= body.size());
        break;
      }
      case 3: {
        const int32_t before = objects->count;
        pack->AddMessageObject(41, std::string(reinterpret_cast<const char*>(data), size));
        if (objects->count == before) break;
        // A placed NPC sits within the NPC table and names events of the table only.
        const int32_t slot = objects->SpareObject.Index;
        Check(slot >= 0 && slot <= TLir_EventPack::kNpcTableSize);
        for (const int32_t n : objects->At(slot)->EventNos) Check(n >= 0 && n < TLir_EventTable::kSize);
        break;
      }
      default: {
        bool sizeDiffers = false;
        const std::vector<uint8_t> script =
            UnpackScriptEntry(std::vector<uint8_t>(data, data + size), sizeDiffers);
        ReadEventScript(*pack, script.data(), script.size());
        break;
      }
    }
  } catch (const Exception&) {
    // A short body of a placed NPC raises, as the message reader does.
  }
  CheckTables(*pack);
  std::vector<int32_t> under;
  pack->ObjectsAt(100, 100, under, 100, 100);
  for (size_t i = 1; i < under.size(); ++i) Check(under[i - 1] < under[i]);
  Lir_Event = nullptr;
  Lir_objArray = nullptr;
  return 0;
}
