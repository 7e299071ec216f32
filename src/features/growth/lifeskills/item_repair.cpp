// The advanced item repair window: its grids and buttons, the checks of each placement, the messages the
// placements send and the crystal rules of the sun, moon, star and ice series.
#include "features/growth/lifeskills/item_repair.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/high_level_skill.h"
#include "hud/dialog_buttons.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the repair of an advanced item, for the side that offers the item and for the side that
// repairs it. The item comes first: ItemDropped checks it, keeps its recipe and tells the server,
// and that recipe then decides which crystals fit and which hint is painted. Crystals and given
// items are reported as they enter or leave their lists. ConfirmRepair or CancelRepair ends the
// window with its own message. The flags in Tmav_HighLevelSkill, set outside this window, decide
// which side it serves and whether a skill check applies.
Tmav_HighLevelSkillRepair* mav_HighLevelSkillRepair = nullptr;

namespace {

const bool kRepairRegistered = RegisterWindowFactory(
    "Tmav_HighLevelSkillRepair", []() -> Tqo_GrBasic* { return new Tmav_HighLevelSkillRepair; });

// Life skills of the self-repair check (kind 1..11).
constexpr int32_t kRepairArtisan = 2;     // 工匠
constexpr int32_t kRepairTailor = 4;      // 裁缝
constexpr int32_t kRepairSwordsmith = 8;  // 铸剑

constexpr uint8_t kRepairAdvancedClass = 11;
// A skill code divided by 10000 gives its series, so 210000 is the first code of series 21, the
// lowest one repaired here.
constexpr int32_t kRepairLeastSeriesCode = 210000;
constexpr int32_t kRepairSeriesSun = 21;
constexpr int32_t kRepairSeriesMoon = 22;
constexpr int32_t kRepairSeriesStar = 23;
constexpr int32_t kRepairSeriesIce = 25;
// Armour numbers come in 21 groups that start 20 apart, and the first 8 numbers of each group are
// pieces: 34481..34488, then 34501..34508, up to 34881..34888.
constexpr uint16_t kRepairArmourGroupFirst = 34481;
constexpr int32_t kRepairArmourGroups = 21;
constexpr int32_t kRepairArmourGroupStep = 20;
constexpr int32_t kRepairArmourGroupSize = 8;

// The program stores entry 8 as "星系防具修复晶" where its neighbours read 星冰: kept as stored.
const std::array<TIceRepairRow, 12> kRepairIceRows = {{
    {16307, "冰系武器修复晶", kRepairSwordsmith},
    {16308, "冰系防具修复晶", kRepairTailor},
    {16309, "冰系饰品修复晶", kRepairArtisan},
    {16310, "日冰武器修复晶", kRepairSwordsmith},
    {16311, "月冰武器修复晶", kRepairSwordsmith},
    {16312, "星冰武器修复晶", kRepairSwordsmith},
    {16313, "日冰防具修复晶", kRepairTailor},
    {16314, "月冰防具修复晶", kRepairTailor},
    {16315, "星系防具修复晶", kRepairTailor},
    {16316, "日系饰品修复晶", kRepairArtisan},
    {16317, "月系饰品修复晶", kRepairArtisan},
    {16318, "星系饰品修复晶", kRepairArtisan},
}};

// Both ends belong to the range; row is an index from 0 into kRepairIceRows.
struct TRepairIceRange {
  uint16_t first;
  uint16_t last;
  uint8_t row;
};

// The ranges do not overlap, so their order is free. Product 34382 has row 4 and so crystal 16311;
// 34115 lies in a gap and has no row.
constexpr TRepairIceRange kRepairIceRanges[] = {
    {34101, 34110, 0},  {34121, 34130, 0},  {34141, 34150, 0}, {34161, 34170, 0},  {34181, 34190, 0},
    {34201, 34210, 0},  {34221, 34230, 1},  {34241, 34250, 1}, {34301, 34310, 1},  {34321, 34330, 1},
    {34341, 34350, 1},  {34261, 34270, 2},  {34281, 34290, 2}, {34361, 34361, 3},  {34381, 34381, 3},
    {34401, 34401, 3},  {34421, 34421, 3},  {34441, 34441, 3}, {34461, 34461, 3},  {34362, 34362, 4},
    {34382, 34382, 4},  {34402, 34402, 4},  {34422, 34422, 4}, {34442, 34442, 4},  {34462, 34462, 4},
    {34363, 34363, 5},  {34383, 34383, 5},  {34403, 34403, 5}, {34423, 34423, 5},  {34443, 34443, 5},
    {34463, 34463, 5},  {34481, 34488, 6},  {34541, 34548, 6}, {34721, 34728, 6},  {34781, 34788, 6},
    {34841, 34848, 6},  {34501, 34508, 7},  {34561, 34568, 7}, {34741, 34748, 7},  {34801, 34808, 7},
    {34861, 34868, 7},  {34521, 34528, 8},  {34581, 34588, 8}, {34761, 34768, 8},  {34821, 34828, 8},
    {34881, 34888, 8},  {34601, 34608, 9},  {34661, 34668, 9}, {34621, 34628, 10}, {34681, 34688, 10},
    {34641, 34648, 11}, {34701, 34708, 11},
};

// The grids refuse slots whose origin is their own owner mode: each grid has a mode of its own.
constexpr uint8_t kRepairItemCellMode = 2;
constexpr uint8_t kRepairCrystalMode = 3;
constexpr uint8_t kRepairGivenMode = 4;
// The captions tell BagItemDropped which list an item came from, so grid and test must share these
// constants.
const char* const kRepairCrystalCaption = "RepairNeedItems";
const char* const kRepairGivenCaption = "GivenItems";

TDox_Grid* MakeRepairGrid(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture) {
  auto* grid = new TDox_Grid(form);
  grid->SetBounds(x, y, w, h);
  grid->SetBackgroundPicture(picture);
  return grid;
}

Tqo_Button* MakeRepairButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h,
                             const char* picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// Counts the filled slots of the first tab; a null grid or a missing tab counts as 0.
int32_t RepairItemCount(const TDox_Grid* grid) {
  const TDox_Grid::Tab* tab = grid != nullptr ? grid->TabAt(0) : nullptr;
  if (tab == nullptr) return 0;
  return static_cast<int32_t>(
      std::count_if(tab->slots.begin(), tab->slots.end(), [](const GridSlot& s) { return s.itemId != 0; }));
}

// The fee text as an unsigned 32-bit number: decimal digits only.
bool RepairFeeOf(const std::string& text, uint32_t& fee) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // Parsing must reach the end of the text, so "12a" fails, as do signs and spaces. 4294967295
  // passes, while 4294967296 is out of range and fails.
  const auto [at, error] = std::from_chars(text.data(), end, fee);
  return error == std::errc() && at == end;
}

}  // namespace

// --- The crystal rules -----------------------------------------------------------------------------

const TIceRepairRow* IceRepairRowOf(uint16_t product) {
  // The result points into kRepairIceRows, which lets BuildRepairCrystalHint work out the row's
  // index from it.
  for (const TRepairIceRange& range : kRepairIceRanges)
    if (product >= range.first && product <= range.last) return &kRepairIceRows[range.row];
  return nullptr;
}

// The pieces of an armour group share the recipe of the group's first number. Item 34503 has
// offset 22, so group 1 and remainder 2, and is looked up as 34501. Item 34490 has remainder 9, is
// no piece of a group and is looked up under its own number.
int32_t RepairRecipeNumber(const TLir_ComPos& catalogue, uint16_t item) {
  if (item >= kRepairArmourGroupFirst) {
    const int32_t offset = item - kRepairArmourGroupFirst;
    const int32_t group = offset / kRepairArmourGroupStep;
    if (group < kRepairArmourGroups && offset % kRepairArmourGroupStep < kRepairArmourGroupSize)
      return catalogue.RecordOfProduct(
          static_cast<uint16_t>(kRepairArmourGroupFirst + group * kRepairArmourGroupStep));
  }
  return catalogue.RecordOfProduct(item);
}

// Sun, moon and star crystals follow from series and level: star level 3 needs 61000 + 20 + 3 =
// 61023. Ice goes by the product's row instead. A level outside 1..5, an ice product without a row
// and any other series accept every item, so CrystalDropped must first make sure that a repair
// item is placed.
bool IsRightRepairCrystal(const RecipeRecord& recipe, uint16_t item) {
  const int32_t series = recipe.skills[0].code / 10000;
  const int32_t level = recipe.grade;
  if (series == kRepairSeriesSun || series == kRepairSeriesMoon || series == kRepairSeriesStar) {
    if (level < 1 || level > 5) return true;
    return item == 61000 + (series - kRepairSeriesSun) * 10 + level;
  }
  if (series == kRepairSeriesIce) {
    const TIceRepairRow* row = IceRepairRowOf(recipe.product);
    return row == nullptr || item == row->crystal;
  }
  return true;
}

std::string BuildRepairCrystalHint(uint8_t level, int32_t series, uint16_t product) {
  // The parameter holds the whole skill code, not the series: 220000 gives 22, the moon. Level
  // counts for sun, moon and star, product for ice; anything else gives an empty hint.
  switch (series / 10000) {
    case kRepairSeriesSun:
      return GB("每一颗修复晶能修复1成") + GB(" 修复此物品需日系") + Format("%d", level) + GB("级修复晶");
    case kRepairSeriesMoon:
      return GB("每一颗修复晶能修复1成") + GB(" 修复此物品需月系") + Format("%d", level) + GB("级修复晶");
    case kRepairSeriesStar:
      return GB("每一颗修复晶能修复1成") + GB(" 修复此物品需星系") + Format("%d", level) + GB("级修复晶");
    case kRepairSeriesIce: {
      const TIceRepairRow* row = IceRepairRowOf(product);
      if (row == nullptr) return {};
      // Converted once, at the first ice hint, because Paint builds the hint anew each time.
      static const std::array<std::string, 12> kNames = [] {
        std::array<std::string, 12> names;
        for (size_t i = 0; i < names.size(); ++i) names[i] = Utf8ToGb(kRepairIceRows[i].hintName);
        return names;
      }();
      return GB("每一颗修复晶能修复2%") + GB(" 修复此物品需") +
             kNames[static_cast<size_t>(row - kRepairIceRows.data())];
    }
    default:
      return {};
  }
}

// Covers ice products alone: one without a row gives false, as does a missing role. Life skills
// count from 1 and ToolStates from 0, so skill 8 reads entry 7.
bool HasSkillForSelfRepair(const RecipeRecord& recipe) {
  const TIceRepairRow* row = IceRepairRowOf(recipe.product);
  if (row == nullptr || qo_Role == nullptr) return false;
  const auto& practice = qo_Role->ToolStates[static_cast<size_t>(row->lifeSkill - 1)];
  return practice.state >= recipe.skills[0].level;
}

// RepairSpecialTool is not among these flags; CancelRepair clears it separately.
void ClearRepairFlags() {
  Tmav_HighLevelSkill::RepairerFlag = 0;
  Tmav_HighLevelSkill::SelfRepairFlag = 0;
  Tmav_HighLevelSkill::RepairBusy = 0;
}

// Makes the window at most once at a time and does not show it. The result is null when there is
// neither a window nor a window manager.
Tmav_HighLevelSkillRepair* EnsureRepairWindow() {
  if (mav_HighLevelSkillRepair != nullptr || qo_MenuHandler == nullptr) return mav_HighLevelSkillRepair;
  mav_HighLevelSkillRepair = new Tmav_HighLevelSkillRepair;
  qo_MenuHandler->AddWindow(mav_HighLevelSkillRepair);
  return mav_HighLevelSkillRepair;
}

// --- The window ------------------------------------------------------------------------------------

Tmav_HighLevelSkillRepair::Tmav_HighLevelSkillRepair() {
  EnsureRecipeCatalogue();
  // Read once, so RepairerFlag must be set before the window is made; changing it later does not
  // move the locks set below.
  repairerSide = Tmav_HighLevelSkill::RepairerFlag != 0;
  SetBorder(0);
  titleHeight = 0;
  SetBounds(160, 30, 570, 449);
  pictureId = FindInterfacePictureId("lote06");
  scrollPicture = FindInterfacePictureId("itmscrl");
  hintPicture = FindInterfacePictureId("advskl04");

  bagGrid = MakeRepairGrid(this, 24, 248, 232, 168, "market03");
  bagGrid->Build(0, 0, 0, 0);
  bagGrid->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string& caption, int32_t, uint8_t,
                                 uint8_t grade) { return BagItemDropped(item, second, caption, grade); };

  itemCell = MakeRepairGrid(this, 58, 85, 44, 44, "itmcell");
  itemCell->Build(1, 1, 1, kRepairItemCellMode);
  // No handler here takes the repair item back from the server, so the cell is locked against
  // dragging out and swapping.
  itemCell->dragOutLock = true;
  itemCell->swapLock = true;
  itemCell->OnAcceptItem = [this](uint16_t, int32_t) { return AcceptRepairItem(); };
  itemCell->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                  uint8_t grade) { return ItemDropped(item, second, grade); };

  crystalList = MakeRepairGrid(this, 360, 30, 126, 168, "advskl03");
  crystalList->Build(4, 3, 1, kRepairCrystalMode);
  crystalList->SetCaption(kRepairCrystalCaption);
  crystalList->CreateScrollBar({0, 0, 27, 168}, "scr002", {129, 5, 18, 20}, "scr003", {129, 144, 18, 20},
                               "scr001", {126, 28, 24, 20}, 96, 4);
  crystalList->OnAcceptItem = [](uint16_t, int32_t) { return true; };
  crystalList->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                     uint8_t grade) { return CrystalDropped(item, second, grade); };
  // A crystal pushed out by another has to be withdrawn on the server too, or it would still count
  // the old one as placed.
  crystalList->OnBeforeSwapOut = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                        uint8_t grade) { return CrystalDisplaced(item, second, grade); };

  givenList = MakeRepairGrid(this, 410, 236, 84, 162, "advskl02");
  givenList->Build(4, 2, 1, kRepairGivenMode);
  givenList->SetCaption(kRepairGivenCaption);
  givenList->OnAcceptItem = [this](uint16_t, int32_t) { return AcceptGivenItem(); };
  givenList->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                   uint8_t grade) { return GivenItemDropped(item, second, grade); };
  givenList->OnBeforeSwapOut = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                      uint8_t grade) { return GivenItemDisplaced(item, second, grade); };

  feeEditor = new Tqo_Editor(this);
  feeEditor->SetBounds(412, 405, 102, 23);
  feeEditor->pictureId = FindInterfacePictureId("seaf18");
  feeEditor->SetMaxLength(kFeeBytes);
  feeEditor->textColor = 0xFFE0;
  feeEditor->backColor = 0;
  feeButton = MakeRepairButton(this, 513, 407, 35, 17, "seaf46");
  feeButton->onClick = [this](TObject*, int32_t) { OfferFee(); };
  okButton = MakeRepairButton(this, 290, 280, 76, 30, "pad015");
  okButton->onClick = [this](TObject*, int32_t) { ConfirmRepair(); };
  cancelButton = MakeRepairButton(this, 290, 355, 76, 30, "pad016");
  cancelButton->onClick = [this](TObject*, int32_t) { CancelRepair(); };
  auto* box = new Tqo_CloseButton(this);
  box->ownerClosesItself = true;
  box->SetBounds(543, 10, 16, 16);
  box->pictureId = FindInterfacePictureId("cls002");
  // The close box cancels like the cancel button, so the server hears of it either way.
  box->onClick = [this](TObject*, int32_t) { CancelRepair(); };
  closeBox = box;

  // The repairer sees the given items and the fee but changes neither; AcceptGivenItem refuses
  // drops on the same ground.
  if (repairerSide) {
    givenList->dragOutLock = true;
    feeEditor->editable = false;
    feeButton->SetEnabled(false);
  }
  visible = false;
}

Tmav_HighLevelSkillRepair::~Tmav_HighLevelSkillRepair() {
  if (mav_HighLevelSkillRepair == this) mav_HighLevelSkillRepair = nullptr;
}

void Tmav_HighLevelSkillRepair::ShowWindow() {
  SetVisible(true);
  if (qo_MenuHandler == nullptr) return;
  // The fee field is locked for the repairer, so the window itself takes the focus there. The cast
  // gives both branches a common pointer type.
  qo_MenuHandler->FocusWidget(repairerSide ? static_cast<Tqo_GrBasic*>(this) : feeEditor);
  qo_MenuHandler->SetModal(true, this);
}

void Tmav_HighLevelSkillRepair::CloseWindow() {
  CloseOpenedWindow(this, mav_HighLevelSkillRepair);
}

bool Tmav_HighLevelSkillRepair::AcceptRepairItem() const {
  // The repairer may place an item just when repairing for himself; the other side always may.
  return !repairerSide || Tmav_HighLevelSkill::SelfRepairFlag != 0;
}

bool Tmav_HighLevelSkillRepair::AcceptGivenItem() const {
  return !repairerSide;
}

bool Tmav_HighLevelSkillRepair::ItemDropped(uint16_t item, uint16_t secondValue, uint8_t grade) {
  const TLir_ComPos& catalogue = EnsureRecipeCatalogue();
  // Number 0 means no recipe; the empty record then fails the series test below.
  const int32_t number = RepairRecipeNumber(catalogue, item);
  // The copy is taken only for an item that passes: a refused item leaves no recipe behind, so that no
  // crystal is checked or sent against it.
  const RecipeRecord placed = number != 0 ? catalogue.Record(number) : RecipeRecord{};
  const ItemDefinition& definition = ItemDefinitionOfId(item);
  recipe = RecipeRecord{};
  if (definition.TransferClass != kRepairAdvancedClass) {
    PostTicker(GB("此物品非进阶武器防具饰品工具 无法修复"));
    return false;
  }
  // The grade holds the uses left, so a grade equal to MaxUses means an undamaged item.
  if (grade == definition.MaxUses) {
    PostTicker(GB("此物品尚未损害 无法修复"));
    return false;
  }
  if (placed.skills[0].code < kRepairLeastSeriesCode) {
    PostTicker(GB("此物品非进阶物品 无法修复"));
    return false;
  }
  recipe = placed;
  // Sent after all checks have passed, with the recipe number found through the armour group.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendRepairCmd12(item, secondValue, grade, static_cast<uint16_t>(number));
  return true;
}

bool Tmav_HighLevelSkillRepair::CrystalDropped(uint16_t item, uint16_t secondValue, uint8_t grade) {
  // Has to come first: the crystal test needs the placed item's recipe.
  if (SeriesCode() == 0) {
    PostTicker(GB("尚未放入所要修的物品"));
    return false;
  }
  if (!IsRightCrystal(item)) {
    PostTicker(GB("修复所需物品不符"));
    return false;
  }
  // The count is taken before this crystal joins the list, so the list can grow to
  // kMostCrystalsBefore + 1.
  if (RepairItemCount(crystalList) > kMostCrystalsBefore) {
    PostTicker(GB("修复晶已经足够"));
    return false;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendRepairCmd13(item, secondValue, grade);
  return true;
}

// Reached in two ways: another crystal takes its cell, or it is dropped back into the bag.
bool Tmav_HighLevelSkillRepair::CrystalDisplaced(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendRepairCmd14(item, secondValue, grade);
  return true;
}

bool Tmav_HighLevelSkillRepair::GivenItemDropped(uint16_t item, uint16_t secondValue, uint8_t grade) {
  // The first argument tells the direction: 1 puts an item in, 2 takes it back.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendRepairCmd15(1, item, secondValue, grade);
  return true;
}

bool Tmav_HighLevelSkillRepair::GivenItemDisplaced(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendRepairCmd15(2, item, secondValue, grade);
  return true;
}

// Dropping an item into the bag withdraws it from the list its caption names. Items with any other
// caption pass without a message, and no drop is refused.
bool Tmav_HighLevelSkillRepair::BagItemDropped(uint16_t item, uint16_t secondValue,
                                               const std::string& caption, uint8_t grade) {
  if (caption == kRepairCrystalCaption) return CrystalDisplaced(item, secondValue, grade);
  if (caption == kRepairGivenCaption) return GivenItemDisplaced(item, secondValue, grade);
  return true;
}

std::string Tmav_HighLevelSkillRepair::BuildCrystalHint() const {
  return BuildRepairCrystalHint(recipe.grade, recipe.skills[0].code, recipe.product);
}

// Sets the recipe without the checks or the message of ItemDropped; when the item has no recipe,
// the present one stays.
void Tmav_HighLevelSkillRepair::CopyRecipeOfItem(uint16_t item) {
  const TLir_ComPos& catalogue = EnsureRecipeCatalogue();
  const int32_t number = catalogue.RecordOfProduct(item);
  if (number != 0) recipe = catalogue.Record(number);
}

// Takes 1..3; the bag has no number, and any other value gives null, so callers must test the
// result.
TDox_Grid* Tmav_HighLevelSkillRepair::GridOf(int32_t grid) const {
  switch (grid) {
    case 1:
      return itemCell;
    case 2:
      return crystalList;
    case 3:
      return givenList;
    default:
      return nullptr;
  }
}

void Tmav_HighLevelSkillRepair::ShowFee(uint32_t fee) {
  feeEditor->SetText(Format("%u", fee));
}

void Tmav_HighLevelSkillRepair::ConfirmRepair() {
  if (RepairItemCount(itemCell) == 0) {
    PostTicker(GB("你尚未放入要修复的物品"));
    return;
  }
  // The skill matters when both the special tool and self-repair are set; otherwise a placed item
  // is enough.
  if (Tmav_HighLevelSkill::RepairSpecialTool != 0 && Tmav_HighLevelSkill::SelfRepairFlag != 0 &&
      !HasSkillForSelfRepair(recipe)) {
    PostTicker(GB("技能等级不足.."));
    return;
  }
  // Unlike CancelRepair, this leaves the repair flags as they are.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendRepairStart(1);
  CloseWindow();
}

void Tmav_HighLevelSkillRepair::CancelRepair() {
  Tmav_HighLevelSkill::RepairSpecialTool = 0;
  // Nothing after this call reads a member of the window, so the order holds even if closing frees
  // it.
  CloseWindow();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendRepairStart(2);
  ClearRepairFlags();
}

void Tmav_HighLevelSkillRepair::OfferFee() {
  uint32_t fee = 0;
  // Text that is no valid number is left in the field, with no notice and no message.
  if (!RepairFeeOf(feeEditor->Text(), fee)) return;
  // Without a role the money counts as 0, so a fee of 0 is the one that passes. A fee equal to the
  // money is accepted.
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  if (fee > money) {
    PostTicker(GB("你身上钱不够"));
    feeEditor->SetText("0");
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendRepairPay(fee);
}

void Tmav_HighLevelSkillRepair::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(scrollPicture, left + 484, top + 30, true);
  DrawInterfacePicture(hintPicture, left + 154, top + 30, true);
  // The grids are painted over the window's pictures, and the hint comes last. With no recipe kept
  // the hint is empty and nothing is written.
  for (TDox_Grid* grid : {bagGrid, itemCell, crystalList, givenList}) grid->Paint();
  const std::string hint = BuildCrystalHint();
  if (!hint.empty()) DrawSmallWidgetText(left + 170, top + 46, 1, kHintColour, 0, 128, 20, hint);
}

void Tmav_HighLevelSkillRepair::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}
