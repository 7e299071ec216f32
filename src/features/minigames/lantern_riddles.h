// The lantern riddles of scene 2808: twenty lanterns (TDox_GuessLight) along the street, each holding a
// riddle from the riddle file; a click on a lit lantern asks the server for its quiz, and a winner's
// answer and prize show under the lantern. The handler (TDox_GuessLightHandler) owns the lanterns and the
// riddle texts; the server's message 181 makes, feeds and frees it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/kit/scene_lantern.h"
#include "features/minigames/question_files.h"

class Tqo_MenuHandler;

// The scene whose map holds the riddle lanterns.
constexpr int32_t kRiddleLanternScene = 2808;

class TDox_GuessLight final : public TSceneLantern {
 public:
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::RiddleLantern; }

  // The frame, the glow of a lit lantern, and the hover where the picture is opaque under the pointer.
  void PaintAndHitTest(int32_t viewX, int32_t viewY, Tqo_MenuHandler* manager);
  // The riddle, the answer and, once answered, the winner and the prize under the lantern.
  void DrawTexts(int32_t viewX, int32_t viewY) const;
  // A lit lantern asks the server for its quiz while no lantern quiz is open.
  void Click(TShiftState shift, int32_t x, int32_t y) override;

  // Number: 1..20.
  uint8_t Lit = 0;
  std::string RiddleText;
  std::string AnswerText;
  std::string Answerer;
  std::string PrizeName;
  int32_t QuestionNumber = 0;  // counts from 1
};

class TDox_GuessLightHandler {
 public:
  static constexpr int32_t kLanterns = 20;

  // The twenty lit lanterns at their places and the riddles of "dat\lightQAs.dat" when it exists.
  TDox_GuessLightHandler();

  // Lantern 1..20; null for any other number.
  TDox_GuessLight* Lantern(int32_t number);
  // In scene 2808, the lanterns near the view join the map's draw list.
  void AddToMap(int32_t viewX, int32_t viewY);
  // Lanterns 1..20 in turn while the body holds 2-byte riddle numbers: lit with the riddle, or dark
  // with "已被答过！" for number 0.
  void SetAllRiddles(const std::string& body);
  // The lantern goes out.
  void Unlight(int32_t number);
  // The lantern gets the riddle and is lit; a riddle number outside the file is refused.
  void SetRiddle(int32_t number, int32_t question);
  // Byte lantern, 32-bit player id, 16-bit prize item: the lantern goes out and shows the riddle, its
  // answer, the winner and the prize; the own character's win is told on the ticker.
  void ShowWinner(const std::string& body);
  // The riddle's text, empty for a number outside 1..N.
  std::string RiddleTextOf(int32_t question) const;

  std::array<TDox_GuessLight, kLanterns> Lanterns{};
  uint8_t CurrentLantern = 0;
  uint8_t Busy = 0;
  std::vector<TQuizRecord> Riddles;
};

// The handler while it exists.
extern TDox_GuessLightHandler* Dox_GuessLightHandler;
// Makes the handler when none exists.
void MakeGuessLightHandler();
// Frees the lanterns and the handler (FreeAll); nothing when none exists.
void FreeGuessLightHandler();
