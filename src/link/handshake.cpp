// The handshake results and the check calculators.
#include "link/handshake.h"

#include <cmath>

#include "common/errors.h"
#include "common/link_tables.h"
#include "link/game_state_hooks.h"

// Turns four challenge bytes into a set of numbers and computes the check bytes of guarded
// messages from them. HandshakeRoutine stores the set in this global, which the accessors and the
// numbered check functions read, so it has to run before their answers mean anything.
// CheckByteForChoice reduces a choice by the stored divisor to pick a calculator; ComputeCheckByte
// then combines the role id, one stored value and a table row. It takes the results as an
// argument, so it also works on a set that was never stored.
HandshakeResults Handshake;

HandshakeResults DeriveHandshakeResults(std::string_view challenge) {
  if (challenge.size() != 4) {
    throw ERangeError("Handshake challenge of " + std::to_string(challenge.size()) + " bytes");
  }
  uint32_t c = 0;
  // The first byte is the lowest: bytes 01 02 03 04 give 0x04030201. Going through uint8_t keeps a
  // byte of 0x80 or more from being sign-extended over the higher ones.
  for (size_t i = 0; i < 4; ++i) c |= static_cast<uint32_t>(static_cast<uint8_t>(challenge[i])) << (8 * i);
  c ^= kHandshakeKey;

  HandshakeResults r;
  // Row and column are successive digits of one number: with 10 rows and 110 columns, 1234 gives
  // row 4 and column 123 % 110 = 13.
  r.headerRow = static_cast<int32_t>(c % kHeaderRows);
  r.headerColumn = static_cast<int32_t>((c / kHeaderRows) % kHeaderColumns);
  // The added 1 keeps zero free to mean that no handshake has run; an upper half of 255 gives 0 +
  // 1 = 1.
  r.checkDivisor = (c >> 16) % 255 + 1;
  // Quarters, eighths and the like of integers below 2^32: exact in every width they are kept in.
  r.keySeedValue = (c & 0xFFFFu) / 4.0;
  r.firstDouble = (c >> 4) / 8.0;
  r.secondDouble = (c >> 8) / 16.0;
  r.singleValue = static_cast<float>(c & 0xFFFu) / 2.0f;
  r.secondReal = (c >> 12) / 32.0;
  // Widening before the multiplication forms the product in 64 bits instead of wrapping at 32.
  r.int64Value = static_cast<int64_t>(c) * kHandshakeFactor;
  return r;
}

void HandshakeRoutine(std::string_view challenge) {
  Handshake = DeriveHandshakeResults(challenge);
}

long double HandshakeSingleValue() {
  return Handshake.singleValue;
}

long double HandshakeSecondReal() {
  return Handshake.secondReal;
}

long double HandshakeInt64Value() {
  return static_cast<long double>(Handshake.int64Value);
}

namespace {

// The whole part of a calculator's source; every source is at least 0 and below 2^63.
uint64_t WholePart(CheckSource source, const HandshakeResults& r) {
  long double value = 0;
  switch (source) {
    case CheckSource::KeySeed:
      value = r.keySeedValue;
      break;
    case CheckSource::FirstDouble:
      value = r.firstDouble;
      break;
    case CheckSource::SecondDouble:
      value = r.secondDouble;
      break;
    case CheckSource::Single:
      value = r.singleValue;
      break;
    case CheckSource::SecondReal:
      value = r.secondReal;
      break;
    case CheckSource::Int64:
      value = static_cast<long double>(r.int64Value);
      break;
    case CheckSource::Divisor:
      value = r.checkDivisor;
      break;
  }
  // The negated comparison also catches NaN. The upper bound lies just under 2^63, so the
  // conversion below stays in range.
  if (!(value >= 0) || value >= 9.2e18L) return 0;
  return static_cast<uint64_t>(std::trunc(value));
}

uint8_t CheckByteOfConnection(int32_t index) {
  return ComputeCheckByte(index, Handshake, OwnRoleId());
}

}  // namespace

uint8_t ComputeCheckByte(int32_t index, const HandshakeResults& results, uint32_t roleId) {
  CheckRange(index, 0, 11);
  const CheckCalculator& calc = kCheckCalculators[static_cast<size_t>(index)];
  // Unsigned wrap-around leaves the low byte correct. Role id 1000, multiplier 3, whole part 7 and
  // addend 5 would give 3012, or 0xBC4, and so 0xC4.
  uint64_t sum =
      static_cast<uint64_t>(roleId) * calc.multiplier + WholePart(calc.source, results) + calc.addend;
  return static_cast<uint8_t>(sum & 0xFFu);
}

uint8_t MessageCheckByte0() {
  return CheckByteOfConnection(0);
}
uint8_t MessageCheckByte1() {
  return CheckByteOfConnection(1);
}
uint8_t MessageCheckByte2() {
  return CheckByteOfConnection(2);
}
uint8_t MessageCheckByte3() {
  return CheckByteOfConnection(3);
}
uint8_t MessageCheckByte4() {
  return CheckByteOfConnection(4);
}
uint8_t MessageCheckByte5() {
  return CheckByteOfConnection(5);
}
uint8_t MessageCheckByte6() {
  return CheckByteOfConnection(6);
}
uint8_t MessageCheckByte7() {
  return CheckByteOfConnection(7);
}
uint8_t MessageCheckByte8() {
  return CheckByteOfConnection(8);
}
uint8_t MessageCheckByte9() {
  return CheckByteOfConnection(9);
}
uint8_t MessageCheckByte10() {
  return CheckByteOfConnection(10);
}
uint8_t MessageCheckByte11() {
  return CheckByteOfConnection(11);
}

uint8_t CheckByteForChoice(uint64_t choice) {
  // Before the first handshake there is no divisor; no guarded message is due then, and 0 is safe.
  if (Handshake.checkDivisor == 0) return 0;
  // With a divisor of 100, choice 205 leaves 5 and runs calculator 5, while 250 leaves 50 and
  // yields 0.
  const uint64_t r = choice % Handshake.checkDivisor;
  return r < 12 ? CheckByteOfConnection(static_cast<int32_t>(r)) : 0;
}
