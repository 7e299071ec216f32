// The trade item selection: the bag tabs and their scrolling, the choice of a bag slot under the item
// rules of commerce, the chosen table and the offer of the whole table.
#include "features/companions/item_select_form.h"

#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "common/item_triple.h"
#include "common/language.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/item_rules.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Gathers items from the own bags into a table and offers them together in a pet trade. The
// window's tag names the current bag and firstRows keeps a scroll row for each bag; together they
// turn a clicked bag cell into a bag slot. Choosing copies the slot's values into the table and
// marks the slot in the role's own bag, so the marks have to be released while the table still
// holds those values. The window registers itself by name with the window factory during static
// initialisation.
const bool kItemSelectRegistered =
    RegisterWindowFactory("Tfy_ItemSelectForm", []() -> Tqo_GrBasic* { return new Tfy_ItemSelectForm; });

constexpr uint8_t kItemSelectOffer = 1;
constexpr uint8_t kItemSelectBagKind = 3;
constexpr uint8_t kItemSelectChosenKind = 4;

// Hands back the button it was given, so the constructor can make, place and store a button in one
// statement.
Tqo_Button* ItemSelectButton(Tqo_Button* button, const std::string& picture, int32_t x, int32_t y, int32_t w,
                             int32_t h) {
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  button->visible = true;
  return button;
}

}  // namespace

Tfy_ItemSelectForm::Tfy_ItemSelectForm() {
  SetBounds(100, 30, 549, 435);
  backgroundPicture = FindInterfacePictureId("ivt001");
  pictureId = backgroundPicture;
  // Has to be set before UpdateScrollRanges below, which leaves the scroll bar alone when the tag
  // is outside 1..4.
  tag = 1;
  const bool simplified = IsSimplifiedChinese(false);
  closeBox = ItemSelectButton(new Tqo_DoCloseButton(this), "cls002", 484, 38, 16, 20);
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { CloseBoxClick(); };
  okButton = ItemSelectButton(new Tqo_Button(this), "saf001", 333, 342, 56, 30);
  okButton->onClick = [this](TObject*, int32_t) { OkClick(); };
  cancelButton = ItemSelectButton(new Tqo_Button(this), "saf002", 405, 342, 56, 30);
  cancelButton->onClick = [this](TObject*, int32_t) { CancelClick(); };
  for (int32_t i = 0; i < kBags; ++i) {
    auto* tab = new Tqo_TabButton(this);
    // Simplified Chinese uses pictures with an s at the end, such as tab001s in place of tab001.
    // The tabs are 56 wide but stand 50 apart, so neighbours overlap by 6: the first covers 66 to
    // 122 and the second starts at 116.
    ItemSelectButton(tab, Format(simplified ? "tab%03ds" : "tab%03d", i + 1), 66 + 50 * i, 187, 56, 20);
    tab->tag = i + 1;
    tab->onClick = [this](TObject*, int32_t) { TabChanged(); };
    tabs[static_cast<size_t>(i)] = tab;
  }
  for (int32_t r = 0; r < kBagRows; ++r) {
    for (int32_t c = 0; c < kBagColumns; ++c) {
      auto* cell = new Tfy_PetItemImage(this, 66 + 40 * c, 210 + 40 * r, c, r, kItemSelectBagKind, 0);
      // The cell pointer is captured by value, since the local variable ends with each pass of the
      // loop while the handler lives on.
      cell->onDrop = [this, cell](TObject*, TObject*) { CellDropped(*cell); };
      bagCells[static_cast<size_t>(r * kBagColumns + c)] = cell;
    }
  }
  for (int32_t r = 0; r < kChosenRows; ++r) {
    for (int32_t c = 0; c < kChosenColumns; ++c) {
      // Bag and chosen cells differ in their last two arguments: PetCellEntry tells them apart by
      // kind, CellDropped by side.
      auto* cell = new Tfy_PetItemImage(this, 320 + 40 * c, 80 + 40 * r, c, r, kItemSelectChosenKind, 1);
      cell->onDrop = [this, cell](TObject*, TObject*) { CellDropped(*cell); };
      chosenCells[static_cast<size_t>(r * kChosenColumns + c)] = cell;
    }
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(269, 205, 26, 166);
  scrollBar->visible = true;
  scrollBar->onChange = [this](TObject*) { ScrollChanged(); };
  tabs[0]->SetSelected(true);
  UpdateScrollRanges();
  ClearChosen();
  // Shown by Open.
  visible = false;
}

void Tfy_ItemSelectForm::Open() {
  ClearChosen();
  if (qo_MenuHandler == nullptr) return;
  // A hide still queued from a close in the same tick would hide the window again.
  qo_MenuHandler->UnqueueHide(this);
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

void Tfy_ItemSelectForm::Close() {
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

// Empties the table without touching the slot marks in the bag. Where items may still be set
// aside, ReleaseAll is the one to call, as the entries are needed to find their slots.
void Tfy_ItemSelectForm::ClearChosen() {
  chosen.fill({});
}

// Reads the window's tag and not the sender, so the tag must already name the new tab when this
// runs. The ranges are worked out afresh first, because the bag may have changed since the tab was
// last shown.
void Tfy_ItemSelectForm::TabChanged() {
  for (Tqo_TabButton* tab : tabs) tab->SetSelected(tab->tag == tag);
  UpdateScrollRanges();
  if (tag >= 1 && tag <= kBags)
    scrollBar->SetRange(0, highestRows[static_cast<size_t>(tag - 1)],
                        firstRows[static_cast<size_t>(tag - 1)]);
}

void Tfy_ItemSelectForm::UpdateScrollRanges() {
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    const int32_t used = qo_Role != nullptr ? qo_Role->BagLength[static_cast<size_t>(bag - 1)] : 0;
    // Rounds the used slots up to whole rows, then takes one off so that the last row can scroll
    // to the top. With 23 slots used, 27 / 5 is 5 rows and the highest first row is 4; an empty
    // bag gives -1, which the next line raises to 0.
    const int32_t highest = (used + 4) / kBagColumns - 1;
    highestRows[static_cast<size_t>(bag - 1)] = highest > 0 ? highest : 0;
  }
  if (tag < 1 || tag > kBags) return;
  scrollBar->SetMax(highestRows[static_cast<size_t>(tag - 1)]);
  scrollBar->SetPosition(firstRows[static_cast<size_t>(tag - 1)]);
}

void Tfy_ItemSelectForm::ScrollChanged() {
  // Kept for each bag, so a return to a tab finds its old scroll place.
  if (tag >= 1 && tag <= kBags) firstRows[static_cast<size_t>(tag - 1)] = scrollBar->position;
}

void Tfy_ItemSelectForm::CellDropped(const Tfy_PetItemImage& cell) {
  if (cell.side == 1) {
    TPetTradeEntry& entry = Chosen(cell.column, cell.row);
    if (entry.item == 0) return;
    // The mark is released before the fields are cleared, because the slot is found again by these
    // three values; the entry keeps no slot number.
    Tfy_PetTradeForm::ReleaseSlotMark(entry.item, entry.secondValue, entry.grade);
    entry.item = 0;
    entry.secondValue = 0;
    entry.grade = 0;
    entry.spare = 0;
    return;
  }
  if (tag < 1 || tag > kBags) return;
  // With first row 3, a click on the cell in row 2, column 4 means slot (3 + 2) * 5 + 4 = 29.
  ChooseBagSlot(tag, (firstRows[static_cast<size_t>(tag - 1)] + cell.row) * kBagColumns + cell.column);
}

void Tfy_ItemSelectForm::ChooseBagSlot(int32_t bag, int32_t slot) {
  // Only a slot the bag grid lists can be chosen: a set-aside slot (state 21) is not chosen twice.
  if (qo_Role == nullptr || bag < 1 || bag > kBags || slot < 0 || slot > kLastChoosableSlot ||
      slot >= qo_Role->BagLength[static_cast<size_t>(bag - 1)] ||
      !TVO_SellsHandle::IsSlotOfferable(bag, slot))
    return;
  // A reference into the role's own bag, so the state written at the end takes effect there at
  // once. Bags count from 1 here, while BagLength is indexed from 0.
  BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  if (!CanTransferItem(held.item, kTransferTrade)) {
    PostTicker(GB("此物品不可拍卖"), 0);
    return;
  }
  // Refused without a notice, unlike an item that may not be traded.
  if (ItemDefinitionOfId(held.item).Price < 0) return;
  // Comes before the mark: if the table is full the slot keeps its state, otherwise it would be
  // set aside with no entry to release it.
  if (!AddChosen(held.item, held.valueWord, held.uses)) return;
  held.state = kSlotChosen;
}

// Equal items are not merged; each takes an entry of its own. Item 0 means an empty entry, so a
// gap left by an item given back is the first to be filled again.
bool Tfy_ItemSelectForm::AddChosen(uint16_t item, uint16_t secondValue, uint8_t grade) {
  for (TPetTradeEntry& entry : chosen) {
    if (entry.item != 0) continue;
    entry.item = item;
    entry.secondValue = secondValue;
    entry.grade = grade;
    return true;
  }
  return false;
}

void Tfy_ItemSelectForm::ReleaseAll() {
  for (TPetTradeEntry& entry : chosen) {
    if (entry.item != 0) Tfy_PetTradeForm::ReleaseSlotMark(entry.item, entry.secondValue, entry.grade);
    entry = {};
  }
}

void Tfy_ItemSelectForm::OkClick() {
  if (fy_PetTradeForm == nullptr) return;
  std::vector<ItemTriple> offer;
  offer.reserve(chosen.size());
  for (const TPetTradeEntry& entry : chosen) {
    // Empty entries go into the offer as well, so it has 24 places and each item keeps its
    // position in the table.
    offer.push_back(ItemTriple{entry.item, entry.secondValue, entry.grade});
    // The table itself stays filled here; the next Open empties it.
    if (entry.item != 0) Tfy_PetTradeForm::ReleaseSlotMark(entry.item, entry.secondValue, entry.grade);
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetTradeItems(kItemSelectOffer, offer);
  Close();
}

// The release comes first, since Close only ends modality and queues the hiding and leaves the
// slot marks as they are.
void Tfy_ItemSelectForm::CancelClick() {
  ReleaseAll();
  Close();
}

void Tfy_ItemSelectForm::CloseBoxClick() {
  ReleaseAll();
}

// False means the cell has nothing to show. Bag cells are looked up in the current bag from its
// scroll row, chosen cells directly in the table, after a range check because Chosen does none.
bool Tfy_ItemSelectForm::PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  if (cell.kind == kItemSelectBagKind) {
    if (tag < 1 || tag > kBags) return false;
    return PetBagCellEntry(tag, firstRows[static_cast<size_t>(tag - 1)], cell, entry);
  }
  if (cell.column < 0 || cell.column >= kChosenColumns || cell.row < 0 || cell.row >= kChosenRows)
    return false;
  const TPetTradeEntry& held = Chosen(cell.column, cell.row);
  if (held.item == 0) return false;
  entry = TPetCellEntry{held.item, held.secondValue, held.grade, -1};
  return true;
}

void Tfy_ItemSelectForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

void Tfy_ItemSelectForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The background is already drawn at this point; without the claim the children and the raised
  // tab are left out.
  if (!ClaimWindowArea(manager)) return;
  PaintChildren(manager);
  if (tag >= 1 && tag <= kBags) tabs[static_cast<size_t>(tag - 1)]->Paint();
}
