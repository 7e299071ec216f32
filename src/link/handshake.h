// The login handshake's results (header row and column of client frames, the check divisor and the
// values behind the check bytes) and the twelve check calculators of guarded messages.
#pragma once

#include <cstdint>
#include <string_view>

// Everything one handshake settles; all 0 before the first one.
struct HandshakeResults {
  int32_t headerRow = 0;      // 0..9
  int32_t headerColumn = 0;   // 0..109
  uint32_t checkDivisor = 0;  // 1..255 once set
  double keySeedValue = 0;    // KeySeedValue (a 48-bit real: every value fits its 40-bit mantissa)
  double firstDouble = 0;
  double secondDouble = 0;
  float singleValue = 0;
  double secondReal = 0;  // a 48-bit real, as KeySeedValue
  int64_t int64Value = 0;
};

// The results of the running connection.
extern HandshakeResults Handshake;

// What 4 challenge bytes settle (the scheme shared with the server); no global is touched.
HandshakeResults DeriveHandshakeResults(std::string_view challenge);
// Runs the handshake over 4 challenge bytes and makes its results those of the connection. A challenge
// of another length raises ERangeError and changes nothing.
void HandshakeRoutine(std::string_view challenge);

// The results' accessors that the calculators read in extended precision.
long double HandshakeSingleValue();
long double HandshakeSecondReal();
long double HandshakeInt64Value();

// Calculator `index` (0..11) over given results and a character id; ERangeError for another index.
uint8_t ComputeCheckByte(int32_t index, const HandshakeResults& results, uint32_t roleId);

// The calculators over the connection's results and the own character's id.
uint8_t MessageCheckByte0();
uint8_t MessageCheckByte1();
uint8_t MessageCheckByte2();
uint8_t MessageCheckByte3();
uint8_t MessageCheckByte4();
uint8_t MessageCheckByte5();
uint8_t MessageCheckByte6();
uint8_t MessageCheckByte7();
uint8_t MessageCheckByte8();
uint8_t MessageCheckByte9();
uint8_t MessageCheckByte10();
uint8_t MessageCheckByte11();

// The check byte a guarded message carries for a choice value (its chosen fields plus the builder's
// constant): calculator r for r = choice mod divisor below 12, else 0; 0 before any handshake.
uint8_t CheckByteForChoice(uint64_t choice);
