// The combined-art invitation answered end to end: a person of the scene invites the own character
// (182/5); the countdown question names the inviter, and its buttons, clicked with the mouse, answer it:
// Cancel refuses (150/6 with the inviter and 2, then the cancellation 150/10), OK accepts (150/6 with
// the inviter and 1, after the request of the own self-challenge fight).
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "e2e/scene_person_line.h"
#include "support/login_screen.h"
#include "support/picture_entries.h"

namespace {

constexpr int32_t kComboRunInviter = 70620;
// The countdown box at (300, 200) with its border of 8: OK at (25, 85), Cancel at (107, 85), 48 x 20.
constexpr int32_t kComboRunButtonsY = 200 + 8 + 85 + 10;
constexpr int32_t kComboRunOkX = 300 + 8 + 25 + 24;
constexpr int32_t kComboRunCancelX = 300 + 8 + 107 + 24;

// The messages the client sent that begin with `prefix` (hex), in order.
std::vector<std::string> ComboRunSent(const std::vector<std::string>& received, const std::string& prefix) {
  std::vector<std::string> found;
  std::copy_if(received.begin(), received.end(), std::back_inserter(found),
               [&prefix](const std::string& m) { return m.rfind(prefix, 0) == 0; });
  return found;
}

TEST_F(ClientRunTest, TheCombinedArtInvitationIsAnsweredWithTheQuestionsButtons) {
  // The buttons take the mouse only over opaque pixels.
  WriteLoginScreen(
      ScratchDir(root / "share"), ProgramFolder(),
      {{"yes001", MakeSolidStrip16Entry(48, 20, 2)}, {"yes002", MakeSolidStrip16Entry(48, 20, 2)}});
  const std::string reply = "96 06 " + ToHex(Le32(kComboRunInviter));
  struct Case {
    const char* name;
    int32_t x;
    std::vector<std::string> sent;  // the 150 messages, each by its beginning
  };
  const Case cases[] = {
      {"Cancel", kComboRunCancelX, {reply + " 02", "96 0A"}},
      {"OK", kComboRunOkX, {reply + " 01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    scenario += ScenePersonLine(kComboRunInviter, "Yun", 500, 300);
    scenario += "send 182 " + ToHex("\x05" + Le32(kComboRunInviter) + "\x02") + "\n";
    scenario += "await-type 150\nwait 400\n" + EndOfLogin();
    const std::vector<std::string> received =
        RunLoggedIn(scenario, InputClick(600, c.x, kComboRunButtonsY), {"--fake-clock", "--run-ms", "60000"});
    const std::vector<std::string> sent = ComboRunSent(received, "96 ");
    ASSERT_EQ(sent.size(), c.sent.size()) << ::testing::PrintToString(received);
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i].rfind(c.sent[i], 0), 0u) << sent[i];
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  }
}

}  // namespace
