// The control panel's chat line: the send checks, the channels' messages and log lines, the world
// channel's repeat guard, the input history and the private-talk target.
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/dirty_words.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "hud/dirty_word_cut.h"
#include "hud/note_form.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "ui/actor_services.h"
#include "ui/editor.h"
#include "ui/hud_services.h"
#include "ui/shell_services.h"
#include "ui/window_manager.h"

bool ChatAllowed = true;
bool PublicChatAllowed = true;

namespace {

constexpr int32_t kComaState = 9;
constexpr int32_t kComaLimit = 70;
constexpr uint8_t kSectDrinkCost = 2;
constexpr int32_t kPrivateSwitchSetting = 17;  // listening switch 3 in the settings' switch bytes
constexpr int32_t kViewWidth = 800, kViewHeight = 600;

void Notice(const std::string& text) {
  if (HudServices != nullptr) HudServices->PostTickerNotice(text, 0);
}

void LogLine(const std::string& text, uint8_t kind, bool checkLinks) {
  if (qo_NoteForm != nullptr) qo_NoteForm->AddChatLine(text, kind, -1, checkLinks);
}

bool IsForbiddenText(const std::string& text) {
  if (LoginStageServices != nullptr) return LoginStageServices->IsForbiddenText(text);
  return DirtyWordFilter != nullptr && DirtyWordFilter->ContainsForbiddenWord(text);
}

std::string OwnName() {
  return qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
}

const Tqo_Player* OwnPlayer() {
  const Tqo_Man* own = qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
  return own != nullptr ? own->Player() : nullptr;
}

std::string PlayerName(int32_t id) {
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  return player != nullptr ? player->Name.str() : std::string();
}

}  // namespace

std::string Tqo_ControlForm::StripDirtyWords(const std::string& text, const std::string& search) {
  return IsForbiddenText(text) ? CutDirtyWords(text, search) : text;
}

void Tqo_ControlForm::SendChatLine() {
  const uint32_t now = FrameTick;
  if (now - lastSendTick < kSendIntervalMs) return;
  const std::string typed = chatEditor->Text();
  if (IsForbiddenText(typed)) chatEditor->SetText(StripDirtyWords(typed, UpperCaseLatinLetters(typed)));
  if (qo_Role != nullptr && qo_Role->Status[kComaState] > kComaLimit) {
    Notice(GB("昏迷中......"));
    return;
  }
  if (chatEditor->Text().empty()) return;
  lastSendTick = now;
  if (!ChatAllowed && Channel() != 7) return;
  chatEditor->SetText(StripDirtyWords(chatEditor->Text(), chatEditor->Text()));
  const std::string line = chatEditor->Text();
  // An item link is a zero byte and five link bytes: the upper-case copy would not line up with it.
  const std::string search = line.find('\0') == std::string::npos ? UpperCaseLatinLetters(line) : std::string();
  if (qo_NoteForm != nullptr) qo_NoteForm->SetDisplayMode(1, true);
  if (!SendOnChannel(line, StripDirtyWords(line, search), chatEditor->GetItemLinkBytes())) return;
  history[static_cast<size_t>(historyIndex)] = chatEditor->Text();
  historyIndex = historyIndex == kHistoryLines - 1 ? 0 : historyIndex + 1;
  chatEditor->Clear();
}

bool Tqo_ControlForm::WorldRepeatAllowed(const std::string& line) {
  if (lastWorldLine == TrimBlanks(line) || lastWorldLine == line) {
    if (worldRepeatCount >= 2) {
      Notice(GB("换个话题吧"));
      return false;
    }
    ++worldRepeatCount;
    return true;
  }
  lastWorldLine = line;
  worldRepeatCount = 0;
  return true;
}

bool Tqo_ControlForm::SendOnChannel(const std::string& line, const std::string& outgoing,
                                    const std::string& links) {
  const std::string own = OwnName();
  const Tqo_Player* player = OwnPlayer();
  const Tqo_Man* ownPerson = qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
  switch (Channel()) {
    case 0:
      if (!PublicChatAllowed || !WorldRepeatAllowed(line)) return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(1, links, outgoing);
      LogLine(GB("<全>") + own + ": " + line, 1, false);
      return true;
    case 1: {
      if (whisperTarget == 0) {
        Notice(GB("未选定交谈对象"));
        return true;
      }
      if (qo_PlayerManager == nullptr || qo_PlayerManager->IndexOfId(whisperTarget) == -1) {
        Notice(GB("此人不在线上"));
        return true;
      }
      if (qo_MsgSender != nullptr) qo_MsgSender->SendPrivateChat(static_cast<uint32_t>(whisperTarget), links, outgoing);
      LogLine(GB("<密>") + own + "->" + PlayerName(whisperTarget) + ": " + line, 3, false);
      if (ShellServices != nullptr && !ShellServices->Option(kPrivateSwitchSetting)) Notice(GB("你的密频没有打开喔！"));
      return true;
    }
    case 2: {
      std::vector<uint32_t> ids;
      if (qo_ManManager != nullptr) {
        const int32_t viewLeft = ActorServices != nullptr ? ActorServices->ViewLeft() : 0;
        const int32_t viewTop = ActorServices != nullptr ? ActorServices->ViewTop() : 0;
        ids = qo_ManManager->CollectNearbyIds(viewLeft, viewTop, viewLeft + kViewWidth, viewTop + kViewHeight);
      }
      if (qo_MsgSender != nullptr) qo_MsgSender->SendNearbyChat(ids, links, outgoing);
      LogLine(GB("<轻>") + own + ": " + line, 7, false);
      return true;
    }
    case 3:
      if (!PublicChatAllowed || player == nullptr || player->FactionId == 0) return false;
      if (qo_Role != nullptr && qo_Role->Thirst < kSectDrinkCost) {
        Notice(GB("饮水度不足"));
        return true;
      }
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(4, links, outgoing);
      LogLine(GB("<门>") + own + ": " + line, 4, false);
      if (qo_Role != nullptr) qo_Role->Thirst = static_cast<uint8_t>(qo_Role->Thirst - kSectDrinkCost);
      return true;
    case 4:
      if (!PublicChatAllowed || player == nullptr || player->OrgId == 0) return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(5, links, outgoing);
      LogLine(GB("<组>") + own + ": " + line, 5, false);
      return true;
    case 5:
      if (!PublicChatAllowed || ownPerson == nullptr || ownPerson->TeamLeaderId == 0) return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(6, links, outgoing);
      LogLine(GB("<队>") + own + ": " + line, 6, false);
      return true;
    case 6:
      // The friend list with its talk marks lives with the per-character files, which the HUD cannot
      // read yet: no friend counts as marked.
      Notice(GB("请在好友名单设定交谈的朋友"));
      return true;
    case 7:
      if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceChatLine(outgoing);
      LogLine(GB("<客>") + own + ": " + line, 7, false);
      return true;
    case 8:
      if (!PublicChatAllowed) return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(2, links, outgoing);
      LogLine(GB("<仙>") + own + ": " + line, 0, true);
      return true;
    default:
      return true;
  }
}

void Tqo_ControlForm::HistoryBack() {
  historyIndex = historyIndex == 0 ? kHistoryLines - 1 : historyIndex - 1;
  chatEditor->SetText(history[static_cast<size_t>(historyIndex)]);
}

void Tqo_ControlForm::HistoryForward() {
  historyIndex = historyIndex == kHistoryLines - 1 ? 0 : historyIndex + 1;
  chatEditor->SetText(history[static_cast<size_t>(historyIndex)]);
}

void Tqo_ControlForm::SelectChannel(int32_t index) {
  channelButton->ShowChannel(index);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(chatEditor);
}

void Tqo_ControlForm::SetChannel(int32_t index) {
  SelectChannel(index > 6 ? 0 : index);
}

void Tqo_ControlForm::SetWhisperTarget(int32_t playerId) {
  if (qo_PlayerManager == nullptr || qo_PlayerManager->IndexOfId(playerId) == -1) return;
  whisperTarget = playerId;
  LogLine(GB("交谈对象设为 ") + PlayerName(playerId), 3, true);
  SetChannel(1);
}

void Tqo_ControlForm::SetWhisperTargetByName(bool ok, const std::string& name) {
  if (!ok) return;
  const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
  if (player == nullptr) {
    Notice(name + GB(" 不在游戏中"));
    return;
  }
  whisperTarget = player->Id;
  LogLine(GB("交谈对象设为 ") + name, 2, true);
  SetChannel(1);
}
