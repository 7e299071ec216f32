// The stage controller on its real link against a scripted server that floods it: tiny frames, event
// answers nothing asked for, asks for automatic replies, broken frames, kill notices and notices for the
// ticker. Each flood is
// bounded in bytes, ticks and time; under each the link's buffers and queues stay within their bounds,
// the process's resident memory stays bounded and every tick (the frame that follows it) still comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/link_tables.h"
#include "hud/note_form.h"
#include "link/server_link.h"
#include "scene/scene_ctrl.h"
#include "shell/game_set.h"
#include "support/byte_builder.h"
#include "support/error_log_capture.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "support/scripted_link.h"
#include "support/scripted_server.h"
#include "support/world_handler_test.h"

namespace {

using Clock = std::chrono::steady_clock;

// The process's resident memory in KiB (0 where it cannot be read).
size_t ResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6));
  }
  return 0;
}

// What a flood left behind, and the most each bounded thing held during it.
struct FloodFigures {
  size_t ticks = 0;
  size_t bytesTaken = 0;
  double longestTickMs = 0;
  size_t mostResidentKib = 0;
  size_t mostRaw = 0;
  size_t mostInbound = 0;
  size_t mostNormalQueue = 0;
  size_t mostPendingOut = 0;
  size_t mostEffects = 0;
};

// The heads-up display's ticker notices go onto a ticker queue of the chat panel's kind.
class TickerHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    TNoticeTicker{queue, scrollPosition, lastStepTick, stepInterval, 31}.Post(text,
                                                                              static_cast<uint8_t>(colour));
  }
  Tqo_NoteForm::TTickerQueue queue;
  int32_t scrollPosition = 0;
  uint32_t lastStepTick = 0;
  uint8_t stepInterval = 100;
};

class ServerFloodTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    link = qo_Commute;
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(ConnectPastFirstReply(*link, h, server));
    startKib = ResidentKib();
  }

  // Sends `frame` over and over (about `bytes` of them), then a last message that sets the online count
  // to a mark of this flood, and runs ticks until the mark is read, or the link could have read it all
  // twice over, or 8 s have passed.
  FloodFigures Flood(const std::string& frame, size_t bytes) {
    std::string flood;
    flood.reserve(bytes + frame.size());
    while (flood.size() < bytes) flood += frame;
    const uint32_t mark = ++floods;
    flood += ScriptedServer::ShortFrame(137, "\x01" + Le32(mark));
    const size_t sentBefore = server.BytesSent();
    server.SendRaw(flood);
    FloodFigures f;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    const size_t mostTicks = 2 * flood.size() / Tqo_Commute::kReadChunk + 20;
    while (f.ticks < mostTicks && Clock::now() - start < std::chrono::seconds(8) &&
           h.stage->OnlineUnits != mark) {
      const size_t rawBefore = link->RawReceive().size();
      server.Poll();
      h.Tick();
      ++f.ticks;
      const Clock::time_point now = Clock::now();
      f.longestTickMs =
          std::max(f.longestTickMs, std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
      f.mostResidentKib = std::max(f.mostResidentKib, ResidentKib());
      f.mostRaw = std::max({f.mostRaw, rawBefore, link->RawReceive().size()});
      f.mostInbound = std::max(f.mostInbound, link->Inbound().size());
      f.mostNormalQueue = std::max(f.mostNormalQueue, link->Queues().normal.size());
      f.mostPendingOut = std::max(f.mostPendingOut, link->PendingOut().size());
      f.mostEffects = std::max(f.mostEffects, qo_SceneCtrl->Effects.size());
    }
    const size_t taken = server.BytesSent() - sentBefore;
    f.bytesTaken = taken;
    return f;
  }

  // The bounds every flood keeps.
  void ExpectBounded(const char* name, const FloodFigures& f, bool markRead = true) {
    std::printf("flood %-16s ticks %4zu  bytes %8zu  longest tick %6.1f ms  resident %6zu KiB (start %zu)\n",
                name, f.ticks, f.bytesTaken, f.longestTickMs, f.mostResidentKib, startKib);
    EXPECT_LE(f.mostRaw, kMaxTransportFrame + Tqo_Commute::kReadChunk) << name;
    EXPECT_LE(f.mostNormalQueue, Tqo_Commute::kMaxNormalQueue) << name;
    EXPECT_LE(f.mostPendingOut, Tqo_Commute::kMaxPendingOut + ClientFrame::kMaxMessage) << name;
    EXPECT_LE(f.mostEffects, Tqo_SceneCtrl::kMaxQueuedEffects) << name;
    // The pump empties the inbound list every tick.
    EXPECT_EQ(link->Inbound().size(), 0u) << name;
    // Generous for a loaded machine under the sanitizers: a tick of one read takes a few milliseconds.
    EXPECT_LT(f.longestTickMs, 1000.0) << name;
    if (markRead) {
      EXPECT_EQ(h.stage->OnlineUnits, floods) << name << ": the flood's last message was not read";
    }
    EXPECT_LT(f.mostResidentKib, startKib + 300u * 1024) << name;
  }

  ErrorLogCapture log;
  ScriptedServer server;
  Tqo_Commute* link = nullptr;
  size_t startKib = 0;
  uint32_t floods = 0;
};

TEST_F(ServerFloodTest, EveryFloodStaysBoundedAndTicksGoOn) {
  // The smallest frames there are: a read's worth of them is handled each tick.
  ExpectBounded("tiny frames", Flood(ScriptedServer::ShortFrame(137, "\x03"), 1 << 20));

  // Event answers with many effects that no event asked for: none is queued.
  std::string answer = Le32(1);
  for (int i = 0; i < 100; ++i) answer += Le16(0);
  const FloodFigures answers = Flood(ScriptedServer::ShortFrame(125, answer), 1 << 20);
  ExpectBounded("event answers", answers);
  EXPECT_EQ(answers.mostEffects, 0u);

  // Asks for the online count: each queues an automatic reply, and the player's own message still goes
  // out behind at most a full queue of them.
  const std::string mine("\x09\x01\x02", 3);
  link->QueueMessage(mine);
  const FloodFigures asks = Flood(ScriptedServer::ShortFrame(137, "\x02"), 1 << 20);
  ExpectBounded("asks for replies", asks);
  EXPECT_GE(asks.mostNormalQueue, Tqo_Commute::kMaxNormalQueue - 1);  // seen after the tick's one send
  EXPECT_NE(log.Text().find("send queue full"), std::string::npos);
  const std::deque<std::string>& normal = link->Queues().normal;
  const std::vector<std::string>& received = server.Received();
  EXPECT_TRUE(std::find(normal.begin(), normal.end(), mine) != normal.end() ||
              std::find(received.begin(), received.end(), mine) != received.end());

  // Frames whose message is shorter than its own head: each a receive error that ends the read, so the
  // frames behind pile up and are dropped (the last message among them); the errors fold into counts in
  // the log.
  const size_t logBefore = log.Text().size();
  ExpectBounded("broken frames",
                Flood(ScriptedServer::FrameBlock(std::string("\x8E\x63\x02\x07\xAA\xBB", 6)), 1 << 20),
                false);
  EXPECT_LT(log.Text().size() - logBefore, 4096u) << log.Text().substr(logBefore);

  // Kill notices: the kill log keeps its newest fifty. The first notice loads the text conversion
  // tables once (a long tick that no flood causes), so one comes before the flood.
  Send(20, "\x02" + GB("你杀死") + "A");
  ExpectBounded("kill notices", Flood(ScriptedServer::ShortFrame(20, "\x02" + GB("你杀死") + "B"), 1 << 20));
  EXPECT_EQ(h.gameSet->KillerNotes.size(), static_cast<size_t>(Tqo_GameSet::kMaxNotes));

  // Messages that each post one ticker notice: every post costs the same and the queue keeps its
  // bound, the oldest waiting notices giving way with one log line.
  TickerHud ticker;
  ScopedGlobal<THudServices> tickerScope{HudServices, &ticker};
  ExpectBounded("ticker notices",
                Flood(ScriptedServer::ShortFrame(189, std::string("\x45\x01\x01", 3)), 1 << 20));
  EXPECT_EQ(ticker.queue.size(), Tqo_NoteForm::kMostTickerNotices);
  EXPECT_EQ(ticker.queue.back().text, GB("获得一颗五行内丹"));
  const std::string text = log.Text();
  const size_t full = text.find("ticker full");
  EXPECT_NE(full, std::string::npos);
  EXPECT_EQ(text.find("ticker full", full + 1), std::string::npos) << "one line a flood";
}

}  // namespace
