// Message 252 over a real battle state of kind 19: heroes created on their (column, row) cells with
// their team's weight, the local battle start, HP of heroes and buildings, walks and the shop, arts,
// units entering and leaving, NPC slots past the camp, and entries of unknown ids.
#include <gtest/gtest.h>

#include "battle/battle_director.h"
#include "battle/teambattle/team_battle_entry.h"
#include "common/errors.h"
#include "common/format.h"
#include "platform/clock.h"
#include "scene/npc_data.h"
#include "support/battle_field_fixture.h"
#include "support/battle_test_director.h"
#include "team_battle_fixture.h"

namespace {

constexpr int32_t kOther = 1002;
constexpr int32_t kThird = 1003;

// A unit id of an NPC slot and kind.
constexpr int32_t UnitId(int32_t slot, int32_t kind) {
  return 100000000 + slot * 100000 + kind;
}

NpcRecord TeamNpc(uint16_t id, uint8_t body = 0) {
  NpcRecord r{};
  r.id = id;
  r.maxLife = 5000;
  r.battleBody = body;
  return r;
}

class TeamCombatantTest : public TeamBattleFightTest {
 protected:
  ScopedBattleDirector director_;
  ScopedNpcDefinitions npcs_{{TeamNpc(60328), TeamNpc(60329, 21), TeamNpc(60500), TeamNpc(38179)}};
};

TEST_F(TeamCombatantTest, TheStartBuildsTheBattleAndPutsHeroesOnTheirCells) {
  Start({{kTeamOwnId, 1, 1, 50, 40, 100}, {kOther, 2, 2, 70, 3, 80}, {kThird, 3, 1, 10, 12, 0}});
  ASSERT_EQ(world_.starts.size(), 1u);
  EXPECT_EQ(world_.starts[0], TeamBattleStartBody(1700100));  // map 17001 x 100

  const Human& own = fight_->CampOne[0];
  EXPECT_EQ(own.Id, kTeamOwnId);
  EXPECT_EQ(own.HeroNo, 1);
  const Human* other = Player(kOther);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, &fight_->CampOne[0]);
  // Column 70 is the engine's x, row 3 its y.
  EXPECT_EQ(other->CellX, 70);
  EXPECT_EQ(other->CellY, 3);
  EXPECT_EQ(other->ScreenX, fight_->CellAt(3, 70).PointX - 81 - fight_->ViewX);
  EXPECT_EQ(other->ScreenY, fight_->CellAt(3, 70).PointY - 91 - fight_->ViewY);
  EXPECT_EQ(other->Side, 2);
  EXPECT_EQ(other->Life, 80);
  EXPECT_EQ(other->Name.str(), HeroName(2));
  EXPECT_EQ(TeamBattleFigureOfEntry(*fight_, 0), 10684);
  // Weight on (row 3, column 70) for team 2; none on the mirrored cell; none for the own slot.
  EXPECT_GT(Weight(70, 3, 2), 0);
  EXPECT_EQ(Weight(3, 70, 2), 0);
  EXPECT_EQ(Weight(50, 40, 1), 0);
  // A hero with no HP lies down and weighs nothing.
  const Human* third = Player(kThird);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Down, 1);
  EXPECT_EQ(Weight(10, 12, 1), 0);
  // The director may set up the battle's map (its second map-pending flag).
  EXPECT_EQ(director_->RosterChanged, 1);
  EXPECT_EQ(fight_->MaxSide, 2);
  EXPECT_EQ(fight_->SideOneCount, 2);
}

TEST_F(TeamCombatantTest, HeroesTakeTheirPersonsSlotAndBodyModelFromTheScene) {
  world_.scenePersons = {{kTeamOwnId, {4, 1}}, {kOther, {9, 3}}};
  Start({{kTeamOwnId, 1, 1, 50, 40, 100}, {kOther, 2, 2, 70, 3, 80}, {kThird, 3, 1, 10, 12, 60}});
  EXPECT_EQ(fight_->CampOne[0].SourceIndex, 4);
  EXPECT_EQ(fight_->CampOne[0].BodyModel, 1);
  ASSERT_NE(Player(kOther), nullptr);
  EXPECT_EQ(Player(kOther)->SourceIndex, 9);
  EXPECT_EQ(Player(kOther)->BodyModel, 3);
  // A hero whose person is not in the scene has no body to be drawn with.
  ASSERT_NE(Player(kThird), nullptr);
  EXPECT_EQ(Player(kThird)->SourceIndex, 0);
  EXPECT_EQ(Player(kThird)->BodyModel, 0);
}

TEST_F(TeamCombatantTest, StartModesChooseTheBattleNumber) {
  world_.map = 17129;
  for (const auto& [mode, starts] : std::vector<std::pair<uint8_t, size_t>>{{1, 1}, {6, 2}, {7, 2}, {0, 2}}) {
    Send(TeamStartBody(mode, {}));
    EXPECT_EQ(world_.starts.size(), starts) << int(mode);
  }
  EXPECT_EQ(world_.starts[0], TeamBattleStartBody(1700100));
  EXPECT_EQ(world_.starts[1], TeamBattleStartBody(1712900));
}

TEST_F(TeamCombatantTest, StartBindsThePanelToTheOwnHero) {
  WithPanel();
  world_.map = 17020;
  Send(TeamListBody(1, {{kOther, 2}, {kTeamOwnId, 1}}));
  Send(TeamStartBody(
      2, {{.id = kTeamOwnId, .a = {.heroKind = 1, .team = 1, .skillLevels = {1, 2, 0, 5}}, .c = {5, 6}}}));
  EXPECT_EQ(panel_.displayed, 2);
  EXPECT_EQ(panel_.own, 2);
  EXPECT_EQ(panel_.mode, 0);
  EXPECT_EQ(panel_.calls, (std::vector<std::string>{"skills", "level 2/2", "level 4/5"}));
}

TEST_F(TeamCombatantTest, EntriesOfUnknownIdsAreSkippedWhole) {
  Send(TeamListBody(1, {{kOther, 2}}));
  Send(TeamRejoinBody(
      37,
      {{.id = 4444, .c = {9, 9}},
       {.id = kOther, .a = {.heroKind = 2, .team = 1}, .b = {30, 30}, .c = {20, 21}, .items = {{73, 1}}}}));
  EXPECT_EQ(Player(4444), nullptr);
  const Human* other = Player(kOther);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->CellX, 20);
  EXPECT_EQ(+TeamBattleHeroAt(1).Items[0].ItemId, 73);
  // A cell past the grid ends the message.
  Send(TeamListBody(1, {{kThird, 3}}));
  EXPECT_THROW(Send(TeamRejoinBody(37, {{.id = kThird, .c = {300, 2}}})), ERangeError);
  EXPECT_EQ(Player(kThird), nullptr);
}

TEST_F(TeamCombatantTest, HeroLifeChangesOnlyWhileTheHeroStands) {
  Start({{kOther, 2, 2, 30, 31, 100}, {kThird, 3, 1, 10, 12, 0}});
  fight_->RebuildFighters = 0;
  Send(TFamilyBody(8).Long(kThird).Long(50));
  EXPECT_EQ(Player(kThird)->Life, 0);
  EXPECT_EQ(fight_->RebuildFighters, 1);
  EXPECT_EQ(+TeamBattleHeroAt(2).Hp, 0);

  Send(TFamilyBody(8).Long(kOther).Long(140));
  Human* other = Player(kOther);
  EXPECT_EQ(other->Life, 140);
  EXPECT_EQ(other->MaxLife, 140);
  EXPECT_EQ(other->HealFlash, 1);
  EXPECT_EQ(+TeamBattleHeroAt(1).Hp, 140);
  Send(TFamilyBody(8).Long(kOther).Long(0));
  EXPECT_EQ(other->Down, 1);
  EXPECT_EQ(Weight(30, 31, 2), 0);
}

TEST_F(TeamCombatantTest, UnitsEnterOnTheirSlotAndBuildingsFollowTheirLife) {
  WithPanel();
  const int32_t mansion = UnitId(3, 60328);
  Send(TeamUnitBody(mansion, 2, 60, 45, 3000, 4000));
  Human& unit = fight_->CampTwo[3];
  EXPECT_EQ(unit.InUse, 1);
  EXPECT_EQ(unit.Number, 60328);
  EXPECT_EQ(unit.CellX, 60);
  EXPECT_EQ(unit.CellY, 45);
  EXPECT_EQ(unit.Life, 3000);
  EXPECT_EQ(unit.MaxLife, 4000);
  EXPECT_GT(Weight(60, 45, 2), 0);
  ASSERT_NE(QM, nullptr);

  // Twice within 10 s: one notice.
  SetMillisecondsSinceStart(1000000);
  Send(TFamilyBody(8).Long(mansion).Long(2500));
  Send(TFamilyBody(8).Long(mansion).Long(2000));
  EXPECT_EQ(world_.notices, std::vector<std::string>{GB("「总督府」遭受攻击！")});
  EXPECT_EQ(unit.Life, 2000);
  EXPECT_EQ(panel_.calls.back(), "building 3/2000/0");

  // Its fall takes its weight off with its own team and clears its effect flags.
  unit.EffectFlags[5] = 1;
  Send(TFamilyBody(8).Long(mansion).Long(0));
  EXPECT_EQ(unit.Down, 1);
  EXPECT_EQ(Weight(60, 45, 2), 0);
  EXPECT_EQ(unit.EffectFlags[5], 0);
  EXPECT_EQ(QM->Slots.FighterEntry(1), -1);
}

TEST_F(TeamCombatantTest, UnitIdsPastTheCampAreReadAndIgnored) {
  const int32_t far = UnitId(300, 60500);
  const int32_t near = UnitId(4, 60500);
  Send(TeamUnitBody(near, 1, 5, 6, 100, 100));
  Send(TFamilyBody(8).Long(far).Long(1).Long(near).Long(40));
  EXPECT_EQ(fight_->CampTwo[4].Life, 40);
  Send(TeamUnitBody(far, 1, 5, 6, 100, 100));
  Send(TeamEntriesBody(43, {{far, std::string(12, '\x01')},
                            {near, std::string("\x05\x00\x4A\x4B", 4) + std::string(8, '\0')}}));
  EXPECT_EQ(fight_->CampTwo[4].EffectFlags[5], 1);
  EXPECT_EQ(fight_->CampTwo[4].EffectFlags[74], 1);
  EXPECT_EQ(fight_->CampTwo[4].EffectFlags[1], 0);
  Send(TFamilyBody(30).Long(far));
  EXPECT_EQ(fight_->CampTwo[4].InUse, 1);
}

TEST_F(TeamCombatantTest, WalksMoveOtherHeroesAndTheOwnStepOpensTheShop) {
  WithPanel();
  Start({{kTeamOwnId, 1, 1, 50, 40, 100}, {kOther, 2, 2, 30, 31, 100}});
  Human* other = Player(kOther);
  other->ActionGauge = 40;
  Send(TeamWalkBody(kOther, 30, 31, 30, 31));  // the same cell keeps the gauge
  EXPECT_EQ(other->ActionGauge, 40);
  Send(TeamWalkBody(kOther, 30, 31, 33, 32));
  EXPECT_EQ(other->ActionGauge, 0);
  EXPECT_EQ(other->CellX, 33);
  EXPECT_EQ(other->CellY, 32);
  EXPECT_EQ(other->ActionKind, 1);
  EXPECT_EQ(Weight(33, 32, 2), 99);
  EXPECT_EQ(Weight(30, 31, 2), 0);
  EXPECT_EQ(panel_.markers[0].PersonId, kOther);
  EXPECT_EQ(panel_.markers[0].MapX, 33);

  // The own fighter walks by itself; its step onto a shop cell cancels the command and opens the shop.
  panel_.mode = 3;
  Send(TeamWalkBody(kTeamOwnId, 50, 40, 73, 44));
  EXPECT_EQ(fight_->CampOne[0].CellX, 50);
  EXPECT_EQ(panel_.mode, 2);
  EXPECT_EQ(world_.shops, std::vector<uint8_t>{0});
  EXPECT_EQ(panel_.markers[1].PersonId, kTeamOwnId);
}

TEST_F(TeamCombatantTest, ShopCellsByMap) {
  struct Case {
    int32_t map, column, row, kind;
  };
  const Case cases[] = {{17001, 73, 43, 0}, {17001, 75, 43, -1}, {17001, 43, 73, -1},
                        {17129, 71, 72, 3}, {17129, 75, 52, 4},  {17128, 41, 75, 4},
                        {17339, 82, 44, 5}, {17341, 80, 42, 6},  {17002, 73, 43, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(ShopKindAt(c.map, c.column, c.row), c.kind) << c.map << " " << c.column;
}

TEST_F(TeamCombatantTest, ArtsSetTheActionAndTheirEffects) {
  WithPanel();
  Start({{kTeamOwnId, 1, 1, 50, 40, 100}, {kOther, 2, 2, 30, 31, 100}});
  Send(TeamArtBody(kOther, 4118, 30, 31, 34, 35));
  const Human* other = Player(kOther);
  EXPECT_EQ(other->ActionKind, 3);
  EXPECT_EQ(other->ArtId, 4118);
  EXPECT_EQ(other->ActionDetail[3], 34);
  EXPECT_EQ(other->ActionDetail[4], 35);
  EXPECT_EQ(world_.weather, std::vector<int32_t>{921});
  EXPECT_EQ(world_.sounds, std::vector<std::string>{"sound002"});

  panel_.mode = 3;
  Send(TeamArtBody(kTeamOwnId, 4089));
  EXPECT_EQ(panel_.mode, 0);
  EXPECT_EQ(panel_.calls.back(), "used 4089");
  Send(TeamArtBody(9999, 4083));  // no combatant: nothing
  EXPECT_EQ(world_.weather.size(), 1u);
}

TEST_F(TeamCombatantTest, LeavingAndWatching) {
  WithPanel();
  Start({{kTeamOwnId, 1, 1, 50, 40, 100}, {kOther, 2, 2, 30, 31, 100}});
  Send(TFamilyBody(44).Long(kOther).Word(1).Word(2).Byte(1));
  Send(TFamilyBody(30).Long(kOther));
  EXPECT_EQ(Player(kOther), nullptr);
  EXPECT_EQ(Weight(30, 31, 2), 0);
  EXPECT_EQ(panel_.markers[0].PersonId, 0);
  EXPECT_EQ(fight_->SideTwoCount, 0);

  Send(TFamilyBody(48));
  const Human& own = fight_->CampOne[0];
  EXPECT_EQ(own.InUse, 1);
  EXPECT_EQ(own.Hidden, 1);
  EXPECT_EQ(own.Side, 0);
  EXPECT_EQ(fight_->ViewMode, 6);
}

TEST_F(TeamCombatantTest, ItemsAndGroundEffectsOnCells) {
  Start({{kTeamOwnId, 1, 1, 50, 40, 100}});
  Send(TFamilyBody(27).Word(73).Word(60).Word(2).Byte(1));
  EXPECT_EQ(fight_->CellAt(2, 60).ItemId, 73);
  EXPECT_EQ(fight_->CellAt(60, 2).ItemId, 0);
  EXPECT_EQ(fight_->CellItemsChanged, 1);
  Send(TFamilyBody(28).Long(kTeamOwnId).Word(73).Word(60).Word(2));
  EXPECT_EQ(fight_->CellAt(2, 60).ItemId, 0);
  EXPECT_EQ(world_.notices.size(), 1u);
  EXPECT_THROW(Send(TFamilyBody(27).Word(73).Word(251).Word(2).Byte(1)), ERangeError);

  ASSERT_NE(QM, nullptr);
  Send(TFamilyBody(39).Word(7).Word(8).Word(4106).Byte(9).Word(1).Word(2).Word(5000).Byte(1));
  EXPECT_EQ(QM->Slots.EffectRecord(2).Values, (std::array<int32_t, 6>{60270, 7, 8, 9, 0, 0}));
  Send(TFamilyBody(32).Word(0).Word(0).Word(4106));
  EXPECT_EQ(QM->Slots.EffectRecord(2).Values, (std::array<int32_t, 6>{}));
}

TEST_F(TeamCombatantTest, WalksMarkWhatTheWalkerSeesAndArrivalsTouchTheAlert) {
  Start({{kTeamOwnId, 1, 1, 50, 40, 100}, {kOther, 2, 2, 30, 31, 100}});
  // A hero sees its sight (8) around the cell it walks from.
  Send(TeamWalkBody(kOther, 30, 31, 33, 32));
  EXPECT_EQ(fight_->CellAt(31, 38).SeenBy, 2);
  EXPECT_EQ(fight_->CellAt(31, 39).SeenBy, 0);
  Send(TFamilyBody(19).Long(kOther).Byte(1));
  Send(TeamWalkBody(kOther, 33, 32, 34, 32));
  EXPECT_EQ(fight_->CellAt(32, 41).SeenBy, 0);  // 19 narrowed its sight to 1

  // A unit of another team arriving disarms the alert armed for team 1; a unit sees its own sight (5)
  // from its own cell.
  fight_->AlertArmed = 1;
  fight_->AlertTeam = 1;
  const int32_t unit = UnitId(4, 60500);
  Send(TeamUnitBody(unit, 2, 80, 80, 100, 100));
  EXPECT_EQ(fight_->AlertArmed, 0);
  Send(TeamWalkBody(unit, 0, 0, 81, 80));
  EXPECT_EQ(fight_->CellAt(80, 85).SeenBy, 2);
  EXPECT_EQ(fight_->CellAt(80, 86).SeenBy, 0);

  // The own hero set onto a cell forgets what was seen; turning watcher disarms the alert.
  Send(TFamilyBody(34).Long(kTeamOwnId).Word(52).Word(40));
  EXPECT_EQ(fight_->CellAt(80, 85).SeenBy, 0);
  fight_->AlertArmed = 1;
  Send(TFamilyBody(48));
  EXPECT_EQ(fight_->AlertArmed, 0);
}

TEST_F(TeamCombatantTest, FallenLeaversLeaveATrailAndBodyguardsStandInForTheirOwners) {
  Start({{kTeamOwnId, 1, 1, 50, 40, 100}, {kOther, 2, 2, 30, 31, 100}, {kThird, 3, 2, 20, 21, 100}});
  Send(TFamilyBody(8).Long(kOther).Long(0));
  Send(TFamilyBody(30).Long(kOther));
  EXPECT_EQ(fight_->TrailPos, 1);
  EXPECT_EQ(fight_->TrailRing[0].CellX, 30);
  EXPECT_EQ(fight_->TrailRing[0].CellY, 31);

  // Another hero's bodyguard takes the owner's cell, hidden, and walks after the owner.
  Human* third = Player(kThird);
  const int32_t thirdSlot = static_cast<int32_t>(third - fight_->CampOne.data());
  const int32_t guardId = UnitId(5, 38179);
  Send(TeamUnitBody(guardId, 2, 70, 70, 100, 100, kThird));
  Human& guard = fight_->CampTwo[5];
  EXPECT_EQ(guard.OwnerSlot, thirdSlot);
  EXPECT_EQ(third->PartnerSlot, 5);
  EXPECT_EQ(guard.CellX, 20);
  EXPECT_EQ(guard.Hidden, 1);
  EXPECT_EQ(Weight(70, 70, 2), 0);
  Send(TeamWalkBody(kThird, 20, 21, 22, 21));
  EXPECT_EQ(guard.CellX, 22);
  EXPECT_EQ(guard.ActionKind, 1);
  Send(TFamilyBody(30).Long(guardId));
  EXPECT_EQ(third->PartnerSlot, -1);

  // The own hero's bodyguard hides it and carries the weight; when it goes the own hero is back on the
  // bodyguard's cell with the weight.
  Send(TFamilyBody(34).Long(kTeamOwnId).Word(52).Word(40));
  ASSERT_EQ(Weight(52, 40, 1), 99);
  const int32_t ownGuard = UnitId(6, 38179);
  Send(TeamUnitBody(ownGuard, 1, 70, 70, 100, 100, kTeamOwnId));
  Human& own = fight_->CampOne[0];
  EXPECT_EQ(own.Hidden, 1);
  EXPECT_EQ(own.PartnerSlot, 6);
  EXPECT_EQ(Weight(52, 40, 1), 99);  // the bodyguard's weight only
  Send(TFamilyBody(30).Long(ownGuard));
  EXPECT_EQ(own.Hidden, 0);
  EXPECT_EQ(own.CellX, 52);
  EXPECT_EQ(Weight(52, 40, 1), 99);
  EXPECT_EQ(own.PartnerSlot, -1);
}

}  // namespace
