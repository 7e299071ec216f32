// The practice-skill choice window: the lines of the grades held and their hit rectangles, the choice at
// 99 and 100, an open window kept on a second opening, the command menu's five commands and the refusal
// without the basic skill.
#include "features/growth/lifeskills/practice_skill_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/commerce/composition_form.h"
#include "features/commerce/recipe_catalogue.h"
#include "features/growth/growth_live.h"
#include "hud/command_menu.h"
#include "support/catalogue_test.h"
#include "support/composition_fixture.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

using Form = TB_PracticeSKillForm;

class PracticeSkillFormTest : public ::testing::Test {
 protected:
  // The choice and the composition window it may have opened are both global, so they are closed
  // before the manager's queues are flushed and the catalogue is freed.
  void TearDown() override {
    Form::CloseForm();
    FreeCompositionForm();
    manager.FlushQueues();
    FreeRecipeCatalogue();
  }

  FakeCompositionFacts facts;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  // The practice commands open the choice through the growth service.
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};

TEST_F(PracticeSkillFormTest, OnlyTheGradesHeldGetALineWithItsRectangle) {
  // The key is {grade, kind}, and grade g fills options[g - 1], so grade 2 appears in options[1]
  // while its neighbours stay empty.
  facts.skillTable[{2, 2}] = 40;
  Form::OpenForm(2);
  Form::ShowForm();
  ASSERT_NE(B_PracticeSKillForm, nullptr);
  const Form& form = *B_PracticeSKillForm;
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_TRUE(manager.modal);
  EXPECT_TRUE(form.options[0].text.empty());
  EXPECT_TRUE(form.options[2].text.empty());
  EXPECT_EQ(form.options[1].text, GB("练习月系进阶工匠"));
  // The rectangle is in screen coordinates: the window's place 250, 100 plus the line's offset.
  // Grade 2 lies 80 down and grade 3 lies 110 down, so lines are 30 apart.
  EXPECT_EQ(form.options[1].left, 250 + 55);
  EXPECT_EQ(form.options[1].top, 100 + 80);
  EXPECT_EQ(form.options[1].width, 264);
  EXPECT_FALSE(form.options[0].Holds(form.left + 60, form.top + 55)) << "an empty slot takes no click";

  facts.skillTable[{3, 7}] = 40;
  // Built directly and not through OpenForm, so the open window of kind 2 stays the global one, as
  // the last check needs.
  const Form smithing(7);
  EXPECT_EQ(smithing.options[2].width, 136);
  EXPECT_EQ(smithing.options[2].top, 100 + 110);
  Form::OpenForm(3);
  EXPECT_EQ(B_PracticeSKillForm->kind, 2) << "an open window is kept";
}

TEST_F(PracticeSkillFormTest, AChoiceBelowOneHundredOpensTheCompositionWithItsTool) {
  facts.skillTable[{2, 2}] = 100;
  Form::OpenForm(2);
  Form::ShowForm();
  Form* form = B_PracticeSKillForm;
  const Form::TOption option = form->options[1];
  // The option's place already includes the window's, so this presses 2 pixels inside the line's
  // corner.
  form->MouseDown({}, option.left + 2, option.top + 2);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("技能等级已是最高级，无需再练习")});
  EXPECT_EQ(B_PracticeSKillForm, form);
  EXPECT_EQ(Lir_ComChooseForm2, nullptr);

  // The level changes while the window is open and the second press succeeds, so it is read at the
  // press and not kept from the opening. 99 is the highest level that still practises.
  facts.skillTable[{2, 2}] = 99;
  form->MouseDown({}, option.left + 2, option.top + 2);
  EXPECT_EQ(B_PracticeSKillForm, nullptr);
  // The window has closed itself by now; form serves only as an address to look up and must not be
  // dereferenced.
  EXPECT_FALSE(manager.IsRegistered(form));
  ASSERT_NE(Lir_ComChooseForm2, nullptr);
  EXPECT_EQ(Lir_ComChooseForm2->toolCode, 61472);
  Form::ChooseSkill(GB("练习星系进阶金匠"));  // no option's text: nothing
  // The single notice is the earlier refusal at 100; the unmatched text added none.
  EXPECT_EQ(notices.texts.size(), 1u);
  EXPECT_EQ(Form::PracticeTool(8, 3), 61322);
  // Kind 5 is not one of the practice kinds, and the answer is 0 instead of a tool code.
  EXPECT_EQ(Form::PracticeTool(5, 1), 0);
}

TEST_F(PracticeSkillFormTest, TheFiveCommandsOpenTheirKindOrSayTheProfessionDiffers) {
  Tqo_CommandForm commandForm;
  // Each command is paired with the kind its window must open for.
  const std::vector<std::pair<int32_t, uint8_t>> commands = {
      {2028, 8}, {2029, 4}, {2030, 2}, {2031, 3}, {2032, 7}};
  for (const auto& [command, kind] : commands) {
    const TCommandCase* found = nullptr;
    // The search runs on after a hit, so if ranges overlapped the last matching case would be run.
    for (const TCommandCase& c : GeneralCommandCases()) {
      if (command >= c.first && command <= c.last) found = &c;
    }
    ASSERT_NE(found, nullptr) << command;
    found->run(commandForm, command);
    EXPECT_EQ(B_PracticeSKillForm, nullptr) << "no basic skill of kind " << int{kind};
    // Grade 0 holds the basic skill; level 1 is enough for the same command to open the window.
    facts.skillTable[{0, kind}] = 1;
    found->run(commandForm, command);
    ASSERT_NE(B_PracticeSKillForm, nullptr) << command;
    EXPECT_EQ(B_PracticeSKillForm->kind, kind);
    // An open window is kept on a second opening, so without this the next command would still
    // find the old kind.
    Form::CloseForm();
  }
  // One refusal per command, from its first run; the five runs with the skill add none.
  EXPECT_EQ(notices.texts, std::vector<std::string>(5, GB("职业不符")));
}

}  // namespace
