// The pet pack window and its amount window: the checks of every item and money move, the pairing of
// opposed moves, the two item-list messages of OK and the giving back on cancel.
#include "features/companions/pet_bank_form.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/commerce/item_rules.h"
#include "features/companions/pet.h"
#include "features/companions/pet_errand_form.h"
#include "features/companions/pet_figure.h"
#include "features/companions/pet_pack.h"
#include "hud/account_window_parts.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "media/figure_drawing.h"
#include "media/role_appearance.h"
#include "services/commerce_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Keeps a working copy of the pet's pack while the player's bags change at once: each move shifts
// one item between the two and is noted in putList or takeList. OK cancels out opposed entries and
// sends what is left, and cancel undoes the remaining entries in the bags. Money goes through the
// second window, which sends its amount directly and reads the direction from flags kept in the
// pack window. Both windows are reached through these two globals, and the modal place passes from
// the pack window to the amount window and back.
Tzeb_PetBankForm* zeb_PetBankForm = nullptr;
Tzeb_InputEditForm* zeb_InputEditForm = nullptr;

namespace {

constexpr int32_t kBankNoticeRefused = 2;
constexpr int32_t kBankNoticePlain = 0;
constexpr int32_t kBankCellStep = 40;
// An item can be taken from the pet while the used bag space is below this: 299 passes, 300 is
// refused.
constexpr int32_t kBankMostUsedSpace = 300;
// Command codes for SendQPetBankCmd. The first two go with a list of items, the last two with an
// amount of money.
constexpr uint8_t kBankPutCode = 28;
constexpr uint8_t kBankTakeCode = 29;
constexpr uint8_t kBankDepositCode = 31;
constexpr uint8_t kBankWithdrawCode = 32;
constexpr uint8_t kBankSadEmotion = 4;
constexpr uint8_t kBankMostFatigue = 200;
constexpr int32_t kBankFigureAction = 2;
constexpr int32_t kBankFigureFrames = 8;
// The money button, in screen coordinates.
constexpr TRect kBankMoneyButton{417, 72, 441, 104};
// The amount window's two option boxes, in screen coordinates.
constexpr TRect kBankWithdrawBox{331, 291, 342, 300};
constexpr TRect kBankDepositBox{421, 291, 432, 300};

// The pet figure's place in the pack window (relative to the window) by figure 20500..20518.
constexpr int32_t kBankFigureFirst = 20500;
// Indexed by figure minus kBankFigureFirst, so the order of the entries matters: figure 20508 has
// index 8 and stands at (185, 105). Figures outside the table use kBankFigureOtherPlace for both
// coordinates.
constexpr int32_t kBankFigurePlaces[19][2] = {{180, 132}, {180, 121}, {180, 137}, {173, 135}, {172, 137},
                                              {178, 133}, {179, 125}, {180, 125}, {185, 105}, {180, 142},
                                              {185, 146}, {177, 163}, {183, 115}, {178, 105}, {179, 130},
                                              {180, 160}, {187, 103}, {180, 143}, {180, 155}};
constexpr int32_t kBankFigureOtherPlace = 145;

// A single item is written with both ends equal; {38101, 38105} spans five items.
struct TBankIdRange {
  uint16_t first;
  uint16_t last;
};

// Items that never go into the pet.
constexpr TBankIdRange kBankNeverCarried[] = {{28019, 28019}, {28032, 28032}, {28041, 28041}, {28062, 28062},
                                              {35053, 35053}, {38101, 38105}, {40322, 40322}, {40781, 40781},
                                              {40840, 40840}, {40916, 40916}, {43086, 43086}, {45018, 45027},
                                              {48005, 48009}};
// The portable banks of bag 3, which stay with the character.
constexpr uint16_t kBankKeptItems[] = {48012, 48013, 48015};
constexpr uint16_t kBankWaistPack = 40943;
constexpr uint8_t kBankUnstorableClass = 10;

template <size_t N>
bool InBankRanges(uint16_t item, const TBankIdRange (&ranges)[N]) {
  return InAnyRange(item, ranges);
}

// The tail is left out on purpose of the comparison's result: an item put in from a bag is listed
// with tail 0, while one loaded from the pet keeps the tail of its slot. Comparing tails could
// keep a take and a put of the same item from cancelling out.
bool SameBankItem(const Rfy_ItemType& a, const Rfy_ItemType& b) {
  return a.item == b.item && a.secondValue == b.secondValue && a.grade == b.grade;
}

// Entries with item 0 are the ones PairOpposedMoves blanked, so they are dropped here. A list
// whose moves all cancelled gives an empty result, and Commit then sends no message for it.
std::vector<ItemTriple> BankTriples(const std::vector<Rfy_ItemType>& list) {
  std::vector<ItemTriple> triples;
  for (const Rfy_ItemType& entry : list) {
    if (entry.item != 0) triples.push_back(ItemTriple{entry.item, entry.secondValue, entry.grade});
  }
  return triples;
}

// The value of a text of at most a few digits (the editor holds seven).
int64_t BankDigitsValue(std::string_view text) {
  // Needs digits only; Confirm tests that first. "1250" builds up as 1, 12, 125, 1250. Seven
  // digits reach at most 9999999, far from overflowing.
  int64_t value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

// The bounds are edges relative to the parent, not a size. The bag bar from 205 to 371 is 166 high
// and gets a track of 110; the pack bar from 66 to 328 is 262 high and gets 206.
Tqo_ScrollBar* MakeBankBar(Tqo_Form* parent, const TRect& bounds, std::string_view up, std::string_view down,
                           std::string_view thumb) {
  auto* bar = new Tqo_ScrollBar(parent);
  bar->UseClientLayout();
  bar->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
  // The track keeps the client layout's margins (56 pixels of a 166-pixel bar) on a longer bar.
  bar->trackLength = bar->height - 56;
  bar->upPicture = FindInterfacePictureId(up);
  bar->downPicture = FindInterfacePictureId(down);
  bar->thumbPicture = FindInterfacePictureId(thumb);
  bar->SetVisible(true);
  return bar;
}

// The initializer is run for its effect: it registers both windows by name at program start.
// Because of the &&, the second is registered only when the first call returned true.
const bool kPetBankRegistered =
    RegisterWindowFactory("Tzeb_PetBankForm", []() -> Tqo_GrBasic* { return new Tzeb_PetBankForm; }) &&
    RegisterWindowFactory("Tzeb_InputEditForm", []() -> Tqo_GrBasic* { return new Tzeb_InputEditForm; });

}  // namespace

int32_t PetItemWeight(uint16_t item) {
  return ItemDefinitionOfId(item).Weight;
}

// Without a role the capacity is 0, which makes PetRefusesLoad refuse any load of 0 or more.
int32_t PetLoadCapacity() {
  return qo_Role != nullptr ? qo_Role->CurPetLoadCapacity() : 0;
}

// --- Tzeb_PetBankForm

Tzeb_PetBankForm::Tzeb_PetBankForm() {
  SetBounds(100, 30, 549, 435);
  background_ = FindInterfacePictureId("ivt001");
  pictures_ = {FindInterfacePictureId("pad023"), FindInterfacePictureId("seaf05"),
               FindInterfacePictureId("pad024"), FindInterfacePictureId("seaf18")};
  tag = 1;
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 484, 38, 16, 20, "cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CancelClicked(); };
  okButton = MakePictureButton<Tqo_Button>(this, 333, 342, 56, 30, "saf001");
  okButton->onClick = [this](TObject*, int32_t) { Commit(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 405, 342, 56, 30, "saf002");
  cancelButton->onClick = [this](TObject*, int32_t) { CancelClicked(); };
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t b = 1; b <= kBags; ++b) {
    const std::string picture = Format("tab%03d", b) + (simplified ? "s" : "");
    auto* tab = MakePictureButton<Tqo_TabButton>(this, 50 * b + 16, 187, 56, 20, picture);
    tab->tag = b;
    tab->onClick = [this, b](TObject*, int32_t) { TabChanged(b); };
    tabs[static_cast<size_t>(b - 1)] = tab;
  }
  tabs[0]->SetSelected(true);
  // Places are relative to the window and cells are 40 pixels apart: column 2 of row 1 lies at
  // (146, 250).
  for (int32_t row = 0; row < kBagRows; ++row) {
    for (int32_t column = 0; column < kBagColumns; ++column)
      bagCells.push_back(new Tfy_PetItemImage(this, kBankCellStep * column + 66, kBankCellStep * row + 210,
                                              column, row, kBagCellKind));
  }
  // Each column of pack cells is one page and the rows run down its entries, so scrolling moves
  // all the pages together. Page 1 of row 2 lies at (360, 160).
  for (int32_t row = 0; row < kPackRows; ++row) {
    for (int32_t page = 0; page < kPages; ++page)
      packCells.push_back(new Tfy_PetItemImage(this, kBankCellStep * page + 320, kBankCellStep * row + 80,
                                               page, row, kPackCellKind));
  }
  for (Tfy_PetItemImage* cell : bagCells)
    cell->onDrop = [this, cell](TObject*, TObject*) { CellDropped(*cell); };
  for (Tfy_PetItemImage* cell : packCells)
    cell->onDrop = [this, cell](TObject*, TObject*) { CellDropped(*cell); };
  bagBar = MakeBankBar(this, TRect{269, 205, 295, 371}, "scr001", "scr002", "scr003");
  bagBar->onChange = [this](TObject*) { BagScrollChanged(); };
  packBar = MakeBankBar(this, TRect{480, 66, 500, 328}, "seaf02", "seaf03", "seaf04");
  packBar->SetRange(0, kHighestPackRow, 0);
  packBar->onChange = [this](TObject*) { PackScrollChanged(); };
  // Must come after bagBar is made, because the update dereferences it.
  UpdateBagScrollRange();
  // Read once here; from then on each move adjusts it by the item's weight, so the load check in
  // TakeFromPack works from this running value.
  playerLoad = qo_Role != nullptr ? qo_Role->CurrentLoad() : 0;
  Open();
}

Tzeb_PetBankForm::~Tzeb_PetBankForm() {
  if (zeb_PetBankForm == this) zeb_PetBankForm = nullptr;
}

// Runs from the constructor, so the window is not registered yet at that point and is not made
// modal here. The figure stays 0, which draws nothing, until RefreshPetInfo finds the pet. The
// step interval is a start value that DrawPetFigure replaces.
void Tzeb_PetBankForm::Open() {
  pack = {};
  putList.clear();
  takeList.clear();
  packCount = 0;
  petLoad = 0;
  petFigure = 0;
  frame = 0;
  facing = 5;
  stepInterval = 150;
  lastStep = FrameTick;
  LoadPackCopy();
  withdraw = false;
  deposit = true;
  // Made before it is registered: the opener makes it modal once it is in the window list.
  if (qo_MenuHandler != nullptr && qo_MenuHandler->IsRegistered(this)) OpenModalWindow(*this, nullptr);
}

// Copies the shared PetPack slot by slot and counts items and weight along the way. Later moves
// change the copy alone, so cancelling has nothing to restore in PetPack. Empty slots are copied
// as well, but add neither to the count nor to the load.
void Tzeb_PetBankForm::LoadPackCopy() {
  packCount = 0;
  petLoad = 0;
  for (int32_t page = 0; page < kPages; ++page) {
    for (int32_t entry = 0; entry < kPageEntries; ++entry) {
      const TPetPackSlot& slot = PetPack.bankPages[static_cast<size_t>(page)][static_cast<size_t>(entry)];
      Rfy_ItemType& copy = pack[static_cast<size_t>(page)][static_cast<size_t>(entry)];
      copy = Rfy_ItemType{};
      copy.item = slot.item;
      copy.secondValue = slot.secondValue;
      copy.grade = slot.grade;
      copy.tail = slot.rest.back();
      if (slot.item == 0) continue;
      ++packCount;
      petLoad += PetItemWeight(slot.item);
    }
  }
}

// The selected bag is kept in the window's tag; clamping it to 1..kBags keeps the index tag - 1
// inside the per-bag arrays.
int32_t Tzeb_PetBankForm::CurrentTab() const {
  return std::clamp(tag, 1, kBags);
}

void Tzeb_PetBankForm::TabChanged(int32_t tab) {
  tag = std::clamp(tab, 1, kBags);
  for (int32_t b = 1; b <= kBags; ++b) tabs[static_cast<size_t>(b - 1)]->SetSelected(b == tag);
  UpdateBagScrollRange();
  // Changing the bag scrolls the pack back to its top, while each bag keeps its own first row in
  // firstBagRow and gets it back on the bar below.
  firstPackRow = 0;
  packBar->SetRange(0, kHighestPackRow, 0);
  const size_t b = static_cast<size_t>(tag - 1);
  bagBar->SetRange(0, highestBagRow[b], firstBagRow[b]);
}

void Tzeb_PetBankForm::UpdateBagScrollRange() {
  UpdateBagRows(firstBagRow, highestBagRow, CurrentTab(), *bagBar);
}

void Tzeb_PetBankForm::BagScrollChanged() {
  firstBagRow[static_cast<size_t>(CurrentTab() - 1)] = bagBar->position;
}

void Tzeb_PetBankForm::PackScrollChanged() {
  firstPackRow = std::clamp(packBar->position, 0, kHighestPackRow);
}

// True means that the cell shows an item. A pack cell outside the pages leaves entry untouched,
// while an empty place fills it with item 0 and still returns false, so callers must go by the
// result.
bool Tzeb_PetBankForm::PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  if (cell.kind == kBagCellKind)
    return PetBagCellEntry(CurrentTab(), firstBagRow[static_cast<size_t>(CurrentTab() - 1)], cell, entry);
  const int32_t row = firstPackRow + cell.row;
  if (!Within(cell.column, 0, kPages - 1) || !Within(row, 0, kPageEntries - 1)) return false;
  const Rfy_ItemType& held = pack[static_cast<size_t>(cell.column)][static_cast<size_t>(row)];
  entry = TPetCellEntry{held.item, held.secondValue, held.grade, -1};
  return held.item != 0;
}

// The kind of the cell decides the direction: a bag cell sends its item to the pet, a pack cell
// sends it back. A bag slot is counted row by row over the whole bag, so with first row 2, cell
// row 1 and column 3 it is (2 + 1) * kBagColumns + 3.
void Tzeb_PetBankForm::CellDropped(const Tfy_PetItemImage& cell) {
  if (cell.kind == kBagCellKind) {
    const int32_t tab = CurrentTab();
    PutFromBag(tab, (firstBagRow[static_cast<size_t>(tab - 1)] + cell.row) * kBagColumns + cell.column);
  } else {
    TakeFromPack(cell.column, firstPackRow + cell.row);
  }
}

// The first reason that applies is the one shown. The role must exist, as PutFromBag checks before
// the call. A pet loaded exactly to its capacity already refuses, even for an item that weighs
// nothing.
bool Tzeb_PetBankForm::PetRefusesLoad() {
  const std::string* notice = nullptr;
  if (petLoad >= PetLoadCapacity()) {
    notice = &GB("宠物无足够负重！");
  } else if (qo_Role->CurPetSick() == 1) {
    notice = &GB("宠物生病了无法帮你背负物品！");
  } else if (qo_Role->CurPetFatigue() > kBankMostFatigue) {
    notice = &GB("宠物太累了无法帮你背负物品！");
  } else if (qo_Role->CurPetEmotion() == kBankSadEmotion) {
    notice = &GB("宠物难过中无法帮你背负物品！");
  }
  if (notice == nullptr) return false;
  PostTicker(*notice, kBankNoticeRefused);
  return true;
}

void Tzeb_PetBankForm::PutFromBag(int32_t bag, int32_t slot) {
  if (qo_Role == nullptr || !Within(bag, 1, kBags) || slot < 0 ||
      slot >= qo_Role->BagLength[static_cast<size_t>(bag - 1)])
    return;
  // A copy, not a reference, because RemoveItem at the end changes the bag while these values are
  // its arguments.
  const BagSlot held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  if (held.item == 0) return;
  if (PetRefusesLoad()) return;
  if (bag == 3) {
    // The test reads the working copy, so a backpack put in earlier in this window counts before
    // the server has heard of it. The next test lets the backpack in only as the first item,
    // matching TakeFromPack, which lets it out only as the last.
    if (held.item == kPetBackpackItem && PetCarriesBackpack(PackItems()))
      return PostTicker(GB("宠物身上已背背包"), kBankNoticePlain);
    if (held.item == kPetBackpackItem && packCount > 0)
      return PostTicker(GB("放入宠物背包失败,请先清空宠物身上其他物品"), kBankNoticePlain);
    if (std::find(std::begin(kBankKeptItems), std::end(kBankKeptItems), held.item) !=
        std::end(kBankKeptItems))
      return PostTicker(GB("此物品不可存放"), kBankNoticePlain);
    if (held.item == kBankWaistPack && qo_Role->WaistPackHasItems())
      return PostTicker(GB("请先卸下霹雳腰包上的东西"), kBankNoticePlain);
  }
  if (!CanTransferItem(held.item, kTransferTrade)) return PostTicker(GB("此物品不可存放"), kBankNoticePlain);
  if (InBankRanges(held.item, kBankNeverCarried) ||
      ItemDefinitionOfId(held.item).TransferClass == kBankUnstorableClass)
    return PostTicker(GB("此物品不可储存"), kBankNoticePlain);
  // A full pack is refused without a notice.
  if (packCount >= kMostPackItems) return;
  if (IsBook(held.item)) return PostTicker(GB("秘笈手札只能存放于书柜"), kBankNoticePlain);
  // Filling the pet exactly is allowed: with capacity 100 and load 90, weight 10 passes and 11 is
  // refused. The next put then fails in PetRefusesLoad.
  if (PetLoadCapacity() < PetItemWeight(held.item) + petLoad)
    return PostTicker(GB("宠物负重量不足"), kBankNoticeRefused);
  if (CommerceServices != nullptr &&
      CommerceServices->RefuseActivatedItem(held.item, held.valueWord, held.uses))
    return;
  // The bag slot's uses become the entry's grade. Mind the argument order: AddToPutList takes the
  // tail before the grade, while RemoveItem takes the uses third.
  AddToPutList(held.item, held.valueWord, 0, held.uses);
  qo_Role->RemoveItem(held.item, held.valueWord, held.uses, 0);
}

void Tzeb_PetBankForm::AddToPutList(uint16_t item, uint16_t secondValue, uint8_t tail, uint8_t grade) {
  Rfy_ItemType entry;
  entry.item = item;
  entry.secondValue = secondValue;
  entry.grade = grade;
  entry.tail = tail;
  putList.push_back(entry);
  // Entries are the outer loop, so free places fill across the pages first: with entry 0 of page 0
  // taken, the item goes to entry 0 of page 1, which is the next cell to the right on the screen.
  for (int32_t row = 0; row < kPageEntries; ++row) {
    for (int32_t page = 0; page < kPages; ++page) {
      Rfy_ItemType& place = pack[static_cast<size_t>(page)][static_cast<size_t>(row)];
      if (place.item != 0) continue;
      place = entry;
      const int32_t weight = PetItemWeight(item);
      petLoad += weight;
      playerLoad -= weight;
      ++packCount;
      return;
    }
  }
}

void Tzeb_PetBankForm::TakeFromPack(int32_t page, int32_t entry) {
  if (qo_Role == nullptr || !Within(page, 0, kPages - 1) || !Within(entry, 0, kPageEntries - 1)) return;
  Rfy_ItemType& held = pack[static_cast<size_t>(page)][static_cast<size_t>(entry)];
  if (held.item == 0) return;
  // With other items still in the pack, taking out the backpack does more than refuse this one
  // move: every move made since the window opened is undone and the window closes. The return is
  // needed because the lists and the count are cleared by then.
  if (packCount > 1 && held.item == kPetBackpackItem) {
    PostTicker(GB("取下宠物背包失败,请先清空宠物身上其他物品"), kBankNoticeRefused);
    RevertChanges();
    CloseForm();
    return;
  }
  // The checks come before any value changes, so a refusal leaves the pack, the loads and the bags
  // as they were.
  if (qo_Role->CountUsedSpace() >= kBankMostUsedSpace) return PostTicker(GB("空间不足"), kBankNoticeRefused);
  const int32_t weight = PetItemWeight(held.item);
  if (qo_Role->MaxLoad() < weight + playerLoad) return PostTicker(GB("玩家负重量不足"), kBankNoticeRefused);
  // CloseForm sets the count to 0 but leaves the pack filled. A take that came after it would stop
  // here, before touching the bags or the lists.
  if (--packCount < 0) {
    packCount = 0;
    return;
  }
  petLoad -= weight;
  playerLoad += weight;
  qo_Role->AddItem(held.item, held.secondValue, held.grade, 0);
  // held refers to the place in the pack itself, so it must be noted and given to the bags before
  // the next line blanks it.
  takeList.push_back(held);
  held = Rfy_ItemType{};
}

static_assert(Tzeb_PetBankForm::kPages * Tzeb_PetBankForm::kPageEntries == std::tuple_size_v<TPetPack>);

// Flattens the pages one after another, entry by entry, into the form PetCarriesBackpack reads.
// The static_assert above ties the two sizes together, so no entry is cut off.
TPetPack Tzeb_PetBankForm::PackItems() const {
  TPetPack items{};
  size_t at = 0;
  for (const auto& page : pack) {
    for (const Rfy_ItemType& entry : page) {
      if (at < items.size()) items[at++] = entry.item;
    }
  }
  return items;
}

// Looks at the working copy, so it reflects moves that have not been sent.
bool Tzeb_PetBankForm::HoldsItem(uint16_t item) const {
  return std::any_of(pack.begin(), pack.end(), [item](const auto& page) {
    return std::any_of(page.begin(), page.end(),
                       [item](const Rfy_ItemType& entry) { return entry.item == item; });
  });
}

// Pairs are blanked rather than erased, which keeps both lists valid while they are walked; the
// readers skip item 0. Each take cancels at most one put: put, take and put again of one item
// leaves two puts and one take, and after pairing a single put.
void Tzeb_PetBankForm::PairOpposedMoves() {
  // Exactly the same variant only: a take and a put of the same item id but another second value or
  // grade are two moves the server must see.
  for (Rfy_ItemType& taken : takeList) {
    if (taken.item == 0) continue;
    auto put = std::find_if(putList.begin(), putList.end(), [&](const Rfy_ItemType& entry) {
      return entry.item != 0 && SameBankItem(entry, taken);
    });
    if (put == putList.end()) continue;
    *put = Rfy_ItemType{};
    taken = Rfy_ItemType{};
  }
}

void Tzeb_PetBankForm::Commit() {
  if (putList.empty() && takeList.empty()) return CloseForm();
  PairOpposedMoves();
  const std::vector<ItemTriple> taken = BankTriples(takeList);
  const std::vector<ItemTriple> put = BankTriples(putList);
  // The pet's flag is set at once, without waiting for an answer. Takes are handled before puts,
  // so if one backpack goes out and a different variant goes in, the flag ends at 1.
  if (Tfy_Pet* pet = OwnFollowingPet()) {
    for (const ItemTriple& item : taken) {
      if (item.itemNumber == kPetBackpackItem) pet->Backpack = 0;
    }
    for (const ItemTriple& item : put) {
      if (item.itemNumber == kPetBackpackItem) pet->Backpack = 1;
    }
  }
  if (qo_MsgSender != nullptr) {
    // The take message goes out before the put message, the same order as the flag changes above.
    if (!taken.empty()) qo_MsgSender->SendQPetBankCmd(kBankTakeCode, taken);
    if (!put.empty()) qo_MsgSender->SendQPetBankCmd(kBankPutCode, put);
  }
  CloseForm();
}

// Undoes the moves in the bags but does not rewind the pack copy, its count or the loads, so
// CloseForm must follow, as both callers do. Pairing first spares the bags an add and a remove
// that would only cancel each other.
void Tzeb_PetBankForm::RevertChanges() {
  PairOpposedMoves();
  if (qo_Role == nullptr) return;
  // Every move went to the bags when it was made, so both lists are undone, not only the longer one.
  for (const Rfy_ItemType& entry : putList) {
    if (entry.item != 0) qo_Role->AddItem(entry.item, entry.secondValue, entry.grade, 0);
  }
  for (const Rfy_ItemType& entry : takeList) {
    if (entry.item != 0) qo_Role->RemoveItem(entry.item, entry.secondValue, entry.grade, 0);
  }
  putList.clear();
  takeList.clear();
}

// Drops the lists without undoing them: Commit has sent them by now, and a cancel must call
// RevertChanges first.
void Tzeb_PetBankForm::CloseForm() {
  putList.clear();
  takeList.clear();
  packCount = 0;
  // Closed before this window, because closing the amount window makes the pack window modal again
  // and that needs it still open.
  if (zeb_InputEditForm != nullptr) zeb_InputEditForm->CloseForm();
  CloseOpenedWindow(this, zeb_PetBankForm);
}

void Tzeb_PetBankForm::CancelClicked() {
  RevertChanges();
  CloseForm();
}

// Without a following pet or a role the last values stay, so the figure goes on being drawn as it
// was.
void Tzeb_PetBankForm::RefreshPetInfo() {
  const Tfy_Pet* pet = OwnFollowingPet();
  if (pet == nullptr || qo_Role == nullptr) return;
  petFigure = pet->Figure;
  petEmotion = qo_Role->CurPetEmotion();
  petSick = qo_Role->CurPetSick();
}

void Tzeb_PetBankForm::DrawPetFigure() {
  if (petFigure <= 0) return;
  stepInterval = PetFigureInterval(petSick, petEmotion);
  // At most one step per draw. After eight frames the figure turns by one facing, from 5 to 6, 7
  // and then 0, so a full turn takes 64 steps.
  if (static_cast<int64_t>(FrameTick - lastStep) > stepInterval) {
    lastStep = FrameTick;
    if (++frame >= kBankFigureFrames) {
      frame = 0;
      facing = static_cast<uint8_t>((facing + 1) % 8);
    }
  }
  int32_t x = kBankFigureOtherPlace;
  int32_t y = kBankFigureOtherPlace;
  // The place is relative to the window: figure 20500 has index 0 and offset (180, 132), which
  // with the window at (100, 30) is (280, 162) on the screen.
  const int32_t index = petFigure - kBankFigureFirst;
  if (Within(index, 0, static_cast<int32_t>(std::size(kBankFigurePlaces)) - 1)) {
    x = kBankFigurePlaces[index][0];
    y = kBankFigurePlaces[index][1];
  }
  if (mainrole == nullptr || DXDraw == nullptr) return;
  DrawFigureInRect(*mainrole, left + x, top + y, nullptr, petFigure, kBankFigureAction, facing, frame,
                   *DXDraw, TRect{}, 0);
}

void Tzeb_PetBankForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(pictures_[0], 150, 70, true);
  // Two parts of one picture make a single strip: 170 rows from y 104 reach 274, where rows 125 to
  // 217 continue it to 366. These places are screen coordinates and do not follow left and top.
  DrawInterfacePicturePart(pictures_[1], 580, 104, TRect{0, 0, 17, 170}, true);
  DrawInterfacePicturePart(pictures_[1], 580, 274, TRect{0, 125, 17, 217}, true);
  DrawInterfacePicturePart(pictures_[2], 415, 70, TRect{0, 0, 24, 32}, true);
  DrawInterfacePicture(pictures_[3], 445, 76, true);
  // The start moves left by 8 pixels per character, so the right edge stays at 538: "1250" starts
  // at 506.
  const std::string money = Format("%d", qo_Role != nullptr ? qo_Role->CurPetMoney() : 0);
  DrawSmallWidgetText(538 - 8 * static_cast<int32_t>(money.size()), 80, 1, 0xFFE0, 0, 120, 16, money);
  DrawSmallWidgetText(142, 413, 1, 0xFFE0, 0, 320, 16, GB("请点选左键将装备,及金额 存放于宠物身上"));
  DrawSmallWidgetText(450, 413, 1, 0xFD55, 0, 160, 16,
                      GB("宠物负重：") + Format("%d/%d", petLoad, PetLoadCapacity()));
  DrawPetFigure();
}

// The pet's values are refreshed before painting, so the figure and its step interval come from
// the current state.
void Tzeb_PetBankForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  RefreshPetInfo();
  Tqo_Form::PaintAndHitTest(manager);
}

// A click on the money button makes the amount window, or brings back the one that exists, and
// gives its editor the focus. Any other click makes the pack window modal again.
void Tzeb_PetBankForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (x >= kBankMoneyButton.Left && x < kBankMoneyButton.Right && y >= kBankMoneyButton.Top &&
      y < kBankMoneyButton.Bottom) {
    if (zeb_InputEditForm == nullptr) {
      zeb_InputEditForm = new Tzeb_InputEditForm;
      if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_InputEditForm);
    }
    zeb_InputEditForm->FocusEditor();
  } else {
    OpenModalWindow(*this, nullptr);
  }
  Tqo_Form::MouseDown(shift, x, y);
}

// One pack window at a time, and none without a pet that follows the player. The window must be
// added before it is made modal, which is why this happens here again after the constructor.
void OpenPetBankForm() {
  if (zeb_PetBankForm != nullptr || OwnFollowingPet() == nullptr) return;
  zeb_PetBankForm = new Tzeb_PetBankForm;
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->AddWindow(zeb_PetBankForm);
  qo_MenuHandler->SetWindowVisible(zeb_PetBankForm, true);
  OpenModalWindow(*zeb_PetBankForm, nullptr);
}

// --- Tzeb_InputEditForm

Tzeb_InputEditForm::Tzeb_InputEditForm() {
  SetBounds(300, 200, 194, 133);
  SetBorder(8);
  background_ = FindInterfacePictureId("add004");
  withdrawMarker_ = FindInterfacePictureId("ash007");
  depositMarker_ = FindInterfacePictureId("ash008");
  const std::string suffix = IsSimplifiedChinese(false) ? "s" : "";
  okButton = MakePictureButton<Tqo_Button>(this, 30, 102, 48, 20, "flw002" + suffix);
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 112, 102, 48, 20, "flw003" + suffix);
  cancelButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  amountEditor = new Tqo_Editor(this);
  SetUpEntryEditor(*amountEditor, 18, 45, 140, 32, 7, 0);
  amountEditor->pictureId = FindInterfacePictureId("yes003");
  amountEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  // The direction is kept in the pack window and outlasts the amount window, so each new amount
  // window starts with depositing.
  if (zeb_PetBankForm != nullptr) {
    zeb_PetBankForm->deposit = true;
    zeb_PetBankForm->withdraw = false;
  }
}

Tzeb_InputEditForm::~Tzeb_InputEditForm() {
  if (zeb_InputEditForm == this) zeb_InputEditForm = nullptr;
}

void Tzeb_InputEditForm::FocusEditor() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetWindowVisible(this, true);
  OpenModalWindow(*this, amountEditor);
}

// The division drops the remainder: a merchant of level 37 gets three steps, while level 9 or
// another profession gets kOwnMoneyLimit. Without a role the level counts as 0.
int64_t Tzeb_InputEditForm::OwnMoneyLimit() {
  const Tqo_Man* own = OwnPersonOrNull();
  const int64_t level = qo_Role != nullptr ? qo_Role->CommerceLevel : 0;
  if (own != nullptr && IsMerchantRank(own->GetProfession()) && level >= 10)
    return level / 10 * kMerchantLimitStep;
  return kOwnMoneyLimit;
}

void Tzeb_InputEditForm::Refuse(const std::string& notice) {
  if (!notice.empty()) PostTicker(notice, kBankNoticeRefused);
  amountEditor->Clear();
  FocusEditor();
}

// Each refusal keeps the window open with the focus in the editor. The receiving side's limit is
// tested before the giving side's balance, so when both fail the notice is about the limit.
void Tzeb_InputEditForm::Confirm() {
  const std::string& text = amountEditor->Text();
  if (text.empty()) {
    PostTicker(GB("请输入正确数字"), kBankNoticeRefused);
    return FocusEditor();
  }
  // Other characters clear the editor without a notice. The test must come before BankDigitsValue,
  // which takes each character for a digit.
  if (!IsAllDigits(text)) return Refuse({});
  const int64_t amount = BankDigitsValue(text);
  // Widened to 64 bits so that the sums with the amount below cannot wrap.
  const int64_t own = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  const int64_t pet = qo_Role != nullptr ? int64_t{qo_Role->CurPetMoney()} : 0;
  const bool withdrawing = zeb_PetBankForm != nullptr && zeb_PetBankForm->withdraw;
  if (withdrawing) {
    if (own + amount > OwnMoneyLimit()) return Refuse(GB("玩家金额上限已满"));
    if (pet < amount) return Refuse(GB("宠物身上无那么多金额！"));
  } else {
    if (pet + amount > kMostPetMoney) return Refuse(GB("宠物金额上限已满"));
    if (own < amount) return Refuse(GB("玩家身上无足够金额！"));
  }
  // An amount of 0 closes the window without a message. Neither balance is changed here, unlike
  // item moves, which change the bags at once.
  if (amount != 0 && qo_MsgSender != nullptr)
    qo_MsgSender->SendQPetBankCmd(withdrawing ? kBankWithdrawCode : kBankDepositCode,
                                  static_cast<uint32_t>(amount));
  CloseForm();
}

void Tzeb_InputEditForm::CloseForm() {
  CloseOpenedWindow(this, zeb_InputEditForm);
  // Gives the modal place back to the pack window, if it is still there.
  if (zeb_PetBankForm != nullptr) OpenModalWindow(*zeb_PetBankForm, nullptr);
}

void Tzeb_InputEditForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(withdrawMarker_, withdrawMarkerX, 290, true);
  DrawInterfacePicture(depositMarker_, depositMarkerX, 290, true);
}

// Paints the background first and the balances over it. The texts, markers and option boxes use
// fixed screen coordinates that fit a window at (300, 200), so moving the window means moving them
// too.
void Tzeb_InputEditForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const uint32_t own = qo_Role != nullptr ? qo_Role->Money : 0;
  const int32_t pet = qo_Role != nullptr ? qo_Role->CurPetMoney() : 0;
  DrawSmallWidgetText(320, 215, 1, 0x001F, 0, 170, 16, GB("玩家身上:") + Format("%u", own));
  DrawSmallWidgetText(320, 234, 1, 0x001F, 0, 170, 16, GB("宠物身上:") + Format("%d", pet));
  DrawSmallWidgetText(320, 290, 1, 0x001F, 0, 170, 16, GB("   提领       存放"));
  for (const TRect& box : {kBankWithdrawBox, kBankDepositBox}) {
    if (manager.MouseX() >= box.Left && manager.MouseX() < box.Right && manager.MouseY() >= box.Top &&
        manager.MouseY() < box.Bottom)
      manager.ClaimHover(this);
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void Tzeb_InputEditForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const auto inside = [x, y](const TRect& box) {
    return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
  };
  const bool choosesWithdraw = inside(kBankWithdrawBox);
  if (choosesWithdraw || inside(kBankDepositBox)) {
    // The two markers trade places so that depositMarker_ always sits at the chosen box, whatever
    // its name says: choosing to withdraw puts it at 330 by the left box and withdrawMarker_ at
    // 420 by the right one.
    withdrawMarkerX = choosesWithdraw ? 420 : 330;
    depositMarkerX = choosesWithdraw ? 330 : 420;
    if (zeb_PetBankForm != nullptr) {
      zeb_PetBankForm->withdraw = choosesWithdraw;
      zeb_PetBankForm->deposit = !choosesWithdraw;
    }
    // Returns the focus to the editor, so the amount can be typed right after the choice.
    FocusEditor();
  }
  Tqo_Form::MouseDown(shift, x, y);
}
