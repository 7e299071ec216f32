// The pet skill windows: the levels of the profession and life skills, the skill window's values, its
// rows (a learned skill sends the following pet on the errand and hands over to the errand window, an
// unlearned one only tells), and the skill choice (refused for a developed skill, else sent).
#include "features/companions/pet_skill_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/companions/pet.h"
#include "features/kit/companion_live.h"
#include "services/companion_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/catalogue_test.h"
#include "support/null_companion_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// Records the errand window's openings.
class SkillErrandRecorder : public TNullCompanionServices {
 public:
  void OpenPetErrandWindow() override { ++errandOpenings; }
  int32_t errandOpenings = 0;
};

class PetSkillFormsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    own_ = men_.EnterScene(100, 100);
    ASSERT_NE(own_, nullptr);
    own_->Pet = &follower_;
    follower_.Name = "AA";
    role.CurrentPet = 2;
    role.PetKinds[1] = 52012;  // profession skill 50051 "伐木"
    role.Pets[1].inUse = 1;
    role.Pets[1].skillExperience = 600;
    role.Pets[1].skillValues = {5, 0, 14, 1050, 0, 0};
  }
  void TearDown() override {
    manager.FlushQueues();
    own_->Pet = nullptr;
    men_.LeaveScene();
    for (Tqo_GrBasic* window :
         {static_cast<Tqo_GrBasic*>(mav_PetSkillForm), static_cast<Tqo_GrBasic*>(mav_SelSkillForm)}) {
      if (window == nullptr) continue;
      manager.RemoveWindow(window);
      delete window;
    }
    CatalogueTest::TearDown();
  }
  // A press at the screen point as the window manager routes it.
  void Press(int32_t x, int32_t y) {
    manager.RefreshHitTest(x, y);
    manager.PressWidgetUnderMouse({}, x, y);
  }
  // A press at the middle of skill row `row` of the open skill window.
  void ClickRow(int32_t row) {
    Tmav_PetSkillForm& form = *mav_PetSkillForm;
    Press(form.left + 100, form.top + Tmav_PetSkillForm::kFirstRowY + 21 * row + 8);
  }
  // A press on option `option` of the choice window, just inside its left edge.
  void ClickOption(int32_t option) {
    Tmav_SelSkillForm& form = *mav_SelSkillForm;
    Press(form.left + 30, form.top + Tmav_SelSkillForm::kFirstOptionY + 23 * option + 3);
  }

  TickerNotices notices;
  SkillErrandRecorder errands;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_ManManager men_;
  Tqo_Man* own_ = nullptr;
  Tfy_Pet follower_;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
  ScopedGlobal<Tqo_ManManager> menSlot{qo_ManManager, &men_};
  ScopedGlobal<TCompanionServices> companionSlot{CompanionServices, &errands};
};

TEST(PetSkillLevels, ProfessionAndLifeSkillLevelsFollowTheirSteps) {
  const std::pair<int32_t, int32_t> experience[] = {{0, 0},   {1, 1},    {149, 1},  {150, 2}, {599, 2},
                                                    {600, 3}, {1349, 3}, {1350, 4}, {-20, 0}};
  for (const auto& [exp, level] : experience) EXPECT_EQ(Tqo_Role::PetSkillLevelOfExp(exp), level) << exp;
  const std::pair<int32_t, int32_t> proficiency[] = {{0, 0},   {4, 4},     {5, 5},      {7, 6},      {14, 9},
                                                     {15, 10}, {1049, 99}, {1050, 100}, {5000, 100}, {-3, 0}};
  for (const auto& [points, level] : proficiency)
    EXPECT_EQ(Tqo_Role::PetErrandSkillLevel(points), level) << points;
}

TEST_F(PetSkillFormsTest, TheSkillWindowReadsTheCurrentPetAndOpensModal) {
  CompanionLive().OpenPetSkillWindow();
  ASSERT_NE(mav_PetSkillForm, nullptr);
  const Tmav_PetSkillForm& form = *mav_PetSkillForm;
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_EQ(manager.modalWindow, &form);
  EXPECT_EQ(form.ownSkillId, 50051);
  EXPECT_EQ(form.ownSkillName, GB("伐木"));
  EXPECT_EQ(form.ownSkillExp, 600);
  EXPECT_EQ(form.ownSkillLevel, 3);
  EXPECT_EQ(form.proficiencies, (std::array<int32_t, 6>{5, 0, 14, 1050, 0, 0}));
  EXPECT_EQ(form.levels, (std::array<int32_t, 6>{5, 0, 9, 100, 0, 0}));
  EXPECT_EQ(form.chosenRow, -1);
  mav_PetSkillForm->PaintAndHitTest(manager);
}

TEST_F(PetSkillFormsTest, AnUnlearnedSkillOnlyTellsAndALearnedOneHandsOverToTheErrandWindow) {
  follower_.SellSkill = 0;
  follower_.FindSkill = 0;
  follower_.RepairSkill = 3;
  OpenPetSkillForm();
  ClickRow(5);
  EXPECT_EQ(notices.texts, std::vector<std::string>{"AA" + GB("没有寻人的生活技能")});
  ASSERT_NE(mav_PetSkillForm, nullptr) << "the window stays";
  EXPECT_EQ(follower_.ErrandFlags()[5], 0);
  // Below the rows and beside them nothing happens.
  Press(mav_PetSkillForm->left + 100, mav_PetSkillForm->top + 290);
  Press(mav_PetSkillForm->left + 270, mav_PetSkillForm->top + 125);
  EXPECT_EQ(notices.texts.size(), 1u);

  Tmav_PetSkillForm* window = mav_PetSkillForm;
  ClickRow(3);
  EXPECT_EQ(follower_.ErrandFlags(), (std::array<uint8_t, 6>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(mav_PetSkillForm, nullptr);
  EXPECT_FALSE(manager.IsRegistered(window));
  EXPECT_EQ(manager.modalWindow, nullptr);
  EXPECT_EQ(errands.errandOpenings, 1);
  EXPECT_EQ(SentHex(), "") << "the errand window sends the errand";
}

TEST_F(PetSkillFormsTest, ChoosingASkillSendsItsNumberUnlessThePetDevelopedIt) {
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::PetSkill, {});
  ASSERT_NE(mav_SelSkillForm, nullptr);
  EXPECT_EQ(manager.modalWindow, mav_SelSkillForm);
  ClickOption(0);  // proficiency 5: developed already
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("你的Q宝已开发过此生活技能")});
  EXPECT_EQ(SentHex(), "");
  ASSERT_NE(mav_SelSkillForm, nullptr);
  Press(mav_SelSkillForm->left + 10, mav_SelSkillForm->top + 50);
  EXPECT_EQ(SentHex(), "") << "left of the options";
  ClickOption(4);
  EXPECT_EQ(SentHex(), "97 1B 05");
  EXPECT_EQ(mav_SelSkillForm, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
  // The close button ends a new window without sending.
  OpenSelSkillForm();
  mav_SelSkillForm->closeButton->MouseDown({}, 0, 0);
  EXPECT_EQ(mav_SelSkillForm, nullptr);
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
