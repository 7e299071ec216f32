// Slot machines, key boxes, the box-opening ranking and the poke game (message 50, sub-codes 96-98,
// 101-104, 112, 113, 115, 116, 119, 120). The server decides every outcome; the windows animate the
// reels to the prize it names. The key boxes' prize list (115) also arrives as a body the client builds
// from its feature list, and is handled the same way.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "features/minigames/amusement_windows.h"
#include "features/minigames/key_box_laba.h"
#include "features/minigames/online_laba.h"
#include "features/minigames/poke_board.h"
#include "features/minigames/prize_ring_laba.h"
#include "handlers/event_records.h"
#include "handlers/server_event_rows.h"
#include "items/event_item_rules.h"
#include "media/item_table_view.h"
#include "services/ticker.h"

namespace {

using TReel = TOwnEventValues::Reel;

constexpr size_t kSlotReelRecord = 4;
constexpr size_t kSlotPrizeNameBytes = 65;
constexpr uint16_t kSlotSpecialUnit = 37505;

std::string SlotItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// The records of a run that fills the rest of the body, at most `most`; a record cut short at the end
// reads its missing bytes as zero.
std::vector<std::string> SlotRecords(TBodyReader& reader, size_t size, size_t most) {
  std::vector<std::string> records;
  while (!reader.AtEnd() && records.size() < most) {
    records.push_back(ReadPaddedRecord(reader, size));
  }
  return records;
}

TReel ReadReel(TBodyReader& reader) {
  TReel reel;
  reel.Kind = reader.Named("kind").Byte();
  reel.Item = reader.Named("item").Word();
  reel.Count = reader.Named("count").Byte();
  return reel;
}

// A reel from a whole (padded) record.
TReel ReelOf(const std::string& record) {
  TBodyReader reader(record);
  return ReadReel(reader);
}

bool SameReel(const TReel& a, const TReel& b) {
  return a.Kind == b.Kind && a.Item == b.Item && a.Count == b.Count;
}

// Reel entries 1, 2 ... take the records in a random order of 1..reels: entry k gets the record whose
// number comes k-th; numbers without a record leave zero entries.
template <size_t Reels>
void ShuffleIntoReels(std::array<TReel, Reels>& reels, const std::vector<std::string>& records) {
  reels.fill(TReel{});
  const std::string order = RandomPermutationText(
      static_cast<int32_t>(Reels), 1, [](int32_t count) { return static_cast<int32_t>(Random(count)); });
  for (size_t k = 0; k < Reels && 2 * k + 1 < order.size(); ++k) {
    const size_t number = static_cast<size_t>(std::stoi(order.substr(2 * k, 2)));
    if (number >= 1 && number <= records.size()) reels[k] = ReelOf(records[number - 1]);
  }
}

// The first reel entry 1..n equal to `reel`, 0 when none.
template <size_t Reels>
uint8_t ReelPosition(const std::array<TReel, Reels>& reels, const TReel& reel) {
  for (size_t k = 0; k < Reels; ++k) {
    if (SameReel(reels[k], reel)) return static_cast<uint8_t>(k + 1);
  }
  return 0;
}

// 96: the prize-ring slot machine opened (made from the current board when there is none), or why not.
void SlotMachineOpened(TBodyReader& reader) {
  switch (reader.Named("result").Byte()) {
    case 1:
      OpenPrizeRingLaba();
      break;
    case 2:
      PostTicker(GB("点数不足"));
      break;
    case 3:
      PostTicker(GB("资格不符"));
      break;
    case 4:
      PostTicker(GB("物品种类不对"));
      break;
    default:
      break;
  }
}

// 97: the prize the light runs to (0: not enough points); a prize the board does not hold starts nothing.
void SlotMachinePrize(TBodyReader& reader) {
  const uint16_t item = reader.Named("prize").Word();
  if (item == 0) {
    PostTicker(GB("点数不足"));
    return;
  }
  if (Zeb_Laba != nullptr) Zeb_Laba->StartSpin(item);
}

// 98: the double-or-nothing draw's result.
void SlotMachineDraw(TBodyReader& reader) {
  reader.Named("spare").Word();
  const uint8_t result = reader.Named("draw result").Byte();
  if (Zeb_Laba != nullptr) Zeb_Laba->StartDraw(result);
}

// 101: a poke board opened (or refreshed): game value, serial and up to 100 square bytes, column by
// column; a body that ends before the squares opens nothing.
void PokeBoardOpened(TBodyReader& reader) {
  const uint16_t value = reader.Named("game value").Word();
  const int32_t serial = reader.Named("game serial").Long();
  const std::string squares = reader.Rest();
  if (squares.empty()) return;
  TZeb_HappyPoke* board = MakePokeBoard();
  if (board == nullptr) return;
  board->LoadBoard(value, serial, squares);
  board->ShowModal();
}

// 102: a square poked and the board's counters; another board's are ignored.
void PokeBoardCounters(TBodyReader& reader) {
  reader.Named("spare").Word();
  const int32_t serial = reader.Named("game serial").Long();
  const uint8_t column = reader.Named("column").Byte();
  const uint8_t row = reader.Named("row").Byte();
  const uint8_t third = reader.Named("third counter").Byte();
  const uint8_t first = reader.Named("first counter").Byte();
  const uint8_t second = reader.Named("second counter").Byte();
  if (Zeb_HappyPoke == nullptr || Zeb_HappyPoke->GameSerial != serial) return;
  TZeb_HappyPoke& board = *Zeb_HappyPoke;
  if (column != 0) board.MarkSquare(column, row);
  board.FirstCounter = first;
  board.SecondCounter = second;
  board.ThirdCounter = third;
}

// 103: the own poke's outcome; an outcome for another board gives this one up.
void PokeResult(TBodyReader& reader) {
  reader.Named("spare").Word();
  const int32_t serial = reader.Named("game serial").Long();
  const uint8_t column = reader.Named("column").Byte();
  const uint8_t row = reader.Named("row").Byte();
  const uint8_t result = reader.Named("result").Byte();
  const uint16_t item = reader.Named("prize").Word();
  const uint8_t count = reader.Named("count").Byte();
  if (Zeb_HappyPoke == nullptr) return;
  TZeb_HappyPoke& board = *Zeb_HappyPoke;
  if (board.GameSerial != serial) {
    board.QuitAndClose();
    return;
  }
  if (result >= 2 && result <= 4) {
    board.MarkSquare(column, row);
    PostTicker(result == 2 ? GB("铭谢惠顾..") : result == 3 ? GB("安慰奖..") : GB("头奖.."));
  } else if (result == 5) {
    PostTicker(GB("点数不足"));
  }
  board.Ready = 1;
  if (item >= 1)
    PostTicker(GB("获得 ") + CutToWholeCharacters(SlotItemName(item) + "*", kSlotPrizeNameBytes) +
               Format("%d", static_cast<int32_t>(count)));
}

// 104: the board ends.
void PokeBoardEnded(TBodyReader& /*reader*/) {
  QuitPokeBoard();
}

// 112: the online slot machine's board in a new random order, and the window shown.
void OnlineSlotReels(TBodyReader& reader) {
  if (qo_Role == nullptr) return;
  auto& reels = qo_Role->Events.OnlineReels;
  ShuffleIntoReels(reels, SlotRecords(reader, kSlotReelRecord, reels.size()));
  TKV_Online_Laba& window = OnlineSlotWindow();
  window.OnCellHover = [&window](int32_t cell) { window.ShowCellItemInfo(cell); };
  window.ShowModal();
}

// 113: the online slot machine's result: the light runs to its cell.
void OnlineSlotResult(TBodyReader& reader) {
  const TReel reel = ReadReel(reader);
  if (KV_Online_Laba == nullptr || qo_Role == nullptr) return;
  const uint8_t position = ReelPosition(qo_Role->Events.OnlineReels, reel);
  if (position == 0) return;
  ++KV_Online_Laba->Plays;
  KV_Online_Laba->StartReels(position);
}

// 115: the key boxes' prizes in a random order, and the window shown idle.
void KeyBoxReels(TBodyReader& reader) {
  if (qo_Role == nullptr) return;
  auto& reels = qo_Role->Events.BoxReels;
  ShuffleIntoReels(reels, SlotRecords(reader, kSlotReelRecord, reels.size()));
  TWOP_Laba& window = KeyBoxWindow();
  window.State = 0;
  window.ResultIndex = 0;
  window.OnCellHover = [&window](int32_t cell) { window.ShowCellItemInfo(cell); };
  window.CountKeys(true);
  window.ShowModal();
}

// The prize the special key shows for a count: some counts stand for one of several prizes.
uint16_t SpecialKeyPrize(uint8_t count, uint16_t item) {
  switch (count) {
    case 1: {
      static constexpr uint16_t kOne[] = {37269, 37271, 37511};
      return kOne[Random(3)];
    }
    case 2:
      return Random(2) == 0 ? 37272 : 37273;
    case 5:
      return Random(2) == 0 ? 37274 : 37275;
    case 10:
      return 37276;
    case 26:
      return 37510;
    case 66:
      return 37270;
    default:
      return item;
  }
}

// 116: a box opened: the light runs to the prize's cell, and the special key's congratulation is kept or
// told. With the special key the server sends the count only; the prize it stands for is drawn here, and
// that prize is the one the light looks for (its cells all hold the count 1), so that the text names the
// item the light stops on.
void KeyBoxResult(TBodyReader& reader) {
  TReel reel = ReadReel(reader);
  if (qo_Role == nullptr) return;
  std::string text;
  if (qo_Role->Events.BoxKeyItem == kSpecialKey) {
    reel.Item = SpecialKeyPrize(reel.Count, reel.Item);
    text = GB("恭喜获得") + SlotItemName(reel.Item) + SlotItemName(kSlotSpecialUnit) +
           Format("%d", static_cast<int32_t>(reel.Count)) + GB("个");
  }
  if (WOP_Laba == nullptr) {
    if (!text.empty()) PostTicker(text);
    return;
  }
  TWOP_Laba& window = *WOP_Laba;
  if (!text.empty()) {
    window.ResultText = text;
    reel.Count = 1;
  }
  const uint8_t position = ReelPosition(qo_Role->Events.BoxReels, reel);
  if (position == 0) return;
  ++window.Plays;
  window.StartReels(position);
}

// 119: a stake added to the boxes: the silver and gold keys counted again.
void KeyBoxStakeRaised(TBodyReader& /*reader*/) {
  if (WOP_Laba != nullptr) WOP_Laba->CountKeys(false);
  PostTicker(GB("加码成功.."));
}

// 120: the box-opening ranking; a ranking window made now takes the own count.
void BoxRankingReceived(TBodyReader& reader) {
  const uint16_t ownOpened = reader.Named("own boxes").Word();
  StoreBoxRanking(reader.Named("ranking").Rest());
  const bool made = WOP_KeyKing == nullptr;
  TWOP_KeyKing& window = KeyKingWindow();
  if (made) window.OwnOpened = ownOpened;
  window.FillAndShow();
}

constexpr TSubCodeRow kSlotGameRows[] = {
    {96, "slot machine opened", 1, AfterSubCode<SlotMachineOpened>},
    {97, "slot machine prize", 1, AfterSubCode<SlotMachinePrize>},
    {98, "slot machine draw", 1, AfterSubCode<SlotMachineDraw>},
    {101, "poke board", 1, AfterSubCode<PokeBoardOpened>},
    {102, "poke counters", 1, AfterSubCode<PokeBoardCounters>},
    {103, "poke result", 1, AfterSubCode<PokeResult>},
    {104, "poke board ended", 1, AfterSubCode<PokeBoardEnded>},
    {112, "online slot reels", 1, AfterSubCode<OnlineSlotReels>},
    {113, "online slot result", 1, AfterSubCode<OnlineSlotResult>},
    {115, "key box reels", 1, AfterSubCode<KeyBoxReels>},
    {116, "key box result", 1, AfterSubCode<KeyBoxResult>},
    {119, "key box stake raised", 1, AfterSubCode<KeyBoxStakeRaised>},
    {120, "box ranking", 1, AfterSubCode<BoxRankingReceived>},
};

}  // namespace

std::span<const TSubCodeRow> SlotGameRows() {
  return kSlotGameRows;
}
