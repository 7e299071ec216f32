// The assassins on the road (scene games 30 and 61): the player's swordsman runs along a road while
// assassins of three kinds close in. Two kinds are slashed with a click in the moment before they strike;
// the third throws a dart that a click on the swordsman jumps over. Ten kills within 60 s win; a hit or
// the end of the time loses. The game has no tick: Paint runs it. Game 61 (started with the event games)
// reports its outcome itself in the event counter mode.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"
#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class Tmav_KillAssassin : public TSceneMiniGame {
 public:
  static constexpr int32_t kStages = 5;
  static constexpr int32_t kHomeY = 217;

  // One kind of assassin: its five stage points, and from the fifth point its hit rectangle, its two
  // poses' size and where its blood shows.
  struct TAssassinKind {
    std::array<int32_t, kStages> x;
    std::array<int32_t, kStages> y;
    TRect hit;          // relative to the fifth point
    int32_t poseWidth;  // each of the two poses of the fifth picture
    int32_t poseHeight;
    int32_t bloodX;  // relative to the fifth point
    int32_t bloodY;
  };
  static const TAssassinKind& Kind(int32_t kind);
  // The kind's hit rectangle on the screen.
  static TRect HitRect(int32_t kind);

  Tmav_KillAssassin();
  ~Tmav_KillAssassin() override;

  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  int32_t CurrentKind = 0;
  int32_t Stage = 0;
  bool StageHeld = false;
  uint32_t Stage5Stamp = 0;
  bool Done = false;
  uint32_t DoneStamp = 0;  // 0 when cleared
  bool Struck = false;
  bool Hurt = false;
  bool Blood = false;
  bool Dart = false;
  int32_t DartX = 292;
  int32_t DartY = 255;
  bool Jumping = false;
  bool Falling = false;
  bool Attacking = false;
  uint32_t AttackStamp = 0;
  uint16_t Kills = 0;
  bool Over = false;
  bool Lost = false;
  uint32_t OverStamp = 0;
  uint32_t StartStamp = 0;
  bool Started = false;
  uint8_t Clicks = 0;  // for the current assassin
  int32_t RoadFrame = 0;
  int32_t SwordY = kHomeY;
  TvoTime RoadTimer, StandTimer, StageTimer, HurtTimer, DartTimer, JumpTimer, BloodTimer;

 private:
  void PaintAssassin();
  void PaintSwordsman();
  void NextAssassin();
  void MakeOver(bool lost);

  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_PlainPic>, 3> road_;
  std::array<std::array<std::unique_ptr<Tqo_Mem8bit>, kStages>, 3> assassins_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 5> killer_;
  std::unique_ptr<Tqo_Mem8bit> dart_;
  std::unique_ptr<Tqo_Mem8bit> blood_;
};
