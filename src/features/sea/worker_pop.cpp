// The crew pop-up: the rows of the ship control window's station lists or the place readout, drawn with
// the hovered row lit, and the click that picks a private-talk partner.
#include "features/sea/worker_pop.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "hud/control_form.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// The pop-up's kind decides what is drawn and what a click can pick: kinds 1 to 4 list people from
// the control window's station arrays, kind 5 shows the captain and the ship's place, kind 7 a
// place text set from outside. Painting and hit testing take their rows from the same
// window-relative rectangles, so the row that lights up is the one a click finds. A click runs
// from MouseDown through PersonAt to the control window's whisper target. The station arrays are
// read afresh on each paint, and an empty place draws no row.
constinit const TextTable<1, 8> ChineseNumerals{"一", "二", "三", "四", "五", "六", "七", "八"};

namespace {

constexpr int32_t kRowHeight = 16;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kWrap = 300;

// The call runs while the program's static objects are set up; the bool exists only to give it a
// place at namespace scope.
const bool kWorkerPopRegistered =
    RegisterWindowFactory("TDox_WorkerPop", []() -> Tqo_GrBasic* { return new TDox_WorkerPop; });

// A row of kinds 2..4: places 1..4 in the left column, 5..7 in the right one (window relative).
TRect PlaceRow(int32_t place) {
  // Rows are 16 high but 20 apart, so the four pixels between two rows belong to neither. Place 6
  // is the second row on the right, with its top at 15 + 20 * 1 = 35.
  if (place <= 4) return TRect{25, 15 + 20 * (place - 1), 209, 15 + 20 * (place - 1) + kRowHeight};
  return TRect{230, 15 + 20 * (place - 5), 414, 15 + 20 * (place - 5) + kRowHeight};
}

TRect MastRow(int32_t mast) {
  const int32_t y = 20 + 30 * (mast - 1);
  return TRect{75, y, 283, y + kRowHeight};
}

// PaintAndHitTest writes the captain's text at the literal offsets 25 and 15, which must stay
// equal to this corner.
const TRect kCaptainRow{25, 15, 193, 31};

bool RowHolds(const TRect& row, int32_t x, int32_t y) {
  // The right edge counts as inside, the bottom edge does not: the first mast's row covers x 75 to
  // 283 and y 20 to 35.
  return x >= row.Left && x <= row.Right && y >= row.Top && y < row.Bottom;
}

void PopText(int32_t x, int32_t y, bool hovered, const std::string& text) {
  SeaText(x, y, hovered ? 0x001F : 0xFFFF, hovered ? 0xFFFF : 0, kWrap, kLineHeight, text);
}

// The station list of a kind (index 0 unused), or null.
const TDox_Sailor* StationEntry(uint8_t kind, int32_t place) {
  // The result points into the control window's own array, so it is fetched again for each use
  // instead of being kept.
  if (dox_CtrlBoat == nullptr || place < 1) return nullptr;
  const auto index = static_cast<size_t>(place);
  switch (kind) {
    case TDox_WorkerPop::kMasts:
      return place <= TDox_CtrlBoat::kMasts ? &dox_CtrlBoat->masts[index] : nullptr;
    case TDox_WorkerPop::kGunDecks:
      return place <= TDox_CtrlBoat::kCrewSlots ? &dox_CtrlBoat->gunDecks[index] : nullptr;
    case TDox_WorkerPop::kRepairRooms:
      return place <= TDox_CtrlBoat::kCrewSlots ? &dox_CtrlBoat->repairRooms[index] : nullptr;
    case TDox_WorkerPop::kStandby:
      return place <= TDox_CtrlBoat::kCrewSlots ? &dox_CtrlBoat->standby[index] : nullptr;
    default:
      return nullptr;
  }
}

int32_t PopSceneOffsetX() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->CoordOffsetX : 0;
}
int32_t PopSceneOffsetY() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->CoordOffsetY : 0;
}

}  // namespace

std::string WorkerPopGameTime() {
  return SceneServices != nullptr ? GameDateText(SceneServices->GameDate()) : std::string();
}

TDox_WorkerPop::TDox_WorkerPop() {
  SetBounds(181, 340, 435, 130);
  SetBorder(0);
  pictureId = FindInterfacePictureId("seaf55");
  mastIcon = FindInterfacePictureId("seaf74");
  sailStrip = FindInterfacePictureId("seaf56");
  visible = false;
}

TDox_WorkerPop::~TDox_WorkerPop() {
  // The slot is emptied only if it still points here, so a newer pop-up that has taken it over
  // stays reachable.
  if (ownerSlot != nullptr && *ownerSlot == this) *ownerSlot = nullptr;
}

std::string TDox_WorkerPop::RowText(int32_t row) const {
  // Row numbers also index ChineseNumerals, which has entries for 1 to 8 only, so the station
  // lists must not grow past eight places.
  const TDox_Sailor* entry = StationEntry(kind, row);
  if (entry == nullptr || entry->id == 0) return {};
  switch (kind) {
    case kMasts:
      return GB("第") + ChineseNumerals[row] + GB("桅杆") + "_" + entry->name;
    case kGunDecks: {
      // Station lists count from 1 but gunParts from 0, so deck 1 takes its item name from
      // gunParts[0]. A deck without a part still shows its person, as ":" and the name.
      const auto deck = static_cast<size_t>(row - 1);
      const bool hasPart = dox_CtrlBoat != nullptr && deck < dox_CtrlBoat->gunParts.size();
      return (hasPart ? dox_CtrlBoat->ShipItemName(dox_CtrlBoat->gunParts[deck]) : std::string()) + ":" +
             entry->name;
    }
    case kRepairRooms:
      return GB("修复室") + ChineseNumerals[row] + ":" + entry->name;
    case kStandby:
      return GB("待命") + ChineseNumerals[row] + ":" + entry->name;
    default:
      return {};
  }
}

int32_t TDox_WorkerPop::PersonAt(int32_t x, int32_t y) const {
  const int32_t wx = x - left;
  const int32_t wy = y - top;
  if (kind == kMasts) {
    for (int32_t mast = 1; mast <= TDox_CtrlBoat::kMasts; ++mast) {
      const TDox_Sailor* entry = StationEntry(kind, mast);
      if (RowHolds(MastRow(mast), wx, wy)) return entry != nullptr ? entry->id : 0;
    }
    return 0;
  }
  // This range test, like the one in PaintAndHitTest, needs the three place-list kinds to keep
  // consecutive numbers.
  if (kind >= kGunDecks && kind <= kStandby) {
    for (int32_t place = 1; place <= TDox_CtrlBoat::kCrewSlots; ++place) {
      const TDox_Sailor* entry = StationEntry(kind, place);
      // Rows do not overlap, so the first hit settles the answer, even when its place is empty.
      if (RowHolds(PlaceRow(place), wx, wy)) return entry != nullptr ? entry->id : 0;
    }
    return 0;
  }
  if (kind == kShipPlace && dox_CtrlBoat != nullptr && RowHolds(kCaptainRow, wx, wy))
    return dox_CtrlBoat->crew[1].id;
  return 0;
}

void TDox_WorkerPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  const int32_t wx = mx - left;
  const int32_t wy = my - top;
  DrawInterfacePicture(pictureId, left, top, true);
  if (kind == kMasts) {
    for (int32_t mast = 1; mast <= TDox_CtrlBoat::kMasts; ++mast) {
      const TDox_Sailor* entry = StationEntry(kind, mast);
      if (entry == nullptr || entry->id == 0) continue;
      const int32_t rowY = 30 * (mast - 1);
      DrawInterfacePicture(mastIcon, left + 30, top + 15 + rowY, true);
      const int32_t frame = entry->job;
      // The strip holds two lines of eight cells, each 22 by 23. Frame 10 is the second cell of
      // the lower line: x 22 to 44, y 23 to 46. Outside 1 to 16 only this cell is left out; the
      // mast icon and the text are still drawn.
      if (frame >= 1 && frame <= 16) {
        const TRect cell = frame <= 8 ? TRect{22 * (frame - 1), 0, 22 * frame, 23}
                                      : TRect{22 * (frame - 9), 23, 22 * (frame - 8), 46};
        DrawInterfacePicturePart(sailStrip, left + 33, top + 17 + rowY, cell, true);
      }
      PopText(left + 75, top + 20 + rowY, RowHolds(MastRow(mast), wx, wy), RowText(mast));
    }
  } else if (kind >= kGunDecks && kind <= kStandby) {
    for (int32_t place = 1; place <= TDox_CtrlBoat::kCrewSlots; ++place) {
      const std::string text = RowText(place);
      if (text.empty()) continue;
      const TRect row = PlaceRow(place);
      PopText(left + row.Left, top + row.Top, RowHolds(row, wx, wy), text);
    }
  } else if (kind == kShipPlace) {
    // Inside this branch the name hides the menu handler parameter; the ClaimWindowArea call at
    // the end uses the parameter again.
    const TDox_BoatManager* manager = Dox_BoatManager;
    const TDox_Boat* own = manager != nullptr ? manager->ownShip : nullptr;
    PopText(left + 25, top + 15, RowHolds(kCaptainRow, wx, wy),
            GB("船长：") + (manager != nullptr ? manager->captainName : std::string()));
    PopText(left + 225, top + 15, false, GB("船号_") + (own != nullptr ? own->name : std::string()));
    PopText(left + 25, top + 35, false,
            GB("海域：") + (manager != nullptr ? manager->seaAreaName : std::string()));
    // The shown position is the ship's own plus the scene offset: x 120 with an offset of 1000
    // reads 1120. Without a ship the offset alone is shown.
    const int32_t x = (own != nullptr ? own->x : 0) + PopSceneOffsetX();
    const int32_t y = (own != nullptr ? own->y : 0) + PopSceneOffsetY();
    PopText(left + 25, top + 55, false, GB("座标：") + Format("%d_%d", x, y));
    PopText(left + 25, top + 75, false, GB("时辰：") + WorkerPopGameTime());
  } else if (kind == kTalkPanelPlace) {
    PopText(left + 25, top + 15, false, placeText);
    PopText(left + 25, top + 35, false,
            GB("座标：") + Format("%d_%d", placeX + PopSceneOffsetX(), placeY + PopSceneOffsetY()));
    PopText(left + 25, top + 55, false, GB("时辰：") + WorkerPopGameTime());
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void TDox_WorkerPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Kind 7 is turned away here because its readout lists nobody.
  if (dox_CtrlBoat == nullptr || kind < kMasts || kind > kShipPlace) return;
  const int32_t id = PersonAt(x, y);
  // When the player is the captain himself, the method returns before SetWhisperTarget, so the
  // target chosen earlier stays.
  if (kind == kShipPlace && qo_Role != nullptr && id == static_cast<int32_t>(qo_Role->OwnId)) return;
  // An empty place hands 0, which the talk target ignores.
  dox_CtrlBoat->SetWhisperTarget(id);
}
