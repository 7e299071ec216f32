// The own person's leap: its range from the lightness art or the two leap items, the glowing cells and
// the click that sends it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons_fixture.h"
#include "media/mem_pictures.h"
#include "services/hud_services.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"

namespace {

// Keeps the text of each ticker notice and drops its colour, so a test can count the notices.
class LeapNotices : public RecordingHud {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// The members are set up before the constructor body runs, so qo_Role already points at this
// fixture's role when the own id is set. Keep role declared before roleSlot, which takes its
// pointer and is destroyed first.
class LeapTest : public ::testing::Test {
 protected:
  LeapTest() {
    qo_Role->SetOwnId(1);
    own = world.persons->EnterScene(kLeapOwnX, kLeapOwnY);
    // The equipped slot and the learned art must carry the same id, since the level is kept in the
    // Arts entry and not in the slot.
    role->EquippedArts[7] = kLeapArt;
    role->ArtCount = 1;
    role->Arts[0].artId = kLeapArt;
    // The hook reads the member at each call, so a test changes the class by assigning artClass.
    // The art id passed in is ignored.
    ActorHooks.artClass = [this](uint16_t) { return artClass; };
  }
  void SetLevel(uint16_t level) { role->Arts[0].level = level; }

  // Cells are 16 pixels wide; the offsets 5 and 3 put the person at pixel (165, 131), inside cell
  // (10, 8) but off its corner.
  static constexpr int32_t kLeapOwnX = 10 * 16 + 5;
  static constexpr int32_t kLeapOwnY = 8 * 16 + 3;
  static constexpr uint16_t kLeapArt = 1234;

  PersonsWorld world;
  LeapNotices notices;
  ScopedGlobal<THudServices> hud{HudServices, &notices};
  std::unique_ptr<Tqo_Role> role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  own_role_test::QueuedMessages sent;
  Tqo_Man* own = nullptr;
  double artClass = 0;
};

// The pairs straddle the steps: class 5 gives 11 at level 80 and 13 at 81, and class 0 drops from
// 9 at level 600 to 0 at 601. A value of 0 posts exactly one notice, any other value none.
TEST_F(LeapTest, TheLightnessArtsClassAndLevelGiveTheLeapValue) {
  struct Case {
    double artClass;
    uint16_t level;
    int32_t value;
  };
  const std::vector<Case> cases = {{5, 80, 11},  {5, 81, 13},  {5, 100, 15}, {0, 30, 0}, {0, 31, 2},
                                   {0, 600, 9},  {0, 601, 0},  {1, 191, 10}, {2, 1, 2},  {3, 176, 16},
                                   {4, 181, 20}, {4.4, 40, 4}, {6, 100, 0}};
  for (const Case& c : cases) {
    artClass = c.artClass;
    SetLevel(c.level);
    notices.notices.clear();
    EXPECT_EQ(world.persons->LeapLevel(), c.value) << c.artClass << "/" << c.level;
    EXPECT_EQ(notices.notices.size(), c.value == 0 ? 1u : 0u);
  }
  // artClass is still 6 from the last case, which gave 0, so the 2 here cannot come from the
  // hook's class.
  role->EquippedArts[7] = 9999;
  role->Arts[0].artId = 9999;
  SetLevel(26);
  EXPECT_EQ(world.persons->LeapLevel(), 2) << "arts past the catalogue count as class 1";
}

TEST_F(LeapTest, TheLeapItemsSetTheRangeWhateverTheArt) {
  artClass = 0;
  SetLevel(0);
  role->EquipAt(3).item = 45307;
  EXPECT_EQ(world.persons->ComputeLeapRange(), 12);
  // Clearing the range keeps the previous result from passing for the next one.
  world.persons->LeapRange = 0;
  role->EquipAt(3).item = 0;
  role->EquipAt(9).item = 26099;
  EXPECT_EQ(world.persons->ComputeLeapRange(), 10);
  world.persons->LeapRange = 0;
  role->EquipAt(9).item = 0;
  world.persons->LeapMode = 1;
  EXPECT_EQ(world.persons->ComputeLeapRange(), 0);
  EXPECT_EQ(world.persons->LeapMode, 0) << "no range ends the leap mode";
  artClass = 5;
  SetLevel(80);
  // Class 5 at level 80 has leap value 11, and the range is twice that.
  EXPECT_EQ(world.persons->ComputeLeapRange(), 22);
}

TEST_F(LeapTest, RangeOneLightsTheFourNeighboursOfTheOwnCell) {
  world.persons->LeapRange = 1;
  world.scene.blockedTiles = {{11, 8}};
  Tqo_PlainPic canvas;
  canvas.SetSize(64, 64);
  // The view starts at cell (9, 7), and lit samples the middle of a cell: cell (10, 7) is read at
  // row 8, column 24 of the canvas.
  const int32_t left = 9 * 16;
  const int32_t top = 7 * 16;
  world.persons->DrawLeapRange(left, top, canvas);
  const auto lit = [&](int32_t column, int32_t row) {
    return canvas.Row((row - 7) * 16 + 8)[(column - 9) * 16 + 8];
  };
  EXPECT_EQ(lit(10, 7), 520);
  EXPECT_EQ(lit(9, 8), 520);
  EXPECT_EQ(lit(10, 9), 520);
  EXPECT_EQ(lit(11, 8), 0) << "blocked";
  EXPECT_EQ(lit(10, 8), 0) << "the own cell";
  EXPECT_EQ(lit(9, 7), 0) << "a diagonal";
  EXPECT_EQ(lit(11, 9), 0);
}

TEST_F(LeapTest, AClickWithinRangeSendsTheLeapAndAnyOtherEndsTheMode) {
  world.persons->LeapMode = 1;
  world.persons->LeapRange = 4;
  // Column 15 is five cells from the own column 10, past the range of 4, so both the mode and the
  // range are cleared.
  world.persons->LeapTo((10 + 5) * 16, 8 * 16);
  EXPECT_TRUE(sent.Sent().empty()) << "five cells away";
  EXPECT_EQ(world.persons->LeapMode, 0);
  EXPECT_EQ(world.persons->LeapRange, 0);

  world.persons->LeapRange = 4;
  world.scene.blockedTiles = {{12, 8}};
  world.persons->LeapTo(12 * 16, 8 * 16);
  // Pixel (161, 129) differs from the person's own pixel but falls in the same cell (10, 8).
  world.persons->LeapTo(10 * 16 + 1, 8 * 16 + 1);
  EXPECT_TRUE(sent.Sent().empty());
  EXPECT_EQ(world.persons->LeapRange, 4) << "a blocked cell or the own cell keeps the range";

  world.persons->LeapTo(12 * 16 + 2, 10 * 16);
  const std::vector<std::string> messages = sent.Sent();
  ASSERT_EQ(messages.size(), 1u);
  // After the two leading bytes come four little-endian words: the own pixel position 165, 131 and
  // the clicked one 194, 160. The click is sent as it is, not snapped to its cell.
  EXPECT_EQ(messages[0], HexBytes("9F 07 A5 00 83 00 C2 00 A0 00"));
  EXPECT_EQ(world.persons->LeapRange, 0);
}

}  // namespace
