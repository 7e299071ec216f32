#include "features/housing/house_trade.h"

#include "common/text_utils.h"
#include "features/housing/home_handle.h"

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
  for (size_t i = 0; i < handle.houses.size(); ++i) {
    const Rmav_EmptySpace& house = handle.houses[i];
    if (house.scenes[0] != scene && house.scenes[1] != scene) continue;
    handle.currentHouse = static_cast<int32_t>(i);
    handle.currentMap = house.map;
    handle.currentPlot = house.plot;
    handle.currentOwner = house.owner;
    handle.currentTenant = house.tenant;
    handle.currentStyle = house.style;
    handle.currentFirstDoor = house.firstDoor;
    handle.currentSecondDoor = house.secondDoor;
    handle.currentSignboard = house.signboard;
    handle.currentName = house.name;
    return true;
  }
  return false;
}
