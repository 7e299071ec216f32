// The own role's companions: the emotion a mood gives at the band edges, the sickness values kept, and
// the removal of pet and mercenary slots with the slots after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"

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

}  // namespace
