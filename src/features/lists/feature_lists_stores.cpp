// The feature lists of kinds 18, 21-25, 27-46: the group's entry and shared frame, the material and
// storage boxes, the crystals, the offerings and guardian gods, and the slot machine's reels.
#include "features/lists/feature_lists_stores.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/feature_choice_lists.h"
#include "features/lists/list_recipes.h"
#include "features/lists/migration_list.h"
#include "hud/list_form.h"
#include "media/item_table_view.h"
#include "services/shell_services.h"

namespace {

// Bag-3 materials the material storage box takes, bag-4 crystals, and the most entries a stock list
// gathers.
constexpr std::pair<uint16_t, uint16_t> kStoreMaterialRanges[] = {{41051, 41232}, {63601, 64000}};
constexpr uint16_t kStoreFirstCrystal = 44076;
constexpr uint16_t kStoreLastCrystal = 44086;
constexpr size_t kStoreStockEntries = 600;
constexpr int32_t kStoreMaterialBag = 3;
constexpr int32_t kStoreCrystalBag = 4;

constexpr int32_t kStoreFirstBoxItem = 37122;
constexpr const char* kStoreBoxNames[] = {"小型置物箱", "大型置物箱", "特大型置物箱"};
constexpr const char* kStoreGodNames[] = {"二郎神", "水  神", "哪  咤", "雷震子", "花  神", "土地公"};
constexpr uint16_t kStoreOfferings[] = {44093, 44091};

// The slot machine: symbols 1..10 are these items; eighteen reel places.
constexpr uint16_t kReelSymbolItems[] = {37269, 37270, 37271, 37272, 37273,
                                         37274, 37275, 37276, 37510, 37511};
constexpr size_t kReelPlaces = 18;
constexpr int32_t kReelSwaps = 10;
constexpr char kReelSubCode = 's';

std::string StoreItemName(uint16_t id) {
  return ItemNameOfRecord(ItemRecordOfNumber(id));
}

// Both ends of a range belong to it: 41232 is taken, 41233 is not. Neither range holds 0, so
// AddStockRows needs no test of its own for slots with item 0; the same is true of IsStoreCrystal.
bool IsStoreMaterial(uint16_t id) {
  return std::any_of(std::begin(kStoreMaterialRanges), std::end(kStoreMaterialRanges),
                     [id](const auto& range) { return id >= range.first && id <= range.second; });
}

bool IsStoreCrystal(uint16_t id) {
  return id >= kStoreFirstCrystal && id <= kStoreLastCrystal;
}

// The distinct items of a bag's used slots that `accept` takes, in order of first appearance, at most
// 600, each as a row "name   Xcount" with the item's free count.
template <typename Accept>
void AddStockRows(TDox_Form& form, int32_t bag, Accept accept) {
  if (qo_Role == nullptr) return;
  const Bag& slots = qo_Role->BagAt(bag);
  // Bags are numbered from 1 but BagLength is indexed from 0, hence bag - 1. The clamp keeps the
  // loop inside the bag's slots should the stored length be negative or above kBagSlots.
  const int32_t used = std::clamp(qo_Role->BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
  std::vector<uint16_t> seen;
  for (int32_t i = 0; i < used && seen.size() < kStoreStockEntries; ++i) {
    const uint16_t id = slots[static_cast<size_t>(i)].item;
    // An item spread over several slots gets one row: slots with 41051, 41052 and 41051 give two
    // rows, in that order. The limit of 600 counts these distinct items, not the slots looked at.
    if (!accept(id) || std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    seen.push_back(id);
    const std::string name = StoreItemName(id);
    // The count is asked for by item id, not taken from this slot, because the one row stands for
    // the item wherever else it lies.
    const int32_t count = qo_Role->CountFreeItem(id);
    form.AddLine(PadRight(name, 18) + Format("   X%d", count));
    form.DataStrings.push_back(name);
    form.DataList1.push_back(id);
    form.DataList2.push_back(count);
  }
}

void ShowMaterialsToStore() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceD, GB("请选择要存放的物品"), false, 50);
  form.Value1 = -1;
  form.OnChoose = ChooseMaterialToStore;
  AddStockRows(form, kStoreMaterialBag, IsStoreMaterial);
  form.ShowInMode(2);
}

void ShowMaterialBox() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, GB("原料储藏箱"), true, 20);
  form.OnChoose = ChooseMaterialBoxAction;
  AddRows(form, {GB("1.存入"), GB("2.领取")});
  form.ShowInMode(1);
}

// An item id other than the three boxes' names no box: no list is shown.
void ShowStorageBox(const std::string& payload) {
  // The three boxes have consecutive ids, so the difference is the index of the name: 37122 gives
  // 0 and 37124 gives 2, while 37125 gives 3 and raises ERangeError. This happens before the
  // window is begun. Value1 keeps the index, not the item id.
  const int32_t box = CheckedSub(StrToInt(payload), kStoreFirstBoxItem);
  if (box < 0 || box >= static_cast<int32_t>(std::size(kStoreBoxNames))) throw ERangeError();
  TDox_Form& form =
      BeginFeatureList(kFeaturePlaceC, Utf8ToGb(kStoreBoxNames[static_cast<size_t>(box)]), true, 20);
  form.Value1 = box;
  form.OnChoose = ChooseStorageBoxAction;
  AddRows(form, {GB("1.领取"), GB("2.存入"), GB("3.离开")});
  form.ShowInMode(1);
}

// Shared by kinds 27, 28 and 29. The payload is read after the window has been prepared, so a
// payload that is no number leaves it begun but not shown by this call.
TDox_Form& BeginCrystalList(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceD, GB("请选择要敲打的水晶"), false, 50);
  SetValueFromPayload(form, payload);
  return form;
}

// Kinds 27 and 28 show the same rows from the crystal bag; the routine passed in is their one
// difference.
void ShowCrystalStock(const std::string& payload, void (*choose)(int32_t)) {
  TDox_Form& form = BeginCrystalList(payload);
  form.OnChoose = choose;
  AddStockRows(form, kStoreCrystalBag, IsStoreCrystal);
  form.ShowInMode(2);
}

// Unlike ShowCrystalStock, this lists all eleven crystals from 44076 to 44086 whether or not the
// character has them. There is therefore no count in the row and no entry in DataList2.
void ShowSecondCrystals(const std::string& payload) {
  TDox_Form& form = BeginCrystalList(payload);
  form.OnChoose = ChooseSecondCrystal;
  for (uint16_t id = kStoreFirstCrystal; id <= kStoreLastCrystal; ++id) {
    const std::string name = StoreItemName(id);
    form.AddLine(PadRight(name, 18));
    form.DataStrings.push_back(name);
    form.DataList1.push_back(id);
  }
  form.ShowInMode(2);
}

void ShowOfferings() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, GB("供奉何物？"), true, 30);
  form.OnChoose = ChooseOffering;
  for (const uint16_t id : kStoreOfferings) {
    form.AddLine(PadRight(StoreItemName(id), 20));
    // The row text is just the padded name, so the id is kept beside it, in the same order as the
    // rows.
    form.DataList1.push_back(id);
  }
  form.ShowInMode(1);
}

// The offering slot is 1 or 2; another raises ERangeError before anything shows.
void ShowFlowerOffering() {
  // A missing role reads as slot 0 and is refused by the next line, which is why qo_Role can be
  // used below without another null test.
  const int32_t slot = qo_Role != nullptr ? qo_Role->OfferingSlot : 0;
  if (slot < 1 || slot > 2) throw ERangeError();
  const int32_t flowers = qo_Role->FlowerValues[static_cast<size_t>(slot - 1)];
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, GB("确定供花？"), true, 30);
  form.OnChoose = OfferFlowers;
  form.AddLine(PadRight(GB("供花值:") + Format("%d/9", flowers), 20));
  form.ShowInMode(1);
}

const char* GuardianListTitle(int32_t kind) {
  switch (kind) {
    case 34:
      return "确定要寄祀守护神？";
    case 35:
      return "确定要请回守护神？";
    default:
      return "确定要送走守护神？";
  }
}

// Kinds 34 and 36 list the gods not consigned (value 0), kind 35 the consigned ones (value above 0).
void ShowGuardianGods(int32_t kind) {
  struct TGodRow {
    std::string name;
    int32_t slot;
  };
  std::vector<TGodRow> rows;
  if (qo_Role != nullptr) {
    for (int32_t slot = 1; slot <= 2; ++slot) {
      const Tqo_Role::GuardianGodSlot& god = qo_Role->GuardianGods[static_cast<size_t>(slot - 1)];
      if (god.god == 0) continue;
      if (kind == 35 ? !(god.value > 0) : god.value != 0) continue;
      // God numbers run from 1 to 6, and 0, an empty slot, was skipped above, so god - 1 stays
      // inside the name table; 7 would be past its end.
      if (god.god > std::size(kStoreGodNames)) throw ERangeError();
      rows.push_back({Utf8ToGb(kStoreGodNames[god.god - 1]), slot});
    }
  }
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, Utf8ToGb(GuardianListTitle(kind)), true, 30);
  form.OnChoose = kind == 34   ? ChooseGuardianToConsign
                  : kind == 35 ? ChooseGuardianToRecall
                               : ChooseGuardianToDismiss;
  for (const TGodRow& row : rows) {
    form.AddLine(PadRight(row.name, 20));
    form.DataStrings.push_back(row.name);
    // The slot has to be stored because it can differ from the row: with slot 1 empty or filtered
    // out, the god of slot 2 stands in row 1.
    form.DataList1.push_back(row.slot);
  }
  form.ShowInMode(1);
}

}  // namespace

void SetValueFromPayload(TDox_Form& form, const std::string& payload) {
  // StrToInt raises an error on text that is no number. Setting -1 first means that Value1 then
  // holds -1 and not a number from an earlier list.
  form.Value1 = -1;
  form.Value1 = StrToInt(payload);
}

// Answers false for a kind it does not build, which sends ShowStoreFeatureList on to the skill
// lists. Errors from the builders are not caught here or there, unlike in the reward group, so
// they reach the caller of ShowFeatureChoiceList.
bool ShowStoreBoxList(int32_t kind, const std::string& payload) {
  switch (kind) {
    case 21:
      ShowMaterialsToStore();
      return true;
    case 22:
      ShowMaterialBox();
      return true;
    case 25:
      ShowStorageBox(payload);
      return true;
    case 27:
      ShowCrystalStock(payload, ChooseCrystalToStrike);
      return true;
    case 28:
      ShowCrystalStock(payload, ChooseFirstCrystal);
      return true;
    case 29:
      ShowSecondCrystals(payload);
      return true;
    case 32:
      ShowOfferings();
      return true;
    case 33:
      ShowFlowerOffering();
      return true;
    case 34:
    case 35:
    case 36:
      ShowGuardianGods(kind);
      return true;
    default:
      return false;
  }
}

// The first ten places get symbols 1 to 10 and the other eight get random ones, so each symbol
// appears at least once; the swaps change the order but not the set. The body is the sub-code and
// 4 bytes a place, 1 + 18 * 4 = 73 bytes.
std::string SlotMachineReelBody() {
  std::array<int32_t, kReelPlaces> symbols{};
  constexpr auto symbolCount = static_cast<uint32_t>(std::size(kReelSymbolItems));
  for (size_t i = 0; i < kReelPlaces; ++i) {
    symbols[i] = i < std::size(kReelSymbolItems) ? static_cast<int32_t>(i) + 1
                                                 : static_cast<int32_t>(Random(symbolCount)) + 1;
  }
  for (int32_t swap = 0; swap < kReelSwaps; ++swap) {
    const uint32_t a = Random(static_cast<uint32_t>(kReelPlaces));
    const uint32_t b = Random(static_cast<uint32_t>(kReelPlaces));
    // Both places are drawn independently and may be the same, in which case the swap changes
    // nothing.
    std::swap(symbols[a], symbols[b]);
  }
  std::string body(1, kReelSubCode);
  for (const int32_t symbol : symbols) {
    body += '\x01';
    // Symbols count from 1, hence symbol - 1. Symbol 1 is item 37269, or 0x9195, and goes out low
    // byte first as 95 91.
    body += Int16ToLeBytes(kReelSymbolItems[static_cast<size_t>(symbol - 1)]);
    body += '\x01';
  }
  return body;
}

// Fills no list itself: the body is made here and handed to the shell services as a local server
// event. Without those services it is dropped.
void ShowSlotMachineReels() {
  std::string body = SlotMachineReelBody();
  if (ShellServices != nullptr) ShellServices->HandleLocalServerEvent(body);
}

bool ShowStoreFeatureList(int32_t kind, const std::string& payload) {
  switch (kind) {
    case 18:
      ShowMigrationList();
      return true;
    case 44:
      ShowSlotMachineReels();
      return true;
    default:
      // The skill lists are asked just when the box lists answer false, and their answer then
      // decides whether the kind was known.
      return ShowStoreBoxList(kind, payload) || ShowStoreSkillList(kind, payload);
  }
}
