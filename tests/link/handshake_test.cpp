// The handshake results and the check calculators, against values worked out by hand.
#include "link/handshake.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "link/game_state_hooks.h"
#include "support/hex_bytes.h"

namespace {

// Feeds one fixed challenge to HandshakeRoutine and checks the stored results, then the check
// bytes computed from those results and this fixed role id. The results live in the global
// Handshake and the id comes through OwnRoleIdHook, so the fixture sets both before each test and
// clears them afterwards. A changed id or challenge would invalidate the table of expected check
// bytes.
uint32_t TestRoleId() {
  return 12345;
}

class HandshakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Handshake = HandshakeResults{};
    OwnRoleIdHook = TestRoleId;
  }
  void TearDown() override {
    Handshake = HandshakeResults{};
    OwnRoleIdHook = nullptr;
  }
};

TEST_F(HandshakeTest, ChallengeSettlesEveryResult) {
  // 11 22 33 44 is 0x44332211; XOR A5C3969A gives c = 0xE1F0B48B = 3,790,649,483.
  HandshakeRoutine(HexBytes("11 22 33 44"));
  EXPECT_EQ(Handshake.headerRow, 9);                 // c mod 10
  EXPECT_EQ(Handshake.headerColumn, 5);              // (c div 10) mod 110
  EXPECT_EQ(Handshake.checkDivisor, 211u);           // (0xE1F0 mod 255) + 1
  // Exact comparison works here and below because the divisors are powers of two, so the quotients
  // have no rounding error.
  EXPECT_EQ(Handshake.keySeedValue, 11554.75);       // 0xB48B / 4
  EXPECT_EQ(Handshake.firstDouble, 29614441.0);      // (c >> 4) / 8
  EXPECT_EQ(Handshake.secondDouble, 925451.25);      // (c >> 8) / 16
  EXPECT_EQ(Handshake.singleValue, 581.5f);          // 0x48B / 2
  EXPECT_EQ(Handshake.secondReal, 28920.34375);      // (c >> 12) / 32
  EXPECT_EQ(Handshake.int64Value, 153532634534877);  // c * 40503
  EXPECT_EQ(HandshakeSingleValue(), 581.5L);
  EXPECT_EQ(HandshakeSecondReal(), 28920.34375L);
  // The product needs 64 bits but stays below 2 to the 53rd, so it converts to floating point
  // without loss.
  EXPECT_EQ(HandshakeInt64Value(), 153532634534877.0L);
}

TEST_F(HandshakeTest, ChallengeOfAnotherLengthChangesNothing) {
  HandshakeRoutine(HexBytes("11 22 33 44"));
  EXPECT_THROW(HandshakeRoutine(HexBytes("11 22 33")), ERangeError);
  EXPECT_THROW(HandshakeRoutine(HexBytes("11 22 33 44 55")), ERangeError);
  // The results of the first, valid challenge must survive both failed calls.
  EXPECT_EQ(Handshake.headerRow, 9);
  EXPECT_EQ(Handshake.checkDivisor, 211u);
}

TEST_F(HandshakeTest, CalculatorsCombineResultsWithTheOwnId) {
  HandshakeRoutine(HexBytes("11 22 33 44"));
  // Calculator 0: 12345 * 3 + 11554 + 17 = 48606, low byte 222; the others alike.
  const uint8_t expected[12] = {222, 235, 183, 161, 36, 171, 163, 20, 9, 141, 234, 57};
  // Listed in calculator order, since the index is matched against expected and printed on
  // failure.
  uint8_t (*const calculators[12])() = {MessageCheckByte0, MessageCheckByte1,  MessageCheckByte2,
                                        MessageCheckByte3, MessageCheckByte4,  MessageCheckByte5,
                                        MessageCheckByte6, MessageCheckByte7,  MessageCheckByte8,
                                        MessageCheckByte9, MessageCheckByte10, MessageCheckByte11};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(calculators[i](), expected[i]) << "calculator " << i;
  // Calculator numbers run from 0 to 11, so 12 is the first one out of range.
  EXPECT_THROW(ComputeCheckByte(12, Handshake, 1), ERangeError);
}

TEST_F(HandshakeTest, ChoiceModuloTheDivisorPicksTheCalculatorOrZero) {
  // The fixture's reset leaves the divisor at 0, and the answer must come without taking a
  // remainder by it.
  EXPECT_EQ(CheckByteForChoice(5), 0);        // no handshake yet: no divisor
  HandshakeRoutine(HexBytes("11 22 33 44"));  // divisor 211
  EXPECT_EQ(CheckByteForChoice(0), MessageCheckByte0());
  // 211 * 7 + 11 is 1488, whose remainder by 211 is 11, the last calculator.
  EXPECT_EQ(CheckByteForChoice(211 * 7 + 11), MessageCheckByte11());
  EXPECT_EQ(CheckByteForChoice(211 + 3), MessageCheckByte3());
  // Remainders 12 to 210 have no calculator and give 0; this line and the next test both ends of
  // that range.
  EXPECT_EQ(CheckByteForChoice(12), 0);
  EXPECT_EQ(CheckByteForChoice(210), 0);
  // The same choice between two handshakes gives the same byte.
  EXPECT_EQ(CheckByteForChoice(4), CheckByteForChoice(4 + 211));
}

}  // namespace
