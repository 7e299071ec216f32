// Flying loot: items that the server scatters fly from a common origin to their landing points on an arc,
// with a shadow on the ground, and become ground items when they land (TMox_GushItem, one item and its
// motion; TMox_GushItemMrg, the single manager of the items in flight).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/object.h"

class TMox_GushItem : public TObject {
 public:
  static constexpr uint32_t kStepMs = 50;

  // The item id stored; active.
  explicit TMox_GushItem(uint16_t item);
  // Leaves the frame's draw list with the item.
  ~TMox_GushItem() override;

  // Starts the flight from the current position (the origin) towards the target.
  void Launch();
  // Advances the flight, at most every 50 ms.
  void Step();
  // The shadow and the item on the shared work picture, for the map view at (viewX, viewY).
  void Draw(int32_t viewX, int32_t viewY) const;

  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;  // height above the ground position; negative is up the screen
  int32_t targetX = 0;
  int32_t targetY = 0;
  int32_t previousX = 0;
  int32_t previousY = 0;
  int32_t previousZ = 0;
  int32_t startX = 0;
  int32_t startY = 0;
  bool landed = false;
  int32_t distance = 0;
  int32_t speed = 0;  // ground pixels per second
  int32_t halfDistance = 0;
  int32_t apex = 0;  // height at mid-flight, -50 to -149
  double arcFactor = 0;
  long double horizontalAngle = 0;
  long double verticalAngle = 0;
  long double slope = 0;
  long double direction = 0;
  uint32_t lastStepTick = 0;
  uint32_t startTick = 0;
  uint16_t itemId = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  bool active = false;
};

class TMox_GushItemMrg {
 public:
  static constexpr int32_t kSlots = 2000;
  static constexpr int32_t kMaxInUse = 1999;
  static constexpr int32_t kChestNpcKind = 38708;
  static constexpr int32_t kEntryBytes = 9;
  static constexpr int32_t kHeadBytes = 5;

  TMox_GushItemMrg() = default;
  ~TMox_GushItemMrg() { FreeAll(); }
  TMox_GushItemMrg(const TMox_GushItemMrg&) = delete;
  TMox_GushItemMrg& operator=(const TMox_GushItemMrg&) = delete;

  // The list of a server message 169/211 (the body after the sub-code): launches its items.
  void StartFromMessage(std::string_view body);
  // Adds the items in view to the map control's draw list (scene modes 0, 1, 6 and 8).
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // Steps every item and turns the landed ones into ground items; once a pass finds every slot inactive,
  // the chest NPC is hidden again and the global manager frees itself.
  void StepAll();
  // The active item with exactly these values, -1 when none.
  int32_t Find(uint16_t item, uint16_t secondValue, int32_t targetX, int32_t targetY, uint8_t grade) const;
  // The server took back an item still in flight: it will not land.
  void Remove(uint16_t item, uint16_t secondValue, int32_t targetX, int32_t targetY, uint8_t grade);
  void FreeAll();

  // The global manager: made on first use by the handler of message 169, freed by the scene switch and
  // by itself after the last landing.
  static TMox_GushItemMrg& CreateGlobal();
  static void FreeGlobal();

  int32_t count = 0;  // slots in use
  uint8_t sourceFlag = 0;
  std::array<std::unique_ptr<TMox_GushItem>, kSlots> items;
};

// The global manager while items are in flight; null otherwise.
extern TMox_GushItemMrg* Mox_GushItemMrg;
