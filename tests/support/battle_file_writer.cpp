// Fixture writers of the arena files and the battle-limit archive.
#include "support/battle_file_writer.h"

#include "support/byte_builder.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"

namespace {
// These writers build battle files in memory as byte strings, with fixed sizes and filler where
// the records need them. MakeScriptedBattle composes one battle's five entries, using the
// limit-record writer for the last, and WriteScriptedBattleArchives gathers the entries of several
// battles into five archives on disk. The other writers stand alone and return their bytes.
constexpr size_t kArenaFixtureBytes = 12000;
constexpr size_t kLimitRecordFixtureBytes = 26;
}  // namespace

std::string MakeArenaFile(const std::vector<ArenaFixturePiece>& pieces, size_t gapBefore) {
  std::string bytes(kArenaFixtureBytes, '\0');
  size_t at = 0;
  for (const ArenaFixturePiece& p : pieces) {
    // The gap applies before each piece, the first included: with a gap of 2 the pieces start at
    // bytes 8, 20 and 32.
    at += gapBefore * 4;
    // The file holds 3000 records of 4 bytes; pieces past the end are dropped and the size stays
    // the same.
    if (at + 4 > bytes.size()) break;
    bytes[at] = static_cast<char>(p.kind);
    bytes[at + 1] = static_cast<char>(p.x);
    bytes[at + 2] = static_cast<char>(p.y);
    bytes[at + 3] = static_cast<char>(p.spare);
    at += 4;
  }
  return bytes;
}

std::string MakeBattleLimitRecords(uint8_t flag, uint8_t marker) {
  std::string bytes(2 * kLimitRecordFixtureBytes, static_cast<char>(marker));
  // Byte 16 lies in the first record, so the second one holds nothing but the marker.
  bytes[16] = static_cast<char>(flag);
  return bytes;
}

std::string MakeBattleLimitArchive(const std::vector<LimitFixtureEntry>& entries) {
  std::vector<MrgFixtureEntry> archive;
  for (const LimitFixtureEntry& e : entries) archive.push_back({e.name, e.bytes});
  return MakeMrgArchive(archive);
}

std::string MakeButtonFile(const std::vector<ButtonFixtureRecord>& records, size_t extraBytes) {
  std::string bytes;
  auto put = [&bytes](int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Writing byte by byte, low byte first, makes the file independent of the host's byte order.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((u >> shift) & 0xFF));
  };
  for (const ButtonFixtureRecord& r : records) {
    put(r.x);
    put(r.y);
  }
  bytes.append(extraBytes, '\x07');
  return bytes;
}

std::string MakeFullButtonFile(int32_t owner) {
  std::vector<ButtonFixtureRecord> records{{owner, 0}};
  for (int32_t i = 1; i < 35; ++i) records.push_back({1000 + i, 2000 + i});
  return MakeButtonFile(records);
}

uint8_t RandomTableFixtureByte(size_t k) {
  // The k / 256 term makes neighbouring 256-byte records differ, as k * 37 alone repeats every 256
  // bytes: byte 0 is 11 and byte 256 is 12.
  return static_cast<uint8_t>((k * 37 + k / 256 + 11) & 0xFF);
}

std::string MakeRandomTable(size_t size) {
  std::string bytes(size, '\0');
  for (size_t k = 0; k < size; ++k) bytes[k] = static_cast<char>(RandomTableFixtureByte(k));
  return bytes;
}

ScriptedBattleFixture MakeScriptedBattle(int32_t number, const std::string& sceneName, uint8_t zone) {
  ScriptedBattleFixture battle{.number = number};
  for (const ScriptedPlacementFixture& p : kScriptedPlacements) {
    PutLe8(battle.rol, p.i);
    PutLe8(battle.rol, p.j);
    PutLe16(battle.rol, p.npc);
    PutLe8(battle.rol, p.side);
    // Three filler bytes bring the 5 bytes of fields to the 8-byte record size; being non-zero,
    // they show up if read as data.
    battle.rol += std::string(3, '\x55');
  }
  for (size_t k = 0; k < 3; ++k) {
    PutLe16(battle.tlk, kScriptedTalkSpeakers[k]);
    PutLe32(battle.tlk, static_cast<uint32_t>(kScriptedTalkTexts[k]));
    battle.tlk += std::string(2, '\x55');
  }
  // An all-zero record ends the talk, making four records or 32 bytes.
  battle.tlk += std::string(8, '\0');
  battle.beh = std::string(32, '\x40') + std::string(32, '\x41');
  // The length byte comes from the uncut name while the text is padded or cut to 10 bytes. A
  // 12-character name therefore gives length 12 with 10 characters, and the zone byte stays at
  // offset 11.
  PutLe8(battle.sce, static_cast<uint32_t>(sceneName.size()));
  battle.sce += (sceneName + std::string(10, '\0')).substr(0, 10);
  PutLe8(battle.sce, zone);
  battle.lim = MakeBattleLimitRecords(0, 0);
  battle.lim[17] = static_cast<char>(kScriptedRuleByte);
  return battle;
}

void WriteScriptedBattleArchives(const std::string& folder,
                                 const std::vector<ScriptedBattleFixture>& battles) {
  std::vector<MrgFixtureEntry> rol, tlk, beh, sce, lim;
  for (const ScriptedBattleFixture& b : battles) {
    // One battle has the same entry name in all five archives, which ties its parts together.
    const std::string name = std::to_string(b.number);
    rol.push_back({name, b.rol});
    tlk.push_back({name, b.tlk});
    beh.push_back({name, b.beh});
    sce.push_back({name, b.sce});
    lim.push_back({name, b.lim});
  }
  const ScratchDir dir(folder);
  dir.Write("rol/Rol.mrg", MakeMrgArchive(rol));
  dir.Write("rol/Tlk.mrg", MakeMrgArchive(tlk));
  dir.Write("rol/Beh.mrg", MakeMrgArchive(beh));
  dir.Write("rol/Sce.mrg", MakeMrgArchive(sce));
  dir.Write("rol/Lim.mrg", MakeMrgArchive(lim));
}
