// The party directory: slots and top, replacing a party of the same id, members moving up, the full
// directory, and the players' party ids kept in step even after their records are gone.
#include <gtest/gtest.h>

#include "actors/directories/party_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/persons_fixture.h"
#include "common/errors.h"
#include "support/given_record.h"

namespace {

class PartyDirectoryTest : public ::testing::Test {
 protected:
  // A player record with the party id.
  Tqo_Player& PartyPlayer(int32_t id, int16_t partyId) {
    Tqo_Player& record = *world.players->GetPlayer(world.players->AddPlayer(id));
    record.PartyId = partyId;
    return record;
  }
  Tqo_Party& PartyWith(int16_t partyId, int32_t leaderId, std::initializer_list<int32_t> members) {
    Tqo_Party& party = Given(parties.GetParty(parties.AddParty(partyId)));
    party.SetLeaderAndName(leaderId, "party");
    for (int32_t member : members) party.AddMember(member);
    return party;
  }
  PersonsWorld world;
  Tqo_PartyManager parties;
};

TEST_F(PartyDirectoryTest, AddingAnIdAgainReplacesThePartyAndClearsItsPlayers) {
  Tqo_Player& leader = PartyPlayer(1, 7);
  Tqo_Player& member = PartyPlayer(2, 7);
  Tqo_Player& elsewhere = PartyPlayer(3, 9);  // listed in 7 but meanwhile in party 9
  PartyWith(7, 1, {2, 3});
  const int32_t slot = parties.AddParty(7);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(parties.Count(), 1);
  const Tqo_Party& fresh = *parties.GetParty(slot);
  EXPECT_EQ(fresh.LeaderId, 0);
  EXPECT_EQ(fresh.MemberCount, 0);
  EXPECT_EQ(leader.PartyId, 0);
  EXPECT_EQ(member.PartyId, 0);
  EXPECT_EQ(elsewhere.PartyId, 9);
}

TEST_F(PartyDirectoryTest, RemovingAMemberMovesTheLaterOnesUpAndASeventhIsNotStored) {
  Tqo_Player& second = PartyPlayer(12, 7);
  Tqo_Party& party = PartyWith(7, 10, {11, 12, 13});
  party.RemoveMember(12);
  EXPECT_EQ(party.MemberCount, 2);
  EXPECT_EQ(party.MemberIds[0], 11);
  EXPECT_EQ(party.MemberIds[1], 13);
  EXPECT_EQ(party.MemberIds[2], 0);
  EXPECT_EQ(second.PartyId, 0);
  party.RemoveMember(10);  // the leader is not a member
  party.RemoveMember(99);
  EXPECT_EQ(party.MemberCount, 2);
  for (int32_t id = 20; id < 30; ++id) party.AddMember(id);
  party.AddMember(11);
  EXPECT_EQ(party.MemberCount, Tqo_Party::kMaxMembers);
  EXPECT_EQ(party.MemberIds[5], 23);
}

TEST_F(PartyDirectoryTest, RemovalAtTheTopLowersTopPastEmptySlotsAndFreedSlotsAreReused) {
  for (int16_t id = 1; id <= 4; ++id) EXPECT_EQ(parties.AddParty(id), id - 1);
  parties.RemoveParty(2);
  parties.RemoveParty(3);
  parties.RemoveParty(99);
  EXPECT_EQ(parties.Top(), 4);
  parties.RemoveParty(4);
  EXPECT_EQ(parties.Top(), 1);
  EXPECT_EQ(parties.AddParty(5), 1);
  EXPECT_EQ(parties.IndexOfId(5), 1);
  EXPECT_EQ(parties.FindParty(2), nullptr);
}

TEST_F(PartyDirectoryTest, APartyWhosePlayersLeftTheDirectoryIsRemovedWithoutTouchingTheirRecords) {
  PartyPlayer(1, 7);
  PartyPlayer(2, 7);
  PartyWith(7, 1, {2});
  PartyWith(8, 0, {2});  // stored without a leader
  world.players->RemovePlayer(1);
  world.players->RemovePlayer(2);
  // A record made again for the same id belongs to nobody's party yet and stays so.
  Tqo_Player& again = PartyPlayer(2, 4);
  parties.RemoveParty(7);
  parties.RemoveParty(8);
  EXPECT_EQ(parties.Count(), 0);
  EXPECT_EQ(again.PartyId, 4);
}

TEST_F(PartyDirectoryTest, AFullDirectoryRaisesARangeError) {
  for (int32_t id = 0; id < Tqo_PartyManager::kCapacity; ++id) parties.AddParty(static_cast<int16_t>(id + 1));
  EXPECT_THROW(parties.AddParty(-5), ERangeError);
  EXPECT_EQ(parties.Count(), Tqo_PartyManager::kCapacity);
  // The same id replaces its party even in a full directory.
  EXPECT_EQ(parties.AddParty(1), 0);
}

}  // namespace
