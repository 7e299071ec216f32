// Reads a screenshot side file back: the 256 records unmasked with the file's salt and their texts
// unscrambled, as the side file's keys give them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SideFileEntry {
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t value3 = 0;
  std::string text;
  bool blank = false;  // all 37 bytes zero: never written
};

struct SideFileContents {
  int32_t salt = 0;
  int32_t captureMode = 0;
  int32_t languageMark = 0;
  // Records 0..255; record 0's values are the salt, the mode and the mark as stored.
  std::vector<SideFileEntry> records;
};

// EReadError unless the bytes are one whole side file (9472 bytes).
SideFileContents ReadSideFile(std::string_view bytes);
