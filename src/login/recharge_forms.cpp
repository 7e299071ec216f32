// The recharge choice, point-card and payment-code windows.
#include "login/recharge_forms.h"

#include "common/format.h"
#include "common/payment_settings.h"
#include "common/timers.h"
#include "login/login_stage_services.h"
#include "platform/colours16.h"
#include "services/actor_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Leads from a choice of payment way either to a card entry window, which checks and sends a
// number and password, or to a window that shows a payment code and the point balance. Windows are
// made on demand, kept in global pointers and reused while those are set. Sending and code
// pictures go through RechargeServices, the allowed payment kinds and the balance come from
// ActorServices, and either may be null. Opening ends by making the window modal, so closing has
// to end that modality as well.
TRechargeServices* RechargeServices = nullptr;
Tqo_SelectRechargeForm* qo_SelectRechargeForm = nullptr;
Tqo_UsePointCardForm* qo_UsePointCardForm = nullptr;
Tqo_PhoneRechargeForm* qo_PhoneRechargeForm = nullptr;
// Both timers are global, so their waiting periods run on when a payment window is freed and
// another is made.
TvoTime_New RechargeRefreshTimer;
TvoTime_New QrRetryTimer;

namespace {

constexpr uint16_t kTextColour = kColourNearBlack;
constexpr uint8_t kSmall = 0;
constexpr uint8_t kLarge = 2;
// The pointer over a close box.
constexpr int32_t kCloseCursorKind = 9;

// Without a window manager the new window stays unregistered, although the caller's global pointer
// already holds it.
void Register(Tqo_GrBasic* window) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(window);
}

// The three recharge windows lie at (242, 188) with a border of 8 and the third frame set.
void PlaceRechargeWindow(Tqo_Form& window, int32_t width, int32_t height) {
  window.SetBounds(242, 188, width, height);
  window.SetBorder(8);
  window.UseFrameStyle3();
}

template <typename TButton>
TButton* MakeButton(Tqo_Form* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                    std::string_view picture) {
  auto* button = new TButton(parent);
  button->SetBounds(left, top, width, height);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// The background of the point-card and payment windows: the picture, then its columns 180 to 260 at
// x 480 of the screen.
void PaintCardBackground(int32_t picture, int32_t left, int32_t top) {
  DrawInterfacePicture(picture, left, top, true);
  // The x here is absolute while the rest follows the window: at left 242 the strip begins 238
  // pixels into the window. A changed window position needs a new value here.
  DrawInterfacePicturePart(picture, 480, top, TRect{180, 0, 260, 240}, true);
}

void SetUpCardEditor(Tqo_Editor& editor, int32_t top) {
  // The limit takes the longest valid card number or password.
  SetUpEntryEditor(editor, 58, top, 152, 32, Tqo_UsePointCardForm::kMaxCardLength, 0);
  editor.pictureId = FindInterfacePictureId("cwugon26");
}

// The initialiser runs during static initialisation, for its side effect. Because && stops at the
// first false result, a later factory is registered only if those before it succeeded.
const bool kRegistered = RegisterWindowFactory("Tqo_SelectRechargeForm",
                                               []() -> Tqo_GrBasic* { return new Tqo_SelectRechargeForm; }) &&
                         RegisterWindowFactory("Tqo_UsePointCardForm",
                                               []() -> Tqo_GrBasic* { return new Tqo_UsePointCardForm; }) &&
                         RegisterWindowFactory("Tqo_PhoneRechargeForm",
                                               []() -> Tqo_GrBasic* { return new Tqo_PhoneRechargeForm; });

}  // namespace

// --- Tqo_SelectRechargeForm

Tqo_SelectRechargeForm::Tqo_SelectRechargeForm() {
  PlaceRechargeWindow(*this, 150, 50);
  background_ = FindInterfacePictureId("add002");
  pointCardButton = MakeButton<Tqo_ModalButton>(this, 20, 160, 48, 20, "dianka");
  pointCardButton->onClick = [this](TObject*, int32_t) { OpenPointCard(); };
  firstPaymentButton = MakeButton<Tqo_ModalButton>(this, 86, 160, 65, 20, "an_zhifubao");
  firstPaymentButton->onClick = [this](TObject*, int32_t) { OpenPayment(2); };
  secondPaymentButton = MakeButton<Tqo_ModalButton>(this, 168, 160, 48, 20, "an_weixin");
  secondPaymentButton->onClick = [this](TObject*, int32_t) { OpenPayment(4); };
}

// The comparison keeps the destruction of one instance from clearing a pointer that already names
// another.
Tqo_SelectRechargeForm::~Tqo_SelectRechargeForm() {
  if (qo_SelectRechargeForm == this) qo_SelectRechargeForm = nullptr;
}

void Tqo_SelectRechargeForm::Open() {
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->FocusWidget(firstPaymentButton);
  qo_MenuHandler->SetModal(true, this);
}

void Tqo_SelectRechargeForm::OpenPointCard() {
  if (qo_UsePointCardForm == nullptr) {
    qo_UsePointCardForm = new Tqo_UsePointCardForm;
    Register(qo_UsePointCardForm);
  }
  qo_UsePointCardForm->Open();
}

// Each payment kind is a single bit, 2 or 4, tested against the mask of allowed kinds. With mask
// 4, kind 2 gives 4 & 2 = 0 and is refused, while kind 4 passes; mask 6 admits both. Without
// ActorServices the mask is 0 and both are refused.
void Tqo_SelectRechargeForm::OpenPayment(uint8_t payKind) {
  const uint16_t mask = ActorServices != nullptr ? ActorServices->PaymentKindsMask() : 0;
  if ((mask & payKind) != payKind) {
    PostTicker(payKind == 2 ? GB("支付宝充值功能暂时未开放") : GB("微信充值功能暂时未开放"));
    return;
  }
  // The payment codes point at the payment site of the settings: without one there is nothing to show.
  if (!PaymentConfigured()) {
    PostTicker(GB("充值网址尚未设定"));
    return;
  }
  if (qo_PhoneRechargeForm == nullptr) {
    qo_PhoneRechargeForm = new Tqo_PhoneRechargeForm;
    Register(qo_PhoneRechargeForm);
  }
  // Set before opening, because Paint picks the caption and the code picture by it. A reused
  // window switches kind here too.
  qo_PhoneRechargeForm->payKind = payKind;
  qo_PhoneRechargeForm->Open();
}

void Tqo_SelectRechargeForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicturePart(background_, left, top, TRect{0, 0, 200, 100}, true);
  DrawWidgetText(kLarge, left + 60, top + 70, 1, kTextColour, 0, 280, 18, GB("充 值 选 择"));
}

void OpenRechargeChoice() {
  if (qo_SelectRechargeForm == nullptr) {
    qo_SelectRechargeForm = new Tqo_SelectRechargeForm;
    Register(qo_SelectRechargeForm);
  }
  qo_SelectRechargeForm->Open();
}

// --- Tqo_UsePointCardForm

Tqo_UsePointCardForm::Tqo_UsePointCardForm() {
  PlaceRechargeWindow(*this, 150, 240);
  background_ = FindInterfacePictureId("add002");
  numberEditor = new Tqo_Editor(this);
  SetUpCardEditor(*numberEditor, 80);
  passwordEditor = new Tqo_PasswdEditor(this);
  SetUpCardEditor(*passwordEditor, 134);
  // The inner handler captures the element by value, since the parameter is gone once the outer
  // lambda returns.
  const auto focus = [](Tqo_GrBasic* element) {
    return [element](TObject*, uint16_t&, TShiftState) {
      if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(element);
    };
  };
  // Enter and Tab both lead from number to password; from the password only Tab is wired, back to
  // the number.
  numberEditor->onEnter = numberEditor->onTab = focus(passwordEditor);
  passwordEditor->onTab = focus(numberEditor);
  okButton = MakeButton<Tqo_ModalButton>(this, 65, 186, 48, 20, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Submit(); };
  cancelButton = MakeButton<Tqo_Button>(this, 178, 186, 48, 20, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
}

Tqo_UsePointCardForm::~Tqo_UsePointCardForm() {
  WipeEditors();
  if (qo_UsePointCardForm == this) qo_UsePointCardForm = nullptr;
}

void Tqo_UsePointCardForm::WipeEditors() {
  WipeEditor(*numberEditor);
  WipeEditor(*passwordEditor);
}

// Wiping comes first, so a reused window never shows the number or password of an earlier entry.
void Tqo_UsePointCardForm::Open() {
  WipeEditors();
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->FocusWidget(numberEditor);
  qo_MenuHandler->SetModal(true, this);
}

// Hides the window without freeing it. The global pointer stays set, so the next OpenPointCard
// shows this same object again.
void Tqo_UsePointCardForm::Close() {
  WipeEditors();
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->SetWindowVisible(this, false);
}

// A refusal leaves the window open with its entries intact. The length limits are inclusive, count
// bytes and apply to number and password alike.
void Tqo_UsePointCardForm::Submit() {
  if (RechargeServices != nullptr && RechargeServices->BatchRechargeBusy()) {
    ShowLoginMessage(GB("内挂正在进行充值操作"));
    return;
  }
  const auto valid = [](const std::string& text) {
    const auto length = static_cast<int32_t>(text.size());
    return length >= kMinCardLength && length <= kMaxCardLength;
  };
  if (!valid(numberEditor->Text()) || !valid(passwordEditor->Text())) {
    ShowLoginMessage(GB("卡片资料错误，请重新输入"));
    return;
  }
  // Has to come before Close, which wipes both editors and would leave empty texts to send.
  if (RechargeServices != nullptr)
    RechargeServices->SendPointCardRecharge(numberEditor->Text(), passwordEditor->Text(), 0);
  // The window goes; its modality ends first, so that no input stays blocked by a window that is gone.
  Close();
  // Cleared now and not left to the destructor, because freeing is only queued: an OpenPointCard
  // in between must make a new window instead of reviving this one.
  if (qo_UsePointCardForm == this) qo_UsePointCardForm = nullptr;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueFree(this);
}

void Tqo_UsePointCardForm::Paint() {
  PaintCardBackground(background_, left, top);
  DrawWidgetText(kLarge, left + 90, top + 18, 1, kTextColour, 0, 280, 18, GB("设定储值点数"));
  // Each label sits 10 pixels above its editor (70 and 80, 124 and 134), so they have to be moved
  // together.
  DrawWidgetText(kSmall, left + 44, top + 70, 1, kTextColour, 0, 192, 18, GB("请输入储值卡卡号"));
  DrawWidgetText(kSmall, left + 44, top + 124, 1, kTextColour, 0, 192, 18, GB("请输入储值卡密码"));
}

// --- Tqo_PhoneRechargeForm

Tqo_PhoneRechargeForm::Tqo_PhoneRechargeForm() {
  PlaceRechargeWindow(*this, 300, 240);
  background_ = FindInterfacePictureId("add002");
  closeBox = MakeButton<Tqo_Button>(this, 270, 10, 16, 16, "cls002");
  closeBox->SetCursorKind(kCloseCursorKind);
  closeBox->onClick = [this](TObject*, int32_t) { CloseAndFree(); };
  refreshButton = MakeButton<Tqo_Button>(this, 116, 196, 48, 20, "shuaxin");
  refreshButton->onClick = [this](TObject*, int32_t) { Refresh(); };
}

Tqo_PhoneRechargeForm::~Tqo_PhoneRechargeForm() {
  if (qo_PhoneRechargeForm == this) qo_PhoneRechargeForm = nullptr;
}

void Tqo_PhoneRechargeForm::Open() {
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

// The first refresh of a window may skip the waiting time; later ones must wait for the shared
// timer. A refused press does not restart it, so repeated pressing does not lengthen the wait.
void Tqo_PhoneRechargeForm::Refresh() {
  if (!firstRefreshFree && !RechargeRefreshTimer.HasElapsed(kRefreshMs)) {
    PostTicker(GB("还未到刷新时间"));
    return;
  }
  firstRefreshFree = false;
  RechargeRefreshTimer.Restart();
  if (RechargeServices != nullptr) RechargeServices->SendRechargeRefresh();
}

void Tqo_PhoneRechargeForm::CloseAndFree() {
  // Freed through the queue: the close box that called this belongs to the window.
  if (qo_PhoneRechargeForm == this) qo_PhoneRechargeForm = nullptr;
  if (qo_MenuHandler == nullptr) return;
  // Modality ends before the window is hidden and queued, so that input is not held by a window on
  // its way out.
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->SetWindowVisible(this, false);
  qo_MenuHandler->QueueFree(this);
}

void Tqo_PhoneRechargeForm::Paint() {
  PaintCardBackground(background_, left, top);
  // Without ActorServices the balance counts as 0 and is therefore drawn in red.
  const int32_t points = ActorServices != nullptr ? ActorServices->OwnPoints() : 0;
  const std::string pointsText = GB("点数:") + std::to_string(points);
  DrawWidgetText(kSmall, left + 190, top + 206, 1, points == 0 ? kColourRed : kTextColour, 0, 280, 18,
                 pointsText);
  if (payKind == 2) {
    DrawWidgetText(kLarge, left + 105, top + 15, 1, kTextColour, 0, 280, 18, GB("支 付 宝"));
  } else {
    DrawWidgetText(kLarge, left + 115, top + 15, 1, kTextColour, 0, 280, 18, GB("微   信"));
  }
  // A negative id means there is no picture yet; 0 is a valid id.
  const int32_t code = RechargeServices != nullptr ? RechargeServices->QrPictureId(payKind) : -1;
  if (code >= 0) {
    DrawInterfacePicture(code, left + 79, top + 48, false);
  } else if (QrRetryTimer.HasElapsed(kQrRetryMs)) {
    // Painting itself drives the retries. Restarting before the attempt makes a failed one wait
    // the full interval too, instead of writing bitmaps on every paint. Pictures are loaded only
    // after the bitmaps were written, and a new code appears at the next paint at the earliest,
    // since the id was looked up above.
    QrRetryTimer.Restart();
    const uint16_t mask = ActorServices != nullptr ? ActorServices->PaymentKindsMask() : 0;
    if (mask != 0 && RechargeServices != nullptr && RechargeServices->WriteQrBitmaps())
      RechargeServices->LoadQrPictures();
  }
}
