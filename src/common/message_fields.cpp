// The message field codec: writer, reader, field builders and readers, buffer operations, shared instances.
#include "common/message_fields.h"

#include <array>
#include <limits>
#include <memory>

#include "common/errors.h"
#include "common/format.h"

namespace {

constexpr int32_t kMaxBufferSize = 1024;

std::unique_ptr<TNetCommon_Read> sharedReaderOwner;
std::unique_ptr<TNetCommon_Write> sharedWriterOwner;

uint8_t ByteAt(std::string_view text, size_t index) {
  return static_cast<uint8_t>(text[index]);
}

// Little-endian unsigned value of all bytes of a text of at most 8 bytes.
uint64_t LittleEndian(std::string_view text) {
  uint64_t value = 0;
  for (size_t i = text.size(); i-- > 0;) value = (value << 8) | ByteAt(text, i);
  return value;
}

// The first `width` bytes of the text as a little-endian value; bytes missing from a shorter text
// count as 0.
uint64_t LittleEndianPadded(std::string_view text, size_t width) {
  return LittleEndian(text.substr(0, width));
}

}  // namespace

TNetCommon_Read* SharedMessageReader = nullptr;
TNetCommon_Write* SharedMessageWriter = nullptr;

void StartMessageFields() {
  if (!sharedReaderOwner) sharedReaderOwner = std::make_unique<TNetCommon_Read>();
  SharedMessageReader = sharedReaderOwner.get();
  if (!sharedWriterOwner) sharedWriterOwner = std::make_unique<TNetCommon_Write>();
  SharedMessageWriter = sharedWriterOwner.get();
}

// --- Writer ---

bool TNetCommon_Write::AddByte(uint8_t value) {
  text_.push_back(static_cast<char>(value));
  return true;
}

bool TNetCommon_Write::AddWord(uint16_t value) {
  text_ += Int16ToLeBytes(value);
  return true;
}

bool TNetCommon_Write::AddDWord(uint32_t value) {
  text_ += Int32ToLeBytes(RangeChecked<int32_t>(value));
  return true;
}

bool TNetCommon_Write::AddInteger(int32_t value) {
  text_ += Int32ToLeBytes(value);
  return true;
}

bool TNetCommon_Write::AddString16(std::string_view text) {
  text_ += Int16ToLeBytes(RangeChecked<uint16_t>(text.size()));
  text_ += text;
  return !text.empty();
}

// --- Reader ---

void TNetCommon_Read::SetText(std::string text, int32_t position) {
  // The position must stay representable one past the last byte.
  if (position < 1 || text.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw ERangeError();
  }
  text_ = std::move(text);
  position_ = position;
}

bool TNetCommon_Read::TakeField(int32_t width, std::string_view* bytes) {
  // A field cut short by the end of the text (even when the whole text is longer than the field) is
  // not read: it yields 0 or an empty text and the position does not move. Well-formed messages never
  // end inside a field, and this way a reader never runs past the end or skips data it did not read.
  if (width < 0 || BytesLeft() < width) return false;
  if (width == 0) {
    *bytes = {};
    return true;
  }
  // The one place where the 1-based read position becomes a 0-based index into the text.
  const size_t index = static_cast<size_t>(position_ - 1);
  *bytes = std::string_view(text_).substr(index, static_cast<size_t>(width));
  position_ += width;
  return true;
}

uint8_t TNetCommon_Read::ReadByte() {
  std::string_view bytes;
  return TakeField(1, &bytes) ? static_cast<uint8_t>(RawBytesToInt(bytes)) : 0;
}

uint16_t TNetCommon_Read::ReadWord() {
  std::string_view bytes;
  return TakeField(2, &bytes) ? static_cast<uint16_t>(RawBytesToInt(bytes)) : 0;
}

uint32_t TNetCommon_Read::ReadDWord() {
  return RangeChecked<uint32_t>(ReadInteger());
}

int32_t TNetCommon_Read::ReadInteger() {
  std::string_view bytes;
  return TakeField(4, &bytes) ? RawBytesToInt(bytes) : 0;
}

int64_t TNetCommon_Read::ReadInt64() {
  std::string_view bytes;
  return TakeField(8, &bytes) ? RawBytesToInt64(bytes) : 0;
}

std::string TNetCommon_Read::ReadString16() {
  if (AtEnd()) return {};
  const uint16_t length = ReadWord();
  // A length of 0, or a text that ends before the declared length, gives an empty text; the position
  // stays after the length word.
  std::string_view bytes;
  if (length == 0 || !TakeField(length, &bytes)) return {};
  return std::string(bytes);
}

bool TNetCommon_Read::ReadStringToBuffer(std::span<char> buffer) {
  const std::string text = ReadString16();
  if (text.empty()) return false;
  return CopyTextToZeroPaddedBuffer(text, buffer);
}

std::string TNetCommon_Read::ReadRest() {
  if (AtEnd()) return {};
  std::string_view rest;
  TakeField(BytesLeft(), &rest);
  return std::string(rest);
}

// --- Field builders ---

std::string Int16ToLeBytes(uint16_t value) {
  const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  return std::string(bytes, 2);
}

std::string Int32ToLeBytes(int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(value);
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}

std::string BufferToByteString(std::span<const char> buffer, int32_t count) {
  if (count <= 0) return {};
  if (static_cast<size_t>(count) > buffer.size()) throw ERangeError();
  return std::string(buffer.data(), static_cast<size_t>(count));
}

std::string Int64ToSignByteString(int64_t value) {
  if (value >= 0) {
    CheckRange(value, 0, int64_t{0xFFFFFFFF});
  } else {
    CheckRange(value, int64_t{std::numeric_limits<int32_t>::min()}, -1);
  }
  std::string bytes(1, value >= 0 ? '\x01' : '\x00');
  bytes += Int32ToLeBytes(static_cast<int32_t>(static_cast<uint32_t>(value & 0xFFFFFFFF)));
  return bytes;
}

// --- Field readers ---

uint16_t ByteStringToWordAt(std::string_view text, int32_t position) {
  if (position < 1 || static_cast<int64_t>(position) + 1 > static_cast<int64_t>(text.size())) {
    throw ERangeError();
  }
  return static_cast<uint16_t>(LittleEndian(text.substr(static_cast<size_t>(position - 1), 2)));
}

int32_t ByteStringToLongInt(std::string_view text) {
  if (text.size() < 4) throw ERangeError();
  return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(text.substr(0, 4))));
}

int16_t ByteStringToSmallInt(std::string_view text) {
  return static_cast<int16_t>(static_cast<uint16_t>(LittleEndianPadded(text, 2)));
}

int64_t ByteStringToInt64(std::string_view text) {
  return static_cast<int64_t>(LittleEndianPadded(text, 8));
}

double ByteStringToDouble(std::string_view text) {
  return std::bit_cast<double>(LittleEndianPadded(text, 8));
}

bool ByteStringToBool(std::string_view text) {
  if (text.empty()) throw ERangeError();
  return ByteAt(text, 0) == 1;
}

int32_t RawBytesToInt(std::string_view text) {
  switch (text.size()) {
    case 4:
      return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(text)));
    case 2:
    case 1:
      return static_cast<int32_t>(LittleEndian(text));
    default:
      return 0;
  }
}

int64_t RawBytesToInt64(std::string_view text) {
  return text.size() == 8 ? static_cast<int64_t>(LittleEndian(text)) : 0;
}

int64_t SignByteStringToInt64(std::string_view text) {
  const uint8_t flag = text.empty() ? 0 : ByteAt(text, 0);
  const uint32_t bits = static_cast<uint32_t>(LittleEndianPadded(text.substr(text.empty() ? 0 : 1), 4));
  if (flag == 0) return static_cast<int32_t>(bits);
  return bits;
}

// --- Buffer operations ---

void TakeCommandBytes(std::string& text, std::span<char> buffer) {
  const size_t count = buffer.size();
  if (text.size() < count) {
    throw Exception(Format("command string size too small: %zu %zu", count, text.size()));
  }
  if (count > 0) std::memcpy(buffer.data(), text.data(), count);
  text.erase(0, count);
}

int32_t CopyTextToBuffer(std::string_view text, std::span<char> buffer) {
  if (!text.empty() && text.size() <= buffer.size()) std::memcpy(buffer.data(), text.data(), text.size());
  return RangeChecked<int32_t>(text.size());
}

bool CopyTextToZeroPaddedBuffer(std::string_view text, std::span<char> buffer) {
  if (buffer.empty() || buffer.size() > static_cast<size_t>(kMaxBufferSize)) return false;
  std::array<char, kMaxBufferSize> scratch{};
  CopyTextToBuffer(text, scratch);
  std::memcpy(buffer.data(), scratch.data(), buffer.size());
  return true;
}
