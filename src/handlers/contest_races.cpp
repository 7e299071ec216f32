// Message 169's hero duels and horse races: the duel's participants and their heroes in the scene
// controller's ten slots and the hero choice window; the race field in the own character's race table,
// speed changes, the race values, the leaders and the other racers' corrected moves.
#include <array>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/hero_tables.h"
#include "handlers/contest_entry_routines.h"
#include "scene/scene_ctrl.h"
#include "services/event_battle_services.h"
#include "services/ticker.h"

namespace {

// Ids above this one are not players.
constexpr int32_t kLastRacingPlayerId = 99999999;
// The race table's ids of the two NPC horses: odd entries and even entries.
constexpr int32_t kOddNpcRacer = 100020708;
constexpr int32_t kEvenNpcRacer = 100020709;
constexpr size_t kRaceFieldRecords = 7;
// What one field message of a race takes from the stamina.
constexpr int32_t kRaceStaminaCost = 300;
constexpr size_t kRaceLeaders = 3;
// The contest team table's slots.
constexpr size_t kHeroDuelSlots = 10;

std::array<TRaceTeamPick, kHeroDuelSlots>* HeroDuelSlots() {
  return qo_SceneCtrl != nullptr ? &qo_SceneCtrl->RaceTeamPicks : nullptr;
}

// A player racer standing in the scene; null for NPC racers and absent persons.
Tqo_Man* RacerInScene(int32_t id) {
  if (id > kLastRacingPlayerId || qo_ManManager == nullptr) return nullptr;
  return qo_ManManager->FindMan(id);
}

// Fills slots 1, 2, … with the participant records to the end: a negative id or an eleventh record ends
// the message (the slots filled before it keep their values). Returns the participants with a non-zero id.
int32_t FillHeroDuelSlots(TBodyReader& reader) {
  std::array<TRaceTeamPick, 10>* slots = HeroDuelSlots();
  size_t slot = 0;
  int32_t participants = 0;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const int32_t id = r.Named("participant").Long();
    const uint8_t hero = r.Named("hero").Byte();
    if (id < 0) throw ERangeError("negative participant id");
    if (slot == kHeroDuelSlots) throw ERangeError("an eleventh participant");
    if (slots != nullptr) (*slots)[slot] = TRaceTeamPick{id, hero};
    ++slot;
    if (id != 0) ++participants;
  });
  return participants;
}

}  // namespace

void ReceiveHeroDuelParticipants(TBodyReader& reader) {
  const int32_t participants = FillHeroDuelSlots(reader);
  if (EventBattleServices == nullptr || EventBattleServices->HeroChoiceWindowExists()) return;
  EventBattleServices->OpenHeroChoiceWindow(participants == 1);
}

void ReceiveHeroChanges(TBodyReader& reader) {
  std::array<TRaceTeamPick, 10>* slots = HeroDuelSlots();
  ReadRecordsUntilEmpty(reader, [slots](TBodyReader& r) {
    const int32_t id = r.Named("participant").Long();
    const uint8_t hero = r.Named("hero").Byte();
    if (slots == nullptr) return;
    // A participant in none of the slots has no place: the record is passed over.
    for (TRaceTeamPick& pick : *slots) {
      if (pick.personId >= 0 && pick.personId == id) {
        pick.choice = hero;
        break;
      }
    }
  });
}

void ReceiveHeroTaken(TBodyReader& reader) {
  const uint8_t hero = reader.Named("hero").Byte();
  if (hero < HeroTable.Low() || hero > HeroTable.High()) throw ERangeError("hero outside the table");
  PostTicker(GB("选择 ") + HeroTable[hero].name.Gb() + GB("失败,已有人使用"), 2);
}

void ReceiveHeroDuelReset(TBodyReader& reader) {
  reader.Skip(1);
  if (std::array<TRaceTeamPick, 10>* slots = HeroDuelSlots()) *slots = {};
  FillHeroDuelSlots(reader);
}

void ReceiveRaceField(TBodyReader& reader) {
  for (size_t n = 0; n < kRaceFieldRecords; ++n) {
    const int32_t id = reader.Named("racer").Long();
    const uint8_t speed = reader.Named("speed level").Byte();
    const uint8_t rank = reader.Named("rank").Byte();
    if (rank == 0) throw ERangeError("race rank 0");
    if (qo_Role == nullptr) continue;
    RacerEntry& entry = qo_Role->Racers[n];
    // Entry n counts from 1: the first entry is odd.
    if (id > kLastRacingPlayerId) {
      entry = RacerEntry{n % 2 == 0 ? kOddNpcRacer : kEvenNpcRacer, speed, static_cast<uint8_t>(rank - 1)};
    } else if (Tqo_Man* racer = RacerInScene(id)) {
      entry = RacerEntry{id, speed, static_cast<uint8_t>(rank - 1)};
      racer->UpdateStepClock();
      racer->SetSpeedLevel(speed);
    }
    qo_Role->RaceFlag = 1;
    qo_Role->SecondRaceFlag = 0;
  }
  if (qo_Role != nullptr && qo_Role->RaceStamina >= kRaceStaminaCost)
    qo_Role->RaceStamina -= kRaceStaminaCost;
}

void ReceiveRaceValue(TBodyReader& reader) {
  const uint8_t value = reader.Named("race value").Byte();
  if (qo_Role != nullptr) qo_Role->RaceValue = value;
}

void ReceiveRaceStart(TBodyReader& reader) {
  const uint8_t mode = reader.Named("race mode").Byte();
  if (qo_Role == nullptr) return;
  qo_Role->RaceMode = mode;
  qo_Role->RaceFlag = 1;
  qo_Role->RaceFlagC = 1;
  qo_Role->RaceFlagD = 1;
  qo_Role->SprintFlag = 0;
}

void ReceiveRaceSpeedChange(TBodyReader& reader) {
  const int32_t id = reader.Named("racer").Long();
  const uint8_t speed = reader.Named("speed level").Byte();
  Tqo_Man* racer = RacerInScene(id);
  if (racer == nullptr) return;
  // A racer the field did not place keeps its level as the old one: no sprint is told.
  uint8_t old = speed;
  if (qo_Role != nullptr) {
    for (const RacerEntry& entry : qo_Role->Racers) {
      if (entry.personId == id) {
        old = entry.value;
        break;
      }
    }
  }
  if (racer == OwnPersonOrNull() && qo_Role != nullptr) {
    if (old < speed) {
      qo_Role->SprintFlag = 1;
      qo_Role->RaceValue = 0;
      PostTicker(racer->GetName() + GB("加速冲刺"));
    } else {
      qo_Role->SprintFlag = 0;
      PostTicker(racer->GetName() + GB("恢复一般速度"));
    }
  }
  racer->UpdateStepClock();
  racer->SetSpeedLevel(speed);
}

void ReceiveRaceLeaders(TBodyReader& reader) {
  std::string text = GB("赛马目前领先名次:");
  for (size_t p = 1; p <= kRaceLeaders; ++p) {
    const int32_t id = reader.Named("leader").Long();
    text += Format(" %zu.", p) + (id > kLastRacingPlayerId ? HeroTable[p].name.Gb() : PlayerNameOf(id));
  }
  const uint8_t rank = reader.Named("own rank").Byte();
  PostTicker(text);
  if (rank >= 1 && rank <= 7) PostTicker(GB("您目前排名第") + NumeralTexts[rank], 2);
}

void ReceiveRacerMove(TBodyReader& reader) {
  const int32_t id = reader.Named("racer").Long();
  const uint16_t x = reader.Named("x").Word();
  const uint16_t y = reader.Named("y").Word();
  const uint16_t targetA = reader.Named("target").Word();
  const uint16_t targetB = reader.Named("target").Word();
  Tqo_Man* racer = RacerInScene(id);
  if (racer == nullptr || racer == OwnPersonOrNull()) return;
  // Halfway from where it stands towards the point, then on towards the targets with its followers.
  racer->WalkFromMidpoint(x, y, targetA, targetB);
}
