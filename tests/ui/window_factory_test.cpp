// Every registered window opens, draws, closes and is destroyed under the null backend.
#include "ui/window_factory.h"

#include <gtest/gtest.h>

#include "common/timers.h"
#include "media/mouse_hover.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "ui/display_target.h"
#include "ui/element.h"
#include "ui/window_manager.h"

namespace {

class WindowFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    SetClockSource(&clock_);
    display_.Initialize(800, 600);
    DXDraw = &display_;
    MakeTextRenderer(display_.DDraw(), 0);
    qo_MenuHandler = &manager_;
    MouseHover = {};
  }
  void TearDown() override {
    qo_MenuHandler = nullptr;
    FreeTextRenderer();
    DXDraw = nullptr;
    display_.Finalize();
    SetClockSource(nullptr);
  }

  FakeClock clock_;
  TDXDraw display_;
  Tqo_MenuHandler manager_;
};

TEST_F(WindowFactoryTest, EveryRegisteredWindowOpensDrawsAndCloses) {
  ASSERT_FALSE(WindowFactories().empty());
  for (const TWindowFactory& factory : WindowFactories()) {
    SCOPED_TRACE(factory.name);
    Tqo_GrBasic* window = factory.create();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->visible);
    manager_.AddWindow(window);
    manager_.QueueShow(window);
    manager_.FlushQueues();
    EXPECT_TRUE(window->visible);
    // Two frames with the mouse over the window, so that its hover and hint paths run too.
    for (int frame = 0; frame < 2; ++frame) {
      clock_.Advance(500);
      FrameTick = MillisecondsSinceStart();
      manager_.MouseMove(0, window->left + 1, window->top + 1);
      manager_.StartFrame();
      manager_.DrawWindows();
    }
    manager_.QueueHide(window);
    manager_.FlushQueues();
    EXPECT_FALSE(window->visible);
    manager_.QueueFree(window);
    manager_.FlushQueues();
    EXPECT_EQ(manager_.WindowCount(), 0);
  }
}

}  // namespace
