// The server's battle-state updates over a battle state: fighter marks and state flags with the
// tournament refusals, the effect slots of persons and non-player fighters as their bytes lie, bodies cut
// short, and the callable forms without a battle.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_state_updates.h"
#include "battle/combatant.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "support/byte_builder.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

struct StateUpdatesTest : ::testing::Test {
  NoticeRecordingHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();

  // Persons 501, 502, 501 (a second record of the same id) in camp 1; the walk covers three records.
  void SetUp() override {
    const int32_t ids[] = {501, 502, 501, 503};
    for (size_t i = 0; i < 4; ++i) {
      fight->CampOne[i].InUse = 1;
      fight->CampOne[i].Id = ids[i];
    }
    fight->CampOneCount = 3;
  }
  Human& One(size_t i) { return fight->CampOne[i]; }
};

std::string ValueRecord(uint8_t kind, uint32_t id, int32_t value) {
  return Le8(kind) + Le32(id) + Le32(static_cast<uint32_t>(value));
}

TEST_F(StateUpdatesTest, MarksAreSetOnTheFirstMatchAndDowngradedOutsideTournaments) {
  ApplyFighterMark(*fight, 501, 3);
  EXPECT_EQ(One(0).Mark, 3);
  EXPECT_EQ(One(2).Mark, 0) << "the first match only";
  ApplyFighterMark(*fight, 501, 2);
  EXPECT_EQ(One(0).Mark, 0) << "2 clears";
  ApplyFighterMark(*fight, 503, 1);
  EXPECT_EQ(One(3).Mark, 0) << "past CampOneCount";

  One(0).Mark = 1, One(1).Mark = 1, One(2).Mark = 4, One(3).Mark = 1;
  One(1).InUse = 0;
  DowngradeFighterMarks(*fight);
  EXPECT_EQ(std::vector<int>({One(0).Mark, One(1).Mark, One(2).Mark, One(3).Mark}),
            std::vector<int>({2, 1, 4, 1}));
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(StateUpdatesTest, TournamentBattlesOnlyTellTheirNotice) {
  struct Case {
    uint8_t kind;
    std::string notice;
  };
  const Case cases[] = {{6, GB("武林大会,无法使用")},
                        {18, GB("武林大会,无法使用")},
                        {10, GB("门派比武,无法使用")},
                        {32, GB("模拟比武,无法使用")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.kind});
    fight->WarKind = c.kind;
    One(0).Mark = 1;
    hud.notices.clear();
    ApplyFighterMark(*fight, 501, 3);
    DowngradeFighterMarks(*fight);
    EXPECT_EQ(One(0).Mark, 1);
    EXPECT_EQ(hud.notices, std::vector<std::string>({c.notice, c.notice}));
  }
}

TEST_F(StateUpdatesTest, StateFlagsTakeOneOrZeroAndAnIndexOutside27IsARangeError) {
  ApplyFighterStateFlag(*fight, 502, 1, 27);
  EXPECT_EQ(One(1).Status[27], 1);
  ApplyFighterStateFlag(*fight, 502, 5, 27);
  EXPECT_EQ(One(1).Status[27], 0);
  EXPECT_THROW(ApplyFighterStateFlag(*fight, 502, 1, 28), ERangeError);
}

TEST_F(StateUpdatesTest, ValueRecordsFillThePersonsSlotsAsTheirBytesLie) {
  ApplyBattleValueUpdates(*fight, ValueRecord(1, 501, 11) + ValueRecord(2, 501, 22) +
                                      ValueRecord(3, 501, 33) + ValueRecord(24, 501, 44) +
                                      ValueRecord(7, 501, 99) + ValueRecord(1, 777, 5));
  // On A, Kind A, Code A, Code B, Kind B, On B, Code C, Kind C, On C, spare, Code D, Kind D, On D.
  const uint8_t expected[13] = {1, 1, 33, 34, 2, 1, 35, 3, 1, 0, 59, 24, 1};
  uint8_t bytes[13];
  std::memcpy(bytes, &One(0).EffectSlots, sizeof bytes);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 13), std::vector<uint8_t>(expected, expected + 13));
  const std::array<int32_t, 4> amounts{11, 22, 33, 44};
  EXPECT_EQ(One(0).EffectSlots.Amount, amounts);
  EXPECT_EQ(One(0).EffectSlots.AmountCopy, amounts);
  EXPECT_EQ(One(2).EffectSlots.OnA, 0) << "the first match only";

  // Two records for one fighter: the later wins.
  ApplyBattleValueUpdates(*fight, ValueRecord(2, 502, 7) + ValueRecord(2, 502, 8));
  EXPECT_EQ(One(1).EffectSlots.Amount[1], 8);
}

TEST_F(StateUpdatesTest, NonPlayerRecordsTouchOnlyTheirCampTwoSlotA) {
  const uint32_t id = 123456789;  // camp-2 record 234
  Human& npc = fight->CampTwo[234];
  npc.InUse = 1;
  npc.Id = static_cast<int32_t>(id);
  npc.EffectSlots.OnA = 1;
  npc.EffectSlots.AmountCopy[0] = 5;
  ApplyBattleValueUpdates(*fight, ValueRecord(9, id, 70));
  EXPECT_EQ(npc.EffectSlots.OnA, 0);
  EXPECT_EQ(npc.EffectSlots.KindA, 9);
  EXPECT_EQ(npc.EffectSlots.CodeA, 33);
  EXPECT_EQ(npc.EffectSlots.Amount[0], 70);
  EXPECT_EQ(npc.EffectSlots.AmountCopy[0], 5) << "the copy stays";

  // A record whose id does not match, and ids leading past record 249 (up to 999), change nothing.
  ApplyBattleValueUpdates(
      *fight, ValueRecord(4, id + 1, 1) + ValueRecord(4, 4199999999u, 1) + ValueRecord(4, 125000000, 1));
  EXPECT_EQ(npc.EffectSlots.KindA, 9);
}

TEST_F(StateUpdatesTest, ARecordCutShortIsAReadErrorAfterTheWholeOnes) {
  EXPECT_THROW(ApplyBattleValueUpdates(*fight, ValueRecord(1, 501, 6) + ValueRecord(2, 501, 7).substr(0, 8)),
               EReadError);
  EXPECT_EQ(One(0).EffectSlots.Amount[0], 6);
  EXPECT_EQ(One(0).EffectSlots.OnB, 0);
}

TEST_F(StateUpdatesTest, WithoutABattleTheCallableFormsDoNothing) {
  ScopedGlobal<TQM_Fight> none{QM_Fight, nullptr};
  ApplyFighterMark(501, 3);
  ApplyFighterStateFlag(501, 1, 40);
  DowngradeFighterMarks();
  ApplyBattleValueUpdates("x");
  EXPECT_TRUE(hud.notices.empty());
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  ApplyFighterMark(501, 3);
  EXPECT_EQ(One(0).Mark, 3);
}

}  // namespace
