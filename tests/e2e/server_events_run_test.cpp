// The server's event message in the real client against the scripted server: the probes answered at
// once (fixed answers included), the deletion notice's six rows with the fourth clicked to cancel, a
// malformed body of a sub-code handled elsewhere survived, the quit with no password left in any file;
// and a redirect to the loopback address that closes the main link and logs in on the second one.
#include "e2e/client_run_fixture.h"

#include "handlers/event_deletion_notice.h"
#include "handlers/event_probe_answers.h"
#include "support/family_body.h"

namespace {

std::string EventRunLine(const std::string& body) {
  return "send 50 " + ToHex(body) + "\n";
}

std::string EventRunExchange(const std::string& body, const std::string& answer) {
  return EventRunLine(body) + "await " + ToHex(answer) + "\n";
}

TEST_F(ClientRunTest, EventProbesAreAnsweredAndTheDeletionNoticeCancelsByItsFourthRow) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += EventRunExchange(HexBytes("1A"), HexBytes("53 14"));
  scenario += EventRunExchange(HexBytes("1B"), HexBytes("12 F2"));
  scenario += EventRunExchange(HexBytes("1D"), HexBytes("16 00"));
  scenario += EventRunExchange(HexBytes("5B 03"), HexBytes("31 09 05"));
  scenario += EventRunExchange(HexBytes("0D 03"), VerdictProbeAnswer());
  scenario += EventRunExchange(HexBytes("1C"), PresenceProbeAnswer());
  scenario += EventRunExchange(HexBytes("52 02"), BusyProbeAnswer());
  // 2026-12-16 18:00: the notice shows; its fourth row is clicked below.
  scenario += EventRunLine(TFamilyBody(123).Double(46372.75).Bytes());
  scenario += "await 31 C3\n";
  // A body the prize exchange cannot read (handled by its own group, or by nobody) breaks nothing.
  scenario += EventRunLine(HexBytes("16 01"));
  scenario += EventRunExchange(HexBytes("1A"), HexBytes("53 14"));
  scenario += "wait 200\n" + EndOfLogin();
  // Row 4 of the notice in fixed rows: the rows begin 80 below the window's top, (295 - 110) / 6 = 30
  // apart, 16 high; the row's 18 bytes are centred at 8 pixels a byte.
  const int32_t rowTop = kDeletionNoticeTop + 80 + 3 * ((kDeletionNoticeHeight - 110) / 6);
  const int32_t rowLeft = kDeletionNoticeLeft + (kDeletionNoticeWidth - 18 * 8) / 2;
  const std::string point = std::to_string(rowLeft + 40) + " " + std::to_string(rowTop + 8);
  const std::vector<std::string> received = RunLoggedIn(
      scenario, "900 move " + point + "; 902 click " + point, {"--fake-clock", "--run-ms", "120000"});
  for (const std::string& expected : {std::string("53 14"), std::string("31 09 05"), std::string("31 C3")})
    EXPECT_NE(std::find(received.begin(), received.end(), expected), received.end())
        << expected << "\n"
        << ::testing::PrintToString(received);
  for (const std::string& form : {kPassword, Upper(kPassword), Lower(kPassword)})
    EXPECT_EQ(FilesHolding(form), std::vector<std::string>{}) << form;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(ClientRunTest, ARedirectToTheLoopbackLogsInAgainOnTheSecondLinkWithTheOwnId) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += EventRunLine(TFamilyBody(67).Long(5).Text("127.0.0.1").Bytes());
  // The main link closes; the second one connects to the same port (the server takes the new
  // connection) and logs in with the own id.
  scenario += "await-type 1\n";
  endWithServer = true;
  const std::vector<std::string> received = RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "20000"});
  std::vector<std::string> logins;
  for (const std::string& message : received)
    if (message.rfind("01 ", 0) == 0) logins.push_back(message);
  ASSERT_EQ(logins.size(), 2u) << ::testing::PrintToString(received);
  EXPECT_NE(logins[1].find(ToHex(std::to_string(values.loginId))), std::string::npos) << logins[1];
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
