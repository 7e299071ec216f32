// TMox_TrainShark, the shark training game (mini-game 57): for 30 seconds the player steers the own shark
// around the shoal while bombs drift in from the left; the right button makes it jump over them. Every
// touched bomb is reported at once (159/10), the total at the end (159/11).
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

class TMox_TrainShark : public TObject {
 public:
  static constexpr int32_t kBombs = 40;
  static constexpr int32_t kSeconds = 30;
  // The game ends itself this long after the time ran out.
  static constexpr uint32_t kEndAfterMs = 3000;

  // The pictures of pic\MoxGame.mrg, the shark in the own shark's colour, the countdown started.
  TMox_TrainShark();
  ~TMox_TrainShark() override;

  // A right press: the jump, unless one runs.
  void MouseDown();
  void EndJump();
  // The shark steers towards a point of the field while it moves.
  void MouseMove(int32_t x, int32_t y);
  void Update();
  void LaunchBombs();
  void Finish();
  void Paint();

  std::unique_ptr<Tqo_MrgFile> archive;
  std::unique_ptr<Tqo_Mem8bit> framePicture;
  bool finished = false;
  uint32_t finishTick = 0;
  std::unique_ptr<TMox_GameUnit> background;
  std::unique_ptr<TMox_GameUnit> shark;
  std::unique_ptr<TMox_Ani> jump;
  std::array<std::unique_ptr<TMox_GameUnit>, kBombs> bombs;
  int32_t launched = 0;
  std::unique_ptr<TMox_Num> countdown;
  bool jumping = false;
  bool ended = false;
  int32_t touched = 0;
  // Set when the game asked the scene to end it (the scene frees it afterwards).
  bool endRequested = false;
};

// The shark's strip by its colour (1 black, 2 blue, 3 green, 4 red).
const char* SharkColourStrip(uint8_t colour);
