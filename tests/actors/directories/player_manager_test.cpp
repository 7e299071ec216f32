// The player directory: slots and top, the full directory, names and display names, the person-info
// record, schools, titles, removal and the persons that refer to records.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/persons_fixture.h"
#include "common/errors.h"

namespace {

// The directory is driven by player id on the way in and by slot on the way out: adding gives a
// zero-based slot, and the record is then reached through that slot or looked up again by id or
// name. The fixture holds a whole world of persons, so the tests can also see what a removal does
// to the chat, the children and the persons that share the directory. Records arrive as bytes
// built by two small helpers, one for the person-info record and one for titles. Most cases first
// put ids into known slots, and the later expectations depend on that order.
class PlayerDirectoryTest : public ::testing::Test {
 protected:
  // The record of a player added to the directory; a directory that refuses it fails the test (never a
  // record written through a null pointer).
  Tqo_Player& Added(int32_t id) {
    Tqo_Player* player = players.GetPlayer(players.AddPlayer(id));
    if (player == nullptr) throw std::logic_error("the directory refused player " + std::to_string(id));
    return *player;
  }

  PersonsWorld world;
  Tqo_PlayerManager& players = *world.players;
};

TEST_F(PlayerDirectoryTest, RemovalInTheMiddleIsReusedAndRemovalAtTheTopLowersTopPastEmptySlots) {
  for (int32_t id = 1; id <= 5; ++id) EXPECT_EQ(players.AddPlayer(id), id - 1);
  // Ids 2 and 3 sit in slots 1 and 2. Id 5 still holds slot 4, so top has to stay at 5 although
  // two slots below it are empty.
  players.RemovePlayer(2);
  players.RemovePlayer(3);
  EXPECT_EQ(players.Top(), 5);
  EXPECT_EQ(players.AddPlayer(9), 1);  // the first empty slot, top unchanged
  EXPECT_EQ(players.Top(), 5);
  // Slot 4 goes first and top becomes 4. Removing id 4 from slot 3 then carries top past slot 2 as
  // well and stops at 2, because slot 1 was refilled by id 9. Ids 1 and 9 remain.
  players.RemovePlayer(5);
  players.RemovePlayer(4);
  EXPECT_EQ(players.Top(), 2);  // past slot 2, which is empty too
  EXPECT_EQ(players.Count(), 2);
  EXPECT_EQ(players.IndexOfId(9), 1);
  EXPECT_EQ(players.GetPlayer(2), nullptr);
  EXPECT_EQ(players.GetPlayer(-1), nullptr);
}

TEST_F(PlayerDirectoryTest, AFullDirectoryRefusesANewRecordUntilOneIsRemoved) {
  for (int32_t id = 1; id <= Tqo_PlayerManager::kCapacity; ++id) ASSERT_GE(players.AddPlayer(id), 0);
  EXPECT_EQ(players.AddPlayer(99999), -1);
  EXPECT_EQ(players.Count(), Tqo_PlayerManager::kCapacity);
  // The last slot and slot 6 are emptied, higher one first. The next two additions must still take
  // the lower slot before the higher one, and a third finds the directory full again.
  players.RemovePlayer(Tqo_PlayerManager::kCapacity);
  players.RemovePlayer(7);
  EXPECT_EQ(players.AddPlayer(99999), 6);
  EXPECT_EQ(players.AddPlayer(99998), Tqo_PlayerManager::kCapacity - 1);
  EXPECT_EQ(players.AddPlayer(99997), -1);
}

TEST_F(PlayerDirectoryTest, NamesMatchWithoutRegardToTheCaseOfLettersOnly) {
  Added(1).SetName("zhang san");
  Added(2).SetName("\xB0\x61");  // a two-byte character with trail 'a'
  EXPECT_EQ(players.IndexOfName("ZHANG SAN"), 0);
  EXPECT_EQ(players.IndexOfName("Zhang San"), 0);
  EXPECT_EQ(players.IndexOfName("\xB0\x61"), 1);
  // Upper-casing the trail byte would make another character.
  EXPECT_EQ(players.IndexOfName("\xB0\x41"), -1);
  EXPECT_EQ(players.IndexOfName("li si"), -1);
}

TEST_F(PlayerDirectoryTest, DisplayNameShowsTheMiddleDotForA140Only) {
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"\xD5\xC5\xA1\x40\xC8\xFD", "\xD5\xC5\xA1\xB7\xC8\xFD"},
      {"ab@c", "ab@c"},                  // 0x40 as a character of its own
      {"\xB0\xA1\x40", "\xB0\xA1\x40"},  // 0x40 after a whole character
      {"ab\xA1", ""},                    // a lone A1 at the end
      {"ab\xB0", "ab\xB0"},              // another lone lead byte stays
  };
  // One record serves every case, so each name must fully replace the one before it. A lone A1 at
  // the end empties the whole display name, "ab" included, while a lone B0 leaves the text
  // unchanged.
  Tqo_Player player;
  for (const auto& c : cases) {
    player.SetName(c.name);
    EXPECT_EQ(player.GetDisplayName(), c.shown) << c.name;
  }
}

// A person-info record: name, second name, rank, body model, school, guild, party.
std::string InfoRecord(const std::string& name, const std::string& second) {
  std::string r;
  // Each name follows a single length byte, so a reader can step over a name that is longer than
  // the field it is kept in.
  r += static_cast<char>(name.size());
  r += name;
  r += static_cast<char>(second.size());
  r += second;
  // The length 8 is needed because the literal holds a zero byte, which would otherwise end the
  // string after three bytes. Numbers are stored low byte first: 2C 01 is 0x012C, or 300, and FE
  // FF is -2.
  r += std::string("\x03\x07\x0B\x00\x2C\x01\xFE\xFF", 8);  // rank 3, model 7, school 11, guild 300, party -2
  return r;
}

TEST_F(PlayerDirectoryTest, InfoRecordCutsALongNameAndReadsOnAfterAllOfIt) {
  const int32_t slot = players.AddPlayer(5);
  // The first name has 20 letters and 16 are kept. If the reader advanced by the 16 kept instead
  // of the 20 announced, the second name would start at "Q" and all later fields would be wrong.
  const std::string bytes = InfoRecord("ABCDEFGHIJKLMNOPQRST", "two words") + "rest";
  // The view is passed by reference and moved past the bytes that were read, so what is left in it
  // shows exactly where the record ended. The string behind it must outlive the view.
  std::string_view message = bytes;
  players.ReadPlayer(slot, message);
  const Tqo_Player& p = *players.GetPlayer(slot);
  EXPECT_EQ(p.GetName(), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(p.GetSecondName(), "two words");
  EXPECT_EQ(p.FactionRank, 3);
  EXPECT_EQ(p.Profession, 7);
  EXPECT_EQ(p.FactionId, 11);
  EXPECT_EQ(p.OrgId, 300);
  EXPECT_EQ(p.PartyId, -2);
  EXPECT_EQ(message, "rest");
}

TEST_F(PlayerDirectoryTest, InfoRecordNameIsCleanedAndTheNamesOfSchoolAndGuildLookedUp) {
  // The lookups answer just the ids in the record, 11 and 300, so a name in the result shows that
  // the right id was passed on. The school name is longer than its field and comes back cut to
  // eight characters.
  ActorHooks.factionName = [](uint16_t id) {
    return id == 11 ? std::string("SCHOOL-NAME-TOO-LONG") : std::string();
  };
  ActorHooks.orgName = [](uint16_t id) { return id == 300 ? std::string("guild") : std::string(); };
  const int32_t slot = players.AddPlayer(5);
  const std::string bytes = InfoRecord("a b", "");
  std::string_view message = bytes;
  players.ReadPlayer(slot, message);
  const Tqo_Player& p = *players.GetPlayer(slot);
  EXPECT_EQ(p.GetName(), "a$b");
  EXPECT_EQ(p.GetFactionName(), "SCHOOL-N");
  EXPECT_EQ(p.GetOrgName(), "guild");
}

TEST_F(PlayerDirectoryTest, ShortInfoRecordRaisesAndKeepsTheFieldsReadSoFar) {
  const int32_t slot = players.AddPlayer(5);
  // The two names take 5 and 7 bytes, rank and model are bytes 13 and 14, and byte 15 is the low
  // half of the school id. The model is therefore stored before the reading fails.
  const std::string bytes = InfoRecord("name", "second").substr(0, 15);  // ends inside the school id
  std::string_view message = bytes;
  EXPECT_THROW(players.ReadPlayer(slot, message), ERangeError);
  EXPECT_EQ(players.GetPlayer(slot)->GetName(), "name");
  EXPECT_EQ(players.GetPlayer(slot)->Profession, 7);
  std::string_view empty;
  EXPECT_THROW(players.ReadPlayer(slot, empty), ERangeError);
  std::string_view untouched = "xyz";
  players.ReadPlayer(42, untouched);  // no record in that slot
  EXPECT_EQ(untouched, "xyz");
}

TEST_F(PlayerDirectoryTest, LeavingASchoolEmptiesSchoolAndTitleOfItsMembersOnly) {
  for (int32_t id = 1; id <= 3; ++id) {
    Tqo_Player& p = Added(id);
    p.FactionId = id == 3 ? 8 : 5;
    p.SetFactionName("school");
    p.SetNickname("title");
  }
  // With id 0 the call goes by school and reaches both members of school 5. The later call with id
  // 3 and school 0 goes by player instead.
  players.LeaveFaction(0, 5);
  for (int32_t id = 1; id <= 2; ++id) {
    const Tqo_Player& p = *players.FindPlayer(id);
    EXPECT_EQ(p.FactionId, 0);
    EXPECT_EQ(p.GetFactionName(), "");
    EXPECT_EQ(p.GetNickname(), "");
  }
  EXPECT_EQ(players.FindPlayer(3)->FactionId, 8);
  EXPECT_EQ(players.FindPlayer(3)->GetNickname(), "title");
  players.LeaveFaction(3, 0);
  EXPECT_EQ(players.FindPlayer(3)->FactionId, 0);
}

std::string TitleEntry(int32_t id, const std::string& title, uint8_t length) {
  // An entry is 13 bytes: the id as it lies in memory, a length byte and a title field padded with
  // zeros to 8. The length is a separate argument, so a test can announce more than the field
  // holds.
  std::string e(reinterpret_cast<const char*>(&id), 4);
  e += static_cast<char>(length);
  e += (title + std::string(8, '\0')).substr(0, 8);
  return e;
}

TEST_F(PlayerDirectoryTest, TitlesGoToKnownPlayersOnlyAndAreCutToTheirField) {
  players.AddPlayer(7);
  // Two bytes precede the first entry. The announced length 200 must not read beyond the 8-byte
  // title into the next entry, and the entry for id 8 is passed over without creating a record.
  const std::string message = "xx" + TitleEntry(7, "HEADMAST", 200) + TitleEntry(8, "other", 5);
  players.ReadTitles(message);
  EXPECT_EQ(players.FindPlayer(7)->GetNickname(), "HEADMAST");
  EXPECT_EQ(players.IndexOfId(8), -1);
  // The entry is cut to 12 of its 13 bytes, so the last title byte is absent and the reading
  // raises an error.
  EXPECT_THROW(players.ReadTitles("xx" + TitleEntry(7, "ab", 2).substr(0, 12)), ERangeError);
}

TEST_F(PlayerDirectoryTest, RemovingAPlayerTellsTheChatAndTakesHisChildAway) {
  players.AddPlayer(40);
  world.companions.children.insert(40 + Tqo_Man::kChildIdOffset);
  players.RemovePlayer(40);
  players.RemovePlayer(41);  // unknown: nothing
  // One pair in the list covers both removals: id 40 is reported once, and the unknown id 41 adds
  // nothing.
  EXPECT_EQ(world.hud.presence, (std::vector<std::pair<int32_t, int32_t>>{{40, 2}}));
  EXPECT_EQ(world.companions.removedChildren, std::vector<int32_t>{40 + Tqo_Man::kChildIdOffset});
  EXPECT_EQ(world.companions.removedKids, std::vector<int32_t>{40 + Tqo_Man::kChildIdOffset});
}

TEST_F(PlayerDirectoryTest, APersonNeverReadsARemovedRecord) {
  Tqo_Man& person = world.Person(12);
  person.SetName("first");
  players.RemovePlayer(12);
  EXPECT_EQ(person.GetName(), "");
  EXPECT_EQ(person.GetProfession(), 0);
  // A person that remembered its slot would now show the data of player 3. Its name comes back
  // once id 12 is added again, in whatever slot, so the record has to be found by id.
  players.AddPlayer(3);  // takes the freed slot
  Added(12).SetName("again");
  EXPECT_EQ(person.GetName(), "again");
}

TEST_F(PlayerDirectoryTest, GuildIdsAreClearedAndChangedForTheirMembers) {
  for (int32_t id = 1; id <= 3; ++id) Added(id).OrgId = id == 3 ? 9 : 4;
  players.ChangeOrgId(4, 6);
  EXPECT_EQ(players.FindPlayer(1)->OrgId, 6);
  // Clearing guild 6 reaches player 2 because the change from 4 to 6 came first. Player 3 in guild
  // 9 is touched by neither call.
  players.ClearOrgId(6);
  EXPECT_EQ(players.FindPlayer(2)->OrgId, 0);
  EXPECT_EQ(players.FindPlayer(3)->OrgId, 9);
}

}  // namespace
