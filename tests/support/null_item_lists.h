// The do-nothing answers of `TItemListFacts`, `TItemListWindow` for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "items/item_lists.h"

class TNullItemListFacts : public TItemListFacts {
 public:
  TPillTimer PillTimer(int32_t /*pill*/) override { return {}; }
  double Now() override { return 0; }
  std::vector<TRunningEffect> RunningEffects() override { return {}; }
  std::vector<TCoinExchangeEntry> CoinExchangeEntries() override { return {}; }
  TAirLightView AirLightSlot(int32_t /*slot*/) override { return {}; }
  bool FindAirLight(int32_t /*id*/, TAirLightView& /*light*/) override { return false; }
  void AskOkCancel(const std::string& /*question*/, int32_t /*tag*/) override {}
  void CloseTipWindow() override {}
  void OpenTipWindow(const std::string& /*text*/) override {}
};

class TNullItemListWindow : public TItemListWindow {
 public:
  void ClearLines() override {}
  void AddLine(const std::string& /*line*/) override {}
  void ShowList(int32_t /*mode*/) override {}
  void SetPackageItem(uint16_t /*item*/) override {}
  void SetRowSpacing(int32_t /*spacing*/) override {}
  void PrepareCoinExchange(const std::string& /*title*/, const std::string& /*header*/) override {}
  void CloseList() override {}
};
