// The server flag sets: bit numbering, tests and changes, the switches' clear and the kind table.
#include "shell/server_flags.h"

#include "common/errors.h"

namespace {

constexpr uint16_t kFirstClearedSwitches = 32;

// The byte and bit of flag `number` (from 1); false when the set has no such flag.
bool Locate(size_t setBytes, uint16_t number, size_t& byte, int32_t& bit) {
  if (number == 0) throw ERangeError("flag number 0");
  byte = static_cast<size_t>(number - 1) / 8;
  bit = number % 8;
  return byte < setBytes;
}

}  // namespace

uint8_t FlagBitMask(bool on, int32_t bit) {
  const auto single = static_cast<uint8_t>(1u << (bit & 7));
  return on ? single : static_cast<uint8_t>(~single);
}

bool TestFlag(std::span<const uint8_t> set, uint16_t number) {
  size_t byte = 0;
  int32_t bit = 0;
  if (!Locate(set.size(), number, byte, bit)) return false;
  return (set[byte] & FlagBitMask(true, bit)) != 0;
}

void ChangeFlag(std::span<uint8_t> set, uint16_t number, bool on) {
  size_t byte = 0;
  int32_t bit = 0;
  if (!Locate(set.size(), number, byte, bit)) return;
  if (on) {
    set[byte] |= FlagBitMask(true, bit);
  } else {
    set[byte] &= FlagBitMask(false, bit);
  }
}

void TServerFlagSets::ClearFirstSwitches() {
  for (uint16_t n = 1; n <= kFirstClearedSwitches; ++n) ChangeFlag(switches, n, false);
}

TKindEntry TServerFlagSets::FindKindEntry(uint8_t kind) const {
  for (const TKindEntry& entry : kinds) {
    if (entry.kind == kind) return entry;
  }
  return {};
}
