// The life messages (new lives, falls, the own character's life and money) and the persons who join a
// running battle.
#include <climits>

#include "common/format.h"
#include "update_messages_fixture.h"

namespace {

using LifeFacts = TFightSurroundings::ScenePersonFacts;

// --- 216: new lives ---

TEST_F(UpdateMessagesTest, LifeRuleFlashesAndShowsTheChangeWithCampOnesExtraParts) {
  Human& person = Person(1);
  person.ExtraDeltaOn = {1, 0, 1, 0};
  person.ExtraDelta = {5, 7, 11, 13};
  Human& npc = AddNpc(0, 50001, 80);
  npc.ExtraDeltaOn = {1, 1, 1, 1};
  npc.ExtraDelta = {5, 5, 5, 5};
  Receive(216, BattleLifeBody({{person.Id, 150}, {npc.Id, 30}}));

  EXPECT_EQ(person.Life, 150);
  EXPECT_EQ(person.MaxLife, 150);  // a person's maximum follows a higher life
  EXPECT_EQ(person.HealFlash, 1);
  EXPECT_EQ(person.HurtFlash, 0);
  EXPECT_EQ(person.HpDelta, 100 - 150 - 5 - 11);
  EXPECT_EQ(person.ExtraDelta, (std::array<int32_t, 4>{0, 7, 0, 13}));
  EXPECT_EQ(person.HpDeltaTimer, 1);

  EXPECT_EQ(npc.Life, 30);
  EXPECT_EQ(npc.MaxLife, 80);
  EXPECT_EQ(npc.HurtFlash, 1);
  EXPECT_EQ(npc.HpDelta, 50);  // a non-player fighter has no separately shown parts
  EXPECT_EQ(npc.ExtraDelta, (std::array<int32_t, 4>{5, 5, 5, 5}));
  EXPECT_EQ(fight_->SyncVitalsRequest, 1);
}

TEST_F(UpdateMessagesTest, LifeChangeThatOverflowsEndsTheMessage) {
  Human& first = Person(1);
  Human& second = Person(2);
  second.ExtraDeltaOn[0] = 1;
  second.ExtraDelta[0] = INT_MAX;
  // 100 - INT_MIN overflows; the record after it is not taken, nor is the closing judge request.
  Receive(216, BattleLifeBody({{first.Id, INT_MIN}, {second.Id, 50}}));
  EXPECT_EQ(first.Life, 100);
  EXPECT_EQ(second.Life, 100);
  EXPECT_EQ(fight_->JudgeRequest, 0);

  // The separately shown parts overflow as well.
  Receive(216, BattleLifeBody({{second.Id, 150}, {first.Id, 40}}));
  EXPECT_EQ(second.Life, 100);
  EXPECT_EQ(first.Life, 100);
}

TEST_F(UpdateMessagesTest, AFallenFighterKeepsItsLifeFieldsButAFallenPersonStillSyncs) {
  Human& npc = AddNpc(3, 50002, 0);
  Human& own = Person(0);
  own.Life = 0;
  role_.Health = 55;
  Receive(216, BattleLifeBody({{npc.Id, 40}, {own.Id, 60}}));
  EXPECT_EQ(npc.Life, 0);
  EXPECT_EQ(npc.HpDeltaTimer, 0);
  EXPECT_EQ(own.Life, 0);
  EXPECT_EQ(own.HealFlash, 0);
  EXPECT_EQ(role_.Health, 60);
  EXPECT_EQ(around_.ownSceneLife, 60);
  EXPECT_EQ(fight_->SyncVitalsRequest, 1);
}

TEST_F(UpdateMessagesTest, LifeZeroMarksTheFighterDown) {
  Human& npc = AddNpc(1, 50003);
  Receive(216, BattleLifeBody({{Person(2).Id, 0}, {npc.Id, -5}}));
  EXPECT_EQ(Person(2).Down, 1);
  EXPECT_EQ(npc.Down, 1);
  EXPECT_EQ(npc.Life, 0);
}

TEST_F(UpdateMessagesTest, OwnCharacterLifeFollowsRecordZeroOutsideTheZoneKinds) {
  struct Case {
    uint8_t warKind;
    bool reachesOwnCharacter;
  };
  for (const Case c : {Case{3, true}, Case{26, true}, Case{11, false}, Case{13, false}, Case{15, false}}) {
    Person(0).Life = 100;
    role_.Health = 100;
    around_.ownSceneLife = -1;
    fight_->WarKind = c.warKind;
    Receive(216, BattleLifeBody({{kUpdOwnId, 70}}));
    EXPECT_EQ(Person(0).Life, 70) << int(c.warKind);
    EXPECT_EQ(role_.Health, c.reachesOwnCharacter ? 70 : 100) << int(c.warKind);
    EXPECT_EQ(around_.ownSceneLife, c.reachesOwnCharacter ? 70 : -1) << int(c.warKind);
  }
}

TEST_F(UpdateMessagesTest, KindTwentySixKeepsALifeOfZeroAndReleasesOneTargeter) {
  fight_->WarKind = 26;
  AddNpc(0, 50004);
  fight_->CampTwoCount = 1;
  CollectFighters(*fight_);
  // Fighters: the three persons, then the NPC at index 3. Entry 2 is made a non-player fighter whose
  // target index lies outside the list (it names nobody); entries 3 and 4 both aim at person 1.
  auto aim = [&](size_t entry, int32_t target, int32_t id) {
    Human& f = fight_->Fighters[entry];
    f.InUse = 1;
    f.Id = id;
    f.TargetIndex = target;
    f.TargetKind = 4;
  };
  aim(2, 900, BattleNpcId(9, 50005));
  aim(3, 1, fight_->Fighters[3].Id);
  aim(4, 1, BattleNpcId(8, 50006));
  Receive(216, BattleLifeBody({{Person(1).Id, 0}}));
  EXPECT_EQ(Person(1).Life, 100);
  EXPECT_EQ(Person(1).Down, 0);
  EXPECT_EQ(fight_->Fighters[2].TargetIndex, 900);
  EXPECT_EQ(fight_->Fighters[3].TargetIndex, -1);
  EXPECT_EQ(fight_->Fighters[3].TargetKind, 0);
  EXPECT_EQ(fight_->Fighters[4].TargetIndex, 1);  // only the first one lets go
}

TEST_F(UpdateMessagesTest, KindThirtyOneEndsAtAFallOfAPerson) {
  fight_->WarKind = 31;
  Person(0).MoneyAtStart = 10;
  role_.Money = 50;
  Receive(216, BattleLifeBody({{Person(1).Id, 0}, {Person(2).Id, 20}}));
  EXPECT_EQ(Person(1).Life, 100);
  EXPECT_EQ(Person(2).Life, 100);
  EXPECT_TRUE(hud_.notices.empty());
  EXPECT_EQ(fight_->JudgeRequest, 0);
}

TEST_F(UpdateMessagesTest, EverySecondLifeUpdateClearsTheToggledIndicator) {
  Human& person = Person(1);
  person.IndicatorPicture1 = 20;
  CollectFighters(*fight_);
  Receive(216, BattleLifeBody({{person.Id, 90}}));
  EXPECT_EQ(person.HitToggle, 1);
  EXPECT_EQ(person.IndicatorPicture1, 20);
  EXPECT_EQ(fight_->Fighters[1].IndicatorPicture1, 20);
  Receive(216, BattleLifeBody({{person.Id, 80}}));
  EXPECT_EQ(person.HitToggle, 0);
  EXPECT_EQ(person.IndicatorPicture1, 0);
  EXPECT_EQ(fight_->Fighters[1].IndicatorPicture1, 0);
}

TEST_F(UpdateMessagesTest, MoneyGainedIsToldOnceNoted) {
  struct Case {
    int32_t noted;
    uint32_t money;
    uint8_t down;
    bool told;
    int32_t notedAfter;
  };
  const Case cases[] = {
      {100, 250, 0, true, 250},
      {0, 250, 0, false, 0},      // nothing noted yet
      {300, 250, 0, false, 300},  // a fall of money is not told
      {100, 250, 1, false, 100},  // nor while the own fighter is down
      {-1, 5, 0, false, -1},      // compared unsigned: the noted value is the larger
      {5, 0x80000000u, 0, true, INT_MIN},
  };
  for (const Case& c : cases) {
    hud_.notices.clear();
    Person(0).MoneyAtStart = c.noted;
    Person(0).Down = c.down;
    role_.Money = c.money;
    // One byte: no record, only the closing steps.
    Receive(216, std::string(1, '\0'));
    ASSERT_EQ(hud_.notices.size(), c.told ? 1u : 0u) << c.noted;
    if (c.told) {
      EXPECT_EQ(hud_.notices[0],
                GB("得到金钱") + Format("%u", c.money - static_cast<uint32_t>(c.noted)) + GB("两"));
    }
    EXPECT_EQ(Person(0).MoneyAtStart, c.notedAfter);
  }
}

TEST_F(UpdateMessagesTest, JudgeIsAskedOutsideTheBattlesThatTheServerJudges) {
  struct Case {
    uint8_t warKind;
    int32_t battleId;
    uint8_t judge;
  };
  for (const Case c : {Case{3, 100, 1}, Case{5, 100, 0}, Case{15, 100, 0}, Case{12, 9602, 0}}) {
    fight_->WarKind = c.warKind;
    fight_->BattleId = c.battleId;
    Receive(216, std::string(1, '\0'));
    EXPECT_EQ(fight_->JudgeRequest, c.judge) << int(c.warKind);
  }
  // An empty body does nothing at all.
  fight_->WarKind = 3;
  Receive(216, "");
  EXPECT_EQ(fight_->JudgeRequest, 0);
}

TEST_F(UpdateMessagesTest, LifeUpdateSkipsUnknownFightersAndFailsOnASlotPastTheCamp) {
  Human& npc = AddNpc(2, 50007);
  Receive(216, BattleLifeBody({{9999, 1}, {BattleNpcId(2, 50008), 1}, {npc.Id, 60}}));
  EXPECT_EQ(npc.Life, 60);
  Receive(216, BattleLifeBody({{BattleNpcId(250, 1), 1}, {npc.Id, 20}}));
  EXPECT_EQ(npc.Life, 60);
  EXPECT_EQ(fight_->JudgeRequest, 0);
}

// --- 219: persons join ---

LifeFacts LifeJoinFacts(const std::string& name) {
  LifeFacts facts;
  facts.Name = name;
  facts.Profession = 4;
  facts.FactionRank = 9;
  facts.OrgId = 321;
  facts.MaxLife = 500;
  facts.ServerLabel = "ServerEleven";
  facts.StatusBytes = {1, 0, 2, 1, 0, 0, 1};
  return facts;
}

TEST_F(UpdateMessagesTest, AJoiningPersonTakesTheFirstFreeSlotFromTheScene) {
  around_.AddScenePerson(6, 8100, LifeJoinFacts("Wanderer"));
  Person(1).InUse = 0;
  Person(1).Status[23] = 7;
  fight_->CampOneCount = 3;
  // Kinds 1 and 3 in the status word (its bit 16 is also kind 25's, which the scene's byte then clears).
  Receive(219,
          BattleJoinBody({{.id = 8100, .side = 4, .life = 600, .nameIndex = 12, .status = 0x0210}}, true));

  const Human& joined = Person(1);
  EXPECT_EQ(joined.InUse, 1);
  EXPECT_EQ(joined.Id, 8100);
  EXPECT_EQ(joined.Number, 8100);
  EXPECT_EQ(joined.SourceIndex, 6);
  EXPECT_EQ(joined.Name.str(), "Wanderer");
  EXPECT_EQ(joined.RankA, 4);
  EXPECT_EQ(joined.RankB, 9);
  EXPECT_EQ(joined.OrgId, 321);
  EXPECT_EQ(joined.Side, 4);
  EXPECT_EQ(joined.Life, 600);
  EXPECT_EQ(joined.MaxLife, 600);  // raised to the life
  EXPECT_EQ(joined.NameIndex, 12);
  EXPECT_EQ(joined.Hidden, 2);
  EXPECT_EQ(joined.Down, 0);
  EXPECT_EQ(joined.Status[1], 1);
  EXPECT_EQ(joined.Status[2], 0);
  EXPECT_EQ(joined.Status[3], 1);
  // Kinds 21..27 from the scene's status bytes: 0 and 1 taken, other values keep the kind.
  EXPECT_EQ(joined.Status[21], 1);
  EXPECT_EQ(joined.Status[22], 0);
  EXPECT_EQ(joined.Status[23], 0);  // the status word cleared it; the byte 2 left it so
  EXPECT_EQ(joined.Status[25], 0);
  EXPECT_EQ(joined.Status[27], 1);
  EXPECT_EQ(fight_->MaxSide, 4);
  EXPECT_EQ(fight_->CampOneChanged, 1);
  EXPECT_EQ(fight_->JudgeRequest, 1);
  EXPECT_EQ(fight_->CellFlagsDirty, 1);
  EXPECT_EQ(fight_->CampOneCount, 3);
}

TEST_F(UpdateMessagesTest, JoinIntoSlotZeroLeavesTheOwnStatusesButTheWornKinds) {
  around_.AddScenePerson(0, kUpdOwnId, LifeJoinFacts("Self"));
  Human& own = Person(0);
  own.InUse = 0;
  own.Status[1] = 9;
  own.Status[23] = 9;
  Receive(219, BattleJoinBody({{.id = kUpdOwnId, .status = 0xFFFF}}, true));
  EXPECT_EQ(own.InUse, 1);
  EXPECT_EQ(own.Status[1], 9);
  EXPECT_EQ(own.Status[21], 1);
  EXPECT_EQ(own.Status[23], 9);  // status byte 2 leaves the kind alone
}

TEST_F(UpdateMessagesTest, APersonTheSceneDoesNotKnowJoinsFallen) {
  around_.AddScenePerson(0, 5555, LifeJoinFacts("FirstInScene"));
  Receive(219, BattleJoinBody({{.id = 8200, .life = 300}}, false));
  const Human& joined = Person(3);
  EXPECT_EQ(joined.Id, 8200);
  EXPECT_EQ(joined.SourceIndex, 0);
  EXPECT_EQ(joined.Name.str(), "FirstInScene");
  EXPECT_EQ(joined.Life, 0);
  EXPECT_EQ(joined.MaxLife, 500);
  EXPECT_EQ(joined.Down, 1);
  EXPECT_EQ(fight_->CampOneCount, 4);
}

TEST_F(UpdateMessagesTest, CrossServerNamesCarryTheCutPrefix) {
  around_.AddScenePerson(2, 8300, LifeJoinFacts("LongNameOfPerson"));
  around_.crossServer = true;
  Receive(219, BattleJoinBody({{.id = 8300}}, false));
  // Six bytes of the prefix, a blank and the name, cut to 20 bytes.
  EXPECT_EQ(Person(3).Name.str(), "Server LongNameOfPer");
}

TEST_F(UpdateMessagesTest, JoinSkipsNpcIdsTakesSide255AndMarksEntrantsOfKind28) {
  fight_->WarKind = 28;
  around_.entrants = {8402};
  around_.AddScenePerson(1, 8401, LifeJoinFacts("A"));
  around_.AddScenePerson(2, 8402, LifeJoinFacts("B"));
  Receive(219, BattleJoinBody({{.id = BattleNpcId(0, 1)}, {.id = 8401, .side = 255}, {.id = 8402, .side = 2}},
                              false));
  EXPECT_EQ(Person(3).Id, 8401);
  EXPECT_EQ(Person(3).Side, 255);
  EXPECT_EQ(Person(3).StageEntrant, 0);
  EXPECT_EQ(Person(4).Id, 8402);
  EXPECT_EQ(Person(4).JoinOrder, 2);
  EXPECT_EQ(Person(4).StageEntrant, 1);
  EXPECT_EQ(fight_->MaxSide, 255);
}

TEST_F(UpdateMessagesTest, AFullCampAddsNobodyButStillRecounts) {
  for (int32_t i = 0; i < TQM_Fight::kCampSize; ++i) AddPerson(i, 20000 + i);
  fight_->FighterCount = 3;
  Receive(219, BattleJoinBody({{.id = 8500}}, false));
  EXPECT_EQ(CampOneIndexOfId(*fight_, 8500), -1);
  EXPECT_EQ(fight_->CampOneCount, 250);
  EXPECT_EQ(fight_->JudgeRequest, 1);
  EXPECT_EQ(fight_->CampOneChanged, 1);
}

TEST_F(UpdateMessagesTest, AJoinRecordCutShortEndsTheMessageAtItsFirstMissingByte) {
  around_.AddScenePerson(1, 8601, LifeJoinFacts("A"));
  // Two records in 8 bytes: 4 bytes each. The first reads id and side (its life is cut and reads 0);
  // the second starts at the first one's side byte and misses its own side byte.
  Receive(219, BattleBytes().Byte(2).Int(8601).Byte(1).Byte(0).Byte(0).Byte(0).Str());
  EXPECT_EQ(Person(3).Id, 8601);
  EXPECT_EQ(Person(3).Down, 1);
  EXPECT_EQ(Person(4).InUse, 0);
  EXPECT_EQ(fight_->CampOneCount, 3);  // no closing recount

  // A count of 0 or an empty body: nothing.
  Receive(219, std::string(1, '\0'));
  EXPECT_EQ(fight_->JudgeRequest, 0);
  Receive(219, "");
  EXPECT_EQ(fight_->JudgeRequest, 0);
}

}  // namespace
