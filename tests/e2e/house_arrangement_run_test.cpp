// The house arrangement in the real client against the scripted server: in house 23105 the contents
// message puts a bed whose footprint the walk grid blocks; a malformed grant (group 0, piece 121) opens
// nothing and the valid grant after it opens the arrangement window; finishing sends the working table,
// and the server's confirmation is told on the ticker.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/family_body.h"
#include "support/house_piece_files.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kArrangeRunHouse = 23105;

std::string ArrangeRunSend(const TFamilyBody& body) {
  return "send 187 " + ToHex(body.Bytes()) + "\n";
}

std::string ArrangeRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

class HouseArrangementRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    constexpr uint16_t kSolid = 0x7BEF;
    const ScratchDir share(root / "share");
    WriteHousePieceFiles(share.Path());
    WriteLoginScreen(share, ProgramFolder(),
                     {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)},
                      {"Mav002", MakeSolidStrip16Entry(57, 20, 2)},
                      {"Mav002s", MakeSolidStrip16Entry(57, 20, 2)}});
  }

  // Login, the arrival in the house and its contents: house kind 1, no loan, the bed (kind 25) with its
  // far corner on (20, 22).
  std::string HouseScenario() const {
    return LoginScenarioText(values) + "await 72\n" + SceneArrivalText(kArrangeRunHouse, 400, 300, 0) +
           "wait 300\n" + ArrangeRunSend(TFamilyBody(3).Byte(1).Byte(0).Byte(25).Byte(20).Byte(22)) +
           "wait 300\n";
  }
  // The grant: group 7 (the carved beds) with one more in stock, no piece holding goods.
  static std::string Grant() {
    return ArrangeRunSend(TFamilyBody(1).Word(kArrangeRunHouse).Byte(1).Byte(1).Byte(7).Word(1));
  }

  void ExpectCleanRun() {
    EXPECT_EQ(ErrorLogText().find("message 187/"), std::string::npos) << ErrorLogText();
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  }
};

TEST_F(HouseArrangementRunTest, TheBedBlocksItsCellsAndOnlyAValidGrantOpensTheWindow) {
  std::string scenario = HouseScenario();
  scenario += ArrangeRunSend(TFamilyBody(1).Word(kArrangeRunHouse).Byte(1).Byte(1).Byte(0).Word(1));
  scenario += ArrangeRunSend(TFamilyBody(1).Word(kArrangeRunHouse).Byte(1).Byte(0).Byte(121).Byte(1).Byte(1));
  scenario += "wait 300\n" + Grant() + "wait 500\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  const std::string state = ReadFile(out / "state.txt");
  EXPECT_EQ(SavedStateLines(out / "state.txt")["house-blocked"], "19,20 19,21 19,22 20,20 20,21 20,22")
      << state;
  const std::string kinds = SavedWindowKinds(out / "state.txt");
  EXPECT_NE(kinds.find("TZEB_HomeWorkForm:1"), std::string::npos) << kinds;
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("警告!重新布置或搬移,家俱授权使用名单需重新设定")), std::string::npos)
      << chat;
  EXPECT_NE(ErrorLogText().find("message 187"), std::string::npos) << "the malformed grants are logged";
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(HouseArrangementRunTest, FinishingSendsTheArrangementAndTheConfirmationIsTold) {
  std::string scenario = HouseScenario() + Grant();
  // The bed of the floor is the working table's one piece: kind 25 at (20, 22).
  scenario += "await 9D 02 19 14 16\n" + ArrangeRunSend(TFamilyBody(2).Byte(1)) + "wait 300\n" + EndOfLogin();
  // The finish button at (5, 200) of the window at (660, 70); the question's OK at (362, 307).
  const std::string input =
      ArrangeRunStep(1500, "move", 690, 280) + "; " + ArrangeRunStep(1502, "click", 690, 280) + "; " +
      ArrangeRunStep(1600, "move", 362, 307) + "; " + ArrangeRunStep(1602, "click", 362, 307);
  RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("布置玩家的家成功")), std::string::npos) << chat;
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("TZEB_HomeWorkForm"), std::string::npos);
  ExpectCleanRun();
}

}  // namespace
