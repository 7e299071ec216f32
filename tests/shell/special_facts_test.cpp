// The own character's facts of the special functions as the running client answers them: read from the
// own record, the stage controller's online time and weapon records, the guardian gods, the meridian mark,
// the own person's team, group and forces, each argument checked against the range its fact names.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/language.h"
#include "features/lists/feature_reward_lists.h"
#include "items/attribute_weapons.h"
#include "platform/main_window_host.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "shell/main_window.h"
#include "shell/stage_ctrl.h"
#include "support/world_handler_test.h"

namespace {

struct FactCase {
  TOwnFact fact;
  int32_t arg;
  int64_t value;
};

// Keeps the run-wide tables and marks a test writes, and gives them back afterwards.
class SpecialFactsTest : public WorldHandlerTest {
 protected:
  void TearDown() override {
    AttributeWeaponsA = savedFirst_;
    AttributeWeaponsB = savedSecond_;
    RewardRoleMarks = savedMarks_;
    ChineseType = savedChineseType_;
    WorldHandlerTest::TearDown();
  }
  static int64_t Fact(TOwnFact fact, int32_t arg = 0) { return LiveOwnFact(fact, arg); }
  static void Expect(const std::vector<FactCase>& cases) {
    for (const FactCase& c : cases) {
      EXPECT_EQ(Fact(c.fact, c.arg), c.value) << "fact " << static_cast<int>(c.fact) << " arg " << c.arg;
    }
  }

 private:
  TAttributeWeaponsA savedFirst_ = AttributeWeaponsA;
  TAttributeWeaponsB savedSecond_ = AttributeWeaponsB;
  TRewardRoleMarks savedMarks_ = RewardRoleMarks;
  int32_t savedChineseType_ = ChineseType;
};

TEST_F(SpecialFactsTest, TheRecordsAnswerTheFactsTheyHoldAndArgumentsOutOfRangeAnswerNothing) {
  Tqo_Role& role = *qo_Role;
  role.Money = 6666;
  role.CombatExperience = 4'999'999;
  role.CombatExperienceOverflow = 1;  // 2,000,000,000 on top
  role.Fame = 2;
  role.WorldExperience = 500;
  role.Spouse = 0;
  role.SpouseName = "   ";
  role.Energy = 30;
  role.MaxEnergy = 90;
  role.Health = 1;
  role.MaxHealth = 3000;
  role.Spirit = 40;
  role.MaxSpirit = 120;
  // Inner art, lightness, parrying and dodging, in the order the meridian rules test them.
  role.BasicSkills[5].level = 121;
  role.BasicSkills[7].level = 119;
  role.BasicSkills[13].level = 122;
  role.BasicSkills[12].level = 123;
  role.EquippedArts[5] = 3004;
  role.AlchemyLevel = 76;
  role.Equipment[Tqo_Role::kWeaponSlotIndex].item = 15903;
  role.Equipment[Tqo_Role::kWeaponSlotIndex].valueWord = 77;
  role.GuardianGods[1] = {3, 0.5};  // god 3, a fraction of an offering still counts
  AttributeWeaponsA.records[2].Serial = 77;
  AttributeWeaponsB.records[1].WeaponId = 15903;
  AttributeWeaponsB.records[1].Serial = 88;
  AttributeWeaponsB.records[20].WeaponId = 11180;  // another person's record
  RewardRoleMarks.MeridiansOpened = 1;
  h.stage->OnlineTimeValue = 1200;
  Expect({
      {TOwnFact::PersonId, 0, kWorldOwnId},
      {TOwnFact::Money, 0, 6666},
      {TOwnFact::PracticalExperience, 0, 4'999'999},
      {TOwnFact::TotalExperience, 0, 2'004'999'999},
      {TOwnFact::Fame, 0, 2},
      {TOwnFact::Reputation, 0, 2},
      {TOwnFact::JianghuExperience, 0, 500},
      {TOwnFact::OnlineTime, 0, 1200},
      {TOwnFact::MarriedFlag, 0, 0},
      {TOwnFact::SpouseNamed, 0, 0},
      {TOwnFact::Gauge, 1, 30},
      {TOwnFact::GaugeMax, 1, 90},
      {TOwnFact::Gauge, 2, 1},
      {TOwnFact::GaugeMax, 2, 3000},
      {TOwnFact::Gauge, 3, 40},
      {TOwnFact::GaugeMax, 3, 120},
      {TOwnFact::Gauge, 0, 0},
      {TOwnFact::GaugeMax, 4, 0},
      {TOwnFact::BasicArtLevel, 1, 121},
      {TOwnFact::BasicArtLevel, 2, 119},
      {TOwnFact::BasicArtLevel, 3, 122},
      {TOwnFact::BasicArtLevel, 4, 123},
      {TOwnFact::BasicArtLevel, 0, 0},
      {TOwnFact::BasicArtLevel, 5, 0},
      {TOwnFact::InnerForceArt, 0, 3004},
      {TOwnFact::RefiningLevel, 0, 76},
      {TOwnFact::Relaxed, 0, 1},
      {TOwnFact::EquippedWeapon, 0, 15903},
      {TOwnFact::WeaponOwnNumber, 0, 77},
      {TOwnFact::CultivatedWeapon, 3, 77},
      {TOwnFact::CultivatedWeapon, 1, 0},
      {TOwnFact::CultivatedWeapon, 5, 0},
      {TOwnFact::AncientWeaponItem, 2, 15903},
      {TOwnFact::AncientWeaponNumber, 2, 88},
      {TOwnFact::AncientWeaponItem, 21, 0},
      {TOwnFact::AncientWeaponNumber, 0, 0},
      {TOwnFact::GuardianOffering, 2, 1},
      {TOwnFact::GuardianFlag, 2, 3},
      {TOwnFact::GuardianOffering, 1, 0},
      {TOwnFact::GuardianFlag, 3, 0},
      {TOwnFact::WindowOpen, -1, 0},
      {TOwnFact::WindowOpen, static_cast<int32_t>(TFeatureWindow::SelectBall) + 1, 0},
      {TOwnFact::GameSetSwitch, 1, 0},
      {TOwnFact::SummitState, 0, 0},
  });
  // Married by the spouse's id, or by a name that is not blank.
  role.Spouse = 9001;
  role.SpouseName = " Lan ";
  Expect({{TOwnFact::MarriedFlag, 0, 1}, {TOwnFact::SpouseNamed, 0, 1}});
}

TEST_F(SpecialFactsTest, TheLanguageSettingTellsTheSimplifiedClient) {
  ChineseType = 0;
  EXPECT_EQ(Fact(TOwnFact::SimplifiedChinese), 1);
  ChineseType = 1;
  EXPECT_EQ(Fact(TOwnFact::SimplifiedChinese), 0);
}

// The main window's special play-mode flags 1..4 are its edition flags A..D.
TEST_F(SpecialFactsTest, ThePlayModeFlagsAreTheMainWindowsEditionFlags) {
  EXPECT_EQ(Fact(TOwnFact::PlayModeFlag, 3), 0);  // no main window
  const std::unique_ptr<TMainWindowHost> host = MakeNullWindowHost();
  TForm1 window(*host, TCommandLine{});
  window.EditionFlagA = 1;
  window.EditionFlagC = 1;
  Expect({{TOwnFact::PlayModeFlag, 1, 1},
          {TOwnFact::PlayModeFlag, 2, 0},
          {TOwnFact::PlayModeFlag, 3, 1},
          {TOwnFact::PlayModeFlag, 4, 0},
          {TOwnFact::PlayModeFlag, 0, 0},
          {TOwnFact::PlayModeFlag, 5, 0}});
}

TEST_F(SpecialFactsTest, TheOwnPersonsTeamGroupAndForcesAreRead) {
  Expect({{TOwnFact::InTeam, 0, 0},
          {TOwnFact::TeamLeader, 0, 0},
          {TOwnFact::InGroup, 0, 0},
          {TOwnFact::GroupMembers, 0, 0},
          {TOwnFact::Horse, 0, 0},
          {TOwnFact::Riding, 0, 0}});
  // Another person leads the team the own person joins.
  constexpr int32_t kLeader = kWorldOwnId + 7;
  AddPerson(kLeader, "chief");
  const int32_t slot = qo_GroupManager->AddGroup(kLeader, "band");
  ASSERT_GE(slot, 0);
  Tqo_Group& team = *qo_GroupManager->GetGroup(slot);
  team.AddMember(*own);
  ASSERT_EQ(own->Team, &team);
  Expect({{TOwnFact::InTeam, 0, 1},
          {TOwnFact::TeamLeader, 0, 0},
          {TOwnFact::InGroup, 0, 1},
          {TOwnFact::GroupMembers, 0, 1}});
  own->IsLeader = 1;
  EXPECT_EQ(Fact(TOwnFact::TeamLeader), 1);

  // The five forces are the inner-pill marks 2..6; mark 0 and 1 and numbers beyond are none.
  own->InnerPillMarks[1] = 1;
  own->InnerPillMarks[6] = 1;
  Expect({{TOwnFact::ForceSlotInUse, 1, 0},
          {TOwnFact::ForceSlotInUse, 2, 0},
          {TOwnFact::ForceSlotInUse, 6, 1},
          {TOwnFact::ForceSlotInUse, 7, 0},
          {TOwnFact::ForceSlotInUse, -1, 0}});
}

}  // namespace
