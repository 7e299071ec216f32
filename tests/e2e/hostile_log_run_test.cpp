// A hostile server against the real client's error log, on the shared fake clock: floods of one broken
// message each, tens of thousands over 30 s of the game's clock (more than the log used to hold before it
// stopped), then the server hangs up. The log stays small, says in its count lines how many came and of
// what, and ends with the run's last error. And a burst of requests for an automatic reply, far more
// than the send queue holds: the log counts the replies dropped, and those sent with those dropped make
// up every request.
#include <regex>

#include "e2e/client_run_fixture.h"
#include "shell/client_program.h"

namespace {

constexpr size_t kMostLogBytes = 256 * 1024;
constexpr uint32_t kFloodSeconds = 30;
constexpr uint32_t kPerSecond = 1500;

// The lines of a log text, without their CR LF.
std::vector<std::string> LogLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// How many occurrences of the kind (`head`, `reason`) the log tells: each full line counts one, each
// count line "… [N more times]" counts N.
uint64_t ToldOccurrences(const std::vector<std::string>& lines, const std::string& head,
                         const std::string& reason) {
  const std::regex count(" \\[([0-9]+) more times\\]$");
  uint64_t told = 0;
  for (const std::string& line : lines) {
    const size_t at = line.find(head + " (");
    if (at == std::string::npos || line.find("): " + reason, at) == std::string::npos) continue;
    std::smatch m;
    told += std::regex_search(line, m, count) ? std::stoull(m[1]) : 1;
  }
  return told;
}

struct MalformedFlood {
  const char* name;
  uint8_t type;
  const char* bodyHex;
};

const MalformedFlood kMalformedFloods[] = {
    {"169/101 count past its body", 169, "65 05 00"},
    {"39 with a 1-byte body", 39, "01"},
};

TEST_F(ClientRunTest, FloodsOfABrokenMessageLeaveASmallLogThatEndsWithTheLastError) {
  for (const MalformedFlood& flood : kMalformedFloods) {
    SCOPED_TRACE(flood.name);
    fs::remove_all(ProgramFolder() + "log");
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    for (uint32_t second = 0; second < kFloodSeconds; ++second) {
      scenario += Format("send-many %u %u %s\nwait 1000\n", kPerSecond, flood.type, flood.bodyHex);
    }
    scenario += "hangup\n";
    RunLoggedIn(scenario, "", {"--run-ms", "120000"}, nullptr, kConnectionFailedExitCode);
    const std::string log = ErrorLogText();
    const std::vector<std::string> lines = LogLines(log);
    ASSERT_FALSE(lines.empty());
    std::printf("%-30s error log %zu lines, %zu bytes\n", flood.name, lines.size(), log.size());
    EXPECT_LE(log.size(), kMostLogBytes);
    EXPECT_TRUE(log.ends_with("\r\n"));
    // The run's last error, the box of the lost link, is the log's last line.
    EXPECT_TRUE(lines.back().ends_with("server connected broken. type: 12")) << lines.back();
    EXPECT_NE(log.find("failed: the server closed the link"), std::string::npos);
    // The first line of the flood in full, then its count lines; together they tell every message.
    const std::string head = Format("message %u", flood.type);
    const auto first = std::find_if(lines.begin(), lines.end(), [&head](const std::string& l) {
      return l.find(head + " (") != std::string::npos;
    });
    ASSERT_NE(first, lines.end()) << log.substr(0, 2000);
    const std::string reason = first->substr(first->find("): ") + 3);
    EXPECT_EQ(ToldOccurrences(lines, head, reason), uint64_t{kFloodSeconds} * kPerSecond)
        << log.substr(0, 4000);
    EXPECT_NE(log.find("more times]"), std::string::npos);
  }
}

TEST_F(ClientRunTest, ABurstOfRequestsForRepliesIsCountedWhereTheQueueDropsThem) {
  // 137/2 asks for the online count: each asks for one reply 26 (no throttle cost, so one a pump call).
  constexpr uint32_t kRequests = 5000;
  std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\n" + Format("send-many %u 137 02\n", kRequests) +
                      "wait 8000\n" + EndOfLogin(),
                  "", {"--run-ms", "120000"});
  const uint64_t sent = static_cast<uint64_t>(std::count_if(
      received.begin(), received.end(), [](const std::string& m) { return m.rfind("1A ", 0) == 0; }));
  const std::vector<std::string> lines = LogLines(ErrorLogText());
  const uint64_t dropped =
      ToldOccurrences(lines, "automatic reply 26 dropped", "send queue full (256 messages)");
  std::printf("%u requests: %llu replies sent, %llu dropped as the log tells\n", kRequests,
              static_cast<unsigned long long>(sent), static_cast<unsigned long long>(dropped));
  EXPECT_GT(dropped, 0u) << ErrorLogText();
  EXPECT_EQ(sent + dropped, kRequests) << ErrorLogText();
}

}  // namespace
