// Display surfaces for drawing tests.
#include "support/surface_pictures.h"

// Carries 16-bit pixels between plain rows and display surfaces, and compares surfaces through the
// picture helpers. Both comparisons first wrap the surface in a view that shares its pixels, so
// nothing is copied.
void FillSurface(TDirectDrawSurface& surface, const PixelRows& rows) {
  // The first row sets the width: there must be at least one row, and none longer than the first.
  surface.SetSize(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) surface.Row(static_cast<int32_t>(y))[x] = rows[y][x];
  }
}

PixelRows SurfaceRows(const TDirectDrawSurface& surface) {
  PixelRows rows(surface.Height(), std::vector<uint16_t>(surface.Width()));
  for (int32_t y = 0; y < surface.Height(); ++y) {
    for (int32_t x = 0; x < surface.Width(); ++x) rows[y][x] = surface.Row(y)[x];
  }
  return rows;
}

void SeeAsPicture(const TDirectDrawSurface& surface, Tqo_MemSur& view) {
  view.width = surface.Width();
  view.height = surface.Height();
  view.pitch = surface.Pitch();
  // The view borrows the surface's memory, so the surface must outlive it. The cast only fits the
  // field's type; writing through the view would change a const surface.
  view.pixels = const_cast<uint16_t*>(surface.Row(0));
}

::testing::AssertionResult SurfaceIs(const TDirectDrawSurface& surface, const PixelRows& expected,
                                     const std::string& name) {
  Tqo_MemSur view;
  SeeAsPicture(surface, view);
  return PictureIs(view, expected, name);
}

::testing::AssertionResult SurfaceChecksumIs(const TDirectDrawSurface& surface, uint64_t expected,
                                             const std::string& name) {
  Tqo_MemSur view;
  SeeAsPicture(surface, view);
  return PictureChecksumIs(view, expected, name);
}
