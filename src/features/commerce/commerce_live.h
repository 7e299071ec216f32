// The running client's commerce service (TCommerceServices): the NPC shop and zone store, the bank with
// its deposit window and the reward bag, and item composition. Each area defines its members in its own
// file (commerce_live_<area>.cpp); members an area does not override answer the defaults.
#pragma once

#include "services/commerce_services.h"

class TCommerceLive : public TCommerceServices {
 public:
  // --- NPC shop and zone store (commerce_live_shop.cpp)

  // --- end shop

  // --- bank, deposit window and reward bag (commerce_live_bank.cpp)
  Tqo_GrBasic* CreateBankItemWindow() override;
  bool BankPendingItem(uint16_t& item, uint16_t& secondValue, uint8_t& grade) override;
  void ClearCabinetList() override;
  void StoreCabinetList(const std::vector<TCabinetEntry>& entries,
                        const std::vector<TCabinetUnit>& expanded) override;
  void ShowCabinetList() override;
  void HideCabinetList() override;
  void ClearBankReceiveList() override;
  void ShowBankReceiveList(const std::vector<std::string>& lines) override;
  void CloseBankReceiveWindow() override;
  int32_t BankStorableCount() override;
  bool BankQuoteByDrop() override;
  void MakeBankItemWindowModal() override;
  void ConfirmStorage(int32_t data, bool ok, int32_t count) override;
  void CloseBankWindow() override;
  void CloseRewardBag() override;
  // --- end bank

  // --- composition (commerce_live_compose.cpp)

  // --- end composition
};

// The one instance; InstallCommerceServices sets CommerceServices to it.
TCommerceLive& CommerceLive();
void InstallCommerceServices();
