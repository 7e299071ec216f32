// The chat log's player menu: which item a point hits, which items act for which pointer and selected
// player, the ignore and friend lists with their files, friends' online notices, copying a line, and the
// spar invitation's refusals and messages.
#include "hud/note_pop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "hud/name_list_files.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "media/resource_root.h"
#include "platform/clipboard.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/table_game_services.h"
#include "support/catalogue_test.h"
#include "support/name_list_writer.h"
#include "support/null_gm_tool_services.h"
#include "support/null_hud_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/null_table_game_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/cursor.h"

namespace {

// Drives a real menu, chat panel, countdown box, player directory and man manager against fakes of
// the shell, scene, table-game, GM-tool and HUD services. The fixture plugs them into the globals
// through which the tested code reaches them, and points the resource root at a scratch folder
// that receives the list files. Tests select a player on the panel, then press a menu item or call
// the panel's own method. Results are read from the fakes, the files, the clipboard, the ticker
// queue and the bytes sent. These persist within a test, so loops over cases reset what the next
// case checks.
constexpr int32_t kMenuOwnId = 10;
// Above 300, so this player can become a friend.
constexpr int32_t kMenuFriendId = 5001;
const std::string kMenuStp = Format("prlfile/tov%.10d.stp", kMenuOwnId);
const std::string kMenuTxt = Format("prlfile/tov%.10d.txt", kMenuOwnId);
const std::string kMenuFrd = Format("prlfile/tov%.11d.frd", kMenuOwnId);
const std::string kMenuFrdTxt = Format("prlfile/tov%.11d.txt", kMenuOwnId);

// The settings object's name lists, as the stage controller keeps them.
class MenuShellFake : public TNullShellServices {
 public:
  std::vector<std::string> FriendNames() override { return names; }
  std::vector<std::string> FriendMarks() override { return marks; }
  std::vector<std::string> FriendValues() override { return values; }
  // The three lists are parallel: index i in each belongs to the same friend, so an entry goes
  // into all of them together.
  void AppendFriend(const std::string& name, const std::string& marker, const std::string& value) override {
    names.push_back(name);
    marks.push_back(marker);
    values.push_back(value);
  }
  // Each call replaces the whole list, so a test sees the complete list as last handed over, not
  // the additions.
  void SetBlockList(const std::vector<std::string>& ids) override { blockList = ids; }
  // Nothing here sets the flag back; a test that checks it repeatedly must clear it between cases.
  void SetWaitingForFight() override { waiting = true; }
  std::vector<std::string> names, marks, values, blockList;
  bool waiting = false;
};

class MenuSceneFake : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  // Only action 2 can be answered with true, so asking about any other action never looks like a
  // notice.
  bool ShowSceneNotice(int32_t action) override { return action == 2 && noticeTwo; }
  int32_t scene = 1000;
  bool noticeTwo = false;
};

class MenuTablesFake : public TNullTableGameServices {
 public:
  bool GameTableLobbyExists() override { return lobby; }
  bool SharkRaceMenuShown() override { return shark; }
  bool lobby = false, shark = false;
};

class MenuGmToolsFake : public TNullGmToolServices {
 public:
  void OpenChatColourWindow() override { ++colourWindows; }
  int32_t colourWindows = 0;
};

class MenuHudFake : public TNullHudServices {
 public:
  void SetSparMode(int32_t mode) override { sparMode = mode; }
  int32_t sparMode = -1;
};

// Members are destroyed in reverse order, so the slots at the end go before the fakes and windows
// their globals point to. Keep new slots below the objects they publish.
class PlayerMenuTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The resource root is a process-wide global: its old value is kept here and put back in
    // TearDown, or later tests would look for their files in this fixture's folder.
    keptRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    std::filesystem::create_directories(dir_ / "prlfile");
    CreateOwnRole(kMenuOwnId);
    // The own man is kept because the spar test sets its team and leadership directly.
    own_ = men_.EnterScene(100, 100);
    NamePlayer(kMenuOwnId, "me");
    NamePlayer(kMenuFriendId, "bob");
    NamePlayer(200, "referee");
  }
  void TearDown() override {
    FreeOwnRole();
    men_.LeaveScene();
    ResourceRoot = keptRoot_;
    CatalogueTest::TearDown();
  }
  void NamePlayer(int32_t id, const std::string& name) {
    // AddPlayer takes the player's id, but GetPlayer takes what AddPlayer returned. To reach a
    // player by id, use FindPlayer.
    Tqo_Player* player = players_.GetPlayer(players_.AddPlayer(id));
    player->SetName(name);
  }
  // Sets by hand what a right click on the first chat line would leave behind, so a test can also
  // choose players who have no line, such as 777 or -1.
  void Select(int32_t player) {
    panel_.selectedPlayer = player;
    panel_.selectedLine = 0;
  }
  // Empties the queue as it reads, so each call returns only the notices since the previous one. A
  // notice left unread would turn up in the next check.
  std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    for (const auto& entry : panel_.tickerQueue) texts.push_back(entry.text);
    panel_.tickerQueue.clear();
    return texts;
  }
  std::vector<uint8_t> FileBytes(const std::string& relative) {
    const std::string text = dir_.Read(relative);
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  // The screen point of the middle of item 1..5 (menu at its place of creation, 50, 150).
  static int32_t ItemY(int32_t item) { return 150 + 18 * item; }

  ScratchDir dir_;
  std::string keptRoot_;
  MenuShellFake shell_;
  MenuSceneFake scene_;
  MenuTablesFake tables_;
  MenuGmToolsFake gmTools_;
  MenuHudFake hud_;
  Tqo_ManManager men_;
  Tqo_PlayerManager players_;
  Tqo_Man* own_ = nullptr;
  Tqo_NoteForm panel_;
  TDox_OKCancelForm countdown_;
  TDox_NotePop menu_;
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<TTableGameServices> tablesSlot_{TableGameServices, &tables_};
  ScopedGlobal<TGmToolServices> gmToolsSlot_{GmToolServices, &gmTools_};
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_PlayerManager> playersSlot_{qo_PlayerManager, &players_};
  ScopedGlobal<Tqo_NoteForm> panelSlot_{qo_NoteForm, &panel_};
  ScopedGlobal<TDox_OKCancelForm> countdownSlot_{Dox_OKCancelForm, &countdown_};
  ScopedGlobal<TDox_NotePop> menuSlot_{Dox_NotePop, &menu_};
};

// Clicking and hovering use different rectangles, and neither contains the other: at (121, 180)
// item 2 can be clicked but is not hovered, while at (150, 198) item 3 is hovered but a click
// misses.
TEST_F(PlayerMenuTest, ItemsAreFoundByTheirClickAndHoverRectangles) {
  struct Case {
    int32_t x, y, click, hover;
  };
  // The points sit on the edges. With the menu at (50, 150), x 56 misses and 57 hits; item 1 ends
  // after x 136, and its click band runs to y 179, with item 2 starting at 180.
  const Case cases[] = {
      {57, 162, 1, 1}, {136, 162, 1, 1}, {57, 179, 1, 0},  {57, 180, 2, 2},  {121, 180, 2, 0},
      {57, 198, 3, 3}, {150, 198, 0, 3}, {57, 216, 4, 4},  {180, 216, 0, 4}, {57, 245, 5, 5},
      {57, 252, 0, 0}, {56, 162, 0, 0},  {137, 162, 0, 0}, {100, 234, 5, 5}, {57, 155, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menu_.ItemAt(c.x, c.y), c.click) << c.x << "," << c.y;
    EXPECT_EQ(menu_.HoveredItemAt(c.x, c.y), c.hover) << c.x << "," << c.y;
  }
}

TEST_F(PlayerMenuTest, ARightClickOnALineOpensTheMenuAboveThePointer) {
  panel_.AddChatLine("bob: hello", 2, kMenuFriendId, false);
  // Two pixels below the computed top of row 0, so that the click falls inside the row and not on
  // its border.
  const int32_t y = 64 + panel_.RowTop(0) + 2;
  panel_.RightMouseDown(0, 30, y);
  EXPECT_EQ(panel_.selectedPlayer, kMenuFriendId);
  EXPECT_EQ(menu_.left, 30);
  // The menu's top goes 20 pixels above the click while its left edge is the click's own x.
  EXPECT_EQ(menu_.top, y - 20);
}

TEST_F(PlayerMenuTest, ItemsActOnlyForTheirPointerAndSelectedPlayer) {
  panel_.AddChatLine("bob: hello", 2, kMenuFriendId, false);
  struct Case {
    int32_t item, cursorKind, player;
    bool acts;
  };
  // Items 3 and 5 act even when no player is selected (-1); 1, 2 and 4 need one. Pointer kinds 0
  // and 7 let item 1 act, while 1, 3 and 44 block the items they are tried with.
  const Case cases[] = {
      {1, 0, kMenuFriendId, true},
      {1, 7, kMenuFriendId, true},
      {1, 0, -1, false},
      {2, 7, kMenuFriendId, true},
      {2, 0, 0, false},
      {3, 0, -1, true},
      {3, 1, kMenuFriendId, false},
      {4, 0, kMenuFriendId, true},
      {4, 0, -1, false},
      {4, 3, kMenuFriendId, false},
      {5, 0, -1, true},
      {5, 44, kMenuFriendId, false},
  };
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer(qo_Cursor, &cursor);
  for (const Case& c : cases) {
    // Every trace an item can leave is wiped before the press, otherwise the effect of an earlier
    // case would count as this one's.
    std::filesystem::remove(dir_ / kMenuStp);
    shell_.names.clear();
    gmTools_.colourWindows = 0;
    SetClipboardText("");
    // Called only to discard earlier messages. The check below stops at the first trace it finds,
    // so SentHex may not have run in the previous case.
    Sent();
    cursor.cursorKind = c.cursorKind;
    Select(c.player);
    // ItemY gives 168 for item 1 and 240 for item 5, well inside the click bands, and x 60 is
    // inside each of them.
    menu_.MouseDown(0, 60, ItemY(c.item));
    // Any one trace is enough: this shows whether the item did something, not which effect it had.
    const bool acted = std::filesystem::exists(dir_ / kMenuStp) || !shell_.names.empty() ||
                       gmTools_.colourWindows > 0 || !SentHex().empty() || !ClipboardText().empty();
    EXPECT_EQ(acted, c.acts) << "item " << c.item << " pointer " << c.cursorKind << " player " << c.player;
  }
}

TEST_F(PlayerMenuTest, TheIgnoreListHoldsAPlayerOnce) {
  Select(kMenuFriendId);
  panel_.AddToIgnoreList();
  EXPECT_EQ(FileBytes(kMenuStp), IgnoreListFileBytes({{kMenuFriendId, "bob"}}));
  EXPECT_EQ(shell_.blockList, (std::vector<std::string>{"5001"}));
  EXPECT_TRUE(Notices().empty());
  // A repeated add leaves the file with its single entry and tells the player that it is already
  // set.
  panel_.AddToIgnoreList();
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("已经设定过")}));
  EXPECT_EQ(ParseIgnoreListFile(FileBytes(kMenuStp)).entries.size(), 1u);
  Select(777);  // not in the player directory: nothing, without a notice
  panel_.AddToIgnoreList();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(ParseIgnoreListFile(FileBytes(kMenuStp)).entries.size(), 1u);
}

// The older format has one id*name per line. Its blank line is skipped, its entries keep their
// order ahead of the new one, and the text file is deleted once the binary file holds them.
TEST_F(PlayerMenuTest, AnOlderTextListMovesIntoTheBinaryFile) {
  dir_.Write(kMenuTxt, "12*ann\r\n\r\n34*cat\r\n");
  Select(kMenuFriendId);
  panel_.AddToIgnoreList();
  EXPECT_EQ(ParseIgnoreListFile(FileBytes(kMenuStp)).entries,
            (std::vector<TIgnoreEntry>{{12, "ann"}, {34, "cat"}, {kMenuFriendId, "bob"}}));
  EXPECT_FALSE(std::filesystem::exists(dir_ / kMenuTxt));
  EXPECT_EQ(shell_.blockList, (std::vector<std::string>{"12", "34", "5001"}));
}

TEST_F(PlayerMenuTest, AnUnreadableListIsReportedAndWhatWasReadStays) {
  struct Case {
    const char* what;
    std::string relative, content;
    std::vector<TIgnoreEntry> kept;
  };
  // The first file claims 300 entries but holds one. In the second, neither the line without a
  // star nor the one with the id x6 yields an entry, so only ann survives from either file.
  const Case cases[] = {
      {"binary count beyond the file", kMenuStp, IgnoreListFixture(300, {{12, "ann"}}), {{12, "ann"}}},
      {"text line whose id is no number", kMenuTxt, "12*ann\r\n34\r\nx6*cat\r\n", {{12, "ann"}}},
  };
  for (const Case& c : cases) {
    // The previous case has written a binary list; without removing it, the text file would not be
    // the only list to read.
    std::filesystem::remove(dir_ / kMenuStp);
    dir_.Write(c.relative, c.content);
    Select(kMenuFriendId);
    panel_.AddToIgnoreList();
    EXPECT_EQ(Notices(), (std::vector<std::string>{GB("读档不完整")})) << c.what;
    std::vector<TIgnoreEntry> expected = c.kept;
    // A damaged list does not stop the add: bob follows the entries that could be read, and the
    // rewritten file parses with both.
    expected.push_back({kMenuFriendId, "bob"});
    EXPECT_EQ(ParseIgnoreListFile(FileBytes(kMenuStp)).entries, expected) << c.what;
  }
}

TEST_F(PlayerMenuTest, AFriendIsWrittenWithItsMarkerAndTheOlderTextGoes) {
  shell_.AppendFriend("ann", "ab", "4000");
  // Unlike the older ignore list, this text is not carried over: the new file holds just the
  // shell's friends, yet the old one is still deleted.
  dir_.Write(kMenuFrdTxt, "old");
  Select(kMenuFriendId);
  panel_.AddToFriendList();
  EXPECT_EQ(shell_.names, (std::vector<std::string>{"ann", "bob"}));
  // A friend added from the menu gets the marker "__", while existing friends keep theirs.
  EXPECT_EQ(shell_.marks, (std::vector<std::string>{"ab", "__"}));
  EXPECT_EQ(shell_.values, (std::vector<std::string>{"4000", "5001"}));
  const std::string expected = FriendListFixture(2, {{"ab", "ann", 4000}, {"__", "bob", kMenuFriendId}});
  EXPECT_EQ(dir_.Read(kMenuFrd), expected);
  EXPECT_FALSE(std::filesystem::exists(dir_ / kMenuFrdTxt));

  panel_.AddToFriendList();
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("已经设定过")}));
  Select(200);  // ids up to 300 are never friends
  panel_.AddToFriendList();
  // Still two names: neither the repeated add nor the low id changed the list, and the low id is
  // turned away without a notice.
  EXPECT_EQ(shell_.names.size(), 2u);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PlayerMenuTest, FriendsAreAnnouncedGoingOnlineAndOffline) {
  shell_.AppendFriend("bob", "__", "5001");
  shell_.AppendFriend("referee", "__", "200");
  struct Case {
    int32_t id, state;
    std::string notice;
  };
  // State 1 announces coming online and 2 going offline. Player 200 stays silent although he is in
  // the friend list and the directory; the own id and the unlisted 9999 are silent too.
  const Case cases[] = {
      {kMenuFriendId, 1, GB("好友：") + "bob" + GB("  上线罗！")},
      {kMenuFriendId, 2, GB("好友：") + "bob" + GB("  下线罗！")},
      {200, 1, ""},
      {kMenuOwnId, 1, ""},
      {9999, 1, ""},
  };
  for (const Case& c : cases) {
    panel_.FriendOnlineNotice(c.id, c.state);
    const std::vector<std::string> notices = Notices();
    EXPECT_EQ(notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.id;
  }
}

TEST_F(PlayerMenuTest, ARightClickOnAContinuationLineStillCopiesItsMessage) {
  // 65 bytes, long enough to wrap, so the message takes at least two rows.
  panel_.AddChatLine("bob: " + std::string(60, 'x'), 2, kMenuFriendId, false);
  // Must stop the test on failure, because lineRecords[1] is read next.
  ASSERT_GE(panel_.LineCount(), 2);
  panel_.selectedLine = 1;
  panel_.selectedPlayer = panel_.lineRecords[1].value;
  // Only a message's first row carries the player's id; a continuation row has -1, which is why
  // items 1 and 4 do nothing below.
  EXPECT_EQ(panel_.selectedPlayer, -1);
  SetClipboardText("");
  menu_.MouseDown(0, 60, ItemY(1));
  menu_.MouseDown(0, 60, ItemY(4));
  EXPECT_FALSE(std::filesystem::exists(dir_ / kMenuStp));
  EXPECT_EQ(SentHex(), "");
  menu_.MouseDown(0, 60, ItemY(5));
  // The copy holds the whole message from its first row on, though the second row was selected.
  EXPECT_EQ(ClipboardText(), "bob: " + std::string(60, 'x'));
}

TEST_F(PlayerMenuTest, TheSparInvitationIsRefusedOrSentByScene_Lobby_AndTeam) {
  Tqo_Group team;
  const int32_t partnerSlot = men_.FindOrAddMan(kMenuFriendId);
  struct Case {
    const char* what;
    int32_t scene;
    bool noticeTwo, lobby, shark, inTeam, leader;
    int32_t members;
    uint8_t partnerRank;
    std::string notice;
    std::string sent;  // hex of what goes out
    std::string waitText;
  };
  // The last four bytes are the partner's id, low byte first: 5001 is 0x1389, so 89 13 00 00. The
  // second byte is 14 for a single invitation and 17 for a team's.
  const std::string single = "9B 14 89 13 00 00";
  // Three refusals are silent: the scene notice, the lobby and the shark race. A team without
  // members invites like a single player, but in scene 2807 only a player with no team is told of
  // the card it costs.
  const Case cases[] = {
      {"special scene", 1742, false, false, false, false, false, 0, 0, GB("特殊场景不能使用此指令"), "", ""},
      {"scene without it", 17108, false, false, false, false, false, 0, 0, GB("此场景不能使用此指令"), "",
       ""},
      {"scene notice", 1000, true, false, false, false, false, 0, 0, "", "", ""},
      {"game-table lobby", 1000, false, true, false, false, false, 0, 0, "", "", ""},
      {"shark race", 1000, false, false, true, false, false, 0, 0, "", "", ""},
      {"team, not leader", 1000, false, false, false, true, false, 2, 0, GB("你不是队长"), "", ""},
      {"team, merchant", 1000, false, false, false, true, true, 2, 140, GB("无法与商人进行切磋"), "", ""},
      {"team with members", 1000, false, false, false, true, true, 2, 0, "", "9B 17 89 13 00 00",
       GB("等待对方回应中")},
      {"empty team", 1000, false, false, false, true, true, 0, 0, "", single, GB("等待对方回应中")},
      {"empty team in the ring", 2807, false, false, false, true, true, 0, 0, "", single,
       GB("等待对方回应中")},
      {"alone", 1000, false, false, false, false, false, 0, 12, "", single, GB("等待对方回应中")},
      {"alone in the ring", 2807, false, false, false, false, false, 0, 0, "", single,
       GB("等待对方回应中") + GB("，需扣除一张生死帖")},
  };
  for (const Case& c : cases) {
    scene_.scene = c.scene;
    scene_.noticeTwo = c.noticeTwo;
    tables_.lobby = c.lobby;
    tables_.shark = c.shark;
    team.MemberCount = c.members;
    // Membership is recorded in two places, the man's team pointer and the directory's party id,
    // so both are set to agree.
    own_->Team = c.inTeam ? &team : nullptr;
    own_->IsLeader = c.leader ? 1 : 0;
    players_.FindPlayer(kMenuOwnId)->PartyId = c.inTeam ? 3 : 0;
    // Set in every case, so that the merchant's rank 140 does not carry over to the cases after
    // it.
    men_.GetMan(partnerSlot)->SetFactionRank(c.partnerRank);
    // A refusal must leave the box untouched, which shows only if the text of an earlier
    // invitation is gone.
    countdown_.text.clear();
    shell_.waiting = false;
    Select(kMenuFriendId);
    panel_.InviteSelectedToSpar();
    const std::vector<std::string> notices = Notices();
    EXPECT_EQ(notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.what;
    EXPECT_EQ(SentHex(), c.sent) << c.what;
    EXPECT_EQ(countdown_.text, c.waitText) << c.what;
    EXPECT_EQ(shell_.waiting, !c.sent.empty()) << c.what;
    if (!c.sent.empty()) {
      EXPECT_FALSE(countdown_.okButton->visible) << c.what;
      // Only a team with members gets the wider offset and tag 1; an empty team gets 70 and 0,
      // like a lone player.
      EXPECT_EQ(countdown_.cancelButton->left, c.members > 0 && c.inTeam ? 100 : 70) << c.what;
      EXPECT_EQ(countdown_.integerTag, c.members > 0 && c.inTeam ? 1 : 0) << c.what;
      EXPECT_TRUE(countdown_.countdownShown) << c.what;
    }
  }
  // The team is a local variable while the man belongs to the fixture, so the pointer must be
  // dropped before the team goes.
  own_->Team = nullptr;
}

}  // namespace
