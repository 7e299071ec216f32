// An SDL window of its own (a box, a side window) with its renderer and the streaming texture through
// which it shows 16-bit pictures of its size: the texture is made on the first picture and again when
// the display's pixel format changes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

class TDirectDrawSurface;

class TSdlPictureWindow {
 public:
  TSdlPictureWindow() = default;
  // The texture, the renderer and the window go, and the video subsystem that Open started.
  ~TSdlPictureWindow();
  TSdlPictureWindow(const TSdlPictureWindow&) = delete;
  TSdlPictureWindow& operator=(const TSdlPictureWindow&) = delete;

  // Starts the video subsystem and opens a width x height window at (x, y) with the SDL window flags and
  // a renderer (a software one when no other can be made); false when a step fails.
  bool Open(int32_t width, int32_t height, const std::string& captionUtf8, int x, int y, Uint32 flags);
  // Shows the picture when it has the window's size; nothing otherwise.
  void Present(const TDirectDrawSurface& picture);
  SDL_Window* Window() const { return window_; }
  // The SDL id of the window, which its events carry.
  Uint32 Id() const { return id_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Uint32 format_ = 0;
  Uint32 id_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool videoStarted_ = false;
};
