// The dialogue handles of the commerce services that the server's messages keep in step: the safe trade
// (TVO_PlayerTradeHandle), the bank (TVO_BankHandle), the auction (TVO_SellsHandle), the escort agency
// (TVO_BodyGaurdHandle) and the post office (TVO_PostOfficeHandle). Each is one global object while its
// dialogue is open, owned here and freed by its Free function, which also clears the global; the
// windows they drive are reached through CommerceServices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One cell of a trade offer (an empty cell has item 0).
struct TTradeCell {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t state = 0;
};

class TVO_PlayerTradeHandle {
 public:
  // Two pages of six cells on each side.
  static constexpr size_t kCells = 12;
  static constexpr int32_t kAskConfirmTag = 929;

  // Records the own money and name and opens the trade item window.
  TVO_PlayerTradeHandle();

  // The partner's name: of the two ids the one that is not the own character's; ids 351 to 360 are
  // named "GM" + id, others by the player directory (empty when unknown).
  void SetParties(int32_t requester, int32_t target);
  // One piece leaves the bags (normal state) into the first free own cell; false (nothing changed)
  // when the bags do not hold it or no cell is free.
  bool PutOwnItem(uint16_t item, uint16_t secondValue, uint8_t grade);
  // The first own cell holding the variant is cleared and the piece goes back into the bags; false
  // when no cell holds it.
  bool TakeOwnItem(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool PutPartnerItem(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool TakePartnerItem(uint16_t item, uint16_t secondValue);
  // Every filled own cell's item back into the bags with its grade and state.
  void ReturnOwnItems();
  // The shared OK/Cancel box asks "你确认要完成此交易吗？" with tag 929: OK sends trade answer 3 and
  // makes the trade window modal again, Cancel sends trade answer 4 and resets the trade.
  void AskConfirm();
  // The partner's money is added to the own money and every filled partner cell goes into the bags.
  void Complete();
  // The own money changed by `change`, kept within 0 .. the largest 32-bit money.
  static void ChangeOwnMoney(int64_t change);

  std::array<TTradeCell, kCells> OwnCells{};
  int32_t OwnCount = 0;
  std::array<TTradeCell, kCells> PartnerCells{};
  int32_t PartnerCount = 0;
  uint32_t StartMoney = 0;
  // The own money put in by the own trade window, and as the server last confirmed it.
  int32_t OwnMoneyPut = 0;
  int32_t OwnMoneyConfirmed = 0;
  int32_t PartnerMoney = 0;
  uint8_t PartnerConfirmed = 0;
  std::string StatusText;
  std::string OwnName;
  std::string PartnerName;
};
extern TVO_PlayerTradeHandle* VO_PlayerTradeHandle;
// Frees an open handle and makes a new one.
TVO_PlayerTradeHandle& MakeTradeHandle();
void FreeTradeHandle();

// One stored entry of the bank.
struct TBankEntry {
  uint16_t item = 0;
  int32_t count = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

class TVO_BankHandle {
 public:
  static constexpr size_t kMaxEntries = 1001;

  // The handle, made when absent.
  static TVO_BankHandle& Instance();
  void ClearWorkLists();
  // The shared text input asks "请输入金额 1.." + savings; the answer takes the money out. The
  // conversation window is hidden.
  void AskWithdrawAmount();
  // "您没有任何物品" while nothing is stored; otherwise one line per entry ("%-15s" item name, " X ",
  // count) in the receive window, and the conversation window hidden.
  void ShowCabinetList();

  int32_t Mode = 0;  // 0 money page, 1 item page
  std::vector<TBankEntry> Entries;
  uint16_t QuoteItem = 0;
  uint16_t QuoteSecondValue = 0;
  uint8_t QuoteGrade = 0;
  std::vector<uint16_t> WorkItems;
  std::vector<uint16_t> WorkSecondValues;
  std::vector<uint8_t> WorkGrades;
};
extern TVO_BankHandle* VO_BankHandle;
void FreeBankHandle();
// The bank's globals: the savings, the count of stored pieces (only tested for 0) and the storage fee
// per piece of the last quote.
extern int32_t BankSavings;
extern int32_t BankStoredPieces;
extern int32_t BankStorageFee;

// One auction channel's entry.
struct TAuctionSubItem {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t first = 0;
  uint8_t second = 0;
  std::string name;
};
struct TAuctionEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t flag = 0;
  std::string itemName;
  std::string sellerName;
  uint8_t state = 0;
  int32_t price = 0;
  std::array<TAuctionSubItem, 5> subItems{};
};

class TVO_SellsHandle {
 public:
  static constexpr int32_t kChannels = 4;
  // Channel 1..4; outside, the range error.
  TAuctionEntry& Channel(int32_t channel);
  // The first bag piece of the variant on auction (state 21) returns to the normal state.
  static bool ReleaseItem(uint16_t item, uint16_t secondValue, uint8_t grade);

  std::array<TAuctionEntry, kChannels> Channels{};
};
extern TVO_SellsHandle* VO_SellsHandle;
TVO_SellsHandle& MakeSellsHandle();
void FreeSellsHandle();

// One entry of the goods consigned to the own character.
struct TConsignedGoods {
  uint8_t nameLength = 0;
  std::string consigner;
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

// The job lines of the agency and the post office: "报酬" + (" " below 1001) + reward + " 元的工作".
std::vector<std::string> JobListLines(const std::vector<int32_t>& rewards);

class TVO_BodyGaurdHandle {
 public:
  // The agency's job window with one line per offered job.
  void ShowJobList();

  int32_t JobState = 0;  // 1 consigned goods listed, 2 nothing to give
  uint16_t JobItem = 0;
  uint16_t JobSecondValue = 0;
  uint8_t JobGrade = 0;
  std::vector<TConsignedGoods> Consigned;
  std::vector<int32_t> Jobs;
};
extern TVO_BodyGaurdHandle* VO_BodyGaurdHandle;
TVO_BodyGaurdHandle& MakeBodyGaurdHandle();
void FreeBodyGaurdHandle();

class TVO_PostOfficeHandle {
 public:
  // The post office's job window with one line per offered job.
  void ShowJobList();

  uint16_t JobItem = 0;
  uint16_t JobSecondValue = 0;
  uint8_t JobGrade = 0;
  std::vector<int32_t> Jobs;
};
extern TVO_PostOfficeHandle* VO_PostOfficeHandle;
TVO_PostOfficeHandle& MakePostOfficeHandle();
void FreePostOfficeHandle();

// The NPC conversation window hidden, when it exists.
void HideConversationWindow();
