// The item exchange window: its recipe file, the visible list of a tab, the local checks of an exchange
// and the requests it sends.
#include "features/commerce/item_exchange_form.h"

#include <algorithm>
#include <cstring>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "features/kit/mall_widgets.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "platform/colours16.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Loads the exchange recipes, filters them by tab and turns a press on a row's button into checked
// requests. Data runs from the file's bytes through ParseExchangeTable into recipes; RebuildList
// puts the indexes of the matching ones into visibleList, and RowRecipe maps a screen row through
// firstRow to its recipe for layout, painting, hints and the button. An exchange runs from
// AskCount to CountAnswered and CheckExchange, then to the sends. RebuildList appends, so
// visibleList must be empty before it runs. Scrolling takes effect in Paint, which copies the
// scroll bar's position into firstRow and lays the rows out again.
TItem_Exchange* Item_Exchange = nullptr;

namespace {

constexpr char kExchangeFileName[] = "dat\\Exchange.dat";
constexpr size_t kExchangeHeaderBytes = 4;
constexpr uint16_t kExchangeMoneyIcon = 33090;
constexpr int32_t kExchangeBackWidth = 500;
constexpr int32_t kExchangeBackHeight = 399;
// The online-time counter runs in units of 75 seconds: 48 of them make an hour.
constexpr int64_t kExchangeUnitsPerHour = 48;
// Compared with a strict less-than in CheckExchange, so at most 300 pieces may be carried after an
// exchange.
constexpr int32_t kExchangeMaxCarried = 301;
constexpr uint16_t kExchangeGreen = 0x0540;

// Initialising this constant is what registers the factory under the class name, so it has to stay
// even though its value is not read here.
const bool kExchangeRegistered =
    RegisterWindowFactory("TItem_Exchange", []() -> Tqo_GrBasic* { return new TItem_Exchange; });

// Indexed from 1, matching currentTab and the tab byte of a record, so the order of the names is
// tied to the file's data.
constinit const TextTable<1, 7> kExchangeTabNames{"丹药", "道具", "原料", "秘笈", "活动", "其他", "装备"};
constinit const TextTable<0, 5> kExchangeConditionRows{"上线时数", "实战经验", "名声", "江湖历练",
                                                       "完成某特定任务"};
// Indexed by the result of CheckExchange: the order must stay that of kExchangeOk,
// kConditionsUnmet and kNoRoom.
constinit const TextTable<0, 3> kExchangeNotices{"兑换成功", "条件不符，无法兑换",
                                                 "空间或负重不足，无法兑换"};

// Half-open on both axes: the right and bottom edges lie outside, so two rectangles sharing an
// edge never both match a point.
bool ExchangeInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

int64_t ExchangeWeight(uint16_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(item));
}

}  // namespace

std::vector<ExchangeRecord> ParseExchangeTable(std::string_view bytes) {
  std::vector<ExchangeRecord> records;
  if (bytes.size() < kExchangeHeaderBytes) return records;
  // The count is the little-endian word at offset 2; the casts to uint8_t keep a char above 0x7F
  // from being sign-extended. With a claim of 5 in a file of 108 bytes, 104 bytes follow the
  // header, 104 / 47 gives 2, and two records are read.
  const size_t claimed =
      static_cast<uint8_t>(bytes[2]) | (static_cast<size_t>(static_cast<uint8_t>(bytes[3])) << 8);
  // The count is checked against the bytes that follow before anything is made.
  const size_t count = std::min(claimed, (bytes.size() - kExchangeHeaderBytes) / sizeof(ExchangeRecord));
  records.resize(count);
  // The records are copied as raw bytes, which relies on the packed 47-byte layout asserted in the
  // header. An empty vector may have a null data pointer, so a count of 0 skips the copy.
  if (count > 0)
    std::memcpy(records.data(), bytes.data() + kExchangeHeaderBytes, count * sizeof(ExchangeRecord));
  return records;
}

TItem_Exchange::TItem_Exchange() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(86, 60, kExchangeBackWidth, kExchangeBackHeight);
  backgroundPicture = FindInterfacePictureId("cser_3");
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(534, 0, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->ownerClosesItself = true;
  close->onClick = [this](TObject*, int32_t) { Close(); };
  closeBox = close;
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t k = 0; k < kRequirements; ++k) requirementCells[r][k] = new TMox_ItemImage(this);
    resultCells[r] = new TMox_ItemImage(this);
    auto* button = new Tqo_Button(this);
    button->SetBounds(400, 120 + 100 * r, 48, 20);
    button->pictureId = FindInterfacePictureId("yes001");
    button->SetTextColor(kColourYellow);
    // The tag carries the row index into AskCount, which hands it on to the number question and
    // gets it back with the answer.
    button->tag = r;
    button->onClick = [this](TObject*, int32_t tag) { AskCount(tag); };
    exchangeButtons[r] = button;
  }
  scrollBar = new TDox_ScrollBar(this);
  // Equals the 100 pixel step between rows used by the buttons, LayoutRows and PaintRow; these
  // change together.
  scrollBar->rowHeight = 100;
  scrollBar->SetBounds(534, 60, 25, 325);
  // Set before LoadTable, so that the LayoutRows call at the end of RebuildList returns at once.
  // The table also has to load after the scroll bar is made, since RebuildList sets its item
  // count.
  visible = false;
  LoadTable();
}

// The global is cleared only if it still points at this window, so destroying an older window
// leaves the pointer to a newer one alone.
TItem_Exchange::~TItem_Exchange() {
  if (Item_Exchange == this) Item_Exchange = nullptr;
}

void TItem_Exchange::Show() {
  ShowOpenedWindow(this);
  HideRowWidgets();
}

void TItem_Exchange::Close() {
  CloseOpenedWindow(this, Item_Exchange);
}

// Runs from the constructor, when visibleList is still empty. Another call would need the list
// cleared first. Without a file the rebuild still runs and gives the scroll bar its count for an
// empty list.
void TItem_Exchange::LoadTable() {
  const std::string name = ResourceRoot + kExchangeFileName;
  if (DataFileExists(name)) {
    const std::vector<uint8_t> bytes = ReadWholeFile(name);
    recipes = ParseExchangeTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  RebuildList();
}

void TItem_Exchange::RebuildList() {
  for (size_t i = 0; i < recipes.size(); ++i) {
    const ExchangeRecord& recipe = recipes[i];
    if (recipe.tab != currentTab) continue;
    if (filterOn && !MeetsConditions(recipe)) continue;
    // Stores positions in recipes, not copies, so replacing recipes makes the list stale until it
    // is cleared and rebuilt.
    visibleList.push_back(static_cast<int32_t>(i));
  }
  scrollBar->SetItemCount(static_cast<int32_t>(visibleList.size()) - 1);
  LayoutRows();
}

bool TItem_Exchange::ConditionMet(const ExchangeCondition& condition) const {
  if (qo_Role == nullptr) return false;
  const int64_t threshold = condition.threshold;
  switch (condition.type) {
    case 1: {
      const int64_t units = ShellServices != nullptr ? ShellServices->OnlineTimeUnits() : 0;
      // The threshold is in hours: 10 needs 480 units. A negative unit count fails even a
      // threshold of 0. The threshold was widened to 64 bits above, so the product cannot
      // overflow.
      return units >= 0 && units >= threshold * kExchangeUnitsPerHour;
    }
    case 2:
      return qo_Role->CombatExperience >= threshold;
    case 3:
      return qo_Role->Fame >= threshold;
    case 4:
      return qo_Role->WorldExperience >= threshold;
    // A threshold beyond the item ids names no item the character could hold.
    case 5:
      // The range test comes before the cast, which would otherwise wrap 65537 to item 1. A
      // threshold of 0 asks for nothing and passes.
      return threshold == 0 ||
             (threshold <= 0xFFFF && qo_Role->GetBagFiveGrade(static_cast<uint16_t>(threshold)) != 0);
    default:
      // Type 0 marks an unused slot, so it must pass; a type above 5 is treated the same way.
      return true;
  }
}

// Judges a single exchange: all five conditions, the materials and the money must hold together.
// It decides both what the filter keeps and whether a row shows its button, whereas CheckExchange
// covers a chosen count.
bool TItem_Exchange::MeetsConditions(const ExchangeRecord& recipe) const {
  if (qo_Role == nullptr) return false;
  for (const ExchangeCondition& condition : recipe.conditions) {
    if (!ConditionMet(condition)) return false;
  }
  for (const ExchangeRequirement& requirement : recipe.requirements) {
    // A true answer from TestItemCount rejects the recipe, the reverse of CountUsableItems in
    // CheckExchange.
    if (requirement.item != 0 && qo_Role->TestItemCount(requirement.item, 1, requirement.count)) return false;
  }
  return qo_Role->Money >= recipe.cost;
}

// Tests materials and money before load and space, so a player short of both gets the conditions
// notice. The recipe's five conditions are not part of this check; MeetsConditions applies them
// when the rows are laid out.
int32_t TItem_Exchange::CheckExchange(const ExchangeRecord& recipe, int32_t n) const {
  if (qo_Role == nullptr) return kConditionsUnmet;
  // Products of the count are taken in 64 bits: 99 times a 32-bit cost does not fit 32.
  int64_t pieces = 0;
  int64_t weightOut = 0;
  for (const ExchangeRequirement& requirement : recipe.requirements) {
    if (requirement.item == 0) continue;
    const int64_t need = int64_t{n} * requirement.count;
    // Only pieces with all their uses left count.
    if (!qo_Role->CountUsableItems(requirement.item, 0, need, true)) return kConditionsUnmet;
    pieces += need;
    weightOut += need * ExchangeWeight(requirement.item);
  }
  if (qo_Role->Money < int64_t{n} * recipe.cost) return kConditionsUnmet;
  const int64_t gained = int64_t{n} * recipe.resultCount;
  // The materials' weight is taken off because they leave the bags. With a load of 900, 60 gained
  // and 40 given up, 920 is compared with the maximum; reaching it exactly still passes.
  if (qo_Role->CurrentLoad() + gained * ExchangeWeight(recipe.resultItem) - weightOut > qo_Role->MaxLoad()) {
    return kNoRoom;
  }
  // Each piece counts as one slot, given or gained. With 300 carried, two exchanges of 3 pieces
  // for 1 result give 300 - 6 + 2 = 296, which fits.
  return qo_Role->CountCarriedSlots(false) - pieces + gained < kExchangeMaxCarried ? kExchangeOk : kNoRoom;
}

void TItem_Exchange::HideRowWidgets() {
  for (int32_t r = 0; r < kRows; ++r) {
    for (TMox_ItemImage* cell : requirementCells[r]) cell->SetVisible(false);
    resultCells[r]->SetVisible(false);
    exchangeButtons[r]->SetVisible(false);
  }
}

// The sum is taken in 64 bits and checked at both ends, since firstRow starts at -1 and can point
// past a list that has just become shorter. The returned pointer refers into recipes and is valid
// until that vector changes.
const ExchangeRecord* TItem_Exchange::RowRecipe(int32_t row) const {
  const int64_t entry = int64_t{firstRow} + row;
  if (row < 0 || row >= kRows || entry < 0 || entry >= static_cast<int64_t>(visibleList.size()))
    return nullptr;
  return &recipes[static_cast<size_t>(visibleList[static_cast<size_t>(entry)])];
}

void TItem_Exchange::LayoutRows() {
  if (!visible) return;
  // Everything is hidden first, so rows past the end of the list and unused requirement slots do
  // not keep widgets from the previous layout.
  HideRowWidgets();
  for (int32_t r = 0; r < kRows; ++r) {
    const ExchangeRecord* recipe = RowRecipe(r);
    if (recipe == nullptr) break;
    int32_t n = 0;
    for (int32_t k = 0; k < kRequirements; ++k) {
      const ExchangeRequirement& requirement = recipe->requirements[static_cast<size_t>(k)];
      if (requirement.item == 0) continue;
      TMox_ItemImage* cell = requirementCells[r][k];
      cell->SetItem(requirement.item, 0, 0, 0, TMox_ItemImage::kOwnPrice);
      cell->SetBounds(22 + 60 * k, 107 + 100 * r, 36, 36);
      cell->SetVisible(true);
      ++n;
    }
    resultCells[r]->SetItem(recipe->resultItem, 0, 0, 0, TMox_ItemImage::kOwnPrice);
    // The result moves right with the number of requirements shown, leaving room for the money
    // icon: two requirements put it at 55 * 4 = 220.
    resultCells[r]->SetBounds(55 * (n + 2), 107 + 100 * r, 36, 36);
    resultCells[r]->SetVisible(true);
    // The button reflects the role's state at this layout; it is judged again when the list is
    // rebuilt or scrolled.
    exchangeButtons[r]->SetVisible(MeetsConditions(*recipe));
  }
}

void TItem_Exchange::AskCount(int32_t row) {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskNumberInRange(
      row, GB("  请输入欲兑换数量         1..99"), 1, kMaxCount,
      [this](bool ok, int32_t value, int32_t tag) { CountAnswered(ok, value, tag); });
}

void TItem_Exchange::CountAnswered(bool ok, int32_t n, int32_t row) {
  // A cancelled question or a count outside 1..99 ends here without a notice.
  if (!ok || n < 1 || n > kMaxCount) return;
  // The list may have been rebuilt while the question was open: a row past its end asks nothing.
  const ExchangeRecord* recipe = RowRecipe(row);
  if (recipe == nullptr) return;
  const int32_t result = CheckExchange(*recipe, n);
  if (result == kExchangeOk && qo_MsgSender != nullptr) {
    // A request carries the recipe number and no count, so 3 exchanges are sent as three requests.
    for (int32_t i = 0; i < n; ++i) qo_MsgSender->SendItemExchange(recipe->number);
  }
  PostTicker(kExchangeNotices[result]);
}

std::string TItem_Exchange::ConditionsText(const ExchangeRecord& recipe) const {
  std::string text;
  for (int32_t slot = 0; slot < kConditions; ++slot) {
    const ExchangeCondition& condition = recipe.conditions[static_cast<size_t>(slot)];
    if (condition.type < 1 || condition.type > 5) continue;
    if (!text.empty()) text += "_";
    // The hint takes the text of the slot's row, the rule of the type; the task row has no number.
    text += kExchangeConditionRows[slot];
    // Two conditions of types 1 and 2 in the first two slots, with thresholds 10 and 500, give
    // "上线时数10_实战经验500".
    if (condition.type != 5 && slot != 4) text += Format("%u", condition.threshold);
  }
  return text;
}

void TItem_Exchange::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Cleared on each press, wherever it lands, because RebuildList below appends. With the filter
  // on, a press on empty ground thus also tests the recipes against the role's present state.
  visibleList.clear();
  for (int32_t i = 1; i <= kTabs; ++i) {
    if (ExchangeInside(x, y, left + 65 * i, top + 45, left + 65 * i + 52, top + 75)) {
      currentTab = i;
      scrollBar->ScrollToTop();
      break;
    }
  }
  if (ExchangeInside(x, y, left + 20, top + 12, left + 95, top + 27)) filterOn = !filterOn;
  RebuildList();
}

void TItem_Exchange::PaintRow(int32_t row, const ExchangeRecord& recipe) {
  const int32_t x = left;
  const int32_t y = top + 100 * row;
  DrawSmallWidgetText(x + 30, y + 85, 1, kColourWhite, 0, 100, 20, GB("需求条件"));
  int32_t n = 0;
  for (int32_t k = 0; k < kRequirements; ++k) {
    // LayoutRows leaves the cell of an unused slot hidden, so its visibility tells which
    // requirements get a plus sign and a count.
    if (!requirementCells[row][k]->visible) continue;
    const ExchangeRequirement& requirement = recipe.requirements[static_cast<size_t>(k)];
    const int32_t owned = qo_Role != nullptr ? qo_Role->CountFreeItem(requirement.item) : 0;
    DrawWidgetText(2, x + 70 + 60 * k, y + 120, 1, kColourOrange, 0, 40, 24, "+", 1);
    DrawSmallWidgetText(x + 30 + 60 * k, y + 150, 0, owned < requirement.count ? kColourRed : kColourBlue,
                        kColourYellow, 60, 20, Format("%d/%d", owned, int32_t{requirement.count}));
    ++n;
  }
  if (qo_DXSurItemDB != nullptr)
    qo_DXSurItemDB->DrawItemIcon(x + 30 + 60 * n, y + 115, kExchangeMoneyIcon, true);
  DrawWidgetText(2, x + 70 + 60 * n, y + 120, 1, kColourOrange, 0, 40, 24, "=", 1);
  const bool poor = qo_Role == nullptr || qo_Role->Money < recipe.cost;
  DrawSmallWidgetText(x + 30 + 60 * n, y + 150, 0, poor ? kColourRed : kColourBlue, kColourYellow, 100, 20,
                      Format("%u", recipe.cost));
  DrawSmallWidgetText(x + 50 + 60 * (n + 1), y + 150, 0, kColourBlue, kColourYellow, 60, 20,
                      Format("X%d", int32_t{recipe.resultCount}));
}

void TItem_Exchange::Paint() {
  const int32_t x = left;
  const int32_t y = top;
  constexpr int32_t w = kExchangeBackWidth;
  constexpr int32_t h = kExchangeBackHeight;
  DrawInterfacePicturePart(backgroundPicture, 214, y, TRect{0, 0, w - 62, h}, true);
  DrawInterfacePicturePart(backgroundPicture, x, y + 55, TRect{0, 0, w - 69, h - 50}, true);
  DrawInterfacePicturePart(backgroundPicture, 221, y + 62, TRect{7, 7, w - 62, h - 50}, true);
  DrawInterfacePicturePart(backgroundPicture, x, y, TRect{0, 0, w - 69, h - 57}, true);
  if (filterOn) {
    DrawWidgetText(0, x + 20, y + 12, 0, kExchangeGreen, kColourYellow, 100, 30, GB("自动筛选"), 1);
  } else {
    DrawWidgetText(0, x + 20, y + 12, 1, kColourWhite, 0, 100, 30, GB("自动筛选"), 1);
  }
  DrawWidgetText(2, x + 232, y + 12, 1, kColourOrange, 0, 200, 24, GB("兑换介面"), 1);
  for (int32_t i = 1; i <= kTabs; ++i) {
    if (i == currentTab) {
      DrawWidgetText(2, x + 65 * i, y + 45, 0, kColourYellow, kColourRed, 52, 24, kExchangeTabNames[i], 0);
    } else {
      DrawWidgetText(2, x + 65 * i, y + 45, 1, kColourYellow, 0, 52, 24, kExchangeTabNames[i], 1);
    }
  }
  for (int32_t r = 0; r < kRows; ++r) {
    const ExchangeRecord* recipe = RowRecipe(r);
    // The visibility test matters before the first layout: with firstRow at -1, row 1 already maps
    // to entry 0 while its widgets are still hidden.
    if (recipe != nullptr && resultCells[r]->visible) PaintRow(r, *recipe);
  }
  if (visibleList.empty()) {
    DrawWidgetText(2, x + 232, y + 100, 0, kColourBlue, kColourYellow, 200, 24, GB("无兑换品项"));
  }
  // firstRow starts at -1, so a bar standing at 0 triggers the first layout here. The texts above
  // were drawn with the old firstRow and follow at the next paint.
  if (scrollBar->firstVisibleItem != firstRow) {
    firstRow = scrollBar->firstVisibleItem;
    LayoutRows();
  }
}

void TItem_Exchange::PaintHints(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  const int32_t x = left;
  const int32_t y = top;
  if (ExchangeInside(mx, my, x + 20, y + 12, x + 95, y + 27)) {
    DrawWidgetText(0, x + 95, y + 12, 0, kColourWhite, kColourBlue, 200, 20, GB("自动筛选可兑换物品"), 1);
  }
  for (int32_t r = 0; r < kRows; ++r) {
    const ExchangeRecord* recipe = RowRecipe(r);
    if (recipe == nullptr) continue;
    for (int32_t k = 0; k < kRequirements; ++k) {
      if (!requirementCells[r][k]->visible) continue;
      const int32_t cx = x + 30 + 60 * k;
      const int32_t cy = y + 150 + 100 * r;
      if (ExchangeInside(mx, my, cx, cy, cx + 36, cy + 15)) {
        DrawSmallWidgetText(cx, cy + 16, 0, kColourWhite, kColourBlue, 200, 20, GB("拥有数量/需求数量"));
      }
    }
    if (ExchangeInside(mx, my, x + 30, y + 85 + 100 * r, x + 95, y + 105 + 100 * r)) {
      DrawSmallWidgetText(x + 105, y + 85 + 100 * r, 0, kColourWhite, kColourBlue, 250, 30,
                          ConditionsText(*recipe));
    }
  }
}

// Hints come after Paint so that they use the firstRow it may have updated, and the children are
// painted last, so cells just laid out appear in the same frame.
void TItem_Exchange::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  PaintHints(manager);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenItemExchange() {
  if (auto* window = MakeOpenedWindow(Item_Exchange)) window->Show();
}
