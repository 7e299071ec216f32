// The SDL window of its own with its renderer and streaming texture.
#include "platform/sdl_picture_texture.h"

#include "platform/display_surfaces.h"

// Takes things down in the reverse of the order they were made. Each is checked because Open may
// have stopped at any step.
TSdlPictureWindow::~TSdlPictureWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool TSdlPictureWindow::Open(int32_t width, int32_t height, const std::string& captionUtf8, int x, int y,
                             Uint32 flags) {
  if (width < 1 || height < 1 || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Noted before the steps that can still fail, so that the destructor balances the start even
  // after a failed Open.
  videoStarted_ = true;
  width_ = width;
  height_ = height;
  window_ = SDL_CreateWindow(captionUtf8.c_str(), x, y, width, height, flags);
  if (!window_) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return false;
  id_ = SDL_GetWindowID(window_);
  return true;
}

void TSdlPictureWindow::Present(const TDirectDrawSurface& picture) {
  // The texture has the window's size, so a picture of another size would not fit it. The renderer
  // is null until Open has got that far.
  if (renderer_ == nullptr || picture.Width() != width_ || picture.Height() != height_) return;
  const Uint32 format = picture.IsRgb555() ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
  if (!texture_ || format != format_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    format_ = format;
    // With texture_ null, the next Present tries to make it again.
    if (!texture_) return;
  }
  SDL_UpdateTexture(texture_, nullptr, picture.Row(0), picture.Pitch());
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}
