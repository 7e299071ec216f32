// The tool panel's side window: on SDL's off-screen video driver its own events are queued for it (a
// double click before its press) and other windows' events are left to the main window; under the null
// backend it keeps its place and visibility.
#include "platform/side_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/machine_facts.h"

namespace {

class SideWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both tests overwrite this machine-wide flag, which picks between the SDL window and the null
    // backend, so the old value is put back in TearDown.
    savedHeadless_ = Machine().headless;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  void TearDown() override {
    Machine().headless = savedHeadless_;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  }
  bool savedHeadless_ = false;
};

// Finds the id by trying small numbers, since SDL counts window ids up from 1 and 0 means none. It
// returns the lowest open window, so it is right only while the side window is the single one
// open.
Uint32 OpenSideWindowId() {
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_GetWindowFromID(id)) return id;
  }
  return 0;
}

// Empties the queue and keeps the kinds in order; a second call straight after would return
// nothing.
std::vector<TSideEvent::Kind> Drain(TSideWindow& window) {
  std::vector<TSideEvent::Kind> kinds;
  TSideEvent event;
  while (window.TakeEvent(event)) kinds.push_back(event.kind);
  return kinds;
}

TEST_F(SideWindowTest, ItsOwnEventsAreQueuedForItAndOthersAreLeftToTheMainWindow) {
  Machine().headless = false;
  std::unique_ptr<TSideWindow> window = OpenSideWindow(565, 194, 200, 100, "panel");
  ASSERT_TRUE(window);
  const Uint32 id = OpenSideWindowId();
  ASSERT_NE(id, 0u) << SDL_GetError();

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = id;
  press.button.button = SDL_BUTTON_LEFT;
  // Two clicks mark a double click. This single SDL event becomes two queued ones, DblClick and
  // then MouseDown.
  press.button.clicks = 2;
  press.button.x = 12;
  press.button.y = 34;
  // True means the side window took the event; false leaves it for the main window.
  EXPECT_TRUE(DeliverToSideWindow(&press));
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  typed.text.windowID = id;
  std::strcpy(typed.text.text, "7");
  EXPECT_TRUE(DeliverToSideWindow(&typed));
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = id;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_TRUE(DeliverToSideWindow(&close));

  // Differs from the accepted press in the window id alone, so the refusal shows that delivery
  // goes by id.
  SDL_Event other = press;
  other.button.windowID = id + 1;
  EXPECT_FALSE(DeliverToSideWindow(&other));
  SDL_Event quit{};
  // SDL_QUIT names no window, so it is never the side window's.
  quit.type = SDL_QUIT;
  EXPECT_FALSE(DeliverToSideWindow(&quit));

  TSideEvent first;
  ASSERT_TRUE(window->TakeEvent(first));
  EXPECT_EQ(first.kind, TSideEvent::DblClick);
  EXPECT_EQ(first.x, 12);
  EXPECT_EQ(first.y, 34);
  EXPECT_EQ(Drain(*window),
            (std::vector<TSideEvent::Kind>{TSideEvent::MouseDown, TSideEvent::Text, TSideEvent::Close}));
  // Destroying the window must also end delivery to it: the same press with the same id was
  // accepted above.
  window.reset();
  EXPECT_FALSE(DeliverToSideWindow(&press));
}

TEST_F(SideWindowTest, UnderTheNullBackendItKeepsItsStateAndDrawsNothing) {
  Machine().headless = true;
  std::unique_ptr<TSideWindow> window = OpenSideWindow(565, 194, 572, 482, "panel");
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->Visible());
  window->Place(800, 10);
  window->SetVisible(true);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Left(), 800);
  EXPECT_EQ(window->Top(), 10);
  TSideEvent event;
  // Placing and showing the window queue no events under this backend.
  EXPECT_FALSE(window->TakeEvent(event));
}

}  // namespace
