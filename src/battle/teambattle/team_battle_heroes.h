// The hero table of the team battle (battle kind 19): 14 TeamBattleHero records of 298 bytes, filled
// by message 252 and read by the panel, the battle-map shop and the battle state; the fixed hero tables
// (names, figures, hero-choice NPC kinds) and the person-id rules of the team battle messages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 1)
// One state of a hero: kind (1 skill effect, 2 item effect, 3 other), state id, effect-flag index 1..74.
struct HeroStateEntry {
  uint8_t Kind;
  uint16_t StateId;
  uint8_t EffectIndex;
  std::array<uint8_t, 2> Spare;
};
static_assert(sizeof(HeroStateEntry) == 6);

// One item cell of a hero: item id (0 empty) and count.
struct HeroItemSlot {
  uint16_t ItemId;
  uint8_t Count;
};
static_assert(sizeof(HeroItemSlot) == 3);

struct TeamBattleHero {
  std::array<uint8_t, 132> Reserved;  // only ever cleared
  // Block A (132..179).
  uint8_t Level;
  uint8_t HeroKind;  // 1..51; 0 not chosen yet
  uint8_t Team;
  uint8_t Sight;
  uint16_t Tempo;
  std::array<uint8_t, 2> Unused138;
  uint16_t DamageMin, DamageMax, Armour, Strength, Agility, Intelligence;
  int16_t DamageBonus, ArmourBonus, StrengthBonus, AgilityBonus, IntelligenceBonus;
  int32_t Experience;
  int32_t ExperienceMax;
  int32_t Gold;
  std::array<uint8_t, 4> SkillLevels;  // learnt level 0..5 of skills 1..4
  uint8_t AllAbilityPoints;
  uint8_t FreePoints;
  // Block B (180..195).
  int32_t Hp, HpMax, Mp, MpMax;
  // Block C (196..203).
  uint16_t CellX, CellY;
  std::array<uint8_t, 4> Unused200;
  // Block S (204..275) and block I (276..293).
  std::array<HeroStateEntry, 12> States;
  std::array<HeroItemSlot, 6> Items;
  int32_t PersonId;  // 0: free record
};
#pragma pack(pop)
static_assert(sizeof(TeamBattleHero) == 298);
static_assert(offsetof(TeamBattleHero, Level) == 132);
static_assert(offsetof(TeamBattleHero, HeroKind) == 133);
static_assert(offsetof(TeamBattleHero, Tempo) == 136);
static_assert(offsetof(TeamBattleHero, DamageMin) == 140);
static_assert(offsetof(TeamBattleHero, DamageBonus) == 152);
static_assert(offsetof(TeamBattleHero, Experience) == 162);
static_assert(offsetof(TeamBattleHero, Gold) == 170);
static_assert(offsetof(TeamBattleHero, SkillLevels) == 174);
static_assert(offsetof(TeamBattleHero, FreePoints) == 179);
static_assert(offsetof(TeamBattleHero, Hp) == 180);
static_assert(offsetof(TeamBattleHero, CellX) == 196);
static_assert(offsetof(TeamBattleHero, States) == 204);
static_assert(offsetof(TeamBattleHero, Items) == 276);
static_assert(offsetof(TeamBattleHero, PersonId) == 294);

// The raw blocks the messages copy over a record: (offset, size).
struct HeroBlock {
  size_t Offset;
  size_t Size;
};
inline constexpr HeroBlock kHeroBlockA{132, 48};
inline constexpr HeroBlock kHeroBlockB{180, 16};
inline constexpr HeroBlock kHeroBlockC{196, 8};
inline constexpr HeroBlock kHeroBlockS{204, 72};
inline constexpr HeroBlock kHeroBlockI{276, 18};

// The block's field of the record cleared, then the block's bytes copied over it; `bytes` holds at least
// the block's size (the caller has checked).
void CopyHeroBlock(TeamBattleHero& hero, HeroBlock block, const char* bytes);

inline constexpr int32_t kTeamBattleHeroCount = 14;
inline constexpr int32_t kHeroKinds = 51;

// The table, records 1..14 (1..7 the first team, 8..14 the second).
extern std::array<TeamBattleHero, kTeamBattleHeroCount> TeamBattleHeroes;
// Record 1..14; ERangeError for any other number.
TeamBattleHero& TeamBattleHeroAt(int32_t number);
// The number 1..14 of the record holding the person id, 0 when none (and for id 0).
int32_t TeamBattleHeroOfId(int32_t personId);
// Every record cleared to zero (all free).
void ClearTeamBattleHeroes();

// Person ids of the team battle messages: below 100,000,000 a player's hero; from 100,000,000 a unit or
// building of the battle state, whose NPC slot is (id mod 100,000,000) div 100,000 (0..999: slots from
// 250 on name no combatant).
inline constexpr int32_t kTeamBattleUnitIdBase = 100000000;
inline bool IsTeamBattleUnitId(int32_t id) {
  return id >= kTeamBattleUnitIdBase;
}
inline int32_t TeamBattleUnitSlot(int32_t id) {
  return (id % kTeamBattleUnitIdBase) / 100000;
}

// The fixed hero tables, for hero kinds 1..51 in order: the figure a hero's combatant is drawn with and
// the NPC kind that stands for the hero on the hero-choice maps; the display names (entry 0 the random
// hero), in code page 936.
inline constexpr std::array<int32_t, kHeroKinds> HeroFigures = {
    10684, 10680, 10690, 10692, 10694, 10695, 10687, 10505, 10693, 10691, 10682, 10688, 10692,
    10694, 10695, 10724, 10732, 10690, 10738, 10726, 10725, 10744, 10741, 10746, 10745, 10739,
    10751, 10731, 10742, 10753, 10752, 10736, 10743, 10740, 10735, 10754, 10734, 10747, 10723,
    10749, 10724, 10690, 10725, 10744, 10741, 10745, 10754, 10734, 10747, 10723, 10749};

inline constexpr std::array<int32_t, kHeroKinds> HeroSelectionNpcKinds = {
    60257, 60255, 60254, 60252, 60251, 60253, 60256, 60261, 60258, 60259, 60260, 20262, 60252,
    60251, 60253, 60797, 60798, 60799, 60800, 60801, 60802, 60803, 60804, 60805, 60806, 60807,
    60808, 60809, 60810, 60811, 60812, 60813, 60814, 60815, 60816, 60817, 60818, 60819, 60820,
    60821, 60797, 60799, 60802, 60803, 60804, 60806, 60817, 60818, 60819, 60820, 60821};
const std::array<std::string, kHeroKinds + 1>& HeroNames();

// Checked look-ups of the three tables by hero kind: outside its range an empty name and 0.
const std::string& HeroName(int32_t heroKind);
int32_t HeroFigure(int32_t heroKind);
int32_t HeroSelectionNpcKind(int32_t heroKind);
