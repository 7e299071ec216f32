// Message 183's mercenary sub-codes against the own role and the recorded mercenary window: the results
// and their boxes, the list that fills the slots, the slot moves of a dismissal, the current
// mercenary's values and the followers of persons; bodies cut short or out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/followers/car.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "handlers/companion_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Sends message 183 bodies and compares the role's four mercenary slots, its money and its current
// slot number with the boxes, notices and window calls that were recorded. Slot numbers in
// messages and in CurrentMercenary count from 1 with 0 for none, while the Mercenaries array
// counts from 0. Table rows often run against the same role, so a row may start from what the row
// before it left behind. The Take helpers fetch the recorded output, and tests use them between
// steps to tie each output to its message. A list that fails midway keeps the slots already
// written but must not reach the window.
class MercenaryMessagesTest : public CompanionTest {};

// One list record: kind, counted name, level, experience, qi, max qi, mode.
TFamilyBody& AddMercenary(TFamilyBody& body, uint8_t kind, const std::string& name, uint8_t level,
                          int32_t experience = 100) {
  // Only kind, name, level and experience vary; qi 50, max qi 80 and mode 2 are the same in each
  // record and reappear in the expected window text. Experience is signed so that a test can send
  // a negative one.
  return body.Byte(kind).Counted(name).Byte(level).Long(experience).Long(50).Long(80).Byte(2);
}

TEST_F(MercenaryMessagesTest, ResultsShowTheirBoxesAndChangeTheRole) {
  // Money and current are the role's values after the row, not what the row sends. The unknown
  // hire result sends 1 as money, yet 650 from the row before must remain.
  struct Case {
    const char* name;
    TFamilyBody body;
    Calls boxes;
    uint32_t money;
    uint8_t current;
  };
  qo_Role->Money = 900;
  const Case cases[] = {
      {"hired",
       TFamilyBody(1).Byte(0).Byte(1).Long(700).Text("Wu"),
       {"box " + GB("雇用佣兵") + "Wu" + GB("成功") + "," + GB("欲使用佣兵请至佣兵商人处领取")},
       700,
       3},
      {"not hired",
       TFamilyBody(1).Byte(0).Byte(2).Long(650).Text("Wu"),
       {"box " + GB("雇用佣兵") + "Wu" + GB("失败") + "!"},
       650,
       3},
      {"hire result unknown", TFamilyBody(1).Byte(0).Byte(7).Long(1).Text("Wu"), {"box "}, 650, 3},
      {"store refused", TFamilyBody(2).Byte(2), {"box " + GB("存放佣兵失败")}, 650, 3},
      {"stored", TFamilyBody(2).Byte(1), {}, 650, 0},
      {"mode refused", TFamilyBody(6).Byte(4).Byte(2), {"box " + GB("更改佣兵属性失败")}, 650, 0},
      {"dismiss refused", TFamilyBody(5).Byte(1).Byte(2), {"box " + GB("解雇佣兵失败")}, 650, 0},
  };
  // Slot 3 stays current through the hires and the refused store. The accepted store sets it to 0,
  // and the later rows keep that 0.
  qo_Role->CurrentMercenary = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Send183(c.body));
    EXPECT_EQ(TakeBoxes(), c.boxes);
    EXPECT_EQ(qo_Role->Money, c.money);
    EXPECT_EQ(qo_Role->CurrentMercenary, c.current);
  }
  // The hire marked the first free slot used; the store results ended the merchant's talk.
  EXPECT_EQ(qo_Role->Mercenaries[0].used, 1);
  EXPECT_EQ(qo_Role->Mercenaries[1].used, 0);
  // Both store results end the talk, the refused one as well as the accepted one, and no other row
  // adds a call.
  EXPECT_EQ(TakeCalls(), (Calls{"talk finished", "talk finished"}));
  // A negative money ends the message before it is stored.
  EXPECT_FALSE(Send183(TFamilyBody(1).Byte(0).Byte(1).Long(-5).Text("Wu")));
  EXPECT_EQ(qo_Role->Money, 650u);
  // The money is cut to two of its four bytes.
  EXPECT_FALSE(Send183(TFamilyBody(1).Byte(0).Byte(1).Word(3)));
}

TEST_F(MercenaryMessagesTest, TheListFillsTheSlotsAndOpensOrClosesTheWindow) {
  TFamilyBody three(3);
  // The byte after the sub-code is the number of records. Kinds become ids by adding 43000, so 1,
  // 10 and 4 give 43001, 43010 and 43004.
  three.Byte(3);
  AddMercenary(three, 1, "Alpha", 5);
  AddMercenary(three, 10, "Beta", 6);
  AddMercenary(three, 4, "Gamma", 7);
  ASSERT_TRUE(Send183(three));
  // The window receives the list before it is opened.
  EXPECT_EQ(TakeCalls(), (Calls{"mercenary list [43001 Alpha 5 100 50 80 2] [43010 Beta 6 100 50 80 2] "
                                "[43004 Gamma 7 100 50 80 2]",
                                "open mercenaries"}));
  // A list of two after a list of three leaves slot 3 as it was; the long name is cut to 10 bytes.
  TFamilyBody two(7);
  two.Byte(2);
  AddMercenary(two, 2, "Delta", 8);
  AddMercenary(two, 3, "Epsilon-the-long", 9);
  ASSERT_TRUE(Send183(two));
  // The window gets only the two records just sent, even though the role still holds Gamma in its
  // third slot.
  EXPECT_EQ(TakeCalls(), (Calls{"mercenary list [43002 Delta 8 100 50 80 2] [43003 Epsilon-th 9 100 50 80 2]",
                                "close mercenaries"}));
  EXPECT_EQ(qo_Role->Mercenaries[1].name, "Epsilon-th");
  EXPECT_EQ(qo_Role->Mercenaries[2].name, "Gamma");
  EXPECT_EQ(qo_Role->Mercenaries[2].id, 43004);
  EXPECT_EQ(qo_Role->Mercenaries[2].used, 1);
  EXPECT_EQ(qo_Role->Mercenaries[3].used, 0);
}

TEST_F(MercenaryMessagesTest, ABrokenListKeepsTheSlotsWrittenBeforeAndShowsNothing) {
  // The declared count is separate from the records added, so a body can claim more than it holds.
  // Kind also serves as the level and gives the name, M2 for kind 2.
  const auto listOf = [](uint8_t count, std::initializer_list<uint8_t> kinds) {
    TFamilyBody body(3);
    body.Byte(count);
    for (uint8_t kind : kinds) AddMercenary(body, kind, Format("M%d", kind), kind);
    return body;
  };
  struct Case {
    const char* name;
    std::string body;
    const char* firstName;
  };
  TFamilyBody negative(3);
  negative.Byte(2);
  AddMercenary(negative, 2, "M2", 2);
  AddMercenary(negative, 3, "M3", 3, -1);
  const Case cases[] = {
      {"a fifth record", listOf(5, {1, 2, 3, 4, 5}).Bytes(), "M1"},
      {"a kind outside 1..10", listOf(2, {2, 11}).Bytes(), "M2"},
      {"a negative experience", negative.Bytes(), "M2"},
      {"a count of five with a cut record", listOf(5, {6, 7}).Cut(3), "M6"},
  };
  // The count of five is not refused up front: M1 and M6 are stored before their lists fail, at
  // the fifth record and at the cut one respectively.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Send183(c.body));
    EXPECT_EQ(qo_Role->Mercenaries[0].name, c.firstName);
    // Neither the list nor the opening of the window may be recorded for a broken message.
    EXPECT_TRUE(TakeCalls().empty());
  }
}

TEST_F(MercenaryMessagesTest, AnEmptyListTellsTheWindowsModeAndEndsTheTalk) {
  struct Case {
    const char* name;
    std::string body;
    bool window;
    uint8_t mode;
    std::vector<std::string> notices;
    Calls calls;
  };
  // A missing count byte is treated as a count of 0. The notice depends on the window being there
  // and on its mode, 2 or 3, but sub-code 3 ends the talk in every row; sub-code 7 does neither.
  const Case cases[] = {
      {"collect",
       TFamilyBody(3).Byte(0).Bytes(),
       true,
       2,
       {"0 " + GB("目前无多余佣兵可供领取...")},
       {"talk finished"}},
      {"dismiss, empty rest",
       TFamilyBody(3).Empty(),
       true,
       3,
       {"0 " + GB("目前无佣兵可解雇")},
       {"talk finished"}},
      {"other mode", TFamilyBody(3).Byte(0).Bytes(), true, 1, {}, {"talk finished"}},
      {"no window", TFamilyBody(3).Byte(0).Bytes(), false, 2, {}, {"talk finished"}},
      {"closing list", TFamilyBody(7).Byte(0).Bytes(), true, 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    companions.mercenaryForm = c.window;
    companions.mercenaryMode = c.mode;
    EXPECT_TRUE(Send183(c.body));
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(TakeCalls(), c.calls);
  }
}

TEST_F(MercenaryMessagesTest, DismissingMovesTheSlotsUpAndTheCurrentSlotWithThem) {
  struct Case {
    const char* name;
    uint8_t slot;
    uint8_t current;
    uint8_t currentAfter;
    std::vector<std::string> namesAfter;
  };
  // When slot 2 goes, C moves from slot 3 to slot 2 and the current number must drop from 3 to 2
  // to keep pointing at it. Dismissing the current slot itself sets 0, and a later slot leaves the
  // number alone.
  const Case cases[] = {
      {"slot before the current one", 2, 3, 2, {"A", "C", "D", ""}},
      {"the current slot", 3, 3, 0, {"A", "B", "D", ""}},
      {"slot after the current one", 4, 1, 1, {"A", "B", "C", ""}},
      {"slot outside 1..4", 9, 2, 2, {"A", "B", "C", "D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* names[] = {"A", "B", "C", "D"};
    // All four slots are refilled for each row, because the row before has usually left the last
    // one empty.
    for (size_t i = 0; i < 4; ++i) qo_Role->Mercenaries[i] = {43001, names[i], 1, 0, 0, 0, 0, 1};
    qo_Role->CurrentMercenary = c.current;
    ASSERT_TRUE(Send183(TFamilyBody(5).Byte(c.slot).Byte(1)));
    // The success box appears even for slot 9, where nothing moves: the text follows the result
    // byte, not the slot.
    EXPECT_EQ(TakeBoxes(), Calls{"box " + GB("解雇佣兵成功")});
    EXPECT_EQ(qo_Role->CurrentMercenary, c.currentAfter);
    std::vector<std::string> namesAfter;
    for (const auto& slot : qo_Role->Mercenaries) namesAfter.push_back(slot.name);
    EXPECT_EQ(namesAfter, c.namesAfter);
  }
}

TEST_F(MercenaryMessagesTest, TheCurrentMercenaryTakesItsModeAndValues) {
  qo_Role->Mercenaries[1] = {43002, "B", 3, 10, 20, 30, 1, 1};
  // Slot 2 in the message is Mercenaries[1], the one filled above.
  ASSERT_TRUE(Send183(TFamilyBody(4).Byte(2)));
  EXPECT_EQ(qo_Role->CurrentMercenary, 2);

  // During a battle the new mode must also be passed on to the battle, which the recorded call
  // shows.
  battle.inBattle = true;
  ASSERT_TRUE(Send183(TFamilyBody(6).Byte(4).Byte(1)));
  EXPECT_EQ(TakeBoxes(), Calls{"box " + GB("更改佣兵属性成功")});
  EXPECT_EQ(qo_Role->Mercenaries[1].mode, 4);
  EXPECT_EQ(TakeCalls(), Calls{"battle mercenary mode 4"});

  companions.mercenaryForm = true;
  companions.mercenaryList = 1;
  ASSERT_TRUE(Send183(TFamilyBody(8).Byte(9).Long(1000).Long(70).Long(90)));
  EXPECT_EQ(qo_Role->Mercenaries[1].level, 9);
  EXPECT_EQ(qo_Role->Mercenaries[1].experience, 1000);
  EXPECT_EQ(qo_Role->Mercenaries[1].maxQi, 90);
  // The window's first entry shows the current mercenary, here from the second slot, with level,
  // experience, qi and max qi.
  EXPECT_EQ(TakeCalls(), Calls{"first mercenary 9 1000 70 90"});

  // Without a current mercenary no slot changes, yet the window's first entry shows the role's zeros.
  qo_Role->CurrentMercenary = 0;
  ASSERT_TRUE(Send183(TFamilyBody(8).Byte(1).Long(1).Long(1).Long(1)));
  EXPECT_EQ(qo_Role->Mercenaries[1].level, 9);
  EXPECT_EQ(TakeCalls(), Calls{"first mercenary 0 0 0 0"});
  // An empty rest does nothing; a cut one ends after the level.
  EXPECT_TRUE(Send183(TFamilyBody(8).Empty()));
  EXPECT_FALSE(Send183(TFamilyBody(8).Byte(1).Long(1).Word(1)));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(MercenaryMessagesTest, FollowersAppearAndLeaveWithThePersonsInTheScene) {
  Tqo_Man& friendPerson = *qo_ManManager->GetMan(qo_ManManager->IndexOfId(kCompanionFriendId));
  // Each record is a person's id, the follower's id and a ten-byte name, with no count in front.
  // The second record's person, 99999, gets no follower here, and the message still succeeds.
  ASSERT_TRUE(Send183(TFamilyBody(9)
                          .Long(kCompanionFriendId)
                          .Word(43003)
                          .Fixed("Guard", 10)
                          .Long(99999)
                          .Word(43001)
                          .Fixed("Nobody", 10)));
  ASSERT_NE(friendPerson.SecondCart, nullptr);
  EXPECT_EQ(friendPerson.SecondCart->Label, "Guard");
  // A follower id of 0 removes the follower. The name field is still sent at its full ten bytes,
  // since records have a fixed length.
  ASSERT_TRUE(Send183(TFamilyBody(9).Long(kCompanionFriendId).Word(0).Fixed("", 10)));
  EXPECT_EQ(friendPerson.SecondCart, nullptr);
  // A record cut inside its name ends the message after the records before it.
  EXPECT_FALSE(
      Send183(TFamilyBody(9).Long(kCompanionFriendId).Word(43002).Fixed("Again", 10).Long(1).Word(2)));
  // The follower was removed just before, so a new one here can only come from the complete first
  // record.
  EXPECT_NE(friendPerson.SecondCart, nullptr);
}

}  // namespace
