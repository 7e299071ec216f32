// The land and house command window: its line rectangles, the messages and dialogs of each mode's lines,
// the house tax with and without the voucher, the empty plot's land tax and sale, and the own-plots reply
// that opens the house-tax list.
#include "features/housing/land_command_form.h"

#include "features/housing/house_commerce_fixture.h"
#include "features/housing/house_dialogs.h"
#include "features/housing/house_plot_tables.h"
#include "hud/standard_dialogs.h"
#include "support/family_body.h"

namespace {

// The tests drive the land and house window as a player would: Open shows it in a mode, ClickLine
// presses at a coordinate, and the result is read from the sent messages, the tickers and the
// global window pointers. The state they share sits in HomeHandle(), which holds the mode, the
// clicked plot and the own houses, and in qo_Role, which holds money and bag, so a test fills
// these before it clicks. A clicked line usually closes the window, so a second click needs a new
// Open. Sent() hands over what has gathered since it was last called, which lets a test compare
// whole lists step by step.
class LandCommandFormTest : public HouseCommerceTest {
 protected:
  // The mode reaches the window through the shared handle, so it is written before the form is
  // shown. The reference is good until the window closes.
  Tmav_PickUpForm& Open(uint8_t mode) {
    HomeHandle().commandMode = mode;
    ShowLandCommandForm();
    EXPECT_NE(mav_PickUpForm, nullptr);
    return *mav_PickUpForm;
  }
  // A press inside line `line` of a mode whose lines are `step` apart.
  static void ClickLine(Tmav_PickUpForm& window, int32_t line, int32_t step = 25) {
    window.MouseDown({}, 320, 250 + step * line);
  }
  // Either pointer may be null here, because a clicked line closes the menu and may leave an input
  // dialog in its place. The queues are flushed after the closes, before a test opens the next
  // window.
  void CloseAll() {
    if (mav_PickUpForm != nullptr) mav_PickUpForm->Close();
    if (mav_InPutForm != nullptr) mav_InPutForm->Close();
    manager.FlushQueues();
  }
  // Own plot `index` of the own-plots reply: land map, plot and house kind.
  static void OwnPlot(size_t index, uint16_t map, uint8_t plot, uint8_t kind) {
    // Kind 0 stands for a plot without a house. The two scenes are the ground floor and the number
    // after it: plot 3 of map 21001 gives 23105 and 23106.
    Rmav_EmptySpace& own = HomeHandle().ownHouses[index];
    own.map = map;
    own.plot = plot;
    own.style = kind;
    own.scenes = {Tmav_homeHandle::HouseSceneOfPlot(map, plot),
                  static_cast<uint16_t>(Tmav_homeHandle::HouseSceneOfPlot(map, plot) + 1)};
  }
};

TEST_F(LandCommandFormTest, ALineIsClickedWithinItsRectangleOnly) {
  Tmav_PickUpForm& window = Open(Tmav_homeHandle::kGrantHouseMode);
  // "1. 授权给组织所有人" is 19 bytes: x 318 to 300 + 12 × 19 (excluded), y 245 to 261 (excluded).
  EXPECT_EQ(window.LineAt(318, 245), 0);
  EXPECT_EQ(window.LineAt(527, 260), 0);
  EXPECT_EQ(window.LineAt(317, 250), -1);
  EXPECT_EQ(window.LineAt(528, 250), -1);
  EXPECT_EQ(window.LineAt(320, 261), -1);
  EXPECT_EQ(window.LineAt(320, 270), 1);
  CloseAll();
  // The empty plot's lines are drawn from 245 but taken from 242.
  Tmav_PickUpForm& plotWindow = Open(Tmav_homeHandle::kOwnPlotMode);
  EXPECT_EQ(plotWindow.Lines()[1].y, 270);
  // 267 is three rows above the drawn top of 270, the same shift as 242 against 245.
  EXPECT_EQ(plotWindow.LineAt(320, 267), 1);
  CloseAll();

  // A press between two lines leaves every menu open but the furniture one.
  for (uint8_t mode = 0; mode <= Tmav_homeHandle::kOwnPlotMode; ++mode) {
    Tmav_PickUpForm& menu = Open(mode);
    menu.MouseDown({}, 320, 264);
    EXPECT_EQ(mav_PickUpForm != nullptr, mode != Tmav_homeHandle::kPermissionMode) << int{mode};
    EXPECT_TRUE(Sent().empty()) << int{mode};
    CloseAll();
  }
}

TEST_F(LandCommandFormTest, TheOrganisationGetsUseOfTheGroundFloorOnly) {
  struct Case {
    uint16_t scene;
    uint16_t guild;
    std::vector<std::string> sent;
    std::string ticker;
  };
  // Each refused row breaks one condition: the second has a guild but stands on the upper floor,
  // the third stands on the ground floor without a guild. The window closes in the refused cases
  // as well.
  const std::vector<Case> cases = {
      {kGroundFloor, kGuild, {"9E 08 01"}, ""},
      {kGroundFloor + 1, kGuild, {}, GB("2楼无法授权给组织")},
      {kGroundFloor, 0, {}, GB("你并无任何组织 无法使用此指令")},
  };
  for (const Case& c : cases) {
    qo_SceneCtrl->SceneId = c.scene;
    AddPlayer(kOwnId, "me", c.guild);
    ClickLine(Open(Tmav_homeHandle::kGrantHouseMode), 0);
    EXPECT_EQ(mav_PickUpForm, nullptr);
    EXPECT_EQ(Sent(), c.sent) << c.scene << " " << c.guild;
    const std::vector<std::string> tickers = Tickers();
    EXPECT_EQ(tickers, c.ticker.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ticker});
    manager.FlushQueues();
  }
}

TEST_F(LandCommandFormTest, EachLineSendsItsMessageOrOpensItsDialog) {
  // This number is the 0C in the permission mode's messages below.
  HomeHandle().SelectedPieceNo = 12;
  struct Case {
    uint8_t mode;
    int32_t line;
    std::string sent;
    int inputMode;  // -1: no input dialog
  };
  const std::vector<Case> cases = {
      {Tmav_homeHandle::kGrantHouseMode, 1, "", kInputName},
      {Tmav_homeHandle::kGrantHouseMode, 2, "9E 07", -1},
      {Tmav_homeHandle::kRevokeHouseMode, 0, "9E 08 02", -1},
      {Tmav_homeHandle::kRevokeHouseMode, 1, "", kInputName},
      {Tmav_homeHandle::kRevokeHouseMode, 2, "9E 06", -1},
      {Tmav_homeHandle::kRevokeHouseMode, 3, "9E 07", -1},
      {Tmav_homeHandle::kSignboardMode, 2, "", kInputSignboardName},
      {Tmav_homeHandle::kSignboardMode, 6, "9E 09 00", -1},
      {Tmav_homeHandle::kPermissionMode, 1, "", kInputName},
      {Tmav_homeHandle::kPermissionMode, 2, "9D 09 0C 01", -1},
      {Tmav_homeHandle::kPermissionMode, 3, "9D 09 0C 02", -1},
      {Tmav_homeHandle::kPermissionMode, 4, "9D 0D 0C", -1},
      {Tmav_homeHandle::kPermissionMode, 5, "9D 0A 0C", -1},
      {Tmav_homeHandle::kOwnPlotMode, 3, "", kInputBuyer},
  };
  for (const Case& c : cases) {
    const int32_t step =
        c.mode == Tmav_homeHandle::kSignboardMode || c.mode == Tmav_homeHandle::kPermissionMode ? 23 : 25;
    ClickLine(Open(c.mode), c.line, step);
    const std::string label = std::to_string(c.mode) + "/" + std::to_string(c.line);
    EXPECT_EQ(mav_PickUpForm, nullptr) << label;
    EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
        << label;
    // The comparison works both ways: a row with -1 also fails if a dialog appears.
    ASSERT_EQ(mav_InPutForm != nullptr, c.inputMode >= 0) << label;
    if (mav_InPutForm != nullptr) {
      EXPECT_EQ(HomeHandle().InputMode, c.inputMode) << label;
      // The menu closed first, so the dialog keeps the modality.
      EXPECT_EQ(manager.modalWindow, mav_InPutForm) << label;
    }
    CloseAll();
  }
  EXPECT_EQ(HomeHandle().GrantEditAction, 2);
  EXPECT_EQ(HomeHandle().SignboardChoice, 6);
}

TEST_F(LandCommandFormTest, TheHouseTaxListSkipsAPlotWithoutAHouse) {
  OwnPlot(0, 21001, 5, 0);
  OwnPlot(1, 22000, 1, 12);  // tax 40,000, class 5
  Tmav_PickUpForm& window = Open(Tmav_homeHandle::kOwnHousesMode);
  // No reply has arrived in this test, so the count that the reply would set is given by hand,
  // before the lines are read or clicked.
  window.ownPlotCount = 2;
  // The plot without a house keeps its row as an empty text. Row numbers therefore stay equal to
  // the indexes in ownHouses, and plot 1 is drawn at 245 + 25 = 270.
  const std::vector<Tmav_PickUpForm::TMenuLine> lines = window.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "");
  EXPECT_EQ(lines[1].text, GB("大理镇1号"));
  EXPECT_EQ(lines[1].y, 270);
  ClickLine(window, 0);
  EXPECT_EQ(mav_PickUpForm, &window) << "an empty row cannot be clicked";

  // The money must exceed the tax.
  qo_Role->Money = 40000;
  ClickLine(window, 1);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("你的金钱不足, 缴税失败")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(mav_PickUpForm, nullptr);
  qo_Role->Money = 40001;
  // The refusal closed the first window, so the count has to be set again on the new one.
  Tmav_PickUpForm& again = Open(Tmav_homeHandle::kOwnHousesMode);
  again.ownPlotCount = 2;
  ClickLine(again, 1);
  // 40840 = 88 9F, floor 24001 = C1 5D.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 0F 88 9F C1 5D 05"});
}

TEST_F(LandCommandFormTest, TheVoucherPaysWithTwelveTaxesAndTheDeed) {
  OwnPlot(0, 21001, 3, 1);  // tax 20,000; floors 23105 and 23106
  // Item 11 takes slot 0, so the voucher has to be found in slot 1.
  CarryItem(11, 0);
  CarryItem(Tmav_PickUpForm::kTaxVoucherItem, 0);
  struct Case {
    uint32_t money;
    uint16_t deedFloor;  // 0: no deed
    std::string ticker;
    bool paid;
  };
  // Exactly twelve taxes, 240,000, are enough here, while the plain tax needs more than its
  // amount. The deed has to name the house's upper floor, 23106.
  const std::vector<Case> cases = {
      {11 * 20000, 23106, GB("你的金钱不足, 缴税失败"), false},
      {12 * 20000, 0, GB("房贷尚未缴完前 不用缴税"), false},
      {12 * 20000, 23107, GB("房贷尚未缴完前 不用缴税"), false},  // plot 4's deed
      {12 * 20000, 23106, "", true},
  };
  for (const Case& c : cases) {
    qo_Role->Money = c.money;
    // Cuts the bag back to its first two items, which drops the deed of the row before. Otherwise
    // the matching deed of the first row would still be there in the second and third.
    qo_Role->BagLength[2] = 2;
    if (c.deedFloor != 0) CarryItem(Tmav_PickUpForm::kDeedItem, c.deedFloor);
    // Set for each row, because closing the window clears it.
    HomeHandle().TaxVoucherMode = true;
    Tmav_PickUpForm& window = Open(Tmav_homeHandle::kOwnHousesMode);
    window.ownPlotCount = 1;
    ClickLine(window, 0);
    const std::vector<std::string> tickers = Tickers();
    EXPECT_EQ(tickers, c.ticker.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ticker})
        << c.money << " " << c.deedFloor;
    const std::vector<std::string> sent = Sent();
    if (c.paid) {
      // The voucher in slot 1 is used (the item-use message names item 63063), then the tax goes out.
      ASSERT_EQ(sent.size(), 2u);
      EXPECT_EQ(sent[0].substr(0, 8), "0B 57 F6");
      EXPECT_EQ(sent[1], "9E 0F 88 9F 41 5A 03");
    } else {
      EXPECT_TRUE(sent.empty()) << c.money << " " << c.deedFloor;
    }
    EXPECT_FALSE(HomeHandle().TaxVoucherMode) << "closing ends the voucher mode";
    manager.FlushQueues();
  }
}

TEST_F(LandCommandFormTest, TheEmptyPlotPaysItsLandTaxAndIsSoldAfterTheQuestion) {
  Tmav_homeHandle& home = HomeHandle();
  // This window works on the clicked plot, not on ownHouses. Map 21001 goes out as 09 52, low byte
  // first, followed by plot 05.
  home.ClickedPlaceIndex = PlaceIndexOf(21001, 5);
  home.ClickedMapId = 21001;
  home.ClickedPlotNo = 5;
  // One below the land tax is refused and exactly 800,000 is accepted, unlike the house tax, where
  // an equal amount is refused.
  qo_Role->Money = 800000 - 1;
  ClickLine(Open(Tmav_homeHandle::kOwnPlotMode), 2);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("你的金钱不足, 缴税失败")});
  EXPECT_TRUE(Sent().empty());
  qo_Role->Money = 800000;
  ClickLine(Open(Tmav_homeHandle::kOwnPlotMode), 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 1E 09 52 05"});

  ClickLine(Open(Tmav_homeHandle::kOwnPlotMode), 0);
  EXPECT_EQ(mav_PickUpForm, nullptr);
  // Stops the test when no question came up, since the next lines read through the pointer. The
  // final list holds a single message, so the click and the Confirm together send the sale once.
  ASSERT_NE(qo_OKCancelForm, nullptr);
  EXPECT_EQ(qo_OKCancelForm->text, GB("你确定要卖掉此空地吗?"));
  qo_OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 19 09 52 05"});
}

TEST_F(LandCommandFormTest, TheOwnPlotsReplyOpensTheTaxListOnlyWhenAsked) {
  // After the 31 come records of map, plot and kind. The first has kind 0, so two plots are
  // counted but one house.
  const std::string reply = TFamilyBody(31).Word(21001).Byte(5).Byte(0).Word(22000).Byte(1).Byte(12).Bytes();
  ASSERT_TRUE(Send(188, reply));
  ASSERT_NE(mav_PickUpForm, nullptr);
  // An unasked reply fills the window's counts without showing it.
  EXPECT_FALSE(manager.IsRegistered(mav_PickUpForm));
  EXPECT_EQ(mav_PickUpForm->ownPlotCount, 2);
  EXPECT_EQ(mav_PickUpForm->ownHouseCount, 1);

  // The bytes are the same as before, so this flag alone makes the list open.
  HomeHandle().houseCommandAsked = true;
  ASSERT_TRUE(Send(188, reply));
  ASSERT_NE(mav_PickUpForm, nullptr);
  EXPECT_EQ(manager.modalWindow, mav_PickUpForm);
  EXPECT_EQ(mav_PickUpForm->Lines()[1].text, GB("大理镇1号"));

  // No house: the open list goes and the voucher mode ends.
  HomeHandle().houseCommandAsked = true;
  HomeHandle().TaxVoucherMode = true;
  // One plot is still listed, but its kind is 0: it is the missing house, not an empty reply, that
  // leads to the refusal.
  ASSERT_TRUE(Send(188, TFamilyBody(31).Word(21001).Byte(5).Byte(0).Bytes()));
  EXPECT_EQ(mav_PickUpForm, nullptr);
  EXPECT_FALSE(HomeHandle().TaxVoucherMode);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("目前你没有任何房子 无法使用此指令")});
}

}  // namespace
