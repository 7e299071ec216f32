// Message 188's house shops and purchase orders: the purchase-order list, orders posted, cancelled and
// filled, selling to an order, the goods list of the own and the customer's shop window, goods put on
// sale and withdrawn, the customer's purchase and the own shop's sales. A window that a routine only
// updates is left alone while it does not exist; the money and the notices still follow the message.
#include <algorithm>
#include <cstdint>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_trade.h"
#include "handlers/body_reader.h"
#include "handlers/estate_trade_routines.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "services/housing_services.h"
#include "services/ticker.h"

namespace {

// A purchase-order slot number, 1-12.
uint8_t ReadOrderSlot(TBodyReader& reader) {
  const uint8_t slot = reader.Named("slot").Byte();
  if (slot < 1 || static_cast<size_t>(slot) > TPurchaseOrderBook::kOrders) throw ERangeError();
  return slot;
}

// A shop entry number, 1-30.
uint8_t ReadGoodNumber(TBodyReader& reader) {
  const uint8_t number = reader.Named("entry number").Byte();
  if (number < 1 || static_cast<size_t>(number) > THouseShopGoods::kGoods) throw ERangeError();
  return number;
}

TPurchaseOrderBook* OpenOrderBook() {
  return HousingServices != nullptr ? HousingServices->PurchaseOrderWindow() : nullptr;
}

THouseShopGoods* OwnShopGoods() {
  return HousingServices != nullptr ? HousingServices->OwnShopWindow() : nullptr;
}

THouseShopGoods* CustomerShopGoods() {
  return HousingServices != nullptr ? HousingServices->CustomerShopWindow() : nullptr;
}

std::string ShopGoodName(uint16_t item) {
  return CutToWholeCharacters(EstateItemName(item), THouseShopGoods::kGoodNameBytes);
}

}  // namespace

// 17: the house's purchase orders replace the window's, each marking its slot; the catalogue is rebuilt
// and linked to them.
void EstatePurchaseOrders(TBodyReader& reader) {
  TPurchaseOrderBook* book =
      HousingServices != nullptr ? HousingServices->OpenPurchaseOrderWindow() : nullptr;
  TPurchaseOrderBook unseen;
  TPurchaseOrderBook& orders = book != nullptr ? *book : unseen;
  orders.orders = {};
  orders.slotMarks = {};
  orders.orderCount = 0;
  ReadRecordsUntilEmpty(reader, [&orders](TBodyReader& r) {
    if (static_cast<size_t>(orders.orderCount) == TPurchaseOrderBook::kOrders) throw ERangeError();
    TPurchaseOrder order;
    order.slot = ReadOrderSlot(r);
    order.item = r.Word();
    order.unitPrice = r.Word();
    order.total = ReadEstateAmount(r);
    orders.slotMarks[order.slot - 1u] = order.slot;
    orders.orders[static_cast<size_t>(orders.orderCount++)] = order;
  });
  if (book == nullptr) return;
  HousingServices->RebuildPurchaseCatalogue();
  book->LinkOrdersToCatalogue();
  HousingServices->ShowPurchaseOrders();
}

// 18: an order posted (result 1) takes the next place with the catalogue's name and values, and the
// selected catalogue entry shows what it cost (money before less money after, never below 0); a refused
// one frees its slot again.
void EstateOrderPosted(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  const uint8_t slot = ReadOrderSlot(reader);
  const uint16_t item = reader.Word();
  const uint16_t unitPrice = reader.Word();
  const uint32_t money = ReadEstateAmount(reader);
  if (TPurchaseOrderBook* book = OpenOrderBook()) {
    if (result != 1) {
      book->slotMarks[slot - 1u] = 0;
    } else {
      if (static_cast<size_t>(book->orderCount) >= TPurchaseOrderBook::kOrders) throw ERangeError();
      TPurchaseOrder& order = book->orders[static_cast<size_t>(book->orderCount++)];
      order = TPurchaseOrder{};
      order.slot = slot;
      order.item = item;
      order.unitPrice = unitPrice;
      for (const TPurchaseCatalogueEntry& entry : book->catalogue) {
        if (entry.item != item) continue;
        order.name = CutToWholeCharacters(entry.name, TPurchaseOrderBook::kOrderNameBytes);
        order.values = entry.values;
      }
      if (TPurchaseCatalogueEntry* selected = book->SelectedEntry()) {
        selected->unitPrice = unitPrice;
        selected->total = static_cast<uint32_t>(std::max<int64_t>(int64_t{EstateMoney()} - money, 0));
        selected->ordered = true;
      }
    }
  }
  SetEstateMoney(money);
}

// 19: an order cancelled: its place emptied, the catalogue entry of the cancelled item unmarked, the
// first empty place closed up and the slot freed.
void EstateOrderCancelled(TBodyReader& reader) {
  const uint8_t slot = ReadOrderSlot(reader);
  const uint32_t money = ReadEstateAmount(reader);
  if (TPurchaseOrderBook* book = OpenOrderBook()) {
    auto& orders = book->orders;
    const auto held =
        std::find_if(orders.begin(), orders.end(), [slot](const auto& o) { return o.slot == slot; });
    if (held != orders.end()) *held = TPurchaseOrder{};
    const uint16_t cancelled = HomeHandle().cancelledOrderItem;
    const auto entry = std::find_if(book->catalogue.begin(), book->catalogue.end(),
                                    [cancelled](const auto& e) { return e.item == cancelled; });
    if (entry != book->catalogue.end()) {
      entry->unitPrice = 0;
      entry->total = 0;
      entry->ordered = false;
    }
    const auto empty = std::find_if(orders.begin(), orders.end(), [](const auto& o) { return o.item == 0; });
    if (empty != orders.end()) {
      std::move(empty + 1, orders.end(), empty);
      orders.back() = TPurchaseOrder{};
      book->orderCount = std::max(book->orderCount - 1, 0);
      book->slotMarks[slot - 1u] = 0;
    }
  }
  SetEstateMoney(money);
}

// 20 and 25: somebody else is using the shop.
void EstateShopInUse(TBodyReader& reader) {
  PostTicker(PlayerNameOf(reader.Long()) + GB("正在使用此摊位, 其他人不能使用"));
}

// 21: the player sold to a purchase order and was paid.
void EstateSoldToOrder(TBodyReader& reader) {
  SetEstateMoney(ReadEstateAmount(reader));
  PostTicker(GB("被收购成功 收购总额已付款给你"));
}

// 22: selling to a purchase order failed.
void EstateSaleToOrderFailed(TBodyReader& reader) {
  const uint8_t reason = reader.Byte();
  if (reason == 1) PostTicker(GB("你的物品数量不足 交易失败"));
  if (reason == 2) PostTicker(GB("主人身上物品超过负重 交易失败"));
}

// 23: somebody filled the player's purchase order.
void EstateOrderFilled(TBodyReader& reader) {
  const int32_t sellerId = reader.Long();
  const uint16_t item = reader.Word();
  const uint16_t count = reader.Word();
  const uint32_t amount = ReadEstateAmount(reader);
  PostTicker(GB("你要收购数量") + Format("%u", count) + GB("金额") + Format("%u", amount) + GB("两的") +
             EstateItemName(item) + GB("已成功向") + PlayerNameOf(sellerId) + GB("收购"));
}

// 24: the goods of the house shop, shown in the own window to its owner (while it is not rented out)
// and to its tenant, in the customer's window to everybody else.
void EstateShopGoods(TBodyReader& reader) {
  Tmav_homeHandle& handle = HomeHandle();
  const uint32_t ownId = qo_Role != nullptr ? qo_Role->OwnId : 0;
  const bool ownView =
      (handle.currentOwner == ownId && handle.currentTenant == 0) || handle.currentTenant == ownId;
  THouseShopGoods* window = nullptr;
  if (HousingServices != nullptr)
    window = ownView ? HousingServices->OpenOwnShopWindow() : HousingServices->OpenCustomerShopWindow();
  THouseShopGoods unseen;
  THouseShopGoods& shop = window != nullptr ? *window : unseen;
  shop.Clear();
  handle.goodsCount = 0;
  ReadRecordsUntilEmpty(reader, [&shop, &handle](TBodyReader& r) {
    if (static_cast<size_t>(handle.goodsCount) == THouseShopGoods::kGoods) throw ERangeError();
    const uint16_t item = r.Word();
    const uint16_t valueWord = r.Word();
    const uint8_t valueByte = r.Byte();
    const uint32_t price = ReadEstateAmount(r);
    THouseShopGood& good = shop.goods[static_cast<size_t>(handle.goodsCount)];
    good.name = ShopGoodName(item);
    good.item = item;
    good.valueWord = valueWord;
    good.valueByte = valueByte;
    good.salePrice = price;
    good.present = true;
    handle.goodsCount += 1;
  });
  if (window == nullptr) return;
  if (ownView) {
    HousingServices->ShowOwnShopGoods();
  } else {
    HousingServices->ShowCustomerShopGoods();
  }
}

// 26: a good put on sale takes the first free entry of the own shop window (AddGoods), with the item's
// standard price; the list's scrolling follows the new count.
void EstateGoodOnSale(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  reader.Skip(1);
  const uint16_t item = reader.Word();
  const uint16_t valueWord = reader.Word();
  const uint8_t valueByte = reader.Byte();
  const uint32_t price = ReadEstateAmount(reader);
  if (result != 1) {
    PostTicker(GB("设置贩卖物品失败"));
    return;
  }
  THouseShopGoods* shop = OwnShopGoods();
  if (shop == nullptr) return;
  const auto free =
      std::find_if(shop->goods.begin(), shop->goods.end(), [](const auto& g) { return !g.present; });
  if (free == shop->goods.end()) throw ERangeError();
  Tmav_homeHandle& handle = HomeHandle();
  handle.goodsCount += 1;
  *free = THouseShopGood{};
  free->name = ShopGoodName(item);
  free->item = item;
  free->valueWord = valueWord;
  free->valueByte = valueByte;
  const int32_t standardPrice = ItemDefinitionOfId(item).Price;
  free->standardPrice = static_cast<uint32_t>(std::max(standardPrice, 0));
  free->salePrice = price;
  free->present = true;
  free->number =
      static_cast<uint8_t>(std::clamp(handle.goodsCount, 1, static_cast<int32_t>(THouseShopGoods::kGoods)));
  shop->count = handle.goodsCount;
  shop->thumbStep = THouseShopGoods::ThumbStep(shop->count);
  shop->visibleRows = shop->count < shop->topRow + THouseShopGoods::kVisibleRows
                          ? shop->count
                          : THouseShopGoods::kVisibleRows;
}

// 27: the good the player asked to withdraw leaves the own shop window; the goods after it move up, each
// taking the number of its new place.
void EstateGoodWithdrawn(TBodyReader& reader) {
  reader.Skip(6);
  THouseShopGoods* shop = OwnShopGoods();
  if (shop == nullptr) return;
  Tmav_homeHandle& handle = HomeHandle();
  if (handle.withdrawnGood < 1 || static_cast<size_t>(handle.withdrawnGood) > THouseShopGoods::kGoods)
    throw ERangeError();
  auto& goods = shop->goods;
  for (size_t i = static_cast<size_t>(handle.withdrawnGood); i < goods.size(); ++i) {
    goods[i - 1] = goods[i];
    goods[i - 1].number = static_cast<uint8_t>(i);
  }
  goods.back() = THouseShopGood{};
  goods.back().number = static_cast<uint8_t>(THouseShopGoods::kGoods);
  handle.goodsCount = std::max(handle.goodsCount - 1, 0);
  if (shop->topRow > 0) shop->topRow -= 1;
  shop->count = handle.goodsCount;
  shop->thumbStep = THouseShopGoods::ThumbStep(shop->count);
  shop->visibleRows = shop->count < shop->topRow + THouseShopGoods::kVisibleRows - 1
                          ? shop->count
                          : THouseShopGoods::kVisibleRows;
}

// 28: the customer's purchase went through: the customer's window closes.
void EstatePurchaseDone(TBodyReader& /*reader*/) {
  if (CustomerShopGoods() == nullptr) return;
  HousingServices->CloseCustomerShop();
  PostTicker(GB("你已成功买入点选物品"));
}

// 29: the customer's purchase failed: the listed entries are no longer chosen, and no quantity is.
void EstatePurchaseFailed(TBodyReader& reader) {
  const uint8_t reason = reader.Byte();
  THouseShopGoods* shop = CustomerShopGoods();
  ReadRecordsUntilEmpty(reader, [shop](TBodyReader& r) {
    const uint8_t number = ReadGoodNumber(r);
    r.Skip(5);
    if (shop != nullptr) shop->goods[number - 1u].chosen = false;
  });
  if (reason == 1) PostTicker(GB("你的金钱不足, 购买失败"));
  if (reason == 2) PostTicker(GB("你的物品太多放不下 交易失败"));
  if (shop == nullptr) return;
  for (THouseShopGood& good : shop->goods) good.chosenQuantity = 0;
}

// 30: somebody bought goods from the player's shop (at most 12 items named).
void EstateGoodsBought(TBodyReader& reader) {
  constexpr size_t kMostItems = 12;
  const int32_t buyerId = reader.Long();
  const uint32_t money = ReadEstateAmount(reader);
  std::string text = PlayerNameOf(buyerId) + GB("已成功向你买入");
  size_t items = 0;
  ReadRecordsUntilEmpty(reader, [&text, &items](TBodyReader& r) {
    if (items++ == kMostItems) throw ERangeError();
    const uint16_t item = r.Word();
    r.Skip(3);
    text += EstateItemName(item) + " ";
  });
  PostTicker(text);
  SetEstateMoney(money);
}
