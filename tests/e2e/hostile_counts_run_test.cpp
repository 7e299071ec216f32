// A hostile server's counts and floods in the real client against the scripted server, on the real clock:
// once in the world, the server sends a thousand messages at once of one kind, each with the largest count
// its field holds (the bank's and the school's items taken and stored, items used up, received and lost
// with a failed job), and floods of messages that are each cheap or each remake a window (the self-made
// arts window, closed and made again by 182/7). The client's own report of its turns (--tick-report)
// gives every turn's processor time: no turn in the world, the floods' among them, takes more than 30 ms,
// the client handles every message (the last one ends the run) and logs no message error. The thread's
// processor time is what a loaded machine does not stretch; the stage pump's budget runs on the real
// clock, so a loaded machine only shortens the message work of a turn.
#include "e2e/client_run_fixture.h"

namespace {

constexpr uint16_t kRunSword = 101;  // the sample item table's sword (a bag item, 30 uses)
constexpr uint64_t kMostTurnCpuUs = 30000;

std::string RunSword() {
  return Le16(kRunSword) + Le16(0) + Le8(30);
}

struct FloodCase {
  const char* name;
  uint32_t count;  // messages sent at once
  uint8_t type;
  std::string body;
};

std::vector<FloodCase> FloodCases(uint32_t ownId) {
  return {
      {"39/1 bank items taken out, count 65535", 1000, 39,
       Le8(1) + Le16(kRunSword) + Le16(0) + Le16(65535) + Le32(100) + Le8(30)},
      {"39/0 bank items stored, count 65535", 1000, 39,
       Le8(0) + Le16(kRunSword) + Le16(0) + Le16(65535) + Le32(100) + Le8(30)},
      {"191/16 school items taken, count 65535", 1000, 191, Le8(16) + RunSword() + Le16(65535)},
      {"191/15 school items stored, count 65535", 1000, 191, Le8(15) + RunSword() + Le16(65535) + Le32(5)},
      {"11 items used up, count 255", 1000, 11, RunSword() + Le8(255)},
      {"119 items received, count 255", 1000, 119, RunSword() + Le8(255) + RunSword() + Le8(255)},
      {"107 job failed, count 255", 1000, 107, RunSword() + Le8(255)},
      {"182/7 self-made window remade", 1000, 182, Le8(7) + Le8(2) + Le8(1) + Le32(ownId) + Le32(0)},
      {"137/3 tiny frames", 4000, 137, Le8(3)},
  };
}

// The turns of the report: tick, processor and wall microseconds and whether the world's scene stood
// ready, each line "turn TICK CPU WALL WORLD".
struct Turn {
  uint64_t tick = 0;
  uint64_t cpuUs = 0;
  uint64_t wallUs = 0;
  int world = 0;
};

std::vector<Turn> ReportedTurns(const std::string& report) {
  std::vector<Turn> turns;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    Turn turn;
    if (words >> word && word == "turn" && words >> turn.tick >> turn.cpuUs >> turn.wallUs >> turn.world)
      turns.push_back(turn);
  }
  return turns;
}

// The machine's load averages over 1, 5 and 15 minutes, to read the figures by.
std::string LoadAverage() {
  const std::string line = ReadFile("/proc/loadavg");
  size_t end = 0;
  for (int field = 0; field < 3 && end != std::string::npos; ++field) end = line.find(' ', end + 1);
  return line.substr(0, end);
}

TEST_F(ClientRunTest, LargestCountsAndFloodsKeepEveryTurnShort) {
  for (const FloodCase& c : FloodCases(values.loginId)) {
    SCOPED_TRACE(c.name);
    fs::remove(out / "ticks.txt");
    std::string scenario = LoginScenarioText(values) + "await 72\nwait 1500\n";
    scenario += Format("send-many %u %u ", c.count, c.type) + ToHex(c.body) + "\n";
    scenario += "wait 1500\n" + EndOfLogin();
    // On the real clock (a watcher that does nothing), so that the pump's budget runs on real time.
    RunLoggedIn(scenario, "", {"--run-ms", "60000", "--tick-report", out / "ticks.txt"},
                [](ChildProcess&) {});
    // The turns once the world's scene stands ready: the world's entry itself (which loads its map) comes
    // before.
    std::vector<Turn> world;
    for (const Turn& turn : ReportedTurns(ReadFile(out / "ticks.txt")))
      if (turn.world == 1) world.push_back(turn);
    ASSERT_GT(world.size(), 100u) << ReadFile(out / "client.err");
    const Turn longest = *std::max_element(world.begin(), world.end(),
                                           [](const Turn& a, const Turn& b) { return a.cpuUs < b.cpuUs; });
    std::printf("%-42s world turns %4zu  longest %6.2f ms cpu (tick %llu, %6.2f ms wall)  load %s\n", c.name,
                world.size(), longest.cpuUs / 1000.0, static_cast<unsigned long long>(longest.tick),
                longest.wallUs / 1000.0, LoadAverage().c_str());
    EXPECT_LE(longest.cpuUs, kMostTurnCpuUs) << "tick " << longest.tick;
    const std::string errors = ReadFile(out / "client.err");
    EXPECT_EQ(errors.find("AddressSanitizer"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
    const std::string logged = ErrorLogText();
    EXPECT_EQ(logged.find("message "), std::string::npos) << logged.substr(0, 2000);
  }
}

}  // namespace
