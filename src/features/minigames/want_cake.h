// The cake-finding game (scene game 22): a tray of 24 sesame cakes, one hiding a token; after a
// five-second introduction the player has five guesses. The game has no tick: Paint runs it. Its clock
// is the system millisecond counter, read from its creation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"
#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class TZEB_WantCake : public TSceneMiniGame {
 public:
  static constexpr int32_t kCells = 24;
  static constexpr uint32_t kTimeLimitMs = 105 * 1000;

  TZEB_WantCake();
  ~TZEB_WantCake() override;

  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  // The cell (1..24) that holds the screen point, 0 for none.
  int32_t CellAt(int32_t x, int32_t y) const;

  std::array<TRect, kCells> Cells{};  // cell n at index n - 1, numbered down the columns
  int32_t ShuffleLimit = 1;
  uint8_t TriesLeft = 5;
  uint8_t State = 0;  // 0 playing, 2 over
  uint32_t StartTime = 0;
  bool Introduction = true;
  bool GuessShown = false;
  bool MissShown = false;
  bool TokenShown = true;
  bool InputEnabled = false;
  bool GameOverNotice = false;
  bool Found = false;

 private:
  void DrawBoard();
  void ShowIntro();
  void ShowGuess();
  void ShowFound();
  uint32_t Elapsed() const;

  TvoTime guessTimer_;
  TvoTime introTimer_;
  TvoTime tokenTimer_;
  TvoTime endTimer_;
  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 6> cakes_;
  std::unique_ptr<Tqo_Mem8bit> openCake_;
  std::unique_ptr<Tqo_Mem8bit> miss_;
  std::unique_ptr<Tqo_Mem8bit> start_;
  std::unique_ptr<Tqo_Mem8bit> token_;
};
