// The battle state: its owned timers, lookups, the combined fighter list, the start limits, the
// restart of the view and what its release gives back to the game.
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "battle/battle_sender.h"
#include "common/errors.h"
#include "platform/clock.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

// Records what the battle state asks of the game and answers with the values set.
class FightRecordingSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnBattleWord() override { return battleWord; }
  // Only item 58494 has a count, so a question about another item gets 0.
  int32_t OwnItemCount(int32_t itemId) override { return itemId == 58494 ? endItems : 0; }
  bool OwnRoleListsItem(int32_t itemId) override { return itemId == listedItem; }
  int32_t OwnPersonId() override { return ownId; }
  void QueueMessage(const std::string& bytes) override { queued.push_back(bytes); }
  uint8_t BattleReturnByte() override { return returnByte; }
  // The value is written back to the field that is read, so a test can see what the release left
  // there.
  void SetBattleReturnByte(uint8_t value) override { returnByte = value; }
  void SetWeatherSwitch(bool on) override { weather.push_back(on); }
  void ApplyOwnMapWeather() override { ++weatherApplied; }
  void SetControlPanelText(const std::string& text) override { controlText = text; }
  // Only the diagonal holds values, row + 100 cut to a byte; a draw that read another cell would
  // get 0. Row 253 gives 353 - 256 = 97.
  uint8_t RandomTableByte(int32_t row, int32_t column) override {
    return static_cast<uint8_t>(row == column ? row + 100 : 0);
  }

  int32_t battleWord = 0, endItems = 0, listedItem = 0, ownId = 0;
  uint8_t returnByte = 0;
  int32_t weatherApplied = 0;
  std::vector<std::string> queued;
  std::vector<bool> weather;
  std::string controlText;
};

// The tests hold their battle states as locals, so a state is released before the clock source is
// cleared and while the surroundings still exist. This matters because the release itself calls
// the surroundings.
class FightStateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClockSource(&clock_); }
  void TearDown() override { SetClockSource(nullptr); }
  FakeClock clock_;
  FightRecordingSurroundings around_;
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
};

// The camp is left unset here; CollectFighters fills it in on the copies.
Human FightPerson(int32_t id, int32_t number) {
  Human h;
  h.InUse = 1;
  h.Id = id;
  h.Number = number;
  return h;
}

TEST_F(FightStateTest, GaugeTimersBelongToTheOwnRecordAndEveryCampTwoSlotOnly) {
  auto fight = std::make_unique<TQM_Fight>();
  EXPECT_NE(fight->CampOne[0].GaugeTimer, nullptr);
  EXPECT_EQ(fight->CampOne[1].GaugeTimer, nullptr);
  EXPECT_EQ(fight->CampOne[249].GaugeTimer, nullptr);
  EXPECT_NE(fight->CampTwo[0].GaugeTimer, nullptr);
  // The first and last slots have different timers, so restarting one gauge doesn't touch the
  // other.
  EXPECT_NE(fight->CampTwo[249].GaugeTimer, fight->CampTwo[0].GaugeTimer);
  EXPECT_EQ(fight->MarkerCounts, (std::array<int32_t, 3>{}));
}

// Each reset gives the special values of a new battle, however the battle before changed them.
TEST_F(FightStateTest, ResetGivesEachBattleNewSpecialValues) {
  auto fight = std::make_unique<TQM_Fight>();
  // The second round dirties the values again after a reset, which shows that the storage is still
  // usable and is cleared a second time.
  for (int round = 0; round < 2; ++round) {
    TSpecialBattleValues& special = fight->Special;
    special.WarOn = 1;
    special.HateLists[2].Entries[6] = {7, 900};
    special.Spots[9].Value = 3;
    // (250, 250) is the last placement cell, so a reset that stopped one row or column short would
    // leave it set.
    special.PlacementAt(250, 250).Value = 5;
    special.PlacementAt(3, 4).Taken = 1;
    special.CommandModeWords = {500, 500};
    fight->Reset();
    EXPECT_EQ(special.WarOn, 0);
    EXPECT_EQ(special.HateLists[2].Entries[6].Sum, 0);
    EXPECT_EQ(special.Spots[9].Value, 0);
    EXPECT_EQ(special.CommandModeWords, (std::array<int32_t, 2>{}));
    // The size is checked first because all_of is true for an empty list, so a reset that dropped
    // the cells would otherwise pass.
    ASSERT_EQ(special.Placements.size(), size_t{TSpecialBattleValues::kPlacementCells} * 251);
    EXPECT_TRUE(std::all_of(special.Placements.begin(), special.Placements.end(),
                            [](const auto& p) { return p.Value == 0 && p.Taken == 0 && p.Extra == 0; }));
  }
}

TEST_F(FightStateTest, LookupsSkipWhatEachOneMust) {
  auto fight = std::make_unique<TQM_Fight>();
  fight->CampOne[0] = FightPerson(0, 7);  // an id of 0 is never found
  fight->CampOne[1] = FightPerson(55, 7);
  fight->CampOne[1].Down = 1;
  fight->CampOne[2] = FightPerson(66, 7);
  fight->CampOne[2].Hidden = 1;
  fight->CampOne[3] = FightPerson(77, 7);
  fight->CampOneCount = 4;
  fight->FighterCount = 4;
  // The collection comes after the slots and counts are set, because the lookups below read the
  // combined copies and not the camps.
  CollectFighters(*fight);

  EXPECT_EQ(FighterIndexOfId(*fight, 0), -1);
  // The lookup by id still finds a hidden fighter; only the lookup by number passes it over.
  EXPECT_EQ(FighterIndexOfId(*fight, 66), 2);
  EXPECT_EQ(FighterIndexOfNumber(*fight, 7), 0);
  // This changes the combined copy alone. With slot 0 renumbered, slot 1 down and slot 2 hidden,
  // the next fighter with number 7 is at index 3.
  fight->Fighters[0].Number = 8;
  EXPECT_EQ(FighterIndexOfNumber(*fight, 7), 3);  // down and hidden fighters are passed over
  EXPECT_EQ(CampOneIndexOfId(*fight, 55), 1);     // the camp lookup keeps them
  EXPECT_EQ(CampOneIndexOfId(*fight, 99), -1);
}

TEST_F(FightStateTest, CollectFightersCopiesBothCampsWithTheirCampAndLeavesTheCount) {
  auto fight = std::make_unique<TQM_Fight>();
  for (int i = 0; i < 3; ++i) fight->CampOne[i] = FightPerson(10 + i, 10 + i);
  fight->CampOne[1].InUse = 0;  // a free slot below the count is copied too
  // The id is made from the slot and the number, so two fighters that share number 4321 still get
  // different ids.
  fight->CampTwo[0] = FightPerson(NpcFighterId(0, 4321), 4321);
  fight->CampTwo[0].CooperateArtName = "art";
  fight->CampTwo[1] = FightPerson(NpcFighterId(1, 4321), 4321);
  fight->CampOneCount = 3;
  fight->CampTwoCount = 2;
  fight->FighterCount = 50;
  CollectFighters(*fight);

  // The collection doesn't set the count. Its caller has to do so, as the lookup test does with 4.
  EXPECT_EQ(fight->FighterCount, 50);
  EXPECT_EQ(fight->Fighters[1].InUse, 0);
  EXPECT_EQ(fight->Fighters[2].Camp, 1);
  // Camp two follows directly after the three camp-one slots, so its slot 0 lands at index 3.
  EXPECT_EQ(fight->Fighters[3].Id, NpcFighterId(0, 4321));
  EXPECT_EQ(fight->Fighters[3].Camp, 2);
  EXPECT_EQ(fight->Fighters[3].CooperateArtName, "art");
  EXPECT_EQ(fight->Fighters[3].GaugeTimer, fight->CampTwo[0].GaugeTimer);  // shared, not owned
  EXPECT_EQ(fight->Fighters[4].Id, NpcFighterId(1, 4321));
}

TEST_F(FightStateTest, StartLimitAndZoneBattlesFollowKindAndNumber) {
  struct Case {
    uint8_t kind;
    int32_t id;
    uint8_t limit;
    bool zone;
  };
  // The limit and the zone rule are independent: kind 30 with battle 9601 is a zone battle but
  // keeps the limit of 50. In kind 3 the battle number decides: 16017 allows 250 and 16018 only
  // 50. Kind 12 becomes a zone battle through battle 9602.
  const Case cases[] = {
      {1, 0, 50, false},     {3, 21208, 55, false}, {3, 5602, 250, false}, {3, 16017, 250, false},
      {3, 16018, 50, false}, {5, 0, 250, true},     {11, 0, 250, true},    {12, 0, 250, false},
      {12, 9602, 250, true}, {14, 0, 250, false},   {15, 0, 250, true},    {29, 0, 250, false},
      {30, 9601, 50, true},
  };
  auto fight = std::make_unique<TQM_Fight>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " battle " << c.id);
    EXPECT_EQ(FighterLimit(c.kind, c.id), c.limit);
    fight->WarKind = c.kind;
    fight->BattleId = c.id;
    EXPECT_EQ(IsZoneBattle(*fight), c.zone);
  }
}

TEST_F(FightStateTest, RestartSetsTheGridFromTheFieldAndKeepsItInsideTheArrays) {
  auto fight = std::make_unique<TQM_Fight>();
  // Time passes before the restart, so the zero read from the step timer below comes from the
  // restart.
  clock_.Advance(500);
  fight->FieldWidth = 1601;
  fight->FieldHeight = 1601;
  fight->ViewX = 30;
  RestartTimersAndView(*fight);
  // Half of 1601 in whole numbers is 800. The horizontal origin is that less 96, and the vertical
  // one is its negative.
  EXPECT_EQ(fight->GridOriginX, 800 - 96);
  EXPECT_EQ(fight->GridOriginY, -800);
  // The size is the field height in steps of 16: 1601 / 16 gives 100. A height of 4080 gives 255,
  // which is cut to 250, the last index of the arrays.
  EXPECT_EQ(fight->GridSize, 100);
  EXPECT_EQ(fight->ViewX, 0);
  EXPECT_EQ(fight->LastTurnMs, -1000);
  EXPECT_EQ(fight->StepTimer->ElapsedMs(), 0u);

  fight->FieldHeight = 16 * 255;  // would name row 255
  RestartTimersAndView(*fight);
  EXPECT_EQ(fight->GridSize, 250);
}

TEST_F(FightStateTest, RandomDrawReadsTheDiagonalOfTheDirectorsTable) {
  auto fight = std::make_unique<TQM_Fight>();
  fight->RandomCursor = 250;
  // The cursor and the first argument add up to the diagonal position: 250 + 3 = 253 holds 97, and
  // 97 mod 7 is 6. The second draw wraps from 260 to 4, holds 104 and gives 104 mod 20 = 4.
  EXPECT_EQ(RandomDraw(*fight, 3, 7), (253 + 100) % 256 % 7);
  EXPECT_EQ(RandomDraw(*fight, 10, 20), (4 + 100) % 20);  // (10 + 250) wraps to row 4
}

TEST_F(FightStateTest, ReleaseSendsTheEndMessageRestoresWeatherAndControlText) {
  around_.battleWord = 10000;
  around_.endItems = 1;
  around_.returnByte = 2;
  auto fight = std::make_unique<TQM_Fight>();
  fight->SavedControlText = "panel";
  // Destroying the state is what triggers the release; everything checked below happens in this
  // call.
  fight.reset();
  // The length is given so that the string holds exactly these two bytes.
  EXPECT_EQ(around_.queued, (std::vector<std::string>{std::string("\x31\x0f", 2)}));
  EXPECT_EQ(around_.weather, (std::vector<bool>{false}));
  EXPECT_EQ(around_.weatherApplied, 1);
  EXPECT_EQ(around_.returnByte, 0);
  EXPECT_EQ(around_.controlText, "panel");

  around_.queued.clear();
  // The item count is still 1, so the item alone doesn't bring the end message.
  around_.battleWord = 9999;
  around_.controlText.clear();
  std::make_unique<TQM_Fight>().reset();
  EXPECT_TRUE(around_.queued.empty());
  EXPECT_TRUE(around_.controlText.empty());  // nothing saved: the panel keeps its text
}

TEST_F(FightStateTest, GivenClocksAndPicturesReplaceTheSlotsOldOnes) {
  auto fight = std::make_unique<TQM_Fight>();
  KTime* first = fight->ReplaceExtraClockA(3);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(fight->CampOne[3].ExtraClockA, first);
  // The state owns the clock and the fighter record only points to it. After this call the pointer
  // taken above must not be followed any more.
  fight->ReplaceExtraClockA(3);
  EXPECT_EQ(fight->CampOne[3].ExtraClockA, fight->ExtraClocksA[3].get());
  EXPECT_NE(fight->ReplaceExtraClockB(249), nullptr);
  // Slots run from 0 to 249; a slot beyond them gets no clock and answers null.
  EXPECT_EQ(fight->ReplaceExtraClockB(250), nullptr);

  // The picture is handed over to the state, and the returned pointer is borrowed until the slot
  // is replaced or emptied.
  TKImage* image =
      fight->ReplaceEffectImage(3, std::make_unique<TKImage>("none", std::span<Tqo_MrgFile* const>{}));
  image->Rect = {1, 2, 3, 4};
  EXPECT_EQ(fight->CampOne[3].EffectImage, image);
  fight->ReplaceEffectImage(3, nullptr);
  EXPECT_EQ(fight->CampOne[3].EffectImage, nullptr);
}

TEST_F(FightStateTest, PlainFighterAndSpecialItemFollowTheirFlags) {
  around_.ownId = 42;
  auto fight = std::make_unique<TQM_Fight>();
  Human& f = fight->Fighters[0];
  f = FightPerson(42, 42);
  // This flag keeps a fighter from being plain, with two exceptions: the own person, recognised by
  // number and not by id, and a hidden fighter. Being down outweighs hiding, as the last check of
  // the group shows.
  f.DirectorByte1 = 1;
  EXPECT_TRUE(IsPlainFighter(*fight, 0));  // the own person
  f.Number = 43;
  EXPECT_FALSE(IsPlainFighter(*fight, 0));
  f.Hidden = 1;
  EXPECT_TRUE(IsPlainFighter(*fight, 0));
  f.Down = 1;
  EXPECT_FALSE(IsPlainFighter(*fight, 0));

  around_.listedItem = 51323;
  EXPECT_FALSE(SpecialItemReady(*fight));
  // A listed item isn't enough; it must be armed as well.
  fight->SpecialItemArmed = 1;
  EXPECT_TRUE(SpecialItemReady(*fight));

  // The own fighter is ready from a gauge of 43 upwards, so 42 is the last value that is refused.
  fight->CampOne[0].ActionGauge = 42;
  EXPECT_FALSE(fight->OwnFighterReady());
  fight->CampOne[0].ActionGauge = 43;
  EXPECT_TRUE(fight->OwnFighterReady());
}

TEST_F(FightStateTest, TheStateIsTheSendersSourceOnlyWhileItLives) {
  // The state enters itself as the source when it is made and withdraws when it is destroyed, so
  // no source may be left over from another test.
  ASSERT_EQ(BattleSendSource, nullptr);
  {
    auto fight = std::make_unique<TQM_Fight>();
    ASSERT_NE(BattleSendSource, nullptr);
    fight->WarKind = kNoPickUpWarKind;
    fight->BattleId = kNoPickUpBattleId;
    EXPECT_EQ(BattleSendSource->WarKind(), kNoPickUpWarKind);
    EXPECT_EQ(BattleSendSource->BattleId(), kNoPickUpBattleId);

    // The masks follow the battle: another battle number or cursor gives another mask value.
    const uint32_t mask = BattleSendSource->BattleMaskValue();
    fight->RandomCursor = 1;
    EXPECT_NE(BattleSendSource->BattleMaskValue(), mask);
    fight->BattleId = kNoPickUpBattleId + 1;
    // The cursor goes back to its first value, so only the battle number can account for the
    // different mask.
    fight->RandomCursor = 0;
    EXPECT_NE(BattleSendSource->BattleMaskValue(), mask);

    // The sender reaches the state: its fighter-index check fires, the state builds the payloads.
    EXPECT_THROW(SendBattleCommand(215, 1, 250), ERangeError);
    // The two answers differ in kind: 226 has a payload of no bytes, while for 220 the state
    // builds none at all. A caller must not treat them alike.
    EXPECT_EQ(BattleSendSource->BuildBattlePayload(226, 0, 0), std::string());
    EXPECT_EQ(BattleSendSource->BuildBattlePayload(220, 0, 0), std::nullopt);
  }
  EXPECT_EQ(BattleSendSource, nullptr);
  // Without a battle state there is no source to ask, and the answer is then no.
  EXPECT_FALSE(MayPickUpItems());
}

}  // namespace
