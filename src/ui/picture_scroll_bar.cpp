// The picture scroll bar: layout of its parts, the track picture cut to the track, paging by the buttons,
// the thumb and the held track, and the track's drawing and hover areas.
#include "ui/picture_scroll_bar.h"

#include "common/errors.h"
#include "common/timers.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

// Moves a window over a longer list: the two buttons step one row, the thumb drags, and a held
// track repeats steps from the paint pass. The handlers share firstVisibleItem: after a step
// PlaceThumb turns it into a thumb position, and during a drag ThumbMoved turns the thumb position
// back into an item. The buttons and thumb are made as parts of the owner and call back into the
// bar, so its end has to unhook them. Relayout derives the track and the thumb's stops from the
// buttons and drops the item count to 0, so SetItemCount has to follow a change of bounds.
TDox_ScrollBar::TDox_ScrollBar(Tqo_GrBasic* owner) : Tqo_GrBasic(nullptr), owner_(owner) {
  trackPicture = FindInterfacePictureId("cwugon21");
  highlightPicture = FindInterfacePictureId("vscrBG");

  upButton = new Tqo_Button(owner);
  upButton->SetBounds(230, 60, 15, 15);
  upButton->pictureId = FindInterfacePictureId("cwugon22");
  upButton->onPress = [this](TObject*, TShiftState, int32_t) { LineUp(); };

  downButton = new Tqo_Button(owner);
  downButton->SetBounds(230, height - 32, 15, 15);
  downButton->pictureId = FindInterfacePictureId("cwugon23");
  downButton->onPress = [this](TObject*, TShiftState, int32_t) { LineDown(); };

  thumb = new Tqo_ScrollButton(owner);
  thumb->orientation = kVertical;
  thumb->SetBounds(231, 78, 13, 13);
  thumb->pictureId = FindInterfacePictureId("cwugon24");
  // The range as the bar's height (still 0) gives it; Relayout sets it properly.
  thumb->minPosition = 78;
  thumb->maxPosition = height - 50;
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
  thumb->SetVisible(true);

  // Joining the window after the parts puts the track under them.
  if (owner != nullptr) owner->AddChild(this);
}

TDox_ScrollBar::~TDox_ScrollBar() {
  // Without an owner no window holds the parts, so the bar frees them itself.
  if (owner_ == nullptr) {
    delete upButton;
    delete downButton;
    delete thumb;
    return;
  }
  // The parts belong to the window and may outlive the bar: they must no longer call it.
  if (parent == nullptr) return;
  // A part no longer among the window's children may already be gone, so each is looked up before
  // it is touched.
  if (parent->children.IndexOf(upButton) >= 0) upButton->onPress = nullptr;
  if (parent->children.IndexOf(downButton) >= 0) downButton->onPress = nullptr;
  if (parent->children.IndexOf(thumb) >= 0) {
    thumb->onChange = nullptr;
    thumb->onRelease = nullptr;
  }
}

void TDox_ScrollBar::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  Tqo_GrBasic::SetBounds(newLeft, newTop, newWidth, newHeight);
  upButton->SetBounds(newLeft, newTop, upButton->width, upButton->height);
  // The down button sits flush with the bar's bottom: top 60 and height 155 put a 15-pixel button
  // at 200.
  downButton->SetBounds(newLeft, CheckedSub(CheckedAdd(newTop, newHeight), downButton->height),
                        downButton->width, downButton->height);
  Relayout();
}

void TDox_ScrollBar::SetUpButtonBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  upButton->SetBounds(newLeft, newTop, newWidth, newHeight);
  Relayout();
}

void TDox_ScrollBar::SetDownButtonBounds(int32_t newLeft, int32_t newTop, int32_t newWidth,
                                         int32_t newHeight) {
  downButton->SetBounds(newLeft, newTop, newWidth, newHeight);
  Relayout();
}

// The stops are not worked out again here: a new thumb height counts in maxPosition from the next
// Relayout, which also resets the thumb's left and top.
void TDox_ScrollBar::SetThumbBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  thumb->SetBounds(newLeft, newTop, newWidth, newHeight);
}

void TDox_ScrollBar::SetUpButtonPicture(std::string_view name) {
  upButton->pictureId = FindInterfacePictureId(name);
}
void TDox_ScrollBar::SetDownButtonPicture(std::string_view name) {
  downButton->pictureId = FindInterfacePictureId(name);
}
void TDox_ScrollBar::SetThumbPicture(std::string_view name) {
  thumb->pictureId = FindInterfacePictureId(name);
}
void TDox_ScrollBar::SetTrackPicture(std::string_view name) {
  trackPicture = FindInterfacePictureId(name);
}
// This is the picture laid over the held part of the track, not the track itself; a negative id
// turns the highlight off.
void TDox_ScrollBar::SetBackgroundPicture(std::string_view name) {
  highlightPicture = FindInterfacePictureId(name);
}

// Example: an up button at 60 and a down button at 200, both 15 high, give upBottom 75, thumb top
// 78, trackHeight 200 - 75 - 4 = 121 and, for a 13-pixel thumb, maxPosition 75 + 2 + 121 - 13 =
// 185.
void TDox_ScrollBar::Relayout() {
  const int32_t upBottom = CheckedAdd(upButton->top, upButton->height);
  thumb->left = upButton->left;
  thumb->top = CheckedAdd(upBottom, 3);
  thumb->minPosition = thumb->top;
  trackHeight = RangeChecked<int16_t>(CheckedSub(CheckedSub(downButton->top, upBottom), 4));
  // The thumb stops 2 pixels above the down button.
  thumb->maxPosition = CheckedSub(CheckedAdd(CheckedAdd(upBottom, 2), int32_t{trackHeight}), thumb->height);
  // The track picture is cut into an upper piece and a lower piece that ends at its last row.
  if (trackHeight > 20 && trackHeight < trackPictureHeight) {
    // The lower piece is the picture's last 20 rows, so the two add up to the track: 101 + 20 =
    // 121.
    upperPieceHeight = RangeChecked<int16_t>(trackHeight - 20);
    lowerPieceStart = RangeChecked<int16_t>(trackPictureHeight - 20);
  } else {
    upperPieceHeight = RangeChecked<int16_t>(trackPictureHeight - 20);
    // For a track taller than the picture the pieces overlap in the source: picture 100 and track
    // 150 give 80 rows from the top, then rows 30 to 100, together 150.
    lowerPieceStart = RangeChecked<int16_t>(2 * trackPictureHeight - 20 - trackHeight);
  }
  trackLeft = upButton->left;
  trackTop = CheckedAdd(upBottom, 2);
  rowsPerPage = trackHeight / rowHeight;
  // The rows per page have changed, so visibleCount must be worked out anew; the caller gives the
  // real count afterwards.
  SetItemCount(0);
}

void TDox_ScrollBar::SetItemCount(int32_t count) {
  itemCount = count;
  const bool fewerThanAPage = count < CheckedAdd(firstVisibleItem, rowsPerPage) && rowsPerPage >= count;
  // 5 items on a page of 8 rows give 5; 20 items give 8.
  visibleCount = fewerThanAPage ? count : rowsPerPage;
  if (count >= 0 && count <= 10) {
    repeatInterval = 200;
  } else if (count >= 11 && count <= 20) {
    repeatInterval = 150;
  } else if (count >= 21 && count <= 30) {
    repeatInterval = 100;
  } else {
    // The longer the list, the shorter the wait between repeated steps; a negative count also
    // lands here.
    repeatInterval = 60;
  }
}

void TDox_ScrollBar::ScrollToTop() {
  firstVisibleItem = 0;
  thumb->top = CheckedAdd(CheckedAdd(upButton->top, upButton->height), 3);
}

void TDox_ScrollBar::ScrollToEnd() {
  if (rowsPerPage >= itemCount) return;
  // Stepping down from the top until the thumb reaches its highest position ends on the last page, or
  // stays on the first when the thumb has no room to move.
  firstVisibleItem = 0;
  thumb->top = thumb->minPosition;
  if (thumb->minPosition >= thumb->maxPosition) return;
  firstVisibleItem = CheckedSub(itemCount, rowsPerPage);
  PlaceThumb();
}

void TDox_ScrollBar::LineUp() {
  if (firstVisibleItem < 1) return;
  --firstVisibleItem;
  PlaceThumb();
}

void TDox_ScrollBar::LineDown() {
  // The last page is full: with 20 items and 8 rows the first visible item stops at 12.
  if (firstVisibleItem >= CheckedSub(itemCount, rowsPerPage)) return;
  ++firstVisibleItem;
  PlaceThumb();
}

// Multiplies before dividing, in 64 bits, and rounds down. With stops 78 and 185, 20 items and 8
// rows, a thumb at 131 gives 12 * 53 / 107 = 5.
void TDox_ScrollBar::ThumbMoved() {
  if (rowsPerPage >= itemCount) return;
  const int64_t travel = int64_t{thumb->maxPosition} - thumb->minPosition;
  // A thumb without room to move shows the first page.
  if (travel <= 0) {
    firstVisibleItem = 0;
    return;
  }
  firstVisibleItem = RangeChecked<int32_t>((int64_t{itemCount} - rowsPerPage) *
                                           (int64_t{thumb->top} - thumb->minPosition) / travel);
}

// The inverse of ThumbMoved, also run on release so that the thumb snaps to its item: item 5 gives
// 78 + 107 * 5 / 12 = 122. The early return also keeps the divisor above zero.
void TDox_ScrollBar::PlaceThumb() {
  if (rowsPerPage >= itemCount) {
    thumb->top = thumb->minPosition;
    return;
  }
  const int64_t travel = int64_t{thumb->maxPosition} - thumb->minPosition;
  thumb->top = RangeChecked<int32_t>(thumb->minPosition +
                                     travel * firstVisibleItem / (int64_t{itemCount} - rowsPerPage));
}

// The parts are siblings of the bar in the window, so hiding the bar alone would leave them
// showing.
void TDox_ScrollBar::SetAllVisible(bool flag) {
  upButton->SetVisible(flag);
  downButton->SetVisible(flag);
  thumb->SetVisible(flag);
  SetVisible(flag);
}

// Adds up no further ancestors: the parent's own left and top are taken as its place on the
// screen.
TPoint TDox_ScrollBar::OwnerPosition() const {
  return parent != nullptr ? TPoint{parent->left, parent->top} : TPoint{};
}

// With the thumb at its top stop, 78, this area runs from 77 to 78; the 2 pixels HitTest takes off
// then leave nothing to hover.
TRect TDox_ScrollBar::UpperTrackArea() const {
  const TPoint p = OwnerPosition();
  const int32_t x = CheckedAdd(p.X, trackLeft);
  return TRect{x, CheckedAdd(p.Y, trackTop), CheckedAdd(x, int32_t{trackWidth}), CheckedAdd(p.Y, thumb->top)};
}

TRect TDox_ScrollBar::LowerTrackArea() const {
  const TPoint p = OwnerPosition();
  const int32_t x = CheckedAdd(p.X, trackLeft);
  return TRect{x, CheckedAdd(CheckedAdd(p.Y, thumb->top), thumb->height), CheckedAdd(x, int32_t{trackWidth}),
               CheckedAdd(CheckedAdd(p.Y, trackTop), int32_t{trackHeight})};
}

void TDox_ScrollBar::Paint() {
  if (!visible || trackPicture < 0) return;
  const TPoint origin = ParentClientOrigin();
  const int32_t x = CheckedAdd(origin.X, trackLeft);
  const int32_t y = CheckedAdd(origin.Y, trackTop);
  DrawInterfacePicturePart(trackPicture, x, y, TRect{0, 0, trackWidth, upperPieceHeight}, true);
  // A start at or past the picture's end means there is no lower piece.
  if (lowerPieceStart < trackPictureHeight) {
    DrawInterfacePicturePart(trackPicture, x, CheckedAdd(y, int32_t{upperPieceHeight}),
                             TRect{0, lowerPieceStart, trackWidth, trackPictureHeight}, true);
  }
}

void TDox_ScrollBar::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const TPoint p = OwnerPosition();
  const int32_t highlightX = CheckedAdd(p.X, left);
  const bool highlight = highlightPicture >= 0 && rowsPerPage < itemCount;
  const int32_t upBottom = CheckedAdd(upButton->top, upButton->height);
  if (upHeld) {
    // MouseDown made the first step; further ones wait for more than repeatInterval ticks and come
    // at most once per paint. The mouse position is not asked again, so the hold lasts until the
    // flag is cleared.
    if (FrameTick - lastStepTick > repeatInterval) {
      LineUp();
      lastStepTick = FrameTick;
    }
    if (highlight) {
      DrawInterfacePicturePart(highlightPicture, highlightX, CheckedAdd(p.Y, trackTop),
                               TRect{0, 0, trackWidth, CheckedSub(thumb->top, upBottom)}, true);
    }
  }
  if (downHeld) {
    if (FrameTick - lastStepTick > repeatInterval) {
      LineDown();
      lastStepTick = FrameTick;
    }
    if (highlight) {
      // Picks the source row so that the picture's last rows fill the track below the thumb. With
      // the thumb at 122 and the up button at 60, 121 - 62 + 4 = 63 rows are drawn from 134 to
      // 197, where the track ends at 198.
      const int32_t from =
          CheckedSub(CheckedAdd(int32_t{highlightPictureHeight} - trackHeight, thumb->top), upButton->top) -
          4;
      DrawInterfacePicturePart(highlightPicture, highlightX,
                               CheckedSub(CheckedAdd(CheckedAdd(p.Y, thumb->top), thumb->height), 1),
                               TRect{0, from, trackWidth, highlightPictureHeight}, true);
    }
  }
  HitTest(manager);
}

void TDox_ScrollBar::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The bar takes the mouse over the track, 2 pixels clear of the thumb, so the thumb keeps its edges.
  TRect upper = UpperTrackArea();
  upper.Bottom = CheckedSub(upper.Bottom, 2);
  TRect lower = LowerTrackArea();
  lower.Top = CheckedAdd(lower.Top, 2);
  if (upper.Contains(manager.MouseX(), manager.MouseY()) ||
      lower.Contains(manager.MouseX(), manager.MouseY()))
    manager.ClaimHover(this);
}

// A press on the track moves one row, not a page. The areas here reach right up to the thumb,
// without HitTest's 2-pixel gap.
void TDox_ScrollBar::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (UpperTrackArea().Contains(x, y)) {
    LineUp();
    upHeld = true;
    lastStepTick = FrameTick;
  } else if (LowerTrackArea().Contains(x, y)) {
    LineDown();
    downHeld = true;
    lastStepTick = FrameTick;
  } else {
    upHeld = false;
    downHeld = false;
  }
}

// Ends both holds wherever the mouse is let go; otherwise the paint pass would go on stepping.
void TDox_ScrollBar::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  upHeld = false;
  downHeld = false;
}
