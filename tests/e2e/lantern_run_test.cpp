// A sky lantern in the real client against the scripted server: the launch message of a lantern of item
// 40498 over the own scene enters the lantern list, and the frame it is drawn in is the same on every
// run.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/scene_map_writer.h"

namespace {

TEST_F(ClientRunTest, ASkyLanternOverTheOwnSceneIsListedAndDrawnTheSameEveryRun) {
  const TFamilyBody lantern = TFamilyBody(1)
                                  .Word(40498)
                                  .Word(kWorldEntryScene)
                                  .Long(7)
                                  .Long(400)
                                  .Long(500)
                                  .Text("goodluck")
                                  .Text("owner");
  // The launch answers a chat line typed at tick 504 (10 s of the client's clock) and the client stops by
  // itself at 20 s: the picture shows the lantern about 500 frames after its launch, hovering at the top
  // of its rise (from frame 251 for 10 s), however fast the machine runs the frames.
  const std::string chatLine = "04 00 00 " + ToHex("go");
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "await " + chatLine + "\nsend 184 " + ToHex(lantern.Bytes()) + "\nawait-close\n";
  const std::string picture = out / "lantern.bmp";
  RunLoggedIn(
      scenario, "498 move 300 590; 500 click 300 590; 502 text go; 504 key 13",
      {"--fake-clock", "--run-ms", "20000", "--save-state", out / "state.txt", "--save-picture", picture});
  EXPECT_EQ(SavedStateLines(out / "state.txt")["sky-lanterns"], "1") << ReadFile(out / "state.txt");
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The wish in red over the owner's name in yellow, both centred on the lantern's point (400 on the
  // screen), and the typed line in the chat log, checked by eye once.
  EXPECT_TRUE(SavedPictureChecksumIs(bmp, 0x16e45ce31da8d20bull, "lantern_frame"));
  EXPECT_EQ(ErrorLogText().find("message 184"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

// On a tile map a lantern lives 50,000 ms of the game clock. A chat line typed at 10 s tells the server
// to launch it; the client stops by itself at 55 s (the lantern still listed) or at 65 s (gone, where a
// scene map's lantern would live until 70 s).
TEST_F(ClientRunTest, ASkyLanternOverATileMapIsFreedAfterFiftyThousandMilliseconds) {
  constexpr uint16_t kTileScene = 9902;
  const std::string chatLine = "04 00 00 " + ToHex("go");
  for (const auto& [runMs, listed] : {std::pair<const char*, const char*>{"55000", "1"}, {"65000", "0"}}) {
    SCOPED_TRACE(runMs);
    const TFamilyBody lantern = TFamilyBody(1)
                                    .Word(40498)
                                    .Word(kTileScene)
                                    .Long(7)
                                    .Long(400)
                                    .Long(500)
                                    .Text("goodluck")
                                    .Text("owner");
    std::string scenario =
        LoginScenarioText(values) + "await 72\n" + SceneArrivalText(kTileScene, 400, 300, 0);
    scenario += "await " + chatLine + "\nsend 184 " + ToHex(lantern.Bytes()) + "\nawait-close\n";
    RunLoggedIn(scenario, "498 move 300 590; 500 click 300 590; 502 text go; 504 key 13",
                {"--fake-clock", "--run-ms", runMs, "--save-state", out / "state.txt"});
    EXPECT_EQ(SavedStateLines(out / "state.txt")["sky-lanterns"], listed) << ReadFile(out / "state.txt");
    EXPECT_EQ(ErrorLogText().find("message 184"), std::string::npos) << ErrorLogText();
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  }
}

}  // namespace
