/*
 * Keeps the data behind the house trade windows: scroll positions, the purchase-order catalogue
 * with its twelve order slots, the shop goods with the cart, and the handle's current house.
 * BuildGoodsList filters the item table into the catalogue, then joins the posted orders to it by
 * item number and marks their slots. Shop goods sit packed from the front of a fixed array, so a
 * good's entry number is its index plus one; adding and withdrawing keep that numbering, and both
 * pass the new count to the scroll part. Choosing a good adjusts the running total first and
 * rebuilds the cart from the chosen marks afterwards.
 */
#include "features/housing/house_trade.h"

#include <algorithm>

#include "common/format.h"
#include "common/ranges.h"
#include "common/text_utils.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_plot_tables.h"
#include "features/organisations/mercenary_tables.h"
#include "items/item_table.h"
#include "media/item_table_view.h"

namespace {

// The stall's item ranges, both ends included.
struct TStallRange {
  uint16_t first;
  uint16_t last;
};

// The ranges are matched one after another, and the gaps between them are deliberate exclusions as
// far as the check goes: 13033 and 13035 pass, 13034 does not. Since both ends count, a single
// item is written with the same number twice.
constexpr TStallRange kStallRanges[] = {
    {11001, 11126}, {12001, 12121}, {13001, 13033}, {13035, 13058}, {13061, 13061}, {14001, 14049},
    {15001, 15072}, {16001, 16033}, {18001, 18022}, {18024, 18047}, {18049, 18055}, {20001, 20028},
    {20030, 20044}, {20046, 20046}, {22001, 22019}, {22021, 22028}, {22030, 22031}, {22033, 22051},
    {22053, 22053}, {23001, 23030}, {24001, 24017}, {24019, 24024}, {25001, 25026}, {25028, 25041},
    {25043, 25043}, {26001, 26034}, {26036, 26059}, {26061, 26061}, {27001, 27058}, {27068, 27078},
    {27080, 27113}, {27115, 27122}, {28001, 28041}, {28043, 28051}, {28053, 28143}, {29001, 29016},
    {30001, 34006}, {35052, 35053}, {37001, 37012}, {38001, 38004}, {38101, 38105}, {40295, 40306},
    {40331, 40333}, {40478, 40481}, {40497, 40499}, {40515, 40515}, {40788, 40797}, {40805, 40813},
    {40822, 40826}, {40917, 40917}, {42001, 42020}, {43001, 43020}, {44001, 44356}, {45001, 45017},
    {46001, 46012}, {48004, 48009}, {52001, 52019}, {54001, 54010}, {54012, 54012}, {54014, 54017},
    {55001, 55048}, {55601, 55605}, {55701, 55717},
};

// A typed number of at most 16 digits (the editors' length) in 64 bits; false for an empty text, a
// byte other than a digit or a longer text.
bool ShopDigits(const std::string& text, uint64_t& value) {
  // Sixteen nines stay far below the 64-bit limit, so the multiplication below cannot overflow; a
  // larger limit would need that checked again.
  constexpr size_t kMostDigits = 16;
  if (text.empty() || text.size() > kMostDigits) return false;
  // The value is reset before the digits are read and may hold a partial number after a refusal,
  // so callers use it after a true result.
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

}  // namespace

// Recomputes how many rows are drawn from the present scroll position. With 12 entries, top 5 and
// 10 rows, 7 are drawn. A negative count is taken as 0, and top itself is not moved.
void THouseListScroll::SetCount(int32_t entries) {
  count = std::max(entries, 0);
  drawnRows = std::clamp(count - top, 0, rows);
}

// A step larger than the remaining distance stops at row 0, so top never turns negative here.
void THouseListScroll::Up() {
  if (top > 0) top = std::max(top - step, 0);
}

// Moves while entries remain below the drawn rows. With a step above 1, top can pass count - rows:
// 30 entries, 10 rows and step 3 go from 18 to 21. ThumbPlace limits the value for that reason.
void THouseListScroll::Down() {
  if (top < count - rows) top += step;
}

// Turns a thumb position into a first row by proportion, rounded down. With 30 entries, 10 rows
// and a thumb travelling from 100 to 322, a thumb at 211 gives 20 * 111 / 222 = row 10. Positions
// outside the track are clamped to its ends.
void THouseListScroll::FollowThumb(int32_t thumbY) {
  // Without more entries than rows there is nothing to scroll, and a track of no length would
  // divide by zero below.
  if (count <= rows || thumbLast == thumbFirst) return;
  const int32_t y = std::clamp(thumbY, thumbFirst, thumbLast);
  top = (count - rows) * (y - thumbFirst) / (thumbLast - thumbFirst);
}

// The reverse of FollowThumb: in the same example, row 10 puts the thumb at 100 + 222 * 10 / 20 =
// 211. The early return also keeps the divisor above zero.
int32_t THouseListScroll::ThumbPlace() const {
  if (count <= rows) return thumbFirst;
  const int32_t shown = std::clamp(top, 0, count - rows);
  return thumbFirst + (thumbLast - thumbFirst) * shown / (count - rows);
}

bool TPurchaseOrderBook::IsStallItem(uint16_t item) {
  for (const TStallRange& range : kStallRanges) {
    if (item >= range.first && item <= range.last) return true;
  }
  return false;
}

// Drops a leading mark from an item name. Text after the first ')' is preferred, so "(A)Sword"
// gives "Sword"; without a bracket, the underscore and the one byte after it go too, so "x_1Sword"
// also gives "Sword". If nothing would be left, the whole name is used. The length limit is
// applied last, to the shortened name.
std::string TPurchaseOrderBook::StallName(const std::string& name) {
  std::string kept;
  const size_t bracket = name.find(')');
  const size_t underscore = name.find('_');
  if (bracket != std::string::npos) {
    kept = name.substr(bracket + 1);
  } else if (underscore != std::string::npos && underscore + 2 < name.size()) {
    kept = name.substr(underscore + 2);
  }
  if (kept.empty()) kept = name;
  return CutToWholeCharacters(kept, kGoodsNameBytes);
}

TOrderInputCheck TPurchaseOrderBook::CheckOrderInput(const std::string& countText,
                                                     const std::string& amountText, uint32_t money,
                                                     uint32_t& count, uint32_t& amount) {
  uint64_t typedCount = 0;
  uint64_t typedAmount = 0;
  // Both texts must be plain numbers before any limit is looked at, so a malformed field gives
  // BadDigits even when the other number is too high.
  if (!ShopDigits(countText, typedCount) || !ShopDigits(amountText, typedAmount))
    return TOrderInputCheck::BadDigits;
  // The comparison is made on the 64-bit values, before they are narrowed; narrowing first could
  // let a huge number wrap into the permitted range. The amount is compared with the money as
  // typed, without multiplying by the count.
  if (typedAmount > money || typedCount > kMostCount || typedAmount > kMostAmount)
    return TOrderInputCheck::Refused;
  // The results are written on acceptance alone; after either refusal the caller's variables hold
  // what they held before.
  count = static_cast<uint32_t>(typedCount);
  amount = static_cast<uint32_t>(typedAmount);
  return TOrderInputCheck::Accepted;
}

void TPurchaseOrderBook::BuildGoodsList() {
  catalogue.clear();
  // Records are read from 1, and the last index stays below recordCount even when definitionCount
  // is larger.
  const int32_t records = std::min<int32_t>(ItemTableView.definitionCount, ItemTableView.recordCount - 1);
  for (int32_t record = 1; record <= records; ++record) {
    if (catalogue.size() == kCatalogueEntries) break;
    const uint16_t item = ItemIdOfRecord(record);
    const uint8_t transfer = ItemTransferClassOfRecord(record);
    // An item needs both a number in the stall ranges and transfer class 1 or 2.
    if (!IsStallItem(item) || (transfer != 1 && transfer != 2)) continue;
    TPurchaseCatalogueEntry entry;
    entry.item = item;
    entry.name = StallName(ItemNameOfRecord(record));
    entry.values = {0, ItemMaxUsesOfRecord(record), ItemRecord(record).Price};
    catalogue.push_back(std::move(entry));
  }
  // The order matters: linking sets the ordered marks on the fresh entries, and RebuildSlotMarks
  // looks at entries with that mark.
  LinkOrdersToCatalogue();
  RebuildSlotMarks();
}

// Joins on the item number and stops at the first matching entry. Should two orders name the same
// item, the entry ends with the count and amount of the later one.
void TPurchaseOrderBook::LinkOrdersToCatalogue() {
  for (TPurchaseOrder& order : orders) {
    if (order.item == 0) continue;
    for (TPurchaseCatalogueEntry& entry : catalogue) {
      if (entry.item != order.item) continue;
      order.name = CutToWholeCharacters(entry.name, kOrderNameBytes);
      order.values = entry.values;
      entry.count = order.count;
      entry.amount = order.amount;
      entry.ordered = true;
      break;
    }
  }
}

// Slot 3 sets the mark at index 2 to 3. Slots outside 1 to 12 are passed over to stay inside the
// array. Marks are added here and not cleared, so a slot reserved by TakeFreeSlot remains taken.
void TPurchaseOrderBook::RebuildSlotMarks() {
  for (const TPurchaseCatalogueEntry& entry : catalogue) {
    if (!entry.ordered) continue;
    for (const TPurchaseOrder& order : orders) {
      if (order.item != entry.item) continue;
      if (order.slot >= 1 && order.slot <= kOrders) slotMarks[order.slot - 1u] = order.slot;
      break;
    }
  }
}

int32_t TPurchaseOrderBook::OrderedCount() const {
  return static_cast<int32_t>(
      std::count_if(catalogue.begin(), catalogue.end(), [](const auto& e) { return e.ordered; }));
}

// Finds the lowest free slot and reserves it at once, so two calls in a row give different slots.
// With slots 1, 2 and 4 taken it returns 3; 0 means that all are taken.
uint8_t TPurchaseOrderBook::TakeFreeSlot() {
  for (size_t s = 0; s < kOrders; ++s) {
    if (slotMarks[s] != 0) continue;
    slotMarks[s] = static_cast<uint32_t>(s + 1);
    return static_cast<uint8_t>(s + 1);
  }
  return 0;
}

// The pointer leads into the catalogue vector, so it must not be kept across BuildGoodsList, which
// clears and refills it. An index beyond the present catalogue gives null.
TPurchaseCatalogueEntry* TPurchaseOrderBook::SelectedEntry() {
  if (selected < 0 || static_cast<size_t>(selected) >= catalogue.size()) return nullptr;
  return &catalogue[static_cast<size_t>(selected)];
}

// Entries keep their place numbers, from 1 at index 0. The count, total and cart are not touched.
void THouseShopGoods::Clear() {
  for (size_t i = 0; i < kGoods; ++i) {
    goods[i] = THouseShopGood{};
    goods[i].number = static_cast<uint8_t>(i + 1);
  }
}

void THouseShopGoods::SetCount(int32_t entries) {
  count = std::clamp(entries, 0, static_cast<int32_t>(kGoods));
  scroll.SetCount(count);
}

// Takes the first entry without a good; with the goods packed from the front, that is the one
// after the last. With four goods the new one goes to index 4 and gets number 5. False when no
// entry is free.
bool THouseShopGoods::AddEntry(const THouseShopGood& good) {
  const auto free = std::find_if(goods.begin(), goods.end(), [](const auto& g) { return !g.present; });
  if (free == goods.end()) return false;
  *free = good;
  free->present = true;
  // The count must be raised before the number is read from it in the next step.
  SetCount(count + 1);
  free->number = static_cast<uint8_t>(count);
  return true;
}

// The number counts from 1, so the loop begins at the entry behind the withdrawn one. Withdrawing
// 3 moves index 3 to index 2 and numbers it 3, and so on to the end, which leaves no gap for
// AddEntry to fill out of order.
bool THouseShopGoods::Withdraw(int32_t number) {
  if (!Within(number, 1, static_cast<int32_t>(kGoods))) return false;
  for (size_t i = static_cast<size_t>(number); i < goods.size(); ++i) {
    goods[i - 1] = goods[i];
    goods[i - 1].number = static_cast<uint8_t>(i);
  }
  goods.back() = THouseShopGood{};
  goods.back().number = static_cast<uint8_t>(kGoods);
  // Top moves back before SetCount, which derives the drawn rows from it. With 21 goods, 10 rows
  // and top 11, the result is top 10 with 10 rows drawn; the old top would leave 9.
  if (scroll.top > 0) scroll.top -= 1;
  SetCount(count - 1);
  return true;
}

// The index counts from 0, unlike the entry number Withdraw takes. An index outside the array is
// answered like a good already chosen, with nothing changed.
TShopChoice THouseShopGoods::Choose(int32_t index, uint32_t money) {
  if (index < 0 || static_cast<size_t>(index) >= kGoods) return TShopChoice::AlreadyChosen;
  THouseShopGood& good = goods[static_cast<size_t>(index)];
  if (good.chosen) return TShopChoice::AlreadyChosen;
  // The price is added on trial and taken off again on refusal. With 1000 money and a total of
  // 900, a good at 200 reaches 1100, is TooDear, and the total returns to 900.
  total += good.salePrice;
  if (total > int64_t{money} || total > kMostPurchase) {
    total -= good.salePrice;
    return TShopChoice::TooDear;
  }
  good.chosen = true;
  // The new good is already marked and so included in this count; when the cart would overflow,
  // both its mark and its price are undone.
  const auto chosen = std::count_if(goods.begin(), goods.end(), [](const auto& g) { return g.chosen; });
  if (static_cast<size_t>(chosen) > kCart) {
    good.chosen = false;
    total -= good.salePrice;
    return TShopChoice::TooMany;
  }
  RebuildCart();
  return TShopChoice::Chosen;
}

// Fills the cart in list order, not in the order of choosing: picking good 7 and then good 2 shows
// 2 first. Each cart entry carries the good's number, which ties it back to the list.
void THouseShopGoods::RebuildCart() {
  cart = {};
  cartCount = 0;
  for (const THouseShopGood& good : goods) {
    if (!good.chosen || cartCount == kCart) continue;
    cart[cartCount++] = {good.name,          good.item,      good.valueWord, good.valueByte,
                         good.standardPrice, good.salePrice, good.number};
  }
}

// Empties the shown entries while the chosen marks, cartCount and total stay; a later successful
// Choose rebuilds the entries from the marks.
void THouseShopGoods::ClearCartEntries() {
  cart = {};
}

bool SelectHouseOfCurrentMap(Tmav_homeHandle& handle, uint16_t scene) {
  bool found = false;
  // The search ends at the first matching record, so a scene listed twice selects the earlier
  // house.
  for (size_t i = 0; i < handle.houses.size() && !found; ++i) {
    Rmav_EmptySpace& house = handle.houses[i];
    if (house.scenes[0] != scene && house.scenes[1] != scene) continue;
    found = true;
    handle.currentHouse = static_cast<int32_t>(i);
    handle.currentMap = house.map;
    handle.currentPlot = house.plot;
    handle.currentOwner = house.owner;
    handle.currentTenant = house.tenant;
    handle.currentStyle = house.style;
    house.loanLeft = handle.remainingInstalments;
    handle.currentFirstDoor = house.firstDoor;
    handle.currentSecondDoor = house.secondDoor;
    handle.currentSignboard = house.signboard;
    handle.currentName = house.name;
  }
  // The kind's name and amounts, and the plot's address, follow the current house (kept when none).
  if (const THouseStyle* style = HouseStyle(handle.currentStyle)) {
    handle.HouseKindName = Utf8ToGb(style->name);
    handle.HouseTotalPrice = static_cast<int32_t>(style->totalPrice);
    handle.HouseTax = static_cast<int32_t>(style->tax);
    handle.HouseLoanInstalment = static_cast<int32_t>(style->furtherAmount);
  }
  // The lookup uses the handle's map and plot, so it has to follow the loop that may have just
  // replaced them.
  if (const Rmav_EmptySpace* row = LandPlotTable(PlaceIndexOf(handle.currentMap, handle.currentPlot)))
    handle.HouseAddress = row->address;
  return found;
}

bool IsCurrentHouseOccupant(const Tmav_homeHandle& handle, uint32_t id) {
  return handle.IsOccupant(static_cast<int32_t>(id));
}
