// The event battles' choice pop-up: its layouts, choice rows, picks, task countdown and ranking display.
#include "battle/events/choice_pop.h"

#include <algorithm>

#include "actors/own/condition_counters.h"
#include "actors/own/contest_choice.h"
#include "battle/battle_director.h"
#include "battle/events/event_windows.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Turns a purpose code into clickable rows, and a picked row into a message, a battle start or a
// call to another service. A click goes from MouseDown through RowAt to PickRow, which tries the
// task table before its switch, as ChoiceTexts does. PaintAndHitTest drives the rest: the task
// time-out, the drawing, then OpenAs again to keep focus and modality. The large layout takes no
// row picks and draws ResultLines and NextMatchText, which the Show methods fill. A task purpose
// needs StartTick set before the first paint, since OpenAs leaves it alone.
Tzeb_Pop_5* zeb_Pop_5 = nullptr;

namespace {

// Child positions are written as window coordinates less this border, so the small layout's close
// box at 223, 5 is placed at 215, -3.
constexpr int32_t kPopBorder = 8;
constexpr int32_t kPopRowPitch = 25;
// Pixels allowed per byte of text, not per character: a 16-byte text gets 192.
constexpr int32_t kPopGlyph = 12;
constexpr uint16_t kPopTaskLineColour = 0xA800;
constexpr uint32_t kPopTaskTagRange = 113465536;
constexpr int32_t kPopCartItemFirst = 48038;
constexpr int32_t kPopCartItemSecond = 48039;

// The constant exists for its initialiser, which registers the factory during static
// initialisation.
const bool kPopFiveRegistered =
    RegisterWindowFactory("Tzeb_Pop_5", []() -> Tqo_GrBasic* { return new Tzeb_Pop_5; });

int32_t ByteLength(const std::string& text) {
  return static_cast<int32_t>(text.size());
}

// Without a link the message is dropped silently, and callers carry on as if it had gone out.
void QueuePopMessage(const std::string& message) {
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}

// Answer 1 continues the task and 2 abandons it; a time-out sends 2 as well.
void SendTaskAnswer(uint8_t answer, uint8_t code) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(28, CodeBytes({answer, code}));
}

// Task purposes and their opponent groups, with the task code of each.
struct TPopTask {
  uint8_t purpose;
  uint8_t code;
  int32_t group;
};
// Each purpose appears once, while a code may serve several: 19 to 23 share code 7. A purpose
// added here takes the task path in ChoiceTexts and PickRow before their switches are reached, so
// it must not reuse a number that has a case there.
constexpr TPopTask kPopTasks[] = {
    {3, 1, 430200},   {4, 1, 460000},    {5, 2, 645500},    {6, 2, 645600},   {7, 3, 380300},
    {8, 3, 380900},   {9, 4, 127501},    {10, 4, 127502},   {14, 5, 491500},  {15, 5, 491600},
    {17, 6, 211400},  {18, 6, 211600},   {19, 7, 1713400},  {20, 7, 1713200}, {21, 7, 1713700},
    {22, 7, 1713300}, {23, 7, 1713300},  {24, 8, 251301},   {25, 8, 251601},  {26, 9, 1736603},
    {27, 9, 1736808}, {28, 10, 1739900}, {29, 10, 1740100},
};

const TPopTask* FindPopTask(uint8_t purpose) {
  for (const TPopTask& task : kPopTasks)
    if (task.purpose == purpose) return &task;
  return nullptr;
}

// The cart item of a siege row (0: the row enters directly).
int32_t SiegeCartItem(uint8_t purpose, int32_t row) {
  // Purpose 11 offers both carts, on rows 2 and 3. Purposes 12 and 13 offer one each, both on row
  // 2, so the row alone does not tell which cart is meant.
  if (purpose == 11) return row == 2 ? kPopCartItemFirst : row == 3 ? kPopCartItemSecond : 0;
  if (row != 2) return 0;
  return purpose == 12 ? kPopCartItemFirst : purpose == 13 ? kPopCartItemSecond : 0;
}

}  // namespace

Tzeb_Pop_5::Tzeb_Pop_5() {
  SetBounds(300, 200, 254, 240);
  SetBorder(kPopBorder);
  pictureId = FindInterfacePictureId("ash002");
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->ownerClosesItself = true;
  CloseBox->SetBounds(223 - kPopBorder, 5 - kPopBorder, 16, 16);
  CloseBox->pictureId = FindInterfacePictureId("cls002");
  CloseBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
}

Tzeb_Pop_5::~Tzeb_Pop_5() {
  // The factory can make further instances, and destroying one of those must not clear the pointer
  // to the registered pop-up.
  if (zeb_Pop_5 == this) zeb_Pop_5 = nullptr;
}

void Tzeb_Pop_5::OpenAs(uint8_t count, uint8_t purpose) {
  ChoiceCount = count;
  Purpose = purpose;
  // PaintAndHitTest calls this again on each paint, so the LargeLayout test keeps the bounds and
  // picture from being set anew every time. Purpose 255 lies above the range and stays small.
  if (purpose >= kFirstLargePurpose && purpose <= kLastLargePurpose && !LargeLayout) {
    LargeLayout = true;
    SetBounds(250, 80, 300, 400);
    pictureId = FindInterfacePictureId("ash004");
    CloseBox->SetBounds(264 - kPopBorder, 16 - kPopBorder, 16, 16);
  }
  ShowOpenedWindow(this);
}

void Tzeb_Pop_5::CloseWindow() {
  // The pop-up is freed here, so a caller must not touch its members afterwards; the methods that
  // close it return or leave their switch at once.
  CloseEventWindow(this, zeb_Pop_5);
}

bool Tzeb_Pop_5::IsTaskPurpose(uint8_t purpose) {
  return FindPopTask(purpose) != nullptr;
}

uint8_t Tzeb_Pop_5::TaskCode(uint8_t purpose) {
  const TPopTask* task = FindPopTask(purpose);
  return task != nullptr ? task->code : 0;
}

int32_t Tzeb_Pop_5::TaskOpponentGroup(uint8_t purpose) {
  const TPopTask* task = FindPopTask(purpose);
  return task != nullptr ? task->group : 0;
}

std::vector<std::string> Tzeb_Pop_5::ChoiceTexts(uint8_t purpose) {
  // The position in the list is the row number that PickRow acts on, so reordering texts changes
  // what a pick does.
  if (IsTaskPurpose(purpose)) return {GB("1. 继续任务"), GB("2. 结束任务")};
  switch (purpose) {
    case 0:
    case 1:
      return {GB("查询英雄榜《盟主》"), GB("查询英雄榜《霸主》"), GB("查询英雄榜《少主》")};
    case 2:
      return {GB("兑换《武林盟主》奖项"), GB("兑换《武林霸主》奖项"), GB("兑换《武林少主》奖项")};
    case 11:
      return {GB("A.直接进入总坛"), GB("B.使用攻城车"), GB("C.使用强弩车")};
    case 12:
      return {GB("A.直接进入总坛"), GB("B.使用攻城车")};
    case 13:
      return {GB("A.直接进入总坛"), GB("B.使用强弩车")};
    case kTokenPurpose:
      return {GB("1. 确定兑换？"), GB("2. 取消")};
    case kRankingPurpose:
      return {GB("查询《武林风云榜》"), GB("查询《个人战绩》"), GB("查询《比武大会》下一场对手"),
              GB("查询《比武大会》前八强"), GB("查询《比武大会》历届排行")};
    default:
      return {};
  }
}

TRect Tzeb_Pop_5::RowRect(int32_t row, int32_t topOffset) const {
  const std::vector<std::string> texts = ChoiceTexts(Purpose);
  // A row without a text gets length 0, which puts the right edge left of the left edge and leaves
  // a rectangle with no area.
  const int32_t length = row >= 1 && row <= static_cast<int32_t>(texts.size())
                             ? ByteLength(texts[static_cast<size_t>(row - 1)])
                             : 0;
  const int32_t y = top + topOffset + kPopRowPitch * (row - 1);
  // The bottom ignores topOffset. Row 1 spans 42 to 61 below the window's top for clicks (offset
  // 42) and 45 to 61 for hovering (offset 45); row 2 starts 25 lower, leaving a gap that belongs
  // to no row.
  return TRect{left + 18, y, left + kPopGlyph * length, top + 61 + kPopRowPitch * (row - 1)};
}

int32_t Tzeb_Pop_5::RowAt(int32_t x, int32_t y) const {
  if (LargeLayout) return 0;
  // The smaller number wins: a count of 5 with three texts gives three clickable rows. PaintRows
  // uses the same limit, so what is drawn and what can be picked agree.
  const int32_t rows = std::min<int32_t>(ChoiceCount, static_cast<int32_t>(ChoiceTexts(Purpose).size()));
  for (int32_t row = 1; row <= rows; ++row)
    if (RowRect(row, 42).Contains(x, y)) return row;
  return 0;
}

bool Tzeb_Pop_5::OnEditionLink(int32_t x, int32_t y) const {
  const int32_t length = ByteLength(GB("查询历届成绩"));
  // The right edge matches the width PaintLarge gives the link, 8 pixels per byte plus 2 from x
  // 60: a 12-byte text takes clicks from 60 to 157.
  return x - left >= 60 && x - left < 8 * length + 62 && y - top >= 80 && y - top < 96;
}

void Tzeb_Pop_5::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (LargeLayout) {
    if (Purpose != kLastLargePurpose || !OnEditionLink(x, y)) return;
    // While this is clear, PaintAndHitTest returns early and does not call OpenAs, which would
    // take the focus back from the number box.
    Shown = false;
    if (qo_TextInputForm != nullptr)
      qo_TextInputForm->AskNumber(GB("请输入查询届数"), 0, [](bool ok, int32_t number) {
        // Goes through the global instead of capturing this, because the pop-up may be gone by the
        // time the box is answered.
        if (zeb_Pop_5 != nullptr) zeb_Pop_5->OnEditionNumberEntered(ok, number);
      });
    return;
  }
  PickRow(RowAt(x, y));
}

void Tzeb_Pop_5::OnEditionNumberEntered(bool ok, int32_t number) {
  // Set before the checks, so a cancelled or refused number brings the pop-up back too.
  Shown = true;
  // The two bytes hold editions 1..65535; a larger number would be cut, so it is refused.
  if (!ok || number < 1 || number > 0xFFFF) return;
  // Same leading bytes as the fifth ranking query, which carries 0 in place of an edition.
  QueuePopMessage(CodeBytes({49, 90, 3}) + WordToRawBytes(static_cast<uint16_t>(number)));
}

void Tzeb_Pop_5::PickRow(int32_t row) {
  // RowAt's 0 for a click beside the rows ends here. ChoiceCount is a byte, so a row that passes
  // also fits the cast below.
  if (row < 1 || row > ChoiceCount) return;
  const auto n = static_cast<uint8_t>(row);
  if (const TPopTask* task = FindPopTask(Purpose)) {
    // The count comes from the caller and may exceed the two task texts, so the row is limited
    // again; the cases below do the same with their own limits.
    if (n > 2) return;
    // The answer goes out for both rows; continuing then also starts the battle against the
    // purpose's group. The task pointer refers to the static table, not to the pop-up.
    SendTaskAnswer(n, task->code);
    if (n == 1 && qo_MsgSender != nullptr)
      qo_MsgSender->SendStartBattle(0, 1, 1, 0, 14, 0, 0, static_cast<uint32_t>(task->group),
                                    Random(kPopTaskTagRange), 0, 0);
    CloseWindow();
    return;
  }
  switch (Purpose) {
    case 0:
      if (n > 3) return;
      OwnChosenContestKind = n;
      // Three bytes follow command 4, a zero word and then the kind, whereas the prize exchange
      // sends the kind alone with command 5.
      if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(4, WordToRawBytes(0) + CodeBytes({n}));
      CloseWindow();
      break;
    case 1:
      if (n > 3) return;
      if (OrganisationServices != nullptr) OrganisationServices->OpenPersonalContestWindow(n);
      CloseWindow();
      break;
    case 2:
      if (n > 3) return;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(5, CodeBytes({n}));
      CloseWindow();
      break;
    case 11:
    case 12:
    case 13:
      PickSiegeRow(row);
      break;
    case kTokenPurpose:
      // Row 1 sends the exchange and leaves the pop-up open; row 2 closes it without sending.
      if (n == 1) QueuePopMessage(CodeBytes({49, 'C'}));
      if (n == 2) CloseWindow();
      break;
    case kRankingPurpose: {
      static const std::string kQueries[] = {CodeBytes({49, 43, 100}), CodeBytes({49, 43, 0}),
                                             CodeBytes({49, 90, 1}), CodeBytes({49, 90, 2}),
                                             CodeBytes({49, 90, 3, 0, 0})};
      // Must come before the lookup, since a count above 5 would let a row index past the five
      // queries.
      if (n > 5) return;
      QueuePopMessage(kQueries[n - 1]);
      CloseWindow();
      break;
    }
    default:
      break;
  }
}

void Tzeb_Pop_5::PickSiegeRow(int32_t row) {
  // Without this limit a count of 3 would let row 3 of purpose 12 through; SiegeCartItem gives 0
  // for it, which would be taken as direct entry.
  if (row > static_cast<int32_t>(ChoiceTexts(Purpose).size())) return;
  const int32_t cart = SiegeCartItem(Purpose, row);
  // A running condition blocks the cart rows but not direct entry.
  if (cart != 0 && OwnConditionRunning()) {
    PostTicker(GB("状态中无法使用"));
    return;
  }
  // The way follows the cart, not the row: row 2 sends 1 for purpose 12 and 2 for purpose 13.
  const uint16_t way = cart == 0 ? 0 : cart == kPopCartItemFirst ? 1 : 2;
  if (QM != nullptr) QM->RequestSiegeEntry(way);
}

// The unsigned subtraction survives a wrap of the tick counter: a start at 4294967000 and a tick
// of 704 are 1000 ms apart, which leaves 179 seconds.
int32_t Tzeb_Pop_5::TaskSecondsLeft(uint32_t now) const {
  // A start tick after now (a wrapped or late tick) counts as no time passed.
  const int64_t elapsed = std::max<int64_t>(0, static_cast<int32_t>(now - StartTick));
  // Part seconds are dropped from the elapsed time, so 179999 ms still leaves 1 second and 180000
  // ms leaves 0.
  return static_cast<int32_t>(std::clamp<int64_t>(kTaskSeconds - elapsed / 1000, 0, kTaskSeconds));
}

bool Tzeb_Pop_5::CheckTaskTimeOut(uint32_t now) {
  if (!IsTaskPurpose(Purpose) || TaskSecondsLeft(now) > 0) return false;
  // Sent before closing because Purpose is read from the pop-up. The true result tells the caller
  // that the object no longer exists.
  SendTaskAnswer(2, TaskCode(Purpose));
  CloseWindow();
  return true;
}

void Tzeb_Pop_5::ShowNextMatch(const std::string& timeText, const std::string& opponent) {
  NextMatchText = timeText;
  ResultLines = {opponent};
}

void Tzeb_Pop_5::ShowResultLines(const std::vector<std::string>& lines) {
  ResultLines = lines;
}

void Tzeb_Pop_5::ShowEditionResults(uint16_t held, uint16_t queried, const std::vector<std::string>& lines) {
  HeldEditions = held;
  QueriedEdition = queried;
  // Two heading lines come first, then the results numbered from 1; PaintLarge draws them all as
  // one list.
  ResultLines = {GB("比赛已举办 ") + Format("%d", static_cast<int32_t>(held)) + GB(" 届"),
                 GB(" 第 ") + Format("%d", static_cast<int32_t>(queried)) + GB(" 届 比赛成绩")};
  int32_t n = 0;
  for (const std::string& line : lines) ResultLines.push_back("   " + Format("%d", ++n) + " " + line);
}

void Tzeb_Pop_5::Paint() {
  if (LargeLayout) {
    DrawInterfacePicture(pictureId, left, top, true);
  } else {
    DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, width, 100}, true);
    // Skips the picture's rows 100 to 160, so the small frame is joined from two cuts and drawn
    // 180 pixels high.
    DrawInterfacePicturePart(pictureId, left, top + 100, TRect{0, 160, width, 240}, true);
  }
  if (LargeLayout) {
    PaintLarge(qo_MenuHandler);
    return;
  }
  const int32_t x = left;
  const int32_t y = top;
  switch (Purpose) {
    case 0:
      EventText(kEventSmallFont, x + 60, y + 20, kColourBlue, 0, 144, 12, GB("查询历届英雄"));
      break;
    case 1:
      EventText(kEventSmallFont, x + 60, y + 20, kColourBlue, 0, 144, 12, GB("查询本届赛程"));
      break;
    case 2:
      EventText(kEventSmallFont, x + 60, y + 20, kColourBlue, 0, 192, 12, GB("兑换武林盟主奖项"));
      break;
    case kTokenPurpose:
      EventText(kEventSmallFont, x + 20, y + 20, kColourBlue, 0, 312, 12, GB("兑换霁川币还会送对对碰代币"));
      break;
    case kRankingPurpose:
      EventText(kEventSmallFont, x + 60, y + 20, kColourBlue, 0, 192, 12, GB("查询名次战绩"));
      break;
    default:
      break;
  }
  if (IsTaskPurpose(Purpose)) PaintTaskLines(GetTickCount());
  PaintRows(qo_MenuHandler);
}

void Tzeb_Pop_5::PaintTaskLines(uint32_t now) {
  const int32_t seconds = TaskSecondsLeft(now);
  // Refreshed while painting, so the field holds the value of the last drawn frame.
  RemainingSeconds = seconds;
  const bool hurry = seconds < 60;
  EventText(kEventSmallFont, left + 60, top + 20, hurry ? kColourWhite : kColourBlue,
            hurry ? kColourRed : kColourGreen, 360, 16,
            GB("剩余思考时间:") + Format("%d", seconds) + GB("秒"));
  // Holds addresses, which works because GB returns a reference and not a temporary.
  const std::string* const lines[] = {&GB("请于时间内决定是否 继续"), &GB("接受『任务』,若选择『结"),
                                      &GB("束任务』或时间终止,视同"), &GB("任务失败！")};
  for (int32_t k = 1; k <= 4; ++k)
    EventText(kEventSmallFont, left + 40, top + 73 + 20 * k, kPopTaskLineColour, 0, 360, 12, *lines[k - 1]);
}

void Tzeb_Pop_5::PaintRows(Tqo_MenuHandler* manager) {
  const std::vector<std::string> texts = ChoiceTexts(Purpose);
  const int32_t rows = std::min<int32_t>(ChoiceCount, static_cast<int32_t>(texts.size()));
  for (int32_t row = 1; row <= rows; ++row) {
    const std::string& text = texts[static_cast<size_t>(row - 1)];
    const bool hovered =
        manager != nullptr && RowRect(row, 45).Contains(manager->MouseX(), manager->MouseY());
    EventText(kEventSmallFont, left + 18, top + 45 + kPopRowPitch * (row - 1),
              hovered ? kColourBlue : kColourNearBlack, hovered ? kColourGreen : 0,
              kPopGlyph * ByteLength(text), 16, text);
    const int32_t cart = hovered ? SiegeCartItem(Purpose, row) : 0;
    if (cart != 0 && qo_DXSurItemDB != nullptr)
      qo_DXSurItemDB->DrawItemPicture(424, 250, static_cast<uint16_t>(cart));
  }
}

void Tzeb_Pop_5::PaintLarge(Tqo_MenuHandler* manager) {
  const int32_t x = left;
  const int32_t y = top;
  if (Purpose == 252) {
    EventText(kEventLargeFont, x + 30, y + 40, kColourRed, 0, 320, 18, GB("下一场比赛对手与时间"));
    // The large layout can be painted before an answer has filled the list, and front() on an
    // empty vector is undefined.
    const std::string opponent = ResultLines.empty() ? std::string() : ResultLines.front();
    EventText(kEventSmallFont, x + 40, y + 120, kColourBlue, 0, 400, 16, GB("下次比赛对手: ") + opponent);
    EventText(kEventSmallFont, x + 40, y + 150, kColourBlue, 0, 400, 16, NextMatchText);
  } else if (Purpose == 253) {
    EventText(kEventLargeFont, x + 50, y + 40, kColourRed, 0, 256, 18, GB("武林大会前 八 强"));
    for (size_t k = 0; k < ResultLines.size(); ++k)
      EventText(kEventSmallFont, x + 40, y + 120 + 20 * static_cast<int32_t>(k), kColourBlue, 0, 400, 16,
                Format("%d", static_cast<int32_t>(k + 1)) + ". " + ResultLines[k]);
  } else {
    EventText(kEventLargeFont, x + 40, y + 40, kColourRed, 0, 192, 18, GB("请点选查询项目"));
    const std::string& link = GB("查询历届成绩");
    const bool hovered = manager != nullptr && OnEditionLink(manager->MouseX(), manager->MouseY());
    EventText(kEventSmallFont, x + 60, y + 80, hovered ? kColourBlue : kColourNearBlack,
              hovered ? kColourGreen : 0, 8 * ByteLength(link) + 2, 18, link);
    int32_t lineTop = y + 150;
    for (const std::string& line : ResultLines) {
      EventText(kEventSmallFont, x + 60, lineTop, kColourBlue, 0, 256, 18, line);
      // Advances 18 pixels per started 26 bytes, leaving room for wrapped text: 26 bytes take one
      // step, 27 take two, and an empty line takes none.
      lineTop += 18 * ((ByteLength(line) + 25) / 26);
    }
  }
}

void Tzeb_Pop_5::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  if (LargeLayout && !Shown) return;
  // On a time-out the pop-up is already freed, so nothing below may run.
  if (CheckTaskTimeOut(GetTickCount())) return;
  Paint();
  OpenAs(ChoiceCount, Purpose);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

Tzeb_Pop_5& ContestHistoryPop() {
  return MakeEventWindow(zeb_Pop_5);
}

// A reused pop-up keeps its StartTick and result lines, so a caller opening a task question has to
// set the tick on the returned pop-up. The reference is valid until the pop-up closes.
Tzeb_Pop_5& OpenChoicePop(uint8_t count, uint8_t purpose) {
  Tzeb_Pop_5& pop = ContestHistoryPop();
  pop.OpenAs(count, purpose);
  return pop;
}

void FreeContestHistoryPop() {
  FreeEventWindow(zeb_Pop_5);
}
