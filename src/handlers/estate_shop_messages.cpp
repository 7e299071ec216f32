// Message 188's house shops and purchase orders: the purchase-order list, orders posted, cancelled and
// filled, selling to an order, the goods list of the own and the customer's shop window, goods put on
// sale and withdrawn, the customer's purchase and the own shop's sales. A window that a routine only
// updates is left alone while it does not exist; the money and the notices still follow the message.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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
// and linked to them. The whole list is read before the window is made: a cut record, a negative
// amount, a slot outside 1-12 or more than twelve orders make no window (the next whole list opens it).
void EstatePurchaseOrders(TBodyReader& reader) {
  std::vector<TPurchaseOrder> received;
  ReadRecordsUntilEmpty(reader, [&received](TBodyReader& r) {
    TPurchaseOrder order;
    order.slot = ReadOrderSlot(r);
    order.item = r.Word();
    order.count = r.Word();
    order.amount = ReadEstateAmount(r);
    if (received.size() == TPurchaseOrderBook::kOrders) throw ERangeError();
    received.push_back(order);
  });
  TPurchaseOrderBook* book =
      HousingServices != nullptr ? HousingServices->OpenPurchaseOrderWindow() : nullptr;
  if (book == nullptr) return;
  book->orders = {};
  book->slotMarks = {};
  book->orderCount = 0;
  for (const TPurchaseOrder& order : received) {
    book->slotMarks[order.slot - 1u] = order.slot;
    book->orders[static_cast<size_t>(book->orderCount++)] = order;
  }
  HousingServices->RebuildPurchaseCatalogue();
  book->LinkOrdersToCatalogue();
  book->RebuildSlotMarks();
  HousingServices->ShowPurchaseOrders();
}

// 18: an order posted (result 1) takes the next place with the catalogue's name and values, and the
// selected catalogue entry shows what it cost (money before less money after, never below 0); a refused
// one frees its slot again.
void EstateOrderPosted(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  const uint8_t slot = ReadOrderSlot(reader);
  const uint16_t item = reader.Word();
  const uint16_t count = reader.Word();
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
      order.count = count;
      for (const TPurchaseCatalogueEntry& entry : book->catalogue) {
        if (entry.item != item) continue;
        order.name = CutToWholeCharacters(entry.name, TPurchaseOrderBook::kOrderNameBytes);
        order.values = entry.values;
        break;
      }
      if (TPurchaseCatalogueEntry* selected = book->SelectedEntry()) {
        selected->count = count;
        selected->amount = static_cast<uint32_t>(std::max<int64_t>(int64_t{EstateMoney()} - money, 0));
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
      entry->count = 0;
      entry->amount = 0;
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

// 24: the goods of the house shop, shown in the own window to the occupant of the house (its tenant
// while it is rented, else its owner), in the customer's window to everybody else. The whole list is
// read before the window is made: a cut record or more than thirty goods make no window.
void EstateShopGoods(TBodyReader& reader) {
  std::vector<THouseShopGood> received;
  ReadRecordsUntilEmpty(reader, [&received](TBodyReader& r) {
    THouseShopGood good;
    good.item = r.Word();
    good.valueWord = r.Word();
    good.valueByte = r.Byte();
    good.salePrice = ReadEstateAmount(r);
    if (received.size() == THouseShopGoods::kGoods) throw ERangeError();
    received.push_back(good);
  });
  Tmav_homeHandle& handle = HomeHandle();
  const uint32_t ownId = qo_Role != nullptr ? qo_Role->OwnId : 0;
  const bool ownView = IsCurrentHouseOccupant(handle, ownId);
  THouseShopGoods* shop = nullptr;
  if (HousingServices != nullptr)
    shop = ownView ? HousingServices->OpenOwnShopWindow() : HousingServices->OpenCustomerShopWindow();
  handle.goodsCount = 0;
  if (shop == nullptr) return;
  shop->Clear();
  for (THouseShopGood& good : received) {
    good.name = ShopGoodName(good.item);
    good.present = true;
    good.number = static_cast<uint8_t>(handle.goodsCount + 1);
    shop->goods[static_cast<size_t>(handle.goodsCount++)] = good;
  }
  shop->SetCount(handle.goodsCount);
  if (ownView) {
    HousingServices->ShowOwnShopGoods();
  } else {
    HousingServices->ShowCustomerShopGoods();
  }
}

// 26: a good put on sale takes the first free entry of the own shop window (AddEntry), with the item's
// standard price; a full window takes nothing.
void EstateGoodOnSale(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  reader.Skip(1);
  THouseShopGood good;
  good.item = reader.Word();
  good.valueWord = reader.Word();
  good.valueByte = reader.Byte();
  good.salePrice = ReadEstateAmount(reader);
  if (result != 1) {
    PostTicker(GB("设置贩卖物品失败"));
    return;
  }
  THouseShopGoods* shop = OwnShopGoods();
  if (shop == nullptr) return;
  good.name = ShopGoodName(good.item);
  const int32_t standardPrice = ItemDefinitionOfId(good.item).Price;
  good.standardPrice = static_cast<uint32_t>(std::max(standardPrice, 0));
  shop->AddEntry(good);
  HomeHandle().goodsCount = shop->count;
}

// 27: the good the player asked to withdraw (ShopEntryNo, 1-30; another number changes nothing) leaves
// the own shop window; the goods after it move up, each taking the number of its new place.
void EstateGoodWithdrawn(TBodyReader& reader) {
  reader.Skip(6);
  THouseShopGoods* shop = OwnShopGoods();
  if (shop == nullptr) return;
  if (shop->Withdraw(HomeHandle().withdrawnGood)) HomeHandle().goodsCount = shop->count;
}

// 28: the customer's purchase went through: the customer's window closes.
void EstatePurchaseDone(TBodyReader& /*reader*/) {
  if (CustomerShopGoods() == nullptr) return;
  HousingServices->CloseCustomerShop();
  PostTicker(GB("你已成功买入点选物品"));
}

// 29: the customer's purchase failed: the named goods are no longer chosen, one by one (a listing number
// outside 1-30 ends the message there), then the reason is told and the cart is emptied; the running
// total stays.
void EstatePurchaseFailed(TBodyReader& reader) {
  const uint8_t reason = reader.Byte();
  THouseShopGoods* shop = CustomerShopGoods();
  ReadRecordsUntilEmpty(reader, [shop](TBodyReader& r) {
    const uint8_t number = r.Named("listing number").Byte();
    r.Skip(5);
    if (number < 1 || number > THouseShopGoods::kGoods) throw ERangeError("a listing number outside 1-30");
    if (shop != nullptr) shop->goods[number - 1u].chosen = false;
  });
  if (shop != nullptr) shop->ClearCartEntries();
  if (reason == 1) PostTicker(GB("你的金钱不足, 购买失败"));
  if (reason == 2) PostTicker(GB("你的物品太多放不下 交易失败"));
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
