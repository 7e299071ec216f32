// The amusements service's quiz members (the timed quiz window and the lantern riddles' handler), and
// the games service's removal of the stitch quiz with its mini-game.
#include "features/kit/amusement_live.h"
#include "features/kit/game_live.h"
#include "features/minigames/lantern_riddles.h"
#include "features/minigames/stitch_quiz.h"

// No separate flag is kept: the window's global is the state, and null means that there is no
// quiz.
bool TAmusementLive::QuizExists() {
  return Dox_StitchQA != nullptr;
}

void TAmusementLive::StartQuiz(int32_t mode, const std::string& text) {
  OpenStitchQuiz(mode, text);
}

void TAmusementLive::CloseQuiz() {
  CloseStitchQuiz();
}

bool TAmusementLive::LanternRiddleExists() {
  return Dox_GuessLightHandler != nullptr;
}

// The handler must be made before the lantern members below can act; while it is missing, they
// drop their call and nothing is kept for later.
void TAmusementLive::MakeLanternRiddle() {
  MakeGuessLightHandler();
}

void TAmusementLive::FreeLanternRiddle() {
  FreeGuessLightHandler();
}

void TAmusementLive::PlaceLanterns(const std::string& text) {
  if (Dox_GuessLightHandler != nullptr) Dox_GuessLightHandler->SetAllRiddles(text);
}

void TAmusementLive::RemoveLantern(int32_t number) {
  if (Dox_GuessLightHandler != nullptr) Dox_GuessLightHandler->Unlight(number);
}

void TAmusementLive::SetLanternValue(int32_t number, int32_t value) {
  if (Dox_GuessLightHandler != nullptr) Dox_GuessLightHandler->SetRiddle(number, value);
}

void TAmusementLive::ShowLanternAnswers(const std::string& text) {
  if (Dox_GuessLightHandler != nullptr) Dox_GuessLightHandler->ShowWinner(text);
}

// 0 is the answer without a handler, so callers need no check of their own.
int32_t TAmusementLive::CurrentLantern() {
  return Dox_GuessLightHandler != nullptr ? Dox_GuessLightHandler->CurrentLantern : 0;
}

// This member of the games service ends in the same CloseStitchQuiz as CloseQuiz, so a change
// there affects both services.
void TMiniGameLive::RemoveQuizWindow() {
  CloseStitchQuiz();
}
