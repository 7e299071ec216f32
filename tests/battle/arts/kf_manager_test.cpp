// The martial-arts catalogue: its tables read from files (counts against sizes, the missing attribute
// table), the lookups by the form of the id, the built-in names and the effect stages.
#include "battle/arts/kf_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "actors/actor_hooks.h"
#include "actors/own/own_role.h"
#include "battle/arts/art_effect_records.h"
#include "battle/arts/built_in_art_names.h"
#include "battle/arts/skill_overlays.h"
#include "common/errors.h"
#include "common/format.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"
#include "support/art_effect_writer.h"
#include "support/art_table_writers.h"
#include "support/client_folder.h"
#include "support/mrg_writer.h"
#include "support/scoped_global.h"

namespace {

// Lookups and stages are tested on catalogues built from tables in memory, loading on files in a
// client folder made for the test. Self-made arts are not part of a catalogue: it looks them up in
// the global lists SelfMadeArts and FighterSelfMadeArts, which the tests fill with records built
// here and must empty again. The form of an id, that is the length of its decimal text, decides
// which table answers. The effect stages are static and need only the own role or a raw value.
TSelfMadeArtRecord SelfMade(uint16_t id, uint8_t style, const std::string& name,
                            std::array<uint8_t, 4> parts = {}) {
  TSelfMadeArtRecord record{};
  record.artNumber = id;
  record.a = style;
  record.c = parts;
  record.name.assign(name);
  return record;
}

class CatalogueLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SelfMadeArts.records = {SelfMade(12345, 4, "own art", {16, 2, 250, 0})};
    // Owner slots count from 1, so list 6 answers for slot 7. The number 12345 is also in the own
    // list, so only the slot tells the two names apart.
    FighterSelfMadeArts[6] = {SelfMade(12345, 9, "slot seven art")};
  }
  void TearDown() override {
    SelfMadeArts.records.clear();
    FighterSelfMadeArts[6].clear();
  }

  // Art 5501 has a name here although the built-in table also covers it, so a four-digit and a
  // six-digit id of the same art must give different names. It has no attribute record.
  TVO_KFManager catalogue{
      {MakeArtName(1027, "Taiji"), MakeArtName(5501, "Table 5501"), MakeArtName(1028, "Taiji Sword")},
      {},
      {MakeArtAttributes(
           {.art = 1027, .a = 2, .b = 1, .c = 5, .listGroup = 4, .teachClass = 2, .category = 1}),
       MakeArtAttributes({.art = 1028})}};
};

TEST_F(CatalogueLookupTest, NamesFollowTheFormOfTheIdAndTheBuiltInTable) {
  const std::vector<std::string>& builtIn = BuiltInArtNameTable();
  struct Case {
    int32_t id, slot;
    std::string name;
  };
  // Art 5501 owns five names from index 5: level 11 gives (11 - 1) % 5 = 0 and so index 5, level 5
  // gives 4 and so index 9. Art 5529 has three levels to a name from index 133: level 15 gives (15
  // - 1) / 3 = 4 and so index 137.
  const Case cases[] = {
      {1027, 0, "Taiji"},
      {102703, 0, "Taiji"},            // an effect stage names its art
      {5501, 0, "Table 5501"},         // 4 digits: the name table, even for 5500..5529
      {550106, 0, builtIn[5]},         // the first name of art 5501
      {550111, 0, builtIn[5]},         // levels 1, 6 and 11 share it
      {550105, 0, builtIn[9]},         // the fifth
      {550610, 0, ""},                 // art 5506 names levels 1, 6, 11 only
      {550601, 0, builtIn[30]},        //
      {550810, 0, ""},                 // art 5508 names levels 1..9 only
      {550809, 0, builtIn[38]},        //
      {551010, 0, builtIn[48]},        //
      {552116, 0, builtIn[102]},       // art 5521's two extra levels
      {552117, 0, builtIn[103]},       //
      {552315, 0, builtIn[112]},       // the fifth position repeats the fourth
      {552915, 0, builtIn[137]},       // three levels to a name
      {553001, 0, ""},                 // past 5529: the name table (no entry)
      {12345, 0, "own art"},           // 5 digits: the own self-made list
      {1234567, 0, "own art"},         // 7 digits divided by 100
      {1234567, 7, "slot seven art"},  // another fighter's list by owner slot
      {1234567, 8, ""},                //
      {123, 0, ""},                    // other lengths
      {12345678, 0, ""},               //
      {-1027, 0, ""},                  // the minus sign makes the text five long
  };
  for (const Case& c : cases) {
    EXPECT_EQ(catalogue.ArtName(c.id, c.slot), c.name) << c.id << " slot " << c.slot;
  }
}

TEST_F(CatalogueLookupTest, RecordLookupsGiveEachFormItsNeutralValue) {
  struct Case {
    int32_t id;
    int32_t index;
    int32_t category, teachClass, listGroup;
    double power;
  };
  // For art 1027 the power at 100 is 2 x 100 + 5 = 205. Category 7 and teach class 3 also come
  // back for an unknown self-made id and for odd lengths, so they do not prove that a record
  // exists; a four-digit art without a record gets zeros instead.
  const Case cases[] = {
      {1027, 0, 1, 2, 4, 205.0},    // A x 100^B + C
      {102715, 0, 1, 2, 4, 205.0},  // a stage reads its art
      {1029, -1, 0, 0, 0, -1.0},    // no record
      {12345, 4, 7, 3, 0, -1.0},    // self-made: the style byte; index 4 names no record here
      {1234567, 4, 7, 3, 0, -1.0},  //
      {54321, -1, 7, 3, 0, -1.0},   // an unknown self-made id
      {99, -1, 7, 3, 0, -1.0},      // other lengths
  };
  for (const Case& c : cases) {
    // The five checks below carry no message, so the trace names the id in a failure.
    SCOPED_TRACE(c.id);
    EXPECT_EQ(catalogue.ArtIndex(c.id), c.index);
    EXPECT_EQ(catalogue.ArtCategory(c.id), c.category);
    EXPECT_EQ(catalogue.ArtTeachClass(c.id), c.teachClass);
    EXPECT_EQ(catalogue.ArtListGroup(c.id), c.listGroup);
    EXPECT_DOUBLE_EQ(catalogue.ArtPower(c.id, 100), c.power);
  }
}

TEST_F(CatalogueLookupTest, NamesAreTakenOnlyWholeAndSelfMadePartsAreFormatted) {
  EXPECT_TRUE(catalogue.IsArtNameTaken("Taiji"));
  EXPECT_TRUE(catalogue.IsArtNameTaken("own art"));
  // One text is a beginning of a name, the next is longer than one name and shorter than another;
  // neither may count as taken.
  EXPECT_FALSE(catalogue.IsArtNameTaken("Taij"));
  EXPECT_FALSE(catalogue.IsArtNameTaken("Taiji Swor"));

  // The style byte is given back plus one, 4 as 5, which leaves 0 to mean that there is no such
  // record. The seven-digit form is divided by 100 first.
  EXPECT_EQ(catalogue.SelfMadeArtStyle(12345), 5);
  EXPECT_EQ(catalogue.SelfMadeArtStyle(1234502), 5);
  EXPECT_EQ(catalogue.SelfMadeArtStyle(12346), 0);

  // Texts filled in beforehand make it visible that an unknown art leaves them alone.
  std::array<std::string, 4> parts{"a", "b", "c", "d"};
  catalogue.SelfMadeArtParts(99999, 0, parts);
  EXPECT_EQ(parts, (std::array<std::string, 4>{"a", "b", "c", "d"})) << "no record leaves the texts";
  catalogue.SelfMadeArtParts(12345, 0, parts);
  // Each part is 1000 plus its byte: 16 gives 1016 and 0 gives 1000, so the text always has four
  // digits.
  EXPECT_EQ(parts, (std::array<std::string, 4>{"1016", "1002", "1250", "1000"}));
}

TEST(CatalogueStages, OwnStagesUseRawDivTenPlusOneAndFightersRawDivTen) {
  auto role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  // Each call overwrites slot 0, so the role knows just one art at a time.
  auto learn = [&](uint16_t art, uint16_t raw) { role->Arts[0] = ArtRecord{0, raw, 0, art}; };
  struct Case {
    uint16_t art, raw;
    int32_t own;    // OwnEffectStage
    int32_t other;  // EffectStageForValue with the same raw value
  };
  // Raw 90 of art 2709 is own level 90 / 10 + 1 = 10 and stage 6, but level 9 and stage 5 for a
  // fighter. The second and third stages of art 1027 begin at levels 5 and 8: raw 70 is own level
  // 8, stage 3, and a fighter's level 7, stage 2. Arts 1050 and 4071 compare the raw value itself,
  // so both columns change at the same raw value.
  const Case cases[] = {
      {2709, 90, 6, 5},    {2709, 89, 5, 4},    {2709, 100, 6, 6},  // the sixth stage of 2709
      {1027, 30, 1, 1},    {1027, 40, 2, 1},    {1027, 70, 3, 2},  {1027, 80, 3, 3},  // three stages
      {1206, 20, 2, 1},    {1206, 0, 1, 1},     {1206, 89, 5, 4},  // five stages; raw 0 counts as 1
      {1050, 49, 1, 1},    {1050, 50, 2, 2},                       // raw below 50
      {1335, 50, 1, 2},    {1335, 49, 1, 1},                       // only fighters see 1335's second stage
      {1022, 300, 18, 18}, {1022, 120, 13, 12},                    // level capped at 18
      {1511, 200, 8, 8},   {2308, 200, 7, 7},                      //
      {2618, 49, 1, 1},    {2618, 50, 2, 1},                       // level 6 on
      {4071, 100, 1, 1},   {4071, 101, 2, 2},                      //
      {3001, 500, 1, 1},                                           // one stage
  };
  for (const Case& c : cases) {
    learn(c.art, c.raw);
    EXPECT_EQ(TVO_KFManager::OwnEffectStage(c.art), c.own) << c.art << " raw " << c.raw;
    EXPECT_EQ(TVO_KFManager::EffectStageForValue(c.art, c.raw), c.other) << c.art << " raw " << c.raw;
  }
  role->Arts[0] = ArtRecord{};
  EXPECT_EQ(TVO_KFManager::OwnEffectStage(2709), 1) << "an art not learnt is stage 1";
  EXPECT_EQ(TVO_KFManager::OwnArtValue(2709), 0);
  // The stage comes from the value, 100 / 10 = 10 and so stage 6, and not from the 05 at the end
  // of the id.
  EXPECT_EQ(TVO_KFManager::EffectStageForValue(270905, 100), 6) << "an effect id is divided by 100 first";
}

TEST(CatalogueBuiltInNames, TheTableHolds138DistinctNamesEachSelectedByOneRule) {
  const std::vector<std::string>& names = BuiltInArtNameTable();
  ASSERT_EQ(names.size(), 138u);
  // A set drops duplicates, so an equal size proves the names distinct.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 138u);
  std::set<int32_t> reached;
  for (int32_t art = 5500; art <= 5529; ++art) {
    for (int32_t level = 0; level <= 99; ++level) {
      const int32_t index = BuiltInArtNameIndex(art * 100 + level);
      // Levels that no rule names give -1 and are left out. Several levels may add the same index,
      // as 550101, 550106 and 550111 do with 5, which the set counts once.
      if (index >= 0) reached.insert(index);
    }
  }
  EXPECT_EQ(reached.size(), 138u) << "every name is reachable";
  EXPECT_EQ(BuiltInArtNameIndex(5501), -1);
  // Level 0 has no name even for an art in the built-in range.
  EXPECT_EQ(BuiltInArtNameIndex(550000), -1);
}

class CatalogueFilesTest : public ::testing::Test {
 protected:
  // This also runs after tests that made only a local catalogue and after one that has freed the
  // global one itself, so freeing has to accept that there is nothing left.
  void TearDown() override { FreeMartialArtsCatalogue(); }
  ClientFolder folder;
};

TEST_F(CatalogueFilesTest, TheInstallationsTablesLoadAndTheArchivesOpen) {
  CreateMartialArtsCatalogue(false);
  ASSERT_NE(KFManager, nullptr);
  EXPECT_EQ(KFManager->Attributes().size(), 3u);
  // Names are kept as GB bytes, so the UTF-8 literal is converted before the comparison.
  EXPECT_EQ(CatalogueArtName(102703), Utf8ToGb("太极拳"));
  EXPECT_EQ(KFManager->LearnRules().size(), 1u);
  for (int32_t n = 1; n <= 10; ++n) EXPECT_NE(KFManager->EffectArchive(n), nullptr) << n;
  for (int32_t n = 1; n <= 9; ++n) EXPECT_NE(KFManager->PictureArchive(n), nullptr) << n;
  // Archive numbers start at 1; a number outside the range gives a null pointer, here 11 and 0.
  EXPECT_EQ(KFManager->EffectArchive(11), nullptr);
  EXPECT_EQ(KFManager->PictureArchive(0), nullptr);
  EXPECT_EQ(TVO_KFManager::EffectArchiveName(2), "dat\\KKF2.dat");
  EXPECT_EQ(TVO_KFManager::PictureArchiveName(1), "pic\\KongFu.mrg");
  // The streamed part runs only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(folder.messages.empty()) << folder.messages.front();
  ASSERT_TRUE(ActorHooks.artClass);
  EXPECT_EQ(ActorHooks.artClass(1027), 3.0) << "the class value at byte 64";
}

// The catalogue made at start-up carries its effect records: an art's attack pattern is the class of
// its effect entry in the catalogue's own archives, and the art pictures come from its archives.
TEST_F(CatalogueFilesTest, TheCatalogueLoadsItsEffectsFromItsOwnArchives) {
  // Kind 5 plays as class 3.
  folder.dir.Write("dat/KKF.dat", MakeMrgArchive({{"102703", OneFrameEffect(5, "160", 4, 4).Bytes()}}));
  // The archive has to be on disk before this call, because making the catalogue opens the
  // archives.
  CreateMartialArtsCatalogue(false);
  ASSERT_NE(KF_Effects, nullptr);
  ASSERT_NE(ArtPictureArchiveHook, nullptr);
  EXPECT_EQ(ArtPictureArchiveHook(2), KFManager->PictureArchive(2));
  EXPECT_EQ(KFManager->AttackPatternOf(102703, 7), 3);
  FreeMartialArtsCatalogue();
  // Both globals lead into the catalogue, so freeing it has to clear them as well.
  EXPECT_EQ(KF_Effects, nullptr);
  EXPECT_EQ(ArtPictureArchiveHook, nullptr);
}

TEST_F(CatalogueFilesTest, AMissingOrShortAttributeTableStopsTheStartUpNamingIt) {
  std::filesystem::remove(folder.dir / "dat/KFAtr.dat");
  // The message is checked as well as the type, which EXPECT_THROW could not do.
  try {
    TVO_KFManager catalogue;
    ADD_FAILURE() << "made without dat\\KFAtr.dat";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("KFAtr.dat"), std::string::npos) << e.what();
  }
  // The table's count says 2 while a single record follows; a short attribute table is refused
  // whole.
  folder.dir.Write("dat/KFAtr.dat",
                   ArtTableBytes(std::vector<KFCatalogueEntry>{MakeArtAttributes({.art = 1})}, 2));
  EXPECT_THROW(TVO_KFManager{}, EInOutError);
  folder.dir.Write("dat/KFAtr.dat", "\x01");
  EXPECT_THROW(TVO_KFManager{}, EInOutError);
}

TEST_F(CatalogueFilesTest, NameAndRuleTablesKeepTheWholeRecordsTheyHoldAndMissingOnesAreTold) {
  std::string names =
      ArtTableBytes(std::vector<KFNameEntry>{MakeArtName(1027, "one"), MakeArtName(1028, "two")}, 9);
  names.resize(names.size() - 1);  // the second record is cut
  folder.dir.Write("dat/KFName.dat", names);
  std::filesystem::remove(folder.dir / "dat/KFLearn.dat");
  TVO_KFManager catalogue;
  EXPECT_EQ(catalogue.Names().size(), 1u);
  EXPECT_EQ(catalogue.ArtName(1027), "one");
  EXPECT_EQ(catalogue.ArtName(1028), "");
  EXPECT_NE(folder.logs.Text().find("KFName.dat"), std::string::npos);
  ASSERT_EQ(folder.messages.size(), 1u);
  EXPECT_EQ(folder.messages[0], "no KFLearn.dat");
  EXPECT_TRUE(catalogue.LearnRules().empty());
}

TEST_F(CatalogueFilesTest, ALengthByteBeyondTheFieldReadsTheFieldOnly) {
  KFNameEntry entry = MakeArtName(1027, std::string(30, 'x'));
  // The name fills its field of 30 bytes, so trusting the length byte 200 would read past the
  // field.
  entry.Name.length = 200;
  folder.dir.Write("dat/KFName.dat", ArtTableBytes(std::vector<KFNameEntry>{entry}));
  TVO_KFManager catalogue;
  EXPECT_EQ(catalogue.ArtName(1027), std::string(30, 'x'));
  SelfMadeArts.records = {SelfMade(10001, 0, std::string(14, 'y'))};
  // The length is changed after assign, which would set it again; the self-made field holds 14
  // bytes.
  SelfMadeArts.records[0].name.length = 99;
  EXPECT_EQ(catalogue.ArtName(10001), std::string(14, 'y'));
  SelfMadeArts.records.clear();
}

TEST_F(CatalogueFilesTest, InGameMasterModeEveryMissingArchiveIsToldAndStillOpened) {
  TVO_KFManager catalogue(true);
  // Ten effect archives and nine picture archives make 19 messages, effects at 0 to 9 and pictures
  // at 10 to 18. The first of each kind has no number in its name.
  ASSERT_EQ(folder.messages.size(), 19u);
  EXPECT_EQ(folder.messages[0], "No KKF.dat");
  EXPECT_EQ(folder.messages[9], "No KKF10.dat");
  EXPECT_EQ(folder.messages[10], "No Kongfu.mrg");
  EXPECT_EQ(folder.messages[18], "No Kongfu9.mrg");
  // A missing archive is an open one without entries, so callers still get an object to ask.
  EXPECT_EQ(catalogue.EffectArchive(3)->EntryCount(), 0);
}

}  // namespace
