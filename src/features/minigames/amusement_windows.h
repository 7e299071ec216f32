// The amusement windows of the event areas as the server's event messages fill them: the slot machine
// with its double-or-nothing stake (TZeb_Laba), the online slot machine (TKV_Online_Laba), the key boxes
// (TWOP_Laba) with the ranking of box openers (TWOP_KeyKing) and the poke-a-square board
// (TZeb_HappyPoke). Each is made and registered with the window manager on first use and kept in its
// global until the program ends; the state here is what their drawing and reel animation read. The box
// ranking itself (BoxRanking) is kept for the run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "common/short_string.h"
#include "ui/form.h"

// The running reels of the three slot windows: state 1 while the reels run to a prize, the position they
// stop on and the animation's ticks (ms).
class TLabaReels : public Tqo_Form {
 public:
  static constexpr uint8_t kReelsRunning = 1;
  // Starts the animation to `position`: state 1, both ticks now, the reel sound (not repeated at once).
  void StartReels(uint8_t position);
  // The window's own stop: the reels stand still (state 0).
  void StopReels() { State = 0; }
  // The window's frame (its reels and prizes are drawn by the amusement windows to come).
  void Paint() override;

  uint8_t State = 0;
  uint8_t ResultIndex = 0;
  uint32_t StartTick = 0;
  uint32_t LastTick = 0;
  // Called when the reels have stopped on their prize.
  std::function<void()> OnStop;

 protected:
  TLabaReels();
};

class TZeb_Laba : public TLabaReels {
 public:
  static constexpr uint8_t kStakeShown = 3;
  ~TZeb_Laba() override;
  uint8_t StakeResult = 0;
};

class TKV_Online_Laba : public TLabaReels {
 public:
  ~TKV_Online_Laba() override;
  uint8_t Plays = 0;
};

class TWOP_Laba : public TLabaReels {
 public:
  ~TWOP_Laba() override;
  uint8_t Opened = 0;
  // The free pieces of the three keys (items 37199, 37198 and 37333).
  int32_t KeyCountA = 0;
  int32_t KeyCountB = 0;
  int32_t KeyCountC = 0;
  // The prize text and count of the special key's display.
  std::string ResultText;
  uint8_t ResultCount = 0;
};

class TWOP_KeyKing : public Tqo_Form {
 public:
  TWOP_KeyKing();
  ~TWOP_KeyKing() override;
  // The frame and the ranking's lines: rank, name, server and boxes opened, then the own count.
  void Paint() override;
  // The own role's boxes opened ("目前开盒数:").
  uint32_t OwnOpened = 0;
};

class TZeb_HappyPoke : public Tqo_Form {
 public:
  static constexpr int32_t kSide = 10;
  TZeb_HappyPoke();
  ~TZeb_HappyPoke() override;
  // The frame and the board's squares, the poked ones marked.
  void Paint() override;
  static bool IsCell(int32_t row, int32_t column) {
    return row >= 1 && row <= kSide && column >= 1 && column <= kSide;
  }
  // Cell (row, column), both 1..10 (the caller checks them with IsCell).
  uint8_t& Cell(int32_t row, int32_t column) {
    return Cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
  }
  // The board given up: the server is told (49/71) and the window hidden.
  void QuitAndClose();

  // 1 = square already poked.
  std::array<std::array<uint8_t, kSide>, kSide> Cells{};
  uint16_t GameValue = 0;
  int32_t GameId = 0;
  // Shown by the board: 1 in red, 2 in white; 3 kept.
  uint8_t Counter1 = 0;
  uint8_t Counter2 = 0;
  uint8_t Counter3 = 0;
  uint8_t CanPoke = 0;
};

// The windows while they exist.
extern TZeb_Laba* Zeb_Laba;
extern TKV_Online_Laba* KV_Online_Laba;
extern TWOP_Laba* WOP_Laba;
extern TWOP_KeyKing* WOP_KeyKing;
extern TZeb_HappyPoke* Zeb_HappyPoke;

// Each window, made and registered with the window manager when missing (hidden until shown).
TZeb_Laba& SlotMachineWindow();
TKV_Online_Laba& OnlineSlotWindow();
TWOP_Laba& KeyBoxWindow();
TWOP_KeyKing& KeyKingWindow();
TZeb_HappyPoke& PokeBoardWindow();
// Shows the window and raises it above the others.
void ShowAmusementWindow(Tqo_Form& window);
// Frees every amusement window (the end of the program and tests).
void FreeAmusementWindows();

#pragma pack(push, 1)
// An entry of the box-opening ranking: two values not shown, the boxes opened, the player's name and
// server name.
struct TBoxRankingEntry {
  uint32_t First;
  uint32_t Second;
  uint32_t Opened;
  ShortString<16> Name;
  ShortString<12> ServerName;
};
#pragma pack(pop)
static_assert(sizeof(TBoxRankingEntry) == 42);

// The box ranking, entry k (index k - 1) shown as rank k.
constexpr size_t kBoxRankingEntries = 20;
extern std::array<TBoxRankingEntry, kBoxRankingEntries> BoxRanking;
