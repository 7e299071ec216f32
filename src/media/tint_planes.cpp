// The colour-transform planes: each tint turns a colour into a level of its brightness spread over
// chosen channels.
#include "media/tint_planes.h"

uint16_t TintPlanes[kTintPlaneCount][kTintPlaneSize];

namespace {

// The nearest integer to n / d for non-negative n (no quotient below lies exactly halfway).
constexpr int32_t RoundDiv(int32_t n, int32_t d) {
  return (2 * n + d) / (2 * d);
}

constexpr uint16_t Rgb(int32_t red, int32_t green, int32_t blue) {
  return static_cast<uint16_t>((red << 11) + (green << 5) + blue);
}

}  // namespace

uint16_t TintedColour(int32_t tint, uint16_t colour) {
  const int32_t r = colour >> 11, g = (colour >> 5) & 0x3F, b = colour & 0x1F;
  // The brightness: sum of the channels with green halved (0 to 93), scaled to 6 and to 5 bits.
  const int32_t s = r + g / 2 + b;
  const int32_t l6 = RoundDiv(s * 63, 93);
  const int32_t l5 = RoundDiv(s * 31, 93);
  const int32_t twoThirdsL6 = RoundDiv(2 * l6, 3);
  switch (tint) {
    case 1:
      return Rgb(l5, 0, 0);
    case 2:
      return Rgb(0, l6, 0);
    case 3:
      return Rgb(0, twoThirdsL6, l5);
    case 4:
      return Rgb(l5, l6, 0);
    case 5:
      return Rgb(l5, 0, l5);
    case 6:
      return Rgb(0, l6, l5);
    case 7:
      return Rgb(l5, l6, l5);  // the grey scale
    case 8:
      return Rgb(l5, twoThirdsL6, RoundDiv(2 * l5, 3));
    case 9:
      return Rgb(l5, 2 * l6 / 3, 0);
    case 21:
      return Rgb(l5 <= 24 ? 9 * l5 / 7 : 31, 3 * l6 / 7, 6 * l5 / 7);
    case 22:
      return Rgb(l5, l6, 2 * l5 / 3);
    case 23:
      return Rgb(0, twoThirdsL6, 2 * l5 / 3);
    case 24:
      return Rgb(l5, 3 * l6 / 7, 0);
    case 25:
      return Rgb(0, twoThirdsL6, 3 * l5 / 7);
    case 26:
      return Rgb(RoundDiv(2 * l5, 3), 0, 0);
    case 27:
      return Rgb(0, twoThirdsL6, 0);
    case 28:
      return Rgb(0, l6, l5);
    default:
      return 0;
  }
}

void FillTintPlanes() {
  for (int32_t tint = 1; tint <= kTintPlaneCount; ++tint) {
    uint16_t* plane = TintPlanes[tint - 1];
    for (int32_t c = 0; c < kTintPlaneSize; ++c) plane[c] = TintedColour(tint, static_cast<uint16_t>(c));
  }
}
