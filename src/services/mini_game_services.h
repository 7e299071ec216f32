// What the scene controller asks of the mini-game objects (skill games, table games, dice tables) and
// of the windows around them while a game replaces the map: one interface behind a global that the
// games' subsystem fills. Game kinds are 1..64; the dice tables are kind 0 (single) and 1 (team wager).
// The table games and dice tables fill it (features/kit/game_live.h); the skill games of the scene join
// the same object (features/minigames/).
#pragma once

#include <cstdint>
#include <string>

class TMiniGameServices {
 public:
  virtual ~TMiniGameServices() = default;

  // --- The game object of a kind: made with its two arguments (reusing an existing one where the game
  // keeps one), freed, stepped with the pointer it aims at, drawn, and fed input.
  virtual void CreateGame(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/) = 0;
  virtual void FreeGame(int32_t /*kind*/) = 0;
  virtual void StepGame(int32_t /*kind*/, int32_t /*pointerX*/, int32_t /*pointerY*/) = 0;
  virtual void DrawGame(int32_t /*kind*/) = 0;
  // A press of the mouse button (mbLeft, mbRight) that the game of the kind takes.
  virtual void GameMouseDown(int32_t /*kind*/, int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void GameMouseMove(int32_t /*kind*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void GameMouseUp(int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void GameKeyDown(int32_t /*kind*/, uint16_t /*key*/, uint8_t /*shift*/) = 0;
  virtual void GameKeyUp(int32_t /*kind*/, uint16_t /*key*/, uint8_t /*shift*/) = 0;
  // The carving game's needle count goes up by one, at most 15 (Ctrl+Alt+Shift+Insert).
  virtual void RaiseNeedleCount() = 0;
  // After a game's key: the focused widget, when it is an editor, gets the key as well.
  virtual void PassKeyToFocusedEditor(uint16_t /*key*/, uint8_t /*shift*/) = 0;

  // --- What some games report beside the global result.
  virtual int32_t CatchValue() = 0;
  virtual int32_t CatchCount() = 0;
  virtual int32_t FruitScore() = 0;
  virtual bool CarvingMarkIsX() = 0;
  virtual bool BallGameMissed() = 0;

  // --- The windows and pointers around a game.
  // The six panels of the control-panel group and the important-message window hidden (chat panel
  // refreshed, its input flag cleared, the chat editor focused) and shown again (chat panel refreshed).
  virtual void HideScenePanels() = 0;
  virtual void ShowScenePanels() = 0;
  // The command window's and the housing controller's own-game flags.
  virtual bool CommandGameFlag() = 0;
  virtual void ClearCommandGameFlag() = 0;
  virtual bool HousingGameFlag() = 0;
  virtual void ClearHousingGameFlag() = 0;
  virtual void FreeWeatherOverlay() = 0;
  virtual void RemoveQuizWindow() = 0;
  virtual void FreeGameMessageWindow() = 0;
  // The bird games' three system pointers ("cursor\Cur80_01.ani", "_03", "_04" as 16..18, 16 shown),
  // the poison games' hidden pointer, and the system pointer reset at a game's end.
  virtual void LoadBirdPointers() = 0;
  virtual void HideSystemPointer() = 0;
  virtual void ResetSystemPointer() = 0;
  // The pointer's work that the game interrupted (practice, life-skill work, timed work, gold stove)
  // is taken up again by its work state.
  virtual void ResumePointerWork(int32_t /*workState*/) = 0;
  // The name of the art a skill game practises, by game kind and the own person's school.
  virtual std::string PractisedArtName(int32_t /*kind*/, int32_t /*school*/) = 0;

  // --- The dice tables of scene mode 4.
  virtual void DrawDice(int32_t /*diceKind*/) = 0;
  virtual void DiceMouseDown(int32_t /*diceKind*/, int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/,
                             int32_t /*y*/) = 0;
  virtual void DiceMouseUp(int32_t /*diceKind*/, int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/,
                           int32_t /*y*/) = 0;
  virtual void DiceMouseMove(int32_t /*diceKind*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
};

extern TMiniGameServices* MiniGameServices;
