// The demo's character as the real client takes it from the demo's login: the world entry fills the
// character window's values (pools, attributes, sex, birthday, second name), and the carrying capacity
// they give stays what it is when the shop is visited.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/demo_world.h"

namespace {

class DemoCharacterRunTest : public ClientRunTest {};

TEST_F(DemoCharacterRunTest, TheWorldEntryFillsTheCharacterAndTheShopLeavesItsCapacity) {
  CopyDemoInstallation();
  values = DemoLoginValues();
  // Once the own pet has come (the world stands): the character window opened by its button and closed
  // by its close box (the window at (150, 30)), then a click on the shop's spot (160 pixels left of the
  // arrival point, which stands in the middle of the screen).
  const std::string input = "10 wait got-183; " + InputClick(20, 778, 92) + "; " + InputClick(60, 590, 108) +
                            "; " + InputClick(100, 400 - 160, 300);
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values, 2) + "wait 8000\n" + EndOfLogin(),
                  input, {"--run-ms", "60000", "--save-state", out / "state.txt"});
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  const auto line = [&state](const std::string& key) {
    const auto found = state.find(key);
    return found != state.end() ? found->second : "(none)";
  };
  // 精, 气 and 神 below their maximum (the inn's rest fills them), 内力 full; the seven attributes in the
  // window's order; male, born on 3/15.
  EXPECT_EQ(line("pools"), "40 100 90 200 35 100 50 50");
  EXPECT_EQ(line("attributes"),
            Format("%d %d %d %d %d %d %d", kDemoAttributes[0], kDemoAttributes[1], kDemoAttributes[2],
                   kDemoAttributes[3], kDemoAttributes[4], kDemoAttributes[5], kDemoAttributes[6]));
  EXPECT_EQ(line("sex-birthday"), Format("1 %d %d", kDemoBirthMonth, kDemoBirthDay));
  EXPECT_EQ(line("own-second-name"), GB("游侠"));
  // The shop was asked for its goods; the load is the worn sword (3), the capacity five times the
  // strength, three times the constitution and 10 for the following pet, whatever the shop answered.
  EXPECT_TRUE(std::any_of(received.begin(), received.end(),
                          [](const std::string& message) { return message.rfind("09", 0) == 0; }));
  EXPECT_EQ(line("load"), Format("3 %d", kDemoAttributes[0] * 5 + kDemoAttributes[6] * 3 + 10));
  EXPECT_EQ(ErrorLogText().find("message"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
