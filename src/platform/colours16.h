// The 16-bit (RGB565) colours that windows, name plates and pointers share, by name.
#pragma once

#include <cstdint>

inline constexpr uint16_t kColourWhite = 0xFFFF;
inline constexpr uint16_t kColourRed = 0xF800;
inline constexpr uint16_t kColourGreen = 0x07E0;
inline constexpr uint16_t kColourBlue = 0x001F;
inline constexpr uint16_t kColourYellow = 0xFFE0;
inline constexpr uint16_t kColourCyan = 0x07FF;
inline constexpr uint16_t kColourOrange = 0xFC00;
// The darkest grey that is not black: the text colour of most windows (black 0 is the key colour that
// drawing with the key leaves out).
inline constexpr uint16_t kColourNearBlack = 0x0841;
