// The pet errand window: the town goods, the pet's goods, the choices with their prices and limits, the
// errand message and the pet's choice flags.
#include "features/companions/pet_errand_form.h"

#include <algorithm>
#include <utility>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/code_tables.h"
#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "features/companions/pet_pack.h"
#include "features/kit/friend_picker.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "scene/scene_ctrl.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the window in which the player picks an errand for the following pet and the items or the
// friend it concerns. Open reads the pet's skills and choice flags, FillForMode builds the left
// list for the current mode, and drops on the cells move entries between that list and the chosen
// list while count, load, money and total are kept in step. These lists are working copies: the
// pet's pack is only read here. Confirm turns the chosen list into one message, starts the errand
// clock and marks the pet's flag, while closing or cancelling clears the flags instead. Changing
// the mode empties the lists first, so a choice belongs to a single mode.
Tzeb_PetLifeSkillForm* zeb_PetLifeSkillForm = nullptr;

namespace {

constexpr int32_t kErrandNoticeColour = 2;
constexpr int32_t kErrandCellStep = 40;
// Index of the last shop row, which AddShopItem fills only in its first column.
constexpr int32_t kErrandShopLastRow = Tzeb_PetLifeSkillForm::kShopRows - 1;

// Per mode: the errand byte, the phrase under the lists and the notice when the pet sets off.
struct TErrandMode {
  // Serves twice: it is sent as the errand's code, and it selects the pet's choice flag in
  // ErrandChoiceFlag.
  uint8_t errandByte;
  const char* phrase;
  const char* notice;
};
// The index is the mode number, so the order must match PetSkillOfMode and the strip of mode
// pictures that Paint cuts by mode. The errand bytes do not follow that order: mode 0 sends 2 and
// mode 1 sends 1. The texts are UTF-8 and pass through Utf8ToGb before they are shown.
constexpr TErrandMode kErrandModes[Tzeb_PetLifeSkillForm::kModes] = {
    {2, "去城内购买物品", "Q宝帮忙购买物品中...."},  {1, "去城内贩卖物品", "Q宝帮忙贩卖物品中...."},
    {3, "去钱庄寄放物品", "Q宝帮忙寄放物品中....."}, {4, "去钱庄修复物品", "Q宝帮忙修复物品中...."},
    {5, "送东西给朋友", "Q宝帮忙送东西中...."},      {6, "找寻朋友", "Q宝帮忙寻人中...."}};

// Both ends belong to the range, so a single item is written with first equal to last, as in
// {11026, 11026}.
struct TErrandIdRange {
  uint16_t first;
  uint16_t last;
};
// The goods a pet can buy in town.
constexpr TErrandIdRange kErrandTownGoods[] = {
    {11001, 11008}, {11026, 11026}, {11035, 11035}, {12001, 12006}, {12035, 12035}, {12041, 12041},
    {13015, 13016}, {14003, 14004}, {15012, 15015}, {16001, 16004}, {16006, 16006}, {16024, 16024},
    {18001, 18004}, {22002, 22004}, {22008, 22009}, {22016, 22016}, {22020, 22020}, {23001, 23001},
    {23022, 23022}, {24001, 24001}, {25001, 25001}, {25007, 25007}, {25012, 25012}, {25017, 25019},
    {26001, 26005}, {27001, 27001}, {27007, 27007}, {27010, 27010}, {27024, 27024}, {27036, 27036},
    {27048, 27048}, {28005, 28005}, {28007, 28008}, {28021, 28021}, {28024, 28024}, {28026, 28027},
    {28043, 28043}, {28047, 28048}, {29001, 29001}, {29003, 29004}, {31001, 31003}, {31007, 31010},
    {31031, 31031}, {31061, 31061}, {31063, 31063}, {31070, 31072}, {32001, 32011}, {33001, 33002},
    {34001, 34003}, {37001, 37012}, {40295, 40295}, {40304, 40306}, {40717, 40718}, {44006, 44007},
    {44013, 44014}, {44020, 44021}, {44051, 44054}, {44101, 44106}, {44154, 44158}, {44201, 44209},
    {44211, 44212}, {44218, 44220}, {44226, 44226}, {44228, 44228}, {44231, 44231}, {44252, 44267},
    {44301, 44302}, {44313, 44314}, {44317, 44318}, {44327, 44328}, {44330, 44330}, {45001, 45007},
    {45009, 45017}, {45295, 45295}, {54001, 54010}, {54012, 54017}, {55001, 55003}, {55028, 55048}};

// Being in a range is not enough to be offered: FillForMode also demands a transfer class of 1 or
// 2.
bool IsTownGood(uint16_t item) {
  return std::any_of(std::begin(kErrandTownGoods), std::end(kErrandTownGoods),
                     [item](const TErrandIdRange& range) { return Within(item, range.first, range.last); });
}

// numerator / 10 to the nearest integer, halves to the even neighbour.
int64_t TenthsHalfEven(int64_t numerator) {
  int64_t quotient = numerator / 10;
  int64_t remainder = numerator % 10;
  // C++ division truncates toward zero, so a negative remainder is moved into 0..9 and the
  // quotient lowered to match: -15 gives -1 and -5, which become -2 and 5.
  if (remainder < 0) {
    remainder += 10;
    --quotient;
  }
  // 55 gives quotient 5, remainder 5, and the odd quotient rises to 6; 165 gives 16, remainder 5,
  // and the even quotient stays 16.
  if (remainder > 5 || (remainder == 5 && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// The following pet's choice flag of a mode (its errand flag of the mode's errand byte).
uint8_t* ErrandChoiceFlag(Tfy_Pet& pet, int32_t mode) {
  // The pointer leads into the pet itself, so callers read and write the flag through it. They
  // dereference it without a check, so the pet must supply a flag for the byte of each mode.
  return pet.ErrandByte(Tzeb_PetLifeSkillForm::ErrandByte(mode));
}

// A result above 0 means learned; Open uses it for nothing else. The default branch serves the
// last mode, finding a friend.
int32_t PetSkillOfMode(const Tfy_Pet& pet, int32_t mode) {
  switch (mode) {
    case 0:
      return pet.BuySkill;
    case 1:
      return pet.SellSkill;
    case 2:
      return pet.DepositSkill;
    case 3:
      return pet.RepairSkill;
    case 4:
      return pet.DeliverSkill;
    default:
      return pet.FindSkill;
  }
}

// The first empty entry of a list, row by row; null when the list is full.
template <typename List>
Rfy_ItemType* FirstEmptyErrandEntry(List& list) {
  // Gaps left by removed entries are filled before later places, so the order of a list is not the
  // order in which items were dropped.
  for (auto& row : list) {
    for (Rfy_ItemType& entry : row) {
      if (entry.item == 0) return &entry;
    }
  }
  return nullptr;
}

// Both bars share position and size apart from x. With a height of 237 the track becomes 237 - 56
// = 181 pixels.
Tqo_ScrollBar* MakeErrandBar(Tqo_Form* parent, int32_t x) {
  auto* bar = new Tqo_ScrollBar(parent);
  bar->UseClientLayout();
  bar->SetBounds(x, 101, 26, 237);
  // The track keeps the client layout's margins (56 pixels of a 166-pixel bar) on a longer bar.
  bar->trackLength = bar->height - 56;
  bar->thumbPicture = FindInterfacePictureId("seaf04");
  bar->SetVisible(true);
  return bar;
}

// Runs during static initialisation, so the window can be made by name. The factory only
// constructs the form; setting zeb_PetLifeSkillForm and registering the window are done by
// OpenPetLifeSkillForm.
const bool kPetErrandRegistered = RegisterWindowFactory(
    "Tzeb_PetLifeSkillForm", []() -> Tqo_GrBasic* { return new Tzeb_PetLifeSkillForm; });

}  // namespace

// Price plus a tenth, rounded by TenthsHalfEven: 20 costs 22, 15 costs 16 (from 16.5). Widening to
// 64 bits before the multiplication keeps large prices from overflowing.
int64_t Tzeb_PetLifeSkillForm::BuyPrice(int32_t price) {
  return TenthsHalfEven(int64_t{price} * 11);
}

// Seven tenths of the price: 20 brings 14, 5 brings 4 (from 3.5), 15 brings 10 (from 10.5).
int64_t Tzeb_PetLifeSkillForm::SalePrice(int32_t price) {
  return TenthsHalfEven(int64_t{price} * 7);
}

// A mode outside the table is clamped to its nearest end, so the lookup stays within the array.
uint8_t Tzeb_PetLifeSkillForm::ErrandByte(int32_t mode) {
  return kErrandModes[static_cast<size_t>(std::clamp(mode, 0, kModes - 1))].errandByte;
}

// The same two transfer classes decide which town goods FillForMode lists.
bool Tzeb_PetLifeSkillForm::IsSellable(uint16_t item) {
  const uint8_t transferClass = ItemDefinitionOfId(item).TransferClass;
  return transferClass == 1 || transferClass == 2;
}

// The widgets must exist before the calls at the end: ClearLists empties the name editor,
// ApplyModeWidgets shows or hides it with the friend button, and the scroll resets set the bars'
// ranges.
Tzeb_PetLifeSkillForm::Tzeb_PetLifeSkillForm() {
  SetBounds(130, 10, 469, 465);
  background_ = FindInterfacePictureId("pad027");
  modePictures_ = FindInterfacePictureId("pad026");
  nameFrame_ = FindInterfacePictureId("yes003");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 430, 36, 16, 20, "cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  sendButton = MakePictureButton<Tqo_Button>(this, 110, 396, 77, 34, "pad020");
  sendButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 312, 396, 77, 34, "pad021");
  cancelButton->onClick = [this](TObject*, int32_t) { CancelClicked(); };
  modeDownButton = MakePictureButton<Tqo_Button>(this, 226, 150, 35, 20, "arr201");
  modeDownButton->onClick = [this](TObject*, int32_t) { PrevMode(); };
  modeUpButton = MakePictureButton<Tqo_Button>(this, 226, 176, 35, 20, "arr202");
  modeUpButton->onClick = [this](TObject*, int32_t) { NextMode(); };
  friendButton = MakePictureButton<Tqo_Button>(this, 411, 67, 17, 20, "ivt005");
  friendButton->onClick = [this](TObject*, int32_t) { OpenFriendList(); };
  nameEditor = new Tqo_Editor(this);
  SetUpEntryEditor(*nameEditor, 280, 61, 140, 32, 16, 0);
  // Enter in the name field does the same as the send button.
  nameEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  for (int32_t row = 0; row < kVisibleRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      // Each grid position gets two cells, one per list. Row 1, column 1 lies at y 146, with x 108
      // on the left and x 316 on the right. A cell knows only its place on screen; the scrolled
      // row is added when it is used.
      for (const bool left : {true, false}) {
        auto* cell = new Tfy_PetItemImage(this, kErrandCellStep * column + (left ? 68 : 276),
                                          kErrandCellStep * row + 106, column, row,
                                          left ? kLeftCellKind : kChosenCellKind);
        cell->onDrop = [this, cell](TObject*, TObject*) { CellDropped(*cell); };
      }
    }
  }
  leftBar = MakeErrandBar(this, 195);
  leftBar->onChange = [this](TObject*) { LeftScrollChanged(); };
  chosenBar = MakeErrandBar(this, 400);
  chosenBar->onChange = [this](TObject*) { RightScrollChanged(); };
  // Open may choose another mode after this; PaintAndHitTest then fits the left range to it.
  ResetLeftScroll();
  ResetRightScroll();
  Open();
}

// The pointer is cleared only if it names this window, so destroying another instance leaves the
// open one reachable.
Tzeb_PetLifeSkillForm::~Tzeb_PetLifeSkillForm() {
  if (zeb_PetLifeSkillForm == this) zeb_PetLifeSkillForm = nullptr;
}

// Without a following pet nothing counts as learned and mode 0 stays, so the lists remain empty.
void Tzeb_PetLifeSkillForm::Open() {
  ClearLists();
  learned = {};
  mode = 0;
  if (Tfy_Pet* pet = OwnFollowingPet()) {
    for (int32_t m = 0; m < kModes; ++m) learned[static_cast<size_t>(m)] = PetSkillOfMode(*pet, m) > 0;
    // Counting down lets the lowest flagged mode win: with flags on 1 and 4, mode becomes 4 and
    // then 1. KeepOneSkillChoice keeps the same one.
    for (int32_t m = kModes - 1; m >= 0; --m) {
      if (*ErrandChoiceFlag(*pet, m) != 0) mode = m;
    }
  }
  FillForMode();
  // Made before it is registered: the opener makes it modal once it is in the window list.
  if (qo_MenuHandler != nullptr && qo_MenuHandler->IsRegistered(this)) OpenModalWindow(*this, nullptr);
}

// Only the two modes that name a player need the editor and the friend button, and only once
// learned. Showing the whole window makes all children visible, so the opener calls this again
// afterwards.
void Tzeb_PetLifeSkillForm::ApplyModeWidgets() {
  const bool show = learned[static_cast<size_t>(mode)] && (mode == kSendMode || mode == kFindMode);
  nameEditor->SetVisible(show);
  friendButton->enabled = show;
  friendButton->SetVisible(show);
  // During construction the window is not yet registered, so focusing is left to the opener's
  // later call.
  if (show && qo_MenuHandler != nullptr && qo_MenuHandler->IsRegistered(this))
    qo_MenuHandler->FocusWidget(nameEditor);
}

// Expects cleared lists: shop items are added to whatever is there.
void Tzeb_PetLifeSkillForm::FillForMode() {
  ApplyModeWidgets();
  // An unlearned mode keeps empty lists and zero money, and Paint shows the not-learned text in
  // place of the list captions.
  if (!learned[static_cast<size_t>(mode)]) return;
  const int32_t money = qo_Role != nullptr ? qo_Role->CurPetMoney() : 0;
  if (mode == kBuyMode) {
    // Item records are numbered from 1 to ItemDefinitionCount inclusive.
    for (int32_t record = 1; record <= ItemDefinitionCount; ++record) {
      const ItemDefinition& definition = ItemRecord(record);
      if (!IsTownGood(definition.Id) || (definition.TransferClass != 1 && definition.TransferClass != 2))
        continue;
      AddShopItem(definition.Id, definition.Price, definition.MaxUses, definition.Name.str());
    }
  }
  // Buying needs the pet's goods too, though it shows the shop: LoadPetGoods sets the load to
  // which bought weight is added. Finding a friend uses neither goods nor money.
  if (mode != kFindMode) {
    LoadPetGoods();
    petMoney = money;
  }
  if (mode == kBuyMode) total = 0;
  // Modes 2 and 3 are depositing and repairing, the errands to the bank.
  if (mode == 2 || mode == 3)
    PostTicker(GB("提醒！请确认宠物身上有足够的金额于钱庄 寄放&修复"), kErrandNoticeColour);
}

// Wraps from the first mode to the last. The lists are cleared before filling, otherwise items
// chosen for the old mode would go out under the new mode's errand byte.
void Tzeb_PetLifeSkillForm::PrevMode() {
  mode = mode == 0 ? kModes - 1 : mode - 1;
  ClearLists();
  ResetLeftScroll();
  FillForMode();
}

void Tzeb_PetLifeSkillForm::NextMode() {
  mode = mode == kModes - 1 ? 0 : mode + 1;
  ClearLists();
  ResetLeftScroll();
  FillForMode();
}

// Chosen items need not be given back, because they are copies and the pet's pack was never
// changed. The typed friend name goes as well.
void Tzeb_PetLifeSkillForm::ClearLists() {
  shop = {};
  goods = {};
  chosen = {};
  goodsCount = 0;
  chosenCount = 0;
  petLoad = 0;
  petMoney = 0;
  total = 0;
  nameEditor->Clear();
}

// The highest first row is the row count less the visible rows, so the last page ends on the last
// row. Finding has no list and gets a nominal range of 1.
void Tzeb_PetLifeSkillForm::ResetLeftScroll() {
  firstLeftRow = 0;
  const int32_t highest = mode == kBuyMode    ? kShopRows - kVisibleRows
                          : mode == kFindMode ? 1
                                              : kGoodsRows - kVisibleRows;
  leftBar->SetRange(0, highest, 0);
}

void Tzeb_PetLifeSkillForm::ResetRightScroll() {
  firstChosenRow = 0;
  chosenBar->SetRange(0, kGoodsRows - kVisibleRows, 0);
}

// A negative bar position is held at 0, since this row is added to a cell's row to index the
// lists.
void Tzeb_PetLifeSkillForm::LeftScrollChanged() {
  firstLeftRow = std::max(0, leftBar->position);
}

void Tzeb_PetLifeSkillForm::RightScrollChanged() {
  firstChosenRow = std::max(0, chosenBar->position);
}

void Tzeb_PetLifeSkillForm::AddShopItem(uint16_t item, int32_t price, uint8_t maxUses,
                                        const std::string& name) {
  for (int32_t row = 0; row < kShopRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      Rfy_ItemType& entry = shop[static_cast<size_t>(row)][static_cast<size_t>(column)];
      if (entry.item != 0) continue;
      // The last row takes one item, in column 0. Once that is filled, further items are dropped
      // without notice.
      if (row == kErrandShopLastRow && column > 0) return;
      entry = Rfy_ItemType{};
      entry.item = item;
      entry.value = price;
      // The full number of uses travels in the grade field, which ChosenItems later sends as the
      // item's grade.
      entry.grade = maxUses;
      entry.name = name;
      return;
    }
  }
}

// Rebuilds goods, count and load from the pack together, so the three agree before any drop
// changes them.
void Tzeb_PetLifeSkillForm::LoadPetGoods() {
  goods = {};
  goodsCount = 0;
  petLoad = 0;
  for (int32_t row = 0; row < kGoodsRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      // The pack is indexed by page and then slot, the list by row and then column: each errand
      // page becomes one column of the window.
      const TPetPackSlot& slot = PetPack.errandPages[static_cast<size_t>(column)][static_cast<size_t>(row)];
      if (slot.item == 0) continue;
      const ItemDefinition& definition = ItemDefinitionOfId(slot.item);
      Rfy_ItemType& entry = goods[static_cast<size_t>(row)][static_cast<size_t>(column)];
      entry.item = slot.item;
      entry.secondValue = slot.secondValue;
      entry.grade = slot.grade;
      entry.value = definition.Price;
      entry.name = definition.Name.str();
      ++goodsCount;
      petLoad += definition.Weight;
    }
  }
}

// Raises the goods count itself but leaves the load to the caller. When the list is full the entry
// is dropped, so ChosenDropped checks for room first.
void Tzeb_PetLifeSkillForm::AddPetGoods(const Rfy_ItemType& entry) {
  if (goodsCount >= kMostItems) return;
  Rfy_ItemType* place = FirstEmptyErrandEntry(goods);
  if (place == nullptr) return;
  *place = entry;
  ++goodsCount;
}

// Does not touch chosenCount; LeftDropped raises it.
void Tzeb_PetLifeSkillForm::AddChosenItem(const Rfy_ItemType& entry) {
  if (Rfy_ItemType* place = FirstEmptyErrandEntry(chosen)) *place = entry;
}

// The row is a list row with the scroll offset already added. Null means no such place, or the
// find mode, which has no list; an existing but empty entry is returned with item 0.
Rfy_ItemType* Tzeb_PetLifeSkillForm::LeftEntry(int32_t column, int32_t row) {
  if (!Within(column, 0, kColumns - 1) || row < 0) return nullptr;
  if (mode == kBuyMode)
    return row < kShopRows ? &shop[static_cast<size_t>(row)][static_cast<size_t>(column)] : nullptr;
  if (mode == kFindMode || row >= kGoodsRows) return nullptr;
  return &goods[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

Rfy_ItemType* Tzeb_PetLifeSkillForm::ChosenEntry(int32_t column, int32_t row) {
  if (mode == kFindMode || !Within(column, 0, kColumns - 1) || !Within(row, 0, kGoodsRows - 1))
    return nullptr;
  return &chosen[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Uses the same scrolled lookup as CellDropped, so a drop acts on the item the cell shows. False
// means the place is empty or absent.
bool Tzeb_PetLifeSkillForm::PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  const Rfy_ItemType* shown = cell.kind == kLeftCellKind
                                  ? LeftEntry(cell.column, firstLeftRow + cell.row)
                                  : ChosenEntry(cell.column, firstChosenRow + cell.row);
  if (shown == nullptr || shown->item == 0) return false;
  entry = TPetCellEntry{shown->item, shown->secondValue, shown->grade, shown->value};
  return true;
}

void Tzeb_PetLifeSkillForm::CellDropped(const Tfy_PetItemImage& cell) {
  if (cell.kind == kLeftCellKind) {
    if (Rfy_ItemType* entry = LeftEntry(cell.column, firstLeftRow + cell.row);
        entry != nullptr && entry->item != 0)
      LeftDropped(*entry);
  } else if (Rfy_ItemType* entry = ChosenEntry(cell.column, firstChosenRow + cell.row);
             entry != nullptr && entry->item != 0) {
    ChosenDropped(*entry);
  }
}

// The entry is a reference into the shop or the goods. A bought item stays in the shop and can be
// chosen again; in the other modes the item leaves the goods. All checks come before the first
// change, so a refusal alters nothing.
void Tzeb_PetLifeSkillForm::LeftDropped(Rfy_ItemType& entry) {
  const int32_t weight = PetItemWeight(entry.item);
  if (mode == kBuyMode) {
    const int64_t price = BuyPrice(entry.value);
    if (chosenCount >= kMostItems) return PostTicker(GB("已超过物品上限"), kErrandNoticeColour);
    // A pet with no money is refused even an item whose price is 0.
    if (petMoney == 0 || petMoney - price < 0)
      return PostTicker(GB("宠物身上无足够的金额"), kErrandNoticeColour);
    if (PetLoadCapacity() < weight + petLoad)
      return PostTicker(GB("欲购买物已超过宠物负重"), kErrandNoticeColour);
    // Cost is taken from the displayed money at once, so the next check sees what is left: with
    // 100 and a list price of 20, money becomes 78 and total rises by 22.
    petLoad += weight;
    petMoney -= price;
    total += price;
    ++chosenCount;
    AddChosenItem(entry);
    return;
  }
  if (mode == kSellMode) {
    const int64_t price = SalePrice(entry.value);
    if (!IsSellable(entry.item)) return PostTicker(GB("此物品不能贩卖"), kErrandNoticeColour);
    // Proceeds gather in total while petMoney stays as it was, so both count toward the cap. With
    // 999,990 and a sale of 14 the sum is 1,000,004 and is refused; exactly 1,000,000 passes.
    if (petMoney + total + price > kMostPetMoney)
      return PostTicker(GB("宠物金额上限已满,请先提领出宠物身上金额"), kErrandNoticeColour);
    total += price;
  }
  // Selling, depositing, repairing and sending all take the weight off the displayed load.
  petLoad -= weight;
  ++chosenCount;
  AddChosenItem(entry);
  goodsCount = std::max(0, goodsCount - 1);
  // Emptied only after AddChosenItem has copied it, because the entry is the original in the goods
  // list.
  entry = Rfy_ItemType{};
}

// Reverses LeftDropped. The entry keeps its list price, so the recomputed buy or sale price equals
// the one booked before.
void Tzeb_PetLifeSkillForm::ChosenDropped(Rfy_ItemType& entry) {
  const int32_t weight = PetItemWeight(entry.item);
  if (mode == kBuyMode) {
    if (chosenCount < 1 || total == 0) return PostTicker(GB("您未点选欲购买物"), kErrandNoticeColour);
    const int64_t price = BuyPrice(entry.value);
    petLoad -= weight;
    petMoney += price;
    total -= price;
  } else {
    // Checked before anything changes: AddPetGoods would drop the item if the goods were full, and
    // the clearing below would then lose it.
    if (goodsCount >= kMostItems) return;
    if (mode == kSellMode) total -= SalePrice(entry.value);
    petLoad += weight;
    AddPetGoods(entry);
  }
  chosenCount = std::max(0, chosenCount - 1);
  entry = Rfy_ItemType{};
}

// Collects row by row, skipping gaps. Name and list price serve the display only and are not sent.
std::vector<ItemTriple> Tzeb_PetLifeSkillForm::ChosenItems() const {
  std::vector<ItemTriple> items;
  for (const auto& row : chosen) {
    for (const Rfy_ItemType& entry : row) {
      if (entry.item != 0) items.push_back(ItemTriple{entry.item, entry.secondValue, entry.grade});
    }
  }
  return items;
}

// Returns 0 when the name is empty or belongs to no player in the player manager; the notice is
// then already posted and the editor emptied, so the caller just stops.
int32_t Tzeb_PetLifeSkillForm::NamedPlayerId() {
  const std::string& name = nameEditor->Text();
  const int32_t index =
      !name.empty() && qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = index >= 0 ? qo_PlayerManager->GetPlayer(index) : nullptr;
  if (player != nullptr) return player->Id;
  PostTicker(GB("名称输入错误，或此人不在线上，请重新输入！"), kErrandNoticeColour);
  nameEditor->Clear();
  return 0;
}

// A failed name, or sending without items, returns early and leaves the window open. In the list
// modes an empty choice closes the window without sending.
void Tzeb_PetLifeSkillForm::Confirm() {
  bool sent = false;
  const std::vector<ItemTriple> items = ChosenItems();
  if (mode == kSendMode || mode == kFindMode) {
    const int32_t playerId = NamedPlayerId();
    if (playerId == 0) return;
    if (mode == kSendMode && items.empty()) return PostTicker(GB("你没点选物品"), kErrandNoticeColour);
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendQPetLifeSkill(ErrandByte(mode), static_cast<uint32_t>(playerId),
                                      mode == kSendMode ? items : std::vector<ItemTriple>{});
    sent = true;
  } else if (!items.empty()) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetLifeSkill(ErrandByte(mode), 0, items);
    sent = true;
  }
  if (sent) {
    // Tfy_Pet::Draw reads this tick to tell when the errand is over and report it.
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->PetErrandTick = FrameTick;
    if (Tfy_Pet* pet = OwnFollowingPet()) {
      *ErrandChoiceFlag(*pet, mode) = 1;
      pet->ErrandTimeSpent = 0;
    }
    PostTicker(Utf8ToGb(kErrandModes[static_cast<size_t>(mode)].notice), kErrandNoticeColour);
  }
  // The pet's choice flag stays set here, unlike in CloseForm, because the errand is now under
  // way.
  ClearLists();
  CloseOpenedWindow(this, zeb_PetLifeSkillForm);
}

void Tzeb_PetLifeSkillForm::OpenFriendList() {
  // The callback goes through the global pointer instead of capturing this, so a pick made after
  // the window has closed is ignored.
  OpenFriendPicker([](int32_t index) {
    if (zeb_PetLifeSkillForm != nullptr) zeb_PetLifeSkillForm->SetFriendName(index);
  });
}

void Tzeb_PetLifeSkillForm::SetFriendName(int32_t index) {
  const std::vector<std::string> names =
      ShellServices != nullptr ? ShellServices->FriendNames() : std::vector<std::string>{};
  // The friend list is fetched again on each pick, so an index that no longer fits it is ignored.
  if (index < 0 || index >= static_cast<int32_t>(names.size())) return;
  const std::string& name = names[static_cast<size_t>(index)];
  // Friend names are converted from Big5 to GB when the client runs in simplified Chinese;
  // otherwise they are used as they are.
  nameEditor->SetText(IsSimplifiedChinese(false) ? ConvertBig5ToGb(name) : name);
}

// Clearing the flags on the pet matters beyond this window: the next Open picks its starting mode
// from them.
void Tzeb_PetLifeSkillForm::ClearSkillChoice() {
  learned = {};
  if (Tfy_Pet* pet = OwnFollowingPet()) {
    for (int32_t m = 0; m < kModes; ++m) *ErrandChoiceFlag(*pet, m) = 0;
  }
}

void Tzeb_PetLifeSkillForm::CloseForm() {
  ClearLists();
  ClearSkillChoice();
  CloseOpenedWindow(this, zeb_PetLifeSkillForm);
}

void Tzeb_PetLifeSkillForm::CancelClicked() {
  // The friend picker is kept for the run: it is only closed.
  if (mav_SearchFriPop != nullptr && qo_MenuHandler != nullptr &&
      qo_MenuHandler->popupForm == mav_SearchFriPop)
    qo_MenuHandler->SetPopupForm(nullptr);
  CloseForm();
}

// Runs on each visible paint. The first flag set in mode order survives and later ones are
// cleared: with 1 and 4 set, only 1 remains.
void Tzeb_PetLifeSkillForm::KeepOneSkillChoice() {
  Tfy_Pet* pet = OwnFollowingPet();
  if (pet == nullptr) return;
  bool kept = false;
  for (int32_t m = 0; m < kModes; ++m) {
    uint8_t* flag = ErrandChoiceFlag(*pet, m);
    if (*flag == 0) continue;
    if (kept) *flag = 0;
    kept = true;
  }
}

void Tzeb_PetLifeSkillForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  const int32_t cellTop = IsSimplifiedChinese(false) ? 22 : 0;
  // The strip holds one 22-pixel square per mode, with a second row for simplified Chinese: mode 3
  // takes x 66 to 88, and y 22 to 44 in that language.
  DrawInterfacePicturePart(modePictures_, 364, 120, TRect{22 * mode, cellTop, 22 * mode + 22, cellTop + 22},
                           true);
  if (qo_Role == nullptr || qo_Role->CurPet() == nullptr) return;
  constexpr uint16_t kBlue = 0x001F;
  constexpr uint16_t kPurple = 0xF81F;
  DrawSmallWidgetText(
      248, 372, 1, kBlue, 0, 250, 16,
      GB("让 ") + qo_Role->CurPetName() + " " + Utf8ToGb(kErrandModes[static_cast<size_t>(mode)].phrase));
  if (!learned[static_cast<size_t>(mode)]) {
    DrawSmallWidgetText(318, 52, 1, 0xF800, 0, 160, 16, GB("<<尚未学会>>"));
    return;
  }
  // Money here is what remains after the chosen purchases, and total is their cost.
  if (mode == kBuyMode) {
    DrawSmallWidgetText(202, 81, 1, kPurple, 0, 200, 16,
                        GB("宠物:") + Format("%lld", static_cast<long long>(petMoney)) + GB(" 两"));
    DrawSmallWidgetText(438, 81, 1, kBlue, 0, 200, 16,
                        GB("所需:") + Format("%lld", static_cast<long long>(total)));
    return;
  }
  // Finding ends after the name field; sending goes on to the goods caption because it also has a
  // list.
  if (mode == kFindMode || mode == kSendMode) {
    DrawSmallWidgetText(400, 53, 1, kPurple, 0, 200, 16, GB("<<请输入朋友姓名>>"));
    DrawInterfacePicture(nameFrame_, 400, 71, true);
    if (mode == kFindMode) return;
  }
  DrawSmallWidgetText(210, 81, 1, kPurple, 0, 200, 16, GB("宠物装备:"));
  if (mode == kSellMode)
    DrawSmallWidgetText(438, 81, 1, kBlue, 0, 200, 16,
                        GB("所得:") + Format("%lld", static_cast<long long>(total)));
}

void Tzeb_PetLifeSkillForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  KeepOneSkillChoice();
  Tqo_Form::PaintAndHitTest(manager);
  const int32_t highest = mode == kBuyMode    ? kShopRows - kVisibleRows
                          : mode == kFindMode ? 1
                                              : kGoodsRows - kVisibleRows;
  // The range is set only when its maximum differs from what the mode needs, and the current
  // position is passed along, so scrolling carries on across paints.
  if (leftBar->maximum != highest) leftBar->SetRange(0, highest, leftBar->position);
  firstLeftRow = std::max(0, leftBar->position);
}

// Does nothing while a window exists. The constructor's Open cannot make the form modal because it
// is not registered yet, so that happens here, after AddWindow.
void OpenPetLifeSkillForm() {
  if (zeb_PetLifeSkillForm != nullptr) return;
  zeb_PetLifeSkillForm = new Tzeb_PetLifeSkillForm;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->AddWindow(zeb_PetLifeSkillForm);
    qo_MenuHandler->SetWindowVisible(zeb_PetLifeSkillForm, true);
    OpenModalWindow(*zeb_PetLifeSkillForm, nullptr);
  }
  // Showing the window shows every child: the mode's name editor and friend button again as they were.
  zeb_PetLifeSkillForm->ApplyModeWidgets();
  Tfy_Pet* pet = OwnFollowingPet();
  const bool namesFriend =
      pet != nullptr && (*ErrandChoiceFlag(*pet, Tzeb_PetLifeSkillForm::kSendMode) != 0 ||
                         *ErrandChoiceFlag(*pet, Tzeb_PetLifeSkillForm::kFindMode) != 0);
  // This goes by the pet's flags, not by the mode shown: the friend button appears at opening only
  // if sending or finding is flagged.
  if (!namesFriend) {
    zeb_PetLifeSkillForm->friendButton->enabled = false;
    zeb_PetLifeSkillForm->friendButton->SetVisible(false);
  }
}
