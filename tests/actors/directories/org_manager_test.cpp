// The guild directory: records read from the list message with their ranks, find-or-replace by id,
// removal, the headquarters holders (never the ninth place) and the badge places.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "actors/directories/org_manager.h"
#include "common/errors.h"
#include "common/message_fields.h"

namespace {

// The 15 member ids first, first + 1, ... and the name.
std::string GuildRecordBytes(int32_t first, const std::string& name) {
  std::string bytes;
  // With first = 0 the posts are all empty; otherwise post n holds first + n - 1, so 100 puts
  // person 102 in post 3.
  for (int32_t post = 0; post < 15; ++post) bytes += Int32ToLeBytes(first == 0 ? 0 : first + post);
  return bytes + static_cast<char>(name.size()) + name;
}

TEST(GuildRecord, ReadsMembersWithTheirPostRanksAndTheNameFromTheFront) {
  Tqo_Organization guild;
  const std::string bytes = GuildRecordBytes(100, "GUILD") + "rest";
  std::string_view message = bytes;
  guild.ReadFromMessage(message);
  // The reader takes exactly 60 bytes of ids, the length byte and the 5 letters off the front,
  // leaving the view at the next record.
  EXPECT_EQ(message, "rest");
  EXPECT_EQ(guild.GetName(), "GUILD");
  const struct {
    int32_t person;
    int32_t rank;
  } cases[] = {{100, 1}, {101, 2}, {102, 2}, {103, 3}, {106, 3}, {107, 4}, {114, 4}, {115, -1}, {0, -1}};
  for (const auto& c : cases) EXPECT_EQ(guild.RankOfMember(c.person), c.rank) << c.person;
  std::string title = "x";
  guild.GetMemberTitle(100, title);
  EXPECT_EQ(title, "");
}

TEST(GuildRecord, ARecordCutShortRaisesARangeError) {
  const std::string whole = GuildRecordBytes(100, "LONGNAME");
  // The cuts fall before the first id, inside the eighth id, before the name's length byte and one
  // byte short of the name's end.
  for (size_t cut : {size_t{0}, size_t{30}, size_t{60}, whole.size() - 1}) {
    Tqo_Organization guild;
    std::string_view message = std::string_view(whole).substr(0, cut);
    EXPECT_THROW(guild.ReadFromMessage(message), ERangeError) << cut;
  }
  Tqo_Organization guild;
  const std::string longNameBytes = GuildRecordBytes(0, std::string(30, 'n'));
  std::string_view longName = longNameBytes;
  guild.ReadFromMessage(longName);
  // A name of 30 bytes is no error: it is read and kept to its first 20.
  EXPECT_EQ(guild.GetName(), std::string(20, 'n'));
  // The lookup matches bare ids, so 0 finds the first empty post. A caller that may hold id 0 has
  // to rule it out first.
  EXPECT_EQ(guild.RankOfMember(0), 1) << "an empty post 1 still carries rank 1";
}

TEST(GuildDirectory, AGuildSentAgainReplacesItsRecordInsteadOfStandingTwice) {
  Tqo_OrgManager guilds;
  const int32_t first = guilds.AddOrganization(7);
  const std::string bytes = GuildRecordBytes(100, "OLD");
  std::string_view message = bytes;
  guilds.GetOrganization(first)->ReadFromMessage(message);
  guilds.AddOrganization(8);
  // The second add returns the same slot but clears the record, so posts and name have to be read
  // again afterwards.
  EXPECT_EQ(guilds.AddOrganization(7), first);
  EXPECT_EQ(guilds.Count(), 2);
  EXPECT_EQ(guilds.FindOrganization(7)->RankOfMember(100), -1) << "the old posts are gone";
  EXPECT_EQ(guilds.FindOrganization(7)->GetName(), "");
  guilds.RemoveRecord(7);
  EXPECT_EQ(guilds.IndexOfId(7), -1);
  // Guild 8 still stands in slot 1, so Top stays 2 although slot 0 is empty; removing 8 then
  // lowers it past both.
  EXPECT_EQ(guilds.Top(), 2);
  guilds.RemoveRecord(8);
  EXPECT_EQ(guilds.Top(), 0);
  guilds.RemoveRecord(9);
  EXPECT_EQ(guilds.Count(), 0);
}

TEST(GuildDirectory, HeadquartersHoldersFillPlacesOneToNineNeverATenth) {
  Tqo_OrgManager guilds;
  std::string message = "\x06\x02";
  message += Int16ToLeBytes(301) + Int16ToLeBytes(302);
  guilds.ReadHeadquartersHolders(message);
  EXPECT_EQ(guilds.HeadquartersEntry(1), 301);
  EXPECT_EQ(guilds.HeadquartersEntry(2), 302);
  EXPECT_EQ(guilds.HeadquartersEntry(3), 0);
  // The ninth place is the sea headquarters; a tenth has no place.
  std::string ten = "\x06\x0A";
  for (uint16_t g = 1; g <= 10; ++g) ten += Int16ToLeBytes(static_cast<uint16_t>(400 + g));
  EXPECT_THROW(guilds.ReadHeadquartersHolders(ten), ERangeError);
  // Places are stored as they are read, so the error at the tenth does not undo the nine before
  // it.
  EXPECT_EQ(guilds.HeadquartersEntry(8), 408);
  EXPECT_EQ(guilds.HeadquartersEntry(9), 409);
  // A count past the body ends at the first missing word.
  std::string cut = "\x06\x03";
  cut += Int16ToLeBytes(501);
  EXPECT_THROW(guilds.ReadHeadquartersHolders(cut), ERangeError);
  EXPECT_EQ(guilds.HeadquartersEntry(1), 501);
  EXPECT_THROW(guilds.ReadHeadquartersHolders("\x06"), ERangeError);
  guilds.SetBidHeadquarters(4);
  // Entry 0 is no headquarters of its own: it holds the number of the place chosen for a bid.
  EXPECT_EQ(guilds.HeadquartersEntry(0), 4);
  EXPECT_EQ(guilds.BadgePicture(0), -1);
  EXPECT_EQ(guilds.BadgePicture(10), -1);
}

TEST(GuildDirectory, TheSevenHundredAndFirstGuildRaisesARangeError) {
  Tqo_OrgManager guilds;
  for (uint16_t id = 1; id <= Tqo_OrgManager::kCapacity; ++id) guilds.AddRecord(id);
  EXPECT_THROW(guilds.AddRecord(9999), ERangeError);
  // Ids 1 to 700 fill slots 0 to 699. The id is looked up before a free slot is needed, so a full
  // directory can still renew a known guild.
  EXPECT_EQ(guilds.AddOrganization(700), 699) << "a known guild still finds its record";
}

}  // namespace
