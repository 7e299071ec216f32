// Who steers the non-player fighters and the battle arrays of persons: this client becomes the NPC host
// or stops being it (235), persons raise or drop battle arrays (236), the server asks for the frame
// advance (237), and persons bring their arts to battle arrays (238).
#include "battle/npc_host_messages.h"

#include <algorithm>
#include <string>

#include "battle/battle_arrays.h"
#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "battle/receiver_shared.h"
#include "common/errors.h"
#include "common/format.h"
#include "services/ticker.h"

namespace {

// The array art a person brings to slot 11 under another number.
constexpr uint16_t kRenumberedSlotArt = 3800;
constexpr uint16_t kSlotArtStored = 2307;

// The battles whose ground objects are busy with an NPC's target: the zone kinds and the zone battles
// of kind 12.
bool HasBusyGroundObjects(const TQM_Fight& fight) {
  const uint8_t kind = fight.WarKind;
  return kind == 5 || kind == 11 || kind == 13 || kind == 15 ||
         (kind == 12 && fight.BattleId >= 9601 && fight.BattleId <= 9603);
}

}  // namespace

// 235: b 1 = this client steers the NPCs. Every NPC drops its target either way.
void SetNpcHost(TQM_Fight& fight, const std::string& bytes) {
  const BattleBody body(bytes);
  fight.NpcHost = body.Byte(0) == 1 ? 1 : 0;
  if (HasBusyGroundObjects(fight)) {
    const int32_t objects = std::clamp<int32_t>(fight.GroundObjectCount, 0, kGroundObjectSlots);
    for (int32_t k = 0; k < objects; ++k) fight.GroundObjects[static_cast<size_t>(k)].Busy = 0;
  }
  const int32_t npcs = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  for (int32_t k = 0; k < npcs; ++k) {
    Human& npc = fight.CampTwo[static_cast<size_t>(k)];
    if (!npc.InUse) continue;
    npc.TargetIndex = -1;
    npc.TargetKind = 0;
    npc.ActionKind = 0;
    npc.ActionPhase = 0;
  }
}

// 236: records of d person id, d battle-array id (array art x 100 + 1, 0 none). The own array that
// finds too few cells is taken back at once.
void ArraySet(TQM_Fight& fight, const std::string& bytes) {
  const BattleBody body(bytes);
  for (size_t at = 0; at + 8 <= body.Size(); at += 8) {
    const int32_t i = CampOneIndexOfId(fight, body.Int(at));
    if (i == -1) continue;
    Human& holder = fight.CampOne[static_cast<size_t>(i)];
    holder.ArrayId = body.Int(at + 4);
    if (holder.ArrayId == 0) {
      ClearArray(fight, i);
      continue;
    }
    SpreadArea(fight, holder.CellY, holder.CellX, holder.Side, holder.MoveRange, 0);
    fight.FormationShort = 0;
    fight.FormationActive = 0;
    ShowRange(fight, 4, i);
    if (i != 0) continue;
    CheckFormationCells(fight);
    if (fight.FormationShort) {
      PostTicker(GB("空间不足,布阵失败"));
      holder.ArrayId = 0;
      SendBattleCommand(236, 0, 0);
    } else {
      PostTicker(GB("布阵成功"));
    }
  }
  fight.CampOneChanged = 1;
}

// 237: the body is not read; the answer carries the frame advance.
void FrameQuery(TQM_Fight& /*fight*/) {
  SendBattleCommand(237, 0, 0);
}

// 238: records of d person id, w arts for array slots 2, 3, 4 and 11, w the array the person knows.
// An own raised array other than the one known is dropped.
void ArraySlotArts(TQM_Fight& fight, const std::string& bytes) {
  const BattleBody body(bytes);
  for (size_t at = 0; at + 14 <= body.Size(); at += 14) {
    const int32_t id = body.Int(at);
    if (id >= kNpcIdBase) continue;
    const int32_t i = CampOneIndexOfId(fight, id);
    if (i == -1) continue;
    Human& person = fight.CampOne[static_cast<size_t>(i)];
    // The slots hold signed 16-bit arts: a word above 32767 does not fit and ends the message.
    person.ArraySlots[0] = 0;
    person.ArraySlots[2] = RangeChecked<int16_t>(body.Word(at + 4));
    person.ArraySlots[3] = RangeChecked<int16_t>(body.Word(at + 6));
    person.ArraySlots[4] = RangeChecked<int16_t>(body.Word(at + 8));
    const uint16_t slotEleven = body.Word(at + 10);
    person.ArraySlots[11] =
        RangeChecked<int16_t>(slotEleven == kRenumberedSlotArt ? kSlotArtStored : slotEleven);
    person.OwnArrayArt = body.Word(at + 12) * 100 + 1;
    if (i == 0 && person.ArrayId != 0 && person.ArrayId != person.OwnArrayArt) {
      person.ArrayId = 0;
      SendBattleCommand(236, 0, 0);
    }
  }
  fight.CampOneChanged = 1;
}
