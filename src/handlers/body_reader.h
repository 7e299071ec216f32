// The reading idioms of received bodies, in one place so that every handler reads the same way:
// TBodyReader for fixed layouts (fields in order from the front), ReadRecordsUntilEmpty for records that
// repeat until the body ends, ReadCountedRecords and CheckedCount for lists behind a count, and
// TBodyMessageReader for bodies read with the shared message reader at read position 1. Every one of
// them raises EReadError at a field the body does not hold, which ends the handler there: what it
// changed before stays changed, and nothing is ever read outside the body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/errors.h"

class TNetCommon_Read;

class TBodyReader {
 public:
  explicit TBodyReader(std::string_view body) : body_(body) {}
  // The reader keeps a view: the body must outlive it.
  explicit TBodyReader(const std::string& body) : body_(body) {}
  explicit TBodyReader(std::string&& body) = delete;

  // Names the next field read, so that a body that ends before it raises EReadError saying "body ended
  // reading <field> at offset N (length L)" (offset and length within the bytes this reader reads):
  // reader.Named("count").Byte(). A text's name covers its length and its characters.
  TBodyReader& Named(const char* field) {
    field_ = field;
    return *this;
  }

  uint8_t Byte();
  // ByteStringToWord: unsigned 16-bit.
  uint16_t Word();
  // ByteStringToLongInt: signed 32-bit (ids, money, clock values).
  int32_t Long();
  // Long for a field the model keeps unsigned (money, amounts, ids): a negative value raises ERangeError.
  int32_t NonNegativeLong();
  // ByteStringToInt64 and ByteStringToDouble: the raw 8 bytes.
  int64_t Int64();
  double Double();
  // TaggedBytesToInt64: a mode byte, then 4 bytes read as signed (mode 0) or unsigned (other modes).
  int64_t Tagged();
  // `count` bytes as they stand.
  std::string Bytes(size_t count);
  // Passes over `count` bytes (a block another object has read from RestView).
  void Skip(size_t count);
  // A text behind a one-byte length.
  std::string ShortText();
  // A text behind a two-byte length.
  std::string LongText();
  // Every byte not read yet.
  std::string Rest();
  std::string_view RestView() const { return body_.substr(at_); }
  size_t Remaining() const { return body_.size() - at_; }
  bool AtEnd() const { return at_ == body_.size(); }
  // Bytes read so far (0-based offset of the next field).
  size_t Position() const { return at_; }

 private:
  std::string_view Take(size_t count);

  std::string_view body_;
  size_t at_ = 0;
  const char* field_ = nullptr;
};

// An item variant as the messages carry it: item id, second value, grade (uses byte), read in that
// order.
struct TItemVariant {
  uint16_t item;
  uint16_t valueWord;
  uint8_t uses;
};
TItemVariant ReadItemVariant(TBodyReader& reader);

// Records until the body is empty: `readRecord(reader)` reads one record from the front, again and again
// while bytes remain. A record that reads nothing is malformed (it would never end the loop). An empty
// body reads no record.
template <typename ReadRecord>
void ReadRecordsUntilEmpty(TBodyReader& reader, ReadRecord&& readRecord) {
  while (!reader.AtEnd()) {
    const size_t before = reader.Position();
    readRecord(reader);
    if (reader.Position() == before) throw EReadError();
  }
}

// A counted list: the count bounds the loop; a count past the body ends the handler at the first record
// that is not there, after the records before it have been handled.
template <typename ReadRecord>
void ReadCountedRecords(TBodyReader& reader, uint32_t count, ReadRecord&& readRecord) {
  for (uint32_t i = 0; i < count; ++i) readRecord(reader);
}

// The count of a list that is stored before it is handled: checked against the bytes that remain (each
// record takes at least `minRecordBytes`) before anything is allocated.
size_t CheckedCount(const TBodyReader& reader, uint32_t count, size_t minRecordBytes);

// The shared message reader (SharedMessageReader) set to the body at read position 1. The shared reader
// answers a field past the end with 0 or an empty text; here such a field raises EReadError instead, so
// that a short body ends the handler as every other idiom does.
class TBodyMessageReader {
 public:
  explicit TBodyMessageReader(const std::string& body);

  uint8_t Byte();
  uint16_t Word();
  int32_t Long();
  // A text behind a two-byte length.
  std::string LongText();
  std::string Rest();
  // The shared reader's 1-based read position.
  int32_t Position() const;
  size_t Remaining() const;

 private:
  void Need(size_t count) const;

  TNetCommon_Read& reader_;
};
