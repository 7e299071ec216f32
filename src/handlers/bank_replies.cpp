// The bank messages (38, 39, 40, 136): money deposits, withdrawals and transfers, items stored and taken
// out, the account statement, the storage fee quote and the answer of its count input.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/counted_acts.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// Books the server's bank answers into the own role's money and bag, and leads the player through
// storing an item. A fee quote is remembered in the bank handle, BankStorageFee and the stage's
// StorageItemName. A dropped item goes straight to the fee question; otherwise a count is asked
// first and AnswerStorageCount checks it before the same question. The confirmed answer goes to
// CommerceServices, and the bag changes only when HandleBankItemResult reports the outcome.
constexpr uint8_t kBankNormalState = 0;
constexpr uint8_t kBankQuickBarState = 20;
constexpr uint16_t kKitItem = 58099;
constexpr uint8_t kBankChatKind = 10;
constexpr uint8_t kTransferChatKind = 12;
constexpr size_t kTakenOutLineBytes = 87;
// A statement record: u16 item, u16 second value, byte grade, u16 count.
constexpr size_t kStatementRecordBytes = 7;

void BankChatLine(const std::string& text, uint8_t kind) {
  if (HudServices != nullptr) HudServices->AddChatLine(text, kind, -1, true);
}

std::string BankItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

std::string StorageQuestion(const std::string& name, int64_t fee) {
  return name + " " + GB("此物品储存的费用共要") + Format("%lld", static_cast<long long>(fee)) + GB("元") +
         GB("请问您愿意储存吗");
}

// The tag carries the number of pieces, 1 for a dropped item or the entered count, while fee is
// already the total for them. Without the dialog nothing is asked.
void AskStorageFee(const std::string& name, int64_t fee, int32_t tag) {
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(tag, StorageQuestion(name, fee), [](bool ok, int32_t count) {
    if (CommerceServices != nullptr) CommerceServices->ConfirmStorage(0, ok, count);
  });
}

}  // namespace

void HandleBankMoneyResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t kind = reader.Byte();
  const uint32_t amount = static_cast<uint32_t>(reader.Long());
  const uint32_t money = static_cast<uint32_t>(reader.Long());
  // The balance is replaced before the kind is looked at, so an unknown kind still updates the
  // money.
  if (qo_Role != nullptr) qo_Role->Money = money;
  const std::string amountText = Format("%u", amount);
  switch (kind) {
    case 0:
      PostTicker(GB("您已经成功存入") + amountText + GB("元"));
      break;
    case 1:
      PostTicker(GB("您已经成功提出") + amountText + GB("元"));
      break;
    case 2:
      // For both transfer kinds the other player's name is whatever follows the two amounts, so
      // Rest must come after those reads.
      PostTicker(GB("你已成功汇款给") + reader.Rest() + "  " + amountText + GB("元，目前余额：") +
                 Format("%u", money));
      break;
    case 3:
      BankChatLine(GB("你收到") + reader.Rest() + GB("汇给你") + " " + amountText + GB("元"),
                   kTransferChatKind);
      break;
    default:
      break;
  }
  // Frees the bank after every kind, a received transfer included; HandleBankStatement does
  // nothing while there is no handle.
  FreeBankHandle();
}

void HandleBankItemResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t kind = reader.Byte();
  const uint16_t item = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint16_t count = reader.Named("count").Word();
  const int32_t money = reader.Long();
  const uint8_t grade = reader.Byte();
  if (qo_Role == nullptr) return;
  if (kind == 0) {
    // The kit's contents are cleared before the kit itself leaves the bag.
    if (item == kKitItem) qo_Role->ClearKitContents();
    // Each piece leaves its normal slot, else its quick-bar slot; none left ends the removing.
    RepeatWhileDone(count, [&] {
      return qo_Role->RemoveItem(item, secondValue, grade, kBankNormalState) ||
             qo_Role->RemoveItem(item, secondValue, grade, kBankQuickBarState);
    });
    BankChatLine(GB("钱庄老板:您的") + BankItemName(item) + GB("已经成功存入钱庄"), kBankChatKind);
    // Only storing books the money field; taking out reads it to reach the grade behind it and
    // leaves the balance alone.
    qo_Role->Money = static_cast<uint32_t>(money);
  } else if (kind == 1) {
    const std::string line = GB("钱庄老板:您已经成功提出") + BankItemName(item);
    BankChatLine(line.substr(0, kTakenOutLineBytes), kBankChatKind);
    // Pieces taken out get the item record's maximum uses here, not the grade from the message.
    const uint8_t uses = ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
    qo_Role->AddItems(item, secondValue, uses, kBankNormalState, count);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendOpenBank();
  }
}

void HandleBankStatement(THandlerContext& /*ctx*/, std::string& body) {
  if (VO_BankHandle == nullptr) return;
  TBodyReader reader(body);
  const uint32_t money = static_cast<uint32_t>(reader.Long());
  std::vector<TBankEntry> records;
  // Division rounds down as the loop does: 16 bytes left give 2 records, and the last 2 bytes are
  // ignored.
  records.reserve(reader.Remaining() / kStatementRecordBytes);
  // Whole records only; the bank keeps the first kMaxEntries of them in its sorted order.
  while (reader.Remaining() >= kStatementRecordBytes) {
    TBankEntry entry;
    entry.item = reader.Word();
    entry.secondValue = reader.Word();
    entry.grade = reader.Byte();
    entry.count = reader.Word();
    records.push_back(entry);
  }
  VO_BankHandle->LoadContents(money, records);
}

void HandleStorageFee(THandlerContext& ctx, std::string& body) {
  TBodyMessageReader reader(body);
  const uint16_t item = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t grade = reader.Byte();
  const int32_t fee = reader.Long();
  // The quote identifies the piece by item, second value and grade, and must be set before either
  // question opens, since the answer comes after this handler has returned.
  TVO_BankHandle& bank = TVO_BankHandle::Instance();
  bank.QuoteItem = item;
  bank.QuoteSecondValue = secondValue;
  bank.QuoteGrade = grade;
  // The fee for one piece; AnswerStorageCount multiplies it by the entered count.
  BankStorageFee = fee;
  ctx.stage.StorageItemName = BankItemName(item);
  if (CommerceServices != nullptr && CommerceServices->BankQuoteByDrop()) {
    AskStorageFee(ctx.stage.StorageItemName, fee, 1);
    return;
  }
  if (qo_TextInputForm == nullptr) return;
  // With no commerce service the limit is 0, and AnswerStorageCount then refuses every positive
  // count.
  const int32_t storable = CommerceServices != nullptr ? CommerceServices->BankStorableCount() : 0;
  // The lambda keeps its own copy of the context because the answer outlives this call; it is
  // mutable because AnswerStorageCount takes a non-const reference.
  qo_TextInputForm->AskNumber(
      GB("您将存入") + ctx.stage.StorageItemName + GB("  请输入数量 1..") + Format("%d", storable), 0,
      [ctx](bool ok, int32_t count) mutable { AnswerStorageCount(ctx, 0, ok, count); });
}

void AnswerStorageCount(THandlerContext& ctx, int32_t /*data*/, bool ok, int32_t count) {
  // A battle or a close may have freed the bank while the question was open: then nothing happens.
  if (VO_BankHandle == nullptr) return;
  if (CommerceServices != nullptr) CommerceServices->MakeBankItemWindowModal();
  // The limit is asked again, as the bag may have changed while the input was open.
  const int32_t storable = CommerceServices != nullptr ? CommerceServices->BankStorableCount() : 0;
  // With 5 storable pieces, cancelling or entering 0 ends quietly, 6 is refused with a ticker
  // line, and 5 goes on to the fee question. Both endings empty the work lists.
  if (!ok || count <= 0) {
    if (VO_BankHandle != nullptr) VO_BankHandle->ClearWorkLists();
  } else if (count > storable) {
    PostTicker(GB("您没有那么多 ") + ctx.stage.StorageItemName + GB(" 请重新输入"));
    if (VO_BankHandle != nullptr) VO_BankHandle->ClearWorkLists();
  } else {
    // Multiplied in 64 bits: 30000 pieces at 100000 each make 3000000000, more than an int32_t
    // holds.
    AskStorageFee(ctx.stage.StorageItemName, int64_t{count} * BankStorageFee, count);
  }
}
