// Every registered window opens, draws, closes and is destroyed under the null backend; on the demo's
// interface pictures every one of them, and the HUD's main buttons, draws pixels of its own.
#include "ui/window_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/organisations/team_portrait_strip.h"
#include "features/social/chat_settings.h"
#include "hud/choice_forms.h"
#include "hud/sys_buttons.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "scene/greeting_card.h"
#include "support/demo_installation.h"
#include "support/interface_picture_census.h"
#include "support/scoped_global.h"
#include "tools/special_form.h"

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

// A window made on demand into its global: `make` makes one more (into the global when `named`),
// `named` tells which window the global names.
struct TGlobalWindow {
  const char* name;
  std::function<Tqo_GrBasic*(bool named)> make;
  std::function<const Tqo_GrBasic*()> named;
};

template <typename TWindow, TWindow*& global>
TGlobalWindow GlobalWindow(const char* name) {
  return {name,
          [](bool named) -> Tqo_GrBasic* {
            auto* window = new TWindow;
            if (named) global = window;
            return window;
          },
          [] { return static_cast<const Tqo_GrBasic*>(global); }};
}

// The world's end frees whatever windows are left through the window manager's list: a window made on
// demand (and freed by no close of its own) then empties its global, so that the next world entry makes
// it afresh rather than using a freed one; a window of the kind that the global does not name leaves it.
TEST_F(WindowFactoryTest, AWindowFreedThroughTheManagerEmptiesItsGlobal) {
  const TGlobalWindow cases[] = {
      GlobalWindow<TLir_GroupPicForm, Lir_GroupPicForm>("team portrait strip"),
      GlobalWindow<Tqo_InpowerForm, qo_InpowerForm>("inner force ratio"),
      GlobalWindow<Tqo_NewInfoForm, qo_NewInfoForm>("new player information"),
      GlobalWindow<TDox_ChannelHotKey, Dox_ChannelHotKey>("channel hot keys"),
      GlobalWindow<Tqo_SpecialForm, qo_SpecialForm>("special switches"),
      GlobalWindow<TZeb_ReadBeatifyCard, Zeb_ReadBeatifyCard>("greeting card"),
  };
  for (const TGlobalWindow& c : cases) {
    SCOPED_TRACE(c.name);
    Tqo_GrBasic* kept = c.make(true);
    Tqo_GrBasic* other = c.make(false);
    manager_.AddWindow(kept);
    manager_.AddWindow(other);
    delete manager_.Window(1);
    EXPECT_EQ(c.named(), kept);
    delete manager_.Window(0);
    EXPECT_EQ(c.named(), nullptr);
    EXPECT_EQ(manager_.WindowCount(), 0);
  }
}

// The pixels of the back surface that are not black: what one window drew onto a black surface (the
// control panel's rectangle lies below the screen; it draws above its top).
int32_t InkedPixels() {
  const TDirectDrawSurface& back = DXDraw->Surface();
  int32_t ink = 0;
  for (int32_t y = 0; y < back.Height(); ++y) {
    const uint16_t* row = back.Row(y);
    for (int32_t x = 0; x < back.Width(); ++x) ink += row[x] != 0 ? 1 : 0;
  }
  return ink;
}

// Windows that draw nothing of their own when merely shown: the toolkit's bases and plain forms, which
// have no picture (their features give them one), and windows that draw once given their content.
bool DrawsOnlyWithContent(const std::string& name) {
  static const std::set<std::string> kNames = {
      "TDox_Form", "Tqo_Form", "Tqo_PopForm", "Tmav_FloatForm", "TB_ItemGrid", "Tqo_AddButton",
      // a film's frames, the hint's and the choice box's lines, the social text input's editor
      "TB_JPGAnim", "TMox_ShowHint", "TMox_SelectForm", "Tfy_TextInputForm",
      // the important-message ticker draws only the announcements' text
      "Tmav_ImportantMes",
      // the team portrait strip draws only while the own person is in a team
      "TLir_GroupPicForm",
      // the archived-letter list draws only while its write window's archive flag is on
      "Tmav_MailListForm",
      // the treasure-box picture ends 2.4 s after it is made (these windows are all made first)
      "TZeb_ShowBmp"};
  return kNames.count(name) != 0;
}

TEST_F(WindowFactoryTest, OnTheDemoPicturesEveryWindowAndMainButtonDrawsPixelsOfItsOwn) {
  const std::unique_ptr<Tqo_CachePicDB> store = PictureStoreOf(DemoInterfacePictures(), display_.DDraw());
  const ScopedGlobal<Tqo_CachePicDB> storeSlot(qo_CachePicDB, store.get());
  std::vector<std::pair<std::string, Tqo_GrBasic*>> windows;
  for (int32_t index = 0; index < Tqo_SysButton::kButtons; ++index)
    windows.emplace_back("Tqo_SysButton " + std::to_string(index), new Tqo_SysButton(index));
  for (const TWindowFactory& factory : WindowFactories())
    windows.emplace_back(factory.name, factory.create());
  for (const auto& [name, window] : windows) {
    SCOPED_TRACE(name);
    manager_.AddWindow(window);
    manager_.QueueShow(window);
    manager_.FlushQueues();
    clock_.Advance(500);
    FrameTick = MillisecondsSinceStart();
    display_.Surface().Fill(0);
    manager_.StartFrame();
    manager_.DrawWindows();
    if (!DrawsOnlyWithContent(name)) {
      EXPECT_GT(InkedPixels(), 0) << "at " << window->left << "," << window->top << " size " << window->width
                                  << " x " << window->height;
    }
    manager_.QueueHide(window);
    manager_.QueueFree(window);
    manager_.FlushQueues();
    // The store's use counters age once a frame, as in the main loop: after a few frames the pictures of
    // the window gone leave room in the store's pool for the next.
    for (int frame = 0; frame < 4; ++frame) store->AgeCaches();
  }
}

}  // namespace
