// The weather overlay: pieces per kind and intensity, the order of its random draws, the fall with
// rounding half to even, the landing line, the drawing of a piece, and the map switch by period.
#include "scene/weather.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

class WeatherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock);
    // Snow frames: set s, frame f a 2 x 2 picture of colour 0x100 x (s + 1) + f + 1.
    std::vector<MrgFixtureEntry> frames;
    for (int s = 0; s < 5; ++s) {
      for (int f = 0; f < 4; ++f) {
        Picture8Entry p;
        p.width = p.height = 2;
        p.palette = {0, static_cast<uint16_t>(0x100 * (s + 1) + f + 1)};
        p.packed = PackPicture8Rows({1, 1, 1, 1}, 2, 2);
        frames.push_back({"snow" + std::to_string(s + 1) + "_" + std::to_string(f + 1), p.Bytes()});
      }
    }
    root.Dir().Write("pic/ItemNpc1.mrg", MakeMrgArchive(frames));
    FrameTick = 5000;
  }
  void TearDown() override {
    FreeMapWeather();
    SetClockSource(nullptr);
    FrameTick = 0;
  }
  FakeClock clock;
  SceneResourceRoot root;
  SceneFakes fakes{SceneFakes::kActors};
  TB_WeatherManager weather;
};

TEST_F(WeatherTest, PiecesByKindAndIntensity) {
  struct Case {
    int32_t kind, intensity;
    size_t pieces;
  };
  for (const Case& c : std::vector<Case>{{4, 3, 50},
                                         {4, 1, 8},
                                         {9, 2, 25},
                                         {1, 3, 700},
                                         {3, 1, 200},
                                         {8, 2, 400},
                                         {10, 0, 200},
                                         {10, 3, 200}}) {
    weather.SetWeather(c.kind, c.intensity);
    EXPECT_EQ(weather.Elements.size(), c.pieces) << c.kind << "/" << c.intensity;
  }
  // Intensity 0 or 4 keeps the pieces; only the kind and the archive change.
  weather.SetWeather(1, 1);
  weather.SetWeather(3, 4);
  EXPECT_EQ(weather.Kind, 3);
  EXPECT_EQ(weather.ArchiveName, "pic\\ItemNpc3.mrg");
  EXPECT_EQ(weather.Elements.size(), 200u);
  EXPECT_EQ(weather.Elements[0].Kind, 1);
  weather.SetWeather(11, 2);
  EXPECT_EQ(weather.Kind, 11);
  weather.SetWeather(0, 2);
  EXPECT_TRUE(weather.Elements.empty());
}

TEST_F(WeatherTest, PiecesTakeTheirDrawsInOrderFromTheClockSeed) {
  fakes.actors.x = 0;
  weather.SetWeather(1, 2);
  // The generator seeded from the clock, then per piece: x, y, variant, period, landing time.
  RandSeed = static_cast<uint32_t>(clock.MonotonicMs() * 1000u);
  for (size_t i = 0; i < 3; ++i) {
    const TB_WeatherElement& e = weather.Elements[i];
    const int32_t x = -200 + static_cast<int32_t>(Random(1200));
    const int32_t y = -200 + static_cast<int32_t>(Random(800));
    const int32_t variant = static_cast<int32_t>(Random(5));
    const int32_t period = 3000 + static_cast<int32_t>(Random(500));
    const int32_t land = 1000 + static_cast<int32_t>(Random(500));
    EXPECT_EQ(e.StartX, x) << i;
    EXPECT_EQ(e.StartY, y) << i;
    EXPECT_EQ(e.Variant, variant) << i;
    EXPECT_EQ(e.Drop, 60 + 10 * variant) << i;
    EXPECT_EQ(e.Period, period) << i;
    EXPECT_EQ(e.LandTime, land) << i;
  }
  EXPECT_EQ(weather.SwayTable[250], 1.0);
}

TEST_F(WeatherTest, LandingFramesRoundHalvesToEven) {
  TB_WeatherElement e;
  e.Kind = 1;
  e.Landed = 1;
  e.LandTime = 1000;
  e.StartTime = 0;
  std::array<double, 1001> sway{};
  struct Case {
    uint32_t at;
    uint8_t frame;
  };
  // q x 10 = 2.5 rounds to 2 (frame 0), 3.5 to 4 (frame 1), 8.5 to 8 (frame 2), 9.5 to 10 (frame 3).
  for (const Case& c : std::vector<Case>{{250, 0}, {350, 1}, {850, 2}, {950, 3}}) {
    e.Step(c.at, 0, 0, sway, false);
    EXPECT_EQ(e.Frame, c.frame) << c.at;
  }
  e.Step(1000, 0, 0, sway, false);  // the landing is over: a new fall from the top of the view
  EXPECT_EQ(e.Landed, 0);
  EXPECT_LE(e.StartY, 0);
  EXPECT_GT(e.StartY, -200);
}

TEST_F(WeatherTest, SnowOfVariantZeroLandsOnlyBelowItsLine) {
  std::array<double, 1001> sway{};
  for (int32_t below : {150, 151}) {
    TB_WeatherElement e;
    e.Kind = 1;
    e.Intensity = 2;
    e.Variant = 0;
    e.Period = 100000;
    e.StartTime = FrameTick;
    e.StartX = 100;
    e.StartY = 300 + below;
    RandSeed = 1;
    int steps = 0;
    while (e.Landed == 0 && steps < 2000) {
      e.Step(FrameTick, 0, 300, sway, false);
      ++steps;
    }
    EXPECT_EQ(e.Landed, below == 151 ? 1 : 0) << below;
  }
}

TEST_F(WeatherTest, PiecesAreDrawnAtTheirPlaceInTheView) {
  Tqo_PlainPic canvas;
  canvas.SetSize(6, 4);
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  fakes.actors.x = 0;
  weather.SetWeather(1, 1);
  weather.Elements.resize(1);
  TB_WeatherElement& e = weather.Elements[0];
  e.StartTime = FrameTick + 100000;  // not yet falling: stays where it is
  e.X = 103;
  e.Y = 51;
  e.FrameSet = 1;
  e.Frame = 2;
  struct View : SceneFakeActors {
    int32_t ViewLeft() override { return 100; }
    int32_t ViewTop() override { return 50; }
  } view;
  ActorServices = &view;
  weather.Draw();
  const uint16_t c = 0x200 + 3;
  EXPECT_TRUE(PictureIs(canvas,
                        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, c, c, 0}, {0, 0, 0, c, c, 0}, {0, 0, 0, 0, 0, 0}},
                        "weather_piece"));
  ActorServices = &fakes.actors;
}

TEST_F(WeatherTest, MapSwitchFollowsTheSnowyPeriods) {
  WriteSampleSceneFiles(root.Dir());
  CreateSceneController();
  qo_SceneCtrl->WeatherOn = 1;
  qo_SceneCtrl->ClockPeriod = 0;
  ApplyMapWeather(1400);
  ASSERT_NE(B_WeatherManager, nullptr);
  EXPECT_EQ(B_WeatherManager->Kind, 1);
  EXPECT_EQ(B_WeatherManager->Elements.size(), 700u);
  qo_SceneCtrl->ClockPeriod = 2;
  ApplyMapWeather(1400);
  EXPECT_EQ(B_WeatherManager, nullptr);
  // With the switch off an overlay is only switched off.
  CreateMapWeather()->SetWeather(1, 1);
  qo_SceneCtrl->WeatherOn = 0;
  ApplyMapWeather(1400);
  ASSERT_NE(B_WeatherManager, nullptr);
  EXPECT_EQ(B_WeatherManager->Kind, 0);
  EXPECT_TRUE(SceneShowsWeather(2, 1401));
  EXPECT_FALSE(SceneShowsWeather(2, 66));
  EXPECT_TRUE(SceneShowsWeather(1, 66));
  EXPECT_FALSE(SceneShowsWeather(1, 67));
  FreeSceneController();
}

}  // namespace
