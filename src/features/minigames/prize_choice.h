// The prize choice windows: the prize groups of the prize-ring slot machine (TZeb_Laba_Select2) and the
// lotto exchange of the number lottery (TZeb_Lotto2). Twins with one layout and one list mechanism: each
// list of prizes scrolls, its rows are chosen up to the list's limit, and the choice is confirmed only
// when every list is complete.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// Where a list stands in the window: its column (the up and down buttons' left edge in the client area;
// the thumb one pixel to the right, the track eight, the rows from column - 146 to column - 14 of the
// window), the buttons' tops, the thumb's range, the rows on a page and the first row's top (window).
struct TPrizeListLayout {
  int32_t column = 0;
  int32_t upTop = 0;
  int32_t downTop = 0;
  int32_t thumbMin = 0;
  int32_t thumbMax = 0;
  int32_t pageRows = 14;
  int32_t rowTop = 0;
};

// One list: its rows and chosen flags, how many rows it may choose, its scroll state and controls.
struct TPrizeList {
  static constexpr int32_t kRowPitch = 21;
  static constexpr int32_t kRowHeight = 16;
  static constexpr int32_t kRowWidth = 132;

  TPrizeListLayout layout;
  int32_t limit = 1;
  std::vector<std::string> rows;
  std::vector<uint8_t> chosen;
  int32_t rowCount = 0;
  int32_t topRow = 0;
  int32_t visibleRows = 0;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

  int32_t ChosenCount() const;
  // The rectangle of visible row i (0-based) for a window at (left, top), in screen coordinates.
  TRect RowRect(int32_t left, int32_t top, int32_t i) const;
};

class TPrizeChoiceForm : public Tqo_Form {
 public:
  // The lists' rows filled anew, none chosen; the window focused and modal.
  void FillPrizeListsAndShow();
  // Sends the choice when every list is complete, else tells the player so.
  virtual void ConfirmChoice() = 0;
  // Ends modality and frees the window; nothing is sent.
  virtual void CloseWindow() = 0;

  // One step up or down (within 0 .. rows - page rows), the thumb following.
  void ScrollUp(size_t list);
  void ScrollDown(size_t list);
  // The top row from the dragged thumb, and the thumb placed by the top row.
  void ThumbMoved(size_t list);
  void PlaceThumb(size_t list);

  // The background in two pieces, the tracks, the title and the list headings.
  void Paint() override;
  // Paints, then every visible row (under the mouse, chosen or plain), then the claim and children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on a visible row unchooses it when chosen, else chooses it unless the list is full (which
  // the ticker says).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<TPrizeList> lists;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* okButton = nullptr;

 protected:
  // At (150, 60), 600 x 400, border 8, picture "ash005", frame set 2; the close box, the OK button and
  // the controls of each list.
  TPrizeChoiceForm(std::string title, const std::vector<TPrizeListLayout>& layouts);
  // The row texts of each list.
  virtual std::vector<std::vector<std::string>> PrizeRows() const = 0;
  // The ticker's text when a full list refuses another row.
  virtual std::string LimitMessage(size_t list) const = 0;
  // The heading of a list before its size, "选", its limit and ")".
  virtual std::string HeadingText(size_t list) const = 0;
  // Whether every list holds as many chosen rows as its limit.
  bool ChoiceComplete() const;

 private:
  std::string title_;
  int32_t trackPicture_ = -1;
};

// The prize groups of the prize-ring slot machine: 1 of 24 prizes of group A, 3 of 14 of group B and 5
// of 32 of group C; confirmed, they fill the own character's board in a random order (each group-A prize
// once, group-B prize twice, group-C prize three times) and the server learns the nine prizes (31 3F).
class TZeb_Laba_Select2 : public TPrizeChoiceForm {
 public:
  TZeb_Laba_Select2();
  ~TZeb_Laba_Select2() override;
  void ConfirmChoice() override;
  void CloseWindow() override;
  // The item id of row `row` of list `list`.
  static uint16_t PrizeItem(size_t list, size_t row);

 protected:
  std::vector<std::vector<std::string>> PrizeRows() const override;
  std::string LimitMessage(size_t list) const override;
  std::string HeadingText(size_t list) const override;
};

// The lotto exchange: one prize of each of four ranks; confirmed, the redemption goes to the server
// (162/28) with the number chosen in the lottery's prize window and its redemption entry.
class TZeb_Lotto2 : public TPrizeChoiceForm {
 public:
  TZeb_Lotto2();
  ~TZeb_Lotto2() override;
  void ConfirmChoice() override;
  void CloseWindow() override;
  // Modal again every frame.
  void Paint() override;

 protected:
  std::vector<std::vector<std::string>> PrizeRows() const override;
  std::string LimitMessage(size_t list) const override;
  std::string HeadingText(size_t list) const override;
};

// The windows while they exist; null otherwise.
extern TZeb_Laba_Select2* Zeb_Laba_Select2;
extern TZeb_Lotto2* Zeb_Lotto2;

// Each window made and registered when there is none, then filled and shown; nullptr without a window
// manager.
TZeb_Laba_Select2* OpenPrizeGroupWindow();
TZeb_Lotto2* OpenLottoExchangeWindow();
