// The item cells of the inventory window: drawing, tooltips, chat links, summoning items, quick
// actions and the hand-over of a right click to item use.
#include "items/item_cells.h"

#include <algorithm>
#include <array>

#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "items/inventory_role.h"
#include "items/item_form.h"
#include "items/item_table.h"
#include "items/item_use.h"
#include "items/item_use_world.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "services/event_battle_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/form.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kSummonItemA = 23045;
constexpr uint16_t kSummonItemB = 23046;
constexpr uint16_t kWorldMapItem = 41004;
// A summoning item whose word and uses byte say that no one is named yet: in a bag it arms the gift
// pointer, worn it still asks.
constexpr uint8_t kUnnamedSummonUses = 200;
// For a worn item with a zero word, only this uses value says that someone is named; any other
// value leads to the notice.
constexpr uint8_t kWornNamedSummonUses = 1;
constexpr int32_t kGiftCursor = 101;
constexpr uint8_t kSummonMessage = 155;
constexpr uint8_t kSummonSubCode = 53;
// The Ctrl bit of the shift state.
constexpr TShiftState kCtrlBit = 4;
constexpr int32_t kNameSquare = 40;
// The quick-action text: the name with its marker cut to 67 bytes, with "(1.." to 71.
constexpr size_t kQuickNameBytes = 67;
// The limit is the 67 bytes of the name plus the four bytes of "(1..". The count and its closing
// bracket are added after this cut.
constexpr size_t kQuickRangeBytes = 71;

struct TIdRange {
  uint16_t first;
  uint16_t last;
};
// Items that never go into a chat link.
constexpr std::array<TIdRange, 3> kUnlinkable{{{15901, 15906}, {37186, 37191}, {37309, 37313}}};
// Items whose quick actions always take one piece.
constexpr std::array<TIdRange, 7> kSinglePieceItems{{{11179, 11184},
                                                     {12180, 12185},
                                                     {13104, 13109},
                                                     {14094, 14099},
                                                     {15118, 15123},
                                                     {15901, 15906},
                                                     {18119, 18124}}};

template <size_t N>
bool InRanges(const std::array<TIdRange, N>& ranges, uint16_t item) {
  return InAnyRange(item, ranges);
}

// The table is indexed from 1 like the equipment positions, so callers must keep 0 and anything
// above 9 away from it; EquipPositionName does that.
constinit const TextTable<1, 9> kPositionNames{"头盔", "颈",   "衣服", "披风", "左手",
                                               "右手", "护腕", "戒子", "靴子"};

void QueueHideWindow(Tqo_GrBasic* window) {
  if (window != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(window);
}

void ClosePopup() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
}

// Adds the cell's own offset to its parent's client origin. Icons, tooltips and the pointer test
// of the equipment cells all start from this point.
TPoint CellOrigin(const Tqo_GrBasic& cell) {
  const TPoint origin = cell.ParentClientOrigin();
  return {CheckedAdd(origin.X, cell.left), CheckedAdd(origin.Y, cell.top)};
}

void ShowTooltip(const TBagSlotView& item, TPoint at) {
  if (ItemServices != nullptr)
    ItemServices->ShowItemTooltip(item.item, item.secondValue, item.grade, at.X, at.Y, -1);
}

void DrawIcon(const TBagSlotView& item, TPoint at) {
  if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemIcon(at.X, at.Y, item.item, true);
}

void SendSummonRequest(const TBagSlotView& item) {
  if (ShellServices != nullptr) ShellServices->QueueMessage(SummonRequest(item));
  PostTicker(GB("要求召唤询问讯息已送出"), 2);
}

}  // namespace

// A repeated call while hovering keeps the first start time, so the tooltip is not put off again.
void TItemCellHover::Start() {
  if (hovering) return;
  hoverStart = FrameTick;
  hovering = true;
}

// The popup is cleared even when this hover never reached its delay.
void TItemCellHover::End() {
  hovering = false;
  ClosePopup();
}

// A hover begun at tick 1000 is not yet due at 1400 but is at 1401. Clearing the flag makes the
// answer true only once; the popup it leads to is then left alone until End.
bool TItemCellHover::TooltipDue() {
  if (!hovering || FrameTick - hoverStart <= kTooltipDelayMs) return false;
  hovering = false;
  return true;
}

// The result is a reference, so the empty answer needs a static string that outlives the call.
const std::string& EquipPositionName(int32_t position) {
  static const std::string none;
  if (position < 1 || position > 9) return none;
  return kPositionNames[position];
}

bool IsSummonItem(uint16_t item) {
  return item == kSummonItemA || item == kSummonItemB;
}

// Seven bytes, with both words low byte first: item 23045 (0x5A05) goes out as 155, 53, 5, 90,
// then the value word and the uses byte, which the view keeps in grade. The braces build the
// string from single characters, so zero bytes are kept and do not end it.
std::string SummonRequest(const TBagSlotView& item) {
  return {static_cast<char>(kSummonMessage),
          static_cast<char>(kSummonSubCode),
          static_cast<char>(item.item & 0xFF),
          static_cast<char>(item.item >> 8),
          static_cast<char>(item.secondValue & 0xFF),
          static_cast<char>(item.secondValue >> 8),
          static_cast<char>(item.grade)};
}

bool InsertItemLinkIntoChat(const TBagSlotView& item) {
  auto* editor = HudServices != nullptr ? dynamic_cast<Tqo_Editor*>(HudServices->ChatEditor()) : nullptr;
  // This test comes before the one on the item, so an editor that takes no more links answers
  // false without a notice.
  if (editor == nullptr || !editor->canAddLink) return false;
  if (ItemGearClass(item.item) == 3 || ItemHasUpgradeClass(item.item) || InRanges(kUnlinkable, item.item)) {
    PostTicker(GB("此类物品无法使用此功能"), 0);
    return false;
  }
  // A zero byte leads the link, followed by the item and its value word, each low byte first, and
  // the uses byte. Code that handles the chat text must therefore not treat a zero byte as its
  // end.
  editor->InsertTextAtCaret({'\0', static_cast<char>(item.item & 0xFF), static_cast<char>(item.item >> 8),
                             static_cast<char>(item.secondValue & 0xFF),
                             static_cast<char>(item.secondValue >> 8), static_cast<char>(item.grade)});
  return true;
}

// --- Bag cells -------------------------------------------------------------------------------------------

Tqo_ItemImage::Tqo_ItemImage(Tqo_ItemForm* form, int32_t cell) : Tqo_Image(form), form_(form) {
  tag = cell;
}

// On a bad tab the two outputs are left untouched; for a slot past the bag they are already
// written when false is returned. Callers must go by the result and not by the numbers.
bool Tqo_ItemImage::Place(int32_t& bag, int32_t& slot) const {
  if (form_ == nullptr || form_->currentTab < 1 || form_->currentTab > Tqo_ItemForm::kTabs) return false;
  bag = form_->currentTab;
  // With first visible row 2, cell 7 shows slot 2 × 5 + 7 = 17. Each bag has its own first row, so
  // switching tabs changes the slot behind the same cell.
  slot = CheckedAdd(CheckedMul(form_->firstRow[static_cast<size_t>(bag)], 5), tag);
  // With more than 500 slots in use the last rows reach past the bag: those cells stay empty.
  return slot >= 0 && slot < kBagSlots;
}

TBagSlotView Tqo_ItemImage::ReadSlot() const {
  int32_t bag = 0;
  int32_t slot = 0;
  if (InventoryRole == nullptr || !Place(bag, slot)) return {};
  return InventoryRole->BagSlot(bag, slot);
}

void Tqo_ItemImage::Paint() {
  const TPoint at = CellOrigin(*this);
  int32_t bag = 0;
  int32_t slot = 0;
  const bool placed = Place(bag, slot);
  const TBagSlotView item = ReadSlot();
  // While dragged, the cell draws nothing and hands its item to the window manager on each paint.
  // It returns before the reset below, so empty and pictureId keep their values from before the
  // drag.
  if (dragging) {
    if (qo_MenuHandler != nullptr) qo_MenuHandler->draggedItem = item.item;
    return;
  }
  // The cell counts as empty until a usable item has been drawn. An item in an unusable state
  // therefore shows no icon, and the right click and double click, which test this flag, ignore
  // it.
  empty = true;
  pictureId = 0;
  if (placed && item.item != 0 && InventoryRole != nullptr && InventoryRole->IsSlotUsable(bag, slot)) {
    DrawIcon(item, at);
    empty = false;
    pictureId = item.item;
  }
  lastShownItem = item.item;
  // The hover is asked only over a filled cell, because asking uses it up. If an item arrives
  // under a pointer that has rested here long enough, its tooltip opens at once.
  if (!empty && hover.TooltipDue()) ShowTooltip(item, at);
}

void Tqo_ItemImage::MouseEnter() {
  hover.Start();
}

void Tqo_ItemImage::MouseLeave() {
  hover.End();
}

void Tqo_ItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Image::MouseDown(shift, x, y);
  hover.hovering = false;
  int32_t bag = 0;
  int32_t slot = 0;
  if (form_ == nullptr || !Place(bag, slot)) return;
  const TBagSlotView item = ReadSlot();
  if (qo_Cursor != nullptr) qo_Cursor->quickBarIndex = 255;
  if (item.item != 0 && (shift & kCtrlBit) != 0) InsertItemLinkIntoChat(item);
  // The order matters: MayUseSummonItem posts its own refusal, so it must be asked only once the
  // item is known to be a summoning item.
  if (IsSummonItem(item.item) && InventoryRole != nullptr && InventoryRole->MayUseSummonItem()) {
    // Only a zero word together with uses 200 means that no one is named. Either one differing is
    // enough to send the request straight away.
    if (item.secondValue != 0 || item.grade != kUnnamedSummonUses) {
      SendSummonRequest(item);
    } else {
      if (qo_Cursor != nullptr) {
        qo_Cursor->LoadAndSetKind(1, kGiftCursor, "cursor\\cur24_02.ani");
        qo_Cursor->SetKind(kGiftCursor);
        qo_Cursor->giftItem = item.item;
        // The next click in the scene offers the item to the person under the pointer.
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
          if (HudServices != nullptr) HudServices->GiftTargetClicked();
        });
      }
      PostTicker(GB("请选择要赠与的对象"), 2);
    }
    // Reached both after a sent request and after arming the gift pointer; a refused summon leaves
    // the window open.
    QueueHideWindow(form_);
  }
  if (item.item == kWorldMapItem && qo_MenuHandler != nullptr) {
    OpenItemMapWindow();
    QueueHideWindow(form_);
  }
}

void OpenItemMapWindow() {
  if (qo_MenuHandler == nullptr) return;
  // The flag is set even when no large-map form exists; in that case nothing is focused.
  qo_MenuHandler->largeMapOpen = true;
  Tqo_GrBasic* largeMap = EventBattleServices != nullptr ? EventBattleServices->LargeMapForm() : nullptr;
  if (largeMap != nullptr) qo_MenuHandler->FocusWidget(largeMap);
}

void Tqo_ItemImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  int32_t bag = 0;
  int32_t slot = 0;
  // The empty flag comes from the last paint, while the slot is worked out afresh from the current
  // tab and scroll row.
  if (empty || !Place(bag, slot)) return;
  // No tooltip opens over a cell whose item is being used.
  hover.hovering = false;
  UseItemFromBagCell(form_, bag, slot);
}

void Tqo_ItemImage::DblClick() {
  Tqo_Image::DblClick();
  if (empty || form_ == nullptr || InventoryRole == nullptr) return;
  const TBagSlotView item = ReadSlot();
  form_->selectedValueWord = item.secondValue;
  form_->selectedUses = item.grade;
  if (item.item == 0) return;
  // The quick actions need the control form on screen; without it the double click goes no
  // further.
  if (HudServices == nullptr || HudServices->ControlForm() == nullptr || !HudServices->ControlForm()->visible)
    return;
  if (InventoryRole->InCarriage() || InventoryRole->OnShip()) return;
  form_->selectedItem = item.item;
  form_->selectedBag = form_->currentTab;
  const int32_t gear = ItemGearClass(item.item);
  // Gear of class 1 or 2 is counted by exact variant, so pieces with another word or uses byte are
  // left out. Other items are counted whatever their variant.
  int32_t count = gear == 1 || gear == 2
                      ? InventoryRole->CountItemVariant(item.item, item.secondValue, item.grade)
                      : InventoryRole->CountFreeItem(item.item);
  // This overrides the count above, so three pieces held of such an item still offer only one.
  if (InRanges(kSinglePieceItems, item.item)) count = 1;
  form_->selectedCount = count;
  std::string text = ItemDefinitionOfId(item.item).Name.str() + "#@#";
  // The cut includes the three-byte marker: a name of up to 64 bytes keeps it whole, a longer one
  // loses part or all of it.
  if (text.size() > kQuickNameBytes) text.resize(kQuickNameBytes);
  text += "(1..";
  if (text.size() > kQuickRangeBytes) text.resize(kQuickRangeBytes);
  // The count is added after both cuts, so it is never shortened. A name N with 5 pieces reads
  // "N#@#(1..5)".
  form_->quickActionText = text + Format("%d)", count);
  // The quick-action menu opens unless a bonus window is open already.
  if (TItemUseWorld* world = ItemUseWorld()) world->OpenFeature(TItemFeature::QuickActions, 0);
}

// --- Equipment cells -------------------------------------------------------------------------------------

Tqo_EquipImage::Tqo_EquipImage(Tqo_GrBasic* parent, int32_t position) : Tqo_Image(parent) {
  // The tag is the equipment position, counted from 1, and goes unchanged to EquipEntry,
  // TakeOffEquipment and EquipPositionName.
  tag = position;
}

void Tqo_EquipImage::Paint() {
  const TPoint at = CellOrigin(*this);
  const TBagSlotView item = InventoryRole != nullptr ? InventoryRole->EquipEntry(tag) : TBagSlotView{};
  empty = true;
  if (item.item != 0) {
    // A dragged piece is not drawn here but still counts as worn, so the position name does not
    // appear in its place.
    if (dragging) {
      if (qo_MenuHandler != nullptr) qo_MenuHandler->draggedItem = item.item;
    } else {
      DrawIcon(item, at);
    }
    empty = false;
  } else if (qo_MenuHandler != nullptr) {
    const int32_t mx = qo_MenuHandler->MouseX();
    const int32_t my = qo_MenuHandler->MouseY();
    // The square includes its left and top edges but not the far ones: a cell at X = 100 reacts
    // from 100 to 139. The name appears without the tooltip's delay.
    if (mx >= at.X && mx < at.X + kNameSquare && my >= at.Y && my < at.Y + kNameSquare)
      DrawSmallWidgetText(at.X + 2, at.Y + 8, 0, 0xF800, 0xFFFF, 100, 15, EquipPositionName(tag));
  }
  pictureId = item.item;
  if (!empty && hover.TooltipDue()) ShowTooltip(item, at);
}

void Tqo_EquipImage::MouseEnter() {
  hover.Start();
}

void Tqo_EquipImage::MouseLeave() {
  hover.End();
}

void Tqo_EquipImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Image::MouseDown(shift, x, y);
  const TBagSlotView item = InventoryRole != nullptr ? InventoryRole->EquipEntry(tag) : TBagSlotView{};
  // Without a role the view above is empty and the method ends here, which is why InventoryRole is
  // used further down without another null test.
  if (item.item == 0) return;
  if ((shift & kCtrlBit) != 0) InsertItemLinkIntoChat(item);
  if (IsSummonItem(item.item) && InventoryRole->MayUseSummonItem()) {
    // A worn item is judged more strictly than one in a bag: with a zero word and uses 5 the bag
    // cell sends the request, while here only the notice appears.
    if (item.secondValue != 0 || item.grade == kWornNamedSummonUses) {
      SendSummonRequest(item);
      QueueHideWindow(parent);
    } else {
      PostTicker(GB("尚未指定召唤对象"), 0);
    }
  }
}

void Tqo_EquipImage::DblClick() {
  Tqo_Image::DblClick();
  if (InventoryRole != nullptr) InventoryRole->TakeOffEquipment(tag);
}

void Tqo_EquipImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (InventoryRole != nullptr) InventoryRole->TakeOffEquipment(tag);
}

// --- Waist-pack cells ------------------------------------------------------------------------------------

TDox_PocketImage::TDox_PocketImage(Tqo_GrBasic* parent, int32_t entry) : Tqo_Image(parent) {
  tag = entry;
}

void TDox_PocketImage::Paint() {
  // Unlike the other two cells, this one does not report the dragged item to the window manager.
  // Its empty flag and picture stay as they were before the drag.
  if (dragging) return;
  const TPoint at = CellOrigin(*this);
  const TBagSlotView item = InventoryRole != nullptr ? InventoryRole->PocketEntry(tag) : TBagSlotView{};
  empty = item.item == 0;
  pictureId = item.item;
  if (!empty) DrawIcon(item, at);
  if (!empty && hover.TooltipDue()) ShowTooltip(item, at);
}

void TDox_PocketImage::MouseEnter() {
  hover.Start();
}

void TDox_PocketImage::MouseLeave() {
  hover.End();
}

void TDox_PocketImage::DblClick() {
  Tqo_Image::DblClick();
  // The entry is not checked for an item first; the role receives the request for an empty entry
  // as well.
  if (InventoryRole != nullptr) InventoryRole->TakeFromWaistPack(tag);
}
