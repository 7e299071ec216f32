// What the server's event messages keep of the own character: battle carry value, spoils gold, arena
// mark, the account's points, the busy mark, the quiz state, the kill
// board of the famous-family battles and the reels of the online slot machine and the key boxes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TOwnEventValues {
  // The battle carry value the battle state copies at battle start.
  uint16_t BattleCarryValue = 0;
  // The battle-spoils gold ("累计战利金:", "剩余战利金:").
  uint16_t SpoilsGold = 0;
  // 1 once the arena mark is set; read in the battle scenes of maps 1322, 1905 and 1906.
  uint8_t ArenaMark = 0;
  // The account's points. (The special-skill points and their counter of the same messages are the
  // role's resistance points, Tqo_Role::ResistancePoints and ResistancePointsLeft.)
  uint32_t Points = 0;
  // While set, item use is refused with "已经在使用中...".
  uint8_t BusyMark = 0;
  // The quiz contest runs (1) or not (0).
  uint8_t QuizRunning = 0;

  // The famous-family battle's kill board: eight entries of person id, kills and name (30 bytes kept).
  struct KillBoardEntry {
    int32_t Id = 0;
    uint16_t Count = 0;
    std::string Name;
  };
  static constexpr size_t kKillBoardEntries = 8;
  std::array<KillBoardEntry, kKillBoardEntries> KillBoard{};

  // The online slot machine's 22 reels and the key boxes' 18 reels.
  struct Reel {
    uint8_t Kind = 0;
    uint16_t Item = 0;
    uint8_t Count = 0;
  };
  static constexpr size_t kOnlineReels = 22;
  static constexpr size_t kBoxReels = 18;
  std::array<Reel, kOnlineReels> OnlineReels{};
  std::array<Reel, kBoxReels> BoxReels{};
  // The key item of the box being opened.
  uint16_t BoxKeyItem = 0;
};
