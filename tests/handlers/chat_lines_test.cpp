// Chat lines (4), trading lines (120) and server notices (20): the shown sender, the dropped lines, the
// channel tags, love and wish lines, item links, forbidden words, the masked scenes, the notice kinds and
// the kill logs; malformed bodies end the handling before anything is added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "common/dirty_words.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/growth/day_login_form.h"
#include "hud/chat_windows.h"
#include "hud/note_form.h"
#include "hud/note_form2.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "support/item_file_writer.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kOwnId = 1000;
constexpr int32_t kFriendId = 5000;  // "A" in the directory
constexpr int32_t kOtherId = 5001;   // "B" in the directory

std::string Id(int32_t id) {
  return Int32ToLeBytes(id);
}

// A chat body: channel, sender, the item-link table (`links` is count byte and links), the text.
std::string ChatBody(uint8_t channel, int32_t sender, const std::string& text,
                     const std::string& links = std::string(1, '\0')) {
  return std::string(1, static_cast<char>(channel)) + Id(sender) + links + text;
}

std::string NoticeBody(uint8_t kind, const std::string& text) {
  return std::string(1, static_cast<char>(kind)) + text;
}

class ChatLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateSceneController();
    qo_Role->SetOwnId(kOwnId);
    own = qo_ManManager->EnterScene(10, 20);
    ASSERT_NE(own, nullptr);
    NamePlayer(kOwnId, "Me");
    NamePlayer(kFriendId, "A");
    NamePlayer(kOtherId, "B");
    note.SetBounds(0, 0, 1000, 368);  // lines long enough for every case: one display line each
    note.SetFontKind(0);
    qo_NoteForm = &note;
  }
  void TearDown() override {
    qo_NoteForm = nullptr;
    FreeSceneController();
  }

  static void NamePlayer(int32_t id, const std::string& name) {
    Tqo_Player* player = qo_PlayerManager->FindPlayer(id);
    if (player == nullptr) player = qo_PlayerManager->GetPlayer(qo_PlayerManager->AddPlayer(id));
    ASSERT_NE(player, nullptr);
    player->SetName(name);
  }

  void Send(uint8_t type, const std::string& body) { h.stage->Dispatch(type, body); }

  StageHarness h;
  Tqo_NoteForm note;
  Tqo_Man* own = nullptr;
};

TEST_F(ChatLinesTest, ChannelsTagTheShownSenderOrDropTheLine) {
  struct Case {
    const char* name;
    uint8_t channel;
    int32_t sender;
    std::string text;
    std::string line;  // empty: nothing added
    uint8_t kind;
  };
  const Case cases[] = {
      {"world line of a known player", 1, kFriendId, "hi", GB("<全>") + "A: hi", 1},
      {"GM 100 needs no directory", 1, 100, "hi", GB("<全>") + "GM100: hi", 1},
      {"GM 400", 4, 400, "x", GB("<门>") + "GM400: x", 4},
      {"401 is looked up: unknown, dropped", 1, 401, "x", "", 0},
      {"unknown sender on channel 2 has no name", 2, 7777, "x", GB("<仙>") + ": x", 2},
      {"private line", 3, kFriendId, "psst", GB("<密>") + "A: psst", 3},
      {"whisper line", 7, kFriendId, "x", GB("<轻>") + "A: x", 7},
      {"rumour, own id below 1100", 9, kFriendId, "r", GB("<谣>") + "A: r", 9},
      {"friend line while the switch is off", 12, kFriendId, "f", "", 0},
      {"a channel without a tag: an empty line", 20, kFriendId, "x", "", 20},
  };
  for (const Case& c : cases) {
    const int32_t before = note.MessageCount();
    Send(4, ChatBody(c.channel, c.sender, c.text));
    if (c.line.empty() && c.kind == 0) {
      EXPECT_EQ(note.MessageCount(), before) << c.name;
      continue;
    }
    ASSERT_EQ(note.MessageCount(), before + 1) << c.name;
    EXPECT_EQ(note.messageRing.back(), c.line) << c.name;
    if (!c.line.empty()) {
      EXPECT_EQ(note.lineRecords.back().kind, c.kind) << c.name;
      EXPECT_EQ(note.lineRecords.back().value, c.kind == 9 ? -1 : c.sender) << c.name;
    }
  }

  // The friend-line switch on; a blocked sender (but never a GM) is dropped.
  h.gameSet->Setting(27) = 1;
  Send(4, ChatBody(12, kFriendId, "f"));
  EXPECT_EQ(note.messageRing.back(), GB("<友>") + "A: f");
  EXPECT_EQ(note.lineRecords.back().kind, 13);
  h.gameSet->BlockList = {"5000", "100"};
  const int32_t before = note.MessageCount();
  Send(4, ChatBody(1, kFriendId, "blocked"));
  EXPECT_EQ(note.MessageCount(), before);
  Send(4, ChatBody(1, 100, "gm"));
  EXPECT_EQ(note.messageRing.back(), GB("<全>") + "GM100: gm");

  // From own id 1100 on a rumour comes without its teller.
  qo_Role->SetOwnId(1100);
  Send(4, ChatBody(9, kOtherId, "r"));
  EXPECT_EQ(note.messageRing.back(), GB("<谣>") + ": r");
}

TEST_F(ChatLinesTest, LoveAndWishLinesNameTheirTargetOrDropTheLine) {
  struct Case {
    uint8_t channel;
    int32_t target;
    std::string text;
    std::string line;  // empty: dropped
  };
  const std::string love = GB("<情>");
  const std::string wish = GB("<愿>");
  const std::string lantern = GB("默然不语地送了一个天灯给");
  const Case cases[] = {
      {11, kOwnId, "  ", love + "A: Me,   "},
      {11, kOtherId, "  ", love + "A" + GB("送花给") + "B"},
      {11, kOtherId, "dear", love + "A" + GB("封") + "B" + GB("说") + ": dear"},
      {11, 9999, "dear", ""},
      {13, kOwnId, "", wish + "A" + lantern + GB("你")},
      {13, kOwnId, " ", wish + "A: Me, "},
      {13, kOtherId, "", wish + "A" + lantern + "B"},
      {13, kOtherId, "luck", wish + "A" + GB("为") + "B" + GB("许愿") + ": luck"},
      {13, 9999, "luck", ""},
  };
  for (const Case& c : cases) {
    const int32_t before = note.MessageCount();
    Send(4, ChatBody(c.channel, kFriendId, Id(c.target) + c.text));
    if (c.line.empty()) {
      EXPECT_EQ(note.MessageCount(), before) << c.text;
      continue;
    }
    ASSERT_EQ(note.MessageCount(), before + 1) << c.line;
    EXPECT_EQ(note.messageRing.back(), c.line);
    EXPECT_EQ(note.lineRecords.back().kind, 14);
  }
}

TEST_F(ChatLinesTest, AnnouncedItemLinksShowTheirNamesAndFillTheLinkSlots) {
  h.root.Write("dat/item3.dat", SampleItemFile());
  ASSERT_EQ(LoadItemTable(), "");
  const std::string link = ItemLinkMarker(101, 0x0203, 9);
  const std::string unannounced = ItemLinkMarker(102);
  Send(4, ChatBody(1, kFriendId, "see" + link + "!" + unannounced, '\x01' + link.substr(1)));
  const std::string line = GB("<全>") + "A: see" + GB("【") + "sword" + GB("】") + "!";
  EXPECT_EQ(note.messageRing.back(), line);
  ASSERT_EQ(note.LineCount(), 1);
  EXPECT_EQ(note.displayTexts.back(), line);
  const rItemFocus& slot = note.linkSlots.back()[0];
  EXPECT_EQ(slot.text, GB("【") + "sword" + GB("】"));
  EXPECT_EQ(slot.link, (std::array<uint8_t, 4>{101, 0, 3, 2}));
  EXPECT_EQ(slot.uses, 9);
  EXPECT_EQ(slot.x, (GB("<全>") + "A: see").size() * 8);
  EXPECT_EQ(note.linkSlots.back()[1].text, "");  // the link the table did not announce was removed
  ClearItemTable();
}

TEST_F(ChatLinesTest, ForbiddenWordsAreCutFromTheTextButNotFromTheName) {
  DGL_DirtyWord filter;
  filter.AddWord("BAD");
  DirtyWordFilter = &filter;
  NamePlayer(kFriendId, "bad");
  Send(4, ChatBody(1, kFriendId, "a bad, Bad and BAD day"));
  DirtyWordFilter = nullptr;
  // The search runs on the upper-case copy; only a text holding the word as it is gets cut.
  EXPECT_EQ(note.messageRing.back(), GB("<全>") + "bad: a ,  and  day");
  // Received lines are cleaned on every server group, and a word found only in the upper-case copy is
  // cut too.
  h.stage->ServerGroup = 3;
  DirtyWordFilter = &filter;
  Send(4, ChatBody(1, kFriendId, "BAD"));
  Send(4, ChatBody(1, kFriendId, "a bad day"));
  DirtyWordFilter = nullptr;
  EXPECT_EQ(note.messageRing[note.messageRing.size() - 2], GB("<全>") + "bad: ");
  EXPECT_EQ(note.messageRing.back(), GB("<全>") + "bad: a  day");
}

// While the server's hide-names switch is on, a reader of id 1100 or below sees the sender's id, a
// blank and the name; the recent partner keeps the name alone.
TEST_F(ChatLinesTest, TheHideNamesSwitchShowsTheSendersIdBeforeTheName) {
  Tqo_TalkerPop partners;
  ScopedGlobal<Tqo_TalkerPop> partnersScope{qo_TalkerPop, &partners};
  h.stage->HideNamesSwitch = 1;
  Send(4, ChatBody(3, kFriendId, "psst"));
  EXPECT_EQ(note.messageRing.back(), GB("<密>") + "5000 A: psst");
  ASSERT_EQ(partners.count, 1);
  EXPECT_EQ(partners.talkers[0].name, "A");
  qo_Role->SetOwnId(1101);
  Send(4, ChatBody(1, kFriendId, "hi"));
  EXPECT_EQ(note.messageRing.back(), GB("<全>") + "A: hi");
  qo_Role->SetOwnId(1100);
  h.stage->HideNamesSwitch = 0;
  Send(4, ChatBody(1, kFriendId, "hi"));
  EXPECT_EQ(note.messageRing.back(), GB("<全>") + "A: hi");
}

// In scenes 17011..17090 a line from a hero of the battle's hero table shows the hero's name behind the
// sect tag, as a party line; other senders keep their lines.
TEST_F(ChatLinesTest, TheReducedTeamBattleScenesShowAHerosLineWithTheHerosName) {
  own->SceneId = 17050;
  TeamBattleHeroAt(2).PersonId = kFriendId;
  TeamBattleHeroAt(2).HeroKind = 3;
  Send(4, ChatBody(1, kFriendId, "go"));
  EXPECT_EQ(note.messageRing.back(), GB("<门派> ") + HeroName(3) + ": go");
  EXPECT_EQ(note.lineRecords.back().kind, 6);
  Send(4, ChatBody(1, kOtherId, "go"));
  EXPECT_EQ(note.messageRing.back(), GB("<全>") + "B: go");
  EXPECT_EQ(note.lineRecords.back().kind, 1);
  own->SceneId = 17001;
  Send(4, ChatBody(1, kFriendId, "go"));
  EXPECT_EQ(note.messageRing.back(), GB("<全>") + "A: go");
  ClearTeamBattleHeroes();
}

TEST_F(ChatLinesTest, TheMaskedScenesRewritePartyAndWhisperLines) {
  own->SceneId = 17335;
  qo_PlayerManager->LastCampName = "east";
  qo_PlayerManager->FindPlayer(kFriendId)->CampName = "east";
  qo_PlayerManager->FindPlayer(kOtherId)->CampName = "west";
  Send(4, ChatBody(6, kFriendId, "go"));
  EXPECT_EQ(note.messageRing.back(), GB("<伺服器>") + "A: go");
  EXPECT_EQ(note.lineRecords.back().kind, 6);
  const int32_t before = note.MessageCount();
  Send(4, ChatBody(6, kOtherId, "go"));
  EXPECT_EQ(note.MessageCount(), before);
  Send(4, ChatBody(7, kOtherId, "psst"));
  EXPECT_EQ(note.messageRing.back(), GB("<轻>蒙面人: ") + "psst");
  own->SceneId = 17337;
  Send(4, ChatBody(6, kOtherId, "go"));
  EXPECT_EQ(note.messageRing.back(), GB("<队>") + "B: go");
}

TEST_F(ChatLinesTest, WhisperLinesFloatOverTheSenderInTheScene) {
  Tqo_Man& sender = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(kFriendId));
  Send(4, ChatBody(7, kFriendId, "psst"));
  EXPECT_EQ(sender.BubbleText, "psst");
  EXPECT_EQ(sender.BubbleShown, 1);
  Send(4, ChatBody(1, kFriendId, "loud"));
  EXPECT_EQ(sender.BubbleText, "psst") << "other channels show no bubble";
  Send(4, ChatBody(7, kOtherId, "far"));  // in the directory, not in the scene
  EXPECT_EQ(note.messageRing.back(), GB("<轻>") + "B: far");
}

TEST_F(ChatLinesTest, MalformedChatBodiesEndBeforeAnythingIsAdded) {
  const std::string bodies[] = {
      "",                                                           // no channel
      std::string("\x01\x88\x13", 3),                               // cut inside the sender
      std::string("\x01", 1) + Id(kFriendId),                       // no link count
      ChatBody(1, kFriendId, "x", "\x06"),                          // more than five links
      ChatBody(1, kFriendId, "", "\x02" + std::string(9, '\x01')),  // links past the body
      ChatBody(11, kFriendId, "\x01\x02"),                          // target id cut short
      ChatBody(13, kFriendId, ""),                                  // no target id
  };
  for (const std::string& body : bodies) {
    EXPECT_THROW(Send(4, body), EReadError) << body.size();
  }
  EXPECT_EQ(note.MessageCount(), 0);
  EXPECT_THROW(Send(20, ""), EReadError);
}

TEST_F(ChatLinesTest, NoticesAreFiledByKind) {
  struct Case {
    uint8_t kind;
    std::string text;
    std::string line;  // empty: nothing in the chat log
    uint8_t lineKind;
  };
  const Case cases[] = {
      {1, "up", GB("每日公告: ") + "up", 10},
      {3, "sys", GB("系统讯息: ") + "sys", 12},
      {13, "love", "love", 14},
      {0, "none", "", 0},
      {5, "second window", "", 0},
      {4, std::string(10, '\x01'), "", 0},
      {4, "", "", 0},
      {99, "unknown", "", 0},
  };
  for (const Case& c : cases) {
    const int32_t before = note.MessageCount();
    Send(20, NoticeBody(c.kind, c.text));
    if (c.line.empty()) {
      EXPECT_EQ(note.MessageCount(), before) << +c.kind;
      continue;
    }
    ASSERT_EQ(note.MessageCount(), before + 1) << +c.kind;
    EXPECT_EQ(note.messageRing.back(), c.line);
    EXPECT_EQ(note.lineRecords.back().kind, c.lineKind);
    EXPECT_EQ(note.lineRecords.back().value, -1);
  }
  Send(120, "cheap swords");
  EXPECT_EQ(note.messageRing.back(), GB("<卖>: ") + "cheap swords");
  EXPECT_EQ(note.lineRecords.back().kind, 15);
}

TEST_F(ChatLinesTest, ThePeriodicNoticeKeepsTheServerValueAndOpensTheDailyLoginGift) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_MsgSender sender;
  ScopedGlobal<Tqo_MsgSender> senderScope{qo_MsgSender, &sender};
  // No event entry 5: the sender keeps the third value, no window opens.
  Send(20, NoticeBody(4, Id(1) + Id(0) + Id(77)));
  EXPECT_EQ(sender.ServerValue, 77);
  EXPECT_EQ(Day_Login, nullptr);
  // Kind 5 holds two zero value bytes; then a value in its high byte alone, but switch 10 is on.
  h.stage->ServerFlags.kinds[1] = {5, 0};
  Send(20, NoticeBody(4, Id(1) + Id(0) + Id(78)));
  EXPECT_EQ(Day_Login, nullptr);
  h.stage->ServerFlags.kinds[3] = {5, 0x0001};
  Send(20, NoticeBody(4, Id(1) + Id(0) + Id(78)));
  EXPECT_EQ(Day_Login, nullptr) << "the first kind-5 entry counts";
  h.stage->ServerFlags.kinds[1] = {5, 0x0100};
  h.stage->SetSwitch(10, true);
  Send(20, NoticeBody(4, Id(1) + Id(0) + Id(78)));
  EXPECT_EQ(Day_Login, nullptr);
  h.stage->SetSwitch(10, false);
  Send(20, NoticeBody(4, Id(1) + Id(0) + Id(79)));
  EXPECT_EQ(sender.ServerValue, 79);
  ASSERT_NE(Day_Login, nullptr);
  Day_Login->Close();
  manager.FlushQueues();
}

TEST_F(ChatLinesTest, FightAndAnnouncementNoticesGoToTheSecondPanel) {
  Tqo_NoteForm2 panel;
  ScopedGlobal<Tqo_NoteForm2> installed(qo_NoteForm2, &panel);
  struct Case {
    uint8_t notice;
    int32_t panelKind;  // -1: nothing in the second panel
  };
  const Case cases[] = {{2, 21},  {5, 21}, {6, 22}, {7, 23}, {8, 24}, {9, 25},  {10, 26}, {11, 27},
                        {12, 28}, {0, -1}, {1, -1}, {3, -1}, {4, -1}, {13, -1}, {99, -1}};
  for (const Case& c : cases) {
    const int32_t before = panel.LineCount();
    Send(20, NoticeBody(c.notice, "n"));
    if (c.panelKind < 0) {
      EXPECT_EQ(panel.LineCount(), before) << +c.notice;
      continue;
    }
    ASSERT_EQ(panel.LineCount(), before + 1) << +c.notice;
    EXPECT_EQ(panel.displayTexts.back(), "n");
    EXPECT_EQ(panel.lineRecords.back().kind, c.panelKind);
    EXPECT_EQ(panel.lineRecords.back().value, -1);
  }
  // A kill notice also reaches the kill log, and nothing of it the chat log.
  const int32_t logged = note.MessageCount();
  Send(20, NoticeBody(2, "B" + GB("将你杀死")));
  EXPECT_EQ(panel.displayTexts.back(), "B" + GB("将你杀死"));
  EXPECT_EQ(h.gameSet->DeathNotes.size(), 1u);
  EXPECT_EQ(note.MessageCount(), logged);
}

TEST_F(ChatLinesTest, SystemNoticesKeepTheServerTimeAndTheSavingFlag) {
  const std::string time = GB("目前伺服器的时间为") + "2026/12/14 04:10";
  Send(20, NoticeBody(3, time));
  EXPECT_EQ(h.stage->ServerTimeText, "2026/12/14 04:10");
  // The first "/" elsewhere than at the 23rd byte: the kept text stays.
  Send(20, NoticeBody(3, GB("目前伺服器的时间为") + "26/12/14"));
  EXPECT_EQ(h.stage->ServerTimeText, "2026/12/14 04:10");
  Send(20, NoticeBody(3, GB("系统存档中")));
  EXPECT_TRUE(h.stage->ServerSaving);
  Send(20, NoticeBody(3, "other"));
  EXPECT_TRUE(h.stage->ServerSaving);
  Send(20, NoticeBody(3, GB("系统存档结束")));
  EXPECT_FALSE(h.stage->ServerSaving);
}

TEST_F(ChatLinesTest, KillNoticesGoToTheKillLogsWithTheirDate) {
  Send(20, NoticeBody(2, "B" + GB("将你杀死")));
  Send(20, NoticeBody(2, GB("你杀死") + "B"));
  Send(20, NoticeBody(2, "B" + GB("将你杀死") + "!"));
  ASSERT_EQ(h.gameSet->DeathNotes.size(), 1u);
  ASSERT_EQ(h.gameSet->KillerNotes.size(), 1u);
  const std::string& death = h.gameSet->DeathNotes.back();
  // "yyyy-mm-dd hh:nn:ss" and ":" before the text.
  EXPECT_EQ(death.substr(19), ":B" + GB("将你杀死"));
  EXPECT_EQ(death[4], '-');
  EXPECT_EQ(h.gameSet->KillerNotes.back().substr(19), ":" + GB("你杀死") + "B");
  EXPECT_EQ(note.MessageCount(), 0);
}

TEST_F(ChatLinesTest, TheKillLogsKeepTheirNewestFiftyNotes) {
  for (int i = 0; i < 60; ++i) Send(20, NoticeBody(2, GB("你杀死") + std::to_string(i)));
  ASSERT_EQ(h.gameSet->KillerNotes.size(), static_cast<size_t>(Tqo_GameSet::kMaxNotes));
  EXPECT_EQ(h.gameSet->KillerNotes.front().substr(19), ":" + GB("你杀死") + "10");
  EXPECT_EQ(h.gameSet->KillerNotes.back().substr(19), ":" + GB("你杀死") + "59");
}

TEST_F(ChatLinesTest, APrivateLineMakesItsSenderARecentPartner) {
  Tqo_TalkerPop partners;
  qo_TalkerPop = &partners;
  Send(4, ChatBody(3, kFriendId, "psst"));
  Send(4, ChatBody(1, kOtherId, "world"));
  Send(4, ChatBody(3, kFriendId, "again"));
  qo_TalkerPop = nullptr;
  ASSERT_EQ(partners.count, 1);
  EXPECT_EQ(partners.talkers[0].id, kFriendId);
  EXPECT_EQ(partners.talkers[0].name, "A");
}

}  // namespace
