// TB_Num_Gift_Form, the number lottery's results and prize window (the last four draws, the own tickets
// with their prizes, the drawn numbers, all players' prize groups with the first-prize winners, the prize
// pool with the own share, and the start of a redemption), and the rows of an own-ticket listing that the
// draw animation's ticket list writes too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"
#include "ui/form.h"

class TB_ComboBox;
class TB_ListBox;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;

#pragma pack(push, 1)
// Eight prize counters of a draw or of one ticket kind: 3 common, 4 fourth, 5 third, 6 first, 7 second
// (0..2 are counted but never shown).
struct LotteryPrizeBlock {
  std::array<uint32_t, 8> counters;
};
// The six drawn numbers and the special number.
struct LotteryDrawRecord {
  std::array<uint8_t, 7> numbers;
};
// A first-prize winner: the name (empty: no entry) and the groups won.
struct LotteryWinnerRecord {
  ShortString<16> name;
  uint16_t groups;
};
// The prize pool of a draw: the signed total, then each prize's pool and group count.
struct LotteryPrizePool {
  int64_t total;
  int64_t firstPool;
  uint32_t firstGroups;
  int64_t secondPool;
  uint32_t secondGroups;
  int64_t thirdPool;
  uint32_t thirdGroups;
  int64_t fourthPool;
  uint32_t fourthGroups;
};
#pragma pack(pop)
static_assert(sizeof(LotteryPrizeBlock) == 32);
static_assert(sizeof(LotteryDrawRecord) == 7);
static_assert(sizeof(LotteryWinnerRecord) == 19);
static_assert(offsetof(LotteryWinnerRecord, groups) == 17);
static_assert(sizeof(LotteryPrizePool) == 56);
static_assert(offsetof(LotteryPrizePool, firstGroups) == 16);
static_assert(offsetof(LotteryPrizePool, secondPool) == 20);
static_assert(offsetof(LotteryPrizePool, fourthGroups) == 52);

// The byte size of one own-ticket record of kind 1..5; 0 for any other kind.
size_t LotteryTicketRecordSize(uint8_t kind);

// How far an own-ticket listing got: the offset after its last whole record, and whether all its records
// were there.
struct TLotteryListingEnd {
  size_t offset = 0;
  bool complete = false;
};

// The rows of an own-ticket listing of kind 1..5 (another kind writes nothing): the header with the
// record count, then each whole record's rows while one remains. `firstZeroEnds` counts the smart wheel's
// numbers up to the first 0 byte (the ticket list) rather than all its non-zero bytes (the prize window).
// Each record read is appended to `kept` when given.
TLotteryListingEnd WriteLotteryTicketRows(TB_ListBox& list, uint16_t count, uint8_t kind,
                                          std::string_view data, bool firstZeroEnds,
                                          std::vector<std::string>* kept);

class TB_Num_Gift_Form : public Tqo_Form {
 public:
  static constexpr int32_t kListedDraws = 4;
  static constexpr uint8_t kWinnersKind = 6;
  static constexpr size_t kWinners = 10;
  // Prize counter indexes.
  static constexpr size_t kCommon = 3;
  static constexpr size_t kFourth = 4;
  static constexpr size_t kThird = 5;
  static constexpr size_t kFirst = 6;
  static constexpr size_t kSecond = 7;
  // A common prize pays this much per group.
  static constexpr int64_t kCommonPrize = 2000;

  // At (300, 50), 317 × 449, picture "lote04": the close box, the label, the draw choice with the draws
  // up to `currentDraw` (the last four), the query and redeem buttons and the list. The results of the
  // listed draws that have one (the current draw's only when `salesClosed`) are asked for (162/26).
  TB_Num_Gift_Form(uint16_t currentDraw, bool salesClosed);
  ~TB_Num_Gift_Form() override;

  // Shown, focused and modal.
  void ShowForm();
  // The query button: the chosen draw's own tickets (162/27) and, for a drawn draw, its prizes (162/29);
  // the listing and the totals start afresh. No listed draw chosen: "请选择期数".
  void QueryClick();
  // The redeem button: the chooser of what to redeem, for a listed draw that has its result.
  void RedeemClick();
  // The chooser's answer: the item chosen (1..6) is kept and the prize-exchange window opens.
  void RedeemChoice(bool ok, int32_t index);
  // The close box.
  void CloseClick();

  // The drawn numbers, then the prize groups, of the listed draws; another count than the listed draws'
  // is ignored, and only whole records are taken.
  void SetDrawResults(uint16_t count, std::string_view data);
  // An own-ticket listing of kind 1..5 with its prize block, or the first-prize winners (kind 6), which
  // show the queried draw's result.
  void AddTickets(uint16_t count, uint8_t kind, std::string_view data);
  // The prize pool of a draw and, once the draw is paid out, the own prizes with their shares; the
  // special rewards when the draw is `specialDraw` (the stage controller's special draw of 188/78).
  void ShowPrizePool(uint16_t draw, std::string_view block, uint16_t specialDraw);
  // The queried draw's numbers and all players' prize groups.
  void ShowDrawResult();
  // The own share of one prize: (pool div groups) × own count in 64 bits, 0 without groups.
  static int64_t PrizeShare(int64_t pool, uint32_t groups, uint32_t ownCount);

  void Paint() override;

  int32_t DrawIndex = -1;
  std::array<uint32_t, 8> PrizeTotals{};
  std::vector<LotteryDrawRecord> DrawNumbers;
  std::vector<LotteryPrizeBlock> DrawPrizeCounts;
  std::array<LotteryWinnerRecord, kWinners> FirstPrizeWinners{};
  uint8_t RedeemItem = 0;
  // The own tickets of kinds 1..5 as listed.
  std::array<std::vector<std::string>, 5> OwnTickets;

  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Label* drawLabel = nullptr;
  TB_ComboBox* drawChoice = nullptr;
  Tqo_Button* queryButton = nullptr;
  Tqo_Button* redeemButton = nullptr;
  TB_ListBox* list = nullptr;

 private:
  // The index of the chosen listed draw, or -1 with "请选择期数".
  int32_t ChosenDraw() const;
  void AddRow(const std::string& text);
  // The prize lines of a kind's prize block, added to the totals.
  void AddPrizeLines(uint8_t kind, const LotteryPrizeBlock& block);
  void SetWinners(std::string_view data);
  int32_t background_ = -1;
};

// The window while it exists; null otherwise.
extern TB_Num_Gift_Form* B_Num_Gift_Form;

// Made from the ticket window's current draw and sales state and registered when missing.
void OpenNumberGiftForm();
// The effect it stands for ends; the window, when it exists, leaves modality and the window list and is
// freed after this tick's handlers.
void CloseNumberGiftForm();
