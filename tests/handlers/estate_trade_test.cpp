// Message 188's land and house transactions, house shops and purchase orders, and house services, with
// the housing windows, the display, the battle state and the growth model recorded: the notices, money,
// window calls, home handle values and bytes sent of each sub-code, and bodies cut short or carrying a
// negative amount or a number out of range.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "features/housing/house_trade.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "support/family_body.h"
#include "support/item_table_fixture.h"
#include "support/journaled_dispatch.h"
#include "support/null_battle_services.h"
#include "support/null_growth_services.h"
#include "support/null_housing_services.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// The type number Run passes to DispatchJournaled with each body. The sub-code that picks the
// transaction is the number given to TFamilyBody, so TFamilyBody(3) begins a body for sub-code 3.
constexpr uint8_t kEstate = 188;
// The player's own id. The door and goods tests put it into the owner or tenant field of a house
// to make the player its owner or tenant; ids such as 77 and 9 belong to nobody in the scene.
constexpr int32_t kEstateOwnId = 4321;
// A second person whom SetUp adds under the name "partner". Notices about this id carry the name,
// while those about an id not in the scene use other words or leave the name out.
constexpr int32_t kEstatePartner = 5001;
constexpr uint16_t kEstateScene = 2101;
// The money every table row starts with. Amounts in the bodies are chosen to differ from 500, so a
// balance taken from the message can be told from one left alone.
constexpr uint32_t kEstateMoneyBefore = 500;
constexpr uint16_t kEstateTea = 45401;
constexpr uint16_t kEstateOil = 28007;

// Notices, names and questions are compared byte for byte in the GB encoding, while the literals
// here are UTF-8, so expected Chinese text has to pass through this first. Plain ASCII parts such
// as "120" or "tea" are the same in both and are joined on unconverted.
std::string EstateGb(const char* utf8) {
  return Utf8ToGb(utf8);
}

// Builds the journal line that PostTickerNotice writes for the same text. Both must keep the same
// "ticker " prefix, or every notice expectation fails.
std::string EstateTicker(const char* utf8) {
  return "ticker " + Utf8ToGb(utf8);
}

// One object stands in for four services, so calls to different services land in one journal and
// their order can be checked. Methods not overridden here keep the behaviour of the null bases.
// Questions about state, such as InBattle or OwnShopWindow, answer from the public flags and write
// no line, so a test sets a flag to choose the situation.
class EstateRecorder : public TNullHudServices,
                       public TNullHousingServices,
                       public TNullGrowthServices,
                       public TNullBattleServices {
 public:
  // The colour is left out of the journal, so these tests do not pin it.
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override {
    calls.push_back("ticker " + text);
  }
  // Keeps the answer instead of calling it, so a test can first look at the question and then play
  // Cancel and OK in turn on the same stored function.
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    calls.push_back(Format("ask %d ", tag) + question);
    answerBox = std::move(answer);
  }
  void FocusChatEditor() override { calls.push_back("focus chat"); }
  void SaveShortcutPage() override { calls.push_back("quick bar"); }
  bool InBattle() override { return inBattle; }
  void SetHasSafeBox() override { calls.push_back("safe box"); }
  // The permit list's steps gathered into one line: "permit <mark> <names>" once shown.
  void OpenPermitList() override { permitLine = "permit 0"; }
  // Replaces the whole line, not just the mark. It therefore has to come before the first
  // AddPermitName, or the names gathered so far are lost from the journal.
  void SetPermitOrganisationMark() override { permitLine = "permit 1"; }
  void AddPermitName(const std::string& name) override { permitLine += " " + name; }
  // The gathered line reaches the journal only here. A list that was opened or partly filled but
  // never shown leaves no trace, which is why the row with the cut name expects "stopped" alone.
  void ShowPermitList() override { calls.push_back(permitLine); }
  std::string permitLine;
  // The offer kind is read from the home handle at the moment of the call, so the handler must
  // store it before it shows the window. The expected lines have 0 for a house rent and 1 for a
  // plot sale; a rent offer gives plot 0.
  void ShowTradeOffer(int32_t sceneOrMap, int32_t personId, int32_t price, uint8_t plot) override {
    calls.push_back(
        Format("offer %d %d %d %d %u", HomeHandle().offerKind, sceneOrMap, personId, price, plot));
  }
  void DiscardHouseAttributes() override { calls.push_back("discard attributes"); }
  // Null while the window counts as closed. The window getters below follow the same pattern, and
  // an Open call flips the flag so that later getters return the same object.
  TPurchaseOrderBook* PurchaseOrderWindow() override { return ordersOpen ? &book : nullptr; }
  // The book is handed over with whatever it held before. Old orders and slot marks have to be
  // replaced by the handler, and PurchaseOrderListFillsTheWindow relies on this by leaving stale
  // values in it.
  TPurchaseOrderBook* OpenPurchaseOrderWindow() override {
    calls.push_back("open orders");
    ordersOpen = true;
    return &book;
  }
  // Overwrites the window's catalogue with the one the test prepared, so counts, amounts and
  // ordered marks set before this call are gone. Linking orders to catalogue entries has to follow
  // it.
  void RebuildPurchaseCatalogue() override { book.catalogue = catalogue; }
  void ShowPurchaseOrders() override { calls.push_back("show orders"); }
  THouseShopGoods* OwnShopWindow() override { return ownOpen ? &own : nullptr; }
  THouseShopGoods* OpenOwnShopWindow() override {
    calls.push_back("open own shop");
    ownOpen = true;
    return &own;
  }
  void ShowOwnShopGoods() override { calls.push_back("show own shop"); }
  THouseShopGoods* CustomerShopWindow() override { return customerOpen ? &customer : nullptr; }
  THouseShopGoods* OpenCustomerShopWindow() override {
    calls.push_back("open customer shop");
    customerOpen = true;
    return &customer;
  }
  void ShowCustomerShopGoods() override { calls.push_back("show customer shop"); }
  // Also clears the flag, so CustomerShopWindow returns null from here on.
  void CloseCustomerShop() override {
    calls.push_back("close customer shop");
    customerOpen = false;
  }
  bool GameBoardExists() override { return boardExists; }
  // Sets the flag that GameBoardExists reports, so that a second paid game in the same test finds
  // the board already made.
  void CreateGameBoard() override {
    calls.push_back("create board");
    boardExists = true;
  }
  void FillAndShowGameBoard() override { calls.push_back("show board"); }

  std::vector<std::string> calls;
  // Empty until a question has been asked; calling an empty std::function throws, so a test must
  // run the asking message first.
  std::function<void(bool, int32_t)> answerBox;
  bool inBattle = false;
  bool ordersOpen = false, ownOpen = false, customerOpen = false, boardExists = false;
  TPurchaseOrderBook book;
  std::vector<TPurchaseCatalogueEntry> catalogue;
  THouseShopGoods own, customer;
};

// Run is public because RunEstateCases, a free function, calls it through a reference to the
// fixture.
class EstateTradeTest : public WorldHandlerTest {
 public:
  // The home handle is global state, so it is made blank before the world starts; a test then sees
  // only the values it sets itself.
  void SetUp() override {
    HomeHandle() = Tmav_homeHandle{};
    StartWorld(rec, kEstateOwnId, kEstateScene);
    AddPerson(kEstatePartner, "partner");
    // The row runner sets the money again for each row; this line serves the tests that call Run
    // directly.
    qo_Role->Money = kEstateMoneyBefore;
    items.Add({.id = kEstateTea, .name = "tea"});
    items.Add({.id = kEstateOil, .name = "oil"});
    // Eight characters, sixteen bytes in GB. The goods list test uses this item to show a name
    // being shortened.
    items.Add({.id = 45007, .name = EstateGb("长名字的物品甲乙")});
  }
  // Blanks the handle once more after the base has shut down, so houses, goods counts and doors
  // set here do not reach a later test in the same process.
  void TearDown() override {
    WorldHandlerTest::TearDown();
    HomeHandle() = Tmav_homeHandle{};
  }
  // Sends one body through the dispatcher and returns what was journaled for it. The line
  // "stopped" in an expectation stands for a message that ended before its normal finish, and an
  // empty list for one that ended normally without a recorded call. Tests compare successive runs
  // with exact lists, so a result must hold the lines of its own run alone.
  std::vector<std::string> Run(const std::string& body) {
    DispatchJournaled(*h.stage, kEstate, body, rec.calls);
    return TakeCalls(rec.calls);
  }

  EstateRecorder rec;
  ItemTableFixture items;

 private:
  // These three point global service slots at rec. Members are destroyed in reverse order of
  // declaration, so they must stay below rec: the slots are then released while the recorder is
  // still alive.
  ScopedGlobal<THousingServices> housing_{HousingServices, &rec};
  ScopedGlobal<TGrowthServices> growth_{GrowthServices, &rec};
  ScopedGlobal<TBattleServices> battle_{BattleServices, &rec};
};

// A table row. The money field defaults to the starting balance, so a row that leaves it out
// checks that the message did not touch the money.
struct EstateCase {
  const char* name;
  std::string body;
  std::vector<std::string> calls;
  uint32_t money = kEstateMoneyBefore;
};

// Runs the rows in order against one fixture. Only the money is reset between rows; the home
// handle, the windows and their flags carry over, so a new row must not rely on a blank handle.
// Failures are non-fatal and carry the row's name, so one bad row does not hide the next.
void RunEstateCases(EstateTradeTest& test, const std::vector<EstateCase>& cases) {
  for (const EstateCase& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->Money = kEstateMoneyBefore;
    EXPECT_EQ(test.Run(c.body), c.calls);
    EXPECT_EQ(qo_Role->Money, c.money);
  }
}

// Body -> notices, window calls and money of the land and house transactions.
TEST_F(EstateTradeTest, TransactionsBySubCode) {
  const std::string name = "friend";
  // Result 1 followed by the new balance: 800 replaces the 500 and is not added to it. The row
  // with result 2 carries the same 800 and expects the money to stay 500.
  const TFamilyBody bought = TFamilyBody(1).Word(0).Byte(0).Byte(1).Long(800);
  // After result 0 come the amount paid to the player, 120, the amount paid into the bank, 30, and
  // the new balance, 620. The balance is taken as sent; the two parts serve the notice.
  const TFamilyBody sold = TFamilyBody(3).Word(0).Byte(0).Long(120).Long(30).Long(620);
  // Here the balance, 650, comes before the two parts, 100 and 50, the reverse of the house sale
  // above. Mixing up the two layouts would show as a wrong notice and a wrong balance.
  const TFamilyBody plotSold = TFamilyBody(32).Word(0).Byte(0).Byte(1).Long(650).Long(100).Long(50);
  // Unlike the sales, the rent is added to the money: 500 + 300 = 800. The leading number is -1 to
  // show that a negative value there does not stop the message, whereas a negative amount does.
  const TFamilyBody rentAccepted = TFamilyBody(12).Long(-1).Long(300).Byte(1);
  // The id comes first, then the new balance, then the result. The 900 replaces the money, and the
  // notice starts with the name found for the id.
  const TFamilyBody plotSaleAccepted = TFamilyBody(36).Long(kEstatePartner).Long(900).Byte(1);
  // Two outcomes are easy to confuse here. A result or signboard without a text still posts a
  // notice, an empty one, which appears as "ticker "; a body that ends early gives "stopped", no
  // notice and unchanged money. The refusal rows for houses and plots end right after the result,
  // so the amounts must be read only on success.
  RunEstateCases(
      *this,
      {
          {"plot bought", bought.Bytes(), {EstateTicker("此空地已经被你买起来了")}, 800},
          {"plot not bought",
           TFamilyBody(1).Word(0).Byte(0).Byte(2).Long(800).Bytes(),
           {EstateTicker("买地失败")}},
          {"plot bought, negative money",
           TFamilyBody(1).Word(0).Byte(0).Byte(1).Long(-5).Bytes(),
           {"stopped"}},
          {"plot bought, cut", bought.Cut(1), {"stopped"}},
          {"house built",
           TFamilyBody(2).Zeros(4).Byte(0).Long(90).Bytes(),
           {EstateTicker("此空地已经被你建造房屋了")},
           90},
          {"house not affordable",
           TFamilyBody(2).Zeros(4).Byte(3).Long(90).Bytes(),
           {EstateTicker("你的金钱不足, 购买失败")}},
          {"house result without a row", TFamilyBody(2).Zeros(4).Byte(5).Long(90).Bytes(), {"ticker "}},
          {"house sold",
           sold.Bytes(),
           {EstateTicker("你的房屋已成功卖给系统  ") + "120" + EstateGb("两加到你身上") + "30" +
                EstateGb("两加到钱庄"),
            "discard attributes"},
           620},
          {"house sold, cut before the money", sold.Cut(1), {"stopped"}},
          {"house not the owner's",
           TFamilyBody(3).Word(0).Byte(1).Bytes(),
           {EstateTicker("你不是屋主 交易失败")}},
          {"authorised",
           TFamilyBody(4).Word(0).Byte(1).Text(name).Bytes(),
           {EstateTicker("授权给") + name + EstateGb("成功")}},
          {"authorisation full",
           TFamilyBody(4).Word(0).Byte(2).Text(name).Bytes(),
           {EstateTicker("授权给") + name + EstateGb("失败(满额)")}},
          {"authorisation not held",
           TFamilyBody(5).Word(0).Byte(2).Text(name).Bytes(),
           {EstateTicker("取消授权给") + name + EstateGb("失败(此人未被授权)")}},
          {"authorisation: nobody",
           TFamilyBody(5).Word(0).Byte(3).Bytes(),
           {EstateTicker("查无此人或此人不在线上")}},
          {"all authorisations taken",
           TFamilyBody(6).Word(0).Bytes(),
           {EstateTicker("你已经取消授权给所有人")}},
          {"authorised list",
           TFamilyBody(7).Word(0).Byte(1).Counted("ann").Counted("bo").Bytes(),
           {"permit 1 ann bo"}},
          {"authorised list, name cut",
           TFamilyBody(7).Word(0).Byte(0).Counted("ann").Byte(9).Text("bo").Bytes(),
           {"stopped"}},
          {"organisation unauthorised",
           TFamilyBody(8).Word(0).Byte(2).Bytes(),
           {EstateTicker("取消授权给组织成功")}},
          {"signboard 3",
           TFamilyBody(9).Word(0).Byte(3).Bytes(),
           {EstateTicker("招牌放置成功, 目前的招牌是杂货店招牌")}},
          {"no signboard", TFamilyBody(9).Word(0).Byte(0).Bytes(), {EstateTicker("你的家目前没有放置招牌")}},
          {"signboard 7", TFamilyBody(9).Word(0).Byte(7).Bytes(), {"ticker "}},
          {"rent offer",
           TFamilyBody(11).Word(2103).Long(kEstatePartner).Long(70).Bytes(),
           {Format("offer 0 2103 %d 70 0", kEstatePartner)}},
          {"rent offer, negative price",
           TFamilyBody(11).Word(2103).Long(kEstatePartner).Long(-70).Bytes(),
           {"stopped"}},
          {"rent accepted", rentAccepted.Bytes(), {EstateTicker("租贷人已同意 此房屋已租贷成功")}, 800},
          {"rent refused",
           TFamilyBody(12).Long(0).Long(300).Byte(2).Bytes(),
           {EstateTicker("租贷人已拒绝 此房屋已租贷失败")}},
          {"rent, cut", rentAccepted.Cut(1), {"stopped"}},
          {"cannot rent out",
           TFamilyBody(13).Word(0).Byte(4).Bytes(),
           {EstateTicker("屋主尚未缴清房贷 无法出租此屋")}},
          {"instalment paid",
           TFamilyBody(14).Word(0).Byte(0).Byte(3).Bytes(),
           {EstateTicker("你的房税贷已成功缴纳贷款期数剩") + "3" + EstateGb("期")}},
          {"house tax paid", TFamilyBody(15).Word(0).Byte(0).Bytes(), {EstateTicker("你的房税贷已成功缴纳")}},
          {"house tax before the loan",
           TFamilyBody(15).Word(0).Byte(4).Bytes(),
           {EstateTicker("房贷尚未缴完前 不用缴税")}},
          {"plot sold",
           plotSold.Bytes(),
           {EstateTicker("你的空地已成功卖给系统  ") + "100" + EstateGb("两加到你身上") + "50" +
            EstateGb("两加到钱庄")},
           650},
          {"plot not sold",
           TFamilyBody(32).Word(0).Byte(0).Byte(2).Bytes(),
           {EstateTicker("你的空地卖给系统失败")}},
          {"plot offer",
           TFamilyBody(35).Word(21003).Byte(5).Long(kEstatePartner).Long(1000).Bytes(),
           {Format("offer 1 21003 %d 1000 5", kEstatePartner)}},
          {"plot sale accepted",
           plotSaleAccepted.Bytes(),
           {"ticker partner" + EstateGb("已同意 此空地已成功卖出")},
           900},
          {"plot sale refused by a stranger",
           TFamilyBody(36).Long(77).Long(900).Byte(2).Bytes(),
           {EstateTicker("对方已拒绝 此空地卖出失败")}},
          {"plot sale, negative money",
           TFamilyBody(36).Long(kEstatePartner).Long(-1).Byte(1).Bytes(),
           {"stopped"}},
          {"land tax, no money",
           TFamilyBody(37).Word(0).Byte(0).Byte(2).Bytes(),
           {EstateTicker("你的金钱不足 缴纳地税失败")}},
          {"land tax, cut", TFamilyBody(37).Word(0).Byte(0).Bytes(), {"stopped"}},
      });
}

// The body holds result 1, a refusal, and then 5 instalments. The notice speaks of the refusal
// alone, yet the 5 must still reach the handle.
TEST_F(EstateTradeTest, InstalmentsLeftAreKeptWhateverTheResult) {
  EXPECT_EQ(Run(TFamilyBody(14).Word(0).Byte(1).Byte(5).Bytes()),
            std::vector<std::string>{EstateTicker("你不是屋主 交易失败")});
  EXPECT_EQ(HomeHandle().remainingInstalments, 5);
}

// The scene clock counts from zero and the notice from one, so each of the five parts is shown one
// higher. All zeros read as year 1, month 1, day 1, and year 12 with step 7 reads as year 13 and
// step 8.
TEST_F(EstateTradeTest, EarlyHouseTaxNamesTheGameDateCountedFromOne) {
  qo_SceneCtrl->ClockYear = 0;
  qo_SceneCtrl->ClockMonth = 0;
  qo_SceneCtrl->ClockDay = 0;
  qo_SceneCtrl->ClockPeriod = 0;
  qo_SceneCtrl->ClockStep = 0;
  EXPECT_EQ(Run(TFamilyBody(15).Word(0).Byte(3).Bytes()),
            std::vector<std::string>{EstateTicker("今天日期: 1年1月1日1时1刻 无法提前付款 交易失败")});
  qo_SceneCtrl->ClockYear = 12;
  qo_SceneCtrl->ClockStep = 7;
  EXPECT_EQ(Run(TFamilyBody(15).Word(0).Byte(3).Bytes()),
            std::vector<std::string>{EstateTicker("今天日期: 13年1月1日1时8刻 无法提前付款 交易失败")});
}

// Both offer kinds, the rent of sub-code 11 and the plot of sub-code 35, are ignored while a
// battle runs. The result is an empty journal rather than "stopped", since the bodies themselves
// are well formed.
TEST_F(EstateTradeTest, OffersInBattleAreDropped) {
  rec.inBattle = true;
  // Neither offer writes 7, so a kind stored before the battle check would be noticed below.
  HomeHandle().offerKind = 7;
  EXPECT_TRUE(Run(TFamilyBody(11).Word(2103).Long(kEstatePartner).Long(70).Bytes()).empty());
  EXPECT_TRUE(Run(TFamilyBody(35).Word(21003).Byte(5).Long(kEstatePartner).Long(10).Bytes()).empty());
  EXPECT_EQ(HomeHandle().offerKind, 7);
}

// The sum stops at the top of the 32-bit range. With 10 left below the maximum, adding 300
// unchecked would wrap round to 289 and leave the player almost without money.
TEST_F(EstateTradeTest, RentIsAddedUpToTheLargestAmount) {
  qo_Role->Money = UINT32_MAX - 10;
  Run(TFamilyBody(12).Long(0).Long(300).Byte(1).Bytes());
  EXPECT_EQ(qo_Role->Money, UINT32_MAX);
}

// The door of the floor the player stands on changes in the current house record; the handle then
// takes the house of the scene again and the drawer its second door.
TEST_F(EstateTradeTest, DoorStateGoesToTheFloorOfTheScene) {
  Tmav_homeHandle& handle = HomeHandle();
  // A house of two floors, scene 2107 being the first and 2108 the second. It sits at index 1
  // behind a blank record, so code that used index 0 by mistake would leave the checked doors
  // unchanged.
  Rmav_EmptySpace house;
  house.map = 21001;
  house.plot = 4;
  house.owner = kEstateOwnId;
  house.scenes = {2107, 2108};
  house.firstDoor = 1;
  house.secondDoor = 1;
  house.name = "home";
  handle.houses = {Rmav_EmptySpace{}, house};
  handle.currentHouse = 1;
  // The two door values are the state expected after the row, for both floors, so a change to the
  // wrong floor is caught.
  struct Case {
    const char* name;
    uint16_t scene;
    uint8_t state;
    std::vector<std::string> calls;
    uint8_t firstDoor, secondDoor;
  };
  // The rows build on one another because the house record is not reset: the second row still
  // expects the first door at 2 from the row before. Reordering them changes the expected values.
  // State 3 in the last row is stored but has no notice.
  for (const Case& c : std::vector<Case>{
           {"first floor closed",
            2107,
            2,
            {
                EstateTicker("你已经把1楼房子的门关闭"),
            },
            2,
            1},
           {"second floor closed",
            2108,
            2,
            {
                EstateTicker("你已经把2楼房子的门关闭"),
            },
            2,
            2},
           {"second floor opened",
            2108,
            1,
            {
                EstateTicker("你已经把2楼房子的门打开"),
            },
            2,
            1},
           {"first floor state 3", 2107, 3, {}, 3, 1},
       }) {
    SCOPED_TRACE(c.name);
    // The body does not name a floor; the scene the player stands in decides which door changes.
    qo_SceneCtrl->SceneId = c.scene;
    handle.currentHouse = 1;
    EXPECT_EQ(Run(TFamilyBody(10).Word(0).Byte(c.state).Bytes()), c.calls);
    EXPECT_EQ(handle.houses[1].firstDoor, c.firstDoor);
    EXPECT_EQ(handle.houses[1].secondDoor, c.secondDoor);
    // The handle's own copies must agree with the record after the change, which shows that the
    // refresh runs after the door is written and not before.
    EXPECT_EQ(handle.currentFirstDoor, c.firstDoor);
    EXPECT_EQ(handle.currentSecondDoor, c.secondDoor);
    EXPECT_EQ(HouseDrawer().door, c.secondDoor);  // the drawer shows the second door in odd rooms
    EXPECT_EQ(handle.currentMap, 21001);
    EXPECT_EQ(handle.currentPlot, 4);
    EXPECT_EQ(handle.currentOwner, static_cast<uint32_t>(kEstateOwnId));
    EXPECT_EQ(handle.currentName, "home");
  }
  // Without a current house no record changes; a scene no house lists leaves the handle as it was.
  handle.currentHouse = -1;
  // Scene 3001 belongs to no house here. The notice still says floor 1, the wording used when the
  // scene is not a second floor.
  qo_SceneCtrl->SceneId = 3001;
  EXPECT_EQ(Run(TFamilyBody(10).Word(0).Byte(2).Bytes()),
            (std::vector<std::string>{EstateTicker("你已经把1楼房子的门关闭")}));
  // Still 3 from the last table row; the state 2 just sent went nowhere.
  EXPECT_EQ(handle.houses[1].firstDoor, 3);
  EXPECT_EQ(handle.currentHouse, -1);
}

// Body -> notices and money of the shop messages that only tell.
TEST_F(EstateTradeTest, ShopNoticesBySubCode) {
  // Id, item, count and total. The notice puts them in another order, count 4 and total 120 before
  // the item and the name, and the balance stays as it was.
  const TFamilyBody filled = TFamilyBody(23).Long(kEstatePartner).Word(kEstateTea).Word(4).Long(120);
  // Id, new balance, then one record of five bytes per item. No count is sent: the records run to
  // the end of the body, so a body without records is valid and one that ends inside a record is
  // not.
  const TFamilyBody bought = TFamilyBody(30).Long(kEstatePartner).Long(777).Word(kEstateTea).Word(0).Byte(0);
  // Well-formed records, one more than a purchase may name, so the number of items alone stops the
  // message. The row expects the money to stay 500 although 777 stands ahead of the records.
  TFamilyBody thirteen = TFamilyBody(30).Long(kEstatePartner).Long(777);
  for (int i = 0; i < 13; ++i) thirteen.Word(kEstateTea).Word(0).Byte(0);
  // Result 3 of sub-code 22 expects no line at all, unlike the unknown results of the
  // transactions, which post an empty notice. The in-use notice drops the name when the id is not
  // in the scene.
  RunEstateCases(
      *this,
      {
          {"shop in use",
           TFamilyBody(20).Long(kEstatePartner).Bytes(),
           {"ticker partner" + EstateGb("正在使用此摊位, 其他人不能使用")}},
          {"shop in use (25), stranger",
           TFamilyBody(25).Long(9).Bytes(),
           {EstateTicker("正在使用此摊位, 其他人不能使用")}},
          {"sold to an order",
           TFamilyBody(21).Long(640).Bytes(),
           {EstateTicker("被收购成功 收购总额已付款给你")},
           640},
          {"sold to an order, negative money", TFamilyBody(21).Long(-640).Bytes(), {"stopped"}},
          {"sale to an order failed",
           TFamilyBody(22).Byte(2).Bytes(),
           {EstateTicker("主人身上物品超过负重 交易失败")}},
          {"sale to an order, other reason", TFamilyBody(22).Byte(3).Bytes(), {}},
          {"order filled",
           filled.Bytes(),
           {EstateTicker("你要收购数量") + "4" + EstateGb("金额") + "120" + EstateGb("两的") + "tea" +
            EstateGb("已成功向") + "partner" + EstateGb("收购")}},
          {"order filled, cut", filled.Cut(1), {"stopped"}},
          {"goods bought", bought.Bytes(), {"ticker partner" + EstateGb("已成功向你买入") + "tea "}, 777},
          {"goods bought, no items",
           TFamilyBody(30).Long(kEstatePartner).Long(777).Bytes(),
           {"ticker partner" + EstateGb("已成功向你买入")},
           777},
          {"goods bought, record cut", bought.Cut(1), {"stopped"}},
          {"goods bought, thirteen items", thirteen.Bytes(), {"stopped"}},
      });
}

// The purchase-order list replaces the window's orders and links them to the rebuilt catalogue.
TEST_F(EstateTradeTest, PurchaseOrderListFillsTheWindow) {
  // Catalogue entry 1 matches the first order by item number. The blank entry before it shows that
  // the link is found by item, not by position.
  TPurchaseCatalogueEntry tea;
  tea.item = kEstateTea;
  tea.name = EstateGb("上等好茶叶子甲乙");
  tea.values = {7, 8, 9};
  rec.catalogue = {TPurchaseCatalogueEntry{}, tea};
  // Left-overs from an earlier list. Both the count and the mark of slot 12 must be gone after the
  // new list is read.
  rec.book.orderCount = 5;
  rec.book.slotMarks[11] = 12;
  // Two records of slot, item, count and amount: slot 3 asks for 15 tea at 300, slot 1 for 2 of
  // item 999 at 4. Item 999 is not in the catalogue, so its order is kept with an empty name.
  const TFamilyBody list =
      TFamilyBody(17).Byte(3).Word(kEstateTea).Word(15).Long(300).Byte(1).Word(999).Word(2).Long(4);
  EXPECT_EQ(Run(list.Bytes()), (std::vector<std::string>{"open orders", "show orders"}));
  const TPurchaseOrderBook& book = rec.book;
  ASSERT_EQ(book.orderCount, 2);
  EXPECT_EQ(book.orders[0].slot, 3);
  EXPECT_EQ(book.orders[0].count, 15u);
  EXPECT_EQ(book.orders[0].amount, 300u);
  // The name is cut to ten bytes at a whole character.
  EXPECT_EQ(book.orders[0].name, EstateGb("上等好茶叶"));
  // The catalogue's values travel with the name; 9 is the third of {7, 8, 9}.
  EXPECT_EQ(book.orders[0].values.value, 9);
  EXPECT_EQ(book.orders[1].item, 999);
  EXPECT_EQ(book.orders[1].name, "");
  EXPECT_EQ(book.catalogue[1].count, 15u);
  EXPECT_EQ(book.catalogue[1].amount, 300u);
  EXPECT_TRUE(book.catalogue[1].ordered);
  EXPECT_FALSE(book.catalogue[0].ordered);
  // The mark of slot n stands at index n - 1 and holds n itself, 0 meaning free. Slots 1 and 3
  // therefore fill indexes 0 and 2, and the old 12 is cleared.
  EXPECT_EQ(book.slotMarks, (std::array<uint32_t, 12>{1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // The list is read whole before the window is made: a thirteenth order, a cut record, a negative
  // amount or a slot outside 1-12 make no window and leave the orders as they were.
  rec.ordersOpen = false;
  TFamilyBody thirteen(17);
  // The slots run from 1 to 12 and then start again at 1, so each one is in range and the number
  // of orders is the sole reason to stop.
  for (uint32_t i = 0; i < 13; ++i) thirteen.Byte(i % 12 + 1).Word(1).Word(1).Long(1);
  struct Case {
    const char* name;
    std::string body;
  };
  // The "slot 13" body begins with a good order for slot 4. It shows that a bad record later in
  // the list keeps the earlier ones from being applied too.
  for (const Case& c :
       {Case{"thirteen orders", thirteen.Bytes()}, Case{"cut", list.Cut(1)},
        Case{"negative amount", TFamilyBody(17).Byte(2).Word(1).Word(1).Long(-1).Bytes()},
        Case{"slot 13",
             TFamilyBody(17).Byte(4).Word(999).Word(1).Long(1).Byte(13).Word(1).Word(1).Long(1).Bytes()},
        Case{"slot 0", TFamilyBody(17).Byte(0).Word(2).Word(1).Long(1).Bytes()}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.body), (std::vector<std::string>{"stopped"}));
    EXPECT_FALSE(rec.ordersOpen);
    EXPECT_EQ(rec.book.orderCount, 2);
  }
  EXPECT_EQ(Run(TFamilyBody(17).Byte(4).Word(999).Word(1).Long(1).Bytes()),
            (std::vector<std::string>{"open orders", "show orders"}));
  // The shorter list replaces the longer one completely: one order remains, and the marks of slots
  // 1 and 3 are cleared.
  ASSERT_EQ(rec.book.orderCount, 1);
  EXPECT_EQ(rec.book.orders[0].slot, 4);
  EXPECT_EQ(rec.book.slotMarks, (std::array<uint32_t, 12>{0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(EstateTradeTest, PostingAnOrder) {
  TPurchaseCatalogueEntry tea;
  tea.item = kEstateTea;
  tea.name = "tea";
  tea.values = {1, 2, 3};
  // Set by hand instead of through the opening call, since sub-code 18 works on a window that is
  // already open and does not open one.
  rec.ordersOpen = true;
  rec.book.catalogue = {TPurchaseCatalogueEntry{}, tea};
  // The entry whose count and cost the answer updates.
  rec.book.selected = 1;
  // Slot 5 is marked before the answer comes, as index 4 holding 5. A posted order keeps the mark
  // and a refused one clears it.
  rec.book.slotMarks[4] = 5;
  // Posted: the next order with the catalogue's name and values; the selected entry shows the cost.
  EXPECT_TRUE(Run(TFamilyBody(18).Byte(1).Byte(5).Word(kEstateTea).Word(12).Long(140).Bytes()).empty());
  EXPECT_EQ(rec.book.orderCount, 1);
  EXPECT_EQ(rec.book.orders[0].slot, 5);
  EXPECT_EQ(rec.book.orders[0].name, "tea");
  EXPECT_EQ(rec.book.orders[0].values.word, 1);
  EXPECT_EQ(rec.book.catalogue[1].count, 12u);
  // The cost is not in the message; it is the old balance less the new one, 500 - 140 = 360. The
  // handler must work it out before it overwrites the money.
  EXPECT_EQ(rec.book.catalogue[1].amount, 360u);
  EXPECT_TRUE(rec.book.catalogue[1].ordered);
  EXPECT_EQ(qo_Role->Money, 140u);
  // Money after above money before: the cost is 0, not a wrapped amount.
  Run(TFamilyBody(18).Byte(1).Byte(6).Word(kEstateTea).Word(12).Long(900).Bytes());
  // Unchecked, 140 - 900 in 32 unsigned bits would give 4294966536.
  EXPECT_EQ(rec.book.catalogue[1].amount, 0u);
  EXPECT_EQ(rec.book.orderCount, 2);
  // Refused: no order changes, the slot is free again, the money still follows.
  EXPECT_TRUE(Run(TFamilyBody(18).Byte(2).Byte(5).Word(kEstateTea).Word(12).Long(50).Bytes()).empty());
  EXPECT_EQ(rec.book.orderCount, 2);
  EXPECT_EQ(rec.book.slotMarks[4], 0u);
  EXPECT_EQ(qo_Role->Money, 50u);
  // A slot out of 1-12 or a negative money ends the message before any change.
  EXPECT_EQ(Run(TFamilyBody(18).Byte(1).Byte(0).Word(kEstateTea).Word(12).Long(40).Bytes()),
            std::vector<std::string>{"stopped"});
  EXPECT_EQ(Run(TFamilyBody(18).Byte(1).Byte(7).Word(kEstateTea).Word(12).Long(-40).Bytes()),
            std::vector<std::string>{"stopped"});
  EXPECT_EQ(rec.book.orderCount, 2);
  // Neither the 40 nor the -40 was taken, so the slot is checked before the money is stored, even
  // though the amount in the first body is valid.
  EXPECT_EQ(qo_Role->Money, 50u);
  // With the window closed only the money follows.
  rec.ordersOpen = false;
  Run(TFamilyBody(18).Byte(1).Byte(7).Word(kEstateTea).Word(12).Long(30).Bytes());
  EXPECT_EQ(rec.book.orderCount, 2);
  EXPECT_EQ(qo_Role->Money, 30u);
}

// Sub-code 19 carries just a slot and the new balance. Which catalogue entry to clear comes from
// the handle, and the order to remove is found by its slot.
TEST_F(EstateTradeTest, CancellingAnOrderClosesUpTheList) {
  rec.ordersOpen = true;
  TPurchaseCatalogueEntry tea;
  tea.item = kEstateTea;
  tea.count = 12;
  tea.amount = 360;
  tea.ordered = true;
  rec.book.catalogue = {tea};
  // Fills places 0, 1 and 2 with slots 2, 5 and 9 and marks each slot at its index. The item
  // numbers 102, 105 and 109 differ from tea, so the catalogue entry can be cleared only through
  // cancelledOrderItem.
  for (uint8_t slot : {2, 5, 9}) {
    TPurchaseOrder& order = rec.book.orders[static_cast<size_t>(rec.book.orderCount++)];
    order.slot = slot;
    order.item = static_cast<uint16_t>(100 + slot);
    rec.book.slotMarks[slot - 1u] = slot;
  }
  // Has to be set before the message, as the body does not name the item.
  HomeHandle().cancelledOrderItem = kEstateTea;
  // Slot 5 sits in the middle, so the order of slot 9 must move from place 2 to place 1 and place
  // 2 must become empty. The marks do not move: slot 9 keeps its own at index 8.
  EXPECT_TRUE(Run(TFamilyBody(19).Byte(5).Long(860).Bytes()).empty());
  EXPECT_EQ(rec.book.orderCount, 2);
  EXPECT_EQ(rec.book.orders[0].slot, 2);
  EXPECT_EQ(rec.book.orders[1].slot, 9);
  EXPECT_EQ(rec.book.orders[2].slot, 0);
  EXPECT_EQ(rec.book.slotMarks[4], 0u);
  EXPECT_EQ(rec.book.slotMarks[8], 9u);
  EXPECT_EQ(rec.book.catalogue[0].amount, 0u);
  EXPECT_FALSE(rec.book.catalogue[0].ordered);
  EXPECT_EQ(qo_Role->Money, 860u);
  // A slot without an order still lowers the count at the first empty place and frees the mark.
  rec.book.slotMarks[3] = 4;
  Run(TFamilyBody(19).Byte(4).Long(10).Bytes());
  EXPECT_EQ(rec.book.orderCount, 1);
  EXPECT_EQ(rec.book.orders[1].slot, 9);
  EXPECT_EQ(rec.book.slotMarks[3], 0u);
  // Never below 0; a slot out of 1-12 ends the message.
  rec.book.orderCount = 0;
  Run(TFamilyBody(19).Byte(4).Long(10).Bytes());
  EXPECT_EQ(rec.book.orderCount, 0);
  // The slot check also covers cancelling; 13 is the first number above the range.
  EXPECT_EQ(Run(TFamilyBody(19).Byte(13).Long(10).Bytes()), std::vector<std::string>{"stopped"});
}

// The goods list opens the own window for the owner of a house without tenant and for its tenant, the
// customer's window for everybody else.
TEST_F(EstateTradeTest, GoodsListChoosesTheWindowByOwnerAndTenant) {
  // Two records of item, word, byte and price. The first item has the long name from SetUp, so the
  // same body also tests the shortening to ten bytes, five characters.
  const TFamilyBody goods =
      TFamilyBody(24).Word(45007).Word(3).Byte(4).Long(250).Word(kEstateTea).Word(0).Byte(0).Long(9);
  struct Case {
    const char* name;
    uint32_t owner, tenant;
    bool ownView;
  };
  // The player's id takes the owner's and the tenant's place in turn. The second row is the
  // telling one: an owner whose house is rented to 77 gets the customer's window.
  for (const Case& c : {Case{"owner", kEstateOwnId, 0, true}, Case{"rented owner", kEstateOwnId, 77, false},
                        Case{"tenant", 77, kEstateOwnId, true}, Case{"visitor", 77, 0, false}}) {
    SCOPED_TRACE(c.name);
    HomeHandle().currentOwner = c.owner;
    HomeHandle().currentTenant = c.tenant;
    // Both windows start closed in each row, so the opening call has to appear again; otherwise
    // the second row of a kind would find its window open.
    rec.ownOpen = rec.customerOpen = false;
    EXPECT_EQ(Run(goods.Bytes()),
              c.ownView ? (std::vector<std::string>{"open own shop", "show own shop"})
                        : (std::vector<std::string>{"open customer shop", "show customer shop"}));
    const THouseShopGoods& shop = c.ownView ? rec.own : rec.customer;
    EXPECT_EQ(HomeHandle().goodsCount, 2);
    EXPECT_EQ(shop.goods[0].name, EstateGb("长名字的物"));
    // Numbers shown for goods count from one, so the good at index 0 is number 1.
    EXPECT_EQ(shop.goods[0].number, 1);
    EXPECT_EQ(shop.goods[0].valueWord, 3);
    EXPECT_EQ(shop.goods[0].valueByte, 4);
    EXPECT_EQ(shop.goods[0].salePrice, 250u);
    EXPECT_TRUE(shop.goods[1].present);
    EXPECT_EQ(shop.goods[1].number, 2);
    // The places behind the listed goods must be empty, whatever the window held before.
    EXPECT_FALSE(shop.goods[2].present);
  }
  // The listing is read whole before a window is made: thirty-one goods or a cut record make none.
  TFamilyBody many(24);
  for (int i = 0; i < 31; ++i) many.Word(kEstateTea).Word(0).Byte(0).Long(1);
  // Makes the player an owner without tenant, the case that would open the own window, so that
  // ownOpen staying false below proves something.
  HomeHandle().currentTenant = 0;
  HomeHandle().currentOwner = kEstateOwnId;
  rec.ownOpen = false;
  EXPECT_EQ(Run(many.Bytes()), (std::vector<std::string>{"stopped"}));
  EXPECT_EQ(Run(goods.Cut(1)), (std::vector<std::string>{"stopped"}));
  EXPECT_FALSE(rec.ownOpen);
  // Still the 2 of the valid listing; neither refused body stored a count on the way.
  EXPECT_EQ(HomeHandle().goodsCount, 2);
}

TEST_F(EstateTradeTest, GoodsPutOnSaleAndWithdrawn) {
  rec.ownOpen = true;
  rec.own.Clear();
  // Builds a successful answer of sub-code 26: result 1, one further byte, then item, word 6, byte
  // 2 and price. Prices differ from call to call, so later checks can tell the goods apart.
  const auto onSale = [](uint16_t item, int64_t price) {
    return TFamilyBody(26).Byte(1).Byte(0).Word(item).Word(6).Byte(2).Long(price).Bytes();
  };
  // Eleven goods priced 40 to 50, one more than the ten rows drawn, so the count and the drawn
  // rows part ways.
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(Run(onSale(static_cast<uint16_t>(kEstateTea), 40 + i)).empty());
  EXPECT_EQ(HomeHandle().goodsCount, 11);
  EXPECT_EQ(rec.own.count, 11);
  EXPECT_EQ(rec.own.scroll.drawnRows, 10);
  EXPECT_EQ(rec.own.goods[10].number, 11);
  EXPECT_EQ(rec.own.goods[10].salePrice, 50u);
  EXPECT_EQ(rec.own.goods[10].valueWord, 6);
  EXPECT_EQ(rec.own.goods[10].name, "tea");
  // Scrolled down three rows: the drawn rows are the count less the top row, at most ten.
  rec.own.scroll.top = 3;
  Run(onSale(kEstateOil, 60));
  // Twelve goods less a top row of 3 leaves 9, below the limit of ten.
  EXPECT_EQ(rec.own.scroll.drawnRows, 9);
  // Withdrawing good 2: the goods after it move up and take the numbers of their new places; the top
  // row drops by one.
  HomeHandle().withdrawnGood = 2;
  // The six bytes are zeros and name no good; the one to withdraw is taken from the handle's
  // withdrawnGood.
  EXPECT_TRUE(Run(TFamilyBody(27).Zeros(6).Bytes()).empty());
  EXPECT_EQ(HomeHandle().goodsCount, 11);
  EXPECT_EQ(rec.own.count, 11);
  EXPECT_EQ(rec.own.scroll.top, 2);
  // The count fell from 12 to 11 and the top row from 3 to 2, so 11 - 2 = 9 rows are still drawn.
  EXPECT_EQ(rec.own.scroll.drawnRows, 9);
  // The good once third, priced 42, now stands second. Its number is rewritten with the move,
  // since a number names a place and not a good.
  EXPECT_EQ(rec.own.goods[1].salePrice, 42u);
  EXPECT_EQ(rec.own.goods[1].number, 2);
  EXPECT_EQ(rec.own.goods[10].item, kEstateOil);
  EXPECT_EQ(rec.own.goods[10].number, 11);
  // The last place is emptied by the shift but keeps its number, 30, ready for a later good.
  EXPECT_FALSE(rec.own.goods[29].present);
  EXPECT_EQ(rec.own.goods[29].number, 30);
  // A failed sale tells; an entry number out of 1-30 and a full window change nothing.
  EXPECT_EQ(Run(TFamilyBody(26).Byte(2).Byte(0).Word(kEstateTea).Word(0).Byte(0).Long(5).Bytes()),
            std::vector<std::string>{EstateTicker("设置贩卖物品失败")});
  for (int32_t number : {0, 31}) {
    HomeHandle().withdrawnGood = number;
    EXPECT_TRUE(Run(TFamilyBody(27).Zeros(6).Bytes()).empty());
    EXPECT_EQ(rec.own.count, 11);
  }
  // Every place is marked as taken while the count stays 11. The new good must be refused because
  // no free place is found, not because of the count.
  for (THouseShopGood& good : rec.own.goods) good.present = true;
  EXPECT_TRUE(Run(onSale(kEstateTea, 5)).empty());
  EXPECT_EQ(rec.own.count, 11);
  // Without the own window both change nothing.
  rec.ownOpen = false;
  // A valid number, so the closed window alone keeps the withdrawal from happening.
  HomeHandle().withdrawnGood = 1;
  EXPECT_TRUE(Run(onSale(kEstateTea, 5)).empty());
  EXPECT_TRUE(Run(TFamilyBody(27).Zeros(6).Bytes()).empty());
  EXPECT_EQ(HomeHandle().goodsCount, 11);
}

TEST_F(EstateTradeTest, CustomerPurchaseDoneAndFailed) {
  // Without a customer's window the success message does nothing at all: no closing call and no
  // notice.
  EXPECT_TRUE(Run(TFamilyBody(28).Bytes()).empty());
  rec.customerOpen = true;
  rec.customer.Clear();
  // Chooses every good, so that goods which lose their mark stand out from the untouched ones.
  for (THouseShopGood& good : rec.customer.goods) {
    good.chosen = true;
    good.present = true;
  }
  // Fills the cart from the marks. It must come after them, or the cart would have no entries for
  // the checks below to see emptied.
  rec.customer.RebuildCart();
  rec.customer.total = 99;
  // A number outside 1-30 ends the message: the marks cleared before it stay cleared, nothing is told
  // and the cart keeps its entries.
  EXPECT_EQ(Run(TFamilyBody(29).Byte(1).Byte(3).Zeros(5).Byte(31).Zeros(5).Byte(30).Zeros(5).Bytes()),
            std::vector<std::string>{"stopped"});
  // Good 3 is at index 2 and was handled before the bad number 31. Good 30, named after it, was
  // never reached and keeps its mark.
  EXPECT_FALSE(rec.customer.goods[2].chosen);
  EXPECT_TRUE(rec.customer.goods[29].chosen);
  EXPECT_NE(rec.customer.cart[0].number, 0);
  // The named goods lose their marks, the cart's entries are emptied, the total stays.
  const TFamilyBody failed = TFamilyBody(29).Byte(1).Byte(2).Zeros(5).Byte(30).Zeros(5);
  EXPECT_EQ(Run(failed.Bytes()), std::vector<std::string>{EstateTicker("你的金钱不足, 购买失败")});
  EXPECT_FALSE(rec.customer.goods[1].chosen);
  EXPECT_FALSE(rec.customer.goods[29].chosen);
  EXPECT_TRUE(rec.customer.goods[0].chosen);
  EXPECT_EQ(rec.customer.cart[0].number, 0);
  EXPECT_EQ(rec.customer.total, 99);
  // The reason and good 2 are read again, but the body ends too early, so no notice follows. Good
  // 1 is not named in it and stays chosen.
  EXPECT_EQ(Run(failed.Cut(1)), std::vector<std::string>{"stopped"});
  EXPECT_TRUE(rec.customer.goods[0].chosen);
  EXPECT_EQ(Run(TFamilyBody(28).Bytes()),
            (std::vector<std::string>{"close customer shop", EstateTicker("你已成功买入点选物品")}));
  // The message before closed the window, so this shows that the reason for a failure is told even
  // with no window open. Reason 2 is the full bag, reason 1 above was the money.
  EXPECT_EQ(Run(TFamilyBody(29).Byte(2).Byte(1).Zeros(5).Bytes()),
            std::vector<std::string>{EstateTicker("你的物品太多放不下 交易失败")});
}

// The fees asked before a rest or a game: OK sends the confirmation, Cancel nothing.
TEST_F(EstateTradeTest, FeesAreAskedAndConfirmed) {
  // The last field is the queued command as hex text, two bytes for each of the two confirmations.
  struct Case {
    const char* name;
    std::string body;
    std::string question;
    std::string sent;
  };
  // The rest row uses a fee of 0: it is still asked, not skipped as free.
  for (const Case& c :
       {Case{"board", TFamilyBody(38).Long(25).Bytes(), EstateGb("小游戏,需要要花银两 25 两是否要使用？"),
             "9E 24"},
        Case{"rest", TFamilyBody(39).Long(0).Bytes(), EstateGb("休息要花银两 0 两是否要休息？"), "9E 23"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.body), std::vector<std::string>{"ask 0 " + c.question});
    // Cancel is played before OK on the same question, so a command sent too early or for both
    // answers would be found in the queue here.
    rec.answerBox(false, 0);
    EXPECT_TRUE(h.TakeQueued().empty());
    rec.answerBox(true, 0);
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{c.sent});
  }
  // A negative fee and a body with no fee at all end before a question is put up.
  EXPECT_EQ(Run(TFamilyBody(39).Long(-1).Bytes()), std::vector<std::string>{"stopped"});
  EXPECT_EQ(Run(TFamilyBody(38).Cut(0)), std::vector<std::string>{"stopped"});
}

TEST_F(EstateTradeTest, ServicePricesAndPayments) {
  // The field order differs between the pairs. Sub-codes 40 and 41 give the price and then the
  // result; 42 and 43 give the result and then the new balance, which is taken even when the
  // service was refused, hence 20 and 21 in the failing rows.
  RunEstateCases(
      *this,
      {
          {"board price set",
           TFamilyBody(40).Long(30).Byte(1).Bytes(),
           {EstateTicker("设定棋盘价格成功 一次30 两")}},
          {"bed price refused", TFamilyBody(41).Long(30).Byte(2).Bytes(), {EstateTicker("设定床的价格失败")}},
          {"bed price, other result", TFamilyBody(41).Long(30).Byte(3).Bytes(), {"ticker "}},
          {"price negative", TFamilyBody(40).Long(-30).Byte(1).Bytes(), {"stopped"}},
          {"rest not affordable",
           TFamilyBody(42).Byte(2).Long(20).Bytes(),
           {EstateTicker("钱不够休息失败")},
           20},
          {"board not affordable",
           TFamilyBody(43).Byte(2).Long(21).Bytes(),
           {EstateTicker("钱不够,不能使用")},
           21},
          {"board paid, cut", TFamilyBody(43).Byte(1).Long(21).Cut(1), {"stopped"}},
          {"safe box", TFamilyBody(44).Bytes(), {"safe box"}},
      });
  // A refused rest must not change the cursor, and none of these rows may send a command.
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_TRUE(h.TakeQueued().empty());
}

// Success does three things a refusal does not: it moves the focus to the chat editor, sends a
// command and changes the cursor. The notice must come before the focus call.
TEST_F(EstateTradeTest, PaidRestBeginsWithTheCheckedCommandAndTheRestingCursor) {
  EXPECT_EQ(Run(TFamilyBody(42).Byte(1).Long(320).Bytes()),
            (std::vector<std::string>{EstateTicker("过夜休息..."), "focus chat"}));
  EXPECT_EQ(qo_Role->Money, 320u);
  const std::vector<std::string> sent = h.TakeQueued();
  // Fatal on purpose, because the next line reads the first element.
  ASSERT_EQ(sent.size(), 1u);
  // Compares the first two bytes of the command only; what follows them is not pinned here.
  EXPECT_EQ(sent[0].substr(0, 5), "57 04");
  EXPECT_EQ(cursor.cursorKind, 15);
}

// The board is created on the first payment and reused on the second, where the journal has "show
// board" alone. The handle also records that it was opened in a house.
TEST_F(EstateTradeTest, PaidBoardOpensOneChooser) {
  EXPECT_EQ(Run(TFamilyBody(43).Byte(1).Long(60).Bytes()),
            (std::vector<std::string>{"create board", "show board"}));
  EXPECT_TRUE(HomeHandle().boardOpenedInHouse);
  EXPECT_EQ(qo_Role->Money, 60u);
  EXPECT_EQ(Run(TFamilyBody(43).Byte(1).Long(60).Bytes()), std::vector<std::string>{"show board"});
}

// The amount depends on the item and is not in the message: three tea, five oil. Oil also
// refreshes the quick bar, tea does not.
TEST_F(EstateTradeTest, PorterDeliversByItem) {
  EXPECT_EQ(Run(TFamilyBody(45).Word(kEstateTea).Bytes()),
            std::vector<std::string>{EstateTicker("脚夫帮你送来3个") + "tea"});
  // Counts slots, so the three pieces must lie in three places of the bag and not in one stack.
  EXPECT_EQ(qo_Role->CountItemSlots(kEstateTea), 3);
  EXPECT_EQ(Run(TFamilyBody(45).Word(kEstateOil).Bytes()),
            (std::vector<std::string>{EstateTicker("脚夫帮你送来5个") + "oil", "quick bar"}));
  EXPECT_EQ(qo_Role->CountItemSlots(kEstateOil), 5);
  // An item the porter does not carry changes nothing.
  EXPECT_TRUE(Run(TFamilyBody(45).Word(45002).Bytes()).empty());
  // The item number takes two bytes, so a body with one is cut short. That gives "stopped", unlike
  // the unknown item above, which ends without a line.
  EXPECT_EQ(Run(TFamilyBody(45).Byte(1).Bytes()), std::vector<std::string>{"stopped"});
}

}  // namespace
