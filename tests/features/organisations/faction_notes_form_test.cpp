// The faction notes window: the two splitters at whole characters, the records read from a 191/27 body
// (short bodies, length bytes past the field, blank titles), the title rows' click areas, the leader's
// editing, and the 161/25 changes on closing, deletions included, as the scripted server's store takes
// them back.
#include "features/organisations/faction_notes_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "services/actor_services.h"
#include "support/catalogue_test.h"
#include "support/faction_extra_fixtures.h"
#include "support/hex_bytes.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"
#include "ui/memo_editors.h"
#include "ui/window_manager.h"

namespace {

// Reduces lines to their byte lengths, which is what the splitters limit; a two-byte character
// counts as 2.
std::vector<size_t> Sizes(const std::vector<std::string>& lines) {
  std::vector<size_t> sizes;
  for (const std::string& line : lines) sizes.push_back(line.size());
  return sizes;
}

TEST(FactionNoteSplitters, LinesEndOnWholeCharacters) {
  const std::string wide = GB("门");  // two bytes
  struct Case {
    const char* name;
    bool memo;
    std::string text;
    std::vector<size_t> sizes;
  };
  // A note line is left whole up to 32 bytes; longer text is cut after 31, or after 32 when byte
  // 31 is the first half of a character. So 30 letters and a character give a line of 32, and 100
  // letters give 31 + 31 + 31 + 7. The memo splitter works the same way with 30 and 29: 100
  // letters give 29 + 29 + 29 + 13.
  const std::vector<Case> cases = {
      {"empty", false, "", {0}},
      {"32 bytes stay one line", false, std::string(32, 'a'), {32}},
      {"33 bytes", false, std::string(33, 'a'), {31, 2}},
      {"100 single bytes", false, std::string(100, 'a'), {31, 31, 31, 7}},
      {"a character at byte 31", false, std::string(30, 'a') + wide + std::string(10, 'b'), {32, 10}},
      {"characters throughout", false, wide + wide + std::string(29, 'c') + wide, {31, 4}},
      {"lead byte at the end", false, std::string(32, 'a') + wide.substr(0, 1), {31, 2}},
      {"memo: 30 bytes", true, std::string(30, 'a'), {30}},
      {"memo: 31 bytes", true, std::string(31, 'a'), {29, 2}},
      {"memo: a character at byte 29", true, std::string(28, 'a') + wide + std::string(5, 'b'), {30, 5}},
      {"memo: 100 bytes", true, std::string(100, 'a'), {29, 29, 29, 13}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = c.memo ? FactionMemoLines(c.text) : FactionNoteLines(c.text);
    EXPECT_EQ(Sizes(lines), c.sizes) << c.name;
    std::string joined;
    for (const std::string& line : lines) joined += line;
    // The sizes alone would not show a lost, doubled or swapped byte, so the lines must also join
    // back to the input.
    EXPECT_EQ(joined, c.text) << c.name;
  }
}

TEST(FactionNoteRecords, ShortBodiesAndLongLengthBytesStayInTheirFields) {
  const std::string first = FactionNoteRecordBytes("Rules", "keep the peace");
  const std::string overlong = FactionNoteRecordBytes("Long", std::string(100, 'x'), 250);
  // The second record claims 250 bytes: it reads its own 116 only, and the third starts where it should.
  const std::string body = first + overlong + FactionNoteRecordBytes("Third", "t").substr(0, 30);
  const auto records = ReadFactionNoteRecords(body);
  EXPECT_EQ(FactionNoteTitle(records[0]), "Rules");
  EXPECT_EQ(FactionNoteText(records[0]), "keep the peace");
  // 116 is the whole content field: a 16-byte title and 100 bytes of text, without the length byte
  // in front.
  EXPECT_EQ(records[1].content.size(), 116u);
  EXPECT_EQ(FactionNoteText(records[1]), std::string(100, 'x'));
  EXPECT_EQ(FactionNoteTitle(records[2]), "Third");  // a cut record keeps what arrived
  // Records the body never reached stay empty instead of taking bytes from their neighbours.
  for (size_t n = 3; n < records.size(); ++n) EXPECT_TRUE(records[n].content.empty()) << n;
}

// A player-founded school (the built-in ones, 10..41, have no leader).
constexpr uint16_t kNotesSchool = 500;

// Answers only the question of the player's own school; the other services keep the null
// implementation's behaviour.
class OwnSchool : public TNullActorServices {
 public:
  int32_t OwnSchoolId() override { return kNotesSchool; }
};

// Fixture that sets up what the window needs to decide who is looking: the player's id, his school
// and that school's leader. The text and question boxes are real forms behind their globals, so a
// test can answer them as the player would.
class FactionNotesTest : public CatalogueTest {
 protected:
  static constexpr int32_t kOwnId = 7001;

  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    role.OwnId = kOwnId;
  }
  // Closing this window is what sends a leader's changes, so the sender may be removed only after
  // the close and the flush.
  void TearDown() override {
    if (Dox_MyFactionRecord != nullptr) Dox_MyFactionRecord->CloseWindow();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The leader flag is not passed to the window: the school is registered under the player's id or
  // under the next one, and the window works out the rest. The first byte of the body is dropped
  // because the opening function expects the records alone.
  TDox_MyFactionRecord& Open(const std::string& body, bool leader = true) {
    factions.AddSchool(leader ? kOwnId : kOwnId + 1, kNotesSchool, "school");
    OpenFactionNotesWindow(body.substr(1));
    EXPECT_NE(Dox_MyFactionRecord, nullptr);
    return *Dox_MyFactionRecord;
  }
  // Takes positions relative to the window's corner, so the tests don't depend on where it is
  // placed.
  void ClickAt(TDox_MyFactionRecord& window, int32_t x, int32_t y) {
    window.MouseDown({}, window.left + x, window.top + y);
  }

  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_FactionManager factions;
  OwnSchool school;
  Tqo_TextInputForm textInput;
  Tqo_OKCancelForm okCancel;
  // The scopes follow the objects they point to, so they are destroyed before them.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_FactionManager> factionScope{qo_FactionManager, &factions};
  ScopedGlobal<TActorServices> schoolScope{ActorServices, &school};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &textInput};
  ScopedGlobal<Tqo_OKCancelForm> okScope{qo_OKCancelForm, &okCancel};
};

TEST_F(FactionNotesTest, BlankTitlesAreEmptyNotesAndTitleClicksFollowTheTitlesLength) {
  TDox_MyFactionRecord& window = Open(
      FactionNotesBody({FactionNoteRecordBytes("", "orphan text"), FactionNoteRecordBytes("AB", "two")}));
  EXPECT_TRUE(window.leader);
  EXPECT_EQ(window.titles[0], GB("新记事"));
  // Without a title the received text is dropped as well, and the placeholder title stands for an
  // empty note.
  EXPECT_TRUE(window.texts[0].empty());
  EXPECT_EQ(window.shownTitle, GB("新记事"));
  EXPECT_EQ(manager.modalWindow, &window);
  // "AB" is 2 bytes: its row answers from x 365 to 370 + 16 only.
  ClickAt(window, 400, 131);
  EXPECT_EQ(window.selected, 0);
  ClickAt(window, 380, 131);
  EXPECT_EQ(window.selected, 1);
  EXPECT_EQ(window.shownLines, std::vector<std::string>{"two"});
  // A second 191/27 while the window is open is ignored.
  OpenFactionNotesWindow(FactionNotesBody({FactionNoteRecordBytes("X", "y")}).substr(1));
  EXPECT_EQ(window.titles[0], GB("新记事"));
  window.CloseWindow();
  // The first note differs from its record, since "orphan text" was dropped on loading, yet this
  // does not count as a change.
  EXPECT_TRUE(Sent().empty()) << "nothing changed, nothing sent";
}

TEST_F(FactionNotesTest, TheLeadersChangesAndDeletionsReachTheServerAndStayThere) {
  FactionNotesStore server;
  // The store keeps contents without the length byte, hence the start at 1. The counts are the
  // 16-byte title field plus the text: 16 + 4 for "same", 16 + 13 and 16 + 6 for the next two.
  server.contents[0] = FactionNoteRecordBytes("Keep", "same").substr(1, 20);
  server.contents[1] = FactionNoteRecordBytes("Old", "to be deleted").substr(1, 29);
  server.contents[2] = FactionNoteRecordBytes("Edit", "before").substr(1, 22);
  TDox_MyFactionRecord& window = Open(server.Body());

  // Note 2 deleted through the question box.
  ClickAt(window, 370, 131);
  ClickAt(window, 470, 360);
  EXPECT_EQ(manager.modalWindow, &okCancel);
  okCancel.Confirm();
  EXPECT_EQ(window.titles[1], GB("新记事"));
  EXPECT_EQ(manager.modalWindow, &window);
  // Note 3's text rewritten in the memo window.
  ClickAt(window, 370, 151);
  // The third note already has a title, so the edit button goes straight to the memo window.
  ClickAt(window, 380, 360);
  ASSERT_NE(window.memoWindow, nullptr);
  EXPECT_EQ(manager.modalWindow, window.memoWindow);
  EXPECT_EQ(window.memoWindow->memo->lines, std::vector<std::string>{"before"});
  window.memoWindow->memo->lines = {" after ", std::string(120, 'z')};
  window.memoWindow->Confirm();
  // The lines are joined, the blanks around "after" are gone and the result stops at 100 bytes: 5
  // for the word and 95 of the 120 z's.
  EXPECT_EQ(window.texts[2], "after" + std::string(95, 'z'));
  EXPECT_EQ(manager.modalWindow, &window);
  // Note 4 is new: a title first, then its text.
  ClickAt(window, 370, 171);
  ClickAt(window, 380, 360);
  EXPECT_EQ(manager.modalWindow, &textInput);
  // Calls the input's answer directly in place of typing. Accepting the title is what opens the
  // memo window for the text.
  textInput.textAnswer(true, "Fresh");
  EXPECT_EQ(window.titles[3], "Fresh");
  window.memoWindow->memo->lines = {"new text"};
  window.memoWindow->Confirm();

  // The edits above stay in the window until it closes, and then leave together as one message.
  window.CloseWindow();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Each change is the note's number, its content length and the content. Note 2 has length 0x10 =
  // 16 and a blank title, which means deletion; note 3 has 116 = 16 + 100; note 4 has 0x18 = 24 =
  // 16 + 8. Note 1 is unchanged and absent.
  const std::string changes = std::string("\xA1\x19") + "\x02\x10" + std::string(16, ' ') + "\x03" +
                              static_cast<char>(116) + "Edit            after" + std::string(95, 'z') +
                              "\x04\x18" + "Fresh           new text";
  EXPECT_EQ(ToHex(sent[0]), ToHex(changes));

  // The server applies the same rule: the deleted note stays deleted at the next opening.
  server.Apply(sent[0].substr(2));
  manager.FlushQueues();
  TDox_MyFactionRecord& again = Open(server.Body());
  EXPECT_EQ(again.titles[0], "Keep");
  EXPECT_EQ(again.titles[1], GB("新记事"));
  EXPECT_EQ(again.texts[2], "after" + std::string(95, 'z'));
  EXPECT_EQ(again.titles[3], "Fresh");
  again.CloseWindow();
  // The reopened window, with its deleted note now a placeholder, compares as unchanged and sends
  // nothing on closing.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FactionNotesTest, AMemberSeesNoButtonsAndSendsNothing) {
  TDox_MyFactionRecord& window = Open(FactionNotesBody({FactionNoteRecordBytes("Rule", "text")}), false);
  EXPECT_FALSE(window.leader);
  // These are the places where the leader's delete and edit buttons answered in the test above;
  // for a member they open nothing.
  ClickAt(window, 470, 360);
  ClickAt(window, 380, 360);
  EXPECT_EQ(window.memoWindow, nullptr);
  EXPECT_EQ(manager.modalWindow, &window);
  // Changes a title behind the window's back. The close still sends nothing, so sending depends on
  // being the leader and not only on finding a difference.
  window.titles[0] = "Changed";
  window.CloseWindow();
  EXPECT_TRUE(Sent().empty());
}

TEST(FactionMemoWindow, ADroppedWindowIsPulledBackOnScreen) {
  struct Case {
    int32_t x, y;
    int32_t left, top;
  };
  // The limits are asymmetric. Dropped at 900, 650 the window returns to 780, 580. On the other
  // side -352, -217 is still accepted, while one pixel further it comes back to -333, -197.
  const std::vector<Case> cases = {
      {900, 650, 780, 580}, {-353, -218, 20 - 353, 20 - 217}, {-352, -217, -352, -217}, {10, 20, 10, 20}};
  for (const Case& c : cases) {
    TDox_EditMemo memo;
    // Grabbing the window exactly at its corner makes the drop point the new left and top, so the
    // table can give plain positions.
    memo.MouseDown({}, memo.left, memo.top);
    memo.MouseDrag({}, c.x, c.y);
    memo.MouseUp({}, c.x, c.y);
    EXPECT_EQ(memo.left, c.left) << c.x;
    EXPECT_EQ(memo.top, c.top) << c.y;
  }
}

}  // namespace
