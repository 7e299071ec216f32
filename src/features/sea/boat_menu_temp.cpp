// The ship-line talk panel: made when the own character boards a ferry and freed when it alights; fixed
// readouts in the ship control window's look, a working talk line with its channel controls, and the
// place readout's pop-up.
#include "features/sea/boat_menu_temp.h"

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_talk_line.h"
#include "features/sea/worker_pop.h"
#include "hud/chat_windows.h"
#include "hud/control_form.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/list_boxes.h"
#include "ui/picture_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Set by OpenShipLineTalkPanel and cleared by CloseWindow or the destructor, whichever runs first.
// Null means that a new panel may be opened.
TDox_BoatMenuTemp* Dox_BoatMenuTemp = nullptr;

namespace {

// The place readout (the fifth station icon) on the screen.
constexpr TRect kPlaceIcon{502, 477, 520, 495};
// Screen positions, as for the place icon, while the painting adds left and top. They fit the
// panel at (0, 442) and must be changed along with it.
constexpr TRect kPowerReadout{583, 581, 668, 594};
constexpr TRect kDurabilityReadout{703, 581, 787, 594};
constexpr int32_t kPlaceStation = 7;

// The constant exists for its initialiser, which enters the class under its name during static
// initialisation. A panel made through the factory does not set Dox_BoatMenuTemp.
const bool kBoatMenuTempRegistered =
    RegisterWindowFactory("TDox_BoatMenuTemp", []() -> Tqo_GrBasic* { return new TDox_BoatMenuTemp; });

}  // namespace

// Builds the command buttons, the talk line with its channel controls, and two pop-ups. The
// pop-ups go to the window manager as windows of their own, which is why the destructor frees them
// separately.
TDox_BoatMenuTemp::TDox_BoatMenuTemp() {
  SetUpPictureWindow(this, 0, 442, 800, 158, "seaf37");
  coverPicture_ = FindInterfacePictureId("seaf45");
  iconPicture_ = FindInterfacePictureId("seaf63");
  fifthIconPicture_ = FindInterfacePictureId("seaf69");
  labelPicture_ = FindInterfacePictureId(IsSimplifiedChinese(false) ? "seaf65" : "seaf44");
  // Commands count from 1 and the button array from 0: command 3 takes place 3 in the table, lies
  // in slot 2 and carries tag 3.
  for (int32_t command = 1; command <= 8; ++command) {
    const TShipCommandPlace& place = ShipCommandPlaces[static_cast<size_t>(command)];
    Tqo_Button* button =
        MakePictureButton(this, false, place.x, place.y, place.size, place.size, place.picture);
    button->tag = command;
    button->SetHint(ShipCommandNames[command]);
    button->SetVisible(true);
    commandButtons[static_cast<size_t>(command - 1)] = button;
  }
  // Replaces the table's hints for commands 2 and 3, so it has to follow the loop that sets them.
  commandButtons[1]->SetHint(GB("起锚"));
  commandButtons[2]->SetHint(GB("扬帆"));
  talkLine = MakeSeaTalkLine(this, 232, 137, Tqo_ControlForm::kEditorMaxLength);
  talkLine->SetVisible(true);
  channelButton = new TDox_TempDlgButton(this);
  channelButton->SetBounds(158, 137, 76, 20);
  // The button needs its talk line before it takes over the panel's channel on the next line.
  channelButton->talkLine = talkLine;
  channelButton->TakePanelChannel();
  channelButton->SetVisible(true);
  channelArrow = MakePictureButton(this, false, 138, 136, 20, 20, "btn001");
  channelArrow->onPress = [this](TObject*, TShiftState, int32_t) { OpenChannelList(); };
  channelArrow->SetVisible(true);
  channelPop = new TDox_ChannelPop(kChannelOwnerShipLineTalk);
  channelPop->ownerSlot = &channelPop;
  workerPop = new TDox_WorkerPop;
  workerPop->ownerSlot = &workerPop;
  workerPop->kind = TDox_WorkerPop::kTalkPanelPlace;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->AddWindow(channelPop);
    qo_MenuHandler->AddWindow(workerPop);
  }
  // The callback holds a plain pointer to this panel, so it has to be withdrawn before the panel
  // goes; CloseWindow and the destructor both do that.
  SetChannelOwner(kChannelOwnerShipLineTalk, [this](int32_t channel) { SelectChannel(channel); });
}

TDox_BoatMenuTemp::~TDox_BoatMenuTemp() {
  SetChannelOwner(kChannelOwnerShipLineTalk, {});
  FreeOwnedPopup(channelPop);
  FreeOwnedPopup(workerPop);
  // The comparison protects a newer panel: after CloseWindow the old one may still wait to be
  // freed while the pointer already names its successor.
  if (Dox_BoatMenuTemp == this) Dox_BoatMenuTemp = nullptr;
}

void TDox_BoatMenuTemp::SendTalkLine() {
  SendSeaTalkLine(*talkLine);
}

// Both history steps share one helper; true goes back and false goes forward.
void TDox_BoatMenuTemp::TalkHistoryBack() {
  StepSeaTalkHistory(*talkLine, true);
}

void TDox_BoatMenuTemp::TalkHistoryForward() {
  StepSeaTalkHistory(*talkLine, false);
}

void TDox_BoatMenuTemp::OpenChannelList() {
  ShowPopupAt(channelPop, 0, 0);
}

// Reached through the callback set in the constructor, when a channel is chosen. The button and
// the talk line are passed together, so that one call serves both.
void TDox_BoatMenuTemp::SelectChannel(int32_t index) {
  SelectSeaChannel(*channelButton, talkLine, index);
}

void TDox_BoatMenuTemp::CloseWindow() {
  if (Dox_BoatMenuTemp == this) Dox_BoatMenuTemp = nullptr;
  // The channel pop-up chooses for no one from now on, though the panel is freed only later.
  SetChannelOwner(kChannelOwnerShipLineTalk, {});
  if (qo_MenuHandler == nullptr) {
    // Without a window manager there is no queue, so the panel deletes itself and no member may be
    // touched afterwards.
    delete this;
    return;
  }
  // Taken out of the window list at once but freed later, because this method is still running on
  // the object.
  qo_MenuHandler->RemoveWindow(this);
  qo_MenuHandler->QueueFree(this);
}

void TDox_BoatMenuTemp::Focus() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
}

// Draws back to front: the panel picture first, then labels, cover pieces and icons, then the
// fixed figures on top.
void TDox_BoatMenuTemp::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  static constexpr std::array<TPoint, 4> kLabelRows{{{680, 45}, {687, 68}, {695, 91}, {699, 112}}};
  for (size_t row = 0; row < kLabelRows.size(); ++row) {
    // The label picture holds strips 14 high at steps of 16, so row 3 is cut from y 48 to 62.
    const int32_t y = 16 * static_cast<int32_t>(row);
    DrawInterfacePicturePart(labelPicture_, left + kLabelRows[row].X, top + kLabelRows[row].Y,
                             TRect{0, y, 101, y + 14}, true);
  }
  DrawInterfacePicturePart(coverPicture_, left + 358, top + 33, TRect{0, 92, 75, 169}, true);
  DrawInterfacePicturePart(coverPicture_, left + 712, top + 142, TRect{74, 132, 143, 139}, true);
  DrawInterfacePicturePart(coverPicture_, left + 592, top + 142, TRect{74, 126, 143, 133}, true);
  static constexpr std::array<int32_t, 4> kIconX{245, 267, 291, 480};
  for (size_t icon = 0; icon < kIconX.size(); ++icon) {
    // Four icons stacked in steps of 18: icon 3 is cut from y 54 to 72 and drawn 480 from the left
    // edge. The fifth has a picture of its own.
    const int32_t y = 18 * static_cast<int32_t>(icon);
    DrawInterfacePicturePart(iconPicture_, left + kIconX[icon], top + 35, TRect{0, y, 18, y + 18}, true);
  }
  DrawInterfacePicture(fifthIconPicture_, left + 504, top + 35, true);
  SeaText(left + 723, top + 45, 0xFFE0, 0, 300, 15, "100000");
  SeaText(left + 727, top + 68, 0xFFE0, 0, 300, 15, "1000");
  SeaText(left + 736, top + 91, 0xFFE0, 0, 300, 15, "5000");
  SeaText(left + 740, top + 113, 0xFFE0, 0, 300, 15, "0");
}

bool TDox_BoatMenuTemp::ClaimWindowArea(Tqo_MenuHandler& manager) {
  const int32_t x = manager.MouseX();
  const int32_t y = manager.MouseY();
  // The top 30 rows are left out: with the panel at y 442 the claim starts at 472, and the strip
  // above stays free for whatever lies behind it.
  if (TRect{left, top + 30, left + width, top + height}.Contains(x, y)) manager.ClaimHover(this);
  return true;
}

void TDox_BoatMenuTemp::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t mouseX = manager.MouseX();
  const int32_t mouseY = manager.MouseY();
  if (kPlaceIcon.Contains(mouseX, mouseY)) {
    // The first rest on the place readout starts the delay; later rests show the pop-up at once.
    if (!hovering) {
      hovering = true;
      hoverStart = FrameTick;
    }
    // The pop-up is filled only when it is about to be shown, so the area name and position are
    // those of that moment and do not follow the ship while it is open.
    if (FrameTick - hoverStart > kHoverDelayMs && !workerPop->visible && manager.popup != workerPop) {
      SeaAreaName(seaAreaText);
      workerPop->kind = kPlaceStation;
      workerPop->placeText = seaAreaText;
      if (const Tqo_Man* own = OwnPersonOrNull()) {
        workerPop->placeX = own->GetX();
        workerPop->placeY = own->GetY();
      }
      ShowPopupAt(workerPop, 0, 0);
    }
  }
  // The panel claims the pointer before its children are painted; the button hints below read the
  // hover after both.
  ClaimWindowArea(manager);
  PaintChildren(manager);
  if (kPowerReadout.Contains(mouseX, mouseY))
    SeaText(572, 561, kSeaHintText, kSeaHintBack, 300, 15, GB("动力值 ") + "3000/3000");
  if (kDurabilityReadout.Contains(mouseX, mouseY))
    SeaText(647, 561, kSeaHintText, kSeaHintBack, 300, 15, GB("耐久度 ") + "25000/25000");
  for (size_t k = 0; k < commandButtons.size(); ++k) {
    const Tqo_Button* button = commandButtons[k];
    if (manager.Hover() != button) continue;
    // Slots 6 and 7, commands 7 and 8, have their hint 62 below the panel's top instead of 80, and
    // without the one-pixel shift. With the top at 442 that is y 504 against 522.
    const bool small = k >= 6;
    SeaText(left + button->left + (small ? 0 : 1), top + (small ? 62 : 80), kSeaHintText, kSeaHintBack, 300,
            15, button->hint);
  }
}

void OpenShipLineTalkPanel() {
  // A second call while the panel is open does nothing, so the control form is hidden only when a
  // panel really takes its place.
  if (Dox_BoatMenuTemp != nullptr || qo_MenuHandler == nullptr) return;
  if (qo_ControlForm != nullptr) qo_ControlForm->SetVisible(false);
  Dox_BoatMenuTemp = new TDox_BoatMenuTemp;
  qo_MenuHandler->AddWindow(Dox_BoatMenuTemp);
  Dox_BoatMenuTemp->SetVisible(true);
  Dox_BoatMenuTemp->Focus();
}

void CloseShipLineTalkPanel() {
  // Without an open panel the control form is left as it is, shown or hidden.
  if (Dox_BoatMenuTemp == nullptr) return;
  Dox_BoatMenuTemp->CloseWindow();
  if (qo_ControlForm != nullptr) qo_ControlForm->SetVisible(true);
}
