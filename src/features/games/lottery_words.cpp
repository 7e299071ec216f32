// The lottery character tables and the prize requirements: what an allocation must hold for each prize
// and which characters its exchange takes, in the order they go out.
#include "features/games/lottery_words.h"

#include <algorithm>

#include "common/game_texts.h"
#include "link/msg_sender.h"

// Holds the names of the lottery characters and prizes and decides which characters a prize takes
// from an allocation. Each prize rule returns the list of entries to hand over, and an empty list
// means the prize is not met, so the test and the exchange cannot disagree. The list then goes
// with its sub-code into a body of three-byte entries, and ReadLotteryEntries decodes entries of
// the same layout. Kinds count from 1 while allocations are indexed from 0.
constinit const TextTable<1, kLotteryKinds> LotteryCharacterNames{
    // The verse "青山绿水映朝霞，明月清风伴客家".
    "青", "山", "绿", "水", "映", "朝", "霞", "明", "月", "清", "风", "伴", "客", "家",
    // The six weapons: blade, sword, claw, spear, whip, staff.
    "刀", "剑", "爪", "枪", "鞭", "棍",
    // Hiding, a thousand.
    "隐", "千"};

// The position is the prize number. The hints below, the cases of LotteryPrizeEntries and the
// exchange codes all depend on this order.
constinit const TextTable<0, kLotteryPrizes> LotteryPrizeNames{
    "《金玉满堂礼盒》", "《诗韵礼盒》", "《朝霞宝箱》",   "《黄金工具组》", "《上句礼袋》",
    "《下句礼袋》",     "《水字福袋》", "《五连珠宝盒》", "《五连珠锦囊》", "《四方宝盒》",
    "《四字小礼》",     "《逍遥刀》",   "《逍遥剑》",     "《逍遥爪》",     "《逍遥枪》",
    "《逍遥鞭》",       "《逍遥棍》",   "《隐身丹》",     "《千里寻踪仪》"};

constinit const TextTable<0, kLotteryPrizes> LotteryPrizeHints{
    "诗句十四字各一个，另加任意六个诗句字",
    "诗句十四字各一个",
    "「朝」「霞」「客」「家」各一个",
    "「朝」「霞」「客」「家」各一个，可选一件黄金工具",
    "上句七字各一个",
    "下句七字各一个",
    "六个「水」字，或三个以上「水」字加其他诗句字共六个",
    "诗句中相连的五个字各一个（句尾可接句首）",
    "诗句中相连的五个字各一个（句尾可接句首）",
    "四种不同的诗句字各一个",
    "任意四个诗句字",
    "一个「刀」字",
    "一个「剑」字",
    "一个「爪」字",
    "一个「枪」字",
    "一个「鞭」字",
    "一个「棍」字",
    "一个「隐」字",
    "一个「千」字"};

// The position is the tool number that LotteryExchangeCode adds to 10, so the last tool goes out
// as 15.
constinit const TextTable<0, kGoldenTools> GoldenToolNames{"黄金钓竿", "黄金十字镐", "黄金斧头",
                                                           "黄金锄头", "黄金锅子",   "黄金梭子"};

namespace {

// Prize 6 is about the verse's fourth character; prizes 2 and 3 about these four.
constexpr int32_t kWaterKind = 4;
// These are 朝, 霞, 客 and 家, listed in the order in which they go out.
constexpr std::array<int32_t, 4> kDawnKinds = {6, 7, 13, 14};
constexpr int32_t kRunLength = 5;
constexpr int32_t kExtraForFullVerse = 6;
constexpr int32_t kWaterSet = 6;
constexpr int32_t kWaterLeast = 3;
constexpr int32_t kFourKinds = 4;
// Prizes 11..18 take one of kind prize + 4 and go out with sub-code prize + 5.
constexpr int32_t kFirstSinglePrize = 11;

// The kind must be 1..22; kind 1 is at index 0, and there is no range test here.
int32_t AllocatedOf(const TLotteryAllocation& allocation, int32_t kind) {
  return allocation[static_cast<size_t>(kind - 1)];
}

void AddLotteryEntry(std::vector<TLotteryEntry>& entries, int32_t kind, int32_t count) {
  entries.push_back({static_cast<uint8_t>(kind), static_cast<uint16_t>(count)});
}

// One of each kind first..last when every one of them is allocated.
std::vector<TLotteryEntry> OneOfEachKind(const TLotteryAllocation& allocation, int32_t first, int32_t last) {
  std::vector<TLotteryEntry> entries;
  for (int32_t kind = first; kind <= last; ++kind) {
    // One missing kind drops what was gathered so far, since a partial list would be taken as a
    // met prize.
    if (AllocatedOf(allocation, kind) < 1) return {};
    AddLotteryEntry(entries, kind, 1);
  }
  return entries;
}

// `wanted` characters taken in kind order from the verse kinds, each giving at most what `left` holds
// (`skip` gives nothing); appended to the entries.
void TakeVerseInOrder(std::vector<TLotteryEntry>& entries, const TLotteryAllocation& left, int32_t wanted,
                      int32_t skip) {
  for (int32_t kind = 1; kind <= kLotteryVerseKinds && wanted > 0; ++kind) {
    if (kind == skip) continue;
    // With 4 wanted and 3, 0 and 5 left of kinds 1, 2 and 3, the entries are three of kind 1 and
    // one of kind 3.
    const int32_t taken = std::min(wanted, AllocatedOf(left, kind));
    if (taken <= 0) continue;
    AddLotteryEntry(entries, kind, taken);
    wanted -= taken;
  }
}

// A skip of 0 matches no kind, so the whole verse is summed. Negative counts add nothing.
int32_t VerseSum(const TLotteryAllocation& allocation, int32_t skip) {
  int32_t sum = 0;
  for (int32_t kind = 1; kind <= kLotteryVerseKinds; ++kind)
    if (kind != skip) sum += std::max(0, AllocatedOf(allocation, kind));
  return sum;
}

std::vector<TLotteryEntry> FullVerseAndSix(const TLotteryAllocation& allocation) {
  std::vector<TLotteryEntry> entries = OneOfEachKind(allocation, 1, kLotteryVerseKinds);
  // One of each takes 14, so at least 20 verse characters are needed: with 19 only 5 would remain
  // for the extra six.
  if (entries.empty() || VerseSum(allocation, 0) - kLotteryVerseKinds < kExtraForFullVerse) return {};
  TLotteryAllocation left = allocation;
  // The full set is taken off a copy first; otherwise the extra six could use the same characters
  // again. A kind may then have two entries, one from the set and one from the extra.
  for (int32_t kind = 1; kind <= kLotteryVerseKinds; ++kind) --left[static_cast<size_t>(kind - 1)];
  TakeVerseInOrder(entries, left, kExtraForFullVerse, 0);
  return entries;
}

std::vector<TLotteryEntry> DawnKinds(const TLotteryAllocation& allocation) {
  std::vector<TLotteryEntry> entries;
  for (const int32_t kind : kDawnKinds) {
    if (AllocatedOf(allocation, kind) < 1) return {};
    AddLotteryEntry(entries, kind, 1);
  }
  return entries;
}

std::vector<TLotteryEntry> WaterSet(const TLotteryAllocation& allocation) {
  const int32_t water = AllocatedOf(allocation, kWaterKind);
  std::vector<TLotteryEntry> entries;
  // Larger holdings still give exactly six: with 8 of them, 2 stay behind.
  if (water >= kWaterSet) {
    AddLotteryEntry(entries, kWaterKind, kWaterSet);
    return entries;
  }
  if (water < kWaterLeast || VerseSum(allocation, kWaterKind) < kWaterLeast) return {};
  // The 水 held go out first and other verse characters fill up to six, so 3 are followed by 3
  // others. Kind 4 is skipped in the filling because its count is already used.
  AddLotteryEntry(entries, kWaterKind, water);
  TakeVerseInOrder(entries, allocation, kWaterSet - water, kWaterKind);
  return entries;
}

// Five verse kinds in a row, kind 1 following kind 14: kinds are scanned from 1, a kind with nothing
// ends the run, and a run still open at kind 14 goes on with kinds 1 to 4.
std::vector<TLotteryEntry> FiveInARow(const TLotteryAllocation& allocation) {
  std::vector<TLotteryEntry> run;
  // There are 14 + 5 - 1 = 18 steps, the last of them at kind 4. That is just enough for the run
  // 14, 1, 2, 3, 4, and a run ends at five before any kind could repeat.
  for (int32_t step = 0; step < kLotteryVerseKinds + kRunLength - 1; ++step) {
    const int32_t kind = step % kLotteryVerseKinds + 1;
    if (AllocatedOf(allocation, kind) < 1) {
      run.clear();
      continue;
    }
    AddLotteryEntry(run, kind, 1);
    if (static_cast<int32_t>(run.size()) == kRunLength) return run;
  }
  return {};
}

std::vector<TLotteryEntry> FourKinds(const TLotteryAllocation& allocation) {
  std::vector<TLotteryEntry> entries;
  for (int32_t kind = 1; kind <= kLotteryVerseKinds && entries.size() < kFourKinds; ++kind)
    if (AllocatedOf(allocation, kind) >= 1) AddLotteryEntry(entries, kind, 1);
  if (entries.size() < kFourKinds) return {};
  return entries;
}

std::vector<TLotteryEntry> FourCharacters(const TLotteryAllocation& allocation) {
  // With the sum known to reach four, TakeVerseInOrder is sure to find them all.
  if (VerseSum(allocation, 0) < kFourKinds) return {};
  std::vector<TLotteryEntry> entries;
  TakeVerseInOrder(entries, allocation, kFourKinds, 0);
  return entries;
}

}  // namespace

int32_t LotteryKindOfName(const std::string& name) {
  for (int32_t kind = 1; kind <= kLotteryKinds; ++kind)
    if (LotteryCharacterNames[kind] == name) return kind;
  // Kinds start at 1, which leaves 0 free to mean that no name matched.
  return 0;
}

std::vector<TLotteryEntry> LotteryPrizeEntries(int32_t prize, const TLotteryAllocation& allocation) {
  switch (prize) {
    case 0:
      return FullVerseAndSix(allocation);
    case 1:
      return OneOfEachKind(allocation, 1, kLotteryVerseKinds);
    case 2:
    case kGoldenToolPrize:
      return DawnKinds(allocation);
    case 4:
      // Kinds 1 to 7 are the first line of the verse; the next case takes 8 to 14, the second
      // line.
      return OneOfEachKind(allocation, 1, 7);
    case 5:
      return OneOfEachKind(allocation, 8, kLotteryVerseKinds);
    case 6:
      return WaterSet(allocation);
    case 7:
    case 8:
      return FiveInARow(allocation);
    case 9:
      return FourKinds(allocation);
    case 10:
      return FourCharacters(allocation);
    default:
      if (prize < kFirstSinglePrize || prize >= kLotteryPrizes) return {};
      // Prize 11 takes kind 15 (刀) and prize 18 takes kind 22 (千). First and last are equal, so
      // the list has one entry.
      return OneOfEachKind(allocation, prize + 4, prize + 4);
  }
}

bool LotteryPrizeMet(int32_t prize, const TLotteryAllocation& allocation) {
  return !LotteryPrizeEntries(prize, allocation).empty();
}

uint8_t LotteryExchangeCode(int32_t prize, int32_t tool) {
  static constexpr std::array<uint8_t, kFirstSinglePrize> kCodes = {1, 2, 3, 10, 4, 5, 6, 7, 24, 8, 9};
  // The tool is clamped, so a tool of 9 still gives 15 and cannot run into the codes of other
  // prizes. This return comes before the table, whose entry for the prize is therefore not read.
  if (prize == kGoldenToolPrize) return static_cast<uint8_t>(10 + std::clamp(tool, 0, kGoldenTools - 1));
  if (prize >= 0 && prize < kFirstSinglePrize) return kCodes[static_cast<size_t>(prize)];
  // Gives 16 for prize 11 and 23 for prize 18. Other prizes are not refused, so the caller must
  // pass 0..18.
  return static_cast<uint8_t>(prize + 5);
}

std::string LotteryExchangeBody(uint8_t code, const std::vector<TLotteryEntry>& entries) {
  std::string body(1, static_cast<char>(code));
  // Code 16 with one entry of kind 15 and count 1 gives the bytes 16, 15, 1, 0.
  for (const TLotteryEntry& entry : entries)
    body += static_cast<char>(entry.kind) + Tqo_MsgSender::WordToBytes(entry.count);
  return body;
}

std::vector<TLotteryEntry> ReadLotteryEntries(const std::string& body) {
  constexpr size_t kEntryBytes = 3;
  std::vector<TLotteryEntry> entries;
  // The whole entry must fit before it is read: a body of 7 bytes gives two entries and the last
  // byte is ignored.
  for (size_t at = 0; at + kEntryBytes <= body.size(); at += kEntryBytes) {
    const auto kind = static_cast<uint8_t>(body[at]);
    if (kind < 1 || kind > kLotteryKinds) continue;
    // Each byte is made unsigned before it is joined, because a signed char above 127 would spread
    // its sign bits over the result. The bytes 0x2C and 0x01 give 300.
    const auto count =
        static_cast<uint16_t>(static_cast<uint8_t>(body[at + 1]) | (static_cast<uint8_t>(body[at + 2]) << 8));
    entries.push_back({kind, count});
  }
  return entries;
}
