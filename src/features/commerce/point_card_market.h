// Tzeb_MonthCard_info_type, the point-card market: the offers of prepaid cards that the server lists
// (seller, points, days, money price, an optional required item), with buying, withdrawing the own
// offer, offering a card (the card offer window) and the way to the mall.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// One offer as the market list delivers it.
struct TMonthCardOffer {
  int32_t sellerId = 0;
  uint16_t points = 0;
  uint16_t days = 0;
  int32_t price = 0;  // a negative price asks no money
  uint16_t itemCount = 0;
  uint16_t itemId = 0;  // 0: no item required
  uint16_t itemSecond = 0;
  uint8_t itemGrade = 0;
  std::string sellerName;
  uint8_t kind = 0;  // 0 or 1: which buy and withdrawal messages belong to it
};

// One text of a drawn row: where it starts (relative to the window) and how wide it may wrap.
struct TMonthCardRowText {
  int32_t x = 0;
  int32_t wrap = 0;
  std::string text;
};

class Tzeb_MonthCard_info_type : public Tqo_Form {
 public:
  static constexpr int32_t kRowBytes = 37;
  static constexpr int32_t kPageRows = 14;
  static constexpr int32_t kThumbTop = 42;
  static constexpr int32_t kThumbBottom = 345;

  Tzeb_MonthCard_info_type();
  ~Tzeb_MonthCard_info_type() override;

  // Empties the rows and the selection, recounts, and focuses (shows) the window.
  void ClearRows();
  // Appends one offer read from its 37 bytes (the handler passes whole rows only).
  void AddRow(std::string_view row);
  // Row count from the rows; visible rows from the kept top row.
  void Recount();
  // Ends what the pointer carries, takes the window out of the window manager and frees it.
  void Close();
  // The card offer window, made when needed, its card-number editor focused and modal.
  void OpenSellWindow();
  // The mall, opened with its list request; then Close.
  void OpenMall();
  void CancelSale();
  void Buy();
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void ThumbDragged();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The texts of screen row r (offer r + top row): number and name, points, days, price, item. The
  // hovered row names its required item and count.
  std::array<TMonthCardRowText, 5> RowTexts(int32_t screenRow, bool hovered) const;
  // The screen row whose hover rectangle holds the screen point; -1 for none.
  int32_t ScreenRowAt(int32_t x, int32_t y) const;

  std::vector<TMonthCardOffer> offers;
  int32_t rowCount = 0;
  int32_t selectedRow = -1;
  int32_t firstScreenRow = 0;
  int32_t visibleRows = 0;
  int32_t topRow = 0;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 private:
  void DrawRow(int32_t screenRow, bool hovered, uint16_t colour, uint16_t back, bool itemHint);
  int32_t background_ = -1;
  int32_t listPicture_ = -1;
  int32_t underline_ = -1;
};

// The window while it exists; null otherwise.
extern Tzeb_MonthCard_info_type* zeb_MonthCard_info_type;

// The market list (the body after its sub-code): the window made and registered when needed, cleared,
// then one offer per whole 37-byte row; bytes of a partial row at the end are left out.
void ReceivePointCardMarket(std::string_view rows);
