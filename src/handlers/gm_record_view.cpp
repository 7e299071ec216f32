// The game master's messages: a player's full record listed in the text window and, while monitoring
// is on, appended to the monitor file (172/1; every other sub-code of 172 goes to the second level);
// chat bans and battle counts (140), a player's network address (141) and the lock list (156).
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "battle/arts/kf_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "hud/control_form.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/gm_tool_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// Turns four kinds of game master message into window lines, ticker notices and chat switches. For
// a record view, the body is copied into a TPlayerRecord, the line builders read it by fixed
// offsets into label and value pairs, and WindowLine or FileLine gives each pair its final text,
// so window and monitor file share one set of offsets. The window's list is complete before a
// service is called, and the file is written last, bounded by the item count found while listing.
// Battle counts and the lock list are also gathered whole before being shown.
constexpr uint8_t kRecordViewCode = 1;
constexpr size_t kPlayerRecordBytes = 5678;
constexpr size_t kNameBytes = 16;
// Base of the line count passed to ShowAttributeLines; filled items and optional lines are added
// to it.
constexpr int32_t kFixedWindowLines = 64;
constexpr char kMonitorFile[] = "ZEB_GM_monitor.txt";

// The player record copied into zeroed bytes: a short body leaves the missing fields 0, and every
// offset read below lies inside the record.
class TPlayerRecord {
 public:
  // Bytes beyond 5678 are ignored, so a longer body neither overruns the array nor raises an
  // error.
  explicit TPlayerRecord(std::string_view bytes) {
    std::memcpy(bytes_.data(), bytes.data(), std::min(bytes.size(), bytes_.size()));
  }
  uint8_t Byte(size_t at) const { return bytes_[at]; }
  // Low byte first: bytes 34 12 (hex) give 0x1234. Indexing is unchecked, so a new offset plus the
  // width of its field must stay within 5678.
  uint16_t Word(size_t at) const { return static_cast<uint16_t>(bytes_[at] | bytes_[at + 1] << 8); }
  uint32_t DWord(size_t at) const { return Word(at) | static_cast<uint32_t>(Word(at + 2)) << 16; }
  // The same four bytes as DWord, read as signed: FF FF FF FF is 4294967295 there and -1 here. The
  // choice between the two decides what the listing prints.
  int32_t Long(size_t at) const { return static_cast<int32_t>(DWord(at)); }
  double Double(size_t at) const {
    double value = 0;
    // Copied bytewise because the offset need not be aligned for a double. The bytes are taken in
    // the machine's own order, unlike Word, which fixes the order itself.
    std::memcpy(&value, bytes_.data() + at, sizeof value);
    return value;
  }
  // The name at offset 4, at most 16 bytes.
  std::string Name() const {
    // Byte 4 is the length and the text starts at 5. A length byte of 200 is cut to 16, so the
    // name never reads beyond offset 20.
    const size_t length = std::min<size_t>(Byte(4), kNameBytes);
    return std::string(reinterpret_cast<const char*>(bytes_.data() + 5), length);
  }

 private:
  std::array<uint8_t, kPlayerRecordBytes> bytes_{};
};

// A line of the listing: the label (UTF-8, without its colon) and the value as text.
struct TRecordLine {
  // Not owned: it must point to text that outlives the line, as the string literals used here do.
  const char* label;
  std::string value;
};

// The 64-bit parameter takes signed and unsigned 32-bit fields alike, so a DWord above 2147483647
// does not turn negative.
std::string Decimal(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

// The online time: units of 75 s, shown as units x 15 x 60 div 12; a product beyond the signed 32-bit
// range is an overflow.
std::string OnlineTimeText(uint32_t units) {
  // Widened before multiplying, so the range check sees the true product. 48 units give 43200,
  // shown as 3600; the largest count accepted is 2386092. The exception leaves
  // HandlePlayerRecordView while its list is still being built, so nothing is shown.
  const int64_t product = int64_t{units} * 15 * 60;
  if (product > std::numeric_limits<int32_t>::max()) throw EIntOverflow();
  return Decimal(product / 12);
}

// Window steps 2, 4 and 6 (the name line and the jail lines apart).
std::vector<TRecordLine> MainLines(const TPlayerRecord& r) {
  // The order here is the order of display in both window and file.
  std::vector<TRecordLine> lines = {
      {"玩家ID", Decimal(r.Long(0))},       {"所在场景编号", Decimal(r.Long(38))},
      {"玩家 X 座标", Decimal(r.Long(42))}, {"玩家 Y 座标", Decimal(r.Long(46))},
      {"实战经验", Decimal(r.DWord(92))},   {"累计上线时间", OnlineTimeText(r.DWord(187))},
      {"臂力", Decimal(r.Byte(74))},        {"胆识", Decimal(r.Byte(75))},
      {"悟性", Decimal(r.Byte(76))},        {"福缘", Decimal(r.Byte(77))},
      {"定力", Decimal(r.Byte(78))},        {"机敏", Decimal(r.Byte(79))},
      {"根骨", Decimal(r.Byte(80))},        {"学习点数", Decimal(r.Word(82))},
      {"负重", Decimal(r.Word(116))},       {"最大负重", Decimal(r.Word(121))},
      {"饮水", Decimal(r.Byte(123))},       {"煞气", Decimal(r.Long(124))},
      {"PK值", Decimal(r.Byte(128))},       {"悬赏累积金额", Decimal(r.Long(133))},
      {"窥", Decimal(r.Long(137))},         {"名声", Decimal(r.DWord(141))},
      {"性别", Decimal(r.Byte(195))},       {"门派", Decimal(r.Word(196))},
      {"师承", Decimal(r.Long(198))},       {"江湖历练", Decimal(r.DWord(206))},
  };
  return lines;
}

std::vector<TRecordLine> SkillLevelLines(const TPlayerRecord& r) {
  static constexpr const char* kLifeSkills[] = {"伐木等级", "木匠等级", "织布等级", "裁缝等级",
                                                "猎人等级", "采矿等级", "打铁等级", "铸剑等级",
                                                "农夫等级", "捕鱼等级", "厨师等级"};
  std::vector<TRecordLine> lines = {{"读书识字等级", Decimal(r.Word(353))},
                                    {"交易之道等级", Decimal(r.Word(359))},
                                    {"门派技能等级", Decimal(r.Byte(216))}};
  // One level byte every 5 bytes, from 511 to 561, so the labels must keep the record's order.
  for (size_t k = 0; k < std::size(kLifeSkills); ++k)
    lines.push_back({kLifeSkills[k], Decimal(r.Byte(511 + 5 * k))});
  return lines;
}

std::vector<TRecordLine> BasicArtLines(const TPlayerRecord& r) {
  static constexpr const char* kBasicArts[] = {"基本刀法等级", "基本枪法等级", "基本剑法等级", "基本鞭法等级",
                                               "基本棍法等级", "基本内功等级", "基本刺术等级", "基本轻功等级",
                                               "基本毒术等级", "基本医术等级", "基本阵法等级", "搏击格斗等级",
                                               "闪躲纵跃等级", "拆招卸力等级", "基本暗器等级"};
  std::vector<TRecordLine> lines;
  // One level word every 6 bytes, from 263 to 347. The same step leads on to 353 and 359, which
  // SkillLevelLines already lists, so a label added here would show one of those again.
  for (size_t k = 0; k < std::size(kBasicArts); ++k)
    lines.push_back({kBasicArts[k], Decimal(r.Word(263 + 6 * k))});
  return lines;
}

std::vector<TRecordLine> JailLines(const TPlayerRecord& r) {
  return {{"要去监狱前的场景", Decimal(r.Word(4446))},
          {"要去监狱前的x值", Decimal(r.Long(4448))},
          {"要去监狱前的y值", Decimal(r.Long(4452))},
          {"要去监狱前的队长", Decimal(r.Long(4456))}};
}

// The window's form of a line: label, ":" and value.
std::string WindowLine(const TRecordLine& line) {
  return Utf8ToGb(line.label) + ":" + line.value;
}

// The monitor file's form: the full-width colon, except for two labels that keep their own.
std::string FileLine(const TRecordLine& line) {
  // Compared as text, not as pointers, and before conversion to GB. Renaming either of the two
  // labels in MainLines means renaming it here as well, or its line falls back to the full-width
  // colon.
  const std::string_view label = line.label;
  if (label == "机敏") return Utf8ToGb(line.label) + ": " + line.value;
  if (label == "窥") return Utf8ToGb(line.label) + "_" + line.value;
  return Utf8ToGb(line.label) + GB("：") + line.value;
}

// The 50 special-art entries: 16 from offset 367, 34 from offset 4646.
size_t ArtEntryOffset(size_t index) {
  // Entries are 9 bytes long, with the level word at +1 and the art number at +7. Index 15 is at
  // 502, index 16 jumps to 4646 and index 49 is at 4943. The first run ends at 511, where the life
  // skill levels begin.
  return index < 16 ? 367 + 9 * index : 4646 + 9 * (index - 16);
}
constexpr size_t kArtEntries = 50;
constexpr size_t kItemEntries = 400;
// Records of 8 bytes from offset 3712; the sixteenth ends right before the double at 3840.
constexpr size_t kLifeSkillRecords = 16;

size_t ItemEntryOffset(size_t index) {
  // Five bytes an entry: the item number in the first two, the 保存度 value in the last. Index 399
  // starts at 2640.
  return 645 + 5 * index;
}

std::string ItemLine(const TPlayerRecord& r, size_t index) {
  // Item number 0 is looked up and formatted like any other, so an empty entry yields a line too.
  const uint16_t item = r.Word(ItemEntryOffset(index));
  return ItemNameOfRecord(ItemRecordOfNumber(item)) + ":" + Decimal(item) + GB("   保存度:") +
         Decimal(r.Byte(ItemEntryOffset(index) + 4));
}

// "１" to "９" for entries 1 to 9, ASCII digits from 10 on.
std::string MonitorArtNumber(size_t number) {
  static constexpr const char* kFullWidth[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  // The number must be at least 1, since it indexes the table less one; the caller passes k + 1.
  return number <= 9 ? Utf8ToGb(kFullWidth[number - 1]) : Decimal(static_cast<int64_t>(number));
}

std::string MonitorTimeLine() {
  // Read once, so that all parts of the line belong to the same moment.
  const TSystemTime now = GetLocalTime();
  return GB("今天是") + Decimal(now.year) + GB("年") + Decimal(now.month) + GB("月") + Decimal(now.day) +
         GB("日现在是") + Decimal(now.hour) + GB("时") + Decimal(now.minute) + GB("分") +
         Decimal(now.second) + "." + Decimal(now.milliseconds) + GB("秒");
}

void WriteMonitorFile(const TPlayerRecord& r, size_t filledItems) {
  // A fixed name in the client's own folder: nothing the server sends goes into the path.
  const std::string path = ClientRoot + kMonitorFile;
  if (!CreateEmptyFile(path)) throw EInOutError("Cannot create the monitor file");
  // Without the service, or with an interval of 0 minutes, no listing is written.
  if (GmToolServices == nullptr || GmToolServices->GmMonitorIntervalMinutes() == 0) {
    TFileStream emptied(path, FileMode::Create);
    return;
  }
  std::string text;
  const auto add = [&text](const std::string& line) { text += line + "\r\n"; };
  add(MonitorTimeLine());
  add(GB("⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒"));
  add(GB("玩家姓名：") + r.Name());
  for (const TRecordLine& line : MainLines(r)) add(FileLine(line));
  for (const TRecordLine& line : SkillLevelLines(r)) add(FileLine(line));
  for (const TRecordLine& line : BasicArtLines(r)) add(FileLine(line));
  // Only the run at offset 367 is written, numbered by position and with empty entries included.
  // The window skips empty entries, so one art can carry different numbers in the two listings.
  for (size_t k = 0; k < 16; ++k) {
    const size_t at = ArtEntryOffset(k);
    add(GB("特殊武功") + MonitorArtNumber(k + 1) + GB("：") + Decimal(r.Word(at + 7)));
    add(GB("特殊武功") + MonitorArtNumber(k + 1) + GB("等级：") + Decimal(r.Word(at + 1)));
  }
  for (const TRecordLine& line : JailLines(r)) add(FileLine(line));
  add("----- " + GB("物品") + " -----");
  for (size_t k = 0; k < filledItems; ++k) add(ItemLine(r, k));
  add(GB("　"));
  add(GB("　"));
  TAppendFile file;
  file.Open(path);
  file.Write(text);
  file.Close();
}

// Reasons of the lock list by code 1..12.
std::string LockReason(uint8_t code) {
  static constexpr const char* kReasons[] = {"没有login", "太多命令", "档头错误",   "发送一样的封包",
                                             "gm",        "加速器",   "偷修改资料", "check_byte",
                                             "使用外挂",  "Local 玛", "gm锁人",     "吃公家饭"};
  // Needs a code from 1 to 12; HandleLockList checks this before the call.
  return Utf8ToGb(kReasons[code - 1]);
}
constexpr uint8_t kLockReasons = 12;
constexpr size_t kBattleCountRecords = 6;

}  // namespace

std::string FormatLifeSkillRecord(std::string_view record) {
  static constexpr const char* kMarks[] = {"(日)", "(月)", "(星)"};
  static constexpr const char* kKinds[] = {"_伐木", "_木匠", "_织布", "_裁缝", "_猎人", "_采矿",
                                           "_打铁", "_铸剑", "_农夫", "_捕鱼", "_厨师"};
  // Reads 8 bytes: mark, kind, level word and signed experience.
  TBodyReader reader(record);
  const uint8_t mark = reader.Byte();
  const uint8_t kind = reader.Byte();
  const uint16_t level = reader.Word();
  const int32_t experience = reader.Long();
  std::string text;
  if (mark >= 1 && mark <= 3) text += Utf8ToGb(kMarks[mark - 1]);
  if (kind >= 1 && kind <= 11) text += Utf8ToGb(kKinds[kind - 1]);
  // Neither mark nor kind is known: the empty result tells the caller to leave the record out. One
  // known part is enough for a line.
  if (text.empty()) return text;
  // Level 6 with experience 250 gives a scale of 10 x 10 x 10 = 1000 and so 25%. Adding 4 keeps
  // the divisor at 160 or more, and 64 bits are needed because a high level word takes the scale
  // beyond 32 bits. The percentage is not clamped.
  const int64_t scale = (int64_t{level} + 4) * (int64_t{level} + 4) * 10;
  const int64_t percent = int64_t{experience} * 100 / scale;
  return text + GB(" 等级:") + Decimal(level) + "/" + Decimal(percent) + "%";
}

void HandlePlayerRecordView(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  if (reader.Byte() != kRecordViewCode) {
    // Gets the whole body, sub-code byte included, not what this reader has left.
    HandleFamily172(ctx, body);
    return;
  }
  // Offsets in the record count from the byte after the sub-code.
  const TPlayerRecord r(reader.RestView());
  std::vector<std::string> lines;
  int32_t optional = 0;
  lines.push_back(GB("玩家姓名:") + r.Name());
  for (const TRecordLine& line : MainLines(r)) lines.push_back(WindowLine(line));
  const double conception = r.Double(3840);
  // 0 stands for no time, which is also what a body ending before this field gives.
  if (conception != 0) {
    lines.push_back(GB("可怀孕时间:") + DateTimeToDisplayText(conception));
    ++optional;
  }
  for (const TRecordLine& line : SkillLevelLines(r)) lines.push_back(WindowLine(line));
  for (size_t k = 0; k < kLifeSkillRecords; ++k) {
    std::string record(8, '\0');
    for (size_t i = 0; i < 8; ++i) record[i] = static_cast<char>(r.Byte(3712 + 8 * k + i));
    std::string line = FormatLifeSkillRecord(record);
    if (line.empty()) continue;
    lines.push_back(std::move(line));
    ++optional;
  }
  for (const TRecordLine& line : BasicArtLines(r)) lines.push_back(WindowLine(line));
  for (const TRecordLine& line : JailLines(r)) lines.push_back(WindowLine(line));
  lines.push_back("----- " + GB("武功") + " -----");
  int32_t arts = 0;
  for (size_t k = 0; k < kArtEntries; ++k) {
    const size_t at = ArtEntryOffset(k);
    const uint16_t art = r.Word(at + 7);
    // Empty entries use up no number: with only entries 0 and 3 filled, the arts are listed as 1
    // and 2.
    if (art == 0) continue;
    ++arts;
    ++optional;
    lines.push_back(GB("特殊武功") + Decimal(arts) + ":" + Decimal(art) + " " + CatalogueArtName(art));
    lines.push_back(GB("特殊武功") + Decimal(arts) + GB("等级:") + Decimal(r.Word(at + 1)));
  }
  lines.push_back(GB("=== 拥有武功数量累计:") + Decimal(arts));
  lines.push_back("----- " + GB("物品") + " -----");
  size_t filledItems = 0;
  for (size_t k = 0; k < kItemEntries; ++k) {
    lines.push_back(ItemLine(r, k));
    if (r.Word(ItemEntryOffset(k)) != 0) ++filledItems;
  }
  if (GmToolServices != nullptr) {
    GmToolServices->QueueHideGmWindow();
    // The count is not lines.size(), because items count only when filled although all 400 entries
    // are in the list. Three filled items, a time line and two life skill records give 64 + 3 + 3
    // = 70.
    GmToolServices->ShowAttributeLines(lines,
                                       kFixedWindowLines + static_cast<int32_t>(filledItems) + optional);
    // Comes last, so a failure to create the file is raised after the window has its lines.
    if (GmToolServices->GmMonitoringOn()) WriteMonitorFile(r, filledItems);
  }
}

void HandleChatBanAndBattleCounts(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  switch (reader.Byte()) {
    case 1:
      PostTicker(GB("您已经被禁言了"));
      ChatAllowed = false;
      return;
    case 2:
      PostTicker(GB("您已经被解言了"));
      ChatAllowed = true;
      // Codes 1 and 3 each clear a different flag, and this one code lifts both bans.
      PublicChatAllowed = true;
      return;
    case 3:
      PostTicker(GB("您已经被禁言了"));
      PublicChatAllowed = false;
      return;
    case 5: {
      if (reader.AtEnd()) return;
      // Starts zeroed, so records the message does not carry are still listed, as 0.
      std::array<std::pair<uint16_t, uint8_t>, kBattleCountRecords> records{};
      size_t count = 0;
      while (!reader.AtEnd()) {
        // Checked before the write: a seventh record raises the error instead of running past the
        // array, and no line is shown.
        if (count == kBattleCountRecords) throw ERangeError();
        records[count].first = reader.Word();
        records[count].second = reader.Byte();
        ++count;
      }
      std::vector<std::string> lines;
      int64_t total = 0;
      for (const auto& [battles, value] : records) {
        lines.push_back(GB("获得实战:") + Decimal(battles) + GB(" 场次") + Decimal(value));
        total += battles;
      }
      lines.emplace_back();
      lines.push_back(GB("获得总实战:") + Decimal(total));
      // Six record lines, a blank one and the total make 8.
      if (GmToolServices != nullptr) GmToolServices->ShowAttributeLines(lines, 8);
      return;
    }
    default:
      return;
  }
}

void HandleOnlineAddress(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t playerId = reader.Long();
  // Everything after the id is shown as text, without being parsed.
  PostTicker(Decimal(playerId) + " IP: " + reader.Rest());
}

void HandleLockList(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  std::vector<std::string> lines;
  // Kept outside the callback so that it lasts from record to record: codes 3 and then 99 both
  // show 档头错误. It stays empty until a first known code arrives.
  std::string reason;
  // A record cut short ends the message before the window is filled.
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const int32_t playerId = r.Long();
    const uint8_t code = r.Byte();
    const uint16_t value = r.Word();
    // A code outside 1..12 repeats the reason of the line before.
    if (code >= 1 && code <= kLockReasons) reason = LockReason(code);
    lines.push_back(Decimal(playerId) + "    " + reason + "   " + Decimal(value));
  });
  // An empty body still gets here and passes an empty list.
  if (GmToolServices != nullptr) GmToolServices->ShowLockLines(lines, static_cast<int32_t>(lines.size()));
}
