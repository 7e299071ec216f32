// TLir_MapForm, the world map window, as far as its view choice goes: its view state, the choice between
// the world map and the small area map that its first paint makes, and the fixed marker places of a few
// maps. The window's pictures, points and buttons are still to come.
#pragma once

#include <cstdint>
#include <vector>

#include "services/organisation_services.h"

#include "ui/element.h"

class TLir_MapForm {
 public:
  static constexpr uint8_t kViewNotChosen = 0;
  static constexpr uint8_t kViewWorldMap = 1;
  static constexpr uint8_t kViewAreaMap = 2;

  // The first paint after the world map opens: the world map, unless the own person stands on a scene
  // map of the areas 0, 13, 28, 33, 81 or 82 (map number / 100) that the small area map (made when
  // absent) has a place for; then the area map shows itself centred on the own person.
  void ChooseMapView();
  // Maps 1368, 1640 and 15935..15950: (215 - a, 86 - b); maps 16081..16100: (-a - 250, 110 - b); true
  // with the point set for those, false with (0, 0) for every other map.
  static bool FixedMarkerOffset(int32_t map, int32_t a, TPoint& point, int32_t b);

  uint8_t ViewState = kViewNotChosen;
  // --- small map: the marked positions of message 149 (at most ten), kept here for the world map window
  // and read by the regional map.
  static constexpr size_t kMarkedPositions = 10;
  static inline std::vector<TWorldMapPoint> MarkedPositions;
  // --- end small map
};
