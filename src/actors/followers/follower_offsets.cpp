// The follower offset tables of tile maps and of the other walked maps.
#include "actors/followers/follower_offsets.h"

#include <algorithm>
#include <array>

#include "ui/scene_services.h"

namespace {

// [facing][places of 1, 2 and 3 followers: 1 + 2 + 3 entries].
using TOffsetRow = std::array<TFollowerOffset, 6>;

constexpr std::array<TOffsetRow, 8> kTileOffsets{{
    {{{0, 34}, {-17, 27}, {17, 27}, {-28, 28}, {0, 28}, {28, 28}}},
    {{{25, 25}, {11, 27}, {31, 11}, {6, 34}, {22, 22}, {34, 6}}},
    {{{34, 0}, {27, 17}, {22, -14}, {32, 18}, {28, -2}, {24, -14}}},
    {{{25, -25}, {31, -11}, {11, -17}, {34, -6}, {22, -22}, {6, -34}}},
    {{{0, -34}, {17, -27}, {-17, -27}, {28, -28}, {0, -28}, {-28, -28}}},
    {{{-25, -25}, {-11, -27}, {-31, -11}, {-6, -34}, {-22, -22}, {-34, -6}}},
    {{{-34, 0}, {-22, -14}, {-27, 15}, {-24, -14}, {-28, -2}, {-28, 18}}},
    {{{-25, 25}, {-31, 11}, {-11, 27}, {-34, 6}, {-22, 22}, {-6, 34}}},
}};

constexpr std::array<TOffsetRow, 8> kSceneOffsets{{
    {{{0, 46}, {-20, 38}, {20, 38}, {-38, 38}, {0, 38}, {38, 38}}},
    {{{34, 34}, {16, 34}, {42, 16}, {8, 46}, {30, 30}, {46, 8}}},
    {{{46, 0}, {38, 20}, {30, -18}, {41, 25}, {38, -4}, {33, -21}}},
    {{{34, -34}, {42, -16}, {16, -34}, {46, -8}, {30, -30}, {8, -46}}},
    {{{0, -46}, {22, -38}, {-22, -38}, {38, -38}, {0, -38}, {-38, -38}}},
    {{{-34, -34}, {-16, -34}, {-42, -16}, {-8, -46}, {-30, -30}, {-46, -8}}},
    {{{-46, 0}, {-30, -16}, {-38, 22}, {-33, -21}, {-38, -4}, {-41, 25}}},
    {{{-34, 34}, {-42, 16}, {-16, 34}, {-46, 8}, {-30, 30}, {-8, 46}}},
}};

}  // namespace

TFollowerOffset FollowerOffset(int32_t mode, int32_t count, uint8_t facing, int32_t place) {
  const int32_t n = std::clamp(count, 1, 3);
  const int32_t p = std::clamp(place, 0, n - 1);
  // The first place of a line of n followers: 0, 1, 3.
  const int32_t first = n * (n - 1) / 2;
  const auto& table = mode == smTileMap ? kTileOffsets : kSceneOffsets;
  return table[std::min<size_t>(facing, 7)][static_cast<size_t>(first + p)];
}
