// Benchmark of the LZSS decoder on a 1 MB picture-like entry, next to the classic ring decoder that
// passes every byte through a 4096-byte window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <vector>

#include "media/lzss.h"
#include "support/lzss_packer.h"

namespace {

// The classic decoder as the format describes it: the window is a ring of 4096 (+18) bytes filled
// with spaces, written from 4078; every output byte is copied into it.
int32_t RingDecode(int32_t packedLength, const uint8_t* packed, uint8_t* output) {
  static uint8_t window[4096 + 18];
  std::memset(window, 0x20, sizeof window);
  uint32_t r = 4078;
  int32_t i = 0;
  int32_t j = LzssUnpackedSize(packed, static_cast<size_t>(packedLength)) != 0 ? 8 : 0;
  uint32_t flags = 0;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (j >= packedLength) break;
      flags = packed[j++] | 0xFF00u;
    }
    if (flags & 1) {
      if (j >= packedLength) break;
      uint8_t c = packed[j++];
      output[i++] = c;
      window[r] = c;
      r = (r + 1) & 4095;
    } else {
      if (packedLength - j < 2) break;
      uint32_t p = packed[j] | (packed[j + 1] & 0xF0u) << 4;
      uint32_t n = (packed[j + 1] & 0x0Fu) + 3;
      j += 2;
      for (uint32_t k = 0; k < n; ++k) {
        uint8_t c = window[(p + k) & 4095];
        output[i++] = c;
        window[r] = c;
        r = (r + 1) & 4095;
      }
    }
  }
  return i;
}

// 512 x 1024 RGB565 pixels: a transparent margin, horizontal gradients, flat shapes and slight noise,
// as in the part frames and map data that are stored packed.
std::vector<uint8_t> PictureRows() {
  constexpr int kWidth = 512, kHeight = 1024;
  std::vector<uint8_t> bytes;
  bytes.reserve(kWidth * kHeight * 2);
  std::mt19937 rng(2024);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint16_t pixel = 0;
      if (x >= 40 && x < kWidth - 40) {
        const int shape = ((x / 64) + (y / 48)) % 4;
        if (shape == 0)
          pixel = 0x7BEF;
        else if (shape == 1)
          pixel = static_cast<uint16_t>(((x & 31) << 11) | ((y & 63) << 5));
        else
          pixel = static_cast<uint16_t>(0x4208 + (y % 7) * 0x0841);
        if (rng() % 16 == 0) pixel ^= static_cast<uint16_t>(rng() & 0x0821);
      }
      bytes.push_back(static_cast<uint8_t>(pixel));
      bytes.push_back(static_cast<uint8_t>(pixel >> 8));
    }
  }
  return bytes;
}

struct Fixture {
  std::vector<uint8_t> plain = PictureRows();
  std::vector<uint8_t> packed = LzssPack(plain, true);
  std::vector<uint8_t> output = std::vector<uint8_t>(plain.size());

  Fixture() {
    // Both decoders must give the entry back before either is timed.
    std::vector<uint8_t> ring(plain.size() + 18);
    int32_t a = LzssDecode(static_cast<int32_t>(packed.size()), packed.data(), output.data(), output.size());
    int32_t b = RingDecode(static_cast<int32_t>(packed.size()), packed.data(), ring.data());
    ring.resize(static_cast<size_t>(b));
    if (a != static_cast<int32_t>(plain.size()) || output != plain || ring != plain) {
      std::cerr << "decoders disagree with the packed entry\n";
      std::abort();
    }
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_LzssDecode(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    int32_t n =
        LzssDecode(static_cast<int32_t>(f.packed.size()), f.packed.data(), f.output.data(), f.output.size());
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.plain.size()));
  state.counters["packed_ratio"] = static_cast<double>(f.packed.size()) / static_cast<double>(f.plain.size());
}
BENCHMARK(BM_LzssDecode);

void BM_RingDecode(benchmark::State& state) {
  Fixture& f = Data();
  std::vector<uint8_t> out(f.plain.size() + 18);
  for (auto _ : state) {
    int32_t n = RingDecode(static_cast<int32_t>(f.packed.size()), f.packed.data(), out.data());
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.plain.size()));
}
BENCHMARK(BM_RingDecode);

}  // namespace
