// The paper-cutting game (kinds 6, 26, 51 and 63, the last an event game): while the left button is held
// a blade runs up and down beside a pile of paper; let go with its edge inside the pile's band and one
// sheet is cut. Ten sheets within 60 seconds; the result is the number of sheets cut.
#pragma once

#include <cstdint>
#include <memory>

#include "features/minigames/scene_mini_game.h"

class TDox_Number;
class Tqo_Mem8bit;
class Tqo_PlainPic;

class TDox_Paper : public TSceneMiniGame {
 public:
  static constexpr int32_t kSheets = 10;
  static constexpr int32_t kBladeX = 77;
  static constexpr int32_t kBladeTop = 118;  // the blade's stops (playfield y)
  static constexpr int32_t kBladeBottom = 339;
  static constexpr int32_t kBladeEdge = 7;  // the edge lies this far below the blade's y
  static constexpr int32_t kPileTop = 7;    // the pile's top row in "Cut03"
  static constexpr uint16_t kTicketItem = 58664;

  // `level` 1..17 sets the pile's height and the cut step; levels outside are brought into that range.
  TDox_Paper(int32_t kind, int32_t level);
  ~TDox_Paper() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  // The left button held and let go (the press counts only once the game has started).
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  void Press();
  void Release();

  // The band a release must hit: from the band top to the pile's height below it (playfield y).
  int32_t BandBottom() const { return bandTop + pileBottom - kPileTop; }

  int32_t kind = 0;
  int32_t level = 1;
  int32_t sheetsLeft = kSheets;
  int16_t countdown = 62;
  bool started = false;
  bool failed = false;
  bool buttonHeld = false;
  int32_t pileBottom = 0;  // B: the pile is "Cut03" (43, 7)-(70, B)
  int32_t bandTop = 0;
  int16_t cutStep = 0;
  int32_t bladeY = kBladeTop;
  int32_t moveStartY = kBladeTop;
  uint32_t moveStartTime = 0;
  bool movingDown = true;
  int32_t judged = 1;  // the edge of the last judged release; 0 once the blade has moved since
  bool cutAnimation = false;
  int32_t cutFrame = 1;    // 1..3
  int32_t chipsFrame = 1;  // 1..4
  uint32_t cutTime = 0;
  uint32_t chipsTime = 0;
  int32_t waitFrame = 1;  // 1..4
  uint32_t waitTime = 0;
  uint32_t countdownTime = 0;
  uint32_t endTime = 0;

 private:
  void MoveBlade();
  void JudgeRelease();
  void Fail();
  void SendOutcome();
  void PaintCut();

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> frameUD_;
  std::unique_ptr<Tqo_Mem8bit> frameLR_;
  std::unique_ptr<Tqo_Mem8bit> pile_;
  std::unique_ptr<Tqo_Mem8bit> blade_;
  std::unique_ptr<Tqo_Mem8bit> waiting_;
  std::unique_ptr<Tqo_Mem8bit> bigCut_;
  std::unique_ptr<Tqo_Mem8bit> chips_;
  std::unique_ptr<Tqo_Mem8bit> failure_;
  std::unique_ptr<Tqo_Mem8bit> success_;
  std::unique_ptr<TDox_Number> board_;
};
