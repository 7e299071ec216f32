// Small buttons that many windows place on themselves: the close box, and two buttons that report
// their tag when pressed.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/buttons.h"

using TTagClickMethod = std::function<void(int32_t tag)>;

// A close box: 250 ms after its press it returns to unpressed and queues its owner window for hiding,
// unless the owner closes itself (the general list window is known here; the martial-arts learning
// window sets ownerClosesItself when it makes its box). Cursor kind 9.
class Tqo_CloseButton : public Tqo_Button {
 public:
  explicit Tqo_CloseButton(Tqo_GrBasic* owner);
  void Paint() override;

  bool ownerClosesItself = false;
};

// Shows its hint on a yellow strip; the tag-click method runs on the press.
class THintedTagButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
  // A strip 8 × n + 4 pixels wide (n: the hint's bytes) and 19 high at the button's screen position,
  // the hint on it at +2, +2.
  void ShowHint() override;

  TTagClickMethod onTagClick;
};

// Its press (enabled and not pressed) runs only the tag-click method, not the base events.
class Tqo_CardButton : public THintedTagButton {
 public:
  using THintedTagButton::THintedTagButton;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

// Its press runs the press event and then the tag-click method; its caption shows only while the
// mouse lies over it.
class TDox_CartButton : public THintedTagButton {
 public:
  using THintedTagButton::THintedTagButton;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // A press older than 250 ms falls back (no window is hidden); the frame of the state, when it has a
  // picture.
  void Paint() override;
  // Paints; over the button, claims the hover where its frame is opaque and draws the caption 30 pixels
  // below its centred place, black on yellow.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::function<void()> onPressed;
};
