// TDox_ScrollBar, the vertical scroll bar of the feature windows' lists, assembled from an up button, a
// down button and a thumb (children of the owning window) and a track drawn from a picture cut to the
// track's height. It keeps the item count, the rows that fit and the first visible item, which the owner
// reads when it draws its rows; holding the mouse on the track repeats the step.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/element.h"

class Tqo_Button;
class Tqo_ScrollButton;

class TDox_ScrollBar : public Tqo_GrBasic {
 public:
  // Makes the parts as children of `owner` and then joins it itself, so that the window draws the track
  // below the parts and the parts win the mouse over it. Owners place the parts afterwards (SetBounds or
  // the part setters): the down button and the thumb's highest position follow the bar's height, still 0.
  explicit TDox_ScrollBar(Tqo_GrBasic* owner = nullptr);
  // A bar without owner frees its parts; a window frees them as its children.
  ~TDox_ScrollBar() override;

  // The base setter; the up button to (x, y), the down button to the bar's bottom; then Relayout.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void SetUpButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetDownButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  // Places the thumb only.
  void SetThumbBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  // Pictures by name; the background picture is the highlight of a held track.
  void SetUpButtonPicture(std::string_view name);
  void SetDownButtonPicture(std::string_view name);
  void SetThumbPicture(std::string_view name);
  void SetTrackPicture(std::string_view name);
  void SetBackgroundPicture(std::string_view name);

  // The thumb's range, the track between the buttons and how its picture is cut, the rows per page;
  // then SetItemCount(0).
  void Relayout();
  // Item count, visible count and the repeat interval of a held track (200 ms up to 10 items, 150 up to
  // 20, 100 up to 30, else 60). The first visible item and the thumb stay.
  void SetItemCount(int32_t count);
  void ScrollToTop();
  // The last page: the first visible item at item count - rows per page, the thumb at its highest.
  void ScrollToEnd();
  void LineUp();
  void LineDown();
  // The first visible item follows the dragged thumb.
  void ThumbMoved();
  // The thumb goes to the place of the first visible item.
  void PlaceThumb();
  // Shows or hides the buttons, the thumb and the bar.
  void SetAllVisible(bool flag);

  // The track picture, the upper piece above the lower piece, at the track's place.
  void Paint() override;
  // Paint; a held track steps once its interval has passed and shows the highlight; the bar takes the
  // mouse over the track above and below the thumb.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The track above and below the thumb, 2 pixels clear of it.
  void HitTest(Tqo_MenuHandler& manager) override;
  // A press on the track above the thumb steps up and holds, below steps down and holds; elsewhere it
  // clears both.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
  int32_t trackPicture = -1;
  int32_t highlightPicture = -1;
  int32_t rowsPerPage = 0;
  int32_t itemCount = 0;
  int32_t visibleCount = 0;
  int32_t firstVisibleItem = 0;
  int32_t trackLeft = 0;
  int32_t trackTop = 0;
  int16_t trackWidth = 15;
  int16_t trackPictureHeight = 200;
  int16_t highlightPictureHeight = 300;
  int16_t upperPieceHeight = 0;  // rows 0 .. upperPieceHeight of the track picture
  int16_t lowerPieceStart = 0;   // rows lowerPieceStart .. trackPictureHeight, drawn below
  int16_t rowHeight = 20;
  int16_t trackHeight = 0;
  bool upHeld = false;
  bool downHeld = false;
  uint32_t lastStepTick = 0;
  uint32_t repeatInterval = 60;

 private:
  // The owning window's position, against which the track areas are tested.
  TPoint OwnerPosition() const;
  TRect UpperTrackArea() const;
  TRect LowerTrackArea() const;

  Tqo_GrBasic* owner_ = nullptr;
};
