// The land tables of the house directory: the 17 land maps, the plot geometry of villages and towns,
// the 384-row plot table built from them, and the fixed properties of the house kinds.
#include "features/housing/house_plot_tables.h"

#include <array>
#include <vector>

#include "common/format.h"
#include "features/housing/home_handle.h"

namespace {

// The land maps in table order; a block's place indices follow those of the block before it.
constexpr std::array<TLandPlotBlock, 17> kLandPlotBlocks{{
    {21000, "百花村", 23, 1000000, 800000},
    {21001, "雁阳村", 23, 1000000, 800000},
    {21002, "绿柳村", 23, 1000000, 800000},
    {21003, "剑芫村", 23, 1000000, 800000},
    {21004, "怀湘村", 23, 1000000, 800000},
    {21005, "天禄村", 23, 1000000, 800000},
    {21006, "梅村", 23, 1000000, 800000},
    {21007, "欣合村", 23, 1000000, 800000},
    {22000, "大理镇", 22, 3000000, 1600000},
    {22001, "京城小镇", 22, 3000000, 1600000},
    {22002, "西夏镇", 22, 3000000, 1600000},
    {22003, "扬州小镇", 22, 3000000, 1600000},
    {21008, "沁扬村", 23, 1000000, 800000},
    {21009, "青郎村", 23, 1000000, 800000},
    {22004, "艋□小镇", 22, 3000000, 1600000},
    {22005, "打狗小镇", 22, 3000000, 1600000},
    {22006, "莞香镇", 22, 3000000, 1600000},
}};

// Village plots 1..23: click area, house anchor, first house kind.
constexpr std::array<TPlotGeometry, 23> kVillagePlots{{
    {{2900, 120, 3060, 180}, 3058, 311, 1},    {{870, 120, 1030, 180}, 960, 311, 1},
    {{1300, 260, 1460, 320}, 1436, 443, 1},    {{1740, 400, 1900, 460}, 1876, 585, 1},
    {{2180, 545, 2340, 605}, 2280, 731, 1},    {{2905, 793, 3065, 853}, 3056, 985, 1},
    {{440, 640, 600, 700}, 214, 689, 1},       {{890, 783, 1050, 843}, 656, 843, 1},
    {{2190, 1210, 2350, 1290}, 1974, 1269, 1}, {{2595, 1355, 2755, 1415}, 2374, 1409, 1},
    {{3020, 1500, 3180, 1560}, 2806, 1561, 1}, {{1110, 1570, 1290, 1630}, 910, 1619, 1},
    {{1545, 1705, 1705, 1785}, 1336, 1765, 1}, {{1980, 1855, 2140, 1920}, 1776, 1905, 1},
    {{2400, 2000, 2565, 2060}, 2202, 2061, 1}, {{2840, 2140, 3020, 2205}, 2624, 2207, 1},
    {{530, 2010, 710, 2070}, 316, 2085, 1},    {{985, 2165, 1170, 2230}, 756, 2225, 1},
    {{2565, 440, 2725, 520}, 2894, 521, 7},    {{1560, 770, 1780, 825}, 1960, 813, 7},
    {{1150, 885, 1330, 970}, 1540, 965, 7},    {{560, 1090, 760, 1170}, 936, 1185, 7},
    {{140, 1250, 340, 1310}, 496, 1325, 7},
}};

// Town plots 1..22.
constexpr std::array<TPlotGeometry, 22> kTownPlots{{
    {{2115, 199, 2315, 259}, 2274, 385, 12},    {{2565, 327, 2743, 407}, 2716, 525, 12},
    {{2993, 481, 3170, 560}, 3156, 645, 12},    {{1570, 717, 1732, 777}, 1736, 885, 12},
    {{2000, 860, 2180, 920}, 2176, 1025, 12},   {{2448, 990, 2608, 1070}, 2596, 1165, 12},
    {{2867, 1144, 3030, 1205}, 3036, 1325, 12}, {{300, 1000, 480, 1060}, 116, 1047, 12},
    {{747, 1148, 947, 1208}, 536, 1185, 12},    {{1172, 1280, 1332, 1355}, 934, 1325, 12},
    {{1330, 1995, 1510, 2067}, 1516, 2185, 12}, {{1750, 2135, 1930, 2210}, 1936, 2320, 12},
    {{898, 212, 1078, 280}, 1256, 287, 17},     {{460, 350, 640, 430}, 836, 447, 17},
    {{20, 500, 220, 580}, 396, 567, 17},        {{1960, 1252, 2140, 1333}, 2356, 1347, 17},
    {{1515, 1405, 1710, 1485}, 1896, 1485, 17}, {{860, 1640, 1040, 1700}, 1256, 1705, 17},
    {{440, 1780, 600, 1858}, 856, 1827, 17},    {{20, 1928, 180, 2007}, 396, 1985, 17},
    {{2488, 1852, 2668, 1933}, 2876, 1925, 17}, {{2065, 2000, 2245, 2080}, 2456, 2069, 17},
}};

// The 384 plots, built once from the blocks and the geometry.
const std::vector<Rmav_EmptySpace>& DirectoryPlotRows() {
  // A function-local static runs the builder on the first call only, so the place names are
  // converted then and not at program start. The vector is const afterwards, so row pointers
  // handed out by LandPlotTable stay valid until exit.
  static const std::vector<Rmav_EmptySpace> rows = [] {
    std::vector<Rmav_EmptySpace> built;
    // The block plot counts have to add up to kLandPlots: ten villages of 23 give 230, seven towns
    // of 22 give 154, together 384. LandPlotTable checks its index against that constant and not
    // against the vector's size.
    built.reserve(kLandPlots);
    for (const TLandPlotBlock& block : kLandPlotBlocks) {
      const std::string place = Utf8ToGb(block.placeName);
      const bool village = IsVillageMap(block.map);
      // Plots count from 1 while the geometry arrays count from 0, hence the minus one below. That
      // access is unchecked, so a block's plot count may not exceed 23 for a village map or 22 for
      // a town map.
      for (uint8_t plot = 1; plot <= block.plots; ++plot) {
        const TPlotGeometry& geometry = village ? kVillagePlots[plot - 1u] : kTownPlots[plot - 1u];
        Rmav_EmptySpace row;
        row.map = block.map;
        row.plot = plot;
        // The address is the converted place name, the plot number and a suffix, joined without
        // separators and all in the same GB encoding.
        row.address = place + Format("%u", plot) + GB("号");
        row.landPrice = block.landPrice;
        row.clickArea = geometry.clickArea;
        row.landTax = block.landTax;
        // Push order defines the place index: row i is place i + 1. The first eight villages fill
        // 1 to 184, so plot 1 of map 22000 is place 185 and plot 1 of map 21008 is place 273.
        // Reordering blocks would renumber the places.
        built.push_back(std::move(row));
      }
    }
    return built;
  }();
  return rows;
}

// The kinds' rows of the fixed properties: first and last kind, layout class, facing.
struct TDirectoryKindRow {
  // Both ends of the kind range are inclusive.
  uint8_t first, last, layout, facing;
};
// The ranges join without gaps or overlaps from 1 to 20, so a kind in that span matches exactly
// one row. The first kinds stored in the plot geometry, 1, 7, 12 and 17, are where the facing
// changes or the village kinds give way to the town kinds.
constexpr std::array<TDirectoryKindRow, 8> kDirectoryKindRows{{
    {1, 2, 1, 1},
    {3, 6, 4, 1},
    {7, 8, 1, 2},
    {9, 11, 4, 2},
    {12, 13, 5, 1},
    {14, 16, 7, 1},
    {17, 18, 5, 2},
    {19, 20, 7, 2},
}};

// Linear search over the eight ranges; kind 10 falls in 9 to 11 and gets layout 4, facing 2.
const TDirectoryKindRow* DirectoryKindRow(int32_t kind) {
  for (const TDirectoryKindRow& row : kDirectoryKindRows)
    if (kind >= row.first && kind <= row.last) return &row;
  // Kinds below 1 or above 20 end here, and the two property functions turn the null into 0.
  return nullptr;
}

}  // namespace

std::span<const TLandPlotBlock> LandPlotBlocks() {
  return kLandPlotBlocks;
}

// The range is tested before the subtraction and the cast, so zero or a negative plot never
// becomes a huge index. The bound 23 has to match the size of kVillagePlots.
const TPlotGeometry* VillagePlotGeometry(int32_t plot) {
  return plot >= 1 && plot <= 23 ? &kVillagePlots[static_cast<size_t>(plot - 1)] : nullptr;
}

// Plot 23 exists in villages only, so it yields null here.
const TPlotGeometry* TownPlotGeometry(int32_t plot) {
  return plot >= 1 && plot <= 22 ? &kTownPlots[static_cast<size_t>(plot - 1)] : nullptr;
}

IntPoint HouseAnchor(int32_t index) {
  // Town anchors come first: index 22 is town plot 22, index 23 becomes village plot 1 at (3058,
  // 311), and index 45 is village plot 23 at (496, 1325). Index 0 and index 46 both reach a
  // geometry function with a plot out of range, which gives null and so the empty point.
  const TPlotGeometry* geometry = index <= 22 ? TownPlotGeometry(index) : VillagePlotGeometry(index - 22);
  return geometry != nullptr ? IntPoint{geometry->anchorX, geometry->anchorY} : IntPoint{};
}

const Rmav_EmptySpace* LandPlotTable(int32_t placeIndex) {
  // This check also spares an invalid index from triggering the table build.
  if (placeIndex < 1 || placeIndex > kLandPlots) return nullptr;
  return &DirectoryPlotRows()[static_cast<size_t>(placeIndex - 1)];
}

// The inverse of LandPlotTable, by scanning from the first row. Map 22000 with plot 13 returns 184
// + 13 = 197; an unknown map or plot returns 0, which LandPlotTable rejects in turn.
int32_t PlaceIndexOf(uint16_t landMap, int32_t plot) {
  const std::vector<Rmav_EmptySpace>& rows = DirectoryPlotRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].map == landMap && rows[i].plot == plot) return static_cast<int32_t>(i + 1);
  return 0;
}

uint8_t HouseLayoutClassOfKind(int32_t kind) {
  const TDirectoryKindRow* row = DirectoryKindRow(kind);
  return row != nullptr ? row->layout : 0;
}

uint8_t HouseFacingOfKind(int32_t kind) {
  const TDirectoryKindRow* row = DirectoryKindRow(kind);
  return row != nullptr ? row->facing : 0;
}

// Goes from place to row to geometry. Place 20 is plot 20 of map 21000, whose geometry gives kind
// 7; place 197 is plot 13 of map 22000 and gives 17.
uint8_t FirstHouseKindOfPlace(int32_t placeIndex) {
  const Rmav_EmptySpace* row = LandPlotTable(placeIndex);
  if (row == nullptr) return 0;
  const TPlotGeometry* geometry =
      IsVillageMap(row->map) ? VillagePlotGeometry(row->plot) : TownPlotGeometry(row->plot);
  return geometry != nullptr ? geometry->firstKind : 0;
}
