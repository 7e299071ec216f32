// Tqo_RandomPath, the walk of the small figure that wanders over the little map inside some windows: a
// graph of 16 points, a steady speed, a random next point that never turns straight back unless the
// figure stands in a dead end, and a two-phase animation.
#pragma once

#include <array>
#include <cstdint>

#include "ui/element.h"

class Tqo_RandomPath {
 public:
  static constexpr int32_t kPointCount = 16;
  static constexpr uint32_t kPhaseMs = 251;

  struct TPathPoint {
    int32_t count;
    int32_t x;
    int32_t y;
    std::array<int32_t, 4> neighbours;
  };

  // Fills the point table; speed 0 (every user sets 0.004 pixels per millisecond).
  Tqo_RandomPath();

  // Starts at a random point, walking to one of its neighbours, from now.
  void StartAtRandomPoint();
  // Moves the figure by the time since the last step (called by the window's paint every frame).
  void Advance();
  void GetPosition(TPoint& point) const;

  int32_t target = 0;
  int32_t previous = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t pointCount = kPointCount;
  std::array<TPathPoint, kPointCount> points{};
  float speed = 0;
  uint32_t moveTick = 0;
  uint32_t phaseTick = 0;
  int32_t phase = 0;  // 0 or 1: which of the window's two pictures is drawn

 private:
  // At the target (arrived from the previous point): the next target, and the movement tick := now.
  void ChooseNextTarget();
};
