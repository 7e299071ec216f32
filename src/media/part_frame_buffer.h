// Tbrymem8bit, the work buffer of the figure drawing: converts one part frame of 8-bit palette indices
// into RGB565 pixels (full or three-quarter size, tinted, half-transparent) and pastes it with the hit
// test or writes it into a bitmap. Also the mouse position the figure hit tests use.
#pragma once

#include <cstdint>
#include <memory>

#include "media/mem_pictures.h"

class TBitmap;
struct TCachedPixels;
class TOpaqueSpans;

// The mouse position, in the coordinates of the picture being drawn on, against which figure pastes
// make their hit test. The drawing code of persons, children and ships sets it before drawing figures.
extern int32_t HitTestMouseX;
extern int32_t HitTestMouseY;

class Tbrymem8bit {
 public:
  Tbrymem8bit() = default;
  Tbrymem8bit(const Tbrymem8bit&) = delete;
  Tbrymem8bit& operator=(const Tbrymem8bit&) = delete;

  // Sets the capacity and makes a buffer of 2 × width × height + 8 bytes; a buffer of exactly that
  // size is kept with its contents. A negative size raises ERangeError, one whose bytes leave int32
  // EIntOverflow (the buffer is then unchanged).
  void SetSize(int32_t width, int32_t height);

  // Converts a frame of width × height palette indices (row by row) at full size. (x, y) is where the
  // frame will be pasted and decides only the half-transparent pattern. Tints above 30 mean
  // half-transparent through plane (tint mod 10) + 20; tints 10 to 20 half-transparent through plane
  // tint mod 10 (none for 10 and 20); 21 to 30 and 1 to 9 are planes; 0 none.
  void Unpack(int32_t x, int32_t y, bool half, int32_t width, int32_t height, const uint8_t* framePixels,
              const uint16_t* palette, int32_t tint);
  // Converts at three-quarter size: source rows and columns whose number is a multiple of 4 are
  // dropped. Only tint 10 is decoded (half-transparent); a half-transparent frame is never tinted;
  // otherwise a tint t ≠ 0 is plane t directly.
  void UnpackSmall(int32_t x, int32_t y, bool half, int32_t width, int32_t height, const uint8_t* framePixels,
                   const uint16_t* palette, int32_t tint);
  // Both conversions: a tint that reaches a plane outside 1 to 40 raises ERangeError before anything
  // is written. A frame that the buffer cannot hold, a negative size or missing pixels or palette leave
  // an empty frame (nothing is drawn).

  // Whether a conversion with these arguments is half-transparent (its pixels then depend on the
  // parity of x + y); the tint rules are those of Unpack and UnpackSmall.
  static bool DrawsHalf(bool small, bool half, int32_t tint);

  // Pastes the frame now in the buffer onto the target at (x, y), skipping colour 0 when `useKey` is 1;
  // the owner becomes the object under the mouse when (HitTestMouseX, HitTestMouseY) lies on one of
  // the frame's opaque pixels.
  void PasteTo(int32_t x, int32_t y, const void* owner, uint8_t useKey, Tqo_PlainPic& target);
  // The same for a frame converted earlier and kept elsewhere: width × height pixels, rows without gaps.
  void PasteFrame(const uint16_t* pixels, int32_t width, int32_t height, int32_t x, int32_t y,
                  const void* owner, uint8_t useKey, Tqo_PlainPic& target);
  // A kept frame through its spans under the key 0 (made on its first paste).
  void PasteKeptFrame(const TCachedPixels& frame, int32_t x, int32_t y, const void* owner,
                      Tqo_PlainPic& target);
  // Writes the frame into the top-left corner of a 16-bit bitmap (ERangeError for another format),
  // skipping words of value 0 when `transparent`; what lies beyond the bitmap is left out.
  void WriteToBitmap(TBitmap& bitmap, bool transparent) const;

  int32_t CapacityWidth() const { return capacityWidth_; }
  int32_t CapacityHeight() const { return capacityHeight_; }
  int32_t AllocatedBytes() const { return allocatedBytes_; }
  int32_t FrameWidth() const { return frameWidth_; }
  int32_t FrameHeight() const { return frameHeight_; }
  // The frame's pixels, FrameWidth() words per row, rows without gaps.
  const uint16_t* Pixels() const { return pixels_.get(); }

 private:
  // Whether a frame of width × height fits the buffer; otherwise the frame is emptied.
  bool StartFrame(int32_t width, int32_t height, const uint8_t* framePixels, const uint16_t* palette);
  // Points the view at the pixels (with their spans under key 0, when given) and pastes it.
  void PasteThroughView(const uint16_t* pixels, int32_t width, int32_t height, int32_t x, int32_t y,
                        const void* owner, uint8_t useKey, const TOpaqueSpans* spans, Tqo_PlainPic& target);

  int32_t capacityWidth_ = 0;
  int32_t capacityHeight_ = 0;
  int32_t allocatedBytes_ = 0;
  int32_t frameWidth_ = 0;
  int32_t frameHeight_ = 0;
  std::unique_ptr<uint16_t[]> pixels_;
  Tqo_MemSur view_;  // pointed at the buffer before each paste; never owns it
};
