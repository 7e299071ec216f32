// Tqo_NPCManager: the NPCs of the current scene in 3,200 owned slots, built from the event pack's NPC
// entries at every scene change; the per-tick step, the draw-list entries, the period-driven visibility
// and the lookups by object number. TNpcSceneLink: what the NPCs reach of the scene layer above them
// (the NPC data table, the event pack's texts and events, the scene elements and battle requests).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/npcs/npc.h"

// One NPC entry of the scene's event pack as the manager reads it; positions in map units (48-pixel
// tiles on tile maps, 20-pixel cells on scene maps).
struct TNpcPlacement {
  uint16_t ObjectNo = 0;
  uint16_t NpcId = 0;
  std::string Name;
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Facing = 0;
  uint8_t MoveMode = 0;
  int32_t SecondX = 0;
  int32_t SecondY = 0;
  std::array<uint8_t, 5> StartStamp{};
  std::array<uint8_t, 5> EndStamp{};
  int32_t FirstTextId = 0;
};

// Filled by the scene layer while it exists; an empty slot answers "none" (record 0, no bytes, no text)
// or does nothing.
struct TNpcSceneLink {
  // The record index of an NPC id in the NPC data table (0 for ids without a record).
  std::function<int32_t(uint16_t npcId)> recordIndexOfId;
  // The 237 bytes of a record 0..10000, null when there is no table.
  std::function<const uint8_t*(int32_t recordIndex)> recordBytes;
  // The event pack's text of a number; false (out unchanged) when neither archive holds it.
  std::function<bool(int32_t textNo, std::string& out)> lookupText;
  // TLir_EventPack.Happen (object number, the NPC).
  std::function<void(int32_t objectNo, Tqo_NPC& npc)> happen;
  // TVO_SceneHandle.SetElementFigure (figure, x, y).
  std::function<void(int32_t figure, int32_t x, int32_t y)> setElementFigure;
  // The battle request at an NPC: the scene's pending request with the NPC as target, then message 48
  // with the two 16-bit values 0 and the object number.
  std::function<void(int32_t npcId, int32_t objectNo)> startBattle;
};
extern TNpcSceneLink NpcSceneLink;

// The 41xxx switch (NPCs whose id divided by 1,000 is 41 start hidden while it is 1) and the second
// switch that the name plates read; both toggled by the game master.
extern uint8_t Npc41Switch;
extern uint8_t NpcSecondSwitch;
// The stall table of scenes 17216..17235: the NPC id of stall number 1..8 at index 0..7.
extern std::array<int32_t, 8> NpcStallTable;

class Tqo_NPCManager {
 public:
  static constexpr int32_t kCapacity = 3200;
  static constexpr int32_t kMaxEntries = 801;

  // Clears both switches.
  Tqo_NPCManager();
  ~Tqo_NPCManager();
  Tqo_NPCManager(const Tqo_NPCManager&) = delete;
  Tqo_NPCManager& operator=(const Tqo_NPCManager&) = delete;

  // The two NPCs that are never made: 58021 in scene 3501 outside period 0, 60441 in scene 8206.
  bool IsSuppressed(int32_t objectNo, int32_t npcId, const std::string& name) const;
  // Makes one NPC with its object number, id and definition; its slot, or -1 (suppressed, or no slot).
  int32_t Add(int32_t objectNo, int32_t npcId, const std::string& name);
  // One event entry placed with its name, points, facing, move mode and stamps, then its visibility
  // rules (the event scripts' single NPC, the event pack's announced NPC); its slot or -1.
  int32_t AddFromEvent(const TNpcPlacement& entry);
  // Every NPC of the scene from the event pack's entries (at most 801), with the scenes' special cases.
  void BuildFromEvents(const std::vector<TNpcPlacement>& entries);
  int32_t NpcIdOfObject(int32_t objectNo) const;
  Tqo_NPC* FindByObject(int32_t objectNo) const;
  // Frees the NPC of the slot and moves the last NPC into it; both counts drop by one.
  void RemoveAt(int32_t slot);
  void Clear();

  // The per-tick step of every NPC, each in its own guard (nothing in modes 6 and 8).
  void TickAll();
  // The visible NPCs inside the view enter the map view's draw list.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // The full visibility evaluation of every NPC (nothing in modes 6 and 8).
  void UpdateAll();
  void ApplyPeriod(int32_t period);
  void ApplySubPeriod();

  Tqo_NPC* At(int32_t slot) const;
  int32_t LiveCount() const { return liveCount_; }
  int32_t SlotCount() const { return slotCount_; }
  int32_t CopyCount = 0;
  int32_t SpeechIndex = 0;

  // --- roles: lookups by NPC number (the NPC id of its data record) with an object number or a place,
  // clones placed and removed, and the banner NPCs' pictures (npc_lookups.cpp).
  static constexpr uint16_t kBannerNpc = 41288;
  static constexpr uint16_t kNeutralBanner = 41378;
  // The slot of the first NPC of the number (and, unless -1, of the object number); -1 when none.
  int32_t FindNpc(int32_t number, int32_t objectNo) const;
  int32_t FindNpcAt(int32_t number, int32_t x, int32_t y) const;
  // Counting the NPCs of the number from the list's start, the slot where the count reaches n (n from
  // 1); -1 when it never does.
  int32_t NthNpcOfNumber(int32_t number, int32_t n) const;
  // Mode 1: a copy of the first NPC of the number placed at (x, y) and shown; mode 2: the NPC of the
  // number at (x, y) removed. CopyCount follows.
  void CloneOrRemoveNpc(int32_t number, int32_t x, int32_t mode, int32_t y);
  void SetBannerPicture(int32_t bannerId, uint16_t picture);
  void SetBannerPictureOrReset(int32_t bannerId, uint16_t picture, uint8_t keep);
  // The three winner banners (38, 39, 36) by their states 0..2 (stage controller).
  void UpdateBannerStates(const std::array<uint8_t, 3>& states);
  // Banner 37 by the union record's side (1 or 2), with the picture the record keeps for it.
  void UpdateRankBanner(uint8_t side, uint16_t& storedPicture);
  // --- end roles

 private:
  // Places the NPC of a new slot from its entry (name, points by the mode's factor, facing, move mode,
  // stamps).
  void PlaceFromEntry(Tqo_NPC& npc, const TNpcPlacement& entry, int32_t factor);
  void ApplySceneSpecials(Tqo_NPC& npc, const TNpcPlacement& entry);
  template <typename F>
  void ForEach(F&& f) const {
    for (int32_t i = 0; i < slotCount_; ++i)
      if (slots_[static_cast<size_t>(i)]) f(*slots_[static_cast<size_t>(i)]);
  }

  int32_t liveCount_ = 0;
  int32_t slotCount_ = 0;
  std::array<std::unique_ptr<Tqo_NPC>, kCapacity> slots_;
};

// The manager of the world stage; null otherwise.
extern Tqo_NPCManager* qo_NPCManager;
// Made with the scene's actors and freed with them; the paint hooks of the NPCs are filled and emptied
// with it.
void CreateNpcManager();
void FreeNpcManager();

// The map unit in pixels by scene mode: 48 on tile maps, 20 on scene maps, 0 elsewhere.
int32_t NpcMapUnit(int32_t sceneMode);
