// TInputRouter: the game's routing of the main window's input, behind one interface. The window manager
// (ui/) keeps hit testing, focus, modality, pop-ups and dragging, and hands every mouse and key event to
// the router, which decides what it means for the game (the scene, the battle screen, the mini-games, the
// hot keys, the feature windows) and calls back into the toolkit's steps; the pointer's targeted click
// actions go through it too. Filled by the scene's router (TSceneInputRouter, scene/input_router.cpp),
// which sets InputRouter at start-up; null: every event is dropped.
#pragma once

#include <cstdint>

#include "services/events.h"

class Tqo_Cursor;
class Tqo_MenuHandler;

class TInputRouter {
 public:
  virtual ~TInputRouter() = default;
  // The window manager's events (Tqo_MenuHandler::MouseDown ...), with the manager that received them.
  virtual void MouseDown(Tqo_MenuHandler& manager, TMouseButton button, TShiftState shift, int32_t x,
                         int32_t y) = 0;
  virtual void MouseUp(Tqo_MenuHandler& manager, TMouseButton button, TShiftState shift, int32_t x,
                       int32_t y) = 0;
  virtual void MouseMove(Tqo_MenuHandler& manager, TShiftState shift, int32_t x, int32_t y) = 0;
  virtual void DblClick(Tqo_MenuHandler& manager) = 0;
  virtual void KeyDown(Tqo_MenuHandler& manager, uint16_t key, TShiftState shift) = 0;
  virtual void KeyUp(Tqo_MenuHandler& manager, uint16_t key, TShiftState shift) = 0;
  virtual void CharInput(Tqo_MenuHandler& manager, char character) = 0;
  // A click while the pointer targets; true when consumed (Tqo_MenuHandler::HandleActionClick).
  virtual bool HandleActionClick(Tqo_MenuHandler& manager, TMouseButton button, TShiftState shift, int32_t x,
                                 int32_t y) = 0;
  // An NPC click in the cross-server scenes 15044 and 15049 (Tqo_MenuHandler::OpenLobbyByNpc).
  virtual void OpenLobbyByNpc(Tqo_MenuHandler& manager, int32_t npcNumber) = 0;
  // The pointer's targeted actions: the left click on an armed action performs the action of the
  // pointer's kind at the point (Tqo_Cursor::ApplyTargetClick); the right click cancels it
  // (Tqo_Cursor::CancelTargetAction).
  virtual void ApplyTargetClick(Tqo_Cursor& cursor, TMouseButton button, TShiftState shift, int32_t x,
                                int32_t y) = 0;
  virtual void CancelTargetAction(Tqo_Cursor& cursor) = 0;
};

extern TInputRouter* InputRouter;
