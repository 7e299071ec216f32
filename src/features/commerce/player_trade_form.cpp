// The safe trade's window: its layout, the cells of the bags and of both offers, the rules a bag item
// passes before it is offered, the money, points and coins inputs and the confirmations it sends.
#include "features/commerce/player_trade_form.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "features/commerce/bank_windows.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/item_rules.h"
#include "features/kit/bag_tabs.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "platform/colours16.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player put items, money, points and coins into a trade and confirm, withdraw or end it.
// The window holds no offer of its own: it paints both sides from VO_PlayerTradeHandle and turns
// clicks and drops into messages to the server. A dropped bag item passes its bag's rule before it
// is sent; an amount goes through a number input whose answer comes back to the matching Entered
// method, which then makes the window modal again. OpenPlayerTradeWindow has to count up
// tradeWindowSerial for each opening, because a pending answer compares it to tell its own window
// from a later one.
TVO_PlayerTradeItemForm* VO_PlayerTradeItemForm = nullptr;
// May be null; OnOkClick then acts as if no ghost pet were raised.
bool (*TradeGhostPetRaisedHook)() = nullptr;

namespace {

const bool kPlayerTradeRegistered = RegisterWindowFactory(
    "TVO_PlayerTradeItemForm", []() -> Tqo_GrBasic* { return new TVO_PlayerTradeItemForm; });

constexpr int32_t kTradeCellSize = 36;
constexpr int32_t kTradeCellStep = 40;
constexpr int32_t kTradeTextLineHeight = 20;
constexpr int32_t kTradeAmountWrap = 100;
constexpr int32_t kTradeStatusWrap = 300;
// The prompt's amount is padded in front to ten double-byte places.
constexpr size_t kTradePromptPlaces = 10;
constexpr uint8_t kTradeOfferPut = 1;
constexpr uint8_t kTradeOfferTakeBack = 2;
constexpr uint8_t kTradeEnd = 0;
constexpr uint8_t kTradeConfirm = 1;
constexpr uint8_t kTradeWithdrawConfirm = 2;
constexpr uint8_t kTradeCoinsOffer = 5;
constexpr uint8_t kTradePointsOffer = 6;
// Without a piece of this item a raised ghost pet leaves when its owner confirms a trade.
constexpr uint16_t kTradeGhostCharm = 45030;
constexpr int32_t kTradeCountBelow = 1;
constexpr uint8_t kTradeGhostLeaves = 41;
// Bag-3 items with their own conditions.
constexpr uint16_t kTradeWaistPack = 40943;
constexpr uint16_t kTradeStorageBag = 58276;
constexpr uint16_t kTradeStallTermItem = 37148;

// Each window gets its own number, so that an input answered after its trade ended does nothing.
uint32_t tradeWindowSerial = 0;

const char* TradePicture(const char* simplified, const char* traditional) {
  return IsSimplifiedChinese(false) ? simplified : traditional;
}

// The parent must be a TVO_PlayerTradeItemForm, since the cast below is unchecked. The member
// pointer says which input a click opens, so that the three buttons share this code.
TVO_TradeMoneyButton* TradeMoneyButton(Tqo_GrBasic* parent, const char* picture, int32_t x, int32_t y,
                                       const std::string& hint, void (TVO_PlayerTradeItemForm::*ask)()) {
  auto* button = new TVO_TradeMoneyButton(parent);
  button->SetBounds(x, y, 76, 23);
  button->pictureId = FindInterfacePictureId(picture);
  button->SetHint(hint);
  button->SetVisible(true);
  auto* form = static_cast<TVO_PlayerTradeItemForm*>(parent);
  button->onClick = [form, ask](TObject*, int32_t) { (form->*ask)(); };
  return button;
}

bool OwnIsGameMaster() {
  return qo_Role != nullptr &&
         TVO_PlayerTradeHandle::IsGameMasterTrader(static_cast<int32_t>(qo_Role->OwnId));
}

// The money the own character may offer: what it holds and what the server already took for the offer,
// which a new offer replaces.
int64_t TradeMoneyAvailable() {
  if (qo_Role == nullptr) return 0;
  const int64_t confirmed = VO_PlayerTradeHandle != nullptr ? VO_PlayerTradeHandle->OwnMoneyConfirmed : 0;
  // Added in 64 bits, so that two large amounts cannot overflow. With 300 in hand and 200 already
  // taken for the offer, a new offer may reach 500; a negative confirmed amount counts as 0.
  return int64_t{qo_Role->Money} + std::max<int64_t>(confirmed, 0);
}

// "0~" + the amount + the unit, with blanks in front up to ten double-byte places.
std::string TradeAmountRange(int64_t amount, const std::string& unit) {
  std::string range = "0~" + Format("%lld", static_cast<long long>(amount)) + unit;
  // The text 0~2000 with a two-byte unit has 8 bytes, 4 places, so 6 blanks go in front; from 20
  // bytes on nothing is added.
  const size_t places = range.size() / 2;
  if (places < kTradePromptPlaces) range.insert(0, kTradePromptPlaces - places, ' ');
  return range;
}

// The input's answer reaches the window only while the window it was asked for still stands.
template <void (TVO_PlayerTradeItemForm::*Entered)(bool, int32_t)>
TNumberAnswer TradeAnswer() {
  // Copied now, while the asking window stands. Testing the global alone would not do: a later
  // trade's window could be there when the old input is answered, and the amount would go into the
  // wrong trade.
  const uint32_t serial = tradeWindowSerial;
  return [serial](bool ok, int32_t value) {
    if (VO_PlayerTradeItemForm != nullptr && serial == tradeWindowSerial)
      (VO_PlayerTradeItemForm->*Entered)(ok, value);
  };
}

void AskTradeNumber(const std::string& prompt, TNumberAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskNumber(prompt, 0, std::move(answer));
}

void QueueTradeOffer(uint8_t code, int32_t amount) {
  if (qo_Commute != nullptr)
    qo_Commute->QueueMessage(TMessagePacker({28, 1, code}).DWord(static_cast<uint32_t>(amount)).Bytes());
}

// Bag-1 equipment pieces that may be traded whatever their transfer class.
bool TradeableBagOneSet(uint16_t item) {
  return Within(item, 11180, 11184) || Within(item, 12181, 12185) || Within(item, 13105, 13109) ||
         Within(item, 14095, 14099) || Within(item, 15119, 15123) || Within(item, 15901, 15906) ||
         Within(item, 18120, 18124);
}

bool TradeableBagThreeItem(uint16_t item) {
  // These pass without the transfer check, yet the storage bag and the stall term item still have
  // to meet their own conditions in PassesTradeBagRule.
  static constexpr uint16_t kFree[] = {40840, kTradeStorageBag, 37122, 37123, 37124, kTradeStallTermItem};
  return std::find(std::begin(kFree), std::end(kFree), item) != std::end(kFree);
}

bool StallTermFrozen() {
  return qo_ControlForm != nullptr && qo_ControlForm->stallTimers[0].state == 1;
}

// The rule of the item's bag; a refusal posts its notice.
bool PassesTradeBagRule(int32_t bag, uint16_t item) {
  bool passes = false;
  switch (bag) {
    case 1:
      passes = TradeableBagOneSet(item) || CanTransferItem(item, kTransferTrade) || ItemGearClass(item) == 2;
      break;
    case 3:
      // This condition and the next come before the general check, so that the player is told what
      // to empty first instead of getting the plain refusal.
      if (item == kTradeWaistPack && qo_Role->WaistPackHasItems()) {
        PostTicker(GB("请先卸下霹雳腰包上的东西"));
        return false;
      }
      if (item == kTradeStorageBag && qo_Role->StorageBagUsed) {
        PostTicker(GB("请先取出百纳袋所有物品"));
        return false;
      }
      passes = TradeableBagThreeItem(item) || CanTransferItem(item, kTransferTrade);
      break;
    default:
      passes = CanTransferItem(item, kTransferTrade);
      break;
  }
  if (!passes) {
    PostTicker(GB("此物品不可交易"));
    return false;
  }
  // Asked last: the item is on the free list and so gets this far in bag 3, where only the frozen
  // stall time can still refuse it.
  if (bag == 3 && item == kTradeStallTermItem && StallTermFrozen()) {
    PostTicker(GB("摆摊时间冻结中，无法交易"));
    return false;
  }
  return true;
}

const TTradeCell* OfferPlace(uint8_t kind, int32_t column, int32_t row) {
  if (VO_PlayerTradeHandle == nullptr) return nullptr;
  // The offers are stored column by column, the way the constructor fills ownCells and
  // partnerCells: column 1, row 0 follows directly after the last row of column 0. A negative
  // entry turns into a huge size_t and fails the range check below.
  const size_t entry = static_cast<size_t>(column * TVO_PlayerTradeItemForm::kOfferRows + row);
  const auto& cells = kind == TVO_PlayerTradeItemImage::kOwnOfferCell ? VO_PlayerTradeHandle->OwnCells
                                                                      : VO_PlayerTradeHandle->PartnerCells;
  return entry < cells.size() ? &cells[entry] : nullptr;
}

}  // namespace

// --- The cells ------------------------------------------------------------------------------------

TVO_PlayerTradeItemImage::TVO_PlayerTradeItemImage(TVO_PlayerTradeItemForm* owner, uint8_t cellKind,
                                                   int32_t cellColumn, int32_t cellRow)
    : Tqo_TipImage(owner), form(owner), kind(cellKind), column(cellColumn), row(cellRow) {
  // The bag grid's corner; the two offers start higher and further right. The bag cell in column
  // 2, row 1 ends up at x 56 + 2 x 40 = 136 and y 134 + 40 = 174.
  int32_t x = 56;
  int32_t y = 134;
  if (kind == kOwnOfferCell) {
    x = 295;
    y = 79;
  } else if (kind == kPartnerOfferCell) {
    x = 404;
    y = 79;
  }
  SetBounds(x + column * kTradeCellStep, y + row * kTradeCellStep, kTradeCellSize, kTradeCellSize);
  enabled = true;
  visible = true;
  onDrop = [this](TObject*, TObject*) { form->ItemDropped(*this); };
}

void TVO_PlayerTradeItemImage::Paint() {
  if (dragging) return;
  // Taken as empty until an item is found, so that each return below leaves the cell marked that
  // way.
  empty = true;
  TTradeCell shown{};
  if (kind == kBagCell) {
    const int32_t slot = form->BagSlotOf(column, row);
    const int32_t bag = form->CurrentBag();
    if (slot < 0 || qo_Role == nullptr) return;
    const BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
    // A slot that may not be used looks empty here, and ItemDropped tests it again before
    // offering.
    if (held.item == 0 || !qo_Role->IsSlotUsable(bag, slot)) return;
    shown = TTradeCell{held.item, held.valueWord, held.uses, held.state};
  } else {
    const TTradeCell* place = OfferPlace(kind, column, row);
    if (place == nullptr || place->item == 0) return;
    shown = *place;
  }
  empty = false;
  pictureId = shown.item;
  Tqo_Image::Paint();
  if (hovering && FrameTick - hoverStart > kTooltipDelayMs) {
    hovering = false;
    if (ItemServices != nullptr) {
      const TPoint origin = ImageOrigin();
      ItemServices->ShowItemTooltip(shown.item, shown.secondValue, shown.grade, origin.X + left,
                                    origin.Y + top, -1);
    }
  }
}

// --- The window -----------------------------------------------------------------------------------

TVO_PlayerTradeItemForm::TVO_PlayerTradeItemForm() {
  SetBounds(150, 30, 549, 433);
  framePicture = FindInterfacePictureId(TradePicture("frm005s", "frm005"));
  numberBoxPicture = FindInterfacePictureId("NumBx");
  tag = 1;
  okButton = BankPictureButton(this, "saf001", 325, 361, 56, 30, [this] { OnOkClick(); });
  cancelButton = BankPictureButton(this, "saf002", 398, 361, 56, 30, [this] { OnCancelClick(); });
  moneyButton = TradeMoneyButton(this, TradePicture("sil001s", "sil001"), 370, 330, GB("请按钮输入交易金额"),
                                 &TVO_PlayerTradeItemForm::AskMoney);
  moneyButton->SetBounds(370, 330, 38, 23);
  pointsButton = TradeMoneyButton(this, TradePicture("TrainP_s", "TrainP"), 120, 370,
                                  GB("请按钮输入交易点数"), &TVO_PlayerTradeItemForm::AskPoints);
  coinsButton = TradeMoneyButton(this, TradePicture("Mox_Coins", "Mox_Coin"), 120, 305,
                                 GB("请按钮输入交易金额"), &TVO_PlayerTradeItemForm::AskCoins);
  tabs = MakeBagTabs(this, 4, 111, [this] { SelectTab(); });
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      // Bag cells are stored row by row, unlike the offer cells below, which go column by column
      // to match OfferPlace.
      bagCells[static_cast<size_t>(r * kColumns + c)] =
          new TVO_PlayerTradeItemImage(this, TVO_PlayerTradeItemImage::kBagCell, c, r);
    }
  }
  for (int32_t c = 0; c < kOfferColumns; ++c) {
    for (int32_t r = 0; r < kOfferRows; ++r) {
      const auto entry = static_cast<size_t>(c * kOfferRows + r);
      ownCells[entry] = new TVO_PlayerTradeItemImage(this, TVO_PlayerTradeItemImage::kOwnOfferCell, c, r);
      partnerCells[entry] =
          new TVO_PlayerTradeItemImage(this, TVO_PlayerTradeItemImage::kPartnerOfferCell, c, r);
    }
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(257, 130, 26, 166);
  scrollBar->SetVisible(true);
  scrollBar->onChange = [this](TObject*) { ScrollChanged(scrollBar->position); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(510, 17, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  // The window stays until the server ends the trade.
  closeBox->ownerClosesItself = true;
  closeBox->SetVisible(true);
  closeBox->onClick = [this](TObject*, int32_t) { OnCloseClick(); };
  visible = false;
}

TVO_PlayerTradeItemForm::~TVO_PlayerTradeItemForm() {
  // After Close the global is null already or belongs to a newer window, which must not be
  // cleared.
  if (VO_PlayerTradeItemForm == this) VO_PlayerTradeItemForm = nullptr;
}

void TVO_PlayerTradeItemForm::Close() {
  // Given up first, so that the helpers below and a late input answer no longer reach a window
  // that is about to be freed.
  if (VO_PlayerTradeItemForm == this) VO_PlayerTradeItemForm = nullptr;
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  // Only its own modality ends: the final question, when it waits above the window, keeps its own, so
  // that the cancellation that closed the trade still answers it.
  if (qo_MenuHandler->modalWindow == this) qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->RemoveWindow(this);
  qo_MenuHandler->QueueFree(this);
}

void TVO_PlayerTradeItemForm::MakeModal() {
  if (qo_MenuHandler != nullptr && visible) qo_MenuHandler->SetModal(true, this);
}

int32_t TVO_PlayerTradeItemForm::CurrentBag() const {
  // firstRow is indexed by this number minus 1, so a tag outside 1..kBags has to be brought into
  // range.
  return std::clamp(tag, 1, kBags);
}

int32_t TVO_PlayerTradeItemForm::BagSlotOf(int32_t column, int32_t row) const {
  // Rows count from the bag's first shown row. With first row 3, the cell in row 1, column 2 shows
  // slot 4 x kColumns + 2; past kLastBagSlot the result is -1, which the callers take as no slot.
  const int32_t slot = (firstRow[static_cast<size_t>(CurrentBag() - 1)] + row) * kColumns + column;
  return slot >= 0 && slot <= kLastBagSlot ? slot : -1;
}

void TVO_PlayerTradeItemForm::OnOkClick() {
  // The confirmation goes out whether or not a pet leaves; the rest applies only when the charm is
  // missing and the hook reports a raised pet.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTradeState(kTradeConfirm);
  if (qo_Role == nullptr || !qo_Role->TestItemCount(kTradeGhostCharm, kTradeCountBelow, 1)) return;
  if (TradeGhostPetRaisedHook == nullptr || !TradeGhostPetRaisedHook()) return;
  PostTicker(GB("小鬼离开了"));
  if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetCmd(kTradeGhostLeaves);
}

void TVO_PlayerTradeItemForm::OnCancelClick() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTradeState(kTradeWithdrawConfirm);
}

void TVO_PlayerTradeItemForm::OnCloseClick() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTradeState(kTradeEnd);
}

void TVO_PlayerTradeItemForm::AskMoney() {
  if (OwnIsGameMaster()) return;
  // The offer is not given back here: only the server's answer (message 33) moves the own money.
  AskTradeNumber(GB("     请输入金额     ") + TradeAmountRange(TradeMoneyAvailable(), GB("两")),
                 TradeAnswer<&TVO_PlayerTradeItemForm::MoneyEntered>());
}

void TVO_PlayerTradeItemForm::MoneyEntered(bool ok, int32_t value) {
  if (VO_PlayerTradeHandle != nullptr) {
    TVO_PlayerTradeHandle& trade = *VO_PlayerTradeHandle;
    // A cancelled input counts as 0 and so withdraws the money offered before, unlike points and
    // coins, where a cancel sends nothing.
    const int32_t amount = ok ? std::max(value, 0) : 0;
    // Checked again at the answer, because the money may have changed since the prompt showed its
    // range. A larger amount is dropped without a notice and the earlier offer stays.
    if (amount <= TradeMoneyAvailable()) {
      // PaintAndHitTest shows this as the own offer at once, without waiting for the server.
      trade.OwnMoneyPut = amount;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendTradeMoney(static_cast<uint32_t>(amount));
    }
  }
  MakeModal();
}

void TVO_PlayerTradeItemForm::AskPoints() {
  const int64_t points = qo_Role != nullptr ? qo_Role->ExchangePoints : 0;
  AskTradeNumber(GB("     请输入点数     ") + TradeAmountRange(points, GB("点")),
                 TradeAnswer<&TVO_PlayerTradeItemForm::PointsEntered>());
}

void TVO_PlayerTradeItemForm::PointsEntered(bool ok, int32_t value) {
  if (ok) {
    const int32_t amount = std::max(value, 0);
    if (qo_Role == nullptr || amount > qo_Role->ExchangePoints) {
      PostTicker(GB("你没这么多点数喔!"));
    } else {
      QueueTradeOffer(kTradePointsOffer, amount);
    }
  }
  MakeModal();
}

void TVO_PlayerTradeItemForm::AskCoins() {
  if (OwnIsGameMaster()) return;
  // A negative balance appears as 0 in the prompt's range; CoinsEntered compares with the raw
  // value, so it then refuses even 0.
  const int64_t coins = qo_Role != nullptr ? std::max(qo_Role->HorseFamilyValue, 0) : 0;
  AskTradeNumber(GB("     请输入金额     ") + TradeAmountRange(coins, GB("两")),
                 TradeAnswer<&TVO_PlayerTradeItemForm::CoinsEntered>());
}

void TVO_PlayerTradeItemForm::CoinsEntered(bool ok, int32_t value) {
  if (ok) {
    const int32_t amount = std::max(value, 0);
    if (qo_Role != nullptr && amount <= qo_Role->HorseFamilyValue) {
      QueueTradeOffer(kTradeCoinsOffer, amount);
    } else {
      PostTicker(GB("你没这么多娱乐币喔!"));
    }
  }
  MakeModal();
}

void TVO_PlayerTradeItemForm::SelectTab() {
  MarkBagTab(tabs, CurrentBag());
  RefreshScrollRanges();
}

void TVO_PlayerTradeItemForm::ScrollChanged(int32_t position) {
  ScrollBagRows(firstRow, lastFirstRow, CurrentBag(), position);
}

void TVO_PlayerTradeItemForm::RefreshScrollRanges() {
  RefreshBagRows(firstRow, lastFirstRow, CurrentBag(), *scrollBar);
}

void TVO_PlayerTradeItemForm::ItemDropped(const TVO_PlayerTradeItemImage& cell) {
  if (OwnIsGameMaster() || qo_Role == nullptr) return;
  // The cell's kind says where the item comes from: an own offer cell takes it back, a bag cell
  // offers it, and the partner's cells do nothing.
  if (cell.kind == TVO_PlayerTradeItemImage::kOwnOfferCell) {
    TakeBackItem(cell.column, cell.row);
    return;
  }
  if (cell.kind != TVO_PlayerTradeItemImage::kBagCell) return;
  const int32_t slot = BagSlotOf(cell.column, cell.row);
  const int32_t bag = CurrentBag();
  if (slot < 0 || !qo_Role->IsSlotUsable(bag, slot)) return;
  const BagSlot held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  if (held.item == 0 || !PassesTradeBagRule(bag, held.item)) return;
  // Checked after the bag rule, so a refused item brings its notice even when the offer is full; a
  // full offer itself gives none.
  if (VO_PlayerTradeHandle == nullptr ||
      VO_PlayerTradeHandle->OwnCount >= static_cast<int32_t>(TVO_PlayerTradeHandle::kCells)) {
    return;
  }
  OfferItem(held.item, held.valueWord, held.uses, held.state);
}

void TVO_PlayerTradeItemForm::OfferItem(uint16_t item, uint16_t secondValue, uint8_t grade,
                                        uint8_t /*state*/) {
  // The last refusal before the message. No offer cell is filled here: ownCells show the item once
  // OwnCells of VO_PlayerTradeHandle holds it.
  if (RefuseActivatedItem(item, secondValue, grade)) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTradeItem(kTradeOfferPut, item, secondValue, grade, 1);
}

void TVO_PlayerTradeItemForm::TakeBackItem(int32_t column, int32_t row) {
  const TTradeCell* place = OfferPlace(TVO_PlayerTradeItemImage::kOwnOfferCell, column, row);
  if (place == nullptr || place->item == 0 || qo_MsgSender == nullptr) return;
  // The message names the item by its number, second value and grade, not by its cell, so two
  // equal pieces are not told apart.
  qo_MsgSender->SendTradeItem(kTradeOfferTakeBack, place->item, place->secondValue, place->grade, 1);
}

// Walks the text in double-byte steps and turns the pair A1 40 into A1 B7, leaving other bytes
// alone. The steps matter: in B0 A1 40 the pair is B0 A1 and 40 is a plain character, so nothing
// changes, where a bare search for A1 40 would break the text.
std::string TVO_PlayerTradeItemForm::FixNameText(std::string text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // A lead byte at the very end has no partner; stopping here keeps text[i + 1] inside the
    // string.
    if (i + 1 >= text.size()) break;
    if (lead == 0xA1 && static_cast<uint8_t>(text[i + 1]) == 0x40) text[i + 1] = static_cast<char>(0xB7);
    i += 2;
  }
  return text;
}

void TVO_PlayerTradeItemForm::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
  // The offsets fit the points and coins amounts in PaintAndHitTest: with the window at 150, 30
  // the first box lands at 49 + 150 = 199 and 371 + 30 = 401, just behind the text at 200, 405.
  for (const auto& [x, y] :
       {std::pair{49, 371}, std::pair{199, 371}, std::pair{49, 306}, std::pair{199, 306}})
    DrawInterfacePicture(numberBoxPicture, left + x, top + y, true);
  if (VO_PlayerTradeHandle != nullptr) {
    DrawSmallWidgetText(left + 58, top + 366, 1, kColourYellow, 0, kTradeStatusWrap, kTradeTextLineHeight,
                        VO_PlayerTradeHandle->StatusText);
  }
}

void TVO_PlayerTradeItemForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintBagTabs(tabs, CurrentBag(), manager);
  for (TVO_PlayerTradeItemImage* cell : bagCells) cell->PaintAndHitTest(manager);
  if (const TVO_PlayerTradeHandle* trade = VO_PlayerTradeHandle) {
    // Names and amounts use screen positions, while Paint adds left and top. They fit the window
    // at 150, 30, so a new place in the constructor has to be carried over here.
    const auto name = [](int32_t x, const std::string& text) {
      DrawSmallWidgetText(x, 80, 1, kColourWhite, kColourRed, kTradeAmountWrap, kTradeTextLineHeight,
                          FixNameText(text));
    };
    name(434, trade->OwnName);
    name(550, trade->PartnerName);
    const auto amount = [](int32_t x, int32_t y, long long value) {
      DrawSmallWidgetText(x, y, 1, kColourRed, 0, kTradeAmountWrap, kTradeTextLineHeight,
                          Format("%lld", value));
    };
    amount(312, 371, qo_Role != nullptr ? qo_Role->Money : 0);
    amount(455, 365, trade->OwnMoneyPut);
    amount(565, 365, trade->PartnerMoney);
    amount(200, 405, trade->OwnTradePoints);
    amount(350, 405, trade->PartnerTradePoints);
    amount(200, 340, trade->OwnTradeValue);
    amount(350, 340, trade->PartnerTradeValue);
  }
  scrollBar->PaintAndHitTest(manager);
  closeBox->PaintAndHitTest(manager);
  for (TVO_PlayerTradeItemImage* cell : ownCells) cell->PaintAndHitTest(manager);
  for (TVO_PlayerTradeItemImage* cell : partnerCells) cell->PaintAndHitTest(manager);
  // The casts give the braced list one element type, which the loop needs.
  for (Tqo_Button* button : {okButton, cancelButton, static_cast<Tqo_Button*>(moneyButton),
                             static_cast<Tqo_Button*>(pointsButton), static_cast<Tqo_Button*>(coinsButton)}) {
    button->PaintAndHitTest(manager);
  }
}

// --- Window helpers -------------------------------------------------------------------------------

void OpenPlayerTradeWindow() {
  TVO_PlayerTradeItemForm* form = MakeOpenedWindow(VO_PlayerTradeItemForm);
  if (form == nullptr) return;
  // Counted before the window is shown: an input asked for an earlier trade now holds an old
  // number, and its answer is dropped. A window that could not be made leaves the count as it was.
  ++tradeWindowSerial;
  ShowOpenedWindow(form);
  // The constructor sets no scroll ranges, so they have to be worked out here.
  form->RefreshScrollRanges();
}

void MakePlayerTradeWindowModal() {
  if (VO_PlayerTradeItemForm != nullptr) VO_PlayerTradeItemForm->MakeModal();
}

void ClosePlayerTradeWindow() {
  // Close clears the global, so a second call finds null and has no effect.
  if (VO_PlayerTradeItemForm != nullptr) VO_PlayerTradeItemForm->Close();
}
