// The fire-toad maze (scene game 15): the player walks a figure with the arrow keys along the paths of a
// field of burning ground to the fire toad in the lower right within 120 seconds, while two bats fly about
// at random and burn the figure unless it squats (Space or a mouse button held). More than two frames on
// burning ground, a bat or the time running out fails the game; reaching the toad wins it. The game has no
// tick: Paint runs it all, and ends it 3 seconds after the outcome is known.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"
#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

inline constexpr int32_t kToadMazeColumns = 64;
inline constexpr int32_t kToadMazeRows = 48;

// The maze's ground, column by column from the left, each column from the top: 1 burning, 0 path. Entry
// n, counted from 1, is element n - 1; column j and row k (both from 1) are entry (j - 1) × 48 + k.
extern const std::array<uint8_t, kToadMazeColumns * kToadMazeRows> ToadMazeGrid;
// The entry of column j and row k, both from 1 (1 burning ground, 0 path); 1 outside the maze.
uint8_t ToadMazeEntry(int32_t column, int32_t row);

// One of the two bats: its place, the rectangle that burns the figure, its wing frame and its heading
// (0 up-left, 1 right, 2 down, 3 left, 4 up, 5 down-right, 6 down-left, 7 up-right).
struct FireToadBat {
  int32_t x = 0;
  int32_t y = 0;
  TRect hit{};
  int32_t frame = 0;
  TvoTime frameTimer;
  TvoTime directionTimer;
  const Tqo_Mem8bit* picture = nullptr;  // four 60 x 35 frames side by side, owned by the game
  int32_t direction = 0;
};

class TVO_FireToadHandle : public TSceneMiniGame {
 public:
  enum : uint8_t { kUp = 1, kLeft = 2, kDown = 3, kRight = 4 };
  enum : uint8_t { kUpright = 0, kSquatting = 1, kFallen = 2 };
  enum : uint8_t { kNotMoved = 0, kWalking = 1, kMovementEnded = 2 };

  static constexpr int32_t kFigureSize = 45;
  static constexpr int32_t kToadFrames = 4;
  static constexpr uint32_t kTimeLimitSeconds = 120;

  // A cell of the maze: whether the figure may stand on it, and its 10 x 10 rectangle.
  struct Cell {
    uint8_t passable = 0;
    TRect rect{};
  };

  TVO_FireToadHandle();
  ~TVO_FireToadHandle() override;

  void Paint() override;
  // Any press of the left button squats the figure, its release stands it up.
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  void KeyDown(uint16_t key, uint8_t shift) override;
  void KeyUp(uint16_t key, uint8_t shift) override;

  // The cells' rectangles and passable flags from ToadMazeGrid.
  void BuildGrid();
  // Every 500 ms a new random heading; 4 pixels along it each frame, kept inside the bats' range.
  void MoveBat(FireToadBat& bat);

  int32_t BackgroundFrame = 1;  // 1..3
  int32_t ToadFrame = 1;        // 1..4
  int32_t ToadX = 650;
  int32_t ToadY = 370;
  int32_t FigureX = 145;  // top-left corner
  int32_t FigureY = 440;
  int32_t FeetX = 0;
  int32_t FeetY = 0;
  TRect FigureHit{};
  uint8_t Direction = kUp;
  uint8_t Pose = kUpright;
  int32_t WalkFrame = 1;  // 0..3
  uint8_t Movement = kNotMoved;
  std::array<std::array<Cell, kToadMazeRows>, kToadMazeColumns> Cells{};  // [column - 1][row - 1]
  int32_t Touches = 0;  // frames the feet stood on burning ground
  std::array<FireToadBat, 2> Bats{};
  uint32_t Start = 0;  // the system counter at creation
  uint8_t Success = 0;
  TRect ToadRect{650, 370, 670, 390};
  uint32_t EndTime = 0;  // the global tick of the first frame with the movement ended
  uint8_t EndTimeSet = 0;
  uint32_t RemainingSeconds = kTimeLimitSeconds;  // the last value shown

 private:
  // Paint's steps: the backgrounds and the toad's frame, the figure by its pose, the burning-ground count,
  // the bats, the outcomes and the texts.
  void StepScenery();
  void StepFigure();
  void CountTouch();
  void StepBats();
  void Fall();
  void CheckOutcome();
  void PaintTexts();

  std::array<std::unique_ptr<Tqo_PlainPic>, 3> backgrounds_;
  TvoTime backgroundTimer_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kToadFrames> toadPictures_;
  TvoTime toadTimer_;
  std::unique_ptr<Tqo_Mem8bit> walkPicture_;
  std::unique_ptr<Tqo_Mem8bit> squatPicture_;
  std::unique_ptr<Tqo_Mem8bit> fallPicture_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 2> batPictures_;  // one sheet per bat
  TvoTime walkTimer_;
  TvoTime fallTimer_;
};
