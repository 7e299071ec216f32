// Tqo_Mem8bit: a picture read from an 8-bit paletted, run-length packed archive entry and kept decoded
// as a 16-bit picture, ready to be pasted. Entries that break the format leave the picture empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "media/mem_pictures.h"

class Tqo_MrgFile;
class TStream;

class Tqo_Mem8bit : public Tqo_MemSur {
 public:
  Tqo_Mem8bit() = default;

  // Reads one picture entry from the entry's read cursor onward (callers seek to the entry's start
  // first) and decodes it into a new buffer. An entry that does not exist, ends early or breaks the
  // format leaves the picture empty (no pixels, size 0); a size whose bytes overflow int32 raises
  // EIntOverflow after emptying the picture.
  void LoadFromArchive(Tqo_MrgFile& archive, int32_t entry);
  // The same from a stream, from its position to its end.
  void LoadFromStream(TStream& stream);

  // Frees an owned buffer and allocates one for width × height (pitch 2 × width).
  void AllocatePixels() { AllocatePixelBuffer(width, height); }
  // Unpacks `height` rows of `width` indices each from the packed bytes into `indices` (width × height
  // bytes). False when the packed bytes run out or a run crosses the end of its row.
  bool UnpackRows(const uint8_t* packed, size_t packedSize, uint8_t* indices) const;

  // Drawing offsets as stored in the entry, kept for the users of the picture.
  int32_t xOffset = 0;
  int32_t yOffset = 0;

 private:
  // Reads exactly the given number of bytes of the entry; only called for bytes that remain.
  using ReadBytes = std::function<void(void* buffer, int32_t count)>;
  void Load(const ReadBytes& read, int64_t remaining);
  // The decoding itself: false when the entry breaks the format (the picture is then emptied).
  bool LoadKeepingBuffer(const ReadBytes& read, int64_t remaining);
  void MakeEmpty();
};
