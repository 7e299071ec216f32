// The reading idioms of received bodies: every field past the end raises EReadError and nothing is read
// outside the body; records until empty, counted lists and the shared message reader at position 1.
#include "handlers/body_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/message_fields.h"
#include "support/hex_bytes.h"

namespace {

TEST(BodyReaderTest, FieldsAreLittleEndianAndAShortFieldRaisesWithoutMovingPastTheEnd) {
  // The bytes split into FE, 34 12, FF FF FF FF, 01 with FF FF FF FF, 02 with "AB", 03 00 with
  // "xyz", and a last 09. The word has its low byte first, so 34 12 reads as 0x1234.
  const std::string body = HexBytes("FE 34 12 FF FF FF FF 01 FF FF FF FF 02 41 42 03 00 78 79 7A 09");
  TBodyReader reader(body);
  EXPECT_EQ(reader.Byte(), 0xFE);
  EXPECT_EQ(reader.Word(), 0x1234);
  EXPECT_EQ(reader.Long(), -1);
  // The result is wider than 32 bits, so the same four bytes can give 4294967295 here and -1 under
  // mode 0 below.
  EXPECT_EQ(reader.Tagged(), 0xFFFFFFFFLL) << "a mode other than 0 reads the value unsigned";
  EXPECT_EQ(reader.ShortText(), "AB");
  EXPECT_EQ(reader.LongText(), "xyz");
  EXPECT_EQ(reader.Remaining(), 1u);
  // One byte is left, too few for each of these four reads. A failed read must not use it up, and
  // the later Rest still returns 09.
  EXPECT_THROW(reader.Word(), EReadError);
  EXPECT_THROW(reader.Long(), EReadError);
  EXPECT_THROW(reader.Int64(), EReadError);
  EXPECT_THROW(reader.Bytes(2), EReadError);
  EXPECT_EQ(reader.Rest(), HexBytes("09"));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_THROW(reader.Byte(), EReadError);
  const std::string signedValue = HexBytes("00 FF FF FF FF");
  EXPECT_EQ(TBodyReader(signedValue).Tagged(), -1) << "mode 0 reads it signed";

  // Lengths that run past the body.
  const std::string shortText = HexBytes("05 41 42");
  // The length claims 65535 characters while one follows; the short text above claims 5 and has 2.
  const std::string longText = HexBytes("FF FF 41");
  EXPECT_THROW(TBodyReader(shortText).ShortText(), EReadError);
  EXPECT_THROW(TBodyReader(longText).LongText(), EReadError);
}

TEST(BodyReaderTest, ANamedFieldThatIsNotThereIsNamedWithItsOffsetAndTheNameCoversOneReadOnly) {
  const std::string body = HexBytes("07 02 00 03 41");
  struct Case {
    const char* what;
    std::string (*read)(TBodyReader&);
    const char* message;
  };
  const Case cases[] = {
      {"a count",
       [](TBodyReader& r) {
         // One byte is left at offset 4 and a word needs two. The message gives the offset where
         // the failed read began, not the end of the body.
         r.Skip(4);
         return std::to_string(r.Named("count").Word());
       },
       "body ended reading count at offset 4 (length 5)"},
      {"the characters of a text",
       [](TBodyReader& r) {
         // The length byte 03 lies at offset 3 and the characters start at 4, where only one is
         // left. The name covers both parts of the text, so it still appears when the second part
         // fails.
         r.Skip(3);
         return r.Named("name").ShortText();
       },
       "body ended reading name at offset 4 (length 5)"},
      {"an unnamed read after a named one",
       [](TBodyReader& r) {
         // The name is used up by the byte at offset 0. The long then takes offsets 1 to 4, and
         // the failing read at the end has no name, hence the plain message.
         r.Named("kind").Byte();
         r.Long();
         return std::to_string(r.Byte());
       },
       "Stream read error"},
  };
  for (const Case& c : cases) {
    TBodyReader reader(body);
    try {
      c.read(reader);
      ADD_FAILURE() << c.what << " was read";
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
  }
}

TEST(BodyReaderTest, RecordsUntilEmptyStopAtTheBodysEndAndAtACutRecord) {
  std::vector<int> seen;
  auto readPair = [&](TBodyReader& r) {
    const uint8_t a = r.Byte();
    // The second byte is read before push_back runs, so a record cut in its middle adds nothing to
    // seen.
    seen.push_back(a * 256 + r.Byte());
  };
  TBodyReader empty(std::string_view{});
  ReadRecordsUntilEmpty(empty, readPair);
  EXPECT_TRUE(seen.empty()) << "an empty body reads no record";

  // Five bytes give the pairs 0x0102 and 0x0304; the 05 is then read as the start of a third pair
  // whose second byte is missing.
  const std::string cutBody = HexBytes("01 02 03 04 05");
  TBodyReader cut(cutBody);
  EXPECT_THROW(ReadRecordsUntilEmpty(cut, readPair), EReadError);
  EXPECT_EQ(seen, (std::vector<int>{0x0102, 0x0304})) << "the records before the cut are handled";

  // A record whose block is read by another object passes over the bytes that object used.
  const std::string blockBody = HexBytes("02 AA BB 01 CC");
  TBodyReader blocks(blockBody);
  std::vector<std::string> taken;
  ReadRecordsUntilEmpty(blocks, [&](TBodyReader& r) {
    const uint8_t size = r.Byte();
    // RestView does not advance the reader, so the Skip below is what moves it to the next size
    // byte. The body splits into 02 with AA BB and 01 with CC.
    taken.push_back(ToHex(r.RestView().substr(0, size)));
    r.Skip(size);
  });
  EXPECT_EQ(taken, (std::vector<std::string>{"AA BB", "CC"}));

  const std::string stuckBody = HexBytes("01");
  TBodyReader stuck(stuckBody);
  // A callback that reads nothing would repeat forever at the same position, so the loop has to
  // raise instead.
  EXPECT_THROW(ReadRecordsUntilEmpty(stuck, [](TBodyReader&) {}), EReadError)
      << "a record that reads nothing";
}

TEST(BodyReaderTest, ACountPastTheBodyEndsAtTheFirstMissingRecordAndIsRefusedBeforeAnAllocation) {
  const std::string body = HexBytes("FF 00 0A 0B");
  TBodyReader reader(body);
  // FF 00 is 255, and only two bytes remain. CheckedCount compares the count times the record size
  // with what is left: 255 is refused, 2 is accepted.
  const uint16_t count = reader.Word();
  EXPECT_THROW(CheckedCount(reader, count, 1), EReadError);
  EXPECT_EQ(CheckedCount(reader, 2, 1), 2u);
  std::vector<uint8_t> seen;
  // No count check runs first here, so the two records present are handled and the third raises.
  EXPECT_THROW(ReadCountedRecords(reader, count, [&](TBodyReader& r) { seen.push_back(r.Byte()); }),
               EReadError);
  EXPECT_EQ(seen, (std::vector<uint8_t>{0x0A, 0x0B}));
}

TEST(BodyReaderTest, TheSharedMessageReaderStartsAtPositionOneAndRaisesAtAShortField) {
  // The fields are 07, then 500 as F4 01 00 00, then length 4 with "A123", then length 9 with a
  // single character. Positions count from 1, so after the first three fields the reader stands at
  // 1 + 1 + 4 + 2 + 4 = 12.
  TBodyMessageReader reader(HexBytes("07 F4 01 00 00 04 00 41 31 32 33 09 00 41"));
  EXPECT_EQ(reader.Position(), 1);
  EXPECT_EQ(reader.Byte(), 7);
  EXPECT_EQ(reader.Long(), 500);
  EXPECT_EQ(reader.LongText(), "A123");
  EXPECT_EQ(SharedMessageReader->Position(), 12) << "the shared reader is the one that moved";
  EXPECT_THROW(reader.LongText(), EReadError) << "a length past the body";
  EXPECT_THROW(TBodyMessageReader(HexBytes("01 02 03")).Long(), EReadError);
  EXPECT_THROW(TBodyMessageReader("").Byte(), EReadError);
}

}  // namespace
