// The needle-carving game (scene games 9 and 19): the player drags a golden needle along a narrow winding
// corridor and must touch its six checkpoints within five minutes. Leaving the corridor or touching a
// moving creature costs a life and puts the needle back at the last checkpoint. Game 9 has flying bees
// and carved characters; game 19 (the variant) has a snake, a centipede and a spider and names acupoints.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// The golden needle: its picture's top-left is the point every test uses.
class Tfy_Needle {
 public:
  Tfy_Needle(int32_t x, int32_t y);
  ~Tfy_Needle();
  Tfy_Needle(const Tfy_Needle&) = delete;
  Tfy_Needle& operator=(const Tfy_Needle&) = delete;

  void MoveTo(int32_t x, int32_t y);
  void Draw() const;

  int32_t X = 0;
  int32_t Y = 0;
  TRect Grab{};  // the part of the needle the player takes hold of

 private:
  std::unique_ptr<Tqo_Mem8bit> picture_;
};

// A creature of game 19 on its sheet of 4 frames across and 8 directions down.
class Tfy_Insect {
 public:
  static constexpr size_t kMaxBoxes = 7;

  explicit Tfy_Insect(uint8_t kind);
  ~Tfy_Insect();
  Tfy_Insect(const Tfy_Insect&) = delete;
  Tfy_Insect& operator=(const Tfy_Insect&) = delete;

  void Reset();
  // Stores the position and lays the hit boxes for the direction.
  void Place(int32_t x, int32_t y);
  void Draw();
  // The point moved 87 px to the right lies in one of the hit boxes.
  bool HitTest(int32_t x, int32_t y) const;

  int32_t FrameWidth() const;
  int32_t FrameHeight() const;

  uint8_t Kind = 1;   // 1 snake, 2 centipede, 3 spider
  uint8_t Shape = 0;  // 0 segmented (seven boxes), 1 a single box
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Direction = 0;
  TRect Source{};
  std::array<TRect, kMaxBoxes> Boxes{};
  size_t BoxCount = 0;
  uint32_t FrameTime = 0;
  uint16_t FrameInterval = 300;
  uint8_t Frame = 1;
  uint8_t Active = 0;

 private:
  std::unique_ptr<Tqo_Mem8bit> sheet_;
};

class Tfy_CarveBee : public TSceneMiniGame {
 public:
  static constexpr size_t kCheckpoints = 6;
  static constexpr size_t kCorridorRects = 69;
  static constexpr int32_t kStartX = 0;
  static constexpr int32_t kStartY = 250;
  static constexpr uint8_t kMaxLives = 15;
  static constexpr uint32_t kPlayMs = 300000;
  static constexpr uint32_t kEndDelayMs = 3000;

  enum : uint8_t {
    kOnCorridor = 0,
    kOffCorridor = 1,
    kStabbedNow = 2,
    kOnCheckpoint = 4,
    kFailed = 77,
    kAllReached = 88,
    kTimeUp = 99,
  };

  struct TCheckpoint {
    TRect area;
    int32_t markX;
    int32_t markY;
    int32_t restartX;
    int32_t restartY;
  };
  static const std::array<TRect, kCorridorRects>& Corridor();
  static const std::array<TCheckpoint, kCheckpoints>& Checkpoints();

  Tfy_CarveBee();
  ~Tfy_CarveBee() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  // A left press inside the needle's grab rectangle takes hold of it; a release lets it go.
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  // Ctrl+Alt+Shift+Insert: one life more, at most 15.
  void RaiseLives();

  bool InCorridor(int32_t x, int32_t y) const;
  bool AllReached() const;

  void DrawCheckpointMarks();
  void DrawSidePanel(bool messages);
  void ShowSuccess();
  void ShowTimeUp();
  void ShowFailure();
  void FlyTimerBeeAway(int32_t step);
  void DrawWarning();
  void RestartNeedle();
  void DrawLives();
  void PlayStateSound();
  void DrawBee(int32_t x, int32_t y, int32_t direction, int32_t frame);
  void MoveBees();
  void MoveInsects();

  uint8_t TimerBeeFrame = 0;
  uint8_t BeeFrame = 0;
  std::array<int32_t, 3> BeeX{};
  std::array<int32_t, 3> BeeY{-20, -5, 70};
  int32_t TimerBeeX = 655;
  int32_t TimerBeeY = 355;
  int32_t PhaseA = 0;
  int32_t PhaseB = 0;
  int32_t PhaseC = 0;
  int32_t OffsetA = 0;
  int32_t OffsetB = 0;
  int32_t OffsetC = 0;
  uint8_t EndPending = 0;
  uint32_t EndTime = 0;
  uint32_t ErrorFrames = 0;
  uint8_t Lives = 5;
  std::array<TRect, 3> BeeHit{};
  int32_t DragX = 0;
  int32_t DragY = 0;
  int32_t DragOffsetX = 0;
  int32_t DragOffsetY = 0;
  uint8_t Dragging = 0;
  std::array<uint8_t, kCheckpoints> Reached{};
  uint8_t State = kOnCorridor;
  uint32_t Deadline = 0;
  uint32_t TimerBeeStepTime = 0;
  uint32_t BeeStepTime = 0;
  int32_t SoundCounter = 0;
  uint32_t RemainingSeconds = 0;
  uint8_t Stabbed = 0;
  uint16_t TimerBeeInterval = 150;
  uint16_t BeeInterval = 80;
  std::array<std::unique_ptr<Tfy_Insect>, 3> Insects;
  uint8_t Variant = 0;
  std::string StabText;
  Tfy_Needle Needle{kStartX, kStartY};

 private:
  void EndSoon();
  // The timer bee's current frame at (x, y), and its frame stepped once its interval has passed.
  void PasteTimerBee(int32_t x, int32_t y);
  void StepTimerBee();

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> timerBee_;    // Bee1, four frames
  std::unique_ptr<Tqo_Mem8bit> beeSheet_;    // Bee2
  std::unique_ptr<Tqo_Mem8bit> failure_;     // Bee3
  std::unique_ptr<Tqo_Mem8bit> stabbedPic_;  // Bee5
  std::unique_ptr<Tqo_Mem8bit> offPath_;     // Bee6
  std::unique_ptr<Tqo_Mem8bit> words_;       // BeeWord, six frames
};
