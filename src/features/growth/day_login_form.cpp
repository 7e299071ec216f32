// The daily login gift window: the marked day, the reward list and the claim.
#include "features/growth/day_login_form.h"

#include <algorithm>
#include <cmath>

#include "actors/own/own_role.h"
#include "common/day_login_table.h"
#include "common/format.h"
#include "common/language.h"
#include "features/kit/mall_widgets.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows which day of the login series the player is on, lists the rewards from that day on, and
// sends the claim. DayLoginMark derives the day from the role's packed login word and last login
// day, and both painting and claiming go through it, so the highlighted row is the one claimed.
// Nothing is stored after a claim: the form reads the role afresh on every paint. The claim
// control is drawn text, so MouseDown repeats its rectangle.
TDay_Login* Day_Login = nullptr;

namespace {

constexpr uint16_t kDayLoginBlack = 0x0000;
constexpr int32_t kDayLoginLine = 20;
// Sixteen rows of this step start at y + 70, so the last begins at 70 + 15 × 19 = 355, above the
// footer texts at 400.
constexpr int32_t kDayLoginRowStep = 19;
constexpr int32_t kDayLoginListedDays = 16;
constexpr uint16_t kDayLoginCellItems[3] = {37435, 37473, 37474};

const bool kDayLoginRegistered =
    RegisterWindowFactory("TDay_Login", []() -> Tqo_GrBasic* { return new TDay_Login; });

struct TDayLoginPair {
  uint16_t item;
  uint16_t count;
};

// Gathers the three numbered field pairs of a record into an array so that callers can loop over
// them. Empty pairs are kept, and callers decide whether to skip them.
void DayLoginPairs(const DayLoginRecord& entry, TDayLoginPair (&pairs)[3]) {
  pairs[0] = {entry.itemId1, entry.count1};
  pairs[1] = {entry.itemId2, entry.count2};
  pairs[2] = {entry.itemId3, entry.count3};
}

int32_t DayLoginHighest() {
  return DayLoginTable != nullptr ? DayLoginTable->HighestDay() : 0;
}

const DayLoginRecord* DayLoginEntry(int32_t day) {
  return DayLoginTable != nullptr ? DayLoginTable->FindDay(day) : nullptr;
}

// Reads the role without a check, so callers must have made sure that qo_Role is not null.
TDayLoginMark OwnMark(int32_t today) {
  return DayLoginMark(qo_Role->DailyLoginWord, qo_Role->LoginGiftValue, today, DayLoginHighest());
}

}  // namespace

TDayLoginMark DayLoginMark(uint16_t loginWord, int32_t lastLoginDay, int32_t today, int32_t highestDay) {
  uint8_t day = 0;
  uint8_t claimed = 0;
  TDayLoginItemTBManager::SplitWord(loginWord, day, claimed);
  // Widened to 64 bits so that the subtraction cannot overflow.
  const int64_t since = int64_t{today} - lastLoginDay;
  if (since == 0) return {day, claimed != 0};
  // The series continues only if yesterday's gift was claimed. With a highest day of 28, day 5
  // leads to 6 and day 28 wraps to 1. An unclaimed yesterday, a longer gap or a date in the future
  // falls through to day 1.
  if (since == 1 && claimed != 0) return {day + 1 > highestDay ? 1 : day + 1, false};
  return {1, false};
}

int32_t DayLoginToday() {
  // The whole part of the date value is the day number, so it steps at local midnight.
  return static_cast<int32_t>(std::floor(SystemTimeToDateTime(GetLocalTime())));
}

TDay_Login::TDay_Login() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(160, 35, 500, 450);
  backgroundPicture = FindInterfacePictureId("cser_1");
  panelPicture = FindInterfacePictureId("cser_3");
  underlinePicture = FindInterfacePictureId("Life07");
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(470, 0, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->ownerClosesItself = true;
  close->onClick = [this](TObject*, int32_t) { Close(); };
  closeBox = close;
  for (int32_t i = 0; i < 3; ++i) {
    rewardCells[i] = new TMox_ItemImage(this);
    rewardCells[i]->SetItem(kDayLoginCellItems[i], 0, 0, 0, TMox_ItemImage::kOwnPrice);
    rewardCells[i]->SetBounds(200 + 40 * i, 387, 36, 36);
    rewardCells[i]->SetVisible(true);
  }
  visible = false;
}

TDay_Login::~TDay_Login() {
  // Leaves the global alone when it already points to another window.
  if (Day_Login == this) Day_Login = nullptr;
}

void TDay_Login::ShowForm() {
  ShowOpenedWindow(this);
}

void TDay_Login::Close() {
  CloseOpenedWindow(this, Day_Login);
}

std::string TDay_Login::RewardText(const DayLoginRecord& entry) {
  TDayLoginPair pairs[3];
  DayLoginPairs(entry, pairs);
  std::string text;
  for (const TDayLoginPair& pair : pairs) {
    // A pair needs both an item and a count. The separator depends on the text so far, so a
    // skipped first pair leaves no leading "+": counts 0, 2 and 1 give "AX2+BX1".
    if (pair.item == 0 || pair.count == 0) continue;
    if (!text.empty()) text += "+";
    text += ItemNameOfRecord(ItemRecordOfNumber(pair.item)) + Format("X%d", int32_t{pair.count});
  }
  return text;
}

void TDay_Login::ClaimReward() {
  ClaimRewardOn(DayLoginToday());
}

void TDay_Login::ClaimRewardOn(int32_t today) {
  if (qo_Role == nullptr) return;
  uint8_t day = 0;
  uint8_t claimed = 0;
  TDayLoginItemTBManager::SplitWord(qo_Role->DailyLoginWord, day, claimed);
  // The claimed flag counts only if it was stored today; yesterday's flag must not block today's
  // gift.
  if (today == qo_Role->LoginGiftValue && claimed != 0) {
    PostTicker(GB("今日奖励已经领取!"));
    return;
  }
  const DayLoginRecord* entry = DayLoginEntry(OwnMark(today).day);
  int64_t weight = 0;
  int64_t pieces = 0;
  if (entry != nullptr) {
    TDayLoginPair pairs[3];
    DayLoginPairs(*entry, pairs);
    for (const TDayLoginPair& pair : pairs) {
      // Summed in 64 bits, since count times weight could exceed 32 bits.
      weight += int64_t{pair.count} * ItemWeightOfRecord(ItemRecordOfNumber(pair.item));
      pieces += pair.count;
    }
  }
  // Both limits are strict, so a gift that would exactly reach the maximum load is refused. Pieces
  // are compared with carried slots as if each needed its own: counts 2, 1 and 1 ask for 4. A
  // missing entry also ends in the failure message.
  if (entry != nullptr && weight + qo_Role->CurrentLoad() < qo_Role->MaxLoad() &&
      pieces + qo_Role->CountCarriedSlots(false) < kClaimedCarriedLimit) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendDailyGiftClaim();
    return;
  }
  PostTicker(GB("领取失败，请确认空间负重。"));
}

void TDay_Login::Paint() {
  const int32_t x = left;
  const int32_t y = top;
  DrawInterfacePicture(backgroundPicture, x, y, true);
  DrawInterfacePicture(panelPicture, x + 24, y + 40, true);
  DrawWidgetText(2, x + 170, y + 15, 1, kColourCyan, 0, 320, kDayLoginLine, GB("每日登入好礼"), 1);
  DrawWidgetText(0, x + 70, y + 50, 1, kColourYellow, 0, 320, kDayLoginLine, GB("连续登入天数"), 1);
  DrawWidgetText(0, x + 230, y + 50, 1, kColourYellow, 0, 320, kDayLoginLine, GB("奖励内容"), 1);
  markedRow = -1;
  firstListedDay = 0;
  if (qo_Role != nullptr) {
    const TDayLoginMark mark = OwnMark(DayLoginToday());
    // Starts at the current day, but early enough to fill the list near the end. With a highest
    // day of 30, day 3 lists 3 to 18 and day 20 lists 15 to 30.
    firstListedDay = std::min(DayLoginHighest() - (kDayLoginListedDays - 1), mark.day);
    int32_t row = 0;
    for (int32_t day = firstListedDay; day < firstListedDay + kDayLoginListedDays; ++day) {
      const DayLoginRecord* entry = DayLoginEntry(day);
      // Days without an entry take no row, so a short table, whose first listed day can be zero or
      // negative, still shows its rows without gaps.
      if (entry == nullptr) continue;
      const int32_t rowY = y + 70 + kDayLoginRowStep * row;
      uint16_t colour = kColourWhite;
      if (day == mark.day) {
        markedRow = row;
        // The red bar is a line of 46 spaces with a background colour, drawn before the texts so
        // that they stay readable on it.
        DrawSmallWidgetText(x + 70, rowY, 0, kDayLoginBlack, kColourRed, 500, kDayLoginLine,
                            Format("%-46s", " "));
        colour = mark.claimed ? kColourOrange : kColourYellow;
      }
      DrawSmallWidgetText(x + 70, rowY, 1, colour, 0, 500, kDayLoginLine,
                          GB("第 ") + Format("%.2d", day) + GB(" 天可得到："));
      DrawSmallWidgetText(x + 230, rowY, 1, colour, 0, 200, kDayLoginLine, RewardText(*entry));
      ++row;
    }
  }
  DrawWidgetText(0, x + 24, y + 400, 1, kColourOrange, 0, 320, kDayLoginLine, GB("奖励限当天领取"), 1);
  DrawWidgetText(0, x + 24, y + 420, 1, kColourOrange, 0, 320, kDayLoginLine, GB("登入以凌晨0点为基准"), 1);
  DrawWidgetText(2, x + 355, y + 400, 1, kColourYellow, 0, 320, kDayLoginLine, GB("领取奖励"), 1);
  DrawInterfacePicturePart(underlinePicture, x + 355, y + 425, TRect{0, 0, 100, 2}, true);
}

void TDay_Login::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TDay_Login::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Matches the claim caption in Paint, 100 × 25 pixels from (355, 400) down to the underline at
  // 425. Moving one means moving the other.
  if (x >= left + 355 && x < left + 455 && y >= top + 400 && y < top + 425) ClaimReward();
}

void OpenDayLogin() {
  // Shows the form only if a window was returned; otherwise the call does nothing.
  if (auto* window = MakeOpenedWindow(Day_Login)) window->ShowForm();
}
