// TLir_objArray: the objects placed on the current map (trees, fields, mines, house pieces). So far the
// set that is loaded; the object definitions and drawing come with the tile-map objects.
#pragma once

#include <cstdint>

class TLir_objArray {
 public:
  void LoadMapObjects(int32_t set) { LoadedSet = set; }
  int32_t LoadedSet = 0;
};

extern TLir_objArray* Lir_objArray;
