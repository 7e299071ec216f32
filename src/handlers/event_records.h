// The runs of fixed-size records in the server's event messages: records are read from the front while
// a byte remains, and a record cut short by the end of the body is read as far as it goes, its missing
// bytes as zero.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

#include "handlers/body_reader.h"

// One record of `size` bytes from the front; one cut short by the end of the body is padded with zeros.
inline std::string ReadPaddedRecord(TBodyReader& reader, size_t size) {
  std::string bytes = reader.Bytes(std::min(size, reader.Remaining()));
  bytes.resize(size, '\0');
  return bytes;
}

// Calls `readRecord(record)` with a reader over each record of `size` bytes, the last one padded with
// zeros; `readRecord` may stop the run by returning false.
template <typename ReadRecord>
void ReadPaddedRecords(TBodyReader& reader, size_t size, ReadRecord&& readRecord) {
  while (!reader.AtEnd()) {
    const std::string bytes = ReadPaddedRecord(reader, size);
    TBodyReader record(bytes);
    if constexpr (std::is_same_v<decltype(readRecord(record)), bool>) {
      if (!readRecord(record)) return;
    } else {
      readRecord(record);
    }
  }
}
