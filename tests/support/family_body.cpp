/*
 * Builds a message body by appending to one byte string; each writer returns the object itself, so
 * calls chain and their order is the field order. Cut, CutAt and Empty return copies and leave the
 * body as it was, so one body can yield several broken forms.
 */
#include "support/family_body.h"

#include <bit>

#include "support/byte_builder.h"

TFamilyBody::TFamilyBody(uint8_t subCode) {
  PutLe8(bytes_, subCode);
}

// The flag makes Empty return nothing here; otherwise it would take the first field's byte for a
// sub-code.
TFamilyBody TFamilyBody::Plain() {
  TFamilyBody body;
  body.plain_ = true;
  return body;
}

TFamilyBody& TFamilyBody::Byte(uint32_t value) {
  PutLe8(bytes_, value);
  return *this;
}

TFamilyBody& TFamilyBody::Word(uint32_t value) {
  PutLe16(bytes_, value);
  return *this;
}

TFamilyBody& TFamilyBody::Long(int64_t value) {
  PutLe32(bytes_, static_cast<uint32_t>(value));
  return *this;
}

TFamilyBody& TFamilyBody::Double(double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  PutLe32(bytes_, static_cast<uint32_t>(bits));
  PutLe32(bytes_, static_cast<uint32_t>(bits >> 32));
  return *this;
}

TFamilyBody& TFamilyBody::Text(const std::string& text) {
  bytes_ += text;
  return *this;
}

TFamilyBody& TFamilyBody::Counted(const std::string& text) {
  PutLe8(bytes_, static_cast<uint32_t>(text.size()));
  bytes_ += text;
  return *this;
}

TFamilyBody& TFamilyBody::Fixed(const std::string& text, size_t width, char fill) {
  std::string field = text.substr(0, width);
  field.resize(width, fill);
  bytes_ += field;
  return *this;
}

// Only the length byte follows `length`; the field takes room + 1 bytes either way.
TFamilyBody& TFamilyBody::Short(const std::string& text, size_t room, int length) {
  PutLe8(bytes_, static_cast<uint32_t>(length < 0 ? text.size() : static_cast<size_t>(length)));
  return Fixed(text, room);
}

TFamilyBody& TFamilyBody::Zeros(size_t count) {
  bytes_.append(count, '\0');
  return *this;
}

TFamilyBody& TFamilyBody::Raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

// Without the size check the unsigned subtraction would wrap and substr would return the whole
// body.
std::string TFamilyBody::Cut(size_t dropped) const {
  return dropped >= bytes_.size() ? std::string() : bytes_.substr(0, bytes_.size() - dropped);
}

std::string TFamilyBody::CutAt(size_t length) const {
  return bytes_.substr(0, length);
}

std::string TFamilyBody::Empty() const {
  return plain_ || bytes_.empty() ? std::string() : bytes_.substr(0, 1);
}
