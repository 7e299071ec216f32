// The team battle panel's talk line: its editor, channel button and channel list button, the nine
// channels with their costs and limits, the history of 20 lines and the private-talk partner.
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/teambattle/team_battle_panel.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "hud/chat_channels.h"
#include "hud/control_form.h"
#include "hud/dirty_word_cut.h"
#include "hud/note_form.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/list_boxes.h"
#include "ui/window_manager.h"

namespace {

// Carries a typed line from the editor to the selected chat channel. Enter runs SendTalk, which
// applies the time, stun and permission checks, filters the words and passes two versions of the
// line to SendOnChannel. That method applies the channel's own conditions, sends, echoes locally
// and takes any drink cost. Its result decides whether SendTalk stores the line in the history and
// clears the editor. The current channel is held by channelButton, so MakeTalkControls must run
// before anything that switches channels or sends.
constexpr uint32_t kTalkIntervalMs = 2000;
constexpr int32_t kStunState = 9;
// The comparison is strict: a state value of 70 still lets the player talk, 71 does not.
constexpr int32_t kStunLimit = 70;
constexpr int32_t kTalkMaxLength = 84;
// Inclusive: a fighter with exactly 100 experience talks free on channel 0, and one with 101 pays.
constexpr uint32_t kFreeWorldExperience = 100;
constexpr uint8_t kWorldDrink = 5, kSectDrink = 2, kOrgDrink = 2, kPartyDrink = 1;
constexpr int32_t kCustomerServiceChannel = 7;
constexpr int32_t kPrivateChannel = 1;

// The panel's channel button: a press steps to the next channel and gives the panel's talk line the
// focus.
class TWarKind19ChannelButton final : public Tqo_DlgButton {
 public:
  // The button only keeps the editor's pointer, so the editor has to exist first and remain valid
  // while the button can be pressed.
  TWarKind19ChannelButton(Tqo_GrBasic* parent, Tqo_Editor* talk) : Tqo_DlgButton(parent), talk_(talk) {}
  void MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {
    ShowChannel(channel >= kChannelCount - 1 ? 0 : channel + 1);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(talk_);
  }

 private:
  Tqo_Editor* talk_;
};

void EchoLine(const std::string& text, uint8_t kind) {
  if (qo_NoteForm != nullptr) qo_NoteForm->AddChatLine(text, kind, -1, true);
}

// An unknown id or a missing player manager gives an empty name, so callers check KnownPlayer
// first.
std::string TalkerName(int32_t id) {
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  return player != nullptr ? player->Name.str() : std::string();
}

bool KnownPlayer(int32_t id) {
  return qo_PlayerManager != nullptr && qo_PlayerManager->IndexOfId(id) != -1;
}

}  // namespace

void Tzeb_Warkind_19_Form::MakeTalkControls() {
  talkEditor = new Tqo_Editor(this);
  talkEditor->SetBounds(606, 136, 186, 20);
  talkEditor->SetMaxLength(kTalkMaxLength);
  // This handler and the ones below capture the form's pointer, so none may fire after the form is
  // gone.
  talkEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { SendTalk(); };
  talkEditor->onPageUp = [this](TObject*, uint16_t&, TShiftState) { PreviousTalk(); };
  talkEditor->onPageDown = [this](TObject*, uint16_t&, TShiftState) { NextTalk(); };
  talkEditor->SetVisible(true);
  channelListButton = new Tqo_Button(this);
  channelListButton->SetBounds(510, 136, 18, 18);
  channelListButton->pictureId = FindInterfacePictureId("zav026");
  channelListButton->onClick = [this](TObject*, int32_t) { OpenChannelPopup(); };
  channelListButton->SetVisible(true);
  channelButton = new TWarKind19ChannelButton(this, talkEditor);
  channelButton->SetBounds(528, 136, 76, 20);
  channelButton->ShowChannel(0);
  channelButton->SetVisible(true);
}

int32_t Tzeb_Warkind_19_Form::Channel() const {
  // Before the controls are made, the channel reads as 0.
  return channelButton != nullptr ? channelButton->channel : 0;
}

void Tzeb_Warkind_19_Form::SendTalk() {
  const uint32_t now = FrameTick;
  // Unsigned subtraction keeps the interval right when the tick counter wraps: from 0xFFFFFF00 to
  // 0x00000700 is 2048 ms, which passes.
  if (now - LastTalkTick < kTalkIntervalMs) return;
  const std::string typed = talkEditor->Text();
  // The stripped text goes back into the editor, which is why the line is read from there again
  // below.
  if (IsForbiddenText(typed))
    talkEditor->SetText(Tqo_ControlForm::StripDirtyWords(typed, UpperCaseLatinLetters(typed)));
  // A stunned player keeps the text in the editor, and the interval does not restart.
  if (qo_Role != nullptr && qo_Role->Status[kStunState] > kStunLimit) {
    PostTicker(GB("昏迷中......"));
    return;
  }
  const std::string line = talkEditor->Text();
  if (line.empty()) return;
  // Set before the permission and channel checks, so a line refused by them also starts the
  // two-second wait; an empty line does not.
  LastTalkTick = now;
  if (Channel() != kCustomerServiceChannel && !ChatAllowed) return;
  // The uncut line is for the local echo and the history, while the cut one goes to the sender.
  const std::string outgoing = CutDirtyWords(line, UpperCaseLatinLetters(line));
  if (qo_NoteForm != nullptr) qo_NoteForm->SetDisplayMode(1, true);
  // On false the text stays in the editor for another try and is not recorded.
  if (!SendOnChannel(line, outgoing)) return;
  // The index names the next slot to write. After the last slot it returns to 0, so new lines
  // overwrite the oldest ones.
  TalkHistory[static_cast<size_t>(TalkHistoryIndex)] = line;
  TalkHistoryIndex = TalkHistoryIndex == kTalkHistoryLines - 1 ? 0 : TalkHistoryIndex + 1;
  talkEditor->Clear();
}

// True means the line is used up, not that it was sent: a missing partner or too little drink
// shows a notice and still returns true. False means a refusal without a notice from this method.
bool Tzeb_Warkind_19_Form::SendOnChannel(const std::string& line, const std::string& outgoing) {
  const std::string own = qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
  const Tqo_Man* ownPerson = OwnPersonOrNull();
  const Tqo_Player* player = ownPerson != nullptr ? ownPerson->Player() : nullptr;
  const std::string links = talkEditor->GetItemLinkBytes();
  Tqo_MsgSender* sender = qo_MsgSender;
  // A paid channel: the line goes out when the drink suffices (or an exemption spares it) and its cost
  // is taken; otherwise only the notice.
  const auto paid = [&](uint8_t cost, uint8_t channel, const std::string& prefix, uint8_t kind) {
    if (DrinkBelow(cost)) {
      PostTicker(GB("饮水度不足"));
      return;
    }
    if (sender != nullptr) sender->SendChannelChat(channel, links, outgoing);
    EchoLine(prefix + own + ": " + line, kind);
    PayDrink(cost);
  };
  switch (Channel()) {
    case 0: {
      if (!PublicChatAllowed) return false;
      // Without a role object the line also counts as free, so no drink is checked or taken.
      const bool free = qo_Role == nullptr || qo_Role->CombatExperience <= kFreeWorldExperience;
      if (!free && DrinkBelow(kWorldDrink)) {
        PostTicker(GB("饮水度不足"));
        return true;
      }
      // Asked only after the drink check, so a line refused for drink never reaches the repeat
      // rule.
      if (qo_ControlForm != nullptr && !qo_ControlForm->WorldRepeatAllowed(line)) return false;
      // The sender's channel numbers differ from the panel's: panel channels 0, 3, 4, 5 and 8 go
      // out as 1, 4, 5, 6 and 2.
      if (sender != nullptr) sender->SendChannelChat(1, links, outgoing);
      EchoLine(GB("<全>") + own + ": " + line, 1);
      if (!free) PayDrink(kWorldDrink);
      return true;
    }
    case 1:
      if (TalkTarget == 0) {
        PostTicker(GB("未选定交谈对象"));
      } else if (!KnownPlayer(TalkTarget)) {
        PostTicker(GB("此人不在线上"));
      } else {
        if (sender != nullptr) sender->SendPrivateChat(static_cast<uint32_t>(TalkTarget), links, outgoing);
        EchoLine(GB("<密>") + own + "->" + TalkerName(TalkTarget) + ": " + line, 3);
        PrivateSwitchNotice();
      }
      return true;
    case 2:
      SendNearbyChatLine(links, outgoing);
      EchoLine(GB("<轻>") + own + ": " + line, 7);
      if (Tqo_Man* person = OwnPersonOrNull()) person->Say(line, true);
      return true;
    case 3:
      if (!PublicChatAllowed || player == nullptr || player->FactionId == 0) return false;
      paid(kSectDrink, 4, GB("<门>"), 4);
      return true;
    case 4:
      if (!PublicChatAllowed || player == nullptr || player->OrgId == 0) return false;
      paid(kOrgDrink, 5, GB("<组>"), 5);
      return true;
    case 5:
      // Party membership is read from the person on the map, whereas the sect and organisation
      // checks read the player record.
      if (!PublicChatAllowed || ownPerson == nullptr || ownPerson->TeamLeaderId == 0) return false;
      paid(kPartyDrink, 6, GB("<队>"), 6);
      return true;
    case 6: {
      bool anyMarked = false;
      const std::vector<uint32_t> friends = TalkFriendIds(anyMarked);
      // The flag decides, not the list's size, so an empty list with the flag set is still sent.
      if (!anyMarked) {
        PostTicker(GB("请在好友名单设定交谈的朋友"));
        return true;
      }
      // This call has no separate argument for item links, so they are put in front of the text.
      if (sender != nullptr) sender->SendFriendsChat(friends, links + outgoing);
      EchoLine(GB("<友>") + own + ": " + line, 13);
      return true;
    }
    case 7:
      // Item links are not passed on this channel, and PublicChatAllowed is not consulted.
      if (sender != nullptr) sender->SendServiceChatLine(outgoing);
      EchoLine(GB("<客>") + own + ": " + line, 7);
      return true;
    case 8:
      if (!PublicChatAllowed) return false;
      if (sender != nullptr) sender->SendChannelChat(2, links, outgoing);
      EchoLine(GB("<仙>") + own + ": " + line, 0);
      return true;
    default:
      return true;
  }
}

void Tzeb_Warkind_19_Form::PreviousTalk() {
  // Stepping starts from the same index that SendTalk uses for its next write.
  StepChatHistory(TalkHistory, TalkHistoryIndex, true, *talkEditor);
}

void Tzeb_Warkind_19_Form::NextTalk() {
  StepChatHistory(TalkHistory, TalkHistoryIndex, false, *talkEditor);
}

void Tzeb_Warkind_19_Form::SetChannel(int32_t channel) {
  channelButton->ShowChannel(channel);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(talkEditor);
}

void Tzeb_Warkind_19_Form::SelectChannel(int32_t channel) {
  ChooseChatChannel(*channelButton, talkEditor, channel);
}

void Tzeb_Warkind_19_Form::SetTalkTarget(int32_t playerId) {
  // An unknown id leaves the former partner and the current channel as they were.
  if (!KnownPlayer(playerId)) return;
  TalkTarget = playerId;
  EchoLine(GB("交谈对象设为 ") + TalkerName(playerId), 3);
  SetChannel(kPrivateChannel);
}

void Tzeb_Warkind_19_Form::SetTalkTargetByName(bool ok, const std::string& name) {
  if (!ok) return;
  // A missing manager gives slot -1, so the manager is used below only when it exists.
  const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
  if (player == nullptr) {
    PostTicker(name + GB(" 不在游戏中"));
    return;
  }
  // The id is kept rather than the name, and it is set before the switch to the private channel.
  TalkTarget = player->Id;
  EchoLine(GB("交谈对象设为 ") + name, 2);
  SetChannel(kPrivateChannel);
}

void Tzeb_Warkind_19_Form::OpenChannelPopup() {
  if (qo_ControlForm != nullptr && qo_ControlForm->channelPop != nullptr)
    ShowPopupAt(qo_ControlForm->channelPop, 0, 0);
}
