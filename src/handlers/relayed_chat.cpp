// Event sub-code 62: chat lines the server relays in the event areas, one sender on one of four channels.
// Senders 1..400 are game masters, shown as "GM"; a player must be known, not blocked and standing in the
// scene for the line to show.
#include <algorithm>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "handlers/server_event_rows.h"
#include "hud/chat_windows.h"
#include "hud/control_form.h"
#include "login/text_checks.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "shell/game_set.h"
#include "shell/stage_unit_services.h"

namespace {

constexpr int32_t kFirstRelayGmId = 1;
constexpr int32_t kLastRelayGmId = 400;
// In game-master mode an own id below this shows the sender's id before the name.
constexpr int32_t kRelayIdShownBelow = 1101;
constexpr uint8_t kRelayPrivateChannel = 4;

struct TRelayChannel {
  const char* mark;    // UTF-8
  const char* gmMark;  // UTF-8
  uint8_t kind;        // the chat log's line kind
};
// Channels 1 all, 2 table, 3 team, 4 private.
constexpr TRelayChannel kRelayChannels[] = {
    {"<全>", "<全>GM:", 1},
    {"<桌>", "<桌>GM:", 7},
    {"<队>", "<队>GM:", 5},
    {"<密>", "<密>GM:", 3},
};
// A channel outside 1..4 has no text: its line is empty, of kind 1.
constexpr uint8_t kRelayOtherKind = 1;

bool RelaySenderBlocked(int32_t id) {
  return qo_GameSet != nullptr && qo_GameSet->BlocksSender(id);
}

// The sender's name text as a person of the scene: the text the cross-server host gave it (50/56), else
// its own name.
std::string RelaySenderNameText(const Tqo_Man& person) {
  return person.NameText.empty() ? person.GetName() : person.NameText;
}

void RelayedChatLine(TBodyReader& reader) {
  const int32_t sender = reader.Named("sender").Long();
  const uint8_t channel = reader.Named("channel").Byte();
  std::string text = reader.Rest();
  const int32_t ownId = qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
  if (sender == ownId) return;

  const bool gm = sender >= kFirstRelayGmId && sender <= kLastRelayGmId;
  std::string name;
  if (gm) {
    name = Format("GM%d", sender);
  } else {
    const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(sender) : nullptr;
    if (player == nullptr || RelaySenderBlocked(sender)) return;
    name = player->GetDisplayName();
  }
  name = SanitizeChatText(name);

  std::string extra;
  if (ActorServices != nullptr && ActorServices->GmFlag())
    extra = ownId < kRelayIdShownBelow ? Format("%d ", sender) + name : name;
  text = Tqo_ControlForm::StripDirtyWords(text, UpperCaseLatinLetters(text));

  const bool known = channel >= 1 && channel <= std::size(kRelayChannels);
  const TRelayChannel* shown = known ? &kRelayChannels[channel - 1] : nullptr;
  std::string line;
  if (gm) {
    if (shown != nullptr) line = Utf8ToGb(shown->gmMark) + extra + ": " + text;
  } else {
    const Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(sender) : nullptr;
    if (person == nullptr) return;
    if (shown != nullptr)
      line =
          Utf8ToGb(shown->mark) + TruncateRoleName(RelaySenderNameText(*person)) + " " + extra + ": " + text;
  }
  if (channel == kRelayPrivateChannel && qo_TalkerPop != nullptr) qo_TalkerPop->AddRecentTalker(sender, name);
  if (HudServices != nullptr)
    HudServices->AddChatLine(line, shown != nullptr ? shown->kind : kRelayOtherKind, sender, true);
}

constexpr TSubCodeRow kRelayedChatRows[] = {
    {62, "relayed chat line", 6, AfterSubCode<RelayedChatLine>},
};

}  // namespace

std::span<const TSubCodeRow> RelayedChatRows() {
  return kRelayedChatRows;
}
