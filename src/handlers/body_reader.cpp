// Reading received bodies: field by field, records until the end, counted lists and the shared message
// reader, each raising EReadError at a field the body does not hold.
#include "handlers/body_reader.h"

#include <utility>

#include "common/format.h"
#include "common/message_fields.h"

// Each read of this class ends up here, so the bounds check stands in one place. The name is
// cleared before the check, so it covers one read and can't label a later field. A failed read
// leaves `at_` where it was: in a 5-byte body, Word then Long fails at offset 2 with 3 bytes left.
std::string_view TBodyReader::Take(size_t count) {
  const char* field = std::exchange(field_, nullptr);
  if (Remaining() < count) {
    if (field == nullptr) throw EReadError();
    throw EReadError(Format("body ended reading %s at offset %zu (length %zu)", field, at_, body_.size()));
  }
  const std::string_view bytes = body_.substr(at_, count);
  at_ += count;
  return bytes;
}

uint8_t TBodyReader::Byte() {
  return static_cast<uint8_t>(Take(1)[0]);
}

uint16_t TBodyReader::Word() {
  return ByteStringToWord(Take(2));
}

int32_t TBodyReader::Long() {
  return ByteStringToLongInt(Take(4));
}

// The four bytes are already consumed when ERangeError is raised.
int32_t TBodyReader::NonNegativeLong() {
  const int32_t value = Long();
  if (value < 0) throw ERangeError();
  return value;
}

int64_t TBodyReader::Int64() {
  return ByteStringToInt64(Take(8));
}

double TBodyReader::Double() {
  return ByteStringToDouble(Take(8));
}

int64_t TBodyReader::Tagged() {
  return SignByteStringToInt64(Take(5));
}

std::string TBodyReader::Bytes(size_t count) {
  return std::string(Take(count));
}

void TBodyReader::Skip(size_t count) {
  Take(count);
}

// Reading the length clears the name, so it is kept and set again for the characters. Bytes 03 41
// 42 raise the error at offset 1, since 3 characters are wanted and 2 remain.
std::string TBodyReader::ShortText() {
  const char* field = field_;
  const uint8_t length = Byte();
  field_ = field;
  return Bytes(length);
}

std::string TBodyReader::LongText() {
  const char* field = field_;
  const uint16_t length = Word();
  field_ = field;
  return Bytes(length);
}

std::string TBodyReader::Rest() {
  return Bytes(Remaining());
}

TItemVariant ReadItemVariant(TBodyReader& reader) {
  const uint16_t item = reader.Word();
  const uint16_t valueWord = reader.Word();
  return TItemVariant{item, valueWord, reader.Byte()};
}

// Dividing avoids the overflow that count * minRecordBytes could have. With 10 bytes left and
// records of 4, 10 / 4 = 2, so a count of 3 is refused. A minimum of 0 turns the check off.
size_t CheckedCount(const TBodyReader& reader, uint32_t count, size_t minRecordBytes) {
  if (minRecordBytes != 0 && count > reader.Remaining() / minRecordBytes) throw EReadError();
  return count;
}

namespace {

TNetCommon_Read& SharedReader() {
  if (SharedMessageReader == nullptr) StartMessageFields();
  return *SharedMessageReader;
}

}  // namespace

// Instances share one reader, so constructing another moves the text and position of any still in
// use.
TBodyMessageReader::TBodyMessageReader(const std::string& body) : reader_(SharedReader()) {
  reader_.SetText(body, 1);
}

void TBodyMessageReader::Need(size_t count) const {
  if (Remaining() < count) throw EReadError();
}

size_t TBodyMessageReader::Remaining() const {
  return static_cast<size_t>(reader_.BytesLeft());
}

int32_t TBodyMessageReader::Position() const {
  return reader_.Position();
}

uint8_t TBodyMessageReader::Byte() {
  Need(1);
  return reader_.ReadByte();
}

uint16_t TBodyMessageReader::Word() {
  Need(2);
  return reader_.ReadWord();
}

int32_t TBodyMessageReader::Long() {
  Need(4);
  return reader_.ReadInteger();
}

std::string TBodyMessageReader::LongText() {
  Need(2);
  // Peeks at the length without advancing, because ReadString16 reads it again; the 1-based
  // position 3 is index 2.
  const size_t length =
      ByteStringToWord(std::string_view(reader_.Text()).substr(static_cast<size_t>(reader_.Position() - 1)));
  Need(2 + length);
  return reader_.ReadString16();
}

std::string TBodyMessageReader::Rest() {
  return reader_.ReadRest();
}
