// Identity-card number check against a fixed local date, and the bit-field write.
#include "common/id_check.h"

#include <gtest/gtest.h>

#include <string>

#include "common/errors.h"
#include "platform/clock.h"

namespace {

// Today is 7 March 2009 for every test here.
class IdCheck : public ::testing::Test {
 protected:
  void SetUp() override { SetClockSource(&clock); }
  void TearDown() override { SetClockSource(nullptr); }
  FakeClock clock{TSystemTime{2009, 3, 6, 7, 12, 0, 0, 0}};
};

TEST_F(IdCheck, CheckCharacterFollowsMod11) {
  EXPECT_EQ(IdCheckCharacter("11010519491231002"), 'X');  // remainder 2
  EXPECT_EQ(IdCheckCharacter("44030419910306123"), '1');  // remainder 0
  EXPECT_EQ(IdCheckCharacter("44030419910308123"), '2');  // remainder 10
  EXPECT_EQ(IdCheckCharacter("44030419910307123"), '7');
  EXPECT_EQ(IdCheckCharacter("11010519491231002X"), 'X');  // the 18th character is not used
  EXPECT_THROW(IdCheckCharacter("1101051949123100"), ERangeError);
  EXPECT_THROW(IdCheckCharacter("1101051949123100A"), EConvertError);
}

TEST_F(IdCheck, ResultCodes) {
  struct Case {
    const char* number;
    int32_t code;
  };
  const Case cases[] = {
      {"11010519491231002X", kIdValidAdult},
      {"11010519491231002x", kIdValidAdult},  // lower-case x counts as X
      {"110105194912310029", kIdWrongCheckCharacter},
      {"110105194912310", kIdWrongLength},
      {"11010519491231002X1", kIdWrongLength},
      {"", kIdWrongLength},
      {"110105210001010015", kIdWrongCentury},  // otherwise valid
      {"110105179101010010", kIdWrongCentury},
      {"110105199113010015", kIdWrongMonth},
      {"110105199100010012", kIdWrongMonth},
      {"110105199101320016", kIdWrongDayOf31},
      {"110105199101000012", kIdWrongDayOf31},
      {"110105199904310014", kIdWrongDayOf30},
      {"110105199104000018", kIdWrongDayOf30},
      {"110105190002290017", kIdWrongDayOfFebruary},  // 1900 is no leap year
      {"110105199102290015", kIdWrongDayOfFebruary},
      {"110105199102300017", kIdWrongDayOfFebruary},
      {"110105200002290013", kIdValidMinor},  // 29 February 2000 passes the date steps
      {"110105200402290012", kIdValidMinor},
      {"440304199103061231", kIdValidAdult},  // 18 yesterday
      {"440304199103071237", kIdValidMinor},  // 18 today: not yet adult
      {"440304199103081232", kIdValidMinor},
      {"440304199103071245", kIdValidMinor},
      {"110105199101010018", kIdValidAdult},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIdNumber(c.number), c.code) << c.number;
}

TEST_F(IdCheck, AgeComparesYearThenMonthThenDay) {
  clock.SetLocalTime(TSystemTime{2009, 4, 0, 1, 0, 0, 0, 0});
  EXPECT_EQ(CheckIdNumber("440304199103071237"), kIdValidAdult);  // birth month before this month
  clock.SetLocalTime(TSystemTime{2009, 2, 0, 28, 0, 0, 0, 0});
  EXPECT_EQ(CheckIdNumber("440304199103061231"), kIdValidMinor);
  clock.SetLocalTime(TSystemTime{2010, 1, 0, 1, 0, 0, 0, 0});
  EXPECT_EQ(CheckIdNumber("440304199103081232"), kIdValidAdult);
}

TEST_F(IdCheck, NonDigitsRaiseConversionErrors) {
  EXPECT_THROW(CheckIdNumber("1101051A491231002X"), EConvertError);  // century
  EXPECT_THROW(CheckIdNumber("11010519491A31002X"), EConvertError);  // month
  EXPECT_THROW(CheckIdNumber("A1010519491231002X"), EConvertError);  // region, via the check character
  // A failing date step comes before the digits of the check character are read.
  EXPECT_EQ(CheckIdNumber("A10105199113010015"), kIdWrongMonth);
}

TEST(BitField, ReplacesMaskedBitsOfTheWord) {
  struct Case {
    uint16_t mask;
    uint32_t offset;
    uint8_t value;
    uint8_t before0, before1, before2;
    uint8_t after0, after1, after2;
  };
  const Case cases[] = {
      {0x0001, 0, 1, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00},
      {0x0001, 3, 0, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF},
      {0x000F, 6, 0x05, 0x00, 0x00, 0x00, 0x40, 0x01, 0x00},  // spans two bytes
      {0x0003, 9, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00},  // value bits outside the mask are dropped
      {0x00FF, 12, 0xAB, 0x00, 0x00, 0x00, 0x00, 0xB0, 0x0A},
      {0xFFFF, 7, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0xFF},  // the word's top bits stay in the word
  };
  for (const Case& c : cases) {
    uint8_t buffer[3] = {c.before0, c.before1, c.before2};
    SetBitField(buffer, c.mask, c.offset, c.value);
    EXPECT_EQ(buffer[0], c.after0) << c.offset;
    EXPECT_EQ(buffer[1], c.after1) << c.offset;
    EXPECT_EQ(buffer[2], c.after2) << c.offset;
  }
}

TEST(BitField, ClearsThirtyTwoFlagsAndStaysInsideTheBuffer) {
  uint8_t flags[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  for (uint32_t offset = 1; offset <= 32; ++offset) SetBitField(flags, 1, offset, 0);
  const uint8_t expected[6] = {0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(flags[i], expected[i]) << i;

  uint8_t small[5] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_THROW(SetBitField(small, 1, 32, 0), ERangeError);  // the word would take bytes 4 and 5
  EXPECT_EQ(small[4], 0xFF);
  EXPECT_THROW(SetBitField(small, 1, 0xFFFFFFFFu, 0), ERangeError);
  EXPECT_THROW(SetBitField(std::span<uint8_t>(), 1, 0, 0), ERangeError);
}

}  // namespace
