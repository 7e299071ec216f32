// The demo's installation.
#include "support/demo_installation.h"

#include <utility>

#include "support/block_canvas.h"
#include "support/client_folder.h"
#include "support/demo_battle.h"
#include "support/demo_sea.h"
#include "support/demo_transport.h"
#include "support/demo_world.h"
#include "support/font_glyphs.h"
#include "support/interface_picture_census.h"
#include "support/login_screen.h"
#include "support/mall_bulletin_writer.h"
#include "support/scene_map_writer.h"
#include "support/test_dirs.h"

namespace {

constexpr Rgb kBarWood{96, 64, 40};
constexpr Rgb kInset{24, 16, 12};

// A part of the control panel's short-cut bar, 384 pixels wide from x 162: wood in a gold frame.
std::string BarPart(int height) {
  Canvas c(384, height, kBarWood);
  c.Frame(0, 0, 384, height, 2, kGold);
  return c.PictureEntry();
}

// The bar's bottom row under the chat line: the channel list button (x 164), the channel button (182)
// and the chat input line (259..536) sit in sunken boxes.
std::string ChatBar() {
  Canvas c = Canvas(384, 22, kBarWood);
  c.Frame(0, 0, 384, 22, 1, kGold);
  for (const auto& [from, to] : {std::pair{2, 20}, std::pair{20, 96}, std::pair{97, 374}}) {
    c.Fill(from, 2, to - from, 20, kInset);
    c.Frame(from, 2, to - from, 20, 1, kGold);
  }
  return c.PictureEntry();
}

}  // namespace

std::vector<MrgFixtureEntry> DemoInterfacePictures(int* standIns, std::string* census) {
  std::vector<MrgFixtureEntry> pictures = LoginScreenPictures();
  const std::vector<MrgFixtureEntry> panel = DemoPanelPictures();
  pictures.insert(pictures.end(), panel.begin(), panel.end());
  // The short-cut bar's three parts, which the control panel draws by their ids (the middle one is also
  // the panel's own picture, whose element size is not the picture's).
  pictures.push_back({"zav002", BarPart(31)});
  pictures.push_back({"zav003", BarPart(86)});
  pictures.push_back({"zav001", ChatBar()});
  // The battle's command buttons, which the command bar draws by their sheet's name.
  pictures.push_back({"Table2", DemoCommandButtonSheet()});
  // The prospecting radar's disc, arrows and signal strips, which it draws by their ids.
  for (MrgFixtureEntry& entry : DemoRadarPictures()) pictures.push_back(std::move(entry));
  // The mall's full-screen frame, which it draws by its id.
  for (MrgFixtureEntry& entry : DemoMallPictures()) pictures.push_back(std::move(entry));
  // The cannon balls of the sea, which they draw by their sprite strip's id.
  for (MrgFixtureEntry& entry : DemoSeaPictures()) pictures.push_back(std::move(entry));
  const std::vector<InterfacePictureNeed> needs = InterfacePictureCensus(pictures);
  if (census != nullptr) {
    for (const InterfacePictureNeed& need : needs)
      *census += need.name + " " + std::to_string(need.width) + " x " + std::to_string(need.height) + " " +
                 std::to_string(need.frames) + "\n";
  }
  const std::vector<MrgFixtureEntry> made = InterfaceStandInPictures(needs, pictures);
  if (standIns != nullptr) *standIns = static_cast<int>(made.size());
  pictures.insert(pictures.end(), made.begin(), made.end());
  return pictures;
}

DemoInstallationReport WriteDemoInstallation(const std::string& folder) {
  DemoInstallationReport report;
  const ScratchDir root(folder);
  const ScratchDir resources(root / "share");
  WriteClientInstallation(resources, root / "rarir/");

  WriteLoginScreen(resources, root / "rarir/");
  std::string census;
  resources.Write("pic/menu.mrg", MakeMrgArchive(DemoInterfacePictures(&report.standInPictures, &census)));
  // The mall's bulletin, shown on its first tab.
  WriteMallBulletin(resources.Path());
  root.Write("interface-pictures.txt", census);

  // The block font's Latin letters, with the Chinese characters of the system font beside them.
  GlyphFontWriter small = BlockGlyphs(GlyphFontKind::Small);
  GlyphFontWriter large = BlockGlyphs(GlyphFontKind::Large);
  report.fontFile = FindCjkFontFile();
  if (!report.fontFile.empty()) report.chineseGlyphs = DrawCjkGlyphs(report.fontFile, small, large);
  WriteGlyphFiles(resources, 0, small, large);

  WriteArrivalSceneMaps(resources);
  WriteDemoWorld(resources);
  WriteDemoBattle(resources);
  WriteDemoSea(resources);
  WriteDemoTransport(resources);
  return report;
}
