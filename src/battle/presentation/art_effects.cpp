// The art effects on the battle scene: the scan over the camps and the ground pieces, one effect frame
// through the catalogue's effect player, and the end reports.
#include "battle/presentation/art_effects.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/arts/art_effect_records.h"
#include "battle/arts/kf_manager.h"
#include "battle/battle_director.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/battle_text.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/ranges.h"
#include "platform/clock.h"
#include "services/battle_services.h"
#include "services/shell_services.h"

// Optional: while no rule is set, no art is treated as fast. UpdateSpeed asks it for first-camp
// effects only.
std::function<bool(int32_t art)> FastEffectArtRule;

namespace {

// The effects of the art categories and actions that play a fixed art.
constexpr int32_t kStrikeCategory = 10;
constexpr int32_t kThrowCategory = 15;
constexpr int32_t kStrikeArt = 801001;
// Also the art of ground fire from sources 5 and 6.
constexpr int32_t kThrowArt = 801401;
constexpr int32_t kFireArtOne = 407301;
constexpr int32_t kFireArtTwo = 407201;
// The tags of the effect records by source: first camp the index, second camp + 1000, pieces + 2000.
constexpr int32_t kSecondCampTag = 1000;
constexpr int32_t kGroundPieceTag = 2000;
// An art is launched while the art state is 2.
constexpr uint8_t kLaunching = 2;

// The client battle codes of the end reports.
constexpr uint8_t kHitListCode = 216;
constexpr uint8_t kPieceHitsFighterCode = 241;
constexpr uint8_t kObjectHitListCode = 242;
constexpr uint8_t kPieceStateCode = 244;
constexpr uint8_t kBattlefieldHitListCode = 246;

// An art the catalogue does not know counts as category 0, so EffectArtOf then decides by the
// action kind or keeps the art itself.
int32_t ArtCategoryOf(int32_t art) {
  TArtCatalogueFacts facts;
  return CatalogueArtFacts(art, facts) ? facts.category : 0;
}

int32_t TestArtId() {
  return ShellServices != nullptr ? ShellServices->TestArtId() : 0;
}

// The catalogue's caster, when the combatant has an id.
void SetCaster(int32_t id) {
  // A combatant without an id leaves the previous caster in place.
  if (id != 0 && KFManager != nullptr) KFManager->PlayingFighterId = id;
}

// The effect record of an art for a user tag; -1 without a catalogue.
int32_t LoadEffect(int32_t art, int32_t tag) {
  // Callers pass the same tag in every frame of one effect, built from the combatant's or piece's
  // index, so the tag has to stay tied to that slot.
  if (KF_Effects == nullptr) return -1;
  int32_t artClass = 0;
  return KF_Effects->LoadArtEffect(art, artClass, tag, 0);
}

// The zero is written after UpdateSpeedFactor, so for a fast art it is the value that stands when
// the frame is played.
void UpdateSpeed(int32_t caster, int32_t art, bool fastList) {
  if (KF_Effects == nullptr) return;
  KF_Effects->UpdateSpeedFactor(caster);
  if (fastList && FastEffectArtRule && FastEffectArtRule(art)) KF_Effects->speedFactor = 0;
}

// One frame of a record; an effect with nothing to play (no catalogue, no record) has ended.
bool PlayFrame(int32_t record, int32_t fromX, int32_t fromY, int32_t targetX, int32_t targetY) {
  // Reporting the end here lets the callers move ActionPhase on. With false, a combatant without a
  // record would stay in the launching state and be tried again in every scan.
  if (KF_Effects == nullptr || KF_Effects->Record(record) == nullptr) return true;
  return KF_Effects->PlayInBattle(fromX, fromY, targetX, targetY, record);
}

bool IsFloorBattle(int32_t battle) {
  return Within(battle, 9601, 9603);
}

// Object kinds send 242 in place of 216, as does kind 12 in battles 9601 to 9603; headquarters and
// battlefield objects add their own list after the first. ArtReported is set for the object kinds
// alone.
void ReportOwnArtEnd(TQM_Fight& fight) {
  const uint8_t kind = fight.WarKind;
  const bool objectKinds = kind == kWarKindNpcTournament || kind == kWarKindSiegeEngine;
  if (objectKinds || (kind == 12 && IsFloorBattle(fight.BattleId))) {
    SendBattleCommand(kObjectHitListCode, 0, 0);
    if (objectKinds) fight.ArtReported = 1;
  } else {
    SendBattleCommand(kHitListCode, 0, 0);
  }
  if (kind == kWarKindHeadquarters) SendBattleCommand(kObjectHitListCode, 0, 0);
  if (kind == kWarKindBattlefieldObjects) SendBattleCommand(kBattlefieldHitListCode, 0, 0);
}

// Headquarters buildings and towers: their blows reach pieces, not fighters.
bool IsBuildingNumber(int32_t number) {
  // 44008 is left out on purpose of the ranges: it reports like a fighter.
  return Within(number, 41391, 41399) || Within(number, 44003, 44007) || Within(number, 44009, 44999);
}

void ReportNpcArtEnd(TQM_Fight& fight, int32_t index) {
  const Human& npc = fight.CampTwo[static_cast<size_t>(index)];
  if (!IsBuildingNumber(npc.Number)) SendBattleCommand(kHitListCode, 1, index);
  if (fight.WarKind == kWarKindBattlefieldObjects) SendBattleCommand(kBattlefieldHitListCode, 1, index);
  if (fight.WarKind == kWarKindHeadquarters) {
    // This covers the same numbers as IsBuildingNumber. In a headquarters battle 44005 therefore
    // sends only 244, while 44008 sends 216 and then 242.
    const bool piece =
        Within(npc.Number, 41391, 41399) || (Within(npc.Number, 44003, 44999) && npc.Number != 44008);
    if (piece)
      SendBattleCommand(kPieceStateCode, 4, index);
    else
      SendBattleCommand(kObjectHitListCode, 1, index);
  }
}

// Returns true only when the effect ended by playing out or by being cut short. The own fighter,
// index 0, alone can cancel and alone reports the end.
bool PlayFirstCampEffect(TQM_Fight& fight, int32_t index, int32_t fromX, int32_t fromY, int32_t targetX,
                         int32_t targetY) {
  Human& h = fight.CampOne[static_cast<size_t>(index)];
  // The test art replaces the fighter's own ArtId, so LastEffectArtId records it too.
  if (const int32_t test = TestArtId(); test > 0) h.ArtId = test;
  SetCaster(h.Id);
  const int32_t art = EffectArtOf(h.ArtId, ArtCategoryOf(h.ArtId), h.ActionKind, true);
  const int32_t record = LoadEffect(art, index);
  UpdateSpeed(h.Id, art, true);
  const bool own = index == 0;
  // A cancelled art moves the phase on without playing a frame or sending a report. The result is
  // false although the phase changed, which is why LaunchCombatant compares phases instead of
  // using the return value.
  if (own && fight.CancelArt == 1) {
    fight.CancelArt = 0;
    ++h.ActionPhase;
    h.ActionKind = 0;
    return false;
  }
  bool ended = PlayFrame(record, fromX, fromY, targetX, targetY);
  // In the special battle mode a granted turn cuts the own effect short. The record is rewound
  // first, and the normal end below still runs, with its reports.
  if (own && h.TurnGranted != 0 && BattleSurroundings().IsSpecialBattleMode()) {
    if (KF_Effects != nullptr)
      if (TVO_KFHandle* r = KF_Effects->Record(record)) r->ResetRun();
    ended = true;
  }
  if (!ended) return false;
  fight.ArtStartTime = SystemTimeToDateTime(GetLocalTime());
  fight.LastEffectArtId = h.ArtId;
  ++h.ActionPhase;
  if (own) ReportOwnArtEnd(fight);
  return true;
}

// Differs from the first camp: no test art, no cancel, no fast list, and the action kind does not
// change the art.
bool PlaySecondCampEffect(TQM_Fight& fight, int32_t index, int32_t fromX, int32_t fromY, int32_t targetX,
                          int32_t targetY) {
  Human& h = fight.CampTwo[static_cast<size_t>(index)];
  SetCaster(h.Id);
  const int32_t art = EffectArtOf(h.ArtId, ArtCategoryOf(h.ArtId), h.ActionKind, false);
  const int32_t record = LoadEffect(art, index + kSecondCampTag);
  UpdateSpeed(h.Id, art, false);
  if (!PlayFrame(record, fromX, fromY, targetX, targetY)) return false;
  ++h.ActionPhase;
  // The test for 0 keeps an NPC without an owner from matching an own fighter whose id is still 0.
  const bool ownProxy =
      h.Number == TQM_Fight::kProxyFighterNumber && h.OwnerId != 0 && h.OwnerId == fight.CampOne[0].Id;
  // The client that hosts the NPCs reports for them, and a proxy's owner for its proxy; other
  // clients play the effect and stay silent.
  if (fight.NpcHost != 0 || ownProxy) ReportNpcArtEnd(fight, index);
  return true;
}

bool PlayGroundFire(TQM_Fight& fight, int32_t source, int32_t index, int32_t fromX, int32_t fromY,
                    int32_t targetX, int32_t targetY) {
  const int32_t record = LoadEffect(GroundFireArtOf(source), index + kGroundPieceTag);
  if (!PlayFrame(record, fromX, fromY, targetX, targetY)) return false;
  GroundObject& piece = fight.GroundObjects[static_cast<size_t>(index)];
  // The flag is tested again because StartArtEffect reaches this code without the scan's checks.
  // Clearing it afterwards ends the shot, so the next scan passes the piece by.
  if (piece.FireFlag != 0 && fight.NpcHost != 0) SendBattleCommand(kPieceHitsFighterCode, 5, index);
  piece.FireFlag = 0;
  return true;
}

// The screen corner of a cell: its point on the field picture plus the view.
struct TCorner {
  int32_t x, y;
};
// Fighters keep ScreenX and ScreenY with the view subtracted, as FollowProxy shows. Here and in
// LaunchCombatant the view is added back, so both ends of an effect share one coordinate system.
TCorner CornerOf(const TQM_Fight& fight, int32_t row, int32_t column) {
  const BattleCell& cell = fight.CellAt(row, column);
  return {cell.BaseX + fight.ViewX, cell.BaseY + fight.ViewY};
}

// The art state of a launching combatant moves on through its effect; a change restarts its animation.
void LaunchCombatant(TQM_Fight& fight, int32_t source, int32_t index, Human& h) {
  if (h.ActionPhase != kLaunching) return;
  const int32_t x = h.ScreenX + fight.ViewX, y = h.ScreenY + fight.ViewY;
  const TCorner target = CornerOf(fight, TargetY(h), TargetX(h));
  const uint8_t before = h.ActionPhase;
  PlayArtEffect(fight, source, index, x + 120, y + 50, target.x + 45, target.y - 50);
  // The phase can change through an end or a cancel; both must start the next animation at its
  // first tick.
  if (h.ActionPhase != before) h.AnimTick = 0;
}

// A combatant's named strike: its name over the combatant and its effect on the combatant's own cell,
// cleared when the effect ends.
void PlayNamedStrike(TQM_Fight& fight, int32_t index, Human& h) {
  if (h.CooperateArtId == 0) return;
  const int32_t x = h.ScreenX + fight.ViewX, y = h.ScreenY + fight.ViewY;
  const int32_t length = static_cast<int32_t>(h.CooperateArtName.size());
  // Each byte of the name moves the start 4 pixels left: a name of 12 bytes begins at x + 130 - 48
  // = x + 82, which keeps it centred.
  TQM::DrawText(1, x + 130 - 4 * length, y + 10, h.CooperateArtName, 15, BlinkColourOf(fight.BlinkCounter));
  const TCorner cell = CornerOf(fight, h.CellY, h.CellX);
  const int32_t record = LoadEffect(h.CooperateArtId, index);
  // Start and target are the same point, so the effect stays on the cell. Without a record it
  // counts as ended, and the strike is cleared after one frame.
  if (!PlayFrame(record, cell.x + 45, cell.y - 50, cell.x + 45, cell.y - 50)) return;
  h.CooperateArtId = 0;
  h.CooperateArtName.clear();
  h.CooperateArg1 = 0;
  h.CooperateArg2 = 0;
}

// Confines a failure to one combatant or piece: it is logged and the scan goes on with the next.
// If the launch of a first-camp fighter throws, its named strike is skipped for that scan as well.
template <typename Step>
void Guarded(const char* what, int32_t index, const Step& step) {
  try {
    step();
  } catch (const std::exception& e) {
    WriteErrorLog(std::string("art effect of ") + what + " " + std::to_string(index) + ": " + e.what());
  }
}

}  // namespace

// The category is asked before the action kind and holds for both camps. Action kind 172 on an art
// of category 0 gives 801001 in the first camp, but leaves the art unchanged in the second.
int32_t EffectArtOf(int32_t art, int32_t category, int32_t actionKind, bool firstCamp) {
  if (category == kStrikeCategory) return kStrikeArt;
  if (category == kThrowCategory) return kThrowArt;
  if (firstCamp && Within(actionKind, 171, 173)) return kStrikeArt;
  if (firstCamp && actionKind == 4) return kThrowArt;
  return art;
}

// 0 means that the source is no ground fire; PlayArtEffect relies on it to refuse unknown sources.
int32_t GroundFireArtOf(int32_t source) {
  switch (source) {
    case 5:
    case 6:
      return kThrowArt;
    case 7:
      return kFireArtOne;
    case 8:
      return kFireArtTwo;
    default:
      return 0;
  }
}

// Turns a piece's kind into the source that GroundFireArtOf understands: 45026 becomes 7 and so
// plays 407301. Kinds that give 0 are skipped by the scan.
int32_t GroundFireSourceOf(uint16_t kind) {
  switch (kind) {
    case 45006:
    case 45007:
    case 45023:
    case 45024:
      return kGroundFireEffect;
    case 45025:
      return 6;
    case 45026:
      return 7;
    case 45027:
      return 8;
    default:
      return 0;
  }
}

// Plays one frame and returns true when the effect has ended. False means that it still runs, was
// cancelled, or that the source or slot is not valid.
bool PlayArtEffect(TQM_Fight& fight, int32_t source, int32_t index, int32_t fromX, int32_t fromY,
                   int32_t targetX, int32_t targetY) {
  if (source == kFirstCampEffect || source == kSecondCampEffect) {
    if (index < 0 || index >= TQM_Fight::kCampSize) return false;
    return source == kFirstCampEffect ? PlayFirstCampEffect(fight, index, fromX, fromY, targetX, targetY)
                                      : PlaySecondCampEffect(fight, index, fromX, fromY, targetX, targetY);
  }
  if (GroundFireArtOf(source) == 0 || index < 0 || index >= kGroundObjectSlots) return false;
  return PlayGroundFire(fight, source, index, fromX, fromY, targetX, targetY);
}

// Each call advances every running effect by one frame. Slots not in use are passed over before
// any of their data is read for an effect.
void ScanArtEffects(TQM_Fight& fight) {
  for (int32_t i = 0; i < TQM_Fight::kCampSize; ++i) {
    Human& h = fight.CampOne[static_cast<size_t>(i)];
    if (h.InUse == 0) continue;
    Guarded("first camp", i, [&] {
      LaunchCombatant(fight, kFirstCampEffect, i, h);
      PlayNamedStrike(fight, i, h);
    });
  }
  for (int32_t i = 0; i < TQM_Fight::kCampSize; ++i) {
    Human& h = fight.CampTwo[static_cast<size_t>(i)];
    if (h.InUse == 0) continue;
    Guarded("second camp", i, [&] { LaunchCombatant(fight, kSecondCampEffect, i, h); });
  }
  const uint8_t kind = fight.WarKind;
  if (kind == kWarKindNpcTournament || kind == kWarKindRoleCampaign || kind == kWarKindSiegeEngine) return;
  // The clamp keeps a negative or too large count from leading outside the array.
  const int32_t pieces = std::clamp(fight.GroundObjectCount, 0, kGroundObjectSlots);
  for (int32_t i = 0; i < pieces; ++i) {
    const GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    const int32_t source = GroundFireSourceOf(piece.Kind);
    if (piece.InUse == 0 || piece.State == 2 || piece.FireFlag == 0 || source == 0) continue;
    Guarded("ground piece", i, [&] {
      const TCorner from = CornerOf(fight, piece.AnchorRow, piece.AnchorColumn);
      const TCorner target = CornerOf(fight, piece.TargetRow, piece.TargetColumn);
      // The start rises with the piece: height 2 adds nothing and gives from.y + 16, while height
      // 4 lifts it by 64 to from.y - 48.
      PlayArtEffect(fight, source, i, from.x + 48, from.y + 16 - (piece.Height * 32 - 64), target.x + 45,
                    target.y - 50);
    });
  }
}

void TQM::StartArtEffect(int32_t source, int32_t index, int32_t fromX, int32_t fromY, int32_t targetX,
                         int32_t targetY) {
  // Without a fight the call does nothing. It skips the scan's checks of InUse and ActionPhase, so
  // the caller must name a combatant that is really launching.
  if (fight_) PlayArtEffect(*fight_, source, index, fromX, fromY, targetX, targetY);
}
