// Body writers of the supplies window (message 186): the records it fills from (quantities of the
// departure, limits and quantities of the harbour and of the aid) and the harbour's 186/45, which opens
// it for a chosen ship. Every field defaults to zero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/byte_builder.h"

// A departure record: item, quantity.
struct SupplyQuantityFixture {
  uint8_t item = 0;
  uint16_t quantity = 0;
};
// A harbour or aid record: item, limit, quantity.
struct SupplyLimitFixture {
  uint8_t item = 0;
  uint16_t limit = 0;
  uint16_t quantity = 0;
};

inline std::string SupplyQuantityRecords(const std::vector<SupplyQuantityFixture>& records = {}) {
  std::string body;
  for (const SupplyQuantityFixture& r : records) {
    PutLe8(body, r.item);
    PutLe16(body, r.quantity);
  }
  return body;
}

inline std::string SupplyLimitRecords(const std::vector<SupplyLimitFixture>& records = {}) {
  std::string body;
  for (const SupplyLimitFixture& r : records) {
    PutLe8(body, r.item);
    PutLe16(body, r.limit);
    PutLe16(body, r.quantity);
  }
  return body;
}

// 186/45: the supplies of the ship chosen at the harbour.
inline std::string HarbourSupplyBody(const std::vector<SupplyLimitFixture>& records = {}) {
  std::string body = Le8(45);
  body += SupplyLimitRecords(records);
  return body;
}
