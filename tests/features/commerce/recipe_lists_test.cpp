// The recipe lists per code: the kind codes by the tool in hand, the weekday lists, the hall workshops'
// two passes, the practice codes (each row's slot is its own product), the station codes' flags, the
// fixed rows, the tool-recipe mark and the row limit.
#include "features/commerce/recipe_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/format.h"
#include "features/commerce/recipe_catalogue.h"
#include "support/composition_fixture.h"
#include "support/item_table_fixture.h"
#include "support/recipe_file_writer.h"

namespace {

// Runs BuildRecipeRows on a catalogue made from the test's own records and on faked facts about
// the player. Products returns the product numbers and keeps the whole result in last, so pointer,
// flags and texts can be checked for the same build.
class RecipeListTest : public ::testing::Test {
 protected:
  // The catalogue is a global and would otherwise carry its records into the next test.
  void TearDown() override { FreeRecipeCatalogue(); }
  void Load(const std::vector<RecipeRecord>& records) {
    // Replaces the records of an earlier Load, so a test can switch catalogues midway. Products
    // dereferences the global, so Load has to come first, even with no records.
    EnsureRecipeCatalogue().LoadFromBytes(RecipeFileBytes(records));
  }
  std::vector<uint16_t> Products(int32_t code) {
    last = BuildRecipeRows(code, *Lir_ComPos, facts);
    std::vector<uint16_t> out;
    for (const TRecipeRow& row : last.rows) out.push_back(row.product);
    return out;
  }
  // One material and one skill, by default code 0 at level 1. Bare differs in having no materials,
  // which many lists take as a reason to leave a recipe out.
  static RecipeRecord Plain(uint16_t product, int32_t skill = 0, uint16_t level = 1) {
    return MakeRecipe(product, {{44008, 1}}, {{skill, level}});
  }
  static RecipeRecord Bare(uint16_t product, int32_t station = 0) {
    RecipeRecord r = MakeRecipe(product, {}, {{0, 1}});
    r.station = station;
    return r;
  }
  FakeCompositionFacts facts;
  TRecipeListResult last;
};

using Ids = std::vector<uint16_t>;

TEST_F(RecipeListTest, KindCodeFollowsTheMappedTailorTool) {
  // 11600 and 11700 lie just outside the listed range, 11650 has no material and 12650 belongs to
  // another code. 11802 asks for level 9 against the 5 set in highSkills, while 11801 passes with
  // level 1.
  Load({Plain(11601), Plain(11600), Plain(11699), Plain(11700), Plain(11801), Bare(11650), Plain(12650),
        Plain(11802, 0, 9)});
  facts.highSkills[{0, 1}] = 5;
  facts.highSkillsPass = false;
  facts.tool = 45286;  // stands for 45231: t = 1
  EXPECT_EQ(Products(11), (Ids{11601, 11699, 11801}));
  EXPECT_EQ(last.pointer, 4);
  // The mapping to 45231 is used for the list only and must not be written back to the facts.
  EXPECT_EQ(facts.tool, 45286);
}

TEST_F(RecipeListTest, KindCodeWithTheSmithToolTakesStationRecipesWithAMaterial) {
  RecipeRecord station24 = Plain(12350);
  station24.station = 24000;
  RecipeRecord station7 = Plain(12360);
  station7.station = 7;
  // With the smith's tool 12601, 12700 and 12801 are taken without materials, but 12301 to 12400
  // need one, so 12302 drops out. Station 24000 is accepted and station 7 is not. Rows keep the
  // order of the records.
  Load({Bare(12601), Bare(12700), Bare(12801), Plain(12301), Bare(12302), station24, station7, Plain(12400),
        Plain(12401)});
  facts.tool = 45292;  // stands for 45237: t = 1
  EXPECT_EQ(Products(12), (Ids{12601, 12700, 12801, 12301, 12350, 12400}));
  EXPECT_EQ(last.pointer, 11);
  // The tailor's tool of the same grade leaves 12700 out.
  facts.tool = 45231;
  EXPECT_EQ(Products(12), (Ids{}));
  // Here both recipes have a material, so 12700 is missing because of its number and not for want
  // of materials, as it could have been in the list above.
  Load({Plain(12700), Plain(12699)});
  EXPECT_EQ(Products(12), (Ids{12699}));
}

TEST_F(RecipeListTest, KindCodeWithoutACraftingToolListsShownRecipes) {
  // Only 14001 fits code 14: 190011 and 200020 are the wrong skills, 15001 has the right skill but
  // another code's number, and 14004 has neither a material nor a fitting skill.
  Load({Plain(14001, 190020), Plain(14002, 190011), Plain(14003, 200020), Plain(15001, 190020), Bare(14004)});
  EXPECT_EQ(Products(14), (Ids{14001}));
  EXPECT_EQ(last.pointer, 11);
}

TEST_F(RecipeListTest, ToolRecipeMarkAndShownRules) {
  ItemTableFixture items;
  // The two 140xx items differ only in useClassValue, so that value alone makes 14010 a tool
  // recipe and 14011 not.
  items.Add({.id = 14010, .group = 2, .useClassValue = 1});
  items.Add({.id = 14011, .group = 2, .useClassValue = 2});
  items.Add({.id = 23010, .group = 2, .useClassValue = 1});
  const RecipeRecord tool = Bare(14010);
  EXPECT_GT(IsToolRecipe(14, tool), 0);
  EXPECT_EQ(IsToolRecipe(15, tool), -1);
  EXPECT_EQ(IsToolRecipe(14, Bare(14011)), -1);
  EXPECT_GT(IsToolRecipe(45011, Bare(23010)), 0);
  EXPECT_EQ(IsToolRecipe(41001, Bare(23010)), -1);
  // Bare(14010) has no material or skill and is shown through its tool mark alone; 14012 isn't in
  // the item table and gets no mark.
  EXPECT_TRUE(IsRecipeShown(14, tool));
  EXPECT_FALSE(IsRecipeShown(14, Bare(14012)));
  // 41001 wants e = 6 and allows tier 2; 45011 wants e = 1.
  EXPECT_TRUE(IsRecipeShown(41001, Plain(1, 200060)));
  EXPECT_FALSE(IsRecipeShown(41001, Plain(1, 200050)));
  // The e value 6 fits, but 210060 is tier 21 and not tier 2, so it is refused.
  EXPECT_FALSE(IsRecipeShown(41001, Plain(1, 210060)));
  EXPECT_TRUE(IsRecipeShown(45011, Plain(1, 190010)));
  EXPECT_FALSE(IsRecipeShown(45011, Plain(1, 200010)));
}

TEST(RecipeSkillTiers, ByCodeRange) {
  const std::pair<int32_t, int32_t> rows[] = {{0, 0},       {189999, 0},  {190000, 1},
                                              {200000, 2},  {210000, 21}, {220000, 22},
                                              {230000, 23}, {240000, 2},  {250000, 3}};
  for (const auto& [code, tier] : rows) EXPECT_EQ(RecipeSkillTier(code), tier) << code;
}

TEST_F(RecipeListTest, WeekdayListsOnlyOnTheirDay) {
  // 63850 comes right after a listed product and must not appear on any of the three days tried.
  Load({Bare(63846), Bare(63849), Bare(63850), Bare(63881)});
  facts.weekday = 5;
  EXPECT_EQ(Products(41264), (Ids{63846, 63849}));
  facts.weekday = 2;
  EXPECT_EQ(Products(41264), (Ids{63881}));
  facts.weekday = 0;
  EXPECT_EQ(Products(41264), (Ids{}));
}

TEST_F(RecipeListTest, HallWorkshopTakesBothPasses) {
  RecipeRecord first = Plain(1, 190000);
  first.station = 25005;
  RecipeRecord highSkill = Plain(2, 200010);
  highSkill.station = 25005;
  RecipeRecord second = Plain(3);
  second.station = 25135;
  RecipeRecord third = Plain(4);
  third.station = 25235;
  RecipeRecord beyond = Plain(5);
  beyond.station = 25335;
  RecipeRecord other = Plain(6);
  other.station = 25035;
  // The first pass takes station 25005 but not the recipe with skill 200010. The second takes
  // 25135 and 25235 and leaves out 25035 and 25335. Product 7 shares station 25135 but has no
  // material.
  Load({first, highSkill, second, third, beyond, other, Bare(7, 25135)});
  facts.mapNumber = 9607;  // hall 2
  facts.hallNumber = 2;
  facts.hallA = 3;
  facts.hallW = 2;
  EXPECT_EQ(Products(96), (Ids{1, 3, 4}));
  EXPECT_EQ(Products(160), (Ids{1, 3, 4}));
  // Byte a of 0 ends the list after the first pass; a map outside the halls gets no second pass.
  facts.hallA = 0;
  EXPECT_EQ(Products(96), (Ids{1}));
  facts.hallA = 3;
  facts.mapNumber = 9615;
  EXPECT_EQ(Products(96), (Ids{1}));
}

TEST_F(RecipeListTest, PracticeRowsCarryTheirOwnProducts) {
  std::vector<RecipeRecord> records;
  for (int32_t o = 0; o < 30; ++o)
    records.push_back(Plain(static_cast<uint16_t>(61442 + o), 0, o % 3 == 1 ? 1 : 0));
  records[2].skills[0].level = 0;
  Load(records);
  ItemTableFixture items;
  items.Add({.id = 61445, .name = "fourth"});
  // With this entry at 0, recipes asking for level 0 are offered and those asking for level 1,
  // every third one from 61443, are not.
  facts.skillTable[{1, 2}] = 0;
  const Ids listed = Products(61442);
  ASSERT_FALSE(listed.empty());
  for (uint16_t p : listed) EXPECT_NE((p - 61442) % 3, 1) << p;
  EXPECT_EQ(listed[0], 61442);
  EXPECT_EQ(listed[1], 61444);
  EXPECT_EQ(listed[2], 61445);
  // 61445 is the fourth product but stands in the third row, since 61443 was skipped. Its text
  // must come from its own product and not from the row's position.
  EXPECT_EQ(last.rows[2].text, "fourth");
  // A product without a recipe is not offered.
  Load({Plain(61443, 0, 0)});
  // 61443 now asks for level 0 and is listed, while its neighbours have no recipe at all.
  EXPECT_EQ(Products(61442), (Ids{61443}));
}

TEST_F(RecipeListTest, StationCodesSetTheirFlagsAndPointers) {
  Load({Plain(49053), Bare(49054), Plain(49001), Plain(49007), Plain(49060)});
  EXPECT_EQ(Products(99), (Ids{49053, 49060}));
  EXPECT_TRUE(last.freeMaterial);
  EXPECT_EQ(Products(41037), (Ids{49007}));
  EXPECT_TRUE(last.freeMaterial);
  EXPECT_EQ(last.pointer, 10);
  EXPECT_EQ(RecipePointerFile(last.pointer), "cursor\\cur10_02.ani");
  // Called for its effect on last: the free-material flag set by the builds before it must not
  // carry over.
  Products(201);
  EXPECT_FALSE(last.freeMaterial);
  EXPECT_EQ(last.pointer, -1);
}

TEST_F(RecipeListTest, FixedRowsAndWorkKinds) {
  // The catalogue is empty, so the rows of both codes come from fixed lists and need no recipes.
  Load({});
  EXPECT_EQ(Products(42001), (Ids{44157, 44158, 44159, 44160, 44161, 44168, 44170}));
  EXPECT_EQ(last.rows[6].text, Utf8ToGb("千年桃花木炭"));
  EXPECT_EQ(last.pointer, 3);
  EXPECT_EQ(last.workKind, 1);
  const Ids smelt = Products(42115);
  ASSERT_EQ(smelt.size(), 21u);
  EXPECT_EQ(smelt[7], 59034);
  EXPECT_EQ(last.workKind, 6);
}

TEST_F(RecipeListTest, AdvancedToolsKeepTheirRangeAndPointer) {
  // For 45260, 59130 is the last product taken and 59131 is past the end; 59120 is in range but
  // has no material.
  Load({Plain(59101), Plain(59131), Plain(59130), Bare(59120), Plain(61150)});
  EXPECT_EQ(Products(45260), (Ids{59101, 59130}));
  EXPECT_EQ(last.pointer, 9);
  EXPECT_EQ(Products(45215), (Ids{}));
  Load({Plain(61170)});
  EXPECT_EQ(Products(45215), (Ids{61170}));
  EXPECT_EQ(last.pointer, 2);
}

TEST_F(RecipeListTest, RowsStopAtTwoHundredFiftySix) {
  std::vector<RecipeRecord> records;
  // Products 49100 to 49399 would all qualify, so only the row limit can drop the last 44.
  for (int32_t i = 0; i < 300; ++i) records.push_back(Plain(static_cast<uint16_t>(49100 + i)));
  Load(records);
  EXPECT_EQ(Products(41037).size(), TRecipeListResult::kMaxRows);
}

}  // namespace
