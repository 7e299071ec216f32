// The real-name registration window.
#include "tools/real_name_form.h"

#include <string>

#include "common/errors.h"
#include "common/format.h"
#include "common/id_check.h"
#include "common/text_utils.h"
#include "hud/account_window_parts.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "platform/colours16.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Collects a legal name and identity number in a modal window, checks them locally and sends them
// as a secret login message. Submit takes the texts out of the editors and then refuses them, ends
// the game after a message, or sends them. Sending does not close the window; CloseRealNameWindow
// does that. The typed data is personal, so editors and local copies are wiped on every path. This
// pointer holds the one shared window, which OpenRealNameWindow makes on first use.
Tqo_MonthCardForm3* qo_MonthCardForm3 = nullptr;

namespace {

constexpr uint16_t kTextColour = kColourNearBlack;
constexpr int32_t kEditorBytes = 18;
// Counted in bytes: two double-byte GB characters make 4, so a single one is refused.
constexpr size_t kMinNameBytes = 4;
constexpr size_t kNumberBytes = 18;
// The login message and its registration kind (the ordinary login carries 0).
constexpr uint8_t kLoginType = 1;
constexpr uint8_t kRegistrationKind = 1;

const bool kRegistered =
    RegisterWindowFactory("Tqo_MonthCardForm3", []() -> Tqo_GrBasic* { return new Tqo_MonthCardForm3; });

}  // namespace

Tqo_MonthCardForm3::Tqo_MonthCardForm3() {
  PlaceAccountWindow(*this, 242, 188, 254, 240);
  background_ = FindInterfacePictureId("add002");
  nameEditor = MakeAccountEditor<Tqo_Editor>(this, 28, 80, 152, kEditorBytes, "cwugon26");
  numberEditor = MakeAccountEditor<Tqo_PasswdEditor>(this, 28, 134, 152, kEditorBytes, "cwugon26");
  // Enter and Tab share one handler here, and Tab in the number editor leads back, so the focus
  // cycles between the two fields.
  nameEditor->onEnter =
      nameEditor->onTab = [this](TObject*, uint16_t&, TShiftState) { FocusElement(numberEditor); };
  numberEditor->onTab = [this](TObject*, uint16_t&, TShiftState) { FocusElement(nameEditor); };
  resetButton = MakePictureButton<Tqo_Button>(this, 35, 186, 48, 20, "m9_001");
  // Reset is simply a fresh Open: both editors emptied and the focus back on the name.
  resetButton->onClick = [this](TObject*, int32_t) { Open(); };
  submitButton = MakePictureButton<Tqo_ModalButton>(this, 148, 186, 48, 20, "m9_002");
  submitButton->onClick = [this](TObject*, int32_t) { Submit(); };
}

Tqo_MonthCardForm3::~Tqo_MonthCardForm3() {
  // Done in the destructor body, before the base class is torn down, while the editors can still
  // be reached.
  WipeEditors();
  if (qo_MonthCardForm3 == this) qo_MonthCardForm3 = nullptr;
}

void Tqo_MonthCardForm3::WipeEditors() {
  WipeEditor(*nameEditor);
  WipeEditor(*numberEditor);
}

void Tqo_MonthCardForm3::Open() {
  WipeEditors();
  OpenModalWindow(*this, nameEditor);
}

void Tqo_MonthCardForm3::Close() {
  WipeEditors();
  CloseModalWindow(*this);
}

void Tqo_MonthCardForm3::Refuse() {
  // The callback looks the window up again through the global pointer instead of capturing this,
  // because the window may be gone when the box closes.
  ShowLoginMessage(GB("您所提供的认证资讯不规范"), [] {
    if (qo_MonthCardForm3 != nullptr) qo_MonthCardForm3->Open();
  });
}

void Tqo_MonthCardForm3::Submit() {
  std::string name = UpperCaseGbText(nameEditor->Text());
  std::string number = UpperCaseGbText(numberEditor->Text());
  // Declared after the strings they wipe, these guards are destroyed first, so each runs while its
  // string still exists, whichever return is taken.
  TWipeOnExit wipeName(name);
  TWipeOnExit wipeNumber(number);
  WipeEditors();
  if (name.size() < kMinNameBytes || number.size() != kNumberBytes) return Refuse();
  int32_t check = kIdWrongLength;
  try {
    check = CheckIdNumber(number);
  } catch (const EConvertError&) {
    // A typed letter where the check reads a digit: malformed like any other refused form.
    return Refuse();
  }
  // The failure codes form one contiguous range, so a new one must be placed between these two
  // ends to be refused here.
  if (check >= kIdWrongLength && check <= kIdWrongCheckCharacter) return Refuse();
  if (check == kIdValidMinor) {
    ShowLoginMessage(GB("很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。"), [] {
      if (ShellServices != nullptr) ShellServices->QuitGame();
    });
    return;
  }
  // The check works on upper-case text but the message carries lower case: a number ending in "X"
  // is checked as "X" and sent with "x".
  std::string sentName = StripBlanksLower(name);
  std::string sentNumber = StripBlanksLower(number);
  TWipeOnExit wipeSentName(sentName);
  TWipeOnExit wipeSentNumber(sentNumber);
  TMessagePacker message({kLoginType, kRegistrationKind}, TMessagePacker::Secrecy::Secret);
  message.String16(sentName).String16(sentNumber);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPrebuilt(message.Bytes());
}

void Tqo_MonthCardForm3::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  // The picture is widened with its own columns 180..259 so that it reaches x 560.
  DrawInterfacePicturePart(background_, 480, top, TRect{180, 0, 260, 240}, true);
  DrawWidgetText(2, left + 20, top + 18, 1, kTextColour, 0, 280, 18, GB("网络游戏防沉迷登记系统"));
  DrawWidgetText(0, left + 60, top + 46, 1, kTextColour, 0, 180, 18, GB("请认真填写以下资料"));
  // Each label stands 10 pixels above its editor (70 against 80, 124 against 134), so moving an
  // editor in the constructor means moving its label here.
  DrawWidgetText(0, left + 14, top + 70, 1, kTextColour, 0, 192, 18, GB("真实姓名:"));
  DrawWidgetText(0, left + 14, top + 124, 1, kTextColour, 0, 192, 18, GB("身份证号:"));
}

// The window is registered with the manager only when it is made; later calls reuse it, and Open
// clears what was typed before.
void OpenRealNameWindow() {
  if (qo_MonthCardForm3 == nullptr) {
    qo_MonthCardForm3 = new Tqo_MonthCardForm3;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_MonthCardForm3);
  }
  qo_MonthCardForm3->Open();
}

void CloseRealNameWindow() {
  if (qo_MonthCardForm3 != nullptr) qo_MonthCardForm3->Close();
}
