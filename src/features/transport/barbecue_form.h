// TDox_Barbecue, the campfire's roasting window: the campfire with its fire and what lies on it, a ring of
// ten roasting places with the items the server says are on the fire, and a grid (TDox_BarbeImage cells)
// of the roastable items of the fourth bag. Dragging a cell onto a place or the grill asks for the roast
// (152/20), pressing a roasting item takes it back (152/21), the close box ends it (152/19). One window
// at most, made when the server lists the roasting items (184/26) and freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/image.h"

class Tqo_ScrollBar;
class Tqo_CloseButton;
class TDox_Barbecue;

// A roastable item of the fourth bag as the grid mirrors it.
struct TBarbeEntry {
  static constexpr uint8_t kAvailable = 1;
  static constexpr uint8_t kOnFire = 2;
  static constexpr uint8_t kUnavailable = 3;
  uint16_t item = 0;
  uint16_t attributeWord = 0;
  uint8_t uses = 0;
  uint8_t slotState = 0;
  uint8_t availability = 0;
};

// Grid cell of column 0..4 and row 0..3: the cache entry (first row + row) x 5 + column.
class TDox_BarbeImage : public Tqo_TipImage {
 public:
  static constexpr uint32_t kTooltipDelayMs = 400;
  TDox_BarbeImage(TDox_Barbecue* window, int32_t column, int32_t row);
  int32_t EntryIndex() const;
  // The entry's icon when it shows (made non-empty), then its tooltip once after a rest of 400 ms.
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The drag ends: released on a roasting place or the grill, the entry goes to the fire.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  int32_t column = 0;
  int32_t row = 0;

 private:
  TDox_Barbecue* window_;
};

class TDox_Barbecue : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 110;
  static constexpr int32_t kTop = 50;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr size_t kCacheEntries = 310;
  static constexpr size_t kPlaces = 10;
  static constexpr int32_t kPlaceSize = 44;

  TDox_Barbecue();
  ~TDox_Barbecue() override;

  // The roasting list of the body (2-byte ids), the campfire handed over by its click, the bag cache and
  // the scroll range; then shown focused and modal.
  void Open(const std::string& items);
  // Replaces the roasting list (at most its first ten ids; a last odd byte is no id).
  void SetRoastingList(const std::string& items);
  void AddRoastingItem(uint16_t item);
  void RemoveRoastingItem(uint16_t item);
  // 152/19, then out of the window manager and freed.
  void Close();

  void RebuildBagCache();
  void UpdateScrollRange();
  // The roasting place 0..9 holding the screen point; -1 none.
  int32_t PlaceAt(int32_t x, int32_t y) const;
  // A cell's entry was released at the screen point.
  void CellReleased(TDox_BarbeImage& cell, int32_t x, int32_t y);
  bool EntryShown(int32_t index) const;
  // The campfire's slot, found again by its id each frame; -1 once it is gone.
  int32_t CampfireSlot() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Takes back the roasting item pressed when the own character can carry it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<uint16_t> roasting;
  std::vector<std::string> roastingNames;
  int32_t tooltipIndex = -1;
  int32_t pressedIndex = -1;
  int32_t campfireId = 0;
  int32_t firstRow = 0;
  int32_t lastRow = 0;
  std::array<TBarbeEntry, kCacheEntries> cache{};
  size_t cacheCount = 0;
  std::array<TDox_BarbeImage*, kColumns * kRows> cells{};
  Tqo_ScrollBar* scrollBar = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  int32_t gridPicture_ = -1;
  int32_t trackPicture_ = -1;
  int32_t placePicture_ = -1;
};

// The window while it is open; null otherwise.
extern TDox_Barbecue* Dox_Barbecue;

bool BarbecueIsOpen();
// 184/26: made, registered and opened with the body; refilled when it is open already.
void OpenBarbecue(const std::string& items);
// The placed objects' frame: the window closes once its campfire has left the manager.
void BarbecueFollowsCampfire();
// Closes the window when it is open (the placed objects are freed).
void CloseBarbecue();
