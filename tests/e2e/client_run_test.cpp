// The real client program against the scripted server program, both as separate processes: an
// installation made by the fixture writers, the login given on the command line, the character chosen
// by the server's answer, the world entered, the server's end of the login, and what the client wrote.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/client_folder.h"
#include "support/hex_bytes.h"
#include "support/login_screen.h"
#include "support/scenario_file.h"
#include "support/test_dirs.h"

namespace {

namespace fs = std::filesystem;

const std::string kAccount = "hero1";
const std::string kPassword = "Qz7Secret";  // the editors take at most 10 bytes

std::string ReadFile(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Le16(uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

std::string Le32(uint32_t v) {
  return Le16(static_cast<uint16_t>(v & 0xFFFF)) + Le16(static_cast<uint16_t>(v >> 16));
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A program run as a child process in `folder`, its standard error in `errorFile` and its standard
// output in `outputFile`, or in a pipe that ReadLine reads when `outputFile` is empty.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& args, const std::string& folder, const std::string& outputFile,
               const std::string& errorFile) {
    int fds[2] = {-1, -1};
    if (outputFile.empty() && ::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(folder.c_str()) != 0) ::_exit(126);
      const int out =
          outputFile.empty() ? fds[1] : ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(out, 1);
      ::dup2(err, 2);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    if (outputFile.empty()) {
      ::close(fds[1]);
      output_ = fds[0];
    }
  }
  ~ChildProcess() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }

  // The next line of the output pipe; empty when none came within `ms`.
  std::string ReadLine(int ms) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{output_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char c = 0;
      if (::read(output_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line.push_back(c);
    }
    return std::string();
  }

  // Waits at most `ms` for the end (then kills the process): the exit code, or 128 + the signal.
  int Wait(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    for (;;) {
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) break;
      if (std::chrono::steady_clock::now() >= end) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  bool ended_ = false;
};

class ClientRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ScratchDir resources(root / "share");
    WriteClientInstallation(resources, ProgramFolder());
    WriteLoginScreen(resources, ProgramFolder());
    // The client finds its data from where its program file lies: a link to the built program (or a
    // copy where links cannot be made) inside the installation.
    std::error_code error;
    fs::create_hard_link(JICHUAN_CLIENT_PROGRAM, ProgramFolder() + "jichuan", error);
    if (error) fs::copy_file(JICHUAN_CLIENT_PROGRAM, ProgramFolder() + "jichuan");
  }

  std::string ProgramFolder() const { return root / "rarir/"; }

  // Every file below the installation (data, program folder, logs) and the client's output holding
  // `bytes`.
  std::vector<std::string> FilesHolding(const std::string& bytes) const {
    std::vector<std::string> found;
    std::vector<fs::path> files = {out / "client.out", out / "client.err"};
    for (const auto& entry : fs::recursive_directory_iterator(root.Path())) {
      if (entry.is_regular_file() && entry.path().filename() != "jichuan") files.push_back(entry.path());
    }
    for (const fs::path& file : files) {
      if (ReadFile(file).find(bytes) != std::string::npos) found.push_back(file.string());
    }
    return found;
  }

  ScratchDir root;  // the installation: share/ (data) and rarir/ (program folder)
  ScratchDir out;   // the scenario, the server's record and both programs' output
  LoginScenarioValues values;
};

TEST_F(ClientRunTest, LogsInEntersTheWorldQuitsAndKeepsThePasswordOutOfEveryFile) {
  // The built-in scenario, then the server ends the login (message 5, the own id, reason 10).
  const std::string scenario =
      LoginScenarioText(values) + "send 5 " + ToHex(Le32(values.loginId) + "\x0A") + "\nawait-close\n";
  out.Write("scenario.txt", scenario);
  ChildProcess server({JICHUAN_SCRIPTED_SERVER, "--scenario", out / "scenario.txt", "--record",
                       out / "record.txt", "--timeout-ms", "120000"},
                      out.Path(), "", out / "server.err");
  ASSERT_TRUE(server.Started());
  const std::string portLine = server.ReadLine(10000);
  ASSERT_EQ(portLine.rfind("port ", 0), 0u) << ReadFile(out / "server.err");

  // The start picture goes on the first click; the login window is filled from the command line and its
  // OK button pressed. The time limit only guards against a run that hangs.
  const std::string ok = std::to_string(kLoginOkButtonX) + " " + std::to_string(kLoginOkButtonY);
  const std::string input = "1 click 400 300; 3 move " + ok + "; 5 click " + ok;
  ChildProcess client(
      {ProgramFolder() + "jichuan", "--headless", "--run-ms", "30000", "--input", input, "-gwsip",
       "127.0.0.1", "-gwsport", portLine.substr(5), "-account", kAccount, "-password", kPassword},
      ProgramFolder(), out / "client.out", out / "client.err");
  ASSERT_TRUE(client.Started());
  EXPECT_EQ(client.Wait(60000), 0) << ReadFile(out / "client.err");
  // The server has seen the client go (or never will): it ends at once.
  EXPECT_EQ(server.Wait(3000), 0) << ReadFile(out / "server.err");

  // Every client message on the way, as the server saw it (type byte first).
  // The login: letters-then-digits accounts travel with the digits widened to eight; the password folded
  // to lower case; the program's version.
  const std::string login =
      HexBytes("01 00") + Le16(12) + "hero00000001" + Le16(9) + Lower(kPassword) + Le16(7) + "1.0.0.1";
  std::vector<std::string> expected = {
      ToHex(login),
      // The version report: 201, the first check byte of the handshake, 5, the build number.
      "18 " + ToHex(Le32(201)) + " CE " + ToHex(Le32(5)) + " " + ToHex(Le32(384679)),
      "19 01",  // character 1, no name
      // Entering the world: the channel switches (channels 8 and 10 off, 9 kept at 2) and the others.
      "2A 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 00 09 02 0A 00 0B 01 0C 01 0D 01",
      "24 07 01 06 01 03 01 04 01 08 01 0A 01 0B 01 0C 02 0D 01 0E 02 0F 02 10 01",
  };
  std::vector<std::string> received;
  std::istringstream record(ReadFile(out / "record.txt"));
  for (std::string line; std::getline(record, line);) received.push_back(line);
  EXPECT_EQ(received, expected);

  // The character's files, saved under prlfile\ at the end under the login id.
  const fs::path prl = root / "share/prlfile";
  const std::string main = ReadFile(prl / "gn30000004321.prl");
  ASSERT_EQ(main.size(), 1092u);
  EXPECT_EQ(main[2], 2) << "the default chat channel";
  EXPECT_EQ(ToHex(main.substr(484, 8)), "01 02 03 04 05 06 07 00");
  EXPECT_EQ(ToHex(main.substr(136, 8)), ToHex(Le32(1000) + Le32(2008)))
      << "short-cut row 1 starts with the defaults";
  EXPECT_EQ(ReadFile(prl / "music4321.set").size(), 22u);
  EXPECT_EQ(ReadFile(prl / "Menu4321.set").size(), 4u);
  EXPECT_TRUE(fs::exists(prl / "bk0000004321.txt"));

  // The password, as typed and as the login carries it, is in no file the client wrote.
  for (const std::string& form : {kPassword, Upper(kPassword), Lower(kPassword)}) {
    EXPECT_EQ(FilesHolding(form), std::vector<std::string>{}) << form;
  }
  EXPECT_FALSE(FilesHolding("ChineseType").empty()) << "the search reads the files (GameSetting.ini)";
}

TEST_F(ClientRunTest, ARefusedStartEndsTheProgramWithANonZeroExitCode) {
  // Each refusal is made in the installation, the program run against it, and the installation mended.
  struct Case {
    const char* name;
    fs::path file;        // a data file taken away, or
    const char* archive;  // an expansion archive made one byte too small
    const char* shown;    // a part of the message shown (both interface forms hold it), or empty
  };
  const Case cases[] = {
      {"expansion archive too small", "", "npc31", ""},
      {"effect table missing", root / "share/dat/Effect.dat", nullptr, "do not find <dat\\Effect.dat>"},
      {"daily login table missing", root / "share/dat/DayLoginItem.dat", nullptr, "DayLoginItem.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path aside = c.file.string() + ".aside";
    if (!c.file.empty()) fs::rename(c.file, aside);
    if (c.archive != nullptr) SetExpansionArchiveSize(ProgramFolder(), c.archive, 36000000 - 1);
    ChildProcess client({ProgramFolder() + "jichuan", "--headless", "--run-ms", "20000", "-gwsip",
                         "127.0.0.1", "-gwsport", "1", "-account", kAccount},
                        ProgramFolder(), out / "client.out", out / "client.err");
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(30000), 1);
    const std::string shown = ReadFile(out / "client.err");
    EXPECT_FALSE(shown.empty()) << "the refusal is told";
    EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
    if (!c.file.empty()) fs::rename(aside, c.file);
    if (c.archive != nullptr) SetExpansionArchiveSize(ProgramFolder(), c.archive, 36000000);
  }
}

// Every file and folder below `folder`.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ClientRunTest, WithoutTheGatewayTheLauncherMessageEndsTheProgramBeforeAnythingIsWritten) {
  const std::vector<std::string> before = Listing(root.Path());
  const std::vector<std::vector<std::string>> cases = {
      {}, {"-gwsip", "127.0.0.1"}, {"-gwsport", "7000", "-account", kAccount}};
  for (const std::vector<std::string>& launcher : cases) {
    SCOPED_TRACE(::testing::PrintToString(launcher));
    std::vector<std::string> args = {ProgramFolder() + "jichuan", "--headless"};
    args.insert(args.end(), launcher.begin(), launcher.end());
    ChildProcess client(args, ProgramFolder(), out / "client.out", out / "client.err");
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(20000), 1);
    // Shown in the interface of the start-up locale: simplified, or traditional characters.
    const std::string shown = ReadFile(out / "client.err");
    EXPECT_TRUE(shown.find("无法单独启动客户端，需要通过登陆器启动！") != std::string::npos ||
                shown.find("無法單獨啟動客戶端，需要通過登陸器啟動！") != std::string::npos)
        << shown;
  }
  EXPECT_EQ(Listing(root.Path()), before);
}

}  // namespace
