// The card passwords of a batch recharge go to the server and nowhere else. The player opens the batch
// window from the automation panel's menu and types two cards into it through the windows' own input
// (the side windows take no scripted input of the program under the null backend, so the test hands
// them their events as the pump would); the panel's tick sends the cards over the real link to the
// scripted server, which answers each with 146 (or, in one run, sees "中断" before its second answer
// and answers late). The logs, the panel's settings file, the character's settings and the state file
// are written by their own writers below the installation; then every file there, the standard output
// and error, the result list, the captions and the message boxes are searched for the passwords' bytes.
// Only the card requests the server received carry them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/state_file.h"
#include "link/server_link.h"
#include "login/recharge_forms.h"
#include "login/stage_hooks.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "platform/rect.h"
#include "services/automation_services.h"
#include "shell/game_set.h"
#include "support/hex_bytes.h"
#include "support/recharge_bodies.h"
#include "support/scripted_server.h"
#include "support/world_handler_test.h"
#include "tools/automation_live.h"
#include "tools/plug_in.h"
#include "tools/plug_in_batchrecharge.h"
#include "tools/plug_in_batchrecharge_view.h"
#include "tools/plug_in_view.h"
#include "tools/recharge_live.h"

namespace batch_recharge_secrecy {

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kCardA = "1234567890";
const std::string kPasswordA = "Pw7xQ2zKv9";
const std::string kCardB = "22345678901234567890";
const std::string kPasswordB = "Lm4tR8hYc3Wq";

// The card request (120) the window sends for a pair.
std::string Request(const std::string& number, const std::string& password) {
  return HexBytes("78") + static_cast<char>(number.size()) + '\0' + number +
         static_cast<char>(password.size()) + '\0' + password + HexBytes("01");
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct SecrecyRun {
  const char* name;
  bool interrupted;  // "中断" after the second card went out, before its answer
};
void PrintTo(const SecrecyRun& run, std::ostream* out) {
  *out << run.name;
}

class BatchRechargeSecrecyTest : public WorldHandlerTest, public ::testing::WithParamInterface<SecrecyRun> {
 protected:
  static constexpr TRect kGameWindow{0, 0, 800, 600};

  void SetUp() override {
    WorldHandlerTest::SetUp();
    savedHeadless_ = Machine().headless;
    Machine().headless = true;
    h.stage->CurrentStage = Tqo_StageCtrl::kWorldStage;
    h.stage->AddressReportSent = true;
    h.root.Write("mainpic/keep", "");
    std::filesystem::create_directories(h.root / "prlfile");
    OpenLogsAndWordFilter(h.root.Path());
    SaveStateFile = h.root / "state.txt";
    InstallRechargeServices();
    InstallAutomationServices();
    PanelEnabled = 1;
    ASSERT_NE(Form4, nullptr);
    view_ = std::make_unique<TBatchRechargeView>(*Form4);

    qo_Commute->Connect("127.0.0.1", server.Port());
    server.Send(137, "\x03pad");  // a first reply that ends first-reply mode
    Pump([] { return qo_Commute->Connected && !qo_Commute->FirstReplyMode(); });
    ASSERT_TRUE(qo_Commute->Connected);
    h.TakeJournal();
  }
  void TearDown() override {
    view_.reset();
    FreePanelWindow();
    FreeForm3();
    FreeForm4();
    PanelEnabled = 0;
    AutomationServices = nullptr;
    RechargeServices = nullptr;
    StageHooks.automationTick = nullptr;
    SaveStateFile.clear();
    CloseLogsAndWordFilter();
    Machine().headless = savedHeadless_;
    WorldHandlerTest::TearDown();
  }

  // Main ticks of 20 ms with the side windows stepped, as the program's loop does, until `done`.
  template <typename Done>
  void Pump(Done done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      server.Poll();
      h.Tick();
      StepPanelWindow(kGameWindow);
      if (view_ != nullptr) view_->Step();
      ::poll(nullptr, 0, 1);
    }
  }
  void Ticks(int count) {
    int n = 0;
    Pump([&] { return n++ >= count; });
  }
  static void Click(TPlugInView& panel, int32_t x, int32_t y) {
    panel.Handle(TSideEvent{.kind = TSideEvent::MouseDown, .x = x, .y = y});
    panel.Handle(TSideEvent{.kind = TSideEvent::MouseUp, .x = x, .y = y});
  }
  void Click(int32_t x, int32_t y) {
    view_->Handle(TSideEvent{.kind = TSideEvent::MouseDown, .x = x, .y = y});
    view_->Handle(TSideEvent{.kind = TSideEvent::MouseUp, .x = x, .y = y});
  }
  void TypeLine(const std::string& text) {
    view_->Handle(TSideEvent{.kind = TSideEvent::Text, .text = text});
    view_->Handle(TSideEvent{.kind = TSideEvent::KeyDown, .key = kVkReturn});
  }

  // The relative names of the files below the installation, and those of them holding `secret`.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(h.root.Path())) {
      if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(h.root.Path()).string());
    }
    return names;
  }
  std::vector<std::string> FilesHolding(const std::string& secret) const {
    std::vector<std::string> found;
    for (const std::string& name : Files()) {
      if (ReadBytes(h.root / name).find(secret) != std::string::npos) found.push_back(name);
    }
    return found;
  }

  ScriptedServer server;
  std::unique_ptr<TBatchRechargeView> view_;
  bool savedHeadless_ = false;
};

TEST_P(BatchRechargeSecrecyTest, NoCardPasswordReachesAFileAnOutputOrAShownText) {
  const bool interrupted = GetParam().interrupted;
  server.Await(Request(kCardA, kPasswordA))
      .Send(146, CardRechargeResultBody(0, 100, kCardA))
      .Await(Request(kCardB, kPasswordB));
  if (!interrupted) server.Send(146, CardRechargeResultBody(0, 200, kCardB));
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();

  // F12 shows the panel; its menu "批量冲卡" shows the batch window.
  AutomationServices->TogglePanel(1);
  Ticks(1);
  TPlugInView* panel = PanelWindow();
  EXPECT_NE(panel, nullptr);
  if (panel != nullptr) {
    Click(*panel, 10, 10);
    Click(*panel, 10, 30);
  }
  Ticks(1);
  EXPECT_TRUE(view_->Window().Visible());

  // The cards typed into the memo, then "冲卡".
  Click(20, 40);
  TypeLine(kCardA + " " + kPasswordA);
  TypeLine(kCardB + " " + kPasswordB);
  EXPECT_EQ(Form4->Memo1.lines,
            (std::vector<std::string>{kCardA + " " + kPasswordA, kCardB + " " + kPasswordB}));
  EXPECT_TRUE(view_->CardLines().maskAfterFirstField) << "the typed passwords show as stars";
  Click(30, 186);
  EXPECT_EQ(Form4->Count(), 2);
  Pump([this, interrupted] {
    return server.Done() && (interrupted || (Form4->State() == TForm4::kIdle && Form4->Button1.enabled));
  });
  EXPECT_TRUE(server.Done());
  if (interrupted) {
    Click(140, 186);  // "中断"
    Ticks(2);
    // The late answer opens its box.
    server.Send(146, CardRechargeResultBody(0, 200, kCardB));
    Pump([this] { return !h.journal.empty(); });
    EXPECT_EQ(h.journal.size(), 1u) << "the late answer's box";
  }
  EXPECT_TRUE(server.Failures().empty()) << (server.Failures().empty() ? "" : server.Failures().front());
  const std::vector<std::string> results = Form4->Memo2.lines;
  EXPECT_EQ(results.empty() ? "" : results.back(),
            GbToDisplayText(interrupted ? GB("冲卡中断！") : GB("冲卡完毕！")));
  const std::vector<std::string> shown = {Form4->caption,         Form4->Label1.caption,
                                          Form4->Label2.caption,  Form4->Button1.caption,
                                          Form4->Button2.caption, view_->CardLines().text};

  // The windows close (the panel saves its settings), the character's settings and the state file are
  // written and the logs closed, as when the program ends.
  view_->Handle(TSideEvent{.kind = TSideEvent::Close});
  if (panel != nullptr) panel->Handle(TSideEvent{.kind = TSideEvent::Close});
  Ticks(1);
  const std::string prlFolder = h.root / "prlfile\\";
  const auto ownId = static_cast<uint32_t>(kWorldOwnId);
  h.gameSet->Load(MainSettingsFileName(prlFolder, ownId), prlFolder, ownId, false);
  EXPECT_TRUE(h.gameSet->Save(MainSettingsFileName(prlFolder, ownId)));
  WriteStateFile("");
  CloseLogsAndWordFilter();
  const std::string output = ::testing::internal::GetCapturedStdout();
  const std::string errors = ::testing::internal::GetCapturedStderr();

  // What the server must receive: the two card requests with their passwords.
  std::vector<std::string> requests;
  for (const std::string& message : server.Received()) {
    if (!message.empty() && static_cast<uint8_t>(message[0]) == 120) requests.push_back(message);
  }
  EXPECT_EQ(requests, (std::vector<std::string>{Request(kCardA, kPasswordA), Request(kCardB, kPasswordB)}));

  // The writers did write: the three logs, the panel's settings, the character's main file, the state.
  const std::vector<std::string> files = Files();
  const std::string listed = ::testing::PrintToString(files);
  for (const char* prefix : {"log/ErrorLog", "log/WarningLog", "log/Log", "state.txt"}) {
    EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                            [&](const std::string& f) { return f.rfind(prefix, 0) == 0; }))
        << prefix << " in " << listed;
  }
  EXPECT_NE(std::find(files.begin(), files.end(), Format("mainpic/PlugIn_%d.ini", kWorldOwnId)), files.end())
      << listed;
  EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const std::string& f) {
    return f.rfind("prlfile/", 0) == 0;
  })) << listed;

  for (const std::string& password : {kPasswordA, kPasswordB}) {
    SCOPED_TRACE(password);
    EXPECT_EQ(FilesHolding(password), std::vector<std::string>{});
    EXPECT_THAT(output, Not(HasSubstr(password)));
    EXPECT_THAT(errors, Not(HasSubstr(password)));
    EXPECT_THAT(results, Each(Not(HasSubstr(password)))) << "the result list";
    EXPECT_THAT(shown, Each(Not(HasSubstr(password)))) << "the captions and the card memo";
    EXPECT_THAT(h.journal, Each(Not(HasSubstr(password)))) << "boxes, ticker and chat";
  }
  // And none is kept by the window.
  for (int32_t card = 1; card <= Form4->Count(); ++card) EXPECT_EQ(Form4->Card(card).password, "") << card;
  EXPECT_TRUE(Form4->Memo1.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, BatchRechargeSecrecyTest,
                         ::testing::Values(SecrecyRun{"BothAnswered", false},
                                           SecrecyRun{"Interrupted", true}),
                         [](const ::testing::TestParamInfo<SecrecyRun>& info) { return info.param.name; });

}  // namespace batch_recharge_secrecy
