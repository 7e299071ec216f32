// Message 175, the jail and public-enemy family: the answer to a public-enemy seizure (sub-code 3). The
// jail roster's sub-codes come with the jail roster window; until then they are logged as unknown.
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/organisations/map_actions.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kJailFamily = 175;
// Schools up to this code have no public enemies to name.
constexpr uint16_t kLastPlainSchool = 9;

// 3: four bytes passed over, then byte 1 when the clicked player is the own school's public enemy: the
// fight starts; otherwise a member of a school above 9 is told that the player is not its enemy.
void PublicEnemyAnswer(THandlerContext& ctx, TBodyReader& reader) {
  reader.Skip(4);
  if (reader.Named("enemy flag").Byte() == 1) {
    StartPublicEnemyFight();
    return;
  }
  const uint16_t school = qo_Role != nullptr ? qo_Role->GetFactionId() : 0;
  if (school > kLastPlainSchool) {
    ctx.stage.ShowMessage(GB("该玩家非") + Tqo_ManManager::FactionNameOf(school) + GB("公敌"), nullptr);
  }
}

constexpr TSubCodeRow kJailRows[] = {
    {3, "PublicEnemyAnswer", 0, AfterSubCode<PublicEnemyAnswer>},
};

}  // namespace

void HandleFamily175(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  DispatchSubCode(ctx, kJailFamily, TBodyReader(body).Byte(), kJailRows, body);
}
