// The catalogue requests and the readers of the server's coin-exchange list and mall catalogue.
#include "common/role_sync.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/message_fields.h"
#include "support/hex_bytes.h"

namespace {

// Fields of the packed exchange entries are read as values (+field): gtest binds its arguments by
// reference, which a packed, unaligned field cannot take.
class RoleSync : public ::testing::Test {
 protected:
  // The shared writer must exist before a request is built in it. Both lists are global, so they
  // are emptied on either side of a test.
  void SetUp() override {
    StartMessageFields();
    CoinExchangeList.clear();
    MallCatalogue.clear();
  }
  void TearDown() override {
    CoinExchangeList.clear();
    MallCatalogue.clear();
  }
  TRole_SyncInfo sync;
};

// Each request replaces the caller's text and the shared writer's content. The writer holds only
// the second request at the end, so the two never run together.
TEST_F(RoleSync, RequestsAreThreeBytes) {
  std::string text = "old";
  sync.BuildExchangeListRequest(text);
  EXPECT_EQ(ToHex(text), "C1 06 01");
  sync.BuildMallCatalogueRequest(text);
  EXPECT_EQ(ToHex(text), "C1 06 02");
  EXPECT_EQ(ToHex(SharedMessageWriter->GetText()), "C1 06 02");
}

TEST_F(RoleSync, ExchangeListReadsPairs) {
  EXPECT_FALSE(sync.ExchangeListReceived);
  // A count word is followed by four bytes per entry, the item and then the price: 0A 00 64 00 is
  // item 10 at price 100.
  sync.ReadExchangeList(HexBytes("02 00 0A 00 64 00 0B 00 C8 00"));
  EXPECT_TRUE(sync.ExchangeListReceived);
  EXPECT_FALSE(sync.MallCatalogueReceived);
  ASSERT_EQ(ExchangeListCount(), 2);
  EXPECT_EQ(+CoinExchangeList[0].itemId, 10);
  EXPECT_EQ(+CoinExchangeList[0].price, 100);
  EXPECT_EQ(+CoinExchangeList[1].itemId, 11);
  EXPECT_EQ(+CoinExchangeList[1].price, 200);
  ExchangeEntry zero{};
  zero.itemId = 11;
  zero.price = 200;
  // Comparing the whole entry also covers windowData, which the reader must leave at zero in a new
  // entry.
  EXPECT_EQ(std::memcmp(&CoinExchangeList[1], &zero, sizeof zero), 0) << "other bytes start as 0";

  sync.Reset();
  EXPECT_FALSE(sync.ExchangeListReceived);
}

// The list is resized, not rebuilt: entry 0 survives the cut from 3 to 1, and only its item and
// price are overwritten.
TEST_F(RoleSync, ExchangeListResizeKeepsTheWindowsFieldsOfRemainingEntries) {
  CoinExchangeList.resize(3);
  for (ExchangeEntry& e : CoinExchangeList) e.windowData[0] = 7;
  sync.ReadExchangeList(HexBytes("01 00 05 00 06 00"));
  ASSERT_EQ(ExchangeListCount(), 1);
  EXPECT_EQ(+CoinExchangeList[0].itemId, 5);
  EXPECT_EQ(+CoinExchangeList[0].price, 6);
  EXPECT_EQ(CoinExchangeList[0].windowData[0], 7);
}

TEST_F(RoleSync, EmptyExchangeListEmptiesButEmptyBodyDoesNothing) {
  CoinExchangeList.resize(2);
  // An empty body does not count as a reply, so the list and the flag stay. A count of 0 is a real
  // reply that empties the list and sets the flag.
  sync.ReadExchangeList("");
  EXPECT_EQ(ExchangeListCount(), 2);
  EXPECT_FALSE(sync.ExchangeListReceived);
  sync.ReadExchangeList(HexBytes("00 00"));
  EXPECT_EQ(ExchangeListCount(), 0);
  EXPECT_TRUE(sync.ExchangeListReceived);
}

TEST_F(RoleSync, ExchangeCountIsCappedByTheBytesOfTheReply) {
  // 65,535 entries announced, two whole pairs and half of a third carried.
  sync.ReadExchangeList(HexBytes("FF FF 01 00 02 00 03 00 04 00 05 00"));
  // Ten bytes follow the count and a pair takes 4, so 10 / 4 gives 2 entries; the item 5 without a
  // price is dropped.
  ASSERT_EQ(ExchangeListCount(), 2);
  EXPECT_EQ(+CoinExchangeList[1].itemId, 3);
  EXPECT_EQ(+CoinExchangeList[1].price, 4);
  EXPECT_TRUE(sync.ExchangeListReceived);
}

// The body is a category count in one byte, then for each category a string16 title and a series
// count word, and for each series a title, an entry count word and the item and price pairs.
TEST_F(RoleSync, MallCatalogueReadsCategoriesSeriesAndEntries) {
  // 2 categories: "AB" with series "s" holding (10, 20), (11, 21) and series "" holding none;
  // "C" with no series.
  sync.ReadMallCatalogue(
      HexBytes("02"
               "02 00 41 42  02 00"
               "01 00 73  02 00  0A 00 14 00  0B 00 15 00"
               "00 00  00 00"
               "01 00 43  00 00"));
  EXPECT_TRUE(sync.MallCatalogueReceived);
  ASSERT_EQ(MallCatalogue.size(), 2u);
  EXPECT_EQ(MallCatalogue[0].name.str(), "AB");
  ASSERT_EQ(MallCatalogue[0].series.size(), 2u);
  EXPECT_EQ(MallCatalogue[0].series[0].name.str(), "s");
  ASSERT_EQ(MallCatalogue[0].series[0].entries.size(), 2u);
  EXPECT_EQ(MallCatalogue[0].series[0].entries[1].itemId, 11);
  EXPECT_EQ(MallCatalogue[0].series[0].entries[1].price, 21);
  EXPECT_TRUE(MallCatalogue[0].series[1].entries.empty());
  EXPECT_EQ(MallCatalogue[1].name.str(), "C");
  EXPECT_TRUE(MallCatalogue[1].series.empty());
}

TEST_F(RoleSync, MallWithOneEmptySeries) {
  sync.ReadMallCatalogue(HexBytes("01  00 00 01 00  00 00 00 00"));
  ASSERT_EQ(MallCatalogue.size(), 1u);
  ASSERT_EQ(MallCatalogue[0].series.size(), 1u);
  EXPECT_TRUE(MallCatalogue[0].series[0].entries.empty());
  EXPECT_TRUE(MallCatalogue[0].series[0].name.empty());
}

// The cut counts bytes, not characters, so 29 letters leave room for only the first byte of the
// pair B0 A1. The full title is still consumed from the body, or the series after it would be
// misread.
TEST_F(RoleSync, MallTitlesAreCutTo30Bytes) {
  TNetCommon_Write body;
  body.AddByte(1);
  body.AddString16(std::string(29, 'a') + "\xB0\xA1");  // the last character is cut in half
  body.AddWord(1);
  body.AddString16(std::string(40, 'b'));
  body.AddWord(0);
  sync.ReadMallCatalogue(body.GetText());
  ASSERT_EQ(MallCatalogue.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].name.str(), std::string(29, 'a') + "\xB0");
  ASSERT_EQ(MallCatalogue[0].series.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].series[0].name.str(), std::string(30, 'b'));
}

TEST_F(RoleSync, MallCountsAreCappedByTheBytesOfTheReply) {
  // 255 categories, each announcing 65,535 series of 65,535 entries, in a reply of 15 bytes.
  sync.ReadMallCatalogue(HexBytes("FF  00 00 FF FF  00 00 FF FF  01 00 02 00  03 00"));
  // The smallest category takes 4 bytes, an empty title's length word and a series count, and 14 /
  // 4 gives 3.
  ASSERT_EQ(MallCatalogue.size(), 3u);  // 14 bytes after the count hold at most 3 categories
  // After the first category's 4 bytes 10 remain, and a series also takes at least 4, which leaves
  // room for 2.
  ASSERT_EQ(MallCatalogue[0].series.size(), 2u);
  // The first series' header leaves 6 bytes, enough for one pair. The last two bytes, 03 00, are
  // then taken as the next title's length, with nothing behind them.
  ASSERT_EQ(MallCatalogue[0].series[0].entries.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].series[0].entries[0].itemId, 1);
  EXPECT_EQ(MallCatalogue[0].series[0].entries[0].price, 2);
  EXPECT_TRUE(MallCatalogue[0].series[1].entries.empty());  // the reply has ended
  EXPECT_TRUE(MallCatalogue[1].series.empty());
  EXPECT_TRUE(sync.MallCatalogueReceived);
}

TEST_F(RoleSync, MallResizeDropsAndZeroes) {
  MallCatalogue.resize(4);
  sync.ReadMallCatalogue(HexBytes("01  01 00 58  00 00"));
  ASSERT_EQ(MallCatalogue.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].name.str(), "X");
  // As with the exchange list, an empty body leaves the catalogue as it was.
  sync.ReadMallCatalogue("");
  EXPECT_EQ(MallCatalogue.size(), 1u);
}

}  // namespace
