// The portable stall's price list and price input: rows of the own stall's goods, the price asked for a
// row, the kinds' priced-goods limit and price books, and the input's checks.
#include "features/commerce/stall_price_form.h"

#include <array>
#include <utility>

#include "actors/own/own_role.h"
#include "common/code_tables.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "features/commerce/stall_rules.h"
#include "features/commerce/stall_stock_form.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/row_list_box.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs pricing as a chain of modal windows. A row press opens the input through AskPrice with a
// callback; OnOK checks the editors, closes the input and calls back into AnswerPrice, which sends
// the price and books it. Cancelling a sale goes through the confirmation dialog and ends in the
// same SendPrice, with zeros for the price. Rows are indexes into rowGoods, filled by LoadGoods,
// so answers that arrive later check the index again and check that the price list is still the
// current one.
TB_SetItemPriceForm* B_SetItemPriceForm = nullptr;
TK_SetItemPriceForm* K_SetItemPriceForm = nullptr;
TB_InputPriceForm* B_InputPriceForm = nullptr;
TK_InputPriceForm* K_InputPriceForm = nullptr;

namespace {

// The constant exists for the side effect of its initialiser. The && chain stops at the first
// registration that returns false, leaving the later ones undone.
const bool kStallPriceRegistered =
    RegisterWindowFactory("TB_SetItemPriceForm",
                          []() -> Tqo_GrBasic* { return new TB_SetItemPriceForm(1); }) &&
    RegisterWindowFactory("TK_SetItemPriceForm",
                          []() -> Tqo_GrBasic* { return new TK_SetItemPriceForm(2); }) &&
    RegisterWindowFactory("TB_InputPriceForm", []() -> Tqo_GrBasic* { return new TB_InputPriceForm(1); }) &&
    RegisterWindowFactory("TK_InputPriceForm", []() -> Tqo_GrBasic* { return new TK_InputPriceForm(2); });

constexpr uint16_t kStallPriceTitleColour = 21;
constexpr uint16_t kStallPriceHelpColour = 2016;
constexpr uint16_t kStallPriceShownColour = 0xFFFF;
constexpr uint16_t kStallInputColour = 2113;
constexpr int32_t kStallInputWidth = 250;
constexpr int32_t kStallInputGlyph = 8;

// The price input's fixed labels: position, wrap width, line height.
struct TStallInputLabel {
  int32_t x, y, wrap, lineHeight;
};
// Paint pairs these positions with kStallInputLabelTexts by index, so both tables must keep the
// same order and length.
constexpr std::array<TStallInputLabel, 6> kStallInputLabels{{{58, 40, 200, 20},
                                                             {100, 60, 112, 10},
                                                             {120, 120, 20, 20},
                                                             {33, 148, 32, 20},
                                                             {120, 175, 20, 20},
                                                             {33, 210, 32, 20}}};
constinit const TextTable<0, 6> kStallInputLabelTexts{
    "没有价格=取消贩卖", "物品名称", "X", "数量", "+", "金钱"};

void StallPriceNotice(const std::string& text) {
  PostTicker(text);
}

// Ends modality, leaves the window manager, is freed through its queue; the stock window (still open)
// takes the modality back.
template <typename TWindow>
void CloseStallWindowOver(TWindow* window, TWindow*& global, TB_StallInOutItemForm* stock) {
  CloseOpenedWindow(window, global);
  if (stock != nullptr && StallStockForm(stock->kind) == stock) stock->MakeModal();
}

}  // namespace

TB_SetItemPriceForm*& StallPriceForm(int32_t kind) {
  return kind == 1 ? B_SetItemPriceForm : K_SetItemPriceForm;
}

TB_InputPriceForm*& StallPriceInputForm(int32_t kind) {
  return kind == 1 ? B_InputPriceForm : K_InputPriceForm;
}

TB_SetItemPriceForm* EnsureStallPriceForm(int32_t kind) {
  return EnsureStallWindow(StallPriceForm(kind), kind);
}

TB_InputPriceForm* EnsureStallPriceInputForm(int32_t kind) {
  return EnsureStallWindow(StallPriceInputForm(kind), kind);
}

// --- TB_SetItemPriceForm

TB_SetItemPriceForm::TB_SetItemPriceForm(int32_t stallKind) : TStallGoodsListForm(stallKind) {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(300, 50, 317, 449);
  framePicture_ = FindInterfacePictureId("lote04");
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(291, 10, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  goodsList = new TB_ListBox(this);
  goodsList->MoveTo(29, 80);
  goodsList->hoverHighlight = true;
  goodsList->onRowPress = [this](TObject*, int32_t row) { EditRowPrice(row); };
  goodsList->onRowRightPress = [this](TObject*, int32_t row) { AskCancelSelling(row); };
  goodsList->onHover = [this](TObject*, int32_t row) { HoverRow(row); };
  visible = false;
}

TB_SetItemPriceForm::~TB_SetItemPriceForm() {
  TB_SetItemPriceForm*& global = StallPriceForm(kind);
  if (global == this) global = nullptr;
}

// The goods are loaded before the window is shown, so it opens with the current rows.
void TB_SetItemPriceForm::ShowFor(TB_StallInOutItemForm* stockWindow) {
  stock = stockWindow;
  LoadGoods();
  MakeModal();
}

// Also called when the price input closes or the cancel question is answered, to give this list
// the modality back without reloading its rows.
void TB_SetItemPriceForm::MakeModal() {
  ShowOpenedWindow(this);
}

void TB_SetItemPriceForm::LoadGoods() {
  ClearRows();
  if (qo_Role == nullptr) return;
  for (const TStallGoodsEntry& entry : qo_Role->Stall.Goods) {
    // Empty slots are skipped, so a row number is not a slot number: goods in slots 0 and 2 become
    // rows 0 and 1.
    if (entry.item == 0) continue;
    const int32_t row = goodsList->AddItem(StallPriceRowText(entry));
    // The row handlers look up rowGoods with the list's row number, so one entry must be added
    // here for each AddItem, in the same order.
    rowGoods.push_back(entry);
    ColourRow(row);
  }
}

void TB_SetItemPriceForm::CloseForm() {
  CloseStallWindowOver(this, StallPriceForm(kind), stock);
}

void TB_SetItemPriceForm::EditRowPrice(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(rowGoods.size())) return;
  const TStallGoodsEntry& goods = rowGoods[static_cast<size_t>(row)];
  // The limit stops only goods that have no price yet; a row already priced can still be changed
  // when the limit is reached. At level 25 PricedKindsLimit gives 3, so with three goods priced a
  // fourth is refused.
  if (Kind().limitsPricedKinds && !IsStallGoodsPriced(goods) && qo_Role != nullptr &&
      qo_Role->Stall.CountPricedStallGoods() >= PricedKindsLimit(qo_Role->SecondSpecialLevel)) {
    return StallPriceNotice(GB("可贩卖的物品种类已达上限，请先取消一样可贩卖的物品"));
  }
  TB_InputPriceForm* input = EnsureStallPriceInputForm(kind);
  if (input == nullptr) return;
  std::string priceName;
  // Goods sold for money alone have no price item, and the name editor then starts empty.
  if (goods.priceItem != 0) priceName = StallGoodsName(goods.priceItem);
  // The global is looked up now, while the window surely exists. The callback holds a reference to
  // that global variable, which outlives the window, and compares it with this before using any
  // member; reading kind inside the callback would already touch a window that may be gone.
  TB_SetItemPriceForm*& global = StallPriceForm(kind);
  input->AskPrice(
      row, GB("《请输入") + StallGoodsName(goods.item) + GB("的单价》"),
      [&global, this](int32_t answeredRow, uint16_t priceItem, int32_t count, int32_t money) {
        if (global == this) AnswerPrice(answeredRow, priceItem, count, money);
      },
      priceName, goods.priceItemCount, goods.price);
}

// Goods are identified by item and secondValue together, followed by the price item, its count and
// the money; the receiver depends on this order. A price item, count and money of 0 take the goods
// off sale. The row's own entry is not changed here.
void TB_SetItemPriceForm::SendPrice(const TStallGoodsEntry& goods, uint16_t priceItem, uint16_t count,
                                    int32_t money) {
  SendStallRequest(Kind().setPrice,
                   Tqo_MsgSender::WordToBytes(goods.item) + Tqo_MsgSender::WordToBytes(goods.secondValue) +
                       Tqo_MsgSender::WordToBytes(priceItem) + Tqo_MsgSender::WordToBytes(count) +
                       Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(money)));
  if (qo_Role != nullptr)
    qo_Role->Stall.PriceBook(kind).Record({goods.item, goods.secondValue, 0, 0, priceItem, count, money});
}

void TB_SetItemPriceForm::AnswerPrice(int32_t row, uint16_t priceItem, int32_t count, int32_t money) {
  if (row < 0 || row >= static_cast<int32_t>(rowGoods.size())) return;
  // A count means nothing without a price item, so it is zeroed before the comparison; otherwise a
  // stray count would look like a changed price.
  if (priceItem == 0) count = 0;
  const TStallGoodsEntry& goods = rowGoods[static_cast<size_t>(row)];
  // An unchanged price sends nothing: answering 500 money and no item on a row already priced that
  // way ends here.
  if (priceItem == goods.priceItem && count == goods.priceItemCount && money == goods.price) return;
  // The narrowing keeps the value, because ReadStallPriceInput holds the count to at most 9999.
  SendPrice(goods, priceItem, static_cast<uint16_t>(count), money);
}

void TB_SetItemPriceForm::AskCancelSelling(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(rowGoods.size())) return;
  // Goods without a price are not on sale, so there is nothing to cancel and no question is asked.
  if (!IsStallGoodsPriced(rowGoods[static_cast<size_t>(row)]) || qo_OKCancelForm == nullptr) return;
  const std::string name = StallGoodsName(rowGoods[static_cast<size_t>(row)].item);
  const std::string question = GB("确定要取消贩卖") + name + (kind == 1 ? GB("？") : std::string("_"));
  TB_SetItemPriceForm*& global = StallPriceForm(kind);
  // The row travels as the dialog's tag and comes back with the answer. The callback tests the
  // global first, as in EditRowPrice, because the list may have closed meanwhile.
  qo_OKCancelForm->AskWithTag(row, question, [&global, this](bool ok, int32_t tag) {
    if (global == this) AnswerCancelSelling(ok, tag);
  });
}

void TB_SetItemPriceForm::AnswerCancelSelling(bool ok, int32_t row) {
  // The row is checked again because the list may have been reloaded while the question was open.
  if (ok && row >= 0 && row < static_cast<int32_t>(rowGoods.size()))
    SendPrice(rowGoods[static_cast<size_t>(row)], 0, 0, 0);
  // Runs for both answers, since the question took the modality from this list.
  MakeModal();
}

void TB_SetItemPriceForm::HoverRow(int32_t row) {
  const TB_InputPriceForm* input = StallPriceInputForm(kind);
  // An input window that exists but is hidden counts as not open. The label changes only when
  // HoverGoodsRow returns true, and its wording depends on whether the row has a price text.
  if (HoverGoodsRow(row, input != nullptr && input->visible))
    priceLabel = priceText.empty() ? GB("尚未设定") : GB("单价=");
}

void TB_SetItemPriceForm::Paint() {
  DrawInterfacePicture(framePicture_, left, top, true);
  DrawStallText(left + 85, top + 20, 200, 20, kStallPriceTitleColour, GB("《设定价格》"), 2);
  DrawStallText(left + 20, top + 60, 500, 20, kStallPriceHelpColour,
                GB("滑鼠左键=设定价格，滑鼠右键=取消贩卖"));
  DrawStallText(left + 30, top + 400, 100, 20, kStallPriceShownColour, priceLabel);
  DrawStallText(left + 30, top + 420, 200, 20, kStallPriceShownColour, priceText);
}

// --- TB_InputPriceForm

TB_InputPriceForm::TB_InputPriceForm(int32_t stallKind) : kind(stallKind == 1 ? 1 : 2) {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(350, 150, 250, 350);
  framePicture_ = FindInterfacePictureId("ash001");
  title = GB("《请输入单价》");
  const auto editor = [this](int32_t x, int32_t y, int32_t w, int32_t most, const char* picture) {
    auto* made = new Tqo_Editor(this);
    made->SetBounds(x, y, w, 32);
    made->SetMaxLength(most);
    made->pictureId = FindInterfacePictureId(picture);
    return made;
  };
  nameEditor = editor(40, 85, 198, 20, "cwugon26");
  // Four and seven digits match the caps of 9999 and 9999999 in ReadStallPriceInput, so a number
  // that fits the editor is not cut down by its cap.
  countEditor = editor(78, 140, 158, 4, "yes003");
  moneyEditor = editor(78, 200, 158, 7, "yes003");
  okButton = MakePictureButton<Tqo_Button>(this, 30, 250, 74, 30, "pad020");
  okButton->onClick = [this](TObject*, int32_t) { OnOK(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 150, 250, 74, 30, "pad021");
  cancelButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

TB_InputPriceForm::~TB_InputPriceForm() {
  TB_InputPriceForm*& global = StallPriceInputForm(kind);
  if (global == this) global = nullptr;
}

void TB_InputPriceForm::AskPrice(int32_t answeredRow, const std::string& newTitle, TPriceAnswer newAnswer,
                                 const std::string& name, int32_t count, int32_t money) {
  answer = std::move(newAnswer);
  row = answeredRow;
  // An empty title keeps the one already set, at first the general wording from the constructor.
  if (!newTitle.empty()) title = newTitle;
  // Names of the traditional setting are converted for the simplified one, as the price item names
  // were always typed.
  nameEditor->SetText(IsSimplifiedChinese(false) ? ConvertBig5ToGb(name) : name);
  // Goods without a price show 0 in both number editors. ReadStallPriceInput accepts a count of 0
  // beside an empty name, so pressing OK unchanged is valid and AnswerPrice then sends nothing.
  countEditor->SetText(Format("%d", count));
  moneyEditor->SetText(Format("%d", money));
  OpenModalWindow(*this, nameEditor);
}

void TB_InputPriceForm::OnOK() {
  const TStallPriceInput input =
      ReadStallPriceInput(nameEditor->Text(), countEditor->Text(), moneyEditor->Text());
  if (!input.notice.empty()) return PostTicker(input.notice);
  // The callback and row are copied out before CloseForm gives this window up. Closing first also
  // means the price list is modal again by the time the answer is handled.
  const TPriceAnswer answered = answer;
  const int32_t answeredRow = row;
  CloseForm();
  // Calling an empty std::function throws, so a window opened without a callback just closes.
  if (answered) answered(answeredRow, input.priceItem, input.count, input.money);
}

// Never calls the answer, so Cancel leaves the price as it was. OnOK makes that call itself after
// closing.
void TB_InputPriceForm::CloseForm() {
  TB_SetItemPriceForm* prices = StallPriceForm(kind);
  CloseOpenedWindow(this, StallPriceInputForm(kind));
  // The price list takes the modality back.
  if (prices != nullptr) prices->MakeModal();
}

void TB_InputPriceForm::Paint() {
  DrawInterfacePicture(framePicture_, left, top, true);
  // The width is estimated at 8 pixels per byte of the title, which centres it: 20 bytes make 160
  // pixels, and the text starts (250 - 160) / 2 = 45 pixels from the left edge.
  const int32_t titleWidth = kStallInputGlyph * static_cast<int32_t>(title.size());
  DrawStallText(left + (kStallInputWidth - titleWidth) / 2, top + 20, titleWidth, 25, kStallInputColour,
                title);
  for (size_t i = 0; i < kStallInputLabels.size(); ++i) {
    const TStallInputLabel& label = kStallInputLabels[i];
    DrawStallText(left + label.x, top + label.y, label.wrap, label.lineHeight, kStallInputColour,
                  kStallInputLabelTexts[i]);
  }
}
