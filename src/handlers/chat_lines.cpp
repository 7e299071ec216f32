// Chat lines (4), server notices (20) and trading lines (120): who the sender is shown as, which lines
// are dropped, the channel tags, the scene rewrites, and the filing of notices by kind.
#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_panel_rules.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/growth/day_login_form.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "hud/chat_windows.h"
#include "hud/dirty_word_cut.h"
#include "hud/note_form.h"
#include "hud/note_form2.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "login/stage_hooks.h"
#include "login/text_checks.h"
#include "platform/clock.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"

namespace {

// Senders 100..400 are game masters: shown as "GM" and their id, never looked up or blocked.
constexpr int32_t kFirstGmId = 100;
constexpr int32_t kLastGmId = 400;
// Own characters from this id on read rumours without the teller's name.
constexpr int32_t kNamelessRumourId = 1100;
// The chat panel's switch of friend lines.
constexpr int32_t kFriendLineSetting = 27;
// Scenes of the masked event: party lines show the sender's plain name, whisper lines no name.
constexpr uint16_t kMaskedFirstScene = 17334;
constexpr uint16_t kMaskedLastScene = 17336;
// The readers who see the senders' ids while the hide-names switch is on.
constexpr uint32_t kLastNumberedReaderId = 1100;

// Line kinds of the chat log.
constexpr uint8_t kFriendKind = 13;
constexpr uint8_t kLoveKind = 14;
constexpr uint8_t kDailyNoticeKind = 10;
// The daily login gift: the server switch that keeps it closed and the kind-table entry that offers it.
constexpr uint16_t kDailyLoginSwitch = 10;
constexpr uint8_t kDailyLoginKind = 5;
constexpr uint8_t kSystemNoticeKind = 12;
constexpr uint8_t kTradeKind = 15;
// The second message panel's kinds: notices 2 and 5 take 21, notices 6..12 take 22..28.
constexpr uint8_t kFirstPanelKind = 21;
constexpr uint8_t kFirstPanelNotice = 6;
constexpr uint8_t kLastPanelNotice = 12;

enum : uint8_t {
  kWorldChannel = 1,
  kImmortalChannel = 2,
  kPrivateChannel = 3,
  kPartyChannel = 6,
  kWhisperChannel = 7,
  kRumourChannel = 9,
  kLoveChannel = 11,
  kFriendChannel = 12,
  kWishChannel = 13,
};

// The tag of channels 1..13; channels without one (and 10) give an empty text.
const std::string& ChannelTag(uint8_t channel) {
  static const std::string kNone;
  switch (channel) {
    case 1:
      return GB("<全>");
    case 2:
      return GB("<仙>");
    case 3:
      return GB("<密>");
    case 4:
      return GB("<门>");
    case 5:
      return GB("<组>");
    case 6:
      return GB("<队>");
    case 7:
      return GB("<轻>");
    case 8:
      return GB("<卖>");
    case 9:
      return GB("<谣>");
    case 11:
      return GB("<情>");
    case 12:
      return GB("<友>");
    case 13:
      return GB("<愿>");
    default:
      return kNone;
  }
}

Tqo_Player* PlayerOfId(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

bool IsBlockedSender(int32_t id) {
  return qo_GameSet != nullptr && qo_GameSet->BlocksSender(id);
}

bool FriendLinesOn() {
  return qo_GameSet == nullptr || qo_GameSet->On(kFriendLineSetting);
}

std::string OwnName() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->GetName() : std::string();
}

uint16_t OwnSceneId() {
  return StageHooks.ownSceneId ? StageHooks.ownSceneId() : uint16_t{0};
}

// A system message's line in the second message panel.
void AddPanelLine(const std::string& text, uint8_t kind) {
  if (qo_NoteForm2 != nullptr) qo_NoteForm2->AddLine(text, kind, -1);
}

void AddLogLine(const std::string& text, uint8_t kind, int32_t value) {
  if (qo_NoteForm != nullptr) qo_NoteForm->AddChatLine(text, kind, value, true);
}

// The item links at the front of a chat text go to the chat panel, which shows them in the line; the
// text keeps what follows. Without the panel the table is only passed over, with the same checks.
void TakeItemLinks(std::string& text) {
  if (qo_NoteForm != nullptr) {
    qo_NoteForm->LoadItemLinks(text);
  } else {
    text.erase(0, Tqo_NoteForm::ItemLinkTableBytes(text));
  }
}

// The target id at the front of a love or wish text, taken off it.
int32_t TakeTargetId(std::string& text) {
  TBodyReader reader(text);
  const int32_t target = reader.Long();
  text = reader.Rest();
  return target;
}

struct TChatLine {
  std::string text;
  uint8_t kind = 0;
  bool dropped = false;
};

// Channel 11: a love message to the own character or to another player, or flowers when it says
// nothing (blanks count as nothing).
TChatLine LoveLine(const std::string& shown, std::string text) {
  const int32_t target = TakeTargetId(text);
  const std::string& tag = ChannelTag(kLoveChannel);
  if (target == static_cast<int32_t>(OwnRoleId()))
    return {tag + shown + ": " + OwnName() + ", " + text, kLoveKind};
  const Tqo_Player* player = PlayerOfId(target);
  if (player == nullptr) return {{}, kLoveKind, true};
  const std::string targetName = player->GetDisplayName();
  if (TrimBlanks(text).empty()) return {tag + shown + GB("送花给") + targetName, kLoveKind};
  return {tag + shown + GB("封") + targetName + GB("说") + ": " + text, kLoveKind};
}

// Channel 13: a wish for the own character or another player, or a sky lantern sent without a word
// (only an empty text; blanks are words here).
TChatLine WishLine(const std::string& shown, std::string text) {
  const int32_t target = TakeTargetId(text);
  const std::string& tag = ChannelTag(kWishChannel);
  const std::string& silent = GB("默然不语地送了一个天灯给");
  if (target == static_cast<int32_t>(OwnRoleId())) {
    if (text.empty()) return {tag + shown + silent + GB("你"), kLoveKind};
    return {tag + shown + ": " + OwnName() + "," + text, kLoveKind};
  }
  const Tqo_Player* player = PlayerOfId(target);
  if (player == nullptr) return {{}, kLoveKind, true};
  const std::string targetName = player->GetDisplayName();
  if (text.empty()) return {tag + shown + silent + targetName, kLoveKind};
  return {tag + shown + GB("为") + targetName + GB("许愿") + ": " + text, kLoveKind};
}

TChatLine ChannelLine(uint8_t channel, const std::string& shown, const std::string& text) {
  const std::string& tag = ChannelTag(channel);
  switch (channel) {
    case kLoveChannel:
      return LoveLine(shown, text);
    case kWishChannel:
      return WishLine(shown, text);
    case kFriendChannel:
      return {tag + shown + ": " + text, kFriendKind, !FriendLinesOn()};
    case kRumourChannel:
      if (static_cast<int32_t>(OwnRoleId()) >= kNamelessRumourId) return {tag + ": " + text, channel};
      return {tag + shown + ": " + text, channel};
    default:
      if (tag.empty()) return {{}, channel};
      return {tag + shown + ": " + text, channel};
  }
}

// The masked event's scenes: party lines only from the own event side, shown with the plain name;
// whisper lines from a masked person.
void RewriteForMaskedScene(TChatLine& line, uint8_t channel, int32_t sender, const std::string& text) {
  const uint16_t scene = OwnSceneId();
  if (scene < kMaskedFirstScene || scene > kMaskedLastScene) return;
  if (channel == kPartyChannel) {
    const Tqo_Player* player = PlayerOfId(sender);
    if (player == nullptr || qo_PlayerManager == nullptr ||
        player->CampName != qo_PlayerManager->LastCampName) {
      line.dropped = true;
      return;
    }
    line.text = GB("<伺服器>") + player->GetName() + ": " + text;
  } else if (channel == kWhisperChannel) {
    line.text = GB("<轻>蒙面人: ") + text;
  }
}

// The team-battle scenes with the reduced interface: a line from a hero of the battle's hero table shows
// the hero's name behind the sect tag instead of the sender's, as a party line.
bool RewriteForHeroScene(TChatLine& line, int32_t sender, const std::string& text) {
  const uint16_t scene = OwnSceneId();
  if (!IsReducedTeamMap(scene)) return false;
  const int32_t hero = TeamBattleHeroOfId(sender);
  if (hero == 0) return false;
  line.text = GB("<门派>") + " " + HeroName(TeamBattleHeroAt(hero).HeroKind) + ": " + text;
  return true;
}

// Whisper lines also float over the sender while it stands in the scene.
void ShowSpeechBubble(int32_t sender, const std::string& text) {
  if (Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(sender) : nullptr)
    person->Say(text, true);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One entry of a kill log: the local date and time, ":" and the notice. Only the newest notes are
// kept, as many as the file keeps.
void AddKillNote(std::deque<std::string>& notes, const std::string& text) {
  notes.push_back(DateTimeToDisplayText(SystemTimeToDateTime(GetLocalTime())) + ":" + text);
  while (notes.size() > static_cast<size_t>(Tqo_GameSet::kMaxNotes)) notes.pop_front();
}

// A system notice that tells the server's clock ("目前伺服器的时间为" and a date whose first "/" is the
// 23rd byte) keeps the date and time from the 19th byte on; the saving notices set and clear the flag.
void NoteSystemNotice(Tqo_StageCtrl& stage, const std::string& text) {
  constexpr size_t kTimeTextAt = 18;    // the 19th byte
  constexpr size_t kFirstSlashAt = 22;  // the 23rd byte
  if (text.find(GB("目前伺服器的时间为")) != std::string::npos && text.find('/') == kFirstSlashAt)
    stage.ServerTimeText = text.substr(kTimeTextAt);
  if (text.find(GB("系统存档中")) != std::string::npos) {
    stage.ServerSaving = true;
  } else if (text.find(GB("系统存档结束")) != std::string::npos) {
    stage.ServerSaving = false;
  }
}

// A 4-byte value of the kind-4 notice at a 0-based offset; 0 when the text does not hold it.
int32_t NoticeValue(const std::string& text, size_t at) {
  return text.size() >= at + 4 ? ByteStringToLongInt(std::string_view(text).substr(at, 4)) : 0;
}

}  // namespace

void HandleChatLine(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t channel = reader.Byte();
  const int32_t sender = reader.Long();
  std::string text = reader.Rest();
  TakeItemLinks(text);

  std::string name;
  if (sender < kFirstGmId || sender > kLastGmId) {
    const Tqo_Player* player = PlayerOfId(sender);
    if (player == nullptr && channel != kImmortalChannel) return;
    if (IsBlockedSender(sender)) return;
    if (player != nullptr) name = player->GetDisplayName();
  } else {
    name = Format("GM%d", sender);
  }
  const std::string plain = SanitizeChatText(name);
  // While the server's hide-names switch is on, a character of id 1100 or below sees each sender's id
  // before the name.
  const bool numbered = ctx.stage.HideNamesSwitch != 0 && OwnRoleId() <= kLastNumberedReaderId;
  const std::string shown = numbered ? Format("%d ", sender) + plain : plain;

  text = CutDirtyWords(text, UpperCaseLatinLetters(text));

  TChatLine line = ChannelLine(channel, shown, text);
  if (line.dropped) return;
  if (channel == kPrivateChannel && qo_TalkerPop != nullptr) qo_TalkerPop->AddRecentTalker(sender, plain);
  if (channel == kWhisperChannel) ShowSpeechBubble(sender, text);
  RewriteForMaskedScene(line, channel, sender, text);
  if (line.dropped) return;
  if (RewriteForHeroScene(line, sender, text)) line.kind = kPartyChannel;
  AddLogLine(line.text, line.kind, sender);
}

void HandleTradeChat(THandlerContext& /*ctx*/, std::string& body) {
  AddLogLine(GB("<卖>: ") + body, kTradeKind, -1);
}

void HandleServerNotice(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t kind = reader.Byte();
  const std::string text = reader.Rest();
  int32_t first = 0, second = 0, third = 0;
  if (kind == 4) {
    first = NoticeValue(text, 0);
    second = NoticeValue(text, 4);
    third = NoticeValue(text, 8);
  }
  PostServerNotice(ctx, kind, text, third, second, first);
}

void PostServerNotice(THandlerContext& ctx, uint8_t kind, const std::string& text, int32_t third,
                      int32_t second, int32_t /*first*/) {
  switch (kind) {
    case 1:
      AddLogLine(GB("每日公告: ") + text, kDailyNoticeKind, -1);
      break;
    case 2:
      AddPanelLine(text, kFirstPanelKind);
      if (qo_GameSet == nullptr) break;
      if (EndsWith(text, GB("将你杀死"))) AddKillNote(qo_GameSet->DeathNotes, text);
      if (text.rfind(GB("你杀死"), 0) == 0) AddKillNote(qo_GameSet->KillerNotes, text);
      break;
    case 3:
      AddLogLine(GB("系统讯息: ") + text, kSystemNoticeKind, -1);
      NoteSystemNotice(ctx.stage, text);
      break;
    case 4: {
      // The periodic tick: the sender keeps the third value, the own character's perishables and job
      // items age by the second, and the daily login gift window opens when the kind-5 entry's value
      // has a low byte while switch 10 is off.
      if (qo_MsgSender != nullptr) qo_MsgSender->SetServerValue(third);
      if (qo_Role != nullptr) qo_Role->AgeCarriedItems(static_cast<uint32_t>(std::max(second, 0)));
      if (ctx.stage.IsSwitchSet(kDailyLoginSwitch)) break;
      if (ctx.stage.FindKindEntry(kDailyLoginKind).value != 0) OpenDayLogin();
      break;
    }
    case 5:
      AddPanelLine(text, kFirstPanelKind);
      break;
    case 13:
      AddLogLine(text, kLoveKind, -1);
      break;
    default:
      if (kind >= kFirstPanelNotice && kind <= kLastPanelNotice)
        AddPanelLine(text, static_cast<uint8_t>(kFirstPanelKind + 1 + kind - kFirstPanelNotice));
      break;
  }
}
