// What a person who starts the client from a terminal is told when it cannot run, end to end: a
// missing data folder is named in plain words (which folder, where it is looked for, that scripts/demo
// brings one) on standard error and in the box, with the exit code of a refused start; a refused
// connection prints its address, port and reason beside the box's "connecting fail"; the client started
// alone prints its usage after the launcher's line, and --help prints it alone; an unknown argument is
// named, alone or beside the launcher's switches; and a machine without a sound
// device writes a warning, not an error, so that a healthy run keeps its error log empty.
#include <cstdlib>

#include "e2e/client_run_fixture.h"
#include "shell/client_program.h"

namespace {

size_t TimesTold(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Every line of the logs of one kind ("ErrorLog", "WarningLog") in `folder`'s log folder.
std::string ToldLogText(const fs::path& folder, const std::string& kind) {
  std::string text;
  if (!fs::exists(folder / "log")) return text;
  for (const auto& entry : fs::directory_iterator(folder / "log")) {
    if (entry.path().filename().string().rfind(kind, 0) == 0) text += ReadFile(entry.path());
  }
  return text;
}

TEST_F(ClientRunTest, WithoutADataFolderTheStartIsRefusedNamingTheFolderWhereItIsLookedForAndTheDemo) {
  struct Case {
    const char* name;
    fs::path programFolder;  // where the program lies, and so its logs
    fs::path dataFolder;     // the folder the refusal names
  };
  // The installation's data taken away from beside its rarir folder, and the program alone in a folder
  // of another name (a fresh build's release folder), whose data would lie beside it.
  const Case cases[] = {
      {"share beside rarir missing", root / "rarir", root / "share"},
      {"a bare program folder", root / "release", root / "release"},
  };
  fs::rename(root / "share", root / "share.aside");
  fs::create_directories(root / "release");
  fs::create_hard_link(ProgramFolder() + "jichuan", root / "release/jichuan");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildProcess client({(c.programFolder / "jichuan").string(), "--headless", "--run-ms", "20000", "-gwsip",
                         "127.0.0.1", "-gwsport", "1", "-account", kAccount},
                        c.programFolder, out / "client.out", out / "client.err");
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(30000), kRefusedStartExitCode);
    const std::string told = ReadFile(out / "client.err");
    const std::string folder = c.dataFolder.string() + "/";
    EXPECT_EQ(TimesTold(told, "No game data: the data folder " + folder + " holds none"), 1u) << told;
    EXPECT_NE(told.find("share beside its program folder when that folder is named rarir"), std::string::npos)
        << told;
    EXPECT_NE(told.find("scripts/demo writes a small installation"), std::string::npos) << told;
    // The box also goes to the error log beside the program; no reader went on to name a file of it.
    const std::string log = ToldLogText(c.programFolder, "ErrorLog");
    EXPECT_EQ(TimesTold(log, "No game data: the data folder " + folder), 1u) << log;
    EXPECT_EQ(log.find("mask.mrg"), std::string::npos) << log;
    EXPECT_EQ(told.find("AddressSanitizer"), std::string::npos);
    EXPECT_FALSE(fs::exists(c.dataFolder / "pic")) << "nothing is made in the missing folder";
  }
  EXPECT_FALSE(fs::exists(root / "share")) << "nor the folder itself";
}

TEST_F(ClientRunTest, ARefusedConnectionPrintsTheAddressThePortAndTheReasonBesideItsBox) {
  // Nobody listens at port 1 of the loopback; the box of the failed connect is answered with its OK.
  const std::string ok = std::to_string(kLoginOkButtonX) + " " + std::to_string(kLoginOkButtonY);
  ChildProcess client({ProgramFolder() + "jichuan", "--headless", "--run-ms", "40000", "--input",
                       "1 click 400 300; 3 move " + ok + "; 5 click " + ok + "; 5 wait box; " +
                           InputClick(7, kMessageBoxOkX, kMessageBoxOkY),
                       "-gwsip", "127.0.0.1", "-gwsport", "1", "-account", kAccount, "-password", kPassword},
                      ProgramFolder(), out / "client.out", out / "client.err");
  ASSERT_TRUE(client.Started());
  EXPECT_EQ(client.Wait(60000), kConnectionFailedExitCode);
  const std::string told = ReadFile(out / "client.err");
  EXPECT_EQ(TimesTold(told, "link to 127.0.0.1 port 1 failed: connection refused\n"), 1u) << told;
  EXPECT_EQ(TimesTold(told, "link to "), 1u) << "the first failure only: " << told;
  // The box keeps the game's own words.
  EXPECT_NE(ErrorLogText().find("connecting fail"), std::string::npos) << ErrorLogText();
}

TEST_F(ClientRunTest, TheClientStartedAlonePrintsItsUsageAfterTheLauncherLine) {
  ChildProcess client({ProgramFolder() + "jichuan", "--headless"}, ProgramFolder(), out / "client.out",
                      out / "client.err");
  ASSERT_TRUE(client.Started());
  EXPECT_EQ(client.Wait(20000), kRefusedStartExitCode);
  const std::string told = ReadFile(out / "client.err");
  // The launcher's line in the interface of the start-up locale: simplified, or traditional characters.
  size_t launcher = told.find("无法单独启动客户端，需要通过登陆器启动！");
  if (launcher == std::string::npos) launcher = told.find("無法單獨啟動客戶端，需要通過登陸器啟動！");
  const size_t usage = told.find("usage: jichuan -gwsip ADDRESS -gwsport PORT");
  ASSERT_NE(launcher, std::string::npos) << told;
  ASSERT_NE(usage, std::string::npos) << told;
  EXPECT_LT(launcher, usage) << told;
  EXPECT_EQ(told.find(told.substr(launcher, 12), launcher + 1), std::string::npos) << "told once: " << told;
  EXPECT_NE(told.find("scripts/demo", usage), std::string::npos) << told;
}

TEST_F(ClientRunTest, AnUnknownArgumentIsNamedOnStandardErrorAloneAndBesideTheLauncherSwitches) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
  };
  // Alone the start is refused for want of the launcher's switches; beside them the game goes on, the
  // argument passed over. Our own switches and their values are not named.
  const Case cases[] = {
      {"alone", {"--headless", "--gws-ip"}, kRefusedStartExitCode},
      {"beside the launcher's switches",
       {"--headless", "--ticks", "30", "-gwsip", "127.0.0.1", "-gwsport", "1", "--gws-ip", "-account",
        kAccount, "-showlog"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {ProgramFolder() + "jichuan"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ChildProcess client(args, ProgramFolder(), out / "client.out", out / "client.err");
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(30000), c.exitCode);
    const std::string told = ReadFile(out / "client.err");
    EXPECT_EQ(TimesTold(told, "unknown argument \"--gws-ip\" passed over"), 1u) << told;
    EXPECT_EQ(TimesTold(told, "unknown argument"), 1u) << told;
  }
}

TEST_F(ClientRunTest, HelpPrintsTheUsageOnStandardOutputAndStartsNothing) {
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    ChildProcess client({ProgramFolder() + "jichuan", help}, ProgramFolder(), out / "client.out",
                        out / "client.err");
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(20000), 0);
    const std::string usage = ReadFile(out / "client.out");
    EXPECT_EQ(usage.rfind("usage: jichuan -gwsip ADDRESS -gwsport PORT", 0), 0u) << usage;
    EXPECT_NE(usage.find("--help  prints this usage"), std::string::npos) << usage;
    EXPECT_EQ(ReadFile(out / "client.err"), "");
    EXPECT_FALSE(fs::exists(fs::path(ProgramFolder()) / "log")) << "no log is opened";
  }
}

// Sets an environment variable for the children started while it lives, and gives back its old value.
class ChildEnvironment {
 public:
  ChildEnvironment(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ChildEnvironment() {
    if (hadOld_) {
      ::setenv(name_, old_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ChildEnvironment(const ChildEnvironment&) = delete;
  ChildEnvironment& operator=(const ChildEnvironment&) = delete;

 private:
  const char* name_;
  bool hadOld_ = false;
  std::string old_;
};

TEST_F(ClientRunTest, WithoutASoundDeviceADemoRunWarnsAndKeepsItsErrorLogEmpty) {
  CopyDemoInstallation();
  // A display that opens (SDL's window in memory) and an audio driver that does not exist: the client
  // opens its window and tries the sound device, as on a desktop without sound.
  const ChildEnvironment video("SDL_VIDEODRIVER", "offscreen");
  const ChildEnvironment audio("SDL_AUDIODRIVER", "no-such-audio-driver");
  // What SDL's video drivers keep to the end is the window run's to check (tests/sdl, with its
  // suppressions); here it would only hide the logs behind a leak report's exit code.
  const ChildEnvironment leaks("LSAN_OPTIONS", "detect_leaks=0");
  // The start picture clicked away: the login window, as the demo's first run shows it (the real clock:
  // the fake one steps only under the null backend).
  ChildProcess client({ProgramFolder() + "jichuan", "--ticks", "30", "--input", "1 click 400 300", "-gwsip",
                       "127.0.0.1", "-gwsport", "1", "-account", kAccount},
                      ProgramFolder(), out / "client.out", out / "client.err");
  ASSERT_TRUE(client.Started());
  EXPECT_EQ(client.Wait(60000), 0) << ReadFile(out / "client.err");
  if (ReadFile(out / "client.err").find("no display") != std::string::npos) {
    GTEST_SKIP() << "SDL has no offscreen video driver here: " << ReadFile(out / "client.err");
  }
  EXPECT_EQ(ErrorLogText(), "");
  const std::string warnings = ToldLogText(ProgramFolder(), "WarningLog");
  EXPECT_EQ(TimesTold(warnings, "sound: no device ("), 1u) << warnings;
  EXPECT_NE(warnings.find("the game goes on without sound"), std::string::npos) << warnings;
}

}  // namespace
