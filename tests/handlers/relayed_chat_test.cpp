// Relayed chat lines (event sub-code 62): game masters 1..400 shown as "GM" with their channel, players
// by their short name when known, not blocked and in the scene; the game-master mode's extra name part;
// private lines make the sender a recent talk partner; own, blocked, unknown and absent senders, cut
// bodies and unknown channels.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "hud/chat_windows.h"
#include "services/actor_services.h"
#include "shell/game_set.h"
#include "support/family_body.h"
#include "support/given_record.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kRelayPlayer = 5000;
constexpr int32_t kRelayAbsent = 5001;

class RelayHud : public NoticeRecordingHud {
 public:
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override {
    lines.push_back(Format("%u %d %d|", unsigned{kind}, value, checkLinks ? 1 : 0) + text);
  }
  std::vector<std::string> lines;
};

class RelayGameMaster : public TNullActorServices {
 public:
  bool GmFlag() override { return on; }
  bool on = false;
};

class RelayedChatTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1);
    AddPerson(kRelayPlayer, "A");
    // A player the directory knows who stands in no scene of the client.
    Given(qo_PlayerManager->GetPlayer(qo_PlayerManager->AddPlayer(kRelayAbsent))).SetName("B");
  }
  static std::string Line(int32_t sender, uint8_t channel, const std::string& text) {
    return TFamilyBody(62).Long(sender).Byte(channel).Text(text).Bytes();
  }
  std::vector<std::string> Take() { return std::exchange(hud.lines, {}); }

  RelayHud hud;
  RelayGameMaster gameMaster;
  ScopedGlobal<TActorServices> actorScope{ActorServices, &gameMaster};
  Tqo_TalkerPop talkers;
  ScopedGlobal<Tqo_TalkerPop> talkerScope{qo_TalkerPop, &talkers};
};

TEST_F(RelayedChatTest, LinesShowTheirChannelAndSenderAndPrivateOnesKeepTheTalker) {
  struct {
    const char* name;
    std::string body;
    std::vector<std::string> lines;
  } const cases[] = {
      {"player, private", Line(kRelayPlayer, 4, "hi"), {"3 5000 1|" + GB("<密>") + "A : hi"}},
      {"player, all", Line(kRelayPlayer, 1, "yo"), {"1 5000 1|" + GB("<全>") + "A : yo"}},
      {"player, team", Line(kRelayPlayer, 3, ""), {"5 5000 1|" + GB("<队>") + "A : "}},
      {"game master, table", Line(12, 2, "go"), {"7 12 1|" + GB("<桌>GM:") + ": go"}},
      {"game master 400, private", Line(400, 4, "x"), {"3 400 1|" + GB("<密>GM:") + ": x"}},
      {"unknown channel", Line(kRelayPlayer, 5, "lost"), {"1 5000 1|"}},
      {"own line", Line(kWorldOwnId, 1, "me"), {}},
      {"unknown player", Line(7777, 1, "who"), {}},
      {"player not in the scene", Line(kRelayAbsent, 4, "far"), {}},
      {"cut before the channel", TFamilyBody(62).Long(kRelayPlayer).Bytes(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Send(50, c.body);
    EXPECT_EQ(Take(), c.lines);
  }
  ASSERT_EQ(talkers.count, 2) << "the private lines shown, not the absent sender's";
  EXPECT_EQ(talkers.talkers[0].id, kRelayPlayer);
  EXPECT_EQ(talkers.talkers[0].name, "A");
  EXPECT_EQ(talkers.talkers[1].id, 400);
  EXPECT_EQ(talkers.talkers[1].name, "GM400");
}

// The short name is that of the sender's name text as a person of the scene, which the cross-server
// host may have set apart from the player's name.
TEST_F(RelayedChatTest, ThePlayersShortNameComesFromItsNameTextAsAPerson) {
  qo_ManManager->FindMan(kRelayPlayer)->NameText = "FarAway";
  Send(50, Line(kRelayPlayer, 1, "t"));
  EXPECT_EQ(Take(), std::vector<std::string>{"1 5000 1|" + GB("<全>") + "FarAwa : t"});
}

TEST_F(RelayedChatTest, BlockedPlayersAreDroppedButGameMastersNever) {
  h.gameSet->BlockList = {"5000", "12"};
  Send(50, Line(kRelayPlayer, 1, "blocked"));
  EXPECT_TRUE(Take().empty());
  Send(50, Line(12, 1, "gm"));
  EXPECT_EQ(Take(), std::vector<std::string>{"1 12 1|" + GB("<全>GM:") + ": gm"});
}

TEST_F(RelayedChatTest, InGameMasterModeTheSenderIsNamedAgainWithItsIdBelowOwnId1101) {
  gameMaster.on = true;
  Send(50, Line(kRelayPlayer, 1, "t"));
  Send(50, Line(12, 2, "u"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 5000 1|" + GB("<全>") + "A A: t",
                                              "7 12 1|" + GB("<桌>GM:") + "GM12: u"}));
  qo_Role->SetOwnId(1000);
  Send(50, Line(kRelayPlayer, 1, "t"));
  Send(50, Line(12, 2, "u"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 5000 1|" + GB("<全>") + "A 5000 A: t",
                                              "7 12 1|" + GB("<桌>GM:") + "12 GM12: u"}));
}

}  // namespace
