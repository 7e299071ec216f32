// The combined-skill light and the art-trigger show: their frames on the fake clock, their ends, the
// codes they clear, and missing pictures.
#include "battle/arts/skill_overlays.h"

#include <gtest/gtest.h>

#include "battle/battle_director.h"
#include "battle/fight_surroundings.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "support/art_effect_writer.h"
#include "support/test_dirs.h"

namespace {

// The hook is a free function that can't see the fixture, so it reaches the running test's
// archives through this pointer. Between tests the pointer is null and the hook answers null.
ArtEffectArchives* OverlayArchives = nullptr;
Tqo_MrgFile* OverlayPictureArchive(int32_t number) {
  return OverlayArchives != nullptr ? OverlayArchives->PictureArchive(number) : nullptr;
}

// Points the clock, resource root, archive hook and show table at the test's own objects and puts
// them back afterwards. These are globals, so anything left set would reach into the next test
// with dangling pointers.
class SkillOverlaysTest : public ::testing::Test {
 protected:
  // The old root is copied in the initializer list, before the body overwrites it.
  SkillOverlaysTest() : savedRoot_(ResourceRoot) {
    SetClockSource(&clock_);
    ResourceRoot = dir_.Path();
    OverlayArchives = &around_;
    ArtPictureArchiveHook = OverlayPictureArchive;
    ArtShowTable.fill({});
    target_.SetSize(800, 600);
  }
  ~SkillOverlaysTest() override {
    ReleasePureShow();
    // A light without a picture ends at its next draw, whatever its frame, so dropping the strip
    // first ends it without running the clock through its frames. This happens in the destructor
    // body, while the target and the clock still exist.
    while (ZEB_CooperateLight != nullptr) {
      ZEB_CooperateLight->picture.reset();
      DrawCooperateLight(target_);
    }
    ArtShowTable.fill({});
    ArtPictureArchiveHook = nullptr;
    OverlayArchives = nullptr;
    ResourceRoot = savedRoot_;
    SetClockSource(nullptr);
  }

  void WriteLightStrips() {
    // Strips stack their frames downwards: 17 frames of 180 × 180 here and 8 of 80 × 80 below.
    dir_.Write("pic/KongFu6.mrg", MakeMrgArchive({{"383", MakeSolidPicture8Entry(180, 180 * 17, 0x0010)}}));
    dir_.Write("pic/KongFu7.mrg", MakeMrgArchive({{"399", MakeSolidPicture8Entry(80, 80 * 8, 0x0010)}}));
  }

  // Draws the light each 50 ms until it is gone; the number of draws.
  int32_t DrawsUntilGone() {
    int32_t draws = 0;
    // The limit of 100 turns a light that doesn't end into a wrong count instead of an endless
    // loop.
    while (ZEB_CooperateLight != nullptr && draws < 100) {
      DrawCooperateLight(target_);
      clock_.Advance(50);
      ++draws;
    }
    return draws;
  }

  // Draws the show of a fighter every 20 ms until the code is cleared; the number of draws.
  int32_t DrawsUntilCleared(int32_t mode, int32_t fighterId, ArtTriggerCodes& codes, const uint8_t& code) {
    int32_t draws = 0;
    // The code is a reference into the same codes that Draw changes, so the loop sees it being
    // cleared. Passing a copy would run to the limit of 100.
    while (code != 0 && draws < 100) {
      ZEB_PureShow->Draw(mode, 400, 300, fighterId, codes, target_);
      clock_.Advance(20);
      ++draws;
    }
    return draws;
  }

  FakeClock clock_;
  ScratchDir dir_;
  std::string savedRoot_;
  ArtEffectArchives around_;
  Tqo_PlainPic target_;
};

TEST_F(SkillOverlaysTest, LightsShowTheirFramesAndFreeThemselves) {
  WriteLightStrips();
  StartCombinedSkillLight();
  ASSERT_NE(ZEB_CooperateLight, nullptr);
  EXPECT_EQ(DrawsUntilGone(), 34)
      << "17 frames of two draws each (the draw that begins a period and the one that ends it)";
  StartPartnerLight(300, 400);
  // The partner light is placed from the point (300, 400): x is 300 − 40, half the strip's width
  // of 80, and y is 400 − 100.
  EXPECT_EQ(ZEB_CooperateLight->x, 260);
  EXPECT_EQ(ZEB_CooperateLight->y, 300);
  EXPECT_EQ(DrawsUntilGone(), 16) << "8 frames";
  EXPECT_EQ(target_.Row(300)[260], 0x001F) << "the strip is added onto the picture, up to full blue";
}

TEST_F(SkillOverlaysTest, ACombinedSkillLeavesARunningLightAloneAndAPartnerRestartsIt) {
  WriteLightStrips();
  StartCombinedSkillLight();
  TZEB_CooperateLight* light = ZEB_CooperateLight;
  // Two draws make up one frame, so after five draws the counter stands at 2 and the third frame
  // has begun.
  for (int32_t i = 0; i < 5; ++i) {
    DrawCooperateLight(target_);
    clock_.Advance(50);
  }
  ASSERT_EQ(light->frame, 2);
  StartCombinedSkillLight();
  EXPECT_EQ(ZEB_CooperateLight, light);
  EXPECT_EQ(light->frame, 2);
  // The partner's light takes over the running object instead of making a second one, and its
  // frame count goes back to 0.
  StartPartnerLight(100, 100);
  EXPECT_EQ(ZEB_CooperateLight, light);
  EXPECT_EQ(light->kind, 1);
  EXPECT_EQ(light->frame, 0);
}

TEST_F(SkillOverlaysTest, ALightWithoutItsStripEndsWithoutDrawing) {
  StartCombinedSkillLight();
  ASSERT_NE(ZEB_CooperateLight, nullptr);
  EXPECT_EQ(ZEB_CooperateLight->picture, nullptr);
  EXPECT_EQ(DrawsUntilGone(), 1);
}

TEST_F(SkillOverlaysTest, LabelsOfTheTriggerCodes) {
  // Codes 17 and 31 sit at a distance of 17 from their entries, but 59 and 60 take entries 18 and
  // 17 crosswise, so one offset can't serve the whole range.
  const std::vector<std::pair<int32_t, int32_t>> entries = {{17, 0},  {31, 14}, {32, 15}, {33, 16},
                                                            {59, 18}, {60, 17}, {61, 19}, {62, 20}};
  for (const auto& [code, entry] : entries) {
    EXPECT_EQ(TZEB_PureShow::LabelOfCode(code), ArtTriggerName(entry)) << code;
    EXPECT_FALSE(ArtTriggerName(entry).empty());
  }
  // Code 20 lies between 17 and 31 and still has no label; the others lie just outside the
  // labelled ranges, apart from 0.
  for (const int32_t code : {0, 16, 20, 34, 58, 63})
    EXPECT_TRUE(TZEB_PureShow::LabelOfCode(code).empty()) << code;
}

TEST_F(SkillOverlaysTest, AShowRunsSeventeenFramesThenClearsItsCodes) {
  around_.SetPictureArchive(4, {{"048", MakeSolidPicture8Entry(150, 150 * 17, 0x0400)}});
  EnsurePureShow();
  ASSERT_NE(ZEB_PureShow->image->picture, nullptr);
  // The codes are A, A2 and B in this order. The loop watches A, and A2 has to be cleared along
  // with it.
  ArtTriggerCodes codes{20, 17, 42};
  EXPECT_EQ(DrawsUntilCleared(2, 7, codes, codes.a), 35)
      << "17 frames of two draws each, then the draw that ends the show";
  EXPECT_EQ(codes.a2, 0);
  EXPECT_EQ(codes.b, 42) << "a mode-2 show keeps code B";
  EXPECT_NE(target_.Row(180)[325], 0) << "the strip at (x − 75, y − 120)";
  EXPECT_FALSE(TZEB_PureShow::HasFighter(7));

  // Mode 3 with B = 42 draws the label only; B = 43 adds the strip.
  target_.SetSize(800, 600);
  // The target was resized just before so that the pixel at (325, 180) starts from 0 again and
  // shows whether this draw added the strip.
  codes = {5, 1, 42};
  ZEB_PureShow->Draw(3, 400, 300, 7, codes, target_);
  EXPECT_EQ(target_.Row(180)[325], 0);
  codes.b = 43;
  ZEB_PureShow->Draw(3, 400, 300, 7, codes, target_);
  EXPECT_EQ(target_.Row(180)[325], 0x0400);
  // The count isn't checked here, since two draws of this show were already spent above.
  DrawsUntilCleared(3, 7, codes, codes.b);
  EXPECT_EQ(codes.b, 0);
  EXPECT_EQ(codes.a, 5) << "a mode-3 show keeps code A";
  EXPECT_EQ(codes.a2, 0);
}

TEST_F(SkillOverlaysTest, AFighterWhoActsStartsItsNextShowFromTheFirstFrame) {
  EnsurePureShow();
  ArtTriggerCodes codes{17, 0, 0};
  for (int32_t draw = 0; draw < 10; ++draw) {
    ZEB_PureShow->Draw(2, 400, 300, 7, codes, target_);
    clock_.Advance(20);
  }
  TZEB_PureShow::AddFighter(8);
  // Gives the other fighter a frame that is easy to recognise, so an unwanted reset of entry 1
  // would show.
  ArtShowTable[1].frame = 9;
  ASSERT_EQ(ArtShowTable[0].fighterId, 7);
  ASSERT_GT(ArtShowTable[0].frame, 0);
  // The acting fighter's entry goes; another fighter's and the call for no fighter leave theirs.
  TQM director;
  director.LiveSurroundings().ResetArtShowCounters(7);
  // Free entries carry fighter 0, so a call for 0 must not disturb the entry of fighter 8.
  director.LiveSurroundings().ResetArtShowCounters(0);
  EXPECT_EQ(ArtShowTable[0].fighterId, 0);
  EXPECT_EQ(ArtShowTable[0].frame, 0);
  EXPECT_EQ(ArtShowTable[1].fighterId, 8);
  EXPECT_EQ(ArtShowTable[1].frame, 9);
  // Its code still set, the fighter's show registers again and plays all of its 17 frames.
  EXPECT_EQ(DrawsUntilCleared(2, 7, codes, codes.a), 35);
}

TEST_F(SkillOverlaysTest, EveryEntryOfTheTablePlaysAndAFullTableShowsNothing) {
  EnsurePureShow();
  EXPECT_EQ(ZEB_PureShow->image->picture, nullptr) << "no \"048\": the label alone";
  for (int32_t id = 1; id <= 300; ++id) TZEB_PureShow::AddFighter(id);
  ArtTriggerCodes codes{17, 0, 0};
  // Fighters 1 to 300 fill entries 0 to 299, so fighter 300 has the last one taken. Its show frees
  // that entry when it ends.
  EXPECT_EQ(DrawsUntilCleared(2, 300, codes, codes.a), 35) << "entry 299 plays as entry 0 does";
  // Refills the freed entry and the rest: 299 entries still in use plus ids 300 to 500 make 500.
  for (int32_t id = 300; id <= kArtShowEntries; ++id) TZEB_PureShow::AddFighter(id);
  codes = {17, 0, 0};
  // Fighter 9999 finds no entry, so the loop stops at its limit of 100 draws with the code still
  // 17.
  DrawsUntilCleared(2, 9999, codes, codes.a);
  EXPECT_EQ(codes.a, 17) << "with all 500 entries in use the codes stay set";
}

}  // namespace
