// The look records taken apart, the carried light by code and by lamp, and the follower places.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "actors/persons/appearance_records.h"
#include "common/errors.h"
#include "support/person_records.h"

namespace {

// TakeLooksRecord reads one record from the front of the view and moves the view past it, so
// several records can be read in a row from one text. The trailing "tail" proves that exactly the
// record's own bytes are consumed.
TEST(AppearanceRecords, AppearanceRecordIsTakenFromTheFrontAndRemoved) {
  PersonLooks looks;
  looks.x = 0x1234;
  looks.y = 0x0567;
  looks.facing = 6;
  looks.name = "abc";
  looks.schoolId = 11;
  looks.lookCodes[2] = 30005;
  looks.moral = -150;
  looks.lightCode = 4;
  looks.petKind = 9;
  looks.petName = "mao";
  looks.speedLevel = 31;
  const std::string bytes = AppearanceRecordBytes(looks) + "tail";
  std::string_view text = bytes;
  const TAppearanceRecord record = TakeLooksRecord<TAppearanceRecord>(text);
  EXPECT_EQ(text, "tail");
  // The int{} copies each field, so a failure prints a byte as a number and no reference into the
  // record is taken.
  EXPECT_EQ(int{record.x}, 0x1234);
  EXPECT_EQ(int{record.y}, 0x0567);
  EXPECT_EQ(int{record.facing}, 6);
  EXPECT_EQ(record.name.str(), "abc");
  EXPECT_EQ(int{record.schoolId}, 11);
  EXPECT_EQ(int{record.looks.lookCodes[2]}, 30005);
  // Moral travels with 2000 added, which lets an unsigned field hold negative values: -150 becomes
  // 1850.
  EXPECT_EQ(int{record.looks.moralPlus2000}, 1850);
  EXPECT_EQ(int{record.looks.lightCode}, 4);
  EXPECT_EQ(record.looks.petName.str(), "mao");
  EXPECT_EQ(int{record.looks.speedLevel}, 31);
}

// A failed take must leave the view as it was: all 47 bytes are still there after the throw. An
// empty view raises the same error.
TEST(AppearanceRecords, ShortTextRaisesAndStaysWhole) {
  const std::string bytes = ShortAppearanceRecordBytes(PersonLooks{}).substr(0, 47);
  std::string_view text = bytes;
  EXPECT_THROW(TakeLooksRecord<TShortAppearanceRecord>(text), ERangeError);
  EXPECT_EQ(text.size(), 47u);
  std::string_view empty;
  EXPECT_THROW(TakeLooksRecord<TOwnEntryRecord>(empty), ERangeError);
}

// The length byte claims 255 characters, but str() must stop at the 16 the name holds. The scene
// id behind the name shows that the false length does not shift later fields.
TEST(AppearanceRecords, NameLengthBytePastItsFieldIsCutToTheField) {
  PersonLooks looks;
  looks.name = "0123456789abcdef";
  looks.nameLengthByte = 255;
  looks.sceneId = 3345;
  const std::string bytes = OwnEntryRecordBytes(7, looks);
  std::string_view text = bytes;
  const TOwnEntryRecord record = TakeLooksRecord<TOwnEntryRecord>(text);
  EXPECT_EQ(record.name.str(), "0123456789abcdef");
  EXPECT_EQ(int{record.sceneId}, 3345);
}

// The light starts with kind 9 and duration 5, values no code gives, so a code without a light is
// seen to leave both untouched.
TEST(CarriedLight, CodesAndLamps) {
  struct Case {
    uint8_t code;
    bool lit;
    int32_t kind;
  };
  // Kinds do not follow the code's order: 1 and 2 share kind 1, while 3, 4 and 5 give 4, 3 and 2.
  // Codes 0 and 6 lie just outside the lit range.
  for (const Case& c : {Case{0, false, 0}, Case{1, true, 1}, Case{2, true, 1}, Case{3, true, 4},
                        Case{4, true, 3}, Case{5, true, 2}, Case{6, false, 0}}) {
    TCarriedLight light{9, 5};
    EXPECT_EQ(LightOfCode(c.code, light), c.lit) << int{c.code};
    EXPECT_EQ(light.kind, c.lit ? c.kind : 9) << int{c.code};
    EXPECT_EQ(light.duration, c.lit ? 1'000'000u : 5u) << int{c.code};
  }
  struct Lamp {
    uint16_t item;
    int32_t kind;
    uint32_t duration;
  };
  for (const Lamp& l : {Lamp{37001, 1, 600'000}, Lamp{37002, 1, 900'000}, Lamp{37003, 4, 900'000},
                        Lamp{37004, 3, 900'000}, Lamp{37005, 2, 900'000}, Lamp{37006, 1, 300'000}}) {
    TCarriedLight light;
    ASSERT_TRUE(LightOfItem(l.item, light)) << l.item;
    EXPECT_EQ(light.kind, l.kind) << l.item;
    EXPECT_EQ(light.duration, l.duration) << l.item;
  }
  // The first item number past the lamps is refused and the earlier kind stays.
  TCarriedLight light{2, 7};
  EXPECT_FALSE(LightOfItem(37007, light));
  EXPECT_EQ(light.kind, 2);
}

// In these cases the place is the number of present followers ahead of the asking one. The fourth
// flag counts only when CartKind9 asks: with all five present Cart gets a count of 4 and CartKind9
// a count of 5, and with the fourth alone Cart gets 0.
TEST(FollowerPlaces, ByAskingFollower) {
  struct Case {
    TFollowerPresence present;
    TFollowerAsking asking;
    int32_t count, place;
  };
  const TFollowerPresence all{true, true, true, true, true};
  const TFollowerPresence secondAndHorse{false, true, false, false, true};
  const TFollowerPresence fourthOnly{false, false, false, true, false};
  for (const Case& c :
       {Case{all, TFollowerAsking::Cart, 4, 0}, Case{all, TFollowerAsking::CartKind7, 4, 1},
        Case{secondAndHorse, TFollowerAsking::CartKind7, 2, 0}, Case{all, TFollowerAsking::CartKind8, 4, 2},
        Case{secondAndHorse, TFollowerAsking::CartKind8, 2, 1}, Case{all, TFollowerAsking::CartKind9, 5, 3},
        Case{fourthOnly, TFollowerAsking::CartKind9, 1, 0}, Case{fourthOnly, TFollowerAsking::Cart, 0, 0},
        Case{secondAndHorse, TFollowerAsking::Horse, 2, 1}}) {
    const TFollowerPlace place = FollowerPlaceOf(c.present, c.asking);
    EXPECT_EQ(place.count, c.count) << static_cast<int>(c.asking);
    EXPECT_EQ(place.place, c.place) << static_cast<int>(c.asking);
  }
}

}  // namespace
