// The quiz windows' focusing and releasing, option rows, option boxes and texts.
#include "features/minigames/quiz_layout.h"

#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// Gives the quiz windows one shared layout and one way to take and release modality. The helpers
// keep no state: the caller passes its corner and chosen row. Click rows, option boxes and answer
// lines are placed by separate formulas, so moving the rows means changing all three.
constexpr int32_t kQuizOptionRows = 4;
constexpr int32_t kQuizRowPitch = 35;
constexpr int32_t kQuizLargeGlyphs = 2;
constexpr int32_t kQuizTextWrap = 476;
// The answers' lines; the fourth stands 3 pixels lower than the pitch gives.
constexpr int32_t kQuizAnswerTops[kQuizOptionRows] = {150, 185, 220, 258};

}  // namespace

void FocusQuizWindow(Tqo_Form* window, Tqo_GrBasic* focus) {
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(focus);
  qo_MenuHandler->SetModal(true, window);
}

void ReleaseQuizWindow(Tqo_Form* window) {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(false, window);
    qo_MenuHandler->QueueFree(window);
  } else {
    delete window;
  }
}

int32_t QuizOptionAt(int32_t left, int32_t top, int32_t x, int32_t y) {
  for (int32_t i = 0; i < kQuizOptionRows; ++i) {
    // A row is 32 pixels high on a pitch of 35, and the 3 pixels between rows belong to none. With
    // top at 60, row 1 covers y 245 to 276, and 277 gives -1.
    const int32_t rowTop = top + 150 + kQuizRowPitch * i;
    if (x >= left + 38 && x < left + 550 && y >= rowTop && y < rowTop + 32) return i;
  }
  return -1;
}

void DrawQuizOptionBoxes(int32_t left, int32_t top, int32_t chosen, int32_t optionPicture,
                         int32_t chosenPicture) {
  // Boxes start 5 pixels below the top of their click row. A chosen value outside 0..3 draws all
  // four with the ordinary picture.
  for (int32_t i = 0; i < kQuizOptionRows; ++i)
    DrawInterfacePicture(i == chosen ? chosenPicture : optionPicture, left + 38,
                         top + 155 + kQuizRowPitch * i, true);
}

void DrawQuizTexts(int32_t left, int32_t top, const std::string& question,
                   const std::array<std::string, 4>& answers) {
  DrawWidgetText(kQuizLargeGlyphs, left + 25, top + 40, 1, kColourNearBlack, 0, kQuizTextWrap, 32, question);
  for (size_t i = 0; i < answers.size(); ++i)
    DrawWidgetText(kQuizLargeGlyphs, left + 76, top + kQuizAnswerTops[i], 1, kColourNearBlack, 0,
                   kQuizTextWrap, 18, answers[i]);
}
