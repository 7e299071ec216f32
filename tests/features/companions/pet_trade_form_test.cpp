// The pet trade from the server's bytes to the window and the bytes it sends: the owner's side (the pet
// offered at once, the buyer's buttons refused, the buyer's items and money received at completion), the
// buyer's side (offers listed and taken from the bags as the server accepts them, holes reused, the take
// back, the money question with a non-number, the lock by confirmation and the partner's states), the
// completion's money kept within 32 bits, the information page's derived values and the page and list
// scrolling.
#include "features/companions/pet_trade_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/companion_live.h"
#include "pet_trade_fixture.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/labels.h"
#include "ui/scroll_bars.h"

namespace {

using PetTradeFormTest = PetTradeTest;

TEST_F(PetTradeFormTest, TheOwnerOffersThePetAtOnceAndReceivesTheBuyersOfferAtCompletion) {
  Tfy_PetTradeForm& w = StartTrade(true);
  // 151/23/1 with the kind, 0, the kind's uses byte, 1.
  EXPECT_EQ(Sent(), "97 17 01 29 CB 00 00 05 01");
  EXPECT_EQ(w.side, Tfy_PetTradeForm::kOwnerSide);
  EXPECT_TRUE(w.visible);
  EXPECT_TRUE(manager.modal);
  EXPECT_EQ(manager.modalWindow, &w);
  EXPECT_TRUE(CompanionLive().PetTradeTrading());
  EXPECT_EQ(w.info.firstName, "me");
  EXPECT_EQ(w.info.secondName, "BB");
  EXPECT_EQ(w.figure, Tqo_Role::PetItemFigure(kPetTradeKind));

  // The buyer's buttons are refused with the notice; nothing opens and nothing is sent.
  w.MoneyClick();
  w.AddItemsClick();
  EXPECT_EQ(hud.TakeNotices(), "0 " + GB("拥有Q宝的交易方,无法使用此按钮!") + "|0 " +
                                   GB("拥有Q宝的交易方,无法使用此按钮!") + "|");
  EXPECT_EQ(manager.modalWindow, &w);
  EXPECT_EQ(w.itemSelect, nullptr);

  // Both sides list the pet and the buyer's offer; the owner's bags do not change until completion.
  Server(PetTradeItemsBody(kWorldOwnId, 1, {{kPetTradeKind, 0, 5}}));
  Server(PetTradeItemsBody(kPetTradePartner, 1, {{kPetTradeSword, 2, 3}}));
  EXPECT_EQ(w.petCount, 1);
  EXPECT_EQ(w.itemCount, 1);
  EXPECT_EQ(Held(kPetTradeSword), 0);
  // A right click on the owner's side asks nothing, and ends the modality as every pet cell's does.
  w.cells[0]->RightMouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), "");
  EXPECT_FALSE(manager.modal);

  Server(PetTradeMoneyBody(kPetTradePartner, 500));
  EXPECT_EQ(w.moneyLabel->caption, "500");
  qo_Role->Money = 1000;
  Server(PetTradeDoneBody());
  EXPECT_EQ(qo_Role->Money, 1500u);
  EXPECT_EQ(Held(kPetTradeSword), 1);
  EXPECT_EQ(Held(kPetTradeKind), 0) << "the pet itself moves by the slot messages";
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("完成Q宝交易!") + "|");
  manager.FlushQueues();
  EXPECT_FALSE(w.visible);
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(fy_PetTradeForm, &w) << "the window is kept for the next trade";
}

TEST_F(PetTradeFormTest, TheBuyersOffersLeaveTheBagsAsAcceptedAndAFreedEntryIsReused) {
  for (uint16_t item : {kPetTradeSword, kPetTradeRing, kPetTradeBoots, kPetTradeActivated})
    qo_Role->AddItem(item, 0, 0, 0);
  Tfy_PetTradeForm& w = StartTrade(false);
  EXPECT_EQ(Sent(), "") << "only the owner offers a pet";
  EXPECT_EQ(w.side, Tfy_PetTradeForm::kBuyerSide);

  Server(PetTradeItemsBody(kWorldOwnId, 1, {{kPetTradeSword}, {kPetTradeRing}, {kPetTradeBoots}}));
  EXPECT_EQ(Held(kPetTradeSword) + Held(kPetTradeRing) + Held(kPetTradeBoots), 0);
  EXPECT_EQ(w.rows, 7);
  Server(PetTradeItemsBody(kWorldOwnId, 2, {{kPetTradeRing}}));
  EXPECT_EQ(Held(kPetTradeRing), 1);
  EXPECT_EQ(w.itemCount, 2);
  Server(PetTradeItemsBody(kWorldOwnId, 1, {{kPetTradeActivated}}));
  EXPECT_EQ(w.items[1].item, kPetTradeActivated) << "the hole of the removed entry";
  // A cell's tooltip prices its entry by the entry's value (0 for an offer), not as "no price".
  TPetCellEntry shown;
  ASSERT_TRUE(w.PetCellEntry(*w.cells[1], shown));
  EXPECT_EQ(shown.item, kPetTradeActivated);
  EXPECT_EQ(shown.price, 0);
  EXPECT_EQ(w.rows, 7);
  // Seven rows, six visible: the first row goes from 0 to 1.
  w.ListScrollDown();
  w.ListScrollDown();
  EXPECT_EQ(w.firstRow, 1);
  EXPECT_EQ(w.listThumb->top, Tfy_PetTradeForm::kListThumbLast);
  w.ListScrollUp();
  w.ListScrollUp();
  EXPECT_EQ(w.firstRow, 0);

  // The take back is a request; the entry changes when the server answers.
  w.cells[1]->RightMouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), "97 17 02 6A 00 00 00 00 01");
  EXPECT_EQ(w.items[1].item, kPetTradeActivated);
  // A removal of an entry the list does not hold changes nothing; nor does item 0, which would match a
  // hole.
  Server(PetTradeItemsBody(kWorldOwnId, 2, {{kPetTradeRing}}));
  w.RemoveEntry(0, 0, 0);
  EXPECT_EQ(w.itemCount, 3);
  EXPECT_EQ(Held(kPetTradeRing), 1);

  // The server cancels (state 2): every offered item returns, the window stays as it was.
  Server(PetTradeStateBody(2));
  EXPECT_EQ(Held(kPetTradeSword) + Held(kPetTradeBoots) + Held(kPetTradeActivated), 3);
  EXPECT_EQ(w.itemCount, 0);
  EXPECT_TRUE(w.visible);
  EXPECT_TRUE(w.editable);
  EXPECT_FALSE(CompanionLive().PetTradeTrading());
}

TEST_F(PetTradeFormTest, TheMoneyQuestionSendsOnlyANumberAndGivesTheModalityBack) {
  Tfy_PetTradeForm& w = StartTrade(false);
  struct Case {
    const char* typed;
    bool ok;
    std::string sent;
  };
  const Case cases[] = {
      {"300", true, "97 18 2C 01 00 00"},
      {"", true, ""},  // no number: nothing is offered
      {"300", false, ""},
  };
  for (const Case& c : cases) {
    w.MoneyClick();
    ASSERT_EQ(manager.modalWindow, &input) << c.typed;
    input.Editor().SetText(c.typed);
    if (c.ok) {
      input.Confirm();
    } else {
      input.Cancel();
    }
    EXPECT_EQ(Sent(), c.sent) << c.typed << " " << c.ok;
    EXPECT_TRUE(manager.modal);
    EXPECT_EQ(manager.modalWindow, &w) << c.typed << " " << c.ok;
  }
}

TEST_F(PetTradeFormTest, ConfirmingLocksTheBuyerUntilTheServerReportsAWithdrawal) {
  qo_Role->AddItem(kPetTradeSword, 0, 0, 0);
  Tfy_PetTradeForm& w = StartTrade(false);
  Server(PetTradeItemsBody(kWorldOwnId, 1, {{kPetTradeSword}}));
  w.confirmButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), "97 16 01");
  EXPECT_FALSE(w.editable);
  // Locked: the buttons and the right click do nothing at all.
  w.MoneyClick();
  w.AddItemsClick();
  w.cells[0]->RightMouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(hud.TakeNotices(), "");
  EXPECT_EQ(manager.modalWindow, &w);
  // The own confirmation reported back changes nothing and is not told.
  Server(PetTradeStateBody(1, kWorldOwnId));
  EXPECT_FALSE(w.editable);
  EXPECT_EQ(hud.TakeNotices(), "");
  w.WithdrawClick();
  EXPECT_EQ(Sent(), "97 16 02");
  EXPECT_FALSE(w.editable) << "until the server reports the withdrawal";
  Server(PetTradeStateBody(3, kWorldOwnId));
  EXPECT_TRUE(w.editable);
  EXPECT_EQ(hud.TakeNotices(), "0 me" + GB("已经取消交易") + "|");
  // The partner's confirmation locks too, with the partner's name.
  Server(PetTradeStateBody(1, kPetTradePartner));
  EXPECT_FALSE(w.editable);
  EXPECT_EQ(hud.TakeNotices(), "0 BB" + GB("已经确认交易") + "|");

  // The close box asks the server; the window goes when the trade is cancelled, with the items back.
  w.closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), "97 16 00");
  EXPECT_TRUE(w.visible);
  Server(PetTradeStateBody(0, kPetTradePartner));
  manager.FlushQueues();
  EXPECT_FALSE(w.visible);
  EXPECT_EQ(Held(kPetTradeSword), 1);
  EXPECT_EQ(hud.TakeNotices(), "0 " + GB("交易取消") + "|");
}

// The money moves by the last amount reported and stays within 0..2^32-1.
TEST_F(PetTradeFormTest, CompletionKeepsTheMoneyWithin32Bits) {
  struct Case {
    uint8_t side;
    uint32_t before;
    uint32_t amount;
    uint32_t after;
  };
  const Case cases[] = {
      {Tfy_PetTradeForm::kOwnerSide, 100, 500, 600},
      {Tfy_PetTradeForm::kOwnerSide, 4294967200u, 500, 4294967295u},
      {Tfy_PetTradeForm::kBuyerSide, 800, 500, 300},
      {Tfy_PetTradeForm::kBuyerSide, 300, 500, 0},
      {Tfy_PetTradeForm::kBuyerSide, 300, 4294967295u, 0},
  };
  for (const Case& c : cases) {
    Tfy_PetTradeForm& w = StartTrade(c.side == Tfy_PetTradeForm::kOwnerSide);
    Sent();
    Server(PetTradeMoneyBody(kPetTradePartner, c.amount));
    qo_Role->Money = c.before;
    w.Complete();
    EXPECT_EQ(qo_Role->Money, c.after) << +c.side << " " << c.before << " " << c.amount;
  }
  // The buyer receives the pet kind as an item, with the entry's tail byte as its state.
  Tfy_PetTradeForm& w = StartTrade(false);
  Server(PetTradeItemsBody(kPetTradePartner, 1, {{kPetTradeKind, 0, 5}}));
  w.Complete();
  EXPECT_EQ(Held(kPetTradeKind), 1);
  EXPECT_EQ(w.petCount, 0);
}

TEST_F(PetTradeFormTest, TheInformationFollowsMoodAndSicknessAndThePagesStayWithinThree) {
  struct Case {
    uint8_t mood;
    uint8_t emotion;
  };
  const Case cases[] = {{0, 3}, {24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0}, {76, 2}, {100, 2}, {101, 0}};
  for (const Case& c : cases) EXPECT_EQ(Tfy_PetTradeForm::MoodToEmotion(c.mood), c.emotion) << +c.mood;

  PetTradeStartFields fields;
  fields.offering = kPetTradePartner;
  fields.partner = kWorldOwnId;
  fields.kind = kPetTradeKind;
  fields.values.mood = 10;
  fields.values.sickness = 1;
  Server(PetTradeStartBody(fields));
  ASSERT_NE(fy_PetTradeForm, nullptr);
  Tfy_PetTradeForm& w = *fy_PetTradeForm;
  EXPECT_EQ(w.info.emotion, 3);
  EXPECT_EQ(w.info.sick, 1);
  EXPECT_EQ(w.interval, PetFigureInterval(1, 3));
  EXPECT_EQ(w.info.firstName, "BB");

  w.NextPage();
  w.NextPage();
  w.NextPage();
  EXPECT_EQ(w.page, 3);
  EXPECT_EQ(w.pageThumb->left, Tfy_PetTradeForm::kPageThumbLast);
  w.PreviousPage();
  EXPECT_EQ(w.pageThumb->left, 179);
  w.pageThumb->left = 100;
  w.PageThumbMoved();
  EXPECT_EQ(w.page, 1);
  w.pageThumb->left = Tfy_PetTradeForm::kPageThumbLast;
  w.PageThumbMoved();
  EXPECT_EQ(w.page, 3);
  // A new trade starts from page 1 with nothing listed.
  StartTrade(true);
  EXPECT_EQ(w.page, 1);
  EXPECT_EQ(w.itemCount + w.petCount, 0);
  EXPECT_EQ(w.moneyLabel->caption, "");
}

// The trading flag lasts from the start until the server's pet result ends it.
TEST_F(PetTradeFormTest, ThePetResultAfterATradeReportsTheTradeAndEndsTheFlag) {
  StartTrade(false);
  Server(PetTradeDoneBody());
  hud.TakeNotices();
  EXPECT_TRUE(CompanionLive().PetTradeTrading());
  Deliver(183, TFamilyBody(10).Byte(0).Byte(1).Long(0).Bytes());
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("完成Q宝交易!") + "|");
  EXPECT_FALSE(CompanionLive().PetTradeTrading());
}

}  // namespace
