// The spot-the-difference game (scene game 32): two copies of a picture side by side, the right one with
// small patches that differ; the player clicks the differences on the right picture. Five levels of 3, 5,
// 7, 9 and 11 differences, each on another of the 15 puzzles; five misses over the whole game lose it,
// three hint tokens point at an unfound difference, and the clock gives 99 seconds from the first click.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/minigames/scene_mini_game.h"

class TDox_Number;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;

struct TFindErrorPoint {
  int32_t x;
  int32_t y;
};

class TZorvi_FindError : public TSceneMiniGame {
 public:
  static constexpr int32_t kPuzzles = 15;
  static constexpr int32_t kPoints = 20;
  static constexpr int32_t kCrosses = 5;
  static constexpr int32_t kSeconds = 99;

  // The top-left corners of the patches of each puzzle, in background coordinates: puzzle n (1..15) at
  // index n - 1, point m (1..20) of the patch names at index m - 1.
  static const std::array<std::array<TFindErrorPoint, kPoints>, kPuzzles> PointTable;

  TZorvi_FindError();
  ~TZorvi_FindError() override;

  // Prepares the next level when one is due.
  void Tick(int32_t pointerX, int32_t pointerY) override;
  // Draws the frame, runs the clock and the end.
  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  // Points the hint circle at a random unfound difference and spends a token.
  void UseHint();
  // The position in the level's chosen points of point number `point` (0..19), -1 when not chosen.
  int32_t IndexOfChosenPoint(uint8_t point) const;
  int32_t Differences() const { return LastIndex + 1; }

  uint8_t State = 0;  // 0 instructions, 1 playing, 2 lost by misses, 3 won, 4 time over
  int8_t LevelsLeft = 4;
  int8_t PreparedLevel = 0;
  uint8_t Puzzle = 0;  // 0..14
  std::array<uint8_t, 16> PuzzlesUsed{};
  std::array<uint8_t, kPoints> PointsChosen{};
  std::vector<uint8_t> ChosenPoints;  // point numbers 0..19 of the level's differences
  std::vector<uint8_t> NotFound;      // 1 while the difference is not found
  std::vector<uint8_t> FoundOrder;    // point numbers in the order they were found
  int8_t LastIndex = 0;
  int8_t Remaining = 0;
  int8_t MissesLeft = 4;
  int8_t TokensLeft = 2;
  int8_t CrossIndex = -1;
  std::array<TFindErrorPoint, kCrosses> CrossPoints{};
  std::array<uint16_t, kCrosses> CrossFrames{};
  TFindErrorPoint HintPoint{};
  uint32_t HintTick = 0;
  uint32_t StartTick = 0;
  uint32_t EndTick = 0;
  int32_t SecondsLeft = kSeconds;
  uint8_t Over = 0;

 private:
  void PrepareLevel();
  void Click(int32_t x, int32_t y);
  void Miss(int32_t x, int32_t y);
  void PaintLevel();
  void PaintResult();
  // The table point of difference i of the level.
  TFindErrorPoint PointOf(size_t i) const;

  std::unique_ptr<Tqo_MrgFile> archive_;
  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kCrosses> missMarkers_;
  std::unique_ptr<Tqo_Mem8bit> circle_;
  std::unique_ptr<Tqo_Mem8bit> cross_;
  std::unique_ptr<Tqo_Mem8bit> puzzle_;
  std::unique_ptr<Tqo_Mem8bit> token_;
  std::vector<std::unique_ptr<Tqo_Mem8bit>> remainingMarkers_;
  std::vector<std::unique_ptr<Tqo_Mem8bit>> patches_;
  std::unique_ptr<TDox_Number> board_;
};
