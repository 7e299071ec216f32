// The own character's walk refusals end to end: the server paralyses the own character (status value 3
// of the own record, set by the table-values message 114); a click on the map then shows "麻痹中......"
// on the ticker and sends no walk, where the same click without the paralysis walks. A chat line ends the
// run once the click has been handled.
#include "e2e/client_run_fixture.h"

#include <algorithm>

namespace {

const std::string kJoinsRunDone = "04 00 00 " + ToHex("ok");

// Well after the world entry: a click on the map at (600, 200), then "ok" typed into the chat editor.
constexpr const char* kJoinsRunInput =
    "600 move 600 200; 602 click 600 200; 700 move 300 590; 702 click 300 590; 704 text ok; 706 key 13";

class OwnCharacterJoinsRunTest : public ClientRunTest {
 protected:
  // The run with `afterEntry` sent by the server once the world is entered; the messages the client
  // sent, the keep-alive left out.
  std::vector<std::string> Run(const std::string& afterEntry) {
    std::vector<std::string> received = RunLoggedIn(LoginScenarioText(values) + "await 72\n" + afterEntry +
                                                        "await " + kJoinsRunDone + "\n" + EndOfLogin(),
                                                    kJoinsRunInput, {"--fake-clock", "--run-ms", "120000"});
    std::erase(received, std::string("AA"));
    return received;
  }

  static bool HasWalk(const std::vector<std::string>& received) {
    return std::any_of(received.begin(), received.end(),
                       [](const std::string& message) { return message.rfind("06 ", 0) == 0; });
  }
};

TEST_F(OwnCharacterJoinsRunTest, AClickOnTheMapWalksTheOwnPerson) {
  const std::vector<std::string> received = Run("");
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kJoinsRunDone) << ::testing::PrintToString(received);
  EXPECT_TRUE(HasWalk(received)) << ::testing::PrintToString(received);
  EXPECT_EQ(ReadFile(out / "chat.txt").find(GB("麻痹中......")), std::string::npos);
}

TEST_F(OwnCharacterJoinsRunTest, AParalysedOwnCharacterIsRefusedTheWalkOnTheTicker) {
  // Message 114: table code 62 (the status values), index 3 (paralysis), an unsigned flag and the value 5.
  const std::vector<std::string> received = Run("send 114 3E 03 00 05 00 00 00\n");
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kJoinsRunDone) << ::testing::PrintToString(received);
  EXPECT_FALSE(HasWalk(received)) << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("麻痹中......")), std::string::npos) << chat;
  EXPECT_EQ(ErrorLogText().find("message 114"), std::string::npos);
}

}  // namespace
