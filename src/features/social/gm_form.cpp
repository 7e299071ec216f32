// The game master's command window: its rows and rights, the questions of each command and the
// messages they send, the see-through toggles, the battle watch and the monitor query.
#include <limits>

#include "common/format.h"
#include "common/ranges.h"
#include "common/text_utils.h"
#include "features/social/gm_command_rows.h"
#include "features/social/gm_windows.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Turns a pressed row of the game master's list into a command code, asks for the values that code
// needs and sends the finished message. RunCommand checks the right, stores the code in `command`
// and either acts at once or opens a question box. The answer methods that serve several commands
// read `command` again to learn which one is running, and some of them ask a further question.
// Values that must last from one question to the next sit in members or in the GmRemembered
// globals. VO_GMForm names the live command window, and an answer is delivered only while it still
// does.
TVO_GMForm* VO_GMForm = nullptr;

namespace {

// The longest monitor interval whose milliseconds the main window's 32-bit timer can hold.
constexpr int32_t kMostMonitorMinutes = std::numeric_limits<uint32_t>::max() / 60000;

// Registration is the side effect of initialising this constant, so no function has to be called
// for it.
const bool kGmFormRegistered =
    RegisterWindowFactory("TVO_GMForm", []() -> Tqo_GrBasic* { return new TVO_GMForm; });

// Without the actor service the id is 0, which fails the 90-400 and 300-400 range checks below.
int32_t GmOwnId() {
  return ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
}

// Box 0 and unknown numbers give the shared box. The new name is asked on box 1, the item on box
// 3, the item count and the monitored player on box 2. The result may be null, and the callers
// then ask nothing.
Tqo_TextInputForm* QuestionBox(int32_t box) {
  switch (box) {
    case 1:
      return qo_GmTextInputForm1;
    case 2:
      return qo_GmTextInputForm2;
    case 3:
      return qo_GmTextInputForm3;
    default:
      return qo_TextInputForm;
  }
}

}  // namespace

TVO_GMForm::TVO_GMForm() : TGmRowsForm(223) {
  localAddress = GetLocalIpAddress();
  // Must be known before the rows are fetched, because an id outside the groups gets its list only
  // on the developer machine.
  developerMachine = IsGmDeveloperMachine(localAddress);
  const int32_t ownId = GmOwnId();
  std::vector<std::string> texts = GmCommandRowTexts(ownId, developerMachine);
  // Taken before the SetRows call: arguments are evaluated in no fixed order, so a size read
  // beside std::move could already be that of an emptied vector.
  const auto count = static_cast<int32_t>(texts.size());
  SetRows(std::move(texts), count);
  monitorVariant = Within(ownId, 300, 400);
}

TVO_GMForm::~TVO_GMForm() {
  // Cleared only when it points here, so that destroying another instance does not lose the live
  // window.
  if (VO_GMForm == this) VO_GMForm = nullptr;
}

void TVO_GMForm::PaintCaption() {
  DrawWidgetText(2, left + 35, top + 15, 1, 0x07FF, 0, 300, 24, GB("霁川GM特异功能"));
}

void TVO_GMForm::RowPressed(int32_t row) {
  RunCommand(row);
}

void TVO_GMForm::AskNumberFor(const std::string& prompt, void (TVO_GMForm::*answer)(bool, int32_t),
                              int32_t box) {
  Tqo_TextInputForm* input = QuestionBox(box);
  if (input == nullptr) return;
  // The answer can come after this window has closed. The captured pointer is therefore only
  // compared with VO_GMForm, and used once they match.
  input->AskNumber(prompt, 0, [form = this, answer](bool ok, int32_t value) {
    if (VO_GMForm == form) (form->*answer)(ok, value);
  });
}

void TVO_GMForm::AskTextFor(const std::string& prompt, void (TVO_GMForm::*answer)(bool, const std::string&),
                            int32_t box) {
  Tqo_TextInputForm* input = QuestionBox(box);
  if (input == nullptr) return;
  input->AskText(prompt, [form = this, answer](bool ok, const std::string& value) {
    if (VO_GMForm == form) (form->*answer)(ok, value);
  });
}

void TVO_GMForm::SendCommand(uint32_t targetId, uint8_t code) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGmCommand(targetId, code, text);
}

// The index counts from 0, the rights and codes from 1. Index 5 is row 6 and gives code 22, index
// 6 is row 7 and gives code 6.
void TVO_GMForm::RunCommand(int32_t index) {
  if (index < 0 || index >= rowCount) return;
  const int32_t row = index + 1;
  const int32_t ownId = GmOwnId();
  switch (GmRowRight(ownId, row, developerMachine)) {
    case TGmRowRight::Ignored:
      return;
    case TGmRowRight::Refused:
      PostTicker(GB("无此权限"));
      return;
    case TGmRowRight::Allowed:
      break;
  }
  // Stored before any question opens, since AnswerTargetId, AnswerText, AnswerFirstNumber and
  // AnswerSecondNumber pick their branch by it.
  command = GmCommandCodeOfRow(row);
  switch (command) {
    case 9:
    case 16:
      // The index goes out in the target field: row 10 sends target 9 with code 9, row 17 sends 16
      // with 16. The window closes afterwards, so nothing may touch its members past that call.
      SendCommand(static_cast<uint32_t>(index), command);
      CloseOpenedWindow(this, VO_GMForm);
      return;
    case 12:
      AskNumberFor(GB("请输入ID"), &TVO_GMForm::AnswerFirstNumber);
      return;
    case 13:
      AskTextFor(GB("请输入组织名称"), &TVO_GMForm::AnswerOrgName);
      return;
    case 14:
      AskTextFor(GB("请输入玩家姓名"), &TVO_GMForm::AnswerText);
      return;
    case 15:
      // The variant asks for the minutes first and the player second. Otherwise only the player is
      // asked and monitorMinutes keeps its 0.
      if (monitorVariant) {
        AskNumberFor(GB("请输入监控时间(分钟)"), &TVO_GMForm::AnswerSecondNumber);
      } else {
        AskNumberFor(GB("请输入玩家ID"), &TVO_GMForm::AnswerTargetId);
      }
      return;
    case 17:
      AskNumberFor(GB("请输入玩家ID"), &TVO_GMForm::WatchBattle);
      return;
    case 19:
      ToggleSeeThrough();
      return;
    case 20:
      // A second check on top of the row right: outside the range the row does nothing and shows
      // no notice.
      if (Within(ownId, 90, 400)) AskNumberFor(GB("请输入场次号码"), &TVO_GMForm::AnswerTargetId);
      return;
    case 22:
      if (Within(ownId, 300, 400)) ListSameScenePlayers();
      return;
    default:
      // Codes 5, 8 and 10 also start here, and AnswerTargetId asks their second question.
      AskNumberFor(GB("请输入玩家ID"), &TVO_GMForm::AnswerTargetId);
      return;
  }
}

// Works in two tiers: id 150 toggles only the ground, id 350 also the scene, followed by an update
// of the NPCs. The code 19 is noted in the menu handler even when the id is in neither tier.
void TVO_GMForm::ToggleSeeThrough() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->lastGmCommand = 19;
  const int32_t ownId = GmOwnId();
  if (!Within(ownId, 90, 400) || SceneServices == nullptr) return;
  SceneServices->ToggleGroundTransparency();
  if (!Within(ownId, 300, 400)) return;
  SceneServices->ToggleSceneTransparency();
  if (ActorServices != nullptr) ActorServices->UpdateAllNpcs();
}

void TVO_GMForm::AnswerTargetId(bool ok, int32_t value) {
  if (!ok || value < 0) return;
  const auto target = static_cast<uint32_t>(value);
  switch (command) {
    case 8:
      GmRememberedTarget = target;
      AskTextFor(GB("请输入新名字"), &TVO_GMForm::AnswerText, 1);
      return;
    case 10:
      GmRememberedTarget = target;
      AskNumberFor(GB("请输入天数(3 or 7)"), &TVO_GMForm::AnswerFirstNumber);
      return;
    case 5:
      GmRememberedTarget = target;
      AskNumberFor(GB("请输入锁帐号时间(分钟)"), &TVO_GMForm::AnswerLockMinutes);
      return;
    default:
      break;
  }
  if (command == 15) {
    // Kept because SendMonitorQuery repeats the query later without asking again.
    monitorTarget = target;
    SetGmMonitor(true);
  }
  if (command == 3) lastJumpTarget = target;
  uint8_t sent = command;
  // Codes 18 and 21 travel as 17 and 20. `command` itself stays unchanged, so a 21 sent as 20 does
  // not trigger the person info request below.
  if (command == 18 || command == 21) sent = static_cast<uint8_t>(command - 1);
  SendCommand(target, sent);
  if (command == 20 && qo_MsgSender != nullptr) qo_MsgSender->SendPersonInfoRequest(3, target);
}

void TVO_GMForm::AnswerText(bool ok, const std::string& typed) {
  if (!ok) return;
  // Stored first, because SendCommand takes the text from the member and not from a parameter.
  text = typed;
  SendCommand(GmRememberedTarget, command);
}

void TVO_GMForm::AnswerFirstNumber(bool ok, int32_t value) {
  if (!ok || value < 0) return;
  if (command == 10) {
    // The days travel in one byte; 256 would wrap to 0, so larger values are dropped.
    if (value > 255 || qo_MsgSender == nullptr) return;
    qo_MsgSender->SendGmPrison(GmRememberedTarget, 10, static_cast<uint8_t>(value));
    return;
  }
  if (command != 12) return;
  // The receiving player's id; the item request goes out whole once the item and count are known.
  firstNumber = static_cast<uint32_t>(value);
  AskNumberFor(GB("请输入物品名称"), &TVO_GMForm::AnswerSecondNumber, 3);
}

void TVO_GMForm::AnswerSecondNumber(bool ok, int32_t value) {
  if (!ok || value < 0) return;
  if (command == 15) {
    // The limit is 4294967295 / 60000 = 71582 minutes. One minute more would be 4294980000 ms,
    // past 32 bits, and the command ends without a message.
    if (value > kMostMonitorMinutes) return;
    monitorMinutes = value;
    AskNumberFor(GB("    请输入玩家ID        （Monitor）"), &TVO_GMForm::AnswerTargetId, 2);
    return;
  }
  // The item number is sent in 16 bits; 65536 would become 0.
  if (command != 12 || value > std::numeric_limits<uint16_t>::max()) return;
  GmRememberedSecondNumber = static_cast<uint16_t>(value);
  AskNumberFor(GB("请选择数量"), &TVO_GMForm::AnswerItemCount, 2);
}

// Last step of command 12: the receiver from firstNumber, the remembered item and a one-byte count
// go out in a single message, so cancelling any earlier question sends nothing.
void TVO_GMForm::AnswerItemCount(bool ok, int32_t count) {
  if (!ok || count < 0 || count > 255 || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendGmCommandValue(firstNumber, 12, GmRememberedSecondNumber, static_cast<uint8_t>(count));
}

void TVO_GMForm::AnswerOrgName(bool ok, const std::string& name) {
  if (!ok || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendGmCommandText(GmRememberedTarget, 13, name);
}

void TVO_GMForm::AnswerLockMinutes(bool ok, int32_t minutes) {
  // The minutes are sent in 16 bits, which allows 65535, a little over 45 days.
  if (!ok || minutes < 0 || minutes > std::numeric_limits<uint16_t>::max() || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendGmItemCommand(GmRememberedTarget, 5, static_cast<uint16_t>(minutes));
}

// Reached from the id question of command 17 and from the chooser, which passes ok as true. The
// request is prepared before the battle service sends the pending one, so the two calls must keep
// their order.
void TVO_GMForm::WatchBattle(bool ok, int32_t targetId) {
  if (!ok || targetId < 0) return;
  const auto target = static_cast<uint32_t>(targetId);
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->lastGmValue = targetId;
    qo_MenuHandler->lastGmCommand = 17;
  }
  if (SceneServices != nullptr) SceneServices->PrepareBattleRequest(target, 1, 6, 2, 1, 0);
  if (BattleServices != nullptr) BattleServices->SendPendingBattleRequest();
}

void TVO_GMForm::SendMonitorQuery() {
  SendCommand(monitorTarget, 15);
}
