// Battle requests from the scene and the set-up of a battle the server starts: the place of a fight by
// scene mode, the arena files of headquarters and race battles, and the battle-limit archive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/battle_services.h"

class Tqo_MrgFile;

// What decides the place of a fight: the scene, its mode, the map's answer at the own position (the
// tile map's battle background, the scene map's nearest battle zone) and the ship.
struct TBattlePlaceInputs {
  int32_t sceneMode = 0;
  int32_t scene = 0;
  int32_t tileBackground = 0;
  int32_t nearestZone = 0;
  // A request of the ship code or of a map object, which knows the sea scenes 98xx.
  bool seaRequest = false;
  bool shipManagerPresent = false;
  uint8_t shipState = 0;
};
// Sets the request's battle kind and place number; modes without a place leave both as they were.
void ApplyBattlePlace(TBattleRequest& request, const TBattlePlaceInputs& in);

// The arena files: 3,000 records of 4 bytes (piece kind, cell x, cell y, an unused byte).
constexpr size_t kArenaRecordBytes = 4;
constexpr size_t kArenaRecords = 3000;
constexpr size_t kArenaFileBytes = kArenaRecords * kArenaRecordBytes;
struct TArenaPiece {
  uint8_t kind = 0;
  uint8_t x = 0;
  uint8_t y = 0;
};
// The non-empty records among the first 12,000 bytes; bytes the file lacks read as zeros.
std::vector<TArenaPiece> ParseArenaFile(const uint8_t* bytes, size_t size);
// The arena file of a battle kind ("dat\Bomb<n>.dat" for 15, "dat\NpcRace<n>.dat" for 11 and 12, with
// n = group mod 9600) as a game path; empty for the other kinds.
std::string ArenaFileName(int32_t battleKind, int32_t opponentGroup);
// The pieces of an arena file under the resource root; none when the file is missing.
std::vector<TArenaPiece> ReadArenaFile(const std::string& gamePath);

// The entry name of a limit path: what lies between its last '\' and its last '.'.
std::string BattleLimitEntryName(std::string_view path);
// Copies the two limit records of the named entry; false (limits untouched) when the entry is missing
// or shorter than both records.
bool ReadBattleLimits(Tqo_MrgFile& archive, std::string_view entryName, TBattleLimits& limits);
// The same from "rol\Lim.mrg" under the resource root; a missing or damaged archive changes nothing.
bool LoadBattleLimits(std::string_view path, TBattleLimits& limits);

// The opponent group of a race or headquarters battle as the arena names it (999901 -> 9601 ...).
int32_t RaceArenaGroup(int32_t battleKind, int32_t opponentGroup);
