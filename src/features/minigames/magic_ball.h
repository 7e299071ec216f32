// The ball duel (scene game 20): two fields of 15 rows by 8 columns side by side, the player's on the
// left and the computer's on the right. A ball falls into a column of each field; four or more touching
// balls of one colour burst and score, more than five also push stone balls into the other field from
// below. After two minutes both floors rise every minute. A side loses when a column reaches the top.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/minigames/scene_mini_game.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// One ball: a field cell, a falling ball or a next ball. Looks: 1 resting, 2 falling or empty, 3 marked
// (blinking).
struct Tfy_Ball {
  uint8_t Colour = 1;
  uint8_t Look = 1;
  int32_t X = 0;
  int32_t Y = 0;
  uint32_t BlinkTime = 0;
  uint16_t BlinkInterval = 300;
  uint8_t BlinkFrame = 1;
  uint8_t Occupied = 0;
  uint8_t Shown = 0;
  uint8_t Unvisited = 1;
  const Tqo_Mem8bit* Picture = nullptr;  // the colour's picture, owned by the game

  bool Holds() const { return Occupied != 0 && Shown != 0; }
  void Draw();
};

// A burst of six frames where a ball vanished.
struct Tfy_BallBoom {
  uint8_t Colour = 1;
  int32_t X = 0;
  int32_t Y = 0;
  uint32_t FrameTime = 0;
  uint16_t FrameInterval = 150;
  uint8_t Frame = 1;
  uint8_t InUse = 0;
  uint8_t Active = 0;
  const Tqo_Mem8bit* Picture = nullptr;

  void Draw();
};

class Tfy_MagicBall : public TSceneMiniGame {
 public:
  static constexpr int32_t kRows = 15;
  static constexpr int32_t kColumns = 8;
  static constexpr int32_t kBursts = 20;
  static constexpr int32_t kQueueSize = 120;
  static constexpr uint8_t kFalling = 1;
  static constexpr uint8_t kMatched = 2;
  static constexpr uint8_t kLanded = 3;
  static constexpr uint8_t kRunning = 4;
  static constexpr uint8_t kOver = 5;
  static constexpr uint8_t kNoWinner = 255;

  explicit Tfy_MagicBall(uint8_t playerSide = 0);
  ~Tfy_MagicBall() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  void KeyDown(uint16_t key, uint8_t shift) override;

  // -1 while running; 1 when the player lost, 0 when the player won.
  int32_t PlayerLost() const;

  void Reset();
  void UpdateSpeed();
  void RaiseFloor();
  void DropBalls();
  void StepSides();
  void LandBalls(int32_t side);
  void NextBall(int32_t side);
  void CheckChains(int32_t side);
  // Searches the group of one colour around the cell; true when it vanished.
  bool MatchGroup(int32_t row, int32_t column, int32_t side);
  void ComputerMove();
  void PlayPendingSound();
  void DrawBalls();
  void DrawBursts();
  void DrawTexts();

  // Fills a field cell (tests and the game's own moves).
  void SetCell(int32_t side, int32_t row, int32_t column, uint8_t colour);
  Tfy_Ball& Cell(int32_t side, int32_t row, int32_t column);

  using TField = std::array<std::array<Tfy_Ball, kColumns>, kRows>;
  std::array<TField, 2> Fields{};
  std::array<Tfy_BallBoom, 2 * kBursts> Booms{};
  std::array<Tfy_Ball, 2> FallingBall{};
  std::array<Tfy_Ball, 2> NextBallOf{};
  std::string MusicName = "Fight";
  std::string PendingSound;
  uint8_t PlayerSide = 0;
  int32_t OriginX = 75;
  int32_t OriginY = 0;
  uint8_t CellSize = 25;
  std::array<uint8_t, 2> Column{3, 3};
  std::array<int32_t, 2> Drop{0, 0};
  uint8_t MaxColumn = 7;
  uint8_t MinColumn = 0;
  int32_t FloorOffset = 350;
  std::array<int32_t, 2> FieldX{70, 367};
  int32_t FieldY = 38;
  std::array<uint16_t, 2> FallInterval{150, 150};
  std::array<uint8_t, 2> FallStep{1, 1};
  std::array<uint32_t, 2> LastFallTime{};
  uint32_t StartTime = 0;
  uint32_t ElapsedSeconds = 0;
  uint8_t ComputerOn = 0;
  uint32_t ComputerMoveTime = 0;
  uint32_t ComputerSpeedUpTime = 0;
  uint16_t ComputerMoveInterval = 500;
  uint16_t ComputerSpeedUpInterval = 100;
  uint8_t ComputerTarget = 0;
  uint32_t LastRiseTime = 0;
  uint32_t RiseInterval = 60000;
  uint32_t RiseStart = 120;
  uint8_t PendingSoundCount = 0;
  uint8_t SoundsAllowed = 1;
  uint16_t EndCounter = 0;
  std::array<uint32_t, 2> LastMatchTime{};
  uint16_t ChainDelay = 300;
  std::array<uint8_t, 2> SideState{kFalling, kFalling};
  uint8_t Winner = kNoWinner;
  uint8_t GameState = kRunning;
  uint8_t GroupThreshold = 3;
  uint8_t AttackThreshold = 5;
  std::array<std::array<std::array<uint8_t, 2>, kQueueSize>, 2> Queue{};
  std::array<uint32_t, 2> ReadIndex{};
  std::array<uint32_t, 2> LastIndex{};
  std::array<uint32_t, 2> BurstCount{};
  std::array<int32_t, 2> PendingCount{1, 1};
  std::array<std::array<uint8_t, kColumns>, 2> ColumnFlags{};
  std::array<int32_t, 2> Score{0, 0};
  uint8_t StoneColour = 10;

 private:
  // The ball of the row below moves up in every row of the column; row 14 gets a stone ball.
  void PushStoneRow(int32_t side, int32_t column);
  // True when the falling ball of the side may not move into `column` (the stack there is above it).
  bool SideBlocked(int32_t side, int32_t column) const;
  const Tqo_Mem8bit* BallPicture(uint8_t colour);
  const Tqo_Mem8bit* BoomPicture(uint8_t colour);
  void TakeColour(Tfy_Ball& ball, uint8_t colour);

  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 11> ballPictures_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 5> boomPictures_;
};
