// The directories as the server fills them: player records (64) and players coming online (96), a
// player's nickname (21) and school (150), the school list (67) and the guild list (68).
#include <string>
#include <string_view>

#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr size_t kIdBytes = 4;

// Records of a player id and a player record until the body is empty. A player already in the directory
// reads the record into its entry (so that a player sent again is not listed twice); a full directory
// ends the message at that record. `online` announces each player to the chat panel's friend check.
void ReadPlayerRecords(std::string_view body, bool online) {
  if (qo_PlayerManager == nullptr) return;
  while (!body.empty()) {
    const int32_t id = ByteStringToLongInt(body);
    body.remove_prefix(kIdBytes);
    int32_t slot = qo_PlayerManager->IndexOfId(id);
    if (slot < 0) slot = qo_PlayerManager->AddPlayer(id);
    if (slot < 0) return;
    qo_PlayerManager->ReadPlayer(slot, body);
    if (online && HudServices != nullptr) HudServices->NotifyFriendPresence(id, 1);
  }
}

}  // namespace

void HandlePlayerRecords(THandlerContext& /*ctx*/, std::string& body) {
  ReadPlayerRecords(body, false);
}

void HandlePlayerRecordsOnline(THandlerContext& /*ctx*/, std::string& body) {
  ReadPlayerRecords(body, true);
}

void HandleNicknameChange(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const std::string nickname = reader.Rest();
  if (qo_PlayerManager != nullptr) {
    if (Tqo_Player* player = qo_PlayerManager->FindPlayer(id)) player->SetNickname(nickname);
  }
  // The own character's id, which is not the account's login id.
  if (qo_Role != nullptr && id == static_cast<int32_t>(qo_Role->OwnId))
    PostTicker(GB("外号更改为 ") + nickname);
}

void HandlePlayerSchool(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const uint16_t school = reader.Word();
  if (qo_PlayerManager == nullptr) return;
  if (Tqo_Player* player = qo_PlayerManager->FindPlayer(id)) player->FactionId = school;
}

void HandleSchoolRecords(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t count = reader.Named("count").Word();
  if (qo_FactionManager != nullptr) qo_FactionManager->ReadSchools(count, reader.RestView());
}

void HandleGuildRecords(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_OrgManager == nullptr) return;
  const bool simplified = IsSimplifiedChinese(false);
  for (std::string_view rest = body; !rest.empty();) {
    const uint16_t id = ByteStringToWord(rest);
    rest.remove_prefix(2);
    Tqo_Organization& guild = *qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(id));
    guild.ReadFromMessage(rest);
    if (simplified)
      guild.SetName(
          ReplaceGbCharacter(guild.GetName(), GB("扛"), GB("百")));  // as the simplified interface shows it
  }
  if (qo_ManManager != nullptr) qo_ManManager->RefreshOrgNames();
}
