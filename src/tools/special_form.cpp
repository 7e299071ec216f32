// The option switches window.
#include "tools/special_form.h"

#include "common/format.h"
#include "common/game_texts.h"
#include "hud/account_window_parts.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "platform/colours16.h"
#include "services/events.h"
#include "services/gm_tool_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows 32 option switches in two columns and lets the player toggle them in memory before
// confirming. Open loads the switch bytes from the settings, MouseDown flips them, and Confirm
// writes them back and sends twelve of them to the server. Toggles that are not confirmed are
// dropped by the next Open, which loads again. The display mode takes a separate path: it is a
// preference rather than a setting byte, and displayModeText carries the pending choice until
// Confirm.
Tqo_SpecialForm* qo_SpecialForm = nullptr;

namespace {

constexpr uint16_t kOnColour = kColourNearBlack;
constexpr uint16_t kOffColour = kColourRed;
constexpr uint16_t kHoverText = kColourBlue;
constexpr uint16_t kHoverBack = kColourGreen;
// Switch 30 shows its labels the other way round.
constexpr int32_t kReversedLabelSwitch = 30;
// The general list window's warning about automatic reconnection.
constexpr int32_t kReconnectWarning = 108;

// Switches 1..32: the labels for a set and a clear byte, and the per-character setting byte that keeps
// each (0: switch 23, the display-mode preference).
constinit const TextTable<1, Tqo_SpecialForm::kSwitchCount> kOnLabels{
    "切磋叫战 开", "接受参战 开", "加入组织 开", "加入队伍 开", "显示人名 开", "遗物漂浮 开", "情感指令 开",
    "安全交易 开", "技能称号 开", "战斗快捷 开", "建立默契 开", "武功光影 开", "显示天灯 开", "组织合并 开",
    "Q 宝交易 开", "战斗门技 开", "Q 宝邮件 开", "点人密频 开", "Q 宝观摩 开", "师徒关系 开", "自动连线 开",
    "NPC 特技 开", "全萤幕模式",  "自动天书 开", "脚夫合成 开", "原料筛选 开", "讯息开关 开", "门派并派 开",
    "损血显示 开", "人物置中 开", "损益效果 图", "总坛光影 开"};
// Entry i must describe the same switch as entry i of kOnLabels, since ShownLabel picks between
// the two tables with one number.
constinit const TextTable<1, Tqo_SpecialForm::kSwitchCount> kOffLabels{
    "切磋叫战 关", "接受参战 关", "加入组织 关", "加入队伍 关", "显示人名 关", "遗物漂浮 关", "情感指令 关",
    "安全交易 关", "技能称号 关", "战斗快捷 关", "建立默契 关", "武功光影 关", "显示天灯 关", "组织合并 关",
    "Q 宝交易 关", "战斗门技 关", "Q 宝邮件 关", "点人密频 关", "Q 宝观摩 关", "师徒关系 关", "自动连线 关",
    "NPC 特技 关", "视窗模式",    "自动天书 关", "脚夫合成 关", "原料筛选 关", "讯息开关 关", "门派并派 关",
    "损血显示 关", "人物置中 关", "损益效果 字", "总坛光影 关"};
// Not a plain offset from the switch number: switch 22 is kept in byte 81, switch 24 in 84 and
// switch 27 in 83, so look the byte up here.
constexpr std::array<int32_t, Tqo_SpecialForm::kSwitchCount> kSettingBytes{
    60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75,
    76, 77, 78, 79, 80, 81, 0,  84, 85, 86, 83, 87, 88, 89, 90, 91};

// The switches of message 36, in the order of its kinds 7, 6, 3, 4, 8, 10, 11, 12, 13, 14, 15, 16.
constexpr std::array<int32_t, 12> kMessageSwitches{1, 2, 3, 4, 9, 16, 17, 19, 20, 22, 25, 8};
// Kind 14 (NPC skills, switch 22) goes out reversed: 2 when on.
constexpr int32_t kReversedMessageSwitch = 22;

const bool kRegistered =
    RegisterWindowFactory("Tqo_SpecialForm", []() -> Tqo_GrBasic* { return new Tqo_SpecialForm; });

const std::string& FullScreenText() {
  return GB("全萤幕模式");
}
const std::string& WindowedText() {
  return GB("视窗模式");
}

}  // namespace

Tqo_SpecialForm::Tqo_SpecialForm() {
  PlaceAccountWindow(*this, 280, 50, 300, 400);
  background_ = FindInterfacePictureId("ash004");
  okButton = MakePictureButton<Tqo_ModalButton>(this, 60, 350, 48, 20, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  // No click handler is set here, so cancelling stores and sends nothing.
  cancelButton = MakePictureButton<Tqo_ModalButton>(this, 170, 350, 48, 20, "yes002");
}

Tqo_SpecialForm::~Tqo_SpecialForm() {
  // Another instance can come from the window factory, so the pointer is cleared only when it
  // refers to this one.
  if (qo_SpecialForm == this) qo_SpecialForm = nullptr;
}

// Fills switches[1..32]; index 0 is not a switch. Without ShellServices each switch reads as 0 and
// the display mode as windowed.
void Tqo_SpecialForm::LoadSwitches() {
  for (int32_t i = 1; i <= kSwitchCount; ++i) {
    const int32_t setting = kSettingBytes[static_cast<size_t>(i - 1)];
    if (setting != 0)
      switches[static_cast<size_t>(i)] = ShellServices != nullptr ? ShellServices->SettingByte(setting) : 0;
  }
  const uint8_t fullScreen = ShellServices != nullptr ? ShellServices->FullScreenPreference() : 0;
  switches[kDisplayModeSwitch] = fullScreen;
  displayModeText = fullScreen == 1 ? FullScreenText() : WindowedText();
}

void Tqo_SpecialForm::StoreSwitches() {
  if (ShellServices == nullptr) return;
  for (int32_t i = 1; i <= kSwitchCount; ++i) {
    const int32_t setting = kSettingBytes[static_cast<size_t>(i - 1)];
    // Switch 23 has setting 0 and is skipped; Confirm saves the display mode instead.
    if (setting != 0) ShellServices->SetSettingByte(setting, switches[static_cast<size_t>(i)]);
  }
  // The reconnect switch is also handed over directly, besides being saved as a setting byte
  // above.
  ShellServices->SetAutomaticRelogin(switches[kReconnectSwitch]);
}

void Tqo_SpecialForm::Open() {
  // Loading comes first so that the window never shows toggles left over from an earlier visit.
  LoadSwitches();
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(okButton);
  qo_MenuHandler->SetModal(true, this);
}

void Tqo_SpecialForm::Confirm() {
  // The twelve entries follow the order of kMessageSwitches, so the two sizes must stay equal.
  // Only a byte of exactly 1 counts as on. Switch 22 sits at index 9 and is inverted: when set,
  // on[9] is false.
  bool on[12] = {};
  for (size_t k = 0; k < kMessageSwitches.size(); ++k) {
    const int32_t number = kMessageSwitches[k];
    const bool set = switches[static_cast<size_t>(number)] == 1;
    on[k] = number == kReversedMessageSwitch ? !set : set;
  }
  StoreSwitches();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSpecialSwitches(on);
  const uint8_t fullScreen = ShellServices != nullptr ? ShellServices->FullScreenPreference() : 0;
  // Starts as the current preference and changes only when the shown text disagrees with it, so
  // confirming an unchanged mode neither shows the message nor writes the preference.
  uint8_t wanted = fullScreen;
  if (displayModeText == WindowedText() && fullScreen == 1) wanted = 0;
  if (displayModeText == FullScreenText() && fullScreen == 0) wanted = 1;
  if (wanted != fullScreen) {
    if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(GB("您的显示模式将会在下次执行时变更"));
    if (ShellServices != nullptr) ShellServices->SetFullScreenPreference(wanted);
  }
}

// Answer to the password prompt that MouseDown opens. The switch is already 1 by then, so a
// cancelled prompt has to set it back to 0.
void Tqo_SpecialForm::ReconnectPasswordAnswer(bool ok, const std::string& text) {
  if (ok) {
    std::string password = UpperCaseGbText(text);
    if (ShellServices != nullptr) ShellServices->SetReloginPassword(password);
    // Wipes the local upper-case copy once it has been handed over; the caller's text is not
    // touched.
    WipeText(password);
    if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(255, kReconnectWarning, "");
  } else {
    switches[kReconnectSwitch] = 0;
  }
}

// Hit boxes are 96 by 16 pixels, stepping 110 across and 20 down, so the gaps between them return
// 0. For example, a point 140 right of and 70 below the window's corner lies in column 1
// (130..225) and row 2 (65..80), which is switch 6.
int32_t Tqo_SpecialForm::SwitchAt(int32_t x, int32_t y) const {
  for (int32_t i = 1; i <= kSwitchCount; ++i) {
    const int32_t column = (i - 1) % 2;
    const int32_t row = (i - 1) / 2;
    const int32_t boxLeft = left + 20 + 110 * column;
    const int32_t boxTop = top + 25 + 20 * row;
    if (x >= boxLeft && x < left + 116 + 110 * column && y >= boxTop && y < top + 41 + 20 * row) return i;
  }
  return 0;
}

// Returns the label and, through on, the state that Paint colours by. Switch 30 inverts both, so
// its set byte shows the "关" label in red.
std::string Tqo_SpecialForm::ShownLabel(int32_t number, bool& on) const {
  on = switches[static_cast<size_t>(number)] == 1;
  if (number == kReversedLabelSwitch) on = !on;
  return on ? kOnLabels[number] : kOffLabels[number];
}

void Tqo_SpecialForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  // Hovering uses the same hit test as clicking, so the highlighted label is the one a click would
  // toggle.
  const int32_t hovered =
      qo_MenuHandler != nullptr ? SwitchAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : 0;
  for (int32_t i = 1; i <= kSwitchCount; ++i) {
    bool on = false;
    const std::string label = ShownLabel(i, on);
    const uint16_t colour = i == hovered ? kHoverText : (on ? kOnColour : kOffColour);
    const uint16_t back = i == hovered ? kHoverBack : 0;
    // The row formula (25 + 20 per row) matches the one in SwitchAt; change them together or the
    // labels drift from their hit boxes.
    DrawWidgetText(0, left + 40 + 120 * ((i - 1) % 2), top + 25 + 20 * ((i - 1) / 2), 1, colour, back, 128,
                   18, label);
  }
}

void Tqo_SpecialForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t number = SwitchAt(x, y);
  if (number == 0) return;
  uint8_t& value = switches[static_cast<size_t>(number)];
  // Any nonzero byte goes to 0, so a stored value other than 1, which is shown as off, needs two
  // clicks to become 1.
  value = value == 0 ? 1 : 0;
  // Asked only when the switch is turned on. The callback captures this, so the window must still
  // exist when the answer arrives.
  if (number == kReconnectSwitch && value == 1 && qo_TextInputForm != nullptr) {
    qo_TextInputForm->AskMaskedText(
        GB("请输入密码"), [this](bool ok, const std::string& text) { ReconnectPasswordAnswer(ok, text); });
  }
  if (number == kMaterialFilterSwitch && value == 1 && GmToolServices != nullptr)
    GmToolServices->OpenOwnChildInfo();
  if (number == kDisplayModeSwitch)
    displayModeText = displayModeText == FullScreenText() ? WindowedText() : FullScreenText();
}

// The window is made and registered once, then reused; each call reloads the switches through
// Open.
void OpenSpecialForm() {
  if (qo_SpecialForm == nullptr) {
    qo_SpecialForm = new Tqo_SpecialForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_SpecialForm);
  }
  qo_SpecialForm->Open();
}
