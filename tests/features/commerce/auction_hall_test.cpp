// The auction hall: opened once by its command and left with its leave message and every set-aside slot
// given back; bids above the counter byte + 100 only; the rank lines' columns, the places pop-up and how
// the places follow the channels; the price's right edge; the places query's pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auction_fixture.h"
#include "common/format.h"
#include "ui/window_factory.h"

namespace {

using AuctionHallTest = AuctionTest;

TEST_F(AuctionHallTest, TheHallOpensOnceAndLeavingItSendsTheLeaveMessageAndGivesTheBatchBack) {
  OpenAuctionHall();
  ASSERT_NE(VO_SellsMainForm, nullptr);
  ASSERT_NE(VO_SellsHandle, nullptr);
  TVO_SellsMainForm* hall = VO_SellsMainForm;
  EXPECT_EQ(SentHex(), "34");
  EXPECT_TRUE(hall->visible);
  EXPECT_EQ(manager.modalWindow, hall);
  EXPECT_TRUE(manager.IsRegistered(hall));
  // The command again while the hall is open: nothing.
  OpenAuctionHall();
  EXPECT_EQ(VO_SellsMainForm, hall);
  EXPECT_EQ(SentHex(), "");

  // Two swords set aside for a batch; a bid question still open.
  role.AddItem(kAuctionSword, 0, 5, 0);
  role.AddItem(kAuctionSword, 0, 5, 0);
  TVO_SellsSelectObjForm& selection = OpenSelection(1);
  EXPECT_EQ(manager.modalWindow, &selection);
  selection.AddSlotToBatch(1, 0);
  selection.AddSlotToBatch(1, 1);
  EXPECT_EQ(Held(kAuctionSword, kAuctionSetAside), 2);
  VO_SellsHandle->Channels[0].item = kAuctionSword;
  VO_SellsHandle->AskBid(0);
  ASSERT_TRUE(input.numberAnswer);

  // A battle leaves the hall through the commerce service.
  CommerceLive().LeaveAuction();
  EXPECT_EQ(SentHex(), "24 02");
  EXPECT_EQ(VO_SellsMainForm, nullptr);
  EXPECT_EQ(VO_SellsSelectObjForm, nullptr);
  EXPECT_EQ(VO_SellsHandle, nullptr);
  EXPECT_FALSE(CommerceLive().AuctionWindowExists());
  EXPECT_EQ(Held(kAuctionSword), 2);
  EXPECT_EQ(manager.modalWindow, nullptr);
  EXPECT_FALSE(manager.IsRegistered(hall));
  // The question answered after the hall closed sends nothing.
  input.numberAnswer(true, 5000);
  EXPECT_EQ(SentHex(), "");
  manager.FlushQueues();
  // Leaving again (a second battle) does nothing.
  CommerceLive().LeaveAuction();
  EXPECT_EQ(SentHex(), "");
}

TEST_F(AuctionHallTest, ABidMustExceedTheCounterByteByMoreThanAHundredWhateverThePrice) {
  struct Case {
    uint8_t counter;
    int32_t price;
    int32_t bid;
    std::string sentPrefix;  // empty: refused
  };
  const std::vector<Case> cases = {
      {0, 500000, 100, ""}, {0, 500000, 101, "36 02 65 00 00 00"},
      {50, 10, 150, ""},    {50, 10, 151, "36 02 97 00 00 00"},
      {0, 0, -7, ""},  // a negative amount counts as 0
  };
  TVO_SellsMainForm& hall = OpenHall();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bid);
    TAuctionEntry& channel = VO_SellsHandle->Channels[1];
    channel.item = kAuctionSword;
    channel.state = c.counter;
    channel.price = c.price;
    VO_SellsHandle->AskBid(1);
    EXPECT_EQ(manager.modalWindow, &input);
    ASSERT_TRUE(input.numberAnswer);
    input.numberAnswer(true, c.bid);
    const std::string sent = SentHex();
    if (c.sentPrefix.empty()) {
      EXPECT_EQ(sent, "");
      EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的喊价太低了")});
    } else {
      EXPECT_EQ(sent.substr(0, c.sentPrefix.size()), c.sentPrefix);
      EXPECT_EQ(sent.size(), std::string("36 02 65 00 00 00 00").size());
      EXPECT_EQ(Notices(), std::vector<std::string>{});
    }
    EXPECT_EQ(manager.modalWindow, &hall) << "the hall takes the modality back";
  }
  // A cancelled question sends nothing; a channel without an item on sale asks nothing.
  VO_SellsHandle->AskBid(1);
  input.numberAnswer(false, -1);
  EXPECT_EQ(SentHex(), "");
  input.numberAnswer = nullptr;
  VO_SellsHandle->AskBid(3);
  EXPECT_FALSE(input.numberAnswer);
  EXPECT_EQ(Notices(), std::vector<std::string>{});
}

TEST(AuctionRankLines, TheNameKeepsTwentyTwoBytesAndThePlaceTheLastThree) {
  const std::string longName(30, 'a');
  const std::string sword = "sword" + std::string(17, ' ');  // the name's 22 bytes
  EXPECT_EQ(AuctionRankLine("sword", 3), sword + "  3");
  EXPECT_EQ(AuctionRankLine(longName, 12), std::string(22, 'a') + " 12");
  struct Case {
    std::string line;
    std::string name;
    int32_t place;
  };
  const std::vector<Case> cases = {
      {sword + "  3", "sword", 3},
      {Format("%-22s%3u", longName.c_str(), 7u), longName, 7},  // as the server's list builds it
      {sword + "  x", "sword", 0},                              // not a number
      {"sword", "sword", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AuctionRankName(c.line), c.name.substr(0, 22)) << c.line;
    EXPECT_EQ(AuctionRankPlace(c.line), c.place) << c.line;
  }
  // The price's left edge: right-aligned on 8-pixel digits from 108 + 167 x channel + 150.
  EXPECT_EQ(AuctionPriceLeft(2, 500000), 544);
  EXPECT_EQ(AuctionPriceLeft(0, 0), 250);
}

TEST_F(AuctionHallTest, TheRankListsFillThePopUpAndThePlacesFollowTheChannels) {
  TVO_SellsMainForm& hall = OpenHall();
  TCommerceLive& live = CommerceLive();
  const auto line = [](const std::string& name, int32_t place) {
    return Format("%-22s%3u", name.c_str(), static_cast<unsigned>(place));
  };
  const std::string longName(30, 'a');
  live.ClearAuctionLists();
  for (const auto& [name, place] : std::vector<std::pair<std::string, int32_t>>{
           {"sword", 0}, {"sword", 1}, {"sword", 2}, {"sword", 3}, {"axe", 5}, {"bow", 4}, {"club", 6}})
    live.AddAuctionLine(1, line(name, place));
  live.AddAuctionLine(3, line(longName, 7));
  live.AddAuctionLine(5, line("herb", 1));
  EXPECT_FALSE(live.AuctionListVisible());
  live.RefreshAuctionLists();
  manager.FlushQueues();
  EXPECT_TRUE(live.AuctionListVisible());
  const std::string header1 = GB("第一频道") + std::string(13, ' ') + GB("顺位");
  const std::string header3 = GB("第三频道") + std::string(13, ' ') + GB("顺位");
  EXPECT_EQ(hall.combined,
            (std::vector<std::string>{header1, line("sword", 0), line("sword", 1), line("sword", 2),
                                      line("sword", 3), line("axe", 5), line("bow", 4), line("club", 6),
                                      header3, std::string(22, 'a') + "  7"}));
  EXPECT_EQ(hall.headerIndex, (std::array<int32_t, 4>{0, -1, 8, -1}));
  EXPECT_EQ(hall.rankPop->itemCount, 10);

  // The channel's item sold (55 with quantity 0): every place moves up one, a line at place 0 goes; a
  // line at places 2..6 named like exactly one waiting item (not the first) takes that item's place.
  TAuctionEntry& channel = VO_SellsHandle->Channels[0];
  channel.subItems[0].name = "bow";
  channel.subItems[1].name = "axe";
  channel.subItems[3].name = "club";
  channel.subItems[4].name = "club";
  live.ShowAuctionChannel(1, "");
  EXPECT_EQ(hall.rankLists[0], (std::vector<std::string>{line("sword", 0), line("sword", 1), line("sword", 2),
                                                         line("axe", 1), line("bow", 3), line("club", 5)}));
  EXPECT_EQ(hall.combined.size(), 9u);
  // Told the own item is on sale: the first line of its name goes to place 1, unless it is at place 0.
  live.ShowAuctionChannel(1, "bow");
  EXPECT_EQ(hall.rankLists[0][4], line("bow", 1));
  live.ShowAuctionChannel(1, "sword");
  EXPECT_EQ(hall.rankLists[0][0], line("sword", 0));
  // A name over 22 bytes is found by its first 22; a channel without lines changes nothing.
  live.ShowAuctionChannel(3, longName);
  EXPECT_EQ(hall.rankLists[2][0], std::string(22, 'a') + "  1");
  live.ShowAuctionChannel(2, "");
  live.ShowAuctionChannel(9, "");
  EXPECT_TRUE(hall.rankLists[1].empty());
}

TEST_F(AuctionHallTest, ThePlacesAreAskedAtMostOnceInThreeSeconds) {
  TVO_SellsMainForm& hall = OpenHall();
  hall.MouseDown({}, 120, 465);
  hall.MouseDown({}, 200, 470);
  EXPECT_EQ(SentHex(), "94 13");
  hall.MouseDown({}, 300, 465);  // beside the text
  FrameTick += 3001;
  hall.MouseDown({}, 300, 465);
  EXPECT_EQ(SentHex(), "");
  hall.MouseDown({}, 120, 465);
  EXPECT_EQ(SentHex(), "94 13");
}

}  // namespace
