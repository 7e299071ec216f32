// TB_Image, a picture element with an optional caption and press and release events (clickable
// pictures of feature windows, the parts of picture scroll bars), and Tmav_FloatForm, a window the
// player drags with the mouse when it was made movable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/form.h"

// A press or release on a picture element: its tag and the pointer's x.
using TImagePressEvent = std::function<void(TObject* sender, int32_t tag, int32_t x)>;

class TB_Image : public Tqo_GrBasic {
 public:
  // Enabled, no picture, text 0x0841 on no background, caption centred.
  explicit TB_Image(Tqo_GrBasic* parent = nullptr);

  // Stores the caption and places it on the screen from the parent window's own position; moving the
  // element or its window later leaves the caption where it was until it is set again.
  void SetCaption(std::string text);
  // 0 left, 1 centred, 2 right; used by the next SetCaption.
  void SetCaptionAlignment(uint8_t alignment) { captionAlignment = alignment; }

  void Paint() override {}
  // Visible and with a picture: the source rectangle of the picture, the caption, and the mouse over
  // the element's rectangle. Without a picture it is neither drawn nor hovered.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // Enabled: the press or release event with the tag and the pointer's x.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  // The base setter; the source rectangle becomes the whole element again.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  uint8_t captionAlignment = 1;
  int32_t captionWidth = 0;  // caption bytes × 8
  int32_t captionLineHeight = 16;
  TImagePressEvent onPress;
  TImagePressEvent onRelease;
  TRect sourceRect;  // the part of the picture drawn
};

// A window without children or frame pictures that follows the pointer while a press inside it is
// held, when it was made movable; its subclasses place and draw it.
class Tmav_FloatForm : public Tqo_Form {
 public:
  // 0 or 1 sets the movable flag; any other value leaves the window fixed.
  explicit Tmav_FloatForm(int32_t movable = 0);

  // Movable and inside the window: dragging starts with the pointer's offset into the window.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  // While dragging the window moves with the pointer; it stops at the left and top edges only.
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  bool movable = false;
  bool dragging = false;
  int32_t grabX = 0;
  int32_t grabY = 0;
};
