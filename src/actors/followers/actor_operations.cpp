// The shared actor operations: bag kinds, the field reader, facings, the eight points around a point and
// the free-spot search, scene regions, forbidden name codes, item-link markers and the pet mappings.
#include "actors/followers/actor_operations.h"

#include <cmath>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/actor_hooks.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "media/grid_geometry.h"
#include "media/item_table_view.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"

namespace {

uint8_t LowByte(int32_t kind) {
  return static_cast<uint8_t>(kind & 0xFF);
}

// The two-byte codes that must not appear in names and chat texts, lead byte first.
constexpr std::array<uint16_t, 60> kForbiddenCodes{
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

// The free-spot try order by facing; each row ends with the facing's own point. Rows 4..7 are rows
// 0..3 turned by half a circle.
constexpr std::array<std::array<uint8_t, 8>, 8> kTryOrder{{
    {3, 5, 2, 6, 1, 7, 4, 0},
    {5, 4, 6, 3, 7, 2, 0, 1},
    {6, 5, 7, 4, 0, 3, 1, 2},
    {7, 6, 0, 5, 1, 4, 2, 3},
    {7, 1, 6, 2, 5, 3, 0, 4},
    {1, 0, 2, 7, 3, 6, 4, 5},
    {2, 1, 3, 0, 4, 7, 5, 6},
    {3, 2, 4, 1, 5, 0, 6, 7},
}};

int32_t SceneModeOrNone() {
  return SceneServices != nullptr ? SceneServices->SceneMode() : -1;
}

}  // namespace

bool IsFirstBagKind(int32_t kind) {
  return LowByte(kind) <= 9;
}

bool IsSecondBagKind(int32_t kind) {
  return Within(LowByte(kind), 10, 17);
}

bool IsThirdBagKind(int32_t kind) {
  const int32_t k = LowByte(kind);
  return Within(k, 18, 33) || Within(k, 35, 39) || k == 44 || k == 46 || k == 47;
}

bool IsFourthBagKind(int32_t kind) {
  const int32_t k = LowByte(kind);
  return k == 34 || k == 45;
}

bool IsFifthBagKind(int32_t kind) {
  const int32_t k = LowByte(kind);
  return Within(k, 40, 43) || k == 50;
}

bool IsKind42(int32_t kind) {
  return LowByte(kind) == 42;
}

int32_t ByteStringToIntAt(std::string_view text, int32_t position) {
  // Position counts from 1; bytes position .. position + 3 must lie inside the text.
  if (position < 1 || static_cast<int64_t>(position) + 3 > static_cast<int64_t>(text.size()))
    throw ERangeError();
  const size_t at = static_cast<size_t>(position - 1);
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(text[at + i])) << (8 * i);
  return static_cast<int32_t>(value);
}

uint8_t FacingToward(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  constexpr double k = 0.41421;  // tan 22.5 degrees
  const double u = static_cast<double>(x1) - x2;
  const double v = static_cast<double>(y2) - y1;
  const double a = k * u - v;
  const double b = u - k * v;
  const double c = u + k * v;
  const double d = k * u + v;
  // Later rules override earlier ones; the sector found is that of the reversed direction.
  int32_t s = 0;
  if (c >= 0 && b < 0) s = 0;
  if (d >= 0 && c < 0) s = 1;
  if (a <= 0 && d < 0) s = 2;
  if (b <= 0 && a > 0) s = 3;
  if (c <= 0 && b > 0) s = 4;
  if (d <= 0 && c > 0) s = 5;
  if (a >= 0 && d > 0) s = 6;
  if (b >= 0 && a < 0) s = 7;
  return static_cast<uint8_t>((s + 4) % 8);
}

TEightPoints EightPointsAround(int32_t x, int32_t y, int32_t distance) {
  const FloatPoint ground = RotateFromView(x, y);
  const int64_t gx = static_cast<int64_t>(std::trunc(ground.x));
  const int64_t gy = static_cast<int64_t>(std::trunc(ground.y));
  const int64_t d = distance;
  const double s = std::sqrt(static_cast<double>(d * d) / 2.0);
  const int64_t rx = RoundToInt(static_cast<double>(gx) + s);
  const int64_t ry = RoundToInt(static_cast<double>(gy) + s);
  const std::array<std::array<int64_t, 2>, 8> points{{
      {gx, gy - d},
      {2 * gx - rx, 2 * gy - ry},
      {gx - d, gy},
      {2 * gx - rx, ry},
      {gx, gy + d},
      {rx, ry},
      {gx + d, gy},
      {rx, 2 * gy - ry},
  }};
  TEightPoints result;
  for (size_t i = 0; i < points.size(); ++i) {
    const FloatPoint view =
        RotateToView(static_cast<double>(points[i][0]), static_cast<double>(points[i][1]), 0);
    result.x[i] = static_cast<int32_t>(std::trunc(view.x));
    result.y[i] = static_cast<int32_t>(std::trunc(view.y));
  }
  return result;
}

uint8_t FreeSpotTryOrder(uint8_t facing, int32_t index) {
  if (facing > 7 || index < 0 || index > 7) throw ERangeError();
  return kTryOrder[facing][static_cast<size_t>(index)];
}

bool FindFreeSpotAround(int32_t x, int32_t y, int32_t distance, uint8_t facing, int32_t& spotX,
                        int32_t& spotY) {
  if (facing > 7) throw ERangeError();
  const TEightPoints points = EightPointsAround(x, y, distance);
  const int32_t mode = SceneModeOrNone();
  // In the headquarters and the house every point must be reachable from the own child's cell; without
  // an own child nothing counts as free.
  bool haveStart = false;
  int32_t startColumn = 0;
  int32_t startRow = 0;
  if (mode == smHall || mode == smHouse) {
    int32_t childX = 0;
    int32_t childY = 0;
    haveStart = CompanionServices != nullptr && CompanionServices->OwnChildPosition(childX, childY) &&
                SceneServices->PointToCell(childX, childY, startColumn, startRow);
  }
  for (int32_t i = 0; i < 8; ++i) {
    const uint8_t p = kTryOrder[facing][static_cast<size_t>(i)];
    const int32_t px = points.x[p];
    const int32_t py = points.y[p];
    bool free = false;
    if (mode == smTileMap) {
      const int32_t column = px / 16;
      const int32_t row = py / 16;
      free =
          !SceneServices->IsTileCellBlocked(column, row) && Within(column, 1, 12800) && Within(row, 1, 9600);
    } else if (mode == smSceneMap) {
      free = !SceneServices->IsSceneCellBlocked(py / 20, px / 20);
    } else if ((mode == smHall || mode == smHouse) && haveStart) {
      int32_t column = 0;
      int32_t row = 0;
      free = SceneServices->PointToCell(px, py, column, row) && ActorHooks.canWalkBetweenCells &&
             ActorHooks.canWalkBetweenCells(startColumn, startRow, column, row);
    }
    if (free) {
      spotX = px;
      spotY = py;
      return true;
    }
  }
  return false;
}

int32_t SceneRegionNumber(int32_t scene) {
  const int32_t q = scene / 100;
  if (q == 13 || q == 28 || q == 33 || q == 81 || q == 107) return q;
  if (scene % 1000 == 0) return scene / 1000;
  if (scene == 9852) return 98;
  if (scene == 9804) return 7;
  return -1;
}

int32_t CurrentSceneRegion() {
  return SceneRegionNumber(SceneServices != nullptr ? SceneServices->SceneId() : 0);
}

bool IsForbiddenNameChar(int32_t kind, uint8_t first, uint8_t second) {
  if (kind == 1) return first == 0 || first == ' ';
  if (kind != 2) return false;
  const uint16_t code = static_cast<uint16_t>(first << 8 | second);
  for (uint16_t forbidden : kForbiddenCodes) {
    if (forbidden == code) return true;
  }
  return false;
}

std::string ExpandItemLinkMarkers(std::string text, bool onlyKnown) {
  // The search goes on after each replacement, so that an item name can never be taken for a marker;
  // the text is copied once, marker by marker, so that a text of many markers costs its length.
  std::string expanded;
  size_t from = 0;
  for (;;) {
    const size_t zero = text.find('\0', from);
    if (zero == std::string::npos || text.size() - zero - 1 < 5) {
      if (from == 0) return text;
      expanded.append(text, from);
      return expanded;
    }
    const auto byteAt = [&](size_t i) { return static_cast<uint8_t>(text[zero + 1 + i]); };
    const uint16_t item = static_cast<uint16_t>(byteAt(0) | byteAt(1) << 8);
    const uint16_t attribute = static_cast<uint16_t>(byteAt(2) | byteAt(3) << 8);
    const uint8_t extra = byteAt(4);
    std::string replacement;
    if (!onlyKnown || (HudServices != nullptr && HudServices->IsKnownItemLink(item, attribute, extra))) {
      replacement = GB("【") + ItemNameOfRecord(ItemRecordOfNumber(item)) + GB("】");
    }
    expanded.append(text, from, zero - from);
    expanded += replacement;
    from = zero + 6;
  }
}

int32_t MoodClassOf(uint8_t value) {
  if (value < 25) return 3;
  if (value < 50) return 4;
  if (value <= 75) return 0;
  if (value <= 100) return 2;
  return 0;
}

bool IsValueOne(uint8_t value) {
  return value == 1;
}
