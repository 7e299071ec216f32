// The camp-one step (own movement and arrival, pick-up, repeated and continuous actions, timed item
// effects), the sliding and jumping of walking pictures, the view (centring, scrolling, shaking), the
// copy of the own role's vitals and status, and the story playback of story battles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/battle_message_builders.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/role_tables.h"
#include "common/format.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kBodyguard = 38179;
constexpr uint8_t kSpectating = 6;

// The battles whose view follows the battle's zones: kinds 5, 11, 13, 15 and the three zone battles of
// kind 12.
bool ZoneViewBattle(uint8_t warKind, int32_t battleId) {
  return warKind == kWarKindHeadquarters || warKind == kWarKindNpcTournament ||
         warKind == kWarKindRoleCampaign || warKind == kWarKindSiegeEngine ||
         (warKind == 12 && Within(battleId, 9601, 9603));
}

bool IsTally(int32_t item) {
  return Within(item, 40421, 40425) || Within(item, 33731, 33733);
}

}  // namespace

void TQM_Fight::SlideToWaypoint(int32_t camp, int32_t index) {
  if (index < 0 || index >= kCampSize || (camp != 1 && camp != 2)) return;
  Human& h = (camp == 1 ? CampOne : CampTwo)[static_cast<size_t>(index)];
  const int64_t dx = std::llabs(static_cast<int64_t>(h.WaypointX) - h.ScreenX);
  const int64_t dy = std::llabs(static_cast<int64_t>(h.WaypointY) - h.ScreenY);
  int64_t a = 0, b = 0;
  if (dx < dy)
    a = dy / (dx + 1);
  else if (dy < dx)
    b = dx / (dy + 1);
  const int32_t sx = static_cast<int32_t>(8 / (a + 1));
  const int32_t sy = static_cast<int32_t>(8 / (b + 1));
  // A step towards a waypoint down or to the right that passes it is taken back; a waypoint up or to
  // the left is approached by the second test. The walker arrives within 10 pixels anyway.
  auto slide = [](int32_t& pos, int32_t goal, int32_t step) {
    if (goal > pos) pos += step + 1;
    if (pos > goal) pos -= step + 1;
  };
  slide(h.ScreenX, h.WaypointX, sx);
  slide(h.ScreenY, h.WaypointY, sy);
}

void TQM_Fight::UpdateJumpArc(int32_t camp, int32_t index) {
  if (index < 0 || index >= kCampSize || (camp != 1 && camp != 2)) return;
  Human& h = (camp == 1 ? CampOne : CampTwo)[static_cast<size_t>(index)];
  if (h.JumpKind == 0) return;
  const double dx = static_cast<double>(h.DestX) - h.ScreenX;
  const double dy = static_cast<double>(h.DestY) - h.ScreenY;
  h.JumpLeft = RoundToInt(std::min(std::sqrt(dx * dx + dy * dy), 2.0e9));
  const double t = h.JumpLeft / (h.JumpSpan + 0.001);
  double raw = (0.5 - std::abs(t - 0.5)) * h.JumpSpan * 1.7;
  raw = std::clamp(raw, -1.0e6, 1.0e6);
  int32_t height = RoundToInt(raw);
  if (height >= 256) height = 0;
  // Further from the destination than the span the arc goes below the ground line; the power of a
  // negative height has no value, so the lift term is left out there.
  const double lift = height > 0 ? static_cast<double>(height) : 0.0;
  if (h.JumpKind == 1)
    height = RoundToInt(height - std::pow(lift, 1.8) * 0.007) + 130;
  else if (h.JumpKind == 2)
    height = RoundToInt(height - std::pow(lift, 2.3) * 0.003) + 150;
  h.JumpHeight = std::max(height, -10);
}

bool TQM_Fight::ArrivesAtCell(const Human& h) {
  return !h.Placed && std::abs(h.ScreenX - h.DestX) <= 10 && std::abs(h.ScreenY - h.DestY) <= 10;
}

void TQM_Fight::SettleOnCell(Human& h) {
  h.JumpKind = 0;
  if (h.ActionKind == 1) h.ActionKind = 0;
  if (InGrid(h.CellY, h.CellX)) {
    const BattleCell& cell = CellAt(h.CellY, h.CellX);
    h.ScreenX = cell.PointX - 81 - ViewX;
    h.ScreenY = cell.PointY - 91 - ViewY;
  }
  h.RestX = h.ScreenX;
  h.RestY = h.ScreenY;
}

void TQM_Fight::StepCampOne() {
  TFightSurroundings& around = BattleSurroundings();
  const bool spectating = ViewMode == kSpectating;

  Human& own = CampOne[0];
  if (own.InUse && !own.Down) {
    const int32_t rememberedX = own.ScreenX, rememberedY = own.ScreenY;
    ViewShiftRequest[0] = rememberedX;
    ViewShiftRequest[1] = rememberedY;
    if (!own.Placed) {
      FollowWaypoints(1, 0);
      SlideToWaypoint(1, 0);
      UpdateJumpArc(1, 0);
    }
    if (ArrivesAtCell(own)) {
      own.Placed = 1;
      if (WarKind == kWarKindHeroBattle) around.QueueMessage(HeroArrivalMessage(own.CellY, own.CellX));
      PickUpOnArrival();
      SettleOnCell(own);
      own.JumpLeft = 0;
      TriggerTraps(own.CellY, own.CellX, own.Side);
      MarkShadowedObjects();
      CampOneChanged = 1;
      if (WarKind != kWarKindHeadquarters && WarKind != kWarKindNpcTournament &&
          WarKind != kWarKindRoleCampaign && WarKind != kWarKindSiegeEngine && WarKind != kWarKindHeroBattle)
        JudgeRequest = 1;
    }
    if (own.Placed) {
      if (StartPhase == 1) {
        ShowRange(0, 0);
        SpreadArea(own.CellY, own.CellX, own.Side, own.MoveRange, 0);
        StartPhase = 2;
      } else if (StartPhase == 0) {
        if (!spectating) {
          MouseX = 400;
          MouseY = 300;
        }
        CenterView(own.ScreenX, own.ScreenY);
        StartPhase = 1;
      }
      if (ZoneViewBattle(WarKind, BattleId) && spectating) {
        if (FollowPause == 0 && JudgeTimer->ElapsedMs() < 3000)
          CenterView(own.ScreenX, own.ScreenY);
        else
          FollowPause = 1;
      }
      if (SyncVitalsRequest) {
        SyncVitalsRequest = 0;
        SyncOwnVitals();
        SyncOwnStatus();
      }
      const bool ready = OwnFighterReady();
      if (ready && !CommandArmed && CurrentCommand() == kCommandNone && !spectating && !around.StoryMode())
        ReadyPrompt = 1;
      if (own.PartnerSlot >= 0 && own.PartnerSlot < kCampSize) {
        const Human& guard = CampTwo[static_cast<size_t>(own.PartnerSlot)];
        if (guard.Number == kBodyguard) {
          ReadyPrompt = 0;
          if (AutoMode == 0 && guard.ActionKind == 0) SendBattleCommand(226, 0, 0);
        }
      }
      if (ready && CommandArmed) {
        if (RepeatArmed) {
          CurrentOption = RepeatOption;
          if (CurrentOption == 1) {
            LastCommand = RepeatCommand;
            ExecuteCommand(1);
          } else {
            Selection[1] = RepeatCommand;
            ChosenOption = RepeatValue;
            SelectForceSkill();
          }
          ShowRange(0, 0);
        } else if (ContinuousAction) {
          CurrentOption = ContinuousStage;
          if (ContinuousStage == 1) {
            LastCommand = ContinuousCommands[0];
          } else {
            Selection[1] = ContinuousCommands[1];
            ChosenOption = ContinuousCommands[2];
          }
          CursorCellY = ContinuousCellY;
          CursorCellX = ContinuousCellX;
          if (ContinuousStage == 1)
            ExecuteCommand(1);
          else
            SelectForceSkill();
          ShowRange(3, 0);
          ActOnCursorCell();
        }
      }
    }
    ViewShiftRequest[0] = rememberedX - own.ScreenX;
    ViewShiftRequest[1] = rememberedY - own.ScreenY;
  }

  const int32_t one = std::min<int32_t>(CampOneCount, kCampSize);
  for (int32_t i = 1; i < one; ++i) {
    Human& h = CampOne[static_cast<size_t>(i)];
    if (!h.InUse || h.Down || h.Placed) continue;
    h.ActionKind = 1;
    FollowWaypoints(1, i);
    SlideToWaypoint(1, i);
    UpdateJumpArc(1, i);
    if (!ArrivesAtCell(h)) continue;
    h.Placed = 1;
    SettleOnCell(h);
    TriggerTraps(h.CellY, h.CellX, h.Side);
    CampOneChanged = 1;
  }

  if (WarKind == kWarKindSiegeEngine && around.OwnTimedStateKind() == 8 &&
      around.OwnTimedStateElapsedMs() >= 90000) {
    own.MoveRange = 4;
    around.ClearOwnTimedState();
  }

  if (WarKind == kWarKindNpcTournament || WarKind == kWarKindRoleCampaign) {
    const bool longer = WarKind == kWarKindRoleCampaign && !Within(BattleId, 9601, 9603);
    const uint32_t limits[] = {longer ? 60000u : 30000u, longer ? 60000u : 30000u, longer ? 120000u : 30000u};
    for (size_t k = 0; k < 3; ++k) {
      std::unique_ptr<TGTime>& timer = ItemTimers[k];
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
      PostTicker(timer->Text + GB("使用") + name + GB("结束"));
      timer.reset();
      if (k == 2 && WarKind == kWarKindRoleCampaign) {
        // The move range comes back from the role table entry of the role the scene lists for the
        // own person.
        if (auto entry = around.SceneRoleListEntry(around.OwnPersonId())) {
          if (const Kind13Role* role = Kind13RoleOf(entry->RoleNo)) own.MoveRange = role->MoveRange;
        }
      }
    }
  }
}

void TQM_Fight::PickUpOnArrival() {
  Human& own = CampOne[0];
  if (!InGrid(own.CellY, own.CellX)) return;
  const BattleCell& cell = CellAt(own.CellY, own.CellX);
  const int32_t g = cell.ItemId;
  if (g == 0) return;
  TFightSurroundings& around = BattleSurroundings();
  auto request = [] { SendBattleCommand(228, 0, 0); };
  if (WarKind == 23 || WarKind == 28 || WarKind == 31) {
    request();
  } else if (WarKind == kWarKindNpcTournament || WarKind == kWarKindRoleCampaign ||
             WarKind == kWarKindSiegeEngine) {
    if (IsTally(g)) request();
  } else if (WarKind == kWarKindHeroBattle) {
    if (around.OwnHeroHasEmptyItemSlot())
      around.QueueMessage(HeroPickUpMessage(static_cast<uint16_t>(g), own.CellY, own.CellX, cell.ItemKind));
  } else if (WarKind == kWarKindHeadquarters && IsTally(g)) {
    if (OutcomeFixed)
      PostTicker(GB("胜败已定,无法捡拾虎符"));
    else if (around.OwnCarriedSlots() < 300)
      request();
    else
      PostTicker(GB("空间不足"));
  } else {
    const bool over = static_cast<int64_t>(around.OwnLoad()) + around.ItemWeight(static_cast<uint16_t>(g)) >
                      around.OwnMaxLoad();
    const bool pass = Within(g, 58027, 58030);
    if (!over && !pass)
      request();
    else if (!pass)
      PostTicker(GB("负重不足,无法捡拾"));
    else if (WarKind == 12 && Within(BattleId, 9601, 9603))
      PostTicker(GB("负重不足,无法捡拾"));
  }
}

void TQM_Fight::CenterView(int32_t x, int32_t y) {
  if (ViewMode == kSpectating) {
    if (ZoneViewBattle(WarKind, BattleId)) {
      const BattleCell& cell = CellAt(90, 60);
      x = cell.PointX - 81 - ViewX;
      y = cell.PointY - 91 - ViewY;
      MouseX = 400;
      MouseY = 300;
    } else {
      const int32_t one = std::min<int32_t>(CampOneCount, kCampSize);
      for (int32_t i = 0; i < one; ++i) {
        const Human& h = CampOne[static_cast<size_t>(i)];
        if (h.Id != SceneValue) continue;
        if (InGrid(h.CellY, h.CellX)) {
          const BattleCell& cell = CellAt(h.CellY, h.CellX);
          x = cell.PointX - 81 - ViewX;
          y = cell.PointY - 91 - ViewY;
        }
        MouseX = h.ScreenX;
        MouseY = h.ScreenY;
        break;
      }
      const int32_t two = std::min<int32_t>(CampTwoCount, kCampSize);
      for (int32_t j = 0; j < two; ++j) {
        const Human& guard = CampTwo[static_cast<size_t>(j)];
        if (guard.Number == kBodyguard && guard.OwnerId == CampOne[0].Id) {
          x = guard.ScreenX;
          y = guard.ScreenY;
          break;
        }
      }
    }
  }
  ViewShiftRequest[2] = static_cast<int32_t>(static_cast<int64_t>(x) + 81 - 400 + ViewX);
  ViewShiftRequest[3] = static_cast<int32_t>(static_cast<int64_t>(y) + 91 - 300 + ViewY);
}

void TQM_Fight::ScrollView() {
  TFightSurroundings& around = BattleSurroundings();
  const int32_t left = (WarKind == kWarKindScatteredTerrain || WarKind == 9) ? 200 : 0;
  const bool atLeft = ViewX <= left;
  if (!around.StoryMode()) {
    const bool fitsRight = ViewX + FieldWidth >= 800;
    const bool fitsBottom = ViewY + FieldHeight >= 565;
    if (ScrollKeys[0] || ScrollKeys[1] || ScrollKeys[2] || ScrollKeys[3]) {
      if (ScrollKeys[3] && atLeft) ViewX += 60;
      if (ScrollKeys[2] && fitsRight) ViewX -= 60;
      if (ScrollKeys[0] && ViewY <= 0) ViewY += 60;
      if (ScrollKeys[1] && fitsBottom) ViewY -= 60;
    } else {
      if (MouseX <= 1 && atLeft) ViewX += 30;
      if (MouseX >= 797 && fitsRight) ViewX -= 30;
      if (MouseY <= 1 && ViewY <= 0) ViewY += 30;
      if (MouseY >= 597 && fitsBottom) ViewY -= 30;
    }
  }
  // Shift requests move the view only in the direction that keeps the field on the screen.
  auto shift = [](int32_t& view, int32_t field, int32_t screen, int64_t by) {
    if ((by < 0 && view + field >= screen) || (by > 0 && view <= 0))
      view = static_cast<int32_t>(std::clamp<int64_t>(view + by, INT32_MIN / 2, INT32_MAX / 2));
  };
  shift(ViewX, FieldWidth, 800, ViewShiftRequest[0]);
  shift(ViewY, FieldHeight, 600, ViewShiftRequest[1]);
  shift(ViewX, FieldWidth, 800, -static_cast<int64_t>(ViewShiftRequest[2]));
  shift(ViewY, FieldHeight, 600, -static_cast<int64_t>(ViewShiftRequest[3]));
  if (ViewX > left) ViewX = left;
  if (ViewY > 0) ViewY = 0;
  if (ViewX + FieldWidth < 800) ViewX = 800 - FieldWidth;
  if (ViewY + FieldHeight < 565) ViewY = 565 - FieldHeight;
  ViewShiftRequest = {};

  if (!ViewShake) return;
  ViewX += static_cast<int32_t>(Random(20)) - 10;
  ViewY += static_cast<int32_t>(Random(20)) - 10;
  const uint8_t oldY = CursorCellY, oldX = CursorCellX;
  ShowRange(0, 0);
  if (oldY == CursorCellY && oldX == CursorCellX) return;
  if (InGrid(CursorCellY, CursorCellX)) {
    const BattleCell& cell = CellAt(CursorCellY, CursorCellX);
    MarkedCellY = CursorCellY;
    MarkedCellX = CursorCellX;
    CursorMarkX = cell.BaseX + ViewX + 48;
    CursorMarkY = cell.BaseY + ViewY + 16;
  }
  const uint8_t c = CurrentCommand();
  if (Within(c, 2, 6) || c == kCommandInnerForce || c == kCommandSealPoints || c == kCommandTame ||
      Within(c, 22, 25) || c == kCommandUltimateArt)
    ShowRange(5, 0);
  RefreshCellFlags();
  MarkHoveredObjects();
  MarkHoveredBattlefieldObjects();
}

void TQM_Fight::SyncOwnVitals() {
  if (WarKind == kWarKindNpcTournament || WarKind == kWarKindRoleCampaign || WarKind == kWarKindSiegeEngine ||
      WarKind == kWarKindHeroBattle)
    return;
  TFightSurroundings& around = BattleSurroundings();
  Human& own = CampOne[0];
  own.Life = around.OwnLife();
  const int32_t force = around.OwnInnerForce();
  if (force < own.InnerForce) {
    own.InnerForce = force;
  } else if (force > own.InnerForce && own.HealFlash == 0) {
    own.HealFlash = 1;
    own.InnerForce = force;
  }
}

void TQM_Fight::SyncOwnStatus() {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = CampOne[0];
  for (int32_t slot = 1; slot <= 27; ++slot)
    own.Status[static_cast<size_t>(slot)] = around.OwnStatusValue(slot);
  if (own.Status[10] == 0 || AutoMode != 0) return;
  if (!OwnFighterReady()) {
    SyncVitalsRequest = 1;
    return;
  }
  own.HomeSide = own.Side;
  own.Side = 3;
  SendBattleCommand(214, 0, 0);
  own.Stance = kCommandAuto;
  AutoMode = 1;
  SendBattleCommand(222, 0, 0);
  if (CurrentCommand() != kCommandNone) CancelCommand();
  EndOwnTurn(true);
}

void TQM_Fight::PlayStory() {
  if (WarKind != 3 && WarKind != 6 && WarKind != 9 && WarKind != 18 && WarKind != 32) return;
  TFightSurroundings& around = BattleSurroundings();
  if (ViewMode == kSpectating) {
    around.SetStoryMode(false);
    return;
  }
  // The story line timer is the NPC turn timer: its step counter names the line.
  const int32_t line = NpcTurnTimer->Counter + StoryBase;
  StoryLine = static_cast<uint8_t>(std::min(line, 255));
  if (LineDuration == 0) LineDuration = 2000;
  if (NpcTurnTimer->ElapsedMs() <= static_cast<uint32_t>(std::max(LineDuration, 0)) && line != 0) return;
  // Lines past the script (only reachable with a large first line) end the story like an empty one.
  const uint16_t speaker = line < kStoryEntries ? StoryScript[static_cast<size_t>(line)].Speaker : 0;
  if (line < 63 && speaker != 0) {
    if (!around.StoryMode()) {
      around.QueueControlPanel(false);
      around.SetStoryMode(true);
    }
    ShownLine = StoryLine;
    const std::string text = around.StoryLineText(StoryScript[static_cast<size_t>(line)].TextId);
    LineDuration = static_cast<int32_t>(std::min<size_t>(text.size(), 1000000)) * 38 + 800;
    const int32_t listed =
        std::min<int32_t>(CampOneCount, kCampSize) + std::min<int32_t>(CampTwoCount, kCampSize);
    for (int32_t k = 0; k < listed; ++k) {
      const Human& f = Fighters[static_cast<size_t>(k)];
      if (f.InUse && (speaker == 65535 || f.Number == speaker)) {
        CenterView(f.ScreenX, f.ScreenY);
        break;
      }
    }
    NpcTurnTimer->NextStep();
  } else if (speaker == 0 && around.StoryMode()) {
    CenterView(CampOne[0].ScreenX, CampOne[0].ScreenY);
    around.QueueControlPanel(true);
    around.SetStoryMode(false);
  }
}
