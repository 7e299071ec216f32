// The chat line: its checks, the messages and log lines of the normal, masked and lobby channels, the
// throttle, repeat guard, drink costs and history, the channel button and list, and the partner-name,
// recent-partner and listening switches windows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/chat_windows.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "services/event_battle_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/hex_bytes.h"
#include "support/null_event_battle_services.h"
#include "support/null_shell_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// The per-character settings the chat reads: the friend list with its marks and the setting bytes.
class ChatShellFake : public TNullShellServices {
 public:
  // FriendNames and FriendMarks are parallel lists matched by position: a friend's mark stands at
  // the same index as the name, so a test must fill both to the same length.
  std::vector<std::string> FriendNames() override { return friendNames; }
  std::vector<std::string> FriendMarks() override { return friendMarks; }
  // Reading through operator[] adds a zero for a number not yet stored, so a setting that a test
  // leaves alone reads as 0 and Option answers false for it.
  uint8_t SettingByte(int32_t number) override { return settings[number]; }
  void SetSettingByte(int32_t number, uint8_t value) override { settings[number] = value; }
  bool Option(int32_t number) override { return settings[number] != 0; }

  std::vector<std::string> friendNames, friendMarks;
  std::map<int32_t, uint8_t> settings;
};

// A chat line through the panel onto the link's queues; the persons manager holds the own person and
// two others, of whom only the first is in the frame's draw list (in view). The chat panel takes the log
// lines.
class ControlPanelChatTest : public CatalogueTest {
 protected:
  // The order matters. The own role and the scene come first, because the persons are looked up
  // and placed in them. FrameTick is set before the panel is made, since the panel takes its
  // creation tick as the time of the last line. The global panel pointer is set by hand, as
  // panelSlot_ was built while no panel existed yet.
  void SetUp() override {
    CatalogueTest::SetUp();
    CreateOwnRole(10);
    ASSERT_NE(men_.EnterScene(100, 100), nullptr);
    Tqo_Man* near = men_.GetMan(men_.FindOrAddMan(0x0102));
    Tqo_Man* far = men_.GetMan(men_.FindOrAddMan(0x0304));
    near->X = 300;
    near->Y = 200;
    far->X = 900;
    far->Y = 200;
    // Only the first person enters the draw list, so a nearby line should name 0x0102 and leave
    // out 0x0304, although both are known to the manager.
    view_.AddToDrawList(near, 0, near->X, near->Y);
    // Id 10 is also the id given to CreateOwnRole, so this directory entry is the own player that
    // OwnPlayer looks up.
    players_.AddPlayer(10);
    FrameTick = 50000;
    panel_ = std::make_unique<Tqo_ControlForm>();
    qo_ControlForm = panel_.get();
  }
  // The panel is freed while the own role and the scene still exist. The two chat flags are plain
  // globals that a test may switch off, so they are put back here to keep one test from muting the
  // next.
  void TearDown() override {
    panel_.reset();
    FreeOwnRole();
    men_.LeaveScene();
    ChatAllowed = PublicChatAllowed = true;
    CatalogueTest::TearDown();
  }
  void Type(const std::string& text) { panel_->chatEditor->SetText(text); }
  // Types the text on the channel two seconds after the last line and presses Enter; what the link got.
  std::string Say(int32_t channel, const std::string& text) {
    panel_->SelectChannel(channel);
    // Exactly 2000 ticks is enough to pass the throttle, so an empty result from Say has some
    // other cause than the interval.
    FrameTick += 2000;
    Type(text);
    panel_->SendChatLine();
    // Reading the queue also empties it: tests that send several lines see one message per read,
    // not a growing total.
    return SentHex();
  }
  Tqo_Man& Own() { return *men_.OwnPerson(); }
  Tqo_Player& OwnPlayer() { return *players_.GetPlayer(players_.IndexOfId(10)); }
  std::string LastLogLine() const {
    return log_.displayTexts.empty() ? std::string() : log_.displayTexts.back();
  }

  ChatShellFake shell_;
  Tqo_MapCtrl view_;
  // Members are destroyed in reverse order, so each slot is declared after the object it points at
  // and goes before it. Keep that order when adding a fake, or a global may outlive its target.
  ScopedGlobal<Tqo_MapCtrl> viewSlot_{qo_MapCtrl, &view_};
  Tqo_NoteForm log_;
  Tqo_PlayerManager players_;
  Tqo_ManManager men_;
  TickerNotices notices_;
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_PlayerManager> playersSlot_{qo_PlayerManager, &players_};
  ScopedGlobal<Tqo_NoteForm> logSlot_{qo_NoteForm, &log_};
  std::unique_ptr<Tqo_ControlForm> panel_;
  // Set in SetUp once the panel is made.
  ScopedGlobal<Tqo_ControlForm> panelSlot_{qo_ControlForm, nullptr};
};

TEST_F(ControlPanelChatTest, ANearbyLineCarriesTheIdsInViewTheLinkBlockAndTheText) {
  panel_->SelectChannel(2);
  FrameTick += 2000;
  Type("hi");
  panel_->SendChatLine();
  // Traced: 04, then 01 for one person in view, the id 0x0102 as four bytes with the low byte
  // first, 00 for the empty link block, and the text "hi" as 68 69.
  EXPECT_EQ(SentHex(), ToHex(HexBytes("04 01 02 01 00 00 00 68 69")));
  EXPECT_TRUE(panel_->chatEditor->Text().empty());
  EXPECT_EQ(panel_->history[0], "hi");
  // The index already points past the line just stored, so the first step back lands on slot 0.
  EXPECT_EQ(panel_->historyIndex, 1);
}

TEST_F(ControlPanelChatTest, ASecondEnterWithinTwoSecondsSendsNothingAndKeepsTheText) {
  panel_->SelectChannel(2);
  Type("first");
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty()) << "the creation tick counts as the last line";
  FrameTick += 2000;
  panel_->SendChatLine();
  EXPECT_EQ(Sent().size(), 1u);
  Type("second");
  // The limit is inclusive: at 1999 ticks after the sent line Enter does nothing, and one tick
  // later it sends. The refused press must not restart the interval, or the second try would fail
  // as well.
  FrameTick += 1999;
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(panel_->chatEditor->Text(), "second");
  FrameTick += 1;
  panel_->SendChatLine();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ControlPanelChatTest, AMutedLineStillRestartsTheInterval) {
  ChatAllowed = false;
  panel_->SelectChannel(0);
  FrameTick += 2000;
  Type("quiet");
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(panel_->chatEditor->Text(), "quiet");
  ChatAllowed = true;
  // 3000 ticks have now passed since the panel was made, but only 1000 since the muted try. The
  // line is held back only because that try restarted the interval, unlike a press refused by the
  // throttle itself.
  FrameTick += 1000;
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ControlPanelChatTest, TheThirdRepetitionOfAWorldLineIsRefused) {
  panel_->SelectChannel(0);
  // Each call moves the clock by the full interval, so a result of 0 comes from the repeat guard
  // and not from the throttle.
  auto send = [&](const std::string& text) {
    FrameTick += 2000;
    Type(text);
    panel_->SendChatLine();
    return Sent().size();
  };
  EXPECT_EQ(send("same"), 1u);
  EXPECT_EQ(send("same"), 1u);
  EXPECT_EQ(send("same "), 1u) << "the trimmed line counts as the same";
  // This is the fourth equal line: the first one and two repetitions pass, and the third
  // repetition is refused.
  EXPECT_EQ(send("same"), 0u);
  EXPECT_EQ(panel_->chatEditor->Text(), "same") << "a refused line stays in the editor";
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("换个话题吧")});
  EXPECT_EQ(send("other"), 1u);
  EXPECT_EQ(send("same"), 1u) << "a different line in between starts the count again";
}

TEST_F(ControlPanelChatTest, APrivateLineWithoutTargetIsKeptInTheHistory) {
  panel_->SelectChannel(1);
  FrameTick += 2000;
  Type("psst");
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("未选定交谈对象")});
  EXPECT_TRUE(panel_->chatEditor->Text().empty());
  EXPECT_EQ(panel_->history[0], "psst");
  panel_->HistoryBack();
  EXPECT_EQ(panel_->historyIndex, 0);
  EXPECT_EQ(panel_->chatEditor->Text(), "psst");
  panel_->HistoryBack();
  // Stepping back from slot 0 wraps round to slot 19 instead of stopping, so the history works as
  // a ring.
  EXPECT_EQ(panel_->historyIndex, 19);
}

TEST_F(ControlPanelChatTest, TheChannelButtonCyclesThroughTheFirstSevenChannels) {
  panel_->SelectChannel(7);
  EXPECT_EQ(panel_->channelButton->caption, GB("客服中心"));
  panel_->channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel_->Channel(), 0) << "a press on channel 7 goes back to 0";
  // Six presses lead from 0 to 6, and the next one wraps to 0. Channel 7 is therefore never
  // reached with the button, only through the list or a direct call.
  for (int i = 0; i < 6; ++i) panel_->channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel_->Channel(), 6);
  panel_->channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel_->Channel(), 0);
  panel_->SetChannel(8);
  EXPECT_EQ(panel_->Channel(), 0);
}

// The war panel that stands in for the hidden control panel takes the focus of a channel press.
class WarPanelEditor : public TNullEventBattleServices {
 public:
  // The answer tells the panel whether the war panel took the focus. On false the panel must focus
  // its own editor; the counter shows that it asks again on each press.
  bool FocusWarKind19TalkEditor() override {
    ++asked;
    return standsIn;
  }
  int asked = 0;
  bool standsIn = true;
};

TEST_F(ControlPanelChatTest, AChannelPressFocusesTheWarPanelsEditorWhileItStandsIn) {
  WarPanelEditor war;
  ScopedGlobal<TEventBattleServices> warSlot(EventBattleServices, &war);
  panel_->channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(war.asked, 1);
  if (qo_MenuHandler != nullptr) {
    EXPECT_NE(qo_MenuHandler->focused, panel_->chatEditor);
  }
  war.standsIn = false;
  panel_->channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(war.asked, 2);
  if (qo_MenuHandler != nullptr) {
    EXPECT_EQ(qo_MenuHandler->focused, panel_->chatEditor);
  }
}

TEST_F(ControlPanelChatTest, TheChannelListReachesEveryChannelTheButtonSkips) {
  Tqo_ChannelPop& list = *panel_->channelPop;
  // Rows are 18 high and start at y 426 (412 + 14), so row 7 starts at 552 and this press at 553
  // falls in it.
  list.MouseDown(0, 160 + 12, 412 + 14 + 18 * 7 + 1);
  EXPECT_EQ(panel_->Channel(), 7);
  EXPECT_EQ(panel_->channelButton->caption, GB("客服中心"));
  list.MouseDown(0, 160 + 12, 412 + 14 + 18 * 3);
  EXPECT_EQ(panel_->Channel(), 3);
  list.MouseDown(0, 160 + 76, 412 + 14);           // right of the rows' hit boxes
  list.MouseDown(0, 160 + 12, 412 + 14 + 18 * 8);  // below the last row
  EXPECT_EQ(panel_->Channel(), 3);
}

TEST_F(ControlPanelChatTest, TheChannelListFreedFirstLeavesThePanelWithoutIt) {
  // Freeing the list must clear the panel's pointer. Otherwise ShowChannelList below, and the
  // panel's own clean-up in TearDown, would work on freed memory.
  delete panel_->channelPop;  // as the toolkit's shut-down frees the registered windows
  EXPECT_EQ(panel_->channelPop, nullptr);
  panel_->ShowChannelList();
}

TEST_F(ControlPanelChatTest, AJailLeavesOnlyThePrivateNearbyAndFriendsChannels) {
  Own().SceneId = 1802;
  const std::string jailNotice =
      GB("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道");
  for (int32_t channel : {0, 3, 4, 5}) {
    // Cleared on every round, so that the comparison proves exactly one notice for each refused
    // channel.
    notices_.texts.clear();
    EXPECT_EQ(Say(channel, "out"), "") << channel;
    EXPECT_EQ(notices_.texts, std::vector<std::string>{jailNotice}) << channel;
    EXPECT_EQ(panel_->chatEditor->Text(), "out") << "the refused line stays";
  }
  EXPECT_NE(Say(2, "near"), "");
}

TEST_F(ControlPanelChatTest, TheSectLineCostsTwoDrinkUnlessAnExemptionFlagIsSet) {
  OwnPlayer().FactionId = 5;
  // One drink is below the cost of two, so the line is refused with a notice and yet leaves the
  // editor. Having no sect, tested at the end, stops the line earlier and keeps the text.
  qo_Role->Thirst = 1;
  EXPECT_EQ(Say(3, "a"), "");
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("饮水度不足")});
  EXPECT_TRUE(panel_->chatEditor->Text().empty()) << "a notice still ends the line";
  qo_Role->Thirst = 3;
  EXPECT_EQ(Say(3, "b"), ToHex(HexBytes("02 04 00 62")));
  EXPECT_EQ(qo_Role->Thirst, 1);
  qo_Role->Thirst = 0;
  qo_Role->ChatCostExemptions[1] = 1;
  EXPECT_EQ(Say(3, "c"), ToHex(HexBytes("02 04 00 63")));
  EXPECT_EQ(qo_Role->Thirst, 0) << "the exemption waives the cost too";
  // The exemption flag is still set here, so it waives the drink but not the need for a sect.
  OwnPlayer().FactionId = 0;
  EXPECT_EQ(Say(3, "d"), "");
  EXPECT_EQ(panel_->chatEditor->Text(), "d") << "no sect: the line stops";
}

TEST_F(ControlPanelChatTest, MaskedChatHidesTheNearbySenderAndDiscardsTheLastTwoChannels) {
  link_->MaskedChatFlag = true;
  EXPECT_EQ(Say(2, "hi"), ToHex(HexBytes("04 01 02 01 00 00 00 68 69")));
  EXPECT_EQ(LastLogLine(), GB("<轻>蒙面人: ") + "hi");
  EXPECT_EQ(Own().BubbleShown, 1) << "the speech bubble stays";
  EXPECT_EQ(Own().BubbleText, "hi");
  EXPECT_EQ(Say(7, "help"), "");
  // Slot 1, because "hi" already took slot 0.
  EXPECT_EQ(panel_->history[1], "help") << "the line only goes into the history";
  EXPECT_TRUE(panel_->chatEditor->Text().empty());
  // The world line: above 100 combat experience it needs and costs 5 drink.
  qo_Role->CombatExperience = 101;
  qo_Role->Thirst = 4;
  EXPECT_EQ(Say(0, "w"), "");
  EXPECT_EQ(notices_.texts.back(), GB("饮水度不足"));
  // 9 - 5 leaves 4, which the check below expects; the refused try with 4 took nothing.
  qo_Role->Thirst = 9;
  // On these channel messages the second byte is the channel number plus one: 01 for channel 0, 04
  // for the sect's 3 and 06 for the party's 5.
  EXPECT_EQ(Say(0, "w"), ToHex(HexBytes("02 01 00 77")));
  EXPECT_EQ(qo_Role->Thirst, 4);
  // No party needed on the party channel.
  EXPECT_EQ(Say(5, "p"), ToHex(HexBytes("02 06 00 70")));
}

TEST_F(ControlPanelChatTest, TheLobbyPacksItsOwnChannelMessages) {
  link_->LobbyFlag = true;
  Given(players_.GetPlayer(players_.AddPlayer(0x21))).SetName("amy");
  struct Case {
    int32_t channel;
    const char* expected;
  };
  const Case cases[] = {
      {0, "31 2E 01 61"},
      {1, "31 2E 02 61"},
      {2, "31 2E 03 61"},
      {3, ""},  // no partner yet: "未选定交谈对象"
      {4, ""},  // not a lobby channel: nothing sent, the line kept in the history
  };
  // An empty expectation means that nothing is sent. The editor is emptied in all five cases, also
  // where the line goes nowhere.
  for (const Case& c : cases) {
    const std::string expected = c.expected[0] != '\0' ? ToHex(HexBytes(c.expected)) : std::string();
    EXPECT_EQ(Say(c.channel, "a"), expected) << c.channel;
    EXPECT_TRUE(panel_->chatEditor->Text().empty()) << c.channel;
  }
  // Choosing a target also switches the channel. In the lobby the whisper channel is 3, while in
  // the normal world the private channel is 1.
  panel_->SetWhisperTarget(0x21);
  EXPECT_EQ(panel_->Channel(), 3);
  EXPECT_EQ(panel_->channelButton->caption, GB("点人密频"));
  EXPECT_EQ(Say(3, "a"), ToHex(HexBytes("31 2F 21 00 00 00 61")));
  // The notice is only a reminder: the whisper above was sent all the same.
  EXPECT_EQ(notices_.texts.back(), GB("你的密频没有打开喔！")) << "listening switch 3 is off";
}

TEST_F(ControlPanelChatTest, TheFriendsLineGoesToTheMarkedFriendsOnline) {
  EXPECT_EQ(Say(6, "hi"), "");
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("请在好友名单设定交谈的朋友")});
  Given(players_.GetPlayer(players_.AddPlayer(0x21))).SetName("amy");
  Given(players_.GetPlayer(players_.AddPlayer(0x22))).SetName("bob");
  shell_.friendNames = {"amy", "bob", "cat"};
  shell_.friendMarks = {GB("“"), "__", GB("“")};  // bob is not marked, cat is not online
  // Of the three friends only amy is both marked and online, so the list after 04 FF holds one id,
  // 0x21, followed by the empty link block and the text.
  EXPECT_EQ(Say(6, "hi"), ToHex(HexBytes("04 FF 01 21 00 00 00 00 68 69")));
  EXPECT_EQ(log_.lineRecords.back().kind, 13);
}

// The public carriage the own person rides, seen from inside: seat 1 holds a person of the scene, seat 2 the
// own person, seat 3 someone who is not in the scene.
class ChatCarriage : public TNullWorldObjectServices {
 public:
  bool RideViewOn() override { return true; }
  // Only cart id 7 is known, which is why the test sets the own VehicleId to 7; other ids give -1.
  int32_t FindCartIndex(int32_t cartId) override { return cartId == 7 ? 0 : -1; }
  int32_t PassengerAt(int32_t /*cartIndex*/, int32_t seat) override {
    // Seats beyond the third answer 0, as empty ones.
    return seat == 1 ? 0x0304 : seat == 2 ? 10 : seat == 3 ? 999 : 0;
  }
};

TEST_F(ControlPanelChatTest, ANearbyLineInACarriageGoesToTheOtherPassengers) {
  ChatCarriage carriage;
  ScopedGlobal<TWorldObjectServices> slot(WorldObjectServices, &carriage);
  Own().VehicleId = 7;
  // Seat 2 is the speaker and seat 3 is not in the scene, so one id remains, 0x0304. That person
  // is out of view, and the one in view gets nothing: the seats replace the draw list. This form
  // has 00 before the count and no link block byte before the text.
  EXPECT_EQ(Say(2, "hi"), ToHex(HexBytes("04 00 01 04 03 00 00 68 69")));
}

TEST_F(ControlPanelChatTest, ThePartnerWindowsChooseTheWhisperTarget) {
  CreateTalkerWindows();
  Given(players_.GetPlayer(players_.AddPlayer(0x21))).SetName("amy");
  panel_->visible = true;
  panel_->SelectChannel(1);
  EXPECT_TRUE(qo_SelectTalkerForm->visible) << "the private channel asks for a partner";
  qo_TalkerPop->AddRecentTalker(0x21, "amy");
  // A press on the first row only fills in the name. The target changes when the name is confirmed
  // and found among the players.
  qo_TalkerPop->MouseDown(0, 341 + 8, 222 + 12);
  EXPECT_EQ(qo_SelectTalkerForm->nameEditor->Text(), "amy");
  qo_SelectTalkerForm->PressOK();
  EXPECT_EQ(panel_->whisperTarget, 0x21);
  EXPECT_EQ(LastLogLine(), GB("交谈对象设为 ") + "amy");
  qo_SelectTalkerForm->nameEditor->SetText("nobody");
  qo_SelectTalkerForm->Confirm();
  EXPECT_EQ(notices_.texts.back(), "nobody" + GB(" 不在游戏中"));
  // An unknown name leaves the earlier target in place.
  EXPECT_EQ(panel_->whisperTarget, 0x21);
  FreeChatWindows();
  EXPECT_EQ(qo_TalkerPop, nullptr);
}

TEST_F(ControlPanelChatTest, InTheLobbyTheButtonAndTheListOfferThreeChannels) {
  link_->LobbyFlag = true;
  // A second panel is built after the flag is set, since the fixture's own was made outside the
  // lobby.
  Tqo_ControlForm lobbyPanel;
  ScopedGlobal<Tqo_ControlForm> slot(qo_ControlForm, &lobbyPanel);
  EXPECT_EQ(lobbyPanel.channelButton->caption, GB("千里传音"));
  lobbyPanel.channelButton->MouseDown(0, 0, 0);
  lobbyPanel.channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(lobbyPanel.channelButton->caption, GB("队伍交谈"));
  lobbyPanel.channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(lobbyPanel.Channel(), 0);
  Tqo_ChannelPop& list = *lobbyPanel.channelPop;
  EXPECT_EQ(list.RowAt(160 + 12, 412 + 14), -1) << "the upper rows are gone";
  // The three lobby rows start 100 lower than the full list, at y 526, so row 2 starts at 562 and
  // y 580 is already below the last one.
  EXPECT_EQ(list.RowAt(160 + 12, 412 + 114 + 18 * 2), 2);
  EXPECT_EQ(list.RowAt(160 + 12, 412 + 114 + 18 * 3), -1);
  Own().SceneId = 17335;
  EXPECT_EQ(list.RowAt(160 + 12, 412 + 14), 0) << "the masked event's scenes keep the full list";
}

TEST(ChatRecentPartners, TheListKeepsTheLastTenDistinctPartners) {
  Tqo_TalkerPop list;
  // Fills the list exactly: id n lands in slot n - 1, so id 5 is in slot 4 below. Adding id 11
  // then drops id 1 and moves the others up one slot.
  for (int32_t id = 1; id <= 10; ++id) list.AddRecentTalker(id, Format("p%d", id));
  list.AddRecentTalker(5, "again");
  EXPECT_EQ(list.count, 10);
  EXPECT_EQ(list.talkers[4].name, "p5") << "a listed id is ignored";
  list.AddRecentTalker(11, "p11");
  EXPECT_EQ(list.talkers[0].id, 2) << "the oldest goes";
  EXPECT_EQ(list.talkers[9].id, 11);
  EXPECT_EQ(list.RowAt(341 + 8, 222 + 12 + 18 * 9), 9);
  // x 437 lies just right of the rows, so it hits none although y is on the first row.
  EXPECT_EQ(list.RowAt(341 + 8 + 88, 222 + 12), -1);
}

TEST(ChatRecentPartners, LongNamesAreCutWithoutSplittingACharacter) {
  // Each of these characters takes two bytes, so whether a cut after 11 bytes splits one depends
  // on how many single bytes stand before it.
  const std::string chinese = GB("甲乙丙丁戊");  // 10 bytes
  struct Case {
    std::string name, shown;
  };
  const Case cases[] = {
      {"abcdefghijk", "abcdefghijk"},        // 11 bytes: whole
      {"abcdefghijkl", "abcdefghijk"},       // 12: cut to 11
      {chinese + "xy", chinese + "x"},       // the 11th byte is a single-byte character
      {chinese + GB("己"), chinese},         // the 11th byte begins a character: 10 bytes
      {"x" + chinese + "y", "x" + chinese},  // the 11th byte ends one: kept, never half a character
  };
  for (const Case& c : cases) EXPECT_EQ(Tqo_TalkerPop::ShownName(c.name), c.shown) << c.name;
}

class ChannelSwitchesTest : public CatalogueTest {
 protected:
  ChatShellFake shell_;
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  Tqo_ChannelForm form_;
};

TEST_F(ChannelSwitchesTest, CellsToggleTheirSwitchesAndOkSavesAndSendsThemAll) {
  // Stored before Open, because the form takes its switches from the settings when it opens.
  shell_.settings[16] = 1;  // switch 1
  shell_.settings[24] = 1;  // switch 9: no cell, kept as stored
  form_.Open();
  EXPECT_EQ(form_.switches[0], 1);
  // Two columns with rows 20 high: the right column of the fifth row is cell 2 × 4 + 2 = 10.
  // Switch 9 has no cell, so from there on the switch number is one above the cell's, and cell 10
  // is switch 11.
  EXPECT_EQ(form_.CellAt(290 + 130, 200 + 25 + 20 * 4), 10);
  form_.MouseDown(0, 290 + 130, 200 + 25 + 20 * 4);  // cell 10: switch 11
  form_.MouseDown(0, 290 + 20, 200 + 25);            // cell 1: switch 1 off
  form_.MouseDown(0, 290 + 130, 200 + 25);           // cell 2: switch 2 on
  form_.MouseDown(0, 290 + 116, 200 + 25);           // between the columns: nothing
  form_.okButton->MouseDown(0, 0, 0);
  // After 2A come 13 pairs of switch number and value. Switches 2 and 11 were turned on, 1 was
  // turned off, and 9 goes out as stored.
  EXPECT_EQ(
      SentHex(),
      ToHex(HexBytes("2A 01 00 02 01 03 00 04 00 05 00 06 00 07 00 08 00 09 01 0A 00 0B 01 0C 00 0D 00")));
  EXPECT_EQ(shell_.settings[16], 0);
  // Slots 23 and 26 were unset before Open and hold 1 after OK, so do not work out a slot as the
  // switch number plus 15, although that fits switches 1 and 9.
  EXPECT_EQ(shell_.settings[23], 1);
  EXPECT_EQ(shell_.settings[26], 1);
  EXPECT_EQ(shell_.settings[24], 1);
}

}  // namespace
