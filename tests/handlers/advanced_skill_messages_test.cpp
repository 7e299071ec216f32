// Message 189's advanced life skills: the prospecting radar, work-area grants and workers, skill
// progress, restoring, repairing between two players and the gold stove's rounds (with its servant's
// money limits and its rounds at 0); windows that do not exist are left alone.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "handlers/advanced_skill_routines.h"
#include "services/growth_services.h"
#include "services/world_object_services.h"
#include "support/family_body.h"
#include "support/null_growth_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Sends bodies of message 189 through the handler and compares what each leaves behind: ticker
// notices, window calls, fields of the own role and the static state of Tmav_HighLevelSkill. Two
// recording services take the place of the growth and world object globals for the length of a
// test, so no real window is needed. Window calls are kept as text in one ordered log, which Take
// empties; a check therefore covers what happened since the previous Take. Most tests end with a
// body cut short, for which the send must return false.
constexpr int32_t kAdvancedHelperId = 7201;
constexpr int32_t kAdvancedStrangerId = 7202;
constexpr uint16_t kAdvancedOre = 41001;
constexpr uint16_t kAdvancedWorkArea = 12;

// Records the calls the handler makes on the growth windows. All recording methods share one log,
// so the order between different calls is checked too. The two queries log nothing and answer from
// flags that a test sets beforehand.
class AdvancedSkillWindows : public TNullGrowthServices {
 public:
  void ShowProspectRadar(uint32_t now, uint8_t state, uint16_t resource, uint8_t direction) override {
    calls.push_back(Format("radar %u %u %u %u", now, state, resource, direction));
  }
  void SetRadarState(uint8_t state) override { calls.push_back(Format("radar state %u", state)); }
  void ApplyWorkResult(const std::string& body) override { calls.push_back("work result " + body); }
  void ApplyWorkReward(const std::string& body) override { calls.push_back("work reward " + body); }
  void ShowPermittedWorkers(const std::vector<std::string>& names) override {
    std::string line = "workers";
    for (const std::string& name : names) line += " " + name;
    calls.push_back(line);
  }
  bool RepairWindowExists() override { return repairOpen; }
  // Logs only when the window was missing, so a second call leaves no trace. This lets a test tell
  // a window that was made from one that was merely shown or filled.
  void MakeRepairWindow() override {
    if (!repairOpen) calls.push_back("repair made");
    repairOpen = true;
  }
  void ShowRepairWindow() override { calls.push_back("repair shown"); }
  void AddRepairItem(int32_t grid, uint16_t item, uint16_t second, uint8_t state) override {
    calls.push_back(Format("repair add %d %u %u %u", grid, item, second, state));
  }
  void RemoveRepairItem(int32_t grid, uint16_t item, uint16_t second, uint8_t state) override {
    calls.push_back(Format("repair remove %d %u %u %u", grid, item, second, state));
  }
  void CopyRepairInformation(uint16_t item) override { calls.push_back(Format("repair info %u", item)); }
  void ShowRepairFee(int32_t fee) override { calls.push_back(Format("repair fee %d", fee)); }
  // Logs even when no window is open, so a close that the handler should have left out appears as
  // an extra entry.
  void CloseRepairWindow() override {
    repairOpen = false;
    calls.push_back("repair close");
  }
  bool GoldStovePresent() override { return stoveOpen; }
  void SetStoveWorkStart(uint32_t tick) override { calls.push_back(Format("stove start %u", tick)); }
  void StartNextStoveRound() override { calls.push_back("stove next"); }
  void SetStoveResultFlag() override { calls.push_back("stove result"); }

  // Hands over the log and leaves it empty in one step, so no call is counted in two checks.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  bool repairOpen = false;
  // Open by default, because the stove round tests expect calls; a test clears it to see that a
  // missing stove gets none.
  bool stoveOpen = true;
  std::vector<std::string> calls;
};

// A work area store that knows one area, number 12. It keeps the arguments of the last worker
// call, so a message that was ignored shows by the earlier values still standing.
class AdvancedSkillAreas : public TNullWorldObjectServices {
 public:
  void LoadWorkAreas(const std::string& body) override { loaded.push_back(body); }
  bool WorkAreaExists(uint16_t areaId) override { return areaId == kAdvancedWorkArea; }
  void SetWorkAreaWorkers(uint16_t areaId, const std::vector<int32_t>& ids) override {
    workerArea = areaId;
    workers = ids;
  }
  std::vector<std::string> loaded;
  uint16_t workerArea = 0;
  std::vector<int32_t> workers;
};

// The world for these tests, with one known person besides the own one. The stranger's id is never
// added, which gives the handler an id without a name.
class AdvancedSkillTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    AddPerson(kAdvancedHelperId, "helper");
    // These fields are static and outlive a test, so each test sets them back. actionStart begins
    // at 1, not 0, because 0 is what a stopped action leaves; only then can a stop be seen.
    Tmav_HighLevelSkill::State.actionStart = 1;
    Tmav_HighLevelSkill::RepairerFlag = 0;
    Tmav_HighLevelSkill::RepairBusy = 0;
    Tmav_HighLevelSkill::StoveRounds = 0;
    Tmav_HighLevelSkill::StoveServant = 0;
    Tmav_HighLevelSkill::StoveServantLevel = 0;
    Tmav_HighLevelSkill::RestoreEntries.clear();
    Tmav_HighLevelSkill::ChosenRestoreEntry = -1;
  }
  void TearDown() override {
    Tmav_HighLevelSkill::RestoreEntries.clear();
    Tmav_HighLevelSkill::ChosenRestoreEntry = -1;
    WorldHandlerTest::TearDown();
  }
  bool Send189(const TFamilyBody& body) { return Send(189, body.Bytes()); }
  bool Send189(const std::string& body) { return Send(189, body); }
  // Runs the cases: each body's notices and window calls; a cut-short body ends the message.
  void RunCases(const std::vector<HandlerCase>& cases) {
    // The cases run in order in one world and build on each other: a repair window made by the
    // first is still open for the second. A failed send ends this helper, not the test that called
    // it.
    for (const HandlerCase& c : cases) {
      ASSERT_TRUE(Send189(c.body)) << c.name;
      // Compared as a list, not through TakeNotices, so the notices have to be cleared by hand
      // below.
      EXPECT_EQ(hud.notices, c.notices) << c.name;
      EXPECT_EQ(windows.Take(), c.calls) << c.name;
      hud.notices.clear();
    }
  }

  NoticeRecordingHud hud;
  AdvancedSkillWindows windows;
  AdvancedSkillAreas areas;
  // Declared after the services they install. Members are destroyed in reverse order, so the
  // globals get their former values back before the recorders go.
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &windows};
  ScopedGlobal<TWorldObjectServices> areaScope{WorldObjectServices, &areas};
};

TEST_F(AdvancedSkillTest, ProspectingShowsTheRadarOrSaysWhyNot) {
  // The radar call carries this tick as its first value. The "found" body holds state 2, direction
  // 7, resource 300, while the call takes the resource before the direction: "radar 5000 2 300 7".
  FrameTick = 5000;
  RunCases({
      {"found", TFamilyBody(1).Byte(1).Byte(2).Byte(7).Word(300).Bytes(), {}, {"radar 5000 2 300 7"}},
      {"none left", TFamilyBody(1).Byte(2).Bytes(), {GB("已经没有资源可探勘了")}, {}},
      {"three areas", TFamilyBody(1).Byte(3).Bytes(), {GB("你目前的资源区已经有3个了 不能在探勘了")}, {}},
      {"radar state", TFamilyBody(5).Byte(4).Bytes(), {}, {"radar state 4"}},
      {"work result", TFamilyBody(6).Text("abc").Bytes(), {}, {"work result abc"}},
      {"work reward", TFamilyBody(19).Text("xy").Bytes(), {}, {"work reward xy"}},
  });
  // The resource has one byte where two are needed, and no radar may be shown from the part that
  // was read.
  EXPECT_FALSE(Send189(TFamilyBody(1).Byte(1).Byte(2).Byte(7).Byte(1)));
  EXPECT_TRUE(windows.Take().empty());
  // The rest of this body goes unread to the area service, not to the windows.
  ASSERT_TRUE(Send189(TFamilyBody(2).Text("areas")));
  EXPECT_EQ(areas.loaded, std::vector<std::string>{"areas"});
}

// The byte after the person's id selects the outcome; 1 is followed by the area, 2 to 4 by
// nothing. A granted person who is not known is still reported, with an empty name before the
// text.
TEST_F(AdvancedSkillTest, AWorkAreaGrantIsStoredForTheOwnRoleAndToldForOthers) {
  RunCases({
      {"own",
       TFamilyBody(3).Long(kWorldOwnId).Byte(1).Word(kAdvancedWorkArea).Bytes(),
       {GB("你已被授权在此资源区工作")},
       {}},
      {"other",
       TFamilyBody(3).Long(kAdvancedHelperId).Byte(1).Word(99).Bytes(),
       {"helper" + GB("已被授权使用此资源区")},
       {}},
      {"unknown",
       TFamilyBody(3).Long(kAdvancedStrangerId).Byte(1).Word(99).Bytes(),
       {GB("已被授权使用此资源区")},
       {}},
      {"full", TFamilyBody(3).Long(kAdvancedHelperId).Byte(2).Bytes(), {GB("人数已满 授权失败")}, {}},
      {"skill",
       TFamilyBody(3).Long(kAdvancedHelperId).Byte(3).Bytes(),
       {GB("被授权人技能不足 授权失败")},
       {}},
      {"elsewhere",
       TFamilyBody(3).Long(kAdvancedHelperId).Byte(4).Bytes(),
       {GB("对方在别的资源区已被授权 一个人只能被授权一个工作区")},
       {}},
  });
  // The grants to others named area 99, so 12 here shows that only the own grant was stored.
  EXPECT_EQ(qo_Role->WorkAreaId, kAdvancedWorkArea);
  EXPECT_FALSE(Send189(TFamilyBody(3).Long(kWorldOwnId).Byte(1).Byte(1)));
  EXPECT_EQ(qo_Role->WorkAreaId, kAdvancedWorkArea);
}

// The area service gets every id, the window only the names of persons who can be found. Of helper
// and stranger, both reach the area but only "helper" is listed.
TEST_F(AdvancedSkillTest, WorkersFillAnExistingWorkAreaAndItsWindowWithKnownNames) {
  ASSERT_TRUE(
      Send189(TFamilyBody(9).Word(kAdvancedWorkArea).Long(kAdvancedHelperId).Long(kAdvancedStrangerId)));
  EXPECT_EQ(areas.workerArea, kAdvancedWorkArea);
  EXPECT_EQ(areas.workers, (std::vector<int32_t>{kAdvancedHelperId, kAdvancedStrangerId}));
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"workers helper"});
  // A work area the manager does not hold: nothing.
  ASSERT_TRUE(Send189(TFamilyBody(9).Word(kAdvancedWorkArea + 1).Long(kAdvancedHelperId)));
  EXPECT_TRUE(windows.Take().empty());
  EXPECT_EQ(areas.workerArea, kAdvancedWorkArea);
  // Half an id is left after the whole one, which fails the message. The log is then emptied
  // unchecked, so that the next comparison starts from nothing.
  EXPECT_FALSE(Send189(TFamilyBody(9).Word(kAdvancedWorkArea).Long(kAdvancedHelperId).Word(1)));
  windows.Take();
  // Four permit slots: ids beyond them are ignored, and the area is the one the permit window serves.
  Tmav_HighLevelSkill::PermitAreaId = 0;
  // The helper is the fifth id and falls outside the four slots. Ids 1 to 4 belong to nobody
  // known, so the window is told an empty list.
  ASSERT_TRUE(Send189(
      TFamilyBody(9).Word(kAdvancedWorkArea).Long(1).Long(2).Long(3).Long(4).Long(kAdvancedHelperId)));
  EXPECT_EQ(areas.workers, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"workers"});
  EXPECT_EQ(Tmav_HighLevelSkill::PermitAreaId, kAdvancedWorkArea);
  // SetUp does not reset this static field, so the test puts it back itself.
  Tmav_HighLevelSkill::PermitAreaId = 0;
}

TEST_F(AdvancedSkillTest, SkillProgressSetsTheEntryAndVitalityAndStopsWorkWhenVitalityIsLow) {
  qo_Role->AdvancedSkills = {};
  // Two entries that differ in their first value. The message names 2 and 1, so the second entry
  // must change while the first keeps its experience of 50.
  qo_Role->AdvancedSkills[0] = {1, 1, 5, 50};
  qo_Role->AdvancedSkills[1] = {2, 1, 6, 60};
  ASSERT_TRUE(Send189(TFamilyBody(8).Byte(2).Byte(1).Byte(9).Long(900).Word(40)));
  // Unary plus makes a promoted copy, so the check compares and prints a number and binds no
  // reference to the field itself.
  EXPECT_EQ(+qo_Role->AdvancedSkills[1].level, 9);
  EXPECT_EQ(+qo_Role->AdvancedSkills[1].experience, 900);
  EXPECT_EQ(+qo_Role->AdvancedSkills[0].experience, 50);
  EXPECT_EQ(qo_Role->Energy, 40);
  // A vitality of 40 is still enough to go on; the 39 sent below is the first value that stops the
  // work.
  EXPECT_NE(Tmav_HighLevelSkill::State.actionStart, 0u);
  EXPECT_TRUE(hud.notices.empty());

  cursor.cursorKind = 7;
  ASSERT_TRUE(Send189(TFamilyBody(8).Byte(2).Byte(1).Byte(9).Long(901).Word(39)));
  EXPECT_EQ(Tmav_HighLevelSkill::State.actionStart, 0u);
  EXPECT_EQ(hud.TakeNotices(), GB("精不足 无法修炼") + "|" + GB("进阶技能 修练中...") + "|");
  EXPECT_FALSE(Send189(TFamilyBody(8).Byte(2).Byte(1).Byte(9).Long(902).Byte(1)));
  // Still 901, not 902: the vitality was cut short, and nothing is stored before the whole record
  // has been read.
  EXPECT_EQ(+qo_Role->AdvancedSkills[1].experience, 901);
}

TEST_F(AdvancedSkillTest, AFailedRestoreStillTakesTheChosenItemAndGivesTheReturnedOnes) {
  // The chosen entry names variant 3 at grade 0, but the role carries that variant only at grade
  // 20. The piece must be taken all the same.
  Tmav_HighLevelSkill::RestoreEntries = {{kAdvancedOre, 3, 0, 0}};
  Tmav_HighLevelSkill::ChosenRestoreEntry = 0;
  qo_Role->AddItem(kAdvancedOre, 3, 20, kSlotNormal);  // only a grade-20 piece is carried
  // Result 2 is the failure. Each returned item follows as five bytes (id, variant, grade) and
  // adds one piece.
  ASSERT_TRUE(Send189(
      TFamilyBody(10).Byte(2).Word(kAdvancedOre + 1).Word(4).Byte(0).Word(kAdvancedOre + 2).Word(5).Byte(0)));
  EXPECT_EQ(hud.TakeNotices(), GB("还原失败") + "|");
  EXPECT_EQ(qo_Role->CountItemVariant(kAdvancedOre, 3, 20), 0);
  EXPECT_EQ(qo_Role->CountItemVariant(kAdvancedOre + 1, 4, 0), 1);
  EXPECT_EQ(qo_Role->CountItemVariant(kAdvancedOre + 2, 5, 0), 1);

  // The entry chosen above is still in force, so this second restore takes the same item. With
  // both grades carried, only one piece may go.
  qo_Role->AddItem(kAdvancedOre, 3, 0, kSlotNormal);
  qo_Role->AddItem(kAdvancedOre, 3, 20, kSlotNormal);
  ASSERT_TRUE(Send189(TFamilyBody(10).Byte(1)));
  EXPECT_EQ(hud.TakeNotices(), GB("还原成功") + "|");
  EXPECT_EQ(qo_Role->CountItemVariant(kAdvancedOre, 3, 0), 0) << "grade 0 first";
  EXPECT_EQ(qo_Role->CountItemVariant(kAdvancedOre, 3, 20), 1);
  // The returned item lacks its grade byte.
  EXPECT_FALSE(Send189(TFamilyBody(10).Byte(1).Word(kAdvancedOre).Word(1)));
}

// Each message that moves items has its own grid: 12 fills grid 1, 13 and 14 add to and remove
// from grid 2, and 15 serves grid 3 with a leading 1 for adding or 2 for removing. Only 12 also
// copies the item's repair information.
TEST_F(AdvancedSkillTest, TheRepairWindowOpensOnRequestAndTakesItemsAndTheFee) {
  RunCases({
      {"own request", TFamilyBody(11).Long(kWorldOwnId).Long(0).Bytes(), {}, {"repair made", "repair shown"}},
      {"request",
       TFamilyBody(11).Long(kAdvancedHelperId).Long(0).Bytes(),
       {"helper" + GB("要修复你的物品")},
       {"repair shown"}},
      {"placed",
       TFamilyBody(12).Word(kAdvancedOre).Word(1).Byte(2).Byte(1).Bytes(),
       {},
       {"repair add 1 41001 1 2", "repair info 41001"}},
      {"need",
       TFamilyBody(13).Word(kAdvancedOre).Word(2).Byte(0).Byte(1).Bytes(),
       {},
       {"repair add 2 41001 2 0"}},
      {"need removed",
       TFamilyBody(14).Word(kAdvancedOre).Word(2).Byte(0).Bytes(),
       {},
       {"repair remove 2 41001 2 0"}},
      {"given",
       TFamilyBody(15).Byte(1).Word(kAdvancedOre).Word(3).Byte(0).Byte(1).Bytes(),
       {},
       {"repair add 3 41001 3 0"}},
      {"given back",
       TFamilyBody(15).Byte(2).Word(kAdvancedOre).Word(3).Byte(0).Byte(1).Bytes(),
       {},
       {"repair remove 3 41001 3 0"}},
      {"fee", TFamilyBody(16).Long(300).Bytes(), {}, {"repair fee 300"}},
  });
  EXPECT_FALSE(Send189(TFamilyBody(16).Word(1)));
  EXPECT_FALSE(Send189(TFamilyBody(12).Word(kAdvancedOre).Word(1).Byte(2)));
  // Covers both short bodies above: neither the fee nor the item may reach the window.
  EXPECT_TRUE(windows.Take().empty());
}

TEST_F(AdvancedSkillTest, TheMessagesThatFillTheRepairWindowMakeItWhenMissing) {
  RunCases({
      {"fee", TFamilyBody(16).Long(300).Bytes(), {}, {"repair made", "repair fee 300"}},
  });
  // The fee case has just made the window, so it is marked missing again for the next message.
  windows.repairOpen = false;
  RunCases({
      {"placed",
       TFamilyBody(12).Word(kAdvancedOre).Word(1).Byte(0).Byte(1).Bytes(),
       {},
       {"repair made", "repair add 1 41001 1 0", "repair info 41001"}},
  });
  // An answer that ends the repair closes only a window that exists.
  windows.repairOpen = false;
  // The notice still appears, but the expected log is empty; a close call would be recorded even
  // without a window.
  RunCases({{"line lost",
             TFamilyBody(17).Long(kAdvancedHelperId).Byte(3).Bytes(),
             {GB("对方断线 停止修复")},
             {}}});
}

// The last byte is the result. The values 0, 2 and 3 stand for everything but 1, one for each
// message that places an item, and the item itself must not be added.
TEST_F(AdvancedSkillTest, AResultOtherThanOneCancelsTheRepair) {
  for (const TFamilyBody& cancel : {TFamilyBody(12).Word(kAdvancedOre).Word(1).Byte(0).Byte(0),
                                    TFamilyBody(13).Word(kAdvancedOre).Word(1).Byte(0).Byte(2),
                                    TFamilyBody(15).Byte(1).Word(kAdvancedOre).Word(1).Byte(0).Byte(3)}) {
    windows.repairOpen = true;
    // Both flags start at 1 so that their clearing can be seen.
    Tmav_HighLevelSkill::RepairerFlag = 1;
    Tmav_HighLevelSkill::RepairBusy = 1;
    ASSERT_TRUE(Send189(cancel));
    EXPECT_EQ(hud.TakeNotices(), GB("对方已取消要修复") + "|");
    EXPECT_EQ(windows.Take(), std::vector<std::string>{"repair close"});
    EXPECT_EQ(Tmav_HighLevelSkill::RepairerFlag, 0);
    EXPECT_EQ(Tmav_HighLevelSkill::RepairBusy, 0);
  }
}

// RepairerFlag decides the wording: the same answer reads differently for the one who repairs and
// the one whose item is repaired. Answers about the own person end the repair without a notice.
TEST_F(AdvancedSkillTest, RepairAnswersAreToldByRoleAndCloseTheWindowWhenTheRepairEnds) {
  struct RepairAnswerCase {
    const char* name;
    int32_t player;
    uint8_t answer;
    uint8_t repairer;
    std::vector<std::string> notices;
    bool closed;
    // RepairerFlag after the answer: an agreement or an unknown answer leaves it as it was, an
    // ending answer clears it.
    uint8_t flagAfter;
  };
  const std::vector<RepairAnswerCase> cases = {
      {"agreed to repair", kAdvancedHelperId, 1, 1, {GB("对方已同意要你修复")}, false, 1},
      {"agreed", kAdvancedHelperId, 1, 0, {GB("对方已同意要修复")}, false, 0},
      {"refused", kAdvancedHelperId, 2, 1, {GB("对方已拒绝要你修复")}, true, 0},
      {"own refusal", kWorldOwnId, 2, 1, {}, true, 0},
      {"cancelled", kAdvancedHelperId, 2, 0, {GB("对方已取消要修复")}, true, 0},
      {"line lost", kAdvancedHelperId, 3, 1, {GB("对方断线 停止修复")}, true, 0},
      {"own line lost", kWorldOwnId, 3, 0, {}, true, 0},
      {"other answer", kAdvancedHelperId, 9, 1, {}, false, 1},
  };
  for (const RepairAnswerCase& c : cases) {
    // Set again for every case, because an ending answer closes the window and clears the flags.
    windows.repairOpen = true;
    Tmav_HighLevelSkill::RepairerFlag = c.repairer;
    Tmav_HighLevelSkill::RepairBusy = 1;
    ASSERT_TRUE(Send189(TFamilyBody(17).Long(c.player).Byte(c.answer))) << c.name;
    EXPECT_EQ(hud.notices, c.notices) << c.name;
    EXPECT_EQ(!windows.repairOpen, c.closed) << c.name;
    EXPECT_EQ(Tmav_HighLevelSkill::RepairerFlag, c.flagAfter) << c.name;
    hud.notices.clear();
    windows.Take();
  }
  // Without its answer byte the message fails.
  EXPECT_FALSE(Send189(TFamilyBody(17).Long(kAdvancedHelperId)));
}

TEST_F(AdvancedSkillTest, StoveSettingsAndStartAreKept) {
  // The negative value shows that the last field is read as a signed 32-bit number.
  ASSERT_TRUE(Send189(TFamilyBody(34).Byte(2).Word(513).Long(-9)));
  EXPECT_EQ(qo_Role->StoveKind, 2);
  EXPECT_EQ(qo_Role->StoveValue16, 513);
  EXPECT_EQ(qo_Role->StoveValue32, -9);
  EXPECT_FALSE(Send189(TFamilyBody(34).Byte(1).Word(1).Word(1)));
  // The short body carried kind 1; the kind staying 2 shows that no field is stored before all
  // have been read.
  EXPECT_EQ(qo_Role->StoveKind, 2);
  FrameTick = 777;
  ASSERT_TRUE(Send189(TFamilyBody(35)));
  windows.stoveOpen = false;
  // With the stove gone the same message does nothing, so the log holds a single start.
  ASSERT_TRUE(Send189(TFamilyBody(35)));
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"stove start 777"});
}

// Level 2 with stove kind 2 has a limit of 370. At 369 the round's two pieces are still given,
// then the stove stops: its start becomes 0 and the cursor returns to 0.
TEST_F(AdvancedSkillTest, AServantStopsTheStoveWhenTheMoneyIsBelowItsLimit) {
  Tmav_HighLevelSkill::StoveServant = 1;
  Tmav_HighLevelSkill::StoveServantLevel = 2;
  Tmav_HighLevelSkill::StoveRounds = 5;
  qo_Role->StoveKind = 2;
  qo_Role->Money = 369;
  cursor.cursorKind = 12;
  ASSERT_TRUE(Send189(TFamilyBody(36).Word(kAdvancedOre).Word(1).Byte(0).Byte(2)));
  EXPECT_EQ(qo_Role->CountItemVariant(kAdvancedOre, 1, 0), 2);
  EXPECT_EQ(hud.TakeNotices(), GB("雇用仆人状态下 金钱不足") + "|");
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"stove start 0"});
  EXPECT_EQ(cursor.cursorKind, 0);

  // Exactly the limit is enough, since only money below it stops the stove.
  qo_Role->Money = 370;
  ASSERT_TRUE(Send189(TFamilyBody(36).Word(kAdvancedOre).Word(1).Byte(0).Byte(1)));
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"stove next", "stove result"}));
  EXPECT_EQ(Tmav_HighLevelSkill::StoveRounds, 5) << "a servant's rounds are not counted down";
  EXPECT_EQ(hud.notices.size(), 1u);
  // Only the start of the notice is compared, by its length in encoded bytes, so the item's name
  // after it does not matter.
  EXPECT_EQ(hud.notices[0].substr(0, GB("得到").size()), GB("得到"));

  // The money limits by servant level and stove kind; no limit outside the table.
  const std::vector<std::array<int32_t, 3>> limits = {{1, 1, 220}, {1, 2, 340}, {2, 1, 220}, {2, 2, 370},
                                                      {3, 1, 320}, {3, 2, 420}, {4, 1, 320}, {4, 2, 470},
                                                      {0, 1, 0},   {5, 2, 0},   {4, 3, 0}};
  // The last three rows lie outside the table (level 0, level 5, kind 3) and give 0, a limit that
  // no amount of money from 0 up falls below.
  for (const auto& [level, kind, money] : limits)
    EXPECT_EQ(StoveServantMoneyLimit(static_cast<uint8_t>(level), static_cast<uint8_t>(kind)), money)
        << level << " " << kind;
}

TEST_F(AdvancedSkillTest, TheLastRoundStopsTheStoveAndRoundsAtZeroStayThere) {
  // No servant is set here, so each round counts down: 2 to 1 starts the next round, 1 to 0 stops
  // the stove.
  Tmav_HighLevelSkill::StoveRounds = 2;
  ASSERT_TRUE(Send189(TFamilyBody(36).Word(kAdvancedOre).Word(1).Byte(0).Byte(1)));
  EXPECT_EQ(Tmav_HighLevelSkill::StoveRounds, 1);
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"stove next", "stove result"}));

  cursor.cursorKind = 12;
  ASSERT_TRUE(Send189(TFamilyBody(36).Word(kAdvancedOre).Word(1).Byte(0).Byte(3)));
  EXPECT_EQ(Tmav_HighLevelSkill::StoveRounds, 0);
  // One piece from the first round and three from the last.
  EXPECT_EQ(qo_Role->CountItemVariant(kAdvancedOre, 1, 0), 4);
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"stove start 0", "stove result"}));
  EXPECT_EQ(cursor.cursorKind, 0);

  // At 0 the rounds are not counted below it: the stove stops again rather than running on.
  hud.notices.clear();
  // Item 0 reports a failed synthesis and gives nothing, yet the round is handled to its end like
  // the others.
  ASSERT_TRUE(Send189(TFamilyBody(36).Word(0).Word(0).Byte(0).Byte(1)));
  EXPECT_EQ(Tmav_HighLevelSkill::StoveRounds, 0);
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"stove start 0", "stove result"}));
  EXPECT_EQ(hud.TakeNotices(), GB("合成失败") + "|");
  // The count byte is missing, so the message fails.
  EXPECT_FALSE(Send189(TFamilyBody(36).Word(kAdvancedOre).Word(1).Byte(0)));
}

}  // namespace
