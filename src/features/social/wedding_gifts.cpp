// The wedding prize window: the bag mirror on four tabs, the choosing and giving back of prizes, and
// the prizes sent on OK.
#include "features/social/wedding_gifts.h"

#include <algorithm>
#include <string>

#include "actors/own/own_role.h"
#include "common/contest_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player pick up to three wedding prizes from a copy of the bag and sends them to the
// server. OpenGifts copies the bag into entries, adds prizes chosen earlier and puts those into
// the prize slots. From then on ChoosePrize and ReturnPrize just switch an entry's availability
// and fill or empty a slot, while the real bag stays untouched. Cells hold no item of their own:
// they look up their entry at each paint through the current tab and its first row. Confirm,
// Cancel and the no-prize question all end in CloseWindow, unless the player declines that
// question.
TDox_WedGift* Dox_WedGift = nullptr;

namespace {

constexpr int32_t kGiftCellSize = 36;
constexpr int32_t kGiftCellPitch = 40;
constexpr uint8_t kGiftSetSubCode = 3;
constexpr uint8_t kGiftChangeSubCode = 8;
constexpr uint16_t kGiftInvitationCard = 40386;
constexpr uint8_t kGiftTopBit = 0x80;
constexpr uint8_t kGiftHiddenState = 16;

const bool kWedGiftRegistered =
    RegisterWindowFactory("TDox_WedGift", []() -> Tqo_GrBasic* { return new TDox_WedGift; });

struct TGiftItemRange {
  uint16_t first;
  uint16_t last;
};
// Both ends of a range are included: 18112 to 18115 are refused, 18116 is not.
constexpr TGiftItemRange kGiftRefusedItems[] = {
    {13017, 13017}, {18070, 18071}, {18112, 18115}, {24060, 24070}, {58404, 58406}};

uint8_t GiftItemKind(uint16_t item) {
  return ItemKindOfRecord(ItemRecordOfNumber(item));
}

}  // namespace

// Kind 34 has to be tested before the range up to 39, which would otherwise put it on tab 3. Kinds
// 10 to 17 give tab 2, 18 to 33 and 35 to 39 give tab 3, and 40 or more give 0, meaning no tab.
int32_t WedGiftTabOfKind(uint8_t kind) {
  if (kind < 10) return 1;
  if (kind <= 17) return 2;
  if (kind == 34) return 4;
  if (kind <= 39) return 3;
  return 0;
}

// Three tests apply on every tab: the item's transfer class, the contest prizes and the number
// ranges. The invitation card is refused on tab 3 alone.
bool WedGiftItemRefused(uint16_t item, int32_t tab) {
  switch (ItemTransferClassOfRecord(ItemRecordOfNumber(item))) {
    case 4:
    case 5:
    case 8:
    case 9:
    case 12:
      return true;
    default:
      break;
  }
  if (IsContestPrizeItem(item)) return true;
  for (const TGiftItemRange& range : kGiftRefusedItems) {
    if (item >= range.first && item <= range.last) return true;
  }
  return tab == 3 && item == kGiftInvitationCard;
}

// --- The cells ----------------------------------------------------------------------------------------

TDox_WedCell::TDox_WedCell(TDox_WedGift* window) : Tqo_TipImage(window), window_(window) {
  enabled = true;
  visible = true;
}

void TDox_WedCell::Paint() {
  // Set before the early return, so a cell without an item stays marked as empty.
  empty = true;
  const TWeddingPrize prize = Shown();
  if (prize.item == 0) return;
  pictureId = prize.item;
  const TPoint origin = ImageOrigin();
  if (qo_DXSurItemDB != nullptr)
    qo_DXSurItemDB->DrawItemIcon(CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top), prize.item, true);
  empty = false;
  if (!RestedLongerThan(kTooltipDelayMs)) return;
  // Cleared once the tooltip is asked for, and again on a mouse press.
  hovering = false;
  if (ItemServices != nullptr)
    ItemServices->ShowItemTooltip(prize.item, prize.attribute, prize.uses, CheckedAdd(origin.X, left),
                                  CheckedAdd(origin.Y, top), -1);
}

void TDox_WedCell::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  // Worked out anew, since the entry behind the cell may have changed since the last paint, for
  // instance by scrolling; it must be set before the base class handles the press.
  empty = Shown().item == 0;
  Tqo_Image::MouseDown(shift, x, y);
  hovering = false;
}

TDox_WedImage::TDox_WedImage(TDox_WedGift* window, int32_t newColumn, int32_t newRow)
    : TDox_WedCell(window), column(newColumn), row(newRow) {
  // Column 2, row 1 stands at (150, 224): 36 pixels of cell and 4 of gap in each direction.
  SetBounds(70 + kGiftCellPitch * column, 184 + kGiftCellPitch * row, kGiftCellSize, kGiftCellSize);
  onDrop = [this](TObject*, TObject* target) { window_->CellReleased(*this, target); };
}

// Turns the cell's place on screen into an index of the tab's list. With first row 2, the cells of
// row 1 show list row 3, so their indexes start at 3 × kColumns.
int32_t TDox_WedImage::EntryIndex() const {
  const int32_t first = window_->firstRows[static_cast<size_t>(window_->currentTab - 1)];
  return (first + row) * TDox_WedGift::kColumns + column;
}

// An entry that may not be shown comes back as a prize with item 0, which Paint and MouseDown take
// as an empty cell.
TWeddingPrize TDox_WedImage::Shown() const {
  const int32_t index = EntryIndex();
  if (!window_->EntryShown(window_->currentTab, index)) return {};
  const TWedGiftEntry& entry = window_->Entry(window_->currentTab, index);
  return {entry.item, entry.attribute, entry.uses};
}

// Numbers run from 1 to 3, while ChoosePrize and ReturnPrize count slots from 0.
TDox_WedGiftImage::TDox_WedGiftImage(TDox_WedGift* window, int32_t newNumber)
    : TDox_WedCell(window), number(newNumber) {
  static constexpr int32_t kSlotLefts[] = {94, 162, 230};
  SetBounds(kSlotLefts[number - 1], 103, kGiftCellSize, kGiftCellSize);
  // The drop target is ignored: wherever a prize is released, it goes back to its tab.
  onDrop = [this](TObject*, TObject*) {
    if (prize.item != 0) window_->ReturnPrize(number - 1);
  };
}

// --- The window ---------------------------------------------------------------------------------------

TDox_WedGift::TDox_WedGift() : entries(kTabs, std::vector<TWedGiftEntry>(kTabEntries)) {
  SetUpPictureWindow(this, 210, 25, 567, 448, IsSimplifiedChinese(false) ? "mag001s" : "mag001");
  // The callback gets no argument, so the tab number is read from the window's tag.
  tabs = MakeBagTabs(this, 18, 160, [this] { SelectTab(tag); });
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c)
      cells[static_cast<size_t>(r * kColumns + c)] = new TDox_WedImage(this, c, r);
  }
  for (int32_t s = 0; s < kWeddingPrizeSlots; ++s)
    slots[static_cast<size_t>(s)] = new TDox_WedGiftImage(this, s + 1);
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(271, 180, 26, 166);
  scrollBar->SetVisible(true);
  // The position is clamped to the tab's limit because EntryIndex builds on firstRows without a
  // check of its own.
  scrollBar->onChange = [this](TObject*) {
    firstRows[static_cast<size_t>(currentTab - 1)] =
        std::clamp(scrollBar->position, 0, rowLimits[static_cast<size_t>(currentTab - 1)]);
  };
  okButton = MakePictureButton(this, false, 112, 363, 48, 20, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 208, 363, 48, 20, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { Cancel(); };
}

TDox_WedGift::~TDox_WedGift() {
  if (Dox_WedGift == this) Dox_WedGift = nullptr;
}

// Tabs count from 1 and indexes from 0. Both accesses use at(), so a wrong tab or index throws
// instead of reading outside the lists.
TWedGiftEntry& TDox_WedGift::Entry(int32_t tab, int32_t index) {
  return entries.at(static_cast<size_t>(tab - 1)).at(static_cast<size_t>(index));
}

const TWedGiftEntry& TDox_WedGift::Entry(int32_t tab, int32_t index) const {
  return entries.at(static_cast<size_t>(tab - 1)).at(static_cast<size_t>(index));
}

// An entry must lie within the tab's count, hold an item and be on offer; chosen and fixed ones
// are hidden. Hidden entries keep their index, so they leave a gap in the grid and the others do
// not move up.
bool TDox_WedGift::EntryShown(int32_t tab, int32_t index) const {
  if (tab < 1 || tab > kTabs || index < 0 || index >= counts[static_cast<size_t>(tab - 1)]) return false;
  const TWedGiftEntry& entry = Entry(tab, index);
  if (entry.item == 0 || entry.availability != TWedGiftEntry::kOffered) return false;
  if ((entry.state & ~kGiftTopBit) >= kGiftHiddenState) return false;
  return !(tab == 3 && entry.item >= 47037 && entry.item <= 47072);
}

// Expects empty prize slots, as in a newly made window, because ChoosePrize leaves a filled slot
// alone.
void TDox_WedGift::OpenGifts(uint8_t newMode, const std::vector<TWeddingPrize>& listed) {
  mode = newMode;
  listedPrizes = {};
  if (mode == kModeListed)
    std::copy_n(listed.begin(), std::min<size_t>(listed.size(), kWeddingPrizeSlots), listedPrizes.begin());
  // Counts the listed prizes per tab, so that each list gets room for them behind the bag's own
  // entries.
  std::array<int32_t, kTabs> extra{};
  for (const TWeddingPrize& prize : listedPrizes) {
    const int32_t tab = prize.item != 0 ? WedGiftTabOfKind(GiftItemKind(prize.item)) : 0;
    if (tab != 0) ++extra[static_cast<size_t>(tab - 1)];
  }
  for (int32_t t = 0; t < kTabs; ++t) {
    const auto at = static_cast<size_t>(t);
    // Without an own character this is 0, and the loop below that reads the bag does not run.
    const int32_t used = qo_Role != nullptr ? std::clamp(qo_Role->BagLength[at], 0, kBagSlots) : 0;
    counts[at] = std::min(used + extra[at], kTabEntries);
    std::vector<TWedGiftEntry>& tab = entries[at];
    std::fill(tab.begin(), tab.end(), TWedGiftEntry{});
    for (int32_t i = 0; i < std::min(used, counts[at]); ++i) {
      const BagSlot& slot = qo_Role->BagAt(t + 1)[static_cast<size_t>(i)];
      if (slot.item == 0) continue;
      // Just the states 0 and 0x80 make an item available as a prize; any other is copied as fixed
      // and stays out of sight.
      const bool movable = slot.state == 0 || slot.state == kGiftTopBit;
      tab[static_cast<size_t>(i)] = {slot.item, slot.valueWord, slot.uses, slot.state,
                                     movable ? TWedGiftEntry::kOffered : TWedGiftEntry::kFixed};
    }
  }
  for (int32_t m = 0; m < kWeddingPrizeSlots; ++m) {
    const TWeddingPrize& prize = listedPrizes[static_cast<size_t>(m)];
    const int32_t tab = prize.item != 0 ? WedGiftTabOfKind(GiftItemKind(prize.item)) : 0;
    if (tab == 0) continue;
    std::vector<TWedGiftEntry>& row = entries[static_cast<size_t>(tab - 1)];
    const auto end = row.begin() + counts[static_cast<size_t>(tab - 1)];
    // Takes the first hole, which may lie inside the bag part. With 5 bag places and one listed
    // prize the count is 6; if place 2 is empty the prize lands there and place 5 stays empty.
    const auto free = std::find_if(row.begin(), end, [](const TWedGiftEntry& e) { return e.item == 0; });
    if (free == end) continue;
    *free = {prize.item, prize.attribute, prize.uses, 0, TWedGiftEntry::kOffered};
    // Goes through the normal choice, so the entry is marked as chosen and reappears on its tab
    // when the player returns the prize.
    ChoosePrize(m, tab, static_cast<int32_t>(free - row.begin()));
  }
  RefreshRows();
  SetVisible(true);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
}

// Copies the entry into the slot and hides it in the bag copy. A filled slot is not overwritten;
// its prize has to be returned first.
void TDox_WedGift::ChoosePrize(int32_t slot, int32_t tab, int32_t index) {
  if (slot < 0 || slot >= kWeddingPrizeSlots) return;
  TDox_WedGiftImage& target = *slots[static_cast<size_t>(slot)];
  if (target.prize.item != 0) return;
  TWedGiftEntry& entry = Entry(tab, index);
  if (entry.item == 0) return;
  if (WedGiftItemRefused(entry.item, tab)) {
    PostTicker(GB("此物品不能当奖品"));
    return;
  }
  target.prize = {entry.item, entry.attribute, entry.uses};
  // Kept because the player may switch tabs before returning the prize.
  target.sourceTab = tab;
  entry.availability = TWedGiftEntry::kChosen;
}

// A cell dropped on a prize slot goes to that slot; dropped anywhere else it goes to the first
// empty one.
void TDox_WedGift::CellReleased(TDox_WedImage& cell, TObject* target) {
  const int32_t index = cell.EntryIndex();
  if (!EntryShown(currentTab, index)) return;
  int32_t slot = -1;
  for (int32_t s = 0; s < kWeddingPrizeSlots; ++s) {
    if (target == slots[static_cast<size_t>(s)]) slot = s;
  }
  // Skipped when a slot was hit, even a filled one, in which case ChoosePrize does nothing. With
  // all slots filled slot stays -1.
  for (int32_t s = 0; slot < 0 && s < kWeddingPrizeSlots; ++s) {
    if (slots[static_cast<size_t>(s)]->prize.item == 0) slot = s;
  }
  if (slot >= 0) ChoosePrize(slot, currentTab, index);
}

void TDox_WedGift::ReturnPrize(int32_t slot) {
  if (slot < 0 || slot >= kWeddingPrizeSlots) return;
  TDox_WedGiftImage& source = *slots[static_cast<size_t>(slot)];
  if (source.sourceTab >= 1 && source.sourceTab <= kTabs) {
    std::vector<TWedGiftEntry>& row = entries[static_cast<size_t>(source.sourceTab - 1)];
    const auto end = row.begin() + counts[static_cast<size_t>(source.sourceTab - 1)];
    // The slot does not remember the index, so the entry is found by its values. If two equal
    // items are chosen, the first match is freed and the other stays chosen for the second slot.
    const auto match = std::find_if(row.begin(), end, [&](const TWedGiftEntry& e) {
      return e.item == source.prize.item && e.attribute == source.prize.attribute &&
             e.uses == source.prize.uses && e.availability == TWedGiftEntry::kChosen;
    });
    if (match != end) match->availability = TWedGiftEntry::kOffered;
  }
  source.prize = {};
}

void TDox_WedGift::SelectTab(int32_t tab) {
  if (tab < 1 || tab > kTabs) return;
  currentTab = tab;
  MarkBagTab(tabs, tab);
  // The scroll bar is shared by the tabs, so its range and position must be set again for the new
  // one.
  RefreshRows();
}

void TDox_WedGift::RefreshRows() {
  for (int32_t t = 0; t < kTabs; ++t) {
    const auto at = static_cast<size_t>(t);
    // The last row in use can be scrolled up to the top. A count of kColumns gives limit 0, one
    // more gives 1, and an empty tab is held at 0.
    rowLimits[at] = std::max(0, (counts[at] + kColumns - 1) / kColumns - 1);
    firstRows[at] = std::clamp(firstRows[at], 0, rowLimits[at]);
  }
  const auto current = static_cast<size_t>(currentTab - 1);
  scrollBar->SetRange(0, rowLimits[current], firstRows[current]);
}

bool TDox_WedGift::AllSlotsEmpty() const {
  return std::all_of(slots.begin(), slots.end(),
                     [](const TDox_WedGiftImage* s) { return s->prize.item == 0; });
}

// Empty slots stay in place as prizes with item 0, so the position of each prize is kept.
std::array<TWeddingPrize, kWeddingPrizeSlots> TDox_WedGift::SlotPrizes() const {
  std::array<TWeddingPrize, kWeddingPrizeSlots> prizes{};
  for (size_t s = 0; s < prizes.size(); ++s) prizes[s] = slots[s]->prize;
  return prizes;
}

void TDox_WedGift::SendPrizes(uint8_t subCode, const std::array<TWeddingPrize, kWeddingPrizeSlots>& prizes) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingSubCmd(subCode, WeddingPrizeBytes(prizes));
}

// Without the HUD services no question appears and the window stays open.
void TDox_WedGift::AskNoPrize() {
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(0, GB("确定结婚当天不送任何礼品给来宾？"), [](bool ok, int32_t) {
    // Asked through the global, since the window may have been closed before the answer.
    if (Dox_WedGift != nullptr) Dox_WedGift->AnswerNoPrize(ok);
  });
}

void TDox_WedGift::AnswerNoPrize(bool ok) {
  if (ok) {
    // The empty braces stand for a full set of empty prizes, which is sent as the choice of none.
    SendPrizes(kGiftSetSubCode, {});
    CloseWindow();
  } else {
    ShowOpenedWindow(this);
  }
}

void TDox_WedGift::Confirm() {
  if (AllSlotsEmpty()) {
    AskNoPrize();
    return;
  }
  if (mode == kModeAfterBooking) {
    SendPrizes(kGiftSetSubCode, SlotPrizes());
  } else {
    // A change is anything of the listed prizes that the slots no longer hold.
    std::vector<uint16_t> remaining;
    // Empty places take part as item 0 and order does not matter. Listed 100, 200, 0 against slots
    // 200, 100, 0 leaves nothing over. Against 100, 200, 300 the 0 is left over, so an added prize
    // counts as a change too.
    for (const TWeddingPrize& prize : listedPrizes) remaining.push_back(prize.item);
    for (const TDox_WedGiftImage* slot : slots) {
      const auto found = std::find(remaining.begin(), remaining.end(), slot->prize.item);
      if (found != remaining.end()) remaining.erase(found);
    }
    if (!remaining.empty()) SendPrizes(kGiftChangeSubCode, SlotPrizes());
  }
  CloseWindow();
}

// Asks just after a booking with no prize in the slots; otherwise it closes without sending
// anything.
void TDox_WedGift::Cancel() {
  if (mode == kModeAfterBooking && AllSlotsEmpty()) {
    AskNoPrize();
    return;
  }
  CloseWindow();
}

void TDox_WedGift::CloseWindow() {
  // The mode has to be read before CloseOpenedWindow, after which the window is no longer used.
  if (mode == kModeAfterBooking)
    PostTicker(GB("收到") + std::to_string(kInvitationCards) +
               GB("封喜帖，可以利用「寄喜帖」指令发给亲朋好友"));
  CloseOpenedWindow(this, Dox_WedGift);
}

void TDox_WedGift::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

// Cells and slots fetch their contents while painting, so a choice or a return shows at the next
// paint without a refresh call.
void TDox_WedGift::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintBagTabs(tabs, currentTab, manager);
  for (TDox_WedImage* cell : cells) cell->PaintAndHitTest(manager);
  for (TDox_WedGiftImage* slot : slots) slot->PaintAndHitTest(manager);
  scrollBar->PaintAndHitTest(manager);
  okButton->PaintAndHitTest(manager);
  cancelButton->PaintAndHitTest(manager);
}

void OpenWeddingGiftWindow(uint8_t mode, const std::string& body) {
  if (Dox_WedGift != nullptr || qo_MenuHandler == nullptr) return;
  // Read first, so that a body that throws leaves no window behind; AddWindow then comes before
  // OpenGifts, which asks the manager for the focus.
  const std::vector<TWeddingPrize> listed = ReadWeddingPrizeList(body);
  Dox_WedGift = new TDox_WedGift;
  qo_MenuHandler->AddWindow(Dox_WedGift);
  Dox_WedGift->OpenGifts(mode, listed);
}
