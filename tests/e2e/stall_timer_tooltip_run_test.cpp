// The stall item's tooltip in the real client: the server starts the stall's term (189/36)
// and the pointer rests on the stall item in the inventory; the tooltip's remaining-time line counts
// from the control panel's timer, so two runs with different terms differ in that one line only.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "e2e/client_run_fixture.h"
#include "support/byte_builder.h"
#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kTimerRunStallItem = 37148;

class StallTimerRunTest : public ClientRunTest {
 protected:
  // The picture at the end of a run in which the stall term is `days` long.
  std::string Picture(double days, const std::string& name) {
    // Each run starts from a fresh character: the settings a run saves at its end (the control panel's
    // state among them) would change the next run's screen far beyond the tooltip.
    std::filesystem::remove_all(root / "share/prlfile");
    // The stall item in bag 3 after the world entry's two antidote stacks.
    const std::string given = std::string(9, '\0') + Le16(kTimerRunStallItem) + Le16(0) + Le8(1);
    std::string term(sizeof(double), '\0');
    std::memcpy(term.data(), &days, sizeof(double));
    const std::string scenario = LoginScenarioText(values) + "await 72\nsend 36 " + ToHex(given) +
                                 "\nsend 189 36 " + ToHex(term) + "\nawait-close\n";
    // Once the term has come in: the inventory button (756, 122), its third tab, then the pointer rests on
    // the third cell until the window is closed. The steps count from the term's arrival, so a server
    // that answers late on a loaded machine moves the whole sequence and the tooltip's remaining time
    // stays the same.
    const std::string picture = out / (name + ".bmp");
    RunLoggedIn(scenario,
                "590 wait got-189; " + InputClick(600, 778, 152) + "; " + InputClick(610, 356, 179) + "; " +
                    InputStep(620, "move", 249 + 80, 211) + "; " + InputStep(630, "move", 250 + 80, 212) +
                    "; 700 close",
                {"--fake-clock", "--save-picture", picture});
    return ReadFile(picture);
  }
};

TEST_F(StallTimerRunTest, TheStallItemsTooltipShowsThePanelsStallTerm) {
  WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                   {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                    {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                    {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                    {"tab003s", MakeSolidStrip16Entry(56, 20, 2)}});
  ItemDefinition stall = MakeItemDefinition(kTimerRunStallItem, "stall");
  stall.ItemKind = 20;
  stall.MaxUses = 1;
  root.Write("share/dat/item3.dat", SampleItemFile() + ScrambledItemRecords({stall}));

  const std::string twoDays = Picture(2.0, "two_days");
  const std::string halfDay = Picture(0.5, "half_day");
  ASSERT_EQ(twoDays.substr(0, 2), "BM");
  ASSERT_EQ(halfDay.substr(0, 2), "BM");
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);

  // The pixels that differ lie on one text line of the tooltip, above the control panel.
  int32_t left = 800, right = -1, top = 600, bottom = -1;
  for (int32_t y = 0; y < 445; ++y) {
    for (int32_t x = 0; x < 800; ++x) {
      const SavedPixel a = SavedPixelAt(twoDays, x, y);
      const SavedPixel b = SavedPixelAt(halfDay, x, y);
      if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, 0) << "the term did not reach the tooltip";
  EXPECT_LE(bottom - top, 16) << top << ".." << bottom;
  EXPECT_LE(right - left, 128) << left << ".." << right;
}

}  // namespace
