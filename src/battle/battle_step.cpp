// The battle tick and step: the per-frame tick, one battle step (effect timers, the camp steps, the
// requests of the handlers), the action-gauge fill, the action animation, the camp-two step with the
// NPCs turning towards their enemies, and the end of the summoning picture.
#include <algorithm>
#include <cstdlib>

#include "actors/own/own_role.h"
#include "battle/battle_arrays.h"
#include "battle/battle_arts.h"
#include "battle/battle_grid.h"
#include "battle/battle_movement.h"
#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/battle_step.h"
#include "battle/camp_rules.h"
#include "battle/cell_flags.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai_turn.h"
#include "battle/outcome_judge.h"
#include "battle/siege_objects.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "items/item_table.h"
#include "link/server_link.h"

namespace {

// The number that FillGauges matches to take the gauge delay from the owner's state;
// FaceNearestEnemy leaves this fighter's facing alone.
constexpr int32_t kBodyguard = 38179;
constexpr int32_t kEffectSteps = 30;

// The kinds in which the own fighter reports its blow on both advances of an action.
bool ReportsBothAdvances(uint8_t warKind, int32_t battleId) {
  // For these kinds AnimateActions sends command 223 when phase 1 becomes 2 and again when 3
  // becomes 4, as long as HitReported is 0. Kind 12 belongs here only in battles 9601 to 9603.
  return warKind == kWarKindNpcTournament || warKind == kWarKindRoleCampaign ||
         warKind == kWarKindSiegeEngine || (warKind == 12 && Within(battleId, 9601, 9603));
}

// A 30-step effect timer: a running one counts up and stops at 0 when it reaches the end.
template <typename T>
bool CountEffect(T& timer) {
  // 0 means idle, so an effect is started by setting its timer to 1; the 29th call then brings it
  // to 30 and back to 0. True comes back on that one call only, which lets the caller clear the
  // paired value or text exactly once.
  if (timer == 0) return false;
  ++timer;
  if (timer < kEffectSteps) return false;
  timer = 0;
  return true;
}

// One step of a rising or bouncing caption: the offset follows the curve, the counter runs to its end
// and then rests at 0 with its text emptied.
template <int N>
void StepCaptionCurve(uint8_t& step, int32_t* offset, ShortString<N>& text, int32_t end) {
  if (step == 0) return;
  const int32_t c = step;
  if (offset) {
    // Started at 1, the offset moves by -22 up to count 12, by +21 up to 22, by -9 up to 30 and by
    // +5 up to 35, so it ends 5 below where it began. The integer divisions give these sums;
    // reordering them changes the path.
    if (c < 13)
      *offset -= (13 - c) / 3;
    else if (c <= 22)
      *offset += c / 7;
    else if (c <= 30)
      *offset -= (31 - c) / 3;
    else if (c <= 35)
      *offset += 1;
  }
  // With an end of 36 the last count handled is 35. LiftStepA runs to 54, and from 36 on its
  // offset stands still while the text stays up.
  if (c + 1 >= end) {
    step = 0;
    text.assign({});
  } else {
    step = static_cast<uint8_t>(c + 1);
  }
}

void StepEffectTimers(Human& h, bool campOne) {
  // While the timer runs, each step pushes the newest HpDelta to the front of the trail and zeroes
  // it, so one change enters the trail once. The ranges overlap towards the end, hence
  // copy_backward: a forward copy would smear the first entry over the whole trail.
  if (h.HpDeltaTimer != 0) {
    std::copy_backward(h.HpDeltaTrail.begin(), h.HpDeltaTrail.end() - 1, h.HpDeltaTrail.end());
    h.HpDeltaTrail[0] = h.Down ? 0 : h.HpDelta;
    h.HpDelta = 0;
    if (CountEffect(h.HpDeltaTimer)) h.IndicatorPicture1 = 0;
  }
  if (campOne) {
    CountEffect(h.IndicatorTimer1);
    CountEffect(h.IndicatorTimer2);
    CountEffect(h.IndicatorTimer3);
    // Unlike the other timers this one also starts from 0 and keeps cycling while the shield has
    // an amount left; at the end of each round of 30 the absorbed sum is cleared.
    if (h.ShieldKind != 0 && h.ShieldAmount > 0) {
      ++h.ShieldTimer;
      if (h.ShieldTimer >= kEffectSteps) {
        h.ShieldTimer = 0;
        h.ShieldAbsorbed = 0;
      }
    }
    if (CountEffect(h.EffectTimer)) h.EffectValue = 0;
    CountEffect(h.IndicatorTimer4);
    if (h.StatusTimer != 0) {
      // Kind 6 freezes the count, so that status does not run out here as the others do.
      if (h.StatusKind != 6) ++h.StatusTimer;
      if (h.StatusTimer >= kEffectSteps) h.StatusTimer = 0;
    }
  }
  if (CountEffect(h.CaptionTimer)) h.CaptionText.assign({});
  StepCaptionCurve(h.BounceStep, &h.BounceOffset, h.BounceText, 36);
  if (campOne) {
    StepCaptionCurve(h.LiftStepA, &h.LiftOffsetA, h.LiftTextA, 55);
    StepCaptionCurve(h.LiftStepB, &h.LiftOffsetB, h.LiftTextB, 36);
    StepCaptionCurve(h.BlinkStep, nullptr, h.BlinkText, 36);
    StepCaptionCurve(h.LiftStepC, &h.LiftOffsetC, h.LiftTextC, 36);
  }
}

// The delay (milliseconds added to every gauge point) of the own fighter.
int32_t OwnGaugeDelay(Human& h, uint8_t warKind) {
  // The first matching branch decides, so the order is the priority: with Status[6] and Status[3]
  // both set the delay is 1400, not 200. A larger delay means a slower gauge.
  const auto& s = h.Status;
  int32_t d;
  if (warKind == kWarKindNpcTournament || warKind == kWarKindRoleCampaign || warKind == kWarKindSiegeEngine) {
    // The status slot is 16-bit: it keeps the low half of the war value.
    h.Status[5] = static_cast<int16_t>(static_cast<uint32_t>(h.WarValue) & 0xFFFF);
    d = h.WarValue != 0 ? 40 : 0;
  } else if (warKind == kWarKindHeroBattle) {
    d = 0;
  } else if (s[6] != 0) {
    d = 1400;
  } else if (s[9] != 0) {
    d = 800;
  } else if (s[21] >= 51) {
    // Only values from 51 up are handled here: 80 gives 210, 120 gives 300, 200 gives 450. Values
    // 1 to 50 wait for the lower branch, so statuses 3, 19, 5 and 23 go before them.
    d = s[21] <= 100 ? 210 : s[21] <= 150 ? 300 : 450;
  } else if (s[3] != 0 || s[19] != 0) {
    d = 200;
  } else if (s[5] != 0) {
    // The size of the value counts, not its sign: 350 or -350 gives 135, and the cap of 200 is
    // reached at 1000.
    d = std::min(std::abs(s[5] / 10) + 100, 200);
  } else if (s[23] >= 151) {
    d = 150;
  } else if (s[21] >= 1) {
    d = s[21] <= 25 ? 90 : 150;
  } else if (s[11] || s[12] || s[13] || s[16] || s[17] || s[18] || s[20] || s[26]) {
    d = 90;
  } else if (h.Stance == kCommandRest) {
    d = 40;
  } else if (Within(h.ActionKind, 2, 6)) {
    d = 20;
  } else {
    d = 10;
  }
  TFightSurroundings& around = BattleSurroundings();
  // The boost is checked last and replaces whatever was chosen above, even 1400, in every war
  // kind.
  if (h.Id == around.OwnPersonId() && around.OwnBoostOn()) d = 1;
  return d;
}

// The summoned bodyguard takes its owner's state into account.
int32_t BodyguardGaugeDelay(const Human& h, const Human* owner) {
  // A default Human stands in for an owner that is not there, which spares the checks below a null
  // test.
  static const Human kNoOwner{};
  const Human& o = owner ? *owner : kNoOwner;
  const auto& s = h.Status;
  // Statuses 6, 9, 3 and 5 and the resting stance are read from the owner; the group from 11 to 20
  // and the action kind come from the bodyguard itself.
  if (o.Status[6] != 0) return 1400;
  if (o.Status[9] != 0) return 800;
  if (o.Status[3] != 0) return 200;
  if (o.Status[5] != 0) return std::min(std::abs(o.Status[5] / 10) + 100, 200);
  if (s[11] || s[12] || s[13] || s[16] || s[17] || s[18] || s[20]) return 90;
  if (o.Stance == kCommandRest) return 40;
  if (Within(h.ActionKind, 2, 6)) return 20;
  return 0;
}

// The values differ from the own fighter's on purpose of the table, not by a common factor: status
// 3 weighs more than status 9 here (600 against 400), and a Status[5] of 300 gives 120 where the
// own fighter gets 130.
int32_t NpcGaugeDelay(const Human& h) {
  const auto& s = h.Status;
  if (s[6] != 0) return 1000;
  if (s[9] != 0) return 400;
  if (s[3] != 0) return 600;
  if (s[5] != 0) return std::min(std::abs(s[5] / 10) + 90, 200);
  if (h.Stance == kCommandRest) return 40;
  if (Within(h.ActionKind, 2, 6)) return 20;
  return 0;
}

// Adds the points that the time on the fighter's gauge timer buys; the own fighter keeps the rest of
// an interval for the next fill.
void FillOneGauge(Human& h, TGTime& timer, int32_t delay, bool carries) {
  // Widened to 64 bits so that adding the carry or the delay cannot overflow.
  const int64_t m = static_cast<int64_t>(timer.ElapsedMs()) + (carries ? h.GaugeCarry : 0);
  const int64_t perPoint = static_cast<int64_t>(delay) + h.GaugeInterval;
  // Leaving before NextStep keeps the time on the timer, so short steps add up until more than one
  // full point interval has passed.
  if (perPoint >= m) return;
  // An interval of 0 or below (never sent by the server) fills nothing.
  if (!h.Down && h.GaugeInterval > 0 && perPoint > 0) {
    // With a delay of 10 and an interval of 90 a point costs 100 ms, so 250 ms buy 2 points.
    const int64_t points = m / perPoint;
    // The sum is tested before it is narrowed to a byte, so the gauge cannot wrap: 250 and 5
    // points give the full 255.
    if (h.ActionGauge + points > 254) {
      h.ActionGauge = 255;
    } else {
      h.ActionGauge = static_cast<uint8_t>(h.ActionGauge + points);
      if (carries) h.GaugeCarry = static_cast<int32_t>(m % h.GaugeInterval);
      if (h.ActionKind != 0 && h.ActionGauge > 42) h.ActionGauge = 42;
    }
  }
  // Reached by a fighter that is down as well, so the time spent down is used up and not paid out
  // as points later.
  timer.NextStep();
}

// NPC numbers whose blow AnimateActions does not report to the server. 44008 lies between two of
// the ranges and is reported.
bool SilentNpcBlow(int32_t number) {
  return Within(number, 44003, 44007) || Within(number, 44009, 44999) || Within(number, 41391, 41399);
}

}  // namespace

int32_t Tick(TQM_Fight& fight) {
  // A paused battle neither steps nor animates, and the caller gets the pause value back.
  if (fight.TickPaused != 0) return fight.TickPaused;
  // Battle steps are more than 40 ms apart, but up to start phase 2 every call makes one.
  // Animation, story and scrolling below run on every unpaused call; AnimateActions keeps its own
  // 75 ms pace.
  if (fight.StepTimer->ElapsedMs() > 40 || fight.StartPhase <= 2) {
    StepBattle(fight);
    FillGauges(fight);
    fight.StepTimer->NextStep();
    if (BattleSurroundings().CoreCheckDone() == 0) CheckCoreApproach(fight);
  }
  AnimateActions(fight, 0);
  PlayStory(fight);
  ScrollView(fight);
  RefreshScreenPositions(fight);
  return 0;
}

// The order matters: timers first, then the camp steps, which can raise the change flags, then the
// work that reads those flags, and last the fresh fighter list and the clearing of the flags.
void StepBattle(TQM_Fight& fight) {
  if (fight.RebuildFighters) CollectFighters(fight);
  // The counts are cut to the array size, so a count that is too large cannot index past the camp.
  const int32_t one = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  const int32_t two = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < one; ++i)
    if (fight.CampOne[static_cast<size_t>(i)].InUse)
      StepEffectTimers(fight.CampOne[static_cast<size_t>(i)], true);
  for (int32_t j = 0; j < two; ++j)
    if (fight.CampTwo[static_cast<size_t>(j)].InUse)
      StepEffectTimers(fight.CampTwo[static_cast<size_t>(j)], false);
  StepCampOne(fight);
  StepCampTwo(fight);
  if (fight.CampOneChanged || fight.CampTwoChanged) ShowMoveRange(fight);
  TowersPickTargets(fight);
  CheckSummonFinished(fight);
  if (fight.FormationActive && (fight.CampOneChanged || fight.CommandsChanged)) RecountArray(fight);
  if (fight.CellFlagsDirty || fight.CampOneChanged || fight.CampTwoChanged) RefreshCellFlags(fight);
  if (fight.JudgeRequest || fight.JudgeNow ||
      (fight.ResultCode != 0 && fight.ResultTimer->ElapsedMs() > 15000))
    JudgeOutcome(fight);
  // The list is collected again after all moves, then the requests are dropped together. A request
  // raised between two steps is thus served once, by the next step; JudgeNow is not among those
  // cleared here.
  CollectFighters(fight);
  fight.RebuildFighters = fight.CellFlagsDirty = fight.JudgeRequest = fight.CommandsChanged =
      fight.CampOneChanged = fight.CampTwoChanged = 0;
}

void FillGauges(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  // Returning here leaves the gauge timers untouched while the link is down or a story plays.
  if (!around.LinkConnected() || around.StoryMode()) return;
  Human& own = fight.CampOne[0];
  if (own.InUse) FillOneGauge(own, *fight.OwnGaugeTimer, OwnGaugeDelay(own, fight.WarKind), true);
  const int32_t two = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  for (int32_t j = 0; j < two; ++j) {
    Human& npc = fight.CampTwo[static_cast<size_t>(j)];
    if (!npc.InUse) continue;
    int32_t delay;
    if (npc.Number == kBodyguard && npc.Hidden == 0) {
      // The owner slot is checked before it is used as an index; a slot out of range counts as no
      // owner.
      const bool hasOwner = npc.OwnerSlot >= 0 && npc.OwnerSlot < TQM_Fight::kCampSize;
      delay =
          BodyguardGaugeDelay(npc, hasOwner ? &fight.CampOne[static_cast<size_t>(npc.OwnerSlot)] : nullptr);
    } else {
      delay = NpcGaugeDelay(npc);
    }
    FillOneGauge(npc, fight.CampTwoGaugeTimers[static_cast<size_t>(j)], delay, false);
  }
}

void AnimateActions(TQM_Fight& fight, uint8_t force) {
  const uint32_t elapsed = fight.AnimTimer->ElapsedMs();
  if (elapsed <= 75 && force != 1) return;
  // A late call catches up: 160 ms give 2 frames. A forced call before 75 ms gives 0 frames but
  // still runs the phase and flash steps below.
  const int32_t frames = static_cast<int32_t>(elapsed / 75);
  // Keeps the largest advance seen so far, cut to 255 to fit the byte.
  fight.MaxFrameAdvance = static_cast<uint8_t>(std::clamp<int32_t>(frames, fight.MaxFrameAdvance, 255));
  TFightSurroundings& around = BattleSurroundings();

  // Moves one fighter's action on, a phase at each eighth tick, about 600 ms. Phases 1 and 3 go up
  // by one and phase 4 ends the action; phase 2 is not advanced here, so the action waits in it
  // until the phase is set elsewhere.
  auto advance = [&](Human& h, int32_t camp, int32_t index) {
    h.AnimTick =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(h.AnimTick) + frames, INT32_MAX));
    if (h.AnimTick >= 8) {
      h.AnimTick = 0;
      // Setting CaptionTimer to 1 hands the caption to StepEffectTimers, which empties it when the
      // timer runs out. While it runs no second caption is started.
      if (h.ActionPhase == 1 && h.CaptionTimer == 0) {
        h.CaptionTimer = 1;
        h.LastArtId = h.ArtId;
        std::string caption = around.ArtName(h.ArtId);
        if (camp == 1) {
          // The group is the art id without its last two digits: 360712 gives 3607.
          const int32_t group = h.ArtId / 100;
          if (h.ActionKind == 4 && (group == 3607 || group == 3616)) caption = GB("生死符");
          if (fight.WarKind == kWarKindSiegeEngine) caption = GB("丢置炸弹");
        } else if (h.ArtId == 385801 || h.ArtId == 385901) {
          caption.clear();
        }
        h.CaptionText.assign(caption);
        // Measured on the stored text after the assign, since the shift to the left that centres
        // the caption depends on it: a length of 8 moves it by 60 in camp two and by 56 in camp
        // one.
        const int32_t length = h.CaptionText.length;
        if (camp == 2)
          h.CaptionX = h.ScreenX + 153 - (15 * length) / 2;
        else
          h.CaptionX = h.ScreenX + (index == 0 ? 152 : 153) - 7 * length;
        h.CaptionY = h.ScreenY + 32;
      }
      if (h.ActionPhase == 1 || h.ActionPhase == 3) {
        ++h.ActionPhase;
        if (camp == 1 && index == 0) {
          // ActionPhase has already been raised, so 2 means the step from 1 to 2. In the ordinary
          // kinds only action 3 is reported, and only at that step.
          const bool report = ReportsBothAdvances(fight.WarKind, fight.BattleId)
                                  ? Within(h.ActionKind, 2, 6) && fight.HitReported == 0
                                  : h.ActionPhase == 2 && h.ActionKind == 3;
          // The second value tells whose blow it is: 0 for the own fighter, 1 for an NPC, whose
          // camp index follows. NPC blows are sent only while NpcHost is set.
          if (report) SendBattleCommand(223, 0, 0);
        } else if (camp == 2 && fight.NpcHost && h.ActionKind == 3 && h.ActionPhase == 2 &&
                   !SilentNpcBlow(h.Number)) {
          SendBattleCommand(223, 1, index);
        }
      } else if (h.ActionPhase == 4) {
        h.ActionPhase = 0;
        h.ActionKind = 0;
        // Byte 5 is left out and outlives the action.
        for (size_t b : {0, 1, 2, 3, 4, 6, 7}) h.ActionDetail[b] = 0;
        h.ArtId = 0;
        if (camp == 2 || index == 0) h.ArtLevel = 0;
        if (camp == 1 && index == 0) {
          // Called while ArtRange and ArtArea still hold the ended action's values; they are
          // cleared after it.
          ShowRange(fight, 3, 0);
          h.ArtRange = 0;
          h.ArtArea = 0;
        }
      }
    }
    h.AnimFrame = static_cast<uint8_t>(h.AnimTick & 0xFF);
    // Flashes count passes, not frames: one started at 1 is over after 12 passes, however much
    // time each covered.
    if (h.HurtFlash != 0 && ++h.HurtFlash >= 13) h.HurtFlash = 0;
    if (h.HealFlash != 0 && ++h.HealFlash >= 13) h.HealFlash = 0;
  };

  const int32_t one = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  const int32_t two = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  // The own fighter is advanced apart from the loop, so it is animated even when CampOneCount is
  // 0.
  if (fight.CampOne[0].InUse) advance(fight.CampOne[0], 1, 0);
  for (int32_t i = 1; i < one; ++i)
    if (fight.CampOne[static_cast<size_t>(i)].InUse) advance(fight.CampOne[static_cast<size_t>(i)], 1, i);
  for (int32_t j = 0; j < two; ++j)
    if (fight.CampTwo[static_cast<size_t>(j)].InUse) advance(fight.CampTwo[static_cast<size_t>(j)], 2, j);

  // Summed in 64 bits and masked, the clock goes from its largest value back to 0 instead of
  // turning negative.
  fight.AnimClock = static_cast<int32_t>((static_cast<int64_t>(fight.AnimClock) + frames) & 0x7FFFFFFF);
  if (fight.PulseStep != 0 && ++fight.PulseStep > 3) fight.PulseStep = 0;
  fight.AnimTimer->NextStep();
}

void StepCampTwo(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  if (around.StoryMode()) return;
  const int32_t two = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < two; ++i) {
    Human& npc = fight.CampTwo[static_cast<size_t>(i)];
    if (!npc.InUse || npc.Down) continue;
    // Only a fighter between cells is moved; arrival is tested after the move, so one that reaches
    // its cell is settled in the same step.
    if (!npc.Placed) {
      FollowWaypoints(fight, 2, i);
      SlideToWaypoint(fight, 2, i);
      UpdateJumpArc(fight, 2, i);
    }
    if (ArrivesAtCell(npc)) {
      npc.Placed = 1;
      // The fighter is settled before the traps are triggered with its cell, and the change flag
      // then makes StepBattle refresh the move range and cell flags.
      SettleOnCell(fight, npc);
      TriggerTraps(fight, npc.CellY, npc.CellX, npc.Side);
      fight.CampTwoChanged = 1;
      if (HasGoalCellRule(fight)) JudgeOutcome(fight);
    }
    if (!npc.Placed) continue;
    CheckEscaped(fight, i);
    // InUse is read again because CheckEscaped may have taken the fighter out of the battle.
    if (!npc.InUse || !NpcMayThink(fight, i)) continue;
    // This leaves the whole loop, not just this NPC: those after it neither move nor think in this
    // step.
    if (fight.WarKind == kWarKindHeroBattle &&
        (npc.HeroSlotA == 1 || npc.HeroSlotB == 1 || npc.HeroSlotC == 1))
      return;
    RunFighterAI(fight, i);
    FaceNearestEnemy(fight, i);
  }
}

bool NpcMayThink(TQM_Fight& fight, int32_t index) {
  if (index < 0 || index >= TQM_Fight::kCampSize) return false;
  const Human& npc = fight.CampTwo[static_cast<size_t>(index)];
  TFightSurroundings& around = BattleSurroundings();
  if (!around.LinkConnected() || around.ServerSwitchByte(7) != 0) return false;
  if (fight.HideNames != 0 || fight.CountdownRunning != 0) return false;
  // About 40 NPCs think per step, however many there are.
  if (Random(fight.CampTwoCount) >= 40) return false;
  // The three statuses that slow the NPC gauge most, in NpcGaugeDelay, also keep the NPC from
  // thinking at all.
  if (npc.Status[3] != 0 || npc.Status[6] != 0 || npc.Status[9] != 0) return false;
  if (Within(npc.Number, 44009, 44013) || Within(npc.Number, 44019, 44021)) return false;
  return !((npc.Number == 60236 || npc.Number == 60237) && npc.Life < 2);
}

void FaceNearestEnemy(TQM_Fight& fight, int32_t index) {
  if (!fight.NpcHost || index < 0 || index >= TQM_Fight::kCampSize) return;
  const Human& npc = fight.CampTwo[static_cast<size_t>(index)];
  const int32_t n = npc.Number;
  if (n == 42102 || n == kBodyguard || n == 44001 || n == 44002 || n == 44008 || Within(n, 47001, 49999))
    return;
  // A fighter without a side has no enemies to face, and one that is being hurt or is in action 1
  // keeps its facing.
  if (npc.Side == 0 || npc.HurtFlash != 0 || npc.ActionKind == 1) return;
  if (!FighterActsNow(fight, index)) return;
  TurnTowardsNearestEnemy(fight, index);
}

void TurnTowardsNearestEnemy(TQM_Fight& fight, int32_t index) {
  if (index < 0 || index >= TQM_Fight::kCampSize) return;
  Human& npc = fight.CampTwo[static_cast<size_t>(index)];
  const int32_t listed = CombinedFighterCount(fight);
  // The search starts from the present target, an index into the combined list, with -1 for none.
  // Only Facing is written below; TargetIndex stays as it was.
  int32_t best = npc.TargetIndex;
  // A target index outside the combined list names nobody to turn to.
  if (best != -1 && (best < 0 || best >= listed)) return;
  auto distance = [&](const Human& f) { return GridDistance(f.CellY, f.CellX, npc.CellY, npc.CellX); };
  if (npc.TargetKind == 1 || npc.TargetKind == 2) {
    // Evaluated once before the loop: when no turn is due the search is skipped and the NPC just
    // faces its present target.
    const bool turnDue = fight.NpcTurnTimer->ElapsedMs() > 1500 && !BattleSurroundings().StoryMode();
    for (int32_t k = 0; turnDue && k < listed; ++k) {
      const Human& f = fight.Fighters[static_cast<size_t>(k)];
      if (!f.InUse || f.Down || f.Side == npc.Side) continue;
      const int32_t d = distance(f);
      if (d > 10) continue;
      // Strictly nearer is required, so at equal distance the present target stays: at 4 cells it
      // yields to an enemy at 3, not to another at 4.
      if (best == -1 || d < distance(fight.Fighters[static_cast<size_t>(best)])) best = k;
    }
  }
  if (best == -1) return;
  const Human& target = fight.Fighters[static_cast<size_t>(best)];
  npc.Facing = FacingTowards(target.ScreenX, target.ScreenY, npc.ScreenX, npc.ScreenY, npc.Facing);
}

void CheckSummonFinished(TQM_Fight& fight) {
  // The picture is over at step 8. Result 6 and the judge request are set before the outcome is
  // judged, and the counter goes back to 0 so that this happens once for each showing.
  if (fight.SummonShowStep < 8) return;
  fight.ResultCode = 6;
  fight.JudgeNow = 1;
  JudgeOutcome(fight);
  fight.SummonShowStep = 0;
}
