// The commerce service's battle-map shop and house cabinet members: the shop of dota_store.h closed for a
// battle, and the cabinets and bookcases of house_cabinets.h as the furniture messages reach them.
#include "features/commerce/commerce_live.h"
#include "features/commerce/dota_store.h"
#include "features/commerce/house_cabinets.h"

namespace {

// Picks the bookcase or the box handle as their shared base type, so that one body can serve both
// kinds for existence, cells and counts. A null handle stays null through the cast, which is what
// the callers test. Cells and counts sent while the chosen handle is null are dropped.
TZebCabinet* ShopsCabinet(bool bookcase) {
  return bookcase ? static_cast<TZebCabinet*>(PlayerBookHandle) : static_cast<TZebCabinet*>(PlayerBoxHandle);
}

}  // namespace

void TCommerceLive::CloseDotaStore() {
  if (Zeb_DotaStore != nullptr) Zeb_DotaStore->CloseShop();
}

bool TCommerceLive::HouseStoreExists(bool bookcase) {
  return ShopsCabinet(bookcase) != nullptr;
}

void TCommerceLive::ReplaceHouseStore(bool bookcase, uint8_t piece) {
  OpenHouseCabinet(bookcase, piece);
}

void TCommerceLive::SetHouseStorePageMode(bool bookcase, int32_t mode) {
  if (bookcase) {
    // Goes to the concrete handles instead of ShopsCabinet and tests two levels, because a handle
    // can be there while its form is null; the mode is then dropped.
    if (PlayerBookHandle != nullptr && PlayerBookHandle->form != nullptr)
      PlayerBookHandle->form->SetCabinetRows(mode);
  } else if (PlayerBoxHandle != nullptr && PlayerBoxHandle->form != nullptr) {
    PlayerBoxHandle->form->SetCabinetRows(mode);
  }
}

void TCommerceLive::SetHouseStoreCell(bool bookcase, int32_t column, int32_t row, uint16_t item,
                                      uint16_t secondValue, uint8_t grade) {
  if (TZebCabinet* cabinet = ShopsCabinet(bookcase)) cabinet->SetCell(column, row, item, secondValue, grade);
}

int32_t TCommerceLive::HouseStoreCount(bool bookcase) {
  const TZebCabinet* cabinet = ShopsCabinet(bookcase);
  // A missing cabinet also counts as 0, so ask HouseStoreExists when the difference matters.
  return cabinet != nullptr ? cabinet->itemCount : 0;
}

void TCommerceLive::SetHouseStoreCount(bool bookcase, int32_t count) {
  // Writes the number alone; no cell is filled or cleared here, so the caller keeps count and
  // cells in step.
  if (TZebCabinet* cabinet = ShopsCabinet(bookcase)) cabinet->itemCount = count;
}

void TCommerceLive::AddOwnBook(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t /*flag*/) {
  if (PlayerBookHandle != nullptr) PlayerBookHandle->AddBagBook(item, secondValue, grade);
}
