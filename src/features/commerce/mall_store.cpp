// The point mall: its layout, tabs, series and goods pages, the cart with its checks, the purchase and
// the coupon question, the bulletin and the drawing of the information lines.
#include "features/commerce/mall_store.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/character/info_form.h"
#include "features/kit/mall_widgets.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "services/ticker.h"
#include "ui/hint_select_boxes.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the point mall window: it pages a shared catalogue and bulletin, collects goods in a cart
// and turns the cart into one order string. The page table built by LoadCatalogue tells SelectTab,
// the step methods and SelectSeries how far they may go, and these end in ShowGoods, which fills
// the cells for the current tab, series and page. A buy button leads through AskQuantity to
// QuantityEntered, which tests the limits and adds to the cart. Buy packs the cart, closes the
// window and sends the order, first asking about a coupon when one is held. LoadCatalogue has to
// run before the window is opened, and EnsureMallWindow sees to that.
TMox_store* Mox_store = nullptr;

namespace {

constexpr uint16_t kMallPriceColour = 0xFFE0;
constexpr uint16_t kMallWhite = 0xFFFF;
constexpr uint16_t kMallPageColour = 0xA815;
constexpr int32_t kMallPriceWidth = 88;
constexpr int32_t kMallLineHeight = 20;
constexpr int32_t kMallInfoWrap = 200;
constexpr int32_t kMallTotalWrap = 224;
constexpr int32_t kMallScrollThumbTop = 440;
constexpr int32_t kMallScrollThumbBottom = 532;

// The membership levels 1..8 by the bag-5 item 62960 + level: name and colour.
struct TMallMembership {
  // Points at the text GB hands out instead of copying it, so that text has to outlive this static
  // table.
  const std::string* name;
  uint16_t colour;
};
// The table is built on the first call and kept. Level n sits at index n - 1, so level 3 is read
// from levels[2].
const std::array<TMallMembership, 8>& MallMemberships() {
  static const std::array<TMallMembership, 8> levels{{
      {&GB("黄金"), 0xFE04},
      {&GB("白金"), 0xC618},
      {&GB("翡翠"), 0x07E0},
      {&GB("蓝宝"), 0x07FF},
      {&GB("红宝"), 0xF800},
      {&GB("紫钻一星"), 0xF81F},
      {&GB("紫钻二星"), 0xF81F},
      {&GB("紫钻三星"), 0xF81F},
  }};
  return levels;
}

// The item's maximum uses, weight and name from the item table.
uint8_t MallItemUses(uint16_t item) {
  return ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
}
uint8_t MallItemWeight(uint16_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(item));
}

// The bracket of a page-table entry k (k >= 1): bracket k - 1 of the catalogue, null when missing.
const TMox_Bracket* MallBracketOfTab(int32_t tab) {
  // Tab 0 is the bulletin and has no bracket, which is why CurrentGoods gives null there. Tab 3
  // gives MallCatalogue[2]. The pointer goes stale once MallCatalogue is assigned again, so
  // callers fetch it afresh and don't keep it.
  if (tab < 1 || static_cast<size_t>(tab) > MallCatalogue.size()) return nullptr;
  return &MallCatalogue[static_cast<size_t>(tab - 1)];
}

// The registration happens as a side effect of initialising this constant at program start. The
// factory only constructs a window: neither it nor the constructor sets Mox_store or loads the
// catalogue, as EnsureMallWindow does.
const bool kMallStoreRegistered =
    RegisterWindowFactory("TMox_store", []() -> Tqo_GrBasic* { return new TMox_store; });

}  // namespace

// Builds each widget once at a fixed place and binds its callback. Later methods only show, hide
// or refill these widgets, so the arrays hold no null pointers after construction. The callbacks
// capture this and must not run once the window is gone.
TMox_store::TMox_store() {
  SetBounds(0, 0, 800, 600);
  SetBorder(0);
  framePicture = FindInterfacePictureId("MoxF001");
  bulletinPicture = FindInterfacePictureId("MoxF002");
  sidePicture = FindInterfacePictureId("MoxF003");
  figurePicture = FindInterfacePictureId("MoxSman");
  const Tqo_Man* own = OwnPersonOrNull();
  if (qo_Role != nullptr)
    portraitPicture = OwnHeadPortraitId(*qo_Role, own != nullptr ? own->GetFactionRank() : 0);

  closeBox = MakePictureButton<Tqo_CloseButton>(this, 771, 12, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  buyButton = MakePictureButton<Tqo_Button>(this, 22, 377, 102, 28, "MoxB001");
  buyButton->onClick = [this](TObject*, int32_t) { Buy(); };
  clearButton = MakePictureButton<Tqo_Button>(this, 155, 377, 102, 28, "MoxB002");
  clearButton->onClick = [this](TObject*, int32_t) { ClearCart(); };

  for (int32_t i = 0; i < kTabs; ++i) {
    TMox_TabButton* tab =
        MakePictureButton<TMox_TabButton>(this, 309 + 93 * i, 78, 74, 23, Format("MoxB00%d", i + 3));
    // The tag is the 0-based tab number that the press hands to SelectTab.
    tab->tag = i;
    tab->onTabPress = [this](TObject*, int32_t tag) { SelectTab(tag); };
    tabs[static_cast<size_t>(i)] = tab;
  }
  seriesLeft = MakePictureButton<TMox_AddButton>(this, 313, 118, 20, 18, "MoxB010L");
  seriesRight = MakePictureButton<TMox_AddButton>(this, 733, 118, 20, 18, "MoxB010R");
  goodsLeft = MakePictureButton<TMox_AddButton>(this, 444, 539, 20, 18, "MoxB010L");
  goodsRight = MakePictureButton<TMox_AddButton>(this, 494, 539, 20, 18, "MoxB010R");
  // Both arrow pairs share one code, 1 for back and 2 for forward, and the step methods test for
  // just these values.
  seriesLeft->tag = goodsLeft->tag = 1;
  seriesRight->tag = goodsRight->tag = 2;
  for (TMox_AddButton* arrow : {seriesLeft, seriesRight})
    arrow->onLeftPress = [this](TObject*, int32_t tag) { StepSeriesPage(tag); };
  for (TMox_AddButton* arrow : {goodsLeft, goodsRight})
    arrow->onLeftPress = [this](TObject*, int32_t tag) { StepGoodsPage(tag); };
  for (int32_t k = 0; k < kSeriesButtons; ++k) {
    auto* button = new TMox_StrBtn(this);
    button->SetBounds(332 + 100 * k, 118, 100, 20);
    // Series buttons count from 1, unlike tabs and goods cells, because SelectSeries adds this
    // value straight into the 1-based currentSeries.
    button->value = static_cast<uint8_t>(k + 1);
    button->onClick = [this](TObject*, uint8_t value) { SelectSeries(value); };
    seriesButtons[static_cast<size_t>(k)] = button;
  }

  for (int32_t j = 0; j < kGoodsCells; ++j) {
    // The ten cells fill two columns of five, downwards first. Cell 7 gets column 170 and row 148,
    // so its picture stands at (499, 328) and its buy button at (549, 348).
    const int32_t column = 170 * (j / 5);
    const int32_t row = 74 * (j % 5);
    auto* cell = new TMox_ItemImage(this);
    cell->SetBounds(329 + column, 180 + row, 40, 40);
    goodsCells[static_cast<size_t>(j)] = cell;
    Tqo_Button* buy = MakePictureButton<Tqo_Button>(this, 379 + column, 200 + row, 86, 18, "MoxB008");
    buy->tag = j;
    buy->onClick = [this](TObject*, int32_t tag) { AskQuantity(tag); };
    buyButtons[static_cast<size_t>(j)] = buy;
    priceLabels[static_cast<size_t>(j)].x = 382 + column;
    priceLabels[static_cast<size_t>(j)].y = 176 + row;
  }
  const int32_t barFace = FindInterfacePictureId("MoxF004");
  for (int32_t m = 0; m < kBulletinBars; ++m) {
    auto* bar = new TMox_ShowBar(this, barFace);
    bar->SetBounds(314, 159 + 48 * m, 331, 43);
    bar->value = static_cast<uint8_t>(m);
    bar->onClick = [this](TObject*, uint8_t value) { ShowBulletin(value); };
    bulletinBars[static_cast<size_t>(m)] = bar;
  }
  for (int32_t k = 0; k < kCartCells; ++k) {
    auto* cell = new TMox_ItemImage(this);
    cell->SetBounds(28 + 40 * (k % kCartColumns), 417 + 40 * (k / kCartColumns), 42, 42);
    // Cart tags run from 1 to 20, and RemoveFromCart takes the 1 off again. Cells fill row by row
    // here: k = 7 is column 2 of row 1, at (108, 457).
    cell->tag = k + 1;
    cell->onLeftPress = [this](TObject*, int32_t tag, int32_t) { RemoveFromCart(tag); };
    cartCells[static_cast<size_t>(k)] = cell;
  }
  // The scroll bar works in rows of five pieces. Its position is multiplied by kCartColumns
  // wherever a cart index is needed, so the page size and that factor must stay the same.
  cartScroll = std::make_unique<TMox_Scroll>(*this, kVertical);
  cartScroll->upButton->SetBounds(232, 417, 20, 18);
  cartScroll->upButton->pictureId = FindInterfacePictureId("MoxB009U");
  cartScroll->downButton->SetBounds(232, 556, 20, 18);
  cartScroll->downButton->pictureId = FindInterfacePictureId("MoxB009D");
  cartScroll->thumb->SetBounds(228, 437, 24, 119);
  cartScroll->thumb->pictureId = FindInterfacePictureId("Scr003");
  cartScroll->thumb->minPosition = kMallScrollThumbTop;
  cartScroll->thumb->maxPosition = kMallScrollThumbBottom;
  cartScroll->SetPageSize(kCartColumns);
  cartScroll->onChange = [this] { ShowCart(); };
  for (int32_t m = 0; m < 3; ++m) {
    auto* cell = new TMox_ItemImage(this);
    cell->SetBounds(712, 215 + 50 * m, 40, 40);
    featuredCells[static_cast<size_t>(m)] = cell;
  }
  // Set last, so a freshly built window stays hidden until OpenAndRequest shows it.
  visible = false;
}

TMox_store::~TMox_store() {
  // Released in the body, while the window and its other members still exist; left to the
  // unique_ptr it would go only after the body had finished.
  cartScroll.reset();
  // The input and question callbacks look the window up through Mox_store and give up on null, so
  // the pointer must not outlive the object. The comparison keeps the destruction of another
  // instance from clearing it.
  if (Mox_store == this) Mox_store = nullptr;
}

// --- Catalogue -------------------------------------------------------------------------------------

void TMox_store::LoadCatalogue() {
  // Cleared first so that the early return for an empty catalogue leaves it false. SelectTab then
  // keeps the window on the bulletin tab.
  loaded = false;
  pageTable.clear();
  if (MallCatalogue.empty()) {
    // One bracket with one series and one default entry, plus one bulletin with a single empty
    // line, gives the paging code something to index when no goods have arrived.
    TMox_Bracket placeholder;
    placeholder.series.resize(1);
    placeholder.series[0].entries.resize(1);
    MallCatalogue.assign(1, placeholder);
    MallBulletins.assign(1, TMox_Bulletin{});
    MallBulletins[0].lines.resize(1);
    pageTable.push_back(MallBulletinPages(0));
    pageTable.push_back(MallBracketPages(MallCatalogue[0]));
    return;
  }
  // Entry 0 must go in before the brackets, since a tab number k is looked up as bracket k - 1.
  // Its count is provisional until the file has been read.
  pageTable.push_back(MallBulletinPages(0));
  for (const TMox_Bracket& bracket : MallCatalogue) pageTable.push_back(MallBracketPages(bracket));
  ReadBulletinFile(ResolvePath(ResourceRoot, kMallBulletinFile));
  // Counted from MallBulletins and not from the read's result: a failed read leaves the earlier
  // notices in place, and the pages must fit those.
  pageTable[0] = MallBulletinPages(MallBulletins.size());
  tabPage = 0;
  loaded = true;
}

void TMox_store::ReadBulletinFile(const std::string& path) {
  ReadMallBulletinFile(path, MallBulletins);
}

// Null while the page table has no entry for the tab, for instance before the first LoadCatalogue.
const TMallPageEntry* TMox_store::CurrentPageEntry() const {
  return currentTab < pageTable.size() ? &pageTable[currentTab] : nullptr;
}

// On the bulletin tab currentSeries is 1, so this returns the single series entry holding the last
// bulletin page. That lets StepGoodsPage and PageIndicator serve notices and goods with the same
// code.
const TMallSeriesPages* TMox_store::CurrentSeriesPages() const {
  const TMallPageEntry* entry = CurrentPageEntry();
  if (entry == nullptr || currentSeries < 1 || static_cast<size_t>(currentSeries) > entry->series.size())
    return nullptr;
  return &entry->series[static_cast<size_t>(currentSeries - 1)];
}

// Reads the live catalogue instead of the page table's counts, so the result can be indexed up to
// its own size. Null means there are no goods to show or buy, and callers must test for it.
const std::vector<MallEntry>* TMox_store::CurrentGoods() const {
  const TMox_Bracket* bracket = MallBracketOfTab(currentTab);
  if (bracket == nullptr || currentSeries < 1 || static_cast<size_t>(currentSeries) > bracket->series.size())
    return nullptr;
  return &bracket->series[static_cast<size_t>(currentSeries - 1)].entries;
}

// --- Opening and closing ---------------------------------------------------------------------------

void TMox_store::OpenAndRequest() {
  Tqo_MsgSender::Queue(MallOpenRequest());
  ShowOpenedWindow(this);
  ResetOnOpen();
}

void TMox_store::ResetOnOpen() {
  // SelectTab ignores the tab that is already current. Pretending to be on tab 1 makes the next
  // call do its full work even when the mall was last left on the bulletin.
  currentTab = 1;
  SelectTab(0);
  cartScroll->SetCount(0);
  cartTotal = 0;
  cartWeight = 0;
  ShowFeaturedItems();
  // A snapshot for the whole visit: QuantityEntered and the load line add the cart's weight to
  // this figure. It is taken before InformationLines, which prints it.
  loadAtOpening = qo_Role != nullptr ? qo_Role->CurrentLoad() : 0;
  infoLines = InformationLines();
  ClearCart();
}

void TMox_store::ShowFeaturedItems() {
  for (size_t m = 0; m < featuredCells.size(); ++m) {
    const uint16_t item = MallFeaturedItems[m];
    // A cell whose id the server has set to 0 no longer shows the earlier item.
    if (item == 0) {
      featuredCells[m]->SetItem(0, 0, 0, 0, TMox_ItemImage::kOwnPrice);
      continue;
    }
    // A featured item missing from the catalogue is priced 0.
    int32_t bracket = 0;
    int32_t series = 0;
    int32_t goods = 0;
    // Stays 0 when the look-up fails, because FindMallGoods then writes nothing to the indexes.
    int32_t price = 0;
    if (FindMallGoods(item, bracket, series, goods))
      price = MallCatalogue[static_cast<size_t>(bracket)]
                  .series[static_cast<size_t>(series)]
                  .entries[static_cast<size_t>(goods)]
                  .price;
    featuredCells[m]->SetItem(item, 0, MallItemUses(item), price, TMox_ItemImage::kOwnPrice);
  }
}

// Only hides the window. The object, its widgets and its page table stay for the next opening,
// where ResetOnOpen empties the cart.
void TMox_store::CloseWindow() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  SetVisible(false);
}

// --- Tabs, series and pages ------------------------------------------------------------------------

void TMox_store::MarkTab(int32_t tab) {
  for (int32_t i = 0; i < kTabs; ++i) tabs[static_cast<size_t>(i)]->SetSelected(i == tab);
}

void TMox_store::SelectTab(int32_t tab) {
  if (tab == currentTab || tab < 0 || tab >= kTabs) return;
  // Comes after the test against currentTab, so pressing another tab without a catalogue selects
  // the bulletin again.
  if (!loaded) tab = 0;
  currentSeries = 1;
  goodsPage = 0;
  // The marked tab is noted before MarkTab changes it, so the mark can be put back if the table
  // has no such entry. If none was marked, -1 matches no button and leaves all of them unmarked.
  int32_t previous = -1;
  for (int32_t i = 0; i < kTabs; ++i)
    if (tabs[static_cast<size_t>(i)]->selected) previous = i;
  MarkTab(tab);
  const int32_t wanted = tab + tabPage * kTabs;
  // With three brackets the table has four entries, so tab 3 opens the last bracket and tab 4 is
  // refused.
  if (static_cast<size_t>(wanted) >= pageTable.size()) {
    MarkTab(previous);
    return;
  }
  currentTab = static_cast<uint8_t>(wanted);
  const bool bracket = currentTab != 0;
  // A buy button shows with the goods it buys (ShowGoods); the bracket's cells show empty or not.
  for (int32_t j = 0; j < kGoodsCells; ++j) {
    goodsCells[static_cast<size_t>(j)]->SetVisible(bracket);
    buyButtons[static_cast<size_t>(j)]->SetVisible(false);
  }
  for (TMox_ShowBar* bar : bulletinBars) bar->SetVisible(!bracket);
  seriesPage = 0;
  ShowSeriesButtons();
  // Runs after seriesPage is back at 0, since the button number is combined with that page to find
  // the series.
  SelectSeries(1);
}

void TMox_store::StepSeriesPage(int32_t direction) {
  const TMallPageEntry* entry = CurrentPageEntry();
  if (entry == nullptr) return;
  // The right arrow is hidden on the last page: the page never passes it.
  if (direction == 1) seriesPage = std::max(seriesPage - 1, 0);
  if (direction == 2) seriesPage = std::min(seriesPage + 1, int32_t{entry->lastSeriesPage});
  ShowSeriesButtons();
  // Selects the first series of the page now shown: on page 1 that is 1 + 1 * 4, series 5. It also
  // puts the goods back on page 0.
  SelectSeries(1);
}

void TMox_store::StepGoodsPage(int32_t direction) {
  const TMallSeriesPages* pages = CurrentSeriesPages();
  // Without a series entry the last page counts as 0, so neither arrow can move past the first
  // page.
  const int32_t last = pages != nullptr ? pages->lastGoodsPage : 0;
  int32_t page = goodsPage;
  if (direction == 1) page = std::max(page - 1, 0);
  if (direction == 2) page = std::min(page + 1, last);
  // At either end the clamp gives the same page again, and the cells are not refilled.
  if (page == goodsPage) return;
  goodsPage = page;
  ShowGoods();
}

void TMox_store::SelectSeries(int32_t button) {
  goodsPage = 0;
  for (int32_t k = 0; k < kSeriesButtons; ++k)
    seriesButtons[static_cast<size_t>(k)]->selected = k + 1 == button;
  // Button 2 on series page 1 gives 2 + 1 * 4 = 6, the sixth series of the bracket. The sum is
  // 1-based, so look-ups subtract 1.
  currentSeries = button + seriesPage * kMallSeriesPerPage;
  ShowGoods();
}

void TMox_store::ShowSeriesButtons() {
  const TMallPageEntry* entry = CurrentPageEntry();
  if (entry == nullptr) return;
  seriesLeft->SetVisible(seriesPage != 0);
  seriesRight->SetVisible(seriesPage != entry->lastSeriesPage);
  const TMox_Bracket* bracket = MallBracketOfTab(currentTab);
  for (int32_t k = 0; k < kSeriesButtons; ++k) {
    TMox_StrBtn* button = seriesButtons[static_cast<size_t>(k)];
    const int32_t series = seriesPage * kMallSeriesPerPage + k;
    // Both counts are tested: the page table's byte, which stops at 255, and the live vector,
    // which is indexed just below. On the bulletin tab the bracket is null and every button is
    // hidden.
    const bool shown = series < entry->seriesCount && bracket != nullptr &&
                       static_cast<size_t>(series) < bracket->series.size();
    button->SetVisible(shown);
    if (shown)
      button->SetText(MallDisplayText(bracket->series[static_cast<size_t>(series)].name.str()), false, 0);
  }
  ShowGoods();
}

void TMox_store::ShowGoods() {
  if (currentTab == 0) {
    // The bracket's prices are drawn by the window, not by the hidden cells: they go with the cells.
    for (TMallPriceLabel& label : priceLabels) label.text.clear();
    for (int32_t m = 0; m < kBulletinBars; ++m) {
      // Notices go seven to a page, so bar 2 on page 1 shows notice 9. Bars past the last notice
      // get an empty text and stay visible.
      const size_t notice = static_cast<size_t>(goodsPage * kMallNoticesPerPage + m);
      bulletinBars[static_cast<size_t>(m)]->SetText(
          notice < MallBulletins.size() ? MallDisplayText(MallBulletins[notice].title.str()) : std::string());
    }
    return;
  }
  const TMallPageEntry* entry = CurrentPageEntry();
  const std::vector<MallEntry>* goods = CurrentGoods();
  if (entry == nullptr || goods == nullptr || currentSeries > entry->seriesCount) return;
  for (int32_t i = 0; i < kGoodsCells; ++i) {
    const size_t index = static_cast<size_t>(goodsPage * kMallGoodsPerPage + i);
    TMox_ItemImage* cell = goodsCells[static_cast<size_t>(i)];
    TMallPriceLabel& label = priceLabels[static_cast<size_t>(i)];
    // An entry with item id 0 counts as an empty place, as does an index past the end. Such a cell
    // is emptied and loses its buy button and price, so nothing remains from the page shown
    // before.
    const bool held = index < goods->size() && (*goods)[index].itemId != 0;
    buyButtons[static_cast<size_t>(i)]->SetVisible(held);
    if (!held) {
      cell->SetItem(0, 0, 0, 0, TMox_ItemImage::kOwnPrice);
      label.text.clear();
      continue;
    }
    const MallEntry& shown = (*goods)[index];
    cell->SetItem(shown.itemId, 0, MallItemUses(shown.itemId), 0, TMox_ItemImage::kOwnPrice);
    label.text = Format("%u", unsigned{shown.price});
    // Centres the price, reckoning 8 pixels a digit: "1200" takes 32 of the 88 pixels and starts
    // 28 to the right.
    label.offset = (kMallPriceWidth - 8 * static_cast<int32_t>(label.text.size())) / 2;
  }
}

// --- Cart ------------------------------------------------------------------------------------------

void TMox_store::AskQuantity(int32_t cell) {
  const std::vector<MallEntry>* goods = CurrentGoods();
  if (goods == nullptr || currentTab == 0 || cell < 0 || cell >= kGoodsCells) return;
  const size_t index = static_cast<size_t>(goodsPage * kMallGoodsPerPage + cell);
  if (index >= goods->size() || (*goods)[index].itemId == 0) return;
  // Kept as a copy, because the answer arrives later through a callback and should still mean the
  // goods that were asked about, whatever page is shown by then.
  chosenGoods = (*goods)[index];
  if (qo_TextInputForm == nullptr) return;
  const std::string name = ItemNameOfRecord(ItemRecordOfNumber(chosenGoods->itemId));
  qo_TextInputForm->AskNumber(
      Format(GB("请输入要购买[%s]的数量，数量不能大于%d个").c_str(), name.c_str(), kCartCapacity), 0,
      [](bool, int32_t value) {
        if (Mox_store == nullptr) return;
        // The number input ended modality; the open mall takes it back.
        if (Mox_store->visible && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, Mox_store);
        Mox_store->QuantityEntered(value);
      });
}

// All three tests come before the first change, so a refused quantity leaves the cart as it was. A
// quantity of 0 passes and adds nothing.
void TMox_store::QuantityEntered(int32_t quantity) {
  if (quantity < 0 || !chosenGoods.has_value()) return;
  // The cart limit first, so that the products below stay small; they are taken in 64 bits anyway.
  if (quantity > kCartCapacity - cartCount) {
    PostTicker(GB("超出商城可购买上限！"));
    return;
  }
  const MallEntry goods = *chosenGoods;
  const uint8_t weight = MallItemWeight(goods.itemId);
  const int64_t maxLoad = qo_Role != nullptr ? qo_Role->MaxLoad() : 0;
  // Reaching the maximum exactly is allowed. With a load of 100 at opening and 40 in the cart, 3
  // pieces of weight 10 make 170, which passes a maximum of 170 and fails one of 169.
  if (int64_t{quantity} * weight + cartWeight + loadAtOpening > maxLoad) {
    PostTicker(GB("超出负重"));
    return;
  }
  const int64_t points = qo_Role != nullptr ? qo_Role->GamePoints : 0;
  // The cart's total counts as spent already, so several small additions are held to the same
  // limit as one large one.
  if (int64_t{quantity} * goods.price + cartTotal > points) {
    PostTicker(GB("游戏点数不足"));
    return;
  }
  const uint8_t grade = MallItemUses(goods.itemId);
  for (int32_t i = 0; i < quantity; ++i) {
    // Each piece takes its own entry, even for the same item. That lets a click remove a single
    // piece, and Buy adds equal items together again.
    cart[static_cast<size_t>(cartCount++)] = {goods.itemId, 0, grade, goods.price};
    cartWeight += weight;
    cartTotal += goods.price;
  }
  // The row index of the last piece: 23 pieces give 22 / 5 = 4. For an empty cart -1 / 5 is cut
  // towards zero and gives 0.
  cartScroll->SetCount((cartCount - 1) / kCartColumns);
  ShowCart();
}

int32_t TMox_store::CartScrollPosition() const {
  return cartScroll != nullptr ? cartScroll->position : 0;
}

void TMox_store::RemoveFromCart(int32_t tag) {
  // Turns the 1-based cell tag into a cart index: tag 3 with the bar at row 2 is 2 + 10 = 12. A
  // click on a cell beyond the last piece fails the range test.
  const int32_t index = tag - 1 + CartScrollPosition() * kCartColumns;
  if (index < 0 || index >= cartCount) return;
  const TMallCartEntry removed = cart[static_cast<size_t>(index)];
  cartTotal -= removed.price;
  // The weight isn't stored in the entry. It is looked up as it was when the piece was added, so
  // the sum comes back to where it stood.
  cartWeight -= MallItemWeight(removed.item);
  // Closes the gap, keeping the used entries together at the front, as ShowCart and
  // QuantityEntered expect. Copying forwards suits the overlap because the target lies before the
  // source.
  std::copy(cart.begin() + index + 1, cart.begin() + cartCount, cart.begin() + index);
  --cartCount;
  // The vacated entry must be blanked: Buy goes through all 50 entries by item id and not by
  // cartCount, and would otherwise order the last piece twice.
  cart[static_cast<size_t>(cartCount)] = {};
  ShowCart();
}

void TMox_store::ShowCart() {
  for (int32_t k = 0; k < kCartCells; ++k) {
    // Cells past the last piece are set to item 0, so earlier pictures disappear after a removal
    // or a scroll.
    const int32_t index = CartScrollPosition() * kCartColumns + k;
    TMox_ItemImage* cell = cartCells[static_cast<size_t>(k)];
    if (index >= 0 && index < cartCount) {
      const TMallCartEntry& entry = cart[static_cast<size_t>(index)];
      cell->SetItem(entry.item, entry.secondValue, entry.grade, entry.price, TMox_ItemImage::kShopPrice);
    } else {
      cell->SetItem(0, 0, 0, 0, TMox_ItemImage::kShopPrice);
    }
  }
}

void TMox_store::ClearCart() {
  // An empty cart is shown from its top: the scroll position would otherwise outlive the entries.
  cartScroll->SetPos(0);
  cartScroll->SetCount(0);
  cartCount = 0;
  cartTotal = 0;
  cartWeight = 0;
  cart.fill({});
  ShowCart();
}

// --- Purchase --------------------------------------------------------------------------------------

void TMox_store::Buy() {
  std::string order;
  for (size_t i = 0; i < cart.size(); ++i) {
    const uint16_t item = cart[i].item;
    if (item == 0) continue;
    uint16_t count = 0;
    // Counts every piece of the item from here on and blanks it, so the outer loop skips those
    // entries later. A cart of A, B, A gives A with count 2, then B with count 1.
    for (size_t j = i; j < cart.size(); ++j) {
      if (cart[j].item != item) continue;
      ++count;
      cart[j] = {};
    }
    order += Tqo_MsgSender::WordToBytes(item) + Tqo_MsgSender::WordToBytes(count);
  }
  ClearCart();
  // The window closes first: closing ends modality, which would leave the coupon question open but no
  // longer modal.
  CloseWindow();
  // An empty cart still closes the window, but neither asks nor sends.
  if (order.empty()) return;
  // Held for the answer "no". The question carries the same order as its tag, which comes back
  // with "yes".
  rememberedOrder = order;
  if (qo_Role != nullptr && qo_Role->TestItemCount(kCouponItem, 0, 1) && qo_OKCancelForm != nullptr) {
    qo_OKCancelForm->AskWithText(order, GB("是否使用商城「八折」优待卷？"),
                                 [](bool ok, const std::string& tag) {
                                   if (Mox_store != nullptr) Mox_store->CouponAnswered(ok, tag);
                                 });
    return;
  }
  SendOrder(order);
}

void TMox_store::SendOrder(const std::string& order) {
  // An empty order sends nothing, so a call with a cleared rememberedOrder has no effect.
  if (order.empty() || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendSharkCmd(kMallOrderCode, order);
}

void TMox_store::CouponAnswered(bool ok, const std::string& order) {
  if (ok) {
    // The slot is looked up on answering, not on asking, since the bag may change while the
    // question is open. The use of the coupon goes ahead of the order; without a slot the order is
    // still sent.
    const int32_t slot = FindBagSlotOfItem(kCouponItem);
    if (slot >= 0 && qo_Role != nullptr) qo_Role->UseBagItem(3, slot, 0);
    SendOrder(order);
  } else {
    SendOrder(rememberedOrder);
  }
  // Cleared after either answer, so a second answer of "no" cannot send the same order again.
  rememberedOrder.clear();
}

void TMox_store::ShowBulletin(int32_t bar) {
  if (bar < 0 || bar >= kBulletinBars) return;
  // Marks exactly one bar as pressed, before the notice is looked up, so a bar without a notice is
  // marked too.
  for (int32_t m = 0; m < kBulletinBars; ++m) bulletinBars[static_cast<size_t>(m)]->pressed = m == bar;
  const size_t notice = static_cast<size_t>(goodsPage * kMallNoticesPerPage + bar);
  if (notice >= MallBulletins.size()) return;
  const std::vector<ShortString<kMallLineBytes>>& lines = MallBulletins[notice].lines;
  std::vector<std::string> shown;
  shown.reserve(lines.size());
  for (const ShortString<kMallLineBytes>& line : lines) shown.push_back(MallDisplayText(line.str()));
  // The second argument is the index of the last line. The size is made signed before 1 is taken
  // off, so a notice without lines passes -1 and not a huge number.
  TMox_ShowHint::Show(shown, static_cast<int32_t>(shown.size()) - 1);
}

// --- Drawing ---------------------------------------------------------------------------------------

std::array<std::string, 11> TMox_store::InformationLines() const {
  std::array<std::string, 11> lines{};
  if (qo_Role == nullptr) return lines;
  const Tqo_Role& role = *qo_Role;
  lines[0] = GB("姓名:") + role.GetOwnName();
  lines[1] = GB("游戏点数:") + Format("%u", role.GamePoints);
  const std::array<std::pair<const std::string*, uint8_t>, 7> attributes{{
      {&GB("臂力"), role.Strength},
      {&GB("胆识"), role.Courage},
      {&GB("悟性"), role.Insight},
      {&GB("福缘"), role.Fortune},
      {&GB("定力"), role.Composure},
      {&GB("机敏"), role.Agility},
      {&GB("根骨"), role.Constitution},
  }};
  for (size_t i = 0; i < attributes.size(); ++i)
    lines[i + 2] = *attributes[i].first + ":" + Format("%u", unsigned{attributes[i].second});
  lines[9] = GB("(负重+购物重量)/负重Max:");
  lines[10] = Format("%lld/%u", static_cast<long long>(int64_t{loadAtOpening} + cartWeight),
                     unsigned{role.MaxLoad()});
  return lines;
}

int32_t TMox_store::MembershipLevel() const {
  if (qo_Role == nullptr) return 0;
  // Searched from the top, so the highest level held wins: with items for levels 2 and 5 the
  // answer is 5.
  for (int32_t level = 8; level >= 1; --level)
    if (qo_Role->GetBagFiveGrade(static_cast<uint16_t>(kMembershipItemBase + level)) != 0) return level;
  return 0;
}

std::string TMox_store::PageIndicator() const {
  const TMallSeriesPages* pages = CurrentSeriesPages();
  // Pages are kept 0-based and shown from 1: page 0 with a last page of 2 reads "1/3". Without an
  // entry it reads "1/1".
  return Format("%d/%d", goodsPage + 1, (pages != nullptr ? pages->lastGoodsPage : 0) + 1);
}

void TMox_store::Paint() {
  // The frame is drawn first because the pictures and texts that follow lie on top of it.
  DrawInterfacePicture(framePicture, left, top, false);
  if (portraitPicture > 0) DrawInterfacePicture(portraitPicture, 34, 32, true);
  DrawInterfacePicture(sidePicture, 664, 158, true);
  if (currentTab == 0) DrawInterfacePicture(bulletinPicture, 305, 147, true);
  DrawInterfacePicture(figurePicture, 605, 365, true);
  for (const TMallPriceLabel& label : priceLabels) {
    if (label.text.empty()) continue;
    DrawSmallWidgetText(label.x + label.offset, label.y, 1, kMallPriceColour, 0, kMallPriceWidth,
                        kMallLineHeight, label.text);
  }
  // Rebuilt on each paint, so the points and the load line follow the cart and the role without
  // any other method having to refresh them.
  infoLines = InformationLines();
  for (size_t i = 0; i < infoLines.size(); ++i)
    DrawSmallWidgetText(25, 121 + 20 * static_cast<int32_t>(i), 1, kMallWhite, 0, kMallInfoWrap,
                        kMallLineHeight, infoLines[i]);
  const int32_t level = MembershipLevel();
  if (level > 0) {
    const TMallMembership& membership = MallMemberships()[static_cast<size_t>(level - 1)];
    DrawSmallWidgetText(150, 141, 1, membership.colour, 0, kMallInfoWrap, kMallLineHeight,
                        Format(GB("【%s】").c_str(), membership.name->c_str()));
  }
  DrawSmallWidgetText(25, 353, 1, kMallWhite, 0, kMallTotalWrap, kMallLineHeight,
                      Format("%28s", Format("%u", cartTotal).c_str()));
  DrawSmallWidgetText(324, 540, 1, kMallPageColour, 0, kMallTotalWrap, kMallLineHeight, PageIndicator());
}

// --- Openers ---------------------------------------------------------------------------------------

TMox_store& EnsureMallWindow() {
  if (Mox_store == nullptr) {
    Mox_store = new TMox_store;
    // Done before the window is handed to the window manager and before the caller opens it, so
    // SelectTab finds a filled page table.
    Mox_store->LoadCatalogue();
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Mox_store);
  }
  return *Mox_store;
}

void OpenMallWithCatalogue() {
  // Must be read before EnsureMallWindow, which sets the pointer. A new window has just loaded the
  // catalogue there, so only an existing one needs loading again.
  const bool made = Mox_store == nullptr;
  TMox_store& mall = EnsureMallWindow();
  // A later catalogue replaces the pages of the earlier one.
  if (!made) mall.LoadCatalogue();
  mall.OpenAndRequest();
}

// Doesn't rebuild the page table of an existing window, which opens with the pages it last loaded.
void OpenMallWindow() {
  EnsureMallWindow().OpenAndRequest();
}
