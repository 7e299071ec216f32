// The NPC manager's link to the scene layer: the NPC data table, the event pack and the battle request.
#include "scene/npc_scene_link.h"

#include <algorithm>

#include "link/msg_sender.h"
#include "scene/event_pack.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"

// Connects the NPC manager to the scene's data through the callbacks in NpcSceneLink, and turns
// event pack entries into placements the manager can build NPCs from. The callbacks capture
// nothing and look up the global objects at each call; those that need the pack, the scene or the
// controller do nothing useful without it. At a scene change the old NPCs are cleared separately
// from building the new ones, because building returns early when there is no pack.
TNpcPlacement NpcPlacementOf(const NpcTableEntry& entry) {
  TNpcPlacement placement;
  placement.ObjectNo = static_cast<uint16_t>(entry.ObjectNo);
  placement.NpcId = static_cast<uint16_t>(entry.Id);
  placement.Name = entry.Name;
  placement.X = entry.CellX;
  placement.Y = entry.CellY;
  placement.Facing = entry.Dir;
  placement.MoveMode = entry.MoveKind;
  placement.SecondX = entry.RangeX;
  placement.SecondY = entry.RangeY;
  placement.StartStamp = entry.BytesA;
  placement.EndStamp = entry.BytesB;
  placement.FirstTextId = entry.ChatterTexts[0];
  return placement;
}

void InstallNpcSceneLink() {
  NpcSceneLink.recordIndexOfId = [](uint16_t npcId) { return static_cast<int32_t>(NpcIndexOfId[npcId]); };
  // Returns a pointer into the main table, not a copy, so a later load or merge changes what it
  // points at. The bound is the table's size, not Count.
  NpcSceneLink.recordBytes = [](int32_t index) -> const uint8_t* {
    if (index < 0 || index >= static_cast<int32_t>(NpcMainTable.Records.size())) return nullptr;
    return reinterpret_cast<const uint8_t*>(&NpcMainTable.Records[static_cast<size_t>(index)]);
  };
  // False means there is no pack and leaves the output untouched. True means only that the pack
  // was asked; the output is cleared first so no earlier text remains.
  NpcSceneLink.lookupText = [](int32_t textNo, std::string& out) {
    if (Lir_Event == nullptr) return false;
    out.clear();
    Lir_Event->LookupText(textNo, out);
    return true;
  };
  NpcSceneLink.happen = [](int32_t objectNo, Tqo_NPC& npc) {
    if (Lir_Event != nullptr) Lir_Event->Happen(objectNo, &npc);
  };
  // The statue at the point blocks the walk-grid cells under it; a point off the map's 16-bit range
  // stands on no element.
  NpcSceneLink.setElementFigure = [](int32_t figure, int32_t x, int32_t y) {
    // Checked before the narrowing casts, which would wrap: x 65537 would otherwise mark cell
    // position 1.
    if (VO_SceneHandle == nullptr || figure < 0 || figure > 0xFFFF || x < 0 || x > 0xFFFF || y < 0 ||
        y > 0xFFFF) {
      return;
    }
    VO_SceneHandle->MarkNpcFootprint(static_cast<uint16_t>(figure), static_cast<uint16_t>(x),
                                     static_cast<uint16_t>(y));
  };
  NpcSceneLink.startBattle = [](int32_t npcId, int32_t objectNo) {
    if (qo_SceneCtrl == nullptr) return;
    uint32_t target = static_cast<uint32_t>(npcId);
    const TBattleRequest r = qo_SceneCtrl->PrepareBattleRequest(target, 1, 1, 0, 0, 1);
    if (qo_MsgSender != nullptr) {
      // The request's bytes are not passed in numeric order: Byte3 goes before Byte2, and Kind
      // before Byte4.
      qo_MsgSender->SendStartBattle(target, r.Byte1, r.Byte3, r.Byte2, r.Kind, r.Byte4, r.Byte5,
                                    static_cast<uint32_t>(r.Place), static_cast<uint32_t>(r.RandomTag), 0,
                                    static_cast<uint16_t>(objectNo));
    }
  };
}

void RemoveNpcSceneLink() {
  // Assigning a default link drops all callbacks at once, including any added to the struct later.
  NpcSceneLink = TNpcSceneLink{};
}

void ClearSceneNpcs() {
  if (qo_NPCManager != nullptr) qo_NPCManager->Clear();
}

void BuildSceneNpcs() {
  if (qo_NPCManager == nullptr || Lir_Event == nullptr) return;
  std::vector<TNpcPlacement> entries;
  // The pack's count is not used unchecked: a negative one gives an empty list, a large one stops
  // at the manager's limit.
  const int32_t count = std::clamp(Lir_Event->NpcCount, 0, Tqo_NPCManager::kMaxEntries);
  entries.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i)
    entries.push_back(NpcPlacementOf(Lir_Event->NpcTable[static_cast<size_t>(i)]));
  qo_NPCManager->BuildFromEvents(entries);
}

int32_t AddSceneNpcFromEntry(int32_t index) {
  // The index is checked against the whole table rather than NpcCount, so a script can add an
  // entry that BuildSceneNpcs leaves out.
  if (qo_NPCManager == nullptr || Lir_Event == nullptr || index < 0 ||
      index >= static_cast<int32_t>(Lir_Event->NpcTable.size())) {
    return -1;
  }
  return qo_NPCManager->AddFromEvent(NpcPlacementOf(Lir_Event->NpcTable[static_cast<size_t>(index)]));
}
