// The command menu's dispatcher: the common refusals in their order with the notice or the bytes each
// command ends in, the translation of raw numbers, the chat-channel cycle and the general command cases.
#include "hud/command_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "support/catalogue_test.h"
#include "support/null_command_menu.h"
#include "ui/window_manager.h"

namespace {

// A world whose facts the test sets and whose effects it records, one line per effect.
class CmdMenuWorld : public TNullCommandWorld {
 public:
  bool QuizRunning() override { return quiz; }
  bool ClanSignUpOpen() override { return clanSignUp; }
  int32_t SceneNumber() override { return scene; }
  int32_t SceneMode() override { return sceneMode; }
  int32_t OwnActionState() override { return actionState; }
  bool ModalWindowActive() override { return modal; }
  bool CasinoOpen() override { return casino; }
  bool PracticeOpen() override { return practice; }
  bool AllowAction() override { return allowAction; }
  int32_t Unconsciousness() override { return unconsciousness; }
  int32_t ConveyanceNumber() override { return conveyance; }
  int32_t OwnMap() override { return map; }
  uint8_t FirstRankByte() override { return rank; }
  uint8_t SecondRankByte() override { return secondRank; }
  bool Redirected() override { return redirected; }
  bool FullAccess() override { return fullAccess; }
  int32_t OwnPersonId() override { return personId; }
  bool LeadsTeamWithMembers() override { return leader; }
  bool ControlPanelVisible() override { return true; }
  bool ShipControlShown() override { return shipShown; }
  int32_t ShipChannel() override { return channel; }
  int32_t PanelChannel() override { return channel; }
  bool ChannelCycleFlag(int32_t number) override { return number >= 0 && number < 8 && cycleFlags[number]; }
  uint32_t Money() override { return money; }
  bool PageBoyFlag() override { return pageBoy; }
  void SetPageBoyFlag(bool flag) override { pageBoy = flag; }
  bool ServantFlag() override { return servant; }
  void SetServantFlag(bool flag) override { servant = flag; }
  bool PorterJobRunning() override { return porterJob; }
  void CancelPorterJob() override { porterJob = false; }
  bool ExchangeCatalogueArrived() override { return exchangeArrived; }
  bool ExtraChannelFlag() override { return extraChannel; }
  bool WindowExists(TWindow window) override { return window == TWindow::PointsQuiz && quizWindow; }

  void Notice(const std::string& text) override { log.push_back("notice " + text); }
  void ChatLine(const std::string& text, uint8_t kind, int32_t value, bool) override {
    log.push_back(Format("chat %u %d ", kind, value) + text);
  }
  void OpenWindow(TWindow window, int32_t argument) override {
    log.push_back(Format("window %d %d", static_cast<int32_t>(window), argument));
  }
  void SelectPanelChannel(int32_t number) override { log.push_back(Format("select %d", number)); }
  void SetPanelChannel(int32_t number) override { log.push_back(Format("panel %d", number)); }
  void SetShipChannel(int32_t number) override { log.push_back(Format("ship %d", number)); }
  void QueueMessage(const std::string& message) override { log.push_back("queue " + ToHex(message)); }
  void AskOkCancel(const std::string& text, int32_t, std::function<void(bool)> answer) override {
    log.push_back("ask " + text);
    pendingAnswer = std::move(answer);
  }

  bool quiz = false, clanSignUp = false, modal = false, casino = false, practice = false, allowAction = true;
  int32_t scene = 100, sceneMode = 0, actionState = 0, unconsciousness = 0, conveyance = 0, map = 100;
  uint8_t rank = 0, secondRank = 0;
  bool redirected = false, fullAccess = false, leader = true, shipShown = false;
  int32_t personId = 5000, channel = 0;
  bool cycleFlags[8] = {};
  uint32_t money = 0;
  bool extraChannel = false;
  bool pageBoy = false, servant = false, porterJob = false, exchangeArrived = false, quizWindow = false;
  std::vector<std::string> log;
  std::function<void(bool)> pendingAnswer;
};

std::string CmdMenuWindowLine(TCommandWorld::TWindow window, int32_t argument) {
  return Format("window %d %d", static_cast<int32_t>(window), argument);
}

class CommandMenuTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    SetCommandWorld(&world_);
  }
  void TearDown() override {
    SetCommandWorld(nullptr);
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Runs a command on a fresh world shaped by `setup`; the world's log and the bytes sent.
  void Run(const std::function<void(CmdMenuWorld&)>& setup, int32_t command) {
    world_ = CmdMenuWorld();
    if (setup) setup(world_);
    form_.RunCommand(command);
  }

  CmdMenuWorld world_;
  Tqo_CommandForm form_;
};

struct CmdMenuGuardCase {
  const char* name;
  std::function<void(CmdMenuWorld&)> setup;
  int32_t command;
  std::vector<std::string> log;  // notices (code page 936) and other effects, in order
  std::string sent;              // hex of the messages queued on the link
};

// 2016 (a team leader's dice table) sends 125/2 when every refusal lets it through; the other rows show
// which refusal stops which command, and that the order of the refusals decides the notice.
TEST_F(CommandMenuTest, CommonRefusalsStopACommandWithTheirNoticeOrSilently) {
  const std::string kDice = "7D 02";
  const std::string kBattle = "notice " + GB("战斗中，不得执行本指令");
  const std::string kMerchant = "notice " + GB("商人,不能使用此指令");
  const CmdMenuGuardCase cases[] = {
      {"nothing in the way", nullptr, 2016, {}, kDice},
      {"quiz",
       [](CmdMenuWorld& w) { w.quiz = true; },
       2016,
       {"notice " + GB("「智力大挑战活动尚未结束」")},
       ""},
      {"clan sign-up window", [](CmdMenuWorld& w) { w.clanSignUp = true; }, 2016, {}, ""},
      {"special scene",
       [](CmdMenuWorld& w) { w.scene = 1742; },
       2016,
       {"notice " + GB("特殊场景不能使用此指令")},
       ""},
      {"event scene", [](CmdMenuWorld& w) { w.scene = 17050; }, 2016, {}, ""},
      {"scene 15934 is not special", [](CmdMenuWorld& w) { w.scene = 15934; }, 2016, {}, kDice},
      {"leap",
       [](CmdMenuWorld& w) { w.actionState = 4; },
       2016,
       {"notice " + GB("轻功跳跃中,不得使用此指令")},
       ""},
      {"modal window", [](CmdMenuWorld& w) { w.modal = true; }, 2016, {}, ""},
      {"modal window lets 1010 through",
       [](CmdMenuWorld& w) {
         w.modal = true;
         w.cycleFlags[3] = true;
       },
       1010,
       {"panel 3"},
       ""},
      {"casino", [](CmdMenuWorld& w) { w.casino = true; }, 2016, {}, ""},
      {"casino lets chat through", [](CmdMenuWorld& w) { w.casino = true; }, 1003, {"select 3"}, ""},
      {"practice", [](CmdMenuWorld& w) { w.practice = true; }, 2016, {}, ""},
      {"light editing", [](CmdMenuWorld& w) { w.sceneMode = 10; }, 1003, {}, ""},
      {"mini-game", [](CmdMenuWorld& w) { w.sceneMode = 3; }, 2016, {}, ""},
      {"mini-game lets chat through", [](CmdMenuWorld& w) { w.sceneMode = 3; }, 1005, {"select 5"}, ""},
      {"rate limit", [](CmdMenuWorld& w) { w.allowAction = false; }, 2016, {}, ""},
      {"battle", [](CmdMenuWorld& w) { w.sceneMode = 2; }, 2016, {kBattle}, ""},
      {"battle refuses 2001", [](CmdMenuWorld& w) { w.sceneMode = 2; }, 2001, {kBattle}, ""},
      {"battle lets 3002 through",
       [](CmdMenuWorld& w) { w.sceneMode = 2; },
       3002,
       {CmdMenuWindowLine(TCommandWorld::TWindow::InnerForceRatio, 0)},
       ""},
      {"battle before merchant",
       [](CmdMenuWorld& w) {
         w.sceneMode = 2;
         w.rank = 11;
       },
       2016,
       {kBattle},
       ""},
      {"unconscious",
       [](CmdMenuWorld& w) { w.unconsciousness = 71; },
       2016,
       {"notice " + GB("昏迷中......")},
       ""},
      {"unconscious at 70", [](CmdMenuWorld& w) { w.unconsciousness = 70; }, 2016, {}, kDice},
      {"ferry",
       [](CmdMenuWorld& w) { w.conveyance = 612; },
       2016,
       {"notice " + GB("在渡轮上，不得执行本指令")},
       ""},
      {"carriage",
       [](CmdMenuWorld& w) { w.conveyance = 301; },
       2016,
       {"notice " + GB("在马车上，不得执行本指令")},
       ""},
      {"carriage lets emotes through", [](CmdMenuWorld& w) { w.conveyance = 301; }, 4023, {}, ""},
      {"jail refuses fights",
       [](CmdMenuWorld& w) { w.map = 98; },
       2000,
       {"notice " + GB("被关在监狱内的玩家，不可使用战斗指令")},
       ""},
      {"jail lets other commands through", [](CmdMenuWorld& w) { w.map = 98; }, 2016, {}, kDice},
      {"prison refuses",
       [](CmdMenuWorld& w) { w.map = 1802; },
       2016,
       {"notice " + GB("狱中不能使用任何指令")},
       ""},
      {"prison: jail notice first",
       [](CmdMenuWorld& w) { w.map = 1802; },
       8004,
       {"notice " + GB("被关在监狱内的玩家，不可使用安全交易指令")},
       ""},
      {"prison lets points through",
       [](CmdMenuWorld& w) { w.map = 1802; },
       8008 /* 8011 */,
       {"chat 12 -1 " + GB("系统讯息: 剩下点数:") + "0" + GB("    可玩期限：永久免费")},
       ""},
      {"merchant 11", [](CmdMenuWorld& w) { w.rank = 11; }, 2016, {kMerchant}, ""},
      {"merchant 145", [](CmdMenuWorld& w) { w.rank = 145; }, 8000, {kMerchant}, ""},
      {"rank 19 is no merchant", [](CmdMenuWorld& w) { w.rank = 19; }, 2016, {}, kDice},
      {"merchant may use 8001 on",
       [](CmdMenuWorld& w) { w.rank = 11; },
       8017 /* 8029 */,
       {CmdMenuWindowLine(TCommandWorld::TWindow::RecipeExchange, 0)},
       ""},
      {"redirected, limited", [](CmdMenuWorld& w) { w.redirected = true; }, 2016, {}, ""},
      {"redirected with full access",
       [](CmdMenuWorld& w) {
         w.redirected = true;
         w.fullAccess = true;
       },
       2016,
       {},
       kDice},
      {"redirected: 1005 takes channel 2",
       [](CmdMenuWorld& w) { w.redirected = true; },
       1005,
       {"select 2"},
       ""},
      {"redirected: 1001 does nothing",
       [](CmdMenuWorld& w) {
         w.redirected = true;
         w.fullAccess = true;
       },
       1001,
       {},
       ""},
      {"reserved id", [](CmdMenuWorld& w) { w.personId = 71; }, 2016, {}, ""},
      {"not a leader",
       [](CmdMenuWorld& w) { w.leader = false; },
       2016,
       {"notice " + GB("非队长或无队员")},
       ""},
  };
  for (const CmdMenuGuardCase& c : cases) {
    RestartSequence();
    Run(c.setup, c.command);
    EXPECT_EQ(world_.log, c.log) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
  }
}

// Raw numbers of pages 2, 3 and 8 are button indexes; the rest stand for themselves.
TEST(CommandMenuTranslation, RawNumbersOfTranslatedPagesAreButtonIndexes) {
  struct Case {
    int32_t raw, command;
  };
  const Case cases[] = {
      {1005, 1005}, {2000, 2000}, {2021, 2024}, {2024, 2033}, {2028, 2035}, {2030, 2023},
      {2031, -1},   {3010, 3010}, {3011, 3011}, {3012, -1},   {4023, 4023}, {5028, 5028},
      {8007, 8008}, {8012, 8019}, {8019, 8021}, {8024, 8037}, {8025, -1},   {-1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateCommand(c.raw), c.command) << c.raw;
}

TEST_F(CommandMenuTest, ItemUseNumber8019OpensThePointsQuiz) {
  Run(nullptr, 8019);
  EXPECT_EQ(world_.log, std::vector<std::string>{CmdMenuWindowLine(TCommandWorld::TWindow::PointsQuiz, 0)});
  EXPECT_EQ(form_.customerMailFlag, 0);
  Run(nullptr, 8012);  // the customer-service button
  EXPECT_EQ(world_.log, std::vector<std::string>{CmdMenuWindowLine(TCommandWorld::TWindow::CustomerMail, 0)});
  EXPECT_EQ(form_.customerMailFlag, 1);
}

// Command 1010 steps to the next channel whose cycle flag is set; it never loops on a channel outside
// the cycle.
TEST_F(CommandMenuTest, ChannelCycleStopsAfterOneRound) {
  struct Case {
    const char* name;
    int32_t current;
    std::vector<int32_t> flags;
    bool limited;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"next set flag", 2, {1, 5}, false, {"panel 5"}},
      {"wraps after 7", 6, {1}, false, {"panel 1"}},
      {"only the current flag", 4, {4}, false, {}},
      {"no flags", 4, {}, false, {}},
      {"current 7 starts at 0", 7, {0}, false, {"panel 0"}},
      {"channel 8, no flags: stops", 8, {}, false, {}},
      {"channel 8 takes the first flag", 8, {6}, false, {"panel 6"}},
      {"limited: 0..2", 1, {5}, true, {"panel 2"}},
      {"limited: after 2 comes 0", 2, {}, true, {"panel 0"}},
  };
  for (const Case& c : cases) {
    Run(
        [&c](CmdMenuWorld& w) {
          w.channel = c.current;
          for (int32_t flag : c.flags) w.cycleFlags[flag] = true;
          w.redirected = c.limited;
        },
        1010);
    EXPECT_EQ(world_.log, c.log) << c.name;
  }
  Run(
      [](CmdMenuWorld& w) {
        w.shipShown = true;
        w.channel = 3;
        w.cycleFlags[0] = true;
      },
      1010);
  EXPECT_EQ(world_.log, std::vector<std::string>{"ship 0"});
}

// Numbers are raw, as the buttons and tags hand them over; the command they translate to is noted.
TEST_F(CommandMenuTest, ServiceCasesSendTheirMessagesOrNotices) {
  struct Case {
    const char* name;
    std::function<void(CmdMenuWorld&)> setup;
    int32_t command;
    std::vector<std::string> log;
    std::string sent;
  };
  const Case cases[] = {
      {"page boy without money",
       [](CmdMenuWorld& w) { w.money = 999; },
       2026 /* 2036 */,
       {"notice " + GB("金钱不足 无法雇用书僮")},
       ""},
      {"page boy hired", [](CmdMenuWorld& w) { w.money = 1000; }, 2026, {}, "9E 37 01"},
      {"page boy already there",
       [](CmdMenuWorld& w) {
         w.money = 1000;
         w.pageBoy = true;
       },
       2026,
       {"notice " + GB("已经有雇用书僮了")},
       ""},
      {"page boy dismissed", [](CmdMenuWorld& w) { w.pageBoy = true; }, 2027 /* 2037 */, {}, "9E 37 02"},
      {"no page boy to dismiss", nullptr, 2027, {}, ""},
      {"merchant's servant",
       [](CmdMenuWorld& w) { w.secondRank = 12; },
       2024 /* 2033 */,
       {"notice " + GB("已经成功雇用仆人了")},
       "9E 34"},
      {"merchant's servant cancelled",
       [](CmdMenuWorld& w) {
         w.secondRank = 12;
         w.servant = true;
       },
       2025 /* 2034 */,
       {"notice " + GB("脚夫功能已取消")},
       "9E 35"},
      {"porter cancelled",
       [](CmdMenuWorld& w) { w.porterJob = true; },
       2025,
       {"notice " + GB("成功取消雇用脚夫")},
       "9E 26"},
      {"porter already hired",
       [](CmdMenuWorld& w) { w.porterJob = true; },
       2024,
       {"notice " + GB("脚夫雇用中...")},
       ""},
      {"no porter here",
       [](CmdMenuWorld& w) { w.scene = 10305; },
       2024,
       {"notice " + GB("此处不可使用脚夫指令")},
       ""},
      {"porter asked", nullptr, 2024, {CmdMenuWindowLine(TCommandWorld::TWindow::PorterChoice, 0)}, "9E 25"},
      {"refused senders", nullptr, 2022 /* 2025 */, {}, "A3 03"},
      {"house tax", nullptr, 2030 /* 2023 */, {}, "9E 18"},
      {"coin exchange asked for", nullptr, 8015 /* 8022 */, {"queue C1 06 01"}, ""},
      {"coin exchange shown",
       [](CmdMenuWorld& w) { w.exchangeArrived = true; },
       8015,
       {CmdMenuWindowLine(TCommandWorld::TWindow::CoinExchange, 0)},
       ""},
      {"nurture bond", nullptr, 3006, {}, "90 03"},
      {"4023 does nothing", nullptr, 4023, {}, ""},
  };
  for (const Case& c : cases) {
    RestartSequence();
    Run(c.setup, c.command);
    EXPECT_EQ(world_.log, c.log) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
  }
}

TEST_F(CommandMenuTest, CancellingTheBondAsksFirstAndSendsOnlyOnOK) {
  Run(nullptr, 3005);
  EXPECT_EQ(world_.log, std::vector<std::string>{"ask " + GB("您确定要取消合体对象")});
  ASSERT_TRUE(world_.pendingAnswer);
  world_.pendingAnswer(false);
  EXPECT_EQ(SentHex(), "");
  world_.pendingAnswer(true);
  EXPECT_EQ(SentHex(), "90 04");
}

TEST_F(CommandMenuTest, PagesShowTheirButtonsAndAPressRunsSixFramesLater) {
  EXPECT_EQ(form_.CommandIdOfButton(1, 12), -1) << "the 13th chat button needs the extra-channel flag";
  world_.extraChannel = true;
  EXPECT_EQ(form_.CommandIdOfButton(1, 12), 1012);
  EXPECT_EQ(form_.CommandIdOfButton(2, 30), 2030);
  EXPECT_EQ(form_.CommandIdOfButton(2, 31), -1);
  EXPECT_EQ(form_.CommandIdOfButton(6, 24), 8024);
  EXPECT_EQ(form_.CommandIdOfButton(3, -1), -1);
  EXPECT_EQ(form_.HintOfButton(3, 11), GB("自宫"));
  EXPECT_EQ(form_.HintOfButton(7, 0), "");

  form_.TabPress(1);
  form_.SetTopRow(1);
  EXPECT_EQ(form_.TopRow(), 0) << "page 1 does not scroll";
  form_.TabPress(2);
  form_.SetTopRow(5);
  EXPECT_EQ(form_.TopRow(), 1) << "page 2 scrolls by one row";

  // Scrolled, column 5 of row 2 shows index (1 + 2) × 8 + 5 = 29: raw 2029, the house state (2022).
  Tqo_MenuHandler manager;
  manager.AddWindow(&form_);
  form_.SetVisible(true);
  form_.ButtonPress(5, 2);
  EXPECT_EQ(form_.pendingCommand, 2029);
  for (int32_t frame = 1; frame < Tqo_CommandForm::kPressFrames; ++frame) form_.PaintAndHitTest(manager);
  EXPECT_TRUE(world_.log.empty());
  EXPECT_TRUE(form_.visible);
  form_.PaintAndHitTest(manager);
  EXPECT_FALSE(form_.visible);
  EXPECT_EQ(world_.log,
            std::vector<std::string>{"notice " + GB("目前你不在家里面或没有任何房子 无法使用此指令")});
  manager.RemoveWindow(&form_);
}

TEST(CommandMenuNames, ValidNameTextSkipsTheSecondByteOfADoubleByteCharacter) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"", false},
      {"abc", true},
      {"a b", false},
      {std::string("a\x1f", 2), false},
      {std::string("\xB0\x20", 2), true},  // a trail byte of 32 is not tested
      {std::string("\xB0\xA1 ", 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Tqo_CommandForm::IsValidNameText(c.text), c.valid) << ToHex(c.text);
}

}  // namespace
