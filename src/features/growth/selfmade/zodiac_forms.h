// The lantern festival's zodiac guess ("元宵生肖猜猜乐"): TMox_SelBallForm lists the twelve zodiac phrases
// and sends the chosen one (49/192/1), and TMox_BallForm, a band across the top of the screen, turns a
// ball for three seconds, shows the winning zodiac for three more and hides itself. TMox_CloseForm is a
// window that closes itself a moment after its close was asked for.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/form.h"

class TMox_Scroll2;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;

// Zodiac phrase 1..12 ("『鼠』来珍宝" …); empty outside.
std::string ZodiacPhrase(int32_t sign);

class TMox_CloseForm : public Tqo_Form {
 public:
  static constexpr uint32_t kCloseDelayMs = 250;

  // Request tick := now, flag set.
  void RequestClose();
  // The hover inside the window and the children's hit test, then the close method once more than
  // 250 ms passed since the request.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t closeRequested = 0;
  uint32_t requestTick = 0;
  std::function<void()> closeMethod;
};

class TMox_SelBallForm : public TMox_CloseForm {
 public:
  static constexpr int32_t kSigns = 12;
  static constexpr int32_t kRowsShown = 8;

  // At (280, 50), 300 × 400, hidden, with its label, scroll, close box, OK and Cancel.
  TMox_SelBallForm();
  ~TMox_SelBallForm() override;

  // Eight rows a page over five positions; focused and modal.
  void Open();
  // The guess 49/192/1 with the chosen zodiac (0 when none), then the close asked for.
  void OKClick();
  // The close method: modality ended, out of the window manager, freed, the global emptied.
  void CloseForm();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t selected = -1;  // item i is zodiac i + 1
  int32_t hovered = -1;
  int32_t backgroundPicture = -1;
  std::unique_ptr<TMox_Scroll2> scroll;
  Tqo_Label* label = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

class TMox_BallForm : public Tqo_Form {
 public:
  static constexpr uint32_t kPhaseMs = 3000;
  static constexpr uint16_t kPrizeItem = 37915;

  // 800 × 101 at the top left, hidden; the pictures resolved.
  TMox_BallForm();
  ~TMox_BallForm() override;

  // The weather overlay of zodiac pieces (made when absent), the turning ball, the start tick and the
  // winner; the window queued to be shown.
  void StartDraw(int32_t sign);
  // The revealed ball and the winner's picture; the pieces burst (or, with the band switched off, the
  // ticker names the winner); a prize mark on the own person is announced once and cleared.
  void Reveal();
  // The overlay freed, modality ended, the window queued to be hidden (it stays for the next draw).
  void CloseForm();

  void Paint() override {}
  // Drawing and timing only, no hit test: the band never takes the mouse.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& /*manager*/) override {}

  int32_t bandPicture = -1;
  int32_t turningBall = -1;
  int32_t revealedBall = -1;
  std::array<int32_t, 12> results{};
  int32_t shownBall = -1;
  int32_t shownResult = -1;
  uint32_t startTick = 0;
  uint32_t revealTick = 0;
  uint8_t winner = 0;
};

extern TMox_SelBallForm* Mox_SelBallForm;
extern TMox_BallForm* Mox_BallForm;

// The scene event's opening: made and registered when absent, then Open.
void OpenZodiacGuess();
// The server's draw of sign 1..12: the window made and registered once, its draw started.
void StartZodiacDraw(int32_t sign);
// Whether the per-character settings let the draw band show (on unless the player turned it off).
bool ZodiacBandShown();
