// The streaming texture of the windows of their own.
#include "platform/sdl_picture_texture.h"

#include "platform/display_surfaces.h"

void TSdlPictureTexture::Present(SDL_Renderer* renderer, const TDirectDrawSurface& picture, int32_t width,
                                 int32_t height) {
  if (renderer == nullptr || picture.Width() != width || picture.Height() != height) return;
  const Uint32 format = picture.IsRgb555() ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
  if (!texture_ || format != format_) {
    Release();
    texture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    format_ = format;
    if (!texture_) return;
  }
  SDL_UpdateTexture(texture_, nullptr, picture.Row(0), picture.Pitch());
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

void TSdlPictureTexture::Release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}
