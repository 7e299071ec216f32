// TDox_WedGift, the wedding prize window: the booker chooses up to three items of bags 1 to 4 (shown on
// four tabs) that the wedding guests will draw. Mode 1 follows a booking and sends the first choice
// (138/3); mode 2 shows the prizes the server holds (174/9) and sends a change (138/8). Its item cells
// (TDox_WedImage) and prize slots (TDox_WedGiftImage) share one cell behaviour with two sources. At most
// one window; made and registered on opening, freed by OK or Cancel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/kit/bag_tabs.h"
#include "features/social/wedding_records.h"
#include "ui/form.h"
#include "ui/image.h"

class Tqo_Button;
class Tqo_ScrollBar;
class TDox_WedGift;

// A bag slot as the window mirrors it.
struct TWedGiftEntry {
  static constexpr uint8_t kOffered = 1;
  static constexpr uint8_t kChosen = 2;
  static constexpr uint8_t kFixed = 3;
  uint16_t item = 0;  // 0 = empty
  uint16_t attribute = 0;
  uint8_t uses = 0;
  uint8_t state = 0;
  uint8_t availability = 0;
};

// The tab 1..4 of an item kind byte, 0 for a kind without one.
int32_t WedGiftTabOfKind(uint8_t kind);
// Whether the item may not be a prize (its transfer class, the restricted table, the fixed numbers, and
// the invitation card in tab 3).
bool WedGiftItemRefused(uint16_t item, int32_t tab);

// The cell behaviour of the item cells and the prize slots: the icon of the prize it shows, the tooltip
// after a rest of 400 ms, and the drag that ends in the window's choosing or giving back.
class TDox_WedCell : public Tqo_TipImage {
 public:
  static constexpr uint32_t kTooltipDelayMs = 400;

  TDox_WedCell(TDox_WedGift* window);
  // The prize it shows; item 0 for nothing.
  virtual TWeddingPrize Shown() const = 0;
  // Marked empty, then the shown prize's icon (non-empty again) and, after the rest, its tooltip once.
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 protected:
  TDox_WedGift* window_;
};

// Grid cell of column 0..4 and row 0..3: entry (first row + row) × 5 + column of the current tab.
class TDox_WedImage : public TDox_WedCell {
 public:
  TDox_WedImage(TDox_WedGift* window, int32_t column, int32_t row);
  TWeddingPrize Shown() const override;
  // The entry index it shows in the current tab.
  int32_t EntryIndex() const;

  int32_t column = 0;
  int32_t row = 0;
};

// Prize slot 1..3.
class TDox_WedGiftImage : public TDox_WedCell {
 public:
  TDox_WedGiftImage(TDox_WedGift* window, int32_t number);
  TWeddingPrize Shown() const override { return prize; }

  int32_t number = 0;
  TWeddingPrize prize;
  int32_t sourceTab = 0;
};

class TDox_WedGift : public Tqo_Form {
 public:
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kTabEntries = 310;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr uint8_t kModeAfterBooking = 1;
  static constexpr uint8_t kModeListed = 2;
  static constexpr int32_t kInvitationCards = 50;

  // 567 × 448 at (210, 25), "mag001" ("mag001s" simplified), the tabs, 20 cells, three prize slots, the
  // scroll bar and OK "yes001" and Cancel "yes002"; tab 1 current; hidden.
  TDox_WedGift();
  ~TDox_WedGift() override;

  // The listed prizes (mode 2), the tabs mirrored from bags 1 to 4 with room for the listed prizes, the
  // listed prizes put back in their tabs and chosen, then the rows, the bar and the focus (not modal).
  void OpenGifts(uint8_t newMode, const std::vector<TWeddingPrize>& listed);
  // Whether an entry shows in its cell: an item, offered, a state below 16, not 47037..47072 in tab 3.
  bool EntryShown(int32_t tab, int32_t index) const;
  TWedGiftEntry& Entry(int32_t tab, int32_t index);
  const TWedGiftEntry& Entry(int32_t tab, int32_t index) const;
  // Puts the entry into prize slot `slot` (0..2) when the slot is empty and the item allowed; refused:
  // the notice.
  void ChoosePrize(int32_t slot, int32_t tab, int32_t index);
  // A drag of the cell ended: the prize slot it was dropped on, else the first empty one.
  void CellReleased(TDox_WedImage& cell, TObject* target);
  // The prize goes back to the first matching chosen entry of its tab and the slot empties.
  void ReturnPrize(int32_t slot);
  void SelectTab(int32_t tab);
  // Per tab the last first row, max(0, ⌈count ÷ 5⌉ − 1); the bar follows the current tab.
  void RefreshRows();
  void Confirm();
  void Cancel();
  // OK on the question whether to give nothing: 138/3 with three empty slots, closed; Cancel: focused and
  // modal again.
  void AnswerNoPrize(bool ok);
  void CloseWindow();
  bool AllSlotsEmpty() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t currentTab = 1;
  TBagTabs tabs{};
  std::array<TDox_WedImage*, kColumns * kRows> cells{};
  std::array<TDox_WedGiftImage*, kWeddingPrizeSlots> slots{};
  std::array<int32_t, kTabs> rowLimits{};
  uint8_t mode = kModeAfterBooking;
  std::array<int32_t, kTabs> firstRows{};
  std::vector<std::vector<TWedGiftEntry>> entries;  // 4 tabs × 310
  std::array<int32_t, kTabs> counts{};
  std::array<TWeddingPrize, kWeddingPrizeSlots> listedPrizes{};
  Tqo_ScrollBar* scrollBar = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  void SendPrizes(uint8_t subCode, const std::array<TWeddingPrize, kWeddingPrizeSlots>& prizes);
  std::array<TWeddingPrize, kWeddingPrizeSlots> SlotPrizes() const;
  void AskNoPrize();
};

extern TDox_WedGift* Dox_WedGift;

// The prize window in mode 1 (after a booking, no body) or 2 (174/9): the listed prizes read first,
// then the window made, registered and opened; nothing while one is open.
void OpenWeddingGiftWindow(uint8_t mode, const std::string& body);
