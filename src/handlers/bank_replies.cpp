// The bank messages (38, 39, 40, 136): money deposits, withdrawals and transfers, items stored and taken
// out, the account statement, the storage fee quote and the answer of its count input.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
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

// The statement's text order: case-insensitive, the separator '@' before every digit and letter, a text
// before the longer texts it begins.
bool StatementTextBefore(const std::string& a, const std::string& b) {
  const auto key = [](char c) { return c == '@' ? 0 : std::tolower(static_cast<unsigned char>(c)) + 1; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return key(x) < key(y); });
}

std::string StorageQuestion(const std::string& name, int64_t fee) {
  return name + " " + GB("此物品储存的费用共要") + Format("%lld", static_cast<long long>(fee)) + GB("元") +
         GB("请问您愿意储存吗");
}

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
  const int32_t amount = reader.Long();
  const int32_t money = reader.Long();
  if (qo_Role != nullptr) qo_Role->Money = static_cast<uint32_t>(money);
  const std::string amountText = Format("%d", amount);
  switch (kind) {
    case 0:
      PostTicker(GB("您已经成功存入") + amountText + GB("元"));
      break;
    case 1:
      PostTicker(GB("您已经成功提出") + amountText + GB("元"));
      break;
    case 2:
      PostTicker(GB("你已成功汇款给") + reader.Rest() + "  " + amountText + GB("元，目前余额：") +
                 Format("%d", money));
      break;
    case 3:
      BankChatLine(GB("你收到") + reader.Rest() + GB("汇给你") + " " + amountText + GB("元"),
                   kTransferChatKind);
      break;
    default:
      break;
  }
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
    if (item == kKitItem) qo_Role->ClearKitContents();
    for (uint16_t i = 0; i < count; ++i) {
      if (!qo_Role->RemoveItem(item, secondValue, grade, kBankNormalState)) {
        qo_Role->RemoveItem(item, secondValue, grade, kBankQuickBarState);
      }
    }
    BankChatLine(GB("钱庄老板:您的") + BankItemName(item) + GB("已经成功存入钱庄"), kBankChatKind);
    qo_Role->Money = static_cast<uint32_t>(money);
  } else if (kind == 1) {
    const std::string line = GB("钱庄老板:您已经成功提出") + BankItemName(item);
    BankChatLine(line.substr(0, kTakenOutLineBytes), kBankChatKind);
    const uint8_t uses = ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
    for (uint16_t i = 0; i < count; ++i) qo_Role->AddItem(item, secondValue, uses, kBankNormalState);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendOpenBank();
  }
}

void HandleBankStatement(THandlerContext& /*ctx*/, std::string& body) {
  if (VO_BankHandle == nullptr) return;
  TVO_BankHandle& bank = *VO_BankHandle;
  TBodyReader reader(body);
  const int32_t savings = reader.Long();
  if (CommerceServices != nullptr) CommerceServices->ClearBankReceiveList();
  BankSavings = savings;
  std::vector<std::pair<std::string, TBankEntry>> records;
  records.reserve(std::min(reader.Remaining() / kStatementRecordBytes, TVO_BankHandle::kMaxEntries));
  // Whole records only; the bank keeps at most kMaxEntries of them. Identical records are separate
  // stored stacks and each keeps its entry.
  while (reader.Remaining() >= kStatementRecordBytes && records.size() < TVO_BankHandle::kMaxEntries) {
    TBankEntry entry;
    entry.item = reader.Word();
    entry.secondValue = reader.Word();
    entry.grade = reader.Byte();
    entry.count = reader.Word();
    records.emplace_back(Format("%u@%u@@%u@@@%d", entry.item, entry.secondValue, entry.grade, entry.count),
                         entry);
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return StatementTextBefore(a.first, b.first); });
  bank.Entries.clear();
  int64_t pieces = 0;
  for (const auto& record : records) {
    bank.Entries.push_back(record.second);
    pieces += record.second.count;
  }
  BankStoredPieces =
      static_cast<int32_t>(std::min<int64_t>(pieces, static_cast<int64_t>(bank.Entries.size())));
  if (bank.Mode == 0) {
    if (savings != 0) {
      bank.AskWithdrawAmount();
    } else {
      PostTicker(GB("您在钱庄没有任何存款"));
      FreeBankHandle();
      HideConversationWindow();
    }
  } else if (bank.Mode == 1) {
    if (BankStoredPieces != 0) {
      bank.ShowCabinetList();
    } else {
      PostTicker(GB("您没有任何物品"));
      if (CommerceServices != nullptr) CommerceServices->CloseBankReceiveWindow();
    }
  }
}

void HandleStorageFee(THandlerContext& ctx, std::string& body) {
  TBodyMessageReader reader(body);
  const uint16_t item = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t grade = reader.Byte();
  const int32_t fee = reader.Long();
  TVO_BankHandle& bank = TVO_BankHandle::Instance();
  bank.QuoteItem = item;
  bank.QuoteSecondValue = secondValue;
  bank.QuoteGrade = grade;
  BankStorageFee = fee;
  ctx.stage.StorageItemName = BankItemName(item);
  if (CommerceServices != nullptr && CommerceServices->BankQuoteByDrop()) {
    AskStorageFee(ctx.stage.StorageItemName, fee, 1);
    return;
  }
  if (qo_TextInputForm == nullptr) return;
  const int32_t storable = CommerceServices != nullptr ? CommerceServices->BankStorableCount() : 0;
  qo_TextInputForm->AskNumber(
      GB("您将存入") + ctx.stage.StorageItemName + GB("  请输入数量 1..") + Format("%d", storable), 0,
      [ctx](bool ok, int32_t count) mutable { AnswerStorageCount(ctx, 0, ok, count); });
}

void AnswerStorageCount(THandlerContext& ctx, int32_t /*data*/, bool ok, int32_t count) {
  if (CommerceServices != nullptr) CommerceServices->MakeBankItemWindowModal();
  const int32_t storable = CommerceServices != nullptr ? CommerceServices->BankStorableCount() : 0;
  if (!ok || count <= 0) {
    if (VO_BankHandle != nullptr) VO_BankHandle->ClearWorkLists();
  } else if (count > storable) {
    PostTicker(GB("您没有那么多 ") + ctx.stage.StorageItemName + GB(" 请重新输入"));
    if (VO_BankHandle != nullptr) VO_BankHandle->ClearWorkLists();
  } else {
    AskStorageFee(ctx.stage.StorageItemName, int64_t{count} * BankStorageFee, count);
  }
}
