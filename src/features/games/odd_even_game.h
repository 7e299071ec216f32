// Tmav_OddEvenGame: mini-game 21. The player picks odd or even and throws two dice, which the client draws
// itself; the game is won when the parity of their sum matches the pick. The outcome goes back as
// MiniGameResult. The game takes the whole work picture; the scene controller makes it when the game
// starts, draws it every frame (where all its logic runs), hands it the left-button presses, and frees it
// when the game ends.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class Tmav_OddEvenGame {
 public:
  static constexpr int32_t kTumblingFrames = 12;
  // The result shows on exactly this step after the last press.
  static constexpr int32_t kResultStep = 13;
  static constexpr uint32_t kStepMs = 200;
  static constexpr uint32_t kLeaveAfterMs = 3000;

  // Create: the pictures, nothing picked or thrown, MiniGameResult 0 (a game left before its throw
  // reports no win), the random numbers seeded from the clock.
  Tmav_OddEvenGame();
  ~Tmav_OddEvenGame();
  Tmav_OddEvenGame(const Tmav_OddEvenGame&) = delete;
  Tmav_OddEvenGame& operator=(const Tmav_OddEvenGame&) = delete;

  // Once per frame: draws the game and runs its logic; it may end the game (the object is then gone).
  void DrawFrame();
  // Every press restarts the step count; left-button presses work the buttons.
  void MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y);
  // The first die plus the second is even.
  bool SumIsEven() const;

  int32_t FrameNumber = 0;  // 0..12
  int32_t StepCount = 0;
  uint8_t ThrowRequested = 0;
  std::array<int32_t, 2> Dice{};  // face indexes 0..5 (the die shows index + 1)
  uint8_t OddPicked = 0;
  uint8_t EvenPicked = 0;
  uint8_t Pick = 0;  // 0 odd, 1 even
  uint8_t PickMade = 0;
  uint8_t Tumbling = 0;
  uint8_t ResultShown = 0;
  uint32_t ResultTick = 0;
  uint8_t LeaveRequested = 0;
  uint8_t ThrowPressed = 0;
  uint8_t LeavePressed = 0;

  static constexpr TRect kThrowButton{200, 420, 338, 463};
  static constexpr TRect kLeaveButton{480, 420, 618, 463};
  static constexpr TRect kOddButton{150, 80, 220, 125};
  static constexpr TRect kEvenButton{150, 150, 220, 195};

 private:
  // 152/190 (table, 3), 152/22 (5, 0), then the scene controller ends the game, which frees this object.
  void Leave();

  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 6> faces_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kTumblingFrames + 1> frames_;
  std::unique_ptr<Tqo_Mem8bit> throwNormal_;
  std::unique_ptr<Tqo_Mem8bit> throwDown_;
  std::unique_ptr<Tqo_Mem8bit> leaveNormal_;
  std::unique_ptr<Tqo_Mem8bit> leaveDown_;
  int32_t oddNormal_ = -1;  // interface picture ids
  int32_t oddPicked_ = -1;
  int32_t evenNormal_ = -1;
  int32_t evenPicked_ = -1;
  TvoTime stepTimer_;
};

// The running game, null while none runs.
extern std::unique_ptr<Tmav_OddEvenGame> mav_OddEvenGame;
