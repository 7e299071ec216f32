// The teams of the scene: the formation table by mode, count and facing; team links as members join
// and leave; a leaving leader dissolving its team; persons removed from the scene leaving no team that
// refers to them; one team per leader; the rebuild from the party directory.
#include <gtest/gtest.h>

#include <string>

#include "actors/directories/party_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons_fixture.h"
#include "services/scene_services.h"
#include "support/given_record.h"

namespace {

struct GroupFormationCase {
  int32_t mode;
  int32_t count;
  uint8_t facing;
  int32_t index;
  int16_t dx;
  int16_t dy;
};

TEST(GroupFormationTable, OffsetsFollowTheModeTheMemberCountAndTheFacing) {
  const GroupFormationCase cases[] = {
      {smTileMap, 1, 0, 0, 0, 45},    {smTileMap, 1, 6, 0, -45, 0},    {smTileMap, 2, 2, 0, 37, 23},
      {smTileMap, 5, 3, 0, 42, -16},  {smTileMap, 5, 3, 2, 75, -33},   {smTileMap, 5, 3, 4, 36, -74},
      {smTileMap, 6, 4, 4, 0, -78},   {smTileMap, 6, 0, 4, 0, 75},     {smSceneMap, 1, 0, 0, 0, 60},
      {smSceneMap, 3, 6, 2, -55, 33}, {smSceneMap, 6, 7, 5, -50, 100}, {smHouse, 4, 1, 3, 94, 54},
      {smHall, 2, 4, 1, -30, -50},    {smTileMap, 2, 9, 0, 15, 35},  // facing 9 reads as 1
      {smTileMap, 3, 0, 3, 0, 0},     {smTileMap, 7, 0, 0, 0, 0},    // outside the table
  };
  for (const GroupFormationCase& c : cases) {
    const TFormationOffset offset = Tqo_Group::FormationOffset(c.mode, c.count, c.facing, c.index);
    EXPECT_EQ(offset.dx, c.dx) << c.mode << " " << c.count << " " << int{c.facing} << " " << c.index;
    EXPECT_EQ(offset.dy, c.dy) << c.mode << " " << c.count << " " << int{c.facing} << " " << c.index;
  }
  EXPECT_EQ(Tqo_Group::ArrivalOffset(3).dx, -4);
  EXPECT_EQ(Tqo_Group::ArrivalOffset(3).dy, -6);
}

class GroupTest : public ::testing::Test {
 protected:
  GroupTest() {
    qo_GroupManager = &groups;
    qo_PartyManager = &parties;
  }
  ~GroupTest() override {
    groups.Clear();
    qo_GroupManager = nullptr;
    qo_PartyManager = nullptr;
  }
  Tqo_Group& TeamOf(int32_t leaderId, std::initializer_list<int32_t> members) {
    Tqo_Group& team = Given(groups.GetGroup(groups.AddGroup(leaderId, "team")));
    for (int32_t id : members) team.AddMember(world.Person(id));
    return team;
  }
  PersonsWorld world;
  Tqo_GroupManager groups;
  Tqo_PartyManager parties;
};

TEST_F(GroupTest, JoiningSetsTheLinksAndASeventhOrRepeatedMemberIsNotAdded) {
  Tqo_Group& team = TeamOf(10, {11, 12});
  const Tqo_Man& leader = world.Person(10);
  EXPECT_EQ(leader.Team, &team);
  EXPECT_EQ(leader.IsLeader, 1);
  EXPECT_EQ(leader.TeamLeaderId, 10);
  EXPECT_EQ(world.Person(12).TeamLeaderId, 10);
  team.AddMember(world.Person(11));
  team.AddMember(world.Person(10));
  EXPECT_EQ(team.MemberCount, 2);
  for (int32_t id = 13; id <= 16; ++id) EXPECT_EQ(groups.AddMemberToLeader(10, world.Person(id)), 0);
  EXPECT_EQ(groups.AddMemberToLeader(10, world.Person(17)), -1);
  EXPECT_EQ(groups.AddMemberToLeader(99, world.Person(17)), -1);
  EXPECT_EQ(world.Person(17).Team, nullptr);
  // A second team of the same leader is the first one.
  EXPECT_EQ(groups.AddGroup(10, "renamed"), 0);
  EXPECT_EQ(groups.Count(), 1);
  EXPECT_EQ(team.Name, "renamed");
}

TEST_F(GroupTest, AMemberLeavingKeepsTheOrderAndTheLeaderLeavingDissolvesTheTeam) {
  Tqo_Group& team = TeamOf(10, {11, 12, 13});
  team.RemoveMember(&world.Person(12), 12);
  EXPECT_EQ(team.MemberCount, 2);
  EXPECT_EQ(team.MemberIds[1], 13);
  EXPECT_EQ(world.Person(12).Team, nullptr);
  EXPECT_EQ(world.Person(12).TeamLeaderId, 0);
  team.RemoveMember(&world.Person(10), 10);
  EXPECT_EQ(groups.Count(), 0);
  EXPECT_EQ(groups.FindGroupByLeader(10), nullptr);
  EXPECT_EQ(groups.HighWaterMark(), 1);
  EXPECT_EQ(world.Person(10).IsLeader, 0);
  EXPECT_EQ(world.Person(11).Team, nullptr);
  EXPECT_EQ(world.Person(11).TeamLeaderId, 10);  // members keep their leader id
}

TEST_F(GroupTest, PersonsRemovedFromTheSceneLeaveNoTeamThatReachesThem) {
  Tqo_Group& team = TeamOf(10, {11, 12});
  world.Person(10).Speed = 300;
  world.Person(11).Speed = 400;
  world.Person(12).Speed = 120;
  world.persons->RemoveMan(12);
  EXPECT_EQ(team.MemberCount, 1);
  EXPECT_EQ(world.Person(10).GetEffectiveSpeed(), 300);
  // The leader leaving dissolves the team: the member walks alone again.
  world.persons->RemoveMan(10);
  EXPECT_EQ(groups.Count(), 0);
  EXPECT_EQ(world.Person(11).Team, nullptr);
  EXPECT_EQ(world.Person(11).GetEffectiveSpeed(), world.Person(11).Speed);
  // Leaving the scene ends every team.
  TeamOf(20, {21});
  world.persons->LeaveScene();
  EXPECT_EQ(groups.Count(), 0);
  EXPECT_EQ(groups.HighWaterMark(), 0);
}

TEST_F(GroupTest, ATeamsLeaderIsMadeAPersonWhenAbsentAndTheOwnTeamFollowsTheOwnPerson) {
  qo_Role->SetOwnId(500);
  Tqo_Man* own = world.persons->EnterScene(0, 0);
  ASSERT_NE(own, nullptr);
  const int32_t ownId = own->PersonId;
  groups.AddGroup(40, "far");
  EXPECT_GE(world.persons->IndexOfId(40), 0);
  EXPECT_EQ(groups.OwnTeam, nullptr);
  Tqo_Group& team = *groups.FindGroupByLeader(40);
  team.AddMember(*own);
  EXPECT_EQ(groups.OwnTeam, &team);
  team.RemoveMember(own, ownId);
  EXPECT_EQ(groups.OwnTeam, nullptr);
  // Joining another team leaves the first.
  team.AddMember(*own);
  TeamOf(50, {}).AddMember(*own);
  EXPECT_EQ(team.MemberCount, 0);
  EXPECT_EQ(groups.OwnTeam, groups.FindGroupByLeader(50));
}

TEST_F(GroupTest, RebuildMakesOneTeamPerPartyOfThePersonsPresent) {
  const auto partyPlayer = [this](int32_t id, int16_t partyId) {
    world.Person(id);
    world.players->FindPlayer(id)->PartyId = partyId;
  };
  for (int32_t id : {21, 20, 22, 30}) partyPlayer(id, id < 30 ? 7 : 8);
  partyPlayer(31, 99);  // a party the directory does not know
  Given(parties.GetParty(parties.AddParty(7))).SetLeaderAndName(20, "seven");
  Given(parties.GetParty(parties.AddParty(8)))
      .SetLeaderAndName(35, "eight");  // its leader is not in the scene
  groups.Rebuild();
  const Tqo_Group* seven = groups.FindGroupByLeader(20);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->Name, "seven");
  EXPECT_EQ(seven->MemberCount, 2);
  EXPECT_EQ(seven->MemberIds[0], 21);
  EXPECT_EQ(seven->MemberIds[1], 22);
  const Tqo_Group* eight = groups.FindGroupByLeader(35);
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->MemberCount, 1);
  EXPECT_EQ(world.Person(35).IsLeader, 1);
  EXPECT_EQ(world.Person(31).Team, nullptr);
  // Rebuilding again (the party list arriving while teams exist) adds no second team.
  groups.Rebuild();
  EXPECT_EQ(groups.Count(), 2);
  EXPECT_EQ(seven->MemberCount, 2);
}

}  // namespace
