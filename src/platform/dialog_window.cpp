// The modal boxes' own SDL window: a streaming 16-bit texture and the window's events turned into
// dialog events.
#include "platform/dialog_window.h"

#include <SDL.h>

#include "platform/display_surfaces.h"
#include "platform/end_signal.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "platform/sdl_picture_texture.h"

namespace {

// Runs a modal box in its own SDL window, fed from the event queue that all windows of the program
// share. OpenDialogWindow creates the object and opens its window; from then on Present shows the
// caller's picture and WaitEvent pulls SDL events, which Translate turns into a TDialogEvent when
// they carry this window's id. A quit carries no window id, so it counts for the box whichever
// window is in front.
class SdlDialogWindow : public TDialogWindow {
 public:
  bool Open(int32_t width, int32_t height, const std::string& captionUtf8) {
    if (!sdl_.Open(width, height, captionUtf8, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                   SDL_WINDOW_ALWAYS_ON_TOP))
      return false;
    SDL_RaiseWindow(sdl_.Window());
    return true;
  }

  void Present(const TDirectDrawSurface& picture) override { sdl_.Present(picture); }

  // False can come back well before ms have passed: one foreign event ends the wait, and if
  // nothing queued behind it is for the box, the call returns. A caller that needs the full time
  // must measure it itself.
  bool WaitEvent(TDialogEvent& event, uint32_t ms) override {
    SDL_Event e;
    // Events of other windows (the main window) are taken off the queue and dropped: the box is modal.
    if (SDL_WaitEventTimeout(&e, static_cast<int>(ms)) != 1) return false;
    do {
      if (Translate(e, event)) return true;
    } while (SDL_PollEvent(&e) == 1);
    return false;
  }

 private:
  bool Mine(Uint32 windowId) const { return windowId == sdl_.Id(); }

  bool Translate(const SDL_Event& e, TDialogEvent& event) const {
    // The caller's event is overwritten even when the result is false, so fields of an earlier
    // event never leak into this one.
    event = TDialogEvent{};
    switch (e.type) {
      case SDL_QUIT:
        // The system's quit is meant for the program, not only for the box: noted for the main loop.
        RequestProgramEnd();
        event.kind = TDialogEvent::Close;
        return true;
      case SDL_WINDOWEVENT:
        if (!Mine(e.window.windowID) || e.window.event != SDL_WINDOWEVENT_CLOSE) return false;
        event.kind = TDialogEvent::Close;
        return true;
      case SDL_KEYDOWN:
        if (!Mine(e.key.windowID)) return false;
        event.kind = TDialogEvent::KeyDown;
        event.key = VirtualKeyOfScancode(e.key.keysym.scancode, e.key.keysym.mod);
        event.shift = ShiftStateOfModifiers(e.key.keysym.mod);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (!Mine(e.button.windowID)) return false;
        event.kind = e.type == SDL_MOUSEBUTTONDOWN ? TDialogEvent::MouseDown : TDialogEvent::MouseUp;
        event.button = MouseButtonOfSdl(e.button.button);
        event.x = e.button.x;
        event.y = e.button.y;
        return true;
      case SDL_MOUSEMOTION:
        if (!Mine(e.motion.windowID)) return false;
        event.kind = TDialogEvent::MouseMove;
        event.x = e.motion.x;
        event.y = e.motion.y;
        return true;
      case SDL_MOUSEWHEEL:
        if (!Mine(e.wheel.windowID)) return false;
        event.kind = TDialogEvent::Wheel;
        // SDL reports a flipped wheel with the sign reversed: y = -1 with the flipped flag becomes
        // 1, away from the user.
        event.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        // A purely sideways scroll has y = 0 and is dropped.
        return event.wheel != 0;
      default:
        return false;
    }
  }

  TSdlPictureWindow sdl_;
};

}  // namespace

std::unique_ptr<TDialogWindow> OpenDialogWindow(int32_t width, int32_t height,
                                                const std::string& captionUtf8) {
  if (Machine().headless) return nullptr;
  auto window = std::make_unique<SdlDialogWindow>();
  if (!window->Open(width, height, captionUtf8)) return nullptr;
  return window;
}
