// The shipyard in the real client against the scripted server: at harbour 9853 a hire request from an
// unknown captain makes the layout editor (186/2), the new ship is accepted (186/1) and the yard opens
// (186/4) with a layout slot 43 that is skipped; a stock of thirteen kinds (186/6) keeps twelve groups.
// The captain presses the done button and the client asks to finish the ship (156/7 with the ship slot);
// the server's verdict (186/13) closes the yard, all under the sanitizers.
#include "e2e/client_run_fixture.h"
#include "e2e/land_run_helpers.h"

#include "common/format.h"
#include "support/picture_entries.h"
#include "support/sea_yard_bodies.h"

namespace {

constexpr uint16_t kYardRunHarbour = 9853;
// The stock window's done button at (3, 8) of the window at (0, 480), 55 x 26.
constexpr int32_t kYardRunDoneX = 3 + 27;
constexpr int32_t kYardRunDoneY = 480 + 8 + 13;

std::string YardRunSend(const TFamilyBody& body) {
  return "send 186 " + ToHex(body.Bytes()) + "\n";
}

class SeaYardRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    const ScratchDir share(root / "share");
    WriteLoginScreen(share, ProgramFolder(), {{"seaf21", MakeSolidStrip16Entry(55, 26, 3)}});
    WriteArrivalSceneMaps(share, {{kYardRunHarbour, 1600, 1200}});
  }
};

TEST_F(SeaYardRunTest, BadRecordsEndTheirMessagesAndTheDoneButtonStillAsksToFinish) {
  std::vector<std::pair<uint8_t, uint8_t>> thirteenKinds;
  for (uint8_t kind = 1; kind <= 13; ++kind) thirteenKinds.push_back({static_cast<uint8_t>(kind * 10), 9});
  std::string scenario = LoginScenarioText(values) + "await 72\n" +
                         SceneArrivalText(kYardRunHarbour, 422, 800, 2) + "wait 300\n";
  scenario += YardRunSend(YardHireBody(999, 20, 100, 3, 1)) + YardRunSend(YardResultBody(1));
  scenario += YardRunSend(YardEnterBody(3, 2, GB("海龙号"), {{10, 20, 90}, {43, 21, 5}, {14, 60, 70}}));
  scenario += YardRunSend(YardStockBody(thirteenKinds)) + "wait 300\n";
  scenario += "await 9C 07 03\n" + YardRunSend(YardFinishedBody(1)) + "wait 500\n" + EndOfLogin();
  const std::string done = std::to_string(kYardRunDoneX) + " " + std::to_string(kYardRunDoneY);
  const std::string input =
      "1200 move " + done + "; 1202 click " + done + "; 1400 move " + done + "; 1402 click " + done;
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  EXPECT_NE(std::find(received.begin(), received.end(), "9C 07 03"), received.end());
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("恭喜你建造「海龙号」号，大功告成")), std::string::npos) << chat;
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("TDox_BuildStock"), std::string::npos);
  // Slot 43 ends the layout and the thirteenth kind ends the stock list: each message's guard logs it.
  const std::string errors = ErrorLogText();
  const size_t first = errors.find("message 186");
  ASSERT_NE(first, std::string::npos) << errors;
  EXPECT_NE(errors.find("message 186", first + 1), std::string::npos) << errors;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
