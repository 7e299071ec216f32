// The item definition table: the two files with their raw first record, the unscrambling, the built-in
// records, the id map, name search, the refusals, the suit-stone table and the fixed classifications.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "common/format.h"
#include "items/item_table.h"
#include "items/item_table_services.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "services/item_services.h"
#include "support/error_log_capture.h"
#include "support/item_file_writer.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

class ItemTableTest : public ::testing::Test {
 protected:
  // The old root is saved in the initialiser list, before the body overwrites it.
  ItemTableTest() : savedRoot_(ResourceRoot) { ResourceRoot = dir.Path(); }
  ~ItemTableTest() override {
    ClearItemTable();
    ResourceRoot = savedRoot_;
  }
  // An empty result means the table was loaded; anything else is the text of the refusal.
  std::string Load() { return LoadItemTable(); }

  ScratchDir dir;

 private:
  std::string savedRoot_;
};

TEST_F(ItemTableTest, LoadsTheSampleFileWithItsRawFirstRecordAndTheBuiltInRecordsAfterIt) {
  dir.Write("dat/item3.dat", SampleItemFile());
  ASSERT_EQ(Load(), "");
  // Five file records (0..4), then the three built-in ones.
  EXPECT_EQ(ItemDefinitionCount, 7);
  EXPECT_EQ(ItemRecord(0).Name.str(), "raw zero");
  EXPECT_EQ(+ItemRecord(0).Id, 7);  // as stored: record 0 is never unscrambled nor mapped
  // The raw record's id 7 is not in the map, and 0 is also the answer for an id that is not found.
  EXPECT_EQ(ItemIndexOfId(7), 0);

  // Starts at a value no lookup here returns, so the check shows that the call wrote it.
  int32_t record = -1;
  const ItemDefinition& sword = ItemDefinitionOfId(101, record);
  EXPECT_EQ(record, 1);  // the later record with id 101 has no name and does not replace it
  EXPECT_EQ(sword.Name.str(), "sword");
  EXPECT_EQ(sword.ItemKind, 20);
  // The unary plus passes EXPECT_EQ a copy of the value instead of a reference to the field inside
  // the record.
  EXPECT_EQ(+sword.Price, 250);
  EXPECT_EQ(sword.Weight, 3);
  EXPECT_EQ(+sword.PictureNumber, 501);
  EXPECT_EQ(+sword.Effects[0].EffectCode, 5);
  EXPECT_EQ(+sword.Effects[0].EffectValue, 40);
  EXPECT_EQ(+sword.Effects[1].EffectValue, -7);
  EXPECT_EQ(+sword.Effects[2].EffectCode, 171);
  EXPECT_EQ(sword.EquipPosition, 5);
  EXPECT_EQ(sword.MaxUses, 30);
  EXPECT_EQ(sword.Description.str(), "a sharp sword");
  EXPECT_EQ(+ItemDefinitionOfId(102).AntidoteMode, 3);
  EXPECT_EQ(+ItemDefinitionOfId(102).PoisonLevel, 4);
  EXPECT_EQ(ItemDefinitionOfId(58276).TransferClass, 4);  // whatever the file holds

  // An id without a definition shows record 0 as stored.
  const ItemDefinition& unknown = ItemDefinitionOfId(999, record);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(unknown.Name.str(), "raw zero");
  EXPECT_EQ(+unknown.PictureNumber, 9);

  // The file ends at record 4, so the built-in records take 5, 6 and 7 in a fixed order.
  EXPECT_EQ(ItemIndexOfId(48036), 5);
  EXPECT_EQ(ItemIndexOfId(23052), 6);
  EXPECT_EQ(ItemIndexOfId(63057), 7);
  const ItemDefinition& order = ItemRecord(5);
  EXPECT_EQ(order.Name.str(), GB("江湖追杀令"));
  EXPECT_EQ(order.ItemKind, 38);
  EXPECT_EQ(order.MaxUses, 30);
  EXPECT_EQ(order.TransferClass, 10);
  EXPECT_EQ(+order.PictureNumber, 40006);
  EXPECT_EQ(order.AppearanceEntry.str(), "gd071");
  EXPECT_EQ(order.Description.str(), GB("使用後可以直接飞到所欲追杀对象之身边(限定场景)"));
  const ItemDefinition& ring = ItemRecord(6);
  EXPECT_EQ(ring.EquipPosition, 8);
  EXPECT_EQ(ring.Reserved172, 200);
  EXPECT_EQ(ring.Weight, 1);
  EXPECT_EQ(+ItemRecord(7).Price, 0);
  EXPECT_TRUE(ItemRecord(7).AppearanceEntry.empty());
  // A full table ends at record 30000: 29998 from the files, numbered from 0, and three built-in
  // ones. 30001 is the first number outside it.
  EXPECT_THROW(ItemRecord(30001), ERangeError);

  // The toolkit's view reads the same table.
  EXPECT_EQ(ItemRecordOfNumber(101), 1);
  EXPECT_EQ(ItemPictureNumber(ItemRecordOfNumber(101)), 501);
  // The definition count is the number of the last record, while recordCount includes record 0;
  // eight records therefore give 7 and 8.
  EXPECT_EQ(ItemTableView.definitionCount, 7);
  EXPECT_EQ(ItemTableView.recordCount, 8);
  ASSERT_NE(ItemServices, nullptr);
  EXPECT_EQ(ItemServices->ItemKind(101), 20);
  EXPECT_EQ(ItemServices->ItemKind(999), 0);
}

TEST_F(ItemTableTest, LaterNamedRecordsWinAcrossBothFilesAndTheBuiltInsReplaceFileRecords) {
  dir.Write("dat/item3.dat", SampleItemFile());
  // These follow the five records of the first file: 101 becomes record 5, 48036 record 6 and the
  // two unnamed 103s records 7 and 8. The built-in ones then start at 9.
  dir.Write(
      "dat/item4.dat",
      ScrambledItemRecords({MakeItemDefinition(101, "better sword"), MakeItemDefinition(48036, "file order"),
                            MakeItemDefinition(103, ""), MakeItemDefinition(103, "")}));
  ASSERT_EQ(Load(), "");
  EXPECT_EQ(ItemDefinitionCount, 11);
  EXPECT_EQ(ItemIndexOfId(101), 5);
  // The built-in record wins although the file's record 6 has the same id and a name.
  EXPECT_EQ(ItemIndexOfId(48036), 9);
  EXPECT_EQ(ItemIndexOfId(103), 7);  // none named: the first
  // The name search still finds a record whose id now leads elsewhere: id 101 maps to 5, but
  // "sword" is record 1.
  EXPECT_EQ(FindItemByName("sword"), 1);
  EXPECT_EQ(FindItemByName("better sword"), 5);
  EXPECT_EQ(FindItemByName(""), 8);  // the highest record with that name
  // Only whole names match, and 0 stands for not found.
  EXPECT_EQ(FindItemByName("swor"), 0);
}

TEST_F(ItemTableTest, WithOnlyTheSecondFileItsFirstRecordBecomesRecordZero) {
  // Only the very first record is written raw. Two records and the 100 extra bytes make the 1232
  // bytes of the log line, so a record is 566 bytes long.
  dir.Write("dat/item4.dat", RawItemRecord(MakeItemDefinition(5, "first")) +
                                 ScrambledItemRecords({MakeItemDefinition(5, "five")}) +
                                 std::string(100, 'x'));
  // Has to exist before Load, whose messages it collects.
  ErrorLogCapture logs;
  ASSERT_EQ(Load(), "");
  EXPECT_EQ(ItemRecord(0).Name.str(), "first");
  // Record 0 holds id 5 as well but is never mapped, so the id leads to the unscrambled record.
  EXPECT_EQ(ItemIndexOfId(5), 1);
  EXPECT_EQ(ItemDefinitionCount, 4);  // the 100 bytes after the last whole record are not read
  // ... and the cut file is named, with what is left out; the missing first file is named too.
  EXPECT_NE(logs.Text().find("Dat\\Item4.dat>: 1232 bytes are no whole item records"), std::string::npos)
      << logs.Text();
  EXPECT_NE(logs.Text().find("Dat\\Item3.dat>: missing"), std::string::npos) << logs.Text();
  EXPECT_NE(logs.Text().find("the last 100 bytes are left out"), std::string::npos) << logs.Text();
}

TEST_F(ItemTableTest, AStartWithoutRecordsOrWithTooManyIsRefusedAndLeavesNoTable) {
  struct Case {
    const char* name;
    int64_t records3;  // -1: no file
    int64_t records4;
    const char* refusal;
  };
  const char* none = "do not find <Dat\\Item3.dat> or <Dat\\Item4.dat>";
  const char* tooMany = "<Dat\\Item3.dat> and <Dat\\Item4.dat> hold more than 29998 item definitions";
  // The limit counts both files together: 20000 + 9998 = 29998 still fits, and one record more is
  // refused. In the full case the three built-in records fill the table up to its last place.
  const Case cases[] = {
      {"no files", -1, -1, none},
      {"empty files", 0, 0, none},
      {"one file too large", 29999, -1, tooMany},
      {"both together too large", 20000, 9999, tooMany},
      {"exactly full", 20000, 9998, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    // Each row gets its own directory, so files of an earlier row cannot be found. The fixture
    // restores the original root at the end.
    ResourceRoot = scratch.Path();
    // Zero records, written sparse.
    auto write = [&](const char* name, int64_t records) {
      if (records < 0) return;
      const std::string path = scratch.Write(name, "");
      // Growing an empty file fills it with zero bytes, so thousands of records need no buffer.
      std::filesystem::resize_file(path, static_cast<uintmax_t>(records) * kItemDefinitionBytes);
    };
    write("dat/item3.dat", c.records3);
    write("dat/item4.dat", c.records4);
    const ErrorLogCapture logs;
    EXPECT_EQ(Load(), c.refusal);
    // An empty item file is named as such (the refusal's box then adds nothing).
    if (c.records3 == 0) {
      EXPECT_NE(logs.Text().find("Item3.dat>: empty: no item record"), std::string::npos);
    }
    if (c.records4 == 0) {
      EXPECT_NE(logs.Text().find("Item4.dat>: empty: no item record"), std::string::npos);
    }
    if (*c.refusal == '\0') {
      EXPECT_EQ(ItemDefinitionCount, kLastItemRecord);
      // The last built-in record lands exactly on the last place of the table.
      EXPECT_EQ(+ItemRecord(kLastItemRecord).Id, 63057);
    } else {
      EXPECT_EQ(ItemDefinitionCount, 0);
      EXPECT_EQ(ItemTableView.records, nullptr);
    }
    // Empties the table so that the next row does not start from this row's records.
    ClearItemTable();
  }
}

TEST_F(ItemTableTest, LengthBytesLongerThanTheirFieldsAreCutToTheField) {
  // Takes the record by value and returns the damaged copy. The claimed lengths 200 and 9 exceed
  // the 64 and 5 bytes the two fields can hold.
  auto damaged = [](ItemDefinition r) {
    r.Name.length = 200;
    r.AppearanceEntry.length = 9;
    return r;
  };
  dir.Write("dat/item3.dat", RawItemRecord(damaged(MakeItemDefinition(1, "zero"))) +
                                 ScrambledItemRecords({damaged(MakeItemDefinition(2, "two"))}));
  ASSERT_EQ(Load(), "");
  // Checks both ways a record gets in: record 0 is taken raw, record 1 is unscrambled.
  for (int32_t record : {0, 1}) {
    EXPECT_EQ(ItemRecord(record).Name.length, 64);
    EXPECT_EQ(ItemRecord(record).AppearanceEntry.length, 5);
  }
}

TEST_F(ItemTableTest, TheSuitStoneTableStopsAtAZeroIdAtOneHundredEntriesOrAtTheEndOfTheFile) {
  dir.Write("dat/item3.dat", SampleItemFile());
  std::vector<uint16_t> hundredAndOne;
  // Starts at 1, because an id of 0 would end the table.
  for (uint16_t id = 1; id <= 101; ++id) hundredAndOne.push_back(id);
  struct Case {
    const char* name;
    std::string bytes;
    int32_t count;
  };
  // After the zero id, 40003 is not read even though its bytes follow. 100 bytes hold one whole
  // entry and part of a second, and the part is dropped.
  const Case cases[] = {
      {"zero id ends it", SuitStoneFileBytes({40001, 40002, 0, 40003}), 2},
      {"a hundred at most", SuitStoneFileBytes(hundredAndOne), 100},
      {"a cut last entry", SuitStoneFileBytes({40001, 40002}).substr(0, 100), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("dat/SuitStone.dat", c.bytes);
    // Loads over the previous row's table, so the count has to be replaced, not added to.
    ASSERT_EQ(Load(), "");
    EXPECT_EQ(SuitStoneCount, c.count);
  }
  dir.Write("dat/SuitStone.dat", SuitStoneFileBytes({40001, 40002}));
  ASSERT_EQ(Load(), "");
  // The position counts from 1, so 40002 gives 2 while its entry sits at SuitStoneEntries[1]. An
  // id that is not there gives -1.
  EXPECT_EQ(FindSuitStoneEntry(40002), 2);
  EXPECT_EQ(FindSuitStoneEntry(40003), -1);
  EXPECT_EQ(+SuitStoneEntries[1].LevelValues[14], 150);
  std::filesystem::remove(dir / "dat/SuitStone.dat");
  // The suit-stone file is optional: without it the load succeeds and the old entries no longer
  // count.
  ASSERT_EQ(Load(), "");
  EXPECT_EQ(SuitStoneCount, 0);
}

TEST(ItemClassifications, GearClassStoneTierAndSpecialOrderFollowTheirIdLists) {
  struct Case {
    uint16_t id;
    int32_t gear;
    int32_t tier;
    int32_t group;
    int32_t order;
  };
  // A gear of -1 means no class, and only the class 6 ids have a special order. Tiers 1 to 3
  // belong to group 1, 4 and 6 to group 2, 7 and 8 to group 3; tier 0 goes with group 0.
  // Neighbouring ids mark the edges of the lists: 34363 has tier 8, 34364 none.
  const Case cases[] = {
      {11178, 1, 0, 0, 0},  {26099, 1, 0, 0, 0},  {18126, 2, 0, 0, 0},  {11180, 3, 0, 0, 0},
      {18124, 3, 0, 0, 0},  {11185, -1, 0, 0, 0}, {61812, 4, 0, 0, 0},  {61853, 4, 0, 0, 0},
      {61813, -1, 0, 0, 0}, {44121, 5, 0, 0, 0},  {25086, 6, 0, 0, 1},  {26103, 6, 0, 0, 2},
      {22097, 6, 0, 0, 3},  {27176, 6, 0, 0, 4},  {34481, -1, 1, 1, 0}, {34528, -1, 1, 1, 0},
      {34489, -1, 0, 0, 0}, {34913, -1, 1, 1, 0}, {34914, -1, 2, 1, 0}, {34625, -1, 3, 1, 0},
      {34661, -1, 4, 2, 0}, {34943, -1, 6, 2, 0}, {34888, -1, 7, 3, 0}, {34949, -1, 7, 3, 0},
      {34363, -1, 8, 3, 0}, {34463, -1, 8, 3, 0}, {34364, -1, 0, 0, 0}, {0, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Starts at -1 so that the 0 written for an id without a tier can be told from no write at
    // all; level starts at 9 for the same reason.
    int32_t group = -1;
    EXPECT_EQ(ItemGearClass(c.id), c.gear);
    EXPECT_EQ(ItemStoneTier(c.id, group), c.tier);
    EXPECT_EQ(group, c.group);
    EXPECT_EQ(ItemSpecialGearOrder(c.id), c.order);
    int32_t level = 9;
    EXPECT_EQ(ItemUpgradeClassStub(c.id, level), 0);
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(ItemHasUpgradeClass(c.id));
    EXPECT_EQ(FindExtraItemEntry(c.id), -1);
    // The service has no -1: an id without a gear class, such as 11185, gives 0 here.
    EXPECT_EQ(ItemTableServices().ItemGearClass(c.id), c.gear < 0 ? 0 : c.gear);
  }
}

TEST(ItemClassifications, SkillRequirementCodesNameReadingTradeOrOneOfTheFifteenBasicArts) {
  struct Case {
    int32_t code;
    TSkillRequirementKind kind;
    int32_t art;
  };
  // The tens name the basic art and the units digit the kind: 31 is art 3 by level, 142 is art 14
  // by points. Another units digit, as in 13, names no requirement. 170, 172 and 1001 are matched
  // as whole codes, the last one giving art 0.
  const Case cases[] = {
      {0, TSkillRequirementKind::None, 0},
      {170, TSkillRequirementKind::Reading, 0},
      {172, TSkillRequirementKind::Trade, 0},
      {31, TSkillRequirementKind::BasicArtLevel, 3},
      {142, TSkillRequirementKind::BasicArtPoints, 14},
      {1001, TSkillRequirementKind::BasicArtLevel, 0},
      {13, TSkillRequirementKind::None, 0},
      {150, TSkillRequirementKind::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const TSkillRequirement r = DecodeSkillRequirement(c.code);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.basicArt, c.art);
  }
  // 150 above names art 15 too but does not throw, as its units digit already rules out a
  // requirement.
  EXPECT_THROW(DecodeSkillRequirement(151), ERangeError);  // basic art 15 does not exist
}

}  // namespace

namespace {

// Bags as lists of (item, grade): the main bag first, then bags 1 to 4.
class GradeBags : public TNullActorServices {
 public:
  // The bag number indexes the array unchecked, so it has to be 0 to 4.
  int32_t BagSlotCount(int32_t bag) override {
    return static_cast<int32_t>(bags[static_cast<size_t>(bag)].size());
  }
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) override {
    return bags[static_cast<size_t>(bag)][static_cast<size_t>(index)];
  }
  std::array<std::vector<TBagSlotView>, 5> bags{};
};

}  // namespace

TEST(ItemTableServicesGrade, TheFirstSlotHoldingTheItemGivesItsGrade) {
  EXPECT_EQ(ItemTableServices().ItemGrade(37180), 0);  // no own character
  GradeBags bags;
  // Declared after bags, so the global is put back before the bags are destroyed.
  ScopedGlobal<TActorServices> slot{ActorServices, &bags};
  bags.bags[0] = {{.item = 1001, .grade = 4}};
  // Two slots hold the same item, and the first one's 7 is the answer, not the higher 9. Items in
  // bags 0 and 4 check both ends of the walk.
  bags.bags[2] = {{.item = 37180, .grade = 7}, {.item = 37180, .grade = 9}};
  bags.bags[4] = {{.item = 2002, .grade = 3}};
  EXPECT_EQ(ItemTableServices().ItemGrade(37180), 7);
  EXPECT_EQ(ItemTableServices().ItemGrade(1001), 4);
  EXPECT_EQ(ItemTableServices().ItemGrade(2002), 3);
  EXPECT_EQ(ItemTableServices().ItemGrade(5555), 0);
  EXPECT_EQ(ItemTableServices().ItemGrade(0), 0);
}
