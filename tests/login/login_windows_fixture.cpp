// The bench of the login-stage and recharge window tests.
#include "login_windows_fixture.h"

#include "common/language.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "login/command_line.h"
#include "login/stage_hooks.h"
#include "support/glyph_file_writer.h"
#include "support/hex_bytes.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "ui/form.h"

// Puts the login and recharge windows on a test bench by pointing the global service hooks at
// recorders. SetUpTestSuite writes the fonts once into a shared scratch directory; SetUp then
// opens the display on it, writes the pictures and installs the recorders with a real link and
// sender. Input from Click, Type and Key passes through the window manager or the focused widget;
// what the windows ask for ends up as strings in the recorders' lists or as messages in the link's
// queues, which Sent empties. TearDown unhooks everything, so the next test starts from the same
// state.
ScratchDir* LoginWindowsTest::root_ = nullptr;

// The frames count towards the picture's width: 48 x 20 with 2 frames gives a picture 96 wide and
// 20 high, 1920 pixels in all.
MrgFixtureEntry WindowPictureStrip(const std::string& name, int32_t width, int32_t height, int32_t frames,
                                   uint16_t value) {
  return {name,
          MakePicture16Entry(width * frames, height,
                             std::vector<uint16_t>(static_cast<size_t>(width * frames * height), value))};
}

void RecordingStage::SetServerAddress(const std::string& address, int32_t port) {
  calls.push_back("server " + address + ":" + std::to_string(port));
}

void RecordingStage::Connect(const std::string& account, const std::string& password) {
  calls.push_back("connect " + account + " " + password);
}

// Differs from Connect only in its first word, which is how a test tells a login on the open link
// from one that opens it.
void RecordingStage::Relogin(const std::string& account, const std::string& password) {
  calls.push_back("relogin " + account + " " + password);
}

void RecordingStage::RememberServerAddress(const std::string& address) {
  calls.push_back("remember " + address);
}

// The action is stored, not run, so a window waiting for its box to close stays busy until
// PressOk.
void RecordingHud::ShowMessageText(const std::string& text, std::function<void()> afterClose) {
  messages.push_back(text);
  closers.push_back(std::move(afterClose));
}

void RecordingHud::PostTickerNotice(const std::string& text, int32_t /*colour*/) {
  notices.push_back(text);
}

// The month pop-up spans x 10 to 49 and the other 60 to 99, so the two never overlap. The value
// set here is what BirthPopupNumber reads back.
Tqo_GrBasic* RecordingHud::CreateBirthPopup(bool month) {
  auto* popup = new Tqo_Form;
  popup->SetBounds(month ? 10 : 60, 10, 40, 40);
  popup->value = 1;
  return popup;
}

int32_t RecordingHud::BirthPopupNumber(const Tqo_GrBasic* popup) {
  return popup->value;
}

void RecordingHud::PressOk() {
  ASSERT_FALSE(closers.empty());
  // The action leaves the list before it runs, because it may show another message and so push
  // onto the same vector. The text stays in messages until the test clears it.
  std::function<void()> closer = std::move(closers.back());
  closers.pop_back();
  // An empty std::function throws when called, so a box shown without an action just closes.
  if (closer) closer();
}

void RecordingRecharge::SendPointCardRecharge(const std::string& number, const std::string& password,
                                              uint8_t kind) {
  // to_string promotes the byte to int, so kind 3 is recorded as the digit 3 and not as a control
  // character.
  calls.push_back("card " + number + " " + password + " " + std::to_string(kind));
}

int32_t RecordingRecharge::QrPictureId(uint8_t payKind) {
  calls.push_back("qr? " + std::to_string(payKind));
  return qrPicture;
}

bool RecordingRecharge::WriteQrBitmaps() {
  calls.push_back("write qr");
  return written;
}

void LoginWindowsTest::SetUpTestSuite() {
  // Derived suites inherit this and run one after another, each making and deleting its own
  // directory through the one static pointer.
  root_ = new ScratchDir;
  // Every glyph inked at random, so that any text leaves pixels of its colour.
  GlyphFontWriter small(GlyphFontKind::Small);
  GlyphFontWriter large(GlyphFontKind::Large);
  WriteGlyphFiles(*root_, 0, small.FillWithNoise(1), large.FillWithNoise(2));
}

void LoginWindowsTest::TearDownTestSuite() {
  delete root_;
  root_ = nullptr;
}

void LoginWindowsTest::SetUp() {
  OpenDisplay(*root_);
  // The traditional interface: the windows take the plain picture names.
  savedChineseType_ = ChineseType;
  ChineseType = 1;
  UseWindowPictures();
  ShellServices = &shell_;
  HudServices = &hud_;
  // The lambda holds this fixture's address, and each test has its own fixture object, so TearDown
  // must clear the hook.
  StageHooks.showMessage = [this](const std::string& text, std::function<void()> afterClose) {
    hud_.ShowMessageText(text, std::move(afterClose));
  };
  ActorServices = &actors_;
  LoginStageServices = &stage_;
  RechargeServices = &recharge_;
  link_ = std::make_unique<Tqo_Commute>();
  qo_Commute = link_.get();
  sender_ = std::make_unique<Tqo_MsgSender>();
  qo_MsgSender = sender_.get();
  LaunchArguments = TCommandLine{};
  // 17 characters, longer than the 15 that are remembered, so a test sees the full address go to
  // the server call and the shortened one to the remember call.
  LaunchArguments.gatewayAddress = "192.168.100.200.1";
  LaunchArguments.gatewayPort = 7000;
}

void LoginWindowsTest::TearDown() {
  // Windows still registered belong to the test; the queues are applied before the manager goes.
  manager_.FlushQueues();
  // Each global pointer is cleared before its object is destroyed, so nothing can reach a dead
  // sender or link through it.
  qo_MsgSender = nullptr;
  sender_.reset();
  qo_Commute = nullptr;
  link_.reset();
  // Drops any account or password a test put in, so none reaches the next test.
  LaunchArguments = TCommandLine{};
  ShellServices = nullptr;
  HudServices = nullptr;
  StageHooks.showMessage = nullptr;
  ActorServices = nullptr;
  LoginStageServices = nullptr;
  RechargeServices = nullptr;
  CloseDisplay();
  ChineseType = savedChineseType_;
}

void LoginWindowsTest::UseWindowPictures(std::vector<MrgFixtureEntry> extra) {
  // Each picture is one solid value, so reading a single pixel shows which was drawn: 0x6666 means
  // pserr.
  std::vector<MrgFixtureEntry> pictures = {
      WindowPictureStrip("log010", 4, 4, 1, 0x1111),
      WindowPictureStrip("log011", 48, 20, 2, 0x2222),
      WindowPictureStrip("log012", 48, 20, 2, 0x3333),
      WindowPictureStrip("log013", 48, 20, 2, 0x4444),
      WindowPictureStrip("xchgps", 4, 4, 1, 0x5555),
      WindowPictureStrip("pserr", 8, 4, 1, 0x6666),
      WindowPictureStrip("dpserr", 8, 4, 1, 0x7777),
      WindowPictureStrip("psscope", 8, 4, 1, 0x8888),
      WindowPictureStrip("dpsscope", 8, 4, 1, 0x9999),
      WindowPictureStrip("crt007", 2, 2, 1, 0xFFFF),
      WindowPictureStrip("frm016", 4, 4, 1, 0x1212),
      WindowPictureStrip("map006", 4, 4, 1, 0x2323),
      WindowPictureStrip("map008", 4, 4, 1, 0x3434),
      WindowPictureStrip("map009", 4, 4, 1, 0x4545),
      WindowPictureStrip("map007", 4, 4, 1, 0x5656),
      WindowPictureStrip("home18", 4, 4, 1, 0x6767),
      WindowPictureStrip("new005", 15, 15, 3, 0x7878),
      WindowPictureStrip("new006", 15, 15, 3, 0x8989),
      WindowPictureStrip("new007", 20, 18, 2, 0x9A9A),
      WindowPictureStrip("new008", 20, 18, 2, 0xABAB),
      WindowPictureStrip("new009", 24, 20, 1, 0xBCBC),
      WindowPictureStrip("new010", 18, 20, 2, 0xCDCD),
      WindowPictureStrip("add021", 40, 40, 2, 0xDEDE),
      WindowPictureStrip("add022", 40, 40, 2, 0xEFEF),
      WindowPictureStrip("add023", 52, 28, 2, 0x0F0F),
      WindowPictureStrip("add024", 80, 28, 2, 0x1E1E),
      WindowPictureStrip("add002", 4, 4, 1, 0x2D2D),
      WindowPictureStrip("dianka", 48, 20, 2, 0x3C3C),
      WindowPictureStrip("an_zhifubao", 65, 20, 2, 0x4B4B),
      WindowPictureStrip("an_weixin", 48, 20, 2, 0x5A5A),
      WindowPictureStrip("yes001", 48, 20, 2, 0x6969),
      WindowPictureStrip("yes002", 48, 20, 2, 0x7878),
      WindowPictureStrip("cls002", 16, 16, 2, 0x8787),
      WindowPictureStrip("shuaxin", 48, 20, 2, 0x9696),
      WindowPictureStrip("cwugon26", 4, 4, 1, 0xA5A5),
  };
  for (MrgFixtureEntry& entry : extra) pictures.push_back(std::move(entry));
  UsePictures(std::move(pictures));
}

void LoginWindowsTest::Advance(uint32_t ms) {
  clock_.Advance(ms);
  // The tick is read after the clock has moved, and the queues are applied last. Nothing is drawn
  // here; a test that needs the new state on screen calls Frame next.
  FrameTick = MillisecondsSinceStart();
  manager_.FlushQueues();
}

void LoginWindowsTest::Frame(int32_t x, int32_t y) {
  manager_.MouseMove(0, x, y);
  manager_.StartFrame();
  manager_.DrawWindows();
}

void LoginWindowsTest::Click(int32_t x, int32_t y) {
  // This frame is drawn before the press, so pixels read after a click show the window as it was
  // before it. No time passes either: a second click on the same button first needs Advance to let
  // its pressed frame fall back.
  Frame(x, y);
  manager_.MouseDown(mbLeft, 0, x, y);
  manager_.MouseUp(mbLeft, 0, x, y);
}

void LoginWindowsTest::Type(const std::string& text) {
  // One byte at a time, so a double-byte character arrives as two inputs.
  for (const char byte : text) manager_.CharInput(byte);
}

void LoginWindowsTest::Key(uint16_t key) {
  ASSERT_NE(manager_.focused, nullptr);
  // Goes straight to the focused widget, past the manager's own KeyDown, and sends no release.
  manager_.focused->KeyDown(key, 0);
}

std::vector<std::string> LoginWindowsTest::Sent() {
  std::vector<std::string> messages;
  // A reference, so that the clearing below empties the link's own queues. Normal messages come
  // first in the result, then priority ones, whatever order they were queued in.
  SendQueues& queues = link_->Queues();
  for (const std::string& message : queues.normal) messages.push_back(ToHex(message));
  for (const std::string& message : queues.priority) messages.push_back(ToHex(message));
  queues.normal.clear();
  queues.priority.clear();
  return messages;
}
