// The inlay and strengthening window: its layout by kind, the drop tests of its cells, the request on OK
// and the strengthening answer of kind 4.
#include "features/growth/upgrades/inlay_window.h"

#include <algorithm>
#include <array>

#include "actors/own/role_records.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "items/item_table.h"
#include "items/item_use_checks.h"
#include "link/msg_sender.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs one window in four ways according to its kind: items move from the bag list into a target
// cell and a material cell, and OK turns those two slots into a request. Each cell asks its accept
// method before it takes a drop, so the pairing rules are applied while items are placed, and
// Confirm adds the level cap for kind 4. Kinds 1 to 3 close after sending, while kind 4 stays open
// and ShowStrengthenResult writes the answer back into the cells. For kind 4, AcceptTarget sets
// stoneRecord, cap and pipOffset, which BuildLevelTexts and Paint read afterwards. This pointer is
// how the answer finds the open window.
TMox_Inlay* Mox_Inlay = nullptr;

namespace {

// Colours are 16-bit 5-6-5 values: 0xF800 sets just the red bits, 0xFFFF sets every bit.
constexpr uint16_t kInlayTitleColour = 0xFE04;
constexpr uint16_t kInlayWhite = 0xFFFF;
constexpr uint16_t kInlayRed = 0xF800;
constexpr int32_t kInlayLineHeight = 18;
constexpr int32_t kInlayTitleWrap = 180;
constexpr int32_t kInlayCellOwnerMode = 2;
constexpr uint8_t kInlayLargeGlyphs = 2;
// The strengthening stones by the target's level: 0-2, 3-6 and 7-10; from level 11 on any item.
constexpr uint16_t kInlayFirstStone = 44119;
constexpr uint16_t kInlaySecondStone = 44120;
constexpr uint16_t kInlayThirdStone = 44121;
constexpr int32_t kInlayAnyStoneLevel = 11;
// The extra-material record: the usable tier count and the markers of tiers 1..3.
constexpr size_t kInlayTierCountByte = 5;
// Indexed by tier - 1; a marker of 0 means that tier is still free in the record.
constexpr std::array<size_t, 3> kInlayTierMarkerBytes = {10, 14, 18};

// Indexed from 1 by the StatCode of a suit stone. The titles below are indexed from 1 too, but by
// window kind.
constinit const TextTable<1, 5> kInlayAttributeNames{"攻加", "防加", "闪避加", "反击加", "爆击加"};
constinit const TextTable<1, 4> kInlayTitles{"属性镶嵌", "天勤强化", "武防镶嵌", "石头强化"};
// Indexed by kind - 1, so kind 4 sends '8'. A kind outside 1..4 would read past the array; Confirm
// turns such kinds away before SendRequest runs.
constexpr std::array<uint8_t, 4> kInlaySubCodes = {'4', '5', '7', '8'};

// Registered during static initialisation. A window made by this name is of kind 4 and is not
// stored in Mox_Inlay, which OpenInlayWindow alone sets to a new window.
const bool kInlayRegistered = RegisterWindowFactory(
    "TMox_Inlay", []() -> Tqo_GrBasic* { return new TMox_Inlay(TMox_Inlay::kStoneStrengthen); });

struct TInlayLayout {
  // Left, top, width and height, in the order SetBounds takes them; the pairs below are x and y,
  // and the sizes are fixed where each child is made.
  std::array<int32_t, 4> window;
  const char* picture;
  std::array<int32_t, 2> ok, cancel, list, target, material;
  // Null for a cell without a background of its own; Paint then leaves the cells' own Paint calls
  // out.
  const char* cellPicture;
};

constexpr TInlayLayout kInlayStoneLayout = {{199, 24, 402, 500}, "Suit001",  {114, 410}, {219, 410},
                                            {85, 110},           {127, 350}, {232, 350}, "itmcell"};
constexpr TInlayLayout kInlayPlainLayout = {{277, 24, 483, 363}, "psn001",   {100, 385}, {200, 385},
                                            {64, 131},           {110, 322}, {204, 322}, nullptr};

Tqo_Button* InlayButton(Tqo_Form* form, const std::array<int32_t, 2>& at, const char* picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(at[0], at[1], 70, 30);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

TDox_Grid* InlayCell(Tqo_Form* form, const std::array<int32_t, 2>& at, const char* picture) {
  auto* cell = new TDox_Grid(form);
  cell->SetBounds(at[0], at[1], 38, 38);
  if (picture != nullptr) cell->SetBackgroundPicture(picture);
  // One column and one row give the cell exactly one slot. TargetSlot and MaterialSlot index slot
  // 0 without a test and depend on this call.
  cell->Build(1, 1, 0, kInlayCellOwnerMode);
  return cell;
}

int32_t InlayGearClass(uint16_t item) {
  // Without item services the class is 0, so the checks that ask for class 4 refuse the item.
  return ItemServices != nullptr ? ItemServices->ItemGearClass(item) : 0;
}

uint8_t InlayItemKind(uint16_t item) {
  return ItemServices != nullptr ? ItemServices->ItemKind(item) : 0;
}

uint8_t InlayRecordByte(const std::string& record, size_t at) {
  // A position past the end reads as 0, so a record too short for its tier count allows no tier.
  // The cast keeps high bytes positive: 200 stays 200 where a signed char would give -56.
  return at < record.size() ? static_cast<uint8_t>(record[at]) : 0;
}

// The value a suit stone reaches at `level`, read within levels 1..15.
int32_t InlayLevelValue(const SuitStoneEntry& entry, int32_t level) {
  // Level 1 reads index 0 and level 15 index 14; a level of 16 is read as 15, so the index stays
  // inside the table.
  const int32_t at = std::clamp(level, 1, TMox_Inlay::kMostLevels);
  return entry.LevelValues[at - 1];
}

std::string InlayAttributeName(uint8_t kind) {
  // A code outside the table gives an empty name, leaving just the number in the level text.
  return kind >= kInlayAttributeNames.Low() && kind <= kInlayAttributeNames.High()
             ? kInlayAttributeNames[kind]
             : std::string();
}

void InlayDrawRecord(const TMox_StrList& line, int32_t x) {
  DrawWidgetText(0, x, line.y, 1, static_cast<uint16_t>(line.colour), 0, line.width, line.height, line.text);
}

}  // namespace

void EmptySingleCell(TDox_Grid& cell) {
  TDox_Grid::Tab* tab = cell.TabAt(0);
  if (tab == nullptr || tab->slots.empty()) return;
  GridSlot& slot = tab->slots[0];
  // An itemId of 0 is what the accept methods and ShownCap read as an empty cell. The other values
  // are cleared with it so that no old level or grade stays behind in the slot.
  slot.itemId = 0;
  slot.secondValue = 0;
  slot.grade = 0;
  slot.displayKind = 0;
  slot.inUse = 0;
}

uint8_t SuitStoneTier(int32_t record) {
  // The record is 0-based here, while FindSuitStoneEntry counts from 1, so callers pass entry - 1.
  // The result 0 for a record out of range is not one of the tiers 1..3.
  if (record < 0 || record >= SuitStoneCount) return 0;
  // The field's name does not match its use: it holds the tier that AcceptMaterial compares for
  // kind 3.
  return SuitStoneEntries[record].Unused;
}

TMox_Inlay::TMox_Inlay(int32_t windowKind) : kind(windowKind) {
  // Kind 4 has its own layout; any other value falls back to the plain one.
  const TInlayLayout& layout = kind == kStoneStrengthen ? kInlayStoneLayout : kInlayPlainLayout;
  SetBorder(0);
  titleHeight = 0;
  SetBounds(layout.window[0], layout.window[1], layout.window[2], layout.window[3]);
  pictureId = FindInterfacePictureId(layout.picture);
  pipPicture_ = FindInterfacePictureId("Suit002");
  okButton = InlayButton(this, layout.ok, "famark24");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = InlayButton(this, layout.cancel, "advskl01");
  cancelButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  list = new TDox_Grid(this);
  list->SetBounds(layout.list[0], layout.list[1], 272, 50);
  list->SetBackgroundPicture("market03");
  // The list is filled once, here: afterwards items only move between it and the cells.
  list->BuildFiltered(kind);
  // A drop back into the list looks only at the slot number; the item itself is not checked, since
  // it came from this list.
  list->OnBeforeDrop = [this](uint16_t, uint16_t, const std::string&, int32_t slot, uint8_t, uint8_t) {
    return AcceptListDrop(slot);
  };
  targetCell = InlayCell(this, layout.target, layout.cellPicture);
  targetCell->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                    uint8_t grade) { return AcceptTarget(item, second, grade); };
  materialCell = InlayCell(this, layout.material, layout.cellPicture);
  materialCell->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                      uint8_t grade) { return AcceptMaterial(item, second, grade); };
  if (kind == kStoneStrengthen) {
    // Their fixed parts are set once, after SetBounds, because y is taken from top.
    // BuildLevelTexts fills in the text, width and x whenever the level changes.
    for (TMox_StrList* line : {&currentText, &nextText}) {
      line->text.clear();
      line->y = top + 320;
      line->height = kInlayLineHeight;
      line->colour = kInlayWhite;
    }
  }
  visible = false;
}

TMox_Inlay::~TMox_Inlay() {
  // A closed window is freed later through the window manager's queue, when OpenInlayWindow may
  // already have stored a new one. Without the comparison the old window's end would clear the
  // pointer to the new one.
  if (Mox_Inlay == this) Mox_Inlay = nullptr;
}

void TMox_Inlay::ShowForm() {
  ShowOpenedWindow(this);
}

void TMox_Inlay::CloseForm() {
  CloseOpenedWindow(this, Mox_Inlay);
}

GridSlot& TMox_Inlay::TargetSlot() {
  return targetCell->TabAt(0)->slots[0];
}

GridSlot& TMox_Inlay::MaterialSlot() {
  return materialCell->TabAt(0)->slots[0];
}

bool TMox_Inlay::AcceptTarget(uint16_t item, uint16_t secondValue, uint8_t /*grade*/) {
  switch (kind) {
    case kAttributeInlay: {
      if (IsFourthBagKind(InlayItemKind(item))) return false;
      // Both inlay places used: the high nibble and the field of bits 5-8.
      const bool firstUsed = (secondValue & 0xF000) != 0;
      // For example 0x1020 has 1 in the high nibble and 1 in bits 5-8, so it is full; 0x1000 still
      // has the second place free and is accepted.
      const bool secondUsed = ((secondValue >> 5) & 0x0F) != 0;
      if (firstUsed && secondUsed) {
        PostTicker(GB("镶嵌格数已满"));
        return false;
      }
      return true;
    }
    case kTianqinStrengthen:
      return !IsThirdBagKind(InlayItemKind(item));
    case kGearInlay:
      return ItemServices != nullptr && ItemServices->ItemUpgradeClass(item) != 0;
    case kStoneStrengthen: {
      // Class 4 is the gear class this window takes as a suit stone, here as the target and in
      // kind 3 as the material.
      if (InlayGearClass(item) != 4) return false;
      const int32_t entry = FindSuitStoneEntry(item);
      // FindSuitStoneEntry counts from 1 and gives 0 or less for no entry; stoneRecord is 0-based
      // with -1 for none.
      stoneRecord = entry > 0 ? entry - 1 : -1;
      // A stone without a record may still be placed, but it shows no pips or texts and Confirm
      // sends nothing for it.
      if (stoneRecord < 0) {
        cap = 0;
        return true;
      }
      cap = std::min<int32_t>(SuitStoneEntries[stoneRecord].LevelCount, kMostLevels);
      // Truncated toward zero: the offset of a row wider than the window is negative.
      pipOffset = (width - cap * kPipStep) / 2;
      // For this kind the second value of the target is its level. The texts need stoneRecord and
      // cap, so they are built after both are set.
      BuildLevelTexts(secondValue);
      return true;
    }
    default:
      return false;
  }
}

bool TMox_Inlay::AcceptMaterial(uint16_t item, uint16_t /*secondValue*/, uint8_t /*grade*/) {
  switch (kind) {
    case kAttributeInlay:
      return IsFourthBagKind(InlayItemKind(item));
    case kTianqinStrengthen:
      return IsThirdBagKind(InlayItemKind(item));
    case kGearInlay: {
      const GridSlot& target = TargetSlot();
      // For kind 3 the second value of the target is the number of its extra-item record, and the
      // entry found is 1-based. The target has to be placed first, since the material is judged
      // against that record.
      const int32_t extra = target.itemId != 0 ? FindExtraItemEntry(target.secondValue) : -1;
      const int32_t stone = FindSuitStoneEntry(item);
      const std::vector<std::string>& records = ExtraItemRecords();
      if (target.itemId == 0 || InlayGearClass(item) != 4 || extra <= 0 ||
          static_cast<size_t>(extra) > records.size() || stone <= 0) {
        PostTicker(GB("未放入武器防具,或武器防具不符"));
        return false;
      }
      const std::string& record = records[static_cast<size_t>(extra - 1)];
      const uint8_t tier = SuitStoneTier(stone - 1);
      // Only tiers 1 to 3 have markers in the record; a stone of another tier is accepted without
      // consulting it, which also keeps the marker index within 0..2.
      if (tier < 1 || tier > 3) return true;
      // A tier 2 stone fits when the record's count is at least 2 and byte 14 is 0. With a count
      // of 1, or a marker already set, it is refused.
      if (tier <= InlayRecordByte(record, kInlayTierCountByte) &&
          InlayRecordByte(record, kInlayTierMarkerBytes[tier - 1]) == 0) {
        return true;
      }
      PostTicker(GB("请放入相对应之原料"));
      return false;
    }
    case kStoneStrengthen: {
      const GridSlot& target = TargetSlot();
      if (target.itemId == 0) {
        PostTicker(GB("未放入武器防具,或武器防具不符"));
        return false;
      }
      const int32_t level = target.secondValue;
      if (level >= kInlayAnyStoneLevel) return true;
      // Level 2 still needs 44119, levels 3 to 6 need 44120, and level 7 needs 44121.
      const uint16_t needed = level <= 2   ? kInlayFirstStone
                              : level <= 6 ? kInlaySecondStone
                                           : kInlayThirdStone;
      if (item == needed) return true;
      PostTicker(GB("请放入强化石"));
      return false;
    }
    default:
      return false;
  }
}

bool TMox_Inlay::AcceptListDrop(int32_t slot) {
  const TDox_Grid::Tab& tab = list->CurrentTabSlots();
  if (tab.slots.empty()) return true;
  // Only an occupied slot refuses the drop, so an item cannot land on another one; a slot number
  // outside the tab is let through.
  return slot < 0 || slot >= static_cast<int32_t>(tab.slots.size()) ||
         tab.slots[static_cast<size_t>(slot)].itemId == 0;
}

void TMox_Inlay::SendRequest() {
  const GridSlot& target = TargetSlot();
  const GridSlot& material = MaterialSlot();
  // The order and widths are the message's format: target item, second value and grade, then the
  // material item. Kinds 1 and 2 end there with 7 bytes; kinds 3 and 4 add the material's second
  // value and grade for 10.
  std::string fields = Int16ToLeBytes(target.itemId) + Int16ToLeBytes(target.secondValue) +
                       std::string(1, static_cast<char>(target.grade)) + Int16ToLeBytes(material.itemId);
  if (kind == kGearInlay || kind == kStoneStrengthen) {
    fields += Int16ToLeBytes(material.secondValue) + std::string(1, static_cast<char>(material.grade));
  }
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendSharkCmd(kInlaySubCodes[static_cast<size_t>(kind - 1)], fields);
}

void TMox_Inlay::Confirm() {
  if (kind < kAttributeInlay || kind > kStoneStrengthen) return;
  if (kind != kStoneStrengthen) {
    SendRequest();
    // The flags are cleared after the request has been handed over, and for kind 2 alone.
    if (kind == kTianqinStrengthen) ClearHammerFlags();
    CloseForm();
    return;
  }
  const int32_t entry = FindSuitStoneEntry(TargetSlot().itemId);
  if (TargetSlot().itemId == 0 || entry <= 0) return;
  const int32_t recordCap = std::min<int32_t>(SuitStoneEntries[entry - 1].LevelCount, kMostLevels);
  // Here the level is compared with a cap taken afresh from the table. With a cap of 10, level 9
  // is sent and level 10 only brings the notice.
  if (TargetSlot().secondValue >= recordCap) {
    PostTicker(GB("已达强化上限"));
    return;
  }
  // The window stays open for the answer.
  SendRequest();
}

void TMox_Inlay::ShowStrengthenResult(uint8_t result, uint8_t level) {
  if (kind != kStoneStrengthen) return;
  if (result == 0) PostTicker(GB("强化失败"));
  if (result == 1) PostTicker(GB("强化成功"));
  // The material is used up whatever the result, so its cell is emptied before the level is looked
  // at.
  EmptySingleCell(*materialCell);
  // Level 0 means the target was destroyed, whichever result came with it. The old level texts
  // remain in memory but are not drawn, because ShownCap is 0 for an empty cell.
  if (level == 0) {
    PostTicker(GB("物品损毁"));
    EmptySingleCell(*targetCell);
    return;
  }
  GridSlot& target = TargetSlot();
  // The comparison must come before the assignment below, which overwrites the old level.
  if (level > target.secondValue) PostTicker(GB("物品升级"));
  target.secondValue = level;
  BuildLevelTexts(level);
}

void TMox_Inlay::BuildLevelTexts(int32_t level) {
  if (kind != kStoneStrengthen || stoneRecord < 0 || stoneRecord >= SuitStoneCount) return;
  const SuitStoneEntry& entry = SuitStoneEntries[stoneRecord];
  const std::string name = InlayAttributeName(entry.StatCode);
  currentText.text =
      level == 0 ? "0" + GB("级:") + GB("效果无")
                 : Format("%d", level) + GB("级:") + name + Format("%d", InlayLevelValue(entry, level));
  // A level at or above the cap (the cap itself read within 15) has no next level.
  nextText.text = level >= cap ? GB("已达上限")
                               : Format("%d", level + 1) + GB("级:") + name +
                                     Format("%d", InlayLevelValue(entry, level + 1));
  const int32_t centre = left + width / 2;
  // Eight pixels are counted per byte, so a two-byte character takes 16. The current text ends 16
  // pixels left of the centre and the next begins 16 right of it, leaving a gap of 32 for the
  // arrow.
  currentText.width = static_cast<int32_t>(currentText.text.size()) * 8;
  nextText.width = static_cast<int32_t>(nextText.text.size()) * 8;
  currentText.x = centre - currentText.width - 16;
  nextText.x = centre + 16;
}

int32_t TMox_Inlay::ShownCap() {
  // Taking the target out does not reset stoneRecord or cap, so the cell itself decides whether
  // they still count.
  return TargetSlot().itemId != 0 && stoneRecord >= 0 ? cap : 0;
}

void TMox_Inlay::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  list->Paint();
  if (kind != kStoneStrengthen) {
    DrawWidgetText(kInlayLargeGlyphs, left + 132, top + 58, 1, kInlayTitleColour, 0, kInlayTitleWrap, 24,
                   kInlayTitles[std::clamp(kind, 1, 3)]);
    return;
  }
  // The cells' backgrounds ("itmcell"); their items are drawn as children.
  targetCell->Paint();
  materialCell->Paint();
  const int32_t shownCap = ShownCap();
  const int32_t level = TargetSlot().secondValue;
  for (int32_t i = 0; i < shownCap; ++i) {
    // The picture holds two halves of 19 pixels: levels already reached take the right half, the
    // rest the left. At level 3 with a cap of 10, pips 0 to 2 come from the right half and 3 to 9
    // from the left.
    const TRect half = i < level ? TRect{19, 0, 38, 20} : TRect{0, 0, 19, 20};
    DrawInterfacePicturePart(pipPicture_, left + pipOffset + kPipStep * i, top + 290, half, true);
  }
  if (shownCap != 0) {
    InlayDrawRecord(currentText, currentText.x);
    InlayDrawRecord(nextText, nextText.x);
    // The window's centre is at 201, so an arrow 16 wide starts at 193, in the middle of the gap.
    DrawWidgetText(0, left + 193, currentText.y, 1, kInlayTitleColour, 0, 16, kInlayLineHeight, "=>");
  }
  DrawWidgetText(kInlayLargeGlyphs, left + 153, top + 40, 1, kInlayTitleColour, 0, kInlayTitleWrap, 24,
                 kInlayTitles[kStoneStrengthen]);
  DrawWidgetText(kInlayLargeGlyphs, left + 189, top + 360, 1, kInlayRed, 0, 24, 24, "?");
}

void OpenInlayWindow(int32_t kind) {
  if (qo_MenuHandler == nullptr) return;
  // CloseForm empties Mox_Inlay, so it has to run before the new window is stored there.
  if (Mox_Inlay != nullptr) Mox_Inlay->CloseForm();
  Mox_Inlay = new TMox_Inlay(kind);
  qo_MenuHandler->AddWindow(Mox_Inlay);
  Mox_Inlay->ShowForm();
}

void ShowInlayStrengthenResult(uint8_t result, uint8_t level) {
  if (Mox_Inlay != nullptr) Mox_Inlay->ShowStrengthenResult(result, level);
}
