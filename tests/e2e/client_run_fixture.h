// The fixture of the end-to-end runs: the real client program against the scripted server program, both
// as separate processes, in an installation made by the fixture writers. Each run logs in from the
// command line, is answered by the server's scenario and ends as scripted; the test reads what the
// server received and what the client wrote.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/format.h"
#include "platform/input_script.h"
#include "support/byte_builder.h"
#include "support/client_folder.h"
#include "support/demo_installation.h"
#include "support/hex_bytes.h"
#include "support/login_screen.h"
#include "support/scenario_file.h"
#include "support/scene_map_writer.h"
#include "support/test_dirs.h"

namespace fs = std::filesystem;

inline const std::string kAccount = "hero1";
inline const std::string kPassword = "Qz7Secret";  // the editors take at most 10 bytes

inline std::string ReadFile(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

inline std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The lines of the state file the client saved (--save-state): each line's first word and the rest.
inline std::map<std::string, std::string> SavedStateLines(const fs::path& file) {
  std::istringstream state(ReadFile(file));
  std::map<std::string, std::string> lines;
  for (std::string line; std::getline(state, line);) {
    const size_t blank = line.find(' ');
    lines[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  return lines;
}

// The state file's line of the windows still registered at the end, by class ("name:count" ...); empty
// when the file holds none.
inline std::string SavedWindowKinds(const fs::path& file) {
  const std::map<std::string, std::string> lines = SavedStateLines(file);
  const auto found = lines.find("window-kinds");
  return found != lines.end() ? found->second : std::string();
}

// A point of the 800 x 600 24-bit picture the client saved (--save-picture): red, green and blue, or
// -1 each when the file is too short to hold it.
struct SavedPixel {
  int r, g, b;
};
inline SavedPixel SavedPixelAt(const std::string& bmp, int32_t x, int32_t y) {
  constexpr int32_t kWidth = 800, kHeight = 600, kHeader = 54;
  if (bmp.size() < kHeader + kWidth * kHeight * 3) return {-1, -1, -1};
  const size_t at = kHeader + (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 3;
  return {static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]),
          static_cast<uint8_t>(bmp[at])};
}
// True when the saved point shows the 16-bit colour (each part within the widening to 8 bits and the
// origin mark on the lowest bits).
inline bool ShowsColour(const SavedPixel& p, uint16_t colour) {
  const int r = (colour >> 11) * 255 / 31, g = ((colour >> 5) & 63) * 255 / 63, b = (colour & 31) * 255 / 31;
  return std::abs(p.r - r) <= 8 && std::abs(p.g - g) <= 8 && std::abs(p.b - b) <= 8;
}
// True when the saved point is the colour (red, green, blue) within `tolerance` on each part.
inline bool SavedPixelNear(const SavedPixel& p, const int (&rgb)[3], int tolerance = 12) {
  return std::abs(p.r - rgb[0]) <= tolerance && std::abs(p.g - rgb[1]) <= tolerance &&
         std::abs(p.b - rgb[2]) <= tolerance;
}
// The saved point as "r,g,b", for a failure's message.
inline std::string SavedPixelText(const SavedPixel& p) {
  return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

// One step of the scripted input at a tick: "<tick> <action> <x> <y>".
inline std::string InputStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return Format("%d %s %d %d", tick, action, x, y);
}
// A click at (x, y) at `tick`, the pointer moved there first: "<tick> move x y; <tick + 2> click x y".
inline std::string InputClick(int32_t tick, int32_t x, int32_t y) {
  return InputStep(tick, "move", x, y) + "; " + InputStep(tick + 2, "click", x, y);
}

// The shared message box's OK button (the box at (300, 200) with its border of 8, its OK at (64, 98),
// 48 x 20): the middle of it.
inline constexpr int32_t kMessageBoxOkX = 300 + 8 + 64 + 24;
inline constexpr int32_t kMessageBoxOkY = 200 + 8 + 98 + 10;

// The player's answer to the message box that ends a run (a refused or ended login, a broken link: each
// quits once its OK is pressed), after every step of `input`: once the link has gone and a box is on
// the screen, its OK is clicked. Boxes the run shows while the link stands are left to the run.
inline std::string WithBoxAnswers(const std::string& input) {
  const std::vector<TScriptedInput> steps = ParseInputScript(input);
  const int32_t last = steps.empty() ? 0 : static_cast<int32_t>(steps.back().tick);
  return (input.empty() ? "" : input + "; ") + Format("%d wait link-gone; %d wait box; ", last, last) +
         InputClick(last + 2, kMessageBoxOkX, kMessageBoxOkY);
}

// A 64-bit FNV-1a checksum of the saved picture's map above the control panel's lines (the panel's clock
// and the chat editor's caret change with the moment a run ends); on a mismatch the picture is written as
// `name`.bmp into the current folder, for a person to look at.
inline ::testing::AssertionResult SavedPictureChecksumIs(const std::string& bmp, uint64_t expected,
                                                         const std::string& name) {
  constexpr int32_t kCheckedRows = 445;
  uint64_t sum = 14695981039346656037ull;
  for (int32_t y = 0; y < kCheckedRows; ++y) {
    for (int32_t x = 0; x < 800; ++x) {
      const SavedPixel p = SavedPixelAt(bmp, x, y);
      for (int c : {p.r, p.g, p.b}) sum = (sum ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
  }
  if (sum == expected) return ::testing::AssertionSuccess();
  std::ofstream(name + ".bmp", std::ios::binary) << bmp;
  return ::testing::AssertionFailure()
         << name << ": checksum " << Format("0x%llx", static_cast<unsigned long long>(sum))
         << " (actual picture in " << name << ".bmp)";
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
  // Sends the signal to the running process.
  void Signal(int signalNumber) const {
    if (pid_ > 0 && !ended_) ::kill(pid_, signalNumber);
  }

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
  // The installation is written once per build of the test program (CopyFolderWrittenOnce) and copied
  // for each test.
  void SetUp() override {
    CopyFolderWrittenOnce(
        "client-run",
        [](const std::string& folder) {
          const ScratchDir resources(folder + "share");
          WriteClientInstallation(resources, folder + "rarir/");
          WriteLoginScreen(resources, folder + "rarir/");
          WriteArrivalSceneMaps(resources);
        },
        root.Path());
    // The client finds its data from where its program file lies: a link to the built program (or a
    // copy where links cannot be made) inside the installation.
    std::error_code error;
    fs::create_hard_link(JICHUAN_CLIENT_PROGRAM, ProgramFolder() + "jichuan", error);
    if (error) fs::copy_file(JICHUAN_CLIENT_PROGRAM, ProgramFolder() + "jichuan");
  }

  std::string ProgramFolder() const { return root / "rarir/"; }

  // The demo's whole installation (WriteDemoInstallation) over the test's own, written once per build.
  void CopyDemoInstallation() const {
    CopyFolderWrittenOnce(
        "demo", [](const std::string& folder) { WriteDemoInstallation(folder); }, root.Path());
  }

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

  // Runs the client logged in from the command line against the server playing `scenario`; both must
  // end as scripted. The client's messages, as the server saw them.
  // `moreInput` is added to the input script after the login's clicks (ticks counted from the start,
  // "N click X Y; N key K; ..."), `moreArgs` to the client's command line.
  // `whileRunning`, when given, is called once the client has started, before the run is waited for.
  // `exitCode` is the code the client must end with.
  // The client runs on a fake clock that steps as fast as it can and that the server's waits count, shared
  // through a file: a run that asks for the real clock keeps its timing (the server waits as many of the
  // client's milliseconds as it would have waited in real time), and a run of the paced fake clock
  // (`--fake-clock`, which ran at most twenty and on a busy machine about two times as fast as the server)
  // has each server millisecond stand for kPacedClockSlowdown of the client's. The shared clock also
  // waits each tick until the server has answered what the client sent (platform/shared_clock.h), so a
  // run's ticks do not depend on how soon the server is scheduled. Only a run that watches the client
  // from outside (`whileRunning`) on the real clock stays on the real clock.
  static constexpr int kPacedClockSlowdown = 4;
  std::vector<std::string> RunLoggedIn(const std::string& scenario, const std::string& moreInput = "",
                                       const std::vector<std::string>& moreArgs = {},
                                       const std::function<void(ChildProcess& client)>& whileRunning = {},
                                       int exitCode = 0) {
    out.Write("scenario.txt", scenario);
    const bool paced = std::find(moreArgs.begin(), moreArgs.end(), "--fake-clock") != moreArgs.end();
    const bool shared = paced || !whileRunning;
    const std::string clockFile = out / "clock";
    // The time limits only guard against a run that hangs. A long run of the fake clock takes real time by
    // its frames: on a slow machine under the sanitizers a frame costs a few milliseconds, so the limits
    // grow with the client's own run time.
    int64_t runMs = 30000;
    for (size_t i = 0; i + 1 < moreArgs.size(); ++i) {
      if (moreArgs[i] == "--run-ms") runMs = std::stoll(moreArgs[i + 1]);
    }
    const int64_t clientLimitMs = std::max<int64_t>(120000, runMs);
    const std::string serverLimitMs = std::to_string(std::max<int64_t>(120000, clientLimitMs + 60000));
    std::vector<std::string> serverArgs = {
        JICHUAN_SCRIPTED_SERVER, "--scenario",   out / "scenario.txt", "--record",
        out / "record.txt",      "--timeout-ms", serverLimitMs};
    if (shared) {
      serverArgs.insert(serverArgs.end(), {"--clock-file", clockFile, "--clock-slowdown",
                                           paced ? std::to_string(kPacedClockSlowdown) : "1"});
    }
    ChildProcess server(serverArgs, out.Path(), "", out / "server.err");
    EXPECT_TRUE(server.Started());
    const std::string portLine = server.ReadLine(10000);
    EXPECT_EQ(portLine.rfind("port ", 0), 0u) << ReadFile(out / "server.err");
    if (portLine.rfind("port ", 0) != 0) return {};
    // The start picture goes on the first click; the login window is filled from the command line and
    // its OK button pressed. The time limit only guards against a run that hangs.
    const std::string ok = std::to_string(kLoginOkButtonX) + " " + std::to_string(kLoginOkButtonY);
    std::string input = "1 click 400 300; 3 move " + ok + "; 5 click " + ok;
    if (!moreInput.empty()) input += "; " + moreInput;
    input = WithBoxAnswers(input);
    std::vector<std::string> args = {ProgramFolder() + "jichuan",
                                     "--headless",
                                     "--run-ms",
                                     "30000",
                                     "--input",
                                     input,
                                     "--save-chat",
                                     out / "chat.txt",
                                     "-gwsip",
                                     "127.0.0.1",
                                     "-gwsport",
                                     portLine.substr(5),
                                     "-account",
                                     kAccount,
                                     "-password",
                                     kPassword};
    args.insert(args.end(), moreArgs.begin(), moreArgs.end());
    if (shared) {
      if (!paced) args.push_back("--fake-clock");
      args.insert(args.end(), {"--clock-file", clockFile});
    }
    ChildProcess client(args, ProgramFolder(), out / "client.out", out / "client.err");
    EXPECT_TRUE(client.Started());
    if (whileRunning) whileRunning(client);
    // A run whose input outlasts its scenario on any machine ends once the server has played it to the
    // end: by the end signal, which closes the program also while the box of the ended login is open.
    int serverExit = -1;
    if (endWithServer) {
      serverExit = server.Wait(std::stoi(serverLimitMs));
      client.Signal(SIGTERM);
    }
    EXPECT_EQ(client.Wait(static_cast<int>(clientLimitMs)), exitCode) << ReadFile(out / "client.err");
    // The server has seen the client go (or never will): it ends at once. The limit only counts when it
    // does not, and on a loaded machine (every shard's client and server side by side) a server that has
    // seen the client go can take seconds to be scheduled and end.
    if (serverExit < 0) serverExit = server.Wait(15000);
    EXPECT_EQ(serverExit, 0) << ReadFile(out / "server.err");
    std::vector<std::string> received;
    std::istringstream record(ReadFile(out / "record.txt"));
    for (std::string line; std::getline(record, line);) received.push_back(line);
    return received;
  }

  // The server's end of the login: message 5 with the own id and reason 10; the client closes the link,
  // shows its message box and quits when the run answers it (WithBoxAnswers).
  std::string EndOfLogin() const {
    return "send 5 " + ToHex(Le32(values.loginId) + "\x0A") + "\nawait-close\n";
  }

  // Every line of the client's error logs.
  std::string ErrorLogText() const {
    std::string text;
    for (const auto& entry : fs::directory_iterator(ProgramFolder() + "log")) {
      if (entry.path().filename().string().rfind("ErrorLog", 0) == 0) text += ReadFile(entry.path());
    }
    return text;
  }

  // Set by a run whose input goes on long after its scenario's end (key presses until any machine has
  // played the game out): the client is ended as soon as the server has ended.
  bool endWithServer = false;
  ScratchDir root;  // the installation: share/ (data) and rarir/ (program folder)
  ScratchDir out;   // the scenario, the server's record and both programs' output
  LoginScenarioValues values;
};
