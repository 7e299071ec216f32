// The pointer in the real client: after each flip the pointer picture is drawn where the mouse stands,
// and a ground item the pointer carries shows its icon under it, following it as it moves.
#include "e2e/client_run_fixture.h"

#include "support/item_file_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kPointerRunItem = 120;
constexpr uint16_t kItemColour = 0x07E0;

TEST_F(ClientRunTest, TheCarriedItemsIconFollowsThePointer) {
  // A ring (weightless) whose map image, a green 36 x 36 square, is also its carried icon.
  ItemDefinition ring = MakeItemDefinition(kPointerRunItem, "ring");
  ring.ItemKind = 1;
  ring.AppearanceEntry.assign("gi120");
  root.Write("share/dat/item4.dat", ScrambledItemRecords({ring}));
  root.Write("share/pic/items.mrg",
             MakeMrgArchive(
                 {{"gi120", MakePlainPicture16Entry(36, 36, std::vector<uint16_t>(36 * 36, kItemColour))}}));
  // The ring at (500, 400) of the world entry's scene; the pointer presses on it and moves to (200, 150)
  // without letting go; the run ends while the pointer carries it.
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 123 1E 00 0A 00 00 00\n";
  scenario += "send 61 78 00 00 00 01 " + ToHex(Le16(500) + Le16(400)) + "\n";
  scenario += "await-close\n";
  const std::string picture = out / "pointer.bmp";
  RunLoggedIn(scenario, "600 move 500 400; 604 press 500 400; 606 move 300 250; 610 move 200 150",
              {"--fake-clock", "--ticks", "640", "--save-picture", picture});
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);

  // The icon is centred on the pointer where it stands now, not where the press took it up.
  EXPECT_TRUE(ShowsColour(SavedPixelAt(bmp, 200 + 14, 150 - 14), kItemColour));
  EXPECT_TRUE(ShowsColour(SavedPixelAt(bmp, 200 - 15, 150 - 15), kItemColour));
  EXPECT_FALSE(ShowsColour(SavedPixelAt(bmp, 500 + 10, 400 + 10), kItemColour));
  // The pointer picture lies over the icon at the mouse point. Checked by eye once.
  EXPECT_TRUE(SavedPictureChecksumIs(bmp, 0x634154d892a47a9bull, "pointer_carried_item"));
}

}  // namespace
