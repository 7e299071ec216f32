// A bounded little-endian reader over the unpacked bytes of an event script, a map-object file or a
// server message body: every read checks the bytes that remain and raises EReadError when short.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/exceptions.h"

class TArchiveReader {
 public:
  TArchiveReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Remaining() const { return size_ - at_; }
  size_t Position() const { return at_; }

  void Need(uint64_t bytes) const {
    if (bytes > Remaining()) throw EReadError("archive data ends early");
  }
  void Skip(size_t bytes) {
    Need(bytes);
    at_ += bytes;
  }
  uint8_t Byte() {
    Need(1);
    return data_[at_++];
  }
  uint16_t Word() {
    Need(2);
    const auto value = static_cast<uint16_t>(data_[at_] | (data_[at_ + 1] << 8));
    at_ += 2;
    return value;
  }
  int32_t Long() {
    Need(4);
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | data_[at_ + static_cast<size_t>(i)];
    at_ += 4;
    return static_cast<int32_t>(value);
  }
  void Bytes(void* out, size_t count) {
    Need(count);
    std::memcpy(out, data_ + at_, count);
    at_ += count;
  }
  // A count of records of `recordBytes` each that must lie within the remaining bytes (checked before
  // anything is allocated for them).
  size_t Count(size_t recordBytes) {
    const int32_t count = Long();
    if (count < 0) throw EReadError("negative count in archive data");
    Need(static_cast<uint64_t>(count) * recordBytes);
    return static_cast<size_t>(count);
  }
  // A short string field of `fieldBytes` (length byte and characters); a length beyond the field is cut
  // to the field.
  std::string ShortString(size_t fieldBytes) {
    Need(fieldBytes);
    const size_t length = std::min<size_t>(data_[at_], fieldBytes - 1);
    std::string text(reinterpret_cast<const char*>(data_ + at_ + 1), length);
    at_ += fieldBytes;
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};
