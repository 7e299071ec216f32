// An 8-bit picture entry cut into cells side by side, each cell in its own colour: what a drawing test of
// the skill games pastes to see which frame of a sheet landed where.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// colours.size() cells of cellWidth × height; cell i is colours[i] (palette index i + 1, index 0 the
// transparent black).
std::string MakeCellStrip8Entry(int32_t cellWidth, int32_t height, const std::vector<uint16_t>& colours);
