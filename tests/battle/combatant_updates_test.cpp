// The combatant update messages: stance, the own fighter's gauge, value, status values, the combined-skill
// art and facing of fighters already in the battle.
#include "update_messages_fixture.h"

namespace {

std::string UpdStatusRecord(int32_t id, uint8_t kind, uint16_t raw) {
  return BattleBytes().Int(id).Byte(kind).Word(raw).Str();
}

// 222, 224 and 231 store one field per record of the fighters their ids name; ids that name nobody
// are passed over and the records after them still count.
TEST_F(UpdateMessagesTest, SingleFieldMessagesStoreByResolvedId) {
  Human& npc = AddNpc(4, 50010);
  Human& other = AddNpc(5, 50011);
  other.Id = BattleNpcId(5, 50012);  // the slot holds another fighter
  struct Case {
    uint8_t type;
    std::string body;
    int32_t Human::*intField;
    uint8_t Human::*byteField;
  };
  const Case cases[] = {
      {222, BattleBytes().Int(npc.Id).Byte(6).Str(), nullptr, &Human::Stance},
      {224, BattleBytes().Int(9999).Int(1).Int(BattleNpcId(5, 50011)).Int(2).Int(npc.Id).Int(-77).Str(),
       &Human::Score, nullptr},
      {231, BattleBytes().Int(9999).Byte(1).Int(npc.Id).Byte(5).Int(Person(2).Id).Byte(5).Str(), nullptr,
       &Human::Facing},
  };
  for (const Case& c : cases) {
    Receive(c.type, c.body);
    if (c.intField) {
      EXPECT_EQ(npc.*c.intField, -77) << int(c.type);
      EXPECT_EQ(other.*c.intField, 0) << int(c.type);
    } else {
      EXPECT_NE(npc.*c.byteField, 0) << int(c.type);
      EXPECT_EQ(other.*c.byteField, 0) << int(c.type);
    }
  }
  EXPECT_EQ(npc.Stance, 6);
  EXPECT_EQ(npc.Facing, 5);
  EXPECT_EQ(Person(2).Facing, 5);

  // With no fighters counted nothing resolves.
  fight_->FighterCount = 0;
  Receive(231, BattleBytes().Int(npc.Id).Byte(2).Str());
  EXPECT_EQ(npc.Facing, 5);
}

TEST_F(UpdateMessagesTest, OwnFighterReadySetsTheGaugeEvenWhenDown) {
  Person(0).Down = 1;
  Receive(223, "");
  EXPECT_EQ(Person(0).ActionGauge, 43);
}

TEST_F(UpdateMessagesTest, StatusValuesTravelWithTheirBias) {
  struct Case {
    uint16_t raw;
    int16_t stored;
  };
  for (const Case c : {Case{30000, 0}, Case{0, -30000}, Case{62767, 32767}, Case{30005, 5}}) {
    Receive(225, UpdStatusRecord(Person(1).Id, 4, c.raw));
    EXPECT_EQ(Person(1).Status[4], c.stored) << c.raw;
  }
}

TEST_F(UpdateMessagesTest, StatusValuesThatDoNotFitOrKindsPast27EndTheMessage) {
  Person(1).Status[4] = 1;
  Receive(225, UpdStatusRecord(Person(1).Id, 4, 62768) + UpdStatusRecord(Person(2).Id, 4, 30009));
  EXPECT_EQ(Person(1).Status[4], 1);
  EXPECT_EQ(Person(2).Status[4], 0);
  Receive(225, UpdStatusRecord(Person(2).Id, 5, 30001) + UpdStatusRecord(Person(2).Id, 28, 30001) +
                   UpdStatusRecord(Person(2).Id, 6, 30001));
  EXPECT_EQ(Person(2).Status[5], 1);
  EXPECT_EQ(Person(2).Status[6], 0);
}

TEST_F(UpdateMessagesTest, StatusOfNpcsIsSkippedForListedNumbersAndInKind9) {
  Human& listed = AddNpc(1, 57010);
  Human& plain = AddNpc(2, 50020);
  const std::string body = UpdStatusRecord(listed.Id, 3, 30007) + UpdStatusRecord(plain.Id, 3, 30007) +
                           UpdStatusRecord(Person(1).Id, 3, 30007);
  Receive(225, body);
  EXPECT_EQ(listed.Status[3], 0);
  EXPECT_EQ(plain.Status[3], 7);
  EXPECT_EQ(fight_->SyncVitalsRequest, 1);

  plain.Status[3] = 0;
  Person(1).Status[3] = 0;
  fight_->WarKind = 9;
  fight_->SyncVitalsRequest = 0;
  Receive(225, body);
  EXPECT_EQ(plain.Status[3], 0);
  EXPECT_EQ(Person(1).Status[3], 7);

  // Only persons ask for the own values to be copied again.
  fight_->WarKind = 3;
  fight_->SyncVitalsRequest = 0;
  Receive(225, UpdStatusRecord(plain.Id, 3, 30001));
  EXPECT_EQ(fight_->SyncVitalsRequest, 0);
}

TEST_F(UpdateMessagesTest, OwnFighterStatusReachesTheOwnCharacter) {
  Receive(225, UpdStatusRecord(kUpdOwnId, 9, 30012) + UpdStatusRecord(Person(2).Id, 8, 30003));
  EXPECT_EQ(Person(0).Status[9], 12);
  EXPECT_EQ(role_.Status[9], 12);
  EXPECT_EQ(role_.Status[8], 0);
}

TEST_F(UpdateMessagesTest, KindTenBackToZeroEndsTheProxysAutomaticMode) {
  Human& own = Person(0);
  own.Side = 3;
  own.HomeSide = 1;
  AddNpc(7, 38179);
  AddNpc(8, 50030);
  struct Case {
    uint8_t autoMode;
    int32_t partnerSlot;
    uint8_t kind;
    uint16_t raw;
    bool returns;
  };
  const Case cases[] = {
      {1, 7, 10, 30000, true},   {0, 7, 10, 30000, false},    // not in automatic mode
      {1, -1, 10, 30000, false},                              // no partner
      {1, 8, 10, 30000, false},                               // the partner is no proxy
      {1, 7, 10, 30001, false},                               // the value did not return to 0
      {1, 7, 11, 30000, false},  {1, 600, 10, 30000, false},  // a partner slot past the camp names no fighter
  };
  for (const Case& c : cases) {
    own.Side = 3;
    own.PartnerSlot = c.partnerSlot;
    fight_->AutoMode = c.autoMode;
    // Another person's value counts too.
    Receive(225, UpdStatusRecord(Person(2).Id, c.kind, c.raw));
    EXPECT_EQ(own.Side, c.returns ? 1 : 3) << c.partnerSlot << " " << int(c.kind);
    EXPECT_EQ(fight_->AutoMode, c.returns ? 0 : c.autoMode);
  }
}

TEST_F(UpdateMessagesTest, CooperateArtIsSetForPersonsOnly) {
  fight_->FighterCount = 0;  // persons are searched by the camp count
  Receive(229, BattleBytes().Int(Person(2).Id).Word(412).Byte(3).Byte(9).Str());
  EXPECT_EQ(Person(2).CooperateArtId, 41201);
  EXPECT_EQ(Person(2).CooperateArtName, "art41201");
  EXPECT_EQ(Person(2).CooperateArg1, 3);
  EXPECT_EQ(Person(2).CooperateArg2, 9);
  EXPECT_EQ(around_.cooperateLights, 1);

  fight_->FighterCount = 6;
  Human& npc = AddNpc(3, 50040);
  Receive(229, BattleBytes().Int(npc.Id).Word(412).Byte(3).Byte(9).Str());
  EXPECT_EQ(npc.CooperateArtId, 0);
  EXPECT_EQ(around_.cooperateLights, 1);
}

}  // namespace
