// The camp-one step (own movement and arrival, pick-up, repeated and continuous actions, timed item
// effects), the sliding and jumping of walking pictures, the view (centring, scrolling, shaking), the
// copy of the own role's vitals and status, and the story playback of story battles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/battle_command_acts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_commands.h"
#include "battle/battle_grid.h"
#include "battle/battle_input.h"
#include "battle/battle_message_builders.h"
#include "battle/battle_movement.h"
#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/battlefield_objects.h"
#include "battle/cell_flags.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/role_tables.h"
#include "battle/siege_objects.h"
#include "common/format.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "services/ticker.h"

namespace {

// Compared with the Number of a camp-two fighter: StepCampOne withholds the ready prompt while
// such a partner exists, and CenterView follows it while spectating.
constexpr int32_t kBodyguard = 38179;
constexpr uint8_t kSpectating = 6;

// The battles whose view follows the battle's zones: kinds 5, 11, 13, 15 and the three zone battles of
// kind 12.
bool ZoneViewBattle(uint8_t warKind, int32_t battleId) {
  return warKind == kWarKindHeadquarters || warKind == kWarKindNpcTournament ||
         warKind == kWarKindRoleCampaign || warKind == kWarKindSiegeEngine ||
         (warKind == 12 && Within(battleId, 9601, 9603));
}

// In PickUpOnArrival these items are the only ones requested in war kinds 11, 13 and 15, and they
// select the separate headquarters rules.
bool IsTally(int32_t item) {
  return Within(item, 40421, 40425) || Within(item, 33731, 33733);
}

// The cells' screen points follow a view that moved at once. A drawn frame sets them again, but the
// battle reads them before the next frame: a click's walk takes its end from them and each step its
// waypoint, and points left at the old view put the two on different views, so that a walk whose
// waypoint lies more than 10 pixels from its end never ends.
void FollowViewWithCellPoints(TQM_Fight& fight, int32_t viewX, int32_t viewY) {
  // viewX and viewY are the view as it was before the caller changed it; when nothing moved, the
  // points are left alone.
  if (fight.ViewX != viewX || fight.ViewY != viewY) SetCellPointsForView(fight);
}

}  // namespace

void SlideToWaypoint(TQM_Fight& fight, int32_t camp, int32_t index) {
  if (index < 0 || index >= TQM_Fight::kCampSize || (camp != 1 && camp != 2)) return;
  Human& h = (camp == 1 ? fight.CampOne : fight.CampTwo)[static_cast<size_t>(index)];
  // The differences are taken in 64 bits so that far-apart points cannot overflow the subtraction.
  const int64_t dx = std::llabs(static_cast<int64_t>(h.WaypointX) - h.ScreenX);
  const int64_t dy = std::llabs(static_cast<int64_t>(h.WaypointY) - h.ScreenY);
  int64_t a = 0, b = 0;
  // The longer axis keeps the full step of 8 and the shorter one is divided by the whole ratio
  // plus one, which keeps the walk close to a straight line. With dx 100 and dy 20, b is 100 / 21
  // = 4, so sx is 8 and sy is 8 / 5 = 1; the slide then moves 9 and 2 pixels. The + 1 in each
  // divisor prevents a division by zero.
  if (dx < dy)
    a = dy / (dx + 1);
  else if (dy < dx)
    b = dx / (dy + 1);
  const int32_t sx = static_cast<int32_t>(8 / (a + 1));
  const int32_t sy = static_cast<int32_t>(8 / (b + 1));
  // A step towards a waypoint down or to the right that passes it is taken back; a waypoint up or to
  // the left is approached by the second test. The walker arrives within 10 pixels anyway.
  auto slide = [](int32_t& pos, int32_t goal, int32_t step) {
    // With goal 100 and step 8, position 95 goes to 104 and straight back to 95, while 105 goes to
    // 96. The walker can therefore rest up to 9 pixels short, which the tolerance in ArrivesAtCell
    // accepts.
    if (goal > pos) pos += step + 1;
    if (pos > goal) pos -= step + 1;
  };
  slide(h.ScreenX, h.WaypointX, sx);
  slide(h.ScreenY, h.WaypointY, sy);
}

void UpdateJumpArc(TQM_Fight& fight, int32_t camp, int32_t index) {
  if (index < 0 || index >= TQM_Fight::kCampSize || (camp != 1 && camp != 2)) return;
  Human& h = (camp == 1 ? fight.CampOne : fight.CampTwo)[static_cast<size_t>(index)];
  if (h.JumpKind == 0) return;
  const double dx = static_cast<double>(h.DestX) - h.ScreenX;
  const double dy = static_cast<double>(h.DestY) - h.ScreenY;
  // The remaining distance is measured from the current picture point, so the slide of this step
  // has to run first. The cap keeps the rounded value within 32 bits.
  h.JumpLeft = RoundToInt(std::min(std::sqrt(dx * dx + dy * dy), 2.0e9));
  // Runs from about 1 at take-off to 0 at landing; the small addend keeps a span of 0 from
  // dividing by zero.
  const double t = h.JumpLeft / (h.JumpSpan + 0.001);
  // A triangle over the jump, highest halfway. For a span of 100 with 50 pixels left, t is about
  // 0.5 and the raw height about 85.
  double raw = (0.5 - std::abs(t - 0.5)) * h.JumpSpan * 1.7;
  raw = std::clamp(raw, -1.0e6, 1.0e6);
  int32_t height = RoundToInt(raw);
  // A height of 256 or more counts as 0. The peak is 0.85 of the span, so this takes effect around
  // the middle of jumps longer than about 300 pixels.
  if (height >= 256) height = 0;
  // Further from the destination than the span the arc goes below the ground line; the power of a
  // negative height has no value, so the lift term is left out there.
  const double lift = height > 0 ? static_cast<double>(height) : 0.0;
  // Both kinds flatten the triangle with a power term and add a base height. A raw height of 85
  // becomes about 194 for kind 1 and about 153 for kind 2; any other non-zero kind keeps the plain
  // triangle.
  if (h.JumpKind == 1)
    height = RoundToInt(height - std::pow(lift, 1.8) * 0.007) + 130;
  else if (h.JumpKind == 2)
    height = RoundToInt(height - std::pow(lift, 2.3) * 0.003) + 150;
  h.JumpHeight = std::max(height, -10);
}

bool ArrivesAtCell(const Human& h) {
  // The test is a box around the final destination, not the current waypoint. A fighter already
  // placed never arrives again, so the effects of arriving run once per walk.
  return !h.Placed && std::abs(h.ScreenX - h.DestX) <= 10 && std::abs(h.ScreenY - h.DestY) <= 10;
}

void SettleOnCell(TQM_Fight& fight, Human& h) {
  h.JumpKind = 0;
  // Only the walking action ends here; a different action kind in progress is kept.
  if (h.ActionKind == 1) h.ActionKind = 0;
  if (TQM_Fight::InGrid(h.CellY, h.CellX)) {
    const BattleCell& cell = fight.CellAt(h.CellY, h.CellX);
    // Removes the last few pixels the slide left over. Cell points move with the view, so
    // subtracting it gives a position on the field that stays valid when the view scrolls; 81 and
    // 91 are the picture's anchor, which CenterView adds back.
    h.ScreenX = cell.PointX - 81 - fight.ViewX;
    h.ScreenY = cell.PointY - 91 - fight.ViewY;
  }
  // The rest point is where the next jump's span is measured from, so it must be taken after the
  // picture has snapped to its cell. Off the grid it simply takes the current picture point.
  h.RestX = h.ScreenX;
  h.RestY = h.ScreenY;
}

void StepCampOne(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  const bool spectating = fight.ViewMode == kSpectating;

  Human& own = fight.CampOne[0];
  if (own.InUse && !own.Down) {
    const int32_t rememberedX = own.ScreenX, rememberedY = own.ScreenY;
    fight.ViewShiftRequest[0] = rememberedX;
    fight.ViewShiftRequest[1] = rememberedY;
    if (!own.Placed) {
      // The order matters: the waypoint is chosen first, the slide heads for it, and the arc reads
      // the position the slide produced.
      FollowWaypoints(fight, 1, 0);
      SlideToWaypoint(fight, 1, 0);
      UpdateJumpArc(fight, 1, 0);
    }
    if (ArrivesAtCell(own)) {
      own.Placed = 1;
      // Queued ahead of the pick-up, so the arrival message precedes any pick-up message for the
      // same cell.
      if (fight.WarKind == kWarKindHeroBattle) around.QueueMessage(HeroArrivalMessage(own.CellY, own.CellX));
      PickUpOnArrival(fight);
      SettleOnCell(fight, own);
      own.JumpLeft = 0;
      TriggerTraps(fight, own.CellY, own.CellX, own.Side);
      MarkShadowedObjects(fight);
      fight.CampOneChanged = 1;
      // In these five war kinds an arrival does not ask for the battle to be judged.
      if (fight.WarKind != kWarKindHeadquarters && fight.WarKind != kWarKindNpcTournament &&
          fight.WarKind != kWarKindRoleCampaign && fight.WarKind != kWarKindSiegeEngine &&
          fight.WarKind != kWarKindHeroBattle)
        fight.JudgeRequest = 1;
    }
    if (own.Placed) {
      // The start runs over two steps: phase 0 centres the view, and a later step in phase 1 shows
      // the move range. Testing phase 1 first in an else-if chain keeps one step from doing both.
      if (fight.StartPhase == 1) {
        ShowRange(fight, 0, 0);
        SpreadArea(fight, own.CellY, own.CellX, own.Side, own.MoveRange, 0);
        fight.StartPhase = 2;
      } else if (fight.StartPhase == 0) {
        if (!spectating) {
          // The middle of the 800 x 600 screen, away from the edges at which ScrollView scrolls.
          fight.MouseX = 400;
          fight.MouseY = 300;
        }
        CenterView(fight, own.ScreenX, own.ScreenY);
        fight.StartPhase = 1;
      }
      if (ZoneViewBattle(fight.WarKind, fight.BattleId) && spectating) {
        // The view follows the own fighter only during the first 3 seconds of the judge timer.
        // FollowPause then latches, and nothing in this function releases it, even if the timer
        // starts again.
        if (fight.FollowPause == 0 && fight.JudgeTimer->ElapsedMs() < 3000)
          CenterView(fight, own.ScreenX, own.ScreenY);
        else
          fight.FollowPause = 1;
      }
      if (fight.SyncVitalsRequest) {
        // Cleared before the calls because SyncOwnStatus raises it again when the own fighter is
        // not ready; clearing it afterwards would lose that retry.
        fight.SyncVitalsRequest = 0;
        SyncOwnVitals(fight);
        SyncOwnStatus(fight);
      }
      // Read after the sync, since SyncOwnStatus may just have ended the own turn.
      const bool ready = fight.OwnFighterReady();
      if (ready && !fight.CommandArmed && fight.CurrentCommand() == kCommandNone && !spectating &&
          !around.StoryMode())
        fight.ReadyPrompt = 1;
      // A bodyguard partner overrides the prompt set just above. While it is idle and auto mode is
      // off, command 226 goes out on each step.
      if (own.PartnerSlot >= 0 && own.PartnerSlot < TQM_Fight::kCampSize) {
        const Human& guard = fight.CampTwo[static_cast<size_t>(own.PartnerSlot)];
        if (guard.Number == kBodyguard) {
          fight.ReadyPrompt = 0;
          if (fight.AutoMode == 0 && guard.ActionKind == 0) SendBattleCommand(226, 0, 0);
        }
      }
      if (ready && fight.CommandArmed) {
        // A repeated action takes precedence over a continuous one. Option 1 executes a plain
        // command; any other option selects a force skill from the stored command and value.
        if (fight.RepeatArmed) {
          fight.CurrentOption = fight.RepeatOption;
          if (fight.CurrentOption == 1) {
            fight.LastCommand = fight.RepeatCommand;
            ExecuteCommand(fight, 1);
          } else {
            fight.Selection[1] = fight.RepeatCommand;
            fight.ChosenOption = fight.RepeatValue;
            SelectForceSkill(fight);
          }
          ShowRange(fight, 0, 0);
        } else if (fight.ContinuousAction) {
          // Stage 1 uses the first stored command; any other stage takes the second as the
          // selection and the third as the chosen option.
          fight.CurrentOption = fight.ContinuousStage;
          if (fight.ContinuousStage == 1) {
            fight.LastCommand = fight.ContinuousCommands[0];
          } else {
            fight.Selection[1] = fight.ContinuousCommands[1];
            fight.ChosenOption = fight.ContinuousCommands[2];
          }
          // The stored target becomes the cursor cell because ActOnCursorCell below acts on the
          // cursor and not on a cell passed to it.
          fight.CursorCellY = fight.ContinuousCellY;
          fight.CursorCellX = fight.ContinuousCellX;
          if (fight.ContinuousStage == 1)
            ExecuteCommand(fight, 1);
          else
            SelectForceSkill(fight);
          ShowRange(fight, 3, 0);
          ActOnCursorCell(fight);
        }
      }
    }
    // Old position less new: a walk of 9 pixels to the right gives -9, which ScrollView adds to
    // ViewX, so the view keeps pace with the walker.
    fight.ViewShiftRequest[0] = rememberedX - own.ScreenX;
    fight.ViewShiftRequest[1] = rememberedY - own.ScreenY;
  }

  // The count is capped at the array size, so an oversized count cannot lead past the last record.
  const int32_t one = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  // Starts at 1 because record 0 was handled above, with arrival effects of its own such as the
  // pick-up and the hero message.
  for (int32_t i = 1; i < one; ++i) {
    Human& h = fight.CampOne[static_cast<size_t>(i)];
    if (!h.InUse || h.Down || h.Placed) continue;
    h.ActionKind = 1;
    FollowWaypoints(fight, 1, i);
    SlideToWaypoint(fight, 1, i);
    UpdateJumpArc(fight, 1, i);
    if (!ArrivesAtCell(h)) continue;
    h.Placed = 1;
    SettleOnCell(fight, h);
    TriggerTraps(fight, h.CellY, h.CellX, h.Side);
    fight.CampOneChanged = 1;
  }

  if (fight.WarKind == kWarKindSiegeEngine && around.OwnTimedStateKind() == 8 &&
      around.OwnTimedStateElapsedMs() >= 90000) {
    // After 90 seconds the move range returns to the fixed value 4, and clearing the state keeps
    // this from running again on the next step.
    own.MoveRange = 4;
    around.ClearOwnTimedState();
  }

  if (fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign) {
    const bool longer = fight.WarKind == kWarKindRoleCampaign && !Within(fight.BattleId, 9601, 9603);
    // War kind 13 outside battles 9601..9603 allows 60, 60 and 120 seconds; the other battles
    // reaching this point allow 30 seconds for each item.
    const uint32_t limits[] = {longer ? 60000u : 30000u, longer ? 60000u : 30000u, longer ? 120000u : 30000u};
    for (size_t k = 0; k < 3; ++k) {
      std::unique_ptr<TGTime>& timer = fight.ItemTimers[k];
      // An empty slot means that no such item is running.
      if (!timer || timer->ElapsedMs() < limits[k]) continue;
      std::string name;
      switch (k) {
        case 0:
          name = GB("狂暴丹");
          break;
        case 1:
          name = GB("铁甲丸");
          break;
        default:
          name = GB("不平衡慢跑鞋");
          break;
      }
      // The timer's text is part of the notice, so the timer may be released only afterwards.
      PostTicker(timer->Text + GB("使用") + name + GB("结束"));
      timer.reset();
      if (k == 2 && fight.WarKind == kWarKindRoleCampaign) {
        // The move range comes back from the role table entry of the role the scene lists for the
        // own person.
        if (auto entry = around.SceneRoleListEntry(around.OwnPersonId())) {
          // If the scene lists no role for the own person, or the table has no such role, the move
          // range stays as it is.
          if (const Kind13Role* role = Kind13RoleOf(entry->RoleNo)) own.MoveRange = role->MoveRange;
        }
      }
    }
  }
}

void PickUpOnArrival(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  if (!TQM_Fight::InGrid(own.CellY, own.CellX)) return;
  const BattleCell& cell = fight.CellAt(own.CellY, own.CellX);
  const int32_t g = cell.ItemId;
  // Item number 0 marks a cell with nothing on it.
  if (g == 0) return;
  TFightSurroundings& around = BattleSurroundings();
  // The request carries neither the item nor the cell, only the command code with zeros.
  auto request = [] { SendBattleCommand(228, 0, 0); };
  if (fight.WarKind == 23 || fight.WarKind == kWarKindStage || fight.WarKind == 31) {
    request();
  } else if (fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign ||
             fight.WarKind == kWarKindSiegeEngine) {
    // Other items in these war kinds are passed over without a notice.
    if (IsTally(g)) request();
  } else if (fight.WarKind == kWarKindHeroBattle) {
    // A full set of item slots also ends quietly. The message names the item in 16 bits together
    // with its cell and kind.
    if (around.OwnHeroHasEmptyItemSlot())
      around.QueueMessage(HeroPickUpMessage(static_cast<uint16_t>(g), own.CellY, own.CellX, cell.ItemKind));
  } else if (fight.WarKind == kWarKindHeadquarters && IsTally(g)) {
    // A decided battle is reported before the space check. Items other than tallies fall through
    // to the weight rules below, even in this war kind.
    if (fight.OutcomeFixed)
      PostTicker(GB("胜败已定,无法捡拾虎符"));
    else if (around.OwnCarriedSlots() < 300)
      request();
    else
      PostTicker(GB("空间不足"));
  } else {
    // Added in 64 bits to avoid overflow. Reaching the limit exactly is allowed: a load of 90 plus
    // 10 against a maximum of 100 is not over.
    const bool over = static_cast<int64_t>(around.OwnLoad()) + around.ItemWeight(static_cast<uint16_t>(g)) >
                      around.OwnMaxLoad();
    // These items are never requested here, whatever the load; the notice for them appears only in
    // battles 9601..9603 of war kind 12.
    const bool pass = Within(g, 58027, 58030);
    if (!over && !pass)
      request();
    else if (!pass)
      PostTicker(GB("负重不足,无法捡拾"));
    else if (fight.WarKind == 12 && Within(fight.BattleId, 9601, 9603))
      PostTicker(GB("负重不足,无法捡拾"));
  }
}

void CenterView(TQM_Fight& fight, int32_t x, int32_t y) {
  // While spectating, the point passed in is only a fallback; the view follows a fixed cell or a
  // chosen fighter instead.
  if (fight.ViewMode == kSpectating) {
    if (ZoneViewBattle(fight.WarKind, fight.BattleId)) {
      const BattleCell& cell = fight.CellAt(90, 60);
      x = cell.PointX - 81 - fight.ViewX;
      y = cell.PointY - 91 - fight.ViewY;
      fight.MouseX = 400;
      fight.MouseY = 300;
    } else {
      const int32_t one = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
      // Looks for the fighter whose id equals SceneValue. If none matches, the caller's point and
      // the mouse position stay unchanged.
      for (int32_t i = 0; i < one; ++i) {
        const Human& h = fight.CampOne[static_cast<size_t>(i)];
        if (h.Id != fight.SceneValue) continue;
        if (TQM_Fight::InGrid(h.CellY, h.CellX)) {
          const BattleCell& cell = fight.CellAt(h.CellY, h.CellX);
          x = cell.PointX - 81 - fight.ViewX;
          y = cell.PointY - 91 - fight.ViewY;
        }
        fight.MouseX = h.ScreenX;
        fight.MouseY = h.ScreenY;
        break;
      }
      // Runs after the search above, so a bodyguard owned by the own fighter takes the view from
      // whoever was found there.
      const int32_t two = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
      for (int32_t j = 0; j < two; ++j) {
        const Human& guard = fight.CampTwo[static_cast<size_t>(j)];
        if (guard.Number == kBodyguard && guard.OwnerId == fight.CampOne[0].Id) {
          x = guard.ScreenX;
          y = guard.ScreenY;
          break;
        }
      }
    }
  }
  // Stores how far the point now lies from the screen centre; ScrollView subtracts it. With x 1000
  // and ViewX -500 the request is 181, the view becomes -681, and 1081 - 681 = 400 is the centre.
  // The request is assigned, not added, so the last call before a scroll wins.
  fight.ViewShiftRequest[2] = static_cast<int32_t>(static_cast<int64_t>(x) + 81 - 400 + fight.ViewX);
  fight.ViewShiftRequest[3] = static_cast<int32_t>(static_cast<int64_t>(y) + 91 - 300 + fight.ViewY);
}

void ScrollView(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  const int32_t viewX = fight.ViewX, viewY = fight.ViewY;
  // Two war kinds let the view run 200 pixels past the field's left edge; the same limit serves
  // the scrolling and the final clamp.
  const int32_t left =
      (fight.WarKind == kWarKindScatteredTerrain || fight.WarKind == kWarKindStartLines) ? 200 : 0;
  // A story blocks scrolling by keys and mouse, but the shift requests below still work, so the
  // story can steer the view.
  if (!around.StoryMode()) {
    // Each key or edge tests the view as the one before it left it.
    const auto atLeft = [&] { return fight.ViewX <= left; };
    const auto fitsRight = [&] { return fight.ViewX + fight.FieldWidth >= 800; };
    const auto fitsBottom = [&] { return fight.ViewY + fight.FieldHeight >= 565; };
    // Any held key switches the mouse edges off for this call. Keys 0 to 3 mean up, down, right
    // and left and move 60 pixels; an edge moves 30.
    if (fight.ScrollKeys[0] || fight.ScrollKeys[1] || fight.ScrollKeys[2] || fight.ScrollKeys[3]) {
      if (fight.ScrollKeys[3] && atLeft()) fight.ViewX += 60;
      if (fight.ScrollKeys[2] && fitsRight()) fight.ViewX -= 60;
      if (fight.ScrollKeys[0] && fight.ViewY <= 0) fight.ViewY += 60;
      if (fight.ScrollKeys[1] && fitsBottom()) fight.ViewY -= 60;
    } else {
      if (fight.MouseX <= 1 && atLeft()) fight.ViewX += 30;
      if (fight.MouseX >= 797 && fitsRight()) fight.ViewX -= 30;
      if (fight.MouseY <= 1 && fight.ViewY <= 0) fight.ViewY += 30;
      if (fight.MouseY >= 597 && fitsBottom()) fight.ViewY -= 30;
    }
  }
  // Shift requests move the view only in the direction that keeps the field on the screen.
  auto shift = [](int32_t& view, int32_t field, int32_t screen, int64_t by) {
    // The sum is clamped to half the integer range so that adding the field size to the view
    // afterwards cannot overflow.
    if ((by < 0 && view + field >= screen) || (by > 0 && view <= 0))
      view = static_cast<int32_t>(std::clamp<int64_t>(view + by, INT32_MIN / 2, INT32_MAX / 2));
  };
  shift(fight.ViewX, fight.FieldWidth, 800, fight.ViewShiftRequest[0]);
  shift(fight.ViewY, fight.FieldHeight, 600, fight.ViewShiftRequest[1]);
  // The centring offsets are subtracted, whereas the walking offsets in the first two entries are
  // added.
  shift(fight.ViewX, fight.FieldWidth, 800, -static_cast<int64_t>(fight.ViewShiftRequest[2]));
  shift(fight.ViewY, fight.FieldHeight, 600, -static_cast<int64_t>(fight.ViewShiftRequest[3]));
  // The requests test only the starting view, so one large shift can overshoot and is pulled back
  // here. With a field 3000 wide, a ViewX of -2500 becomes 800 - 3000 = -2200.
  if (fight.ViewX > left) fight.ViewX = left;
  if (fight.ViewY > 0) fight.ViewY = 0;
  if (fight.ViewX + fight.FieldWidth < 800) fight.ViewX = 800 - fight.FieldWidth;
  if (fight.ViewY + fight.FieldHeight < 565) fight.ViewY = 565 - fight.FieldHeight;
  // Requests are used once; left standing, they would move the view again on the next call.
  fight.ViewShiftRequest = {};

  if (!fight.ViewShake) {
    FollowViewWithCellPoints(fight, viewX, viewY);
    return;
  }
  // The shake comes after the clamps, so it may briefly show space beyond the field's edge; the
  // next call clamps the view again.
  fight.ViewX += static_cast<int32_t>(Random(20)) - 10;
  fight.ViewY += static_cast<int32_t>(Random(20)) - 10;
  FollowViewWithCellPoints(fight, viewX, viewY);
  // The shake moves cells under a resting mouse, so ShowRange may pick another cursor cell. The
  // marker and the flags need renewing only when it did.
  const uint8_t oldY = fight.CursorCellY, oldX = fight.CursorCellX;
  ShowRange(fight, 0, 0);
  if (oldY == fight.CursorCellY && oldX == fight.CursorCellX) return;
  if (TQM_Fight::InGrid(fight.CursorCellY, fight.CursorCellX)) {
    const BattleCell& cell = fight.CellAt(fight.CursorCellY, fight.CursorCellX);
    fight.MarkedCellY = fight.CursorCellY;
    fight.MarkedCellX = fight.CursorCellX;
    fight.CursorMarkX = cell.BaseX + fight.ViewX + 48;
    fight.CursorMarkY = cell.BaseY + fight.ViewY + 16;
  }
  // Commands aimed at a cell need their range laid again around the new cursor cell.
  const uint8_t c = fight.CurrentCommand();
  if (Within(c, 2, 6) || c == kCommandInnerForce || c == kCommandSealPoints || c == kCommandTame ||
      Within(c, 22, 25) || c == kCommandUltimateArt)
    ShowRange(fight, 5, 0);
  RefreshCellFlags(fight);
  MarkHoveredObjects(fight);
  MarkHoveredBattlefieldObjects(fight);
}

void SyncOwnVitals(TQM_Fight& fight) {
  // In these war kinds the fighter's life and inner force are not taken from the own role.
  if (fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign ||
      fight.WarKind == kWarKindSiegeEngine || fight.WarKind == kWarKindHeroBattle)
    return;
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  own.Life = around.OwnLife();
  const int32_t force = around.OwnInnerForce();
  // A loss is copied at once, but a gain waits until no heal flash is running: a rise from 50 to
  // 80 during a flash leaves 50 standing until a later sync.
  if (force < own.InnerForce) {
    own.InnerForce = force;
  } else if (force > own.InnerForce && own.HealFlash == 0) {
    own.HealFlash = 1;
    own.InnerForce = force;
  }
}

void SyncOwnStatus(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  for (int32_t slot = 1; slot <= 27; ++slot)
    own.Status[static_cast<size_t>(slot)] = around.OwnStatusValue(slot);
  // A non-zero status 10 puts the own fighter into auto mode. The AutoMode test keeps later syncs
  // from repeating the switch.
  if (own.Status[10] == 0 || fight.AutoMode != 0) return;
  if (!fight.OwnFighterReady()) {
    // StepCampOne cleared this request before calling, so raising it here makes the next steps try
    // again until the fighter is ready.
    fight.SyncVitalsRequest = 1;
    return;
  }
  // The side must be saved before the next line overwrites it, or the fighter's original side
  // would be lost.
  own.HomeSide = own.Side;
  own.Side = 3;
  SendBattleCommand(214, 0, 0);
  own.Stance = kCommandAuto;
  fight.AutoMode = 1;
  SendBattleCommand(222, 0, 0);
  // An open command is cancelled before the turn ends, so that it does not outlast the turn.
  if (fight.CurrentCommand() != kCommandNone) CancelCommand(fight);
  EndOwnTurn(fight, true);
}

void PlayStory(TQM_Fight& fight) {
  if (fight.WarKind != kWarKindScripted && fight.WarKind != 6 && fight.WarKind != kWarKindStartLines &&
      fight.WarKind != 18 && fight.WarKind != 32)
    return;
  TFightSurroundings& around = BattleSurroundings();
  if (fight.ViewMode == kSpectating) {
    around.SetStoryMode(false);
    return;
  }
  // The story line timer is the NPC turn timer: its step counter names the line.
  const int32_t line = fight.NpcTurnTimer->Counter + fight.StoryBase;
  // Capped at 255 because the shown line is kept in one byte.
  fight.StoryLine = static_cast<uint8_t>(std::min(line, 255));
  if (fight.LineDuration == 0) fight.LineDuration = 2000;
  if (fight.NpcTurnTimer->ElapsedMs() <= static_cast<uint32_t>(std::max(fight.LineDuration, 0)) && line != 0)
    return;
  // Lines past the script (only reachable with a large first line) end the story like an empty one.
  const uint16_t speaker =
      line < TQM_Fight::kStoryEntries ? fight.StoryScript[static_cast<size_t>(line)].Speaker : 0;
  if (line < 63 && speaker != 0) {
    // The panel is hidden only when the story begins, not again for each line.
    if (!around.StoryMode()) {
      around.QueueControlPanel(false);
      around.SetStoryMode(true);
    }
    fight.ShownLine = fight.StoryLine;
    const std::string text = around.StoryLineText(fight.StoryScript[static_cast<size_t>(line)].TextId);
    // Reading time grows with the text's bytes: 40 bytes give 40 * 38 + 800 = 2320 ms. The cap on
    // the size keeps the product within 32 bits.
    fight.LineDuration = static_cast<int32_t>(std::min<size_t>(text.size(), 1000000)) * 38 + 800;
    const int32_t listed = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize) +
                           std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
    for (int32_t k = 0; k < listed; ++k) {
      const Human& f = fight.Fighters[static_cast<size_t>(k)];
      // Speaker 65535 matches the first fighter in use. When nobody matches, the line is still
      // shown and the view stays where it is.
      if (f.InUse && (speaker == 65535 || f.Number == speaker)) {
        CenterView(fight, f.ScreenX, f.ScreenY);
        break;
      }
    }
    fight.NpcTurnTimer->NextStep();
  } else if (speaker == 0 && around.StoryMode()) {
    // A line without a speaker ends the story: the view returns to the own fighter and the panel
    // comes back. The story-mode test lets this happen only once.
    CenterView(fight, fight.CampOne[0].ScreenX, fight.CampOne[0].ScreenY);
    around.QueueControlPanel(true);
    around.SetStoryMode(false);
  }
}
