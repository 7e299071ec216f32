// The own role's companions: the emotion a mood gives at the band edges, the sickness values kept, and
// the removal of pet and mercenary slots with the slots after them (whole records); the queries over the
// slots, the skill levels, the load, the map-event test, and the current pet's values without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "services/companion_services.h"
#include "support/null_companion_services.h"
#include "support/scoped_global.h"

namespace {

TEST(OwnRoleCompanionsTest, TheMoodGivesTheEmotionByBandsAndAboveOneHundredKeepsIt) {
  const struct {
    uint8_t mood;
    uint8_t emotion;
  } cases[] = {{0, 3}, {24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0}, {76, 2}, {100, 2}, {101, 9}, {255, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mood));
    TPetRecord pet;
    pet.emotion = 9;
    Tqo_Role::SetPetMood(pet, c.mood);
    EXPECT_EQ(pet.mood, c.mood);
    EXPECT_EQ(pet.emotion, c.emotion);
  }
  TPetRecord pet;
  Tqo_Role::SetPetSickness(pet, 1);
  Tqo_Role::SetPetSickness(pet, 2);
  EXPECT_EQ(pet.sickness, 1);
  Tqo_Role::SetPetSickness(pet, 0);
  EXPECT_EQ(pet.sickness, 0);
}

TEST(OwnRoleCompanionsTest, RemovingASlotMovesTheLaterOnesUpAndEmptiesTheLast) {
  Tqo_Role role;
  for (int32_t i = 0; i < 5; ++i) {
    role.Pets[i].name = std::string(1, static_cast<char>('A' + i));
    role.Pets[i].inUse = 1;
    role.PetKinds[i] = 52001 + i;
  }
  role.CurrentPet = 2;
  role.RemovePet(0);
  role.RemovePet(9);
  std::vector<std::string> names;
  for (const TPetRecord& pet : role.Pets) names.push_back(pet.name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "D", "E", ""}));
  EXPECT_EQ(role.PetKinds[1], 52003);
  EXPECT_EQ(role.PetKinds[4], 0);
  EXPECT_EQ(role.Pets[4].inUse, 0);

  for (int32_t i = 0; i < 4; ++i)
    role.Mercenaries[i] = {43001 + i, std::string(1, static_cast<char>('P' + i))};
  role.RemoveMercenary(1);
  role.RemoveMercenary(0);
  EXPECT_EQ(role.Mercenaries[0].name, "Q");
  EXPECT_EQ(role.Mercenaries[2].id, 43004);
  EXPECT_EQ(role.Mercenaries[3].id, 0);
  // Without a current mercenary the setters change nothing and the readers give 0.
  role.CurrentMercenary = 5;
  role.SetCurMercenaryLevel(9);
  EXPECT_EQ(role.CurMercenaryLevel(), 0);
  role.CurrentMercenary = 1;
  role.SetCurMercenaryLevel(9);
  EXPECT_EQ(role.Mercenaries[0].level, 9);
}

TEST(OwnRoleCompanionsTest, ARemovedPetTakesNoneOfItsValuesAndTheOthersKeepTheirOwn) {
  Tqo_Role role;
  for (int32_t i = 0; i < 5; ++i) {
    TPetRecord& pet = role.Pets[static_cast<size_t>(i)];
    pet.inUse = 1;
    pet.money = 100 * (i + 1);
    pet.growthPoints = static_cast<uint8_t>(i + 1);
    pet.boardingTime = 1000 * (i + 1);
    pet.skillValues = {i, i, i, i, i, 10 + i};
  }
  role.RemovePet(2);
  // Slots 2..4 now hold the pets that were 3..5, with their own money, points, time and skills.
  for (int32_t i = 1; i < 4; ++i) {
    const TPetRecord& pet = role.Pets[static_cast<size_t>(i)];
    EXPECT_EQ(pet.money, 100 * (i + 2)) << i;
    EXPECT_EQ(pet.growthPoints, i + 2) << i;
    EXPECT_EQ(pet.boardingTime, 1000 * (i + 2)) << i;
    EXPECT_EQ(pet.skillValues[5], 11 + i) << i;
  }
  EXPECT_EQ(role.Pets[4].inUse, 0);
  EXPECT_EQ(role.Pets[4].money, 0);
  // Slot 4 of four hired mercenaries only empties.
  for (auto& mercenary : role.Mercenaries) mercenary.used = 1;
  EXPECT_TRUE(role.AllMercenarySlotsUsed());
  role.Mercenaries[3].name = "D";
  role.RemoveMercenary(4);
  EXPECT_EQ(role.Mercenaries[3].used, 0);
  EXPECT_EQ(role.Mercenaries[2].used, 1);
  EXPECT_FALSE(role.AllMercenarySlotsUsed());
}

TEST(OwnRoleCompanionsTest, TheSlotQueriesCountPetsInUse) {
  Tqo_Role role;
  EXPECT_FALSE(role.HasBoardedPet());
  EXPECT_FALSE(role.AllPetSlotsUsed());
  const int32_t kinds[] = {52001, 52009, 52001, 52003, 52001};
  for (size_t i = 0; i < 5; ++i) {
    role.Pets[i].inUse = 1;
    role.PetKinds[i] = kinds[i];
  }
  EXPECT_TRUE(role.AllPetSlotsUsed());
  role.Pets[4].inUse = 2;  // used but not counted as a pet of the list
  EXPECT_TRUE(role.AllPetSlotsUsed());
  EXPECT_EQ(role.CountPets(), 4);
  EXPECT_EQ(role.CountPetsOfKind(52001), 2);
  EXPECT_EQ(role.CountPetsOfKind(52007), 0);
  EXPECT_TRUE(role.HasBoardedPet());
}

TEST(OwnRoleCompanionsTest, SkillLevelsFollowExperienceAndProficiency) {
  const struct {
    int32_t exp, level;
  } professions[] = {{0, 0}, {1, 1}, {149, 1}, {150, 2}, {599, 2}, {600, 3}, {-5, 0}};
  for (const auto& c : professions) EXPECT_EQ(Tqo_Role::PetSkillLevelOfExp(c.exp), c.level) << c.exp;
  const struct {
    int32_t proficiency, level;
  } errands[] = {{0, 0},    {4, 4},     {5, 5},      {7, 6},      {15, 10},
                 {180, 40}, {1049, 99}, {1050, 100}, {5000, 100}, {-1, 0}};
  for (const auto& c : errands)
    EXPECT_EQ(Tqo_Role::PetErrandSkillLevel(c.proficiency), c.level) << c.proficiency;
}

// The backpack answer of the pet windows, as the companion service gives it.
class OwnRoleBackpackAnswer : public TNullCompanionServices {
 public:
  bool CurPetBackpackCounts() override { return backpack; }
  bool backpack = false;
};

TEST(OwnRoleCompanionsTest, TheCurrentPetsLoadTestsAndValuesNeedACurrentPet) {
  Tqo_Role role;
  OwnRoleBackpackAnswer answer;
  ScopedGlobal<TCompanionServices> scope{CompanionServices, &answer};
  role.Pets[1].inUse = 1;
  role.Pets[1].strength = 50;
  role.Pets[1].stamina = 40;
  role.Pets[1].sickness = 1;
  role.Pets[1].growth = 9000;
  role.Pets[1].mood = 30;
  role.PetKinds[1] = 52012;
  // No current pet: zeros, an empty name, false tests, setters that change nothing.
  EXPECT_EQ(role.CurPetLoadCapacity(), 0);
  EXPECT_EQ(role.CurPetStrength(), 0);
  EXPECT_EQ(role.CurPetKind(), 0);
  EXPECT_EQ(role.CurPetName(), "");
  EXPECT_FALSE(role.TestCurPetAttribute(6, 1, 0));
  role.SetCurPetStrength(1);
  role.SetCurPetKind(52001);
  role.SetPetEmotionFromMood(0, 10);
  EXPECT_EQ(role.Pets[1].strength, 50);
  EXPECT_EQ(role.PetKinds[1], 52012);
  role.CurrentPet = 2;
  EXPECT_EQ(role.CurPetLoadCapacity(), 15);
  answer.backpack = true;
  EXPECT_EQ(role.CurPetLoadCapacity(), 35);
  const struct {
    int32_t attribute, comparison, operand;
    bool result;
  } tests[] = {
      {6, 1, 50, true},   {6, 1, 51, false}, {6, 2, 51, true}, {6, 3, 50, true}, {6, 4, 50, false},
      {2, 2, 9001, true}, {11, 3, 30, true}, {9, 1, 1, true},  {9, 2, 1, true},  {9, 1, 0, false},
      {9, 4, 0, true},    {12, 1, 0, false}, {6, 5, 0, false}, {0, 3, 0, false},
  };
  for (const auto& t : tests) {
    EXPECT_EQ(role.TestCurPetAttribute(t.attribute, t.comparison, t.operand), t.result)
        << t.attribute << " " << t.comparison << " " << t.operand;
  }
  // The emotion and sick flag of a given slot.
  role.SetPetEmotionFromMood(2, 90);
  EXPECT_EQ(role.Pets[1].emotion, 2);
  EXPECT_EQ(role.Pets[1].mood, 30);  // only the emotion is stored
  role.SetPetSickFlag(2, 0);
  role.SetPetSickFlag(2, 7);
  EXPECT_EQ(role.Pets[1].sickness, 0);
  role.SetPetSickFlag(6, 1);
}

}  // namespace
