// The treasure-digging prompt (TDox_Treasure): where a treasure lies (sea area and spot) and, when the own
// character stands near the spot, whether to dig there (a rite in the festival). OK digs, Cancel closes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form.h"

class Tqo_Button;

// The spot of a treasure: its area record (the sea area is the record minus 9800) and map pixels.
struct TTreasureSpot {
  uint16_t area = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};

// The spot record: area, x and y, each 16-bit little-endian; a short record raises ERangeError.
TTreasureSpot ReadTreasureSpot(std::string_view record);

class TDox_Treasure : public Tqo_Form {
 public:
  static constexpr uint8_t kFromServer = 0;
  static constexpr uint8_t kFromMapItem = 1;
  // The spot the treasure map item (58100) always shows.
  static constexpr TTreasureSpot kMapItemSpot{9806, 8736, 2304};
  static constexpr int32_t kNearPixels = 200;

  TDox_Treasure();
  ~TDox_Treasure() override;

  // Builds the text for the spot, then shows the prompt focused and modal.
  void Open(const TTreasureSpot& spot, uint8_t from);
  // OK: digs when near (the map item is used, or the server is asked), then closes.
  void Confirm();
  void Cancel() { Close(); }
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  TTreasureSpot spot;
  std::string text;
  bool mayDig = false;
  uint8_t source = kFromServer;
  // Bag-3 slot of the map item being used; -1 when none holds it.
  int32_t itemSlot = -1;
  int32_t backgroundPicture = -1;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

extern TDox_Treasure* Dox_Treasure;

// The prompt made and registered (one open before is closed), then opened; nullptr without a window
// manager.
TDox_Treasure* OpenTreasurePrompt(const TTreasureSpot& spot, uint8_t from);
// The treasure map item used from the bag: its bag-3 slot kept, the prompt opened on the item's spot.
void OpenTreasurePromptFromMapItem(uint16_t item);
