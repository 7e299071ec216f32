// Little-endian fields for fixture bytes: each appended to a string (PutLe8, PutLe16, PutLe32) or made
// as a string of its own (Le8, Le16, Le32). A value wider than its field keeps its low bytes, so a negative
// number gives its two's-complement bytes.
#pragma once

#include <cstdint>
#include <string>

inline void PutLe8(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
}

inline void PutLe16(std::string& out, uint32_t value) {
  PutLe8(out, value);
  PutLe8(out, value >> 8);
}

inline void PutLe32(std::string& out, uint32_t value) {
  PutLe16(out, value);
  PutLe16(out, value >> 16);
}

inline std::string Le8(uint32_t value) {
  std::string bytes;
  PutLe8(bytes, value);
  return bytes;
}

inline std::string Le16(uint32_t value) {
  std::string bytes;
  PutLe16(bytes, value);
  return bytes;
}

inline std::string Le32(uint32_t value) {
  std::string bytes;
  PutLe32(bytes, value);
  return bytes;
}
