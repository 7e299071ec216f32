// A sky lantern in the real client against the scripted server: the launch message of a lantern of item
// 40498 over the own scene enters the lantern list, and the frame it is drawn in is the same on every
// run.
#include <fstream>

#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/scene_map_writer.h"

namespace {

// A 64-bit FNV-1a checksum of the saved picture's map above the control panel (the panel's clock and
// the chat caret change with the moment the run ends); on a mismatch the picture is written as
// `name`.bmp into the current folder, for a person to look at.
::testing::AssertionResult LanternFrameChecksumIs(const std::string& bmp, uint64_t expected,
                                                  const std::string& name) {
  uint64_t sum = 14695981039346656037ull;
  for (int32_t y = 0; y < 445; ++y) {
    for (int32_t x = 0; x < 800; ++x) {
      const SavedPixel p = SavedPixelAt(bmp, x, y);
      for (int c : {p.r, p.g, p.b}) sum = (sum ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
  }
  if (sum == expected) return ::testing::AssertionSuccess();
  std::ofstream(name + ".bmp", std::ios::binary) << bmp;
  return ::testing::AssertionFailure()
         << name << ": checksum " << Format("0x%llx", static_cast<unsigned long long>(sum))
         << " (actual picture in " << name << ".bmp)";
}

TEST_F(ClientRunTest, ASkyLanternOverTheOwnSceneIsListedAndDrawnTheSameEveryRun) {
  const TFamilyBody lantern = TFamilyBody(1)
                                  .Word(40498)
                                  .Word(kWorldEntryScene)
                                  .Long(7)
                                  .Long(400)
                                  .Long(500)
                                  .Text("goodluck")
                                  .Text("owner");
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 184 " + ToHex(lantern.Bytes()) + "\nwait 1500\n" + EndOfLogin();
  const std::string picture = out / "lantern.bmp";
  RunLoggedIn(
      scenario, "",
      {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt", "--save-picture", picture});
  EXPECT_EQ(SavedStateLines(out / "state.txt")["sky-lanterns"], "1") << ReadFile(out / "state.txt");
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The wish in red over the owner's name in yellow, both centred on the lantern's point (400 on the
  // screen), checked by eye once.
  EXPECT_TRUE(LanternFrameChecksumIs(bmp, 0xe203b7b1d85f8483ull, "lantern_frame"));
  EXPECT_EQ(ErrorLogText().find("message 184"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
