// The coin shower: the coins built from the shower data (kinds by style, starts above other records'
// points, the limits of the data), flights that land as ground items on their own records, the bounce
// of the light coins, clearing, the one-shower rule, and a frame of the shower on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actors/view/cash_gift.h"
#include "actors/view/ground_items.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"

namespace {

// One record of the shower data; CashData writes it as six bytes, so any tail shorter than six
// bytes is not a whole record.
struct CashRecord {
  uint16_t item;
  uint16_t x;
  uint16_t y;
};

std::string CashData(const std::vector<CashRecord>& records) {
  std::string bytes;
  for (const CashRecord& r : records) {
    // The order item, x, y and the low byte first are the layout the shower reads: a y of 900 is
    // 0x0384 and goes out as 84 03.
    for (uint16_t v : {r.item, r.x, r.y}) {
      bytes.push_back(static_cast<char>(v & 0xFF));
      bytes.push_back(static_cast<char>(v >> 8));
    }
  }
  return bytes;
}

// Callers pass temporary strings, so the bytes are gone once the calling statement ends; nothing
// in a test may count on them after the start.
bool StartCash(uint8_t style, const std::string& data) {
  return StartCashGift(style, reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

// Drives the one global shower by hand: time moves only when a test raises FrameTick, and landed
// coins go to the fixture's own ground item manager.
class CashGiftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed tick and seed make the drawn start points and speeds the same on each run.
    FrameTick = 50000;
    RandSeed = 3;
    surface_.SetSize(800, 600);
  }
  // No shower outlives its test.
  void TearDown() override { EndCashShower(); }
  // Clearing only empties the coin list; the shower itself goes at the next step, so both calls
  // are needed before another can start. TearDown also runs this after showers that ended by
  // themselves, so both calls have to cope with no shower.
  void EndCashShower() {
    ClearCashGift();
    StepAndDrawCashGift(0, 0, surface_);
  }
  // One frame 20 ms later.
  void CashFrame() {
    FrameTick += 20;
    StepAndDrawCashGift(0, 0, surface_);
  }
  // Frames until the shower is gone (at most a minute of frames).
  int32_t RunCashShower() {
    int32_t frames = 0;
    // A result of 3000 means the limit was reached, which is why callers check for less than 3000
    // instead of looping without end.
    while (qo_LetCashGift != nullptr && frames < 3000) {
      CashFrame();
      ++frames;
    }
    return frames;
  }

  Tqo_GdItemManager ground_;
  // Declared after the manager it points to, so it is destroyed first; TearDown has ended the
  // shower before either of them goes.
  ScopedGlobal<Tqo_GdItemManager> groundSlot_{qo_GdItemManager, &ground_};
  TDirectDraw ddraw_;
  TDirectDrawSurface surface_{ddraw_};
};

// The three records differ in x, so a start point or a landing can be traced to one record by its
// x alone.
TEST_F(CashGiftTest, EachCoinOfStyleOneLandsOnItsOwnRecordAsAGroundItem) {
  const std::vector<CashRecord> records{{.item = 101, .x = 100, .y = 900},
                                        {.item = 102, .x = 400, .y = 1000},
                                        {.item = 103, .x = 700, .y = 300}};
  ASSERT_TRUE(StartCash(1, CashData(records)));
  ASSERT_NE(qo_LetCashGift, nullptr);
  const auto& coins = qo_LetCashGift->Coins;
  ASSERT_EQ(coins.size(), 3U);
  std::vector<int32_t> starts;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(coins[i]->Kind, i + 1);
    EXPECT_EQ(coins[i]->ItemId, records[i].item);
    EXPECT_EQ(coins[i]->Tx, records[i].x);
    EXPECT_EQ(coins[i]->Ty, records[i].y);
    EXPECT_GE(coins[i]->Speed, 70);
    EXPECT_LT(coins[i]->Speed, 120);
    // Above some record's point, 600 higher (at least 0).
    bool aboveARecord = false;
    for (const CashRecord& r : records) {
      // The records at y 900, 1000 and 300 give starts at 300, 400 and 0; the last would be -300
      // without the lower limit.
      aboveARecord |= coins[i]->X == r.x && coins[i]->Y == std::max(r.y - 600, 0);
    }
    EXPECT_TRUE(aboveARecord);
    starts.push_back(coins[i]->X);
  }
  // The starts are dealt out at random, so they are sorted before the comparison; equality then
  // shows that each record's x was used exactly once.
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(starts, (std::vector<int32_t>{100, 400, 700})) << "a permutation of the records";

  // The large coin of kind 3 shrinks to kind 1 less than 100 pixels above its target.
  TDox_CashGift& large = *coins[2];
  // This coin's target is at y 300, so only the start over its own record, at y 0, leaves it 100
  // or more pixels to fall. From 300 or 400 the loop would end before its first frame with the
  // kind still 3, so the check depends on the seed set in SetUp.
  for (int32_t frame = 0; frame < 3000 && large.Ty - large.Y >= 100; ++frame) CashFrame();
  EXPECT_EQ(large.Kind, 1);

  EXPECT_LT(RunCashShower(), 3000);
  ASSERT_EQ(ground_.Count(), 3);
  for (const CashRecord& r : records) {
    // The search uses the record's own point, not the start, which may have been over another
    // record; a result of 0 or more means found.
    EXPECT_GE(ground_.FindItem(r.item, 0, r.x, r.y, 200, Tqo_GroundItem::kLying), 0) << r.item;
  }
}

TEST_F(CashGiftTest, StylesGiveTheirKindsAndTheDataItsCoins) {
  // The kinds list may be shorter than the coin count: only that many leading coins are compared,
  // while the count is checked in full.
  struct Case {
    uint8_t style;
    size_t records;
    size_t extraBytes;
    std::vector<int32_t> kinds;  // of the first coins
    size_t coins;
  };
  // Styles 1 and 2 repeat three kinds in turn, style 3 has one, and styles 0 and 9 fall back to
  // those of style 1. Five extra bytes add no coin, the 61st record is dropped, and data without a
  // whole record starts no shower.
  const std::vector<Case> cases{
      {.style = 1, .records = 4, .extraBytes = 0, .kinds = {1, 2, 3, 1}, .coins = 4},
      {.style = 2, .records = 4, .extraBytes = 0, .kinds = {4, 5, 6, 4}, .coins = 4},
      {.style = 3, .records = 3, .extraBytes = 0, .kinds = {7, 7, 7}, .coins = 3},
      {.style = 0, .records = 2, .extraBytes = 5, .kinds = {1, 2}, .coins = 2},
      {.style = 9, .records = 1, .extraBytes = 0, .kinds = {1}, .coins = 1},
      {.style = 1, .records = 60, .extraBytes = 0, .kinds = {1, 2, 3}, .coins = 60},
      {.style = 1, .records = 61, .extraBytes = 0, .kinds = {1, 2, 3}, .coins = 60},
      {.style = 1, .records = 0, .extraBytes = 5, .kinds = {}, .coins = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << int{c.style} << ", " << c.records << " records");
    std::vector<CashRecord> records;
    for (size_t i = 0; i < c.records; ++i) {
      records.push_back({.item = static_cast<uint16_t>(i + 1), .x = static_cast<uint16_t>(10 * i), .y = 700});
    }
    const bool started = StartCash(c.style, CashData(records) + std::string(c.extraBytes, '\x07'));
    EXPECT_EQ(started, c.coins != 0);
    if (!started) {
      EXPECT_EQ(qo_LetCashGift, nullptr);
      continue;
    }
    ASSERT_EQ(qo_LetCashGift->Coins.size(), c.coins);
    for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(qo_LetCashGift->Coins[i]->Kind, c.kinds[i]);
    // A running shower refuses a new one, so the next case could not start without this.
    EndCashShower();
  }
}

// A style 2 coin has two targets: it flies to (Tx, Ty) first and bounces from there to (FinalX,
// FinalY), the point of its record.
TEST_F(CashGiftTest, ABouncingCoinLandsOnItsFinalPointWhenItsHeightTurnsNegative) {
  ASSERT_TRUE(StartCash(2, CashData({{.item = 7, .x = 2000, .y = 2000}})));
  TDox_CashGift& coin = *qo_LetCashGift->Coins[0];
  EXPECT_EQ(coin.Kind, 4);
  EXPECT_EQ(coin.FinalX, 2000);
  EXPECT_EQ(coin.FinalY, 2000);
  EXPECT_EQ(coin.X, 2000);
  EXPECT_EQ(coin.Y, 1400);
  // The flight ends where a full bounce of 3333 ms would start.
  const double ground = 3.7418 * (2 * 0.05 / 0.00003);
  // The factor is about 12472.7. With Vx 0.01 and Vy 0, for example, both offsets round to 125 and
  // the flight would end at (1875, 1875). The offset is rounded before it is subtracted, so the
  // expected value has to do the same.
  EXPECT_EQ(coin.Tx, 2000 - static_cast<int32_t>(std::lround(ground * coin.Vx - ground * coin.Vy)));
  EXPECT_EQ(coin.Ty, 2000 - static_cast<int32_t>(std::lround(ground * coin.Vx + ground * coin.Vy)));
  for (int32_t frame = 0; frame < 3000 && coin.State == TDox_CashGift::csFlying; ++frame) CashFrame();
  ASSERT_EQ(coin.State, TDox_CashGift::csBouncing);
  EXPECT_EQ(coin.X, coin.Tx);
  EXPECT_EQ(coin.Y, coin.Ty);
  // Copied now because the coin is destroyed when it lands, and the reference to it must not be
  // read after the loop.
  const uint32_t bounceStart = coin.BounceStart;
  const int32_t bounceY = coin.Ty;
  int32_t highest = coin.Y;
  uint32_t lastBounceFrame = FrameTick;
  // Each frame may free the coin or the whole shower, so the loop goes through the global again
  // and tests the pointer, then the list, then the state.
  while (qo_LetCashGift != nullptr && !qo_LetCashGift->Coins.empty() &&
         qo_LetCashGift->Coins[0]->State == TDox_CashGift::csBouncing) {
    // Taken before the frame is stepped, so after the loop it holds the last tick at which the
    // coin was still bouncing.
    lastBounceFrame = FrameTick;
    highest = std::min(highest, qo_LetCashGift->Coins[0]->Y);
    CashFrame();
  }
  // Y grows downwards, so the highest point is the smallest Y.
  EXPECT_LT(highest, bounceY - 50) << "it rose on its way";
  // The end near 1667 ms falls between two 20 ms frames, for example 1660 and 1680 after the
  // start; the two bounds leave room for that.
  EXPECT_GE(lastBounceFrame - bounceStart, 1640U);
  EXPECT_LE(FrameTick - bounceStart, 1690U) << "about 1.67 s after the bounce began";
  ASSERT_EQ(ground_.Count(), 1);
  EXPECT_GE(ground_.FindItem(7, 0, 2000, 2000, 200, Tqo_GroundItem::kLying), 0);
}

TEST_F(CashGiftTest, ABouncingCoinStartingOnItsBounceTargetStillLandsOnItsFinalPoint) {
  ASSERT_TRUE(StartCash(2, CashData({{.item = 7, .x = 2000, .y = 2000}})));
  TDox_CashGift& coin = *qo_LetCashGift->Coins[0];
  // Moving the start along with the position makes the flight's length zero; the coin must still
  // go on to its bounce instead of ending at the bounce target.
  coin.X = coin.X0 = coin.Tx;
  coin.Y = coin.Y0 = coin.Ty;
  CashFrame();
  ASSERT_FALSE(qo_LetCashGift->Coins.empty());
  EXPECT_EQ(qo_LetCashGift->Coins[0]->State, TDox_CashGift::csBouncing);
  // 300 frames are 6 s, well above the 1.67 s that a bounce takes.
  for (int32_t frame = 0; frame < 300 && qo_LetCashGift != nullptr; ++frame) CashFrame();
  ASSERT_EQ(ground_.Count(), 1);
  EXPECT_GE(ground_.FindItem(7, 0, 2000, 2000, 200, Tqo_GroundItem::kLying), 0);
}

TEST_F(CashGiftTest, OneShowerAtATimeAndClearingLeavesNoItems) {
  ASSERT_TRUE(StartCash(1, CashData({{.item = 1, .x = 10, .y = 800}, {.item = 2, .x = 20, .y = 800}})));
  TDox_LetCashGift* first = qo_LetCashGift;
  // Refused although style and data differ; the checks after it show that the running shower kept
  // its identity and both coins.
  EXPECT_FALSE(StartCash(3, CashData({{.item = 3, .x = 30, .y = 800}})));
  EXPECT_EQ(qo_LetCashGift, first);
  EXPECT_EQ(first->Coins.size(), 2U);
  CashFrame();
  ClearCashGift();
  // The shower object outlives its coins until the next frame, so the pointer can still be read
  // here.
  EXPECT_TRUE(qo_LetCashGift->Coins.empty());
  CashFrame();
  EXPECT_EQ(qo_LetCashGift, nullptr);
  EXPECT_EQ(ground_.Count(), 0);
  EXPECT_TRUE(StartCash(3, CashData({{.item = 3, .x = 30, .y = 800}})));
}

// Paints showers with made-up pictures whose pixel values tell the kind and the frame, so one
// pixel is enough to identify what was drawn.
class CashGiftFrameTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    // Each coin picture: five frames side by side, frame f filled with (kind << 11) + f + 1.
    const std::vector<std::pair<int32_t, int32_t>> sizes{{35, 25}, {75, 30}, {100, 65}, {20, 24},
                                                         {23, 20}, {23, 20}, {16, 12}};
    std::vector<MrgFixtureEntry> pictures;
    for (int32_t kind = 1; kind <= 7; ++kind) {
      // Kinds count from 1, the size table from 0.
      const auto [w, h] = sizes[static_cast<size_t>(kind - 1)];
      const int32_t frames = kind == 7 ? 1 : TDox_CashGift::kFrameCount;
      std::vector<uint16_t> pixels;
      for (int32_t y = 0; y < h; ++y) {
        // Pixels go in row by row across the whole strip, so x / w is the frame. For kind 3, 100
        // wide, x 250 lies in frame 2 and gets 6144 + 2 + 1 = 6147.
        for (int32_t x = 0; x < w * frames; ++x)
          pixels.push_back(static_cast<uint16_t>((kind << 11) + x / w + 1));
      }
      pictures.push_back({TDox_CashGift::PictureName(kind), MakePicture16Entry(w * frames, h, pixels)});
    }
    UsePictures(pictures);
    FrameTick = 90000;
    RandSeed = 9;
  }
  void TearDown() override {
    // The shower has to end while the display's surface still exists, because the step that frees
    // it is handed that surface.
    ClearCashGift();
    StepAndDrawCashGift(0, 0, display_.Surface());
    CloseDisplay();
  }

  ScratchDir root_;
  Tqo_GdItemManager ground_;
  ScopedGlobal<Tqo_GdItemManager> groundSlot_{qo_GdItemManager, &ground_};
};

// Checked by eye: after 1.2 s six coins of kinds 1, 2, 3 (the large one already shrunk) on their way
// down over the view and the three wrapped pictures of style 3, each with its animation frame.
constexpr uint64_t kCashShowerFrame = 0x787f2e94f606855;
constexpr uint64_t kCashThreeFrame = 0xbfee3a074d9789e5;

TEST_F(CashGiftFrameTest, ShowersAfterSixtyFramesPaintTheirCoins) {
  const std::vector<CashRecord> records{{.item = 1, .x = 150, .y = 500}, {.item = 2, .x = 300, .y = 650},
                                        {.item = 3, .x = 450, .y = 560}, {.item = 4, .x = 600, .y = 700},
                                        {.item = 5, .x = 700, .y = 520}, {.item = 6, .x = 250, .y = 600}};
  struct Shower {
    uint8_t style;
    uint64_t checksum;
    const char* name;
  };
  // Neither the tick nor the seed is set again between the two showers, so the second checksum
  // also depends on the first shower having run before it.
  for (const Shower& shower :
       {Shower{1, kCashShowerFrame, "cash_shower_frame"}, Shower{3, kCashThreeFrame, "cash_three_frame"}}) {
    ASSERT_TRUE(StartCash(shower.style, CashData(records)));
    TDirectDrawSurface& back = display_.Surface();
    for (int32_t frame = 0; frame < 60; ++frame) {
      // Without clearing, coins of earlier frames would stay on the surface and enter the
      // checksum.
      back.Fill(0);
      FrameTick += 20;
      StepAndDrawCashGift(100, 100, back);
    }
    EXPECT_TRUE(SurfaceChecksumIs(back, shower.checksum, shower.name));
    // The last coin, drawn over the others, at its map point minus the view, in its frame.
    ASSERT_NE(qo_LetCashGift, nullptr);
    const TDox_CashGift& coin = *qo_LetCashGift->Coins.back();
    // Kind 7 has a single picture, so its frame number is left out and the value is 14337; a coin
    // of kind 1 in frame 2 gives 2051.
    const uint16_t expected =
        static_cast<uint16_t>((coin.Kind << 11) + (coin.Kind == 7 ? 0 : coin.Frame) + 1);
    // A coin still left of or above the view has its corner off the surface, where there is no
    // pixel to read.
    if (coin.X >= 100 && coin.Y >= 100) {
      EXPECT_EQ(Pixel(coin.X - 100, coin.Y - 100), expected);
    }
    ClearCashGift();
    StepAndDrawCashGift(0, 0, back);
  }
  // Both showers were cleared in mid-flight, and cleared coins must not turn into ground items.
  EXPECT_EQ(ground_.Count(), 0);
}

}  // namespace
