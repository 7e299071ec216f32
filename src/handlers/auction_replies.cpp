// The auction messages (55, 56, 58, 60): a channel's entry with its sub-items, the results of putting
// up, selling and buying, new bids, and an entry's state.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/counted_acts.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// Applies the server's auction messages to the channel entries held by VO_SellsHandle and to the
// own role's bag and money, and tells the player through the ticker. A list message replaces a
// channel's whole entry; bids and slot states then change single fields of it. A result message
// starts with a code that decides whether pieces are released, removed from the bag or added to
// it. The stage flag AuctionInterrupted, set when a battle closes the auction window, links the
// handlers: slot states are ignored while it is set, and results 4 to 7 clear it and free the
// handle.
constexpr uint8_t kAuctionNormalState = 0;
// Removal asks for this slot state, so that a sold piece is taken from those on auction and not
// from equal pieces in the normal state.
constexpr uint8_t kOnAuctionState = 21;
// The bag-extension item: a failed auction of it gives the inventory window its large frame back.
constexpr uint16_t kBagExtensionItem = 40943;

std::string AuctionItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// A 32-bit field that must not be negative; a negative one ends the message.
int32_t NotNegative(TBodyReader& reader) {
  const int32_t value = reader.Long();
  if (value < 0) throw ERangeError();
  return value;
}

// The layout of result codes 2 to 7 and 9.
struct TAuctionResult {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t count = 0;
  int32_t value = 0;
};

// Reads 11 bytes after the code: one skipped, item 2, second value 2, grade 1, count 1, value 4.
// With valueIsMoney the last field is taken as it comes; otherwise a negative one throws before
// the caller changes anything.
TAuctionResult ReadAuctionResult(TBodyReader& reader, bool valueIsMoney) {
  TAuctionResult result;
  reader.Skip(1);
  result.item = reader.Word();
  result.secondValue = reader.Word();
  result.grade = reader.Byte();
  result.count = reader.Byte();
  result.value = valueIsMoney ? reader.Long() : NotNegative(reader);
  return result;
}

// The amount is the new balance, not a difference. The cast restores balances above the signed
// range: 3000000000 is read as -1294967296 and becomes 3000000000 again.
void SetOwnMoney(int32_t money) {
  if (qo_Role != nullptr) qo_Role->Money = static_cast<uint32_t>(money);
}

// Releases up to count pieces, one per call, and stops early when a call finds nothing to release.
// The pieces stay the player's; compare the drop in HandleAuctionResult, which removes them.
void ReleaseAuctionPieces(const TAuctionResult& result) {
  RepeatWhileDone(result.count, [&] {
    return TVO_SellsHandle::ReleaseItem(result.item, result.secondValue, result.grade);
  });
}

}  // namespace

void HandleAuctionList(THandlerContext& /*ctx*/, std::string& body) {
  if (VO_SellsHandle == nullptr) return;
  TBodyReader reader(body);
  const uint8_t channel = reader.Byte();
  TAuctionEntry& entry = VO_SellsHandle->Channel(channel);
  // The fixed part is collected in a local entry first, so a negative seller or price throws while
  // the channel still holds its old entry.
  TAuctionEntry filled;
  filled.item = reader.Word();
  filled.secondValue = reader.Word();
  filled.grade = reader.Byte();
  filled.flag = reader.Byte();
  const int32_t seller = NotNegative(reader);
  filled.state = reader.Byte();
  filled.price = NotNegative(reader);
  filled.itemName = AuctionItemName(filled.item);
  // A seller missing from the directory is no error; the name just stays empty.
  if (const Tqo_Player* player =
          qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(seller) : nullptr) {
    filled.sellerName = player->GetName();
  }
  // The assignment also resets the sub-items, so none of the previous entry's survive when the new
  // message carries fewer.
  entry = filled;
  for (TAuctionSubItem& sub : entry.subItems) {
    // The body may end before the sub-item array is full; the remaining ones keep their defaults.
    if (reader.AtEnd()) break;
    sub.item = reader.Word();
    sub.secondValue = reader.Word();
    sub.first = reader.Byte();
    sub.second = reader.Byte();
    sub.name = AuctionItemName(sub.item);
  }
  // Redraws only an entry whose flag is 0, and only while the list is on screen; the stored entry
  // is up to date either way.
  if (entry.flag == 0 && CommerceServices != nullptr && CommerceServices->AuctionListVisible()) {
    CommerceServices->ShowAuctionChannel(channel, std::string());
  }
}

void HandleAuctionResult(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t code = reader.Byte();
  // To drop: the pieces on auction leave the bags; an interrupted auction ends with them.
  const auto drop = [&ctx](const TAuctionResult& result) {
    if (qo_Role != nullptr) {
      RepeatWhileDone(result.count, [&] {
        return qo_Role->RemoveItem(result.item, result.secondValue, result.grade, kOnAuctionState);
      });
    }
    // The handle outlives the closed window until the result arrives; clearing the flag first lets
    // HandleAuctionSlotState work again.
    if (ctx.stage.AuctionInterrupted) {
      ctx.stage.AuctionInterrupted = false;
      FreeSellsHandle();
    }
  };
  switch (code) {
    case 1: {
      const uint8_t channel = reader.Byte();
      const uint16_t item = reader.Word();
      reader.Skip(4);
      // The value is read only for its check: a negative one throws before the player is told that
      // the item is listed.
      NotNegative(reader);
      // Some servers send one further 32-bit field, which nothing uses; the body may end before it.
      PostTicker(GB("您的") + AuctionItemName(item) + GB("已经列入") + GB("第") + Format("%u", channel) +
                 GB("拍卖") + GB("频道"));
      break;
    }
    case 2:
      ReleaseAuctionPieces(ReadAuctionResult(reader, false));
      PostTicker(GB("该频道的拍卖物品已满"));
      break;
    case 3:
      ReleaseAuctionPieces(ReadAuctionResult(reader, false));
      PostTicker(GB("您的钱不够喔"));
      break;
    case 4: {
      const TAuctionResult result = ReadAuctionResult(reader, true);
      PostTicker(GB("您的") + AuctionItemName(result.item) + GB("已经") + GB("拍卖成功"));
      SetOwnMoney(result.value);
      drop(result);
      break;
    }
    case 5: {
      const TAuctionResult result = ReadAuctionResult(reader, false);
      PostTicker(GB("拍卖失败"));
      // A plain failure gives the pieces back, whereas codes 6 and 7 take them out of the bag.
      ReleaseAuctionPieces(result);
      if (result.item == kBagExtensionItem && ItemServices != nullptr)
        ItemServices->SetItemFormFrame("Nfrm004", 1, 1);
      if (ctx.stage.AuctionInterrupted) {
        ctx.stage.AuctionInterrupted = false;
        FreeSellsHandle();
      }
      break;
    }
    case 6:
      PostTicker(GB("拍卖失败您的物品将存放于镖局"));
      drop(ReadAuctionResult(reader, false));
      break;
    case 7:
      PostTicker(GB("拍卖失败"));
      drop(ReadAuctionResult(reader, false));
      break;
    case 8: {
      const uint8_t channel = reader.Byte();
      const uint16_t item = reader.Word();
      reader.Skip(4);
      NotNegative(reader);
      const std::string name = AuctionItemName(item);
      PostTicker(GB("您的") + name + GB("将在") + GB("第") + Format("%u", channel) + GB("频道") + GB("拍卖"));
      // Unlike code 1, this code also shows the channel, under the item's name, when the list is
      // visible.
      if (CommerceServices != nullptr && CommerceServices->AuctionListVisible()) {
        CommerceServices->ShowAuctionChannel(channel, name);
      }
      break;
    }
    case 9: {
      const TAuctionResult result = ReadAuctionResult(reader, true);
      PostTicker(GB("您已经成功买到") + AuctionItemName(result.item));
      SetOwnMoney(result.value);
      // Bought pieces enter the bag in the normal state, all count of them in one call.
      if (qo_Role != nullptr)
        qo_Role->AddItems(result.item, result.secondValue, result.grade, kAuctionNormalState, result.count);
      break;
    }
    case 10:
    case 11: {
      reader.Skip(1);
      const uint16_t item = reader.Word();
      // Same layout as ReadAuctionResult; these four bytes are the second value, grade and count,
      // not needed because nothing is added to the bag here.
      reader.Skip(4);
      const int32_t money = reader.Long();
      PostTicker(code == 10 ? GB("您已经成功买到") + AuctionItemName(item) + GB("您的物品将存放于镖局")
                            : GB("您已经成功买到"));
      SetOwnMoney(money);
      break;
    }
    default:
      break;
  }
}

void HandleAuctionBid(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  // The fields are read before the handle is checked, so the body is consumed the same way with or
  // without an open auction.
  const int32_t bidder = reader.Long();
  const uint8_t channel = reader.Byte();
  const int32_t price = reader.Long();
  if (VO_SellsHandle == nullptr) return;
  TAuctionEntry& entry = VO_SellsHandle->Channel(channel);
  // The bid stands even when the bidder is not in the directory: the name is then empty.
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(bidder) : nullptr;
  // A bid overwrites the seller's name with the bidder's, so from the first bid on this field
  // names the latest bidder.
  entry.sellerName = player != nullptr ? player->GetName() : std::string();
  entry.price = price;
  entry.state = 0;
}

void HandleAuctionSlotState(THandlerContext& ctx, std::string& body) {
  // Between a battle's interruption and the auction's result the entries keep their last state.
  if (ctx.stage.AuctionInterrupted) return;
  TBodyReader reader(body);
  const uint8_t channel = reader.Byte();
  const uint8_t state = reader.Byte();
  if (VO_SellsHandle != nullptr) VO_SellsHandle->Channel(channel).state = state;
}
