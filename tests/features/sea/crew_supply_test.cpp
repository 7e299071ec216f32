// The ship supplies window: the fill of each mode, the overload rule with its notices, plus and minus,
// the money and crew checks of the confirm button and the supply messages (156/21, 26, 44, 18).
#include "features/sea/sea_supply.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/sea/boarding_invitation.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_live.h"
#include "hud/command_menu.h"
#include "hud/command_window_target.h"
#include "hud/standard_dialogs.h"
#include "login/new_role_form.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "support/sea_crew_bodies.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// Gives the own ship known capacities (3000 provisions, 120 sailors, 100 ammunition) and the role
// enough money that the price check stays out of the way unless a case lowers it. The command
// form, the control window and the sender are plain globals, so TearDown clears them by hand.
class CrewSupplyTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    commands_ = std::make_unique<Tqo_CommandForm>();
    qo_CommandForm = commands_.get();
    EnsureBoatManager().ownShipId = 4321;
    boat_ = std::make_unique<TDox_CtrlBoat>();
    dox_CtrlBoat = boat_.get();
    boat_->shipClass = 3;
    boat_->provisionCapacity = 3000;
    boat_->sailorCapacity = 120;
    boat_->ammoCapacity = 100;
    role.Money = 1'000'000;
  }
  // Both windows are closed because confirming a departure can replace the supplies window by the
  // invitation. They go before the ship and the command form are freed.
  void TearDown() override {
    CloseSeaSupply();
    CloseBoardingInvitation();
    manager.FlushQueues();
    dox_CtrlBoat = nullptr;
    boat_.reset();
    FreeBoatManager();
    qo_CommandForm = nullptr;
    commands_.reset();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  TDox_SeaSupply& Open(uint8_t mode, const std::string& body = {}) {
    OpenSeaSupply(mode, body);
    EXPECT_NE(Dox_SeaSupply, nullptr);
    return *Dox_SeaSupply;
  }
  // Reads itemCount editors, a number that depends on the mode: eight in the aid mode, seven in
  // the others.
  static std::vector<std::string> Texts(const TDox_SeaSupply& window) {
    std::vector<std::string> texts;
    for (int32_t k = 0; k < window.itemCount; ++k)
      texts.push_back(window.editors[static_cast<size_t>(k)]->Text());
    return texts;
  }
  // The player types into the editor of an item (a click into it first, which checks the editor left).
  static void Type(TDox_SeaSupply& window, int32_t item, const std::string& text) {
    // Items count from 1 and editors from 0. The click checks the editor being left, not the one
    // entered, so a typed value is corrected no sooner than the next Type call; that is why tests
    // follow a value with a Type into another item.
    window.editors[static_cast<size_t>(item - 1)]->MouseDown({}, 0, 0);
    // SetText itself checks nothing, so a value out of range can stand in the editor until another
    // one is clicked.
    window.editors[static_cast<size_t>(item - 1)]->SetText(text);
  }

  Tqo_Role role;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  std::unique_ptr<Tqo_CommandForm> commands_;
  std::unique_ptr<TDox_CtrlBoat> boat_;
};

// The later cases rest on these tables: provisions cost 10 and the first ammunition type 200
// apiece, and a class-3 ship needs 50 sailors.
TEST(CrewSupplyTables, PricesAndLeastCrew) {
  const int32_t prices[] = {0, 10, 500, 200, 400, 600, 700, 800, 0, 0};
  for (int32_t item = 0; item <= 9; ++item) EXPECT_EQ(SupplyPrice(item), prices[item]) << item;
  const int32_t crew[] = {0, 10, 20, 50, 70, 140, 180, 20, 10, 0};
  for (uint8_t shipClass = 0; shipClass <= 9; ++shipClass)
    EXPECT_EQ(MinimumCrew(shipClass), crew[shipClass]) << int{shipClass};
}

// The records are applied one by one. What came before the bad record stays (200), what follows it
// is not read (the 60 for item 3 never arrives), and the window is left open without having become
// modal.
TEST_F(CrewSupplyTest, AnItemOutside1To8OrARecordCutShortEndsTheFillWithAnError) {
  EXPECT_THROW(OpenSeaSupply(1, SupplyQuantityRecords({{1, 200}, {9, 5}, {3, 60}})), ERangeError);
  ASSERT_NE(Dox_SeaSupply, nullptr);
  EXPECT_EQ(Texts(*Dox_SeaSupply), (std::vector<std::string>{"200", "0", "0", "0", "0", "0", "0"}));
  EXPECT_FALSE(manager.modal && manager.modalWindow == Dox_SeaSupply);
  // The two extra bytes start a record for item 4 that ends before its limit is complete.
  EXPECT_THROW(OpenSeaSupply(2, SupplyLimitRecords({{1, 3000, 200}}) + "\x04\x01"), EReadError);
  ASSERT_NE(Dox_SeaSupply, nullptr);
  EXPECT_EQ(Dox_SeaSupply->editors[0]->Text(), "200");
  EXPECT_THROW(OpenSeaSupply(3, SupplyLimitRecords({{0, 1, 1}})), ERangeError);
}

TEST_F(CrewSupplyTest, EachModeFillsFromItsRecords) {
  boat_->provisions = 700;
  boat_->sailors = 45;
  // The index is the ammunition type, with 0 unused. Type n is item n + 2: the 11 of type 1 shows
  // in the editor of item 3, and the 33 of type 6 belongs to item 8.
  boat_->ammo = {0, 11, 12, 13, 14, 15, 33};
  struct Case {
    const char* name;
    uint8_t mode;
    std::string body;
    std::vector<std::string> texts;
    int32_t ammunitionRoom;
  };
  const std::vector<Case> cases = {
      // Item 8 is skipped.
      {"departure",
       1,
       SupplyQuantityRecords({{1, 200}, {2, 40}, {8, 9}, {3, 60}}),
       {"200", "40", "60", "0", "0", "0", "0"},
       0},
      // The ammunition room is the first limit of types 1..5 that is not 0.
      {"harbour",
       2,
       SupplyLimitRecords({{1, 3000, 200}, {3, 0, 10}, {4, 500, 60}, {5, 400, 0}, {8, 9, 9}}),
       {"200", "0", "10", "60", "0", "0", "0"},
       500},
      // The aid leaves every editor at 0: the records are the aided ship's limits and holdings.
      {"aid",
       3,
       SupplyLimitRecords({{1, 1000, 300}, {3, 100, 20}, {8, 50, 20}}),
       {"0", "0", "0", "0", "0", "0", "0", "0"},
       100},
      {"sea harbour", 4, "", {"700", "45", "11", "12", "13", "14", "15"}, 0},
  };
  // Opening the next case's window replaces the one before, so the loop closes nothing itself.
  for (const Case& c : cases) {
    TDox_SeaSupply& window = Open(c.mode, c.body);
    EXPECT_EQ(Texts(window), c.texts) << c.name;
    EXPECT_EQ(window.ammunitionRoom, c.ammunitionRoom) << c.name;
    EXPECT_TRUE(manager.modal && manager.modalWindow == &window) << c.name;
    EXPECT_EQ(window.closeBox == nullptr, c.mode == 1) << c.name << ": no close box at departure";
  }
  // Although the editors stay at 0, the aid keeps two sets of figures: the aided ship's holdings
  // and limits from the records, and what the own ship can still give, taken from the control
  // window.
  OpenSeaSupply(3, SupplyLimitRecords({{1, 1000, 300}, {8, 50, 20}}));
  EXPECT_EQ(Dox_SeaSupply->baseQuantity[0], 300);
  EXPECT_EQ(Dox_SeaSupply->limit[7], 50);
  EXPECT_EQ(Dox_SeaSupply->ownRemaining[0], 700);
  EXPECT_EQ(Dox_SeaSupply->ownRemaining[7], 33);
}

TEST_F(CrewSupplyTest, AnOverloadIsCorrectedAndToldOncePerItem) {
  TDox_SeaSupply& window = Open(1, SupplyQuantityRecords({{1, 100}, {2, 60}}));
  // 99999 stands until the next call clicks into item 2; the check then cuts it to the ship's
  // capacity of 3000.
  Type(window, 1, "99999");
  Type(window, 2, "60");
  EXPECT_EQ(window.editors[0]->Text(), "3000");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("粮食已超载，上限是") + "3000"});
  Type(window, 1, "5000");
  Type(window, 2, "60");
  EXPECT_EQ(window.editors[0]->Text(), "3000");
  EXPECT_EQ(notices.texts.size(), 1u) << "the same item is not told twice in a row";
  // Correcting item 2 makes it the item told last, so the next overload of item 1 is told again:
  // three notices in all.
  Type(window, 2, "500");
  Type(window, 1, "3000");
  EXPECT_EQ(window.editors[1]->Text(), "120");
  Type(window, 1, "4000");
  Type(window, 2, "120");
  EXPECT_EQ(notices.texts.size(), 3u) << "told again after another item was corrected";
  // Below what the ship holds already the editor goes back to it.
  Type(window, 1, "7");
  Type(window, 2, "120");
  EXPECT_EQ(window.editors[0]->Text(), "100");
}

TEST_F(CrewSupplyTest, TheAmmunitionTypesShareTheRoom) {
  // Room 100 with 60 of the first type held: the second type gets 40, or what it holds when that is more.
  for (const auto& [held, expected] : std::vector<std::pair<uint16_t, std::string>>{{0, "40"}, {45, "45"}}) {
    notices.texts.clear();
    // 60 + 50 exceeds the room of 100, which leaves 40 for the second type. With 45 already held
    // the editor goes to 45 even though the sum is then 105, since holdings are not taken away.
    // The second window gives its notice anew, so the memory of the item told last does not carry
    // over from the first.
    TDox_SeaSupply& window = Open(2, SupplyLimitRecords({{3, 100, 60}, {4, 0, held}}));
    Type(window, 4, "50");
    Type(window, 3, "60");
    EXPECT_EQ(window.editors[3]->Text(), expected) << held;
    EXPECT_EQ(notices.texts, std::vector<std::string>{GB("迅雷弹已超载，弹药室总置入量是") + "100"}) << held;
  }
}

TEST_F(CrewSupplyTest, PlusAndMinusStepWithinTheRules) {
  boat_->sailors = 20;
  TDox_SeaSupply& supply = Open(4);
  // The 20 sailors aboard are the floor. From 25 a full step of ten would pass below it, so the
  // button goes down by one and stops at 20; from 45 there is room for ten, which gives 35.
  supply.editors[1]->SetText("25");
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    supply.minusButtons[1]->MouseDown({}, 0, 0);
    seen.push_back(supply.editors[1]->Text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"24", "23", "22", "21", "20", "20"}));
  supply.editors[1]->SetText("45");
  supply.Decrease(2);
  EXPECT_EQ(supply.editors[1]->Text(), "35");
  supply.Increase(1);
  EXPECT_EQ(supply.editors[0]->Text(), "100");
  supply.Increase(3);
  EXPECT_EQ(supply.editors[2]->Text(), "10");
  // The press is used up by the clean-up: the result is 0, not 1 and not a step of 10.
  supply.editors[2]->SetText("1a");
  supply.Increase(3);
  EXPECT_EQ(supply.editors[2]->Text(), "0") << "a text with other characters becomes 0";

  // Ghost and explosive ships take no ammunition.
  for (const auto& [shipClass, notice] :
       std::vector<std::pair<uint8_t, const char*>>{{7, "幽灵船不能补给弹药"}, {8, "爆炸船不能补给弹药"}}) {
    // The class is changed under an open window, so the refusal must read it at the press. Item 1
    // is no ammunition and adds no second notice.
    boat_->shipClass = shipClass;
    notices.texts.clear();
    supply.Increase(4);
    supply.Increase(1);
    EXPECT_EQ(supply.editors[3]->Text(), "0") << notice;
    EXPECT_EQ(notices.texts, std::vector<std::string>{Utf8ToGb(notice)});
  }
  boat_->shipClass = 3;
  // The own ship is class 3 again, so the notice can come only from the pending value, which is
  // taken as the class of the chosen ship.
  SetCommandPendingValue(7);
  supply.Increase(5);
  EXPECT_EQ(notices.texts.back(), GB("幽灵船不能补给弹药")) << "a ghost ship chosen at the harbour";
}

// What is paid for and sent is the typed amount less the amount held. A refusal at the harbour
// sends nothing, while one at departure also calls off the sailing with 156/18 and 2.
TEST_F(CrewSupplyTest, ConfirmChecksMoneyAndCrewThenSendsTheAdditions) {
  struct Case {
    const char* name;
    uint8_t mode;
    std::string body;
    std::vector<std::pair<int32_t, std::string>> typed;
    uint32_t money;
    std::string sent;
    const char* notice;
  };
  // 110 against 100 held adds 10 at 10 each, and 20 of item 3 cost 200 each: 100 + 4000 = 4100,
  // the exact sum of the first case. The message carries 0A 00 and 14 00, the additions.
  const std::string harbour = SupplyLimitRecords({{1, 3000, 100}, {2, 120, 60}, {3, 100, 0}});
  const std::string departure = SupplyQuantityRecords({{1, 100}, {2, 60}});
  const std::vector<Case> cases = {
      {"harbour", 2, harbour, {{1, "110"}, {3, "20"}}, 4100, "9C 1A 01 0A 00 03 14 00", ""},
      {"one short of the money", 2, harbour, {{1, "110"}, {3, "20"}}, 4099, "", "钱不够"},
      {"departure", 1, departure, {{1, "150"}, {5, "10"}}, 100000, "9C 15 01 32 00 05 0A 00", ""},
      {"departure short of money", 1, departure, {{1, "150"}}, 499, "9C 12 02", "钱不够"},
      {"departure short of crew",
       1,
       SupplyQuantityRecords({{1, 100}, {2, 40}}),
       {{2, "49"}},
       100000,
       "9C 12 02",
       "水手数不足(或水手室不够)，最小需要50"},
      {"sea harbour", 4, "", {{2, "50"}, {1, "3"}}, 100000, "9C 15 01 03 00 02 32 00", ""},
  };
  // The sea harbour case types item 2 before item 1, yet the message lists item 1 first: records
  // go out in item order, not in typing order.
  for (const Case& c : cases) {
    notices.texts.clear();
    role.Money = c.money;
    TDox_SeaSupply& window = Open(c.mode, c.body);
    for (const auto& [item, text] : c.typed) Type(window, item, text);
    window.confirmButton->MouseDown({}, 0, 0);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(notices.texts, std::string(c.notice).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{Utf8ToGb(c.notice)})
        << c.name;
    EXPECT_EQ(Dox_SeaSupply, nullptr) << c.name;
    // A successful departure of a class-3 ship opens the invitation, which must be gone before the
    // next case.
    CloseBoardingInvitation();
    manager.FlushQueues();
  }
}

TEST_F(CrewSupplyTest, NothingToAddAsksOrFinishes) {
  // At the harbour all seven at 0 asks; Cancel keeps the window, OK closes it.
  TDox_SeaSupply& window = Open(2, SupplyLimitRecords({{1, 3000, 0}}));
  window.Confirm();
  EXPECT_EQ(question.text, GB("倘若不补给任何物资，船身会动不了，确定不补给吗？"));
  question.Cancel();
  // Cancel hands the modal state back to the supplies window, so it can be confirmed a second
  // time.
  EXPECT_EQ(manager.modalWindow, &window);
  window.Confirm();
  question.Confirm();
  EXPECT_EQ(Dox_SeaSupply, nullptr);
  EXPECT_EQ(SentHex(), "");
  manager.FlushQueues();

  // Departure with enough sailors and nothing added: no supply message; the invitation follows for a
  // class-3 ship, the sail question for a class-1 ship.
  boat_->shipClass = 3;
  // 60 sailors meet the least crew of both classes, 50 for class 3 and 10 for class 1. Class 1 has
  // no guest rows, so the invitation is passed over.
  Open(1, SupplyQuantityRecords({{1, 100}, {2, 60}})).Confirm();
  EXPECT_EQ(SentHex(), "");
  ASSERT_NE(Dox_InvitManGetOnShip, nullptr);
  CloseBoardingInvitation();
  boat_->shipClass = 1;
  question.text.clear();
  Open(1, SupplyQuantityRecords({{1, 100}, {2, 60}})).Confirm();
  EXPECT_EQ(Dox_InvitManGetOnShip, nullptr);
  EXPECT_EQ(question.text, GB("确定要出海吗？"));
  question.Confirm();
  EXPECT_EQ(SentHex(), "9C 12 01");

  // An addition the message cannot carry (above 65535) is refused.
  role.Money = 10'000'000;
  TDox_SeaSupply& big = Open(2, SupplyLimitRecords({{1, 3000, 0}, {2, 120, 5}}));
  // Set without a click, so no overload check cuts it to 3000 first. It costs 700,000, which the
  // role can pay, so the size of the addition is what stops the message; the window still closes.
  big.editors[0]->SetText("70000");
  big.Confirm();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Dox_SeaSupply, nullptr);
}

TEST_F(CrewSupplyTest, AidStaysWithinBothShips) {
  boat_->provisions = 50;
  boat_->ammo = {0, 30, 0, 0, 0, 0, 0};
  // Names the aided ship: 2002 is 0x07D2, the D2 07 00 00 at the head of the message. Confirming
  // resets it to 0.
  SetCommandPendingValue(2002);
  TDox_SeaSupply& window = Open(3, SupplyLimitRecords({{1, 1000, 300}, {3, 100, 0}}));
  Type(window, 1, "80");
  Type(window, 3, "0");
  EXPECT_EQ(window.editors[0]->Text(), "50") << "all the own ship holds";
  EXPECT_EQ(window.ownRemaining[0], 0);
  EXPECT_EQ(notices.texts.back(), GB("援助粮食，已超载我方的最大量"));
  // The aided ship has room for 1000 - 300 = 700. 800 is beyond that and beyond the own 50 too,
  // and the notice shows that the other ship's room is checked first. The editor drops to 0 and
  // the own 50 are available again.
  Type(window, 1, "800");
  Type(window, 3, "0");
  EXPECT_EQ(window.editors[0]->Text(), "0");
  EXPECT_EQ(window.ownRemaining[0], 50);
  EXPECT_EQ(notices.texts.back(), GB("援助粮食，已超载对方能容纳的最大量"));
  Type(window, 1, "20");
  Type(window, 3, "150");
  Type(window, 1, "20");
  EXPECT_EQ(window.editors[2]->Text(), "0");
  EXPECT_EQ(notices.texts.back(), GB("援助雷火弹已超载，上限是") + "100");
  // 25 fits both the own 30 and the other ship's 100.
  Type(window, 3, "25");
  window.Confirm();
  EXPECT_EQ(SentHex(), "9C 2C D2 07 00 00 01 14 00 03 19 00");
  EXPECT_EQ(CommandPendingValue(), 0);
  EXPECT_EQ(Dox_SeaSupply, nullptr);
}

TEST_F(CrewSupplyTest, TheHarbourMessageOpensTheWindowForTheChosenShip) {
  const std::string body = HarbourSupplyBody({{1, 3000, 200}, {2, 120, 40}});
  // The message has one byte ahead of its records; the window is given the records alone.
  OpenSeaSupply(2, body.substr(1));
  ASSERT_NE(Dox_SeaSupply, nullptr);
  EXPECT_EQ(Dox_SeaSupply->limit[0], 3000);
  EXPECT_EQ(Dox_SeaSupply->editors[1]->Text(), "40");
  // Opening again replaces the open window.
  TDox_SeaSupply* first = Dox_SeaSupply;
  OpenSeaSupply(4, "");
  EXPECT_NE(Dox_SeaSupply, first);
  EXPECT_EQ(Dox_SeaSupply->mode, 4);
  Dox_SeaSupply->closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Dox_SeaSupply, nullptr);
}

// The supply harbour's command at sea replaces an open supplies window by one of the supply harbour and
// asks the server nothing; on land (no control window) it leaves the request to the menu.
TEST_F(CrewSupplyTest, TheSupplyHarbourAtSeaOpensItsOwnWindow) {
  Open(TDox_SeaSupply::kModeHarbour);
  EXPECT_TRUE(SeaLive().OpenSupplyAtSeaHarbour());
  ASSERT_NE(Dox_SeaSupply, nullptr);
  EXPECT_EQ(Dox_SeaSupply->mode, TDox_SeaSupply::kModeSeaHarbour);
  EXPECT_EQ(SentHex(), "");
  // Without a control window the call counts as made on land: it returns false, yet the open
  // supplies window is closed all the same.
  dox_CtrlBoat = nullptr;
  EXPECT_FALSE(SeaLive().OpenSupplyAtSeaHarbour());
  EXPECT_EQ(Dox_SeaSupply, nullptr);
  dox_CtrlBoat = boat_.get();
}

}  // namespace
