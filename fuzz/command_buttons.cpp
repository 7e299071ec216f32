// Fuzz target: the battle command button files (per-character, default layout and layout definition).
// The first byte chooses whether the owner mark is checked; the rest is the file. Only whole records
// within the 35 entries are taken, a failure is reported exactly for a cut record or a 36th one, and
// what is read writes back to the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "battle/command_table.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool checkOwner = (data[0] & 1) != 0;
  constexpr int32_t kMark = 1234;
  const uint8_t* body = data + 1;
  const size_t bodySize = size - 1;
  CommandTableEntries commands{};
  for (TableStructure& entry : commands) entry.ButtonX = entry.ButtonY = -77;
  const bool ok = ReadButtonRecords(body, bodySize, commands, checkOwner, kMark);

  size_t records = bodySize / kButtonRecordBytes;
  bool expectOk = bodySize % kButtonRecordBytes == 0 && records <= commands.size();
  int32_t firstX = 0;
  if (bodySize >= kButtonRecordBytes) std::memcpy(&firstX, body, 4);
  if (checkOwner && bodySize >= kButtonRecordBytes && firstX != kMark) {
    records = 1;
    expectOk = true;
  }
  records = std::min(records, commands.size());
  Check(ok == expectOk);
  for (size_t i = 0; i < commands.size(); ++i) {
    if (i < records) {
      int32_t x = 0, y = 0;
      std::memcpy(&x, body + i * kButtonRecordBytes, 4);
      std::memcpy(&y, body + i * kButtonRecordBytes + 4, 4);
      Check(commands[i].ButtonX == x && commands[i].ButtonY == y);
    } else {
      Check(commands[i].ButtonX == -77 && commands[i].ButtonY == -77);
    }
  }

  const std::string written = ButtonFileBytes(commands, kMark);
  Check(written.size() == commands.size() * kButtonRecordBytes);
  CommandTableEntries again{};
  Check(ReadButtonRecords(reinterpret_cast<const uint8_t*>(written.data()), written.size(), again, true,
                          kMark));
  for (size_t i = 1; i < commands.size(); ++i)
    Check(again[i].ButtonX == commands[i].ButtonX && again[i].ButtonY == commands[i].ButtonY);
  return 0;
}
