// The number lottery's ticket window: modes and their layout, the number cells and the pop-up, the
// previews (listed at once or through the combination worker, a bounded batch per frame), the purchase
// checks and messages.
#include "features/commerce/number_lottery_form.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/picture_widgets.h"
#include "ui/row_list_box.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the ticket window of a number lottery, where the player fills cells through a pop-up,
// previews the groups a wheel gives and buys them after local checks. A pressed cell stores its
// tag in ActiveCell, the pop-up answers with a number, and SetCellNumber puts it into FirstNumbers
// or SecondNumbers as the mode decides. A preview counts its groups first: a small wheel is listed
// at once, a larger one goes to a worker whose groups PumpWorker moves into the list frame by
// frame. SetMode is the common reset and stops the worker before it touches the lists. Buying
// recomputes the count from the two lists, so no preview is needed first.
TB_SelectNumForm* B_SelectNumForm = nullptr;
TB_SelectNumPop* B_SelectNumPop = nullptr;

namespace {

constexpr int32_t kLotteryCellWidth = 25;
constexpr int32_t kLotteryCellHeight = 24;
constexpr int32_t kLotteryTabWidth = 86;
constexpr int32_t kLotteryTabHeight = 30;
constexpr int32_t kLotteryColumns = 7;
// Modes 0 and 1 complete the wheel kinds 2 to 4; together they index the tabs array directly.
constexpr uint8_t kLotteryOwnMode = 0;
constexpr uint8_t kLotteryPickMode = 1;
// The computer-pick count travels in 16 bits.
constexpr int32_t kLotteryMostPicks = std::numeric_limits<uint16_t>::max();

// The flag exists for its initialiser: the registration runs while the program's static objects
// are set up, before any window is asked for by name.
const bool kSelectNumFormRegistered =
    RegisterWindowFactory("TB_SelectNumForm", []() -> Tqo_GrBasic* { return new TB_SelectNumForm; });
const bool kSelectNumPopRegistered =
    RegisterWindowFactory("TB_SelectNumPop", []() -> Tqo_GrBasic* { return new TB_SelectNumPop; });

// A number cell: frame n of the strip "lote_k1" is number n, frame 0 the empty cell.
TB_Image* LotteryCell(Tqo_Form* form, int32_t tag, int32_t height) {
  // The cell starts at the origin. PlaceLotteryCell moves it later, and the tag is what a press
  // reports back.
  auto* cell = new TB_Image(form);
  cell->pictureId = FindInterfacePictureId("lote_k1");
  cell->SetBounds(0, 0, kLotteryCellWidth, height);
  cell->tag = tag;
  return cell;
}

void ShowLotteryFrame(TB_Image* cell, uint8_t number) {
  // The frames stand side by side, one cell width each: number 7 shows the strip from x = 175 to x
  // = 200. The height is the cell's own, so the call must follow SetBounds.
  cell->sourceRect = TRect{kLotteryCellWidth * number, 0, kLotteryCellWidth * (number + 1), cell->height};
}

void PlaceLotteryCell(TB_Image* cell, int32_t x, int32_t y) {
  // Only the position changes. The cell keeps its size, and with it the height that
  // ShowLotteryFrame cuts from the strip.
  cell->SetBounds(x, y, cell->width, cell->height);
}

Tqo_Label* LotteryLabel(Tqo_Form* form, int32_t x, int32_t y, const std::string& text) {
  auto* label = new Tqo_Label(form);
  label->SetBackColor(0);
  label->SetCaption(text);
  label->SetPosition(x, y);
  return label;
}

std::string LotteryButtonPicture(const char* name) {
  std::string picture = name;
  // The simplified Chinese pictures carry an extra "s": "lote15" becomes "lote15s".
  if (IsSimplifiedChinese(false)) picture += "s";
  return picture;
}

// The row of a group: each number with two digits, separated by " ,".
std::string LotteryGroupRow(const TLotteryGroup& group) {
  // Built by hand: a running preview appends a whole batch of rows each frame.
  std::string row;
  // Six numbers take 12 digits and five separators take 10 characters, 22 in all, so the 24
  // reserved here avoid a second allocation.
  row.reserve(group.size() * 4);
  for (size_t i = 0; i < group.size(); ++i) {
    if (i > 0) row += " ,";
    // The tens digit is written even when it is 0, so 7 becomes "07" and the columns of the list
    // line up.
    row += static_cast<char>('0' + group[i] / 10 % 10);
    row += static_cast<char>('0' + group[i] % 10);
  }
  return row;
}

bool LotteryHolds(const TLotteryNumbers& numbers, uint8_t number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The numbers in a field of fixed width, the rest 0.
template <size_t N>
void LotteryField(const TLotteryNumbers& numbers, uint8_t (&field)[N]) {
  // N comes from the caller's array, so the array's size sets the width of the field. Numbers past
  // N would be cut, which is why each caller sizes its array for the longest list its mode allows.
  for (size_t i = 0; i < N; ++i) field[i] = i < numbers.size() ? numbers[i] : 0;
}

}  // namespace

// --- The pop-up ---------------------------------------------------------------------------------------

TB_SelectNumPop::TB_SelectNumPop() {
  SetBorder(0);
  SetBounds(0, 0, 238, 210);
  background_ = FindInterfacePictureId("add005");
  for (int32_t i = 0; i < kCells; ++i) {
    TB_Image* cell = LotteryCell(this, i, kLotteryCellWidth);
    PlaceLotteryCell(cell, 20 + 27 * (i % kLotteryColumns), 12 + 27 * (i / kLotteryColumns));
    // The last cell is the empty one: it shows frame 0 and stands for "no number". The others show
    // their index plus one, so cell 0 is number 1.
    ShowLotteryFrame(cell, static_cast<uint8_t>(i < kCells - 1 ? i + 1 : 0));
    cell->visible = true;
    cell->onPress = [this](TObject*, int32_t tag, int32_t) { CellPressed(tag); };
    cells[static_cast<size_t>(i)] = cell;
  }
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 215, 8, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { Hide(); };
}

void TB_SelectNumPop::CellPressed(int32_t tag) {
  if (tag < 0 || tag >= kCells) return;
  // Same mapping as in the constructor: the last tag gives 0, which the ticket window takes as a
  // request to clear the cell.
  const auto number = static_cast<uint8_t>(tag < kCells - 1 ? tag + 1 : 0);
  // The number is handed over before the pop-up hides, while the ticket window's ActiveCell still
  // names the cell that opened it.
  if (onChosen) onChosen(number);
  Hide();
}

void TB_SelectNumPop::Hide() {
  // Without a window manager there is no modal state to release and no queue to hide through, so
  // the flag is changed directly.
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  // The modal hold is given up before the hide is queued, so that input is not left bound to a
  // window that is going away.
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

void TB_SelectNumPop::Paint() {
  DrawInterfacePicture(background_, left, top, true);
}

// --- The ticket window --------------------------------------------------------------------------------

TB_SelectNumForm::TB_SelectNumForm() {
  SetBorder(0);
  SetBounds(150, 50, 570, 449);
  frame_ = FindInterfacePictureId("lote06");
  valueBox_ = FindInterfacePictureId("lote03");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 545, 9, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseClick(); };

  struct TTab {
    uint8_t mode;
    int32_t x;
    const std::string* caption;
  };
  // Listed in screen order from left to right, which differs from the mode numbers. The first
  // field is the mode, and the tab is stored under it in tabs.
  const std::array<TTab, 5> tabPlaces{{{3, 24, &GB("聪明包牌")},
                                       {2, 133, &GB("连碰包牌")},
                                       {4, 242, &GB("组合包牌")},
                                       {1, 351, &GB("电脑选号")},
                                       {0, 460, &GB("自选号码")}}};
  for (const TTab& place : tabPlaces) {
    auto* tab = new TB_Image(this);
    tab->pictureId = FindInterfacePictureId("lote01");
    tab->SetBounds(place.x, 25, kLotteryTabWidth, kLotteryTabHeight);
    tab->sourceRect = TRect{0, 0, kLotteryTabWidth, kLotteryTabHeight};
    tab->visible = true;
    tab->SetCaption(*place.caption);
    // Copied into a local so that the handler keeps its own value: place is a reference into an
    // array that ends with the constructor.
    const uint8_t mode = place.mode;
    tab->onPress = [this, mode](TObject*, int32_t, int32_t) {
      // Computer pick has no numbers to choose, so its tab asks for a count instead of just
      // switching the mode.
      if (mode == kLotteryPickMode) {
        ComputerPickClick();
      } else {
        TabClick(mode);
      }
    };
    tabs[mode] = tab;
  }

  groupList = new TB_ListBox(this);
  groupList->MoveTo(280, 75);
  groupList->visible = true;

  LotteryLabel(this, 15, 405, GB("总组数"));
  countValue = LotteryLabel(this, 70, 405, "0");
  LotteryLabel(this, 200, 405, GB("总金额"));
  priceValue = LotteryLabel(this, 255, 405, "0");
  priorityLabel = LotteryLabel(this, 20, 75, GB("优先使用号码"));
  excludedLabel = LotteryLabel(this, 20, 135, GB("不使用号码"));
  firstGroupLabel = LotteryLabel(this, 20, 110, GB("第一组号码"));
  secondGroupLabel = LotteryLabel(this, 20, 160, GB("第二组号码"));
  useCountLabel = LotteryLabel(this, 15, 75, GB("第一组使用数"));
  allLabel = new TB_Label(this);
  allLabel->SetBackColor(0);
  allLabel->SetCaption(GB("全部"));
  allLabel->SetAutoSize(false);
  allLabel->SetBounds(20, 300, 80, 20);
  allLabel->onPress = [this](TObject*, int32_t, int32_t) { SelectAll(); };

  useCountBox = new TB_ComboBox(this);
  useCountBox->MoveBy(120, 70);
  // The choices start at 1, since a combination wheel takes at least one number from the first
  // group.
  for (int32_t k = 1; k <= kPriorityLimit; ++k) useCountBox->AddItem(Format("%d", k));
  useCountBox->SetText("1");

  previewButton = MakePictureButton<Tqo_Button>(this, 28, 354, 86, 30, LotteryButtonPicture("lote15"));
  previewButton->onClick = [this](TObject*, int32_t) { PreviewClick(); };
  // Stop lies on exactly the same spot as preview. ShowPreviewButton, SetMode and StopClick
  // therefore have to keep the two from being visible together.
  stopButton = MakePictureButton<Tqo_Button>(this, 28, 354, 86, 30, LotteryButtonPicture("lote14"));
  stopButton->onClick = [this](TObject*, int32_t) { StopClick(); };
  resetButton = MakePictureButton<Tqo_Button>(this, 177, 354, 86, 30, LotteryButtonPicture("lote13"));
  resetButton->onClick = [this](TObject*, int32_t) { ResetClick(); };
  buyButton = MakePictureButton<Tqo_Button>(this, 436, 400, 86, 30, LotteryButtonPicture("lote16"));
  buyButton->onClick = [this](TObject*, int32_t) { BuyClick(); };

  // One handler serves all three sets of cells. The tag ranges tell them apart: the first cells
  // count from 0, the others from kSecondTagBase and kPriorityTagBase.
  const auto pressed = [this](TObject*, int32_t tag, int32_t) { CellPressed(tag); };
  for (int32_t i = 0; i < kNumbers; ++i) {
    firstCells[static_cast<size_t>(i)] = LotteryCell(this, i, kLotteryCellHeight);
    secondCells[static_cast<size_t>(i)] = LotteryCell(this, kSecondTagBase + i, kLotteryCellHeight);
  }
  for (int32_t i = 0; i < kPriorityLimit; ++i)
    priorityCells[static_cast<size_t>(i)] = LotteryCell(this, kPriorityTagBase + i, kLotteryCellHeight);
  for (auto* cells : {firstCells.data(), secondCells.data()})
    for (int32_t i = 0; i < kNumbers; ++i) cells[i]->onPress = pressed;
  for (TB_Image* cell : priorityCells) cell->onPress = pressed;
  // Comes last because SetMode touches the tabs, labels, buttons and cells made above, and would
  // follow unset pointers any earlier.
  SetMode(kLotteryOwnMode);
}

TB_SelectNumForm::~TB_SelectNumForm() {
  // Destroying the worker joins its thread, so no body is still running while the rest of the
  // window is taken down.
  Worker.reset();
  if (B_SelectNumForm == this) B_SelectNumForm = nullptr;
}

TB_SelectNumPop::~TB_SelectNumPop() {
  // Clears the window's link to the pop-up, so that a later cell press finds null and not a freed
  // object. The window may already be gone, hence the first test.
  if (B_SelectNumForm != nullptr && B_SelectNumForm->pop == this) B_SelectNumForm->pop = nullptr;
  if (B_SelectNumPop == this) B_SelectNumPop = nullptr;
}

void TB_SelectNumForm::ShowForm() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetWindowVisible(this, true);
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  // Each showing starts afresh in own-number mode, so the numbers picked in an earlier showing are
  // dropped.
  SetMode(kLotteryOwnMode);
}

void TB_SelectNumForm::CloseForm() {
  // A worker writes into the list only through this window's frames: it ends with the window's showing.
  StopWorker();
  // The lottery handler also closes a window that was made but never shown: no effect of its is running.
  if (visible && qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
  // The pop-up gives up its modal hold first, then the window gives up its own below, the reverse
  // of the order in which they were taken.
  if (pop != nullptr && pop->visible) pop->Hide();
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

void TB_SelectNumForm::ShowPreviewButton(bool shown) {
  previewButton->SetVisible(shown);
  // Stop is offered only while a worker exists. StartWorker must therefore create the worker
  // before it calls this, and PumpWorker must free it before.
  stopButton->SetVisible(!shown && Worker != nullptr);
}

void TB_SelectNumForm::SetMode(uint8_t mode) {
  // Every change of mode (tabs, reset, showing) ends a preview that still runs.
  StopWorker();
  Mode = mode;
  // Both lists empty at every change, so numbers cannot leak from one mode into another where the
  // same list has a different meaning.
  FirstNumbers.clear();
  SecondNumbers.clear();
  // The tab picture holds two states side by side: the left 86 pixels are the idle tab, the next
  // 86 the chosen one. All go idle first, then the chosen one is switched.
  for (TB_Image* tab : tabs) tab->sourceRect = TRect{0, 0, kLotteryTabWidth, kLotteryTabHeight};
  if (mode < tabs.size())
    tabs[mode]->sourceRect = TRect{kLotteryTabWidth, 0, 2 * kLotteryTabWidth, kLotteryTabHeight};
  previewButton->SetVisible(false);
  stopButton->SetVisible(false);
  resetButton->SetVisible(true);
  buyButton->SetVisible(true);
  // Overwrites the row count that StopWorker may just have written.
  ShowTotals(0);
  // Every cell of all three sets is blanked and hidden here, so each case below needs to show only
  // what its own mode uses.
  for (TB_Image* cell : firstCells) {
    ShowLotteryFrame(cell, 0);
    cell->SetVisible(false);
  }
  for (TB_Image* cell : priorityCells) {
    ShowLotteryFrame(cell, 0);
    cell->SetVisible(false);
  }
  for (TB_Image* cell : secondCells) {
    ShowLotteryFrame(cell, 0);
    cell->SetVisible(false);
  }
  allLabel->SetVisible(mode == kDirectWheel);
  priorityLabel->SetVisible(mode == kSmartWheel);
  excludedLabel->SetVisible(mode == kSmartWheel);
  // Lays the 49 first cells out in rows of seven. With top 80 and step 34, cell 8 falls in column
  // 1 of row 1, at x = 63 and y = 114. Only the first cell is shown; ShowListCells opens the next
  // one as each number is added.
  const auto grid = [this](int32_t top, int32_t step) {
    for (int32_t i = 0; i < kNumbers; ++i)
      PlaceLotteryCell(firstCells[static_cast<size_t>(i)], 28 + 35 * (i % kLotteryColumns),
                       top + step * (i / kLotteryColumns));
    firstCells[0]->SetVisible(true);
  };
  switch (mode) {
    case kLotteryOwnMode:
      // In this mode the list has a fixed length, with 0 for an empty slot. SetOwnSlot relies on
      // that length, and the checks for six numbers look for a 0.
      FirstNumbers.assign(kOwnSlots, 0);
      for (int32_t i = 0; i < kOwnSlots; ++i) {
        PlaceLotteryCell(firstCells[static_cast<size_t>(i)], 28 + 35 * i, 80);
        firstCells[static_cast<size_t>(i)]->SetVisible(true);
      }
      break;
    case kLotteryPickMode:
      resetButton->SetVisible(false);
      buyButton->SetVisible(false);
      break;
    case kDirectWheel:
      previewButton->SetVisible(true);
      grid(80, 34);
      break;
    case kSmartWheel:
      previewButton->SetVisible(true);
      for (int32_t i = 0; i < kPriorityLimit; ++i)
        PlaceLotteryCell(priorityCells[static_cast<size_t>(i)], 28 + 35 * i, 100);
      priorityCells[0]->SetVisible(true);
      grid(160, 34);
      break;
    case kCombinationWheel:
      previewButton->SetVisible(true);
      grid(130, 27);
      secondGroupLabel->SetPosition(secondGroupLabel->left, 160);
      break;
    default:
      break;
  }
  const bool combination = mode == kCombinationWheel;
  useCountBox->SetShown(combination);
  useCountLabel->SetVisible(combination);
  firstGroupLabel->SetVisible(combination);
  secondGroupLabel->SetVisible(combination);
  if (combination) {
    // Needs the first cells in place already, because the second group hangs below the next open
    // one. The grid call above sees to that.
    PlaceSecondGroup();
    secondCells[0]->SetVisible(true);
  }
}

void TB_SelectNumForm::PlaceSecondGroup() {
  // The second group sits 30 below the first group's next open cell, so it moves down when that
  // cell starts a new row. With six numbers the open cell is in the top row at 130 and the label
  // at 160; with seven it is at 157 and the label at 187. A full first group opens no further
  // cell, so the label stays where it is.
  if (FirstNumbers.size() < static_cast<size_t>(kGroupLimit)) {
    const TB_Image* next = firstCells[FirstNumbers.size()];
    secondGroupLabel->SetPosition(secondGroupLabel->left, next->top + 30);
  }
  for (int32_t j = 0; j < kNumbers; ++j)
    PlaceLotteryCell(secondCells[static_cast<size_t>(j)], 28 + 35 * (j % kLotteryColumns),
                     secondGroupLabel->top + 25 + 27 * (j / kLotteryColumns));
}

// Tells which list a tag edits in the current mode, with its cells, its length limit and the tag
// of its first cell. A tag that has no use in the mode gives an empty result, whose numbers
// pointer is null; callers test that before use.
TB_SelectNumForm::TCellList TB_SelectNumForm::ListOfTag(int32_t tag) {
  const bool firstRow = tag >= 0 && tag < kNumbers;
  const bool secondRow = tag >= kSecondTagBase && tag < kSecondTagBase + kNumbers;
  const bool priorityRow = tag >= kPriorityTagBase && tag < kPriorityTagBase + kPriorityLimit;
  switch (Mode) {
    case kDirectWheel:
      if (firstRow) return {&FirstNumbers, firstCells.data(), kNumbers, 0};
      break;
    case kSmartWheel:
      // Note the swap in the smart wheel: the large grid edits SecondNumbers, the excluded
      // numbers, while the priority cells edit FirstNumbers.
      if (firstRow) return {&SecondNumbers, firstCells.data(), kNumbers, 0};
      if (priorityRow) return {&FirstNumbers, priorityCells.data(), kPriorityLimit, kPriorityTagBase};
      break;
    case kCombinationWheel:
      if (firstRow) return {&FirstNumbers, firstCells.data(), kGroupLimit, 0};
      if (secondRow) return {&SecondNumbers, secondCells.data(), kGroupLimit, kSecondTagBase};
      break;
    default:
      break;
  }
  return {};
}

TB_SelectNumForm::TCellList TB_SelectNumForm::OtherList(const TCellList& list) {
  // Any tag in the other list's range will do, so its first one is passed. Modes with a single
  // list give the empty result.
  if (Mode == kSmartWheel) return ListOfTag(list.numbers == &FirstNumbers ? 0 : kPriorityTagBase);
  if (Mode == kCombinationWheel) return ListOfTag(list.numbers == &FirstNumbers ? kSecondTagBase : 0);
  return {};
}

void TB_SelectNumForm::ShowListCells(const TCellList& list) {
  const size_t n = list.numbers->size();
  for (size_t i = 0; i < static_cast<size_t>(list.limit); ++i) {
    TB_Image* cell = list.cells[i];
    ShowLotteryFrame(cell, i < n ? (*list.numbers)[i] : 0);
    // The filled cells and one open cell after them are visible, so the list can grow only at its
    // end. With three numbers, cells 0 to 3 show and cell 3 is blank. At the limit no open cell
    // remains.
    cell->SetVisible(i <= n);
  }
}

void TB_SelectNumForm::ClearListNumber(const TCellList& list, size_t position) {
  // Clearing the open cell after the last number has nothing to remove.
  if (position >= list.numbers->size()) return;
  // The later numbers move up, so the list has no gaps: clearing position 1 of 5, 9, 12 leaves 5,
  // 12, and the open cell moves back by one.
  list.numbers->erase(list.numbers->begin() + static_cast<std::ptrdiff_t>(position));
  ShowListCells(list);
}

void TB_SelectNumForm::SetOwnSlot(int32_t tag, uint8_t number) {
  if (tag < 0 || tag >= kOwnSlots || FirstNumbers.size() != static_cast<size_t>(kOwnSlots)) return;
  const auto slot = static_cast<size_t>(tag);
  // Empty slots may repeat, so 0 skips the duplicate test. The slot's own old value is skipped
  // too, so choosing the same number again is accepted.
  if (number != 0) {
    for (size_t i = 0; i < FirstNumbers.size(); ++i) {
      if (i != slot && FirstNumbers[i] == number) {
        PostTicker(GB("这个数字你已经选了"));
        return;
      }
    }
  }
  FirstNumbers[slot] = number;
  ShowLotteryFrame(firstCells[slot], number);
}

void TB_SelectNumForm::SetCellNumber(int32_t tag, uint8_t number) {
  if (number > kNumbers) return;
  if (Mode == kLotteryOwnMode) {
    SetOwnSlot(tag, number);
    return;
  }
  const TCellList list = ListOfTag(tag);
  if (list.numbers == nullptr) return;
  TLotteryNumbers& numbers = *list.numbers;
  // Cannot be negative, since ListOfTag returns a list only for a tag at or above its base.
  const auto position = static_cast<size_t>(tag - list.tagBase);
  const bool firstChanged = Mode == kCombinationWheel && list.numbers == &FirstNumbers;
  if (number == 0) {
    ClearListNumber(list, position);
  } else {
    // The position may name an existing number or the place right after the last one. Anything
    // further would leave a gap, and a full list takes no more.
    if (position > numbers.size() || position >= static_cast<size_t>(list.limit)) return;
    for (size_t i = 0; i < numbers.size(); ++i) {
      if (i != position && numbers[i] == number) {
        PostTicker(GB("这个数字你已经选了"));
        return;
      }
    }
    if (position == numbers.size()) {
      numbers.push_back(number);
    } else {
      numbers[position] = number;
    }
    ShowListCells(list);
    // A number stands in one list of the mode only.
    const TCellList other = OtherList(list);
    // The number moves over and is not refused: if 7 is a priority number and is then chosen as
    // excluded, it is taken out of the priority list, whose cells close up.
    if (other.numbers != nullptr) {
      const auto at = std::find(other.numbers->begin(), other.numbers->end(), number);
      if (at != other.numbers->end())
        ClearListNumber(other, static_cast<size_t>(at - other.numbers->begin()));
    }
  }
  // A number added to the second group may just have been taken out of the first, which shortens
  // that one too. So any number set in this mode places the second group again, not just a change
  // to the first.
  if (firstChanged || (Mode == kCombinationWheel && number != 0)) {
    PlaceSecondGroup();
    ShowListCells(ListOfTag(kSecondTagBase));
  }
}

void TB_SelectNumForm::CellPressed(int32_t tag) {
  // Remembered because the pop-up answers with a number alone; its onChosen handler reads the
  // target cell from here.
  ActiveCell = tag;
  if (pop == nullptr) return;
  pop->SetBounds(left + 200, top + 50, pop->width, pop->height);
  if (qo_MenuHandler == nullptr) {
    pop->SetVisible(true);
    return;
  }
  qo_MenuHandler->SetWindowVisible(pop, true);
  qo_MenuHandler->FocusWidget(pop);
  qo_MenuHandler->SetModal(true, pop);
}

void TB_SelectNumForm::SelectAll() {
  if (Mode != kDirectWheel) return;
  FirstNumbers.clear();
  for (int32_t n = 1; n <= kNumbers; ++n) FirstNumbers.push_back(static_cast<uint8_t>(n));
  // The list is full now, so every cell of the grid becomes visible.
  ShowListCells(ListOfTag(0));
}

void TB_SelectNumForm::ShowTotals(int64_t count) {
  countValue->SetCaption(Format("%lld", static_cast<long long>(count)));
  // Multiplied in 64 bits, as the price of a large wheel can pass the 32-bit range.
  priceValue->SetCaption(Format("%lld", static_cast<long long>(count * kTicketPrice)));
}

void TB_SelectNumForm::AppendGroupRow(const TLotteryGroup& group) {
  groupList->AddItem(LotteryGroupRow(group));
}

void TB_SelectNumForm::AddGroup(const TLotteryGroup& group) {
  AppendGroupRow(group);
  ShowTotals(groupList->Count());
}

uint8_t TB_SelectNumForm::CheckedUseCount() {
  const std::string text = useCountBox->GetText();
  // The text must be one of the box's entries, so anything else in the box is refused before it is
  // parsed.
  if (useCountBox->IndexOf(text) < 0) {
    PostTicker(GB("请选择选项"));
    return 0;
  }
  if (FirstNumbers.empty() || SecondNumbers.empty()) {
    PostTicker(GB("第一、二组号码至少各一个"));
    return 0;
  }
  // At most two characters, all digits, so std::stoi can neither throw nor overflow.
  const bool digits = !text.empty() && text.size() <= 2 &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int32_t value = digits ? std::stoi(text) : 0;
  if (value < 1 || value > kOwnSlots) {
    PostTicker(GB("请选择选项"));
    return 0;
  }
  auto k = static_cast<uint8_t>(value);
  // A use count above the first group's size is lowered to that size, and the box shows the new
  // value. With two first numbers and "4" chosen, k becomes 2 and the second group must then
  // supply four.
  if (k > FirstNumbers.size()) {
    k = static_cast<uint8_t>(FirstNumbers.size());
    useCountBox->SetText(Format("%d", k));
  }
  if (SecondNumbers.size() + k < static_cast<size_t>(kOwnSlots)) {
    PostTicker(GB("可用的数字不足六个"));
    return 0;
  }
  return k;
}

bool TB_SelectNumForm::DirectWheelChecked() {
  if (FirstNumbers.size() >= static_cast<size_t>(kOwnSlots)) return true;
  PostTicker(GB("数字要六个以上"));
  return false;
}

bool TB_SelectNumForm::SmartWheelChecked() {
  // Too many excluded numbers would leave too few to fill a group, so this is tested before the
  // priority numbers.
  if (SecondNumbers.size() > static_cast<size_t>(kMostExcluded)) {
    PostTicker(GB("可用的数字不足六个"));
    return false;
  }
  if (FirstNumbers.empty()) {
    PostTicker(GB("至少要选一个优先使用的号码"));
    return false;
  }
  return true;
}

void TB_SelectNumForm::PreviewClick() {
  switch (Mode) {
    case kLotteryOwnMode: {
      if (LotteryHolds(FirstNumbers, 0)) {
        PostTicker(GB("请选择六个数字"));
        return;
      }
      std::string row;
      for (size_t i = 0; i < FirstNumbers.size(); ++i)
        row += (i > 0 ? ", " : "") + Format("%d", FirstNumbers[i]);
      // Own numbers are added below the rows already there, so several previews gather in the
      // list. The wheel cases clear it first.
      groupList->AddItem(row);
      ShowTotals(groupList->Count());
      return;
    }
    case kDirectWheel:
      if (!DirectWheelChecked()) return;
      groupList->Clear();
      ExpandDirectWheel(FirstNumbers);
      return;
    case kSmartWheel:
      if (!SmartWheelChecked()) return;
      groupList->Clear();
      ExpandSmartWheel(FirstNumbers, SecondNumbers);
      return;
    case kCombinationWheel: {
      const uint8_t k = CheckedUseCount();
      if (k == 0) return;
      groupList->Clear();
      ExpandCombinationWheel(FirstNumbers, k, SecondNumbers);
      return;
    }
    default:
      return;
  }
}

// In the smart wheel, the numbers that are neither priority nor excluded; in other modes, all of
// them. The filter matches the one in ExpandSmartWheel, so the count paid for equals the count
// previewed.
TLotteryNumbers TB_SelectNumForm::AvailableNumbers() const {
  TLotteryNumbers available;
  const bool wheel = Mode == kSmartWheel;
  for (int32_t n = 1; n <= kNumbers; ++n) {
    const auto number = static_cast<uint8_t>(n);
    if (wheel && (LotteryHolds(FirstNumbers, number) || LotteryHolds(SecondNumbers, number))) continue;
    available.push_back(number);
  }
  return available;
}

void TB_SelectNumForm::ExpandDirectWheel(TLotteryNumbers numbers) {
  // The bounds also keep the size within the uint8_t that CountCombinations takes.
  if (numbers.size() < static_cast<size_t>(kOwnSlots) || numbers.size() > static_cast<size_t>(kNumbers))
    return;
  // Sorts the parameter, which is a copy: the groups come out in ascending order while the
  // window's cells keep the order of picking.
  std::sort(numbers.begin(), numbers.end());
  const uint32_t count = CountCombinations(static_cast<uint8_t>(numbers.size()), kOwnSlots);
  // Exactly six numbers give one group, which is the sorted list itself.
  if (count == 1) {
    TLotteryGroup group{};
    std::copy_n(numbers.begin(), group.size(), group.begin());
    AddGroup(group);
    return;
  }
  ShowTotals(count);
  // Ten numbers give C(10,6) = 210 groups. A count under the threshold is listed within this call;
  // from the threshold on, the listing would hold up the frame, so the worker takes it.
  if (count < kWorkerThreshold) {
    TWheelWalk walk(kDirectWheel, numbers, {}, 0);
    for (TLotteryGroup group{}; walk.Next(group);) AppendGroupRow(group);
    ShowTotals(groupList->Count());
    return;
  }
  StartWorker(kDirectWheel, std::move(numbers), {}, 0);
}

void TB_SelectNumForm::ExpandSmartWheel(TLotteryNumbers priority, const TLotteryNumbers& excluded) {
  if (priority.empty() || priority.size() > static_cast<size_t>(kPriorityLimit)) return;
  TLotteryNumbers available;
  for (int32_t n = 1; n <= kNumbers; ++n) {
    const auto number = static_cast<uint8_t>(n);
    if (!LotteryHolds(priority, number) && !LotteryHolds(excluded, number)) available.push_back(number);
  }
  std::sort(priority.begin(), priority.end());
  // Every group holds all the priority numbers, so only the remaining places vary. With two
  // priority and ten available numbers that is C(10,4) = 210 groups.
  const uint32_t count = CountCombinations(static_cast<uint8_t>(available.size()),
                                           static_cast<uint8_t>(kOwnSlots - priority.size()));
  ShowTotals(count);
  if (count < kWorkerThreshold) {
    TWheelWalk walk(kSmartWheel, priority, available, 0);
    for (TLotteryGroup group{}; walk.Next(group);) AppendGroupRow(group);
    if (count > 0) ShowTotals(groupList->Count());
    return;
  }
  StartWorker(kSmartWheel, std::move(priority), std::move(available), 0);
}

void TB_SelectNumForm::ExpandCombinationWheel(const TLotteryNumbers& first, uint8_t k,
                                              const TLotteryNumbers& second) {
  // Each group takes k numbers from the first list and the rest from the second. Both lists must
  // be long enough, and k must leave at least one place for the second.
  if (k < 1 || k >= kOwnSlots || first.size() < k || second.size() < static_cast<size_t>(kOwnSlots - k))
    return;
  if (first.size() > static_cast<size_t>(kGroupLimit) || second.size() > static_cast<size_t>(kGroupLimit))
    return;
  // The choices of the two lists are independent, so their counts multiply: k = 2 with 4 and 5
  // numbers gives C(4,2) * C(5,4) = 6 * 5 = 30. Two 32-bit factors cannot overflow 64 bits.
  const uint64_t product =
      uint64_t{CountCombinations(static_cast<uint8_t>(first.size()), k)} *
      CountCombinations(static_cast<uint8_t>(second.size()), static_cast<uint8_t>(kOwnSlots - k));
  ShowTotals(static_cast<int64_t>(product));
  if (product < kWorkerThreshold) {
    TWheelWalk walk(kCombinationWheel, first, second, k);
    for (TLotteryGroup group{}; walk.Next(group);) AppendGroupRow(group);
    ShowTotals(groupList->Count());
    return;
  }
  StartWorker(kCombinationWheel, first, second, k);
}

void TB_SelectNumForm::StartWorker(uint8_t mode, TLotteryNumbers first, TLotteryNumbers second, uint8_t k) {
  StopWorker();
  Worker = std::make_unique<TB_AddComposeNums>();
  // The fields are filled before Start, because the body reads them on its own thread as soon as
  // it runs.
  Worker->Mode = mode;
  Worker->FirstList = std::move(first);
  Worker->SecondList = std::move(second);
  Worker->FirstUseCount = k;
  // The rows are appended on this thread only (PumpWorker), so the list needs no room kept in advance.
  groupList->Clear();
  Worker->Start();
  // Swaps preview for stop, which also keeps a second preview from being started while this one
  // runs.
  ShowPreviewButton(false);
}

void TB_SelectNumForm::StopWorker() {
  if (Worker == nullptr) return;
  // The worker ends after the group it is on; the groups it queued but this window has not taken are
  // dropped, so the list holds an exact prefix of the wheel and the totals count its rows.
  Worker.reset();
  ShowTotals(groupList->Count());
}

void TB_SelectNumForm::PumpWorker() {
  if (Worker == nullptr) return;
  // TakeGroups appends to the vector, so the last frame's batch must go first. As a member the
  // vector keeps its storage from frame to frame.
  batch_.clear();
  Worker->TakeGroups(batch_, kGroupsPerFrame);
  for (const TLotteryGroup& group : batch_) AppendGroupRow(group);
  if (!batch_.empty()) ShowTotals(groupList->Count());
  // Asked after the take, so the frame that empties the queue of an ended body also finishes the
  // preview. Groups that arrive in between leave the queue non-empty, and the next frame takes
  // them.
  if (!Worker->Done()) return;
  Worker.reset();
  ShowPreviewButton(true);
}

bool TB_SelectNumForm::HasMoney(int64_t price) const {
  // Without a role the money counts as 0, so any positive price is refused.
  const int64_t money = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  if (money >= price) return true;
  PostTicker(GB("钱不够"));
  return false;
}

void TB_SelectNumForm::ComputerPickClick() {
  if (SalesClosed != 0) {
    PostTicker(GB("目前尚不能购买"));
    return;
  }
  // The worker goes before its list is cleared, since a later frame would otherwise add its
  // remaining groups to the emptied list.
  StopWorker();
  groupList->Clear();
  if (qo_TextInputForm != nullptr)
    qo_TextInputForm->AskNumber(GB("请输入要购买的张数(一张2000元),每一期上限为1000组"), 0,
                                [this](bool ok, int32_t count) { ComputerPickAnswer(ok, count); });
  SetMode(kLotteryPickMode);
}

void TB_SelectNumForm::ComputerPickAnswer(bool ok, int32_t count) {
  if (!ok || count <= 0) return;
  // Widened before the multiplication, because a large typed count times the price can exceed 32
  // bits.
  if (!HasMoney(int64_t{count} * kTicketPrice)) return;
  // The count travels in 16 bits: a larger one would buy another count than the money was checked for.
  if (count > kLotteryMostPicks) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendNumberLotteryCount(static_cast<uint16_t>(count));
}

void TB_SelectNumForm::BuyClick() {
  if (SalesClosed != 0) {
    PostTicker(GB("目前尚不能购买"));
    return;
  }
  switch (Mode) {
    case kLotteryOwnMode: {
      // The list keeps its length with 0 in empty slots, so the length alone does not show that
      // all six are chosen.
      if (FirstNumbers.size() != static_cast<size_t>(kOwnSlots) || LotteryHolds(FirstNumbers, 0)) {
        PostTicker(GB("请选择六个数字"));
        return;
      }
      if (!HasMoney(kTicketPrice)) return;
      uint8_t six[kOwnSlots];
      LotteryField(FirstNumbers, six);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendNumberLotteryCmd21(six);
      return;
    }
    case kDirectWheel: {
      if (!DirectWheelChecked()) return;
      const uint32_t count = CountCombinations(static_cast<uint8_t>(FirstNumbers.size()), kOwnSlots);
      if (!HasMoney(int64_t{count} * kTicketPrice)) return;
      uint8_t places[kNumbers];
      // Sent in the order of picking, with zeros after the last number.
      LotteryField(FirstNumbers, places);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendNumberLotteryCmd23(places);
      return;
    }
    case kSmartWheel: {
      if (!SmartWheelChecked()) return;
      const TLotteryNumbers available = AvailableNumbers();
      const uint32_t count = CountCombinations(static_cast<uint8_t>(available.size()),
                                               static_cast<uint8_t>(kOwnSlots - FirstNumbers.size()));
      if (!HasMoney(int64_t{count} * kTicketPrice)) return;
      uint8_t priority[kPriorityLimit];
      // One place fewer than there are numbers is enough: SmartWheelChecked requires at least one
      // priority number, and that one is never among the others.
      uint8_t others[kNumbers - 1];
      LotteryField(FirstNumbers, priority);
      LotteryField(available, others);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendNumberLotteryCmd24(priority, others);
      return;
    }
    case kCombinationWheel: {
      // May lower the value in the box, so the count, the price and the message below all use the
      // returned k.
      const uint8_t k = CheckedUseCount();
      if (k == 0) return;
      const int64_t count =
          int64_t{CountCombinations(static_cast<uint8_t>(FirstNumbers.size()), k)} *
          CountCombinations(static_cast<uint8_t>(SecondNumbers.size()), static_cast<uint8_t>(kOwnSlots - k));
      if (!HasMoney(count * kTicketPrice)) return;
      uint8_t first[kNumbers - 1];
      uint8_t second[kNumbers - 1];
      LotteryField(FirstNumbers, first);
      LotteryField(SecondNumbers, second);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendNumberLotteryCmd25(k, first, second);
      return;
    }
    default:
      return;
  }
}

void TB_SelectNumForm::ResetClick() {
  StopWorker();
  // Setting the same mode again empties its lists and cells. The rows already listed stay.
  SetMode(Mode);
}

void TB_SelectNumForm::StopClick() {
  StopWorker();
  // The mode is unchanged and the chosen numbers remain, so the same wheel can be previewed again
  // at once.
  previewButton->SetVisible(true);
  stopButton->SetVisible(false);
}

void TB_SelectNumForm::CloseClick() {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
  StopWorker();
  CloseForm();
}

void TB_SelectNumForm::TabClick(uint8_t mode) {
  // The list is emptied under a running worker only after the worker has stopped.
  StopWorker();
  // SetMode leaves the rows alone, so they are cleared here.
  groupList->Clear();
  SetMode(mode);
}

void TB_SelectNumForm::Paint() {
  DrawInterfacePicture(frame_, left, top, true);
  DrawInterfacePicture(valueBox_, left + 68, top + 404, true);
  DrawInterfacePicture(valueBox_, left + 250, top + 404, true);
}

void TB_SelectNumForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Pumped before the base class paints, so the rows taken in this frame are drawn in it. A hidden
  // window takes nothing, and a worker would then wait at a full queue; CloseForm stops it for
  // that reason.
  if (visible) PumpWorker();
  Tqo_Form::PaintAndHitTest(manager);
}

// --- Making and freeing ------------------------------------------------------------------------------

// The window and its pop-up are registered windows: when the program ends without leaving the world,
// the window manager frees them with the other windows (FreeStandardWindows), the window first, and its
// destructor stops the worker.
TB_SelectNumForm& OpenNumberLotteryForm() {
  if (B_SelectNumForm == nullptr) {
    B_SelectNumForm = new TB_SelectNumForm;
    if (qo_MenuHandler != nullptr) {
      qo_MenuHandler->AddWindow(B_SelectNumForm);
      // The combo box's list registered itself while the window was made; it goes after the window, so
      // that a manager freeing its windows in order frees the window (which frees the list) first.
      TB_SelectForm* list = B_SelectNumForm->useCountBox->list;
      qo_MenuHandler->RemoveWindow(list);
      qo_MenuHandler->AddWindow(list);
    }
  }
  if (B_SelectNumPop == nullptr) {
    B_SelectNumPop = new TB_SelectNumPop;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_SelectNumPop);
  }
  // Linked on every call, not just on creation, because either window may have been freed and made
  // again since.
  B_SelectNumForm->pop = B_SelectNumPop;
  // The handler reaches the window through the global and captures nothing, so a pop-up that
  // outlives the window finds null and does nothing.
  B_SelectNumPop->onChosen = [](uint8_t number) {
    if (B_SelectNumForm != nullptr) B_SelectNumForm->SetCellNumber(B_SelectNumForm->ActiveCell, number);
  };
  return *B_SelectNumForm;
}

void ShowNumberLotteryForm() {
  OpenNumberLotteryForm().ShowForm();
}

void FreeNumberLotteryForm() {
  for (Tqo_GrBasic* window :
       {static_cast<Tqo_GrBasic*>(B_SelectNumPop), static_cast<Tqo_GrBasic*>(B_SelectNumForm)}) {
    if (window != nullptr && qo_MenuHandler != nullptr) {
      qo_MenuHandler->SetModal(false, window);
      qo_MenuHandler->RemoveWindow(window);
    }
  }
  // The destructors clear the globals; the window's stops its worker.
  delete B_SelectNumForm;
  delete B_SelectNumPop;
}
