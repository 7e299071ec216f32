// TMox_SharkGame, the shark catching game (mini-game 58): for 60 seconds the player moves the catcher
// along the bottom to catch falling food and miss the bombs. Every catch is reported at once (159/14),
// the score at the end (159/15); 30 points or more win.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/games/game_unit.h"
#include "ui/object.h"

class TMox_Ani;
class TMox_Num;
class Tqo_Mem8bit;
class Tqo_MrgFile;

// What falls: 1 leg, 2 fish, 3 meat, 4 bomb.
struct TSharkCatchItem {
  const char* entryName;
  int32_t width;
  int32_t height;
  int32_t points;  // the bomb's -10 stops at 0
};
// The item of a kind 1..4; nullptr for any other kind.
const TSharkCatchItem* SharkCatchItem(uint8_t kind);
// The score after a catch of the kind (a bomb takes 10 points, or all of fewer).
int32_t SharkCatchScore(int32_t score, uint8_t kind);

class TMox_SharkGame : public TObject {
 public:
  static constexpr int32_t kItems = 30;
  static constexpr int32_t kSeconds = 60;
  static constexpr int32_t kWinningScore = 30;
  // The game ends itself this long after the time ran out.
  static constexpr uint32_t kEndAfterMs = 3000;
  // At most one item starts falling per this many ms.
  static constexpr uint32_t kLaunchGapMs = 100;

  // The pictures of pic\MoxGame.mrg, the catcher at the bottom, the countdown started.
  TMox_SharkGame();
  ~TMox_SharkGame() override;

  // The catcher follows the pointer's x while it lies in the field; presses are not used.
  void MouseMove(int32_t x, int32_t y);
  void Update();
  void LaunchItems();
  // The catches are taken while the game draws, as the items are seen on the catcher's mouth.
  void Paint();
  void Finish();

  std::unique_ptr<Tqo_MrgFile> archive;
  std::unique_ptr<Tqo_Mem8bit> framePicture;
  std::unique_ptr<Tqo_Mem8bit> backPicture;
  bool finished = false;
  bool won = false;
  uint32_t finishTick = 0;
  std::unique_ptr<TMox_GameUnit> catcher;
  std::unique_ptr<TMox_Ani> result;
  std::array<std::unique_ptr<TMox_GameUnit>, kItems> items;
  uint32_t lastLaunchTick = 0;
  int32_t score = 0;
  std::unique_ptr<TMox_Num> countdown;
  // Set when the game asked the scene to end it (the scene frees it afterwards).
  bool endRequested = false;

 private:
  void TakeCatches();
};
