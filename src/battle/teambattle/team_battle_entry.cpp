// The local battle start of the team battle and the slots of its world.
#include "battle/teambattle/team_battle_entry.h"

#include "battle/teambattle/team_battle_without_world.h"
#include "battle/teambattle/team_battle_world.h"
#include "common/message_fields.h"

namespace {
TTeamBattleWithoutWorld EmptyTeamBattleWorld;
TTeamBattleWorld* InstalledTeamBattleWorld = nullptr;
}  // namespace

TTeamBattleWorld& TeamBattleWorld() {
  return InstalledTeamBattleWorld != nullptr ? *InstalledTeamBattleWorld : EmptyTeamBattleWorld;
}

void SetTeamBattleWorld(TTeamBattleWorld* world) {
  InstalledTeamBattleWorld = world;
}

std::string TeamBattleStartBody(uint32_t battleNumber) {
  // Two header values, header bytes 0 1 1, the battle kind, 0 1, the battle number, three zero values.
  std::string body = WordToRawBytes(0) + DWordToRawBytes(0);
  body += std::string{'\0', '\1', '\1', '\x13', '\0', '\1'};
  body += DWordToRawBytes(static_cast<int32_t>(battleNumber)) + DWordToRawBytes(0);
  body += WordToRawBytes(0) + WordToRawBytes(0);
  return body;
}

void InjectTeamBattleStart(uint32_t battleNumber) {
  std::string body = TeamBattleStartBody(battleNumber);
  TeamBattleWorld().StartBattle(body);
}
