// Cursor files: static cursors and icons (.cur, .ico) and animated cursors (RIFF "ACON", .ani),
// decoded into RGB565 pictures with key colour 0 and their hot spots.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/colours16.h"

// One cursor picture: RGB565 pixels, rows from the top, 0 where the cursor is transparent.
struct TCursorImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t hotX = 0;  // the point of the picture that lies on the mouse position
  int32_t hotY = 0;
  std::vector<uint16_t> pixels;
};

// One step of an animation: the frame it shows and for how long.
struct TCursorStep {
  uint32_t frame = 0;
  uint32_t durationMs = 0;  // at least 1 in an animation; 0 for a static cursor
};

// A decoded cursor file: its frames and the steps that show them (one step for a static cursor).
struct TCursorFile {
  std::vector<TCursorImage> frames;
  std::vector<TCursorStep> steps;

  bool Animated() const { return steps.size() > 1; }
  // The frame shown `elapsedMs` after the cursor was set; the steps repeat.
  const TCursorImage& FrameAt(uint64_t elapsedMs) const;
};

// Opaque black of a cursor picture: the near-black that stays apart from the key colour 0.
inline constexpr uint16_t kCursorBlack = kColourNearBlack;
// Bounds of what a cursor file may hold; larger values are refused as broken data.
inline constexpr int32_t kMaxCursorSide = 256;
inline constexpr uint32_t kMaxCursorFrames = 256;
inline constexpr uint32_t kMaxCursorSteps = 1024;
inline constexpr int64_t kMaxCursorFileBytes = 4 * 1024 * 1024;

// Decodes the bytes of a .cur/.ico file or an animated .ani file. Every size, count, offset and chunk
// length is checked against the bytes that hold it; data that breaks the format raises EReadError.
// Images compressed as PNG and animations whose frames are raw bitmaps are refused the same way.
TCursorFile DecodeCursorFile(std::span<const uint8_t> bytes);

// Loads and decodes a cursor file by its game name (as LoadCursorFromFile does); null when the file is
// missing, too large or cannot be decoded.
std::shared_ptr<const TCursorFile> LoadCursorFile(std::string_view name);
