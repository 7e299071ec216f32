// The play-card window.
#include "tools/month_card_form.h"

#include "common/format.h"
#include "common/game_texts.h"
#include "common/payment_settings.h"
#include "common/timers.h"
#include "hud/account_window_parts.h"
#include "hud/standard_dialogs.h"
#include "login/login_stage_services.h"
#include "login/recharge_forms.h"
#include "platform/colours16.h"
#include "platform/system_browser.h"
#include "services/actor_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the play-card window, opens payment pages in the system browser and hands a typed card
// number and password to RechargeServices. OpenMonthCardForm makes the single window on first use
// and only focuses it afterwards. Each painting pass recomputes the hovered row before drawing,
// while a click looks up its row again from its own coordinates. Row clicks and the two large
// buttons all end in OpenPaymentPage, after testing a switch in the mask that ActorServices holds
// at that moment. Typed card data is wiped on OK, on closing and on destruction.
Tqo_MonthCardForm* qo_MonthCardForm = nullptr;

namespace {

constexpr uint8_t kSmall = 0;
constexpr uint8_t kLarge = 2;
// Serves both as the clickable width in RowAt and as the text width in Paint, so a change here
// moves both together.
constexpr int32_t kRowWidth = 180;
constexpr int32_t kEditorBytes = 18;

// x and y are offsets from the window's top left corner. The height bounds only the clickable
// area; Paint draws every row's text with a height of 18.
struct TPaymentRow {
  int32_t x;
  int32_t y;
  int32_t height;
  uint16_t payment;  // the switch that opens it
  const char* path;  // on the payment site of the settings
};

// The payment pages, on the payment site the settings name (never taken from the server): rows 1..3 are
// the ATM pages (point purchase, newcomers, order query), rows 4..5 the WebCard purchase agreement and
// the site's home page.
constexpr std::array<TPaymentRow, Tqo_MonthCardForm::kRowCount> kRows{{
    {170, 76, 16, kPaymentAtmSwitch, "/atm/buy"},
    {170, 92, 16, kPaymentAtmSwitch, "/atm/newcomer"},
    {170, 108, 16, kPaymentAtmSwitch, "/atm/orders"},
    {170, 166, 32, kPaymentWebCardSwitch, "/webcard/agreement"},
    {170, 200, 16, kPaymentWebCardSwitch, "/"},
}};

// Indexed from 1 by row number, unlike kRows, which is read at row - 1; both must keep the same
// order, or a caption would open another row's page.
constinit const TextTable<1, Tqo_MonthCardForm::kRowCount> kRowTexts{
    "·ATM购点", "·新手看这边", "·ATM订单查询", "·WebCard线上购卡        (市话、手机、ADSL等)",
    "·海外地区购卡"};

// A window made through this factory does not set qo_MonthCardForm, which is why the destructor
// compares the pointer before clearing it.
const bool kRegistered =
    RegisterWindowFactory("Tqo_MonthCardForm", []() -> Tqo_GrBasic* { return new Tqo_MonthCardForm; });

// Without ActorServices the mask is 0, so every switch counts as closed and each opening path ends
// in a notice.
uint16_t PaymentSwitches() {
  return ActorServices != nullptr ? ActorServices->PaymentKindsMask() : 0;
}

// The refusal of a closed payment switch.
void ClosedSwitchNotice(uint16_t payment) {
  PostTicker(payment == kPaymentAtmSwitch ? GB("ATM 充值功能暂时未开放") : GB("Webcard 充值功能暂时未开放"));
}

}  // namespace

// Rows count from 1 while the array counts from 0, so the range test must come before the
// subtraction: row 0 would otherwise become a huge index.
std::string PaymentPageAddress(int32_t row) {
  if (row < 1 || row > Tqo_MonthCardForm::kRowCount) return {};
  return PaymentAddress(kRows[static_cast<size_t>(row - 1)].path);
}

Tqo_MonthCardForm::Tqo_MonthCardForm() {
  PlaceAccountWindow(*this, 115, 76, 570, 449);
  background_ = FindInterfacePictureId("lote06");
  refreshButton = MakePictureButton<Tqo_Button>(this, 310, 245, 66, 28, "mcdfresh");
  refreshButton->onClick = [this](TObject*, int32_t) { Refresh(); };
  closeBox = MakePictureButton<Tqo_ModalButton>(this, 534, 5, 16, 16, "cls002");
  // The close box hides the window itself; what was typed does not stay behind.
  closeBox->onClick = [this](TObject*, int32_t) { WipeEditors(); };
  atmButton = MakePictureButton<Tqo_ModalButton2>(this, 30, 70, 128, 64, "Mcd001");
  // The tag is the row that the button opens: 1 is the first ATM page, and 4 on the other button
  // is the first WebCard page. Reordering kRows means changing these tags too.
  atmButton->tag = 1;
  atmButton->onClick = [this](TObject*, int32_t) { AtmButtonPress(); };
  webCardButton = MakePictureButton<Tqo_ModalButton2>(this, 30, 160, 128, 64, "Mcd003");
  webCardButton->tag = 4;
  webCardButton->onClick = [this](TObject*, int32_t) { WebCardButtonPress(); };
  cardEditor = MakeAccountEditor<Tqo_Editor>(this, 340, 90, 152, kEditorBytes, "cwugon26");
  passwordEditor = MakeAccountEditor<Tqo_PasswdEditor>(this, 340, 160, 152, kEditorBytes, "cwugon26");
  okButton = MakePictureButton<Tqo_ModalButton>(this, 360, 206, 48, 20, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 420, 206, 48, 20, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
}

// The wipe runs in this body, before the base class destructor, because it still dereferences both
// editor pointers.
Tqo_MonthCardForm::~Tqo_MonthCardForm() {
  WipeEditors();
  if (qo_MonthCardForm == this) qo_MonthCardForm = nullptr;
}

void Tqo_MonthCardForm::WipeEditors() {
  WipeEditor(*cardEditor);
  WipeEditor(*passwordEditor);
}

void Tqo_MonthCardForm::Open() {
  FocusElement(atmButton);
}

// Wiping comes before hiding, so a window that is kept and opened again starts with empty editors.
void Tqo_MonthCardForm::Close() {
  WipeEditors();
  CloseModalWindow(*this);
}

// With a mask of 0x20 a click on row 4 passes its own test for 0x20 but ends here with the ATM
// notice; a mask of 0x30 lets it reach the browser.
void Tqo_MonthCardForm::OpenPaymentPage(int32_t row) {
  if (row < 1 || row > kRowCount) return;
  // Every page, the WebCard ones included, opens only while the ATM switch is on: the callers test the
  // row's own switch before.
  if ((PaymentSwitches() & kPaymentAtmSwitch) == 0) {
    ClosedSwitchNotice(kPaymentAtmSwitch);
    return;
  }
  const std::string address = PaymentPageAddress(row);
  if (address.empty()) {
    PostTicker(GB("充值网址尚未设定"));
    return;
  }
  OpenInSystemBrowser(address);
}

void Tqo_MonthCardForm::AtmButtonPress() {
  if ((PaymentSwitches() & kPaymentAtmSwitch) == 0) {
    ClosedSwitchNotice(kPaymentAtmSwitch);
    return;
  }
  OpenPaymentPage(atmButton->tag);
}

void Tqo_MonthCardForm::WebCardButtonPress() {
  if ((PaymentSwitches() & kPaymentWebCardSwitch) == 0) {
    ClosedSwitchNotice(kPaymentWebCardSwitch);
    return;
  }
  OpenPaymentPage(webCardButton->tag);
}

// A refused press leaves the timer alone, so impatient clicking does not lengthen the wait: after
// a request at 0 ms, a press at 3000 ms is refused and one at 6000 ms goes through. The timer is
// not a member of the window, so firstRefresh is what lets a new window refresh at once.
void Tqo_MonthCardForm::Refresh() {
  if (!firstRefresh && !RechargeRefreshTimer.HasElapsed(kRefreshMs)) {
    PostTicker(GB("还未到刷新时间"));
    return;
  }
  firstRefresh = false;
  RechargeRefreshTimer.Restart();
  if (RechargeServices != nullptr) RechargeServices->SendRechargeRefresh();
}

// The lengths are bytes, not characters, and both texts must pass: a number of 12 bytes with a
// password of 9 brings the message box and sends nothing.
void Tqo_MonthCardForm::Confirm() {
  const auto valid = [](const std::string& text) {
    const auto length = static_cast<int32_t>(text.size());
    return length >= kMinCardBytes && length <= kMaxCardBytes;
  };
  if (!valid(cardEditor->Text()) || !valid(passwordEditor->Text())) {
    if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(GB("卡片资料错误，请重新输入"));
  } else if (RechargeServices != nullptr) {
    RechargeServices->SendMonthCardRecharge(cardEditor->Text(), passwordEditor->Text(), 0);
  } else {
    PostTicker(GB("充值功能暂时未开放"));
  }
  // Must stay after the branches, since the request reads the texts straight from the editors.
  WipeEditors();
}

// The right and bottom edges are exclusive, so touching rows never share a point. With the window
// at left 115 and top 76, row 1 covers x 285 to 464 and y 152 to 167, and y 168 already belongs to
// row 2. The two pixels between rows 4 and 5 give -1.
int32_t Tqo_MonthCardForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t row = 1; row <= kRowCount; ++row) {
    const TPaymentRow& page = kRows[static_cast<size_t>(row - 1)];
    const int32_t rowLeft = left + page.x;
    const int32_t rowTop = top + page.y;
    if (x >= rowLeft && x < rowLeft + kRowWidth && y >= rowTop && y < rowTop + page.height) return row;
  }
  return -1;
}

void Tqo_MonthCardForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawWidgetText(kLarge, left + 213, top + 20, 1, kColourWhite, 0, 180, 18, GB("设定储值点数"));
  DrawWidgetText(kSmall, left + 340, top + 70, 1, kColourWhite, 0, 192, 18, GB("请输入储值卡卡号"));
  DrawWidgetText(kSmall, left + 340, top + 150, 1, kColourWhite, 0, 192, 18, GB("请输入储值卡密码"));
  // The points are read anew at each painting, so a refreshed balance appears without any call to
  // this window; without ActorServices 0 is shown.
  const int32_t points = ActorServices != nullptr ? ActorServices->OwnPoints() : 0;
  DrawWidgetText(kSmall, left + 190, top + 260, 1, kColourCyan, 0, 280, 18,
                 GB("点数:") + Format("%d", points));
  for (int32_t row = 1; row <= kRowCount; ++row) {
    const TPaymentRow& page = kRows[static_cast<size_t>(row - 1)];
    DrawWidgetText(kSmall, left + page.x, top + page.y, 1, row == hoveredRow ? kColourRed : kColourCyan, 0,
                   kRowWidth, 18, kRowTexts[row]);
  }
  DrawWidgetText(kSmall, left + 190, top + 315, 1, kColourYellow, 0, 520, 18, GB("本游戏支持：【Zentu】"));
  DrawWidgetText(kSmall, left + 34, top + 340, 1, kColourYellow, 0, 520, 18, GB("注意事项："));
  DrawWidgetText(kSmall, left + 34, top + 360, 1, kColourYellow, 0, 520, 18,
                 GB("1.使用ATM机制储值，最多可享8折优惠。"));
  DrawWidgetText(kSmall, left + 34, top + 380, 1, kColourYellow, 0, 520, 18,
                 GB("2.My Card每周一上午8点至9点30分为例行维护时间，将无法进行储值。"));
  DrawWidgetText(kSmall, left + 34, top + 400, 1, kColourYellow, 0, 520, 18,
                 GB("3.点选购点时，网页视窗可能会盖过游戏画面。"));
}

// The hovered row is set before Paint, which colours it red. The children are painted last so that
// the background picture does not cover the buttons and editors.
void Tqo_MonthCardForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  hoveredRow = RowAt(manager.MouseX(), manager.MouseY());
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// Tests the row's own switch first, so a closed WebCard row names WebCard in its notice rather
// than ATM.
void Tqo_MonthCardForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const uint16_t payment = kRows[static_cast<size_t>(row - 1)].payment;
  if ((PaymentSwitches() & payment) == 0) {
    ClosedSwitchNotice(payment);
    return;
  }
  OpenPaymentPage(row);
}

// The window switch is tested only on this path; OpenMonthCardForm itself opens without looking at
// the mask.
bool OpenMonthCardFromCommandMenu() {
  if ((PaymentSwitches() & kPaymentWindowSwitch) == 0) {
    PostTicker(GB("充值功能暂时未开放"));
    return false;
  }
  OpenMonthCardForm();
  return true;
}

// AddWindow belongs to the creation branch, so that opening the window again does not register it
// a second time.
void OpenMonthCardForm() {
  if (qo_MonthCardForm == nullptr) {
    qo_MonthCardForm = new Tqo_MonthCardForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_MonthCardForm);
  }
  qo_MonthCardForm->Open();
}
