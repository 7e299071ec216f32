// The service result codes (26): one table of code and body against the ticker and what the escort
// agency, the post office, the shop, the composition window, the automation panel and the conversation
// window were told; and the codes that change the own character (the consigned goods, the lottery
// tickets, the wedding hall's fee), the battle's robbery mark, the chat log's line and an empty body.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "hud/note_form.h"
#include "scene/scene_ctrl.h"
#include "services/automation_services.h"
#include "services/commerce_services.h"
#include "services/scene_services.h"
#include "services/talk_services.h"
#include "shell/stage_ctrl.h"
#include "support/item_table_fixture.h"
#include "support/null_automation_services.h"
#include "support/null_commerce_services.h"
#include "support/null_scene_services.h"
#include "support/null_talk_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"

namespace {

constexpr uint16_t kResultTicket = 40322;  // a lottery ticket, bag 3
constexpr uint16_t kResultRope = 30021;    // bag 3
constexpr uint16_t kResultGoods = 30022;   // bag 3: the consigned goods

// The code is the first byte of the body and the fields that belong to it follow. The
// count-and-character constructor writes exactly one byte whatever the code is, so code 3 with a
// name gives 03 and then the name's bytes.
std::string ResultBody(uint8_t code, const std::string& rest = "") {
  return std::string(1, static_cast<char>(code)) + rest;
}

// What the service objects were told, in the harness's journal beside the ticker.
class ResultCommerce : public TNullCommerceServices {
 public:
  // The journal is held by reference, so what this object is told lands in the same list as the
  // ticker's notices, in the order it happens. That shared order is what the expected lists check.
  explicit ResultCommerce(std::vector<std::string>& journal) : journal_(journal) {}
  bool EscortHandleExists() override { return escort; }
  void SetEscortJobState(int32_t state) override { journal_.push_back(Format("escort state %d", state)); }
  // Freeing also clears the flag, so a later EscortHandleExists within the same case answers
  // false. The table loop therefore has to set the flags again for each case.
  void FreeEscortHandle() override {
    journal_.push_back("escort freed");
    escort = false;
  }
  bool PostOfficeHandleExists() override { return post; }
  void FreePostOfficeHandle() override {
    journal_.push_back("post freed");
    post = false;
  }
  bool ShopGoodsListExists() override { return shop; }
  void SetShopSellRequestReady() override { journal_.push_back("sell ready"); }
  bool CompositionWindowPresent() override { return composition; }
  void ClearCompositionAuto() override { journal_.push_back("composition auto cleared"); }
  bool escort = false, post = false, shop = false, composition = false;

 private:
  std::vector<std::string>& journal_;
};

// Recipe 0 stands for no recipe on the panel. Codes 68 and 104 are sent with recipe 7 and with
// recipe 0, and with 0 the panel is told nothing.
class ResultAutomation : public TNullAutomationServices {
 public:
  explicit ResultAutomation(std::vector<std::string>& journal) : journal_(journal) {}
  int32_t ComposeRecipe() override { return recipe; }
  void UncheckAutoCompose() override { journal_.push_back("chk1 off"); }
  int32_t ComposeSuccesses() override { return successes; }
  // The new count is stored, so the next ComposeSuccesses returns it, but only the label is
  // journalled. The number is checked through the label's text, which ends in 1 after the first
  // piece.
  void SetComposeSuccesses(int32_t count, const std::string& label) override {
    successes = count;
    journal_.push_back("lbl10 " + label);
  }
  int32_t recipe = 0;
  int32_t successes = 0;

 private:
  std::vector<std::string>& journal_;
};

class ResultTalk : public TNullTalkFormServices {
 public:
  explicit ResultTalk(std::vector<std::string>& journal) : journal_(journal) {}
  bool Visible() override { return visible; }
  // Hiding is noted without changing the flag, so visible keeps the value the case gave it and a
  // second call would show up as a second entry.
  void Hide() override { journal_.push_back("talk hidden"); }
  bool visible = true;

 private:
  std::vector<std::string>& journal_;
};

// gtest runs TearDown before it destroys the fixture's members, so the scene controller is freed
// while the fakes are still installed in the service globals.
class ResultCodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The uses given to AddItem in the tests below stay within these limits: 1 for the ticket, 9
    // for the rope and 7 for the goods.
    items.Add({.id = kResultTicket, .kind = 20, .maxUses = 1});
    items.Add({.id = kResultRope, .kind = 20, .maxUses = 9});
    items.Add({.id = kResultGoods, .kind = 20, .maxUses = 9});
    CreateSceneController();
    ASSERT_NE(qo_Role, nullptr);
    // Whatever creating the controller told is thrown away here, so that a test's first Send
    // returns the entries of its own message alone.
    h.TakeJournal();
  }
  void TearDown() override { FreeSceneController(); }
  std::vector<std::string> Send(uint8_t code, const std::string& rest = "") {
    // The message goes straight to Dispatch, not through the inbound queue, so an exception from
    // reading a cut body reaches the test itself.
    h.stage->Dispatch(26, ResultBody(code, rest));
    return h.TakeJournal();
  }

  ItemTableFixture items;
  // The harness has to be declared before the fakes, because members are built in declaration
  // order and the fakes bind to its journal.
  StageHarness h;
  ResultCommerce commerce{h.journal};
  ResultAutomation automation{h.journal};
  ResultTalk talk{h.journal};
  // The scopes come after the fakes they point at and are therefore destroyed before them.
  ScopedGlobal<TCommerceServices> commerceSet{CommerceServices, &commerce};
  ScopedGlobal<TAutomationServices> automationSet{AutomationServices, &automation};
  ScopedGlobal<TTalkFormServices> talkSet{TalkFormServices, &talk};
};

// The whole journal is compared, so a case fails on a missing entry, an extra one or a changed
// order. Code 16 with an escort handle, for example, must give the notice, then escort state 2,
// then the hidden conversation and last the freed handle.
TEST_F(ResultCodesTest, EachCodeTellsItsNoticeAndTouchesItsServices) {
  // The five flags and the recipe describe what exists when the message arrives; journal lists
  // what must be told, in order.
  struct Case {
    const char* name;
    uint8_t code;
    std::string rest;
    bool escort, post, shop, composition, talkVisible;
    int32_t recipe;
    std::vector<std::string> journal;
  };
  const std::string to = GB("张三");
  // Several codes appear more than once with a single condition changed, to pin down which service
  // reacts. Code 11 with escort and post both present frees the escort handle alone; with escort
  // false it frees the post office. Code 15 hides the conversation only when it is visible. The
  // two ignored codes run with every flag set and recipe 7, so an unwanted reaction has something
  // to act on.
  const Case cases[] = {
      {"mail sent names the recipient",
       3,
       to,
       false,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("信件已成功寄给：") + to}},
      {"recipient's box full",
       4,
       to,
       false,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("对方信箱已满,无法寄信给：") + to}},
      {"no recipient, nothing after the code",
       8,
       "",
       false,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("寄件失败,查无以下玩家：")}},
      {"no new mail quiets the pigeon",
       5,
       "",
       false,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("没有新信件"), "mail 0"}},
      {"a plain notice", 28, "", true, false, false, false, true, 0, {"ticker " + GB("钱不够")}},
      {"the longest notice",
       80,
       "",
       false,
       false,
       false,
       false,
       true,
       0,
       {"ticker " +
        GB("喔喔..."
           "我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意")}},
      {"wrong place frees only the escort handle",
       11,
       "",
       true,
       true,
       false,
       false,
       true,
       0,
       {"ticker " + GB("您送错地方了"), "talk hidden", "escort freed"}},
      {"wrong place without escort frees the post office",
       11,
       "",
       false,
       true,
       false,
       false,
       true,
       0,
       {"ticker " + GB("您送错地方了"), "talk hidden", "post freed"}},
      {"cannot collect keeps the conversation",
       12,
       "",
       true,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("无法领取"), "escort freed"}},
      {"full goods hides a visible conversation",
       15,
       "",
       true,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("托镖失败,对方镖物满"), "talk hidden", "escort freed"}},
      {"full goods leaves a hidden conversation",
       15,
       "",
       true,
       false,
       false,
       false,
       false,
       0,
       {"ticker " + GB("托镖失败,对方镖物满"), "escort freed"}},
      {"no goods sets the job state first",
       16,
       "",
       true,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("您没有任何物品"), "escort state 2", "talk hidden", "escort freed"}},
      {"no goods without a handle",
       16,
       "",
       false,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("您没有任何物品"), "talk hidden"}},
      {"deposit too small",
       22,
       "",
       true,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("您的押金不够喔"), "talk hidden", "escort freed"}},
      {"no space readies the shop's sale",
       39,
       "",
       false,
       false,
       true,
       false,
       true,
       0,
       {"ticker " + GB("空间或负重不足"), "sell ready"}},
      {"composition refused stops both automatic compositions",
       41,
       "",
       false,
       false,
       false,
       true,
       true,
       7,
       {"ticker " + GB("等级或原料不够,无法合成"), "composition auto cleared", "chk1 off"}},
      {"organisation money short stops the panel's composition",
       68,
       "",
       false,
       false,
       false,
       false,
       true,
       7,
       {"ticker " + GB("组织钱不够"), "chk1 off"}},
      {"organisation money short without a recipe",
       68,
       "",
       false,
       false,
       false,
       false,
       true,
       0,
       {"ticker " + GB("组织钱不够")}},
      {"a server text", 100, "abc", false, false, false, false, true, 0, {"ticker abc"}},
      {"a composed piece counts on the panel",
       104,
       "ok",
       false,
       false,
       false,
       false,
       true,
       7,
       {"ticker ok", "lbl10 " + GbToDisplayText(GB("成功：")) + "1"}},
      {"a composed piece without a recipe", 104, "ok", false, false, false, false, true, 0, {"ticker ok"}},
      {"composition ended by the server",
       106,
       "end",
       false,
       false,
       false,
       false,
       true,
       7,
       {"ticker end", "chk1 off"}},
      {"publishing failed", 103, "", false, false, false, false, true, 0, {"ticker " + GB("刊登失败")}},
      {"ignored code", 45, "xyz", true, true, true, true, true, 7, {}},
      {"ignored code above the table", 107, "xyz", true, true, true, true, true, 7, {}},
  };
  for (const Case& c : cases) {
    commerce.escort = c.escort;
    commerce.post = c.post;
    commerce.shop = c.shop;
    commerce.composition = c.composition;
    talk.visible = c.talkVisible;
    automation.recipe = c.recipe;
    // The fake keeps its count from case to case. Starting from 0 makes the label of code 104 end
    // in 1 wherever the case stands in the table.
    automation.successes = 0;
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which one failed.
    EXPECT_EQ(Send(c.code, c.rest), c.journal) << c.name;
  }
}

TEST_F(ResultCodesTest, ConsignedGoodsLeaveTheBagsBeforeTheNotice) {
  Tqo_Role& role = *qo_Role;
  // Three normal pieces and one in use share the variant 5, 7; a fifth piece differs only in its
  // 6. Taking two must leave 4 - 2 = 2 of the first variant and 1 of the other.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(role.AddItem(kResultGoods, 5, 7, kSlotNormal));
  ASSERT_TRUE(role.AddItem(kResultGoods, 5, 7, kSlotToolInUse));
  ASSERT_TRUE(role.AddItem(kResultGoods, 6, 7, kSlotNormal));
  // A variant takes five bytes: the item id and the second value as little-endian 16-bit numbers,
  // then one byte. For 30022, 5 and 7 that is 46 75 05 00 07. The body of code 14 puts the number
  // of pieces in front of it.
  const std::string variant = Int16ToLeBytes(kResultGoods) + Int16ToLeBytes(5) + "\x07";
  EXPECT_EQ(Send(14, std::string(1, '\x02') + variant), std::vector<std::string>{"ticker " + GB("托镖成功")});
  // Two normal pieces of the exact variant went; the piece in use and the other variant stay.
  EXPECT_EQ(role.CountItemVariant(kResultGoods, 5, 7), 2);
  EXPECT_EQ(role.CountItemVariant(kResultGoods, 6, 7), 1);
  // A count of 0 removes nothing, yet the notice is still told. The byte is built with the
  // constructor because a literal holding just a zero byte would convert to an empty string.
  EXPECT_EQ(Send(14, std::string(1, '\x00') + variant), std::vector<std::string>{"ticker " + GB("托镖成功")});
  EXPECT_EQ(role.CountItemVariant(kResultGoods, 5, 7), 2);
  // Cut inside the variant: nothing leaves and nothing is told.
  EXPECT_ANY_THROW(h.stage->Dispatch(26, ResultBody(14, std::string(1, '\x02') + variant.substr(0, 3))));
  EXPECT_TRUE(h.TakeJournal().empty());
  EXPECT_EQ(role.CountItemVariant(kResultGoods, 5, 7), 2);
}

// Code 58 carries no item id. Two tickets with different second values are added with a rope
// between them; both tickets must go and the rope must stay, so the removal goes by item and
// neither stops at the first match nor empties the bag.
TEST_F(ResultCodesTest, ExpiredTicketsAreEmptiedFromBagThree) {
  Tqo_Role& role = *qo_Role;
  ASSERT_TRUE(role.AddItem(kResultTicket, 1, 1, kSlotNormal));
  ASSERT_TRUE(role.AddItem(kResultRope, 0, 9, kSlotNormal));
  ASSERT_TRUE(role.AddItem(kResultTicket, 2, 1, kSlotNormal));
  EXPECT_EQ(Send(58), std::vector<std::string>{"ticker " + GB("字花已过期")});
  EXPECT_EQ(role.CountItemSlots(kResultTicket), 0);
  EXPECT_EQ(role.CountItemSlots(kResultRope), 1);
}

// In unsigned 32-bit arithmetic 150 - 200 would wrap to 4294967246, so smaller sums have to be
// clamped to 0. The pairs cover a sum below the fee of 200, the fee exactly, one above it (201
// leaves 1) and an ordinary sum.
TEST_F(ResultCodesTest, TheWeddingHallFeeNeverTakesTheMoneyBelowZero) {
  for (const auto& [before, after] :
       {std::pair<uint32_t, uint32_t>{150, 0}, {200, 0}, {201, 1}, {5000, 4800}}) {
    qo_Role->Money = before;
    EXPECT_EQ(Send(79), std::vector<std::string>{"ticker " + GB("进入结婚礼堂缴交礼金200元")}) << before;
    EXPECT_EQ(qo_Role->Money, after) << before;
  }
}

TEST_F(ResultCodesTest, AutomaticWorkOfModeOneGoesOnWhenSpaceRunsOut) {
  // Without a work spot the next cycle cannot start: the automatic work ends.
  qo_Role->AutoWorkMode = 1;
  Send(39);
  EXPECT_EQ(qo_Role->AutoWorkMode, 0);
  // Mode 2 is left as it is by the same code, so the reaction to running out of space depends on
  // the mode.
  qo_Role->AutoWorkMode = 2;
  Send(39);
  EXPECT_EQ(qo_Role->AutoWorkMode, 2);
}

class ResultScene : public TNullSceneServices {
 public:
  void FinishCurrentEffect() override { ++finished; }
  int32_t finished = 0;
};

// The scene services are replaced for this test alone. Counting the calls shows that the effect is
// ended exactly once, besides the notice.
TEST_F(ResultCodesTest, TheMerchantTooFarEndsTheCurrentEffect) {
  ResultScene scene;
  ScopedGlobal<TSceneServices> installed(SceneServices, &scene);
  EXPECT_EQ(Send(62), std::vector<std::string>{"ticker " + GB("离商人太远")});
  EXPECT_EQ(scene.finished, 1);
}

// The code is first sent with no battle installed, which must pass without effect. In both
// situations nothing goes to the ticker; the mark on the battle object is the one visible result.
TEST_F(ResultCodesTest, TheRobberyMarkGoesToARunningBattleOnly) {
  EXPECT_TRUE(Send(101).empty());
  // The battle is declared before the scope that installs it, so it outlives its place in the
  // global.
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> battle(QM_Fight, fight.get());
  EXPECT_TRUE(Send(101).empty());
  EXPECT_EQ(fight->RobberyMark, 1);
}

TEST_F(ResultCodesTest, AServerLineGoesToTheChatLogAndAnEmptyBodyChangesNothing) {
  Tqo_NoteForm note;
  ScopedGlobal<Tqo_NoteForm> installed(qo_NoteForm, &note);
  EXPECT_TRUE(Send(102, "daily").empty());
  // ASSERT stops the test here if no line arrived, since back() on an empty vector is undefined.
  ASSERT_EQ(note.displayTexts.size(), 1u);
  EXPECT_EQ(note.displayTexts.back(), "daily");
  EXPECT_EQ(note.lineRecords.back().kind, 10);
  EXPECT_EQ(note.lineRecords.back().value, -1);
  // ResultBody would put a code in front, so the empty body is dispatched directly. With no code
  // byte to read, the handler must return without telling anything and without throwing.
  h.stage->Dispatch(26, "");
  EXPECT_TRUE(h.TakeJournal().empty());
}

}  // namespace
