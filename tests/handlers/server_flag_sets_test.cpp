// The server flag sets: the numbering (flag n at bit n mod 8 of byte (n - 1) div 8, shared by the bulk
// data), the bounds, and message 169/151's flag codes, each handing the rest to the feature list of its
// number; 169/208's listed persons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "services/list_window_services.h"
#include "shell/server_flags.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/null_list_window_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"

namespace {

// Each test sends server messages through a real stage and then reads back both the stage's flag
// queries and its raw flag bytes. A recorder stands in for the global list window services and
// notes each feature list that is opened as skip/kind/rest size, so the tests also see how many
// bytes a feature code left unread. The two numbering tests need no stage and work directly on a
// five-byte set.
class FeatureListRecorder : public TNullListWindowServices {
 public:
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override {
    lists.push_back(std::to_string(skip) + "/" + std::to_string(kind) + "/" + std::to_string(payload.size()));
  }
  std::vector<std::string> lists;
};

class ServerFlagSetsTest : public ::testing::Test {
 protected:
  // 169/151 with the feature byte and its data.
  void Send(uint8_t feature, const std::string& data) {
    // The casts are needed because list initialization refuses to narrow 151 or a uint8_t to a
    // signed char.
    h.stage->Dispatch(169, std::string{static_cast<char>(151), static_cast<char>(feature)} + data);
  }
  std::vector<uint8_t> Switches() const {
    return {h.stage->ServerFlags.switches.begin(), h.stage->ServerFlags.switches.end()};
  }

  StageHarness h;
  FeatureListRecorder recorder;
  // Declared after the recorder whose address it takes; members are destroyed in reverse order, so
  // this goes first and the recorder outlives it.
  ScopedGlobal<TListWindowServices> installed{ListWindowServices, &recorder};
};

TEST(ServerFlagNumbering, FlagNIsBitNMod8OfByteNMinus1Div8) {
  struct Case {
    uint16_t number;
    size_t byte;
    uint8_t value;
  };
  // Multiples of 8 land on bit 0 of the byte they close: flag 8 gives 7 div 8 = 0 and 8 mod 8 = 0,
  // so byte 0 holds 1, while flag 9 opens byte 1 with value 2.
  for (const Case& c : {Case{1, 0, 2}, Case{7, 0, 128}, Case{8, 0, 1}, Case{9, 1, 2}, Case{16, 1, 1},
                        Case{30, 3, 64}, Case{40, 4, 1}}) {
    std::array<uint8_t, 5> set{};
    ChangeFlag(set, c.number, true);
    std::array<uint8_t, 5> expected{};
    expected[c.byte] = c.value;
    // Comparing the whole array also catches a stray bit in another byte.
    EXPECT_EQ(set, expected) << "flag " << c.number;
    EXPECT_TRUE(TestFlag(set, c.number));
    ChangeFlag(set, c.number, false);
    EXPECT_EQ(set, (std::array<uint8_t, 5>{})) << "flag " << c.number;
  }
  EXPECT_EQ(FlagBitMask(true, 0), 1);
  EXPECT_EQ(FlagBitMask(true, 7), 128);
  // With false the mask is the complement, for clearing by AND: 255 - 1 = 254.
  EXPECT_EQ(FlagBitMask(false, 0), 254);
  EXPECT_EQ(FlagBitMask(false, 7), 127);
}

TEST(ServerFlagNumbering, BeyondTheSetIsFalseAndChangesNothingAndZeroIsNoFlag) {
  std::array<uint8_t, 5> set{};
  // All bits are set, so a false answer for flag 41 can only come from the bounds check: 40 div 8
  // is byte 5, one past the end.
  set.fill(0xFF);
  EXPECT_FALSE(TestFlag(set, 41));
  ChangeFlag(set, 41, false);
  ChangeFlag(set, 0xFFFF, false);
  EXPECT_EQ(set[4], 0xFF);
  EXPECT_THROW(TestFlag(set, 0), ERangeError);
  EXPECT_THROW(ChangeFlag(set, 0, true), ERangeError);
}

TEST_F(ServerFlagSetsTest, BulkDataSharesTheNumberingAndSingleChangesFollowIt) {
  Send(46, std::string{1, 0, 0, 0, 1} + "tail");
  EXPECT_TRUE(h.stage->IsSwitchSet(8)) << "bit 0 of byte 0 is switch 8";
  EXPECT_FALSE(h.stage->IsSwitchSet(1));
  EXPECT_TRUE(h.stage->IsSwitchSet(40));
  // Flag 10 is bit 2 of byte 1, value 4; switching flag 8 off then empties byte 0, while byte 4
  // keeps the bulk value.
  Send(47, Le16(10) + std::string{1});
  Send(47, Le16(8) + std::string{0});
  EXPECT_EQ(Switches(), (std::vector<uint8_t>{0, 4, 0, 0, 1}));
  // Card 14 of card set 2 is flag 30; the reward of set 2 is flag 2.
  Send(53, Le16(30));
  Send(55, Le16(2));
  EXPECT_EQ(h.stage->ServerFlags.cards[3], 64);
  EXPECT_TRUE(h.stage->HasCard(30));
  EXPECT_TRUE(h.stage->IsCardSetClaimed(2));
  EXPECT_FALSE(h.stage->IsCardSetClaimed(1));
  std::string cards(800, '\0');
  cards[0] = 2;
  Send(52, cards);
  std::string rewards(50, '\0');
  // 50 bytes hold 400 flags, and 399 div 8 = 49 with bit 0 makes this the last one.
  rewards[49] = 1;
  Send(54, rewards);
  EXPECT_TRUE(h.stage->IsCardCollected(1));
  // Flags 30 and 2, set singly above through 53 and 55, are not reported by these two queries.
  EXPECT_FALSE(h.stage->IsCardCollected(30));
  EXPECT_TRUE(h.stage->IsCardRewardTaken(400));
  EXPECT_FALSE(h.stage->IsCardRewardTaken(2));
  // Each code hands what is left to the feature list of its number (46's "tail", 47's byte not cut).
  EXPECT_EQ(recorder.lists,
            (std::vector<std::string>{"0/46/4", "0/47/1", "0/47/1", "0/53/0", "0/55/0", "0/52/0", "0/54/0"}));
}

TEST_F(ServerFlagSetsTest, ClearingTakesSwitches1To32AndKeeps33To40) {
  Send(46, std::string(5, '\xFF'));
  Send(51, "");
  // Switches 1 to 32 fill bytes 0 to 3 exactly, so byte 4 stays whole.
  EXPECT_EQ(Switches(), (std::vector<uint8_t>{0, 0, 0, 0, 0xFF}));
  for (uint16_t n : {1, 8, 32}) EXPECT_FALSE(h.stage->IsSwitchSet(n)) << n;
  for (uint16_t n : {33, 39, 40}) EXPECT_TRUE(h.stage->IsSwitchSet(n)) << n;
  EXPECT_EQ(recorder.lists.back(), "0/51/1") << "nothing is cut: the rest keeps the feature byte";
}

TEST_F(ServerFlagSetsTest, TheKindTableIsFilledWholeOrByEntryAndAskedByKind) {
  // Five entries of three bytes, a kind and a 16-bit value; kind 5 appears twice, as entries 2 and
  // 4.
  Send(48, std::string{1} + Le16(10) + std::string{5} + Le16(0x0203) + std::string{2} + Le16(0) +
               std::string{5} + Le16(7) + std::string{0} + Le16(0));
  EXPECT_EQ(h.stage->FindKindEntry(5).value, 0x0203) << "the first entry of the kind";
  EXPECT_EQ(h.stage->FindKindEntry(9).value, 0);
  // Overwrites entry 2, the first one of kind 5, so a search for kind 5 now reaches entry 4 and
  // its value 7.
  Send(49, std::string{2, 9} + Le16(44));
  EXPECT_EQ(h.stage->FindKindEntry(9).value, 44);
  EXPECT_EQ(h.stage->FindKindEntry(5).value, 7);
  // An entry outside 1..5 is stored nowhere and opens no list.
  Send(49, std::string{6, 3} + Le16(1));
  EXPECT_EQ(h.stage->FindKindEntry(3).kind, 0);
  EXPECT_EQ(recorder.lists, (std::vector<std::string>{"0/48/0", "0/49/2"}));
}

TEST_F(ServerFlagSetsTest, ShortBodiesAndFlagZeroEndTheMessage) {
  // One byte short of the five switch bytes.
  EXPECT_THROW(Send(46, std::string(4, '\0')), EReadError);
  EXPECT_THROW(Send(47, Le16(3)), EReadError);
  EXPECT_THROW(Send(53, Le16(0)), ERangeError);
  EXPECT_THROW(Send(60, ""), EReadError);
  EXPECT_THROW(Send(45, ""), EReadError);
  // The exception comes before the list is opened, and the switches below show that no partial
  // data was stored.
  EXPECT_TRUE(recorder.lists.empty());
  EXPECT_EQ(Switches(), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
  // A feature without data of its own hands the whole rest on, its feature byte included; no rest at
  // all is feature 0.
  h.stage->Dispatch(169, std::string{static_cast<char>(151)});
  Send(44, "ab");
  EXPECT_EQ(recorder.lists, (std::vector<std::string>{"0/0/0", "0/44/3"}));
}

TEST_F(ServerFlagSetsTest, ListedPersonsAreAddedUpTo200) {
  std::string ids = Le32(11) + Le32(0xFFFFFFFF);
  h.stage->Dispatch(169, std::string{static_cast<char>(208)} + ids);
  EXPECT_TRUE(h.stage->IsListedPerson(11));
  EXPECT_TRUE(h.stage->IsListedPerson(-1));
  EXPECT_FALSE(h.stage->IsListedPerson(12));
  std::string many;
  // Ids 100 to 297 are 198 persons; with the two from the first message, which are kept, the list
  // reaches exactly 200, so one more id throws and the size stays.
  for (int32_t id = 100; id < 298; ++id) PutLe32(many, static_cast<uint32_t>(id));
  h.stage->Dispatch(169, std::string{static_cast<char>(208)} + many);
  EXPECT_THROW(h.stage->Dispatch(169, std::string{static_cast<char>(208)} + Le32(5)), ERangeError);
  EXPECT_EQ(h.stage->ListedPersonIds.size(), 200u);
  EXPECT_TRUE(h.stage->IsListedPerson(297));
}

}  // namespace
