// The battle message receiver: the frame's flags, fighter id resolution, failures that end a message,
// the own turn grant, and the pace, side and attack messages.
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "battle/battle_receiver.h"
#include "platform/clock.h"
#include "support/battle_message_builder.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

// Feeds hand-built message bodies to ReceiveBattleMessage and checks what they leave in a
// TQM_Fight. Tests fill records in CampOne and CampTwo, set WarKind and the answers in
// ReceiverSurroundings, call Receive with a type and a body, then read the records and flags back.
// The fight, the fake clock and the surroundings live for one test, but within a test state
// carries over from message to message, so loops over cases reset the fields they compare. This id
// ties the two ends together: the surroundings report it as the own person, and the fixture gives
// it to CampOne slot 0.
constexpr int32_t kReceiverOwnId = 7001;

// Answers the battle's questions about the scene, the panel and the own role from plain fields.
class ReceiverSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kReceiverOwnId; }
  bool IsSpecialBattleMode() override { return specialMode; }
  std::optional<int32_t> SceneRolePair(int32_t personId) override {
    auto it = rolePairs.find(personId);
    // A missing key answers nullopt, which differs from a stored 0. The explicit optional is
    // needed because nullopt and an int32_t have no common type for the conditional operator.
    return it == rolePairs.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }
  std::optional<RoleListEntry> SceneRoleListEntry(int32_t personId) override {
    auto it = roleList.find(personId);
    return it == roleList.end() ? std::nullopt : std::optional<RoleListEntry>(it->second);
  }
  std::optional<int32_t> ControlPanelLifeFor(int32_t ownerId) override {
    auto it = panelLives.find(ownerId);
    return it == panelLives.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }
  bool OwnAutoGauge() override { return autoGauge; }
  // Records the call instead of acting on it, so a test can tell which interval was handed over.
  void ParkOwnGaugeInterval(int32_t interval) override { parked = interval; }
  bool MoveHalvingItemHeld() override { return halvingItem; }
  uint16_t OwnSpecialItemWord() override { return specialItemWord; }
  void SaveFullMoveRange(uint8_t range) override { savedRange = range; }

  bool specialMode = false, autoGauge = false, halvingItem = false;
  uint16_t specialItemWord = 0;
  std::map<int32_t, int32_t> rolePairs, panelLives;
  std::map<int32_t, RoleListEntry> roleList;
  // Starts at -1, a value the tests never expect, so a matching number proves that the receiver
  // made the call.
  int32_t parked = -1, savedRange = -1;
};

// Each test gets a fresh fight with three persons in CampOne slots 0 to 2, slot 0 being the own
// one. Non-player fighters are added to CampTwo by the tests that need them.
class BattleReceiverTest : public ::testing::Test {
 protected:
  // The clock source is set before the fight is built and removed after the fight is released, so
  // the fight never exists without the fake clock.
  void SetUp() override {
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
    AddPerson(0, kReceiverOwnId);
    AddPerson(1, 7002);
    AddPerson(2, 7003);
    fight_->CampOneCount = 3;
    // Must not be zero: with a zero count the receiver resolves no fighter id, and tests that
    // expect a changed record would fail.
    fight_->FighterCount = 5;
  }
  void TearDown() override {
    fight_.reset();
    SetClockSource(nullptr);
  }

  // Id and Number get the same value for a person. The camp counts are not touched here; SetUp
  // assigns them itself.
  Human& AddPerson(int32_t slot, int32_t id) {
    Human& h = fight_->CampOne[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Id = id;
    h.Number = id;
    return h;
  }
  // The id is built from slot and number together, so a message finds this record only while both
  // still fit. Filling a slot again overwrites these three fields and leaves the rest, which is
  // why callers that reuse a slot reset MaxLife and ArtRange themselves.
  Human& AddNpc(int32_t slot, int32_t number) {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Id = BattleNpcId(slot, number);
    h.Number = number;
    return h;
  }
  void Receive(uint8_t type, const std::string& body) { ReceiveBattleMessage(*fight_, type, body); }

  FakeClock clock_;
  ReceiverSurroundings around_;
  // Declared after around_, so it is destroyed first and the global stops pointing at the
  // surroundings before they go away.
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  std::unique_ptr<TQM_Fight> fight_;
};

// --- The frame and fighter ids ---

TEST_F(BattleReceiverTest, EveryMessageAsksForARebuildAndClearsTheStepFlags) {
  // Each flag is first set to the opposite of what is expected, so the checks can pass only if
  // this very message wrote it. The two-byte body shows that the flags do not depend on a
  // well-formed message.
  for (uint8_t type : {217, 218, 253, 199, 0}) {
    fight_->RebuildFighters = 0;
    fight_->CellFlagsDirty = 1;
    fight_->JudgeRequest = 1;
    Receive(type, "\x01\x02");
    EXPECT_EQ(fight_->RebuildFighters, 1) << int(type);
    EXPECT_EQ(fight_->CellFlagsDirty, 0) << int(type);
    EXPECT_EQ(fight_->JudgeRequest, 0) << int(type);
  }
  // Only what the last message sets counts for the next step.
  Receive(214, "");
  // Message 214 raises the request after the clearing at the start, even with an empty body; the
  // following 217 has nothing to raise, so the clearing shows.
  EXPECT_EQ(fight_->JudgeRequest, 1);
  Receive(217, "");
  EXPECT_EQ(fight_->JudgeRequest, 0);
}

TEST_F(BattleReceiverTest, IdsResolveOnlyToUsedRecordsThatCarryThem) {
  Human& npc = AddNpc(4, 50001);
  // The message below names number 50001 in slot 4, but the record now carries the id for 50002.
  // Finding the slot is not enough; the stored id must match as well.
  npc.Id = BattleNpcId(4, 50002);  // the slot holds another fighter
  Human& gone = AddPerson(3, 7004);
  gone.InUse = 0;
  Receive(214, BattleBytes().Int(BattleNpcId(4, 50001)).Byte(3).Int(7004).Byte(3).Str());
  EXPECT_EQ(npc.Side, 0);
  EXPECT_EQ(gone.Side, 0);

  // With no fighters counted nothing resolves, not even a camp-2 id.
  Human& ready = AddNpc(5, 50003);
  // Both ids in the next message belong to records in use, so the zero count is the one thing that
  // keeps them from resolving.
  fight_->FighterCount = 0;
  Receive(214, BattleBytes().Int(ready.Id).Byte(2).Int(7002).Byte(2).Str());
  EXPECT_EQ(ready.Side, 0);
  EXPECT_EQ(fight_->CampOne[1].Side, 0);
}

TEST_F(BattleReceiverTest, ACampTwoSlotOutsideTheCampEndsTheMessageKeepingEarlierRecords) {
  // 199,999,999 names slot 999.
  Receive(214, BattleBytes().Int(7002).Byte(2).Int(199999999).Byte(2).Int(7003).Byte(2).Str());
  // Records are applied as they are read: 7002 gets side 2, the bad slot stops the reading, and
  // 7003 keeps side 0. Nothing is rolled back, and the judge request stays 0 because the message
  // did not run to its end.
  EXPECT_EQ(fight_->CampOne[1].Side, 2);
  EXPECT_EQ(fight_->CampOne[2].Side, 0);
  EXPECT_EQ(fight_->JudgeRequest, 0);
}

// --- 198: the own turn ---

TEST_F(BattleReceiverTest, OwnTurnArmsTheOwnFighterOnlyWhenItIsTheOwnPerson) {
  // The expected values are read against the start values set in the loop: turn 0, action 9,
  // interval 300. With the own id the interval drops to 1 in each case, the turn is granted only
  // in the special mode, and kind 15 also clears the action. With id 123456 all three stay as they
  // were, although special mode and kind 15 are both set.
  struct Case {
    int32_t recordId;
    bool special;
    uint8_t warKind;
    uint8_t turn, action;
    int32_t interval;
  } cases[] = {
      {kReceiverOwnId, true, 1, 1, 9, 1},
      {kReceiverOwnId, false, 1, 0, 9, 1},
      {kReceiverOwnId, false, 15, 0, 0, 1},
      {123456, true, 15, 0, 9, 300},  // kind 19 keeps the server's id in record 0
  };
  for (const Case& c : cases) {
    Human& own = fight_->CampOne[0];
    own.Id = c.recordId;
    own.TurnGranted = 0;
    own.ActionKind = 9;
    own.GaugeInterval = 300;
    around_.specialMode = c.special;
    fight_->WarKind = c.warKind;
    Receive(198, "");
    EXPECT_EQ(own.TurnGranted, c.turn) << c.recordId << " " << int(c.warKind);
    EXPECT_EQ(own.ActionKind, c.action) << c.recordId << " " << int(c.warKind);
    EXPECT_EQ(own.GaugeInterval, c.interval) << c.recordId << " " << int(c.warKind);
  }
}

// --- 213: pace ---

TEST_F(BattleReceiverTest, PaceOfNonPlayerFightersFollowsTheirKindAndNumber) {
  // Most rows send interval 33 and move range 7 and change one thing. For example, number 58130 in
  // kind 13 keeps interval 33 but ends with move range 6 and art range 6, while 58090 gets 5 and 5
  // in kind 13 and the plain 7 and 0 in kind 12.
  struct Case {
    uint8_t warKind;
    int32_t number;
    int32_t interval, maxLife;
    uint8_t moveRange, artRange;
  } cases[] = {
      {1, 50000, 33, 0, 7, 0},        // the message's values
      {29, 60991, 24, 0, 7, 0},       // whatever the byte says
      {14, 60720, 1, 0, 7, 0},        //
      {24, 60681, 1, 0, 7, 0},        //
      {15, 44005, 33, 100000, 7, 0},  //
      {13, 58130, 33, 0, 6, 6},       //
      {13, 58070, 33, 0, 5, 6},       //
      {13, 58090, 33, 0, 5, 5},       //
      {12, 58090, 33, 0, 7, 0},       // the kind-13 ranges only in kind 13
  };
  for (const Case& c : cases) {
    fight_->WarKind = c.warKind;
    Human& npc = AddNpc(7, c.number);
    // Slot 7 is reused by every case, and many cases leave these two fields alone, so a value from
    // an earlier row would otherwise survive into the check.
    npc.MaxLife = 0;
    npc.ArtRange = 0;
    Receive(213, BattlePaceBody({{.id = npc.Id, .gaugeInterval = 33, .moveRange = 7}}));
    EXPECT_EQ(npc.GaugeInterval, c.interval) << c.number;
    EXPECT_EQ(npc.MaxLife, c.maxLife) << c.number;
    EXPECT_EQ(npc.MoveRange, c.moveRange) << c.number;
    EXPECT_EQ(npc.ArtRange, c.artRange) << c.number;
  }
}

TEST_F(BattleReceiverTest, PaceGivesOwnedGuardsTheirOwnersLifeFromThePanel) {
  around_.panelLives[9001] = 4400;
  Human& guard = AddNpc(3, 60236);
  guard.OwnerId = 9001;
  Human& stray = AddNpc(4, 60237);
  stray.MaxLife = 10;
  // No panel life is stored for owner 0, so the stray's life of 10 must stay, whereas the guard's
  // is replaced by the 4400 stored for owner 9001.
  stray.OwnerId = 0;
  Receive(213, BattlePaceBody({{.id = guard.Id, .gaugeInterval = 5}, {.id = stray.Id, .gaugeInterval = 5}}));
  EXPECT_EQ(guard.MaxLife, 4400);
  EXPECT_EQ(stray.MaxLife, 10);
}

TEST_F(BattleReceiverTest, PaceOfPersonsFollowsTheBattleKindRules) {
  // Every row receives interval 40 and move range 7 on a person with life 500 and move range 2. In
  // kind 5 with role 2 the interval becomes 45 and is copied, and the range falls to 6. In kind 13
  // without a list entry the message's 7 is not taken, so the old 2 remains.
  struct Case {
    const char* name;
    uint8_t warKind;
    uint8_t kindFiveRole;
    bool inRoleList;
    int32_t interval, intervalCopy, maxLife;
    uint8_t moveRange, roleNo;
    uint16_t kills;
  } cases[] = {
      {"plain kind", 1, 0, false, 40, 0, 500, 7, 0, 0},
      {"kind 5 role 2", 5, 2, false, 45, 45, 500, 6, 0, 0},
      {"kind 5 without role", 5, 0, false, 40, 0, 500, 7, 0, 0},
      {"kind 11 role 13", 11, 0, false, 20, 20, 500, 6, 13, 0},
      {"kind 15", 15, 0, false, 20, 20, 1000, 4, 0, 0},
      {"kind 13 role 22", 13, 0, true, 20, 20, 1500, 6, 22, 9},
      {"kind 13 not listed", 13, 0, false, 40, 0, 500, 2, 0, 0},
  };
  around_.rolePairs[7002] = 13;
  for (const Case& c : cases) {
    fight_->WarKind = c.warKind;
    Human& person = fight_->CampOne[1];
    // Wipes the whole record, its clock pointers included, so the non-null clock checked at the
    // end must come from this case's message.
    person = Human{};
    person.InUse = 1;
    person.Id = person.Number = 7002;
    person.MaxLife = 500;
    person.MoveRange = 2;
    person.KindFiveRole = c.kindFiveRole;
    around_.roleList.clear();
    if (c.inRoleList) around_.roleList[7002] = {.RoleNo = 22, .KillsLeft = 9};
    // The pair is present for kind 11 and absent for the other kinds, so role 13 can show up in
    // that one row alone.
    if (c.warKind != 11)
      around_.rolePairs.erase(7002);
    else
      around_.rolePairs[7002] = 13;
    Receive(213, BattlePaceBody({{.id = 7002, .gaugeInterval = 40, .moveRange = 7}}));
    EXPECT_EQ(person.GaugeInterval, c.interval) << c.name;
    // The saved interval holds the message's 40 even where a role changes the running one, for
    // instance to 20 in kind 15.
    EXPECT_EQ(person.SavedGaugeInterval, 40) << c.name;
    EXPECT_EQ(person.GaugeIntervalCopy, c.intervalCopy) << c.name;
    EXPECT_EQ(person.MaxLife, c.maxLife) << c.name;
    EXPECT_EQ(person.MoveRange, c.moveRange) << c.name;
    EXPECT_EQ(person.RoleNo, c.roleNo) << c.name;
    EXPECT_EQ(person.KillsLeft, c.kills) << c.name;
    ASSERT_NE(person.ExtraClockA, nullptr) << c.name;
  }
}

TEST_F(BattleReceiverTest, PaceWithARoleOutsideTheTablesEndsTheMessage) {
  struct Case {
    // Kind 11 takes its role from the pair and kind 13 from the role list, so each row fills one
    // source. A zero means no entry is stored; -1 is not zero and is therefore stored as a role.
    uint8_t warKind;
    int32_t pairRole, listRole;
  } cases[] = {{11, 37, 0}, {11, 300, 0}, {13, 0, 24}, {13, 0, -1}};
  for (const Case& c : cases) {
    fight_->WarKind = c.warKind;
    around_.rolePairs.clear();
    around_.roleList.clear();
    if (c.pairRole) around_.rolePairs[7002] = c.pairRole;
    if (c.listRole) around_.roleList[7002] = {.RoleNo = c.listRole};
    // Person 7003 comes second in the message and serves as the witness: its interval would become
    // 40 if reading went on past the bad role of 7002.
    fight_->CampOne[2].GaugeInterval = 0;
    Receive(213, BattlePaceBody({{.id = 7002, .gaugeInterval = 40}, {.id = 7003, .gaugeInterval = 40}}));
    EXPECT_EQ(fight_->CampOne[2].GaugeInterval, 0) << int(c.warKind) << " " << c.pairRole << c.listRole;
  }
}

TEST_F(BattleReceiverTest, RepeatedPaceReplacesTheClocksAndKeepsOnePicture) {
  Receive(213, BattlePaceBody({{.id = 7002, .gaugeInterval = 40}}));
  Human& person = fight_->CampOne[1];
  // Kept from the first message so that the second one can be shown to reuse the same object.
  TKImage* image = person.EffectImage;
  ASSERT_NE(image, nullptr);
  ASSERT_NE(person.ExtraClockA, nullptr);
  ASSERT_NE(person.ExtraClockB, nullptr);
  EXPECT_EQ(person.ExtraClockA->Count, 5);
  EXPECT_EQ(person.ExtraClockA->Stamp, MillisecondsSinceStart64());
  EXPECT_EQ(person.ExtraClockA->Armed, 0);  // its period has begun

  // A non-zero rectangle makes the reset visible: the picture object stays the same, but its right
  // edge must be back at 0 after the repeat.
  image->Rect = {1, 2, 3, 4};
  // Without this step the old and the new clock would carry equal stamps, and the last check could
  // not tell them apart.
  clock_.Advance(250);
  Receive(213, BattlePaceBody({{.id = 7002, .gaugeInterval = 40}}));
  EXPECT_EQ(person.EffectImage, image);
  EXPECT_EQ(image->Rect.right, 0);
  // The record points at the only clocks the state owns for it: the old ones are gone.
  EXPECT_EQ(person.ExtraClockA, fight_->ExtraClocksA[1].get());
  // The index 1 is the person's CampOne slot; the record holds a plain pointer, while the fight
  // state owns the clock.
  EXPECT_EQ(person.ExtraClockB, fight_->ExtraClocksB[1].get());
  EXPECT_EQ(person.ExtraClockA->Stamp, MillisecondsSinceStart64());
}

TEST_F(BattleReceiverTest, OwnPaceWaitsInTheRoleWhileTheAutoGaugeRuns) {
  around_.autoGauge = true;
  Receive(213, BattlePaceBody({{.id = kReceiverOwnId, .gaugeInterval = 60, .moveRange = 5}}));
  // The running interval is 1 while the gauge runs by itself; the 60 from the message is found in
  // the saved field and in the value handed to the surroundings.
  EXPECT_EQ(fight_->CampOne[0].GaugeInterval, 1);
  EXPECT_EQ(fight_->CampOne[0].SavedGaugeInterval, 60);
  EXPECT_EQ(around_.parked, 60);
}

TEST_F(BattleReceiverTest, OwnMoveRangeIsHalvedWhileTheHalvingItemIsHeld) {
  around_.halvingItem = true;
  around_.specialItemWord = 27173;
  Receive(213, BattlePaceBody({{.id = kReceiverOwnId, .gaugeInterval = 60, .moveRange = 7},
                               {.id = 7002, .gaugeInterval = 60, .moveRange = 7}}));
  // Halving drops the remainder: 7 becomes 3. The full 7 goes to the surroundings, and the other
  // person in the same message keeps 7, so the item affects the own fighter alone.
  EXPECT_EQ(fight_->CampOne[0].MoveRange, 3);
  EXPECT_EQ(around_.savedRange, 7);
  EXPECT_EQ(fight_->CampOne[1].MoveRange, 7);
  EXPECT_EQ(fight_->CampOne[0].GaugeTimer->Start, MillisecondsSinceStart64());
}

TEST_F(BattleReceiverTest, PaceCutShortEndsAtTheFirstMissingByte) {
  const std::string body = BattlePaceBody(
      {{.id = 7002, .gaugeInterval = 40, .moveRange = 4}, {.id = 7003, .gaugeInterval = 41, .moveRange = 4}});
  // One byte short, the first record is complete and takes effect, while the second leaves neither
  // its interval of 41 nor a clock behind.
  Receive(213, body.substr(0, body.size() - 1));
  EXPECT_EQ(fight_->CampOne[1].GaugeInterval, 40);
  EXPECT_EQ(fight_->CampOne[2].GaugeInterval, 0);
  EXPECT_EQ(fight_->CampOne[2].ExtraClockA, nullptr);
  // A count beyond the body: the missing id reads 0 and its first byte ends the message.
  Receive(213, BattleBytes().Word(9).Str());
  EXPECT_EQ(fight_->RebuildFighters, 1);
}

// --- 214: sides ---

TEST_F(BattleReceiverTest, SidesAreSetAndCountedSide255Included) {
  // Sides 3, 255 and 4 are all neither one nor two, yet the other-side count expected below is 2,
  // so that count cannot be worked out from the side numbers in the message alone.
  Human& npc = AddNpc(0, 50001);
  Receive(214, BattleBytes()
                   .Int(kReceiverOwnId)
                   .Byte(1)
                   .Int(7002)
                   .Byte(3)
                   .Int(7003)
                   .Byte(255)
                   .Int(npc.Id)
                   .Byte(4)
                   .Str());
  EXPECT_EQ(fight_->CampOne[0].Side, 1);
  EXPECT_EQ(fight_->CampOne[1].Side, 3);
  EXPECT_EQ(fight_->CampOne[2].Side, 255);
  EXPECT_EQ(npc.Side, 4);
  EXPECT_EQ(fight_->MaxSide, 255);
  EXPECT_EQ(fight_->SideOneCount, 1);
  EXPECT_EQ(fight_->SideTwoCount, 0);
  EXPECT_EQ(fight_->OtherSideCount, 2);
  EXPECT_EQ(fight_->JudgeRequest, 1);
  EXPECT_EQ(fight_->CellFlagsDirty, 1);
}

TEST_F(BattleReceiverTest, EmptySidesStillRecountAndCountsSkipTheRoleKinds) {
  // Set directly in the record, not by a message, which shows that the count is taken from the
  // records and needs no valid entry in the body.
  fight_->CampOne[1].Side = 2;
  Receive(214, "\x01\x02");  // shorter than one record
  EXPECT_EQ(fight_->SideTwoCount, 1);
  EXPECT_EQ(fight_->CellFlagsDirty, 1);

  fight_->WarKind = 13;
  // Two records now stand on side 2, so a fresh count would give 2. The expected 1 is the count
  // from before, left untouched in kind 13.
  fight_->CampOne[2].Side = 2;
  Receive(214, "");
  EXPECT_EQ(fight_->SideTwoCount, 1);
}

// --- 215: attacks ---

TEST_F(BattleReceiverTest, AttackStartsTheActionOfPersonsAndNonPlayerFighters) {
  Human& npc = AddNpc(2, 50001);
  npc.Stance = 4;
  npc.ActionGauge = 40;
  const BattleAttackRecord attack{.actionKind = 16,
                                  .actionPhase = 2,
                                  .art = 1203,
                                  .weaponKind = 5,
                                  .row = 10,
                                  .column = 11,
                                  .secondRow = 12,
                                  .secondColumn = 13,
                                  .facing = 6};
  // The shared record is const and has no id, so each receiver gets its own copy with the id
  // filled in.
  BattleAttackRecord npcAttack = attack;
  npcAttack.id = npc.Id;
  Receive(215, BattleAttackBody(npcAttack));
  EXPECT_EQ(npc.ActionKind, 16);
  EXPECT_EQ(npc.Stance, 0);
  EXPECT_EQ(npc.ActionGauge, 0);
  EXPECT_EQ(npc.ArtId, 1203);
  EXPECT_EQ(npc.AttackPattern, 5);
  // The detail array stores column before row: 0 and 1 hold the first cell, 3 and 4 the second.
  // Swapping them would aim at the mirrored cell.
  EXPECT_EQ(npc.ActionDetail[1], 10);
  EXPECT_EQ(npc.ActionDetail[0], 11);
  EXPECT_EQ(npc.ActionDetail[4], 12);
  EXPECT_EQ(npc.ActionDetail[3], 13);
  EXPECT_EQ(npc.Facing, 6);

  // Slot 0 is the own person and slot 1 another one. The same action kind 16 that a non-player
  // fighter keeps becomes 3 for both, and their gauge stays at 40. The stance is cleared only for
  // the other person; the own one keeps its 4.
  for (int32_t slot : {0, 1}) {
    Human& person = fight_->CampOne[static_cast<size_t>(slot)];
    person.Stance = 4;
    person.ActionGauge = 40;
    person.DirectorByte1 = 1;
    BattleAttackRecord personAttack = attack;
    personAttack.id = person.Id;
    Receive(215, BattleAttackBody(personAttack));
    EXPECT_EQ(person.ActionKind, 3) << slot;
    EXPECT_EQ(person.Stance, slot == 0 ? 4 : 0) << slot;
    EXPECT_EQ(person.ActionGauge, 40) << slot;
    EXPECT_EQ(person.DirectorByte2, 1) << slot;
    EXPECT_EQ(person.ActionPhase, 2) << slot;
    EXPECT_EQ(person.Facing, 6) << slot;
  }
}

TEST_F(BattleReceiverTest, AttackCutShortKeepsWhatCameBeforeTheMissingByte) {
  fight_->WarKind = 14;
  fight_->BattleId = 380912;
  Human& person = fight_->CampOne[1];
  person.Stance = 4;
  const std::string body = BattleAttackBody({.id = 7002, .actionKind = 8, .facing = 3});
  // Four bytes hold just the id. The counter and the stance already change at that point, before
  // the action kind is read, so a message cut here still has an effect.
  Receive(215, body.substr(0, 4));
  EXPECT_EQ(person.KindFourteenCount, 1);
  EXPECT_EQ(person.Stance, 0);
  EXPECT_EQ(person.ActionKind, 0);
  // Fifteen bytes reach past the action kind but not to the facing, so the kind 8 is kept and the
  // facing of 3 never arrives. The counter goes up again, since each message counts on its own.
  Receive(215, body.substr(0, 15));
  EXPECT_EQ(person.KindFourteenCount, 2);
  EXPECT_EQ(person.ActionKind, 8);
  EXPECT_EQ(person.Facing, 0);
}

}  // namespace
