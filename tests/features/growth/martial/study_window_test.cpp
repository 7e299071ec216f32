// The learning window: its rules (the 8014/8015 exchange, the energy cost, the experience needed, the
// affordable count), the copy book from message 190/1 to the result of 104 and the close box, the
// refusals of the double click, the typed count with the quick spending batch and the timed study, the
// results that update the lists and the role record, the closing rules and the scrolling.
#include "features/growth/martial/study_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "battle/arts/learn_rules.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "features/lists/command_menu_lists.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "services/effect_services.h"
#include "services/growth_services.h"
#include "services/shell_services.h"
#include "shell/effect_services_live.h"
#include "support/art_table_writers.h"
#include "support/byte_builder.h"
#include "support/hex_bytes.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kStudyOwnId = 4321;
constexpr uint16_t kStudyScene = 1001;
constexpr uint16_t kStudySword = 1001;  // a learnt art
constexpr uint16_t kStudyFist = 1002;
constexpr int32_t kStudyNpc = 300;

class StudyServerFlag : public TNullShellServices {
 public:
  bool SpecialServerFlag() override { return on; }
  bool on = false;
};

// Row r of a list at its middle, in screen coordinates (the window stands at 40, 100).
int32_t StudyRowY(int32_t r) {
  return 100 + 180 + 21 * r + 10;
}
constexpr int32_t kStudyOfferX = 40 + 150;

// 104: art, level, proficiency, learning points, energy.
std::string StudyResultBody(uint16_t art, uint16_t level, int32_t proficiency, uint16_t points,
                            uint16_t energy) {
  return Le16(art) + Le16(level) + Le32(static_cast<uint32_t>(proficiency)) + Le16(points) + Le16(energy);
}

bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

class StudyWindowTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kStudyOwnId, kStudyScene);
    savedTick = FrameTick;
    FrameTick = 100000;
    Tqo_Role& role = *qo_Role;
    role.LearningPoints = 500;
    role.Energy = 100;
    role.Insight = 20;
    CommandListState.learningId = 0;
    CommandListState.learningPending = false;
  }
  void TearDown() override {
    if (dox_StudyWugon != nullptr) dox_StudyWugon->FreeAtOnce();
    manager.FlushQueues();
    FrameTick = savedTick;
    WorldHandlerTest::TearDown();
  }

  // A window of the mode with the offers (id, maximum level), its art list opened; the opening tick
  // lies 1 s back so that the first request may go out.
  TDox_StudyWugon& Open(uint8_t mode, const std::vector<std::pair<uint16_t, int32_t>>& offers,
                        int32_t teacher = kStudyNpc) {
    TDox_StudyWugon* window = MakeStudyWindow("master");
    window->mode = mode;
    window->teacherId = mode == TDox_StudyWugon::kModeNpc ? teacher : 0;
    for (const auto& [id, level] : offers) window->AddOffer(Format("art%u", unsigned{id}), id, level);
    window->OpenArtList(0);
    window->lastRequestTime = FrameTick - 1000;
    h.TakeQueued();
    return *window;
  }
  // A press on offer row r, then the double click.
  void LearnOne(TDox_StudyWugon& window, int32_t r) {
    window.MouseDown({}, kStudyOfferX, StudyRowY(r));
    window.DblClick();
  }
  std::vector<std::string> Sent() { return h.TakeQueued(); }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  Tqo_CommandForm commands;
  StudyServerFlag shell;
  uint32_t savedTick = 0;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
};

TEST(StudyRules, ExchangeCostExperienceAndAffordableCount) {
  EXPECT_EQ(ExchangeListArtId(8014), 8015);
  EXPECT_EQ(ExchangeListArtId(8015), 8014);
  EXPECT_EQ(ExchangeListArtId(8013), 8013);
  EXPECT_EQ(ExchangeListArtId(55555), 55555);

  EXPECT_EQ(StudyEnergyCost(0), 20);
  EXPECT_EQ(StudyEnergyCost(20), 10);
  EXPECT_EQ(StudyEnergyCost(40), 2);
  EXPECT_EQ(StudyEnergyCost(255), 2) << "never below 2";

  EXPECT_EQ(StudyExperienceNeeded(0), 0);
  EXPECT_EQ(StudyExperienceNeeded(100), 333333);
  EXPECT_EQ(StudyExperienceNeeded(300), 27000000) << "300^4 leaves 32 bits";

  struct Case {
    int32_t points, energy, cost;
    uint16_t count;
  };
  const Case cases[] = {
      {10, 45, 20, 2},  // 45 pays 20 + 20, 5 is left
      {10, 40, 20, 2},  // exactly two
      {1, 100, 2, 1},   // no more than typed
      {3, 19, 20, 1},   // the first point is always paid (the energy check comes before)
      {0, 100, 2, 0},   // a count below 1 pays nothing
      {-5, 100, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StudyAffordableCount(c.points, c.energy, c.cost), c.count)
        << c.points << " points, energy " << c.energy << ", cost " << c.cost;
}

// The copy book as the server opens it: row 0 is list id 8015, learnt on the wire as 8014; the result
// for 8014 raises basic position 13 and appends the learnt row 8015.
TEST_F(StudyWindowTest, CopyBookFromOpeningToResultAndClose) {
  Deliver(190, HexBytes("01 4F 1F E9 03"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 02"});
  ASSERT_NE(dox_StudyWugon, nullptr);
  TDox_StudyWugon& window = *dox_StudyWugon;
  EXPECT_EQ(window.mode, TDox_StudyWugon::kModeCopyBook);
  EXPECT_EQ(window.offerIds, (std::vector<uint16_t>{8015, 1001}));
  EXPECT_EQ(window.offerMaxLevels, (std::vector<int32_t>{100, 100}));
  EXPECT_TRUE(manager.modal);

  LearnOne(window, 0);
  EXPECT_TRUE(Sent().empty()) << "within 500 ms of the opening";
  FrameTick += 600;
  // A click and a double click on offer row 0 through the window manager, after a frame under the mouse.
  manager.MouseMove(0, kStudyOfferX, StudyRowY(0));
  manager.StartFrame();
  manager.DrawWindows();
  manager.MouseDown(mbLeft, 0, kStudyOfferX, StudyRowY(0));
  manager.MouseUp(mbLeft, 0, kStudyOfferX, StudyRowY(0));
  manager.DblClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"A3 02 4E 1F"});
  EXPECT_FALSE(window.answered);

  Deliver(104, StudyResultBody(8014, 5, 100, 499, 98));
  EXPECT_EQ(+qo_Role->BasicSkills[13].level, 5);
  EXPECT_EQ(+qo_Role->BasicSkills[13].proficiency, 100);
  EXPECT_EQ(qo_Role->LearningPoints, 499);
  EXPECT_EQ(qo_Role->Energy, 98);
  ASSERT_FALSE(window.learntIds.empty());
  EXPECT_EQ(window.learntIds.back(), 8015);
  EXPECT_EQ(window.learntLevels.back(), 5);
  EXPECT_TRUE(window.answered);

  window.closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
  EXPECT_EQ(dox_StudyWugon, nullptr);
}

TEST_F(StudyWindowTest, CopyBookNeedsArtsAndNoOpenWindow) {
  Deliver(190, HexBytes("01"));
  EXPECT_EQ(hud.TakeNotices(), GB("未记录武功无法开启抄本") + "|");
  EXPECT_EQ(dox_StudyWugon, nullptr);
  TDox_StudyWugon& open = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 10}});
  Deliver(190, HexBytes("01 E9 03"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(dox_StudyWugon, &open);
}

// The catalogue's learning rules refuse an art by the double click and by the typed count with their own
// text; reading is never asked.
TEST_F(StudyWindowTest, TheCataloguesRulesRefuseWithTheirText) {
  qo_Role->Sex = 1;
  KFLearnRule femaleOnly = MakeOpenLearnRule(kStudySword);
  femaleOnly.SexRule = 1;
  KFLearnRule readingRule = MakeOpenLearnRule(TDox_StudyWugon::kReadingArt);
  readingRule.SexRule = 1;
  TVO_KFManager catalogue({}, {femaleOnly, readingRule}, {});
  ScopedGlobal<TVO_KFManager> catalogueSlot{KFManager, &catalogue};
  TDox_StudyWugon& window =
      Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}, {TDox_StudyWugon::kReadingArt, 100}});
  LearnOne(window, 0);
  window.PointsEntered(true, 3);
  EXPECT_EQ(hud.TakeNotices(), GB("性别不符,无法学习") + "|" + GB("性别不符,无法学习") + "|");
  EXPECT_TRUE(Sent().empty());
  LearnOne(window, 1);
  EXPECT_EQ(Sent().size(), 1u) << "reading is learnt without the rules";
}

TEST_F(StudyWindowTest, EachTeacherSendsOnePointItsOwnWay) {
  TDox_StudyWugon& npc = Open(TDox_StudyWugon::kModeNpc, {{8015, 100}});
  LearnOne(npc, 0);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 94: teacher 300, wire id 8014, one point, then the sequence and check byte.
  EXPECT_TRUE(StartsWith(sent[0], "5E 2C 01 4E 1F 01 00")) << sent[0];
  npc.FreeAtOnce();

  TDox_StudyWugon& master = Open(TDox_StudyWugon::kModeMaster, {{kStudySword, 100}});
  CommandListState.learningId = 0x01020304;
  LearnOne(master, 0);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 153/18: the person chosen with the command, art 1001, one point.
  EXPECT_TRUE(StartsWith(sent[0], "99 12 04 03 02 01 E9 03 01 00")) << sent[0];
}

TEST_F(StudyWindowTest, DoubleClickRefusalsSendNothing) {
  struct Case {
    std::string name;
    std::function<void(TDox_StudyWugon&)> arrange;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"quick spending", [this](TDox_StudyWugon&) { commands.quickPointRemoval = 1; },
       GB("在快速消点状态下 至少要1000点才能消")},
      {"no learning points", [](TDox_StudyWugon&) { qo_Role->LearningPoints = 0; }, GB("没有学习点数不能学")},
      {"copy book art learnt already",
       [](TDox_StudyWugon& w) {
         w.mode = TDox_StudyWugon::kModeCopyBook;
         qo_Role->Arts[0] = {0, 3, 0, kStudySword};
         w.OpenArtList(0);
       },
       GB("已学到该武功")},
      {"all 50 entries in use",
       [](TDox_StudyWugon&) {
         for (size_t i = 0; i < qo_Role->Arts.size(); ++i)
           qo_Role->Arts[i] = {0, 1, 0, static_cast<uint16_t>(2000 + i)};
       },
       GB("学习项目已满")},
      {"energy 9 below the cost 10", [](TDox_StudyWugon&) { qo_Role->Energy = 9; }, GB("精不足无法学习")},
      {"level at the offer's maximum",
       [](TDox_StudyWugon& w) {
         qo_Role->Arts[0] = {0, 10, 0, kStudySword};
         w.OpenArtList(0);
       },
       GB("学习的技能等级已达极限")},
      {"combat experience below level^4 div 300",
       [](TDox_StudyWugon& w) {
         qo_Role->Arts[0] = {0, 9, 0, kStudySword};
         qo_Role->CombatExperience = 20;  // 9^4 div 300 = 21
         w.offerMaxLevels[0] = 100;
         w.OpenArtList(0);
       },
       GB("实战经验不足")},
      {"within 500 ms of the last request", [](TDox_StudyWugon& w) { w.lastRequestTime = FrameTick - 500; },
       ""},
      {"special-server flag outside the copy book", [this](TDox_StudyWugon&) { shell.on = true; }, ""},
  };
  for (const Case& c : cases) {
    qo_Role->LearningPoints = 500;
    qo_Role->Energy = 100;
    qo_Role->Arts.fill({});
    qo_Role->CombatExperience = 0;
    commands.quickPointRemoval = 0;
    shell.on = false;
    TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 10}});
    c.arrange(window);
    LearnOne(window, 0);
    EXPECT_TRUE(Sent().empty()) << c.name;
    EXPECT_EQ(hud.TakeNotices(), c.notice.empty() ? "" : c.notice + "|") << c.name;
    EXPECT_TRUE(window.answered) << c.name;
    window.FreeAtOnce();
    manager.FlushQueues();
  }
}

TEST_F(StudyWindowTest, ADoubleClickOutsideTheOfferAreaOrWithoutOfferFocusDoesNothing) {
  qo_Role->BasicSkills[0] = {4, 7};
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 10}});
  window.MouseDown({}, 40 + 450, StudyRowY(0));  // the learnt row 0: focus leaves the offers
  EXPECT_EQ(window.learntSelection, 0);
  window.DblClick();
  window.MouseDown({}, 40 + 95, StudyRowY(0));  // the offer area beside the rows: no focus
  EXPECT_TRUE(window.offerAreaHit);
  window.DblClick();
  EXPECT_TRUE(Sent().empty());
  LearnOne(window, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(StudyWindowTest, TypedCountsAreCheckedAndPaidFromEnergy) {
  qo_Role->Energy = 45;
  qo_Role->Insight = 0;  // cost 20
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}, {kStudyFist, 100}});
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  window.RightMouseDown({}, kStudyOfferX, StudyRowY(1));
  EXPECT_EQ(window.offerSelection, 1);
  ASSERT_TRUE(input.numberAnswer);
  input.numberAnswer(true, 10);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(StartsWith(sent[0], "5E 2C 01 EA 03 02 00")) << "two of ten points paid: " << sent[0];
  EXPECT_EQ(window.affordableCount, 2);
  EXPECT_EQ(qo_Role->Energy, 45) << "the role's energy waits for the result";

  window.lastRequestTime = FrameTick - 1000;
  window.PointsEntered(true, 0);
  window.PointsEntered(true, -3);
  window.PointsEntered(false, 10);
  EXPECT_TRUE(Sent().empty()) << "a count below 1 and a cancel send nothing";
  window.PointsEntered(true, 501);
  EXPECT_EQ(hud.TakeNotices(), GB("学习点数不足") + "|");
  qo_Role->Energy = 19;
  window.PointsEntered(true, 3);
  EXPECT_EQ(hud.TakeNotices(), GB("精不足无法学习") + "|");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StudyWindowTest, ACopyBookAsksNoCount) {
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeCopyBook, {{kStudySword, 100}});
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  window.RightMouseDown({}, kStudyOfferX, StudyRowY(0));
  EXPECT_FALSE(input.numberAnswer);
  EXPECT_EQ(window.offerSelection, -1);
}

TEST_F(StudyWindowTest, QuickSpendingSendsOneBatchAfterTheWaitAtTheRate) {
  commands.quickPointRemoval = 1;
  commands.quickPointRate = 250;
  qo_Role->LearningPoints = 6000;
  qo_Role->Spirit = 30;
  qo_Role->InnerForce = 40;
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {{8015, 100}});
  window.offerSelection = 0;
  window.PointsEntered(true, 999);
  EXPECT_EQ(hud.TakeNotices(), GB("在快速消点状态下 至少要1000点才能消") + "|");
  window.PointsEntered(true, 5000);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 AA"});
  EXPECT_EQ(qo_Role->Energy, 0);
  EXPECT_EQ(qo_Role->Spirit, 0);
  EXPECT_EQ(qo_Role->InnerForce, 0);
  EXPECT_EQ(window.quickWait, 20000u);

  window.Tick();
  EXPECT_TRUE(Sent().empty()) << "no batch before the server's go";
  commands.targetingTick = FrameTick;  // 184/171
  FrameTick += 20000;
  window.Tick();
  EXPECT_TRUE(Sent().empty());
  FrameTick += 1;
  window.Tick();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(StartsWith(sent[0], "5E 2C 01 4E 1F 88 13")) << "5000 points of wire id 8014: " << sent[0];
  EXPECT_EQ(commands.targetingTick, 0u);
  EXPECT_FALSE(window.answered);
}

TEST_F(StudyWindowTest, TheQuickBatchGoesAtOnceWhenTheStateEndedAndARateOfZeroDividesNothing) {
  commands.quickPointRemoval = 1;
  commands.quickPointRate = 0;
  qo_Role->LearningPoints = 6000;
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeMaster, {{kStudySword, 100}});
  window.offerSelection = 0;
  window.PointsEntered(true, 5000);
  EXPECT_EQ(window.quickWait, 20000u) << "a rate of 0 counts as the default 250";
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 AA"});
  commands.targetingTick = FrameTick;
  commands.quickPointRemoval = 0;  // 184/170
  window.Tick();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(StartsWith(sent[0], "99 12 00 00 00 00 E9 03 88 13")) << sent[0];
}

TEST_F(StudyWindowTest, TheStrongPillsLimitEndsQuickSpendingAfterEightMinutes) {
  commands.quickPointRemoval = 1;
  commands.quickPointLimitStart = FrameTick;
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}});
  FrameTick += 480000;
  window.Tick();
  EXPECT_EQ(commands.quickPointRemoval, 1);
  FrameTick += 1;
  window.Tick();
  EXPECT_EQ(commands.quickPointRemoval, 0);
  EXPECT_EQ(commands.quickPointLimitStart, 0u);
  EXPECT_EQ(hud.TakeNotices(), GB("你的快速消点状态 已经结束了") + "|");
}

TEST_F(StudyWindowTest, UnderTheSpecialServerFlagAnNpcTeachesAfterSixtySeconds) {
  shell.on = true;
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}});
  window.offerSelection = 0;
  window.PointsEntered(true, 3);
  EXPECT_EQ(hud.TakeNotices(), GB("精不足无法学习") + "|") << "energy 100 is below 200";
  EXPECT_EQ(window.timedStudyStart, 0u);
  qo_Role->Energy = 200;
  window.PointsEntered(true, 3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(window.timedStudyStart, FrameTick);
  EXPECT_EQ(cursor.cursorKind, 11);
  EXPECT_TRUE(cursor.targeting);
  FrameTick += 60000;
  window.Tick();
  EXPECT_TRUE(Sent().empty());
  FrameTick += 1;
  window.Tick();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(StartsWith(sent[0], "5E 2C 01 E9 03 03 00")) << "the typed count: " << sent[0];
  EXPECT_EQ(window.timedStudyStart, 0u);
  EXPECT_FALSE(cursor.targeting);
}

TEST_F(StudyWindowTest, ResultsUpdateTheListsAndTheRoleRecord) {
  for (int32_t i = 0; i < 10; ++i)
    qo_Role->Arts[static_cast<size_t>(i)] = {0, 1, 1, static_cast<uint16_t>(2000 + i)};
  qo_Role->ReadingArtLevel = 2;
  TDox_StudyWugon& window =
      Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}, {TDox_StudyWugon::kReadingArt, 100}});
  ASSERT_EQ(window.learntIds.size(), 11u);
  EXPECT_EQ(window.learntIds[0], TDox_StudyWugon::kReadingArt) << "reading comes before the learnt arts";

  // A known art at row 9 is selected and scrolled into view.
  GrowthLive().ShowStudyResult("2008@4@50@400@90@");
  EXPECT_EQ(window.learntSelection, 9);
  EXPECT_EQ(window.learntTop, 2);
  EXPECT_EQ(window.learntLevels[9], 4);
  EXPECT_EQ(+qo_Role->Arts[8].level, 4);
  EXPECT_EQ(+qo_Role->Arts[8].experience, 50);
  EXPECT_EQ(qo_Role->LearningPoints, 400);

  // A new art goes to the first free entry and the list scrolls to its end.
  GrowthLive().ShowStudyResult("1001@1@5@399@80@");
  EXPECT_EQ(window.learntIds.back(), kStudySword);
  EXPECT_EQ(window.learntNames.back(), "art1001");
  EXPECT_EQ(window.learntTop, 4);
  EXPECT_EQ(+qo_Role->Arts[10].artId, kStudySword);
  EXPECT_EQ(window.learntThumb->top, 307);

  GrowthLive().SetLearningSummary("55555@3@9@398@70@");
  EXPECT_EQ(qo_Role->ReadingArtLevel, 3);
  EXPECT_EQ(qo_Role->ReadingArtExperience, 9);

  const std::vector<std::string> ignored = {"1001@2@5@300@", "1001@2@x@300@60@", "1001@2@5@300@60",
                                            "70000@1@1@300@60@", "-1@1@1@300@60@"};
  for (const std::string& text : ignored) {
    GrowthLive().ShowStudyResult(text);
    EXPECT_EQ(qo_Role->LearningPoints, 398) << text;
    EXPECT_EQ(window.learntIds.size(), 12u) << text;
  }
  GrowthLive().ShowStudyResult("1002@1@5@300@60@");
  EXPECT_EQ(window.learntIds.size(), 12u) << "an art in neither list adds no row";
}

TEST_F(StudyWindowTest, TheLearntListFollowsTheRoleWithTheExchangedIds) {
  qo_Role->BasicSkills[0] = {3, 0};
  qo_Role->BasicSkills[13] = {0, 12};
  qo_Role->BasicSkills[14] = {7, 0};
  qo_Role->Arts[1] = {0, 5, 0, kStudyFist};
  qo_Role->Arts[2] = {0, 0, 0, kStudySword};  // level and proficiency 0: left out
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {});
  EXPECT_EQ(window.learntIds, (std::vector<uint16_t>{8001, 8015, 8014, kStudyFist}));
  EXPECT_EQ(window.learntRowsShown, 4);
  EXPECT_EQ(window.offerRowsShown, 0);
}

TEST_F(StudyWindowTest, ClosingWaitsForAYoungRequestAndRecountsTheArts) {
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}});
  CommandListState.learningPending = true;
  qo_Role->Arts[3].artId = kStudyFist;
  qo_Role->ArtCount = 0;
  LearnOne(window, 0);
  Sent();
  FrameTick += 4999;
  window.CloseWindow();
  EXPECT_EQ(dox_StudyWugon, &window);
  EXPECT_TRUE(Sent().empty());
  FrameTick += 1;
  window.CloseWindow();
  EXPECT_EQ(dox_StudyWugon, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&window));
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
  EXPECT_EQ(qo_Role->ArtCount, 1);
  EXPECT_FALSE(CommandListState.learningPending);
}

TEST_F(StudyWindowTest, MovingAwayClosesTheWindow) {
  TDox_StudyWugon& byClick = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}});
  own->X += 1;
  LearnOne(byClick, 0);
  EXPECT_EQ(dox_StudyWugon, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
  manager.FlushQueues();

  own->X -= 1;
  TDox_StudyWugon& byFrame = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}});
  LearnOne(byFrame, 0);
  Sent();
  own->Y += 1;
  byFrame.PaintAndHitTest(manager);
  EXPECT_EQ(dox_StudyWugon, nullptr) << "a frame closes it even with a request outstanding";
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
}

TEST_F(StudyWindowTest, OutsideEventsFreeTheWindowWithoutTheClosingSteps) {
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, {{kStudySword, 100}});
  EXPECT_TRUE(EffectServicesLive().StudyWindowExists());
  LearnOne(window, 0);
  Sent();
  GrowthLive().ClearStudyWindowWaiting();
  EXPECT_TRUE(window.answered);
  GrowthLive().CloseStudyWindow();
  EXPECT_EQ(dox_StudyWugon, nullptr);
  EXPECT_FALSE(GrowthLive().StudyWindowPresent());
  EXPECT_FALSE(EffectServicesLive().StudyWindowExists());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StudyWindowTest, TheNpcOpenerAndTheMastersListOpenTheirModes) {
  TStudyArtList list;
  list.names = {"reading"};
  list.arts = {TDox_StudyWugon::kReadingArt};
  list.levels = {100};
  list.teacher = 39032;
  list.title = "npc master";
  EffectServicesLive().OpenStudyWindow(list);
  ASSERT_NE(dox_StudyWugon, nullptr);
  EXPECT_EQ(dox_StudyWugon->mode, TDox_StudyWugon::kModeNpc);
  EXPECT_EQ(dox_StudyWugon->teacherId, 39032);
  EXPECT_EQ(dox_StudyWugon->masterName, "npc master");
  EXPECT_TRUE(dox_StudyWugon->visible);

  GrowthLive().CreateLearningWindow({"sword"}, {kStudySword}, {30}, "teacher");
  ASSERT_NE(dox_StudyWugon, nullptr);
  EXPECT_FALSE(dox_StudyWugon->visible) << "filled, not yet opened";
  GrowthLive().OpenLearningArtList(1);
  EXPECT_EQ(dox_StudyWugon->mode, TDox_StudyWugon::kModeMaster);
  EXPECT_EQ(dox_StudyWugon->offerMaxLevels, std::vector<int32_t>{30});
  EXPECT_TRUE(dox_StudyWugon->visible);
}

TEST_F(StudyWindowTest, ScrollingMovesTheTopAndTheThumb) {
  std::vector<std::pair<uint16_t, int32_t>> offers;
  for (uint16_t i = 0; i < 20; ++i) offers.push_back({static_cast<uint16_t>(3000 + i), 100});
  TDox_StudyWugon& window = Open(TDox_StudyWugon::kModeNpc, offers);
  EXPECT_EQ(window.offerRowsShown, 8);
  EXPECT_EQ(window.offerThumb->top, 177);
  window.ScrollOfferUp();
  EXPECT_EQ(window.offerTop, 0);
  for (int32_t i = 0; i < 15; ++i) window.ScrollOfferDown();
  EXPECT_EQ(window.offerTop, 12) << "20 rows, 8 shown";
  EXPECT_EQ(window.offerThumb->top, 307);
  window.offerThumb->top = 242;
  window.OfferThumbMoved();
  EXPECT_EQ(window.offerTop, 6);
  window.PlaceOfferThumb();
  EXPECT_EQ(window.offerThumb->top, 242);
  // A press on the track above the thumb scrolls up one row.
  window.MouseDown({}, 40 + 310, 100 + 180);
  EXPECT_EQ(window.offerTop, 5);
  // The row pressed counts from the top shown.
  window.MouseDown({}, kStudyOfferX, StudyRowY(2));
  EXPECT_EQ(window.offerSelection, 7);
}

}  // namespace
