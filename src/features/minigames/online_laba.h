// TKV_Online_Laba, the online slot machine: a ring of 22 item cells that the server deals
// (Tqo_Role::Events.OnlineReels), one spin to the prize it names, one more spin on request, and the prize
// taken with the take button or the close box.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/minigames/amusement_windows.h"
#include "ui/element.h"

class Tqo_Button;
class Tqo_CloseButton;

// The screen corners of the 36 x 36 cells 1..22: clockwise from (325, 160), 41 pixels apart.
extern const std::array<TPoint, 22> OnlineLabaCellPositions;

class TKV_Online_Laba : public TLabaReels {
 public:
  static constexpr uint8_t kCells = 22;
  static constexpr int32_t kCellSize = 36;

  // At (310, 150), 313 x 264, with the close box and the start button; hidden until shown.
  TKV_Online_Laba();
  ~TKV_Online_Laba() override;

  // Focused and modal (every frame while it shows).
  void ShowModal();
  // The prize is taken: 0x31 0x82, then the window leaves the window manager and is freed.
  void CloseWindow();
  // The start button: a spin (0x31 0x80) from the fresh board, one more (0x31 0x81) after the first
  // spin's result; nothing otherwise.
  void StartClick();
  // The item tooltip of the cell's prize (weapons of gear class 2 with their fixed strength and uses).
  void ShowCellItemInfo(int32_t cell);

  void Paint() override;
  // Paints, stays modal, shows the hovered cell's prize beside the pointer and calls the hover routine.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // In the result, a click on the take button (its picture is not a widget) closes the window.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Spins made on this board.
  uint8_t Plays = 0;
  // Called with the hovered cell (the server's handler sets ShowCellItemInfo); the cell it was last
  // called with, -1 before.
  std::function<void(int32_t cell)> OnCellHover;
  int16_t LastHoveredCell = -1;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* startButton = nullptr;

 private:
  int32_t litFramePicture_ = -1;
  int32_t takePicture_ = -1;
  int32_t resultTakePicture_ = -1;
};

// The window while it exists.
extern TKV_Online_Laba* KV_Online_Laba;

// The window, made and registered with the window manager when missing.
TKV_Online_Laba& OnlineSlotWindow();
