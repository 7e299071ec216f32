// The parts the house trade windows share: the up and down buttons and the thumb of a scrolled list
// (THouseListScroll), the simplified or traditional picture name, and their text drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/window_manager.h"

class Tqo_Button;
class Tqo_Form;
class Tqo_ScrollButton;
struct THouseListScroll;

// Where the scroll parts stand (window-relative): the two buttons of w x h with their pictures, the
// thumb (10 x 10) at x on the scroll's first place with its picture.
struct THouseListLayout {
  int32_t upX, upY, downX, downY, width, height;
  const char* upPicture;
  const char* downPicture;
  int32_t thumbX;
  const char* thumbPicture;
};

struct THouseListParts {
  Tqo_Button* up = nullptr;
  Tqo_Button* down = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
};

// The parts made on `form`: the buttons step the scroll and put the thumb back in place, the dragged
// thumb moves the top row and is put back when released. The scroll must live as long as the form.
THouseListParts MakeHouseListParts(Tqo_Form* form, THouseListScroll& scroll, const THouseListLayout& layout);
// The frame the twelve-row name windows share (the house permission list, the name lists): `form` at
// (290, 85), 260 x 350, border 8, the second frame set, its close box "cls002" at (223, 5) running
// `close`, and the scroll parts on the right edge; the ids of its background "add010" and track
// "scr004" are returned with the parts.
struct TNameListFrame {
  int32_t background = -1;
  int32_t track = -1;
  THouseListParts parts;
};
TNameListFrame MakeNameListFrame(Tqo_Form* form, THouseListScroll& scroll, std::function<void()> close);
// The thumb put at the scroll's place.
void PlaceHouseListThumb(const THouseListParts& parts, const THouseListScroll& scroll);
// `simplified` in the simplified interface, otherwise `traditional`.
std::string_view HousePictureName(std::string_view simplified, std::string_view traditional);
// Small glyphs on no background (or on `back` when it is not 0), one line.
void DrawHouseText(int32_t x, int32_t y, uint16_t colour, const std::string& text, uint16_t back = 0);
// Large glyphs, one line (window titles).
void DrawHouseTitle(int32_t x, int32_t y, uint16_t colour, const std::string& text);
// The scroll track "scr004" of the permission list and the chooser board: its part (0, 0)-(10, 40) at
// (239, 85) and its part (0, 100)-(10, 296) at (239, 125) of the window at (left, top).
void DrawHouseListTrack(int32_t picture, int32_t left, int32_t top);
// The window in `global`, made and registered with the window manager when absent; null without a
// window manager (which alone can free it again).
template <typename TWindow>
TWindow* OpenedOrMadeWindow(TWindow*& global) {
  if (global != nullptr) return global;
  if (qo_MenuHandler == nullptr) return nullptr;
  global = new TWindow;
  qo_MenuHandler->AddWindow(global);
  return global;
}
