// The shop and the mail in the real client against the scripted server: a refused goods list and a
// goods list without an open shop, the prices for the own items (which open nothing without a shop), an
// item bought beside a refusal, the mail signal with the pigeon's probe, the mailbox list, a
// letter shorter than its title (which ends that message alone) and the mail-sent result, checked in
// what the client sent, its ticker and the state it saved.
#include "e2e/client_run_fixture.h"

#include <map>

namespace {

constexpr uint32_t kShopRunMoney = 4321;

std::string ShopRunLine(uint8_t type, const std::string& body) {
  return Format("send %u ", type) + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, AShopListAndAMailNoticeAreAnsweredAndShownAsTheirMessagesSay) {
  const std::string antidote = Le16(kWorldEntryAntidote) + Le16(0);
  const std::string title(30, 't');
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += ShopRunLine(9, "\x01");
  scenario += ShopRunLine(9, std::string(1, '\0') + antidote + Le32(30));
  scenario += ShopRunLine(27, antidote + "\x05" + Le32(12));
  scenario += ShopRunLine(10, "\x03" + std::string(8, '\0') + "\x01" + antidote + Le32(kShopRunMoney));
  scenario += ShopRunLine(63, Le32(100000000) + "\xFA");
  scenario += "await 24 15\n";
  scenario += ShopRunLine(63, Le32(0) + "\x01");
  scenario += ShopRunLine(62, "\x05Zhang" + std::string(1, '\0') + title);
  scenario += ShopRunLine(70, "\x05Zhang\x1D" + title);
  scenario += ShopRunLine(26, "\x03Zhang");
  scenario += "wait 200\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario, "", {"--save-state", out / "state.txt"});

  // After the scene-ready the client answers the probe with its two bytes; without an open shop the
  // own-item prices only mark the bags (no window state) and no purchase is acknowledged.
  const auto ready = std::find(received.begin(), received.end(), "72");
  ASSERT_NE(ready, received.end()) << ::testing::PrintToString(received);
  std::vector<std::string> after;
  for (auto it = ready + 1; it != received.end(); ++it) {
    if (*it == "24 05 02" || *it == "24 15" || it->rfind("2B", 0) == 0) after.push_back(*it);
  }
  EXPECT_EQ(after, (std::vector<std::string>{"24 15"})) << ::testing::PrintToString(received);

  const std::string chat = ReadFile(out / "chat.txt");
  for (const std::string& notice :
       {GB("物价更改中,无法交易"), GB("钱不够"), GB("信件已成功寄给：") + "Zhang"}) {
    EXPECT_NE(chat.find("ticker 0 " + notice + "\n"), std::string::npos) << notice << "\n" << chat;
  }
  EXPECT_EQ(chat.find(GB("系统寄信给你")), std::string::npos) << "the probe tells the player nothing";

  // The bought antidote joined bag 3 and the money is the server's.
  std::map<std::string, std::string> lines = SavedStateLines(out / "state.txt");
  EXPECT_EQ(lines["money"], Format("%u", kShopRunMoney));
  EXPECT_EQ(lines["bag-filled"], "0 0 3 0 0");

  // Only the letter shorter than its title was refused; the messages around it were read whole.
  const std::string log = ErrorLogText();
  EXPECT_NE(log.find("message 70"), std::string::npos) << log;
  for (const char* type :
       {"message 9 ", "message 10 ", "message 26 ", "message 27 ", "message 62 ", "message 63 "})
    EXPECT_EQ(log.find(type), std::string::npos) << type << log;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
