// The quiz contest's question, score and prize-exchange windows: their pictures, texts, clicks and the
// family-49 messages they send.
#include "features/minigames/quiz_windows.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/minigames/quiz_layout.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the quiz contest's three modal windows: the question, the score menu and the prize
// exchange. Each has a global pointer that is set while the window is in use and cleared on
// closing. Close marks the window closed before ReleaseQuizWindow, because a queued window can
// still be called until it is freed. An answered question window is only hidden, and
// QuizQuestionWindow hands it out again. The menu passes its score to the exchange and then closes
// itself.
Tzeb_StitchQA* zeb_StitchQA = nullptr;
Tzeb_Inquire_QA* zeb_Inquire_QA = nullptr;
Tzeb_QA_Exchange* zeb_QA_Exchange = nullptr;
int32_t QuizQuestionWindowsMade = 0;

namespace {

constexpr uint8_t kContestAnswer = 0x09;
constexpr uint8_t kContestScoreRequest = 0x0A;
constexpr uint8_t kContestExchange = 0x0B;
constexpr uint8_t kContestLeave = 0x20;
constexpr int32_t kContestLargeFont = 2;
// The menu lines' glyphs advance 12 pixels per byte.
constexpr int32_t kMenuByteWidth = 12;
// A limit in bytes; the cut is made at a whole character.
constexpr int32_t kItemNameBytes = 66;
constexpr int32_t kExchangeEditorLength = 4;
constexpr int32_t kPlainEditorLength = 16;
constexpr int32_t kArrowSize = 11;
constexpr int32_t kArrowLeft = 320;
constexpr int32_t kUpArrowTop = 420;
constexpr int32_t kDownArrowTop = 432;
constexpr uint16_t kContestInk = kColourNearBlack;
constexpr uint16_t kItemNameInk = 0xF81F;
constexpr uint8_t kBoldShadowText = 1;

// The chain registers the classes in order during static initialisation and stops at the first
// call that returns false.
const bool kQuizWindowsRegistered =
    RegisterWindowFactory("Tzeb_StitchQA", []() -> Tqo_GrBasic* { return new Tzeb_StitchQA; }) &&
    RegisterWindowFactory("Tzeb_Inquire_QA", []() -> Tqo_GrBasic* { return new Tzeb_Inquire_QA; }) &&
    RegisterWindowFactory("Tzeb_QA_Exchange", []() -> Tqo_GrBasic* { return new Tzeb_QA_Exchange; });

// The right and bottom edges are outside, so boxes that touch never both hold a point.
bool InBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

const std::string& MenuLine(int32_t i) {
  return i == 0 ? GB("1.「 查询答对题数与积分 」") : GB("2.「 积分兑换奖品 」");
}

// Group i's row (three rows of six, six and three) and its place in the row.
int32_t GroupRow(int32_t group) {
  // Group 13 stands in row 13 / 6 = 2 and column 13 % 6 = 1, both counted from 0.
  return group / 6;
}
int32_t GroupColumn(int32_t group) {
  return group % 6;
}

}  // namespace

// --- The question window.

Tzeb_StitchQA::Tzeb_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorder(8);
  UseFrameStyle3();
  pictureId = FindInterfacePictureId("ash006");
  optionPicture_ = FindInterfacePictureId("ash009");
  chosenPicture_ = FindInterfacePictureId("ash010");
  // This button is kept because FocusAndModal puts the focus on it; the other two need no later
  // access.
  OkButton = QuizButton(this, 110, 315, 56, 30, "Buy002", &Tzeb_StitchQA::SendAnswer);
  QuizButton(this, 300, 315, 56, 30, "Buy003", &Tzeb_StitchQA::ShowNotOver);
  QuizButton(this, 460, 5, 16, 16, "cls002", &Tzeb_StitchQA::Quit);
}

Tzeb_StitchQA::~Tzeb_StitchQA() {
  // This also covers destruction without Close, such as the direct delete in FreeQuizWindows.
  if (zeb_StitchQA == this) zeb_StitchQA = nullptr;
}

// ShowCount rises with each call that shows the window, even if it was visible already.
void Tzeb_StitchQA::SetVisible(bool flag) {
  Tqo_Form::SetVisible(flag);
  if (flag) ++ShowCount;
}

void Tzeb_StitchQA::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t option = QuizOptionAt(left, top, x, y);
  // A click outside the rows keeps the earlier choice.
  if (option >= 0) Chosen = static_cast<uint8_t>(option);
}

// While the contest runs, this sends the choice counted from 1, so row 2 goes out as 3. Once
// Finished is set, the same button sends nothing and just closes the window.
void Tzeb_StitchQA::SendAnswer() {
  if (closed_) return;
  if (Finished) {
    Close();
    return;
  }
  Tqo_MsgSender::SendAmusementCmd(kContestAnswer, std::string(1, static_cast<char>(Chosen + 1)));
  // The window is hidden, not released, so it can carry the next question. Being invisible also
  // stops PaintAndHitTest from making it modal again in the next frame.
  SetVisible(false);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
}

void Tzeb_StitchQA::ShowNotOver() {
  PostTicker(GB("「智力大挑战活动尚未结束」"));
}

// Giving up sends the leave message and clears the role's running mark before Close. Close has to
// come last, since it may delete the window.
void Tzeb_StitchQA::Quit() {
  if (closed_) return;
  Tqo_MsgSender::SendAmusementCmd(kContestLeave, std::string());
  PostTicker(GB("结束「智力大挑战活动」"));
  if (qo_Role != nullptr) qo_Role->Events.QuizRunning = 0;
  Close();
}

// closed_ makes a second call harmless. Without a window manager ReleaseQuizWindow deletes the
// object at once, so no member may be used after it.
void Tzeb_StitchQA::Close() {
  if (closed_) return;
  closed_ = true;
  if (zeb_StitchQA == this) zeb_StitchQA = nullptr;
  ReleaseQuizWindow(this);
}

void Tzeb_StitchQA::FocusAndModal() {
  FocusQuizWindow(this, OkButton);
}

void Tzeb_StitchQA::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawQuizTexts(left, top, Question, Answers);
  // The warning appears in a wide area around the close box, before the pointer reaches the
  // button. The pointer comes from the global manager because Paint receives none.
  if (qo_MenuHandler != nullptr &&
      InBox(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY(), left + 370, top - 30, left + 570, top + 80)) {
    DrawSmallWidgetText(left + 360, top + 33, 1, kColourWhite, kColourRed, 250, 18,
                        GB("若点选 「 X 」,即视同放弃比赛！"));
  }
  // A finished contest still draws its question and answer texts, but no boxes to choose from.
  if (!Finished) DrawQuizOptionBoxes(left, top, Chosen, optionPicture_, chosenPicture_);
}

void Tzeb_StitchQA::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // A closed window waiting to be freed must stop here; otherwise FocusAndModal would make it
  // modal again.
  if (!visible || closed_) return;
  Paint();
  FocusAndModal();
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

Tzeb_StitchQA& QuizQuestionWindow() {
  if (zeb_StitchQA == nullptr) {
    zeb_StitchQA = new Tzeb_StitchQA;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_StitchQA);
    // Counts windows made, not questions shown: a window reused for the next question leaves it
    // unchanged.
    ++QuizQuestionWindowsMade;
  }
  return *zeb_StitchQA;
}

// --- The score menu.

Tzeb_Inquire_QA::Tzeb_Inquire_QA() {
  SetBounds(300, 200, 254, 240);
  SetBorder(8);
  pictureId = FindInterfacePictureId("ash002");
  QuizButton(this, 223, 5, 16, 16, "cls002", &Tzeb_Inquire_QA::Close);
  // Each new menu asks for the score. The reply is not awaited here; RightTotal and Score are read
  // when the menu paints or opens the exchange.
  Tqo_MsgSender::SendAmusementCmd(kContestScoreRequest, std::string());
}

Tzeb_Inquire_QA::~Tzeb_Inquire_QA() {
  if (zeb_Inquire_QA == this) zeb_Inquire_QA = nullptr;
}

int32_t Tzeb_Inquire_QA::MenuLineAt(int32_t x, int32_t y, bool hover) const {
  const int32_t lineTop = hover ? 45 : 42;
  int32_t line = -1;
  for (int32_t i = 0; i < kMenuLines; ++i) {
    const int32_t right = left + kMenuByteWidth * static_cast<int32_t>(MenuLine(i).size());
    if (InBox(x, y, left + 18, top + lineTop + 25 * i, right, top + 61 + 25 * i)) line = i;
  }
  return line;
}

void Tzeb_Inquire_QA::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The score view replaces the menu lines, so clicks there must not pick a line that is no longer
  // drawn.
  if (ScoreView || closed_) return;
  const int32_t line = MenuLineAt(x, y);
  if (line == 0) {
    ScoreView = true;
  } else if (line == 1) {
    // An exchange that is already open keeps its score and quantity; in that case the menu only
    // closes. A new one is given the menu's numbers, as it sends no request of its own.
    if (zeb_QA_Exchange == nullptr) {
      zeb_QA_Exchange = new Tzeb_QA_Exchange;
      if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_QA_Exchange);
      zeb_QA_Exchange->SetVisible(true);
      zeb_QA_Exchange->SetScore(RightTotal, Score);
    }
    Close();
  }
}

// The menu has no default button or editor, so the window itself takes the focus.
void Tzeb_Inquire_QA::FocusAndModal() {
  FocusQuizWindow(this, this);
}

void Tzeb_Inquire_QA::Close() {
  if (closed_) return;
  closed_ = true;
  if (zeb_Inquire_QA == this) zeb_Inquire_QA = nullptr;
  ReleaseQuizWindow(this);
}

void Tzeb_Inquire_QA::Paint() {
  // The frame is put together from the picture's top 100 rows and its last 10, rows 230 to 239,
  // which gives a painted height of 110.
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, 254, 100}, true);
  DrawInterfacePicturePart(pictureId, left, top + 100, TRect{0, 230, 254, 240}, true);
}

void Tzeb_Inquire_QA::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible || closed_) return;
  Paint();
  FocusAndModal();
  if (ScoreView) {
    const std::string count = GB("目前累计答对题数：") + std::to_string(RightTotal) + GB("题");
    const std::string points = GB("目前累计积分：") + std::to_string(Score) + GB("分");
    DrawSmallWidgetText(left + 18, top + 45, 1, kColourBlue, kColourGreen,
                        kMenuByteWidth * static_cast<int32_t>(count.size()), 16, count);
    DrawSmallWidgetText(left + 18, top + 70, 1, kColourBlue, kColourGreen,
                        kMenuByteWidth * static_cast<int32_t>(points.size()), 16, points);
  } else {
    DrawSmallWidgetText(left + 55, top + 20, 1, kColourBlue, 0, 216, 12, GB("积分查询及奖品兑换"));
    // The hover test uses the lower top edge, 45, which is also where the text is drawn.
    const int32_t hovered = MenuLineAt(manager.MouseX(), manager.MouseY(), true);
    for (int32_t i = 0; i < kMenuLines; ++i) {
      const std::string& line = MenuLine(i);
      const bool lit = i == hovered;
      DrawSmallWidgetText(left + 18, top + 45 + 25 * i, 1, lit ? kColourBlue : kContestInk,
                          lit ? kColourGreen : 0, kMenuByteWidth * static_cast<int32_t>(line.size()), 16,
                          line);
    }
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void OpenQuizScoreMenu() {
  // An open menu is left alone, so repeated calls neither add a second window nor send another
  // score request.
  if (zeb_Inquire_QA != nullptr) return;
  zeb_Inquire_QA = new Tzeb_Inquire_QA;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_Inquire_QA);
  zeb_Inquire_QA->SetVisible(true);
  // Takes focus and modality at once instead of waiting for the first painted frame.
  zeb_Inquire_QA->FocusAndModal();
}

// --- The prize exchange.

const std::array<TQuizPrizeGroup, Tzeb_QA_Exchange::kGroups> Tzeb_QA_Exchange::kPrizeGroups{{
    {100, {48015, 48014}},
    {300, {58518}},
    {400, {58519}},
    {500, {28055, 28056}},
    {600, {31122}},
    {700, {58399}},
    {800, {44001, 44023, 44169}},
    {900, {28176}},
    {1000, {58182, 63555}},
    {1100, {28168, 28173}},
    {1200, {28345}},
    {1300, {40270}},
    {1500, {63023}},
    {1600, {63024}},
    {2000, {28311}},
}};

Tzeb_QA_Exchange::Tzeb_QA_Exchange() {
  SetBounds(150, 60, 500, 399);
  SetBorder(8);
  pictureId = FindInterfacePictureId("clrball3");
  groupPicture_ = FindInterfacePictureId("ash007");
  chosenGroupPicture_ = FindInterfacePictureId("ash008");
  upArrow_ = FindInterfacePictureId("lottery2");
  downArrow_ = FindInterfacePictureId("lottery3");
  lifePicture_ = FindInterfacePictureId("Life05");
  QuizButton(this, 470, 0, 16, 16, "cls002", &Tzeb_QA_Exchange::Close);
  OkButton = QuizButton(this, 400, 345, 70, 30, "famark24", &Tzeb_QA_Exchange::Exchange);
  QuantityEditor = new Tqo_Editor(this);
  QuantityEditor->SetBounds(82, 345, 80, 32);
  // CheckQuantity relies on this limit: four digits give 9999 at most, which fits both std::stoi
  // and the 16-bit Quantity.
  QuantityEditor->SetMaxLength(kExchangeEditorLength);
  QuantityEditor->SetTextColor(kColourYellow);
  QuantityEditor->SetBackColor(0);
  QuantityEditor->SetText("0");
  QuantityEditor->SetVisible(true);
}

Tzeb_QA_Exchange::~Tzeb_QA_Exchange() {
  if (zeb_QA_Exchange == this) zeb_QA_Exchange = nullptr;
}

void Tzeb_QA_Exchange::SetScore(int32_t rightAnswers, int32_t points) {
  RightAnswers = rightAnswers;
  Points = points;
}

bool Tzeb_QA_Exchange::IsDigits(const std::string& text) {
  // An empty text passes as digits, so callers have to handle it before converting.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Sets the number and the editor's text together, because CheckQuantity reads the text back in the
// next Paint and would undo a change to Quantity alone. The value must lie within 0..65535 to
// survive the cast.
void Tzeb_QA_Exchange::SetQuantityText(int32_t quantity) {
  Quantity = static_cast<uint16_t>(quantity);
  QuantityEditor->SetText(std::to_string(quantity));
}

// The editor's text decides the quantity, and Paint calls this in each frame, so typed digits and
// a change of group are both checked before the costs are shown. Text with any other character
// resets the quantity to 0.
void Tzeb_QA_Exchange::CheckQuantity() {
  const std::string& text = QuantityEditor->Text();
  if (IsDigits(text)) {
    // At most four digits: the value always fits.
    Quantity = static_cast<uint16_t>(text.empty() ? 0 : std::stoi(text.substr(0, kExchangeEditorLength)));
  } else {
    Cost = 0;
    SetQuantityText(0);
  }
  // The largest product, 2000 * 9999 = 19998000, fits 32 bits.
  Cost = kPrizeGroups[Group].price * Quantity;
  // A quantity beyond the points drops to 0, not to the highest affordable one: 5 at 300 costs
  // 1500, so with 1200 points the editor returns to "0".
  if (Points < 0 || Points < Cost) {
    Cost = 0;
    SetQuantityText(0);
  }
}

int32_t Tzeb_QA_Exchange::GroupAt(int32_t x, int32_t y) const {
  for (int32_t group = 0; group < kGroups; ++group) {
    const int32_t boxLeft = left + 30 + 75 * GroupColumn(group);
    const int32_t boxTop = top + 40 + 20 * GroupRow(group);
    // Only the small 11 x 9 mark reacts, not the price beside it. In a window at (150, 60), group
    // 7 takes x 255 to 265 and y 120 to 128.
    if (InBox(x, y, boxLeft, boxTop, boxLeft + 11, boxTop + 9)) return group;
  }
  return -1;
}

void Tzeb_QA_Exchange::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t group = GroupAt(x, y);
  // Quantity is left as it is; the next CheckQuantity tests it against the new group's price.
  if (group >= 0) Group = static_cast<uint8_t>(group);
  const int32_t price = kPrizeGroups[Group].price;
  // The pressed arrow is the second 11 x 11 frame of its strip. It stays until Paint draws the
  // normal frame over it.
  const TRect pressed{kArrowSize, 0, 2 * kArrowSize, kArrowSize};
  // The arrows are tested and drawn at fixed screen coordinates, unlike the group marks, which
  // follow left and top.
  if (InBox(x, y, kArrowLeft, kUpArrowTop, kArrowLeft + kArrowSize, kUpArrowTop + kArrowSize)) {
    DrawInterfacePicturePart(upArrow_, kArrowLeft, kUpArrowTop, pressed, true);
    // An emptied editor counts as 0 even if Quantity still holds the number from the last check.
    if (QuantityEditor->Text().empty()) Quantity = 0;
    // The step is made only if the points cover the new total: with 900 points at a price of 300,
    // a quantity of 3 stays, since 4 would need 1200.
    if (Points >= (Quantity + 1) * price) SetQuantityText(Quantity + 1);
  } else if (InBox(x, y, kArrowLeft, kDownArrowTop, kArrowLeft + kArrowSize, kDownArrowTop + kArrowSize)) {
    DrawInterfacePicturePart(downArrow_, kArrowLeft, kDownArrowTop, pressed, true);
    if (QuantityEditor->Text().empty()) Quantity = 0;
    // At 0 a further step would give -1, which the 16-bit cast turns into 65535.
    if (Quantity > 0) SetQuantityText(Quantity - 1);
  }
}

void Tzeb_QA_Exchange::Exchange() {
  if (closed_) return;
  // The text is tested as well because the editor may have been emptied since the last
  // CheckQuantity, with Quantity still holding the old number.
  if (Quantity > 0 && !QuantityEditor->Text().empty()) {
    // The message names the group by its price, not its index, followed by the quantity, both as
    // words. This works because no two groups have the same price, a rule that a new group has to
    // keep.
    const auto price = static_cast<uint16_t>(kPrizeGroups[Group].price);
    Tqo_MsgSender::SendAmusementCmd(kContestExchange,
                                    Tqo_MsgSender::WordToBytes(price) + Tqo_MsgSender::WordToBytes(Quantity));
    Close();
  } else {
    PostTicker(GB("未选择需兑换的数量！"));
  }
}

void Tzeb_QA_Exchange::Close() {
  if (closed_) return;
  closed_ = true;
  QuantityEditor->SetMaxLength(kPlainEditorLength);
  if (zeb_QA_Exchange == this) zeb_QA_Exchange = nullptr;
  ReleaseQuizWindow(this);
}

void Tzeb_QA_Exchange::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(kContestLargeFont, left + 180, top + 12, 1, kColourOrange, 0, 250, 30, GB("积分兑换选单"),
                 1);
  for (int32_t group = 0; group < kGroups; ++group) {
    // These are the same formulas as in GroupAt; changing one alone would separate the marks from
    // their click boxes.
    const int32_t x = left + 30 + 75 * GroupColumn(group);
    const int32_t y = top + 40 + 20 * GroupRow(group);
    DrawInterfacePicture(group == Group ? chosenGroupPicture_ : groupPicture_, x, y, true);
    DrawSmallWidgetText(x + 15, y, 1, kColourBlue, kColourGreen, 60, 16,
                        std::to_string(kPrizeGroups[group].price));
  }
  // This must run before the texts below, which show Cost: with 1000 points and 2 pieces at 300,
  // the remainder reads 400.
  CheckQuantity();
  DrawInterfacePicturePart(lifePicture_, 240, 420, TRect{50, 5, 100, 21}, true);
  DrawSmallWidgetText(
      left + 30, top + 340, 1, kColourBlue, kColourGreen, 350, 16,
      GB("目前累计积分：") + std::to_string(Points) + GB("  兑换后剩余：") + std::to_string(Points - Cost));
  DrawSmallWidgetText(left + 30, top + 360, 1, kColourWhite, kColourRed, 60, 16,
                      std::to_string(kPrizeGroups[Group].price));
  DrawSmallWidgetText(left + 70, top + 360, 1, kColourBlue, 0, 20, 16, "X");
  DrawSmallWidgetText(left + 145, top + 360, 1, kColourBlue, 0, 20, 16, GB("份"));
  const TRect normal{0, 0, kArrowSize, kArrowSize};
  DrawInterfacePicturePart(upArrow_, kArrowLeft, kUpArrowTop, normal, true);
  DrawInterfacePicturePart(downArrow_, kArrowLeft, kDownArrowTop, normal, true);
}

void Tzeb_QA_Exchange::ShowItem(int32_t place) {
  if (place < 0 || place >= static_cast<int32_t>(kPrizeGroups[Group].items.size())) return;
  const uint16_t item = kPrizeGroups[Group].items[static_cast<size_t>(place)];
  // An item number of 0 marks an unused place of the group.
  if (item == 0) return;
  if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemPicture(left + 250, top + 140, item);
  DrawWidgetText(0, left + 375, top + 150, 1, kColourYellow, 0, 112, 16,
                 ItemDescriptionOfRecord(ItemRecordOfNumber(item)), kBoldShadowText);
}

void Tzeb_QA_Exchange::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible || closed_) return;
  Paint();
  if (closed_) return;
  // The first place is shown until the pointer lies on another item's row.
  int32_t shown = 0;
  const auto& items = kPrizeGroups[Group].items;
  for (int32_t place = 0; place < static_cast<int32_t>(items.size()); ++place) {
    const uint16_t item = items[static_cast<size_t>(place)];
    if (item == 0) continue;
    // The cut applies to the name before the brackets are added, so the line has at most 66 + 4 =
    // 70 bytes.
    const std::string name =
        "<<" + CutToWholeCharacters(ItemNameOfRecord(ItemRecordOfNumber(item)), kItemNameBytes) + ">>";
    if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemIcon(180, 195 + 36 * place, item, true);
    DrawSmallWidgetText(217, 205 + 36 * place, 1, kItemNameInk, 0, 300, 16, name);
    // Rows are 36 pixels high on a pitch of 36, so they meet without overlapping. The right edge
    // follows the name: 14 bytes with the brackets end the row at 232 + 112 = 344.
    if (InBox(manager.MouseX(), manager.MouseY(), 180, 195 + 36 * place,
              232 + 8 * static_cast<int32_t>(name.size()), 231 + 36 * place))
      shown = place;
  }
  ShowItem(shown);
  // The focus returns to the editor in each frame, so typed digits reach it even after a click
  // elsewhere in the window.
  FocusQuizWindow(this, QuantityEditor);
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

// Deletes the windows directly instead of queueing them. Deleting null does nothing, and windows
// already closed are no longer reached through these pointers, so none of them is freed twice
// here.
void FreeQuizWindows() {
  delete zeb_StitchQA;
  delete zeb_Inquire_QA;
  delete zeb_QA_Exchange;
  zeb_StitchQA = nullptr;
  zeb_Inquire_QA = nullptr;
  zeb_QA_Exchange = nullptr;
}
