// The drawing bench of the widget tests.
#include "support/widget_fixture.h"

#include "common/timers.h"
#include "media/mouse_hover.h"
#include "support/glyph_file_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

// Lets widget tests draw on a display surface and compare the result with small pictures written
// as rows of characters. Each suite makes one scratch folder with glyph files, and each test opens
// and closes its own display on it. RegionIs and PointsOf read the drawn pixels back, while
// Advance and MouseAt move the time and the mouse.
ScratchDir* WidgetTest::root_ = nullptr;

PixelRows Art(const std::vector<std::string>& rows, const std::map<char, uint16_t>& legend) {
  PixelRows out;
  for (const std::string& row : rows) {
    std::vector<uint16_t>& line = out.emplace_back();
    for (char c : row) {
      auto it = legend.find(c);
      // A character missing from the legend becomes pixel 0.
      line.push_back(it != legend.end() ? it->second : 0);
    }
  }
  return out;
}

std::string PictureEntry(const PixelRows& rows) {
  std::vector<uint16_t> pixels;
  for (const auto& row : rows) pixels.insert(pixels.end(), row.begin(), row.end());
  // The first row sets the width, so there must be at least one row and all must be equally long.
  return MakePicture16Entry(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), pixels);
}

PixelRows Filled(int32_t width, int32_t height, uint16_t value) {
  return PixelRows(height, std::vector<uint16_t>(width, value));
}

void WidgetTest::SetUpTestSuite() {
  root_ = new ScratchDir;
  WriteFixtureGlyphFiles(*root_, 0);
}

void WidgetTest::TearDownTestSuite() {
  delete root_;
  root_ = nullptr;
}

void WidgetTest::SetUp() {
  OpenDisplay(*root_);
  UsePictures({});
}

void WidgetTest::TearDown() {
  CloseDisplay();
}

void WidgetTest::ClearBack(uint16_t value) {
  display_.Surface().Fill(value);
}

::testing::AssertionResult WidgetTest::RegionIs(int32_t x, int32_t y, const PixelRows& expected,
                                                const std::string& name) {
  TDirectDrawSurface& back = display_.Surface();
  Tqo_MemSur view;
  view.width = static_cast<int32_t>(expected[0].size());
  view.height = static_cast<int32_t>(expected.size());
  view.pitch = back.Pitch();
  // The view points into the surface and keeps its pitch, so the rectangle is compared in place
  // without copying and must lie inside the surface.
  view.pixels = back.Row(y) + x;
  return PictureIs(view, expected, name);
}

std::vector<std::pair<int32_t, int32_t>> WidgetTest::PointsOf(uint16_t value, int32_t x, int32_t y, int32_t w,
                                                              int32_t h) {
  std::vector<std::pair<int32_t, int32_t>> points;
  // Points come out top to bottom, then left to right; the right and bottom edges are excluded.
  for (int32_t row = y; row < y + h; ++row) {
    for (int32_t column = x; column < x + w; ++column) {
      if (Pixel(column, row) == value) points.emplace_back(column, row);
    }
  }
  return points;
}

void WidgetTest::Advance(uint32_t ms) {
  clock_.Advance(ms);
  // Read after the clock has moved, so that FrameTick does not keep the earlier time.
  FrameTick = MillisecondsSinceStart();
}

void WidgetTest::MouseAt(int32_t x, int32_t y) {
  manager_.mouseX = x;
  manager_.mouseY = y;
  MouseHover.StartFrame();
}
