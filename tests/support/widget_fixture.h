// The drawing bench of the widget tests: an 800 x 600 display under the null backend with the fixture
// fonts, an interface picture store over a fixture archive, the text renderer, the window manager and
// the fake clock; pixels of the back surface compared region by region.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/display_bench.h"
#include "support/pictures.h"

class ScratchDir;

// A picture written with one character per pixel; '.' is 0, the other characters as the legend says.
PixelRows Art(const std::vector<std::string>& rows, const std::map<char, uint16_t>& legend);
// An archive entry of a 16-bit picture.
std::string PictureEntry(const PixelRows& rows);
// A w x h picture of one value.
PixelRows Filled(int32_t width, int32_t height, uint16_t value);

class WidgetTest : public DisplayBench {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The back surface cleared to `value`.
  void ClearBack(uint16_t value = 0);
  // The region of the back surface with its top-left corner at (x, y) holds exactly `expected`;
  // otherwise `name`.bmp is written beside the test output.
  ::testing::AssertionResult RegionIs(int32_t x, int32_t y, const PixelRows& expected,
                                      const std::string& name);
  // Points of the region (x, y, w, h) holding `value`, in row order.
  std::vector<std::pair<int32_t, int32_t>> PointsOf(uint16_t value, int32_t x, int32_t y, int32_t w,
                                                    int32_t h);
  // Moves the fake clock and the frame tick on by `ms`.
  void Advance(uint32_t ms);
  // The window manager's mouse position and a fresh hover for the next hit tests.
  void MouseAt(int32_t x, int32_t y);

  static ScratchDir* root_;
};
