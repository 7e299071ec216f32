// The drop-down lists of the transport windows and the release of a closing window.
#include "features/transport/transport_pop_rows.h"

#include "platform/colours16.h"
#include "platform/rect.h"
#include "ui/element.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// Lays out, hit-tests and paints the rows of a drop-down list, and takes a closing window with its
// lists out of the window manager. Painting and clicking share one row rectangle, so the text and
// the mouse area stay aligned. The stop list builds on this: it draws from its first visible item,
// and a click turns the row back into a list index before the callback runs.
constexpr int32_t kPopRowTop = 10;
constexpr int32_t kPopRowHeight = 16;
constexpr int32_t kPopLineHeight = 15;
constexpr int32_t kPopWrapWidth = 128;

TRect PopRowRect(const Tqo_GrBasic& pop, const TPopRowLayout& layout, int32_t row, bool click) {
  // With the list's top at 100 and a pitch of 20, row 2 covers 150 to 166. Hovering and clicking
  // may start at different left edges but share the right one.
  const int32_t rowTop = pop.top + kPopRowTop + layout.pitch * row;
  const int32_t from = click ? layout.clickFromX : layout.hoverFromX;
  return TRect{pop.left + from, rowTop, pop.left + layout.toX, rowTop + kPopRowHeight};
}

}  // namespace

// Returns the first row that contains the point, or -1. With a pitch above 16 the strips between
// rows belong to no row.
int32_t PopRowAt(const Tqo_GrBasic& pop, const TPopRowLayout& layout, int32_t rowCount, int32_t x, int32_t y,
                 bool click) {
  for (int32_t row = 0; row < rowCount; ++row) {
    if (PopRowRect(pop, layout, row, click).Contains(x, y)) return row;
  }
  return -1;
}

void DrawPopRows(const Tqo_GrBasic& pop, const TPopRowLayout& layout, const std::vector<std::string>& items,
                 int32_t first, int32_t rowCount) {
  const int32_t hovered =
      qo_MenuHandler != nullptr
          ? PopRowAt(pop, layout, rowCount, qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY(), false)
          : -1;
  for (int32_t row = 0; row < rowCount; ++row) {
    // The sum is made in 64 bits so that a large first cannot overflow.
    const int64_t item = int64_t{first} + row;
    if (item < 0 || item >= static_cast<int64_t>(items.size())) break;
    const std::string& text = items[static_cast<size_t>(item)];
    const int32_t x = pop.left + layout.textX;
    const int32_t y = pop.top + kPopRowTop + layout.pitch * row;
    if (row == hovered) {
      DrawSmallWidgetText(x, y, 0, kColourGreen, kColourRed, kPopWrapWidth, kPopLineHeight, text);
    } else {
      DrawSmallWidgetText(x, y, 1, kColourBlue, 0, kPopWrapWidth, kPopLineHeight, text);
    }
  }
}

void ReleaseTransportWindow(Tqo_GrBasic& window, const std::vector<Tqo_GrBasic*>& popups) {
  for (Tqo_GrBasic* pop : popups) {
    if (pop != nullptr) pop->SetVisible(false);
  }
  window.SetVisible(false);
  Tqo_MenuHandler* manager = qo_MenuHandler;
  if (manager == nullptr) return;
  for (Tqo_GrBasic* pop : popups) {
    if (pop == nullptr) continue;
    // The manager's references to a list are cleared before the list is removed, so none is left
    // pointing at it.
    if (manager->popup == pop) manager->SetPopup(nullptr);
    if (manager->popupForm == pop) manager->SetPopupForm(nullptr);
    manager->RemoveWindow(pop);
  }
  if (manager->modalWindow == &window) manager->SetModal(false, &window);
  manager->RemoveWindow(&window);
  // Only the window itself is queued for freeing; the lists are hidden and removed, and stay with
  // their owner.
  manager->QueueFree(&window);
}

// The stop list is kept as a pointer and not copied, so it must outlive this list; null is allowed
// and shows no rows.
TTransportStopPop::TTransportStopPop(int32_t x, int32_t y, TPopRowLayout layout,
                                     const std::vector<std::string>* stops)
    : items(stops), rowLayout(layout) {
  SetUpPictureWindow(this, x, y, 129, 151, "Ctg002");
  // round(151 / 20) - 2 rows.
  rows = 6;
  BuildScrollControls();
}

void TTransportStopPop::BuildScrollControls() {
  TDox_PopForm::BuildScrollControls();
  UseNarrowScrollColumn();
}

void TTransportStopPop::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(trackPicture, left + 113, top + height - 131, TRect{0, 0, 15, 102}, true);
  // The upper piece is 102 high and the two start 131 - 29 = 102 apart, so they meet without a
  // gap.
  DrawInterfacePicturePart(trackPicture, left + 113, top + height - 29, TRect{0, 190, 15, 200}, true);
  if (items != nullptr) DrawPopRows(*this, rowLayout, *items, firstVisibleItem, visibleCount);
}

void TTransportStopPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = PopRowAt(*this, rowLayout, visibleCount, x, y, true);
  if (row < 0 || items == nullptr) return;
  const int32_t item = firstVisibleItem + row;
  // A click on an empty row below the last stop is ignored.
  if (item >= static_cast<int32_t>(items->size())) return;
  // Set before the callback so that onChoose can read the new choice; with the first visible item
  // 4, row 2 gives 6.
  choice = item;
  if (onChoose) onChoose();
}
