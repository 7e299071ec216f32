// The contest prize choice window: its cells, the fill from a prize list, the drag between cells and the
// confirmation.
#include "features/organisations/contest_prize_form.h"

#include "common/contest_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kPrizeFormWidth = 511;
constexpr int32_t kPrizeFormHeight = 413;
constexpr int32_t kPrizeCellSize = 36;
constexpr int32_t kPrizeCellPitch = 40;
constexpr uint8_t kPrizeConfirmSubCode = 6;

// The constant exists for its initialiser, which registers the class name before main uses any
// window.
const bool kPrizeFormRegistered =
    RegisterWindowFactory("Tqo_PrizeForm", []() -> Tqo_GrBasic* { return new Tqo_PrizeForm; });

// A cell's icon at the parent's client origin plus its place, transparent.
void DrawPrizeCellIcon(const Tqo_PrizeImage& cell, TPoint origin) {
  // Without the picture store the cell stays blank, and the rest of the window still works.
  if (qo_DXSurItemDB == nullptr) return;
  qo_DXSurItemDB->DrawItemIcon(CheckedAdd(origin.X, cell.left), CheckedAdd(origin.Y, cell.top),
                               static_cast<uint16_t>(cell.itemId), true);
}

Tqo_Button* MakePrizeButton(Tqo_GrBasic* owner, const char* picture, int32_t x, int32_t y, int32_t width,
                            int32_t height) {
  // The owner is handed to the constructor, so the button belongs to the window and the returned
  // pointer must not be deleted by the caller.
  auto* button = new Tqo_Button(owner);
  button->pictureId = FindInterfacePictureId(picture);
  button->SetBounds(x, y, width, height);
  return button;
}

}  // namespace

Tqo_PrizeForm* qo_PrizeForm = nullptr;

// --- The cells ----------------------------------------------------------------------------------------

Tqo_PrizeImage::Tqo_PrizeImage(Tqo_GrBasic* owner) : Tqo_TipImage(owner) {
  enabled = true;
  visible = true;
}

void Tqo_PrizeImage::ShowTooltipAfterRest() {
  if (!RestedLongerThan(kTooltipDelayMs)) return;
  // Cleared before the service check, so the rest is used up even when no tooltip can be shown.
  hovering = false;
  if (ItemServices == nullptr) return;
  const uint16_t item = static_cast<uint16_t>(itemId);
  const TPoint origin = ImageOrigin();
  ItemServices->ShowItemTooltip(item, 0, ItemMaxUsesOfRecord(ItemRecordOfNumber(item)),
                                CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top), -1);
}

void Tqo_PrizeImage::Paint() {
  // While its item is dragged the cell looks vacant, though it still holds the id until a drop
  // swaps it.
  if (dragging || itemId == 0) return;
  // Set on each paint, so after a swap the picture number follows the new item.
  pictureId = static_cast<int32_t>(itemId);
  DrawPrizeCellIcon(*this, ImageOrigin());
  ShowTooltipAfterRest();
}

void Tqo_PrizeImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Image::MouseDown(shift, x, y);
  // Must follow the base call; it keeps a tooltip from opening over the item while the button is
  // held.
  hovering = false;
}

void Tqo_OrderImage::Paint() {
  if (itemId == 0) return;
  pictureId = static_cast<int32_t>(itemId);
  DrawPrizeCellIcon(*this, ImageOrigin());
  empty = false;
  ShowTooltipAfterRest();
}

// --- The window ---------------------------------------------------------------------------------------

Tqo_PrizeForm::Tqo_PrizeForm() {
  SetBounds(140, 60, kPrizeFormWidth, kPrizeFormHeight);
  backgroundPicture = FindInterfacePictureId(IsSimplifiedChinese(false) ? "gif001s" : "gif001");
  visible = false;
  for (int32_t c = 0; c < kGridColumns; ++c) {
    for (int32_t r = 0; r < kGridRows; ++r) {
      auto* cell = new Tqo_PrizeImage(this);
      cell->SetBounds(128 + kPrizeCellPitch * c, 91 + kPrizeCellPitch * r, kPrizeCellSize, kPrizeCellSize);
      // Stored column by column, as GridCell expects: column 2, row 1 is index 2 * 3 + 1 = 7 and
      // sits at (208, 131).
      cells[static_cast<size_t>(c * kGridRows + r)] = cell;
    }
  }
  for (int32_t p = 0; p < kPlaces; ++p) {
    auto* cell = new Tqo_PrizeImage(this);
    cell->SetBounds(118 + kPrizeCellPitch * p, 275, kPrizeCellSize, kPrizeCellSize);
    // The places follow the 18 grid cells: place 1 is index 19 at (158, 275).
    cells[static_cast<size_t>(kGridCells + p)] = cell;
  }
  for (Tqo_PrizeImage* cell : cells)
    cell->onDrop = [this](TObject* source, TObject* target) { SwapCells(source, target); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->pictureId = FindInterfacePictureId("scr003");
  thumb->SetBounds(369, 115, 24, 20);
  // Both limits are 115, so the thumb has no range to travel.
  thumb->SetMaxPos(115);
  thumb->SetMinPos(115);
  upButton = MakePrizeButton(this, "gif004", 373, 91, 16, 18);
  downButton = MakePrizeButton(this, "gif005", 373, 192, 16, 18);
  confirmButton = MakePrizeButton(this, "gif002", 102, 337, 97, 30);
  confirmButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = new Tqo_ModalButton(this);
  cancelButton->pictureId = FindInterfacePictureId("gif003");
  cancelButton->SetBounds(316, 337, 97, 30);
  // Comes last because it walks the whole cell array, which must hold no null pointer by then.
  ClearCells();
}

Tqo_PrizeForm::~Tqo_PrizeForm() {
  // Clears the global just for the window it names; the registered factory can make others that
  // must leave it alone.
  if (qo_PrizeForm == this) qo_PrizeForm = nullptr;
}

void Tqo_PrizeForm::ClearCells() {
  for (Tqo_PrizeImage* cell : cells) {
    cell->itemId = 0;
    // The id and the empty flag are changed together throughout: drawing looks at the id, Confirm
    // at the flag.
    cell->SetEmpty(true);
  }
}

void Tqo_PrizeForm::FillPrizes(const std::vector<uint16_t>& ids, uint8_t kind) {
  // A kind outside the table has no list.
  if (kind < ContestPrizeTable.Low() || kind > ContestPrizeTable.High()) return;
  const TContestPrizeRow& entries = ContestPrizeTable[kind];
  const auto give = [](Tqo_PrizeImage* cell, uint16_t item) {
    cell->itemId = item;
    cell->SetEmpty(false);
  };
  // The fixed layout uses all 15 entries: 0 to 2 fill the places, 3 to 8 the first grid row and 9
  // to 14 the second. The third row is left as it was, which is why callers clear the cells first.
  if (ids.empty()) {
    for (int32_t p = 0; p < kPlaces; ++p) give(PlaceCell(p), entries[static_cast<size_t>(p)]);
    for (int32_t c = 0; c < kGridColumns; ++c) {
      give(GridCell(c, 0), entries[static_cast<size_t>(kPlaces + c)]);
      give(GridCell(c, 1), entries[static_cast<size_t>(kPlaces + kGridColumns + c)]);
    }
    return;
  }
  // Marks entries that went to a place, so the second pass does not offer them again in the grid.
  std::array<bool, kOfferedEntries> used{};
  int32_t place = 0;
  for (uint16_t id : ids) {
    // Only three places exist: once they are full, later ids stay in the grid.
    if (place == kPlaces) break;
    for (size_t e = 0; e < kOfferedEntries; ++e) {
      // Each id is compared with the list in order and takes the first equal entry. An id that is
      // not in the list is skipped without using up a place.
      if (entries[e] != id) continue;
      if (!used[e]) {
        give(PlaceCell(place++), id);
        used[e] = true;
      }
      // Stops at the first match even if it was used, so an id sent twice fills one place.
      break;
    }
  }
  int32_t next = 0;
  for (size_t e = 0; e < kOfferedEntries; ++e) {
    // Zero entries are gaps in the list and take no grid cell. At most 15 entries remain for 18
    // cells, so the row index stays in range.
    if (used[e] || entries[e] == 0) continue;
    // Along the rows: column next mod 6 of row next div 6.
    give(GridCell(next % kGridColumns, next / kGridColumns), entries[e]);
    ++next;
  }
}

void Tqo_PrizeForm::Confirm() {
  std::string fields;
  for (int32_t p = 0; p < kPlaces; ++p) {
    const Tqo_PrizeImage* cell = PlaceCell(p);
    // One vacant place abandons the whole confirmation before anything is sent, and the window
    // stays open for the player to finish.
    if (cell->empty) {
      PostTicker(GB("请设定前三顺位奖品"));
      return;
    }
    // Two bytes per place in order of rank, six in all; an id of 258 becomes the bytes 2 and 1.
    fields += Int16ToLeBytes(static_cast<uint16_t>(cell->itemId));
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(kPrizeConfirmSubCode, fields);
  if (qo_MenuHandler != nullptr) {
    // Hidden, not freed: PrizeForm hands the same window out again for the next invitation.
    qo_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tqo_PrizeForm::SwapCells(TObject* dragged, TObject* target) {
  auto* a = dynamic_cast<Tqo_PrizeImage*>(dragged);
  auto* b = dynamic_cast<Tqo_PrizeImage*>(target);
  // A drop from or onto something that is not an item cell ends here with both sides unchanged.
  if (a == nullptr || b == nullptr) return;
  std::swap(a->itemId, b->itemId);
  // The flag travels with the id, so dropping onto a vacant cell is a plain move and Confirm sees
  // the source as empty.
  std::swap(a->empty, b->empty);
}

void Tqo_PrizeForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

Tqo_PrizeForm& PrizeForm() {
  if (qo_PrizeForm == nullptr) {
    qo_PrizeForm = new Tqo_PrizeForm;
    // Registered once, when made; later calls return the same window without adding it again.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_PrizeForm);
  }
  return *qo_PrizeForm;
}

void OpenPrizeChoice(const std::vector<uint16_t>& ids, uint8_t kind) {
  Tqo_PrizeForm& form = PrizeForm();
  // Must come before the fill, which writes just the cells it needs; with an unknown kind the
  // window then opens empty instead of showing the last contest.
  form.ClearCells();
  form.FillPrizes(ids, kind);
  if (qo_MenuHandler == nullptr) {
    form.SetVisible(true);
    return;
  }
  // Takes back a hide that Confirm may have queued, so that it does not close the window just
  // reopened.
  qo_MenuHandler->UnqueueHide(&form);
  qo_MenuHandler->FocusWidget(&form);
}

void FreePrizeForm() {
  // The destructor resets the global, so a second call deletes nullptr, which does nothing, and
  // PrizeForm can build a new window.
  delete qo_PrizeForm;
}
