// The hunters' messages through the stage controller's dispatch: states with 32-bit person ids and a
// record cut short (161), hunters chasing the own person with a number cut short (162), and the game
// clock's reset of every hunter (51).
#include <gtest/gtest.h>

#include "actors/hunters/hunter_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/stage_harness.h"

namespace {

constexpr int32_t kHunterReplyOwnId = 4321;

class HunterRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LoginId = kHunterReplyOwnId;
    CreateSceneController();
    ASSERT_NE(qo_HunterManager, nullptr);
    own = qo_ManManager->EnterScene(1000, 1000);
    for (int16_t n = 0; n < 3; ++n) {
      Tqo_Hunter& hunter = *qo_HunterManager->GetHunter(qo_HunterManager->Add(n, 0, 1));
      hunter.X = hunter.HomeX = 1000 + 100 * n;
      hunter.Y = hunter.HomeY = 1000;
    }
  }
  void TearDown() override { FreeSceneController(); }
  Tqo_Hunter& Hunter(int32_t number) {
    return *qo_HunterManager->GetHunter(qo_HunterManager->IndexOfNumber(number));
  }

  StageHarness h;
  Tqo_Man* own = nullptr;
};

TEST_F(HunterRepliesTest, StatesNameTheWholePersonIdAndARecordCutShortIsLeftOut) {
  // Person 20 and person 65556 (0x10014) stand in the scene: the low half of the second id names the
  // first person.
  Tqo_Man* low = qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(20));
  Tqo_Man* high = qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(0x10014));
  low->X = high->X = 1050;
  low->Y = high->Y = 1000;
  h.stage->Dispatch(
      161, HexBytes("01 00 01 14 00 01 00  02 00 02 00 00 00 00  07 00 01 14 00 00 00  00 00 01 14"));
  EXPECT_EQ(Hunter(1).State, kHunterChasing);
  EXPECT_EQ(Hunter(1).TargetId, 0x10014);
  EXPECT_EQ(Hunter(2).State, kHunterInBattle);
  EXPECT_EQ(Hunter(0).State, kHunterResting) << "the record cut short changes nothing";

  h.stage->Dispatch(162, HexBytes("00 00 09 00 02"));
  EXPECT_EQ(Hunter(0).State, kHunterChasing);
  EXPECT_EQ(Hunter(0).TargetId, kHunterReplyOwnId);

  h.stage->Dispatch(51, HexBytes("09 00 00 00 D2 04 00 00"));
  EXPECT_EQ(Hunter(0).State, kHunterResting) << "the game clock resets the hunters";
  EXPECT_EQ(Hunter(1).State, kHunterResting);
  EXPECT_EQ(Hunter(2).State, kHunterInBattle) << "a hunter in battle keeps its state";
}

}  // namespace
