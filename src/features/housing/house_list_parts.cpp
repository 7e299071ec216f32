// The house trade windows' scroll parts, picture names and text drawing.
#include "features/housing/house_list_parts.h"

#include "common/language.h"
#include "features/housing/house_trade.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"

namespace {

// Builds the scroll controls of the house lists and ties them to a THouseListScroll owned by the
// caller. The scroll holds the position: button clicks change it and then move the thumb to match,
// while dragging feeds the thumb's position back into it. MakeNameListFrame sets up a whole window
// around these parts, and the remaining functions choose picture names and draw text and the
// track.
constexpr int32_t kHouseThumbSize = 10;
constexpr int32_t kHouseTextWrap = 400;
constexpr int32_t kHouseTextLine = 16;

Tqo_Button* HouseListButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

}  // namespace

THouseListParts MakeHouseListParts(Tqo_Form* form, THouseListScroll& scroll, const THouseListLayout& layout) {
  THouseListParts parts;
  parts.up = HouseListButton(form, layout.upX, layout.upY, layout.width, layout.height, layout.upPicture);
  parts.down =
      HouseListButton(form, layout.downX, layout.downY, layout.width, layout.height, layout.downPicture);
  parts.thumb = new Tqo_ScrollButton(form);
  parts.thumb->orientation = kVertical;
  // The thumb starts at the top of its travel, and the limits set below confine it between
  // thumbFirst and thumbLast.
  parts.thumb->SetBounds(layout.thumbX, scroll.thumbFirst, kHouseThumbSize, kHouseThumbSize);
  parts.thumb->pictureId = FindInterfacePictureId(layout.thumbPicture);
  parts.thumb->SetMinPos(scroll.thumbFirst);
  parts.thumb->SetMaxPos(scroll.thumbLast);
  // The callbacks copy `parts`, so they must be assigned after all three pointers are set; an
  // earlier copy would hold a null thumb, and PlaceHouseListThumb would silently do nothing. The
  // scroll is captured by reference.
  parts.up->onClick = [parts, &scroll](TObject*, int32_t) {
    scroll.Up();
    PlaceHouseListThumb(parts, scroll);
  };
  parts.down->onClick = [parts, &scroll](TObject*, int32_t) {
    scroll.Down();
    PlaceHouseListThumb(parts, scroll);
  };
  // Dragging updates the scroll without placing the thumb; only the release aligns it with
  // ThumbPlace().
  parts.thumb->onChange = [parts, &scroll](TObject*) { scroll.FollowThumb(parts.thumb->Position()); };
  parts.thumb->onRelease = [parts, &scroll](TObject*, uint8_t, int32_t) {
    PlaceHouseListThumb(parts, scroll);
  };
  return parts;
}

TNameListFrame MakeNameListFrame(Tqo_Form* form, THouseListScroll& scroll, std::function<void()> close) {
  form->SetBounds(290, 85, 260, 350);
  form->SetBorder(8);
  form->UseFrameStyle2();
  TNameListFrame frame;
  frame.background = FindInterfacePictureId("add010");
  frame.track = FindInterfacePictureId("scr004");
  auto* closeBox = MakePictureButton<Tqo_CloseButton>(form, 223, 5, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  // `close` must hold a callable, as calling an empty std::function throws std::bad_function_call.
  closeBox->onClick = [close = std::move(close)](TObject*, int32_t) { close(); };
  // The 10-pixel thumb stands at x 231 to be centred on the 12-pixel buttons at 230.
  frame.parts =
      MakeHouseListParts(form, scroll, {230, 60, 230, 318, 12, 12, "scr007", "scr008", 231, "scr005"});
  return frame;
}

void PlaceHouseListThumb(const THouseListParts& parts, const THouseListScroll& scroll) {
  if (parts.thumb == nullptr) return;
  parts.thumb->SetBounds(parts.thumb->left, scroll.ThumbPlace(), parts.thumb->width, parts.thumb->height);
}

// Returns one of the views passed in, so the text behind it must outlive the result.
std::string_view HousePictureName(std::string_view simplified, std::string_view traditional) {
  return IsSimplifiedChinese(false) ? simplified : traditional;
}

// A `back` of 0 selects drawing without a background, so colour value 0 cannot be used as a
// background.
void DrawHouseText(int32_t x, int32_t y, uint16_t colour, const std::string& text, uint16_t back) {
  DrawSmallWidgetText(x, y, back == 0 ? 1 : 0, colour, back, kHouseTextWrap, kHouseTextLine, text);
}

void DrawHouseTitle(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  DrawWidgetText(2, x, y, 1, colour, 0, kHouseTextWrap, kHouseTextLine * 2, text);
}

// The parts join without a gap: the first is 40 high and ends at 125, where the second begins and
// runs 196 further to 321. Rows 40 to 99 of the picture are left out.
void DrawHouseListTrack(int32_t picture, int32_t left, int32_t top) {
  DrawInterfacePicturePart(picture, left + 239, top + 85, TRect{0, 0, 10, 40}, true);
  DrawInterfacePicturePart(picture, left + 239, top + 125, TRect{0, 100, 10, 296}, true);
}
