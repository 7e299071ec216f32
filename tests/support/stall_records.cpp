// Record writers of the portable stalls, the confession board and the pass-code table.
#include "support/stall_records.h"

#include <cstring>

#include "features/social/confession_tables.h"
#include "support/test_dirs.h"

// Builds binary fixtures as strings of bytes. The stall and confession writers fill a record and
// copy its memory whole, so the string is as long as the struct and unused room stays zero. The
// pass-code table joins the codes that PassCodeAt computes, so a test can ask PassCodeAt for the
// code the file holds at a cell.
std::string StallGoodsBytes(const TStallGoodsEntry& entry) {
  std::string bytes(sizeof(entry), '\0');
  std::memcpy(bytes.data(), &entry, sizeof(entry));
  return bytes;
}

std::string ConfessionRankBytes(const TConfessionRankFields& fields) {
  ConfessionRankRecord record{};
  record.popularity = fields.popularity;
  record.entryId = fields.entryId;
  record.author.assign(fields.author);
  record.text.assign(fields.text);
  record.target.assign(fields.target);
  record.reply.assign(fields.reply);
  record.title.assign(fields.title);
  std::string bytes(sizeof(record), '\0');
  std::memcpy(bytes.data(), &record, sizeof(record));
  return bytes;
}

std::string ConfessionListBytes(int32_t authorId, const std::string& author, const std::string& target,
                                uint16_t popularity) {
  ConfessionListEntry entry{};
  entry.authorId = authorId;
  entry.author.assign(author);
  entry.target.assign(target);
  entry.popularity = popularity;
  std::string bytes(sizeof(entry), '\0');
  std::memcpy(bytes.data(), &entry, sizeof(entry));
  return bytes;
}

// The code depends on row and column alone. For row 1, column 1 the seed is 12345: 12345 % 55 = 25
// gives 'b', the next seed is 224 + 7919 = 8143, and the whole code is "bDpN".
std::string PassCodeAt(int32_t row, int32_t column) {
  static constexpr char kSymbols[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789";
  // Less one for the closing zero byte, which leaves 55 symbols.
  constexpr uint32_t kCount = sizeof(kSymbols) - 1;
  uint32_t seed = static_cast<uint32_t>((row - 1) * 100 + (column - 1)) * 2654435761u + 12345u;
  std::string code;
  for (int i = 0; i < 4; ++i) {
    code += kSymbols[seed % kCount];
    seed = seed / kCount + static_cast<uint32_t>(i + row) * 7919u;
  }
  return code;
}

std::string PassCodeTableBytes() {
  std::string bytes;
  for (int32_t row = 1; row <= 100; ++row) {
    // Columns run fastest, four bytes each, so row 2, column 1 starts at byte 400.
    for (int32_t column = 1; column <= 100; ++column) bytes += PassCodeAt(row, column);
  }
  return bytes;
}

void WritePassCodeTable(const ScratchDir& resources) {
  resources.Write("dat/PassCode.dat", PassCodeTableBytes());
}
