// The learning rules: art scrolls by experience, gates and attributes (with the waiver items), art books
// with their order of refusals, and the manual levels with gate H and the special-art prerequisites.
#include <gtest/gtest.h>

#include <string>

#include "common/format.h"
#include "items/learning_rules.h"

namespace {

using A = TLearningAttribute;

// The enum's numeric value is the array index, so a new or reordered TLearningAttribute value also
// changes which slot the positional list in StrongRole fills.
void Set(TLearningRole& role, A a, int32_t value) {
  role.attributes[static_cast<size_t>(a)] = value;
}
// Basic arts are stored from number 8001 up: 8001 lands in slot 0, 8006 in slot 5 and 8014 in slot
// 13. There is no range check, and a number below 8001 would wrap to a huge index, so pass numbers
// from 8001 on.
void SetBasic(TLearningRole& role, int32_t art, int32_t level) {
  role.basicArts[static_cast<size_t>(art - 8001)] = level;
}

// A role far above every threshold of the scrolls and books, with no edition flag.
TLearningRole StrongRole() {
  // The cases start from this role and spoil or raise one thing at a time, so a refusal can be
  // traced to that change. The arts list stays empty, which is why a rule that asks for a known
  // art fails until the case adds it.
  TLearningRole role;
  // All seven attributes stand at 60. A case that needs more raises it itself, as the 58653 row
  // does with insight 70.
  role.attributes = {60, 60, 60, 60, 60, 60, 60};
  role.combatExperience = 100000000;
  role.worldExperience = 100000;
  role.onlineTime = 300000;
  role.basicArts.fill(150);
  role.artCapacity = 50;
  return role;
}

// The result is a reference, so the text has to live in storage that outlasts this call; a
// temporary built here would leave callers with a dangling reference.
const std::string& Refused() {
  return GB("『条件不合，无法使用』！");
}

TEST(ArtScrollUse, ExperienceGatesAndAttributesByItem) {
  struct Case {
    const char* what;
    uint16_t item;
    // A plain function pointer is enough because the lambdas capture nothing. A case lambda that
    // captured a variable would no longer convert to it.
    void (*change)(TLearningRole&);
    bool usable;
  };
  const Case cases[] = {
      {"58653 qualifies", 58653, [](TLearningRole& r) { Set(r, A::Insight, 70); }, true},
      {"combat experience one short", 58653,
       [](TLearningRole& r) { Set(r, A::Insight, 70), r.combatExperience = 47999999; }, false},
      {"world experience one short", 58654, [](TLearningRole& r) { r.worldExperience = 34999; }, false},
      {"online time short and no edition flag", 58656, [](TLearningRole& r) { r.onlineTime = 287999; },
       false},
      {"edition flag D waives gate G", 58656,
       [](TLearningRole& r) { r.onlineTime = 0, r.editionFlags[3] = true; }, true},
      {"58661 has the lower gate", 58661,
       [](TLearningRole& r) {
         // 192000 is far below what 58656 asks, since that scroll is already refused at 287999.
         // Passing here shows that the time gate depends on the item.
         r.onlineTime = 192000;
         r.arts = {{3843, 70}};
       },
       true},
      {"58661 needs one of its two arts", 58661, [](TLearningRole&) {}, false},
      {"58652 needs all three arts", 58652,
       [](TLearningRole& r) {
         // Insight 20 is kept the same in this row and the next, and the two differ by art 3504
         // alone. The refusal therefore comes from the missing third art and not from the
         // attribute.
         Set(r, A::Insight, 20);
         r.arts = {{3805, 100}, {3931, 60}};
       },
       false},
      {"58652 with the three arts and low insight", 58652,
       [](TLearningRole& r) {
         Set(r, A::Insight, 20);
         r.arts = {{3805, 100}, {3931, 60}, {3504, 60}};
       },
       true},
      {"the taught art known already", 58654,
       [](TLearningRole& r) {
         // Level 1 is enough to count as known; the level reached plays no part in this refusal.
         r.arts = {{4025, 1}};
       },
       false},
      {"58658 usable when castrated", 58658, [](TLearningRole& r) { r.castrated = true; }, true},
      {"58657 refused when castrated", 58657,
       [](TLearningRole& r) {
         r.castrated = true;
         r.arts = {{2708, 150}};
       },
       false},
      {"basic internal force below 130", 58656, [](TLearningRole& r) { SetBasic(r, 8006, 129); }, false},
      {"58998 passes with a low internal force", 58998,
       [](TLearningRole& r) {
         // Both values are zero, while 58656 is refused with 8006 at 129. The internal force
         // threshold must therefore stay tied to the item and not become a common rule.
         SetBasic(r, 8006, 0);
         Set(r, A::Insight, 0);
       },
       true},
      {"58998 refused when 3801 is known", 58998,
       [](TLearningRole& r) {
         r.arts = {{3801, 1}};
       },
       false},
      {"an item without a rule", 58700, [](TLearningRole&) {}, false},
  };
  for (const Case& c : cases) {
    // A new role for each row keeps one change from leaking into the next.
    TLearningRole role = StrongRole();
    c.change(role);
    // An empty string means the scroll may be used; otherwise the result is the text shown to the
    // player. The label after the check names the failing row.
    EXPECT_EQ(CheckArtScrollUse(role, c.item), c.usable ? std::string() : Refused()) << c.what;
  }
}

TEST(ArtScrollUse, TheWaiverItemStandsInForTheAttributesOnly) {
  TLearningRole role = StrongRole();
  role.arts = {{3805, 100}, {3931, 60}, {3504, 60}};
  // Insight is an upper limit for 58652: 20 passes in the table above and 21 is refused here, with
  // the same three arts.
  Set(role, A::Insight, 21);
  EXPECT_EQ(CheckArtScrollUse(role, 58652), Refused());
  // Nothing but the item lookup changes between the two checks, so the switch from refused to
  // usable is due to 28206 alone.
  role.holdsItem = [](uint16_t item) { return item == 28206; };
  EXPECT_EQ(CheckArtScrollUse(role, 58652), "");
  // The waiver of 58661 is 28215; it does not cover a failed experience row.
  role.holdsItem = [](uint16_t item) { return item == 28215; };
  Set(role, A::Courage, 0);
  // 3803 is the second of the two arts that 58661 accepts; the table uses the other one, 3843.
  // With the art condition met, courage 0 is the failure that the item covers.
  role.arts = {{3803, 60}};
  EXPECT_EQ(CheckArtScrollUse(role, 58661), "");
  // The waiver item is still held here, so this refusal shows that experience is checked apart
  // from the attributes.
  role.combatExperience = 0;
  EXPECT_EQ(CheckArtScrollUse(role, 58661), Refused());
}

TEST(ArtScrollUse, EveryScrollIsRefusedInABattle) {
  TLearningRole role = StrongRole();
  // The role knows no arts, and 58661 would then be refused with the general text. Getting the
  // battle text instead shows that the battle check comes before the conditions.
  role.inBattle = true;
  for (uint16_t item : {58652, 58661, 58998})
    EXPECT_EQ(CheckArtScrollUse(role, item), GB("战斗中不能使用此物品"));
}

TEST(ArtBookLearning, KnownThenFullThenConditions) {
  TLearningRole role = StrongRole();
  // The capacity is lowered to 16 so that the list can be filled in a few steps.
  role.artCapacity = 16;
  role.arts = {{3827, 10}};
  EXPECT_EQ(CheckArtBookLearning(role, 3827), GB("身上已有此套武学"));
  // Together with 3827 this makes 16 entries in use, exactly the capacity. The same book that was
  // refused as known now gets the full message, so both the outcome and the order of the two
  // checks matter.
  for (int32_t i = 1; i < 16; ++i) role.arts.push_back({static_cast<uint16_t>(1000 + i), 1});
  role.arts.push_back({0, 0});  // an empty entry does not count
  EXPECT_EQ(CheckArtBookLearning(role, 3827), GB("身上武功已满,不能习得")) << "full replaces known";
  EXPECT_EQ(CheckArtBookLearning(role, 4010), GB("身上武功已满,不能习得"));
  // Cutting to 15 removes the empty entry and art 1015, which leaves 15 of 16 places used and room
  // for one more art.
  role.arts.resize(15);
  EXPECT_EQ(CheckArtBookLearning(role, 4010), "");
}

TEST(ArtBookLearning, ConditionsByArt) {
  struct Case {
    const char* what;
    int32_t art;
    void (*change)(TLearningRole&);
    bool allowed;
  };
  const Case cases[] = {
      {"3809 qualifies", 3809, [](TLearningRole&) {}, true},
      {"3809 asks the time even with an edition flag", 3809,
       [](TLearningRole& r) {
         // All four edition flags are set and one missing unit of time still refuses the book. For
         // scroll 58656, flag D makes up for having no time at all.
         r.onlineTime = 191999, r.editionFlags = {true, true, true, true};
       },
       false},
      {"3809 needs fortune 30", 3809, [](TLearningRole& r) { Set(r, A::Fortune, 29); }, false},
      {"3809 refuses a castrated role", 3809, [](TLearningRole& r) { r.castrated = true; }, false},
      {"3809 ignores world experience", 3809, [](TLearningRole& r) { r.worldExperience = 0; }, true},
      {"3879 needs 3809 at 100", 3879,
       [](TLearningRole& r) {
         // 99 here and 100 in the next row pin the prerequisite as "at least 100".
         r.arts = {{3809, 99}};
       },
       false},
      {"3879 with 3809 at 100", 3879,
       [](TLearningRole& r) {
         r.arts = {{3809, 100}};
       },
       true},
      {"combat experience for any book", 4247, [](TLearningRole& r) { r.combatExperience = 39999999; },
       false},
      {"parrying below 130", 4247, [](TLearningRole& r) { SetBasic(r, 8014, 129); }, false},
      {"3827 needs the whip", 3827, [](TLearningRole& r) { SetBasic(r, 8004, 129); }, false},
      {"3827 refuses a castrated role", 3827, [](TLearningRole& r) { r.castrated = true; }, false},
      {"4010 takes a castrated role", 4010, [](TLearningRole& r) { r.castrated = true; }, true},
      {"4021 refuses a castrated role", 4021, [](TLearningRole& r) { r.castrated = true; }, false},
      {"an art without a row passes the common rules", 4500, [](TLearningRole& r) { SetBasic(r, 8001, 0); },
       true},
  };
  for (const Case& c : cases) {
    TLearningRole role = StrongRole();
    c.change(role);
    // Failed book conditions have their own text, different from the one for scrolls, so Refused()
    // can't be used here.
    EXPECT_EQ(CheckArtBookLearning(role, c.art), c.allowed ? std::string() : GB("条件不足")) << c.what;
  }
}

TEST(ArtRoom, FiftyEntriesInUse) {
  TLearningRole role;
  // The 49 entries all carry the same art number. They still count one by one, because a single
  // further entry brings the refusal at 50.
  role.arts.assign(49, {1001, 1});
  EXPECT_EQ(CheckArtRoom(role), "");
  role.arts.push_back({1002, 1});
  EXPECT_EQ(CheckArtRoom(role), GB("身上武功已满,不能习得"));
}

// A role that meets the level-200 row of manual 58670 (art 5501, school 15) with its prerequisite.
TLearningRole SwordRole() {
  // Insight, time and school skill sit exactly on their limits, so taking one unit off any of them
  // changes the result in the table below. Raising these values would make those rows test
  // nothing.
  TLearningRole role = StrongRole();
  Set(role, A::Insight, 65);
  role.onlineTime = 216000;
  role.school = 15;
  role.schoolSkill = 100;
  role.arts = {{3869, 180}};
  return role;
}

TEST(ManualLearnLevel, RowsGateAndPrerequisite) {
  struct Case {
    const char* what;
    uint32_t item;
    void (*change)(TLearningRole&);
    // 0 means the manual can't be learned; any other value is the level it gives.
    uint32_t level;
  };
  const Case cases[] = {
      {"58670 at 200", 58670, [](TLearningRole&) {}, 200},
      {"58670 falls to 150 below insight 65", 58670, [](TLearningRole& r) { Set(r, A::Insight, 64); }, 150},
      {"58670 refused below insight 60", 58670, [](TLearningRole& r) { Set(r, A::Insight, 59); }, 0},
      {"58670 tier 3 takes 1523 at 170", 58670,
       [](TLearningRole& r) {
         // Insight is still 65, yet the result drops from 200 to 150. The prerequisite is judged
         // per row, and 1523 at 170 satisfies the looser one of the 150 row.
         r.arts = {{1523, 170}};
       },
       150},
      {"58670 without the school", 58670, [](TLearningRole& r) { r.schoolSkill = 99; }, 0},
      {"gate H short", 58670, [](TLearningRole& r) { r.onlineTime = 215999; }, 0},
      {"gate H by flag A", 58670, [](TLearningRole& r) { r.onlineTime = 215999, r.editionFlags[0] = true; },
       200},
      {"gate H ignores flag D", 58670,
       [](TLearningRole& r) { r.onlineTime = 215999, r.editionFlags[3] = true; }, 0},
      {"58669 refuses insight 26", 58669,
       [](TLearningRole& r) {
         Set(r, A::Insight, 26), r.school = 26, r.arts = {{2626, 200}};
       },
       150},
      {"58669 refuses insight 29", 58669,
       [](TLearningRole& r) {
         Set(r, A::Insight, 29), r.school = 26, r.arts = {{2626, 200}};
       },
       0},
      {"58675 at 200 with fist fighting 127", 58675,
       [](TLearningRole& r) {
         // Strength is still 60 here and the manual gives 200. The next row lowers strength to 59,
         // which closes the 200 row, and fist fighting 127 then keeps the 150 row shut as well, so
         // the result is 0.
         SetBasic(r, 8012, 127), r.school = 25, r.arts = {{2517, 200}};
       },
       200},
      {"58675 never 150 with fist fighting 127", 58675,
       [](TLearningRole& r) {
         SetBasic(r, 8012, 127), r.school = 25, Set(r, A::Strength, 59), r.arts = {{2517, 200}};
       },
       0},
      {"58676 needs the castration flag", 58676,
       [](TLearningRole& r) {
         r.arts = {{3810, 200}};
       },
       0},
      {"58676 with the castration flag", 58676,
       [](TLearningRole& r) {
         r.castrated = true, r.arts = {{3810, 200}};
       },
       200},
      {"fixed manual with the time", 57979, [](TLearningRole&) {}, 200},
      {"fixed manual one unit short, all flags", 57979,
       [](TLearningRole& r) {
         // Flag A opens gate H for 58670 with the same 215999, but a fixed manual takes no flag in
         // place of time.
         r.onlineTime = 215999, r.editionFlags = {true, true, true, true};
       },
       0},
      {"57974 for a castrated role", 57974, [](TLearningRole& r) { r.castrated = true; }, 200},
      {"57974 for any other role", 57974, [](TLearningRole&) {}, 0},
      {"33852 with experience and mark", 33852,
       [](TLearningRole& r) { r.combatExperience = 2000000000, r.secondMark = true; }, 1},
      {"33852 without the mark", 33852, [](TLearningRole& r) { r.combatExperience = 2000000000; }, 0},
      {"an item of no rule", 33616, [](TLearningRole&) {}, 0},
  };
  for (const Case& c : cases) {
    TLearningRole role = SwordRole();
    c.change(role);
    EXPECT_EQ(ManualLearnLevel(role, c.item), c.level) << c.what;
  }
}

TEST(ManualLearnLevel, TheLevel180RowNeedsNoPrerequisite) {
  TLearningRole role = SwordRole();
  role.combatExperience = 80000000;
  role.arts = {};
  EXPECT_EQ(ManualLearnLevel(role, 58668), 180u) << "courage and constitution 60";
  // Lowering courage closes the 180 row. What remains asks for a known art, and the list is empty,
  // so the result is 0.
  Set(role, A::Courage, 32);
  EXPECT_EQ(ManualLearnLevel(role, 58668), 0u) << "the 150 row needs the prerequisite";
  role.arts = {{1107, 180}};
  // With the art known, courage 32 gives 200, more than the 180 reached with courage 60. Levels
  // don't simply rise with the attributes.
  EXPECT_EQ(ManualLearnLevel(role, 58668), 200u);
  EXPECT_EQ(ManualSpecialArt(58668), 5508);
  // 0 stands for a manual without a special art.
  EXPECT_EQ(ManualSpecialArt(57979), 0);
}

TEST(SpecialArtPrerequisite, TiersAndSchools) {
  struct Case {
    const char* what;
    int32_t art;
    int32_t tier;
    void (*change)(TLearningRole&);
    bool met;
  };
  const Case cases[] = {
      {"5507 tier 3: 3887 at 99", 5507, 3,
       [](TLearningRole& r) {
         // 3205 and 3210 at 200 don't make up for 3887 being one level short.
         r.arts = {{3883, 150}, {3887, 99}, {3205, 200}, {3210, 200}};
       },
       false},
      {"5507 tier 3: both at 100 and 3207", 5507, 3,
       [](TLearningRole& r) {
         r.arts = {{3883, 100}, {3887, 100}, {3207, 170}};
       },
       true},
      {"5507 tier 1 by 3205 alone", 5507, 1,
       [](TLearningRole& r) {
         r.arts = {{3205, 180}};
       },
       true},
      {"5504 needs school 25, no skill", 5504, 1,
       [](TLearningRole& r) {
         // Belonging to the school is enough here: skill 0 passes, while manual 58670 is refused
         // at skill 99.
         r.school = 25, r.schoolSkill = 0, r.arts = {{3898, 180}};
       },
       true},
      {"5504 tier 1 does not take 2514", 5504, 1,
       [](TLearningRole& r) {
         // The same role fails tier 1 and passes tier 3 in the next row, so tier 3 is the looser
         // one.
         r.school = 25, r.arts = {{2514, 170}};
       },
       false},
      {"5504 tier 3 takes 2514", 5504, 3,
       [](TLearningRole& r) {
         r.school = 25, r.arts = {{2514, 170}};
       },
       true},
      {"5510 school 26 tier 1", 5510, 1,
       [](TLearningRole& r) {
         r.school = 26, r.arts = {{2621, 80}};
       },
       true},
      {"5510 school 26 tier 3 needs more", 5510, 3,
       [](TLearningRole& r) {
         r.school = 26, r.arts = {{2621, 80}};
       },
       false},
      {"5510 school 36 row", 5510, 3,
       [](TLearningRole& r) {
         r.school = 36, r.arts = {{2125, 180}};
       },
       true},
      {"5510 school 36 does not take 2621", 5510, 1,
       [](TLearningRole& r) {
         r.school = 36, r.arts = {{2621, 80}};
       },
       false},
      {"5521 refused to school 33 below 100", 5521, 1,
       [](TLearningRole& r) {
         // The skill limit binds members of school 33. The next row has skill 0 in school 1 and
         // passes with the same art.
         r.school = 33, r.schoolSkill = 99, r.arts = {{3305, 200}};
       },
       false},
      {"5521 free for other schools", 5521, 1,
       [](TLearningRole& r) {
         r.school = 1, r.schoolSkill = 0, r.arts = {{3305, 200}};
       },
       true},
      {"5525 school 32 row", 5525, 1,
       [](TLearningRole& r) {
         r.school = 32, r.arts = {{3207, 170}};
       },
       true},
      {"5525 school 33 row lacks 3207", 5525, 1,
       [](TLearningRole& r) {
         // Same art and level as the row before; the school alone picks which list of arts
         // applies.
         r.school = 33, r.arts = {{3207, 170}};
       },
       false},
      {"5503 tier 3", 5503, 3,
       [](TLearningRole& r) {
         r.arts = {{3810, 150}, {2311, 170}};
       },
       true},
      {"5505 by 4018", 5505, 1,
       [](TLearningRole& r) {
         r.arts = {{4018, 200}};
       },
       true},
      {"5506 never", 5506, 1,
       [](TLearningRole& r) {
         // 4018 at 200 satisfies 5505 in the row above, so this refusal belongs to 5506 itself.
         r.arts = {{4018, 200}};
       },
       false},
      {"tier 2 is never asked", 5502, 2,
       [](TLearningRole& r) {
         r.arts = {{2708, 200}};
       },
       false},
  };
  for (const Case& c : cases) {
    TLearningRole role = StrongRole();
    // StrongRole doesn't set the school skill. It is set before the change so that a row can still
    // override it, as those with 99 and 0 do.
    role.schoolSkill = 100;
    c.change(role);
    EXPECT_EQ(MeetsSpecialArtPrerequisite(role, c.art, c.tier), c.met) << c.what;
  }
}

}  // namespace
