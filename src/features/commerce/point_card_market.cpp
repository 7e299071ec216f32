// The point-card market: rows, scrolling, selection, buying and withdrawing, and the way to the mall.
#include "features/commerce/point_card_market.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/commerce/card_offer_forms.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "items/item_table.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/special_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Keeps the market's offers in step with the server's rows and turns clicks into requests.
// ReceivePointCardMarket replaces the list in the window this pointer holds, making the window
// first when the pointer is null. Painting and hit testing then work from offers, topRow and the
// counts that Recount derives, so a change to offers or topRow has to be followed by Recount
// before the next paint. Selling opens a second form, while buying, withdrawing and going to the
// mall end in Close, which empties this pointer so that the next list builds a new window.
Tzeb_MonthCard_info_type* zeb_MonthCard_info_type = nullptr;

namespace {

constexpr int32_t kMarketLine = 20;
constexpr int32_t kMarketWrap = 320;
// Wrap width for the row texts, narrower than kMarketWrap; the item column of a hovered row uses
// 80 instead.
constexpr int32_t kRowWrap = 192;
constexpr int32_t kFirstRowY = 80;
constexpr int32_t kRowStep = 21;

// The text buttons under the window, in screen coordinates: drawn at (332 + 104 i, 456), underlined at
// y 474, clicked within their rectangle.
struct TMarketTextButton {
  // The position in the array decides the action: MouseDown switches on the same index, so
  // reordering the entries means reordering its cases too.
  std::string_view text;
  TRect click;
};
// The click rectangles are written out apart from the drawing formula, so moving a text means
// changing both. For i = 2 the text is drawn at x = 332 + 208 = 540, inside the click range 538 to
// 626.
const std::array<TMarketTextButton, 4>& MarketTextButtons() {
  static const std::array<TMarketTextButton, 4> buttons{{
      {GB("贩卖储值卡"), TRect{330, 454, 420, 472}},
      {GB("取消贩卖"), TRect{463, 454, 514, 472}},
      {GB("购买储值卡"), TRect{538, 454, 626, 472}},
      {GB("点数兑换宝物"), TRect{643, 454, 748, 472}},
  }};
  return buttons;
}

// Both edges count as inside, so a rectangle from 330 to 420 covers 91 pixel columns.
bool InClosedRect(const TRect& rect, int32_t x, int32_t y) {
  return x >= rect.Left && x <= rect.Right && y >= rect.Top && y <= rect.Bottom;
}

// A number and its unit ("120 点"), placed so that its digits end at the same column.
TMonthCardRowText NumberColumn(int32_t rightEdge, int64_t value, const std::string& unit) {
  // Counts 8 pixels for each character of the number. With a right edge of 224, the value 120
  // starts at 224 - 24 = 200 and the value 5 at 216, so both end at 224 and the unit follows one
  // blank later.
  const std::string digits = Format("%lld", static_cast<long long>(value));
  return {rightEdge - 8 * static_cast<int32_t>(digits.size()), kRowWrap, digits + " " + unit};
}

// The item's name, the count and the counter word in one text: a count of 3 gives the name
// followed by "x3个". Used for the hovered row's last column and for the hint at the window's top.
std::string RequiredItemText(const TMonthCardOffer& offer) {
  return ItemRecord(ItemIndexOfId(offer.itemId)).Name.str() + "x" + Format("%u", offer.itemCount) + GB("个");
}

// The shared way out for the market's requests: withdrawing passes no fields, buying passes the
// seller's id as bytes.
void SendMarketMessage(uint8_t subCode, const std::string& fields) {
  Tqo_MsgSender::Queue(PointCardMarketRequest(subCode, fields));
}

// The constant exists for its initialiser, which registers the window's class name with the
// factory during static initialisation.
const bool kMarketRegistered = RegisterWindowFactory(
    "Tzeb_MonthCard_info_type", []() -> Tqo_GrBasic* { return new Tzeb_MonthCard_info_type; });

}  // namespace

// Child positions are relative to the window, whose own corner is at (280, 40). The arrows, the
// thumb and the rows share topRow: the arrows move it by one and place the thumb to match, while
// dragging the thumb derives it from the thumb's position.
Tzeb_MonthCard_info_type::Tzeb_MonthCard_info_type() {
  SetBounds(280, 40, 500, 450);
  SetBorder(8);
  UseFrameStyle2();
  background_ = FindInterfacePictureId("cser_1");
  listPicture_ = FindInterfacePictureId("cser_3");
  underline_ = FindInterfacePictureId("Life07");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 470, 0, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  upButton = MakePictureButton<Tqo_Button>(this, 455, 32, 12, 12, "scr007");
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  downButton = MakePictureButton<Tqo_Button>(this, 455, 370, 12, 12, "scr008");
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(453, kThumbTop, 15, 27);
  thumb->pictureId = FindInterfacePictureId("cser_2");
  thumb->SetMaxPos(kThumbBottom);
  thumb->SetMinPos(kThumbTop);
  thumb->onChange = [this](TObject*) { ThumbDragged(); };
  // Dragging leaves the thumb at a free pixel position; on release it jumps to the exact place of
  // the row that topRow settled on.
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
}

Tzeb_MonthCard_info_type::~Tzeb_MonthCard_info_type() {
  // The test matters because Close empties the pointer and frees the window later: by then a new
  // list may have made another window, whose pointer must survive this destructor.
  if (zeb_MonthCard_info_type == this) zeb_MonthCard_info_type = nullptr;
}

// topRow is left as it is, so a refreshed list keeps its scroll position.
void Tzeb_MonthCard_info_type::ClearRows() {
  offers.clear();
  // The selection belongs to the old rows: kept, Buy would take whatever offer now sits at its index.
  selectedRow = -1;
  Recount();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
}

void Tzeb_MonthCard_info_type::AddRow(std::string_view row) {
  // A short row is dropped before any field is read, since the fixed offsets below reach up to
  // byte 36.
  if (row.size() < static_cast<size_t>(kRowBytes)) return;
  TMonthCardOffer offer;
  // The field readers count positions from 1.
  offer.sellerId = ByteStringToLongInt(row);
  // Position 5 counted from 1 is offset 4, directly after the four bytes of the seller's id.
  offer.points = ByteStringToWordAt(row, 5);
  offer.days = ByteStringToWordAt(row, 7);
  // substr counts from 0, unlike the readers around it: offset 8 is position 9, right after the
  // days at positions 7 and 8, and the price's four bytes end just before position 13.
  offer.price = ByteStringToLongInt(row.substr(8));
  offer.itemCount = ByteStringToWordAt(row, 13);
  offer.itemId = ByteStringToWordAt(row, 15);
  offer.itemSecond = ByteStringToWordAt(row, 17);
  offer.itemGrade = static_cast<uint8_t>(row[18]);
  // The name field holds a length byte and 16 bytes; a longer length is cut to the field.
  const size_t nameLength = std::min<size_t>(static_cast<uint8_t>(row[19]), 16);
  // The text starts after the length byte at offset 19; with the cut to 16 it ends at offset 35 at
  // the latest, just before the kind.
  offer.sellerName = std::string(row.substr(20, nameLength));
  offer.kind = static_cast<uint8_t>(row[36]);
  offers.push_back(std::move(offer));
}

// Derives both counts from offers and topRow. With two rows more than a page and topRow at 3,
// visibleRows is one less than kPageRows; a topRow past the end gives 0 instead of a negative
// count. The paint loop indexes offers by r + topRow without a check of its own and relies on
// this.
void Tzeb_MonthCard_info_type::Recount() {
  rowCount = static_cast<int32_t>(offers.size());
  if (topRow + kPageRows <= rowCount)
    visibleRows = kPageRows;
  else
    visibleRows = std::max(0, rowCount - topRow);
}

void Tzeb_MonthCard_info_type::Close() {
  offers.clear();
  // Ends anything the cursor is still carrying before the window goes away.
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  if (zeb_MonthCard_info_type == this) zeb_MonthCard_info_type = nullptr;
  // Without a window manager nothing can free it after the event that closes it: it is only hidden.
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  // Taken out of the window list first, then queued and not deleted at once, because Close runs
  // inside the click handlers of this window and of its close button.
  qo_MenuHandler->RemoveWindow(this);
  qo_MenuHandler->QueueFree(this);
}

// A price form that is already open is used again, so pressing the button twice gives one form
// with its first field focused. The market window stays open behind it.
void Tzeb_MonthCard_info_type::OpenSellWindow() {
  if (zeb_InputPriceForm == nullptr) {
    zeb_InputPriceForm = new Tzeb_InputPriceForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_InputPriceForm);
  }
  zeb_InputPriceForm->FocusField(0);
}

void Tzeb_MonthCard_info_type::OpenMall() {
  if (SpecialFunctionServices != nullptr)
    SpecialFunctionServices->OpenFeatureWindow(TFeatureWindow::Store, {});
  Close();
}

void Tzeb_MonthCard_info_type::CancelSale() {
  // The own sale is recognised by comparing seller ids, and the first match in the list is the one
  // withdrawn.
  const int32_t own = qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
  const auto found = std::find_if(offers.begin(), offers.end(),
                                  [own](const TMonthCardOffer& offer) { return offer.sellerId == own; });
  if (found == offers.end()) {
    PostTicker(GB("你并未贩卖储值卡"));
    return;
  }
  // The kind picks the request family: kind 0 withdraws with 60 and buys with 61, kind 1 withdraws
  // with 66 and buys with 67.
  if (found->kind == 0) SendMarketMessage(60, {});
  if (found->kind == 1) SendMarketMessage(66, {});
  // Has to stay last: Close empties offers, and found points into it.
  Close();
}

void Tzeb_MonthCard_info_type::Buy() {
  if (rowCount <= 0) return;
  // Tested against offers itself, because the selection is an index into the whole list and is -1
  // after each new list.
  if (selectedRow < 0 || selectedRow >= static_cast<int32_t>(offers.size())) {
    PostTicker(GB("请选择欲购买的储值卡"));
    return;
  }
  const TMonthCardOffer& offer = offers[static_cast<size_t>(selectedRow)];
  // Without an own character both the held count and the money are 0. An offer that asks for no
  // items has itemCount 0 and passes the item test even then.
  const int32_t held =
      qo_Role != nullptr ? qo_Role->CountItemVariant(offer.itemId, offer.itemSecond, offer.itemGrade) : 0;
  const int64_t money = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  const bool moneyShort = offer.price >= 0 && money < offer.price;
  // One message covers all three reasons. With 500 money and a price of 600 the ticker text
  // appears, nothing is sent, and the window stays open with its selection.
  if (moneyShort || held < offer.itemCount || offer.sellerId <= 0) {
    PostTicker(GB("金额或所需物品数量不足"));
    return;
  }
  const std::string seller = Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(offer.sellerId));
  if (offer.kind == 0) SendMarketMessage(61, seller);
  if (offer.kind == 1) SendMarketMessage(67, seller);
  // offer is a reference into offers, which Close empties, so the request must be queued before
  // this call.
  Close();
}

void Tzeb_MonthCard_info_type::ScrollUp() {
  if (topRow > 0) --topRow;
  Recount();
  PlaceThumb();
}

void Tzeb_MonthCard_info_type::ScrollDown() {
  // With a page or less of rows the right side is zero or negative, so topRow stays put; otherwise
  // it stops where the last row sits at the bottom of the page.
  if (topRow < rowCount - kPageRows) ++topRow;
  Recount();
  PlaceThumb();
}

// Maps topRow onto the thumb's track. With four rows more than a page, topRow = 1 puts the thumb a
// quarter of the way down; multiplying before dividing keeps the fraction that integer division
// would lose. A list that fits on one page leaves the thumb at the top, which also avoids dividing
// by zero steps.
void Tzeb_MonthCard_info_type::PlaceThumb() {
  int32_t position = kThumbTop;
  if (rowCount > kPageRows) {
    const int32_t steps = rowCount - kPageRows;
    // The min keeps the thumb on its track when a shorter list has arrived and topRow is still
    // larger than the new number of steps.
    position = kThumbTop + (kThumbBottom - kThumbTop) * std::min(topRow, steps) / steps;
  }
  thumb->SetBounds(thumb->left, position, thumb->width, thumb->height);
}

// The inverse of PlaceThumb: with four rows more than a page, a thumb halfway down gives topRow =
// 2. The division rounds down, so the last position is reached only with the thumb at the very
// bottom.
void Tzeb_MonthCard_info_type::ThumbDragged() {
  if (rowCount <= kPageRows) return;
  topRow = (rowCount - kPageRows) * (thumb->Position() - kThumbTop) / (kThumbBottom - kThumbTop);
  Recount();
}

// Gives the five columns of one visible row with x positions relative to the window. A row outside
// the list gives five empty texts, which the drawing code skips.
std::array<TMonthCardRowText, 5> Tzeb_MonthCard_info_type::RowTexts(int32_t screenRow, bool hovered) const {
  std::array<TMonthCardRowText, 5> texts{};
  const int32_t index = screenRow + topRow;
  if (index < 0 || index >= static_cast<int32_t>(offers.size())) return texts;
  const TMonthCardOffer& offer = offers[static_cast<size_t>(index)];
  // The number counts places on the screen, so the top visible row is 1 wherever the list is
  // scrolled.
  texts[0] = {40, kRowWrap, Format("%d", screenRow + 1) + "." + TrimBlanks(offer.sellerName)};
  texts[1] = NumberColumn(224, offer.points, GB("点"));
  texts[2] = NumberColumn(284, offer.days, GB("天"));
  texts[3] = NumberColumn(374, offer.price, GB("两"));
  if (offer.itemId < 1)
    texts[4] = {424, kRowWrap, GB("无")};
  else if (hovered)
    texts[4] = {416, 80, RequiredItemText(offer)};
  else
    texts[4] = {416, kRowWrap, GB("需要")};
  return texts;
}

// Returns the screen row under a point, or -1. Rows step by 21 pixels but react on 17, so a point
// in the gap between two rows hits neither: with the window's top at 40, row 0 takes y 120 to 136
// and row 1 starts at 141.
int32_t Tzeb_MonthCard_info_type::ScreenRowAt(int32_t x, int32_t y) const {
  for (int32_t r = 0; r < visibleRows; ++r) {
    const int32_t rowY = top + kFirstRowY + kRowStep * r;
    if (InClosedRect(TRect{left + 45, rowY, left + 450, rowY + 16}, x, y)) return r;
  }
  return -1;
}

// Draws what lies beneath the rows; PaintAndHitTest adds the rows afterwards. The column headings
// appear only when there are offers, otherwise a notice takes their place.
void Tzeb_MonthCard_info_type::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(listPicture_, left + 24, top + 40, true);
  DrawWidgetText(2, left + 200, top + 15, 1, 0x07FF, 0, kMarketWrap, kMarketLine, GB("储值交易"));
  if (rowCount <= 0) {
    DrawWidgetText(0, left + 180, top + 130, 1, 0xF81F, 0, kMarketWrap, kMarketLine, GB("尚未有储值卡交易"),
                   1);
  } else {
    static constexpr std::array<int32_t, 5> kHeaderX{84, 210, 270, 330, 410};
    const std::array<std::string_view, 5> headers{GB("卖家名称"), GB("点数"), GB("天数"), GB("所需价格"),
                                                  GB("+物品")};
    for (size_t i = 0; i < headers.size(); ++i)
      DrawWidgetText(0, left + kHeaderX[i], top + 55, 1, 0xFE04, 0, kMarketWrap, kMarketLine, headers[i], 1);
  }
  const auto& buttons = MarketTextButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Fixed screen coordinates, like the click rectangles: these texts do not move with left and
    // top.
    const int32_t x = 332 + 104 * static_cast<int32_t>(i);
    DrawWidgetText(0, x, 456, 1, kColourGreen, 0, kMarketWrap, kMarketLine, buttons[i].text, 1);
    DrawInterfacePicturePart(underline_, x, 474, TRect{0, 0, 86, 2}, true);
  }
}

void Tzeb_MonthCard_info_type::DrawRow(int32_t screenRow, bool hovered, uint16_t colour, uint16_t back,
                                       bool itemHint) {
  const int32_t rowY = top + kFirstRowY + kRowStep * screenRow;
  // A back colour of 0 stands for no background and switches to mode 1, so 0 itself cannot be
  // chosen as a row's background here.
  const uint8_t mode = back != 0 ? 0 : 1;
  for (const TMonthCardRowText& text : RowTexts(screenRow, hovered)) {
    if (text.text.empty()) continue;
    DrawWidgetText(0, left + text.x, rowY, mode, colour, back, text.wrap, kMarketLine, text.text);
  }
  // Reads offers directly, so the caller may ask for the hint only for a row that exists.
  if (itemHint) {
    const TMonthCardOffer& offer = offers[static_cast<size_t>(screenRow + topRow)];
    DrawWidgetText(0, left + 316, top + 20, 1, kColourGreen, 0, 280, kMarketLine, RequiredItemText(offer), 1);
  }
}

void Tzeb_MonthCard_info_type::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The hovered row is found anew at each paint from the mouse position, with the same test a
  // click uses, so the highlighted row is the one a click selects.
  const int32_t hovered = ScreenRowAt(manager.MouseX(), manager.MouseY());
  for (int32_t r = 0; r < visibleRows; ++r) {
    if (r == hovered) {
      const bool needsItem = offers[static_cast<size_t>(r + topRow)].itemId >= 1;
      DrawRow(r, true, kColourYellow, kColourRed, needsItem);
    } else {
      DrawRow(r, false, kColourWhite, 0, false);
    }
  }
  // The selected offer once more in yellow, when it is on the screen.
  const int32_t selectedScreenRow = selectedRow - topRow;
  if (selectedRow >= 0 && selectedScreenRow >= 0 && selectedScreenRow < visibleRows) {
    std::array<TMonthCardRowText, 5> texts = RowTexts(selectedScreenRow, false);
    // When an item is required, the row's last column already shows either the short word or,
    // under the mouse, the item's text. Drawing the short word again would lay it over the longer
    // one.
    if (offers[static_cast<size_t>(selectedRow)].itemId != 0) texts[4].text.clear();
    const int32_t rowY = top + kFirstRowY + kRowStep * selectedScreenRow;
    for (const TMonthCardRowText& text : texts)
      if (!text.text.empty())
        DrawWidgetText(0, left + text.x, rowY, 1, kColourYellow, 0, text.wrap, kMarketLine, text.text);
  }
  // The child controls are painted last, so that they lie above the rows and pictures.
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

// The text buttons are tested first and end the handling, so pressing Buy cannot change the
// selection it acts on. A click that hits neither a button nor a row keeps the current selection.
void Tzeb_MonthCard_info_type::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const auto& buttons = MarketTextButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!InClosedRect(buttons[i].click, x, y)) continue;
    switch (i) {
      case 0:
        OpenSellWindow();
        break;
      case 1:
        CancelSale();
        break;
      case 2:
        Buy();
        break;
      default:
        OpenMall();
        break;
    }
    return;
  }
  const int32_t r = ScreenRowAt(x, y);
  // Stored as an index into the whole list, so the selection stays with its offer while the list
  // scrolls.
  if (r >= 0) selectedRow = r + topRow;
}

// Each message replaces the whole list. An empty one still opens the window, which then shows the
// notice that there are no offers.
void ReceivePointCardMarket(std::string_view rows) {
  if (zeb_MonthCard_info_type == nullptr) {
    zeb_MonthCard_info_type = new Tzeb_MonthCard_info_type;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_MonthCard_info_type);
  }
  Tzeb_MonthCard_info_type& market = *zeb_MonthCard_info_type;
  market.ClearRows();
  // Only whole rows count: data for two rows and three further bytes gives two rows, and the rest
  // is ignored.
  const size_t whole = rows.size() / Tzeb_MonthCard_info_type::kRowBytes;
  for (size_t i = 0; i < whole; ++i)
    market.AddRow(rows.substr(i * Tzeb_MonthCard_info_type::kRowBytes, Tzeb_MonthCard_info_type::kRowBytes));
  // AddRow only appends; until this call the counts are still the zeros left by ClearRows and no
  // row would be drawn.
  market.Recount();
}
