// The carrier pigeon of the control panel.
#include "hud/bird_button.h"

#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

// Draws the mail pigeon on the HUD and turns a press on it into a mail action. SetHasMail and
// ToggleMailPicture choose the picture and restart the frame counter. Paint then advances that
// counter by time and draws the frame at the height PlaceTop derives from the second message
// panel. The hit test reads the same counter and the same height, so the pigeon can be pressed
// only where it is drawn and at frame 12. MouseDown decides by hasMail and mailWindowState.
Tqo_BirdButton* qo_BirdButton = nullptr;

namespace {

constexpr int32_t kPlaceX = 668;
constexpr int32_t kFixedTop = 408;
constexpr int32_t kAbovePanel = 192;
// The pressable box inside the picture: 42 x 23 at (12, 117).
constexpr int32_t kBoxX = 12;
constexpr int32_t kBoxY = 117;
constexpr int32_t kBoxWidth = 42;
constexpr int32_t kBoxHeight = 23;
// While the mail list is open the frames 6..9 loop; the short animation ends at frame 7.
constexpr uint8_t kListLoopFirst = 6;
constexpr uint8_t kListLoopLast = 9;
constexpr uint8_t kShortLast = 7;

}  // namespace

Tqo_BirdButton::Tqo_BirdButton(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  width = kFrameWidth;
  height = kFrameHeight;
  arrivalPicture_ = FindInterfacePictureId("zav029");
  quietPicture_ = FindInterfacePictureId("zav030");
  stillPicture_ = FindInterfacePictureId("zav058");
  pictureId = arrivalPicture_;
  qo_BirdButton = this;
}

Tqo_BirdButton::~Tqo_BirdButton() {
  // Only the pigeon the global points to empties it; destroying an older one leaves a newer one
  // registered.
  if (qo_BirdButton == this) qo_BirdButton = nullptr;
}

void Tqo_BirdButton::SetHasMail(bool flag) {
  if (!flag) {
    hasMail = 0;
    pictureId = quietPicture_;
    return;
  }
  hasMail = 1;
  announceTick = FrameTick;
  pictureId = arrivalPicture_;
  pictureState = 1;
  frameCounter = 0;
}

// The counter restarts on both switches because the two animations have different last frames.
void Tqo_BirdButton::ToggleMailPicture() {
  if (pictureState == 1) {
    pictureState = 2;
    pictureId = quietPicture_;
  } else if (pictureState == 0 || pictureState == 2) {
    pictureState = 1;
    pictureId = arrivalPicture_;
  } else {
    return;  // no other state switches
  }
  frameCounter = 0;
}

bool Tqo_BirdButton::PlaceTop(int32_t& top) {
  // Without HUD services the state counts as 1, which gives the fixed top. State 0 follows the
  // panel: a panel top of 600 gives 600 - 192 = 408.
  const int32_t state = HudServices != nullptr ? HudServices->SecondPanelState() : 1;
  if (state == 1 || state == 2) {
    top = kFixedTop;
    return true;
  }
  if (state != 0) return false;
  top = (HudServices != nullptr ? HudServices->SecondPanelTop() : 0) - kAbovePanel;
  return true;
}

void Tqo_BirdButton::Paint() {
  if (pictureState == 0) return;
  // At most one frame is advanced per paint, so a long pause between paints delays the animation
  // instead of skipping frames.
  if (FrameTick - frameTick > kFrameMs) {
    frameTick = FrameTick;
    ++frameCounter;
    if (mailWindowState == kMailListShown) {
      // A pigeon resting at frame 12 goes to 13 here and is put back to 6, so it takes no mouse
      // while the list is shown.
      if (frameCounter > kListLoopLast) frameCounter = kListLoopFirst;
    } else {
      // A finished animation is clamped at every step, so the counter stays on its last frame. If
      // the list closes at frame 9 during the short animation, the next step falls back to 7.
      const uint8_t last = pictureState == 1 ? kLastFrame : kShortLast;
      if (frameCounter > last) frameCounter = last;
    }
  }
  TRect source{frameCounter * kFrameWidth, 0, frameCounter * kFrameWidth + kFrameWidth, kFrameHeight};
  if (frameCounter == kLastFrame) {
    if (stillPicture == 0) {
      pictureId = stillPicture_;
      source = TRect{0, 0, kFrameWidth, kFrameHeight};
    } else {
      pictureId = arrivalPicture_;
    }
  }
  int32_t top = 0;
  if (PlaceTop(top)) DrawInterfacePicturePart(pictureId, kPlaceX, top, source, true);
}

bool Tqo_BirdButton::UnderMouse(int32_t x, int32_t y) const {
  int32_t top = 0;
  if (frameCounter != kLastFrame || !PlaceTop(top)) return false;
  // With the top at 408 the box covers x 680 to 721 and y 525 to 547.
  const int32_t boxLeft = kPlaceX + kBoxX;
  const int32_t boxTop = top + kBoxY;
  return x >= boxLeft && x < boxLeft + kBoxWidth && y >= boxTop && y < boxTop + kBoxHeight;
}

void Tqo_BirdButton::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
}

void Tqo_BirdButton::HitTest(Tqo_MenuHandler& manager) {
  if (visible && UnderMouse(manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
}

void Tqo_BirdButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (HudServices != nullptr && HudServices->ChatMuted()) {
    PostTicker(GB("您已经被禁言了"));
    return;
  }
  // One mail window at a time: presses do nothing until the state is back at kNoMailWindow.
  if (mailWindowState != kNoMailWindow) return;
  if (hasMail != 0) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendBirdCall();
    return;
  }
  if (GmToolServices != nullptr) GmToolServices->OpenWriteMailWindow();
  mailWindowState = kMailBeingWritten;
}
