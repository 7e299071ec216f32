// Art effect playback on the fake clock: paths by kind, pages by time and speed factor, sounds, and the
// frames drawn.
#include <gtest/gtest.h>

#include <tuple>

#include "battle/arts/art_effect_records.h"
#include "battle/arts/skill_overlays.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "support/art_effect_writer.h"
#include "support/pictures.h"
#include "support/scoped_global.h"

namespace {

// Plays small hand-built effects through TVO_KFEffects on a fake clock that the tests advance by
// hand, then checks the pixels drawn, the page reached, the return value and the sounds recorded.
// Entries and pictures go into the fake archives first, LoadArtEffect turns an id into a record
// index, and PlayInBattle or PlayOnMap is called once per frame with that index until it returns
// true. Surface, sounds, dice and fighter state are shared through `around`, so a test that
// measures several runs clears what it measures in between.
class ArtEffectPlaybackTest : public ::testing::Test {
 protected:
  ArtEffectPlaybackTest() {
    SetClockSource(&clock_);
    around.SetPictureArchive(
        1, {{"160", MakeSolidPicture8Entry(6, 4, 0xF800)}, {"161", MakeSolidPicture8Entry(4, 4, 0x07E0)}});
    cache_.SetCapacity(PictureCacheCapacityOf(0));
  }
  // The show is released and the clock source cleared in the destructor body, while clock_, cache_
  // and effects still exist, since members are destroyed only after the body ends. Without the
  // second call the global clock source would keep pointing at a destroyed clock_.
  ~ArtEffectPlaybackTest() override {
    ReleasePureShow();
    SetClockSource(nullptr);
  }

  // An effect whose first page ("160") starts the motion at once and whose moving pages ("161") loop
  // one page per call.
  int32_t MovingEffect(uint8_t kind) {
    KkfEntry entry;
    entry.kind = kind;
    entry.interval = 20;
    entry.pages = {{{KkfFrame{0, 0, 1, "160", TRect{0, 0, 6, 4}}}, 0},
                   {{KkfFrame{0, 0, 1, "161", TRect{0, 0, 4, 4}}}, 0},
                   {{KkfFrame{0, 0, 1, "161", TRect{0, 0, 4, 4}}}, 0}};
    around.SetEffectArchive(2, {{"123401", entry.Bytes()}});
    // Every effect made here has the id 123401, so the cache must be emptied first, or
    // LoadArtEffect would hand back the record of the previous kind.
    effects.ResetEffects();
    return effects.LoadArtEffect(123401, artClass, 0, 0);
  }

  uint16_t PixelAt(int32_t x, int32_t y) const { return around.work->Row(y)[x]; }

  FakeClock clock_;
  Tqo_CachePictures cache_;
  // The order of these members matters: the global is set after cache_ is built and before effects
  // is, and destruction runs in reverse, so qo_CachePictures points at a live cache for the whole
  // life of effects.
  ScopedGlobal<Tqo_CachePictures> cacheGlobal_{qo_CachePictures, &cache_};
  ArtEffectArchives around;
  TVO_KFEffects effects{around};
  int32_t artClass = 0;
};

TEST_F(ArtEffectPlaybackTest, AStraightWalkStopsAtEveryPointAndFinishesAtTheFifth) {
  const int32_t r = MovingEffect(1);
  std::vector<bool> results;
  // The clock stands still here, so the calls alone carry the walk. The target is 280 pixels away
  // and the path goes in steps of 70, which puts the drawing points at x 170, 240, 310 and 380.
  for (int32_t call = 0; call < 6; ++call) results.push_back(effects.PlayInBattle(100, 100, 380, 100, r));
  EXPECT_EQ(results, (std::vector<bool>{false, false, false, false, false, true}));
  // The record is reset for the next run; the path it walked stays.
  const TVO_KFHandle& record = *effects.Record(r);
  // Points are offsets from the start at x 100. Those after the target is reached repeat 280 and
  // do not overshoot it.
  EXPECT_EQ(record.pathX, (std::vector<int32_t>{70, 140, 210, 280, 280, 280}));
  EXPECT_EQ(record.pathY, (std::vector<int32_t>(6, 0)));
  EXPECT_EQ(record.currentPage, 0);
  EXPECT_TRUE(record.pathPending);
  // The green "161" was drawn centred on each point it stopped at (x − width ÷ 2, y − height ÷ 2), the
  // first one added onto the red "160" that began the motion there.
  EXPECT_EQ(PixelAt(170 - 2, 98), 0xFFE0);
  for (const int32_t x : {240, 310, 380}) EXPECT_EQ(PixelAt(x - 2, 98), 0x07E0) << x;
  // A further step of 70 would land on x 450, which stays black because the path ends at 380.
  EXPECT_EQ(PixelAt(450 - 2, 98), 0);
}

TEST_F(ArtEffectPlaybackTest, FramesOfAMirroredRunAreStableOnTheFakeClock) {
  const int32_t r = MovingEffect(3);
  std::vector<uint64_t> sums;
  for (int32_t call = 0; call < 4; ++call) {
    around.work->SetSize(800, 600);
    effects.PlayInBattle(300, 300, 500, 400, r);
    // The same 20 ms pass after each call, so the frame of the fourth call does not depend on the
    // machine's speed and can be held against a stored checksum.
    clock_.Advance(20);
    sums.push_back(PictureChecksum(*around.work));
  }
  EXPECT_TRUE(PictureChecksumIs(*around.work, 0x9ec08e074ee10125, "mirrored_run_last_frame"));
}

TEST_F(ArtEffectPlaybackTest, KindsAtTheTargetOrNowhere) {
  for (const uint8_t kind : {6, 11}) {
    const int32_t r = MovingEffect(kind);
    around.work->SetSize(800, 600);
    effects.PlayInBattle(100, 100, 500, 300, r);
    // The 6 by 4 picture is centred on its point, so its top left pixel lies 3 left of and 2 above
    // the target.
    EXPECT_EQ(PixelAt(500 - 3, 300 - 2), 0xF800) << int(kind) << ": drawn at the target on the first call";
    EXPECT_EQ(PixelAt(100 - 3, 100 - 2), 0);
  }
  const int32_t never = MovingEffect(7);
  for (int32_t call = 0; call < 50; ++call) ASSERT_FALSE(effects.PlayInBattle(100, 100, 500, 300, never));
}

TEST_F(ArtEffectPlaybackTest, EveryWalkingKindFinishesWithinItsPathOnTheMapAndInBattle) {
  around.inBattle = true;
  for (const int32_t art : {0, 552301}) {
    around.battleArtId = art;
    // The targets below cover a path of no length, a short one of 30 by 10 pixels and a long one
    // of 500 by 400.
    for (const uint8_t kind : {1, 2, 3, 4, 5, 9, 10}) {
      for (const auto& [tx, ty] :
           std::vector<std::pair<int32_t, int32_t>>{{100, 100}, {130, 90}, {600, 500}}) {
        for (const bool onMap : {false, true}) {
          const int32_t r = MovingEffect(kind);
          bool finished = false;
          // The limit of 400 calls, 12 seconds of fake time, turns a run without an end into a
          // failed check instead of a hanging test.
          for (int32_t call = 0; call < 400 && !finished; ++call) {
            finished =
                onMap ? effects.PlayOnMap(100, 100, tx, ty, r, 1) : effects.PlayInBattle(100, 100, tx, ty, r);
            clock_.Advance(30);
          }
          EXPECT_TRUE(finished) << int(kind) << " to " << tx << "," << ty << (onMap ? " on the map" : "");
        }
      }
    }
  }
}

TEST_F(ArtEffectPlaybackTest, APointThrownFarAwayKeepsThePathBounded) {
  const int32_t r = MovingEffect(4);
  // Each difference still fits 32 bits, but the distance, about 2.8 billion, does not. In steps of
  // 70 pixels such a path would need some 40 million points, hence the limit of 16388.
  effects.PlayInBattle(100, 100, 2000000000, -2000000000, r);
  EXPECT_LE(effects.Record(r)->pathX.size(), 4u * 4096 + 4);
}

TEST_F(ArtEffectPlaybackTest, PagesFollowTheSpeedFactorAndStopAt79) {
  KkfEntry entry;
  entry.kind = 0;
  entry.startLastPage = 5;
  entry.interval = 20;
  // The pages hold no frames because only the page counter matters here, and 120 of them reach
  // well past page 79.
  entry.pages.resize(120);
  around.SetEffectArchive(2, {{"123401", entry.Bytes()}});
  const int32_t r = effects.LoadArtEffect(123401, artClass, 0, 0);
  TVO_KFHandle& record = *effects.Record(r);
  // Factor 10: a start page lasts 30 ms.
  effects.PlayInBattle(0, 0, 0, 0, r);
  EXPECT_EQ(record.currentPage, 0);
  clock_.Advance(30);
  effects.PlayInBattle(0, 0, 0, 0, r);
  EXPECT_EQ(record.currentPage, 1);
  // A fighter under state 3004 of 350 plays at factor 0: a page per call.
  around.currentFighter = 42;
  around.fighterState3004 = 350;
  effects.UpdateSpeedFactor(42);
  EXPECT_EQ(effects.speedFactor, 0);
  // No time passes between these two calls, so the move from page 1 to page 3 comes from factor 0
  // alone.
  effects.PlayInBattle(0, 0, 0, 0, r);
  effects.PlayInBattle(0, 0, 0, 0, r);
  EXPECT_EQ(record.currentPage, 3);
  for (int32_t call = 0; call < 200; ++call) effects.PlayInBattle(0, 0, 0, 0, r);
  EXPECT_EQ(record.currentPage, 79);
  const std::vector<std::pair<int32_t, int32_t>> factors = {{0, 10}, {19, 10}, {20, 9},  {59, 8},
                                                            {79, 6}, {99, 4},  {299, 2}, {600, 0}};
  for (const auto& [value, factor] : factors) {
    around.fighterState3004 = value;
    effects.UpdateSpeedFactor(42);
    EXPECT_EQ(effects.speedFactor, factor) << value;
  }
  // The last row of the table left the factor at 0, and that is the value 601 keeps.
  around.fighterState3004 = 601;
  effects.UpdateSpeedFactor(42);
  EXPECT_EQ(effects.speedFactor, 0) << "above 600 the factor stays";
  effects.UpdateSpeedFactor(7);
  EXPECT_EQ(effects.speedFactor, 10) << "another fighter";
}

TEST_F(ArtEffectPlaybackTest, ALongSelfMadeArtAdvancesAPagePerCallAndAnEmptyOneEndsAtOnce) {
  around.selfMadeParts = {"1001", "1002", "1003", "1081"};
  const int32_t r = effects.LoadArtEffect(1234501, artClass, 0, 0);
  // Time stands still in this loop too: a self-made art does not wait for a page's duration.
  for (int32_t call = 1; call <= 10; ++call) {
    ASSERT_FALSE(effects.PlayInBattle(0, 0, 50, 50, r));
    EXPECT_EQ(effects.Record(r)->currentPage, call);
  }
  around.selfMadeParts = {"1000", "", "", ""};
  const int32_t empty = effects.LoadArtEffect(7654301, artClass, 0, 0);
  EXPECT_TRUE(effects.PlayInBattle(0, 0, 50, 50, empty));
}

TEST_F(ArtEffectPlaybackTest, SoundsByPageAndByChance) {
  KkfEntry entry = OneFrameEffect(0, "990", 4, 4);
  entry.sound1 = "S1";
  around.SetEffectArchive(2, {{"123401", entry.Bytes()}});
  const int32_t r = effects.LoadArtEffect(123401, artClass, 0, 0);
  around.dice = {1, 0, 3, 1, 7};
  // Two of the five rolls are 1, and the sound is heard twice.
  for (int32_t call = 0; call < 5; ++call) effects.PlayInBattle(100, 100, 100, 100, r);
  EXPECT_EQ(around.sounds, (std::vector<std::string>{"S1", "S1"}));

  KkfEntry paged;
  paged.startLastPage = 3;
  paged.pages = {{{KkfFrame{0, 0, 1, "161", TRect{}}}, 0},
                 {{KkfFrame{0, 0, 1, "161", TRect{}}}, 0},
                 {{KkfFrame{0, 0, 1, "161", TRect{}}}, 0},
                 {{KkfFrame{0, 0, 1, "161", TRect{}}}, 0}};
  paged.sound1 = "S1";
  paged.sound1Page = 2;
  around.SetEffectArchive(2, {{"123402", paged.Bytes()}});
  const int32_t p = effects.LoadArtEffect(123402, artClass, 0, 0);
  around.sounds.clear();
  for (int32_t call = 0; call < 3; ++call) {
    effects.PlayInBattle(100, 100, 100, 100, p);
    clock_.Advance(30);
  }
  // One page before its page the sound is played once for the run.
  EXPECT_EQ(around.sounds, (std::vector<std::string>{"S1"}));
  // A page's own sound plays only while its frames are near the screen.
  paged.sound1Page = 0;
  // A new id is needed for the changed entry, since 123402 is already cached with the sound on
  // page 2.
  around.SetEffectArchive(2, {{"123403", paged.Bytes()}});
  const int32_t q = effects.LoadArtEffect(123403, artClass, 0, 0);
  around.sounds.clear();
  effects.PlayInBattle(5000, 100, 5000, 100, q);
  EXPECT_TRUE(around.sounds.empty());
  // The silent call far off the screen has not used up the sound. The clock is not advanced from
  // here on, so only the position differs between calls.
  effects.PlayInBattle(100, 100, 100, 100, q);
  EXPECT_EQ(around.sounds, (std::vector<std::string>{"S1"}));
  // Near the screen: a paste point up to 200 pixels left of or above the picture, and not beyond its
  // right or bottom edge (the "161" frame pastes 2 pixels left of the drawing point).
  const std::vector<std::tuple<int32_t, int32_t, bool>> edges = {
      {802, 100, true},  {803, 100, false},  {100, 600, true},  {100, 601, false},
      {-198, 100, true}, {-199, 100, false}, {100, -200, true}, {100, -201, false}};
  // Across, 802 − 2 = 800 is still heard and 801 is not, and −198 − 2 = −200 is the left limit.
  // Down, the values are not shifted, so the limits are 600 and −200 themselves.
  for (const auto& [x, y, heard] : edges) {
    around.sounds.clear();
    effects.PlayInBattle(x, y, x, y, q);
    EXPECT_EQ(around.sounds.size(), heard ? 1u : 0u) << x << "," << y;
  }
}

}  // namespace
