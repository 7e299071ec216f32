// The long server texts' scenario: its world, display and link, the four messages and the timed ticks.
#include "support/long_server_texts.h"

#include <chrono>
#include <ctime>

#include "common/format.h"
#include "features/kit/normal_form.h"
#include "link/server_link.h"
#include "media/glyph_files.h"
#include "media/text_renderer.h"
#include "shell/game_set.h"
#include "support/bench_texts.h"
#include "support/byte_builder.h"
#include "support/scripted_link.h"

namespace {

// Plays four server messages carrying a chosen text over a scripted link and times each tick.
// SetUp builds the world, the glyphs and the windows before it brings up the link; SendAll sends
// the messages, and Tick reads, pumps and draws, measured by the steady clock and by the calling
// thread's processor time. TearDown restores the saved machine facts before the base class tears
// down its world.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

std::string LongServerTexts::LongGbText() {
  std::string text;
  for (size_t i = 0; text.size() < kLongTextBytes; ++i) {
    // Lead bytes run from B0 to D6 (39 values) and trail bytes from A1 to FE (94), so i = 95 gives
    // B1 A2. The pairs repeat after 39 * 94 = 3666 characters; at two bytes a round the text ends
    // at exactly 60000.
    text += static_cast<char>(0xB0 + i / 94 % 39);
    text += static_cast<char>(0xA1 + i % 94);
  }
  return text;
}

const std::string& LongServerTexts::ShortText() {
  return GB("短文");
}

void LongServerTexts::SetUp() {
  StartWorld(hud, kWorldOwnId, 1001);
  // Copied before the two settings below change, so that TearDown can put the whole record back.
  savedMachine_ = Machine();
  Machine().headless = true;
  Machine().rgb555Display = false;
  WriteNoiseGlyphFiles(h.root);
  display.Initialize(800, 600);
  GlyphChineseType = 0;
  LoadGlyphFiles();
  MakeTextRenderer(display.DDraw(), 0);
  // The chat panel at the right edge, apart from the quiz box's left column and the merge question.
  note.SetBounds(520, 64, 280, 368);
  manager.AddWindow(&note);
  manager.AddWindow(&question);
  note.SetVisible(true);
  h.gameSet->OrgMergeSwitch = 1;

  link = qo_Commute;
  connected_ = link != nullptr && ConnectPastFirstReply(*link, h, server);
}

void LongServerTexts::TearDown() {
  if (Mox_NormalForm != nullptr) Mox_NormalForm->CloseForm();
  manager.RemoveWindow(&question);
  manager.RemoveWindow(&note);
  FreeTextRenderer();
  FreeGlyphFiles();
  display.Finalize();
  Machine() = savedMachine_;
  WorldHandlerTest::TearDown();
}

void LongServerTexts::OpenWithShortTexts() {
  SendAll(ShortText());
  for (int i = 0; i < 10; ++i) Tick();
}

std::vector<LongServerTexts::ServerText> LongServerTexts::Messages(const std::string& text) {
  // The text comes last in each body, with no length or terminator added here. The merge question
  // names kWorldOwnId + 1, an id other than the player's own.
  return {{189, "\x42" + Le16(7) + Le8(0) + text},
          {173, "\x0B" + Le16(30) + Le32(kWorldOwnId + 1) + text},
          {20, "\x01" + text},
          {4, Le8(1) + Le32(kGmId) + Le8(0) + text}};
}

void LongServerTexts::SendAll(const std::string& text) {
  for (const ServerText& message : Messages(text)) server.Send(message.type, message.body);
}

LongServerTexts::TickTime LongServerTexts::Tick() {
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuMs();
  server.Poll();
  h.Tick();
  // Clearing to 0 is what lets DrawnIn take any non-zero pixel as drawn; something drawn in colour
  // 0 does not count.
  display.Surface().Fill(0);
  manager.StartFrame();
  manager.DrawWindows();
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
          ThreadCpuMs() - cpuStart};
}

std::vector<LongServerTexts::TickTime> LongServerTexts::Play(const std::string& text,
                                                             const std::function<void()>& afterTick) {
  // Sent once and before the first tick, so the sending itself is in no tick's time.
  SendAll(text);
  std::vector<TickTime> times;
  times.reserve(kPlayTicks);
  for (int32_t i = 0; i < kPlayTicks; ++i) {
    times.push_back(Tick());
    if (afterTick) afterTick();
  }
  return times;
}

bool LongServerTexts::DrawnIn(const TRect& r) {
  // Right and Bottom are exclusive, so an empty rectangle gives false. Nothing clips the rectangle
  // here: it must lie on the surface.
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    for (int32_t x = r.Left; x < r.Right; ++x) {
      if (display.Surface().Row(y)[x] != 0) return true;
    }
  }
  return false;
}
