// Bodies of the server messages the team battle panel follows: the own scene change (8) onto and off the
// team battle maps, and the battle start (209) of battle kind 19, each with its cut-short copy.
#pragma once

#include <cstdint>
#include <string>

// 8: scene, x, y (16-bit each) and facing.
struct TSceneChangeBody {
  uint16_t scene = 0;
  uint16_t x = 0, y = 0;
  uint8_t facing = 0;
  std::string Bytes() const;
  // The body without its last `bytes` bytes.
  std::string Cut(size_t bytes = 1) const;
};

// 209 with battle kind 19 and a battle number (the header as the team battle's own start builds it).
std::string TeamBattleStartBody(int32_t battleNumber);
