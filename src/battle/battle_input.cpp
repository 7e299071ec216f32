// The battle input: presses, pointer moves and releases in the battle scene, the result strip, item
// actions chosen in the item window or short-cut bar, summoning items, and giving up a selection.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/battle_arts.h"
#include "battle/battle_command_acts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_commands.h"
#include "battle/battle_input.h"
#include "battle/battle_movement.h"
#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/battlefield_objects.h"
#include "battle/cell_flags.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai_turn.h"
#include "battle/hero_actions.h"
#include "battle/outcome_judge.h"
#include "battle/siege_objects.h"
#include "common/format.h"
#include "common/ranges.h"
#include "services/ticker.h"

namespace {

// The hero battle's minimap in the corner of the screen.
constexpr int32_t kMinimapLeft = 729, kMinimapRight = 789, kMinimapTop = 19, kMinimapBottom = 169;

// The commands whose target area follows the pointer.
bool DrawsTargetArea(int32_t c) {
  // Both ranges rest on the numeric order of the command constants; a command numbered inside one
  // of them draws its area too.
  return Within(c, kCommandAttack, kCommandHealing) || c == kCommandInnerForce || c == kCommandSealPoints ||
         c == kCommandTame || Within(c, kCommandRaiseAttack, kCommandRaiseDodge) || c == kCommandUltimateArt;
}

}  // namespace

void ClearAttackMarks(TQM_Fight& fight, bool moveMarksToo) {
  // The bound is inclusive and capped at the grid's limit; row and column -1 keep their marks.
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last; ++x) {
      BattleCell& cell = fight.CellAt(y, x);
      cell.AttackMark = cell.ZoneMark = 0;
      if (moveMarksToo) cell.MoveMark = 0;
    }
}

// A left press goes to the result strip first, then to the own fighter, and in a hero battle to
// the panel. Any other button gives up what was under way and centers the view on the own fighter.
void HandleClick(TQM_Fight& fight, int32_t x, int32_t y, int32_t button) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  fight.ButtonHeld = 1;
  fight.LastButton = static_cast<uint8_t>(button);
  std::optional<TFightSurroundings::Kind19PanelView> panel;
  // Read once, before the press acts; the stage tests further down use this reading. It stays
  // empty in other war kinds, which skip the panel steps.
  if (fight.WarKind == kWarKindHeroBattle) panel = around.Kind19PanelState();
  if (button == 0) {
    ShowRange(fight, 0, 0);
    ClickResultArea(fight, x, y);
    if (fight.OwnFighterReady()) {
      // Row 0 means no option was hit. With option list 2 open, such a press does nothing, since
      // the next branches need list 1 or no armed command.
      const int32_t row = fight.CommandArmed && fight.CurrentOption == 2 ? CommandOptionAt(fight) : 0;
      if (row != 0) {
        fight.ChosenOption = static_cast<uint8_t>(row);
        SelectForceSkill(fight);
      } else if (fight.CommandArmed && fight.CurrentOption == 1 && fight.LastCommand != kCommandNone) {
        ExecuteCommand(fight, 1);
      } else if (!fight.CommandArmed) {
        ActOnCursorCell(fight);
      }
    }
    if (!panel) return;
    if (panel->Stage == 2) {
      // Only the entries the last rebuild filled: those past the two counts are copies of fighters gone.
      const int32_t listed = CombinedFighterCount(fight);
      for (int32_t k = 0; k < listed; ++k) {
        const Human& h = fight.Fighters[static_cast<size_t>(k)];
        if (!h.InUse || h.Id >= kNpcIdBase || h.CellY != fight.CursorCellY || h.CellX != fight.CursorCellX)
          continue;
        const int32_t position = around.Kind19RosterPosition(h.Id);
        // A negative position means the fighter is not on the roster; the hero already watched is
        // not picked again.
        if (position >= 0 && position != panel->WatchedHero) {
          around.Kind19Watch(position);
          if (h.Id != around.OwnPersonId()) PostTicker(GB("锁定观看") + h.Name.str().substr(0, 28));
        }
        // Stands outside the test above: the first person found on the cell ends the search, even
        // one who cannot be watched.
        break;
      }
    }
    const bool inMinimap = Within(x, kMinimapLeft, kMinimapRight) && Within(y, kMinimapTop, kMinimapBottom);
    // The report is relative to the minimap's corner: a press at (759, 94) sends (30, 75).
    if (panel->Stage == 3 && (panel->OwnHeroRole == 3 || panel->OwnHeroRole == 4) &&
        (own.ArtId == 408901 || own.ArtId == 409101) && inMinimap)
      ReportKind19Action(fight, x - kMinimapLeft, y - kMinimapTop);
    if (panel->MinimapFlagged) {
      ReportKind19Action(fight, x - kMinimapLeft, y - kMinimapTop);
      around.Kind19ClearMinimapFlag();
    }
    return;
  }

  CenterView(fight, own.ScreenX, own.ScreenY);
  CancelAutoMode(fight);
  CancelContinuousAction(fight);
  PlaceOptionPanel(fight, x, y);
  ReturnPendingItem(fight);
  RefreshCellFlags(fight);
  MarkShadowedObjects(fight);
  fight.ItemActionPending = 0;
  fight.RepeatArmed = 0;
  // The null test must stay ahead of the Flag test, as the clock may be absent.
  if (own.Id < kNpcIdBase && Within(own.WeaponId, 14901, 14911) && own.ExtraClockA != nullptr &&
      own.ExtraClockA->Flag == 0) {
    ClearAttackMarks(fight, false);
    PrepareArt(fight, false, 0);
    ShowRange(fight, 2, 0);
    ShowRange(fight, 5, 0);
    own.FirearmReady = 0;
  }
  if (!panel) return;
  around.Kind19ClearMinimapFlag();
  if (panel->Stage == 2) {
    // In stage 2 the press brings the view back from another hero. From any other stage it only
    // clears the marks and enters stage 2, so the return takes a further press.
    if (panel->WatchedHero != panel->OwnHero) around.Kind19ReturnToOwnHero();
  } else {
    ClearAttackMarks(fight, true);
    around.Kind19SetStage(2);
  }
}

void ClickResultArea(TQM_Fight& fight, int32_t x, int32_t y) {
  // This strip is tested against the tracked pointer, the next one against the press itself. It
  // lies inside the wider strip and sets ResultCode, so one press may pass both tests.
  if (fight.ViewMode == 6 && Within(fight.MouseX, 316, 452) && Within(fight.MouseY, 6, 21)) {
    fight.ResultCode = 33;
    fight.JudgeNow = 1;
    JudgeOutcome(fight);
  }
  if (fight.ResultCode != 0 && Within(x, 301, 499) && Within(y, 6, 21) &&
      (fight.LastCommand == kCommandNone || fight.CampOne[0].Down)) {
    fight.LeaveRequested = 1;
    JudgeOutcome(fight);
  }
}

void TrackPointer(TQM_Fight& fight, int32_t x, int32_t y) {
  if (x == fight.MouseX && y == fight.MouseY) return;
  fight.MouseX = x;
  fight.MouseY = y;
  // While option list 1 is open, the command follows the button under the pointer; HandleClick
  // later executes the one left here.
  if (fight.CurrentOption == 1) fight.LastCommand = static_cast<uint8_t>(CommandButtonAt(fight));
  // Small moves leave the marks alone, which spares a new area spread for each pixel. With the
  // mark at (400, 300), a pointer at (415, 285) changes nothing, while (416, 300) does.
  if (std::abs(x - fight.CursorMarkX) > 15 || std::abs(y - fight.CursorMarkY) > 15) {
    ShowRange(fight, 0, 0);
    const bool changed = fight.CursorCellY != fight.MarkedCellY || fight.CursorCellX != fight.MarkedCellX;
    // The cursor may be off the grid, so this test must come before CellAt.
    if (changed && TQM_Fight::InGrid(fight.CursorCellY, fight.CursorCellX)) {
      const BattleCell& cell = fight.CellAt(fight.CursorCellY, fight.CursorCellX);
      fight.CursorMarkX = cell.BaseX + fight.ViewX + 48;
      fight.CursorMarkY = cell.BaseY + fight.ViewY + 16;
      if (DrawsTargetArea(fight.CurrentCommand())) ShowRange(fight, 5, 0);
      RefreshCellFlags(fight);
      MarkHoveredObjects(fight);
      MarkHoveredBattlefieldObjects(fight);
    }
  }
  if (fight.DraggingButton && Within(fight.DraggedButton, 1, TQM_Fight::kCommandCount - 1) && y < 500) {
    TableStructure& entry = fight.Commands[fight.DraggedButton];
    // Keeps the pointer 24 pixels in from the button's corner: x 300 puts ButtonX at 276.
    entry.ButtonX = x - 24;
    entry.ButtonY = y - 24;
  }
}

void ReleaseClick(TQM_Fight& fight) {
  fight.ButtonHeld = 0;
  if (fight.DraggingButton) {
    fight.DraggingButton = 0;
    // Dragging changes only the table in memory; the new places are saved once, at the release.
    SaveCommandButtons(fight);
  }
  if (!(fight.WarKind == kWarKindHeadquarters || fight.WarKind == 7 ||
        fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign ||
        fight.WarKind == kWarKindSiegeEngine))
    fight.JudgeRequest = 1;
}

// Stores the item on the own fighter, picks the command that fits its kind, then either executes
// at once or shows the cells it can reach.
void SelectItemAction(TQM_Fight& fight, uint16_t item, uint16_t serial, uint8_t count) {
  if (!fight.OwnFighterReady()) return;
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  fight.ContinuousArmed = 0;
  ClearAttackMarks(fight, false);
  fight.ItemActionPending = 1;
  own.PendingItemId = item;
  own.PendingItemSerial = serial;
  own.PendingItemCount = count;
  const std::optional<TFightSurroundings::ItemFacts> facts = around.BattleItemFacts(item);
  own.PendingItemIndex = facts ? facts->Index : 0;
  if (!facts) return;
  own.PendingItemKind = facts->Kind;
  own.PendingItemBatch = 1;
  if (Within(item, 58027, 58031) || item == 58179) {
    fight.QuickItemId = item;
    fight.Selection[1] = kCommandPoison;
  }
  // The kind tests come after the item id test and win over it: an item in 58027..58031 of kind 18
  // ends as healing.
  if (facts->Kind == 6) fight.Selection[1] = kCommandHiddenWeapon;
  if (Within(facts->Kind, 18, 20)) fight.Selection[1] = kCommandHealing;
  if (facts->Kind == 32) fight.Selection[1] = kCommandPoison;
  fight.CommandArmed = 0;
  const int32_t command = fight.CurrentCommand();
  int32_t art = 0;
  if (command == 4) art = 8014;
  if (command == 5) art = 8009;
  if (command == 6) art = 8010;
  if (art != 0) {
    // The id is the art number times 100 plus 1, so 8014 gives 801401. The person's real skill
    // level goes to ArtLevel, clamped to fit its 16 bits.
    own.ArtId = art * 100 + 1;
    own.ArtLevel = static_cast<uint16_t>(std::clamp(around.OwnSkillLevelOf(art), 0, 65535));
  }
  // These items need no target: they run as a special attack and skip the range display.
  if (item == 28267 || item == 28268 || item == 28271 || item == 28272 || item == 28331 || item == 30004) {
    fight.LastCommand = kCommandSpecialAttack;
    own.ArtId = 801001;
    ExecuteCommand(fight, 1);
    return;
  }
  PrepareArt(fight, false, 0);
  // Only raises the range: 1 becomes 3, while 5 stays. It must come before SpreadActionArea, which
  // is given ArtRange.
  if (command == 4) own.ArtRange = std::max<uint8_t>(own.ArtRange, 3);
  if (command == 5 || command == 6) own.ArtRange = std::max<uint8_t>(own.ArtRange, 2);
  own.ArtArea = facts->Area;
  SpreadActionArea(fight, own.CellY, own.CellX, own.Side, own.ArtRange, own.AttackPattern);
  ShowRange(fight, 2, 0);
  ShowRange(fight, 5, 0);
  RefreshCellFlags(fight);
}

void CancelCommand(TQM_Fight& fight) {
  if (fight.ViewMode != 6) fight.ReadyPrompt = 1;
  fight.Selection[1] = kCommandNone;
  fight.CurrentOption = 0;
  ShowRange(fight, 3, 0);
  fight.QuickItemId = 0;
  BattleSurroundings().ClearOwnPendingBattleItem();
}

void NoteSummonItemUse(TQM_Fight& fight, int32_t item) {
  // Starts the show only from step 0, so another use while it runs does not restart it.
  if (item == 48007 && fight.SummonShowStep == 0) fight.SummonShowStep = 1;
  if (item == 48005) {
    // The first use sets the flag; later ones only post the notice while it stays set.
    if (fight.GuardItemUsed)
      PostTicker(GB("贴身护卫己经被召唤"));
    else
      fight.GuardItemUsed = 1;
  }
}
