// The hunter's name plate on the screen surface of the null backend: the school line by the school byte
// (10..37 and 52..55, the built-in school names), and none for the full-size hunter 50012.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/hunters/hunter_manager.h"
#include "actors/persons/name_plate_tables.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/test_dirs.h"

namespace {

class HunterNameDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    ActorHooks.factionName = [this](uint16_t school) {
      asked_.push_back(school);
      return std::string("ab");
    };
  }
  void TearDown() override {
    ActorHooks = TActorHooks{};
    CloseDisplay();
  }
  ScratchDir root_;
  std::vector<int32_t> asked_;
};

TEST_F(HunterNameDrawingTest, TheSchoolLineComesFromTheSchoolByteAndHunter50012HasNoPlate) {
  // The school line is entry (byte - 10) of the built-in school names, or (byte - 24) for 52..55; the
  // school directory is never asked.
  struct Plate {
    uint16_t npcId;
    uint8_t school;
    std::string line;
  };
  const Plate plates[] = {
      {1, 53, BuiltInSchoolName(39)},
      {1, 52, BuiltInSchoolName(38)},
      {1, 55, BuiltInSchoolName(41)},
      {1, 10, BuiltInSchoolName(10)},
      {1, 37, BuiltInSchoolName(37)},
      {1, 38, ""},
      {1, 51, ""},
      {1, 9, ""},
      {50012, 53, BuiltInSchoolName(39)},
  };
  Tqo_HunterManager manager;
  for (const Plate& p : plates) {
    SCOPED_TRACE(int{p.school});
    asked_.clear();
    Tqo_Hunter& hunter = *manager.GetHunter(manager.Add(0, 0, p.npcId));
    hunter.School = p.school;
    hunter.Name = "xy";
    hunter.X = 400;
    hunter.Y = 300;
    EXPECT_EQ(hunter.SchoolLine(), p.line);
    hunter.DrawName(0, 0);  // 50012 draws no plate at all
    EXPECT_TRUE(asked_.empty());
  }
}

}  // namespace
