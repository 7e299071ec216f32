// Fuzz target of the role palette files (role\girl.pal, role\boy01.pal ...): the input's first byte gives
// the number of files (1 to 6), the rest is cut into that many files of equal size. They are read into
// the palette table; the count must follow from the whole records given and every code must be a short
// upper-case code.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_check.h"
#include "media/role_appearance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t count = 1 + data[0] % 6;
  const size_t each = (size - 1) / count;
  std::vector<std::vector<uint8_t>> files;
  size_t wholeRecords = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* from = data + 1 + i * each;
    files.emplace_back(from, from + each);
    wholeRecords += each / kRolePaletteFileRecordSize;
  }
  static std::vector<RolePaletteRecord> records;  // kept, so that its storage is reused
  const int32_t read = ReadRolePaletteTable(files, records);
  Check(records.size() == size_t{kRolePaletteRecords});
  Check(read >= 0 && read <= kRolePaletteRecords &&
        static_cast<size_t>(read) == std::min<size_t>(wholeRecords, kRolePaletteRecords));
  for (const RolePaletteRecord& record : records) {
    Check(record.code.length <= 6);
    for (char c : record.code.str()) Check(c < 'a' || c > 'z');
  }
  return 0;
}
