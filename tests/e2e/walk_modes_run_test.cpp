// The demo's modes and failures walked as a newcomer walks them, by the real client on the demo's
// installation: at sea the gun ship's balls come down on the own ship wherever the captain has sailed it;
// a switch of ours that cannot be read ends the start with its code and says which.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/demo_sea.h"

namespace {

// Screenshots (Alt+P) every kWalkSeaShotEvery ticks from kWalkSeaFirstShot on, kWalkSeaShots of them:
// about two shots of the gun ship, each ball fired every two seconds and a blast where it lands.
constexpr int32_t kWalkSeaFirstShot = 480, kWalkSeaShotEvery = 8, kWalkSeaShots = 25;

// The points of the saved picture inside the box (x, y, width, height) in a blast's fire, which is added
// to the sea and the ship under it: much more red than blue, and brighter red than the ship's brown hull
// and its flag.
int32_t WalkSeaFirePoints(const std::string& bmp, int32_t x, int32_t y, int32_t width, int32_t height) {
  int32_t fire = 0;
  for (int32_t j = y; j < y + height; ++j)
    for (int32_t i = x; i < x + width; ++i) {
      const SavedPixel p = SavedPixelAt(bmp, i, j);
      fire += p.r >= 150 && p.r >= p.b + 60 ? 1 : 0;
    }
  return fire;
}

TEST_F(ClientRunTest, TheDemoGunShipHitsTheOwnShipWhereverItHasSailed) {
  CopyDemoInstallation();
  // Two courses (the own ship in the middle of the screen): north to the top edge, then north-west to the
  // corner, some 710 pixels from where the ship lay at anchor, so that a blast there would be drawn off
  // the screen.
  std::string input = InputClick(60, 400, 5) + "; " + InputClick(300, 5, 5);
  for (int32_t shot = 0; shot < kWalkSeaShots; ++shot)
    input += Format("; %d key alt+P", kWalkSeaFirstShot + shot * kWalkSeaShotEvery);
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoSeaText(values, 6) + "await-close\n", input,
              {"--run-ms", "14000", "--save-state", out / "state.txt"});
  // The own ship has sailed both courses, to (604, 403): the whole steps of the helm nearest (605, 410).
  const std::string ships = SavedStateLines(out / "state.txt")["ships"];
  EXPECT_NE(ships.find("4321@604,403:"), std::string::npos) << ships;
  // The most fire any screenshot shows on the own ship, in the middle of the screen.
  int32_t most = 0;
  for (int32_t shot = 0; shot < kWalkSeaShots; ++shot) {
    const std::string bmp = ReadFile(root / Format("share/bmp%d.bmp", 10001 + shot));
    ASSERT_EQ(bmp.substr(0, 2), "BM") << shot;
    most = std::max(most, WalkSeaFirePoints(bmp, 280, 150, 240, 220));
  }
  EXPECT_GT(most, 1000);
  EXPECT_EQ(ErrorLogText(), "");
}

// The box round the points of the saved picture in the iron grey of the demo's balls (0x2945), and how
// many there are.
struct WalkSeaBall {
  int32_t points = 0;
  int32_t left = 800, top = 600, right = -1, bottom = -1;
};
WalkSeaBall WalkSeaBallIn(const std::string& bmp) {
  WalkSeaBall ball;
  for (int32_t y = 0; y < 420; ++y)
    for (int32_t x = 0; x < 750; ++x) {
      if (!ShowsColour(SavedPixelAt(bmp, x, y), 0x2945)) continue;
      ++ball.points;
      ball.left = std::min(ball.left, x);
      ball.top = std::min(ball.top, y);
      ball.right = std::max(ball.right, x);
      ball.bottom = std::max(ball.bottom, y);
    }
  return ball;
}

TEST_F(ClientRunTest, TheDemoGunShipsBallsFlyRoundInEveryFrame) {
  CopyDemoInstallation();
  // A screenshot every other tick while the first ball flies from the gun ship to the own ship.
  constexpr int32_t kFirst = 20, kLast = 120;
  std::string input;
  for (int32_t tick = kFirst; tick <= kLast; tick += 2)
    input += Format("%s%d key alt+P", tick == kFirst ? "" : "; ", tick);
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoSeaText(values, 1) + "await-close\n", input,
              {"--run-ms", "4000"});
  // The ball is seen in flight, round (13 pixels across), whichever of its four frames is drawn.
  int32_t seen = 0;
  for (int32_t shot = 0; 10001 + shot <= 10001 + (kLast - kFirst) / 2; ++shot) {
    const std::string bmp = ReadFile(root / Format("share/bmp%d.bmp", 10001 + shot));
    ASSERT_EQ(bmp.substr(0, 2), "BM") << shot;
    const WalkSeaBall ball = WalkSeaBallIn(bmp);
    if (ball.points == 0) continue;
    ++seen;
    EXPECT_EQ(ball.right - ball.left, 12) << shot;
    EXPECT_EQ(ball.bottom - ball.top, 12) << shot;
  }
  EXPECT_GE(seen, 4);
}

// A switch of ours that cannot be read, and the words naming it on standard error.
struct WalkBadSwitch {
  std::vector<std::string> args;
  const char* told;
};

TEST_F(ClientRunTest, ASwitchOfOursThatCannotBeReadEndsTheStartWithCodeTwo) {
  const WalkBadSwitch cases[] = {
      {{"--ticks", "abc"}, "--ticks takes a whole number, not \"abc\""},
      {{"--run-ms", "5s"}, "--run-ms takes a whole number, not \"5s\""},
      {{"--ticks", ""}, "--ticks takes a whole number"},
      {{"--input", "1 jump 3 4"}, "unknown input step"},
      {{"--ticks"}, "--ticks without its value"},
  };
  for (const WalkBadSwitch& c : cases) {
    std::vector<std::string> args = {
        ProgramFolder() + "jichuan", "--headless", "-gwsip", "127.0.0.1", "-gwsport", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ChildProcess client(args, ProgramFolder(), out / "client.out", out / "client.err");
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(20000), 2) << c.told;
    EXPECT_NE(ReadFile(out / "client.err").find(c.told), std::string::npos) << ReadFile(out / "client.err");
  }
}

}  // namespace
