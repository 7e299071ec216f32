// The horse's information plate on the 800 x 600 screen surface of the null backend: the own horse's
// life and stamina bars by their colours, an empty stamina bar for a maximum of 0, and the name alone
// over another person's horse.
#include <gtest/gtest.h>

#include <memory>

#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/persons_fixture.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/test_dirs.h"

namespace {

constexpr uint16_t kPlateLife = 2047;
constexpr uint16_t kPlateRed = 0xF800;
constexpr uint16_t kPlateYellow = 0xFFE0;

class HorsePlateDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    world_ = std::make_unique<PersonsWorld>();
    qo_Role->SetOwnId(10);
    own_ = world_->persons->EnterScene(300, 300);
    own_->SetHorse(0);
    own_->Horse->Name = "ab";
    qo_Role->HorseKind = 1;
    qo_Role->HorseLife = 34560 / 2;
  }
  void TearDown() override {
    world_.reset();
    CloseDisplay();
  }
  // Pixels of the colour in row y from x to x + 59.
  int32_t CountInRow(int32_t x, int32_t y, uint16_t colour) {
    int32_t n = 0;
    for (int32_t i = 0; i < 60; ++i) n += Pixel(x + i, y) == colour ? 1 : 0;
    return n;
  }

  ScratchDir root_;
  std::unique_ptr<PersonsWorld> world_;
  Tqo_Man* own_ = nullptr;
};

TEST_F(HorsePlateDrawingTest, TheOwnHorsesBarsFollowLifeAndStaminaAndAMaximumOfZeroDrawsNoBar) {
  Tqo_Horse& horse = *own_->Horse;
  // The plate's left edge: x - 4 x the name's length; its top: y - 118.
  const int32_t x0 = 300 - 8;
  const int32_t y = 300 - 118;
  horse.Stamina = 700;
  horse.MaxStamina = 1400;
  horse.DrawInfoPlate(0, 0);
  EXPECT_EQ(CountInRow(x0 + 18, y + 47, kPlateLife), 25) << "half the life span: half the bar";
  EXPECT_EQ(CountInRow(x0, y + 57, kPlateYellow), 25) << "a stamina bar of 25 is yellow";

  horse.MaxStamina = 0;
  horse.DrawInfoPlate(0, 0);
  EXPECT_EQ(CountInRow(x0, y + 57, kPlateRed), 0) << "no bar at all";
}

TEST_F(HorsePlateDrawingTest, AnotherPersonsHorseShowsItsNameOnly) {
  Tqo_Man& rider = world_->Person(20);
  rider.PlaceAt(300, 300, 4);
  rider.SetHorse(2);
  rider.Horse->Stamina = 700;
  rider.Horse->MaxStamina = 1400;
  rider.Horse->DrawInfoPlate(0, 0);
  const int32_t x0 = 300 - 4 * static_cast<int32_t>(rider.Horse->Name.size());
  EXPECT_EQ(CountInRow(x0 + 18, 300 - 118 + 47, kPlateLife), 0);
  EXPECT_EQ(CountInRow(x0, 300 - 118 + 57, kPlateYellow), 0);
}

}  // namespace
