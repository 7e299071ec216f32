// The pet shop's list and window: filling from the item table, choosing, scrolling, buying and drawing.
#include "features/companions/pet_store.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/dialog_buttons.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the pet shop: a store object holds the goods, and a form shows them as a scrolling grid of
// fixed cells. Opening resets the choice, refills the list from the item table and shows the form,
// modal when there is a window manager. The cells reach the list through PetCellEntry and
// PetCellSelected, where firstRow turns a cell's place into a list index. The choice is kept as
// index + 1, which BuyClick sends before closing. Form and store survive closing and are freed by
// FreePetStore.
Tfy_PetStore* fy_PetStore = nullptr;
Tfy_PetStoreForm* fy_PetStoreForm = nullptr;

namespace {

constexpr uint8_t kPetStoreFifthBagKind = 42;
constexpr uint8_t kPetStoreMarkBit = 0x10;
constexpr uint16_t kPetStoreLabelText = 0x0841;
constexpr uint16_t kPetStoreHeadingColour = 0xA815;
constexpr int32_t kPetStoreLineHeight = 12;
constexpr int32_t kPetStoreHeadingWrap = 264;
constexpr int32_t kPetStoreWordWrap = 60;

const bool kPetStoreRegistered =
    RegisterWindowFactory("Tfy_PetStoreForm", []() -> Tqo_GrBasic* { return new Tfy_PetStoreForm; });

// Made on first use and kept for the run (freed only by FreePetStore).
Tfy_PetStore& PetStoreModel() {
  if (fy_PetStore == nullptr) fy_PetStore = new Tfy_PetStore;
  return *fy_PetStore;
}

uint32_t PetStoreOwnMoney() {
  return qo_Role != nullptr ? qo_Role->Money : 0u;
}

void PetStoreText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, wrap, kPetStoreLineHeight, text);
}

}  // namespace

// --- Tfy_PetStore -----------------------------------------------------------------------------------

void Tfy_PetStore::Clear() {
  entries.fill(ShopEntry{});
  count = 0;
}

void Tfy_PetStore::Add(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t entryPrice) {
  // A full list drops the new entry silently, which keeps count within the array.
  if (count >= kMaxEntries) return;
  entries[static_cast<size_t>(count)] = ShopEntry{item, secondValue, grade, entryPrice};
  ++count;
}

void Tfy_PetStore::ResetMarks() {
  while (!marks.empty()) PopMark();
}

// Forgets the marks without touching the bag, whereas ResetMarks goes through PopMark to take the
// mark bit off the slots.
void Tfy_PetStore::ClearMarkStack() {
  marks.clear();
}

void Tfy_PetStore::PopMark() {
  if (marks.empty()) return;
  const int32_t slot = marks.back();
  // Popped before the checks below, so a mark whose slot cannot be reached still leaves the stack;
  // otherwise the loop in ResetMarks would not end.
  marks.pop_back();
  if (qo_Role == nullptr || markBagClass < 0 || markBagClass >= kBagCount) return;
  if (slot < 0 || slot >= kBagSlots) return;
  // markBagClass counts from 0, as BagClassOfKind does, while BagAt counts from 1: class 4 is bag
  // 5.
  BagSlot& held = qo_Role->BagAt(markBagClass + 1)[static_cast<size_t>(slot)];
  // Clears the mark bit and keeps the others: 0x13 becomes 0x03. The cast is needed because ~
  // works on an int.
  held.state = static_cast<uint8_t>(held.state & ~kPetStoreMarkBit);
}

int32_t Tfy_PetStore::BagClassOfKind(uint8_t kind) {
  if (kind == kPetStoreFifthBagKind) return 4;
  if (IsFirstBagKind(kind)) return 0;
  if (IsSecondBagKind(kind)) return 1;
  if (IsThirdBagKind(kind)) return 2;
  if (IsFourthBagKind(kind)) return 3;
  return -1;
}

// --- Tfy_PetStoreForm -------------------------------------------------------------------------------

Tfy_PetStoreForm::Tfy_PetStoreForm() {
  SetBounds(130, 60, 536, 425);
  background_ = FindInterfacePictureId("pad017");
  pictureId = background_;
  const auto button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                             void (Tfy_PetStoreForm::*action)()) {
    auto* made = new Tqo_Button(this);
    made->SetBounds(x, y, w, h);
    made->pictureId = FindInterfacePictureId(picture);
    made->onClick = [this, action](TObject*, int32_t) { (this->*action)(); };
    return made;
  };
  upArrow = button(249, 135, 17, 20, "pad018", &Tfy_PetStoreForm::ScrollUp);
  downArrow = button(249, 274, 17, 20, "pad019", &Tfy_PetStoreForm::ScrollDown);
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->pictureId = FindInterfacePictureId("scr003");
  thumb->SetBounds(245, kThumbTop, 10, 10);
  thumb->SetMaxPos(kThumbBottom);
  thumb->SetMinPos(kThumbTop);
  // While the thumb moves, ThumbMoved derives the first row from its place; on release PlaceThumb
  // sets it to the place computed for that row.
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
  buyButton = button(136, 348, 74, 30, "pad020", &Tfy_PetStoreForm::BuyClick);
  clearButton = button(324, 348, 74, 30, "pad021", &Tfy_PetStoreForm::ClearChoice);
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(471, 44, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  const auto label = [this](int32_t x, int32_t y) {
    auto* made = new Tqo_FixedLabel(this);
    made->SetBounds(x, y, 100, 16);
    made->SetAlignment(kAlignRight);
    made->SetTextColor(kPetStoreLabelText);
    made->SetBackColor(0);
    return made;
  };
  moneyLabel = label(110, 91);
  priceLabel = label(355, 270);
  // SelectEntry and PetCellEntry read fy_PetStore directly and take null as an empty list, so the
  // store is made here. Reset has to follow the labels and the thumb, because it writes to them.
  PetStoreModel();
  Reset();
  for (int32_t r = 0; r < kVisibleRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c)
      cells[static_cast<size_t>(r * kColumns + c)] =
          new Tfy_PetItemImage(this, 45 + 40 * c, 133 + 40 * r, c, r, 0);
}

Tfy_PetStoreForm::~Tfy_PetStoreForm() {
  // FreePetStore relies on this to empty the global when it deletes the form.
  if (fy_PetStoreForm == this) fy_PetStoreForm = nullptr;
}

void Tfy_PetStoreForm::Open() {
  Reset();
  FillList();
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
  SetVisible(true);
}

void Tfy_PetStoreForm::Close() {
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

void Tfy_PetStoreForm::Reset() {
  firstRow = 0;
  selection = 0;
  figure = 0;
  price = 0;
  direction = 5;
  animation = TPetFigureAnimation{0, FrameTick};
  moneyLabel->SetCaption(Format("%u", PetStoreOwnMoney()));
  priceLabel->SetCaption("");
  PlaceThumb();
}

void Tfy_PetStoreForm::FillList() {
  Tfy_PetStore& store = PetStoreModel();
  store.Clear();
  for (const uint16_t kind : kKindsOnSale) {
    const ItemDefinition& definition = ItemDefinitionOfId(kind);
    store.Add(kind, 0, definition.MaxUses, definition.Price);
  }
  visibleRows = kVisibleRows;
  // Three rows more than the entries fill, so that the grid scrolls past the last one.
  shopRows = store.count / kColumns + 3 + (store.count % kColumns != 0 ? 1 : 0);
  // shopRows counts a partly filled last row as a whole one: with 5 columns, 12 entries would give
  // 12 / 5 + 3 + 1 = 6 rows, and 10 entries 5. The thumb is placed again because its position
  // depends on this total.
  PlaceThumb();
}

void Tfy_PetStoreForm::SelectEntry(int32_t index) {
  const Tfy_PetStore* store = fy_PetStore;
  // A click on a cell without an entry leaves the previous choice and price standing.
  if (store == nullptr || index < 0 || index >= store->count) return;
  const ShopEntry& entry = store->entries[static_cast<size_t>(index)];
  if (entry.item == 0) return;
  figure = Tqo_Role::PetItemFigure(entry.item);
  price = entry.price;
  priceLabel->SetCaption(Format("%d", price));
  // 0 stands for no choice, so the index is stored one higher: the first entry becomes 1.
  selection = static_cast<uint8_t>(index + 1);
}

void Tfy_PetStoreForm::BuyClick() {
  // The builder turns the 1-based selection into the kind byte itself.
  if (selection != 0 && qo_MsgSender != nullptr) qo_MsgSender->SendQPetShopCmd(1, selection);
  Close();
}

void Tfy_PetStoreForm::ClearChoice() {
  figure = 0;
  selection = 0;
  priceLabel->SetCaption("");
}

void Tfy_PetStoreForm::ScrollUp() {
  if (firstRow >= 1) --firstRow;
  PlaceThumb();
}

void Tfy_PetStoreForm::ScrollDown() {
  if (firstRow < shopRows - kVisibleRows) ++firstRow;
  PlaceThumb();
}

void Tfy_PetStoreForm::PlaceThumb() {
  // Without rows beyond the visible ones the divisor below would be 0 or negative, so the thumb
  // stays where it is.
  if (shopRows <= kVisibleRows) return;
  // Multiplying before dividing keeps the proportion in whole numbers: with 4 rows beyond the
  // visible ones, firstRow 1 puts the thumb a quarter of the way down.
  const int32_t y = kThumbTop + (kThumbBottom - kThumbTop) * firstRow / (shopRows - kVisibleRows);
  thumb->SetBounds(thumb->left, y, thumb->width, thumb->height);
}

void Tfy_PetStoreForm::ThumbMoved() {
  if (shopRows <= kVisibleRows) return;
  // The inverse of PlaceThumb, with the clamp holding the row in range should the thumb lie
  // outside its limits. The thumb itself is not moved here, so a drag is not disturbed.
  const int32_t row = (thumb->top - kThumbTop) * (shopRows - kVisibleRows) / (kThumbBottom - kThumbTop);
  firstRow = std::clamp(row, 0, shopRows - kVisibleRows);
}

void Tfy_PetStoreForm::DrawTexts() {
  PetStoreText(left + 170, top + 33, kPetStoreHeadingColour, kPetStoreHeadingWrap,
               GB("欲购买Q宝请点选Q宝小图"));
  PetStoreText(left + 73, top + 91, kColourBlue, kPetStoreWordWrap, GB("钱财"));
  PetStoreText(left + 216, top + 91, kColourBlue, kPetStoreWordWrap, GB("两"));
  // The price words go with priceLabel, whose caption is empty while nothing is chosen.
  if (selection == 0) return;
  PetStoreText(left + 320, top + 270, kColourBlue, kPetStoreWordWrap, GB("价钱"));
  PetStoreText(left + 464, top + 270, kColourBlue, kPetStoreWordWrap, GB("两"));
}

// The leading :: picks the free function; without it the name would find this method, which takes
// no arguments.
void Tfy_PetStoreForm::DrawPetFigure() {
  ::DrawPetFigure(TPetFigureWindow::PetShop, figure, left, top, kFrameIntervalMs, animation);
}

void Tfy_PetStoreForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
}

void Tfy_PetStoreForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawPetFigure();
  DrawTexts();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

bool Tfy_PetStoreForm::PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  const Tfy_PetStore* store = fy_PetStore;
  // With 5 columns and firstRow 2, the cell at row 1, column 3 would show entry (2 + 1) * 5 + 3 =
  // 18. Scrolling thus changes what a cell shows without moving the cell.
  const int32_t index = (firstRow + cell.row) * kColumns + cell.column;
  if (store == nullptr || index < 0 || index >= store->count) return false;
  const ShopEntry& shown = store->entries[static_cast<size_t>(index)];
  entry = TPetCellEntry{shown.item, shown.secondValue, shown.grade, shown.price};
  return shown.item != 0;
}

void Tfy_PetStoreForm::PetCellSelected(const Tfy_PetItemImage& cell) {
  SelectEntry((firstRow + cell.row) * kColumns + cell.column);
}

void OpenPetStore() {
  // Made once and kept for the run; registered again with a window manager that does not hold it.
  if (fy_PetStoreForm == nullptr) fy_PetStoreForm = new Tfy_PetStoreForm;
  if (qo_MenuHandler != nullptr && !qo_MenuHandler->IsRegistered(fy_PetStoreForm))
    qo_MenuHandler->AddWindow(fy_PetStoreForm);
  fy_PetStoreForm->Open();
}

void FreePetStore() {
  // The manager has to let go of the form before it is deleted, or it would hold a pointer to
  // freed memory. The form's destructor empties its own global, while fy_PetStore is emptied by
  // hand below, so that PetStoreModel can make a new store later.
  if (fy_PetStoreForm != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(fy_PetStoreForm);
  delete fy_PetStoreForm;
  delete fy_PetStore;
  fy_PetStore = nullptr;
}
