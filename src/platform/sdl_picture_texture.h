// The streaming texture through which an SDL window of its own (a box, a side window) shows 16-bit
// pictures of one size: made on the first picture and again when the display's pixel format changes.
#pragma once

#include <SDL.h>

#include <cstdint>

class TDirectDrawSurface;

class TSdlPictureTexture {
 public:
  // Shows the picture when it has the window's size; nothing otherwise.
  void Present(SDL_Renderer* renderer, const TDirectDrawSurface& picture, int32_t width, int32_t height);
  // Frees the texture; its owner calls it before it destroys the renderer.
  void Release();

 private:
  SDL_Texture* texture_ = nullptr;
  Uint32 format_ = 0;
};
