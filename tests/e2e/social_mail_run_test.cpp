// The mail in the real client against the scripted server: the mailbox with its totals, a letter asked
// for by a click on its row, read, answered and sent, and the sent letter found in the archive file;
// then the mail notices (new mail on, a letter from the service centre's staff told on the ticker, the
// probe answered without a word).
#include "e2e/client_run_fixture.h"

#include <filesystem>

#include "features/social/mail_archive.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"

namespace {

std::string MailRunTitle(const std::string& text) {
  return (text + std::string(30, ' ')).substr(0, 30);
}

std::string MailRunSend(uint8_t type, const std::string& body) {
  return Format("send %u ", type) + ToHex(body) + "\n";
}

std::string MailRunClick(int32_t tick, int32_t x, int32_t y) {
  return Format("%d move %d %d; %d click %d %d", tick, x, y, tick + 2, x, y);
}

TEST_F(ClientRunTest, NoticesMailboxAndAnsweredLetterGoAsTheServerAndThePlayerSay) {
  const ScratchDir share(root / "share");
  std::vector<MrgFixtureEntry> pictures;
  for (const char* name : {"bok001", "bok001s", "bok007", "bok007s"})
    pictures.push_back({name, MakeSolidStrip16Entry(48, 20, 2)});
  WriteLoginScreen(share, ProgramFolder(), pictures);

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += MailRunSend(
      62, "\x05Zhang" + std::string(1, '\0') + MailRunTitle("first") + "\x02Li\x01" + MailRunTitle("second"));
  scenario += "await 3A 00\n";
  scenario += MailRunSend(70, "\x05Zhang\x23" + MailRunTitle("first") + "hello");
  scenario += "await-type 55\n";
  // The notices come last, so that the ticker still holds them when the run ends.
  scenario += MailRunSend(63, Le32(0) + "\x03");
  scenario += MailRunSend(63, Le32(100000007) + "\x01");
  scenario += MailRunSend(63, Le32(100000009) + "\xFA");
  scenario += "await 24 15\nwait 200\n" + EndOfLogin();
  // Row 0's text in the mailbox at (300, 60); the read window's reply at (279, 327); the write
  // window's send at (445, 327).
  const std::string input = MailRunClick(400, 400, 190) + "; " + MailRunClick(700, 290, 335) +
                            "; 760 text thanks; " + MailRunClick(800, 460, 335);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});

  std::map<std::string, std::string> lines = SavedStateLines(out / "state.txt");
  EXPECT_EQ(lines["new-mail"], "on");
  EXPECT_EQ(lines["mail-totals"], "2 1");
  EXPECT_EQ(lines["mail-window-state"], "2");
  const std::string kinds = SavedWindowKinds(out / "state.txt");
  EXPECT_NE(kinds.find("TLir_ListMailForm:1"), std::string::npos) << kinds;
  EXPECT_EQ(kinds.find("TLir_ReadMailForm"), std::string::npos) << "the reply closes the read window";

  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("客服中心 GM7寄信给你")), std::string::npos) << chat;
  EXPECT_EQ(chat.find("GM9"), std::string::npos) << "the probe tells nothing";

  // The answer went to Zhang with the reply title and the typed body.
  const auto sent = std::find_if(received.begin(), received.end(),
                                 [](const std::string& m) { return m.rfind("37 FF 01 05", 0) == 0; });
  ASSERT_NE(sent, received.end()) << ::testing::PrintToString(received);
  const std::string title = "Re:" + MailRunTitle("first").substr(0, 27);
  EXPECT_EQ(sent->substr(0, 12 + 3 * 5 + 3 * 30 + 3 * 7),
            "37 FF 01 05 " + ToHex("Zhang") + " " + ToHex(title) + " " + ToHex("thanks ") + " ")
      << *sent;

  std::vector<TArchivedLetter> archived;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
    if (entry.path().filename().string().find("_mail.lst") == std::string::npos) continue;
    const std::string bytes = ReadFile(entry.path());
    archived = ParseMailArchive(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  EXPECT_EQ(archived, (std::vector<TArchivedLetter>{{title, "thanks "}}));
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
