// Fixture writers for event scripts, text archive entries and map-object files.
#include "support/event_archive_writer.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "scene/event_archive_format.h"
#include "support/byte_builder.h"
#include "support/lzss_packer.h"
#include "support/mrg_writer.h"

namespace {

// Serialises fixture structs into the little-endian byte layouts of event scripts, text entries
// and map-object files, and packs them into archives. The Put helpers append to one growing
// string, so the order of the calls is the file layout. EventScriptFixture::Bytes runs through
// events, conditions and effects, where a kind byte selects the fields that follow. Packed entries
// go through PackedEntry, while text entries carry a gzip body of their own.
void PutShortString(std::string& out, const std::string& text, size_t fieldBytes) {
  // The length byte counts towards the field: a 21-byte field holds at most 20 bytes of text.
  // Longer text is cut at that byte, even inside a multi-byte character, and shorter text is
  // padded with zeros, so the fields after it keep their offsets.
  const size_t n = std::min(text.size(), fieldBytes - 1);
  PutLe8(out, static_cast<uint32_t>(n));
  out.append(text, 0, n);
  out.append(fieldBytes - 1 - n, '\0');
}

// An empty list still writes its count of zero, four bytes.
void PutLongs(std::string& out, const std::vector<int32_t>& list) {
  PutLe32(out, static_cast<int32_t>(list.size()));
  for (const int32_t n : list) PutLe32(out, n);
}

void PutTests(std::string& out, const std::vector<TestEntry>& list) {
  PutLe32(out, static_cast<int32_t>(list.size()));
  for (const TestEntry& e : list) {
    PutLe16(out, e.Code);
    PutLe32(out, e.Amount);
  }
}

// Writes tagged blocks up to an end byte of 255, which is there even when no block is given. A tag
// above 2 is written as a bare byte without count or entries, so its fixture entries are dropped.
void PutBlocks(std::string& out, const std::vector<TaggedBlockFixture>& blocks) {
  for (const TaggedBlockFixture& block : blocks) {
    PutLe8(out, block.tag);
    if (block.tag > 2) continue;
    PutLe32(out, static_cast<int32_t>(block.entries.size()));
    for (const SkillTestEntry& e : block.entries) {
      PutLe16(out, e.Code);
      PutLe32(out, e.Amount);
      // Entries of tag 1 are ten bytes long, those of tags 0 and 2 six.
      if (block.tag == 1) PutLe32(out, e.Extra);
    }
  }
  PutLe8(out, 255);
}

// Turns the three lists into blocks in tag order and leaves out the empty ones. The zero given to
// Extra for tags 0 and 2 never reaches the output, because PutBlocks writes that field for tag 1
// alone.
std::vector<TaggedBlockFixture> BlocksOf(const std::vector<TestEntry>& tag0,
                                         const std::vector<SkillTestEntry>& tag1,
                                         const std::vector<TestEntry>& tag2) {
  std::vector<TaggedBlockFixture> blocks;
  auto asSkill = [](const std::vector<TestEntry>& list) {
    std::vector<SkillTestEntry> entries;
    for (const TestEntry& e : list) entries.push_back({e.Code, e.Amount, 0});
    return entries;
  };
  if (!tag0.empty()) blocks.push_back({0, asSkill(tag0)});
  if (!tag1.empty()) blocks.push_back({1, tag1});
  if (!tag2.empty()) blocks.push_back({2, asSkill(tag2)});
  return blocks;
}

// The kind decides which fields follow and in what order; a kind without a case writes its kind
// byte and nothing more. Given blocks replace the condition's own lists, and count for kinds 1 to
// 4 and 11 to 14; other kinds ignore them.
void PutCondition(std::string& out, const TLir_Condition& c, const std::vector<TaggedBlockFixture>* blocks) {
  PutLe8(out, c.Kind);
  switch (c.Kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 12:
    case 13:
    case 14:
      PutLe8(out, c.Flag);
      PutBlocks(out, blocks != nullptr ? *blocks : BlocksOf(c.ItemTests, c.SkillTests, c.AttributeTests));
      break;
    case 5:
      PutLe8(out, c.Flag);
      for (const int16_t w : c.Equip) PutLe16(out, static_cast<uint16_t>(w));
      break;
    case 6:
      for (const uint8_t b : c.Low) PutLe8(out, b);
      for (const uint8_t b : c.High) PutLe8(out, b);
      break;
    case 7:
      // The field order belongs to the kind: Compare comes before Select here, but after it in
      // kind 22.
      for (const int32_t v : {c.Compare, c.Select, c.Mode, c.Value, c.Mode2, c.Value2}) PutLe32(out, v);
      break;
    case 8:
      PutLe8(out, c.Flag);
      PutTests(out, c.AttributeTests);
      break;
    case 9:
      PutLe8(out, c.Flag);
      break;
    case 10:
    case 20:
      PutLe32(out, c.Select);
      break;
    case 15:
      for (const int32_t v : {c.Select, c.Value, c.Value2}) PutLe32(out, v);
      break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 21:
    case 27:
    case 28:
      for (const int32_t v : {c.Value, c.Value2}) PutLe32(out, v);
      break;
    case 22:
      for (const int32_t v : {c.Select, c.Compare, c.Value}) PutLe32(out, v);
      break;
    case 23:
    case 24:
    case 25:
    case 26:
      // Unlike kind 8, these kinds have no flag byte before the list.
      PutTests(out, c.AttributeTests);
      break;
    case 31:
      for (const int32_t v : {c.Select, c.Mode, c.Value}) PutLe32(out, v);
      break;
    case 32:
      for (const int32_t v : {c.Select, c.Mode, c.Value, c.Mode2, c.Value2}) PutLe32(out, v);
      break;
    default:
      break;
  }
}

void PutOptions(std::string& out, const std::vector<WarOptionEntry>& list) {
  PutLe32(out, static_cast<int32_t>(list.size()));
  for (const WarOptionEntry& e : list) {
    PutLe8(out, e.Tag);
    PutLe16(out, static_cast<uint16_t>(e.Value16));
    for (const int32_t v : {e.Value1, e.Value2, e.Value3}) PutLe32(out, v);
  }
}

// As with conditions, the kind selects the layout, and a kind without a case is its kind byte
// alone. Several kinds share the same struct members in a different order, so cases that look
// alike cannot be merged freely.
void PutEffect(std::string& out, const TLir_Effect& e) {
  PutLe8(out, e.Kind);
  switch (e.Kind) {
    case 1:
    case 21:
      PutLongs(out, e.TextIds);
      break;
    case 2: {
      const TLir_War& w = e.War;
      for (const int32_t v : {w.BattleId, w.WinEventNo, w.LoseEventNo}) PutLe32(out, v);
      PutLe8(out, w.Flag);
      PutLe8(out, w.BattleParam);
      PutLe32(out, static_cast<int32_t>(w.Enemies.size()));
      for (const WarEnemyEntry& enemy : w.Enemies) {
        PutLe16(out, static_cast<uint16_t>(enemy.Number));
        // The name takes 21 bytes whatever its length, so the enemy's bytes that follow stay at a
        // fixed distance.
        PutShortString(out, enemy.Name, 21);
        for (const uint8_t b : enemy.Bytes) PutLe8(out, b);
      }
      PutLe8(out, w.UseBattleValue);
      PutLe32(out, w.BattleValue);
      PutOptions(out, w.Settings);
      PutOptions(out, w.Options);
      break;
    }
    case 3:
      for (const int32_t v : {e.SceneId, e.CellX, e.CellY}) PutLe32(out, v);
      PutLe8(out, e.Facing);
      break;
    case 4:
    case 5:
      PutLe8(out, e.Flag1);
      PutLe8(out, e.Flag2);
      PutBlocks(out, BlocksOf(e.ItemList, e.SkillList, e.PairList));
      break;
    case 9:
      PutLe32(out, e.Code);
      PutLe32(out, static_cast<int32_t>(e.Answers.size()));
      for (const AnswerEntry& a : e.Answers) {
        PutLe32(out, a.TextNo);
        PutLe32(out, a.EventNo);
      }
      break;
    case 10:
    case 14:
    case 18:
    case 19:
    case 20:
    case 22:
    case 23:
      PutLe32(out, e.Code);
      break;
    case 11:
    case 36:
      PutLe32(out, e.Param);
      break;
    case 13:
      PutLe32(out, e.NumberA);
      PutLe32(out, e.NumberB);
      // The stored byte is the inverse of the member: Enabled 1 is written as 0, and Enabled 0 as
      // 1.
      PutLe8(out, e.Enabled != 0 ? 0 : 1);
      break;
    case 16:
      PutLongs(out, e.EventNos);
      break;
    case 25:
    case 26:
      // The two event numbers come from the War member, although no other battle field is written
      // for these kinds.
      for (const int32_t v : {e.Code, e.War.WinEventNo, e.War.LoseEventNo}) PutLe32(out, v);
      break;
    case 27:
    case 34:
      PutLe32(out, e.Code);
      PutLe32(out, e.Param);
      break;
    case 28:
      PutTests(out, e.PairList);
      break;
    case 29:
    case 30:
    case 31:
    case 35:
      // Param comes first here, the reverse of kinds 27 and 34.
      PutLe32(out, e.Param);
      PutLe32(out, e.Code);
      break;
    case 32:
      PutLe32(out, e.Code);
      PutLongs(out, e.EventNos);
      break;
    default:
      break;
  }
}

std::string Gzip(const std::string& data) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2");
  }
  // The buffer is sized for the worst case, so that a single deflate call with Z_FINISH can
  // complete the stream.
  std::string out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // Checked after deflateEnd, so that the stream's memory is released on failure too.
  if (result != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}

}  // namespace

std::string EventScriptFixture::Bytes() const {
  std::string out;
  // A stated count replaces the number in the file but not the events written, so a test can make
  // the two disagree. The counts of conditions and effects work the same way.
  PutLe32(out, statedEvents.value_or(static_cast<int32_t>(events.size())));
  for (const EventFixture& event : events) {
    // This name has no length byte: it is cut or zero-padded to its field, and one that fills the
    // field has no terminating zero.
    std::string name = event.name.substr(0, kEventNameBytes);
    name.resize(kEventNameBytes, '\0');
    out += name;
    PutLe8(out, event.status);
    PutLongs(out, event.conditions);
    PutLongs(out, event.effects);
  }
  PutLe32(out, statedConditions.value_or(static_cast<int32_t>(conditions.size())));
  for (size_t i = 0; i < conditions.size(); ++i) {
    const std::vector<TaggedBlockFixture>* blocks = nullptr;
    for (const auto& [number, given] : conditionBlocks) {
      // Numbers are positions from 0 in the condition list. If a number is given twice the later
      // blocks win, and one beyond the list has no effect.
      if (number == static_cast<int32_t>(i)) blocks = &given;
    }
    PutCondition(out, conditions[i], blocks);
  }
  PutLe32(out, statedEffects.value_or(static_cast<int32_t>(effects.size())));
  for (const TLir_Effect& effect : effects) PutEffect(out, effect);
  return out;
}

EventScriptFixture LeastEventScript() {
  EventScriptFixture script;
  // One event without conditions, whose effect list holds 0 for the single effect below.
  script.events.push_back({.name = "first", .status = 1, .effects = {0}});
  script.effects.push_back(TLir_Effect{.Kind = 14, .Code = 7});
  return script;
}

std::string PackedEntry(const std::string& unpacked) {
  const std::vector<uint8_t> packed = LzssPack(std::vector<uint8_t>(unpacked.begin(), unpacked.end()), true);
  return std::string(packed.begin(), packed.end());
}

// Lays out three sizes, the plain index and then the gzip body. Texts of 3 and 5 bytes give
// offsets 0 and 3, a body size of 8 and an index of 20 bytes after the 12-byte header.
std::string TextEntryBytes(const std::vector<TextFixture>& texts) {
  std::string body;
  std::string index;
  for (const TextFixture& t : texts) {
    PutLe32(index, t.number);
    PutLe16(index, static_cast<uint32_t>(t.text.size()));
    // The offset counts within the uncompressed body and must be taken before the text is
    // appended. The length above is that of the text before UnscrambleText, so the index holds as
    // long as that call keeps the byte count.
    PutLe32(index, static_cast<int32_t>(body.size()));
    body += UnscrambleText(t.text);
  }
  const std::string packed = Gzip(body);
  std::string out;
  PutLe32(out, static_cast<int32_t>(body.size()));
  PutLe32(out, static_cast<int32_t>(packed.size()));
  PutLe32(out, static_cast<int32_t>(texts.size()));
  return out + index + packed;
}

std::string MapObjectFileFixture::Bytes() const {
  std::string out;
  PutShortString(out, mapTag, kMapTagBytes);
  // As in the event script, a stated count changes this number alone; the objects written stay the
  // same.
  PutLe32(out, statedCount.value_or(static_cast<int32_t>(objects.size())));
  for (const MapObjectFixture& o : objects) {
    PutLe16(out, o.number);
    PutLe32(out, o.cellX);
    PutLe32(out, o.cellY);
    PutLe8(out, o.dir);
    PutLe16(out, o.id);
    PutShortString(out, o.name, kObjectNameBytes);
    PutLe16(out, o.tag);
    PutLe8(out, o.objType);
    PutLe32(out, o.width);
    PutLe32(out, o.height);
    PutLe8(out, o.moveKind);
    PutLe32(out, o.rangeX);
    PutLe32(out, o.rangeY);
    PutLe8(out, o.encounterRate);
    PutLe32(out, o.extraValue);
    for (const uint8_t b : o.bytesA) PutLe8(out, b);
    for (const uint8_t b : o.bytesB) PutLe8(out, b);
    PutLe8(out, o.shown);
    PutLongs(out, o.events);
    // Objects of type 3 carry twelve more bytes, the two requirements; the record of any other
    // type ends with its event list.
    if (o.objType != 3) continue;
    PutLe8(out, o.reqCode1);
    PutLe8(out, o.reqCompare1);
    PutLe32(out, o.reqAmount1);
    PutLe8(out, o.reqCode2);
    PutLe8(out, o.reqCompare2);
    PutLe32(out, o.reqAmount2);
  }
  return out;
}

MapObjectFileFixture LeastMapObjectFile() {
  MapObjectFileFixture file;
  file.objects.push_back({.number = 0, .cellX = 1, .cellY = 1, .events = {0}});
  return file;
}

// Takes the entries unpacked and packs each one before the archive is built, so callers must not
// pass bytes that went through PackedEntry already.
void WritePackedArchive(const ScratchDir& root, const std::string& archive,
                        const std::vector<std::pair<std::string, std::string>>& unpackedEntries) {
  std::vector<MrgFixtureEntry> entries;
  for (const auto& [name, bytes] : unpackedEntries) entries.push_back({name, PackedEntry(bytes)});
  root.Write(archive, MakeMrgArchive(entries));
}

void WriteTextArchive(const ScratchDir& root, const std::string& archive, const std::string& entry,
                      const std::vector<TextFixture>& texts) {
  // The entry goes in without PackedEntry, since its body is compressed already and its index must
  // stay readable.
  root.Write(archive, MakeMrgArchive({{entry, TextEntryBytes(texts)}}));
}
