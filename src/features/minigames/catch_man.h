// The falling-people game (scene games 14, 47, 48, 52 and 60, levels 0 to 4): one person (or thing, by
// level) falls from the top every 2 seconds, 30 in all, and the player walks a catching figure along the
// bottom by mouse or arrow keys. The game succeeds when at most 2 of the 30 get away. Level 1 adds snow,
// ends at the first miss or when the catches would fill the own character's carrying capacity; levels 1
// and 4 report the number caught to the server. All the work happens in Paint.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"
#include "features/minigames/scene_mini_game.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class TVO_CatchManHandle : public TSceneMiniGame {
 public:
  static constexpr int32_t kPersons = 30;
  static constexpr int32_t kFigurePictures = 11;
  static constexpr int32_t kPersonPictures = 6;

  enum : uint8_t { kWalkingLeft = 0, kStanding = 1, kWalkingRight = 2, kCatching = 3 };
  enum : uint8_t { kFalling = 0, kCaught = 1, kLanded = 2, kGone = 3 };

  struct FallingPerson {
    uint8_t kind = 0;   // 1..5
    uint8_t speed = 0;  // 1..3
    int32_t x = 0;
    int32_t y = 0;
    uint8_t state = kFalling;
    TvoTime frameTimer;
    TvoTime vanishTimer;
    int32_t frame = 0;  // 0..3 falling, 4 caught, 5 landed
  };

  explicit TVO_CatchManHandle(int32_t level);
  ~TVO_CatchManHandle() override;

  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void KeyDown(uint16_t key, uint8_t shift) override;

  void SpawnPerson();

  uint8_t FigureState = kStanding;
  int32_t FigureFrame = 1;
  int32_t FigureX = 300;
  int32_t FigureY = 320;
  int32_t TargetX = 300;
  int32_t Spawned = 0;
  int32_t Caught = 0;
  std::array<FallingPerson, kPersons> Persons{};
  bool Ended = false;
  uint32_t EndTime = 0;
  int32_t Missed = 0;
  uint8_t Level = 0;
  uint8_t MissLimit = 3;
  int32_t FigureHeight = 0;
  int32_t FigureWidth = 0;
  int32_t PersonWidth = 0;
  int32_t PersonHeight = 0;

 private:
  // The new target unless it equals the figure's right edge, clamped to the walkable strip.
  void StoreTarget(int32_t x);
  // One frame of a started person: drawn, moved, animated, landed or caught.
  void StepPerson(FallingPerson& person);
  void StepFigure();
  void PaintTexts();

  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kFigurePictures> figure_;
  // Every person of a level shows the same six pictures: one set serves all 30.
  std::array<std::unique_ptr<Tqo_Mem8bit>, kPersonPictures> personPictures_;
  TvoTime figureFrameTimer_;
  TvoTime figureStepTimer_;
  TvoTime spawnTimer_;
  TvoTime catchPoseTimer_;
};
