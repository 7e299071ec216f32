// The number lottery's draw animation on the fake clock: seven balls revealed in turn, the result posted
// 3000 ms after the last and both windows hidden; a click posts the whole result and frees them; a battle
// hides them at once; a new draw replaces them; the frame as it was checked by eye; and the ticket list
// with its own endings.
#include "features/commerce/lottery_draw_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/lottery_prize_form.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/hex_bytes.h"
#include "support/lottery_listing_rows.h"
#include "support/null_battle_services.h"
#include "support/null_hud_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"
#include "ui/frame_animation.h"
#include "ui/row_list_box.h"

namespace {

// Keeps the chat lines in the order they are posted, so a test can check both the text and how
// often the result was sent.
class DrawChatLog : public TNullHudServices {
 public:
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool /*checkLinks*/) override {
    // Puts kind and value in front of the text, so that comparing one string checks all three. A
    // line of kind 12 with value -1 begins "12 -1 ".
    lines.push_back(Format("%d %d ", kind, value) + text);
  }
  std::vector<std::string> lines;
};

// Lets a test start a battle between two frames by setting a flag. It starts out false, so the
// draw can run undisturbed.
class DrawBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return inBattle; }
  bool inBattle = false;
};

// A strip of `frames` frames of w × h, frame f filled with `base` + f.
MrgFixtureEntry DrawStrip(const char* name, int32_t w, int32_t h, int32_t frames, uint16_t base) {
  // Builds the strip row by row, as one picture with the frames side by side. x / w is the frame a
  // column belongs to: with w = 25, column 30 lies in frame 1 and gets base + 1. A pixel read back
  // from the screen thus tells which frame was drawn there.
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w * frames; ++x) pixels.push_back(static_cast<uint16_t>(base + x / w));
  return {name, MakePicture16Entry(w * frames, h, pixels)};
}

// Six numbers and then the special one: 3, 8, 15, 22, 30, 31 and 7. Result() spells out the same
// values, so the two must be changed together.
const std::string kDrawNumbers = HexBytes("03 08 0F 16 1E 1F 07");

class LotteryDrawAnimTest : public DisplayBench {
 protected:
  // The glyph files are written before the display is opened on the same directory, and the
  // pictures are in place before the animation is made. The draw number is 12.
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    // The pixel checks rely on lote_k1: number n is drawn from its frame n, whose colour is 0xF800
    // + n. The sizes, frame counts and colours of these strips also feed the frame checksum.
    UsePictures({DrawStrip("lote10", 199, 172, 1, 0x2104), DrawStrip("lote_k1", 25, 24, 50, 0xF800),
                 DrawStrip("lote07", 84, 63, 10, 0x07E0), DrawStrip("lote09", 35, 35, 8, 0x0010),
                 DrawStrip("lote08", 37, 24, 1, 0xFFE0)});
    live.OpenLotteryAnimation();
    live.StartLotteryAnimation(12, kDrawNumbers);
    ASSERT_NE(B_LotteryAnim, nullptr);
    ASSERT_NE(B_DataForm, nullptr);
  }
  // The windows are closed and flushed out of the manager before the display goes. This also runs
  // after the click test, where both window pointers are already null, so CloseLotteryAnim must
  // accept that.
  void TearDown() override {
    CloseLotteryAnim();
    manager_.FlushQueues();
    CloseDisplay();
  }
  // One 20 ms frame of the game loop.
  void Frame() {
    // The clock moves only here, so three seconds of waiting are 150 calls and take no real time.
    // The queues are flushed last, after the windows have been drawn.
    FrameTick += 20;
    manager_.StartFrame();
    display_.Surface().Fill(0);
    manager_.DrawWindows();
    manager_.FlushQueues();
  }
  // Frames until the condition holds (at most a minute of them); false when it never did.
  template <typename Condition>
  bool FramesUntil(Condition condition) {
    // 3000 frames of 20 ms are the minute allowed. The condition is tested before each frame, so
    // nothing is drawn if it already holds, and once more after the loop, because the last frame
    // may have fulfilled it.
    for (int32_t i = 0; i < 3000; ++i) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }
  // A 0 in Revealed stands for a ball that is still to come, so the count is that of the non-zero
  // entries.
  int32_t RevealedCount() const {
    int32_t n = 0;
    for (const uint8_t number : B_LotteryAnim->Revealed) n += number != 0 ? 1 : 0;
    return n;
  }
  // The two chat lines of a finished draw. The leading 12 is the chat kind; the draw number is the
  // 12 inside the text, which StartLotteryAnimation was given in SetUp.
  std::vector<std::string> Result() const {
    return {"12 -1 " + GB("乐透讯息:第12期乐透彩开奖结果"), "12 -1 3,8,15,22,30,31," + GB("特别号:") + "7"};
  }

  // chat and battle are declared before the slots that publish them, so the slots are destroyed
  // first and no global is left in use with a destroyed object behind it.
  ScratchDir root_;
  TCommerceLive live;
  DrawChatLog chat;
  DrawBattle battle;
  ScopedGlobal<THudServices> chatSlot{HudServices, &chat};
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
};

// Checked by eye: the frame, the first two numbers (3 and 8) in their result cells, the machine mixing
// above the frame and the third ball rolling below it, just past the third point of its path.
constexpr uint64_t kThirdBallFrame = 0xd2dadd1fe21e536f;

TEST_F(LotteryDrawAnimTest, SevenBallsAreRevealedAndTheResultFollowsThreeSecondsLater) {
  TB_LotteryAnim* anim = B_LotteryAnim;
  EXPECT_TRUE(live.LotteryAnimationVisible());
  EXPECT_FALSE(manager_.modal) << "the animation is shown without modality";
  EXPECT_TRUE(B_DataForm->visible);

  // Ball tags count from 0, so tag 2 is the third ball. Tag, visibility and path point together
  // pick one exact frame, which a checksum needs: a frame earlier or later, the ball stands
  // elsewhere. Two numbers are revealed by then, as a ball that is still rolling does not count.
  ASSERT_TRUE(
      FramesUntil([&] { return anim->ball->tag == 2 && anim->ball->visible && anim->ball->pathIndex == 3; }));
  EXPECT_EQ(RevealedCount(), 2);
  EXPECT_TRUE(SurfaceChecksumIs(display_.Surface(), kThirdBallFrame, "lottery_third_ball"));

  ASSERT_TRUE(FramesUntil([&] { return anim->Finished; }));
  EXPECT_EQ(anim->Revealed, anim->Drawn);
  // The special number is 7, so its cell shows frame 7 of lote_k1, colour 0xF807.
  EXPECT_EQ(Pixel(320 + 165, 170 + 135), 0xF800 + 7) << "the special number's cell";
  // The result cells are 25 pixels apart. Index 5 is the sixth number, 31, so x is 320 + 10 + 125
  // = 455 and the colour 0xF800 + 31.
  EXPECT_EQ(Pixel(320 + 10 + 25 * 5, 170 + 135), 0xF800 + 31);
  const uint32_t finishedAt = anim->FinishedAt;
  EXPECT_TRUE(chat.lines.empty());

  // Time is seen only once a frame, so the result comes with the first frame that is more than
  // CloseDelay after the finish. The two bounds allow exactly one frame of 20 ms for that.
  ASSERT_TRUE(FramesUntil([&] { return !chat.lines.empty(); }));
  EXPECT_GT(FrameTick - finishedAt, anim->CloseDelay);
  EXPECT_LE(FrameTick - finishedAt, anim->CloseDelay + 20);
  EXPECT_EQ(chat.lines, Result());
  EXPECT_FALSE(anim->visible);
  EXPECT_FALSE(B_DataForm->visible);
  EXPECT_EQ(B_LotteryAnim, anim) << "a hidden animation stays until the next draw";
  // The hidden animation still exists and its delay is long over, so further frames would repeat
  // the lines if posting depended on the time alone.
  for (int32_t i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(chat.lines.size(), 2u) << "posted once";
}

TEST_F(LotteryDrawAnimTest, AClickWhileTheThirdBallMixesPostsTheWholeResultAndFreesBothWindows) {
  ASSERT_TRUE(FramesUntil([&] { return B_LotteryAnim->ball->tag == 2; }));
  EXPECT_EQ(RevealedCount(), 2);
  // Only two balls are revealed here, yet the full result is expected, so the text must come from
  // the drawn numbers and not from the revealed ones. It is posted within the click, with no frame
  // in between.
  B_LotteryAnim->MouseDown({}, 400, 250);
  EXPECT_EQ(chat.lines, Result());
  // Both pointers are null as soon as the click returns, before the queues are flushed. Code that
  // runs after a click must not go on using a pointer it took earlier.
  EXPECT_EQ(B_LotteryAnim, nullptr);
  EXPECT_EQ(B_DataForm, nullptr);
  manager_.FlushQueues();
  // The query has to cope with a missing animation and answer false.
  EXPECT_FALSE(live.LotteryAnimationVisible());
}

// One frame runs in peace, then a single frame with the battle flag set must both post and hide.
// Unlike after a click, the windows are kept, which is why they can still be asked for their
// visibility.
TEST_F(LotteryDrawAnimTest, ABattleHidesTheAnimationAtOnceAfterPostingTheResult) {
  Frame();
  battle.inBattle = true;
  Frame();
  EXPECT_EQ(chat.lines, Result());
  EXPECT_FALSE(B_LotteryAnim->visible);
  EXPECT_FALSE(B_DataForm->visible);
}

TEST_F(LotteryDrawAnimTest, ANewDrawReplacesTheAnimationAndItsTicketList) {
  // Puts rows into the first ticket list, so that the count of 0 further down proves a new list
  // and not one that was never filled.
  live.ShowAnimationPrizeList(1, 1, HexBytes("01 02 03 04 05 06"), 0);
  // Kept for its address alone. After the flush it may be compared but no longer dereferenced.
  const TB_LotteryAnim* first = B_LotteryAnim;
  Frame();
  live.OpenLotteryAnimation();
  live.StartLotteryAnimation(13, kDrawNumbers);
  manager_.FlushQueues();
  EXPECT_NE(B_LotteryAnim, nullptr);
  EXPECT_EQ(B_LotteryAnim->DrawNumber, 13);
  EXPECT_EQ(B_DataForm->list->Count(), 0);
  EXPECT_FALSE(manager_.IsRegistered(first));
  EXPECT_TRUE(manager_.IsRegistered(B_LotteryAnim));
  EXPECT_TRUE(manager_.IsRegistered(B_DataForm));
  // Replacing a running draw posts nothing, neither for the old draw nor for the new one.
  EXPECT_TRUE(chat.lines.empty());
}

TEST_F(LotteryDrawAnimTest, TheTicketListWritesTheListingsWithoutPrizesAndItsOwnEndings) {
  using Case = LotteryListingCase;
  // The smart record has 5 bytes for the preferred numbers and 48 for the others. Counting stops
  // at the first 0, so 03 00 07 gives one number and the 07 is lost, while 0B 0C 00 0D gives 11
  // and 12 without the 13.
  std::string smart = HexBytes("03 00 07 00 00 0B 0C 00 0D");
  smart.resize(53, '\0');
  // Each case holds its name, the record count, the kind, the data and the rows. In the first, 7
  // bytes hold one whole record of 6 and a remainder that is dropped. The 32 extra bytes of the
  // second would show up as prize rows if they were read. In the third, 2 + 47 bytes make one
  // record of 49, the lone 05 starts no second one, and no empty row follows.
  const std::vector<Case> cases = {
      {"computer picks cut short still end with an empty row",
       2,
       2,
       HexBytes("01 02 03 04 05 06 07"),
       {GB("您所购买的电脑选号共有") + "2" + GB("组_"), "01,02,03,04,05,06", ""}},
      {"a smart wheel counts its numbers up to the first 0 and reads no prize block",
       1,
       4,
       smart + std::string(32, '\x01'),
       {GB("您所购买的聪明包牌共有") + "1" + GB("组_"), GB("第1组号码："), GB("优先使用的号码数：1"), "03",
        GB("其他可使用的号码数：2"), "11,12", "", ""}},
      {"a direct wheel cut short ends after its last whole record",
       2,
       3,
       HexBytes("01 02") + std::string(47, '\0') + HexBytes("05"),
       {GB("您所购买的连碰包牌共有") + "2" + GB("组_"), GB("第1组有2个数字："), "01,02"}},
      {"the winners are the prize window's", 0, 6, std::string(190, '\0'), {}},
  };
  for (const Case& c : cases) {
    // The cases share one form, so the list is emptied by hand; otherwise the rows of the previous
    // case would be compared as well.
    B_DataForm->list->Clear();
    B_DataForm->AddTickets(c.count, c.kind, c.data);
    EXPECT_EQ(ListRowsOf(*B_DataForm->list), c.rows) << c.name;
  }
}

}  // namespace
