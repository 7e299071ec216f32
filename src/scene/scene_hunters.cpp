// The hunter manager's scene side: made with the world's objects, fed from the event pack's hunter table
// and the NPC data, stepped by the scene tick.
#include "scene/scene_hunters.h"

#include <vector>

#include "actors/hunters/hunter_manager.h"
#include "actors/hunters/hunter_world.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/npc_data.h"

// Connects the hunter manager to the NPC table and the event pack. The hooks set here read those
// globals at the moment of each call, so an event pack replaced later is picked up without setting
// them again. Creation comes first, BuildSceneHunters then fills the manager from the current
// event pack, UpdateSceneHunters steps it, and FreeSceneHunters undoes the creation.
void CreateSceneHunters() {
  CreateHunters();
  HunterHooks.definitionOf = [](uint16_t npcId, THunterDefinition& definition) {
    const uint16_t index = NpcIndexOfId[npcId];
    // Index 0 stands for an id without a record; the definition is then left untouched.
    if (index == 0 || index >= NpcMainTable.Records.size()) return false;
    const NpcRecord& record = NpcMainTable.Records[index];
    definition.value23 = static_cast<int16_t>(record.portrait);
    definition.figure = record.figure;
    definition.school = record.sect;
    definition.nameColourValue = record.alignment;
    return true;
  };
  HunterHooks.canObjectHappen = [](int32_t objectNo) {
    return Lir_Event != nullptr && Lir_Event->HunterMayAct(objectNo);
  };
  HunterHooks.happen = [](int32_t objectNo) {
    if (Lir_Event == nullptr) return;
    // The object may be null here, and the event still happens with its number alone.
    TLir_Object* object = Lir_objArray != nullptr ? Lir_objArray->At(objectNo) : nullptr;
    Lir_Event->Happen(objectNo, object);
  };
}

void FreeSceneHunters() {
  // The hooks are emptied first, so none of them is set while the hunters are freed.
  HunterHooks = THunterHooks();
  FreeHunters();
}

void BuildSceneHunters() {
  if (qo_HunterManager == nullptr) return;
  // Clearing before the event pack test means that a missing pack leaves no hunters from the
  // previous build.
  qo_HunterManager->Clear();
  if (Lir_Event == nullptr) return;
  std::vector<THunterEntry> entries;
  // Keeps the loop inside the table: a count of -1 becomes 0, and one above kHunterTableSize is
  // cut to it.
  const int32_t count = std::clamp<int32_t>(Lir_Event->HunterCount, 0, TLir_EventPack::kHunterTableSize);
  entries.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const HunterTableEntry& row = Lir_Event->HunterTable[static_cast<size_t>(i)];
    entries.push_back({.objectNo = static_cast<uint16_t>(row.ObjectNo),
                       .npcId = static_cast<uint16_t>(row.Id),
                       .name = row.Name,
                       .x = row.CellX,
                       .y = row.CellY,
                       .facing = row.Dir,
                       .startStamp = row.BytesA,
                       .endStamp = row.BytesB});
  }
  qo_HunterManager->BuildFromEvents(entries);
}

void ClearSceneHunters() {
  if (qo_HunterManager != nullptr) qo_HunterManager->Clear();
}

void UpdateSceneHunters() {
  if (qo_HunterManager != nullptr) qo_HunterManager->UpdateAll();
}
