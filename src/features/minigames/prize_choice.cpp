// The prize choice windows: their lists, scrolling and choosing, the prize groups that fill the slot
// machine's board, and the lotto exchange's redemption.
#include "features/minigames/prize_choice.h"

#include <algorithm>
#include <numeric>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "features/commerce/lottery_prize_form.h"
#include "hud/account_window_parts.h"
#include "hud/control_form.h"
#include "hud/dialog_buttons.h"
#include "items/event_item_rules.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/combo_box.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs two modal choice windows on one base form that owns the lists, their scrolling and their
// painting, while each derived window supplies row texts, wording and the confirmation. An open
// function keeps one window per global and calls FillPrizeListsAndShow, which takes the texts from
// PrizeRows and clears the choices. Scrolling changes a list's topRow, and painting and clicking
// both add it to the visible row number, so they agree on the row meant. ConfirmChoice reads the
// chosen flags by row index, so rows must keep the order of the prize tables. It sends the choice
// and then closes the window.
TZeb_Laba_Select2* Zeb_Laba_Select2 = nullptr;
TZeb_Lotto2* Zeb_Lotto2 = nullptr;

namespace {

constexpr int32_t kChoiceTrackHeight = 120;
constexpr int32_t kChoiceTrackWidth = 64;
// Besides being a page size, this value makes Paint cut the track picture down, so a list with any
// other page size gets the whole track.
constexpr int32_t kChoiceShortPage = 6;
constexpr uint8_t kLabaChoiceCode = 0x3F;
// Both ends belong to the range, which gives 20 items: they are appended to the third group and
// their rows carry the suffix "X5".
constexpr uint16_t kChoiceFirstBundle = 45421;
constexpr uint16_t kChoiceLastBundle = 45440;

const bool kPrizeChoiceRegistered =
    RegisterWindowFactory("TZeb_Laba_Select2", []() -> Tqo_GrBasic* { return new TZeb_Laba_Select2; }) &&
    RegisterWindowFactory("TZeb_Lotto2", []() -> Tqo_GrBasic* { return new TZeb_Lotto2; });

// The three prize groups of the slot machine's board, in row order.
const std::array<std::vector<uint16_t>, 3>& LabaPrizeGroups() {
  // Built once on first use. Row texts and item ids are both read from this table by position, so
  // an item added here appears in the list and can be sent without further changes. The third
  // group ends up with 10 + 20 + 2 = 32 items.
  static const std::array<std::vector<uint16_t>, 3> groups = [] {
    std::array<std::vector<uint16_t>, 3> made{{
        {34130, 34150, 34190, 34110, 34210, 34170, 34361, 34381, 34401, 34421, 34441, 34461,
         34362, 34382, 34402, 34422, 34442, 34462, 34363, 34383, 34403, 34423, 34443, 34463},
        {34350, 34310, 34330, 34230, 34270, 34290, 34250, 28292, 28286, 28296, 28303, 28308, 28307, 28301},
        {58181, 28170, 28205, 28168, 58383, 31081, 28202, 28291, 28172, 44015},
    }};
    for (uint16_t item = kChoiceFirstBundle; item <= kChoiceLastBundle; ++item) made[2].push_back(item);
    made[2].push_back(28285);
    made[2].push_back(28173);
    return made;
  }();
  return groups;
}
// How many rows each group may choose, and how many cells of the board each chosen prize fills.
constexpr std::array<int32_t, 3> kLabaGroupLimits = {1, 3, 5};
// Together with the limits this must give the board's 22 cells: 1 x 1 + 3 x 2 + 5 x 3 = 22.
// Changing one limit or repeat alone leaves cells empty or entries unused.
constexpr std::array<int32_t, 3> kLabaGroupRepeats = {1, 2, 3};

// A row of the lotto exchange: the item and its suffix; an empty suffix shows "X" and the rank's count.
struct TLottoPrize {
  uint16_t item;
  const char* suffix;
};
// The outer index is the rank, shared with the rank names, the control form's exchange counts and
// the window's lists, so all four must keep the same order.
const std::array<std::vector<TLottoPrize>, 4>& LottoPrizeGroups() {
  static const std::array<std::vector<TLottoPrize>, 4> groups{{
      {{58513, "X2"}, {31081, ""}, {37158, ""}},
      {{37151, "X10"}, {31081, ""}, {37158, ""}},
      {{28205, "X10"}, {31081, ""}, {37158, ""}},
      {{31081, ""}, {37158, ""}},
  }};
  return groups;
}

const std::string& LottoPrizeRankName(size_t rank) {
  static const std::array<std::string, 4> names = {GB("头奖"), GB("二奖"), GB("三奖"), GB("四奖,普奖")};
  return names[rank];
}

std::string ChoiceItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// Derives a list's vertical layout from the top of its up button. A 14-row page has fixed lower
// ends (down button 368, thumb 350), so another upTop would only move its upper parts. A short
// page moves as a whole: upTop 230 gives the down button 368, the thumb range 248 to 350 and the
// first row at 250.
TPrizeListLayout ChoiceColumn(int32_t column, int32_t pageRows = 14, int32_t upTop = 60) {
  const int32_t downTop = pageRows == 14 ? 368 : upTop + 138;
  const int32_t thumbMin = upTop + 18;
  return {column, upTop, downTop, thumbMin, pageRows == 14 ? 350 : thumbMin + 102, pageRows, upTop + 20};
}

// A shadow of 0 selects the other drawing mode, so 0 cannot be asked for as a shadow colour.
void DrawChoiceText(int32_t x, int32_t y, uint16_t colour, uint16_t shadow, int32_t wrap, int32_t lineHeight,
                    const std::string& text) {
  DrawWidgetText(0, x, y, shadow != 0 ? 0 : 1, colour, shadow, wrap, lineHeight, text);
}

}  // namespace

// Counts over the whole list, including chosen rows that are scrolled out of view.
int32_t TPrizeList::ChosenCount() const {
  return static_cast<int32_t>(std::count(chosen.begin(), chosen.end(), uint8_t{1}));
}

// Painting, hovering and clicking all use this rectangle. For column 164, rowTop 80 and a window
// at (150, 60), visible row 2 starts at x = 150 + 164 - 146 = 168 and y = 60 + 80 + 42 = 182. Rows
// are 16 high at a pitch of 21, so a click in the gap between two rows hits neither.
TRect TPrizeList::RowRect(int32_t left, int32_t top, int32_t i) const {
  const int32_t x = left + layout.column - 146;
  const int32_t y = top + layout.rowTop + kRowPitch * i;
  return TRect{x, y, x + kRowWidth, y + kRowHeight};
}

// The number of layouts fixes the number of lists. Row texts are not loaded here, since PrizeRows
// is virtual and the derived part does not exist yet; FillPrizeListsAndShow does it later.
TPrizeChoiceForm::TPrizeChoiceForm(std::string title, const std::vector<TPrizeListLayout>& layouts)
    : title_(std::move(title)) {
  SetBounds(150, 60, 600, 400);
  SetBorder(8);
  UseFrameStyle2();
  visible = false;
  pictureId = FindInterfacePictureId("ash005");
  trackPicture_ = FindInterfacePictureId("scr004");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 565, 5, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  okButton =
      MakePictureButton<Tqo_Button>(this, 506, 24, 48, 20, IsSimplifiedChinese(false) ? "log011s" : "log011");
  okButton->onClick = [this](TObject*, int32_t) { ConfirmChoice(); };
  // Sized once before the loop, so the references taken below stay valid. The button handlers keep
  // the list's index rather than its address.
  lists.resize(layouts.size());
  for (size_t i = 0; i < layouts.size(); ++i) {
    TPrizeList& list = lists[i];
    list.layout = layouts[i];
    list.upButton =
        MakePictureButton<Tqo_Button>(this, list.layout.column, list.layout.upTop, 12, 12, "scr007");
    list.upButton->onClick = [this, i](TObject*, int32_t) { ScrollUp(i); };
    list.downButton =
        MakePictureButton<Tqo_Button>(this, list.layout.column, list.layout.downTop, 12, 12, "scr008");
    list.downButton->onClick = [this, i](TObject*, int32_t) { ScrollDown(i); };
    list.thumb = MakePictureButton<Tqo_ScrollButton>(this, list.layout.column + 1, list.layout.thumbMin, 10,
                                                     10, "scr005");
    list.thumb->orientation = kVertical;
    list.thumb->SetMaxPos(list.layout.thumbMax);
    list.thumb->SetMinPos(list.layout.thumbMin);
    list.thumb->onChange = [this, i](TObject*) { ThumbMoved(i); };
    list.thumb->onRelease = [this, i](TObject*, TShiftState, int32_t) { PlaceThumb(i); };
  }
}

// Also works on a window that is already open: the choices are cleared, but topRow is not reset,
// so a list keeps its scroll position.
void TPrizeChoiceForm::FillPrizeListsAndShow() {
  std::vector<std::vector<std::string>> rows = PrizeRows();
  for (size_t i = 0; i < lists.size() && i < rows.size(); ++i) {
    TPrizeList& list = lists[i];
    list.rows = std::move(rows[i]);
    list.chosen.assign(list.rows.size(), 0);
    list.rowCount = static_cast<int32_t>(list.rows.size());
    const int32_t page = list.layout.pageRows;
    // A list shorter than its page shows all its rows, a longer one a full page: 3 rows give 3, 24
    // rows on a page of 14 give 14.
    list.visibleRows = list.rowCount < list.topRow + page ? list.rowCount : page;
  }
  ShowOpenedWindow(this);
}

// The count must equal the limit exactly, so a list with fewer rows than its limit could never be
// completed.
bool TPrizeChoiceForm::ChoiceComplete() const {
  return std::all_of(lists.begin(), lists.end(),
                     [](const TPrizeList& list) { return list.ChosenCount() == list.limit; });
}

void TPrizeChoiceForm::ScrollUp(size_t list) {
  TPrizeList& shown = lists.at(list);
  if (shown.topRow < 1) return;
  --shown.topRow;
  PlaceThumb(list);
}

void TPrizeChoiceForm::ScrollDown(size_t list) {
  TPrizeList& shown = lists.at(list);
  // The last top row is rows minus page, 24 - 14 = 10 for the first slot machine group. For a list
  // that fits its page the difference is 0 or negative, so it never scrolls.
  if (shown.topRow >= shown.rowCount - shown.layout.pageRows) return;
  ++shown.topRow;
  PlaceThumb(list);
}

void TPrizeChoiceForm::ThumbMoved(size_t list) {
  TPrizeList& shown = lists.at(list);
  const TPrizeListLayout& layout = shown.layout;
  if (shown.rowCount <= layout.pageRows) return;
  // Maps the thumb's way along its range to a top row, rounding down. With 24 rows, a page of 14
  // and the range 78 to 350, position 214 gives 10 * 136 / 272 = 5, and row 10 is reached only at
  // 350. The thumb stays where it was dragged until its release calls PlaceThumb.
  shown.topRow = (shown.rowCount - layout.pageRows) * (shown.thumb->Position() - layout.thumbMin) /
                 (layout.thumbMax - layout.thumbMin);
}

void TPrizeChoiceForm::PlaceThumb(size_t list) {
  TPrizeList& shown = lists.at(list);
  const TPrizeListLayout& layout = shown.layout;
  int32_t position = layout.thumbMin;
  // The guard also prevents a division by zero: the second slot machine group has exactly 14 rows
  // on a page of 14. Such lists keep the thumb at the top of its range.
  if (shown.rowCount > layout.pageRows) {
    // Multiplied before dividing, because the integer quotient alone would be 0 for most rows. Top
    // row 3 of 24 gives 78 + 272 * 3 / 10 = 159.
    position += (layout.thumbMax - layout.thumbMin) * shown.topRow / (shown.rowCount - layout.pageRows);
  }
  shown.thumb->SetBounds(shown.thumb->left, position, shown.thumb->width, shown.thumb->height);
}

void TPrizeChoiceForm::Paint() {
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, 400, 400}, true);
  DrawInterfacePicturePart(pictureId, left + 400, top, TRect{300, 0, 550, 400}, true);
  for (const TPrizeList& list : lists) {
    const int32_t x = left + list.layout.column + 8;
    const int32_t y = top + list.layout.upTop + 25;
    // Two short lists can stand in one column. Cut to 120 pixels, the track of a list with upTop
    // 60 ends at 205, above the track of the one with upTop 230, which begins at 255.
    if (list.layout.pageRows == kChoiceShortPage) {
      DrawInterfacePicturePart(trackPicture_, x, y, TRect{0, 0, kChoiceTrackWidth, kChoiceTrackHeight}, true);
    } else {
      DrawInterfacePicture(trackPicture_, x, y, true);
    }
  }
  DrawWidgetText(2, left + 230, top + 12, 1, kColourOrange, 0, 250, 30, title_, 1);
  // The heading is put together from the list's size and limit, for example "A:组奖品 (24选1)"; the
  // opening bracket comes from HeadingText and the closing one is added here.
  for (size_t i = 0; i < lists.size(); ++i) {
    const TPrizeList& list = lists[i];
    // The character 选 (choose) is converted for the system's display, as the original showed it.
    const std::string heading = HeadingText(i) + Format("%d", list.rowCount) + GbToDisplayText(GB("选")) +
                                Format("%d", list.limit) + ")";
    DrawChoiceText(left + list.layout.column - 148, top + list.layout.rowTop - 26, kColourBlue, 0, 200, 12,
                   heading);
  }
}

// The order is the stacking order: background and headings, then rows, then the child controls,
// which are painted only when the window's claim succeeds. A hidden window neither paints nor
// claims.
void TPrizeChoiceForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  for (const TPrizeList& list : lists) {
    for (int32_t i = 0; i < list.visibleRows; ++i) {
      const size_t row = static_cast<size_t>(list.topRow + i);
      if (row >= list.rows.size()) break;
      const TRect rect = list.RowRect(left, top, i);
      uint16_t colour = kColourNearBlack;
      uint16_t shadow = 0;
      // The mouse is tested first, so a chosen row under it takes the hover colours and shows its
      // chosen colours again once the mouse leaves.
      if (rect.Contains(manager.MouseX(), manager.MouseY())) {
        colour = kColourYellow;
        shadow = kColourRed;
      } else if (list.chosen[row] == 1) {
        colour = kColourBlue;
        shadow = kColourGreen;
      }
      DrawChoiceText(rect.Left, rect.Top, colour, shadow, 192, 20, TrimBlanks(list.rows[row]));
    }
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void TPrizeChoiceForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  for (size_t index = 0; index < lists.size(); ++index) {
    TPrizeList& list = lists[index];
    for (int32_t i = 0; i < list.visibleRows; ++i) {
      // The visible row becomes an index into the whole list: with topRow 5, the third visible row
      // (i = 2) is row 7.
      const size_t row = static_cast<size_t>(list.topRow + i);
      if (row >= list.chosen.size() || !list.RowRect(left, top, i).Contains(x, y)) continue;
      // Tested before the limit, so a full list can still be changed: the player frees one row and
      // then chooses another.
      if (list.chosen[row] == 1) {
        list.chosen[row] = 0;
      } else if (list.ChosenCount() >= list.limit) {
        PostTicker(LimitMessage(index));
      } else {
        list.chosen[row] = 1;
      }
      return;
    }
  }
}

TZeb_Laba_Select2::TZeb_Laba_Select2()
    : TPrizeChoiceForm(GB("请挑选各组物品"), {ChoiceColumn(164), ChoiceColumn(364), ChoiceColumn(564)}) {
  // The base constructor has already made the lists with a limit of 1. The layouts passed above
  // must not outnumber the entries of the limits table.
  for (size_t i = 0; i < lists.size(); ++i) lists[i].limit = kLabaGroupLimits[i];
}

TZeb_Laba_Select2::~TZeb_Laba_Select2() {
  if (Zeb_Laba_Select2 == this) Zeb_Laba_Select2 = nullptr;
}

uint16_t TZeb_Laba_Select2::PrizeItem(size_t list, size_t row) {
  return LabaPrizeGroups().at(list).at(row);
}

std::vector<std::vector<std::string>> TZeb_Laba_Select2::PrizeRows() const {
  std::vector<std::vector<std::string>> rows;
  for (const std::vector<uint16_t>& group : LabaPrizeGroups()) {
    std::vector<std::string>& texts = rows.emplace_back();
    for (const uint16_t item : group) {
      const bool bundle = item >= kChoiceFirstBundle && item <= kChoiceLastBundle;
      texts.push_back(ChoiceItemName(item) + (bundle ? "X5" : ""));
    }
  }
  return rows;
}

std::string TZeb_Laba_Select2::LimitMessage(size_t list) const {
  static const std::array<std::string, 3> messages = {GB("A:组选项上限已满"), GB("B:组选项上限已满"),
                                                      GB("C:组选项上限已满")};
  return messages.at(list);
}

std::string TZeb_Laba_Select2::HeadingText(size_t list) const {
  static const std::array<std::string, 3> headings = {GB("A:组奖品 ("), GB("B:组奖品 ("), GB("C:组奖品 (")};
  return headings.at(list);
}

// Sends the chosen item ids and scatters their copies over the own character's board. The server
// receives only the ids, in group and row order, and not the arrangement made here.
void TZeb_Laba_Select2::ConfirmChoice() {
  if (!ChoiceComplete()) {
    PostTicker(GB("尚未完成,各组选项"));
    return;
  }
  std::string ids;
  std::vector<uint16_t> cells;
  // One pass builds both results: ids gets each prize once, nine words or 18 bytes, while cells
  // gets it as often as its group repeats. Entry 0 of cells is then the first group's prize, 1 to
  // 6 the second group's pairs and 7 to 21 the third group's triples.
  for (size_t group = 0; group < lists.size(); ++group) {
    const TPrizeList& list = lists[group];
    for (size_t row = 0; row < list.chosen.size(); ++row) {
      if (list.chosen[row] != 1) continue;
      const uint16_t item = PrizeItem(group, row);
      ids += Tqo_MsgSender::WordToBytes(item);
      cells.insert(cells.end(), static_cast<size_t>(kLabaGroupRepeats[group]), item);
    }
  }
  // Cell m takes the entry whose number stands m-th in a random order of 1..22 (two characters each).
  const std::string order =
      RandomPermutationText(static_cast<int32_t>(Tqo_Role::kLabaBoardCells), 1,
                            [](int32_t count) { return static_cast<int32_t>(Random(count)); });
  // Without an own character only the board is skipped; the choice is still sent and the window
  // closes.
  if (qo_Role != nullptr) {
    std::array<uint16_t, Tqo_Role::kLabaBoardCells>& board = qo_Role->LabaBoard;
    board.fill(0);
    // The second test keeps both characters of a cell inside the text. If the text starts with
    // "07", cell 0 takes cells[6], the second copy of the last prize of the second group.
    for (size_t cell = 0; cell < board.size() && 2 * cell + 1 < order.size(); ++cell) {
      const int32_t number = TextToIntOrZero(order.substr(2 * cell, 2));
      // The numbers count from 1, hence the lower bound and the subtraction. A number outside the
      // entries leaves the cell at the 0 filled in above.
      if (number >= 1 && static_cast<size_t>(number) <= cells.size())
        board[cell] = cells[static_cast<size_t>(number - 1)];
    }
  }
  Tqo_MsgSender::SendAmusementCmd(kLabaChoiceCode, ids);
  CloseWindow();
}

void TZeb_Laba_Select2::CloseWindow() {
  CloseOpenedWindow(this, Zeb_Laba_Select2);
}

// The limits stay at their default of 1, one prize for each rank. The last two ranks share column
// 564, one above the other, which is why they use the short page.
TZeb_Lotto2::TZeb_Lotto2()
    : TPrizeChoiceForm(GB("乐透兑换选单"),
                       {ChoiceColumn(164), ChoiceColumn(364), ChoiceColumn(564, kChoiceShortPage),
                        ChoiceColumn(564, kChoiceShortPage, 230)}) {}

TZeb_Lotto2::~TZeb_Lotto2() {
  if (Zeb_Lotto2 == this) Zeb_Lotto2 = nullptr;
}

std::vector<std::vector<std::string>> TZeb_Lotto2::PrizeRows() const {
  std::vector<std::vector<std::string>> rows;
  for (size_t rank = 0; rank < LottoPrizeGroups().size(); ++rank) {
    // The count is read when the lists are filled, so a later change shows only after the window
    // is opened again. Without the control form the rows show "X0".
    const int32_t count = qo_ControlForm != nullptr ? qo_ControlForm->LottoExchangeCounts[rank] : 0;
    std::vector<std::string>& texts = rows.emplace_back();
    for (const TLottoPrize& prize : LottoPrizeGroups()[rank]) {
      const std::string suffix = *prize.suffix != '\0' ? std::string(prize.suffix) : Format("X%d", count);
      texts.push_back(ChoiceItemName(prize.item) + suffix);
    }
  }
  return rows;
}

std::string TZeb_Lotto2::LimitMessage(size_t list) const {
  return LottoPrizeRankName(list) + GB(":选项上限已满");
}

std::string TZeb_Lotto2::HeadingText(size_t list) const {
  // The last rank's heading uses a shorter name than the rank table, while its limit message keeps
  // the table's full name.
  return list == 3 ? GB("四奖 (") : LottoPrizeRankName(list) + " (";
}

void TZeb_Lotto2::Paint() {
  TPrizeChoiceForm::Paint();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TZeb_Lotto2::ConfirmChoice() {
  if (!ChoiceComplete()) {
    PostTicker(GB("尚未完成,各组选项"));
    return;
  }
  // The number and the redemption entry come from the lottery's prize window; without it, or with a
  // number that is not a whole number of 0..65535, nothing is sent and the window stays open.
  int32_t number = 0;
  // The order matters: the pointers are tested before they are used, and the range is looked at
  // only after the text has been read as a number. The range test also makes the later cast to 16
  // bits lossless.
  if (B_Num_Gift_Form == nullptr || B_Num_Gift_Form->drawChoice == nullptr ||
      !TryTextToInt(B_Num_Gift_Form->drawChoice->GetText(), number) || number < 0 || number > 0xFFFF) {
    return;
  }
  std::array<uint8_t, 4> ranks{};
  for (size_t rank = 0; rank < ranks.size(); ++rank) {
    const std::vector<uint8_t>& chosen = lists[rank].chosen;
    // Sends the chosen row's position counted from 1: flags 0, 1, 0 give 2. ChoiceComplete has
    // ensured one chosen row in each list, so the search always finds one.
    ranks[rank] =
        static_cast<uint8_t>(std::find(chosen.begin(), chosen.end(), uint8_t{1}) - chosen.begin() + 1);
  }
  Tqo_MsgSender::SendLottoExchange(static_cast<uint16_t>(number), B_Num_Gift_Form->RedeemItem, ranks);
  // Comes last, after everything has been read from the lists, because closing frees this window.
  CloseWindow();
}

void TZeb_Lotto2::CloseWindow() {
  CloseOpenedWindow(this, Zeb_Lotto2);
}

TZeb_Laba_Select2* OpenPrizeGroupWindow() {
  TZeb_Laba_Select2* window = KeepOpenedWindow(Zeb_Laba_Select2);
  // Filling is part of every opening, so a window that was already open loses its choices here.
  if (window != nullptr) window->FillPrizeListsAndShow();
  return window;
}

TZeb_Lotto2* OpenLottoExchangeWindow() {
  TZeb_Lotto2* window = KeepOpenedWindow(Zeb_Lotto2);
  if (window != nullptr) window->FillPrizeListsAndShow();
  return window;
}
