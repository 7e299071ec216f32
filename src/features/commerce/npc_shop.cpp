// The NPC shop's goods list, window and cells: pending lists and totals, the trade and clear buttons, the
// tabs, the scrolled grids, the counted purchase and sale with their questions, and closing.
#include "features/commerce/npc_shop.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs trade with an NPC shop through one goods list, reached by the global Lir_Store, and one
// modal window whose cells look that list up again on each use. OpenNpcShop makes an empty list
// and asks the server for the shop; the goods must be in the list before the window is built,
// because its constructor picks the bag and the row counts from them. Left clicks on cells gather
// pending entries that Confirm sends, while a right click asks for a count, then for a
// confirmation, and sends its own message without touching the pending lists. FreeNpcShop ends
// both list and window, so a pointer taken from Lir_Store must not be used after it.
TLir_Store* Lir_Store = nullptr;
TLir_Store_Form* Lir_Store_Form = nullptr;

namespace {

// The two marks are separate bits of a bag slot's state byte. A slot offered at a shop price holds
// 0x80; choosing it gives 0x90, which no longer equals the price mark, and taking the bit off
// gives 0x80 again.
constexpr uint8_t kShopPriceMark = 0x80;
constexpr uint8_t kChosenForSale = 0x10;
constexpr int32_t kGridColumns = 5;
constexpr int32_t kPendingColumns = 2;
constexpr int32_t kMaxCarriedSlots = 300;
constexpr int32_t kCloseCursorKind = 9;
// The command window's pending service after the travel attendant, which opens shop 36.
constexpr int32_t kTravelAttendantService = 58204;

// Owns the goods list; Lir_Store is a plain pointer to the same object, so the two must change
// together.
std::unique_ptr<TLir_Store>& ShopGoodsOwner() {
  static std::unique_ptr<TLir_Store> owner;
  return owner;
}

uint8_t ShopItemWeight(uint16_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(item));
}

std::string ShopItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// Turns a 1-based goods number into a copy of its entry. A number outside the counted goods, 0
// included, gives an entry of zeros, so price sums simply gain nothing from it.
TShopGoods GoodsOfNumber(const TLir_Store& store, int32_t goodsNumber) {
  const TShopGoods* entry = store.Goods(goodsNumber - 1);
  return entry != nullptr ? *entry : TShopGoods{};
}

// Removes entry i of a pending list (the later ones move up); false when it holds nothing.
bool RemovePendingEntry(std::array<int32_t, TLir_Store::kMaxPending>& list, int32_t& count, int32_t i) {
  // Pending lists have no gaps, and a 0 entry marks the end. Removing index 1 from 4, 7, 9 leaves
  // 4, 9, 0 and a count of 2; for the last index, 11, the moved range is empty and the entry is
  // just zeroed.
  if (count <= 0 || i < 0 || i >= TLir_Store::kMaxPending || list[static_cast<size_t>(i)] == 0) return false;
  std::move(list.begin() + i + 1, list.end(), list.begin() + i);
  list.back() = 0;
  --count;
  return true;
}

// A typed count: refused with its notice below 1 or above the limit.
bool ShopCountAccepted(int32_t count, int32_t limit, const std::string& overLimitNotice) {
  // Posts its own notice for each refusal, so callers simply stop on false. The limit itself is
  // accepted: with a limit of 10, a count of 10 passes and 11 does not.
  if (count <= 0) {
    PostTicker(GB("请输入大于1的正整数"));
    return false;
  }
  if (count > limit) {
    PostTicker(overLimitNotice);
    return false;
  }
  return true;
}

std::string ShopAmountQuestion(int64_t amount) {
  return GB("本次交易金额共") + Format("%lld", static_cast<long long>(amount)) + GB("两，确定吗？");
}

// The slot's timedValue is the price the shop pays for it, the same field that the sale total adds
// up.
Tqo_MsgSender::TShopSale SaleRecordOf(const BagSlot& slot) {
  Tqo_MsgSender::TShopSale sale;
  sale.item = {slot.item, slot.valueWord, slot.uses};
  sale.slotValue = static_cast<uint32_t>(slot.timedValue);
  return sale;
}

Tqo_MsgSender::TShopPurchase PurchaseRecordOf(const TShopGoods& goods) {
  return {goods.item, goods.secondValue, static_cast<uint32_t>(goods.price)};
}

// Without a goods list the window shows an empty shop of kind 0.
const bool kShopFormRegistered =
    RegisterWindowFactory("TLir_Store_Form", []() -> Tqo_GrBasic* { return new TLir_Store_Form; });

}  // namespace

// --- TLir_Store --------------------------------------------------------------------------------------

void CreateNpcShopGoods() {
  // The assignment frees any earlier list, so Lir_Store has to be pointed at the new one right
  // after it.
  ShopGoodsOwner() = std::make_unique<TLir_Store>();
  Lir_Store = ShopGoodsOwner().get();
}

void FreeNpcShopGoods() {
  // The global is cleared before the object goes, so it never points at a freed list.
  Lir_Store = nullptr;
  ShopGoodsOwner().reset();
}

void OpenNpcShop(uint16_t shopNumber) {
  // The fresh list starts with no pending entries and in buy mode, whatever an earlier shop left
  // behind.
  CreateNpcShopGoods();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOpenShop(shopNumber);
}

void TLir_Store::PushGoods(uint16_t item, uint16_t secondValue, uint8_t count, int32_t price) {
  if (goodsCount < 0 || goodsCount >= kMaxGoods) return;
  goods[static_cast<size_t>(goodsCount)] = {item, secondValue, count, price};
  if (price != 0) ++goodsCount;
}

const TShopGoods* TLir_Store::Goods(int32_t index) const {
  if (index < 0 || index >= goodsCount) return nullptr;
  return &goods[static_cast<size_t>(index)];
}

// Item kinds 34, 40 to 43, 45 and those from 48 up reach the last return. The result also selects
// the bag the sell side works on, one higher: kind 2 means bag 3.
int32_t TLir_Store::ShopKindOfItemKind(uint8_t itemKind) {
  if (itemKind < 10) return 0;
  if (itemKind <= 17) return 1;
  if (itemKind <= 33 || (itemKind >= 35 && itemKind <= 39) || itemKind == 44 || itemKind == 46 ||
      itemKind == 47)
    return 2;
  return 3;
}

// Returns a pointer into the role's own bag, so a change made through it changes the bag itself.
// Note the two numberings: BagLength takes the kind 0 to 3, BagAt takes the bag 1 to 4.
BagSlot* TLir_Store::ReadSellSlot(int32_t kind, int32_t slot) {
  if (qo_Role == nullptr || kind < 0 || kind > 3) return nullptr;
  if (slot < 0 || slot >= qo_Role->BagLength[static_cast<size_t>(kind)]) return nullptr;
  return &qo_Role->BagAt(kind + 1)[static_cast<size_t>(slot)];
}

int32_t TLir_Store::BagItemCount(int32_t kind) {
  if (qo_Role == nullptr || kind < 0 || kind > 3) return 0;
  return qo_Role->BagFilled[static_cast<size_t>(kind)];
}

// The state is compared as a whole byte, not masked, so a slot already chosen (0x90) is refused.
// This is what keeps one slot from entering the sale list twice.
bool TLir_Store::SlotOfferable(const BagSlot& slot) {
  return slot.item != 0 && slot.timedValue != 0 && slot.state == kShopPriceMark;
}

// True means refused. Without an own role it refuses silently, as there is no load to compare
// with.
bool TLir_Store::CheckBuyLoad(int32_t goodsNumber) {
  if (qo_Role == nullptr) return true;
  int64_t weight = ShopItemWeight(GoodsOfNumber(*this, goodsNumber).item);
  // Pending purchases are not in the bags yet, so their weight is added on top of the current
  // load. With a maximum of 100, a load of 80 and 15 pending, goods weighing 5 still fit, since
  // reaching the maximum exactly is allowed, and goods weighing 6 do not.
  for (int32_t i = 0; i < purchaseCount; ++i)
    weight += ShopItemWeight(GoodsOfNumber(*this, pendingPurchases[static_cast<size_t>(i)]).item);
  if (int64_t{qo_Role->MaxLoad()} >= weight + qo_Role->CurrentLoad()) return false;
  PostTicker(GB("空间或负重不足"));
  return true;
}

// One call adds one piece, and the same goods number may stand in the list several times. The
// total is left alone; the caller runs UpdateBuyTotal afterwards.
void TLir_Store::AddToBuyList(int32_t goodsNumber) {
  if (purchaseCount >= kMaxPending) return;
  // Only counted goods: an entry priced 0 behind the count would be bought for nothing.
  const TShopGoods* entry = Goods(goodsNumber - 1);
  // The load check comes last because it posts a notice; a click on an empty goods cell ends
  // earlier and stays silent.
  if (entry == nullptr || entry->item == 0 || CheckBuyLoad(goodsNumber)) return;
  pendingPurchases[static_cast<size_t>(purchaseCount++)] = goodsNumber;
}

void TLir_Store::RemoveFromBuyList(int32_t index) {
  RemovePendingEntry(pendingPurchases, purchaseCount, index);
}

// Takes a 1-based slot number of the shop's bag, so that 0 can mean an empty entry; each read back
// subtracts 1.
void TLir_Store::AddToSellList(int32_t slotNumber) {
  if (saleCount >= kMaxPending) return;
  BagSlot* slot = ReadSellSlot(shopKind, slotNumber - 1);
  if (slot == nullptr || !SlotOfferable(*slot)) return;
  // Marks the slot in the bag itself, which makes SlotOfferable refuse it until the entry is
  // removed again.
  slot->state |= kChosenForSale;
  pendingSales[static_cast<size_t>(saleCount++)] = slotNumber;
}

void TLir_Store::RemoveFromSellList(int32_t index) {
  if (index < 0 || index >= kMaxPending) return;
  // The slot number has to be read before the removal, because the later entries then move up into
  // this index.
  const int32_t slotNumber = pendingSales[static_cast<size_t>(index)];
  if (!RemovePendingEntry(pendingSales, saleCount, index)) return;
  // Clears just the chosen bit, taking 0x90 back to 0x80, so the slot can be offered again.
  if (BagSlot* slot = ReadSellSlot(shopKind, slotNumber - 1))
    slot->state &= static_cast<uint8_t>(~kChosenForSale);
}

void TLir_Store::ClearBuyList() {
  pendingPurchases.fill(0);
  purchaseCount = 0;
  purchaseTotal = 0;
}

void TLir_Store::ClearSellList() {
  // Entry 0 is removed each time because the rest move up behind it. Going through
  // RemoveFromSellList rather than only zeroing the array is what takes the chosen bit off the bag
  // slots.
  for (int32_t n = saleCount; n > 0; --n) RemoveFromSellList(0);
  pendingSales.fill(0);
  saleCount = 0;
  saleTotal = 0;
}

// The total is summed afresh from the list instead of being adjusted per click, so it cannot drift
// from the entries.
void TLir_Store::UpdateBuyTotal() {
  purchaseTotal = 0;
  for (int32_t i = 0; i < purchaseCount; ++i)
    purchaseTotal += GoodsOfNumber(*this, pendingPurchases[static_cast<size_t>(i)]).price;
}

void TLir_Store::UpdateSellTotal() {
  saleTotal = 0;
  for (int32_t i = 0; i < saleCount; ++i) {
    // Prices are read from the bag at this moment; an entry whose slot can no longer be read adds
    // nothing.
    if (const BagSlot* slot = ReadSellSlot(shopKind, pendingSales[static_cast<size_t>(i)] - 1))
      saleTotal += slot->timedValue;
  }
}

// The list stays as it is after sending. Here closable drops while ready stays 1, so Close is
// refused but the lists can still be edited; a sale sent by Confirm drops ready instead.
void TLir_Store::SendBuyList() {
  if (ready == 0) return;
  std::vector<Tqo_MsgSender::TShopPurchase> purchases;
  for (int32_t i = 0; i < purchaseCount; ++i)
    purchases.push_back(PurchaseRecordOf(GoodsOfNumber(*this, pendingPurchases[static_cast<size_t>(i)])));
  closable = 0;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShopBuy(purchases);
}

// --- TLir_Store_Form ---------------------------------------------------------------------------------

int32_t TLir_Store_Form::RowCountOf(int32_t items) {
  // The three extra rows let the last filled row scroll up to the top of the four visible ones.
  // For 7 items this gives 2 + 3 = 5 rows, so the highest scroll row is 1, the second filled row;
  // 0 items give 3 rows and no scrolling.
  return (std::max(items, 0) + kGridColumns - 1) / kGridColumns + 3;
}

// Without a goods list both row counts stay 0, which the scroll code treats as nothing to scroll.
TLir_Store_Form::TLir_Store_Form() {
  // Slot numbers of the sell side are taken after compaction.
  if (qo_Role != nullptr) qo_Role->CompactBags();
  TLir_Store* store = Lir_Store;
  if (store != nullptr) {
    // A shop without goods keeps kind 0 (bag 1): entry 0 may hold an uncounted record priced 0.
    const TShopGoods* first = store->Goods(0);
    // The kind must be set before the left rows are counted, since it decides which bag is
    // counted.
    store->shopKind = first != nullptr
                          ? TLir_Store::ShopKindOfItemKind(ItemKindOfRecord(ItemRecordOfNumber(first->item)))
                          : 0;
    leftRowCount = RowCountOf(TLir_Store::BagItemCount(store->shopKind));
    rightRowCount = RowCountOf(store->goodsCount);
  }
  SetBounds(50, 60, 737, 408);
  background_ = FindInterfacePictureId(IsSimplifiedChinese(false) ? "buy001s" : "buy001");
  pictureId = background_;
  const bool simplified = IsSimplifiedChinese(false);
  buyTab = new Tqo_TabButton(this);
  buyTab->SetBounds(77, 67, 56, 30);
  buyTab->pictureId = FindInterfacePictureId(simplified ? "Buy004s" : "Buy004");
  buyTab->onClick = [this](TObject*, int32_t) { SelectBuyTab(); };
  buyTab->SetSelected(true);
  sellTab = new Tqo_TabButton(this);
  sellTab->SetBounds(150, 67, 56, 30);
  sellTab->pictureId = FindInterfacePictureId(simplified ? "Buy005s" : "Buy005");
  sellTab->onClick = [this](TObject*, int32_t) { SelectSellTab(); };
  // Builds a button whose handler drops the sender and code that onClick passes. The action is
  // moved into the handler because the local parameter ends with this call, long before a click.
  const auto button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                             std::function<void()> press) {
    auto* made = new Tqo_Button(this);
    made->SetBounds(x, y, w, h);
    made->pictureId = FindInterfacePictureId(picture);
    made->onClick = [press = std::move(press)](TObject*, int32_t) { press(); };
    return made;
  };
  button(277, 129, 18, 20, "Scr001", [this] { LeftRowUp(); });
  button(277, 268, 18, 20, "Scr002", [this] { LeftRowDown(); });
  button(525, 129, 18, 20, "Scr001", [this] { RightRowUp(); });
  button(525, 268, 18, 20, "Scr002", [this] { RightRowDown(); });
  // A thumb's top runs from 152 to 244, that is kThumbTop plus kThumbTravel. Its handler works out
  // the scroll row from that position.
  const auto thumb = [this](int32_t x, std::function<void()> moved) {
    auto* made = new Tqo_ScrollButton(this);
    made->orientation = kVertical;
    made->pictureId = FindInterfacePictureId("Scr003");
    made->SetBounds(x, kThumbTop, 18, 20);
    made->SetMaxPos(kThumbTop + kThumbTravel);
    made->SetMinPos(kThumbTop);
    made->onChange = [moved = std::move(moved)](TObject*) { moved(); };
    return made;
  };
  leftThumb = thumb(273, [this] { LeftThumbMoved(); });
  rightThumb = thumb(522, [this] { RightThumbMoved(); });
  tradeButton = button(546, 327, 56, 30, "Buy002", [this] { Confirm(); });
  clearButton = button(619, 327, 56, 30, "Buy003", [this] { ClearCurrentList(); });
  closeButton = button(666, 46, 16, 16, "cls002", [this] { Close(); });
  closeButton->cursorKind = kCloseCursorKind;
  const auto label = [this](int32_t x, int32_t y) {
    auto* made = new Tqo_FixedLabel(this);
    made->SetBounds(x, y, 100, 16);
    made->SetAlignment(kAlignRight);
    made->SetTextColor(kColourWhite);
    made->SetBackColor(0);
    return made;
  };
  totalLabel = label(343, 74);
  moneyLabel = label(154, 324);
  totalLabel->SetCaption(Format("%lld", static_cast<long long>(store != nullptr ? store->purchaseTotal : 0)));
  moneyLabel->SetCaption(Format("%u", qo_Role != nullptr ? qo_Role->Money : 0u));
  // Both grids are 5 columns by 4 rows, both pending lists 2 columns by 6 rows. Cell 7 therefore
  // sits at column 2, row 1 in a grid and at column 1, row 3 in a pending list. Entries 12 to 19
  // of the pending groups stay null, so loops over a whole group must test for it.
  for (int32_t group = 0; group < 4; ++group) {
    const bool grid = group < 2;
    const int32_t columns = grid ? kGridColumns : kPendingColumns;
    const int32_t count = grid ? 20 : TLir_Store::kMaxPending;
    for (int32_t i = 0; i < count; ++i)
      cells[static_cast<size_t>(group)][static_cast<size_t>(i)] =
          new TLir_ItemImage(this, group, i % columns, i / columns);
  }
}

TLir_Store_Form::~TLir_Store_Form() {
  // The global may already be null, or name a newer window, because FreeNpcShop clears it before
  // the queued window is destroyed. It is reset here just when it still names this one.
  if (Lir_Store_Form == this) Lir_Store_Form = nullptr;
}

// Money and total are written again on each paint, so changes made by clicks or server replies
// appear without anyone notifying the window.
void TLir_Store_Form::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  const TLir_Store* store = Lir_Store;
  moneyLabel->SetCaption(Format("%u", qo_Role != nullptr ? qo_Role->Money : 0u));
  if (store == nullptr) return;
  const int64_t total = store->mode == TLir_Store::kSellMode ? store->saleTotal : store->purchaseTotal;
  totalLabel->SetCaption(Format("%lld", static_cast<long long>(total)));
  // Drawing on even ticks and skipping odd ones makes the text blink.
  if (store->goodsCount == 0 && FrameTick % 2 == 0)
    DrawWidgetText(0, left + 235, top + 45, 1, kColourYellow, 0, 300, 20, GB(" 目前东西都已卖光,明日请早 "));
}

// Both pending groups occupy the same place on screen, so one must be hidden or a click could
// reach the wrong list. Visibility is set before the base class runs, so that it applies to this
// same pass; without a goods list the window counts as buying.
void TLir_Store_Form::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const bool buying = Lir_Store == nullptr || Lir_Store->mode == TLir_Store::kBuyMode;
  for (TLir_ItemImage* cell : cells[2])
    if (cell != nullptr) cell->visible = buying;
  for (TLir_ItemImage* cell : cells[3])
    if (cell != nullptr) cell->visible = !buying;
  Tqo_Form::PaintAndHitTest(manager);
}

// Puts each thumb back on the spot that belongs to its scroll row, since dragging can leave it
// between two rows.
void TLir_Store_Form::MouseDrag(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  PlaceLeftThumb();
  PlaceRightThumb();
}

// Switching tabs changes the mode and the shown total but empties neither pending list, so entries
// of the other side are kept.
void TLir_Store_Form::SelectBuyTab() {
  if (Lir_Store != nullptr) Lir_Store->mode = TLir_Store::kBuyMode;
  buyTab->SetSelected(true);
  sellTab->SetSelected(false);
  totalLabel->SetCaption(
      Format("%lld", static_cast<long long>(Lir_Store != nullptr ? Lir_Store->purchaseTotal : 0)));
}

void TLir_Store_Form::SelectSellTab() {
  if (Lir_Store != nullptr) Lir_Store->mode = TLir_Store::kSellMode;
  sellTab->SetSelected(true);
  buyTab->SetSelected(false);
  totalLabel->SetCaption(
      Format("%lld", static_cast<long long>(Lir_Store != nullptr ? Lir_Store->saleTotal : 0)));
}

// The lists decide what is sent, not the selected tab. If both hold entries, this press sends the
// sales and the purchases stay pending.
void TLir_Store_Form::Confirm() {
  TLir_Store* store = Lir_Store;
  if (store == nullptr || qo_Role == nullptr) return;
  if (!qo_Role->AllowAction() || store->ready == 0) return;
  if (store->purchaseCount == 0 && store->saleCount == 0) return;
  // A press less than 2500 ms after the last accepted one is ignored, which stops a double click
  // from sending the same list twice.
  if (FrameTick - store->lastTradeTime < TLir_Store::kTradeGuardMs) return;
  store->lastTradeTime = FrameTick;
  if (store->saleCount == 0) {
    // No sale is counted here, so this just resets the sale array and its total.
    store->ClearSellList();
    store->SendBuyList();
    return;
  }
  std::vector<Tqo_MsgSender::TShopSale> sales;
  // The records are built from the bag slots as they are now, not from values stored when they
  // were clicked.
  for (int32_t i = 0; i < store->saleCount; ++i) {
    if (const BagSlot* slot =
            TLir_Store::ReadSellSlot(store->shopKind, store->pendingSales[static_cast<size_t>(i)] - 1))
      sales.push_back(SaleRecordOf(*slot));
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShopSell(sales);
  // With ready at 0, left clicks, the clear button, the close box and a further Confirm do nothing
  // until it is set again.
  store->ready = 0;
}

// Empties the list of the selected tab only; the other one is untouched.
void TLir_Store_Form::ClearCurrentList() {
  TLir_Store* store = Lir_Store;
  if (store == nullptr || store->ready == 0) return;
  if (store->mode == TLir_Store::kSellMode)
    store->ClearSellList();
  else
    store->ClearBuyList();
}

void TLir_Store_Form::Close() {
  TLir_Store* store = Lir_Store;
  if (store == nullptr || store->ready == 0 || store->closable == 0) return;
  // In sell mode this takes the chosen bit off the bag slots. They outlive the goods list, so it
  // must happen before FreeNpcShop drops the record of which slots were chosen.
  ClearCurrentList();
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendWindowState(5, 1);
    if (HudServices != nullptr && HudServices->PendingCommand() == kTravelAttendantService) {
      qo_MsgSender->SendUtilityCmd(15, std::string(1, '\x02'));
      // Cleared once the command has been sent, so that closing another shop later does not send
      // it again.
      HudServices->ClearPendingCommand();
    }
  }
  // Frees the goods list and, when there is no menu handler, this window too. Neither store nor a
  // member may be used below this call.
  FreeNpcShop();
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
}

void TLir_Store_Form::PlaceLeftThumb() {
  // With 4 rows the division below would be by zero, and with fewer there is nothing to scroll.
  if (leftRowCount <= kVisibleRows) return;
  // Maps scroll rows evenly onto the travel of 92. With 7 rows the scroll row runs from 0 to 3:
  // row 1 gives 152 + 92 / 3 = 182 and row 3 gives 244, the lowest position.
  leftThumb->SetBounds(leftThumb->left,
                       kThumbTop + kThumbTravel * leftScrollRow / (leftRowCount - kVisibleRows),
                       leftThumb->width, leftThumb->height);
}

void TLir_Store_Form::PlaceRightThumb() {
  if (rightRowCount <= kVisibleRows) return;
  rightThumb->SetBounds(rightThumb->left,
                        kThumbTop + kThumbTravel * rightScrollRow / (rightRowCount - kVisibleRows),
                        rightThumb->width, rightThumb->height);
}

namespace {
// A scroll row from a thumb's place; a negative one leaves the row as it was, and it stays within the
// rows that can come to the top.
void ScrollRowFromThumb(const Tqo_ScrollButton& thumb, int32_t rowCount, int32_t& scrollRow) {
  // Multiplies before dividing, because dividing the offset by 92 first would give 0 everywhere
  // above the bottom. With 7 rows a thumb at 200 gives 48 * 3 / 92 = 1. With fewer than 4 rows the
  // factor is negative, so the result is 0 or below and the grid never scrolls down.
  const int32_t row = (thumb.Position() - TLir_Store_Form::kThumbTop) *
                      (rowCount - TLir_Store_Form::kVisibleRows) / TLir_Store_Form::kThumbTravel;
  if (row < 0) return;
  scrollRow = std::min(row, std::max(rowCount - TLir_Store_Form::kVisibleRows, 0));
}

// One row up or down within 0..row count - 4.
void StepScrollRow(int32_t rowCount, int32_t step, int32_t& scrollRow) {
  // A step past either end is dropped, not clamped. With 5 rows the scroll row can be 0 or 1; with
  // 3 rows the upper bound is -1, so no step is taken.
  const int32_t next = scrollRow + step;
  if (next >= 0 && next <= rowCount - TLir_Store_Form::kVisibleRows) scrollRow = next;
}
}  // namespace

// Sets the row but leaves the thumb where the mouse holds it.
void TLir_Store_Form::LeftThumbMoved() {
  ScrollRowFromThumb(*leftThumb, leftRowCount, leftScrollRow);
}

void TLir_Store_Form::RightThumbMoved() {
  ScrollRowFromThumb(*rightThumb, rightRowCount, rightScrollRow);
}

// The arrow changes the row first and then places the thumb from it, the reverse of what a thumb
// drag does.
void TLir_Store_Form::LeftRowUp() {
  StepScrollRow(leftRowCount, -1, leftScrollRow);
  PlaceLeftThumb();
}

void TLir_Store_Form::LeftRowDown() {
  StepScrollRow(leftRowCount, 1, leftScrollRow);
  PlaceLeftThumb();
}

void TLir_Store_Form::RightRowUp() {
  StepScrollRow(rightRowCount, -1, rightScrollRow);
  PlaceRightThumb();
}

void TLir_Store_Form::RightRowDown() {
  StepScrollRow(rightRowCount, 1, rightScrollRow);
  PlaceRightThumb();
}

void TLir_Store_Form::RecountBagRows() {
  if (Lir_Store == nullptr) return;
  leftRowCount = RowCountOf(TLir_Store::BagItemCount(Lir_Store->shopKind));
  // Keeps the view on rows that still exist after items have left the bag. Going from 11 items to
  // 5 takes the rows from 6 to 4, so a scroll row of 2 falls back to 0.
  leftScrollRow = std::clamp(leftScrollRow, 0, std::max(leftRowCount - kVisibleRows, 0));
}

// Does nothing while a window already exists, so a repeated call cannot build a second one. The
// goods list must exist and be filled by then.
void OpenNpcShopWindow() {
  if (Lir_Store == nullptr || Lir_Store_Form != nullptr) return;
  Lir_Store_Form = new TLir_Store_Form;
  if (qo_MenuHandler == nullptr) {
    Lir_Store_Form->SetVisible(true);
    return;
  }
  qo_MenuHandler->AddWindow(Lir_Store_Form);
  qo_MenuHandler->SetWindowVisible(Lir_Store_Form, true);
  qo_MenuHandler->FocusWidget(Lir_Store_Form);
  qo_MenuHandler->SetModal(true, Lir_Store_Form);
}

void FreeNpcShop() {
  FreeNpcShopGoods();
  TLir_Store_Form* form = Lir_Store_Form;
  if (form == nullptr) return;
  // Cleared before the window is destroyed, so that a new one can be opened while the old one
  // still waits in the queue.
  Lir_Store_Form = nullptr;
  if (qo_MenuHandler == nullptr) {
    delete form;
    return;
  }
  // Modality is released only if this window holds it, leaving another modal window alone.
  if (qo_MenuHandler->modalWindow == form) qo_MenuHandler->SetModal(false, form);
  // Queued rather than deleted because Close gets here from the window's own close button, whose
  // handler is still running.
  qo_MenuHandler->QueueFree(form);
}

// --- TLir_ItemImage ----------------------------------------------------------------------------------

TLir_ItemImage::TLir_ItemImage(TLir_Store_Form* form, int32_t group, int32_t column, int32_t row)
    : Tqo_TipImage(form), group(group), column(column), row(row), form_(form) {
  // Cells are 36 wide and stand 40 apart. A goods cell at column 2, row 1 lies at 320 + 80 = 400
  // and 128 + 40 = 168.
  const bool grid = group < 2;
  const int32_t baseX = group == 0 ? 72 : group == 1 ? 320 : 572;
  const int32_t baseY = grid ? 128 : 71;
  SetBounds(baseX + column * 40, baseY + row * 40, 36, 36);
}

// Gives a 0-based position and adds the scroll row for the two grids only. With the bag scrolled
// to row 2, the cell at column 3, row 1 stands for slot (2 + 1) * 5 + 3 = 18. The result may lie
// past the end of the goods or the bag, so users must go through Goods or ReadSellSlot, which
// check the range.
int32_t TLir_ItemImage::Index() const {
  if (group == 0) return (form_->leftScrollRow + row) * kGridColumns + column;
  if (group == 1) return (form_->rightScrollRow + row) * kGridColumns + column;
  return row * kPendingColumns + column;
}

// The outputs are written only when it returns true; on false they keep what the caller put in.
bool TLir_ItemImage::Shown(uint16_t& item, uint16_t& secondValue, uint8_t& uses, int32_t& price) const {
  const TLir_Store* store = Lir_Store;
  if (store == nullptr) return false;
  const int32_t index = Index();
  const BagSlot* slot = nullptr;
  const TShopGoods* goods = nullptr;
  switch (group) {
    case 0:
      slot = TLir_Store::ReadSellSlot(store->shopKind, index);
      // A bag slot that the role reports as not usable is shown as an empty cell.
      if (slot != nullptr && (qo_Role == nullptr || !qo_Role->IsTimedSlotUsable(store->Bag(), index)))
        slot = nullptr;
      break;
    case 1:
      goods = store->Goods(index);
      break;
    case 2:
      // Pending entries are 1-based with 0 for empty, hence the test for 0 and the subtraction
      // before the lookup.
      if (index < TLir_Store::kMaxPending && store->pendingPurchases[static_cast<size_t>(index)] != 0)
        goods = store->Goods(store->pendingPurchases[static_cast<size_t>(index)] - 1);
      break;
    default:
      if (index < TLir_Store::kMaxPending && store->pendingSales[static_cast<size_t>(index)] != 0)
        slot = TLir_Store::ReadSellSlot(store->shopKind, store->pendingSales[static_cast<size_t>(index)] - 1);
      break;
  }
  if (slot != nullptr && slot->item != 0) {
    item = slot->item;
    secondValue = slot->valueWord;
    uses = slot->uses;
    price = slot->timedValue;
    return true;
  }
  if (goods != nullptr && goods->item != 0) {
    item = goods->item;
    secondValue = goods->secondValue;
    uses = 0;
    price = goods->price;
    return true;
  }
  return false;
}

void TLir_ItemImage::Paint() {
  uint16_t item = 0, secondValue = 0;
  uint8_t uses = 0;
  int32_t price = 0;
  if (!Shown(item, secondValue, uses, price) || qo_DXSurItemDB == nullptr) return;
  const TPoint at = ScreenPosition();
  qo_DXSurItemDB->DrawItemIcon(at.X, at.Y, item, true);
}

void TLir_ItemImage::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
  // The hit test runs first so that the hover state is current. Cells of the pending lists, groups
  // 2 and 3, show no tooltip.
  if (!hovering || tooltipShown || group > 1 || FrameTick - hoverStart <= kTooltipDelayMs) return;
  uint16_t item = 0, secondValue = 0;
  uint8_t uses = 0;
  int32_t price = 0;
  if (!Shown(item, secondValue, uses, price)) return;
  // Set only after an item was found, so a cell that is empty at first can still show its tooltip
  // if an item appears during the same hover.
  tooltipShown = true;
  const TPoint at = ScreenPosition();
  if (ItemServices != nullptr) ItemServices->ShowItemTooltip(item, secondValue, uses, at.X, at.Y, price);
}

// The grids react only in their own mode: bag cells when selling, goods cells when buying. They
// pass index + 1 because the lists store 1-based numbers, while the pending cells pass the plain
// position of the entry to remove.
void TLir_ItemImage::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  TLir_Store* store = Lir_Store;
  if (store == nullptr || store->ready == 0) return;
  const bool selling = store->mode == TLir_Store::kSellMode;
  const int32_t index = Index();
  switch (group) {
    case 0:
      if (selling) store->AddToSellList(index + 1);
      break;
    case 1:
      if (!selling) store->AddToBuyList(index + 1);
      break;
    case 2:
      store->RemoveFromBuyList(index);
      break;
    default:
      store->RemoveFromSellList(index);
      break;
  }
  // The total is refreshed here for all four groups, as the add and remove methods leave it
  // unchanged.
  if (selling)
    store->UpdateSellTotal();
  else
    store->UpdateBuyTotal();
}

// The dialog answers arrive in static functions that receive just a flag and a count, so the
// chosen entry and its limit are kept in the goods list between the steps.
void TLir_ItemImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  TLir_Store* store = Lir_Store;
  if (store == nullptr || qo_Role == nullptr) return;
  const int32_t index = Index();
  if (group == 1 && store->mode == TLir_Store::kBuyMode) {
    store->selectedEntry = index;
    const TShopGoods* goods = store->Goods(index);
    if (goods == nullptr || goods->item == 0) return;
    // The weight is a divisor for the load limit below, so goods weighing 0 get no counted
    // purchase.
    const int64_t weight = ShopItemWeight(goods->item);
    // A price of 0 or below would divide by nothing and give the goods away: no count is asked.
    if (weight == 0 || goods->price <= 0) return;
    // The smallest of three limits counts. With 1000 money at price 30, 40 free load at weight 3
    // and 290 of 300 slots taken, they are 33, 13 and 10, so up to 10 can be bought.
    const int64_t byMoney = int64_t{qo_Role->Money} / goods->price;
    const int64_t byLoad = (int64_t{qo_Role->MaxLoad()} - qo_Role->CurrentLoad()) / weight;
    const int64_t bySpace = kMaxCarriedSlots - qo_Role->CountCarriedSlots(true);
    const int64_t limit = std::min(byMoney, std::min(byLoad, bySpace));
    // An overloaded role gives a limit of 0 or below. Clamping keeps the narrowing to 32 bits from
    // turning a huge value into a wrong one.
    store->selectedLimit = static_cast<int32_t>(std::clamp<int64_t>(limit, INT32_MIN, INT32_MAX));
    if (limit < 1) {
      PostTicker(GB("空间或负重不足"));
      return;
    }
    if (qo_TextInputForm != nullptr)
      qo_TextInputForm->AskNumber(GB("请输入要购买〈") + ShopItemName(goods->item) + GB("〉的数量(1~") +
                                      Format("%lld", static_cast<long long>(limit)) + ")",
                                  0, &TLir_ItemImage::BuyCountEntered);
    return;
  }
  if (group == 0 && store->mode == TLir_Store::kSellMode) {
    store->selectedEntry = index;
    const BagSlot* slot = TLir_Store::ReadSellSlot(store->shopKind, index);
    if (slot == nullptr || !TLir_Store::SlotOfferable(*slot)) return;
    // Each slot holding the item counts as one piece, so the limit is a number of slots.
    const int32_t limit = qo_Role->CountItemSlots(slot->item);
    store->selectedLimit = limit;
    if (limit < 1) {
      PostTicker(GB("空间或负重不足"));
      return;
    }
    if (qo_TextInputForm != nullptr)
      qo_TextInputForm->AskNumber(
          GB("请输入要卖掉〈") + ShopItemName(slot->item) + GB("〉的数量(1~") + Format("%d", limit) + ")", 0,
          &TLir_ItemImage::SellCountEntered);
  }
}

// First answer of a purchase: checks the typed count, then asks about the amount. The count
// travels as the dialog's tag and comes back to BuyConfirmed.
void TLir_ItemImage::BuyCountEntered(bool ok, int32_t count) {
  const TLir_Store* store = Lir_Store;
  if (!ok || store == nullptr) return;
  const TShopGoods* goods = store->Goods(store->selectedEntry);
  if (goods == nullptr || !ShopCountAccepted(count, store->selectedLimit, GB("空间或负重不足"))) return;
  // The product is taken in 64 bits: 300 pieces at 10,000,000 make 3,000,000,000, more than a
  // signed 32-bit value can hold.
  if (qo_OKCancelForm != nullptr)
    qo_OKCancelForm->AskWithTag(count, ShopAmountQuestion(int64_t{count} * goods->price),
                                &TLir_ItemImage::BuyConfirmed);
}

// Checks the count against the limit again and looks the goods up anew, since the list may have
// changed or gone while the question was open.
void TLir_ItemImage::BuyConfirmed(bool ok, int32_t count) {
  const TLir_Store* store = Lir_Store;
  if (!ok || store == nullptr || count <= 0 || count > store->selectedLimit) return;
  const TShopGoods* goods = store->Goods(store->selectedEntry);
  if (goods == nullptr) return;
  // The message has no count field; buying 5 pieces sends five equal records.
  const std::vector<Tqo_MsgSender::TShopPurchase> purchases(static_cast<size_t>(count),
                                                            PurchaseRecordOf(*goods));
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShopBuy(purchases);
}

// Same two steps as a purchase, but the price comes from the right-clicked bag slot, which is read
// again here in case it has been emptied.
void TLir_ItemImage::SellCountEntered(bool ok, int32_t count) {
  const TLir_Store* store = Lir_Store;
  if (!ok || store == nullptr) return;
  const BagSlot* slot = TLir_Store::ReadSellSlot(store->shopKind, store->selectedEntry);
  if (slot == nullptr || slot->item == 0 ||
      !ShopCountAccepted(count, store->selectedLimit, GB("数字已超过上限")))
    return;
  if (qo_OKCancelForm != nullptr)
    qo_OKCancelForm->AskWithTag(count, ShopAmountQuestion(int64_t{count} * slot->timedValue),
                                &TLir_ItemImage::SellConfirmed);
}

// The right-clicked slot just names the item. With the item in slots 3, 5 and 8 and a count of 2,
// slots 3 and 5 are sold even if slot 8 was clicked.
void TLir_ItemImage::SellConfirmed(bool ok, int32_t count) {
  const TLir_Store* store = Lir_Store;
  if (!ok || store == nullptr || qo_Role == nullptr || count <= 0 || count > store->selectedLimit) return;
  const BagSlot* selected = TLir_Store::ReadSellSlot(store->shopKind, store->selectedEntry);
  if (selected == nullptr || selected->item == 0) return;
  const uint16_t item = selected->item;
  // The first `count` slots of the shop's bag that hold the item, whatever their state, in slot order.
  std::vector<Tqo_MsgSender::TShopSale> sales;
  // The loop also ends with the bag, so fewer records than asked go out if the item has become
  // scarcer since the count was typed.
  for (int32_t s = 0; s < qo_Role->BagLength[static_cast<size_t>(store->shopKind)] &&
                      static_cast<int32_t>(sales.size()) < count;
       ++s) {
    BagSlot* slot = TLir_Store::ReadSellSlot(store->shopKind, s);
    if (slot == nullptr || slot->item != item) continue;
    sales.push_back(SaleRecordOf(*slot));
    // Marks the slot as chosen, so that SlotOfferable refuses it for the pending list after it has
    // been sent.
    slot->state |= kChosenForSale;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShopSell(sales);
}
