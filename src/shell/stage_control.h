// What the main window needs of the stage controller: its per-tick pump and per-frame drawing, its
// stage, the connect on the second socket, the stage pictures that go and come with the drawing
// surfaces, and the input method pointers the main window forwards events to. Tqo_StageCtrl
// (shell/stage_ctrl.h) derives from it; the base class alone does nothing but mark itself ready to draw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/events.h"

class TStageController {
 public:
  virtual ~TStageController() = default;

  // The per-tick work: receive dispatch, send pump, window queues, stage work. Sets ReadyToDraw.
  virtual void Pump() = 0;
  // The per-frame stage drawing, before the windows.
  virtual void DrawStage() = 0;
  // Whether this frame's stage drawing writes every pixel of the back surface (the world stage's lit
  // frame), so that the surface need not be cleared before it.
  virtual bool FrameCoversSurface() const = 0;
  // 0 start picture, 1 login, 2 character creation, 3 world, 4 quit.
  virtual int32_t Stage() const = 0;
  // Opens the link to the stored server and logs in with the account and password.
  virtual void Connect(const std::string& /*account*/, const std::string& /*password*/) = 0;
  // The drawing surfaces were made again: stages 1 and 2 reload the login background, stage 3 remakes
  // the item picture store.
  virtual void SurfacesMade() = 0;
  // The drawing surfaces go: stages 1 and 2 free the stage picture, stage 3 the item picture store.
  virtual void SurfacesReleased() = 0;
  // The player closes the game (the window's close request, Alt+F4, the end signal): the stage's own
  // leave before the main window closes.
  virtual void CloseByPlayer() = 0;

  bool ReadyToDraw = false;

  // The input method pointers; an empty one drops its events. Tqo_StageCtrl binds them to the window
  // manager when it is made.
  std::function<void(uint16_t& key, TShiftState shift)> OnKeyDown;
  std::function<void(uint16_t& key, TShiftState shift)> OnKeyUp;
  std::function<void(TMouseButton button, TShiftState shift, int32_t x, int32_t y)> OnMouseDown;
  std::function<void(TMouseButton button, TShiftState shift, int32_t x, int32_t y)> OnMouseUp;
  std::function<void(TShiftState shift, int32_t x, int32_t y)> OnMouseMove;
  std::function<void()> OnDblClick;
  std::function<void(char& character)> OnChar;
};

// Makes the stage controller (a Tqo_StageCtrl) at the first surface set-up (after the standard windows).
std::unique_ptr<TStageController> CreateStageController();

// The controller while it exists (owned by the main window); null before and after.
extern TStageController* StageController;
