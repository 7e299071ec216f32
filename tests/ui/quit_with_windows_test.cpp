// The end of the program with a window open: every registered window, made as its feature makes it
// (with the pop-ups and side windows it registers for itself), is freed by FreeStandardWindows in either
// order of the window list, without an owner's destructor meeting a window freed before it.
#include "ui/standard_windows.h"

#include <gtest/gtest.h>

#include "common/timers.h"
#include "media/mouse_hover.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "ui/display_target.h"
#include "ui/element.h"
#include "ui/form.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

class QuitWithWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    SetClockSource(&clock_);
    display_.Initialize(800, 600);
    DXDraw = &display_;
    MakeTextRenderer(display_.DDraw(), 0);
    MouseHover = {};
  }
  void TearDown() override {
    FreeStandardWindows();
    FreeTextRenderer();
    DXDraw = nullptr;
    display_.Finalize();
    SetClockSource(nullptr);
  }

  FakeClock clock_;
  TDXDraw display_;
};

// The list reversed: what was drawn last comes first, as after raising the first window.
void ReverseWindowList(Tqo_MenuHandler& manager) {
  for (int32_t i = manager.WindowCount() - 2; i >= 0; --i) manager.windows.BringToFront(i);
}

TEST_F(QuitWithWindowsTest, EveryRegisteredWindowHeldOpenIsFreedAtTheEndInEitherListOrder) {
  ASSERT_FALSE(WindowFactories().empty());
  for (const TWindowFactory& factory : WindowFactories()) {
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(factory.name + (reversed ? " (list reversed)" : ""));
      qo_MenuHandler = new Tqo_MenuHandler;
      Tqo_GrBasic* window = factory.create();
      ASSERT_NE(window, nullptr);
      qo_MenuHandler->AddWindow(window);
      qo_MenuHandler->SetWindowVisible(window, true);
      FrameTick = MillisecondsSinceStart();
      qo_MenuHandler->StartFrame();
      qo_MenuHandler->DrawWindows();
      if (reversed) ReverseWindowList(*qo_MenuHandler);
      FreeStandardWindows();
      EXPECT_EQ(qo_MenuHandler, nullptr);
    }
  }
}

// A window that registers its pop-up before the window itself is registered (the pop-up stands first
// in the list) and frees it with itself; it notes whether the pop-up was gone before it.
struct TQuitOwningWindow : Tqo_Form {
  TQuitOwningWindow() {
    qo_MenuHandler->AddWindow(popup);
    SetWindowOwner(popup, this);
  }
  ~TQuitOwningWindow() override {
    ForgetWindowOwner(popup);
    popupFreedFirst = !qo_MenuHandler->IsRegistered(popup);
    qo_MenuHandler->RemoveWindow(popup);
    if (!popupFreedFirst) delete popup;
  }
  Tqo_GrBasic* popup = new Tqo_Form;
  static inline bool popupFreedFirst = true;
};

TEST_F(QuitWithWindowsTest, AnOwnedWindowIsLeftToItsOwnerWhereverItStands) {
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "owner first" : "pop-up first");
    qo_MenuHandler = new Tqo_MenuHandler;
    qo_MenuHandler->AddWindow(new TQuitOwningWindow);
    if (reversed) ReverseWindowList(*qo_MenuHandler);
    TQuitOwningWindow::popupFreedFirst = true;
    FreeStandardWindows();
    EXPECT_FALSE(TQuitOwningWindow::popupFreedFirst);
  }
}

}  // namespace
