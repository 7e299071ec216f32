// The check value that a confirmed map event carries to the server (message 107): a 32-bit FNV-1a hash
// over the event number and the condition and effect numbers, each as 4 bytes least significant first,
// with a zero separator between the two lists. The server and the test fixtures compute the same value.
#pragma once

#include <cstdint>
#include <vector>

inline uint32_t EventCheckValue(int32_t eventNo, const std::vector<int32_t>& conditions,
                                const std::vector<int32_t>& effects) {
  uint32_t hash = 2166136261u;
  const auto mix = [&hash](int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (v >> shift) & 0xFFu;
      hash *= 16777619u;
    }
  };
  mix(eventNo);
  for (int32_t c : conditions) mix(c);
  mix(0);
  for (int32_t e : effects) mix(e);
  return hash;
}
