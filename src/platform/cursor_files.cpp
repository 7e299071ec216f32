// Decoding of .cur/.ico and .ani cursor files into RGB565 pictures.
#include "platform/cursor_files.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

[[noreturn]] void Broken(const char* what) {
  throw EReadError(std::string("Cursor file: ") + what);
}

// A checked view of bytes: every read names its offset and fails past the end.
class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> data) : data_(data) {}
  size_t Size() const { return data_.size(); }
  // The part [offset, offset + count); refused when it does not lie inside.
  Bytes Part(size_t offset, size_t count) const {
    if (offset > data_.size() || count > data_.size() - offset) Broken("a part runs past its data");
    return Bytes(data_.subspan(offset, count));
  }
  uint8_t U8(size_t offset) const { return Part(offset, 1).data_[0]; }
  uint16_t U16(size_t offset) const {
    const auto p = Part(offset, 2).data_;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  uint32_t U32(size_t offset) const {
    const auto p = Part(offset, 4).data_;
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  }
  bool HasTag(size_t offset, const char (&tag)[5]) const {
    return offset <= data_.size() && data_.size() - offset >= 4 &&
           std::memcmp(data_.data() + offset, tag, 4) == 0;
  }
  const uint8_t* Data() const { return data_.data(); }

 private:
  std::span<const uint8_t> data_;
};

uint16_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
  const auto value = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
  return value == 0 ? kCursorBlack : value;
}

// Bytes of one row of `width` pixels of `bits` each, padded to 4 bytes.
size_t RowBytes(int32_t width, uint32_t bits) {
  return ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
}

// The device-independent bitmap of one icon or cursor image: the header, the palette, the colour
// rows and the AND mask, both bottom-up.
TCursorImage DecodeIconImage(Bytes image, int32_t hotX, int32_t hotY, bool centreHotSpot) {
  if (image.HasTag(0, "\x89PNG")) Broken("PNG images are not read");
  const uint32_t headerSize = image.U32(0);
  if (headerSize < 40 || headerSize > image.Size()) Broken("bad bitmap header");
  const auto width = static_cast<int32_t>(image.U32(4));
  const auto doubledHeight = static_cast<int32_t>(image.U32(8));
  const uint16_t bits = image.U16(14);
  const uint32_t compression = image.U32(16);
  const uint32_t coloursUsed = image.U32(32);
  if (width < 1 || width > kMaxCursorSide) Broken("bad width");
  if (doubledHeight < 2 || doubledHeight % 2 != 0 || doubledHeight / 2 > kMaxCursorSide) Broken("bad height");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) Broken("bad bit count");
  if (compression != 0) Broken("compressed bitmap");
  const int32_t height = doubledHeight / 2;

  uint32_t paletteSize = 0;
  if (bits <= 8) {
    const uint32_t most = 1u << bits;
    if (coloursUsed > most) Broken("palette too large");
    paletteSize = coloursUsed != 0 ? coloursUsed : most;
  }
  const Bytes palette = image.Part(headerSize, size_t{paletteSize} * 4);
  const size_t colourRow = RowBytes(width, bits);
  const size_t maskRow = RowBytes(width, 1);
  const size_t colourStart = headerSize + size_t{paletteSize} * 4;
  const Bytes colours = image.Part(colourStart, colourRow * static_cast<size_t>(height));
  const Bytes mask = image.Part(colourStart + colours.Size(), maskRow * static_cast<size_t>(height));

  // A 32-bit image with any alpha decides transparency by alpha; otherwise the AND mask decides.
  bool useAlpha = false;
  if (bits == 32) {
    for (size_t i = 3; i < colours.Size(); i += 4) useAlpha = useAlpha || colours.Data()[i] != 0;
  }

  TCursorImage out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t row = 0; row < height; ++row) {
    const uint8_t* colour = colours.Data() + colourRow * static_cast<size_t>(row);
    const uint8_t* andBits = mask.Data() + maskRow * static_cast<size_t>(row);
    uint16_t* target = out.pixels.data() + static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width);
    for (int32_t x = 0; x < width; ++x) {
      uint8_t r = 0, g = 0, b = 0, alpha = 255;
      if (bits <= 8) {
        const size_t bitPos = static_cast<size_t>(x) * bits;
        const uint32_t index = (colour[bitPos / 8] >> (8 - bits - bitPos % 8)) & ((1u << bits) - 1);
        if (index < paletteSize) {
          b = palette.Data()[index * 4];
          g = palette.Data()[index * 4 + 1];
          r = palette.Data()[index * 4 + 2];
        }
      } else {
        const uint8_t* p = colour + static_cast<size_t>(x) * (bits / 8);
        b = p[0];
        g = p[1];
        r = p[2];
        if (bits == 32) alpha = p[3];
      }
      const bool masked = ((andBits[x / 8] >> (7 - x % 8)) & 1) != 0;
      // A masked pixel with colour inverts the screen under it; the pointer shows it in its colour.
      const bool transparent = useAlpha ? alpha < 128 : masked && r == 0 && g == 0 && b == 0;
      target[x] = transparent ? 0 : Rgb565(r, g, b);
    }
  }
  if (centreHotSpot) {
    hotX = width / 2;
    hotY = height / 2;
  }
  out.hotX = std::clamp(hotX, 0, width - 1);
  out.hotY = std::clamp(hotY, 0, height - 1);
  return out;
}

// An icon or cursor directory: the image nearest the 32-pixel size of system cursors (the first of
// equals) with its hot spot.
TCursorImage DecodeIconFile(Bytes file) {
  if (file.U16(0) != 0) Broken("bad directory");
  const uint16_t type = file.U16(2);
  const uint16_t count = file.U16(4);
  if ((type != 1 && type != 2) || count == 0) Broken("bad directory");
  file.Part(6, size_t{count} * 16);  // every entry lies inside the file
  size_t best = 0;
  int32_t bestDistance = 1 << 30;
  for (size_t i = 0; i < count; ++i) {
    const int32_t side = file.U8(6 + i * 16) == 0 ? 256 : file.U8(6 + i * 16);
    const int32_t distance = side > 32 ? side - 32 : 32 - side;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  const size_t entry = 6 + best * 16;
  const Bytes image = file.Part(file.U32(entry + 12), file.U32(entry + 8));
  return DecodeIconImage(image, file.U16(entry + 4), file.U16(entry + 6), type == 1);
}

struct Chunk {
  size_t offset = 0;  // of the body
  size_t size = 0;
  char id[4] = {};
};

// The chunks of a RIFF body: each header of 8 bytes, then the body, padded to an even length (the pad
// may be missing behind the last chunk). A body that runs past its container is refused.
std::vector<Chunk> RiffChunks(const Bytes& container, size_t from, size_t end) {
  std::vector<Chunk> chunks;
  size_t pos = from;
  while (end - pos >= 8) {
    Chunk chunk;
    std::memcpy(chunk.id, container.Data() + pos, 4);
    chunk.size = container.U32(pos + 4);
    chunk.offset = pos + 8;
    if (chunk.size > end - chunk.offset) Broken("chunk runs past its container");
    chunks.push_back(chunk);
    pos = chunk.offset + chunk.size;
    pos += (chunk.size & 1) != 0 && pos < end ? 1 : 0;
  }
  return chunks;
}

bool IdIs(const Chunk& chunk, const char (&tag)[5]) {
  return std::memcmp(chunk.id, tag, 4) == 0;
}

uint32_t JiffiesToMs(uint32_t jiffies) {
  const uint64_t ms = std::max<uint64_t>(jiffies, 1) * 1000 / 60;
  return static_cast<uint32_t>(std::min<uint64_t>(ms, UINT32_MAX));
}

// An animated cursor: "RIFF", its size, "ACON", then the header "anih", the optional "rate" and
// "seq " tables and the frames as "icon" chunks inside a "LIST" of type "fram".
TCursorFile DecodeAnimatedCursor(const Bytes& file) {
  if (!file.HasTag(8, "ACON")) Broken("not an animated cursor");
  const size_t end = std::min<size_t>(file.Size(), size_t{8} + file.U32(4));
  if (end < 12) Broken("bad RIFF size");
  std::optional<Chunk> header, rates, sequence;
  std::vector<Chunk> icons;
  for (const Chunk& chunk : RiffChunks(file, 12, end)) {
    if (IdIs(chunk, "anih")) header = chunk;
    if (IdIs(chunk, "rate")) rates = chunk;
    if (IdIs(chunk, "seq ")) sequence = chunk;
    if (IdIs(chunk, "LIST") && chunk.size >= 4 && file.HasTag(chunk.offset, "fram")) {
      for (const Chunk& inner : RiffChunks(file, chunk.offset + 4, chunk.offset + chunk.size)) {
        if (IdIs(inner, "icon")) icons.push_back(inner);
      }
    }
  }
  if (!header || header->size < 36) Broken("missing animation header");
  const Bytes anih = file.Part(header->offset, 36);
  const uint32_t frameCount = anih.U32(4);
  const uint32_t stepCount = anih.U32(8);
  const uint32_t displayRate = anih.U32(28);
  const uint32_t flags = anih.U32(32);
  if ((flags & 1) == 0) Broken("frames are not icons");
  if (frameCount == 0 || frameCount > kMaxCursorFrames) Broken("bad frame count");
  if (stepCount == 0 || stepCount > kMaxCursorSteps) Broken("bad step count");
  if (icons.size() < frameCount) Broken("fewer frames than announced");
  if (!sequence && stepCount > frameCount) Broken("steps without a sequence");
  if (rates && rates->size < size_t{stepCount} * 4) Broken("short rate table");
  if (sequence && sequence->size < size_t{stepCount} * 4) Broken("short sequence");

  TCursorFile cursor;
  cursor.frames.reserve(frameCount);
  for (uint32_t i = 0; i < frameCount; ++i) {
    cursor.frames.push_back(DecodeIconFile(file.Part(icons[i].offset, icons[i].size)));
  }
  cursor.steps.resize(stepCount);
  for (uint32_t i = 0; i < stepCount; ++i) {
    TCursorStep& step = cursor.steps[i];
    step.frame = sequence ? file.U32(sequence->offset + size_t{i} * 4) : i;
    if (step.frame >= frameCount) Broken("sequence names a missing frame");
    step.durationMs = JiffiesToMs(rates ? file.U32(rates->offset + size_t{i} * 4) : displayRate);
  }
  return cursor;
}

}  // namespace

const TCursorImage& TCursorFile::FrameAt(uint64_t elapsedMs) const {
  if (steps.size() <= 1) return frames[steps.empty() ? 0 : steps[0].frame];
  uint64_t cycle = 0;
  for (const TCursorStep& step : steps) cycle += step.durationMs;
  if (cycle == 0) return frames[steps[0].frame];
  uint64_t t = elapsedMs % cycle;
  for (const TCursorStep& step : steps) {
    if (t < step.durationMs) return frames[step.frame];
    t -= step.durationMs;
  }
  return frames[steps.back().frame];
}

TCursorFile DecodeCursorFile(std::span<const uint8_t> bytes) {
  const Bytes file(bytes);
  if (file.HasTag(0, "RIFF")) return DecodeAnimatedCursor(file);
  TCursorFile cursor;
  cursor.frames.push_back(DecodeIconFile(file));
  cursor.steps.push_back(TCursorStep{0, 0});
  return cursor;
}

std::shared_ptr<const TCursorFile> LoadCursorFile(std::string_view name) {
  const int64_t size = FileSizeOf(name);
  if (size < 0 || size > kMaxCursorFileBytes) return nullptr;
  try {
    TMemoryStream stream;
    stream.LoadFromFile(name);
    return std::make_shared<const TCursorFile>(DecodeCursorFile(stream.Bytes()));
  } catch (const Exception&) {
    return nullptr;
  }
}
