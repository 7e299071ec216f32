// The renderer's cache of converted figure frames: a kept frame draws the pixels a fresh conversion
// draws (tints, half-transparency at both checkerboard parities, three-quarter size), the byte budget
// with least-recently-used eviction (also across long runs of uses between stores), and a released or
// reloaded part slot never drawing its old frames.
#include "media/decoded_frame_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <vector>

#include "media/figure_drawing.h"
#include "media/mouse_hover.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "support/figure_scene.h"

namespace {

std::vector<uint16_t> Pixels(int32_t width, int32_t height, uint16_t colour) {
  return std::vector<uint16_t>(static_cast<size_t>(width) * height, colour);
}

DecodedFrameKey KeyOf(uint64_t source, int32_t frame) {
  DecodedFrameKey key;
  key.source = source;
  key.frame = frame;
  return key;
}

TEST(DecodedFrameCacheTest, KeepsWithinItsBudgetDroppingTheLeastRecentlyUsedFirst) {
  TDecodedFrameCache cache;
  const int64_t cost = TDecodedFrameCache::CostOf(4, 4);
  cache.SetBudget(3 * cost);
  const std::vector<uint16_t> a = Pixels(4, 4, 0xA), b = Pixels(4, 4, 0xB), c = Pixels(4, 4, 0xC),
                              d = Pixels(4, 4, 0xD);
  ASSERT_NE(cache.Store(KeyOf(1, 0), a.data(), 4, 4), nullptr);
  cache.Store(KeyOf(1, 1), b.data(), 4, 4);
  cache.Store(KeyOf(2, 0), c.data(), 4, 4);
  // Using the first frame makes the second the least recently used: the fourth takes its place.
  const DecodedFrame* first = cache.Find(KeyOf(1, 0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->pixels[15], 0xA);
  cache.Store(KeyOf(2, 1), d.data(), 4, 4);
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_EQ(cache.Bytes(), 3 * cost);
  EXPECT_EQ(cache.Find(KeyOf(1, 1)), nullptr);
  EXPECT_NE(cache.Find(KeyOf(1, 0)), nullptr);
  EXPECT_NE(cache.Find(KeyOf(2, 0)), nullptr);

  // The same key stored again replaces its frame; other keys of the same frame are other frames.
  cache.Store(KeyOf(2, 1), a.data(), 4, 4);
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_EQ(cache.Find(KeyOf(2, 1))->pixels[0], 0xA);
  DecodedFrameKey tinted = KeyOf(2, 1);
  tinted.tint = 7;
  EXPECT_EQ(cache.Find(tinted), nullptr);

  // A frame larger than the whole budget and an empty frame are not kept, and push nothing out.
  const std::vector<uint16_t> big = Pixels(16, 16, 1);
  EXPECT_EQ(cache.Store(KeyOf(3, 0), big.data(), 16, 16), nullptr);
  EXPECT_EQ(cache.Store(KeyOf(3, 1), nullptr, 4, 4), nullptr);
  EXPECT_EQ(cache.Count(), 3u);

  // Dropping a source leaves the other sources' frames; a smaller budget drops the oldest.
  cache.DropSource(2);
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_EQ(cache.Bytes(), cost);
  cache.Store(KeyOf(4, 0), b.data(), 4, 4);
  cache.SetBudget(cost);
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_NE(cache.Find(KeyOf(4, 0)), nullptr);
  cache.SetBudget(0);
  EXPECT_EQ(cache.Count(), 0u);
  EXPECT_EQ(cache.Bytes(), 0);
}

// Many uses between stores, the same frames again and again (as the figures of one model share theirs),
// long runs of them: every look-up finds exactly the frames that a list kept in order of last use holds.
TEST(DecodedFrameCacheTest, DropsInTheOrderOfLastUseAcrossManyUses) {
  constexpr size_t kKept = 8;
  TDecodedFrameCache cache;
  cache.SetBudget(static_cast<int64_t>(kKept) * TDecodedFrameCache::CostOf(2, 2));
  const std::vector<uint16_t> pixels = Pixels(2, 2, 1);
  std::list<int32_t> model;  // most recently used first
  uint32_t seed = 7;
  const auto next = [&seed](uint32_t n) { return (seed = seed * 1103515245u + 12345u) / 65536u % n; };
  for (int32_t step = 0; step < 20000; ++step) {
    const auto frame = static_cast<int32_t>(next(12));
    const auto kept = std::find(model.begin(), model.end(), frame);
    // Stores come in bursts and are rare between them: runs of uses longer than the cache notes at once.
    const bool store = step % 1000 < 100 ? next(3) == 0 : next(400) == 0;
    if (store) {
      if (kept != model.end()) model.erase(kept);
      model.push_front(frame);
      if (model.size() > kKept) model.pop_back();
      ASSERT_NE(cache.Store(KeyOf(1, frame), pixels.data(), 2, 2), nullptr);
    } else {
      ASSERT_EQ(cache.Find(KeyOf(1, frame)) != nullptr, kept != model.end()) << "step " << step;
      if (kept != model.end()) model.splice(model.begin(), model, kept);
    }
  }
  EXPECT_EQ(cache.Count(), model.size());
}

constexpr int32_t kFigure = 30000;
constexpr int32_t kOther = 30001;

// A part whose frames have every palette index in turn (0 is transparent), so that a conversion that
// shifts, drops or recolours a pixel shows.
PartEntryFixture PatternPart(uint16_t colourBase) {
  PartEntryFixture part = MakeTinyPart(2, 9, 7, colourBase);
  size_t shift = 0;
  for (PartFrameFixture& f : part.frames) {
    for (size_t i = 0; i < f.indices.size(); ++i) f.indices[i] = static_cast<uint8_t>((i * 37 + shift) % 256);
    shift += 5;
  }
  return part;
}

class DecodedFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.AddFigure(kFigure, 1, PatternPart(0x1000));
    scene.AddFigure(kOther, 1, PatternPart(0x6000));
    role = &scene.Make();
    HitTestMouseX = HitTestMouseY = -1;
    MouseHover = TMouseHover{};
  }

  // One layer of `id` at (x, y) onto a fresh 64 × 64 picture.
  const Tqo_PlainPic& Draw(Tqo_PlainPic& picture, int32_t id, int32_t x, int32_t y, int32_t tint, bool half,
                           bool small, int32_t frame = 1) {
    picture.SetSize(64, 64);
    (small ? DrawFigureLayerSmall : DrawFigureLayer)(*role, x, y, nullptr, id, 1, 3, frame, picture, tint,
                                                     half);
    return picture;
  }

  static bool SamePixels(const Tqo_PlainPic& a, const Tqo_PlainPic& b) {
    for (int32_t y = 0; y < a.height; ++y) {
      for (int32_t x = 0; x < a.width; ++x) {
        if (a.Row(y)[x] != b.Row(y)[x]) return false;
      }
    }
    return true;
  }

  RoleScene scene;
  Tmainrole* role = nullptr;
  Tqo_PlainPic first, kept;
};

TEST_F(DecodedFrames, AKeptFrameDrawsThePixelsOfAFreshConversion) {
  struct Case {
    const char* what;
    int32_t x, y, tint;
    bool half, small;
  } cases[] = {
      {"plain", 20, 30, 0, false, false},
      {"tinted", 20, 30, 7, false, false},
      {"half at an even place", 20, 30, 0, true, false},
      {"half at an odd place", 21, 30, 0, true, false},
      {"tint 15: half through plane 5", 20, 31, 15, false, false},
      {"tint 35: half through plane 25", 21, 31, 35, false, false},
      {"three-quarter size", 20, 60, 3, false, true},
      {"three-quarter size, tint 10 halves", 21, 60, 10, false, true},
      {"three-quarter size, half at an odd place", 21, 60, 0, true, true},
  };
  // Every case converted afresh, without the cache.
  const int64_t budget = role->DecodedFrames->Budget();
  ASSERT_GT(budget, 0);
  role->DecodedFrames->SetBudget(0);
  std::vector<Tqo_PlainPic> fresh(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    Draw(fresh[i], kFigure, c.x, c.y, c.tint, c.half, c.small);
    EXPECT_FALSE(DrawnParts(fresh[i]).empty()) << c.what;
  }
  // With the cache, twice over: the first round keeps a frame for each case (none may take another
  // case's frame), the second draws every case from what was kept.
  role->DecodedFrames->SetBudget(budget);
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      EXPECT_TRUE(SamePixels(fresh[i], Draw(kept, kFigure, c.x, c.y, c.tint, c.half, c.small)))
          << c.what << ", round " << round;
    }
    EXPECT_EQ(role->DecodedFrames->Count(), std::size(cases));
  }
}

TEST_F(DecodedFrames, AReleasedOrReloadedSlotNeverDrawsItsOldFrames) {
  const int64_t budget = role->DecodedFrames->Budget();
  // The pictures of both figures converted without the cache.
  role->DecodedFrames->SetBudget(0);
  Tqo_PlainPic fresh;
  Draw(fresh, kFigure, 20, 30, 0, false, false);
  role->FreeFigureSlot(0);
  Tqo_PlainPic other;
  Draw(other, kOther, 20, 30, 0, false, false);
  role->FreeFigureSlot(0);
  role->DecodedFrames->SetBudget(budget);

  Draw(first, kFigure, 20, 30, 0, false, false, 0);
  Draw(first, kFigure, 20, 30, 0, false, false);
  ASSERT_EQ(role->GetFigurePart(kFigure, 1, 3), 0);
  EXPECT_EQ(role->DecodedFrames->Count(), 2u);
  // Released: its frames leave the cache with it.
  role->FreeFigureSlot(0);
  EXPECT_EQ(role->DecodedFrames->Count(), 0u);
  EXPECT_EQ(role->DecodedFrames->Bytes(), 0);
  // The other figure loads into the same slot and draws its own colours, not the old part's.
  Draw(kept, kOther, 20, 30, 0, false, false);
  ASSERT_EQ(role->GetFigurePart(kOther, 1, 3), 0);
  EXPECT_TRUE(SamePixels(other, kept));
  // A full part cache gives the slot to the next part: the old part's frames go with it.
  role->FigureBudget = 0;
  Draw(kept, kFigure, 20, 30, 0, false, false);
  ASSERT_EQ(role->GetFigurePart(kFigure, 1, 3), 0);
  EXPECT_EQ(role->DecodedFrames->Count(), 1u);
  EXPECT_TRUE(SamePixels(fresh, kept));
}

}  // namespace
