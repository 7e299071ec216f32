// TSceneInputRouter: the running client's game routing of the main window's input (TInputRouter), set
// as InputRouter at start-up: what a press, release, move, key or double click means for the scene, the
// battle screen, the mini-games, the hot keys and the feature windows once the window manager has done
// its part, and the pointer's targeted click actions.
#pragma once

#include <cstdint>

#include "services/input_router.h"

class TObject;

class TSceneInputRouter final : public TInputRouter {
 public:
  void MouseDown(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void MouseMove(Tqo_MenuHandler& m, TShiftState shift, int32_t x, int32_t y) override;
  void DblClick(Tqo_MenuHandler& m) override;
  // The key-down handler of the whole game: the automation panel, the hot keys, the battle menu kit,
  // then the focused widget, the mini-game, the battle screen, the ship control window, the editors
  // and the map view.
  void KeyDown(Tqo_MenuHandler& m, uint16_t key, TShiftState shift) override;
  void KeyUp(Tqo_MenuHandler& m, uint16_t key, TShiftState shift) override;
  void CharInput(Tqo_MenuHandler& m, char character) override;
  bool HandleActionClick(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift, int32_t x,
                         int32_t y) override;
  void OpenLobbyByNpc(Tqo_MenuHandler& m, int32_t npcNumber) override;
  void ApplyTargetClick(Tqo_Cursor& c, TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void CancelTargetAction(Tqo_Cursor& c) override;

 private:
  // The press steps: a long-running window that captures the mouse, life-skill work, the left press on
  // the scene (an object or a move order) and the right press.
  bool CapturedByLongRunningWindow(TObject* hover);
  bool RouteLifeSkillWork(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void LeftPressOnScene(Tqo_MenuHandler& m, TShiftState shift, int32_t x, int32_t y);
  void MoveOrder(Tqo_MenuHandler& m, TShiftState shift, int32_t x, int32_t y);
  bool RightPress(Tqo_MenuHandler& m, TShiftState shift, int32_t x, int32_t y);
  // A press while a mini-game runs: the game first, then the chat line's focus or the windows.
  void MiniGamePress(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // The key-down steps: Esc, the hot-key table (true when the key was consumed), the keys after it.
  void ToggleHeadsUpDisplay();
  bool HotKey(Tqo_MenuHandler& m, uint16_t key, TShiftState shift);
  void KeysAfterHotKeys(Tqo_MenuHandler& m, uint16_t key, TShiftState shift);
  void ArrowKey(uint16_t key);
  void RepeatLastGmCommand(Tqo_MenuHandler& m);
  // Alt+P: the game picture saved as a screenshot (a battle record for the game masters of the set).
  void TakeScreenshot(Tqo_MenuHandler& m);
  // The ending of a targeted click whose kind has no action of its own.
  void CommonClickEnding(Tqo_Cursor& c);
};
