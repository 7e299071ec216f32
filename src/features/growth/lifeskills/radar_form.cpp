// The prospecting radar: its pictures, its sweep and signal animation on the millisecond tick, and the
// apply and cancel requests.
#include "features/growth/lifeskills/radar_form.h"

#include <string>

#include "common/language.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/sound_player.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows one guidance window at a time, made by ShowGuidance on the first message and re-aimed by
// the later ones while it exists. Everything that moves is driven from Paint: PaintSweep runs
// until sweepCounter passes kSweepSteps, then PaintSignal takes over, both measuring time from
// animationTick. The distance grade selects the signal's look and sound and also decides which
// buttons are usable. The buttons send the current target with an apply or cancel command, and
// CloseRadar takes the window down.
Tmav_Radar* mav_Radar = nullptr;

namespace {

const bool kRadarRegistered =
    RegisterWindowFactory("Tmav_Radar", []() -> Tqo_GrBasic* { return new Tmav_Radar; });

constexpr uint8_t kRadarApply = 1;
constexpr uint8_t kRadarCancel = 2;

struct TRadarOffset {
  int32_t x, y;
};
// Direction 1 points up, the others follow clockwise.
constexpr std::array<TRadarOffset, 8> kRadarArrows = {
    {{28, 7}, {55, 5}, {55, 29}, {55, 56}, {30, 54}, {4, 56}, {4, 29}, {4, 5}}};

struct TRadarSignal {
  size_t strip;  // 0 red, 1 yellow, 2 green
  uint32_t frameMs;
  const char* sound;
  uint32_t soundMs;
};
// Indexed by the distance grade, so the order matters: 0 is on the resource, 5 is farthest. Grade
// 3, for example, draws the yellow strip, advances a frame after more than 200 ms and plays
// radars3 after more than 1000 ms.
constexpr std::array<TRadarSignal, 6> kRadarSignals = {{{0, 50, "radars1", 80},
                                                        {0, 80, "radars1", 400},
                                                        {1, 160, "radars2", 800},
                                                        {1, 200, "radars3", 1000},
                                                        {2, 280, "radars4", 1500},
                                                        {2, 330, "radars5", 2000}}};

Tqo_Button* RadarButton(Tmav_Radar* radar, int32_t x, const char* picture, uint8_t command) {
  auto* button = new Tqo_Button(radar);
  button->SetBounds(x, 102, 40, 20);
  button->pictureId = FindInterfacePictureId(std::string(picture) + (IsSimplifiedChinese(false) ? "_s" : ""));
  // The target is read from the radar at the click, not captured here, so a button made once
  // follows each new guidance.
  button->onClick = [radar, command](TObject*, int32_t) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendRadarCmd(radar->target, command);
  };
  return button;
}

}  // namespace

Tmav_Radar::Tmav_Radar() {
  SetBounds(690, 344, 101, 102);
  backgroundPicture = FindInterfacePictureId("radar");
  directionPicture = FindInterfacePictureId("radar01");
  signalPictures = {FindInterfacePictureId("radarR"), FindInterfacePictureId("radarY"),
                    FindInterfacePictureId("radarG")};
  applyOffPicture = FindInterfacePictureId("UnApp");
  cancelOffPicture = FindInterfacePictureId("UnCan");
  // Made last, so drawn first: the disabled pictures take their place while they are hidden.
  cancelButton = RadarButton(this, 60, "CanSer", kRadarCancel);
  applyButton = RadarButton(this, 0, "AppRes", kRadarApply);
  visible = false;
}

Tmav_Radar::~Tmav_Radar() {
  if (mav_Radar == this) mav_Radar = nullptr;
}

void Tmav_Radar::ShowGuidance(uint32_t now, uint8_t newGrade, uint16_t newTarget, uint8_t direction) {
  if (mav_Radar == nullptr) {
    mav_Radar = new Tmav_Radar;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_Radar);
    // Shown as soon as it is made.
    mav_Radar->SetVisible(true);
  }
  Tmav_Radar& radar = *mav_Radar;
  radar.animationTick = now;
  // Restarts the cancel lock too, so each new guidance with a grade other than 0 locks Cancel for
  // another five minutes.
  radar.openingTick = now;
  radar.grade = newGrade;
  radar.target = newTarget;
  radar.ShowDirection(direction);
}

void Tmav_Radar::ShowDirection(uint8_t direction) {
  // A direction the radar has no arrow for keeps what it shows.
  if (direction <= kRadarArrows.size()) {
    directionFrame = direction;
    if (direction != 0) {
      // Direction 0 has no place in the table, hence the guard and the minus one: direction 3
      // reads entry 2, {55, 29}, right of the centre.
      arrowX = kRadarArrows[direction - 1u].x;
      arrowY = kRadarArrows[direction - 1u].y;
    }
  }
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(false, this);
  }
  applyButton->SetVisible(false);
  cancelButton->SetVisible(false);
}

void Tmav_Radar::CloseRadar() {
  if (mav_Radar == nullptr) return;
  // The pointer is copied because the global is cleared by the close, while the delete below still
  // needs the object when no manager exists to free it.
  Tmav_Radar* radar = mav_Radar;
  CloseOpenedWindow(radar, mav_Radar);
  if (qo_MenuHandler == nullptr) delete radar;
}

void Tmav_Radar::Paint() {
  const uint32_t now = FrameTick;
  DrawInterfacePicture(backgroundPicture, left, top, true);
  applyButton->SetVisible(grade == 0);
  if (grade != 0) DrawInterfacePicture(applyOffPicture, left, top + 102, true);
  // The unsigned difference stays right when the tick wraps: opened at 0xFFFFFF00 and painted at
  // 0x100, it gives 512 ms.
  const bool cancelLocked = now - openingTick < kCancelLockMs && grade != 0;
  cancelButton->SetVisible(!cancelLocked);
  if (cancelLocked) DrawInterfacePicture(cancelOffPicture, left + 60, top + 102, true);
  arrowShown = false;
  // The counter starts at 0 and the sweep includes step 11, so twelve steps of just over 400 ms
  // pass before the signal, about 4.8 seconds.
  if (sweepCounter <= kSweepSteps) {
    PaintSweep(now);
  } else {
    PaintSignal(now);
  }
}

bool Tmav_Radar::ClaimWindowArea(Tqo_MenuHandler& manager) {
  Tqo_Form::ClaimWindowArea(manager);
  for (const Tqo_Button* button : {applyButton, cancelButton}) {
    const TPoint at = button->ScreenPosition();
    const TRect place{at.X, at.Y, at.X + button->width, at.Y + button->height};
    if (!button->visible && place.Contains(manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
  }
  return true;
}

void Tmav_Radar::PaintSweep(uint32_t now) {
  DrawInterfacePicturePart(directionPicture, left + 29, top + 31, TRect{0, 0, kFrameSize, kFrameSize}, true);
  if (now - animationTick <= kSweepStepMs) return;
  animationTick = now;
  // Kept level with the sweep so that the first signal sound waits its full interval after the
  // last step.
  soundTick = now;
  ++sweepCounter;
  arrowShown = true;
  const TRect frame{directionFrame * kFrameSize, 0, (directionFrame + 1) * kFrameSize, kFrameSize};
  DrawInterfacePicturePart(directionPicture, left + arrowX, top + arrowY, frame, true);
}

void Tmav_Radar::PaintSignal(uint32_t now) {
  // ShowGuidance stores the grade unchecked; one above 5 has no table entry and shows no signal.
  if (grade >= kRadarSignals.size()) return;
  const TRadarSignal& signal = kRadarSignals[grade];
  if (now - animationTick > signal.frameMs) {
    animationTick = now;
    signalFrame = static_cast<uint8_t>((signalFrame + 1) % kSignalFrames);
  }
  const TRect frame{signalFrame * kSignalWidth, 0, (signalFrame + 1) * kSignalWidth, kSignalHeight};
  DrawInterfacePicturePart(signalPictures[signal.strip], left + 4, top + 4, frame, true);
  if (now - soundTick > signal.soundMs) {
    PlaySoundEffect(signal.sound, grade != 0);
    soundTick = now;
  }
}
