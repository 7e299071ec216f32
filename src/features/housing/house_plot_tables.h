// The built-in land tables of the house directory: the 17 land maps with their place names, prices and
// taxes, the plot geometry of villages and towns (click areas, house anchors, first house kinds), the
// 384-row plot table built from them, and the fixed properties of the 20 house kinds.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "media/grid_geometry.h"
#include "platform/rect.h"

struct Rmav_EmptySpace;

// One land map of the plot table: its map number, place name (UTF-8, converted through the code page
// once), plots, and the land price and land tax of each of its plots.
struct TLandPlotBlock {
  uint16_t map;
  const char* placeName;
  uint8_t plots;
  int32_t landPrice;
  int32_t landTax;
};

// One plot of the village or town geometry: click area (left, top inclusive; right, bottom exclusive),
// house anchor (the door on the land map) and the first house kind of the plot's group.
struct TPlotGeometry {
  TRect clickArea;
  int32_t anchorX;
  int32_t anchorY;
  uint8_t firstKind;
};

constexpr int32_t kLandPlots = 384;
constexpr int32_t kHouseKinds = 20;

// The 17 blocks in table order (villages 21000-21007, four towns, two villages, three towns).
std::span<const TLandPlotBlock> LandPlotBlocks();
// The plot geometry of plot 1..23 of a village or 1..22 of a town; null outside.
const TPlotGeometry* VillagePlotGeometry(int32_t plot);
const TPlotGeometry* TownPlotGeometry(int32_t plot);
// The house anchor table: 22 town points for plots 1..22, then 23 village points for plots 1..23.
constexpr int32_t kHouseAnchors = 45;
// Index 1..45; (0, 0) outside.
IntPoint HouseAnchor(int32_t index);

// The plot of place index 1..384 (LandPlotTable): land map, plot number, address, land price, click
// area and land tax; owner, tenant, kind, floors, doors, signboard and positions stay zero. Null outside.
const Rmav_EmptySpace* LandPlotTable(int32_t placeIndex);
// The first row (place index) of a land map's plot; 0 when the table has none.
int32_t PlaceIndexOf(uint16_t landMap, int32_t plot);

// The fixed properties of house kind 1..20: the room layout class (1 village large, 4 village small,
// 5 town large, 7 town small; 0 outside) and the facing handed to the scene change (1 or 2; 0 outside).
// The class code of the house-tax payment is Tqo_MsgSender::HouseTaxClass.
uint8_t HouseLayoutClassOfKind(int32_t kind);
uint8_t HouseFacingOfKind(int32_t kind);

// The group's first house kind of a place index (1, 7, 12 or 17; 0 outside 1..384).
uint8_t FirstHouseKindOfPlace(int32_t placeIndex);
