// Picture buttons: Tqo_Button shows one frame of a horizontal picture strip with an optional centred
// caption and acts the moment the left button goes down on it; its pressed frame falls back after
// 250 ms. Variants hide their window once it is over (Tqo_ModalButton, Tqo_DoCloseButton), draw with
// the text drawing mode as transparency (Tqo_ModalButton2), or can be dragged (Tqo_DragButton).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/element.h"

// A press: the shift state and the pointer x of the press (a close button fires it with zeros).
using TButtonPressEvent = std::function<void(TObject* sender, TShiftState shift, int32_t x)>;
// A click: the button's tag.
using TButtonClickEvent = std::function<void(TObject* sender, int32_t tag)>;

class Tqo_Button : public Tqo_GrBasic {
 public:
  // Time the pressed frame shows, in ms.
  static constexpr uint32_t kPressedMs = 250;

  // No picture, enabled, font size 0, text 0x0841 on no background, state 0.
  explicit Tqo_Button(Tqo_GrBasic* parent = nullptr);

  // Font size, glyph width and line height (8/15, 10/19, 12/24); does not re-centre.
  void SetFontSize(uint8_t size);
  // The base setters, then CentreCaption.
  void SetCaption(std::string text);
  void SetTop(int32_t value);
  void SetLeft(int32_t value);
  void SetWidth(int32_t value);
  void SetHeight(int32_t value);
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  // The caption centred on the button; the offsets are relative to the parent's client origin.
  void CentreCaption();

  // Frame `state` of the picture (transparent), then the caption; a press older than 250 ms falls back
  // first.
  void Paint() override;
  // When visible: paints; takes the mouse where its current frame is opaque.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // Enabled and not pressed: state 1, then the press event and the click event.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  // Enabled: the right-click event; no pressed look.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint32_t pressTick = 0;
  int32_t state = 0;  // 0 normal, 1 pressed; the frame drawn
  TButtonPressEvent onPress;
  TButtonPressEvent onRightClick;
  TButtonClickEvent onClick;
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;

 protected:
  // True once when a press has shown for more than 250 ms; the state is then 0.
  bool PressExpired();
  void DrawFrame(bool transparent);
  void DrawCaption();
  // Queues the parent window (if any) for hiding.
  void HideParent();
};

// Hides its window 250 ms after a press; the events fire at once on the press.
class Tqo_ModalButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
  void Paint() override;
};

// Draws its picture with the text drawing mode as the transparency flag.
class Tqo_ModalButton2 : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
  void Paint() override;
};

// A close box: the press fires nothing; 250 ms later the window is queued for hiding and then the press
// event fires (with zeros). It has no caption.
class Tqo_DoCloseButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

// A button that can be dragged onto another widget (the top-level buttons of the in-game screen).
class Tqo_DragButton : public Tqo_GrBasic {
 public:
  // A release without a drag: the tag and the pointer x.
  using TClickEvent = std::function<void(TObject* sender, int32_t tag, int32_t x)>;
  // A release after a drag: the widget under the mouse (may be nil).
  using TDropEvent = std::function<void(TObject* sender, TObject* target)>;

  // Enabled, not dragged, state 0.
  explicit Tqo_DragButton(Tqo_GrBasic* parent = nullptr);

  void Paint() override;
  // As Tqo_Button's.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // Enabled and not pressed: state 1; no event.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // After a drag the drop event with the widget under the mouse, otherwise the click event.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  // Marks the button dragged and centres it on the pointer.
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  bool dragged = false;
  uint32_t pressTick = 0;
  int32_t state = 0;
  TClickEvent onClick;
  TDropEvent onDrop;
};

// The part of a picture strip that frame `frame` of a button `width` × `height` occupies.
TRect StripFrame(int32_t frame, int32_t width, int32_t height);
// Whether the screen point lies on an opaque pixel of frame `frame` of an element's strip placed at
// `at` (the element's screen position); false outside the element's rectangle.
bool StripFrameOpaqueAt(const Tqo_GrBasic& element, TPoint at, int32_t frame, int32_t x, int32_t y);
