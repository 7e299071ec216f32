// Client battle messages that tell the server whom a blow reached: fighters hit by a fighter (216 at
// the blow, 223 from the animation step), fighters hit by a ground object (241), ground objects hit
// (242) and their state (243), and the battlefield objects of war kind 8 hit (246). The server decides
// the damage; the lists come from this client's range marks and hit tests.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_fields.h"
#include "battle/battle_numbers.h"
#include "battle/battle_ranges.h"
#include "battle/battle_sender.h"
#include "battle/client_hit_lists.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/zone_rules.h"
#include "common/errors.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "platform/clock.h"

namespace {

bool OffensiveKind(int32_t kind) {
  return Within(kind, 2, 5) || kind == 19 || kind == 20 || kind == 27 || Within(kind, 174, 176);
}

bool SupportKind(int32_t kind) {
  return kind == 6 || Within(kind, 171, 173);
}

bool FirearmRecord(const Human& own) {
  return own.Id == BattleSurroundings().OwnPersonId() && own.Id < kNpcIdBase &&
         Within(own.WeaponId, 14901, 14911) && own.ExtraClockA != nullptr;
}

// The range of each firearm's shot.
uint8_t FirearmRange(uint16_t weapon) {
  switch (weapon) {
    case 14901:
    case 14907:
      return 2;
    case 14902:
    case 14905:
      return 5;
    case 14903:
      return 8;
    case 14904:
      return 11;
    case 14906:
    case 14908:
      return 12;
    default:
      return 11;  // 14909..14911
  }
}

// NPCs that a hit list never names: guardian seats and the like.
bool NeverListedOffensive(const Human& f, uint8_t kind) {
  if (f.Id <= kNpcIdBase) return false;
  if (Within(f.Number, 44003, 44007) || Within(f.Number, 44014, 44999) || Within(f.Number, 41391, 41399))
    return true;
  return kind == 5 && (f.Number == 44001 || f.Number == 44002);
}

bool NeverListedSupport(const Human& f) {
  if (f.Id <= kNpcIdBase) return false;
  return Within(f.Number, 44003, 44999) || Within(f.Number, 41391, 41399) || f.Number == 44001 ||
         f.Number == 44002 || f.Number == 44008;
}

bool ZoneKind(uint8_t warKind) {
  return warKind == kWarKindHeadquarters || warKind == kWarKindNpcTournament ||
         warKind == kWarKindRoleCampaign || warKind == kWarKindSiegeEngine;
}

std::string IdList(const std::vector<int32_t>& ids, uint32_t mask) {
  std::string bytes;
  for (int32_t id : ids) bytes += BattleIntToBytes(static_cast<int32_t>(static_cast<uint32_t>(id) ^ mask));
  return bytes;
}

}  // namespace

// 216 and 223: d masked attacker id, b masked hit count, the masked ids (d each), d sequence number,
// b check value. Variant 0 is the own fighter (an empty list is still sent), variant 1 a steered
// camp-2 fighter (an empty list is not).
std::optional<std::string> FighterHitList(TQM_Fight& fight, uint8_t code, uint8_t variant, int32_t value) {
  if (fight.WarKind == kWarKindSiegeEngine || fight.WarKind == kWarKindHeroBattle) return std::nullopt;
  if (variant != 0 && variant != 1) return std::nullopt;
  TFightSurroundings& around = BattleSurroundings();
  const bool own = variant == 0;
  Human* attacker = nullptr;
  int32_t attackerId = 0;
  bool firearm = false;
  if (own) {
    if (TQM_Fight::AttackClock.TooSoon) return std::nullopt;
    if (code == 216) {
      // The blow comes no sooner than three quarters of the art's delay less 0.3 seconds.
      const double delaySeconds = around.LastArtBaseDelay() / 1000.0;
      const double passed =
          static_cast<double>(Clock().MonotonicMs() - TQM_Fight::AttackClock.LastAttempt) / 1000.0;
      if (passed < 0.75 * (delaySeconds - 0.3)) return std::nullopt;
    }
    attacker = &fight.CampOne[0];
    attackerId = attacker->Id;
    firearm = FirearmRecord(*attacker);
    if (firearm && attacker->WeaponId == 14907) {
      attacker->ArtRange = 2;
      attacker->ActionKind = 6;
    }
  } else {
    CheckRange(value, 0, TQM_Fight::kCampSize - 1);
    attacker = &fight.CampTwo[static_cast<size_t>(value)];
    attackerId = attacker->Id;
    if (attacker->Number == TQM_Fight::kProxyFighterNumber) {
      // A proxy speaks for its owner; one without an owner has nobody to speak for.
      if (attacker->OwnerSlot < 0 || attacker->OwnerSlot >= TQM_Fight::kCampSize) return std::nullopt;
      attackerId = fight.CampOne[static_cast<size_t>(attacker->OwnerSlot)].Id;
    }
  }
  Human& a = *attacker;
  const int32_t camp = own ? 1 : 2;
  const int32_t index = own ? 0 : value;
  const bool acting = own ? (Within(a.ActionKind, 2, 6) || a.ActionKind == 19 || a.ActionKind == 20 ||
                             a.ActionKind == 27 || Within(a.ActionKind, 171, 176))
                          : Within(a.ActionKind, 2, 6);
  std::vector<int32_t> ids;
  int32_t count = 0;
  if (a.InUse && !a.Down && acting) {
    const int32_t fighters = std::min<int32_t>(fight.FighterCount, TQM_Fight::kFighterSize);
    for (int32_t i = 0; i < fighters; ++i) {
      if (own && firearm && OffensiveKind(a.ActionKind)) a.ArtRange = FirearmRange(a.WeaponId);
      const Human& f = fight.Fighters[static_cast<size_t>(i)];
      const bool offensive = OffensiveKind(a.ActionKind);
      if (!offensive && !SupportKind(a.ActionKind)) continue;
      if (!f.InUse || f.Down || f.Hidden) continue;
      if (offensive) {
        if (own ? (i == 0 || (fight.WarKind != kWarKindPeace && f.Number == a.Id)) : f.Id == a.Id) continue;
        if (fight.WarKind != kWarKindPeace) {
          const bool tally = fight.WarKind == kWarKindHeadquarters && (a.HoldsTally || f.HoldsTally);
          if (tally ? f.OrgId == a.OrgId : f.Side == a.Side) continue;
        }
      } else if (f.Side != a.Side) {
        continue;
      }
      bool reached = false;
      if (f.SizeClass == 0) {
        reached = TQM_Fight::InGrid(f.CellY, f.CellX) && fight.CellAt(f.CellY, f.CellX).AttackMark != 0 &&
                  InArea(fight, f.CellY, f.CellX, AimY(a), AimX(a), TargetY(a), TargetX(a), a.ActionKind,
                         camp, index);
      } else {
        reached = f.InZone != 0;
      }
      const uint8_t reach = a.AiCopy[2];
      if (!own && offensive && reach >= 3 && GridDistance(f.CellY, f.CellX, a.CellY, a.CellX) <= reach)
        reached = true;
      if (!reached) continue;
      if (offensive ? NeverListedOffensive(f, a.ActionKind) : NeverListedSupport(f)) continue;
      if (ZoneKind(fight.WarKind) && (IsSafeRow(fight, f.CellY) || IsSafeRow(fight, a.CellY))) continue;
      const bool proxy = f.Number == TQM_Fight::kProxyFighterNumber;
      const int32_t listed = proxy ? f.OwnerId : f.Id;
      if (!offensive && own && a.PendingSupportItem == 28055) {
        // The support item reaches one fighter only: the last accepted, or the own fighter.
        ids.assign(1, listed);
        count = 1;
        if (f.Id == a.Id) break;
        continue;
      }
      ++count;
      if (!(fight.WarKind == kWarKindPeace && proxy && f.Side == a.Side)) ids.push_back(listed);
    }
    if (own && !OffensiveKind(a.ActionKind) && a.PendingSupportItem == 28055) a.PendingSupportItem = 0;
  }
  if (own && code == 216 && fight.TransformItemId != 0 && Within(a.ArtId, 550001, 552210)) {
    fight.TransformItemId = 0;
    a.ArtId = fight.TransformArtId;
    a.ArtLevel = static_cast<uint16_t>(fight.TransformLevel);
    a.AttackPattern = fight.TransformPattern;
  }
  if (own && firearm && fight.FirearmShots != 0 && ++fight.FirearmShots >= 3) {
    for (int32_t y = 0; y <= fight.GridSize; ++y)
      for (int32_t x = 0; x <= fight.GridSize; ++x) {
        fight.CellAt(y, x).AttackMark = 0;
        fight.CellAt(y, x).ZoneMark = 0;
      }
    fight.FirearmShots = 0;
  }
  if (!own && ids.empty()) return std::nullopt;
  const BattleWireMasks masks = CurrentBattleWireMasks();
  const uint32_t sequence = NextBattleSequence();
  const uint8_t hits = static_cast<uint8_t>(count & 0xFF);
  const uint8_t check = BattleCheckValue(code, {static_cast<uint32_t>(attackerId), hits, sequence});
  return BattleIntToBytes(MaskBattleId(attackerId, masks)) + BattleByteToBytes(MaskBattleCount(hits, masks)) +
         IdList(ids, masks.id) + BattleIntToBytes(static_cast<int32_t>(sequence)) + BattleByteToBytes(check);
}

namespace {

// A ground object that may strike: present, not destroyed, and acting (stage 2..5).
bool ObjectStriking(const GroundObject& object) {
  return object.InUse && object.State != 2 && Within(object.Busy, 2, 5);
}

}  // namespace

// 241: d object id, d sequence number, b check value, and the id (d) of the fighter the object
// struck when one stood there. Variant 3 is a trap springing on its own cell, variant 5 a tower's shot
// at its target cell.
std::optional<std::string> ObjectHitsFighterReport(TQM_Fight& fight, uint8_t variant, int32_t object) {
  if (variant != 3 && variant != 5) return std::nullopt;
  CheckRange(object, 0, kGroundObjectSlots - 1);
  const GroundObject& o = fight.GroundObjects[static_cast<size_t>(object)];
  if (!ObjectStriking(o)) return std::nullopt;
  std::optional<int32_t> struck;
  const int32_t fighters = std::min<int32_t>(fight.FighterCount, TQM_Fight::kFighterSize);
  for (int32_t i = 0; i < fighters && !struck; ++i) {
    const Human& f = fight.Fighters[static_cast<size_t>(i)];
    if (!f.InUse || f.Down || f.Hidden || f.Side == o.Side) continue;
    if (variant == 3) {
      if (!Within(o.Kind, 46001, 46999) || o.AnchorRow != f.CellY || o.AnchorColumn != f.CellX) continue;
      if (!TQM_Fight::InGrid(f.CellY, f.CellX)) continue;
      const Occupancy& cell = fight.OccupancyAt(f.CellY, f.CellX);
      if (!cell.InField || cell.StepCost > 98) continue;
    } else {
      if (o.TargetRow != f.CellY || o.TargetColumn != f.CellX) continue;
      // A fighter whose life just changed is struck three times in four.
      if (f.HpDeltaTimer != 0 && Random(4) == 0) continue;
    }
    struck = f.Id;
  }
  const uint32_t sequence = NextBattleSequence();
  const uint8_t check = BattleCheckValue(241, {static_cast<uint32_t>(o.ObjectId), sequence});
  std::string payload = BattleIntToBytes(o.ObjectId) + BattleIntToBytes(static_cast<int32_t>(sequence)) +
                        BattleByteToBytes(check);
  if (struck) payload += BattleIntToBytes(*struck);
  return payload;
}

// 242: the ground objects a blow reached. In the zone battles the own blow names its target cell
// instead: d own id, d sequence number, b check value, w column, w row. Otherwise d attacker id,
// d sequence number, b check value and the object ids (d each), guardian seats first.
std::optional<std::string> GroundObjectHitList(TQM_Fight& fight, uint8_t variant, int32_t value) {
  if (variant != 0 && variant != 1) return std::nullopt;
  const bool own = variant == 0;
  if (own &&
      (fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign ||
       fight.WarKind == kWarKindSiegeEngine || (fight.WarKind == 12 && Within(fight.BattleId, 9601, 9603)))) {
    const Human& me = fight.CampOne[0];
    // The area marking runs around the target cell; it raises AreaHitsItem when it strikes an object.
    const uint8_t cursorY = fight.CursorCellY, cursorX = fight.CursorCellX;
    fight.CursorCellY = TargetY(me);
    fight.CursorCellX = TargetX(me);
    ShowRange(fight, 5, 0);
    fight.CursorCellY = cursorY;
    fight.CursorCellX = cursorX;
    if (fight.AreaHitsItem != 1) return std::nullopt;
    fight.AreaHitsItem = 0;
    const uint32_t sequence = NextBattleSequence();
    const uint8_t check = BattleCheckValue(242, {static_cast<uint32_t>(me.Id), sequence});
    return BattleIntToBytes(me.Id) + BattleIntToBytes(static_cast<int32_t>(sequence)) +
           BattleByteToBytes(check) + BattleWordToBytes(TargetX(me)) + BattleWordToBytes(TargetY(me));
  }
  if (!own) {
    CheckRange(value, 0, TQM_Fight::kCampSize - 1);
    if (!fight.NpcHost) return std::nullopt;
  }
  const Human& a = own ? fight.CampOne[0] : fight.CampTwo[static_cast<size_t>(value)];
  if (!a.InUse || a.Down || !Within(a.ActionKind, 2, 5)) return std::nullopt;
  std::vector<int32_t> seats, others;
  const int32_t objects = std::clamp<int32_t>(fight.GroundObjectCount, 0, kGroundObjectSlots);
  for (int32_t i = 0; i < objects; ++i) {
    const GroundObject& o = fight.GroundObjects[static_cast<size_t>(i)];
    if (!o.InUse || o.State == 2 || o.Side == a.Side || !o.InArea || o.Serial == 0) continue;
    if (Within(o.Kind, 46001, 46999)) continue;
    if (!own && !InArea(fight, o.AnchorRow, o.AnchorColumn, AimY(a), AimX(a), TargetY(a), TargetX(a),
                        a.ActionKind, 2, value))
      continue;
    const bool seat =
        Within(o.Kind, 44003, 44007) || Within(o.Kind, 44016, 44018) || Within(o.Kind, 41391, 41399);
    (seat ? seats : others).push_back(o.ObjectId);
  }
  seats.insert(seats.end(), others.begin(), others.end());
  const uint32_t sequence = NextBattleSequence();
  const uint8_t check = BattleCheckValue(242, {static_cast<uint32_t>(a.Id), sequence});
  return BattleIntToBytes(a.Id) + BattleIntToBytes(static_cast<int32_t>(sequence)) +
         BattleByteToBytes(check) + IdList(seats, 0);
}

// 243: d object id, b stage, b target row, b target column; the code alone in the battle kinds whose
// objects the server runs by itself.
std::optional<std::string> GroundObjectStateReport(TQM_Fight& fight, uint8_t variant, int32_t object) {
  if (variant != 3) return std::nullopt;
  switch (fight.WarKind) {
    case kWarKindNpcTournament:
    case 12:
    case kWarKindRoleCampaign:
    case kWarKindSiegeEngine:
    case 23:
    case 24:
    case 25:
    case 26:
    case 28:
    case 31:
      return std::string();
    default:
      break;
  }
  CheckRange(object, 0, kGroundObjectSlots - 1);
  const GroundObject& o = fight.GroundObjects[static_cast<size_t>(object)];
  return BattleIntToBytes(o.ObjectId) + BattleByteToBytes(o.Busy) + BattleByteToBytes(o.TargetRow) +
         BattleByteToBytes(o.TargetColumn);
}

// 246: d attacker id, d sequence number, b check value and at most six object ids (d each); nothing
// when the blow reached no object.
std::optional<std::string> BattlefieldObjectHitList(TQM_Fight& fight, uint8_t variant, int32_t value) {
  if (variant != 0 && variant != 1) return std::nullopt;
  const bool own = variant == 0;
  if (!own) {
    CheckRange(value, 0, TQM_Fight::kCampSize - 1);
    if (!fight.NpcHost) return std::nullopt;
  }
  const Human& a = own ? fight.CampOne[0] : fight.CampTwo[static_cast<size_t>(value)];
  if (!a.InUse || a.Down || !Within(a.ActionKind, 2, 5)) return std::nullopt;
  std::vector<int32_t> ids;
  const int32_t objects = std::clamp<int32_t>(fight.BattlefieldObjectCount, 0, kBattlefieldObjectSlots);
  for (int32_t i = 0; i < objects && ids.size() < 6; ++i) {
    const BattlefieldObject& o = fight.BattlefieldObjects[static_cast<size_t>(i)];
    if (!o.InUse || o.State == 2 || o.Side == a.Side || o.ObjectId == 0) continue;
    const bool hit = own ? o.InArea != 0
                         : InArea(fight, o.AnchorRow, o.AnchorColumn, AimY(a), AimX(a), TargetY(a),
                                  TargetX(a), a.ActionKind, 2, value);
    if (hit) ids.push_back(o.ObjectId);
  }
  if (ids.empty()) return std::nullopt;
  const uint32_t sequence = NextBattleSequence();
  const uint8_t check = BattleCheckValue(246, {static_cast<uint32_t>(a.Id), sequence});
  return BattleIntToBytes(a.Id) + BattleIntToBytes(static_cast<int32_t>(sequence)) +
         BattleByteToBytes(check) + IdList(ids, 0);
}
