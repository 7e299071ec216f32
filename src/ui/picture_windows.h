// The set-up shared by the picture windows of the features (disguise, horse): a borderless window without
// a title bar drawn with one frame picture, its picture buttons, and the OK/Cancel pair of the large
// figure-choice frame.
#pragma once

#include <cstdint>

class Tqo_Button;
class Tqo_Form;

// The window takes the bounds and the frame picture, loses its border and title bar and starts hidden.
void SetUpPictureWindow(Tqo_Form* form, int32_t x, int32_t y, int32_t width, int32_t height,
                        const char* frame);
// A picture button of the window; a modal one hides its window 250 ms after a press.
Tqo_Button* MakePictureButton(Tqo_Form* form, bool modal, int32_t x, int32_t y, int32_t width, int32_t height,
                              const char* picture);

struct TOkCancelButtons {
  Tqo_Button* ok;
  Tqo_Button* cancel;
};

// The figure-choice frame "alf001" (599 × 422) at x, y with its OK "saf001" at (165, 350) and Cancel
// "saf002" at (365, 350), both 56 × 30.
TOkCancelButtons SetUpFigureChoiceWindow(Tqo_Form* form, int32_t x, int32_t y, bool modalButtons);
