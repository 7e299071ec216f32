// Message 252's branches over the combatants of the running team battle: heroes created at the start and
// when they rejoin, HP and MP, walks, arts and plain attacks, items and ground effects on the cells, units
// and buildings entering, their HP and effect flags, combatants leaving and the own hero watching.
#include <algorithm>
#include <array>
#include <vector>

#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/battle_input.h"
#include "battle/battle_movement.h"
#include "battle/battle_moves.h"
#include "battle/battle_watch.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "battle/fighter_ai_turn.h"
#include "battle/npc_join.h"
#include "battle/presentation/effect_pictures.h"
#include "battle/presentation/scene_counters.h"
#include "battle/teambattle/hero_definitions.h"
#include "battle/teambattle/panel_hooks.h"
#include "battle/teambattle/team_battle_branches.h"
#include "battle/teambattle/team_battle_entry.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_message.h"
#include "battle/teambattle/team_battle_world.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/ranges.h"
#include "platform/clock.h"
#include "scene/npc_data.h"

namespace {

// Applies to the running battle what message 252 reports about combatants. Each branch reads its
// fields from the body, finds the combatant by id (unit ids lead straight to a CampTwo slot,
// person ids are searched in CampOne) and changes it, often together with the hero record behind
// it. List branches go on reading when there is no battle, so the body stays aligned. Cell weights
// are shared state: a combatant's weight comes off its old cell before the cell changes and goes
// onto the new one afterwards. Branches that add or remove combatants end by recounting the camps.
constexpr int32_t kMansionKind = 60328;
constexpr int32_t kBodyguardKind = 38179;
constexpr int32_t kMansionNoticeMs = 10000;
// The tick of the last notice that the governor's mansion is under attack.
uint32_t LastMansionNotice = 0;

bool MansionMap(int32_t map) {
  return Within(map, 17001, 17003);
}
constexpr int32_t kTowerMap = 17340;

// The building number 1..7 of a unit kind on the own map (kinds 60328..60332 on maps 17001..17003, 60880
// and 60881 on map 17340); 0 for no building.
int32_t BuildingOf(int32_t kind, int32_t map) {
  // Kinds 60328..60332 give 1..5, and 60880 and 60881 give 6 and 7: 60329 on map 17002 is building
  // 2, while on map 17340 it is none.
  if (MansionMap(map) && Within(kind, 60328, 60332)) return kind - 60327;
  if (map == kTowerMap && Within(kind, 60880, 60881)) return kind - 60874;
  return 0;
}

// The same numbers without the map condition, for UnitEnters and UnitLives, which look at the map
// in a separate step.
int32_t BuildingOfAnyMap(int32_t kind) {
  if (Within(kind, 60328, 60332)) return kind - 60327;
  if (Within(kind, 60880, 60881)) return kind - 60874;
  return 0;
}

// Id 0 is refused because it marks a cleared slot. A search from slot 1 leaves out the controlled
// fighter, as Walks needs.
Human* PlayerCombatant(TQM_Fight& fight, int32_t id, int32_t firstSlot = 0) {
  if (id == 0 || IsTeamBattleUnitId(id)) return nullptr;
  for (int32_t s = firstSlot; s < TQM_Fight::kCampSize; ++s) {
    Human& h = fight.CampOne[static_cast<size_t>(s)];
    if (h.InUse && h.Id == id) return &h;
  }
  return nullptr;
}

// The slot is a pointer difference, so `h` must be an element of the camp that `npc` selects; a
// copy or the wrong flag gives a meaningless index.
int32_t SlotOf(const TQM_Fight& fight, const Human& h, bool npc) {
  const auto& camp = npc ? fight.CampTwo : fight.CampOne;
  return static_cast<int32_t>(&h - camp.data());
}

// The NPC combatant an id names, when present with that id; slots from 250 on name none.
Human* UnitCombatant(TQM_Fight& fight, int32_t id) {
  if (!IsTeamBattleUnitId(id)) return nullptr;
  const int32_t slot = TeamBattleUnitSlot(id);
  if (slot >= TQM_Fight::kCampSize) return nullptr;
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  // The slot follows from the id alone, so the stored id is compared as well; otherwise a message
  // for a departed unit could hit another one in its slot.
  return h.InUse && h.Id == id ? &h : nullptr;
}

Human* AnyCombatant(TQM_Fight& fight, int32_t id) {
  return IsTeamBattleUnitId(id) ? UnitCombatant(fight, id) : PlayerCombatant(fight, id);
}

// The row comes first here, though the error text prints the column first. The throw ends the
// message: list entries handled before it stay applied, the rest are dropped.
void CheckCell(int32_t row, int32_t column) {
  if (!TQM_Fight::InGrid(row, column)) throw ERangeError(Format("team battle cell %d,%d", column, row));
}

// Sets the step timer back to its first step; a combatant without a timer is left alone.
void RestartSteps(Human& h) {
  if (h.GaugeTimer == nullptr) return;
  h.GaugeTimer->Step = 1;
  h.GaugeTimer->Counter = 0;
}

void MarkRedraw(TQM_Fight& fight) {
  fight.RebuildFighters = fight.CampOneChanged = fight.CampTwoChanged = 1;
}

// What follows every change of the combatant lists: the used lengths, the combined list, the teams.
void RecountAfterChange(TQM_Fight& fight) {
  RecountCamps(fight);
  CollectFighters(fight);
  CountCampOneSides(fight);
  MarkRedraw(fight);
}

// A hero combatant made from hero record `record`: slot 0 for the own person, else the first player slot
// whose id is 0; none when the camp is full.
void CreateHeroCombatant(TQM_Fight& fight, int32_t record) {
  const TeamBattleHero& hero = TeamBattleHeroAt(record);
  const int32_t id = hero.PersonId;
  if (id == 0 || IsTeamBattleUnitId(id)) return;
  // Checked before a slot is written, so a cell off the grid leaves the camp untouched.
  CheckCell(hero.CellY, hero.CellX);
  TTeamBattleWorld& world = TeamBattleWorld();
  int32_t slot = -1;
  if (id == world.OwnPersonId()) {
    slot = 0;
  } else {
    // A slot is free by its id, not by InUse; ClearPlayerCombatant sets the id to 0 and so
    // releases it.
    for (int32_t s = 1; s < TQM_Fight::kCampSize && slot < 0; ++s)
      if (fight.CampOne[static_cast<size_t>(s)].Id == 0) slot = s;
  }
  if (slot < 0) return;
  Human& h = fight.CampOne[static_cast<size_t>(slot)];
  h.HeroNo = static_cast<uint8_t>(record);
  h.Id = h.Number = id;
  // The hero's person in the scene: the player drawing finds its looks there and draws the hero only
  // with its body model (the own hero in its hero kind's figure). A hero whose person is not in the scene
  // has no model and is not drawn.
  const int32_t personSlot = world.ScenePersonSlot(id);
  // A negative slot, meaning no person in the scene, becomes 0 so that the index is never
  // negative; BodyModel 0 then tells this case from a real slot 0.
  h.SourceIndex = std::max(personSlot, 0);
  h.BodyModel = personSlot >= 0 ? world.BodyModel(id) : 0;
  h.RankA = world.FactionRank(id);
  h.Name.assign(HeroName(hero.HeroKind));
  h.InUse = 1;
  h.Down = 0;
  h.Side = hero.Team;
  RaiseMaxSide(fight, hero.Team);
  h.CellX = static_cast<uint8_t>(hero.CellX);
  h.CellY = static_cast<uint8_t>(hero.CellY);
  h.Facing = 0;
  h.Life = hero.Hp;
  h.MaxLife = hero.HpMax;
  h.InnerForce = hero.Mp;
  h.Sight = hero.Sight;
  // StandOnCell gets no coordinates, so CellX and CellY have to be set by now.
  StandOnCell(fight, h);
  h.Hidden = 0;
  MarkFighterDown(fight, slot, 1);
  // The own hero's weight is not added here, nor that of a hero who arrives with no life.
  if (slot != 0 && h.Life >= 1) AddFootprintWeight(fight, 1, h.CellY, 0, h.Side, h.CellX);
  RestartSteps(h);
  if (slot == 0 && fight.OwnGaugeTimer) fight.OwnGaugeTimer->Restart();
}

// Blocks A, B, C (and I) of one entry into the hero record of its id; an id the table does not hold
// skips the whole entry.
void HeroEntry(TTeamBody& in, bool withItems, bool rebind) {
  const int32_t id = in.Int();
  const char* a = in.Take(kHeroBlockA.Size);
  const char* b = in.Take(kHeroBlockB.Size);
  const char* c = in.Take(kHeroBlockC.Size);
  const char* items = withItems ? in.Take(kHeroBlockI.Size) : nullptr;
  // The lookup comes after all the blocks are taken, so for an unknown id the reader already
  // stands at the next entry.
  const int32_t record = TeamBattleHeroOfId(id);
  if (record == 0) return;
  TeamBattleHero& hero = TeamBattleHeroAt(record);
  CopyHeroBlock(hero, kHeroBlockA, a);
  CopyHeroBlock(hero, kHeroBlockB, b);
  CopyHeroBlock(hero, kHeroBlockC, c);
  if (items != nullptr) {
    CopyHeroBlock(hero, kHeroBlockI, items);
    MirrorHeroItems(record);
  }
  // The combatant is built from the record, so the blocks must be copied first. Without a battle
  // the record alone is updated.
  if (QM_Fight != nullptr) CreateHeroCombatant(*QM_Fight, record);
  if (rebind && id == TeamBattleWorld().OwnPersonId()) BindPanelToOwnHero(record, false);
}

void AfterHeroesCreated() {
  if (QM_Fight == nullptr) return;
  // The start of a team battle is the director's second map-pending flag, the one the first layout (220)
  // sets in the other kinds: with the battle start's own flag the battle map is set up once.
  BattleSurroundings().SetDirectorRosterChanged();
  RecountAfterChange(*QM_Fight);
}

// Serves units as well as players. Side, Down, Sight and EffectFlags keep their values, so a
// caller that needs them reset does it itself. Whatever depends on the cell, number or partner has
// to run before this call.
void ClearPlayerCombatant(Human& h) {
  h.InUse = 0;
  h.Id = h.Number = 0;
  h.Life = h.MaxLife = h.InnerForce = 0;
  h.Name.assign("");
  h.RankA = 0;
  h.HeroNo = 0;
  h.CellX = h.CellY = 0;
  h.ScreenX = h.ScreenY = h.DestX = h.DestY = 0;
  h.ActionKind = h.ActionPhase = h.ActionGauge = 0;
  h.ArtId = 0;
  h.ArtLevel = 0;
  h.ActionDetail = {};
  h.OwnerSlot = -1;
  h.PartnerSlot = -1;
  h.Hidden = 1;  // stands still: occupies no cell
}

// The weight a standing combatant put on its cells is taken off (a fallen one has none left).
void LiftWeight(TQM_Fight& fight, const Human& h, uint8_t footprint) {
  // The test matches the one made when weight is added, so nothing is taken off that was never put
  // on. It reads the cell, side and hidden flag, so it must run before these change.
  if (h.Down == 0 && h.Hidden == 0) RemoveFootprintWeight(fight, 1, h.CellY, footprint, h.Side, h.CellX);
}

// An NPC's weight on a cell is added only while fewer than 61 fighters of its team stand there.
void PutUnitWeight(TQM_Fight& fight, const Human& npc) {
  // A side past the weight table (255) has put no weight anywhere.
  if (npc.Down != 0 || npc.Hidden != 0 || npc.Side >= kSideWeightSlots) return;
  // The division drops the remainder: a team weight of 6038 gives 60 and the unit is added, 6039
  // gives 61 and it is not.
  if (fight.CellAt(npc.CellY, npc.CellX).SideWeight[npc.Side] / 99 < 61)
    AddFootprintWeight(fight, 1, npc.CellY, npc.SizeClass, npc.Side, npc.CellX);
}

void ShowBuilding(int32_t npcSlot, int32_t hp, int32_t building) {
  if (TeamBattlePanel().Exists()) TeamBattlePanel().ShowBuildingDamage(npcSlot, hp, building);
}

// Keeps the unit slot of buildings 1..7; callers pass -1 when the building has fallen or left.
void SetBuildingSlot(int32_t building, int32_t npcSlot) {
  if (QM != nullptr && Within(building, 1, 7)) QM->Slots.SetFighterEntry(building, npcSlot);
}

void CancelOwnCommand(uint8_t mode) {
  TTeamBattlePanelHooks& panel = TeamBattlePanel();
  // Without a panel nothing happens at all, so the battle's current command is not cancelled
  // either.
  if (!panel.Exists()) return;
  if (QM_Fight != nullptr) CancelCommand(*QM_Fight);
  panel.SetCommandMode(mode);
}

// Map 17002 starts number kFirstTeamBattleNumber + 100, and map 17128 starts 1712800. A map
// outside these lists starts nothing.
void StartBattleByMap(int32_t map) {
  if (Within(map, 17001, 17003)) {
    InjectTeamBattleStart(static_cast<uint32_t>(kFirstTeamBattleNumber + 100 * (map - 17001)));
  } else if (map == 17128 || map == 17129 || Within(map, 17164, 17172) || map == 17174 || map == 17175 ||
             Within(map, 17316, 17333) || Within(map, 17339, 17341)) {
    InjectTeamBattleStart(static_cast<uint32_t>(map) * 100);
  }
}

void BumpCounter(int32_t slot) {
  if (QM != nullptr) QM->Slots.SetValue(slot, QM->Slots.Value(slot) + 1);
}

// The art's effect of sub-code 24 (players only).
void ArtEffect(int32_t art, bool ownActor) {
  TTeamBattleWorld& world = TeamBattleWorld();
  switch (art) {
    case 4083:
    case 4100:
    case 4117:
      world.StartBattleWeather(8, 2, false);
      world.PlaySound("sound004");
      break;
    case 4093:
    case 4109:
      world.StartBattleWeather(7, 2, false);
      world.PlaySound("lighten");
      break;
    case 4118:
      world.StartBattleWeather(9, 2, true);
      world.PlaySound("sound002");
      break;
    case 4090:
      BumpCounter(kTeamCounterC);
      world.PlaySound("Ammu08");
      break;
    case 4098:
      if (QM != nullptr) {
        QM->FrameCounters.TimedShow = 1;
        QM->FrameCounters.TimedShowStart = MillisecondsSinceStart64();
      }
      BumpCounter(kTeamCounterF);
      break;
    case 4089:
    case 4091:
    case 4157:
    case 4253:
      // Other players' arts reach this point too; without the test they would cancel the own
      // player's command.
      if (ownActor) CancelOwnCommand(0);
      break;
    default:
      break;
  }
}

// Writes the same cell as three column and row pairs at 0/1, 3/4 and 6/7; entries 2 and 5 are left
// as they were.
void AimAt(Human& h, uint16_t column, uint16_t row) {
  const auto c = static_cast<uint8_t>(column);
  const auto r = static_cast<uint8_t>(row);
  h.ActionDetail[0] = h.ActionDetail[3] = h.ActionDetail[6] = c;
  h.ActionDetail[1] = h.ActionDetail[4] = h.ActionDetail[7] = r;
}

struct GroundEffectSlot {
  int32_t art, slot, figure;
};
// Slots count from 1, while the effect records are indexed from 0. Arts 4158 and 4254 share slot
// 5, so placing one replaces the other.
constexpr GroundEffectSlot kGroundEffects[] = {{4086, 1, 60267}, {4102, 2, 60269}, {4106, 3, 60270},
                                               {4116, 4, 60271}, {4158, 5, 60269}, {4254, 5, 60269}};

// A 32-bit value of a unit's 20-byte status block.
int32_t StatusInt(const char* status, size_t at) {
  return LeInt32(status + at);
}

// A bodyguard that came with its owner among the present heroes stands in for it on the owner's cell;
// an own hero hidden behind it takes its weight off its cell first (it puts it back when the bodyguard
// leaves).
void AttachBodyguard(TQM_Fight& fight, int32_t slot) {
  const Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
  if (npc.Number != kBodyguardKind || npc.OwnerSlot < 0) return;
  if (npc.OwnerSlot == 0) LiftWeight(fight, fight.CampOne[0], 0);
  LinkProxy(fight, slot);
}

// Null means that the art leaves no ground effect; both callers then change nothing.
const GroundEffectSlot* GroundEffectOf(int32_t art) {
  for (const GroundEffectSlot& g : kGroundEffects)
    if (g.art == art) return &g;
  return nullptr;
}

}  // namespace

void NoteLevelUpEffect() {
  BumpCounter(kTeamCounterD);
}

void TakeHeroTeam(int32_t record) {
  if (QM_Fight == nullptr) return;
  const TeamBattleHero& hero = TeamBattleHeroAt(record);
  if (Human* h = PlayerCombatant(*QM_Fight, hero.PersonId)) h->Side = hero.Team;
}

// Copies the values without flash, life difference or down check; LifeValues is the branch that
// does these for a change in battle.
void TakeHeroLife(int32_t record) {
  if (QM_Fight == nullptr) return;
  const TeamBattleHero& hero = TeamBattleHeroAt(record);
  if (Human* h = PlayerCombatant(*QM_Fight, hero.PersonId)) {
    h->Life = hero.Hp;
    h->MaxLife = hero.HpMax;
  }
}

void TeamBattleStart(TTeamBody& in) {
  // Runs before the body is read, because the panel is bound from these tables at the end. A data
  // file that is too short throws here, before any hero is created.
  LoadTeamBattleDataFiles();
  const uint8_t mode = in.Byte();
  TTeamBattleWorld& world = TeamBattleWorld();
  if (mode == 1) {
    InjectTeamBattleStart(kFirstTeamBattleNumber);
    world.SetOwnHeroChosen(false);
  } else if (Within(mode, 2, 6)) {
    // A negative map number is held at 0 so that the unsigned conversion cannot turn it into a
    // huge battle number. Modes outside 1..6 start nothing, yet their hero entries are still read.
    InjectTeamBattleStart(static_cast<uint32_t>(std::max(world.OwnMapNumber(), 0)) * 100);
  }
  while (!in.Empty()) HeroEntry(in, false, false);
  AfterHeroesCreated();
  // Binding waits until the entries are in the records and the combatants exist.
  if (const std::optional<int32_t> own = OwnHeroRecord()) BindPanelToOwnHero(*own, true);
}

// Entries here carry the item block that the start message lacks. The camps are recounted once
// after the last entry, not for each hero.
void HeroesJoin(TTeamBody& in, bool rebind) {
  while (!in.Empty()) HeroEntry(in, true, rebind);
  AfterHeroesCreated();
}

void OwnHeroReenters(TTeamBody& in) {
  const uint16_t column = in.Word();
  const uint16_t row = in.Word();
  const uint8_t flag = in.Byte();
  TTeamBattleWorld& world = TeamBattleWorld();
  const int32_t map = world.OwnMapNumber();
  // The battle is started before QM_Fight is tested, so a battle created by the start is already
  // seen below.
  StartBattleByMap(map);
  if (MansionMap(map) && QM != nullptr && QM_Fight != nullptr && QM_Fight->WarKind == 19)
    LoadTwelvePicturesInto(QM->Slots);
  const std::optional<int32_t> own = OwnHeroRecord();
  if (!own || QM_Fight == nullptr) return;
  TQM_Fight& fight = *QM_Fight;
  TeamBattleHero& hero = TeamBattleHeroAt(*own);
  // CreateHeroCombatant takes the position from the record, not from the message, so the new cell
  // must be stored there first.
  hero.CellX = column;
  hero.CellY = row;
  fight.CampOne[0].HeroNo = static_cast<uint8_t>(*own);
  fight.AutoMode = flag == 1 ? 1 : 0;
  // The units drop their target and current action, so none goes on acting against the own hero's
  // earlier position.
  for (Human& npc : fight.CampTwo) {
    if (!npc.InUse) continue;
    npc.TargetIndex = -1;
    npc.ArtId = 0;
    npc.ActionKind = 0;
  }
  CreateHeroCombatant(fight, *own);
  BattleSurroundings().SetDirectorRosterChanged();
  RecountAfterChange(fight);
}

void LifeValues(TTeamBody& in) {
  TTeamBattleWorld& world = TeamBattleWorld();
  const int32_t map = world.OwnMapNumber();
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const int32_t life = in.Int();
    if (QM_Fight == nullptr) continue;
    TQM_Fight& fight = *QM_Fight;
    if (!IsTeamBattleUnitId(id)) {
      Human* h = PlayerCombatant(fight, id);
      if (h == nullptr) continue;
      fight.RebuildFighters = 1;
      // A combatant without life ignores further values, and its record does too; coming back
      // takes a new hero entry.
      if (h->Life < 1) continue;
      h->HurtFlash = life < h->Life ? 1 : 0;
      h->HealFlash = life > h->Life ? 1 : 0;
      // Old minus new, taken before Life is overwritten: a fall from 500 to 380 gives 120, a rise
      // from 380 to 400 gives -20.
      h->HpDelta = h->Life - life;
      h->HpDeltaTimer = 1;
      h->Life = life;
      if (const int32_t record = TeamBattleHeroOfId(id); record != 0) TeamBattleHeroAt(record).Hp = life;
      // A life above the known maximum raises the maximum, so life never exceeds it here.
      h->MaxLife = std::max(h->MaxLife, life);
      MarkFighterDown(fight, SlotOf(fight, *h, false), 1);
      continue;
    }
    Human* npc = UnitCombatant(fight, id);
    if (npc == nullptr || npc->Life < 1) continue;
    const int32_t slot = SlotOf(fight, *npc, true);
    npc->HurtFlash = life < npc->Life ? 1 : 0;
    npc->HealFlash = life > npc->Life ? 1 : 0;
    if (const int32_t building = BuildingOf(npc->Number, map); building != 0) {
      if (npc->Number == kMansionKind && life < npc->Life) {
        const uint32_t now = MillisecondsSinceStart();
        // The unsigned difference stays right when the 32-bit tick wraps: from 4294967000 to 9800
        // it is 10096, which is over 10000, so the notice appears.
        if (now - LastMansionNotice > kMansionNoticeMs) {
          LastMansionNotice = now;
          world.PostTicker(GB("「总督府」遭受攻击！"), 1);
        }
      }
      if (life < 1) SetBuildingSlot(building, -1);
      // The building number is passed on only for map 17340; on the other building maps the panel
      // receives 0.
      ShowBuilding(slot, life, map == kTowerMap ? building : 0);
    }
    npc->HpDelta = npc->Life - life;
    npc->HpDeltaTimer = 1;
    npc->Life = life;
    // A falling unit's weight leaves its cells with its own team (MarkFighterDown).
    MarkFighterDown(fight, slot, 2);
    // A fallen unit loses its effect flags at once, without waiting for the message that removes
    // it.
    if (life < 1) npc->EffectFlags.fill(0);
  }
}

void InnerForceValues(TTeamBody& in) {
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const int32_t value = in.Int();
    if (QM_Fight != nullptr)
      if (Human* h = AnyCombatant(*QM_Fight, id)) h->InnerForce = value;
    // The record takes the value even when there is no battle or the hero is not in it.
    if (const int32_t record = TeamBattleHeroOfId(id); record != 0) TeamBattleHeroAt(record).Mp = value;
  }
}

// 19 (sight) and 20 (tempo): an id that names no present player combatant takes only its 4 bytes.
void StepValues(TTeamBody& in, uint8_t sub) {
  while (!in.Empty()) {
    const int32_t id = in.Int();
    Human* h = QM_Fight != nullptr ? PlayerCombatant(*QM_Fight, id) : nullptr;
    // The value is read only after this test. Reading it earlier, as the other list branches do,
    // would misalign the rest of the body when an id is unknown.
    if (h == nullptr) continue;
    const int32_t record = TeamBattleHeroOfId(id);
    if (sub == 19) {
      const uint8_t sight = in.Byte();
      if (record != 0) TeamBattleHeroAt(record).Sight = sight;
      h->Sight = sight;
    } else {
      // The tempo is a word, while sight is a byte. It is kept in the hero record only; the
      // combatant just begins its steps again.
      const uint16_t tempo = in.Word();
      if (record != 0) TeamBattleHeroAt(record).Tempo = tempo;
      RestartSteps(*h);
    }
  }
}

void Walks(TTeamBody& in) {
  TTeamBattleWorld& world = TeamBattleWorld();
  const int32_t map = world.OwnMapNumber();
  const int32_t ownId = world.OwnPersonId();
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const uint16_t fromColumn = in.Word();
    const uint16_t fromRow = in.Word();
    const uint16_t toColumn = in.Word();
    const uint16_t toRow = in.Word();
    // The target is checked even without a battle, since the marker and shop steps below use it
    // too. The from-cell is checked only where a player's walk uses it.
    CheckCell(toRow, toColumn);
    if (QM_Fight != nullptr) {
      TQM_Fight& fight = *QM_Fight;
      if (!IsTeamBattleUnitId(id)) {
        // The controlled fighter walks by itself: slots from 1 only.
        if (Human* h = PlayerCombatant(fight, id, 1)) {
          // The walk starts from the message's from-cell, whose weight it takes off.
          CheckCell(fromRow, fromColumn);
          RevealAround(fight, fromColumn, fromRow, h->Side, h->Sight);
          h->CellX = static_cast<uint8_t>(fromColumn);
          h->CellY = static_cast<uint8_t>(fromRow);
          const int32_t slot = SlotOf(fight, *h, false);
          StartWalkTo(fight, *h, 1, slot, 0, static_cast<uint8_t>(toRow), static_cast<uint8_t>(toColumn));
          h->ActionPhase = 0;
          PlaceProxyAtOwner(fight, slot);
          // Puts the weight on the cell the fighter holds after StartWalkTo; a fallen or hidden
          // one gets none, in keeping with LiftWeight.
          if (h->Down == 0 && h->Hidden == 0) AddFootprintWeight(fight, 1, h->CellY, 0, h->Side, h->CellX);
          fight.CampOneChanged = 1;
        }
      } else if (Human* npc = UnitCombatant(fight, id)) {
        // A unit walks from its own cell; the message's from-cell is not used.
        RevealAround(fight, npc->CellX, npc->CellY, npc->Side, npc->Sight);
        StartWalkTo(fight, *npc, 2, SlotOf(fight, *npc, true), npc->SizeClass, static_cast<uint8_t>(toRow),
                    static_cast<uint8_t>(toColumn));
        npc->ActionPhase = 0;
        // Must follow StartWalkTo, because PutUnitWeight reads the unit's current cell.
        PutUnitWeight(fight, *npc);
        fight.CampTwoChanged = 1;
      }
    }
    // The marker moves to the target at once, also when no battle exists or the person is not a
    // combatant.
    if (!IsTeamBattleUnitId(id) && !IsSecondFamilyMap(map)) SetMemberMarker(id, toColumn, toRow, map);
    if (id != ownId) continue;
    // The shop depends on the cell the own hero walks to, not on the one it leaves; a negative
    // kind means no shop there.
    const int32_t shop = ShopKindAt(map, toColumn, toRow);
    if (shop < 0) continue;
    // Command mode 2 is set before the shop opens, and a command in progress is cancelled, unless
    // the panel is already in that mode. The shop opens without a panel too.
    if (TeamBattlePanel().Exists() && TeamBattlePanel().CommandMode() != 2) CancelOwnCommand(2);
    world.OpenShop(static_cast<uint8_t>(shop));
  }
}

void ArtUse(TTeamBody& in) {
  const int32_t id = in.Int();
  const uint16_t art = in.Word();
  in.Word();  // the actor's cell is the combatant's own
  in.Word();
  const uint16_t targetColumn = in.Word();
  const uint16_t targetRow = in.Word();
  // Id 0 is ruled out so that a missing own person, also numbered 0, does not count as a match.
  const bool own = id != 0 && id == TeamBattleWorld().OwnPersonId();
  Human* h = QM_Fight != nullptr ? AnyCombatant(*QM_Fight, id) : nullptr;
  if (h == nullptr) return;
  h->ActionKind = 3;
  h->ArtId = art;
  h->ArtLevel = 1;
  AimAt(*h, targetColumn, targetRow);
  // Units restart both phase and gauge and stop here, so the weather, sounds and counters of
  // ArtEffect belong to players alone.
  if (IsTeamBattleUnitId(id)) {
    h->ActionPhase = 0;
    h->ActionGauge = 0;
    return;
  }
  // The controlled fighter's phase is left as it stands; only the other players' actions start
  // from phase 0.
  if (h != &QM_Fight->CampOne[0]) h->ActionPhase = 0;
  if (own && TeamBattlePanel().Exists()) TeamBattlePanel().NoteSkillUsed(art);
  ArtEffect(art, own);
}

void PlainAttack(TTeamBody& in) {
  const int32_t id = in.Int();
  const uint16_t column = in.Word();
  const uint16_t row = in.Word();
  const uint8_t facing = in.Byte();
  Human* h = QM_Fight != nullptr ? AnyCombatant(*QM_Fight, id) : nullptr;
  if (h == nullptr) return;
  const bool unit = IsTeamBattleUnitId(id);
  // Units and players use different action kinds for the same attack, art 8012 at level 1.
  h->ActionKind = unit ? 2 : 3;
  h->ArtId = 8012;
  h->ArtLevel = 1;
  AimAt(*h, column, row);
  // A facing above 7 leaves the present one unchanged.
  if (facing <= 7) h->Facing = facing;
  if (unit)
    h->ActionGauge = 0;
  else if (h != &QM_Fight->CampOne[0])
    h->ActionPhase = 0;
}

void Miss(TTeamBody& in) {
  const int32_t id = in.Int();
  Human* h = QM_Fight != nullptr ? AnyCombatant(*QM_Fight, id) : nullptr;
  if (h == nullptr) return;
  h->HitText.assign(GB("未命中"));
  // The text position is fixed from where the fighter is drawn now: screen position 300, 200 puts
  // it at 410, 188.
  h->HitTextX = h->ScreenX + 110;
  h->HitTextY = h->ScreenY - 12;
  h->ShowHitText = 1;
}

void SetOntoCell(TTeamBody& in) {
  const int32_t id = in.Int();
  const uint16_t column = in.Word();
  const uint16_t row = in.Word();
  CheckCell(row, column);
  if (QM_Fight == nullptr) return;
  TQM_Fight& fight = *QM_Fight;
  const bool unit = IsTeamBattleUnitId(id);
  Human* h = AnyCombatant(fight, id);
  if (h == nullptr) return;
  // The weight comes off while CellX and CellY still name the old cell; after the assignments
  // below it would be taken from the wrong one.
  LiftWeight(fight, *h, unit ? h->SizeClass : 0);
  h->CellX = static_cast<uint8_t>(column);
  h->CellY = static_cast<uint8_t>(row);
  StandOnCell(fight, *h);
  if (unit) {
    PutUnitWeight(fight, *h);
    fight.CampTwoChanged = 1;
    return;
  }
  if (h->Down == 0 && h->Hidden == 0) AddFootprintWeight(fight, 1, h->CellY, 0, h->Side, h->CellX);
  fight.CampOneChanged = 1;
  if (id == TeamBattleWorld().OwnPersonId()) {
    ClearSeenMarks(fight);
    const BattleCell& cell = fight.CellAt(row, column);
    // The view's corner is set off from the cell's point: point 1000, 700 gives 919, 609.
    CenterView(fight, cell.PointX - 81, cell.PointY - 91);
  }
}

void ItemsOnCells(TTeamBody& in) {
  while (!in.Empty()) {
    const uint16_t item = in.Word();
    const uint16_t column = in.Word();
    const uint16_t row = in.Word();
    const uint8_t flag = in.Byte();
    CheckCell(row, column);
    if (QM_Fight == nullptr) continue;
    BattleCell& cell = QM_Fight->CellAt(row, column);
    // An entry overwrites what the cell held before, so each cell carries one item.
    cell.ItemId = item;
    cell.ItemKind = flag;
    QM_Fight->CellItemsChanged = 1;
  }
}

void ItemPickedUp(TTeamBody& in) {
  const int32_t id = in.Int();
  const uint16_t item = in.Word();
  const uint16_t column = in.Word();
  const uint16_t row = in.Word();
  CheckCell(row, column);
  if (QM_Fight == nullptr) return;
  TQM_Fight& fight = *QM_Fight;
  Human* h = PlayerCombatant(fight, id);
  // Nothing is removed when the id names no present player, so the item then stays on its cell.
  if (h == nullptr) return;
  if (h == &fight.CampOne[0]) TeamBattleWorld().PostTicker(GB("捡到") + TeamBattleWorld().ItemName(item), 0);
  BattleCell& cell = fight.CellAt(row, column);
  // The cell is emptied whatever it holds; the item number in the message serves only for the
  // ticker text.
  cell.ItemId = cell.ItemValue = 0;
  cell.ItemKind = 0;
  fight.CellItemsChanged = 1;
}

void AutomaticMode(TTeamBody& in) {
  const uint8_t flag = in.Byte();
  if (QM_Fight == nullptr) return;
  // Any flag other than 1 switches the mode off. In both cases the units give up their target and
  // action.
  QM_Fight->AutoMode = flag == 1 ? 1 : 0;
  for (Human& npc : QM_Fight->CampTwo) {
    if (!npc.InUse) continue;
    npc.TargetIndex = -1;
    npc.ActionKind = 0;
  }
}

void CombatantLeaves(TTeamBody& in) {
  const int32_t id = in.Int();
  if (QM_Fight == nullptr) return;
  TQM_Fight& fight = *QM_Fight;
  TTeamBattleWorld& world = TeamBattleWorld();
  const int32_t map = world.OwnMapNumber();
  if (!IsTeamBattleUnitId(id)) {
    Human* h = PlayerCombatant(fight, id);
    if (h == nullptr) return;
    // The trail and the weight are both handled before the clearing, which resets the cell and
    // hides the combatant.
    RecordTrail(fight, 1, SlotOf(fight, *h, false));
    LiftWeight(fight, *h, 0);
    ClearPlayerCombatant(*h);
    ClearMemberMarker(id);
    if (IsSecondFamilyMap(map) && id == world.OwnPersonId() && TeamBattleHeroOfId(id) != 0) {
      // ClearPlayerCombatant leaves the effect flags alone, so on these maps the own hero's flags
      // and the icons showing them are cleared separately.
      fight.CampOne[0].EffectFlags.fill(0);
      if (TeamBattlePanel().Exists()) TeamBattlePanel().ClearStateIcons();
    }
  } else {
    Human* npc = UnitCombatant(fight, id);
    if (npc == nullptr) return;
    const int32_t slot = SlotOf(fight, *npc, true);
    RecordTrail(fight, 2, slot);
    LiftWeight(fight, *npc, npc->SizeClass);
    // The partner link and the building below depend on Number and the slot links, which the
    // clearing further down resets.
    if (npc->Number == kBodyguardKind) ForgetPartner(fight, slot);
    if (const int32_t building = BuildingOf(npc->Number, map); building != 0) {
      SetBuildingSlot(building, -1);
      ShowBuilding(slot, 0, building);
    }
    ClearPlayerCombatant(*npc);
    npc->EffectFlags.fill(0);
  }
  RecountAfterChange(fight);
}

void OwnHeroWatches() {
  if (QM_Fight == nullptr) return;
  TQM_Fight& fight = *QM_Fight;
  Human* h = PlayerCombatant(fight, TeamBattleWorld().OwnPersonId());
  if (h == nullptr) return;
  RecordTrail(fight, 1, SlotOf(fight, *h, false));
  // Has to precede Hidden = 1, since LiftWeight skips hidden combatants and the weight would stay
  // on the cell.
  LiftWeight(fight, *h, 0);
  // InUse and the id are kept, so later messages still find this combatant.
  h->Hidden = 1;  // watches: stays present, occupies nothing
  h->Side = 0;
  h->CellX = h->CellY = 0;
  h->ScreenX = h->ScreenY = h->DestX = h->DestY = 0;
  fight.ViewMode = 6;
  DisarmAlert(fight);
  RecountAfterChange(fight);
}

// The body runs at least once: the single form reads exactly one entry, and a list with no entry
// raises ERangeError.
void PlaceGroundEffects(TTeamBody& in, bool list) {
  do {
    const uint16_t column = in.Word();
    const uint16_t row = in.Word();
    const uint16_t art = in.Word();
    const uint8_t value = in.Byte();
    const GroundEffectSlot* g = GroundEffectOf(art);
    // `continue` goes to the loop condition, so an unknown art is skipped and a list carries on
    // with its next entry.
    if (g == nullptr || QM == nullptr) continue;
    // Art 4106 fills the record at index 2 with figure 60270, its cell and the value.
    QM->Slots.EffectRecord(g->slot - 1).Values = {g->figure, column, row, value, 0, 0};
  } while (list && !in.Empty());
}

void RemoveGroundEffect(TTeamBody& in) {
  // The two words before the art are passed over; the art alone decides which record is emptied.
  in.Word();
  in.Word();
  const uint16_t art = in.Word();
  const GroundEffectSlot* g = GroundEffectOf(art);
  if (g != nullptr && QM != nullptr) QM->Slots.EffectRecord(g->slot - 1) = {};
}

void UnitEnters(TTeamBody& in) {
  const int32_t id = in.Int();
  const uint8_t team = in.Byte();
  const uint8_t column = in.Byte();
  const uint8_t row = in.Byte();
  const uint8_t facing = in.Byte();
  in.Byte();
  const uint8_t sight = in.Byte();
  const int32_t owner = in.Int();
  const char* status = in.Take(20);
  if (QM_Fight == nullptr || !IsTeamBattleUnitId(id)) return;
  const int32_t slot = TeamBattleUnitSlot(id);
  if (slot >= TQM_Fight::kCampSize) return;
  CheckCell(row, column);
  TQM_Fight& fight = *QM_Fight;
  Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
  // Comes first because the building lookup and the bodyguard test below depend on npc.Number.
  const NpcRecord& definition = TakeNpcDefinition(fight, slot, id);
  npc.InUse = 1;
  npc.Down = 0;
  npc.Hidden = 0;
  const int32_t map = TeamBattleWorld().OwnMapNumber();
  if (const int32_t building = BuildingOfAnyMap(npc.Number); building != 0) SetBuildingSlot(building, slot);
  // On maps without buildings each arrival empties the table, including an entry the line above
  // may just have made.
  if (!MansionMap(map) && map != kTowerMap && QM != nullptr) QM->Slots.ClearFighterTable();
  TakeNpcShape(fight, slot, definition);
  npc.Side = team;
  RaiseMaxSide(fight, team);
  npc.CellX = column;
  npc.CellY = row;
  if (facing <= 7) npc.Facing = facing;
  npc.Sight = sight;
  RestartSteps(npc);
  npc.OwnerId = owner;
  // Stays -1 when the unit has no owner, the owner's id is 200000000 or more, or the owner is not
  // among the present players.
  npc.OwnerSlot = -1;
  if (owner != 0 && owner < 200000000)
    if (Human* o = PlayerCombatant(fight, owner)) npc.OwnerSlot = SlotOf(fight, *o, false);
  // Needs OwnerSlot, so it follows the owner search, and it runs before the unit is stood on its
  // cell.
  AttachBodyguard(fight, slot);
  StandOnCell(fight, npc);
  npc.Life = StatusInt(status, 0);
  npc.MaxLife = StatusInt(status, 8);
  // Adding the view offset turns the screen position back into the field point that CenterView
  // takes.
  if (npc.Number == kBodyguardKind && npc.OwnerSlot == 0)
    CenterView(fight, npc.ScreenX + fight.ViewX, npc.ScreenY + fight.ViewY);
  NoteEnemyArrival(fight, team);
  InitAndCopyFighterAI(fight, slot);
  MarkFighterDown(fight, slot, 2);
  // Follows MarkFighterDown and the placing, because PutUnitWeight reads Down and the unit's cell.
  PutUnitWeight(fight, npc);
  RecountAfterChange(fight);
}

void UnitLives(TTeamBody& in) {
  // Eight entries let building numbers 1..7 serve as indexes; entry 0 is unused, and -1 means that
  // no living unit was reported.
  std::array<int32_t, 8> aliveSlot;
  aliveSlot.fill(-1);
  std::array<int32_t, 8> aliveLife{};
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const char* status = in.Take(20);
    if (QM_Fight == nullptr) continue;
    Human* npc = UnitCombatant(*QM_Fight, id);
    if (npc == nullptr) continue;
    npc->Life = StatusInt(status, 0);
    npc->MaxLife = StatusInt(status, 8);
    const int32_t building = BuildingOfAnyMap(npc->Number);
    if (building != 0 && npc->Life > 0) {
      aliveSlot[static_cast<size_t>(building)] = SlotOf(*QM_Fight, *npc, true);
      aliveLife[static_cast<size_t>(building)] = npc->Life;
    }
  }
  if (!TeamBattlePanel().Exists()) return;
  const int32_t map = TeamBattleWorld().OwnMapNumber();
  // Only the buildings of the own map are shown. If on map 17002 the message reports just kind
  // 60329 with life 900, building 2 shows 900 and building 3 shows 0 with slot 0.
  std::vector<int32_t> shown;
  if (map == 17001) shown = {1};
  if (map == 17002) shown = {2, 3};
  if (map == 17003) shown = {4, 5};
  if (map == kTowerMap) shown = {6, 7};
  for (const int32_t b : shown) {
    const int32_t slot = aliveSlot[static_cast<size_t>(b)];
    if (slot >= 0)
      ShowBuilding(slot, aliveLife[static_cast<size_t>(b)], b);
    else
      ShowBuilding(0, 0, b);
  }
}

void RestartOwnSteps() {
  if (QM_Fight == nullptr) return;
  Human& own = QM_Fight->CampOne[0];
  // Slot 0 may be empty or hold someone else, and then nothing is restarted.
  if (!own.InUse || own.Id != TeamBattleWorld().OwnPersonId()) return;
  if (BattleSurroundings().IsSpecialBattleMode()) QM_Fight->ReadyPrompt = 1;
  RestartSteps(own);
}

void UnitEffectFlags(TTeamBody& in) {
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const char* numbers = in.Take(12);
    Human* npc = QM_Fight != nullptr ? UnitCombatant(*QM_Fight, id) : nullptr;
    if (npc == nullptr) continue;
    // The twelve numbers are the unit's whole set, so a flag that is not listed goes off.
    npc->EffectFlags.fill(0);
    for (size_t i = 0; i < 12; ++i) {
      const auto n = static_cast<uint8_t>(numbers[i]);
      // Numbers outside 1..74 are passed over: 5, 74, 90 and 0 switch on flags 5 and 74 only. The
      // unsigned cast above keeps a byte such as 200 from reading as negative.
      if (Within(n, 1, 74)) npc->EffectFlags[n] = 1;
    }
  }
}
