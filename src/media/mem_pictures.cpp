// 16-bit pictures in memory: buffers, pixel tests, loaders, the shadow, and the clipped pastes that hand
// their per-pixel work to the blitters.
#include "media/mem_pictures.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/blitters.h"
#include "media/mouse_hover.h"
#include "media/mrg_file.h"
#include "platform/pixel_rows.h"

// Allocates 16-bit picture buffers, fills them from raw bytes or archive entries, and pastes one
// picture onto another. A paste first goes through Prepare, which refuses a destination without
// its own buffer and clips the source rectangle; the clipped rectangle and landing point then go
// to a blitter or a row copy. Hit-test pastes reuse that result and record the owner in
// MouseHover. The two shared stage pictures are built at start-up, and TLightRowLevels remembers
// which light rows hold a single level, tying that record to one buffer by address and serial
// number.
static_assert(std::endian::native == std::endian::little, "entries are read as little-endian words");

namespace {

TRect WholeOf(const Tqo_MemSur& s) {
  return TRect{0, 0, s.width, s.height};
}

// The key of the blend kinds: the source's key when both flags ask for it, else 0 (so that source
// pixels of value 0 never change the destination).
uint16_t BlendKey(const Tqo_MemSur& source, bool useKey) {
  // With 0 as the key the blend blitters still run their keyed form, so a caller that turns the
  // key off gets black source pixels skipped, not drawn.
  return useKey && source.useKey ? source.keyColor : 0;
}

// A point difference that may leave the int32 range; such a point lies outside every picture.
int32_t PointCoordinate(int64_t v) {
  // Clamping instead of truncating keeps a far-off point outside: a difference of 4294967301 cut
  // to 32 bits would become 5 and could land on a real pixel.
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

Tqo_MemSur::~Tqo_MemSur() = default;

bool Tqo_MemSur::PixelEquals(int32_t x, int32_t y, uint16_t color) const {
  // Outside counts as equal so that the hit tests, which negate this answer with the key colour,
  // treat a point beyond the picture as a miss and never read outside the buffer.
  if (x < 0 || x >= width || y < 0 || y >= height) return true;
  return Row(y)[x] == color;
}

bool Tqo_MemSur::HalfPixelEquals(int32_t x, int32_t y, uint16_t color) const {
  if (x < 0 || x >= width || y < 0 || y >= height) return true;
  if (((x + y) & 1) == 0) return true;
  return Row(y)[x] == color;
}

// The key flag, key colour and opaqueSpans stay as they are; only the buffer, its serial and the
// dimensions are reset. For a view buffer_ is already empty, so nothing of the real owner is
// freed.
void Tqo_MemSur::ReleasePixels() {
  buffer_.reset();
  pixels = nullptr;
  ownsPixels = false;
  bufferSerial = 0;
  width = height = pitch = 0;
}

// The pitch is checked separately because the total can hide it: with w = 1073741824 and h = 0 the
// pixel count is 0, yet 2 × w no longer fits int32. For 800 × 600 the result is 960008.
int32_t Tqo_MemSur::BufferBytes(int32_t w, int32_t h) {
  // In int32 as the size computations of the pictures are: the pitch and the whole buffer.
  CheckedMul(w, int32_t{2});
  return CheckedAdd(CheckedMul(CheckedMul(w, h), int32_t{2}), int32_t{8});
}

namespace {
constexpr size_t kPixelLineBytes = 64;
}  // namespace

// Memory from the aligned operator new[] must be released by the matching aligned operator
// delete[] with the same alignment; the default array delete would be undefined behaviour here.
void Tqo_MemSur::TLineAlignedFree::operator()(uint16_t* p) const {
  ::operator delete[](p, std::align_val_t{kPixelLineBytes});
}

void Tqo_MemSur::AllocatePixelBuffer(int32_t newWidth, int32_t newHeight) {
  // Releasing first means that a throw from the checks or from the allocation leaves an empty
  // picture. The sizes arrive by value, so a caller may pass the picture's own width and height
  // although they are zeroed here.
  ReleasePixels();
  if (newWidth < 0 || newHeight < 0) throw ERangeError();
  int32_t bytes = BufferBytes(newWidth, newHeight);
  void* memory = ::operator new[](static_cast<size_t>(bytes), std::align_val_t{kPixelLineBytes});
  std::memset(memory, 0, static_cast<size_t>(bytes));
  buffer_.reset(static_cast<uint16_t*>(memory));
  pixels = buffer_.get();
  ownsPixels = true;
  static std::atomic<uint64_t> lastSerial{0};
  // The increment comes before the value is taken, so the first buffer gets 1 and 0 stays reserved
  // for pictures without a buffer of their own. The counter is atomic, so allocations on several
  // threads still get distinct numbers.
  bufferSerial = ++lastSerial;
  width = newWidth;
  height = newHeight;
  pitch = 2 * newWidth;
}

void Tqo_PlainPic::SetSize(int32_t newWidth, int32_t newHeight) {
  AllocatePixelBuffer(newWidth, newHeight);
}

void Tqo_PlainPic::LoadFromBgr24(const uint8_t* bytes, size_t size) {
  if (!ownsPixels) return;
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // The division drops an incomplete last pixel: 10 bytes for a 4 × 1 picture give 3 converted
  // pixels, and the fourth is zeroed below.
  size_t given = std::min(count, size / 3);
  for (size_t i = 0; i < given; ++i) {
    const uint8_t* p = bytes + 3 * i;
    // Blue goes to the low 5 bits, green to the middle 6 and red to the top 5, dropping the low
    // bits. Bytes FF 80 08 give 31, 32 << 5 and 1 << 11, together 0x0C1F.
    pixels[i] = static_cast<uint16_t>((p[0] >> 3) | ((p[1] >> 2) << 5) | ((p[2] >> 3) << 11));
  }
  std::fill(pixels + given, pixels + count, uint16_t{0});
}

void Tqo_PlainPic::LoadFromArchive(Tqo_MrgFile& archive, int32_t entry) {
  int32_t size = archive.EntrySize(entry);
  uint8_t header[8];
  // A negative size also ends here, so the two header reads below run only when 8 bytes are there
  // by the entry's size.
  if (size < 8) {
    ReleasePixels();
    return;
  }
  // ReadAt starts at offset 0 whatever was read before; the ReadNext calls then carry on from
  // there, so their order must stay: width, height, pixels.
  archive.ReadAt(entry, header, 4, 0);
  archive.ReadNext(entry, header + 4, 4);
  int32_t w = 0, h = 0;
  std::memcpy(&w, header, 4);
  std::memcpy(&h, header + 4, 4);
  // The pixels must lie inside the entry: never another entry's bytes, never a stale picture.
  if (w < 0 || h < 0 || int64_t{w} * h * 2 > size - 8) {
    ReleasePixels();
    return;
  }
  // A picture of the same size keeps its buffer and its bufferSerial, since the read below
  // overwrites the pixels. A view must get a buffer of its own, or the read would write into
  // someone else's pixels.
  if (w != width || h != height || !ownsPixels) SetSize(w, h);
  try {
    archive.ReadNext(entry, pixels, pitch * height);
  } catch (...) {
    ReleasePixels();  // an entry cut short by the end of its file leaves no half-loaded picture
    throw;
  }
}

// Rows are written source.width apart in the target too, so the shadow is one contiguous block in
// the source's shape. That is why the target is checked by its total pixel count and not by its
// width.
bool Tqo_PlainPic::MakeHalfShadow(const Tqo_MemSur& source, Tqo_MemSur& target) {
  int64_t count = int64_t{source.width} * source.height;
  if (count == 0) return true;
  if (!source.pixels || !target.pixels || source.pitch != 2 * source.width ||
      target.pitch != 2 * target.width || int64_t{target.width} * target.height < count) {
    return false;
  }
  for (int32_t y = 0; y < source.height; ++y) {
    const uint16_t* s = source.pixels + static_cast<size_t>(y) * source.width;
    uint16_t* t = target.pixels + static_cast<size_t>(y) * source.width;
    for (int32_t x = 0; x < source.width; ++x) {
      t[x] = s[x] != source.keyColor && ((x + y) & 1) == 0 ? 0x0841 : 0;
    }
  }
  return true;
}

bool Tqo_PlainPic::Prepare(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part,
                           Clip& clip) const {
  // A view has pixels but does not own them, so it is refused as a destination as well.
  if (!ownsPixels) throw Exception("memory not load");
  clip.dx = x;
  clip.dy = y;
  clip.r = ClipCopy(part, source.width, source.height, clip.dx, clip.dy, width, height);
  return !clip.r.IsEmpty();
}

bool Tqo_PlainPic::CopyPart(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part, bool useKey,
                            Clip& clip) {
  if (!Prepare(x, y, source, part, clip)) return false;
  if (useKey && source.useKey) {
    if (source.opaqueSpans != nullptr) {
      // The key colour is not passed on this path: the spans alone decide which pixels are copied,
      // so they must have been built for the source's current pixels and key.
      MmxKeySpansBlit(source.pixels, pixels, clip.r, clip.dx, clip.dy, *source.opaqueSpans, source.pitch,
                      pitch);
      return true;
    }
    MmxKeyBlit(source.pixels, pixels, clip.r, clip.dx, clip.dy, source.keyColor, source.pitch, pitch);
    return true;
  }
  // Short rows of another buffer (the 64-pixel rows of tiles) go through the vector copy, quicker than a
  // call per row; longer rows are moved by the library's copy, quicker for them than the vector loop. A
  // picture pasted onto itself, or a view onto its pixels, is moved row by row.
  constexpr int32_t kShortRowPixels = 128;
  // The addresses are compared as integers because ordering pointers into unrelated buffers is
  // unspecified. The vector copy is taken only when one buffer ends at or before the start of the
  // other.
  const auto from = reinterpret_cast<uintptr_t>(source.pixels), to = reinterpret_cast<uintptr_t>(pixels);
  if (clip.r.Width() <= kShortRowPixels &&
      (from + static_cast<uintptr_t>(source.pitch) * static_cast<uintptr_t>(source.height) <= to ||
       to + static_cast<uintptr_t>(pitch) * static_cast<uintptr_t>(height) <= from)) {
    MmxCopyBlit(source.pixels, pixels, clip.r, clip.dx, clip.dy, source.pitch, pitch);
    return true;
  }
  size_t rowBytes = static_cast<size_t>(clip.r.Width()) * 2;
  for (int32_t i = 0; i < clip.r.Height(); ++i) {
    // Both pointers may lie in the same row when a picture is pasted onto itself, which memmove
    // allows and memcpy does not.
    std::memmove(Row(clip.dy + i) + clip.dx, source.Row(clip.r.Top + i) + clip.r.Left, rowBytes);
  }
  return true;
}

// The key is fixed at 0 and the source's own useKey and keyColor are ignored; PasteHalfHitTest
// tests against 0 to match. The phase is taken from the landing point after clipping, not from x
// and y.
bool Tqo_PlainPic::HalfPart(int32_t x, int32_t y, const Tqo_MemSur& source, bool tinted, uint16_t tint,
                            Clip& clip) {
  if (!Prepare(x, y, source, WholeOf(source), clip)) return false;
  // The phase makes exactly the destination pixels with an even x + y be written.
  int32_t phase = (clip.dx + clip.dy) & 1;
  if (tinted) {
    MmxHalfTintKeyBlit(source.pixels, pixels, clip.r, clip.dx, clip.dy, 0, tint, source.pitch, pitch, phase);
  } else {
    MmxHalfKeyBlit(source.pixels, pixels, clip.r, clip.dx, clip.dy, 0, source.pitch, pitch, phase);
  }
  return true;
}

void Tqo_PlainPic::PastePicture(int32_t x, int32_t y, const Tqo_MemSur& source, bool useKey) {
  Clip clip;
  CopyPart(x, y, source, WholeOf(source), useKey, clip);
}

void Tqo_PlainPic::PastePicturePart(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part,
                                    bool useKey) {
  Clip clip;
  CopyPart(x, y, source, part, useKey, clip);
}

void Tqo_PlainPic::PasteTinted(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t tint) {
  PasteTintedPart(x, y, source, WholeOf(source), tint);
}

void Tqo_PlainPic::PasteTintedPart(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part,
                                   uint16_t tint) {
  Clip c;
  if (!Prepare(x, y, source, part, c)) return;
  // The source's key colour is applied here whatever its useKey says; a tinted paste has no
  // unkeyed form.
  MmxTintKeyBlit(source.pixels, pixels, c.r, c.dx, c.dy, source.keyColor, tint, source.pitch, pitch);
}

void Tqo_PlainPic::PasteAdditive(int32_t x, int32_t y, const Tqo_MemSur& source, bool useKey) {
  PasteAdditivePart(x, y, source, WholeOf(source), useKey);
}

void Tqo_PlainPic::PasteAdditivePart(int32_t x, int32_t y, const Tqo_MemSur& source, const TRect& part,
                                     bool useKey) {
  Clip c;
  if (!Prepare(x, y, source, part, c)) return;
  MmxAdditiveKeyBlit(source.pixels, pixels, c.r, c.dx, c.dy, BlendKey(source, useKey), source.pitch, pitch);
}

void Tqo_PlainPic::PasteAlpha(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t alpha, bool useKey) {
  PasteAlphaPart(x, y, source, alpha, WholeOf(source), useKey);
}

void Tqo_PlainPic::PasteAlphaPart(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t alpha,
                                  const TRect& part, bool useKey) {
  Clip c;
  if (!Prepare(x, y, source, part, c)) return;
  MmxAlphaKeyBlit(source.pixels, pixels, c.r, c.dx, c.dy, alpha, BlendKey(source, useKey), source.pitch,
                  pitch);
}

void Tqo_PlainPic::PasteBright(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t level, bool useKey) {
  PasteBrightPart(x, y, source, level, WholeOf(source), useKey);
}

void Tqo_PlainPic::PasteBrightPart(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t level,
                                   const TRect& part, bool useKey) {
  Clip c;
  if (!Prepare(x, y, source, part, c)) return;
  MmxBrightKeyBlit(source.pixels, pixels, c.r, c.dx, c.dy, level, BlendKey(source, useKey), source.pitch,
                   pitch);
}

void Tqo_PlainPic::PasteHalf(int32_t x, int32_t y, const Tqo_MemSur& source) {
  Clip clip;
  HalfPart(x, y, source, false, 0, clip);
}

void Tqo_PlainPic::PasteHalfTinted(int32_t x, int32_t y, const Tqo_MemSur& source, uint16_t tint) {
  Clip clip;
  HalfPart(x, y, source, true, tint, clip);
}

void Tqo_PlainPic::PastePictureHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x,
                                       int32_t y, const Tqo_MemSur& source, bool useKey) {
  PastePicturePartHitTest(owner, mouseX, mouseY, x, y, source, WholeOf(source), useKey);
}

void Tqo_PlainPic::PastePicturePartHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x,
                                           int32_t y, const Tqo_MemSur& source, const TRect& part,
                                           bool useKey) {
  Clip clip;
  // A paste clipped away entirely leaves the hover owner untouched. A miss does too, so among
  // overlapping pictures the last one drawn with a hit wins.
  if (!CopyPart(x, y, source, part, useKey, clip)) return;
  // The mouse in source coordinates.
  int32_t px = PointCoordinate(int64_t{mouseX} - x + part.Left);
  // The unclipped x, y and part corner are used, as clipping shifts both sides equally. With x =
  // 100, part.Left = 10 and the mouse at 105, the source column is 15.
  int32_t py = PointCoordinate(int64_t{mouseY} - y + part.Top);
  bool hit = useKey && source.useKey ? !source.PixelEquals(px, py, source.keyColor) : clip.r.Contains(px, py);
  if (hit) MouseHover.widgetUnderMouse = owner;
}

void Tqo_PlainPic::PasteHalfHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                                    const Tqo_MemSur& source) {
  Clip clip;
  if (!HalfPart(x, y, source, false, 0, clip)) return;
  int32_t px = PointCoordinate(int64_t{mouseX} - x);
  int32_t py = PointCoordinate(int64_t{mouseY} - y);
  if (!source.HalfPixelEquals(px, py, 0)) MouseHover.widgetUnderMouse = owner;
}

namespace {

// Made at module start-up, freed at module shut-down.
struct FramePictures {
  FramePictures() {
    canvas.SetSize(800, 600);
    light.SetSize(800, 600);
    FrameCanvas = &canvas;
    LightMap = &light;
  }
  // The pointers are cleared in the destructor's body, before the two member pictures are
  // destroyed, so code that runs later at shut-down finds null and not a dangling pointer.
  ~FramePictures() { FrameCanvas = LightMap = nullptr; }
  Tqo_PlainPic canvas;
  Tqo_PlainPic light;
};

}  // namespace

// Null here is a constant initialiser, set before any constructor runs, so it cannot overwrite
// what FramePictures stores later.
Tqo_PlainPic* FrameCanvas = nullptr;
Tqo_PlainPic* LightMap = nullptr;
bool FrameCanvasClearLeftToGround = false;

void ClearFrameCanvas() {
  if (FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  const size_t rowBytes = static_cast<size_t>(FrameCanvas->width) * sizeof(uint16_t);
  for (int32_t y = 0; y < FrameCanvas->height; ++y) std::memset(FrameCanvas->Row(y), 0, rowBytes);
}
TLightRowLevels LightMapRows;

TLightRowLevels::TLightRowLevels() {
  // No buffer is described yet: serial_ is 0, so LevelsOf and SpansOf return null until the first
  // Fill.
  levels_.fill(kUnknownLightRow);
}

void TLightRowLevels::Fill(Tqo_MemSur& map, uint16_t value, int32_t top, int32_t rows) {
  if (map.pixels == nullptr || map.width != kLightRowPixels || map.pitch != 2 * kLightRowPixels) return;
  const int32_t first = std::clamp(top, 0, map.height);
  // The sum is made in 64 bits so that a large row count cannot overflow, and a negative one gives
  // an empty range. With top = -10 and rows = 30, rows 0 to 19 are filled.
  const int32_t last = static_cast<int32_t>(std::clamp<int64_t>(int64_t{top} + rows, first, map.height));
  // The address alone is not enough, because a new buffer can be placed where a freed one was. A
  // map with serial 0 cannot be told apart from others, so its record starts afresh on each fill.
  if (map.pixels != pixels_ || map.bufferSerial != serial_ || serial_ == 0) {
    levels_.fill(kUnknownLightRow);
    spans_.fill(TLightRowSpan{});
    pixels_ = map.pixels;
    serial_ = map.bufferSerial;
  }
  // Rows past the record are written as an unrecorded fill writes them.
  const int32_t recorded = std::clamp(kLightMapRows, first, last);
  std::fill(spans_.begin() + first, spans_.begin() + recorded, TLightRowSpan{});
  // The levels pointer is advanced by the same first row as the map, so entry and row stay paired.
  // Filling rows 590 to 649 of a 700-row map sends ten rows with the record and fifty without.
  if (recorded > first) FillLightRows(map.Row(first), value, recorded - first, levels_.data() + first);
  if (last > recorded) FillLightRows(map.Row(recorded), value, last - recorded);
}

void TLightRowLevels::Forget(int32_t top, int32_t bottom) {
  const int32_t first = std::clamp(top, 0, kLightMapRows);
  const int32_t last = std::clamp(bottom, first, kLightMapRows);
  std::fill(levels_.begin() + first, levels_.begin() + last, kUnknownLightRow);
  std::fill(spans_.begin() + first, spans_.begin() + last, TLightRowSpan{});
}

void TLightRowLevels::Forget(int32_t top, int32_t bottom, int32_t left, int32_t right) {
  const auto from = static_cast<int16_t>(std::clamp(left, 0, kLightRowPixels));
  const auto to = static_cast<int16_t>(std::clamp(right, int32_t{from}, kLightRowPixels));
  // An empty column range must stop here; otherwise a row of known level would be turned into an
  // unknown one with an empty span, and its level would be lost.
  if (from >= to) return;
  const int32_t first = std::clamp(top, 0, kLightMapRows);
  const int32_t last = std::clamp(bottom, first, kLightMapRows);
  for (int32_t y = first; y < last; ++y) {
    int32_t& level = levels_[static_cast<size_t>(y)];
    TLightRowSpan& span = spans_[static_cast<size_t>(y)];
    if (level != kUnknownLightRow) {
      // The level moves into the span before being marked unknown: a row at 64 touched in columns
      // 100 to 199 becomes the span 100, 200 with 64 for the rest.
      span = TLightRowSpan{from, to, level};
      level = kUnknownLightRow;
    } else if (span.left < span.right) {
      // One span per row is kept, so it widens over the gap as well: 100 to 200 joined with 300 to
      // 350 becomes 100 to 350. A row with neither level nor span stays unknown.
      span.left = std::min(span.left, from);
      span.right = std::max(span.right, to);
    }
  }
}

const int32_t* TLightRowLevels::LevelsOf(const Tqo_MemSur& map) const {
  if (map.pixels == nullptr || map.pixels != pixels_ || map.bufferSerial != serial_ || serial_ == 0)
    return nullptr;
  // The pointer refers to the live record, so later calls of Fill and Forget change what it shows.
  return levels_.data();
}

const TLightRowSpan* TLightRowLevels::SpansOf(const Tqo_MemSur& map) const {
  return LevelsOf(map) != nullptr ? spans_.data() : nullptr;
}

namespace {
// Being defined after LightMapRows in the same source, this object is constructed after it and
// destroyed before it.
FramePictures framePictures;
}
