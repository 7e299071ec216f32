#include "features/housing/house_trade.h"

#include "common/format.h"
#include "common/text_utils.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_plot_tables.h"
#include "features/organisations/mercenary_tables.h"

void TPurchaseOrderBook::LinkOrdersToCatalogue() {
  for (TPurchaseOrder& order : orders) {
    if (order.item == 0) continue;
    for (TPurchaseCatalogueEntry& entry : catalogue) {
      if (entry.item != order.item) continue;
      order.name = CutToWholeCharacters(entry.name, kOrderNameBytes);
      order.values = entry.values;
      entry.unitPrice = order.unitPrice;
      entry.total = order.total;
      entry.ordered = true;
      break;
    }
  }
}

TPurchaseCatalogueEntry* TPurchaseOrderBook::SelectedEntry() {
  if (selected < 0 || static_cast<size_t>(selected) >= catalogue.size()) return nullptr;
  return &catalogue[static_cast<size_t>(selected)];
}

void THouseShopGoods::Clear() {
  for (size_t i = 0; i < kGoods; ++i) {
    goods[i] = THouseShopGood{};
    goods[i].number = static_cast<uint8_t>(i + 1);
  }
}

int32_t THouseShopGoods::ThumbStep(int32_t count) {
  return count > kVisibleRows ? kThumbTrack / (count - kVisibleRows) : kThumbTrack;
}

bool SelectHouseOfCurrentMap(Tmav_homeHandle& handle, uint16_t scene) {
  bool found = false;
  for (size_t i = 0; i < handle.houses.size() && !found; ++i) {
    Rmav_EmptySpace& house = handle.houses[i];
    if (house.scenes[0] != scene && house.scenes[1] != scene) continue;
    found = true;
    handle.currentHouse = static_cast<int32_t>(i);
    handle.currentMap = house.map;
    handle.currentPlot = house.plot;
    handle.currentOwner = house.owner;
    handle.currentTenant = house.tenant;
    handle.currentStyle = house.style;
    house.loanLeft = handle.remainingInstalments;
    handle.currentFirstDoor = house.firstDoor;
    handle.currentSecondDoor = house.secondDoor;
    handle.currentSignboard = house.signboard;
    handle.currentName = house.name;
  }
  // The kind's name and amounts, and the plot's address, follow the current house (kept when none).
  if (const THouseStyle* style = HouseStyle(handle.currentStyle)) {
    handle.HouseKindName = Utf8ToGb(style->name);
    handle.HouseTotalPrice = static_cast<int32_t>(style->totalPrice);
    handle.HouseTax = static_cast<int32_t>(style->tax);
    handle.HouseLoanInstalment = static_cast<int32_t>(style->furtherAmount);
  }
  if (const Rmav_EmptySpace* row = LandPlotTable(PlaceIndexOf(handle.currentMap, handle.currentPlot)))
    handle.HouseAddress = row->address;
  return found;
}
