// The recharge-card, gift choice and top-up windows of an expired account.
#include "tools/card_recharge_forms.h"

#include <array>
#include <limits>

#include "common/format.h"
#include "common/game_texts.h"
#include "common/text_utils.h"
#include "hud/account_window_parts.h"
#include "link/message_packer.h"
#include "login/login_stage_services.h"
#include "login/recharge_forms.h"
#include "login/stage_hooks.h"
#include "platform/colours16.h"
#include "services/events.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "tools/real_name_form.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Takes a card and password from the player and leads them to a list question, a gift choice, a
// top-up window or straight to a card request. Confirm of the card window empties the editors,
// gives up the window and lets ChooseRoad pick by prefix and number. The global pointers below
// tell whether a window can be reused or must be made, and each destructor clears its own. Card
// and password texts are wiped as soon as a step is done with them, so the order of use and wipe
// matters throughout.
Tqo_SaveMonthCardForm* qo_SaveMonthCardForm = nullptr;
Tqo_ShoesOrDrug* qo_ShoesOrDrug = nullptr;
Tqo_MonthCardForm2* qo_MonthCardForm2 = nullptr;

namespace {

constexpr uint16_t kTextColour = kColourNearBlack;
constexpr uint16_t kHoverText = kColourBlue;
constexpr uint16_t kHoverBack = kColourGreen;
constexpr uint16_t kChosenColour = kColourRed;
constexpr int32_t kCardEditorBytes = 16;
constexpr int32_t kTopUpEditorBytes = 10;
// The general list window's recharge questions.
constexpr int32_t kListKind = 255;
constexpr int32_t kGfQuestion = 135;
constexpr int32_t kGdQuestion = 134;
// Cards of prefix "GD" above this number and of "GH" strictly between the two bounds.
constexpr int64_t kGdDirectAbove = 253100;
// Both bounds are excluded: 426200 is the first number that gets the gift choice and 475595 the
// last.
constexpr int64_t kGhGiftAbove = 426199;
constexpr int64_t kGhGiftBelow = 475596;

// Indexed from 1, like chosenGift and the result of GiftAt, where 0 means no gift.
constinit const TextTable<1, 2> kGiftsOfKind1{"无敌落跑鞋", "避晕药"};
constinit const TextTable<1, 2> kGiftsOfKind2{"迷宫记录仪", "无敌落跑鞋"};

// Exists for its initialiser, which registers the three factories under their class names. The &&
// chain stops at the first registration that yields false.
const bool kRegistered =
    RegisterWindowFactory("Tqo_SaveMonthCardForm",
                          []() -> Tqo_GrBasic* { return new Tqo_SaveMonthCardForm; }) &&
    RegisterWindowFactory("Tqo_ShoesOrDrug", []() -> Tqo_GrBasic* { return new Tqo_ShoesOrDrug; }) &&
    RegisterWindowFactory("Tqo_MonthCardForm2", []() -> Tqo_GrBasic* { return new Tqo_MonthCardForm2; });

template <typename TButton>
TButton* MakeButton(Tqo_Form* parent, int32_t left, int32_t top, std::string_view picture) {
  return MakePictureButton<TButton>(parent, left, top, 48, 20, picture);
}

template <typename TEditor>
TEditor* MakeEditor(Tqo_Form* parent, int32_t top, int32_t maxBytes) {
  return MakeAccountEditor<TEditor>(parent, 48, top, 132, maxBytes, "yes003");
}

// A decimal integer with an optional sign, as a whole: false for anything else or beyond 32 bits.
bool ReadCardNumber(std::string_view text, int64_t& value) {
  size_t at = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    at = 1;
  }
  // Refuses an empty text and a lone sign.
  if (at >= text.size()) return false;
  int64_t number = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') return false;
    number = number * 10 + (text[at] - '0');
    // Tested after each digit, so a long row of digits cannot overflow the 64-bit number. The
    // limit is one above the 32-bit maximum to let -2147483648 through; +2147483648 also passes
    // here and is refused by the range test at the end.
    if (number > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  value = negative ? -number : number;
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// The card request (message 120 of the recharge tools). It is the only road on which the login's answer
// watchdog may be armed, and only once the request has gone out; without the recharge tools the player is
// told so and gets the card window back.
void SendCardRequest(const std::string& card, const std::string& password, uint8_t kind, bool armWatchdog) {
  if (RechargeServices == nullptr) {
    ShowLoginMessage(GB("充值功能暂时未开放"), [] { OpenRechargeCardWindow(); });
    return;
  }
  RechargeServices->SendPointCardRecharge(card, password, kind);
  if (armWatchdog && ShellServices != nullptr) ShellServices->ArmAnswerWatchdog();
}

}  // namespace

// --- Tqo_SaveMonthCardForm

Tqo_SaveMonthCardForm::Tqo_SaveMonthCardForm() {
  PlaceAccountWindow(*this, 250, 150, 254, 240);
  background_ = FindInterfacePictureId("add002");
  cardEditor = MakeEditor<Tqo_Editor>(this, 80, kCardEditorBytes);
  passwordEditor = MakeEditor<Tqo_PasswdEditor>(this, 134, kCardEditorBytes);
  // Enter and Tab both lead from the card to the password. There Enter confirms, while Tab goes
  // back to the card.
  cardEditor->onEnter =
      cardEditor->onTab = [this](TObject*, uint16_t&, TShiftState) { FocusElement(passwordEditor); };
  passwordEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  passwordEditor->onTab = [this](TObject*, uint16_t&, TShiftState) { FocusElement(cardEditor); };
  okButton = MakeButton<Tqo_ModalButton>(this, 35, 186, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeButton<Tqo_ModalButton>(this, 148, 186, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { QuitFromCardWindow(); };
}

Tqo_SaveMonthCardForm::~Tqo_SaveMonthCardForm() {
  WipeEditors();
  // Confirm drops the pointer before this window is freed, and a road may already have stored a
  // new window in it. Only a pointer to this very window is cleared.
  if (qo_SaveMonthCardForm == this) qo_SaveMonthCardForm = nullptr;
}

void Tqo_SaveMonthCardForm::WipeEditors() {
  WipeEditor(*cardEditor);
  WipeEditor(*passwordEditor);
}

void Tqo_SaveMonthCardForm::Open() {
  WipeEditors();
  FocusElement(cardEditor);
  if (ShellServices != nullptr) ShellServices->ClearAnswerWatchdog();
}

void Tqo_SaveMonthCardForm::QuitFromCardWindow() {
  WipeEditors();
  if (ShellServices != nullptr) ShellServices->QuitGame();
}

// Both texts must hold at least two bytes, or substr would throw; Confirm pads them to ten. The
// prefix is compared in upper case and the rest must be a whole number once its blanks are
// trimmed. "gd123" gives prefix "GD", number 123 and digits "00000123"; as 123 is not above
// 253100, it leads to question 134 with the text "GD00000123@#@" and the padded password.
void Tqo_SaveMonthCardForm::ChooseRoad(const std::string& card10, const std::string& password10) {
  const std::string prefix = UpperCaseGbText(card10.substr(0, 2));
  int64_t number = 0;
  const bool isNumber = ReadCardNumber(TrimBlanks(card10.substr(2)), number);
  const std::string digits = isNumber ? Format("%.8d", static_cast<int32_t>(number)) : std::string();
  if (isNumber && (prefix == "GF" || (prefix == "GD" && number <= kGdDirectAbove))) {
    std::string text = prefix + digits + "@#@" + password10;
    if (ListWindowServices != nullptr)
      ListWindowServices->ShowServerChoiceList(kListKind, prefix == "GF" ? kGfQuestion : kGdQuestion, text);
    // The joined text contains the password, so this local copy is wiped once the list has been
    // asked for.
    WipeBytes(text);
  } else if (isNumber && prefix == "GD") {
    // Reached by "GD" numbers from 253101 on, since the branch before took the lower ones. The
    // request goes out with kind 0 and leaves the watchdog alone.
    SendCardRequest(card10, password10, 0, false);
  } else if (isNumber && prefix == "GH" && number > kGhGiftAbove && number < kGhGiftBelow) {
    // A "GH" number outside the bounds does not come here but falls to the plain request at the
    // end.
    if (qo_ShoesOrDrug == nullptr) {
      qo_ShoesOrDrug = new Tqo_ShoesOrDrug;
      if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_ShoesOrDrug);
    }
    qo_ShoesOrDrug->Open(card10, password10, 2);
  } else if (isNumber && (prefix == "TD" || prefix == "JF" || prefix == "TE")) {
    if (qo_MonthCardForm2 == nullptr) {
      qo_MonthCardForm2 = new Tqo_MonthCardForm2;
      if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_MonthCardForm2);
    }
    qo_MonthCardForm2->Open();
    // Set after Open, which wipes the kept texts. The prefix is kept as typed, not in upper case,
    // while the number takes its eight-digit form.
    qo_MonthCardForm2->keptCard = card10.substr(0, 2) + digits;
    qo_MonthCardForm2->keptPassword = password10;
  } else {
    // Takes unknown prefixes and any card whose rest is not a number, even behind a known prefix.
    // The texts go out with their padding, and this is the one direct request here that arms the
    // watchdog.
    SendCardRequest(card10, password10, 0, true);
  }
}

void Tqo_SaveMonthCardForm::Confirm() {
  // The texts are copied out before the editors are wiped, because the road below still needs
  // them.
  std::string card = cardEditor->Text();
  std::string password = passwordEditor->Text();
  TWipeOnExit wipeCard(card);
  TWipeOnExit wipePassword(password);
  WipeEditors();
  // The window goes on every road (before a road may open it again); the next use makes a new one.
  if (qo_SaveMonthCardForm == this) qo_SaveMonthCardForm = nullptr;
  // Queued rather than deleted: this runs inside a handler of the window's own button or editor,
  // and ChooseRoad is still called on the object below.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueFree(this);
  // The editors are made with a limit of 16 bytes but a field has 10. A card of 11 bytes is
  // therefore sent as typed, without being sorted into a road and without the watchdog.
  if (card.size() > kFieldBytes || password.size() > kFieldBytes) {
    SendCardRequest(card, password, 0, false);
    return;
  }
  // Brings both texts to exactly ten bytes: "AB12" gets six blanks. ChooseRoad relies on this
  // length.
  card.resize(kFieldBytes, ' ');
  password.resize(kFieldBytes, ' ');
  ChooseRoad(card, password);
}

void Tqo_SaveMonthCardForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawAccountLabel(left + 34, top + 20, 180, GB("帐号已到期，请重新储值"));
  DrawAccountLabel(left + 34, top + 70, 192, GB("请输入储值卡卡号"));
  DrawAccountLabel(left + 34, top + 124, 192, GB("请输入储值卡密码"));
}

void OpenRechargeCardWindow() {
  // An existing window is reused and only emptied by Open; after Confirm the pointer is null, so a
  // new one is made.
  if (qo_SaveMonthCardForm == nullptr) {
    qo_SaveMonthCardForm = new Tqo_SaveMonthCardForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_SaveMonthCardForm);
  }
  qo_SaveMonthCardForm->Open();
}

// --- Tqo_ShoesOrDrug

Tqo_ShoesOrDrug::Tqo_ShoesOrDrug() {
  PlaceAccountWindow(*this, 300, 200, 194, 133);
  background_ = FindInterfacePictureId("add009");
  okButton = MakeButton<Tqo_ModalButton>(this, 30, 89, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeButton<Tqo_ModalButton>(this, 112, 89, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { BackToCardWindow(); };
}

Tqo_ShoesOrDrug::~Tqo_ShoesOrDrug() {
  WipeKept();
  if (qo_ShoesOrDrug == this) qo_ShoesOrDrug = nullptr;
}

void Tqo_ShoesOrDrug::WipeKept() {
  WipeText(cardText);
  WipeText(passwordText);
}

void Tqo_ShoesOrDrug::Open(const std::string& card, const std::string& password, uint8_t kind) {
  WipeKept();
  cardText = card;
  passwordText = password;
  giftKind = kind;
  // The window is kept between uses, so the choice of the last time must be set back.
  chosenGift = 1;
  FocusElement(okButton);
  // Confirm and BackToCardWindow each end this modality; a new way out of the window has to do the
  // same.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void Tqo_ShoesOrDrug::Confirm() {
  // The button hides the window; its modality ends with the choice.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  // The request reads the kept texts by reference, so the wipe must come after it. What is sent as
  // the kind is the chosen gift, 1 or 2; giftKind only selects the list of names.
  SendCardRequest(cardText, passwordText, static_cast<uint8_t>(chosenGift), true);
  WipeKept();
}

void Tqo_ShoesOrDrug::BackToCardWindow() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  WipeKept();
  // Confirm of the card window has given that window up, so this normally makes a new, empty one.
  OpenRechargeCardWindow();
}

const std::string& Tqo_ShoesOrDrug::GiftText(int32_t gift) const {
  // Kind 2 has its own list; every other value gets the first one.
  return giftKind == 2 ? kGiftsOfKind2[gift] : kGiftsOfKind1[gift];
}

int32_t Tqo_ShoesOrDrug::GiftAt(int32_t x, int32_t y) const {
  for (int32_t gift = 1; gift <= 2; ++gift) {
    const auto length = static_cast<int32_t>(GiftText(gift).size());
    // Each line is 8 pixels wide per byte of text plus 2, and 16 high. With left 300 and top 200,
    // a name of 10 bytes is hit for x from 340 to 421, and y from 240 to 255 for gift 1 or 260 to
    // 275 for gift 2. The four rows between belong to neither. Paint uses the same origin and
    // width, so the two must change together.
    if (x >= left + 40 && x < left + 40 + 8 * length + 2 && y >= top + 20 * gift + 20 &&
        y < top + 20 * gift + 36)
      return gift;
  }
  return 0;
}

void Tqo_ShoesOrDrug::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawAccountLabel(left + 40, top + 20, 192, GB("请点选赠送道具"));
  const int32_t hovered =
      qo_MenuHandler != nullptr ? GiftAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : 0;
  for (int32_t gift = 1; gift <= 2; ++gift) {
    const std::string& text = GiftText(gift);
    const auto wrap = static_cast<int32_t>(8 * text.size() + 2);
    uint16_t colour = kTextColour;
    uint16_t back = 0;
    // Tested before the hover, so the chosen line keeps its colour under the mouse.
    if (gift == chosenGift) {
      colour = kChosenColour;
    } else if (gift == hovered) {
      colour = kHoverText;
      back = kHoverBack;
    }
    DrawWidgetText(0, left + 40, top + 20 + 20 * gift, 1, colour, back, wrap, 18, text);
  }
}

void Tqo_ShoesOrDrug::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t gift = GiftAt(x, y);
  // A click beside the lines leaves the choice as it was.
  if (gift != 0) chosenGift = gift;
}

// --- Tqo_MonthCardForm2

Tqo_MonthCardForm2::Tqo_MonthCardForm2() {
  PlaceAccountWindow(*this, 250, 150, 254, 240);
  background_ = FindInterfacePictureId("add002");
  accountEditor = MakeEditor<Tqo_Editor>(this, 80, kTopUpEditorBytes);
  passwordEditor = MakeEditor<Tqo_PasswdEditor>(this, 134, kTopUpEditorBytes);
  accountEditor->onEnter =
      accountEditor->onTab = [this](TObject*, uint16_t&, TShiftState) { FocusElement(passwordEditor); };
  passwordEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  passwordEditor->onTab = [this](TObject*, uint16_t&, TShiftState) { FocusElement(accountEditor); };
  okButton = MakeButton<Tqo_ModalButton>(this, 35, 186, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeButton<Tqo_ModalButton>(this, 148, 186, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { Cancel(); };
}

Tqo_MonthCardForm2::~Tqo_MonthCardForm2() {
  WipeAll();
  // Cancel may have cleared the pointer already, and a newer window may be stored there by the
  // time this one is freed.
  if (qo_MonthCardForm2 == this) qo_MonthCardForm2 = nullptr;
}

void Tqo_MonthCardForm2::WipeAll() {
  WipeEditor(*accountEditor);
  WipeEditor(*passwordEditor);
  WipeText(keptCard);
  WipeText(keptPassword);
}

void Tqo_MonthCardForm2::Open() {
  // Also wipes the kept card and password, so a caller must set them after this call.
  WipeAll();
  FocusElement(accountEditor);
}

void Tqo_MonthCardForm2::Confirm() {
  WipeAll();
}

void Tqo_MonthCardForm2::Cancel() {
  WipeAll();
  // Cleared at once although the freeing is only queued, so that the next top-up card makes a new
  // window instead of reopening this one.
  if (qo_MonthCardForm2 == this) qo_MonthCardForm2 = nullptr;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueFree(this);
}

void Tqo_MonthCardForm2::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawAccountLabel(left + 34, top + 20, 180, GB("设定受储值玩家资料"));
  DrawAccountLabel(left + 34, top + 70, 192, GB("请输入受储值人帐号"));
  DrawAccountLabel(left + 34, top + 124, 192, GB("请输入受储值人密码"));
}

void InstallAccountWindowHooks() {
  StageHooks.openMonthCardWindow = [] { OpenRechargeCardWindow(); };
  StageHooks.openIdentityWindow = [] { OpenRealNameWindow(); };
  StageHooks.closeIdentityWindow = [] { CloseRealNameWindow(); };
}
