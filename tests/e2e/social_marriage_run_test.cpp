// The marriage proposal in the real client against the scripted server: the server proposes on behalf of
// another player (174/5); nobody answers, and once five minutes of the fake clock have passed the client
// refuses by itself (138/7 with the proposer's id and answer 2).
#include "e2e/client_run_fixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

TEST_F(ClientRunTest, AnUnansweredProposalIsRefusedWhenItsTimeRunsOut) {
  constexpr uint32_t kProposer = 70001;
  const std::string refusal = "8A 07 " + ToHex(Le32(kProposer)) + " 02";
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 174 " + ToHex("\x05" + Le32(kProposer)) + "\n";
  scenario += "await " + refusal + "\n";
  scenario += EndOfLogin();
  // Five minutes of the paced fake clock take a while on a busy machine: the client is given until the
  // server has the refusal (within the server's own time limit) before its end is waited for.
  const auto untilRefused = [&](ChildProcess&) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(230);
    while (std::chrono::steady_clock::now() < end &&
           ReadFile(out / "record.txt").find(refusal) == std::string::npos)
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
  };
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "400000"}, untilRefused);
  EXPECT_EQ(std::count(received.begin(), received.end(), refusal), 1) << ::testing::PrintToString(received);
  EXPECT_EQ(std::count_if(received.begin(), received.end(),
                          [](const std::string& m) { return m.rfind("8A 07", 0) == 0; }),
            1);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
