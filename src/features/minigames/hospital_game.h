// The hospital game (kind 16): four patients lie in a row and lose life steadily while angels sink
// towards them and take any patient they reach. The right button switches between the needle, which
// drives angels away (and kills a patient it pricks), and the medicine jar, which heals. Lasting 60 s
// wins; losing all four patients loses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/scene_mini_game.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class TLir_Hos : public TSceneMiniGame {
 public:
  static constexpr int32_t kPatients = 4;
  static constexpr int32_t kAngels = 20;
  static constexpr int32_t kFullLife = 200;
  static constexpr int32_t kPlayMs = 60000;
  static constexpr int32_t kEndPauseMs = 3000;

  // What the angels do: sinking towards their patient, or idle (off the screen, ready to be started).
  // 1 is a state the game never enters; an angel in it is left alone.
  enum AngelState : int32_t { asSinking = 0, asUnused = 1, asIdle = 2 };
  enum Tool : int32_t { toNeedle = 0, toJar = 1 };

  struct Patient {
    int32_t kind = 0;  // picture: 0 left, 1 middle, 2 right
    int32_t life = 0;  // 0 dead
    int32_t frame = 0;
    uint32_t time = 0;  // stamp of its last life or frame step; 0 until its first tick
    int32_t x = 0;
    int32_t y = 0;  // for a dead patient: the height of its rising ghost
  };
  struct Angel {
    int32_t x = 0;  // the x of its patient
    int32_t y = 0;
    int32_t frame = 0;
    int32_t state = asIdle;
    int32_t patient = 0;  // fixed for the whole game
  };

  TLir_Hos();
  ~TLir_Hos() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  // The left button (mbLeft) uses the tool at (x, y), screen coordinates; the right button switches it.
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  // The difficulty at `now`: 1 during the first 10 s, one more every further 10 s.
  int32_t Difficulty(uint32_t now) const;

  std::array<Patient, kPatients> patients{};
  std::array<Angel, kAngels> angels{};
  int32_t activeAngels = 0;
  int32_t tool = toJar;
  int32_t pointerFrame = 0;
  uint32_t startTime = 0;
  uint32_t lastTick = 0;
  uint32_t endTime = 0;
  bool ended = false;
  bool lost = false;

 private:
  // Decides the outcome on the first call and, once the end pause is over, ends the game. True when the
  // game has ended: the object is gone then and the caller returns at once.
  bool Finish(uint32_t now);
  void StepPatients(uint32_t now);
  void StepAngels(uint32_t now, int32_t difficulty);
  void PaintPatients() const;
  void PaintTool();
  void PaintTexts(uint32_t now) const;
  void PaintFrame() const;
  // The width of a patient's picture (0 while it is missing).
  int32_t PatientWidth(const Patient& patient) const;

  bool ticked_ = false;  // the first tick takes its own time as the last tick
  int32_t decided_ = 0;  // the result written at every finish: decided once, at the first
  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 3> patientPictures_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 3> skeletons_;
  std::unique_ptr<Tqo_Mem8bit> angel_;
  std::unique_ptr<Tqo_Mem8bit> jar_;
  std::unique_ptr<Tqo_Mem8bit> needle_;
  std::unique_ptr<Tqo_Mem8bit> ghost_;
  std::unique_ptr<Tqo_Mem8bit> lifeBar_;
  std::unique_ptr<Tqo_Mem8bit> upDownFrame_;
  std::unique_ptr<Tqo_Mem8bit> sideFrame_;
};
