// The friend picker pop-up.
#include "features/kit/friend_picker.h"

#include <utility>

#include "platform/colours16.h"
#include "services/shell_services.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows a scrollable pop-up of friend names and reports a click as an index. OpenFriendPicker
// refills the one shared window through Open, which stores the names and the chooser before it
// sizes the list and pops up. Painting and clicking both turn a shown row into a name by adding
// firstVisibleItem, so the reported index counts from the start of friendNames, not from the top
// shown row.
Tmav_SearchFriPop* mav_SearchFriPop = nullptr;

namespace {

constexpr int32_t kWidth = 140;
constexpr int32_t kHeight = 199;
constexpr int32_t kTrackWidth = 15;
constexpr int32_t kTrackTail = 49;  // the track's first height - 49 rows, then its rows 286..296
constexpr int32_t kTrackEndFirst = 286;
constexpr int32_t kTrackEndLast = 296;
constexpr uint16_t kNameColour = 31;
constexpr uint16_t kHoverText = kColourGreen;
constexpr uint16_t kHoverBack = kColourRed;

// Initialising this constant is what registers the factory, so the class can be created by its
// name without a call from elsewhere.
const bool kRegistered =
    RegisterWindowFactory("Tmav_SearchFriPop", []() -> Tqo_GrBasic* { return new Tmav_SearchFriPop; });

}  // namespace

Tmav_SearchFriPop::Tmav_SearchFriPop() {
  SetBounds(90, 50, kWidth, kHeight);
  tag = -1;
  pictureId = FindInterfacePictureId("mav001");
  BuildScrollControls();
  tag = -1;
}

Tmav_SearchFriPop::~Tmav_SearchFriPop() {
  // The test lets another instance, such as one made by the factory, go without clearing the
  // pointer to the shared picker.
  if (mav_SearchFriPop == this) mav_SearchFriPop = nullptr;
}

void Tmav_SearchFriPop::Open(std::vector<std::string> names, TFriendChosenEvent chooser, int32_t x,
                             int32_t y) {
  friendNames = std::move(names);
  onChoose = std::move(chooser);
  // The count comes from friendNames because the parameter has been moved from by now.
  SetItemCount(static_cast<int32_t>(friendNames.size()));
  PlaceThumb();
  PopUpAt(x, y);
}

int32_t Tmav_SearchFriPop::RowAt(int32_t x, int32_t y) const {
  for (int32_t row = 0; row < visibleCount; ++row) {
    // Rows lie 20 apart but take clicks over 16, so the gaps between them give -1. With top at
    // 100, row 2 takes y 162..177 and y 178..181 hits nothing.
    const int32_t rowTop = top + 22 + kRowHeight * row;
    if (x >= left + 4 && x < left + 132 && y >= rowTop && y < rowTop + 16) return row;
  }
  return -1;
}

bool Tmav_SearchFriPop::InHoverRect(int32_t row, int32_t x, int32_t y) const {
  const int32_t rowTop = top + 22 + kRowHeight * row;
  return x >= left + 5 && x < left + 132 && y >= rowTop && y < rowTop + 16;
}

void Tmav_SearchFriPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, kWidth, kHeight}, true);
  // The track is drawn in two parts that must meet: at height 199 this one is 150 rows high from
  // top + 20 and ends at top + 170, where the tail begins.
  DrawInterfacePicturePart(trackPicture, left + width - kTrackWidth, top + 20,
                           TRect{0, 0, kTrackWidth, height - kTrackTail}, true);
  DrawInterfacePicturePart(trackPicture, left + width - kTrackWidth, top + height - 29,
                           TRect{0, kTrackEndFirst, kTrackWidth, kTrackEndLast}, true);
  for (int32_t row = 0; row < visibleCount; ++row) {
    const size_t index = static_cast<size_t>(firstVisibleItem) + static_cast<size_t>(row);
    if (index >= friendNames.size()) break;
    const bool hovered = InHoverRect(row, manager.MouseX(), manager.MouseY());
    // The hovered name on its red background (filled cells), the others with no background.
    DrawWidgetText(0, left + 5, top + 22 + kRowHeight * row, hovered ? 0 : 1,
                   hovered ? kHoverText : kNameColour, hovered ? kHoverBack : 0, 128, 15, friendNames[index]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_SearchFriPop::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  ClaimWindowArea(manager);
  HitTestChildren(manager);
}

void Tmav_SearchFriPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int32_t index = firstVisibleItem + row;
  // A list shorter than the window leaves blank rows at the bottom; a click on one of them must
  // not reach the chooser.
  if (index >= static_cast<int32_t>(friendNames.size())) return;
  // Calling an empty std::function would throw, so a list opened without a chooser ignores the
  // click.
  if (onChoose) onChoose(index);
}

void OpenFriendPicker(TFriendChosenEvent chooser) {
  // One picker for the whole run: made and registered once, then only shown again.
  if (mav_SearchFriPop == nullptr) {
    mav_SearchFriPop = new Tmav_SearchFriPop;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_SearchFriPop);
  }
  std::vector<std::string> names =
      ShellServices != nullptr ? ShellServices->FriendNames() : std::vector<std::string>{};
  mav_SearchFriPop->Open(std::move(names), std::move(chooser), 405, 100);
}
