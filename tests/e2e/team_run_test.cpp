// A team in the real client program against the scripted server: the own character and a member of its
// party stand in the scene, the party list arrives and the teams are rebuilt with the own person as
// leader, and a click on the map sends the member's formation place (message 46) besides the own walk.
#include "e2e/client_run_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

#include "support/person_records.h"

namespace {

constexpr int32_t kTeamRunMember = 70021;
constexpr uint16_t kTeamRunParty = 7;

// The arrival map (200 x 100 pixels) is centred on the screen.
constexpr int32_t kTeamRunOffsetX = (800 - 200) / 2;
constexpr int32_t kTeamRunOffsetY = (600 - 100) / 2;
constexpr int32_t kTeamRunClickTick = 150;
constexpr uint16_t kTeamRunTargetX = 160, kTeamRunTargetY = 40;

TEST_F(ClientRunTest, ThePartyListMakesTheOwnTeamAndAClickSendsTheMembersPlace) {
  PersonLooks own;
  own.x = 60;
  own.y = 40;
  own.facing = 4;
  own.name = "Leader";
  own.partyId = kTeamRunParty;
  PersonLooks member = own;
  member.x = 20;
  member.y = 80;
  member.name = "Member";
  const int32_t ownId = static_cast<int32_t>(values.loginId);
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += SceneArrivalText(kArrivalScene, 40, 40, 4) + "await 72\n";
  scenario += "send 2 " +
              ToHex(PersonHeaderBytes(ownId, kArrivalScene) + AppearanceRecordBytes(own) +
                    PersonHeaderBytes(kTeamRunMember, kArrivalScene) + AppearanceRecordBytes(member)) +
              "\n";
  // The party list: party 7 led by the own character.
  scenario +=
      "send 69 " + ToHex(Le16(kTeamRunParty) + Le32(static_cast<uint32_t>(ownId)) + "\x06" + "Tigers") + "\n";
  scenario += "expect-type 46\nwait 300\n" + EndOfLogin();
  const int32_t x = kTeamRunTargetX + kTeamRunOffsetX;
  const int32_t y = kTeamRunTargetY + kTeamRunOffsetY;
  // The click waits for the team the party list makes (the server's messages may come after the tick).
  const std::string input = Format("6 wait team; %d move %d %d; %d click %d %d", kTeamRunClickTick - 2, x, y,
                                   kTeamRunClickTick, x, y);
  const std::vector<std::string> received = RunLoggedIn(scenario, input);

  std::vector<std::string> places;
  for (const std::string& message : received) {
    if (message.rfind("2E ", 0) == 0) places.push_back(message);
  }
  ASSERT_EQ(places.size(), 1u) << ::testing::PrintToString(received);
  const std::string bytes = HexBytes(places[0]);
  ASSERT_EQ(bytes.size(), 9u) << places[0];
  EXPECT_EQ(bytes.substr(1, 4), Le32(kTeamRunMember));
  // The member's place lies behind the leader, who faces right toward the click: 60 pixels to the left
  // of the walk target on this scene map.
  EXPECT_EQ(bytes.substr(5, 4), Le16(kTeamRunTargetX - 60) + Le16(kTeamRunTargetY)) << places[0];
  const std::string log = ErrorLogText();
  for (const char* type : {"message 2 ", "message 69 "}) EXPECT_EQ(log.find(type), std::string::npos) << log;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
