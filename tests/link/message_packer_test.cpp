// The field packer of the message builders: widths, length limits of texts and the secret mode's growth.
#include "link/message_packer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/exceptions.h"
#include "support/hex_bytes.h"

namespace {

// The list given to the constructor goes out first, so {28, 1} heads the row as 1C 01. The three
// text calls differ in their length field: String16 writes two bytes (02 00), String8 one (01) and
// Text none.
TEST(MessagePackerTest, FieldsAreLittleEndianAndCutToTheirWidth) {
  TMessagePacker packer({28, 1});
  packer.Byte(0xAB).Word(0x1234).DWord(0x89ABCDEF).String16("ab").String8("c").Text("de");
  EXPECT_EQ(ToHex(packer.Bytes()), "1C 01 AB 34 12 EF CD AB 89 02 00 61 62 01 63 64 65");
}

TEST(MessagePackerTest, TextLengthsAreCheckedAtTheirLimits) {
  TMessagePacker packer({1});
  EXPECT_NO_THROW(packer.String8(std::string(255, 'a')));
  EXPECT_NO_THROW(packer.String16(std::string(65535, 'b')));
  const size_t before = packer.Bytes().size();
  EXPECT_THROW(packer.String8(std::string(256, 'a')), ERangeError);
  EXPECT_THROW(packer.String16(std::string(65536, 'b')), ERangeError);
  EXPECT_EQ(packer.Bytes().size(), before);  // a refused text adds not even its length
}

TEST(MessagePackerTest, SecretPackerKeepsItsBytesWhileMovingToLargerBuffers) {
  TMessagePacker plain({1});
  TMessagePacker secret({1}, TMessagePacker::Secrecy::Secret);
  // Round 0 appends an empty text, so a bare length field is covered too. After 50 rounds each
  // packer holds 1 + 50 * 2 + 1225 = 1326 bytes.
  for (int i = 0; i < 50; ++i) {
    const std::string piece(static_cast<size_t>(i), static_cast<char>('a' + i % 26));
    plain.String16(piece);
    secret.String16(piece);
  }
  EXPECT_EQ(secret.Bytes(), plain.Bytes());
}

TEST(MessagePackerTest, WipeZeroesEveryByte) {
  std::string text = "password";
  { TWipeOnExit wipe(text); }
  // The inner scope has already run the destructor. The text keeps its length of 8 and only its
  // bytes change.
  EXPECT_EQ(text, std::string(8, '\0'));
}

}  // namespace
