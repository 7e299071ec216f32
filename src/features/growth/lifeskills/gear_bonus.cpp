// The advanced equipment bonus totals: the equipped pieces' attribute pairs and attribute words, the full
// sets, the charm items, the current arts, the defence timers and bonus levels; the ice totals; and the
// inventory window's panel that shows them.
#include "features/growth/lifeskills/gear_bonus.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

#include "actors/own/own_role.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "features/growth/martial/inner_force.h"
#include "features/kit/high_level_skill.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "media/item_table_view.h"
#include "ui/widget_text.h"

namespace {

using GearSkill = Tmav_HighLevelSkill;

// Fills the shared static totals of Tmav_HighLevelSkill from the own role and turns them into
// panel lines. Two separate recalculations do this: RecalcGearBonuses clears and rebuilds the
// attack and defence totals, RecalcWorkBonuses the two ice totals, so running one leaves the
// other's results standing. In each triple index 0 is sun, 1 moon and 2 star. BonusPanelLines
// reads the totals and adds a formation's bonus to local copies, so drawing does not change them.
constexpr int32_t kGearSlots = 9;
constexpr uint8_t kGearWordTransferClass = 11;
constexpr int32_t kGearIceWeaponSlot = 6;
constexpr int32_t kGearOneLineWrap = 400;
constexpr int32_t kGearIceWrap = 150;
constexpr int32_t kGearLineHeight = 16;

// Totals grow without a cap but never past the 32-bit range.
void GearAdd(int32_t& total, int64_t amount) {
  // The amount is 64-bit, so the sum cannot overflow 32 bits before it is limited: INT32_MAX plus
  // 5 stays INT32_MAX.
  total = static_cast<int32_t>(std::clamp<int64_t>(total + amount, INT32_MIN, INT32_MAX));
}

void GearAddAll(std::array<int32_t, 3>& totals, int64_t amount) {
  for (int32_t& total : totals) GearAdd(total, amount);
}

bool GearIsOneOf(int32_t value, std::initializer_list<int32_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The item of equipment slot 1..9 with its attribute word; item 0 for an empty slot or no role.
EquipSlot GearSlot(int32_t slot) {
  if (qo_Role == nullptr) return EquipSlot{0, 0, 0, 0};
  return qo_Role->EquipAt(slot);
}

// Tqo_Role.WearsFullSet: all seven pieces of the set (1 or 2) are in the equipment slots.
bool GearWearsFullSet(int32_t set) {
  // Row set - 1 is used without a range check, so a caller must pass 1 or 2.
  static constexpr std::array<std::array<uint16_t, 7>, 2> kGearSets = {{
      {20056, 22065, 23042, 24039, 25054, 26069, 27133},
      {20083, 22092, 23044, 24041, 25081, 26096, 27170},
  }};
  if (qo_Role == nullptr) return false;
  const auto& equipment = qo_Role->Equipment;
  return std::all_of(kGearSets[static_cast<size_t>(set - 1)].begin(),
                     kGearSets[static_cast<size_t>(set - 1)].end(), [&equipment](uint16_t piece) {
                       return std::any_of(equipment.begin(), equipment.end(),
                                          [piece](const EquipSlot& slot) { return slot.item == piece; });
                     });
}

// The item's definition as the item table's view holds it; zero bytes for an item it does not hold.
ItemDefinition GearDefinition(uint16_t item) {
  ItemDefinition definition{};
  const int32_t record = ItemRecordOfNumber(item);
  // The record number is checked at both ends before it serves as an index. An item left out keeps
  // the zeroed definition: its effect codes match no case in GearAddPairs and its transfer class
  // is not 11, so RecalcGearBonuses adds nothing from it.
  if (ItemTableView.records != nullptr && record >= 0 && record < ItemTableView.recordCount)
    std::memcpy(&definition, ItemTableView.records + static_cast<size_t>(record) * kItemDefinitionBytes,
                sizeof definition);
  return definition;
}

bool GearOwns(uint16_t item) {
  return qo_Role != nullptr && qo_Role->TestItemCount(item, 0, 1);
}

// The attribute pairs of a definition, added by their codes (the ice codes count in the ice totals).
void GearAddPairs(const ItemDefinition& definition) {
  std::array<int32_t, 3>& attack = GearSkill::Bonus.attack;
  std::array<int32_t, 3>& defence = GearSkill::DefenceTotals;
  for (const ItemEffectPair& pair : definition.Effects) {
    const int32_t value = pair.EffectValue;
    switch (pair.EffectCode) {
      case 47:
        GearAdd(GearSkill::Bonus.attackSum, value);
        break;
      case 48:
        GearAdd(GearSkill::Bonus.defenceSum, value);
        break;
      case 2101:
      case 2201:
      case 2301:
        // The hundreds of the code give the index: 2101 / 100 - 21 is 0 for sun, 2201 gives 1 for
        // moon and 2301 gives 2 for star.
        GearAdd(attack[static_cast<size_t>(pair.EffectCode / 100 - 21)], value);
        break;
      case 2102:
      case 2202:
      case 2302:
        GearAdd(defence[static_cast<size_t>(pair.EffectCode / 100 - 21)], value);
        break;
      case 2401:
      case 2601:
        GearAddAll(attack, value);
        break;
      case 2402:
      case 2602:
        GearAddAll(defence, value);
        break;
      default:
        break;
    }
  }
}

// The level of the first learnt art with the id that passes `accept` (0 when none does).
template <typename Accept>
int32_t GearArtLevel(uint16_t art, Accept accept) {
  // Art 0 counts as no art. Below, a record whose level is refused does not end the search, so a
  // later record with the same id may still pass.
  if (qo_Role == nullptr || art == 0) return 0;
  const Tqo_Role& role = *qo_Role;
  for (int32_t i = 0; i < role.ArtsInUse(); ++i) {
    const ArtRecord& record = role.Arts[static_cast<size_t>(i)];
    if (record.artId == art && accept(record.level)) return record.level;
  }
  return 0;
}

struct TGearWordFields {
  int32_t p, s, f, tier;
};
TGearWordFields GearWordFields(uint16_t word) {
  // The lowest two bits are not read. The word 0x416C splits into p 4, s 1, f 6 and tier 3.
  return {(word >> 12) & 0xF, (word >> 8) & 0xF, (word >> 4) & 0xF, (word >> 2) & 0x3};
}

// The ice bonus of one slot's attribute word.
void GearAddIceWord(int32_t slot, uint16_t word) {
  const TGearWordFields w = GearWordFields(word);
  // The slot decides here between ice attack and ice defence, while ApplyAttributeWord decides by
  // item kind. The tier is not consulted. In slot 6 the word 0xBC00 has p 11 and s 12, which gives
  // 5 + 5 = 10 ice attack.
  int32_t& target = slot == kGearIceWeaponSlot ? GearSkill::Bonus.iceAttack : GearSkill::Bonus.iceDefence;
  if (w.p == 11) GearAdd(target, 5);
  if (w.p == 12) GearAdd(target, 15);
  if (w.s == 12) GearAdd(target, 5);
  if (w.f == 11) GearAdd(target, 5);
  if (w.f == 12 && slot == kGearIceWeaponSlot) {
    GearAdd(GearSkill::Bonus.iceAttack, 20);
    GearAdd(GearSkill::Bonus.iceDefence, 100);
  }
}

// A battle formation in force on the own fighter: its code and level; false outside battles.
bool GearFormation(int32_t& code, int32_t& level) {
  if (QM_Fight == nullptr) return false;
  const Human& own = QM_Fight->CampOne[0];
  if (own.FormationFormed == 0) return false;
  code = own.FormationArt;
  level = own.FormationByte2;
  return true;
}

// The value right-aligned in `width` characters.
std::string GearValueText(int width, int64_t value) {
  return Format("%*s", width, std::to_string(value).c_str());
}

}  // namespace

void Tmav_HighLevelSkill::ClearBonusTotals() {
  Bonus = {};
  DefenceTotals.fill(0);
}

// Clearing first makes a repeated call give the same result instead of adding up. The mode reaches
// only ApplyAttributeWord; pairs, sets and charm items are added whatever it is.
void Tmav_HighLevelSkill::RecalcGearBonuses(uint8_t mode) {
  // Bonus is cleared field by field because it also holds the ice totals, which RecalcWorkBonuses
  // fills and which must survive here.
  Bonus.attack.fill(0);
  DefenceTotals.fill(0);
  Bonus.attackSum = 0;
  Bonus.defenceSum = 0;
  for (int32_t slot = 1; slot <= kGearSlots; ++slot) {
    const EquipSlot piece = GearSlot(slot);
    if (piece.item == 0 || ItemGearClass(piece.item) == 1) continue;
    const ItemDefinition definition = GearDefinition(piece.item);
    GearAddPairs(definition);
    if (definition.TransferClass == kGearWordTransferClass)
      ApplyAttributeWord(piece.item, piece.valueWord, mode);
  }
  if (GearWearsFullSet(1)) GearAddAll(DefenceTotals, 400);
  if (GearWearsFullSet(2)) GearAddAll(DefenceTotals, 30);
  for (size_t i = 0; i < 3; ++i) {
    if (GearOwns(static_cast<uint16_t>(58396 + i))) GearAdd(DefenceTotals[i], 100);
  }
  if (GearOwns(58404)) GearAddAll(DefenceTotals, 200);
  if (GearOwns(58405)) GearAddAll(DefenceTotals, 250);
  if (GearOwns(58406)) GearAddAll(DefenceTotals, 300);
  AddArtAndTimerBonuses();
}

void Tmav_HighLevelSkill::ApplyAttributeWord(uint16_t item, uint16_t word, uint8_t mode) {
  const uint8_t kind = GearDefinition(item).ItemKind;
  const bool weapon = kind < 10;
  if (!weapon && kind > 17) return;
  const TGearWordFields w = GearWordFields(word);
  // The tier opens the fields in turn: tier 1 reads p, tier 2 also s, tier 3 also f. On a weapon
  // with mode 0, the word 0x416C adds 15 (p 4), 5 (s 1) and 20 (f 6) to sun attack, 40 in all, and
  // 100 to sun defence.
  if (w.tier == 0) return;
  const int32_t sign = mode == 0 ? 1 : -1;
  std::array<int32_t, 3>& own = weapon ? Bonus.attack : DefenceTotals;
  // Sun, moon, star: values 1..3 of a field name them in that order.
  const auto add = [sign](std::array<int32_t, 3>& totals, int32_t which, int32_t amount) {
    GearAdd(totals[static_cast<size_t>(which)], int64_t{sign} * amount);
  };
  if (w.p >= 1 && w.p <= 3) add(own, w.p - 1, 5);
  if (w.p >= 4 && w.p <= 6) add(own, w.p - 4, 15);
  if (w.tier >= 2 && w.s >= 1 && w.s <= 3) add(own, w.s - 1, 5);
  if (w.tier == 3) {
    if (w.f >= 1 && w.f <= 3) add(own, w.f - 1, 5);
    if (weapon && w.f >= 6 && w.f <= 8) {
      add(Bonus.attack, w.f - 6, 20);
      add(DefenceTotals, w.f - 6, 100);
    }
  }
  // After a subtraction all six totals are floored at 0, since a weapon's f of 6 to 8 lowers
  // defence as well as attack. A total of 10 less 15 ends at 0.
  if (mode == 0) return;
  for (std::array<int32_t, 3>* totals : {&Bonus.attack, &DefenceTotals})
    for (int32_t& total : *totals) total = std::max(total, 0);
}

// Adds to whatever DefenceTotals holds and clears nothing, so it must follow the clearing in
// RecalcGearBonuses; a second call would count everything twice.
void Tmav_HighLevelSkill::AddArtAndTimerBonuses() {
  if (qo_Role != nullptr) {
    const uint16_t first = qo_Role->ArtInUse;
    if (GearIsOneOf(first, {3827, 4010, 4018, 4019, 4020, 4021, 4247})) {
      const int32_t level = GearArtLevel(first, [](uint16_t l) { return l > 100; });
      // One point for each two levels begun above 100: level 101 or 102 gives 1, 103 gives 2 and
      // 120 gives 10. The test keeps out the 0 that GearArtLevel returns when no record passes.
      if (level > 100) GearAddAll(DefenceTotals, (level - 101) / 2 + 1);
    }
    const uint16_t second = qo_Role->EquippedArts[TDox_UseForce::kInnerArtSlot];
    if (second == 2202 || second == 3843 || (second >= 4023 && second <= 4032))
      GearAddAll(DefenceTotals, GearArtLevel(second, [](uint16_t) { return true; }));
  }
  for (size_t i = 0; i < 3; ++i) {
    // A running timer is worth a flat 200 whatever its value, a zone level 100 each. Entries 0 to
    // 2 are sun, moon and star; entry 3 of both arrays counts for ice in RecalcWorkBonuses.
    if (PillTicks[i] != 0) GearAdd(DefenceTotals[i], 200);
    GearAdd(DefenceTotals[i], 100 * int32_t{ZoneBonusLevels[i]});
  }
}

void Tmav_HighLevelSkill::RecalcWorkBonuses() {
  Bonus.iceAttack = 0;
  Bonus.iceDefence = 0;
  // The pairs of all nine slots are summed in a loop of their own because the word loop below may
  // return early; in one merged loop, later pieces would lose their pairs.
  for (int32_t slot = 1; slot <= kGearSlots; ++slot) {
    const EquipSlot piece = GearSlot(slot);
    if (piece.item == 0) continue;
    for (const ItemEffectPair& pair : GearDefinition(piece.item).Effects) {
      if (pair.EffectCode == 2501 || pair.EffectCode == 2601) GearAdd(Bonus.iceAttack, pair.EffectValue);
      if (pair.EffectCode == 2502 || pair.EffectCode == 2602) GearAdd(Bonus.iceDefence, pair.EffectValue);
    }
  }
  if (GearOwns(37147)) GearAdd(Bonus.iceDefence, 100);
  if (PillTicks[3] != 0) GearAdd(Bonus.iceDefence, 200);
  for (int32_t slot = 1; slot <= kGearSlots; ++slot) {
    const EquipSlot piece = GearSlot(slot);
    const int32_t gearClass = ItemGearClass(piece.item);
    // Classes 1 to 3 are passed over before the list below is tested, so a listed piece of such a
    // class does not end the count.
    if (gearClass >= 1 && gearClass <= 3) continue;
    // These pieces end the count: neither later slots nor the ice level add anything.
    if (GearIsOneOf(piece.item, {11179, 12180, 13104, 14094, 15118, 18119})) return;
    if (piece.item == 0) continue;
    GearAddIceWord(slot, piece.valueWord);
  }
  GearAdd(Bonus.iceDefence, 50 * int32_t{ZoneBonusLevels[3]});
}

int32_t Tmav_HighLevelSkill::BuffSkillBonus(uint16_t skill) {
  const int32_t value = qo_Role != nullptr ? qo_Role->GetSkillValue(skill) : 0;
  const bool strong = skill == 4127 || skill == 4130;
  struct TBand {
    int32_t top, strong, other;
  };
  static constexpr TBand kBands[] = {{69, 0, 0},     {100, 150, 50}, {130, 210, 70},
                                     {160, 240, 80}, {199, 270, 90}, {200, 300, 100}};
  // The first band whose top is not below the value applies: 115 falls in the band up to 130 and
  // gives 210 for skills 4127 and 4130, 70 for others. A value above 200 matches no band and gives
  // 0.
  for (const TBand& band : kBands) {
    if (value <= band.top) return strong ? band.strong : band.other;
  }
  return 0;
}

// Moves a total directly, without a recalculation. The recalculations count 100 for each of these
// items, so any other net change lasts only until the next one.
void Tmav_HighLevelSkill::AdjustWorkItemBonus(uint16_t item, int32_t change) {
  if (item >= 58396 && item <= 58398) GearAdd(DefenceTotals[static_cast<size_t>(item - 58396)], change);
  if (item == 37147) GearAdd(Bonus.iceDefence, change);
}

void Tmav_HighLevelSkill::DrawBonusPanel(int32_t x, int32_t y, uint8_t layout, bool secondFlag) {
  if (!Present) return;
  for (const TBonusPanelLine& line : BonusPanelLines(x, y, layout, secondFlag)) {
    DrawSmallWidgetText(line.x, line.y, 1, line.colour, 0, line.wrapWidth, kGearLineHeight, line.text);
  }
}

std::vector<TBonusPanelLine> BonusPanelLines(int32_t x, int32_t y, uint8_t layout, bool secondFlag) {
  using Skill = Tmav_HighLevelSkill;
  // The character's own attack and defence (一般攻击力, 防御力), not its gear's strengths.
  int64_t attack = qo_Role != nullptr ? qo_Role->Attack : 0;
  int64_t defence = qo_Role != nullptr ? qo_Role->Defence : 0;
  // A widened copy: the formation bonus below is for display, and the stored totals stay as they
  // are.
  std::array<int64_t, 3> defences{Skill::DefenceTotals[0], Skill::DefenceTotals[1], Skill::DefenceTotals[2]};
  int32_t formation = 0;
  int32_t level = 0;
  if (GearFormation(formation, level)) {
    // The bonus is added to the role's own value. With skill 4127 at 80 and formation level 5,
    // defence rises by 150 + 15 = 165. Formation 412801 instead adds its level once, to each of
    // the three defences.
    if (formation == 412701) defence += Skill::BuffSkillBonus(4127) + 3 * level;
    if (formation == 412801) {
      for (int64_t& total : defences) total += Skill::BuffSkillBonus(4128) + level;
    }
    if (formation == 413001) attack += Skill::BuffSkillBonus(4130) + 3 * level;
  }
  // Places by layout: the large frame, the other frame with its extension button, and without it.
  const size_t column = layout == 1 ? 0 : (secondFlag ? 1 : 2);
  struct TPlace {
    int32_t x;
    std::array<int32_t, 3> y;
  };
  // The order must match the numbers given to place below: 0 to 2 attacks, 3 to 5 defences, 6 and
  // 7 the role's attack and defence, 8 and 9 ice.
  static constexpr std::array<TPlace, 10> kPlaces = {{{82, {75, 82, 338}},
                                                      {154, {75, 82, 338}},
                                                      {227, {75, 82, 338}},
                                                      {82, {103, 110, 366}},
                                                      {154, {103, 110, 366}},
                                                      {227, {103, 110, 366}},
                                                      {320, {316, 361, 361}},
                                                      {387, {316, 361, 361}},
                                                      {82, {316, 338, 110}},
                                                      {154, {316, 338, 110}}}};
  const std::array<const std::string*, 6> labels = {&GB("日攻"), &GB("月攻"), &GB("星攻"),
                                                    &GB("日防"), &GB("月防"), &GB("星防")};
  constexpr std::array<uint16_t, 3> kColours = {0x001F, 0xFFFF, 0x07E0};
  std::vector<TBonusPanelLine> lines;
  const auto place = [&](size_t n, std::string text, uint16_t colour, int32_t wrap) {
    lines.push_back({std::move(text), x + kPlaces[n].x, y + kPlaces[n].y[column], colour, wrap});
  };
  for (size_t n = 0; n < 6; ++n) {
    // No formation changes the three attacks, so they come from the stored totals; the defences
    // come from the adjusted copies.
    const int64_t value = n < 3 ? int64_t{Skill::Bonus.attack[n]} : defences[n - 3];
    place(n, Format("%-4s", labels[n]->c_str()) + GearValueText(4, value), kColours[n % 3], kGearOneLineWrap);
  }
  place(6, Format("%-2s", GB("攻").c_str()) + GearValueText(5, attack), 0xF800, kGearOneLineWrap);
  place(7, Format("%-2s", GB("防").c_str()) + GearValueText(5, defence), 0xFFE0, kGearOneLineWrap);
  place(8, GB("冰攻") + std::to_string(Skill::Bonus.iceAttack), 0x07FF, kGearIceWrap);
  place(9, GB("冰防") + std::to_string(Skill::Bonus.iceDefence), 0x07FF, kGearIceWrap);
  return lines;
}
