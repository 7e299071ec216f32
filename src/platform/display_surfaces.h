// The display: our own stand-ins for the DirectDraw object, its 16-bit surfaces in memory (RGB565, or
// RGB555 on a 15-bit display) with their canvas, and the display component with its primary and back
// surfaces. Only the operations the game uses are offered.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/exceptions.h"
#include "platform/rect.h"

class TBitmap;
class TDirectDrawSurface;

// A surface that could be made neither in video nor in system memory.
class EDirectDrawSurfaceError : public Exception {
 public:
  using Exception::Exception;
};

// The display object on which surfaces are made. It keeps the account of video memory (the free amount
// of the machine facts at its creation) and the pixel format of the display mode.
class TDirectDraw {
 public:
  TDirectDraw();
  // Free video memory for surfaces, in KB, after the surfaces made so far.
  uint32_t FreeVideoMemoryKb() const;
  // The red mask of the display mode's pixel format: 0x7C00 on a 15-bit display, else 0xF800.
  uint16_t RedMask() const { return rgb555_ ? 0x7C00 : 0xF800; }
  bool IsRgb555() const { return rgb555_; }

 private:
  friend class TDirectDrawSurface;
  struct VideoMemory {
    uint64_t freeBytes = 0;
  };
  std::shared_ptr<VideoMemory> video_;  // shared with the surfaces, which give their bytes back
  bool rgb555_ = false;
};

// What a lock gives: the first pixel, the bytes from one row to the next, the size.
struct TSurfaceDesc {
  uint16_t* pixels = nullptr;
  int32_t pitch = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Drawing on a surface through 16-bit (RGB565) bitmaps. Copies clip to both sides; on an RGB555
// surface the pixels are converted in both directions. Other bitmap formats raise EConvertError.
class TDirectDrawSurfaceCanvas {
 public:
  explicit TDirectDrawSurfaceCanvas(TDirectDrawSurface& surface) : surface_(surface) {}
  // Copies the surface's rectangle `source` into the bitmap with its top-left corner at (x, y).
  void CopyToBitmap(const TRect& source, TBitmap& bitmap, int32_t x, int32_t y);
  // Copies the bitmap's rectangle `source` onto the surface with its top-left corner at (x, y).
  void CopyFromBitmap(const TBitmap& bitmap, const TRect& source, int32_t x, int32_t y);
  // Draws the whole bitmap with its top-left corner at (x, y).
  void Draw(int32_t x, int32_t y, const TBitmap& bitmap);
  // Ends a run of canvas drawing (nothing is held in memory between calls).
  void Release() {}

 private:
  TDirectDrawSurface& surface_;
};

// A 16-bit surface in memory, made on a display object. The pixel format is the display's.
class TDirectDrawSurface {
 public:
  explicit TDirectDrawSurface(TDirectDraw& ddraw);
  ~TDirectDrawSurface();
  TDirectDrawSurface(const TDirectDrawSurface&) = delete;
  TDirectDrawSurface& operator=(const TDirectDrawSurface&) = delete;

  // Makes the surface in video memory, or in system memory when the video memory left is too small;
  // every pixel is 0. A size below 1 or one that cannot be allocated raises EDirectDrawSurfaceError.
  void SetSize(int32_t width, int32_t height);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool InVideoMemory() const { return videoBytes_ != 0; }
  bool IsRgb555() const { return rgb555_; }

  // The source colour key: pixels of this value are left out when the surface is drawn transparent.
  void SetTransparentColor(uint16_t color) { key_ = color; }
  uint16_t TransparentColor() const { return key_; }

  // Direct access to the pixels; false (and nothing filled in) when the surface has no pixels or is
  // locked already.
  bool Lock(TSurfaceDesc& desc);
  void Unlock() { locked_ = false; }

  void Fill(uint16_t color);
  // Exchanges the pixels with a surface of the same size and format, neither locked (a page flip);
  // false, and nothing exchanged, otherwise.
  bool ExchangePixels(TDirectDrawSurface& other);
  // Draws the whole source, or its rectangle `source`, with the top-left corner at (x, y); clipped to
  // both surfaces; transparent leaves out the source's key colour.
  void Draw(int32_t x, int32_t y, const TDirectDrawSurface& source, bool transparent);
  void Draw(int32_t x, int32_t y, const TRect& source, const TDirectDrawSurface& sourceSurface,
            bool transparent);
  // Stretches the source's rectangle `source` into `dest` (nearest pixel); points of `dest` outside this
  // surface and source points outside the source are skipped.
  void StretchDraw(const TRect& dest, const TRect& source, const TDirectDrawSurface& sourceSurface,
                   bool transparent);

  TDirectDrawSurfaceCanvas& Canvas() { return canvas_; }

  // The first pixel of row y (no lock needed: everything runs on one thread).
  uint16_t* Row(int32_t y);
  const uint16_t* Row(int32_t y) const;
  int32_t Pitch() const { return width_ * 2; }

 private:
  void FreePixels();

  std::shared_ptr<TDirectDraw::VideoMemory> video_;
  bool rgb555_ = false;
  int32_t width_ = 0;
  int32_t height_ = 0;
  uint64_t videoBytes_ = 0;
  uint16_t key_ = 0;
  bool locked_ = false;
  std::vector<uint16_t> pixels_;
  TDirectDrawSurfaceCanvas canvas_{*this};
};

// The display component of the main window: the display object with its primary surface (what the
// screen shows) and back surface (where each frame is drawn).
class TDXDraw {
 public:
  TDXDraw() = default;
  ~TDXDraw();
  // Makes the display object and both surfaces of the given size.
  void Initialize(int32_t width = 800, int32_t height = 600);
  // Frees both surfaces and the display object.
  void Finalize();
  bool Initialized() const { return ddraw_ != nullptr; }
  TDirectDraw& DDraw() { return *ddraw_; }
  TDirectDrawSurface& Surface() { return *back_; }
  TDirectDrawSurface& Primary() { return *primary_; }
  // Shows the back surface: its pixels become the primary surface's, and the back surface holds what the
  // primary showed before (the pages are exchanged, not copied).
  void Flip();

 private:
  std::unique_ptr<TDirectDraw> ddraw_;
  std::unique_ptr<TDirectDrawSurface> primary_;
  std::unique_ptr<TDirectDrawSurface> back_;
};
