// A games service for the scene controller's mini-game tests: it records what the controller asks of the
// game objects and of the windows and pointers around them, and answers the games' extra scores, the
// interruption flags and the practised art's name from its fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/events.h"
#include "services/mini_game_services.h"
#include "support/null_mini_game_services.h"

class RecordingMiniGames : public TNullMiniGameServices {
 public:
  // The game objects and their input ("create K A B", "free K", "down K [right]", "move K", "up K",
  // "key K", "keyup K", "editor KEY", "needle", "weather").
  void CreateGame(int32_t kind, int32_t first, int32_t second) override {
    calls.push_back("create " + std::to_string(kind) + " " + std::to_string(first) + " " +
                    std::to_string(second));
  }
  void FreeGame(int32_t kind) override { calls.push_back("free " + std::to_string(kind)); }
  void GameMouseDown(int32_t kind, int32_t button, int32_t, int32_t) override {
    calls.push_back("down " + std::to_string(kind) + (button == mbRight ? " right" : ""));
  }
  void GameMouseMove(int32_t kind, uint8_t, int32_t, int32_t) override {
    calls.push_back("move " + std::to_string(kind));
  }
  void GameMouseUp(int32_t kind, int32_t, int32_t) override { calls.push_back("up " + std::to_string(kind)); }
  void GameKeyDown(int32_t kind, uint16_t, uint8_t) override {
    calls.push_back("key " + std::to_string(kind));
  }
  void GameKeyUp(int32_t kind, uint16_t, uint8_t) override {
    calls.push_back("keyup " + std::to_string(kind));
  }
  void PassKeyToFocusedEditor(uint16_t key, uint8_t) override {
    calls.push_back("editor " + std::to_string(key));
  }
  void RaiseNeedleCount() override { calls.push_back("needle"); }
  void FreeWeatherOverlay() override { calls.push_back("weather"); }

  // The windows and pointers around a game, recorded apart.
  void HideScenePanels() override { around.push_back("panels hidden"); }
  void ShowScenePanels() override { around.push_back("panels shown"); }
  void RemoveQuizWindow() override { around.push_back("quiz removed"); }
  void FreeGameMessageWindow() override { around.push_back("message window freed"); }
  void LoadBirdPointers() override { around.push_back("bird pointers"); }
  void HideSystemPointer() override { around.push_back("pointer hidden"); }
  void ResetSystemPointer() override { around.push_back("pointer reset"); }
  void ResumePointerWork(int32_t workState) override {
    around.push_back("resume " + std::to_string(workState));
  }

  int32_t CatchValue() override { return catchValue; }
  int32_t CatchCount() override { return catchCount; }
  int32_t FruitScore() override { return fruitScore; }
  bool CarvingMarkIsX() override { return carvingX; }
  bool BallGameMissed() override { return ballMissed; }
  bool CommandGameFlag() override { return commandFlag; }
  void ClearCommandGameFlag() override { commandFlag = false; }
  bool HousingGameFlag() override { return housingFlag; }
  void ClearHousingGameFlag() override { housingFlag = false; }
  // "art<kind>/<school>", so that a notice shows which art it names.
  std::string PractisedArtName(int32_t kind, int32_t school) override {
    return "art" + std::to_string(kind) + "/" + std::to_string(school);
  }

  std::vector<std::string> calls;
  std::vector<std::string> around;
  int32_t catchValue = 0, catchCount = 0, fruitScore = 0;
  bool carvingX = false, ballMissed = true;
  bool commandFlag = false, housingFlag = false;
};
