// The bonus window: the gift choices asked and sent (or kept open on Cancel), the two codes of mode 3,
// the quick-action menu of mode 4 (its rows, the count line, a recycle confirmed after the menu is gone),
// the referral code's checks, the referrer's name cut to 16 bytes, and the window freed through the
// window manager's queue.
#include "features/growth/bonus_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/growth/quick_actions_live.h"
#include "hud/standard_dialogs.h"
#include "services/actor_services.h"
#include "support/catalogue_test.h"
#include "support/null_actor_services.h"
#include "support/null_item_quick_actions.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

// Opens the bonus window in its different modes, presses rows by coordinates, answers the question
// and input forms by hand, and compares the bytes, notices and window state that follow. Closing
// clears Dox_Bonus and the window's registration at once, but the object is freed later by
// FlushQueues; after that a saved form pointer serves for address comparison and must not be read
// through. The quick-action tests put a recording world in place of the real one, which logs the
// calls and keeps the callbacks, so a test chooses when an answer arrives.
class BonusOwnId : public TNullActorServices {
 public:
  // Matches the digits of the referral code "TW12345678" below, which makes that case the player's
  // own code.
  int32_t OwnPersonId() override { return 12345678; }
};

class BonusFormTest : public CatalogueTest {
 protected:
  void TearDown() override {
    // Close queues the window and the flush then frees it, so this order leaves no window behind
    // for the next test, even when a check failed early.
    if (Dox_Bonus != nullptr) Dox_Bonus->Close();
    manager.FlushQueues();
    CatalogueTest::TearDown();
  }
  // A press inside row r (from 1).
  void Press(int32_t row) {
    TDox_Bonus& form = *Dox_Bonus;
    // Rows start 80 px below the window's top and are 40 px high; the last 1 steps just inside the
    // row. Row 3 is pressed at top + 161.
    form.MouseDown({}, form.left + 31, form.top + 80 + 40 * (row - 1) + 1);
  }

  TickerNotices notices;
  BonusOwnId own;
  Tqo_OKCancelForm question;
  Tqo_TextInputForm input;
  Tqo_MenuHandler manager;
  // Members are destroyed in reverse order, so this scope ends while the manager it points to
  // still exists. The scopes below rely on the same order.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderScope{qo_MsgSender, &sender_};
  ScopedGlobal<TActorServices> actorScope{ActorServices, &own};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
};

TEST_F(BonusFormTest, GiftChoicesAreAskedThenSentWithTheModesSubCode) {
  struct Case {
    std::string name;
    uint8_t mode;
    int32_t row;
    bool ok;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {"mode 5, third row", 5, 3, true, "98 64 03"},
      {"mode 6, first row", 6, 1, true, "98 65 01"},
      {"mode 7, second row", 7, 2, true, "98 66 02"},
      {"cancelled: kept open and modal", 5, 4, false, ""},
  };
  for (const Case& c : cases) {
    OpenBonusWindow(c.mode, "");
    // Confirming clears Dox_Bonus, so the address is kept here for the comparisons after the
    // answer.
    TDox_Bonus* form = Dox_Bonus;
    ASSERT_NE(form, nullptr) << c.name;
    Press(c.row);
    // The choice is stored on the press, before the question is answered.
    EXPECT_EQ(form->choice, c.row) << c.name;
    // Rows count from 1 for the press and the sent byte, but from 0 in the rows vector.
    EXPECT_NE(question.text.find(form->rows[static_cast<size_t>(c.row - 1)]), std::string::npos) << c.name;
    if (c.ok) {
      question.Confirm();
    } else {
      question.Cancel();
    }
    // The second byte follows the mode, 64, 65 and 66 for modes 5, 6 and 7, and the last is the
    // row: mode 6, row 1 sends 98 65 01.
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(Dox_Bonus == form, !c.ok) << c.name;
    EXPECT_EQ(manager.IsRegistered(form), !c.ok) << c.name;
    EXPECT_EQ(manager.modal, !c.ok) << c.name;
    // A cancelled window stays open and would block the next OpenBonusWindow, since one window is
    // kept while it exists.
    if (!c.ok) form->Close();
    manager.FlushQueues();
  }
  // A press beside the rows chooses nothing.
  OpenBonusWindow(5, "");
  Dox_Bonus->MouseDown({}, Dox_Bonus->left + 5, Dox_Bonus->top + 5);
  EXPECT_EQ(Dox_Bonus->choice, 0);
}

TEST_F(BonusFormTest, ModeThreeShowsTheTwoCodesOfTheText) {
  // The text has 35 characters: the first 10 are one code, the next 20 the other, and the
  // remaining 5 are dropped.
  OpenBonusWindow(3, "ABCDEFGHIJ" + std::string(25, 'k'));
  EXPECT_EQ(Dox_Bonus->firstCode, "ABCDEFGHIJ");
  EXPECT_EQ(Dox_Bonus->secondCode, std::string(20, 'k'));
  EXPECT_EQ(Dox_Bonus->top, 10);
  OpenBonusWindow(3, "short");
  EXPECT_EQ(Dox_Bonus->firstCode, "ABCDEFGHIJ") << "one window while it exists";
  Dox_Bonus->Close();
  // No flush is needed in between: Close has already cleared the global, so a new window is
  // created while the old one still waits in the queue.
  OpenBonusWindow(3, "short");
  EXPECT_EQ(Dox_Bonus->firstCode, "short");
  // Five characters do not even fill the first code, so the second must come out empty and not be
  // read past the end of the text.
  EXPECT_EQ(Dox_Bonus->secondCode, "");
}

TEST_F(BonusFormTest, ReferralCodesAreCheckedBeforeTheNumberIsSent) {
  struct Case {
    std::string name;
    std::string text;
    bool ok;
    std::string sent;
    std::string notice;
  };
  // The eight digits after the prefix are read as a decimal number and sent as four bytes, low
  // byte first: 00001234 is 0x04D2 and goes out as D2 04 00 00.
  const std::vector<Case> cases = {
      {"valid", "TW00001234", true, "8A 10 D2 04 00 00", ""},
      {"lower-case prefix", "hk00000001", true, "8A 10 01 00 00 00", ""},
      {"nine characters", "TW0000123", true, "", GB("请填完整十码")},
      {"letter among the digits", "TW0000A234", true, "", GB("请正确输入帐号")},
      {"unknown prefix", "ZZ00001234", true, "", GB("请正确输入帐号")},
      {"own id", "TW12345678", true, "", GB("介绍人不能是自己")},
      {"cancelled", "TW00001234", false, "", ""},
  };
  for (const Case& c : cases) {
    notices.texts.clear();
    AskReferralCode();
    TDox_Bonus* form = Dox_Bonus;
    ASSERT_NE(form, nullptr) << c.name;
    // The window exists here just to take the answer of the input form and stays hidden itself.
    EXPECT_FALSE(form->visible) << c.name;
    input.textAnswer(c.ok, c.text);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(notices.texts,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
    EXPECT_EQ(Dox_Bonus, nullptr) << c.name << ": closed in every case";
    EXPECT_FALSE(manager.IsRegistered(form)) << c.name;
    manager.FlushQueues();
  }
}

TEST_F(BonusFormTest, TheReferrersNameIsConfirmedAndSentCutToSixteenBytes) {
  AskIntroducerNameFromServer();
  TDox_Bonus* form = Dox_Bonus;
  input.textAnswer(true, "ABCDEFGHIJKLMNOPQRST");
  // The question shows all 20 characters; the cut happens when the name is sent.
  EXPECT_NE(question.text.find("ABCDEFGHIJKLMNOPQRST"), std::string::npos);
  question.Cancel();  // asked again
  EXPECT_EQ(Dox_Bonus, form);
  EXPECT_EQ(SentHex(), "");
  input.textAnswer(false, "");  // giving up is asked
  EXPECT_EQ(question.text, GB("确定放弃推荐「介绍人」？"));
  question.Cancel();  // asked again
  input.textAnswer(true, "ABCDEFGHIJKLMNOPQRST");
  question.Confirm();
  // After 31 3C come the 16 bytes 41 to 50, the letters A to P, with no length byte; Q to T are
  // cut off.
  EXPECT_EQ(SentHex(), "31 3C 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50");
  EXPECT_EQ(Dox_Bonus, nullptr);
}

// The quick-action world of the menu tests: the selection of 12 pieces of item 500 in bag 3, its
// slots, and what the actions ask and send.
class BonusQuickWorld : public TNullQuickActionWorld {
 public:
  // Installs itself as the quick-action world for its own lifetime; the destructor resets the
  // pointer, so no action can reach a destroyed object.
  BonusQuickWorld() { SetQuickActionWorld(this); }
  ~BonusQuickWorld() override { SetQuickActionWorld(nullptr); }
  TQuickSelection Selection() override {
    return {.bag = 3, .item = 500, .secondValue = 0, .grade = 1, .count = 12};
  }
  std::vector<TQuickSlot> BagSlots(int32_t) override { return slots; }
  void AddChatLine(const std::string& text, uint8_t kind) override {
    log.push_back(Format("chat %u ", kind) + text);
  }
  void AskNumber(const std::string& prompt, int32_t, std::function<void(bool, int32_t)> answer) override {
    log.push_back("number " + prompt);
    // The answer is held back, so that a test can close and free the menu before calling it.
    number = std::move(answer);
  }
  void AskOkCancel(const std::string& question, std::function<void(bool)> answer) override {
    log.push_back("ask " + question);
    okCancel = std::move(answer);
  }
  void SendCartCmd(const std::string& body) override {
    std::string hex = "cart";
    for (unsigned char c : body) hex += Format(" %02X", c);
    log.push_back(hex);
  }
  void RemoveItems(uint16_t item, uint16_t, uint8_t, int32_t count) override {
    log.push_back(Format("remove %u x%d", item, count));
  }
  void HideMenu() override {
    log.push_back("hide");
    if (Dox_Bonus != nullptr) Dox_Bonus->SetVisible(false);
  }
  void CloseMenu() override {
    log.push_back("close");
    if (Dox_Bonus != nullptr) Dox_Bonus->Close();
  }
  std::vector<TQuickSlot> slots;
  std::vector<std::string> log;
  std::function<void(bool, int32_t)> number;
  std::function<void(bool)> okCancel;
};

class BonusQuickMenuTest : public BonusFormTest {
 protected:
  // A press inside mode 4's row r (from 1).
  static void PressQuickRow(int32_t row) {
    TDox_Bonus& form = *Dox_Bonus;
    // Rows in this mode start at 25 px and are 25 px high, so row 3 is pressed at top + 76.
    form.MouseDown({}, form.left + 26, form.top + 25 + 25 * (row - 1) + 1);
  }
  // Destroyed after TearDown has run, so the world is still installed while the window closes.
  BonusQuickWorld world;
};

TEST_F(BonusQuickMenuTest, ModeFourShowsTheFourActionsAndCountsTheSelection) {
  // The text before "#@#" is the item's name; the rest is the range shown after the number prompt.
  OpenBonusWindow(4, "Sword#@#(1..12)");
  TDox_Bonus* form = Dox_Bonus;
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->rows, (std::vector<std::string>{GB("1.放置快捷列"), GB("2.丢弃此类物品"),
                                                  GB("3.系统资源回收"), GB("4.统计此类物品数量")}));
  EXPECT_EQ(form->left, 300);
  EXPECT_EQ(form->top, 200);
  EXPECT_TRUE(manager.modal);
  PressQuickRow(4);
  // The 12 is the count of the selection; the world has no slots in this test.
  EXPECT_EQ(world.log, (std::vector<std::string>{"chat 16 " + GB("您身上目前有「12」个「Sword」"), "close"}));
  EXPECT_EQ(Dox_Bonus, nullptr);
  EXPECT_FALSE(manager.IsRegistered(form));
}

TEST_F(BonusQuickMenuTest, ARecycleConfirmedAfterTheMenuIsFreedStillSendsTheGroups) {
  // Slots 0 and 2 match the selection; slot 1 holds another item and slot 3 has a state set.
  world.slots = {{.item = 500, .grade = 1},
                 {.item = 501, .grade = 1},
                 {.item = 500, .grade = 1},
                 {.item = 500, .grade = 1, .state = 4}};
  OpenBonusWindow(4, "Gem#@#(1..12)");
  TDox_Bonus* form = Dox_Bonus;
  PressQuickRow(3);
  ASSERT_EQ(world.log.size(), 2u);
  EXPECT_EQ(world.log[0], "hide");
  EXPECT_EQ(world.log[1], "number " + GB("请输入要系统回收「Gem」物品的数量") + "(1..12)");
  // Hiding keeps the window registered, because the number prompt is still open; its answer closes
  // the menu.
  EXPECT_TRUE(manager.IsRegistered(form));
  EXPECT_FALSE(form->visible);
  world.log.clear();
  world.number(true, 2);
  EXPECT_EQ(world.log, (std::vector<std::string>{"close", "ask " + GB("确定要系统回收「Gem」物品2个")}));
  manager.FlushQueues();  // the menu is freed before the question is answered
  EXPECT_FALSE(manager.IsRegistered(form));
  world.log.clear();
  // The callback must carry all it needs itself, since the form that created it no longer exists.
  // F4 01 in the sent bytes is item 500, low byte first.
  world.okCancel(true);
  EXPECT_EQ(world.log, (std::vector<std::string>{"remove 500 x2", "cart 23 F4 01 00 00 01 02 00"}));
}

}  // namespace
