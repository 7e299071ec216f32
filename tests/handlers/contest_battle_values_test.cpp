// Message 169's live values of special battles: life updates of players and bosses (with the down
// check and the bosses' maxima), energy, poisoning by heroes' arts, battle items, hate lists, the event
// mark with the action gauge, state marks and texts, cool-downs and the events of war kind 28; what
// changes outside a battle and what a short body leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/hero_tables.h"
#include "common/timers.h"
#include "hud/command_menu.h"
#include "support/family_body.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Aliases the id the world fixture already gives the own person, so a message naming it reaches
// the same fighter as the one the handler treats as its own.
constexpr int32_t kBattleValuesOwnId = WorldHandlerTest::kWorldOwnId;
// The ally is registered as a person in SetUp and as a fighter in StartBattle, so both lookups by
// this id succeed; the tests use 9999 and 777 for ids that neither knows.
constexpr int32_t kAllyId = 5555;

// SetUp starts no battle, which lets a test send the same sub-code before and after StartBattle
// and compare. The director, by contrast, is installed for the whole test, since some of its
// values change outside a battle too.
class ContestBattleValuesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    own->Player()->SetName("me");
    AddPerson(kAllyId, "ally");
  }

  // A battle of the kind with the own fighter and the ally in the players' camp.
  TQM_Fight& StartBattle(uint8_t kind = 14) {
    // The fixture owns the fight, so the returned reference is good until StartBattle is called
    // again or the fixture goes away. CampTwo is left for the test to fill.
    fight = std::make_unique<TQM_Fight>();
    battle.emplace(QM_Fight, fight.get());
    fight->WarKind = kind;
    fight->CampOneCount = 2;
    Player(0, kBattleValuesOwnId, "me");
    Player(1, kAllyId, "ally");
    return *fight;
  }

  // Id and Number get the same value for a player, unlike bosses, whose Id also encodes a slot.
  // The start value of 100 for Life and MaxLife is what the later expectations count from: a new
  // life of 140 gives a change of -40.
  Human& Player(size_t slot, int32_t id, const char* name) {
    Human& h = fight->CampOne[slot];
    h.InUse = 1;
    h.Id = id;
    h.Number = id;
    h.Life = h.MaxLife = 100;
    h.Name.assign(name);
    return h;
  }

  // The first byte of a built body is the sub-code. The result is true when the message was read
  // to its accepted end and false when it broke off early; records applied before the break stay
  // applied.
  bool Send169(const TFamilyBody& body) { return Send(169, body.Bytes()); }
  bool Send169(const std::string& body) { return Send(169, body); }

  // Declared before battle because members are destroyed in reverse order: the scoped global must
  // let go of the pointer before the fight is freed.
  std::unique_ptr<TQM_Fight> fight;
  std::optional<ScopedGlobal<TQM_Fight>> battle;
  TQM director;
  ScopedGlobal<TQM> installedDirector{QM, &director};
};

TEST_F(ContestBattleValuesTest, LifeUpdatesMoveLivingPlayersAndBossesAndOnlySetTheLifeOfTheFallen) {
  TQM_Fight& f = StartBattle();
  // Life 0 makes the ally the fallen one before the message arrives, so its record goes down the
  // other path from the own fighter's.
  f.CampOne[1].Life = 0;
  // The combined list is matched by id. Without this the copy checked below would not be found, as
  // StartBattle fills only CampOne.
  f.Fighters[0].Id = kBattleValuesOwnId;
  Human& boss = f.CampTwo[3];
  boss.InUse = 1;
  boss.Number = 58066;
  boss.Life = 500;
  // A boss id packs the camp slot and the number: 100000000 + slot * 100000 + number. Slot 3 with
  // number 58066 gives 100358066.
  const int32_t bossId = 100000000 + 3 * 100000 + 58066;

  // Records of 30 are a four-byte id and a two-byte life, while 42 carries the life in four bytes.
  ASSERT_TRUE(Send169(TFamilyBody(30).Long(kBattleValuesOwnId).Word(140).Long(kAllyId).Word(30)));
  const Human& me = f.CampOne[0];
  EXPECT_EQ(me.Life, 140);
  EXPECT_EQ(me.MaxLife, 140) << "the maximum grows with the life";
  // The change is old life minus new life, 100 - 140 = -40, so a gain is negative.
  EXPECT_EQ(me.HpDelta, -40);
  EXPECT_EQ(me.Live.LifeRose, 1);
  EXPECT_EQ(me.Live.LifeFell, 0);
  EXPECT_EQ(f.Fighters[0].Life, 140) << "the combined list's copy";
  const Human& ally = f.CampOne[1];
  EXPECT_EQ(ally.Life, 30);
  EXPECT_EQ(ally.Live.LifeChanged, 0) << "a fallen combatant only takes the life";
  EXPECT_EQ(ally.Live.LifeRose, 0);
  EXPECT_EQ(f.Special.LifeChanged, 1);

  // 42: the boss takes its maximum, asks for its AI anew and falls at 0; three trailing bytes are ignored.
  ASSERT_TRUE(Send169(TFamilyBody(42).Long(bossId).Long(0).Raw("\x01\x02\x03")));
  // The message carries no maximum and the test sets none, so this value is looked up by the
  // handler for the boss's number.
  EXPECT_EQ(boss.MaxLife, 350000);
  EXPECT_EQ(boss.Live.AiRedo, 1);
  EXPECT_EQ(boss.Life, 0);
  EXPECT_EQ(boss.Live.LifeFell, 1);
  EXPECT_EQ(boss.Down, 1) << "the down check of the NPCs' camp";

  // 30 reads players only; a record index above 249 ends 42; a cut record ends 30 after the first.
  ASSERT_TRUE(Send169(TFamilyBody(30).Long(bossId).Word(77)));
  // The record is read in full, hence the true result, but a boss id finds no player and 77 is
  // dropped.
  EXPECT_EQ(boss.Life, 0);
  EXPECT_FALSE(Send169(TFamilyBody(42).Long(100000000 + 250 * 100000 + 1).Long(5)));
  EXPECT_FALSE(Send169(TFamilyBody(30).Long(kBattleValuesOwnId).Word(90).Long(kAllyId)));
  // The second record had its id but no life. The first had been applied by then, and a break does
  // not roll it back.
  EXPECT_EQ(me.Life, 90);
}

// Neither sub-code carries an id: the value goes to the own fighter, which is why the ally's
// energy is checked to stay 0.
TEST_F(ContestBattleValuesTest, EnergyOf29IsHeldTo1000AndOf41IsNot) {
  TQM_Fight& f = StartBattle();
  ASSERT_TRUE(Send169(TFamilyBody(29).Word(1500)));
  EXPECT_EQ(f.CampOne[0].InnerForce, 1000);
  ASSERT_TRUE(Send169(TFamilyBody(41).Word(1500)));
  EXPECT_EQ(f.CampOne[0].InnerForce, 1500);
  EXPECT_EQ(f.CampOne[1].InnerForce, 0);
}

TEST_F(ContestBattleValuesTest, PoisoningStartsTheTimerWithTheHerosArtAndItsEndIsTold) {
  TQM_Fight& f = StartBattle();
  // Empties the journal of whatever the set-up left, so that the exact comparisons below see
  // ticker lines of this test only.
  h.TakeJournal();
  ASSERT_TRUE(Send169(TFamilyBody(31).Long(kAllyId).Byte(29)));
  const Human& ally = f.CampOne[1];
  EXPECT_EQ(ally.Live.PoisonCounter, 200);
  EXPECT_EQ(ally.Live.PoisonMark, 200);
  // Indexes 0 to 2 serve battle items 1 to 3, as the battle item test shows with item 3 in index
  // 2; the poisoning timer uses the index after them.
  ASSERT_NE(f.ItemTimers[3], nullptr);
  EXPECT_EQ(f.ItemTimers[3]->Text, "3");
  EXPECT_EQ(h.TakeJournal(),
            std::vector<std::string>{"ticker ally" + GB("中了") + HeroTable[29].artName.Gb()});

  // The art byte of 43 indexes SecondHeroTable, that of 31 HeroTable, so the same number names
  // different arts. The second poisoning reuses the timer slot and changes its text from 3 to 4.
  ASSERT_TRUE(Send169(TFamilyBody(43).Long(kAllyId).Byte(20)));
  EXPECT_EQ(f.ItemTimers[3]->Text, "4");
  EXPECT_EQ(h.TakeJournal(),
            std::vector<std::string>{"ticker ally" + GB("中了") + SecondHeroTable[20].artName.Gb()});

  // Bytes the table does not list change nothing (43 knows only 20 and 21); 0 ends the poisoning.
  ASSERT_TRUE(Send169(TFamilyBody(43).Long(kAllyId).Byte(29).Long(kBattleValuesOwnId).Byte(30)));
  EXPECT_TRUE(h.TakeJournal().empty());
  ASSERT_TRUE(Send169(TFamilyBody(31).Long(kAllyId).Byte(0)));
  EXPECT_EQ(ally.Live.PoisonCounter, 0);
  EXPECT_EQ(f.ItemTimers[3], nullptr);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker ally" + GB("中毒状态已解除")});
}

TEST_F(ContestBattleValuesTest, ABattleItemStartsItsTimerAndRaisesTheGaugeInKind13) {
  TQM_Fight& f = StartBattle(13);
  // A start value other than 0 makes the rise visible: sub-code 40 adds 4 for the item and ends at
  // 24, while 28 only starts the timer.
  f.CampOne[0].ActionGauge = 20;
  ASSERT_TRUE(Send169(TFamilyBody(28).Long(kAllyId).Byte(3)));
  ASSERT_NE(f.ItemTimers[2], nullptr);
  EXPECT_EQ(f.ItemTimers[2]->Text, "ally");
  EXPECT_EQ(f.CampOne[0].ActionGauge, 20) << "28 leaves the gauge";
  ASSERT_TRUE(Send169(TFamilyBody(40).Long(kAllyId).Byte(3)));
  EXPECT_EQ(f.CampOne[0].ActionGauge, 24);
  // The fraction is a floating value that may already have moved a little beyond the whole gauge,
  // so a narrow range is checked in place of equality.
  EXPECT_GE(f.Special.GaugeFraction, 24.0);
  EXPECT_LT(f.Special.GaugeFraction, 24.1);

  // A person not in the scene and items outside 1..3 start nothing; a gauge past 251 ends the message.
  f.ItemTimers = {};
  ASSERT_TRUE(Send169(TFamilyBody(40).Long(9999).Byte(1).Bytes()));
  ASSERT_TRUE(Send169(TFamilyBody(40).Long(kAllyId).Byte(4)));
  for (const auto& timer : f.ItemTimers) EXPECT_EQ(timer, nullptr);
  // 250 + 4 would be 254, above the limit of 251, so the message ends and the gauge keeps its old
  // value instead of being cut to the limit.
  f.CampOne[0].ActionGauge = 250;
  EXPECT_FALSE(Send169(TFamilyBody(40).Long(kAllyId).Byte(3)));
  EXPECT_EQ(f.CampOne[0].ActionGauge, 250);
}

TEST_F(ContestBattleValuesTest, TheHateListLeaderFollowsTheSums) {
  TQM_Fight& f = StartBattle();
  auto hate = [&](int32_t who, int32_t boss, int32_t amount) {
    return Send169(TFamilyBody(132).Long(who).Long(boss).Long(amount));
  };
  // The list index is the boss number minus 60720, so 60721 uses list 1. The numbers 60719 and
  // 60724 used further down lie just outside the four bosses 60720 to 60723.
  const auto& list = f.Special.HateLists[1];
  ASSERT_TRUE(hate(11, 60721, 5));
  ASSERT_TRUE(hate(22, 60721, 9));
  ASSERT_TRUE(hate(33, 60721, 3));
  EXPECT_EQ(list.Leader, 22);
  // Contributor 33 came third and sits in entry 2. Its sum becomes 3 + 7 = 10, which passes the 9
  // of contributor 22 and moves the lead.
  ASSERT_TRUE(hate(33, 60721, 7));
  EXPECT_EQ(list.Entries[2].Sum, 10) << "a second contribution adds to its entry";
  EXPECT_EQ(list.Entries[3].Contributor, 0);
  EXPECT_EQ(list.Leader, 33);
  ASSERT_TRUE(hate(44, 60719, 50));
  ASSERT_TRUE(hate(44, 60724, 50));
  for (const auto& other : f.Special.HateLists) EXPECT_NE(other.Entries[3].Contributor, 44);

  // 60723 is the last boss with a switch and lands in index 3; 60724 is read without error and
  // changes nothing.
  ASSERT_TRUE(Send169(TFamilyBody(131).Long(60723).Byte(9)));
  ASSERT_TRUE(Send169(TFamilyBody(131).Long(60724).Byte(9)));
  EXPECT_EQ(f.Special.BossSwitches, (std::array<uint8_t, 4>{0, 0, 0, 9}));
}

TEST_F(ContestBattleValuesTest, TheEventMarkIsKeptOutsideABattleAndSetsGaugeAndWarStageInOne) {
  // A known tick shows that the mark is stamped with the frame clock. The variable is global, so
  // the test sets it back to 0 at its end.
  FrameTick = 5000;
  ASSERT_TRUE(Send169(TFamilyBody(70).Byte(11)));
  EXPECT_EQ(qo_Role->ContestMarks.EventMark, 11);
  EXPECT_EQ(qo_Role->ContestMarks.EventMarkTick, 5000u);

  TQM_Fight& f = StartBattle();
  ASSERT_TRUE(Send169(TFamilyBody(70).Byte(11)));
  EXPECT_EQ(f.Special.WarOn, 1);
  EXPECT_EQ(f.Special.WarStage, 2);
  EXPECT_EQ(f.CampOne[0].ActionGauge, 4);
  // The gauge is set from the mark and not added to: it goes from 4 to 7 for mark 8, then back to
  // 4 for mark 0.
  ASSERT_TRUE(Send169(TFamilyBody(70).Byte(8)));
  EXPECT_EQ(f.CampOne[0].ActionGauge, 7);
  ASSERT_TRUE(Send169(TFamilyBody(70).Byte(0)));
  EXPECT_EQ(qo_Role->ContestMarks.EventMark, 0) << "mark 0 clears the mark";
  EXPECT_EQ(f.CampOne[0].ActionGauge, 4);
  FrameTick = 0;
}

TEST_F(ContestBattleValuesTest, OutsideABattleOnlyScoresCountsCommandModeAndTheMarkedPlayerChange) {
  // Complete bodies that would change a battle. They must still be read to the end and return
  // true, so the absence of a battle is no error.
  TFamilyBody noEffect[] = {TFamilyBody(27).Long(7).Byte(1),
                            TFamilyBody(29).Word(9),
                            TFamilyBody(30).Long(kBattleValuesOwnId).Word(1),
                            TFamilyBody(45).Long(kBattleValuesOwnId).Byte(1),
                            TFamilyBody(130).Byte(3).Byte(4),
                            TFamilyBody(152).Word(8),
                            TFamilyBody(196),
                            TFamilyBody(207).Byte(1).Long(kAllyId).Word(5)};
  // The sub-code is cast to int so that a failure prints it as a number and not as a character.
  for (const TFamilyBody& body : noEffect) EXPECT_TRUE(Send169(body)) << int(body.Bytes()[0]);
  EXPECT_EQ(director.EventDisplayBytes, (std::array<uint8_t, 2>{}));
  EXPECT_EQ(director.EventDisplayWord, 0);
  EXPECT_EQ(qo_Role->ContestMarks.TopThree[0].PersonId, 0);

  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> installedCommands(qo_CommandForm, &commands);
  ASSERT_TRUE(Send169(TFamilyBody(32).Long(12).Long(-3)));
  ASSERT_TRUE(Send169(TFamilyBody(200).Word(77)));
  ASSERT_TRUE(Send169(TFamilyBody(189).Byte(2)));
  // Kind 7 of sub-code 207 works without a battle, whereas kind 1 in the list above does not.
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(7).Long(kAllyId)));
  EXPECT_EQ(director.TeamScores, (std::array<int32_t, 2>{12, -3}));
  EXPECT_EQ(director.EventValue, 77);
  EXPECT_EQ(commands.eventValues.battleMode, 2);
  EXPECT_EQ(qo_PlayerManager->WarGodId, kAllyId);

  TQM_Fight& f = StartBattle();
  ASSERT_TRUE(Send169(TFamilyBody(189).Byte(1)));
  EXPECT_EQ(f.Special.CommandMode, 1);
  // The same bodies for 130 and 152 had no effect above; with a battle running they now reach the
  // director.
  ASSERT_TRUE(Send169(TFamilyBody(130).Byte(3).Byte(4)));
  ASSERT_TRUE(Send169(TFamilyBody(152).Word(8)));
  EXPECT_EQ(director.EventDisplayBytes, (std::array<uint8_t, 2>{3, 4}));
  EXPECT_EQ(director.EventDisplayWord, 8);
}

TEST_F(ContestBattleValuesTest, StateSwitchesMarksAndTextsReachThePlayersWithTheId) {
  TQM_Fight& f = StartBattle();
  Human& me = f.CampOne[0];
  Human& ally = f.CampOne[1];
  me.ScreenX = 10;
  me.ScreenY = 20;
  ASSERT_TRUE(Send169(TFamilyBody(45).Long(kBattleValuesOwnId).Byte(1)));
  // The byte selects the switch: 1 turns on SwitchA, 2 turns on SwitchB.
  ASSERT_TRUE(Send169(TFamilyBody(45).Long(kAllyId).Byte(2)));
  EXPECT_EQ(me.Live.SwitchA, 1);
  EXPECT_EQ(me.Live.ValueA, 21);
  EXPECT_EQ(ally.Live.SwitchB, 1);

  ASSERT_TRUE(Send169(TFamilyBody(118).Long(kBattleValuesOwnId).Byte(1)));
  EXPECT_EQ(me.Live.StateMark, 6);
  EXPECT_EQ(me.Live.StateMarkOn, 1);
  // Mark 3 goes to the first id, marks 1, 2, 4, 5 and 7 to the second; 6 changes nothing.
  ASSERT_TRUE(Send169(TFamilyBody(119).Long(kBattleValuesOwnId).Long(kAllyId).Byte(3)));
  ASSERT_TRUE(Send169(TFamilyBody(119).Long(kBattleValuesOwnId).Long(kAllyId).Byte(5)));
  ASSERT_TRUE(Send169(TFamilyBody(119).Long(kAllyId).Long(kAllyId).Byte(6)));
  EXPECT_EQ(me.Live.StateMark, 3);
  EXPECT_EQ(ally.Live.StateMark, 5);

  // The text is placed from the fighter's screen position, 120 and 30 further on: 10 + 120 = 130
  // and 20 + 30 = 50. Value 9 has no text and leaves ShowHitText at 0.
  ASSERT_TRUE(Send169(TFamilyBody(191).Long(kBattleValuesOwnId).Byte(4)));
  EXPECT_EQ(me.HitText.str(), GB("超铁甲"));
  EXPECT_EQ(me.ShowHitText, 1);
  EXPECT_EQ(me.HitTextX, 130);
  EXPECT_EQ(me.HitTextY, 50);
  ASSERT_TRUE(Send169(TFamilyBody(191).Long(kAllyId).Byte(9)));
  EXPECT_EQ(ally.ShowHitText, 0);
}

TEST_F(ContestBattleValuesTest, CoolDownsOfPlayersAndOfNpcsAreClearedApart) {
  TQM_Fight& f = StartBattle();
  f.CampTwo[0].InUse = 1;
  f.CampTwo[0].Id = 100000000 + 40001;
  // The copies are taken after the ids are set, so the combined list holds one player and one NPC
  // that 196 and 197 have to tell apart.
  f.Fighters[0] = f.CampOne[0];
  f.Fighters[1] = f.CampTwo[0];
  // The loop variable hides the fixture's h inside this statement. Filling with 9 makes a cleared
  // slot differ from one that was left alone.
  for (Human* h : {&f.CampOne[0], &f.CampTwo[0], &f.Fighters[0], &f.Fighters[1]}) h->Live.CoolDowns.fill(9);
  qo_Role->Status.fill(9);
  ASSERT_TRUE(Send169(TFamilyBody(196)));
  EXPECT_EQ(f.CampOne[0].Live.CoolDowns[27], 0);
  EXPECT_EQ(f.Fighters[0].Live.CoolDowns[0], 0);
  EXPECT_EQ(qo_Role->Status[5], 0);
  EXPECT_EQ(f.CampTwo[0].Live.CoolDowns[0], 9);
  ASSERT_TRUE(Send169(TFamilyBody(197)));
  EXPECT_EQ(f.CampTwo[0].Live.CoolDowns[0], 0);
  EXPECT_EQ(f.Fighters[1].Live.CoolDowns[0], 0);
}

TEST_F(ContestBattleValuesTest, WarKind28KeepsTheTopThreeMarkersAndEffects) {
  TQM_Fight& f = StartBattle(28);
  h.TakeJournal();
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(1).Long(kAllyId).Word(300).Long(777).Word(200)));
  const auto& top = qo_Role->ContestMarks.TopThree;
  EXPECT_EQ(top[0].PersonId, kAllyId);
  EXPECT_EQ(top[0].Name, "ally");
  EXPECT_EQ(top[0].Score, 300);
  EXPECT_EQ(top[1].PersonId, 0) << "a player outside the directory leaves the entry empty";
  EXPECT_EQ(f.CampOne[1].Live.TopThree, 1);
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(2).Word(42)));
  // The own score is kept in entry 3, behind the three leaders.
  EXPECT_EQ(top[3].PersonId, kBattleValuesOwnId);
  EXPECT_EQ(top[3].Score, 42);
  TFamilyBody five(207);
  five.Byte(1);
  for (int i = 0; i < 5; ++i) five.Long(kAllyId).Word(1);
  EXPECT_FALSE(Send169(five));

  // Markers come as (op, y, x).
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(3).Byte(0).Byte(7).Byte(9).Byte(0).Byte(1).Byte(2)));
  // Op 0 adds a marker. Sent as y 7, x 9 and y 1, x 2, the two are stored in order of arrival; op
  // 1 then removes the one at (9, 7) and the other moves up to index 0.
  ASSERT_EQ(f.MarkerCounts[1], 2);
  EXPECT_EQ(f.MarkerLists[1][0].X, 9);
  EXPECT_EQ(f.MarkerLists[1][0].Y, 7);
  EXPECT_EQ(f.MarkerLists[1][0].Value, 58987);
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(3).Byte(1).Byte(7).Byte(9)));
  EXPECT_EQ(f.MarkerCounts[1], 1);
  EXPECT_EQ(f.MarkerLists[1][0].X, 2);
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(6)));
  EXPECT_EQ(f.MarkerCounts[1], 0);

  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(4).Byte(11)));
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(5).Byte(19)));
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(5).Byte(14)));
  ASSERT_TRUE(Send169(TFamilyBody(207).Byte(4).Byte(20)));
  // Four messages, two ticker lines: the remaining two are accepted without a text.
  EXPECT_EQ(h.TakeJournal(), (std::vector<std::string>{"ticker " + GB("效果:") + GB("狂暴"),
                                                       "ticker " + GB("大战神施展") + GB("定身术")}));
  EXPECT_NE(director.EffectStamps28[5], 0u) << "effect 11 stamps the fifth time";
}

TEST_F(ContestBattleValuesTest, TheFirstNpcCastsTheArtOfItsBattle) {
  TQM_Fight& f = StartBattle();
  // The art is chosen by the battle's id and not by the message. Value 1 of the last byte starts
  // nothing, value 2 starts the cast.
  f.BattleId = 6;
  ASSERT_TRUE(Send169(TFamilyBody(75).Long(kAllyId).Byte(1)));
  EXPECT_EQ(f.CampTwo[0].Live.ArtPending, 0);
  ASSERT_TRUE(Send169(TFamilyBody(75).Long(kAllyId).Byte(2)));
  const Human& npc = f.CampTwo[0];
  EXPECT_EQ(npc.ArtId, 424801);
  EXPECT_EQ(npc.ActionKind, 3);
  EXPECT_EQ(npc.Live.ArtPending, 1);
  EXPECT_EQ(npc.Live.PositionPairs[1], (std::array<uint8_t, 2>{2, 0}));
}

}  // namespace
