// The per-combatant step of the battle screen's depth-sorted scene (TQM.DrawCombatantEntry): the aura
// step, the scores of kind 11, the figure by its draw kind, the show effects, the own role's timed items,
// the timed aura, the hit pictures and the level effect over the first combatant.
#include <algorithm>
#include <string>

#include "battle/arts/skill_overlays.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/combatant_drawing.h"
#include "battle/presentation/my_image.h"
#include "common/format.h"
#include "common/ranges.h"
#include "link/client_requests.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"

namespace {

constexpr uint16_t kScoreYellow = 0xFFE0, kScoreRed = 0xF800;
constexpr int32_t kTimedAuraFramePeriodMs = 50;

bool IsCreature(int32_t number) {
  return Within(number, 50001, 50005);
}

// The record of a combined-list entry in its own camp (camp byte 1 the first camp, 2 the second);
// null for another camp byte or when no record of the camp has its id.
Human* CampRecordOf(TQM_Fight& fight, const Human& h) {
  auto find = [&h](auto& camp, int32_t count) -> Human* {
    for (int32_t k = 0; k < count && k < TQM_Fight::kCampSize; ++k)
      if (camp[static_cast<size_t>(k)].Id == h.Id) return &camp[static_cast<size_t>(k)];
    return nullptr;
  };
  if (h.Camp == 1) return find(fight.CampOne, fight.CampOneCount);
  if (h.Camp == 2) return find(fight.CampTwo, fight.CampTwoCount);
  return nullptr;
}

// What the drawing keeps on a combatant from frame to frame lives on its camp record, which the
// combined list is copied from again whenever it is rebuilt.
void TakeDrawingValues(Human& to, const Human& from) {
  to.AuraOneOn = from.AuraOneOn;
  to.AuraTwoOn = from.AuraTwoOn;
  to.AuraCounters = from.AuraCounters;
  to.AuraStamp = from.AuraStamp;
  to.Fade = from.Fade;
  to.CreatureFrame = from.CreatureFrame;
  to.LookCode = from.LookCode;
  to.EquipmentGlow = from.EquipmentGlow;
  to.ShowCodeA = from.ShowCodeA;
  to.ShowCodeA2 = from.ShowCodeA2;
  to.ShowCodeB = from.ShowCodeB;
  to.TimedAuraOn = from.TimedAuraOn;
  to.TimedAuraStart = from.TimedAuraStart;
  to.TimedAuraSeconds = from.TimedAuraSeconds;
  to.TimedAuraFrame = from.TimedAuraFrame;
  to.TimedAuraFrameStamp = from.TimedAuraFrameStamp;
}

void AddEntryRow(TQM& q, const char* sheet, int32_t row, int32_t size, int32_t x, int32_t y) {
  if (TMyImage* picture = q.Picture(sheet)) picture->DrawCellAdditive(row, 0, 0, 0, size, size, x, y);
}

bool ShowsFirstCode(uint8_t code) {
  return Within(code, 17, 19) || Within(code, 21, 33) || Within(code, 59, 62);
}
bool ShowsSecondCode(uint8_t code) {
  return Within(code, 34, 43) || code == 73;
}

// The figure of step 7 by the combatant's kind.
void DrawFigureOf(TQM& q, TQM_Fight& fight, int32_t c, Human& h, Human* record, int32_t x, int32_t y) {
  const int32_t frame = h.AnimFrame, direction = h.Facing;
  if (h.Down != 0) {
    if (!IsCreature(h.Number)) return;
    if (record != nullptr && h.Camp == 2) record->ActionKind = 0;
    if (h.Fade == 0) h.Fade = 250;
    if (h.Fade > 10) q.DrawCombatant(2, c, x, y, frame, direction);
    return;
  }
  if (h.Id == 0 || h.Hidden != 0) return;
  if (h.Id <= kNpcIdBase) return q.DrawCombatant(0, c, x, y, frame, direction);
  const int32_t n = h.Number;
  if (Within(n, 40000, 40999)) return q.DrawCombatant(1, c, x, y, frame, direction);
  const int32_t ownId = CombatantWorld->OwnId();
  const bool ownerIsOwn = h.OwnerSlot >= 0 && h.OwnerSlot < fight.FighterCount && ownId != 0 &&
                          fight.Fighters[static_cast<size_t>(h.OwnerSlot)].Number == ownId;
  if ((n == TQM_Fight::kProxyFighterNumber && ownerIsOwn) || n == 38520)
    return q.DrawCompanionDouble(h.OwnerSlot, c, x, y, frame, direction);
  q.DrawCombatant(IsCreature(n) ? 2 : 1, c, x, y, frame, direction);
}

// Step 10: the timed aura of a player; its expiry is reported for the own role.
void StepTimedAura(Human& h, bool own, uint64_t now) {
  if (h.TimedAuraOn == 0) return;
  if (now > h.TimedAuraStart && now - h.TimedAuraStart > uint64_t(std::max(h.TimedAuraSeconds, 0)) * 1000) {
    if (own) CombatantWorld->QueueMessage(TimedAuraOverRequest());
    h.TimedAuraOn = 0;
  }
  if (h.TimedAuraFrame > 13) h.TimedAuraFrame = 0;
  if (now - h.TimedAuraFrameStamp > kTimedAuraFramePeriodMs) {
    ++h.TimedAuraFrame;
    h.TimedAuraFrameStamp = now;
  }
  if (h.TimedAuraFrame > 12) h.TimedAuraFrame = 0;
}

}  // namespace

void TQM::DrawCombatantEntry(int32_t position) {
  TQM_Fight* fight = Fight();
  if (fight == nullptr || position < 0 || position >= TQM_Fight::kDrawListSize) return;
  const int32_t c = fight->DrawList[static_cast<size_t>(position)].Key;
  if (c < 0 || c >= fight->FighterCount || c >= TQM_Fight::kFighterSize) return;
  Human& h = fight->Fighters[static_cast<size_t>(c)];
  TCombatantWorld& world = *CombatantWorld;
  const int32_t ownId = world.OwnId();
  const bool own = ownId != 0 && h.Number == ownId && h.Id <= kNpcIdBase;
  Human* record = CampRecordOf(*fight, h);
  const uint64_t now = MillisecondsSinceStart64();

  if (record != nullptr) {
    StepAuras(*record, now);
    TakeDrawingValues(h, *record);
  } else {
    StepAuras(h, now);
  }

  if (fight->WarKind == 11 && own) {
    const int32_t ours = h.Side == 1 ? TeamScores[0] : TeamScores[1];
    const int32_t theirs = h.Side == 1 ? TeamScores[1] : TeamScores[0];
    world.Text(1, 60, 20, GB("我方分数:") + Format("%d", ours), 15, kScoreYellow);
    world.Text(1, 60, 40, GB("敌方分数:") + Format("%d", theirs), 15, kScoreRed);
  }

  if (fight->HideAll != 0 || h.InUse == 0 || record == nullptr || record->InUse == 0) return;
  const std::optional<TCombatantPoint> point = CombatantPointOf(h, fight->ViewX, fight->ViewY);
  if (!point) return;
  const int32_t x = point->x;
  int32_t y = point->y;

  DrawFigureOf(*this, *fight, c, h, record, x, y);

  const bool player = h.Id != 0 && h.Id <= kNpcIdBase;
  Tqo_PlainPic* work = BattleWorkPicture();
  if (player && ZEB_PureShow != nullptr && work != nullptr) {
    ArtTriggerCodes codes{h.ShowCodeA, h.ShowCodeA2, h.ShowCodeB};
    if (ShowsFirstCode(codes.a)) ZEB_PureShow->Draw(2, x, y, h.Id, codes, *work);
    if (ShowsSecondCode(codes.b)) ZEB_PureShow->Draw(3, x, y, h.Id, codes, *work);
    h.ShowCodeA = codes.a;
    h.ShowCodeA2 = codes.a2;
    h.ShowCodeB = codes.b;
  }

  if (own) world.RunOwnTimedItems();
  if (player) StepTimedAura(h, own, now);

  if (h.JumpKind != 0) y -= h.JumpHeight;

  if (h.AuraFlags217[0] != 0 && h.AuraFlags217[1] != 0 && h.ActionKind != 1)
    AddEntryRow(*this, "217", h.AnimTick, 200, x - 100, y - 150);

  // The hit pictures: a double of the own role shows its owner's.
  const Human* hit = &h;
  if (h.Number == TQM_Fight::kProxyFighterNumber)
    hit = h.OwnerSlot >= 0 && h.OwnerSlot < fight->FighterCount
              ? &fight->Fighters[static_cast<size_t>(h.OwnerSlot)]
              : nullptr;
  if (hit != nullptr) {
    if (hit->HitFrame != 0 && h.Hidden == 0) {
      if (h.Special == 7)
        AddEntryRow(*this, "048", hit->HitFrame, 150, x - 80, y - 130);
      else if (h.Special != 8)
        AddEntryRow(*this, "092", hit->HitFrame, 150, x - 75, y - 110);
    }
    if (hit->SecondHitFrame != 0 && hit->Down == 0) {
      AddEntryRow(*this, "110", hit->SecondHitFrame, 160, x - 80, y - 120);
      Human& first = fight->CampOne[0];
      if (hit->Id == first.Id) first.InnerForce = std::max(first.InnerForce, world.OwnInnerForce());
    }
  }

  if (c == 0 && fight->LevelEffectFrame != 0) {
    AddEntryRow(*this, "003", fight->LevelEffectFrame, 150, x - 70, y - 70);
    if (fight->LevelEffectFrame < 8) ++fight->LevelEffectFrame;
  }

  if (record != nullptr) TakeDrawingValues(*record, h);
}
