// The places of the world screen's two money buttons as the per-account file keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// (left, top) of button 0 (the mall) and button 1 (the month card).
using TMoneyButtonPlaces = std::array<std::array<int32_t, 2>, 2>;

// The places the file keeps; a missing or short file gives the defaults (660, 5) and (710, 5), and a
// kept place that would put its 44 x 44 button (partly) off the 800 x 600 screen gives that button its
// default.
TMoneyButtonPlaces KeptMoneyButtonPlaces(const std::string& fileName);
