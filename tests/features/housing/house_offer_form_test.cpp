// The rent and plot-sale offer window behind 188/11 and 188/35: what it shows, the answers it sends, the
// money and tenancy an accepted rent changes (only when the money covers it), and the battle that drops
// an offer or closes the window.
#include "features/housing/house_offer_form.h"

#include "features/housing/house_commerce_fixture.h"
#include "support/family_body.h"

namespace {

// Feeds offers in as message bodies and compares the answers byte for byte. A rent offer carries
// floor, owner and rent; the answer repeats them and adds 1 for accepted or 2 for refused.
class HouseOfferFormTest : public HouseCommerceTest {
 protected:
  static std::string RentOffer(uint16_t floor, int32_t ownerId, int32_t rent) {
    return TFamilyBody(11).Word(floor).Long(ownerId).Long(rent).Bytes();
  }
  // The listed house of plot 3 of 21001, owned by Ann, and one of plot 4.
  static void ListHouses() {
    std::vector<Rmav_EmptySpace>& houses = HomeHandle().houses;
    houses.assign(2, Rmav_EmptySpace{});
    // Both houses share the map, so only the plot and the scene list can tell which one an offer
    // means.
    houses[0].map = houses[1].map = 21001;
    houses[0].plot = 3;
    houses[0].owner = kAnnId;
    // A loan above 0 makes it visible that accepting the rent sets it to 0.
    houses[0].loanLeft = 5;
    houses[0].scenes = {kGroundFloor, kGroundFloor + 1};
    houses[1].plot = 4;
    houses[1].scenes = {kGroundFloor + 2, kGroundFloor + 3};
  }
};

TEST_F(HouseOfferFormTest, AnAcceptedRentMakesTheOwnCharacterTheTenant) {
  ListHouses();
  // Exactly the rent: equal money is enough and leaves 0.
  qo_Role->Money = 300;
  ASSERT_TRUE(Send(188, RentOffer(kGroundFloor + 1, kAnnId, 300)));
  ASSERT_NE(mav_TradeAnsForm, nullptr);
  EXPECT_EQ(manager.modalWindow, mav_TradeAnsForm);
  EXPECT_EQ(mav_TradeAnsForm->address, GB("雁阳村3号")) << "the upper floor names the same plot";
  EXPECT_EQ(mav_TradeAnsForm->offererName, "Ann");
  const std::vector<Tmav_TradeAnsForm::TOfferText> texts = mav_TradeAnsForm->Texts();
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[4].text.text, GB("雁阳村3号"));
  EXPECT_EQ(texts[4].colour, Tmav_TradeAnsForm::kAddressColour);
  EXPECT_EQ(texts[6].text.text, GB("300 两"));
  mav_TradeAnsForm->Accept();
  EXPECT_EQ(mav_TradeAnsForm, nullptr);
  // Family 158, kind 12, then the floor, the owner 0x2222 and the rent 0x12C = 300, low bytes
  // first, and the final 1.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 0C 42 5A 22 22 00 00 2C 01 00 00 01"});
  EXPECT_EQ(qo_Role->Money, 0u);
  const std::vector<Rmav_EmptySpace>& houses = HomeHandle().houses;
  EXPECT_EQ(houses[0].tenant, static_cast<uint32_t>(kOwnId));
  EXPECT_EQ(houses[0].loanLeft, 0);
  EXPECT_EQ(houses[1].tenant, 0u) << "another house stays";
}

TEST_F(HouseOfferFormTest, ARentAboveTheMoneyIsAnsweredButChangesNothingHere) {
  ListHouses();
  // One below the rent. The acceptance is still sent, but the money and the tenant stay as they
  // were.
  qo_Role->Money = 299;
  ASSERT_TRUE(Send(188, RentOffer(kGroundFloor, 0x7777, 300)));
  EXPECT_EQ(mav_TradeAnsForm->offererName, "") << "a player the client does not know";
  mav_TradeAnsForm->Accept();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 0C 41 5A 77 77 00 00 2C 01 00 00 01"});
  EXPECT_EQ(qo_Role->Money, 299u);
  EXPECT_EQ(HomeHandle().houses[0].tenant, 0u);

  // A second offer refills the open window; an unknown offerer keeps the name before.
  ASSERT_TRUE(Send(188, RentOffer(kGroundFloor, kBobId, 10)));
  Tmav_TradeAnsForm* window = mav_TradeAnsForm;
  // The window is reused, so the offer of 10 gets no answer of its own. The refusal below carries
  // the second offer's owner and its price, 0x14 = 20.
  ASSERT_TRUE(Send(188, RentOffer(kGroundFloor, 0x7777, 20)));
  EXPECT_EQ(mav_TradeAnsForm, window);
  EXPECT_EQ(window->offererName, "Bob");
  EXPECT_EQ(window->price, 20);
  window->Refuse();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 0C 41 5A 77 77 00 00 14 00 00 00 02"});
  EXPECT_EQ(mav_TradeAnsForm, nullptr);
}

TEST_F(HouseOfferFormTest, APlotSaleShowsNoAddressAndLowersTheMoneyByThePrice) {
  qo_Role->Money = 5000;
  // A plot sale names map, plot, player and price. Its window has six texts where the rent window
  // has eight, the address being left out.
  ASSERT_TRUE(Send(188, TFamilyBody(35).Word(22000).Byte(2).Long(kBobId).Long(1000).Bytes()));
  ASSERT_NE(mav_TradeAnsForm, nullptr);
  const std::vector<Tmav_TradeAnsForm::TOfferText> texts = mav_TradeAnsForm->Texts();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[3].text.text, GB("租卖价钱"));
  EXPECT_EQ(texts[5].text.text, GB("欲买此地请点选确定"));
  mav_TradeAnsForm->Accept();
  // 22000 = F0 55.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 1B F0 55 02 33 33 00 00 E8 03 00 00 01"});
  EXPECT_EQ(qo_Role->Money, 4000u);
}

TEST_F(HouseOfferFormTest, ABattleDropsTheOfferAndClosesTheWindowUnanswered) {
  battle.running = true;
  // The message counts as handled although the battle drops the offer, so Send is still true.
  ASSERT_TRUE(Send(188, RentOffer(kGroundFloor, kAnnId, 300)));
  EXPECT_EQ(mav_TradeAnsForm, nullptr);
  battle.running = false;
  ASSERT_TRUE(Send(188, RentOffer(kGroundFloor, kAnnId, 300)));
  ASSERT_NE(mav_TradeAnsForm, nullptr);
  manager.DrawWindows();
  EXPECT_NE(mav_TradeAnsForm, nullptr);
  battle.running = true;
  // An open window notices the battle when it is drawn, not when the battle starts. It then closes
  // without sending a refusal.
  manager.DrawWindows();
  EXPECT_EQ(mav_TradeAnsForm, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
