// The main window over SDL: the primary surface shown through a streaming RGB565 texture, windowed or
// in the desktop's full-screen mode, and SDL's events turned into the main window's events.
#include <SDL.h>

#include <cstdio>

#include "platform/code_pages.h"
#include "platform/display_surfaces.h"
#include "platform/end_signal.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "platform/main_window_host.h"
#include "platform/message_box.h"
#include "platform/side_window.h"

namespace {

class SdlWindowHost : public TMainWindowHost {
 public:
  ~SdlWindowHost() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Open(bool fullScreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    videoStarted_ = true;
    fullScreen_ = fullScreen;
    window_ = SDL_CreateWindow(
        "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth, kPictureHeight,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    const Uint32 format = Machine().rgb555Display ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
    texture_ =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, kPictureWidth, kPictureHeight);
    if (!texture_) return false;
    SDL_StartTextInput();
    return true;
  }

  bool HasDisplay() const override { return true; }
  void Show() override { SDL_ShowWindow(window_); }
  void SetCaption(const std::string& utf8) override {
    caption_ = utf8;
    SDL_SetWindowTitle(window_, utf8.c_str());
  }
  const std::string& Caption() const override { return caption_; }
  void SetFullScreen(bool fullScreen) override {
    if (fullScreen == fullScreen_) return;
    fullScreen_ = fullScreen;
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) SDL_SetWindowSize(window_, kPictureWidth, kPictureHeight);
  }
  bool FullScreen() const override { return fullScreen_; }

  void Present(const TDirectDrawSurface& primary) override {
    ++presents_;
    if (primary.Width() < kPictureWidth || primary.Height() < kPictureHeight) return;
    SDL_UpdateTexture(texture_, nullptr, primary.Row(0), primary.Pitch());
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const TPictureRect r = PictureRectInWindow(outW, outH);
    const SDL_Rect dest{r.x, r.y, r.w, r.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
  }

  void PumpEvents(TWindowEvents& events) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Deliver(e, events);
    const uint16_t modifiers = static_cast<uint16_t>(SDL_GetModState());
    for (uint16_t key : modifierKeys_.LostReleases(modifiers)) {
      events.KeyUp(key, ShiftStateOfModifiers(modifiers));
    }
  }

  // The event that ends the wait stays where it is in the queue, for the next pump: taken out and
  // pushed back, it would go behind the events that came with it (a click behind the keys typed right
  // after it, a key's press behind its typed text), and those would reach the game before it.
  void WaitForEvents(uint32_t ms) override { SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)); }
  uint64_t PresentCount() const override { return presents_; }
  TRect DesktopRect() const override {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    return TRect{x, y, x + w, y + h};
  }

 private:
  void ToPicture(int32_t wx, int32_t wy, int32_t& px, int32_t& py) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    WindowPointToPicture(w, h, wx, wy, px, py);
  }

  void Deliver(const SDL_Event& e, TWindowEvents& events) {
    // A tool panel's window takes its own events; the game sees only the main window's.
    if (DeliverToSideWindow(&e)) return;
    int32_t x = 0, y = 0;
    switch (e.type) {
      case SDL_QUIT:
        // The system's quit (the last window closed, or an end signal SDL caught): the message loop
        // hands it on as the window's close request.
        RequestProgramEnd();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.Activated();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.Deactivated();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.CloseRequested();
        break;
      case SDL_KEYDOWN: {
        const uint16_t key = VirtualKeyOfScancode(e.key.keysym.scancode, e.key.keysym.mod);
        modifierKeys_.Pressed(key);
        events.KeyDown(key, ShiftStateOfModifiers(e.key.keysym.mod));
        break;
      }
      case SDL_KEYUP: {
        const uint16_t key = VirtualKeyOfScancode(e.key.keysym.scancode, e.key.keysym.mod);
        modifierKeys_.Released(key);
        events.KeyUp(key, ShiftStateOfModifiers(e.key.keysym.mod));
        break;
      }
      case SDL_TEXTINPUT:
        if (!TypedTextReachesGame(static_cast<uint16_t>(SDL_GetModState()))) break;
        // The bytes the system of the start-up locale would deliver (GB, or Big5 that the editors read).
        for (char c : TypedTextForLocale(e.text.text, DisplayCodePage() == kCodePageGb)) events.CharTyped(c);
        break;
      case SDL_MOUSEBUTTONDOWN:
        ToPicture(e.button.x, e.button.y, x, y);
        // As the window system does: the second press of a double click reports the double click
        // first, then the press.
        if (e.button.clicks == 2 && e.button.button == SDL_BUTTON_LEFT) events.DblClick();
        events.MouseDown(MouseButtonOfSdl(e.button.button),
                         ShiftStateOfModifiers(static_cast<uint16_t>(SDL_GetModState())), x, y);
        break;
      case SDL_MOUSEBUTTONUP:
        ToPicture(e.button.x, e.button.y, x, y);
        events.MouseUp(MouseButtonOfSdl(e.button.button),
                       ShiftStateOfModifiers(static_cast<uint16_t>(SDL_GetModState())), x, y);
        break;
      case SDL_MOUSEMOTION:
        ToPicture(e.motion.x, e.motion.y, x, y);
        events.MouseMove(ShiftStateOfModifiers(static_cast<uint16_t>(SDL_GetModState())), x, y);
        break;
      default:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool videoStarted_ = false;
  bool fullScreen_ = false;
  std::string caption_;
  uint64_t presents_ = 0;
  TModifierKeys modifierKeys_;
};

}  // namespace

std::unique_ptr<TMainWindowHost> OpenMainWindowHost(bool fullScreen) {
  if (!Machine().headless) {
    auto sdl = std::make_unique<SdlWindowHost>();
    if (sdl->Open(fullScreen)) return sdl;
    std::fprintf(stderr, "no display: %s; running without a window\n", SDL_GetError());
    Machine().headless = true;
  }
  auto null = MakeNullWindowHost();
  null->SetFullScreen(fullScreen);
  return null;
}
