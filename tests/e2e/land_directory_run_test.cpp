// The land and house directory in the real client against the scripted server: on land map 21001 the
// server lists the own plot 3 (a house, signboard "ab"); a click inside plot 5's area, which nobody
// holds, asks for the own plots (158/24) and offers the plot in the purchase question, whose OK buys it
// (158/1) when the money reaches the land price; a click beside every plot walks instead.
#include "e2e/client_run_fixture.h"
#include "e2e/land_run_helpers.h"

#include "support/picture_entries.h"
#include "support/scene_map_writer.h"

namespace {

constexpr uint32_t kLandRunPrice = 1000000;  // a village plot's land price
// The purchase question at (300, 200): its OK button at (36, 96), 48 x 20.
constexpr int32_t kLandRunOkX = 300 + 36 + 24;
constexpr int32_t kLandRunOkY = 200 + 96 + 10;

class LandDirectoryRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    // The question's buttons take the mouse over opaque pixels only.
    WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                     {{"flw002", MakeSolidStrip16Entry(48, 20, 2)},
                      {"flw002s", MakeSolidStrip16Entry(48, 20, 2)},
                      {"flw003", MakeSolidStrip16Entry(48, 20, 2)},
                      {"flw003s", MakeSolidStrip16Entry(48, 20, 2)}});
  }

  // Arrives at (2260, 700) of the land map (view origin (1860, 400)) with `money`, lists the own plot 3,
  // then clicks at the screen point (and `moreInput` after); the scenario ends with `tail`.
  std::vector<std::string> RunClick(int32_t x, int32_t y, const std::string& tail,
                                    uint32_t money = kWorldEntryMoney, const std::string& moreInput = "") {
    // A 3200 x 2400 land map (the villages share map 21000's), so that the view scrolls to plot 5.
    WriteArrivalSceneMaps(ScratchDir(root / "share"), {{21000, 3200, 2400}});
    // The world entry's money: the attribute block (559 bytes before the 22 trailing ones) at +87.
    std::string entry = WorldEntryBody(values.clockValue);
    entry.replace(entry.size() - 22 - 559 + 87, 4, Le32(money));
    std::string scenario = LoginWithWorldEntry(values, entry) + "await 72\n";
    scenario += SceneArrivalText(kLandRunVillage, 2260, 700, 2) + OwnVillagePlotText(values);
    scenario += tail;
    const std::vector<std::string> received = RunLoggedIn(
        scenario,
        Format("900 move %d %d; 902 click %d %d", x, y, x, y) + (moreInput.empty() ? "" : "; ") + moreInput,
        {"--fake-clock", "--run-ms", "30000"});
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    EXPECT_EQ(ErrorLogText().find("message 188"), std::string::npos) << ErrorLogText();
    return received;
  }
};

TEST_F(LandDirectoryRunTest, AClickOnAnUnsoldPlotAsksForTheOwnPlotsFirst) {
  // Screen (400, 175) is map (2260, 575), inside plot 5 (2180, 545, 2340, 605); screen (319, 146) is map
  // (2179, 546), one left of the plot, but x + y is odd and the click moves one to the right, onto it.
  for (const auto& [x, y] : {std::pair{400, 175}, std::pair{319, 146}}) {
    const std::vector<std::string> received = RunClick(x, y, "await 9E 18\n" + EndOfLogin());
    EXPECT_NE(std::find(received.begin(), received.end(), "9E 18"), received.end()) << x << "," << y;
  }
}

TEST_F(LandDirectoryRunTest, AClickBesideThePlotWalksThere) {
  // Screen (319, 147) is map (2179, 547): x + y is even, the point stays left of plot 5 and the
  // character walks to it (message 6 ends with the target 2179, 547).
  const std::vector<std::string> received = RunClick(319, 147, "await-type 6\nawait-close\n");
  EXPECT_EQ(std::find(received.begin(), received.end(), "9E 18"), received.end());
  const auto walk = std::find_if(received.begin(), received.end(),
                                 [](const std::string& m) { return m.rfind("06 ", 0) == 0; });
  ASSERT_NE(walk, received.end());
  EXPECT_NE(walk->find("83 08 23 02"), std::string::npos) << *walk;
}

TEST_F(LandDirectoryRunTest, ThePurchaseQuestionBuysThePlotWhenTheMoneyReachesItsPrice) {
  // The question shows on the click and OK is pressed 100 ticks later; then a walk beside the plot ends
  // the run (the server closes the world on its message 6). The price itself is enough; one tael less is
  // refused on the ticker and nothing is sent.
  const std::string input =
      Format("1000 move %d %d; 1002 click %d %d", kLandRunOkX, kLandRunOkY, kLandRunOkX, kLandRunOkY) +
      "; 1010 move 319 147; 1012 click 319 147";
  for (const uint32_t money : {kLandRunPrice, kLandRunPrice - 1}) {
    const bool enough = money >= kLandRunPrice;
    const std::vector<std::string> received = RunClick(
        400, 175, (enough ? "await 9E 01 09 52 05\n" : "") + std::string("await-type 6\n") + EndOfLogin(),
        money, input);
    EXPECT_EQ(std::find(received.begin(), received.end(), "9E 01 09 52 05") != received.end(), enough)
        << money;
    const std::string chat = ReadFile(out / "chat.txt");
    EXPECT_EQ(chat.find("ticker 0 " + GB("你的金钱不足, 购买失败")) != std::string::npos, !enough)
        << money << "\n"
        << chat;
  }
}

}  // namespace
