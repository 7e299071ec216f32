// The battle map set-up: the ground by kind and number, then the start-up and the opening messages.
#include "battle/presentation/battle_map_setup.h"

#include <algorithm>
#include <initializer_list>

#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "battle/presentation/duel_talk.h"
#include "common/format.h"
#include "common/state_file.h"
#include "scene/scene_map.h"
#include "ui/cursor.h"

namespace {

bool OneOf(int32_t value, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsZonedKind(uint8_t kind) {
  return OneOf(kind, {1, 6, 7, 8, 10, 12, 14, 29, 31, 32}) || (kind >= 17 && kind <= 27);
}

bool IsHeadquartersNumber(int32_t number) {
  return number >= 9601 && number <= 9603;
}

std::string GroundName(int32_t number) {
  return Format("g%d", number);
}

// The kind's changes to the copied ground that need no more than the grid: kind 20 clears its marks
// and marks the cells (90, 74) to (90, 81).
void AdjustCopiedGround(TQM_Fight& fight) {
  if (fight.WarKind != 20) return;
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t j = 0; j <= last; ++j)
    for (int32_t k = 0; k <= last; ++k)
      if (fight.OccupancyAt(j, k).EscapeCell == 1) fight.OccupancyAt(j, k).EscapeCell = 0;
  for (int32_t k = 74; k <= 81; ++k) fight.OccupancyAt(90, k).EscapeCell = 1;
}

}  // namespace

std::optional<TBattleSceneChoice> ChooseBattleScene(uint8_t kind, int32_t number) {
  if (kind == 4 || kind == 9) {
    const int32_t mapMode = (number / 100) % 10;
    if (mapMode == 3)
      return TBattleSceneChoice{GroundName(number / 1000 == 10 ? number % 100 + 11300 : number), 0};
    if (mapMode == 2) return TBattleSceneChoice{GroundName(number / 1000 * 1000 + number % 100), 0};
    return TBattleSceneChoice{GroundName(number), 0};
  }
  if (IsZonedKind(kind) && !IsHeadquartersNumber(number))
    return TBattleSceneChoice{std::to_string(number / 100), number % 100};
  if (OneOf(kind, {5, 11, 12, 15})) {
    TBattleSceneChoice choice{std::to_string(number), std::nullopt};
    if (kind == 5) choice.Zone = 0;
    return choice;
  }
  if (kind == 13) {
    if (IsHeadquartersNumber(number)) return TBattleSceneChoice{std::to_string(number), std::nullopt};
    return TBattleSceneChoice{std::to_string(number / 100), 0};
  }
  return std::nullopt;
}

std::optional<TBattleGroundView> SetupMapFromScene(TQM_Fight& fight, uint8_t& battleZone) {
  if (fight.WarKind == 6 || fight.WarKind == 9) SetTalkForDuel(fight, GameDuelSchools());
  const std::optional<TBattleSceneChoice> choice = ChooseBattleScene(fight.WarKind, fight.BattleId);
  if (!choice || VO_SceneHandle == nullptr) return std::nullopt;
  // The zone byte keeps what it is given: a zone of 10 or more loads no ground.
  const int32_t zone = choice->Zone.value_or(battleZone);
  battleZone = static_cast<uint8_t>(std::clamp(zone, 0, 255));
  const int32_t enlarge = fight.WarKind == 14 && fight.BattleId == 819100 ? 30 : 0;
  std::optional<TBattleGroundView> view =
      LoadGroundFromScene(*VO_SceneHandle, fight, choice->SceneName, zone, TGroundGrid::ViewHeight, enlarge);
  if (view) AdjustCopiedGround(fight);
  return view;
}

namespace {

std::optional<TBattleGroundView> LoadGroundOfKind(TQM_Fight& fight, uint8_t specialBattle,
                                                  uint8_t& battleZone) {
  const uint8_t kind = fight.WarKind;
  if (OneOf(kind, {0, 2, 16})) return std::nullopt;
  if (kind == kWarKindScripted) {
    if (specialBattle == 1 && (fight.BattleId == 19002 || fight.BattleId == 19003)) {
      std::optional<TBattleGroundView> view = LoadBattleGround(fight, fight.BattleId);
      fight.RuleByte = 0;
      if (view) battleZone = view->Zone;
      return view;
    }
    std::optional<TBattleGroundView> view = LoadScriptedBattle(fight, fight.BattleId);
    if (view) battleZone = view->Zone;
    return view;
  }
  return SetupMapFromScene(fight, battleZone);
}

}  // namespace

std::optional<TBattleGroundView> LoadBattleMapGround(TQM_Fight& fight, uint8_t specialBattle,
                                                     uint8_t& battleZone) {
  const std::optional<TBattleGroundView> view = LoadGroundOfKind(fight, specialBattle, battleZone);
  // For runs watched from outside (the state file): the ground the battle took.
  NoteStateLine("battle-ground", view ? Format("scene %d zone %d view %dx%d", view->SceneNumber, view->Zone,
                                               view->Width, view->Height)
                                      : std::string("none"));
  return view;
}

void FinishBattleMapSetUp(TQM_Fight& fight) {
  RunMapSetUp(fight);
  // The first layout placed its combatants before the start-up gave the cells their points.
  StandFightersOnCells(fight);
  const std::vector<uint8_t> codes = BattleStartCodes(fight.NpcHost, fight.ViewMode, fight.WarKind);
  for (uint8_t code : codes)
    if (code != 227) SendBattleCommand(code, 0, 0);
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  if (std::find(codes.begin(), codes.end(), 227) != codes.end()) SendBattleCommand(227, 0, 0);
}
