// Little-endian words and longs in byte vectors, for the client's own small files: reading is checked
// (a position past the bytes raises std::out_of_range), writing appends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline uint16_t LeWordAt(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

inline int32_t LeLongAt(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(LeWordAt(bytes, at)) |
                              (static_cast<uint32_t>(LeWordAt(bytes, at + 2)) << 16));
}

inline void PutLeWord(std::vector<uint8_t>& bytes, uint16_t value) {
  bytes.push_back(static_cast<uint8_t>(value));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

inline void PutLeLong(std::vector<uint8_t>& bytes, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  PutLeWord(bytes, static_cast<uint16_t>(u));
  PutLeWord(bytes, static_cast<uint16_t>(u >> 16));
}
