// Tests of a person's teleport effect (its course, the own person's teleport request and release, the
// missing archives), the aura's three stages, the status strips' steps, the animation counters, the sign
// bubble's turns, the head icon's strip table and the shooter's turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons_fixture.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "services/battle_services.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/mrg_writer.h"
#include "support/null_battle_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// Fixture for the own person's effects: scratch pictures stand in for the resource archives, and
// own is the person entered at (500, 400), the point that the expected heights and facings below
// are counted from.
class PersonOverlaysTest : public ::testing::Test {
 protected:
  // savedRoot_ copies ResourceRoot in the initializer list, before the body points it at the
  // scratch directory; the destructor puts that copy back, so later tests find their old root.
  PersonOverlaysTest() : savedRoot_(ResourceRoot) {
    ResourceRoot = dir.Path();
    own = world.persons->EnterScene(500, 400);
  }
  ~PersonOverlaysTest() override { ResourceRoot = savedRoot_; }
  void WriteArchive(const std::string& name, const std::string& entry, int32_t width, int32_t height) {
    dir.Write(name, MakeMrgArchive({{entry, MakeSolidPicture8Entry(width, height, 0x1234)}}));
  }
  // Each entry is 8 pixels wide and a whole number of 8-pixel cells tall: 15, 12 and 16 of them.
  void WriteTeleportArchives() {
    WriteArchive("pic/KongFu3.mrg", "179", 8, 8 * 15);
    WriteArchive("pic/KongFu.mrg", "002", 8, 8 * 12);
    WriteArchive("pic/KongFu4.mrg", "242", 8, 8 * 16);
  }
  // Moves the clock first and updates afterwards, so the sum of the steps since
  // StartTeleportEffect is the effect's age at that update.
  void Step(uint32_t ms) {
    FrameTick += ms;
    own->UpdateTeleportEffect();
  }

  ScratchDir dir;
  PersonsWorld world;
  own_role_test::QueuedMessages sent;
  Tqo_Man* own = nullptr;

 private:
  std::string savedRoot_;
};

TEST_F(PersonOverlaysTest, AFarTeleportAsksForTheTeleportAfter3200MsAndReleasesAfterTenSeconds) {
  WriteTeleportArchives();
  qo_Role->TeleportRequested = 1;
  own->StartTeleportEffect(1, 1);
  EXPECT_EQ(own->Action, 5);
  EXPECT_EQ(qo_Role->TeleportRequested, 0);
  Step(1000);
  EXPECT_EQ(own->DrawingY, 400) << "up to 1000 ms only the departure frames count";
  // Integer division: 1000 / 65 is 15, less 12 gives frame 3.
  EXPECT_EQ(own->DepartureFrame, 1000 / 65 - 12);
  Step(1);
  // Age 1001 ms: the drawing height has jumped by 50, and by age 2000 ms the lift is 87.
  EXPECT_EQ(own->DrawingY, 400 - 50);
  Step(999);
  EXPECT_EQ(own->DrawingY, 400 - 87);
  Step(1199);
  EXPECT_TRUE(sent.Sent().empty());
  Step(1);  // 3200 ms: the twelfth arrival frame
  // Reading Sent() also has to empty it: the check 100 ms later expects no messages although this
  // one was sent.
  EXPECT_EQ(ToHex(sent.Sent().at(0)), "99 21 00");
  EXPECT_EQ(qo_Role->TeleportRequested, 1);
  EXPECT_EQ(own->ArrivalPicture, nullptr);
  Step(100);
  EXPECT_TRUE(sent.Sent().empty()) << "asked once";
  // 3200 + 100 + 6699 is 9999 ms, the last moment the effect still runs; the next millisecond ends
  // it and clears the request flag again.
  Step(6699);  // 9999 ms
  EXPECT_EQ(own->TeleportOn, 1);
  Step(1);
  EXPECT_EQ(own->TeleportOn, 0);
  EXPECT_EQ(own->Action, 0);
  EXPECT_EQ(qo_Role->TeleportRequested, 0);
}

TEST_F(PersonOverlaysTest, ANearTeleportSendsTheChosenPlaceAndABattleEndsTheEffect) {
  WriteTeleportArchives();
  qo_Role->TeleportPlace = 42;
  own->StartTeleportEffect(1, 0);
  Step(3599);
  EXPECT_TRUE(sent.Sent().empty());
  Step(1);
  // The third byte is the chosen place, 42 being 2A in hex. Eight characters cover three bytes
  // with their spaces, so anything after them is left unchecked.
  EXPECT_EQ(ToHex(sent.Sent().at(0)).substr(0, 8), "99 1E 2A");

  Tqo_Man& other = world.Person(77);
  other.StartTeleportEffect(1, 2);
  class Battle : public TNullBattleServices {
    bool InBattle() override { return true; }
  } battle;
  TBattleServices* saved = BattleServices;
  // The fake is a local object, so the old pointer has to return before this scope ends. Only 10
  // ms pass here, far short of the ten-second end, which leaves the battle as the reason the
  // effect stops.
  BattleServices = &battle;
  FrameTick += 10;
  other.UpdateTeleportEffect();
  BattleServices = saved;
  EXPECT_EQ(other.TeleportOn, 0);
  EXPECT_EQ(other.Action, 0);
}

TEST_F(PersonOverlaysTest, AMissingArchiveIsLoggedAndTheEffectLeftOut) {
  ErrorLogCapture logs;
  own->StartTeleportEffect(1, 3);
  EXPECT_EQ(own->TeleportOn, 0);
  EXPECT_NE(own->Action, 5);
  // Only this archive is added before the second start, which must still fail. The log is read
  // once after both starts, so the test does not tell which of them wrote which message.
  WriteArchive("pic/KongFu3.mrg", "179", 8, 8);
  own->StartTeleportEffect(1, 0);
  EXPECT_EQ(own->TeleportOn, 0);
  const std::string text = logs.Text();
  EXPECT_NE(text.find("No Kongfu3.mrg"), std::string::npos);
  EXPECT_NE(text.find("No Kongfu4.mrg"), std::string::npos);
  own->StartTeleportEffect(0, 0);
  EXPECT_EQ(own->Action, 0);
}

TEST_F(PersonOverlaysTest, TheAuraEndsAtItsThirdCountersTwentyFifthStep) {
  own->AuraOn = 1;
  own->AuraClock = FrameTick;
  // Runs 49 steps, one short of the end. The second counter then trails the first by 4 and the
  // third by 25, so step 50 would bring the third to 25; instead the aura goes off and all three
  // return to zero.
  for (int32_t step = 1; step < 50; ++step) {
    FrameTick += 201;
    own->DrawAura(0, 0);
  }
  EXPECT_EQ(own->AuraCounters[0], 49);
  EXPECT_EQ(own->AuraCounters[1], 45);
  EXPECT_EQ(own->AuraCounters[2], 24);
  EXPECT_EQ(own->AuraOn, 1);
  FrameTick += 201;
  own->DrawAura(0, 0);
  EXPECT_EQ(own->AuraOn, 0);
  EXPECT_EQ(own->AuraCounters[0] + own->AuraCounters[1] + own->AuraCounters[2], 0);
}

TEST_F(PersonOverlaysTest, CountersStepAndOneShotStripsEnd) {
  world.persons->StatusEffectKinds[1].period = 100;
  world.persons->StatusEffectKinds[1].frames = 3;
  own->StatusEffects[1] = {1, 1, 0, FrameTick};
  own->WornItems[1].item = 12847;  // the last of the third special-equipment list
  // Three steps, each just over the 100 ms period, use up the strip's three frames and switch it
  // off.
  for (int32_t i = 0; i < 3; ++i) {
    FrameTick += 101;
    own->AdvanceAnimCounters();
  }
  EXPECT_EQ(own->StatusEffects[1].active, 0);
  EXPECT_EQ(own->GearCounters[0], 3);
  EXPECT_EQ(own->StateCounters[0], 0) << "no special state";
  // Eight more steps make eleven in all: the first gear counter goes from 3 to 10 and then wraps
  // to 0, while the second runs on to 11.
  for (int32_t i = 0; i < 8; ++i) {
    FrameTick += 81;
    own->AdvanceAnimCounters();
  }
  EXPECT_EQ(own->GearCounters[0], 0) << "wraps above 10";
  EXPECT_EQ(own->GearCounters[1], 11);
}

TEST_F(PersonOverlaysTest, TheSignBubbleTakesTurnsOverItsFilledTexts) {
  own->SignShown = 1;
  own->Sign.x = 600;
  own->Sign.y = 300;
  own->Sign.texts[0] = "first";
  own->Sign.texts[2] = "third";
  own->Sign.clock = FrameTick;
  std::vector<int32_t> shown;
  for (int32_t i = 0; i < 3; ++i) {
    // Each pass moves on to the next filled text. Slot 1 is empty and gets skipped, so from slot 0
    // the turns go 2, 0, 2.
    FrameTick += 3001;
    own->DrawSignBubble(0, 0);
    shown.push_back(own->Sign.shown);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{2, 0, 2}));
  own->Sign.x = 5000;  // out of the drawn range: the bubble does not turn
  FrameTick += 3001;
  own->DrawSignBubble(0, 0);
  EXPECT_EQ(own->Sign.shown, 2);
}

TEST_F(PersonOverlaysTest, TheHeadIconOutsideTheStripTableDrawsNothing) {
  WriteArchive("pic/Icons.mrg", "1", 64, 32);
  world.persons->HeadIconStrips.push_back(Tqo_ManManager::LoadSharedPicture("pic\\Icons.mrg", "1"));
  Tqo_PlainPic canvas;
  canvas.SetSize(80, 200);
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  const auto painted = [&canvas] {
    int32_t count = 0;
    for (int32_t i = 0; i < canvas.width * canvas.height; ++i) count += canvas.pixels[i] != 0 ? 1 : 0;
    return count;
  };
  own->X = 20;
  own->Y = 150;
  // The table holds one strip, so these indexes lie just below it, just past its end and far
  // beyond.
  for (int32_t index : {-1, 1, 1000}) own->DrawHeadIcon(0, 0, index);
  EXPECT_EQ(painted(), 0);
  own->DrawHeadIcon(0, 0, 0);
  // The strip is 64 wide but only a 32 x 32 square is painted. The count is exact only while the
  // whole icon fits on the 80 x 200 canvas, which is why the person is moved to (20, 150).
  EXPECT_EQ(painted(), 32 * 32);
}

TEST_F(PersonOverlaysTest, TheShooterTurnsToItsTarget) {
  own->Facing = 0;
  // The target lies 100 to the right at the same height, matching the literal points passed to
  // FacingTowards below.
  own->TurnToShoot(own->X + 100, own->Y);
  EXPECT_EQ(own->Facing, Tqo_Man::FacingTowards(500, 400, 600, 400));
  EXPECT_EQ(own->PoseOverride, 4);
  EXPECT_EQ(own->FlashSlotOf(9), 3);
}

}  // namespace
