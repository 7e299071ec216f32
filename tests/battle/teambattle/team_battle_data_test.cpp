// The team battle's records and data files: the hero record's layout, dat\Dota.dat and dat\Dota_Note.DAT
// read whole (a short file changes nothing, short texts held to their room, the notes read only with the
// definitions), the lookups by hero kind, and the local battle-start body.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/teambattle/hero_definitions.h"
#include "battle/teambattle/team_battle_entry.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "common/errors.h"
#include "common/format.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "support/battle_team_bodies.h"
#include "support/team_battle_data_writer.h"
#include "support/test_dirs.h"

namespace {

// Both tables and ResourceRoot are globals, so the fixture empties the tables on either side of a
// test and points the root at a scratch directory. A test therefore starts with empty records and
// sees only the files it writes itself.
class TeamBattleDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    HeroDefinitions = {};
    SkillNotes = {};
  }
  void TearDown() override {
    ResourceRoot = savedRoot_;
    HeroDefinitions = {};
    SkillNotes = {};
  }
  // As a member it outlives TearDown, so ResourceRoot is already put back when the directory
  // object goes.
  ScratchDir dir_;
  std::string savedRoot_;
};

// The lookups count from 1 while the tables count from 0: HeroSkillLevelOf(1, 1, 1) reaches the
// record that ReadHeroDefinitions gives as [0].Skills[0][0].
TEST_F(TeamBattleDataTest, TheFilesAreReadIntoTheirFields) {
  dir_.Write("dat/Dota.dat", TeamHeroDefinitionsFile());
  dir_.Write("dat/Dota_Note.DAT", TeamSkillNotesFile());
  LoadTeamBattleDataFiles();
  const HeroDefinition* hero = HeroDefinitionOf(1);
  // ASSERT rather than EXPECT: the test must stop here on null, since the next lines dereference
  // the pointer.
  ASSERT_NE(hero, nullptr);
  // The unary plus promotes a one-byte field to int, so a failure prints a number instead of a
  // character.
  EXPECT_EQ(+hero->MainAttribute, 2);
  EXPECT_EQ(hero->Name.str(), TeamFixtureHeroName());
  EXPECT_EQ(+hero->AttackRange, 1);
  const HeroSkillLevel* skill = HeroSkillLevelOf(1, 1, 1);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(+skill->SkillId, 4079);
  EXPECT_EQ(skill->Name.str(), TeamFixtureSkillName());
  EXPECT_EQ(+skill->Kind, 2);
  EXPECT_EQ(+skill->MpCost, 10);
  EXPECT_EQ(+skill->CopiedByte, 0x5A);
  EXPECT_EQ(+skill->Range, 3);
  EXPECT_EQ(+skill->Cooldown, 16);
  EXPECT_EQ(+skill->RequiredLevel, 1);
  EXPECT_EQ(+skill->Shape, 3);
  EXPECT_EQ(+skill->AreaByte(), 2);
  EXPECT_EQ(SkillNoteOf(1, 1, 1), TeamFixtureNote());
  // Kind 2 lies inside the table, so the lookup gives a record with zero fields, not null. Null is
  // kept for numbers out of range.
  EXPECT_EQ(+HeroSkillLevelOf(2, 1, 1)->SkillId, 0);
  // Outside the tables.
  EXPECT_EQ(HeroDefinitionOf(0), nullptr);
  EXPECT_EQ(HeroDefinitionOf(52), nullptr);
  EXPECT_EQ(HeroSkillLevelOf(1, 5, 1), nullptr);
  EXPECT_EQ(HeroSkillLevelOf(1, 1, 6), nullptr);
  // Notes lie in one flat table of 51 x 4 x 5 = 1,020 entries, numbered (kind - 1) * 20 + (skill -
  // 1) * 5 + level. Kind 52 gives 51 * 20 + 0 + 1 = 1,021, one past the end; skill 0 with level 0
  // gives 0 - 5 + 0 = -5. Both must yield an empty text.
  EXPECT_EQ(SkillNoteOf(52, 1, 1), "");  // entry 1,021
  EXPECT_EQ(SkillNoteOf(1, 0, 0), "");   // entry -5
}

// The first, whole load gives the tables something to keep; the two failed loads after it are then
// checked against those values.
TEST_F(TeamBattleDataTest, AShortFileLeavesItsTableAsItWas) {
  dir_.Write("dat/Dota.dat", TeamHeroDefinitionsFile());
  dir_.Write("dat/Dota_Note.DAT", TeamSkillNotesFile());
  LoadTeamBattleDataFiles();
  dir_.Write("dat/Dota.dat", TeamHeroDefinitionsFile(kTeamHeroFileBytes - 1));
  EXPECT_THROW(LoadTeamBattleDataFiles(), EInOutError);
  EXPECT_EQ(+HeroSkillLevelOf(1, 1, 1)->SkillId, 4079);
  // The definitions are made whole again so that the second throw can come only from the notes
  // file.
  dir_.Write("dat/Dota.dat", TeamHeroDefinitionsFile());
  dir_.Write("dat/Dota_Note.DAT", TeamSkillNotesFile(5000));
  EXPECT_THROW(LoadTeamBattleDataFiles(), EInOutError);
  EXPECT_EQ(SkillNoteOf(1, 1, 1), TeamFixtureNote());
}

// A missing Dota.dat is no error, unlike a short one: the load returns without throwing and leaves
// the notes file that is present unread.
TEST_F(TeamBattleDataTest, WithoutTheDefinitionsNeitherTableChanges) {
  dir_.Write("dat/Dota_Note.DAT", TeamSkillNotesFile());
  LoadTeamBattleDataFiles();
  EXPECT_EQ(SkillNoteOf(1, 1, 1), "");
  EXPECT_EQ(+HeroSkillLevelOf(1, 1, 1)->SkillId, 0);
}

TEST_F(TeamBattleDataTest, ShortTextLengthsAreHeldToTheirRoom) {
  std::string heroes = TeamHeroDefinitionsFile();
  // The byte before a text is its length. It is set past the room here, so a reader that believed
  // 200 would run over the 16 characters of the name into the fields behind it.
  heroes[1442] = static_cast<char>(200);   // hero name (16)
  heroes[2 + 4] = static_cast<char>(255);  // skill name (18)
  std::string notes = TeamSkillNotesFile();
  // 101 is the smallest length that no longer fits, which pins the limit at exactly 100.
  notes[0] = static_cast<char>(101);  // note (100)
  const THeroDefinitions definitions = ReadHeroDefinitions(heroes);
  EXPECT_EQ(+definitions[0].Name.length, 16);
  EXPECT_EQ(+definitions[0].Skills[0][0].Name.length, 18);
  EXPECT_EQ(+ReadSkillNotes(notes)[0].length, 100);
  // A longer file gives its first records.
  EXPECT_EQ(+ReadHeroDefinitions(heroes + "tail")[0].Skills[0][0].SkillId, 4079);
}

// Area is a 32-bit number, and a plain cast to a byte would turn 256 into 0 and -1 into 255.
// AreaByte goes to the nearest end instead: 256 gives 255 and -1 gives 0.
TEST_F(TeamBattleDataTest, TheAreaByteIsHeldToItsRange) {
  HeroSkillLevel level{};
  for (const auto& [area, byte] :
       std::vector<std::pair<int32_t, int>>{{0, 0}, {255, 255}, {256, 255}, {-1, 0}}) {
    level.Area = area;
    EXPECT_EQ(+level.AreaByte(), byte) << area;
  }
}

TEST(TeamBattleEntry, TheLocalStartBodyCarriesKind19AndTheBattleNumber) {
  const std::string body = TeamBattleStartBody(1700100);
  ASSERT_EQ(body.size(), 24u);
  EXPECT_EQ(body[9], 19);
  // 1700100 is 0x19F104, stored low byte first as 04 F1 19 00. The explicit length is needed
  // because the text holds a zero byte, where a bare literal would end.
  EXPECT_EQ(body.substr(12, 4), std::string("\x04\xF1\x19\x00", 4));
  EXPECT_EQ(body.substr(6, 6), std::string("\x00\x01\x01\x13\x00\x01", 6));
  EXPECT_EQ(body.substr(0, 6), std::string(6, '\0'));
  EXPECT_EQ(body.substr(16), std::string(8, '\0'));
}

// Hp and PersonId are set beforehand because block A does not carry them; finding them unchanged
// shows that the copy stays within the block's own fields.
TEST(TeamBattleRecords, BlocksCopyOverTheirFieldsOnly) {
  TeamBattleHero hero{};
  hero.PersonId = 9;
  hero.Hp = 5;
  const std::string a = TeamHeroBlockA({.level = 3, .heroKind = 51, .freePoints = 2});
  CopyHeroBlock(hero, kHeroBlockA, a.data());
  EXPECT_EQ(+hero.Level, 3);
  EXPECT_EQ(+hero.HeroKind, 51);
  EXPECT_EQ(+hero.FreePoints, 2);
  EXPECT_EQ(+hero.Hp, 5);
  EXPECT_EQ(+hero.PersonId, 9);
  // The block's column lands in CellX and its row in CellY; unequal values would show the two
  // swapped.
  const std::string c = TeamHeroBlockC({.column = 70, .row = 3});
  CopyHeroBlock(hero, kHeroBlockC, c.data());
  EXPECT_EQ(+hero.CellX, 70);
  EXPECT_EQ(+hero.CellY, 3);
}

// Kinds run from 1 to 51. Kind 0 still has a name, the random hero, but no figure, and 52 falls
// back to an empty name or 0 instead of throwing.
TEST(TeamBattleRecords, HeroTablesByKindAndUnitSlots) {
  EXPECT_EQ(HeroName(0), GB("随机英雄"));
  EXPECT_FALSE(HeroName(51).empty());
  EXPECT_EQ(HeroName(52), "");
  EXPECT_EQ(HeroFigure(1), 10684);
  EXPECT_EQ(HeroFigure(51), 10749);
  EXPECT_EQ(HeroFigure(0), 0);
  EXPECT_EQ(HeroSelectionNpcKind(12), 20262);
  EXPECT_EQ(HeroSelectionNpcKind(52), 0);
  // Record numbers are stricter than kinds: outside 1 to 14 the accessor throws, as it returns a
  // reference and has no empty answer to give.
  EXPECT_THROW(TeamBattleHeroAt(0), ERangeError);
  EXPECT_THROW(TeamBattleHeroAt(15), ERangeError);
  // The slot is the three digits above the last five: 124960328 gives 249 and 130000000 gives 300.
  // For 999999999 it is 999, not the 8999 that subtracting 100000000 and dividing by 100000 would
  // give.
  EXPECT_EQ(TeamBattleUnitSlot(100000000 + 249 * 100000 + 60328), 249);
  EXPECT_EQ(TeamBattleUnitSlot(130000000), 300);
  EXPECT_EQ(TeamBattleUnitSlot(999999999), 999);
  // One below 100000000, the lowest number that counts as a unit id.
  EXPECT_FALSE(IsTeamBattleUnitId(99999999));
}

}  // namespace
