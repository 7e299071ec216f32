// The fish-catching game (scene games 11 and 53): far fish swim in four lanes from the back of the pool
// towards the player and become near fish of two kinds that roam the pond; holding the button charges
// the power bar, releasing it over the water strikes with inner force and catches the first fish under
// the point. After 60 seconds the game ends. The game has no tick: Paint runs it, timed by the system
// millisecond counter from its creation and by each sprite's own interval timer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/timers.h"
#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// One animated sprite: a fish of the pool, or one of the game's own animations.
struct FishSprite {
  int32_t x = 0;
  int32_t y = 0;
  int32_t frame = 0;
  int32_t lane = 0;  // 0..3, the lane a fish came from
  // The sheet, shared with the game; null once a fish has finished or been caught.
  const Tqo_Mem8bit* picture = nullptr;
  TvoTime timer;
  int32_t interval = 0;  // milliseconds per animation step
  int32_t steps = 0;
  uint8_t active = 0;
  int32_t direction = 0;  // near fish: 0 right, 1 down, 2 left, 3 up

  // Starts the sprite's period when its timer is armed; true when `interval` has passed since then.
  bool StepDue();
};

class TVO_CatchFishHandle : public TSceneMiniGame {
 public:
  static constexpr uint32_t kTimeLimitMs = 60 * 1000;
  static constexpr int32_t kMaxPower = 22;
  static constexpr int32_t kStrikePower = 19;
  // Where a release strikes: the strip where the far fish swim, and the pond.
  static constexpr TRect kFarStrip{234, 277, 576, 320};
  static constexpr TRect kPond{40, 320, 782, 500};

  TVO_CatchFishHandle();
  ~TVO_CatchFishHandle() override;

  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;

  // The seconds the time line shows: 60 at the start, 0 once the time is up.
  int32_t SecondsLeft() const;
  // The hit box of a near fish of the first (kind 1) or second (kind 2) kind.
  static TRect HitBox(const FishSprite& fish, int32_t kind);

  std::vector<FishSprite> farFish;
  std::vector<FishSprite> nearFish;   // first kind
  std::vector<FishSprite> nearFish2;  // second kind
  int32_t aliveNear = 0;
  int32_t aliveNear2 = 0;
  int32_t aliveFar = 0;
  uint8_t charging = 0;
  int32_t power = 0;
  int32_t strikeX = 0;
  int32_t strikeY = 0;
  uint8_t hit = 0;
  int32_t catches = 0;   // first kind
  int32_t catches2 = 0;  // second kind
  uint32_t startTime = 0;
  uint8_t timeUp = 0;

  FishSprite waterfall;
  FishSprite pointer;
  FishSprite hand;
  FishSprite innerForce;
  FishSprite missSplash;
  FishSprite catchSplash;
  FishSprite snow;

  void SpawnFarFish(int32_t lane);
  void MakeFish(const FishSprite& far);
  void MakeFish2(const FishSprite& far);

 private:
  void Update();
  void UpdateNearFish(std::vector<FishSprite>& fish, int32_t stepX, int32_t stepY, void (*turn)(FishSprite&));
  void SpawnTick();
  void AppendNearFish(std::vector<FishSprite>& fish, const Tqo_Mem8bit* sheet, const FishSprite& far);
  static void TurnFish(FishSprite& fish);
  static void TurnFish2(FishSprite& fish);
  void StartCast(int32_t x, int32_t y);
  void StartMissSplash(int32_t x, int32_t y);
  void StartCatchSplash(int32_t x, int32_t y);
  bool CatchIn(std::vector<FishSprite>& fish, int32_t kind, int32_t x, int32_t y);
  void Draw();
  uint32_t Elapsed() const;

  TvoTime spawnTimer_;
  TvoTime powerTimer_;
  TvoTime endTimer_;
  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> waterfallSheet_;
  std::unique_ptr<Tqo_Mem8bit> cursorSheet_;
  std::unique_ptr<Tqo_Mem8bit> cursor2Sheet_;
  std::unique_ptr<Tqo_Mem8bit> handSheet_;
  std::unique_ptr<Tqo_Mem8bit> innerForceSheet_;
  std::unique_ptr<Tqo_Mem8bit> missSheet_;
  std::unique_ptr<Tqo_Mem8bit> catchSheet_;
  std::unique_ptr<Tqo_Mem8bit> snowSheet_;
  std::unique_ptr<Tqo_Mem8bit> tableBack_;
  std::unique_ptr<Tqo_Mem8bit> table_;
  std::unique_ptr<Tqo_Mem8bit> fishLeft_;
  std::unique_ptr<Tqo_Mem8bit> fishLeft2_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 3> barSegments_;  // red, yellow, green
  std::unique_ptr<Tqo_Mem8bit> farSheet_;
  std::unique_ptr<Tqo_Mem8bit> nearSheet_;
  std::unique_ptr<Tqo_Mem8bit> near2Sheet_;
};
