// The organisation rank window in the real client against the scripted server: the server's rank list
// (the head and one rank-1 entry) opens it without a message from the client (the own character holds
// no main hall and belongs to no organisation); its close box sends the closed service window (24 05 01).
// An invitation from a person of the scene, refused, sends 79 with byte 0 and the inviter's id.
#include "e2e/client_run_fixture.h"

#include "support/org_rank_bodies.h"
#include "support/person_records.h"
#include "support/picture_entries.h"

namespace {

std::string OrgRankRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

TEST_F(ClientRunTest, TheRankWindowOpensSilentlyAndItsCloseBoxSendsTheWindowState) {
  // The close box takes the mouse only over its picture's opaque pixels.
  WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                   {{"cls002", MakeSolidStrip16Entry(16, 16, 2)}});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 88 " + ToHex(OrgRankListBody(12, 3000000000LL, 4, {{"Head", 1, "the head"}})) + "\n";
  scenario += "await 24 05 01\nwait 200\n" + EndOfLogin();
  // The window stands at (65, 37) with a border of 8: its close box at (640, 28) of the client area.
  const int32_t x = 65 + 8 + 640 + 8;
  const int32_t y = 37 + 8 + 28 + 8;
  const std::vector<std::string> received =
      RunLoggedIn(scenario, OrgRankRunStep(500, "move", x, y) + "; " + OrgRankRunStep(502, "click", x, y),
                  {"--fake-clock", "--run-ms", "60000"});
  const auto closing = std::find(received.begin(), received.end(), "24 05 01");
  EXPECT_NE(closing, received.end());
  for (const std::string& message : received) {
    EXPECT_NE(message.rfind("A6", 0), 0u) << "no hall feeding request: " << message;
    EXPECT_NE(message.rfind("9B 21", 0), 0u) << "no feeding amount request: " << message;
  }
  EXPECT_EQ(ErrorLogText().find("message 88"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

constexpr int32_t kOrgRunInviter = 70001;

TEST_F(ClientRunTest, ARefusedInvitationSendsByteZeroAndTheInvitersId) {
  // The refuse button takes the mouse only over its picture's opaque pixels (either interface).
  WriteLoginScreen(
      ScratchDir(root / "share"), ProgramFolder(),
      {{"org019", MakeSolidStrip16Entry(59, 28, 2)}, {"org019s", MakeSolidStrip16Entry(59, 28, 2)}});
  PersonLooks own;
  own.x = 40;
  own.y = 40;
  own.name = "Wanderer";
  PersonLooks inviter;
  inviter.x = 20;
  inviter.y = 80;
  inviter.name = "Inviter";
  OrgInviteFixture record;
  record.orgName = "Lotus";
  record.names = {"Inviter"};
  record.rules = {"be kind"};
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += SceneArrivalText(kArrivalScene, 40, 40, 4) + "await 72\n";
  scenario += "send 2 " +
              ToHex(PersonHeaderBytes(static_cast<int32_t>(values.loginId), kArrivalScene) +
                    AppearanceRecordBytes(own) + PersonHeaderBytes(kOrgRunInviter, kArrivalScene) +
                    AppearanceRecordBytes(inviter)) +
              "\n";
  scenario += "send 84 " + ToHex(OrgInviteBody(kOrgRunInviter, record)) + "\n";
  scenario += "await 4F 00 " + ToHex(Le32(kOrgRunInviter)) + "\nwait 200\n" + EndOfLogin();
  // The window stands at (109, 49) without a border; its refuse button at (330, 383), 59 x 28.
  const int32_t x = 109 + 330 + 29;
  const int32_t y = 49 + 383 + 14;
  RunLoggedIn(scenario, OrgRankRunStep(400, "move", x, y) + "; " + OrgRankRunStep(402, "click", x, y),
              {"--fake-clock", "--run-ms", "60000"});
  EXPECT_EQ(ErrorLogText().find("message 84"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
