// The own portable stall's goods entries and the stall kinds' books of pending prices.
#include "actors/own/stall_goods.h"

#include <algorithm>

namespace {

// Goods are known by their item and second value together, and one comparison serves both the
// stall's fixed entries and the price books. Adding, taking and pricing look the goods up first,
// so a known pair is reused rather than given a second entry. Entries are freed in place without
// shifting the others, so an index stays with its goods until they are used up. A pending price is
// copied from a book into the stall but stays in the book until Remove is called. Item 0 never
// matches, so a free entry is not found as goods.
bool StallSameGoods(const TStallGoodsEntry& entry, uint16_t item, uint16_t secondValue) {
  return entry.item != 0 && entry.item == item && entry.secondValue == secondValue;
}

void StallCopyPrice(TStallGoodsEntry& entry, const TStallGoodsEntry& from) {
  entry.priceItem = from.priceItem;
  entry.priceItemCount = from.priceItemCount;
  entry.price = from.price;
}

}  // namespace

int32_t TOwnStall::FindStallGoods(uint16_t item, uint16_t secondValue) const {
  for (int32_t i = 0; i < kEntries; ++i) {
    if (StallSameGoods(Goods[static_cast<size_t>(i)], item, secondValue)) return i;
  }
  return -1;
}

int32_t TOwnStall::FirstFreeStallSlot() const {
  const auto free =
      std::find_if(Goods.begin(), Goods.end(), [](const TStallGoodsEntry& e) { return e.item == 0; });
  return free == Goods.end() ? -1 : static_cast<int32_t>(free - Goods.begin());
}

TOwnStall::EAdded TOwnStall::AddStallGoods(const TStallGoodsEntry& record) {
  if (record.item == 0) return EAdded::kNoGoods;
  const int32_t index = FindStallGoods(record.item, record.secondValue);
  TStallGoodsEntry* entry = index >= 0 ? &Goods[static_cast<size_t>(index)] : nullptr;
  if (entry == nullptr) {
    const int32_t free = FirstFreeStallSlot();
    if (free < 0) return EAdded::kKindsFull;
    entry = &Goods[static_cast<size_t>(free)];
    *entry = record;
    // The sum below adds the record's count for new and known goods alike, so a copied count left
    // here would be added twice.
    entry->count = 0;
  }
  const int32_t total = entry->count + record.count;
  // With 990 held and 20 added the total is 1010: 1000 is stored and kCountCapped returned. Known
  // goods keep their price and state.
  entry->count = static_cast<uint16_t>(std::min<int32_t>(total, kMostCount));
  return total > kMostCount ? EAdded::kCountCapped : EAdded::kAdded;
}

bool TOwnStall::TakeStallGoods(uint16_t item, uint16_t secondValue, int32_t count) {
  const int32_t index = FindStallGoods(item, secondValue);
  if (index < 0) return false;
  TStallGoodsEntry& entry = Goods[static_cast<size_t>(index)];
  // The clamp makes a negative count take nothing and a too large one take all: 5 held and 8 asked
  // leave 0.
  const int32_t left = entry.count - std::clamp<int32_t>(count, 0, entry.count);
  if (left == 0) {
    entry = TStallGoodsEntry{};
  } else {
    entry.count = static_cast<uint16_t>(left);
  }
  return true;
}

bool TOwnStall::SetStallGoodsPrice(const TStallGoodsEntry& record) {
  const int32_t index = FindStallGoods(record.item, record.secondValue);
  if (index < 0) return false;
  StallCopyPrice(Goods[static_cast<size_t>(index)], record);
  return true;
}

bool TOwnStall::ApplyPendingPrice(const StallPriceBook& book, uint16_t item, uint16_t secondValue) {
  if (FindStallGoods(item, secondValue) < 0) return false;
  const int32_t pending = book.Find(item, secondValue);
  if (pending < 0) return false;
  return SetStallGoodsPrice(book.entries[static_cast<size_t>(pending)]);
}

int32_t TOwnStall::CountStallGoods() const {
  return static_cast<int32_t>(
      std::count_if(Goods.begin(), Goods.end(), [](const TStallGoodsEntry& e) { return e.item != 0; }));
}

int32_t TOwnStall::CountPricedStallGoods() const {
  return static_cast<int32_t>(std::count_if(Goods.begin(), Goods.end(), [](const TStallGoodsEntry& e) {
    return e.item != 0 && IsStallGoodsPriced(e);
  }));
}

void StallPriceBook::Record(const TStallGoodsEntry& request) {
  if (onePerGoods_) Remove(request.item, request.secondValue);
  Add(request);
}

int32_t StallPriceBook::Find(uint16_t item, uint16_t secondValue) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (StallSameGoods(entries[i], item, secondValue)) return static_cast<int32_t>(i);
  }
  return -1;
}

void StallPriceBook::Remove(uint16_t item, uint16_t secondValue) {
  const int32_t index = Find(item, secondValue);
  // Erasing keeps the order of the rest, so a later request for the same goods is the next one
  // found.
  if (index >= 0) entries.erase(entries.begin() + index);
}
