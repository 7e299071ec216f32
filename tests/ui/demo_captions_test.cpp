// The demo's stand-ins of the decisive buttons carry the captions of the game's own pictures, not their
// picture names: OK and Cancel, buy and sell, the main buttons and the system menu's entries.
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
  const Case cases[] = {{"yes001", "确定"},      {"yes002", "取消"},      {"Buy002", "确定"},
                        {"Buy003", "取消"},      {"zav036", "武功"},      {"zav040", "系统"},
                        {"add031s", "在线时间"}, {"add037s", "更改密码"}, {"add038s", "离开游戏"}};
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

TEST(DemoCaptionsTest, PicturesWithoutACaptionKeepTheirNames) {
  std::string census;
  const std::vector<MrgFixtureEntry> pictures = DemoInterfacePictures(nullptr, &census);
  const InterfacePictureNeed need = NeedOf(census, "add004");
  ASSERT_GT(need.width, 0);
  EXPECT_EQ(PictureNamed(pictures, "add004"), InterfaceStandInPictures({need}, {}).front().bytes);
}

}  // namespace
