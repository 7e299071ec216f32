// The treasure-box opening picture and its request to open the box.
#include "features/minigames/treasure_box_picture.h"

#include "common/timers.h"
#include "features/minigames/amusement_windows.h"
#include "link/msg_sender.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

TZeb_ShowBmp* Zeb_ShowBmp = nullptr;

namespace {

const bool kShowBmpRegistered =
    RegisterWindowFactory("TZeb_ShowBmp", []() -> Tqo_GrBasic* { return new TZeb_ShowBmp; });

// The request of each kind of key (0x31 and the code).
constexpr uint8_t kOpenBoxCodes[TZeb_ShowBmp::kKinds] = {0x7F, 0x99, 0x83, 0xB1};
// Kinds 1 and 3 draw the box from a strip of two 166 x 139 frames, closed then open.
constexpr int32_t kBoxFrameWidth = 166;
constexpr int32_t kBoxFrameHeight = 139;
// The box stands at the window's position + (220, 200).
constexpr int32_t kBoxX = 220;
constexpr int32_t kBoxY = 200;

bool DrawsFromStrip(uint8_t kind) {
  return kind == 1 || kind == 3;
}

}  // namespace

TZeb_ShowBmp::TZeb_ShowBmp() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(120, 10, 680, 520);
  CreationTick = FrameTick;
  closedPicture_ = FindInterfacePictureId("trbox01");
  openPicture_ = FindInterfacePictureId("trbox02");
  stripPicture_ = FindInterfacePictureId("m10_016");
  visible = false;
}

TZeb_ShowBmp::~TZeb_ShowBmp() {
  if (Zeb_ShowBmp == this) Zeb_ShowBmp = nullptr;
}

void TZeb_ShowBmp::ShowForKind(uint8_t newKind) {
  Kind = newKind;
  // A window made earlier without a kind would otherwise end at its first frame, without its picture.
  CreationTick = FrameTick;
  ShowOpenedWindow(this);
}

void TZeb_ShowBmp::FinishAndClose() {
  if (Kind < kKinds) Tqo_MsgSender::SendAmusementCmd(kOpenBoxCodes[Kind], "");
  // It ends inside its own drawing: hidden at once (so it asks only once) and freed by the queue, which
  // also takes it out of the window list.
  SetVisible(false);
  if (Zeb_ShowBmp == this) Zeb_ShowBmp = nullptr;
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueFree(this);
}

void TZeb_ShowBmp::Paint() {
  if (Kind >= kKinds) return;
  const bool open = FrameTick - CreationTick > kOpenAfterMs;
  if (DrawsFromStrip(Kind)) {
    const int32_t frame = open ? kBoxFrameWidth : 0;
    DrawInterfacePicturePart(stripPicture_, left + kBoxX, top + kBoxY,
                             TRect{frame, 0, frame + kBoxFrameWidth, kBoxFrameHeight}, true);
  } else {
    DrawInterfacePicture(open ? openPicture_ : closedPicture_, left + kBoxX, top + kBoxY, true);
  }
}

void TZeb_ShowBmp::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  if (FrameTick - CreationTick > kShownMs) {
    FinishAndClose();
    return;
  }
  Tqo_Form::PaintAndHitTest(manager);
}

void OpenTreasureBoxPicture(int32_t kind) {
  TZeb_ShowBmp& window = AmusementWindow(Zeb_ShowBmp);
  if (kind >= 0) window.ShowForKind(static_cast<uint8_t>(kind > 255 ? 255 : kind));
}
