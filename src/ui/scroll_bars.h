// Tqo_ScrollButton, a free thumb dragged along one axis between two positions, and Tqo_ScrollBar, a
// complete vertical bar with arrow areas, track and thumb over an integer position. Neither repeats
// while the mouse button is held.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/buttons.h"
#include "ui/element.h"

constexpr uint8_t kHorizontal = 0;
constexpr uint8_t kVertical = 1;

class Tqo_ScrollButton : public Tqo_GrBasic {
 public:
  // Enabled, horizontal, positions 0.
  explicit Tqo_ScrollButton(Tqo_GrBasic* parent = nullptr);

  // The limits of the position (left when horizontal, top when vertical); a position beyond the new
  // limit moves to it.
  void SetMinPos(int32_t value);
  void SetMaxPos(int32_t value);
  // Position = pointer coordinate - grab offset, within the limits; the change event fires even when
  // nothing moved.
  void MoveTo(int32_t coordinate);
  // Left when horizontal, top when vertical.
  int32_t Position() const { return orientation == kVertical ? top : left; }

  void Paint() override;
  // When visible: paints; takes the mouse where its picture is opaque.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // Enabled: grabbed, with the grab offset of the pointer.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Enabled: the release event when grabbed, then not grabbed.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  int32_t minPosition = 0;
  int32_t maxPosition = 0;
  int32_t grabOffset = 0;
  TNotifyEvent onChange;
  TButtonPressEvent onRelease;  // shift state and pointer x of the release
  bool grabbed = false;
  uint8_t orientation = kHorizontal;

 private:
  void SetPosition(int32_t value);
};

class Tqo_ScrollBar : public Tqo_GrBasic {
 public:
  // Vertical, enabled; geometry, steps and pictures are the owner's (UseClientLayout sets the set that
  // every window of the client uses).
  explicit Tqo_ScrollBar(Tqo_GrBasic* parent = nullptr);

  // Arrow step 1, page step 4, arrows 18 × 20, track 10 × 110, thumb 24 × 20, bar 26 × 166, pictures
  // "scr001" (up), "scr002" (down), "scr003" (thumb).
  void UseClientLayout();
  // Stores the three; enabled when minimum < maximum; places the thumb.
  void SetRange(int32_t minimum, int32_t maximum, int32_t position);
  // Position within the limits; neither places the thumb nor fires the change event.
  void SetPosition(int32_t value);
  // Maximum = value (not below the minimum); the position follows; minimum = maximum disables the bar.
  Tqo_ScrollBar* SetMax(int32_t value);
  // Thumb offset of the position (0 while disabled).
  void PlaceThumb();
  // The thumb follows the pointer within the track; the position follows the thumb.
  void MoveThumbTo(int32_t pointerY);

  // Pressed arrow frames (one frame after each arrow click) and the thumb.
  void Paint() override;
  // When visible: paints; enabled, takes the mouse over its rectangle.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // Enabled: grabs the thumb or steps by an arrow; clicks on the track do nothing.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Releases the thumb, which snaps to the position's place.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  bool thumbGrabbed = false;
  bool upPressed = false;
  bool downPressed = false;
  bool leftPressed = false;
  bool rightPressed = false;
  uint8_t orientation = kVertical;
  int32_t arrowStep = 0;
  int32_t pageStep = 0;
  int32_t arrowWidth = 0;
  int32_t arrowHeight = 0;
  int32_t trackWidth = 0;
  int32_t trackLength = 0;
  int32_t thumbOffset = 0;  // from the top of the track
  int32_t thumbWidth = 0;
  int32_t thumbLength = 0;
  int32_t position = 0;
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t grabOffset = 0;
  int32_t upPicture = -1;
  int32_t downPicture = -1;
  int32_t thumbPicture = -1;
  TNotifyEvent onChange;

 private:
  int32_t ClampedPosition(int32_t value) const;
  // Pixels the thumb can travel.
  int32_t ThumbTravel() const;
};
