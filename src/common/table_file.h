// Reading of the start-up data tables: a signed 32-bit record count followed by fixed-size
// little-endian records, checked against the file size before anything is allocated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/errors.h"
#include "platform/data_files.h"
#include "platform/streams.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "table records are read as they lie in memory");

// Reads every record of the table file. Raises EInOutError when it cannot be opened and EReadError
// when it is too short for its count, or the count is negative or announces more records than the file
// holds; either way the file is named in the error log (once a run).
template <typename Record>
std::vector<Record> ReadTableFile(std::string_view fileName) {
  TFileStream file(fileName, FileMode::OpenRead);
  const auto damaged = [fileName](const std::string& why) {
    NoteUnreadableFile(fileName, why);
    return EReadError("Damaged table file: " + std::string(fileName) + " " + why);
  };
  if (file.Size() < static_cast<int64_t>(sizeof(int32_t))) throw damaged("holds no record count");
  int32_t count = file.ReadValue<int32_t>();
  int64_t available = file.Size() - file.Position();
  if (count < 0 || static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(Record)) > available)
    throw damaged("announces " + std::to_string(count) + " records");
  std::vector<Record> records(static_cast<size_t>(count));
  if (count > 0) file.ReadBuffer(records.data(), records.size() * sizeof(Record));
  return records;
}
