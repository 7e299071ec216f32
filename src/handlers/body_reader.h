// TBodyReader: reads a received message's body from the front, field by field, little-endian. A body
// too short for a field raises EReadError, which ends the handler at that field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TBodyReader {
 public:
  explicit TBodyReader(std::string_view body) : body_(body) {}

  uint8_t Byte();
  uint16_t Word();
  int32_t Long();
  // `count` bytes as they stand.
  std::string Bytes(size_t count);
  // A text behind a one-byte length.
  std::string ShortText();
  // Every byte not read yet.
  std::string Rest();
  size_t Remaining() const { return body_.size() - at_; }
  size_t Position() const { return at_; }

 private:
  std::string_view body_;
  size_t at_ = 0;
};
