// The advanced item repair window: the crystal and hint rules of the four series, the recipe of the
// armour groups, the checks of each placement with the bytes they send (and the recipe copy cleared on
// every refusal), the sides' settings, OK, cancel and the fee, and the server's 189/11-17 acting on it.
#include "features/growth/lifeskills/item_repair.h"

#include <gtest/gtest.h>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/high_level_skill.h"
#include "repair_world.h"
#include "support/hex_bytes.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/tabbed_grid.h"

namespace {

using Skill = Tmav_HighLevelSkill;

// Sun, moon and star crystals are a series base plus the recipe's grade: 61000 + 3 gives 61003,
// 61010 + 2 gives 61012, 61020 + 5 gives 61025. That rule covers grades 1 to 5, so grades 0 and 6
// fall through to accepting anything. Ice recipes ignore the grade and are matched by product
// instead.
TEST(RepairRules, CrystalFitsTheSeriesLevelOrIceGroup) {
  struct Case {
    const char* name;
    int32_t code;
    uint8_t level;
    // Matters only in the ice rows; the other series leave it 0.
    uint16_t product;
    uint16_t crystal;
    bool fits;
  };
  for (const Case& c : {
           Case{"sun 3 takes 61003", 210000, 3, 0, 61003, true},
           Case{"sun 3 refuses 61004", 210000, 3, 0, 61004, false},
           Case{"moon 2 takes 61012", 220500, 2, 0, 61012, true},
           Case{"moon 2 refuses the sun's", 220500, 2, 0, 61002, false},
           Case{"star 5 takes 61025", 230000, 5, 0, 61025, true},
           Case{"sun level 0 takes any", 210000, 0, 0, 1, true},
           Case{"sun level 6 takes any", 210000, 6, 0, 1, true},
           Case{"ice armour group takes 16313", 250000, 0, 34487, 16313, true},
           Case{"ice armour group refuses 16314", 250000, 0, 34487, 16314, false},
           Case{"ice weapon of a single id", 250000, 0, 34442, 16311, true},
           Case{"ice product outside the table takes any", 250000, 0, 34489, 7, true},
           Case{"other series takes any", 240000, 3, 0, 7, true},
       }) {
    // Value-initialised, so each case starts from an all-zero recipe and only the three fields set
    // below can decide the result.
    RecipeRecord recipe{};
    recipe.skills[0].code = c.code;
    recipe.grade = c.level;
    recipe.product = c.product;
    EXPECT_EQ(IsRightRepairCrystal(recipe, c.crystal), c.fits) << c.name;
  }
}

// The series comes from a range of codes, not one exact value: 229999 is still moon and 230001 is
// already star. These three series print the level and restore a tenth per crystal, while ice
// picks its text by product and restores 2%.
TEST(RepairRules, HintsNameTheCrystalAndKeepEntryEightAsStored) {
  EXPECT_EQ(BuildRepairCrystalHint(3, 210000, 0),
            Utf8ToGb("每一颗修复晶能修复1成 修复此物品需日系3级修复晶"));
  EXPECT_EQ(BuildRepairCrystalHint(1, 229999, 0),
            Utf8ToGb("每一颗修复晶能修复1成 修复此物品需月系1级修复晶"));
  EXPECT_EQ(BuildRepairCrystalHint(5, 230001, 0),
            Utf8ToGb("每一颗修复晶能修复1成 修复此物品需星系5级修复晶"));
  EXPECT_EQ(BuildRepairCrystalHint(0, 250000, 34885),
            Utf8ToGb("每一颗修复晶能修复2% 修复此物品需星系防具修复晶"));
  EXPECT_EQ(BuildRepairCrystalHint(0, 250000, 34101),
            Utf8ToGb("每一颗修复晶能修复2% 修复此物品需冰系武器修复晶"));
  // Three ways to get an empty hint: an ice product outside the table, a code of another series,
  // and no recipe at all.
  EXPECT_EQ(BuildRepairCrystalHint(0, 250000, 34889), "");
  EXPECT_EQ(BuildRepairCrystalHint(3, 240000, 0), "");
  EXPECT_EQ(BuildRepairCrystalHint(0, 0, 0), "");
}

// Fixture that loads a small item and recipe set, so the order of the recipes matters: the
// requests carry a recipe's 1-based position, which makes 34481 record 1 and 34489 record 2.
class RepairWindowTest : public RepairWorldTest {
 protected:
  void SetUp() override {
    RepairWorldTest::SetUp();
    // Advanced items (class 11) with 50 uses, a plain item, and the crystals.
    std::vector<ItemDefinition> definitions;
    // The 50 uses are the undamaged state, so a grade of 7 counts as damaged and a grade of 50 as
    // whole.
    for (const uint16_t id : {34481, 34487, 34489, 34490, 34101}) definitions.push_back(Item(id, 20, 50, 11));
    definitions.push_back(Item(40000, 20, 50));
    for (const uint16_t id : {61003, 61004, 16307, 16313}) definitions.push_back(Item(id, 20, 1));
    UseItems(definitions);
    // 34481 (and so its group up to 34488) and 34101 are ice, 34489 sun level 3, 34490 below the
    // advanced codes.
    UseRecipes({Recipe(34481, 250000, 40, 0), Recipe(34489, 210000, 1, 3), Recipe(34490, 190000, 1, 3),
                Recipe(34101, 250000, 30, 0)});
  }
  Tmav_HighLevelSkillRepair& Open() {
    Tmav_HighLevelSkillRepair* window = EnsureRepairWindow();
    window->ShowWindow();
    return *window;
  }
  // Places the item as an accepted drop would and as the server's answer does.
  void Place(Tmav_HighLevelSkillRepair& window, uint16_t item, uint8_t grade) {
    // A fatal assertion leaves only this helper, not the calling test, which would go on with an
    // empty cell.
    ASSERT_TRUE(window.ItemDropped(item, 5, grade));
    // The drop only checks, remembers the recipe and sends; the cell is filled by hand here
    // because no server replies in these tests.
    window.itemCell->AppendSlot(1, item, 5, grade, 1);
    // Reading the sent messages also empties the record, so the caller's next check sees only what
    // it caused itself.
    Sent();
  }
  // A slot with item id 0 is empty, so the number of slots alone would not tell how many items are
  // held.
  static int32_t Count(const TDox_Grid* grid) {
    int32_t n = 0;
    for (const GridSlot& slot : grid->TabAt(0)->slots) n += slot.itemId != 0 ? 1 : 0;
    return n;
  }
};

TEST_F(RepairWindowTest, ItemDropRefusesAndClearsTheRecipeOrSendsTheGroupsRecipe) {
  Tmav_HighLevelSkillRepair& window = Open();
  // Accepted: the item of the armour group is sent with the recipe of the group's first id (record 1).
  EXPECT_TRUE(window.ItemDropped(34487, 0x0102, 7));
  // Numbers go low byte first: B7 86 is 34487, 02 01 is 0x0102, 07 is the grade and 01 00 is
  // record 1.
  EXPECT_EQ(Sent(), "A0 0C B7 86 02 01 07 01 00");
  EXPECT_EQ(window.SeriesCode(), 250000);
  EXPECT_EQ(window.BuildCrystalHint(), Utf8ToGb("每一颗修复晶能修复2% 修复此物品需日冰防具修复晶"));
  // Each refusal leaves no recipe behind, so the hint goes and crystals are refused.
  struct Case {
    uint16_t item;
    uint8_t grade;
    const char* notice;
  };
  // One case for each refusal: an item without class 11, an item still at its full 50 uses, and a
  // class 11 item whose recipe code 190000 lies below the advanced ones.
  for (const Case& c :
       {Case{40000, 7, "此物品非进阶武器防具饰品工具 无法修复|"}, Case{34487, 50, "此物品尚未损害 无法修复|"},
        Case{34490, 7, "此物品非进阶物品 无法修复|"}}) {
    // A good drop comes first in every round, so that there is a recipe for the refused drop to
    // clear.
    ASSERT_TRUE(window.ItemDropped(34487, 0, 7));
    Sent();
    EXPECT_FALSE(window.ItemDropped(c.item, 0, c.grade)) << c.item;
    EXPECT_EQ(Notices(), Utf8ToGb(c.notice));
    EXPECT_EQ(window.SeriesCode(), 0) << c.item;
    EXPECT_EQ(window.BuildCrystalHint(), "");
    EXPECT_FALSE(window.CrystalDropped(16313, 0, 1));
    EXPECT_EQ(Notices(), GB("尚未放入所要修的物品") + "|");
  }
  EXPECT_EQ(Sent(), "");
  // 34489 lies past the group and uses its own entry (record 2).
  EXPECT_TRUE(window.ItemDropped(34489, 0, 7));
  EXPECT_EQ(Sent(), "A0 0C B9 86 00 00 07 02 00");
}

TEST_F(RepairWindowTest, CrystalsMustFitAndThirteenAtMost) {
  Tmav_HighLevelSkillRepair& window = Open();
  Place(window, 34489, 7);  // sun level 3
  EXPECT_FALSE(window.CrystalDropped(61004, 0, 1));
  EXPECT_EQ(Notices(), GB("修复所需物品不符") + "|");
  // Twelve crystals are in place, so the next drop asks for the thirteenth and passes; once that
  // one is appended too, even a fitting crystal is refused.
  for (int32_t n = 0; n < 12; ++n) window.crystalList->AppendSlot(1, 61003, 0, 1, 1);
  EXPECT_TRUE(window.CrystalDropped(61003, 0x0203, 1));
  EXPECT_EQ(Sent(), "A0 0D 4B EE 03 02 01");
  window.crystalList->AppendSlot(1, 61003, 0, 1, 1);
  EXPECT_FALSE(window.CrystalDropped(61003, 0, 1));
  EXPECT_EQ(Notices(), GB("修复晶已经足够") + "|");
  EXPECT_EQ(Sent(), "");
}

TEST_F(RepairWindowTest, TakingBackAndGivingSendTheirMessages) {
  Tmav_HighLevelSkillRepair& window = Open();
  // The name of the source list decides the message: the crystal list sends 14 (0E), the given
  // list sends 15 (0F) with 02 for taking back, and an unnamed source is accepted without sending.
  EXPECT_TRUE(window.BagItemDropped(61003, 1, "RepairNeedItems", 2));
  EXPECT_TRUE(window.BagItemDropped(40000, 1, "GivenItems", 2));
  EXPECT_TRUE(window.BagItemDropped(40000, 1, "", 2));
  EXPECT_TRUE(window.GivenItemDropped(40000, 1, 2));
  EXPECT_TRUE(window.GivenItemDisplaced(40000, 1, 2));
  EXPECT_TRUE(window.CrystalDisplaced(61003, 1, 2));
  // Six calls give five messages. After 0F, 01 gives an item and 02 takes it back, the same
  // meaning the server's 189/15 has.
  EXPECT_EQ(Sent(),
            "A0 0E 4B EE 01 00 02 | A0 0F 02 40 9C 01 00 02 | A0 0F 01 40 9C 01 00 02 | "
            "A0 0F 02 40 9C 01 00 02 | A0 0E 4B EE 01 00 02");
}

TEST_F(RepairWindowTest, SidesAreSetAtConstruction) {
  // The side is fixed when the window is built, so this flag has to be set before Open.
  Skill::RepairerFlag = 1;
  Tmav_HighLevelSkillRepair& repairer = Open();
  EXPECT_TRUE(repairer.repairerSide);
  EXPECT_FALSE(repairer.feeButton->enabled);
  EXPECT_FALSE(repairer.feeEditor->editable);
  EXPECT_TRUE(repairer.givenList->dragOutLock);
  EXPECT_FALSE(repairer.AcceptRepairItem());
  EXPECT_FALSE(repairer.AcceptGivenItem());
  EXPECT_EQ(manager.focused, &repairer);
  // Unlike the side, self-repair is read at the time of the call, so setting it on an open window
  // unlocks the item cell at once.
  Skill::SelfRepairFlag = 1;
  EXPECT_TRUE(repairer.AcceptRepairItem());
  // The first window must be closed and the queues flushed before the next Open, or the owner's
  // half would not start from a newly built window.
  repairer.CloseWindow();
  manager.FlushQueues();

  ClearRepairFlags();
  Tmav_HighLevelSkillRepair& owner = Open();
  EXPECT_FALSE(owner.repairerSide);
  EXPECT_TRUE(owner.feeButton->enabled);
  EXPECT_TRUE(owner.feeEditor->editable);
  EXPECT_TRUE(owner.AcceptRepairItem());
  EXPECT_TRUE(owner.AcceptGivenItem());
  EXPECT_TRUE(owner.itemCell->dragOutLock);
  // The owner is the one who can type a fee, so the focus goes to the editor rather than to the
  // window.
  EXPECT_EQ(manager.focused, owner.feeEditor);
  EXPECT_TRUE(manager.modal);
}

TEST_F(RepairWindowTest, OkNeedsTheItemAndTheSpecialToolsSkill) {
  Tmav_HighLevelSkillRepair& window = Open();
  window.ConfirmRepair();
  EXPECT_EQ(Notices(), GB("你尚未放入要修复的物品") + "|");
  // A self-repair with a special tool of a sun item (outside the ice table) never has the skill.
  Skill::RepairerFlag = 1;
  Skill::SelfRepairFlag = 1;
  Skill::RepairSpecialTool = 1;
  Place(window, 34489, 7);
  // A level of 99 shows that the refusal comes from the item missing in the ice table and not from
  // too little practice.
  qo_Role->ToolStates[7].state = 99;
  window.ConfirmRepair();
  EXPECT_EQ(Notices(), GB("技能等级不足..") + "|");
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(mav_HighLevelSkillRepair, &window);
}

TEST_F(RepairWindowTest, SelfRepairOfIceItemsNeedsTheRowsPracticeLevel) {
  Skill::RepairerFlag = 1;
  Skill::SelfRepairFlag = 1;
  Skill::RepairSpecialTool = 1;
  Tmav_HighLevelSkillRepair& window = Open();
  Place(window, 34101, 7);  // swordsmith (kind 8), level 30 required
  // The states are indexed from 0, so kind 8 is entry 7. The required level is inclusive: 29 is
  // refused and 30 passes.
  qo_Role->ToolStates[7].state = 29;
  window.ConfirmRepair();
  EXPECT_EQ(Notices(), GB("技能等级不足..") + "|");
  qo_Role->ToolStates[7].state = 30;
  window.ConfirmRepair();
  // 01 confirms and 02 cancels; a refused confirmation sends nothing and leaves the window open.
  EXPECT_EQ(Sent(), "A0 11 01");
  EXPECT_EQ(mav_HighLevelSkillRepair, nullptr);
  // The flags stay for the server's answer.
  EXPECT_EQ(Skill::RepairerFlag, 1);
  EXPECT_EQ(Skill::RepairSpecialTool, 1);
}

TEST_F(RepairWindowTest, CancelClearsEveryFlagAndSends) {
  Skill::RepairerFlag = 1;
  Skill::SelfRepairFlag = 1;
  Skill::RepairSpecialTool = 1;
  Tmav_HighLevelSkillRepair& window = Open();
  window.closeBox->onClick(window.closeBox, 0);
  EXPECT_EQ(Sent(), "A0 11 02");
  EXPECT_EQ(mav_HighLevelSkillRepair, nullptr);
  EXPECT_FALSE(manager.modal);
  // Cancelling ends the repair on this side, so the flags go at once, whereas OK keeps them.
  EXPECT_EQ(Skill::RepairerFlag, 0);
  EXPECT_EQ(Skill::SelfRepairFlag, 0);
  EXPECT_EQ(Skill::RepairSpecialTool, 0);
}

TEST_F(RepairWindowTest, FeeUpToTheMoneyIsSent) {
  // Above 2,147,483,647, so a signed 32-bit conversion anywhere between the text, the comparison
  // and the message would break this case.
  qo_Role->Money = 4000000000u;
  Tmav_HighLevelSkillRepair& window = Open();
  window.feeEditor->SetText("4000000000");
  window.OfferFee();
  EXPECT_EQ(Sent(), "A0 10 00 28 6B EE");
  // One more than the money held but still within 32 bits, so it reaches the money check, which
  // gives the notice and resets the field to 0.
  window.feeEditor->SetText("4000000001");
  window.OfferFee();
  EXPECT_EQ(Notices(), GB("你身上钱不够") + "|");
  EXPECT_EQ(window.feeEditor->Text(), "0");
  // Empty, non-numeric, negative and too large for 32 bits: each is dropped silently, with neither
  // a message nor a notice.
  for (const char* text : {"", "12a", "-5", "99999999999"}) {
    window.feeEditor->SetText(text);
    window.OfferFee();
  }
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(Notices(), "");
}

// The server's side: 11 opens, 12 places and copies the item's own recipe, 13-16 fill, 17 ends.
TEST_F(RepairWindowTest, ServerMessagesDriveTheWindow) {
  // 77 is 4D in the message; the person has to be known for the notice to carry a name.
  AddPerson(77, "Smith");
  ASSERT_TRUE(Send(189, HexBytes("0B 4D 00 00 00 00 00 00 00")));
  EXPECT_EQ(Notices(), "Smith" + GB("要修复你的物品") + "|");
  ASSERT_NE(mav_HighLevelSkillRepair, nullptr);
  Tmav_HighLevelSkillRepair& window = *mav_HighLevelSkillRepair;
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(manager.IsRegistered(&window));

  // 34487 has no entry of its own: no recipe copied (the group rule is the dropping side's).
  ASSERT_TRUE(Send(189, HexBytes("0C B7 86 05 00 07 01")));
  EXPECT_EQ(Count(window.itemCell), 1);
  EXPECT_EQ(window.SeriesCode(), 0);
  // The same placement with 34489, which has its own recipe entry, so the sun code is now set.
  ASSERT_TRUE(Send(189, HexBytes("0C B9 86 05 00 07 01")));
  EXPECT_EQ(window.SeriesCode(), 210000);
  // The last byte is the result: 01 places the crystal, while 02 further down ends the repair.
  ASSERT_TRUE(Send(189, HexBytes("0D 4B EE 00 00 01 01")));
  EXPECT_EQ(Count(window.crystalList), 1);
  ASSERT_TRUE(Send(189, HexBytes("0E 4B EE 00 00 01")));
  EXPECT_EQ(Count(window.crystalList), 0);
  ASSERT_TRUE(Send(189, HexBytes("0F 01 40 9C 00 00 03 01")));
  EXPECT_EQ(Count(window.givenList), 1);
  ASSERT_TRUE(Send(189, HexBytes("0F 02 40 9C 00 00 03 01")));
  EXPECT_EQ(Count(window.givenList), 0);
  ASSERT_TRUE(Send(189, HexBytes("10 00 28 6B EE")));
  EXPECT_EQ(window.feeEditor->Text(), "4000000000");
  EXPECT_EQ(Notices(), "");

  Skill::SelfRepairFlag = 1;
  // 02 after the id reports a cancellation, which closes the window and clears the flags just as a
  // local cancel does.
  ASSERT_TRUE(Send(189, HexBytes("11 4D 00 00 00 02")));
  EXPECT_EQ(Notices(), GB("对方已取消要修复") + "|");
  EXPECT_EQ(mav_HighLevelSkillRepair, nullptr);
  EXPECT_EQ(Skill::SelfRepairFlag, 0);
  // Finishes the closing of the first window before the next message opens another.
  manager.FlushQueues();

  // A failed placement ends the repair.
  ASSERT_TRUE(Send(189, HexBytes("0B E1 10 00 00 00 00 00 00")));
  EXPECT_EQ(Notices(), "");  // the own id: no notice
  ASSERT_TRUE(Send(189, HexBytes("0D 4B EE 00 00 01 02")));
  EXPECT_EQ(Notices(), GB("对方已取消要修复") + "|");
  EXPECT_EQ(mav_HighLevelSkillRepair, nullptr);
}

}  // namespace
