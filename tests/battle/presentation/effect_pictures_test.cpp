// The battle's effect pictures: the loaders over fixture archives (present, missing entries, missing and
// broken archives), the single picture loaded once, the falling snakes' frames on the fake clock and
// their drawing.
#include "battle/presentation/effect_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/scene_counters.h"
#include "common/format.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "scene/battle_setup.h"
#include "services/battle_services.h"
#include "support/battle_test_director.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// The width of each picture is its number, so that a slot shows which entry it holds.
MrgFixtureEntry Entry(const std::string& base, int32_t number) {
  return {Format("%s%d", base.c_str(), number), MakeSolidPicture8Entry(number, 2, 0x07E0)};
}

class EffectPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceRoot = dir_.Path();
    SetClockSource(&clock_);
  }
  void TearDown() override {
    SetClockSource(nullptr);
    ResourceRoot = savedRoot_;
  }
  void StartBattle(uint8_t kind, int32_t number) {
    director_->BattleKind = kind;
    director_->ResetForBattle();
    director_->Fight()->WarKind = kind;
    director_->Fight()->BattleId = number;
  }
  // The width of the picture in a slot, -1 for none.
  int32_t WidthAt(int32_t slot) const {
    const Tqo_Mem8bit* picture = director_->Slots.EffectPicture(slot);
    return picture != nullptr ? picture->width : -1;
  }
  void WriteTwelveArchives(bool withVarnoku) {
    dir_.Write("pic/twelve.mrg",
               MakeMrgArchive({Entry("twelve", 31), Entry("twelve", 40), Entry("twelve", 62)}));
    dir_.Write("pic/twelve2.mrg",
               MakeMrgArchive({Entry("twelve_", 1), Entry("twelve_", 5), Entry("twelve_", 9),
                               Entry("Snake", 1), Entry("Snake", 2), Entry("Snake", 4)}));
    if (withVarnoku)
      dir_.Write("pic/Kormaviel.mrg", MakeMrgArchive({Entry("varnoku", 2), Entry("varnoku", 4)}));
  }

  ScratchDir dir_;
  std::string savedRoot_ = ResourceRoot;
  FakeClock clock_;
  ScopedBattleDirector director_;
};

TEST_F(EffectPicturesTest, TwelvePicturesLoadOnlyInTheirBattlesIntoEmptySlotsAndStay) {
  WriteTwelveArchives(false);
  // Kind 19 and the two marker battles load them; kind 3 and kind 14 in another battle do not.
  for (const auto& [kind, number, loads] : {std::tuple{3, 1739900 - 1, false},
                                            {14, 1739700, false},
                                            {19, 5, true},
                                            {14, 1736603, true},
                                            {14, 1739900, true}}) {
    for (int32_t slot = 7; slot <= 51; ++slot) director_->Slots.SetEffectPicture(slot, nullptr);
    StartBattle(static_cast<uint8_t>(kind), number);
    director_->LoadTwelvePictures();
    EXPECT_EQ(WidthAt(7), loads ? 31 : -1) << kind << " " << number;
  }
  // Every entry into its slot (slot = number - 24, 38 + number, 48 + number - 1); missing entries and the
  // missing Kormaviel archive leave slots empty.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{7, 31}, {8, -1}, {16, 40}, {38, 62}, {39, 1},
                                                             {43, 5}, {47, 9}, {44, -1}, {48, -1}, {51, -1}};
  for (const auto& [slot, width] : expected) EXPECT_EQ(WidthAt(slot), width) << slot;

  // A later call loads only what is still missing: the pictures already there stay the same objects.
  const Tqo_Mem8bit* first = director_->Slots.EffectPicture(7);
  WriteTwelveArchives(true);
  director_->LoadTwelvePictures();
  EXPECT_EQ(director_->Slots.EffectPicture(7), first);
  EXPECT_EQ(WidthAt(49), 2);
  EXPECT_EQ(WidthAt(51), 4);
  EXPECT_TRUE(director_->Slots.EffectPicture(43)->useKey);

  // They outlive the battle.
  director_->DropBattleState();
  EXPECT_EQ(director_->Slots.EffectPicture(7), first);
}

TEST_F(EffectPicturesTest, TheFirstFrameOfTheMarkerBattleLoadsThem) {
  WriteTwelveArchives(true);
  director_->BattleKind = 14;
  director_->ResetForBattle();
  BattleServices->SetUpBattle(TBattleSetUp{.BattleKind = 14, .OpponentGroup = 1739900});
  director_->StartedFlag = director_->RosterChanged = 1;
  director_->StepBattle();
  EXPECT_EQ(WidthAt(7), 31);
  EXPECT_EQ(WidthAt(43), 5);
  EXPECT_EQ(WidthAt(51), 4);
}

TEST_F(EffectPicturesTest, ABrokenOrMissingArchiveIsSwallowedAndTheOthersStillLoad) {
  dir_.Write("pic/twelve.mrg", "not an archive at all, far too short");
  dir_.Write("pic/Kormaviel.mrg", MakeMrgArchive({Entry("varnoku", 1)}));
  StartBattle(19, 0);
  EXPECT_NO_THROW(director_->LoadTwelvePictures());
  EXPECT_EQ(WidthAt(7), -1);
  EXPECT_EQ(WidthAt(39), -1);
  EXPECT_EQ(WidthAt(48), 1);
  // Opening a missing archive makes no file.
  EXPECT_FALSE(FileExists(dir_ / "pic/twelve2.mrg"));
}

TEST_F(EffectPicturesTest, TheSinglePictureOfNpc60443IsLoadedOnceAndSetsItsCounter) {
  StartBattle(21, 0);
  // Missing archive, then an archive without the entry: nothing, the counter stays 0.
  BattleSurroundings().LoadSpecialPicture();
  dir_.Write("pic/twelve2.mrg", MakeMrgArchive({Entry("twelve_", 1)}));
  BattleSurroundings().LoadSpecialPicture();
  EXPECT_EQ(director_->SingleEffectPicture, nullptr);
  EXPECT_EQ(director_->Slots.Value(TDirectorSlots::kTwelve9CounterSlot), 0);

  dir_.Write("pic/twelve2.mrg", MakeMrgArchive({Entry("twelve_", 9)}));
  BattleSurroundings().LoadSpecialPicture();
  ASSERT_NE(director_->SingleEffectPicture, nullptr);
  const Tqo_Mem8bit* loaded = director_->SingleEffectPicture.get();
  EXPECT_EQ(loaded->width, 9);
  EXPECT_EQ(director_->Slots.Value(TDirectorSlots::kTwelve9CounterSlot), 1);
  EXPECT_EQ(director_->Slots.EffectPicture(47), nullptr) << "apart from the strip slot";

  // In kind 21 the counter runs 1..39 every 80 ms, then rests at 0; a second load changes nothing.
  std::vector<int32_t> seen;
  for (int32_t frame = 0; frame < 250; ++frame) {
    clock_.Advance(20);
    director_->RunSceneEffects();
    const int32_t counter = director_->Slots.Value(TDirectorSlots::kTwelve9CounterSlot);
    if (seen.empty() || seen.back() != counter) seen.push_back(counter);
  }
  ASSERT_EQ(seen.size(), 40u);
  EXPECT_EQ(seen[1], 2);
  EXPECT_EQ(seen[38], 39);
  EXPECT_EQ(seen.back(), 0);
  BattleSurroundings().LoadSpecialPicture();
  EXPECT_EQ(director_->SingleEffectPicture.get(), loaded);
  EXPECT_EQ(director_->Slots.Value(TDirectorSlots::kTwelve9CounterSlot), 0);
}

TEST_F(EffectPicturesTest, TheSnakeKingsSnakesFallOnTheClockAndEndAfterTheFrameOfTheLastStep) {
  WriteTwelveArchives(false);  // "Snake3" missing
  StartBattle(1, 0);
  TQM_Fight& fight = *director_->Fight();
  director_->Slots.SetValue(TDirectorSlots::kSnakeStepSlot, 17);
  BattleSurroundings().LoadSnakePictures();
  EXPECT_EQ(fight.SnakeFlag, 1);
  EXPECT_EQ(director_->Slots.Value(TDirectorSlots::kSnakeStepSlot), 0);
  EXPECT_EQ(WidthAt(1), 1);
  EXPECT_EQ(WidthAt(3), 0) << "an empty picture for the missing entry";
  EXPECT_EQ(WidthAt(4), 4);

  // One frame every 20 ms: the counters step, then the screen is drawn (no work picture here).
  int32_t frames = 0;
  int32_t lastStep = 0, frameChanges = 0, lastFrame = 0;
  while (fight.SnakeFlag != 0 && frames < 1000) {
    clock_.Advance(20);
    ++frames;
    director_->RunSceneEffects();
    const int32_t step = director_->Slots.Value(TDirectorSlots::kSnakeStepSlot);
    const int32_t frame = director_->Slots.Value(TDirectorSlots::kSnakeFrameSlot);
    ASSERT_GE(step, lastStep);
    ASSERT_LE(step, kLastSnakeStep);
    ASSERT_TRUE(frame >= 0 && frame <= 3);
    frameChanges += frame != lastFrame;
    lastStep = step;
    lastFrame = frame;
    director_->DrawSnakeEffect();
  }
  // The step moves every 80 ms and every 200 ms: 41 steps take about 2.8 s of 20 ms frames.
  EXPECT_EQ(lastStep, kLastSnakeStep);
  EXPECT_TRUE(frames >= 130 && frames <= 150) << frames;
  EXPECT_GE(frameChanges, 10);
  EXPECT_EQ(director_->Slots.Value(TDirectorSlots::kSnakeStepSlot), 0);
  for (int32_t slot = 1; slot <= 4; ++slot) EXPECT_EQ(WidthAt(slot), -1) << slot;

  // Without the flag nothing moves; a battle left while the snakes fall frees them.
  clock_.Advance(1000);
  director_->RunSceneEffects();
  EXPECT_EQ(director_->Slots.Value(TDirectorSlots::kSnakeStepSlot), 0);
  BattleSurroundings().LoadSnakePictures();
  director_->DropBattleState();
  EXPECT_EQ(WidthAt(1), -1);
}

TEST(SceneCounterClockTest, BlocksRunAfterTheirPeriodAndAClockBehindAStampStopsTheLaterBlocks) {
  struct Case {
    TSceneCounterClock clock;
    uint64_t now;
    bool slow, fast, medium;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, 80, false, false, false},  // exactly a period is not more than it
      {{0, 0, 0}, 81, false, true, false},      {{0, 0, 0}, 301, true, true, true},
      {{1000, 0, 0}, 500, false, false, false},  // behind the 300 ms stamp: nothing runs
      {{0, 1000, 0}, 500, true, false, false},   // behind the 80 ms stamp: the 200 ms block waits
      {{0, 0, 1000}, 500, true, true, false},
  };
  for (const Case& c : cases) {
    TSceneCounterClock clock = c.clock;
    const TSceneCounterBlocks due = DueCounterBlocks(clock, c.now);
    EXPECT_EQ(due.Slow, c.slow) << c.now;
    EXPECT_EQ(due.Fast, c.fast) << c.now;
    EXPECT_EQ(due.Medium, c.medium) << c.now;
    EXPECT_EQ(clock.FastStamp, c.fast ? c.now : c.clock.FastStamp);
  }
}

// A snake strip of four frames whose frame f is coloured 1 + f.
std::unique_ptr<Tqo_Mem8bit> SnakeStrip(int32_t frameHeight) {
  auto strip = std::make_unique<Tqo_Mem8bit>();
  strip->width = 144;
  strip->height = frameHeight * 4;
  strip->AllocatePixels();
  for (int32_t y = 0; y < strip->height; ++y)
    for (int32_t x = 0; x < strip->width; ++x) strip->Row(y)[x] = static_cast<uint16_t>(1 + y / frameHeight);
  strip->SetUseKey(true);
  return strip;
}

TEST(SnakeFrameTest, EachPresentSnakeIsPastedAtItsPointsWithTheFrameOfItsStripAndTheKingBelow) {
  TDirectorSlots slots;
  slots.SetEffectPicture(1, SnakeStrip(144));
  slots.SetEffectPicture(3, std::make_unique<Tqo_Mem8bit>());  // an entry the archive lacked
  slots.SetEffectPicture(4, SnakeStrip(96));
  Tqo_PlainPic target;
  target.SetSize(800, 600);
  std::vector<std::pair<int32_t, int32_t>> figures;
  DrawSnakeFrame(slots, 20, 2, target, [&](int32_t x, int32_t y) { figures.emplace_back(x, y); });
  // Step 20 lowers every point by 140; frame 2 shows colour 3.
  for (const auto& [x, y] : {std::pair{180, 140}, {550, 50}, {10, 10}, {520, 140}, {80, 100}})
    EXPECT_EQ(target.Row(y + 1)[x + 1], 3) << x << "," << y;
  // Snake 4's frame is 96 high: its last row is 95 below its point, the next row untouched.
  EXPECT_EQ(target.Row(140 + 95)[600], 3);
  EXPECT_EQ(target.Row(140 + 96)[600], 0);
  // Snake 2 is missing, snake 3 empty: nothing at their points.
  EXPECT_EQ(target.Row(171)[21], 0);
  EXPECT_EQ(target.Row(141)[411], 0);
  EXPECT_EQ(figures, (std::vector<std::pair<int32_t, int32_t>>{{410, 210}}));
}

TEST(DirectorSlotsEffectPicturesTest, PictureSlotsHoldPicturesAndNoValues) {
  TDirectorSlots slots;
  for (int32_t slot : {1, 4, 7, 51}) {
    EXPECT_THROW(slots.Value(slot), ERangeError) << slot;
    slots.SetEffectPicture(slot, std::make_unique<Tqo_Mem8bit>());
    EXPECT_NE(slots.EffectPicture(slot), nullptr) << slot;
  }
  for (int32_t value : {0, 5, 6, 52}) {
    slots.SetValue(value, 3);
    EXPECT_EQ(slots.EffectPicture(value), nullptr);
    EXPECT_THROW(slots.SetEffectPicture(value, nullptr), ERangeError) << value;
  }
  FreeSnakePictures(slots);
  EXPECT_EQ(slots.EffectPicture(1), nullptr);
  EXPECT_NE(slots.EffectPicture(7), nullptr);
}

}  // namespace
