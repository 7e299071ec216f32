// The small handlers against the real persons, own character, player directory and large OK/Cancel box,
// with the ten-board and choice-list windows recorded: boards of up to ten entries, an open board, the
// three choice lists, the fight mark, the mentor counter and notice, the free-PK warning and its answers,
// and bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "handlers/message_handlers.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "services/event_battle_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "support/byte_builder.h"
#include "support/hex_bytes.h"
#include "support/null_event_battle_services.h"
#include "support/null_list_window_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kBoardOwn = 700;
constexpr int32_t kBoardOther = 71005;
constexpr int32_t kBoardStranger = 71006;
constexpr uint16_t kBoardScene = 1001;

// The length goes in a single byte, so a name must be shorter than 256 bytes; "a" becomes the two
// bytes 01 61.
std::string BoardName(const std::string& name) {
  return Le8(static_cast<uint8_t>(name.size())) + name;
}
// Eight bytes, lowest first. The value is shifted as unsigned, so a negative one keeps its two's
// complement pattern: -4 gives FC followed by seven FF bytes.
std::string BoardValue(int64_t value) {
  std::string bytes;
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
  return bytes;
}

// One object stands in for both window services, so board and list calls land in the same list and
// a test can compare the full sequence at once.
class BoardRecordingWindows : public TNullEventBattleServices, public TNullListWindowServices {
 public:
  bool TenBoardOpen() override { return boardOpen; }
  void ShowTenBoard(int32_t kind, const std::vector<std::string>& names,
                    const std::vector<int64_t>& values) override {
    // Writes the whole board as one line, such as "board 2: a=5 b=-4", so one string comparison
    // covers kind, names, values and their order. The values are read by the index of the names
    // and must be at least as many.
    std::string line = Format("board %d:", kind);
    for (size_t i = 0; i < names.size(); ++i)
      line += Format(" %s=%lld", names[i].c_str(), static_cast<long long>(values[i]));
    calls.push_back(line);
  }
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override {
    calls.push_back(Format("list %d %d '%s'", kind, value, text.c_str()));
  }
  bool boardOpen = false;
  std::vector<std::string> calls;
};

class BoardRecordingShell : public TNullShellServices {
 public:
  void QuitGame() override { ++quits; }
  int32_t quits = 0;
};

class BoardAndListRepliesTest : public WorldHandlerTest {
 public:
  // Only the own character and kBoardOther are put into the scene. kBoardStranger is never added,
  // which lets the tests use it as an id that finds nobody.
  void SetUp() override {
    StartWorld(hud, kBoardOwn, kBoardScene);
    AddPerson(kBoardOther, "other");
  }

  NoticeRecordingHud hud;
  BoardRecordingWindows windows;
  // Both scopes are declared after the recorder they point to, so they are destroyed before it.
  ScopedGlobal<TEventBattleServices> boardScope{EventBattleServices, &windows};
  ScopedGlobal<TListWindowServices> listScope{ListWindowServices, &windows};
};

TEST_F(BoardAndListRepliesTest, TheTenBoardFillsTheEntriesTheBodyHoldsAndClearsTheRest) {
  // Seven blank entries: with the three spelled out in a case they make the ten that a board shows
  // even when the body holds fewer.
  const std::string empties = " =0 =0 =0 =0 =0 =0 =0";
  // The body may end right after a name: "c" has no value bytes and counts as 0. An entry past the
  // tenth is dropped without an error.
  const HandlerCase cases[] = {
      {"three entries",
       Le8(2) + BoardName("a") + BoardValue(5) + BoardName("b") + BoardValue(-4) + BoardName("c"),
       {},
       {"board 2: a=5 b=-4 c=0" + empties}},
      {"no entries", Le8(1), {}, {"board 1: =0 =0 =0" + empties}},
      {"eleven entries read ten",
       [] {
         std::string body = Le8(3);
         for (int i = 0; i < 11; ++i) body += BoardName(std::to_string(i)) + BoardValue(i);
         return body;
       }(),
       {},
       {"board 3: 0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9"}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    windows.calls.clear();
    Deliver(57, c.body);
    EXPECT_EQ(windows.calls, c.calls);
  }
  // An open board ignores the message; a cut entry makes no board at all.
  windows.calls.clear();
  // With the board open even this short body leaves no call.
  windows.boardOpen = true;
  Deliver(57, Le8(2) + BoardName("a"));
  EXPECT_TRUE(windows.calls.empty());
  windows.boardOpen = false;
  // The last name claims nine bytes and only two follow. The complete entry "a" before it must not
  // reach the window either, so the call list stays empty.
  EXPECT_THROW(Deliver(57, Le8(2) + BoardName("a") + BoardValue(1) + Le8(9) + "ab"), EReadError);
  // Four of a value's eight bytes are an error, unlike a value left out altogether, which reads as
  // 0.
  EXPECT_THROW(Deliver(57, Le8(2) + BoardName("a") + "1234"), EReadError);
  EXPECT_TRUE(windows.calls.empty());
}

// The message number itself is the list's kind and the value is 0. No byte is taken off the front:
// the leading 1 of message 144 arrives as part of the text, and an empty body still opens a list.
TEST_F(BoardAndListRepliesTest, ChoiceListsPassTheTypeAndTheWholeBody) {
  Deliver(115, "abc");
  Deliver(121, "");
  Deliver(144, Le8(1) + "x");
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"list 115 0 'abc'", "list 121 0 ''", "list 144 0 '\x01x'"}));
}

TEST_F(BoardAndListRepliesTest, TheFightMarkShowsOverAPersonInTheScene) {
  Tqo_Man* other = qo_ManManager->FindMan(kBoardOther);
  // The id of somebody outside the scene is accepted quietly. This and the cut body come first
  // because the mark is never cleared here, so a successful delivery before them would hide a
  // wrong one.
  Deliver(126, Le32(kBoardStranger));
  EXPECT_EQ(other->FightMarkShown, 0);
  EXPECT_THROW(Deliver(126, Le8(1)), EReadError);
  EXPECT_EQ(other->FightMarkShown, 0);
  Deliver(126, Le32(kBoardOther));
  EXPECT_EQ(other->FightMarkShown, 1);
}

TEST_F(BoardAndListRepliesTest, MentorRecommendationsCountForTheOwnCharacterAndAreTold) {
  struct MentorCase {
    const char* name;
    int32_t recommender;
    int32_t recommended;
    int32_t change;
    std::string notice;
  };
  // Recommending costs the own character one and being recommended earns one, so naming it twice
  // gives 5 - 1 + 1 = 5. A person who isn't in the scene has an empty name in the notice, but the
  // notice still appears.
  const MentorCase cases[] = {
      {"own recommends", kBoardOwn, kBoardOther, -1, "me" + GB("推荐") + "other" + GB("为优良导师")},
      {"own recommended", kBoardOther, kBoardOwn, 1, "other" + GB("推荐") + "me" + GB("为优良导师")},
      {"own both", kBoardOwn, kBoardOwn, 0, "me" + GB("推荐") + "me" + GB("为优良导师")},
      {"strangers", kBoardStranger, kBoardOther, 0, GB("推荐") + "other" + GB("为优良导师")},
  };
  for (const MentorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from 5, so its change doesn't carry into the next.
    qo_Role->MentorRecommendCount = 5;
    hud.notices.clear();
    Deliver(145, Le32(c.recommender) + Le32(c.recommended));
    EXPECT_EQ(qo_Role->MentorRecommendCount, 5 + c.change);
    EXPECT_EQ(hud.notices, std::vector<std::string>{c.notice});
  }
  // Cut inside the second id: the counter and the ticker stay as they were.
  hud.notices.clear();
  // The first id is complete and is the own character's, so a handler that counted before reading
  // the second would leave 4 here.
  EXPECT_THROW(Deliver(145, Le32(kBoardOwn) + Le8(1)), EReadError);
  EXPECT_EQ(qo_Role->MentorRecommendCount, 5);
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(BoardAndListRepliesTest, TheFreePkWarningAsksOnceAndCancelQuitsThroughTheStage) {
  BoardRecordingShell shell;
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  Tqo_OKCancelForm_Big bigBox;
  ScopedGlobal<Tqo_OKCancelForm_Big> bigScope{qo_OKCancelForm_Big, &bigBox};

  // Of message 93 only the daily login state (4/1) asks, however short its fields.
  for (const std::string& other : {Le8(4) + Le8(2), Le8(1) + Le8(1), Le8(4), std::string()}) {
    Deliver(93, other);
    EXPECT_FALSE(bigBox.visible) << ToHex(other);
  }
  EXPECT_FALSE(h.stage->FreePkWarningShown);
  Deliver(93, Le8(4) + Le8(1));
  EXPECT_TRUE(h.stage->FreePkWarningShown);
  EXPECT_TRUE(bigBox.visible);
  EXPECT_EQ(bigBox.integerTag, 0);
  // Eight bytes are the four double-byte characters that open the text.
  EXPECT_EQ(bigBox.text.substr(0, 8), GB("本游戏为"));
  // Accepting the warning must not leave the game; the quit count stays 0, so the later 1 can only
  // come from Cancel.
  bigBox.Confirm();
  EXPECT_EQ(shell.quits, 0);
  // Asked again in the same run: nothing is asked.
  bigBox.visible = false;
  Deliver(93, Le8(4) + Le8(1) + "\x01\x00\x02\x00");
  EXPECT_FALSE(bigBox.visible);

  // A fresh run whose player cancels leaves through the stage's quit.
  h.stage->FreePkWarningShown = false;
  // Calls the warning directly instead of through message 93, after clearing the flag that would
  // otherwise keep it from asking again.
  ShowFreePkWarning(h.Context());
  bigBox.Cancel();
  EXPECT_EQ(shell.quits, 1);
}

}  // namespace
