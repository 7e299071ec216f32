// The daily login gift window: the day marked from the login word and the last-login day, the list's
// first day, and the claim's refusals (taken today, no reward, load and 300 slots reached exactly) and
// its three bytes; the window freed through the window manager's queue when it closes.
#include "features/growth/day_login_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/day_login_table.h"
#include "common/language.h"
#include "services/hud_services.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "support/table_writers.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kGiftItem = 200;    // bag 1, weight 2
constexpr uint16_t kGiftFiller = 201;  // bag 1, weight 0
constexpr int32_t kGiftToday = 46000;

// Keeps the notice texts in order, so a test can compare the whole list and an extra notice fails
// it as well as a missing one.
class GiftHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// The day sits in the low byte and the claim flag in bit 8: day 4 taken gives 0x0104. The cast is
// needed because the | works in int.
uint16_t GiftWord(uint8_t day, bool claimed) {
  return static_cast<uint16_t>(day | (claimed ? 0x100 : 0));
}

TEST(DayLoginMarkRule, TheMarkedDayFollowsTheLastLogin) {
  struct Case {
    std::string name;
    uint8_t day;
    bool claimed;
    int32_t lastLogin;
    TDayLoginMark mark;
  };
  const std::vector<Case> cases = {
      {"same day keeps day and flag", 4, true, kGiftToday, {4, true}},
      {"yesterday, taken: the next day", 4, true, kGiftToday - 1, {5, false}},
      {"yesterday, taken, last day of the table: day 1", 7, true, kGiftToday - 1, {1, false}},
      {"yesterday, not taken: day 1", 4, false, kGiftToday - 1, {1, false}},
      {"two days ago: day 1", 4, true, kGiftToday - 2, {1, false}},
      {"a last login in the future: day 1", 4, true, kGiftToday + 1, {1, false}},
  };
  for (const Case& c : cases) {
    // The last argument is the table's last day, so day 7 taken yesterday wraps to 1 instead of
    // going on to 8. Today is passed in, which keeps the cases independent of the clock.
    const TDayLoginMark mark = DayLoginMark(GiftWord(c.day, c.claimed), c.lastLogin, kGiftToday, 7);
    EXPECT_EQ(mark.day, c.mark.day) << c.name;
    EXPECT_EQ(mark.claimed, c.mark.claimed) << c.name;
  }
}

class DayLoginTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    items.Add({.id = kGiftItem, .kind = 1, .maxUses = 1, .weight = 2, .name = "gift"});
    items.Add({.id = kGiftFiller, .kind = 1, .maxUses = 1, .weight = 0, .name = "fill"});
    // Days 1..3 and 5: two gifts each, day 5 three; day 4 has no reward.
    dir.Write("d.dat", TableFileBytes(std::vector<DayLoginRecord>{
                           MakeDayLoginRecord(1, kGiftItem, 2), MakeDayLoginRecord(2, kGiftItem, 2),
                           MakeDayLoginRecord(3, kGiftItem, 2), MakeDayLoginRecord(5, kGiftItem, 3)}));
    ASSERT_TRUE(table.Load(dir.Path() + "d.dat"));
    role.Strength = 2;  // load 10
  }
  void TearDown() override {
    // Close comes before FlushQueues because closing leaves the window in the manager's queue and
    // the flush frees it. A test that has closed its own window leaves Day_Login null, hence the
    // check.
    if (Day_Login != nullptr) Day_Login->Close();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  ScratchDir dir;
  TDayLoginItemTBManager table;
  ItemTableFixture items;
  Tqo_Role role;
  GiftHud hud;
  Tqo_MenuHandler manager;
  // Members are destroyed in reverse order, so these scopes end before the objects above whose
  // addresses they hold. A new scope belongs below its object.
  ScopedGlobal<TDayLoginItemTBManager> tableScope{DayLoginTable, &table};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(DayLoginTest, TheClaimIsSentOnlyWhenTheRewardFitsStrictly) {
  struct Case {
    std::string name;
    uint8_t day;
    bool claimed;
    int32_t lastLogin;
    // Strength 2 allows a load of 10 and the reward of day 2 weighs 2 x 2 = 4. Three carried gifts
    // make 6 + 4 = 10, which is refused; two make 4 + 4 = 8, which passes.
    int32_t carriedLoad;  // weight already carried, in gift pieces of weight 2
    // Weightless fillers test the slot limit apart from the load: 298 + 2 gifts = 300 is refused,
    // 297 + 2 = 299 passes.
    int32_t fillerSlots;
    std::string sent;
    std::string notice;
  };
  const std::string refused = GB("领取失败，请确认空间负重。");
  const std::vector<Case> cases = {
      {"day 2 fits", 2, false, kGiftToday, 0, 0, "C1 04 02", ""},
      {"taken today", 2, true, kGiftToday, 0, 0, "", GB("今日奖励已经领取!")},
      {"taken yesterday: the next day is claimed", 1, true, kGiftToday - 1, 0, 0, "C1 04 02", ""},
      {"a day without a reward", 4, false, kGiftToday, 0, 0, "", refused},
      {"day 0 from the server", 0, false, kGiftToday, 0, 0, "", refused},
      {"the load reaches the maximum exactly", 2, false, kGiftToday, 3, 0, "", refused},
      {"the load stays below the maximum", 2, false, kGiftToday, 2, 0, "C1 04 02", ""},
      {"the carried slots reach 300 exactly", 2, false, kGiftToday, 0, 298, "", refused},
      {"the carried slots stay below 300", 2, false, kGiftToday, 0, 297, "C1 04 02", ""},
  };
  // The window is opened once and the role changes under it, so the claim has to read the word,
  // the last login and the bags when it is called.
  OpenDayLogin();
  for (const Case& c : cases) {
    role.ClearBags();
    for (int32_t i = 0; i < c.carriedLoad; ++i) role.AddItem(kGiftItem, 0, 1, 0);
    for (int32_t i = 0; i < c.fillerSlots; ++i) role.AddItem(kGiftFiller, 0, 1, 0);
    role.DailyLoginWord = GiftWord(c.day, c.claimed);
    role.LoginGiftValue = c.lastLogin;
    hud.notices.clear();
    Day_Login->ClaimRewardOn(kGiftToday);
    // Reading the sent bytes also empties them, so a refused case does not see the message of the
    // case before it. The last byte is the marked day, not the stored one: day 1 taken yesterday
    // sends 02.
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(hud.notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
  }
}

TEST_F(DayLoginTest, TheListStartsAtTheTablesFirstDaysAndMarksTheCurrentOne) {
  role.DailyLoginWord = GiftWord(3, true);
  role.LoginGiftValue = DayLoginToday();
  OpenDayLogin();
  Day_Login->Paint();
  // Sixteen rows that end at the table's last day, 5, start at 5 - 15 = -10. Rows count from 0 at
  // day 1, which puts day 3 on row 2.
  EXPECT_EQ(Day_Login->firstListedDay, -10) << "a table of fewer than 16 days starts below day 1";
  EXPECT_EQ(Day_Login->markedRow, 2) << "days up to 0 take no row";
  EXPECT_EQ(TDay_Login::RewardText(*table.FindDay(5)), "giftX3");
}

TEST_F(DayLoginTest, ClosingLeavesTheManagerAndAPressOnTheClaimTextClaims) {
  role.DailyLoginWord = GiftWord(3, true);
  role.LoginGiftValue = DayLoginToday();
  OpenDayLogin();
  // The pointer is kept because closing sets Day_Login to null, while the window itself waits in
  // the queue until TearDown flushes it.
  TDay_Login* form = Day_Login;
  EXPECT_TRUE(manager.modal);
  // Today's gift is already taken, so the refusal notice proves that the press reached the claim.
  form->MouseDown({}, form->left + 360, form->top + 405);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("今日奖励已经领取!")});
  form->closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Day_Login, nullptr);
  EXPECT_FALSE(manager.IsRegistered(form));
  EXPECT_FALSE(manager.modal);
}

}  // namespace
