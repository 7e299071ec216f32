// The attribute weapon tables: where new and listed records go (own and other halves, replacement by
// serial, no room), the wielded weapon's update and removal, whole records only, and the attribute
// lines by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "items/attribute_weapons.h"
#include "services/hud_services.h"
#include "support/byte_builder.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"

namespace {

// The character id Apply passes as its own. Records with this owner go to the table's own half,
// others such as 8000 to the other half.
constexpr int32_t kOwn = 7000;

// A first-table record: serial, owner, then the attribute bytes and a recognisable spare byte.
std::string RecordA(uint16_t serial, int32_t owner, uint8_t kind1 = 0, uint8_t level1 = 0, uint16_t art = 0) {
  // The pieces add up to 24 bytes. Kind1 lies at offset 8, and the marker bytes 0xA7 and 0xBEEF at
  // offsets 7 and 16 are read back as Spare7 and Spare16.
  std::string r = Le16(serial) + Le32(static_cast<uint32_t>(owner)) + Le8(3) + Le8(0xA7) + Le8(kind1) +
                  Le8(level1) + Le8(0) + Le8(0) + Le8(0xAC) + Le8(9) + Le16(100) + Le16(0xBEEF) + Le16(50) +
                  Le16(0) + Le16(art);
  return r;
}

// Second-table record of 25 bytes, with the weapon id at offset 6 and everything after it zero.
std::string RecordB(uint16_t serial, int32_t owner, uint16_t weapon = 0) {
  return Le16(serial) + Le32(static_cast<uint32_t>(owner)) + Le16(weapon) + std::string(17, '\0');
}

class TickerRecorder : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Holds both tables, because each event is offered to both. The ticker is declared before the
// scope that takes its address.
struct AttributeWeaponsTest : ::testing::Test {
  TAttributeWeaponsA a;
  TAttributeWeaponsB b;
  TickerRecorder ticker;
  ScopedGlobal<THudServices> scoped{HudServices, &ticker};

  // The assertion requires the sub-code to be a known one. A failure leaves this helper only, and
  // the calling test goes on.
  void Apply(uint8_t subCode, const std::string& payload, uint16_t wielded = 0) {
    ASSERT_TRUE(ApplyAttributeWeaponEvent(a, b, subCode, payload, kOwn, wielded));
  }
  // Gives the serials in table order with 0 for a free record, so the position of a record is
  // checked along with its presence.
  std::vector<uint16_t> SerialsA() const {
    std::vector<uint16_t> s;
    for (const auto& r : a.records) s.push_back(r.Serial);
    return s;
  }
};

TEST_F(AttributeWeaponsTest, RoleRecordsFillTheirOwnHalves) {
  // Sub-code 75 has a leading word and then any number of records. Records 1 and 2 are the own
  // half, 3 and 4 the others'.
  Apply(75, Le16(0) + RecordA(11, kOwn) + RecordA(12, kOwn) + RecordA(13, 8000));
  EXPECT_EQ(SerialsA(), (std::vector<uint16_t>{11, 12, 13, 0}));
  // A known own serial is replaced in place; a third own weapon finds no room and is dropped.
  Apply(75, Le16(0) + RecordA(12, kOwn, 14, 3) + RecordA(15, kOwn) + RecordA(16, 8000) + RecordA(17, 8000));
  EXPECT_EQ(SerialsA(), (std::vector<uint16_t>{11, 12, 13, 16}));
  // At() counts from one, so At(2) is records[1].
  EXPECT_EQ(int64_t{a.At(2)->Kind1}, 14);
  EXPECT_EQ(int64_t{a.At(2)->Spare7}, 0xA7) << "bytes the client does not read are kept";
  EXPECT_EQ(int64_t{a.At(2)->Spare16}, 0xBEEF);
  // A record cut short at the end is read as far as it goes, its missing bytes as zero.
  Apply(83, Le16(16));
  // Seven bytes keep the serial and the owner. Kind1 at offset 8 is cut away, so it reads 0
  // although 14 was given.
  Apply(75, Le16(0) + RecordA(18, 8000, 14, 3).substr(0, 7));
  EXPECT_EQ(SerialsA(), (std::vector<uint16_t>{11, 12, 13, 18}));
  EXPECT_EQ(int64_t{a.At(4)->OwnerId}, 8000);
  EXPECT_EQ(int64_t{a.At(4)->Kind1}, 0);
}

TEST_F(AttributeWeaponsTest, NewWeaponsAreToldEvenWithoutRoom) {
  Apply(74, RecordA(21, kOwn));
  Apply(74, RecordA(22, kOwn));
  Apply(74, RecordA(23, kOwn));
  EXPECT_EQ(SerialsA(), (std::vector<uint16_t>{21, 22, 0, 0}));
  // Three notices for two stored weapons: the third is told although the own half was full.
  EXPECT_EQ(ticker.notices, std::vector<std::string>(3, GB("获得属性武器")));
  // Sub-code 74 has a single record without a leading word, and 23 of its 24 bytes are refused
  // with an exception, where sub-code 75 fills up with zeros.
  EXPECT_THROW(Apply(74, RecordA(24, kOwn).substr(0, 23)), ERangeError);
  EXPECT_EQ(ticker.notices.size(), 3u) << "a cut record is neither stored nor told";
}

TEST_F(AttributeWeaponsTest, WieldedUpdateAndRemovalBySerial) {
  Apply(75, Le16(0) + RecordA(31, kOwn) + RecordA(32, 8000));
  // Proficiency, durability and points follow each other in five bytes; the weapon is found by the
  // wielded serial 32, not by a number in the payload.
  Apply(77, Le16(777) + Le16(66) + Le8(5), 32);
  EXPECT_EQ(int64_t{a.At(3)->Proficiency}, 777) << "another person's record: the whole table is searched";
  EXPECT_EQ(int64_t{a.At(3)->Durability}, 66);
  EXPECT_EQ(int64_t{a.At(3)->Points}, 5);
  Apply(77, Le16(1) + Le16(1), 32);  // four bytes: dropped
  EXPECT_EQ(int64_t{a.At(3)->Proficiency}, 777);
  Apply(77, Le16(1) + Le16(1) + Le8(1), 0);  // no wielded weapon touches no free record
  // Record 2 is free and has serial 0, so a search for wielded serial 0 would have matched it.
  EXPECT_EQ(int64_t{a.At(2)->Proficiency}, 0);
  // An unknown serial changes nothing but still counts as a handled event.
  Apply(83, Le16(99));
  Apply(83, Le16(31));
  // Removal leaves a hole; the remaining record keeps its number 3.
  EXPECT_EQ(SerialsA(), (std::vector<uint16_t>{0, 0, 32, 0}));
  EXPECT_EQ(int64_t{a.At(1)->OwnerId}, 0) << "a removed record is cleared whole";
}

TEST_F(AttributeWeaponsTest, TheSecondTableHasTwentyOwnRecords) {
  std::string records = Le16(0);
  // One own record more than there is room for: 20 keeps its place and 21 is dropped.
  for (uint16_t i = 1; i <= 21; ++i) records += RecordB(i, kOwn, 500);
  records += RecordB(100, 8000, 600);
  Apply(106, records);
  EXPECT_EQ(b.NumberOfSerial(20), 20);
  EXPECT_EQ(b.NumberOfSerial(21), 0);
  // Another person's record starts the other half at number 21 although it came last in the
  // payload.
  EXPECT_EQ(b.NumberOfSerial(100), 21);
  EXPECT_EQ(int64_t{b.At(21)->WeaponId}, 600);
  // No own record is free, so it is dropped; NumberOfSerial answers 0 for a serial it cannot find.
  Apply(105, RecordB(200, kOwn));
  EXPECT_EQ(b.NumberOfSerial(200), 0);
  Apply(108, Le16(5));
  Apply(105, RecordB(200, kOwn));
  // The freed number 5 is used again.
  EXPECT_EQ(b.NumberOfSerial(200), 5);
  // Called directly because Apply would fail on the false that an unhandled sub-code returns.
  EXPECT_FALSE(ApplyAttributeWeaponEvent(a, b, 76, Le16(0), kOwn, 0));
}

TEST(WeaponAttributeText, NamesByKind) {
  // The empty names are kinds next to or between the named ones, such as 5, 10 and 18, so the gaps
  // are checked as well as the ends.
  const std::vector<std::pair<int32_t, const char*>> names = {{1, "视"},  {4, "唤"},  {11, "爆"}, {12, "回"},
                                                              {14, "补"}, {17, "反"}, {0, ""},    {5, ""},
                                                              {10, ""},   {18, ""}};
  for (const auto& [kind, name] : names) EXPECT_EQ(WeaponAttributeName(kind), Utf8ToGb(name)) << kind;
}

TEST(WeaponAttributeText, LinesOfBothTables) {
  TAttributeWeaponsA a;
  a.records[0] = ReadAttributeWeaponRecords<AttributeWeaponRecordA>(RecordA(1, kOwn, 14, 3)).front();
  a.records[1] = ReadAttributeWeaponRecords<AttributeWeaponRecordA>(RecordA(2, kOwn, 11, 7, 3805)).front();
  a.records[1].Kind2 = 5;
  const TArtNameOf artName = [](uint16_t art) { return Format("art%u", art); };
  // The second argument is the record number and the third the attribute line, both from one. This
  // record has art 0 and gets no art name, while the next one shows its art in brackets.
  EXPECT_EQ(GetWeaponAttributeTextA(a, 1, 1, artName), GB("属性:补") + " +3");
  EXPECT_EQ(GetWeaponAttributeTextA(a, 2, 1, artName), GB("属性:爆") + " (art3805) +7");
  const std::string unset = GB("尚未设定武器属性");
  EXPECT_EQ(GetWeaponAttributeTextA(a, 2, 2, artName), unset) << "kind 5 is no attribute";
  // A third line and the record numbers 0 and 5 do not exist; they give the unset text instead of
  // reading outside the table.
  EXPECT_EQ(GetWeaponAttributeTextA(a, 1, 3, artName), unset);
  EXPECT_EQ(GetWeaponAttributeTextA(a, 5, 1, artName), unset);
  EXPECT_EQ(GetWeaponAttributeTextA(a, 0, 1, artName), unset);
  TAttributeWeaponsB b;
  // Index 39 is number 40, the last record, so number 41 below is the first one outside.
  b.records[39].Kind2 = 12;
  b.records[39].Level2 = 20;
  EXPECT_EQ(GetWeaponAttributeText(b, 40, 2, artName), GB("属性:回") + " +20");
  EXPECT_EQ(GetWeaponAttributeText(b, 41, 2, artName), unset);
}

}  // namespace
