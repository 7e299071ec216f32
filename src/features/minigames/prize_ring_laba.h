// TZeb_Laba, the prize-ring slot machine: 22 prize cells from the own character's board around a middle
// panel; the light runs along the ring to the prize the server awards, the player takes it or plays the
// double-or-nothing draw between two sides that the server decides.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/minigames/amusement_windows.h"
#include "platform/rect.h"

class Tqo_Button;
class Tqo_CloseButton;

constexpr size_t kLabaCells = 22;
// The top-left corner of each 60 x 60 cell, cell 1 first (screen coordinates): clockwise from the
// top-left corner with a pitch of 68 pixels.
extern const std::array<TPoint, kLabaCells> LabaCellPositions;

class TZeb_Laba : public TLabaReels {
 public:
  static constexpr uint8_t kIdle = 0;
  // The running light's states of TLabaReels.
  static constexpr uint8_t kSpinning = kReelsRunning;
  static constexpr uint8_t kResult = kReelsStopped;
  static constexpr uint8_t kDrawing = 3;
  // The draw's marker alternates this often, and the draw lasts at least this long.
  static constexpr uint32_t kDrawStepMs = 200;
  static constexpr uint32_t kDrawLeastMs = 3000;

  // At (230, 14), 522 x 480, border 8, picture "LabaForm"; the close box and the start button; the cell
  // pictures chosen once from the own character's board.
  TZeb_Laba();
  ~TZeb_Laba() override;

  // The picture of a cell's prize: prizes that share another prize's picture, else "Lab" and the id.
  static std::string CellPictureName(uint16_t item);
  // The text shown while the mouse lies over a cell of the prize.
  static std::string HoverText(uint16_t item);
  // The awarded prize's name, its count for the bundled prizes, " X " and the multiplier.
  std::string PrizeText() const;

  // Focused and modal.
  void ShowModal();
  // Tells the server the machine closes (31 42), ends modality and frees the window.
  void CloseWindow();
  // In state 0 without a stop cell: asks the server for a spin (31 40); nothing otherwise.
  void StartClick();
  // The server awards `item`: the first cell of the board holding it becomes the stop cell and the spin
  // starts (again). False, with nothing changed, when no cell holds it.
  bool StartSpin(uint16_t item);
  // The server's draw result (1: the double succeeded): the draw starts.
  void StartDraw(uint8_t result);

  // The background, the spin or draw step of this frame, the cells, the light, the side panels and the
  // take button, the start hint and the prize text.
  void Paint() override;
  // Paints, keeps the window focused and modal, shows the hover text of the cell under the mouse, then
  // the base window's claim and children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // In state 2: a click on a side panel marks that side; a click on the take button with a multiplier
  // above 0 takes the prize (31 41 03) and closes the window.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // 0 none, 1 the left side, 2 the right side.
  uint8_t MarkedSide = 0;
  // The side the draw's marker shows, 1 or 2.
  uint8_t DrawIndicator = 1;
  // 1 the double succeeded, any other value it failed.
  uint8_t DrawResult = 0;
  // Doubled by a won draw (saturating at 255), 0 after a lost one.
  uint8_t Multiplier = 1;

  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* startButton = nullptr;

 private:
  void DrawStep(uint32_t now);
  void PaintPanels() const;
  std::array<int32_t, kLabaCells> cellPictures_{};
  // B1 the take button, B2 the right side panel, B3 the left side panel.
  int32_t takePicture_ = -1;
  int32_t rightPicture_ = -1;
  int32_t leftPicture_ = -1;
  int32_t lightPicture_ = -1;
  int32_t markerPicture_ = -1;
  int32_t overlayPicture_ = -1;
};

// The window while it exists; null otherwise.
extern TZeb_Laba* Zeb_Laba;

// The machine made from the current board and registered when there is none, then shown modal; nullptr
// without a window manager.
TZeb_Laba* OpenPrizeRingLaba();
