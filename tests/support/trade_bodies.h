// Body writers of the player trade's server messages (31, 32, 33, 188/93, 172/51), every field 0 unless
// set, for the trade tests and the server's-door seeds.
#pragma once

#include <cstdint>
#include <string>

// 31: the two traders' ids.
std::string TradeOpenBody(int32_t first = 0, int32_t second = 0);
// 32: 1, 1, trader, action (1 put in, 2 taken back), the variant behind its length word 4, grade, count.
struct TradeItemFields {
  int32_t trader = 0;
  uint8_t action = 0;
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t count = 0;
};
std::string TradeItemBody(const TradeItemFields& fields);
// 33: trader and the whole amount offered.
std::string TradeMoneyBody(int32_t trader = 0, int32_t amount = 0);
// 188/93: trader and trade points; 172/51: trader and entertainment coins (sub-code first).
std::string TradePointsBody(int32_t trader = 0, uint16_t points = 0);
std::string TradeCoinsBody(int32_t trader = 0, int32_t coins = 0);
