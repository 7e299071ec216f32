// The card recharge result bodies.
#include "support/recharge_bodies.h"

#include "support/byte_builder.h"

std::string CardRechargeResultBody(uint8_t code, int32_t points, const std::string& cardNumber) {
  // Negative points keep their bit pattern, so -1 becomes FF FF FF FF. An empty card number still
  // writes its length, as two zero bytes.
  std::string body = Le8(code) + Le32(static_cast<uint32_t>(points));
  PutLe16(body, static_cast<uint32_t>(cardNumber.size()));
  return body + cardNumber;
}
