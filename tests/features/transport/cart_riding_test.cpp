// Boarding, riding and alighting: the click rules of a vehicle with their refusals, the destination
// window opened for a held ticket or pass, the inside view with the ferry's map, the alight question and
// its requests (153/2 alone, 153/4 with the team), the passengers boarding and alighting by the server's
// word, and the recipients of the local talk.
#include "actors/followers/group.h"
#include "features/transport/cart_world.h"
#include "hud/dialog_buttons.h"
#include "services/table_game_services.h"
#include "support/null_table_game_services.h"

namespace {

// Overrides the one answer the casino refusal depends on; everything else keeps the null base's
// behaviour. The click test installs it for a single case.
class CasinoOpen : public TNullTableGameServices {
 public:
  bool GameTableLobbyExists() override { return true; }
};

// Replaces the global ride hooks with recorders, so that a test sees which window or talk panel
// the code under test asked for without any real window. A request for the destination window
// becomes "id/line/station" in opened, and the talk panel's openings and closings are kept in
// order in talk.
class CartRidingTest : public CartWorldTest {
 protected:
  void SetUp() override {
    CartWorldTest::SetUp();
    CartRideHooks.openDestinationWindow = [this](int32_t id, int32_t line, int32_t station) {
      opened.push_back(Format("%d/%d/%d", id, line, station));
    };
    CartRideHooks.openShipLineTalk = [this] { talk.push_back("open"); };
    CartRideHooks.closeShipLineTalk = [this] { talk.push_back("close"); };
    // The panel counts as existing while the last recorded event is an opening, so the answer
    // follows the hooks above without a flag of its own.
    CartRideHooks.shipLineTalkExists = [this] { return !talk.empty() && talk.back() == "open"; };
  }
  void TearDown() override {
    // The hooks are global and their lambdas hold this fixture's address, so they must be emptied
    // before the fixture is gone.
    CartRideHooks = {};
    CartWorldTest::TearDown();
  }
  void Hold(uint16_t item) { role.Equipment[0].item = item; }

  std::vector<std::string> opened;
  std::vector<std::string> talk;
};

TEST_F(CartRidingTest, ClickRulesDecideInTheirOrder) {
  // Each case changes one thing or a few in the same starting state, then clicks once; set runs
  // after the reset in the loop below.
  struct Case {
    const char* name;
    std::function<void(TDox_Cart&)> set;
    std::vector<std::string> notices;
    std::vector<std::string> opened;
  };
  // The cases hold the team by reference and own->Team points at it, so it is declared before them
  // and unhooked from the person at the end.
  Tqo_Group team;
  const std::vector<Case> cases = {
      {"a ticket of the line", [&](TDox_Cart&) { Hold(38002); }, {}, {"201/2/1"}},
      {"a pass of another line", [&](TDox_Cart&) { Hold(38103); }, {}, {"201/2/1"}},
      {"the fifth pass alone", [&](TDox_Cart&) { Hold(38105); }, {GB("身上无此路线的车票")}, {}},
      {"500 pixels away",
       [&](TDox_Cart& c) { Hold(38002), own->SetX(c.X + 300), own->SetY(c.Y + 400); },
       {},
       {"201/2/1"}},
      {"501 pixels away",
       [&](TDox_Cart& c) { Hold(38002), own->SetX(c.X + 501), own->SetY(c.Y); },
       {GB("距离太远无法上车")},
       {}},
      {"another line's ticket", [&](TDox_Cart&) { Hold(38001); }, {GB("身上无此路线的车票")}, {}},
      {"the casino open", [&](TDox_Cart&) { Hold(38002); }, {GB("请先离开娱乐场")}, {}},
      {"standing at a path end", [&](TDox_Cart& c) { c.AtStation = 0; }, {GB("还未靠站请稍候")}, {}},
      {"under way, riding nothing",
       [&](TDox_Cart& c) { c.Moving = 1, c.AtStation = 0; },
       {GB("龙马公车，绝对安全")},
       {}},
      {"at the end of its run",
       [&](TDox_Cart& c) { Hold(38002), c.MoreStops = 0; },
       {GB("此班车已到终点站，请搭下一班")},
       {}},
      {"riding another vehicle", [&](TDox_Cart&) { Hold(38002), role.CarriageNumber = 102; }, {}, {}},
      {"a boarding request pending", [&](TDox_Cart&) { Hold(38002), manager->BoardingPending = 1; }, {}, {}},
      {"18 seats taken and two members",
       [&](TDox_Cart& c) {
         Hold(38002);
         // Any id other than 0 takes a seat. With 18 of the 20 seats taken two are left, enough
         // for a MemberCount of 2 but not for the 3 of the next case.
         for (size_t s = 0; s < 18; ++s) c.Seats[s] = 100 + static_cast<int32_t>(s);
         team.MemberCount = 2;
         own->Team = &team;
       },
       {},
       {"201/2/1"}},
      {"18 seats taken and three members",
       [&](TDox_Cart& c) {
         Hold(38002);
         for (size_t s = 0; s < 18; ++s) c.Seats[s] = 100 + static_cast<int32_t>(s);
         team.MemberCount = 3;
         own->Team = &team;
       },
       {GB("座位已满")},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case may have changed the vehicle's seats or flags, so the table is emptied and the
    // vehicle listed afresh instead of being patched back.
    manager->Clear();
    Notice(VehicleListBody({{201, 1}}));
    own->SetX(1000);
    own->SetY(1050);
    own->Team = nullptr;
    role.Equipment[0].item = 0;
    role.CarriageNumber = 0;
    manager->BoardingPending = 0;
    // Declared before the slot that takes its address, so it is destroyed after that slot.
    CasinoOpen casino;
    const bool withCasino = std::string(c.name) == "the casino open";
    ScopedGlobal<TTableGameServices> casinoSlot(TableGameServices, withCasino ? &casino : nullptr);
    TDox_Cart& cart = Cart(201);
    c.set(cart);
    // Drops whatever the listing and the setup reported, so that the comparison below sees the
    // click's notices alone.
    TakeNotices();
    opened.clear();
    cart.HandleClick();
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(opened, c.opened);
    // None of these clicks may lead to the alight question, which belongs to a click on the
    // vehicle one is riding.
    EXPECT_TRUE(hud.questions.empty());
  }
  own->Team = nullptr;
}

TEST_F(CartRidingTest, AFerryAtTheEndOfItsRunSaysSo) {
  Notice(VehicleListBody({{501, 1}}));
  Cart(501).MoreStops = 0;
  Cart(501).AtStation = 1;
  // Puts the ferry right at the own person, which rules out the refusal for distance.
  Cart(501).X = own->GetX();
  Cart(501).Y = own->GetY();
  Cart(501).HandleClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{GB("此艘船已到终点站，请搭下一班")});
}

TEST_F(CartRidingTest, BoardingRidingInsideAndAlightingAlone) {
  Notice(VehicleListBody({{101, 1}}));
  manager->BoardingPending = 1;
  // The server's boarding notice, not the click, seats the person: it sets the carriage number and
  // ends the pending request. Seats count from 1 in notices and from 0 in the array, so seat 3 is
  // Seats[2].
  Notice(PassengersBoardBody(101, {{kOwnId, 3}}));
  EXPECT_EQ(role.CarriageNumber, 101);
  EXPECT_EQ(manager->BoardingPending, 0);
  EXPECT_EQ(Cart(101).Seats[2], kOwnId);
  EXPECT_TRUE(talk.empty());
  // Standing at its stop, a click on the own vehicle asks to get off; Cancel changes nothing.
  Cart(101).HandleClick();
  ASSERT_EQ(hud.questions, std::vector<std::string>{GB("确定要在此站下车？")});
  hud.lastAnswer(false, 0);
  EXPECT_EQ(SentHex(), "");
  // Under way, the click opens the inside view, whose alight button first refuses.
  Notice(VehicleDepartsBody(101, 1));
  Cart(101).HandleClick();
  EXPECT_EQ(manager->InsideView, 1);
  EXPECT_EQ(manager->RideUnderWay, 1);
  ASSERT_NE(manager->AlightButton, nullptr);
  EXPECT_EQ(manager->AlightButton->caption, GB("下车"));
  manager->AskAlight();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{GB("还未靠站请稍候")});
  // Arrived at station 10: OK sends 153/2 (vehicle, station, own seat) and leaves the inside view.
  Notice(VehicleArrivesBody(101, 10));
  manager->AskAlight();
  ASSERT_EQ(hud.questions.size(), 2u);
  hud.lastAnswer(true, 0);
  // 99 02 is 153/2, 65 00 is vehicle 101 with the low byte first, 0A is station 10 and 03 the
  // seat.
  EXPECT_EQ(SentHex(), "99 02 65 00 0A 03");
  EXPECT_EQ(manager->InsideView, 0);
  // The server's alighting notice puts the own person down at the landing place.
  Notice(VehicleArrivesBody(101, 10, {{kOwnId, 3}}));
  EXPECT_EQ(role.CarriageNumber, 0);
  EXPECT_EQ(own->GetX() * 10000 + own->GetY(), 3000 * 10000 + 1100);
  EXPECT_EQ(Cart(101).Seats[2], 0);
}

TEST_F(CartRidingTest, WithATeamTheRequestCarriesTheSeatedMembers) {
  Tqo_Man& member = *persons.GetMan(persons.FindOrAddMan(555));
  Tqo_Group team;
  team.MemberCount = 2;
  team.MemberIds = {555, 556};
  own->Team = &team;
  member.Team = &team;
  Notice(VehicleListBody({{101, 1, {{kOwnId, 2}, {555, 7}}}}));
  role.CarriageNumber = 101;
  manager->SendAlightRequest(manager->FindCartIndex(101));
  // After vehicle 101 and station 1 come pairs of a four-byte id and a seat, the own person first:
  // E1 10 00 00 in seat 2, then 2B 02 00 00, which is 555, in seat 7. Member 556 has no seat here
  // and adds nothing.
  EXPECT_EQ(SentHex(), "99 04 65 00 01 E1 10 00 00 02 2B 02 00 00 07");
  // The team is a local of this test while both persons belong to the fixture, so neither may keep
  // pointing at it.
  own->Team = nullptr;
  member.Team = nullptr;
}

TEST_F(CartRidingTest, AFerryPassengerGetsTheTalkPanelAndTheShipsInsideMap) {
  // Sizes unlike those of the ship's inside map, so that the checks after EndRide can tell a
  // restored map from an untouched one.
  view.SetMapSize(4000, 3000);
  view.MaxViewX = 3200;
  view.MaxViewY = 2400;
  Notice(VehicleListBody({{501, 1}}));
  Notice(PassengersBoardBody(501, {{kOwnId, 1}}));
  EXPECT_EQ(talk, std::vector<std::string>{"open"});
  Notice(VehicleDepartsBody(501, 14));
  Cart(501).X = own->GetX();
  Cart(501).Y = own->GetY();
  Cart(501).HandleClick();
  EXPECT_EQ(view.MapWidth * 10000 + view.MapHeight, 1555 * 10000 + 1023);
  EXPECT_EQ(view.MaxViewX * 10000 + view.MaxViewY, 755 * 10000 + 533);
  EXPECT_EQ(manager->AlightButton->caption, GB("下船"));
  // The view button ends the inside view and gives the map its size back.
  EXPECT_TRUE(manager->EndRide());
  EXPECT_EQ(view.MapWidth * 10000 + view.MapHeight, 4000 * 10000 + 3000);
  EXPECT_EQ(view.MaxViewX, 3200);
  // With no inside view left to end, a second call answers false.
  EXPECT_FALSE(manager->EndRide());
}

TEST_F(CartRidingTest, TheLocalTalkGoesToTheOtherPassengersInTheScene) {
  // Adds the person to the scene; 999 is left out on purpose. The two low bytes of 0x0304 differ,
  // so the expected bytes also show their order.
  persons.FindOrAddMan(0x0304);
  Notice(VehicleListBody({{101, 1, {{kOwnId, 1}}}}));
  role.CarriageNumber = 101;
  EXPECT_EQ(ToHex(manager->BuildPassengerRecipients()), "00");
  Notice(PassengersBoardBody(101, {{0x0304, 2}, {999, 3}}));
  // One count byte, then four bytes for each id. The own person is not counted, and neither is
  // 999, who holds seat 3 but is no person of this scene.
  EXPECT_EQ(ToHex(manager->BuildPassengerRecipients()), "01 04 03 00 00");
  EXPECT_EQ(manager->SeatPerson(manager->FindCartIndex(101), 3), 999);
  // Slot 7 holds no vehicle, which answers 0 like an empty seat.
  EXPECT_EQ(manager->SeatPerson(7, 1), 0);
  role.CarriageNumber = 0;
  // Without a carriage number the list is empty, although the others still sit in vehicle 101.
  EXPECT_EQ(ToHex(manager->BuildPassengerRecipients()), "00");
}

}  // namespace
