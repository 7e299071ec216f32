// Writer of the tips file for fixtures.
#include "support/tip_file_writer.h"

#include <cstring>

#include "items/item_lists.h"

// Fills a zeroed record and returns its raw bytes, so unused text stays zero; TipFile puts the
// header before such records, its count low byte first (300 becomes 2C 01) and taken as given.
std::string TipBytes(const std::string& number, const std::string& title, const std::string& text) {
  TipRecord tip{};
  tip.Number.assign(number);
  tip.Title.assign(title);
  tip.TextLength = static_cast<uint8_t>(text.size());
  std::memcpy(tip.TextChars, text.data(), text.size());
  return std::string(reinterpret_cast<const char*>(&tip), sizeof tip);
}

std::string TipFile(uint16_t count, const std::string& records) {
  return std::string{'\x01', '\x02', static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)} +
         records;
}
