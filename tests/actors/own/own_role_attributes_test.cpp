// Attributes by code: condition codes, the tests, the setters with their field widths and the follow-ups
// of learning points and energy.
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "platform/exceptions.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "support/null_battle_services.h"
#include "support/null_companion_services.h"

namespace own_role_test {

namespace {

// The hooks below are lambdas without captures, so the values they read or change live at
// namespace scope. They outlast a single test, which is why the fixture's constructor resets them.
bool battleRuns = false;
int32_t changedFlags = 0;
bool learningOption = false;

// Answers with values a test can set and records what the role asks for, so a test can check both
// that a request was made and that none was.
class RecordingCompanions : public TNullCompanionServices {
 public:
  bool ChildRefillSetUp() override { return setUp; }
  int32_t ChildInnerForceTarget() override { return target; }
  // One line per request, as in "27 200 500": the code, the current value and the value to reach.
  void RefillChildAttribute(int32_t code, int32_t current, int32_t upTo) override {
    refills.push_back(std::to_string(code) + " " + std::to_string(current) + " " + std::to_string(upTo));
  }
  void AutoRestoreEnergy() override { ++restores; }
  bool setUp = true;
  int32_t target = 0;
  int32_t restores = 0;
  std::vector<std::string> refills;
};

class BattleOfKind : public TNullBattleServices {
 public:
  int32_t BattleKind() override { return kind; }
  int32_t kind = 1;
};

class AttributesTest : public OwnRoleTest {
 protected:
  AttributesTest() {
    battleRuns = false;
    changedFlags = 0;
    learningOption = false;
    BattleInProgressHook = [] { return battleRuns; };
    OwnValuesChangedHook = [] { ++changedFlags; };
    AutoLearningItemsOptionHook = [] { return learningOption; };
    CompanionServices = &companions;
    BattleServices = &battle;
  }
  // Both service pointers refer to members of this fixture. They are cleared here, before those
  // members are destroyed, so that nothing is left pointing at them.
  ~AttributesTest() override {
    AutoLearningItemsOptionHook = nullptr;
    CompanionServices = nullptr;
    BattleServices = nullptr;
  }
  RecordingCompanions companions;
  BattleOfKind battle;
};

}  // namespace

TEST(ConditionCodes, MapToAttributeCodes) {
  // The shift differs by range: 120 to 125 lose 10, 130 and 133 lose 14, 144 and 145 lose 24, 155
  // and 162 lose 33. Codes 119, 126 and 163 next to those ranges stay as they are.
  const std::pair<int32_t, int32_t> cases[] = {{119, 119}, {120, 110}, {125, 115}, {126, 126},
                                               {130, 116}, {133, 119}, {144, 120}, {145, 121},
                                               {155, 122}, {162, 129}, {163, 163}, {40, 40}};
  for (auto [condition, code] : cases) EXPECT_EQ(Tqo_Role::MapConditionCode(condition), code) << condition;
}

TEST_F(AttributesTest, TestsReadTheFieldOfTheCode) {
  role.BasicSkills[5].level = 5;
  role.BasicSkills[5].proficiency = 700;
  role.LifeSkills[1].proficiency = 33;
  role.EquippedArts[3] = 4100;
  // Above INT32_MAX, so the test against 3999999999 passes only if the field is read as unsigned.
  role.CombatExperience = 4000000000u;
  role.Strength = 10;
  role.Constitution = 10;
  role.BaseLoad = 20;
  role.GoodEvil = -50;
  role.FactionRank = 9;
  person.guild = 12;
  struct Case {
    int32_t condition;
    // 0 is at least, 1 is below and 2 is equal. Comparison 3 passes for 10 against 11, and 4 does
    // not exist, so it fails even where a value is present.
    int32_t comparison;
    // 64 bits wide, so one type holds the limits of signed and unsigned 32-bit fields alike.
    int64_t operand;
    bool expected;
  };
  const Case cases[] = {
      {120, 0, 5, true},            // basic skill 5's level (code 110)
      {120, 1, 5, false},           //
      {111, 2, 700, true},          // basic skill 5's proficiency
      {193, 2, 33, true},           // life skill 1's proficiency
      {88, 2, 4100, true},          // equipped art of class 3
      {43, 0, 3999999999LL, true},  // unsigned 32-bit
      {53, 2, 100, true},           // computed capacity, not the base load
      {53, 2, 20, false},           //
      {69, 1, -49, true},           // signed 16-bit
      {70, 2, 12, true},            // the own player record
      {230, 2, 9, false},           // rank bytes are not tested
      {59, 2, 0, false},            // no such code
      {30, 4, 0, false},            // no such comparison
      {30, 3, 11, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(role.TestAttribute(c.condition, c.comparison, c.operand), c.expected)
        << c.condition << " " << c.comparison << " " << c.operand;
  }
}

TEST_F(AttributesTest, SetterTakesOnlyValuesThatFitTheField) {
  struct Case {
    int32_t code;
    int64_t value;
    bool fits;
  };
  // Pairs on either side of a limit show each field's width: code 30 is one byte, 21 unsigned
  // 16-bit, 69 signed 16-bit, 23 signed 32-bit and 60 unsigned 32-bit.
  const Case cases[] = {{30, 255, true},           {30, 256, false},         {30, -1, false},
                        {21, 65535, true},         {21, 65536, false},       {23, -2147483648LL, true},
                        {23, 2147483648LL, false}, {60, 4294967295LL, true}, {60, -1, false},
                        {69, -32768, true},        {69, 32768, false},       {65, 65536, false}};
  for (const Case& c : cases) {
    Tqo_Role fresh;
    if (c.fits) {
      fresh.SetAttribute(c.code, c.value);
      EXPECT_TRUE(fresh.TestAttribute(c.code, 2, c.value)) << c.code << " " << c.value;
    } else {
      EXPECT_THROW(fresh.SetAttribute(c.code, c.value), ERangeError) << c.code << " " << c.value;
      // The role is new, so reading 0 after the exception shows that the value was refused before
      // anything was stored.
      EXPECT_TRUE(fresh.TestAttribute(c.code, 2, 0)) << c.code;
    }
  }
}

TEST_F(AttributesTest, ServerSetterAndLocalSetterDiffer) {
  // This setter also passes the new value on to the person; SetAttributeOfCode changes the role's
  // field only.
  role.SetAttribute(56, 3);
  EXPECT_EQ(role.PkValue, 3);
  EXPECT_EQ(person.calls, std::vector<std::string>{"crime 3"});
  person.calls.clear();
  role.SetAttributeOfCode(56, 4);
  EXPECT_EQ(role.PkValue, 4);
  EXPECT_TRUE(person.calls.empty());
  // SetAttribute ignores the base load and the codes of the skill tables, without an error.
  // SetAttributeOfCode below does store them.
  role.SetAttribute(53, 40);
  role.SetAttribute(110, 40);
  role.SetAttribute(190, 40);
  EXPECT_EQ(role.BaseLoad, 0);
  EXPECT_EQ(+role.BasicSkills[5].level, 0);
  // Table codes are a base plus an index: 95 is 85 + 10, equipped class 10. Skills take two codes
  // each, level then proficiency, so 191 is 190 + 1, the proficiency of life skill 0. Code 120 is
  // first mapped to 110, which is 100 + 2 * 5, the level of basic skill 5.
  role.SetAttributeOfCode(53, 40);
  role.SetAttributeOfCode(120, 6);   // basic skill 5's level
  role.SetAttributeOfCode(95, 300);  // equipped art of class 10
  role.SetAttributeOfCode(191, -7);  // life skill 0's proficiency
  EXPECT_EQ(role.BaseLoad, 40);
  EXPECT_EQ(+role.BasicSkills[5].level, 6);
  EXPECT_EQ(role.EquippedArts[10], 300);
  EXPECT_EQ(+role.LifeSkills[0].proficiency, -7);
  // The party is kept in the person's record, not in the role.
  role.SetAttribute(75, 44);
  EXPECT_EQ(person.party, 44);
}

TEST_F(AttributesTest, BattleLearnsOfChangedValuesOnlyFromTheServerSetters) {
  role.SetAttribute(30, 1);
  EXPECT_EQ(changedFlags, 0);
  battleRuns = true;
  role.SetAttribute(30, 2);
  role.SetIndexedAttribute(62, 9, 31);
  role.SetSkillField(181, 49, 4, 6001);
  role.SetAttributeOfCode(30, 3);
  // Three of the four calls in battle are counted: SetAttributeOfCode raises no flag, and neither
  // did the call before the battle.
  EXPECT_EQ(changedFlags, 3);
  EXPECT_EQ(role.Status[9], 31);
  EXPECT_EQ(+role.Arts[49].artId, 6001);
}

TEST_F(AttributesTest, IndexesBeyondTheirTablesStoreNothing) {
  // Each index here is the first one past its table, or negative: Status ends at 27, equipped arts
  // and basic skills at 14, art records at 49, life skills at 10. Such an index is dropped without
  // an exception, unlike a value that is too large.
  role.SetIndexedAttribute(62, 28, 5);
  role.SetIndexedAttribute(85, 15, 5);
  role.SetIndexedAttribute(85, -1, 5);
  role.SetSkillField(100, 15, 1, 5);
  role.SetSkillField(181, 50, 1, 5);
  role.SetSkillField(190, 11, 1, 5);
  role.SetSkillField(181, 0, 5, 5);  // no such kind
  Tqo_Role fresh;
  EXPECT_EQ(role.Status, fresh.Status);
  EXPECT_EQ(role.EquippedArts, fresh.EquippedArts);
  EXPECT_EQ(+role.Arts[0].first, 0);
  // The last valid index of each of these tables still stores, so the limits are not one too low.
  role.SetSkillField(190, 10, 2, 123);
  role.SetSkillField(100, 14, 1, 9);
  role.SetIndexedAttribute(85, 14, 777);
  EXPECT_EQ(+role.LifeSkills[10].proficiency, 123);
  EXPECT_EQ(+role.BasicSkills[14].level, 9);
  EXPECT_EQ(role.EquippedArts[14], 777);
  EXPECT_THROW(role.SetSkillField(181, 0, 1, 256), ERangeError);
}

TEST_F(AttributesTest, EnergyCountsDownBeforeRestoring) {
  role.MaxEnergy = 500;
  role.WorkState = 2;
  // The first low value only uses up the countdown. The restore comes with the next low value,
  // when the countdown is already 0.
  role.EnergyCountdown = 1;
  role.SetAttribute(22, 10);
  EXPECT_EQ(role.EnergyCountdown, 0);
  EXPECT_EQ(companions.restores, 0);
  role.SetAttribute(22, 10);
  EXPECT_EQ(companions.restores, 1);
  role.SetAttribute(22, 80);  // not low for a maximum of 500
  EXPECT_EQ(companions.restores, 1);
  // Each maximum is paired with the first energy that no longer counts as low: up to 600 it is 80,
  // up to 1200 it is 300, and above that 600. A maximum of 0 is treated like the largest ones.
  const std::pair<uint16_t, uint16_t> limits[] = {{600, 80}, {1200, 300}, {1201, 600}, {0, 600}};
  for (auto [maximum, low] : limits) {
    role.MaxEnergy = maximum;
    EXPECT_TRUE(role.IsEnergyLow(static_cast<uint16_t>(low - 1))) << maximum;
    EXPECT_FALSE(role.IsEnergyLow(low)) << maximum;
  }
}

TEST_F(AttributesTest, InnerForceInBattleIsRefilledByTheChildUpToItsTarget) {
  companions.target = 500;
  role.SetAttribute(27, 100);  // no battle
  battleRuns = true;
  // The only call that meets every condition: a battle runs, it is no conference, a refill is set
  // up and 200 is below the target of 500. Each other call breaks one of them.
  role.SetAttribute(27, 200);
  role.SetAttribute(27, 600);  // above the target
  battle.kind = 18;            // a conference
  role.SetAttribute(27, 300);
  battle.kind = 2;
  companions.setUp = false;
  role.SetAttribute(27, 300);
  EXPECT_EQ(companions.refills, std::vector<std::string>{"27 200 500"});
}

class LearningPointsTest : public AttributesTest {
 protected:
  // Runs after the base constructor, which sets both flags to false, so they hold true when the
  // test begins.
  LearningPointsTest() {
    items.Add({58264, 20, 1, 1, 0, 0});
    items.Add({63523, 34, 1, 1, 0, 0});
    battleRuns = true;
    learningOption = true;
  }
  std::vector<std::string> Sent() { return queued.Sent(); }
  QueuedMessages queued;
};

TEST_F(LearningPointsTest, FirstRuleWithTheItemCarriedIsUsedOncePerSevenSeconds) {
  Fill(4, {{63523, 0}});
  role.BagAt(4)[0].valueWord = 2;
  // The rule acts inside the setter, so 5000 points remain instead of the 30000 passed in.
  role.SetAttribute(40, 30000);
  EXPECT_EQ(role.LearningPoints, 5000);
  EXPECT_EQ(+role.BagAt(4)[0].state, kSlotUseRequested);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Message 11: item 63523, value word 2, uses 1, count 1.
  EXPECT_EQ(sent[0].substr(0, 7), std::string("\x0B\x23\xF8\x02\x00\x01\x01", 7));
  // Exactly 7000 ticks later is still too early and the points stay. One tick more is enough, but
  // then the option that is switched off holds the rule back until it is on again.
  FrameTick += 7000;
  role.SetAttribute(40, 30000);
  EXPECT_EQ(role.LearningPoints, 30000);
  FrameTick += 1;
  learningOption = false;
  role.SetAttribute(40, 30000);
  EXPECT_EQ(role.LearningPoints, 30000);
  learningOption = true;
  role.SetAttribute(40, 30000);
  EXPECT_EQ(role.LearningPoints, 5000);
  // The first message was already taken out above, so this one belongs to the second use.
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace own_role_test
