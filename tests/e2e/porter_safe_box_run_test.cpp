// A list of the command menu showing what the server told the client, in the real client against the
// scripted server: the server says the character owns a safe box (188/44), so the porter list's safe-box
// row takes the porter to the safe box instead of refusing; the storage window then opens for the
// porter, and a click on an item of the bags asks the server for its storage (153/39).
#include "e2e/client_run_fixture.h"
#include "e2e/command_window_positions.h"

#include "support/byte_builder.h"
#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

// The storage window stands at (150, 30); bag cell (0, 0) at (79, 162), 36 x 36.
constexpr int32_t kPorterRunCellX = 150 + 79 + 18;
constexpr int32_t kPorterRunCellY = 30 + 162 + 18;
constexpr uint16_t kPorterRunGem = 40000;

TEST_F(ClientRunTest, TheSafeBoxTheServerReportsLetsThePorterListTakeItemsThere) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(), BagWindowPictures());
  // Item 40000, of a first-bag kind, in the sample item table; one piece of it in the bags.
  ItemDefinition gem = MakeItemDefinition(kPorterRunGem, "gem");
  gem.ItemKind = 1;
  share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({gem}));
  const std::string gemWord = ToHex(Le16(kPorterRunGem));
  const std::string given = std::string(9, '\0') + Le16(kPorterRunGem) + Le16(0) + std::string(1, '\x04');

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 36 " + ToHex(given) + "\n";
  scenario += "send 188 2C\n";
  scenario += "await 9E 25\n";
  scenario += "await 99 27 " + gemWord + " 00 00 04\nwait 200\n" + EndOfLogin();
  const std::string input = InputClick(400, kCommandsButtonX, kCommandsButtonY) + "; " +
                            InputClick(420, kActionTabX, kActionTabY) + "; " +
                            InputClick(440, kPorterCommandX, kPorterCommandY) + "; " +
                            InputClick(480, kPorterSafeBoxRowX, kPorterSafeBoxRowY) + "; " +
                            InputClick(560, kPorterRunCellX, kPorterRunCellY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});

  const auto porter = std::find(received.begin(), received.end(), "9E 25");
  ASSERT_NE(porter, received.end()) << ::testing::PrintToString(received);
  EXPECT_NE(std::find(porter, received.end(), "99 27 " + gemWord + " 00 00 04"), received.end())
      << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(chat.find(GB("你没有保险箱")), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
