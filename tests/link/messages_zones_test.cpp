// Families 146, 147, 148, 155, 157, 159 and 162: every builder's bytes, the fields each action sub-code
// carries, the guarded composition message and the sub-code limits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/msg_sender.h"
#include "link/sender_hooks.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"

namespace {

using Sender = Tqo_MsgSender;

using ZoneMessagesTest = CatalogueTest;

// n zero bytes as hex, each preceded by a blank.
std::string Zeros(int n) {
  // Each byte brings its own leading blank, so the result can follow a hex literal directly: "07"
  // + Zeros(2) gives "07 00 00", and Zeros(0) adds nothing.
  std::string hex;
  for (int i = 0; i < n; ++i) hex += " 00";
  return hex;
}

// Arguments that a sub-code does not carry are passed anyway, so the expected bytes also show that
// they stay out: 146/1 drops its third argument, while 146/2 writes it as eight bytes, lowest
// first. In 147/4 to 147/6 the map is a two-byte word, 9601 = 0x2581 giving 81 25. Sub-codes 0 and
// 16 leave just the type byte 93.
TEST_F(ZoneMessagesTest, OrganisationZoneAndZoneItemBuilders) {
  ExpectRows({
      {"146/1", [](Sender& s) { s.SendOrgZoneCmd(1, 7, 0); }, "92 01 07"},
      {"146/2", [](Sender& s) { s.SendOrgZoneCmd(2, 9, 0x0102030405); }, "92 02 09 05 04 03 02 01 00 00 00"},
      {"147/1", [](Sender& s) { s.SendZoneItemCmd(1, 0, ""); }, "93 01"},
      {"147/2 cells", [](Sender& s) { s.SendZoneItemCmd(2, 0, HexBytes("34 12 01 00 02")); },
       "93 02 34 12 01 00 02"},
      {"147/4 map", [](Sender& s) { s.SendZoneItemCmd(4, 9601, ""); }, "93 04 81 25"},
      {"147/5 map and arrangement", [](Sender& s) { s.SendZoneItemCmd(5, 9601, HexBytes("01 00 02 00 03")); },
       "93 05 81 25 01 00 02 00 03"},
      {"147/6 map", [](Sender& s) { s.SendZoneItemCmd(6, 9601, ""); }, "93 06 81 25"},
      {"147/9", [](Sender& s) { s.SendZoneItemCmd(9, 0, HexBytes("01")); }, "93 09 01"},
      {"147/15", [](Sender& s) { s.SendZoneItemCmd(15, 0, HexBytes("01 10 27 00 00")); },
       "93 0F 01 10 27 00 00"},
      {"147/16 type byte alone", [](Sender& s) { s.SendZoneItemCmd(16, 5, "x"); }, "93"},
      {"147/0 type byte alone", [](Sender& s) { s.SendZoneItemCmd(0, 5, "x"); }, "93"},
  });
  // 146 knows only 1 and 2.
  EXPECT_THROW(sender_.SendOrgZoneCmd(3, 1, 1), ERangeError);
  // The refusal comes before anything is queued, so no partial message is left behind.
  EXPECT_EQ(SentHex(), "");
}

// The 206 in both sums is the constant for type 147, sub-code 3: (147 * 37 + 3 * 11 + 5) mod 251,
// that is 5477 - 5271. The map and the message's own sequence number are added to it, and the sum
// chooses the calculator that makes the last byte.
TEST_F(ZoneMessagesTest, CompositionIsGuarded) {
  RestartSequence(104);  // from 100 in steps of 4, 3
  // Sequence 104: 206 + 112 + 104 = 422, calculator 2; the fields text is not part of 147/3.
  sender_.SendZoneItemCmd(3, 112, "x");
  // After 93 03 come the map 112 as a word (70 00), the sequence 104 as four bytes (68 00 00 00)
  // and the check byte 1D.
  EXPECT_EQ(SentHex(), "93 03 70 00 68 00 00 00 1D");
  // Sequence 107: 206 + 110 + 107 = 423, calculator 3.
  sender_.SendZoneItemCmd(3, 110, "");
  // The map falls by 2 while the sequence rises by 3, so the sum grows by just one and the next
  // calculator makes the check byte, E9 in place of 1D.
  EXPECT_EQ(SentHex(), "93 03 6E 00 6B 00 00 00 E9");
}

// The sub-code decides which of the other three arguments are written. 1, 2, 3, 12 and 23 send the
// number as four bytes, and 2 adds the small value as one byte. 17 sends the number as two bytes
// (40943 = 0x9FEF, so EF 9F). 10 and 15 send the value alone, 14 and 18 the text alone, 16 the
// value and then the text. 8 and 20 carry nothing more.
TEST_F(ZoneMessagesTest, EachActionSubCodeCarriesItsOwnFields) {
  ExpectRows({
      {"148/1", [](Sender& s) { s.SendActionCmd(1, 0x01020304, 9, "x"); }, "94 01 04 03 02 01"},
      {"148/2", [](Sender& s) { s.SendActionCmd(2, 5, 2, "x"); }, "94 02 05 00 00 00 02"},
      {"148/3", [](Sender& s) { s.SendActionCmd(3, 7, 9, ""); }, "94 03 07 00 00 00"},
      {"148/12", [](Sender& s) { s.SendActionCmd(12, 8, 9, ""); }, "94 0C 08 00 00 00"},
      {"148/23", [](Sender& s) { s.SendActionCmd(23, 0x100, 9, ""); }, "94 17 00 01 00 00"},
      {"148/8 with a value", [](Sender& s) { s.SendActionCmd(8, 99, 1, "x"); }, "94 08"},
      {"148/10", [](Sender& s) { s.SendActionCmd(10, 99, 6, "x"); }, "94 0A 06"},
      {"148/14", [](Sender& s) { s.SendActionCmd(14, 99, 9, HexBytes("01 00 03")); }, "94 0E 01 00 03"},
      {"148/15", [](Sender& s) { s.SendActionCmd(15, 0, 4, "x"); }, "94 0F 04"},
      {"148/16", [](Sender& s) { s.SendActionCmd(16, 0, 2, HexBytes("03")); }, "94 10 02 03"},
      {"148/17", [](Sender& s) { s.SendActionCmd(17, 40943, 9, "x"); }, "94 11 EF 9F"},
      {"148/18", [](Sender& s) { s.SendActionCmd(18, 1, 1, "abc"); }, "94 12 61 62 63"},
      {"148/20", [](Sender& s) { s.SendActionCmd(20, 1, 1, "x"); }, "94 14"},
  });
  // 23 is still accepted in the rows above, so 24 is the first number past the upper limit.
  EXPECT_THROW(sender_.SendActionCmd(24, 1, 1, "x"), ERangeError);
  // Zero is refused here, whereas 147/0 goes out as a lone type byte. The two families treat such
  // sub-codes differently, so one shared check would break one of them.
  EXPECT_THROW(sender_.SendActionCmd(0, 1, 1, "x"), ERangeError);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(ZoneMessagesTest, ContestAndHouseBuilders) {
  // The 157/2 row captures this list by reference, so it has to outlive the ExpectRows call.
  // Traced to low bytes, 0x0110 becomes 10, 0x0220 becomes 20 and 300 = 0x012C becomes 2C.
  const std::vector<Sender::HousePiece> pieces = {{5, 0x0110, 0x0220}, {0, 1, 1}, {300, 7, 8}};
  // 157/5 holds its value + 1 in a single byte: 254 gives FF, but 255 would wrap to 0, so nothing
  // is sent for it. 157/7 and 157/8 write a byte, two words and a byte. The two house texts
  // already begin with their sub-code, 09 or 0D, and their builders put just the type byte in
  // front.
  ExpectRows({
      {"155/20", [](Sender& s) { s.SendContestCmd(20, HexBytes("39 30 00 00")); }, "9B 14 39 30 00 00"},
      {"155/3 with text", [](Sender& s) { s.SendContestCmd(3, HexBytes("05 02") + "go"); },
       "9B 03 05 02 67 6F"},
      {"157/1", [](Sender& s) { s.SendArrangeCmd(1); }, "9D 01"},
      {"157/4", [](Sender& s) { s.SendArrangeCmd(4); }, "9D 04"},
      // Pieces numbered 0 are skipped; every value goes out as its low byte.
      {"157/2", [&pieces](Sender& s) { s.SendArrangeList(pieces); }, "9D 02 05 10 20 2C 07 08"},
      {"157/3", [](Sender& s) { s.SendArrangeEnd(); }, "9D 03"},
      {"157/5 value + 1", [](Sender& s) { s.SendPlayerBoxCmd(5, 0); }, "9D 05 01"},
      {"157/5 highest", [](Sender& s) { s.SendPlayerBoxCmd(5, 254); }, "9D 05 FF"},
      {"157/5 255 not sent", [](Sender& s) { s.SendPlayerBoxCmd(5, 255); }, ""},
      {"157/6", [](Sender& s) { s.SendPlayerBoxCmd(6, 3); }, "9D 06 03"},
      {"157/7", [](Sender& s) { s.SendPlayerBoxSlot(7, 2, 0x1234, 1, 9); }, "9D 07 02 34 12 01 00 09"},
      {"157/8", [](Sender& s) { s.SendPlayerBoxSlot(8, 3, 5, 6, 7); }, "9D 08 03 05 00 06 00 07"},
      {"157/14", [](Sender& s) { s.SendPlayerBoxCmd14(4); }, "9D 0E 04"},
      {"157 text 1", [](Sender& s) { s.SendHouseText157_1(HexBytes("09 01 02")); }, "9D 09 01 02"},
      {"157 text 6", [](Sender& s) { s.SendHouseText157_6(HexBytes("0D 05")); }, "9D 0D 05"},
  });
  // Sub-code 2 goes out with a list of pieces, so the bare command refuses it and SendArrangeList
  // sends it.
  EXPECT_THROW(sender_.SendArrangeCmd(2), ERangeError);
  EXPECT_EQ(SentHex(), "");
}

// The name follows its sub-code as plain characters, without length or terminator. SendSharkCmd
// takes its sub-code as a character and sends that character's code: '3' is 0x33, hence the label
// 159/51.
TEST_F(ZoneMessagesTest, HorseAndSharkBuilders) {
  ExpectRows({
      {"159/1", [](Sender& s) { s.SendHorseName("Bob"); }, "9F 01 42 6F 62"},
      {"159/2", [](Sender& s) { s.SendHorseCmd(2); }, "9F 02 02"},
      {"159/3", [](Sender& s) { s.SendHorseCmd3(); }, "9F 03"},
      {"159/4", [](Sender& s) { s.SendHorseCmd4(); }, "9F 04"},
      {"159/5", [](Sender& s) { s.SendHorseCmd5(); }, "9F 05"},
      {"159/6", [](Sender& s) { s.SendBuyHorse(3); }, "9F 06 03"},
      // The fourth value goes before the third.
      {"159/7", [](Sender& s) { s.SendHorseMove(1, 2, 3, 4); }, "9F 07 01 00 02 00 04 00 03 00"},
      // The mall's code "3": item 63020 twice.
      {"159/51", [](Sender& s) { s.SendSharkCmd('3', HexBytes("2C F6 02 00")); }, "9F 33 2C F6 02 00"},
  });
}

TEST_F(ZoneMessagesTest, LotteryBuilders) {
  uint8_t six[6] = {1, 2, 3, 4, 5, 49};
  uint8_t places[49] = {};
  // Setting just the first and last of the 49 places shows that the array goes out whole and in
  // order, with 47 zeros between 07 and 09.
  places[0] = 7;
  places[48] = 9;
  uint8_t useFirst[5] = {1, 2, 0, 0, 0};
  uint8_t group[48] = {};
  group[0] = 0x21;
  uint8_t otherGroup[48] = {};
  // Slots are numbered from 1 on the wire and empty ones leave no gap: index 1 holding 3 becomes
  // 02 03 00, index 3 holding 0x0102 becomes 04 02 01.
  const std::vector<uint16_t> slots = {0, 3, 0, 0x0102};
  // The mark sits in the last byte here and in the first byte of group, so 162/25 would show the
  // two blocks swapped or cut short. A byte 04 stands between them.
  otherGroup[47] = 0x30;
  // 162/5 does not send its mode as given: mode 0 goes out as 02, mode 1 as 01. The stake takes
  // four bytes (2000 = 0x07D0), while the values of 162/22, 26, 27 and 29 take two each.
  ExpectRows({
      {"162/1", [](Sender& s) { s.SendLotteryCardCmd(); }, "A2 01"},
      {"162/51 package choice", [](Sender& s) { s.SendPackageChoice(0x9C43, 2); }, "A2 33 43 9C 02"},
      {"162/2", [](Sender& s) { s.SendGiftExchange(HexBytes("05 01 02")); }, "A2 02 05 01 02"},
      {"162/3", [](Sender& s) { s.SendChooseWord(22); }, "A2 03 16"},
      {"162/5 mode 0", [](Sender& s) { s.SendLotteryCard5(9, 0); }, "A2 05 09 00 00 00 02"},
      {"162/5 mode 1", [](Sender& s) { s.SendLotteryCard5(9, 1); }, "A2 05 09 00 00 00 01"},
      {"162/6 non-zero slots", [&slots](Sender& s) { s.SendWordExchange(slots); }, "A2 06 02 03 00 04 02 01"},
      {"162/8", [](Sender& s) { s.SendWordCmd(8); }, "A2 08"},
      {"162/11", [](Sender& s) { s.SendWordStake(2000); }, "A2 0B D0 07 00 00"},
      {"162/21", [&six](Sender& s) { s.SendNumberLotteryCmd21(six); }, "A2 15 01 02 03 04 05 31"},
      {"162/23", [&places](Sender& s) { s.SendNumberLotteryCmd23(places); }, "A2 17 07" + Zeros(47) + " 09"},
      {"162/24", [&useFirst, &group](Sender& s) { s.SendNumberLotteryCmd24(useFirst, group); },
       "A2 18 01 02 00 00 00 21" + Zeros(47)},
      {"162/25", [&group, &otherGroup](Sender& s) { s.SendNumberLotteryCmd25(2, group, otherGroup); },
       "A2 19 02 21" + Zeros(47) + " 04" + Zeros(47) + " 30"},
      {"162/22", [](Sender& s) { s.SendNumberLotteryCount(3); }, "A2 16 03 00"},
      {"162/26", [](Sender& s) { s.SendNumberLotteryRange(0x0102, 0x0304); }, "A2 1A 02 01 04 03"},
      {"162/27", [](Sender& s) { s.SendNumberLotteryCmd(7); }, "A2 1B 07 00"},
      {"162/29", [](Sender& s) { s.SendNumberLotteryPick(9); }, "A2 1D 09 00"},
  });
}

// The prize query tells the control panel which draw it asked for before the request goes out: the
// panel's field holds the draw by the time the answer can arrive.
uint16_t zoneLotteryDrawStored = 0;
// Starts non-empty so that the empty text expected later can come only from the hook having run.
std::string zoneLotterySentAtStore = "unset";
// The hook is a plain function and cannot capture the test, so the capturing lambda is kept here
// for it to call.
std::function<void(uint16_t)> zoneLotteryStore;

TEST_F(ZoneMessagesTest, ThePrizeQueryStoresItsDrawFirst) {
  zoneLotteryStore = [this](uint16_t draw) {
    zoneLotteryDrawStored = draw;
    // Records what had been sent at the moment of the store. Were the request queued first, its
    // bytes would appear here.
    zoneLotterySentAtStore = SentHex();
  };
  ScopedGlobal<void(uint16_t)> hook(
      StoreLotteryDrawAskedHook, +[](uint16_t draw) { zoneLotteryStore(draw); });
  Sent();
  sender_.SendNumberLotteryPick(0x1234);
  EXPECT_EQ(zoneLotteryDrawStored, 0x1234);
  EXPECT_EQ(zoneLotterySentAtStore, "") << "the draw is stored before the message is queued";
  EXPECT_EQ(SentHex(), "A2 1D 34 12");
  // The other lottery requests leave the field alone.
  sender_.SendNumberLotteryCmd(7);
  EXPECT_EQ(zoneLotteryDrawStored, 0x1234);
}

}  // namespace
