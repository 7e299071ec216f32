// The work buffer of the figure drawing: palette and tint conversion of part frames at full and
// three-quarter size, the half-transparent checkerboard, the paste with hit test and the bitmap write.
#include "media/part_frame_buffer.h"

#include <algorithm>

#include "common/errors.h"
#include "media/pixel_cache.h"
#include "media/tint_planes.h"
#include "platform/bitmaps.h"

int32_t HitTestMouseX = 0;
int32_t HitTestMouseY = 0;

namespace {

// The plane of a tint that reaches a lookup: nullptr for tint 0, ERangeError outside 1 to 40.
const uint16_t* PlaneOf(int32_t tint) {
  if (tint == 0) return nullptr;
  CheckRange(tint, 1, kTintPlaneCount);
  return TintPlanes[tint - 1];
}

// Whether the pixel at destination (x + column, y + row) is dropped by the half-transparent pattern:
// those with an even sum, so that neighbouring figures share one checkerboard. Unsigned, as positions
// far out must not overflow.
inline bool HalfDropped(int32_t x, int32_t y, int32_t column, int32_t row) {
  return ((static_cast<uint32_t>(x) + static_cast<uint32_t>(y) + static_cast<uint32_t>(column) +
           static_cast<uint32_t>(row)) &
          1u) == 0;
}

}  // namespace

void Tbrymem8bit::SetSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) throw ERangeError();
  const int32_t needed = CheckedAdd(CheckedMul(CheckedMul(2, width), height), 8);
  capacityWidth_ = width;
  capacityHeight_ = height;
  if (!pixels_ || needed != allocatedBytes_) {
    pixels_ = std::make_unique<uint16_t[]>(static_cast<size_t>(needed) / 2);
    frameWidth_ = frameHeight_ = 0;
  }
  allocatedBytes_ = needed;
}

bool Tbrymem8bit::StartFrame(int32_t width, int32_t height, const uint8_t* framePixels,
                             const uint16_t* palette) {
  frameWidth_ = frameHeight_ = 0;
  if (width <= 0 || height <= 0) return false;
  // The buffer holds allocatedBytes - 8 bytes of pixels; a larger frame is not converted.
  if (!pixels_ || !framePixels || !palette || int64_t{2} * width * height > allocatedBytes_ - 8) return false;
  return true;
}

bool Tbrymem8bit::DrawsHalf(bool small, bool half, int32_t tint) {
  if (small) return half || tint == 10;
  return half || tint > 30 || (tint >= 10 && tint <= 20);
}

void Tbrymem8bit::Unpack(int32_t x, int32_t y, bool half, int32_t width, int32_t height,
                         const uint8_t* framePixels, const uint16_t* palette, int32_t tint) {
  half = DrawsHalf(false, half, tint);
  if (tint > 30) {
    tint = tint % 10 + 20;
  } else if (tint >= 10 && tint <= 20) {
    tint %= 10;
  }
  if (!StartFrame(width, height, framePixels, palette)) return;
  const uint16_t* plane = PlaneOf(tint);
  uint16_t* out = pixels_.get();
  const uint8_t* in = framePixels;
  for (int32_t r = 0; r < height; ++r) {
    for (int32_t c = 0; c < width; ++c, ++out, ++in) {
      if (half && HalfDropped(x, y, c, r)) {
        *out = 0;
        continue;
      }
      const uint16_t p = palette[*in];
      *out = plane ? plane[p] : p;
    }
  }
  frameWidth_ = width;
  frameHeight_ = height;
}

void Tbrymem8bit::UnpackSmall(int32_t x, int32_t y, bool half, int32_t width, int32_t height,
                              const uint8_t* framePixels, const uint16_t* palette, int32_t tint) {
  half = DrawsHalf(true, half, tint);
  if (!StartFrame(width, height, framePixels, palette)) return;
  // A half-transparent frame is never tinted in this form.
  const uint16_t* plane = half ? nullptr : PlaneOf(tint);
  const int32_t keptWidth = width - (width + 3) / 4;
  const int32_t keptHeight = height - (height + 3) / 4;
  uint16_t* out = pixels_.get();
  int32_t k = 0;
  for (int32_t r = 0; r < height; ++r) {
    if (r % 4 == 0) continue;
    const uint8_t* row = framePixels + static_cast<size_t>(r) * width;
    int32_t j = 0;
    for (int32_t c = 0; c < width; ++c) {
      if (c % 4 == 0) continue;
      if (half && HalfDropped(x, y, j, k)) {
        *out++ = 0;
      } else {
        const uint16_t p = palette[row[c]];
        *out++ = plane ? plane[p] : p;
      }
      ++j;
    }
    ++k;
  }
  frameWidth_ = keptWidth;
  frameHeight_ = keptHeight;
}

void Tbrymem8bit::PasteTo(int32_t x, int32_t y, const void* owner, uint8_t useKey, Tqo_PlainPic& target) {
  PasteFrame(pixels_.get(), frameWidth_, frameHeight_, x, y, owner, useKey, target);
}

void Tbrymem8bit::PasteFrame(const uint16_t* pixels, int32_t width, int32_t height, int32_t x, int32_t y,
                             const void* owner, uint8_t useKey, Tqo_PlainPic& target) {
  PasteThroughView(pixels, width, height, x, y, owner, useKey, nullptr, target);
}

void Tbrymem8bit::PasteKeptFrame(const TCachedPixels& frame, int32_t x, int32_t y, const void* owner,
                                 Tqo_PlainPic& target) {
  PasteThroughView(frame.pixels.get(), frame.width, frame.height, x, y, owner, 1, &frame.SpansUnder(0),
                   target);
}

void Tbrymem8bit::PasteThroughView(const uint16_t* pixels, int32_t width, int32_t height, int32_t x,
                                   int32_t y, const void* owner, uint8_t useKey, const TOpaqueSpans* spans,
                                   Tqo_PlainPic& target) {
  // The view only reads: the paste never writes its source.
  view_.pixels = const_cast<uint16_t*>(pixels);
  view_.width = width;
  view_.height = height;
  view_.pitch = 2 * width;
  view_.ownsPixels = false;
  view_.SetUseKey(useKey != 0);
  if (useKey == 1) view_.SetKeyColor(0);
  view_.opaqueSpans = useKey == 1 ? spans : nullptr;
  target.PastePictureHitTest(owner, HitTestMouseX, HitTestMouseY, x, y, view_, useKey != 0);
  view_.opaqueSpans = nullptr;
}

void Tbrymem8bit::WriteToBitmap(TBitmap& bitmap, bool transparent) const {
  if (bitmap.PixelFormat() != TPixelFormat::pf16bit) throw ERangeError();
  const int32_t rows = std::min(frameHeight_, bitmap.Height());
  const int32_t columns = std::min(frameWidth_, bitmap.Width());
  for (int32_t r = 0; r < rows; ++r) {
    uint16_t* line = bitmap.ScanLine16(r);
    const uint16_t* from = pixels_.get() + static_cast<size_t>(r) * frameWidth_;
    for (int32_t c = 0; c < columns; ++c) {
      if (!transparent || from[c] != 0) line[c] = from[c];
    }
  }
}
