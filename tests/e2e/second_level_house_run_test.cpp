// The house families in the real client against the scripted server: the furniture family's fixed
// question answered with the player-trade request and its partner value, and a village's land list whose
// plot element values reach the scene map's elements (checked in the state the client saved).
#include "common/protocol_constants.h"
#include "e2e/client_run_fixture.h"

namespace {

constexpr uint16_t kHouseRunVillage = 21003;

std::string HouseRunLine(uint8_t type, const std::string& body) {
  return Format("send %u ", type) + ToHex(body) + "\n";
}

// The scene-elements line of the saved state, one entry per element.
std::vector<std::string> SavedSceneElements(const fs::path& file) {
  std::istringstream line(SavedStateLines(file)["scene-elements"]);
  std::vector<std::string> elements;
  for (std::string entry; line >> entry;) elements.push_back(entry);
  return elements;
}

TEST_F(ClientRunTest, TheFurnitureQuestionIsAnsweredAndAVillagesPlotsReachTheScene) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += HouseRunLine(187, "\x14");
  scenario += "expect " + ToHex(std::string("\x1C\x01\x01", 3) + Le32(kFurnitureAnswerPartner)) + "\n";
  scenario += SceneArrivalText(kHouseRunVillage, 400, 300, 2);
  // Plot 5 of the village: style 7, first door closed, signboard 3.
  const std::string land = Le32(77) + Le32(0) + "\x05\x07\x02\x01\x03" + "\x04home" + std::string(12, '\0');
  scenario += HouseRunLine(188, "\x10" + Le16(kHouseRunVillage) + land);
  scenario += "wait 200\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--save-state", out / "state.txt"});

  const std::vector<std::string> elements = SavedSceneElements(out / "state.txt");
  ASSERT_EQ(elements.size(), 100u) << ReadFile(out / "state.txt");
  EXPECT_EQ(elements[20], "2100007");  // the house
  EXPECT_EQ(elements[21], "2100607");  // its closed door
  EXPECT_EQ(elements[27], "21033");    // its signboard
  EXPECT_EQ(elements[0], "5") << "the house of an unlisted plot is hidden";
  EXPECT_NE(elements[2], "5") << "a fixed element keeps its own picture";
  EXPECT_EQ(ErrorLogText().find("message 188"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
