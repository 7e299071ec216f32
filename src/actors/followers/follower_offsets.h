// The places of a person's followers (carts and the horse) behind the person's walk target, by scene
// mode, number of followers, the person's facing and the follower's place in the line.
#pragma once

#include <cstdint>

struct TFollowerOffset {
  int32_t dx = 0;
  int32_t dy = 0;
};

// Tile maps (mode 0) have their own table, scene maps, guild headquarters and houses (modes 1, 6, 8)
// share the other. One to three followers have places of their own; four take the places of three. A
// place outside the line takes the last place; facings above 7 count as 7.
TFollowerOffset FollowerOffset(int32_t mode, int32_t count, uint8_t facing, int32_t place);
