// The world map in the real client against the scripted server: Ctrl+M asks for the listed points
// (message 122, the type alone), message 149 lists two, and the map blinks them with the own point on
// every other frame (a run that ends one frame later shows the other half of the blink); any key hides
// the map again.
#include "e2e/client_run_fixture.h"

#include "support/byte_builder.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kWorldMapPieceColour = 0x0410;   // "Map031", the piece of page (0, 0)
constexpr uint16_t kWorldMapListedColour = 0xFFE0;  // the right half of "inf006"
constexpr uint16_t kWorldMapOwnColour = 0xF800;     // the right half of "inf005"

class WorldMapRunTest : public ClientRunTest {
 protected:
  // One run: Ctrl+M at tick 500, `moreInput` after it, the run cut after `ticks` ticks; the picture of
  // its last frame.
  std::string RunMap(uint64_t ticks, const std::string& moreInput, std::vector<std::string>& received) {
    WriteLoginScreen(
        ScratchDir(root / "share"), ProgramFolder(),
        {{"Map031", MakeHalvesPicture16Entry(800, 600, kWorldMapPieceColour, kWorldMapPieceColour)},
         {"Map018", MakeHalvesPicture16Entry(8, 8, 0x07FF, 0x07FF)},
         {"inf005", MakeHalvesPicture16Entry(24, 12, 0x001F, kWorldMapOwnColour)},
         {"inf006", MakeHalvesPicture16Entry(24, 12, 0x001F, kWorldMapListedColour)},
         {"fpoint", MakeHalvesPicture16Entry(24, 12, 0x07E0, 0x001F)},
         {"map011", MakeSolidStrip16Entry(25, 25, 1)},
         {"map012", MakeSolidStrip16Entry(25, 25, 1)},
         {"map013", MakeSolidStrip16Entry(25, 25, 1)},
         {"map014", MakeSolidStrip16Entry(25, 25, 1)}});
    // Two listed points on page (0, 0): tile scene 6000 at (10000, 6000), world (307, 181); scene 1150
    // at the table's (35, 48).
    const std::string points = Le16(6000) + Le16(10000) + Le16(6000) + Le16(1150) + Le16(0) + Le16(0);
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    scenario += "await 7A\nsend 149 " + ToHex(points) + "\nawait-close\n";
    const std::string picture = out / "map.bmp";
    received = RunLoggedIn(scenario, "500 key ctrl+m" + moreInput,
                           {"--fake-clock", "--ticks", std::to_string(ticks), "--save-picture", picture});
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    return ReadFile(picture);
  }
};

TEST_F(WorldMapRunTest, CtrlMAsksForThePointsAndTheMapBlinksThem) {
  std::vector<std::string> received;
  const std::string shown = RunMap(800, "", received);
  EXPECT_NE(std::find(received.begin(), received.end(), "7A"), received.end());
  ASSERT_EQ(shown.substr(0, 2), "BM");
  const std::string hidden = RunMap(801, "", received);
  ASSERT_EQ(hidden.substr(0, 2), "BM");
  // One of the two frames shows the listed points, the other the piece beneath them (scene 1005 of the
  // entry has no world position: no own point). Checked by eye once.
  const bool firstShows = ShowsColour(SavedPixelAt(shown, 35 + 6, 48 + 6), kWorldMapListedColour);
  const std::string& on = firstShows ? shown : hidden;
  const std::string& off = firstShows ? hidden : shown;
  for (const auto& [x, y] : {std::pair{35 + 6, 48 + 6}, std::pair{307 + 6, 181 + 6}}) {
    EXPECT_TRUE(ShowsColour(SavedPixelAt(on, x, y), kWorldMapListedColour)) << x << "," << y;
    EXPECT_TRUE(ShowsColour(SavedPixelAt(off, x, y), kWorldMapPieceColour)) << x << "," << y;
  }
  EXPECT_TRUE(ShowsColour(SavedPixelAt(off, 600, 500), kWorldMapPieceColour));
  EXPECT_TRUE(SavedPictureChecksumIs(on, 0xab6bac32c9c440abull, "world_map_points_shown"));
  EXPECT_TRUE(SavedPictureChecksumIs(off, 0xdccd0f7f282f190bull, "world_map_points_hidden"));
}

TEST_F(WorldMapRunTest, AnyKeyHidesTheMap) {
  std::vector<std::string> received;
  const std::string bmp = RunMap(800, "; 650 key a", received);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_FALSE(ShowsColour(SavedPixelAt(bmp, 600, 300), kWorldMapPieceColour));
  EXPECT_FALSE(ShowsColour(SavedPixelAt(bmp, 35 + 6, 48 + 6), kWorldMapListedColour));
}

}  // namespace
