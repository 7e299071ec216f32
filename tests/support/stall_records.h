// Record writers of the portable stalls, the confession board and the pass-code table: stall goods
// entries (15 bytes), confession ranking records (563) and list entries (28), and a pass-code table file
// whose code of each row and column PassCodeAt gives.
#pragma once

#include <cstdint>
#include <string>

#include "actors/own/stall_goods.h"

class ScratchDir;

std::string StallGoodsBytes(const TStallGoodsEntry& entry);

struct TConfessionRankFields {
  int32_t popularity = 0;
  int32_t entryId = 0;
  std::string author, text, target, reply, title;
};
std::string ConfessionRankBytes(const TConfessionRankFields& fields);
std::string ConfessionListBytes(int32_t authorId, const std::string& author, const std::string& target,
                                uint16_t popularity);

// The fixture table's code of row and column 1..100: four letters and digits, both cases used.
std::string PassCodeAt(int32_t row, int32_t column);
// The 40,000 bytes of the fixture table.
std::string PassCodeTableBytes();
// Writes dat/PassCode.dat below a resource root.
void WritePassCodeTable(const ScratchDir& resources);
