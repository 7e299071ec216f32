// The school directory: the built-in records, officers and leaders, removal and top, the school list
// read from whole records only, the title holders and their titles.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor_hooks.h"
#include "actors/directories/faction_manager.h"
#include "actors/persons_fixture.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"

namespace {

// One 47-byte school record: leader, id, name (length byte and 8 bytes), eight officers.
std::string SchoolRecordBytes(int32_t leader, uint16_t id, const std::string& name, int32_t firstOfficer) {
  std::string record = Int32ToLeBytes(leader) + Int16ToLeBytes(id) + static_cast<char>(name.size()) + name;
  record.resize(15, '\0');
  for (int32_t post = 0; post < 8; ++post)
    record += Int32ToLeBytes(firstOfficer == 0 ? 0 : firstOfficer + post);
  return record;
}

std::string SchoolBytes(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

class SchoolDirectoryTest : public ::testing::Test {
 protected:
  PersonsWorld world;
  Tqo_FactionManager schools;
};

TEST_F(SchoolDirectoryTest, ANewDirectoryHoldsTheBuiltInSchoolsAndTheTwelveEntries) {
  EXPECT_EQ(schools.IndexOfId(1), 0);
  EXPECT_EQ(schools.IndexOfId(42), 41);
  EXPECT_EQ(schools.IndexOfId(43), -1);
  EXPECT_EQ(schools.Top(), 42);
  EXPECT_EQ(schools.FindFaction(10)->GetName(), GB("少林派"));
  EXPECT_EQ(schools.FindFaction(38)->GetName(), "");
  EXPECT_EQ(schools.SchoolEntryId(1), 10);
  EXPECT_EQ(schools.SchoolEntryId(12), 101);
  schools.SetSchoolOpen(101, true);
  EXPECT_TRUE(schools.SchoolEntryOpen(12));
  EXPECT_FALSE(schools.SchoolEntryOpen(1));
  EXPECT_THROW(schools.SchoolEntryId(13), ERangeError);
}

TEST_F(SchoolDirectoryTest, LeadersAndOfficersByRankAndOwnSchoolPosts) {
  schools.AddSchool(500, 300, "NEWSCHOOL-NAME-LONGER-THAN-20");
  EXPECT_EQ(schools.FindFaction(300)->GetName(), "NEWSCHOOL-NAME-LONGE");
  EXPECT_TRUE(schools.IsLeader(300, 500));
  EXPECT_EQ(schools.GetLeader(300), 500);
  EXPECT_EQ(schools.GetLeader(301), -1);
  schools.ClearLeader(300);
  EXPECT_EQ(schools.GetLeader(300), 0);
  // A player of school 300 takes posts 5 and 6 (rank 3); a post outside 1..8 changes nothing.
  world.players->GetPlayer(world.players->AddPlayer(77))->FactionId = 300;
  schools.SetOfficerOfOwnSchool(5, 77);
  EXPECT_TRUE(schools.IsOfficer(300, 77, 3));
  EXPECT_FALSE(schools.IsOfficer(300, 77, 2));
  schools.SetOfficerOfOwnSchool(9, 77);
  EXPECT_EQ(schools.FindFaction(300)->Officers, (std::array<int32_t, 8>{0, 0, 0, 0, 77, 0, 0, 0}));
  EXPECT_FALSE(schools.IsOfficer(999, 77, 5)) << "an unknown school answers false before the rank test";
  EXPECT_THROW(schools.IsOfficer(300, 77, 5), ERangeError);
}

TEST_F(SchoolDirectoryTest, RemovingTheHighestSchoolLowersTopAndItsPlayersLeaveIt) {
  schools.AddSchool(1, 200, "A");
  schools.AddSchool(1, 201, "B");
  Tqo_Player& member = *world.players->GetPlayer(world.players->AddPlayer(9));
  member.FactionId = 201;
  schools.RemoveSchool(200);
  EXPECT_EQ(schools.Top(), 44);
  schools.RemoveSchool(201);
  EXPECT_EQ(schools.Top(), 42) << "past the empty slot of school 200";
  EXPECT_EQ(schools.Count(), 42);
  EXPECT_EQ(member.FactionId, 0);
  EXPECT_EQ(schools.AddRecord(202), 42);
}

TEST_F(SchoolDirectoryTest, TheSchoolListReadsWholeRecordsFindsSchoolsByIdAndRefreshesNames) {
  Tqo_Player& member = *world.players->GetPlayer(world.players->AddPlayer(9));
  member.FactionId = 300;
  ActorHooks.factionName = [this](uint16_t id) {
    const Tqo_Faction* school = schools.FindFaction(id);
    return school != nullptr ? school->GetName() : std::string();
  };
  const std::string list = SchoolRecordBytes(500, 300, "ABC", 1000) + SchoolRecordBytes(600, 10, "XY", 0);
  schools.ReadSchools(2, list);
  const Tqo_Faction& founded = *schools.FindFaction(300);
  EXPECT_EQ(founded.LeaderId, 500);
  EXPECT_EQ(founded.GetName(), "ABC");
  EXPECT_EQ(founded.Officers[7], 1007);
  EXPECT_EQ(schools.FindFaction(10)->LeaderId, 600) << "a known school takes the record";
  EXPECT_EQ(schools.Count(), 43);
  EXPECT_EQ(member.GetFactionName(), "ABC");
  // Sent again: no second record. A count past the body stops at the last whole record.
  schools.ReadSchools(
      3, SchoolRecordBytes(501, 300, "ABD", 0) + SchoolRecordBytes(7, 301, "CUT", 0).substr(0, 46));
  EXPECT_EQ(schools.Count(), 43);
  EXPECT_EQ(schools.FindFaction(300)->LeaderId, 501);
  EXPECT_EQ(schools.IndexOfId(301), -1);
  // A name length byte above 8 keeps the name to its field.
  std::string longName = SchoolRecordBytes(1, 302, "12345678", 0);
  longName[6] = static_cast<char>(200);
  schools.ReadSchools(1, longName);
  EXPECT_EQ(schools.FindFaction(302)->GetName(), "12345678");
}

TEST_F(SchoolDirectoryTest, TitleHoldersAndTheirTitles) {
  // School 32 (row 3): holders 11 and 12; school 25 (row 1): holder 12.
  const std::string message = SchoolBytes({2, 32, 2}) + Int32ToLeBytes(11) + Int32ToLeBytes(12) +
                              SchoolBytes({25, 1}) + Int32ToLeBytes(12);
  schools.ReadTitleHolders(message);
  EXPECT_EQ(schools.TitleHolder(3, 2), 12);
  EXPECT_TRUE(schools.IsFirstTitleHolder(32, 11));
  EXPECT_FALSE(schools.IsFirstTitleHolder(32, 12));
  const struct {
    int32_t person;
    uint8_t model;
    std::string title;
  } cases[] = {
      {11, 1, SchoolTitleText(32, 1)},
      {11, 140, SchoolTitleText(32, 8)},
      {12, 1, SchoolTitleText(25, 1)},  // row 1 comes before row 3
      {13, 1, ""},
      {0, 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(schools.GetTitleText(c.person, 0, c.model), c.title) << c.person;
  EXPECT_NE(SchoolTitleText(32, 8), SchoolTitleText(32, 1));
  EXPECT_EQ(SchoolTitleText(32, 11), "");
  EXPECT_EQ(SchoolTitleText(23, 7).empty(), false);
  EXPECT_EQ(SchoolTitleText(101, 1), "");
  // The three ranks of the schools' first title set.
  EXPECT_EQ(SchoolTitleText(25, 1), GB("大师兄"));
  EXPECT_EQ(SchoolTitleText(25, 2), GB("二师兄"));
  EXPECT_EQ(SchoolTitleText(32, 3), GB("三师兄"));
  ActorHooks.titleSuppressed = [](int32_t id) { return id == 11; };
  EXPECT_EQ(schools.GetTitleText(11, 0, 1), "");
}

TEST_F(SchoolDirectoryTest, TitleMessagesEndAtTheMarkedHolderAnUnknownSchoolOrACutEntry) {
  // School 101 carries the marked holder and ends the message: the entry after it is not read.
  schools.ReadTitleHolders(SchoolBytes({2, 101, 0}) + Int32ToLeBytes(4444) + SchoolBytes({25, 1}) +
                           Int32ToLeBytes(12));
  EXPECT_EQ(world.players->MarkedHolderId, 4444);
  EXPECT_EQ(schools.TitleHolder(1, 1), 0);
  // School 20 has no row: the message ends.
  schools.ReadTitleHolders(SchoolBytes({2, 20, 1}) + Int32ToLeBytes(5) + SchoolBytes({25, 1}) +
                           Int32ToLeBytes(12));
  EXPECT_EQ(schools.TitleHolder(1, 1), 0);
  // An entry cut inside its ids stores nothing of it.
  schools.ReadTitleHolders(SchoolBytes({1, 25, 2}) + Int32ToLeBytes(12) + SchoolBytes({1}));
  EXPECT_EQ(schools.TitleHolder(1, 1), 0);
  EXPECT_THROW(schools.ReadTitleHolders(SchoolBytes({1, 25, 8}) + std::string(32, '\0')), ERangeError);
  EXPECT_THROW(schools.ReadTitleHolders(SchoolBytes({1, 25, 1, 0, 0, 0, 0x80})), ERangeError);
}

}  // namespace
