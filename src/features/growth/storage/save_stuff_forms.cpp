// The safe-box and depot storage windows: the bag tabs, scroll rows and cells, the clicks that choose or
// count an item's pieces, the questions that follow the fee quote, and the storage, porter and depot
// requests they send.
#include "features/growth/storage/save_stuff_forms.h"

#include <algorithm>
#include <memory>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/item_rules.h"
#include "features/kit/bag_tabs.h"
#include "features/kit/high_level_skill.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Puts the own bags on screen as a grid of cells and turns a click on a cell into a storage
// request. A cell passes its click to its window, which screens the item, notes what was chosen
// and then either asks for a fee quote (safe box) or puts the question itself (depot). The answers
// come back through AnswerCount and AnswerStore, and AnswerStore builds the message. The flag
// behind StoreSinglePiece links the two ends: set at the click, it tells AnswerStore whether to
// send the chosen item or the table made by CollectPieces. In the safe-box window TakeQuote has to
// run before the answers, because they work with its fee and name.
Tmav_SaveStuffForm* mav_SaveStuffForm = nullptr;
Tzeb_SaveStuffForm* zeb_SaveStuffForm = nullptr;

namespace {

// Initialising the constant is what runs the registration, at program start, so the window can be
// made by its name.
const bool kSaveStuffRegistered =
    RegisterWindowFactory("Tmav_SaveStuffForm", []() -> Tqo_GrBasic* { return new Tmav_SaveStuffForm; });
const bool kDepotStuffRegistered =
    RegisterWindowFactory("Tzeb_SaveStuffForm", []() -> Tqo_GrBasic* { return new Tzeb_SaveStuffForm; });

constexpr int32_t kStuffCellSize = 36;
// The step is 4 pixels wider than the cell, which leaves a gap between neighbours.
constexpr int32_t kStuffCellStep = 40;
constexpr uint32_t kStuffTooltipMs = 400;
constexpr uint8_t kStuffLinkedState = 20;
// Masks off the top bit before a state is compared: 148 (0x94) becomes 20 and counts as linked,
// just as a plain 20 does.
constexpr uint8_t kStuffStateBits = 0x7F;
constexpr uint8_t kStuffNoQuickBar = 255;
constexpr uint16_t kStuffWaistPack = 40943;
constexpr uint8_t kStuffBoundClass = 10;
// The porter carries whole batches of 50 and must leave the role at least 1000 in money.
constexpr int32_t kStuffPorterBatch = 50;
constexpr int64_t kStuffPorterMoneyLeft = 1000;
constexpr uint8_t kStuffPorterBank = 1;
constexpr uint8_t kStuffBankKind = 0;
// The depot's storage request: message '1' 'y'.
constexpr uint8_t kDepotType = 0x31;
constexpr uint8_t kDepotCode = 0x79;

std::string StuffNumber(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

std::string StuffItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

void StuffRefuse() {
  PostTicker(GB("此物品不可储存"));
}

// The quote's question text: name, " ", the cost of `n` pieces (a signed 32-bit product; one beyond it
// raises EIntOverflow), and the question.
std::string StuffCostText(const std::string& name, int32_t n, int32_t fee) {
  // With 3 pieces at a fee of 20 the text names 60. The overflow check comes before any question
  // is shown.
  return name + " " + GB("此物品储存的费用共要") + StuffNumber(CheckedMul<int32_t>(n, fee)) + GB("元") +
         GB("请问您愿意储存吗");
}

// The slot holds an item that is not linked.
bool StuffSlotHolds(const BagSlot* slot) {
  return slot != nullptr && slot->item != 0 && (slot->state & kStuffStateBits) != kStuffLinkedState;
}

void StuffSendCancelPorter() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendCancelPorter();
}

}  // namespace

// Returns a reference, so an assignment to the call writes the bank's own flag.
uint8_t& StoreSinglePiece() {
  return BankSinglePiece;
}

// With entries of 3, 5 and 4 pieces and n = 6 the records carry 3 and 3, and the third entry is
// not reached. A table with fewer than n pieces gives records that add up to less than n; n of 0
// or below gives none.
std::vector<TStorageRecord> TakePiecesInOrder(const std::vector<TStoragePiece>& pieces, int32_t n) {
  std::vector<TStorageRecord> records;
  int32_t left = n;
  for (const TStoragePiece& piece : pieces) {
    if (left <= 0 || piece.item == 0) break;
    // The smaller of the two is at most the entry's own 16-bit count, so the narrowing in the
    // record loses nothing.
    const int32_t count = std::min<int32_t>(piece.count, left);
    records.push_back({piece.item, piece.secondValue, piece.grade, static_cast<uint16_t>(count)});
    left -= count;
  }
  return records;
}

// --- The cells ------------------------------------------------------------------------------------

TStrongBoxItemImage::TStrongBoxItemImage(TSaveStuffFormBase* owner, int32_t cellColumn, int32_t cellRow)
    : Tqo_TipImage(owner), form(owner), column(cellColumn), row(cellRow) {
  // Column 2, row 1 lands at 79 + 80 = 159 and 162 + 40 = 202, relative to the window.
  SetBounds(79 + cellColumn * kStuffCellStep, 162 + cellRow * kStuffCellStep, kStuffCellSize, kStuffCellSize);
  enabled = true;
  visible = true;
}

// In bag 2 scrolled to row 3, the cell at row 1, column 2 shows slot (3 + 1) * 5 + 2 = 22. The
// index may lie beyond the bag's end; SlotAt answers that with null.
int32_t TStrongBoxItemImage::SlotIndex() const {
  const int32_t bag = form->CurrentTab();
  return (form->scrollRow[static_cast<size_t>(bag - 1)] + row) * TSaveStuffFormBase::kColumns + column;
}

void TStrongBoxItemImage::Paint() {
  if (dragging) return;
  // Set before the checks, so that each early return below leaves the cell marked empty.
  empty = true;
  const int32_t index = SlotIndex();
  const BagSlot* slot = form->SlotAt(index);
  if (slot == nullptr || slot->item == 0 || !form->SlotUsable(index)) return;
  const TPoint origin = ParentClientOrigin();
  if (qo_DXSurItemDB != nullptr)
    qo_DXSurItemDB->DrawItemIcon(origin.X + left, origin.Y + top, slot->item, true);
  empty = false;
  pictureId = slot->item;
  if (hovering && FrameTick - hoverStart > kStuffTooltipMs) {
    // Ends the hover so that the tooltip is asked for once, not again on every following frame.
    hovering = false;
    if (ItemServices != nullptr)
      ItemServices->ShowItemTooltip(slot->item, slot->valueWord, slot->uses, origin.X + left, origin.Y + top,
                                    -1);
  }
}

void TStrongBoxItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  form->LeftClickCell(*this, shift, x, y);
}

void TStrongBoxItemImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  form->RightClickCell(*this, shift, x, y);
}

void TStrongBoxItemImage::PressAsImage(TShiftState shift, int32_t x, int32_t y) {
  // The call names the base class on purpose: a plain MouseDown would reach the cell's override,
  // which goes to the window and from there back into this method without end.
  Tqo_Image::MouseDown(shift, x, y);
  hovering = false;
  if (qo_Cursor != nullptr) qo_Cursor->quickBarIndex = kStuffNoQuickBar;
}

// --- What both windows share ----------------------------------------------------------------------

TSaveStuffFormBase::TSaveStuffFormBase() {
  SetBounds(150, 30, 625, 414);
  framePicture = FindInterfacePictureId("frm004");
  // The tag doubles as the number of the current bag, so it needs a valid value before the scroll
  // ranges are worked out below.
  tag = 1;
  tabs = MakeBagTabs(this, 26, 139, [this] { SelectTab(); });
  for (int32_t r = 0; r < kRows; ++r) {
    // Cells are stored row by row, so cell (r, c) sits at r * 5 + c, the same order in which
    // SlotIndex numbers the slots.
    for (int32_t c = 0; c < kColumns; ++c)
      cells[static_cast<size_t>(r * kColumns + c)] = new TStrongBoxItemImage(this, c, r);
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(280, 159, 26, 166);
  scrollBar->SetVisible(true);
  scrollBar->onChange = [this](TObject*) { ScrollChanged(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(440, 65, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->SetVisible(true);
  // Close is virtual and the handler runs on a later click, so it reaches the derived window's
  // version.
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  // Needs the scroll bar made above, as it sets the bar's range.
  UpdateScrollRanges();
  // Made hidden; the opener's OpenWithMode, which follows at once, shows it.
  visible = false;
}

void TSaveStuffFormBase::OpenWithMode(uint8_t mode) {
  // A window that is already open comes through here too; its tab and scroll rows stay and just
  // the mode is replaced.
  ShowOpenedWindow(this);
  porterMode = mode;
}

int32_t TSaveStuffFormBase::CurrentTab() const {
  // Callers use the result minus 1 as an array index, so a tag outside the bags is pulled in: 0
  // gives 1, 7 gives 4.
  return std::clamp(tag, 1, kBags);
}

void TSaveStuffFormBase::SelectTab() {
  const int32_t bag = CurrentTab();
  for (int32_t b = 0; b < kBags; ++b) tabs[static_cast<size_t>(b)]->SetSelected(b + 1 == bag);
  // The bar is shared by the four bags, so a change of tab has to give it the new bag's range and
  // row.
  UpdateScrollRanges();
}

void TSaveStuffFormBase::ScrollChanged() {
  const size_t bag = static_cast<size_t>(CurrentTab() - 1);
  // Clamped again here because the row feeds straight into the slot index.
  scrollRow[bag] = std::clamp(scrollBar->position, 0, maxScrollRow[bag]);
}

void TSaveStuffFormBase::UpdateScrollRanges() {
  for (size_t b = 0; b < static_cast<size_t>(kBags); ++b) {
    const int32_t length = qo_Role != nullptr ? qo_Role->BagLength[b] : 0;
    // A length of 37 gives (37 + 4) / 5 - 1 = 7, the row with slots 35 to 39. An empty bag gives
    // -1, raised to 0. At the highest position that last row is at the top of the grid and the
    // rows under it lie past the bag's end.
    maxScrollRow[b] = std::max(0, (length + kColumns - 1) / kColumns - 1);
    // A bag that has become shorter pulls its scroll row back; a longer one leaves the row where
    // it is.
    scrollRow[b] = std::min(scrollRow[b], maxScrollRow[b]);
  }
  const size_t bag = static_cast<size_t>(CurrentTab() - 1);
  scrollBar->SetRange(0, maxScrollRow[bag], scrollRow[bag]);
}

const BagSlot* TSaveStuffFormBase::SlotAt(int32_t index) const {
  if (qo_Role == nullptr || index < 0) return nullptr;
  const int32_t bag = CurrentTab();
  // The length is also capped at the bag's capacity, so the returned pointer stays within the
  // array. It points into the role's live bag, not at a copy.
  const int32_t length = std::min(qo_Role->BagLength[static_cast<size_t>(bag - 1)], kBagSlots);
  if (index >= length) return nullptr;
  return &qo_Role->BagAt(bag)[static_cast<size_t>(index)];
}

bool TSaveStuffFormBase::SlotUsable(int32_t index) const {
  return qo_Role != nullptr && qo_Role->IsSlotUsable(CurrentTab(), index);
}

// Slots with grades 4, 0 and 4 give the entries (grade 4, count 2) and (grade 0, count 1), a
// lowest grade of 0 and the result 3. The order of first appearance matters, since
// TakePiecesInOrder consumes the table from the front. If no slot matches, the table is empty and
// the lowest grade stays kNoGrade.
int32_t TSaveStuffFormBase::CollectPieces(uint16_t item, int32_t bag) {
  if (bag < 1 || bag > kBags || qo_Role == nullptr) return 0;
  pieces.clear();
  lowestGrade = kNoGrade;
  const int32_t length = std::min(qo_Role->BagLength[static_cast<size_t>(bag - 1)], kBagSlots);
  const Bag& slots = qo_Role->BagAt(bag);
  int32_t counted = 0;
  for (int32_t s = 0; s < length; ++s) {
    const BagSlot& slot = slots[static_cast<size_t>(s)];
    if (slot.item != item) continue;
    ++counted;
    lowestGrade = std::min(lowestGrade, slot.uses);
    auto entry = std::find_if(pieces.begin(), pieces.end(),
                              [&slot](const TStoragePiece& piece) { return piece.grade == slot.uses; });
    // Inserting may move the vector's storage, so the iterator is taken from insert and the old
    // one is dropped.
    if (entry == pieces.end()) entry = pieces.insert(pieces.end(), TStoragePiece{});
    // The entry takes the slot's item, second value and grade each time, and counts it.
    entry->item = slot.item;
    entry->secondValue = slot.valueWord;
    entry->grade = slot.uses;
    ++entry->count;
  }
  return counted;
}

bool TSaveStuffFormBase::MayStore(const BagSlot& slot) {
  // The hook is optional; without one the check is passed over and the later ones decide.
  if (BankNonStorableItemHook != nullptr && BankNonStorableItemHook(slot.item)) {
    StuffRefuse();
    return false;
  }
  // The pack is refused here just while it has something in it. An empty one goes on to the
  // general transfer checks like any other item.
  if (slot.item == kStuffWaistPack && qo_Role != nullptr && qo_Role->WaistPackHasItems()) {
    PostTicker(GB("请先卸下霹雳腰包上的东西"));
    return false;
  }
  if (ItemTransferClassOfRecord(ItemRecordOfNumber(slot.item)) == kStuffBoundClass ||
      !CanTransferItem(slot.item, kTransferStorage)) {
    StuffRefuse();
    return false;
  }
  return true;
}

bool TSaveStuffFormBase::ChooseClickedSlot(TStrongBoxItemImage& cell, TShiftState shift, int32_t x,
                                           int32_t y) {
  cell.PressAsImage(shift, x, y);
  const BagSlot* slot = SlotAt(cell.SlotIndex());
  if (!StuffSlotHolds(slot)) return false;
  if (RefuseActivatedItem(slot->item, slot->valueWord, slot->uses)) return false;
  // The choice is written before MayStore decides, so after a refusal the fields already name the
  // refused item. Callers have to go by the result, not by the fields.
  chosenItem = slot->item;
  chosenSecond = slot->valueWord;
  chosenGrade = slot->uses;
  return MayStore(*slot);
}

const BagSlot* TSaveStuffFormBase::CountableSlot(TStrongBoxItemImage& cell, TShiftState shift, int32_t x,
                                                 int32_t y) {
  // Calls the base image directly, because the cell's own override would lead back to
  // RightClickCell. The chosen fields are not touched on this path; a counted store works from the
  // piece table.
  cell.Tqo_Image::RightMouseDown(shift, x, y);
  cell.hovering = false;
  if (qo_Cursor != nullptr) qo_Cursor->quickBarIndex = kStuffNoQuickBar;
  const BagSlot* slot = SlotAt(cell.SlotIndex());
  if (!StuffSlotHolds(slot)) return nullptr;
  return MayStore(*slot) ? slot : nullptr;
}

void TSaveStuffFormBase::TakeModalityBack() {
  // AnswerCount calls this before it looks at the answer, so the window gets its modality back
  // after a cancel or a bad number too.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TSaveStuffFormBase::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
}

void TSaveStuffFormBase::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The window claims its area before its children are walked, so a child under the pointer gets
  // its turn afterwards.
  ClaimWindowArea(manager);
  PaintTabsSelectedLast(tabs, static_cast<size_t>(CurrentTab() - 1), manager, true);
  for (TStrongBoxItemImage* cell : cells) cell->PaintAndHitTest(manager);
  scrollBar->PaintAndHitTest(manager);
  closeBox->PaintAndHitTest(manager);
}

// --- The safe-box window --------------------------------------------------------------------------

namespace {

void AskSafeBoxStore(int32_t tag, const std::string& text) {
  if (qo_OKCancelForm == nullptr) return;
  // The piece count travels as the question's tag and returns as n. The window is looked up
  // through the global when the answer comes, so an answer after it has closed does nothing.
  qo_OKCancelForm->AskWithTag(tag, text, [](bool ok, int32_t n) {
    if (mav_SaveStuffForm != nullptr) mav_SaveStuffForm->AnswerStore(ok, n);
  });
}

// The porter's free entry for the item, or null when all three hold one.
TPorterEntry* FreePorterEntry() {
  // Hands out the address of the shared entry itself; AnswerStore fills the load by assigning
  // through it.
  for (TPorterEntry& entry : Tmav_HighLevelSkill::PorterEntries)
    if (entry.item == 0) return &entry;
  return nullptr;
}

}  // namespace

Tmav_SaveStuffForm::Tmav_SaveStuffForm() = default;

Tmav_SaveStuffForm::~Tmav_SaveStuffForm() {
  // Clears the global just when it names this window, so destroying another instance leaves the
  // open one reachable.
  if (mav_SaveStuffForm == this) mav_SaveStuffForm = nullptr;
}

bool Tmav_SaveStuffForm::LoadingPorter() const {
  // Both values are needed: a window opened in mode 0 stores in the ordinary way even while the
  // shared porter mode is set.
  return Tmav_HighLevelSkill::PorterMode != 0 && porterMode != 0;
}

void Tmav_SaveStuffForm::LeftClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) {
  // Checked before the press, so with a full load the click has no effect beyond the notice.
  if (LoadingPorter() && FreePorterEntry() == nullptr) {
    PostTicker(GB("脚夫要送物品已超过上限3个物品"));
    return;
  }
  if (!ChooseClickedSlot(cell, shift, x, y)) return;
  // Rounds down to whole batches: 137 / 50 * 50 = 100. A count of 50 or less is left alone and is
  // judged in AnswerStore.
  if (LoadingPorter() && pieceCount > kStuffPorterBatch)
    pieceCount = pieceCount / kStuffPorterBatch * kStuffPorterBatch;
  // Has to be set before the quote is asked for, as AnswerStore reads it once the player has
  // agreed.
  StoreSinglePiece() = 1;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendStrongBoxItem(chosenItem, chosenSecond, chosenGrade);
}

void Tmav_SaveStuffForm::RightClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) {
  if (LoadingPorter()) return;
  const BagSlot* slot = CountableSlot(cell, shift, x, y);
  if (slot == nullptr) return;
  const BagSlot clicked = *slot;
  StoreSinglePiece() = 0;
  // Has to come before the request: it fills the table for AnswerStore and sets the lowest grade,
  // which the request names in place of the clicked slot's grade.
  pieceCount = CollectPieces(clicked.item, CurrentTab());
  if (qo_MsgSender != nullptr) qo_MsgSender->SendStrongBoxItem(clicked.item, clicked.valueWord, lowestGrade);
}

// Keeps the quote because the count and the confirmation are answered later, and both answers work
// out the cost from it.
void Tmav_SaveStuffForm::TakeQuote(int32_t quotedFee, const std::string& name) {
  fee = quotedFee;
  itemName = name;
}

void Tmav_SaveStuffForm::AnswerCount(bool confirmed, int32_t n) {
  TakeModalityBack();
  if (!confirmed || n <= 0) return;
  // The storage request carries each count in one byte.
  if (n > pieceCount || n > TGrowthServices::kMostStoredPieces) {
    PostTicker(GB("您没有那么多 ") + itemName + GB(" 请重新输入"));
    return;
  }
  // The accepted count goes along as the tag and comes back to AnswerStore as n.
  AskSafeBoxStore(n, StuffCostText(itemName, n, fee));
}

void Tmav_SaveStuffForm::AnswerStore(bool confirmed, int32_t n) {
  using Skill = Tmav_HighLevelSkill;
  if (!confirmed) {
    // Once the load has an item, a refusal drops just the new one: the window stays open and the
    // porter's state is kept. With an empty load the porter's state is reset and the window
    // closes.
    if (Skill::PorterEntries[0].item != 0) return;
    Skill::PorterTick = 0;
    Skill::PorterMode = 0;
    if (Skill::StoveServant != 0) StuffSendCancelPorter();
    StoreSinglePiece() = 0;
    Release();
    return;
  }
  // The cost is a signed 32-bit product: one beyond it raises EIntOverflow.
  const int64_t cost = CheckedMul<int32_t>(n, fee);
  const int64_t money = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  if (cost > money) {
    Skill::PorterTick = 0;
    Skill::PorterMode = 0;
    StoreSinglePiece() = 0;
    // Closing gives the window up to be freed, so the lines after it use shared state and free
    // functions, none of the window's members.
    Release();
    PostTicker(GB("您的钱不够喔"));
    StuffSendCancelPorter();
    return;
  }
  if (LoadingPorter()) {
    // With 5000 in money a cost of 4000 leaves exactly 1000 and passes; 4001 leaves 999 and is
    // refused.
    if (money - cost < kStuffPorterMoneyLeft) {
      Skill::PorterTick = 0;
      Skill::PorterMode = 0;
      PostTicker(GB("您的钱不够喔"));
      StuffSendCancelPorter();
      return;
    }
    // A tick of 0 means that no porter is hired.
    Skill::PorterTick = std::max<uint32_t>(FrameTick, 1);
    if (TPorterEntry* entry = FreePorterEntry()) *entry = {chosenItem, chosenSecond, chosenGrade};
    // Less than one batch is entered in the load, but no request goes out for it at this point.
    if (pieceCount < kStuffPorterBatch) return;
    if (qo_MsgSender != nullptr) {
      // The same load goes out as a bank deposit in mode 1 and as a porter store in any other
      // mode. The count is capped at 65535 to fit its 16-bit field.
      if (Skill::PorterMode == kStuffPorterBank) {
        qo_MsgSender->SendDepositItem(kStuffBankKind, chosenItem, chosenSecond, chosenGrade,
                                      static_cast<uint16_t>(std::min(pieceCount, 0xFFFF)));
      } else {
        qo_MsgSender->SendPorterStore(chosenItem, chosenSecond, chosenGrade,
                                      static_cast<uint16_t>(std::min(pieceCount, 0xFFFF)));
      }
    }
    PostTicker(GB("脚夫正在帮你存放东西"));
    return;
  }
  // Limits n before the counts are narrowed to one byte further down; no record carries more than
  // n.
  if (n < 1 || n > TGrowthServices::kMostStoredPieces) return;
  std::vector<TStorageRecord> records;
  // A left click sends the one chosen item with all n pieces; a right click spreads n over the
  // grades in the table.
  if (StoreSinglePiece() != 0) {
    records.push_back({chosenItem, chosenSecond, chosenGrade, static_cast<uint16_t>(n)});
  } else {
    records = TakePiecesInOrder(pieces, n);
  }
  std::vector<Tqo_MsgSender::StoreStack> stacks;
  for (const TStorageRecord& record : records)
    stacks.push_back({{record.item, record.secondValue, record.grade}, static_cast<uint8_t>(record.count)});
  // An empty piece table yields no stacks, and then nothing is sent. The total goes along beside
  // the single stacks.
  if (qo_MsgSender != nullptr && !stacks.empty())
    qo_MsgSender->SendPorterStore(stacks, static_cast<uint32_t>(n));
}

void Tmav_SaveStuffForm::Release() {
  CloseOpenedWindow(this, mav_SaveStuffForm);
}

void Tmav_SaveStuffForm::Close() {
  StoreSinglePiece() = 0;
  Release();
  if (Tmav_HighLevelSkill::PorterMode == 0) return;
  // Entries are filled from the first free one, so an empty first entry means that the load is
  // empty. Then the porter's state is cleared and the hire is called off.
  if (Tmav_HighLevelSkill::PorterEntries[0].item != 0) {
    PostTicker(GB("脚夫运送物品设定完成 雇用成功"));
    return;
  }
  Tmav_HighLevelSkill::ClearPorterState();
  StuffSendCancelPorter();
  PostTicker(GB("脚夫运送物品尚未设定完成 雇用失败"));
}

// --- The depot window -----------------------------------------------------------------------------

namespace {

void AskDepotCount(const std::string& name, int32_t most) {
  if (qo_TextInputForm == nullptr) return;
  // The upper limit is given just as part of the text; AnswerCount is what enforces it.
  qo_TextInputForm->AskNumber(GB("您将存入") + name + GB("  请输入数量 1..") + StuffNumber(most), 0,
                              [](bool ok, int32_t n) {
                                if (zeb_SaveStuffForm != nullptr) zeb_SaveStuffForm->AnswerCount(ok, n);
                              });
}

void AskDepotStore(int32_t tag, const std::string& text) {
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(tag, text, [](bool ok, int32_t n) {
    if (zeb_SaveStuffForm != nullptr) zeb_SaveStuffForm->AnswerStore(ok, n);
  });
}

}  // namespace

Tzeb_SaveStuffForm::Tzeb_SaveStuffForm() = default;

Tzeb_SaveStuffForm::~Tzeb_SaveStuffForm() {
  if (zeb_SaveStuffForm == this) zeb_SaveStuffForm = nullptr;
}

void Tzeb_SaveStuffForm::LeftClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) {
  if (!ChooseClickedSlot(cell, shift, x, y)) return;
  StoreSinglePiece() = 1;
  // The count passed here does not reach the message: for a single piece AnswerStore ignores n and
  // sends 1.
  AskDepotStore(pieceCount, GB("请问您愿意储存吗"));
}

void Tzeb_SaveStuffForm::RightClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) {
  const BagSlot* slot = CountableSlot(cell, shift, x, y);
  if (slot == nullptr) return;
  const uint16_t item = slot->item;
  StoreSinglePiece() = 0;
  // Sets both the limit that AnswerCount checks against and the table that AnswerStore sends.
  pieceCount = CollectPieces(item, CurrentTab());
  AskDepotCount(StuffItemName(item), pieceCount);
}

void Tzeb_SaveStuffForm::AnswerCount(bool confirmed, int32_t n) {
  TakeModalityBack();
  if (!confirmed || n <= 0) return;
  if (n > pieceCount) {
    PostTicker(GB("您没有那么多 ") + GB(" 请重新输入"));
    return;
  }
  AskDepotStore(n, " " + GB("请问您愿意储存吗"));
}

void Tzeb_SaveStuffForm::AnswerStore(bool confirmed, int32_t n) {
  if (!confirmed) return;
  // A counted store sends every grade the count found, each with the typed count (the server judges
  // what the bag holds).
  std::vector<TStorageRecord> records;
  if (StoreSinglePiece() != 0) {
    records.push_back({chosenItem, chosenSecond, chosenGrade, 1});
  } else {
    // With two grades in the table and 2 typed, two records go out, each with a count of 2.
    for (const TStoragePiece& piece : pieces) {
      if (piece.item == 0) break;
      records.push_back({piece.item, piece.secondValue, piece.grade, static_cast<uint16_t>(n)});
    }
  }
  if (records.empty()) return;
  // The order of the writes is the message's layout: type and code, the depot byte, then for each
  // record the item followed by its count as a word.
  TMessagePacker message({kDepotType, kDepotCode});
  message.Byte(depot);
  for (const TStorageRecord& record : records)
    message.Item({record.item, record.secondValue, record.grade}).Word(record.count);
  Tqo_MsgSender::Queue(message.Bytes());
}

void Tzeb_SaveStuffForm::Close() {
  // The flag is shared with the bank's deposit window, so it is put back to 0 and does not outlive
  // this one.
  StoreSinglePiece() = 0;
  CloseOpenedWindow(this, zeb_SaveStuffForm);
}

// --- Openers --------------------------------------------------------------------------------------

namespace {

// The window in the global, made and registered when missing; null without a window manager.
template <typename TWindow>
TWindow* EnsureStuffWindow(TWindow*& global) {
  // A window that is still open is reused, so there is at most one behind each global.
  if (global != nullptr) return global;
  if (qo_MenuHandler == nullptr) return nullptr;
  global = new TWindow;
  qo_MenuHandler->AddWindow(global);
  return global;
}

}  // namespace

void OpenSafeBoxStorage(uint8_t mode) {
  if (Tmav_SaveStuffForm* form = EnsureStuffWindow(mav_SaveStuffForm)) form->OpenWithMode(mode);
}

void OpenPorterLoading(int32_t target) {
  // Set before the window opens because LoadingPorter needs this value as well as the window's own
  // mode.
  Tmav_HighLevelSkill::PorterMode = static_cast<uint8_t>(target);
  OpenSafeBoxStorage(1);
}

void OpenDepotStorage(uint8_t depot, uint8_t mode) {
  Tzeb_SaveStuffForm* form = EnsureStuffWindow(zeb_SaveStuffForm);
  if (form == nullptr) return;
  // Stored on each opening, so a reused window sends to the newly chosen depot.
  form->depot = depot;
  form->OpenWithMode(mode);
}
