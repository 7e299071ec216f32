// The battle input: presses, pointer moves and releases in the battle scene, the result strip, item
// actions chosen in the item window or short-cut bar, summoning items, and giving up a selection.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/format.h"
#include "common/ranges.h"
#include "services/ticker.h"

namespace {

// The hero battle's minimap in the corner of the screen.
constexpr int32_t kMinimapLeft = 729, kMinimapRight = 789, kMinimapTop = 19, kMinimapBottom = 169;

// The commands whose target area follows the pointer.
bool DrawsTargetArea(int32_t c) {
  return Within(c, kCommandAttack, kCommandHealing) || c == kCommandInnerForce || c == kCommandSealPoints ||
         c == kCommandTame || Within(c, kCommandRaiseAttack, kCommandRaiseDodge) || c == kCommandUltimateArt;
}

}  // namespace

// Clears the attack and area marks of every cell of the grid.
static void ClearAttackMarks(TQM_Fight& fight, bool moveMarksToo) {
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last; ++x) {
      BattleCell& cell = fight.CellAt(y, x);
      cell.AttackMark = cell.ZoneMark = 0;
      if (moveMarksToo) cell.MoveMark = 0;
    }
}

void TQM_Fight::HandleClick(int32_t x, int32_t y, int32_t button) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = CampOne[0];
  ButtonHeld = 1;
  LastButton = static_cast<uint8_t>(button);
  std::optional<TFightSurroundings::Kind19PanelView> panel;
  if (WarKind == kWarKindHeroBattle) panel = around.Kind19PanelState();
  if (button == 0) {
    ShowRange(0, 0);
    ClickResultArea(x, y);
    if (OwnFighterReady()) {
      const int32_t row = CommandArmed && CurrentOption == 2 ? CommandOptionAt() : 0;
      if (row != 0) {
        ChosenOption = static_cast<uint8_t>(row);
        SelectForceSkill();
      } else if (CommandArmed && CurrentOption == 1 && LastCommand != kCommandNone) {
        ExecuteCommand(1);
      } else if (!CommandArmed) {
        ActOnCursorCell();
      }
    }
    if (!panel) return;
    if (panel->Stage == 2) {
      for (const Human& h : Fighters) {
        if (!h.InUse || h.Id >= kNpcIdBase || h.CellY != CursorCellY || h.CellX != CursorCellX) continue;
        const int32_t position = around.Kind19RosterPosition(h.Id);
        if (position >= 0 && position != panel->WatchedHero) {
          around.Kind19Watch(position);
          if (h.Id != around.OwnPersonId()) PostTicker(GB("锁定观看") + h.Name.str().substr(0, 28));
        }
        break;
      }
    }
    const bool inMinimap = Within(x, kMinimapLeft, kMinimapRight) && Within(y, kMinimapTop, kMinimapBottom);
    if (panel->Stage == 3 && (panel->OwnHeroRole == 3 || panel->OwnHeroRole == 4) &&
        (own.ArtId == 408901 || own.ArtId == 409101) && inMinimap)
      ReportKind19Action(x - kMinimapLeft, y - kMinimapTop);
    if (panel->MinimapFlagged) {
      ReportKind19Action(x - kMinimapLeft, y - kMinimapTop);
      around.Kind19ClearMinimapFlag();
    }
    return;
  }

  CenterView(own.ScreenX, own.ScreenY);
  CancelAutoMode();
  CancelContinuousAction();
  PlaceOptionPanel(x, y);
  ReturnPendingItem();
  RefreshCellFlags();
  MarkShadowedObjects();
  ItemActionPending = 0;
  RepeatArmed = 0;
  if (own.Id < kNpcIdBase && Within(own.WeaponId, 14901, 14911) && own.ExtraClockA != nullptr &&
      own.ExtraClockA->Flag == 0) {
    ClearAttackMarks(*this, false);
    PrepareArt(false, 0);
    ShowRange(2, 0);
    ShowRange(5, 0);
    own.FirearmReady = 0;
  }
  if (!panel) return;
  around.Kind19ClearMinimapFlag();
  if (panel->Stage == 2) {
    if (panel->WatchedHero != panel->OwnHero) around.Kind19ReturnToOwnHero();
  } else {
    ClearAttackMarks(*this, true);
    around.Kind19SetStage(2);
  }
}

void TQM_Fight::ClickResultArea(int32_t x, int32_t y) {
  if (ViewMode == 6 && Within(MouseX, 316, 452) && Within(MouseY, 6, 21)) {
    ResultCode = 33;
    JudgeNow = 1;
    JudgeOutcome();
  }
  if (ResultCode != 0 && Within(x, 301, 499) && Within(y, 6, 21) &&
      (LastCommand == kCommandNone || CampOne[0].Down)) {
    LeaveRequested = 1;
    JudgeOutcome();
  }
}

void TQM_Fight::TrackPointer(int32_t x, int32_t y) {
  if (x == MouseX && y == MouseY) return;
  MouseX = x;
  MouseY = y;
  if (CurrentOption == 1) LastCommand = static_cast<uint8_t>(CommandButtonAt());
  if (std::abs(x - CursorMarkX) > 15 || std::abs(y - CursorMarkY) > 15) {
    ShowRange(0, 0);
    const bool changed = CursorCellY != MarkedCellY || CursorCellX != MarkedCellX;
    if (changed && InGrid(CursorCellY, CursorCellX)) {
      const BattleCell& cell = CellAt(CursorCellY, CursorCellX);
      CursorMarkX = cell.BaseX + ViewX + 48;
      CursorMarkY = cell.BaseY + ViewY + 16;
      if (DrawsTargetArea(CurrentCommand())) ShowRange(5, 0);
      RefreshCellFlags();
      MarkHoveredObjects();
      MarkHoveredBattlefieldObjects();
    }
  }
  if (DraggingButton && Within(DraggedButton, 1, kCommandCount - 1) && y < 500) {
    TableStructure& entry = Commands[DraggedButton];
    entry.ButtonX = x - 24;
    entry.ButtonY = y - 24;
  }
}

void TQM_Fight::ReleaseClick() {
  ButtonHeld = 0;
  if (DraggingButton) {
    DraggingButton = 0;
    SaveCommandButtons();
  }
  if (!(WarKind == kWarKindHeadquarters || WarKind == 7 || WarKind == kWarKindNpcTournament ||
        WarKind == kWarKindRoleCampaign || WarKind == kWarKindSiegeEngine))
    JudgeRequest = 1;
}

void TQM_Fight::SelectItemAction(uint16_t item, uint16_t serial, uint8_t count) {
  if (!OwnFighterReady()) return;
  TFightSurroundings& around = BattleSurroundings();
  Human& own = CampOne[0];
  ContinuousArmed = 0;
  ClearAttackMarks(*this, false);
  ItemActionPending = 1;
  own.PendingItemId = item;
  own.PendingItemSerial = serial;
  own.PendingItemCount = count;
  const std::optional<TFightSurroundings::ItemFacts> facts = around.BattleItemFacts(item);
  own.PendingItemIndex = facts ? facts->Index : 0;
  if (!facts) return;
  own.PendingItemKind = facts->Kind;
  own.PendingItemBatch = 1;
  if (Within(item, 58027, 58031) || item == 58179) {
    QuickItemId = item;
    Selection[1] = kCommandPoison;
  }
  if (facts->Kind == 6) Selection[1] = kCommandHiddenWeapon;
  if (Within(facts->Kind, 18, 20)) Selection[1] = kCommandHealing;
  if (facts->Kind == 32) Selection[1] = kCommandPoison;
  CommandArmed = 0;
  const int32_t command = CurrentCommand();
  int32_t art = 0;
  if (command == 4) art = 8014;
  if (command == 5) art = 8009;
  if (command == 6) art = 8010;
  if (art != 0) {
    own.ArtId = art * 100 + 1;
    own.ArtLevel = static_cast<uint16_t>(std::clamp(around.OwnSkillLevelOf(art), 0, 65535));
  }
  if (item == 28267 || item == 28268 || item == 28271 || item == 28272 || item == 28331 || item == 30004) {
    LastCommand = kCommandSpecialAttack;
    own.ArtId = 801001;
    ExecuteCommand(1);
    return;
  }
  PrepareArt(false, 0);
  if (command == 4) own.ArtRange = std::max<uint8_t>(own.ArtRange, 3);
  if (command == 5 || command == 6) own.ArtRange = std::max<uint8_t>(own.ArtRange, 2);
  own.ArtArea = facts->Area;
  SpreadActionArea(own.CellY, own.CellX, own.Side, own.ArtRange, own.AttackPattern);
  ShowRange(2, 0);
  ShowRange(5, 0);
  RefreshCellFlags();
}

void TQM_Fight::CancelCommand() {
  if (ViewMode != 6) ReadyPrompt = 1;
  Selection[1] = kCommandNone;
  CurrentOption = 0;
  ShowRange(3, 0);
  QuickItemId = 0;
  BattleSurroundings().ClearOwnPendingBattleItem();
}

void TQM_Fight::NoteSummonItemUse(int32_t item) {
  if (item == 48007 && SummonShowStep == 0) SummonShowStep = 1;
  if (item == 48005) {
    if (GuardItemUsed)
      PostTicker(GB("贴身护卫己经被召唤"));
    else
      GuardItemUsed = 1;
  }
}
