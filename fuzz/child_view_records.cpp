// Fuzz target of the children's visit lists (191/67 and 191/84 after the sub-code): the first byte chooses
// the list. No read may pass the bytes; only whole records are read, never more than the count byte
// announces, and every name fits its 16-byte field.
#include <cstdint>
#include <string_view>

#include "features/social/child_view_records.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t announced = body.empty() ? 0 : static_cast<uint8_t>(body[0]);
  if (data[0] % 2 == 0) {
    const auto records = ReadChildViewRecords(body);
    Check(records.size() <= announced && records.size() * TChildViewRecord::kSize + 1 <= body.size() + 1);
    for (const TChildViewRecord& record : records) {
      Check(record.name.size() <= 16 && record.fatherName.size() <= 16 && record.motherName.size() <= 16);
    }
  } else {
    const auto times = ReadChildVisitTimes(body);
    Check(times.size() <= announced && times.size() * TChildVisitTimes::kSize + 1 <= body.size() + 1);
  }
  return 0;
}
