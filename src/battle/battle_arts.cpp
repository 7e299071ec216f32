// Martial arts and weapons in battle: the art a fighter acts with (forced by special weapons,
// transformations and battle kinds), its pattern, range and area; the weapon classes and the arts that
// fit them; the normal-attack arts; the arts war kind 10 bars by school; the delay before the own art
// action; and the display of the own reachable cells.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "actors/own/own_role.h"
#include "battle/battle_arts.h"
#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/role_tables.h"
#include "common/errors.h"
#include "common/ranges.h"
#include "services/item_services.h"

namespace {

// Linear search that is true when value equals an entry; an empty list gives false.
bool OneOf(int32_t value, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The firearms 14901..14911: the art they fire and its range value.
struct FirearmArt {
  // An art id is the art number times 100 plus 1, so 397401 is art 3974. Code below divides by 100
  // to get the number back.
  int32_t ArtId;
  uint8_t Range;
};
constexpr int32_t kFirstFirearm = 14901;
// Indexed by item number minus kFirstFirearm, so the rows must stay in item order without gaps.
// Item 14904 is index 3 and gives art 397701 with range 11.
constexpr std::array<FirearmArt, 11> kFirearmArts{{{397401, 2},
                                                   {397501, 5},
                                                   {397601, 8},
                                                   {397701, 11},
                                                   {397801, 5},
                                                   {397901, 12},
                                                   {398001, 2},
                                                   {398101, 12},
                                                   {401301, 11},
                                                   {401401, 11},
                                                   {401501, 11}}};

const FirearmArt* FirearmArtOf(int32_t weapon) {
  // The upper bound follows the table's size, so an added row also widens the accepted item range.
  // Items outside it give nullptr, which PrepareArt reads as "no firearm".
  if (!Within(weapon, kFirstFirearm, kFirstFirearm + static_cast<int32_t>(kFirearmArts.size()) - 1))
    return nullptr;
  return &kFirearmArts[static_cast<size_t>(weapon - kFirstFirearm)];
}

// The transformation items 58603..58635, three to a group: the art each group forces and the weapon
// class it needs (0: bare hands or any weapon outside the classes); the level grows with the item.
struct TransformArt {
  int32_t ArtId;
  int32_t WeaponClass;
};
constexpr int32_t kFirstTransformItem = 58603;
// One row for three consecutive items. Item 58607 is offset 4: 4 / 3 picks row 1, art 550801, and
// 4 % 3 picks level 250.
constexpr std::array<TransformArt, 11> kTransformArts{{{550001, 0},
                                                       {550801, 0},
                                                       {550401, 0},
                                                       {550101, 12},
                                                       {550301, 12},
                                                       {550501, 12},
                                                       {550701, 11},
                                                       {551001, 13},
                                                       {552101, 13},
                                                       {550201, 0},
                                                       {550901, 15}}};
constexpr std::array<uint16_t, 3> kTransformLevels{200, 250, 300};

bool IsTransformItem(int32_t item) {
  return Within(item, kFirstTransformItem,
                kFirstTransformItem + 3 * static_cast<int32_t>(kTransformArts.size()) - 1);
}
// Needs an item that IsTransformItem accepts; another number would index outside the table.
const TransformArt& TransformArtOf(int32_t item) {
  return kTransformArts[static_cast<size_t>((item - kFirstTransformItem) / 3)];
}
uint16_t TransformLevelOf(int32_t item) {
  return kTransformLevels[static_cast<size_t>((item - kFirstTransformItem) % 3)];
}

// The special weapons 15901..15906 and their classes.
constexpr int32_t kFirstSpecialWeapon = 15901;
constexpr std::array<int32_t, 6> kSpecialWeaponClasses{0, 11, 14, 12, 15, 13};
// Parallel to the class table and in agreement with WeaponKindGroup: item 15903 has class 14 and
// slot 1, the same slot an ordinary class 14 weapon gets. Change both tables together.
constexpr std::array<int32_t, 6> kSpecialWeaponSlots{11, 0, 1, 2, 3, 4};
bool IsSpecialWeapon(int32_t item) {
  return Within(item, kFirstSpecialWeapon, kFirstSpecialWeapon + 5);
}

// The class an ultimate art (art number 5500..5529) needs; -1 for art 5506, which fits no weapon.
int32_t UltimateArtClass(int32_t art) {
  if (OneOf(art, {5501, 5503, 5505, 5512, 5514, 5516, 5526})) return 12;
  if (OneOf(art, {5507, 5517})) return 11;
  if (OneOf(art, {5509, 5519, 5528})) return 15;
  if (OneOf(art, {5510, 5520, 5521})) return 13;
  if (art == 5522) return 14;
  if (art == 5506) return -1;
  // Everything not listed above falls to class 0, numbers outside 5500..5529 included, so the
  // caller has to test the range first.
  return 0;
}

// The range value of a role of war kind 13; 0 outside the role table.
uint8_t Kind13RoleRange(int32_t roleNo) {
  const Kind13Role* role = Kind13RoleOf(roleNo);
  return role == nullptr ? 0 : role->RangeValue;
}

// The own character: the weapon in hand (equipment slot 6), the school and whether it knows art 3004.
constexpr int32_t kWeaponSlot = 6;
int32_t OwnWeaponInHand() {
  // Without an own role the item is 0, which WeaponClassOf turns into class 0, the same as bare
  // hands.
  return qo_Role ? qo_Role->EquipAt(kWeaponSlot).item : 0;
}
int32_t OwnSchool() {
  return qo_Role ? qo_Role->GetFactionId() : 0;
}
bool OwnKnowsArt3004() {
  return qo_Role && qo_Role->FindArtRecord(3004) != nullptr;
}

// The speed grade of an art level for the arts that act faster with level.
int32_t ArtSpeedGrade(int32_t level) {
  // A higher level gives a lower grade and so a shorter delay in ArtActionDelay. Levels below 20
  // or above 600 match no band and get 10, the slowest grade.
  if (Within(level, 20, 39)) return 9;
  if (Within(level, 40, 59)) return 8;
  if (Within(level, 60, 79)) return 6;
  if (Within(level, 80, 99)) return 4;
  if (Within(level, 100, 299)) return 2;
  if (Within(level, 300, 600)) return 0;
  return 10;
}

// Patterns whose area is the whole range when the art is used as a special attack.
bool SpreadsOverRange(int32_t pattern) {
  return OneOf(pattern, {0, 1, 2, 3, 6, 7, 9});
}

uint8_t Clip8(int32_t value) {
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

// The grade is the position of the first top that is not below the level, counted from 1, and 8
// when the level exceeds them all. Scale 0 puts level 9 under top 16, grade 4; any other scale
// puts it under 69, grade 2.
uint8_t ArtShapeOfLevel(int32_t level, int32_t scale) {
  static constexpr std::array<int32_t, 7> kPersonTops{2, 4, 8, 16, 32, 64, 128};
  static constexpr std::array<int32_t, 7> kNpcTops{0, 69, 99, 129, 159, 169, 179};
  const auto& tops = scale == 0 ? kPersonTops : kNpcTops;
  uint8_t grade = 1;
  for (int32_t top : tops) {
    if (level <= top) return grade;
    ++grade;
  }
  return grade;
}

int32_t WeaponClassOf(int32_t item) {
  // Special weapons are resolved from their own table first, so their class does not depend on the
  // item services being present.
  if (IsSpecialWeapon(item)) return kSpecialWeaponClasses[static_cast<size_t>(item - kFirstSpecialWeapon)];
  if (!Within(item, 1, 65535) || ItemServices == nullptr) return 0;
  const uint8_t kind = ItemServices->ItemKind(static_cast<uint16_t>(item));
  // Kinds 1..5 become classes 11..15; any other kind is class 0. Callers can therefore rely on
  // getting 0 or 11..15.
  return kind >= 1 && kind <= 5 ? kind + 10 : 0;
}

int32_t WeaponHotKeyGroup(int32_t item) {
  if (IsSpecialWeapon(item)) return kSpecialWeaponSlots[static_cast<size_t>(item - kFirstSpecialWeapon)];
  // Class 0 turns into kind -10 here, which has no group, and the -1 then becomes slot 11.
  const int32_t group = WeaponKindGroup(WeaponClassOf(item) - 10);
  return group >= 0 ? group : 11;
}

int32_t WeaponKindGroup(int32_t itemKind) {
  static constexpr std::array<int32_t, 5> kGroups = {0, 2, 4, 1, 3};
  return Within(itemKind, 1, 5) ? kGroups[static_cast<size_t>(itemKind - 1)] : -1;
}

// Has three kinds of result: 0 when the slot holds no art of 5500..5529, -1 when it holds one that
// does not fit the weapon in hand, otherwise the art number. Art 5506 needs class -1, which no
// weapon has, so it gives -1 with every weapon.
int32_t HotKeySectArt(int32_t slot) {
  if (!Within(slot, 0, 49) || ItemServices == nullptr) return 0;
  const int32_t art = ItemServices->ArtHotKey(slot);
  if (!Within(art, 5500, 5529)) return 0;
  return UltimateArtClass(art) == WeaponClassOf(OwnWeaponInHand()) ? art : -1;
}

int32_t HotKeyArt(int32_t slot) {
  // Folds the "does not fit" result -1 into 0 for callers that need just a usable art or none.
  return std::max(HotKeySectArt(slot), 0);
}

int32_t OwnWeaponRow() {
  return WeaponHotKeyGroup(OwnWeaponInHand());
}

bool TransformItemFitsWeapon(int32_t item) {
  if (!IsTransformItem(item)) return false;
  return TransformArtOf(item).WeaponClass == WeaponClassOf(OwnWeaponInHand());
}

int32_t DefaultAttackArt(bool byClass, int32_t value) {
  // 64 bits wide so that adding 10 to a large value cannot overflow. With byClass the value is the
  // class less 10, so 3 means class 13; otherwise it is a weapon item.
  int64_t k = 0;
  if (byClass)
    k = value != 0 ? int64_t{value} + 10 : 0;
  else
    k = WeaponClassOf(value);
  switch (k) {
    case 11:
      return 800101;
    case 12:
      return 800301;
    case 13:
      return 800501;
    case 14:
      return 800201;
    case 15:
      return 800401;
    case 16:
      // Reached through byClass with value 6 alone, because WeaponClassOf goes no higher than 15.
      return 800701;
    default:
      return 801201;
  }
}

bool ArtBarredInKind10(const TQM_Fight& fight, int32_t artNumber, int32_t school) {
  if (fight.WarKind != kWarKindSchoolContest) return false;
  // Here the series is the art number's leading part, so art 1905 is series 19. PrepareArt uses
  // the same word for the whole art number.
  const int32_t series = artNumber / 100;
  switch (school) {
    case 12:
      // Schools 12, 15, 26 and 32 each have a list that leaves out the series with their own
      // number.
      return OneOf(series, {10, 11, 15, 19, 23, 25, 26, 32, 33, 36});
    case 15:
      return OneOf(series, {10, 11, 12, 19, 23, 25, 26, 32, 33, 36});
    case 26:
      return OneOf(series, {10, 11, 12, 15, 19, 23, 25, 32, 33, 36});
    case 32:
      return OneOf(series, {10, 11, 12, 15, 19, 23, 25, 26, 33, 36});
    case 19:
      // The reverse of the lists above: school 19 is barred from everything except its own series.
      return series != 19;
    default:
      return false;
  }
}

int32_t ArtActionDelay(const TQM_Fight& fight) {
  const Human& own = fight.CampOne[0];
  // No delay applies unless the art being shown is the one the own fighter is set to act with.
  if (fight.ShownArtId != own.ArtId) return 0;
  TFightSurroundings& around = BattleSurroundings();
  const bool special = OwnKnowsArt3004();
  // Without art 3004 the level does not count and the grade stays 10. With it, level 50 gives
  // grade 8, and 500 / (11 - 8) adds 166 to the base.
  int32_t grade = special ? ArtSpeedGrade(own.ArtLevel) : 10;
  // Overrides the level's grade, with or without art 3004; grade 0 then adds 500 / 11 = 45.
  if (around.HasNoSpeedGrade(own.ArtId)) grade = 0;
  const int32_t base = around.ArtBaseDelay(own.ArtId, grade);
  // The base is recorded before the extra share is added, so the stored value is smaller than the
  // delay returned.
  around.SetLastArtBaseDelay(base);
  // grade is 0..10, so the divisor is at least 1.
  if (special || grade == 0) return base + 500 / (11 - grade);
  return base + 500;
}

// Fills art, level, pattern, range and area of one record. The camp-2 branch returns early; the
// rest works on camp-1 record 0 and ignores slot. There the steps run from general to special and
// later ones overwrite earlier ones, so their order decides which rule wins.
void PrepareArt(TQM_Fight& fight, bool forNpc, int32_t slot) {
  TFightSurroundings& around = BattleSurroundings();
  if (forNpc) {
    CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
    Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
    // The forced art is set before the pattern lookup, so the lookup already sees 380601.
    if (npc.Number == 44008) {
      npc.ArtId = 380601;
      npc.ArtLevel = 1;
      npc.Name.assign({});
      npc.CaptionText.assign({});
    }
    npc.AttackPattern = around.ArtAttackPattern(npc.ArtId, slot + 1000);
    int32_t grade = ArtShapeOfLevel(npc.ArtLevel, 1);
    // Number 44008 is left out of these ranges on purpose of its level 1 art above and keeps the
    // grade of that level, 2. The others reach 17, beyond the 8 that levels can give.
    if (Within(npc.Number, 44003, 44007) || Within(npc.Number, 44009, 44999) ||
        Within(npc.Number, 41391, 41399))
      grade = 17;
    // Graded on the person scale instead: level 100 gives 7 here, against 4 on the other scale.
    if (npc.Number == 38520) {
      // The AI reads how far this fighter reaches from its record.
      grade = ArtShapeOfLevel(npc.ArtLevel, 0);
      npc.AiCopy[2] = static_cast<uint8_t>(grade);
    }
    npc.ArtRange = static_cast<uint8_t>(grade);
    npc.ArtArea = 0;
    // With an item pending the area stays 0, whatever the action or level.
    if (npc.PendingItemId == 0) {
      if (npc.ActionKind == 4) {
        npc.ArtArea = 1;
      } else if (npc.ActionKind == 3 && OneOf(npc.AttackPattern, {0, 1, 2, 3, 6, 7})) {
        // Pattern 9 is not in this list, unlike in SpreadsOverRange, so such a fighter falls to
        // the level test below.
        npc.ArtArea = npc.ArtRange;
      } else if (npc.ArtLevel >= 60 || (npc.Number == 38179 && npc.OwnerSlot != -1)) {
        npc.ArtArea = 1;
      }
    }
    return;
  }

  Human& own = fight.CampOne[0];
  // The pointer is kept after the art is replaced, because the firearm's range has to be set again
  // further down, once the general rules have written theirs.
  const FirearmArt* firearm = own.Id == around.OwnPersonId() && fight.LastCommand == kCommandSpecialAttack
                                  ? FirearmArtOf(own.WeaponId)
                                  : nullptr;
  if (firearm) {
    own.ArtId = firearm->ArtId;
    own.ArtLevel = 1;
  }
  if (IsTransformItem(fight.TransformItemId)) {
    // The art, level and pattern in force are saved before the transformation overwrites them.
    // This runs after the firearm step, so a firearm's art can be what is saved.
    fight.TransformArtId = own.ArtId;
    fight.TransformLevel = own.ArtLevel;
    fight.TransformPattern = around.ArtAttackPattern(own.ArtId, 0);
    own.ArtId = TransformArtOf(fight.TransformItemId).ArtId;
    own.ArtLevel = TransformLevelOf(fight.TransformItemId);
  }

  own.AttackPattern = around.ArtAttackPattern(own.ArtId, 0);
  int32_t grade = ArtShapeOfLevel(own.ArtLevel, 0);
  // Levels 200 to 300 already grade as 8, so for items of the table just the pattern changes here;
  // any other nonzero item id gets both values.
  if (fight.TransformItemId != 0) {
    own.AttackPattern = 0;
    grade = 8;
  }
  // The grade was taken before the level is raised to 10, so the range does not grow, but the
  // later tests for a level above 8 do pass.
  if (own.ArtId == 398001) {
    own.AttackPattern = 8;
    own.ArtLevel = 10;
  }

  const int32_t role = own.RoleNo;
  switch (fight.WarKind) {
    case kWarKindNpcTournament:
      own.AttackPattern = Within(role, 1, 24) ? 10 : (role == 30 || role == 33) ? 0 : 4;
      own.ArtLevel = 100;
      own.ArtRange = role == 30 || Within(role, 33, 36) ? 5 : 7;
      break;
    case kWarKindRoleCampaign:
      own.AttackPattern = Within(role, 1, 9) || Within(role, 13, 19) || role == 22 || role == 23 ? 10 : 4;
      own.ArtLevel = 100;
      own.ArtRange = Kind13RoleRange(role);
      break;
    case kWarKindHeroBattle:
      // ArtRange is not written here and keeps the record's earlier value until a step below sets
      // it.
      own.AttackPattern = 8;
      break;
    default:
      own.ArtRange = static_cast<uint8_t>(grade);
      break;
  }
  own.ArtArea = 0;

  // Taken after the firearm and transformation steps, so it follows the forced art. It is the art
  // number: 190501 gives 1905.
  const int32_t series = own.ArtId / 100;
  if (own.PendingItemId == 0) {
    // The ids of the nine battle arrays in the array table. The doubled range stops at 10: 4
    // becomes 8, 7 becomes 10.
    if (OneOf(own.ArtId, {101901, 111301, 121201, 190701, 212301, 223301, 230601, 261501, 361101})) {
      own.AttackPattern = 5;
      own.ArtRange = Clip8(std::min(10, 2 * own.ArtRange));
      own.ArtArea = 4;
    } else if (OneOf(series, {1905, 1906, 1322})) {
      if (OwnSchool() == 19 || around.OwnArtAreaFlag()) {
        const int32_t level = own.ArtLevel;
        // Level 100 gives area 3. A level above 600 matches no branch and keeps the 0 set earlier.
        if (level < 10)
          own.ArtArea = 0;
        else if (level <= 39)
          own.ArtArea = 1;
        else if (level <= 79)
          own.ArtArea = 2;
        else if (level <= 119)
          own.ArtArea = 3;
        else if (level <= 600)
          own.ArtArea = 4;
      } else if (own.ArtLevel < 61 || series == 1905) {
        own.ArtRange = 0;
        own.ArtArea = 0;
      } else {
        // Left for 1906 and 1322 from level 61 on, which keep their range.
        own.ArtArea = 1;
      }
    } else {
      const uint8_t command = fight.CurrentCommand();
      if (command == 19 || command == 17) {
        // Computed from the grade, so it also replaces a range the war kind set above. Grade 8
        // gives 5, grade 1 gives 1.
        own.ArtRange = static_cast<uint8_t>(grade / 2 + 1);
        own.ArtArea = 0;
        if (command == 17) {
          const bool nearOnly =
              (fight.CommandSubMode() == 1 &&
               OneOf(series, {1000, 1101, 2202, 2300, 2600, 2702, 2801, 3004, 3200, 3402, 3900, 3909})) ||
              (fight.CommandSubMode() == 2 && OneOf(series, {1200, 1500, 1900, 1905, 2202, 2300, 2500, 2702,
                                                             2801, 2802, 3004, 3402, 3910, 3921}));
          if (nearOnly) own.ArtRange = 0;
        }
      } else if (command == 3 || command == 27) {
        // Other patterns, such as 4, 5, 8 and 10, keep area 0 under these commands.
        if (SpreadsOverRange(own.AttackPattern)) own.ArtArea = own.ArtRange;
      } else if (command == 20) {
        // Needs its own branch: otherwise the next test would give area 1 to arts above level 8.
        own.ArtArea = 0;
      } else if (command != 4 && own.ArtLevel > 8) {
        own.ArtArea = 1;
      }
    }
  }

  // Stands outside the pending-item test, so it applies with an item pending too. A range of 3
  // becomes 6, and anything from 4 up becomes 8.
  if ((series == 2613 || series == 3306) && own.ArtLevel > 8 && !OneOf(fight.WarKind, {11, 13, 15})) {
    own.ArtArea = 1;
    own.ArtRange = Clip8(std::min(8, 2 * own.ArtRange));
  }
  // Has to follow the general range rules, which would otherwise leave the grade of level 1 in
  // place.
  if (firearm) own.ArtRange = firearm->Range;
  if ((fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign) &&
      OneOf(own.ArtId / 100, {2107, 2509, 2613, 2930, 3306, 3827, 3833, 3926, 3957})) {
    own.ArtArea = 1;
    own.ArtRange = std::min<uint8_t>(8, own.ArtRange);
  }

  // Replaces the whole result, a firearm's or transformation's art included.
  if (fight.WarKind == kWarKindSiegeEngine) {
    own.AttackPattern = 5;
    own.ArtId = 800901;
    own.ArtLevel = 300;
    own.ArtRange = 1;
    own.ArtArea = 0;
  }
  if (fight.WarKind == kWarKindHeadquarters && (own.KindFiveRole == 1 || own.KindFiveRole == 2)) {
    const bool strong = own.KindFiveRole == 2;
    own.ArtId = 100601;
    own.AttackPattern = 1;
    own.ArtRange = strong ? 8 : 2;
    own.ArtArea = strong ? 8 : 2;
    own.ArtLevel = strong ? 300 : 10;
  }
  if (fight.WarKind == kWarKindHeroBattle) {
    const auto choice = around.WarKind19OwnArtChoice();
    if (choice && choice->Mode == 1) {
      own.AttackPattern = 8;
      own.ArtArea = 1;
      own.ArtRange = choice->HeroRange;
    } else if (choice && choice->Mode == 3) {
      // Turns the skill's art number into an id: 4110 becomes 411001. The multiplication is done
      // in 32 bits.
      own.ArtId = 100 * int32_t{choice->SkillArt} + 1;
      switch (choice->SkillKind) {
        case 0:
        case 1:
          own.AttackPattern = 4;
          break;
        case 2:
          own.AttackPattern = 1;
          break;
        case 3:
          own.AttackPattern = 8;
          break;
        // An unlisted skill kind keeps the pattern chosen by the steps above.
        default:
          break;
      }
      own.ArtRange = choice->SkillRange;
      // Arts 4110 and 4126 get area 0 regardless of the area the choice carries.
      own.ArtArea = choice->SkillArt == 4110 || choice->SkillArt == 4126 ? 0 : choice->SkillArea;
    }
  }
}

void ShowMoveRange(TQM_Fight& fight) {
  const Human& own = fight.CampOne[0];
  const uint8_t command = fight.CurrentCommand();
  // Commands 1 and 18 each spread the area from the own cell first and then show it, in display
  // mode 1 or 8. Other commands leave the display as it is.
  if (command == 1) {
    SpreadArea(fight, own.CellY, own.CellX, own.Side, own.MoveRange, 0);
    ShowRange(fight, 1, 0);
  } else if (command == 18) {
    SpreadArea(fight, own.CellY, own.CellX, own.Side, own.MoveRange, 1);
    ShowRange(fight, 8, 0);
  }
}
