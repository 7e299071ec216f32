// The wedding records and lists read from the marriage messages.
#include "features/social/wedding_records.h"

#include <cstring>

#include "common/errors.h"
#include "common/message_fields.h"
#include "media/item_table_view.h"

namespace {

// On the wire a prize is two bytes of item, two of attribute and one of uses, without padding.
constexpr size_t kWeddingPrizeBytes = 5;

// The low byte comes first: 0x34, 0x12 gives 0x1234. The casts to uint8_t keep bytes from 0x80 up
// from being sign-extended. The caller ensures that both bytes exist.
uint16_t WeddingWordAt(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

}  // namespace

TWeddingRecord ReadWeddingRecord(std::string_view bytes) {
  // The check must precede the copy, which always takes the full record size. Longer input is
  // accepted and its rest ignored, which the booking list relies on.
  if (bytes.size() < kWeddingRecordBytes) throw EReadError("wedding record cut short");
  TWeddingRecord record{};
  std::memcpy(&record, bytes.data(), kWeddingRecordBytes);
  return record;
}

TWeddingBookingList ReadWeddingBookingList(std::string_view body) {
  if (body.size() < 4) throw EReadError("wedding booking without its base time");
  TWeddingBookingList list;
  std::memcpy(&list.baseTime, body.data(), sizeof(list.baseTime));
  // The subtraction cannot wrap, because at only advances over bytes known to be there. An
  // incomplete last entry is ignored.
  for (size_t at = 4; body.size() - at >= 1 + kWeddingRecordBytes; at += 1 + kWeddingRecordBytes) {
    const auto slot = static_cast<uint8_t>(body[at]);
    // A slot outside the grid is a range error that ends the message: no window opens.
    if (slot < 1 || slot > kWeddingSlots) throw ERangeError();
    list.entries.push_back({slot, ReadWeddingRecord(body.substr(at + 1))});
  }
  return list;
}

std::vector<TWeddingPrize> ReadWeddingPrizeList(std::string_view body) {
  std::vector<TWeddingPrize> prizes;
  // A tail shorter than 5 bytes is ignored: 17 bytes give three prizes, 20 bytes throw.
  for (size_t at = 0; body.size() - at >= kWeddingPrizeBytes; at += kWeddingPrizeBytes) {
    // Three prizes at most: a fourth is a range error that ends the message.
    if (prizes.size() == kWeddingPrizeSlots) throw ERangeError();
    prizes.push_back(
        {WeddingWordAt(body, at), WeddingWordAt(body, at + 2), static_cast<uint8_t>(body[at + 4])});
  }
  return prizes;
}

// Writes the layout ReadWeddingPrizeList reads; empty slots are written too, so the length is
// fixed.
std::string WeddingPrizeBytes(const std::array<TWeddingPrize, kWeddingPrizeSlots>& prizes) {
  std::string bytes;
  for (const TWeddingPrize& prize : prizes) {
    bytes += Int16ToLeBytes(prize.item) + Int16ToLeBytes(prize.attribute);
    bytes += static_cast<char>(prize.uses);
  }
  return bytes;
}

std::vector<std::string> ReadCountedNames(std::string_view bytes) {
  std::vector<std::string> names;
  size_t at = 0;
  while (at < bytes.size()) {
    const auto length = static_cast<uint8_t>(bytes[at]);
    // A name cut short ends the reading and is dropped, while the names before it are kept. A
    // length of 0 gives an empty name.
    if (bytes.size() - at - 1 < length) break;
    names.emplace_back(bytes.substr(at + 1, length));
    at += 1 + length;
  }
  return names;
}

// The length has a single byte, so a name must not exceed 255 bytes.
std::string CountedName(const std::string& name) {
  return static_cast<char>(static_cast<uint8_t>(name.size())) + name;
}

std::string WeddingItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}
