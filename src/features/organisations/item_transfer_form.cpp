// The organisation item transfer window: its lists of bag slots, the placement cells, the counted
// answers, the confirm of each layout and the messages they send.
#include "features/organisations/item_transfer_form.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/commerce_services.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs a window that copies the own bags into per-tab lists and turns the player's choices into
// messages. A left release or a drag puts a piece on a placement cell, and Confirm later sends
// what the cells hold; a right click asks for a count, and the answer commits that many equal
// entries and sends them at once. Both paths meet in an entry's availability, which ShownEntry
// checks, so a placed or committed piece vanishes from its list while the bag slot stays
// untouched. The drop event must run before the pick, because it leaves the target cell in
// pendingRow and pendingColumn. This pointer lets a late count answer find the window again.
TDox_ItemForm* Dox_ItemForm = nullptr;
bool (*ItemTransferRefusesStorage)(uint16_t item) = nullptr;

namespace {

// The constant exists for its initialiser, which registers the factory during static
// initialisation. A window made by name gets the donation layout and is not stored in Dox_ItemForm
// here.
const bool kItemFormRegistered = RegisterWindowFactory(
    "TDox_ItemForm", []() -> Tqo_GrBasic* { return new TDox_ItemForm(TDox_ItemForm::kMaterialDonation); });

constexpr int32_t kCellSize = 36;
// A step of 40 with cells of 36 leaves a gap of 4 pixels between neighbours.
constexpr int32_t kCellStep = 40;
// The bytes of the count behind each item id of a medicine deposit (152/152), on the confirm and the
// counted path alike: the chest's contents come back as (16-bit id, 16-bit count) records.
constexpr int32_t kMedicineCountBytes = 2;
constexpr uint16_t kTitleColour = 0x07FF;
constexpr uint16_t kRowColour = 0xFFE0;
constexpr uint16_t kNumberColour = 0xFFFF;
constexpr uint16_t kHintColour = 0xFE04;
constexpr size_t kPoisonArt = 8;

// A run of consecutive ids of one material; the offset from `first` is the index into `values`, so
// inserting a value shifts the worth of every later id in the run.
struct TDonationRange {
  uint16_t first;
  int32_t material;
  std::vector<int32_t> values;  // in id order from `first`
};
// Id 44153 is offset 2 in the first run: material 0, value 15. Id 44168 needs its own row because
// 44162 to 44167 belong to no run and cannot be donated.
const TDonationRange kDonations[] = {
    {44151, 0, {60, 30, 15, 8, 4, 1}},
    {44001, 1, {60, 30, 16, 8, 4, 2, 1}},
    {44008, 2, {60, 30, 16, 8, 4, 2, 1, 200, 100, 50, 25, 13, 7, 4}},
    {44157, 3, {10, 40, 80, 150, 300}},
    {44168, 3, {300}},
};

// Both ends are included.
bool In(uint16_t id, uint16_t first, uint16_t last) {
  return id >= first && id <= last;
}

int32_t RecordOf(uint16_t id) {
  return ItemRecordOfNumber(id);
}

// The definition byte at offset 132 (the use class the poison tabs read).
uint8_t UseClassOf(uint16_t id) {
  return ItemClassOfRecord(RecordOf(id));
}

uint8_t TransferClassOf(uint16_t id) {
  return ItemTransferClassOfRecord(RecordOf(id));
}

// The bound transfer classes are refused by every layout; class 9 only when placing, a counted donation
// or deposit lets it pass.
bool RefusedClass(uint8_t transferClass, bool placing) {
  return IsBoundTransferClass(transferClass) && (placing || transferClass != 9);
}

// Identifies one piece in the messages: id and second value with the low byte first, then the
// grade. Id 44001 (0xABE1) starts with the bytes E1 AB. Pieces are joined without separators, so
// the field order and widths are part of the message format.
std::string ItemReference(uint16_t id, uint16_t second, uint8_t grade) {
  return Int16ToLeBytes(id) + Int16ToLeBytes(second) + CodeBytes({grade});
}

std::string ItemName(uint16_t id) {
  return ItemNameOfRecord(RecordOf(id));
}

// Without an own role the level counts as 0.
int32_t OwnPoisonLevel() {
  return qo_Role != nullptr ? qo_Role->BasicSkills[kPoisonArt].level : 0;
}

// A number right-aligned on `right` at 8 pixels a digit.
void DrawRightNumber(int32_t right, int32_t y, int64_t value) {
  // The value 1250 has four characters, so its text starts 32 pixels left of `right`; a minus sign
  // takes up one place as well.
  const std::string text = std::to_string(value);
  DrawSmallWidgetText(right - 8 * static_cast<int32_t>(text.size()), y, 1, kNumberColour, 0, 120, 20, text);
}

void ShowTooltip(uint16_t id, uint16_t second, uint8_t grade, int32_t x, int32_t y) {
  if (ItemServices != nullptr) ItemServices->ShowItemTooltip(id, second, grade, x, y, -1);
}

}  // namespace

// The outputs are written only on success, so callers set them beforehand. For 44012 the 44001 run
// is passed over (offset 11, seven values) and the 44008 run answers with offset 4: material 2,
// value 4.
bool DonationOf(uint16_t id, int32_t& material, int32_t& value) {
  for (const TDonationRange& range : kDonations) {
    // The lower bound is tested first, so the offset compared with the size is never negative.
    if (id < range.first || id - range.first >= static_cast<int32_t>(range.values.size())) continue;
    material = range.material;
    value = range.values[static_cast<size_t>(id - range.first)];
    return true;
  }
  return false;
}

bool IsMedicineChestItem(uint16_t id) {
  return In(id, 40805, 40813) || In(id, 44213, 44217) || In(id, 55004, 55027) || In(id, 55601, 55605) ||
         In(id, 55701, 55717);
}

// --- TDox_ItemImage --------------------------------------------------------------------------------

TDox_ItemImage::TDox_ItemImage(TDox_ItemForm& form, int32_t cellColumn, int32_t cellRow)
    : Tqo_TipImage(&form), column(cellColumn), row(cellRow), form_(form) {
  empty = true;
  // The drop only passes on its target; the piece itself follows from this cell's column and row
  // when MouseUp calls PickEntry.
  onDrop = [this](TObject*, TObject* target) { form_.OnItemDropped(target); };
}

// The cell keeps no entry of its own. Asking the form again at every paint and press means that
// scrolling, a tab change or a new availability needs no notice to the cells.
void TDox_ItemImage::Refresh() {
  const ItemListEntry* entry = form_.ShownEntry(column, row);
  empty = entry == nullptr;
  pictureId = entry != nullptr ? entry->itemId : 0;
}

void TDox_ItemImage::Paint() {
  Refresh();
  if (empty) return;
  Tqo_Image::Paint();
  // The tooltip needs more than 400 ms of hovering. Clearing the flag afterwards shows it once per
  // hover instead of at every frame.
  if (!hovering || FrameTick - hoverStart <= kTooltipDelayMs) return;
  hovering = false;
  // An entry is expected here, since Refresh found one for this same cell earlier in this paint.
  const ItemListEntry* entry = form_.ShownEntry(column, row);
  const TPoint origin = ImageOrigin();
  ShowTooltip(entry->itemId, entry->secondValue, entry->grade, origin.X + left, origin.Y + top);
}

void TDox_ItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  hovering = false;
  // Refreshed before the base handler, so that the press works on the entry shown now and not on
  // the one last painted.
  Refresh();
  Tqo_Image::MouseDown(shift, x, y);
}

void TDox_ItemImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  // Read before the base call, because the pick must go by the state at the release. The base call
  // also delivers the drop, which has to set the form's target before PickEntry uses it.
  const bool wasDragging = dragging;
  Tqo_Image::MouseUp(shift, x, y);
  if (wasDragging) form_.PickEntry(column, row);
}

void TDox_ItemImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  form_.RightClickEntry(column, row);
}

// --- TDox_PutOnImage -------------------------------------------------------------------------------

TDox_PutOnImage::TDox_PutOnImage(TDox_ItemForm& form, int32_t cellRow, int32_t cellColumn)
    : Tqo_TipImage(&form), row(cellRow), column(cellColumn), form_(form) {
  empty = true;
}

// Copies the piece's values, so the cell holds no link to the list entry. Marking that entry as
// placed is left to PlaceEntry.
void TDox_PutOnImage::Take(const ItemListEntry& entry, uint8_t tab) {
  itemId = entry.itemId;
  secondValue = entry.secondValue;
  grade = entry.grade;
  sourceTab = tab;
  pictureId = itemId;
  empty = itemId == 0;
}

// Empties the cell without touching the list. The entry's state has to be settled first, because
// SetPlacedEntryState finds it through the fields wiped here.
void TDox_PutOnImage::Clear() {
  itemId = 0;
  secondValue = 0;
  grade = 0;
  sourceTab = 0;
  pictureId = 0;
  empty = true;
}

void TDox_PutOnImage::Paint() {
  if (!Filled()) return;
  Tqo_Image::Paint();
  if (!hovering || FrameTick - hoverStart <= TDox_ItemImage::kTooltipDelayMs) return;
  hovering = false;
  const TPoint origin = ImageOrigin();
  ShowTooltip(itemId, secondValue, grade, origin.X + left, origin.Y + top);
}

void TDox_PutOnImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  hovering = false;
  Tqo_Image::MouseDown(shift, x, y);
}

void TDox_PutOnImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  const bool wasDragging = dragging;
  Tqo_Image::MouseUp(shift, x, y);
  // An empty cell has nothing to give back, so its release does nothing further.
  if (wasDragging && Filled()) form_.ReturnPlaced(*this);
}

// --- TDox_ItemForm ---------------------------------------------------------------------------------

TDox_ItemForm::TDox_ItemForm(uint8_t layout) : type(layout >= 1 && layout <= 4 ? layout : kFactionStore) {
  // The base class has no say in the layout: `type` is settled in the initialiser list, and the
  // sizes, pictures and widgets below all depend on it.
  SetBorder(0);
  titleHeight = 0;
  visible = false;
  // Starting the gap at creation makes Confirm ignore presses during the window's first second.
  lastConfirmTick = GetTickCount();
  const bool simplified = IsSimplifiedChinese(false);
  const std::string suffix = simplified ? "s" : "";
  const bool poison = type == kPoisonCoating;
  if (poison) {
    SetBounds(230, 30, 362, 482);
  } else if (type == kFactionStore) {
    SetBounds(256, 40, 373, 435);
  } else {
    SetBounds(130, 40, 549, 435);
  }
  framePicture = FindInterfacePictureId(poison ? "psn001" : "ivt001");
  if (poison) overlayPicture = FindInterfacePictureId("psn002" + suffix);
  const int32_t listLeft = poison ? 69 : 66;
  const int32_t listTop = poison ? 134 : 210;

  // Tabs: all four in types 2 and 4, tab 4 alone in types 1 and 3.
  static constexpr const char* kPoisonTabPictures[] = {"psn004", "psn005", "psn003", "psn006"};
  for (int32_t t = 1; t <= kTabs; ++t) {
    // The skipped tabs stay null in `tabs`, which is why later code tests the pointer before using
    // a button.
    if ((type == kMaterialDonation || type == kMedicineChest) && t != 4) continue;
    auto* tab = new Tqo_TabButton(this);
    tab->tag = t;
    const std::string picture =
        poison ? std::string(kPoisonTabPictures[t - 1]) + suffix : Format("tab%03d", t) + suffix;
    tab->pictureId = FindInterfacePictureId(picture);
    if (type == kMaterialDonation || type == kMedicineChest) {
      PlaceCell(tab, 216, 187, 56, 20);
    } else {
      // The tabs start at x 66, 116, 166 and 216, so tab 4 sits at the same x as the lone tab of
      // the other two layouts.
      PlaceCell(tab, 16 + 50 * t, poison ? 112 : 187, 56, 20);
    }
    tab->onClick = [this](TObject*, int32_t number) { OnTabClick(number); };
    tabs[static_cast<size_t>(t - 1)] = tab;
  }
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* cell = new TDox_ItemImage(*this, c, r);
      PlaceCell(cell, listLeft + kCellStep * c, listTop + kCellStep * r, kCellSize, kCellSize);
      // Stored row by row: column 2 of row 3 is index 17, drawn 80 pixels right of and 120 below
      // the list's corner.
      cells[static_cast<size_t>(r * kColumns + c)] = cell;
    }
  }
  if (type == kMaterialDonation || type == kMedicineChest) {
    for (int32_t r = 0; r < kPlaceRows; ++r) {
      for (int32_t c = 0; c < kPlaceColumns; ++c) {
        auto* cell = new TDox_PutOnImage(*this, r, c);
        PlaceCell(cell, 318 + kCellStep * c, 79 + kCellStep * r, kCellSize, kCellSize);
        // PickEntry computes row * kPlaceColumns + column into this vector, so the cells must be
        // appended row by row.
        placeCells.push_back(cell);
      }
    }
  } else if (poison) {
    // The pair has a fixed meaning: cell 0 takes pieces from tabs 1 and 3, cell 1 from tabs 2 and
    // 4. CanPairPoison and Confirm rely on this order.
    for (int32_t c = 0; c < 2; ++c) {
      auto* cell = new TDox_PutOnImage(*this, 0, c);
      PlaceCell(cell, c == 0 ? 113 : 208, 326, kCellSize, kCellSize);
      placeCells.push_back(cell);
    }
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  PlaceCell(scrollBar, 269, poison ? 130 : 205, 26, 166);
  scrollBar->onChange = [this](TObject*) { OnScroll(); };
  // The faction store has no placement cells to confirm or cancel; it sends directly from the
  // count answer.
  if (type != kFactionStore) {
    okButton = new Tqo_Button(this);
    okButton->pictureId = FindInterfacePictureId("saf001");
    cancelButton = new Tqo_Button(this);
    cancelButton->pictureId = FindInterfacePictureId("saf002");
    PlaceCell(okButton, poison ? 102 : 333, poison ? 384 : 342, 56, 30);
    PlaceCell(cancelButton, poison ? 199 : 405, poison ? 384 : 342, 56, 30);
    okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
    cancelButton->onClick = [this](TObject*, int32_t) { CancelPlaced(); };
  }
  auto* close = new Tqo_CloseButton(this);
  close->pictureId = FindInterfacePictureId("cls002");
  close->ownerClosesItself = true;
  close->onClick = [this](TObject*, int32_t) { Close(); };
  if (poison) {
    PlaceCell(close, 320, 35, 16, 20);
  } else {
    // In the faction store Paint draws the frame's part from column 484 on at 306, so the close
    // button moves left along with it.
    PlaceCell(close, type == kFactionStore ? 307 : 484, 40, 16, 20);
  }
  closeBox = close;
  // `tag` is the current tab number that CurrentTab returns, from 1 to 4. The layouts with a
  // single tab keep it at 4 for good, since OnTabClick ignores them.
  tag = type == kMaterialDonation || type == kMedicineChest ? 4 : 1;
  if (Tqo_TabButton* initial = tabs[static_cast<size_t>(tag - 1)]) initial->SetSelected(true);
}

TDox_ItemForm::~TDox_ItemForm() {
  // The global is cleared only when it points here, so destroying another instance leaves the open
  // window registered.
  if (Dox_ItemForm == this) Dox_ItemForm = nullptr;
}

void TDox_ItemForm::PlaceCell(Tqo_GrBasic* widget, int32_t x, int32_t y, int32_t width, int32_t height) {
  widget->SetBounds(x, y, width, height);
}

void TDox_ItemForm::SetModal(bool flag) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(flag, this);
}

void TDox_ItemForm::OpenWithAmounts(const std::string& body) {
  // Compacting comes before BuildLists, because the lists are copies of the slots and would not
  // follow a later move.
  if (type != kPoisonCoating && qo_Role != nullptr) qo_Role->CompactBags();
  SetAmounts(body);
  BuildLists();
  UpdateScrollRange();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
  SetVisible(true);
  SetModal(false);
}

void TDox_ItemForm::SetAmounts(const std::string& body) {
  // Only whole 4-byte fields are read: a cut-short last field is left alone.
  for (size_t i = 0; i < static_cast<size_t>(kMaterials) && (i + 1) * 4 <= body.size(); ++i) {
    // Going through uint32_t keeps an amount with its top bit set positive in the 64-bit stock: FF
    // FF FF FF becomes 4294967295, not -1. A body of 10 bytes fills two amounts.
    stock[i] = static_cast<uint32_t>(ByteStringToLongInt(std::string_view(body).substr(i * 4, 4)));
  }
}

void TDox_ItemForm::Close() {
  CloseOpenedWindow(this, Dox_ItemForm);
}

// Rebuilding discards every placed and committed mark. The lists are cleared before the role is
// checked, so without an own role they end up empty.
void TDox_ItemForm::BuildLists() {
  for (auto& list : lists) list.clear();
  if (qo_Role == nullptr) return;
  const Tqo_Role& role = *qo_Role;
  const auto add = [](std::vector<ItemListEntry>& list, const BagSlot& slot) {
    // Empty slots count towards the limit too where a layout adds slots unfiltered. They keep
    // their position in the list, and ShownEntry shows a blank cell for them.
    if (static_cast<int32_t>(list.size()) >= kListCapacity) return;
    ItemListEntry entry;
    entry.itemId = slot.item;
    entry.secondValue = slot.valueWord;
    entry.grade = slot.uses;
    entry.slotState = slot.state;
    entry.availability = slot.state == 0 || slot.state == 128 ? kEntryAvailable : kEntryUnavailable;
    list.push_back(entry);
  };
  // Bags are numbered from 1 while BagLength is indexed from 0. The clamp keeps a negative or
  // oversized length from reading outside the bag.
  const auto each = [&role](int32_t bag, auto&& visit) {
    const Bag& slots = role.BagAt(bag);
    const int32_t length = std::clamp(role.BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
    for (int32_t i = 0; i < length; ++i) visit(slots[static_cast<size_t>(i)]);
  };
  const int32_t poisonLevel = OwnPoisonLevel();
  switch (type) {
    case kMaterialDonation:
      // Slots are taken unfiltered, so pieces that cannot be donated are listed as well and get
      // refused when placed or counted.
      each(4, [&](const BagSlot& s) { add(List(4), s); });
      break;
    case kPoisonCoating:
      for (int32_t bag = 1; bag <= 2; ++bag) {
        each(bag, [&](const BagSlot& s) {
          if (In(s.item, 11001, 19999) && UseClassOf(s.item) == 1) add(List(1), s);
        });
      }
      // One bag feeds three lists. The id ranges do not overlap, so a slot enters at most one of
      // them; tabs 2 and 4 also require the own poison level to reach the item's required value.
      each(3, [&](const BagSlot& s) {
        const int32_t need = ItemRequiredValueOfRecord(RecordOf(s.item));
        if (In(s.item, 46001, 46999) && need <= poisonLevel) add(List(2), s);
        if (In(s.item, 31001, 34999) && UseClassOf(s.item) == 2) add(List(3), s);
        if (In(s.item, 43001, 43999) && need <= poisonLevel) add(List(4), s);
      });
      break;
    case kMedicineChest:
      for (int32_t bag = 3; bag <= 4; ++bag) {
        each(bag, [&](const BagSlot& s) {
          if (IsMedicineChestItem(s.item)) add(List(4), s);
        });
      }
      break;
    default:
      for (int32_t bag = 1; bag <= kTabs; ++bag) each(bag, [&](const BagSlot& s) { add(List(bag), s); });
      break;
  }
}

void TDox_ItemForm::UpdateScrollRange() {
  for (int32_t t = 0; t < kTabs; ++t) {
    const int32_t count = static_cast<int32_t>(lists[static_cast<size_t>(t)].size());
    // The last row may be scrolled up to the top: 23 entries make (23 + 4) / 5 = 5 rows, so the
    // last first row is 4. An empty list gives -1, raised to 0. The 4 and 5 follow from kColumns
    // and must change with it.
    lastFirstRow[static_cast<size_t>(t)] = std::max(0, (count + 4) / 5 - 1);
  }
  const size_t current = static_cast<size_t>(CurrentTab() - 1);
  // The tabs share one scroll bar, so it is given the current tab's range together with the
  // position remembered for that tab.
  scrollBar->SetRange(0, lastFirstRow[current], firstRow[current]);
}

ItemListEntry* TDox_ItemForm::ShownEntry(int32_t column, int32_t row) {
  const int32_t tab = CurrentTab();
  if (tab < 1 || tab > kTabs) return nullptr;
  // With first row 2, the cell in row 1 and column 3 shows index (2 + 1) * 5 + 3 = 18.
  const int64_t index = (int64_t{firstRow[static_cast<size_t>(tab - 1)]} + row) * kColumns + column;
  std::vector<ItemListEntry>& list = List(tab);
  if (index < 0 || index >= kListCapacity || index >= static_cast<int64_t>(list.size())) return nullptr;
  ItemListEntry& entry = list[static_cast<size_t>(index)];
  // A placed or committed entry leaves a blank cell and keeps its index, so the pieces after it do
  // not shift. The returned pointer leads into the list and must not be kept across BuildLists.
  if (entry.itemId == 0 || !IsEntryAvailable(entry) || !IsEntryUsable(entry, tab)) return nullptr;
  return &entry;
}

bool TDox_ItemForm::IsEntryUsable(const ItemListEntry& entry, int32_t tab) const {
  // The mask drops the top bit, so state 128 counts as 0 and passes.
  if ((entry.slotState & 0x7F) >= 16) return false;
  // The id rule matters for the faction store alone: tab 3 of the poison layout holds ids 31001 to
  // 34999, and the other two layouts stay on tab 4.
  return tab != 3 || !In(entry.itemId, 47037, 47072);
}

// Tab 1 pairs with tab 2 and tab 3 with tab 4. Just the opposite cell is examined: if the second
// cell holds a piece from tab 4, tab 3 may be placed and tab 1 may not. Whether the own cell is
// free is for the caller to check.
bool TDox_ItemForm::CanPairPoison(int32_t tab) const {
  if (placeCells.size() < 2) return false;
  const TDox_PutOnImage& first = *placeCells[0];
  const TDox_PutOnImage& second = *placeCells[1];
  switch (tab) {
    case 1:
      return !second.Filled() || second.sourceTab == 2;
    case 2:
      return !first.Filled() || first.sourceTab == 1;
    case 3:
      return !second.Filled() || second.sourceTab == 4;
    case 4:
      return !first.Filled() || first.sourceTab == 3;
    default:
      return false;
  }
}

void TDox_ItemForm::PickEntry(int32_t column, int32_t row) {
  ItemListEntry* entry = ShownEntry(column, row);
  if (entry == nullptr) return;
  const int32_t tab = CurrentTab();
  if (type == kFactionStore) {
    PostTicker(GB("按右键可输入数量"));
    return;
  }
  // The target cell follows from the tab here, so a plain click and a drop on the matching cell
  // end the same way and pendingRow plays no part.
  if (type == kPoisonCoating) {
    if ((tab == 1 || tab == 3) && !placeCells[0]->Filled() && CanPairPoison(tab)) {
      PlaceEntry(*placeCells[0], *entry, tab);
    } else if ((tab == 2 || tab == 4) && !placeCells[1]->Filled() && CanPairPoison(tab)) {
      PlaceEntry(*placeCells[1], *entry, tab);
    }
  } else if (pendingRow == kNoTarget) {
    // Without a drop target the piece goes to the first free cell; if none is free, nothing
    // happens.
    for (TDox_PutOnImage* cell : placeCells) {
      if (cell->Filled()) continue;
      PlaceEntry(*cell, *entry, tab);
      break;
    }
  } else {
    // Row 2 and column 3 give index 11 of the 24 cells.
    const size_t index = static_cast<size_t>(pendingRow) * kPlaceColumns + pendingColumn;
    if (index < placeCells.size()) PlaceEntry(*placeCells[index], *entry, tab);
  }
  // The target serves one pick; after it a plain click looks for the first free cell again.
  pendingRow = kNoTarget;
}

void TDox_ItemForm::OnItemDropped(TObject* target) {
  auto* cell = dynamic_cast<TDox_PutOnImage*>(target);
  if (cell == nullptr || cell->parent != this) return;
  if (type == kPoisonCoating) {
    const int32_t tab = CurrentTab();
    const bool itemTab = tab == 1 || tab == 3;
    // Pieces from tabs 1 and 3 fit the first cell alone, those from tabs 2 and 4 the second.
    if (!CanPairPoison(tab) || (itemTab ? cell != placeCells[0] : cell != placeCells[1])) return;
    // The occupant goes back to its list first, because PickEntry fills a poison cell only when it
    // is empty.
    if (cell->Filled()) ReturnPlaced(*cell);
  } else if (type == kMaterialDonation || type == kMedicineChest) {
    if (cell->Filled()) ReturnPlaced(*cell);
  } else {
    return;
  }
  // This only notes the target. PickEntry, called later in the same release, does the placing.
  pendingRow = static_cast<uint8_t>(cell->row);
  pendingColumn = static_cast<uint8_t>(cell->column);
}

bool TDox_ItemForm::PlaceEntry(TDox_PutOnImage& cell, ItemListEntry& entry, int32_t tab) {
  if (type == kFactionStore) return false;
  int32_t material = 0;
  int32_t value = 0;
  // DonationOf serves as the test here; the amounts it writes are not used, since AddDonationValue
  // looks them up again.
  if (type == kMaterialDonation && (tab != 4 || !DonationOf(entry.itemId, material, value))) {
    PostTicker(GB("此物品不能捐"));
    return false;
  }
  if (type == kMedicineChest && tab != 4) return false;
  if (RefusedClass(TransferClassOf(entry.itemId), true)) {
    PostTicker(GB("此物品不能捐"));
    return false;
  }
  cell.Take(entry, static_cast<uint8_t>(tab));
  entry.availability = kEntryPlaced;
  // The total rises as soon as a piece is placed; SetPlacedEntryState takes the value off again if
  // the piece returns to its list.
  if (type == kMaterialDonation) AddDonationValue(entry.itemId, 1);
  return true;
}

void TDox_ItemForm::SetPlacedEntryState(const TDox_PutOnImage& cell, uint8_t availability) {
  // A cleared cell has source tab 0 and stops here.
  if (cell.sourceTab < 1 || cell.sourceTab > kTabs) return;
  for (ItemListEntry& entry : List(cell.sourceTab)) {
    // Matching goes by value, as the cell holds no pointer. Equal pieces are interchangeable, so
    // with two of them placed, the first call changes one and the next call the other.
    if (entry.itemId != cell.itemId || entry.secondValue != cell.secondValue || entry.grade != cell.grade ||
        entry.availability != kEntryPlaced)
      continue;
    entry.availability = availability;
    // Committing leaves the total alone, so pieces already sent still count in it.
    if (type == kMaterialDonation && availability == kEntryAvailable) AddDonationValue(cell.itemId, -1);
    return;
  }
}

void TDox_ItemForm::ReturnPlaced(TDox_PutOnImage& cell) {
  // The list entry comes first, because it is found through the fields that Clear wipes.
  SetPlacedEntryState(cell, kEntryAvailable);
  cell.Clear();
}

void TDox_ItemForm::AddDonationValue(uint16_t id, int32_t count) {
  int32_t material = 0;
  int32_t value = 0;
  // Returning one piece of 44152 calls this with -1 and lowers the total of material 0 by 30.
  if (DonationOf(id, material, value)) donated[static_cast<size_t>(material)] += int64_t{value} * count;
}

// Slot state and availability are left out, so the copy made at the right click still matches its
// entries after their availability has changed.
bool TDox_ItemForm::Selected(const ItemListEntry& entry) const {
  return entry.itemId == selected.itemId && entry.secondValue == selected.secondValue &&
         entry.grade == selected.grade;
}

int32_t TDox_ItemForm::CountAvailableInTab(int32_t tab) {
  if (tab < 1 || tab > kTabs) return 0;
  int32_t n = 0;
  for (const ItemListEntry& entry : List(tab)) {
    if (IsEntryAvailable(entry) && Selected(entry)) ++n;
  }
  return n;
}

int32_t TDox_ItemForm::CountAvailableMedicine() {
  return CountAvailableInTab(4);
}

int32_t TDox_ItemForm::CommitSelected(int32_t tab, int64_t count) {
  if (tab < 1 || tab > kTabs) return 0;
  int32_t committed = 0;
  for (ItemListEntry& entry : List(tab)) {
    // A count of zero or less commits nothing. Asking for 10 with three equal entries available
    // commits three, so messages must carry the returned number and not the one typed.
    if (committed >= count) break;
    if (!IsEntryAvailable(entry) || !Selected(entry)) continue;
    entry.availability = kEntryCommitted;
    if (type == kMaterialDonation) AddDonationValue(entry.itemId, 1);
    ++committed;
  }
  return committed;
}

void TDox_ItemForm::RightClickEntry(int32_t column, int32_t row) {
  const ItemListEntry* entry = ShownEntry(column, row);
  if (entry == nullptr) return;
  // A copy, because the answer arrives later and works from these values instead of a pointer into
  // the list.
  selected = *entry;
  if (selected.itemId == 0) return;
  const std::string name = ItemName(selected.itemId);
  const uint8_t transferClass = TransferClassOf(selected.itemId);
  const auto ask = [](const std::string& prompt, void (TDox_ItemForm::*answer)(bool, int32_t)) {
    if (qo_TextInputForm == nullptr) return;
    // The answer finds the window again: a window closed while the question was open takes none.
    qo_TextInputForm->AskNumber(prompt, 0, [answer](bool ok, int32_t count) {
      if (Dox_ItemForm != nullptr) (Dox_ItemForm->*answer)(ok, count);
    });
  };
  int32_t material = 0;
  int32_t value = 0;
  switch (type) {
    case kMaterialDonation:
      if (!DonationOf(selected.itemId, material, value) || RefusedClass(transferClass, false)) {
        PostTicker(GB("此物品不能捐"));
        return;
      }
      ask(GB("请输入要捐「") + name + GB("」的数量"), &TDox_ItemForm::OnDonationCountEntered);
      break;
    case kMedicineChest:
      if (RefusedClass(transferClass, false)) {
        PostTicker(GB("此物品不能捐"));
        return;
      }
      ask(GB("请输入要存放「") + name + GB("」的数量") + Format("(1..%d)", CountAvailableMedicine()),
          &TDox_ItemForm::OnMedicineCountEntered);
      break;
    case kFactionStore:
      if (ItemTransferRefusesStorage != nullptr && ItemTransferRefusesStorage(selected.itemId)) {
        PostTicker(GB("此物品不可储存"));
        return;
      }
      // A refusal ends the request without a ticker line from this window.
      if (CommerceServices != nullptr &&
          CommerceServices->RefuseActivatedItem(selected.itemId, selected.secondValue, selected.grade))
        return;
      // Counted when the question is asked; it appears in the prompt and later caps the answer.
      selectedAvailable = CountAvailableInTab(CurrentTab());
      ask(GB("请输入要存放「") + name + GB("」的数量") +
              Format("(1..%d)", static_cast<int32_t>(selectedAvailable)),
          &TDox_ItemForm::OnFactionStoreCountEntered);
      break;
    default:
      break;
  }
}

void TDox_ItemForm::OnDonationCountEntered(bool ok, int32_t count) {
  if (!ok || count < 0) return;
  // The limit of 255 keeps the committed number within the single byte it is sent in.
  if (count > kMostCount) {
    PostTicker(GB("数量过多"));
    return;
  }
  const int32_t committed = CommitSelected(4, count);
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendZoneItemCmd(14, 0,
                                  ItemReference(selected.itemId, selected.secondValue, selected.grade) +
                                      CodeBytes({static_cast<uint8_t>(committed)}));
  }
}

void TDox_ItemForm::SendMedicine(const std::vector<std::pair<uint16_t, int32_t>>& counts) {
  if (qo_MsgSender == nullptr) return;
  // Until the server has sent the chest's contents (184/151, the own role's item counts) a deposit
  // asks for them first.
  if (qo_Role == nullptr || !qo_Role->ItemCountsReceived) qo_MsgSender->SendGameCmd(151, std::string());
  std::string fields;
  for (const auto& [id, n] : counts) {
    // Ties the constant to the 16-bit write below. Three pieces of 44213 (0xACB5) become B5 AC 03
    // 00.
    static_assert(kMedicineCountBytes == 2);
    fields += Int16ToLeBytes(id) + Int16ToLeBytes(static_cast<uint16_t>(n));
  }
  qo_MsgSender->SendGameCmd(152, fields);
}

void TDox_ItemForm::OnMedicineCountEntered(bool ok, int32_t count) {
  if (ok) {
    if (count > kMostCount) {
      PostTicker(GB("数量过多"));
    } else {
      const int32_t committed = CommitSelected(4, count);
      if (count >= 0) SendMedicine({{selected.itemId, committed}});
    }
  }
  // Reached on every path: after a deposit, a refused count and a cancelled question.
  SetModal(true);
}

void TDox_ItemForm::OnFactionStoreCountEntered(bool ok, int32_t count) {
  if (ok) {
    // A larger answer is cut down instead of refused: 10 typed with 3 available gives 3. Zero and
    // negative answers send nothing.
    const int64_t n = std::min<int64_t>(count, selectedAvailable);
    if (n > 0) {
      const int32_t committed = CommitSelected(CurrentTab(), n);
      if (qo_MsgSender != nullptr) {
        // The count takes 16 bits here, as a list can hold up to 310 equal entries, more than one
        // byte can carry.
        qo_MsgSender->SendSectCmd(17, ItemReference(selected.itemId, selected.secondValue, selected.grade) +
                                          Int16ToLeBytes(static_cast<uint16_t>(committed)));
      }
    }
  }
  SetModal(true);
}

void TDox_ItemForm::Confirm() {
  if (type == kFactionStore) return;
  const uint32_t now = GetTickCount();
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to 0x00000100
  // it is 512 ms, still inside the gap.
  if (now - lastConfirmTick < kConfirmGapMs) return;
  if (type == kPoisonCoating) {
    if (placeCells.size() < 2 || !placeCells[0]->Filled() || !placeCells[1]->Filled()) return;
    const TDox_PutOnImage& a = *placeCells[0];
    const TDox_PutOnImage& b = *placeCells[1];
    if (qo_MsgSender != nullptr) {
      // The order of the two references tells the pieces apart: the first cell's piece, then the
      // second's.
      qo_MsgSender->SendGameCmd(2, ItemReference(a.itemId, a.secondValue, a.grade) +
                                       ItemReference(b.itemId, b.secondValue, b.grade));
    }
    // Closing comes last, as `a` and `b` refer to cells of this window.
    Close();
    return;
  }
  std::string references;
  std::vector<std::pair<uint16_t, int32_t>> counts;
  // One pass prepares both message forms: donations name each piece in full, medicine is counted
  // by id alone. Cells holding 44213, 44213 and 40805 give the counts (44213, 2) and (40805, 1).
  for (TDox_PutOnImage* cell : placeCells) {
    if (!cell->Filled()) continue;
    references += ItemReference(cell->itemId, cell->secondValue, cell->grade);
    auto found =
        std::find_if(counts.begin(), counts.end(), [cell](const auto& c) { return c.first == cell->itemId; });
    if (found == counts.end()) {
      counts.emplace_back(cell->itemId, 1);
    } else {
      ++found->second;
    }
    // Has to happen while the cell still holds its piece, since the entry is found by the cell's
    // values.
    SetPlacedEntryState(*cell, kEntryCommitted);
  }
  if (counts.empty()) return;
  if (type == kMaterialDonation) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendZoneItemCmd(2, 0, references);
  } else {
    SendMedicine(counts);
  }
  // The gap restarts only after something was sent; a press with empty cells does not delay the
  // next one.
  lastConfirmTick = now;
  // Cleared and not returned, so the entries stay committed and out of the lists.
  for (TDox_PutOnImage* cell : placeCells) cell->Clear();
}

// Gives back the pieces still on the cells, along with their donation values. Entries already
// committed are not affected, and the window stays open.
void TDox_ItemForm::CancelPlaced() {
  if (type == kFactionStore) return;
  for (TDox_PutOnImage* cell : placeCells) {
    if (cell->Filled()) ReturnPlaced(*cell);
  }
}

void TDox_ItemForm::OnTabClick(int32_t tab) {
  if (type != kPoisonCoating && type != kFactionStore) return;
  if (tab < 1 || tab > kTabs) return;
  tag = tab;
  for (int32_t t = 1; t <= kTabs; ++t) {
    if (Tqo_TabButton* button = tabs[static_cast<size_t>(t - 1)]) button->SetSelected(t == tab);
  }
  // The scroll bar still has the previous tab's range and position until this call.
  UpdateScrollRange();
}

void TDox_ItemForm::OnScroll() {
  const int32_t tab = CurrentTab();
  if (tab < 1 || tab > kTabs) return;
  // Storing the position is enough to scroll, because the list cells look up their entries again
  // at each paint.
  firstRow[static_cast<size_t>(tab - 1)] = scrollBar->position;
}

void TDox_ItemForm::Paint() {
  const int32_t x = left;
  const int32_t y = top;
  if (type == kFactionStore) {
    DrawInterfacePicturePart(framePicture, x, y, TRect{0, 0, 306, 435}, true);
    // The frame's columns 306 to 484, where the other layouts have their placement cells, are left
    // out, and the right edge is drawn directly beside the list.
    DrawInterfacePicturePart(framePicture, x + 306, y, TRect{484, 0, 549, 435}, true);
    DrawWidgetText(2, x + 132, y + 40, 1, kTitleColour, 0, 200, 24, GB("门派物品"));
    DrawSmallWidgetText(x + 65, y + 379, 1, kHintColour, 0, 250, 20, GB("按右键可输入数量"));
    return;
  }
  DrawInterfacePicture(framePicture, x, y, true);
  if (type == kPoisonCoating) {
    DrawInterfacePicture(overlayPicture, x + 90, y + 43, true);
    return;
  }
  if (type != kMaterialDonation) return;
  DrawSmallWidgetText(x + 100, y + 45, 1, kTitleColour, 0, 240, 20, GB("目前组织总坛物资总量"));
  DrawWidgetText(2, x + 348, y + 45, 1, kTitleColour, 0, 200, 24, GB("组织情报"));
  DrawSmallWidgetText(x + 66, y + 70, 1, kTitleColour, 0, 260, 20, GB(" 种类       数量       捐量"));
  // The order must match the material numbers in kDonations, which also index `stock` and
  // `donated`.
  static constexpr const char* kMaterialNames[] = {"木材", "石头", "钢铁", "炭火"};
  for (int32_t m = 0; m < kMaterials; ++m) {
    const int32_t rowY = y + 90 + 20 * m;
    DrawSmallWidgetText(x + 66, rowY, 1, kRowColour, 0, 60, 20, Utf8ToGb(kMaterialNames[m]));
    DrawRightNumber(x + 206, rowY, stock[static_cast<size_t>(m)]);
    // Covers pieces now on the cells as well as those committed since the window was created.
    DrawRightNumber(x + 290, rowY, donated[static_cast<size_t>(m)]);
  }
}

void OpenItemTransferWindow(int32_t type, const std::string& body) {
  // With no window manager nothing is created, so no window is left without an owner.
  if (Dox_ItemForm != nullptr || qo_MenuHandler == nullptr) return;
  // The type is narrowed to a byte before the constructor checks its range, so 0 or 9 opens the
  // faction store layout.
  Dox_ItemForm = new TDox_ItemForm(static_cast<uint8_t>(type));
  // The window joins the manager before OpenWithAmounts, which asks that manager for focus and
  // modality.
  qo_MenuHandler->AddWindow(Dox_ItemForm);
  Dox_ItemForm->OpenWithAmounts(body);
}
