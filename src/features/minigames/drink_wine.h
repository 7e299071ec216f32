// The drinking contest (skill games 1 and 62): the player and a computer opponent pour wine into a cup and
// drink it; every drink fills the drinker's bar by a quarter of what was in the cup, and the first full bar
// wins. The player pours while the left button is held and drinks on its release; pouring past the brim
// spills the cup. Game 62 is started by the server's event message and reports its own outcome.
#pragma once

#include <cstdint>
#include <memory>

#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class TLir_DrinkWine : public TSceneMiniGame {
 public:
  static constexpr int32_t kEventKind = 62;
  // The wine levels of the empty cups (the cup rectangles' bottoms) and the brim of the player's cup.
  static constexpr int32_t kOpponentEmpty = 290;
  static constexpr int32_t kPlayerEmpty = 53;
  // The bars' tops: empty and full.
  static constexpr int32_t kBarEmpty = 228;
  static constexpr int32_t kBarFull = 7;

  enum : uint8_t { kIntro = 0, kContest = 1, kDecided = 2 };

  TLir_DrinkWine();
  ~TLir_DrinkWine() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  // The scene controller's left press and release; the pointer position is not used.
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  // What the controller writes on a press and on a release.
  void SetHolding();
  void SetReleased();

  // A fresh pour target of the opponent: 241..263.
  static uint16_t DrawPourTarget();

  std::unique_ptr<Tqo_PlainPic> background;
  uint32_t phaseStamp = 0;  // creation time in the intro, decision time afterwards
  uint32_t opponentPourStamp = 0;
  uint32_t opponentGulpStamp = 0;
  uint32_t playerPourStamp = 0;
  uint32_t playerGulpStamp = 0;
  uint32_t spillStamp = 0;
  bool opponentDrinking = false;
  bool playerDrinking = false;
  bool opponentPourSound = false;
  bool playerPourSound = false;
  uint8_t phase = kIntro;
  // The cups in their sheets: the top is the wine level (the player's brim is 0, above it the cup spills).
  TRect opponentCup{111, kOpponentEmpty, 144, kOpponentEmpty};
  TRect playerCup{944, kPlayerEmpty, 1005, kPlayerEmpty};
  uint16_t opponentPourTarget = 0;
  uint16_t playerBrim = 0;
  int16_t opponentBarLimit = kBarFull;
  int16_t playerBarLimit = kBarFull;
  uint16_t opponentGulpFrame = 0;
  uint16_t playerGulpFrame = 0;
  uint16_t spillCounter = 0;
  uint8_t opponentPourStep = 0;
  uint8_t playerPourStep = 0;
  uint8_t opponentPourCounter = 0;
  uint8_t playerPourCounter = 0;
  // The bars in sheet WineQty: the top is the bar's height mark.
  TRect opponentBar{42, kBarEmpty, 69, kBarEmpty};
  TRect playerBar{42, kBarEmpty, 69, kBarEmpty};
  std::unique_ptr<Tqo_Mem8bit> opponentSheet;  // Drink01
  std::unique_ptr<Tqo_Mem8bit> playerSheet;    // Drink02
  std::unique_ptr<Tqo_Mem8bit> barSheet;       // WineQty
  bool released = false;
  bool holding = false;

 private:
  void TickContest();
  void TickPlayer();
  void TickOpponent();
  void PaintDrinkers();
  void PaintStartingPoses() const;
  void PaintPlayer();
  void PaintOpponent();
  void PaintPlayerCup();
  bool OpponentFull() const { return opponentBar.Top == opponentBarLimit; }
  bool PlayerFull() const { return playerBar.Top == playerBarLimit; }
};
