// Server battle messages that mark cells and move fighters: the cell-marker lists and one person's
// maximum life (210), the walk of a person (211) with the special places of the own fighter, the walk
// of a non-player fighter (212), the formation state of persons of the own side (226) and the
// placement of a fighter on a cell (227).
//
// Every cell a message names is checked against the grid before anything changes: a cell beyond it
// ends the message, as a cut-short body does, so no record ever stands outside the grid.
#include "battle/battle_moves.h"
#include "battle/battle_message_builders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_arrays.h"
#include "battle/battle_grid.h"
#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai_turn.h"
#include "battle/receiver_shared.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "services/ticker.h"

namespace {

// A cell from a message: ends the message when it lies beyond the grid.
void CheckMessageCell(int32_t y, int32_t x) {
  if (!TQM_Fight::InGrid(y, x)) throw ERangeError(Format("battle message cell %d,%d", y, x));
}

// The picture point of a fighter standing on the cell: the cell's point less the picture's anchor and
// the view.
struct PicturePoint {
  int32_t x = 0;
  int32_t y = 0;
};
PicturePoint PictureAt(const TQM_Fight& fight, int32_t y, int32_t x) {
  const BattleCell& cell = fight.CellAt(y, x);
  return {cell.PointX - 81 - fight.ViewX, cell.PointY - 91 - fight.ViewY};
}

// The formation number (1..4) of a formation art, or nothing for any other value.
int32_t FormationOfArt(int32_t art) {
  return art / 100 - 4126;
}

// --- 210 ---

void MarkSingleCell(TQM_Fight& fight, const BattleBody& body) {
  const uint8_t row = body.Byte(1);
  const uint8_t column = body.Byte(2);
  CheckMessageCell(row, column);
  const bool flagCell = (column == 35 && row == 32) || (column == 52 && row == 53);
  EditCellMarker(fight, 1, column, row, flagCell ? 41131 : 41132, false);
}

void MarkBlocks(TQM_Fight& fight, const BattleBody& body) {
  const size_t pairs = (body.Size() - 1) / 2;
  for (size_t k = 0; k < pairs; ++k) {
    const int32_t top = body.Byte(1 + 2 * k);
    const int32_t left = body.Byte(2 + 2 * k);
    for (int32_t row = top; row <= top + 3; ++row)
      for (int32_t column = left; column <= left + 3; ++column) {
        CheckMessageCell(row, column);
        if (!EditCellMarker(fight, 2, column, row, 5, false)) return;
      }
  }
}

void MarkOrClearCells(TQM_Fight& fight, const BattleBody& body) {
  const size_t triples = (body.Size() - 1) / 3;
  for (size_t k = 0; k < triples; ++k) {
    const uint8_t row = body.Byte(1 + 3 * k);
    const uint8_t column = body.Byte(2 + 3 * k);
    const bool add = body.Byte(3 + 3 * k) == 1;
    CheckMessageCell(row, column);
    if (!EditCellMarker(fight, 1, column, row, 0, !add)) return;
  }
}

void SetThirdListValues(TQM_Fight& fight, const BattleBody& body) {
  // A value whose four bytes are not all there reads 0.
  for (size_t k = 0; k < 4; ++k) fight.MarkerLists[2][k].Value = body.Int(1 + 4 * k);
}

void SetMaxLife(TQM_Fight& fight, const BattleBody& body) {
  const int32_t id = body.Int(1);
  const int32_t value = body.Int(5);
  if (id >= kNpcIdBase) return;
  const int32_t count = std::min<int32_t>(fight.FighterCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < count; ++i) {
    Human& person = fight.CampOne[static_cast<size_t>(i)];
    if (person.InUse && person.Id == id) person.MaxLife = value;
  }
}

// --- 211 and 212 ---

struct MoveBody {
  int32_t id = 0;
  uint8_t row = 0;
  uint8_t column = 0;
  bool hasJump = false;
  uint8_t jump = 0;
};

MoveBody ReadMove(const BattleBody& body) {
  MoveBody move;
  move.id = body.Int(0);
  move.row = body.Byte(4);
  move.column = body.Byte(5);
  CheckMessageCell(move.row, move.column);
  move.hasJump = body.Size() == 7;
  if (move.hasJump) move.jump = body.Byte(6);
  return move;
}

// The walk both move codes start: the move costs spread from the old cell, its weight taken off, the
// path planned, the fighter turned and sent walking towards the picture point of the new cell.
void StartWalk(TQM_Fight& fight, Human& fighter, int32_t camp, int32_t slot, uint8_t footprint,
               const MoveBody& move) {
  const int32_t oldRow = fighter.CellY;
  const int32_t oldColumn = fighter.CellX;
  // Both points first: a record left beyond the grid ends the message before it changes.
  const BattleCell& from = fight.CellAt(oldRow, oldColumn);
  const BattleCell& to = fight.CellAt(move.row, move.column);
  SpreadArea(fight, oldRow, oldColumn, fighter.Side, fighter.MoveRange, 0);
  RemoveFootprintWeight(fight, 1, oldRow, footprint, fighter.Side, oldColumn);
  if (move.row != oldRow || move.column != oldColumn) fighter.ActionGauge = 0;
  PlanWalkPath(fight, 0, move.row, move.column, oldRow, oldColumn, camp, slot);
  fighter.Facing = FacingTowards(to.PointX, to.PointY, from.PointX, from.PointY, fighter.Facing);
  fighter.CellY = move.row;
  fighter.CellX = move.column;
  const PicturePoint dest = PictureAt(fight, move.row, move.column);
  fighter.DestX = dest.x;
  fighter.DestY = dest.y;
  if (move.hasJump) {
    fighter.JumpKind = move.jump;
    fighter.WaypointNo = 0;
    const double dx = static_cast<double>(fighter.DestX) - fighter.RestX;
    const double dy = static_cast<double>(fighter.DestY) - fighter.RestY;
    fighter.JumpSpan = RoundToInt(std::sqrt(dx * dx + dy * dy));
  }
  fighter.Stance = kStanceNone;
  fighter.ActionKind = 1;
  fighter.Placed = 0;
}

bool OnCell(const Human& h, int32_t row, int32_t column) {
  return h.CellY == row && h.CellX == column;
}

// Scenes 1750 and 1751: the own fighter on its side's transfer cell asks to be taken to the supply
// area; another client's fighter there is announced.
void CheckSupplyTransfer(const TQM_Fight& fight) {
  const int32_t scene = BattleSurroundings().SceneNumber();
  if (scene != 1750 && scene != 1751) return;
  const Human& own = fight.CampOne[0];
  const bool onTransfer = own.Side == 1   ? OnCell(own, 117, 113)
                          : own.Side == 2 ? OnCell(own, 38, 67)
                                          : own.Side > 2 && OnCell(own, 70, 54);
  if (!onTransfer) return;
  if (own.Number == BattleSurroundings().OwnPersonId())
    BattleSurroundings().QueueMessage(SupplyTransferMessage());
  else
    PostTicker(own.Name.str() + GB("传送至补给场"));
}

// War kind 13, battle 9601: the own fighter on its side's flee row asks to leave the battle.
void CheckFleePoints(const TQM_Fight& fight) {
  if (fight.WarKind != kWarKindRoleCampaign || fight.BattleId != 9601) return;
  const Human& own = fight.CampOne[0];
  const bool onRow = (own.Side == 1 && own.CellY == 85) || (own.Side == 2 && own.CellY == 27);
  if (!onRow || own.CellX < 61 || own.CellX > 70) return;
  if (own.Number == BattleSurroundings().OwnPersonId())
    BattleSurroundings().QueueMessage(FleeRequestMessage());
  else
    PostTicker(own.Name.str() + GB("逃离战场"));
}

// War kind 11: the own fighter who may finish its side's goal stands on it.
void CheckGoal(TQM_Fight& fight) {
  if (fight.WarKind != kWarKindNpcTournament) return;
  const Human& own = fight.CampOne[0];
  if (own.Number != BattleSurroundings().OwnPersonId()) return;
  const bool reached = (own.Side == 1 && OnCell(own, fight.GoalCellY1, fight.GoalCellX1) &&
                        own.Number == fight.GoalPersonForSide1) ||
                       (own.Side == 2 && OnCell(own, fight.GoalCellY2, fight.GoalCellX2) &&
                        own.Number == fight.GoalPersonForSide2);
  if (!reached) return;
  BattleSurroundings().SendContestCmd(17, std::string());
  fight.ResultCode = 11;
}

// The formation of the person who moved follows it: its marks leave their cells and are laid again
// around the new one.
void MoveFormation(TQM_Fight& fight, int32_t id) {
  const uint8_t ownSide = fight.CampOne[0].Side;
  const int32_t count = std::min<int32_t>(fight.FighterCount, TQM_Fight::kCampSize);
  for (int32_t q = 0; q < count; ++q) {
    Human& person = fight.CampOne[static_cast<size_t>(q)];
    if (!person.InUse || person.Id != id || person.FormationArt == 0 || person.Side != ownSide) continue;
    const int32_t formation = FormationOfArt(person.FormationArt);
    CheckRange(formation, 1, 4);
    for (const FormationMark& mark : person.FormationMarks) {
      if (!TQM_Fight::InGrid(mark.CellY, mark.CellX)) continue;
      int32_t& marks = fight.CellAt(mark.CellY, mark.CellX).MarkCount[static_cast<size_t>(formation - 1)];
      if (marks >= 1) --marks;
    }
    JoinFormation(fight, q, formation);
    return;
  }
}

// --- 226 and 227 ---

void PlaceOnCell(TQM_Fight& fight, Human& fighter, uint8_t footprint, uint8_t row, uint8_t column,
                 uint8_t facing) {
  const PicturePoint point = PictureAt(fight, row, column);
  RemoveFootprintWeight(fight, 1, fighter.CellY, footprint, fighter.Side, fighter.CellX);
  fighter.CellY = row;
  fighter.CellX = column;
  fighter.Facing = facing;
  fighter.ScreenX = fighter.DestX = point.x;
  fighter.ScreenY = fighter.DestY = point.y;
  if (fighter.Down == 0) AddFootprintWeight(fight, 1, row, footprint, fighter.Side, column);
}

}  // namespace

// 210: b sub-code, then the fields of the sub-code.
void CellMarks(TQM_Fight& fight, const BattleBody& body) {
  switch (body.Byte(0)) {
    case 1:
      MarkSingleCell(fight, body);
      break;
    case 2:
      MarkBlocks(fight, body);
      break;
    case 3:
      MarkOrClearCells(fight, body);
      break;
    case 4:
      SetThirdListValues(fight, body);
      break;
    case 5:
      SetMaxLife(fight, body);
      break;
    default:
      break;
  }
}

// 211: d id, b row, b column, and b jump kind when the body is 7 bytes long. Record 0 is never moved
// here; its special places are checked on the cell it holds before the message.
void MovePerson(TQM_Fight& fight, const BattleBody& body) {
  const MoveBody move = ReadMove(body);
  CheckSupplyTransfer(fight);
  CheckFleePoints(fight);
  CheckGoal(fight);
  const int32_t count = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t p = 1; p < count; ++p) {
    Human& person = fight.CampOne[static_cast<size_t>(p)];
    if (!person.InUse || person.Id != move.id) continue;
    StartWalk(fight, person, 1, p, 0, move);
    PlaceProxyAtOwner(fight, p);
    if (person.Down == 0) AddFootprintWeight(fight, 1, move.row, 0, person.Side, move.column);
    fight.CampOneChanged = 1;
    break;
  }
  MoveFormation(fight, move.id);
}

// 212: the layout of 211, for a camp-2 fighter found by its slot alone.
void MoveNpc(TQM_Fight& fight, const BattleBody& body) {
  const MoveBody move = ReadMove(body);
  const int32_t slot = (move.id % kNpcIdBase) / 100000;
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
  if (!npc.InUse || npc.Id != move.id) return;
  StartWalk(fight, npc, 2, slot, npc.SizeClass, move);
  if (npc.Down == 0) AddFootprintWeight(fight, 1, move.row, npc.SizeClass, npc.Side, move.column);
  fight.CampTwoChanged = 1;
}

// 226: records of d person id, b formation (0 cancels), b state (9: formed), b second drawing byte.
// A record is read whole before it changes anything, so a cut-short last record changes nothing.
void FormationState(TQM_Fight& fight, const BattleBody& body) {
  constexpr size_t kRecord = 7;
  for (size_t at = 0; at < body.Size(); at += kRecord) {
    const int32_t id = body.Int(at);
    const uint8_t formation = body.Byte(at + 4);
    const uint8_t state = body.Byte(at + 5);
    const uint8_t extra = body.Byte(at + 6);
    if (id >= kNpcIdBase) continue;
    const uint8_t ownSide = fight.CampOne[0].Side;
    const int32_t count = std::min<int32_t>(fight.FighterCount, TQM_Fight::kCampSize);
    int32_t i = 0;
    while (i < count && (fight.CampOne[static_cast<size_t>(i)].Id != id ||
                         fight.CampOne[static_cast<size_t>(i)].Side != ownSide))
      ++i;
    if (i == count) continue;
    Human& person = fight.CampOne[static_cast<size_t>(i)];
    if (formation == 0) {
      if (i == 0) {
        PostTicker(GB("取消布阵"));
        person.OwnFormationNo = RangeChecked<uint8_t>(FormationOfArt(person.FormationArt));
      }
      DropFormation(fight, i);
    } else if (formation <= 4 && person.FormationArt == 0) {
      person.FormationArt = (formation + 4126) * 100 + 1;
      if (person.FormationFormed == 0) JoinFormation(fight, i, formation);
    }
    person.FormationFormed = state == 9 ? 1 : 0;
    if (state == 9 && i == 0) PostTicker(GB("阵型成立"));
    person.FormationByte1 = state;
    person.FormationByte2 = extra;
  }
}

// 227: d id, b row, b column, b facing. The step flags are set whatever the id names.
void MoveFighter(TQM_Fight& fight, const BattleBody& body) {
  const FighterRef ref = ResolveFighter(fight, body.Int(0));
  if (ref.camp != 0) {
    const uint8_t row = body.Byte(4);
    const uint8_t column = body.Byte(5);
    const uint8_t facing = body.Byte(6);
    CheckMessageCell(row, column);
    if (ref.camp == 1) {
      Human& person = fight.CampOne[static_cast<size_t>(ref.slot)];
      person.Hidden = 0;
      PlaceOnCell(fight, person, 0, row, column, facing);
      if (fight.WarKind == 20 && person.Id == BattleSurroundings().OwnPersonId()) {
        fight.ViewShiftRequest[2] = 3508;
        fight.ViewShiftRequest[3] = 92;
        fight.ViewX = -1400;
      }
    } else {
      Human& npc = fight.CampTwo[static_cast<size_t>(ref.slot)];
      PlaceOnCell(fight, npc, npc.SizeClass, row, column, facing);
    }
  }
  fight.CampOneChanged = 1;
  fight.JudgeRequest = 1;
  fight.CellFlagsDirty = 1;
}

void StartWalkTo(TQM_Fight& fight, Human& fighter, int32_t camp, int32_t slot, uint8_t footprint, uint8_t row,
                 uint8_t column) {
  MoveBody move;
  move.row = row;
  move.column = column;
  StartWalk(fight, fighter, camp, slot, footprint, move);
}
