// Message 184's game tables with the table games recorded: the lobby's list, open and join answers and
// updates, the opponent leaving a running table game, the chess-piece mahjong and card tables' messages
// only while their table exists and a player leaving a table of each kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/game_texts.h"
#include "handlers/message_table.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/table_game_services.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"
#include "support/null_table_game_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// The tests send message 184 bodies and compare the calls that reach one recorder, which stands in
// for both the HUD and the table games. Its lobby flag and table kind tell the handler which
// windows exist, and most sub-codes change their effect or do nothing depending on them. Take
// empties the list, so each comparison covers just what was sent since the last one. The scene
// controller is the real one, and the test of a running game reads its mode to see the game end.
constexpr int32_t kLobbyOwn = 4321;
constexpr int32_t kLobbyOpponent = 2468;

// One object serves both interfaces, so ticker notices and lobby calls fall into a single list and
// their order can be checked, such as the input being enabled before the notice.
class LobbyRecorder : public TNullHudServices, public TNullTableGameServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override {
    calls.push_back("ticker " + text);
  }
  bool GameTableLobbyExists() override { return lobby; }
  void FillLobbyTables(const std::string& data) override { calls.push_back("tables " + data); }
  void OpenLobbyTable(const std::string& data) override { calls.push_back("open table " + data); }
  void LobbyMessage(uint8_t subCode, const std::string& data) override {
    // Written as hex because these bodies are binary and may hold zero bytes; the table lists and
    // card messages use plain letters and are added as they are.
    calls.push_back(Format("lobby %u ", subCode) + ToHex(data));
  }
  void EnableLobbyInput() override { calls.push_back("input on"); }
  void LobbySeatTaken(uint8_t seat) override { calls.push_back(Format("seat %u", seat)); }
  void LobbyJoinRefused() override { calls.push_back("join refused"); }
  void ShowLobbyMenu(int32_t kind) override { calls.push_back(Format("menu %d", kind)); }
  // A single kind has a table at a time. The default 0 matches none of the kinds the tests send.
  bool GameTableExists(uint8_t kind) override { return kind == table; }
  void LeaveGameTable(uint8_t kind, const std::string& data) override {
    calls.push_back(Format("leave %u ", kind) + ToHex(data));
  }
  void ChessMahjongMessage(uint8_t subCode, const std::string& data) override {
    calls.push_back(Format("chess mahjong %u ", subCode) + data);
  }
  void CardTableMessage(uint8_t subCode, const std::string& data) override {
    calls.push_back(Format("cards %u ", subCode) + data);
  }

  std::vector<std::string> calls;
  bool lobby = false;
  uint8_t table = 0;
};

class GameTableMessageTest : public WorldHandlerTest {
 protected:
  void SetUp() override { StartWorld(rec, kLobbyOwn, 1001); }
  std::vector<std::string> Take() {
    std::vector<std::string> taken = std::move(rec.calls);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared to start the
    // next case empty.
    rec.calls.clear();
    return taken;
  }

  LobbyRecorder rec;
  ScopedGlobal<TTableGameServices> tableScope{TableGameServices, &rec};
};

TEST_F(GameTableMessageTest, LobbyAndTablesBySubCode) {
  // The last two fields default to no lobby and no table, so a case that leaves them out tests the
  // message without its window.
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
    bool lobby = false;
    uint8_t table = 0;  // the game kind whose table exists
  };
  const std::string taken = GB("此桌已经有人开局");
  // Sub-code 33 has two bytes that are passed over, the owner's id and a result: 2 means the table
  // is taken, 1 opens the menu if the owner is the own person. In 36 the byte is the seat, with 0
  // for a refusal. Sub-code 198 begins with the game kind; kind 3 does nothing even when the
  // recorder says its table exists.
  const Case cases[] = {
      {"lobby list", TFamilyBody(32).Text("L").Bytes(), {"tables L"}},
      {"table taken, no lobby",
       TFamilyBody(33).Zeros(2).Long(kLobbyOwn).Byte(2).Bytes(),
       {"ticker " + taken}},
      {"table taken",
       TFamilyBody(33).Zeros(2).Long(kLobbyOwn).Byte(2).Bytes(),
       {"input on", "ticker " + taken},
       true},
      {"own table: the menu", TFamilyBody(33).Zeros(2).Long(kLobbyOwn).Byte(1).Bytes(), {"menu 2"}},
      {"someone else's table", TFamilyBody(33).Zeros(2).Long(kLobbyOpponent).Byte(1).Bytes(), {}},
      {"open failed",
       TFamilyBody(35).Byte(0).Text("d").Bytes(),
       {"input on", "ticker " + GB("开桌失败")},
       true},
      {"opened", TFamilyBody(35).Byte(1).Text("d").Bytes(), {"open table d"}, true},
      {"opened without a lobby", TFamilyBody(35).Byte(1).Text("d").Bytes(), {}},
      {"joined", TFamilyBody(36).Byte(3).Bytes(), {"ticker " + GB("加入成功"), "seat 3"}, true},
      {"join refused", TFamilyBody(36).Byte(0).Bytes(), {"ticker " + GB("加入失败"), "join refused"}, true},
      {"lobby update", TFamilyBody(41).Byte(1).Byte(2).Bytes(), {"lobby 41 01 02"}, true},
      {"update without a lobby", TFamilyBody(37).Byte(1).Bytes(), {}},
      {"chess-piece mahjong", TFamilyBody(190).Text("p").Bytes(), {"chess mahjong 190 p"}, false, 5},
      {"chess-piece mahjong without its table", TFamilyBody(190).Text("p").Bytes(), {}, false, 6},
      {"cards", TFamilyBody(206).Text("c").Bytes(), {"cards 206 c"}, false, 6},
      {"leaving the Go table",
       TFamilyBody(198).Byte(1).Long(5).Byte(0).Bytes(),
       {"leave 1 01 05 00 00 00 00"},
       false,
       1},
      {"leaving a kind without a table", TFamilyBody(198).Byte(3).Bytes(), {}, false, 3},
      {"leaving a table that is gone", TFamilyBody(198).Byte(4).Long(5).Byte(0).Bytes(), {}},
  };
  for (const Case& c : cases) {
    rec.lobby = c.lobby;
    rec.table = c.table;
    // True is expected for ignored messages too: a missing window is not an error, unlike a body
    // cut short.
    EXPECT_TRUE(Send(184, c.body)) << c.name;
    EXPECT_EQ(Take(), c.calls) << c.name;
  }
  // Cut short: the owner of 33, the kind of 198, the result of 35.
  EXPECT_FALSE(Send(184, TFamilyBody(33).Zeros(2).Long(kLobbyOwn).Bytes()));
  // This body is complete; it is the negative owner id that ends the message.
  EXPECT_FALSE(Send(184, TFamilyBody(33).Zeros(2).Long(-4).Byte(1).Bytes()));
  EXPECT_FALSE(Send(184, TFamilyBody(198).Bytes()));
  EXPECT_FALSE(Send(184, TFamilyBody(35).Bytes()));
  EXPECT_TRUE(Take().empty());
}

TEST_F(GameTableMessageTest, TheOpponentLeavingEndsTheRunningTableGame) {
  rec.lobby = true;
  // The opponent is whoever sits in these two seats and is not the own person, so both ids have to
  // be set before a leaving message means anything.
  qo_SceneCtrl->TableSeats = {kLobbyOwn, kLobbyOpponent};
  const auto leaving = [](int32_t id) { return TFamilyBody(38).Byte(1).Byte(9).Long(id).Bytes(); };
  struct Case {
    const char* name;
    uint8_t mode;
    int32_t game;
    int32_t id;
    bool ends;
  };
  const Case cases[] = {
      {"the opponent at a mahjong game", smMiniGame, 36, kLobbyOpponent, true},
      {"the opponent at game 55", smMiniGame, 55, kLobbyOpponent, true},
      {"the own id", smMiniGame, 36, kLobbyOwn, false},
      {"someone not seated", smMiniGame, 36, 1357, false},
      {"another mini-game", smMiniGame, 40, kLobbyOpponent, false},
      {"not in a mini-game", smTileMap, 36, kLobbyOpponent, false},
  };
  for (const Case& c : cases) {
    // Set again for each case, because a case that ends the game takes the scene out of
    // smMiniGame.
    qo_SceneCtrl->SceneMode = c.mode;
    qo_SceneCtrl->MiniGameKind = c.game;
    ASSERT_TRUE(Send(184, leaving(c.id))) << c.name;
    // The lobby is told in every case, before any ending. The sub-code goes to it as a separate
    // argument, so substr(1) drops that byte from the expected data.
    std::vector<std::string> expected{"lobby 38 " + ToHex(leaving(c.id).substr(1))};
    if (c.ends) expected.push_back("ticker " + GB("对方已离开此局"));
    EXPECT_EQ(Take(), expected) << c.name;
    if (c.ends) {
      EXPECT_NE(qo_SceneCtrl->SceneMode, smMiniGame) << c.name;
    }
  }
  // The update is applied before a short player id ends the message.
  EXPECT_FALSE(Send(184, TFamilyBody(38).Byte(1).Byte(9).Bytes()));
  EXPECT_EQ(Take(), std::vector<std::string>{"lobby 38 01 09"});
}

TEST_F(GameTableMessageTest, AChipTablePlayerLeavingIsToldWithoutTheTable) {
  AddPerson(2468, "Opponent");
  // Kind 5 or 6, the player's id and a reason. Reason 2 tells the person's name and that they
  // left; reason 1 tells that the chips ran out and needs no name, so the unknown id 13579 does no
  // harm.
  EXPECT_TRUE(Send(184, TFamilyBody(198).Byte(5).Long(2468).Byte(2).Bytes()));
  EXPECT_TRUE(Send(184, TFamilyBody(198).Byte(6).Long(13579).Byte(1).Bytes()));
  EXPECT_EQ(Take(), (std::vector<std::string>{"ticker Opponent" + GB("离开游戏"),
                                              "ticker " + GB("筹码不足，无法进行游戏...")}));
  // With its table the leaving goes to the table.
  rec.table = 6;
  EXPECT_TRUE(Send(184, TFamilyBody(198).Byte(6).Long(2468).Byte(2).Bytes()));
  // The table gets the body from the kind byte on: 06, then 2468, which is 0x09A4 and so reads A4
  // 09 00 00, then the reason 02. No ticker notice is posted this time.
  EXPECT_EQ(Take(), std::vector<std::string>{"leave 6 06 A4 09 00 00 02"});
  // The reason byte is missing, so the message ends early although the id is complete.
  EXPECT_FALSE(Send(184, TFamilyBody(198).Byte(5).Long(2468).Bytes()));
}

}  // namespace
