// The number lottery's prize window: the draw choice, the own-ticket listings with their prize blocks,
// the drawn numbers and prize groups, the winners, the prize pool with the own shares, and the
// redemption chooser.
#include "features/commerce/lottery_prize_form.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/amusement_services.h"
#include "services/commerce_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/row_list_box.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player choose one of the latest draws, sends the requests for it through qo_MsgSender
// and writes the answers as text rows into one list box. The constructor sizes the per-draw tables
// and requests their contents, which SetDrawResults fills; QueryClick then fixes the queried draw
// and clears what the previous query left. AddTickets lists tickets and adds their prize counters
// to PrizeTotals, and ShowPrizePool turns those totals into the player's shares, so it has to run
// after the ticket listings. WriteLotteryTicketRows takes the list as a parameter and so can serve
// other windows too.
TB_Num_Gift_Form* B_Num_Gift_Form = nullptr;

namespace {

// Serves as the record size of kinds 1 and 2 and also as the index of the special number, which
// follows the six drawn ones in LotteryDrawRecord.
constexpr size_t kPrizeGroupNumbers = 6;
constexpr size_t kPrizeRowWidth = 8;
constexpr size_t kPrizeWideRowWidth = 9;
constexpr size_t kPrizeDirectNumbers = 49;
constexpr size_t kPrizeSmartFirst = 5;
constexpr size_t kPrizeSmartOthers = 48;
constexpr size_t kPrizeComboGroup = 48;
// Bytes ahead of the first number group in a kind 5 record; PrizeRecordRows reads only the first
// of them.
constexpr size_t kPrizeComboFirst = 2;
constexpr uint16_t kPrizeLabelColour = 0x0841;

// Registration is a side effect of initialising this constant. A window made through the factory
// lists draws 7 to 10 with sales open, and the factory itself does not set B_Num_Gift_Form.
const bool kNumGiftRegistered = RegisterWindowFactory(
    "TB_Num_Gift_Form", []() -> Tqo_GrBasic* { return new TB_Num_Gift_Form(10, false); });

// A record of the packed layout copied out of the bytes at `offset` (the caller checked the size).
template <typename TRecord>
TRecord PrizeRecordAt(std::string_view data, size_t offset) {
  // Copied rather than cast in place, because a record can start at any byte: after three 7-byte
  // draw records the first prize block begins at offset 21, unaligned for its 32-bit counters.
  // TRecord must be trivially copyable.
  TRecord record;
  std::memcpy(&record, data.data() + offset, sizeof(TRecord));
  return record;
}

std::string PrizeNumber(uint8_t number) {
  return Format("%02d", number);
}

std::string PrizeCount(int64_t value) {
  // The cast matches the argument to %lld on platforms where int64_t is long rather than long
  // long.
  return Format("%lld", static_cast<long long>(value));
}

// The numbers of a field: up to its first 0 byte, or all its non-zero bytes.
std::string PrizeNumbersOf(std::string_view field, bool firstZeroEnds) {
  // The bytes 5, 0, 9 give only 5 when the first zero ends the field, and 5 and 9 when it does
  // not.
  std::string numbers;
  for (const char c : field) {
    if (c == 0) {
      if (firstZeroEnds) break;
      continue;
    }
    numbers += c;
  }
  return numbers;
}

// Numbers in rows: a row is written once it holds its width (the first row `firstWidth`, later rows 8)
// and keeps its last ","; the rest is written without its last ",", so a list that fills its last row
// exactly is followed by an empty row.
void PrizeNumberRows(TB_ListBox& list, std::string_view numbers, size_t firstWidth) {
  // With firstWidth 9, twenty numbers give rows of 9, 8 and 3; seventeen give rows of 9 and 8 and
  // then the empty row.
  std::string row;
  size_t inRow = 0;
  size_t width = firstWidth;
  for (const char c : numbers) {
    row += PrizeNumber(static_cast<uint8_t>(c)) + ",";
    if (++inRow < width) continue;
    list.AddItem(row);
    row.clear();
    inRow = 0;
    width = kPrizeRowWidth;
  }
  // The check is needed because pop_back on an empty string is undefined. The row is added either
  // way, so an empty `numbers` still writes one empty row.
  if (!row.empty()) row.pop_back();
  list.AddItem(row);
}

// One row of numbers joined by "," (no trailing ",").
std::string PrizeNumberLine(std::string_view numbers) {
  std::string row;
  for (const char c : numbers) {
    if (!row.empty()) row += ",";
    row += PrizeNumber(static_cast<uint8_t>(c));
  }
  return row;
}

const std::string& PrizeKindName(uint8_t kind) {
  // The function returns a reference, so the empty name for an unknown kind needs static storage.
  static const std::string none;
  switch (kind) {
    case 1:
      return GB("玩家选号");
    case 2:
      return GB("电脑选号");
    case 3:
      return GB("连碰包牌");
    case 4:
      return GB("聪明包牌");
    case 5:
      return GB("组合包牌");
    default:
      return none;
  }
}

// `record` must have the full size of its kind, since the fixed offsets below rely on it.
// `firstZeroEnds` affects kind 4 alone: kinds 3 and 5 always stop at the first zero, while kinds 1
// and 2 print all six bytes, a zero as "00".
void PrizeRecordRows(TB_ListBox& list, uint8_t kind, uint16_t index, std::string_view record,
                     bool firstZeroEnds) {
  const std::string ordinal = GB("第") + Format("%u", index);
  switch (kind) {
    case 1:
    case 2:
      list.AddItem(PrizeNumberLine(record));
      return;
    case 3: {
      const std::string numbers = PrizeNumbersOf(record, true);
      list.AddItem(ordinal + GB("组有") + Format("%zu", numbers.size()) + GB("个数字："));
      PrizeNumberRows(list, numbers, kPrizeRowWidth);
      return;
    }
    case 4: {
      const std::string first = PrizeNumbersOf(record.substr(0, kPrizeSmartFirst), firstZeroEnds);
      const std::string others =
          PrizeNumbersOf(record.substr(kPrizeSmartFirst, kPrizeSmartOthers), firstZeroEnds);
      list.AddItem(ordinal + GB("组号码："));
      list.AddItem(GB("优先使用的号码数：") + Format("%zu", first.size()));
      if (!first.empty()) list.AddItem(PrizeNumberLine(first));
      list.AddItem(GB("其他可使用的号码数：") + Format("%zu", others.size()));
      // The emptiness check keeps PrizeNumberRows from adding its empty row for a group without
      // numbers.
      if (!others.empty()) PrizeNumberRows(list, others, kPrizeWideRowWidth);
      list.AddItem("");
      return;
    }
    case 5: {
      // Layout of the 98 bytes: byte 0 is the used count printed below, byte 1 is skipped, bytes 2
      // to 49 hold the first group and bytes 50 to 97 the second.
      const std::string first = PrizeNumbersOf(record.substr(kPrizeComboFirst, kPrizeComboGroup), true);
      const std::string second =
          PrizeNumbersOf(record.substr(kPrizeComboFirst + kPrizeComboGroup, kPrizeComboGroup), true);
      list.AddItem(ordinal + GB("组号码："));
      list.AddItem(GB("第一组数字数:") + Format("%zu", first.size()) + GB("个:"));
      // Plain char may be signed, so without the cast a byte above 127 would be widened as a
      // negative number and print as a huge count.
      list.AddItem(GB("第一组数字使用数:") + Format("%u", static_cast<uint8_t>(record[0])));
      if (!first.empty()) PrizeNumberRows(list, first, kPrizeWideRowWidth);
      list.AddItem(GB("第二组数字数:") + Format("%zu", second.size()) + GB("个:"));
      if (!second.empty()) PrizeNumberRows(list, second, kPrizeWideRowWidth);
      list.AddItem("");
      return;
    }
    default:
      return;
  }
}

// The ticket window's current draw and whether its sales are closed (its result is out).
uint16_t PrizeCurrentDraw() {
  // Zero stands for no known draw, and the constructor treats it as such.
  return CommerceServices != nullptr ? CommerceServices->TicketDrawNumber() : 0;
}

bool PrizeSalesClosed() {
  return CommerceServices != nullptr && CommerceServices->TicketDrawn();
}

}  // namespace

// The sizes are 6 for kinds 1 and 2, 49 for kind 3, 53 for kind 4 and 98 for kind 5. Callers also
// use the 0 result as their test for a valid kind, so a new kind needs a size here, a case in
// PrizeRecordRows and room in OwnTickets.
size_t LotteryTicketRecordSize(uint8_t kind) {
  switch (kind) {
    case 1:
    case 2:
      return kPrizeGroupNumbers;
    case 3:
      return kPrizeDirectNumbers;
    case 4:
      return kPrizeSmartFirst + kPrizeSmartOthers;
    case 5:
      return kPrizeComboFirst + 2 * kPrizeComboGroup;
    default:
      return 0;
  }
}

TLotteryListingEnd WriteLotteryTicketRows(TB_ListBox& list, uint16_t count, uint8_t kind,
                                          std::string_view data, bool firstZeroEnds,
                                          std::vector<std::string>* kept) {
  const size_t size = LotteryTicketRecordSize(kind);
  if (size == 0) return {};
  list.AddItem(GB("您所购买的") + PrizeKindName(kind) + GB("共有") + Format("%u", count) + GB("组_"));
  TLotteryListingEnd end;
  for (uint16_t i = 0; i < count; ++i) {
    // The offset only grows by sizes already checked, so it never passes data.size() and the
    // unsigned subtraction cannot wrap. For kind 1 with a count of 3 and 14 bytes, two records are
    // written and the listing ends incomplete at offset 12.
    if (data.size() - end.offset < size) return end;
    const std::string_view record = data.substr(end.offset, size);
    PrizeRecordRows(list, kind, static_cast<uint16_t>(i + 1), record, firstZeroEnds);
    if (kept != nullptr) kept->emplace_back(record);
    end.offset += size;
  }
  // A count of 0 also ends here: the header row alone is a complete listing with offset 0.
  end.complete = true;
  return end;
}

TB_Num_Gift_Form::TB_Num_Gift_Form(uint16_t currentDraw, bool salesClosed) {
  SetBounds(300, 50, 317, 449);
  background_ = FindInterfacePictureId("lote04");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 292, 9, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseClick(); };
  drawLabel = new Tqo_Label(this);
  drawLabel->SetPosition(55, 25);
  drawLabel->SetTextColor(kPrizeLabelColour);
  drawLabel->SetBackColor(0);
  drawLabel->SetCaption(GB("期数"));
  drawChoice = new TB_ComboBox(this);
  drawChoice->MoveBy(100, 20);
  const bool simplified = IsSimplifiedChinese(false);
  queryButton = MakePictureButton<Tqo_Button>(this, 40, 63, 86, 30, simplified ? "lote12s" : "lote12");
  queryButton->onClick = [this](TObject*, int32_t) { QueryClick(); };
  redeemButton = MakePictureButton<Tqo_Button>(this, 190, 63, 86, 30, simplified ? "lote11s" : "lote11");
  redeemButton->onClick = [this](TObject*, int32_t) { RedeemClick(); };
  list = new TB_ListBox(this);
  list->MoveTo(29, 103);

  // With no known draw the result tables stay empty and nothing is requested, so ShowDrawResult
  // later finds no entry for this single item.
  if (currentDraw == 0) {
    drawChoice->AddItem("1");
    return;
  }
  // Draw 3 lists from 1, draw 4 also from 1, and draw 10 from 7. The branch for small draws keeps
  // the subtraction from going below 1.
  const uint16_t first =
      currentDraw < kListedDraws ? 1 : static_cast<uint16_t>(currentDraw - (kListedDraws - 1));
  // The counter is wider than the draw number so that the loop ends at draw 65535; a 16-bit
  // counter would wrap to 0 and never exceed it.
  for (uint32_t draw = first; draw <= currentDraw; ++draw) drawChoice->AddItem(Format("%u", draw));
  // With sales open the current draw has no result yet.
  const uint16_t last = salesClosed ? currentDraw : static_cast<uint16_t>(currentDraw - 1);
  // Table entry i belongs to item i of the draw choice. For draw 10 the items are 7 to 10; with
  // sales open there are three entries, for 7 to 9, and with sales closed four.
  const size_t entries = salesClosed ? size_t{currentDraw} - first + 1 : size_t{currentDraw} - first;
  DrawNumbers.assign(entries, LotteryDrawRecord{});
  DrawPrizeCounts.assign(entries, LotteryPrizeBlock{});
  if (qo_MsgSender != nullptr) qo_MsgSender->SendNumberLotteryRange(first, last);
}

TB_Num_Gift_Form::~TB_Num_Gift_Form() {
  // The comparison matters because a factory-made window may not be the one the global points to,
  // and its end must not clear the pointer to another.
  if (B_Num_Gift_Form == this) B_Num_Gift_Form = nullptr;
}

void TB_Num_Gift_Form::ShowForm() {
  OpenModalWindow(*this, this);
}

int32_t TB_Num_Gift_Form::ChosenDraw() const {
  // The text is looked up among the items, so text that matches no listed draw counts as no
  // choice.
  const int32_t index = drawChoice->IndexOf(drawChoice->GetText());
  if (index < 0) PostTicker(GB("请选择期数"));
  return index;
}

void TB_Num_Gift_Form::AddRow(const std::string& text) {
  list->AddItem(text);
}

void TB_Num_Gift_Form::QueryClick() {
  const int32_t index = ChosenDraw();
  if (index < 0) return;
  // AddTickets appends to OwnTickets and adds to PrizeTotals, so both must be emptied before new
  // answers arrive, or a second query would count the same prizes twice.
  for (std::vector<std::string>& tickets : OwnTickets) tickets.clear();
  PrizeTotals.fill(0);
  DrawIndex = index;
  list->Clear();
  // The draw choice's items are draw numbers of 16 bits.
  const auto draw = static_cast<uint16_t>(std::stoul(drawChoice->GetItem(index)));
  if (qo_MsgSender == nullptr) return;
  qo_MsgSender->SendNumberLotteryCmd(draw);
  if (draw <= PrizeCurrentDraw() || PrizeSalesClosed()) qo_MsgSender->SendNumberLotteryPick(draw);
}

void TB_Num_Gift_Form::RedeemClick() {
  const int32_t index = ChosenDraw();
  if (index < 0) return;
  const auto draw = static_cast<uint16_t>(std::stoul(drawChoice->GetItem(index)));
  // Only the current draw can lack a result, so earlier ones pass whatever the sales state.
  if (draw == PrizeCurrentDraw() && !PrizeSalesClosed()) {
    PostTicker(GB("本期尚未开奖"));
    return;
  }
  TB_ChooseForm::EnsureCreated();
  if (B_ChooseForm == nullptr) return;
  B_ChooseForm->Open(GB("请选择兑奖项目"),
                     [this](TObject*, bool ok, int32_t chosen) { RedeemChoice(ok, chosen); });
  // The order is a contract with RedeemChoice, which stores the index plus one: the first five
  // names line up with ticket kinds 1 to 5, and the sixth, redeeming everything, becomes 6.
  for (const std::string* item : {&GB("仅兑换自选号码"), &GB("仅兑换电脑选号"), &GB("仅兑换连碰包牌"),
                                  &GB("仅兑换聪明包牌"), &GB("仅兑换组合包牌"), &GB("全部兑换")})
    B_ChooseForm->AddName(*item);
}

void TB_Num_Gift_Form::RedeemChoice(bool ok, int32_t index) {
  if (!ok) return;
  if (index < 0) {
    PostTicker(GB("请选择选项"));
    return;
  }
  // Index 2 is stored as 3, the number of ticket kind 3. The limit keeps a larger index from
  // wrapping in the byte.
  RedeemItem = static_cast<uint8_t>(std::min(index + 1, 255));
  if (AmusementServices != nullptr) AmusementServices->ShowLottoExchange();
}

void TB_Num_Gift_Form::CloseClick() {
  CloseNumberGiftForm();
}

void TB_Num_Gift_Form::SetDrawResults(uint16_t count, std::string_view data) {
  // The data carries all number records first and then all prize blocks, so the count decides
  // where the blocks begin: for four draws they start at byte 28 and end at 156. A differing count
  // would misplace them.
  if (count != DrawNumbers.size()) return;
  size_t offset = 0;
  for (LotteryDrawRecord& record : DrawNumbers) {
    // Records already copied stay in place when the data runs out; the remaining ones keep their
    // earlier values.
    if (data.size() - offset < sizeof(LotteryDrawRecord)) return;
    record = PrizeRecordAt<LotteryDrawRecord>(data, offset);
    offset += sizeof(LotteryDrawRecord);
  }
  for (LotteryPrizeBlock& block : DrawPrizeCounts) {
    if (data.size() - offset < sizeof(LotteryPrizeBlock)) return;
    block = PrizeRecordAt<LotteryPrizeBlock>(data, offset);
    offset += sizeof(LotteryPrizeBlock);
  }
}

void TB_Num_Gift_Form::AddTickets(uint16_t count, uint8_t kind, std::string_view data) {
  // The winners must be stored first, because ShowDrawResult prints them under the first prize.
  if (kind == kWinnersKind) {
    SetWinners(data);
    ShowDrawResult();
    return;
  }
  if (LotteryTicketRecordSize(kind) == 0) return;
  const TLotteryListingEnd end =
      WriteLotteryTicketRows(*list, count, kind, data, false, &OwnTickets[kind - 1u]);
  // After a cut-off listing the remaining bytes are a partial record, so they must not be read as
  // a prize block.
  if (!end.complete) return;
  if (count > 0) {
    // A listing without its prize block ends after its last record.
    if (data.size() - end.offset < sizeof(LotteryPrizeBlock)) return;
    AddPrizeLines(kind, PrizeRecordAt<LotteryPrizeBlock>(data, end.offset));
  }
  AddRow("");
}

void TB_Num_Gift_Form::AddPrizeLines(uint8_t kind, const LotteryPrizeBlock& block) {
  AddRow(GB("您所购买的") + PrizeKindName(kind) + GB("中奖情形："));
  const auto line = [this, &block](const std::string& name, size_t counter) {
    AddRow(name + Format("%u", block.counters[counter]));
  };
  line(GB("头奖 x"), kFirst);
  line(GB("二奖 x"), kSecond);
  line(GB("三奖 x"), kThird);
  line(GB("四奖 x"), kFourth);
  line(GB("普奖 x"), kCommon);
  // The totals count as the 32-bit counters they are, wrapping past 2^32 - 1.
  for (size_t i = 0; i < PrizeTotals.size(); ++i) PrizeTotals[i] += block.counters[i];
}

void TB_Num_Gift_Form::SetWinners(std::string_view data) {
  // Whole records only; the name field's 16 bytes bound a longer length byte.
  for (size_t i = 0; i < kWinners; ++i) {
    const size_t offset = i * sizeof(LotteryWinnerRecord);
    FirstPrizeWinners[i] = data.size() >= offset + sizeof(LotteryWinnerRecord)
                               ? PrizeRecordAt<LotteryWinnerRecord>(data, offset)
                               : LotteryWinnerRecord{};
  }
}

void TB_Num_Gift_Form::ShowDrawResult() {
  // Also covers a listed draw without a result: with sales open the newest item's index equals the
  // table size, so nothing is written.
  if (DrawIndex < 0 || static_cast<size_t>(DrawIndex) >= DrawNumbers.size()) return;
  const std::string draw = drawChoice->GetItem(DrawIndex);
  const LotteryDrawRecord& numbers = DrawNumbers[static_cast<size_t>(DrawIndex)];
  const LotteryPrizeBlock& groups = DrawPrizeCounts[static_cast<size_t>(DrawIndex)];
  AddRow(GB("第") + draw + GB("期的开奖号码："));
  std::string row;
  for (size_t i = 0; i < kPrizeGroupNumbers; ++i) row += PrizeNumber(numbers.numbers[i]) + ",";
  AddRow(row + GB("特别号:") + PrizeNumber(numbers.numbers[kPrizeGroupNumbers]));
  AddRow("");
  AddRow(GB("第") + draw + GB("期所有玩家中奖总组数："));
  const auto line = [this, &groups](const std::string& name, size_t counter) {
    AddRow(name + Format("%u", groups.counters[counter]) + GB("组_"));
  };
  line(GB("头奖：共"), kFirst);
  for (const LotteryWinnerRecord& winner : FirstPrizeWinners) {
    if (winner.name.empty()) continue;
    AddRow(GB("由") + winner.name.str() + GB("获得") + Format("%u", winner.groups) + GB("组_"));
  }
  line(GB("二奖：共"), kSecond);
  line(GB("三奖：共"), kThird);
  line(GB("四奖：共"), kFourth);
  line(GB("普奖：共"), kCommon);
  AddRow("");
}

// The division comes first and drops the remainder, so a pool of 1000 over 3 groups pays 333 each
// and 666 for two own groups. The zero check prevents a division by zero.
int64_t TB_Num_Gift_Form::PrizeShare(int64_t pool, uint32_t groups, uint32_t ownCount) {
  if (groups == 0) return 0;
  return CheckedMul<int64_t>(pool / groups, ownCount);
}

void TB_Num_Gift_Form::ShowPrizePool(uint16_t draw, std::string_view block, uint16_t specialDraw) {
  if (block.size() < sizeof(LotteryPrizePool)) return;
  const auto pool = PrizeRecordAt<LotteryPrizePool>(block, 0);
  // A positive total shows only the accumulated pools and returns; the player's own prizes are
  // listed for a total of zero or less.
  if (pool.total > 0) {
    AddRow(GB("总奖金：") + PrizeCount(pool.total));
    AddRow(GB("上期累积奖金如下："));
    AddRow(GB("头奖：共：") + PrizeCount(pool.firstPool));
    AddRow(GB("二奖：共：") + PrizeCount(pool.secondPool));
    AddRow(GB("三奖：共：") + PrizeCount(pool.thirdPool));
    AddRow(GB("四奖：共：") + PrizeCount(pool.fourthPool));
    return;
  }
  AddRow(GB("本期乐透总彩金分布:"));
  AddRow(GB("头奖:") + PrizeCount(pool.firstPool) + GB("元"));
  AddRow(GB("二奖:") + PrizeCount(pool.secondPool) + GB("元"));
  AddRow(GB("三奖:") + PrizeCount(pool.thirdPool) + GB("元"));
  AddRow(GB("四奖:") + PrizeCount(pool.fourthPool) + GB("元"));
  AddRow("");
  AddRow(GB("您各奖所中的数量："));
  const bool special = draw == specialDraw;
  // Widened to 64 bits here so that the reward multiples below cannot wrap as 32-bit counters
  // would.
  const int64_t first = PrizeTotals[kFirst];
  const int64_t second = PrizeTotals[kSecond];
  const int64_t third = PrizeTotals[kThird];
  const std::string yuan = GB("元");
  const std::string pieces = " " + GB("个");
  if (first != 0) {
    const std::string share =
        PrizeCount(PrizeShare(pool.firstPool, pool.firstGroups, PrizeTotals[kFirst])) + yuan;
    AddRow(GB("头奖："));
    if (special) {
      AddRow(GB("易经洗髓丹,脱胎换骨丹X") + PrizeCount(first) + pieces);
      AddRow(share);
    } else {
      AddRow(GB("晶化钻X") + PrizeCount(first) + pieces + share);
    }
    AddRow("");
  }
  if (second != 0) {
    const std::string share =
        PrizeCount(PrizeShare(pool.secondPool, pool.secondGroups, PrizeTotals[kSecond])) + yuan;
    AddRow(GB("二奖："));
    if (special) {
      // Three second-prize groups in the special draw show 12 on this row and 6 on the next; in an
      // ordinary draw they show 6.
      AddRow(GB("乾坤丹X") + PrizeCount(4 * second) + GB("或小孩书包"));
      AddRow(GB("+乾坤丹X") + PrizeCount(2 * second) + pieces + share);
    } else {
      AddRow(GB("神威钻X") + PrizeCount(2 * second) + pieces + share);
    }
    AddRow("");
  }
  if (third != 0) {
    const std::string share =
        PrizeCount(PrizeShare(pool.thirdPool, pool.thirdGroups, PrizeTotals[kThird])) + yuan;
    AddRow(GB("三奖："));
    if (special) {
      AddRow(GB("替身娃娃X") + PrizeCount(6 * third) + pieces);
      AddRow(share);
    } else {
      AddRow(GB("替身娃娃X") + PrizeCount(3 * third) + pieces + share);
    }
    AddRow("");
  }
  if (PrizeTotals[kFourth] != 0) {
    AddRow(GB("四奖："));
    AddRow(PrizeCount(PrizeShare(pool.fourthPool, pool.fourthGroups, PrizeTotals[kFourth])) + yuan);
    AddRow("");
  }
  if (PrizeTotals[kCommon] != 0) {
    AddRow(GB("普奖："));
    // A fixed amount per group, independent of the pool: three groups give 6000.
    AddRow(PrizeCount(int64_t{PrizeTotals[kCommon]} * kCommonPrize) + yuan);
    AddRow("");
  }
}

void TB_Num_Gift_Form::Paint() {
  DrawInterfacePicture(background_, left, top, true);
}

void OpenNumberGiftForm() {
  // An existing window is kept as it is, with the draws it listed when it was made.
  if (B_Num_Gift_Form != nullptr) return;
  // The ticket window is made first: its draw and sales state decide the draws listed here.
  if (CommerceServices != nullptr) CommerceServices->OpenNumberTicketWindow();
  B_Num_Gift_Form = new TB_Num_Gift_Form(PrizeCurrentDraw(), PrizeSalesClosed());
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_Num_Gift_Form);
}

void CloseNumberGiftForm() {
  // Runs even when no window exists, so the effect is ended either way.
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
  if (B_Num_Gift_Form != nullptr) CloseOpenedWindow(B_Num_Gift_Form, B_Num_Gift_Form);
}
