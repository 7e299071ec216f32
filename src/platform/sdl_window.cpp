// The main window over SDL: the primary surface shown through a streaming RGB565 texture, windowed or
// in the desktop's full-screen mode, and SDL's events turned into the main window's events.
#include <SDL.h>

#include <cstdio>

#include "platform/code_pages.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "platform/main_window_host.h"

namespace {

// Windows virtual-key code of an SDL key (0 for keys the game never tests). The full table of the
// keyboard layer replaces this small one.
uint16_t VirtualKeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint16_t>('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint16_t>('0' + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<uint16_t>(0x70 + (k - SDLK_F1));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<uint16_t>(0x61 + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_BACKSPACE: return 0x08;
    case SDLK_TAB: return 0x09;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 0x0D;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 0x10;
    case SDLK_LCTRL: case SDLK_RCTRL: return 0x11;
    case SDLK_LALT: case SDLK_RALT: return 0x12;
    case SDLK_PAUSE: return 0x13;
    case SDLK_ESCAPE: return 0x1B;
    case SDLK_SPACE: return 0x20;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_PRINTSCREEN: return 0x2C;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_KP_0: return 0x60;
    default: return 0;
  }
}

uint8_t ShiftOf(Uint16 mod) {
  uint8_t shift = 0;
  if (mod & KMOD_SHIFT) shift |= 1;
  if (mod & KMOD_ALT) shift |= 2;
  if (mod & KMOD_CTRL) shift |= 4;
  return shift;
}

int32_t ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return 0;
  }
}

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
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth, kPictureHeight,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    const Uint32 format = Machine().rgb555Display ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
    texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, kPictureWidth, kPictureHeight);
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
  }

  void WaitForEvents(uint32_t ms) override {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(ms)) == 1) SDL_PushEvent(&e);  // handled by the next pump
  }
  uint64_t PresentCount() const override { return presents_; }

 private:
  void ToPicture(int32_t wx, int32_t wy, int32_t& px, int32_t& py) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    WindowPointToPicture(w, h, wx, wy, px, py);
  }

  void Deliver(const SDL_Event& e, TWindowEvents& events) {
    int32_t x = 0, y = 0;
    switch (e.type) {
      case SDL_QUIT:
        events.CloseRequested();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.Activated();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.Deactivated();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.CloseRequested();
        break;
      case SDL_KEYDOWN:
        events.KeyDown(VirtualKeyOf(e.key.keysym.sym), ShiftOf(e.key.keysym.mod));
        break;
      case SDL_KEYUP:
        events.KeyUp(VirtualKeyOf(e.key.keysym.sym), ShiftOf(e.key.keysym.mod));
        break;
      case SDL_TEXTINPUT:
        for (char c : Utf8ToCodePage(kCodePageGb, e.text.text)) events.CharTyped(c);
        break;
      case SDL_MOUSEBUTTONDOWN:
        ToPicture(e.button.x, e.button.y, x, y);
        // As the window system does: the second press of a double click reports the double click
        // first, then the press.
        if (e.button.clicks == 2 && e.button.button == SDL_BUTTON_LEFT) events.DblClick();
        events.MouseDown(ButtonOf(e.button.button), ShiftOf(static_cast<Uint16>(SDL_GetModState())), x, y);
        break;
      case SDL_MOUSEBUTTONUP:
        ToPicture(e.button.x, e.button.y, x, y);
        events.MouseUp(ButtonOf(e.button.button), ShiftOf(static_cast<Uint16>(SDL_GetModState())), x, y);
        break;
      case SDL_MOUSEMOTION:
        ToPicture(e.motion.x, e.motion.y, x, y);
        events.MouseMove(ShiftOf(static_cast<Uint16>(SDL_GetModState())), x, y);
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
