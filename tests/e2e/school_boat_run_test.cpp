// The school family and the boats in the real client program: a leader's punishment reaches the chat log
// on the school channel, a school founded by another player and the boats' messages pass without a
// trace in the error log, and a school message cut short is logged once and changes nothing else.
#include "e2e/client_run_fixture.h"

#include <string>
#include <vector>

namespace {

TEST_F(ClientRunTest, SchoolAndBoatMessagesReachTheChatLogAndOnlyTheCutOneIsLogged) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // 191/3: the leader's punishment of kind 2 with 5 points, on channel 11.
  scenario += "send 191 " + ToHex(std::string("\x03\x02\x05", 3)) + "\n";
  // 191/1: another player founds school 300.
  scenario += "send 191 " +
              ToHex(std::string("\x01", 1) + Le32(70031) + Le16(300) + std::string("\x00", 1) + "Tigers") +
              "\n";
  // 186: a full shipyard, a shot with no ship manager, a list of one ship, a ship out of port.
  scenario += "send 186 " + ToHex(std::string("\x01\x02", 2)) + "\n";
  scenario += "send 186 " +
              ToHex(std::string("\x34", 1) + Le16(1) + Le16(30100) + Le16(30200) + Le32(0) + "\x01\x01") +
              "\n";
  scenario += "send 186 " +
              ToHex(std::string("\x3C", 1) + Le32(9) + "\x01\x04" + "Junk" + Le16(100) + Le16(90) + Le16(10) +
                    Le16(20)) +
              "\n";
  // 191/15 cut inside its item triple.
  scenario += "send 191 " + ToHex(std::string("\x0F\x01\x00", 3)) + "\n";
  scenario += "wait 500\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "120000"});

  const std::string chat = ReadFile(out / "chat.txt");
  // The panel wraps the long line: its start on channel 11, its end on the next line.
  EXPECT_NE(chat.find("line 11 -1 " + GB("门派公告: ")), std::string::npos) << chat;
  EXPECT_NE(chat.find("5" + GB("分") + "\n"), std::string::npos) << chat;
  // The shipyard's refusal on the ticker.
  EXPECT_NE(chat.find("ticker 0 " + GB("造船厂已客满，请稍待！")), std::string::npos) << chat;
  const std::string log = ErrorLogText();
  EXPECT_EQ(log.find("message 186 "), std::string::npos) << log;
  const size_t cut = log.find("message 191 ");
  EXPECT_NE(cut, std::string::npos) << log;
  EXPECT_EQ(log.find("message 191 ", cut + 1), std::string::npos) << log;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
