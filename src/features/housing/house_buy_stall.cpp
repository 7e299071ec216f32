// The house buy stall window and its order dialog: the goods list, the occupant's clicks, posting an
// order and the stall's close.
#include "features/housing/house_buy_stall.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/housing_services.h"
#include "services/ticker.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the house stall's goods list and order cells, lets the occupant post orders, and hands
// sales and withdrawals to the house confirmation dialog. A click on a row stores the entry in the
// stall's book and opens the number dialog, which finds that entry again through the global stall
// pointer when it confirms. Presses on the order cells instead copy the order into the shared home
// handle, from which the confirmation takes its data. Both windows live behind one global pointer
// each, so the openers reuse a window that is still open.
Tmav_RegraterForm* mav_RegraterForm = nullptr;
Tmav_InPutQForm* mav_InPutQForm = nullptr;

namespace {

constexpr int32_t kStallCellsLeft = 403;
constexpr int32_t kStallCellsTop = 88;
constexpr int32_t kStallEditorWidth = 132;
constexpr int32_t kStallEditorDigits = 16;

// The constant exists only so that the registration runs during static initialisation; the factory
// then makes the window by its class name.
const bool kRegraterRegistered =
    RegisterWindowFactory("Tmav_RegraterForm", []() -> Tqo_GrBasic* { return new Tmav_RegraterForm; });
const bool kInPutQRegistered =
    RegisterWindowFactory("Tmav_InPutQForm", []() -> Tqo_GrBasic* { return new Tmav_InPutQForm; });

uint32_t StallOwnId() {
  return qo_Role != nullptr ? qo_Role->OwnId : 0;
}

}  // namespace

Tmav_RegraterForm::Tmav_RegraterForm() {
  SetBounds(135, 58, 571, 418);
  background_ = FindInterfacePictureId("home10");
  panel_ = FindInterfacePictureId("home20");
  auto* close = MakePictureButton<Tqo_CloseButton>(this, 463, 36, 16, 16, "cls002");
  close->ownerClosesItself = true;
  close->onClick = [this](TObject*, int32_t) { CloseStall(); };
  list =
      MakeHouseListParts(this, book.scroll, {356, 83, 356, 329, 16, 20, "pad002", "pad003", 351, "scr003"});
  Tmav_homeHandle& handle = HomeHandle();
  // Set before the cells are made below, so that they come up showing the stall's orders;
  // CloseStall puts the mode back to 1.
  handle.ItemCellMode = 2;
  handle.ItemCellsEnabled = 1;
  if (HousingServices != nullptr) HousingServices->MakeHouseItemCells(this, kStallCellsLeft, kStallCellsTop);
}

Tmav_RegraterForm::~Tmav_RegraterForm() {
  // The test keeps the destruction of one window from wiping the pointer to another one, and
  // leaves no pointer to a freed window.
  if (mav_RegraterForm == this) mav_RegraterForm = nullptr;
}

void Tmav_RegraterForm::ShowStall() {
  // The catalogue must be filled before this call, because the row count is taken from it once
  // here. The thumb is placed last since its position follows from the scroll state. With 30
  // entries the list opens on entries 0 to 9.
  book.scroll.top = 0;
  book.scroll.SetCount(static_cast<int32_t>(book.catalogue.size()));
  PlaceHouseListThumb(list, book.scroll);
  ShowOpenedWindow(this);
}

void Tmav_RegraterForm::CloseStall() {
  HomeHandle().ItemCellMode = 1;
  CloseOpenedWindow(this, mav_RegraterForm);
  // Sent last and without using any member, because the window has already been closed.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd29();
}

// Columns count with both edges, rows without their lower edge. With the window at (135, 58), x
// runs from 269 to 359 and row 2 from y 199 to 214; 215 to 225 is the gap before row 3 and gives
// -1.
int32_t Tmav_RegraterForm::RowAt(int32_t x, int32_t y) const {
  if (x < left + kRowLeft || x > left + kRowRight) return -1;
  for (int32_t r = 0; r < book.scroll.drawnRows; ++r) {
    const int32_t rowTop = top + kRowTop + kRowStep * r;
    if (y >= rowTop && y < rowTop + kRowHeight) return r;
  }
  return -1;
}

void Tmav_RegraterForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(panel_, left + 288, top + 79, true);
  DrawHouseTitle(left + 226, top + 20, kColourBlue, GB("收购摊"));
  DrawHouseText(left + 90, top + 62, kColourYellow, GB("项目"));
  DrawHouseText(left + 150, top + 62, kColourYellow, GB("品    名"));
  DrawHouseText(left + 235, top + 62, kColourYellow, GB("数量"));
  DrawHouseText(left + 276, top + 62, kColourYellow, GB("金额"));
}

void Tmav_RegraterForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  for (int32_t r = 0; r < book.scroll.drawnRows; ++r) {
    // Row r shows entry top + r, and the number drawn is one higher: with top 20, row 3 shows
    // entry 23 as "24".
    const int32_t e = book.scroll.top + r;
    // Rows past the last entry show an empty name and zero amounts.
    static const TPurchaseCatalogueEntry kNoEntry;
    const bool inList = e >= 0 && static_cast<size_t>(e) < book.catalogue.size();
    const TPurchaseCatalogueEntry& entry = inList ? book.catalogue[static_cast<size_t>(e)] : kNoEntry;
    const int32_t y = top + kRowTop + kRowStep * r;
    const bool lit = r == hovered;
    const uint16_t ink = lit ? kColourYellow : kColourWhite;
    const uint16_t back = lit ? kColourRed : 0;
    DrawHouseText(left + 88, y, kColourWhite, Format("%d", e + 1));
    DrawHouseText(left + kRowLeft, y, ink, entry.name, back);
    DrawHouseText(left + 235, y, ink, Format("%u", entry.count), back);
    DrawHouseText(left + 276, y, ink, Format("%u", entry.amount), back);
    // The name of an ordered entry is drawn a second time in yellow over the first, so it stands
    // out without the mouse on it; its count and amount keep the row's normal colour.
    if (entry.ordered) DrawHouseText(left + kRowLeft, y, kColourYellow, entry.name);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_RegraterForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The occupant and the order limit are tested before the row, so a click that hits no row also
  // brings these notices.
  if (!IsCurrentHouseOccupant(HomeHandle(), StallOwnId())) {
    PostTicker(GB("你不是收购摊主人 无法点选此栏位"));
    return;
  }
  if (book.OrderedCount() >= static_cast<int32_t>(TPurchaseOrderBook::kOrders)) {
    PostTicker(GB("你已经超过收购数量"));
    return;
  }
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int32_t entry = book.scroll.top + row;
  if (static_cast<size_t>(entry) >= book.catalogue.size()) return;
  // Stored before the dialog opens, since the dialog gets no entry passed and asks the book for
  // the selected one. An entry already ordered becomes the selection too, though no dialog
  // follows.
  book.selected = entry;
  if (book.catalogue[static_cast<size_t>(entry)].ordered) {
    PostTicker(GB("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选"));
    return;
  }
  OpenInPutQForm();
}

Tmav_InPutQForm::Tmav_InPutQForm() {
  SetBounds(300, 200, 192, 192);
  SetBorder(8);
  background_ = FindInterfacePictureId(HousePictureName("home13s", "home13"));
  countEditor = MakeAccountEditor<Tqo_Editor>(this, 15, 48, kStallEditorWidth, kStallEditorDigits, "");
  amountEditor = MakeAccountEditor<Tqo_Editor>(this, 15, 118, kStallEditorWidth, kStallEditorDigits, "");
  for (Tqo_Editor* editor : {countEditor, amountEditor}) editor->SetTextColor(kColourYellow);
  // Enter walks from the count to the amount and there confirms, while Tab only switches between
  // the two editors. The next line copies this handler, so it has to follow this assignment.
  countEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { FocusElement(amountEditor); };
  countEditor->onTab = countEditor->onEnter;
  amountEditor->onTab = [this](TObject*, uint16_t&, TShiftState) { FocusElement(countEditor); };
  amountEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  okButton = MakePictureButton<Tqo_Button>(this, 25, 150, 48, 20, HousePictureName("flw002s", "flw002"));
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 107, 150, 48, 20, HousePictureName("flw003s", "flw003"));
  cancelButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
}

Tmav_InPutQForm::~Tmav_InPutQForm() {
  if (mav_InPutQForm == this) mav_InPutQForm = nullptr;
}

void Tmav_InPutQForm::ShowForm() {
  SetVisible(true);
  OpenModalWindow(*this, countEditor);
}

void Tmav_InPutQForm::Confirm() {
  uint32_t typedCount = 0;
  uint32_t typedAmount = 0;
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  switch (TPurchaseOrderBook::CheckOrderInput(countEditor->Text(), amountEditor->Text(), money, typedCount,
                                              typedAmount)) {
    // Unreadable digits empty both editors, whereas a refusal for money or limits keeps the typed
    // text for correction. The dialog stays open in both cases.
    case TOrderInputCheck::BadDigits:
      countEditor->Clear();
      amountEditor->Clear();
      PostTicker(GB("请输入正确数字"));
      return;
    case TOrderInputCheck::Refused:
      PostTicker(GB("你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"));
      return;
    case TOrderInputCheck::Accepted:
      break;
  }
  Tmav_RegraterForm* stall = mav_RegraterForm;
  const TPurchaseCatalogueEntry* entry = stall != nullptr ? stall->book.SelectedEntry() : nullptr;
  count = typedCount;
  amount = typedAmount;
  item = entry != nullptr ? entry->item : 0;
  CloseForm();
  // Without a stall window or a selected entry the dialog just closes, and no slot is taken.
  if (entry == nullptr) return;
  const uint8_t slot = stall->book.TakeFreeSlot();
  // Slot 0 means that no order slot is free; the dialog is already closed when this notice
  // appears.
  if (slot == 0) {
    PostTicker(GB("你已经超过收购数量"));
    return;
  }
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendServiceCmd17(slot, item, static_cast<uint16_t>(count), amount);
}

void Tmav_InPutQForm::CloseForm() {
  CloseOpenedWindow(this, mav_InPutQForm);
}

void Tmav_InPutQForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
}

Tmav_RegraterForm* OpenRegraterForm() {
  return OpenedOrMadeWindow(mav_RegraterForm);
}

void OpenInPutQForm() {
  // Without a window manager there is no dialog, and the call does nothing.
  if (Tmav_InPutQForm* dialog = OpenedOrMadeWindow(mav_InPutQForm)) dialog->ShowForm();
}

namespace {

// The stall order a furniture cell shows: two columns of six rows; null outside the twelve.
const TPurchaseOrder* StallCellOrder(const TPurchaseOrderBook& book, const Tmav_FurnitureItemImage& cell) {
  // The column must be limited here, or column 2 of row 0 would pass as column 0 of row 1. Rows
  // need no upper limit of their own: row 5, column 1 gives index 11, the last order, and row 6
  // gives 12, which the size test turns into null.
  if (cell.column < 0 || cell.column > 1 || cell.row < 0) return nullptr;
  const size_t index = static_cast<size_t>(cell.row * 2 + cell.column);
  return index < book.orders.size() ? &book.orders[index] : nullptr;
}

}  // namespace

bool Tmav_RegraterForm::FurnitureCellEntry(const Tmav_FurnitureItemImage& cell, TFurnitureCellEntry& entry) {
  const TPurchaseOrder* order = StallCellOrder(book, cell);
  if (order == nullptr) return false;
  // An order slot with item 0 is handed over as well; false means only that the cell lies outside
  // the twelve.
  entry = {order->item, order->values.word, order->values.byte, order->values.value};
  return true;
}

void Tmav_RegraterForm::FurnitureCellPressed(const Tmav_FurnitureItemImage& cell, bool right) {
  const TPurchaseOrder* order = StallCellOrder(book, cell);
  if (order == nullptr) return;
  Tmav_homeHandle& home = HomeHandle();
  const bool keeper = IsCurrentHouseOccupant(home, StallOwnId());
  // The two buttons exclude each other by role: the keeper may only withdraw with the right one,
  // everyone else may only sell with the left one.
  if (!right && keeper) {
    PostTicker(GB("你是收购摊主人 无法点选此栏位左键"));
    return;
  }
  if (right && !keeper) {
    PostTicker(GB("你不是收购摊主人 无法点选此栏位右键"));
    return;
  }
  // The confirmation dialog takes its texts and the slot it sends from these handle fields, so
  // they are filled before it is shown. For an empty slot (item 0) they are overwritten too, but
  // no dialog appears.
  home.ConfirmMode = right ? 4 : 3;
  home.StallSlotNo = order->slot;
  home.StallItemName = order->name;
  home.StallCount = static_cast<int32_t>(order->count);
  home.StallMoney = order->amount;
  if (order->item != 0 && HousingServices != nullptr) HousingServices->ShowHouseConfirmation();
}
