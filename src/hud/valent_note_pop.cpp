// The list window's note pop-up.
#include "hud/valent_note_pop.h"

#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"

namespace {

// Draws a pop-up panel of text lines whose scroll controls come from the base class. The
// constructor sets the size, picture and controls and leaves the panel hidden; painting then reads
// Lines afresh, starting at the scroll position.
constexpr int32_t kPopWidth = 254;
constexpr int32_t kPopHeight = 300;
constexpr int32_t kTrackWidth = 15;
constexpr int32_t kLinePitch = 20;

}  // namespace

TValentNotePop::TValentNotePop() {
  // The size is set before the controls are built, since they are placed from width and height:
  // the down button lands at (238, 283).
  SetBounds(0, 0, kPopWidth, kPopHeight);
  pictureId = FindInterfacePictureId("add007");
  BuildScrollControls();
  visible = false;
}

void TValentNotePop::BuildScrollControls() {
  TDox_PopForm::BuildScrollControls();
  UseNarrowScrollColumn();
  tag = -1;
}

void TValentNotePop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  DrawInterfacePicture(pictureId, left, top, false);
  const int32_t trackLeft = left + width - 16;
  DrawInterfacePicturePart(trackPicture, trackLeft, top + 100, TRect{0, 0, kTrackWidth, height - 48}, true);
  DrawInterfacePicturePart(trackPicture, trackLeft, top + 15, TRect{0, 0, kTrackWidth, 191}, true);
  for (int32_t r = 0; r < visibleCount; ++r) {
    const auto index = static_cast<size_t>(firstVisibleItem) + static_cast<size_t>(r);
    // A list shorter than the panel leaves its lower rows empty. With firstVisibleItem 3, row 2
    // shows Lines[5] at top + 50.
    if (index >= Lines.size()) break;
    DrawSmallWidgetText(left + 20, top + 10 + kLinePitch * r, 1, kColourBlue, 0, width - 20, 15,
                        Lines[index]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}
