// The follower place tables of tile maps and of scene maps, headquarters and houses.
#include "actors/followers/follower_offsets.h"

#include <algorithm>
#include <array>

#include "services/scene_services.h"

namespace {

// [facing][places of 1 follower (1), of 2 (2), of 3 (3)]: six offsets per facing.
using TFacingPlaces = std::array<TFollowerOffset, 6>;

// A row holds the one place for a single follower, then two, then three. The offsets point away
// from the facing: positive dy for facing 0, negative dy for facing 4.
constexpr std::array<TFacingPlaces, 8> kTilePlaces{{
    {{{0, 34}, {-17, 27}, {17, 27}, {-28, 28}, {0, 28}, {28, 28}}},
    {{{25, 25}, {11, 27}, {31, 11}, {6, 34}, {22, 22}, {34, 6}}},
    {{{34, 0}, {27, 17}, {22, -14}, {32, 18}, {28, -2}, {24, -14}}},
    {{{25, -25}, {31, -11}, {11, -17}, {34, -6}, {22, -22}, {6, -34}}},
    {{{0, -34}, {17, -27}, {-17, -27}, {28, -28}, {0, -28}, {-28, -28}}},
    {{{-25, -25}, {-11, -27}, {-31, -11}, {-6, -34}, {-22, -22}, {-34, -6}}},
    {{{-34, 0}, {-22, -14}, {-27, 15}, {-24, -14}, {-28, -2}, {-28, 18}}},
    {{{-25, 25}, {-31, 11}, {-11, 27}, {-34, 6}, {-22, 22}, {-6, 34}}},
}};

// Same row layout as kTilePlaces but spread wider: a lone follower stands 46 away instead of 34.
constexpr std::array<TFacingPlaces, 8> kScenePlaces{{
    {{{0, 46}, {-20, 38}, {20, 38}, {-38, 38}, {0, 38}, {38, 38}}},
    {{{34, 34}, {16, 34}, {42, 16}, {8, 46}, {30, 30}, {46, 8}}},
    {{{46, 0}, {38, 20}, {30, -18}, {41, 25}, {38, -4}, {33, -21}}},
    {{{34, -34}, {42, -16}, {16, -34}, {46, -8}, {30, -30}, {8, -46}}},
    {{{0, -46}, {22, -38}, {-22, -38}, {38, -38}, {0, -38}, {-38, -38}}},
    {{{-34, -34}, {-16, -34}, {-42, -16}, {-8, -46}, {-30, -30}, {-46, -8}}},
    {{{-46, 0}, {-30, -16}, {-38, 22}, {-33, -21}, {-38, -4}, {-41, 25}}},
    {{{-34, 34}, {-42, 16}, {-16, 34}, {-46, 8}, {-30, 30}, {-8, 46}}},
}};

// Must agree with the row length: 1 + 2 + 3 = 6 offsets.
constexpr int32_t kMostPlaces = 3;

}  // namespace

TFollowerOffset FollowerOffsetOf(int32_t sceneMode, int32_t count, uint8_t facing, int32_t place) {
  const std::array<TFacingPlaces, 8>* table = nullptr;
  if (sceneMode == smTileMap) {
    table = &kTilePlaces;
  } else if (sceneMode == smSceneMap || sceneMode == smHall || sceneMode == smHouse) {
    table = &kScenePlaces;
  }
  // A count below 1 has to leave here, because the clamp below would otherwise get an upper bound
  // under its lower one.
  if (table == nullptr || count < 1 || facing >= table->size()) return {};
  const int32_t n = std::min(count, kMostPlaces);
  // A negative place becomes the first. Five followers and place 4 give n = 3 and p = 2.
  const int32_t p = std::clamp(place, 0, n - 1);
  // The places of n followers start after those of 1..n-1 followers.
  const int32_t first = n * (n - 1) / 2;
  // Three followers, place 1: first = 3, index 4, which on a tile map at facing 0 is {0, 28}.
  return (*table)[facing][static_cast<size_t>(first + p)];
}
