// The main-hall guard end to end: the own character founds an organisation (message 79), so that its rank
// there is 1 and the server's siege-day message (181/9) opens the guard's talk rather than the schedule.
// Answer 1 asks for the siege times: with the world entry's feature switch on the schedule window opens,
// with it off the ticker says "尚未开放" and no schedule opens. A chat line ends the run.
#include "e2e/client_run_fixture.h"

namespace {

constexpr uint16_t kGuardRunOrg = 7;
const std::string kGuardRunDone = "04 00 00 " + ToHex("ok");

// The talk window stands at (130, 70); its first answer's row at (203, 230) of it. Then "ok" from the
// chat editor.
constexpr const char* kGuardRunInput =
    "600 move 400 308; 602 click 400 308; 700 move 300 590; 702 click 300 590; 704 text ok; 706 key 13";

class SiegeGuardRunTest : public ClientRunTest {
 protected:
  // The run with the world entry's feature switch `featureSwitch`; the state file's lines at the end.
  std::map<std::string, std::string> Run(uint8_t featureSwitch) {
    values.featureSwitch = featureSwitch;
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    scenario += "send 79 " + ToHex(Le32(values.loginId) + Le16(kGuardRunOrg) + "Lotus") + "\n";
    scenario += "send 181 09\n";
    scenario += "await " + kGuardRunDone + "\n" + EndOfLogin();
    RunLoggedIn(scenario, kGuardRunInput,
                {"--fake-clock", "--run-ms", "120000", "--save-state", out / "state.txt"});
    EXPECT_EQ(ErrorLogText().find("message 181"), std::string::npos) << ErrorLogText();
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    return SavedStateLines(out / "state.txt");
  }
};

TEST_F(SiegeGuardRunTest, TheFeatureSwitchOnOpensTheSiegeSchedule) {
  const std::string windows = Run(1)["window-kinds"];
  EXPECT_NE(windows.find("TDox_ViewOrgFightDay"), std::string::npos) << windows;
  EXPECT_EQ(windows.find("TDox_NpcTalk"), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "chat.txt").find(GB("尚未开放")), std::string::npos);
}

// The same talk and answer; only the switch differs, so the ticker shows that the talk was the guard's.
TEST_F(SiegeGuardRunTest, TheFeatureSwitchOffAnswersNotOpenYet) {
  const std::string windows = Run(0)["window-kinds"];
  EXPECT_EQ(windows.find("TDox_ViewOrgFightDay"), std::string::npos) << windows;
  EXPECT_EQ(windows.find("TDox_NpcTalk"), std::string::npos) << windows;
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("尚未开放")), std::string::npos) << chat;
}

}  // namespace
