// The portable stall's stock window of either stall kind (TB_StallInOutItemForm; the second kind's
// TK_StallInOutItemForm is the same class made for kind 2): the bags on the left, the stall goods on the
// right, and the text commands that open the price list and the hawking lines, set the stall up and pack
// it up (the second kind also withdraws its cash box). It only asks the server (message 160); the goods
// change when the server's answers reach the own stall.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/own/stall_goods.h"
#include "ui/form.h"
#include "ui/window_manager.h"

class TDox_Grid;
class TB_ListBox;
class Tqo_CloseButton;
struct TStallKind;

// What the stock window and the price list share: the stall kind, a list of the own stall's goods rows
// (row n shows rowGoods[n]) and the hovered row's price.
class TStallGoodsListForm : public Tqo_Form {
 public:
  static constexpr uint16_t kPricedColour = 0xF800;

  explicit TStallGoodsListForm(int32_t stallKind) : kind(stallKind == 1 ? 1 : 2) {}

  const TStallKind& Kind() const;
  int32_t RowOf(uint16_t item, uint16_t secondValue) const;
  // The kind's first pending price of the goods becomes its row's price.
  void ApplyPendingPrice(uint16_t item, uint16_t secondValue);

  int32_t kind;
  TB_ListBox* goodsList = nullptr;  // a child, owned by the window
  std::vector<TStallGoodsEntry> rowGoods;
  int32_t hoveredRow = -1;
  std::string priceLabel;
  std::string priceText;

 protected:
  // No rows, no hovered row.
  void ClearRows();
  // The row's colour: red when the goods are priced.
  void ColourRow(int32_t row);
  // A row under the pointer other than the last: the price cleared, the pop-up closed for no row; unless
  // `quiet`, the goods' tooltip at the list's x - 150 and their price text. False when nothing was shown.
  bool HoverGoodsRow(int32_t row, bool quiet);
};

class TB_StallInOutItemForm : public TStallGoodsListForm {
 public:
  // Commands 0..3 ("设定价格", "设定叫卖对话", "摆设摊位", "收起摊位") and the second kind's 5 ("提领金钱").
  static constexpr int32_t kSetPrices = 0;
  static constexpr int32_t kHawking = 1;
  static constexpr int32_t kSetUp = 2;
  static constexpr int32_t kPackUp = 3;
  static constexpr int32_t kWithdraw = 5;
  // At (200, 70), 500 x 379; the bag cells copy the own character's first four bags now, and the command
  // areas are fixed on the screen now.
  explicit TB_StallInOutItemForm(int32_t kind = 1);
  ~TB_StallInOutItemForm() override;

  // ReloadGoods, then focused and modal.
  void RefreshAndShow();
  // Modal again (after a number input or a window over it closed).
  void MakeModal();
  // Modality off, out of the window manager, freed through its queue; the global emptied.
  void CloseForm();

  // Rows from the own stall's used entries, in table order.
  void ReloadGoods();
  // The goods' row follows the entry (count 0 deletes it); with `refill` the pieces the count lost go
  // back into the bag cells one at a time.
  void AddOrUpdateRow(const TStallGoodsEntry& goods, bool refill);

  // A bag cell released (one piece, from that cell) or right-pressed (a count asked for).
  void PutInOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot = -1);
  void AskPutInCount(uint16_t item, uint16_t secondValue);
  void AnswerPutInCount(bool ok, int32_t count);
  // A goods row pressed (one piece back) or right-pressed (a count asked for).
  void TakeBackOne(int32_t row);
  void AskTakeBackCount(int32_t row);
  void AnswerTakeBackCount(bool ok, int32_t count);
  // The row under the pointer (-1 none): its tooltip and price.
  void HoverRow(int32_t row);
  void RunCommand(int32_t command);

  // The own stand stands (for the second kind also while the server reports it standing).
  bool StallStands() const;
  // The second kind's term has run out.
  bool TermOver() const;
  // The command whose area holds the screen point and that is shown now; -1 none.
  int32_t CommandAt(int32_t x, int32_t y) const;

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TDox_Grid* grid = nullptr;  // children, owned by the window
  Tqo_CloseButton* closeBox = nullptr;
  // The goods a count is asked for, and the largest count offered.
  TStallGoodsEntry pending{};
  int32_t pendingMost = 0;
  std::array<TRect, 6> commandAreas{};  // screen rectangles; index 4 is unused

 private:
  // The put-in checks shared by both ways (steps 1-7); false after the refusal's notice (or silently
  // while the second kind's stall stands).
  bool MayPutIn(uint16_t item, uint16_t secondValue, uint8_t grade, bool checkGrade);
  // The take-back checks shared by both ways.
  bool MayTakeBack();
  int32_t RowCount(uint16_t item, uint16_t secondValue) const;
  int32_t framePicture_ = -1;
};
using TK_StallInOutItemForm = TB_StallInOutItemForm;

// The stock windows of the two kinds while they exist.
extern TB_StallInOutItemForm* B_StallInOutItemForm;
extern TK_StallInOutItemForm* K_StallInOutItemForm;
// The global of a kind (1 the first, any other the second).
TB_StallInOutItemForm*& StallStockForm(int32_t kind);
// EnsureWindow and RefreshAndShow of the kind's stock window (nothing without a window manager).
void OpenStallStockWindow(int32_t kind);

// Message 160 with the kind's sub-code and the fields; nothing without a sender.
void SendStallRequest(uint8_t subCode, const std::string& fields);
// The item's name from the item table.
std::string StallGoodsName(uint16_t item);
// The kind's window in its global, made and registered when there is none; null without a window manager.
template <typename TWindow>
TWindow* EnsureStallWindow(TWindow*& global, int32_t kind) {
  if (qo_MenuHandler == nullptr) return nullptr;
  if (global == nullptr) {
    global = new TWindow(kind == 1 ? 1 : 2);
    qo_MenuHandler->AddWindow(global);
  }
  return global;
}
// The goods' tooltip at (x, pointer y).
void ShowStallGoodsTooltip(const TStallGoodsEntry& goods, int32_t x);
// The book's first pending price of the goods becomes their price; false when the book has none.
bool TakeBookedStallPrice(const StallPriceBook& book, TStallGoodsEntry& goods);
// Draws a small text in the colour on no background.
void DrawStallText(int32_t x, int32_t y, int32_t wrap, int32_t lineHeight, uint16_t colour,
                   const std::string& text, uint8_t fontSize = 0);
