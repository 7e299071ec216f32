// The creature-catching skill game (kinds 7 and 49): five poisonous creatures run between five holes in
// waves, a sign shows the one that is wanted, and the player carries it with the hand pointer into the
// jar. Each catch scores the creature's number; after 60 seconds the score is the result.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/minigames/scene_game_table.h"
#include "features/minigames/scene_mini_game.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;
class TDox_Number;

// One creature: its sprite's top-left corner in playfield pixels, the leg it walks from one hole to
// the next, and what it is doing.
struct PoisonCreature {
  int32_t x = 0;
  int32_t y = 0;
  int32_t hopY = 0;  // the drawn y: creature 1 hops above its track, the others equal y
  int32_t legStartX = 0;
  int32_t legStartY = 0;
  uint32_t legStartTime = 0;
  int32_t dx = 0;  // the current leg's vector
  int32_t dy = 0;
  int16_t holeX = 0;  // the centre of the hole it left
  int16_t holeY = 0;
  int16_t centreX = 46;  // the sprite's centre from its corner
  int16_t centreY = 30;
  uint16_t speed = 0;
  int8_t number = 0;  // 1..5
  int8_t hole = 1;
  int8_t targetHole = 1;
  int32_t targetX = 0;  // where the leg ends (the target hole's centre, or a point near a release)
  int32_t targetY = 0;
  bool hidden = true;  // in a hole
  bool facesLeft = false;
  bool facesRight = false;
  bool caught = false;
  bool resting = false;
  bool grabbed = false;
  bool rising = false;  // creature 1's hop
  bool falling = false;
  uint32_t restStart = 0;
};

class TPoison : public TSceneMiniGame {
 public:
  static constexpr int32_t kCreatures = 5;
  static constexpr int32_t kNoCreature = 7;  // the carried creature after a release
  static constexpr int32_t kSeconds = 60;

  TPoison();
  ~TPoison() override;

  // The scene controller hands the pointer already moved by (-74, -4); the step does not aim.
  void Tick(int32_t pointerX, int32_t pointerY) override;
  // Draws with the window manager's pointer moved onto the playfield.
  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;

  // The controller's writes: the press position (and the press pending) and the release position, both
  // in playfield pixels.
  void Press(int32_t x, int32_t y);
  void Release(int32_t x, int32_t y);
  // The frame, with the pointer at playfield (x, y).
  void PaintAt(int32_t x, int32_t y);

  // The centre of hole 1..5 (hole 1's for any other number).
  static int32_t HoleX(int32_t hole);
  static int32_t HoleY(int32_t hole);
  static bool IsHalfwayPoint(int32_t centreX, int32_t centreY, int32_t targetHole, int32_t currentHole);

  void ChooseWave();
  void ChooseWantedKind();
  void ChooseNextHole(PoisonCreature& c);
  void MoveCreature(int32_t i);
  // The press lies in creature i's hit box.
  bool TryGrab(int32_t i) const;

  std::array<PoisonCreature, kCreatures> Creatures{};
  int32_t waveSize = 0;
  std::string waveList;  // the indices (digits 0..4) of the creatures out this wave
  int32_t finished = 0;  // creatures of the wave caught or gone into a hole
  int32_t wantedKind = 0;
  int32_t carried = 0;
  int32_t handState = 1;  // 1 open, 2 closing, 3 holding
  int32_t handCounter = 0;
  bool holding = false;
  bool grabbedThisTick = false;
  int32_t pressX = 0;
  int32_t pressY = 0;
  bool pressPending = false;
  int32_t releaseX = 0;
  int32_t releaseY = 0;
  int32_t countdown = kSeconds;
  uint16_t score = 0;
  int32_t walkFrame = 1;
  uint16_t jarFrame = 0;
  uint32_t countdownTime = 0;
  uint32_t walkTime = 0;
  uint32_t jarTime = 0;
  uint32_t handTime = 0;
  uint32_t restEndTime = 0;  // creature 1's last rest end
  uint32_t timeOutTime = 0;

 private:
  void TryDrop(int32_t i);
  void SetAtHole(PoisonCreature& c, int32_t hole);
  void Walk(int32_t i);
  void PaintCreature(int32_t i);
  void PaintJar(int32_t x, int32_t y);
  void PaintHand(int32_t x, int32_t y);

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> creatureSheet_;
  std::unique_ptr<Tqo_Mem8bit> nests_;
  std::unique_ptr<Tqo_Mem8bit> jar_;
  std::unique_ptr<Tqo_Mem8bit> hand_;
  std::unique_ptr<Tqo_Mem8bit> upDownFrame_;
  std::unique_ptr<Tqo_Mem8bit> leftRightFrame_;
  std::unique_ptr<TDox_Number> board_;
};
