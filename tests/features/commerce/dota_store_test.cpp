// The battle-map shop: the goods file of each map, the goods offered from a whole and a short file, the
// hero's items, buying against the hero's gold and free places, selling the lower of two equal places,
// the mode notices and the shop's end with the team battle's shop flag.
#include "features/commerce/dota_store.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "features/commerce/commerce_live.h"
#include "hud/dialog_buttons.h"
#include "media/resource_root.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/commerce_services.h"
#include "services/event_battle_services.h"
#include "support/catalogue_test.h"
#include "support/dota_goods_writer.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_event_battle_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

// Checks the battle-map shop from its goods file to the messages it sends. The map number and shop
// kind choose the file, which is read from a scratch directory into a table of records that fills
// the goods grid. Fakes stand in for the team battle, the map and the fight, and the shop reaches
// them through the global service pointers, so a test steers it by changing their fields. The map
// and the goods file must be in place before the shop opens, while gold, hero and places may
// change under an open shop.
constexpr int32_t kDotaOwnHero = 3;

class DotaTeamBattle : public TNullEventBattleServices {
 public:
  bool TeamBattleWindowExists() override { return exists; }
  int32_t OwnTeamHero() override { return hero; }
  int32_t TeamHeroGold(int32_t h) override { return h == hero ? gold : 0; }
  // Places count from 1 as the shop asks for them, but the array from 0. Another hero or a place
  // outside 1 to 6 gives an empty item, so a query for the wrong hero shows up as missing goods.
  TTeamHeroItem TeamHeroItem(int32_t h, int32_t place) override {
    return h == hero && place >= 1 && place <= 6 ? places[static_cast<size_t>(place - 1)] : TTeamHeroItem{};
  }
  void SetTeamBattleShopFlag(uint8_t flag) override { flags.push_back(flag); }

  bool exists = true;
  int32_t hero = kDotaOwnHero;
  int32_t gold = 0;
  std::array<TTeamHeroItem, 6> places{};
  std::vector<int> flags;
};

class DotaMapActors : public TNullActorServices {
 public:
  int32_t OwnMapNumber() override { return map; }
  // Map 17200 reads dthing.tbl, the file most tests write.
  int32_t map = 17200;
};

class DotaFight : public TNullBattleServices {
 public:
  bool InBattle() override { return inBattle; }
  void CancelCommand() override { ++cancels; }
  bool inBattle = false;
  int cancels = 0;
};

// The items of a grid's slots that hold one, with their grades, in slot order.
std::vector<std::pair<uint16_t, int>> DotaFilledSlots(const TDox_Grid& grid) {
  std::vector<std::pair<uint16_t, int>> filled;
  for (const GridSlot& slot : grid.CurrentTabSlots().slots)
    if (slot.itemId != 0) filled.emplace_back(uint16_t{slot.itemId}, int{slot.grade});
  return filled;
}

class DotaStoreTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
  }
  void TearDown() override {
    // Tests may leave their shop open. It is taken out of the manager before it is deleted, so the
    // manager keeps no pointer to a dead window.
    if (Zeb_DotaStore != nullptr) {
      manager.RemoveWindow(Zeb_DotaStore);
      delete Zeb_DotaStore;
    }
    manager.FlushQueues();
    ResourceRoot = savedRoot_;
    CatalogueTest::TearDown();
  }
  // A record takes 96 bytes, so the default 48000 is exactly 500 records; a smaller size cuts the
  // file short.
  void WriteGoods(const std::string& file, size_t bytes = 48000) {
    dir_.Write("dat/" + file, DotaGoodsFile(StandardDotaGoods(), bytes));
  }
  TZeb_DotaStore& Open(uint8_t kind = 0) {
    OpenDotaStore(kind);
    EXPECT_NE(Zeb_DotaStore, nullptr);
    return *Zeb_DotaStore;
  }

  TickerNotices notices;
  Tqo_MenuHandler manager;
  DotaTeamBattle team;
  DotaMapActors actors;
  DotaFight fight;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TEventBattleServices> teamSlot{EventBattleServices, &team};
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  ScopedGlobal<TBattleServices> fightSlot{BattleServices, &fight};
  // Publishes the real commerce service, so that closing through the global pointer reaches the
  // shop under test.
  ScopedGlobal<TCommerceServices> commerceSlot{CommerceServices, &CommerceLive()};

 private:
  ScratchDir dir_;
  std::string savedRoot_;
};

TEST(DotaGoodsFileTest, EachMapReadsItsOwnGoodsFile) {
  // Map and kind decide together: map 17129 reads dthing3.tbl for kind 4 but dthing4.tbl for kind
  // 3. Maps 17010 and 17011, both with kind 0, lie on either side of a change of file.
  const struct {
    int32_t map;
    uint8_t kind;
    const char* file;
  } cases[] = {
      {17200, 0, "\\dat\\dthing.tbl"},  {17010, 0, "\\dat\\dthing.tbl"},  {17011, 0, "\\dat\\dthing2.tbl"},
      {17090, 3, "\\dat\\dthing2.tbl"}, {17091, 0, "\\dat\\dthing.tbl"},  {17129, 4, "\\dat\\dthing3.tbl"},
      {17129, 3, "\\dat\\dthing4.tbl"}, {17164, 0, "\\dat\\dthing3.tbl"}, {17173, 3, "\\dat\\dthing.tbl"},
      {17333, 3, "\\dat\\dthing4.tbl"}, {17339, 3, "\\dat\\dthing5.tbl"}, {17341, 0, "\\dat\\dthing6.tbl"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DotaGoodsFileName(c.map, c.kind), c.file) << c.map << " kind " << int{c.kind};
}

TEST(DotaGoodsFileTest, AShortFileIsReadAsFarAsItGoesAndTheRestIsEmpty) {
  const TDotaGoodsTable whole = ReadDotaGoods(DotaGoodsFile(StandardDotaGoods()));
  EXPECT_EQ(whole[2].item, 30003);
  EXPECT_EQ(whole[2].grade, 200);
  // Prices are signed, and a negative one must survive the reading.
  EXPECT_EQ(whole[2].price, -50);
  // Cut inside record 2: record 1 stands, record 2 keeps its item and loses its price, the rest is empty.
  const TDotaGoodsTable cut = ReadDotaGoods(DotaGoodsFile(StandardDotaGoods(), 96 + 4));
  EXPECT_EQ(cut[0].price, 100);
  EXPECT_EQ(cut[1].item, 30002);
  EXPECT_EQ(cut[1].price, 0);
  EXPECT_EQ(cut[2].item, 0);
  // Index 499 is the last of the 500 records, so the empty rest reaches to the table's end.
  EXPECT_EQ(cut[499].item, 0);
}

TEST_F(DotaStoreTest, TheGoodsAreTheFilledRecordsAmongTheFirstNAndTheHeroItemsShowWithoutGaps) {
  WriteGoods("dthing.tbl");
  // Only places 2 and 4 are filled. The hero's grid shows grade 200 as 199, whereas the goods grid
  // keeps a 200 as it is.
  team.places = {TTeamHeroItem{0, 0}, {40001, 200}, {0, 0}, {40002, 3}, {0, 0}, {0, 0}};
  TZeb_DotaStore& store = Open();
  EXPECT_EQ(manager.modalWindow, &store);
  EXPECT_TRUE(manager.IsRegistered(&store));
  EXPECT_EQ(store.mode, TZeb_DotaStore::kBuyMode);
  // Four filled records: records 1 to 4 are looked at, so record 5 is not offered.
  EXPECT_EQ(DotaFilledSlots(*store.goodsGrid),
            (std::vector<std::pair<uint16_t, int>>{{30001, 1}, {30002, 2}, {30003, 200}}));
  EXPECT_EQ(DotaFilledSlots(*store.heroGrid),
            (std::vector<std::pair<uint16_t, int>>{{40001, 199}, {40002, 3}}));
  // The helper above skips empty slots and so cannot reveal a gap; this checks that the item of
  // place 2 really moved into the first cell.
  EXPECT_EQ(store.heroGrid->CurrentTabSlots().slots[0].itemId, 40001);
}

TEST_F(DotaStoreTest, AShortGoodsFileStillMakesTheShop) {
  // 40000 bytes hold 416 whole records and 64 bytes of the next, so the filled records at the
  // start are intact.
  WriteGoods("dthing.tbl", 40000);
  TZeb_DotaStore& store = Open();
  EXPECT_EQ(DotaFilledSlots(*store.goodsGrid).size(), 3u);
  // Set after opening and exactly the price of item 30001: the gold is read when buying, not when
  // the shop is made.
  team.gold = 100;
  store.goodsGrid->OnCellClick(30001, 0, 1, 0, 0, 0);
  // The item number follows D1 03 with its low byte first: 30001 is 7531 in hex, sent as 31 75.
  EXPECT_EQ(SentHex(), "D1 03 31 75");
}

TEST_F(DotaStoreTest, WithoutItsGoodsFileTheShopIsEmptyAndDeaf) {
  WriteGoods("dthing.tbl");
  actors.map = 17339;  // reads dthing5.tbl, which is missing
  // The hero does own an item, so his empty grid below comes from the missing file and not from
  // empty places.
  team.places[0] = {40001, 1};
  TZeb_DotaStore& store = Open();
  EXPECT_TRUE(DotaFilledSlots(*store.goodsGrid).empty());
  EXPECT_TRUE(DotaFilledSlots(*store.heroGrid).empty());
  EXPECT_FALSE(store.goodsGrid->OnCellClick);
  EXPECT_FALSE(store.heroGrid->OnCellClick);
}

TEST_F(DotaStoreTest, BuyingNeedsTheGoldAndAFreePlace) {
  WriteGoods("dthing.tbl");
  TZeb_DotaStore& store = Open();
  const std::string refused = GB("玩家身上无足够金额！");
  // Item 30002 costs 250: that much gold buys it, 249 brings the notice. Item 30003 costs -50 and
  // needs no gold, and an item outside the table is sent even with gold at -5. The last four cases
  // are refused silently, with neither message nor notice.
  const struct {
    const char* name;
    uint16_t item;
    int32_t gold;
    bool full;
    int32_t hero;
    bool battle;
    std::string sent;
    std::string notice;
  } cases[] = {
      {"price equal to the gold", 30002, 250, false, kDotaOwnHero, true, "D1 03 32 75", ""},
      {"one short", 30002, 249, false, kDotaOwnHero, true, "", refused},
      {"a negative price with no gold", 30003, 0, false, kDotaOwnHero, true, "D1 03 33 75", ""},
      {"goods not in the table", 31000, -5, false, kDotaOwnHero, true, "D1 03 18 79", ""},
      {"all six places filled", 30001, 1000, true, kDotaOwnHero, true, "", ""},
      {"no team battle", 30001, 1000, false, kDotaOwnHero, false, "", ""},
      {"hero 15 is no hero", 30001, 1000, false, 15, true, "", ""},
      {"hero 0 is no hero", 30001, 1000, false, 0, true, "", ""},
  };
  // One shop serves all the cases, so each purchase must look at the hero, the gold and the places
  // anew.
  for (const auto& c : cases) {
    team.gold = c.gold;
    team.hero = c.hero;
    team.exists = c.battle;
    team.places.fill(c.full ? TTeamHeroItem{40001, 1} : TTeamHeroItem{});
    notices.texts.clear();
    store.BuyGoods(c.item);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    // An empty notice in a case means that none was shown, hence an empty list and not a list with
    // one empty text.
    EXPECT_EQ(notices.texts,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
  }
}

TEST_F(DotaStoreTest, EachZoneWorksOnlyInItsModeAndSellingTakesTheLowerOfEqualPlaces) {
  WriteGoods("dthing.tbl");
  team.gold = 1000;
  // Places 3 and 5 hold the same item and grade, so only the place number in the message tells
  // which was sold.
  team.places = {TTeamHeroItem{40005, 2}, {40001, 200}, {40002, 3}, {0, 0}, {40002, 3}, {0, 0}};
  TZeb_DotaStore& store = Open();
  // The shop opens in buy mode, so this sale is refused although the hero owns the item.
  store.SellItem(40002, 3);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("次区只许「卖」！")});
  store.SelectSellZone();
  EXPECT_TRUE(store.sellTab->selected);
  EXPECT_FALSE(store.buyTab->selected);
  // The gold is ample and a place is free, so the mode alone stops this purchase.
  store.BuyGoods(30001);
  EXPECT_EQ(notices.texts.back(), GB("次区只许「买」！"));
  EXPECT_EQ(SentHex(), "");

  store.heroGrid->OnCellClick(40002, 0, 3, 0, 1, 0);
  // A sale names the place, then the item with its low byte first: 40002 is 9C42 in hex, sent as
  // 42 9C.
  EXPECT_EQ(SentHex(), "D1 0D 03 42 9C") << "place 3, not place 5";
  // The grade 200 item shows as 199: its cell matches no place.
  store.heroGrid->OnCellClick(40001, 0, 199, 0, 0, 0);
  EXPECT_EQ(SentHex(), "");
  store.SelectBuyZone();
  EXPECT_EQ(store.mode, TZeb_DotaStore::kBuyMode);
  EXPECT_FALSE(store.sellTab->selected);
}

TEST_F(DotaStoreTest, ClosingOutsideTheFirstShopMapsCancelsTheCommandAndClearsTheShopFlag) {
  WriteGoods("dthing.tbl");
  WriteGoods("dthing2.tbl");
  fight.inBattle = true;
  TZeb_DotaStore* store = &Open();
  store->closeBox->onClick(store->closeBox, 0);
  EXPECT_EQ(Zeb_DotaStore, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
  // The shop has been closed by now, so the kept pointer serves only as an address to look up.
  EXPECT_FALSE(manager.IsRegistered(store));
  EXPECT_EQ(fight.cancels, 1);
  EXPECT_EQ(team.flags, std::vector<int>{0});
  manager.FlushQueues();

  // On map 17011 the battle's shop closes without touching the battle; the service closes the open shop.
  actors.map = 17011;
  Open();
  CommerceServices->CloseDotaStore();
  EXPECT_EQ(Zeb_DotaStore, nullptr);
  // The fight is still on, so the count staying at 1 is due to the map.
  EXPECT_EQ(fight.cancels, 1);
  EXPECT_EQ(team.flags.size(), 1u);
  // With no shop open, a further close must simply do nothing.
  CommerceServices->CloseDotaStore();
}

}  // namespace
