// The plot table and the house kinds, built once from their blocks.
#include "features/housing/house_plot_tables.h"

#include <array>
#include <vector>

#include "common/format.h"
#include "features/housing/home_handle.h"

namespace {

struct TPlotTableBlock {
  uint16_t map;
  const char* placeName;
  uint8_t plots;
  int32_t landPrice;
  int32_t landTax;
};

constexpr int32_t kVillagePrice = 1000000;
constexpr int32_t kVillageTax = 800000;
constexpr int32_t kTownPrice = 3000000;
constexpr int32_t kTownTax = 1600000;

constexpr std::array<TPlotTableBlock, 17> kPlotTableBlocks = {{
    {21000, "百花村", 23, kVillagePrice, kVillageTax},
    {21001, "雁阳村", 23, kVillagePrice, kVillageTax},
    {21002, "绿柳村", 23, kVillagePrice, kVillageTax},
    {21003, "剑芫村", 23, kVillagePrice, kVillageTax},
    {21004, "怀湘村", 23, kVillagePrice, kVillageTax},
    {21005, "天禄村", 23, kVillagePrice, kVillageTax},
    {21006, "梅村", 23, kVillagePrice, kVillageTax},
    {21007, "欣合村", 23, kVillagePrice, kVillageTax},
    {22000, "大理镇", 22, kTownPrice, kTownTax},
    {22001, "京城小镇", 22, kTownPrice, kTownTax},
    {22002, "西夏镇", 22, kTownPrice, kTownTax},
    {22003, "扬州小镇", 22, kTownPrice, kTownTax},
    {21008, "沁扬村", 23, kVillagePrice, kVillageTax},
    {21009, "青郎村", 23, kVillagePrice, kVillageTax},
    {22004, "艋□小镇", 22, kTownPrice, kTownTax},
    {22005, "打狗小镇", 22, kTownPrice, kTownTax},
    {22006, "莞香镇", 22, kTownPrice, kTownTax},
}};

const std::vector<Rmav_EmptySpace>& PlotRows() {
  static const std::vector<Rmav_EmptySpace> rows = [] {
    std::vector<Rmav_EmptySpace> built;
    for (const TPlotTableBlock& block : kPlotTableBlocks) {
      for (uint8_t plot = 1; plot <= block.plots; ++plot) {
        Rmav_EmptySpace row;
        row.map = block.map;
        row.plot = plot;
        row.address = Utf8ToGb(block.placeName) + Format("%u", unsigned{plot}) + GB("号");
        row.landPrice = block.landPrice;
        row.landTax = block.landTax;
        built.push_back(row);
      }
    }
    return built;
  }();
  return rows;
}

const std::vector<Rmav_HomeStyle>& HomeStyles() {
  static const std::vector<Rmav_HomeStyle> styles = [] {
    struct TKindRun {
      uint8_t first, last;
      const char* name;
      uint8_t sizeClass;
      int32_t downPayment, totalPrice, tax, loanInstalment;
    };
    constexpr TKindRun kRuns[] = {
        {1, 2, "村庄大房子", 2, 4000000, 9000000, 20000, 1000000},
        {3, 6, "村庄小房子", 1, 3600000, 6000000, 12500, 500000},
        {7, 8, "村庄大房子", 2, 4000000, 9000000, 20000, 1000000},
        {9, 11, "村庄小房子", 1, 3600000, 6000000, 12500, 500000},
        {12, 13, "城镇大房子", 2, 6000000, 20000000, 40000, 2600000},
        {14, 16, "城镇小房子", 1, 5000000, 12000000, 25000, 1400000},
        {17, 18, "城镇大房子", 2, 6000000, 20000000, 40000, 2600000},
        {19, 20, "城镇小房子", 1, 5000000, 12000000, 25000, 1400000},
    };
    std::vector<Rmav_HomeStyle> built;
    for (const TKindRun& run : kRuns) {
      for (uint8_t kind = run.first; kind <= run.last; ++kind) {
        built.push_back({Utf8ToGb(run.name), kind, run.sizeClass, run.downPayment, run.totalPrice, run.tax,
                         run.loanInstalment});
      }
    }
    return built;
  }();
  return styles;
}

}  // namespace

const Rmav_EmptySpace* LandPlotTable(int32_t placeIndex) {
  if (placeIndex < 1 || placeIndex > kLandPlots) return nullptr;
  return &PlotRows()[static_cast<size_t>(placeIndex - 1)];
}

int32_t PlaceIndexOf(uint16_t landMap, int32_t plot) {
  const std::vector<Rmav_EmptySpace>& rows = PlotRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].map == landMap && rows[i].plot == plot) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

const Rmav_HomeStyle* HomeStyleTable(int32_t kind) {
  if (kind < 1 || kind > kHouseKinds) return nullptr;
  return &HomeStyles()[static_cast<size_t>(kind - 1)];
}
