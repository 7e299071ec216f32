// The action rate limit, the own person's status look, followers and badges of carried items, the spot
// near the own person, the aimed tool against the NPC under the pointer, school gear and the marriage
// answer.
#include "actors/actor_hooks.h"
#include "actors/own/gear_fixture.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "services/scene_services.h"
#include "support/null_item_services.h"
#include "support/null_scene_services.h"
#include "ui/element.h"

namespace own_role_test {

namespace {

// A window that draws nothing, so the sealed-status test can watch its visible flag without any
// painting.
class PlainWindow : public Tqo_GrBasic {
 public:
  void Paint() override {}
  void PaintAndHitTest(Tqo_MenuHandler& /*manager*/) override {}
};

// Hands out the address of its own member, so this object has to outlive every refresh that may
// ask for the form.
class FormItems : public TNullItemServices {
 public:
  Tqo_GrBasic* ItemForm() override { return &form; }
  PlainWindow form;
};

// Stands in for the current map. A test moves the own person by changing map between two calls of
// the gear rules.
class SceneOfMap : public TNullSceneServices {
 public:
  int32_t SceneId() override { return map; }
  int32_t map = 0;
};

// Adds a scene, extra items and a table of schools to the gear fixture. The globals it sets point
// into the fixture itself, which is why the destructor takes them back.
class LooksTest : public GearTest {
 protected:
  LooksTest() {
    SceneServices = &scene;
    // The tests below put the kind 21 items into bag 3 and the kind 40 items into bag 5.
    for (uint16_t item : {47040, 47161, 43001, 43010}) items.Add({item, 21, 1, 1, 0, 0});
    for (uint16_t item : {51019, 52001, 52019, 50060, 50521}) items.Add({item, 40, 9, 0, 0, 0});
    items.Add({11128, 1, 9, 1, 0, 0});  // school gear
    items.Add({12020, 1, 9, 1, 0, 0});  // a contest prize
    // Answers by position in the table, not by school id. Past the end it returns false and leaves
    // both outputs untouched, so a search through the table can end there.
    ActorHooks.schoolTableEntry = [this](int32_t index, uint16_t& school, bool& open) {
      if (index < 0 || index >= static_cast<int32_t>(schoolTable.size())) return false;
      school = schoolTable[static_cast<size_t>(index)].first;
      open = schoolTable[static_cast<size_t>(index)].second;
      return true;
    };
  }
  ~LooksTest() override {
    SceneServices = nullptr;
    // The lambda captures this, so it must not stay installed once the fixture is gone.
    ActorHooks.schoolTableEntry = nullptr;
  }
  // The tests close schools by position: index 3 is school 15 and index 11 is school 101. An entry
  // inserted before either of them would make those tests close the wrong school.
  std::vector<std::pair<uint16_t, bool>> schoolTable = {{10, true}, {11, true}, {12, true}, {15, true},
                                                        {19, true}, {23, true}, {25, true}, {26, true},
                                                        {32, true}, {33, true}, {36, true}, {101, true}};
  SceneOfMap scene;
};

}  // namespace

// The window has to be exceeded, not just reached. After five grants the call at start + 1000 is
// still refused, and the one at start + 1001 opens a new window that already counts this call as
// its first.
TEST_F(LooksTest, FiveActionsPerWindowOfMoreThanASecond) {
  const uint32_t start = FrameTick;
  for (int32_t i = 0; i < 5; ++i) {
    FrameTick = start + static_cast<uint32_t>(i) * 100;
    EXPECT_TRUE(role.AllowAction()) << i;
  }
  EXPECT_FALSE(role.AllowAction());
  FrameTick = start + 1000;
  EXPECT_FALSE(role.AllowAction());
  FrameTick = start + 1001;
  EXPECT_TRUE(role.AllowAction());
  EXPECT_EQ(role.ActionWindowStart, start + 1001);
  EXPECT_EQ(role.ActionCount, 1);
}

// Each row sets a single status value and names the whole flag byte expected from it. The value is
// -3 because a negative one counts as set too. Values 15, 17, 19 and 0 light no bit, and 0x40
// comes from DisplayEffectFlag instead of a status value.
TEST_F(LooksTest, StatusFlagsByStatusValue) {
  const std::pair<int32_t, uint8_t> cases[] = {{5, 0x01},  {9, 0x02},  {3, 0x02},  {6, 0x02},  {7, 0x04},
                                               {4, 0x08},  {1, 0x10},  {8, 0x20},  {11, 0x80}, {20, 0x80},
                                               {15, 0x00}, {17, 0x00}, {19, 0x00}, {0, 0x00},  {12, 0x80}};
  Tqo_Man& man = body.man;
  for (auto [k, bit] : cases) {
    role.Status = {};
    role.Status[static_cast<size_t>(k)] = -3;
    role.RefreshStatusLook();
    EXPECT_EQ(+man.StatusFlags, +bit) << k;
  }
  role.Status = {};
  role.DisplayEffectFlag = 1;
  role.RefreshStatusLook();
  EXPECT_EQ(+man.StatusFlags, 0x40);
}

TEST_F(LooksTest, StatusBytesMarksAndKindFollowTheValues) {
  Tqo_Man& man = body.man;
  // The planted 9s show which bytes the refresh rewrites: six come back as 0, while index 1 keeps
  // its 9.
  man.StatusBytes.fill(9);
  man.OverrideMark1 = 1;
  man.OverrideMark2 = 1;
  man.KindAndStatus = 0xC5;
  role.Status[22] = 4;
  role.Status[19] = 1;
  role.Status[2] = 1;
  role.RefreshStatusLook();
  EXPECT_EQ(man.StatusBytes, (std::array<uint8_t, 7>{0, 9, 0, 0, 0, 0, 0}));
  EXPECT_EQ(+man.OverrideMark1, 0);
  EXPECT_EQ(+man.OverrideMark2, 1);
  // Just the top bit follows status value 10: 0xC5 loses 0x80 and becomes 0x45, then gets it back
  // once the value is set. The lower seven bits have to survive both refreshes.
  EXPECT_EQ(+man.KindAndStatus, 0x45);
  role.Status[10] = 1;
  role.RefreshStatusLook();
  EXPECT_EQ(+man.KindAndStatus, 0xC5);
}

TEST_F(LooksTest, IndexedStatusValueRefreshesTheLook) {
  role.SetIndexedAttribute(62, 5, 1);
  EXPECT_EQ(+body.man.StatusFlags, 0x01);
  role.SetIndexedAttribute(62, 5, 0);
  EXPECT_EQ(+body.man.StatusFlags, 0);
  // Status value 8, which stands behind 0x20, is zero here, so a refresh would clear this planted
  // bit. Its survival proves that writing attribute 85 triggers no refresh.
  body.man.StatusFlags = 0x20;
  role.SetIndexedAttribute(85, 2, 7);  // an equipped art leaves the look alone
  EXPECT_EQ(+body.man.StatusFlags, 0x20);
}

TEST_F(LooksTest, SealedStatusHidesTheInventoryAndCancelsTheBattleCommand) {
  FormItems formItems;
  ItemServices = &formItems;
  formItems.form.visible = true;
  role.RefreshStatusLook();
  EXPECT_TRUE(formItems.form.visible);
  role.Status[10] = 1;
  body.present = false;  // the window is hidden without an own person too
  role.RefreshStatusLook();
  EXPECT_FALSE(formItems.form.visible);
  EXPECT_TRUE(battle.calls.empty());
  // The refresh before this hid the form, so it is shown again to prove that the second refresh
  // hides it as well as cancelling the command.
  formItems.form.visible = true;
  StartBattle(1);
  role.RefreshStatusLook();
  EXPECT_FALSE(formItems.form.visible);
  EXPECT_EQ(battle.calls, std::vector<std::string>{"cancel"});
}

// A used-up first item blocks its group instead of being skipped: 47040 with no uses gives 0
// although 47161 behind it has five. The goods in bag 3 also decide before 51019 in bag 5, which
// had been the answer until then. The pet items follow the same rule with 52019 and 52001.
TEST_F(LooksTest, FollowerItemsDecidedByTheFirstSlotOfTheirGroup) {
  EXPECT_EQ(role.GetEscortItem(), 0);
  Put(5, 51019, 3);
  EXPECT_EQ(role.GetEscortItem(), 51019);
  Put(3, 47040, 0);
  Put(3, 47161, 5);
  EXPECT_EQ(role.GetEscortItem(), 0);  // the first escort good is used up
  role.BagAt(3)[0].uses = 1;
  EXPECT_EQ(role.GetEscortItem(), 47040);
  Put(3, 43010, 2);
  EXPECT_EQ(role.GetMercenaryCarItem(), 43010);
  EXPECT_EQ(role.GetCarriedPetItem(), 0);
  Put(5, 52019, 0);
  Put(5, 52001, 1);
  EXPECT_EQ(role.GetCarriedPetItem(), 0);
  // No single offset covers the pet items: 52001 and 52008 lie 31497 above their figures, but
  // 52019 lies 31501 above its own. Ids just outside the range give -1.
  EXPECT_EQ(Tqo_Role::PetItemFigure(52001), 20504);
  EXPECT_EQ(Tqo_Role::PetItemFigure(52008), 20511);
  EXPECT_EQ(Tqo_Role::PetItemFigure(52019), 20518);
  EXPECT_EQ(Tqo_Role::PetItemFigure(52020), -1);
  EXPECT_EQ(Tqo_Role::PetItemFigure(52000), -1);
}

TEST_F(LooksTest, LookVariantAndLifeSkillTitle) {
  EXPECT_EQ(role.GetLookVariant(), 0);
  Put(5, 50521, 1);
  Put(5, 50060, 1);
  EXPECT_EQ(role.GetLookVariant(), 2);
  // The title is ten times the skill's index plus a tenth of its level, with that tenth capped at
  // 10. Skill 3 at level 57 gives 30 + 5 = 35, and at level 120 it gives 30 + 10 = 40. A level
  // below 10 gives no title.
  const struct {
    size_t skill;
    uint8_t level;
    int32_t title;
  } cases[] = {{3, 57, 35}, {3, 120, 40}, {3, 9, 0}, {0, 10, 1}, {10, 100, 110}};
  for (const auto& c : cases) {
    role.LifeSkills = {};
    role.LifeSkills[c.skill].level = c.level;
    // Skill 7 trails by one level, so the highest level has to win. Picking skill 7 in the first
    // row would give 75 instead of 35.
    role.LifeSkills[7].level = c.level > 0 ? static_cast<uint8_t>(c.level - 1) : 0;
    EXPECT_EQ(role.GetLifeSkillTitle(), c.title) << c.skill << " " << int{c.level};
  }
  role.LifeSkills = {};
  role.LifeSkills[2].level = 30;
  role.LifeSkills[6].level = 30;  // the first of equal ones
  EXPECT_EQ(role.GetLifeSkillTitle(), 23);
}

TEST_F(LooksTest, RandomSpotStaysWithinTenPixels) {
  body.man.SetX(500);
  body.man.SetY(300);
  // The offset runs from -10 to 9, hence the uneven limits 490 and 509 around 500. Setting the
  // seed in each round makes a failure repeatable.
  for (uint32_t seed = 0; seed < 200; ++seed) {
    RandSeed = seed * 7919u;
    int32_t x = 0, y = 0;
    role.RandomSpotNearOwn(x, y);
    EXPECT_GE(x, 490);
    EXPECT_LE(x, 509);
    EXPECT_GE(y, 290);
    EXPECT_LE(y, 309);
  }
}

TEST_F(LooksTest, AimedToolAgainstTheNpcUnderThePointer) {
  PointerStandIn pointer;
  const struct {
    int32_t npc;
    uint32_t tool;
    bool fits;
  } cases[] = {{41001, 45013, true}, {41026, 45025, true},  {41026, 45003, false}, {41055, 45019, true},
               {41011, 45022, true}, {41029, 45012, false}, {41037, 45012, true},  {41038, 45012, false}};
  for (const auto& c : cases) {
    NpcStandIn npc(c.npc);
    pointer.manager.SetHover(&npc);
    role.AimedToolId = c.tool;
    EXPECT_EQ(role.AimedItemFitsNpc(), c.fits) << c.npc << " " << c.tool;
    pointer.manager.SetHover(nullptr);
  }
  // The tool 45013 fits an NPC in the first row above, so the refusal here comes from the hovered
  // object being a person.
  Tqo_Man person;
  pointer.manager.SetHover(&person);
  role.AimedToolId = 45013;
  EXPECT_FALSE(role.AimedItemFitsNpc());
  pointer.manager.SetHover(nullptr);
}

TEST_F(LooksTest, SchoolGearAskedForAtHomeAndGivenBackOutside) {
  QueuedMessages queued;
  // Both messages start with 155, then 9 to ask or 10 to give back, then the school id as a
  // little-endian word.
  const std::string ask15("\x9B\x09\x0F\x00", 4);
  const std::string back15("\x9B\x0A\x0F\x00", 4);
  body.school = 15;
  scene.map = 1710;  // another school's home
  role.ApplySchoolGearRules();
  EXPECT_TRUE(queued.Sent().empty());
  scene.map = 1713;
  role.ApplySchoolGearRules();
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{ask15});
  schoolTable[3].second = false;  // the school is closed
  role.ApplySchoolGearRules();
  EXPECT_TRUE(queued.Sent().empty());
  schoolTable[3].second = true;
  // Setting the total by hand makes the bags count as crowded without filling them. The notice
  // warns that too many items are carried and the school gear may not fit.
  role.TotalCount = 386;
  Put(1, 11128, 9);
  role.ApplySchoolGearRules();
  EXPECT_TRUE(queued.Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("身上物品太多，门派装备可能放不下")});
  scene.map = 2100;
  role.ApplySchoolGearRules();
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{back15});
  // The gear is still carried on an outside map, the same state that sent the return just before,
  // so the silence is due to the school alone.
  body.school = 12;  // not a main school
  role.ApplySchoolGearRules();
  EXPECT_TRUE(queued.Sent().empty());
}

TEST_F(LooksTest, SchoolsAboveOneHundredOnTheContestMaps) {
  QueuedMessages queued;
  body.school = 150;
  scene.map = 1744;
  role.ApplySchoolGearRules();
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{std::string("\x9B\x09\x96\x00", 4)});
  // School 150 has no entry of its own. Closing the entry of school 101 stops its request, so that
  // entry speaks for it.
  schoolTable[11].second = false;
  role.ApplySchoolGearRules();
  EXPECT_TRUE(queued.Sent().empty());
  scene.map = 2000;
  role.ApplySchoolGearRules();
  EXPECT_TRUE(queued.Sent().empty());
  // Being outside is not enough for a return, as the silent call before this shows. Some school
  // gear must be carried too.
  Put(1, 11128, 9);
  role.ApplySchoolGearRules();
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{std::string("\x9B\x0A\x96\x00", 4)});
}

TEST_F(LooksTest, ContestHallTakesOffRestrictedEquipment) {
  QueuedMessages queued;
  role.EquipAt(1) = EquipSlot{12020, 0, 9, 0};
  role.EquipAt(3) = EquipSlot{11128, 0, 9, 0};
  scene.map = 64;
  role.ApplySchoolGearRules();
  EXPECT_EQ(+role.EquipAt(1).item, 0);
  EXPECT_EQ(+role.EquipAt(3).item, 11128);
  EXPECT_EQ(+role.BagAt(1)[0].item, 12020);
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{std::string("\x16\x01", 2)});
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("进入武林大会会场，卸下总坛装备")});
  // The notices pile up across calls, so a size of 1 means this second pass found nothing more to
  // take off.
  role.ApplySchoolGearRules();
  EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(LooksTest, MarriageAnswer) {
  QueuedMessages queued;
  PointerStandIn pointer;
  // Both calls are checked together, and between them they may queue exactly one message, 138/1.
  // The answer with 1 instead arms cursor kind 6 for picking the partner, and its notice asks the
  // player to choose with care.
  role.OnMarriageAnswer(false, 0);
  role.OnMarriageAnswer(true, 0);
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{std::string("\x8A\x01", 2)});
  role.OnMarriageAnswer(true, 1);
  EXPECT_EQ(pointer.cursor.cursorKind, 6);
  EXPECT_TRUE(pointer.cursor.armed);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("请慎重点选你的结婚对象")});
}

}  // namespace own_role_test
