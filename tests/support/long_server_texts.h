// A hostile server's long texts against the stage controller on its real link, with the windows drawn
// every tick onto the 800 x 600 display: a quiz question (189/66), an organisation's name in the merge
// question (173/11), a daily notice (20/1) and a chat line (4), each of 60,000 bytes (or short, for a
// reference), played tick by tick. The test of these texts and their benchmark share it; the end-to-end
// run of the real client sends the same messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hud/note_form.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "support/error_log_capture.h"
#include "support/scoped_global.h"
#include "support/scripted_server.h"
#include "support/world_handler_test.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

class Tqo_Commute;

class LongServerTexts : public WorldHandlerTest {
 public:
  static constexpr size_t kLongTextBytes = 60000;
  // Six seconds of ticks: the quiz box shows its question for its five, the merge question stays.
  static constexpr int32_t kPlayTicks = 300;
  static constexpr int32_t kGmId = 200;  // the chat line's sender, a game master: it needs no known sender

  // One tick's time in ms, by the wall clock and by the thread's processor time.
  struct TickTime {
    double wallMs = 0;
    double cpuMs = 0;
  };

  // 60,000 bytes of GB characters, each pair another one as far as the level-one characters go, so that
  // no glyph cache can hold what a whole text would show.
  static std::string LongGbText();
  // A short text of the same messages, for the reference.
  static const std::string& ShortText();
  // One of the four messages: its type and its body.
  struct ServerText {
    uint8_t type;
    std::string body;
  };
  // The four messages, each with `text` where the server puts its text.
  static std::vector<ServerText> Messages(const std::string& text);

  // The world entered, every glyph inked (as a real font's are: each one drawn shows, and costs its
  // rendering), the chat panel and the merge question on the window manager, the organisation merge
  // switched on and the link brought up against the scripted server (`Connected` says whether it is).
  void SetUp() override;
  void TearDown() override;
  bool Connected() const { return connected_; }

  // The short texts sent and ten ticks run, so that what a first use loads once (conversion tables,
  // caches, the quiz box itself) is not a text's cost: the quiz box is then open and the merge question
  // asked.
  void OpenWithShortTexts();
  // The four messages with `text` sent.
  void SendAll(const std::string& text);
  // One tick: the server's bytes read, the stage pumped, the windows drawn onto a cleared back surface.
  TickTime Tick();
  // The four messages with `text`, then kPlayTicks ticks with `afterTick` (untimed) after each: their times.
  std::vector<TickTime> Play(const std::string& text, const std::function<void()>& afterTick = {});
  // Whether any pixel of the rectangle of the back surface was drawn on.
  bool DrawnIn(const TRect& r);

  ErrorLogCapture log;
  NoticeRecordingHud hud;
  TDXDraw display;
  Tqo_MenuHandler manager;
  Tqo_NoteForm note;
  ScriptedServer server;
  Tqo_Commute* link = nullptr;

 private:
  MachineFacts savedMachine_;
  ScopedGlobal<Tqo_MenuHandler> managerScope_{qo_MenuHandler, &manager};
  ScopedGlobal<TDXDraw> displayScope_{DXDraw, &display};
  ScopedGlobal<Tqo_NoteForm> noteScope_{qo_NoteForm, &note};
  bool connected_ = false;
};
