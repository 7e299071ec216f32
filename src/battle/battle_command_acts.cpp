// The player's prepared command carried out on the cell clicked: the own fighter acts (code 215, or
// a pet item) or walks and leaps (code 211); the leap radius of the movement art, the pending item
// given back when a command is given up, and a command button dragged to a new place.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "battle/battle_arrays.h"
#include "battle/battle_arts.h"
#include "battle/battle_command_acts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_grid.h"
#include "battle/battle_input.h"
#include "battle/battle_message_builders.h"
#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/battle_sender.h"
#include "battle/battle_step.h"
#include "battle/camp_rules.h"
#include "battle/cell_flags.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/hero_actions.h"
#include "battle/own_move.h"
#include "battle/zone_rules.h"
#include "common/format.h"
#include "common/ranges.h"
#include "services/ticker.h"

namespace {

// The cell blocks of particular maps where a click does nothing (war kinds 19 and 26).
bool IgnoredClickCell(uint8_t warKind, int32_t map, int32_t y, int32_t x, int32_t ownRow) {
  // The limits given to Within belong to the block: on map 17128 a click on row 27, column 59 is
  // ignored, while column 58 still works.
  if (warKind == kWarKindHeroBattle) {
    if (map == 17128) return y == 27 && Within(x, 59, 63);
    if (map == 17129) return y == 88 && Within(x, 54, 58);
    // This map also looks at the own row. From row 97 a click on row 98 does nothing; once the
    // fighter stands on row 98 the same click counts.
    if (map == 17339) return y >= 98 && ownRow < 98;
  }
  if (warKind == 26) {
    if (map == 17334) return (y == 80 || y == 79) && Within(x, 36, 87);
    if (map == 17336) return (y == 22 && Within(x, 36, 71)) || (y == 21 && Within(x, 37, 70));
  }
  return false;
}

// The cell rows of war kind 26 whose click asks the server to open the way.
bool GateClickCell(uint8_t warKind, int32_t map, int32_t y, int32_t x) {
  // Row 81 borders the ignored rows 79 and 80 of map 17334. ActOnCursorCell asks this function
  // first, so a cell put into both sets would send the request.
  if (warKind != 26) return false;
  if (map == 17334) return y == 81 && Within(x, 36, 86);
  if (map == 17336) return y == 20 && Within(x, 38, 69);
  return false;
}

// The cells of war kind 15 that aim at the gate (32, 64).
bool SiegeGateCell(int32_t y, int32_t x) {
  return Within(y, 30, 32) && Within(x, 63, 64);
}

}  // namespace

// Works in two parts. An idle fighter (ActionKind 0) on a cell with an AttackMark carries out the
// command in force; after that, a cell with a MoveMark other than the own one starts a walk or
// leap. The marks must therefore have been set by the range display before the click arrives here.
void ActOnCursorCell(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  const int32_t y = fight.CursorCellY, x = fight.CursorCellX;
  if (!((fight.ButtonHeld && fight.LastButton == 0) || fight.ContinuousAction)) return;
  if (own.Status[10] != 0) return;
  if (!TQM_Fight::InGrid(y, x)) return;
  if (fight.WarKind == kWarKindHeadquarters && Within(fight.BattleId, 9606, 9613) &&
      IsBaseNoGoCell(fight, y, x))
    return;
  const int32_t map = around.SceneNumber();
  if (GateClickCell(fight.WarKind, map, y, x)) {
    around.QueueMessage(GateClickMessage());
    return;
  }
  if (IgnoredClickCell(fight.WarKind, map, y, x, own.CellY)) return;
  // Filled only for the hero battle, so the two stage 3 tests below restrict no other war kind.
  std::optional<TFightSurroundings::Kind19PanelView> panel;
  if (fight.WarKind == kWarKindHeroBattle) panel = around.Kind19PanelState();
  const bool ownCell = y == own.CellY && x == own.CellX;

  if (own.ActionKind == 0) {
    ZoneAttackNotice(fight, y);
    if (fight.CellAt(y, x).AttackMark) {
      const int32_t c = fight.CurrentCommand();
      const bool firearm =
          Within(own.WeaponId, 14901, 14911) && own.Id < kNpcIdBase && own.ExtraClockA != nullptr;
      if (firearm && c == kCommandSpecialAttack) {
        // With the clock flag at 0 the click only wipes the marks of the whole grid and drops the
        // ready state. No command is sent and EndOwnTurn is not reached, so the turn is kept.
        if (own.ExtraClockA->Flag == 0) {
          for (int32_t r = 0; r <= fight.GridSize; ++r)
            for (int32_t k = 0; k <= fight.GridSize; ++k) {
              BattleCell& cell = fight.CellAt(r, k);
              cell.AttackMark = cell.ZoneMark = 0;
            }
          own.FirearmReady = 0;
          return;
        }
        own.FirearmReady = 1;
        PrepareArt(fight, false, 0);
        ShowRange(fight, 2, 0);
        ShowRange(fight, 5, 0);
        // Both distances must be 1, so this marks a diagonal neighbour: from row 10, column 10 the
        // cell 11, 11 is marked, but 10, 11 is not. It comes after ShowRange because that call may
        // redraw the marks.
        if (std::abs(y - own.CellY) == 1 && std::abs(x - own.CellX) == 1) {
          BattleCell& cell = fight.CellAt(y, x);
          cell.AttackMark = cell.ZoneMark = 1;
        }
      }
      // War kind 15: the plain attack aims at the gate or at a ground object next to the fighter.
      auto aimAtSiegeTarget = [&] {
        if (SiegeGateCell(y, x)) {
          own.ActionDetail[1] = 32;
          own.ActionDetail[0] = 64;
          own.ArtId = 800901;
          fight.CellAt(y, x).AttackMark = 1;
        } else if (NearOwnCell(fight, y, x) && PickGroundObjectAt(fight, y, x)) {
          own.ArtId = 800901;
          fight.CellAt(y, x).AttackMark = 1;
        }
      };
      if (fight.WarKind == kWarKindSiegeEngine && c == kCommandAttack) aimAtSiegeTarget();
      // Refused before ActionKind, the turn or the pending item is touched, so the player can
      // click another target.
      if (panel && panel->Stage == 3 && panel->OwnHeroSelected && !Kind19TargetAllowed(fight, y, x)) return;
      // Taking ContinuousArmed back to 0 makes the recording happen once per arming. Option,
      // commands and cell are stored here because EndOwnTurn below clears the selected command. A
      // ready firearm does not start a continuous action.
      if (own.FirearmReady == 0 && fight.ContinuousArmed == 1 && fight.ContinuousAction == 0) {
        fight.ContinuousArmed = 0;
        fight.ContinuousStage = fight.CurrentOption;
        fight.ContinuousCommands[0] = fight.LastCommand;
        fight.ContinuousCommands[1] = static_cast<uint8_t>(c);
        fight.ContinuousCommands[2] = fight.ChosenOption;
        fight.ContinuousCellY = static_cast<uint8_t>(y);
        fight.ContinuousCellX = static_cast<uint8_t>(x);
        fight.ContinuousAction = 1;
        PostTicker(GB("连续动作开启"));
      }
      // ActionKind is the command number with two exceptions: the ultimate art acts as 3, and
      // inner force adds its sub-mode to 170, so sub-mode 2 gives 172.
      own.ActionKind = static_cast<uint8_t>(
          c == kCommandUltimateArt ? 3 : (c == kCommandInnerForce ? 170 + fight.CommandSubMode() : c));
      own.ActionDetail[4] = own.ActionDetail[7] = static_cast<uint8_t>(y);
      own.ActionDetail[3] = own.ActionDetail[6] = static_cast<uint8_t>(x);
      // Details 3, 4, 6 and 7 hold the clicked cell for each command. Details 0 and 1 hold the own
      // cell for the special attack and the ultimate art, and the clicked cell otherwise. Even
      // indexes do not mean rows here: 0, 3 and 6 are columns, 1, 4 and 7 are rows.
      const bool fromOwnCell = c == kCommandSpecialAttack || c == kCommandUltimateArt;
      own.ActionDetail[1] = static_cast<uint8_t>(fromOwnCell ? own.CellY : y);
      own.ActionDetail[0] = static_cast<uint8_t>(fromOwnCell ? own.CellX : x);
      if (c == kCommandAttack)
        own.ActionPhase = 2;
      else if (Within(c, kCommandSpecialAttack, kCommandHealing) || c == kCommandInnerForce ||
               c == kCommandSealPoints || c == kCommandTame || c == kCommandUltimateArt)
        own.ActionPhase = 1;
      own.Stance = kStanceNone;
      // Repeated because the lines above wrote the clicked cell into details 0 and 1. A click on
      // row 30, column 63 would otherwise leave 30 and 63 there instead of the gate's 32 and 64.
      if (fight.WarKind == kWarKindSiegeEngine && c == kCommandAttack) aimAtSiegeTarget();
      own.AnimTick = 0;
      // Empties the gauge and the selected command, except for a loaded firearm's special attack,
      // where it returns at once. The code below must go on using c and the action details, not
      // the selection.
      EndOwnTurn(fight, true);
      const BattleCell& target = fight.CellAt(y, x);
      // The offsets 81 and 91 are those BeginOwnMove uses for DestX and DestY, which puts the
      // target into the same coordinates as RestX and RestY.
      own.Facing = FacingTowards(target.PointX - fight.ViewX - 81, target.PointY - fight.ViewY - 91,
                                 own.RestX, own.RestY, own.Facing);
      own.PendingSupportItem = own.PendingItemId;

      const uint16_t item = own.PendingItemId;
      // These items go out through SendPetItemCmd and not as code 215. The text is five bytes, low
      // byte first: item 58027 gives AB E2 in hexadecimal, followed by the serial's two bytes and
      // the count.
      if (Within(item, 58027, 58030)) {
        std::string text;
        text += static_cast<char>(item & 0xFF);
        text += static_cast<char>(item >> 8);
        text += static_cast<char>(own.PendingItemSerial & 0xFF);
        text += static_cast<char>(own.PendingItemSerial >> 8);
        text += static_cast<char>(own.PendingItemCount);
        fight.ResetFlag = 1;
        const int32_t index = around.PointerQuickBarIndex();
        if (index >= 0) around.ReleaseQuickBarEntry(index, item, own.PendingItemSerial, own.PendingItemCount);
        fight.QuickItemId = 0;
        around.SendPetItemCmd(45, text, own.ActionDetail[3], own.ActionDetail[4]);
      } else if (item == 58031 || item == 58179) {
        // Code 215 is sent before the quick-bar entry is released and the item taken from its
        // slot.
        fight.QuickItemId = 0;
        SendBattleCommand(215, 0, 0);
        const int32_t index = around.PointerQuickBarIndex();
        if (index >= 0) around.ReleaseQuickBarEntry(index, item, own.PendingItemSerial, own.PendingItemCount);
        around.TakeOwnItemSlot(item);
        AnimateActions(fight, 1);
      } else {
        SendBattleCommand(215, 0, 0);
        AnimateActions(fight, 1);
        around.ResetArtShowCounters(own.Id);
      }
      if (fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign ||
          fight.WarKind == kWarKindSiegeEngine || (fight.WarKind == 12 && Within(fight.BattleId, 9601, 9603)))
        fight.HitReported = 0;
      // Emptied last, since the branches above still read the id, serial and count.
      // PendingSupportItem keeps the id for later use.
      own.PendingItemId = 0;
      own.PendingItemKind = 0;
      own.PendingItemIndex = 0;
      own.PendingItemSerial = 0;
      own.PendingItemCount = 0;
      own.PendingItemBatch = 0;
    }
  }

  if (!fight.CellAt(y, x).MoveMark || ownCell) {
    // A move into a zone whose marks were taken away is refused with the zone's notice.
    if (!ownCell) ZoneMoveNotice(fight, y, x);
    return;
  }
  if (fight.WarKind == kWarKindHeroBattle && IsPlayerNoGoCellKind19(fight, y, x)) return;
  if (fight.WarKind == kWarKindSiegeEngine && around.SeaMapBlocks(y, x)) return;
  if (panel && panel->Stage == 3) return;
  MoveOwnFighter(fight, y, x);
}

// -- moving

void MoveOwnFighter(TQM_Fight& fight, int32_t y, int32_t x) {
  // LeapKindOfCommand is evaluated as an argument, before BeginOwnMove ends the turn and with it
  // the selected command. Code 211 follows once the move has been set up.
  fight.PulseStep = 1;
  BeginOwnMove(fight, y, x, LeapKindOfCommand(fight));
  SendBattleCommand(211, static_cast<uint8_t>(y), x);
}

// Plans the path and the end point from the present cell, ends the turn, and only then marks the
// fighter as moving (ActionKind 1) and starts the motion. A cell outside the grid changes nothing.
void BeginOwnMove(TQM_Fight& fight, int32_t y, int32_t x, uint8_t leapKind) {
  if (!TQM_Fight::InGrid(y, x)) return;
  Human& own = fight.CampOne[0];
  ZoneMoveNotice(fight, y, x);
  PlanWalkPath(fight, 0, y, x, own.CellY, own.CellX, 1, 0);
  const BattleCell& cell = fight.CellAt(y, x);
  own.DestX = cell.PointX - fight.ViewX - 81;
  own.DestY = cell.PointY - fight.ViewY - 91;
  own.JumpKind = leapKind;
  if (leapKind != 0) {
    // A leap goes straight to the target, so the waypoint number restarts and the span is the
    // direct distance: 30 across and 40 down give 50.
    own.WaypointNo = 0;
    const double dx = static_cast<double>(own.DestX) - own.RestX;
    const double dy = static_cast<double>(own.DestY) - own.RestY;
    own.JumpSpan = static_cast<int32_t>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
  }
  LeaveArray(fight);
  own.Stance = kStanceNone;
  EndOwnTurn(fight, true);
  own.ActionKind = 1;
  StartOwnMove(fight, y, x);
}

// A walk is 0. It is a leap when the leap command is chosen or JumpKind is already set; movement
// art 1005 makes it kind 2, another art kind 1.
uint8_t LeapKindOfCommand(const TQM_Fight& fight) {
  if (fight.CurrentCommand() != kCommandLeap && fight.CampOne[0].JumpKind == 0) return 0;
  return BattleSurroundings().OwnMovementArt() == 1005 ? 2 : 1;
}

// -- the leap radius

void ComputeLeapRadius(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  const int32_t art = around.OwnMovementArt();
  // Art numbers above 9998 are not looked up in the catalogue and use the steps of class 1.
  const int32_t artClass = art <= 9998 ? around.ArtClassValue(art * 100 + 1) : 1;
  const int32_t level = around.OwnSkillLevelOf(art);
  struct Step {
    int32_t UpTo;
    uint8_t Radius;
  };
  // By class: the highest level of each radius step (levels 1..600).
  static const std::initializer_list<Step> kClassSteps[] = {
      {{30, 1}, {60, 2}, {600, 3}},          {{25, 1}, {50, 2}, {75, 3}, {600, 4}},
      {{20, 2}, {50, 3}, {600, 4}},          {{20, 2}, {50, 3}, {75, 4}, {600, 5}},
      {{20, 2}, {40, 3}, {60, 4}, {600, 5}}, {{20, 1}, {40, 2}, {60, 3}, {80, 4}, {99, 6}, {600, 8}},
  };
  uint8_t radius = 0;
  if (artClass >= 0 && artClass <= 5 && level >= 1) {
    // The first step that reaches the level wins, so the steps must stay in rising order. In class
    // 5, level 85 passes 80 and stops at 99, giving radius 6. A level below 1 or an unknown class
    // keeps 0.
    for (const Step& step : kClassSteps[artClass]) {
      if (level <= step.UpTo) {
        radius = step.Radius;
        break;
      }
    }
  }
  // Halving rounds down, 5 to 2, and a radius of 1 is kept so that the leap does not vanish.
  if (around.HalvedLeapMap() && radius > 1) radius = static_cast<uint8_t>(radius >> 1);
  fight.CampOne[0].LeapRadius = radius;
}

// -- giving the pending item back

void ReturnPendingItem(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  if (own.ActionKind != 0 || !fight.OwnFighterReady() || around.StoryMode()) return;
  const uint8_t kind = own.PendingItemKind;
  const bool thrownItem = Within(kind, 18, 20) || kind == 32;
  // Items 16050 and 16051 are not given back, yet the block below still clears them.
  if (thrownItem && own.PendingItemId != 16050 && own.PendingItemId != 16051) {
    if (KillCountScene(fight)) {
      around.AddShortcutItem(own.PendingItemId, own.PendingItemSerial, own.PendingItemCount);
    } else {
      // One call for each item of the batch; a batch of 0 returns nothing.
      for (int32_t i = 0; i < own.PendingItemBatch; ++i)
        around.GiveOwnItemBack(own.PendingItemId, own.PendingItemSerial, own.PendingItemCount);
    }
  }
  // Kind 6 is cleared without being given back. Other kinds stay pending here.
  if (kind == 6 || thrownItem) {
    own.PendingItemId = 0;
    own.PendingItemSerial = 0;
    own.PendingItemCount = 0;
    own.PendingItemKind = 0;
    own.PendingItemBatch = 0;
  }
  if (fight.CurrentCommand() != kCommandNone) CancelCommand(fight);
}

// -- a command button dragged

void PlaceOptionPanel(TQM_Fight& fight, int32_t x, int32_t y) {
  if (!fight.CommandArmed || fight.CurrentOption != 1 || fight.LastCommand == kCommandNone) return;
  // Entry 0 is no button (it carries the button file's owner mark): only a button under the pointer
  // is taken.
  const int32_t button = CommandButtonAt(fight);
  if (button == 0) return;
  fight.DraggedButton = static_cast<uint8_t>(button);
  fight.DraggingButton = 1;
  // Subtracting 24 centres the button on the pointer, matching the hit test: pointer 300, 200
  // gives 276, 176. From row 500 down the drag begins but the button keeps its place.
  if (y < 500) {
    TableStructure& entry = fight.Commands[static_cast<size_t>(button)];
    entry.ButtonX = x - 24;
    entry.ButtonY = y - 24;
  }
}
