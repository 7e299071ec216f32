// The jewel box ("聚宝盒", Tmav_JewelBox): a store of up to 30 kinds of valuable bag-4 items, at most 5
// pieces each. Its window shows the qualifying items of bag 4 in a grid (a right click deposits) and
// the box's contents in a six-row list (a click withdraws). Every change is a request to the server;
// its answers arrive through other messages. One window while open, modal, freed through the window
// manager's queue when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form.h"

class TDox_Grid;
class Tqo_Button;
class Tqo_ScrollButton;

// One entry of the jewel-box table: item id (0 free), stored count, item name, weight per piece.
struct TJewelBoxEntry {
  uint16_t item = 0;
  uint8_t count = 0;
  std::string name;  // GB text
  int32_t weight = 0;
};

constexpr int32_t kJewelBoxEntries = 30;
// The own character's jewel-box table, cleared when the window is made and filled when it opens.
extern std::array<TJewelBoxEntry, kJewelBoxEntries> JewelBoxTable;

// Items 59201..59300 and 61766..61810 go into the box.
bool IsJewelBoxItem(uint16_t item);

class Tmav_JewelBox : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 6;
  static constexpr int32_t kMostPieces = 5;
  // Counts travel as one byte.
  static constexpr int32_t kMostSent = 255;
  static constexpr int32_t kThumbTop = 280;
  static constexpr int32_t kThumbBottom = 412;

  // Builds the window, clears the jewel-box table and fills the grid from bag 4; shown by Open.
  Tmav_JewelBox();
  ~Tmav_JewelBox() override;

  // ParseEntries, the rows shown, focus and modality.
  void Open(std::string_view list);
  // The server's 3-byte records (item id, stored count) into entries 0, 1, 2 ... with the item's name
  // and weight; at most 30, a cut record ignored. Returns the number read.
  int32_t ParseEntries(std::string_view list);
  // The grid's right click on an item: its entry chosen (a free one taken), then the number asked.
  void AskDeposit(uint16_t item);
  void AnswerDeposit(bool confirmed, int32_t n);
  // The list row's entry chosen, then the number to take asked.
  void AskWithdraw(int32_t entry);
  void AnswerWithdraw(bool confirmed, int32_t n);
  void ScrollUp();
  void ScrollDown();
  // The scroll position from the thumb (only with more than six entries).
  void ThumbMoved();
  // The thumb from the scroll position.
  void PlaceThumb();
  // Modality off, out of the window manager, queued to be freed, global cleared.
  void Close();
  // The list row (0..rows shown - 1) under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  // The list rows, the hover over the window, then the base window's work.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on a list row withdraws from its entry.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t entryCount = 0;
  int32_t firstRow = 0;
  int32_t rowsShown = 0;
  int32_t scrollPosition = 0;
  int32_t chosen = -1;
  uint8_t chosenByte = 0xFF;
  uint8_t storedForDeposit = 0;
  TDox_Grid* grid = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
  Tqo_Button* closeBox = nullptr;
  int32_t listPicture = -1;
  int32_t framePicture = -1;
  int32_t headerPicture = -1;
};

extern Tmav_JewelBox* mav_JewelBox;

// Made and registered when absent (nothing when one is open), then opened with the server's list.
void OpenJewelBoxWindow(std::string_view list);
