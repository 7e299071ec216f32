// TDox_TimeBar: the small progress bar that fills over a number of seconds (the gun loading bar of the
// ship control window, the build progress bar of the shipyard).
#pragma once

#include <cstdint>

#include "platform/rect.h"

class TDox_TimeBar {
 public:
  // Kinds: 1 coloured bar in a frame, 2 the same drawn full from the start (never done), 3 the
  // pictures "tbr001" in "tbr002", 4 the picture "seaf45" at the ship control window's top.
  void Start(uint8_t barKind, const TRect& bar, const TRect& outerRect, uint16_t frameColour,
             uint16_t barColour, uint16_t seconds);
  // Kinds 1, 3 and 4: the fill follows the time since Start, so that the bar is full after the
  // duration; done once it is full.
  void Advance();
  // Draws on the back surface.
  void Paint();
  int32_t FilledWidth() const { return filled.Right - filled.Left; }

  uint16_t barColor = 0;
  uint16_t frameColor = 0;
  TRect outer;
  TRect filled;
  TRect rest;
  uint32_t startTime = 0;
  uint32_t elapsed = 0;
  uint16_t duration = 0;
  uint8_t kind = 0;
  int32_t fullWidth = 0;
  int32_t fill = 1;
  int32_t picture1 = -1;
  int32_t picture2 = -1;
  int32_t startRight = 0;
  double rate = 0;
  uint8_t done = 0;
};
