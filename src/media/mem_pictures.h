// 16-bit pictures in memory: Tqo_MemSur, the description of a pixel buffer with its key colour and
// pixel tests (also a view onto a buffer owned elsewhere), and Tqo_PlainPic, the working picture that
// owns its buffer, loads from several sources and pastes other pictures onto itself with clipping,
// key choice and hit tests. Also the two pictures of the world stage, FrameCanvas and LightMap.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "media/blitters.h"
#include "platform/rect.h"

class Tqo_MrgFile;
class TOpaqueSpans;

// Pixels are RGB565 words; pixel (x, y) lies y × pitch + 2 × x bytes from the first. Every buffer a
// picture allocates holds 2 × width × height + 8 bytes: the spare bytes behind the last row leave room
// for the four-pixel groups of the blitters.
class Tqo_MemSur {
 public:
  Tqo_MemSur() = default;
  virtual ~Tqo_MemSur();
  Tqo_MemSur(const Tqo_MemSur&) = delete;
  Tqo_MemSur& operator=(const Tqo_MemSur&) = delete;

  virtual void SetUseKey(bool flag) { useKey = flag; }
  virtual void SetKeyColor(uint16_t color) { keyColor = color; }
  // True when (x, y) lies outside the picture; otherwise whether the pixel there equals the colour.
  virtual bool PixelEquals(int32_t x, int32_t y, uint16_t color) const;
  // As PixelEquals, and true as well where x + y is even (a picture drawn half-transparent can be hit
  // only on every other pixel).
  virtual bool HalfPixelEquals(int32_t x, int32_t y, uint16_t color) const;

  uint16_t* Row(int32_t y) const {
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<intptr_t>(y) * pitch);
  }

  int32_t width = 0;
  int32_t height = 0;
  int32_t pitch = 0;  // bytes from one row to the next
  uint16_t* pixels = nullptr;
  bool ownsPixels = false;  // the picture allocated the buffer and frees it; views leave this false
  // A number that no other buffer allocated in this run had (0 without a buffer of its own), so that a
  // record of what the pixels hold can tell a new buffer from the one it described.
  uint64_t bufferSerial = 0;
  bool useKey = false;
  uint16_t keyColor = 0;
  // When set, the spans of these pixels under their key (a view onto a kept picture whose pixels no
  // longer change): keyed pastes of the picture go through them. Whoever sets it clears it before the
  // pixels or the key change.
  const TOpaqueSpans* opaqueSpans = nullptr;

 protected:
  // 2 × width × height + 8, the bytes of a buffer; EIntOverflow when it or the pitch leaves int32.
  static int32_t BufferBytes(int32_t w, int32_t h);
  // Frees an owned buffer and allocates a new one for the size (pitch 2 × width; contents zero), its
  // first pixel on a 64-byte cache line: a picture and a frame whose rows start on lines load and store
  // whole vectors without splitting them across two lines.
  // A negative size raises ERangeError, a byte count beyond int32 EIntOverflow; the picture is then
  // empty.
  void AllocatePixelBuffer(int32_t newWidth, int32_t newHeight);
  // Frees an owned buffer; the picture becomes empty (no pixels, size 0).
  void ReleasePixels();

 private:
  struct TLineAlignedFree {
    void operator()(uint16_t* p) const;
  };
  std::unique_ptr<uint16_t[], TLineAlignedFree> buffer_;
};

class Tqo_PlainPic : public Tqo_MemSur {
 public:
  // Sizes the picture with a new buffer (the old one is freed).
  void SetSize(int32_t newWidth, int32_t newHeight);
  // Converts width × height packed (blue, green, red) pixels into the buffer. Pixels that `size` bytes do
  // not cover become 0; a picture without a buffer is left alone.
  void LoadFromBgr24(const uint8_t* bytes, size_t size);
  // Reads a 16-bit picture entry (MrgPlainPicture16: int32 width, int32 height, the pixels), resizing
  // when the size differs. An entry whose size is negative or larger than the entry holds leaves the
  // picture empty.
  void LoadFromArchive(Tqo_MrgFile& archive, int32_t entry);
  // Writes the dotted shadow of `source` into `target`, both taken as contiguous rows: 0 for the key
  // colour, 0x0841 on even column + row, else 0. False (nothing written) when the target is smaller
  // than the source or either buffer is missing or not contiguous.
  static bool MakeHalfShadow(const Tqo_MemSur& source, Tqo_MemSur& target);

  // The pastes draw `source` onto this picture at (x, y), clipped to this picture (part pastes also to
  // the source). They raise Exception("memory not load") when this picture has no buffer of its own.
  void PastePicture(int32_t x, int32_t y, const Tqo_MemSur& source, bool useKey);
  void PastePicturePart(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part, bool useKey);
  void PasteTinted(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t tint);
  void PasteTintedPart(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part, uint16_t tint);
  void PasteAdditive(int32_t x, int32_t y, const Tqo_MemSur& source, bool useKey);
  void PasteAdditivePart(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part, bool useKey);
  void PasteAlpha(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t alpha, bool useKey);
  void PasteAlphaPart(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t alpha, const TRect& part,
                      bool useKey);
  void PasteBright(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t level, bool useKey);
  void PasteBrightPart(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t level, const TRect& part,
                       bool useKey);
  void PasteHalf(int32_t x, int32_t y, const Tqo_MemSur& source);
  void PasteHalfTinted(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t tint);
  // As PastePicture, then, when anything was drawn, `owner` becomes the object under the mouse
  // (MouseHover) if the mouse point (in this picture's coordinates) lies on an opaque source pixel, or
  // anywhere on the drawn rectangle when no key is used.
  void PastePictureHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                           const Tqo_MemSur& source, bool useKey);
  void PastePicturePartHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                               const Tqo_MemSur& source, const TRect& part, bool useKey);
  // As PasteHalf, then the hit test against the source's half pixels.
  void PasteHalfHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                        const Tqo_MemSur& source);

 private:
  // The clipped source rectangle of a paste and where its top-left corner lands.
  struct Clip {
    TRect r;
    int32_t dx = 0, dy = 0;
  };
  // Raises "memory not load" without a buffer of our own; clips the part of the source; false when
  // nothing is left to draw.
  bool Prepare(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part, Clip& clip) const;
  // The copy of PastePicture and its forms; false when nothing was drawn.
  bool CopyPart(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part, bool useKey, Clip& clip);
  // The checkerboard copy of the half pastes (tinted when asked); false when nothing was drawn.
  bool HalfPart(int32_t x, int32_t y, const Tqo_MemSur& source, bool tinted, uint16_t tint, Clip& clip);
};

// The composition picture of the world stage and its light levels (64 = unchanged), both 800 × 600,
// made at module start-up and freed at module shut-down.
extern Tqo_PlainPic* FrameCanvas;
extern Tqo_PlainPic* LightMap;
// Blackens every pixel of FrameCanvas (when it has pixels).
void ClearFrameCanvas();
// Set by the world stage when it leaves this frame's clearing of FrameCanvas to the scene's ground, which
// writes every pixel of the canvas, or clears it first when its view turns out not to cover it; the
// ground's drawing takes it back.
extern bool FrameCanvasClearLeftToGround;

// The rows of the light map that the record of its rows covers.
constexpr int32_t kLightMapRows = 600;

// What is known of the rows of a light map (rows of 800 levels): per row, the one level that all its
// pixels hold, or kUnknownLightRow; for a row of one level but where a writer wrote, that span of columns
// and the level the rest holds. Its fills set it, so that a fill leaves alone, unread, a row already at
// its level and the light map's apply lights such a row at its level without reading it (a row with a
// span, all but its span). Every other writer of the map's pixels forgets the rectangle it writes. The
// record describes the buffer it last filled: for another picture, or for the same one after a resize,
// every row is unknown.
class TLightRowLevels {
 public:
  TLightRowLevels();
  // Writes `value` into rows [top, top + rows) of `map`, clipped to the map; a map without pixels or
  // other than 800 contiguous pixels wide is left alone.
  void Fill(Tqo_MemSur& map, uint16_t value, int32_t top, int32_t rows);
  // Rows [top, bottom) become unknown.
  void Forget(int32_t top, int32_t bottom);
  // Columns [left, right) of rows [top, bottom) may hold other levels: a row of one level becomes unknown
  // but for the rest of the row, and a row with a span has its span grow to take them in.
  void Forget(int32_t top, int32_t bottom, int32_t left, int32_t right);
  // The level of each of the kLightMapRows first rows of `map`, or null when the record describes
  // another buffer (nothing is known of this one).
  const int32_t* LevelsOf(const Tqo_MemSur& map) const;
  // The span of each of those rows, or null as LevelsOf.
  const TLightRowSpan* SpansOf(const Tqo_MemSur& map) const;

 private:
  const uint16_t* pixels_ = nullptr;
  uint64_t serial_ = 0;
  std::array<int32_t, kLightMapRows> levels_;
  std::array<TLightRowSpan, kLightMapRows> spans_{};
};

// The record of LightMap's rows: a static object, as LightMap's own picture is.
extern TLightRowLevels LightMapRows;
