// The do-nothing answers of the mini game services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/mini_game_services.h"

class TNullMiniGameServices : public TMiniGameServices {
 public:
  void CreateGame(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/) override {}
  void FreeGame(int32_t /*kind*/) override {}
  void StepGame(int32_t /*kind*/, int32_t /*pointerX*/, int32_t /*pointerY*/) override {}
  void DrawGame(int32_t /*kind*/) override {}
  void GameMouseDown(int32_t /*kind*/, int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) override {}
  void GameMouseMove(int32_t /*kind*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void GameMouseUp(int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/) override {}
  void GameKeyDown(int32_t /*kind*/, uint16_t /*key*/, uint8_t /*shift*/) override {}
  void GameKeyUp(int32_t /*kind*/, uint16_t /*key*/, uint8_t /*shift*/) override {}
  void RaiseNeedleCount() override {}
  void PassKeyToFocusedEditor(uint16_t /*key*/, uint8_t /*shift*/) override {}
  int32_t CatchValue() override { return 0; }
  int32_t CatchCount() override { return 0; }
  int32_t FruitScore() override { return 0; }
  bool CarvingMarkIsX() override { return false; }
  bool BallGameMissed() override { return true; }
  void HideScenePanels() override {}
  void ShowScenePanels() override {}
  bool CommandGameFlag() override { return false; }
  void ClearCommandGameFlag() override {}
  bool HousingGameFlag() override { return false; }
  void ClearHousingGameFlag() override {}
  void FreeWeatherOverlay() override {}
  void RemoveQuizWindow() override {}
  void FreeGameMessageWindow() override {}
  void LoadBirdPointers() override {}
  void HideSystemPointer() override {}
  void ResetSystemPointer() override {}
  void ResumePointerWork(int32_t /*workState*/) override {}
  std::string PractisedArtName(int32_t /*kind*/, int32_t /*school*/) override { return {}; }
  void DrawDice(int32_t /*diceKind*/) override {}
  void DiceMouseDown(int32_t /*diceKind*/, int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/,
                     int32_t /*y*/) override {}
  void DiceMouseUp(int32_t /*diceKind*/, int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/,
                   int32_t /*y*/) override {}
  void DiceMouseMove(int32_t /*diceKind*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
};
