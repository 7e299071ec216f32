// The recipe catalogue: whole 55-byte records from 1 (a partial record ignored, at most 17,000), the later
// of two records of one product indexed, empty records for unknown numbers, and the texts a recipe is
// described with (skill names, materials ended by a count of 0 or below, the station rank).
#include "features/commerce/recipe_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "support/item_table_fixture.h"
#include "support/recipe_file_writer.h"

namespace {

class RecipeCatalogueTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeRecipeCatalogue(); }
  // A catalogue without its file (the constructor finds none), then loaded from the bytes.
  TLir_ComPos& Load(const std::string& bytes) {
    TLir_ComPos& catalogue = EnsureRecipeCatalogue();
    catalogue.LoadFromBytes(bytes);
    return catalogue;
  }
};

TEST_F(RecipeCatalogueTest, ReadsWholeRecordsAndIndexesTheLaterOfTwo) {
  TLir_ComPos& catalogue = Load(SampleRecipeFile());
  EXPECT_EQ(catalogue.Count(), 3);
  EXPECT_EQ(catalogue.RecordOfProduct(41001), 3);
  EXPECT_EQ(catalogue.RecordOfProduct(41002), 2);
  EXPECT_EQ(int64_t{catalogue.Record(1).grade}, 3);
  EXPECT_EQ(int64_t{catalogue.Record(2).station}, 25005);
  EXPECT_EQ(int64_t{catalogue.RecordOf(41001).materials[0].item}, 44014);
  // The partial record's bytes stay out.
  EXPECT_EQ(int64_t{catalogue.Record(4).product}, 0);
}

TEST_F(RecipeCatalogueTest, FiftySixBytesHoldOneRecord) {
  TLir_ComPos& catalogue = Load(RecipeFileBytes({MakeRecipe(11601, {{44008, 1}})}, 1));
  EXPECT_EQ(catalogue.Count(), 1);
  EXPECT_EQ(catalogue.RecordOfProduct(11601), 1);
}

TEST_F(RecipeCatalogueTest, StopsAtSeventeenThousandRecords) {
  std::vector<RecipeRecord> records(TLir_ComPos::kMaxRecords + 2, MakeRecipe(0));
  records.back().product = 500;
  records[TLir_ComPos::kMaxRecords - 1].product = 400;
  TLir_ComPos& catalogue = Load(RecipeFileBytes(records));
  EXPECT_EQ(catalogue.Count(), TLir_ComPos::kMaxRecords);
  EXPECT_EQ(catalogue.RecordOfProduct(400), TLir_ComPos::kMaxRecords);
  EXPECT_EQ(catalogue.RecordOfProduct(500), 0);
}

TEST_F(RecipeCatalogueTest, NumbersOutsideTheTableReadEmptyRecords) {
  TLir_ComPos& catalogue = Load(SampleRecipeFile());
  for (int32_t number : {0, -1, TLir_ComPos::kMaxRecords + 1}) {
    EXPECT_EQ(int64_t{catalogue.Record(number).product}, 0) << number;
    EXPECT_EQ(int64_t{catalogue.Record(number).materials[0].item}, 0) << number;
  }
  EXPECT_EQ(int64_t{catalogue.RecordOf(12345).product}, 0);
}

TEST_F(RecipeCatalogueTest, FreeingClearsTheGlobal) {
  EnsureRecipeCatalogue();
  ASSERT_NE(Lir_ComPos, nullptr);
  FreeRecipeCatalogue();
  EXPECT_EQ(Lir_ComPos, nullptr);
}

TEST(RecipeSkillNames, NamesEachCodeRange) {
  struct Row {
    int32_t code;
    const char* name;
    const char* separator;
  };
  const Row rows[] = {
      {1906, "慈悲疗法", " "},
      {100081, "基本毒术", " "},
      {100091, "基本医术", " "},
      {150000, "", " "},
      {190010, "工匠", " "},
      {190100, "厨师", " "},
      {190110, "", " "},
      {200050, "进阶采矿", " "},
      {210020, "进阶织布", "(日)"},
      {220030, "进阶裁缝", "(月)"},
      {230000, "进阶伐木", "(星)"},
      {240070, "进阶铸剑", " "},
      {250100, "三阶厨师", " "},
      {250110, "", " "},
      {260000, "", " "},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RecipeSkillName(row.code), Utf8ToGb(row.name)) << row.code;
    EXPECT_EQ(RecipeSkillSeparator(row.code), Utf8ToGb(row.separator)) << row.code;
  }
}

TEST(RecipeDescription, ListsGradeMaterialsSkillsAndStationRank) {
  ItemTableFixture items;
  items.Add({.id = 44008, .name = "iron"});
  items.Add({.id = 44009, .name = "gold"});
  RecipeRecord r =
      MakeRecipe(11601, {{44008, 2}, {44009, 1}, {44010, 0}, {44011, 5}}, {{190010, 5}, {210020, 3}});
  r.grade = 7;
  r.station = 24000;
  r.rank = 3;
  const std::vector<std::string> lines = DescribeRecipeLines(11601, r);
  const std::vector<std::string> expected = {
      Utf8ToGb("7 级"),
      Utf8ToGb("需要原料: ") + "ironx2",
      std::string(10, ' ') + "goldx1",
      Utf8ToGb("需要技能: 工匠 5"),
      std::string(10, ' ') + Utf8ToGb("进阶织布(日)3"),
      Utf8ToGb("组织位阶: 3"),
  };
  EXPECT_EQ(lines, expected);
  // Without a station the rank is not shown; a negative count ends the materials as 0 does.
  r.station = 0;
  r.materials[1].count = -4;
  EXPECT_EQ(DescribeRecipeLines(11601, r).size(), 4u);
}

TEST(RecipeDescription, ZoneStationProductsNameTheirMaterials) {
  ItemTableFixture items;
  items.Add({.id = 44007, .name = "stone item"});
  const RecipeRecord r = MakeRecipe(49010, {{36001, 100}, {44007, 3}});
  const std::vector<std::string> lines = DescribeRecipeLines(49010, r);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], Utf8ToGb("需要原料: 金钱x100"));
  EXPECT_EQ(lines[2], std::string(10, ' ') + Utf8ToGb("石头x3"));
  // Outside 49001..49499 the item table names them.
  EXPECT_EQ(DescribeRecipeLines(49500, r)[2], std::string(10, ' ') + "stone itemx3");
}

}  // namespace
