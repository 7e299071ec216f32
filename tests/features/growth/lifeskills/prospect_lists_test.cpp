// The prospecting and restoring lists: the names a skill level lists per (kind, grade), the refusal
// without a level, the resource a chosen line sends; the restorable pieces by bag group, band, recipe and
// skill points, the refusal of an empty list and the entry a chosen line sends; the item use's openers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/recipe_catalogue.h"
#include "features/kit/high_level_skill.h"
#include "hud/command_menu.h"
#include "hud/list_form.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/recipe_file_writer.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

using Skill = Tmav_HighLevelSkill;

class ProspectListTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    Skill::Create();
  }
  // The list window leaves the manager before it is deleted, so the manager keeps no pointer to
  // freed memory, and the global is cleared so the next test starts without a list.
  void TearDown() override {
    Skill::Free();
    FreeRecipeCatalogue();
    if (Dox_Form != nullptr) manager.RemoveWindow(Dox_Form);
    delete Dox_Form;
    Dox_Form = nullptr;
    CatalogueTest::TearDown();
  }
  // A missing list and a hidden one both read as empty, so a test that must tell them apart checks
  // Dox_Form itself.
  std::vector<std::string> Lines() const {
    return Dox_Form != nullptr && Dox_Form->Showing ? Dox_Form->Lines : std::vector<std::string>{};
  }

  ItemTableFixture items;
  TickerNotices notices;
  Tqo_Role role;
  Tqo_MenuHandler manager;
  Tqo_CommandForm commandForm;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderScope{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commandForm};
};

TEST_F(ProspectListTest, TheSkillLevelListsTheFirstNamesOfItsTable) {
  // The points decide how many names are taken from the front of the table: 1 gives 1, 5 gives 2,
  // 10 gives 3, 30 gives 7 and 100 gives all 30.
  struct Case {
    const char* name;
    uint8_t kind, grade;
    uint16_t points;
    size_t lines;
    std::string first, last;
  };
  const std::vector<Case> cases = {
      {"mining sun, 30 points: level 7", 6, 1, 30, 7, GB("日烁石"), GB("日雨石")},
      {"mining sun, 100 points: all", 6, 1, 100, 30, GB("日烁石"), GB("珑日石")},
      {"mining star puts 星 for 日", 6, 3, 100, 30, GB("星烁石"), GB("珑星石")},
      {"wood moon", 1, 2, 10, 3, GB("月杨木"), GB("埠月木")},
      {"fishing, 5 points: level 2", 10, 0, 5, 2, GB("巨鳞甲鱼"), GB("虎斑曳尾雕")},
      {"farming moon has its own names", 9, 2, 1, 1, GB("拨月草种子"), GB("拨月草种子")},
      {"a kind without a table lists nothing", 2, 1, 100, 0, "", ""},
  };
  for (const Case& c : cases) {
    role.AdvancedSkills = {};
    // The entry holds grade before kind, while ShowProspectChoices takes kind before grade. Using
    // the fourth place shows that the skill is found wherever it stands.
    role.AdvancedSkills[3] = {c.grade, c.kind, c.points, 0};
    Skill::ShowProspectChoices(c.kind, c.grade);
    ASSERT_NE(Dox_Form, nullptr) << c.name;
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), c.lines) << c.name;
    // front and back on an empty vector are undefined, so the row without names skips them.
    if (c.lines != 0) {
      EXPECT_EQ(lines.front(), c.first) << c.name;
      EXPECT_EQ(lines.back(), c.last) << c.name;
    }
    // Closing hides the list but keeps the object. Without it, the lines of one case could be
    // taken for those of the next.
    Dox_Form->CloseList();
  }
  // A kind without a table gives an empty list but no refusal, since the skill itself is held.
  EXPECT_TRUE(notices.texts.empty());
  EXPECT_EQ(Dox_Form->Title, GB("请选择欲探勘的资源"));
  EXPECT_EQ(Dox_Form->FirstLineTop, 58);
  EXPECT_EQ(Dox_Form->Mode, 2);
}

TEST_F(ProspectListTest, NoLevelIsRefusedAndAChosenLineSendsItsResource) {
  // The kind matches but the grade does not: a full sun skill gives no right to the moon list.
  role.AdvancedSkills[0] = {1, 6, 100, 0};  // sun mining only
  Skill::ShowProspectChoices(6, 2);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("此进阶技能等级不足 无法探勘")});
  EXPECT_TRUE(Lines().empty());

  role.AdvancedSkills[1] = {2, 6, 30, 0};
  // The pending item is sent ahead of the resource, low byte first: 45202 is 0xB092 and goes as 92
  // B0, 0x0506 as 06 05, then the grade 03. The resource 59036 is 0xE69C and goes as 9C E6.
  commandForm.pendingItemId = 45202;
  commandForm.pendingItemValue = 0x0506;
  commandForm.pendingItemGrade = 3;
  Skill::ShowProspectChoices(6, 2);
  ASSERT_EQ(Lines().size(), 7u);
  // Lines start 58 below the window's top and are 20 high, so 58 + 40 + 5 falls 5 pixels into the
  // third line.
  Dox_Form->MouseDown({}, Dox_Form->left + Dox_Form->width / 2, Dox_Form->top + 58 + 2 * 20 + 5);
  // The third line of the moon table: 59033 + 3 = 59036.
  EXPECT_EQ(SentHex(), "A0 01 92 B0 06 05 03 9C E6");
}

class RestoreListTest : public ProspectListTest {
 protected:
  void SetUp() override {
    ProspectListTest::SetUp();
    // The name carries the id, so the lists can be checked by piece.
    for (const uint16_t id : {11515, 11531, 21505, 20601, 25603, 12530})
      items.Add({.id = id, .kind = 5, .name = Format("piece%u", id)});
    // Required levels: 40 (11515, 12530), 300 of which the low byte 44 counts (20601), 10 (25603).
    EnsureRecipeCatalogue().LoadFromBytes(
        RecipeFileBytes({MakeRecipe(11515, {}, {{1, 40}}), MakeRecipe(11531, {}, {{1, 1}}),
                         MakeRecipe(21505, {}, {{1, 1}}), MakeRecipe(20601, {}, {{1, 300}}),
                         MakeRecipe(25603, {}, {{1, 10}}), MakeRecipe(12530, {}, {{1, 40}})}));
  }
  // Bags count from 1 but BagLength from 0. The piece at index i gets second value 0x10 + i and
  // grade 2, which lets a sent message show which slot was chosen.
  void Carry(int32_t bag, const std::vector<uint16_t>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i)
      role.SetBagSlot(bag, static_cast<int32_t>(i), pieces[i], static_cast<uint16_t>(0x10 + i), 2);
    role.BagLength[static_cast<size_t>(bag - 1)] = static_cast<int32_t>(pieces.size());
  }
};

TEST_F(RestoreListTest, ThePiecesOfTheBandAreListedWhenTheSkillReachesTheirRecipe) {
  Carry(1, {11531, 11515, 21505, 12530});
  Carry(2, {20601, 25603});
  // One point short of the 40 that 11515 and 12530 need. 11531 and 21505 need only 1, so the empty
  // list also shows that they are left out for another reason than skill.
  role.AdvancedSkills[0] = {1, 7, 39, 0};  // smithing sun: below 40
  role.AdvancedSkills[1] = {2, 3, 50, 0};  // weaving moon
  Skill::ShowRestorableItems(45227, 0x0102, 4);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("根据你的等级目前无适合物品可还原")});
  EXPECT_TRUE(Lines().empty());
  // The tool is noted as the pending item even when the list is refused.
  EXPECT_EQ(commandForm.pendingItemId, 45227);
  EXPECT_EQ(commandForm.pendingItemGrade, 4);

  // Reaching the required level exactly is enough.
  role.AdvancedSkills[0].level = 40;
  Skill::ShowRestorableItems(45282, 0, 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"piece11515", "piece12530"}))
      << "531 lies outside the band, group 21 is not restored";
  EXPECT_EQ(Dox_Form->Title, GB("请选择要还原的物品"));

  // 300 - 256 = 44, which the weaving skill of 50 reaches; compared as the full 300, piece20601
  // would be missing.
  Skill::ShowRestorableItems(45335, 0, 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"piece20601", "piece25603"})) << "the low byte of 300 is 44";
  // 58 + 20 + 5 is the second line, piece25603. It lies at index 1 of bag 2, hence the second
  // value 0x11.
  Dox_Form->MouseDown({}, Dox_Form->left + Dox_Form->width / 2, Dox_Form->top + 58 + 20 + 5);
  // Item 25603, its second value 0x11, grade 2 and its recipe number 5.
  EXPECT_EQ(SentHex(), "A0 08 03 64 11 00 02 05 00");
  // The chosen entry counts from 0, so the second line is 1.
  EXPECT_EQ(Skill::ChosenRestoreEntry, 1);

  notices.texts.clear();
  Skill::ShowRestorableItems(45230, 0, 0);
  EXPECT_EQ(notices.texts.size(), 1u) << "not a restoring tool";
  // A refused opening resets the choice to -1, so the entry picked before does not linger.
  EXPECT_EQ(Skill::ChosenRestoreEntry, -1);
}

}  // namespace
