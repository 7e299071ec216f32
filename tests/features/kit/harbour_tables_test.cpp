// The shipyard and harbour tables: class and life-skill names by number, and the sale record reader
// with its refusals.
#include <gtest/gtest.h>

#include <string>

#include "common/format.h"
#include "common/message_fields.h"
#include "features/kit/harbour_tables.h"
#include "platform/exceptions.h"

namespace {

TEST(HarbourTables, ClassAndSkillNamesByNumber) {
  EXPECT_EQ(ShipClassNames[1], GB("小艇"));
  EXPECT_EQ(ShipClassNames[5], GB("楼船"));  // kept in GB: the text drawing converts GB pairs
  EXPECT_EQ(ShipClassNames[8], GB("爆炸船"));
  // The table counts from 1 to 8 and raises at both ends, while ShipKindName answers an empty
  // string for 0 and 9. A number that may lie outside the range can go through the function but
  // not straight into the table.
  EXPECT_THROW(ShipClassNames[0], ERangeError);
  EXPECT_THROW(ShipClassNames[9], ERangeError);
  EXPECT_EQ(ShipKindName(6), GB("铁甲大战船"));
  EXPECT_EQ(ShipKindName(0), "");
  EXPECT_EQ(ShipKindName(9), "");
  EXPECT_EQ(LifeSkillName(2), GB("工匠"));
  EXPECT_EQ(LifeSkillName(10), GB("捕鱼"));
  EXPECT_EQ(LifeSkillName(11), GB("厨师"));
  for (int32_t outside : {-1, 0, 12, 255}) EXPECT_EQ(LifeSkillName(outside), "") << outside;
}

// Layout: id byte, class byte, price in four little-endian bytes, name length byte, name bytes.
// The single length byte limits a name to 255 bytes, and an empty name leaves a record of 7 bytes.
std::string SaleRecord(uint8_t id, uint8_t shipClass, int32_t price, const std::string& name) {
  return std::string{static_cast<char>(id), static_cast<char>(shipClass)} + Int32ToLeBytes(price) +
         static_cast<char>(name.size()) + name;
}

TEST(HarbourTables, SaleRecordsReadOneAfterAnother) {
  const std::string body = SaleRecord(7, 3, 250000, GB("海龙号")) + SaleRecord(9, 8, 0, "");
  // The reader moves this offset past each record it accepts, so the second call starts where the
  // first ended and the last one leaves it at the end of the body.
  size_t at = 0;
  const ShipSaleRecord first = ReadShipSaleRecord(body, at);
  EXPECT_EQ(first.id, 7);
  EXPECT_EQ(first.shipClass, 3);
  EXPECT_EQ(first.price, 250000);
  EXPECT_EQ(first.name, GB("海龙号"));
  const ShipSaleRecord second = ReadShipSaleRecord(body, at);
  EXPECT_EQ(second.shipClass, 8);
  EXPECT_EQ(second.name, "");
  EXPECT_EQ(at, body.size());
}

TEST(HarbourTables, BadSaleRecordsRaiseAndLeaveThePlace) {
  const std::string whole = SaleRecord(7, 3, 100, "abc");
  struct Case {
    std::string body;
    bool range;  // ERangeError, else EReadError
  };
  // The whole record is 2 + 4 + 1 + 3 = 10 bytes. Cut to 6 it ends before the length byte; cut to
  // 9 the length says 3 but two name bytes follow.
  const Case cases[] = {{whole.substr(0, 6), false},
                        {whole.substr(0, 9), false},
                        {SaleRecord(1, 0, 5, "a"), true},
                        {SaleRecord(1, 9, 5, "a"), true},
                        {SaleRecord(1, 2, -1, "a"), true}};
  for (const Case& c : cases) {
    size_t at = 0;
    if (c.range) {
      EXPECT_THROW(ReadShipSaleRecord(c.body, at), ERangeError) << c.body.size();
    } else {
      EXPECT_THROW(ReadShipSaleRecord(c.body, at), EReadError) << c.body.size();
    }
    EXPECT_EQ(at, 0u);
  }
}

}  // namespace
