// The message field codec: every builder and reader against bytes worked out by hand.
#include "common/message_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/errors.h"
#include "support/hex_bytes.h"

namespace {

// Checks the codec in both directions: functions that convert a single value, a writer that
// appends fields, a reader that walks a text by a position counted from 1, and copies between
// texts and fixed buffers. Expected bytes are spelled in hex so that byte order and zero bytes are
// visible. Bad input has two outcomes that callers must tell apart: some calls raise ERangeError,
// others quietly yield 0, an empty text or false. For the reader, the position after a call
// matters as much as the value, since the next field is read from there.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();

// --- Stand-alone builders ---

TEST(FieldBuilders, IntegersAreLittleEndian) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  // The argument's type decides how QwordToByteString reads it: int64_t gives the integer's bytes,
  // a double its IEEE 754 bits. So 1.0, which is 3FF0000000000000, comes out with F0 3F last.
  const Case cases[] = {
      {Int16ToLeBytes(0x1234), "34 12"},
      {Int16ToLeBytes(0), "00 00"},
      {Int16ToLeBytes(0xFFFF), "FF FF"},
      {Int32ToLeBytes(-2), "FE FF FF FF"},
      {Int32ToLeBytes(-1), "FF FF FF FF"},
      {Int32ToLeBytes(0x12345678), "78 56 34 12"},
      {Int32ToLeBytes(std::numeric_limits<int32_t>::min()), "00 00 00 80"},
      {QwordToByteString(int64_t{0x0102030405060708}), "08 07 06 05 04 03 02 01"},
      {QwordToByteString(int64_t{-2}), "FE FF FF FF FF FF FF FF"},
      {QwordToByteString(1.0), "00 00 00 00 00 00 F0 3F"},
      {QwordToByteString(-2.5), "00 00 00 00 00 00 04 C0"},
      {WordToRawBytes(0x0201), "01 02"},
      {DWordToRawBytes(0x7FFFFFFF), "FF FF FF 7F"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToHex(c.actual), c.expected);
}

TEST(FieldBuilders, BufferToByteStringCopiesCountBytes) {
  const std::string source = "abcd";
  EXPECT_EQ(BufferToByteString(source, 3), "abc");
  EXPECT_EQ(BufferToByteString(source, 4), "abcd");
  EXPECT_EQ(BufferToByteString(source, 0), "");
  EXPECT_EQ(BufferToByteString(source, -1), "");
  // A count above the source length raises, while a negative count above is treated like 0.
  EXPECT_THROW(BufferToByteString(source, 5), ERangeError);
  // The explicit length 3 is needed, as a string built from the bare literal would end at the zero
  // byte.
  EXPECT_EQ(ToHex(BufferToByteString(std::string("a\0b", 3), 3)), "61 00 62");
}

// The first byte is 1 for zero and above and 0 for negative values; the low 32 bits follow. Both
// -1 and 4294967295 carry FF FF FF FF, and only the flag tells them apart.
TEST(FieldBuilders, SignByteFieldRoundTrips) {
  struct Case {
    int64_t value;
    const char* bytes;
  };
  const Case cases[] = {
      {0, "01 00 00 00 00"},          {-1, "00 FF FF FF FF"},        {4294967295, "01 FF FF FF FF"},
      {0x12345678, "01 78 56 34 12"}, {kInt32Min, "00 00 00 00 80"}, {-2, "00 FE FF FF FF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToHex(Int64ToSignByteString(c.value)), c.bytes) << c.value;
    EXPECT_EQ(SignByteStringToInt64(HexBytes(c.bytes)), c.value) << c.bytes;
  }
  EXPECT_THROW(Int64ToSignByteString(4294967296), ERangeError);
  // The field covers -2147483648 to 4294967295. kInt32Min is 64 bits wide, so subtracting 1 gives
  // -2147483649 instead of overflowing.
  EXPECT_THROW(Int64ToSignByteString(kInt32Min - 1), ERangeError);
}

TEST(FieldReaders, SignByteFieldFlagChoosesSignedness) {
  struct Case {
    const char* bytes;
    int64_t value;
  };
  // Flag 0 means the bits are read as signed, not that the value is negated: 00 FF FF FF 7F stays
  // 2147483647. Padding comes before the sign is taken, so 00 FF FF is 0x0000FFFF, or 65535, and
  // not -1.
  const Case cases[] = {
      {"02 FF FF FF FF", 4294967295},  // any flag but 0 reads the bits unsigned
      {"00 FF FF FF 7F", 2147483647},
      {"00 FF FF", 65535},  // missing bytes count as 0
      {"01", 0},
      {"", 0},
      {"01 01 00 00 00 99", 1},  // bytes past the field are ignored
  };
  for (const Case& c : cases) EXPECT_EQ(SignByteStringToInt64(HexBytes(c.bytes)), c.value) << c.bytes;
}

// --- Stand-alone readers ---

TEST(FieldReaders, LongIntAndWordReadLittleEndianAndCheckTheirBytes) {
  EXPECT_EQ(ByteStringToLongInt(HexBytes("FE FF FF FF")), -2);
  EXPECT_EQ(ByteStringToLongInt(HexBytes("00 00 00 80")), kInt32Min);
  // Bytes after the fourth are ignored, but a missing one raises.
  EXPECT_EQ(ByteStringToLongInt(HexBytes("78 56 34 12 99")), 0x12345678);
  EXPECT_THROW(ByteStringToLongInt(HexBytes("01 02 03")), ERangeError);
  EXPECT_EQ(ByteStringToInt(HexBytes("02 00 00 00")), 2);
  EXPECT_EQ(RawStringToLong(HexBytes("03 00 00 00")), 3);

  EXPECT_EQ(ByteStringToWord(HexBytes("34 12")), 0x1234);
  EXPECT_EQ(RawStringToWord(HexBytes("FF FF 01")), 0xFFFF);
  // The position counts from 1, so 2 starts at the byte 34. Both bytes must lie in the text, which
  // is why the same position in a two-byte text raises below.
  EXPECT_EQ(ByteStringToWordAt(HexBytes("00 34 12"), 2), 0x1234);
  EXPECT_THROW(ByteStringToWordAt(HexBytes("34 12"), 2), ERangeError);
  EXPECT_THROW(ByteStringToWordAt(HexBytes("34 12"), 0), ERangeError);
  // At the largest position, position + 1 no longer fits in 32 bits, so the bounds check must not
  // depend on that sum.
  EXPECT_THROW(ByteStringToWordAt(HexBytes("34 12"), std::numeric_limits<int32_t>::max()), ERangeError);
  EXPECT_THROW(ByteStringToWord(HexBytes("01")), ERangeError);
  EXPECT_THROW(ByteStringToWord(""), ERangeError);
}

TEST(FieldReaders, RawCopiesCountMissingBytesAsZero) {
  EXPECT_EQ(ByteStringToSmallInt(HexBytes("FE FF")), -2);
  EXPECT_EQ(ByteStringToSmallInt(HexBytes("00 80")), -32768);
  // The missing high byte is 0, giving 0x00FF = 255 and not -1. ByteStringToWord raises on the
  // same input.
  EXPECT_EQ(ByteStringToSmallInt(HexBytes("FF")), 255);
  EXPECT_EQ(ByteStringToSmallInt(""), 0);
  EXPECT_EQ(ByteStringToInt64(HexBytes("08 07 06 05 04 03 02 01 AA")), 0x0102030405060708);
  EXPECT_EQ(ByteStringToInt64(HexBytes("FF FF FF FF FF FF FF FF")), -1);
  EXPECT_EQ(ByteStringToInt64(HexBytes("01 02")), 0x0201);
  EXPECT_EQ(ByteStringToDouble(HexBytes("00 00 00 00 00 00 F0 3F")), 1.0);
  EXPECT_EQ(ByteStringToDouble(HexBytes("00 00 00 00 00 00 04 C0")), -2.5);
  EXPECT_EQ(ByteStringToDouble(""), 0.0);
}

// Only lengths 1, 2 and 4 are read; the other lengths tried here give 0. One and two bytes are
// unsigned, so FF FF is 65535, while four bytes are signed, so FE FF FF FF is -2.
TEST(FieldReaders, RawBytesToIntGoesByLength) {
  struct Case {
    const char* bytes;
    int32_t value;
  };
  const Case cases[] = {
      {"", 0},         {"FF", 255},         {"FF FF", 65535},      {"34 12", 0x1234},
      {"01 02 03", 0}, {"FE FF FF FF", -2}, {"01 02 03 04 05", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RawBytesToInt(HexBytes(c.bytes)), c.value) << c.bytes;
  EXPECT_EQ(RawBytesToInt64(HexBytes("08 07 06 05 04 03 02 81")), static_cast<int64_t>(0x8102030405060708));
  // Seven bytes give 0 here, whereas ByteStringToInt64 would pad them with zeros and return a
  // value.
  EXPECT_EQ(RawBytesToInt64(HexBytes("08 07 06 05 04 03 02")), 0);
}

TEST(FieldReaders, BooleansAndBits) {
  EXPECT_TRUE(ByteStringToBool(HexBytes("01")));
  EXPECT_TRUE(ByteStringToBool(HexBytes("01 00")));
  // Only the value 1 is true, so a nonzero byte such as 02 reads as false.
  EXPECT_FALSE(ByteStringToBool(HexBytes("02")));
  EXPECT_FALSE(ByteStringToBool(HexBytes("00")));
  EXPECT_THROW(ByteStringToBool(""), ERangeError);
  EXPECT_TRUE(ByteIsOne(1));
  EXPECT_FALSE(ByteIsOne(255));

  // The second argument is the mask, and all its bits must be set in the first: 0x0F & 0x05 is
  // 0x05, but 0x0A & 0x05 is 0. A mask of 0 asks for nothing and holds even for the value 0.
  EXPECT_TRUE(HasAllBits(0x0F, 0x05));
  EXPECT_FALSE(HasAllBits(0x0A, 0x05));
  EXPECT_TRUE(HasAllBits(0x00, 0x00));
  EXPECT_TRUE(HasAllBits16(0x8001, 0x8000));
  EXPECT_FALSE(HasAllBits16(0x0FFF, 0x1000));
  EXPECT_TRUE(HasAllBits32(0xFFFFFFFF, 0x80000001));
  EXPECT_FALSE(HasAllBits32(0x7FFFFFFF, 0x80000000));
}

// --- Writer ---

TEST(MessageWriter, BuildsAMessageFieldByField) {
  TNetCommon_Write writer;
  // This byte is there to be discarded: it must not show up in the text after Clear.
  EXPECT_TRUE(writer.AddByte(0x99));
  writer.Clear();
  EXPECT_TRUE(writer.AddCodeByte(193));
  EXPECT_TRUE(writer.AddByte(6));
  EXPECT_TRUE(writer.AddWord(0x1234));
  EXPECT_TRUE(writer.AddDWord(0x7FFFFFFF));
  EXPECT_TRUE(writer.AddInteger(-2));
  EXPECT_TRUE(writer.AddString16("ab"));
  // False does not mean that nothing was added: the empty string still appends its length word,
  // the 00 00 that ends the expected bytes.
  EXPECT_FALSE(writer.AddString16(""));
  EXPECT_EQ(ToHex(writer.GetText()), "C1 06 34 12 FF FF FF 7F FE FF FF FF 02 00 61 62 00 00");
  EXPECT_EQ(writer.GetText(), writer.GetText());  // reading the text leaves it in place
}

// The range is checked before the first byte is appended, so after an error the text still holds
// only whole fields. AddDWord refuses values above 0x7FFFFFFF, and AddString16 refuses lengths
// that its 16-bit length word cannot hold.
TEST(MessageWriter, RangeErrorsAppendNothing) {
  TNetCommon_Write writer;
  writer.AddByte(1);
  EXPECT_THROW(writer.AddDWord(0x80000000u), ERangeError);
  EXPECT_THROW(writer.AddString16(std::string(65536, 'x')), ERangeError);
  EXPECT_EQ(ToHex(writer.GetText()), "01");

  writer.Clear();
  EXPECT_TRUE(writer.AddString16(std::string(65535, 'x')));
  const std::string text = writer.GetText();
  // The 2 bytes of the length word and 65535 letters make 65537.
  ASSERT_EQ(text.size(), 65537u);
  EXPECT_EQ(ToHex(text.substr(0, 3)), "FF FF 78");
}

// --- Reader ---

enum class Op { Byte, Word, DWord, Integer, Int64 };

// Widens each result to 64 bits so that one table can cover all five reads. The final return is
// reached only by a value outside the enumeration.
int64_t RunRead(TNetCommon_Read& reader, Op op) {
  switch (op) {
    case Op::Byte:
      return reader.ReadByte();
    case Op::Word:
      return reader.ReadWord();
    case Op::DWord:
      return reader.ReadDWord();
    case Op::Integer:
      return reader.ReadInteger();
    case Op::Int64:
      return reader.ReadInt64();
  }
  return 0;
}

// A successful read moves the position by the field's width: four bytes from position 2 end at 6.
// A read that lacks bytes yields 0 and leaves the position alone, so a 0 by itself does not tell a
// zero field from a missing one.
TEST(MessageReader, FixedWidthReads) {
  struct Case {
    const char* bytes;
    int32_t start;
    Op op;
    int64_t value;
    int32_t positionAfter;
  };
  const Case cases[] = {
      {"05", 1, Op::Byte, 5, 2},
      {"FF", 1, Op::Byte, 255, 2},
      {"", 1, Op::Byte, 0, 1},
      {"05", 3, Op::Byte, 0, 3},  // beyond the end
      {"34 12", 1, Op::Word, 0x1234, 3},
      {"FF FF", 1, Op::Word, 65535, 3},
      {"34", 1, Op::Word, 0, 1},  // whole text shorter than the field
      {"FF FF FF 7F", 1, Op::DWord, 2147483647, 5},
      {"00 00 00 80", 1, Op::Integer, kInt32Min, 5},
      {"AA 01 02 03 04", 2, Op::Integer, 0x04030201, 6},
      {"01 02 03", 1, Op::Integer, 0, 1},
      {"08 07 06 05 04 03 02 01", 1, Op::Int64, 0x0102030405060708, 9},
      {"00 00 00 00 00 00 00 80", 1, Op::Int64, std::numeric_limits<int64_t>::min(), 9},
      // A field cut short by the end while the whole text is long enough: yields 0, position stays.
      {"01 34", 2, Op::Word, 0, 2},
      {"01 02 03 04 05", 3, Op::Integer, 0, 3},
      {"01 02 03 04 05 06 07 08 09", 3, Op::Int64, 0, 3},
  };
  for (const Case& c : cases) {
    TNetCommon_Read reader;
    reader.SetText(HexBytes(c.bytes), c.start);
    EXPECT_EQ(RunRead(reader, c.op), c.value) << c.bytes << " from " << c.start;
    EXPECT_EQ(reader.Position(), c.positionAfter) << c.bytes << " from " << c.start;
  }
}

// The position goes from 1 to 2 after the byte and to 4 after the word, one past the three bytes,
// which is the end. HasBytes is no test for what remains; AtEnd is.
TEST(MessageReader, WalksAMessageAndStopsAtItsEnd) {
  TNetCommon_Read reader;
  EXPECT_EQ(reader.Position(), 1);
  EXPECT_TRUE(reader.AtEnd());
  reader.SetText(HexBytes("05 34 12"), 1);
  EXPECT_TRUE(reader.HasBytes(3));
  EXPECT_FALSE(reader.HasBytes(4));
  EXPECT_EQ(reader.ReadByte(), 5);
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadWord(), 0x1234);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_TRUE(reader.HasBytes(3));  // the whole text, not what is left
  EXPECT_EQ(reader.ReadWord(), 0);
  EXPECT_EQ(reader.Position(), 4);
  EXPECT_EQ(reader.ReadRest(), "");
  EXPECT_EQ(reader.Position(), 4);
}

TEST(MessageReader, DWordWithTopBitRaises) {
  TNetCommon_Read reader;
  reader.SetText(HexBytes("00 00 00 80"), 1);
  EXPECT_THROW(reader.ReadDWord(), ERangeError);
  // The text is set again so that the second read does not depend on where the raising read left
  // the position.
  reader.SetText(HexBytes("00 00 00 80"), 1);
  EXPECT_EQ(reader.ReadInteger(), kInt32Min);
}

TEST(MessageReader, SetTextPositions) {
  TNetCommon_Read reader;
  // Positions below 1 raise, but one past the end is accepted, as the start at 7 below shows.
  EXPECT_THROW(reader.SetText("abc", 0), ERangeError);
  EXPECT_THROW(reader.SetText("abc", -5), ERangeError);
  reader.SetText("abc", 2);
  EXPECT_EQ(reader.ReadRest(), "bc");
  // A start past the end reads nothing and keeps the position.
  reader.SetText("abc", 7);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadRest(), "");
  EXPECT_EQ(reader.ReadString16(), "");
  EXPECT_EQ(reader.ReadByte(), 0);
  EXPECT_EQ(reader.Position(), 7);
}

// A length word that is present is consumed even if its string does not fit, so 03 00 61 62 gives
// an empty result at position 3 and ReadRest still finds "ab". A length word that is itself cut
// short is not consumed. The steps of a case share one reader, so each expected position builds on
// the step before.
TEST(MessageReader, String16AndRest) {
  struct Step {
    bool string16;  // ReadString16, else ReadRest
    const char* result;
    int32_t positionAfter;
  };
  struct Case {
    const char* bytes;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"00 00", {{true, "", 3}, {false, "", 3}}},
      {"02 00 61 62", {{true, "ab", 5}, {true, "", 5}}},
      {"03 00 61 62", {{true, "", 3}, {false, "ab", 5}}},  // longer than the whole text
      {"01", {{true, "", 1}, {false, "\x01", 2}}},         // the length word itself is cut short
      {"", {{true, "", 1}, {false, "", 1}}},
      // Declared length 5 within a 7-byte text but past its end: empty, position after the length word.
      {"02 00 61 62 05 00 63", {{true, "ab", 5}, {true, "", 7}, {false, "c", 8}}},
  };
  for (const Case& c : cases) {
    TNetCommon_Read reader;
    reader.SetText(HexBytes(c.bytes), 1);
    for (const Step& s : c.steps) {
      const std::string got = s.string16 ? reader.ReadString16() : reader.ReadRest();
      EXPECT_EQ(got, s.result) << c.bytes;
      EXPECT_EQ(reader.Position(), s.positionAfter) << c.bytes;
    }
  }
}

// The length word alone marks the end of the string, so a zero byte inside it is ordinary data.
TEST(MessageReader, String16KeepsEmbeddedZeroBytes) {
  TNetCommon_Read reader;
  reader.SetText(HexBytes("03 00 61 00 62"), 1);
  EXPECT_EQ(ToHex(reader.ReadString16()), "61 00 62");
}

// Sizes 1 to 1024 are accepted: shorter strings are padded with zeros and longer ones cut. An
// empty string or a refused size leaves the buffer as it was. The length word 01 04 is 0x0401 =
// 1025, and a string that long fills the buffer with zeros instead of being cut.
TEST(MessageReader, StringToBufferPadsCutsOrRefuses) {
  struct Case {
    std::string message;
    size_t size;
    bool written;
    std::string expected;  // the first `size` bytes of the buffer afterwards
  };
  const std::string sixLetters = HexBytes("06 00") + "abcdef";
  const std::string twoLetters = HexBytes("02 00") + "ab";
  const std::string tooLong = HexBytes("01 04") + std::string(1025, 'q');
  const Case cases[] = {
      {sixLetters, 4, true, "abcd"},
      {twoLetters, 4, true, HexBytes("61 62 00 00")},
      {twoLetters, 1, true, "a"},
      {tooLong, 4, true, std::string(4, '\0')},
      {HexBytes("00 00"), 4, false, "ZZZZ"},
      {sixLetters, 0, false, ""},
      {sixLetters, 1025, false, std::string(1025, 'Z')},
  };
  for (const Case& c : cases) {
    std::vector<char> buffer(1025, 'Z');
    TNetCommon_Read reader;
    reader.SetText(c.message, 1);
    EXPECT_EQ(reader.ReadStringToBuffer(std::span<char>(buffer.data(), c.size)), c.written) << c.size;
    EXPECT_EQ(ToHex(std::string(buffer.data(), c.size)), ToHex(c.expected)) << c.size;
    // For size 1025 the byte after the buffer would lie outside the vector, so its last byte is
    // checked instead; that case must write nothing anyway.
    EXPECT_EQ(buffer[c.size == 1025 ? 1024 : c.size], 'Z') << "nothing written past the size";
    EXPECT_TRUE(reader.AtEnd()) << "the string16 is read all the same";
  }
}

// --- Buffer operations ---

TEST(BufferOperations, TakeCommandBytesMovesTheFrontOfTheText) {
  std::string text = "abcdef";
  char buffer[4] = {};
  // The span's size sets how many bytes are taken, here the 4 of the array. An empty span, as
  // below, takes none.
  TakeCommandBytes(text, buffer);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  EXPECT_EQ(text, "ef");
  TakeCommandBytes(text, std::span<char>(buffer, 0));
  EXPECT_EQ(text, "ef");
}

// The length is checked before either side is touched, so a caller can keep the text after the
// error. The message gives the wanted size first and then the available one.
TEST(BufferOperations, TakeCommandBytesOnTooShortATextChangesNothing) {
  std::string text = "xyz";
  char buffer[4] = {'Z', 'Z', 'Z', 'Z'};
  try {
    TakeCommandBytes(text, buffer);
    // Reached only if nothing was raised; without it the test would pass silently in that case.
    ADD_FAILURE() << "no error raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "command string size too small: 4 3");
  }
  EXPECT_EQ(text, "xyz");
  EXPECT_EQ(std::string(buffer, 4), "ZZZZ");
}

TEST(BufferOperations, CopyTextToBufferCopiesOnlyWhatFits) {
  char buffer[3] = {'Z', 'Z', 'Z'};
  EXPECT_EQ(CopyTextToBuffer("", buffer), 0);
  // The result is the text's length, not the number of bytes copied: 4 against a 3-byte buffer
  // means that nothing was copied. A text of exactly 3 bytes fits, as no terminator is added, and
  // a shorter one leaves the remaining bytes alone.
  EXPECT_EQ(CopyTextToBuffer("abcd", buffer), 4);
  EXPECT_EQ(std::string(buffer, 3), "ZZZ");
  EXPECT_EQ(CopyTextToBuffer("ab", buffer), 2);
  EXPECT_EQ(std::string(buffer, 3), "abZ");
  EXPECT_EQ(CopyTextToBuffer("xyz", buffer), 3);
  EXPECT_EQ(std::string(buffer, 3), "xyz");
}

TEST(BufferOperations, ZeroPaddedCopyWritesExactlyTheSize) {
  char buffer[5] = {'Z', 'Z', 'Z', 'Z', 'Z'};
  // An empty text still clears the buffer and returns true, unlike ReadStringToBuffer, which
  // refuses an empty string. Only the empty buffer gives false.
  EXPECT_TRUE(CopyTextToZeroPaddedBuffer("", std::span<char>(buffer, 2)));
  EXPECT_EQ(ToHex(std::string(buffer, 5)), "00 00 5A 5A 5A");
  EXPECT_FALSE(CopyTextToZeroPaddedBuffer("abc", std::span<char>(buffer, 0)));
}

TEST(SharedInstances, StartUpMakesThemOnce) {
  StartMessageFields();
  TNetCommon_Read* reader = SharedMessageReader;
  TNetCommon_Write* writer = SharedMessageWriter;
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(writer, nullptr);
  // A second start must keep the same objects, or pointers taken after the first would no longer
  // be the shared ones.
  StartMessageFields();
  EXPECT_EQ(SharedMessageReader, reader);
  EXPECT_EQ(SharedMessageWriter, writer);
}

}  // namespace
