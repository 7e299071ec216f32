// The shipyard and harbour menu: the commands of each menu and what they send, the checks before buying a
// new ship, the sale list kept current by 186/104-106, and a ship bought from it and named.
#include "features/sea/main_sel_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/lists/ship_lists.h"
#include "features/sea/new_boat_form.h"
#include "harbour_world.h"
#include "hud/list_form.h"
#include "services/effect_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/null_effect_services.h"
#include "support/sea_harbour_bodies.h"
#include "ui/picture_scroll_bar.h"

namespace {

class HarbourMenuTest : public HarbourWorldTest {
 protected:
  // A fresh menu of the kind and variant, as a scene spot opens it.
  TDox_MainSelForm& Open(uint8_t kind, uint8_t variant) {
    if (Dox_MainSelForm != nullptr) Dox_MainSelForm->Close();
    Flush();
    OpenMainSelForm(kind, variant);
    EXPECT_NE(Dox_MainSelForm, nullptr);
    return *Dox_MainSelForm;
  }
  // A press on row `row` of a command menu, inside its text.
  static void ClickRow(TDox_MainSelForm& menu, int32_t row) {
    menu.MouseDown({}, menu.left + 150, menu.top + menu.firstRowOffset + row * menu.rowPitch + 8);
  }
  std::string Hex(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += Format(" %.2X", c);
    return out;
  }
};

TEST_F(HarbourMenuTest, MenusHoldTheirCommandsAtTheirPitch) {
  struct Case {
    uint8_t kind, variant;
    const char* background;
    int32_t rows, pitch;
  };
  const Case cases[] = {
      {1, 2, "seaf01", 3, 63}, {2, 3, "seaf06", 4, 47}, {2, 5, "seaf06", 5, 38}, {2, 4, "seaf06", 2, 95}};
  for (const Case& c : cases) {
    TDox_MainSelForm& menu = Open(c.kind, c.variant);
    EXPECT_EQ(menu.RowCount(), c.rows) << int{c.variant};
    EXPECT_EQ(menu.rowPitch, c.pitch);
    EXPECT_EQ(menu.left, 280);
    EXPECT_EQ(menu.top, 45);
    EXPECT_TRUE(menu.visible);
    EXPECT_EQ(manager.modalWindow, &menu);
    // The last row's text ends at left + 224; a point past it or between two rows hits nothing.
    const int32_t lastTop = menu.top + 135 + (c.rows - 1) * c.pitch;
    EXPECT_EQ(menu.RowAt(menu.left + 223, lastTop + 15), c.rows - 1);
    EXPECT_EQ(menu.RowAt(menu.left + 224, lastTop), -1);
    EXPECT_EQ(menu.RowAt(menu.left + 150, lastTop + 16), -1);
  }
  EXPECT_EQ(Dox_MainSelForm->rows[0].line, GB("补    给"));  // kept in GB like every other label
}

TEST_F(HarbourMenuTest, CommandsSendTheirRequestAndClose) {
  struct Case {
    uint8_t kind, variant;
    int32_t row;
    std::string sent;
  };
  const Case cases[] = {
      {1, 2, 1, "9C 09"},
      {1, 2, 2, "9C 16"},
      {2, 3, 0, "9C 0B"},
      {2, 3, 2, "9C 1B"},
      {2, 3, 3, "9C 18"},
      {2, 5, 3, "9C 18"},
      {2, 4, 0, "9C 18"},  // no ship control window: the server
                           // supplies
      {2, 4, 1, "9C 16"},
  };
  for (const Case& c : cases) {
    TDox_MainSelForm& menu = Open(c.kind, c.variant);
    ClickRow(menu, c.row);
    EXPECT_EQ(Sent(), c.sent) << int{c.kind} << "/" << int{c.variant} << " row " << c.row;
    EXPECT_EQ(Dox_MainSelForm, nullptr);
    EXPECT_FALSE(manager.modal);
    Flush();
    EXPECT_EQ(manager.WindowCount(), 1);  // the shared text input alone
  }
}

TEST_F(HarbourMenuTest, ANewShipAtTheShipyardOpensItsWindow) {
  ClickRow(Open(1, 2), 0);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(Dox_MainSelForm, nullptr);
  ASSERT_NE(Dox_DoNewBoat, nullptr);
  EXPECT_EQ(manager.modalWindow, Dox_DoNewBoat);
}

TEST_F(HarbourMenuTest, ShipsOnConsignmentOpenTheListWindowsChoice) {
  ClickRow(Open(2, 5), 4);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(Dox_MainSelForm, nullptr);
  ASSERT_NE(Dox_Form, nullptr);
  EXPECT_TRUE(Dox_Form->visible);
  EXPECT_EQ(Dox_Form->Lines.size(), 2u);
}

TEST_F(HarbourMenuTest, TakingAShipOutIsRefusedWithAPetAlong) {
  struct PetAlong : TNullEffectServices {
    bool CarriesPet() override { return true; }
  } facts;
  ScopedGlobal<TEffectServices> factsScope{EffectServices, &facts};
  ClickRow(Open(2, 3), 0);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(Notices(), GB("宠物不能带上船") + "|");
  EXPECT_EQ(Dox_MainSelForm, nullptr);  // closed after a refused departure as well
}

TEST_F(HarbourMenuTest, BuyingANewShipChecksMoneyAndFishingThenAsksItsName) {
  SetMoney(199999);
  SetSkill(10, 5);
  TDox_MainSelForm& menu = Open(2, 3);
  ClickRow(menu, 1);
  EXPECT_EQ(Notices(), GB("钱不够") + "|");
  SetMoney(200000);
  SetSkill(10, 4);
  ClickRow(menu, 1);
  EXPECT_EQ(Notices(), GB("捕鱼技能不足") + "|");
  EXPECT_EQ(Dox_MainSelForm, &menu);  // a refused purchase leaves the menu open
  EXPECT_EQ(Sent(), "");

  SetSkill(10, 5);
  ClickRow(menu, 1);
  EXPECT_EQ(manager.modalWindow, &input);
  // Fifteen letters and a double-byte character: the name is cut before the character, not through it.
  AnswerText("abcdefghijklmno" + GB("船"));
  EXPECT_EQ(Sent(), "9C 33" + Hex("abcdefghijklmno"));
  EXPECT_EQ(Dox_MainSelForm, nullptr);

  ClickRow(Open(2, 3), 1);
  AnswerText("a b");
  EXPECT_EQ(Notices(), GB("请输入适当的文字") + "|");
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(Dox_MainSelForm, nullptr);  // the menu closes whatever the answer
}

TEST_F(HarbourMenuTest, TheSpecialFunctionOpensOneMenuAtATime) {
  TSpecialFunctionServices& functions = FeatureSpecialFunctions();
  functions.OpenFeatureWindow(TFeatureWindow::MainSelect, {2, 5});
  ASSERT_NE(Dox_MainSelForm, nullptr);
  EXPECT_EQ(Dox_MainSelForm->RowCount(), 5);
  EXPECT_EQ(functions.OwnFact(TOwnFact::WindowOpen, static_cast<int32_t>(TFeatureWindow::MainSelect)), 1);
  TDox_MainSelForm* first = Dox_MainSelForm;
  functions.OpenFeatureWindow(TFeatureWindow::MainSelect, {1, 2});
  EXPECT_EQ(Dox_MainSelForm, first);
}

class HarbourSaleListTest : public HarbourMenuTest {
 protected:
  void Deliver186(const TFamilyBody& body) { ASSERT_TRUE(Send(186, body.Bytes())); }
  // A press on the visible row `row` of the sale list.
  static void ClickSaleRow(TDox_MainSelForm& list, int32_t row, int32_t x = 40) {
    list.MouseDown({}, list.left + x, list.top + 100 + 21 * row + 3);
  }
  const SaleShipFixture dragon{7, 3, 250000, GB("海龙号")};
  const SaleShipFixture fish{9, 2, 120000, "flyingfish"};
};

TEST_F(HarbourSaleListTest, TheListFollowsTheServer) {
  Deliver186(ShipSaleListBody({dragon, fish}));
  ASSERT_NE(Dox_MainSelForm, nullptr);
  TDox_MainSelForm& list = *Dox_MainSelForm;
  EXPECT_EQ(list.menuKind, TDox_MainSelForm::kSaleList);
  EXPECT_EQ(list.top, 15);
  ASSERT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.rows[0].line, Format("%-16s", GB("海龙号").c_str()) + "  " +
                                   Format("%-10s", GB("虎级战船").c_str()) + "    250000");
  EXPECT_EQ(list.rows[0].nameLength, 6);
  EXPECT_EQ(list.scrollBar->itemCount, 2);
  EXPECT_EQ(list.ShipItemName(20), GB("火炮"));
  EXPECT_EQ(list.ShipItemName(12), GB("桅杆"));  // the first of two records with the id
  EXPECT_EQ(list.ShipItemName(99), "");

  Deliver186(ShipSaleAddedBody({11, 8, 5, "boom"}));
  EXPECT_EQ(list.RowCount(), 3);
  EXPECT_EQ(list.scrollBar->itemCount, 3);
  Deliver186(ShipSaleRemovedBody(42));  // no such ship
  EXPECT_EQ(list.RowCount(), 3);
  Deliver186(ShipSaleRemovedBody(7));
  ASSERT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.rows[0].id, 9);
  EXPECT_EQ(list.scrollBar->itemCount, 2);
  list.RemoveSaleLine("");
  EXPECT_EQ(list.RowCount(), 2);
  // A record of an unknown class is refused whole.
  EXPECT_FALSE(Send(186, ShipSaleAddedBody({12, 9, 5, "bad"}).Bytes()));
  EXPECT_EQ(list.RowCount(), 2);

  list.Close();
  EXPECT_EQ(Sent(), "9C 45");
}

TEST_F(HarbourSaleListTest, BrokenOrEmptyListsStillOpen) {
  Deliver186(ShipSaleListBody());
  ASSERT_NE(Dox_MainSelForm, nullptr);
  EXPECT_EQ(Dox_MainSelForm->RowCount(), 0);
  EXPECT_EQ(Dox_MainSelForm->scrollBar->itemCount, 0);
  // The list open is filled anew; a negative price ends the fill after the rows before it.
  TFamilyBody broken = ShipSaleListBody({dragon});
  broken.Byte(8).Byte(1).Long(-5).Counted("neg");
  Deliver186(broken);
  ASSERT_NE(Dox_MainSelForm, nullptr);
  EXPECT_EQ(Dox_MainSelForm->RowCount(), 1);
  EXPECT_TRUE(Dox_MainSelForm->visible);
  Deliver186(TFamilyBody(104).Raw(ShipSaleListBody({fish}).Bytes().substr(1, 8)));
  EXPECT_EQ(Dox_MainSelForm->RowCount(), 0);
  EXPECT_EQ(Sent(), "");
}

TEST_F(HarbourSaleListTest, AShipBoughtFromTheListIsNamed) {
  Deliver186(ShipSaleListBody({fish, dragon}));
  TDox_MainSelForm& list = *Dox_MainSelForm;
  ClickSaleRow(list, 1, 349);  // the row reaches to left + 350
  ClickSaleRow(list, 1);
  EXPECT_EQ(Sent(), "9C 44 07 | 9C 44 07");
  EXPECT_EQ(list.askedId, 7);
  EXPECT_EQ(list.askedName, GB("海龙号"));
  ClickSaleRow(list, 2);  // below the last row
  EXPECT_EQ(Sent(), "");

  // The server shows the ship; its buy button asks for the new name.
  ListForm().Reset();
  ConfirmShipPurchase();
  EXPECT_EQ(manager.modalWindow, &input);
  AnswerText("   ");
  EXPECT_EQ(Sent(), "");
  ConfirmShipPurchase();
  AnswerText("Seadragon");
  EXPECT_EQ(Sent(), "9C 43 07 06" + Hex(GB("海龙号")) + Hex("Seadragon"));
  EXPECT_EQ(manager.modalWindow, &list);

  // Another row chosen meanwhile: the ship asked for was sold.
  ClickSaleRow(list, 0);
  list.askedId = 7;
  ConfirmShipPurchase();
  EXPECT_EQ(Notices(), GB("船已售出") + "|");
  EXPECT_EQ(manager.modalWindow, &list);
}

}  // namespace
