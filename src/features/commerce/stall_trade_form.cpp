// Buying from another player's portable stall: the goods entry the server answered with, the largest
// count the own character can pay for and carry, and the purchase.
#include "features/commerce/stall_trade_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/stall_rules.h"
#include "features/commerce/stall_stock_form.h"
#include "hud/account_window_parts.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Offers one stall goods entry for sale and sends the purchase. ShowStallTradeGoods finds or makes
// the window of the kind and calls ShowGoods, which copies the entry, works out the largest count
// and opens the window modal; OnBuy then clamps the typed count to that largest and sends it. Both
// kinds share one class, and the stored kind picks the global pointer and the request sent. The
// seller and entry index come from qo_Role at the moment of buying, so those fields must still
// belong to the entry on show.
TB_StallTradeForm* B_StallTradeForm = nullptr;
TK_StallTradeForm* K_StallTradeForm = nullptr;

namespace {

// Runs during static initialisation, so both names can be looked up without a call from elsewhere.
// The && means the second name is registered only when the first registration returned true.
const bool kStallTradeRegistered =
    RegisterWindowFactory("TB_StallTradeForm", []() -> Tqo_GrBasic* { return new TB_StallTradeForm(1); }) &&
    RegisterWindowFactory("TK_StallTradeForm", []() -> Tqo_GrBasic* { return new TK_StallTradeForm(2); });

constexpr uint16_t kStallTradeTextColour = 2016;
constexpr int32_t kStallTradeGlyph = 8;
constexpr int32_t kStallTradeLargeGlyph = 12;
constexpr int32_t kStallTradeTooltipShift = 120;
// The goods picture's area, relative to the window.
constexpr TRect kStallTradePictureArea{30, 30, 150, 150};

// Counts bytes, not characters: 10 bytes at glyph width 8 give 80 pixels, and a two-byte character
// takes two glyph widths.
int32_t StallTextWidth(const std::string& text, int32_t glyph) {
  return glyph * static_cast<int32_t>(text.size());
}

}  // namespace

// Returns the global itself by reference, so that callers can set or clear it. Every kind other
// than 1 means the second window, which agrees with how the constructor normalises its argument.
TB_StallTradeForm*& StallTradeForm(int32_t kind) {
  return kind == 1 ? B_StallTradeForm : K_StallTradeForm;
}

void ShowStallTradeGoods(int32_t kind, const TStallGoodsEntry& goods) {
  if (TB_StallTradeForm* form = EnsureStallWindow(StallTradeForm(kind), kind)) form->ShowGoods(goods);
}

// The kind is reduced to 1 or 2 here, so the destructor and CloseForm reach the same global
// pointer that the window was made for.
TB_StallTradeForm::TB_StallTradeForm(int32_t stallKind) : kind(stallKind == 1 ? 1 : 2) {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(300, 50, 317, 449);
  framePicture_ = FindInterfacePictureId("lote04");
  sellerPicture_ = FindInterfacePictureId("vendor01");
  stripPicture_ = FindInterfacePictureId("vendor02");
  // No length limit: OnBuy reads any count.
  countEditor = new Tqo_Editor(this);
  countEditor->SetBounds(30, 260, 158, 32);
  countEditor->pictureId = FindInterfacePictureId("yes003");
  countEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { OnBuy(); };
  buyButton = MakePictureButton<Tqo_Button>(this, 60, 380, 56, 30, "Buy002");
  buyButton->onClick = [this](TObject*, int32_t) { OnBuy(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 200, 380, 56, 30, "Buy003");
  cancelButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

TB_StallTradeForm::~TB_StallTradeForm() {
  TB_StallTradeForm*& global = StallTradeForm(kind);
  // Cleared only when it points at this window; destroying another instance of the same kind must
  // not lose the registered one.
  if (global == this) global = nullptr;
}

const TStallKind& TB_StallTradeForm::Kind() const {
  return StallKindOf(kind);
}

int32_t TB_StallTradeForm::MaxBuyable(const TStallGoodsEntry& offered) {
  // Without an own role there is nobody to pay or carry, so nothing can be bought.
  if (qo_Role == nullptr) return 0;
  TStallBuyer buyer;
  // Price items are counted only when the entry asks for one; otherwise the buyer's field keeps
  // its default.
  if (offered.priceItem != 0) {
    buyer.heldPriceItems = qo_Role->CountItemVariant(
        offered.priceItem, 0, ItemMaxUsesOfRecord(ItemRecordOfNumber(offered.priceItem)));
  }
  buyer.money = qo_Role->Money;
  buyer.carriedSlots = qo_Role->CountCarriedSlots(true);
  buyer.maxLoad = qo_Role->MaxLoad();
  buyer.currentLoad = qo_Role->CurrentLoad();
  buyer.itemWeight = ItemWeightOfRecord(ItemRecordOfNumber(offered.item));
  return StallMaxBuyable(offered, buyer);
}

void TB_StallTradeForm::ShowGoods(const TStallGoodsEntry& offered) {
  // Copied first, because the texts below, Paint, the tooltip and OnBuy all read the member and
  // not the argument.
  goods = offered;
  remainingText = GB("还剩") + Format("%u", goods.count) + GB("个");
  priceText = StallBuyPriceText(goods);
  largest = MaxBuyable(goods);
  countEditor->Clear();
  if (largest > 0) {
    // MaxBuyable ignores the stock, so the count left caps it here. If the player could pay for 12
    // and 5 are left, largest is 5 and the prompt ends in (1..5).
    largest = std::min<int32_t>(largest, goods.count);
    prompt = GB("请问要买几个？(1..") + Format("%d", largest) + ")";
    // The window is reused, and an earlier showing with nothing to buy may have hidden both
    // controls.
    countEditor->SetVisible(true);
    buyButton->SetVisible(true);
    OpenModalWindow(*this, countEditor);
  } else {
    prompt = GB("没有足够的金钱或物品可购买或负重不足");
    // The window itself takes the focus, as the editor is about to be hidden.
    OpenModalWindow(*this, this);
    countEditor->SetVisible(false);
    buyButton->SetVisible(false);
  }
}

void TB_StallTradeForm::OnBuy() {
  int64_t typed = 0;
  // A text that is refused or a value below 1 only posts the message; the window stays open for
  // another try.
  if (!StallDigitsValue(countEditor->Text(), INT32_MAX, typed) || typed < 1)
    return PostTicker(GB("请输入大于1的整数"));
  // Concerns only this one item: it can't be bought while the own waist pack still holds
  // something.
  if (goods.item == kWaistPack && qo_Role != nullptr && qo_Role->WaistPackHasItems())
    return PostTicker(GB("请先卸下霹雳腰包上的东西"));
  // A count that is too high is lowered, not refused: with largest 5, typing 9 buys 5.
  const int64_t count = std::min<int64_t>(typed, largest);
  // Reached with largest at 0 or below, where the clamp leaves nothing to send.
  if (count < 1) return;
  const uint32_t seller = qo_Role != nullptr ? qo_Role->StallGoodKey : 0;
  const int32_t entry = qo_Role != nullptr ? qo_Role->StallGoodSlot : 0;
  // The order is fixed by the message: seller key, one byte of entry index, then a 16-bit count.
  // The casts keep only the low bits of the index and the count.
  SendStallRequest(Kind().buy, Tqo_MsgSender::DWordToBytes(seller) +
                                   static_cast<char>(static_cast<uint8_t>(entry)) +
                                   Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(count)));
  CloseForm();
}

void TB_StallTradeForm::CloseForm() {
  // The tooltip is taken down before closing, because the hover code in PaintAndHitTest works only
  // while the window is visible and could not remove it afterwards.
  if (tooltipShown && ItemServices != nullptr) ItemServices->HideItemTooltip();
  tooltipShown = false;
  CloseOpenedWindow(this, StallTradeForm(kind));
}

void TB_StallTradeForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) {
    // The left and top edges count as inside, the right and bottom ones do not: with left at 300,
    // x from 330 to 449 is over the picture.
    const bool inside = manager.MouseX() >= left + kStallTradePictureArea.Left &&
                        manager.MouseX() < left + kStallTradePictureArea.Right &&
                        manager.MouseY() >= top + kStallTradePictureArea.Top &&
                        manager.MouseY() < top + kStallTradePictureArea.Bottom;
    // The flag makes the tooltip follow changes only: one request when the pointer enters and one
    // removal when it leaves, not one per frame.
    if (inside && !tooltipShown) {
      if (ItemServices != nullptr)
        ItemServices->ShowItemTooltip(goods.item, goods.secondValue, goods.state,
                                      left - kStallTradeTooltipShift, top, -1);
      tooltipShown = true;
    } else if (!inside && tooltipShown) {
      manager.SetPopup(nullptr);
      tooltipShown = false;
    }
  }
  // The base class is called in both cases, also while the window is hidden.
  Tqo_Form::PaintAndHitTest(manager);
}

void TB_StallTradeForm::Paint() {
  DrawInterfacePicture(framePicture_, left, top, true);
  DrawInterfacePicture(sellerPicture_, left + 23, top + 23, true);
  for (int32_t y : {170, 220})
    DrawInterfacePicturePart(stripPicture_, left + 10, top + y, TRect{0, 0, 297, 4}, true);
  if (qo_DXSurItemDB != nullptr && goods.item != 0)
    qo_DXSurItemDB->DrawItemPicture(left + 30, top + 30, goods.item);
  DrawStallText(left + 165, top + 75, StallTextWidth(remainingText, kStallTradeLargeGlyph), 24,
                kStallTradeTextColour, remainingText, 2);
  DrawStallText(left + 22, top + 190, 100, 20, kStallTradeTextColour, GB("单价 ="));
  DrawStallText(left + 80, top + 190, StallTextWidth(priceText, kStallTradeGlyph), 24, kStallTradeTextColour,
                priceText);
  DrawStallText(left + 22, top + 240, StallTextWidth(prompt, kStallTradeGlyph), 20, kStallTradeTextColour,
                prompt);
}
