// The board games' screen objects: button feedback and strip frames on the work picture, the message
// box's lines and answers, the countdown timer and the blinking label.
#include "features/games/board_game_objects.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "media/mem_pictures.h"
#include "support/widget_fixture.h"

namespace {

// Each test drives one object by hand: Advance moves the clock, and the following Tick, BlinkStep
// or PaintAndHitTest call lets the object act on the time gone by. The three colours stand for the
// strip's frames 0, 1 and 2, so the pixel Draw returns tells which frame was painted.
constexpr uint16_t A = 0x1111, B = 0x2222, C = 0x3333;

class BoardGameObjectsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Three 2 × 1 frames of a button strip.
    UsePictures({{"strip", PictureEntry(Art({"aabbcc"}, {{'a', A}, {'b', B}, {'c', C}}))},
                 {"add004", PictureEntry(Filled(4, 4, 0x4444))}});
    ASSERT_NE(FrameCanvas, nullptr);
  }
  // The button drawn on the work picture with the pointer at (x, y); the colour left at its corner.
  uint16_t Draw(TB_SGameBtn& button, int32_t x, int32_t y) {
    // Cleared first, so that a colour left by an earlier draw cannot pass for a new one. The tests
    // place their buttons at (10, 10) to match this pixel.
    FrameCanvas->Row(10)[10] = 0;
    MouseAt(x, y);
    button.PaintAndHitTest(manager_);
    return FrameCanvas->Row(10)[10];
  }
};

TEST_F(BoardGameObjectsTest, PushButtonsFireAfterTheirFeedbackAndPlainOnesAtThePress) {
  TB_SGameBtn push(nullptr, "strip");
  push.SetBounds(10, 10, 2, 1);
  int clicks = 0;
  push.onClick = [&](TObject*, int32_t, int32_t) { ++clicks; };
  EXPECT_EQ(Draw(push, 0, 0), A);
  push.Press(0, 0);
  EXPECT_EQ(clicks, 0);
  // The limit is exclusive: at 250 ms the pressed frame still shows, and the paint at 251 ms both
  // returns to frame 0 and fires the click.
  Advance(250);
  EXPECT_EQ(Draw(push, 0, 0), B) << "pressed for 250 ms";
  EXPECT_EQ(clicks, 0);
  Advance(1);
  EXPECT_EQ(Draw(push, 0, 0), A);
  EXPECT_EQ(clicks, 1);

  TB_SGameBtn plain(nullptr, "strip");
  plain.kind = TB_SGameBtn::kPlain;
  std::vector<int32_t> args;
  plain.onClick = [&](TObject*, int32_t x, int32_t y) { args = {x, y}; };
  // No paint follows: a plain button calls onClick inside Press and hands on the press
  // coordinates.
  plain.Press(7, 8);
  EXPECT_EQ(args, (std::vector<int32_t>{7, 8}));

  push.enabled = false;
  push.Press(0, 0);
  EXPECT_FALSE(push.pending);
}

TEST_F(BoardGameObjectsTest, HighlightButtonFramesAndHover) {
  TB_SGameBtn button(nullptr, "strip");
  button.kind = TB_SGameBtn::kHighlight;
  button.SetBounds(10, 10, 2, 1);
  EXPECT_EQ(Draw(button, 0, 0), B) << "frame 1 at rest";
  EXPECT_EQ(Draw(button, 11, 10), A) << "frame 0 under the pointer";
  EXPECT_EQ(manager_.Hover(), &button);
  button.Press(0, 0);
  // The pressed frame wins over the hover frame, although the pointer is inside the bounds.
  EXPECT_EQ(Draw(button, 11, 10), C) << "frame 2 pressed";
  button.enabled = false;
  // Long enough for the press feedback to end, so frame 0 here comes from the disabled state and
  // not from the press.
  Advance(300);
  EXPECT_EQ(Draw(button, 0, 0), A) << "a disabled highlight button shows frame 0";
  button.visible = false;
  MouseAt(11, 10);
  button.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), nullptr);
}

TEST_F(BoardGameObjectsTest, MessageBoxLinesButtonsAndAnswers) {
  TB_SGameMsgForm box;
  EXPECT_EQ(box.x, 302);
  EXPECT_EQ(box.y, 228);
  std::vector<std::string> answers;
  auto record = [&](TObject*, bool ok, int32_t tag) {
    answers.push_back((ok ? "ok " : "cancel ") + std::to_string(tag));
  };
  // The 30 characters break into 19 and 11. At 8 pixels a character both lines centre on the same
  // x: 22 + 19 * 4 = 54 + 11 * 4 = 98.
  box.Show(std::string(30, 'D'), 2, 5, record);
  ASSERT_EQ(box.lines.size(), 2u);
  EXPECT_EQ(box.lines[0].text.size(), 19u);
  EXPECT_EQ(box.lines[1].text.size(), 11u);
  EXPECT_EQ(box.lines[0].x, 22);
  EXPECT_EQ(box.lines[1].x, 54);
  EXPECT_EQ(box.lines[0].y, 20);
  EXPECT_EQ(box.lines[1].y, 40);
  EXPECT_TRUE(box.okButton->visible);
  EXPECT_FALSE(box.cancelButton->visible);
  EXPECT_EQ(box.okButton->x, 302 + 74);
  box.BodyClick();
  EXPECT_TRUE(box.visible) << "a box with buttons ignores body clicks";

  // Drawn on the work picture: the frame, the lines, and it takes the mouse.
  FrameCanvas->Row(228)[302] = 0;
  MouseAt(303, 229);
  box.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), &box);
  EXPECT_EQ(FrameCanvas->Row(228)[302], 0x4444);

  box.OK();
  // Mode 1 shows both buttons, mode 2 above only OK, and mode 0 below none, where a click on the
  // body answers as OK.
  box.Show("DD", 1, 6, record);
  EXPECT_EQ(box.cancelButton->x, 302 + 113);
  EXPECT_EQ(box.okButton->x, 302 + 30);
  box.Cancel();
  box.Show("DD", 0, 7, record);
  EXPECT_FALSE(box.okButton->visible);
  box.BodyClick();
  EXPECT_FALSE(box.visible);
  EXPECT_EQ(answers, (std::vector<std::string>{"ok 5", "cancel 6", "ok 7"}));
}

TEST_F(BoardGameObjectsTest, ATimerOfOneSecondExpiresOnTheFiftyFirstTickOfTwentyMs) {
  TB_Timer timer;
  timer.tag = 3;
  std::vector<int32_t> expired;
  timer.onExpiry = [&](TObject*, int32_t tag) { expired.push_back(tag); };
  timer.SetTime(0, 0, 1, 0);
  timer.SetRunning(true);
  // Each tick takes 2 hundredths, so 50 ticks bring 100 down to 0 without expiring. The next tick
  // finds 0, reports the tag and reloads the full second.
  for (int tick = 1; tick <= 50; ++tick) {
    Advance(20);
    timer.Tick();
  }
  EXPECT_EQ(timer.remaining, 0);
  EXPECT_TRUE(expired.empty());
  Advance(20);
  timer.Tick();
  EXPECT_EQ(expired, (std::vector<int32_t>{3}));
  EXPECT_EQ(timer.remaining, 100);
  EXPECT_EQ(timer.seconds, 1);
  EXPECT_TRUE(timer.running);

  // Milliseconds short of a hundredth are dropped at every tick.
  timer.SetRemaining(100);
  // 19 ms counts as one hundredth and the other 9 ms are lost, so 190 ms take off only 10.
  for (int tick = 0; tick < 10; ++tick) {
    Advance(19);
    timer.Tick();
  }
  EXPECT_EQ(timer.remaining, 90);

  timer.SetRemainingAndReload(360000 + 6000 * 2 + 100 * 3 + 4);
  EXPECT_EQ(timer.hours, 1);
  EXPECT_EQ(timer.minutes, 2);
  EXPECT_EQ(timer.seconds, 3);
  EXPECT_EQ(timer.hundredths, 4);
  EXPECT_THROW(timer.SetTime(0, 256, 0, 0), ERangeError);
  timer.SetRunning(false);
  Advance(1000);
  timer.Tick();
  // Still 4 after both the refused SetTime, which passed 0 hundredths, and a second spent stopped.
  EXPECT_EQ(timer.hundredths, 4);
}

TEST_F(BoardGameObjectsTest, ABlinkingLabelAlternatesALittleOverHalfASecondEach) {
  TB_SGameLabel label;
  label.SetBlinking(true);
  std::string phases;
  // Frame 25 is at exactly 500 ms and does not switch; frame 26, at 520 ms, does. The wait
  // restarts at the switch without carrying the extra 20 ms, so the next one comes at frame 52.
  for (int frame = 0; frame < 60; ++frame) {
    Advance(20);
    label.BlinkStep();
    phases += label.shownPhase ? '1' : '0';
  }
  // Shown until more than 500 ms passed (the 26th frame), hidden likewise for 26 frames.
  EXPECT_EQ(phases, std::string(25, '1') + std::string(26, '0') + std::string(9, '1'));
  label.SetBlinking(false);
  label.shownPhase = false;
  Advance(2000);
  label.BlinkStep();
  EXPECT_FALSE(label.shownPhase);
}

}  // namespace
