// The event pack's archives: creating it with its records and text archives, loading a map's event
// script into the three tables, clearing them, and looking up and unscrambling texts.
#include "scene/event_archives.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

#include "common/format.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "media/lzss.h"
#include "media/mrg_file.h"
#include "platform/message_box.h"
#include "scene/event_archive_format.h"
#include "scene/event_archive_reader.h"
#include "scene/event_pack.h"

namespace {

// The checker has no state; one instance serves every event pack.
TLir_Check checkInstance;

// Inflates a gzip stream into at most `capacity` bytes; what was made before an error is kept.
std::string InflateGzip(const uint8_t* data, size_t size, size_t capacity) {
  // The buffer gets its full capacity first because zlib writes through a raw pointer and cannot
  // grow it; the resize at the end cuts it to the bytes made.
  std::string out(capacity, '\0');
  z_stream stream{};
  // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer, so a bare deflate or zlib
  // stream counts as damaged data.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return {};
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(capacity);
  const int result = inflate(&stream, Z_FINISH);
  const size_t made = capacity - stream.avail_out;
  // The inflate state is released before the result is judged, so that the throw below cannot leak
  // it.
  inflateEnd(&stream);
  // Z_BUF_ERROR means that the output filled up or the input ran out before the stream's end; the
  // bytes made so far are then returned, while damaged data raises.
  if (result != Z_STREAM_END && result != Z_BUF_ERROR && result != Z_OK) {
    throw EReadError("damaged text body");
  }
  out.resize(made);
  return out;
}

void ReadTestEntries(TArchiveReader& in, std::vector<TestEntry>& list) {
  // A record takes 6 bytes, a 2-byte code and a 4-byte amount. A count of 3 needs 18 bytes left,
  // or Count raises before the list is resized.
  list.resize(in.Count(6));
  for (TestEntry& e : list) {
    e.Code = in.Word();
    e.Amount = in.Long();
  }
}

void ReadSkillEntries(TArchiveReader& in, std::vector<SkillTestEntry>& list) {
  // The 10 bytes are the code (2), the amount (4) and the extra value (4); this number must follow
  // any change to the reads below.
  list.resize(in.Count(10));
  for (SkillTestEntry& e : list) {
    e.Code = in.Word();
    e.Amount = in.Long();
    e.Extra = in.Long();
  }
}

void ReadLongs(TArchiveReader& in, std::vector<int32_t>& list) {
  list.resize(in.Count(4));
  for (int32_t& n : list) n = in.Long();
}

// Blocks opened by a tag byte until tag 255: tag 0 and 2 carry 6-byte entries, tag 1 10-byte entries,
// any other tag nothing. A later block of a tag replaces the earlier list.
void ReadTaggedLists(TArchiveReader& in, std::vector<TestEntry>& tag0, std::vector<SkillTestEntry>& tag1,
                     std::vector<TestEntry>& tag2) {
  // Each list reader stops just behind its entries, where the next tag stands. Data without a
  // closing 255 raises once Byte finds nothing left.
  for (uint8_t tag = in.Byte(); tag != 255; tag = in.Byte()) {
    if (tag == 0) ReadTestEntries(in, tag0);
    if (tag == 1) ReadSkillEntries(in, tag1);
    if (tag == 2) ReadTestEntries(in, tag2);
  }
}

void ReadOptions(TArchiveReader& in, std::vector<WarOptionEntry>& list) {
  // 15 bytes a record: the tag (1), the 16-bit value (2) and three 4-byte values (12).
  list.resize(in.Count(15));
  for (WarOptionEntry& e : list) {
    e.Tag = in.Byte();
    e.Value16 = static_cast<int16_t>(in.Word());
    e.Value1 = in.Long();
    e.Value2 = in.Long();
    e.Value3 = in.Long();
  }
}

void ReadBattle(TArchiveReader& in, TLir_War& war) {
  war.BattleId = in.Long();
  war.WinEventNo = in.Long();
  war.LoseEventNo = in.Long();
  war.Flag = in.Byte();
  war.BattleParam = in.Byte();
  // An enemy takes 26 bytes: 2 for the number, 21 for the name field and 3 raw bytes. ShortString
  // moves past all 21 however short the name is, so the raw bytes line up.
  war.Enemies.resize(in.Count(26));
  for (WarEnemyEntry& e : war.Enemies) {
    e.Number = static_cast<int16_t>(in.Word());
    e.Name = in.ShortString(21);
    in.Bytes(e.Bytes, sizeof e.Bytes);
  }
  war.UseBattleValue = in.Byte();
  war.BattleValue = in.Long();
  ReadOptions(in, war.Settings);
  ReadOptions(in, war.Options);
}

// A table count: refused when negative or beyond the records that the table may fill.
int32_t TableCount(TArchiveReader& in, int32_t limit, const char* what) {
  const int32_t count = in.Long();
  // The limit itself is allowed: 2049 events fill numbers 0 to 2048. This check keeps the loops of
  // ReadEventScript from asking At for a record outside the table.
  if (count < 0 || count > limit) throw EReadError(Format("%s count %d beyond the table", what, count));
  return count;
}

void ReadEvent(TArchiveReader& in, TLir_Event& event) {
  in.Skip(kEventNameBytes);
  // No event name survives loading.
  for (uint8_t& b : event.Name) b = static_cast<uint8_t>(Random(255));
  event.Status = in.Byte() == 1 ? 1 : 0;
  ReadLongs(in, event.Conditions);
  ReadLongs(in, event.Effects);
  // The numbers are tested against the table's size and not its count, because ReadEventScript
  // reads conditions and effects after the events. The highest condition number accepted is 2048,
  // the highest effect number 3199.
  for (const int32_t n : event.Conditions) {
    if (n < 0 || n >= TLir_ConditionTable::kSize) throw EReadError(Format("condition number %d", n));
  }
  for (const int32_t n : event.Effects) {
    if (n < 0 || n >= TLir_EffectTable::kLoadable) throw EReadError(Format("effect number %d", n));
  }
}

void ReadCondition(TArchiveReader& in, TLir_Condition& c) {
  // A record stores no length: its kind alone decides how many bytes follow, so a case that reads
  // too few or too many shifts every later record. Fields that a kind does not read keep their
  // values, which is why LoadMapEvents clears the records first.
  c.Kind = in.Byte();
  switch (c.Kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 12:
    case 13:
    case 14:
      c.Flag = in.Byte();
      ReadTaggedLists(in, c.ItemTests, c.SkillTests, c.AttributeTests);
      break;
    case 5:
      c.Flag = in.Byte();
      // The nine words stay in file order here; EquipmentMatches maps them to slots when the
      // condition is tested.
      for (int16_t& w : c.Equip) w = static_cast<int16_t>(in.Word());
      break;
    case 6:
      in.Bytes(c.Low.data(), c.Low.size());
      in.Bytes(c.High.data(), c.High.size());
      break;
    case 7:
      c.Compare = in.Long();
      c.Select = in.Long();
      c.Mode = in.Long();
      c.Value = in.Long();
      c.Mode2 = in.Long();
      c.Value2 = in.Long();
      break;
    case 8:
      c.Flag = in.Byte();
      ReadTestEntries(in, c.AttributeTests);
      break;
    case 9:
      c.Flag = in.Byte();
      break;
    case 10:
    case 20:
      c.Select = in.Long();
      break;
    case 15:
      c.Select = in.Long();
      c.Value = in.Long();
      c.Value2 = in.Long();
      break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 21:
    case 27:
    case 28:
      c.Value = in.Long();
      c.Value2 = in.Long();
      break;
    case 22:
      // Select is stored before Compare here, the reverse of kind 7.
      c.Select = in.Long();
      c.Compare = in.Long();
      c.Value = in.Long();
      break;
    case 23:
    case 24:
    case 25:
    case 26:
      ReadTestEntries(in, c.AttributeTests);
      break;
    case 31:
      c.Select = in.Long();
      c.Mode = in.Long();
      c.Value = in.Long();
      break;
    case 32:
      c.Select = in.Long();
      c.Mode = in.Long();
      c.Value = in.Long();
      c.Mode2 = in.Long();
      c.Value2 = in.Long();
      break;
    // Kinds without a case, such as 29 and 30, consist of the kind byte alone.
    default:
      break;
  }
}

void ReadEffect(TArchiveReader& in, TLir_Effect& e) {
  e.Kind = in.Byte();
  switch (e.Kind) {
    case 1:
    case 21:
      ReadLongs(in, e.TextIds);
      break;
    case 2:
      ReadBattle(in, e.War);
      break;
    case 3:
      e.SceneId = in.Long();
      e.CellX = in.Long();
      e.CellY = in.Long();
      e.Facing = in.Byte();
      break;
    case 4:
    case 5:
      e.Flag1 = in.Byte();
      e.Flag2 = in.Byte();
      // Tag 0 fills ItemList, tag 1 SkillList and tag 2 PairList; a list whose tag does not occur
      // stays as it was.
      ReadTaggedLists(in, e.ItemList, e.SkillList, e.PairList);
      break;
    case 9:
      e.Code = in.Long();
      e.Answers.resize(in.Count(8));
      for (AnswerEntry& a : e.Answers) {
        a.TextNo = in.Long();
        a.EventNo = in.Long();
      }
      break;
    case 10:
    case 14:
    case 18:
    case 19:
    case 20:
    case 22:
    case 23:
      e.Code = in.Long();
      break;
    case 11:
    case 36:
      e.Param = in.Long();
      break;
    case 13:
      e.NumberA = in.Long();
      e.NumberB = in.Long();
      // The stored byte is inverted: 0 gives Enabled 1, every other value gives 0.
      e.Enabled = in.Byte() == 0 ? 1 : 0;
      break;
    case 16:
      ReadLongs(in, e.EventNos);
      break;
    case 25:
    case 26:
      e.Code = in.Long();
      // These kinds store just the two outcome events of the battle record; the rest of War keeps
      // its cleared values.
      e.War.WinEventNo = in.Long();
      e.War.LoseEventNo = in.Long();
      break;
    case 27:
    case 34:
      e.Code = in.Long();
      e.Param = in.Long();
      break;
    case 28:
      ReadTestEntries(in, e.PairList);
      break;
    case 29:
    case 30:
    case 31:
    case 35:
      // Param comes before Code here, while kinds 27 and 34 store Code first; merging the cases
      // would swap the two values.
      e.Param = in.Long();
      e.Code = in.Long();
      break;
    case 32:
      e.Code = in.Long();
      ReadLongs(in, e.EventNos);
      break;
    default:
      break;
  }
}

// Clears the records below each table's count.
void ClearTables(TLir_EventPack& pack) {
  // The counts bound the clearing, so callers must run this before they set them to 0; the other
  // order would leave the old records in place.
  for (int32_t i = 0; i < pack.EventTable->count; ++i) pack.EventTable->At(i)->Clear();
  for (int32_t i = 0; i < pack.ConditionTable->count; ++i) pack.ConditionTable->At(i)->Clear();
  for (int32_t i = 0; i < pack.EffectTable->count; ++i) pack.EffectTable->At(i)->Clear();
}

void ReadTextArchive(Tqo_MrgFile* archive, const char* entryName, std::vector<TextIndexEntry>& index,
                     std::string& body) {
  index.clear();
  body.clear();
  // A null archive and a missing entry both lead to a size of -1 and a return without a log line,
  // with index and body empty.
  const int32_t entry = archive != nullptr ? archive->IndexOfName(entryName) : -1;
  const int32_t size = entry >= 0 ? archive->EntrySize(entry) : -1;
  if (size < 0) return;
  if (size > kMaxTextBodyBytes) {
    WriteErrorLog(Format("text archive %s: entry of %d bytes refused", archive->FileName().c_str(), size));
    return;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  try {
    // A read error is caught and logged here, so the event pack's constructor goes on without
    // these texts.
    archive->ReadEntry(entry, bytes.data(), bytes.size());
  } catch (const Exception& e) {
    WriteErrorLog(Format("text archive %s: %s", archive->FileName().c_str(), e.what()));
    return;
  }
  if (!ReadTextEntry(bytes.data(), bytes.size(), index, body)) {
    WriteErrorLog(Format("text archive %s: damaged entry", archive->FileName().c_str()));
  }
}

}  // namespace

std::unique_ptr<Tqo_MrgFile> OpenEventArchive(const char* name) {
  try {
    return std::make_unique<Tqo_MrgFile>(name);
  } catch (const Exception& e) {
    WriteErrorLog(Format("archive %s not used: %s", name, e.what()));
    return nullptr;
  }
}

std::string UnscrambleText(const std::string& stored) {
  const size_t n = stored.size();
  std::string text = stored;
  // Positions count from 1 here; i - 1 and n - i are the 0-based indexes of position i and its mirror.
  if (n % 2 == 1) {
    // With an odd length the mirror of an odd position is odd too, so one pass over the odd
    // positions covers both halves. For n = 5, indexes 0, 2 and 4 take the XORed bytes of 4, 2 and
    // 0, and indexes 1 and 3 stay.
    for (size_t i = 1; i <= n; i += 2) text[i - 1] = static_cast<char>(stored[n - i] ^ kEventTextKey);
  } else {
    // With an even length the mirror of an odd position is even, so each step writes both ends and
    // half the length is enough. For n = 6, indexes 0 and 5 and indexes 2 and 3 trade XORed bytes,
    // while 1 and 4 stay.
    for (size_t i = 1; i <= n / 2; i += 2) {
      text[i - 1] = static_cast<char>(stored[n - i] ^ kEventTextKey);
      text[n - i] = static_cast<char>(stored[i - 1] ^ kEventTextKey);
    }
  }
  return text;
}

bool ReadNewestEntry(Tqo_MrgFile* newer, Tqo_MrgFile* older, const std::string& name,
                     std::vector<uint8_t>& packed) {
  for (Tqo_MrgFile* archive : {newer, older}) {
    const int32_t entry = archive != nullptr ? archive->IndexOfName(name) : -1;
    if (entry < 0) continue;
    const int32_t size = archive->EntrySize(entry);
    // An entry of a refused size ends the search: the older archive is not asked in its place. A
    // read error in the call below passes to the caller.
    if (size < 0 || size > kMaxScriptBytes) return false;
    packed.assign(static_cast<size_t>(size), 0);
    archive->ReadEntry(entry, packed.data(), packed.size());
    return true;
  }
  return false;
}

std::vector<uint8_t> UnpackScriptEntry(const std::vector<uint8_t>& packed, bool& sizeDiffers) {
  // The announced size comes from the data, so it is clamped before it sets an allocation; a
  // negative one becomes 0.
  const int32_t announced = std::clamp(LzssUnpackedSize(packed.data(), packed.size()), 0, kMaxScriptBytes);
  std::vector<uint8_t> unpacked(static_cast<size_t>(announced));
  const int32_t made =
      LzssDecode(static_cast<int32_t>(packed.size()), packed.data(), unpacked.data(), unpacked.size());
  // A stream that would make more than announced fills the buffer: that much is kept.
  sizeDiffers = made != announced;
  // If 1000 bytes were announced and 990 made, 990 remain and the flag is set. A negative result
  // must not reach resize, where the cast would turn it into a huge size.
  if (made >= 0) unpacked.resize(static_cast<size_t>(made));
  return unpacked;
}

bool ReadEventScript(TLir_EventPack& pack, const uint8_t* data, size_t size) {
  TArchiveReader in(data, size);
  try {
    // Each count is stored before its records are read, so that after an error ClearTables also
    // reaches the records that were filled only in part.
    pack.EventTable->count = TableCount(in, TLir_EventTable::kSize, "event");
    for (int32_t i = 0; i < pack.EventTable->count; ++i) ReadEvent(in, *pack.EventTable->At(i));
    pack.ConditionTable->count = TableCount(in, TLir_ConditionTable::kSize, "condition");
    for (int32_t i = 0; i < pack.ConditionTable->count; ++i) ReadCondition(in, *pack.ConditionTable->At(i));
    pack.EffectTable->count = TableCount(in, TLir_EffectTable::kLoadable, "effect");
    for (int32_t i = 0; i < pack.EffectTable->count; ++i) {
      TLir_Effect& effect = *pack.EffectTable->At(i);
      ReadEffect(in, effect);
      // The effect's own table number is not in the script; it is set from the loop.
      effect.Index = i;
    }
    return true;
  } catch (const Exception& e) {
    WriteErrorLog(Format("event script refused: %s", e.what()));
    // Clearing must come before the counts are zeroed, since ClearTables walks up to them.
    ClearTables(pack);
    pack.EventTable->count = pack.ConditionTable->count = pack.EffectTable->count = 0;
    return false;
  }
}

bool ReadTextEntry(const uint8_t* data, size_t size, std::vector<TextIndexEntry>& index, std::string& body) {
  index.clear();
  body.clear();
  TArchiveReader in(data, size);
  try {
    const int32_t unpacked = in.Long();
    const int32_t packed = in.Long();
    // The entry starts with the unpacked size, the packed size and the index count; the index and
    // the gzip body follow. The unpacked size sets an allocation, hence its upper bound.
    if (unpacked < 0 || unpacked > kMaxTextBodyBytes || packed < 0) throw EReadError("body sizes");
    index.resize(in.Count(kTextIndexRecordBytes));
    for (TextIndexEntry& e : index) {
      e.TextNo = in.Long();
      e.Length = in.Word();
      e.Offset = in.Long();
    }
    // InflateGzip works on a plain pointer without the reader's checks, so the packed bytes must
    // be proved present first.
    in.Need(static_cast<uint64_t>(packed));
    body = InflateGzip(data + in.Position(), static_cast<size_t>(packed), static_cast<size_t>(unpacked));
  } catch (const Exception&) {
    index.clear();
    body.clear();
    return false;
  }
  // Texts that do not lie within the body are dropped, so that a lookup never reads beyond it.
  std::erase_if(index, [&](const TextIndexEntry& e) {
    // The sign is tested before the cast, which would make a negative offset huge. In a body of
    // 100 bytes, offset 90 with length 10 stays and with length 11 is dropped.
    return e.Offset < 0 || static_cast<size_t>(e.Offset) + e.Length > body.size();
  });
  return true;
}

TLir_EventPack::TLir_EventPack()
    : CurrentCondition(std::make_unique<TLir_Condition>()),
      SpareEffect(std::make_unique<TLir_Effect>()),
      CollectorEffect(std::make_unique<TLir_Effect>()),
      EventTable(std::make_unique<TLir_EventTable>()),
      ConditionTable(std::make_unique<TLir_ConditionTable>()),
      EffectTable(std::make_unique<TLir_EffectTable>()) {
  // The event table only borrows this pointer; the pack owns both tables.
  EventTable->Effects = EffectTable.get();
  EventArchive2 = OpenEventArchive(kEventArchive2Name);
  EventArchive3 = OpenEventArchive(kEventArchive3Name);
  TextArchive1 = OpenEventArchive(kTextArchive1Name);
  TextArchive2 = OpenEventArchive(kTextArchive2Name);
  ReadTextArchive(TextArchive2.get(), kTextEntry2Name, TextIndex2, TextBody2);
  ReadTextArchive(TextArchive1.get(), kTextEntry1Name, TextIndex1, TextBody1);
  // This points at a static object, so nobody may delete it.
  Lir_Check = &checkInstance;
}

void TLir_EventPack::LoadMapEvents(const std::string& mapName) {
  // The old map's records are cleared while the counts still cover them. The readers set just the
  // fields of each kind, so leftovers would otherwise mix into the new records.
  ClearTables(*this);
  EventTable->count = ConditionTable->count = EffectTable->count = 0;
  std::vector<uint8_t> packed;
  bool found = false;
  try {
    found = ReadNewestEntry(EventArchive3.get(), EventArchive2.get(), mapName, packed);
  } catch (const Exception& e) {
    WriteErrorLog(Format("event script %s: %s", mapName.c_str(), e.what()));
  }
  // A map without a script has no events; its NPCs and hunters are still built.
  if (found) {
    bool sizeDiffers = false;
    const std::vector<uint8_t> script = UnpackScriptEntry(packed, sizeDiffers);
    // The message does not stop the load: the bytes that were made are still read, and
    // ReadEventScript empties the tables if they prove too short.
    if (sizeDiffers) ShowMessageBox("Evt express error");
    ReadEventScript(*this, script.data(), script.size());
  }
  // This runs last on every path, when the tables are in their final state, filled or empty.
  BuildActorTables();
}

void TLir_EventPack::ClearAll() {
  SpareEffect->Clear();
  CurrentCondition->Clear();
  // The counts are not changed here, so the numbers below them now lead to blank records.
  ClearTables(*this);
}

void TLir_EventPack::LookupText(int32_t textNo, std::string& out) const {
  // For a negative number, as for one that neither index holds, `out` keeps what the caller had in
  // it.
  if (textNo < 0) return;
  const std::pair<const std::vector<TextIndexEntry>*, const std::string*> sources[] = {
      {&TextIndex2, &TextBody2}, {&TextIndex1, &TextBody1}};
  for (const auto& [index, body] : sources) {
    // The second archive's index is searched first, so its text wins when both hold the number;
    // within one index the first match wins.
    const auto hit = std::find_if(index->begin(), index->end(),
                                  [textNo](const TextIndexEntry& e) { return e.TextNo == textNo; });
    if (hit == index->end()) continue;
    // The bodies stay scrambled in memory and each text is decoded on lookup. The range needs no
    // test because ReadTextEntry dropped the records outside the body.
    out = UnscrambleText(body->substr(static_cast<size_t>(hit->Offset), hit->Length));
    return;
  }
}
