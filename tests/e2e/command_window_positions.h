// Where the end-to-end runs click the command window and its porter list (the window opened from
// right-edge button 4).
#pragma once

#include <cstdint>

// Right-edge button 4; the action tab, then the porter command: the 25th button of the action page, row 3
// (the bottom row at 298), column 0.
inline constexpr int32_t kCommandsButtonX = 756 + 22;
inline constexpr int32_t kCommandsButtonY = 183 + 30;
inline constexpr int32_t kActionTabX = 150 + 83 + 50 + 28;
inline constexpr int32_t kActionTabY = 30 + 153 + 10;
inline constexpr int32_t kPorterCommandX = 150 + 85 + 18;
inline constexpr int32_t kPorterCommandY = 30 + 298 + 18;
// The porter list stands at (300, 200), 194 wide: its rows centred, from 56 and 30 apart; the second is
// the safe box.
inline constexpr int32_t kPorterSafeBoxRowX = 300 + 194 / 2;
inline constexpr int32_t kPorterSafeBoxRowY = 200 + 56 + 30 + 8;
