// The fixed tables of the shipyard and harbour windows: the ship class names (also read by the general
// list window and the shipyard editor), the names of the life skills a ship part asks for, and the
// record of one ship offered for sale in the harbour's sale list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/game_texts.h"

// The eight ship classes 1..8; indexing outside raises ERangeError. The fifth name is kept in GB like
// the others, so that the text drawing shows it.
extern const TextTable<1, 8> ShipClassNames;
// The name of a ship class 1..8; empty for any other class.
std::string ShipKindName(int32_t kind);

// The eleven life skills by number 1..11 (10 fishing, 2 craftsman).
extern const TextTable<1, 11> LifeSkillNames;
// The name of life skill 1..11; empty for any other number (a part record from the file may name one).
std::string LifeSkillName(int32_t skill);

// The fields of the ship records the harbour windows read from a body, one after another; a record cut
// short raises EReadError, a class outside 1..8 or a negative amount ERangeError.
class TShipRecordReader {
 public:
  explicit TShipRecordReader(std::string_view body, size_t at = 0) : body_(body), at_(at) {}
  bool AtEnd() const { return at_ >= body_.size(); }
  size_t Position() const { return at_; }
  uint8_t Byte();
  uint8_t ShipClass();
  int32_t NonNegativeLong();
  // A text behind a one-byte length.
  std::string ShortText();

 private:
  void Need(size_t count) const;
  std::string_view body_;
  size_t at_;
};

// One ship of the sale list: id, class 1..8, price (not negative) and the name as it came (GB).
struct ShipSaleRecord {
  uint8_t id = 0;
  uint8_t shipClass = 0;
  int32_t price = 0;
  std::string name;
};
// The record at `at` of a sale list body (id, class, 4-byte price, name length, name); `at` moves past
// it. A record cut short raises EReadError, a class outside 1..8 or a negative price ERangeError; `at`
// is left where it was then.
ShipSaleRecord ReadShipSaleRecord(std::string_view body, size_t& at);
