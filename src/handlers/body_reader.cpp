// Reading received bodies field by field.
#include "handlers/body_reader.h"

#include "common/errors.h"

uint8_t TBodyReader::Byte() {
  if (Remaining() < 1) throw EReadError();
  return static_cast<uint8_t>(body_[at_++]);
}

uint16_t TBodyReader::Word() {
  const uint8_t low = Byte();
  return static_cast<uint16_t>(low | (Byte() << 8));
}

int32_t TBodyReader::Long() {
  const uint16_t low = Word();
  return static_cast<int32_t>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(Word()) << 16));
}

std::string TBodyReader::Bytes(size_t count) {
  if (Remaining() < count) throw EReadError();
  std::string out(body_.substr(at_, count));
  at_ += count;
  return out;
}

std::string TBodyReader::ShortText() {
  return Bytes(Byte());
}

std::string TBodyReader::Rest() {
  return Bytes(Remaining());
}
