// The goods table files of the battle-map shop (dat\dthing.tbl and its five siblings): 500 records of 96
// bytes, each an item id, a grade at byte 3 and a signed price at byte 4; the other bytes are filled with
// 0xEE so that a reader of them shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DotaGoodsFixtureRecord {
  int32_t record = 1;  // 1..500
  uint16_t item = 0;
  uint8_t grade = 0;
  int32_t price = 0;
};

// A goods file of `bytes` bytes (48,000 a whole one) with the given records filled, the rest empty.
std::string DotaGoodsFile(const std::vector<DotaGoodsFixtureRecord>& records, size_t bytes = 48000);

// Records 1-3 and 5 filled (record 4 empty): 30001 (grade 1, price 100), 30002 (grade 2, price 250),
// 30003 (grade 200, price -50) and 30005 (grade 5, price 10).
std::vector<DotaGoodsFixtureRecord> StandardDotaGoods();
