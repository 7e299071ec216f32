// The dialogue handles of the commerce services that the server's messages keep in step: the safe trade
// (TVO_PlayerTradeHandle), the bank (TVO_BankHandle), the auction (TVO_SellsHandle), the escort agency
// (TVO_BodyGaurdHandle) and the post office (TVO_PostOfficeHandle). Each is one global object while its
// dialogue is open, owned here and freed by its Free function, which also clears the global; the
// windows they drive are reached through CommerceServices.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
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
  // makes the trade window modal again, Cancel sends trade answer 4 and, while the trade is still open,
  // closes it at once (CloseTrade).
  void AskConfirm();
  // The partner's money is added to the own money and every filled partner cell goes into the bags.
  void Complete();
  // The own money changed by `change`, kept within 0 .. the largest 32-bit money.
  static void ChangeOwnMoney(int64_t change);
  // Ids 351 to 360 belong to game masters' characters: named by their id, and such an own character
  // offers no items, money or coins.
  static bool IsGameMasterTrader(int32_t id);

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
  // --- lottery: the trade points of both sides (188/93) and the 32-bit values of 172/51.
  uint16_t OwnTradePoints = 0;
  uint16_t PartnerTradePoints = 0;
  int32_t OwnTradeValue = 0;
  int32_t PartnerTradeValue = 0;
  // --- end lottery
};
extern TVO_PlayerTradeHandle* VO_PlayerTradeHandle;
// Frees an open handle and makes a new one.
TVO_PlayerTradeHandle& MakeTradeHandle();
void FreeTradeHandle();
// The open trade ends without an exchange: the own money the server confirmed for the offer and the own
// offered items go back, the handle is freed and the trade window closed. Nothing without a trade.
void CloseTrade();

// One stored entry of the bank.
struct TBankEntry {
  uint16_t item = 0;
  int32_t count = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

// The bank's dialogue: money deposits, withdrawals and remittances, the stored items' withdrawal list and
// the deposit of bag items with its fee question. Every answer of a question reads the handle again and
// does nothing when a battle (209) or a close freed it meanwhile.
class TVO_BankHandle {
 public:
  static constexpr size_t kMaxEntries = 1001;
  // The portable-bank items of bag 3.
  static constexpr uint16_t kPortableBank = 48012;
  static constexpr uint16_t kPortableBankLarge = 48015;

  // The handle, made when absent (GetBankHandle); a new handle resets the deposit window's scroll rows.
  static TVO_BankHandle& Instance();
  // Empties the deposit selection.
  void ClearWorkLists();

  // --- Money.
  // Service 7: the conversation window hidden, the shared input asks "请输入存款金额".
  void AskDepositAmount();
  // After a contents message in mode 0: "请输入金额 1.." + bank money; the conversation window hidden.
  void AskWithdrawAmount();
  // Service 40: the look-up input (names of friends) asks "请输入对方姓名".
  void AskRemitRecipient();
  // The answers. Typed amounts are read in 64 bits: a text that is no whole number sends nothing.
  static void DepositAmountEntered(bool ok, const std::string& text);
  static void WithdrawAmountEntered(bool ok, const std::string& text);
  static void RemitRecipientEntered(bool ok, const std::string& name);
  static void RemitAmountEntered(bool ok, int32_t amount);

  // --- Stored items.
  // Message 40: the bank money and the records; the keys sorted and duplicates dropped, the entries, the
  // contents flag, then the mode's step (mode 0 the withdrawal question, mode 1 the list).
  void LoadContents(uint32_t money, const std::vector<TBankEntry>& records);
  // Message 180/10: the cabinet's records as they came (at most kMaxEntries, not sorted).
  void LoadCabinet(const std::vector<TBankEntry>& records);
  // ShowWithdrawList: "您没有任何物品" without contents; otherwise one line per entry ("%-15s" item
  // name, " X ", count) in the withdrawal window, and the conversation window hidden.
  void ShowCabinetList();
  // Left click on row `row` (0-based): one piece of the entry (message 34 kind 1).
  void WithdrawOnePiece(int32_t row);
  // Right click: the entry of row `row` (-1 none) selected, the count asked.
  void AskWithdrawCount(int32_t row);
  // The count's answer: 1 .. min(65535, the entry's count) pieces of the selected entry.
  static void WithdrawCountEntered(bool ok, int32_t count);

  // --- Deposit.
  // Service 9: the deposit window registered, shown and modal; the conversation window hidden.
  void ShowItemForm();
  // Refused with "此物品不可储存" (selection emptied) for items the bank does not keep; otherwise the
  // pending deposit is set and message 113 asks the fee.
  void RequestDepositFee(uint16_t item, uint16_t secondValue, uint8_t grade);
  // The selection's entry: the first goes to the end, a later one to position 0 when its grade is lower
  // than position 0's, else to position 1 (position 0 holds the lowest grade).
  void AddToDepositSelection(uint16_t item, uint16_t secondValue, uint8_t grade);
  // The fee question's answer (tag n): the first n entries sent as groups of one grade, n x fee checked
  // against the own money in 64 bits; the selection emptied in every case.
  static void FeeConfirmed(bool ok, int32_t n);

  // --- Portable bank and closing.
  // Bag 3 holds item 48012 or 48015.
  static bool HasPortableBankItem();
  // While the own person's portable-bank flag is set: the use request of its bag-3 item.
  static void UsePortableBankItem();
  // The frame check of the open bank windows: the flag cleared, "方便袋随身钱庄已损坏" and CloseAll when
  // the flag is set and bag 3 holds neither item.
  static void CheckPortableBank();
  // The withdrawal and deposit windows out of the window list and hidden, the handle freed and the
  // conversation window hidden (also when a battle starts).
  static void CloseAll();

  int32_t Mode = -1;  // -1 after creation, 0 withdraw money, 1 withdraw items
  std::vector<TBankEntry> Entries;
  // The pending deposit.
  uint16_t QuoteItem = 0;
  uint16_t QuoteSecondValue = 0;
  uint8_t QuoteGrade = 0;
  // The deposit selection, three parallel lists.
  std::vector<uint16_t> WorkItems;
  std::vector<uint16_t> WorkSecondValues;
  std::vector<uint8_t> WorkGrades;
  std::string RemitRecipient;
  int32_t SelectedEntry = -1;  // the row last right-clicked in the withdrawal list
};
extern TVO_BankHandle* VO_BankHandle;
void FreeBankHandle();
// The bank's services of the map events and the portable bank: 7 deposit money; 8 and 10 the mode the
// contents message acts on (0 money, 1 items; message 35 is sent before); 9 deposit items; 40 remit.
void OpenBankDeposit();
void SetBankMode(int32_t mode);
void OpenBankItems();
void OpenBankRemit();
// The bank's module values: its money (message 40), the contents flag (some entry holds a count above 0),
// the storage fee per piece of the last quote, the single-piece flag (1 after a left click on a deposit
// cell), the maximum deposit count (slots holding the clicked variant, at most 255), the click time of
// the withdrawal list (FrameTick) and whether a click was taken yet.
extern uint32_t BankSavings;
extern bool BankHasContents;
extern int32_t BankStorageFee;
extern uint8_t BankSinglePiece;
extern int32_t BankMaxDepositCount;
extern uint32_t BankClickTick;
extern bool BankClickTaken;
// What the game settings refuse to store (Tqo_GameSet.IsNonStorableItem without the transfer class);
// filled by the composition root, unset refuses nothing.
extern bool (*BankNonStorableItemHook)(uint16_t item);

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

// One entry of the batch being consigned (item 0 = free).
struct TAuctionBatchEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

class TVO_SellsHandle {
 public:
  static constexpr int32_t kChannels = 4;
  // Channel 1..4; outside, the range error.
  TAuctionEntry& Channel(int32_t channel);
  // The first bag piece of the variant on auction (state 21) returns to the normal state.
  static bool ReleaseItem(uint16_t item, uint16_t secondValue, uint8_t grade);
  // The listing rule (item_rules.cpp): bag 1..4, slot 0..514, an item whose state's low 7 bits are
  // below 16, and in bag 3 no escort-job item. It needs no open auction.
  static bool IsSlotOfferable(int32_t bag, int32_t slot);

  // --- auction: the hall's requests and the consignment batch (auction_hall.cpp).
  // The batch: 4 columns of 6 rows, entry = column x 6 + row.
  static constexpr int32_t kBatchColumns = 4;
  static constexpr int32_t kBatchRows = 6;
  static constexpr int32_t kBatchEntries = kBatchColumns * kBatchRows;
  // A bid must be above the channel's counter byte plus this.
  static constexpr int32_t kLeastBidOverCounter = 100;

  // The marks of the batch's bag slots are given back.
  ~TVO_SellsHandle();
  // The number question of a bid on channel 0..3, when that channel has an item on sale.
  void AskBid(int32_t channel);
  // The bid is sent (54) only when it is above the channel's counter byte + 100 (not the price);
  // otherwise "您的喊价太低了". The hall takes the modality back.
  void BidEntered(bool ok, int32_t amount);
  // The consignment selection focused and modal for channel 0..3.
  void SelectLotChannel(int32_t channel);
  // Every batch entry's bag slot gets its normal state back; the batch emptied, count 0.
  void ReleaseBatch();
  // The first entry is free or holds exactly this item, second value and grade.
  bool MatchesBatch(uint16_t item, uint16_t secondValue, uint8_t grade) const;
  void ClearBatch();
  // Entries holding an item.
  int32_t BatchUsed() const;

  int32_t CurrentChannel = 0;  // 0..3, as drawn
  std::array<TAuctionBatchEntry, kBatchEntries> Batch{};
  int32_t BatchCount = 0;
  // The batch last sent, with its piece count.
  TAuctionBatchEntry LastBatch{};
  uint8_t LastBatchPieces = 0;
  // --- end auction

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
// The wage of a job line (0-based); 0 outside the list, as for a line offering nothing.
int32_t JobWageAt(const std::vector<int32_t>& rewards, int32_t line);

// The first slot of the bags (each from its first slot to its length) whose item passes the test: its item,
// second value and grade; false when none does.
bool FindFirstBagItem(std::initializer_list<int32_t> bags, bool (*test)(uint16_t item), uint16_t& item,
                      uint16_t& secondValue, uint8_t& grade);

// The escort agency's job goods (bag 3 and bag 5) and its valuables markers.
bool IsAgencyJobItem(uint16_t item);
constexpr uint16_t kValuablesCartMarker = 50522;
constexpr uint16_t kValuablesSpentMarker = 51321;

// The agency's service kinds.
constexpr uint8_t kEscortConsignKind = 1;
constexpr uint8_t kEscortCollectKind = 2;
constexpr uint8_t kEscortJobsKind = 3;
constexpr uint8_t kEscortDeliverKind = 4;

// The agency's selection of bag pieces to consign: three parallel lists of one length, held while a handle
// exists (emptied by each new handle).
struct TEscortSelection {
  std::vector<uint16_t> items;
  std::vector<uint16_t> secondValues;
  std::vector<uint8_t> grades;
  void Clear();
  size_t Size() const { return items.size(); }
};
extern TEscortSelection EscortSelection;
// 1 after a left click on a cell of the consignment window, 2 after a right click.
extern uint8_t EscortInputMode;

// The escort agency's service in progress: consigning goods to another player (kind 1), collecting the
// goods consigned to the own character (2), the job menus and job list (3), delivering a job item (4).
// It checks the player's choices locally, asks through the conversation window and the standard dialogs,
// and sends messages 61 to 65 and 67; the server's answers end it.
class TVO_BodyGaurdHandle {
 public:
  // The job kinds of message 64 and 67.
  static constexpr uint8_t kParcelJobs = 2;
  static constexpr uint8_t kCartJobs = 3;
  static constexpr uint8_t kGuardJobs = 4;
  static constexpr uint8_t kValuablesGuardJobs = 5;
  static constexpr uint8_t kValuablesCartJobs = 6;

  // Empties the selection; input mode 1.
  explicit TVO_BodyGaurdHandle(uint8_t serviceKind = 0);
  ~TVO_BodyGaurdHandle();
  TVO_BodyGaurdHandle(const TVO_BodyGaurdHandle&) = delete;
  TVO_BodyGaurdHandle& operator=(const TVO_BodyGaurdHandle&) = delete;

  // The job window (made anew, modal) with one line per offered wage.
  void ShowJobList();

  // --- services: the consignment window (selection emptied; made, shown, modal) and the request for the
  // goods consigned to the own character (message 62; service kind 2).
  void OpenConsignForm();
  void RequestConsignedToMe();
  // --- end services

  // --- Jobs. The menus refuse while a job item is carried ("您的身上已经有打工物品"; the plain menu also
  // finishes); the answers request the jobs of a kind (message 64).
  void OfferJobs();
  void OfferValuablesJobs();
  // Combat experience 100000, fame 100, world experience 100 and no spent valuables marker; a failure
  // posts its reason.
  static bool CheckValuablesRequirements();
  void AnswerJobMenu(int32_t answer);
  void AnswerValuablesMenu(int32_t answer);
  void RequestJobs(uint8_t kind);
  // A job line chosen (the list's anchor): a line with a wage other than 0 sends message 67 and finishes.
  void ChooseJob(int32_t line);
  // The carried job item is handed in (message 65); without one "您的身上没有打工物品" and the handle is
  // discarded.
  void DeliverJobItem();
  // Bag 3, then bag 5, each up to its length: the first job item becomes the carried one.
  bool FindJobItem();
  // The own value against the threshold: 0 below, 1 equal, 2 above.
  static int32_t CompareCombatExperience(int32_t threshold);
  static int32_t CompareFame(int32_t threshold);
  static int32_t CompareWorldExperience(int32_t threshold);
  // Mode 0: 2 for a 50522 found first in bags 3 then 5, 1 for a 51321, 0 for none. Mode 1: 2 when the
  // person under the pointer drives an escort cart of class 0 or 6. Other modes 0.
  static int32_t ValuablesState(uint8_t mode);

  // --- Consigning.
  // A clicked bag piece: the selection starts anew; the transfer and activation rules; a right click asks
  // the count of the matching pieces, a left click takes this one piece and asks the fee.
  void SelectItem(int32_t bag, uint16_t item, uint8_t grade, uint16_t secondValue);
  // Every slot of the bag holding the variant joins the selection; their number, at most 255.
  int32_t CollectMatchingSlots(int32_t bag, uint16_t item, uint16_t secondValue);
  static void AddToEscortSelection(uint16_t item, uint16_t secondValue, uint8_t grade);
  void AnswerCount(bool ok, int32_t count);
  // Fee per piece: the item's price / 20, at least 100; the total (64 bits) asked in the conversation
  // window when the money covers one piece, else "您的钱不够喔" and the window stays.
  void AskFee(uint16_t item);
  static int64_t FeePerPiece(uint16_t item);
  void AnswerFee(int32_t answer);
  void AnswerReceiverName(bool ok, const std::string& name);
  // One message 61 per run of equal grades among the first pieces to consign, then Finish.
  void SendConsignment(const std::string& name);

  // Ends the service: the window of the kind closed, the handle discarded, the inventory permission given
  // back. A handle of another kind only gives the permission back and stays.
  void Finish();

  uint8_t ServiceKind = 0;
  int32_t JobState = -1;  // the consigned-goods list: -1 asked, 1 listed, 2 nothing to give
  uint8_t ConsignCount = 0;
  uint16_t ChosenItem = 0;
  uint16_t ChosenSecondValue = 0;
  uint8_t ChosenGrade = 0;
  uint8_t RequestedJobKind = 0;
  uint16_t JobItem = 0;
  uint16_t JobSecondValue = 0;
  uint8_t JobGrade = 0;
  std::vector<TConsignedGoods> Consigned;
  std::vector<int32_t> Jobs;
};
extern TVO_BodyGaurdHandle* VO_BodyGaurdHandle;
TVO_BodyGaurdHandle& MakeBodyGaurdHandle(uint8_t serviceKind = 0);
// --- services: the handle as it is, or made with the service kind when absent.
TVO_BodyGaurdHandle& BodyGaurdHandleOfKind(uint8_t serviceKind);
void FreeBodyGaurdHandle();
// The close boxes of the agency's windows: Finish of the handle, then every agency window still open
// closes (a delivery's handle stays) and the inventory permission comes back.
void FinishBodyGaurd();
// The command menu's permission to open the inventory window, withdrawn while goods are consigned.
void SetInventoryPermission(bool allowed);
// The scene's agency actions (the scene checks the action rate where it applies).
void StartEscortConsign();
void StartEscortValuables();

// Post job items: 47073-47084, 47139-47146 and 47162.
bool IsPostJobItem(uint16_t item);

// The post office's job service: the job window (made with the handle, registered when the jobs arrive),
// the job chosen (message 67, kind 1) and the carried job item handed in (message 60).
class TVO_PostOfficeHandle {
 public:
  TVO_PostOfficeHandle();
  ~TVO_PostOfficeHandle();
  TVO_PostOfficeHandle(const TVO_PostOfficeHandle&) = delete;
  TVO_PostOfficeHandle& operator=(const TVO_PostOfficeHandle&) = delete;

  // "您的身上已经有打工物品" while a post job item is carried; otherwise the window (not modal) lists the
  // wages.
  void ShowJobList();
  // Bag 3 up to its length: the first post job item becomes the carried one.
  bool FindJobItem();
  void DeliverJobItem();
  // A line chosen: a wage other than 0 sends message 67 with kind 1 and ends the service.
  void ChooseJob(int32_t line);

  uint16_t JobItem = 0;
  uint16_t JobSecondValue = 0;
  uint8_t JobGrade = 0;
  std::vector<int32_t> Jobs;
};
extern TVO_PostOfficeHandle* VO_PostOfficeHandle;
TVO_PostOfficeHandle& MakePostOfficeHandle();
// The handle as it is, or made when absent.
TVO_PostOfficeHandle& PostOfficeHandleOrMake();
void FreePostOfficeHandle();

// The NPC conversation window hidden, when it exists.
void HideConversationWindow();
