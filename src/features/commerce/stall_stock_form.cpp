// The portable stall's stock window: bag cells and goods rows, putting goods in and taking them back,
// the hovered row's price and the text commands with their checks.
#include "features/commerce/stall_stock_form.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/commerce/card_offer_forms.h"
#include "features/commerce/stall_hawking.h"
#include "features/commerce/stall_price_form.h"
#include "features/commerce/stall_rules.h"
#include "features/commerce/stall_style_picker.h"
#include "hud/control_form.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/row_list_box.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player move goods between the bag grid and the stall, for both stall kinds, and turns
// each choice into a request to the server. Clicks on grid cells and rows pass the MayPutIn or
// MayTakeBack checks, then either send one piece at once or ask for a count whose answer sends it.
// A put-in takes the pieces out of the grid straight away, while the rows change when the stall's
// data arrives through ReloadGoods or AddOrUpdateRow. The list and rowGoods are parallel, so both
// must change together. Each kind has its own global pointer, which the destructor empties and
// which the number-input callbacks compare before they touch the window.
TB_StallInOutItemForm* B_StallInOutItemForm = nullptr;
TK_StallInOutItemForm* K_StallInOutItemForm = nullptr;

namespace {

// Registration runs during static initialisation, and the second call is made only if the first
// returns true. Both names build the same class, so the constructor argument is what separates the
// two kinds.
const bool kStallStockRegistered =
    RegisterWindowFactory("TB_StallInOutItemForm",
                          []() -> Tqo_GrBasic* { return new TB_StallInOutItemForm(1); }) &&
    RegisterWindowFactory("TK_StallInOutItemForm",
                          []() -> Tqo_GrBasic* { return new TK_StallInOutItemForm(2); });

constexpr uint16_t kStallWaistPack = 40943;
constexpr uint16_t kStallFirstKindTool = 58257;
// This item skips the transfer-class test in MayPutIn, but the gear and wear tests after it still
// apply.
constexpr uint16_t kStallStorageBag = 58276;
constexpr int32_t kStallMostGoods = TOwnStall::kEntries;
constexpr int32_t kStallMostOfOneGoods = TOwnStall::kMostCount;
// Pixels per byte of caption, not per character, because it is multiplied by std::string::size().
constexpr int32_t kStallCommandGlyph = 8;
constexpr int32_t kStallCommandHeight = 20;
constexpr int32_t kStallTooltipShift = 150;
constexpr uint16_t kStallCommandColour = 31;
constexpr uint16_t kStallCommandHoverColour = 2016;
constexpr uint16_t kStallCommandHoverBack = 2113;
constexpr uint16_t kStallTitleColour = 21;
constexpr uint16_t kStallNoteColour = 0xF800;
constexpr uint16_t kStallPriceColour = 0xFFFF;
constexpr uint16_t kStallCountColour = 2016;

// Any number outside 0..3 yields the withdraw caption, so callers must skip the unused index 4
// themselves, as Paint does.
const std::string& StallCommandText(int32_t command) {
  switch (command) {
    case TB_StallInOutItemForm::kSetPrices:
      return GB("设定价格");
    case TB_StallInOutItemForm::kHawking:
      return GB("设定叫卖对话");
    case TB_StallInOutItemForm::kSetUp:
      return GB("摆设摊位");
    case TB_StallInOutItemForm::kPackUp:
      return GB("收起摊位");
    default:
      return GB("提领金钱");
  }
}

std::string StallWord(uint16_t value) {
  return Tqo_MsgSender::WordToBytes(value);
}

// The goods' full uses from its definition.
uint8_t StallFullUses(uint16_t item) {
  return ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
}

void StallNotice(const std::string& text) {
  PostTicker(text);
}

}  // namespace

void SendStallRequest(uint8_t subCode, const std::string& fields) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendStallCmd(subCode, fields);
}

std::string StallGoodsName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

void DrawStallText(int32_t x, int32_t y, int32_t wrap, int32_t lineHeight, uint16_t colour,
                   const std::string& text, uint8_t fontSize) {
  DrawWidgetText(fontSize, x, y, 1, colour, 0, wrap, lineHeight, text);
}

void ShowStallGoodsTooltip(const TStallGoodsEntry& goods, int32_t x) {
  if (ItemServices == nullptr) return;
  const int32_t pointerY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  ItemServices->ShowItemTooltip(goods.item, goods.secondValue, goods.state, x, pointerY, -1);
}

// Only the three price fields are copied; the count and state of the goods stay as they were. When
// the book has no entry for the pair, the goods are left untouched, including any price they
// already had.
bool TakeBookedStallPrice(const StallPriceBook& book, TStallGoodsEntry& goods) {
  const int32_t entry = book.Find(goods.item, goods.secondValue);
  if (entry < 0) return false;
  const TStallGoodsEntry& price = book.entries[static_cast<size_t>(entry)];
  goods.priceItem = price.priceItem;
  goods.priceItemCount = price.priceItemCount;
  goods.price = price.price;
  return true;
}

// Returning a reference to the pointer lets callers fill or empty the global through the same
// function that reads it.
TB_StallInOutItemForm*& StallStockForm(int32_t kind) {
  return kind == 1 ? B_StallInOutItemForm : K_StallInOutItemForm;
}

void OpenStallStockWindow(int32_t kind) {
  if (TB_StallInOutItemForm* form = EnsureStallWindow(StallStockForm(kind), kind)) form->RefreshAndShow();
}

TB_StallInOutItemForm::TB_StallInOutItemForm(int32_t stallKind) : TStallGoodsListForm(stallKind) {
  SetBorder(0);
  titleHeight = 0;
  // The bounds must be set before the command areas are worked out below, since those are built
  // from left and top.
  SetBounds(200, 70, 500, 379);
  framePicture_ = FindInterfacePictureId("sghost01");

  grid = new TDox_Grid(this);
  grid->SetBounds(25, 100, 232, 168);
  grid->SetBackgroundPicture("market03");
  grid->Build(0, 0, 0, 0);
  grid->dragOutLock = true;
  // Every item dropped on the grid is refused; pieces come back into the cells through
  // AddOrUpdateRow instead.
  grid->OnAcceptItem = [](uint16_t, int32_t) { return false; };
  grid->OnCellClick = [this](uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t, int32_t slot,
                             int32_t) { PutInOne(item, secondValue, grade, slot); };
  // The clicked piece's grade is dropped here because AskPutInCount deals only in pieces with full
  // uses.
  grid->OnCellRightClick = [this](uint16_t item, uint16_t secondValue, uint8_t, uint8_t, int32_t, int32_t) {
    AskPutInCount(item, secondValue);
  };

  goodsList = new TB_ListBox(this);
  goodsList->SetBackground("clrball4", 0, 0, 181, 201);
  goodsList->SetTrack("cwugon21", 180, 0, 15, 200);
  goodsList->SetUpButton("cwugon22", 180, 0, 15, 15);
  goodsList->SetDownButton("cwugon23", 180, 185, 15, 15);
  goodsList->SetThumb("cwugon24", 180, 15, 13, 13);
  goodsList->LayoutRows();
  goodsList->MoveTo(270, 80);
  goodsList->hoverHighlight = true;
  goodsList->onRowPress = [this](TObject*, int32_t row) { TakeBackOne(row); };
  goodsList->onRowRightPress = [this](TObject*, int32_t row) { AskTakeBackCount(row); };
  goodsList->onHover = [this](TObject*, int32_t row) { HoverRow(row); };

  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(475, 10, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };

  // Commands fill two columns of two: command / 2 picks the column and command % 2 the line. With
  // the window at (200, 70), command 0 starts at (230, 370) and command 2 at (380, 370), while 1
  // and 3 sit commandSpacing lower. The rectangles are screen coordinates computed once, so moving
  // the window later would leave them behind.
  for (int32_t command = kSetPrices; command <= kPackUp; ++command) {
    const int32_t x = left + 30 + 150 * (command / 2);
    const int32_t y = top + 300 + Kind().commandSpacing * (command % 2);
    const int32_t w = kStallCommandGlyph * static_cast<int32_t>(StallCommandText(command).size());
    commandAreas[static_cast<size_t>(command)] = TRect{x, y, x + w, y + kStallCommandHeight};
  }
  // Written directly in screen coordinates: 230 is left + 30 and 420 is top + 350 for the bounds
  // set above.
  commandAreas[kWithdraw] = TRect{230, 420, 292, 440};
  visible = false;
}

// The global is emptied only if it still points here, so destroying another instance of the same
// kind leaves the registered window alone. The price and hawking windows of both kinds are checked
// because each keeps a plain pointer to its stock window, which would dangle after this.
TB_StallInOutItemForm::~TB_StallInOutItemForm() {
  TB_StallInOutItemForm*& global = StallStockForm(kind);
  if (global == this) global = nullptr;
  for (int32_t k : {1, 2}) {
    if (StallPriceForm(k) != nullptr && StallPriceForm(k)->stock == this) StallPriceForm(k)->stock = nullptr;
    if (StallHawkForm(k) != nullptr && StallHawkForm(k)->stock == this) StallHawkForm(k)->stock = nullptr;
  }
}

const TStallKind& TStallGoodsListForm::Kind() const {
  return StallKindOf(kind);
}

// Goods are identified by the pair of item and secondValue, so two variants of one item have
// separate rows. A result of -1 means no such row.
int32_t TStallGoodsListForm::RowOf(uint16_t item, uint16_t secondValue) const {
  for (size_t i = 0; i < rowGoods.size(); ++i) {
    if (rowGoods[i].item == item && rowGoods[i].secondValue == secondValue) return static_cast<int32_t>(i);
  }
  return -1;
}

// Changes the shown row alone, not the entry in the own stall. Without a row, a role or a booked
// price, nothing happens.
void TStallGoodsListForm::ApplyPendingPrice(uint16_t item, uint16_t secondValue) {
  const int32_t row = RowOf(item, secondValue);
  if (row < 0 || qo_Role == nullptr) return;
  if (TakeBookedStallPrice(qo_Role->Stall.PriceBook(kind), rowGoods[static_cast<size_t>(row)]))
    ColourRow(row);
}

// The hover state goes too, because hoveredRow is an index into the rows being dropped. The list
// and rowGoods are emptied together to keep row n matching rowGoods[n].
void TStallGoodsListForm::ClearRows() {
  hoveredRow = -1;
  priceLabel.clear();
  priceText.clear();
  goodsList->Clear();
  rowGoods.clear();
}

// The row must be a valid index into rowGoods, as it is not checked here. Goods without a price
// get colour 0, so a row that loses its price also loses its red.
void TStallGoodsListForm::ColourRow(int32_t row) {
  goodsList->SetItemColour(row, IsStallGoodsPriced(rowGoods[static_cast<size_t>(row)]) ? kPricedColour : 0);
}

bool TStallGoodsListForm::HoverGoodsRow(int32_t row, bool quiet) {
  // Pointer moves within one row stop here, so the tooltip is not requested again on every move.
  if (row == hoveredRow) return false;
  priceLabel.clear();
  priceText.clear();
  hoveredRow = row;
  if (row < 0 || row >= static_cast<int32_t>(rowGoods.size())) {
    if (qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
    return false;
  }
  if (quiet) return false;
  const TStallGoodsEntry& goods = rowGoods[static_cast<size_t>(row)];
  // The tooltip sits to the left of the list: with the window at 200 and the list at 270, x is 200
  // + 270 - 150 = 320.
  ShowStallGoodsTooltip(goods, left + goodsList->left - kStallTooltipShift);
  priceText = StallHoverPriceText(goods);
  return true;
}

// Rows are rebuilt before showing, so the window opens with the stall's current goods rather than
// those from an earlier opening.
void TB_StallInOutItemForm::RefreshAndShow() {
  ReloadGoods();
  ShowOpenedWindow(this);
}

void TB_StallInOutItemForm::MakeModal() {
  ShowOpenedWindow(this);
}

void TB_StallInOutItemForm::CloseForm() {
  CloseOpenedWindow(this, StallStockForm(kind));
}

// There are two sources: the own person's stall and, for a kind with a term, the control form's
// flag. Either is enough, so the flag counts even while there is no own person.
bool TB_StallInOutItemForm::StallStands() const {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->Stall.standing) return true;
  return Kind().hasTerm && qo_ControlForm != nullptr && qo_ControlForm->stallFlag != 0;
}

// A kind with a term counts as expired when there is no control form, because the remaining time
// cannot be read. A kind without a term never expires.
bool TB_StallInOutItemForm::TermOver() const {
  return Kind().hasTerm && (qo_ControlForm == nullptr || qo_ControlForm->stallTimers[0].totalSeconds <= 0);
}

int32_t TB_StallInOutItemForm::RowCount(uint16_t item, uint16_t secondValue) const {
  const int32_t row = RowOf(item, secondValue);
  return row >= 0 ? rowGoods[static_cast<size_t>(row)].count : 0;
}

// Unused entries have item 0 and are skipped. Without a role the list is left empty.
void TB_StallInOutItemForm::ReloadGoods() {
  ClearRows();
  if (qo_Role == nullptr) return;
  for (const TStallGoodsEntry& entry : qo_Role->Stall.Goods) {
    if (entry.item != 0) AddOrUpdateRow(entry, true);
  }
}

// Handles a new row, a changed count or price, and removal in one place. Goods with count 0 and no
// row are ignored, as are new goods once the row limit is reached; an existing row can still be
// updated at that limit.
void TB_StallInOutItemForm::AddOrUpdateRow(const TStallGoodsEntry& goods, bool refill) {
  int32_t row = RowOf(goods.item, goods.secondValue);
  const std::string text = StallGoodsRowText(Kind(), goods);
  if (row < 0) {
    if (goods.count == 0 || static_cast<int32_t>(rowGoods.size()) >= kStallMostGoods) return;
    // Text and data are appended together, so the index from the list is also the index in
    // rowGoods.
    row = goodsList->AddItem(text);
    rowGoods.push_back(goods);
  } else {
    // The row is copied because its old count and state are needed for the refill.
    const TStallGoodsEntry old = rowGoods[static_cast<size_t>(row)];
    // A count falling from 5 to 2 adds three single pieces to the grid, each with the row's old
    // state. This comes before the removal branch, so goods that drop to 0 are refilled as well.
    if (refill && goods.count < old.count) {
      for (int32_t n = goods.count; n < old.count; ++n)
        grid->AddItemByKind(goods.item, goods.secondValue, old.state, 0, 1);
    }
    if (goods.count == 0) {
      goodsList->RemoveAt(row);
      rowGoods.erase(rowGoods.begin() + row);
      // After removing the last of four rows, a hovered index of 3 would lie past the end of
      // rowGoods, so it is reset.
      if (hoveredRow >= static_cast<int32_t>(rowGoods.size())) hoveredRow = -1;
      return;
    }
    goodsList->SetItemText(row, text);
    rowGoods[static_cast<size_t>(row)] = goods;
  }
  ColourRow(row);
}

// The checks run in order and the first failure decides the notice. Stall state and term come
// before anything about the item, and the wear test comes last. It changes nothing, so both put-in
// paths can call it before they send.
bool TB_StallInOutItemForm::MayPutIn(uint16_t item, uint16_t secondValue, uint8_t grade, bool checkGrade) {
  const TStallKind& stallKind = Kind();
  // Must precede StallStands, which is also true in this case and would post a notice; here the
  // refusal is silent.
  if (stallKind.hasTerm && qo_ControlForm != nullptr && qo_ControlForm->stallFlag != 0) return false;
  const auto refuse = [](const std::string& notice) {
    StallNotice(notice);
    return false;
  };
  if (StallStands()) return refuse(GB("摆摊时不能做这件事"));
  if (TermOver()) return refuse(GB("摊位期限已到期！"));
  if (qo_Role == nullptr) return false;
  // The limit is on kinds of goods, so adding more of something that already has a row is still
  // allowed when all places are taken.
  if (RowOf(item, secondValue) < 0 && qo_Role->Stall.CountStallGoods() >= kStallMostGoods)
    return refuse(GB("随身摊内的物品种类已达上限"));
  // The waist pack itself may go in once it is empty.
  if (item == kStallWaistPack && qo_Role->WaistPackHasItems()) return refuse(GB("请先卸下霹雳腰包上的东西"));
  const int32_t record = ItemRecordOfNumber(item);
  if (item == kStallFirstKindTool) return refuse(GB("随身摊不能摆这种东西"));
  if (item != kStallStorageBag && !StallTradeableClass(ItemTransferClassOfRecord(record)))
    return refuse(GB("随身摊不能摆这种东西"));
  if (ItemGearClass(item) == 1) return refuse(GB("随身摊不能摆这种东西"));
  // PutInOne passes the clicked piece's real grade, so it needs this test. AskPutInCount passes
  // the full uses and later counts only matching pieces, so it turns the test off.
  if (checkGrade && grade != ItemMaxUsesOfRecord(record))
    return refuse(GB("已使用过或已受损的物品不能放入随身摊"));
  return true;
}

void TB_StallInOutItemForm::PutInOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot) {
  // Item 0 is an empty cell.
  if (item == 0 || !MayPutIn(item, secondValue, grade, true)) return;
  if (RowCount(item, secondValue) >= kStallMostOfOneGoods) return StallNotice(GB("再也放不下这样物品"));
  // The fields are item, second value, state and count, in that order; the state is a single byte
  // while the others go through StallWord. AnswerPutInCount builds the same layout.
  SendStallRequest(Kind().putIn,
                   StallWord(item) + StallWord(secondValue) + static_cast<char>(grade) + StallWord(1));
  // The piece leaves its cell without waiting for an answer, so a second click cannot offer it
  // again. The tab is passed counting from 1.
  grid->RemoveSlot(item, secondValue, grade, grid->CurrentTab() + 1, slot);
}

// Offers the smaller of two numbers: the full-use pieces the role carries and the room left for
// these goods. With 3 pieces already in the stall and plenty carried, the offer is
// kStallMostOfOneGoods - 3. Both are tested for zero first, so the prompt's range never runs from
// 1 to less than 1.
void TB_StallInOutItemForm::AskPutInCount(uint16_t item, uint16_t secondValue) {
  if (item == 0 || qo_Role == nullptr) return;
  const uint8_t uses = StallFullUses(item);
  if (!MayPutIn(item, secondValue, uses, false)) return;
  int32_t most = qo_Role->CountItemVariant(item, secondValue, uses);
  if (most <= 0) return StallNotice(GB("无完整的物品可放入随身摊"));
  const int32_t inStall = RowCount(item, secondValue);
  if (inStall >= kStallMostOfOneGoods) return StallNotice(GB("再也放不下这样物品"));
  most = std::min(most, kStallMostOfOneGoods - inStall);
  // The request is remembered in the window because the answer arrives later and carries just a
  // number.
  pending = TStallGoodsEntry{item, secondValue, uses, 0, 0, 0, 0};
  pendingMost = most;
  if (qo_TextInputForm == nullptr) return;
  const std::string prompt = GB("请输入要放入「") + StallGoodsName(item) + GB("」") + GB("的数量") + "(1.." +
                             Format("%d", most) + ")";
  // Capturing this reference stores access to the global pointer itself, not to a local variable,
  // so it stays valid after the function returns. If the window is destroyed while the number
  // input is open, the global no longer equals this and the callback does nothing.
  TB_StallInOutItemForm*& global = StallStockForm(kind);
  qo_TextInputForm->AskNumber(prompt, 0, [&global, this](bool ok, int32_t count) {
    if (global == this) AnswerPutInCount(ok, count);
  });
}

void TB_StallInOutItemForm::AnswerPutInCount(bool ok, int32_t count) {
  // The typed number is checked again, since the prompt merely displays the range. A cancelled,
  // zero or too large answer sends nothing and leaves the grid as it was.
  if (ok && count >= 1 && count <= pendingMost) {
    SendStallRequest(Kind().putIn, StallWord(pending.item) + StallWord(pending.secondValue) +
                                       static_cast<char>(pending.state) +
                                       StallWord(static_cast<uint16_t>(count)));
    grid->RemoveItems(pending.item, pending.secondValue, pending.state, count);
  }
  // The number input took the modality; the stock window takes it back whatever the answer.
  MakeModal();
}

// Shares the first three refusals of MayPutIn in the same order, again silent while the flag of a
// kind with a term is set.
bool TB_StallInOutItemForm::MayTakeBack() {
  if (Kind().hasTerm && qo_ControlForm != nullptr && qo_ControlForm->stallFlag != 0) return false;
  if (StallStands()) {
    StallNotice(GB("摆摊时不能做这件事"));
    return false;
  }
  if (TermOver()) {
    StallNotice(GB("摊位期限已到期！"));
    return false;
  }
  return true;
}

void TB_StallInOutItemForm::TakeBackOne(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(rowGoods.size()) || !MayTakeBack() || qo_Role == nullptr) return;
  const TStallGoodsEntry& goods = rowGoods[static_cast<size_t>(row)];
  // The row is looked up again in the own stall, so a row whose goods have already gone sends
  // nothing.
  const int32_t entry = qo_Role->Stall.FindStallGoods(goods.item, goods.secondValue);
  if (entry < 0) return;
  const TStallGoodsEntry& own = qo_Role->Stall.Goods[static_cast<size_t>(entry)];
  // Unlike a put-in, the request has no state field, and neither the row nor the grid is changed
  // here.
  SendStallRequest(Kind().takeBack, StallWord(own.item) + StallWord(own.secondValue) + StallWord(1));
}

void TB_StallInOutItemForm::AskTakeBackCount(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(rowGoods.size()) || !MayTakeBack()) return;
  // A copy of the whole row, so the answer still names the same goods if rows are removed or shift
  // while the number input is open.
  pending = rowGoods[static_cast<size_t>(row)];
  pendingMost = pending.count;
  if (qo_TextInputForm == nullptr) return;
  const std::string name = StallGoodsName(pending.item);
  const std::string range = GB("的数量") + "(1.." + Format("%d", pendingMost) + ")";
  const std::string prompt = kind == 1 ? GB("请输入要从随身摊收回「") + name + GB("」") + range
                                       : GB("请输入要从随身摊收回_") + name + "_" + range;
  TB_StallInOutItemForm*& global = StallStockForm(kind);
  // Guarded in the same way as the put-in question: the global is compared before any member is
  // used.
  qo_TextInputForm->AskNumber(prompt, 0, [&global, this](bool ok, int32_t count) {
    if (global == this) AnswerTakeBackCount(ok, count);
  });
}

// The count is tested against pendingMost, the row's count when the question was asked. Rows and
// grid stay as they are until the stall's data changes.
void TB_StallInOutItemForm::AnswerTakeBackCount(bool ok, int32_t count) {
  if (ok && count >= 1 && count <= pendingMost) {
    SendStallRequest(Kind().takeBack, StallWord(pending.item) + StallWord(pending.secondValue) +
                                          StallWord(static_cast<uint16_t>(count)));
  }
  MakeModal();
}

void TB_StallInOutItemForm::HoverRow(int32_t row) {
  const TB_SetItemPriceForm* prices = StallPriceForm(kind);
  const TB_SetHawkString* hawking = StallHawkForm(kind);
  // While the price or hawking window of this kind is visible, the hovered row is still tracked
  // but shows no tooltip or price.
  const bool quiet = (prices != nullptr && prices->visible) || (hawking != nullptr && hawking->visible);
  if (HoverGoodsRow(row, quiet) && !priceText.empty()) priceLabel = GB("单价=");
}

// Uses the same visibility rules as Paint, so a hidden command cannot be hit; a change to one loop
// must be made in the other. While the stall stands, only the pack-up command can match. Otherwise
// commands 0 to 2 can, plus withdraw for a kind with a term.
int32_t TB_StallInOutItemForm::CommandAt(int32_t x, int32_t y) const {
  const bool stands = StallStands();
  for (int32_t command = kSetPrices; command <= kWithdraw; ++command) {
    if (command == 4) continue;
    if (command == kWithdraw && (!Kind().hasTerm || stands)) continue;
    // With the stall standing, command 3 gives true != true and is kept, while command 0 gives
    // false != true and is skipped.
    if (command != kWithdraw && (command == kPackUp) != stands) continue;
    const TRect& area = commandAreas[static_cast<size_t>(command)];
    if (area.Contains(x, y)) return command;
  }
  return -1;
}

// Commands test the stall state again themselves, because this method can also be called without
// CommandAt.
void TB_StallInOutItemForm::RunCommand(int32_t command) {
  const TStallKind& stallKind = Kind();
  // An expired term blocks pricing, hawking and setting up. Packing up and withdrawing are left
  // out, so they still work after the term has ended.
  if (command >= kSetPrices && command <= kSetUp && TermOver()) return StallNotice(GB("摊位期限已到期！"));
  switch (command) {
    case kSetPrices:
      if (StallStands()) return StallNotice(GB("摆摊时不能做这件事"));
      if (qo_Role == nullptr || qo_Role->Stall.CountStallGoods() == 0)
        return StallNotice(GB("目前随身摊内无任何物品"));
      if (TB_SetItemPriceForm* prices = EnsureStallPriceForm(kind)) prices->ShowFor(this);
      return;
    case kHawking:
      if (StallStands()) return StallNotice(GB("摆摊时不能做这件事"));
      if (TB_SetHawkString* hawking = EnsureStallHawkForm(kind)) hawking->ShowFor(this);
      return;
    case kSetUp: {
      if (qo_Role == nullptr) return;
      if (qo_Role->CarriageNumber != 0 || qo_Role->ShipCartValue != 0) return StallNotice(GB("此地不宜摆摊"));
      if (StallStands()) return StallNotice(GB("摊位已经摆好了"));
      // At least one priced kind of goods is required; unpriced goods alone do not allow a stall.
      if (qo_Role->Stall.CountPricedStallGoods() == 0)
        return StallNotice(GB("目前随身摊内无任何可供贩卖的物品"));
      Tqo_Man* own = OwnPersonOrNull();
      // Without an own person, the place checks run on the point (0, 0).
      const int32_t x = own != nullptr ? own->GetX() : 0;
      const int32_t y = own != nullptr ? own->GetY() : 0;
      if (const std::string refusal = StallClearanceRefusal(stallKind, x, y); !refusal.empty())
        return StallNotice(refusal);
      if (WorldObjectServices != nullptr && WorldObjectServices->PlacedObjectsExist() &&
          WorldObjectServices->IsPointBlocked(x, y))
        return StallNotice(GB("这个地方太小了"));
      // The first kind stops the character and sends its set-up request at once. The other kind
      // sends nothing here: the style picker sends the chosen carpet and style when OK is pressed.
      if (kind == 1) {
        if (own != nullptr) own->StopAtCurrentPosition();
        SendStallRequest(stallKind.setUp, std::string());
      } else {
        OpenStallStylePicker();
      }
      return CloseForm();
    }
    case kPackUp: {
      // Read before the flag is cleared below, because StallStands depends on that same flag.
      const bool standingFlag =
          stallKind.hasTerm && qo_ControlForm != nullptr && qo_ControlForm->stallFlag != 0;
      if (!StallStands()) return StallNotice(GB("还没摆摊子"));
      // Clearing the flag locally stops StallStands from reporting a standing stall on its account
      // before an answer arrives.
      if (standingFlag) qo_ControlForm->stallFlag = 0;
      SendStallRequest(stallKind.packUp, std::string());
      return CloseForm();
    }
    case kWithdraw:
      // An existing money window is not opened a second time.
      if (stallKind.hasTerm && zeb_InputEditForm_Money == nullptr) OpenStallMoneyWindow();
      return;
    default:
      return;
  }
}

void TB_StallInOutItemForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (const int32_t command = CommandAt(x, y); command >= 0) RunCommand(command);
}

// The frame is drawn first so that the grid, commands and texts lie over it.
void TB_StallInOutItemForm::Paint() {
  DrawInterfacePicture(framePicture_, left, top, true);
  grid->Paint();
  // Without a window manager the pointer counts as (-1, -1), which lies outside all the command
  // areas, so nothing is highlighted.
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  const int32_t hovered = CommandAt(mouseX, mouseY);
  const bool stands = StallStands();
  for (int32_t command = kSetPrices; command <= kWithdraw; ++command) {
    if (command == 4 || (command == kWithdraw && (!Kind().hasTerm || stands))) continue;
    if (command != kWithdraw && (command == kPackUp) != stands) continue;
    const TRect& area = commandAreas[static_cast<size_t>(command)];
    const bool over = command == hovered;
    DrawWidgetText(0, area.Left, area.Top, over ? 0 : 1,
                   over ? kStallCommandHoverColour : kStallCommandColour, over ? kStallCommandHoverBack : 0,
                   area.Right - area.Left, kStallCommandHeight, StallCommandText(command));
  }
  if (Kind().hasTerm) {
    const int32_t cash = qo_ControlForm != nullptr ? qo_ControlForm->stallCashBox : 0;
    // Drawn at fixed screen coordinates like the withdraw command beside it, while the texts below
    // follow left and top.
    DrawStallText(330, 420, 200, 20, kStallNoteColour, GB("摊位内金额:") + Format("%d", cash));
  }
  DrawStallText(left + 105, top + 30, 100, 24, kStallTitleColour, GB("身上"), 2);
  DrawStallText(left + 325, top + 30, 100, 24, kStallTitleColour, GB("随身摊"), 2);
  DrawStallText(left + 270, top + 60, 250, 20, kStallNoteColour, GB("红字-已设定价格可以贩卖"));
  DrawStallText(left + 280, top + 290, 100, 20, kStallPriceColour, priceLabel);
  DrawStallText(left + 280, top + 310, 200, 20, kStallPriceColour, priceText);
  // Counts rows, that is kinds of goods, not single pieces.
  DrawStallText(left + 325, top + 340, 200, 20, kStallCountColour,
                GB("目前已存放") + Format("%d", static_cast<int32_t>(rowGoods.size())) + GB("种物品"));
}
