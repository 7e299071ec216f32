#include "media/display_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "platform/pixel_rows.h"

namespace {

// A fill clipped by the surface's edges changes exactly the pixels of the rectangle that lie on the
// surface, every row alike, in the display's pixel format; an empty or outside rectangle changes nothing.
TEST(FillSurfaceRect, FillsTheClippedRectangleInTheDisplayFormat) {
  const bool was555 = Machine().rgb555Display;
  for (const bool rgb555 : {false, true}) {
    Machine().rgb555Display = rgb555;
    TDirectDraw ddraw;
    TDirectDrawSurface surface(ddraw);
    surface.SetSize(7, 5);
    for (int32_t y = 0; y < 5; ++y) std::fill(surface.Row(y), surface.Row(y) + 7, uint16_t{0x1111});
    const uint16_t colour = 0xF81F;
    const uint16_t stored = rgb555 ? Pixel565To555(colour) : colour;
    FillSurfaceRect(surface, TRect{4, -2, 12, 3}, colour);
    FillSurfaceRect(surface, TRect{1, 1, 1, 4}, 0);    // empty
    FillSurfaceRect(surface, TRect{-5, 0, -1, 5}, 0);  // outside
    for (int32_t y = 0; y < 5; ++y) {
      for (int32_t x = 0; x < 7; ++x) {
        const bool inside = x >= 4 && y < 3;
        EXPECT_EQ(surface.Row(y)[x], inside ? stored : 0x1111)
            << "x " << x << " y " << y << " 555 " << rgb555;
      }
    }
  }
  Machine().rgb555Display = was555;
}

}  // namespace
