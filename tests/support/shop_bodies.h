// Writers of the NPC shop's server message bodies (after the type byte), each field 0 unless given: the
// goods (9), the prices offered for the own items (27), the purchase reply (10) and the sale reply (52),
// and a copy of any body cut one byte short.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ShopGoodsRecord {
  uint16_t item = 0;
  uint16_t second = 0;
  int32_t price = 0;
};
// 9: the status byte (0 lists goods; 1 and 2 are refusals), then 8 bytes per goods record.
std::string ShopGoodsBody(const std::vector<ShopGoodsRecord>& goods, uint8_t status = 0);

struct ShopOfferRecord {
  uint16_t item = 0;
  uint16_t second = 0;
  uint8_t grade = 0;
  int32_t price = 0;
};
// 27: 9 bytes per offered variant.
std::string ShopOffersBody(const std::vector<ShopOfferRecord>& offers);

struct ShopBoughtRecord {
  uint8_t status = 0;
  uint16_t item = 0;
  uint16_t second = 0;
  uint32_t money = 0;
};
// 10: 9 bytes per record.
std::string ShopBoughtBody(const std::vector<ShopBoughtRecord>& records);

struct ShopSoldRecord {
  uint8_t status = 0;
  uint16_t item = 0;
  uint16_t second = 0;
  uint8_t grade = 0;
  uint32_t money = 0;
};
// 52: 10 bytes per record.
std::string ShopSoldBody(const std::vector<ShopSoldRecord>& records);

// The body without its last byte.
std::string ShopBodyCutShort(const std::string& body);
