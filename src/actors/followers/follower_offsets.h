// The places of a person's followers behind its walk target, by scene mode, the number of followers in
// the line, the person's facing and the follower's place in the line.
#pragma once

#include <cstdint>

struct TFollowerOffset {
  int32_t dx = 0;
  int32_t dy = 0;
};

// The offset of place `place` among `count` followers for the facing 0..7: tile maps (mode 0) have
// their own table, scene maps, headquarters and houses (modes 1, 6, 8) share the other. More than three
// followers take the three-follower places (a place beyond the third takes the third's); no followers,
// another mode or a facing outside 0..7 give no offset.
TFollowerOffset FollowerOffsetOf(int32_t sceneMode, int32_t count, uint8_t facing, int32_t place);
