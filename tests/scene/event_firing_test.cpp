// Firing the map's events: the condition kinds, the refusals of the map-object entry, the three ways an
// event goes on (server confirmation with message 107, effect by effect with message 111 while a battle
// result is awaited, queued locally), the encounter rules on a seeded random source and the follow-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/scene_ctrl.h"
#include "support/byte_builder.h"
#include "support/event_fixture.h"
#include "support/null_effect_services.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

using own_role_test::ByteString;

// Stands in for the actor services with fields a test can set at will. Untouched, it describes a
// person with no equipment, profession 0, not aboard and without team members.
class FiringActors : public SceneFakeActors {
 public:
  // Only one slot can be filled at a time; a query for another slot gets 0, which the condition
  // tests treat as nothing worn.
  int32_t EquipmentItem(int32_t slot) override { return slot == equipSlot ? equipItem : 0; }
  int32_t OwnProfession() override { return profession; }
  bool Aboard() override { return aboard; }
  bool OwnTeamHasMembers() override { return team; }
  int32_t equipSlot = 0, equipItem = 0, profession = 0;
  bool aboard = false, team = false;
};

// Members are public because the table rows below reach them through a FiringTest reference from
// captureless lambdas, and protected access through a base reference would not compile there. The
// members are built before SetUp and destroyed after TearDown, so the fakes are in place for the
// controller's whole life.
class FiringTest : public ::testing::Test {
 public:
  void SetUp() override {
    WriteSampleSceneFiles(root.Dir());
    // A nonzero tick lets the RequestTime check tell a stamped request from a field that was left
    // at 0.
    FrameTick = 50000;
    CreateSceneController();
    scene = qo_SceneCtrl;
    // Happen refuses while a scene is loading, so the flag has to be down before a test can fire
    // anything.
    scene->SceneLoading = 0;
    CreateOwnRole(500);
    // Map 1234 is 0x04D2 and shows up in the messages low byte first, as D2 04.
    actors.scene = 1234;
  }
  // Frees in the reverse order of SetUp. The scene pointer is only a copy of the global and must
  // not be used after this.
  void TearDown() override {
    FreeOwnRole();
    FreeSceneController();
    FrameTick = 0;
  }
  // The one condition `no` of event 1 (effect 10 of kind 1), tested.
  bool Passes(const TLir_Condition& condition) {
    *Lir_Event->ConditionTable->At(50) = condition;
    // Overwriting entry 50 as a whole leaves nothing of the previous case behind. CheckConditions
    // is called directly, so a pass queues no effect and sends no message.
    const TLir_Event& event = LayEvent(1, {50}, {10});
    return Lir_Event->CheckConditions(event);
  }

  SceneResourceRoot root;
  SceneFakes fakes{SceneFakes::kShell | SceneFakes::kHud};
  FiringActors actors;
  // Declared after actors, so the slot is given up before the object it points to is destroyed.
  // Swapping the two would leave the global pointing at a dead object for a moment.
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  // Supplies the answers the event code asks for, such as pets, state words and the repelling
  // value. It also takes writes: encounterState is read back after a miss.
  EventRulesFake rules;
  own_role_test::QueuedMessages messages;
  Tqo_SceneCtrl* scene = nullptr;
};

TEST_F(FiringTest, ConditionKinds) {
  struct Case {
    const char* name;
    TLir_Condition condition;
    // A plain function pointer, so a row's lambda cannot capture the fixture and gets it as an
    // argument instead.
    void (*world)(FiringTest&);
    bool passes;
  };
  const auto none = [](FiringTest&) {};
  // The own role does not hold this art, so it counts as below any positive amount: "at least 5"
  // fails and "below 5" passes.
  const SkillTestEntry unheldArt{.Code = 3000, .Amount = 5};
  // Months count from 0 in the clock but from 1 in a condition: bound 1 matches ClockMonth 0,
  // while period 3 matches ClockPeriod 3 as it stands. A bound of 255 leaves its field untested.
  // Skill number 22003 splits into 20000, tier 2 and remainder 3, which is kind 4. Numbers 22011
  // and 19999 ask for "at most 7", which a skill value of 0 would meet, so it is the number itself
  // that fails them.
  const std::vector<Case> cases = {
      {"all of no tests", {.Kind = 1}, none, true},
      {"any of no tests", {.Kind = 11}, none, false},
      {"an art not held is at least 5", {.Kind = 1, .SkillTests = {unheldArt}}, none, false},
      {"an art not held is below 5", {.Kind = 2, .SkillTests = {unheldArt}}, none, true},
      {"any: below 5", {.Kind = 12, .SkillTests = {unheldArt}}, none, true},
      {"equipment word 2 names slot 5",
       {.Kind = 5, .Equip = {0, 700}},
       [](FiringTest& t) { t.actors.equipSlot = 6, t.actors.equipItem = 700; },
       true},
      {"equipment mismatch",
       {.Kind = 5, .Equip = {0, 700}},
       [](FiringTest& t) { t.actors.equipSlot = 1, t.actors.equipItem = 700; },
       false},
      {"equipment word 1 is an empty slot", {.Kind = 5, .Equip = {1}}, none, true},
      {"equipment word 1 with the slot worn",
       {.Kind = 5, .Equip = {1}},
       [](FiringTest& t) { t.actors.equipSlot = 1, t.actors.equipItem = 500; },
       false},
      {"first month, month 0",
       {.Kind = 6, .Low = {255, 1, 255, 255, 255}, .High = {255, 1, 255, 255, 255}},
       none,
       true},
      {"first month, month 1",
       {.Kind = 6, .Low = {255, 1, 255, 255, 255}, .High = {255, 1, 255, 255, 255}},
       [](FiringTest& t) { t.scene->ClockMonth = 1; },
       false},
      {"period bound is not shifted",
       {.Kind = 6, .Low = {255, 255, 255, 3, 255}, .High = {255, 255, 255, 3, 255}},
       [](FiringTest& t) { t.scene->ClockPeriod = 3; },
       true},
      {"any pet, none", {.Kind = 20, .Select = 1}, none, false},
      {"pet of kind 3", {.Kind = 20, .Select = 3}, [](FiringTest& t) { t.rules.petKind = 3; }, true},
      {"state word 21 does not exist", {.Kind = 21, .Value = 21, .Value2 = 0}, none, false},
      {"state word 2 set",
       {.Kind = 21, .Value = 2, .Value2 = 1},
       [](FiringTest& t) { t.rules.stateWordNo = 2, t.rules.stateWord = 9; },
       true},
      {"state word 2 clear", {.Kind = 21, .Value = 2, .Value2 = 0}, none, true},
      {"two pets of kind 4, at least 2",
       {.Kind = 22, .Compare = 1, .Select = 4, .Value = 2},
       [](FiringTest& t) { t.rules.petSlotSelect = 4, t.rules.petSlots = 2; },
       true},
      {"pet count, unknown comparison", {.Kind = 22, .Compare = 5, .Select = 4, .Value = 0}, none, false},
      {"aboard", {.Kind = 29}, [](FiringTest& t) { t.actors.aboard = true; }, true},
      {"not aboard", {.Kind = 30}, [](FiringTest& t) { t.actors.aboard = true; }, false},
      {"merchant", {.Kind = 31, .Select = 16}, [](FiringTest& t) { t.actors.profession = 140; }, true},
      {"not a merchant", {.Kind = 31, .Select = 16}, [](FiringTest& t) { t.actors.profession = 19; }, false},
      {"fifty arts", {.Kind = 31, .Select = 2}, [](FiringTest&) { qo_Role->ArtCount = 50; }, true},
      {"a mastered art",
       {.Kind = 31, .Select = 13},
       [](FiringTest&) { qo_Role->Arts[7] = {.level = 300, .artId = 5522}; },
       true},
      {"an art below mastery",
       {.Kind = 31, .Select = 13},
       [](FiringTest&) { qo_Role->Arts[7] = {.level = 299, .artId = 5522}; },
       false},
      {"unknown special test", {.Kind = 31, .Select = 99}, none, true},
      {"no school fails although the comparison holds",
       {.Kind = 32, .Select = 1, .Mode = 3, .Value = 0, .Value2 = 3},
       none,
       false},
      {"skill table tier 2 kind 4 at least 7",
       {.Kind = 32, .Select = 4, .Value = 22003, .Mode2 = 1, .Value2 = 7},
       [](FiringTest& t) { t.rules.skillTier = 2, t.rules.skillKind = 4, t.rules.skillValue = 7; },
       true},
      {"skill table remainder 11",
       {.Kind = 32, .Select = 4, .Value = 22011, .Mode2 = 2, .Value2 = 7},
       none,
       false},
      {"skill table below 20000",
       {.Kind = 32, .Select = 4, .Value = 19999, .Mode2 = 2, .Value2 = 7},
       none,
       false},
      {"judged by the server", {.Kind = 9}, none, true},
  };
  for (const Case& c : cases) {
    // All rows share one fixture, so the world goes back to neutral before each row changes it. A
    // field newly used by a row needs its reset here, or it leaks into the rows after it.
    actors.equipSlot = actors.equipItem = actors.profession = 0;
    actors.aboard = false;
    rules.petKind = rules.petSlots = rules.stateWordNo = rules.stateWord = rules.skillValue = 0;
    scene->ClockMonth = scene->ClockPeriod = 0;
    qo_Role->ArtCount = 0;
    qo_Role->Arts[7] = {};
    c.world(*this);
    EXPECT_EQ(Passes(c.condition), c.passes) << c.name;
  }
}

TEST_F(FiringTest, SchoolPostsAreTestedFromTheChosenPost) {
  own_role_test::RecordingPerson person;
  // Matches the condition's Value of 5, so the school test is met and the post comparison alone
  // decides each case.
  person.school = 5;
  // Declared after person, so the global link is restored before person goes away.
  ScopedGlobal<TOwnPersonLink> link{OwnPersonLink, &person};
  rules.heldPost = 4;
  struct Case {
    int32_t mode2, value2;
    bool passes;
  };
  // The held post is 4. Mode 1 is "at least": 3 passes, 5 fails. Mode 2 is "at most": 4 passes, 3
  // fails. Mode 3 is "equal": 4 passes, 8 fails. Mode 4 fails on the equal value, and the unknown
  // mode 9 passes, unlike an unknown pet count comparison, which fails.
  for (const Case& c : {Case{1, 3, true}, Case{1, 5, false}, Case{2, 4, true}, Case{2, 3, false},
                        Case{3, 4, true}, Case{4, 4, false}, Case{9, 4, true}, Case{3, 8, false}}) {
    EXPECT_EQ(Passes({.Kind = 32, .Select = 1, .Mode = 3, .Value = 5, .Mode2 = c.mode2, .Value2 = c.value2}),
              c.passes)
        << c.mode2 << " " << c.value2;
  }
}

TEST_F(FiringTest, AnEventWithoutConditionsQueuesItsEffectsAndSendsNothing) {
  LayEffect(10, 1).Code = 77;
  LayEffect(11, 4);
  LayEvent(3, {}, {10, 11});
  // The second argument is the object type: 0 is a plain object, 1 an encounter, 2 an NPC and 3 a
  // hunter. The list names its events in the order they are tried.
  LayObject(20, 0, {3});
  EXPECT_TRUE(Lir_Event->Happen(20, nullptr));
  ASSERT_EQ(scene->EffectCount, 2);
  EXPECT_EQ(scene->Effects[0]->Code, 77);
  EXPECT_EQ(scene->Effects[0]->EventNo, 3);
  EXPECT_EQ(scene->Effects[1]->Kind, 4);
  EXPECT_EQ(Lir_Event->Fired, 1);
  // Without conditions there is no answer to wait for, so the busy state is not left on.
  EXPECT_EQ(Lir_Event->Busy, 0);
  EXPECT_TRUE(messages.Sent().empty());
}

TEST_F(FiringTest, AnEventWithConditionsIsSentForConfirmation) {
  // Kind 9 is left to the server and kind 1 without tests holds, so both pass locally and the
  // event gets as far as being sent.
  LayCondition(40, 9);
  LayCondition(41, 1);
  LayEffect(10, 1);
  // A number above 255 makes the high byte of the two-byte encoding count: 300 is sent as 2C 01.
  LayEffect(300, 3);
  LayEvent(7, {40, 41}, {10, 300});
  LayObject(20, 0, {7});
  EXPECT_TRUE(Lir_Event->Happen(20, nullptr));
  // Nothing may be queued yet; until the server confirms, the event only holds the busy state and
  // the input lock.
  EXPECT_EQ(scene->EffectCount, 0);
  EXPECT_EQ(Lir_Event->Busy, 1);
  EXPECT_EQ(Lir_Event->InputLocked, 1);
  EXPECT_EQ(Lir_Event->RequestTime, FrameTick);
  const std::vector<std::string> sent = messages.Sent();
  ASSERT_EQ(sent.size(), 2u);
  // The input lock is announced before the request itself. The same message ending in 1 takes it
  // back, as the short memory test shows.
  EXPECT_EQ(sent[0], ByteString({36, 5, 2}));
  // 107, byte sum, map 1234, sequence, event 7, check byte, sign, check value, 2 conditions, 2 effects.
  const std::string& m = sent[1];
  // The fields add up to 28 bytes. One count byte covers the conditions; the number of effects is
  // not sent.
  ASSERT_EQ(m.size(), 1u + 4 + 2 + 4 + 2 + 1 + 1 + 4 + 1 + 4 + 4);
  const uint32_t check = EventCheckValue(7, {40, 41}, {10, 300});
  std::string expected = ByteString({107});
  // The sequence at offset 7 and the check byte at offset 13 are copied from the message, since
  // the test does not predict them. They still take part in the byte sum below. The sign byte is 0
  // when the top bit of the check value is set, otherwise 1.
  std::string body = ByteString({0xD2, 0x04}) + m.substr(7, 4) + ByteString({7, 0}) + m.substr(13, 1) +
                     ByteString({check >= 0x80000000u ? 0 : 1});
  PutLe32(body, check);
  body += ByteString({2, 40, 0, 41, 0, 10, 0, 0x2C, 0x01});
  uint32_t sum = 0;
  // The cast matters where char is signed: 0xD2 would otherwise add -46 instead of 210. The sum
  // covers everything after its own field, so the leading 107 is left out.
  for (char c : body) sum += static_cast<uint8_t>(c);
  PutLe32(expected, sum);
  EXPECT_EQ(m, expected + body);
}

TEST_F(FiringTest, WhileABattleResultIsAwaitedEachEffectGoesToTheServer) {
  LayEffect(10, 1);
  LayEffect(12, 5);
  LayEvent(4, {}, {10, 12});
  Lir_Event->FWaitResult = 1;
  // Happen1 is called directly because the map-object entry refuses while a battle result is
  // awaited.
  EXPECT_TRUE(Lir_Event->Happen1(4, nullptr));
  EXPECT_EQ(scene->EffectCount, 0);
  const std::vector<std::string> sent = messages.Sent();
  ASSERT_EQ(sent.size(), 2u);
  for (size_t i = 0; i < sent.size(); ++i) {
    // 111, byte sum, map 1234, sequence, event 4, check byte, effect.
    const std::string& m = sent[i];
    // One byte of message number, four of sum, two of map, four of sequence, two of event, one
    // check byte and two of effect put the event at offset 11 and the effect at 14.
    ASSERT_EQ(m.size(), 16u);
    EXPECT_EQ(m[0], 111);
    EXPECT_EQ(m.substr(5, 2), ByteString({0xD2, 0x04}));
    EXPECT_EQ(m.substr(11, 2), ByteString({4, 0}));
    EXPECT_EQ(m.substr(14, 2), ByteString({i == 0 ? 10 : 12, 0}));
  }
  // The effects are remembered in sending order while the server has yet to answer.
  EXPECT_EQ(Lir_Event->PendingEffects, (std::vector<int32_t>{10, 12}));
}

TEST_F(FiringTest, TheMapObjectEntryRefusesWhileAnythingIsInProgress) {
  struct Case {
    const char* name;
    uint8_t type;
    void (*state)(FiringTest&);
  };
  // The event laid for each row has no conditions, so the row's state or object type is the one
  // thing that can stop it.
  const std::vector<Case> cases = {
      {"busy", 0, [](FiringTest&) { Lir_Event->Busy = 1; }},
      {"awaiting a battle result", 0, [](FiringTest&) { Lir_Event->FWaitResult = 1; }},
      {"talking", 0, [](FiringTest&) { Lir_Event->CloseFight = 1; }},
      {"scene loading", 0, [](FiringTest& t) { t.scene->SceneLoading = 1; }},
      {"scene change sent", 2, [](FiringTest& t) { t.scene->SceneChangePending = 1; }},
      {"effects queued, plain object", 0, [](FiringTest& t) { t.scene->AddEffect(nullptr); }},
      {"effects queued, hunter", 3, [](FiringTest& t) { t.scene->AddEffect(nullptr); }},
      {"hunter of a merchant", 3, [](FiringTest& t) { t.actors.profession = 12; }},
      {"full bags", 2,
       [](FiringTest&) {
         // These two values together count as full bags; with 99 in entry 4 the same object fires,
         // as the next test shows.
         qo_Role->BagFilled[0] = 286;
         qo_Role->BagFilled[4] = 100;
       }},
      {"unknown object type", 7, [](FiringTest&) {}},
  };
  for (const Case& c : cases) {
    Lir_Event->Busy = Lir_Event->FWaitResult = Lir_Event->CloseFight = 0;
    scene->SceneLoading = scene->SceneChangePending = 0;
    scene->ClearEffects();
    actors.profession = 0;
    qo_Role->BagFilled = {};
    LayEffect(10, 1);
    LayEvent(3, {}, {10});
    LayObject(20, c.type, {3});
    c.state(*this);
    // Counted after the state is set, because two rows put an entry in the queue themselves. A
    // refusal must leave the count as it was, not at 0.
    const int32_t queued = scene->EffectCount;
    EXPECT_FALSE(Lir_Event->Happen(20, nullptr)) << c.name;
    EXPECT_EQ(scene->EffectCount, queued) << c.name;
  }
}

TEST_F(FiringTest, FullBagsBlockNpcObjectsExceptOnTheTeamBattleMaps) {
  LayEffect(10, 1);
  LayEvent(3, {}, {10});
  LayObject(20, 2, {3});
  qo_Role->BagFilled[0] = 286;
  qo_Role->BagFilled[4] = 100;
  EXPECT_FALSE(Lir_Event->Happen(20, nullptr));
  EXPECT_EQ(fakes.hud.notices.size(), 1u);
  // The notice stays once while the ticker holds it.
  rules.tickerText = fakes.hud.notices[0];
  // Refused again, but the notice is not repeated because the ticker still shows the same text.
  EXPECT_FALSE(Lir_Event->Happen(20, nullptr));
  EXPECT_EQ(fakes.hud.notices.size(), 1u);
  qo_Role->BagFilled[4] = 99;
  EXPECT_TRUE(Lir_Event->Happen(20, nullptr));
  // Drops the effect the last firing queued, so that a filled queue cannot influence the next
  // answer.
  scene->ClearEffects();
  qo_Role->BagFilled[4] = 100;
  actors.scene = 17011;
  EXPECT_TRUE(Lir_Event->Happen(20, nullptr));
}

TEST_F(FiringTest, AnObjectWhoseFirstEventFailsLocallyFiresItsSecond) {
  LayCondition(40, 11);  // no test passes
  LayEffect(10, 1);
  LayEffect(11, 1).Code = 5;
  LayEvent(1, {40}, {10});
  LayEvent(2, {}, {11});
  LayObject(30, 3, {1, 2});
  EXPECT_TRUE(Lir_Event->Happen(30, nullptr));
  ASSERT_EQ(scene->EffectCount, 1);
  EXPECT_EQ(scene->Effects[0]->Code, 5);
  // The position counts from 0, so 1 is the object's second event.
  EXPECT_EQ(Lir_Event->ObjectEventPos, 1);
  // A hunter is its own subject, and the mark says so.
  EXPECT_EQ(Lir_Event->Subject, Lir_objArray->At(30));
  EXPECT_EQ(Lir_Event->FiredByHunter, 1);
}

TEST_F(FiringTest, EventsNamingNumbersOutsideTheTablesAreRefused) {
  LayEffect(10, 1);
  // Effect 3200 lies outside the table and sinks the whole event: the valid effect 10 before it is
  // not queued either.
  LayEvent(5, {}, {10, 3200});
  EXPECT_FALSE(Lir_Event->Happen1(5, nullptr));
  EXPECT_FALSE(Lir_Event->Happen1(2049, nullptr));
  EXPECT_FALSE(Lir_Event->Happen1(-1, nullptr));
  EXPECT_EQ(scene->EffectCount, 0);
  // A well-formed event with Status 0 is refused as well.
  LayEvent(6, {}, {10}).Status = 0;
  EXPECT_FALSE(Lir_Event->Happen1(6, nullptr));
}

TEST_F(FiringTest, ShortMemoryStopsAtTheBattleAndKeepsWhatWasQueued) {
  rules.memoryShort = true;
  LayEffect(10, 1);
  LayEffect(11, 2);
  LayEvent(5, {}, {10, 11});
  // False does not mean that nothing happened: effect 10 was queued before the battle effect, of
  // kind 2, was reached, and it stays queued.
  EXPECT_FALSE(Lir_Event->Happen1(5, nullptr));
  EXPECT_EQ(scene->EffectCount, 1);
  // With conditions: the busy state is taken back before anything is sent for confirmation.
  LayCondition(40, 9);
  LayEvent(6, {40}, {11});
  EXPECT_FALSE(Lir_Event->Happen1(6, nullptr));
  EXPECT_EQ(Lir_Event->Busy, 0);
  EXPECT_EQ(Lir_Event->InputLocked, 0);
  // This is the whole traffic of the test. The first event sent nothing; the second locked the
  // input and released it again without a message 107.
  EXPECT_EQ(messages.Sent(), (std::vector<std::string>{ByteString({36, 5, 2}), ByteString({36, 5, 1})}));
}

TEST_F(FiringTest, ChainedMerchantEffectNeedsAMerchant) {
  LayEffect(10, 1);
  LayEffect(11, 27).Code = 35;
  LayEvent(5, {}, {10, 11});
  EXPECT_FALSE(Lir_Event->HappenChained(5, nullptr));
  // The effect ahead of the merchant effect is queued before the refusal and remains there.
  EXPECT_EQ(scene->EffectCount, 1);
  EXPECT_EQ(fakes.hud.notices.size(), 1u);
  EXPECT_EQ(Lir_Event->Fired, 0);
  actors.profession = 15;
  EXPECT_TRUE(Lir_Event->HappenChained(5, nullptr));
  // One effect left from the refused run plus two from this one. Chained firing leaves Fired at 0,
  // whereas Happen sets it.
  EXPECT_EQ(scene->EffectCount, 3);
  EXPECT_EQ(Lir_Event->Fired, 0);
}

TEST_F(FiringTest, BattleFollowUpFiresTheOutcomesEvent) {
  TLir_Effect& battle = LayEffect(100, 2);
  battle.War.WinEventNo = 8;
  battle.War.LoseEventNo = -1;
  LayEffect(10, 1).Code = 88;
  LayEvent(8, {}, {10});
  // Outcomes 0 and 2 must not reach event 8. Outcome 1 takes WinEventNo, and a follow-up number of
  // -1 names no event.
  Lir_Event->FireBattleFollowUp(0, 100);
  Lir_Event->FireBattleFollowUp(2, 100);
  EXPECT_EQ(scene->EffectCount, 0);
  Lir_Event->FireBattleFollowUp(1, 100);
  ASSERT_EQ(scene->EffectCount, 1);
  EXPECT_EQ(scene->Effects[0]->Code, 88);
}

TEST_F(FiringTest, TheDevelopersEventRunnerSkipsTheConditionsForGameMastersOnly) {
  LayCondition(40, 11);  // would fail
  LayEffect(10, 1);
  LayEvent(3, {40}, {10});
  struct Case {
    bool gm;
    int32_t id;
    const char* text;
    int32_t queued;
  };
  // Each of the first four rows fails for one reason: no game master, an own id of 500, a negative
  // number, text that is no number. The last shows that a leading space is accepted and that the
  // failing condition 40 is passed over.
  for (const Case& c : {Case{false, 80, "3", 0}, Case{true, 500, "3", 0}, Case{true, 80, "-3", 0},
                        Case{true, 80, "x", 0}, Case{true, 80, " 3", 1}}) {
    scene->ClearEffects();
    actors.gm = c.gm;
    actors.ownId = c.id;
    Lir_Event->RunEventByNumber(c.text);
    EXPECT_EQ(scene->EffectCount, c.queued) << c.gm << " " << c.id << " " << c.text;
  }
}

TEST_F(FiringTest, ReturnedEffectsAreReadTwoBytesEachAndStopAtTheData) {
  // Three effects are announced but five bytes hold only two: 01 00 is 1, 2C 01 is 300, and the
  // single 7 left over is dropped.
  Lir_Event->FillReturnedEffects(3, ByteString({1, 0, 0x2C, 0x01, 7}));
  EXPECT_EQ(Lir_Event->PendingEffects, (std::vector<int32_t>{1, 300}));
  // A count of 0 empties the list of the previous call even though bytes are supplied.
  Lir_Event->FillReturnedEffects(0, ByteString({1, 0}));
  EXPECT_TRUE(Lir_Event->PendingEffects.empty());
}

// --- Encounters

class EncounterTest : public FiringTest {
 protected:
  void SetUp() override {
    FiringTest::SetUp();
    LayEffect(10, 2);
    LayEvent(3, {}, {10});
    LayObject(40, 1, {3}).EncounterRate = 99;
  }
  // The n-th draw from 0..range-1 after seeding with `seed`.
  static uint32_t DrawAfter(uint32_t seed, int n, uint32_t range = 100) {
    // The seed is put back at the end, so predicting a draw does not disturb the sequence the
    // tested code goes on with.
    const uint32_t saved = RandSeed;
    RandSeed = seed;
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) value = Random(range);
    RandSeed = saved;
    return value;
  }
};

TEST_F(EncounterTest, TheWalkMeterGatesByEncounterState) {
  struct Case {
    int32_t state;
    uint32_t walked;
    bool gatePasses;
  };
  // State 0 needs 800 walked, state 1 only 50, and state 2 has no gate, so it draws even at 0.
  for (const Case& c :
       {Case{0, 799, false}, Case{0, 800, true}, Case{1, 49, false}, Case{1, 50, true}, Case{2, 0, true}}) {
    rules.encounterState = c.state;
    qo_Role->WalkedDistance = c.walked;
    // A known seed serves as the detector: if it is still 7 afterwards, no draw took place and the
    // gate held.
    RandSeed = 7;
    Lir_Event->Happen(40, nullptr);
    // A passed gate resets the meter (states 0 and 1) and draws.
    EXPECT_EQ(RandSeed != 7, c.gatePasses) << c.state << " " << c.walked;
    // State 2 does not use the meter and therefore leaves it alone.
    const uint32_t meterAfter = c.state < 2 && c.gatePasses ? 0u : c.walked;
    EXPECT_EQ(qo_Role->WalkedDistance, meterAfter) << c.state;
    scene->ClearEffects();
  }
}

TEST_F(EncounterTest, WithoutARepellingItemHalfOfTheDrawsFire) {
  int fired = 0;
  int missed = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    rules.encounterState = 2;  // no walk gate
    scene->ClearEffects();
    RandSeed = seed;
    // Happen makes the same two draws that DrawAfter repeats from this seed, so an extra or
    // missing draw in the event code would break the match.
    const bool fires = Lir_Event->Happen(40, nullptr);
    // Rate 99 always passes the first draw; the second must reach 50.
    EXPECT_EQ(fires, DrawAfter(seed, 2) >= 50) << seed;
    fires ? ++fired : ++missed;
  }
  // Both outcomes must occur among the 200 seeds; otherwise the comparison above would have tested
  // one side only.
  EXPECT_GT(fired, 0);
  EXPECT_GT(missed, 0);
}

TEST_F(EncounterTest, AMissFromTheFreshStateLowersTheNextGate) {
  uint32_t seed = 1;
  while (DrawAfter(seed, 2) >= 50) ++seed;  // a miss at the threshold draw
  rules.repelValue = 0;
  // Exactly enough to pass the gate of state 0, so the call gets to the draws.
  qo_Role->WalkedDistance = 800;
  RandSeed = seed;
  EXPECT_FALSE(Lir_Event->Happen(40, nullptr));
  // The miss moves the state from 0 to 1, and the next attempt needs 50 walked instead of 800.
  EXPECT_EQ(rules.encounterState, 1);
}

TEST_F(EncounterTest, RepellingItemsRaiseTheThreshold) {
  rules.encounterState = 2;
  rules.repelValue = 6000;  // threshold 0: every draw fires
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    scene->ClearEffects();
    RandSeed = seed;
    // Seeds whose second draw is below 50 miss in the test without an item; with the threshold at
    // 0 they fire too.
    EXPECT_TRUE(Lir_Event->Happen(40, nullptr)) << seed;
  }
}

// Encounter mode 1 misses whenever a horse is with the own person, ridden or not.
TEST_F(EncounterTest, AHorseKeepsTheEncountersOfModeOneAway) {
  struct Horse : TNullEffectServices {
    bool OwnHasHorse() override { return true; }
  } horse;
  // Declared after horse, so the global is restored before horse is destroyed.
  ScopedGlobal<TEffectServices> effectSlot{EffectServices, &horse};
  rules.encounterState = 2;
  rules.repelValue = 6000;  // every draw that is reached fires
  rules.encounterMode = 1;
  EXPECT_FALSE(Lir_Event->Happen(40, nullptr));
  // Only the mode changes between the two calls, so the miss above is due to mode 1 together with
  // the horse.
  rules.encounterMode = 0;
  EXPECT_TRUE(Lir_Event->Happen(40, nullptr));
}

TEST_F(EncounterTest, MerchantsAndReservedPersonsMeetNothing) {
  // With no walk gate and a threshold of 0 the encounter would fire for an ordinary person, so
  // each refusal below comes from who the person is.
  rules.encounterState = 2;
  rules.repelValue = 6000;
  actors.profession = 11;
  EXPECT_FALSE(Lir_Event->Happen(40, nullptr));
  // Back to no profession, so that the own id alone causes the second refusal.
  actors.profession = 0;
  actors.ownId = 90;
  EXPECT_FALSE(Lir_Event->Happen(40, nullptr));
  // These refusals leave the encounter state untouched, unlike a miss at the draw from state 0.
  EXPECT_EQ(rules.encounterState, 2);
}

}  // namespace
