// The name-list window: the files it opens and writes back (older text forms, a missing folder), names
// typed and picked under each list's rules, the refuse list's requests and the server's answers, marks,
// scrolling and the clicks on buttons, marks and rows.
#include "features/social/stop_listen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/social/social_live.h"
#include "hud/name_list_files.h"
#include "hud/standard_dialogs.h"
#include "media/resource_root.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/name_list_writer.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// Exercises the name-list window with the ignore and friend lists, kept in files, and the refuse
// list, kept by the server. A test opens a window through Open, feeds it answers, picks or clicks,
// then compares its lists with the files, the bytes sent, the notices and the lists given to the
// settings object. File-backed lists change at once and are written by CloseList, whereas a
// refuse-list change waits for the server's answer to a request. A scratch directory serves as the
// resource root, so file names are relative to it.
constexpr uint32_t kListOwnId = 77;
constexpr int32_t kBobId = 5001;
// The number is padded with zeros to ten digits here, giving prlfile/tov0000000077.stp, but to
// eleven in the friend list's name below; the two widths are not interchangeable.
const std::string kListStp = Format("prlfile/tov%.10u.stp", kListOwnId);
const std::string kListStpText = Format("prlfile/tov%.10u.txt", kListOwnId);
const std::string kListFrd = Format("prlfile/tov%.11u.frd", kListOwnId);

// The settings object's lists as the stage controller keeps them.
class ListShellFake : public TNullShellServices {
 public:
  void SetBlockList(const std::vector<std::string>& ids) override { blocked = ids; }
  void AppendBlockedId(const std::string& id) override { blocked.push_back(id); }
  // The three lists run in parallel: one index gives a friend's name, mark and id.
  void ReplaceFriendList(const std::vector<std::string>& n, const std::vector<std::string>& m,
                         const std::vector<std::string>& v) override {
    names = n;
    marks = m;
    values = v;
  }
  std::vector<std::string> blocked, names, marks, values;
};

// Builds the surroundings the window reaches through globals: a scene with the own person, a
// directory of named players, the dialogs and the cursor. Members declared later are destroyed
// first, so the global slots at the end go before the objects they point to.
class StopListenTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    keptRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    CreateOwnRole(kListOwnId);
    own_ = men_.EnterScene(100, 100);
    own_->PersonId = static_cast<int32_t>(kListOwnId);
    NamePlayer(static_cast<int32_t>(kListOwnId), "me");
    NamePlayer(kBobId, "bob");
    NamePlayer(200, "gm");
    NamePlayer(6000, "abcdefghijklmnop");
  }
  void TearDown() override {
    // The window goes first, while the manager and the other globals are still in place; the queue
    // is flushed before the role and the scene are released.
    if (Dox_StopListen != nullptr) {
      manager_.RemoveWindow(Dox_StopListen);
      delete Dox_StopListen;
    }
    manager_.FlushQueues();
    FreeOwnRole();
    men_.LeaveScene();
    ResourceRoot = keptRoot_;
    CatalogueTest::TearDown();
  }
  void NamePlayer(int32_t id, const std::string& name) {
    Given(players_.GetPlayer(players_.AddPlayer(id))).SetName(name);
  }
  // A fresh window opened on the list.
  TDox_StopListen& Open(uint8_t mode, const std::string& data = std::string()) {
    // An earlier window is deleted without CloseList, so its changes do not carry over into the
    // next one, and references from a previous Open no longer hold.
    TearDownWindow();
    TDox_StopListen* window = OpenStopListen();
    window->OpenList(mode, data);
    return *window;
  }
  void TearDownWindow() {
    if (Dox_StopListen == nullptr) return;
    manager_.RemoveWindow(Dox_StopListen);
    delete Dox_StopListen;
  }
  bool IsModal(const TDox_StopListen& window) const {
    return manager_.modal && manager_.modalWindow == &window;
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> texts = notices_.texts;
    notices_.texts.clear();
    return texts;
  }
  // The names of a refuse list of n entries, as 190/4 brings them (without its sub-code).
  static std::string RefuseNames(int32_t n) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < n; ++i) names.push_back(Format("p%d", i));
    return RefuseListBody(names).substr(1);
  }
  // Operation 1 is an addition and 2 a removal; result 1 means done, and 0 makes an addition fail.
  static std::string Answer(uint8_t operation, uint8_t result) {
    return RefuseListAnswerBody(operation, result).substr(1);
  }

  ScratchDir dir_;
  std::string keptRoot_;
  ListShellFake shell_;
  TickerNotices notices_;
  Tqo_MenuHandler manager_;
  Tqo_ManManager men_;
  Tqo_PlayerManager players_;
  Tqo_Man* own_ = nullptr;
  Tqo_TextInputForm input_;
  Tqo_OKCancelForm question_;
  Tqo_Cursor cursor_;
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_PlayerManager> playersSlot_{qo_PlayerManager, &players_};
  ScopedGlobal<Tqo_TextInputForm> inputSlot_{qo_TextInputForm, &input_};
  ScopedGlobal<Tqo_OKCancelForm> questionSlot_{qo_OKCancelForm, &question_};
  ScopedGlobal<Tqo_Cursor> cursorSlot_{qo_Cursor, &cursor_};
};

TEST_F(StopListenTest, TheIgnoreListMovesFromItsOlderTextIntoAFolderMadeOnClosing) {
  // The middle line has no star and so no name; it is skipped, and the ids 12 and 56 stay paired
  // with their names.
  dir_.Write(kListStpText, "12*ann\r\n34\r\n56*cat\r\n");
  TDox_StopListen& window = Open(TDox_StopListen::kIgnoreList);
  EXPECT_EQ(window.names, (std::vector<std::string>{"ann", "cat"}));
  EXPECT_EQ(window.ids, (std::vector<std::string>{"12", "56"}));
  EXPECT_TRUE(IsModal(window));
  // Closing converts the list: the new file is written, the older text removed and the whole id
  // list handed to the settings object.
  window.CloseList();
  EXPECT_EQ(Dox_StopListen, nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir_ / kListStpText));
  EXPECT_EQ(dir_.Read(kListStp), IgnoreListFixture(2, {{12, "ann"}, {56, "cat"}}));
  EXPECT_EQ(shell_.blocked, (std::vector<std::string>{"12", "56"}));
  manager_.FlushQueues();

  // Without the folder the list starts empty, and closing makes the folder for its file.
  std::filesystem::remove_all(dir_ / "prlfile");
  TDox_StopListen& fresh = Open(TDox_StopListen::kIgnoreList);
  EXPECT_TRUE(fresh.names.empty());
  fresh.AnswerTypedName(true, "bob");
  EXPECT_EQ(shell_.blocked.back(), "5001") << "chat from the typed name stops at once";
  fresh.CloseList();
  EXPECT_EQ(dir_.Read(kListStp), IgnoreListFixture(1, {{kBobId, "bob"}}));
}

TEST_F(StopListenTest, TypedNamesFollowEachListsRules) {
  struct Case {
    uint8_t mode;
    std::string typed;
    std::vector<std::string> notices;
    std::vector<std::string> names, ids;  // after the answer: names and ids of the mode's list
  };
  const uint8_t ignore = TDox_StopListen::kIgnoreList, friends = TDox_StopListen::kFriendList;
  // The typed name is trimmed and looked up without regard to letter case, yet stored as typed: "
  // BOB " becomes BOB with id 5001. Twenty letters are cut to sixteen, which finds player 6000.
  // The ignore list needs a known player, while the friend list keeps an unknown name with id 0
  // and passes over gm without a notice.
  const Case cases[] = {
      {ignore, "   ", {GB("姓名不能空白")}, {}, {}},
      {ignore, "zed", {GB("此人目前不在线上")}, {}, {}},
      {ignore, " BOB ", {}, {"BOB"}, {"5001"}},
      {ignore, "abcdefghijklmnopqrst", {}, {"abcdefghijklmnop"}, {"6000"}},
      {friends, "zed", {}, {"zed"}, {"0"}},
      {friends, "gm", {}, {}, {}},
      {friends, "bob", {}, {"bob"}, {"5001"}},
  };
  for (const Case& c : cases) {
    TDox_StopListen& window = Open(c.mode);
    window.AnswerTypedName(true, c.typed);
    EXPECT_EQ(Notices(), c.notices) << c.typed;
    EXPECT_EQ(c.mode == friends ? window.friendNames : window.names, c.names) << c.typed;
    EXPECT_EQ(c.mode == friends ? window.friendIds : window.ids, c.ids) << c.typed;
    if (c.mode == friends) {
      EXPECT_EQ(window.friendMarks.size(), c.names.size()) << c.typed;
    }
    EXPECT_TRUE(IsModal(window)) << "the answer gives the modality back";
  }
  // A name already listed, in another letter case, is refused.
  TDox_StopListen& window = Open(friends);
  window.AnswerTypedName(true, "bob");
  window.AnswerTypedName(true, "Bob");
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("已经设定过")}));
  EXPECT_EQ(window.friendNames.size(), 1u);
}

// A picked person's name comes from the player directory by id. The own person and the unlisted id
// 9999 are passed over in silence: the check after the second bob finds just the notice for the
// repeated name.
TEST_F(StopListenTest, PickedPersonsAreAddedButNeverTheOwnOne) {
  Tqo_Man bob;
  bob.PersonId = kBobId;
  Tqo_Man stranger;
  stranger.PersonId = 9999;
  TDox_StopListen& window = Open(TDox_StopListen::kIgnoreList);
  window.ArmPick();
  EXPECT_EQ(cursor_.cursorKind, 6);
  window.AddPickedPerson(*own_);
  window.AddPickedPerson(stranger);
  window.AddPickedPerson(bob);
  EXPECT_EQ(window.names, (std::vector<std::string>{"bob"}));
  EXPECT_EQ(window.ids, (std::vector<std::string>{"5001"}));
  window.AddPickedPerson(bob);
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("已经设定过")}));

  TDox_StopListen& refuse = Open(TDox_StopListen::kRefuseList);
  Sent();
  refuse.AddPickedPerson(bob);
  // The request is A3 04 followed by the name's letters, with no length or end mark.
  EXPECT_EQ(SentHex(), "A3 04 62 6F 62");
  EXPECT_TRUE(refuse.names.empty()) << "the list changes only when the server agrees";
}

// An answer carries an operation and a result but no name, so the window has to remember which
// name it asked about. Without a waiting request an answer changes nothing, and a removal that has
// been applied leaves none waiting.
TEST_F(StopListenTest, TheRefuseListAsksTheServerAndTakesOnlyItsAnswers) {
  // Whole names only: the last one is cut short.
  const std::string names = RefuseListBody({"ann", "bob", "cy"}).substr(1);
  TDox_StopListen& window = Open(TDox_StopListen::kRefuseList, names.substr(0, names.size() - 1));
  EXPECT_EQ(window.names, (std::vector<std::string>{"ann", "bob"}));

  Sent();
  window.ApplyServerReply(Answer(2, 1));
  window.ApplyServerReply(Answer(1, 1));
  EXPECT_EQ(window.names.size(), 2u) << "answers without a request change nothing";
  window.AnswerTypedName(true, "dan");
  EXPECT_EQ(SentHex(), "A3 04 64 61 6E");
  EXPECT_EQ(window.names.size(), 2u);
  window.ApplyServerReply(Answer(1, 0));
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("新增失败")}));
  window.AnswerTypedName(true, "dan");
  window.ApplyServerReply(Answer(1, 1));
  EXPECT_EQ(window.names, (std::vector<std::string>{"ann", "bob", "dan"}));

  // Removing bob: only bob goes, once, whatever row he stands in when the server answers.
  window.AskRemove(1);
  EXPECT_EQ(question_.text, GB("确定要移除「") + "bob" + GB("」"));
  Sent();
  question_.Confirm();
  EXPECT_EQ(SentHex(), "A3 05 62 6F 62");
  // Moves bob from row 1 to row 2 between request and answer; a removal by the old row would take
  // ann instead.
  window.names.insert(window.names.begin(), "eve");
  window.ApplyServerReply(Answer(2, 1));
  window.ApplyServerReply(Answer(2, 1));
  EXPECT_EQ(window.names, (std::vector<std::string>{"eve", "ann", "dan"}));
}

// Thirty is the limit, checked before a name is asked or the cursor is armed, so both ways of
// adding give the notice and stop. With 29 entries there is still room for one.
TEST_F(StopListenTest, ARefuseListOfThirtyNamesTakesNoMore) {
  TDox_StopListen& full = Open(TDox_StopListen::kRefuseList, RefuseNames(30));
  Sent();
  full.AskTypedName();
  full.ArmPick();
  EXPECT_EQ(Notices(), (std::vector<std::string>(2, GB("设定人数已满"))));
  EXPECT_NE(cursor_.cursorKind, 6);
  EXPECT_TRUE(input_.text.empty()) << "nothing asked";
  EXPECT_TRUE(SentHex().empty());
  TDox_StopListen& window = Open(TDox_StopListen::kRefuseList, RefuseNames(29));
  window.AskTypedName();
  EXPECT_EQ(input_.text, GB("请输入拒收者名字")) << "29 names: the name is asked";
}

// The mark switches between "__" and a quotation mark. Removing row 0 has to take the name, the
// mark and the id together, or zed would end up with bob's values in the file and the settings
// object.
TEST_F(StopListenTest, MarksToggleAndTheFriendListIsWrittenOnClosing) {
  dir_.Write(kListFrd, FriendListFixture(2, {{"__", "bob", kBobId}, {GB("“"), "zed", 0}}));
  TDox_StopListen& window = Open(TDox_StopListen::kFriendList);
  window.ToggleMark(0);
  EXPECT_EQ(window.friendMarks[0], GB("“"));
  window.ToggleMark(0);
  window.ToggleMark(1);
  EXPECT_EQ(window.friendMarks, (std::vector<std::string>{"__", "__"}));
  window.ToggleMark(1);
  window.AskRemove(0);
  question_.Confirm();
  window.CloseList();
  EXPECT_EQ(dir_.Read(kListFrd), FriendListFixture(1, {{GB("“"), "zed", 0}}));
  EXPECT_EQ(shell_.names, (std::vector<std::string>{"zed"}));
  EXPECT_EQ(shell_.marks, (std::vector<std::string>{GB("“")}));
  EXPECT_EQ(shell_.values, (std::vector<std::string>{"0"}));
}

// Twelve rows fit, so the furthest top row is the entry count less 12: 0 for twelve entries and 1
// for thirteen. The thumb runs from 78 at the top to 300 at the end.
TEST_F(StopListenTest, ThirteenEntriesScrollOneLineAndARemovalGoesBackToTheTop) {
  TDox_StopListen& twelve = Open(TDox_StopListen::kRefuseList, RefuseNames(12));
  twelve.list.down->onClick(nullptr, 0);
  EXPECT_EQ(twelve.scroll.top, 0);
  EXPECT_EQ(twelve.list.thumb->top, 78);

  dir_.Write(kListStp, IgnoreListFixture(13, std::vector<IgnoreFixtureEntry>(13, {kBobId, "x"})));
  TDox_StopListen& window = Open(TDox_StopListen::kIgnoreList);
  window.list.down->onClick(nullptr, 0);
  window.list.down->onClick(nullptr, 0);
  EXPECT_EQ(window.scroll.top, 1);
  EXPECT_EQ(window.list.thumb->top, 300);
  // The first visible row answers with its entry number, the scroll position included: 0 + 1 = 1.
  EXPECT_EQ(window.EntryAt(window.left + 40, window.top + 80, 30, 224), 1);
  window.list.up->onClick(nullptr, 0);
  EXPECT_EQ(window.list.thumb->top, 78);
  window.list.down->onClick(nullptr, 0);
  // One entry goes although the others bear the same name. The twelve left fit without scrolling,
  // so a kept top of 1 would leave the last row empty.
  window.AnswerRemove(true, 5, "x");
  EXPECT_EQ(window.names.size(), 12u);
  EXPECT_EQ(window.scroll.top, 0);
}

TEST_F(StopListenTest, ClicksReachTheButtonsMarksAndRows) {
  dir_.Write(kListFrd, FriendListFixture(1, {{"__", "bob", kBobId}}));
  TDox_StopListen& window = Open(TDox_StopListen::kFriendList);
  const auto click = [&](int32_t x, int32_t y) {
    window.MouseDown(TShiftState{}, window.left + x, window.top + y);
  };
  click(110, 55);  // past the friend list's shorter add button
  EXPECT_TRUE(input_.text.empty());
  click(100, 55);
  EXPECT_EQ(input_.text, GB("请输入好友名字"));
  // The open question is cancelled before the next click, which is meant for the window itself.
  input_.Cancel();
  click(200, 55);
  EXPECT_EQ(cursor_.cursorKind, 6);
  click(10, 85);
  EXPECT_EQ(window.friendMarks[0], GB("“"));
  click(100, 96);  // below the row's 16 pixels
  // -1 means no row is selected; eleven pixels higher the same column hits row 0 and asks for its
  // removal.
  EXPECT_EQ(window.selected, -1);
  click(100, 85);
  EXPECT_EQ(window.selected, 0);
  EXPECT_EQ(question_.text, GB("确定要移除「") + "bob" + GB("」"));
  question_.Cancel();
  EXPECT_EQ(window.friendNames.size(), 1u);
}

// The service numbers the refuse list 3 and takes the bodies without their sub-code;
// UpdateNameList brings the answer to the window's waiting request.
TEST_F(StopListenTest, TheServiceOpensTheRefuseListAndPassesItsAnswers) {
  TSocialLive live;
  EXPECT_FALSE(live.NameListWindowExists());
  live.OpenNameList(3, RefuseListBody({"ann"}).substr(1));
  ASSERT_TRUE(live.NameListWindowExists());
  EXPECT_EQ(Dox_StopListen->mode, TDox_StopListen::kRefuseList);
  Dox_StopListen->AnswerTypedName(true, "bob");
  live.UpdateNameList(Answer(1, 1));
  EXPECT_EQ(Dox_StopListen->names, (std::vector<std::string>{"ann", "bob"}));
  Dox_StopListen->CloseList();
  EXPECT_FALSE(live.NameListWindowExists());
  manager_.FlushQueues();
}

}  // namespace
