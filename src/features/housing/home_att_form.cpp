// The house attribute window: the current house's picture and values, the carried furniture as item
// cells with their scrolling, and the house command buttons; and the furniture item cell.
#include "features/housing/home_att_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/housing/home_handle.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "services/housing_services.h"
#include "services/item_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kAttributeLeft = 135, kAttributeTop = 58, kAttributeWidth = 535, kAttributeHeight = 421;
constexpr int32_t kHouseTileWidth = 170, kHouseTileHeight = 113, kHouseTilesPerRow = 7;
// Label and value colours of the lines that pair() draws in DrawTexts.
constexpr uint16_t kAttributeLabel = 0xFFE0;
constexpr uint16_t kAttributeValue = 0xFFFF;
// The bag number counts from 1: BagAt takes it as it is, while the BagLength array is indexed with
// one less.
constexpr int32_t kAttributeBag = 3;

// The registration happens as a side effect of initialising this constant, so the class can be
// created by its name without any other code here calling the factory.
const bool kHomeAttFormRegistered =
    RegisterWindowFactory("Tmav_homeAttForm", []() -> Tqo_GrBasic* { return new Tmav_homeAttForm; });

// The furniture items 49501..49522 and their groups.
constexpr std::array<uint8_t, 22> kFurnitureGroups = {1,  2,  8,  7,  22, 3,  4,  6,  5,  19, 18,
                                                      12, 11, 20, 21, 14, 13, 16, 15, 10, 9,  17};

// The picture of a command button: the "s" picture under the simplified interface.
const char* AttributePicture(const char* simplified, const char* other) {
  return IsSimplifiedChinese(false) ? simplified : other;
}

// The land-and-house command window in a mode.
void AttributeCommand(uint8_t mode) {
  HomeHandle().ShowCommandWindow(mode);
}

// The door buttons pass 1 or 2 as the state. Without a message sender the press does nothing.
void AttributeDoor(uint8_t state) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd10(state);
}

}  // namespace

// The single open attribute window, or null. OpenHouseAttributes sets it, Close and the destructor
// clear it, and the furniture cells read the list and the top row through it, so each use tests
// for null first.
Tmav_homeAttForm* mav_homeAttForm = nullptr;

// --- Tmav_FurnitureItemImage

Tmav_FurnitureItemImage::Tmav_FurnitureItemImage(Tqo_GrBasic* parent, int32_t x, int32_t y,
                                                 int32_t cellColumn, int32_t cellRow)
    : Tqo_TipImage(parent), column(cellColumn), row(cellRow) {
  SetBounds(x, y, kCellSize, kCellSize);
  enabled = true;
  visible = true;
  empty = true;  // the cells are not dragged
}

// The item number minus 49501 indexes the table: 49501 gives group 1, 49505 gives index 4 and
// group 22, 49522 gives index 21 and group 17. The range test must admit nothing beyond the
// table's 22 entries, since the index is not checked again. Other items give 0.
int32_t Tmav_FurnitureItemImage::FurnitureGroupOfItemId(int32_t item) {
  if (!Tmav_homeAttForm::IsFurnitureItem(item)) return 0;
  return kFurnitureGroups[static_cast<size_t>(item - 49501)];
}

// The index counts entries of the open window's list, not bag slots, because the list leaves out
// items that are not furniture. No window or an index outside the list gives 0.
int32_t Tmav_FurnitureItemImage::FurnitureGroupOfItem(int32_t index) {
  if (mav_homeAttForm == nullptr || index < 0 ||
      index >= static_cast<int32_t>(mav_homeAttForm->furniture.size()))
    return 0;
  return FurnitureGroupOfItemId(mav_homeAttForm->furniture[static_cast<size_t>(index)].item);
}

// Null when the parent does not implement the owner interface. The cell relies on that interface
// alone, so any window that implements it can hold such cells.
TFurnitureCellOwner* Tmav_FurnitureItemImage::Owner() const {
  return dynamic_cast<TFurnitureCellOwner*>(parent);
}

// The cell keeps no item of its own: it asks its owner for the entry at each paint, so scrolling
// or a changed bag shows without updating the cells. A refused entry or item 0 draws nothing.
void Tmav_FurnitureItemImage::Paint() {
  if (dragging || HomeHandle().ItemCellsEnabled != 1) return;
  TFurnitureCellOwner* owner = Owner();
  TFurnitureCellEntry entry;
  if (owner == nullptr || !owner->FurnitureCellEntry(*this, entry) || entry.item == 0) return;
  word = entry.word;
  value = entry.value;
  const TPoint origin = ImageOrigin();
  const int32_t x = CheckedAdd(origin.X, left);
  const int32_t y = CheckedAdd(origin.Y, top);
  if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemIcon(x, y, entry.item, true);
  // Clearing the flag before the request makes the tooltip be asked for once per rest of the
  // pointer; otherwise each later paint would ask again.
  if (hovering && RestedLongerThan(kTooltipDelayMs)) {
    hovering = false;
    if (ItemServices != nullptr)
      ItemServices->ShowItemTooltip(entry.item, entry.word, entry.uses, x, y, entry.value);
  }
}

void Tmav_FurnitureItemImage::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  const Tmav_homeHandle& home = HomeHandle();
  if (home.ItemCellsEnabled != 1) return;
  // In mode 1 a press picks furniture to arrange instead of being reported to the owner.
  if (home.ItemCellMode == 1) {
    const int32_t topRow = mav_homeAttForm != nullptr ? mav_homeAttForm->topRow : 0;
    // The same index formula as in FurnitureCellEntry; the two must stay equal, or the press would
    // arrange a different item from the one drawn. The group is worked out before the window
    // closes, because the list belongs to the window.
    const int32_t group = FurnitureGroupOfItem((topRow + row) * Tmav_homeAttForm::kColumns + column);
    if (HousingServices != nullptr) HousingServices->RequestArrangement(group);
    CloseHouseAttributes();  // frees this cell: nothing of it is used after
    return;
  }
  // The flag tells the owner which button was pressed: false for the left, true for the right.
  if (TFurnitureCellOwner* owner = Owner()) owner->FurnitureCellPressed(*this, false);
}

// In mode 1 the right button does nothing, as arranging is started by the left button alone.
void Tmav_FurnitureItemImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  const Tmav_homeHandle& home = HomeHandle();
  if (home.ItemCellsEnabled != 1 || home.ItemCellMode == 1) return;
  if (TFurnitureCellOwner* owner = Owner()) owner->FurnitureCellPressed(*this, true);
}

// --- Tmav_homeAttForm

Tmav_homeAttForm::Tmav_homeAttForm() {
  SetUpPictureWindow(this, kAttributeLeft, kAttributeTop, kAttributeWidth, kAttributeHeight, "pad001");
  housePicture_ = FindInterfacePictureId("home07");
  const bool simplified = IsSimplifiedChinese(false);
  // Adapts a handler that takes only the sender to the button's longer press event. The handler is
  // captured by value, since the button outlives the constructor call.
  const auto button = [this](int32_t x, int32_t y, const char* picture, TNotifyEvent press) {
    Tqo_Button* b = MakePictureButton(this, false, x, y, 48, 20, picture);
    b->onPress = [press](TObject* sender, TShiftState, int32_t) { press(sender); };
  };
  button(72, 364, AttributePicture("home01s", "home01"), [](TObject*) {
    // The mode is set before the input is shown, so it is already in place when the input opens.
    HomeHandle().InputMode = 0;
    if (HousingServices != nullptr) HousingServices->ShowHouseInput();
  });
  button(138, 364, AttributePicture("home02s", "home02"), [](TObject*) {
    if (qo_OKCancelForm == nullptr) return;
    // Nothing is sold on the press itself: the request goes out from AnswerSale after the question
    // is accepted. The answer handler captures nothing of this window, so it can still run after
    // the window has closed.
    qo_OKCancelForm->AskWithTag(0, GB("你确定要卖掉此房屋吗?(注意! 售屋前请先清空屋内家俱, 否则一律没收)"),
                                [](bool ok, int32_t) { AnswerSale(ok); });
  });
  button(205, 364, AttributePicture("home03s", "home03"), [](TObject*) { AttributeCommand(0); });
  button(280, 364, AttributePicture("home04s", "home04"), [](TObject*) { AttributeCommand(1); });
  button(351, 362, AttributePicture("home08s", "home08"), [](TObject*) { AttributeCommand(2); });
  // The two picture sets sit at different heights, so y is chosen along with the picture.
  button(419, simplified ? 362 : 364, AttributePicture("home06s", "home06"), [](TObject*) {
    HomeHandle().ConfirmMode = 2;
    if (HousingServices != nullptr) HousingServices->ShowHouseConfirmation();
  });
  // This pair does not follow the "s" suffix: the simplified interface takes the first name, any
  // other the second.
  button(172, 390, AttributePicture("Market15", "Market14"), [](TObject*) { AttributeDoor(1); });
  button(314, 390, AttributePicture("home09s", "home09"), [](TObject*) { AttributeDoor(2); });
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(463, 36, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onPress = [](TObject*, TShiftState, int32_t) { CloseHouseAttributes(); };
  MakePictureButton(this, false, 222, 226, 16, 20, "pad002")->onPress = [this](TObject*, TShiftState,
                                                                               int32_t) { RowUp(); };
  MakePictureButton(this, false, 222, 323, 16, 20, "pad003")->onPress = [this](TObject*, TShiftState,
                                                                               int32_t) { RowDown(); };
  MakePictureButton(this, false, 269, 322, 21, 18, "pad004")->onPress = [this](TObject*, TShiftState,
                                                                               int32_t) { PageBack(); };
  MakePictureButton(this, false, 465, 322, 21, 18, "pad005")->onPress = [this](TObject*, TShiftState,
                                                                               int32_t) { PageForward(); };
  // The thumb's travel limits are the same constants that PlaceRowThumb calculates with, so the
  // placed thumb stays inside the range it can be dragged in.
  rowThumb = new Tqo_ScrollButton(this);
  rowThumb->orientation = kVertical;
  rowThumb->SetBounds(218, kThumbTop, 10, 10);
  rowThumb->pictureId = FindInterfacePictureId("scr003");
  rowThumb->SetMinPos(kThumbTop);
  rowThumb->SetMaxPos(kThumbBottom);
  pageThumb = new Tqo_ScrollButton(this);
  pageThumb->orientation = kHorizontal;
  pageThumb->SetBounds(kThumbLeft, 320, 10, 10);
  pageThumb->pictureId = FindInterfacePictureId("scr003");
  pageThumb->SetMinPos(kThumbLeft);
  pageThumb->SetMaxPos(kThumbRight);
  // Cells are stored row by row at a pitch of 40 pixels: column 2 of row 1 lies at (138, 265).
  // Each cell keeps its column and visible row, and the scroll offset is added only when an entry
  // is looked up.
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c)
      cells[static_cast<size_t>(r * kColumns + c)] =
          new Tmav_FurnitureItemImage(this, 58 + 40 * c, 225 + 40 * r, c, r);
  }
  // The list is refilled at each paint; reserving its upper limit once avoids reallocating while
  // it fills.
  furniture.reserve(kMostEntries);
  // Both values live in the shared home handle. The cells paint and react only when enabled is 1,
  // and this window supplies entries only in mode 1.
  HomeHandle().ItemCellMode = 1;
  HomeHandle().ItemCellsEnabled = 1;
}

Tmav_homeAttForm::~Tmav_homeAttForm() {
  // After Close this window may still wait in the free queue while a new one is already open. The
  // test keeps the late destructor from clearing the new window's pointer.
  if (mav_homeAttForm == this) mav_homeAttForm = nullptr;
}

void Tmav_homeAttForm::ShowForm() {
  visible = true;
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

void Tmav_homeAttForm::Close() {
  // Cleared first, so that opening again in the same tick builds a new window instead of showing
  // one that is about to be freed.
  if (mav_homeAttForm == this) mav_homeAttForm = nullptr;
  if (qo_MenuHandler == nullptr) {
    delete this;
    return;
  }
  // Freed by the window manager's free queue at the end of the tick: a cell's press closes the window
  // from inside its own event.
  qo_MenuHandler->SetWindowVisible(this, false);
  qo_MenuHandler->QueueFree(this);
}

void Tmav_homeAttForm::ClearFurnitureList() {
  furniture.clear();
}

void Tmav_homeAttForm::AddFurnitureEntry(uint16_t item, uint16_t entryWord, uint8_t uses,
                                         int32_t entryValue) {
  // The list holds 240 entries; more furniture slots are left out rather than stopping the window.
  if (static_cast<int32_t>(furniture.size()) >= kMostEntries) return;
  furniture.push_back({item, entryWord, uses, entryValue});
}

// Rebuilds the list from the carried bag, keeping bag order and skipping everything that is not
// furniture. Without a role the list stays empty, but the row figures are still set.
void Tmav_homeAttForm::RefreshFurnitureList() {
  ClearFurnitureList();
  if (qo_Role != nullptr) {
    // The length is clamped to the slot count so that the loop cannot index outside the bag.
    const int32_t used =
        std::clamp(qo_Role->BagLength[kAttributeBag - 1], 0, static_cast<int32_t>(kBagSlots));
    const Bag& bag = qo_Role->BagAt(kAttributeBag);
    for (int32_t i = 0; i < used; ++i) {
      const BagSlot& slot = bag[static_cast<size_t>(i)];
      if (!IsFurnitureItem(slot.item)) continue;
      // The timed value counts only when the state's bit 0x80 is set; otherwise the entry carries
      // 0.
      const int32_t slotValue = (slot.state & 0x80) != 0 ? slot.timedValue : 0;
      AddFurnitureEntry(slot.item, slot.valueWord, slot.uses, slotValue);
    }
  }
  visibleRows = kVisibleRows;
  const int32_t count = static_cast<int32_t>(furniture.size());
  // Rows needed, rounded up, plus two. An empty list gives 2, exactly four full rows give 6, and
  // one item more gives 7. The scroll range is this span less the visible rows.
  rowSpan = count / kColumns + (count % kColumns != 0 ? 3 : 2);
}

void Tmav_homeAttForm::PlaceRowThumb() {
  // Multiplying before dividing keeps the fraction: top row 0 puts the thumb at the top and the
  // last top row puts it at the bottom. The test avoids a division by zero when the span equals
  // the visible rows.
  if (rowSpan != visibleRows)
    rowThumb->SetTop(kThumbTop + (kThumbBottom - kThumbTop) * topRow / (rowSpan - visibleRows));
}

void Tmav_homeAttForm::PlacePageThumb() {
  // Pages count from 1, so page 1 is the left end and the last page the right end; page 3 of 5 is
  // halfway. A single page would divide by zero and is placed at the left.
  pageThumb->SetLeft(pageCount <= 1 ? kThumbLeft
                                    : kThumbLeft + (kThumbRight - kThumbLeft) * (page - 1) / (pageCount - 1));
}

void Tmav_homeAttForm::RowUp() {
  if (topRow > 0) --topRow;
  PlaceRowThumb();
}

void Tmav_homeAttForm::RowDown() {
  // When the span is no larger than the visible rows, this never advances and the top row stays 0.
  if (topRow < rowSpan - visibleRows) ++topRow;
  PlaceRowThumb();
}

void Tmav_homeAttForm::PageBack() {
  if (page > 1) --page;
  PlacePageThumb();
}

void Tmav_homeAttForm::PageForward() {
  if (page < pageCount) ++page;
  PlacePageThumb();
}

// A refusal sends nothing.
void Tmav_homeAttForm::AnswerSale(bool ok) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd3();
}

void Tmav_homeAttForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tmav_homeAttForm::DrawHousePicture() {
  const int32_t kind = HomeHandle().currentStyle;
  // Styles outside 1..20 have no tile, so no picture is drawn.
  if (kind < 1 || kind > 20) return;
  // Styles count from 1 and fill the sheet seven to a row. Style 9 gives column 1 and row 1, hence
  // the source rectangle from (170, 113) to (340, 226).
  const int32_t c = (kind - 1) % kHouseTilesPerRow;
  const int32_t r = (kind - 1) / kHouseTilesPerRow;
  DrawInterfacePicturePart(
      housePicture_, 192, 120,
      TRect{kHouseTileWidth * c, kHouseTileHeight * r, kHouseTileWidth * (c + 1), kHouseTileHeight * (r + 1)},
      true);
}

void Tmav_homeAttForm::DrawTexts() {
  // Refreshing here, before the children are painted, lets the cells show the bag as it is in this
  // frame.
  RefreshFurnitureList();
  const Tmav_homeHandle& home = HomeHandle();
  const int32_t x = left, y = top;
  const auto line = [](int32_t tx, int32_t ty, int32_t wrap, uint16_t colour, const std::string& s) {
    DrawSmallWidgetText(tx, ty, 1, colour, 0, wrap, 12, s);
  };
  const auto width = [](const std::string& s) { return 12 * static_cast<int32_t>(s.size()); };
  line(x + 124, y + 22, 408, 21, GB("欲布置家请在家具图形上按下滑鼠左键"));
  // The occupant looking at the window: the own name, also for a tenant.
  const std::string own = qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
  const std::string title = own + GB("的家");
  const int32_t length = static_cast<int32_t>(title.size());
  // Centred over 168 pixels, halves rounded down (a long name starts left of the box).
  const int32_t spare = 168 - 14 * length;
  // A title of 8 bytes leaves 56 pixels spare and starts 28 in; one of 15 bytes is 42 too wide and
  // starts 21 to the left. The negative case is written out because integer division rounds
  // towards zero.
  const int32_t offset = spare >= 0 ? spare / 2 : -((1 - spare) / 2);
  DrawWidgetText(0, x + 79 + offset, y + 194, 1, 0x07FF, 0, 24 * length, 24, title, 1);
  // Label and value are placed separately: the label always starts 280 from the window's left,
  // while the value brings its own x and y.
  const auto pair = [&](int32_t ty, const std::string& label, int32_t labelWrap, int32_t vx, int32_t vy,
                        const std::string& value) {
    line(x + 280, y + ty, labelWrap, kAttributeLabel, label);
    line(x + vx, y + vy, width(value), kAttributeValue, value);
  };
  pair(75, GB("房主"), 48, 385, 75, own);
  pair(105, GB("家的种类"), 96, 385, 105, home.HouseKindName);
  // The address is drawn 20 pixels below its label and further left than the other values, which
  // leaves it more room.
  pair(135, GB("家的住址"), 96, 310, 155, home.HouseAddress);
  pair(185, GB("房屋总价"), width(GB("房屋总价")), 385, 185, Format("%d", home.HouseTotalPrice) + GB(" 两"));
  pair(215, GB("房屋税金"), 96, 385, 215, Format("%d", home.HouseTax) + GB(" 两"));
  pair(245, GB("房屋贷款金额"), 144, 385, 245, Format("%d", home.HouseLoanInstalment) + GB(" 两"));
  pair(275, GB("贷款期数剩"), 120, 385, 275, Format("%u", home.remainingInstalments) + GB("期"));
}

// The order matters: the background goes first, and the children come last so that buttons and
// cells lie over it and read the list that DrawTexts has just refilled.
void Tmav_homeAttForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawHousePicture();
  DrawTexts();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

bool Tmav_homeAttForm::FurnitureCellEntry(const Tmav_FurnitureItemImage& cell, TFurnitureCellEntry& entry) {
  if (HomeHandle().ItemCellMode != 1) return false;
  // The top row shifts the whole grid: with top row 1 the first cell shows the entry numbered
  // kColumns. Cells past the end of the list return false and stay blank.
  const int32_t index = (topRow + cell.row) * kColumns + cell.column;
  if (index < 0 || index >= static_cast<int32_t>(furniture.size())) return false;
  const FurnitureEntry& f = furniture[static_cast<size_t>(index)];
  entry = {f.item, f.word, f.uses, f.value};
  return true;
}

// At most one window is kept: a second call shows the existing one again. A new window is handed
// to the manager before ShowForm asks for focus and modality.
void OpenHouseAttributes() {
  if (mav_homeAttForm == nullptr) {
    mav_homeAttForm = new Tmav_homeAttForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_homeAttForm);
  }
  mav_homeAttForm->ShowForm();
}

// Does nothing when no window is open, so the close box and a cell press can both call it without
// testing.
void CloseHouseAttributes() {
  if (mav_homeAttForm != nullptr) mav_homeAttForm->Close();
}
