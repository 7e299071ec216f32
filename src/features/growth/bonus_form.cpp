// The bonus window: the codes display, the gift-bag choices and the referral answers.
#include "features/growth/bonus_form.h"

#include <algorithm>
#include <array>

#include "common/format.h"
#include "common/text_utils.h"
#include "features/growth/quick_actions_live.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "platform/colours16.h"
#include "services/actor_services.h"
#include "services/ticker.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs one small window whose mode number decides its size, its rows and what a click does.
// Opening stores the mode and fills the row list; painting and mouse presses both find rows
// through RowAt, and a chosen row goes either to the quick actions or through a confirmation to
// the message sender. The introducer questions use the same object hidden, as the receiver of
// answers from the shared input and confirmation dialogs. Those answers arrive later through
// callbacks, so the mode and the choice stay in the window's fields until it closes.
TDox_Bonus* Dox_Bonus = nullptr;

namespace {

constexpr uint16_t kBonusHoverText = kColourGreen;
constexpr uint16_t kBonusHoverBack = kColourRed;
constexpr uint16_t kBonusRowText = kColourBlue;
constexpr uint16_t kBonusTitle = kColourNearBlack;
constexpr uint16_t kBonusCode = kColourRed;
constexpr uint8_t kQuickActionMode = 4;
constexpr uint8_t kBonusFirstGiftSubCode = 100;
constexpr uint8_t kReferralSubCode = 16;
constexpr size_t kReferralLength = 10;

// The initialiser runs at program start, before any window is asked for by name. The factory only
// creates the object; it does not set Dox_Bonus.
const bool kBonusRegistered =
    RegisterWindowFactory("TDox_Bonus", []() -> Tqo_GrBasic* { return new TDox_Bonus; });

// The order is part of the protocol: the position from 1 is the byte sent for the chosen gift, so
// moving a text changes what is requested.
std::vector<std::string> GiftRows(uint8_t mode) {
  switch (mode) {
    case 5:
      return {GB("无敌落跑鞋1 + 克晕丸1"), GB("铁甲丸10 + 狂暴丹10 + 蛇胆1"), GB("霹雳弹1 + 迷宫记录仪1"),
              GB("霹雳腰包1")};
    case 6:
      return {GB("避晕药一瓶"), GB("中秋节活动 + 信号弹1 + 坐骑1"), GB("武功秘籍1 + 腰包1")};
    case 7:
      return {GB("腊八粥"), GB("雪□玉蟾丸"), GB("头极明符")};
    default:
      return {};
  }
}

bool IsGiftMode(uint8_t mode) {
  return mode >= 5 && mode <= 7;
}

}  // namespace

// The home region's prefix first, then one per server-region flag in the order the flags are tested.
constexpr std::array<const char*, 5> kReferralPrefixes = {"TW", "HK", "MO", "SG", "MY"};

// Flag i belongs to prefix i + 1, so this array must stay one shorter than kReferralPrefixes.
std::array<bool, 4> ServerRegionFlags{};

bool IsReferralPrefix(const std::string& prefix) {
  return std::any_of(kReferralPrefixes.begin(), kReferralPrefixes.end(),
                     [&](const char* p) { return prefix == p; });
}

// The lowest set flag wins. With only flags 1 and 3 set the loop stops at 1 and returns entry 2,
// "MO"; with none set the result is entry 0, "TW".
std::string ReferralPrefix() {
  for (size_t region = 0; region < ServerRegionFlags.size(); ++region) {
    if (ServerRegionFlags[region]) return kReferralPrefixes[region + 1];
  }
  return kReferralPrefixes[0];
}

TDox_Bonus::TDox_Bonus() : quickActions(QuickActionWorld()) {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(300, 200, 196, 144);
  pictureId = FindInterfacePictureId("add004");
  auto* close = new Tqo_CloseButton(this);
  close->ownerClosesItself = true;
  close->SetBounds(170, 10, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->onClick = [this](TObject*, int32_t) { Close(); };
  closeBox = close;
  visible = false;
}

// The comparison keeps the global intact when it already points to another window.
TDox_Bonus::~TDox_Bonus() {
  if (Dox_Bonus == this) Dox_Bonus = nullptr;
}

// Modes without a branch here, such as 1, keep the constructor's bounds and picture and have no
// rows, so nothing in them can be chosen.
void TDox_Bonus::OpenInMode(uint8_t newMode, const std::string& text) {
  mode = newMode;
  rows.clear();
  if (mode == 3) {
    SetBounds(300, 10, 196, 144);
    pictureId = FindInterfacePictureId("add004");
    closeBox->SetBounds(170, 10, 16, 16);
    firstCode = text.substr(0, std::min<size_t>(10, text.size()));
    // The length test is needed because substr throws when the start lies beyond the end. A text
    // of 25 bytes gives codes of 10 and 15 bytes; one of 6 gives a short first code and an empty
    // second.
    secondCode = text.size() > 10 ? text.substr(10, 20) : std::string();
  } else if (mode == kQuickActionMode) {
    quickActions.Open(QuickActionWorld().Selection(), text);
    // The copy lets RowAt, the painting and the range check in ChoiceMade work on one list in
    // every mode.
    rows.assign(quickActions.rows.begin(), quickActions.rows.end());
  } else if (IsGiftMode(mode)) {
    SetBounds(300, 110, 295, 326);
    pictureId = FindInterfacePictureId("cwugon2");
    closeBox->SetBounds(258, 21, 16, 16);
    rows = GiftRows(mode);
  }
  visible = true;
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

void TDox_Bonus::Close() {
  rows.clear();
  CloseOpenedWindow(this, Dox_Bonus);
}

// Works in window coordinates with the right and bottom edges excluded. In a gift mode with the
// window at (300, 110), row 2 covers x 330 to 549 and y 230 to 245. Points in the gaps between
// rows give 0. The offsets must match those used in PaintAndHitTest.
int32_t TDox_Bonus::RowAt(int32_t x, int32_t y) const {
  const int32_t lx = x - left;
  const int32_t ly = y - top;
  for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r) {
    TRect area{};
    if (mode == kQuickActionMode) {
      area = TRect{25, 25 + 25 * r, 250, 41 + 25 * r};
    } else if (IsGiftMode(mode)) {
      area = TRect{30, 80 + 40 * r, 250, 96 + 40 * r};
    } else {
      return 0;
    }
    if (lx >= area.Left && lx < area.Right && ly >= area.Top && ly < area.Bottom) return r + 1;
  }
  return 0;
}

void TDox_Bonus::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row == 0) return;
  choice = row;
  ChoiceMade();
}

void TDox_Bonus::ChoiceMade() {
  if (mode == kQuickActionMode) {
    if (choice >= 1 && choice <= static_cast<int32_t>(rows.size())) quickActions.ChoiceMade(choice);
    return;
  }
  if (!IsGiftMode(mode) || choice < 1 || choice > static_cast<int32_t>(rows.size())) return;
  if (qo_OKCancelForm == nullptr) return;
  // Nothing is sent yet: the choice waits in its field, and GiftChoiceAnswered reads it after the
  // player answers.
  qo_OKCancelForm->AskWithTag(0,
                              GB("确定要换『") + rows[static_cast<size_t>(choice - 1)] + "_" +
                                  GB("(一经按下「确认」后,恕无法退换宝物)"),
                              [this](bool ok, int32_t tag) { GiftChoiceAnswered(ok, tag); });
}

// A refusal makes this window modal again with its rows unchanged, so another gift can be picked.
// Consent to row 2 in mode 6 sends sub-code 101 with the single byte 2.
void TDox_Bonus::GiftChoiceAnswered(bool ok, int32_t /*tag*/) {
  if (!ok) {
    if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
    return;
  }
  if (qo_MsgSender != nullptr && IsGiftMode(mode)) {
    qo_MsgSender->SendGameCmd(static_cast<uint8_t>(kBonusFirstGiftSubCode + mode - 5),
                              std::string(1, static_cast<char>(choice)));
  }
  Close();
}

// Every outcome ends in Close, so a mistyped code is reported on the ticker and not asked for
// again here. "TW00001234" passes the checks as number 1234.
void TDox_Bonus::ReferralCodeAnswered(bool ok, const std::string& text) {
  if (ok) {
    // The length is tested first so that begin() + 2 is valid. Exactly eight digits remain, at
    // most 99999999, which std::stoi can hold.
    const bool digits =
        text.size() == kReferralLength &&
        std::all_of(text.begin() + 2, text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int32_t number = digits ? std::stoi(text.substr(2)) : 0;
    const int32_t ownId = ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
    if (text.size() != kReferralLength) {
      PostTicker(GB("请填完整十码"));
    } else if (!digits || !IsReferralPrefix(UpperCaseLatinLetters(text.substr(0, 2)))) {
      PostTicker(GB("请正确输入帐号"));
    } else if (number == ownId) {
      PostTicker(GB("介绍人不能是自己"));
    } else if (qo_MsgSender != nullptr) {
      // Only the sub-code byte and the number are sent; the two-letter prefix serves for checking
      // alone.
      qo_MsgSender->SendWeddingCmd(std::string(1, static_cast<char>(kReferralSubCode)) +
                                   Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(number)));
    }
  }
  Close();
}

// Entered again when either confirmation is refused, so the name question returns until the player
// confirms a name or confirms giving up.
void TDox_Bonus::AskIntroducerName() {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskText(GB("请输入介绍人游戏中「名称」"),
                            [this](bool ok, const std::string& name) { IntroducerNameAnswered(ok, name); });
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, qo_TextInputForm);
}

void TDox_Bonus::IntroducerNameAnswered(bool ok, const std::string& name) {
  if (qo_OKCancelForm == nullptr) return;
  if (ok && !name.empty()) {
    // The name travels as the dialog's tag text and comes back to RecommendAnswered, so no field
    // has to hold it.
    qo_OKCancelForm->AskWithText(name, GB("确定推荐「") + name + GB("」？"),
                                 [this](bool yes, const std::string& tag) { RecommendAnswered(yes, tag); });
  } else {
    qo_OKCancelForm->AskWithText("", GB("确定放弃推荐「介绍人」？"),
                                 [this](bool yes, const std::string& tag) { GiveUpAnswered(yes, tag); });
  }
}

void TDox_Bonus::RecommendAnswered(bool ok, const std::string& name) {
  if (!ok) {
    AskIntroducerName();
    return;
  }
  if (qo_Commute != nullptr) {
    qo_Commute->QueueMessage(IntroducerRecommendation(name));
  }
  Close();
}

void TDox_Bonus::GiveUpAnswered(bool ok, const std::string& /*tagText*/) {
  if (ok) {
    Close();
  } else {
    AskIntroducerName();
  }
}

void TDox_Bonus::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void TDox_Bonus::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // Uses the same test as MouseDown, so the highlighted row is the one a press would choose.
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  if (mode == 3) {
    DrawSmallWidgetText(left + 15, top + 50, 1, kBonusRowText, 0, 150, 18, GB("报到代码："));
    DrawSmallWidgetText(left + 95, top + 50, 1, kBonusCode, 0, 150, 18, firstCode);
    DrawSmallWidgetText(left + 15, top + 80, 1, kBonusRowText, 0, 200, 18, GB("通关密语："));
    DrawSmallWidgetText(left + 95, top + 80, 1, kBonusCode, 0, 200, 18, secondCode);
  } else if (IsGiftMode(mode)) {
    DrawSmallWidgetText(left + 74, top + 40, 1, kBonusTitle, 0, 232, 18, GB("请选择要兑换的宝物"));
  }
  for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r) {
    const bool hover = hovered == r + 1;
    const uint8_t drawMode = hover ? 0 : 1;
    const uint16_t colour = hover ? kBonusHoverText : kBonusRowText;
    const uint16_t back = hover ? kBonusHoverBack : 0;
    const std::string& text = rows[static_cast<size_t>(r)];
    if (mode == kQuickActionMode) {
      DrawSmallWidgetText(left + 25, top + 25 + 25 * r, drawMode, colour, back, 208, 18, text);
    } else {
      // Only gift modes get here with rows, since the other modes leave the list empty. The number
      // and its text start 16 pixels apart.
      DrawSmallWidgetText(left + 30, top + 80 + 40 * r, drawMode, colour, back, 232, 18,
                          std::to_string(r + 1) + ".");
      DrawSmallWidgetText(left + 46, top + 80 + 40 * r, drawMode, colour, back, 232, 18, text);
    }
  }
  ClaimWindowArea(manager);
  // The children come last so that the close button is drawn over the window's picture.
  PaintChildren(manager);
}

namespace {

// A hidden bonus window for the server's referral question, unless one exists.
TDox_Bonus* HiddenReferralWindow() {
  if (Dox_Bonus != nullptr) return Dox_Bonus;
  Dox_Bonus = new TDox_Bonus;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_Bonus);
  Dox_Bonus->OpenInMode(1, "");
  // OpenInMode has just made the window visible and modal, so hiding it and ending its modality
  // must follow that call.
  Dox_Bonus->SetVisible(false);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, Dox_Bonus);
  return Dox_Bonus;
}

}  // namespace

void OpenBonusWindow(uint8_t mode, const std::string& text) {
  if (Dox_Bonus != nullptr) return;
  Dox_Bonus = new TDox_Bonus;
  // The window joins the manager before OpenInMode, which asks that manager to focus it and make
  // it modal.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_Bonus);
  Dox_Bonus->OpenInMode(mode, text);
}

void AskReferralCode() {
  TDox_Bonus* window = HiddenReferralWindow();
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskText(
      GB("请输入介绍人游戏帐号(※请填完整十码)"),
      [window](bool ok, const std::string& text) { window->ReferralCodeAnswered(ok, text); });
  // The two letters filled in count towards the ten required, leaving eight digits to type.
  qo_TextInputForm->Editor().SetText(ReferralPrefix());
}

// The first answer goes to the same handler as a repeated question, so cancelling or leaving the
// name empty leads to the give-up confirmation.
void AskIntroducerNameFromServer() {
  TDox_Bonus* window = HiddenReferralWindow();
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskText(GB("请输入介绍人游戏中「名称」"), [window](bool ok, const std::string& name) {
    window->IntroducerNameAnswered(ok, name);
  });
}
