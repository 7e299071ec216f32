// The recovery step of the server's tick: hunger and thirst, the recovery of the pools with the school
// bonus, and the health that running statuses take.
#include "actors/followers/car.h"
#include "actors/own/gear_fixture.h"
#include "platform/exceptions.h"
#include "services/growth_services.h"
#include "support/null_growth_services.h"

namespace own_role_test {

namespace {

// Hands the role a state that a test can change between ticks, because HighSkill returns the
// address of the member and not a copy.
class SkillSupply : public TNullGrowthServices {
 public:
  THighSkillState* HighSkill() override { return &state; }
  THighSkillState state;
};

class RecoveryTest : public GearTest {
 protected:
  // Both values start above zero so that a tick counts as fed; tests that want no recovery set
  // Satiety to 0 themselves.
  RecoveryTest() {
    role.Satiety = 50;
    role.Thirst = 50;
  }
  // The pointer is global and a test aims it at an object on its own stack, so it must be cleared
  // before the next test runs.
  ~RecoveryTest() override { GrowthServices = nullptr; }
};

}  // namespace

// A tick takes 4 from each value and stops at zero: satiety goes 3 to 0, thirst 50 to 46. That
// tick still recovers, since it began with satiety left. Energy would gain 300 but is capped at
// 1000.
TEST_F(RecoveryTest, HungerAndThirstDropButFeedingIsDecidedFirst) {
  role.Satiety = 3;
  role.CombatExperience = 101;
  role.MaxEnergy = 1000;
  role.Energy = 950;
  role.MedicineTaken = 4;
  role.RecoveryTick();
  EXPECT_EQ(role.Satiety, 0);
  EXPECT_EQ(role.Thirst, 46);
  EXPECT_EQ(role.Energy, 1000);
  EXPECT_EQ(role.MedicineTaken, 0);
  role.Energy = 950;
  role.RecoveryTick();  // no longer fed
  EXPECT_EQ(role.Energy, 950);
  // At 101 experience the values dropped; at 100 thirst stays at 10.
  role.CombatExperience = 100;
  role.Thirst = 10;
  role.RecoveryTick();
  EXPECT_EQ(role.Thirst, 10);
}

// Ticks build on each other here, so every expected number depends on the steps before it. Each
// supply flag holds only its own value while the other falls by 4.
TEST_F(RecoveryTest, SupplyFlagsAndTheCartKeepTheValues) {
  SkillSupply supply;
  GrowthServices = &supply;
  role.CombatExperience = 500;
  supply.state.satietySupply = 1;
  role.RecoveryTick();
  EXPECT_EQ(role.Satiety, 50);
  EXPECT_EQ(role.Thirst, 46);
  supply.state.satietySupply = 0;
  supply.state.thirstSupply = 1;
  role.RecoveryTick();
  EXPECT_EQ(role.Satiety, 46);
  EXPECT_EQ(role.Thirst, 46);
  // Both supply flags are off by now, so only the cart can be what holds the two values at 46.
  body.man.FirstCart = std::make_unique<Tqo_Car>(body.man);
  supply.state.thirstSupply = 0;
  role.RecoveryTick();
  EXPECT_EQ(role.Satiety, 46);
  EXPECT_EQ(role.Thirst, 46);
  body.man.FirstCart.reset();
  role.ThirstFlag = 1;
  role.Thirst = 0;  // refilled before the feeding is decided
  role.MaxSpirit = 100;
  role.RecoveryTick();
  EXPECT_EQ(role.Thirst, 100);
  EXPECT_EQ(role.Spirit, 30);
  role.ThirstFlag = 0;
  // Without this flag thirst would fall from 100 to 96 in this tick.
  role.FullSupplyFlag = 1;
  role.RecoveryTick();
  EXPECT_EQ(role.Satiety, 100);
  EXPECT_EQ(role.Thirst, 100);
}

// The base gain is 30 percent of the maximum, and status 7 halves it for energy and health but not
// for inner force. The bonus is one percent per full ten school levels, on one pool per school in
// these rows: level 35 in school 26 gives 300 x 1.03 = 309 energy, level 9 gives nothing.
TEST_F(RecoveryTest, PoolGainsWithTheSlowStatusAndTheSchoolBonus) {
  const struct {
    uint16_t school;
    uint8_t schoolLevel;
    int16_t slow;  // status 7
    uint16_t energyAfter;
    int32_t healthAfter;
    int32_t innerAfter;
  } cases[] = {
      {0, 0, 0, 300, 1500, 3000},   {0, 0, 1, 150, 750, 3000},    {26, 35, 0, 309, 1500, 3000},
      {26, 9, 0, 300, 1500, 3000},  {12, 35, 0, 300, 1545, 3000}, {23, 100, 0, 300, 1500, 3300},
      {12, 55, 0, 300, 1575, 3000},
  };
  for (const auto& c : cases) {
    body.school = c.school;
    role.SchoolSkillLevel = c.schoolLevel;
    role.Status = {};
    role.Status[7] = c.slow;
    role.MaxEnergy = 1000;
    role.Energy = 0;
    role.MaxHealth = 5000;
    role.Health = 0;
    role.MaxInnerForce = 10000;
    role.InnerForce = 0;
    role.RecoveryTick();
    EXPECT_EQ(role.Energy, c.energyAfter) << c.school << " " << int{c.schoolLevel};
    EXPECT_EQ(role.Health, c.healthAfter) << c.school << " " << int{c.schoolLevel};
    EXPECT_EQ(role.InnerForce, c.innerAfter) << c.school << " " << int{c.schoolLevel};
  }
}

TEST_F(RecoveryTest, GainsRoundInDoublePrecisionAndInnerForceGainsAtLeastOne) {
  // 3 x 130 x 1.05 is 409.5 in double precision, which rounds to 410 -> 41 (in single precision the
  // factor is below 1.05 and the gain would be 40).
  body.school = 26;
  // Level 50 yields the factor 1.05; without the bonus the gain would be 39.
  role.SchoolSkillLevel = 50;
  role.MaxSpirit = 130;
  role.RecoveryTick();
  EXPECT_EQ(role.Spirit, 41);
  role.MaxInnerForce = 2;
  role.RecoveryTick();
  EXPECT_EQ(role.InnerForce, 1);
  role.RecoveryTick();
  EXPECT_EQ(role.InnerForce, 2);
}

TEST_F(RecoveryTest, BlockingStatusesStopRecovery) {
  for (int32_t k : {2, 3, 5, 8, 9, 11, 17, 27}) {
    // Clearing the array first leaves one status set per round, so a failure names the status that
    // did not block.
    role.Status = {};
    role.Status[static_cast<size_t>(k)] = 1;
    role.MaxEnergy = 100;
    role.Energy = 0;
    role.RecoveryTick();
    EXPECT_EQ(role.Energy, 0) << k;
  }
  role.Status = {};
  role.Status[4] = 1;  // stops the inner force only
  role.MaxInnerForce = 100;
  role.InnerForce = 0;
  role.MaxEnergy = 100;
  role.Energy = 0;
  role.RecoveryTick();
  EXPECT_EQ(role.Energy, 30);
  EXPECT_EQ(role.InnerForce, 0);
}

// Statuses 2 and 8 take 500 here whether their value is 1 or 3. Status 5 adds its signed value,
// while 11, 20 and 27 subtract theirs, so -30 in status 27 heals 100 to 130. Statuses 13 and 17
// alone change nothing.
TEST_F(RecoveryTest, StatusesTakeHealthNeverBelowZero) {
  role.Satiety = 0;  // no recovery in this step
  const struct {
    int32_t k;
    int16_t value;
    int32_t health;
    int32_t after;
  } cases[] = {{2, 1, 1000, 500},  {8, 3, 1000, 500}, {2, 1, 300, 0},      {5, 40, 100, 140},
               {5, -40, 100, 60},  {11, 30, 100, 70}, {27, -30, 100, 130}, {20, 500, 100, 0},
               {13, 50, 100, 100}, {17, 50, 100, 100}};
  for (const auto& c : cases) {
    role.Status = {};
    role.Status[static_cast<size_t>(c.k)] = c.value;
    role.MaxHealth = 5000;
    role.Health = c.health;
    role.RecoveryTick();
    EXPECT_EQ(role.Health, c.after) << c.k << " " << c.value;
  }
  role.Status = {};
  // One point added to the largest int32 must raise the exception and not wrap to a negative
  // health.
  role.Status[5] = 1;
  role.Health = INT32_MAX;
  EXPECT_THROW(role.RecoveryTick(), EIntOverflow);
}

TEST_F(RecoveryTest, StunCounterRunsDown) {
  // Each tick takes 20 off status 9 and stops at zero, so 45 becomes 25 and 15 becomes 0.
  const std::pair<int16_t, int16_t> cases[] = {{15, 0}, {45, 25}, {20, 0}, {0, 0}};
  for (auto [before, after] : cases) {
    role.Status[9] = before;
    role.RecoveryTick();
    EXPECT_EQ(role.Status[9], after) << before;
  }
}

TEST_F(RecoveryTest, PoisonDamageByResistance) {
  // With recovery off, the change in health is the poison damage alone.
  role.Satiety = 0;
  role.BasicSkills[8].level = 20;
  role.Constitution = 16;
  const struct {
    int16_t poison;    // status 14
    int16_t strength;  // status 13
    int32_t after;
  } cases[] = {{10, -5, 90}, {1, -1, 99}, {3, 5, 99}, {-10, -5, 99}};
  // Poison 10 with strength -5 takes the full 10, but poison 3 with strength 5 takes only 1. Even
  // a negative poison value costs one point.
  for (const auto& c : cases) {
    role.Status = {};
    role.Status[14] = c.poison;
    role.Status[13] = c.strength;
    role.Health = 100;
    role.RecoveryTick();
    EXPECT_EQ(role.Health, c.after) << c.poison << " " << c.strength;
  }
}

TEST_F(RecoveryTest, StatusLookRefreshedOnlyWithAnOwnPerson) {
  role.Status[1] = 1;
  role.RecoveryTick();
  EXPECT_EQ(+body.man.StatusFlags, 0x10);
  role.Status[1] = 0;
  // The status is already cleared, so the flag still reading 0x10 shows that the look was not
  // refreshed.
  body.present = false;
  role.RecoveryTick();
  EXPECT_EQ(+body.man.StatusFlags, 0x10);
}

}  // namespace own_role_test
