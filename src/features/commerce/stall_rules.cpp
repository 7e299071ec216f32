// The portable stalls' shared rules: kinds, priced-goods limit, row and price texts, price input checks,
// the largest purchase and the set-up clearance.
#include "features/commerce/stall_rules.h"

#include <algorithm>
#include <array>

#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/kit/dialog_actions.h"
#include "media/item_table_view.h"
#include "services/scene_services.h"
#include "services/world_object_services.h"

namespace {

// Gives the stall windows their per-kind numbers, row and price texts, and checks. Refusals come
// back as notice texts for the caller to show, with an empty text meaning accepted; nothing here
// posts or sends. The texts and the price check rely on item table lookups, StallMaxBuyable works
// from its arguments alone, and StallClearanceRefusal reads the live scene. The kind table is
// filled by position, so its columns must follow the field order of TStallKind, and the first kind
// must stay at index 0 for StallKindOf.
constexpr std::array<TStallKind, 2> kStallKinds{{
    {1, 20, 21, 22, 23, 24, 25, 27, false, true, 10, ".. X ", 30, 125, 150, 2465},
    {2, 41, 42, 43, 44, 45, 46, 48, true, false, 20, ".. x ", 26, 140, 140, 0},
}};

constexpr size_t kStallNameShownWhole = 10;
constexpr int32_t kStallSceneCell = 20;
constexpr int32_t kStallTileCell = 16;
constexpr int32_t kStallTileHalfWidth = 140;
constexpr int32_t kStallTileDepth = 140;
constexpr int32_t kStallCarriedSlots = 300;
constexpr int64_t kStallMostPriceCount = 9999;
constexpr int64_t kStallMostMoney = 9999999;

std::string StallItemNameOf(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// The price item's name when it has a definition with a name; empty otherwise.
std::string StallPriceItemName(uint16_t priceItem) {
  if (priceItem == 0) return {};
  const int32_t record = ItemRecordOfNumber(priceItem);
  return record != 0 ? ItemNameOfRecord(record) : std::string();
}

// Every cell of rows r0..r1 and columns c0..c1 is free.
template <typename TBlocked>
bool StallCellsFree(int32_t r0, int32_t r1, int32_t c0, int32_t c1, TBlocked blocked) {
  // Both ends are included, so a stall that merely reaches into a cell needs that cell free.
  for (int32_t row = r0; row <= r1; ++row) {
    for (int32_t column = c0; column <= c1; ++column) {
      if (blocked(row, column)) return false;
    }
  }
  return true;
}

}  // namespace

bool StallTradeableClass(uint8_t transferClass) {
  return transferClass == 1 || transferClass == 2 || transferClass == 10 || transferClass == 11;
}

const TStallKind& StallKindOf(int32_t kind) {
  return kind == 1 ? kStallKinds[0] : kStallKinds[1];
}

int32_t PricedKindsLimit(int32_t level) {
  if (level < 1 || level > 100) return 0;
  // Level 95 gives 9 + 1 = 10; level 100 would give 11, which the cap brings back to 10.
  return std::min(level / 10 + 1, 10);
}

std::string StallGoodsRowText(const TStallKind& kind, const TStallGoodsEntry& goods) {
  const std::string name = StallItemNameOf(goods.item);
  const std::string count = Format("%u", goods.count);
  // Lengths are in bytes, not characters. For the first kind, seven two-byte characters make 14
  // bytes, so the name is cut to its first five and followed by ".. X " and the count.
  if (name.size() <= kStallNameShownWhole) return name + " X " + count;
  return CutToWholeCharacters(name, kind.nameCut) + kind.cutJoin + count;
}

std::string StallPriceRowText(const TStallGoodsEntry& goods) {
  return StallItemNameOf(goods.item) + " X " + Format("%u", goods.count);
}

std::string StallHoverPriceText(const TStallGoodsEntry& goods) {
  std::string text;
  const std::string name = StallPriceItemName(goods.priceItem);
  // A price item without a name is left out here, so the text may show the money alone;
  // StallBuyPriceText tests the item number instead.
  if (!name.empty()) text = name + " X " + Format("%u", goods.priceItemCount);
  if (goods.price != 0) {
    const std::string money = GB("金钱") + " " + Format("%d", goods.price);
    text = text.empty() ? money : text + " " + money;
  }
  return text;
}

std::string StallBuyPriceText(const TStallGoodsEntry& goods) {
  std::string text;
  if (goods.priceItem != 0)
    text = StallItemNameOf(goods.priceItem) + " x " + Format("%u", goods.priceItemCount);
  if (!text.empty() && goods.price != 0) text += " + ";
  if (goods.price != 0) text += GB("金钱") + " " + Format("%d", goods.price);
  return text;
}

bool StallDigitsValue(std::string_view text, int64_t cap, int64_t& value) {
  if (text.empty()) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // Capping after every digit keeps the product small, so even a very long text cannot overflow.
    // With a cap of 9999, "123456" reaches 1234, then 9999, and stays there.
    value = std::min(value * 10 + (c - '0'), cap);
  }
  return true;
}

TStallPriceInput ReadStallPriceInput(const std::string& name, const std::string& count,
                                     const std::string& money) {
  TStallPriceInput input;
  const auto refuse = [&input](const std::string& notice) {
    input.notice = notice;
    return input;
  };
  int64_t countValue = 0;
  const bool countDigits = StallDigitsValue(count, kStallMostPriceCount, countValue);
  // A named item needs a count of at least 1. Without a name only an empty count or 0 passes, so
  // three empty editors are a valid price of nothing, which takes the goods off sale.
  if (!name.empty()) {
    const int32_t record = ItemRecordOfName(name);
    if (record <= 0) return refuse(GB("无此样物品,请输入正确的物品名称"));
    if (!StallTradeableClass(ItemTransferClassOfRecord(record))) return refuse(GB("此样物品不能交易"));
    if (count.empty()) return refuse(GB("请输入物品数量"));
    if (!countDigits || countValue < 1) return refuse(GB("请输入大于1的整数"));
    // Set before the money is checked, so a refused result may already carry an item; callers must
    // look at the notice first, as OnOK does.
    input.priceItem = ItemIdOfRecord(record);
  }
  if (!count.empty()) {
    if (!countDigits) return refuse(GB("请输入大于1的整数"));
    if (countValue >= 1 && name.empty()) return refuse(GB("请输入物品名称"));
  }
  int64_t moneyValue = 0;
  if (!money.empty() && !StallDigitsValue(money, kStallMostMoney, moneyValue))
    return refuse(GB("请输入大于1的整数"));
  input.count = static_cast<int32_t>(countValue);
  input.money = static_cast<int32_t>(moneyValue);
  return input;
}

int32_t StallMaxBuyable(const TStallGoodsEntry& goods, const TStallBuyer& buyer) {
  int64_t affordable = 0;
  const bool byItem = goods.priceItemCount > 0;
  const bool byMoney = goods.price > 0;
  if (byItem && byMoney) {
    // Each piece costs both parts, so the scarcer one decides: 10 price items at 3 each allow 3,
    // 500 money at 200 each allows 2, and the result is 2.
    affordable = std::min(buyer.heldPriceItems / goods.priceItemCount, buyer.money / goods.price);
  } else if (byItem) {
    affordable = buyer.heldPriceItems / goods.priceItemCount;
  } else if (byMoney) {
    affordable = buyer.money / goods.price;
  }
  // Goods without a price leave this at 0 and so cannot be bought.
  if (affordable <= 0) return 0;
  int64_t room = kStallCarriedSlots - buyer.carriedSlots;
  // Each piece is taken to need one of the 300 slots. With 295 used there is room for 5, and 40
  // spare load at weight 15 lowers that to 2. Weight 0 skips the division.
  if (buyer.itemWeight > 0) room = std::min(room, (buyer.maxLoad - buyer.currentLoad) / buyer.itemWeight);
  // Room is negative when the buyer is already overloaded; the clamp turns that into 0.
  return static_cast<int32_t>(std::clamp<int64_t>(std::min(affordable, room), 0, INT32_MAX));
}

std::string StallClearanceRefusal(const TStallKind& kind, int32_t x, int32_t y) {
  const std::string& tooSmall = GB("这个地方太小了");
  const int32_t mode = CurrentSceneMode();
  if (mode == smSceneMap) {
    if (kind.refusedScene != 0 && SceneServices->SceneId() == kind.refusedScene) return GB("此地不宜摆摊");
    // Pixels become cells by division. For the first kind at (400, 300) this tests rows 15 to 22
    // and columns 13 to 26.
    const bool free = StallCellsFree(
        y / kStallSceneCell, (y + kind.depth) / kStallSceneCell, (x - kind.halfWidth) / kStallSceneCell,
        (x + kind.halfWidth) / kStallSceneCell,
        [](int32_t row, int32_t column) { return SceneServices->IsSceneCellBlocked(row, column); });
    return free ? std::string() : tooSmall;
  }
  if (mode == smTileMap) {
    const bool free =
        StallCellsFree(y / kStallTileCell, (y + kStallTileDepth) / kStallTileCell,
                       (x - kStallTileHalfWidth) / kStallTileCell, (x + kStallTileHalfWidth) / kStallTileCell,
                       [](int32_t row, int32_t column) {
                         // These calls take the column first, the reverse of the order
                         // StallCellsFree passes. Objects standing on a tile block it as well as
                         // the map does.
                         return (SceneServices != nullptr && SceneServices->IsTileCellBlocked(column, row)) ||
                                Tqo_ManManager::IsCellTakenByObject(column, row);
                       });
    return free ? std::string() : tooSmall;
  }
  // A stall can stand only in the two scene modes handled above; any other mode is refused.
  return GB("此地不宜摆摊");
}
