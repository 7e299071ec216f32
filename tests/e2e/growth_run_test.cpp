// The growth windows in the real client against the scripted server: the attribute point window that
// message 176 opens, moved by one point and answered; the copy book's learning window, one point learnt
// by a double click and the server's result taken into the role; an important message taken by the
// ticker; and broken growth bodies survived.
#include "e2e/client_run_fixture.h"

#include "support/picture_entries.h"

namespace {

// One attribute of the role (message 123: the attribute's code, the signed flag 0, its 32-bit value).
std::string GrowthRunAttribute(uint8_t attribute, uint32_t value) {
  return "send 123 " +
         ToHex(std::string(1, static_cast<char>(attribute)) + std::string(1, '\0') + Le32(value)) + "\n";
}

// 500 learning points (40), energy 100 of 100 (22, 21) and comprehension 20 (32).
std::string GrowthRunRoleValues() {
  return GrowthRunAttribute(40, 500) + GrowthRunAttribute(21, 100) + GrowthRunAttribute(22, 100) +
         GrowthRunAttribute(32, 20);
}

// The attribute window stands at (250, 50): attribute k's plus button at (216, 68 + 34 (k - 1)), its
// minus button 31 to the right, OK at (88, 347); the points below are the buttons' middles.
constexpr int32_t kGrowthRunMinus1X = 250 + 247 + 7;
constexpr int32_t kGrowthRunMinus1Y = 50 + 68 + 7;
constexpr int32_t kGrowthRunPlus2X = 250 + 216 + 7;
constexpr int32_t kGrowthRunPlus2Y = 50 + 68 + 34 + 7;
constexpr int32_t kGrowthRunOkX = 250 + 88 + 28;
constexpr int32_t kGrowthRunOkY = 50 + 347 + 15;

std::string GrowthRunClick(int32_t tick, int32_t x, int32_t y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return std::to_string(tick) + " move " + at + "; " + std::to_string(tick + 2) + " click " + at;
}

TEST_F(ClientRunTest, TheAttributeWindowMovesOnePointAndClosesOnTheResult) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   {{"bne001", MakeSolidStrip16Entry(411, 368, 1)},
                    {"new005", MakeSolidStrip16Entry(15, 15, 3)},
                    {"new006", MakeSolidStrip16Entry(15, 15, 3)},
                    {"Saf001", MakeSolidStrip16Entry(56, 30, 3)},
                    {"Saf002", MakeSolidStrip16Entry(56, 30, 3)}});
  // Bodies cut short first: each is one read error and changes nothing.
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario +=
      "send 176 07 14 14\nsend 104 " + ToHex(Le16(8014) + Le16(5)) + "\nsend 182 0F\nsend 185 0C 01\n";
  // An important message for the ticker, then the window.
  scenario += "send 188 42 " + ToHex("Important") + "\nsend 176 07 14 14 14 14 14 14 14\n";
  // The result closes the window: the second OK click walks to where it was (from (380, 300) to (366, 412)).
  scenario +=
      "await 8D 13 15 14 14 14 14 14 03\nsend 176 02 03\nawait 06 7C 01 2C 01 6E 01 9C 01 00 00 00\n" +
      EndOfLogin();
  // Minus on attribute 1, plus on attribute 2, OK; a second click on OK after the result finds no window.
  const std::string input = GrowthRunClick(400, kGrowthRunMinus1X, kGrowthRunMinus1Y) + "; " +
                            GrowthRunClick(420, kGrowthRunPlus2X, kGrowthRunPlus2Y) + "; " +
                            GrowthRunClick(440, kGrowthRunOkX, kGrowthRunOkY) + "; " +
                            GrowthRunClick(700, kGrowthRunOkX, kGrowthRunOkY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});
  EXPECT_EQ(std::count(received.begin(), received.end(), "8D 13 15 14 14 14 14 14 03"), 1)
      << ::testing::PrintToString(received);
  const std::string log = ErrorLogText();
  for (const std::string type : {"message 176", "message 104", "message 182", "message 185"})
    EXPECT_NE(log.find(type), std::string::npos) << type << "\n" << log;
  EXPECT_EQ(log.find("message 188"), std::string::npos) << log;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

// The learning window stands at (40, 100); offer row 0 at y 280..299, the close box at (668, 45).
constexpr int32_t kGrowthRunOfferX = 40 + 150;
constexpr int32_t kGrowthRunOfferY = 100 + 180 + 10;
constexpr int32_t kGrowthRunCloseX = 40 + 668 + 8;
constexpr int32_t kGrowthRunCloseY = 100 + 45 + 8;

TEST_F(ClientRunTest, TheCopyBookTeachesOnePointOfBasicPositionThirteen) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(), {{"cls002", MakeSolidStrip16Entry(16, 16, 3)}});
  std::string scenario = LoginScenarioText(values) + "await 72\n" + GrowthRunRoleValues();
  // The copy book offers 8015 (basic position 13 as the lists show it) and art 1001.
  scenario += "send 190 01 4F 1F E9 03\nawait 24 05 02\n";
  // The learning request names position 13 as the wire does (8014); the result follows.
  scenario += "await A3 02 4E 1F\nsend 104 " +
              ToHex(Le16(8014) + Le16(5) + Le32(100) + Le16(499) + Le16(98)) +
              "\nawait 24 05 01\nwait 200\n" + EndOfLogin();
  const std::string offer = std::to_string(kGrowthRunOfferX) + " " + std::to_string(kGrowthRunOfferY);
  const std::string input = "600 move " + offer + "; 602 click " + offer + "; 604 dblclick " + offer + "; " +
                            GrowthRunClick(900, kGrowthRunCloseX, kGrowthRunCloseY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  EXPECT_EQ(std::count(received.begin(), received.end(), "A3 02 4E 1F"), 1)
      << ::testing::PrintToString(received);
  const std::string state = ReadFile(out / "state.txt");
  EXPECT_NE(state.find("learning-points 499\n"), std::string::npos) << state;
  EXPECT_NE(state.find("basic-levels 0 0 0 0 0 0 0 0 0 0 0 0 0 5 0"), std::string::npos) << state;
}

}  // namespace
