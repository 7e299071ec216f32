// The fighters' status events and what they leave in the battle state: statuses gained and ended (the own
// fighter's rebuild the command table), amounts that drop, hit marks, war roles and the display switch;
// unknown fighters, kinds above 4, records cut short, an overflowing loss and no battle state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_status_events.h"
#include "common/errors.h"
#include "support/byte_builder.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

// Builds each event payload from little-endian fields, passes it to the status functions directly
// or through ApplyFighterStatusEvent, and reads the outcome from the battle object. Every fixture
// test starts with a new TQM_Fight, and calls within one test build on each other. Gained and
// ended statuses name a fighter by Id, while amounts, hit marks and war roles name it by Number,
// so the fixture gives the two different values.
constexpr int32_t kStatusOwnId = 5001;

// One record is 13 bytes: id 4, kind 1, value 2, amount 4, duration 2. Records are concatenated
// without a count or separator, so a changed width shifts everything after it.
std::string Gained(int32_t fighter, uint8_t kind, uint16_t value, uint32_t amount, uint16_t duration) {
  return Le32(fighter) + Le8(kind) + Le16(value) + Le32(amount) + Le16(duration);
}

std::string Ended(int32_t fighter, uint8_t kind, uint8_t mode) {
  return Le32(fighter) + Le8(kind) + Le8(mode);
}

struct FighterStatusTest : ::testing::Test {
  FighterStatusTest() {
    // Record 0 the own fighter, 1 another player, 2 a free record, 3 past the walked count.
    Put(0, kStatusOwnId, 11);
    Put(1, 6002, 12);
    Put(2, 6003, 13).InUse = 0;
    Put(3, 6004, 14);
    // The count covers slots 0 to 2. Slot 3 is in use with a valid id, so only the count can keep
    // an event from reaching it; slot 2 is inside the count and only InUse excludes it.
    fight->CampOneCount = 3;
  }
  Human& Put(size_t slot, int32_t id, int32_t person) {
    Human& h = fight->CampOne[slot];
    h.InUse = 1;
    h.Id = id;
    h.Number = person;
    return h;
  }
  // Entry 1 has no name in a new battle, so a name there shows that an event rebuilt the table.
  bool CommandTableBuilt() const { return !fight->Commands[1].Name.empty(); }

  TNullFightSurroundings around;
  // Members are built in this order and destroyed in reverse, so the surroundings are in place for
  // the whole life of the battle.
  ScopedGlobal<TFightSurroundings> scoped{FightSurroundings, &around};
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
  // These references point into the battle, so they must be declared after it.
  Human& own = fight->CampOne[0];
  Human& other = fight->CampOne[1];
};

TEST_F(FighterStatusTest, GainedStatusesSetFlagsValuesAndTheOwnCommands) {
  // The nines sent with kind 2 are there to be ignored. Kind 5 goes to the fighter that already
  // holds 300, so storing its value of 1 would show.
  const std::string payload = Gained(kStatusOwnId, 2, 9, 9, 9) + Gained(6002, 4, 300, 7000, 45) +
                              Gained(6003, 1, 0, 0, 0) + Gained(6004, 1, 0, 0, 0) + Gained(6002, 5, 1, 1, 1) +
                              "\x01\x02";  // a partial record
  ASSERT_TRUE(ApplyFighterStatusEvent(fight.get(), 79, kStatusOwnId, payload));
  EXPECT_EQ(own.StatusFlags[2], 1);
  EXPECT_EQ(fight->OwnStatus[2], 1);
  EXPECT_TRUE(CommandTableBuilt());
  EXPECT_EQ(own.StatusAmount, 0) << "kind 2 carries no value";
  EXPECT_EQ(other.StatusFlags[4], 1);
  EXPECT_EQ(other.StatusValue, 300);
  EXPECT_EQ(other.StatusAmount, 7000);
  EXPECT_EQ(other.StatusTime, 45);
  EXPECT_EQ(fight->OwnStatus[4], 0) << "another fighter's status is not the own";
  EXPECT_EQ(fight->CampOne[2].StatusFlags[1], 0) << "a free record";
  EXPECT_EQ(fight->CampOne[3].StatusFlags[1], 0) << "past the walked count";
  EXPECT_EQ(other.StatusValue, 300) << "kind 5 changes nothing";
}

TEST_F(FighterStatusTest, AnotherFightersStatusLeavesTheCommandsAlone) {
  GainFighterStatus(fight.get(), kStatusOwnId, Gained(6002, 2, 0, 0, 0));
  EXPECT_FALSE(CommandTableBuilt());
}

TEST_F(FighterStatusTest, EndedStatusesByMode) {
  // Every flag starts set, so a cleared entry can be told from one that was never touched.
  own.StatusFlags = {1, 1, 1, 1, 1};
  fight->OwnStatus = {1, 1, 1, 1, 1};
  other.StatusFlags[3] = 1;
  other.StatusValue = 300;
  other.StatusAmount = 7000;
  other.StatusTime = 45;
  // Mode 1 clears both the fighter's flag and the matching OwnStatus entry; mode 2 clears only the
  // flag. Kind 3 also resets value and amount.
  EndFighterStatus(fight.get(), kStatusOwnId,
                   Ended(kStatusOwnId, 1, 1) + Ended(kStatusOwnId, 0, 2) + Ended(6002, 3, 2));
  EXPECT_EQ(own.StatusFlags[1], 0);
  EXPECT_EQ(fight->OwnStatus[1], 0);
  EXPECT_EQ(own.StatusFlags[0], 0);
  EXPECT_EQ(fight->OwnStatus[0], 1) << "mode 2 leaves the own statuses";
  EXPECT_TRUE(CommandTableBuilt());
  EXPECT_EQ(other.StatusFlags[3], 0);
  EXPECT_EQ(other.StatusValue, 0);
  EXPECT_EQ(other.StatusAmount, 0);
  EXPECT_EQ(other.StatusTime, 45) << "mode 2 keeps the duration";
}

TEST_F(FighterStatusTest, AmountChangesShowOnlyLosses) {
  other.StatusAmount = 1000;
  // A non-zero start value makes a restart to 0 visible.
  other.LossTimer = 17;
  ChangeFighterStatusAmount(fight.get(), Le32(12) + Le32(1500));
  EXPECT_EQ(other.StatusAmount, 1500);
  EXPECT_EQ(other.LossTimer, 17) << "a rise shows no loss";
  EXPECT_EQ(other.LossAmount, 0);
  // The loss is the old amount minus the new one: 1500 - 400 = 1100.
  ChangeFighterStatusAmount(fight.get(), Le32(12) + Le32(400));
  EXPECT_EQ(other.StatusAmount, 400);
  EXPECT_EQ(other.LossTimer, 0);
  EXPECT_EQ(other.LossAmount, 1100);
  // A drop across the whole 32-bit range overflows: the loss timer has restarted, loss and amount stay.
  other.StatusAmount = 2000000000;
  // The loss would be 2000000000 + 2000000000 = 4000000000, above the 32-bit maximum of
  // 2147483647. The checks after the throw fix the order: timer first, then the subtraction, then
  // the stores.
  other.LossTimer = 9;
  EXPECT_THROW(ChangeFighterStatusAmount(fight.get(), Le32(12) + Le32(static_cast<uint32_t>(-2000000000))),
               EIntOverflow);
  EXPECT_EQ(other.LossTimer, 0);
  EXPECT_EQ(other.LossAmount, 1100);
  EXPECT_EQ(other.StatusAmount, 2000000000);
  // Unlike a gained status, an amount record that is cut short throws instead of being filled with
  // zeros.
  EXPECT_THROW(ChangeFighterStatusAmount(fight.get(), Le32(12) + Le16(1)), ERangeError);
}

TEST_F(FighterStatusTest, HitMarksBothFightersOrOneOnce) {
  // The first number is marked with value 0 and the second with the amount sent.
  MarkFighterHit(fight.get(), Le32(11) + Le32(12) + Le32(250));
  EXPECT_EQ(own.HitTimer, 1);
  EXPECT_EQ(own.HitValue, 0);
  EXPECT_EQ(other.HitTimer, 1);
  EXPECT_EQ(other.HitValue, 250);
  other.HitTimer = 0;
  other.HitValue = 0;
  // With the same number in both places, the amount must win over the 0 of the first role.
  MarkFighterHit(fight.get(), Le32(12) + Le32(12) + Le32(80));
  EXPECT_EQ(other.HitTimer, 1);
  EXPECT_EQ(other.HitValue, 80);
  EXPECT_THROW(MarkFighterHit(fight.get(), Le32(12) + Le32(12)), ERangeError);
}

TEST_F(FighterStatusTest, WarRolesAndDisplaySwitch) {
  // Five-byte records of number and role. Number 99 belongs to nobody and must not stop the walk,
  // since the role for 12 comes after it.
  SetFighterWarRoles(fight.get(), Le32(11) + Le8(2) + Le32(99) + Le8(1) + Le32(12) + Le8(1) + Le32(13));
  EXPECT_EQ(own.WarRole, 2);
  EXPECT_EQ(other.WarRole, 1);
  ApplyFighterStatusEvent(fight.get(), 88, kStatusOwnId, Le8(3));
  EXPECT_EQ(fight->DisplaySwitch, 3);
  // A record cut short at the end reads its missing bytes as zero: the role byte missing is role 0.
  SetFighterWarRoles(fight.get(), Le32(12));
  EXPECT_EQ(other.WarRole, 0);
  // Ten bytes end inside the amount: three of its four bytes are left, enough for 600 because the
  // top byte is zero. The duration is missing entirely and becomes 0.
  GainFighterStatus(fight.get(), kStatusOwnId, Gained(6002, 3, 5, 600, 30).substr(0, 10));
  EXPECT_EQ(other.StatusFlags[3], 1);
  EXPECT_EQ(other.StatusValue, 5);
  EXPECT_EQ(other.StatusAmount, 600);
  EXPECT_EQ(other.StatusTime, 0);
  // An unknown sub-code is reported as not handled.
  EXPECT_FALSE(ApplyFighterStatusEvent(fight.get(), 80, kStatusOwnId, Le8(3)));
}

TEST(FighterStatusWithoutBattle, EverySubCodeDoesNothing) {
  // The sub-codes still count as handled without a battle, so the result is true even though
  // nothing changes.
  for (uint8_t code : {79, 81, 84, 85, 87, 88})
    EXPECT_TRUE(ApplyFighterStatusEvent(nullptr, code, kStatusOwnId, std::string(16, '\x01'))) << int{code};
}

}  // namespace
