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

class SdlDialogWindow : public TDialogWindow {
 public:
  ~SdlDialogWindow() override {
    texture_.Release();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Open(int32_t width, int32_t height, const std::string& captionUtf8) {
    if (width < 1 || height < 1 || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    videoStarted_ = true;
    width_ = width;
    height_ = height;
    window_ = SDL_CreateWindow(captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_ALWAYS_ON_TOP);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    id_ = SDL_GetWindowID(window_);
    SDL_RaiseWindow(window_);
    return true;
  }

  void Present(const TDirectDrawSurface& picture) override {
    texture_.Present(renderer_, picture, width_, height_);
  }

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
  bool Mine(Uint32 windowId) const { return windowId == id_; }

  bool Translate(const SDL_Event& e, TDialogEvent& event) const {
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
        event.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        return event.wheel != 0;
      default:
        return false;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  TSdlPictureTexture texture_;
  Uint32 id_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool videoStarted_ = false;
};

}  // namespace

std::unique_ptr<TDialogWindow> OpenDialogWindow(int32_t width, int32_t height,
                                                const std::string& captionUtf8) {
  if (Machine().headless) return nullptr;
  auto window = std::make_unique<SdlDialogWindow>();
  if (!window->Open(width, height, captionUtf8)) return nullptr;
  return window;
}
