// Body writers of the player trade's server messages.
#include "support/trade_bodies.h"

#include "support/byte_builder.h"
#include "support/family_body.h"

// Each writer joins its message's fields in wire order, the first three directly and the points
// and coins through TFamilyBody, which is given the sub-code.
std::string TradeOpenBody(int32_t first, int32_t second) {
  return Le32(static_cast<uint32_t>(first)) + Le32(static_cast<uint32_t>(second));
}

std::string TradeItemBody(const TradeItemFields& fields) {
  // The length word 4 covers the two 16-bit values after it; the whole body is 15 bytes.
  return Le8(1) + Le8(1) + Le32(static_cast<uint32_t>(fields.trader)) + Le8(fields.action) + Le16(4) +
         Le16(fields.item) + Le16(fields.secondValue) + Le8(fields.grade) + Le8(fields.count);
}

std::string TradeMoneyBody(int32_t trader, int32_t amount) {
  return Le32(static_cast<uint32_t>(trader)) + Le32(static_cast<uint32_t>(amount));
}

std::string TradePointsBody(int32_t trader, uint16_t points) {
  return TFamilyBody(93).Long(trader).Word(points).Bytes();
}

std::string TradeCoinsBody(int32_t trader, int32_t coins) {
  return TFamilyBody(51).Long(trader).Long(coins).Bytes();
}
