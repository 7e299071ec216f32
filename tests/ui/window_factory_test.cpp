// Every registered window opens, draws, closes and is destroyed under the null backend.
#include "ui/window_factory.h"

#include <gtest/gtest.h>

#include <vector>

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

// The points where hit tests differ: a coarse grid over the window and the corners and middle of every
// element in it, each with its neighbours one pixel outside.
std::vector<TPoint> ProbePoints(Tqo_GrBasic& window) {
  std::vector<TPoint> points;
  for (int32_t y = window.top - 3; y < window.top + window.height + 3; y += 17) {
    for (int32_t x = window.left - 3; x < window.left + window.width + 3; x += 17) points.push_back({x, y});
  }
  std::vector<Tqo_GrBasic*> elements = {&window};
  for (size_t i = 0; i < elements.size(); ++i) {
    Tqo_GrBasic* element = elements[i];
    for (int32_t c = 0; c < element->children.Count(); ++c) {
      if (Tqo_GrBasic* child = element->children.Get(c)) elements.push_back(child);
    }
    const TPoint at = element == &window ? TPoint{window.left, window.top} : element->ScreenPosition();
    for (int32_t dx : {-1, 0}) {
      for (int32_t dy : {-1, 0}) {
        points.push_back({at.X + dx, at.Y + dy});
        points.push_back({at.X + element->width + dx, at.Y + element->height + dy});
      }
    }
    points.push_back({at.X + element->width / 2, at.Y + element->height / 2});
  }
  return points;
}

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
    // The hit test without drawing finds what drawing finds, wherever the mouse is.
    for (const TPoint& point : ProbePoints(*window)) {
      manager_.MouseMove(0, point.X, point.Y);
      MouseHover.widgetUnderMouse = nullptr;
      window->PaintAndHitTest(manager_);
      const TObject* drawn = manager_.Hover();
      MouseHover.widgetUnderMouse = nullptr;
      window->HitTest(manager_);
      ASSERT_EQ(manager_.Hover(), drawn) << "at " << point.X << "," << point.Y;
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
