// The modal boxes' own window, opened on SDL's off-screen video driver: it shows pictures of its size
// and turns the window's events into dialog events, leaving other windows' events out.
#include "platform/dialog_window.h"
#include "platform/end_signal.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display_surfaces.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"

namespace {

class DialogWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHeadless_ = Machine().headless;
    Machine().headless = false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  void TearDown() override {
    Machine().headless = savedHeadless_;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  }
  bool savedHeadless_ = false;
};

// The id of the one window open.
Uint32 OpenWindowId() {
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_GetWindowFromID(id)) return id;
  }
  return 0;
}

TEST_F(DialogWindowTest, EventsOfTheBoxComeBackAsDialogEventsAndOthersAreDropped) {
  std::unique_ptr<TDialogWindow> window = OpenDialogWindow(320, 200, "box");
  ASSERT_TRUE(window) << SDL_GetError();
  const Uint32 id = OpenWindowId();
  ASSERT_NE(id, 0u);

  TDirectDraw ddraw;
  TDirectDrawSurface picture(ddraw);
  picture.SetSize(320, 200);
  picture.Fill(0xF800);
  window->Present(picture);  // shown without complaint; a picture of another size is ignored
  TDirectDrawSurface other(ddraw);
  other.SetSize(10, 10);
  window->Present(other);

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = id + 1;  // another window's
  e.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&e);
  e.button.windowID = id;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 30;
  e.button.y = 40;
  SDL_PushEvent(&e);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = id;
  key.key.keysym.scancode = SDL_SCANCODE_RETURN;
  key.key.keysym.mod = KMOD_LSHIFT;
  SDL_PushEvent(&key);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = id;
  wheel.wheel.y = -2;
  SDL_PushEvent(&wheel);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  TDialogEvent got;
  ASSERT_TRUE(window->WaitEvent(got, 100));
  EXPECT_EQ(got.kind, TDialogEvent::MouseDown);
  EXPECT_EQ(got.button, 1);
  EXPECT_EQ(got.x, 30);
  EXPECT_EQ(got.y, 40);
  ASSERT_TRUE(window->WaitEvent(got, 100));
  EXPECT_EQ(got.kind, TDialogEvent::KeyDown);
  EXPECT_EQ(got.key, kVkReturn);
  EXPECT_EQ(got.shift, kShiftBit);
  ASSERT_TRUE(window->WaitEvent(got, 100));
  EXPECT_EQ(got.kind, TDialogEvent::Wheel);
  EXPECT_EQ(got.wheel, -2);
  ASSERT_TRUE(window->WaitEvent(got, 100));
  EXPECT_EQ(got.kind, TDialogEvent::Close);
  // The application's quit is meant for the program: it is kept for the main loop.
  EXPECT_TRUE(ProgramEndRequested());
  ClearProgramEndRequest();
  EXPECT_FALSE(window->WaitEvent(got, 10));
}

TEST_F(DialogWindowTest, NoWindowOpensUnderTheNullBackend) {
  Machine().headless = true;
  EXPECT_FALSE(OpenDialogWindow(320, 200, "box"));
}

}  // namespace
