// Message 183's Q-pet sub-codes against the own role's pet slots and the recorded pet windows: buying and
// trading results, names, the pet list, boarding, the current pet, abandoning, growth, care, remarks,
// the pets of persons, the status, and the pet trade; bodies cut short or out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "handlers/companion_fixture.h"
#include "handlers/companion_routines.h"
#include "shell/game_set.h"

namespace {

using Calls = std::vector<std::string>;

// Feeds message 183 bodies about the pets themselves to the handler and compares the role's Pets
// and PetKinds, its money and the recorded window calls, boxes and notices. OwnPets sets the
// starting slots; the CurrentPet it sets counts from 1, with 0 for none, while the arrays count
// from 0. In companions, tradeWindow stands for the trade window and trading for a running trade.
// State carries over between sends, so some cases depend on the ones before them.
class QPetMessagesTest : public CompanionTest {
 public:
  // Pets 1..n in use with the names and kinds 52001.., pet `current` current.
  void OwnPets(std::initializer_list<const char*> names, uint8_t current) {
    // Slots past the given names have to be free, since buying looks for a free one. PetKinds is
    // not cleared, so kinds past the names stay from before.
    qo_Role->Pets = {};
    uint8_t slot = 0;
    for (const char* name : names) {
      qo_Role->Pets[slot] = TPetRecord{};
      qo_Role->Pets[slot].name = name;
      qo_Role->Pets[slot].inUse = 1;
      // The kinds differ by slot, so a test can see whether a kind moved along with its pet.
      qo_Role->PetKinds[slot] = 52001 + slot;
      ++slot;
    }
    qo_Role->CurrentPet = current;
  }
};

TEST_F(QPetMessagesTest, BuyResultsTakeAFreeSlotAndTellTheTradeWhileOneRuns) {
  struct Case {
    const char* name;
    // 1 is success and 2 failure; 5 stands for a code that is neither.
    uint8_t result;
    // Decides between the buying and the trading text. tradeWindow is true in all the cases, so
    // the window alone does not decide it.
    bool trading;
    std::vector<std::string> notices;
    // CurrentPet afterwards: 3 when the free slot after A and B was taken, 0 when none was.
    uint8_t current;
    Calls calls;
  };
  // Result 5 sends a notice with an empty text and leaves the running trade uncleared.
  const Case cases[] = {
      {"bought", 1, false, {"2 " + GB("购买Q宝成功!")}, 3, {}},
      {"traded", 1, true, {"2 " + GB("完成Q宝交易!")}, 3, {"trading cleared"}},
      {"not bought", 2, false, {"1 " + GB("购买Q宝失败!")}, 0, {}},
      {"trade failed", 2, true, {"1 " + GB("Q宝交易失败!")}, 0, {"trading cleared"}},
      {"other result", 5, true, {"0 "}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnPets({"A", "B"}, 0);
    companions.tradeWindow = true;
    companions.trading = c.trading;
    // The start value shows who writes the money: results 1 and 2 both set 345, so a failed
    // purchase updates it too, and result 5 leaves the 1.
    qo_Role->Money = 1;
    ASSERT_TRUE(Send183(TFamilyBody(10).Byte(0).Byte(c.result).Long(345)));
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(qo_Role->CurrentPet, c.current);
    EXPECT_EQ(qo_Role->Pets[2].inUse, c.current == 3 ? 1 : 0);
    EXPECT_EQ(qo_Role->Money, c.result <= 2 ? 345u : 1u);
    EXPECT_EQ(TakeCalls(), c.calls);
  }
  // All five slots in use: no slot changes, the money and the notice still come.
  OwnPets({"A", "B", "C", "D", "E"}, 2);
  // The last case left this flag on, and the text expected here is the one for buying.
  companions.trading = false;
  ASSERT_TRUE(Send183(TFamilyBody(10).Byte(0).Byte(1).Long(7)));
  EXPECT_EQ(qo_Role->CurrentPet, 2);
  EXPECT_EQ(qo_Role->Money, 7u);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"2 " + GB("购买Q宝成功!")});
}

TEST_F(QPetMessagesTest, TheListFillsEverySlotValueAndOpensTheListWindow) {
  OwnPets({"old1", "old2", "old3"}, 1);
  // Values that have to survive the list: a record carries no money, and the one for this slot has
  // a mood and a sickness outside their ranges.
  qo_Role->Pets[1].money = 55;
  qo_Role->Pets[1].emotion = 3;
  qo_Role->Pets[1].sickness = 1;
  TFamilyBody list(12);
  list.Byte(2);
  // The number after the name starts a rising run: with 10, tameness is 10, growth 11, fullness 12
  // and so on up to 26 in the sixth skill value. A field read out of order therefore shows a wrong
  // number. Mood and sickness are given separately at the end.
  AddPetRecord(list, 52004, "Fluffy", 10, 80, 1);
  AddPetRecord(list, 52005, "Spot", 20, 101, 7);
  ASSERT_TRUE(Send183(list));
  EXPECT_EQ(TakeCalls(), Calls{"open pet list"});
  const TPetRecord& first = qo_Role->Pets[0];
  EXPECT_EQ(first.name, "Fluffy");
  EXPECT_EQ(qo_Role->PetKinds[0], 52004);
  EXPECT_EQ(first.tameness, 10);
  EXPECT_EQ(first.growth, 11);
  EXPECT_EQ(first.fullness, 12);
  EXPECT_EQ(first.speed, 17);
  EXPECT_EQ(first.mood, 80);
  // Follows from the mood and is not sent: 80 gives 2 here, and 30 gives 4 in the quiet list
  // below.
  EXPECT_EQ(first.emotion, 2);
  EXPECT_EQ(first.sickness, 1);
  EXPECT_EQ(first.growthPoints, 18);
  EXPECT_EQ(first.boardingTime, 19);
  EXPECT_EQ(first.skillExperience, 20);
  EXPECT_EQ(first.skillValues[5], 26);
  EXPECT_EQ(first.inUse, 1);
  // A mood above 100 and a sickness other than 0 and 1 keep what the slot had; the pet's money stays.
  EXPECT_EQ(qo_Role->Pets[1].emotion, 3);
  EXPECT_EQ(qo_Role->Pets[1].sickness, 1);
  EXPECT_EQ(qo_Role->Pets[1].money, 55);
  // The list holds two pets, so the third slot keeps its old one: slots beyond the list are not
  // cleared.
  EXPECT_EQ(qo_Role->Pets[2].name, "old3");

  // 22 shows nothing; a list shorter than its count leaves the rest unread.
  TFamilyBody quiet(22);
  quiet.Byte(4);
  AddPetRecord(quiet, 52006, "Quiet", 1, 30, 0);
  ASSERT_TRUE(Send183(quiet));
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(qo_Role->Pets[0].name, "Quiet");
  EXPECT_EQ(qo_Role->Pets[0].emotion, 4);
  // The count says 4 but one record follows. An end between two records is accepted, and this slot
  // is not touched.
  EXPECT_EQ(qo_Role->Pets[1].name, "Spot");
}

TEST_F(QPetMessagesTest, ABrokenListKeepsTheSlotsWrittenBefore) {
  // Six records for five slots. Records are stored as they are read, so P0 is in place although
  // the sixth ends the message with false.
  TFamilyBody six(12);
  six.Byte(6);
  for (uint8_t i = 0; i < 6; ++i) AddPetRecord(six, 52001, Format("P%d", i), i, 50, 0);
  TFamilyBody negative(12);
  negative.Byte(2);
  AddPetRecord(negative, 52001, "N0", 1, 50, 0);
  // A second record built by hand as far as its growth of -1, after the whole record N0.
  negative.Byte(0).Word(52002).Counted("N1").Byte(1).Long(-1);
  TFamilyBody cut(12);
  cut.Byte(1);
  AddPetRecord(cut, 52001, "C0", 1, 50, 0);
  const struct {
    const char* name;
    std::string body;
    // Name expected in slot 0. The cases share the slots: the third expects the N0 left by the
    // second, because its own record C0 is cut and must not be stored.
    const char* firstName;
  } cases[] = {
      {"a sixth record", six.Bytes(), "P0"},
      {"a negative growth", negative.Bytes(), "N0"},
      {"a record cut inside", cut.Cut(2), "N0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Send183(c.body));
    EXPECT_EQ(qo_Role->Pets[0].name, c.firstName);
    // A broken list does not open the window, even when some slots were already written.
    EXPECT_TRUE(TakeCalls().empty());
  }
}

TEST_F(QPetMessagesTest, BoardingTheCurrentPetAndAbandoningIt) {
  OwnPets({"A", "B", "C"}, 2);
  ASSERT_TRUE(Send183(TFamilyBody(13).Byte(2)));
  ASSERT_TRUE(Send183(TFamilyBody(13).Byte(1)));
  EXPECT_EQ(TakeBoxes(), (Calls{"box " + GB("寄养Q宝失败!"), "box " + GB("寄养Q宝成功!")}));
  // Success took the current pet from 2 to 0. Both results finish the talk, while the empty body
  // below is accepted and finishes nothing.
  EXPECT_EQ(qo_Role->CurrentPet, 0);
  EXPECT_EQ(TakeCalls(), (Calls{"talk finished", "talk finished"}));
  EXPECT_TRUE(Send183(TFamilyBody(13).Empty()));
  EXPECT_TRUE(TakeCalls().empty());

  // The current pet follows the own person with every value.
  qo_Role->Pets[1].learning = 9;
  ASSERT_TRUE(Send183(TFamilyBody(14).Byte(2)));
  EXPECT_EQ(qo_Role->CurrentPet, 2);
  // Two calls are due: one ties kind 52002 and the name to the own person, the other passes on the
  // values, with the learning of 9 set above.
  EXPECT_EQ(TakeCalls(), (Calls{Format("pet of %d: 52002 B", kCompanionOwnId),
                                "own pet B: learning 9 strength 0 mood 0 emotion 0 money 0"}));

  // Abandoning removes the slot (the later ones move up) and the pack; in a trade it reports the trade.
  PutInPetPack(PetPack, {52003, 1, 1});
  // Any text will do: the saved put list has to be emptied together with the pack.
  PetPack.putList = "x";
  ASSERT_TRUE(Send183(TFamilyBody(15).Byte(1)));
  EXPECT_EQ(TakeBoxes(), Calls{"box " + GB("抛弃Q宝成功!")});
  EXPECT_EQ(qo_Role->CurrentPet, 0);
  // B was in Pets[1], so C takes its place. Its kind has to move in step, because PetKinds is a
  // separate array.
  EXPECT_EQ(qo_Role->Pets[1].name, "C");
  EXPECT_EQ(qo_Role->PetKinds[1], 52003);
  EXPECT_EQ(qo_Role->Pets[2].inUse, 0);
  EXPECT_EQ(PetPack.bankPages[0][0].item, 0);
  EXPECT_TRUE(PetPack.putList.empty());
  companions.tradeWindow = companions.trading = true;
  ASSERT_TRUE(Send183(TFamilyBody(15).Byte(2)));
  EXPECT_EQ(TakeBoxes(), Calls{"box " + GB("Q宝交易失败!")});
  // Exactly one call, so the successful abandoning before it recorded nothing but its box.
  EXPECT_EQ(TakeCalls(), Calls{"trading cleared"});
}

TEST_F(QPetMessagesTest, RenameGrowthCareAndRemarksSpeakOfTheCurrentPet) {
  OwnPets({"Mimi"}, 1);
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> notices;
  };
  // The order matters: the first case renames Mimi to Momo, and the later texts use the new name.
  // A failed care sends a notice with an empty text. The two bytes of sub-code 32 are row and cell
  // of the remark table; an empty cell leaves just the name, and a position outside the table
  // gives no notice but still true.
  const Case cases[] = {
      {"renamed", TFamilyBody(11).Byte(1).Fixed("Momo", 10).Bytes(), {"0 " + GB("更改Q宝名称成功!")}},
      {"not renamed", TFamilyBody(11).Byte(2).Bytes(), {"0 " + GB("更改Q宝名称失败!")}},
      {"fed", TFamilyBody(17).Byte(1).Bytes(), {"2 Momo" + GB("吃完食物后,一脸满足的样子")}},
      {"scolded",
       TFamilyBody(21).Byte(1).Bytes(),
       {"2 Momo" + GB("经过责骂后,稍微听话了点,但看来不是很高兴")}},
      {"cured", TFamilyBody(25).Byte(1).Bytes(), {"2 Momo" + GB("经过一番治疗后,恢复健康了")}},
      {"rested", TFamilyBody(26).Byte(1).Bytes(), {"2 Momo" + GB("经过一夜的休息,精神饱满,活泼乱跳的")}},
      {"care failed", TFamilyBody(19).Byte(2).Bytes(), {"0 "}},
      {"remark with a missing character",
       TFamilyBody(32).Byte(0).Byte(2).Bytes(),
       {"0 Momo" + GB("很乖巧的替你□背歇一歇")}},
      {"remark with a quote",
       TFamilyBody(32).Byte(1).Byte(5).Bytes(),
       {"0 Momo" + GB("不知道什么时候爬上你的背，好重-_-\"….")}},
      {"remark of an empty cell", TFamilyBody(32).Byte(2).Byte(9).Bytes(), {"0 Momo"}},
      {"remark outside the table", TFamilyBody(32).Byte(10).Byte(0).Bytes(), {}},
      {"remark B outside the table", TFamilyBody(32).Byte(3).Byte(11).Bytes(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Send183(c.body));
    EXPECT_EQ(TakeNotices(), c.notices);
  }
  EXPECT_EQ(qo_Role->Pets[0].name, "Momo");
  TakeCalls();

  // Growth: the pairs set learning, strength, stamina and speed; other codes are passed over.
  ASSERT_TRUE(Send183(TFamilyBody(16).Byte(2).Byte(1).Byte(40).Byte(9).Byte(99).Byte(2).Byte(41)));
  // Result 2 chooses the failure box, yet the pairs after it are applied: code 1 sets learning to
  // 40, code 9 is skipped together with its value 99, and code 2 sets strength to 41.
  EXPECT_EQ(TakeBoxes(), Calls{"box " + GB("Q宝成长失败!")});
  EXPECT_EQ(qo_Role->Pets[0].learning, 40);
  EXPECT_EQ(qo_Role->Pets[0].strength, 41);
  EXPECT_EQ(TakeCalls().back(), "own pet Momo: learning 40 strength 41 mood 0 emotion 0 money 0");
  EXPECT_FALSE(Send183(TFamilyBody(16).Byte(1).Byte(3).Byte(7).Byte(4)));
  // The pair 3, 7 was stored before the lone code 4 ended the message, so pairs take effect one at
  // a time.
  EXPECT_EQ(qo_Role->Pets[0].stamina, 7);

  // Without a current pet the care text comes without a name and nothing changes.
  qo_Role->CurrentPet = 0;
  ASSERT_TRUE(Send183(TFamilyBody(18).Byte(1)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"2 " + GB("经过训练后,变得更加聪明乖巧了")});
  ASSERT_TRUE(Send183(TFamilyBody(16).Byte(1).Byte(1).Byte(1)));
  // With CurrentPet 0 there is no slot for the pair 1, 1, so the 40 stays. CurrentPet - 1 would
  // point before the array, which is why 0 has to be ruled out first.
  EXPECT_EQ(qo_Role->Pets[0].learning, 40);
}

TEST_F(QPetMessagesTest, TheRemarkTableHoldsTenRowsOfElevenCells) {
  // The last cell of row 3: a cell missing earlier in the row would shift another text into this
  // place.
  EXPECT_EQ(QPetRemarkText(3, 10), GB("很淘气的往打铁炉里丢了一把泥沙，矿铁全毁了"));
  EXPECT_EQ(QPetRemarkText(3, 4), GB("的尾巴卡在石块之间，你看了觉得哭笑不，放下手边的工作去拉他出来"));
  EXPECT_EQ(QPetRemarkText(9, 4), GB("不小心打翻了锅子"));
  EXPECT_TRUE(QPetRemarkText(9, 5).empty());
  // The lookup throws outside the table, whereas sub-code 32 with row 10 returns true without a
  // notice, so the exception must not leave its handler.
  EXPECT_THROW(QPetRemarkText(10, 0), ERangeError);
}

TEST_F(QPetMessagesTest, TheStatusGoesIntoTheCurrentPetAndPersonsShowTheirPets) {
  OwnPets({"A", "B"}, 2);
  // The mood of 120 sent below lies above 100, so it is stored without changing this emotion. The
  // money is not in the body and has to stay as well.
  qo_Role->Pets[1].emotion = 4;
  qo_Role->Pets[1].money = 12;
  TFamilyBody status(24);
  // Growth is the one long among single bytes here; learning is the 8, strength the 9, mood the
  // 120 and sickness the 1 after it. The kind, seven longs and the name follow.
  status.Byte(5).Long(600).Byte(6).Byte(7).Byte(8).Byte(9).Byte(10).Byte(11).Byte(120).Byte(1).Byte(3);
  status.Word(52009);
  for (int32_t i = 0; i < 7; ++i) status.Long(1000 + i);
  status.Text("Rex");
  ASSERT_TRUE(Send183(status));
  // A reference, so the checks after later sends see the slot as it is then.
  const TPetRecord& pet = qo_Role->Pets[1];
  EXPECT_EQ(pet.name, "Rex");
  EXPECT_EQ(qo_Role->PetKinds[1], 52009);
  EXPECT_EQ(pet.growth, 600);
  EXPECT_EQ(pet.learning, 8);
  EXPECT_EQ(pet.mood, 120);
  EXPECT_EQ(pet.emotion, 4);
  EXPECT_EQ(pet.sickness, 1);
  // The last of the seven longs, 1000 + 6, lands in the sixth skill value.
  EXPECT_EQ(pet.skillValues[5], 1006);
  EXPECT_EQ(pet.money, 12);
  EXPECT_EQ(TakeCalls(), Calls{"own pet Rex: learning 8 strength 9 mood 120 emotion 4 money 12"});
  EXPECT_TRUE(Send183(TFamilyBody(24).Empty()));
  EXPECT_FALSE(Send183(status.CutAt(20)));
  EXPECT_EQ(pet.growth, 600);

  ASSERT_TRUE(Send183(TFamilyBody(23).Long(kCompanionFriendId).Word(52003).Text("Bun")));
  ASSERT_TRUE(Send183(TFamilyBody(23).Long(kCompanionFriendId).Word(0)));
  ASSERT_TRUE(Send183(TFamilyBody(23).Long(99999).Word(52003).Text("Gone")));
  // Two calls for three messages: kind 0 needs no name and removes the pet, and 99999 matches no
  // person, so nothing is shown for it.
  EXPECT_EQ(TakeCalls(), (Calls{Format("pet of %d: 52003 Bun", kCompanionFriendId),
                                Format("pet of %d gone", kCompanionFriendId)}));
  EXPECT_FALSE(Send183(TFamilyBody(23).Long(kCompanionFriendId).Byte(1)));
}

TEST_F(QPetMessagesTest, ATradeOfferOpensTheWindowOnTheOffersSide) {
  // Builds one offer. The two persons and the growth vary; the other values are fixed and come
  // back in the recorded line in the order sent, which shows a swapped field at once.
  const auto offer = [](int32_t from, int32_t to, int32_t growth) {
    return TFamilyBody(27)
        .Long(from)
        .Long(to)
        .Byte(1)
        .Long(growth)
        .Byte(2)
        .Byte(3)
        .Byte(4)
        .Byte(5)
        .Byte(6)
        .Byte(7)
        .Byte(8)
        .Byte(1)
        .Byte(9)
        .Word(52007)
        .Text("Pup");
  };
  ASSERT_TRUE(Send183(offer(kCompanionFriendId, kCompanionOwnId, 300)));
  EXPECT_EQ(TakeCalls(),
            (Calls{"open trade side 2", "offered pet 52007: 1 300 2 3 4 5 6 7 8 1 9, friend to me"}));
  // The own role opens side 1 as the sender and side 2 as the receiver. No name is known for
  // 12345, so the text after "me to " is empty.
  ASSERT_TRUE(Send183(offer(kCompanionOwnId, 12345, 300)));
  EXPECT_EQ(TakeCalls(),
            (Calls{"open trade side 1 with own pet", "offered pet 52007: 1 300 2 3 4 5 6 7 8 1 9, me to "}));
  EXPECT_FALSE(Send183(offer(kCompanionOwnId, -1, 300)));
  EXPECT_FALSE(Send183(offer(kCompanionOwnId, 12345, -300)));
  EXPECT_FALSE(Send183(offer(kCompanionOwnId, 12345, 300).CutAt(20)));
  // None of the three refused offers opened the window, so the body has to be read and checked
  // before any window call.
  EXPECT_TRUE(TakeCalls().empty());
  // The switch off: the offer is dropped unread.
  qo_GameSet->PetTradeSwitch = 0;
  // So short a body would give false with the switch on; true shows that the switch is tested
  // first.
  EXPECT_TRUE(Send183(offer(kCompanionFriendId, kCompanionOwnId, 300).CutAt(3)));
  EXPECT_TRUE(TakeCalls().empty());
  // Turns pet trade back on for whatever uses these settings next.
  qo_GameSet->PetTradeSwitch = 1;
}

TEST_F(QPetMessagesTest, TradeItemsPriceCompletionAndStates) {
  // Person, mode and two records of six bytes: a word, a word and two bytes. The recorded calls
  // show the first three values; the last byte is not shown but has to be there for the record to
  // count.
  const std::string items = TFamilyBody(28)
                                .Long(kCompanionFriendId)
                                .Byte(1)
                                .Word(101)
                                .Word(2)
                                .Byte(3)
                                .Byte(0)
                                .Word(102)
                                .Word(0)
                                .Byte(1)
                                .Byte(0)
                                .Bytes();
  // Without the window nothing is read.
  ASSERT_TRUE(Send183(items.substr(0, 3)));
  // The negative person and the missing price still give true, because the body is not looked at
  // while there is no window.
  ASSERT_TRUE(Send183(TFamilyBody(29).Long(-1)));
  EXPECT_TRUE(TakeCalls().empty());

  companions.tradeWindow = true;
  struct Case {
    const char* name;
    std::string body;
    // Expected return value: false for a body that ends too early or names a negative person, true
    // also for a mode that is ignored.
    bool whole;
    Calls calls;
    std::vector<std::string> notices;
  };
  // State 4 needs no person, while state 0 with two of the four id bytes is refused. State 2
  // cancels and leaves the window open; state 0 cancels and closes it. Mode 3 is neither adding
  // nor removing, so its unfinished record does no harm.
  const Case cases[] = {
      {"items added", items, true, {"trade add 101 2 3", "trade add 102 0 1"}, {}},
      {"items removed",
       TFamilyBody(28).Long(1).Byte(2).Word(101).Word(2).Byte(3).Byte(0).Bytes(),
       true,
       {"trade remove 101 2 3"},
       {}},
      {"other mode", TFamilyBody(28).Long(1).Byte(3).Word(101).Bytes(), true, {}, {}},
      {"a cut item", TFamilyBody(28).Long(1).Byte(1).Word(101).Word(2).Byte(3).Bytes(), false, {}, {}},
      {"negative person", TFamilyBody(28).Long(-1).Byte(1).Bytes(), false, {}, {}},
      {"price", TFamilyBody(29).Long(1).Long(5000).Bytes(), true, {"trade price 5000"}, {}},
      {"partner confirmed",
       TFamilyBody(31).Byte(1).Long(kCompanionFriendId).Bytes(),
       true,
       {"partner confirmed"},
       {"0 friend" + GB("已经确认交易")}},
      // The own confirmation already locked the window: nothing changes and nothing is told.
      {"own confirmation", TFamilyBody(31).Byte(1).Long(kCompanionOwnId).Bytes(), true, {}, {}},
      {"partner withdrew",
       TFamilyBody(31).Byte(3).Long(kCompanionFriendId).Bytes(),
       true,
       {"partner unconfirmed"},
       {"0 friend" + GB("已经取消交易")}},
      {"server cancel",
       TFamilyBody(31).Byte(2).Long(0).Bytes(),
       true,
       {"trade cancel"},
       {"0 " + GB("Server取消交易")}},
      {"no room",
       TFamilyBody(31).Byte(4).Bytes(),
       true,
       {},
       {"0 " + GB("对方可拥有的Q宝数量已满,无法进行Q宝交易")}},
      {"state without its person", TFamilyBody(31).Byte(0).Word(1).Bytes(), false, {}, {}},
      {"cancelled",
       TFamilyBody(31).Byte(0).Long(0).Bytes(),
       true,
       {"trade cancel", "trade close"},
       {"0 " + GB("交易取消")}},
      {"completed",
       TFamilyBody(30).Bytes(),
       true,
       {"trade complete", "trade close"},
       {"2 " + GB("完成Q宝交易!")}},
  };
  // Calls and notices are taken in each round, so a case is compared with its own output and not
  // with that of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Send183(c.body), c.whole);
    EXPECT_EQ(TakeCalls(), c.calls);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

}  // namespace
