// Message 169's contest entries in the real client program against the scripted server: the server's
// scripted battle request outside a battle makes the client ask for the battle (message 48 against
// opponent group 17503), and a summons shows the question whose OK sends the acceptance (155/54).
#include "e2e/client_run_fixture.h"
#include "support/demo_installation.h"
#include "support/mrg_writer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int32_t kEntriesRunSummoner = 70123;
// The shared OK/Cancel box stands at (300, 200); its OK button at (30, 89) in it, 48 × 20.
constexpr int32_t kEntriesRunOkX = 300 + 30 + 24;
constexpr int32_t kEntriesRunOkY = 200 + 89 + 10;

std::string EntriesRunLine(const std::string& body) {
  return "send 169 " + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, TheScriptedBattleRequestAndAnAcceptedSummonsAreSentAsTheServerAskedThem) {
  const std::string accepted = ToHex("\x9B\x36" + Le32(kEntriesRunSummoner) + "\x01");
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += EntriesRunLine(std::string("\x73", 1));
  scenario += "await-type 48\n";
  scenario += EntriesRunLine("\x5C" + Le32(kEntriesRunSummoner));
  scenario += "await " + accepted + "\n";
  scenario += "wait 200\n" + EndOfLogin();
  // The OK button is pressed again and again until the question has come and gone.
  std::string input;
  for (int tick = 300; tick <= 2400; tick += 60) {
    input += Format("%s%d move %d %d; %d click %d %d", input.empty() ? "" : "; ", tick, kEntriesRunOkX,
                    kEntriesRunOkY, tick + 2, kEntriesRunOkX, kEntriesRunOkY);
  }
  // The question's buttons are hit where their pictures are drawn: the demo's interface pictures.
  ScratchDir(root / "share").Write("pic/menu.mrg", MakeMrgArchive(DemoInterfacePictures()));
  endWithServer = true;
  const std::vector<std::string> received = RunLoggedIn(scenario, input);

  const auto battle = std::find_if(received.begin(), received.end(),
                                   [](const std::string& m) { return m.rfind("30 ", 0) == 0; });
  ASSERT_NE(battle, received.end()) << ::testing::PrintToString(received);
  // Target 0, the six bytes 1 1 0 3 0 1 and the group 17503, then the tag, two zero words, the sequence
  // and the check byte.
  EXPECT_EQ(battle->substr(0, 3 * 15 - 1), "30 00 00 00 00 01 01 00 03 00 01 5F 44 00 00") << *battle;
  EXPECT_EQ(battle->size(), 3u * 28 - 1) << *battle;
  EXPECT_EQ(std::count(received.begin(), received.end(), accepted), 1) << ::testing::PrintToString(received);
  EXPECT_EQ(std::find(received.begin(), received.end(), accepted) > battle, true);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
