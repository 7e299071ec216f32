// The lottery character window (counts, allocation, pages, prizes and their exchange) and the king
// card's character chooser.
#include "features/games/lottery_gift_form.h"

#include <algorithm>
#include <initializer_list>

#include "common/format.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/new_role_form.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Moves lottery characters between two columns, the counts still free and the allocation set
// aside, and spends the allocation on prizes. A press on a prize tests the allocation, asks a
// question and, once confirmed, sends the exchange and deducts the characters; the golden tool
// needs a choice of tool before that question. Answers arrive later through callbacks, which find
// the window again by its global pointer. The second window is independent of these columns: it
// sends one chosen character and closes.
TB_ChangeGiftForm* B_ChangeGiftForm = nullptr;
TB_ChooseWordForm* B_ChooseWordForm = nullptr;

namespace {

constexpr uint16_t kGiftHeaderColour = 0x07E0;
constexpr uint16_t kGiftRowColour = 0x001F;
constexpr uint16_t kGiftPrizeColour = 0x07E0;
constexpr uint16_t kGiftPrizeLitBack = 0xFFFF;
constexpr uint16_t kGiftPrizeLitColour = 0x0540;
constexpr uint16_t kGiftHintBack = 0xFFE0;
constexpr uint16_t kGiftHintColour = 0x0841;
constexpr uint8_t kGiftTextWithoutBack = 1;
constexpr int32_t kGiftClosePointer = 9;
// The prize rows, relative to the window's corner.
constexpr int32_t kPrizeLeft = 305;
constexpr int32_t kPrizeTop = 53;
constexpr int32_t kPrizeWidth = 150;
constexpr int32_t kPrizeHeight = 20;
// The question of a golden tool carries 100 + the tool.
constexpr int32_t kToolTagBase = 100;
constexpr int32_t kGiftLastPage = TB_ChangeGiftForm::kPages - 1;
// One fewer than the 22 kinds of the character window, so the last kind is not offered in the
// chooser's list.
constexpr int32_t kChooserKinds = 21;

// The initialiser registers the factory as a side effect during static initialisation; the
// constant itself carries no further information. A window made by the factory is not stored in
// the global, which Open does for its own.
const bool kGiftFormRegistered =
    RegisterWindowFactory("TB_ChangeGiftForm", []() -> Tqo_GrBasic* { return new TB_ChangeGiftForm; });
const bool kChooseWordRegistered =
    RegisterWindowFactory("TB_ChooseWordForm", []() -> Tqo_GrBasic* { return new TB_ChooseWordForm; });

// The tag holds the zero-based row and comes back through onTagPress, so all rows can share the
// same two handlers.
Tqo_AddButton* MakeGiftRowButton(TB_ChangeGiftForm* window, int32_t row, int32_t y, const char* picture) {
  auto* button = new Tqo_AddButton(window);
  button->SetBounds(296, y, 11, 11);
  button->pictureId = FindInterfacePictureId(picture);
  button->tag = row;
  button->SetEnabled(true);
  return button;
}

// Guards the array accesses of AllocateOne and TakeBack, whose row comes from a button's tag.
bool GiftRowInRange(int32_t row) {
  return row >= 0 && row < kLotteryKinds;
}

}  // namespace

// Back colour 0 selects the mode without a background, so a black background cannot be requested
// through this function.
void DrawLotteryText(int32_t x, int32_t y, uint16_t textColour, uint16_t backColour, int32_t wrapWidth,
                     int32_t lineHeight, const std::string& text) {
  DrawWidgetText(0, x, y, backColour == 0 ? kGiftTextWithoutBack : 0, textColour, backColour, wrapWidth,
                 lineHeight, text);
}

// --- The character window ---------------------------------------------------------------------------

TB_ChangeGiftForm::TB_ChangeGiftForm() {
  SetUpPictureWindow(this, 200, 50, 450, 468, "lottery1");
  MakeLotteryLabel<Tqo_Label>(this, TRect{35, 63, 35 + 100, 63 + 20}, kGiftHeaderColour, GB("乐透字种类"));
  MakeLotteryLabel<Tqo_Label>(this, TRect{150, 63, 150 + 40, 63 + 20}, kGiftHeaderColour, GB("数目"));
  MakeLotteryLabel<Tqo_Label>(this, TRect{220, 63, 220 + 80, 63 + 20}, kGiftHeaderColour, GB("球数分配"));
  // All 22 rows are built once. Rows of different pages lie on top of each other, and ShowPage
  // decides which set is seen.
  for (int32_t row = 0; row < kLotteryKinds; ++row) {
    const auto r = static_cast<size_t>(row);
    // The place depends on the row within its page: row 9 is the third on page 1, so 9 % 7 = 2 and
    // y = 87 + 74 = 161.
    const int32_t y = 87 + 37 * (row % kRowsPerPage);
    // The names are indexed by kind, which starts at 1, while rows start at 0.
    nameLabels[r] = MakeLotteryLabel<TB_Label>(this, TRect{65, y, 65 + 20, y + 20}, kGiftRowColour,
                                               LotteryCharacterNames[row + 1]);
    countLabels[r] = MakeLotteryLabel<Tqo_Label>(this, TRect{155, y, 155 + 40, y + 20}, kGiftRowColour, "0");
    allocationLabels[r] =
        MakeLotteryLabel<Tqo_Label>(this, TRect{245, y, 245 + 40, y + 20}, kGiftRowColour, "0");
    // Plus covers y - 4 to y + 7 and minus starts at y + 9, so two pixels separate the buttons and
    // a press belongs to one of them.
    plusButtons[r] = MakeGiftRowButton(this, row, y - 4, "lottery2");
    plusButtons[r]->onTagPress = [this](int32_t tag) { AllocateOne(tag); };
    minusButtons[r] = MakeGiftRowButton(this, row, y + 9, "lottery3");
    minusButtons[r]->onTagPress = [this](int32_t tag) { TakeBack(tag); };
  }
  resetButton = MakePictureButton(this, false, 106, 392, 97, 30, "ctg005");
  resetButton->SetHint(GB("重设"));
  resetButton->onPress = [this](TObject*, TShiftState, int32_t) { ResetAllocation(); };
  closeButton = MakePictureButton(this, false, 410, 25, 16, 16, "cls002");
  closeButton->SetCursorKind(kGiftClosePointer);
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { HideWindow(); };
  previousButton = MakePictureButton(this, false, 210, 340, 18, 16, "lottery4");
  previousButton->onPress = [this](TObject*, TShiftState, int32_t) {
    if (page > 0) ShowPage(page - 1);
  };
  nextButton = MakePictureButton(this, false, 276, 340, 18, 16, "lottery5");
  nextButton->onPress = [this](TObject*, TShiftState, int32_t) {
    if (page < kGiftLastPage) ShowPage(page + 1);
  };
  // ShowPage shows no row while the window is hidden, so the rows appear only through ShowWindow.
  SetVisible(false);
}

TB_ChangeGiftForm::~TB_ChangeGiftForm() {
  if (B_ChangeGiftForm == this) B_ChangeGiftForm = nullptr;
}

TB_ChangeGiftForm& TB_ChangeGiftForm::Open() {
  // An existing window is reused, so its counts, allocation and page survive being closed and
  // shown again.
  if (B_ChangeGiftForm == nullptr) {
    B_ChangeGiftForm = new TB_ChangeGiftForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_ChangeGiftForm);
  }
  return *B_ChangeGiftForm;
}

void TB_ChangeGiftForm::ShowWindow() {
  ShowOpenedWindow(this);
  // Must come after ShowOpenedWindow: that call makes the window visible together with its
  // children, which would leave the rows of all four pages on top of each other. ShowPage hides
  // the other pages and needs the window to be visible already.
  ShowPage(page);
}

void TB_ChangeGiftForm::HideWindow() {
  // Without a manager there is no queue to hide through, so the window is hidden directly. Either
  // way the allocation stays as it is.
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

// Does no range check of its own: the caller must pass a row of 0..21. Every change to a count or
// an allocation has to be followed by this call, since the labels hold copies as text.
void TB_ChangeGiftForm::RefreshRow(int32_t row) {
  const auto r = static_cast<size_t>(row);
  countLabels[r]->SetCaption(Format("%d", counts[r]));
  allocationLabels[r]->SetCaption(Format("%d", allocation[r]));
}

void TB_ChangeGiftForm::LoadCounts(const std::string& records) {
  // The report replaces everything, so characters set aside but not yet exchanged are dropped from
  // the allocation too. A kind missing from the records ends at 0, and one listed twice keeps its
  // last count.
  counts.fill(0);
  allocation.fill(0);
  for (const TLotteryEntry& entry : ReadLotteryEntries(records))
    counts[static_cast<size_t>(entry.kind - 1)] = entry.count;
  for (int32_t row = 0; row < kLotteryKinds; ++row) RefreshRow(row);
}

void TB_ChangeGiftForm::AddCharacter(int32_t kind) {
  // Kind 5 is counted at index 4 but named by index 5. Kinds outside the table change nothing and
  // post no notice.
  if (kind < 1 || kind > kLotteryKinds) return;
  ++counts[static_cast<size_t>(kind - 1)];
  RefreshRow(kind - 1);
  PostTicker(GB("储值成功，您得到一个「") + LotteryCharacterNames[kind] + GB("」"));
}

void TB_ChangeGiftForm::AllocateOne(int32_t row) {
  // One character moves per press, so count plus allocation stays the same for the row: 3 and 0
  // become 2 and 1. A count of 0 stops the move, which keeps both numbers from going negative.
  if (!GiftRowInRange(row) || counts[static_cast<size_t>(row)] <= 0) return;
  --counts[static_cast<size_t>(row)];
  ++allocation[static_cast<size_t>(row)];
  RefreshRow(row);
}

void TB_ChangeGiftForm::TakeBack(int32_t row) {
  // The reverse of AllocateOne, limited by the allocation in place of the count.
  if (!GiftRowInRange(row) || allocation[static_cast<size_t>(row)] <= 0) return;
  --allocation[static_cast<size_t>(row)];
  ++counts[static_cast<size_t>(row)];
  RefreshRow(row);
}

void TB_ChangeGiftForm::ResetAllocation() {
  for (int32_t row = 0; row < kLotteryKinds; ++row) {
    // Added to the count rather than overwriting it, so characters that were never set aside are
    // kept: 2 free and 3 allocated become 5 and 0.
    counts[static_cast<size_t>(row)] += allocation[static_cast<size_t>(row)];
    allocation[static_cast<size_t>(row)] = 0;
    RefreshRow(row);
  }
}

void TB_ChangeGiftForm::ShowPage(int32_t wanted) {
  page = std::clamp(wanted, 0, kGiftLastPage);
  for (int32_t row = 0; row < kLotteryKinds; ++row) {
    const auto r = static_cast<size_t>(row);
    // Integer division gives the page: row 15 is on page 2, and page 3 holds only row 21. With the
    // window hidden every row is hidden, but the page is still remembered for ShowWindow.
    const bool shown = visible && row / kRowsPerPage == page;
    for (Tqo_GrBasic* widget : std::initializer_list<Tqo_GrBasic*>{
             nameLabels[r], countLabels[r], allocationLabels[r], plusButtons[r], minusButtons[r]})
      widget->SetVisible(shown);
  }
}

int32_t TB_ChangeGiftForm::PrizeAt(int32_t x, int32_t y) const {
  for (int32_t prize = 0; prize < kLotteryPrizes; ++prize) {
    // Measured from the window's current corner, in screen coordinates: with the window's top at
    // 50, prize 3 begins at 50 + 53 + 60 = 163. PaintAndHitTest draws the names from the same
    // constants, so text and press area stay together.
    const int32_t top = this->top + kPrizeTop + kPrizeHeight * prize;
    if (TRect{left + kPrizeLeft, top, left + kPrizeLeft + kPrizeWidth, top + kPrizeHeight}.Contains(x, y))
      return prize;
  }
  return -1;
}

void TB_ChangeGiftForm::AskExchange(int32_t tag, const std::string& name) {
  if (qo_OKCancelForm == nullptr) return;
  // The callback looks the window up through the global instead of capturing this, so an answer
  // that comes after the window is gone does nothing. The tag travels with the question and says
  // what was asked.
  qo_OKCancelForm->AskWithTag(tag, GB("确定要兑换") + name, [](bool ok, int32_t answered) {
    if (B_ChangeGiftForm != nullptr) B_ChangeGiftForm->AnswerExchange(ok, answered);
  });
}

void TB_ChangeGiftForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t prize = PrizeAt(x, y);
  if (prize < 0) return;
  // Tested before anything is asked, against the allocation only: characters still in the count
  // column do not help until they are set aside.
  if (!MeetsRequirement(prize)) {
    PostTicker(GB("兑换球数不足"));
    return;
  }
  if (prize != kGoldenToolPrize) {
    AskExchange(prize, LotteryPrizeNames[prize]);
    return;
  }
  // An input that is already open is left alone, because the lines below would replace its
  // entries.
  if (Dox_TextInputForm != nullptr) return;
  AskLookupText(kLookupOwnEntries, GB("黄金工具组"), [](int32_t, bool ok, const std::string& text) {
    if (B_ChangeGiftForm != nullptr) B_ChangeGiftForm->AnswerToolChoice(ok, text);
  });
  // The input may not have come up, so it is checked again before its list is filled.
  if (Dox_TextInputForm == nullptr) return;
  Dox_TextInputForm->entries.clear();
  for (int32_t tool = 0; tool < kGoldenTools; ++tool)
    Dox_TextInputForm->entries.push_back(GoldenToolNames[tool]);
  // Set after the entries are in place, so the drop-down's length matches the list it shows.
  Dox_TextInputForm->dropDown->SetItemCount(kGoldenTools);
}

void TB_ChangeGiftForm::AnswerToolChoice(bool ok, const std::string& text) {
  if (!ok) return;
  for (int32_t tool = 0; tool < kGoldenTools; ++tool) {
    // Only an exact tool name leads on to the question; other text ends the choice without a
    // message. Tool 2 is asked with tag 102.
    if (GoldenToolNames[tool] != text) continue;
    AskExchange(kToolTagBase + tool, GoldenToolNames[tool]);
    return;
  }
}

void TB_ChangeGiftForm::AnswerExchange(bool ok, int32_t tag) {
  if (!ok) return;
  const bool tool = tag >= kToolTagBase && tag < kToolTagBase + kGoldenTools;
  // Turns the tag back into a prize: 102 means golden tool 2 and so kGoldenToolPrize, while 7 is
  // prize 7 itself.
  const int32_t prize = tool ? kGoldenToolPrize : tag;
  // The requirement was tested before the question; an allocation changed meanwhile sends nothing.
  const std::vector<TLotteryEntry> entries = LotteryPrizeEntries(prize, allocation);
  if (entries.empty()) return;
  const uint8_t code = LotteryExchangeCode(prize, tool ? tag - kToolTagBase : 0);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGiftExchange(LotteryExchangeBody(code, entries));
  // The characters are deducted at once, without waiting for a reply, so a second exchange cannot
  // spend them again. Only the allocation shrinks, as they left the counts when they were set
  // aside.
  for (const TLotteryEntry& entry : entries) {
    allocation[static_cast<size_t>(entry.kind - 1)] -= entry.count;
    RefreshRow(entry.kind - 1);
  }
}

void TB_ChangeGiftForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // Pages are numbered from 0 inside and from 1 on the screen.
  DrawLotteryText(left + 247, top + 340, 0xFFFF, 0, 20, 20, Format("%d", page + 1));
}

void TB_ChangeGiftForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The background comes first, then the children, and the prize names and hints last, so that
  // those texts lie on top.
  ClaimWindowArea(manager);
  PaintChildren(manager);
  const int32_t mouseX = manager.MouseX();
  const int32_t mouseY = manager.MouseY();
  // The hint's width follows its length in bytes, ten pixels for each, so a longer hint gets a
  // wider box without a change here.
  if (manager.Hover() == resetButton)
    DrawLotteryText(mouseX - 20, mouseY - 20, kGiftHintColour, kGiftHintBack,
                    10 * static_cast<int32_t>(resetButton->hint.size()), 20, resetButton->hint);
  for (int32_t prize = 0; prize < kLotteryPrizes; ++prize)
    DrawLotteryText(left + kPrizeLeft, top + kPrizeTop + kPrizeHeight * prize, kGiftPrizeColour, 0,
                    kPrizeWidth, 20, LotteryPrizeNames[prize]);
  // The prize under the mouse is drawn a second time, over its plain text, with a filled
  // background that covers the first drawing.
  const int32_t lit = PrizeAt(mouseX, mouseY);
  if (lit < 0) return;
  DrawLotteryText(left + kPrizeLeft, top + kPrizeTop + kPrizeHeight * lit, kGiftPrizeLitColour,
                  kGiftPrizeLitBack, kPrizeWidth, 20, LotteryPrizeNames[lit]);
  DrawLotteryText(mouseX + 10, mouseY - 20, kGiftHintColour, kGiftHintBack, kPrizeWidth, 16,
                  LotteryPrizeHints[lit]);
}

// --- The king card's chooser ------------------------------------------------------------------------

TB_ChooseWordForm::TB_ChooseWordForm() {
  SetUpPictureWindow(this, 300, 170, 254, 240, "ash002");
  comboBox = new TB_ComboBox(this);
  comboBox->MoveBy(50, 70);
  // Starts at 1 because kinds do; index 0 is not a kind.
  for (int32_t kind = 1; kind <= kChooserKinds; ++kind) comboBox->AddItem(LotteryCharacterNames[kind]);
  titleLabel = MakeLotteryLabel<Tqo_Label>(this, TRect{50, 25, 50 + 180, 25 + 20}, kGiftRowColour,
                                           GB("《请选择所要的字》"));
  okButton = MakePictureButton(this, false, 50, 149, 48, 20, "yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { OkClick(); };
  cancelButton = MakePictureButton(this, false, 150, 149, 48, 20, "yes002");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { CancelClick(); };
}

TB_ChooseWordForm::~TB_ChooseWordForm() {
  // A chooser that the global does not name leaves the global untouched when it is destroyed.
  if (B_ChooseWordForm == this) B_ChooseWordForm = nullptr;
}

void TB_ChooseWordForm::Open() {
  // Only one chooser exists at a time, and a second request leaves the open one with its current
  // text. Without a manager none is made.
  if (B_ChooseWordForm != nullptr || qo_MenuHandler == nullptr) return;
  B_ChooseWordForm = new TB_ChooseWordForm;
  qo_MenuHandler->AddWindow(B_ChooseWordForm);
  ShowOpenedWindow(B_ChooseWordForm);
  B_ChooseWordForm->comboBox->SetShown(true);
}

void TB_ChooseWordForm::Close() {
  // Frees this object, so a caller must not touch a member afterwards; OkClick calls it as its
  // last step.
  CloseOpenedWindow(this, B_ChooseWordForm);
}

void TB_ChooseWordForm::OkClick() {
  const int32_t kind = LotteryKindOfName(comboBox->GetText());
  // 0 stands for no match, which is unambiguous because kinds start at 1. The window stays open,
  // so the player can choose again.
  if (kind == 0) {
    PostTicker(GB("请选择所要的字"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChooseWord(static_cast<uint8_t>(kind));
  Close();
}

void TB_ChooseWordForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}
