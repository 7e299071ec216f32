// What the timed quiz window and the quiz contest's windows share: their picture buttons (shown at once,
// the click calling a member of the window), focusing and releasing the windows, the four option rows
// under the pointer, the option boxes, and the question with its four answers in the large glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/picture_windows.h"

template <typename Window>
Tqo_Button* QuizButton(Window* window, int32_t x, int32_t y, int32_t width, int32_t height,
                       const char* picture, void (Window::*action)()) {
  Tqo_Button* button = MakePictureButton(window, false, x, y, width, height, picture);
  button->SetVisible(true);
  button->onClick = [window, action](TObject*, int32_t) { (window->*action)(); };
  return button;
}

// The window takes the focus on `focus` and becomes modal; nothing without a window manager.
void FocusQuizWindow(Tqo_Form* window, Tqo_GrBasic* focus);
// Ends the window's modality and queues it for freeing (safe inside its own click); without a window
// manager nothing holds it, so it goes at once.
void ReleaseQuizWindow(Tqo_Form* window);

// The option row 0..3 of the window at (left, top) that holds the screen point: (left + 38, top + 150 +
// 35 i) - (left + 550, top + 182 + 35 i); -1 for none.
int32_t QuizOptionAt(int32_t left, int32_t top, int32_t x, int32_t y);
// The four option boxes at (left + 38, top + 155 + 35 i), the chosen one (0..3) with its own picture.
void DrawQuizOptionBoxes(int32_t left, int32_t top, int32_t chosen, int32_t optionPicture,
                         int32_t chosenPicture);
// The question at (left + 25, top + 40) and the four answers from (left + 76, top + 150), in the large
// glyphs, near-black, wrapping at 476.
void DrawQuizTexts(int32_t left, int32_t top, const std::string& question,
                   const std::array<std::string, 4>& answers);
