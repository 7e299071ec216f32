// The auction's consignment selection: its layout, the checks a bag slot passes before it joins the
// batch, the pieces and price questions and the consignment it sends.
#include "features/commerce/auction_consign.h"

#include <algorithm>
#include <span>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/auction_hall.h"
#include "features/commerce/bank_windows.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/item_rules.h"
#include "features/kit/bag_tabs.h"
#include "hud/dialog_buttons.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Fills an auction batch from the own bags and sends it with one price. A drop or a right click on
// a bag cell ends in AddSlotToBatch, which runs the checks of that bag, copies the item into the
// handle's Batch and marks the bag slot. The price answer goes to PriceEntered, which sends the
// batch as one message and leaves the marks standing. Ways out that send nothing go through
// ReleaseBatch, which gives the marks back. The pointer below is set by the hall and cleared by
// the destructor, and answers to number questions reach the window only through it.
TVO_SellsSelectObjForm* VO_SellsSelectObjForm = nullptr;

namespace {

const bool kConsignRegistered = RegisterWindowFactory(
    "TVO_SellsSelectObjForm", []() -> Tqo_GrBasic* { return new TVO_SellsSelectObjForm; });

// AddSlotToBatch writes this state. CollectMatchingSlots skips slots in this state or the next
// one, so a slot is not offered twice.
constexpr uint8_t kConsignSetAside = 21;
constexpr uint8_t kConsignHeldBack = 20;
constexpr uint16_t kConsignWaistPack = 40943;
constexpr int32_t kConsignCellStep = 40;

// The checks of a slot joining the batch, in the order of its bag.
enum class TConsignCheck { WaistPack, Transfer, Price, SameBatch, Activated };

// Each check posts its own notice (if any) and says whether the slot may go on.
bool PassesConsignCheck(TConsignCheck check, const BagSlot& held) {
  switch (check) {
    case TConsignCheck::WaistPack:
      // qo_Role is used unchecked here: callers get the slot from ConsignSlot, which yields null
      // without an own character.
      if (held.item == kConsignWaistPack && qo_Role->WaistPackHasItems()) {
        PostTicker(GB("请先卸下霹雳腰包上的东西"));
        return false;
      }
      return true;
    case TConsignCheck::Transfer:
      if (CanTransferItem(held.item, kTransferTrade)) return true;
      PostTicker(GB("此物品不可拍卖"));
      return false;
    case TConsignCheck::Price:
      // Only a negative price refuses the item, and it does so without a notice; a price of 0
      // passes.
      return ItemDefinitionOfId(held.item).Price >= 0;
    case TConsignCheck::SameBatch:
      if (VO_SellsHandle != nullptr && VO_SellsHandle->MatchesBatch(held.item, held.valueWord, held.uses))
        return true;
      PostTicker(GB("同一批之拍卖物品必须完全相同"));
      return false;
    case TConsignCheck::Activated:
      // The call answers true when it refuses the item, hence the negation.
      return !RefuseActivatedItem(held.item, held.valueWord, held.uses);
  }
  return false;
}

// The first failing check ends the run, so the order decides which notice the player sees: an item
// of bag 1 that fails both Transfer and SameBatch gets only the transfer notice. The lists are
// static because the returned span points into them after the call.
std::span<const TConsignCheck> ConsignChecksOfBag(int32_t bag) {
  using enum TConsignCheck;
  static constexpr TConsignCheck kBagThree[] = {WaistPack, Transfer, Activated, SameBatch};
  static constexpr TConsignCheck kBagFour[] = {Transfer, Activated, Price, SameBatch};
  static constexpr TConsignCheck kBagsOneTwo[] = {Transfer, Price, SameBatch, Activated};
  if (bag == 3) return kBagThree;
  if (bag == 4) return kBagFour;
  return kBagsOneTwo;
}

// The slot of the bag, or null for a bag outside 1..4, a slot outside 0..514 or no own character.
BagSlot* ConsignSlot(int32_t bag, int32_t slot) {
  if (qo_Role == nullptr || bag < 1 || bag > TVO_SellsSelectObjForm::kBags || slot < 0 ||
      slot > TVO_SellsSelectObjForm::kLastBagSlot)
    return nullptr;
  // AddSlotToBatch sets the slot's state through this pointer.
  return &qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
}

// The bag must be 1 to 4, as it indexes BagLength from 0 without a check. The length is held to
// 0..515, so a loop over the result stays within slots 0 to 514.
int32_t ConsignUsedSlots(int32_t bag) {
  if (qo_Role == nullptr) return 0;
  return std::clamp(qo_Role->BagLength[static_cast<size_t>(bag - 1)], 0,
                    TVO_SellsSelectObjForm::kLastBagSlot + 1);
}

}  // namespace

TVO_SellsSelectObjForm::TVO_SellsSelectObjForm() {
  SetBounds(100, 30, 549, 435);
  framePicture = FindInterfacePictureId("ivt001");
  // CurrentBag reads the bag from tag, so this must be set before RefreshScrollRanges runs at the
  // end of the constructor.
  tag = 1;
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(484, 38, 16, 20);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->SetVisible(true);
  closeBox->onClick = [this](TObject*, int32_t) { OnCloseClick(); };
  okButton = BankPictureButton(this, "saf001", 333, 342, 56, 30, [this] { AskPrice(); });
  cancelButton = BankPictureButton(this, "saf002", 405, 342, 56, 30, [this] { OnCancelClick(); });
  tabs = MakeBagTabs(this, 16, 187, [this] { SelectTab(); });
  // Both kinds of cell share this handler, and CellDropped tells them apart by kind. Only the cell
  // where the drag began counts; the drop target is ignored.
  const auto dropped = [this](TObject* source, TObject*) {
    if (const auto* cell = dynamic_cast<const TVO_SellsItemImage*>(source)) CellDropped(*cell);
  };
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* cell = new TVO_SellsItemImage(this, TVO_SellsItemImage::kBagCell, c, r);
      // Cells are 36 pixels wide with a gap of 4. Column 2 of row 1 lies at 66 + 80 = 146 and 210
      // + 40 = 250.
      cell->SetBounds(66 + kConsignCellStep * c, 210 + kConsignCellStep * r, 36, 36);
      cell->onDrop = dropped;
      cell->onRightClick = [this](int32_t bag, int32_t slot) { AskPieces(bag, slot); };
      // The cell holds no item of its own but asks at each paint, so a scroll or a change of tab
      // shows at once without refilling the cells.
      cell->onShown = [this](const TVO_SellsItemImage& shown, uint16_t& item, uint16_t& secondValue,
                             uint8_t& grade) {
        const int32_t slot = BagSlotOf(shown.column, shown.row);
        const BagSlot* held = ConsignSlot(CurrentBag(), slot);
        // A slot that may not be offered is shown as an empty cell, and an empty cell ignores
        // right clicks too.
        if (held == nullptr || !TVO_SellsHandle::IsSlotOfferable(CurrentBag(), slot)) return false;
        item = held->item;
        secondValue = held->valueWord;
        grade = held->uses;
        return true;
      };
      bagCells[static_cast<size_t>(r * kColumns + c)] = cell;
    }
  }
  for (int32_t c = 0; c < TVO_SellsHandle::kBatchColumns; ++c) {
    for (int32_t r = 0; r < TVO_SellsHandle::kBatchRows; ++r) {
      auto* cell = new TVO_SellsItemImage(this, TVO_SellsItemImage::kBatchCell, c, r);
      cell->SetBounds(320 + kConsignCellStep * c, 80 + kConsignCellStep * r, 36, 36);
      cell->onDrop = dropped;
      cell->onShown = [](const TVO_SellsItemImage& shown, uint16_t& item, uint16_t& secondValue,
                         uint8_t& grade) {
        if (VO_SellsHandle == nullptr) return false;
        // The batch is laid out column by column, unlike the bag cells, which go row by row.
        // CellDropped uses the same formula, so the two must change together.
        const TAuctionBatchEntry& entry =
            VO_SellsHandle
                ->Batch[static_cast<size_t>(shown.column * TVO_SellsHandle::kBatchRows + shown.row)];
        // A free entry has item 0, which the cell's Paint treats as empty, so true can be returned
        // here regardless.
        item = entry.item;
        secondValue = entry.secondValue;
        grade = entry.grade;
        return true;
      };
      batchCells[static_cast<size_t>(c * TVO_SellsHandle::kBatchRows + r)] = cell;
    }
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(269, 205, 26, 166);
  scrollBar->SetVisible(true);
  scrollBar->onChange = [this](TObject*) { ScrollChanged(scrollBar->position); };
  // The scroll bar must exist by now, as this call dereferences it.
  RefreshScrollRanges();
  visible = false;
}

TVO_SellsSelectObjForm::~TVO_SellsSelectObjForm() {
  if (VO_SellsSelectObjForm == this) VO_SellsSelectObjForm = nullptr;
}

// The clamp keeps the uses of this value as an array index (bag - 1) within 0 to 3, whatever tag
// holds.
int32_t TVO_SellsSelectObjForm::CurrentBag() const {
  return std::clamp(tag, 1, kBags);
}

int32_t TVO_SellsSelectObjForm::BagSlotOf(int32_t column, int32_t row) const {
  // With first row 3, row 2 and column 4 show slot (3 + 2) x 5 + 4 = 29.
  return (firstRow[static_cast<size_t>(CurrentBag() - 1)] + row) * kColumns + column;
}

void TVO_SellsSelectObjForm::ShowModal() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
  SetVisible(true);
}

void TVO_SellsSelectObjForm::OnCloseClick() {
  // The window is hidden, not freed, and the global pointer stays set, so the next OpenConsignment
  // reuses it.
  SetVisible(false);
  if (VO_SellsMainForm != nullptr) VO_SellsMainForm->ShowModal();
  if (VO_SellsHandle != nullptr) VO_SellsHandle->ReleaseBatch();
}

void TVO_SellsSelectObjForm::OnCancelClick() {
  if (VO_SellsHandle != nullptr) VO_SellsHandle->ReleaseBatch();
}

void TVO_SellsSelectObjForm::AskPrice() {
  // The answer comes later, when this window may be gone, so the callback looks it up through the
  // global pointer instead of capturing this.
  AskAuctionNumber(GB("请输入拍卖金额"), [](bool ok, int32_t price) {
    if (VO_SellsSelectObjForm != nullptr) VO_SellsSelectObjForm->PriceEntered(ok, price);
  });
  SetVisible(false);
}

void TVO_SellsSelectObjForm::PriceEntered(bool ok, int32_t price) {
  TVO_SellsHandle* handle = VO_SellsHandle;
  // The hall is brought back before the answer is judged, so each early return below leaves the
  // player with a usable window.
  if (VO_SellsMainForm != nullptr) VO_SellsMainForm->ShowModal();
  if (handle == nullptr) return;
  if (!ok) {
    handle->ReleaseBatch();
    return;
  }
  // A negative number becomes 0 and is refused like 0. Accepted prices run from 1 to 11999999.
  const int32_t amount = std::max(price, 0);
  if (amount == 0 || amount >= kPriceLimit) {
    PostTicker(GB("数目不能太大或零"));
    handle->ReleaseBatch();
    return;
  }
  // Every entry holds the same item; its slots stay set aside until the server answers (message 56).
  TAuctionBatchEntry sent{};
  int32_t pieces = 0;
  // Entries are emptied here without ReleaseBagSlotMark, unlike in ReleaseBatch, because the slots
  // must stay marked while the consignment is on its way.
  for (TAuctionBatchEntry& entry : handle->Batch) {
    if (entry.item == 0) continue;
    sent = entry;
    ++pieces;
    entry = {};
  }
  // OK can be pressed with an empty batch: nothing is sent, and LastBatch keeps the previous
  // consignment.
  if (pieces == 0) return;
  // The batch is empty from here on, so what was sent is recorded separately, with its number of
  // pieces.
  handle->LastBatch = sent;
  handle->LastBatchPieces = static_cast<uint8_t>(pieces);
  handle->BatchCount = 0;
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendAuctionPutUp(static_cast<uint8_t>(handle->CurrentChannel), sent.item, sent.secondValue,
                                   sent.grade, static_cast<uint8_t>(pieces), static_cast<uint32_t>(amount));
  }
}

void TVO_SellsSelectObjForm::CellDropped(const TVO_SellsItemImage& cell) {
  TVO_SellsHandle* handle = VO_SellsHandle;
  if (handle == nullptr) return;
  if (cell.kind == TVO_SellsItemImage::kBatchCell) {
    const auto index = static_cast<size_t>(cell.column * TVO_SellsHandle::kBatchRows + cell.row);
    if (index >= handle->Batch.size()) return;
    TAuctionBatchEntry& entry = handle->Batch[index];
    if (entry.item == 0) return;
    if (handle->BatchCount > 0) --handle->BatchCount;
    // The bag slot is found by the entry's values, so this has to run before the entry is cleared.
    ReleaseBagSlotMark(entry.item, entry.secondValue, entry.grade);
    entry = {};
    return;
  }
  if (cell.kind != TVO_SellsItemImage::kBagCell || handle->BatchCount >= TVO_SellsHandle::kBatchEntries)
    return;
  AddSlotToBatch(CurrentBag(), BagSlotOf(cell.column, cell.row));
}

void TVO_SellsSelectObjForm::AskPieces(int32_t bag, int32_t slot) {
  const BagSlot* held = ConsignSlot(bag, slot);
  if (held == nullptr || held->item == 0 || VO_SellsHandle == nullptr) return;
  // These three values are the pattern CollectMatchingSlots compares with, so they are set before
  // it is called.
  chosenItem = held->item;
  chosenSecondValue = held->valueWord;
  chosenGrade = held->uses;
  if (bag == 3 && !PassesConsignCheck(TConsignCheck::WaistPack, *held)) return;
  // Only these checks run before the question. The others run slot by slot in AddSlotToBatch, so a
  // refusal for price or batch can still follow the answer.
  if (!PassesConsignCheck(TConsignCheck::Transfer, *held)) return;
  chosenBag = static_cast<uint8_t>(bag);
  const int32_t used = VO_SellsHandle->BatchUsed();
  const int32_t found = CollectMatchingSlots(bag);
  if (used >= TVO_SellsHandle::kBatchEntries) return;
  // With 20 entries used and 10 matching slots, min(10, 24 - 20) offers 4 pieces.
  const int32_t most = std::min(found, TVO_SellsHandle::kBatchEntries - used);
  mostPieces = static_cast<uint8_t>(most);
  const std::string name = ItemNameOfRecord(ItemRecordOfNumber(chosenItem));
  AskAuctionNumber(GB("请输入要拍卖") + name + GB("的数量") + Format("(1..%d)", most),
                   [](bool ok, int32_t pieces) {
                     if (VO_SellsSelectObjForm != nullptr) VO_SellsSelectObjForm->PiecesEntered(ok, pieces);
                   });
}

void TVO_SellsSelectObjForm::PiecesEntered(bool ok, int32_t pieces) {
  if (ok) {
    // Asking for 6 when 4 were offered adds the first 4 collected slots in bag order. Zero, a
    // negative number or a cancelled question adds nothing, and the window still comes back.
    const int32_t count =
        std::min({pieces, int32_t{mostPieces}, static_cast<int32_t>(collectedSlots.size())});
    for (int32_t i = 0; i < count; ++i) AddSlotToBatch(chosenBag, collectedSlots[static_cast<size_t>(i)]);
  }
  // The number question took the modality.
  ShowModal();
}

int32_t TVO_SellsSelectObjForm::CollectMatchingSlots(int32_t bag) {
  collectedSlots.clear();
  if (qo_Role == nullptr || bag < 1 || bag > kBags) return 0;
  const int32_t used = ConsignUsedSlots(bag);
  for (int32_t slot = 0; slot < used; ++slot) {
    // More than a full batch can never be added, so the search stops at 24 slots.
    if (collectedSlots.size() >= static_cast<size_t>(TVO_SellsHandle::kBatchEntries)) break;
    const BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
    if (held.item != chosenItem || held.valueWord != chosenSecondValue || held.uses != chosenGrade ||
        held.state == kConsignSetAside || held.state == kConsignHeldBack)
      continue;
    collectedSlots.push_back(slot);
  }
  return static_cast<int32_t>(collectedSlots.size());
}

void TVO_SellsSelectObjForm::AddSlotToBatch(int32_t bag, int32_t slot) {
  BagSlot* held = ConsignSlot(bag, slot);
  // An empty slot, or one already in the batch, is not added (again).
  if (held == nullptr || held->item == 0 || held->state == kConsignSetAside || VO_SellsHandle == nullptr)
    return;
  // The checks run again for slots from the pieces question, since the bag may have changed while
  // it was open.
  for (const TConsignCheck check : ConsignChecksOfBag(bag)) {
    if (!PassesConsignCheck(check, *held)) return;
  }
  // AddToBatch returns silently when the batch is full, so room is tested first; otherwise the
  // slot would be marked without an entry to release it.
  if (VO_SellsHandle->BatchCount >= TVO_SellsHandle::kBatchEntries) return;
  AddToBatch(held->item, held->valueWord, held->uses);
  held->state = kConsignSetAside;
}

void TVO_SellsSelectObjForm::AddToBatch(uint16_t item, uint16_t secondValue, uint8_t grade) {
  TVO_SellsHandle* handle = VO_SellsHandle;
  if (handle == nullptr || handle->BatchCount >= TVO_SellsHandle::kBatchEntries) return;
  // Entries dragged out leave gaps, so the first free place is searched for instead of using
  // BatchCount as the index.
  const auto free = std::find_if(handle->Batch.begin(), handle->Batch.end(),
                                 [](const TAuctionBatchEntry& e) { return e.item == 0; });
  if (free == handle->Batch.end()) return;
  *free = TAuctionBatchEntry{item, secondValue, grade};
  ++handle->BatchCount;
}

void TVO_SellsSelectObjForm::SelectTab() {
  // CurrentBag already gives the new tab here. The first row is kept per bag, so the scroll bar
  // has to be set again for this one.
  MarkBagTab(tabs, CurrentBag());
  RefreshScrollRanges();
}

void TVO_SellsSelectObjForm::ScrollChanged(int32_t position) {
  ScrollBagRows(firstRow, lastFirstRow, CurrentBag(), position);
}

void TVO_SellsSelectObjForm::RefreshScrollRanges() {
  RefreshBagRows(firstRow, lastFirstRow, CurrentBag(), *scrollBar);
}

void TVO_SellsSelectObjForm::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
}

void TVO_SellsSelectObjForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The window claims its area after its frame is drawn and before the controls get their turn, so
  // they are painted and hit-tested on top of it.
  ClaimWindowArea(manager);
  PaintBagTabs(tabs, CurrentBag(), manager);
  for (TVO_SellsItemImage* cell : bagCells) cell->PaintAndHitTest(manager);
  for (TVO_SellsItemImage* cell : batchCells) cell->PaintAndHitTest(manager);
  scrollBar->PaintAndHitTest(manager);
  closeBox->PaintAndHitTest(manager);
  okButton->PaintAndHitTest(manager);
  cancelButton->PaintAndHitTest(manager);
}
