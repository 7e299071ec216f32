// A hostile server's long texts against the stage controller on its real link, with the windows drawn
// every tick onto the 800 x 600 display: a quiz question (189/66), an organisation's name in the merge
// question (173/11), a daily notice (20/1) and a chat line (4), each of 60,000 bytes. Every tick (the
// messages' handling and the frame drawn after it) costs what its windows show: the texts stop at their
// windows, and the longest tick (printed: 8-10 ms of the thread's processor time on a development machine,
// against some 300 ms when the whole texts were drawn) stays far below a bound that a slow or loaded
// machine under the sanitizers also keeps. Speed itself is the benchmarks' business.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "common/format.h"
#include "features/kit/normal_form.h"
#include "hud/note_form.h"
#include "link/server_link.h"
#include "media/glyph_files.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "shell/game_set.h"
#include "support/byte_builder.h"
#include "support/error_log_capture.h"
#include "support/glyph_file_writer.h"
#include "support/scoped_global.h"
#include "support/scripted_link.h"
#include "support/scripted_server.h"
#include "support/world_handler_test.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

constexpr size_t kLongTextBytes = 60000;
// A bound for a machine many times slower than a development one, still below a whole text's tick.
constexpr double kLongTextTickMs = 150.0;
constexpr int32_t kLongTextGmId = 200;  // a game master's id: its lines need no known sender

// 60,000 bytes of GB characters, each pair another one as far as the level-one characters go, so that
// no glyph cache can hold what a whole text would show.
std::string LongGbText() {
  std::string text;
  for (size_t i = 0; text.size() < kLongTextBytes; ++i) {
    text += static_cast<char>(0xB0 + i / 94 % 39);
    text += static_cast<char>(0xA1 + i % 94);
  }
  return text;
}

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class LongServerTextsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    savedMachine = Machine();
    Machine().headless = true;
    Machine().rgb555Display = false;
    // Every glyph inked, as a real font's are: each one drawn shows, and each costs its rendering.
    WriteGlyphFiles(h.root, 0, GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(1),
                    GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(2));
    display.Initialize(800, 600);
    GlyphChineseType = 0;
    LoadGlyphFiles();
    MakeTextRenderer(display.DDraw(), 0);
    // The chat panel at the right edge, apart from the quiz box's left column and the merge question.
    note.SetBounds(520, 64, 280, 368);
    manager.AddWindow(&note);
    manager.AddWindow(&question);
    note.SetVisible(true);

    link = qo_Commute;
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(ConnectPastFirstReply(*link, h, server));
  }
  void TearDown() override {
    if (Mox_NormalForm != nullptr) Mox_NormalForm->CloseForm();
    manager.RemoveWindow(&question);
    manager.RemoveWindow(&note);
    FreeTextRenderer();
    FreeGlyphFiles();
    display.Finalize();
    Machine() = savedMachine;
    WorldHandlerTest::TearDown();
  }

  // The four messages, each with `text` where the server puts its text.
  void SendAll(const std::string& text) {
    server.Send(189, "\x42" + Le16(7) + Le8(0) + text);
    server.Send(173, "\x0B" + Le16(30) + Le32(kWorldOwnId + 1) + text);
    server.Send(20, "\x01" + text);
    server.Send(4, Le8(1) + Le32(kLongTextGmId) + Le8(0) + text);
  }

  // One tick: the server's bytes read, the stage pumped, the windows drawn onto a cleared back surface.
  // Its processor time in ms.
  double Tick() {
    const double start = ThreadCpuMs();
    server.Poll();
    h.Tick();
    display.Surface().Fill(0);
    manager.StartFrame();
    manager.DrawWindows();
    return ThreadCpuMs() - start;
  }

  // Whether any pixel of the rectangle of the back surface was drawn on.
  bool DrawnIn(const TRect& r) {
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
      for (int32_t x = r.Left; x < r.Right; ++x) {
        if (display.Surface().Row(y)[x] != 0) return true;
      }
    }
    return false;
  }

  ErrorLogCapture log;
  NoticeRecordingHud hud;
  MachineFacts savedMachine;
  TDXDraw display;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TDXDraw> displayScope{DXDraw, &display};
  Tqo_NoteForm note;
  ScopedGlobal<Tqo_NoteForm> noteScope{qo_NoteForm, &note};
  ScriptedServer server;
  Tqo_Commute* link = nullptr;
};

TEST_F(LongServerTextsTest, SixtyThousandByteTextsCostWhatTheirWindowsShow) {
  h.gameSet->OrgMergeSwitch = 1;
  // Short texts first: what a first use loads once (conversion tables, caches) is not a long text's cost.
  SendAll(GB("短文"));
  for (int i = 0; i < 10; ++i) Tick();
  ASSERT_NE(Mox_NormalForm, nullptr) << "the quiz box opened";
  ASSERT_TRUE(question.visible) << "the merge question is asked";

  const std::string text = LongGbText();
  SendAll(text);
  const auto wallStart = std::chrono::steady_clock::now();
  double longest = 0;
  int32_t ticks = 0;
  bool quizShown = false;
  bool quizSpilled = false;
  // Six seconds of ticks: the quiz box shows its question for its five, the merge question stays.
  for (; ticks < 300; ++ticks) {
    longest = std::max(longest, Tick());
    if (Mox_NormalForm != nullptr && Mox_NormalForm->question.text.size() > kLongTextBytes) {
      quizShown = true;
      // Below the quiz box, where its lines start, left of the merge question and the chat panel:
      // nothing but text that ran out of its box could land there.
      quizSpilled = quizSpilled || DrawnIn(TRect{172, 160, 300, 600});
    }
  }
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("long texts: %d ticks, longest tick %.1f ms of processor time, %.1f ms by the clock in all\n",
              ticks, longest, wallMs);
  EXPECT_TRUE(quizShown) << "the long question reached the quiz box";
  EXPECT_FALSE(quizSpilled) << "the quiz question stops at its box";
  EXPECT_EQ(Mox_NormalForm, nullptr) << "the countdown closed the quiz box";
  EXPECT_NE(question.text.find(text), std::string::npos) << "the merge question holds the whole name";
  // The merge question stops at its box, and so does the chat log's text.
  EXPECT_FALSE(DrawnIn(TRect{question.left, question.top + question.height, question.left + 180, 600}));
  EXPECT_FALSE(DrawnIn(TRect{note.left, note.top + note.height, 800, 600}));
  EXPECT_LE(note.LineCount(), Tqo_NoteForm::kCapacity);
  EXPECT_LT(longest, kLongTextTickMs);
  EXPECT_EQ(log.Text().find("message "), std::string::npos) << log.Text();
}

}  // namespace
