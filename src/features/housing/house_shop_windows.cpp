// The house shop's occupant and visitor windows: bag cells, listing and withdrawal requests, choosing
// goods into the cart and buying.
#include "features/housing/house_shop_windows.h"

#include <algorithm>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/housing_services.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws and runs two windows on a house's sales stall: one where the occupant picks bag items to
// list and clicks listed goods to withdraw them, and one where a visitor fills a cart and buys.
// Both keep a goods list with its scroll state and share the row hit test and row drawing. Clicks
// in the occupant's window put the item and a mode into the shared HomeHandle before an input or
// confirmation dialog is shown, while the visitor's purchase goes straight to the message sender.
// ShowShop has to run after the goods count is in HomeHandle, and its ShopOpen flag decides
// whether bag cells accept clicks.
Tmav_ChandleryForm* mav_ChandleryForm = nullptr;
Tmav_Chandlery_BuyerForm* mav_Chandlery_BuyerForm = nullptr;

namespace {

// The step is four pixels more than the cell size, which leaves a gap between neighbouring cells.
constexpr int32_t kShopCellStep = 40;
constexpr int32_t kShopCellSize = 36;
// Inclusive bound: slots 0 to 514 are accepted, 515 in all.
constexpr int32_t kShopLastBagSlot = 514;
constexpr uint16_t kShopDarkBlue = 0x0015;

// These constants exist for the side effect of their initialisers, which register each form under
// its name during static initialisation. The strings are lookup keys, so they do not follow a
// renamed class by themselves.
const bool kChandleryRegistered =
    RegisterWindowFactory("Tmav_ChandleryForm", []() -> Tqo_GrBasic* { return new Tmav_ChandleryForm; });
const bool kChandleryBuyerRegistered = RegisterWindowFactory(
    "Tmav_Chandlery_BuyerForm", []() -> Tqo_GrBasic* { return new Tmav_Chandlery_BuyerForm; });

// Gives 0 while there is no role; the visitor's MouseDown compares the result with the stall's
// current owner.
uint32_t ShopOwnId() {
  return qo_Role != nullptr ? qo_Role->OwnId : 0;
}

// The listed row (0..drawn rows - 1) whose hit cell holds the screen point.
int32_t ShopRowAt(const Tqo_Form& form, const THouseListScroll& scroll, int32_t x, int32_t y, int32_t hitLeft,
                  int32_t hitRight, int32_t rowTop) {
  // Both horizontal edges count as hits, whereas a row's bottom edge below does not. Only
  // drawnRows rows are tested, and the result is a row on screen, to which callers add scroll.top
  // to get the good.
  if (x < form.left + hitLeft || x > form.left + hitRight) return -1;
  for (int32_t r = 0; r < scroll.drawnRows; ++r) {
    const int32_t top = form.top + rowTop + Tmav_ChandleryForm::kRowStep * r;
    if (y >= top && y < top + Tmav_ChandleryForm::kRowHeight) return r;
  }
  return -1;
}

// The listed goods' rows: number, name and price, lit in yellow on red under the pointer; `marked`
// goods have their name drawn once more in yellow.
template <typename TMarked>
void ShopDrawRows(const Tqo_Form& form, const THouseShopGoods& shop, int32_t hovered, int32_t rowTop,
                  int32_t numberX, int32_t nameX, int32_t priceX, TMarked marked) {
  // The row on screen plus the scroll position gives the index into the goods: with top 5, row 2
  // shows goods[7] under the number 8. Drawing stops at the end of the list, so a short list
  // leaves the lower rows blank.
  for (int32_t r = 0; r < shop.scroll.drawnRows; ++r) {
    const int32_t e = shop.scroll.top + r;
    if (e < 0 || static_cast<size_t>(e) >= shop.goods.size()) break;
    const THouseShopGood& good = shop.goods[static_cast<size_t>(e)];
    const int32_t y = form.top + rowTop + Tmav_ChandleryForm::kRowStep * r;
    const bool lit = r == hovered;
    const uint16_t ink = lit ? kColourYellow : kColourWhite;
    const uint16_t back = lit ? kColourRed : 0;
    DrawHouseText(form.left + numberX, y, kColourWhite, Format("%d", e + 1));
    DrawHouseText(form.left + nameX, y, ink, good.name, back);
    DrawHouseText(form.left + priceX, y, ink, Format("%u", good.salePrice), back);
    // Drawn last and over the first name, so the mark also shows on rows away from the pointer.
    if (marked(e, good)) DrawHouseText(form.left + nameX, y, kColourYellow, good.name);
  }
}

void ShopHeaders(const Tqo_Form& form, int32_t numberX, int32_t nameX, int32_t priceX, int32_t y) {
  DrawHouseTitle(form.left + 256, form.top + 20, kColourBlue, GB("贩卖摊"));
  DrawHouseText(form.left + numberX, form.top + y, kColourYellow, GB("项目"));
  DrawHouseText(form.left + nameX, form.top + y, kColourYellow, GB("品    名"));
  DrawHouseText(form.left + priceX, form.top + y, kColourYellow, GB("金额"));
}

}  // namespace

// --- The bag cells --------------------------------------------------------------------------------

Tmav_ItemImage::Tmav_ItemImage(Tmav_ChandleryForm* owner, int32_t cellColumn, int32_t cellRow)
    : Tqo_TipImage(owner), form(owner), column(cellColumn), row(cellRow) {
  // Column 2, row 1 lands at (164, 151). The cell keeps its grid position for good; the bag slot
  // behind it is worked out anew at each use.
  SetBounds(84 + kShopCellStep * column, 111 + kShopCellStep * row, kShopCellSize, kShopCellSize);
  enabled = true;
  visible = true;
}

void Tmav_ItemImage::Paint() {
  // Assume empty first, so that each early return below leaves the flag right; it is cleared only
  // once a usable, filled slot is found.
  empty = true;
  if (dragging || qo_Role == nullptr) return;
  // Asking the form on each paint makes the cell follow tab changes and scrolling without being
  // told. A negative slot lies outside the bag and must not reach the indexing below.
  const int32_t slot = form->BagSlotOf(column, row);
  const int32_t bag = form->CurrentBag();
  if (slot < 0) return;
  const BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  if (held.item == 0 || !qo_Role->IsSlotUsable(bag, slot)) return;
  empty = false;
  pictureId = held.item;
  Tqo_Image::Paint();
  if (hovering && RestedLongerThan(kTooltipDelayMs)) {
    // Dropping the flag before the call keeps the tooltip from being requested again on every
    // following paint.
    hovering = false;
    if (ItemServices != nullptr) {
      const TPoint origin = ImageOrigin();
      ItemServices->ShowItemTooltip(held.item, held.valueWord, held.uses, origin.X + left, origin.Y + top,
                                    -1);
    }
  }
}

void Tmav_ItemImage::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  Tmav_homeHandle& handle = HomeHandle();
  // ShopOpen is set by ShowShop and cleared on closing, so outside that span a click only posts a
  // notice.
  if (!handle.ShopOpen) {
    PostTicker(GB("你不是贩卖摊主人 无法点选此栏位"));
    return;
  }
  hovering = false;
  const int32_t slot = form->BagSlotOf(column, row);
  const int32_t bag = form->CurrentBag();
  if (slot < 0 || qo_Role == nullptr || !qo_Role->IsSlotUsable(bag, slot)) return;
  const BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  if (held.item == 0) return;
  // The item is copied into the shared handle, together with input mode 5, before the dialog is
  // requested. The same mode value lets the form's PaintAndHitTest draw the goods rows.
  handle.ShopItemId = held.item;
  handle.ShopItemWord = held.valueWord;
  handle.ShopItemUses = held.uses;
  handle.InputMode = 5;
  if (HousingServices != nullptr) HousingServices->ShowHouseInput();
}

// --- The occupant's window ------------------------------------------------------------------------

Tmav_ChandleryForm::Tmav_ChandleryForm() {
  SetBounds(150, 30, 625, 414);
  // The tag holds the current bag, counted from 1, and has to be set before the calls below that
  // use CurrentBag.
  tag = 1;
  background_ = FindInterfacePictureId("home11");
  panel_ = FindInterfacePictureId("home20");
  shop.Clear();
  tabs = MakeBagTabs(this, -19, 85, [this] { SelectTab(); });
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) new Tmav_ItemImage(this, c, r);
  }
  bagBar = new Tqo_ScrollBar(this);
  bagBar->UseClientLayout();
  bagBar->SetBounds(285, 101, 26, 166);
  bagBar->SetVisible(true);
  // Scrolling changes only the first row kept for the current bag, so each tab remembers its own
  // position. The cells pick up the new row at their next paint.
  bagBar->onChange = [this](TObject*) {
    ScrollBagRows(firstRow, lastFirstRow, CurrentBag(), bagBar->position);
  };
  auto* close = MakePictureButton<Tqo_CloseButton>(this, 573, 43, 16, 16, "cls002");
  close->ownerClosesItself = true;
  // Closing goes through CloseShop because the shared flag must be cleared and the service command
  // sent along with it.
  close->onClick = [this](TObject*, int32_t) { CloseShop(); };
  list =
      MakeHouseListParts(this, shop.scroll, {569, 85, 569, 333, 16, 20, "pad002", "pad003", 564, "scr003"});
  // Comes last because it needs the finished scroll bar.
  RefreshBagRows(firstRow, lastFirstRow, CurrentBag(), *bagBar);
}

Tmav_ChandleryForm::~Tmav_ChandleryForm() {
  // The global is cleared only if it still points to this form, so destroying an old window cannot
  // wipe the pointer to a newer one, and no dangling pointer stays behind.
  if (mav_ChandleryForm == this) mav_ChandleryForm = nullptr;
}

void Tmav_ChandleryForm::ShowShop() {
  // The count is set before the thumb is placed, since the thumb's position is derived from the
  // scroll state.
  shop.SetCount(HomeHandle().goodsCount);
  PlaceHouseListThumb(list, shop.scroll);
  ShowOpenedWindow(this);
  HomeHandle().ShopOpen = true;
}

void Tmav_ChandleryForm::CloseShop() {
  // Nothing after this call touches a member of the form; keep it that way, as the window may be
  // gone once it is closed.
  CloseOpenedWindow(this, mav_ChandleryForm);
  HomeHandle().ShopOpen = false;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd28();
}

void Tmav_ChandleryForm::SelectTab() {
  // CurrentBag reads the tag, so the tag must already hold the newly chosen bag when this callback
  // runs.
  MarkBagTab(tabs, CurrentBag());
  RefreshBagRows(firstRow, lastFirstRow, CurrentBag(), *bagBar);
}

int32_t Tmav_ChandleryForm::CurrentBag() const {
  // The clamp keeps the bag within 1 to kBagTabCount, so subtracting 1 elsewhere always gives a
  // valid tab index.
  return std::clamp(tag, 1, kBagTabCount);
}

int32_t Tmav_ChandleryForm::BagSlotOf(int32_t cellColumn, int32_t cellRow) const {
  // Turns a visible cell into a bag slot, row by row. With first row 3, cell row 2 and column 1
  // the slot is 5 * kColumns + 1. Cells past the last slot get -1 and are painted blank.
  const int32_t slot = (firstRow[static_cast<size_t>(CurrentBag() - 1)] + cellRow) * kColumns + cellColumn;
  return slot >= 0 && slot <= kShopLastBagSlot ? slot : -1;
}

int32_t Tmav_ChandleryForm::RowAt(int32_t x, int32_t y) const {
  return ShopRowAt(*this, shop.scroll, x, y, kHitLeft, kHitRight, kRowTop);
}

void Tmav_ChandleryForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(panel_, left + 500, top + 82, true);
  ShopHeaders(*this, 350, 410, 498, 62);
}

void Tmav_ChandleryForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  if (HomeHandle().InputMode == 5) {
    ShopDrawRows(*this, shop, RowAt(manager.MouseX(), manager.MouseY()), kRowTop, 350, 395, 498,
                 [](int32_t, const THouseShopGood&) { return false; });
  }
  // Follows the form's own drawing, and the children are painted last so that buttons and bag
  // cells lie on top of the panels.
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_ChandleryForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  Tmav_homeHandle& handle = HomeHandle();
  // Set on every click, even one that misses the rows; a hit then opens the confirmation in this
  // mode.
  handle.ConfirmMode = 5;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  shop.clicked = shop.scroll.top + row;
  // The cast turns a negative index into a very large one, so this single comparison rejects both
  // ends. Goods not marked present are skipped as well.
  if (static_cast<size_t>(shop.clicked) >= shop.goods.size()) return;
  const THouseShopGood& good = shop.goods[static_cast<size_t>(shop.clicked)];
  if (!good.present) return;
  handle.ShopItemName = good.name;
  handle.ShopItemId = good.item;
  // Counted from 1, unlike clicked: with top 4 and row 2, clicked is 6 and withdrawnGood is 7.
  handle.withdrawnGood = shop.clicked + 1;
  if (HousingServices != nullptr) HousingServices->ShowHouseConfirmation();
}

// --- The visitor's window -------------------------------------------------------------------------

Tmav_Chandlery_BuyerForm::Tmav_Chandlery_BuyerForm() {
  SetBounds(135, 58, 629, 417);
  background_ = FindInterfacePictureId("home12");
  cartPanel_ = FindInterfacePictureId("home19");
  listPanel_ = FindInterfacePictureId("home20");
  shop.Clear();
  // The thumb's travel limits differ for this window's layout and are set before the list parts
  // are built from the scroll state.
  shop.scroll.thumbFirst = 95;
  shop.scroll.thumbLast = 295;
  auto* close = MakePictureButton<Tqo_CloseButton>(this, 515, 36, 16, 16, "cls002");
  close->ownerClosesItself = true;
  close->onClick = [this](TObject*, int32_t) { CloseShop(); };
  auto* buy = MakePictureButton<Tqo_Button>(this, 339, 359, 76, 30, "pad015");
  buy->onClick = [this](TObject*, int32_t) { Buy(); };
  auto* cancel = MakePictureButton<Tqo_Button>(this, 451, 359, 76, 30, "pad016");
  cancel->onClick = [this](TObject*, int32_t) { Cancel(); };
  list =
      MakeHouseListParts(this, shop.scroll, {318, 71, 318, 317, 16, 20, "pad002", "pad003", 312, "scr003"});
  Tmav_homeHandle& handle = HomeHandle();
  // Mode and enable flag are set before the cells are made. End puts the mode back to 1, so every
  // way of closing this window should pass through End.
  handle.ItemCellMode = 3;
  handle.ItemCellsEnabled = 1;
  if (HousingServices != nullptr) HousingServices->MakeHouseItemCells(this, 448, 108);
}

Tmav_Chandlery_BuyerForm::~Tmav_Chandlery_BuyerForm() {
  if (mav_Chandlery_BuyerForm == this) mav_Chandlery_BuyerForm = nullptr;
}

void Tmav_Chandlery_BuyerForm::ShowShop() {
  shop.SetCount(HomeHandle().goodsCount);
  PlaceHouseListThumb(list, shop.scroll);
  ShowOpenedWindow(this);
}

// Shared end of both exits. CloseShop passes true and also closes the occupant's window if one
// exists; Cancel passes false and leaves that window and ShopOpen alone.
void Tmav_Chandlery_BuyerForm::End(bool freeOwnShop) {
  HomeHandle().ItemCellMode = 1;
  CloseOpenedWindow(this, mav_Chandlery_BuyerForm);
  if (freeOwnShop && mav_ChandleryForm != nullptr) {
    HomeHandle().ShopOpen = false;
    // Closed directly and not through the form's own CloseShop, so service command 28 goes out
    // once and not twice.
    CloseOpenedWindow(mav_ChandleryForm, mav_ChandleryForm);
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd28();
}

void Tmav_Chandlery_BuyerForm::CloseShop() {
  End(true);
}

void Tmav_Chandlery_BuyerForm::Cancel() {
  End(false);
}

void Tmav_Chandlery_BuyerForm::Buy() {
  std::vector<Tqo_MsgSender::TChosenGood> goods;
  for (const THouseShopCartEntry& entry : shop.cart) {
    // A number of 0 marks an unused cart entry. If nothing else remains, no command is sent and
    // the cart stays as it is.
    if (entry.number == 0) continue;
    goods.push_back({entry.number, {entry.item, entry.valueWord, entry.valueByte}});
  }
  if (goods.empty()) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd23(goods);
  // Emptied right after sending, so a second click on the buy button does not send the same goods
  // again. The window stays open.
  shop.ClearCartEntries();
}

int32_t Tmav_Chandlery_BuyerForm::RowAt(int32_t x, int32_t y) const {
  return ShopRowAt(*this, shop.scroll, x, y, kHitLeft, kHitRight, kRowTop);
}

void Tmav_Chandlery_BuyerForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(cartPanel_, left + 330, top + 59, true);
  DrawInterfacePicture(listPanel_, left + 248, top + 66, true);
  ShopHeaders(*this, 90, 158, 248, 50);
  DrawHouseText(left + 98, top + 362, kShopDarkBlue, GB("身上金额"));
  DrawHouseText(left + 178, top + 362, kShopDarkBlue, Format("%u", qo_Role != nullptr ? qo_Role->Money : 0u));
  DrawHouseText(left + 354, top + 79, kShopDarkBlue, GB("购买金额"));
  // The cast makes the argument match %lld whatever integer type the total has.
  DrawHouseText(left + 434, top + 79, kShopDarkBlue, Format("%lld", static_cast<long long>(shop.total)));
}

void Tmav_Chandlery_BuyerForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t clicked = shop.clicked;
  ShopDrawRows(*this, shop, RowAt(manager.MouseX(), manager.MouseY()), kRowTop, 92, kHitLeft, 243,
               [clicked](int32_t e, const THouseShopGood& good) { return good.chosen || e == clicked; });
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_Chandlery_BuyerForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The stall's owner cannot buy from it; the click ends here with a notice, before the selection
  // changes.
  if (HomeHandle().currentOwner == ShopOwnId()) {
    PostTicker(GB("你是贩卖摊主人 无法点选此栏位"));
    return;
  }
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  shop.clicked = shop.scroll.top + row;
  if (static_cast<size_t>(shop.clicked) >= shop.goods.size() ||
      !shop.goods[static_cast<size_t>(shop.clicked)].present)
    return;
  // Without a role the money counts as 0 when Choose weighs the price.
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  switch (shop.Choose(shop.clicked, money)) {
    // The six million limit in this notice is only text here; the test is made by Choose, so the
    // two have to be changed together.
    case TShopChoice::TooDear:
      PostTicker(GB("你的金钱不足或购买金额超过6百万  此物品将不被列入"));
      break;
    case TShopChoice::TooMany:
      PostTicker(GB("你已经超过收购数量"));
      break;
    case TShopChoice::Chosen:
    // Clicking a good that is already in the cart has no further effect here and gives no notice.
    case TShopChoice::AlreadyChosen:
      break;
  }
}

Tmav_ChandleryForm* OpenChandleryForm() {
  // Returns the form kept in the global or a new one. The goods count and the ShopOpen flag are
  // brought up to date only by ShowShop.
  return OpenedOrMadeWindow(mav_ChandleryForm);
}

Tmav_Chandlery_BuyerForm* OpenChandleryBuyerForm() {
  return OpenedOrMadeWindow(mav_Chandlery_BuyerForm);
}

bool Tmav_Chandlery_BuyerForm::FurnitureCellEntry(const Tmav_FurnitureItemImage& cell,
                                                  TFurnitureCellEntry& entry) {
  // The cart is shown in two columns, so column 1 of row 3 is entry 3 * 2 + 1 = 7. For a cell
  // outside the grid or past the cart the result is false and the caller's entry is left
  // untouched.
  if (cell.column < 0 || cell.column > 1 || cell.row < 0) return false;
  const size_t index = static_cast<size_t>(cell.row * 2 + cell.column);
  if (index >= shop.cart.size()) return false;
  const THouseShopCartEntry& good = shop.cart[index];
  // Passes on the standard price, not the sale price that the goods list shows. Unused cart
  // entries are copied too, so true means only that the cell lies within the cart.
  entry = {good.item, good.valueWord, good.valueByte, static_cast<int32_t>(good.standardPrice)};
  return true;
}
