// Tqo_HunterManager: the hunters of the current scene, built from the event pack's hunter entries at
// every scene change; the server's orders, the per-tick step, the draw list and the chase waypoints.
// THunterHooks: what the hunters reach of the event pack and the NPC data above them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/hunters/hunter.h"

class Tqo_FindPath;

// A hunter entry of the map's event pack as the manager reads it: positions in map units (48 pixels on
// tile maps, 20 on scene maps).
struct THunterEntry {
  uint16_t objectNo = 0;
  uint16_t npcId = 0;
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  uint8_t facing = 4;
  std::array<uint8_t, 5> startStamp{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> endStamp{255, 255, 255, 255, 255};
};

struct THunterHooks {
  // The NPC definition of an id (false: none, the hunter keeps empty values).
  std::function<bool(uint16_t npcId, THunterDefinition& definition)> definitionOf;
  // TLir_EventPack.CanObjectHappen for a hunter's event object; empty: false.
  std::function<bool(int32_t objectNo)> canObjectHappen;
  // TLir_EventPack.Happen with the map object of that number; empty: nothing.
  std::function<void(int32_t objectNo)> happen;
};

extern THunterHooks HunterHooks;

class Tqo_HunterManager {
 public:
  static constexpr int32_t kSlots = 3200;
  static constexpr int32_t kMaxEntries = 501;

  Tqo_HunterManager();
  ~Tqo_HunterManager();
  Tqo_HunterManager(const Tqo_HunterManager&) = delete;
  Tqo_HunterManager& operator=(const Tqo_HunterManager&) = delete;

  // A new hunter in the next slot with its number, event object and NPC definition; -1 when every slot
  // is taken.
  int32_t Add(int16_t number, uint16_t objectNo, uint16_t npcId);
  // The scene's hunters from the entries (at most 501) in the current scene mode (tile and scene maps).
  void BuildFromEvents(const std::vector<THunterEntry>& entries);
  void Clear();
  int32_t IndexOfNumber(int32_t number) const;
  Tqo_Hunter* GetHunter(int32_t slot) const;
  int32_t Count() const { return SlotCount; }

  void ApplyServerState(int32_t number, uint8_t code, int32_t personId);
  void UpdateAll();
  void ResetAll();
  // Every other hunter chasing the own person goes home and gives up.
  void ReleaseOthers(int32_t number);
  void AddToDrawList(int32_t viewX, int32_t viewY);

  // The next waypoint of a chase from (x, y) toward the goal: the goal itself on a straight way, the
  // centre of the first corner otherwise, (-1, -1) when the goal lies too far or no way exists.
  void NextStepTile(int32_t x, int32_t y, uint16_t npcId, int32_t& goalX, int32_t& goalY);
  void NextStepScene(int32_t x, int32_t y, int32_t& goalX, int32_t& goalY);

  // The path finders of the hunters' plans: tile maps (51 x 39 cells of 16 pixels) and scene maps
  // (41 x 31 cells of 20 pixels).
  Tqo_FindPath& TileFinder() { return *tileFinder_; }
  Tqo_FindPath& SceneFinder() { return *sceneFinder_; }

  int32_t LiveCount = 0;
  int32_t SlotCount = 0;
  // The number of the hunter that last caught the own person (the event battles send it).
  int32_t CaughtNumber = 0;

 private:
  std::vector<std::unique_ptr<Tqo_Hunter>> slots_;
  std::unique_ptr<Tqo_FindPath> tileFinder_;
  std::unique_ptr<Tqo_FindPath> sceneFinder_;
};

extern Tqo_HunterManager* qo_HunterManager;

// The scene's mode as the hunters read it.
int32_t HunterSceneMode();
// Whether the own scene or the advanced-skill switch shortens the rests and the re-spot delay.
bool HunterQuickEncounter();
