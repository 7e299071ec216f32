// The NPC shop's messages: its goods and prices (9), the prices offered for the own items, which open
// the shop window (27), the items bought (10) and the items sold (52). The sale is answered first (52),
// which sends the purchase list; the answer to the purchase (10) ends the exchange.
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr int32_t kMaxShopGoods = 200;
constexpr size_t kGoodsRecordBytes = 8;
constexpr size_t kBoughtRecordBytes = 9;
constexpr size_t kSoldRecordBytes = 10;
// Refusal kinds of the goods code and of bought and sold records.
constexpr uint8_t kPricesChanging = 1;
constexpr uint8_t kWrongAlignment = 2;
constexpr uint8_t kRecordPricesChanging = 2;
constexpr uint8_t kRecordShortage = 3;

bool GoodsListExists() {
  return CommerceServices != nullptr && CommerceServices->ShopGoodsListExists();
}

}  // namespace

void HandleShopPrices(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t code = reader.Byte();
  if (code == kPricesChanging) {
    PostTicker(GB("物价更改中,无法交易"));
    return;
  }
  if (code == kWrongAlignment) {
    PostTicker(GB("善恶度不符,无法交易"));
    return;
  }
  const size_t records = reader.Remaining() / kGoodsRecordBytes;
  for (size_t i = 0; i < records; ++i) {
    const uint16_t item = reader.Word();
    const uint16_t secondValue = reader.Word();
    const int32_t price = reader.Long();
    // Every record is a good, a negative price included: only a price of 0 is overwritten by the next.
    if (!GoodsListExists()) continue;
    // The goods list holds 200 entries: one more ends the message.
    if (CommerceServices->ShopGoodsCount() >= kMaxShopGoods) throw ERangeError("more than 200 shop goods");
    CommerceServices->AddShopGoods(item, secondValue, price);
  }
}

void HandleShopOpen(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_Role != nullptr) qo_Role->ClearMarkBits();
  TBodyReader reader(body);
  while (!reader.AtEnd()) {
    const uint16_t item = reader.Word();
    const uint16_t secondValue = reader.Word();
    const uint8_t grade = reader.Byte();
    const int32_t price = reader.Long();
    if (qo_Role != nullptr) qo_Role->MarkShopOffer(item, secondValue, grade, price);
  }
  // Without a goods list (no shop was opened) the marks are all there is to refresh.
  if (!GoodsListExists()) return;
  if (!CommerceServices->ShopWindowPresent()) CommerceServices->OpenShopWindow();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(5, 2);
  CommerceServices->SetShopSaleAllowed();
}

void HandleShopBuyResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const size_t records = reader.Remaining() / kBoughtRecordBytes;
  for (size_t i = 0; i < records; ++i) {
    const uint8_t kind = reader.Byte();
    const uint16_t item = reader.Word();
    const uint16_t secondValue = reader.Word();
    const int32_t money = reader.Long();
    if (kind == kRecordPricesChanging) {
      PostTicker(GB("物价更改中,无法交易"));
    } else if (kind == kRecordShortage) {
      PostTicker(GB("钱不够"));
    } else if (qo_Role != nullptr) {
      qo_Role->AddItem(item, secondValue, ItemMaxUsesOfRecord(ItemRecordOfNumber(item)), kSlotNormal);
      qo_Role->Money = static_cast<uint32_t>(money);
    }
  }
  if (GoodsListExists()) {
    CommerceServices->SetShopPurchaseAllowed();
    CommerceServices->ClearShopPurchaseList();
    if (qo_MsgSender != nullptr) qo_MsgSender->SendShopRefresh();
  }
  if (CommerceServices != nullptr && CommerceServices->ShopWindowPresent())
    CommerceServices->UpdateShopPageCount();
}

void HandleShopSellResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const size_t records = reader.Remaining() / kSoldRecordBytes;
  bool acknowledge = false;
  for (size_t i = 0; i < records; ++i) {
    const uint8_t kind = reader.Byte();
    const uint16_t item = reader.Word();
    const uint16_t secondValue = reader.Word();
    const uint8_t grade = reader.Byte();
    const int32_t money = reader.Long();
    if (kind == kRecordPricesChanging) {
      PostTicker(GB("物价更改中,无法交易"));
      acknowledge = true;
    } else if (kind == kRecordShortage) {
      PostTicker(GB("东西不足,无法交易"));
    } else if (qo_Role != nullptr && qo_Role->RemoveItem(item, secondValue, grade, kSlotShopMark)) {
      qo_Role->Money = static_cast<uint32_t>(money);
    }
  }
  if (acknowledge && qo_MsgSender != nullptr) qo_MsgSender->SendShopRefresh();
  if (!GoodsListExists()) return;
  CommerceServices->SetShopPurchaseAllowed();
  CommerceServices->ClearShopSaleList();
  CommerceServices->SendShopPurchaseList();
}
