// Message 184's look changes and small state ends, message 190's lifelong NPC school flag and timed
// state ends, and message 199's customer-service chat line, against the real persons, own role,
// pointer and command window, with the NPC data holding a few figures: the look codes' figures, the
// own figure, the map with its own figure, the guessing cursor's delayed change, children, and bodies
// cut short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "battle/battle_director.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "hud/command_menu.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "shell/stage_ctrl.h"
#include "support/family_body.h"
#include "support/null_companion_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "support/zero_bodies.h"
#include "ui/cursor.h"

namespace {

// The own person and one other stand in the test scene. The absent id is never added to it, so its
// record must be passed over without stopping the ones behind it.
constexpr int32_t kLookOwn = 6100;
constexpr int32_t kLookOther = 6101;
constexpr int32_t kLookAbsent = 6102;
constexpr uint16_t kLookScene = 1200;
// NPC ids of the fixture's NPC data and their figures.
constexpr uint16_t kLookNpc = 20000;
constexpr uint16_t kLookNpcFigure = 555;
// Look codes 41038 and 40022 have no record of their own in the fixture's data, yet both are
// expected to end at this NPC's figure 777.
constexpr uint16_t kLookAliasNpc = 41087;
constexpr uint16_t kLookAliasFigure = 777;
constexpr uint16_t kLookFlickerNpc = 41200;
constexpr uint16_t kLookFlickerFigure = 41109;

// Keeps each chat line as one string, its kind, value and link check in front of the text, so "7
// 4711 1 " followed by the text means kind 7, value 4711, links checked.
class LookChatHud : public NoticeRecordingHud {
 public:
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override {
    chat.push_back(Format("%u %d %d ", kind, value, checkLinks ? 1 : 0) + text);
  }
  std::vector<std::string> chat;
};

class LookChildRecorder : public TNullCompanionServices {
 public:
  void SetChildFigure(int32_t childId, uint16_t figure) override {
    calls.push_back(Format("child %d figure %u", childId, figure));
  }
  std::vector<std::string> calls;
};

class LookChangesTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    NpcMainTable = NpcTable{};
    const std::vector<std::pair<uint16_t, uint16_t>> npcs = {
        {kLookNpc, kLookNpcFigure}, {kLookAliasNpc, kLookAliasFigure}, {kLookFlickerNpc, kLookFlickerFigure}};
    for (const auto& [id, figure] : npcs) {
      // The count is raised before it is used as index, so the figures fill records 1 to 3 and
      // record 0 stays blank. The unknown code 30000 relies on that blank record to give figure 0.
      NpcRecord& record = NpcMainTable.Records[++NpcMainTable.Count];
      record.id = id;
      record.figure = figure;
    }
    StartWorld(hud, kLookOwn, kLookScene);
    other = &AddPerson(kLookOther, "other");
    // All three start at 1 because the timed ends of message 190 are seen by their fall to 0, and
    // a value left by an earlier test would hide or fake that.
    Tmav_HighLevelSkill::BreadFullness = 1;
    Tmav_HighLevelSkill::WaterFullness = 1;
    Tmav_HighLevelSkill::ProficiencyDoubling = 1;
  }
  void TearDown() override {
    WorldHandlerTest::TearDown();
    // Restored after the base class has torn down its world, so the table of the fixture lasts as
    // long as that world does.
    NpcMainTable = *savedNpcs;
  }
  // The body is the sub byte, then six bytes for each record: a four-byte person id and a two-byte
  // look code. One record therefore makes seven bytes, the length the cut cases below count on.
  static std::string Looks(const std::vector<std::pair<int32_t, uint16_t>>& records, uint8_t sub = 150) {
    TFamilyBody body(sub);
    for (const auto& [id, code] : records) body.Long(id).Word(code);
    return body.Bytes();
  }

  std::unique_ptr<NpcTable> savedNpcs = std::make_unique<NpcTable>(NpcMainTable);
  LookChatHud hud;
  LookChildRecorder children;
  ScopedGlobal<TCompanionServices> childScope{CompanionServices, &children};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  TQM director;
  ScopedGlobal<TQM> directorScope{QM, &director};
  Tqo_Man* other = nullptr;
};

TEST_F(LookChangesTest, LookCodesBecomeFiguresOnThePersonsOfTheScene) {
  struct Case {
    uint16_t code;
    uint16_t figure;
  };
  // Small codes are translated, not copied: 5 gives 6 and 8 gives 128, while 13 gives 134, so no
  // single offset fits. Codes 4 and 14, just outside that span, stay as they are, as does 10000.
  // NPC ids give the figure of their record.
  const std::vector<Case> cases = {
      {5, 6},
      {8, 128},
      {13, 134},
      {4, 4},
      {14, 14},
      {10000, 10000},
      {kLookNpc, kLookNpcFigure},
      {41038, kLookAliasFigure},
      {40022, kLookAliasFigure},
      {30000, 0},  // an NPC the data lacks: record 0's figure, no figure at all
      {0, 0},
  };
  for (const Case& c : cases) {
    // Both fields start at values no case expects together, so a figure of 0 must really clear
    // them and a handler that did nothing would fail.
    other->Transformed = 1;
    other->FigureId = 1;
    ASSERT_TRUE(Send(184, Looks({{kLookOther, c.code}})));
    EXPECT_EQ(other->FigureId, c.figure) << c.code;
    EXPECT_EQ(other->Transformed, c.figure != 0 ? 1 : 0) << c.code;
  }
  EXPECT_EQ(commands.ownFigureChanged, 0) << "another person's look leaves the own figure";

  // The flickering figures start their frames now; others leave the tick.
  FrameTick += 1234;
  // NPC 41200 leads to figure 41109, and it is the figure's tick that must move. Code 5 then gives
  // figure 6, ten ticks later, and the stored tick must still be the old one.
  ASSERT_TRUE(Send(184, Looks({{kLookOther, kLookFlickerNpc}})));
  EXPECT_EQ(other->FigureTick, FrameTick);
  FrameTick += 10;
  ASSERT_TRUE(Send(184, Looks({{kLookOther, 5}})));
  EXPECT_EQ(other->FigureTick, FrameTick - 10);

  // In map 3345 a person without a figure shows the map's figure.
  qo_SceneCtrl->SceneId = 3345;
  // The same code 0 cleared the person's figure in scene 1200 above; only the scene id differs
  // here.
  ASSERT_TRUE(Send(184, Looks({{kLookOther, 0}})));
  EXPECT_EQ(other->Transformed, 1);
  EXPECT_EQ(other->FigureId, 10102);
}

TEST_F(LookChangesTest, TheOwnPersonsRecordSetsTheOwnFigureAndACutRecordIsNotApplied) {
  // Own person, a person not in the scene, another person, then three bytes of a record.
  std::string body =
      Looks({{kLookOwn, 6}, {kLookAbsent, 7}, {kLookOther, 9}}) + std::string("\x01\x02\x03", 3);
  // The three spare bytes are too few for a record and are ignored, yet the message still counts
  // as handled.
  ASSERT_TRUE(Send(184, body));
  EXPECT_EQ(commands.ownFigure, 7);
  EXPECT_EQ(commands.ownFigureChanged, 1);
  EXPECT_EQ(own->FigureId, 7);
  EXPECT_EQ(own->Transformed, 1);
  EXPECT_EQ(other->FigureId, 129);
  // A record cut inside its look code is dropped.
  ASSERT_TRUE(Send(184, Looks({{kLookOther, 5}}).substr(0, 6)));
  // Six of the seven bytes arrive, so half the code is missing. The figure 129 from the message
  // before must stay, where a full code 5 would have made it 6.
  EXPECT_EQ(other->FigureId, 129);
}

TEST_F(LookChangesTest, AWrongGuessChangesTheOwnFigureWhenTheGuessingCursorEnds) {
  // The first record applies; the own person's record with the final flag 1 waits for the cursor.
  const std::string body = Looks({{kLookOther, 5}, {kLookOwn, 41038}}) + std::string(1, '\x01');
  ASSERT_TRUE(Send(184, body));
  EXPECT_EQ(other->FigureId, 6);
  EXPECT_EQ(own->Transformed, 0);
  EXPECT_EQ(commands.ownFigureChanged, 0);
  // The code is translated on arrival: 41038 is already held as 777, and nothing is shown or
  // announced until the cursor's time runs out.
  EXPECT_EQ(h.stage->PendingFigure, kLookAliasFigure);
  EXPECT_TRUE(cursor.timedRunning);
  EXPECT_EQ(cursor.timedValue, 5000);
  EXPECT_EQ(hud.TakeNotices(), "");

  // One tick past the 5000 the cursor was given, so the next frame ends it, applies the held
  // figure and posts the notice.
  FrameTick += 5001;
  cursor.UpdateFrame();
  EXPECT_EQ(own->Transformed, 1);
  EXPECT_EQ(own->FigureId, kLookAliasFigure);
  EXPECT_EQ(hud.TakeNotices(), GB("猜错了") + "|");

  // A final flag other than 1 is a plain own record.
  ASSERT_TRUE(Send(184, Looks({{kLookOwn, 5}}) + std::string(1, '\x00')));
  EXPECT_EQ(commands.ownFigure, 6);
  EXPECT_EQ(own->FigureId, 6);
}

TEST_F(LookChangesTest, ChildrenTakeFiguresThroughTheChildManager) {
  // Sub 181 uses the same records, but a child is addressed by its person's id plus 30000000, so
  // 6100 becomes 30006100. Figure 0 is passed on too, and the two spare bytes are ignored.
  ASSERT_TRUE(Send(184, Looks({{kLookOwn, 9}, {kLookOther, 0}}, 181) + "xy"));
  EXPECT_EQ(children.calls, (std::vector<std::string>{Format("child %d figure 129", kLookOwn + 30000000),
                                                      Format("child %d figure 0", kLookOther + 30000000)}));
  // The own person's record also sets the own figure in the command window, although the figure
  // itself goes to the child.
  EXPECT_EQ(commands.ownFigure, 129);
  EXPECT_EQ(commands.ownFigureChanged, 1);
}

TEST_F(LookChangesTest, SmallStateMessagesSetTheirFieldsAndTellThem) {
  h.TakeJournal();
  ASSERT_TRUE(Send(184, TFamilyBody(16).Bytes()));
  EXPECT_EQ(qo_Role->SelfFlag, 1);
  commands.quickPointRemoval = 1;
  ASSERT_TRUE(Send(184, TFamilyBody(170).Bytes()));
  EXPECT_EQ(commands.quickPointRemoval, 0);
  EXPECT_EQ(hud.TakeNotices(), GB("自宫成功") + "|" + GB("你的快速消点状态 已经结束了") + "|");

  FrameTick += 77;
  ASSERT_TRUE(Send(184, TFamilyBody(171).Bytes()));
  EXPECT_EQ(commands.targetingTick, FrameTick);
  EXPECT_EQ(cursor.cursorKind, 11);
  EXPECT_TRUE(cursor.targeting);

  // The combatant id is signed, so -3 must come through unchanged, and the number is kept as
  // decimal text.
  ASSERT_TRUE(Send(184, TFamilyBody(173).Long(-3).Word(250).Bytes()));
  EXPECT_EQ(director.GainCombatantId, -3);
  EXPECT_EQ(director.GainNumberText, "250");
  EXPECT_EQ(director.GainShown, 1);
  EXPECT_EQ(director.GainStartTick, FrameTick);
  // Lowered by hand so that the next message, one byte short of its number, can be seen to show
  // nothing.
  director.GainShown = 0;
  EXPECT_FALSE(Send(184, TFamilyBody(173).Long(9).Byte(1).Bytes()));
  EXPECT_EQ(director.GainShown, 0);
  ASSERT_TRUE(Send(184, ZeroBody(184, 173)));
  // A number of zero is still written out as "0", not left empty.
  EXPECT_EQ(director.GainNumberText, "0");
}

TEST_F(LookChangesTest, PillPointsAreToldByTheLastPillUsed) {
  const std::vector<std::pair<uint16_t, std::string>> pills = {
      {28165, GB("你的生生造化丹消了") + "1500" + GB("学点")},
      {28201, GB("你的神佑丹消了") + "1500" + GB("学点")},
      {63555, GB("你的特级神佑丹消了") + "1500" + GB("学点")},
      {28176, ""},
  };
  h.TakeJournal();
  // The message carries only the points; the wording comes from the pill id the command window
  // remembers. An id without a wording, 28176, still opens a box, with empty text.
  for (const auto& [pill, text] : pills) {
    commands.lastPointPill = pill;
    ASSERT_TRUE(Send(184, TFamilyBody(172).Long(1500).Bytes()));
    EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + text}) << pill;
  }
  // Two of the four bytes of the points: the message is refused and no box opens.
  EXPECT_FALSE(Send(184, TFamilyBody(172).Word(1).Bytes()));
  EXPECT_TRUE(h.TakeJournal().empty());
}

TEST_F(LookChangesTest, TheLifelongSchoolFlagAndTheTimedStatesOfMessage190) {
  // Only the value 1 sets the flag; 2 posts the failure notice and leaves it at 0.
  ASSERT_TRUE(Send(190, TFamilyBody(20).Byte(2).Bytes()));
  EXPECT_EQ(qo_Role->LifelongDisciple, 0);
  ASSERT_TRUE(Send(190, TFamilyBody(20).Byte(1).Bytes()));
  EXPECT_EQ(qo_Role->LifelongDisciple, 1);
  EXPECT_EQ(hud.TakeNotices(), GB("设定终身NPC门派失败") + "|" + GB("设定终身NPC门派成功") + "|");
  // Sub 52 with 1 clears the flag and sub 21, which has no further bytes, sets it again. Neither
  // posts a notice, and nor does the sub 20 cut before its byte, which the empty notices below
  // confirm.
  ASSERT_TRUE(Send(190, TFamilyBody(52).Byte(1).Bytes()));
  EXPECT_EQ(qo_Role->LifelongDisciple, 0);
  ASSERT_TRUE(Send(190, TFamilyBody(21).Bytes()));
  EXPECT_EQ(qo_Role->LifelongDisciple, 1);
  EXPECT_FALSE(Send(190, TFamilyBody(20).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), "");

  ASSERT_TRUE(Send(190, TFamilyBody(27).Bytes()));
  EXPECT_EQ(Tmav_HighLevelSkill::BreadFullness, 0);
  EXPECT_EQ(Tmav_HighLevelSkill::WaterFullness, 1);
  ASSERT_TRUE(Send(190, TFamilyBody(28).Bytes()));
  EXPECT_EQ(Tmav_HighLevelSkill::WaterFullness, 0);
  // The bread and water ends each clear their own field only, so the doubling is untouched until
  // the loop.
  EXPECT_EQ(Tmav_HighLevelSkill::ProficiencyDoubling, 1);
  EXPECT_EQ(hud.TakeNotices(), GB("法国面包饱食度时效已过") + "|" + GB("矿泉水饮水度时效已过") + "|");
  for (const uint8_t sub : {24, 25, 26, 29}) {
    // Set again in every round, since the round before has cleared it and the four subs must each
    // do so on their own.
    Tmav_HighLevelSkill::ProficiencyDoubling = 1;
    ASSERT_TRUE(Send(190, TFamilyBody(sub).Bytes()));
    EXPECT_EQ(Tmav_HighLevelSkill::ProficiencyDoubling, 0) << int{sub};
    EXPECT_EQ(hud.TakeNotices(), GB("你的熟练度加倍加成状态 已经结束了") + "|") << int{sub};
  }
}

TEST_F(LookChangesTest, ServiceChatLinesNameTheSpeakerOrTheSystem) {
  // Speaker id 0 is named as the system; other ids are written as signed decimal numbers, as -2
  // shows.
  ASSERT_TRUE(Send(199, TFamilyBody(9).Long(0).Text("hello").Bytes()));
  ASSERT_TRUE(Send(199, TFamilyBody(0).Long(4711).Text("hi").Bytes()));
  // A line without text is accepted and shows the speaker alone, whereas a cut speaker id below is
  // refused and adds no line.
  ASSERT_TRUE(Send(199, TFamilyBody(0).Long(-2).Bytes()));
  EXPECT_EQ(hud.chat, (std::vector<std::string>{"7 0 1 " + GB("<客>系统: ") + "hello",
                                                "7 4711 1 " + GB("<客>") + "4711: hi",
                                                "7 -2 1 " + GB("<客>") + "-2: "}));
  EXPECT_FALSE(Send(199, TFamilyBody(0).Word(1).Bytes()));
  EXPECT_EQ(hud.chat.size(), 3u);
}

}  // namespace
