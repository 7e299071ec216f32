// The colour-transform planes of the figures: one lookup table per tint that maps every RGB565 colour
// to its tinted colour, shared by every figure drawing.
#pragma once

#include <cstdint>

constexpr int32_t kTintPlaneCount = 40;
constexpr int32_t kTintPlaneSize = 65536;

// Tint t (1 to 40) maps colour c to TintPlanes[t - 1][c]; tint 0 means no transform. Only the planes of
// tints 1–9 and 21–28 are filled; the others stay 0 (they turn every pixel transparent).
extern uint16_t TintPlanes[kTintPlaneCount][kTintPlaneSize];

// Fills the planes of tints 1–9 and 21–28 for all 65,536 colours; the same values every time.
void FillTintPlanes();

// The tinted colour of one RGB565 colour under tint t, for the filled tints; 0 for the others.
uint16_t TintedColour(int32_t tint, uint16_t colour);
