// The message field codec: the message writer and reader, the stand-alone field builders and readers,
// the buffer and bit operations, and the shared reader and writer of all handlers and builders.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Every multi-byte field is little-endian, and the raw copies below rely on the host being so too.
static_assert(std::endian::native == std::endian::little);

// Grows a client message field by field: Clear, AddCodeByte(type), sub-codes, fields, GetText.
class TNetCommon_Write {
 public:
  TNetCommon_Write() = default;  // Create: an empty message

  void Clear() { text_.clear(); }
  // A copy of the message built so far.
  std::string GetText() const { return text_; }

  bool AddByte(uint8_t value);
  // The same as AddByte; builders use it for the type byte and the sub-codes.
  bool AddCodeByte(uint8_t value) { return AddByte(value); }
  bool AddWord(uint16_t value);
  // A dword field carries 0..2,147,483,647: a value of 2^31 or more raises ERangeError.
  bool AddDWord(uint32_t value);
  bool AddInteger(int32_t value);
  // The length as a word, then the bytes. False for an empty text (its length 0 is still appended);
  // a text of more than 65,535 bytes raises ERangeError before anything is appended.
  bool AddString16(std::string_view text);

 private:
  std::string text_;
};

// Walks a received message. The read position is 1-based (1 is the first byte), as the handlers see
// it; a read at or beyond the end yields 0 or an empty text and leaves the position where it is.
class TNetCommon_Read {
 public:
  TNetCommon_Read() = default;  // Create: empty text, position 1

  // Replaces the text and sets the read position (callers pass 1). A position below 1 raises
  // ERangeError, as does a text too long for a 32-bit position.
  void SetText(std::string text, int32_t position);
  // True when the position lies beyond the last byte.
  bool AtEnd() const { return position_ > Length(); }
  // True when the whole text is at least n bytes long.
  bool HasBytes(int32_t n) const { return Length() >= n; }
  // Bytes from the position to the end (0 at the end).
  int32_t BytesLeft() const { return AtEnd() ? 0 : Length() - position_ + 1; }
  int32_t Position() const { return position_; }
  const std::string& Text() const { return text_; }

  uint8_t ReadByte();
  uint16_t ReadWord();
  // A dword field whose top bit is set raises ERangeError (after the field has been read).
  uint32_t ReadDWord();
  int32_t ReadInteger();
  int64_t ReadInt64();
  std::string ReadString16();
  // Reads a string16 and writes exactly buffer.size() bytes of it (1..1024) into the buffer: zero-padded
  // when shorter, cut when longer, all zeros when the text is longer than 1024 bytes. False, with the
  // buffer untouched, for an empty text or a size outside 1..1024 (the string16 is read all the same).
  bool ReadStringToBuffer(std::span<char> buffer);
  // All bytes from the position to the end; the position moves to length + 1.
  std::string ReadRest();

 private:
  int32_t Length() const { return static_cast<int32_t>(text_.size()); }
  // Takes the next `width` bytes and advances past them; false (position unchanged) when fewer remain.
  bool TakeField(int32_t width, std::string_view* bytes);

  std::string text_;
  int32_t position_ = 1;
};

// The one reader and the one writer shared by all server-message handlers and message builders.
// Owned by the codec module; made by StartMessageFields and kept for the whole run.
extern TNetCommon_Read* SharedMessageReader;
extern TNetCommon_Write* SharedMessageWriter;
// Module start-up of the codec: makes the shared reader, then the shared writer. Calling it again keeps
// the instances already made.
void StartMessageFields();

// --- Stand-alone field builders ---

// 2 bytes: low byte, high byte.
std::string Int16ToLeBytes(uint16_t value);
// 4 bytes, least significant first (the two's-complement bytes of a negative value).
std::string Int32ToLeBytes(int32_t value);
// The 8 bytes of a 64-bit integer or a double as held in memory, least significant first.
template <typename T>
requires(sizeof(T) == 8 && std::is_trivially_copyable_v<T>) std::string QwordToByteString(const T& value) {
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &value, 8);
  return bytes;
}
// `count` bytes of the buffer; empty when count is 0 or less. A count beyond the buffer raises ERangeError.
std::string BufferToByteString(std::span<const char> buffer, int32_t count);
// 5 bytes: 1 when the value is at least 0 (else 0), then the low 32 bits, least significant first.
// Non-negative values must be below 2^32, negative ones at least -2^31; others raise ERangeError.
std::string Int64ToSignByteString(int64_t value);

// --- Stand-alone field readers (positions in the text count from 1) ---

// Bytes `position` and `position`+1 as an unsigned 16-bit value; either byte outside the text raises
// ERangeError.
uint16_t ByteStringToWordAt(std::string_view text, int32_t position);
inline uint16_t ByteStringToWord(std::string_view text) {
  return ByteStringToWordAt(text, 1);
}
// Bytes 1 to 4 as a signed 32-bit value; a text of fewer than 4 bytes raises ERangeError.
int32_t ByteStringToLongInt(std::string_view text);
// Raw copies of the first 2 or 8 bytes; bytes missing from a shorter text count as 0.
int16_t ByteStringToSmallInt(std::string_view text);
int64_t ByteStringToInt64(std::string_view text);
double ByteStringToDouble(std::string_view text);
// True when byte 1 equals 1; an empty text raises ERangeError.
bool ByteStringToBool(std::string_view text);
inline bool ByteIsOne(uint8_t value) {
  return value == 1;
}
// By the text's length: 4 bytes signed 32-bit, 2 bytes unsigned 16-bit, 1 byte that byte, else 0.
int32_t RawBytesToInt(std::string_view text);
// An 8-byte text as a signed 64-bit value; any other length gives 0.
int64_t RawBytesToInt64(std::string_view text);
// The five-byte signed field: flag 0 reads bytes 2 to 5 as a signed 32-bit value, any other flag as an
// unsigned one. Bytes missing from a shorter text count as 0.
int64_t SignByteStringToInt64(std::string_view text);

// Other names of the same operations, used by parts of the client.
inline int32_t ByteStringToInt(std::string_view text) {
  return ByteStringToLongInt(text);
}
inline int32_t RawStringToLong(std::string_view text) {
  return ByteStringToLongInt(text);
}
inline uint16_t RawStringToWord(std::string_view text) {
  return ByteStringToWord(text);
}
inline std::string WordToRawBytes(uint16_t value) {
  return Int16ToLeBytes(value);
}
inline std::string DWordToRawBytes(int32_t value) {
  return Int32ToLeBytes(value);
}

// --- Buffer and bit operations ---

// Moves the first buffer.size() bytes of the text into the buffer and deletes them from the text. A
// shorter text raises Exception "command string size too small: <count> <length>" and changes nothing.
void TakeCommandBytes(std::string& text, std::span<char> buffer);
// Copies the text's bytes to the start of the buffer when they fit (no terminator); returns the text's
// length either way (0 for an empty text, which copies nothing).
int32_t CopyTextToBuffer(std::string_view text, std::span<char> buffer);
// Writes exactly buffer.size() bytes (1..1024): the text zero-padded, or cut, or all zeros for a text
// of more than 1024 bytes. False, with nothing written, for a size outside 1..1024.
bool CopyTextToZeroPaddedBuffer(std::string_view text, std::span<char> buffer);

// True when every bit set in the mask is set in the value.
inline bool HasAllBits(uint8_t value, uint8_t mask) {
  return (value & mask) == mask;
}
inline bool HasAllBits16(uint16_t value, uint16_t mask) {
  return (value & mask) == mask;
}
inline bool HasAllBits32(uint32_t value, uint32_t mask) {
  return (value & mask) == mask;
}
