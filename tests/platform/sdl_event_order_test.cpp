// The main window over SDL (on SDL's off-screen video driver): the events that arrive while the message
// loop waits reach the game in the order they came, so that a click gives the focus before the keys
// typed right after it, and a key's press comes before the text it types.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine_facts.h"
#include "platform/main_window_host.h"
#include "support/null_main_window_host.h"

namespace {

// The events as the game receives them, one line each.
class EventOrderRecorder : public TNullWindowEvents {
 public:
  void KeyDown(uint16_t key, uint8_t /*shift*/) override {
    lines.push_back("key down " + std::to_string(key));
  }
  void KeyUp(uint16_t key, uint8_t /*shift*/) override { lines.push_back("key up " + std::to_string(key)); }
  void CharTyped(char gbByte) override { lines.push_back(std::string("char ") + gbByte); }
  void MouseDown(int32_t button, uint8_t /*shift*/, int32_t x, int32_t y) override {
    lines.push_back("mouse down " + std::to_string(button) + " " + std::to_string(x) + " " +
                    std::to_string(y));
  }
  void MouseUp(int32_t button, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) override {
    lines.push_back("mouse up " + std::to_string(button));
  }
  std::vector<std::string> lines;
};

class SdlEventOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHeadless_ = Machine().headless;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Machine().headless = false;
  }
  void TearDown() override {
    host.reset();
    Machine().headless = savedHeadless_;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  }

  // The main window's SDL id.
  static Uint32 MainWindowId() {
    for (Uint32 id = 1; id < 64; ++id) {
      if (SDL_GetWindowFromID(id)) return id;
    }
    return 0;
  }

  std::unique_ptr<TMainWindowHost> host;

 private:
  bool savedHeadless_ = false;
};

TEST_F(SdlEventOrderTest, EventsThatEndAWaitKeepTheirOrder) {
  host = OpenMainWindowHost(false);
  ASSERT_TRUE(host->HasDisplay()) << SDL_GetError();
  const Uint32 id = MainWindowId();
  ASSERT_NE(id, 0u);
  EventOrderRecorder before;
  host->PumpEvents(before);  // what the window's opening queued

  // A click, then at once a typed "h": its press, its text and its release.
  SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN,
                             .windowID = id,
                             .button = SDL_BUTTON_LEFT,
                             .clicks = 1,
                             .x = 120,
                             .y = 340}};
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  SDL_Event keyDown{.key = {.type = SDL_KEYDOWN, .windowID = id, .keysym = {.scancode = SDL_SCANCODE_H}}};
  SDL_Event keyUp = keyDown;
  keyUp.type = SDL_KEYUP;
  SDL_Event typed{.text = {.type = SDL_TEXTINPUT, .windowID = id}};
  std::strcpy(typed.text.text, "h");
  for (SDL_Event* event : {&press, &release, &keyDown, &typed, &keyUp}) ASSERT_EQ(SDL_PushEvent(event), 1);

  // The loop may wait more than once before it pumps.
  host->WaitForEvents(50);
  host->WaitForEvents(50);
  EventOrderRecorder events;
  host->PumpEvents(events);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"mouse down 0 120 340", "mouse up 0", "key down 72",
                                                    "char h", "key up 72"}));
}

}  // namespace
