// The fighters' status events of a running battle.
#include "battle/fighter_status_events.h"

#include <algorithm>
#include <string>

#include "battle/battle_command_table.h"
#include "battle/battle_fields.h"
#include "battle/fight_state.h"
#include "common/errors.h"

namespace {

// Bounds the kind byte before it indexes StatusFlags and OwnStatus: kinds 0 to 4 pass, and a
// larger one drops its own record while the rest of the payload still runs.
constexpr size_t kFighterStatusKinds = 5;

// The callers pad or check their bytes first, so both bytes are there; the same holds for the four
// bytes of StatusIntAt.
uint16_t StatusWordAt(std::string_view bytes, size_t at) {
  return BattleBytesToWord(bytes.substr(at, 2));
}

int32_t StatusIntAt(std::string_view bytes, size_t at) {
  return BattleBytesToInt(bytes.substr(at, 4));
}

// Called before the test for a null fight, so a payload that is too short throws even when no
// battle runs.
void NeedStatusPayload(std::string_view payload, size_t size) {
  if (payload.size() < size) throw ERangeError();
}

// The first camp's record in use whose fighter id (byFighterId) or person id is `id`; null when none.
Human* FindStatusFighter(TQM_Fight& fight, int32_t id, bool byFighterId) {
  const int32_t count = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < count; ++i) {
    Human& h = fight.CampOne[static_cast<size_t>(i)];
    if (h.InUse != 0 && (byFighterId ? h.Id : h.Number) == id) return &h;
  }
  return nullptr;
}

// Runs `apply` on each record of `size` bytes; a record cut short at the end reads its missing bytes as
// zero.
template <typename F>
void ForEachStatusRecord(std::string_view payload, size_t size, F apply) {
  // With 13-byte records, 30 bytes give records at 0, 13 and 26, the last with 4 real bytes and 9
  // zeros. An empty payload runs nothing. The view handed to `apply` is valid only during that
  // call.
  for (size_t at = 0; at < payload.size(); at += size) {
    std::string record(payload.substr(at, size));
    record.resize(size, '\0');
    apply(std::string_view(record));
  }
}

}  // namespace

// Each record holds the fighter id in bytes 0-3, the kind in 4, the value in 5-6, the amount in
// 7-10 and the time in 11-12. A return inside the lambda skips one record, not the message.
void GainFighterStatus(TQM_Fight* fight, int32_t ownRoleId, std::string_view payload) {
  if (fight == nullptr) return;
  ForEachStatusRecord(payload, 13, [&](std::string_view r) {
    const size_t kind = static_cast<uint8_t>(r[4]);
    if (kind >= kFighterStatusKinds) return;
    Human* h = FindStatusFighter(*fight, StatusIntAt(r, 0), true);
    if (h == nullptr) return;
    h->StatusFlags[kind] = 1;
    if (h->Id == ownRoleId) {
      InitCommandTable(*fight);
      fight->OwnStatus[kind] = 1;
    }
    // Only these two kinds carry numbers; the others leave the three fields as an earlier event
    // set them.
    if (kind == 3 || kind == 4) {
      h->StatusValue = StatusWordAt(r, 5);
      h->StatusAmount = StatusIntAt(r, 7);
      h->StatusTime = StatusWordAt(r, 11);
    }
  });
}

void ChangeFighterStatusAmount(TQM_Fight* fight, std::string_view payload) {
  NeedStatusPayload(payload, 8);
  if (fight == nullptr) return;
  Human* h = FindStatusFighter(*fight, StatusIntAt(payload, 0), false);
  if (h == nullptr) return;
  const int32_t amount = StatusIntAt(payload, 4);
  // Only a drop counts as a loss: from 500 to 380 restarts the timer and stores 120, while an
  // equal or higher amount is just taken over.
  if (amount < h->StatusAmount) {
    h->LossTimer = 0;
    // A loss past the 32-bit range is an overflow: the message ends there and the amount stays.
    h->LossAmount = CheckedSub(h->StatusAmount, amount);
  }
  h->StatusAmount = amount;
}

void MarkFighterHit(TQM_Fight* fight, std::string_view payload) {
  NeedStatusPayload(payload, 12);
  if (fight == nullptr) return;
  const int32_t a = StatusIntAt(payload, 0);
  const int32_t b = StatusIntAt(payload, 4);
  const int32_t value = StatusIntAt(payload, 8);
  bool foundA = false;
  bool foundB = false;
  const int32_t count = std::min<int32_t>(fight->CampOneCount, TQM_Fight::kCampSize);
  // The two numbers may name the same fighter, which then takes both marks. The flags keep each
  // number to its first record in use, and the walk ends once both are found.
  for (int32_t i = 0; i < count && !(foundA && foundB); ++i) {
    Human& h = fight->CampOne[static_cast<size_t>(i)];
    if (h.InUse == 0) continue;
    if (!foundA && h.Number == a) {
      h.HitTimer = 1;
      foundA = true;
    }
    if (!foundB && h.Number == b) {
      h.HitTimer = 1;
      h.HitValue = value;
      foundB = true;
    }
  }
}

// The flag is cleared whatever the mode. Mode 1 also clears the own status and rebuilds the
// command table, but only for the own fighter; mode 2 zeroes value and amount for any fighter and
// leaves StatusTime.
void EndFighterStatus(TQM_Fight* fight, int32_t ownRoleId, std::string_view payload) {
  if (fight == nullptr) return;
  ForEachStatusRecord(payload, 6, [&](std::string_view r) {
    const size_t kind = static_cast<uint8_t>(r[4]);
    const uint8_t mode = static_cast<uint8_t>(r[5]);
    if (kind >= kFighterStatusKinds) return;
    Human* h = FindStatusFighter(*fight, StatusIntAt(r, 0), true);
    if (h == nullptr) return;
    h->StatusFlags[kind] = 0;
    if (mode == 1 && h->Id == ownRoleId) {
      fight->OwnStatus[kind] = 0;
      InitCommandTable(*fight);
    }
    if (mode == 2) {
      h->StatusValue = 0;
      h->StatusAmount = 0;
    }
  });
}

// Fighters are looked up by Number here, not by Id as in the gain and end events.
void SetFighterWarRoles(TQM_Fight* fight, std::string_view payload) {
  if (fight == nullptr) return;
  ForEachStatusRecord(payload, 5, [&](std::string_view r) {
    Human* h = FindStatusFighter(*fight, StatusIntAt(r, 0), false);
    if (h != nullptr) h->WarRole = static_cast<uint8_t>(r[4]);
  });
}

void SetBattleDisplaySwitch(TQM_Fight* fight, std::string_view payload) {
  NeedStatusPayload(payload, 1);
  if (fight != nullptr) fight->DisplaySwitch = static_cast<uint8_t>(payload[0]);
}

// True means the sub-code belongs to this group, not that anything changed: it is also returned
// with no battle or no matching fighter. The range error of a short payload in 81, 84 and 88
// passes on to the caller.
bool ApplyFighterStatusEvent(TQM_Fight* fight, uint8_t subCode, int32_t ownRoleId, std::string_view payload) {
  switch (subCode) {
    case 79:
      GainFighterStatus(fight, ownRoleId, payload);
      return true;
    case 81:
      ChangeFighterStatusAmount(fight, payload);
      return true;
    case 84:
      MarkFighterHit(fight, payload);
      return true;
    case 85:
      EndFighterStatus(fight, ownRoleId, payload);
      return true;
    case 87:
      SetFighterWarRoles(fight, payload);
      return true;
    case 88:
      SetBattleDisplaySwitch(fight, payload);
      return true;
    default:
      return false;
  }
}
