// The built-in tables of the house directory: the 384-row plot table built from the 17 land maps (place
// name, plots, land price and land tax) and the 20 house kinds.
#pragma once

#include <cstdint>
#include <string>

struct Rmav_EmptySpace;

constexpr int32_t kLandPlots = 384;
constexpr int32_t kHouseKinds = 20;

// The plot of place index 1..384 (LandPlotTable): land map, plot number, address, land price and land
// tax. Null outside.
const Rmav_EmptySpace* LandPlotTable(int32_t placeIndex);
// The first row (place index) of a land map's plot; 0 when the table has none.
int32_t PlaceIndexOf(uint16_t landMap, int32_t plot);

// One house kind: name, kind, size class (1 small, 2 large), down payment, total price, tax and loan
// instalment.
struct Rmav_HomeStyle {
  std::string name;
  uint8_t kind = 0;
  uint8_t sizeClass = 0;
  int32_t downPayment = 0;
  int32_t totalPrice = 0;
  int32_t tax = 0;
  int32_t loanInstalment = 0;
};
// House kind 1..20; null outside.
const Rmav_HomeStyle* HomeStyleTable(int32_t kind);
