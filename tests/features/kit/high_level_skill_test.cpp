// The advanced life-skill model: levels from points, the skill checks of the composition list, the seed
// callers and the tools, reach and vitality, the bag counts, the work cycle's 160/4 bytes, the work
// results (record 0's name for an id without a record, a record above 30000 a range error, the 69-byte
// cut on whole characters) and the targeted tool use; the model's life through the growth service and the
// scene controller.
#include "features/kit/high_level_skill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "hud/command_menu.h"
#include "media/item_table_view.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"

namespace {

using Skill = Tmav_HighLevelSkill;

// The own person at map (500, 400) under a view whose origin is (100, 100): screen (400, 300).
class SkillOwnPlace : public TNullActorServices {
 public:
  int32_t OwnX() override { return 500; }
  int32_t OwnY() override { return 400; }
  int32_t ViewLeft() override { return 100; }
  int32_t ViewTop() override { return 100; }
};

// The model's state is held in static members, so each test starts with Create and ends with Free.
// Create runs after the base SetUp and Free before the base TearDown, so the model lives inside
// the base fixture's lifetime.
class HighLevelSkillTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    Skill::Create();
    items_.Add({.id = 45211, .kind = 48, .name = GB("钓竿")});
    items_.Add({.id = 40001, .kind = 20, .name = GB("木材")});
    // The longest name (64 bytes) ending in a double-byte character: its notice is 69 bytes.
    items_.Add({.id = 40002, .kind = 20, .name = std::string(60, 'a') + GB("松木")});
  }
  void TearDown() override {
    Skill::Free();
    CatalogueTest::TearDown();
  }
  // The third value is the points, the byte the result tests read back as `level`. The level
  // proper is derived from it by LevelOfPoints.
  void SetSkill(size_t at, uint8_t grade, uint8_t kind, uint16_t points, int32_t experience = 0) {
    role.AdvancedSkills[at] = {grade, kind, points, experience};
  }
  // Slot i gets the second value 0x100 + i and grade 9, so a test can tell which slot a lookup
  // chose. Bag 3 has its length at index 2. Slots beyond a shorter new length are not cleared
  // here; the length alone excludes them.
  void PutInBagThree(const std::vector<uint16_t>& itemsInBag) {
    for (size_t i = 0; i < itemsInBag.size(); ++i)
      role.SetBagSlot(3, static_cast<int32_t>(i), itemsInBag[i], static_cast<uint16_t>(0x100 + i), 9);
    role.BagLength[2] = static_cast<int32_t>(itemsInBag.size());
  }

  ItemTableFixture items_;
  TickerNotices notices;
  Tqo_Role role;
  Tqo_Cursor cursor;
  SkillOwnPlace place;
  // Members are destroyed in reverse order, so these scopes end before the role, cursor and place
  // they point to. Keep them declared after those objects.
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MsgSender> senderScope{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  ScopedGlobal<TActorServices> actorScope{ActorServices, &place};
};

TEST(HighLevelSkillLevels, PointsGiveTheLevelOfTheTable) {
  // The steps are uneven: 29 points give level 6 and 32 still give 7. Level 30 belongs to exactly
  // 100 points; anything above drops back to 29.
  const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 0},   {1, 1},    {4, 1},    {5, 2},   {29, 6},
                                                          {30, 7},  {32, 7},   {33, 8},   {95, 28}, {96, 29},
                                                          {99, 29}, {100, 30}, {101, 29}, {255, 29}};
  for (const auto& [points, level] : cases) EXPECT_EQ(Skill::LevelOfPoints(points), level) << points;
}

TEST_F(HighLevelSkillTest, SkillLevelNeedsTheKindAndGradeWithPoints) {
  SetSkill(0, 1, 6, 0);
  // 30 points are level 7, so a demand for 7 passes and one for 8 fails. The entry after it, with
  // 100 points, would pass both if the search went on past the first match.
  SetSkill(1, 2, 6, 30);
  SetSkill(2, 2, 6, 100);  // a later entry of the same kind and grade is never looked at
  EXPECT_FALSE(Skill::HasSkillLevel(0, 6, 1)) << "points 0 are no skill, even for level 0";
  EXPECT_TRUE(Skill::HasSkillLevel(7, 6, 2));
  EXPECT_FALSE(Skill::HasSkillLevel(8, 6, 2));
  EXPECT_FALSE(Skill::HasSkillLevel(1, 6, 3)) << "no entry of that grade";
  EXPECT_FALSE(Skill::HasSkillLevel(1, 1, 2)) << "no entry of that kind";
}

TEST_F(HighLevelSkillTest, SkillPointsTakeGradeCodesAndAnyGrade) {
  // The one entry is grade 2 with 40 points. Codes 21 to 23 ask for grade 1 to 3 exactly, so only
  // 22 matches; 20 and 24 accept it whatever its grade, and 25 matches nothing. The points are a
  // minimum: 40 passes and 41 fails.
  SetSkill(0, 2, 7, 40);
  struct Case {
    int32_t code, kind, points;
    bool held;
  };
  const std::vector<Case> cases = {
      {22, 7, 40, true}, {22, 7, 41, false}, {21, 7, 10, false}, {23, 7, 10, false},
      {20, 7, 40, true}, {24, 7, 1, true},   {24, 6, 1, false},  {25, 7, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Skill::HasSkillAtLevel(c.code, c.kind, c.points), c.held) << c.code << " " << c.points;
}

TEST_F(HighLevelSkillTest, ToolsNeedTheirAdvancedSkill) {
  SetSkill(0, 0, 2, 10);  // craftsman without a grade
  EXPECT_FALSE(Skill::HasSkillForTool(45244)) << "any grade means 1..3";
  SetSkill(0, 3, 2, 10);
  EXPECT_TRUE(Skill::HasSkillForTool(45244));
  EXPECT_TRUE(Skill::HasSkillForTool(45247));
  EXPECT_FALSE(Skill::HasSkillForTool(45245));
  // This entry is kind 3 with grade 2, while entry 0 still holds kind 2 with grade 3. Both tools
  // below pass only once it is present as one of the accepted kinds.
  SetSkill(1, 2, 3, 10);  // weaving grade 2 passes the tools of smithing or weaving
  EXPECT_TRUE(Skill::HasSkillForTool(45282));
  EXPECT_TRUE(Skill::HasSkillForTool(45219));
  SetSkill(2, 0, 10, 5);
  EXPECT_TRUE(Skill::HasSkillForTool(45266)) << "fishing rods need grade 0";
  // An unlisted tool needs an empty entry: all sixteen in use refuse it.
  EXPECT_TRUE(Skill::HasSkillForTool(45248));
  // Entries 0 to 2 were filled above, so 3 to 15 complete the sixteen. The kind and grade used
  // here do not matter to the check; what counts is that no empty entry remains.
  for (size_t i = 3; i < 16; ++i) SetSkill(i, 1, 9, 1);
  EXPECT_FALSE(Skill::HasSkillForTool(45248));
}

TEST_F(HighLevelSkillTest, SpecialToolsNeedThePracticeOfTheirLifeSkill) {
  EXPECT_FALSE(Skill::HasSkillForSpecialTool(45416));
  // Kinds count from 1 and the array from 0, so kind 8 is index 7. Numbers twenty apart, such as
  // 45416 and 45436, lead to the same entry, while 45401 is still refused with only this one
  // practised.
  role.ToolStates[7].state = 3;  // kind 8, sword casting
  EXPECT_TRUE(Skill::HasSkillForSpecialTool(45416));
  EXPECT_TRUE(Skill::HasSkillForSpecialTool(45436)) << "the second series";
  EXPECT_TRUE(Skill::HasSkillForSpecialTool(45417));
  EXPECT_FALSE(Skill::HasSkillForSpecialTool(45401));
  EXPECT_FALSE(Skill::HasSkillForSpecialTool(45441));
  EXPECT_FALSE(Skill::HasSkillForSpecialTool(45400));
}

TEST_F(HighLevelSkillTest, ToolsMatchTheirAreaKinds) {
  EXPECT_TRUE(Skill::ToolMatchesAreaKind(45302, 1));
  EXPECT_TRUE(Skill::ToolMatchesAreaKind(45318, 2));
  EXPECT_TRUE(Skill::ToolMatchesAreaKind(45259, 3));
  EXPECT_FALSE(Skill::ToolMatchesAreaKind(45259, 1));
  // 45302 passes for area kind 1 above, so this refusal comes from the area kind and not from the
  // tool.
  EXPECT_FALSE(Skill::ToolMatchesAreaKind(45302, 4));
}

// Reach compares the squared distance from the person's screen point (400, 300) with a limit
// chosen by the tool, so no root is taken. The limit itself is still within reach.
TEST_F(HighLevelSkillTest, ReachDependsOnTheToolInHand) {
  EXPECT_TRUE(Skill::IsWithinWorkReach(5000, 5000)) << "no tool in hand";
  role.ToolItem = 45211;  // a rod: 32400 = 180²
  EXPECT_TRUE(Skill::IsWithinWorkReach(400 + 180, 300));
  // 181² = 32761 is over the rod's 32400, yet the same distance passes further down for the tool
  // whose limit is 32800.
  EXPECT_FALSE(Skill::IsWithinWorkReach(400 + 181, 300));
  role.ToolItem = 45251;  // an axe: 12800
  // 80² + 80² = 12800 meets the axe's limit exactly; one more pixel upwards gives 6400 + 6561 =
  // 12961 and fails.
  EXPECT_TRUE(Skill::IsWithinWorkReach(400 - 80, 300 - 80));
  EXPECT_FALSE(Skill::IsWithinWorkReach(400 - 80, 300 - 81));
  role.ToolItem = 45001;  // any other tool: 32800
  EXPECT_TRUE(Skill::IsWithinWorkReach(400, 300 + 181));
}

// The cases fit a limit of 30 minus an eighth of strength plus constitution: 8 and 8 give 28, 120
// and 120 give 0. With 255 and 255 the limit is negative, so it must be compared as a signed
// number; wrapped to unsigned it would refuse everyone.
TEST_F(HighLevelSkillTest, VitalityForWorkFallsWithStrengthAndConstitution) {
  struct Case {
    uint8_t strength, constitution;
    uint16_t energy;
    bool enough;
  };
  const std::vector<Case> cases = {
      {0, 0, 30, true},  {0, 0, 29, false},   {8, 8, 28, true},
      {8, 8, 27, false}, {120, 120, 0, true}, {255, 255, 0, true},  // the limit below zero
  };
  for (const Case& c : cases) {
    role.Strength = c.strength;
    role.Constitution = c.constitution;
    role.Energy = c.energy;
    EXPECT_EQ(Skill::HasEnergyForWork(), c.enough) << int(c.strength) << " " << c.energy;
  }
}

TEST_F(HighLevelSkillTest, BagThreeCountsAndTheSpareTool) {
  // 45211 lies in slots 1 and 5. The lookup takes the first, hence the second value 0x101, and it
  // also writes that value to the role, so it is not a pure query.
  PutInBagThree({56001, 45211, 0, 56999, 57001, 45211});
  EXPECT_EQ(Skill::CountBagItem(45211), 2);
  uint16_t second = 0;
  uint8_t grade = 0;
  ASSERT_TRUE(Skill::FindBagTool(45211, second, grade));
  EXPECT_EQ(second, 0x101);
  EXPECT_EQ(grade, 9);
  EXPECT_EQ(role.AimedItemValueWord, 0x101) << "the spare piece becomes the current tool";
  EXPECT_FALSE(Skill::FindBagTool(45212, second, grade));
  // Only 56001 and 56999 are in this range here, far short of the fifteen pieces that pass below.
  EXPECT_FALSE(Skill::CountFragments(1));

  std::vector<uint16_t> bag(15, 56500);
  PutInBagThree(bag);
  EXPECT_TRUE(Skill::CountFragments(1));
  EXPECT_FALSE(Skill::CountFragments(2));
  EXPECT_FALSE(Skill::CountFragments(3));
  // resize keeps the fifteen 56500 and appends five 57499, so twenty filled slots alone do not
  // make a collection. The assign below replaces them all with 57001, which does.
  bag.resize(20, 57499);
  PutInBagThree(bag);
  EXPECT_FALSE(Skill::HasTwentyCollection());
  bag.assign(20, 57001);
  PutInBagThree(bag);
  EXPECT_TRUE(Skill::HasTwentyCollection());
  EXPECT_FALSE(Skill::CountFragments(0));
}

// Start, continue and stop send the same message with action byte 1, 2 or 3. Sent() hands over the
// messages and empties the list, which is why index 0 is the newest one after each call.
TEST_F(HighLevelSkillTest, TheWorkCycleSendsTheActionsWithTheTargetToolAndGrade) {
  FrameTick = 5000;
  RestartSequence();
  Skill::StartWork(2, 0x0A0B, 45211, 0x0102, 7);
  // 160/4: sequence, action 1, kind 2, target, tool, second value, grade, check.
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(0, 2)), "A0 04");
  // Bytes 0 and 1 are the header and 2 to 5 the sequence, so the payload starts at 6. Words are
  // little-endian: target 0x0A0B is 0B 0A, tool 45211 = 0xB09B is 9B B0, and 0x0102 is 02 01,
  // followed by grade 07.
  EXPECT_EQ(ToHex(sent[0].substr(6, 9)), "01 02 0B 0A 9B B0 02 01 07");
  EXPECT_EQ(role.WorkState, 2);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("工作中... 自动做进阶技能启动")});
  EXPECT_EQ(Skill::CurrentWorkKind, 2);
  EXPECT_EQ(Skill::CurrentWorkTarget, 0x0A0B);

  Skill::ContinueWork(2, 0x0A0B, 45211, 0x0102, 7);
  EXPECT_EQ(ToHex(Sent()[0].substr(6, 1)), "02");

  // The cursor and the flash are set to non-zero values first; otherwise the zeros expected after
  // StopWork would prove nothing.
  cursor.cursorKind = 63;
  Skill::State.flashSkill = 3;
  Skill::StopWork(2, 0x0A0B, 45211, 0x0102, 7);
  EXPECT_EQ(ToHex(Sent()[0].substr(6, 1)), "03");
  EXPECT_EQ(role.WorkState, 0);
  EXPECT_EQ(Skill::WorkCycleState, 1);
  EXPECT_EQ(Skill::State.flashSkill, 0);
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_EQ(notices.texts.back(), GB("工作结束"));

  // The owner's own action (kind 4) leaves the busy state and posts nothing.
  notices.texts.clear();
  role.WorkState = 0;
  Skill::StartWork(4, 9, 0, 0, 0);
  EXPECT_EQ(role.WorkState, 0);
  EXPECT_TRUE(notices.texts.empty());
}

// A result body has 10 bytes: item id (2, little-endian), count, grade, kind, points, and
// experience (4, little-endian). Grade and kind together select the entry to update, and
// flashSkill is that entry's index plus one, which leaves 0 to mean no flash.
TEST_F(HighLevelSkillTest, WorkResultsCountTheItemAndUpdateTheEntry) {
  FrameTick = 7000;
  SetSkill(0, 1, 6, 10);
  SetSkill(4, 0, 10, 20, 5);
  // The text for a count of 0 depends on the kind of work in progress, so kind 2 has to be set
  // before the first result arrives.
  Skill::CurrentWorkKind = 2;
  // Count 0 while fishing: the notice, and the new points are stored all the same.
  Skill::ApplyWorkResult(HexBytes("01 9C 00 00 0A 15 64 00 00 00"));
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("鱼都不吃饵,等到快睡着...")});
  EXPECT_EQ(+role.AdvancedSkills[4].level, 21);
  EXPECT_EQ(+role.AdvancedSkills[4].experience, 100);
  EXPECT_EQ(Skill::State.flashSkill, 5);
  EXPECT_EQ(Skill::State.flashStart, 7000u);

  // A gain: the notice of the longest name is the whole 69 bytes, the pieces added.
  notices.texts.clear();
  // 42 9C is item 40002 and the count 2 fills two bag slots. Points 0B raise entry 0 from 10 to
  // 11, and the four FF bytes read as -1 because experience is signed.
  Skill::ApplyWorkResult(HexBytes("42 9C 02 01 06 0B FF FF FF FF"));
  ASSERT_EQ(notices.texts.size(), 1u);
  EXPECT_EQ(notices.texts[0], GB("得到 ") + std::string(60, 'a') + GB("松木"));
  EXPECT_EQ(role.CountItemSlots(40002), 2);
  EXPECT_EQ(+role.AdvancedSkills[0].level, 11);
  EXPECT_EQ(+role.AdvancedSkills[0].experience, -1);
  EXPECT_EQ(Skill::State.flashSkill, 1);

  // An id without a record reads record 0 (an empty name) like any other: the gain shows and counts.
  notices.texts.clear();
  // 39 30 is 0x3039 = 12345, an id the fixture has not added.
  Skill::ApplyWorkResult(HexBytes("39 30 01 01 06 0C 02 00 00 00"));
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("得到 ")});
  EXPECT_EQ(role.CountItemSlots(12345), 1);
  EXPECT_EQ(+role.AdvancedSkills[0].level, 12);

  // An item number mapped beyond the 30000 definitions raises ERangeError: no gain, no entry changed.
  notices.texts.clear();
  // The map is copied so that one id can be redirected without touching the loaded table. 3A 30 in
  // the body below is 12346, the entry changed here.
  std::vector<uint16_t> beyond(ItemTableView.idMap, ItemTableView.idMap + kItemIdMapEntries);
  beyond[12346] = 30001;
  const uint16_t* loaded = ItemTableView.idMap;
  ItemTableView.idMap = beyond.data();
  EXPECT_THROW(Skill::ApplyWorkResult(HexBytes("3A 30 01 01 06 0D 03 00 00 00")), ERangeError);
  // The pointer must go back before the local copy is destroyed and before the next result is
  // applied. EXPECT_THROW does not end the test when it fails, so this line is still reached.
  ItemTableView.idMap = loaded;
  EXPECT_TRUE(notices.texts.empty());
  EXPECT_EQ(+role.AdvancedSkills[0].level, 12);

  // A skill the role does not have changes nothing; a body cut short reads what is there.
  Skill::ApplyWorkResult(HexBytes("41 9C 01 03 06 50 00 00 00 00"));
  // That body names grade 3 of kind 6 while entry 0 is grade 1, so its 0x50 = 80 points have
  // nowhere to go.
  EXPECT_EQ(+role.AdvancedSkills[0].level, 12);
  // Nine bytes: the last byte of the experience is missing. Grade and kind match entry 0 this
  // time, yet its points stay at 12, so a short body does not update the entry.
  Skill::ApplyWorkResult(HexBytes("41 9C 01 01 06 50 00 00 00"));
  EXPECT_EQ(+role.AdvancedSkills[0].level, 12);
  Skill::ApplyWorkResult(std::string());
}

TEST_F(HighLevelSkillTest, TheRepairToolTargetsAPersonOutsideATeam) {
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  // The tool to use is taken from the command form's pending item; TargetPerson is given only the
  // person.
  commands.pendingItemId = 45416;
  commands.pendingItemValue = 0x0304;
  commands.pendingItemGrade = 5;
  Tqo_Man other;
  other.SetId(0x01020304);
  Tqo_Group team;
  other.Team = &team;
  Skill::TargetPerson(&other);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("对方在组队状态下,无法邀请")});
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Skill::RepairerFlag, 0);

  // Clearing the pointer lets the second attempt through. It also matters at the end of the test,
  // because `team` is declared after `other` and so is destroyed first.
  other.Team = nullptr;
  Skill::TargetPerson(&other);
  // After the header come the person's id 0x01020304 as 04 03 02 01, the tool 45416 = 0xB168 as 68
  // B1, the value 0x0304 as 04 03, and the grade.
  EXPECT_EQ(SentHex(), "A0 0B 04 03 02 01 68 B1 04 03 05");
  EXPECT_EQ(Skill::RepairerFlag, 1);
  EXPECT_EQ(Skill::SelfRepairFlag, 0);
  Skill::TargetPerson(nullptr);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(HighLevelSkillTest, TheGrowthServiceHandsOutTheModelWhileItLives) {
  TGrowthLive& live = GrowthLive();
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &live};
  // SetUp has already created the model, so it is freed here to see the service without one: a
  // null pointer, and a work state of 1 instead of a failure.
  Skill::Free();
  EXPECT_FALSE(live.SkillModelPresent());
  EXPECT_EQ(live.HighSkill(), nullptr);
  EXPECT_EQ(live.SkillWorkState(), 1);
  {
    // Constructing the scene controller creates the model and destroying it at the end of the
    // block frees it. The test then calls Create again so that TearDown has a model to free.
    Tqo_SceneCtrl scene;
    EXPECT_TRUE(live.SkillModelPresent());
    ASSERT_EQ(live.HighSkill(), &Skill::State);
    EXPECT_EQ(live.SkillWorkState(), 1);
    live.SetWorkState(0);
    EXPECT_EQ(live.SkillWorkState(), 0);
    live.SetHasSafeBox();
    EXPECT_TRUE(live.HasSafeBox());
    Skill::PorterMode = 2;
    Skill::PorterTick = 99;
    EXPECT_TRUE(live.PorterFlag());
    // Clearing resets the tick together with the mode, so no old start time is left for the next
    // use.
    live.ClearPorterFlag();
    EXPECT_FALSE(live.PorterFlag());
    EXPECT_EQ(Skill::PorterTick, 0u);
    Skill::State.actionStart = 50;
    Skill::State.actionByte = 2;
    live.ClearSkillTarget();
    EXPECT_EQ(Skill::State.actionStart, 0u);
    EXPECT_EQ(Skill::State.actionByte, 0);
    Skill::GranteeMode = 1;
    // The names sit in a fixed set of places that may have gaps; the service returns the filled
    // ones in order and leaves out the empty ones.
    Skill::GranteeNames = {"a", "", "b", "", ""};
    EXPECT_TRUE(live.HighSkillAuthorising());
    EXPECT_EQ(live.HighSkillAuthorisedNames(), (std::vector<std::string>{"a", "b"}));
    Skill::GranteeMode = 0;
    Skill::GranteeNames = {};
  }
  EXPECT_FALSE(live.SkillModelPresent());
  Skill::Create();
}

TEST_F(HighLevelSkillTest, ABrokenToolRestartsTheWorkWithTheSparePiece) {
  TGrowthLive& live = GrowthLive();
  PutInBagThree({45211});
  // The restart below receives only grade, second value and tool. Kind 2 and target 77 come from
  // what this call stored, so work must have been started before.
  Skill::StartWork(2, 77, 45211, 1, 1);
  // Takes the start message out of the list, so that the count of 1 below covers the restart
  // alone.
  Sent();
  uint16_t second = 0;
  uint8_t grade = 0;
  ASSERT_TRUE(live.FindSpareTool(45211, second, grade));
  RestartSequence();
  live.RestartAdvancedWork(grade, second, 45211);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Action 1 again, kind 2 and target 77 = 4D 00 from the first start, then the spare's value
  // 0x100 as 00 01 and its grade 9 in place of the old piece's 1 and 1.
  EXPECT_EQ(ToHex(sent[0].substr(6, 9)), "01 02 4D 00 9B B0 00 01 09");
  Skill::State.flashSkill = 4;
  live.ClearWorkRepeat();
  EXPECT_EQ(Skill::State.flashSkill, 0);
}

}  // namespace
