// The event battles' small pop-up: made on first use, opened with a value and a purpose.
#include "features/games/contest_history_pop.h"

#include "actors/own/contest_choice.h"
#include "common/message_fields.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/organisation_services.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Keeps one event-battle pop-up behind a global pointer: ContestHistoryPop makes it hidden and
// hands it to the window manager, and OpenAs then sizes and shows it. Paint draws the frame, and
// adds text in the large layout only. Either choice acts on the contest kind and ends in
// CloseAndFree, which clears the pointer, so the next request builds a new window and a kept
// reference goes stale.
constexpr int32_t kPopSmallWidth = 260;
constexpr int32_t kPopSmallHeight = 160;
constexpr int32_t kPopLargeWidth = 360;
constexpr int32_t kPopLargeHeight = 320;
constexpr int32_t kPopCentreX = 400;
constexpr int32_t kPopCentreY = 280;
constexpr int32_t kPopTextLeft = 24;
constexpr int32_t kPopCaptionTop = 30;
constexpr int32_t kPopLinePitch = 18;

const bool kPopFiveRegistered =
    RegisterWindowFactory("Tzeb_Pop_5", []() -> Tqo_GrBasic* { return new Tzeb_Pop_5; });

}  // namespace

Tzeb_Pop_5* zeb_Pop_5 = nullptr;

Tzeb_Pop_5::Tzeb_Pop_5() {
  SetBounds(kPopCentreX - kPopSmallWidth / 2, kPopCentreY - kPopSmallHeight / 2, kPopSmallWidth,
            kPopSmallHeight);
  pictureId = FindInterfacePictureId("cwugon2");
  visible = false;
}

void Tzeb_Pop_5::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (!LargeLayout) return;
  const int32_t textWidth = width - 2 * kPopTextLeft;
  DrawSmallWidgetText(left + kPopTextLeft, top + kPopCaptionTop, 1, kColourYellow, 0, textWidth,
                      kPopLinePitch, Caption);
  for (size_t line = 0; line < Lines.size(); ++line) {
    const int32_t y = top + kPopCaptionTop + static_cast<int32_t>(line + 1) * kPopLinePitch;
    // Stops at the first line that would cross the lower edge. With a height of 320 the fifteenth
    // line ends at 318 and is drawn; a sixteenth would end at 336 and is dropped.
    if (y + kPopLinePitch > top + height) break;
    DrawSmallWidgetText(left + kPopTextLeft, y, 1, kColourWhite, 0, textWidth, kPopLinePitch, Lines[line]);
  }
}

Tzeb_Pop_5::~Tzeb_Pop_5() {
  if (zeb_Pop_5 == this) zeb_Pop_5 = nullptr;
}

void Tzeb_Pop_5::OpenAs(int32_t value, uint8_t purpose) {
  Value = value;
  Purpose = purpose;
  LargeLayout = purpose >= kFirstLargePurpose && purpose <= kLastLargePurpose;
  const int32_t width = LargeLayout ? kPopLargeWidth : kPopSmallWidth;
  const int32_t height = LargeLayout ? kPopLargeHeight : kPopSmallHeight;
  // Sized anew on each opening, since the same window may switch layouts: large starts at 220, 120
  // and small at 270, 200.
  SetBounds(kPopCentreX - width / 2, kPopCentreY - height / 2, width, height);
  if (qo_MenuHandler == nullptr) {
    visible = true;
    return;
  }
  qo_MenuHandler->UnqueueHide(this);
  qo_MenuHandler->SetWindowVisible(this, true);
  qo_MenuHandler->FocusWidget(this);
}

void Tzeb_Pop_5::ChooseContestKind(uint8_t kind) {
  OwnChosenContestKind = kind;
  // Three bytes follow the command: for kind 2 they are 0, 0, 2.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendContestCmd(4, Int16ToLeBytes(0) + std::string(1, static_cast<char>(kind)));
  CloseAndFree();
}

void Tzeb_Pop_5::ChooseQueryWindow(uint8_t kind) {
  if (OrganisationServices != nullptr) OrganisationServices->OpenPersonalContestWindow(kind);
  CloseAndFree();
}

void Tzeb_Pop_5::CloseAndFree() {
  // Cleared first, so a window asked for while this one waits in the free queue is a new one.
  // Without a window manager the object is deleted at once, so callers must not touch members
  // afterwards.
  if (zeb_Pop_5 == this) zeb_Pop_5 = nullptr;
  if (qo_MenuHandler == nullptr) {
    delete this;
    return;
  }
  qo_MenuHandler->SetWindowVisible(this, false);
  qo_MenuHandler->QueueFree(this);
}

Tzeb_Pop_5& ContestHistoryPop() {
  if (zeb_Pop_5 == nullptr) {
    zeb_Pop_5 = new Tzeb_Pop_5;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_Pop_5);
  }
  return *zeb_Pop_5;
}

void FreeContestHistoryPop() {
  // A window being destroyed leaves the window manager by itself.
  delete zeb_Pop_5;
  zeb_Pop_5 = nullptr;
}
