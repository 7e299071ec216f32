// Message 252's hero table branches: hero choice, team lists, entry matching, bonuses, skill levels,
// items with the shop, member markers, the table in order, clearing, and bodies cut short.
#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/format.h"
#include "support/byte_builder.h"
#include "team_battle_fixture.h"

namespace {

using TeamHeroTableTest = TeamBattleTest;

// The directory is asked before anything is done: with no name for the id, the notice, the hidden
// NPC and the chosen flag are all left out, even for the own person.
TEST_F(TeamHeroTableTest, AChosenHeroIsAnnouncedOnlyForAPlayerTheDirectoryHolds) {
  world_.map = 17320;  // a hero-choice map
  // The flag is a global that the fixture does not reset, so the test sets its starting value
  // itself.
  TeamBattleOwnHeroChosen = false;
  Send(TeamHeroChosenBody(kTeamOwnId, 3, 12));
  EXPECT_TRUE(world_.notices.empty());
  EXPECT_TRUE(world_.hiddenNpcKinds.empty());
  EXPECT_FALSE(TeamBattleOwnHeroChosen);

  world_.players[kTeamOwnId] = "own";
  Send(TeamHeroChosenBody(kTeamOwnId, 3, 12));
  ASSERT_EQ(world_.notices.size(), 1u);
  // The middle text ends in a space and another follows it, so two spaces stand before the hero's
  // name.
  EXPECT_EQ(world_.notices[0], "own" + GB(" 选择了 ") + " " + HeroName(3));
  EXPECT_EQ(world_.colours[0], 0);
  // The notice names the first kind, the hidden NPC follows the second.
  EXPECT_EQ(world_.hiddenNpcKinds, std::vector<int32_t>{20262});
  EXPECT_TRUE(TeamBattleOwnHeroChosen);

  // Now a map other than the hero-choice one and a person other than the own: the notice still
  // comes, but no further NPC is hidden and the flag stays false.
  world_.map = 17001;
  world_.players[77] = "other";
  TeamBattleOwnHeroChosen = false;
  Send(TeamHeroChosenBody(77, 60, 60));  // kinds past the table name no hero
  EXPECT_EQ(world_.notices.back(), "other" + GB(" 选择了 ") + " ");
  EXPECT_EQ(world_.hiddenNpcKinds.size(), 1u);
  EXPECT_FALSE(TeamBattleOwnHeroChosen);
}

// Mode 1 appends to free records, so with record 2 taken, 11 goes to 1 and 12 to 3. The two-list
// form instead writes to fixed places, the first team from record 1 and the second from record 8,
// whoever is there.
TEST_F(TeamHeroTableTest, TeamListsFillRecordsByMode) {
  TeamBattleHeroAt(2).PersonId = 99;  // taken: appending skips it
  TeamBattleHeroAt(9).Level = 7;
  Send(TeamListBody(1, {{11, 1}, {12, 2}}));
  EXPECT_EQ(+TeamBattleHeroAt(1).PersonId, 11);
  EXPECT_EQ(+TeamBattleHeroAt(3).PersonId, 12);
  EXPECT_EQ(+TeamBattleHeroAt(3).HeroKind, 2);

  // Person 99 in record 2 is replaced by 22. Record 3 keeps 12 because the first list has just two
  // entries, and Level 7 in record 9 survives because a list entry brings an id and a kind, not a
  // whole record.
  Send(TeamTwoListsBody({{21, 4}, {22, 5}}, {{31, 6}, {32, 7}, {33, 8}}));
  const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 21}, {2, 22}, {8, 31}, {9, 32}, {10, 33}};
  for (const auto& [record, id] : expected) EXPECT_EQ(+TeamBattleHeroAt(record).PersonId, id) << record;
  EXPECT_EQ(+TeamBattleHeroAt(3).PersonId, 12);  // left as it was
  EXPECT_EQ(+TeamBattleHeroAt(9).Level, 7);
  EXPECT_EQ(+TeamBattleHeroAt(10).HeroKind, 8);

  Send(TeamListBody(2, {{41, 1}}));  // another mode: nothing
  // The search gives a record number, and 0, which is no valid record, means not found.
  EXPECT_EQ(TeamBattleHeroOfId(41), 0);
}

// Sixteen entries meet fourteen records. Mode 4 fills an empty table in order like mode 1, so
// record n holds id n, while 15 and 16 find no place and raise no error.
TEST_F(TeamHeroTableTest, AFullTableReadsTheRestOfTheListAndWritesNothing) {
  std::vector<std::pair<int32_t, uint8_t>> many;
  for (int32_t id = 1; id <= 16; ++id) many.emplace_back(id, static_cast<uint8_t>(id));
  Send(TeamListBody(4, many));
  for (int32_t record = 1; record <= kTeamBattleHeroCount; ++record)
    EXPECT_EQ(+TeamBattleHeroAt(record).PersonId, record);
  EXPECT_EQ(TeamBattleHeroOfId(15), 0);

  // Two teams of nine: the entries past record 14 are read and dropped.
  std::vector<std::pair<int32_t, uint8_t>> nine;
  for (int32_t id = 101; id <= 109; ++id) nine.emplace_back(id, 1);
  Send(TeamTwoListsBody(nine, nine));
  // The second team starts at record 8, so its seventh entry, 107, lands in record 14, and 108 and
  // 109 have nowhere to go.
  EXPECT_EQ(+TeamBattleHeroAt(14).PersonId, 107);
  EXPECT_EQ(+TeamBattleHeroAt(7).PersonId, 107);
}

// After an unknown id the handler does not skip the value behind it, as it would need to for
// staying in step. In 500, 11, 777 it drops 500, takes 11 as the next id and 777 as its gold.
TEST_F(TeamHeroTableTest, AnUnknownIdTakesOnlyItsFourBytes) {
  Send(TeamListBody(1, {{11, 1}}));
  // 10 (gold): the unknown id 500 is followed by 11's id, read as the next entry.
  Send(TFamilyBody(10).Long(500).Long(11).Long(777));
  EXPECT_EQ(+TeamBattleHeroAt(1).Gold, 777);
  // 17 (experience) by the same rule; a negative value is kept as it is.
  Send(TFamilyBody(17).Long(11).Long(-5));
  EXPECT_EQ(+TeamBattleHeroAt(1).Experience, -5);
}

// Subs 12 to 16 take the word as a signed 16-bit number: 0xFFFD is -3. Subs 50 to 54 first add
// 60000 and wrap at 65536: 5546 gives 65546, so 10; 5526 gives 65526, read as -10; 5536 gives
// exactly 0.
TEST_F(TeamHeroTableTest, BonusesAreStoredAsIsOrShiftedBy60000) {
  Send(TeamListBody(1, {{11, 1}}));
  struct Case {
    uint8_t sub;
    uint16_t raw;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It lets one loop read a different field for each case.
    int (*field)(const TeamBattleHero&);
    int stored;
  };
  const auto damage = [](const TeamBattleHero& h) -> int { return h.DamageBonus; };
  const auto armour = [](const TeamBattleHero& h) -> int { return h.ArmourBonus; };
  const auto strength = [](const TeamBattleHero& h) -> int { return h.StrengthBonus; };
  const auto agility = [](const TeamBattleHero& h) -> int { return h.AgilityBonus; };
  const auto intelligence = [](const TeamBattleHero& h) -> int { return h.IntelligenceBonus; };
  const Case cases[] = {
      {12, 0xFFFD, damage, -3}, {13, 7, armour, 7},           {14, 8, strength, 8},
      {15, 9, agility, 9},      {16, 10, intelligence, 10},   {50, 5546, strength, 10},
      {51, 5526, agility, -10}, {52, 5547, intelligence, 11}, {53, 5546, damage, 10},
      {53, 5526, damage, -10},  {54, 5536, armour, 0},
  };
  // The cases share one record, so a later one also shows that a bonus is replaced, not added to:
  // strength goes from 8 to 10, not 18. The trailing 0xFFFF never shows in the stored value.
  for (const Case& c : cases) {
    Send(TFamilyBody(c.sub).Long(11).Word(c.raw).Word(0xFFFF));
    EXPECT_EQ(c.field(TeamBattleHeroAt(1)), c.stored) << int(c.sub) << " " << c.raw;
  }
}

// Four subs carry four blocks for the same id: 5 for A, 7 for B, 11 for the items and 6 for the
// states. The numbers differ along each block, so a field read from a wrong offset shows up.
TEST_F(TeamHeroTableTest, HeroBlocksLandOnTheirFields) {
  Send(TeamListBody(1, {{11, 1}}));
  Send(TeamEntriesBody(5, {{11, TeamHeroBlockA({.level = 9,
                                                .heroKind = 4,
                                                .team = 2,
                                                .sight = 6,
                                                .tempo = 300,
                                                .base = {1, 2, 3, 4, 5, 6},
                                                .bonuses = {-1, -2, -3, -4, -5},
                                                .experience = 70,
                                                .experienceMax = 80,
                                                .gold = 90,
                                                .skillLevels = {1, 2, 3, 4},
                                                .allAbility = 5,
                                                .freePoints = 6})}}));
  Send(TeamEntriesBody(7, {{11, TeamHeroBlockB({40, 41, 42, 43})}}));
  // The empty middle slot keeps its place, so 74 ends up at Items[2] instead of moving up. The
  // count 200 must come back unsigned.
  Send(TeamEntriesBody(11, {{11, TeamHeroBlockI({{73, 1}, {0, 0}, {74, 200}})}}));
  Send(TeamEntriesBody(6, {{11, TeamHeroBlockS({{1, 4080, 3}})}}));
  const TeamBattleHero& hero = TeamBattleHeroAt(1);
  EXPECT_EQ(+hero.PersonId, 11);
  EXPECT_EQ(+hero.Level, 9);
  // The list had given kind 1; block A overwrites it with 4, while the id, which the block does
  // not carry, stays 11.
  EXPECT_EQ(+hero.HeroKind, 4);
  EXPECT_EQ(+hero.Tempo, 300);
  EXPECT_EQ(+hero.Intelligence, 6);
  EXPECT_EQ(+hero.IntelligenceBonus, -5);
  EXPECT_EQ(+hero.Gold, 90);
  EXPECT_EQ(+hero.SkillLevels[3], 4);
  EXPECT_EQ(+hero.FreePoints, 6);
  EXPECT_EQ(+hero.Hp, 40);
  EXPECT_EQ(+hero.MpMax, 43);
  EXPECT_EQ(+hero.Items[2].ItemId, 74);
  EXPECT_EQ(+hero.Items[2].Count, 200);
  EXPECT_EQ(+hero.States[0].StateId, 4080);
  EXPECT_EQ(+hero.States[0].EffectIndex, 3);
}

// An entry is an id, a slot, a value and the free points. Slots 1 and 2 set that skill's level and
// slot 5 sets AllAbilityPoints. An entry for slot 9 changes nothing, but its bytes are consumed,
// so the entry after it is still read correctly.
TEST_F(TeamHeroTableTest, SkillLevelsAndTheOwnPanel) {
  WithPanel();
  Send(TeamListBody(1, {{kTeamOwnId, 1}, {12, 2}}));
  Send(TFamilyBody(21)
           .Long(kTeamOwnId)
           .Byte(2)
           .Byte(3)
           .Byte(4)
           .Long(12)
           .Byte(5)
           .Byte(6)
           .Byte(7)
           .Long(kTeamOwnId)
           .Byte(9)
           .Byte(1)
           .Byte(1)  // slot 9: skipped whole
           .Long(12)
           .Byte(1)
           .Byte(2)
           .Byte(8));
  EXPECT_EQ(+TeamBattleHeroAt(1).SkillLevels[1], 3);
  // Still 4 from the first entry: the slot 9 entry brought 1, and its free points are dropped
  // along with the rest.
  EXPECT_EQ(+TeamBattleHeroAt(1).FreePoints, 4);
  EXPECT_EQ(+TeamBattleHeroAt(2).AllAbilityPoints, 6);
  EXPECT_EQ(+TeamBattleHeroAt(2).SkillLevels[0], 2);
  EXPECT_EQ(+TeamBattleHeroAt(2).FreePoints, 8);
  // Comparing the whole list also shows that neither the other person's entries nor the skipped
  // slot reached the panel.
  EXPECT_EQ(panel_.calls, std::vector<std::string>{"level 2/3"});
}

// Slots count from 1, so slot 2 is Items[1]. Item 0 empties a slot: the count becomes 0 although
// the body says 9, and the shop is told of what lay there before, 73 with count 200. The other
// person's item is stored without a word to the shop.
TEST_F(TeamHeroTableTest, ItemSlotsFollowTheShopForTheOwnHeroOnly) {
  Send(TeamListBody(1, {{kTeamOwnId, 1}, {12, 2}}));
  Send(TFamilyBody(26).Long(kTeamOwnId).Byte(2).Word(73).Byte(200));
  Send(TFamilyBody(26).Long(12).Byte(2).Word(74).Byte(1));
  Send(TFamilyBody(26).Long(kTeamOwnId).Byte(2).Word(0).Byte(9));
  Send(TFamilyBody(26).Long(kTeamOwnId).Byte(7).Word(75).Byte(1));  // slot 7: none
  EXPECT_EQ(+TeamBattleHeroAt(1).Items[1].ItemId, 0);
  EXPECT_EQ(+TeamBattleHeroAt(1).Items[1].Count, 0);
  EXPECT_EQ(+TeamBattleHeroAt(2).Items[1].ItemId, 74);
  EXPECT_EQ(world_.shopAdded, (std::vector<std::pair<uint16_t, uint8_t>>{{73, 200}}));
  EXPECT_EQ(world_.shopRemoved, (std::vector<std::pair<uint16_t, uint8_t>>{{73, 200}}));

  // With GM mode on, sub 23 compares its item number with the slot's. 74 matches and stays silent;
  // 75 does not and brings the one notice, in colour 1.
  world_.gm = true;
  Send(TFamilyBody(23).Long(12).Byte(2).Word(74));
  Send(TFamilyBody(23).Long(12).Byte(2).Word(75));
  EXPECT_EQ(world_.notices, std::vector<std::string>{GB("物品号码不对")});
  EXPECT_EQ(world_.colours, std::vector<int32_t>{1});
}

// A marker is first looked for by person id, then a free one is taken. The last byte selects the
// map as 17000 plus its value: 1 gives 17001 and 2 gives 17002.
TEST_F(TeamHeroTableTest, MemberMarkersTakeAFreeMarkerUntilAllSevenAreUsed) {
  WithPanel();
  for (int32_t id = 1; id <= 7; ++id) Send(TFamilyBody(44).Long(id).Word(10 + id).Word(20).Byte(1));
  EXPECT_EQ(panel_.markers[6].PersonId, 7);
  EXPECT_EQ(panel_.markers[6].MapX, 17);
  EXPECT_EQ(panel_.markers[6].MapY, 20);
  EXPECT_EQ(panel_.markers[6].MapNumber, 17001);
  const TTeamMemberMarkers before = panel_.markers;
  // Kept so that the eighth member can be shown to cause no panel call at all, not just no change
  // of marker.
  const size_t calls = panel_.calls.size();
  Send(TFamilyBody(44).Long(8).Word(1).Word(2).Byte(3));
  for (size_t m = 0; m < before.size(); ++m) EXPECT_EQ(panel_.markers[m].PersonId, before[m].PersonId);
  EXPECT_EQ(panel_.calls.size(), calls);
  Send(TFamilyBody(44).Long(3).Word(40).Word(41).Byte(2));  // a known member moves
  // Person 3 keeps the marker it was given in the first round, index 2, although all seven are in
  // use.
  EXPECT_EQ(panel_.markers[2].MapX, 40);
  EXPECT_EQ(panel_.markers[2].MapNumber, 17002);
  EXPECT_EQ(panel_.calls.back(), "place 3");
}

// Entries go to records by their position in the body, without an earlier list. The same sub on
// map 17001 is ignored, which is why the own id is still not found after the first message.
TEST_F(TeamHeroTableTest, TheTableInOrderOnTheSecondFamilyOfMapsOnly) {
  WithPanel();
  Send(TFamilyBody(46).Long(kTeamOwnId).Byte(3).Long(50).Raw(TeamHeroBlockI({{73, 2}})));
  EXPECT_EQ(TeamBattleHeroOfId(kTeamOwnId), 0);  // map 17001

  world_.map = 17012;
  TFamilyBody body(46);
  // The own id stands second, so record 2 must become both the own and the displayed hero. Its
  // gold is the loop's 2, not 5001. Entries 15 and 16 exceed the table and are dropped.
  for (int32_t id = 1; id <= 16; ++id)
    body.Long(id == 2 ? kTeamOwnId : id).Byte(5).Long(id).Raw(TeamHeroBlockI());
  Send(body);
  EXPECT_EQ(+TeamBattleHeroAt(14).PersonId, 14);
  EXPECT_EQ(+TeamBattleHeroAt(2).PersonId, kTeamOwnId);
  EXPECT_EQ(+TeamBattleHeroAt(2).Gold, 2);
  EXPECT_EQ(panel_.own, 2);
  EXPECT_EQ(panel_.displayed, 2);
  EXPECT_EQ(TeamBattleHeroOfId(15), 0);
}

TEST_F(TeamHeroTableTest, ClearingFreesEveryRecord) {
  Send(TeamListBody(1, {{11, 1}, {12, 2}}));
  // Record 5 has gold but no person, so the test also catches a clearing that passes over records
  // without an id.
  TeamBattleHeroAt(5).Gold = 5;
  Send(TFamilyBody(47));
  for (const TeamBattleHero& hero : TeamBattleHeroes) {
    EXPECT_EQ(+hero.PersonId, 0);
    EXPECT_EQ(+hero.Gold, 0);
  }
}

// The message carries a slot, and the panel turns it into a skill number. Where the panel has no
// active skill for the slot, as for 1 and 5 here, nothing is noted.
TEST_F(TeamHeroTableTest, ASkillSlotUsedNotesItsActiveSkill) {
  WithPanel();
  Send(TFamilyBody(49).Byte(2));
  Send(TFamilyBody(49).Byte(1));  // passive or empty
  Send(TFamilyBody(49).Byte(5));
  EXPECT_EQ(panel_.calls, std::vector<std::string>{"used 4081"});
}

// Entries are applied as they are read, not gathered first. One byte short, the body still gives
// 11 its 300; the throw comes inside the value for 12, whose gold stays 0.
TEST_F(TeamHeroTableTest, ABodyEndingInsideAFieldEndsTheMessageKeepingWhatWasStored) {
  Send(TeamListBody(1, {{11, 1}, {12, 2}}));
  const TFamilyBody gold = TFamilyBody(10).Long(11).Long(300).Long(12).Long(400);
  EXPECT_THROW(Send(gold.Cut(1)), ERangeError);
  EXPECT_EQ(+TeamBattleHeroAt(1).Gold, 300);
  EXPECT_EQ(+TeamBattleHeroAt(2).Gold, 0);
  // The same holds inside a hero block: 47 bytes are fewer than block A needs, so the read throws.
  EXPECT_THROW(Send(TeamEntriesBody(5, {{11, TeamHeroBlockA().substr(0, 47)}})), ERangeError);
  EXPECT_THROW(Send(std::string()), ERangeError);
  // An unknown sub is no error, in contrast to a body that ends too early: it returns quietly and
  // changes nothing.
  Send(TFamilyBody(200).Long(1));  // past the family: nothing
}

}  // namespace
