// Arts and weapons in battle: art grades, weapon classes and the arts that fit them, the normal-attack
// arts, the school bars of war kind 10, the own action delay, and the art a fighter is prepared with.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <optional>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "battle/battle_arts.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "platform/exceptions.h"
#include "services/item_services.h"
#include "support/null_fight_surroundings.h"
#include "support/null_item_services.h"
#include "support/null_own_person_link.h"
#include "support/scoped_global.h"

namespace {

// Item answers for the tests: the six items listed have kinds 1 to 6 and others have kind 0. The
// hot key is given for slot 7 alone, so a test sets one art and asks for that slot.
class ArtsItems : public TNullItemServices {
 public:
  uint8_t ItemKind(uint16_t item) override {
    auto it = kinds.find(item);
    return it == kinds.end() ? 0 : it->second;
  }
  uint16_t ArtHotKey(int32_t slot) override { return slot == 7 ? hotKey : 0; }
  std::map<uint16_t, uint8_t> kinds{{11001, 1}, {12001, 2}, {13001, 3}, {14001, 4}, {15001, 5}, {16001, 6}};
  uint16_t hotKey = 0;
};

// Plays the surroundings of a fight. Answers come from the fields below, and the arguments of some
// calls are kept in the "asked" and "last" fields, so a test can check what the battle code passed
// as well as what it returned.
class ArtsSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return ownId; }
  int32_t ArtAttackPattern(int32_t artId, int32_t ownerTag) override {
    lastTag = ownerTag;
    auto it = patterns.find(artId);
    return it == patterns.end() ? 0 : it->second;
  }
  int32_t ArtBaseDelay(int32_t artId, int32_t grade) override {
    askedGrade = grade;
    // Art 250001 is the one art with a base delay, which makes the expected delays easy to trace
    // from 1000.
    return artId == 250001 ? 1000 : 0;
  }
  bool HasNoSpeedGrade(int32_t artId) override { return artId == noGradeArt; }
  void SetLastArtBaseDelay(int32_t delay) override { lastDelay = delay; }
  bool OwnArtAreaFlag() override { return areaFlag; }
  std::optional<WarKind19ArtChoice> WarKind19OwnArtChoice() override { return heroChoice; }

  int32_t ownId = 77;
  std::map<int32_t, int32_t> patterns;
  // The −1 values mean "not called yet", as the real tags, grades and delays in these tests are 0
  // or more.
  int32_t lastTag = -1, askedGrade = -1, lastDelay = -1, noGradeArt = 0;
  bool areaFlag = false;
  std::optional<WarKind19ArtChoice> heroChoice;
};

class ArtsSchool : public TNullOwnPersonLink {
 public:
  uint16_t SchoolId() override { return school; }
  uint16_t school = 0;
};

// Puts the fakes and an own character behind the global pointers. The order of the members
// matters: they are destroyed from last to first, so each ScopedGlobal goes before the object its
// pointer was set to.
struct ArtsFixture : ::testing::Test {
  ArtsItems items;
  ArtsSurroundings around;
  ArtsSchool person;
  ScopedGlobal<TItemServices> itemSlot{ItemServices, &items};
  ScopedGlobal<TFightSurroundings> aroundSlot{FightSurroundings, &around};
  ScopedGlobal<TOwnPersonLink> personSlot{OwnPersonLink, &person};
  std::unique_ptr<Tqo_Role> role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();

  // Equipment position 6 is where the code under test looks for the weapon in hand; item 0 there
  // means bare hands.
  void HoldWeapon(uint16_t item) { role->EquipAt(6).item = item; }
};

// The grade runs from 1 to 8 and depends on the scale: 0 uses the bounds for persons, 1 those for
// NPCs. Level 129 is already grade 8 on scale 0 but grade 4 on scale 1. The rows sit on both sides
// of several steps, such as 2 and 3, or 179 and 180, and levels below zero stay at grade 1.
TEST(ArtsGrades, LevelBoundariesOfPersonsAndNpcs) {
  struct Case {
    int32_t level, scale;
    uint8_t grade;
  };
  const Case cases[] = {{-5, 0, 1},  {0, 0, 1},   {2, 0, 1},    {3, 0, 2},   {8, 0, 3},     {16, 0, 4},
                        {17, 0, 5},  {64, 0, 6},  {128, 0, 7},  {129, 0, 8}, {60000, 0, 8}, {0, 1, 1},
                        {1, 1, 2},   {69, 1, 2},  {70, 1, 3},   {129, 1, 4}, {130, 1, 5},   {169, 1, 6},
                        {179, 1, 7}, {180, 1, 8}, {65535, 1, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(ArtShapeOfLevel(c.level, c.scale), c.grade) << c.level << "/" << c.scale;
}

TEST_F(ArtsFixture, WeaponClassesHotKeyGroupsAndNormalAttacks) {
  struct Case {
    int32_t item, weaponClass, group, normalArt;
  };
  // In every row the normal art is 800001 + 100 × (group + 1): group 2 gives 800301 and the
  // bare-hands group 11 gives 801201. Items 15901 to 15907 have no kind in the fake, so their
  // class has to come from the item number itself. Kind 6, item 0, a negative number and 70000,
  // which is too big for a 16-bit item, come out as bare hands.
  const Case cases[] = {
      {11001, 11, 0, 800101}, {12001, 12, 2, 800301}, {13001, 13, 4, 800501}, {14001, 14, 1, 800201},
      {15001, 15, 3, 800401}, {16001, 0, 11, 801201}, {0, 0, 11, 801201},     {-3, 0, 11, 801201},
      {70000, 0, 11, 801201}, {15901, 0, 11, 801201}, {15902, 11, 0, 800101}, {15903, 14, 1, 800201},
      {15904, 12, 2, 800301}, {15905, 15, 3, 800401}, {15906, 13, 4, 800501}, {15907, 0, 11, 801201},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeaponClassOf(c.item), c.weaponClass) << c.item;
    EXPECT_EQ(WeaponHotKeyGroup(c.item), c.group) << c.item;
    EXPECT_EQ(DefaultAttackArt(false, c.item), c.normalArt) << c.item;
  }
  // Without the item table every weapon is bare hands, but the special weapons keep their classes.
  ScopedGlobal<TItemServices> noItems{ItemServices, nullptr};
  EXPECT_EQ(WeaponClassOf(12001), 0);
  EXPECT_EQ(WeaponClassOf(15903), 14);
}

// With true as first argument the value is a class from 1 to 6 instead of an item number. The arts
// don't follow the class order: class 2 gives 800301 and class 4 gives 800201. Values outside 1 to
// 6 fall back to the bare-hands art, and the extreme integers check that no arithmetic on the
// value goes astray first.
TEST(ArtsNormalAttack, ByClassNumber) {
  struct Case {
    int32_t value, art;
  };
  const Case cases[] = {{0, 801201},   {1, 800101},       {2, 800301},      {3, 800501},
                        {4, 800201},   {5, 800401},       {6, 800701},      {7, 801201},
                        {-10, 801201}, {INT_MAX, 801201}, {INT_MIN, 801201}};
  for (const Case& c : cases) EXPECT_EQ(DefaultAttackArt(true, c.value), c.art) << c.value;
}

TEST_F(ArtsFixture, UltimateHotKeysFitTheWeaponInHand) {
  struct Case {
    uint16_t weapon, art;
    int32_t shown;
  };
  // HotKeyArt gives the art back when it suits the weapon and 0 when it doesn't. Art 5501 shows
  // with a class 12 weapon but not with class 11, while 5500 and 5529 show with bare hands.
  // Numbers such as 1001 and 5530 lie outside the ultimate arts and give 0. Art 5506 lies inside
  // them and still gives 0 for both weapons tried.
  const Case cases[] = {
      {12001, 5501, 5501}, {11001, 5501, 0},    {11001, 5517, 5517}, {15001, 5528, 5528}, {13001, 5521, 5521},
      {14001, 5522, 5522}, {15903, 5522, 5522}, {0, 5500, 5500},     {15901, 5529, 5529}, {12001, 5529, 0},
      {0, 5506, 0},        {12001, 5506, 0},    {0, 1001, 0},        {0, 5530, 0},        {0, 0, 0},
  };
  for (const Case& c : cases) {
    HoldWeapon(c.weapon);
    items.hotKey = c.art;
    EXPECT_EQ(HotKeyArt(7), c.shown) << c.weapon << " " << c.art;
  }
  items.hotKey = 5500;
  HoldWeapon(0);
  EXPECT_EQ(HotKeyArt(-1), 0);
  EXPECT_EQ(HotKeyArt(50), 0);
}

TEST_F(ArtsFixture, TransformationItemsNeedTheirWeaponClass) {
  struct Case {
    uint16_t weapon;
    int32_t item;
    bool fits;
  };
  // Items 58603 to 58635 are bound to a weapon class, and the numbers next to each end, 58602 and
  // 58636, fit nothing. Item 58612 needs class 12, so 12001 fits. Weapon 16001 has class 0 and
  // therefore counts as bare hands for 58605.
  const Case cases[] = {
      {0, 58603, true},     {16001, 58605, true},  {11001, 58603, false}, {12001, 58612, true},
      {15904, 58617, true}, {11001, 58614, false}, {11001, 58621, true},  {13001, 58629, true},
      {15001, 58635, true}, {0, 58632, true},      {0, 58602, false},     {0, 58636, false},
      {15901, 58608, true}, {0, 0, false},
  };
  for (const Case& c : cases) {
    HoldWeapon(c.weapon);
    EXPECT_EQ(TransformItemFitsWeapon(c.item), c.fits) << c.weapon << " " << c.item;
  }
  // Nothing in hand when there is no own character.
  ScopedGlobal<Tqo_Role> noRole{qo_Role, nullptr};
  // With no own character the hand counts as empty, so the bare-hands item still fits and the one
  // for class 12 doesn't.
  EXPECT_TRUE(TransformItemFitsWeapon(58603));
  EXPECT_FALSE(TransformItemFitsWeapon(58612));
}

TEST_F(ArtsFixture, SchoolsBarArtSeriesOnlyInWarKindTen) {
  struct Case {
    int32_t art, school;
    bool barred;
  };
  // The series is the art number divided by 100, so 1201 belongs to series 12. School 12 may use
  // 1201 but not 1001 or 3601. Schools 23 and 7 are not restricted, though 1001 isn't their series
  // either. The negative art has to be barred as its positive twin is.
  const Case cases[] = {
      {1001, 12, true},  {1201, 12, false}, {3601, 12, true},  {1201, 15, true},
      {1501, 15, false}, {1501, 26, true},  {2601, 26, false}, {2601, 32, true},
      {3201, 32, false}, {1901, 19, false}, {1001, 19, true},  {4001, 19, true},
      {1001, 10, false}, {1001, 23, false}, {1001, 7, false},  {-1001, 19, true},
  };
  fight->WarKind = 10;
  for (const Case& c : cases)
    EXPECT_EQ(ArtBarredInKind10(*fight, c.art, c.school), c.barred) << c.art << " " << c.school;
  // The same art and school that were barred in kind 10 pass in kind 9, so the war kind is decided
  // before the school.
  fight->WarKind = 9;
  EXPECT_FALSE(ArtBarredInKind10(*fight, 1001, 19));
}

// The expected delays agree with 1000 + 1000 / (22 − 2 × grade) in whole numbers: grade 10 gives
// 1000 + 1000 / 2 = 1500, grade 8 gives 1000 + 1000 / 6 = 1166 and grade 0 gives 1000 + 1000 / 22
// = 1045. A lower grade is therefore faster. The grade falls as the level rises from 20 to 300 and
// is back at 10 for level 601.
TEST_F(ArtsFixture, ActionDelayBySpeedGrade) {
  struct Case {
    bool knows3004;
    uint16_t level;
    int32_t noGradeArt;
    int32_t grade, delay;
  };
  // Art 250001 has a base delay of 1000.
  const Case cases[] = {
      {false, 300, 0, 10, 1500}, {false, 300, 250001, 0, 1045}, {true, 19, 0, 10, 1500},
      {true, 20, 0, 9, 1250},    {true, 59, 0, 8, 1166},        {true, 60, 0, 6, 1100},
      {true, 80, 0, 4, 1071},    {true, 100, 0, 2, 1055},       {true, 300, 0, 0, 1045},
      {true, 601, 0, 10, 1500},  {true, 20, 250001, 0, 1045},
  };
  Human& own = fight->CampOne[0];
  own.ArtId = 250001;
  // The shown art must equal the own art, otherwise the function returns 0 before it asks for a
  // delay.
  fight->ShownArtId = 250001;
  for (const Case& c : cases) {
    role->ArtCount = 1;
    // Art 3004 is what lets the level count. With 3005 in its place the grade stays at 10 even at
    // level 300, unless the art has no speed grade, which gives 0.
    role->Arts[0].artId = c.knows3004 ? 3004 : 3005;
    own.ArtLevel = c.level;
    around.noGradeArt = c.noGradeArt;
    EXPECT_EQ(ArtActionDelay(*fight), c.delay) << c.knows3004 << " " << c.level;
    EXPECT_EQ(around.askedGrade, c.grade) << c.knows3004 << " " << c.level;
    EXPECT_EQ(around.lastDelay, 1000);
  }
  // Until the presentation shows the own art there is nothing to wait for.
  fight->ShownArtId = 250002;
  // Set back to −1 so that the check below can tell that the early return reports no base delay at
  // all.
  around.lastDelay = -1;
  EXPECT_EQ(ArtActionDelay(*fight), 0);
  EXPECT_EQ(around.lastDelay, -1);
}

// One own preparation: the state before and the art after.
struct ArtsOwnCase {
  // Shown when a check fails, since several rows share the same art and level.
  const char* what;
  uint8_t warKind = 3;
  // These go to Selection[1], Selection[2] and LastCommand. The defaults describe a plain attack
  // in war kind 3, so a row names just what differs from that.
  uint8_t command = 2, subMode = 0, lastCommand = 2;
  int32_t artId = 100105;
  uint16_t artLevel = 20;
  uint16_t weapon = 0;
  int32_t transformItem = 0;
  uint16_t pendingItem = 0;
  uint8_t roleNo = 0, kindFiveRole = 0;
  uint16_t school = 0;
  bool areaFlag = false;
  int32_t pattern = 0;  // the catalogue's pattern of the art
  std::optional<TFightSurroundings::WarKind19ArtChoice> hero;
  // Results left out of a row are expected to be 0, not ignored. A row without wantArea therefore
  // checks that the area was cleared.
  int32_t wantArt = 0;
  uint16_t wantLevel = 0;
  int32_t wantPattern = 0;
  uint8_t wantRange = 0, wantArea = 0;
};

TEST_F(ArtsFixture, OwnArtByWeaponTransformationKindAndCommand) {
  using Choice = TFightSurroundings::WarKind19ArtChoice;
  // Range normally follows the person's grade: level 20 is grade 5 and gives range 5, level 8
  // gives 3. A plain attack adds area 1 at level 20 and none at level 8, and a special attack with
  // pattern 2 spreads over its whole range, 5. The force skill at level 129 would reach 8 by grade
  // but stops at 5. In kind 19 a hero skill is written as skill × 100 + 1, so 4101 becomes 410101,
  // with range and area from the panel's choice; skill kind 3 drops the area.
  const ArtsOwnCase cases[] = {
      {.what = "plain attack", .wantArt = 100105, .wantLevel = 20, .wantRange = 5, .wantArea = 1},
      {.what = "low level", .artLevel = 8, .wantArt = 100105, .wantLevel = 8, .wantRange = 3},
      {.what = "hidden weapon", .command = 4, .wantArt = 100105, .wantLevel = 20, .wantRange = 5},
      {.what = "special attack spreads over its range",
       .command = 3,
       .lastCommand = 3,
       .pattern = 2,
       .wantArt = 100105,
       .wantLevel = 20,
       .wantPattern = 2,
       .wantRange = 5,
       .wantArea = 5},
      {.what = "ultimate with a line pattern",
       .command = 27,
       .pattern = 4,
       .wantArt = 100105,
       .wantLevel = 20,
       .wantPattern = 4,
       .wantRange = 5},
      {.what = "force skill",
       .command = 19,
       .artLevel = 129,
       .wantArt = 100105,
       .wantLevel = 129,
       .wantRange = 5},
      {.what = "leap skill, near-only art",
       .command = 17,
       .subMode = 1,
       .artId = 100005,
       .wantArt = 100005,
       .wantLevel = 20,
       .wantRange = 0},
      {.what = "leap skill, other mode",
       .command = 17,
       .subMode = 2,
       .artId = 100005,
       .wantArt = 100005,
       .wantLevel = 20,
       .wantRange = 3},
      {.what = "command 20", .command = 20, .wantArt = 100105, .wantLevel = 20, .wantRange = 5},
      {.what = "pending item keeps no area",
       .command = 3,
       .pendingItem = 28001,
       .wantArt = 100105,
       .wantLevel = 20,
       .wantRange = 5},
      {.what = "firearm in kind 11",
       .warKind = 11,
       .command = 3,
       .lastCommand = 3,
       .weapon = 14906,
       .roleNo = 3,
       .wantArt = 397901,
       .wantLevel = 100,
       .wantPattern = 10,
       .wantRange = 12},
      {.what = "firearm without command 3",
       .lastCommand = 2,
       .weapon = 14906,
       .wantArt = 100105,
       .wantLevel = 20,
       .wantRange = 5,
       .wantArea = 1},
      {.what = "firearm 14907",
       .command = 3,
       .lastCommand = 3,
       .weapon = 14907,
       .wantArt = 398001,
       .wantLevel = 10,
       .wantPattern = 8,
       .wantRange = 2},
      {.what = "transformation",
       .command = 3,
       .transformItem = 58614,
       .pattern = 6,
       .wantArt = 550101,
       .wantLevel = 300,
       .wantRange = 8,
       .wantArea = 8},
      {.what = "wide art",
       .artId = 101901,
       .artLevel = 50,
       .wantArt = 101901,
       .wantLevel = 50,
       .wantPattern = 5,
       .wantRange = 10,
       .wantArea = 4},
      {.what = "1905 outside school 19",
       .artId = 190510,
       .artLevel = 200,
       .wantArt = 190510,
       .wantLevel = 200,
       .wantRange = 0},
      {.what = "1906 below 61",
       .artId = 190610,
       .artLevel = 60,
       .wantArt = 190610,
       .wantLevel = 60,
       .wantRange = 0},
      {.what = "1906 from 61",
       .artId = 190610,
       .artLevel = 61,
       .wantArt = 190610,
       .wantLevel = 61,
       .wantRange = 6,
       .wantArea = 1},
      {.what = "1322 in school 19",
       .artId = 132210,
       .artLevel = 80,
       .school = 19,
       .wantArt = 132210,
       .wantLevel = 80,
       .wantRange = 7,
       .wantArea = 3},
      {.what = "1905 with the role flag",
       .artId = 190510,
       .artLevel = 10,
       .areaFlag = true,
       .wantArt = 190510,
       .wantLevel = 10,
       .wantRange = 4,
       .wantArea = 1},
      {.what = "1905 above 600 keeps its area",
       .artId = 190510,
       .artLevel = 700,
       .school = 19,
       .wantArt = 190510,
       .wantLevel = 700,
       .wantRange = 8},
      {.what = "2613 doubles its range",
       .artId = 261310,
       .artLevel = 20,
       .wantArt = 261310,
       .wantLevel = 20,
       .wantRange = 8,
       .wantArea = 1},
      {.what = "2613 in kind 11",
       .warKind = 11,
       .artId = 261310,
       .roleNo = 30,
       .wantArt = 261310,
       .wantLevel = 100,
       .wantRange = 5,
       .wantArea = 1},
      {.what = "kind 11 role 40",
       .warKind = 11,
       .command = 4,
       .roleNo = 40,
       .wantArt = 100105,
       .wantLevel = 100,
       .wantPattern = 4,
       .wantRange = 7},
      {.what = "kind 13 role 10",
       .warKind = 13,
       .command = 4,
       .roleNo = 10,
       .wantArt = 100105,
       .wantLevel = 100,
       .wantPattern = 4,
       .wantRange = 4},
      {.what = "kind 13 role 22",
       .warKind = 13,
       .command = 4,
       .roleNo = 22,
       .wantArt = 100105,
       .wantLevel = 100,
       .wantPattern = 10,
       .wantRange = 7},
      {.what = "kind 13 role outside its table",
       .warKind = 13,
       .command = 4,
       .roleNo = 200,
       .wantArt = 100105,
       .wantLevel = 100,
       .wantPattern = 4,
       .wantRange = 0},
      {.what = "kind 15",
       .warKind = 15,
       .command = 3,
       .wantArt = 800901,
       .wantLevel = 300,
       .wantPattern = 5,
       .wantRange = 1},
      {.what = "kind 5 role 1",
       .warKind = 5,
       .kindFiveRole = 1,
       .wantArt = 100601,
       .wantLevel = 10,
       .wantPattern = 1,
       .wantRange = 2,
       .wantArea = 2},
      {.what = "kind 5 role 2",
       .warKind = 5,
       .kindFiveRole = 2,
       .wantArt = 100601,
       .wantLevel = 300,
       .wantPattern = 1,
       .wantRange = 8,
       .wantArea = 8},
      {.what = "kind 19 without the panel",
       .warKind = 19,
       .command = 4,
       .wantArt = 100105,
       .wantLevel = 20,
       .wantPattern = 8,
       .wantRange = 9},
      {.what = "kind 19 hero attack",
       .warKind = 19,
       .hero = Choice{.Mode = 1, .HeroRange = 3},
       .wantArt = 100105,
       .wantLevel = 20,
       .wantPattern = 8,
       .wantRange = 3,
       .wantArea = 1},
      {.what = "kind 19 hero skill",
       .warKind = 19,
       .hero = Choice{.Mode = 3, .SkillArt = 4101, .SkillKind = 2, .SkillRange = 4, .SkillArea = 2},
       .wantArt = 410101,
       .wantLevel = 20,
       .wantPattern = 1,
       .wantRange = 4,
       .wantArea = 2},
      {.what = "kind 19 skill without area",
       .warKind = 19,
       .hero = Choice{.Mode = 3, .SkillArt = 4126, .SkillKind = 3, .SkillRange = 6, .SkillArea = 2},
       .wantArt = 412601,
       .wantLevel = 20,
       .wantPattern = 8,
       .wantRange = 6},
  };
  for (const ArtsOwnCase& c : cases) {
    Human& own = fight->CampOne[0];
    // Starts each row from an empty fighter, since PrepareArt overwrites the art, level, pattern,
    // range and area it reads. The own id has to be set again afterwards, because own firearms are
    // recognised by it.
    own = Human{};
    own.Id = around.ownId;
    fight->WarKind = c.warKind;
    fight->Selection[1] = c.command;
    fight->Selection[2] = c.subMode;
    fight->LastCommand = c.lastCommand;
    fight->TransformItemId = c.transformItem;
    own.ArtId = c.artId;
    own.ArtLevel = c.artLevel;
    // Range and area start at 9 so that a result of 0 proves it was written. The one row that
    // expects a 9 is kind 19 without a panel choice, where the old range stays while the area is
    // cleared.
    own.ArtRange = 9;
    own.ArtArea = 9;
    own.WeaponId = c.weapon;
    own.PendingItemId = c.pendingItem;
    own.RoleNo = c.roleNo;
    own.KindFiveRole = c.kindFiveRole;
    person.school = c.school;
    around.areaFlag = c.areaFlag;
    // Empty for rows without a hero choice, which is how a missing panel looks to PrepareArt.
    around.heroChoice = c.hero;
    // The catalogue knows the row's own art and nothing else. An art that PrepareArt swaps in
    // therefore has pattern 0 unless the code sets one: the transformation row ends with 0
    // although its first art has 6, while the firearm 14906 brings a fixed 10.
    around.patterns = {{c.artId, c.pattern}};
    // False selects the own fighter in the first camp; true, used further down, selects an NPC by
    // its slot in the second.
    PrepareArt(*fight, false, 0);
    EXPECT_EQ(own.ArtId, c.wantArt) << c.what;
    EXPECT_EQ(own.ArtLevel, c.wantLevel) << c.what;
    EXPECT_EQ(own.AttackPattern, c.wantPattern) << c.what;
    EXPECT_EQ(own.ArtRange, c.wantRange) << c.what;
    EXPECT_EQ(own.ArtArea, c.wantArea) << c.what;
  }
}

TEST_F(ArtsFixture, TransformationKeepsTheReplacedArt) {
  Human& own = fight->CampOne[0];
  own.ArtId = 100105;
  own.ArtLevel = 20;
  // The two arts have different patterns, so the saved 6 can only have come from the art that was
  // replaced.
  around.patterns = {{100105, 6}, {550901, 3}};
  fight->TransformItemId = 58633;
  PrepareArt(*fight, false, 0);
  // The old art, level and pattern are set aside in the fight before the fighter's record takes
  // 550901 at level 200.
  EXPECT_EQ(fight->TransformArtId, 100105);
  EXPECT_EQ(fight->TransformLevel, 20);
  EXPECT_EQ(fight->TransformPattern, 6);
  EXPECT_EQ(own.ArtId, 550901);
  EXPECT_EQ(own.ArtLevel, 200);
  // The own fighter's pattern is asked for with owner tag 0, where an NPC's tag is 1000 plus its
  // slot.
  EXPECT_EQ(around.lastTag, 0);

  // A firearm of another person is not the own one's: its art stays.
  fight->TransformItemId = 0;
  // Command 3 is set so that the foreign id, 78 against the own 77, is what keeps the firearm from
  // changing the art. With another last command the art would stay for that reason alone.
  fight->LastCommand = 3;
  own.Id = 78;
  own.WeaponId = 14901;
  PrepareArt(*fight, false, 0);
  // This is still the art from the transformation above, since the second call neither replaced it
  // nor brought the old one back.
  EXPECT_EQ(own.ArtId, 550901);
}

// One NPC preparation.
struct ArtsNpcCase {
  int32_t number = 1;
  uint16_t artLevel = 20;
  uint8_t actionKind = 2;
  int32_t pattern = 0;
  uint16_t pendingItem = 0;
  // Minus 1 means the NPC has no owner. Number 38179 gets area 1 with an owner in slot 2 and none
  // without.
  int32_t ownerSlot = -1;
  int32_t wantArt = 200101;
  uint8_t wantRange = 0, wantArea = 0;
};

TEST_F(ArtsFixture, NpcArtByNumberActionAndLevel) {
  // Range follows the grade on the NPC scale: level 20 gives 2, level 70 gives 3, level 0 gives 1.
  // For action kind 3 the pattern decides the area: pattern 1 or 2 spreads over the whole range, 5
  // gives area 1 and 9 gives none. Some numbers go their own way: 44005 and 41399 reach 17, and
  // 38520 reaches 5 at level 20. Number 44008 is moved to art 380601 at level 1, which is grade 2,
  // so the 200 in its row has no effect on the range.
  const ArtsNpcCase cases[] = {
      {.wantRange = 2},
      {.artLevel = 70, .wantRange = 3, .wantArea = 1},
      {.artLevel = 59, .actionKind = 3, .pattern = 1, .wantRange = 2, .wantArea = 2},
      {.artLevel = 70, .actionKind = 3, .pattern = 5, .wantRange = 3, .wantArea = 1},
      {.artLevel = 0, .actionKind = 3, .pattern = 9, .wantRange = 1},
      {.actionKind = 4, .wantRange = 2, .wantArea = 1},
      {.artLevel = 100, .actionKind = 4, .pendingItem = 28001, .wantRange = 4},
      {.number = 44005, .wantRange = 17},
      {.number = 41399, .actionKind = 3, .pattern = 2, .wantRange = 17, .wantArea = 17},
      {.number = 44008, .artLevel = 200, .wantArt = 380601, .wantRange = 2},
      {.number = 38520, .artLevel = 20, .wantRange = 5},
      {.number = 38179, .ownerSlot = 2, .wantRange = 2, .wantArea = 1},
      {.number = 38179, .ownerSlot = -1, .wantRange = 2},
  };
  for (const ArtsNpcCase& c : cases) {
    Human& npc = fight->CampTwo[4];
    // Clears what the previous row left, including the AI record that is checked after the loop.
    npc = Human{};
    npc.Number = c.number;
    npc.ArtId = 200101;
    npc.ArtLevel = c.artLevel;
    npc.ActionKind = c.actionKind;
    npc.PendingItemId = c.pendingItem;
    npc.OwnerSlot = c.ownerSlot;
    npc.Name.assign("npc");
    // Both arts need the pattern, since the fighter 44008 changes from 200101 to 380601 during the
    // call.
    around.patterns = {{200101, c.pattern}, {380601, c.pattern}};
    PrepareArt(*fight, true, 4);
    EXPECT_EQ(npc.ArtId, c.wantArt) << c.number << "/" << c.artLevel;
    EXPECT_EQ(npc.ArtRange, c.wantRange) << c.number << "/" << c.artLevel;
    EXPECT_EQ(npc.ArtArea, c.wantArea) << c.number << "/" << c.artLevel;
    // The owner tag is 1000 plus the slot, here slot 4.
    EXPECT_EQ(around.lastTag, 1004);
  }
  // The fighter 44008 loses its name and caption; 38520 keeps its reach in its AI record.
  EXPECT_EQ(fight->CampTwo[4].AiCopy[2], 0);
  // Slot 4 still bears the name "npc" from the last row, so an empty name afterwards is the work
  // of this call.
  fight->CampTwo[4].Number = 44008;
  PrepareArt(*fight, true, 4);
  EXPECT_TRUE(fight->CampTwo[4].Name.empty());
  EXPECT_EQ(fight->CampTwo[4].ArtLevel, 1);
  fight->CampTwo[5].Number = 38520;
  fight->CampTwo[5].ArtLevel = 40;
  PrepareArt(*fight, true, 5);
  // At level 40 the reach is 6, one more than at level 20, and the copy in the AI record has to
  // agree with the fighter's range.
  EXPECT_EQ(fight->CampTwo[5].AiCopy[2], 6);
  EXPECT_EQ(fight->CampTwo[5].ArtRange, 6);
}

// Valid slots run from 0 to kCampSize − 1. The two nearest numbers outside must raise ERangeError
// before the camp is indexed with them.
TEST_F(ArtsFixture, NpcSlotOutsideTheCampIsRefused) {
  EXPECT_THROW(PrepareArt(*fight, true, -1), ERangeError);
  EXPECT_THROW(PrepareArt(*fight, true, TQM_Fight::kCampSize), ERangeError);
}

}  // namespace
