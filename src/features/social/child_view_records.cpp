// The child and visit-time records of message 191 sub-codes 67 and 84, read as whole records only.
#include "features/social/child_view_records.h"

#include <algorithm>
#include <cstring>

#include "common/text_utils.h"

namespace {

// Turns message bodies into records by fixed byte offsets. ReadCountedViewRecords settles how many
// records are really there and cuts the body into slices of TRecord::kSize; the two readers pass
// it a lambda that picks the fields out of one slice. The field helpers test no bounds themselves
// and rely on getting a full slice.
uint16_t ViewRecordWord(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

int32_t ViewRecordLong(std::string_view bytes, size_t at) {
  // The halves are joined unsigned, so a set top bit is not shifted into a sign; four bytes of
  // 0xFF give -1.
  const uint32_t low = ViewRecordWord(bytes, at);
  const uint32_t high = ViewRecordWord(bytes, at + 2);
  return static_cast<int32_t>(low | (high << 16));
}

double ViewRecordDouble(std::string_view bytes, size_t at) {
  static_assert(sizeof(double) == 8);
  double value = 0;
  // Copied bytewise because the offsets 2 and 10 need not be aligned for a double.
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// A length byte and 16 bytes of text; a length above 16 is cut to the field at whole characters.
std::string ViewRecordName(std::string_view bytes, size_t at) {
  constexpr size_t kField = 16;
  // Read as unsigned, so a length byte of 200 is cut to 16 instead of turning negative.
  const size_t length = static_cast<uint8_t>(bytes[at]);
  const std::string_view text = bytes.substr(at + 1, kField);
  return std::string(WholeCharacterPrefix(text, std::min(length, kField)));
}

// The whole records the count byte announces and the body holds, each handed over as its bytes.
template <typename TRecord, typename TRead>
std::vector<TRecord> ReadCountedViewRecords(std::string_view body, TRead read) {
  std::vector<TRecord> records;
  // Without this test body.size() - 1 would wrap to a huge number.
  if (body.empty()) return records;
  const size_t announced = static_cast<uint8_t>(body[0]);
  // A count byte of 3 in a body of 130 bytes gives 129 / 63 = 2, so two records are read and the
  // rest is ignored.
  const size_t whole = (body.size() - 1) / TRecord::kSize;
  const size_t count = std::min(announced, whole);
  records.reserve(count);
  for (size_t i = 0; i < count; ++i)
    records.push_back(read(body.substr(1 + i * TRecord::kSize, TRecord::kSize)));
  return records;
}

}  // namespace

std::vector<TChildViewRecord> ReadChildViewRecords(std::string_view body) {
  return ReadCountedViewRecords<TChildViewRecord>(body, [](std::string_view bytes) {
    TChildViewRecord record;
    record.number = ViewRecordWord(bytes, 0);
    record.guardian = static_cast<uint8_t>(bytes[2]);
    record.sex = static_cast<uint8_t>(bytes[3]);
    record.stage = static_cast<uint8_t>(bytes[4]);
    record.takeBack = static_cast<uint8_t>(bytes[5]);
    record.birthday = ViewRecordLong(bytes, 6);
    // Each name takes 17 bytes with its length, hence the offsets 10, 27, 44 and then 61.
    record.name = ViewRecordName(bytes, 10);
    record.fatherName = ViewRecordName(bytes, 27);
    record.motherName = ViewRecordName(bytes, 44);
    record.fatherIntimacy = static_cast<uint8_t>(bytes[61]);
    record.motherIntimacy = static_cast<uint8_t>(bytes[62]);
    return record;
  });
}

bool HoldsAllChildViewRecords(std::string_view body) {
  // Three announced records need 1 + 3 * 63 = 190 bytes. Extra bytes do no harm, and a lone count
  // byte of 0 passes as an empty list.
  return !body.empty() && body.size() - 1 >= static_cast<uint8_t>(body[0]) * TChildViewRecord::kSize;
}

std::vector<TChildVisitTimes> ReadChildVisitTimes(std::string_view body) {
  return ReadCountedViewRecords<TChildVisitTimes>(body, [](std::string_view bytes) {
    TChildVisitTimes times;
    times.number = ViewRecordWord(bytes, 0);
    times.fatherVisit = ViewRecordDouble(bytes, 2);
    times.motherVisit = ViewRecordDouble(bytes, 10);
    return times;
  });
}
