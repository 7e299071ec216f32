// The plain demo's calm world run by the real client: for half a minute after entering, no window opens by
// itself; a click on the shop's spot then walks the character onto it and
// the shop opens, and walking onto a signpost's spot brings the window it names. No spot is a dead end:
// the house's mat leads back into the world, the attribute points close once their OK is taken, the rank
// window's rules button brings the rules and theirs the ranks again, and the radar leads to its resource,
// whose application closes it. The inn's rest, the safe box's withdrawal and the storage give their signs
// once the player answers them.
#include "e2e/client_run_fixture.h"

#include "common/message_fields.h"
#include "support/demo_world.h"
#include "support/hex_bytes.h"
#include "support/interface_picture_census.h"

namespace {

// The windows the tour opens on its timer and the calm world only when asked: the jail's list, the point
// mall, the organisation rank window and the prospecting radar.
constexpr const char* kTimedWindows[] = {"Tfy_PureListForm", "TMox_store", "Tqo_ViewOrgRankForm",
                                         "Tmav_Radar"};

// Where a map point of the demo scene shows on the screen while the view stands over the arrival point
// (its top-left corner 400 and 300 pixels up and left of it).
int32_t ScreenX(int32_t mapX) {
  return mapX - (kDemoOwnX - 400);
}
int32_t ScreenY(int32_t mapY) {
  return mapY - (kDemoOwnY - 300);
}

class CalmDemoRunTest : public ClientRunTest {
 protected:
  // The calm world for `serverMs` after its first round, with `input` after the login's clicks.
  std::vector<std::string> RunCalm(int32_t serverMs, const std::string& input,
                                   const std::vector<std::string>& moreArgs = {}) {
    CopyDemoInstallation();
    std::vector<std::string> args = {"--run-ms", "60000", "--save-state", out / "state.txt"};
    args.insert(args.end(), moreArgs.begin(), moreArgs.end());
    return RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values) + "wait " +
                           std::to_string(serverMs) + "\n" + EndOfLogin(),
                       input, args);
  }
  // The calm world with `input` until the client stops by itself after `runMs`, its last picture saved.
  std::vector<std::string> RunCalmFor(int32_t runMs, const std::string& input) {
    CopyDemoInstallation();
    return RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values) + "await-close\n", input,
                       {"--run-ms", std::to_string(runMs), "--save-picture", out / "last.bmp"});
  }
};

bool Holds(const std::vector<std::string>& received, const std::string& prefix) {
  return std::any_of(received.begin(), received.end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

TEST_F(CalmDemoRunTest, NoWindowOpensUnaskedAndTheShopSpotWorksHalfAMinuteAfterEntry) {
  // The world is entered about a second after the start (tick 50); the click comes 30 s later (a tick is
  // 20 ms).
  const std::vector<std::string> received =
      RunCalm(28000, InputClick(1600, ScreenX(kDemoShopX), ScreenY(kDemoOwnY)));
  const std::string windows = SavedWindowKinds(out / "state.txt");
  for (const char* timed : kTimedWindows) EXPECT_EQ(windows.find(timed), std::string::npos) << windows;
  // The shop asked for its goods (message 9) and its window stands registered.
  EXPECT_TRUE(Holds(received, "09")) << windows;
  EXPECT_NE(windows.find("TLir_Store_Form"), std::string::npos) << windows;
  EXPECT_EQ(ErrorLogText().find("message"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(CalmDemoRunTest, AShopItemsDescriptionShowsItsLargePictureInItsUpperLeft) {
  // The shop's window at (50, 60); its second goods cell (the sword) at (410, 188), where the description
  // opens around: at (410 - 158, 188 - 144), its large picture 28 pixels in from that corner.
  const std::string rest = InputStep(700, "move", 428, 206) + "; " + InputStep(702, "move", 429, 206);
  RunCalmFor(15000, InputClick(300, ScreenX(kDemoShopX), ScreenY(kDemoOwnY)) + "; " + rest);
  const std::string bmp = ReadFile(out / "last.bmp");
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  constexpr int32_t kPictureX = 410 - 158 + 28, kPictureY = 188 - 144 + 28;
  const int ground[3] = {kDemoItemPictureGround.r, kDemoItemPictureGround.g, kDemoItemPictureGround.b};
  const int blade[3] = {200, 200, 210};
  // The picture's ground at its corners and the sword's blade, three times the icon's size, in its middle.
  for (const auto& [x, y, rgb] : {std::tuple{6, 6, &ground}, std::tuple{113, 6, &ground},
                                  std::tuple{6, 113, &ground}, std::tuple{60, 60, &blade}}) {
    const SavedPixel p = SavedPixelAt(bmp, kPictureX + x, kPictureY + y);
    EXPECT_TRUE(SavedPixelNear(p, *rgb, 20)) << x << "," << y << ": " << p.r << " " << p.g << " " << p.b;
  }
}

TEST_F(CalmDemoRunTest, WalkingOntoASignpostsSpotBringsItsWindow) {
  // The jail's spot: the server answers the spot's event (message 111) with the jail's prisoners.
  const DemoSpot& jail = DemoSpots()[2];
  ASSERT_EQ(jail.label, "JAIL");
  const std::vector<std::string> received = RunCalm(8000, InputClick(300, ScreenX(jail.x), ScreenY(jail.y)));
  EXPECT_TRUE(Holds(received, "6F")) << "no event answer";
  const std::string windows = SavedWindowKinds(out / "state.txt");
  EXPECT_NE(windows.find("Tfy_PureListForm"), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

// The spot of the signpost of that label.
const DemoSpot& SpotLabelled(const std::string& label) {
  const std::vector<DemoSpot>& spots = DemoSpots();
  const auto spot =
      std::find_if(spots.begin(), spots.end(), [&](const DemoSpot& s) { return s.label == label; });
  EXPECT_NE(spot, spots.end()) << label;
  return spot != spots.end() ? *spot : spots.front();
}

TEST_F(CalmDemoRunTest, TheHousesMatLeadsBackIntoTheWorldBeforeTheHousesDoor) {
  // HOME puts the character into its house; inside, the view stands 80 and 40 pixels into the room's
  // floor map (the own person at (480, 416), the view held at the floor's bottom edge): the mat's first
  // cell, centred at (240, 336), shows at (160, 296). Walking onto it asks for the street of the house's
  // plot (message 8 with village 21001), and the server puts the character back before the door.
  const DemoSpot& home = SpotLabelled("HOME");
  const std::vector<std::string> received =
      RunCalm(12000, InputClick(300, ScreenX(home.x), ScreenY(home.y)) + "; 650 wait got-187; " +
                         InputClick(750, 160, 296));
  const std::string street = "09 52";  // 21001
  EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&](const std::string& line) {
    return line.rfind("08 ", 0) == 0 && line.substr(15, street.size()) == street;
  })) << "the house was not left";
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  ASSERT_NE(state.find("own-person"), state.end());
  int32_t id = 0, x = 0, y = 0, scene = 0;
  std::istringstream(state.at("own-person")) >> id >> x >> y >> scene;
  EXPECT_EQ(scene, kDemoWorldScene);
  EXPECT_EQ(x, kDemoHouseDoorX);
  EXPECT_EQ(y, kDemoHouseDoorY);
  EXPECT_EQ(ErrorLogText().find("message"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

TEST_F(CalmDemoRunTest, TheAttributePointsCloseOnceTheirOkIsTaken) {
  // POINTS opens the window at (250, 50); its OK (88, 347, 56 x 30) sends the values (141), which the
  // server takes: the window closes.
  const DemoSpot& points = SpotLabelled("POINTS");
  const std::vector<std::string> received =
      RunCalm(8000, InputClick(300, ScreenX(points.x), ScreenY(points.y)) + "; 500 wait got-176; " +
                        InputClick(600, 366, 412));
  EXPECT_TRUE(Holds(received, "8D")) << "the values were not sent";
  const std::string windows = SavedWindowKinds(out / "state.txt");
  EXPECT_EQ(windows.find("TVOTransmigration"), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

TEST_F(CalmDemoRunTest, TheRankWindowsRulesButtonBringsTheRulesAndTheirButtonTheRanksAgain) {
  // RANKS opens the rank window at (65, 37), border 8; its 查看规则 (183, 426, 148 x 28) asks for the
  // rules (81/3), which the server sends (89); the rules window's 查看职位 in the same place asks for the
  // ranks (81/2), which come back (88).
  const DemoSpot& ranks = SpotLabelled("RANKS");
  const std::vector<std::string> received =
      RunCalm(9000, InputClick(300, ScreenX(ranks.x), ScreenY(ranks.y)) + "; 500 wait got-88; " +
                        InputClick(600, 330, 485) + "; 650 wait got-89; " + InputClick(800, 330, 485));
  EXPECT_TRUE(Holds(received, "51 03")) << "the rules were not asked for";
  EXPECT_TRUE(Holds(received, "51 02")) << "the ranks were not asked for again";
  const std::string windows = SavedWindowKinds(out / "state.txt");
  EXPECT_EQ(windows.find("Tqo_OrgRuleForm"), std::string::npos) << windows;
  EXPECT_NE(windows.find("Tqo_ViewOrgRankForm"), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

TEST_F(CalmDemoRunTest, TheRadarLeadsToItsResourceAndClosesOnTheApplication) {
  // RADAR opens the radar, and the character steps back to where it arrived; a walk south-east onto the
  // upper half of the resource's field (whose way passes above the RADAR spot), which the view shows
  // from there, brings its answer: the apply
  // button at (690, 446) under the radar. The application gives the own character the resource's area,
  // and the radar closes.
  const DemoSpot& radar = SpotLabelled("RADAR");
  const std::vector<std::string> received = RunCalm(
      16000,
      InputClick(300, ScreenX(radar.x), ScreenY(radar.y)) + "; 450 wait got-189; " +
          InputClick(600, ScreenX(kDemoRadarFieldX + kDemoRadarFieldWidth / 2), ScreenY(kDemoRadarFieldY)) +
          "; " + InputClick(1100, 710, 456));
  const std::string resource = ToHex(Int16ToLeBytes(kDemoRadarResource));
  EXPECT_TRUE(Holds(received, "A0 02 " + resource + " 01")) << "no application";
  const std::string windows = SavedWindowKinds(out / "state.txt");
  EXPECT_EQ(windows.find("Tmav_Radar"), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

TEST_F(CalmDemoRunTest, TheWorldMapStaysOnCtrlMAndClosesOnAnyOtherKey) {
  // The map's title says how it closes. Ctrl+M again leaves it shown (its Ctrl closes the map, its M opens
  // it anew); the A key closes it. The last picture shows the map's ground or the world's.
  const std::string ctrlM = "100 keydown 17; 102 key ctrl+M; 104 keyup 17";
  const int mapGround[3] = {kStandInWindowFill.r, kStandInWindowFill.g, kStandInWindowFill.b};
  for (const bool letter : {false, true}) {
    SCOPED_TRACE(letter ? "A" : "Ctrl+M");
    const std::string again = letter ? "; 150 key 65" : "; 150 keydown 17; 152 key ctrl+M; 154 keyup 17";
    const std::vector<std::string> received =
        RunCalm(4000, ctrlM + again, {"--save-picture", out / "map.bmp"});
    EXPECT_TRUE(Holds(received, "7A")) << "the map was not opened";
    const SavedPixel middle = SavedPixelAt(ReadFile(out / "map.bmp"), 400, 350);
    ASSERT_GE(middle.r, 0) << "no picture saved";
    EXPECT_EQ(SavedPixelNear(middle, mapGround, 8), !letter) << SavedPixelText(middle);
  }
}

TEST_F(CalmDemoRunTest, TheInnSafeBoxAndStorageGiveTheirSignsWhenAnswered) {
  // The shared question box's OK at (300, 200) + (45, 96); the safe box's list (its first row at (360,
  // 182)) and the storage window's third bag tab and its first cell.
  const std::string ok = InputClick(1000, 300 + 61, 200 + 106);
  struct SpotCase {
    const char* label;
    std::string answer;   // the player's input once the spot's window stands
    const char* request;  // the client's request the answer sends
    std::string sign;     // a ticker line of the answer ("" none)
    std::string notSign;  // a ticker line that must not show ("" none)
  };
  const std::string withdraw = InputClick(1000, 360, 182) + "; 1010 text ";
  const std::string wrong = GB("保险箱暗码错误,无法提领");
  for (const SpotCase& c :
       {SpotCase{"INN", ok, "57 01", GB("休息中..."), ""},
        SpotCase{"SAFE BOX", withdraw + kDemoSafeBoxCode + "; 1020 key 13", "99 26 04 38 38 38 38 66 00",
                 GB("已成功提领出:解毒丹"), wrong},
        // The withdrawal's notice waits for the piece: a wrong code shows only the refusal.
        SpotCase{"SAFE BOX", withdraw + "1111; 1020 key 13", "99 26 04 31 31 31 31", wrong,
                 GB("已成功提领出:")},
        SpotCase{"STORAGE",
                 InputClick(1000, 356, 179) + "; " + InputClick(1010, 249, 211) + "; " +
                     InputClick(1040, 300 + 61, 200 + 106),
                 "99 25 66 00", "", ""}}) {
    SCOPED_TRACE(c.label + std::string(" ") + c.request);
    const DemoSpot& spot = SpotLabelled(c.label);
    // The client stops a second after the answer, while its ticker lines still wait to be read (the
    // chat file keeps those).
    const std::vector<std::string> received =
        RunCalmFor(21500, InputClick(300, ScreenX(spot.x), ScreenY(spot.y)) + "; " + c.answer);
    EXPECT_TRUE(Holds(received, c.request)) << ::testing::PrintToString(received);
    const std::string chat = ReadFile(out / "chat.txt");
    if (!c.sign.empty()) {
      EXPECT_NE(chat.find("ticker 0 " + c.sign), std::string::npos) << chat;
    }
    if (!c.notSign.empty()) {
      EXPECT_EQ(chat.find("ticker 0 " + c.notSign), std::string::npos) << chat;
    }
    EXPECT_EQ(ErrorLogText().find("message"), std::string::npos) << ErrorLogText();
    if (c.label != std::string("STORAGE")) continue;
    // The stored piece has left the bag: the first cell of the third tab is empty, the second still
    // holds an antidote's green bottle.
    const std::string bmp = ReadFile(out / "last.bmp");
    ASSERT_EQ(bmp.substr(0, 2), "BM");
    const auto bottle = [&bmp](int32_t x) {
      int32_t green = 0;
      for (int32_t dy = -8; dy <= 8; ++dy)
        for (int32_t dx = -8; dx <= 8; ++dx) {
          const SavedPixel p = SavedPixelAt(bmp, x + dx, 211 + dy);
          green += p.g > p.r + 60 && p.g > p.b + 60 ? 1 : 0;
        }
      return green;
    };
    EXPECT_EQ(bottle(249), 0);
    EXPECT_GT(bottle(289), 20);
  }
}

}  // namespace
