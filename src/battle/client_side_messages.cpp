// Client battle messages about a fighter's state that are not moves or attacks: its side (214), its
// stance (222), the proxy's wait (226), picking up the ground item of its cell (228), the battle array
// it stands in (232) or raises (236), the frame advance the server asked for (237), the game-master key
// (245) and the escape request (249).
#include <algorithm>
#include <string>

#include "battle/battle_fields.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/client_side_messages.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/errors.h"
#include "common/format.h"
#include "services/ticker.h"

namespace {

// The fighter a variant names: the own one (0) or camp-2 slot `value` (1); none for other variants.
Human* VariantFighter(TQM_Fight& fight, uint8_t variant, int32_t value) {
  if (variant == 0) return &fight.CampOne[0];
  if (variant != 1) return nullptr;
  CheckRange(value, 0, TQM_Fight::kCampSize - 1);
  return &fight.CampTwo[static_cast<size_t>(value)];
}

bool TakeOwnTurn(Human& own) {
  return TakeTurnGrant(BattleSurroundings().IsSpecialBattleMode(), own.TurnGranted, own.GaugeInterval,
                       own.SavedGaugeInterval);
}

}  // namespace

// 214: d id, b side, b check value.
std::optional<std::string> SideReport(TQM_Fight& fight, uint8_t variant, int32_t value) {
  const Human* f = VariantFighter(fight, variant, value);
  if (f == nullptr) return std::nullopt;
  const uint8_t check = BattleCheckValue(214, {static_cast<uint32_t>(f->Id), f->Side});
  return BattleIntToBytes(f->Id) + BattleByteToBytes(f->Side) + BattleByteToBytes(check);
}

// 222: d id, b stance, d sequence number, b check value. The own stance honours the turn grant of the
// special battle mode; some NPCs never report theirs.
std::optional<std::string> StanceReport(TQM_Fight& fight, uint8_t variant, int32_t value) {
  Human* f = VariantFighter(fight, variant, value);
  if (f == nullptr) return std::nullopt;
  if (variant == 0) {
    if (!TakeOwnTurn(*f)) return std::nullopt;
  } else {
    const int32_t number = f->Id % 100000;
    if (number >= 60882 && number <= 60891) return std::nullopt;
    if (fight.WarKind == 14 && number == 58120 && f->Stance == 9) return std::nullopt;
  }
  const uint32_t sequence = NextBattleSequence();
  const uint8_t check = BattleCheckValue(222, {static_cast<uint32_t>(f->Id), f->Stance, sequence});
  return BattleIntToBytes(f->Id) + BattleByteToBytes(f->Stance) +
         BattleIntToBytes(static_cast<int32_t>(sequence)) + BattleByteToBytes(check);
}

// 228: b own row, b own column.
std::optional<std::string> PickUpRequest(TQM_Fight& fight) {
  if (fight.WarKind == 12 && fight.BattleId >= 9601 && fight.BattleId <= 9603) return std::nullopt;
  if (!MayPickUpItems()) return std::nullopt;
  return BattleByteToBytes(fight.CampOne[0].CellY) + BattleByteToBytes(fight.CampOne[0].CellX);
}

// 232: b variant, b check value; variant 1 (camp-1 record `value` stands in array) adds the ids (d
// each) of the persons of its side with its array art who stand on array cells.
std::optional<std::string> ArrayMembersReport(TQM_Fight& fight, uint8_t variant, int32_t value) {
  std::string payload = BattleByteToBytes(variant) + BattleByteToBytes(BattleCheckValue(232, {variant}));
  if (variant != 1) return payload;
  if (value < 0 || value >= TQM_Fight::kCampSize) return std::nullopt;
  const Human& holder = fight.CampOne[static_cast<size_t>(value)];
  const int32_t count = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < count; ++i) {
    const Human& h = fight.CampOne[static_cast<size_t>(i)];
    if (i == value || h.Side != holder.Side || h.OwnArrayArt != holder.OwnArrayArt) continue;
    if (TQM_Fight::InGrid(h.CellY, h.CellX) && fight.CellAt(h.CellY, h.CellX).ArrayCell != 0)
      payload += BattleIntToBytes(h.Id);
  }
  return payload;
}

// 236: d own array id, b check value.
std::optional<std::string> ArrayReport(TQM_Fight& fight) {
  const int32_t array = fight.CampOne[0].ArrayId;
  return BattleIntToBytes(array) + BattleByteToBytes(BattleCheckValue(236, {static_cast<uint32_t>(array)}));
}

// 249: no payload. Scenes 1750 and 1751 have no way out; in battle kind 15 only row 93 leads out.
std::optional<std::string> EscapeRequest(TQM_Fight& fight) {
  const int32_t scene = BattleSurroundings().SceneNumber();
  if (scene == 1750 || scene == 1751) {
    fight.EscapeRequested = 0;
    return std::nullopt;
  }
  Human& own = fight.CampOne[0];
  if (fight.WarKind == kWarKindSiegeEngine && own.CellY != 93) {
    fight.EscapeRequested = 0;
    PostTicker(GB("此处非逃离点"));
    return std::nullopt;
  }
  const bool send = TakeOwnTurn(own);
  fight.EscapeRequested = 0;
  if (!send) return std::nullopt;
  return std::string();
}
