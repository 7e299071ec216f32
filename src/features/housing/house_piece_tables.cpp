// The fixed tables of the house's piece pictures: the fine placement of the artwork by picture number
// and the editor's tint codes.
#include <array>

#include "features/housing/house_piece_pictures.h"

namespace {

struct THouseNudgeRow {
  int32_t first;
  int32_t last;
  int32_t dx;
  int32_t dy;
};

// Ranges of requested picture numbers and their offsets, row by row as the placement table lists them.
constexpr std::array<THouseNudgeRow, 73> kHouseNudges{{
    {1, 1, 10, 0},       {3, 3, 10, 0},       {5, 5, 10, 0},       {7, 7, 10, 0},       {11, 11, 10, 0},
    {13, 13, 10, 0},     {15, 15, 10, 0},     {17, 17, 10, 0},     {25, 28, 10, 0},     {201, 203, 10, 0},
    {207, 209, 10, 0},   {412, 413, 10, 0},   {21, 24, 5, 0},      {401, 401, 5, 0},    {404, 404, 5, 0},
    {421, 424, 5, 0},    {31, 32, -30, -5},   {33, 38, 20, -5},    {102, 102, -10, 0},  {354, 354, -10, 0},
    {358, 358, -10, 0},  {103, 103, 15, -5},  {104, 105, 5, -5},   {343, 343, 5, -5},   {347, 347, 5, -5},
    {106, 106, -5, -5},  {344, 344, -5, -5},  {348, 348, -5, -5},  {107, 107, 8, 10},   {108, 108, -2, 10},
    {111, 111, 0, -5},   {115, 115, 0, -5},   {304, 304, 0, -5},   {308, 308, 0, -5},   {112, 112, -10, -5},
    {116, 116, -10, -5}, {113, 113, 10, -20}, {117, 117, 10, -20}, {114, 114, 0, -20},  {118, 118, 0, -20},
    {204, 206, 10, 15},  {210, 212, 10, 15},  {301, 301, 10, 15},  {305, 305, 10, 15},  {351, 351, 10, 15},
    {355, 355, 10, 15},  {302, 302, 0, 15},   {306, 306, 0, 15},   {352, 352, 0, 15},   {356, 356, 0, 15},
    {303, 303, 10, -5},  {307, 307, 10, -5},  {321, 322, 25, 5},   {327, 328, 25, 5},   {335, 336, 25, 5},
    {323, 324, 25, -10}, {325, 326, 25, -5},  {331, 332, 20, 5},   {333, 334, 20, -10}, {337, 338, 20, -15},
    {341, 341, 20, 10},  {345, 345, 20, 10},  {342, 342, 10, 10},  {346, 346, 10, 10},  {411, 411, 20, 0},
    {414, 414, 20, 0},   {442, 442, 20, 0},   {431, 431, 15, 0},   {432, 432, -15, 0},  {433, 433, 30, 0},
    {434, 434, -30, 0},  {441, 441, -30, 0},  {443, 444, -25, 0},
}};

// Tint colours of the selectors 0..9 (0 plain; 1 and 8 share red).
constexpr std::array<uint16_t, 10> kHouseTintColours{0,      0x5000, 0x0640, 0x0014, 0x5640,
                                                     0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};

}  // namespace

TPieceNudge PieceNudgeOf(int32_t picture) {
  for (const THouseNudgeRow& row : kHouseNudges) {
    if (picture >= row.first && picture <= row.last) return {row.dx, row.dy};
  }
  return {};
}

bool PieceTintOf(int32_t code, TPieceTint& tint) {
  if (code < 0 || code > 19) return false;
  tint.checkerboard = code >= 10;
  tint.colour = kHouseTintColours[static_cast<size_t>(code % 10)];
  return true;
}
