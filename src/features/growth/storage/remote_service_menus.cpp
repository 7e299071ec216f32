// The bank, logistics and escort menus of the special items: layout, choices and their actions.
#include "features/growth/storage/remote_service_menus.h"

#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "features/kit/high_level_skill.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows three text menus and turns a click on a line into a request or a call to the matching
// service handle. An opener goes through OpenMenu, which creates the window on first use and then
// shows it. The shared base class paints the lines, finds the one under the mouse and passes its
// zero-based index to RunChoice of the concrete menu. RunChoice answers true when the menu should
// close and false when it should stay open. Some choices send the same request and differ only in
// a mode value stored beside it.
Tmav_VIBank* mav_VIBank = nullptr;
Tmav_VIExpress* mav_VIExpress = nullptr;
Tmav_VIBodyGuard* mav_VIBodyGuard = nullptr;

namespace {

// ChoiceAt and PaintAndHitTest share these offsets, so a line stays clickable where it is drawn.
constexpr int32_t kMenuChoiceLeft = 80;
constexpr int32_t kMenuChoiceTop = 100;
constexpr int32_t kMenuChoiceStep = 28;
constexpr int32_t kMenuChoiceHeight = 13;
// Counted per byte, not per character: a Chinese character takes two bytes in GB text and so 20
// pixels.
constexpr int32_t kMenuGlyphWidth = 10;
constexpr int32_t kMenuLine = 16;
// The escort agency's service kind of collecting goods consigned to the own character (consigning is
// kind 1, which StartEscortConsign makes).
constexpr uint8_t kMenuCollectKind = 2;

// The initialiser runs at program start and makes the class available by name; a window made this
// way is not stored in the global pointer by this code.
const bool kVIBankRegistered =
    RegisterWindowFactory("Tmav_VIBank", []() -> Tqo_GrBasic* { return new Tmav_VIBank; });
const bool kVIExpressRegistered =
    RegisterWindowFactory("Tmav_VIExpress", []() -> Tqo_GrBasic* { return new Tmav_VIExpress; });
const bool kVIBodyGuardRegistered =
    RegisterWindowFactory("Tmav_VIBodyGuard", []() -> Tqo_GrBasic* { return new Tmav_VIBodyGuard; });

// Converting here matters for more than display, since ChoiceAt measures width in bytes. "6.
// 我想要离开" has 13 bytes in GB but 18 in UTF-8, which would stretch its clickable area.
std::vector<std::string> MenuTexts(std::initializer_list<const char*> texts) {
  std::vector<std::string> result;
  for (const char* text : texts) result.push_back(Utf8ToGb(text));
  return result;
}

bool MenuActionAllowed() {
  // A missing character counts as not allowed, so the callers need no null check of their own.
  return qo_Role != nullptr && qo_Role->AllowAction();
}

// The pointer is taken by reference so that the new window lands in the caller's global, the same
// one the menu's destructor clears. An existing window is shown again instead of a second one
// being made, and without a window manager nothing is created.
template <typename TMenu>
void OpenMenu(TMenu*& global) {
  if (global == nullptr) {
    if (qo_MenuHandler == nullptr) return;
    global = new TMenu;
    qo_MenuHandler->AddWindow(global);
  }
  global->Open();
}

}  // namespace

// --- The shared menu ------------------------------------------------------------------------------------

TVIServiceMenu::TVIServiceMenu(std::string titleText, std::vector<std::string> choiceTexts)
    : title(std::move(titleText)), choices(std::move(choiceTexts)) {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(92, 12, 599, 422);
  pictureId = FindInterfacePictureId("alf001");
  // Hidden until Open shows it; PaintAndHitTest returns early while this is false.
  visible = false;
}

void TVIServiceMenu::Open() {
  ShowOpenedWindow(this);
}

int32_t TVIServiceMenu::ChoiceAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < static_cast<int32_t>(choices.size()); ++i) {
    const int32_t length = static_cast<int32_t>(choices[static_cast<size_t>(i)].size());
    const int32_t rowTop = top + kMenuChoiceTop + kMenuChoiceStep * i;
    // The right edge lies one glyph width short of the text's full byte width: 13 bytes give x
    // offsets 80 to 199. Lines are 13 pixels high at a step of 28, so the first covers y offsets
    // 100 to 112 and a point at 113 to 127 hits nothing.
    if (x >= left + kMenuChoiceLeft &&
        x < left + kMenuChoiceLeft - kMenuGlyphWidth + kMenuGlyphWidth * length && y >= rowTop &&
        y < rowTop + kMenuChoiceHeight)
      return i;
  }
  return -1;
}

void TVIServiceMenu::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void TVIServiceMenu::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawWidgetText(2, left + 221, top + 50, 1, kColourGreen, 0, 154, kMenuLine, title);
  // The hovered line is worked out anew at each paint, and MouseDown does its own lookup, so no
  // hover state has to be kept in step.
  const int32_t hovered = ChoiceAt(manager.MouseX(), manager.MouseY());
  for (int32_t i = 0; i < static_cast<int32_t>(choices.size()); ++i) {
    const std::string& text = choices[static_cast<size_t>(i)];
    DrawSmallWidgetText(left + kMenuChoiceLeft, top + kMenuChoiceTop + kMenuChoiceStep * i, 1,
                        i == hovered ? kColourRed : kColourWhite, 0,
                        kMenuGlyphWidth * static_cast<int32_t>(text.size()), kMenuLine, text);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TVIServiceMenu::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t choice = ChoiceAt(x, y);
  if (choice < 0) return;
  // The choice runs before Close, because its result decides whether to close. A refused action
  // returns false and leaves the menu up for another try.
  if (RunChoice(choice)) Close();
}

// --- The bank ---------------------------------------------------------------------------------------------

Tmav_VIBank::Tmav_VIBank()
    : TVIServiceMenu(Utf8ToGb("便 利 钱 庄"),
                     MenuTexts({"1. 我想把辛苦赚的钱存起来.", "2. 我想提领一些现金.", "3. 我想寄放物品到钱庄",
                                "4. 我想领取寄放的物品", "5. 我想汇钱给别人", "6. 我想要离开"})) {}

Tmav_VIBank::~Tmav_VIBank() {
  // Clears the pointer only if it still names this window, so that OpenMenu makes a new one next
  // time instead of using a freed one.
  if (mav_VIBank == this) mav_VIBank = nullptr;
}

void Tmav_VIBank::Close() {
  CloseOpenedWindow(this, mav_VIBank);
}

bool Tmav_VIBank::RunChoice(int32_t choice) {
  // The + 1 makes the case labels equal the numbers printed in the menu texts, so reordering the
  // texts means reordering the cases.
  switch (choice + 1) {
    case 1:
      TVO_BankHandle::Instance().AskDepositAmount();
      break;
    case 2:
      // Choices 2 and 4 send this same request; only Mode, 0 for cash and 1 for stored items,
      // tells them apart. Mode is set even when there is no sender.
      if (qo_MsgSender != nullptr) qo_MsgSender->SendOpenBank();
      TVO_BankHandle::Instance().Mode = 0;
      break;
    case 3:
      // Only the two item choices, 3 and 4, depend on the character being allowed to act; the
      // money choices go ahead without this test.
      if (!MenuActionAllowed()) return false;
      TVO_BankHandle::Instance().ShowItemForm();
      break;
    case 4:
      if (!MenuActionAllowed()) return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendOpenBank();
      TVO_BankHandle::Instance().Mode = 1;
      break;
    case 5:
      TVO_BankHandle::Instance().AskRemitRecipient();
      break;
    default:
      // Leaving needs no action of its own: the true below closes the menu.
      break;
  }
  return true;
}

// --- The logistics centre ---------------------------------------------------------------------------------

Tmav_VIExpress::Tmav_VIExpress()
    : TVIServiceMenu(Utf8ToGb("随 身 物 流"),
                     MenuTexts({"1. 存放物品.", "2. 授权可领取物品的玩家.", "3. 取消授权可领取物品的玩家",
                                "4. 领取其他玩家寄放的物品", "5. 查询已寄放物品", "6. 查询授权人名单",
                                "7. 我想要离开"})) {}

Tmav_VIExpress::~Tmav_VIExpress() {
  if (mav_VIExpress == this) mav_VIExpress = nullptr;
}

void Tmav_VIExpress::Close() {
  CloseOpenedWindow(this, mav_VIExpress);
}

bool Tmav_VIExpress::RunChoice(int32_t choice) {
  Tqo_MsgSender* sender = qo_MsgSender;
  // Choices 2, 3 and 6 ask for the authorised players; the mode tells the answer what to do with them.
  auto askGrantees = [sender](uint8_t mode) {
    if (sender != nullptr) sender->SendLogisticsCmd47();
    // The mode is 1 to authorise, 2 to cancel and 3 to list, matching choices 2, 3 and 6. It must
    // be set with each request, since the request itself is identical for all three.
    Tmav_HighLevelSkill::GranteeMode = mode;
  };
  switch (choice + 1) {
    case 1:
      if (sender != nullptr) sender->SendLogisticsCmd42();
      break;
    case 2:
      askGrantees(1);
      break;
    case 3:
      askGrantees(2);
      break;
    case 4:
      if (sender != nullptr) sender->SendLogisticsCmd44();
      break;
    case 5:
      if (sender != nullptr) sender->SendLogisticsCmd40();
      break;
    case 6:
      askGrantees(3);
      break;
    default:
      break;
  }
  // No choice here asks MenuActionAllowed, so any click on a line closes this menu.
  return true;
}

// --- The escort agency ------------------------------------------------------------------------------------

Tmav_VIBodyGuard::Tmav_VIBodyGuard()
    : TVIServiceMenu(Utf8ToGb("随 身 镖 局"), MenuTexts({"1. 我想托镖 可以帮我处理一下吗?",
                                                         "2. 请问有托运给我的物品吗?", "3. 我想要离开"})) {}

Tmav_VIBodyGuard::~Tmav_VIBodyGuard() {
  if (mav_VIBodyGuard == this) mav_VIBodyGuard = nullptr;
}

void Tmav_VIBodyGuard::Close() {
  CloseOpenedWindow(this, mav_VIBodyGuard);
}

bool Tmav_VIBodyGuard::RunChoice(int32_t choice) {
  switch (choice + 1) {
    case 1:
      // Tested before anything is started, so a refusal has no side effects and the menu stays
      // open. Both services of this menu are guarded this way; leaving is not.
      if (!MenuActionAllowed()) return false;
      // The command window's escort-dialogue byte goes to 0, as the agency's own consign action does.
      StartEscortConsign();
      break;
    case 2:
      if (!MenuActionAllowed()) return false;
      BodyGaurdHandleOfKind(kMenuCollectKind).RequestConsignedToMe();
      break;
    default:
      break;
  }
  return true;
}

// Like the two openers below, safe to call repeatedly: the window already stored in the global is
// reused.
void OpenVIBank() {
  OpenMenu(mav_VIBank);
}

void OpenVIExpress() {
  OpenMenu(mav_VIExpress);
}

void OpenVIBodyGuard() {
  OpenMenu(mav_VIBodyGuard);
}
