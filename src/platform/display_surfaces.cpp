// The display object, its surfaces in memory with their canvas, and the display component.
#include "platform/display_surfaces.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/bitmaps.h"
#include "platform/machine_facts.h"
#include "platform/pixel_rows.h"

namespace {

// A surface seen as a pixel plane.
PixelPlane PlaneOf(const TDirectDrawSurface& s) {
  // PixelPlane has one pointer type for both roles, so the const is cast away here; CopyPlaneRect
  // only reads from its source plane.
  return PixelPlane{const_cast<uint16_t*>(s.Row(0)), s.Width(), s.Height(), s.Pitch()};
}

PixelPlane PlaneOf(const TBitmap& b) {
  if (b.PixelFormat() != TPixelFormat::pf16bit) throw EConvertError("Only 16-bit bitmaps can be drawn");
  uint16_t* first = b.Height() > 0 ? const_cast<uint16_t*>(b.ScanLine16(0)) : nullptr;
  return PixelPlane{first, b.Width(), b.Height(), b.Pitch()};
}

// The conversions are named after the format of the destination.
enum class RowMode { Plain, Keyed, To555, To565 };

// Copies the rectangle `source` of one plane to (x, y) of another, clipped to both. The planes must be
// different buffers.
void CopyPlaneRect(const PixelPlane& from, const TRect& source, const PixelPlane& to, int32_t x, int32_t y,
                   RowMode mode, uint16_t key) {
  TRect r = ClipCopy(source, from.width, from.height, x, y, to.width, to.height);
  int32_t n = r.Width();
  if (mode == RowMode::Keyed) {
    if (n <= 0 || r.Height() <= 0) return;
    // Keyed copies hand over the whole rectangle in one call, with both pitches, instead of going
    // row by row.
    CopyPixelRectKeyed(to.Row(y) + x, to.pitch, from.Row(r.Top) + r.Left, from.pitch, n, r.Height(), key);
    return;
  }
  for (int32_t row = 0; row < r.Height(); ++row) {
    const uint16_t* s = from.Row(r.Top + row) + r.Left;
    uint16_t* d = to.Row(y + row) + x;
    switch (mode) {
      case RowMode::Plain:
        std::memcpy(d, s, static_cast<size_t>(n) * 2);
        break;
      case RowMode::Keyed:
        CopyPixelRowKeyed(d, s, n, key);
        break;
      case RowMode::To555:
        for (int32_t i = 0; i < n; ++i) d[i] = Pixel565To555(s[i]);
        break;
      case RowMode::To565:
        for (int32_t i = 0; i < n; ++i) d[i] = Pixel555To565(s[i]);
        break;
    }
  }
}

}  // namespace

TDirectDraw::TDirectDraw() : video_(std::make_shared<VideoMemory>()), rgb555_(Machine().rgb555Display) {
  // Widened to 64 bits before the multiplication: 4194304 KB would already wrap to 0 in 32 bits.
  video_->freeBytes = uint64_t{Machine().freeVideoMemoryKb} * 1024;
}

uint32_t TDirectDraw::FreeVideoMemoryKb() const {
  // Rounds down: 8192 KB less one 800 x 600 surface (960000 bytes) leaves 7428608 bytes, reported
  // as 7254 KB.
  return static_cast<uint32_t>(video_->freeBytes / 1024);
}

// Sharing ownership of the memory account lets a surface outlive its display object and still
// return its bytes. There are no pixels until SetSize.
TDirectDrawSurface::TDirectDrawSurface(TDirectDraw& ddraw) : video_(ddraw.video_), rgb555_(ddraw.rgb555_) {}

TDirectDrawSurface::~TDirectDrawSurface() {
  FreePixels();
}

// Clearing videoBytes_ after the refund keeps a second call, such as SetSize followed by the
// destructor, from crediting the same bytes twice.
void TDirectDrawSurface::FreePixels() {
  video_->freeBytes += videoBytes_;
  videoBytes_ = 0;
  width_ = height_ = 0;
  locked_ = false;
  pixels_ = {};
}

void TDirectDrawSurface::SetSize(int32_t width, int32_t height) {
  // The old pixels go first, so their video memory can serve the new size. If a check below
  // throws, the surface is left empty and unlocked, not at its former size.
  FreePixels();
  constexpr int32_t kLargest = 16384;
  if (width < 1 || height < 1 || width > kLargest || height > kLargest) {
    throw EDirectDrawSurfaceError("Surface of that size cannot be made");
  }
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  try {
    pixels_.assign(count, 0);
  } catch (const std::bad_alloc&) {
    throw EDirectDrawSurfaceError("Out of memory for the surface");
  }
  // Size and account change only once the allocation has succeeded.
  width_ = width;
  height_ = height;
  uint64_t bytes = count * 2;
  // Video memory is bookkeeping only, since the pixels live in the vector either way. An exact fit
  // still counts as video; otherwise videoBytes_ stays 0 and nothing is charged.
  if (bytes <= video_->freeBytes) {
    video_->freeBytes -= bytes;
    videoBytes_ = bytes;
  }
}

// The row number is not checked. The pointer lasts until the next SetSize; after ExchangePixels it
// points into the other surface's picture.
uint16_t* TDirectDrawSurface::Row(int32_t y) {
  return pixels_.data() + static_cast<size_t>(y) * width_;
}

const uint16_t* TDirectDrawSurface::Row(int32_t y) const {
  return pixels_.data() + static_cast<size_t>(y) * width_;
}

bool TDirectDrawSurface::Lock(TSurfaceDesc& desc) {
  // Locks do not nest: a second Lock fails until Unlock or SetSize clears the flag.
  if (pixels_.empty() || locked_) return false;
  locked_ = true;
  desc = TSurfaceDesc{pixels_.data(), Pitch(), width_, height_};
  return true;
}

void TDirectDrawSurface::Fill(uint16_t color) {
  // A colour of two equal bytes (black above all, every frame) is a byte fill, which needs no optimiser
  // to run at memory speed.
  if ((color & 0xFF) == (color >> 8)) {
    std::memset(pixels_.data(), color & 0xFF, pixels_.size() * sizeof(uint16_t));
  } else {
    std::fill(pixels_.begin(), pixels_.end(), color);
  }
}

bool TDirectDrawSurface::ExchangePixels(TDirectDrawSurface& other) {
  // A locked surface must keep its buffer, because the pointer in the TSurfaceDesc would otherwise
  // end up writing to the other surface.
  if (width_ != other.width_ || height_ != other.height_ || rgb555_ != other.rgb555_ || locked_ ||
      other.locked_) {
    return false;
  }
  // Only the buffers trade places. Each surface keeps its key colour and its video memory charge,
  // which stays right when the sizes are equal.
  pixels_.swap(other.pixels_);
  return true;
}

void TDirectDrawSurface::Draw(int32_t x, int32_t y, const TDirectDrawSurface& source, bool transparent) {
  Draw(x, y, TRect{0, 0, source.Width(), source.Height()}, source, transparent);
}

void TDirectDrawSurface::Draw(int32_t x, int32_t y, const TRect& source,
                              const TDirectDrawSurface& sourceSurface, bool transparent) {
  if (&sourceSurface == this) {
    // Drawn onto itself: go through a copy so that overlapping rows read the old pixels.
    std::vector<uint16_t> copy = pixels_;
    PixelPlane from{copy.data(), width_, height_, Pitch()};
    CopyPlaneRect(from, source, PlaneOf(*this), x, y, transparent ? RowMode::Keyed : RowMode::Plain, key_);
    return;
  }
  // The key is the source's own; the destination's key plays no part.
  CopyPlaneRect(PlaneOf(sourceSurface), source, PlaneOf(*this), x, y,
                transparent ? RowMode::Keyed : RowMode::Plain, sourceSurface.key_);
}

void TDirectDrawSurface::StretchDraw(const TRect& dest, const TRect& source,
                                     const TDirectDrawSurface& sourceSurface, bool transparent) {
  // Differences are taken in 64 bits, as extreme rectangle edges could overflow 32. Empty or
  // reversed rectangles draw nothing, which also rules out a division by zero below.
  int64_t dw = int64_t{dest.Right} - dest.Left, dh = int64_t{dest.Bottom} - dest.Top;
  int64_t qw = int64_t{source.Right} - source.Left, qh = int64_t{source.Bottom} - source.Top;
  if (dw <= 0 || dh <= 0 || qw <= 0 || qh <= 0) return;
  std::vector<uint16_t> copy;
  const TDirectDrawSurface* from = &sourceSurface;
  PixelPlane src = PlaneOf(sourceSurface);
  if (from == this) {
    // Stretching a surface onto itself reads from a copy, so pixels already written are not
    // sampled again.
    copy = pixels_;
    src.pixels = copy.data();
  }
  // Only the loop range is clipped. The source position is still measured from the unclipped dest,
  // so a partly hidden picture keeps its scale.
  int64_t x0 = std::max<int64_t>(dest.Left, 0), x1 = std::min<int64_t>(dest.Right, width_);
  int64_t y0 = std::max<int64_t>(dest.Top, 0), y1 = std::min<int64_t>(dest.Bottom, height_);
  uint16_t key = sourceSurface.key_;
  for (int64_t y = y0; y < y1; ++y) {
    int64_t sy = (y - dest.Top) * qh / dh + source.Top;
    if (sy < 0 || sy >= src.height) continue;
    const uint16_t* s = src.Row(static_cast<int32_t>(sy));
    uint16_t* d = Row(static_cast<int32_t>(y));
    for (int64_t x = x0; x < x1; ++x) {
      // Rounds down to the nearest source pixel on the left: stretching 2 pixels to 4 gives
      // columns 0, 0, 1, 1.
      int64_t sx = (x - dest.Left) * qw / dw + source.Left;
      if (sx < 0 || sx >= src.width) continue;
      uint16_t p = s[sx];
      if (!transparent || p != key) d[x] = p;
    }
  }
}

void TDirectDrawSurfaceCanvas::CopyToBitmap(const TRect& source, TBitmap& bitmap, int32_t x, int32_t y) {
  // Bitmaps are RGB565 here, so only an RGB555 surface needs converting. The last argument, the
  // key, is ignored in these modes.
  CopyPlaneRect(PlaneOf(surface_), source, PlaneOf(bitmap), x, y,
                surface_.IsRgb555() ? RowMode::To565 : RowMode::Plain, 0);
}

void TDirectDrawSurfaceCanvas::CopyFromBitmap(const TBitmap& bitmap, const TRect& source, int32_t x,
                                              int32_t y) {
  CopyPlaneRect(PlaneOf(bitmap), source, PlaneOf(surface_), x, y,
                surface_.IsRgb555() ? RowMode::To555 : RowMode::Plain, 0);
}

void TDirectDrawSurfaceCanvas::Draw(int32_t x, int32_t y, const TBitmap& bitmap) {
  CopyFromBitmap(bitmap, TRect{0, 0, bitmap.Width(), bitmap.Height()}, x, y);
}

TDXDraw::~TDXDraw() {
  Finalize();
}

// Replaces any earlier display, so references obtained from DDraw, Surface or Primary become
// invalid. The primary is sized first and therefore has first claim on video memory.
void TDXDraw::Initialize(int32_t width, int32_t height) {
  Finalize();
  ddraw_ = std::make_unique<TDirectDraw>();
  primary_ = std::make_unique<TDirectDrawSurface>(*ddraw_);
  primary_->SetSize(width, height);
  back_ = std::make_unique<TDirectDrawSurface>(*ddraw_);
  back_->SetSize(width, height);
}

// May be called repeatedly, as resetting an empty pointer does nothing; Initialize and the
// destructor rely on that.
void TDXDraw::Finalize() {
  back_.reset();
  primary_.reset();
  ddraw_.reset();
}

void TDXDraw::Flip() {
  if (!Initialized()) return;
  // The exchange is refused while either surface is locked; then the pixels are copied and the
  // back surface keeps its own picture. After an exchange it holds an older frame, so the next one
  // must cover everything it wants to show.
  if (!primary_->ExchangePixels(*back_)) primary_->Draw(0, 0, *back_, false);
}
