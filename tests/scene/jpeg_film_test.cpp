// The film window: frame names of both films with their simplified frames, decoding of fixture JPEG
// frames, the frame timing of both films to the end of the window, refused frames, and drawing.
#include "scene/jpeg_film.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/growth/disguise_forms.h"
#include "hud/command_menu.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "scene/scene_ctrl.h"
#include "shell/live_command_world.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kFilmRed = 0xF800;
constexpr uint16_t kFilmBlue = 0x001F;

// A solid frame of the film's size; `width` and `height` make smaller ones.
std::string FilmJpeg(uint8_t r, uint8_t g, uint8_t b, int width = TB_JPGAnim::kFrameWidth,
                     int height = TB_JPGAnim::kFrameHeight) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b});
  const std::vector<uint8_t> bytes = EncodeJpeg(pixels, width, height, 3);
  return std::string(bytes.begin(), bytes.end());
}

// Solid colours survive JPEG within a step or two of each RGB565 channel.
bool FilmColourNear(uint16_t actual, uint16_t expected) {
  auto near = [](int a, int b) { return a - b <= 2 && b - a <= 2; };
  return near(actual >> 11, expected >> 11) && near((actual >> 5) & 63, (expected >> 5) & 63) &&
         near(actual & 31, expected & 31);
}

class JpegFilmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    qo_MenuHandler = &manager_;
    MessageBoxCapture = [this](const std::string& text) { boxes_.push_back(text); };
    ChineseType = 1;
    FrameTick = 1000;
  }
  void TearDown() override {
    delete B_JPGAnim;
    manager_.FlushQueues();
    qo_MenuHandler = nullptr;
    MessageBoxCapture = nullptr;
    ChineseType = 0;
    FrameTick = 0;
    SetClockSource(nullptr);
  }
  void WriteFilm(std::vector<MrgFixtureEntry> frames) {
    root_.Dir().Write("pic/smlanti.mrg", MakeMrgArchive(std::move(frames)));
  }
  uint16_t FramePixel() const { return B_JPGAnim->Picture->Row(90)[120]; }
  // Advances the clock 1 ms at a time and paints until the window closes: the tick at which each frame
  // number first showed, and the tick of closing under key -1.
  std::map<int32_t, uint32_t> PlayToEnd() {
    std::map<int32_t, uint32_t> shownAt{{0, FrameTick}};
    TB_JPGAnim* window = B_JPGAnim;
    while (B_JPGAnim == window && FrameTick < 200000) {
      ++FrameTick;
      window->Paint();
      if (B_JPGAnim == window) shownAt.emplace(window->FrameNo, FrameTick);
    }
    shownAt[-1] = FrameTick;
    return shownAt;
  }

  FakeClock clock_;
  SceneResourceRoot root_;
  Tqo_MenuHandler manager_;
  std::vector<std::string> boxes_;
};

TEST_F(JpegFilmTest, FrameNamesOfBothFilms) {
  struct Case {
    uint8_t mode;
    bool simplified;
    size_t index;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{{0, false, 0, "T10001"},
                                         {0, false, 39, "T10040"},
                                         {0, true, 38, "T10039"},
                                         {0, true, 39, "G10040"},
                                         {0, true, 47, "G10048"},
                                         {0, true, 48, "T10049"},
                                         {0, true, 156, "T10157"},
                                         {1, false, 234, "T20235"},
                                         {1, true, 233, "T20234"},
                                         {1, true, 234, "G20235"},
                                         {1, true, 238, "T20239"}}) {
    const std::vector<std::string> names = TB_JPGAnim::FrameNames(c.mode, c.simplified);
    EXPECT_EQ(names.size(), c.mode == 0 ? 157u : 239u);
    ASSERT_LT(c.index, names.size());
    EXPECT_EQ(names[c.index], c.name) << int{c.mode} << " " << c.simplified << " " << c.index;
  }
  EXPECT_TRUE(TB_JPGAnim::FrameNames(2, false).empty());
}

TEST_F(JpegFilmTest, ShowDecodesTheFirstFrameAndTheNextAfterItsInterval) {
  const std::string red = FilmJpeg(255, 0, 0), blue = FilmJpeg(0, 0, 255);
  WriteFilm({{"T10001", red}, {"T10002", blue}, {"G10040", red}, {"T10040", blue}});
  TB_JPGAnim::Show(0);
  ASSERT_NE(B_JPGAnim, nullptr);
  TB_JPGAnim* window = B_JPGAnim;
  EXPECT_TRUE(window->visible);
  EXPECT_TRUE(manager_.IsRegistered(window));
  EXPECT_EQ(manager_.modalWindow, window);
  EXPECT_EQ(manager_.focused, window);
  EXPECT_EQ(window->left, 273);
  EXPECT_EQ(window->top, 130);
  EXPECT_EQ(window->width, 254);
  EXPECT_EQ(window->height, 194);
  EXPECT_EQ(window->Frames[2], -1);
  EXPECT_TRUE(FilmColourNear(FramePixel(), kFilmRed)) << std::hex << FramePixel();

  // A second Show while the film plays keeps the running window and its film.
  TB_JPGAnim::Show(1);
  EXPECT_EQ(B_JPGAnim, window);
  EXPECT_EQ(window->Frames.size(), 157u);

  FrameTick += 130;
  window->Paint();
  EXPECT_EQ(window->FrameNo, 0);
  FrameTick += 1;
  window->Paint();
  EXPECT_EQ(window->FrameNo, 1);
  EXPECT_EQ(window->ShownAt, FrameTick);
  EXPECT_TRUE(FilmColourNear(FramePixel(), kFilmBlue)) << std::hex << FramePixel();
  // Frame 2 has no entry: the last decoded frame stays.
  FrameTick += 131;
  window->Paint();
  EXPECT_EQ(window->FrameNo, 2);
  EXPECT_TRUE(FilmColourNear(FramePixel(), kFilmBlue));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(JpegFilmTest, SimplifiedInterfaceTakesTheGFrames) {
  WriteFilm({{"G10040", FilmJpeg(255, 0, 0)}, {"T10040", FilmJpeg(0, 0, 255)}});
  ChineseType = 0;
  TB_JPGAnim::Show(0);
  TB_JPGAnim simplifiedCheck(0);
  ChineseType = 1;
  TB_JPGAnim traditional(0);
  EXPECT_GE(B_JPGAnim->Frames[39], 0);
  EXPECT_EQ(simplifiedCheck.Frames[39], B_JPGAnim->Frames[39]);
  EXPECT_NE(traditional.Frames[39], B_JPGAnim->Frames[39]);
  EXPECT_GE(traditional.Frames[39], 0);
}

// Each frame stays its interval plus one tick (the window moves on once more than the interval has
// passed); the last frame's interval ends the window, which calls OnFinished once and queues itself
// for freeing.
TEST_F(JpegFilmTest, FrameTimingOfBothFilmsToTheEnd) {
  struct Case {
    uint8_t mode;
    size_t frames;
    std::vector<std::pair<int32_t, uint32_t>> stays;  // frame number, ticks shown
  };
  const std::vector<Case> cases = {
      {0, 157, {{0, 131}, {127, 131}, {128, 61}, {132, 61}, {133, 131}, {155, 131}, {156, 1001}}},
      {1,
       239,
       {{0, 116},
        {170, 116},
        {171, 61},
        {202, 61},
        {203, 116},
        {233, 116},
        {234, 1501},
        {235, 116},
        {237, 116},
        {238, 1001}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.mode});
    TB_JPGAnim::Show(c.mode);
    TB_JPGAnim* window = B_JPGAnim;
    ASSERT_NE(window, nullptr);
    std::vector<int32_t> finished;
    window->OnFinished = [&finished](int32_t frameNo) { finished.push_back(frameNo); };
    const std::map<int32_t, uint32_t> shownAt = PlayToEnd();
    ASSERT_EQ(shownAt.size(), c.frames + 1);
    for (const auto& [frameNo, stay] : c.stays) {
      const int32_t next = frameNo + 1 == static_cast<int32_t>(c.frames) ? -1 : frameNo + 1;
      EXPECT_EQ(shownAt.at(next) - shownAt.at(frameNo), stay) << frameNo;
    }
    EXPECT_EQ(finished, std::vector<int32_t>{static_cast<int32_t>(c.frames) - 1});
    EXPECT_EQ(B_JPGAnim, nullptr);
    EXPECT_EQ(manager_.modalWindow, nullptr);
    ASSERT_EQ(manager_.freeQueue.size(), 1u);
    EXPECT_EQ(manager_.freeQueue[0], window);
    // Painted again before the queue is flushed, the closed window neither plays nor closes twice.
    FrameTick += 5000;
    window->Paint();
    EXPECT_EQ(manager_.freeQueue.size(), 1u);
    manager_.FlushQueues();
    EXPECT_FALSE(manager_.IsRegistered(window));
  }
}

// The castration command of the command window: film 0 plays, and its end opens the castration
// warning; a second call while it plays does not start another film.
TEST_F(JpegFilmTest, TheCastrationCommandPlaysFilmZeroThenOpensTheWarning) {
  Tqo_SceneCtrl scene;
  Tqo_Role role;
  role.Sex = 1;
  ScopedGlobal<Tqo_Role> roleScope(qo_Role, &role);
  InstallLiveCommandWorld();
  LiveCommandWorld().OpenFamilyWindow(TFamilyWindow::CastrationPicture, 0);
  TB_JPGAnim* window = B_JPGAnim;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Mode, 0);
  EXPECT_EQ(manager_.modalWindow, window);
  LiveCommandWorld().OpenFamilyWindow(TFamilyWindow::CastrationPicture, 0);
  EXPECT_EQ(B_JPGAnim, window);
  EXPECT_EQ(mav_CastrateInfo, nullptr);
  PlayToEnd();
  EXPECT_EQ(B_JPGAnim, nullptr);
  ASSERT_NE(mav_CastrateInfo, nullptr);
  EXPECT_EQ(manager_.modalWindow, mav_CastrateInfo);
  mav_CastrateInfo->Close();
  manager_.FlushQueues();
  SetLiveCommandWorld(nullptr);
}

TEST_F(JpegFilmTest, FramesTheDecoderCannotUseLeaveTheLastPicture) {
  const std::string good = FilmJpeg(255, 0, 0);
  WriteFilm({{"T20001", good},
             {"T20002", "not a picture at all"},
             {"T20003", FilmJpeg(0, 0, 255, 10, 12)},  // smaller than a frame
             {"T20004", good.substr(0, 40)}});         // cut inside its header
  TB_JPGAnim::Show(1);
  TB_JPGAnim* window = B_JPGAnim;
  for (int frame = 1; frame <= 4; ++frame) {
    FrameTick += 116;
    window->Paint();
    ASSERT_EQ(window->FrameNo, frame);
    EXPECT_TRUE(FilmColourNear(FramePixel(), kFilmRed)) << frame;
  }
  EXPECT_EQ(B_JPGAnim, window);
}

TEST_F(JpegFilmTest, WithoutArchivesOrFilmTheWindowStillCloses) {
  TB_JPGAnim::Show(7);
  TB_JPGAnim* window = B_JPGAnim;
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Frames.empty());
  FrameTick += 1;
  window->Paint();
  EXPECT_EQ(B_JPGAnim, nullptr);
  EXPECT_EQ(manager_.modalWindow, nullptr);
}

TEST_F(JpegFilmTest, PaintDrawsTheKeyedBackgroundAndTheFrameInsideIt) {
  Machine().headless = true;
  TDXDraw display;
  display.Initialize(800, 600);
  DXDraw = &display;
  Picture8Entry background;
  background.width = 20;
  background.height = 2;
  background.palette = {0, 0x07E0};
  std::vector<uint8_t> indices(40, 1);
  indices[0] = 0;
  background.packed = PackPicture8Rows(indices, 20, 2);
  root_.Dir().Write("pic/DoxGame4.mrg", MakeMrgArchive({{"antibg", background.Bytes()}}));
  WriteFilm({{"T10001", FilmJpeg(255, 0, 0)}});
  TB_JPGAnim::Show(0);
  display.Surface().Fill(0x1111);
  manager_.DrawWindows();
  auto pixel = [&display](int32_t x, int32_t y) { return display.Surface().Row(y)[x]; };
  EXPECT_EQ(pixel(273, 130), 0x1111);  // key colour 0 of the background
  EXPECT_EQ(pixel(274, 130), 0x07E0);
  EXPECT_TRUE(FilmColourNear(pixel(280, 137), kFilmRed));
  EXPECT_TRUE(FilmColourNear(pixel(280 + 239, 137 + 179), kFilmRed));
  EXPECT_EQ(pixel(280 + 240, 137 + 179), 0x1111);
  EXPECT_EQ(pixel(279, 137), 0x1111);
  delete B_JPGAnim;
  DXDraw = nullptr;
  display.Finalize();
}

}  // namespace
