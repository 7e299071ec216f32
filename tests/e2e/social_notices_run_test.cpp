// The notice family (message 93) in the real client against the scripted server: numbered notice 29 and
// the online-time refusal with its hours reach the ticker, and a mall catalogue cut short whose counts
// claim 0xFFFF series and entries is handled at once: the notice sent after it is shown too.
#include "e2e/client_run_fixture.h"

#include "support/notice_bodies.h"

namespace {

std::string NoticeFamilyLine(const std::string& body) {
  return "send 93 " + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, ServerNoticesReachTheTickerAndAClaimingCatalogueEndsAtOnce) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += NoticeFamilyLine(NumberedNoticeBody(29));
  scenario += NoticeFamilyLine(UseRefusedBody(27, 0, 5));
  const std::string catalogue = ClaimingMallCatalogueBody(0xFF, 0xFFFF, 0xFFFF);
  scenario += NoticeFamilyLine(catalogue.substr(0, catalogue.size() - 1));
  scenario += NoticeFamilyLine(NumberedNoticeBody(28));
  scenario += "wait 200\n" + EndOfLogin();
  RunLoggedIn(scenario);

  const std::string chat = ReadFile(out / "chat.txt");
  for (const std::string& notice :
       {GB("从现在开始开放买地"), GB("上线时间不足，需要5小时"), GB("系统存档结束")}) {
    EXPECT_NE(chat.find("ticker 0 " + notice + "\n"), std::string::npos) << chat;
  }
  const std::string errors = ReadFile(out / "client.err");
  EXPECT_EQ(errors.find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(errors.find("runtime error"), std::string::npos);
}

}  // namespace
