// The appearance renderer's static data: palette files, appearance codes from the item table, the
// code of an item on a body model, palette lookups, the cache budgets and the single instance.
#include <gtest/gtest.h>

#include <filesystem>

#include "media/item_table_view.h"
#include "media/part_frame_buffer.h"
#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"
#include "support/role_fixtures.h"
#include "support/test_dirs.h"

namespace {

// Fixture for the data that a Tmainrole loads when it is constructed. ResourceRoot points at a
// scratch folder, Make writes the role files there and then builds the renderer, so a test has to
// prepare palette files, the item table file and attached item records before it calls Make.
// Message boxes are collected in messages instead of being shown.
class RoleAppearance : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    // The lambda keeps a pointer to this fixture, so TearDown has to clear the hook before the
    // fixture is destroyed.
    MessageBoxCapture = [this](const std::string& text) { messages.push_back(text); };
  }
  void TearDown() override {
    ResourceRoot = saved_;
    MessageBoxCapture = nullptr;
    // Called on the class because the tests' own ItemRecordsFixture objects are locals and already
    // gone when TearDown runs.
    ItemRecordsFixture::Detach();
  }
  std::unique_ptr<Tmainrole> Make(const RoleDataFixture& data = {}) {
    data.Write(dir_.Path());
    return std::make_unique<Tmainrole>();
  }
  // An empty file is enough: the codes come from the attached records, and the file only has to
  // exist for them to be built.
  void WriteItemTableFile() { dir_.Write("dat/item3.dat", ""); }

  ScratchDir dir_;
  std::string saved_;
  std::vector<std::string> messages;
};

TEST_F(RoleAppearance, EachRequiredPaletteFileIsNeeded) {
  for (const char* name : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"}) {
    ScratchDir dir;
    ResourceRoot = dir.Path();
    // Writes a complete set first, so the one file removed below is the only possible cause of the
    // exception.
    RoleDataFixture().Write(dir.Path());
    std::filesystem::remove(dir.Path() + name);
    EXPECT_THROW(Tmainrole(), EInOutError) << name;
  }
}

TEST_F(RoleAppearance, PaletteFilesFillTheRecordsBackToBack) {
  RoleDataFixture data;
  // The codes are given in mixed case and compared in upper case below, because loading converts
  // them. FindPaletteRecord does not convert the code it is given.
  data.files["role\\girl.pal"] =
      MakeRolePaletteRecord("g1ma01", 0x1000) + MakeRolePaletteRecord("G1MA02", 0x2000);
  // A trailing partial record is not counted: the next file's first record takes its place.
  data.files["role\\girl2.pal"] = MakeRolePaletteRecord("G2MA01", 0x3000) + std::string(100, 'x');
  data.files["role\\boy01.pal"] = MakeRolePaletteRecord("m1ma01", 0x4000);
  data.files["role\\boy02.pal"] = "";
  data.files["role\\boy15.pal"] = MakeRolePaletteRecord("M1MA01x", 0x5000, 9);  // damaged length byte
  data.files["role\\girl09.pal"] = MakeRolePaletteRecord("F1MA01", 0x6000);
  auto role = Make(data);
  // Two records from girl, one from girl2, one from boy01, none from the empty boy02, one from
  // boy15 and one from girl09 make six, in that load order.
  ASSERT_EQ(role->PaletteRecordCount, 6);
  const char* codes[] = {"G1MA01", "G1MA02", "G2MA01", "M1MA01", "M1MA01", "F1MA01"};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(role->PaletteRecords[r].code.str(), codes[r]) << r;
  // A fixture colour is base + 0x100 × variant + index, here 0x4207, which shows that record 3
  // came from boy01.pal.
  EXPECT_EQ(role->PaletteOf(3, 2)[7], 0x4000 + 0x200 + 7);
  EXPECT_EQ(role->PaletteOf(5, 5)[255], 0x6000 + 0x500 + 255);

  // The first equal code wins; a code that no record carries selects record 0.
  role->FindPaletteRecord(4, "M1MA01");
  // Records 3 and 4 both carry M1MA01, so 3 shows that the search runs from the front.
  EXPECT_EQ(role->EquipCache[4].paletteRecord, 3);
  role->FindPaletteRecord(4, "F1MA01");
  EXPECT_EQ(role->EquipCache[4].paletteRecord, 5);
  role->FindPaletteRecord(4, "m1ma01");  // compared exactly
  EXPECT_EQ(role->EquipCache[4].paletteRecord, 0);
  // The first index past the slots: the slot number is checked before anything is written to it.
  EXPECT_THROW(role->FindPaletteRecord(kEquipCacheSlots, "M1MA01"), ERangeError);
}

TEST_F(RoleAppearance, PalettesOutOfRangeAreNotHandedOut) {
  auto role = Make();
  const struct {
    int record, variant;
  } outside[] = {{-1, 0}, {kRolePaletteRecords, 0}, {0, -1}, {0, kColourVariants}};
  for (const auto& c : outside)
    EXPECT_EQ(role->PaletteOf(c.record, c.variant), nullptr) << c.record << c.variant;
  EXPECT_NE(role->PaletteOf(kRolePaletteRecords - 1, kColourVariants - 1), nullptr);
}

TEST_F(RoleAppearance, PaletteRecordsBeyondTheTableAreNotRead) {
  RoleDataFixture data;
  std::string many;
  // Forty records more than the table holds. Reading stops at the table's end, so boy01.pal, which
  // is read later, finds no room for its record.
  for (int i = 0; i < kRolePaletteRecords + 40; ++i) many += MakeRolePaletteRecord("G1MA01");
  data.files["role\\girl.pal"] = many;
  data.files["role\\boy01.pal"] = MakeRolePaletteRecord("M1MA01");
  auto role = Make(data);
  EXPECT_EQ(role->PaletteRecordCount, kRolePaletteRecords);
  EXPECT_EQ(role->PaletteRecords.back().code.str(), "G1MA01");
}

TEST_F(RoleAppearance, AppearanceCodesComeFromTheItemDefinitions) {
  WriteItemTableFile();
  ItemRecordsFixture items(4);
  items.Set(1, 100, "ma0203", "mb0104");
  items.Set(2, 0, "PA0101", "PA0101");  // item id 0 never enters the table
  // Replaces the whole pair: the empty male code also wipes MB0104 from the first definition, it
  // does not leave it standing.
  items.Set(3, 100, "wa0302", "");      // a later definition of the same id wins
  items.Set(4, 7, "", "pc0105");
  items.Attach();
  auto role = Make();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(role->AppearanceCodes[100].female.str(), "WA0302");
  EXPECT_EQ(role->AppearanceCodes[100].male.str(), "");
  EXPECT_EQ(role->AppearanceCodes[7].male.str(), "PC0105");
  EXPECT_TRUE(role->AppearanceCodes[0].female.empty());
  EXPECT_TRUE(role->AppearanceCodes[0].male.empty());
  // No item record sets this entry. It is filled while the codes are built, which is why it stays
  // empty when the item table file is absent.
  EXPECT_EQ(role->AppearanceCodes[kDefaultGarmentEntry].female.str(), "MA0101");
  EXPECT_EQ(role->AppearanceCodes[kDefaultGarmentEntry].male.str(), "MA0101");
}

TEST_F(RoleAppearance, WithoutTheItemTableFileNoCodeIsBuilt) {
  ItemRecordsFixture items(1);
  items.Set(1, 100, "MA0203", "MA0203");
  items.Attach();
  auto role = Make();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], dir_.Path() + "dat\\item3.dat not found!");
  EXPECT_TRUE(role->AppearanceCodes[100].male.empty());
  EXPECT_TRUE(role->AppearanceCodes[kDefaultGarmentEntry].male.empty());
  EXPECT_EQ(role->GetAppearanceCode(kDefaultGarmentEntry, 1).partCode, "");
}

// A code splits into a four-character part and a colour variant read from the digits behind it:
// MB0203 gives MB02 and 3. Models from 128 up take the female code, lower ones the male code. Some
// models, such as 5, 20, 24, 146 and 151, replace the part with a base look and set the variant to
// 0: on model 146 PD0104 becomes PA01.
TEST_F(RoleAppearance, TheCodeOfAnItemOnABodyModel) {
  WriteItemTableFile();
  ItemRecordsFixture items(8);
  items.Set(1, 1, "", "MB0203");
  items.Set(2, 2, "MA01", "MA01");
  items.Set(3, 3, "PD0104", "ma017x");
  items.Set(4, 4, "WE0305", "ZZ0102");
  items.Set(5, 5, "MA01x7", "WF0211");
  items.Set(6, 6, "", "");
  items.Attach();
  auto role = Make();
  const struct {
    uint16_t item;
    int32_t model;
    const char* part;
    int32_t variant;
  } cases[] = {
      {1, 128, "MB02", 3},                     // no female code: the male one
      {1, 131, "MB02", 3},                     // ... as it stands, without the base look
      {1, 1, "MB02", 3},   {1, 5, "MA01", 0},  // base look of the garment family
      {2, 1, "MA01", 0},                       // four characters: variant 0
      {3, 1, "MA01", 7},                       // digits up to the first non-digit
      {3, 20, "MA01", 0},  {3, 146, "PA01", 0},
      {4, 151, "WE01", 0}, {4, 25, "ZZ01", 2},  // no family: unchanged
      {5, 128, "MA01", 0},                      // no digit: 0
      {5, 24, "WF01", 0},  {5, 9, "WF02", 11},  // out of the palettes' range, left to the palette lookup
      {6, 1, "", 0},       {1, 11, "", 0},      // not a player body
      {1, 0, "", 0},
  };
  for (const auto& c : cases) {
    AppearanceCode code = role->GetAppearanceCode(c.item, c.model);
    EXPECT_EQ(code.partCode, c.part) << "item " << c.item << " model " << c.model;
    EXPECT_EQ(code.colourVariant, c.variant) << "item " << c.item << " model " << c.model;
  }
}

TEST_F(RoleAppearance, BudgetsByMemoryClass) {
  auto role = Make();
  // The constructor leaves the budget at zero until SetCacheBudgets is called.
  EXPECT_EQ(role->BodyBudget, 0);
  const struct {
    int32_t memoryClass, body, equip, figure;
  } cases[] = {{0, 4194304, 4194304, 4194304},    {1, 5242880, 5242880, 4194304},
               {2, 6291456, 5242880, 5242880},    {3, 10485760, 10485760, 10485760},
               {4, 10485760, 10485760, 10485760},  // any other class changes nothing
               {-1, 10485760, 10485760, 10485760}};
  // The order of the rows matters: classes 4 and -1 are expected to keep what class 3 has just
  // set.
  for (const auto& c : cases) {
    role->SetCacheBudgets(c.memoryClass);
    EXPECT_EQ(role->BodyBudget, c.body) << c.memoryClass;
    EXPECT_EQ(role->EquipBudget, c.equip) << c.memoryClass;
    EXPECT_EQ(role->FigureBudget, c.figure) << c.memoryClass;
  }
}

TEST_F(RoleAppearance, TheSingleRendererIsMadeOnceWithItsBudgets) {
  RoleDataFixture().Write(dir_.Path());
  // The checks below need this to be the first call in the process, because a later call keeps the
  // existing renderer and its budgets.
  CreateMainRole(1);
  ASSERT_NE(mainrole, nullptr);
  Tmainrole* first = mainrole;
  EXPECT_EQ(mainrole->BodyBudget, 5242880);
  EXPECT_EQ(mainrole->FigureBudget, 4194304);
  EXPECT_EQ(mainrole->WorkBuffer->CapacityWidth(), 700);
  CreateMainRole(3);
  EXPECT_EQ(mainrole, first);
  // Class 3 would have given 10485760, so the second call did not touch the budgets either.
  EXPECT_EQ(mainrole->BodyBudget, 5242880);
}

}  // namespace
