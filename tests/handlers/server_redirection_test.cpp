// The move to another server (event sub-codes 66, 67 and 69): the second link and the lobby flag with the
// advanced skill's timed entries cleared; a redirect stores the address, blocks input and closes the main
// socket, whose close handler then runs; only a dotted IPv4 address of at most 15 characters is taken;
// the end of the move takes input again.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/kit/high_level_skill.h"
#include "link/server_link.h"
#include "shell/stage_ctrl.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/scripted_server.h"
#include "support/world_handler_test.h"

namespace {

class ServerRedirectionTest : public WorldHandlerTest {
 public:
  static std::string Redirect(int32_t marker, const std::string& address) {
    return TFamilyBody(67).Long(marker).Text(address).Bytes();
  }
};

TEST_F(ServerRedirectionTest, TheSecondLinkIsTakenAndTheTimedEntriesClearedEachTime) {
  Tqo_Commute& link = *qo_Commute;
  for (int time = 0; time < 2; ++time) {
    Tmav_HighLevelSkill::TimedEntries.fill(0x5A);
    ASSERT_TRUE(Send(50, HexBytes("42")));
    EXPECT_TRUE(link.SecondLinkFlag);
    EXPECT_TRUE(link.LobbyFlag);
    EXPECT_EQ(Tmav_HighLevelSkill::TimedEntries, (std::array<uint8_t, 153>{}));
    EXPECT_FALSE(h.stage->InputBlockedFlag);
  }
  link.SecondLinkFlag = false;
  link.LobbyFlag = false;
}

TEST_F(ServerRedirectionTest, ARedirectKeepsTheAddressBlocksInputAndClosesTheMainSocket) {
  Tqo_StageCtrl& stage = *h.stage;
  Tqo_Commute& link = *qo_Commute;
  ScriptedServer server;
  stage.ServerAddress = "127.0.0.1";
  stage.ServerPort = server.Port();
  stage.Connect("hero", "pw");
  ASSERT_TRUE(RunExchange(link, server, [&] { return link.MainSocket().Connected(); }));
  h.TakeJournal();
  link.ReopenPending = true;

  ASSERT_TRUE(Send(50, Redirect(5, std::string("127.0.0.1") + std::string(3, '\0'))));
  EXPECT_EQ(stage.ServerAddress, "127.0.0.1");
  EXPECT_TRUE(stage.InputBlockedFlag);
  EXPECT_TRUE(stage.InputBlocked());
  EXPECT_FALSE(link.MainSocket().Active());
  // Without a main window the marker reads as 0: the close is a broken link.
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box server connected broken. type: 12"});
  EXPECT_FALSE(link.ReopenPending);

  ASSERT_TRUE(Send(50, HexBytes("45")));
  EXPECT_FALSE(stage.InputBlockedFlag);
  ASSERT_TRUE(Send(50, HexBytes("45")));
  EXPECT_FALSE(stage.InputBlockedFlag) << "without a redirect it only clears the flag";
}

TEST_F(ServerRedirectionTest, AnAddressThatIsNoDottedIpv4OfFifteenCharactersIsIgnored) {
  Tqo_StageCtrl& stage = *h.stage;
  stage.ServerAddress = "10.0.0.1";
  for (const std::string address : {"", "localhost", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1234.1.1.1",
                                    "1.2.3.4 ", "-1.2.3.4", "1..2.3", "192.168.100.1234", "a.b.c.d"}) {
    SCOPED_TRACE(address);
    ASSERT_TRUE(Send(50, Redirect(5, address)));
    EXPECT_EQ(stage.ServerAddress, "10.0.0.1");
    EXPECT_FALSE(stage.InputBlockedFlag);
  }
  ASSERT_TRUE(Send(50, Redirect(5, "255.255.255.255")));
  EXPECT_EQ(stage.ServerAddress, "255.255.255.255");
  EXPECT_TRUE(stage.InputBlockedFlag);
  EXPECT_FALSE(Send(50, HexBytes("43 05 00 00")));
}

}  // namespace
