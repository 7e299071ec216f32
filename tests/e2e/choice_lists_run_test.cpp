// The server's choice lists in the real client program against the scripted server: the novice tutors'
// list shows, and choosing the tutor who stands in the scene makes the next chat line a whisper to his
// id; a bounty list that comes while the tutors' list shows replaces it, so a click on its row chooses
// nothing; and list bodies cut inside their records leave the client running.
#include "e2e/client_run_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

#include "support/list_body_writers.h"
#include "support/person_records.h"

namespace {

constexpr int32_t kTutorId = 70001;

// The tutors' and the bounty list (290, 85, 260 wide) show their first row 90 pixels below the top, at
// left 26 and 10: this point lies on the first row of both.
constexpr int32_t kFirstRowX = 290 + 30;
constexpr int32_t kFirstRowY = 85 + 90 + 6;
// The chat editor of the control panel.
constexpr int32_t kChatX = 300, kChatY = 590;

// The world with the own character and the tutor in the arrival scene.
std::string ChoiceRunWorld(const LoginScenarioValues& values) {
  PersonLooks own;
  own.x = 60;
  own.y = 40;
  own.name = "Wanderer";
  PersonLooks tutor;
  tutor.x = 80;
  tutor.y = 40;
  tutor.name = "Tutor";
  return LoginScenarioText(values) + "await 72\n" + SceneArrivalText(kArrivalScene, 40, 40, 4) +
         "await 72\n" + "send 2 " +
         ToHex(PersonHeaderBytes(static_cast<int32_t>(values.loginId), kArrivalScene) +
               AppearanceRecordBytes(own) + PersonHeaderBytes(kTutorId, kArrivalScene) +
               AppearanceRecordBytes(tutor)) +
         "\n";
}

std::string ChoiceRunClick(int32_t tick, int32_t x, int32_t y) {
  return Format("%d move %d %d; %d click %d %d", tick, x, y, tick + 2, x, y);
}

TEST_F(ClientRunTest, ChoosingASceneTutorFromTheServersListWhispersTheNextChatLineToHim) {
  // The first name is not in the scene; the tutor's is written in other letters than his own.
  const std::string whisper = ToHex(Le8(3) + Le32(kTutorId) + Le8(0) + "hi");
  const std::string scenario = ChoiceRunWorld(values) + "send 144 " + ToHex(NamesBody({"nobody", "TUTOR"})) +
                               "\nawait " + whisper + "\n" + EndOfLogin();
  // Row 2 of the list, then a line typed into the chat editor and sent.
  const std::string input = ChoiceRunClick(200, kFirstRowX, kFirstRowY + 20) + "; " +
                            ChoiceRunClick(210, kChatX, kChatY) + "; 216 text hi; 218 key 13";
  const std::vector<std::string> received = RunLoggedIn(scenario, input);
  EXPECT_NE(std::find(received.begin(), received.end(), whisper), received.end())
      << ::testing::PrintToString(received);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

TEST_F(ClientRunTest, ABountyListThatComesWhileTheTutorsShowReplacesThemAndCutListsAreSurvived) {
  std::string scenario = ChoiceRunWorld(values);
  // The tutors' list, then the bounty list before any choice. The bounty list has no choice: a click on
  // its first row leaves it showing (the tutors' choice would have whispered to the tutor and closed the
  // list). Later the server closes the list (191/96), and the chat line goes out on the nearby channel.
  scenario += "send 144 " + ToHex(NamesBody({"Tutor"})) + "\n";
  scenario += "send 115 " + ToHex(BountyBody({{"Tutor", 500}})) + "\n";
  scenario += "wait 5000\nsend 191 " + ToHex(Le8(96)) + "\n";
  scenario += "await-type 4\n";
  // Then bodies cut inside their records and headers: each list shows the whole records it has, or
  // nothing, and the client goes on to its end.
  scenario += "send 115 " + ToHex(BountyBody({{"a", 1}}) + CountedNameBytes("cut") + "\x01") + "\n";
  scenario += "send 144 " + ToHex(NamesBody({"a"}) + Le8(9) + "ab") + "\n";
  scenario += "send 191 " + ToHex(Le8(8) + Le8(1)) + "\n";
  scenario += "send 191 " + ToHex(Le8(43) + Le8(1)) + "\n";
  scenario += "send 191 " + ToHex(Le8(8) + RosterBody({{"Tutor", "t", 0}}) + std::string(20, 'x')) + "\n";
  scenario += EndOfLogin();
  const std::string input = ChoiceRunClick(150, kFirstRowX, kFirstRowY) + "; " +
                            ChoiceRunClick(450, kChatX, kChatY) + "; 456 text hi; 458 key 13";
  const std::vector<std::string> received = RunLoggedIn(scenario, input);
  const auto ofType = [&received](const char* prefix) {
    return std::count_if(received.begin(), received.end(),
                         [prefix](const std::string& message) { return message.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(ofType("04 "), 1) << ::testing::PrintToString(received);
  EXPECT_EQ(ofType("03 "), 0) << ::testing::PrintToString(received);
  // The cut blacklist header was logged by the message's guard; no sanitizer spoke.
  EXPECT_NE(ErrorLogText().find("message 191"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
