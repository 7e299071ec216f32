// The portable stalls' shared rules: the priced-goods limit by commerce level, goods rows cut by kind
// between whole characters, the price texts, the price input's checks in their order, the largest
// purchase (never negative) and the room a stall needs on scene and tile maps.
#include "features/commerce/stall_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "media/item_table_view.h"
#include "services/scene_services.h"
#include "support/item_table_fixture.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"

namespace {

// Runs the stall rule functions over tables of inputs with their expected results, naming the
// failing row in most checks. The level limit and the largest purchase are worked out from the
// passed values alone, so they use plain tests. Row texts, price texts and the price input need
// item names and classes, so their tests use a fixture that fills an item table first. The
// clearance rule takes only a kind and a position; it reaches the map through the global scene
// pointer, which its test points at a recording scene.
constexpr uint16_t kRulesRope = 5001;
constexpr uint16_t kRulesCoin = 5002;
constexpr uint16_t kStallBound = 5003;
// The base of four consecutive item numbers, 5004 to 5007, so a new constant has to stay clear of
// that range.
constexpr uint16_t kRulesLongName = 5004;

class StallRulesTest : public ::testing::Test {
 protected:
  // The transfer classes matter to the price input: coin with class 10 is accepted as a price,
  // bound with class 4 is refused.
  void SetUp() override {
    items.Add({.id = kRulesRope, .maxUses = 7, .transferClass = 1, .name = "rope"});
    items.Add({.id = kRulesCoin, .maxUses = 1, .transferClass = 10, .name = "coin"});
    items.Add({.id = kStallBound, .maxUses = 1, .transferClass = 4, .name = "bound"});
  }
  // googletest builds a new fixture object for each test, so items added inside one test do not
  // reach the next.
  ItemTableFixture items;
};

TEST(StallRules, PricedKindsGrowByTenLevelsUpToTen) {
  // From 1 to 100 the limit matches level / 10 + 1 held at 10: 19 gives 2, 20 gives 3, and 100
  // would give 11 but stays at 10. Outside that range it drops to 0 instead of staying at the
  // nearest end, as -1 and 101 show.
  const std::vector<std::pair<int32_t, int32_t>> cases = {{-1, 0},   {0, 0},   {1, 1},    {9, 1},  {10, 2},
                                                          {15, 2},   {19, 2},  {20, 3},   {89, 9}, {90, 10},
                                                          {100, 10}, {101, 0}, {65535, 0}};
  for (const auto& [level, limit] : cases) EXPECT_EQ(PricedKindsLimit(level), limit) << level;
}

TEST_F(StallRulesTest, GoodsRowsCutLongNamesByKindBetweenWholeCharacters) {
  // 10 bytes are shown whole; longer names are cut to the kind's length (10 or 20 bytes) and joined
  // with its ".. X " or ".. x ". A name whose tenth byte leads a double-byte character loses that byte.
  const std::string ten = "abcdefghij";
  const std::string eleven = "abcdefghijk";
  // Nine letters put the lead byte of the two-byte character at position 10, exactly where the
  // first kind cuts. The second kind's cut at 20 falls among the trailing x letters, so there the
  // character stays whole.
  const std::string dangling = "abcdefghi" + GB("摊") + "xxxxxxxxxxxxxxx";
  const std::string longer = std::string(25, 'n');
  items.Add({.id = kRulesLongName, .name = ten});
  items.Add({.id = kRulesLongName + 1, .name = eleven});
  items.Add({.id = kRulesLongName + 2, .name = dangling});
  items.Add({.id = kRulesLongName + 3, .name = longer});
  struct Case {
    uint16_t item;
    std::string first, second;
  };
  // The second row shows that the 10-byte threshold holds for both kinds: 11 bytes fit within the
  // second kind's 20, yet the row still gets the dots and the small x.
  const std::vector<Case> cases = {
      {kRulesLongName, ten + " X 3", ten + " X 3"},
      {kRulesLongName + 1, "abcdefghij.. X 3", eleven + ".. x 3"},
      {kRulesLongName + 2, "abcdefghi.. X 3", dangling.substr(0, 20) + ".. x 3"},
      {kRulesLongName + 3, std::string(10, 'n') + ".. X 3", std::string(20, 'n') + ".. x 3"},
  };
  for (const Case& c : cases) {
    const TStallGoodsEntry goods{c.item, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(StallGoodsRowText(StallKindOf(1), goods), c.first) << c.item;
    EXPECT_EQ(StallGoodsRowText(StallKindOf(2), goods), c.second) << c.item;
    // The price list's row keeps the full name whatever its length, so one expectation serves all
    // four items.
    EXPECT_EQ(StallPriceRowText(goods), ItemNameOfRecord(ItemRecordOfNumber(c.item)) + " X 3");
  }
}

TEST_F(StallRulesTest, PriceTextsJoinTheItemPriceAndTheMoney) {
  struct Case {
    TStallGoodsEntry goods;
    std::string hover, buy;
  };
  // An entry reads item, a second number, grade, count, price item, price count, money. The hover
  // text and the buying text differ in the case of the x and in the plus sign between item and
  // money.
  const std::vector<Case> cases = {
      {{kRulesRope, 0, 7, 1, 0, 0, 0}, "", ""},
      {{kRulesRope, 0, 7, 1, kRulesCoin, 3, 0}, "coin X 3", "coin x 3"},
      {{kRulesRope, 0, 7, 1, 0, 0, 50}, GB("金钱") + " 50", GB("金钱") + " 50"},
      {{kRulesRope, 0, 7, 1, kRulesCoin, 3, 50},
       "coin X 3 " + GB("金钱") + " 50",
       "coin x 3 + " + GB("金钱") + " 50"},
      // A price item without a definition shows no item price in the hover.
      {{kRulesRope, 0, 7, 1, 777, 2, 0}, "", " x 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StallHoverPriceText(c.goods), c.hover);
    EXPECT_EQ(StallBuyPriceText(c.goods), c.buy);
  }
}

TEST_F(StallRulesTest, PriceInputChecksRunInOrder) {
  struct Case {
    const char* name;
    std::string item, count, money;
    std::string notice;  // UTF-8; empty for a valid price
    uint16_t priceItem;
    int32_t priceCount, priceMoney;
  };
  // A count of 0 without an item passes as no item price, while the same 0 beside a named item is
  // refused. An accepted input without an item yields price item 0 and count 0.
  const std::vector<Case> cases = {
      {"everything empty: no price", "", "", "", "", 0, 0, 0},
      {"money 0 only", "", "", "0", "", 0, 0, 0},
      {"unknown item", "axe", "1", "", "无此样物品,请输入正确的物品名称", 0, 0, 0},
      {"bound item", "bound", "1", "", "此样物品不能交易", 0, 0, 0},
      {"item without count", "coin", "", "", "请输入物品数量", 0, 0, 0},
      {"item with count 0", "coin", "0", "", "请输入大于1的整数", 0, 0, 0},
      {"item with a count that is no number", "coin", "1a", "", "请输入大于1的整数", 0, 0, 0},
      {"count without item", "", "2", "", "请输入物品名称", 0, 0, 0},
      {"count 0 without item is allowed", "", "0", "5", "", 0, 0, 5},
      {"money that is no number", "", "", "-5", "请输入大于1的整数", 0, 0, 0},
      {"item and money", "coin", "9999", "9999999", "", kRulesCoin, 9999, 9999999},
  };
  for (const Case& c : cases) {
    const TStallPriceInput input = ReadStallPriceInput(c.item, c.count, c.money);
    EXPECT_EQ(input.notice, c.notice.empty() ? std::string() : Utf8ToGb(c.notice.c_str())) << c.name;
    // A refused input is judged by its notice alone; the zeros in those rows are never compared.
    if (!c.notice.empty()) continue;
    EXPECT_EQ(input.priceItem, c.priceItem) << c.name;
    EXPECT_EQ(input.count, c.priceCount) << c.name;
    EXPECT_EQ(input.money, c.priceMoney) << c.name;
  }
}

TEST(StallRules, TheLargestPurchaseIsWhatIsPaidForAndCarriedNeverNegative) {
  struct Case {
    const char* name;
    TStallGoodsEntry goods;
    TStallBuyer buyer;
    int32_t largest;
  };
  const TStallGoodsEntry byMoney{1, 0, 1, 50, 0, 0, 100};
  // Each piece costs 3 of item 9 plus 50 money, so both parts limit the purchase.
  const TStallGoodsEntry byBoth{1, 0, 1, 50, 9, 3, 50};
  // The smallest limit wins, each rounded down. Money: 250 / 100 = 2. Items: 7 / 3 = 2, although
  // 1000 / 50 would pay for 20. Slots: 300 - 297 = 3. Load: (100 - 91) / 3 = 3. With 305 slots
  // carried the difference is -5, which must come out as 0.
  const std::vector<Case> cases = {
      {"money only", byMoney, {.money = 250, .carriedSlots = 260}, 2},
      {"item and money: the items decide", byBoth, {.heldPriceItems = 7, .money = 1000}, 2},
      {"item and money: the money decides", byBoth, {.heldPriceItems = 70, .money = 120}, 2},
      {"free slots decide", byMoney, {.money = 100000, .carriedSlots = 297}, 3},
      {"the load decides", byMoney, {.money = 100000, .maxLoad = 100, .currentLoad = 91, .itemWeight = 3}, 3},
      {"no price at all", {1, 0, 1, 50, 0, 0, 0}, {.heldPriceItems = 9, .money = 1000}, 0},
      {"more than 300 slots carried", byMoney, {.money = 1000, .carriedSlots = 305}, 0},
      {"a load above the maximum",
       byMoney,
       {.money = 1000, .maxLoad = 10, .currentLoad = 40, .itemWeight = 1},
       0},
      {"not even one", byMoney, {.money = 99}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StallMaxBuyable(c.goods, c.buyer), c.largest) << c.name;
}

// A scene whose mode and id the test sets; it records the cells asked for and blocks the listed ones.
class ClearanceScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t SceneId() override { return id; }
  bool IsSceneCellBlocked(int32_t row, int32_t column) override {
    asked.insert({row, column});
    return blocked.count({row, column}) > 0;
  }
  // The tile query takes column before row, the reverse of the scene query. Both store row first,
  // so one set of expectations serves both map types.
  bool IsTileCellBlocked(int32_t column, int32_t row) override {
    asked.insert({row, column});
    return blocked.count({row, column}) > 0;
  }
  int32_t mode = smSceneMap;
  int32_t id = 1;
  // Being an ordered set, it drops repeated queries and sorts by row, then column; its first and
  // last elements are therefore the corners compared below.
  std::set<std::pair<int32_t, int32_t>> asked;
  std::set<std::pair<int32_t, int32_t>> blocked;
};

TEST(StallRules, TheStallNeedsFreeCellsWhereItStands) {
  ClearanceScene scene;
  // Declared after the scene, so it is destroyed before the object it points to.
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  struct Case {
    int32_t kind, mode;
    int32_t firstRow, lastRow, firstColumn, lastColumn;
  };
  // At (200, 200): scene maps (20-pixel cells) by kind, tile maps (16-pixel cells) alike for both.
  const std::vector<Case> cases = {
      {1, smSceneMap, 10, 17, 3, 16}, {2, smSceneMap, 10, 17, 3, 17}, {1, smTileMap, 12, 21, 3, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("kind %d mode %d", c.kind, c.mode));
    scene.mode = c.mode;
    scene.asked.clear();
    // Without this, the cell blocked for the first kind, row 17 and column 16, would lie inside
    // the second kind's area and refuse it.
    scene.blocked.clear();
    EXPECT_EQ(StallClearanceRefusal(StallKindOf(c.kind), 200, 200), "");
    // Counts distinct cells while nothing is blocked: 8 x 14 = 112, 8 x 15 = 120 and 10 x 19 =
    // 190.
    EXPECT_EQ(scene.asked.size(),
              static_cast<size_t>((c.lastRow - c.firstRow + 1) * (c.lastColumn - c.firstColumn + 1)));
    EXPECT_EQ(*scene.asked.begin(), std::make_pair(c.firstRow, c.firstColumn));
    EXPECT_EQ(*scene.asked.rbegin(), std::make_pair(c.lastRow, c.lastColumn));
    // One blocked cell at the far corner refuses the place.
    scene.blocked.insert({c.lastRow, c.lastColumn});
    EXPECT_EQ(StallClearanceRefusal(StallKindOf(c.kind), 200, 200), GB("这个地方太小了"));
  }
  scene.blocked.clear();
  // The first kind may not stand in scene 2465; other modes take no stall.
  scene.mode = smSceneMap;
  scene.id = 2465;
  EXPECT_EQ(StallClearanceRefusal(StallKindOf(1), 200, 200), GB("此地不宜摆摊"));
  EXPECT_EQ(StallClearanceRefusal(StallKindOf(2), 200, 200), "");
  // The id is still 2465, where the second kind was just accepted, so this refusal comes from the
  // mode.
  scene.mode = 6;
  EXPECT_EQ(StallClearanceRefusal(StallKindOf(2), 200, 200), GB("此地不宜摆摊"));
}

}  // namespace
