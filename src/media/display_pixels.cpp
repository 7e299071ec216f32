// The 15-bit display flag, rectangle copies between 16-bit planes and the dragged-icon surface.
#include "media/display_pixels.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "media/blitters.h"
#include "platform/display_surfaces.h"

// Moves 16-bit pixels towards display memory and owns the dragged-icon surface. The flag set from
// the display's red mask steers WritePixelsToSurface, which locks a surface, wraps its memory as a
// plane and hands it to BlitPlaneRect. The clear and fill helpers write through the surface's row
// pointers instead and do not consult the flag.
uint8_t IsRgb555Display = 0;
TDirectDrawSurface* DragIconSurface = nullptr;

namespace {
std::unique_ptr<TDirectDrawSurface> dragIconOwner;
}  // namespace

void NoteDisplayPixelFormat(const TDirectDraw& ddraw) {
  // Red in bits 10 to 14 gives 1; a 565 mask such as 0xF800 gives 0.
  IsRgb555Display = ddraw.RedMask() == 0x7C00 ? 1 : 0;
}

void BlitPlaneRect(const PixelPlane& from, const TRect& source, const PixelPlane& to, int32_t x, int32_t y,
                   bool transparent, bool to555) {
  if (from.pixels == nullptr || to.pixels == nullptr) return;
  TRect r = ClipCopy(source, from.width, from.height, x, y, to.width, to.height);
  if (r.IsEmpty()) return;
  if (transparent) {
    (to555 ? MmxKeyBlit555 : MmxKeyBlit)(from.pixels, to.pixels, r, x, y, 0, from.pitch, to.pitch);
    return;
  }
  const int32_t n = r.Width();
  for (int32_t i = 0; i < r.Height(); ++i) {
    const uint16_t* s = from.Row(r.Top + i) + r.Left;
    uint16_t* d = to.Row(y + i) + x;
    if (to555) {
      for (int32_t k = 0; k < n; ++k) d[k] = Rgb565To555(s[k]);
    } else {
      // n counts pixels, hence the doubling to bytes; memmove lets the two row spans overlap.
      std::memmove(d, s, static_cast<size_t>(n) * 2);
    }
  }
}

bool WritePixelsToSurface(TDirectDrawSurface& surface, const PixelPlane& from, const TRect& source, int32_t x,
                          int32_t y, bool transparent) {
  TSurfaceDesc desc;
  if (!surface.Lock(desc)) return false;
  BlitPlaneRect(from, source, PixelPlane{desc.pixels, desc.width, desc.height, desc.pitch}, x, y, transparent,
                IsRgb555Display != 0);
  surface.Unlock();
  // Success means the lock was obtained, even if clipping left nothing to copy.
  return true;
}

// Zero is black in both RGB555 and RGB565, so no conversion is needed.
void ClearSurfaceRect(TDirectDrawSurface& surface, const TRect& rect) {
  TRect r = IntersectRect(rect, TRect{0, 0, surface.Width(), surface.Height()});
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    std::memset(surface.Row(y) + r.Left, 0, static_cast<size_t>(r.Width()) * 2);
}

void FillSurfaceRect(TDirectDrawSurface& surface, const TRect& rect, uint16_t rgb565) {
  const TRect r = IntersectRect(rect, TRect{0, 0, surface.Width(), surface.Height()});
  // The surface's own format decides here, not IsRgb555Display: 0xF800 becomes 0x7C00 on an RGB555
  // surface.
  const uint16_t value = surface.IsRgb555() ? Pixel565To555(rgb565) : rgb565;
  // Must precede the row access below, since an empty intersection has no valid first row.
  if (r.IsEmpty()) return;
  // The first row is filled, the others copied from it: the library's copy is as quick in an optimised
  // build, and far quicker than a loop over pixels in the sanitizers' build.
  uint16_t* first = surface.Row(r.Top) + r.Left;
  std::fill(first, first + r.Width(), value);
  for (int32_t y = r.Top + 1; y < r.Bottom; ++y)
    std::memcpy(surface.Row(y) + r.Left, first, sizeof(uint16_t) * static_cast<size_t>(r.Width()));
}

void MakeDragIconSurface(TDirectDraw& ddraw) {
  auto surface = std::make_unique<TDirectDrawSurface>(ddraw);
  surface->SetSize(72, 36);
  surface->SetTransparentColor(0);
  // Any earlier surface is destroyed here, so the raw pointer has to be refreshed straight after.
  dragIconOwner = std::move(surface);
  DragIconSurface = dragIconOwner.get();
}

void FreeDragIconSurface() {
  // Cleared before the owner frees the surface, so the shared pointer never refers to a destroyed
  // object.
  DragIconSurface = nullptr;
  dragIconOwner.reset();
}
