// What the account windows of the HUD share: their frame, picture buttons and editors, focus, modal
// opening and closing, and their dark labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form.h"
#include "ui/interface_pictures.h"

class Tqo_Editor;

// Bounds, a border of 8 and the third frame set.
void PlaceAccountWindow(Tqo_Form& window, int32_t left, int32_t top, int32_t width, int32_t height);

// A button of the window with its bounds and its picture looked up by name.
template <typename TButton>
TButton* MakePictureButton(Tqo_Form* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                           std::string_view picture) {
  auto* button = new TButton(parent);
  button->SetBounds(left, top, width, height);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// An entry field of the window (caret "crt007", 0xFFE0 on no background, small glyphs) on the named
// background picture.
template <typename TEditor>
TEditor* MakeAccountEditor(Tqo_Form* parent, int32_t left, int32_t top, int32_t width, int32_t maxBytes,
                           std::string_view picture);

// The window manager's focus (which shows the element's window and brings it to the top).
void FocusElement(Tqo_GrBasic* element);
// The window shown on top, `first` focused in it, the window modal.
void OpenModalWindow(Tqo_GrBasic& window, Tqo_GrBasic* first);
// Modality off and the window hidden (only hidden without a window manager).
void CloseModalWindow(Tqo_GrBasic& window);
// A label in 0x0841 on no background, line height 18, small glyphs.
void DrawAccountLabel(int32_t x, int32_t y, int32_t wrap, const std::string& text);
