// The auction (55, 56, 58, 60) and escort-agency and post-office job (71 to 77, 107) messages through the
// stage controller's dispatch: channel entries with their range checks, results that release, drop or
// add the pieces on auction, bids and states; job goods, pay, consigned goods, offered jobs and failed
// jobs; bodies cut short.
#include "handlers/commerce_fixture.h"
#include "services/companion_services.h"
#include "support/null_companion_services.h"

namespace {

class AuctionRepliesTest : public CommerceRepliesTest {
 protected:
  // The common layout of result codes 2 to 7 and 9.
  static std::string AuctionResult(uint8_t code, uint16_t item, uint8_t count, int32_t value) {
    return Le8(code) + Le8(0) + Le16(item) + Le16(7) + Le8(30) + Le8(count) + Le32(value);
  }
  static std::string MainRecord(uint8_t channel, uint8_t flag, int32_t seller, int32_t price) {
    return Le8(channel) + Le16(kCommerceSword) + Le16(7) + Le8(30) + Le8(flag) + Le32(seller) + Le8(3) +
           Le32(price);
  }
};

TEST_F(AuctionRepliesTest, AChannelEntryIsFilledAndRangeChecked) {
  // Without the auction open nothing is stored.
  EXPECT_TRUE(Send(55, MainRecord(1, 0, kCommerceAnn, 900)));
  TVO_SellsHandle& sells = MakeSellsHandle();
  windows.auctionVisible = true;
  sells.Channel(2).subItems[3].item = 55;
  Send(55, MainRecord(2, 0, kCommerceAnn, 900) + Le16(kCommerceGem) + Le16(1) + Le8(2) + Le8(3));
  const TAuctionEntry& entry = sells.Channel(2);
  EXPECT_EQ(entry.item, kCommerceSword);
  EXPECT_EQ(entry.itemName, "Sword");
  EXPECT_EQ(entry.sellerName, "Ann");
  EXPECT_EQ(entry.state, 3);
  EXPECT_EQ(entry.price, 900);
  EXPECT_EQ(entry.subItems[0].name, "Gem");
  EXPECT_EQ(entry.subItems[0].second, 3);
  EXPECT_EQ(entry.subItems[3].item, 0);  // cleared with the entry
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"auction 2 "});
  // A flag of 1 fills without redrawing; a stranger leaves the seller's name empty.
  Send(55, MainRecord(2, 1, kCommerceStranger, 5));
  EXPECT_EQ(sells.Channel(2).price, 5);
  EXPECT_EQ(sells.Channel(2).sellerName, "");
  EXPECT_TRUE(windows.Take().empty());
  // A channel outside 1..4, a negative seller or price: nothing of the record is stored.
  for (const std::string& bad : {MainRecord(5, 0, kCommerceAnn, 1), MainRecord(0, 0, kCommerceAnn, 1),
                                 MainRecord(3, 0, -1, 1), MainRecord(3, 0, kCommerceAnn, -1)}) {
    EXPECT_FALSE(Send(55, bad));
  }
  EXPECT_EQ(sells.Channel(3).item, 0);
  // A sub-record cut short keeps the main record.
  EXPECT_FALSE(Send(55, MainRecord(4, 1, kCommerceAnn, 7) + Le16(kCommerceGem)));
  EXPECT_EQ(sells.Channel(4).price, 7);
}

TEST_F(AuctionRepliesTest, ResultsReleaseDropOrAddThePiecesOnAuction) {
  for (int i = 0; i < 3; ++i) qo_Role->AddItem(kCommerceSword, 7, 30, 21);
  // Code 3 with count 2 releases two pieces and tells once.
  Send(56, AuctionResult(3, kCommerceSword, 2, 0));
  EXPECT_EQ(Pieces(kCommerceSword, 21), 1);
  EXPECT_EQ(Pieces(kCommerceSword, 0), 2);
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("您的钱不够喔")});
  // Sold: the money, the piece gone; while the auction was not interrupted its handle stays.
  MakeSellsHandle();
  Send(56, AuctionResult(4, kCommerceSword, 1, 4000));
  EXPECT_EQ(qo_Role->Money, 4000u);
  EXPECT_EQ(Pieces(kCommerceSword, 21), 0);
  EXPECT_NE(VO_SellsHandle, nullptr);
  h.stage->AuctionInterrupted = true;
  Send(56, AuctionResult(7, kCommerceSword, 1, 0));
  EXPECT_FALSE(h.stage->AuctionInterrupted);
  EXPECT_EQ(VO_SellsHandle, nullptr);
  // Bought: the pieces come into the bags.
  Send(56, AuctionResult(9, kCommerceGem, 2, 100));
  EXPECT_EQ(Pieces(kCommerceGem), 2);
  EXPECT_EQ(qo_Role->Money, 100u);
  Send(56, Le8(1) + Le8(3) + Le16(kCommerceGem) + Le16(0) + Le16(0) + Le32(5) + Le32(-5));
  // The body may end after the amount.
  EXPECT_TRUE(Send(56, Le8(1) + Le8(4) + Le16(kCommerceGem) + Le16(0) + Le16(0) + Le32(5)));
  windows.auctionVisible = true;
  Send(56, Le8(8) + Le8(2) + Le16(kCommerceGem) + Le16(0) + Le16(0) + Le32(5));
  Send(56, Le8(10) + Le8(0) + Le16(kCommerceGem) + Le16(0) + Le16(0) + Le32(60));
  Send(56, Le8(11) + Le8(0) + Le16(kCommerceGem) + Le16(0) + Le16(0) + Le32(50));
  EXPECT_EQ(qo_Role->Money, 50u);
  Send(56, Le8(0));
  Send(56, Le8(12));
  EXPECT_EQ(
      hud.Take(),
      (std::vector<std::string>{
          GB("您的") + "Sword" + GB("已经") + GB("拍卖成功"), GB("拍卖失败"), GB("您已经成功买到") + "Gem",
          GB("您的") + "Gem" + GB("已经列入") + GB("第") + "3" + GB("拍卖") + GB("频道"),
          GB("您的") + "Gem" + GB("已经列入") + GB("第") + "4" + GB("拍卖") + GB("频道"),
          GB("您的") + "Gem" + GB("将在") + GB("第") + "2" + GB("频道") + GB("拍卖"),
          GB("您已经成功买到") + "Gem" + GB("您的物品将存放于镖局"), GB("您已经成功买到")}));
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"auction 2 Gem"});
  // A negative value where none may be ends the message before its effect.
  EXPECT_FALSE(Send(56, AuctionResult(2, kCommerceGem, 1, -1)));
  EXPECT_EQ(Pieces(kCommerceGem), 2);
}

TEST_F(AuctionRepliesTest, BidsAndStates) {
  TVO_SellsHandle& sells = MakeSellsHandle();
  sells.Channel(1).state = 4;
  Send(58, Le32(kCommerceAnn) + Le8(1) + Le32(650));
  EXPECT_EQ(sells.Channel(1).sellerName, "Ann");
  EXPECT_EQ(sells.Channel(1).price, 650);
  EXPECT_EQ(sells.Channel(1).state, 0);
  // A bidder outside the directory: the name is emptied, the price and the counter still change.
  sells.Channel(1).state = 3;
  Send(58, Le32(kCommerceStranger) + Le8(1) + Le32(700));
  EXPECT_EQ(sells.Channel(1).sellerName, "");
  EXPECT_EQ(sells.Channel(1).price, 700);
  EXPECT_EQ(sells.Channel(1).state, 0);
  Send(60, Le8(1) + Le8(6));
  EXPECT_EQ(sells.Channel(1).state, 6);
  h.stage->AuctionInterrupted = true;
  Send(60, Le8(1) + Le8(9));
  EXPECT_EQ(sells.Channel(1).state, 6);
  h.stage->AuctionInterrupted = false;
  for (const auto& [type, body] :
       std::vector<std::pair<uint8_t, std::string>>{{58, Le32(kCommerceAnn) + Le8(5) + Le32(1)},
                                                    {58, Le32(kCommerceAnn) + Le8(1)},
                                                    {60, Le8(0) + Le8(1)},
                                                    {60, Le8(1)},
                                                    {56, Le8(4) + Le8(0) + Le16(kCommerceGem)},
                                                    {56, ""}}) {
    EXPECT_FALSE(Send(type, body)) << int(type);
  }
  EXPECT_EQ(sells.Channel(1).state, 6);
}

using JobRepliesTest = CommerceRepliesTest;

TEST_F(JobRepliesTest, JobGoodsAndPay) {
  Send(71, Le16(kCommerceSword) + Le16(7) + Le8(30));
  EXPECT_EQ(Pieces(kCommerceSword), 1);
  MakeBodyGaurdHandle();
  Send(76, Le16(kCommerceGem) + Le16(1) + Le8(1) + Le32(80));
  EXPECT_EQ(Pieces(kCommerceGem), 1);
  EXPECT_EQ(qo_Role->Money, 80u);
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  EXPECT_EQ(hud.Take(),
            (std::vector<std::string>{GB("获得打工物品") + "a blade", GB("获得打工物品") + "a stone"}));
  // Paid: the job items leave with their handles; the gains may be negative.
  TVO_BodyGaurdHandle& agency = MakeBodyGaurdHandle();
  agency.JobItem = kCommerceSword;
  agency.JobSecondValue = 7;
  agency.JobGrade = 30;
  TVO_PostOfficeHandle& post = MakePostOfficeHandle();
  post.JobItem = kCommerceGem;
  post.JobSecondValue = 1;
  post.JobGrade = 1;
  qo_Role->WorldExperience = 4000000000u;
  qo_Role->Fame = 10;
  Send(72, Le32(30) + Le32(-1) + Le32(25));
  EXPECT_EQ(Pieces(kCommerceSword), 0);
  EXPECT_EQ(Pieces(kCommerceGem), 0);
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  EXPECT_EQ(VO_PostOfficeHandle, nullptr);
  EXPECT_EQ(talk.hidden, 1);
  EXPECT_EQ(qo_Role->Money, 30u);
  EXPECT_EQ(qo_Role->Fame, 25u);
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{GB("获得金钱") + "-50", GB("获得江湖历练") + "-4000000001",
                                                  GB("获得名声") + "15"}));
}

TEST_F(JobRepliesTest, ConsignedGoodsListAndNotices) {
  const std::string ten = "TenLetters";
  // Without the agency's dialogue the list is ignored.
  Send(73, Le8(3) + "Ann" + Le16(kCommerceSword) + Le16(0) + Le8(1));
  EXPECT_TRUE(windows.Take().empty());
  TVO_BodyGaurdHandle& agency = MakeBodyGaurdHandle();
  Send(73, Le8(10) + ten + Le16(kCommerceSword) + Le16(0) + Le8(1) + Le8(11) + ten + "!" +
               Le16(kCommerceGem) + Le16(2) + Le8(1));
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"goods|Sword" + std::string(20, ' ') + ten + "|",
                                                      "goods|Gem" + std::string(22, ' ') + ten + "..|"}));
  ASSERT_EQ(agency.Consigned.size(), 2u);
  EXPECT_EQ(agency.Consigned[1].nameLength, 11);
  EXPECT_EQ(agency.Consigned[1].secondValue, 2);
  EXPECT_EQ(agency.JobState, 1);
  // Consigned by another player: the money, and a notice only for a known other consigner with goods.
  Send(74, Le32(kCommerceAnn) + Le16(0) + "xyz" + Le32(11));
  EXPECT_EQ(qo_Role->Money, 11u);
  Send(74, Le32(kCommerceAnn) + Le16(2) + "xyz" + Le32(12));
  Send(74, Le32(kCommerceOwn) + Le16(2) + "xyz" + Le32(13));
  Send(74, Le32(kCommerceStranger) + Le16(2) + "xyz" + Le32(14));
  EXPECT_EQ(qo_Role->Money, 14u);
  Send(75, Le16(kCommerceGem) + Le16(2) + Le8(1) + Le16(kCommerceGem) + Le16(2) + Le8(1));
  EXPECT_EQ(Pieces(kCommerceGem), 2);
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{"Ann" + GB("托镖给您"), GB("您已成功领取物品")}));
}

TEST_F(JobRepliesTest, OfferedJobsGoToTheirWindows) {
  // Without the dialogue that asked, nothing is shown.
  Send(77, Le8(1) + Le32(500));
  Send(77, Le8(2) + Le32(500));
  EXPECT_TRUE(windows.Take().empty());
  MakePostOfficeHandle();
  MakeBodyGaurdHandle();
  Send(77, Le8(1) + Le32(1000) + Le32(1001));
  Send(77, Le8(6) + Le32(7));
  Send(77, Le8(7) + Le32(7));
  Send(77, Le8(0) + Le32(7));
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"post " + GB("报酬") + " 1000 " + GB("元的工作"),
                                                      "post " + GB("报酬") + "1001 " + GB("元的工作"),
                                                      "agency " + GB("报酬") + " 7 " + GB("元的工作")}));
  EXPECT_EQ(VO_PostOfficeHandle->Jobs, (std::vector<int32_t>{1000, 1001}));
  EXPECT_EQ(talk.hidden, 2);
}

class PetRefresh : public TNullCompanionServices {
 public:
  void RefreshPetItems() override { ++refreshed; }
  int32_t refreshed = 0;
};

TEST_F(JobRepliesTest, FailedJobsTakeTheirGoodsAndTellOncePerRecord) {
  PetRefresh pets;
  ScopedGlobal<TCompanionServices> petSlot(CompanionServices, &pets);
  items.Add({.id = 47040, .kind = 1, .maxUses = 1, .weight = 1});
  qo_Role->AddItem(47040, 0, 1, 20);
  qo_Role->AddItem(47040, 0, 1, 2);
  qo_Role->AddItem(47040, 0, 1, 0);
  // Three pieces: the normal one first, then the quick-bar-linked one, then the one in use.
  Send(107, Le16(47040) + Le16(0) + Le8(1) + Le8(2) + Le16(47040) + Le16(0) + Le8(1) + Le8(1) +
                Le16(kCommerceGem) + Le16(0) + Le8(1) + Le8(0));
  EXPECT_EQ(Pieces(47040, 0) + Pieces(47040, 20) + Pieces(47040, 2), 0);
  EXPECT_EQ(hud.Take(), std::vector<std::string>(2, "2:" + GB("保镖失败！")));
  EXPECT_EQ(pets.refreshed, 1);
  // A record cut short keeps the records before it.
  qo_Role->AddItem(47040, 0, 1, 0);
  qo_Role->AddItem(47040, 0, 1, 0);
  EXPECT_FALSE(Send(107, Le16(47040) + Le16(0) + Le8(1) + Le8(1) + Le16(47040)));
  EXPECT_EQ(Pieces(47040), 1);
}

TEST_F(JobRepliesTest, JobBodiesCutShort) {
  MakeBodyGaurdHandle();
  MakePostOfficeHandle();
  for (const auto& [type, body] :
       std::vector<std::pair<uint8_t, std::string>>{{71, Le16(kCommerceSword) + Le16(7)},
                                                    {72, Le32(1) + Le32(2)},
                                                    {73, Le8(5) + "Ann"},
                                                    {74, Le32(kCommerceAnn) + Le16(1) + "xyz"},
                                                    {75, Le16(kCommerceGem) + Le16(2)},
                                                    {76, Le16(kCommerceGem) + Le16(2) + Le8(1)},
                                                    {77, Le8(1) + Le16(1)},
                                                    {77, ""}}) {
    EXPECT_FALSE(Send(type, body)) << int(type);
  }
  EXPECT_EQ(Pieces(kCommerceSword) + Pieces(kCommerceGem), 0);
  EXPECT_NE(VO_BodyGaurdHandle, nullptr);
  EXPECT_TRUE(hud.Take().empty());
  EXPECT_TRUE(windows.Take().empty());
}

}  // namespace
