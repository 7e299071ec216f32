// Message 180 against the real persons, directory, scene controller and own character, with the windows
// of the organisations, the headquarters and the bank recorded: the bidding notices, the arrangement and
// its scene modes, the store of the headquarters maps, the floor, the cabinets and their expanded list,
// and bodies cut short or out of range. Message 234 with the same windows: without a battle state its
// sub-codes 5-9 reach the headquarters (a grant read whole before the window is made, an unknown
// sub-code logged once); while a battle state exists it stays the battle's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/commerce/commerce_handles.h"
#include "handlers/message_table.h"
#include "scene/scene_ctrl.h"
#include "services/commerce_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/organisation_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/error_log_capture.h"
#include "support/item_table_fixture.h"
#include "support/null_commerce_services.h"
#include "support/null_housing_services.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// These two ids are in the test world; 4242, used below, is deliberately not, and stands for a
// member who is not present.
constexpr int32_t kBidOwn = 500;
constexpr int32_t kBidMember = 71001;

// Writes the low 32 bits first, then the high 32 bits. 5000000000 becomes low 705032704 and high
// 1; a negative value such as -7 keeps its sign through the high half.
std::string BidInt64(int64_t value) {
  return Int32ToLeBytes(static_cast<int32_t>(value & 0xFFFFFFFF)) +
         Int32ToLeBytes(static_cast<int32_t>(value >> 32));
}

// Records what the handlers ask of three services in a single list, so the order across the
// services can be checked. The existence questions answer from flags. MakeHeadquartersWorkWindow
// sets its own flag, but MakeZoneStore does not, so a store exists only when a test sets
// storeMade.
class BidRecordingWindows : public TNullOrganisationServices,
                            public TNullHousingServices,
                            public TNullCommerceServices {
 public:
  // Organisations.
  std::string CastleName(int32_t castle) override { return Format("castle%d", castle); }
  void OpenCastleBid(int32_t castle, const std::string& text) override {
    calls.push_back(Format("castle bid %d %s", castle, text.c_str()));
  }
  bool MaterialsWindowExists() override { return materialsOpen; }
  void UpdateMaterialAmounts(const std::string& text) override {
    calls.push_back("materials update " + text);
  }
  void OpenMaterialsWindow(int32_t layout, const std::string& text) override {
    calls.push_back(Format("materials open %d %s", layout, text.c_str()));
  }
  // Headquarters.
  bool ArrangementWindowExists(TArrangementWindow /*window*/) override { return workWindowMade; }
  // Sets the flag as a real window would exist afterwards: a second grant in the same test finds
  // the window and does not make it again.
  void MakeHeadquartersWorkWindow() override {
    calls.push_back("work window");
    workWindowMade = true;
  }
  void HideHeadquartersWorkButtons() override { calls.push_back("hide buttons"); }
  void SetHeadquartersPieceAmount(int32_t kind, int32_t amount) override {
    calls.push_back(Format("amount %d %d", kind, amount));
  }
  void SelectHeadquartersMapPage() override { calls.push_back("map page"); }
  void SetSelectedPieceKind(TArrangementWindow /*window*/, int32_t kind) override {
    calls.push_back(Format("piece kind %d", kind));
  }
  bool ZoneStoreExists() override { return storeMade; }
  void MakeZoneStore() override { calls.push_back("store"); }
  void AddZoneStorePiece(int32_t kind, int32_t a, int32_t b) override {
    calls.push_back(Format("store piece %d %d %d", kind, a, b));
  }
  void RegisterZoneStore() override { calls.push_back("store registered"); }
  void RefreshZoneStore() override { calls.push_back("store refreshed"); }
  void ClearHeadquartersFloor() override { calls.push_back("floor cleared"); }
  void PutArenaPiece(uint8_t kind, uint8_t x, uint8_t y) override {
    calls.push_back(Format("put %u %u %u", kind, x, y));
  }
  void PutFixedPieces() override { calls.push_back("fixed pieces"); }
  void RebuildWalkGrid() override { calls.push_back("walk grid"); }
  void OpenBoxSelectMenu() override { calls.push_back("box menu"); }
  void RequestHqArrangeMode() override { calls.push_back("arrange again"); }
  // Cabinets.
  void ClearCabinetList() override { calls.push_back("cabinet cleared"); }
  // Records the number of entries but spells out the expanded units, one item id per unit, so that
  // a stack of 3 shows up as the same id three times.
  void StoreCabinetList(const std::vector<TCabinetEntry>& entries,
                        const std::vector<TCabinetUnit>& expanded) override {
    std::string units;
    for (const TCabinetUnit& unit : expanded) units += Format(" %u", unit.item);
    calls.push_back(Format("cabinet %zu entries, units", entries.size()) + units);
  }
  void ShowCabinetList() override { calls.push_back("cabinet shown"); }
  void HideCabinetList() override { calls.push_back("cabinet hidden"); }
  // The values 3 and 4 are fixed and must match the variant a test puts into the bags, or the
  // handler would look for a different item. An id of 0 means that nothing is pending.
  bool BankPendingItem(uint16_t& item, uint16_t& secondValue, uint8_t& grade) override {
    item = pendingItem;
    secondValue = 3;
    grade = 4;
    return pendingItem != 0;
  }
  uint16_t pendingItem = 0;

  std::vector<std::string> calls;
  bool materialsOpen = false;
  bool workWindowMade = false;
  bool storeMade = false;
};

// The own person stands on map 9607, which the store test treats as a headquarters map. The
// recorder is declared before the three scopes, so the globals let go of it before it is
// destroyed.
class BiddingRepliesTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kBidOwn, 9607);
    AddPerson(kBidMember, "member");
  }
  void TearDown() override {
    // Tests create the bank handle through Instance() and it would outlive them; the next test
    // must start without one, because a cabinet list is ignored in that state.
    FreeBankHandle();
    WorldHandlerTest::TearDown();
  }
  // Hides the base method of the same name to fix the message number at 180, hence the qualified
  // call. Errors of the handler come out of it as exceptions.
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(180, body); }

  // Made without the argument used in the battle time tests: the texts recorded here have no
  // leading number.
  NoticeRecordingHud hud;
  BidRecordingWindows windows;
  ScopedGlobal<TOrganisationServices> organisations{OrganisationServices, &windows};
  ScopedGlobal<THousingServices> housing{HousingServices, &windows};
  ScopedGlobal<TCommerceServices> commerce{CommerceServices, &windows};
};

TEST_F(BiddingRepliesTest, EachSubCodeTellsAndOpensWhatItSays) {
  // Sub-code 10, one further byte, then the refusal byte, where 0 permits and 1 refuses.
  const std::string cabinetHead = Le8(10) + Le8(0) + Le8(0);
  // One cabinet entry of 6 bytes: the item id, a word, a byte and the count, which decides how
  // many units the entry expands to.
  const auto item = [](uint16_t id, uint8_t count) { return Le16(id) + Le16(1) + Le8(2) + Le8(count); };
  // Each row gives a body, then the expected notices and window calls. In the row with a count of
  // 0, the expansion stops at that entry: 40001 gives one unit, 40003 behind it gives none, and
  // the list is neither shown nor hidden. A refused list is still stored and shown besides its
  // notice.
  const HandlerCase cases[] = {
      {"bid window", Le8(1) + Le8(2) + "offer", {}, {"castle bid 2 offer"}},
      {"bid won",
       Le8(2) + Le8(3) + Le8(1) + BidInt64(5000000000LL),
       {GB("竞标「") + "castle3" + GB("」") + GB("成功") + GB("，目前最高标价：") + "5000000000"},
       {}},
      {"bid lost",
       Le8(2) + Le8(8) + Le8(0) + BidInt64(12),
       {GB("竞标「") + "castle8" + GB("」") + GB("失败") + GB("，目前最高标价：") + "12"},
       {}},
      {"bid outbid",
       Le8(3) + Le8(1) + BidInt64(-7),
       {GB("组织竞标「") + "castle1" + GB("」") + GB("被取代，退回标价钱：") + "-7"},
       {}},
      {"materials", Le8(4) + "amounts", {}, {"materials open 1 amounts"}},
      {"arranged", Le8(6) + Le8(1), {GB("布置总坛成功")}, {}},
      {"arrangement failed", Le8(6) + Le8(2), {GB("布置总坛失败")}, {"arrange again"}},
      {"other member arranges", Le8(5) + Le8(2) + Le32(kBidMember), {"member" + GB("正在布置总坛")}, {}},
      {"unknown member arranges", Le8(5) + Le8(2) + Le32(4242), {}, {}},
      {"floor",
       Le8(8) + Le8(1) + Le8(2) + Le8(3) + Le8(4) + Le8(5) + Le8(6),
       {},
       {"floor cleared", "put 1 2 3", "put 4 5 6", "fixed pieces", "walk grid"}},
      {"cabinet denied", Le8(9) + Le8(0) + Le8(1), {GB("你无权使用此柜")}, {}},
      {"cabinet menu", Le8(9) + Le8(0) + Le8(0), {}, {"box menu"}},
      {"cabinet list",
       cabinetHead + item(40001, 3) + item(40002, 2),
       {},
       {"cabinet cleared", "cabinet 2 entries, units 40001 40001 40001 40002 40002", "cabinet shown"}},
      {"cabinet list denied",
       Le8(10) + Le8(0) + Le8(1) + item(40001, 1),
       {GB("你无权使用此柜")},
       {"cabinet cleared", "cabinet 1 entries, units 40001", "cabinet shown"}},
      {"empty cabinet",
       cabinetHead,
       {GB("您没有任何物品")},
       {"cabinet cleared", "cabinet 0 entries, units", "cabinet hidden"}},
      {"cabinet entry of count 0",
       cabinetHead + item(40001, 1) + item(40002, 0) + item(40003, 1),
       {},
       {"cabinet cleared", "cabinet 3 entries, units 40001"}},
      {"taken out", Le8(12), {GB("您已经成功提出")}, {}},
      {"stored without a pending item", Le8(11), {}, {}},
      {"empty body", "", {}, {}},
      {"unknown sub-code", Le8(13) + Le8(1), {}, {}},
  };
  // The cabinet's lists fill the bank's list: they are for an open bank handle.
  TVO_BankHandle::Instance();
  // The records are cleared for every row, but the world is shared, so the scene mode carries over
  // from row to row.
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    hud.notices.clear();
    windows.calls.clear();
    Deliver(c.body);
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(windows.calls, c.calls);
  }
  // Mode 6 is the announced arrangement, from which a grant moves the scene on to 7.
  EXPECT_EQ(qo_SceneCtrl->SceneMode, 6);
  // Without the bank handle a cabinet list is ignored, its refusal included.
  FreeBankHandle();
  hud.notices.clear();
  windows.calls.clear();
  Deliver(Le8(10) + Le8(0) + Le8(1) + item(40001, 1));
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_TRUE(windows.calls.empty());
}

// The grant fills the window in both halves of the test, but it changes the scene mode only from 6
// to 7; in another mode the scene is left as it is.
TEST_F(BiddingRepliesTest, TheArrangementTurnsAnnouncedIntoEditingOnly) {
  // After the sub-code and the status 1 come pairs of a kind byte and an amount word. The amount
  // 300 does not fit into one byte, so it also checks the width.
  const std::string grant = Le8(5) + Le8(1) + Le8(75) + Le16(3) + Le8(10) + Le16(300);
  qo_SceneCtrl->SceneMode = smTileMap;
  Deliver(grant);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smTileMap);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"work window", "hide buttons", "amount 75 3",
                                                     "amount 10 300", "map page", "piece kind 0"}));
  qo_SceneCtrl->SceneMode = 6;
  windows.workWindowMade = true;
  // The second grant is taken on a map other than 9607, so editing does not depend on that map.
  own->SetSceneId(9701);
  windows.calls.clear();
  Deliver(grant);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, 7);
  // The window exists already, so neither its making nor the hiding of its buttons is repeated;
  // amounts, page and piece kind are set again.
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"amount 75 3", "amount 10 300", "map page", "piece kind 0"}));
}

// The change from mode 7 to 6 must not hang on finding the member: 4242 is unknown, so no notice
// can name him, but the own editing ends all the same.
TEST_F(BiddingRepliesTest, AnotherMembersArrangementEndsTheOwnEditingKnownOrNot) {
  for (const int32_t member : {kBidMember, 4242}) {
    SCOPED_TRACE(member);
    qo_SceneCtrl->SceneMode = 7;
    hud.notices.clear();
    Deliver(Le8(5) + Le8(2) + Le32(static_cast<uint32_t>(member)));
    EXPECT_EQ(qo_SceneCtrl->SceneMode, 6);
    EXPECT_EQ(hud.notices.size(), member == kBidMember ? 1u : 0u);
  }
}

TEST_F(BiddingRepliesTest, TheStoreOfAHeadquartersMapLeavesOutItsFixedPieces) {
  // Three pieces of 5 bytes, each a kind and two words. On map 9607 kind 42 is left out, while 43
  // and 96 go into the store.
  const std::string pieces =
      Le8(42) + Le16(1) + Le16(2) + Le8(43) + Le16(3) + Le16(4) + Le8(96) + Le16(5) + Le16(6);
  Deliver(Le8(7) + Le16(9607) + Le32(0) + pieces);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"store", "store piece 43 3 4", "store piece 96 5 6",
                                                     "store registered", "store refreshed"}));
  // Another map: nothing; an existing store keeps its entries.
  windows.calls.clear();
  // The body names map 9608 while the own person is on 9607, so not even the store is made.
  Deliver(Le8(7) + Le16(9608) + Le32(0) + pieces);
  EXPECT_TRUE(windows.calls.empty());
  windows.storeMade = true;
  Deliver(Le8(7) + Le16(9607) + Le32(0) + pieces);
  // With a store already there the pieces in the body are not added, and the refresh alone
  // follows.
  EXPECT_EQ(windows.calls, std::vector<std::string>{"store refreshed"});
  // Off the headquarters maps every kind is kept, and at most 71 pieces.
  windows.storeMade = false;
  own->SetSceneId(9701);
  std::string many;
  // The first word counts from 0 to 74, which shows afterwards which pieces were kept. Kind 42,
  // left out on 9607, is kept on this map.
  for (int i = 0; i < 75; ++i) many += Le8(42) + Le16(static_cast<uint16_t>(i)) + Le16(0);
  windows.calls.clear();
  Deliver(Le8(7) + Le16(9701) + Le32(0) + many);
  // 71 pieces plus the making, the registering and the refresh make 74 calls. Call 0 is the
  // making, so call 71 is the last piece and has the number 70.
  EXPECT_EQ(windows.calls.size(), 71u + 3u);
  EXPECT_EQ(windows.calls[71], "store piece 42 70 0");
}

TEST_F(BiddingRepliesTest, BadNumbersAndCutBodiesEndTheHandling) {
  // Castle numbers 0 and 9 are refused, while 8 is accepted in the table above.
  EXPECT_THROW(Deliver(Le8(1) + Le8(0) + "x"), ERangeError);
  EXPECT_THROW(Deliver(Le8(2) + Le8(9) + Le8(1) + BidInt64(1)), ERangeError);
  EXPECT_THROW(Deliver(Le8(5) + Le8(2) + Le32(-5)), ERangeError);
  // The price has 4 of its 8 bytes.
  EXPECT_THROW(Deliver(Le8(2) + Le8(1) + Le8(1) + Le32(1)), EReadError);
  // None of the four bodies produced a notice: the numbers are read and checked before anything is
  // told.
  EXPECT_TRUE(hud.notices.empty());
  // The floor: the pieces before the cut stay put, the fixed pieces are not placed.
  EXPECT_THROW(Deliver(Le8(8) + Le8(1) + Le8(2) + Le8(3) + Le8(4)), EReadError);
  // The second piece has just its kind, so the handler stops there and does not rebuild the walk
  // grid either.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"floor cleared", "put 1 2 3"}));
  // The 1002nd cabinet entry (with the bank handle open).
  TVO_BankHandle::Instance();
  std::string entries;
  for (int i = 0; i < 1002; ++i) entries += Le16(40001) + Le16(0) + Le8(0) + Le8(1);
  windows.calls.clear();
  EXPECT_THROW(Deliver(Le8(10) + Le8(0) + Le8(0) + entries), ERangeError);
  // The old list is cleared before the entries are read, so after the failure nothing is stored or
  // shown.
  EXPECT_EQ(windows.calls, std::vector<std::string>{"cabinet cleared"});
  // 1001 entries are taken.
  windows.calls.clear();
  // Cuts the same text after 1001 entries of 6 bytes, the largest list accepted.
  Deliver(Le8(10) + Le8(0) + Le8(0) + entries.substr(0, 6 * 1001));
  ASSERT_EQ(windows.calls.size(), 3u);
  EXPECT_EQ(windows.calls[2], "cabinet shown");
}

// The notice needs the item's name from the item table, so the table decides whether the pending
// item can leave the bags.
TEST_F(BiddingRepliesTest, AStoredPendingItemLeavesTheBagsWithItsName) {
  ItemTableFixture items;
  items.Add({.id = 40001, .name = "Jade"});
  qo_Role->AddItem(40001, 3, 4, 0);
  // This item is in the bags but not in the table, for the second half of the test.
  qo_Role->AddItem(40009, 3, 4, 0);
  windows.pendingItem = 40001;
  Deliver(Le8(11));
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("您已经成功存入") + "Jade"});
  EXPECT_EQ(qo_Role->CountItemVariant(40001, 3, 4), 0);
  // An item without a record ends the handling: no notice, the item stays.
  windows.pendingItem = 40009;
  Deliver(Le8(11));
  // The notices were not cleared, so the one counted here is still that of the first item.
  EXPECT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(qo_Role->CountItemVariant(40009, 3, 4), 1);
}

// Message 234 through the same dispatch, the own person on the fixed-layout map 9607 in scene mode 6.
class HeadquartersFamilyTest : public BiddingRepliesTest {
 public:
  void SetUp() override {
    BiddingRepliesTest::SetUp();
    // The scene has to be in mode 6 for a grant to move it to 7.
    qo_SceneCtrl->SceneMode = 6;
  }
  // Replaces the number 180 of the parent fixture with 234; the qualified call goes past the
  // parent's method straight to the base.
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(234, body); }
};

TEST_F(HeadquartersFamilyTest, WithoutABattleEachSubCodeReachesTheHeadquarters) {
  // The bodies resemble those of message 180, but the cabinet answer of sub-code 9 has its refusal
  // byte directly after the sub-code, with no byte in between. On map 9607 piece 42 is again left
  // out of the store and 98 is kept.
  const HandlerCase cases[] = {
      {"result ok", Le8(6) + Le8(1), {GB("布置总坛成功")}, {}},
      {"result failed", Le8(6) + Le8(2), {GB("布置总坛失败")}, {"arrange again"}},
      {"store of a fixed-layout map",
       Le8(7) + Le16(9607) + Le32(0) + Le8(42) + Le16(1) + Le16(0) + Le8(98) + Le16(20) + Le16(3),
       {},
       {"store", "store piece 98 20 3", "store registered", "store refreshed"}},
      {"floor",
       Le8(8) + Le8(98) + Le8(60) + Le8(70),
       {},
       {"floor cleared", "put 98 60 70", "fixed pieces", "walk grid"}},
      {"cabinet refused", Le8(9) + Le8(1), {GB("你无权使用此柜")}, {}},
      {"cabinet menu", Le8(9) + Le8(0), {}, {"box menu"}},
      {"other sub-code", Le8(3) + Le8(1), {}, {}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    hud.notices.clear();
    windows.calls.clear();
    Deliver(c.body);
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(windows.calls, c.calls);
  }
}

TEST_F(HeadquartersFamilyTest, AGrantIsReadWholeBeforeTheWindowIsMade) {
  // Two pairs of 3 bytes each, a kind and an amount word.
  const std::string pairs = Le8(98) + Le16(12) + Le8(75) + Le16(2);
  const std::vector<std::string> granted{"work window", "hide buttons", "amount 98 12",
                                         "amount 75 2", "map page",     "piece kind 0"};
  Deliver(Le8(5) + Le8(1) + pairs);
  EXPECT_EQ(windows.calls, granted);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, 7);
  // A cut pair at the end is dropped: the window is made and every whole pair taken, nothing raised.
  ErrorLogCapture log;
  windows.calls.clear();
  // The first grant made the recorder set this flag. Without the reset the second grant would find
  // a window, and its calls would lack the making and the hiding of the buttons.
  windows.workWindowMade = false;
  qo_SceneCtrl->SceneMode = 6;
  // Kind 99 is followed by one of the two bytes of its amount. This incomplete pair leaves a log
  // entry but no window call, so the calls equal those of the whole message.
  EXPECT_NO_THROW(Deliver(Le8(5) + Le8(1) + pairs + Le8(99) + Le8(1)));
  EXPECT_EQ(windows.calls, granted);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, 7);
  EXPECT_NE(log.Text().find("cut pair"), std::string::npos);
  // A grant without its status makes nothing.
  windows.calls.clear();
  windows.workWindowMade = false;
  // The status byte is missing, so the handling fails and Send returns false before a window is
  // made.
  EXPECT_FALSE(Send(234, Le8(5)));
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(HeadquartersFamilyTest, AnUnknownSubCodeIsLoggedOnce) {
  // The memory of what was logged outlasts a test, so an earlier one could have used up the single
  // log entry for this sub-code.
  ForgetLoggedUnknownMessages();
  ErrorLogCapture log;
  Deliver(Le8(12) + Le8(1));
  // The byte after the sub-code differs from the first message, yet no second entry may appear:
  // the message number and the sub-code decide, not the rest of the body.
  Deliver(Le8(12) + Le8(2));
  const std::string text = log.Text();
  const size_t first = text.find("message 234 sub-code 12");
  ASSERT_NE(first, std::string::npos);
  // The search goes on one character after the first hit, so it would find a second entry but not
  // the first one again.
  EXPECT_EQ(text.find("message 234 sub-code 12", first + 1), std::string::npos);
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(HeadquartersFamilyTest, DuringABattleTheMessageStaysTheBattles) {
  auto fight = std::make_unique<TQM_Fight>();
  // Declared after the battle state, so the global is released before the state is freed.
  ScopedGlobal<TQM_Fight> battle(QM_Fight, fight.get());
  // The results of both calls are left unchecked, because what matters is that the headquarters
  // stay untouched. Without a battle the first body would open the box menu and the second would
  // make the work window and switch the scene to mode 7.
  Send(234, Le8(9) + Le8(0));
  Send(234, Le8(5) + Le8(1) + Le8(98) + Le16(12));
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_EQ(qo_SceneCtrl->SceneMode, 6);
}

}  // namespace
