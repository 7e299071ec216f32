// Quitting with a window open, end to end: the server's messages open a window the player can hold (the
// self-made art's combined setting as creator and as partner, with their pop-up lists, the combined-art
// invitation's countdown question, the organisation's rank window) or the player's keys do (the world
// map), the player asks the window to close
// (the program ends), and the client ends with 0 and AddressSanitizer clean: at the program's end every
// registered window is freed once, each pop-up with its window.
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "e2e/scene_person_line.h"
#include "support/org_rank_bodies.h"

namespace {

constexpr int32_t kQuitRunPartner = 70610;

TEST_F(ClientRunTest, QuittingWithAWindowOpenFreesEveryWindowOnce) {
  const uint32_t own = values.loginId;
  struct Case {
    const char* name;
    std::string opening;              // scenario lines after the world entry
    const char* window;               // the class the state file names among the windows left at the end
    std::string input = "600 close";  // the player's steps, ending with the window's close request
  };
  const Case cases[] = {
      {"the self-made art's combined setting, creator",
       "send 182 " + ToHex("\x07\x02\x01" + Le32(own) + Le32(kQuitRunPartner)) + "\n", "TDox_MainWugon:1"},
      {"the self-made art's combined setting, partner",
       "send 182 " + ToHex("\x07\x02\x01" + Le32(kQuitRunPartner) + Le32(own)) + "\n", "TDox_MainWugon:1"},
      {"the combined-art invitation's question",
       ScenePersonLine(kQuitRunPartner, "Yun", 500, 300) + "send 182 " +
           ToHex("\x05" + Le32(kQuitRunPartner) + "\x02") + "\n",
       "TDox_OKCancelForm:1"},
      {"the organisation's rank window",
       "send 88 " + ToHex(OrgRankListBody(12, 3000000000LL, 4, {{"Head", 1, "the head"}})) + "\n",
       "Tqo_ViewOrgRankForm:1"},
      {"the world map, opened with Ctrl+M",
       "await 7A\nsend 149 " + ToHex(Le16(6000) + Le16(10000) + Le16(6000)) + "\n", "Tzeb_ShowMap:1",
       "500 key ctrl+m; 600 close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(out / "state.txt");
    const std::string scenario =
        LoginScenarioText(values) + "await 72\n" + c.opening + "await 05\nawait-close\n";
    const std::vector<std::string> received = RunLoggedIn(
        scenario, c.input, {"--fake-clock", "--run-ms", "120000", "--save-state", out / "state.txt"});
    EXPECT_NE(std::find(received.begin(), received.end(), "72"), received.end())
        << ::testing::PrintToString(received);
    EXPECT_NE(SavedWindowKinds(out / "state.txt").find(c.window), std::string::npos)
        << SavedWindowKinds(out / "state.txt");
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  }
}

}  // namespace
