// The item exchange window (TItem_Exchange): recipes of \dat\Exchange.dat under seven tabs, each trading
// required items and money for a result item; the exchange button asks how many times, checks materials,
// money, load and bag space locally and sends one request per repetition. Made per opening, modal, and
// freed through the window manager's queue when it closes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

class TDox_ScrollBar;
class TMox_ItemImage;
class Tqo_Button;

#pragma pack(push, 1)
struct ExchangeCondition {
  uint8_t type;  // 0 none, 1 online time, 2 combat experience, 3 fame, 4 jianghu experience, 5 a task item
  uint32_t threshold;
};
struct ExchangeRequirement {
  uint16_t item;  // 0 none
  uint8_t count;  // per exchange
};
struct ExchangeRecord {
  uint16_t number;  // sent to the server
  uint8_t tab;      // 1..7
  std::array<ExchangeCondition, 5> conditions;
  uint16_t resultItem;
  uint8_t resultCount;  // per exchange
  std::array<ExchangeRequirement, 4> requirements;
  uint32_t cost;  // money per exchange
};
#pragma pack(pop)
static_assert(sizeof(ExchangeRecord) == 47);
static_assert(offsetof(ExchangeRecord, conditions) == 3 && offsetof(ExchangeRecord, resultItem) == 28);
static_assert(offsetof(ExchangeRecord, requirements) == 31 && offsetof(ExchangeRecord, cost) == 43);

// The recipes of the file's bytes: a skipped word, a record count, then the records. The count is cut to
// the whole records the bytes hold.
std::vector<ExchangeRecord> ParseExchangeTable(std::string_view bytes);

class TItem_Exchange : public Tqo_Form {
 public:
  static constexpr int32_t kTabs = 7;
  static constexpr int32_t kRows = 3;
  static constexpr int32_t kRequirements = 4;
  static constexpr int32_t kConditions = 5;
  static constexpr int32_t kMaxCount = 99;
  // The results of CheckExchange, indexes of their ticker notices.
  static constexpr int32_t kExchangeOk = 0;
  static constexpr int32_t kConditionsUnmet = 1;
  static constexpr int32_t kNoRoom = 2;

  // Reads the recipe file (a missing file leaves the window empty).
  TItem_Exchange();
  ~TItem_Exchange() override;

  // Focused and modal, the row widgets hidden until the first paint lays them out.
  void Show();
  // Ends modality, leaves the window manager and is freed through its queue; the global is emptied.
  void Close();
  void LoadTable();
  // Appends the current tab's recipes (only those that pass while the filter is on), sizes the scroll
  // bar and lays the rows out. The caller empties the list first.
  void RebuildList();
  bool MeetsConditions(const ExchangeRecord& recipe) const;
  bool ConditionMet(const ExchangeCondition& condition) const;
  // kExchangeOk, kConditionsUnmet (materials or money short) or kNoRoom (load or bag space).
  int32_t CheckExchange(const ExchangeRecord& recipe, int32_t n) const;
  void HideRowWidgets();
  void LayoutRows();
  // The exchange button of row r: asks for the count 1..99.
  void AskCount(int32_t row);
  // The count's answer: the row's recipe checked, n requests sent when it passes, its notice posted.
  void CountAnswered(bool ok, int32_t n, int32_t row);
  // The recipe shown in the row, nullptr when the row is empty.
  const ExchangeRecord* RowRecipe(int32_t row) const;
  // The hint of a recipe's conditions: one part per condition of type 1..5 joined by "_".
  std::string ConditionsText(const ExchangeRecord& recipe) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Any press rebuilds the visible list; on a tab it switches tabs, on the filter box it toggles it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<ExchangeRecord> recipes;
  std::vector<int32_t> visibleList;  // indexes into recipes
  int32_t currentTab = 1;
  bool filterOn = false;
  int32_t firstRow = -1;
  std::array<std::array<TMox_ItemImage*, kRequirements>, kRows> requirementCells{};
  std::array<TMox_ItemImage*, kRows> resultCells{};
  std::array<Tqo_Button*, kRows> exchangeButtons{};
  TDox_ScrollBar* scrollBar = nullptr;
  Tqo_Button* closeBox = nullptr;
  int32_t backgroundPicture = -1;

 private:
  void PaintRow(int32_t row, const ExchangeRecord& recipe);
  void PaintHints(Tqo_MenuHandler& manager);
};

// The window while it is open; null otherwise.
extern TItem_Exchange* Item_Exchange;

// A new window made, registered and shown (an open one is closed first).
void OpenItemExchange();
