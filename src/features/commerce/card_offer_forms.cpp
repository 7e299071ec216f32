// The card offer window of the point-card market and the stall money window: their checks and messages.
#include "features/commerce/card_offer_forms.h"

#include <algorithm>
#include <array>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/commerce/point_card_market.h"
#include "hud/account_window_parts.h"
#include "hud/control_form.h"
#include "items/item_table.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "services/actor_services.h"
#include "services/commerce_services.h"
#include "services/events.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Turns what the player types into one of two server messages: an offer of a stored-value card for
// items, money or both, or a withdrawal from the stall's cash box. Confirming reads the editors
// and either refuses, putting the focus back for another try, or queues the message and closes the
// window. Closing clears the matching global pointer before the window is queued for freeing, so
// the next opening starts with a new window. The card number, the password and the built offer are
// secrets and are wiped from the strings and editors that held them.
Tzeb_InputPriceForm* zeb_InputPriceForm = nullptr;
Tzeb_InputEditForm_Money* zeb_InputEditForm_Money = nullptr;

namespace {

// The own character's switch byte from the server.
bool ServerExtraSwitchOn() {
  return qo_Role != nullptr && qo_Role->ServerExtraSwitch != 0;
}

constexpr int32_t kCardOfferFamily = 155;
// The sub code follows the length of the final card number: 10 bytes give 59, 16 bytes give 65.
constexpr uint8_t kShortCardOffer = 59;
constexpr uint8_t kLongCardOffer = 65;
// Length of both number and password of a long card, and also the longest password accepted with a
// short one.
constexpr size_t kLongCardBytes = 16;
constexpr size_t kShortCardBytes = 10;
constexpr size_t kLeastPasswordBytes = 9;
// Must stay within 65535, since the count is sent as a 16-bit word.
constexpr int64_t kMostOfferedItems = 65000;
constexpr int64_t kMostOfferMoney = 6000000;
// Limits the sum of the money already carried and the amount withdrawn, not the amount alone.
constexpr int64_t kMostOwnMoney = 6000000;
constexpr uint8_t kStallWithdraw = 50;

// The ticker colour of the offer windows' own refusals.
constexpr int32_t kOfferNoticeColour = 2;

// An editor on a picture; the yellow ones draw 0xFFE0 on no background, the others keep the defaults.
template <typename TEditor>
TEditor* MakeOfferEditor(Tqo_Form* parent, int32_t left, int32_t top, int32_t width, int32_t maxBytes,
                         std::string_view picture, bool yellow) {
  auto* editor = new TEditor(parent);
  if (yellow) {
    SetUpEntryEditor(*editor, left, top, width, 32, maxBytes, 0);
  } else {
    editor->SetBounds(left, top, width, 32);
    editor->SetMaxLength(maxBytes);
  }
  editor->pictureId = FindInterfacePictureId(picture);
  return editor;
}

// Under simplified Chinese the picture name gets an "s", so "flw002" becomes "flw002s"; both
// pictures have to exist for a button made here.
Tqo_Button* MakeOfferButton(Tqo_Form* parent, int32_t left, int32_t top, std::string_view picture) {
  const std::string name = std::string(picture) + (IsSimplifiedChinese(false) ? "s" : "");
  return MakePictureButton<Tqo_Button>(parent, left, top, 48, 20, name);
}

// An empty text passes as well, so callers test for emptiness first wherever it matters.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a text of digits; values beyond `cap` read as cap + 1, so that no length overflows.
int64_t DigitsValue(std::string_view text, int64_t cap) {
  int64_t value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    if (value > cap) return cap + 1;
  }
  return value;
}

// Ends modality, takes the window out of the window manager's list and queues it to be freed; without a
// window manager it is only hidden.
void ReleaseWindow(Tqo_Form& window) {
  if (qo_MenuHandler == nullptr) {
    window.SetVisible(false);
    return;
  }
  // Modality ends while the window is still in the list. Freeing is queued rather than done here
  // because Close is reached from the click handlers of the window's own buttons, which must be
  // able to return.
  qo_MenuHandler->SetModal(false, &window);
  qo_MenuHandler->RemoveWindow(&window);
  qo_MenuHandler->QueueFree(&window);
}

// The labels of the offer window, relative to its top-left corner.
struct TOfferLabel {
  int32_t x, y, wrap;
  uint16_t colour;
};
constexpr std::array<TOfferLabel, 9> kOfferLabels{{{30, 20, 336, 0x001F},
                                                   {30, 56, 120, 0x001F},
                                                   {30, 90, 120, 0x001F},
                                                   {30, 140, 360, 0x0841},
                                                   {116, 170, 96, 0x0841},
                                                   {140, 234, 12, 0x0841},
                                                   {52, 264, 48, 0x0841},
                                                   {140, 290, 12, 0x0841},
                                                   {52, 320, 48, 0x0841}}};
// Paired by index with kOfferLabels, so an entry added, removed or moved in one table needs the
// same change in the other.
constinit const TextTable<0, 9> kOfferLabelTexts{"请确定身上或钱庄尚有足够空间",
                                                 "储值卡卡号",
                                                 "储值卡密码",
                                                 "《请输入购买此储值卡所需价格》",
                                                 "物品名称",
                                                 "X",
                                                 "数量",
                                                 "+",
                                                 "金额"};

// The initialiser does the registering as a side effect; the second factory is registered only if
// the first call returned true. Windows made by these factories do not set the global pointers.
const bool kOfferRegistered =
    RegisterWindowFactory("Tzeb_InputPriceForm", []() -> Tqo_GrBasic* { return new Tzeb_InputPriceForm; }) &&
    RegisterWindowFactory("Tzeb_InputEditForm_Money",
                          []() -> Tqo_GrBasic* { return new Tzeb_InputEditForm_Money; });

}  // namespace

// --- Tzeb_InputPriceForm

Tzeb_InputPriceForm::Tzeb_InputPriceForm() {
  SetBounds(350, 80, 300, 400);
  SetBorder(0);
  background_ = FindInterfacePictureId("ash004");
  okButton = MakeOfferButton(this, 56, 358, "flw002");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeOfferButton(this, 178, 358, "flw003");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
  if (ServerExtraSwitchOn()) {
    resendButton = MakePictureButton<Tqo_Button>(this, 0, 0, 48, 20, "flw002");
    resendButton->onClick = [this](TObject*, int32_t) { Resend(); };
  }
  cardNumberEditor = MakeOfferEditor<Tqo_Editor>(this, 130, 45, 140, 16, "yes003", true);
  // The card's password is typed masked and wiped whenever the window lets go of it.
  cardPasswordEditor = MakeOfferEditor<Tqo_PasswdEditor>(this, 130, 80, 140, 16, "yes003", true);
  itemNameEditor = MakeOfferEditor<Tqo_Editor>(this, 60, 196, 198, 20, "cwugon26", false);
  // Five characters still allow 99999 and seven allow 9999999, so the length limits do not replace
  // the value checks in BuildOffer.
  itemCountEditor = MakeOfferEditor<Tqo_Editor>(this, 100, 254, 140, 5, "yes003", false);
  moneyEditor = MakeOfferEditor<Tqo_Editor>(this, 100, 310, 140, 7, "yes003", false);
}

Tzeb_InputPriceForm::~Tzeb_InputPriceForm() {
  WipeEditor(*cardNumberEditor);
  WipeEditor(*cardPasswordEditor);
  // The kept offer contains the card number and password in its message bytes, so it is wiped like
  // the editors.
  WipeText(keptOffer);
  // The comparison matters because freeing is delayed: a new window may already be registered here
  // when the old one is destroyed, and its pointer must survive.
  if (zeb_InputPriceForm == this) zeb_InputPriceForm = nullptr;
}

Tqo_Editor* Tzeb_InputPriceForm::Field(int32_t field) const {
  switch (field) {
    case 0:
      return cardNumberEditor;
    case 1:
      return cardPasswordEditor;
    case 2:
      return itemNameEditor;
    case 3:
      return itemCountEditor;
    case 4:
      return moneyEditor;
    default:
      return nullptr;
  }
}

// Brings the player back to the field that was refused. An unknown field number moves no focus but
// still makes the window modal.
void Tzeb_InputPriceForm::FocusField(int32_t field) {
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  if (Tqo_Editor* editor = Field(field); editor != nullptr) qo_MenuHandler->FocusWidget(editor);
  qo_MenuHandler->SetModal(true, this);
}

void Tzeb_InputPriceForm::Close() {
  WipeEditor(*cardNumberEditor);
  WipeEditor(*cardPasswordEditor);
  if (zeb_InputPriceForm == this) zeb_InputPriceForm = nullptr;
  ReleaseWindow(*this);
}

// Returns the message bytes, or an empty string once a check has refused and moved the focus. The
// checks run in a fixed order and stop at the first failure, so at most one notice is posted per
// attempt.
std::string Tzeb_InputPriceForm::BuildOffer() {
  const auto refuse = [this](int32_t field, const std::string& text, int32_t colour = 2) {
    if (!text.empty()) PostTicker(text, colour);
    FocusField(field);
    return std::string();
  };
  // Used for count and money only, where the wrong text is dropped; the other refusals leave what
  // was typed. Field must not return null for the number passed.
  const auto refuseAndEmpty = [&refuse, this](int32_t field, const std::string& text) {
    Field(field)->Clear();
    return refuse(field, text);
  };
  const std::string& wrongNumber = GB("请输入正确数字");
  std::string number = cardNumberEditor->Text();
  const std::string& password = cardPasswordEditor->Text();
  const std::string& name = itemNameEditor->Text();
  const std::string& count = itemCountEditor->Text();
  const std::string& money = moneyEditor->Text();
  TWipeOnExit wipeNumber(number);
  if (number.empty()) return refuse(0, wrongNumber);
  if (password.size() < kLeastPasswordBytes) return refuse(1, wrongNumber);
  int32_t record = 0;
  if (!name.empty()) {
    record = FindItemByName(name);
    if (record == 0) return refuse(2, GB("无此样物品,请输入正确的物品名称"), 0);
    // Only items of transfer class 1, 2, 10 or 11 can be asked for.
    const uint8_t transfer = ItemRecord(record).TransferClass;
    if (transfer != 1 && transfer != 2 && transfer != 10 && transfer != 11)
      return refuse(2, GB("此样物品不能交易"), 0);
  }
  // Item name and count must come together. After these two checks they are both filled or both
  // empty, so the next check, that something is asked for at all, needs to look only at count and
  // money.
  if (name.empty() && !count.empty()) return refuse(2, GB("请输入物品名称"));
  if (!name.empty() && count.empty()) return refuse(3, wrongNumber);
  if (count.empty() && money.empty()) return refuse(4, wrongNumber);
  if (!count.empty()) {
    // Letters or signs empty the field without a notice; the ticker is used only for a value over
    // the limit.
    if (!AllDigits(count)) return refuseAndEmpty(3, {});
    if (DigitsValue(count, kMostOfferedItems) > kMostOfferedItems)
      return refuseAndEmpty(3, GB("交易数量不能超过 65000"));
  }
  if (!money.empty()) {
    if (!AllDigits(money)) return refuseAndEmpty(4, {});
    if (DigitsValue(money, kMostOfferMoney) > kMostOfferMoney)
      return refuseAndEmpty(4, GB("交易金额不能超过 6000000"));
  }
  // Short cards have two leading characters and up to eight digits, with a password of 9 to 16
  // bytes. "AB123" becomes "AB00000123", also in the editor, so the number is exactly 10 bytes
  // from here on. Lengths 1 and 11 to 15 fall to the other branch and are refused.
  if (number.size() >= 2 && number.size() <= kShortCardBytes) {
    // The card's prefix, then its number widened to 8 digits; a number part that is no number is
    // refused like a card of the wrong length.
    const std::string digits = TrimBlanks(std::string_view(number).substr(2));
    if (digits.empty() || !AllDigits(digits) || password.size() > kLongCardBytes)
      return refuse(0, wrongNumber);
    std::string widened =
        number.substr(0, 2) + Format("%.8d", static_cast<int32_t>(DigitsValue(digits, 99999999)));
    cardNumberEditor->SetText(widened);
    // The old number is wiped before the swap because assigning over it could leave its bytes
    // behind in memory; the swap then hands over the widened text without another copy.
    WipeBytes(number);
    number.swap(widened);
    WipeBytes(widened);
  } else if (number.size() != kLongCardBytes || password.size() != kLongCardBytes) {
    return refuse(0, wrongNumber);
  }
  // These stay zero for an offer that asks for money only.
  uint16_t itemCount = 0;
  uint16_t itemId = 0;
  uint8_t useByte = 0;
  if (!name.empty() && !count.empty()) {
    const ItemDefinition& item = ItemRecord(record);
    itemCount = static_cast<uint16_t>(DigitsValue(count, kMostOfferedItems));
    itemId = item.Id;
    useByte = item.MaxUses;
  }
  const uint8_t subCode = number.size() == kShortCardBytes ? kShortCardOffer : kLongCardOffer;
  const int32_t seller = qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
  TMessagePacker packer({kCardOfferFamily, subCode}, TMessagePacker::Secrecy::Secret);
  // The order and width of these fields are the message layout and must not change on their own.
  // An empty money field is sent as 0.
  packer.DWord(static_cast<uint32_t>(seller))
      .Text(number)
      .Text(password)
      .DWord(static_cast<uint32_t>(money.empty() ? 0 : DigitsValue(money, kMostOfferMoney)))
      .Word(itemCount)
      .Word(itemId)
      .Word(0)
      .Byte(useByte);
  return packer.Bytes();
}

void Tzeb_InputPriceForm::Confirm() {
  std::string offer = BuildOffer();
  TWipeOnExit wipeOffer(offer);
  // Empty can only mean refused, since a built message holds at least its family and sub code. The
  // window then stays open for correction.
  if (offer.empty()) return;
  if (ServerExtraSwitchOn()) keptOffer = offer;
  Tqo_MsgSender::Queue(offer);
  Close();
  if (zeb_MonthCard_info_type != nullptr) zeb_MonthCard_info_type->Close();
}

void Tzeb_InputPriceForm::Resend() {
  if (ServerExtraSwitchOn() && !keptOffer.empty()) Tqo_MsgSender::Queue(keptOffer);
}

void Tzeb_InputPriceForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  for (size_t i = 0; i < kOfferLabels.size(); ++i) {
    const TOfferLabel& label = kOfferLabels[i];
    DrawSmallWidgetText(left + label.x, top + label.y, 1, label.colour, 0, label.wrap, 12,
                        kOfferLabelTexts[i]);
  }
}

bool Tzeb_InputPriceForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  manager.ClaimHover(this);
  return true;
}

// --- Tzeb_InputEditForm_Money

Tzeb_InputEditForm_Money::Tzeb_InputEditForm_Money() {
  SetBounds(300, 200, 194, 133);
  SetBorder(8);
  background_ = FindInterfacePictureId("add004");
  okButton = MakeOfferButton(this, 30, 102, "flw002");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeOfferButton(this, 112, 102, "flw003");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
  amountEditor = MakeOfferEditor<Tqo_Editor>(this, 18, 45, 140, 9, "yes003", true);
  // Enter in the amount field takes the same path as the OK button.
  amountEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
}

Tzeb_InputEditForm_Money::~Tzeb_InputEditForm_Money() {
  if (zeb_InputEditForm_Money == this) zeb_InputEditForm_Money = nullptr;
}

void Tzeb_InputEditForm_Money::Open() {
  OpenModalWindow(*this, amountEditor);
}

// Focus and modality go to the stall's stock window, if there is one, only after this window has
// given up its own.
void Tzeb_InputEditForm_Money::Close() {
  if (zeb_InputEditForm_Money == this) zeb_InputEditForm_Money = nullptr;
  ReleaseWindow(*this);
  Tqo_GrBasic* stock = CommerceServices != nullptr ? CommerceServices->StallStockWindow() : nullptr;
  if (stock != nullptr && qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(stock);
    qo_MenuHandler->SetModal(true, stock);
  }
}

void Tzeb_InputEditForm_Money::Confirm() {
  const std::string& text = amountEditor->Text();
  if (text.empty()) {
    PostTicker(GB("请输入正确数字"), kOfferNoticeColour);
    Open();
    return;
  }
  // Opening again after a refusal puts the player back in the emptied amount field.
  const auto refuse = [this](const std::string& notice) {
    if (!notice.empty()) PostTicker(notice, kOfferNoticeColour);
    amountEditor->Clear();
    Open();
  };
  if (!AllDigits(text)) return refuse({});
  // The amount has at most 9 digits; a longer text reads as beyond every limit.
  const int64_t amount = DigitsValue(text, kMostOwnMoney);
  const int64_t own = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  if (amount + own > kMostOwnMoney) return refuse(GB("玩家金额上限已满"));
  // Without the control form the cash box counts as 0, so every positive amount is refused.
  const int64_t cashBox = qo_ControlForm != nullptr ? qo_ControlForm->stallCashBox : 0;
  if (amount > cashBox) return refuse(GB("随身摊内无那么多金额！"));
  // Zero sends nothing and leaves the window open, without a notice.
  if (amount == 0) return;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendStallCmd(kStallWithdraw, Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(amount)));
  Close();
}

void Tzeb_InputEditForm_Money::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  const int32_t cashBox = qo_ControlForm != nullptr ? qo_ControlForm->stallCashBox : 0;
  // The text position is in screen coordinates: 320, 221 lies 20, 21 inside a window at 300, 200.
  // Moving the window in the constructor means changing these numbers too.
  DrawSmallWidgetText(320, 221, 1, 0x001F, 0, 160, 12, GB("摊位内金额:") + Format("%d", cashBox));
}

bool Tzeb_InputEditForm_Money::ClaimWindowArea(Tqo_MenuHandler& /*manager*/) {
  return true;
}

// A window that is already open is reused and only shown again, so it joins the window manager's
// list once.
void OpenStallMoneyWindow() {
  if (zeb_InputEditForm_Money == nullptr) {
    zeb_InputEditForm_Money = new Tzeb_InputEditForm_Money;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_InputEditForm_Money);
  }
  zeb_InputEditForm_Money->Open();
}
