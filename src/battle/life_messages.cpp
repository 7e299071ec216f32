// Life and join messages of the battle: new lives after blows and healing (216) with the money the own
// character gained, persons of the scene joining a running battle (219), and the fighter id rule that
// the update messages share.
#include "battle/life_messages.h"
#include "battle/battle_numbers.h"

#include <algorithm>
#include <string>

#include "actors/own/own_role.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/outcome_judge.h"
#include "battle/receiver_shared.h"
#include "battle/siege_objects.h"
#include "common/errors.h"
#include "common/format.h"
#include "services/ticker.h"

namespace {

// The picture of the hit indicator that every second life update clears.
constexpr uint8_t kToggledIndicator = 20;

// The new life v of a record whose life is at least 1: the flashes, the shown change (camp 1 takes
// its separately shown parts off it), the life and its maximum, and the toggled indicator.
void ApplyLife(TQM_Fight& fight, Human& fighter, int32_t v, bool campOne) {
  const int32_t life = fighter.Life;
  if (life > v) fighter.HurtFlash = 1;
  if (life < v) fighter.HealFlash = 1;
  fighter.HpDelta = CheckedSub(life, v);
  if (campOne) {
    for (size_t k = 0; k < fighter.ExtraDeltaOn.size(); ++k) {
      if (fighter.ExtraDeltaOn[k] == 0) continue;
      fighter.HpDelta = CheckedSub(fighter.HpDelta, fighter.ExtraDelta[k]);
      fighter.ExtraDelta[k] = 0;
    }
  }
  fighter.Life = v;
  if (campOne && fighter.MaxLife < fighter.Life) fighter.MaxLife = fighter.Life;
  fighter.HpDeltaTimer = 1;
  if (fighter.IndicatorPicture1 == kToggledIndicator) {
    fighter.HitToggle ^= 1;
    if (fighter.HitToggle == 0) {
      fighter.IndicatorPicture1 = 0;
      const int32_t entry = FighterIndexOfId(fight, fighter.Id);
      if (entry >= 0) fight.Fighters[static_cast<size_t>(entry)].IndicatorPicture1 = 0;
    }
  }
}

// Battle kind 26: a person whose life would drop to 0 keeps it, and the first non-player fighter that
// targets that person lets go of it.
void ReleaseTargetOf(TQM_Fight& fight, const Human& person) {
  const int32_t count = std::min<int32_t>(fight.FighterCount, TQM_Fight::kFighterSize);
  for (int32_t j = 0; j < count; ++j) {
    Human& f = fight.Fighters[static_cast<size_t>(j)];
    if (!f.InUse || f.Down || f.Hidden || f.Id <= kNpcIdBase) continue;
    // A target index outside the list names no fighter.
    if (f.TargetIndex < 0 || f.TargetIndex >= TQM_Fight::kFighterSize) continue;
    if (fight.Fighters[static_cast<size_t>(f.TargetIndex)].Number != person.Id) continue;
    f.TargetIndex = -1;
    f.TargetKind = 0;
    return;
  }
}

void NoteMoneyGained(Human& own) {
  const uint32_t money = qo_Role ? qo_Role->Money : 0;
  const uint32_t noted = static_cast<uint32_t>(own.MoneyAtStart);
  if (noted == 0 || noted >= money || own.Down) return;
  PostTicker(GB("得到金钱") + Format("%u", money - noted) + GB("两"));
  own.MoneyAtStart = static_cast<int32_t>(money);
}

// The camp-2 slot a non-player fighter's id names; a slot past the camp raises ERangeError.
int32_t CampTwoSlotOf(int32_t id) {
  const int32_t slot = (id % kNpcIdBase) / 100000;
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  return slot;
}

bool IsKind(uint8_t kind, std::initializer_list<uint8_t> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

Human* CombatantOfId(TQM_Fight& fight, int32_t id, int32_t& camp, int32_t& slot) {
  const FighterRef ref = ResolveFighter(fight, id);
  camp = ref.camp;
  slot = ref.slot;
  if (ref.camp == 0) return nullptr;
  return &(ref.camp == 1 ? fight.CampOne : fight.CampTwo)[static_cast<size_t>(ref.slot)];
}

void LifeUpdates(TQM_Fight& fight, const std::string& body) {
  if (body.empty()) return;
  const BattleBody bytes(body);
  const size_t count = (bytes.Size() - 1) / 8;
  for (size_t k = 0; k < count; ++k) {
    const int32_t id = bytes.Int(1 + 8 * k);
    int32_t v = bytes.Int(5 + 8 * k);
    if (id >= kNpcIdBase) {
      const int32_t slot = CampTwoSlotOf(id);
      Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
      if (BattleSurroundings().BattleTraceOn() && IsTracedFighter(fight.CampOne[0].Id))
        AppendBattleLog(Format("%d %d", npc.Id, v));
      int32_t camp = 0, found = 0;
      if (CombatantOfId(fight, id, camp, found) == nullptr || npc.Life <= 0) continue;
      ApplyLife(fight, npc, v, false);
      GuardianLifeChanged(fight, slot, v);
      WakeSleepingGuard(fight, slot);
      MarkFighterDown(fight, slot, 2);
      continue;
    }
    int32_t camp = 0, i = 0;
    Human* person = CombatantOfId(fight, id, camp, i);
    if (person == nullptr) continue;
    if (v == 0 && fight.WarKind == kWarKindPeace) {
      v = person->Life;
      ReleaseTargetOf(fight, *person);
    }
    // In battle kind 31 a fall is the server's to show: the rest of the message is not taken.
    if (v == 0 && fight.WarKind == 31) return;
    if (person->Life >= 1) {
      ApplyLife(fight, *person, v, true);
      MarkFighterDown(fight, i, 1);
    }
    if (i == 0 && !IsKind(fight.WarKind, {11, 13, 15})) {
      if (qo_Role) qo_Role->Health = v;
      BattleSurroundings().SetOwnSceneLife(v);
    }
    fight.SyncVitalsRequest = 1;
  }
  NoteMoneyGained(fight.CampOne[0]);
  if (!IsZoneBattle(fight)) fight.JudgeRequest = 1;
}

void PersonsJoin(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  const uint8_t count = bytes.Byte(0);
  if (count == 0) return;
  const size_t width = (bytes.Size() - 1) / count;
  TFightSurroundings& around = BattleSurroundings();
  for (size_t k = 0; k < count; ++k) {
    const size_t at = 1 + width * k;
    const int32_t id = bytes.Int(at);
    if (id >= kNpcIdBase) continue;
    int32_t p = 0;
    while (p < TQM_Fight::kCampSize && fight.CampOne[static_cast<size_t>(p)].InUse) ++p;
    if (p == TQM_Fight::kCampSize) continue;
    const uint8_t side = bytes.Byte(at + 4);
    const int32_t life = bytes.Int(at + 5);
    const uint16_t nameIndex = bytes.Word(at + 9);
    const uint16_t status = width == 12 ? bytes.Byte(at + 11) : bytes.Word(at + 11);

    Human& person = fight.CampOne[static_cast<size_t>(p)];
    person.Id = id;
    person.Number = id;
    person.JoinOrder = static_cast<uint8_t>(k);
    // A person the scene does not know takes what the scene's first slot holds, with life 0.
    const int32_t sceneSlot = around.ScenePersonIndex(id);
    const bool missing = sceneSlot < 0;
    person.SourceIndex = missing ? 0 : sceneSlot;
    const TFightSurroundings::ScenePersonFacts facts =
        around.ScenePersonAt(person.SourceIndex).value_or(TFightSurroundings::ScenePersonFacts{});
    person.RankA = facts.Profession;
    person.RankB = facts.FactionRank;
    person.Name.assign(facts.Name);
    person.OrgId = facts.OrgId;
    if (around.OnSecondLink())
      person.Name.assign(around.TruncateRoleName(facts.ServerLabel) + " " + facts.Name);
    person.InUse = 1;
    person.Side = side;
    RaiseMaxSide(fight, side);
    person.Life = missing ? 0 : life;
    person.DestX = person.DestY = 0;
    person.CellY = person.CellX = 0;
    person.ScreenX = person.ScreenY = 0;
    person.Hidden = 2;
    person.MaxLife = std::max(facts.MaxLife, person.Life);
    person.NameIndex = nameIndex;
    // The own fighter's statuses are its own character's; only the worn kinds come from the scene.
    if (p != 0) {
      for (int32_t j = 1; j <= 27; ++j)
        person.Status[static_cast<size_t>(j)] = StatusKindBitSet(j, status) ? 1 : 0;
    }
    CopyPersonEquipment(fight, p);
    person.Down = 0;
    if (fight.WarKind == kWarKindStage && around.IsStageEntrant(person.Id)) person.StageEntrant = 1;
    MarkFighterDown(fight, p, 1);
    DropResultOfOtherSide(fight, person.Side);
  }
  RecountCamps(fight);
  CountCampOneSides(fight);
  fight.CampOneChanged = 1;
  fight.JudgeRequest = 1;
  fight.CellFlagsDirty = 1;
}

void CopyPersonEquipment(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& person = fight.CampOne[static_cast<size_t>(slot)];
  TFightSurroundings& around = BattleSurroundings();
  const int32_t sceneSlot = around.ScenePersonIndex(person.Id);
  if (sceneSlot < 0) return;
  const auto facts = around.ScenePersonAt(sceneSlot);
  if (!facts) return;
  // Status bytes of kinds 21..27: 0 and 1 are taken, any other value leaves the kind as it is.
  for (int32_t j = 21; j <= 27; ++j) {
    const uint8_t b = facts->StatusBytes[static_cast<size_t>(j - 21)];
    if (b <= 1) person.Status[static_cast<size_t>(j)] = b;
  }
}
