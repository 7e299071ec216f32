// The scripted battle files: each reader within its entry and its record limit, the ground's name and
// zone in their safe forms, the transposed copy of the zone's ground, and the whole battle file with
// its limit records and rule byte.
#include "battle/presentation/scripted_battle_files.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/field_setup.h"
#include "battle/fight_state.h"
#include "media/mrg_file.h"
#include "scene/scene_map.h"
#include "support/battle_file_writer.h"
#include "support/byte_builder.h"
#include "support/error_log_capture.h"
#include "support/mrg_writer.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

std::unique_ptr<Tqo_MrgFile> ScriptedArchive(const std::string& name, const std::string& bytes) {
  const std::string archive = MakeMrgArchive({{name, bytes}});
  return std::make_unique<Tqo_MrgFile>("rol.mrg", std::vector<uint8_t>(archive.begin(), archive.end()));
}

std::string Placement(uint8_t i, uint8_t j, uint16_t npc, uint8_t side) {
  return Le8(i) + Le8(j) + Le16(npc) + Le8(side) + std::string(3, '\x66');
}

struct ScriptedFilesFixture : ::testing::Test {
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
};

TEST_F(ScriptedFilesFixture, PlacementsStopAtTheEndMarkTheLimitOrTheEntrysEnd) {
  // 20 bytes: two records, the last four bytes are no record.
  auto archive =
      ScriptedArchive("57", Placement(3, 4, 4101, 2) + Placement(151, 3, 4102, 1) + "\x01\x02\x03\x04");
  EXPECT_EQ(ReadPlacedCombatants(*archive, "57", *fight), 2);
  EXPECT_EQ(fight->StartNpcRecords[0].Number, 4101);
  EXPECT_EQ(fight->StartNpcRecords[0].Side, 2);
  EXPECT_EQ(fight->StartNpcRecords[1].Row, 151);
  EXPECT_EQ(fight->StartNpcRecords[2].Number, 0);
  // The record at (151, 3) is kept but marks no cell.
  ApplyStartNpcRecords(*fight);
  EXPECT_EQ(fight->CellAt(3, 4).StartNpc, 4101);
  EXPECT_EQ(fight->CellAt(150, 3).StartNpc, 0);

  // The end mark ends the reading; 300 records stop at 250.
  std::string many;
  for (int k = 0; k < 300; ++k) many += Placement(1, 1, 4000, 1);
  archive =
      ScriptedArchive("57", Placement(1, 2, 4001, 1) + Placement(0, 0, 0, 0) + Placement(2, 2, 4002, 1));
  EXPECT_EQ(ReadPlacedCombatants(*archive, "57", *fight), 2);
  EXPECT_EQ(fight->StartNpcRecords[2].Number, 0);
  archive = ScriptedArchive("57", many);
  EXPECT_EQ(ReadPlacedCombatants(*archive, "57", *fight), 250);
  EXPECT_EQ(fight->StartNpcRecords[249].Number, 4000);
  EXPECT_EQ(fight->StartNpcRecords[250].Number, 0);
  // A missing entry changes nothing.
  EXPECT_EQ(ReadPlacedCombatants(*archive, "58", *fight), -1);
  EXPECT_EQ(fight->StartNpcRecords[249].Number, 4000);
}

TEST_F(ScriptedFilesFixture, TalkKeepsSixtyFourWholeRecordsAndBehaviourWholeRecords) {
  std::string talk;
  for (uint32_t k = 0; k < 100; ++k) talk += Le16(4000 + k) + Le32(60000 + k) + "\x01\x02";
  auto archive = ScriptedArchive("9", talk);
  EXPECT_EQ(ReadTalk(*archive, "9", *fight), 64);
  EXPECT_EQ(fight->StoryScript[63].Speaker, 4063);
  EXPECT_EQ(fight->StoryScript[63].TextId, 60063);
  EXPECT_EQ(fight->StoryScript[64].Speaker, 0);
  // A shorter talk clears what an earlier battle left.
  archive = ScriptedArchive("9", Le16(65535) + Le32(42234) + "xx" + "cut");
  EXPECT_EQ(ReadTalk(*archive, "9", *fight), 1);
  EXPECT_EQ(fight->StoryScript[0].Speaker, 65535);
  EXPECT_EQ(fight->StoryScript[1].Speaker, 0);

  archive = ScriptedArchive("9", std::string(32, '\x40') + std::string(32, '\x41') + std::string(31, '\x42'));
  EXPECT_EQ(ReadBehaviour(*archive, "9", *fight), 2);
  const auto raw = [&](size_t k) { return reinterpret_cast<const uint8_t*>(&fight->AiRecords[k]); };
  EXPECT_EQ(raw(0)[31], 0x40);
  EXPECT_EQ(raw(1)[0], 0x41);
  EXPECT_EQ(raw(2)[0], 0);
}

TEST_F(ScriptedFilesFixture, GroundNamesAreCutToTenAndOnlyAnOptionalGAndDigitsNameAScene) {
  auto archive = ScriptedArchive("5", MakeScriptedBattle(5, "g12345678901", 3).sce);
  const auto ground = ReadGround(*archive, "5");
  ASSERT_TRUE(ground.has_value());
  EXPECT_EQ(ground->SceneName, "g123456789");
  EXPECT_EQ(ground->Zone, 3);
  // A length byte beyond the field reads as 10; an entry without its zone byte is no ground.
  archive = ScriptedArchive("5",
                            "\xFF"
                            "abcdefghijklmn");
  EXPECT_EQ(ReadGround(*archive, "5")->SceneName, "abcdefghij");
  archive = ScriptedArchive("5", "\x02g1" + std::string(8, '\0'));
  EXPECT_FALSE(ReadGround(*archive, "5").has_value());

  struct Case {
    const char* name;
    std::optional<int32_t> number;
  };
  for (const Case c : {Case{"g11350", 11350}, Case{"1234", 1234}, Case{"g007", 7}, Case{"g", std::nullopt},
                       Case{"", std::nullopt}, Case{"gg12", std::nullopt}, Case{"g-12", std::nullopt},
                       Case{"12a", std::nullopt}, Case{"..\\12", std::nullopt},
                       Case{"g1234567890", std::nullopt}, Case{"G12", std::nullopt}}) {
    EXPECT_EQ(GroundSceneNumber(c.name), c.number) << c.name;
  }
}

// A scene "g123" of two zones: zone 1 spans (100, 40) .. (400, 240) with 3 x 3 cells whose bytes tell
// their index (cell k of the zone holds k, k+1, k+2, k+3).
struct ScriptedGroundFixture : ScriptedFilesFixture {
  SceneResourceRoot root;
  std::unique_ptr<TVO_SceneHandle> scene;
  void SetUp() override {
    SceneMapFixture map = LeastSceneMap();
    map.groundName = "g123";
    map.zones = {{.firstX = 0, .firstY = 0, .secondX = 10, .secondY = 10, .side = 2},
                 {.firstX = 100, .firstY = 40, .secondX = 400, .secondY = 240, .side = 3}};
    root.Dir().Write("dat/WSG.dat", MakeMrgArchive({{"g123", map.Bytes()}}));
    scene = std::make_unique<TVO_SceneHandle>();
  }
};

TEST_F(ScriptedGroundFixture, TheGroundIsTheZoneTransposedWithTheViewOfItsExtent) {
  fight->OccupancyAt(3, 3).InField = 9;  // beyond the zone's cells: cleared
  const auto view = LoadGroundFromScene(*scene, *fight, "g123", 1, TGroundGrid::ZoneSide);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(scene->LoadedMapId, "g123");
  EXPECT_EQ(view->Width, 400);
  EXPECT_EQ(view->Height, 300);
  EXPECT_EQ(view->OffsetX, -100);
  EXPECT_EQ(view->OffsetY, -40);
  EXPECT_EQ(view->SceneNumber, 123);
  EXPECT_EQ(fight->GridSize, 3);
  // Battle cell (i, j) holds scene cell (j, i): zone cell j x 3 + i.
  for (int32_t i = 0; i < 3; ++i) {
    for (int32_t j = 0; j < 3; ++j) {
      const Occupancy& cell = fight->OccupancyAt(i, j);
      EXPECT_EQ(cell.InField, j * 3 + i) << i << "," << j;
      EXPECT_EQ(cell.StepCost, j * 3 + i + 3) << i << "," << j;
    }
  }
  EXPECT_EQ(fight->OccupancyAt(3, 3).InField, 0);
}

TEST_F(ScriptedGroundFixture, ANameOutsideTheFormAZoneOfTenOrMoreOrAMissingSceneLoadNoGround) {
  ErrorLogCapture log;
  for (const auto& [name, zone] : {std::pair<std::string, int32_t>{"../g123", 1},
                                   {"g12x", 1},
                                   {"g123", 10},
                                   {"g123", 255},
                                   {"g124", 1}}) {
    fight->OccupancyAt(0, 1).InField = 7;
    EXPECT_FALSE(LoadGroundFromScene(*scene, *fight, name, zone, TGroundGrid::ZoneSide).has_value()) << name;
    EXPECT_EQ(fight->OccupancyAt(0, 1).InField, 7);
  }
  EXPECT_NE(scene->LoadedMapId, "g123");
  EXPECT_NE(log.Text().find("\"g12x\" is no scene name"), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("zone 255 is none of the ten"), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("g124: no such scene map"), std::string::npos) << log.Text();
}

TEST_F(ScriptedGroundFixture, AScriptedBattleReadsItsFilesLimitsAndRuleByte) {
  WriteScriptedBattleArchives(root.Dir().Path(), {MakeScriptedBattle(19002, "g123", 1)});
  ScopedGlobal<TVO_SceneHandle> slot(VO_SceneHandle, scene.get());
  const auto view = LoadScriptedBattle(*fight, 19002);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(view->Width, 400);
  EXPECT_EQ(fight->StartNpcRecords[1].Number, kScriptedPlacements[1].npc);
  EXPECT_EQ(fight->StoryScript[2].TextId, kScriptedTalkTexts[2]);
  EXPECT_EQ(fight->StoryScript[3].Speaker, 0);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&fight->AiRecords[1])[5], 0x41);
  EXPECT_EQ(fight->SceneBattleSettings[17], kScriptedRuleByte);
  EXPECT_EQ(fight->RuleByte, kScriptedRuleByte);

  // The ground alone: only the scene; another battle's number finds no entries and changes nothing.
  auto other = std::make_unique<TQM_Fight>();
  EXPECT_TRUE(LoadBattleGround(*other, 19002).has_value());
  EXPECT_EQ(other->StartNpcRecords[0].Number, 0);
  EXPECT_FALSE(LoadScriptedBattle(*other, 19003).has_value());
  EXPECT_EQ(other->StoryScript[0].Speaker, 0);
}

}  // namespace
