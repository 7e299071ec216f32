// The run-time library's linear congruential generator.
#include "common/random_numbers.h"

#include "platform/clock.h"

// Produces numbers from one shared state, so every draw shifts the sequence for all callers.
uint32_t RandSeed = 0;

uint32_t Random(uint32_t range) {
  RandSeed = RandSeed * 134775813u + 1u;
  // The product needs 64 bits; state 2^31 with range 10 gives 5.
  return static_cast<uint32_t>((static_cast<uint64_t>(RandSeed) * range) >> 32);
}

uint32_t (*AiRandom)(uint32_t range) = Random;

void Randomize() {
  RandSeed = static_cast<uint32_t>(Clock().MonotonicMs() * 1000u);
}

double RandomFraction() {
  RandSeed = RandSeed * 134775813u + 1u;
  return static_cast<double>(RandSeed) / 4294967296.0;
}
