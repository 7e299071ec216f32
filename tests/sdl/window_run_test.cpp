// The real window end to end: the program in its SDL window on a private X server (Xvfb) against the
// scripted server, driven by xdotool as a player drives it. The start picture in the window is the
// null backend's picture pixel for pixel; the password typed and Enter log in; a click on the map walks
// the own person; a chat line typed and sent with Enter reaches the server; Ctrl+3 opens the bag and Esc
// folds the HUD; the window's close request (WM_DELETE_WINDOW, as a window manager sends it) leaves the
// world with the leave byte and the program ends with 0. Where no X server can start, the run is
// skipped with a line that says why.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "e2e/client_run_fixture.h"
#include "support/demo_installation.h"
#include "support/demo_world.h"

// Last: Xlib's headers define short macros (None, Status, True) that other headers must not see.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// ctest reads this line as the run's skip (the test's SKIP_REGULAR_EXPRESSION).
constexpr const char* kSkipLine = "sdl window run skipped: ";

// The X screen is larger than the window, so that the window's own picture (not the screen's) is read.
constexpr const char* kScreen = "1024x768x24";

// The own person stands at the picture's centre; the click walks it 100 pixels right.
constexpr int32_t kWalkX = 500, kWalkY = 300;
// Where the bag opens: left, top, right, bottom.
constexpr int32_t kBag[4] = {150, 30, 460, 420};
// The chat editor on the control panel, and the password editor of the login window (at (105, 170)).
constexpr int32_t kChatX = 300, kChatY = 590;
constexpr int32_t kPasswordX = 105 + 274 + 65, kPasswordY = 170 + 152 + 13;
// The areas of the two editors (left, top, right, bottom), where their carets show.
constexpr int32_t kPasswordEditor[4] = {105 + 274, 170 + 152, 105 + 404, 170 + 178};
constexpr int32_t kChatEditor[4] = {262, 580, 535, 600};
// The login window's row of buttons (OK, CLEAR, CLOSE): left, top, right, bottom.
constexpr int32_t kLoginButtons[4] = {105 + 150, 170 + 205, 105 + 470, 170 + 245};
// The chat line the player types: lowercase ASCII.
const std::string kChatText = "hello window";

// A program found on PATH, or empty.
std::string ProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const fs::path candidate = fs::path(folder) / name;
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// An 800 x 600 picture as RGB565 values, row by row; empty when none could be read.
using Picture565 = std::vector<uint16_t>;

// The picture the null backend saved (24 bits, each part widened from its 5 or 6 bits, the origin mark
// on the lowest bit), narrowed back to its 16 bits.
Picture565 SavedPicture565(const std::string& bmp) {
  Picture565 picture;
  if (SavedPixelAt(bmp, 0, 0).r < 0) return picture;
  picture.reserve(800 * 600);
  for (int32_t y = 0; y < 600; ++y) {
    for (int32_t x = 0; x < 800; ++x) {
      const SavedPixel p = SavedPixelAt(bmp, x, y);
      picture.push_back(static_cast<uint16_t>((p.r >> 3) << 11 | (p.g >> 2) << 5 | (p.b >> 3)));
    }
  }
  return picture;
}

// The picture as a 24-bit BMP, for a person to look at.
void WritePicture565(const Picture565& picture, const fs::path& file) {
  if (picture.size() != 800u * 600u) return;
  std::string bytes = "BM" + Le32(54 + 800 * 600 * 3) + Le32(0) + Le32(54) + Le32(40) + Le32(800) +
                      Le32(600) + Le16(1) + Le16(24) + Le32(0) + Le32(800 * 600 * 3) + Le32(2835) +
                      Le32(2835) + Le32(0) + Le32(0);
  for (int32_t y = 599; y >= 0; --y) {
    for (int32_t x = 0; x < 800; ++x) {
      const uint16_t c = picture[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
      bytes += static_cast<char>((c & 31) << 3);
      bytes += static_cast<char>(((c >> 5) & 63) << 2);
      bytes += static_cast<char>((c >> 11) << 3);
    }
  }
  std::ofstream(file, std::ios::binary) << bytes;
}

// How many points of the rectangle differ between two pictures.
int32_t DifferingPoints(const Picture565& a, const Picture565& b, int32_t left = 0, int32_t top = 0,
                        int32_t right = 800, int32_t bottom = 600) {
  if (a.size() != 800u * 600u || b.size() != 800u * 600u) return (right - left) * (bottom - top);
  int32_t differing = 0;
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) {
      const size_t at = static_cast<size_t>(y) * 800 + static_cast<size_t>(x);
      if (a[at] != b[at]) ++differing;
    }
  }
  return differing;
}

// The share of the map's points above the panels (clear of the HUD buttons along the edges) where `after`
// shows what `before` showed `shift` pixels further right: the map moved left by `shift`.
double ShiftedMatches(const Picture565& before, const Picture565& after, int32_t shift) {
  if (before.size() != 800u * 600u || after.size() != 800u * 600u) return 0;
  int32_t same = 0, all = 0;
  for (int32_t y = 0; y < 240; ++y) {
    for (int32_t x = 20; x + shift < 740; ++x) {
      const size_t row = static_cast<size_t>(y) * 800;
      ++all;
      if (after[row + static_cast<size_t>(x)] == before[row + static_cast<size_t>(x + shift)]) ++same;
    }
  }
  return all > 0 ? static_cast<double>(same) / all : 0;
}

// X errors (a window gone while it is read) are answered by a null picture, not by ending the test.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

// The connection of the test to the private X server: reads a window's picture and sends it the close
// request a window manager sends.
class XConnection {
 public:
  explicit XConnection(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
    XSetErrorHandler(IgnoreXError);
  }
  ~XConnection() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;
  bool Open() const { return display_ != nullptr; }

  // The window's 800 x 600 picture as the X server shows it, narrowed to RGB565.
  Picture565 Grab(Window window) const {
    Picture565 picture;
    XImage* image = XGetImage(display_, window, 0, 0, 800, 600, AllPlanes, ZPixmap);
    if (image == nullptr) return picture;
    const auto part = [](unsigned long pixel, unsigned long mask) {
      int shift = 0;
      while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
      }
      return static_cast<uint32_t>(((pixel >> shift) & mask) * 255 / (mask != 0 ? mask : 1));
    };
    picture.reserve(800 * 600);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        const uint32_t r = part(pixel, image->red_mask), g = part(pixel, image->green_mask),
                       b = part(pixel, image->blue_mask);
        picture.push_back(static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)));
      }
    }
    XDestroyImage(image);
    return picture;
  }

  // WM_PROTOCOLS with WM_DELETE_WINDOW: the user asks the window to close.
  void RequestClose(Window window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

 private:
  Display* display_;
};

class SdlWindowRunTest : public ClientRunTest {
 protected:
  // The demo's installation, whose world a person can look at (the control panel, the bag and the
  // figures have pictures), with the built program linked into its program folder.
  // Where no X server can start, the run is skipped before anything is written.
  void SetUp() override {
    xvfb_ = ProgramOnPath("Xvfb");
    xdotool_ = ProgramOnPath("xdotool");
    if (const std::string reason = StartXServer(); !reason.empty()) {
      std::printf("%s%s\n", kSkipLine, reason.c_str());
      GTEST_SKIP() << reason;
    }
    WriteDemoInstallation(root.Path());
    std::error_code error;
    fs::create_hard_link(JICHUAN_CLIENT_PROGRAM, ProgramFolder() + "jichuan", error);
    if (error) fs::copy_file(JICHUAN_CLIENT_PROGRAM, ProgramFolder() + "jichuan");
  }

  // Starts the private X server; the reason it could not start, or empty once it runs.
  std::string StartXServer() {
    if (xvfb_.empty()) return "Xvfb is not installed (scripts/setup installs it)";
    if (xdotool_.empty()) return "xdotool is not installed (scripts/setup installs it)";
    // -displayfd 1: the server picks a free display and writes its number on the pipe once it listens.
    xServer_.emplace(std::vector<std::string>{xvfb_, "-displayfd", "1", "-screen", "0", kScreen, "-nolisten",
                                              "tcp", "-noreset"},
                     out.Path(), "", out / "xvfb.err");
    const std::string number = xServer_->ReadLine(15000);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
      return "Xvfb did not start: " + ReadFile(out / "xvfb.err");
    }
    display_ = ":" + number;
    ::setenv("DISPLAY", display_.c_str(), 1);
    x_.emplace(display_);
    if (!x_->Open()) return "the X server " + display_ + " cannot be opened";
    return {};
  }

  // Runs xdotool with the arguments; its exit code.
  int Xdo(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool_);
    ChildProcess xdo(args, out.Path(), out / "xdotool.out", out / "xdotool.err");
    return xdo.Wait(10000);
  }
  // The pointer moved to (x, y) of the picture, then the left button clicked there.
  void ClickAt(int32_t x, int32_t y) {
    EXPECT_EQ(Xdo({"mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y)}),
              0);
    EXPECT_EQ(Xdo({"click", "1"}), 0);
  }
  // A click into an editor, then the wait for its caret (the area looks otherwise than before the click):
  // the focus moves with the program's next frame, and keys typed before then would go elsewhere.
  void ClickIntoEditor(int32_t x, int32_t y, const int32_t (&area)[4]) {
    const Picture565 before = x_->Grab(window_);
    ClickAt(x, y);
    WaitForPicture(
        [&](const Picture565& p) {
          return DifferingPoints(p, before, area[0], area[1], area[2], area[3]) > 0;
        },
        5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // Types `text` into the editor under (x, y) until it shows there: a click into the editor, the wait for
  // its caret, the keys, then the wait for the text (more points than the caret's changed). On a loaded
  // machine a key sent just as the focus moves can be lost, so an editor still empty is tried again.
  bool TypeIntoEditor(int32_t x, int32_t y, const int32_t (&area)[4], const std::string& text) {
    constexpr int32_t kTextPoints = 40;
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickIntoEditor(x, y, area);
      // The editor with its caret and nothing typed: the text must change more than the caret does.
      const Picture565 before = x_->Grab(window_);
      Type(text);
      const Picture565 after = WaitForPicture(
          [&](const Picture565& p) {
            return DifferingPoints(p, before, area[0], area[1], area[2], area[3]) > kTextPoints;
          },
          5000);
      if (DifferingPoints(after, before, area[0], area[1], area[2], area[3]) > kTextPoints) return true;
    }
    return false;
  }
  // Keys and typed text go to the window that has the keyboard's focus: the window takes it first.
  void Key(const std::string& keys) {
    EXPECT_EQ(Xdo({"windowfocus", "--sync", std::to_string(window_), "key", "--delay", "40", keys}), 0);
  }
  void Type(const std::string& text) {
    EXPECT_EQ(Xdo({"windowfocus", "--sync", std::to_string(window_), "type", "--delay", "40", text}), 0);
  }

  // The client's main window once it is shown (0 when none came within `ms`).
  Window WaitForWindow(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (Xdo({"search", "--onlyvisible", "--classname", "jichuan"}) == 0) {
        const std::string found = ReadFile(out / "xdotool.out");
        if (!found.empty()) return static_cast<Window>(std::stoul(found));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  }

  // Waits at most `ms` until the window shows a picture for which `holds` is true; the last picture read.
  Picture565 WaitForPicture(const std::function<bool(const Picture565&)>& holds, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    Picture565 picture;
    do {
      picture = x_->Grab(window_);
      if (holds(picture)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return picture;
  }

  // The server's record of the client's messages, one a line.
  std::vector<std::string> Received() const {
    std::vector<std::string> received;
    std::istringstream record(ReadFile(out / "record.txt"));
    for (std::string line; std::getline(record, line);) received.push_back(line);
    return received;
  }
  // Waits at most `ms` until the server has received `count` messages that begin with `start`.
  bool WaitForMessages(const std::string& start, size_t count, int ms) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
      const std::vector<std::string> received = Received();
      if (static_cast<size_t>(std::count_if(received.begin(), received.end(), [&](const std::string& m) {
            return m.rfind(start, 0) == 0;
          })) >= count) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }

  std::string xvfb_, xdotool_, display_;
  std::optional<ChildProcess> xServer_;
  std::optional<XConnection> x_;
  Window window_ = 0;
};

TEST_F(SdlWindowRunTest, APlayerLogsInWalksChatsOpensTheBagFoldsTheHudAndClosesTheWindow) {
  // The null backend's pictures: the start picture with the pointer at the picture's centre, and the
  // login window it opens. No server is asked.
  const auto nullPicture = [&](const std::string& input, const std::string& name) {
    ChildProcess null(
        {ProgramFolder() + "jichuan", "--headless", "--ticks", "40", "--input", input, "--save-picture",
         out / name, "-gwsip", "127.0.0.1", "-gwsport", "1", "-account", kAccount},
        ProgramFolder(), out / "null.out", out / "null.err");
    EXPECT_EQ(null.Wait(60000), 0) << ReadFile(out / "null.err");
    return SavedPicture565(ReadFile(out / name));
  };
  const Picture565 nullStart = nullPicture("1 move 400 300", "null-start.bmp");
  const Picture565 nullLogin = nullPicture("1 move 400 300; 3 click 400 300", "null-login.bmp");
  ASSERT_FALSE(nullStart.empty());
  ASSERT_FALSE(nullLogin.empty());

  // The scenario: the login, the arrival in the demo's world with the own person's looks, the walk, the
  // chat line, then the leave byte of the close request and the closed link.
  const std::string chatLine = "04 00 00 " + ToHex(kChatText);
  out.Write("scenario.txt", LoginScenarioText(values) + "await 72\n" +
                                SceneArrivalText(kDemoWorldScene, kDemoOwnX, kDemoOwnY, 4) +
                                DemoOwnLooksText(values, kDemoWorldScene, kDemoOwnX, kDemoOwnY) +
                                "await-type 6\nawait " + chatLine + "\nawait 05\nawait-close\n");
  ChildProcess server({JICHUAN_SCRIPTED_SERVER, "--scenario", out / "scenario.txt", "--record",
                       out / "record.txt", "--timeout-ms", "60000"},
                      out.Path(), "", out / "server.err");
  const std::string portLine = server.ReadLine(10000);
  ASSERT_EQ(portLine.rfind("port ", 0), 0u) << ReadFile(out / "server.err");

  // The program in its window: no password on the command line, no limit but the close.
  ChildProcess client(
      {"/usr/bin/env", std::string("LD_PRELOAD=") + JICHUAN_KEEP_LIBRARIES,
       std::string("LSAN_OPTIONS=suppressions=") + JICHUAN_SOURCE_DIR_TEXT + "/tests/leaks.supp",
       ProgramFolder() + "jichuan", "--save-state", out / "state.txt", "--save-chat", out / "chat.txt",
       "-gwsip", "127.0.0.1", "-gwsport", portLine.substr(5), "-account", kAccount},
      ProgramFolder(), out / "client.out", out / "client.err");
  ASSERT_TRUE(client.Started());
  window_ = WaitForWindow(20000);
  ASSERT_NE(window_, 0u) << "no window shown: " << ReadFile(out / "client.err");
  EXPECT_EQ(Xdo({"windowfocus", "--sync", std::to_string(window_)}), 0);

  // The start picture, with the pointer where the null run put it: the same 800 x 600 picture.
  EXPECT_EQ(Xdo({"mousemove", "--window", std::to_string(window_), "400", "300"}), 0);
  const Picture565 start =
      WaitForPicture([&](const Picture565& p) { return DifferingPoints(p, nullStart) == 0; }, 15000);
  const int32_t startDifference = DifferingPoints(start, nullStart);
  if (startDifference != 0) {
    WritePicture565(start, "sdl-start.bmp");
    WritePicture565(nullStart, "null-start.bmp");
  }
  EXPECT_EQ(startDifference, 0) << "points that differ from the null backend's start picture (pictures in "
                                   "sdl-start.bmp and null-start.bmp)";

  // The login: the start picture goes on a click, the password is typed into its editor and Enter logs in.
  // The login window stands once its row of buttons is the null backend's.
  EXPECT_EQ(Xdo({"click", "1"}), 0);
  const auto loginShown = [&](const Picture565& p) {
    return DifferingPoints(p, nullLogin, kLoginButtons[0], kLoginButtons[1], kLoginButtons[2],
                           kLoginButtons[3]) == 0;
  };
  const Picture565 login = WaitForPicture(loginShown, 15000);
  if (!loginShown(login)) WritePicture565(login, "sdl-login.bmp");
  ASSERT_TRUE(loginShown(login)) << "no login window (picture in sdl-login.bmp)";
  ASSERT_TRUE(TypeIntoEditor(kPasswordX, kPasswordY, kPasswordEditor, kPassword))
      << "the password never showed";
  // Enter logs in; a key lost on a loaded machine is pressed once more.
  Key("Return");
  if (!WaitForMessages("01 00", 1, 8000)) Key("Return");
  if (!WaitForMessages("72", 2, 30000)) {
    WritePicture565(x_->Grab(window_), "sdl-world.bmp");
    FAIL() << "no world entered (picture in sdl-world.bmp): " << ::testing::PrintToString(Received());
  }
  const std::string loginMessage =
      HexBytes("01 00") + Le16(12) + "hero00000001" + Le16(9) + Lower(kPassword) + Le16(7) + "1.0.0.1";
  EXPECT_EQ(Received().front(), ToHex(loginMessage)) << "the typed password";

  // A click 100 pixels right of the own person walks it there: the walk message names the map points,
  // and the view, which keeps the own person in the middle, has moved the map 100 pixels left.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const Picture565 beforeWalk = x_->Grab(window_);
  ClickAt(kWalkX, kWalkY);
  ASSERT_TRUE(WaitForMessages("06 ", 1, 10000)) << ::testing::PrintToString(Received());
  const auto walkDone = [&](const Picture565& p) {
    return ShiftedMatches(beforeWalk, p, kWalkX - 400) > 0.98 &&
           DifferingPoints(beforeWalk, p, 20, 0, 740, 240) > 2000;
  };
  const Picture565 afterWalk = WaitForPicture(walkDone, 5000);
  if (!walkDone(afterWalk)) {
    WritePicture565(beforeWalk, "sdl-before-walk.bmp");
    WritePicture565(afterWalk, "sdl-after-walk.bmp");
  }
  EXPECT_TRUE(walkDone(afterWalk))
      << "the map did not move with the walk (pictures in sdl-before-walk.bmp and sdl-after-walk.bmp)";
  const std::vector<std::string> walked = Received();
  const auto walk =
      std::find_if(walked.begin(), walked.end(), [](const std::string& m) { return m.rfind("06 ", 0) == 0; });
  ASSERT_NE(walk, walked.end());
  EXPECT_EQ(walk->substr(0, 26), "06 " + ToHex(Le16(kDemoOwnX) + Le16(kDemoOwnY) +
                                               Le16(kDemoOwnX + kWalkX - 400) + Le16(kDemoOwnY)));

  // The chat line typed into the chat editor and sent with Enter: the server records its bytes.
  ASSERT_TRUE(TypeIntoEditor(kChatX, kChatY, kChatEditor, kChatText)) << "the chat line never showed";
  Key("Return");
  EXPECT_TRUE(WaitForMessages(chatLine, 1, 10000)) << ::testing::PrintToString(Received());

  // Ctrl+3 opens the bag over the map; Esc folds the HUD: the panels along the bottom slide away.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Picture565 beforeBag = x_->Grab(window_);
  Key("ctrl+3");
  const auto bagOpen = [&](const Picture565& p) {
    return DifferingPoints(p, beforeBag, kBag[0], kBag[1], kBag[2], kBag[3]) > 3000;
  };
  const Picture565 bag = WaitForPicture(bagOpen, 5000);
  if (!bagOpen(bag)) WritePicture565(bag, "sdl-bag.bmp");
  EXPECT_TRUE(bagOpen(bag)) << "the bag did not open (picture in sdl-bag.bmp)";
  Key("Escape");
  const auto folded = [&](const Picture565& p) { return DifferingPoints(p, bag, 0, 445, 800, 600) > 10000; };
  const Picture565 hud = WaitForPicture(folded, 5000);
  if (!folded(hud)) WritePicture565(hud, "sdl-hud.bmp");
  EXPECT_TRUE(folded(hud)) << "the HUD did not fold (picture in sdl-hud.bmp)";

  // The window's close request: the leave byte, the link closed, the program ends with 0.
  x_->RequestClose(window_);
  EXPECT_EQ(client.Wait(20000), 0) << ReadFile(out / "client.err");
  EXPECT_EQ(server.Wait(5000), 0) << ReadFile(out / "server.err");
  const std::vector<std::string> received = Received();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), "05") << ::testing::PrintToString(received);
  EXPECT_EQ(std::count(received.begin(), received.end(), "05"), 1);

  // What the client kept: the own person at the walk's target and the chat line.
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  EXPECT_EQ(state.count("own-person")
                ? state.at("own-person")
                      .rfind(Format("%u %d %d %u ", values.loginId, kDemoOwnX + kWalkX - 400, kDemoOwnY,
                                    kDemoWorldScene),
                             0)
                : 1,
            0u)
      << ReadFile(out / "state.txt");
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find(values.characterName + ": " + kChatText + "\n"), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("Sanitizer"), std::string::npos)
      << ReadFile(out / "client.err");
}

}  // namespace
