// The active item effects: slot reuse and the 50-slot limit, the on-line time rules of effect records
// with their refusals, the effect-state word, and the once-a-second countdown on the clock that never
// steps back.
#include "tools/effect_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "platform/clock.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "support/null_hud_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/table_writers.h"

namespace {

// Both sides of the manager's surroundings in one object: units is the on-line time its rules
// read, and notices collects the refusals it posts, without their colour.
class EffectNeighbours : public TNullShellServices, public TNullHudServices {
 public:
  int32_t OnlineTimeUnits() override { return units; }
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  std::vector<std::string> TakeNotices() { return std::exchange(notices, {}); }

  int32_t units = 0;
  std::vector<std::string> notices;
};

class EffectManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClockSource(&clock); }
  void TearDown() override {
    // The manager is freed while the clock and the services it uses are still in place. The clock
    // source is then cleared, because the fake clock ends with the fixture.
    FreeEffectManager();
    SetClockSource(nullptr);
  }

  FakeClock clock;
  EffectNeighbours neighbours;
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &neighbours};
  ScopedGlobal<THudServices> hudSlot{HudServices, &neighbours};
  // Declared last, so that the services are in their globals when the manager is made. This
  // happens before SetUp installs the fake clock.
  TEffectManager& manager = EnsureEffectManager();
};

// Adds an effect with only the values these tests look at. The result is the slot number, counted
// from 1, or 0 when no slot was given.
int32_t AddEffectFor(TEffectManager& manager, int32_t id, int64_t ms = 60000,
                     const EffectTableRecord* record = nullptr) {
  return manager.AddEffect(id, 0, ms, 0, 0, 0, 0, 0, record);
}

// An effect record whose first parameter text holds the conditions, derived as the table's load does.
EffectTableRecord ConditionRecord(int32_t id, const std::string& conditions) {
  EffectTableRecord record = MakeEffectRecord(id, conditions);
  DeriveEffectPairs(record);
  return record;
}

TEST_F(EffectManagerTest, SlotsAreReplacedByIdReusedWhenFreedAndLimitedToFifty) {
  EXPECT_EQ(ItemEffectServices, &manager);
  // Id 0 is refused and takes no slot, so the next effect still gets slot 1.
  EXPECT_EQ(AddEffectFor(manager, 0), 0);
  EXPECT_EQ(AddEffectFor(manager, 501), 1);
  EXPECT_EQ(AddEffectFor(manager, 502), 2);
  // The same id keeps its slot and takes the new data.
  EXPECT_EQ(manager.AddEffect(501, 3, 9000, 1, 2, 7, 8, 9, nullptr), 1);
  ASSERT_NE(manager.Find(501), nullptr);
  EXPECT_EQ(manager.Find(501)->remainingMs, 9000);
  EXPECT_EQ(manager.Find(501)->extraValues[2], 9);
  EXPECT_EQ(manager.Count(), 2);

  // Ids 503 to 550 fill slots 3 to 50, which with the two already held makes all fifty.
  for (int32_t id = 503; id <= 550; ++id) EXPECT_EQ(AddEffectFor(manager, id), id - 500);
  EXPECT_EQ(manager.Count(), 50);
  EXPECT_EQ(AddEffectFor(manager, 551), 0) << "no 51st effect while every slot is held";
  EXPECT_EQ(manager.Find(551), nullptr);

  EXPECT_TRUE(manager.RemoveEffect(520));
  EXPECT_FALSE(manager.RemoveEffect(520));
  // 49 effects are left, yet the count stays 50: it tells how far the slots have been used, not
  // how many effects are active.
  EXPECT_EQ(manager.Count(), 50) << "removing keeps the used count";
  EXPECT_EQ(AddEffectFor(manager, 551), 20) << "the freed slot is taken first";
  EXPECT_EQ(manager.Slot(20)->id, 551);
  // Slot numbers outside 1 to 50 give null.
  EXPECT_EQ(manager.Slot(0), nullptr);
  EXPECT_EQ(manager.Slot(51), nullptr);

  manager.Reset();
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_EQ(manager.Find(501), nullptr);
  EXPECT_EQ(AddEffectFor(manager, 551), 1);
}

TEST_F(EffectManagerTest, FindByKindLooksAtTheRecordsOfUsedSlots) {
  EffectTableRecord drill = MakeEffectRecord(601);
  drill.kind = 13;
  AddEffectFor(manager, 600);  // no record
  AddEffectFor(manager, 601, 5000, &drill);
  EXPECT_EQ(manager.FindByKind(13), manager.Find(601));
  EXPECT_EQ(manager.FindByKind(14), nullptr);
  // Effect 600 has no record, and this must not be taken for a record of kind 0.
  EXPECT_EQ(manager.FindByKind(0), nullptr);
  manager.RemoveEffect(601);
  EXPECT_EQ(manager.FindByKind(13), nullptr);
}

TEST_F(EffectManagerTest, OnlineTimeRulesOfTheRecordRefuseWithTheirNotice) {
  const EffectTableRecord none = ConditionRecord(700, "");
  const EffectTableRecord atLeastTwo = ConditionRecord(701, "CheckPlayTime:2");
  const EffectTableRecord atMostOne = ConditionRecord(702, "CheckPlayTimeLowTo:1");
  const EffectTableRecord both = ConditionRecord(703, "AddMaxLife:100;CheckPlayTime:2;CheckPlayTimeLowTo:1");
  const EffectTableRecord plain = ConditionRecord(704, "AddMaxLife:100");
  const EffectTableRecord zeroHours = ConditionRecord(705, "CheckPlayTime:0;CheckPlayTimeLowTo");
  const EffectTableRecord unknownName = ConditionRecord(706, "NoSuchEffect:3");
  const std::string tooShort = GB("上线时间不足，需要") + "2" + GB("小时");
  const std::string tooLong = GB("上线时间高于") + "1" + GB("小时,不可使用");
  struct Case {
    const char* name;
    const EffectTableRecord* record;
    int32_t units;  // 48 an hour
    bool allowed;
    std::vector<std::string> notices;
  };
  // Two hours are 96 units, so 95 is refused, and one hour is 48, so 49 is too many. The record
  // with both rules refuses at 10 units by the first and at 200 by the second, each time with a
  // single notice. Zero hours, or a rule without a number, sets no limit: 500 units would
  // otherwise be far above "at most 0".
  const Case cases[] = {
      {"no record", nullptr, 0, true, {}},
      {"no conditions", &none, 0, true, {}},
      {"other effects only", &plain, 0, true, {}},
      {"at least 2 hours, 95 units", &atLeastTwo, 95, false, {tooShort}},
      {"at least 2 hours, 96 units", &atLeastTwo, 96, true, {}},
      {"at most 1 hour, 48 units", &atMostOne, 48, true, {}},
      {"at most 1 hour, 49 units", &atMostOne, 49, false, {tooLong}},
      {"both, the first failing one ends the test", &both, 10, false, {tooShort}},
      {"both, the second fails", &both, 200, false, {tooLong}},
      {"zero hours pass", &zeroHours, 500, true, {}},
      {"a name outside the list fails silently", &unknownName, 500, false, {}},
  };
  for (const Case& c : cases) {
    neighbours.units = c.units;
    EXPECT_EQ(manager.CheckUsage(c.record), c.allowed) << c.name;
    EXPECT_EQ(neighbours.TakeNotices(), c.notices) << c.name;
  }
}

TEST_F(EffectManagerTest, AConditionCountBeyondEightReadsOnlyEight) {
  EffectTableRecord damaged = MakeEffectRecord(801, "AddMaxLife:1");
  damaged.pairCount[0] = 1000;
  // Eight passing conditions: the ninth and later places do not exist.
  for (EffectPair& pair : damaged.pairs1) pair = EffectPair{5, 1};
  neighbours.units = 0;
  EXPECT_TRUE(manager.CheckUsage(&damaged));
  damaged.pairCount[0] = -5;
  EXPECT_TRUE(manager.CheckUsage(&damaged));
}

TEST_F(EffectManagerTest, TheStateWordIsSetOnlyWithBitZeroOfTheKind) {
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
  // Kind 2 has bit 0 clear and leaves the word alone; kind 3 has it set. The value 0x80 is bit 7,
  // the one TestEffectBit asks for at the end.
  manager.SetEffectBits(2, 0x80);
  EXPECT_EQ(role.ActiveItemEffects, 0u);
  manager.SetEffectBits(3, 0x80);
  EXPECT_EQ(role.ActiveItemEffects, 0x80u);
  EXPECT_TRUE(role.TestEffectBit(1, 7));
}

TEST_F(EffectManagerTest, TheCountdownStepsOnceASecondAndFreesEffectsThatRunOut) {
  // This idle call must not start the one-second wait, as the next Tick steps at once with the
  // clock unmoved.
  manager.Tick();  // nothing while no slot is used
  AddEffectFor(manager, 901, 3500);
  AddEffectFor(manager, 902, 2000);  // runs out in the middle of the list
  AddEffectFor(manager, 903, 6000);
  // Taking 1000 from this value would pass the lowest int64_t and could wrap to a huge time left.
  // The effect has to be gone after the first step instead.
  AddEffectFor(manager, 904, INT64_MIN + 10);
  manager.Tick();  // the first step of the run
  EXPECT_EQ(manager.Find(901)->remainingMs, 2500);
  EXPECT_EQ(manager.Find(904), nullptr);
  clock.Advance(999);
  manager.Tick();
  EXPECT_EQ(manager.Find(901)->remainingMs, 2500) << "less than a second: no step";
  // With the 999 ms before, this completes the 1000 ms since the last step.
  clock.Advance(1);
  manager.Tick();
  manager.Tick();  // a second call in the same frame does nothing
  EXPECT_EQ(manager.Find(901)->remainingMs, 1500);
  // 2000 went to 1000 and now to 0; an effect is freed on reaching zero, not only below it.
  EXPECT_EQ(manager.Find(902), nullptr);
  EXPECT_EQ(manager.Find(903)->remainingMs, 4000) << "the slots behind a freed one go on";
  EXPECT_EQ(manager.Find(904), nullptr);
  // Slot 4 is free as well, since effect 904 ran out, but the lowest free slot is taken.
  EXPECT_EQ(AddEffectFor(manager, 905), 2) << "the freed slot is reused";

  // A frame far later still steps only one second; setting the wall clock back changes nothing.
  clock.Advance(60000);
  TSystemTime earlier{2001, 1, 1, 1, 0, 0, 0, 0};
  clock.SetLocalTime(earlier);
  // The call through the service global makes the same step as Tick: 1500 becomes 500 although a
  // minute has passed.
  ItemEffectServices->TickEffects();
  EXPECT_EQ(manager.Find(901)->remainingMs, 500);
  clock.Advance(1000);
  manager.Tick();
  // 500 less 1000 is below zero, which frees the effect just as an exact zero does.
  EXPECT_EQ(manager.Find(901), nullptr);
  EXPECT_EQ(manager.Find(903)->remainingMs, 2000);
}

TEST_F(EffectManagerTest, OnlineHourTestsCountFortyEightUnitsAnHour) {
  // 72000 units are exactly 1500 hours, and a time equal to the limit passes both tests.
  neighbours.units = 48 * 1500;
  EXPECT_TRUE(OnlineHoursAtLeast(1500));
  EXPECT_FALSE(OnlineHoursAtLeast(1501));
  EXPECT_TRUE(OnlineHoursAtMost(1500));
  EXPECT_FALSE(OnlineHoursAtMost(1499));
  // INT32_MAX times 48 does not fit 32 bits and could wrap to -48, which 72000 units would exceed,
  // turning the answer into true.
  EXPECT_FALSE(OnlineHoursAtLeast(INT32_MAX)) << "no overflow for large hours";
}

}  // namespace
