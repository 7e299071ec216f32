// The bank's handle: money deposits, withdrawals and remittances with their questions, the stored items'
// contents and withdrawal, the deposit selection and its fee answer, the portable bank and the closing.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/bank_windows.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/item_rules.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/ticker.h"

// Runs the bank's dialogue with the player: question boxes collect amounts, names and counts,
// static callbacks check the answers, and the message sender carries the resulting requests to the
// server. One handle at a time exists; Instance creates it on demand and FreeBankHandle ends it.
// Because a question can outlive the handle, each answer callback tests VO_BankHandle before doing
// anything else with the bank. Contents from the server fill Entries, whose order is also the row
// order of the withdrawal list. For a deposit, the selection is gathered in the work lists first,
// then a fee is requested, and FeeConfirmed sends the pieces and empties the lists.
TVO_BankHandle* VO_BankHandle = nullptr;
uint32_t BankSavings = 0;
bool BankHasContents = false;
// The charge for one piece; FeeConfirmed multiplies it by the number of pieces.
int32_t BankStorageFee = 0;
// 1 after a left press on a deposit cell, 0 after a right press. The cell sets it just before
// CellClicked, which reads it to choose the piece to quote.
uint8_t BankSinglePiece = 0;
// How many slots matched the last clicked piece, capped at 255.
int32_t BankMaxDepositCount = 0;
uint32_t BankClickTick = 0;
// Tells "no click yet" apart from a click at tick 0, so the first click on the list is accepted
// whatever BankClickTick holds.
bool BankClickTaken = false;
// An optional extra refusal asked before BankKeepsItem; while it is null, BankKeepsItem alone
// decides.
bool (*BankNonStorableItemHook)(uint16_t item) = nullptr;

namespace {

// The sole owner of the handle. VO_BankHandle is a plain pointer to the same object, and the two
// must be set and cleared together.
std::unique_ptr<TVO_BankHandle> bankOwner;

constexpr uint8_t kBankDeposit = 0;
constexpr uint8_t kBankWithdraw = 1;
constexpr uint16_t kMaxWithdrawCount = 65535;
// Bag numbers start at 1, so BagLength is indexed with this value minus 1.
constexpr int32_t kPortableBag = 3;

// A typed amount: leading blanks, an optional sign, then digits to the end. False for any other text
// and for a value beyond 64 bits.
bool ReadTypedAmount(const std::string& text, int64_t& amount) {
  // std::from_chars skips no blanks and takes no plus sign, so both are stepped over by hand: "
  // +250" starts reading at index 3 and gives 250. A minus sign is read, so callers must handle
  // negative amounts themselves.
  size_t start = 0;
  while (start < text.size() && static_cast<unsigned char>(text[start]) <= ' ') ++start;
  if (start < text.size() && text[start] == '+') ++start;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  if (first == last) return false;
  const auto [end, error] = std::from_chars(first, last, amount);
  // The whole rest must have been consumed; "250x" and "250 " stop before the end and are
  // rejected.
  return error == std::errc() && end == last;
}

// The statement's key order: case-insensitive, the at-sign before every digit and letter, a key before
// the longer keys it begins.
bool BankKeyBefore(const std::string& a, const std::string& b) {
  // Every other character is raised by 1 to leave 0 free for the at-sign. Thus "12@" sorts before
  // "123@": at the third character 0 meets the raised '3'. In plain character order the digit
  // would come first.
  const auto key = [](char c) { return c == '@' ? 0 : std::tolower(static_cast<unsigned char>(c)) + 1; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return key(x) < key(y); });
}

std::string BankEntryName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

void RefuseShortMoney() {
  PostTicker(GB("您的钱不够喔"));
}

// The bank refuses transfer classes 10 and 11 besides those that CanTransferItem keeps out of storage.
bool BankKeepsItem(uint16_t item) {
  // Takes the class from the item's record; both this test and the general storage rule must let
  // the item through.
  const uint8_t transferClass = ItemTransferClassOfRecord(ItemRecordOfNumber(item));
  return transferClass != 10 && transferClass != 11 && CanTransferItem(item, kTransferStorage);
}

}  // namespace

TVO_BankHandle& TVO_BankHandle::Instance() {
  // A new handle also calls CreateBankWindows, which reuses windows that already exist and
  // recomputes the deposit window's scroll ranges from the present bag lengths.
  if (!bankOwner) {
    bankOwner = std::make_unique<TVO_BankHandle>();
    VO_BankHandle = bankOwner.get();
    CreateBankWindows();
  }
  return *bankOwner;
}

// Clears the global before destroying the object, so VO_BankHandle does not point at a handle
// being destroyed. Calling it without a handle does nothing. A member function that calls it must
// not touch its own fields afterwards.
void FreeBankHandle() {
  VO_BankHandle = nullptr;
  bankOwner.reset();
}

// The three lists are parallel: the same index in each describes one piece, so they must be
// emptied together.
void TVO_BankHandle::ClearWorkLists() {
  WorkItems.clear();
  WorkSecondValues.clear();
  WorkGrades.clear();
}

// --- Money ----------------------------------------------------------------------------------------

void TVO_BankHandle::AskDepositAmount() {
  HideConversationWindow();
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskText(GB("请输入存款金额"), &DepositAmountEntered);
}

// The prompt ends with the present savings as the upper bound, for example "1..500" for savings of
// 500. The bound is only shown here; WithdrawAmountEntered enforces it.
void TVO_BankHandle::AskWithdrawAmount() {
  if (qo_TextInputForm != nullptr)
    qo_TextInputForm->AskText(GB("请输入金额 1..") + Format("%u", BankSavings), &WithdrawAmountEntered);
  HideConversationWindow();
}

void TVO_BankHandle::AskRemitRecipient() {
  AskLookupText(kLookupFriends, GB("请输入对方姓名"),
                [](int32_t /*data*/, bool ok, const std::string& name) { RemitRecipientEntered(ok, name); });
}

void TVO_BankHandle::DepositAmountEntered(bool ok, const std::string& text) {
  int64_t amount = 0;
  // A cancelled question, a bank closed meanwhile or unreadable text ends here silently, with the
  // handle left as it is.
  if (!ok || VO_BankHandle == nullptr || !ReadTypedAmount(text, amount)) return;
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  // The comparison is made in 64 bits because money can fill all 32 unsigned bits. Once it passes,
  // the cast to 32 bits below loses nothing.
  if (amount < 0 || amount > int64_t{money}) {
    RefuseShortMoney();
    // A refused amount ends the bank session; the player has to open the bank again.
    FreeBankHandle();
    return;
  }
  // Does nothing unless the bank was opened through the portable item, so the callbacks can call
  // it unconditionally before sending.
  UsePortableBankItem();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendBankMoney(kBankDeposit, static_cast<uint32_t>(amount));
}

void TVO_BankHandle::WithdrawAmountEntered(bool ok, const std::string& text) {
  int64_t amount = 0;
  // A negative amount is dropped without a message here, unlike in the deposit, where it is
  // answered as short money.
  if (!ok || VO_BankHandle == nullptr || !ReadTypedAmount(text, amount) || amount < 0) return;
  if (amount > int64_t{BankSavings}) {
    PostTicker(GB("您的存款不足"));
    FreeBankHandle();
    return;
  }
  UsePortableBankItem();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendBankMoney(kBankWithdraw, static_cast<uint32_t>(amount));
}

void TVO_BankHandle::RemitRecipientEntered(bool ok, const std::string& name) {
  if (!ok || VO_BankHandle == nullptr) return;
  // Kept in the handle because the amount is asked in a second question; RemitAmountEntered reads
  // it back from there.
  VO_BankHandle->RemitRecipient = name;
  if (name.empty()) {
    PostTicker(GB("姓名不可为空白"));
    return;
  }
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskNumber(GB("请输入汇款金额"), 0, &RemitAmountEntered);
}

void TVO_BankHandle::RemitAmountEntered(bool ok, int32_t amount) {
  // The number box answers -1 for a text that is no number (or beyond 32 bits).
  if (!ok || VO_BankHandle == nullptr || amount < 0) return;
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  // The negative case has already returned, so the cast to unsigned cannot turn -1 into a huge
  // amount. Short money leaves the handle alive here, unlike in a deposit.
  if (static_cast<uint32_t>(amount) > money) {
    RefuseShortMoney();
    return;
  }
  UsePortableBankItem();
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendBankMoneyTo(static_cast<uint32_t>(amount), VO_BankHandle->RemitRecipient);
}

// --- Stored items ---------------------------------------------------------------------------------

void TVO_BankHandle::LoadContents(uint32_t money, const std::vector<TBankEntry>& records) {
  if (CommerceServices != nullptr) CommerceServices->ClearBankReceiveList();
  BankSavings = money;
  std::vector<std::pair<std::string, TBankEntry>> keyed;
  keyed.reserve(records.size());
  for (const TBankEntry& entry : records) {
    // Item 12 with second value 3, grade 1 and count 5 becomes "12@3@@1@@@5". The count is part of
    // the key, so entries that differ only in count both stay.
    keyed.emplace_back(Format("%u@%u@@%u@@@%u", entry.item, entry.secondValue, entry.grade,
                              static_cast<uint32_t>(entry.count)),
                       entry);
  }
  // Sorting puts equal keys side by side, which the removal of duplicates below relies on. The
  // order is that of text, not of numbers: item 100 comes before item 12.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return BankKeyBefore(a.first, b.first); });
  // The sorted text list keeps one copy of equal keys.
  keyed.erase(std::unique(keyed.begin(), keyed.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              keyed.end());
  // The entries take the first keys of the sorted list; the later ones are not stored.
  if (keyed.size() > kMaxEntries) keyed.resize(kMaxEntries);
  Entries.clear();
  for (const auto& key : keyed) Entries.push_back(key.second);
  // Entries with a count of 0 stay in the list but do not make the bank count as filled.
  BankHasContents =
      std::any_of(Entries.begin(), Entries.end(), [](const TBankEntry& e) { return e.count > 0; });
  // Mode 0 goes on to the money question and mode 1 to the item list; any other mode only stores
  // the contents. SetBankMode must therefore run before the contents arrive.
  if (Mode == 0) {
    if (money != 0) {
      AskWithdrawAmount();
      return;
    }
    PostTicker(GB("您在钱庄没有任何存款"));
    FreeBankHandle();  // frees this handle: nothing of it is touched below
    HideConversationWindow();
  } else if (Mode == 1) {
    if (BankHasContents) {
      ShowCabinetList();
    } else {
      PostTicker(GB("您没有任何物品"));
      if (CommerceServices != nullptr) CommerceServices->CloseBankReceiveWindow();
    }
  }
}

void TVO_BankHandle::LoadCabinet(const std::vector<TBankEntry>& records) {
  // Takes at most the first kMaxEntries records in the order received, without the sorting and
  // duplicate removal of LoadContents, and leaves BankSavings alone.
  Entries.assign(records.begin(),
                 records.begin() + static_cast<std::ptrdiff_t>(std::min(records.size(), kMaxEntries)));
  // The cabinet's list shows under the same contents flag as the bank's.
  BankHasContents =
      std::any_of(Entries.begin(), Entries.end(), [](const TBankEntry& e) { return e.count > 0; });
}

void TVO_BankHandle::ShowCabinetList() {
  if (!BankHasContents) {
    if (CommerceServices != nullptr) CommerceServices->ClearBankReceiveList();
    PostTicker(GB("您没有任何物品"));
    return;
  }
  // One line is made per entry, even for a count of 0. Skipping any would shift the rows, and a
  // click would then withdraw a different entry.
  std::vector<std::string> lines;
  lines.reserve(Entries.size());
  for (const TBankEntry& entry : Entries) {
    // The name is padded to 15 bytes but not cut: a 6-byte name gets 9 blanks before " X 3", while
    // a longer one pushes its count to the right.
    lines.push_back(Format("%-15s", BankEntryName(entry.item).c_str()) + " X " + Format("%d", entry.count));
  }
  HideConversationWindow();
  if (CommerceServices != nullptr) CommerceServices->ShowBankReceiveList(lines);
}

void TVO_BankHandle::WithdrawOnePiece(int32_t row) {
  // The row comes from the window's list, which can be out of step with Entries, so it is checked
  // before indexing.
  if (row < 0 || static_cast<size_t>(row) >= Entries.size()) return;
  const TBankEntry& entry = Entries[static_cast<size_t>(row)];
  if (entry.item == 0 || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendDepositItem(kBankWithdraw, entry.item, entry.secondValue, entry.grade, 1);
}

void TVO_BankHandle::AskWithdrawCount(int32_t row) {
  // Remembers the row for WithdrawCountEntered, which checks it against the entries present at
  // that time; even -1 from a press beside the lines may be stored.
  SelectedEntry = row;
  // Holds back the list's tooltips while the question is open; ReenableWithdrawWindow turns them
  // on again.
  if (VO_BankReciveObjForm != nullptr) VO_BankReciveObjForm->list->listEnabled = false;
  if (qo_TextInputForm != nullptr)
    qo_TextInputForm->AskNumber(GB("请输入欲提领之数量"), 0, &WithdrawCountEntered);
}

void TVO_BankHandle::WithdrawCountEntered(bool ok, int32_t count) {
  // A battle or a close may have freed the bank meanwhile: then nothing is sent or shown.
  TVO_BankHandle* bank = VO_BankHandle;
  if (bank == nullptr) return;
  const int32_t row = bank->SelectedEntry;
  if (ok && row >= 0 && static_cast<size_t>(row) < bank->Entries.size()) {
    // A copy, so the values sent do not depend on Entries staying unchanged while the portable
    // item is used.
    const TBankEntry entry = bank->Entries[static_cast<size_t>(row)];
    // The typed count goes as it is (the server checks it against the stored count), within what the
    // message's 16-bit field holds.
    if (entry.item != 0 && count >= 1 && count <= kMaxWithdrawCount) {
      UsePortableBankItem();
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendDepositItem(kBankWithdraw, entry.item, entry.secondValue, entry.grade,
                                      static_cast<uint16_t>(count));
    }
  }
  // Reached after a cancel or a refused count too; otherwise the list would stay without tooltips
  // and the window would not get its modality back.
  ReenableWithdrawWindow();
}

// --- Deposit --------------------------------------------------------------------------------------

void TVO_BankHandle::ShowItemForm() {
  ShowDepositWindow();
  HideConversationWindow();
}

void TVO_BankHandle::RequestDepositFee(uint16_t item, uint16_t secondValue, uint8_t grade) {
  const bool refused =
      (BankNonStorableItemHook != nullptr && BankNonStorableItemHook(item)) || !BankKeepsItem(item);
  if (refused) {
    PostTicker(GB("此物品不可储存"));
    // The clicked pieces were already added to the selection, so a refusal must remove them or
    // they would mix with the next click's.
    ClearWorkLists();
    return;
  }
  QuoteItem = item;
  QuoteSecondValue = secondValue;
  QuoteGrade = grade;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendStoreItem(item, secondValue, grade);
}

void TVO_BankHandle::AddToDepositSelection(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (WorkItems.empty()) {
    WorkItems.push_back(item);
    WorkSecondValues.push_back(secondValue);
    WorkGrades.push_back(grade);
    return;
  }
  // Only the front is kept at the lowest grade; later pieces go in at index 1. Grades 5, 3, 7
  // added in turn give 5, then 3 5, then 3 7 5. All three lists use the same position to stay
  // parallel.
  const std::ptrdiff_t at = grade < WorkGrades.front() ? 0 : 1;
  WorkItems.insert(WorkItems.begin() + at, item);
  WorkSecondValues.insert(WorkSecondValues.begin() + at, secondValue);
  WorkGrades.insert(WorkGrades.begin() + at, grade);
}

void TVO_BankHandle::FeeConfirmed(bool ok, int32_t n) {
  TVO_BankHandle* bank = VO_BankHandle;
  if (bank == nullptr) return;
  // Comes before any check of the answer, so the deposit window regains its modality after a
  // cancel as well.
  MakeDepositWindowModal();
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  // Multiplied in 64 bits, since pieces times fee can exceed 32 bits.
  if (ok && int64_t{n} * BankStorageFee > int64_t{money}) {
    RefuseShortMoney();
  } else if (ok && n > 0) {
    // The typed number is limited to the pieces selected, which keeps every index below inside the
    // work lists.
    const size_t count = std::min(static_cast<size_t>(n), bank->WorkItems.size());
    // Groups of consecutive entries of one grade, one message each; the portable bank's item is used
    // once, before the last group.
    size_t start = 0;
    // With grades 1 1 2 and an answer of 3, the first message carries 2 pieces and the second 1.
    // With an answer of 2, only the first is sent.
    while (start < count) {
      size_t end = start + 1;
      while (end < count && bank->WorkGrades[end] == bank->WorkGrades[start]) ++end;
      if (end == count) UsePortableBankItem();
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendDepositItem(kBankDeposit, bank->WorkItems[start], bank->WorkSecondValues[start],
                                      bank->WorkGrades[start], static_cast<uint16_t>(end - start));
      start = end;
    }
  }
  // Emptied after a refusal or a cancel as well, so the next click starts a new selection.
  bank->ClearWorkLists();
}

// --- Portable bank and closing ---------------------------------------------------------------------

bool TVO_BankHandle::HasPortableBankItem() {
  if (qo_Role == nullptr) return false;
  const Bag& bag = qo_Role->BagAt(kPortableBag);
  const int32_t length = qo_Role->BagLength[static_cast<size_t>(kPortableBag - 1)];
  for (int32_t s = 0; s < length; ++s) {
    const uint16_t item = bag[static_cast<size_t>(s)].item;
    if (item == kPortableBank || item == kPortableBankLarge) return true;
  }
  return false;
}

void TVO_BankHandle::UsePortableBankItem() {
  // The flag marks a bank opened through the carried item, and the slot says where that item lies
  // in the bag.
  if (qo_Role != nullptr && qo_Role->PortableBankFlag != 0)
    qo_Role->UseBagItem(kPortableBag, qo_Role->PortableBankSlot, 0);
}

// Called from the painting of both bank windows, so the loss of the item is noticed on the next
// painted frame.
void TVO_BankHandle::CheckPortableBank() {
  if (qo_Role == nullptr || qo_Role->PortableBankFlag == 0 || HasPortableBankItem()) return;
  // Cleared before closing, so that later frames return at the first test and the message appears
  // once.
  qo_Role->PortableBankFlag = 0;
  PostTicker(GB("方便袋随身钱庄已损坏"));
  CloseAll();
}

// Only hides the windows; the objects stay for the next opening. As a static method it can go on
// after the handle has been freed.
void TVO_BankHandle::CloseAll() {
  HideWithdrawWindow();
  HideDepositWindow();
  FreeBankHandle();
  HideConversationWindow();
}

// --- Openers --------------------------------------------------------------------------------------

void OpenBankDeposit() {
  TVO_BankHandle::Instance().AskDepositAmount();
}

void SetBankMode(int32_t mode) {
  // Creates the handle when there is none, so the mode is stored and waits for LoadContents.
  TVO_BankHandle::Instance().Mode = mode;
}

void OpenBankItems() {
  TVO_BankHandle::Instance().ShowItemForm();
}

void OpenBankRemit() {
  TVO_BankHandle::Instance().AskRemitRecipient();
}
