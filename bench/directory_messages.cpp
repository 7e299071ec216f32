// Speed of one large directory message: a 64 KB player-record message (64, about 2,400 players) and a
// 64 KB guild-record message (68, about 800 guilds over 600 ids, so that the later ones find their guild
// already listed, into a directory that lists those players, whose guild names it renews), each framed
// as the server sends it, cut by Tqo_Commute::ReceiveBytes and handled by one stage pump into directories
// made afresh before each round; beside them one pass over the same frame's bytes (a byte sum), the
// least a message of that size can cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <string>

#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "common/message_fields.h"
#include "link/server_link.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"
#include "support/scripted_server.h"
#include "support/stage_harness.h"

namespace {

// The most body a long frame carries.
constexpr size_t kMostBody = 65530;
constexpr int32_t kSchools = 40;
constexpr uint16_t kGuildIds = 600;

std::string Text(const std::string& text) {
  return static_cast<char>(text.size()) + text;
}

// Player records until the body is full: id, name, nickname, two rank bytes, school, guild, party.
std::string PlayerRecordsBody() {
  std::string body;
  for (int32_t n = 0;; ++n) {
    const std::string record = Int32ToLeBytes(100000 + n) + Text("player" + std::to_string(n)) +
                               Text("nick") + std::string("\x02\x03", 2) +
                               Int16ToLeBytes(static_cast<uint16_t>(n % kSchools + 1)) +
                               Int16ToLeBytes(static_cast<uint16_t>(n % kGuildIds + 1)) + Int16ToLeBytes(0);
    if (body.size() + record.size() > kMostBody) return body;
    body += record;
  }
}

// Guild records until the body is full: id, the 15 posts' member ids, the name.
std::string GuildRecordsBody() {
  std::string body;
  for (int32_t n = 0;; ++n) {
    std::string record = Int16ToLeBytes(static_cast<uint16_t>(n % kGuildIds + 1));
    for (int32_t post = 1; post <= 15; ++post) record += Int32ToLeBytes(n * 15 + post);
    record += Text("guild of many " + std::to_string(n));
    if (body.size() + record.size() > kMostBody) return body;
    body += record;
  }
}

// The stage with the world's directories; the link past its first reply.
class DirectoryStage {
 public:
  DirectoryStage() {
    harness_.closeBoxes = false;
    harness_.stage->LeaveStage();
    harness_.stage->LoginId = 7;
    qo_Commute->ReceiveBytes(ScriptedServer::ShortFrame(2, "okay"));
    qo_Commute->Inbound().clear();
  }
  ~DirectoryStage() { FreeSceneController(); }
  DirectoryStage(const DirectoryStage&) = delete;
  DirectoryStage& operator=(const DirectoryStage&) = delete;

  void FreshDirectories() {
    FreeSceneController();
    CreateSceneController();
  }
  void Pump() { harness_.stage->Pump(); }

 private:
  StageHarness harness_;
};

// One round: fresh directories, `before` handled untimed (empty: nothing), then the timed message.
void RunMessage(benchmark::State& state, uint8_t type, const std::string& body, const std::string& before,
                int32_t (*listed)()) {
  DirectoryStage stage;
  const std::string frame = ScriptedServer::LongFrame(type, body);
  for (auto _ : state) {
    state.PauseTiming();
    stage.FreshDirectories();
    if (!before.empty()) {
      qo_Commute->ReceiveBytes(before);
      stage.Pump();
    }
    state.ResumeTiming();
    qo_Commute->ReceiveBytes(frame);
    stage.Pump();
  }
  if (!qo_Commute->Inbound().empty()) state.SkipWithError("the message was left undispatched");
  state.counters["listed"] = listed();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}

void BM_PlayerRecords64K(benchmark::State& state) {
  RunMessage(state, 64, PlayerRecordsBody(), {}, [] { return qo_PlayerManager->Count(); });
}
BENCHMARK(BM_PlayerRecords64K)->Unit(benchmark::kMillisecond);

void BM_GuildRecords64K(benchmark::State& state) {
  // The players are listed first: the guild list renames each player's guild.
  RunMessage(state, 68, GuildRecordsBody(), ScriptedServer::LongFrame(64, PlayerRecordsBody()),
             [] { return qo_OrgManager->Count(); });
}
BENCHMARK(BM_GuildRecords64K)->Unit(benchmark::kMillisecond);

// The yardstick: every byte of the frame read once.
void BM_OnePassOver64K(benchmark::State& state) {
  const std::string frame = ScriptedServer::LongFrame(64, PlayerRecordsBody());
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::accumulate(frame.begin(), frame.end(), uint32_t{0}));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_OnePassOver64K)->Unit(benchmark::kMillisecond);

}  // namespace
