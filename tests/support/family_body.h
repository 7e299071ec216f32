// Bodies of the second-level message families for tests and seeds: a sub-code first (none for the plain
// types such as 133 and 158), then little-endian fields, texts in their three forms (the rest, a one-byte
// length, a fixed width), doubles and the length-prefixed short texts of fixed room. Cut and Empty give the
// broken forms a handler must survive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TFamilyBody {
 public:
  explicit TFamilyBody(uint8_t subCode);
  // A body without a sub-code.
  static TFamilyBody Plain();

  TFamilyBody& Byte(uint32_t value);
  TFamilyBody& Word(uint32_t value);
  TFamilyBody& Long(int64_t value);            // 4 bytes; a negative value gives its two's-complement bytes
  TFamilyBody& Double(double value);           // 8 bytes, IEEE-754, least significant first
  TFamilyBody& Text(const std::string& text);  // a rest text: the bytes as they stand
  TFamilyBody& Counted(const std::string& text);  // one length byte (the text's size, low byte), the text
  // The text in `width` bytes: cut, or padded with `fill`.
  TFamilyBody& Fixed(const std::string& text, size_t width, char fill = '\0');
  // A short text of `room` bytes: a length byte, then the text padded to the room. `length` (default the
  // text's size) may claim more than the room, as a server's byte can.
  TFamilyBody& Short(const std::string& text, size_t room, int length = -1);
  TFamilyBody& Zeros(size_t count);
  TFamilyBody& Raw(const std::string& bytes);

  const std::string& Bytes() const { return bytes_; }
  // The body without its last `dropped` bytes (empty when it has fewer).
  std::string Cut(size_t dropped) const;
  // The first `length` bytes.
  std::string CutAt(size_t length) const;
  // The sub-code alone (the plain types: the empty body).
  std::string Empty() const;
  size_t Size() const { return bytes_.size(); }

 private:
  TFamilyBody() = default;
  std::string bytes_;
  bool plain_ = false;
};
