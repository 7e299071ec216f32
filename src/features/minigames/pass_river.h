// River crossing (scene game 31): eight persons, a raft with two seats that only three of them can sail,
// and three rules that no bank may break; all eight must reach the right bank within 120 s. The game has
// no tick: Paint runs it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"
#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class Tmav_PassRiver : public TSceneMiniGame {
 public:
  static constexpr int32_t kPersons = 8;
  static constexpr int32_t kRaftY = 85;

  struct TRiverPerson {
    TRect hit;
    bool onLeft = true;
    bool onRight = false;
    bool onRaft = false;
    uint8_t side = 0;  // 0 the left-bank picture, 1 the right-bank one
    int32_t x = 0;
    int32_t y = 0;
    uint8_t seat = 0;  // 0 none, 1 or 2
  };

  Tmav_PassRiver();
  ~Tmav_PassRiver() override;

  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  bool RaftFull() const;
  // A seat is taken and one of the three sailors (0, 2, 5) is aboard.
  bool CanSail() const;
  // A broken rule (the first in order) lost the game: its flag set, the result 0.
  bool CheckRules();
  // Everyone on the right bank: the result 1.
  bool AllCrossed();

  std::array<TRiverPerson, kPersons> Persons{};
  int32_t RaftX = 135;
  bool Seat1Taken = false;
  bool Seat2Taken = false;
  bool Sailing = false;
  uint8_t Direction = 0;  // 0 toward or at the left bank, 1 the right
  bool Started = false;
  bool NoSailorNotice = false;
  bool RuleBroken = false;
  bool Lost = false;
  bool BanditRule = false;
  bool Teacher2Rule = false;
  bool Teacher5Rule = false;
  uint32_t StartStamp = 0;
  uint32_t LossStamp = 0;
  TvoTime RaftSteps;
  TvoTime WinPause;

 private:
  void PlaceAtHome(TRiverPerson& person, int32_t index, bool rightBank) const;
  void PlaceAt(TRiverPerson& person, int32_t x, int32_t y) const;
  void SailStep();
  void PaintBrokenRule(bool oddTick);
  void PaintRightPicture(int32_t person, int32_t x, int32_t y);

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_PlainPic> mist_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kPersons> leftPictures_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kPersons> rightPictures_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 3> hits_;
  std::unique_ptr<Tqo_Mem8bit> fight_;
  std::unique_ptr<Tqo_Mem8bit> boat_;
  std::unique_ptr<Tqo_Mem8bit> button_;  // empty under the simplified interface: an interface picture then
};
