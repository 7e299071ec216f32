// Fuzz target: arbitrary packed streams decode within the output capacity and exactly as the classic
// ring decoder does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "media/lzss.h"
#include "support/lzss_packer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the capacity, so that both full and too-small buffers are reached.
  const size_t capacity = static_cast<size_t>(data[0]) * 97;
  ++data;
  --size;
  std::vector<uint8_t> got(capacity), want(capacity);
  int32_t n = LzssDecode(static_cast<int32_t>(size), data, got.data(), got.size());
  int32_t m = LzssRingDecode(data, size, want.data(), want.size());
  if (n != m) std::abort();
  // Only the bytes made count (-1: the whole buffer).
  const size_t made = n < 0 ? capacity : static_cast<size_t>(n);
  if (!std::equal(got.begin(), got.begin() + static_cast<ptrdiff_t>(made), want.begin())) std::abort();
  LzssUnpackedSize(data, size);
  return 0;
}
