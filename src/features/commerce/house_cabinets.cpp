// The house cabinets: the cells both kinds keep, the handles' lives with their messages 157, and the
// two windows with their cells, checks, scrolling and drawing.
#include "features/commerce/house_cabinets.h"

#include <algorithm>
#include <memory>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "features/commerce/item_rules.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Opens, mirrors and closes the two house cabinets, moving items between the own character's bags
// and up to 40 cabinet cells. OpenHouseCabinet builds a handle, which builds its window, shows it
// and asks the server for the contents. A drop on a cell goes from the window to the handle, which
// changes its cells at once and sends the move. Handle and window point at each other, so
// whichever goes first must clear the other's pointer. The owner pointers decide a handle's life,
// while the globals only point at it.
ZEB_PlayerBoxHandle* PlayerBoxHandle = nullptr;
ZEB_PlayerBookHandle* PlayerBookHandle = nullptr;

namespace {

// Sub-codes of message 157: 6 asks for the contents, 7 puts an item in, 8 takes one out.
constexpr uint8_t kCabinetAskCode = 6;
constexpr uint8_t kCabinetPutCode = 7;
constexpr uint8_t kCabinetTakeCode = 8;
constexpr uint8_t kCabinetCellKind = 3;  // a cell that drags its item
constexpr int32_t kCabinetCellPitch = 40;
// Bags are numbered from 1, so this is BagAt(3) but BagLength[2].
constexpr int32_t kCabinetManualBag = 3;
constexpr uint16_t kCabinetWaistPack = 40943;
// Refused by the sundries cabinet only when they are dropped from bag 3; PutFromBag does not
// compare other bags with this list.
constexpr uint16_t kCabinetKeptItems[] = {48012, 48013, 48015};
constexpr uint16_t kCabinetTitleInk = 0x001F;
constexpr uint16_t kCabinetPromptInk = 0xFFE0;
constexpr uint8_t kCabinetLargeFont = 2;
constexpr uint8_t kCabinetPlainFont = 0;

// These own the handles. PlayerBoxHandle and PlayerBookHandle are plain pointers to the same
// objects, and each handle's destructor empties its global, so a reset here leaves no dangling
// global.
std::unique_ptr<ZEB_PlayerBoxHandle> boxOwner;
std::unique_ptr<ZEB_PlayerBookHandle> bookOwner;

// Runs during static initialisation. A window made by these factories has no owner, so its handle
// is null; that is why the close buttons, cell entries and drops test handle before using it.
const bool kCabinetsRegistered =
    RegisterWindowFactory("ZEB_PlayerBoxItemForm",
                          []() -> Tqo_GrBasic* { return new ZEB_PlayerBoxItemForm; }) &&
    RegisterWindowFactory("ZEB_PlayerBookItemForm",
                          []() -> Tqo_GrBasic* { return new ZEB_PlayerBookItemForm; });

// A bar of the client's layout (26 x 166, "scr001", "scr002", thumb "scr003") at (x, y) of the window.
Tqo_ScrollBar* MakeCabinetBar(Tqo_Form* window, int32_t x, int32_t y) {
  auto* bar = new Tqo_ScrollBar(window);
  // Must come before SetBounds, which passes the bar's own width and height back in and so keeps
  // the size the layout gave it.
  bar->UseClientLayout();
  bar->SetBounds(x, y, bar->width, bar->height);
  // An empty range until the real one is known: UpdateBagScrollRange sets the bag bar's,
  // SetCabinetRows the cabinet bar's.
  bar->SetRange(0, 0, 0);
  bar->SetVisible(true);
  return bar;
}

// The two buttons and the close box, each closing the cabinet.
template <typename TWindow>
void MakeCabinetClosers(TWindow* window, int32_t firstX, int32_t secondX, int32_t buttonY, int32_t closeX) {
  window->firstButton = MakePictureButton<Tqo_Button>(window, firstX, buttonY, 74, 32, "pad020");
  window->secondButton = MakePictureButton<Tqo_Button>(window, secondX, buttonY, 74, 32, "pad021");
  window->closeBox = MakePictureButton<Tqo_CloseButton>(window, closeX, 30, 16, 16, "cls002");
  window->closeBox->ownerClosesItself = true;
  for (Tqo_Button* button :
       {window->firstButton, window->secondButton, static_cast<Tqo_Button*>(window->closeBox)})
    button->onClick = [window](TObject*, int32_t) {
      // handle is read at the click, not captured, because DropCabinetWindow empties it while the
      // window may still be waiting to be freed; a late click then does nothing.
      if (window->handle != nullptr) window->handle->CloseCabinet();
    };
}

// The cabinet's rows: size 2 shows 8 rows (first row 0 to 4), any other 4 (the bar does not move).
void SetCabinetBarRows(Tqo_ScrollBar* bar, int32_t& firstRow, int32_t size) {
  // Back to the top on each size change, so a first row left from an 8-row view cannot carry over.
  // For size 2 the range ends at 8 - 4 = 4, where the four shown rows are rows 4 to 7.
  firstRow = 0;
  bar->SetRange(0, size == 2 ? kCabinetRows - kCabinetShownRows : 0, 0);
}

// Fills entry from the cabinet cell behind a shown one: with first row 4, shown row 3 reads row 7,
// the last. False, with entry untouched, for no cabinet, a cell out of range or an empty one.
bool CabinetCellEntry(const TZebCabinet* cabinet, int32_t firstRow, const Tfy_PetItemImage& cell,
                      TPetCellEntry& entry) {
  if (cabinet == nullptr) return false;
  const TCabinetCell* held = cabinet->CellAt(cell.column, firstRow + cell.row);
  if (held == nullptr || held->item == 0) return false;
  entry = TPetCellEntry{held->item, held->secondValue, held->grade, -1};
  return true;
}

void DrawCabinetTexts(const Tqo_Form& window, int32_t titleX, const std::string& title, int32_t promptY) {
  DrawWidgetText(kCabinetLargeFont, window.left + titleX, window.top + 50, 1, kCabinetTitleInk, 0, 200, 18,
                 title);
  DrawWidgetText(kCabinetPlainFont, window.left + 58, window.top + promptY, 1, kCabinetPromptInk, 0, 400, 18,
                 GB("请点选欲存放或提领的物品"));
}

// Destroys a handle: its window leaves the window manager and is freed by its queue.
template <typename THandle>
void DropCabinetWindow(THandle& handle) {
  auto* window = handle.form;
  // Both links are cut before the window is let go. With form null a second call, such as the
  // destructor's after CloseCabinet, returns early; with window->handle null the window's
  // destructor does not reach back into a handle that may be gone by then.
  handle.form = nullptr;
  if (window == nullptr) return;
  window->handle = nullptr;
  if (qo_MenuHandler == nullptr) {
    delete window;
    return;
  }
  // Removed first, then queued instead of deleted here, since the call can come from the onClick
  // of one of this window's own buttons.
  qo_MenuHandler->RemoveWindow(window);
  qo_MenuHandler->QueueFree(window);
}

template <typename THandle>
void ShowCabinetWindow(THandle& handle) {
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->AddWindow(handle.form);
  qo_MenuHandler->SetWindowVisible(handle.form, true);
}

void AskCabinetContents(uint8_t furniture) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPlayerBoxCmd(kCabinetAskCode, furniture);
}

// Takes the number rather than the handle because CloseCabinet calls it after the handle may have
// been freed.
void SendCabinetClose(uint8_t furniture) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPlayerBoxCmd14(furniture);
}

}  // namespace

// --- TZebCabinet

void TZebCabinet::ClearCells() {
  cells = {};
  itemCount = 0;
}

// Doubles as the bounds check for TakeItem, SetCell and CabinetCellEntry: they test for null
// before indexing cells themselves.
const TCabinetCell* TZebCabinet::CellAt(int32_t column, int32_t row) const {
  if (!Within(column, 0, kCabinetColumns - 1) || !Within(row, 0, kCabinetRows - 1)) return nullptr;
  return &cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Searches by item id alone, so a cell emptied by TakeItem counts as free although its other
// values remain; the whole cell is overwritten here. The cell and the count change without waiting
// for the server's answer.
bool TZebCabinet::PutItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  for (auto& row : cells) {
    for (TCabinetCell& cell : row) {
      if (cell.item != 0) continue;
      cell = TCabinetCell{item, secondValue, grade, 0};
      ++itemCount;
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendPlayerBoxSlot(/*subCode=*/kCabinetPutCode, /*boxNumber=*/furnitureNumber,
                                        /*itemNumber=*/item, /*secondValue=*/secondValue, /*grade=*/grade);
      return true;
    }
  }
  return false;
}

// Does not touch itemCount, so until the count is lowered elsewhere a full cabinet still reads 40
// and the windows refuse further puts.
void TZebCabinet::TakeItem(int32_t column, int32_t row) {
  const TCabinetCell* found = CellAt(column, row);
  if (found == nullptr || found->item == 0) return;
  TCabinetCell& cell = cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendPlayerBoxSlot(/*subCode=*/kCabinetTakeCode, /*boxNumber=*/furnitureNumber,
                                    /*itemNumber=*/cell.item, /*secondValue=*/cell.secondValue,
                                    /*grade=*/cell.grade);
  // Only after the send, which reads the id from this cell. Once it is 0, a second drop on the
  // same cell sends nothing.
  cell.item = 0;
}

// Column and row count from 1 here, unlike in CellAt: column 5, row 8 writes cells[7][4], and a 0
// becomes -1 and is ignored. An item of 0 empties the cell. itemCount is left alone, so whoever
// fills the cells must set it as well.
void TZebCabinet::SetCell(int32_t column, int32_t row, uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (CellAt(column - 1, row - 1) == nullptr) return;
  cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] =
      TCabinetCell{item, secondValue, grade, 0};
}

// --- ZEB_PlayerBoxItemImage

ZEB_PlayerBoxItemImage::ZEB_PlayerBoxItemImage(Tqo_GrBasic* parent, int32_t x, int32_t y, int32_t column,
                                               int32_t row, uint8_t mode)
    : Tfy_PetItemImage(parent, x, y, column, row, kCabinetCellKind, mode) {}

// --- the handles

ZEB_PlayerBoxHandle::ZEB_PlayerBoxHandle(uint8_t furniture) : TZebCabinet(furniture) {
  ClearCells();
  form = new ZEB_PlayerBoxItemForm(this);
  form->UpdateBagScrollRange();
  ShowCabinetWindow(*this);
  // Asked last, when cells and window exist to take the answer. The global is still null at this
  // point; OpenHouseCabinet sets it once the constructor has returned.
  AskCabinetContents(furnitureNumber);
}

// Sends nothing to the server; only CloseCabinet reports the closing.
ZEB_PlayerBoxHandle::~ZEB_PlayerBoxHandle() {
  DropCabinetWindow(*this);
  if (PlayerBoxHandle == this) PlayerBoxHandle = nullptr;
}

void ZEB_PlayerBoxHandle::CloseCabinet() {
  // Copied first because the reset below can destroy this object, and furnitureNumber with it.
  const uint8_t furniture = furnitureNumber;
  DropCabinetWindow(*this);
  if (PlayerBoxHandle == this) PlayerBoxHandle = nullptr;
  if (boxOwner.get() == this) boxOwner.reset();  // frees this handle: nothing of it is used below
  SendCabinetClose(furniture);
}

ZEB_PlayerBookHandle::ZEB_PlayerBookHandle(uint8_t furniture) : TZebCabinet(furniture) {
  // Before the window is made, so the manual cells have their list when they are first drawn.
  Reset();
  form = new ZEB_PlayerBookItemForm(this);
  ShowCabinetWindow(*this);
  AskCabinetContents(furnitureNumber);
}

ZEB_PlayerBookHandle::~ZEB_PlayerBookHandle() {
  DropCabinetWindow(*this);
  if (PlayerBookHandle == this) PlayerBookHandle = nullptr;
}

void ZEB_PlayerBookHandle::Reset() {
  ClearCells();
  manuals = {};
  // Without an own role the manuals list stays empty, but the cabinet cells can still be used.
  if (qo_Role == nullptr) return;
  const Bag& bag = qo_Role->BagAt(kCabinetManualBag);
  // The recorded length is limited to the bag's real size, so a negative or too large value cannot
  // index outside it.
  const int32_t used =
      std::clamp(qo_Role->BagLength[kCabinetManualBag - 1], 0, static_cast<int32_t>(bag.size()));
  for (int32_t i = 0; i < used; ++i) {
    const BagSlot& slot = bag[static_cast<size_t>(i)];
    if (IsBook(slot.item)) AddBagBook(slot.item, slot.valueWord, slot.uses);
  }
}

// Fills two columns per row, so the third manual lands in row 1, column 0; a seventh finds no room
// and is dropped from the list. Changes only this list, never the bag, and sends nothing.
void ZEB_PlayerBookHandle::AddBagBook(uint16_t item, uint16_t secondValue, uint8_t grade) {
  for (auto& row : manuals) {
    for (TCabinetCell& cell : row) {
      if (cell.item != 0) continue;
      cell = TCabinetCell{item, secondValue, grade, 0};
      return;
    }
  }
}

// Same order as the box's CloseCabinet: copy the number, drop the window, empty the global, free
// the handle, then send.
void ZEB_PlayerBookHandle::CloseCabinet() {
  const uint8_t furniture = furnitureNumber;
  DropCabinetWindow(*this);
  if (PlayerBookHandle == this) PlayerBookHandle = nullptr;
  if (bookOwner.get() == this) bookOwner.reset();  // frees this handle: nothing of it is used below
  SendCabinetClose(furniture);
}

void OpenHouseCabinet(bool bookcase, uint8_t furniture) {
  if (bookcase) {
    // Reset before make_unique: assigning directly would build the new handle and its window while
    // the old ones still stood. The old one goes without a closing message. The other kind of
    // cabinet stays open.
    bookOwner.reset();
    bookOwner = std::make_unique<ZEB_PlayerBookHandle>(furniture);
    PlayerBookHandle = bookOwner.get();
  } else {
    boxOwner.reset();
    boxOwner = std::make_unique<ZEB_PlayerBoxHandle>(furniture);
    PlayerBoxHandle = boxOwner.get();
  }
}

void FreeHouseCabinets() {
  boxOwner.reset();
  bookOwner.reset();
}

// --- ZEB_PlayerBoxItemForm

ZEB_PlayerBoxItemForm::ZEB_PlayerBoxItemForm(ZEB_PlayerBoxHandle* owner) : handle(owner) {
  SetBounds(100, 30, 619, 418);
  background_ = FindInterfacePictureId("home15");
  // Set before UpdateBagScrollRange below, which reads the current tab from it.
  tag = 1;
  MakeCabinetClosers(this, 169, 377, 332, 570);
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t b = 1; b <= kBags; ++b) {
    auto* tab = MakePictureButton<Tqo_TabButton>(this, 50 * b + 23, 100, 56, 20,
                                                 Format("tab%03d", b) + (simplified ? "s" : ""));
    tab->tag = b;
    // b is captured by value, so each tab keeps its own number, 1 to 4.
    tab->onClick = [this, b](TObject*, int32_t) { TabChanged(b); };
    tabs[static_cast<size_t>(b - 1)] = tab;
  }
  tabs[0]->SetSelected(true);
  for (int32_t row = 0; row < kBagRows; ++row) {
    for (int32_t column = 0; column < kBagColumns; ++column) {
      auto* bagCell =
          new ZEB_PlayerBoxItemImage(this, kCabinetCellPitch * column + 79, kCabinetCellPitch * row + 126,
                                     column, row, ZEB_PlayerBoxItemImage::kCharacterSide);
      auto* cabinetCell =
          new ZEB_PlayerBoxItemImage(this, kCabinetCellPitch * column + 335, kCabinetCellPitch * row + 124,
                                     column, row, ZEB_PlayerBoxItemImage::kCabinetSide);
      // Row by row: row 2, column 3 is index 13. Both sides share the index because both show 5 x
      // 4 cells.
      const size_t index = static_cast<size_t>(row * kBagColumns + column);
      bagCells[index] = bagCell;
      cabinetCells[index] = cabinetCell;
      for (ZEB_PlayerBoxItemImage* cell : {bagCell, cabinetCell})
        cell->onDrop = [this, cell](TObject*, TObject*) { CellDropped(*cell); };
    }
  }
  bagBar = MakeCabinetBar(this, 284, 120);
  bagBar->onChange = [this](TObject*) { BagScrollChanged(); };
  cabinetBar = MakeCabinetBar(this, 540, 120);
  cabinetBar->onChange = [this](TObject*) { CabinetScrollChanged(); };
  // Has to follow the making of bagBar, which it dereferences.
  UpdateBagScrollRange();
}

ZEB_PlayerBoxItemForm::~ZEB_PlayerBoxItemForm() {
  // Matters when something other than the handle frees the window. After DropCabinetWindow handle
  // is already null and nothing happens.
  if (handle != nullptr && handle->form == this) handle->form = nullptr;
}

int32_t ZEB_PlayerBoxItemForm::CurrentTab() const {
  return std::clamp(tag, 1, kBags);
}

void ZEB_PlayerBoxItemForm::TabChanged(int32_t tab) {
  tag = std::clamp(tab, 1, kBags);
  for (int32_t b = 1; b <= kBags; ++b) tabs[static_cast<size_t>(b - 1)]->SetSelected(b == tag);
  UpdateBagScrollRange();
}

void ZEB_PlayerBoxItemForm::UpdateBagScrollRange() {
  UpdateBagRows(firstBagRow, highestBagRow, CurrentTab(), *bagBar);
}

void ZEB_PlayerBoxItemForm::BagScrollChanged() {
  const size_t b = static_cast<size_t>(CurrentTab() - 1);
  // Written for the current tab only, so each bag keeps its own first row while another is shown.
  firstBagRow[b] = std::clamp(bagBar->position, 0, highestBagRow[b]);
}

void ZEB_PlayerBoxItemForm::CabinetScrollChanged() {
  firstCabinetRow = std::clamp(cabinetBar->position, 0, kCabinetRows - kCabinetShownRows);
}

void ZEB_PlayerBoxItemForm::SetCabinetRows(int32_t size) {
  SetCabinetBarRows(cabinetBar, firstCabinetRow, size);
}

// Bag cells map to a slot through the tab's first row: first row 3, cell row 2, column 4 give (3 +
// 2) * 5 + 4 = 29. IsSlotUsable must pass before that slot is indexed in the bag.
bool ZEB_PlayerBoxItemForm::PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  if (cell.side == ZEB_PlayerBoxItemImage::kCabinetSide)
    return CabinetCellEntry(handle, firstCabinetRow, cell, entry);
  const int32_t bag = CurrentTab();
  const int32_t slot = (firstBagRow[static_cast<size_t>(bag - 1)] + cell.row) * kBagColumns + cell.column;
  if (qo_Role == nullptr || !qo_Role->IsSlotUsable(bag, slot)) return false;
  const BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  entry = TPetCellEntry{held.item, held.valueWord, held.uses, -1};
  return true;
}

void ZEB_PlayerBoxItemForm::CellDropped(const ZEB_PlayerBoxItemImage& cell) {
  if (handle == nullptr) return;
  if (cell.Mode() == ZEB_PlayerBoxItemImage::kCabinetSide) {
    // With a count of 0 no take-out is sent, whatever the cells show. The shown row is turned into
    // the cabinet row by adding the first one.
    if (handle->itemCount >= 1) handle->TakeItem(cell.column, firstCabinetRow + cell.row);
    return;
  }
  const int32_t bag = CurrentTab();
  PutFromBag(bag, (firstBagRow[static_cast<size_t>(bag - 1)] + cell.row) * kBagColumns + cell.column);
}

// The checks run in order and the first that fails ends the call, so at most one of these notices
// is posted. Relies on CellDropped having found handle non-null.
void ZEB_PlayerBoxItemForm::PutFromBag(int32_t bag, int32_t slot) {
  // The cell showed the slot when it was pressed; it is read again as it stands now.
  if (qo_Role == nullptr || !qo_Role->IsSlotUsable(bag, slot)) return;
  const BagSlot held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  if (!CanTransferItem(held.item, kTransferTrade)) return PostTicker(GB("此物品不可存放"));
  if (bag == kCabinetManualBag) {
    if (std::find(std::begin(kCabinetKeptItems), std::end(kCabinetKeptItems), held.item) !=
        std::end(kCabinetKeptItems))
      return PostTicker(GB("此物品不可存放"));
    if (held.item == kCabinetWaistPack && qo_Role->WaistPackHasItems())
      return PostTicker(GB("请先卸下霹雳腰包上的东西"));
  }
  if (IsBook(held.item)) return PostTicker(GB("秘笈手札只能存放于书柜"));
  if (RefuseActivatedItem(held.item, held.valueWord, held.uses)) return;
  // A full cabinet refuses without a notice.
  if (handle->itemCount >= kCabinetCapacity) return;
  // The item stays in the bag until the server's bag update.
  handle->PutItem(held.item, held.valueWord, held.uses);
}

void ZEB_PlayerBoxItemForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawCabinetTexts(*this, 270, GB("杂 物 柜"), 366);
}

// --- ZEB_PlayerBookItemForm

ZEB_PlayerBookItemForm::ZEB_PlayerBookItemForm(ZEB_PlayerBookHandle* owner) : handle(owner) {
  SetBounds(150, 40, 527, 401);
  background_ = FindInterfacePictureId("home14");
  MakeCabinetClosers(this, 227, 344, 308, 476);
  for (int32_t row = 0; row < ZEB_PlayerBookHandle::kManualRows; ++row) {
    for (int32_t column = 0; column < ZEB_PlayerBookHandle::kManualColumns; ++column) {
      auto* cell =
          new ZEB_PlayerBookItemImage(this, kCabinetCellPitch * column + 94, kCabinetCellPitch * row + 100,
                                      column, row, ZEB_PlayerBookItemImage::kCharacterSide);
      cell->onDrop = [this, cell](TObject*, TObject*) { CellDropped(*cell); };
      manualCells[static_cast<size_t>(row * ZEB_PlayerBookHandle::kManualColumns + column)] = cell;
    }
  }
  for (int32_t row = 0; row < kCabinetShownRows; ++row) {
    for (int32_t column = 0; column < kCabinetColumns; ++column) {
      // Cabinet columns stand 41 apart and rows 40, so x runs from 202 to 366 and y from 100 to
      // 220.
      auto* cell = new ZEB_PlayerBookItemImage(this, 41 * column + 202, kCabinetCellPitch * row + 100, column,
                                               row, ZEB_PlayerBookItemImage::kCabinetSide);
      cell->onDrop = [this, cell](TObject*, TObject*) { CellDropped(*cell); };
      cabinetCells[static_cast<size_t>(row * kCabinetColumns + column)] = cell;
    }
  }
  cabinetBar = MakeCabinetBar(this, 411, 98);
  cabinetBar->onChange = [this](TObject*) { CabinetScrollChanged(); };
}

ZEB_PlayerBookItemForm::~ZEB_PlayerBookItemForm() {
  if (handle != nullptr && handle->form == this) handle->form = nullptr;
}

void ZEB_PlayerBookItemForm::CabinetScrollChanged() {
  firstCabinetRow = std::clamp(cabinetBar->position, 0, kCabinetRows - kCabinetShownRows);
}

void ZEB_PlayerBookItemForm::SetCabinetRows(int32_t size) {
  SetCabinetBarRows(cabinetBar, firstCabinetRow, size);
}

// The manual side reads the handle's own list, not the bag, so it shows what Reset and AddBagBook
// put there. For an empty manual cell entry is filled all the same; the result says whether it
// counts.
bool ZEB_PlayerBookItemForm::PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  if (cell.side == ZEB_PlayerBookItemImage::kCabinetSide)
    return CabinetCellEntry(handle, firstCabinetRow, cell, entry);
  if (handle == nullptr || !Within(cell.column, 0, ZEB_PlayerBookHandle::kManualColumns - 1) ||
      !Within(cell.row, 0, ZEB_PlayerBookHandle::kManualRows - 1))
    return false;
  const TCabinetCell& held = handle->manuals[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
  entry = TPetCellEntry{held.item, held.secondValue, held.grade, -1};
  return held.item != 0;
}

void ZEB_PlayerBookItemForm::CellDropped(const ZEB_PlayerBookItemImage& cell) {
  if (handle == nullptr) return;
  if (cell.Mode() == ZEB_PlayerBookItemImage::kCabinetSide) {
    if (handle->itemCount >= 1) handle->TakeItem(cell.column, firstCabinetRow + cell.row);
    return;
  }
  if (!Within(cell.column, 0, ZEB_PlayerBookHandle::kManualColumns - 1) ||
      !Within(cell.row, 0, ZEB_PlayerBookHandle::kManualRows - 1))
    return;
  // A reference, so emptying it below changes the handle's list itself.
  TCabinetCell& manual = handle->manuals[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
  if (manual.item == 0 || handle->itemCount >= kCabinetCapacity) return;
  handle->PutItem(manual.item, manual.secondValue, manual.grade);
  // Emptied only after PutItem has taken its values. Unlike the sundries window, which leaves the
  // bag slot as it is, this clears the manual from view at once.
  manual = TCabinetCell{};
}

void ZEB_PlayerBookItemForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawCabinetTexts(*this, 240, GB("书   柜"), 352);
}
