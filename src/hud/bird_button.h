// Tqo_BirdButton, the carrier pigeon of the control panel: it announces new mail with a short animation
// and, once the animation is over, asks for the mail list or opens the write-mail window.
#pragma once

#include <cstdint>

#include "ui/element.h"

class Tqo_BirdButton : public Tqo_GrBasic {
 public:
  static constexpr int32_t kFrameWidth = 132;
  static constexpr int32_t kFrameHeight = 158;
  static constexpr uint32_t kFrameMs = 120;
  // The frame at which every animation ends; only then can the pigeon be pressed.
  static constexpr uint8_t kLastFrame = 12;

  // Mail window states, also written by the mail feature.
  static constexpr uint8_t kNoMailWindow = 0;
  static constexpr uint8_t kMailListShown = 1;
  static constexpr uint8_t kMailBeingRead = 2;
  static constexpr uint8_t kMailBeingWritten = 3;

  // A child of the control panel: 132 x 158, picture "zav029", not drawn until mail is announced. The
  // newest pigeon is qo_BirdButton until it is destroyed.
  explicit Tqo_BirdButton(Tqo_GrBasic* parent = nullptr);
  ~Tqo_BirdButton() override;

  // Set: the arrival animation starts from frame 0. Clear: the quiet picture, the state unchanged.
  void SetHasMail(bool flag);
  // The panel's mail switch: the arrival animation and the short one take turns, from frame 0.
  void ToggleMailPicture();

  void Paint() override;
  // Takes the mouse only once the animation is over, and then only over the pigeon's small box.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint32_t announceTick = 0;
  uint8_t hasMail = 0;
  uint32_t frameTick = 0;
  uint8_t pictureState = 0;  // 0 not drawn, 1 arrival animation, 2 short animation
  uint8_t mailWindowState = kNoMailWindow;
  uint8_t frameCounter = 0;
  uint8_t stillPicture = 1;  // 0: a finished animation gives way to the still picture "zav058"

 private:
  // The screen top of the pigeon for the second message panel's state; false where it is not drawn.
  static bool PlaceTop(int32_t& top);
  bool UnderMouse(int32_t x, int32_t y) const;

  int32_t arrivalPicture_ = -1;  // "zav029"
  int32_t quietPicture_ = -1;    // "zav030"
  int32_t stillPicture_ = -1;    // "zav058"
};

// The pigeon while the control panel holds it (the panel makes it as its child); null otherwise.
extern Tqo_BirdButton* qo_BirdButton;
