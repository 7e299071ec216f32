// The control panel's chat line: the send checks, the channels' messages and log lines, the world
// channel's repeat guard, the normal, masked and lobby channel sets, the input history and the
// private-talk target.
#include <array>
#include <initializer_list>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/jail_scenes.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "hud/chat_channels.h"
#include "hud/chat_windows.h"
#include "hud/control_form.h"
#include "hud/dirty_word_cut.h"
#include "hud/note_form.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "login/login_stage_services.h"
#include "login/text_checks.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

// Carries one typed line from the editor to the server and to the local chat log. SendChatLine
// filters and gates the line, then hands it to SendOnLobbyChannel in lobby mode and to
// SendOnChannel otherwise; the bool they return decides whether the line enters the history and
// the editor is cleared. What a channel number means depends on CurrentChatMode: 3 is the faction
// line normally but the whisper line in the lobby. Both channel sets share the whisper target and
// the repeat guard, and one index serves both for storing history lines and for stepping through
// them.
bool ChatAllowed = true;
bool PublicChatAllowed = true;

namespace {

constexpr int32_t kComaState = 9;
constexpr int32_t kComaLimit = 70;
constexpr uint8_t kSectDrinkCost = 2;
constexpr uint8_t kOrgDrinkCost = 2;  // masked chat: the organisation line needs it but costs nothing
constexpr uint8_t kMaskedWorldDrinkCost = 5;
constexpr uint32_t kMaskedWorldExperience = 100;  // above it the masked world line costs drink
constexpr int32_t kPrivateSwitchSetting = 17;     // listening switch 3 in the settings' switch bytes
constexpr int32_t kLastLobbyChannel = 3;
// The masked event's scenes, where the lobby keeps the normal channel layout.
constexpr uint16_t kMaskedFirstScene = 17334;
constexpr uint16_t kMaskedLastScene = 17336;
constexpr int32_t kCartSeats = 20;

void LogLine(const std::string& text, uint8_t kind, bool checkLinks) {
  if (qo_NoteForm != nullptr) qo_NoteForm->AddChatLine(text, kind, -1, checkLinks);
}

std::string OwnName() {
  return qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
}

const Tqo_Player* OwnPlayer() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Player() : nullptr;
}

// Gives 0 without an own person, which lies outside the masked event's scene range.
int32_t OwnScene() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

std::string PlayerName(int32_t id) {
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  return player != nullptr ? player->Name.str() : std::string();
}

}  // namespace

bool HasChatCostExemption() {
  return qo_Role != nullptr && (qo_Role->ChatCostExemptions[0] != 0 || qo_Role->ChatCostExemptions[1] != 0);
}

// Wider than HasChatCostExemption: the skill waiver spares the payment, but DrinkBelow does not
// look at it, so a player with just the waiver must still have enough drink to pass that check.
bool DrinkCostWaived() {
  const THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  return HasChatCostExemption() || (skill != nullptr && skill->drinkWaiver == 1);
}

// Thirst holds the drink that is left, so a low value is the shortage. Equality passes: with 2
// left and a cost of 2 the line goes out and PayDrink leaves 0.
bool DrinkBelow(uint8_t cost) {
  return qo_Role != nullptr && qo_Role->Thirst < cost && !HasChatCostExemption();
}

void PayDrink(uint8_t cost) {
  if (qo_Role == nullptr || DrinkCostWaived()) return;
  // The comparison keeps the byte from wrapping: 3 left at a cost of 5 becomes 0, where a plain
  // subtraction cast to a byte would give 254.
  qo_Role->Thirst = static_cast<uint8_t>(qo_Role->Thirst > cost ? qo_Role->Thirst - cost : 0);
}

// Purely a reminder: the callers have already sent the line when they reach it.
void PrivateSwitchNotice() {
  if (ShellServices != nullptr && !ShellServices->Option(kPrivateSwitchSetting))
    PostTicker(GB("你的密频没有打开喔！"));
}

// Builds a count byte followed by the ids of the fellow passengers. With no cart or nobody to
// address the result is a single zero byte, so the text put behind it still has its count in
// front.
std::string PassengerRecipients() {
  const Tqo_Man* own = OwnPersonOrNull();
  const int32_t cart = own != nullptr && WorldObjectServices != nullptr
                           ? WorldObjectServices->FindCartIndex(own->VehicleId)
                           : -1;
  std::string ids;
  uint8_t count = 0;
  // Testing cart in the condition also protects the pointers: cart can be 0 or more only if both
  // the own person and WorldObjectServices exist. Seats are numbered from 1.
  for (int32_t seat = 1; cart >= 0 && seat <= kCartSeats; ++seat) {
    const int32_t id = WorldObjectServices->PassengerAt(cart, seat);
    if (id == 0 || id == own->PersonId || qo_ManManager->IndexOfId(id) < 0) continue;
    ids += Int32ToLeBytes(id);
    ++count;
  }
  // The explicit length of 1 keeps a count of zero in the string as a real byte.
  return std::string(1, static_cast<char>(count)) + ids;
}

std::vector<uint32_t> NearbyChatIds() {
  std::vector<uint32_t> ids;
  if (qo_ManManager == nullptr) return ids;
  std::array<int32_t, Tqo_ManManager::kMaxNearbyIds> found{};
  const uint8_t count = qo_ManManager->CollectNearbyIds(found);
  for (uint8_t i = 0; i < count; ++i) ids.push_back(static_cast<uint32_t>(found[i]));
  return ids;
}

void SendNearbyChatLine(const std::string& links, const std::string& outgoing) {
  if (qo_MsgSender == nullptr) return;
  // In ride view the recipients travel inside the text, as the passenger block in front of it;
  // otherwise the nearby ids go as a separate list.
  if (WorldObjectServices != nullptr && WorldObjectServices->RideViewOn())
    qo_MsgSender->SendNearbyChatText(links, PassengerRecipients() + outgoing);
  else
    qo_MsgSender->SendNearbyChat(NearbyChatIds(), links, outgoing);
}

std::vector<uint32_t> TalkFriendIds(bool& anyMarked) {
  std::vector<uint32_t> ids;
  anyMarked = false;
  if (ShellServices == nullptr) return ids;
  const std::vector<std::string> names = ShellServices->FriendNames();
  const std::vector<std::string> marks = ShellServices->FriendMarks();
  // The two lists are read as parallel columns, so the loop stops at the end of the shorter one.
  for (size_t i = 0; i < names.size() && i < marks.size(); ++i) {
    if (marks[i] != GB("“")) continue;
    // Set before the player lookup, so a marked friend who is not found still counts. The caller
    // can thus tell "nobody marked" from "marked, but no id to send to".
    anyMarked = true;
    const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(names[i]) : -1;
    const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
    if (player != nullptr) ids.push_back(static_cast<uint32_t>(player->Id));
  }
  return ids;
}

bool InMaskedEventScene() {
  const int32_t scene = OwnScene();
  return scene >= kMaskedFirstScene && scene <= kMaskedLastScene;
}

TChatMode CurrentChatMode() {
  if (qo_Commute == nullptr) return TChatMode::Normal;
  // The masked flag is tested first and wins when the lobby flag is set as well.
  if (qo_Commute->MaskedChatFlag) return TChatMode::Masked;
  return qo_Commute->LobbyFlag ? TChatMode::Lobby : TChatMode::Normal;
}

std::string Tqo_ControlForm::StripDirtyWords(const std::string& text, const std::string& search) {
  return IsForbiddenText(text) ? CutDirtyWords(text, search) : text;
}

void Tqo_ControlForm::SendChatLine() {
  const uint32_t now = FrameTick;
  // The unsigned difference stays right when the tick counter wraps: last 0xFFFFFFFB and now 5
  // give 10.
  if (now - lastSendTick < kSendIntervalMs) return;
  const std::string typed = chatEditor->Text();
  // The cleaned text goes back into the editor before the checks below, so the player sees it even
  // if the line is then refused.
  if (IsForbiddenText(typed)) chatEditor->SetText(StripDirtyWords(typed, UpperCaseLatinLetters(typed)));
  // A value of exactly 70 may still talk. Leaving here, or on empty text, does not touch
  // lastSendTick, so the next attempt need not wait.
  if (qo_Role != nullptr && qo_Role->Status[kComaState] > kComaLimit) {
    PostTicker(GB("昏迷中......"));
    return;
  }
  if (chatEditor->Text().empty()) return;
  // Taken before the remaining checks, so a line refused further down also uses up the interval.
  lastSendTick = now;
  if (!ChatAllowed && Channel() != 7) return;
  // Second pass, this time searching the text as typed; the first pass searched an upper-case
  // copy.
  chatEditor->SetText(StripDirtyWords(chatEditor->Text(), chatEditor->Text()));
  const std::string line = chatEditor->Text();
  // An item link is a zero byte and five link bytes: the upper-case copy would not line up with it.
  const std::string search =
      line.find('\0') == std::string::npos ? UpperCaseLatinLetters(line) : std::string();
  const int32_t channel = Channel();
  if (IsJailScene(OwnScene()) && (channel == 0 || channel == 3 || channel == 4 || channel == 5)) {
    PostTicker(GB("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道"));
    return;
  }
  if (qo_NoteForm != nullptr) qo_NoteForm->SetDisplayMode(1, true);
  // From here there are two texts: line is what the player's own log shows, outgoing is what the
  // server gets.
  const std::string outgoing = StripDirtyWords(line, search);
  // False leaves the text in the editor for another try. True stores and clears it even when
  // nothing was sent, as after a drink shortage.
  const bool goOn = CurrentChatMode() == TChatMode::Lobby
                        ? SendOnLobbyChannel(line, outgoing)
                        : SendOnChannel(line, outgoing, chatEditor->GetItemLinkBytes());
  if (!goOn) return;
  // The index also moves when the player steps through the history, so a recalled line sent from
  // slot 2 is stored in slot 2 again and the index goes on to the next slot.
  history[static_cast<size_t>(historyIndex)] = chatEditor->Text();
  historyIndex = historyIndex == kHistoryLines - 1 ? 0 : historyIndex + 1;
  chatEditor->Clear();
}

// Lets a line through three times in a row: the first send sets the count to 0, the second and
// third raise it to 1 and 2, and the fourth is refused. A different line starts over. The trimmed
// comparison makes "hi " a repeat of "hi".
bool Tqo_ControlForm::WorldRepeatAllowed(const std::string& line) {
  if (lastWorldLine == TrimBlanks(line) || lastWorldLine == line) {
    if (worldRepeatCount >= 2) {
      PostTicker(GB("换个话题吧"));
      return false;
    }
    ++worldRepeatCount;
    return true;
  }
  lastWorldLine = line;
  worldRepeatCount = 0;
  return true;
}

bool Tqo_ControlForm::WhisperTargetOnline() {
  if (whisperTarget == 0) {
    PostTicker(GB("未选定交谈对象"));
    return false;
  }
  if (qo_PlayerManager == nullptr || qo_PlayerManager->IndexOfId(whisperTarget) == -1) {
    PostTicker(GB("此人不在线上"));
    return false;
  }
  return true;
}

// The number given to SendChannelChat is not the button's channel: 0 goes out as 1, 3 as 4, 4 as
// 5, 5 as 6 and 8 as 2. Keep the two apart when adding a channel.
bool Tqo_ControlForm::SendOnChannel(const std::string& line, const std::string& outgoing,
                                    const std::string& links) {
  const bool masked = CurrentChatMode() == TChatMode::Masked;
  const std::string own = OwnName();
  const Tqo_Player* player = OwnPlayer();
  const Tqo_Man* ownPerson = OwnPersonOrNull();
  switch (Channel()) {
    case 0: {
      if (!PublicChatAllowed) return false;
      const bool costs = masked && qo_Role != nullptr && qo_Role->CombatExperience > kMaskedWorldExperience;
      if (costs && DrinkBelow(kMaskedWorldDrinkCost)) {
        PostTicker(GB("饮水度不足"));
        return true;
      }
      // The guard counts the line as it checks it, so it runs after the other refusals; a line
      // stopped for lack of drink does not count as a repeat.
      if (!WorldRepeatAllowed(line)) return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(1, links, outgoing);
      LogLine(GB("<全>") + own + ": " + line, 1, false);
      if (costs) PayDrink(kMaskedWorldDrinkCost);
      return true;
    }
    case 1:
      if (!WhisperTargetOnline()) return true;
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendPrivateChat(static_cast<uint32_t>(whisperTarget), links, outgoing);
      LogLine(GB("<密>") + own + "->" + PlayerName(whisperTarget) + ": " + line, 3, false);
      PrivateSwitchNotice();
      return true;
    case 2:
      SendNearbyChatLine(links, outgoing);
      LogLine(masked ? GB("<轻>蒙面人: ") + line : GB("<轻>") + own + ": " + line, 7, false);
      // The nearby line also shows in a speech bubble over the own person (masked or not).
      if (Tqo_Man* speaker = OwnPersonOrNull()) speaker->Say(line, false);
      return true;
    case 3:
      if (!PublicChatAllowed || player == nullptr || player->FactionId == 0) return false;
      if (DrinkBelow(kSectDrinkCost)) {
        PostTicker(GB("饮水度不足"));
        return true;
      }
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(4, links, outgoing);
      LogLine(GB("<门>") + own + ": " + line, 4, false);
      PayDrink(kSectDrinkCost);
      return true;
    case 4:
      if (!PublicChatAllowed || player == nullptr || player->OrgId == 0) return false;
      if (masked && DrinkBelow(kOrgDrinkCost)) {
        PostTicker(GB("饮水度不足"));
        return true;
      }
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(5, links, outgoing);
      LogLine(GB("<组>") + own + ": " + line, 5, false);
      return true;
    // Masked chat skips the whole test, so neither the public chat switch nor a team is needed
    // there.
    case 5:
      if (!masked && (!PublicChatAllowed || ownPerson == nullptr || ownPerson->TeamLeaderId == 0))
        return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(6, links, outgoing);
      LogLine(GB("<队>") + own + ": " + line, 6, false);
      return true;
    case 6: {
      bool anyMarked = false;
      const std::vector<uint32_t> friends = TalkFriendIds(anyMarked);
      if (!anyMarked) {
        PostTicker(GB("请在好友名单设定交谈的朋友"));
        return true;
      }
      // This message takes one text, so the link bytes are put in front of it. The friend list can
      // be empty here when no marked friend was found.
      if (qo_MsgSender != nullptr) qo_MsgSender->SendFriendsChat(friends, links + outgoing);
      LogLine(GB("<友>") + own + ": " + line, 13, false);
      return true;
    }
    case 7:
      // Masked chat sends nothing on the last two channels; the line only goes into the history.
      if (masked) return true;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceChatLine(outgoing);
      LogLine(GB("<客>") + own + ": " + line, 7, false);
      return true;
    case 8:
      if (masked) return true;
      if (!PublicChatAllowed) return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelChat(2, links, outgoing);
      LogLine(GB("<仙>") + own + ": " + line, 0, true);
      return true;
    default:
      return true;
  }
}

// Queues raw messages and takes no item links. The first three channels share two head bytes and
// differ in the third; the whisper has a two-byte head, then the target's id, then the text.
bool Tqo_ControlForm::SendOnLobbyChannel(const std::string& line, const std::string& outgoing) {
  const std::string own = OwnName();
  const auto queue = [](std::initializer_list<uint8_t> head, const std::string& text) {
    std::string message;
    for (uint8_t byte : head) message += static_cast<char>(byte);
    Tqo_MsgSender::Queue(message + text);
  };
  switch (Channel()) {
    case 0:
      // With public chat off the guard is not reached, so its stored line and count stay as they
      // were.
      if (!PublicChatAllowed || !WorldRepeatAllowed(line)) return false;
      queue({0x31, 0x2E, 0x01}, outgoing);
      LogLine(GB("<全>") + own + ": " + line, 1, true);
      return true;
    case 1:
      queue({0x31, 0x2E, 0x02}, outgoing);
      LogLine(GB("<桌>") + own + ": " + line, 7, true);
      return true;
    case 2:
      if (!PublicChatAllowed) return false;
      queue({0x31, 0x2E, 0x03}, outgoing);
      LogLine(GB("<队>") + own + ": " + line, 5, true);
      return true;
    case kLastLobbyChannel:
      if (!WhisperTargetOnline()) return true;
      queue({0x31, 0x2F}, Int32ToLeBytes(whisperTarget) + outgoing);
      LogLine(GB("<密>") + own + "->" + PlayerName(whisperTarget) + ": " + line, 3, true);
      PrivateSwitchNotice();
      return true;
    default:
      // A channel the lobby does not have (the command menu can choose one): nothing is sent.
      return true;
  }
}

// Moves first and reads second. SendChatLine leaves the index one past the newest line, so one
// step back shows that line: stored in slot 0, index 1, back to 0. Both ends wrap, and an empty
// history changes nothing.
void StepChatHistory(std::span<const std::string> history, int32_t& index, bool back, Tqo_Editor& editor) {
  const int32_t last = static_cast<int32_t>(history.size()) - 1;
  if (last < 0) return;
  if (back)
    index = index <= 0 ? last : index - 1;
  else
    index = index >= last ? 0 : index + 1;
  editor.SetText(history[static_cast<size_t>(index)]);
}

void Tqo_ControlForm::HistoryBack() {
  StepChatHistory(history, historyIndex, true, *chatEditor);
}

void Tqo_ControlForm::HistoryForward() {
  StepChatHistory(history, historyIndex, false, *chatEditor);
}

void ChooseChatChannel(Tqo_DlgButton& button, Tqo_Editor* editor, int32_t channel) {
  button.ShowChannel(channel);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor);
  // Channel 1 is the whisper outside the lobby but table talk inside it, so the lobby does not
  // open the partner list.
  if (channel == 1 && CurrentChatMode() != TChatMode::Lobby && qo_SelectTalkerForm != nullptr)
    qo_SelectTalkerForm->ResetAndFocus();
}

void Tqo_ControlForm::SelectChannel(int32_t index) {
  ChooseChatChannel(*channelButton, chatEditor, index);
}

// Unlike SelectChannel this opens no partner list, and channels above 6 fall back to 0.
void Tqo_ControlForm::SetChannel(int32_t index) {
  channelButton->ShowChannel(index > 6 ? 0 : index);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(chatEditor);
}

void Tqo_ControlForm::SetWhisperTarget(int32_t playerId) {
  if (qo_PlayerManager == nullptr || qo_PlayerManager->IndexOfId(playerId) == -1) return;
  // While the ship control shows, the target goes there and the panel's own whisperTarget keeps
  // its old value.
  if (SeaServices != nullptr && SeaServices->ShipControlVisible()) {
    SeaServices->SetShipWhisperTarget(playerId);
    return;
  }
  whisperTarget = playerId;
  LogLine(GB("交谈对象设为 ") + PlayerName(playerId), 3, true);
  if (CurrentChatMode() == TChatMode::Lobby && !InMaskedEventScene()) {
    SetChannel(kLastLobbyChannel);
    // A button built in lobby mode has names for 0 to 2, so channel 3 gets its caption here. This
    // must follow SetChannel, which writes the caption too.
    channelButton->SetCaption(GB("点人密频"));
  } else {
    SetChannel(1);
  }
}

// The name version tells the player when nobody is found, while the id version returns silently.
void Tqo_ControlForm::SetWhisperTargetByName(bool ok, const std::string& name) {
  if (!ok) return;
  const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
  if (player == nullptr) {
    PostTicker(name + GB(" 不在游戏中"));
    return;
  }
  if (SeaServices != nullptr && SeaServices->ShipControlVisible()) {
    SeaServices->SetShipWhisperTarget(player->Id);
    return;
  }
  whisperTarget = player->Id;
  LogLine(GB("交谈对象设为 ") + name, 2, true);
  SetChannel(1);
}
