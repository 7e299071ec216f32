// Fixture writers of the battle files the scene reads: arena files of pieces and the limit archive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArenaFixturePiece {
  uint8_t kind = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t spare = 0;  // the fourth byte, which is not read
};

// 12,000 bytes: the pieces at record 0 onwards (`gapBefore` empty records before each), zeros after.
std::string MakeArenaFile(const std::vector<ArenaFixturePiece>& pieces, size_t gapBefore = 0);

// The two 26-byte limit records with the limit flag (byte 16 of the first) and a marker byte in every
// other place, so that a copy shows where it came from.
std::string MakeBattleLimitRecords(uint8_t flag, uint8_t marker);

struct LimitFixtureEntry {
  std::string name;  // the place number in decimal
  std::string bytes;
};
// "rol\Lim.mrg" bytes holding the entries.
std::string MakeBattleLimitArchive(const std::vector<LimitFixtureEntry>& entries);

// A command button file: one 8-byte record (x, y, little-endian int32) per pair, then `extraBytes`
// bytes of a record cut short.
struct ButtonFixtureRecord {
  int32_t x = 0;
  int32_t y = 0;
};
std::string MakeButtonFile(const std::vector<ButtonFixtureRecord>& records, size_t extraBytes = 0);
// 35 records: record 0 holds `owner`, record i the button (1000 + i, 2000 + i) of command i.
std::string MakeFullButtonFile(int32_t owner);

// A random table of `size` bytes (any size, whole 256-byte records or not): byte k is
// RandomTableFixtureByte(k).
std::string MakeRandomTable(size_t size);
uint8_t RandomTableFixtureByte(size_t k);

// One scripted battle's entries in the five archives below rol\, named by the battle number.
struct ScriptedBattleFixture {
  int32_t number = 0;
  std::string rol;  // placed combatants, 8-byte records
  std::string tlk;  // talk, 8-byte records
  std::string beh;  // behaviour, 32-byte records
  std::string sce;  // ground: short string of 10 and the zone byte
  std::string lim;  // two 26-byte limit records
};
// The placements, talk and behaviour that MakeScriptedBattle writes.
struct ScriptedPlacementFixture {
  uint8_t i, j;
  uint16_t npc;
  uint8_t side;
};
inline constexpr ScriptedPlacementFixture kScriptedPlacements[2] = {{3, 4, 4101, 2}, {5, 6, 4102, 2}};
inline constexpr uint16_t kScriptedTalkSpeakers[3] = {4101, 65535, 4102};
inline constexpr int32_t kScriptedTalkTexts[3] = {50001, 50002, 50003};
inline constexpr uint8_t kScriptedRuleByte = 7;
// A Rol entry of the two placements, a Tlk talk of three records and its end, two 32-byte Beh records
// (record k filled with the byte 0x40 + k), a Sce ground of `sceneName` (its length byte as given, cut
// to the 10 characters the field holds) and `zone`, and two Lim records whose byte 17 of the first is
// kScriptedRuleByte.
ScriptedBattleFixture MakeScriptedBattle(int32_t number, const std::string& sceneName, uint8_t zone);
// Writes rol/Rol.mrg, rol/Tlk.mrg, rol/Beh.mrg, rol/Sce.mrg and rol/Lim.mrg below the folder.
void WriteScriptedBattleArchives(const std::string& folder,
                                 const std::vector<ScriptedBattleFixture>& battles);
