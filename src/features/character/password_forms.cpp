// The password confirmation and change-password windows.
#include "features/character/password_forms.h"

#include <vector>

#include "common/format.h"
#include "hud/account_window_parts.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "services/events.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Two modal-style windows that collect passwords and hand them on for sending. One confirms a
// range of actions chosen by a code, the other changes the password. In both, Confirm copies the
// editor texts, wipes the editors, clears the global pointer, queues the window to be freed and
// only then sends. The sent_ flag lets one window send at most once, and the Open functions make a
// new window whenever the global is null.
Tqo_DeleteRoleForm* qo_DeleteRoleForm = nullptr;
Tqo_ChgPasswdForm* qo_ChgPasswdForm = nullptr;

namespace {

constexpr int32_t kPasswordBytes = 10;
// Message 49/73: the move to another server.
constexpr uint8_t kMigrateType = 49;
constexpr uint8_t kMigrateSub = 73;

// The && chains the calls, so the second window is registered only if the first registration
// returned true.
const bool kRegistered =
    RegisterWindowFactory("Tqo_DeleteRoleForm", []() -> Tqo_GrBasic* { return new Tqo_DeleteRoleForm; }) &&
    RegisterWindowFactory("Tqo_ChgPasswdForm", []() -> Tqo_GrBasic* { return new Tqo_ChgPasswdForm; });

// The returned handler holds the bare pointer, so the element must live as long as the editor that
// carries the handler; here both belong to the same window.
TKeyEvent FocusOnKey(Tqo_GrBasic* element) {
  return [element](TObject*, uint16_t&, TShiftState) { FocusElement(element); };
}

Tqo_PasswdEditor* MakePasswordEditor(Tqo_Form* parent, int32_t top) {
  return MakeAccountEditor<Tqo_PasswdEditor>(parent, 48, top, 132, kPasswordBytes, "yes003");
}

template <typename TButton>
TButton* MakeButton(Tqo_Form* parent, int32_t left, int32_t top, std::string_view picture) {
  return MakePictureButton<TButton>(parent, left, top, 48, 20, picture);
}

// The password and second password behind a length byte each, the second one also without a length.
std::string ShortFields(const std::string& password, const std::string& secondCode, bool secondToEnd) {
  // With "ab" and "cd" the bytes are 2 a b 2 c d, or 2 a b c d when the second text runs to the
  // end. The result is an ordinary string holding both passwords, so the caller has to wipe it.
  TMessagePacker fields({}, TMessagePacker::Secrecy::Secret);
  fields.String8(password);
  if (secondToEnd) {
    fields.Text(secondCode);
  } else {
    fields.String8(secondCode);
  }
  return fields.Bytes();
}

}  // namespace

// --- Tqo_DeleteRoleForm

Tqo_DeleteRoleForm::Tqo_DeleteRoleForm() {
  PlaceAccountWindow(*this, 250, 150, 254, 240);
  background_ = FindInterfacePictureId("add002");
  passwordEditor = MakePasswordEditor(this, 80);
  secondEditor = MakePasswordEditor(this, 134);
  // Enter and Tab both move on to the second editor; there Enter confirms while Tab returns here,
  // so the focus goes round in a ring.
  passwordEditor->onEnter = passwordEditor->onTab = FocusOnKey(secondEditor);
  secondEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  secondEditor->onTab = FocusOnKey(passwordEditor);
  okButton = MakeButton<Tqo_ModalButton>(this, 35, 186, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeButton<Tqo_ModalButton>(this, 148, 186, "yes002");
  // Cancel sends nothing and leaves sent_ unset; it only removes the typed texts.
  cancelButton->onClick = [this](TObject*, int32_t) { WipeEditors(); };
}

Tqo_DeleteRoleForm::~Tqo_DeleteRoleForm() {
  // Covers a window that is destroyed with neither button pressed, when typed texts would still be
  // in the editors.
  WipeEditors();
  if (qo_DeleteRoleForm == this) qo_DeleteRoleForm = nullptr;
}

void Tqo_DeleteRoleForm::WipeEditors() {
  WipeEditor(*passwordEditor);
  WipeEditor(*secondEditor);
}

// The delete-role layout moves the editors down by 25, from 80 to 105 and from 134 to 159, and the
// buttons by 10. Paint picks its label positions separately from the action, so a change to these
// numbers needs the matching change there.
void Tqo_DeleteRoleForm::PlaceWidgets(bool deleteRoleLayout) {
  const int32_t shift = deleteRoleLayout ? 25 : 0;
  passwordEditor->SetBounds(48, 80 + shift, 132, 32);
  secondEditor->SetBounds(48, 134 + shift, 132, 32);
  const int32_t buttonTop = deleteRoleLayout ? 196 : 186;
  okButton->SetBounds(35, buttonTop, 48, 20);
  cancelButton->SetBounds(148, buttonTop, 48, 20);
}

void Tqo_DeleteRoleForm::OpenForAction(uint32_t newAction) {
  // An existing window may be reused after a delete-role request, so the normal layout is restored
  // first and only that action shifts it again.
  PlaceWidgets(false);
  WipeEditors();
  action = newAction;
  switch (action) {
    case caDeleteRole:
      captionText = GB("！！！删除角色将丧失所有资料(含物流中心物品)");
      PlaceWidgets(true);
      break;
    case caLeaveSect:
    case caLeaveSectByItem:
      captionText = GB("你确定要背叛师门？");
      break;
    case caDeleteSkills:
      captionText = GB("删除技能");
      break;
    case caCastrate:
      captionText = GB("输入密暗码 按确定即执行自宫");
      break;
    case caLeaveMaster:
      captionText = GB("输入密暗码按确定即执行叛师");
      break;
    case caSceneAction:
    case caGiveAwayChild:
    case caMigrateServer:
      captionText = GB("请输入密码及暗码");
      break;
    default:
      break;
  }
  FocusElement(passwordEditor);
}

// Each action has its own message form, and the action must still be the one set by OpenForAction.
// Confirm calls this after queueing the window to be freed, so it works on the texts passed in and
// not on the editors, which are already wiped.
void Tqo_DeleteRoleForm::SendAction(const std::string& password, const std::string& secondCode) {
  if (qo_MsgSender == nullptr) return;
  Tqo_MsgSender& sender = *qo_MsgSender;
  switch (action) {
    case caDeleteRole:
      sender.SendDeleteRole(password, secondCode);
      break;
    case caLeaveSect:
    case caLeaveSectByItem:
      sender.SendLeaveMaster(password, secondCode);
      break;
    case caDeleteSkills: {
      uint8_t mode = 0;
      std::string chosen;
      std::vector<std::string> levels;
      // The choice comes from the skill deletion window, which is freed only once the message has
      // been handed over. When no choice is returned, nothing is sent and that window stays.
      if (GrowthServices != nullptr && GrowthServices->SkillDeletionChoice(mode, chosen, levels)) {
        sender.SendDeleteSkill(mode, password, secondCode, chosen, levels);
        GrowthServices->FreeSkillDeletionWindow();
      }
      break;
    }
    case caCastrate:
      sender.SendDeleteRoleCheck(password, secondCode);
      break;
    case caLeaveMaster:
      sender.SendDeleteRoleCheck153(password, secondCode);
      break;
    case caSceneAction: {
      // This command puts a length byte before both texts, while the child command below lets the
      // second one run to the end of the message.
      std::string fields = ShortFields(password, secondCode, false);
      sender.SendUtilityCmd(16, fields);
      WipeBytes(fields);
      break;
    }
    case caGiveAwayChild: {
      std::string fields = ShortFields(password, secondCode, true);
      sender.SendChildCmd(5, fields);
      WipeBytes(fields);
      break;
    }
    case caMigrateServer: {
      const std::string target = ListWindowServices != nullptr ? ListWindowServices->MigrationTarget() : "";
      TMessagePacker message({kMigrateType, kMigrateSub}, TMessagePacker::Secrecy::Secret);
      // The target goes last without a length, which works because the two texts before it carry
      // theirs.
      message.String8(password).String8(secondCode).Text(target);
      sender.SendPrebuilt(message.Bytes());
      // Cleared after the message is handed over, so a later move cannot pick up the old target.
      if (ListWindowServices != nullptr) ListWindowServices->ClearMigrationTarget();
      break;
    }
    default:
      break;
  }
}

void Tqo_DeleteRoleForm::Confirm() {
  // OK and Enter both confirm: once the message is out the window only waits to be freed.
  if (sent_) return;
  // Nothing resets the flag, which is why a further action needs a new window.
  sent_ = true;
  // The server judges the passwords; empty texts go as they are.
  std::string password = UpperCaseGbText(passwordEditor->Text());
  std::string secondCode = UpperCaseGbText(secondEditor->Text());
  // Locals are destroyed in reverse order, so these guards run while the strings still exist, also
  // when SendAction leaves by an exception.
  TWipeOnExit wipePassword(password);
  TWipeOnExit wipeSecond(secondCode);
  // Must follow the two copies above, which would otherwise be empty.
  WipeEditors();
  // The window goes before the message is built, so that a refused text (too long for its length byte)
  // still leaves no password behind; the next use makes a new window.
  if (qo_DeleteRoleForm == this) qo_DeleteRoleForm = nullptr;
  // SendAction still reads the action member after this, so the queue must free the window later
  // and not within the call.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueFree(this);
  SendAction(password, secondCode);
}

void Tqo_DeleteRoleForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  if (action == caDeleteRole) {
    // The labels sit about 10 above the editors of the delete-role layout: 95 against 105 and 150
    // against 159. In the other layout it is 70 against 80 and 124 against 134.
    DrawAccountLabel(left + 30, top + 15, 200, captionText);
    DrawAccountLabel(left + 34, top + 95, 96, GB("输入密码"));
    DrawAccountLabel(left + 34, top + 150, 96, GB("输入暗码"));
  } else {
    DrawAccountLabel(left + 34, top + 20, 180, captionText);
    DrawAccountLabel(left + 34, top + 70, 96, GB("输入密码"));
    DrawAccountLabel(left + 34, top + 124, 96, GB("输入暗码"));
  }
}

void OpenDeleteRoleConfirm(uint32_t action) {
  // A window that is still open is reused: the new action replaces the old one and the typed texts
  // are wiped, so two confirmations never stand side by side.
  if (qo_DeleteRoleForm == nullptr) {
    qo_DeleteRoleForm = new Tqo_DeleteRoleForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_DeleteRoleForm);
  }
  qo_DeleteRoleForm->OpenForAction(action);
}

// --- Tqo_ChgPasswdForm

Tqo_ChgPasswdForm::Tqo_ChgPasswdForm() {
  PlaceAccountWindow(*this, 190, 120, 254, 300);
  background_ = FindInterfacePictureId("add007");
  // The editors are 54 apart, and Paint draws each label 12 above its editor, for example 20
  // against 32.
  oldEditor = MakePasswordEditor(this, 32);
  newEditor = MakePasswordEditor(this, 86);
  confirmEditor = MakePasswordEditor(this, 140);
  secondEditor = MakePasswordEditor(this, 194);
  oldEditor->onEnter = oldEditor->onTab = FocusOnKey(newEditor);
  newEditor->onEnter = newEditor->onTab = FocusOnKey(confirmEditor);
  confirmEditor->onEnter = confirmEditor->onTab = FocusOnKey(secondEditor);
  // Only the last editor confirms on Enter; Tab leads from it back to the old password.
  secondEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  secondEditor->onTab = FocusOnKey(oldEditor);
  // OK is a plain button: a refused change keeps the window open.
  okButton = MakeButton<Tqo_Button>(this, 35, 242, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakeButton<Tqo_ModalButton>(this, 148, 242, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { WipeEditors(); };
}

Tqo_ChgPasswdForm::~Tqo_ChgPasswdForm() {
  WipeEditors();
  if (qo_ChgPasswdForm == this) qo_ChgPasswdForm = nullptr;
}

void Tqo_ChgPasswdForm::WipeEditors() {
  WipeEditor(*oldEditor);
  WipeEditor(*newEditor);
  WipeEditor(*confirmEditor);
  WipeEditor(*secondEditor);
}

void Tqo_ChgPasswdForm::Open() {
  WipeEditors();
  FocusElement(oldEditor);
}

bool Tqo_ChgPasswdForm::IsPrintableText(std::string_view text) {
  for (const char c : text) {
    // The cast makes the range test independent of whether char is signed. Bytes of GB characters,
    // from 0x80 up, are refused, as are control characters and 0x7F; space and tilde pass. An
    // empty text returns true because the loop never runs.
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x20 || byte > 0x7E) return false;
  }
  return true;
}

// Unlike the other window, this one sets sent_ only after both checks have passed, so a refused
// attempt can be corrected and confirmed again.
void Tqo_ChgPasswdForm::Confirm() {
  if (sent_) return;
  std::string oldPassword = UpperCaseGbText(oldEditor->Text());
  std::string newPassword = UpperCaseGbText(newEditor->Text());
  std::string confirmation = UpperCaseGbText(confirmEditor->Text());
  std::string secondCode = UpperCaseGbText(secondEditor->Text());
  TWipeOnExit wipeOld(oldPassword);
  TWipeOnExit wipeNew(newPassword);
  TWipeOnExit wipeConfirmation(confirmation);
  TWipeOnExit wipeSecond(secondCode);
  if (!IsPrintableText(newPassword)) {
    PostTicker(GB("密码请用英文字母或数字"));
    // Only the new password and its confirmation are emptied; the old password and second password
    // stay, so the user need not type them again.
    WipeEditor(*newEditor);
    WipeEditor(*confirmEditor);
    return;
  }
  // Both sides have gone through UpperCaseGbText, so they are compared in the form that is sent.
  if (newPassword != confirmation) {
    PostTicker(GB("新密码输入错误"));
    WipeEditor(*newEditor);
    WipeEditor(*confirmEditor);
    return;
  }
  sent_ = true;
  WipeEditors();
  // With the global cleared, OpenChangePassword builds a new window, and the destructor of this
  // one later leaves that pointer alone.
  if (qo_ChgPasswdForm == this) qo_ChgPasswdForm = nullptr;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueFree(this);
  // Uses only the local copies, since the editors are already empty; the guards wipe those copies
  // when the function returns.
  if (ShellServices != nullptr) ShellServices->SendPasswordChange(oldPassword, newPassword, secondCode);
}

void Tqo_ChgPasswdForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawAccountLabel(left + 34, top + 20, 96, GB("输入旧密码"));
  DrawAccountLabel(left + 34, top + 74, 96, GB("输入新密码"));
  DrawAccountLabel(left + 34, top + 128, 96, GB("确认新密码"));
  DrawAccountLabel(left + 34, top + 182, 96, GB("输入暗码"));
}

void OpenChangePassword() {
  // Calling this while the window is open starts the entry over: Open wipes all four editors and
  // puts the focus on the first.
  if (qo_ChgPasswdForm == nullptr) {
    qo_ChgPasswdForm = new Tqo_ChgPasswdForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_ChgPasswdForm);
  }
  qo_ChgPasswdForm->Open();
}
