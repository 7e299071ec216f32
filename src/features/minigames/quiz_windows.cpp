// The quiz contest's question and score windows as holders of the fields the quiz events fill.
#include "features/minigames/quiz_windows.h"

#include <memory>

Tzeb_StitchQA* zeb_StitchQA = nullptr;
Tzeb_Inquire_QA* zeb_Inquire_QA = nullptr;
int32_t QuizQuestionWindowsMade = 0;

namespace {
std::unique_ptr<Tzeb_StitchQA> QuizQuestionOwner;
std::unique_ptr<Tzeb_Inquire_QA> QuizScoreOwner;
}  // namespace

void Tzeb_StitchQA::SetVisible(bool visible) {
  Visible = visible;
  if (visible) ++ShowCount;
}

Tzeb_StitchQA& QuizQuestionWindow() {
  if (zeb_StitchQA == nullptr) {
    QuizQuestionOwner = std::make_unique<Tzeb_StitchQA>();
    zeb_StitchQA = QuizQuestionOwner.get();
    ++QuizQuestionWindowsMade;
  }
  return *zeb_StitchQA;
}

Tzeb_Inquire_QA& QuizScoreWindow() {
  if (zeb_Inquire_QA == nullptr) {
    QuizScoreOwner = std::make_unique<Tzeb_Inquire_QA>();
    zeb_Inquire_QA = QuizScoreOwner.get();
  }
  return *zeb_Inquire_QA;
}

void FreeQuizWindows() {
  zeb_StitchQA = nullptr;
  zeb_Inquire_QA = nullptr;
  QuizQuestionOwner.reset();
  QuizScoreOwner.reset();
}
