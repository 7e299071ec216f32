// The general list window as the item lists use it (TItemListWindow over TDox_Form).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/item_lists.h"

class TItemListWindowLive : public TItemListWindow {
 public:
  void ClearLines() override;
  void AddLine(const std::string& line) override;
  void ShowList(int32_t mode) override;
  // Kept in the list window's Value2 for the package answer.
  void SetPackageItem(uint16_t item) override;
  void SetRowSpacing(int32_t spacing) override;
  // Picture "lote02" at (250, 80), 263 × 312, the title, the header as the first heading, and the
  // coin-exchange choice handler.
  void PrepareCoinExchange(const std::string& title, const std::string& header) override;
  void CloseList() override;

  // The coin exchange's choice handler (row from 1); the coin-exchange feature sets it.
  std::function<void(int32_t)> coinExchangeChoice;
};

// The one instance, for whoever makes the item lists.
TItemListWindowLive& ItemListWindowLive();

// The coin-exchange list of the command window over the exchange catalogue the server sent.
void ShowCoinExchangeListLive();
// The exchange list of a package ticket (an item of use class 1 with value 4): "请选择兑换物品", picture
// "lote02" at (250, 80), 263 x 312, one line per content of the package; choosing row n asks the server
// for that content (162/51 with the package and n).
void ShowPackageExchangeListLive(uint16_t package);

// --- inlay: the tips list of command 8032 ("霁老师的小提醒", picture "amuse21" at (260, 150), 353 x 217):
// one line per tip of dat\tip.dat (read once and kept); a chosen tip shows in the multi-layout window.
void ShowTipListLive();
// --- end inlay

// The air-light list of command 8034 ("显示光影信息", picture "add010" at (290, 85), 260 x 300): one line
// per running flash animation of the own person (its name and remaining time); choosing a line asks
// before the server is asked to delete it.
void ShowAirLightListLive();
// The list of running effects of command 8037 ("效果", picture "add011" at (290, 85), 290 x 300): the
// own character's three pill timers still running, then `effects` (the item effects with their time
// left).
void ShowActiveEffectsLive(std::vector<TRunningEffect> effects);
