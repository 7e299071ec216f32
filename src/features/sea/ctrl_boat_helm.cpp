// The helm and the gun of the ship control window, and its drawing: the panel, the bars, the sails, the
// gun flash, the numbers, the hover texts and the crew pop-up of the station zones.
#include <cstdlib>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/kit/scroll_form.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/time_bar.h"
#include "features/sea/worker_pop.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/list_boxes.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kAimCursor = 46;
// Both ends are accepted, so 15 and 85 stand as typed, while Aim replaces 14 or 86 with 45.
constexpr int32_t kShortestRange = 15;
constexpr int32_t kLongestRange = 85;
constexpr uint32_t kAnimationStepMs = 350;
constexpr uint32_t kBlinkMs = 200;
constexpr uint32_t kStationHoverMs = 400;
constexpr uint8_t kTextDrawTransparent = 1;

// Callers test this before they touch Dox_BoatManager. Once it has returned true the pointer is
// known to be set, which is why ApplyHeading and LoadGun read ownShipId through it without another
// null test.
bool AtSea() {
  return Dox_BoatManager != nullptr && Dox_BoatManager->atSea != 0;
}

// True means the caller must stop. The call has a side effect, the ticker line, so the helm
// methods put it last in their condition: a player who is not the helmsman, or not at sea, gets no
// message.
bool SailsRefused(const TDox_CtrlBoat& window) {
  if (window.sailsFurled == 0) return false;
  PostTicker(GB("现在是收帆状态"));
  return true;
}

// Works like SailsRefused: true stops the caller and has already posted the message, so it belongs
// at the end of a guard.
bool NoAmmunition(const TDox_CtrlBoat& window) {
  if (window.ammoAvailable != 0) return false;
  PostTicker(GB("弹药用尽了"));
  return true;
}

// The 26 × 26 cell of "seaf45" that shows an ammunition type.
TRect AmmoCell(uint8_t type) {
  static constexpr std::array<std::array<int32_t, 2>, 7> kCells{
      {{0, 0}, {70, 0}, {96, 26}, {70, 26}, {122, 26}, {122, 0}, {143, 0}}};
  // A type above 6 falls back to entry 0, which keeps the index inside the seven cells.
  const auto& cell = kCells[type <= 6 ? type : 0];
  return TRect{cell[0], cell[1], cell[0] + 26, cell[1] + 26};
}

// A 76 × 76 frame 1..16 of a heading strip (frames 1..8 in the first row, 9..16 in the second).
TRect HeadingCell(int32_t frame) {
  // Frames count from 1, hence the subtraction. Frame 11 gives column 2 and row 1, the cell from
  // (152, 76) to (228, 152). Frame 0 would give column -1, outside the strip.
  const int32_t column = (frame - 1) % 8;
  const int32_t row = (frame - 1) / 8;
  return TRect{76 * column, 76 * row, 76 * column + 76, 76 * row + 76};
}

// The whole part of current / maximum × 69, kept within 0..69.
int32_t BarWidth(int64_t current, int64_t maximum) {
  // An empty maximum must leave before the division. With 35 of 100 the next line gives 2415 / 100
  // = 24 pixels; the 64-bit product keeps large values from overflowing.
  if (maximum == 0) return 0;
  const int64_t width = current * 69 / maximum;
  return static_cast<int32_t>(std::clamp<int64_t>(width, 0, 69));
}

// Both ends count as inside, so a caller with a width passes left + width - 1 as the right edge.
bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

void SeaText(int32_t x, int32_t y, uint16_t text, uint16_t back, int32_t wrap, int32_t lineHeight,
             const std::string& value) {
  // A back colour of 0 selects transparent drawing, so this helper cannot be used to ask for a
  // background of colour 0.
  DrawWidgetText(0, x, y, back == 0 ? kTextDrawTransparent : 0, text, back, wrap, lineHeight, value);
}

// --- Helm --------------------------------------------------------------------------------------------

void TDox_CtrlBoat::TurnLeft() {
  if (!helmsman || !AtSea() || SailsRefused(*this)) return;
  // The helm runs in a ring of 16: left of 1 is 16, and TurnRight closes the ring the other way.
  helmHeading = helmHeading <= 1 ? 16 : static_cast<uint8_t>(helmHeading - 1);
  // The helm position and the course it yields are kept apart. With wind sector 2 and the helm at
  // 4, effectiveHeading becomes 12 while helmHeading stays 4, so the next turn continues from 4.
  effectiveHeading = EffectiveHeading(helmHeading, windSector);
  // Nothing is sent yet. The flag makes Animate blink the confirm button and lets ApplyHeading or
  // CancelHeading act.
  headingPending = 1;
}

void TDox_CtrlBoat::TurnRight() {
  if (!helmsman || !AtSea() || SailsRefused(*this)) return;
  helmHeading = helmHeading >= 16 ? 1 : static_cast<uint8_t>(helmHeading + 1);
  effectiveHeading = EffectiveHeading(helmHeading, windSector);
  headingPending = 1;
}

void TDox_CtrlBoat::CancelHeading() {
  if (!helmsman || headingPending == 0 || !AtSea() || SailsRefused(*this)) return;
  helmHeading = currentHeading;
  headingPending = 0;
  // Animate leaves the button alone once headingPending is 0, so a blink caught on "seaf53" would
  // stay there without this reset.
  confirmButton->pictureId = FindInterfacePictureId("seaf52");
}

void TDox_CtrlBoat::ApplyHeading() {
  if (!helmsman || headingPending == 0 || !AtSea() || SailsRefused(*this)) return;
  // The course adopted is the one after the wind's effect, not the raw helm position. It has to be
  // stored before the message is built, because the angle sent is taken from currentHeading.
  currentHeading = effectiveHeading;
  headingPending = 0;
  confirmButton->pictureId = FindInterfacePictureId("seaf52");
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendShipCmd(17, Int32ToLeBytes(Dox_BoatManager->ownShipId) +
                                      std::string(1, static_cast<char>(OwnStationNumber())) +
                                      Int16ToLeBytes(static_cast<uint16_t>(HeadingAngle(currentHeading))));
  Focus();
}

// A change of wind recomputes the course the helm would give but leaves currentHeading as it is
// and sends nothing. With the helm at 4, an angle of 0 gives course 4 and an angle of 270 gives
// 12; the ship takes it when ApplyHeading runs.
void TDox_CtrlBoat::SetWindAngle(uint16_t angle) {
  windAngle = angle;
  windSector = WindSectorOf(angle);
  effectiveHeading = EffectiveHeading(helmHeading, windSector);
}

// --- Gun ---------------------------------------------------------------------------------------------

int32_t TDox_CtrlBoat::OwnGunNumber() const {
  // Gun numbers are the job number less 9, so job 10 is gun 1. The captain's job comes from
  // ownGunJob, that of others from their crew slot. Without a slot the result is -9, and LoadGun
  // refuses results of 0 or less.
  if (OwnIsCaptain()) return ownGunJob - 9;
  const int32_t slot = qo_Role != nullptr ? FindCrewSlot(static_cast<int32_t>(qo_Role->OwnId)) : 0;
  return slot != 0 ? crew[static_cast<size_t>(slot)].job - 9 : -9;
}

void TDox_CtrlBoat::Aim() {
  if (!gunner || !AtSea() || NoAmmunition(*this)) return;
  // Aiming needs a loading bar that has run to its end, and it is refused while the aiming cursor
  // is already shown.
  if (qo_Cursor == nullptr || qo_Cursor->cursorKind == kAimCursor || loadingBar == nullptr ||
      loadingBar->done == 0)
    return;
  // Dropping the bar uses up the loaded state: a second Aim is refused for lack of a bar, and
  // LoadGun, which refuses while a bar exists, is no longer held back by it.
  loadingBar.reset();
  const std::string& text = rangeEditor->Text();
  // Empty or non-numeric text counts as 0, which is out of range and so becomes 45.
  const int32_t range = text.empty() ? 0 : std::atoi(text.c_str());
  if (range < kShortestRange || range > kLongestRange) rangeEditor->SetText("45");
  // The editor is read again because its text may just have been replaced; the value in range
  // could be the rejected one.
  firingRange = std::atoi(rangeEditor->Text().c_str());
  ShowShipCursor(kAimCursor, "cursor\\cur52_02.ani");
  qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {});
  NoteState("ship-aim");
}

void TDox_CtrlBoat::LoadGun() {
  if (!gunner || !AtSea() || loading != 0 || NoAmmunition(*this)) return;
  const TDox_Boat* own = Dox_BoatManager->ownShip;
  const uint16_t scene = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
  // The safe area test is skipped when the own ship is not known.
  if (own != nullptr && Tqo_Cursor::IsInSafeArea(scene, own->x, own->y)) {
    PostTicker(GB("船只在安全区域不能发炮"));
    return;
  }
  if (loadingBar != nullptr) return;
  const int32_t gun = OwnGunNumber();
  if (gun <= 0 || qo_MsgSender == nullptr) return;
  // This only asks for loading: the method neither sets loading nor creates loadingBar. The
  // message holds the ship number, the gun and the ammunition type.
  qo_MsgSender->SendShipCmd(30, Int32ToLeBytes(Dox_BoatManager->ownShipId) +
                                    std::string(1, static_cast<char>(gun)) +
                                    std::string(1, static_cast<char>(selectedAmmo)));
}

void TDox_CtrlBoat::PreviousAmmo() {
  if (!gunner || !AtSea() || loading != 0 || NoAmmunition(*this)) return;
  // Steps down to the nearest type in stock and does not wrap. With types 1 and 4 in stock, 4
  // moves to 1, and a further call changes nothing. The signed counter lets the loop end below 1.
  for (int32_t type = selectedAmmo - 1; type >= 1; --type) {
    if (ammo[static_cast<size_t>(type)] > 0) {
      selectedAmmo = static_cast<uint8_t>(type);
      return;
    }
  }
}

void TDox_CtrlBoat::NextAmmo() {
  if (!gunner || !AtSea() || loading != 0 || NoAmmunition(*this)) return;
  for (int32_t type = selectedAmmo + 1; type <= kAmmoTypes; ++type) {
    if (ammo[static_cast<size_t>(type)] > 0) {
      selectedAmmo = static_cast<uint8_t>(type);
      return;
    }
  }
}

// Takes the lowest type in stock. When none is left, selectedAmmo keeps its old value and
// ammoAvailable is cleared, which is what NoAmmunition and Paint test.
void TDox_CtrlBoat::SelectFirstAmmo() {
  for (uint8_t type = 1; type <= kAmmoTypes; ++type) {
    if (ammo[type] > 0) {
      selectedAmmo = type;
      ammoAvailable = 1;
      return;
    }
  }
  ammoAvailable = 0;
}

void TDox_CtrlBoat::ConsumeAmmo(uint8_t type) {
  // Types outside 1..6 and types already used up take nothing.
  if (type < 1 || type > kAmmoTypes || ammo[type] == 0) return;
  --ammo[type];
  // The total is a separate counter, so it has its own guard against passing below 0.
  if (ammoTotal > 0) --ammoTotal;
  if (ammo[type] == 0) SelectFirstAmmo();
  NoteState();
}

void TDox_CtrlBoat::StartGunFlash() {
  flashFrame = 1;
  flashStepTime = 100;
  // Starting the clock here gives the first frame its full time; an old tick would let Animate
  // skip ahead at once.
  lastFlashTick = FrameTick;
  NoteState();
}

// --- Drawing -----------------------------------------------------------------------------------------

void TDox_CtrlBoat::Animate() {
  const uint32_t now = FrameTick;
  // Both counters share one clock but differ in length, 1..3 for the ship picture strip and 1..4
  // for the wind strip, so the pair repeats after 12 steps, about 4.2 seconds.
  if (now - lastAnimationTick >= kAnimationStepMs) {
    lastAnimationTick = now;
    animationStep = animationStep >= 3 ? 1 : static_cast<uint8_t>(animationStep + 1);
    secondAnimationStep = secondAnimationStep >= 4 ? 1 : static_cast<uint8_t>(secondAnimationStep + 1);
  }
  // Frame 0 means no flash. Frames 1 to 4 last a little over 100, 100, 150 and 250 ms, about 0.6
  // seconds together, then the frame returns to 0.
  if (flashFrame != 0 && now - lastFlashTick > flashStepTime) {
    lastFlashTick = now;
    if (flashFrame >= 4) {
      flashFrame = 0;
      flashStepTime = 100;
    } else {
      ++flashFrame;
      flashStepTime = flashFrame == 3 ? 150 : flashFrame == 4 ? 250 : 100;
    }
  }
  if (headingPending != 0 && now - lastBlinkTick >= kBlinkMs) {
    lastBlinkTick = now;
    blinkStep = blinkStep != 0 ? 0 : 1;
    confirmButton->pictureId = FindInterfacePictureId(blinkStep != 0 ? "seaf53" : "seaf52");
  }
}

void TDox_CtrlBoat::Paint() {
  // Steps and frames are advanced first so that the cells chosen below belong to this moment.
  Animate();
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(FindInterfacePictureId("seaf77"), left + 556, top + 36, true);
  DrawInterfacePicture(FindInterfacePictureId("seaf77"), left + 586, top + 36, true);
  const int32_t helmX = left + 358;
  const int32_t helmY = top + 33;
  if (helmsman) {
    DrawInterfacePicturePart(FindInterfacePictureId("seaf38"), helmX, helmY, HeadingCell(animationStep),
                             true);
    DrawInterfacePicturePart(FindInterfacePictureId("seaf39"), helmX, helmY, HeadingCell(shipPictureFrame),
                             true);
    // Furled sails hide both the current course and the pending one, matching the helm methods,
    // which refuse to act in that state.
    if (sailsFurled == 0) {
      DrawInterfacePicturePart(FindInterfacePictureId("seaf40"), helmX, helmY, HeadingCell(currentHeading),
                               true);
      if (headingPending != 0)
        DrawInterfacePicturePart(FindInterfacePictureId("seaf41"), helmX, helmY,
                                 HeadingCell(effectiveHeading), true);
    }
    // Sector 8 stands for no usable wind angle. For the others the row is the sector and the
    // column the animation step: sector 2 at step 3 is the cell from (152, 152) to (228, 228).
    if (windSector != 8) {
      const TRect cell{76 * (secondAnimationStep - 1), 76 * windSector, 76 * secondAnimationStep,
                       76 * windSector + 76};
      DrawInterfacePicturePart(FindInterfacePictureId("seaf42"), helmX, helmY, cell, true);
    }
  } else {
    DrawInterfacePicturePart(FindInterfacePictureId("seaf45"), helmX, helmY, TRect{0, 92, 76, 170}, true);
  }
  const int32_t labels = FindInterfacePictureId(IsSimplifiedLabels() ? "seaf65" : "seaf44");
  // A row holds the y of the label in the strip, then its x and y in the window. The labels are 14
  // high and start 16 apart.
  static constexpr std::array<std::array<int32_t, 3>, 4> kLabelRows{
      {{0, 680, 45}, {16, 687, 68}, {32, 695, 91}, {48, 699, 112}}};
  for (const auto& row : kLabelRows)
    DrawInterfacePicturePart(labels, left + row[1], top + row[2], TRect{0, row[0], 101, row[0] + 14}, true);
  DrawInterfacePicturePart(labels, left + 23, top + 39, TRect{0, 64, 102, 78}, true);
  const int32_t icons = FindInterfacePictureId("seaf63");
  static constexpr std::array<int32_t, 4> kIconX{245, 267, 291, 480};
  for (size_t i = 0; i < kIconX.size(); ++i) {
    const int32_t cellY = 18 * static_cast<int32_t>(i);
    DrawInterfacePicturePart(icons, left + kIconX[i], top + 35, TRect{0, cellY, 18, cellY + 18}, true);
  }
  DrawInterfacePicture(FindInterfacePictureId("seaf69"), left + 504, top + 35, true);
  const int32_t bars = FindInterfacePictureId("seaf45");
  if (maxDurability != 0)
    DrawInterfacePicturePart(bars, left + 712, top + 142,
                             TRect{74, 132, 74 + BarWidth(durability, maxDurability), 139}, true);
  ComputePower();
  if (maxPropulsion != 0)
    DrawInterfacePicturePart(bars, left + 592, top + 142,
                             TRect{74, 126, 74 + BarWidth(propulsion, maxPropulsion), 133}, true);
  if (loadingBar != nullptr) {
    // Advancing before painting shows the progress of this frame. Aim waits for the done flag of
    // the same bar.
    loadingBar->Advance();
    loadingBar->Paint();
  }
  if (ammoAvailable != 0) DrawInterfacePicturePart(bars, left + 36, top + 109, AmmoCell(selectedAmmo), true);
  // Masts count from 1, so entry 0 is a filler. The table has room for kMasts up to 4.
  static constexpr std::array<std::array<int32_t, 2>, 5> kSailPlaces{
      {{0, 0}, {182, 37}, {213, 37}, {557, 37}, {588, 37}}};
  const int32_t sails = FindInterfacePictureId("seaf56");
  for (size_t mast = 1; mast <= kMasts; ++mast) {
    const int32_t frame = masts[mast].job;
    // A mast without an id is skipped, as is a frame outside the two rows of eight. Frame 11 is
    // the cell from (44, 23) to (66, 46).
    if (masts[mast].id == 0 || frame < 1 || frame > 16) continue;
    const TRect cell = frame <= 8 ? TRect{22 * (frame - 1), 0, 22 * frame, 23}
                                  : TRect{22 * (frame - 9), 23, 22 * (frame - 8), 46};
    DrawInterfacePicturePart(sails, left + kSailPlaces[mast][0], top + kSailPlaces[mast][1], cell, true);
  }
  // The flash is placed in screen coordinates, unlike the rest of this method, so moving the
  // window would not move it.
  if (flashFrame >= 1 && flashFrame <= 4)
    DrawInterfacePicturePart(FindInterfacePictureId("seaf43"), 120, 377,
                             TRect{86 * (flashFrame - 1), 0, 86 * flashFrame, 83}, true);
  SeaText(left + 723, top + 45, 0xFFE0, 0, 100, 16, Format("%d", shownProvisions));
  SeaText(left + 727, top + 68, 0xFFE0, 0, 100, 16, Format("%d", ammoTotal));
  SeaText(left + 736, top + 91, 0xFFE0, 0, 100, 16, Format("%d", shownSailors));
  SeaText(left + 740, top + 113, 0xFFE0, 0, 100, 16, Format("%d", fourthReadout));
}

bool TDox_CtrlBoat::IsSimplifiedLabels() {
  return IsSimplifiedChinese(false);
}

void TDox_CtrlBoat::PaintStationHover(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  static constexpr std::array<int32_t, 6> kLabelX{0, 244, 267, 291, 480, 504};
  uint8_t station = 0;
  for (uint8_t n = 1; n <= 5; ++n) {
    // Stations 1 to 3 start at x 245, 267 and 289, stations 4 and 5 at 480 and 502. These are
    // screen positions, independent of left and top.
    const int32_t x = n <= 3 ? 245 + 22 * (n - 1) : 480 + 22 * (n - 4);
    if (Inside(mx, my, x, 477, x + 17, 495)) station = n;
  }
  const uint32_t now = FrameTick;
  if (station != 0) {
    // The delay starts on entering from no station, so sliding from one station to the next does
    // not restart it.
    if (hoverStation == 0) hoverStartTick = now;
    hoverStation = station;
    if (workerPop != nullptr) workerPop->kind = station;
    if (now - hoverStartTick >= kStationHoverMs && workerPop != nullptr && !workerPop->visible)
      ShowPopupAt(workerPop, 0, 0);
    SeaText(kLabelX[station], 477 + 55, kSeaHintText, kSeaHintBack, 300, 16, ShipStationNames[station]);
    return;
  }
  // Leaving does not end the hover before 400 ms have passed since it began. This bridges the
  // 4-pixel gaps: entering at 1000, leaving at 1100 and returning at 1300 still opens the pop-up
  // at 1400.
  if (hoverStation != 0 && now - hoverStartTick >= kStationHoverMs) {
    hoverStation = 0;
    if (workerPop != nullptr && workerPop->visible) workerPop->SetVisible(false);
  }
}

void TDox_CtrlBoat::PaintHoverTexts(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  if (Inside(mx, my, 583, 581, 668, 594))
    SeaText(572, 561, kSeaHintText, kSeaHintBack, 300, 16,
            GB("动力值 ") + Format("%d/%d", propulsion, maxPropulsion));
  if (Inside(mx, my, 703, 581, 787, 594))
    SeaText(647, 561, kSeaHintText, kSeaHintBack, 300, 16,
            GB("耐久度 ") + Format("%d/%d", durability, maxDurability));
  // The range test protects the name lookup.
  if (Inside(mx, my, 37, 552, 60, 573) && selectedAmmo >= 1 && selectedAmmo <= kAmmoTypes)
    SeaText(26, 532, kSeaHintText, kSeaHintBack, 148, 16, SupplyItemNames[selectedAmmo + 2]);
}

bool TDox_CtrlBoat::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // The top 30 pixel rows are left out, so the pointer there does not claim the window.
  if (Inside(manager.MouseX(), manager.MouseY(), left, top + 30, left + width - 1, top + height - 1))
    manager.ClaimHover(this);
  return true;
}

void TDox_CtrlBoat::PaintAndHitTest(Tqo_MenuHandler& manager) {
  const uint8_t mode = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneMode : 0;
  // Cannon balls are drawn ahead of the visibility test, so they appear even with the window
  // hidden, and the window paints over them.
  if (mode != 2 && mode != 12 && Dox_BoatManager != nullptr) Dox_BoatManager->DrawCannonBalls();
  if (!visible) return;
  Paint();
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  PaintStationHover(manager);
  PaintHoverTexts(manager);
  if (ClaimWindowArea(manager)) PaintChildren(manager);
  const int32_t wx = mx - left;
  const int32_t wy = my - top;
  if (gunner) {
    if (Inside(wx, wy, 77, 40, 123, 52))
      SeaText(left + 126, top + 40, kSeaHintText, kSeaHintBack, 300, 16, GB("按W→加,按S→减"));
    if (Inside(wx, wy, 7, 69, 40, 84))
      SeaText(left + 45, top + 69, kSeaHintText, kSeaHintBack, 300, 16, GB("快键按'C'"));
    if (Inside(wx, wy, 68, 69, 100, 84))
      SeaText(left + 105, top + 69, kSeaHintText, kSeaHintBack, 300, 16, GB("快键按空白键"));
  } else {
    // Drawn after the children, so for a player who is not the gunner it covers what they painted
    // in this area. The helm pictures below work the same way.
    DrawInterfacePicturePart(FindInterfacePictureId("seaf45"), left, top + 65, TRect{0, 168, 104, 235}, true);
  }
  if (helmsman) {
    if (Inside(wx, wy, 307, 87, 327, 108))
      SeaText(left + 332, top + 87, kSeaHintText, kSeaHintBack, 300, 16, GB("快键按'A'"));
    if (Inside(wx, wy, 462, 89, 482, 110))
      SeaText(left + 486, top + 89, kSeaHintText, kSeaHintBack, 300, 16, GB("快键按'D'"));
    if (Inside(wx, wy, 282, 110, 302, 129))
      SeaText(left + 306, top + 110, kSeaHintText, kSeaHintBack, 300, 16, GB("快键按Enter"));
  } else {
    const int32_t arrows = FindInterfacePictureId("seaf75");
    const int32_t confirms = FindInterfacePictureId("seaf71");
    DrawInterfacePicture(arrows, left + 309, top + 88, true);
    DrawInterfacePicture(arrows, left + 463, top + 89, true);
    DrawInterfacePicture(confirms, left + 284, top + 109, true);
    DrawInterfacePicture(confirms, left + 489, top + 112, true);
  }
  for (int32_t command = 1; command <= 8; ++command) {
    const Tqo_Button* button = commandButtons[static_cast<size_t>(command)];
    if (button == nullptr || !Inside(wx, wy, button->left, button->top, button->left + button->width - 1,
                                     button->top + button->height - 1))
      continue;
    // Commands 1 to 6 and commands 7 and 8 sit at different heights, so their hints have separate
    // rows.
    const int32_t x = command <= 6 ? button->left + 1 : button->left;
    const int32_t y = command <= 6 ? 80 : 62;
    SeaText(left + x, top + y, kSeaHintText, kSeaHintBack, 300, 16, button->hint);
  }
}
