// The jail family and the organisation merges in the real client against the scripted server: a merge
// request asks the shared OK/Cancel question, whose Cancel (clicked) refuses the asking leader; an empty
// jail message is survived; the prisoner list shows the jail window with both prisoners, and a click on
// the second, answered OK to the paid rescue's question, asks for his rescue.
#include "e2e/client_run_fixture.h"

#include "support/family_body.h"
#include "support/picture_entries.h"

namespace {

constexpr int32_t kJailRunLeader = 81001;
constexpr int32_t kJailRunFirst = 70001;
constexpr int32_t kJailRunSecond = 70002;

std::string JailRunLine(uint8_t type, const std::string& body) {
  return Format("send %u ", type) + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, AMergeQuestionIsRefusedAndTheJailWindowListsBothPrisoners) {
  // The question's Cancel and OK buttons (a button takes the mouse only over opaque pixels).
  constexpr uint16_t kSolid = 0x7BEF;
  WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                   {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)},
                    {"yes002", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
  const std::string refusal = "4F 06 " + ToHex(Le32(kJailRunLeader));
  const std::string rescue = "8B 02 00 00 " + ToHex(Le32(kJailRunSecond));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += JailRunLine(173, TFamilyBody(11).Word(30).Long(kJailRunLeader).Text("Red").Bytes());
  scenario += "await " + refusal + "\n";
  scenario += JailRunLine(175, "");
  scenario += JailRunLine(
      175, TFamilyBody(1).Word(0).Long(kJailRunFirst).Long(100).Long(kJailRunSecond).Long(200).Bytes());
  scenario += "await " + rescue + "\n";
  scenario += "wait 200\n" + EndOfLogin();
  // Cancel at (112, 89) inside the box at (300, 200) with its border of 8; then the jail window's
  // second line: the window at (290, 85), its lines from 80 below its top, 21 apart; then the question's
  // OK at (30, 89).
  const std::vector<std::string> received = RunLoggedIn(
      scenario,
      "600 move 444 307; 602 click 444 307; 1200 move 320 192; 1202 click 320 192; 1300 move 362 307; "
      "1302 click 362 307",
      {"--fake-clock", "--run-ms", "120000"});
  for (const std::string& expected : {refusal, rescue})
    EXPECT_NE(std::find(received.begin(), received.end(), expected), received.end())
        << expected << "\n"
        << ::testing::PrintToString(received);
  // The empty jail message was logged by its guard; the sanitizers said nothing.
  EXPECT_NE(ErrorLogText().find("message 175"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
