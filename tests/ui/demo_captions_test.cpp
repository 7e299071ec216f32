// The demo's stand-ins of the decisive buttons carry the captions of the game's own pictures, not their
// picture names, each naming what its button does: OK and Cancel, buy, sell and clear, reset, the main
// buttons, the system menu's entries, the recharge choice's ways; the windows' frames drawn by their ids
// are as large as their windows and carry their titles; a picture several windows show is the size most
// of them show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "support/demo_installation.h"
#include "support/font_glyphs.h"
#include "support/interface_picture_census.h"

namespace {

std::string Lower(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The census line of a picture ("name W x H frames"); a need of size 0 when it is not listed.
InterfacePictureNeed NeedOf(const std::string& census, const std::string& name) {
  std::istringstream lines(census);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    InterfacePictureNeed need;
    std::string times;
    words >> need.name >> need.width >> times >> need.height >> need.frames;
    if (need.name == name) return need;
  }
  return {name};
}

std::string PictureNamed(const std::vector<MrgFixtureEntry>& pictures, const std::string& name) {
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&](const MrgFixtureEntry& e) { return e.name == name; });
  return found != pictures.end() ? found->bytes : std::string();
}

TEST(DemoCaptionsTest, DecisiveButtonsShowTheirCaptionsInPlaceOfTheirNames) {
  const std::string font = FindCjkFontFile();
  if (font.empty()) GTEST_SKIP() << "no CJK font installed: the stand-ins keep their names";
  std::string census;
  const std::vector<MrgFixtureEntry> pictures = DemoInterfacePictures(nullptr, &census);
  struct Case {
    const char* picture;
    const char* caption;
  };
  // Each names what its button does: the shop's "Buy003" clears the pending list, the attribute points'
  // "Saf002" resets the values, the recharge choice's buttons name its three ways.
  const Case cases[] = {
      {"yes001", "确定"},      {"yes002", "取消"},      {"Buy002", "确定"},
      {"Buy003", "清空"},      {"saf002", "重置"},      {"zav036", "武功"},
      {"zav040", "系统"},      {"add031s", "在线时间"}, {"add037s", "更改密码"},
      {"add038s", "离开游戏"}, {"dianka", "点卡"},      {"an_zhifubao", "支付宝"},
      {"an_weixin", "微信"},   {"AppRes_s", "申请"},    {"Map031", "世界地图 (按任意键或点一下关闭)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const InterfacePictureNeed need = NeedOf(census, c.picture);
    ASSERT_GT(need.width, 0);
    const std::string shown = PictureNamed(pictures, c.picture);
    // Not the plain stand-in with the picture's name ...
    EXPECT_NE(shown, InterfaceStandInPictures({need}, {}).front().bytes);
    // ... but the same box with the caption drawn in the font.
    const StandInCaptions captions = {{Lower(c.picture), TextInkRows(font, c.caption, 16)}};
    EXPECT_EQ(shown, InterfaceStandInPictures({need}, {}, captions).front().bytes);
  }
}

TEST(DemoCaptionsTest, CharactersDrawnFromTheSystemFontKeepTheirStrokes) {
  const std::string font = FindCjkFontFile();
  if (font.empty()) GTEST_SKIP() << "no CJK font installed";
  // 再 has four strokes across most of its width (the top bar, the box's top and bottom, the long middle
  // bar): at the glyph files' sizes each stays a row of ink at least half the character's width long.
  for (const int pixels : {16, 22}) {
    SCOPED_TRACE(pixels);
    const std::vector<std::string> rows = TextInkRows(font, "再", pixels);
    ASSERT_FALSE(rows.empty());
    const size_t half = rows.front().size() / 2;
    const auto across = std::count_if(rows.begin(), rows.end(), [half](const std::string& row) {
      size_t run = 0, longest = 0;
      for (char c : row) longest = std::max(longest, run = c == '#' ? run + 1 : 0);
      return longest >= half;
    });
    EXPECT_GE(across, 4);
  }
}

TEST(DemoCaptionsTest, FramesDrawnByTheirIdsTakeTheirWindowsSizeAndTitle) {
  // The bag, the command window and the system menu draw their frames by id at their corner: each frame
  // is as large as its window, not a small tile.
  std::string census;
  const std::vector<MrgFixtureEntry> pictures = DemoInterfacePictures(nullptr, &census);
  for (const char* frame : {"frm004", "frm001", "sys001"}) {
    SCOPED_TRACE(frame);
    const InterfacePictureNeed need = NeedOf(census, frame);
    EXPECT_EQ(need.width, 523);
    EXPECT_EQ(need.height, 458);
  }
  const std::string font = FindCjkFontFile();
  if (font.empty()) GTEST_SKIP() << "no CJK font installed: the stand-ins carry no captions";
  std::vector<InterfacePictureNeed> needs;
  for (const char* name : {"frm001", "tab006", "btn003"}) needs.push_back(NeedOf(census, name));
  const StandInCaptions captions = DemoStandInCaptions(font, needs);
  // The command window's title and its first tab in one line; a command button, too small for its name
  // in one line, in small lines.
  EXPECT_EQ(captions.at("frm001"), TextInkRows(font, "指令", 16));
  EXPECT_EQ(captions.at("tab006"), TextInkRows(font, "交谈", 16));
  const std::vector<std::string>& button = captions.at("btn003");
  EXPECT_NE(button, TextInkRows(font, "千里传音", 16));
  ASSERT_FALSE(button.empty());
  EXPECT_LE(static_cast<int32_t>(button.front().size()), NeedOf(census, "btn003").width - 4);
  EXPECT_FALSE(PictureNamed(pictures, "btn003").empty());
}

TEST(DemoCaptionsTest, APictureSeveralWindowsShowTakesTheSizeMostOfThemShow) {
  // The text inputs' frame and editor box, shown by the team name's and the mall's text input, the
  // verification prompt and the selection box at 194 x 195 and 140 x 32, by the level picker at 200 x 200
  // and by one further editor 158 wide; the close boxes, 16 x 16 in most windows and 20 x 20 in a few.
  // No picture takes the size of a window that never shows it (an element whose picture is left unset).
  // The frames drawn whole by windows whose children lie in different places carry no wells.
  std::string census;
  const std::vector<MrgFixtureEntry> pictures = DemoInterfacePictures(nullptr, &census);
  struct Case {
    const char* picture;
    int32_t width, height;
  };
  for (const Case& c : {Case{"add001", 194, 195}, Case{"yes003", 140, 32}, Case{"cls002", 16, 16}}) {
    SCOPED_TRACE(c.picture);
    const InterfacePictureNeed need = NeedOf(census, c.picture);
    EXPECT_EQ(need.width, c.width);
    EXPECT_EQ(need.height, c.height);
  }
  // The frames drawn whole by windows whose children lie in different places carry no wells: the plain
  // framed fill, so that the recharge choice shows no blank boxes of the point card's editors.
  for (const char* frame : {"add001", "add002"}) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(PictureNamed(pictures, frame),
              InterfaceStandInPictures({NeedOf(census, frame)}, {}).front().bytes);
  }
  // The character window's background stands behind all its pages: its title, and no strip of one
  // page's labels behind another page's lines.
  const std::string font = FindCjkFontFile();
  const InterfacePictureNeed sheet = NeedOf(census, "inf007");
  ASSERT_GT(sheet.width, 0);
  EXPECT_EQ(PictureNamed(pictures, "inf007"),
            InterfaceStandInPictures({sheet}, {}, DemoStandInCaptions(font, {sheet})).front().bytes);
}

TEST(DemoCaptionsTest, AFrameHasWellsOnlyForTheChildrenItsWindowShows) {
  // The bonus prizes' list of fixed rows hides its OK and Cancel buttons and its scroll bar: its frame
  // shows no blank boxes in their places (the buttons' lay partly past the frame's lower edge), only the
  // close box's in its top right corner.
  const std::vector<InterfacePictureNeed> needs = InterfacePictureCensus();
  const auto frame = std::find_if(needs.begin(), needs.end(),
                                  [](const InterfacePictureNeed& need) { return need.name == "cwugon1"; });
  ASSERT_NE(frame, needs.end());
  EXPECT_EQ(frame->width, 274);
  EXPECT_EQ(frame->height, 184);
  for (const InterfacePictureNeed::Well& well : frame->wells)
    EXPECT_LT(well.y + well.height, 30) << "a well at " << well.x << "," << well.y;
}

}  // namespace
