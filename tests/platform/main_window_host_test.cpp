// The platform's main window: the picture's place in a window and the mapping of mouse positions, the
// display timer, the message loop under the null backend, and questions answered without a display.
#include "platform/main_window_host.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/clock.h"
#include "platform/dx_timer.h"
#include "platform/end_signal.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "support/null_main_window_host.h"

TEST(MainWindowHostTest, ThePictureIsScaledToFitAndMousePositionsMapBack) {
  struct Case {
    int32_t w, h;    // window
    int32_t wx, wy;  // point in the window
    TPictureRect rect;
    int32_t px, py;  // point in the picture
  };
  const Case cases[] = {
      {800, 600, 799, 599, {0, 0, 800, 600}, 799, 599},
      {1600, 1200, 1599, 1, {0, 0, 1600, 1200}, 799, 0},
      {1920, 1080, 960, 540, {240, 0, 1440, 1080}, 400, 300},
      {1920, 1080, 100, 500, {240, 0, 1440, 1080}, 0, 277},      // left of the picture: its edge
      {1920, 1080, 1800, 1079, {240, 0, 1440, 1080}, 799, 599},  // right of it
      {800, 1000, 400, 50, {0, 200, 800, 600}, 400, 0},
  };
  for (const Case& c : cases) {
    const TPictureRect r = PictureRectInWindow(c.w, c.h);
    EXPECT_EQ(r.x, c.rect.x);
    EXPECT_EQ(r.y, c.rect.y);
    EXPECT_EQ(r.w, c.rect.w);
    EXPECT_EQ(r.h, c.rect.h);
    int32_t px = -1, py = -1;
    WindowPointToPicture(c.w, c.h, c.wx, c.wy, px, py);
    EXPECT_EQ(px, c.px) << c.w << "x" << c.h;
    EXPECT_EQ(py, c.py) << c.w << "x" << c.h;
  }
}

TEST(MainWindowHostTest, TheTimerRunsWheneverItsIntervalHasPassed) {
  FakeClock clock;
  SetClockSource(&clock);
  TDXTimer timer;
  int runs = 0;
  timer.OnTimer = [&] { ++runs; };
  EXPECT_FALSE(timer.DoIdle());  // disabled
  EXPECT_EQ(timer.MsUntilDue(), 20u);
  timer.Enabled = true;
  EXPECT_TRUE(timer.DoIdle());
  clock.Advance(19);
  EXPECT_FALSE(timer.DoIdle());
  EXPECT_EQ(timer.MsUntilDue(), 1u);
  clock.Advance(1);
  EXPECT_TRUE(timer.DoIdle());
  clock.Advance(45);  // late: runs once, and the next interval counts from now
  EXPECT_TRUE(timer.DoIdle());
  EXPECT_FALSE(timer.DoIdle());
  EXPECT_EQ(runs, 3);
  SetClockSource(nullptr);
}

TEST(MainWindowHostTest, TheLoopEndsAfterItsTicksOrItsTimeOrWhenTerminated) {
  FakeClock clock;
  SetClockSource(&clock);
  std::unique_ptr<TMainWindowHost> host = MakeNullWindowHost();
  TNullWindowEvents events;
  TDXTimer timer;
  timer.Enabled = true;
  {
    TMessageLoop loop;
    loop.Run(*host, events, timer, TRunLimits{10, 0});
    EXPECT_EQ(loop.Ticks(), 10u);
  }
  {
    const uint64_t start = clock.MonotonicMs();
    TMessageLoop loop;
    loop.Run(*host, events, timer, TRunLimits{0, 1000});
    EXPECT_EQ(clock.MonotonicMs() - start, 1000u);
    EXPECT_EQ(loop.Ticks(), 50u);
  }
  {
    TMessageLoop loop;
    timer.OnTimer = [&] {
      if (loop.Ticks() == 2) loop.Terminate();
    };
    loop.Run(*host, events, timer);
    EXPECT_EQ(loop.Ticks(), 3u);
  }
  SetClockSource(nullptr);
}

TEST(MainWindowHostTest, AnEndSignalReachesTheWindowOnceAsItsCloseRequest) {
  // The window closes by its own rules: here the second close request is the one that ends the loop.
  struct Window : TNullWindowEvents {
    void CloseRequested() override {
      if (++closeRequests == 2) loop->Terminate();
    }
    TMessageLoop* loop = nullptr;
    int closeRequests = 0;
  };
  FakeClock clock;
  SetClockSource(&clock);
  std::unique_ptr<TMainWindowHost> host = MakeNullWindowHost();
  TDXTimer timer;
  timer.Enabled = true;
  InstallEndSignal();
  TMessageLoop loop;
  Window window;
  window.loop = &loop;
  timer.OnTimer = [&] {
    if (loop.Ticks() == 3) ::raise(SIGTERM);
  };
  loop.Run(*host, window, timer, TRunLimits{20, 0});
  EXPECT_TRUE(ProgramEndRequested()) << "the signal was caught, not fatal";
  EXPECT_EQ(window.closeRequests, 1);
  EXPECT_EQ(loop.Ticks(), 20u) << "the window decides when it closes";
  ClearProgramEndRequest();
  SetClockSource(nullptr);
}

TEST(MainWindowHostTest, QuestionsWithoutADisplayTakeTheScriptedAnswerOrTheDefault) {
  const bool headless = Machine().headless;
  Machine().headless = true;
  EXPECT_EQ(AskMessageBox("q", "", {"yes", "no"}, 1), 1);
  std::vector<std::string> seen;
  MessageBoxAnswer = [&](const std::string& text, const std::vector<std::string>& buttons) {
    seen = buttons;
    seen.push_back(text);
    return 0;
  };
  EXPECT_EQ(AskMessageBox("q", "", {"yes", "no"}, 1), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"yes", "no", "q"}));
  MessageBoxAnswer = [](const std::string&, const std::vector<std::string>&) { return 7; };
  EXPECT_EQ(AskMessageBox("q", "", {"yes", "no"}, 1), 1);  // out of range: the default
  MessageBoxAnswer = nullptr;
  Machine().headless = headless;
}
