// How a run ends from outside the game's own menus, end to end: Alt+F4, the window's close request and
// the end signal leave the world as the system menu's quit does (the leave byte, then the link closes
// and the program ends with 0); a fresh installation started from another folder against an address
// where nobody listens says so at once, names the address in its error log, ends with the exit code of
// a failed link and keeps its files beside it; a link the server drops in the world ends the same way;
// data files that are missing are named in the error log once, and without the interface archive the
// start is refused.
#include <netinet/in.h>
#include <sys/socket.h>

#include "e2e/client_run_fixture.h"
#include "shell/client_program.h"
#include "support/login_screen.h"

namespace {

// A loopback port where nobody listens: bound, read and let go again.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

TEST_F(ClientRunTest, AltF4TheCloseRequestAndTheEndSignalLeaveTheWorldWithTheLeaveByte) {
  struct Case {
    const char* name;
    const char* input;
    bool endSignal;
  };
  const Case cases[] = {
      {"Alt+F4", "600 key alt+115", false},
      {"the window's close request", "600 close", false},
      {"the end signal", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(out / "record.txt");  // the signal waits for this run's own record
    // The signal comes once the scene is ready (the client's 72), on the real clock.
    const auto signalInTheWorld = [&](ChildProcess& client) {
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (std::chrono::steady_clock::now() < end &&
             ReadFile(out / "record.txt").find("\n72\n") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      client.Signal(SIGTERM);
    };
    const std::vector<std::string> received =
        RunLoggedIn(LoginScenarioText(values) + "await 72\nawait 05\nawait-close\n", c.input,
                    c.endSignal ? std::vector<std::string>{}
                                : std::vector<std::string>{"--fake-clock", "--run-ms", "120000"},
                    c.endSignal ? std::function<void(ChildProcess&)>(signalInTheWorld) : nullptr);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back(), "05") << ::testing::PrintToString(received);
    EXPECT_EQ(std::count(received.begin(), received.end(), "05"), 1);
  }
}

TEST_F(ClientRunTest, AFreshInstallationStartedElsewhereAgainstNoServerSaysSoAtOnceAndKeepsItsFilesBesideIt) {
  ASSERT_FALSE(fs::exists(root / "share/prlfile"));
  const std::string ok = std::to_string(kLoginOkButtonX) + " " + std::to_string(kLoginOkButtonY);
  const auto start = std::chrono::steady_clock::now();
  const int port = FreePort();
  // Started from the output folder, not from the program's. The failure's box (the link never came up) ends
  // the program with its OK.
  ChildProcess client(
      {ProgramFolder() + "jichuan", "--headless", "--run-ms", "40000", "--input",
       "1 click 400 300; 3 move " + ok + "; 5 click " + ok + "; 5 wait box; " +
           InputClick(7, kMessageBoxOkX, kMessageBoxOkY),
       "-gwsip", "127.0.0.1", "-gwsport", std::to_string(port), "-account", kAccount, "-password", kPassword},
      out.Path(), out / "client.out", out / "client.err");
  ASSERT_TRUE(client.Started());
  EXPECT_EQ(client.Wait(60000), kConnectionFailedExitCode);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30))
      << "not the 50 s time-out, nor the run's limit with the box left open";

  EXPECT_FALSE(fs::exists(out / "log")) << "the logs lie beside the program";
  const std::string log = ErrorLogText();
  EXPECT_NE(log.find("connecting fail"), std::string::npos) << log;
  EXPECT_NE(log.find(Format("link to 127.0.0.1 port %d failed: connection refused", port)), std::string::npos)
      << log;
  // The installation has no second item file: a ring of items is missing, and the log says which file.
  const size_t item4 = log.find("Item4.dat>: missing");
  EXPECT_NE(item4, std::string::npos) << log;
  EXPECT_EQ(log.find("Item4.dat", item4 + 1), std::string::npos) << "named once: " << log;
  // The first login makes the folder of the login memory; no name mixes the two separators.
  EXPECT_TRUE(fs::exists(root / "share/prlfile/login.dat"));
  EXPECT_EQ(log.find("Cannot create"), std::string::npos) << log;
  EXPECT_NE(log.find("QM_Read(dat\\FontAr.dat) -> Do Not Find File!"), std::string::npos) << log;
  EXPECT_EQ(log.find("/dat\\FontAr"), std::string::npos) << log;
}

TEST_F(ClientRunTest, ALinkTheServerDropsInTheWorldEndsWithTheExitCodeOfAFailedLink) {
  // The scene is ready (the client's 72), then the server hangs up; the scenery archive is missing too.
  fs::remove(root / "share/pic/SceneBG.mrg");
  RunLoggedIn(LoginScenarioText(values) + "await 72\nhangup\n", "", {"--fake-clock", "--run-ms", "60000"},
              nullptr, kConnectionFailedExitCode);
  // The box that says so (answered by the run) writes its text into the error log.
  const std::string log = ErrorLogText();
  EXPECT_NE(log.find("server connected broken. type: 12"), std::string::npos) << log;
  EXPECT_NE(log.find("link to 127.0.0.1 port "), std::string::npos) << log;
  EXPECT_NE(log.find("failed: the server closed the link"), std::string::npos) << log;
  const size_t scenery = Lower(log).find("scenebg.mrg>: missing");
  EXPECT_NE(scenery, std::string::npos) << log;
  EXPECT_EQ(Lower(log).find("scenebg.mrg", scenery + 1), std::string::npos) << "named once: " << log;
}

TEST_F(ClientRunTest, WithoutTheInterfaceArchiveTheStartIsRefusedWithItsName) {
  ASSERT_TRUE(fs::remove(root / "share/pic/menu.mrg"));
  ChildProcess client({ProgramFolder() + "jichuan", "--headless", "--run-ms", "40000", "-gwsip", "127.0.0.1",
                       "-gwsport", std::to_string(FreePort()), "-account", kAccount, "-password", kPassword},
                      ProgramFolder(), out / "client.out", out / "client.err");
  ASSERT_TRUE(client.Started());
  EXPECT_EQ(client.Wait(60000), kRefusedStartExitCode);
  EXPECT_NE(ReadFile(out / "client.err").find("do not find <pic\\menu.mrg>"), std::string::npos)
      << ReadFile(out / "client.err");
  const std::string log = ErrorLogText();
  EXPECT_NE(log.find("menu.mrg>: missing"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(root / "share/pic/menu.mrg")) << "no empty archive made in its place";
}

}  // namespace
