// Drawing tests on display surfaces: a surface made from pixel rows and the pixel-by-pixel comparison
// of a surface (BMP beside the test output on a mismatch).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/display_surfaces.h"
#include "support/pictures.h"

// The surface seen as a memory picture, so that the picture comparisons (and their BMPs) serve.
void SeeAsPicture(const TDirectDrawSurface& surface, Tqo_MemSur& view);
// Sizes the surface to the rows and writes their values.
void FillSurface(TDirectDrawSurface& surface, const PixelRows& rows);
PixelRows SurfaceRows(const TDirectDrawSurface& surface);
::testing::AssertionResult SurfaceIs(const TDirectDrawSurface& surface, const PixelRows& expected,
                                     const std::string& name);
// The checksum comparison of PictureChecksumIs on a surface.
::testing::AssertionResult SurfaceChecksumIs(const TDirectDrawSurface& surface, uint64_t expected,
                                             const std::string& name);
