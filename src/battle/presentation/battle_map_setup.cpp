// The battle map set-up: the ground by kind and number, then the start-up and the opening messages.
#include "battle/presentation/battle_map_setup.h"

#include <algorithm>
#include <initializer_list>

#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/field_setup.h"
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

// The kinds whose patch cells take marks by the side-marking mode, those whose marks may be drawn at
// random, and those that are given marks when their map holds too few.
bool IsMarkingKind(uint8_t kind) {
  return OneOf(kind, {1, 4, 9, 12, 13, 14, 17, 29, 31}) || (kind >= 20 && kind <= 27);
}

bool IsRandomMarkKind(uint8_t kind) {
  return OneOf(kind, {1, 14, 17, 29, 31}) || (kind >= 19 && kind <= 27);
}

bool IsGuaranteedMarkKind(uint8_t kind) {
  return OneOf(kind, {1, 4, 12, 14, 17, 19});
}

bool IsHeadquartersNumber(int32_t number) {
  return number >= 9601 && number <= 9603;
}

// The siege kinds, and kind 12 on the headquarters maps, fight with the map's sides swapped.
bool SwapsSiegeSides(uint8_t kind, int32_t number) {
  return OneOf(kind, {5, 11, 13, 15}) || (kind == 12 && IsHeadquartersNumber(number));
}

bool HasSide(const Occupancy& cell) {
  return cell.StartSide == 1 || cell.StartSide == 2;
}

void SwapSide(Occupancy& cell) {
  cell.StartSide = static_cast<uint8_t>(3 - cell.StartSide);
}

std::string GroundName(int32_t number) {
  return Format("g%d", number);
}

// The siege rows of a patch cell with a side: row 20 keeps its sides on columns 54 to 67 but 59 to 62
// and marks 54 to 67; row 93 keeps and marks 54 to 74.
void AdjustSiegeRow(Occupancy& cell, int32_t j, int32_t k) {
  if (j == 20) {
    if (k < 54 || k > 67 || (k >= 59 && k <= 62)) cell.StartSide = 0;
    if (k >= 54 && k <= 67) cell.EscapeCell = 1;
  } else if (j == 93) {
    if (k < 54 || k > 74) {
      cell.StartSide = 0;
    } else {
      cell.EscapeCell = 1;
    }
  }
}

// The marks of a marking kind's patch cell. The random draws are the battle's shared ones, so every
// client of the battle marks the same cells.
void MarkPatchCell(TQM_Fight& fight, Occupancy& cell, int32_t j, int32_t k) {
  const uint8_t kind = fight.WarKind;
  if (fight.FieldVariant == 2) {
    if (fight.LineAxis == 0 && j == 19 && k == 31) cell.InField = 0;
    if (fight.LineAxis == 1 && j == 31 && k == 19) cell.InField = 0;
  }
  const int32_t index = j + 2 * k;
  if (fight.SceneByte == 2) {
    if (IsRandomMarkKind(kind) && cell.EscapeCell != 0) cell.EscapeCell = RandomDraw(fight, index, 2);
    if (kind == 4 && HasSide(cell)) {
      const uint8_t mark = RandomDraw(fight, index, 3);
      cell.EscapeCell = mark == 2 ? 0 : mark;
    }
  } else if (fight.SceneByte < 2 && (kind == 4 || kind == 9) && HasSide(cell)) {
    cell.EscapeCell = 1;
  }
}

// The kind's changes to battle cell (j, k) just copied from the scene, in their order. Each reads and
// changes that cell alone.
void AdjustGroundCell(TQM_Fight& fight, int32_t j, int32_t k) {
  Occupancy& cell = fight.OccupancyAt(j, k);
  const uint8_t kind = fight.WarKind;
  const int32_t number = fight.BattleId;
  if (kind == 20) {
    if (cell.EscapeCell == 1) cell.EscapeCell = 0;
    if (j == 90 && k >= 74 && k <= 81) cell.EscapeCell = 1;
  }
  if (!StartCellAllowed(fight, j, k)) return;
  if (SwapsSiegeSides(kind, number) && HasSide(cell)) {
    SwapSide(cell);
    AdjustSiegeRow(cell, j, k);
  }
  if (kind == 7 && HasSide(cell)) SwapSide(cell);
  if (kind == 8 && number == 990300) {
    if (j == 26 || (j >= 43 && k < 40)) cell.InField = 0;
    if (j == 27 && k >= 31 && k <= 43) cell.InField = 1;
    if (j == 27 && k == 34) cell.StartSide = 2;
  }
  if (IsMarkingKind(kind) && !IsHeadquartersNumber(number)) MarkPatchCell(fight, cell, j, k);
}

// A map that leaves four or fewer patch cells marked takes its patch cells from the scene again, and
// every one of them with a side is marked: the second copy also undoes the cells' swaps and gates, so
// such a map is fought on its own sides.
void GuaranteeMarks(TQM_Fight& fight, const BattleZone& zone) {
  const uint8_t kind = fight.WarKind;
  if (!IsGuaranteedMarkKind(kind) && !(kind == 13 && !IsHeadquartersNumber(fight.BattleId))) return;
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  int32_t marked = 0;
  for (int32_t j = 0; j <= last; ++j)
    for (int32_t k = 0; k <= last; ++k)
      if (StartCellAllowed(fight, j, k) && fight.OccupancyAt(j, k).EscapeCell == 1) ++marked;
  if (marked > 4) return;
  for (int32_t j = 0; j <= last; ++j) {
    for (int32_t k = 0; k <= last; ++k) {
      if (!StartCellAllowed(fight, j, k)) continue;
      Occupancy& cell = fight.OccupancyAt(j, k);
      cell = ZoneGroundOf(zone, j, k);
      if (HasSide(cell)) cell.EscapeCell = 1;
    }
  }
}

// The kind's changes to the whole copied ground (the grid 0 .. GridSize), then the guaranteed marks.
void AdjustCopiedGround(TQM_Fight& fight, const BattleZone& zone) {
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t j = 0; j <= last; ++j)
    for (int32_t k = 0; k <= last; ++k) AdjustGroundCell(fight, j, k);
  GuaranteeMarks(fight, zone);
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
  if (fight.WarKind == 4 || fight.WarKind == 9) {
    fight.LineAxis = static_cast<uint8_t>(fight.BattleId / 1000 % 10);
    fight.FieldVariant = fight.BattleId / 100 % 10;
  }
  const std::optional<TBattleSceneChoice> choice = ChooseBattleScene(fight.WarKind, fight.BattleId);
  if (!choice || VO_SceneHandle == nullptr) return std::nullopt;
  // The zone byte keeps what it is given: a zone of 10 or more loads no ground.
  const int32_t zone = choice->Zone.value_or(battleZone);
  battleZone = static_cast<uint8_t>(std::clamp(zone, 0, 255));
  const int32_t enlarge = fight.WarKind == 14 && fight.BattleId == 819100 ? 30 : 0;
  std::optional<TBattleGroundView> view =
      LoadGroundFromScene(*VO_SceneHandle, fight, choice->SceneName, zone, TGroundGrid::ViewHeight, enlarge);
  if (view) AdjustCopiedGround(fight, VO_SceneHandle->Zones.at(static_cast<size_t>(zone)));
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
