// The name input: the friends file in its two forms (whole records only, names of 1 to 16 bytes, the
// text fallback), the drop-down filled with friends (marked on line) or organisations, a pick into the
// editor as listed, OK and Cancel answered once with the list closed.
#include "features/organisations/social_text_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "features/organisations/friends_file.h"
#include "features/organisations/pick_list.h"
#include "media/resource_root.h"
#include "services/hud_services.h"
#include "support/given_record.h"
#include "support/name_list_writer.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// The id appears zero-padded in the names of the friends files that the tests write.
constexpr uint32_t kNameInputOwnId = 42;

std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// A record whose name length is 0 or above 16 is skipped without spoiling the rest: the file still
// counts as complete and reading goes on with the next record.
TEST(FriendsFile, TheBinaryFormReadsWholeRecordsAndNamesOfOneToSixteenBytes) {
  // The optional fourth value sets the length byte of the record by hand, here 0 and 17, the two
  // lengths just outside the range.
  const std::vector<FriendFixtureEntry> entries = {
      {"__", "Ann", 1},
      {"__", "", 2, 0},
      {"__", "Seventeen_letters", 3, 17},
      {"__", "Sixteen_letters!", 4},
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> names;
    bool complete;
  };
  const std::string four = FriendListFixture(4, entries);
  // The count at the head decides how many records are read. With 2, the bytes behind the second
  // record are ignored and the file is complete; with 9, the names found are kept but the result
  // is marked incomplete. A cut last record is dropped whole. A single byte is too short for the
  // count, while a file of no bytes is a complete, empty list.
  const std::vector<Case> cases = {
      {"lengths 3, 0, 17 and 16", four, {"Ann", "Sixteen_letters!"}, true},
      {"a count of two", FriendListFixture(2, entries), {"Ann"}, true},
      {"a count beyond the records", FriendListFixture(9, entries), {"Ann", "Sixteen_letters!"}, false},
      {"the last record cut short", four.substr(0, four.size() - 1), {"Ann"}, false},
      {"one byte", std::string(1, '\x01'), {}, false},
      {"empty", std::string(), {}, true},
  };
  for (const Case& c : cases) {
    const TFriendNames read = ReadFriendNamesFile(Bytes(c.bytes));
    EXPECT_EQ(read.names, c.names) << c.name;
    EXPECT_EQ(read.complete, c.complete) << c.name;
  }
}

TEST(FriendsFile, TheTextFormSkipsEmptyAndLongLinesAndTrimsTheOthers) {
  // The line of blanks is empty once trimmed and so is skipped, both line endings are accepted,
  // and the last line needs none. A name left out for its length does not make the text
  // incomplete.
  const TFriendNames read =
      ReadFriendNamesText("Ann\r\n\r\n  Bo  \r\nSeventeen_letters\n   \nSixteen_letters!");
  EXPECT_EQ(read.names, (std::vector<std::string>{"Ann", "Bo", "Sixteen_letters!"}));
  EXPECT_TRUE(read.complete);
}

class NameInputTest : public ::testing::Test {
 protected:
  class Hud : public TNullHudServices {
   public:
    void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
    std::vector<std::string> notices;
  };

  void SetUp() override {
    ResourceRoot = dir.Path();
    CreateOwnRole(kNameInputOwnId);
    form = new Tfy_TextInputForm;
    manager.AddWindow(form);
  }
  // The loop ends only because deleting a window takes it off the manager's list. It frees the
  // form and also any name list the form has registered.
  void TearDown() override {
    while (manager.WindowCount() > 0) delete manager.Window(0);
    FreeOwnRole();
    ResourceRoot = savedRoot;
  }
  void AddPlayer(int32_t id, const std::string& name) {
    Given(players.GetPlayer(players.AddPlayer(id))).SetName(name);
  }
  // Each answer is added to a list and not kept as a flag, so a second answer to the same question
  // would show up in the comparison.
  TTextAnswer Record() {
    return [this](bool ok, const std::string& text) { answers.push_back((ok ? "ok " : "no ") + text); };
  }
  void Frame(uint32_t) { manager.FlushQueues(); }

  // Member initialisers run before SetUp, so this holds the root as it was before the scratch
  // directory replaced it.
  std::string savedRoot = ResourceRoot;
  ScratchDir dir;
  Hud hud;
  Tqo_MenuHandler manager;
  Tqo_PlayerManager players;
  Tqo_OrgManager orgs;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<Tqo_PlayerManager> playersScope{qo_PlayerManager, &players};
  ScopedGlobal<Tqo_OrgManager> orgsScope{qo_OrgManager, &orgs};
  Tfy_TextInputForm* form = nullptr;
  std::vector<std::string> answers;
};

TEST_F(NameInputTest, AskingPlacesThePromptAndTheEditorForTheKindAndMakesTheBoxModal) {
  form->AskName(std::string(10, 'p'), TNameListKind::None, Record());
  EXPECT_EQ(manager.modalWindow, form);
  EXPECT_EQ(manager.focused, form->editor);
  EXPECT_EQ(form->captionX, 58);
  EXPECT_EQ(form->captionY, 24);
  EXPECT_EQ(form->editor->left, 20);
  EXPECT_FALSE(form->dropDownButton->visible);
  // The same box is asked again without an answer in between, so everything the first question set
  // has to be replaced: the editor moves from 20 to 12 and the drop-down button appears.
  form->AskName(std::string(52, 'p'), TNameListKind::Organisations, Record());
  EXPECT_EQ(form->captionX, 18);
  EXPECT_EQ(form->editor->left, 12);
  EXPECT_TRUE(form->dropDownButton->visible);
  EXPECT_EQ(form->kind, TNameListKind::Organisations);
}

TEST_F(NameInputTest, TheFriendsListMarksFriendsOnLineAndLeavesOutReservedIds) {
  dir.Write(
      "prlfile/tov00000000042.frd",
      FriendListFixture(4, {{"__", "Away", 0}, {"__", "online", 0}, {"__", "Npc", 0}, {"__", "", 0, 0}}));
  // Id 301 is listed while 300, the "Npc" record, is left out, so the reserved ids end at 300.
  // "Away" has no record in the directory and stays in the list without a mark.
  AddPlayer(301, "ONLINE");  // the directory's names match without regard to ASCII case
  AddPlayer(300, "Npc");
  form->AskName("who?", TNameListKind::Friends, Record());
  form->ToggleNameList();
  ASSERT_NE(form->nameList, nullptr);
  Tfy_AirLightList& list = *form->nameList;
  EXPECT_TRUE(manager.IsRegistered(&list));
  // The entry keeps the spelling of the file, not the directory's "ONLINE". The second column runs
  // parallel to the first, with an empty text for a friend who is not on line.
  EXPECT_EQ(list.items, (std::vector<std::string>{"Away", "online"}));
  EXPECT_EQ(list.secondItems, (std::vector<std::string>{"", GB("[上线中]")}));
  EXPECT_TRUE(list.twoColumns);
  EXPECT_EQ(list.visibleRows, 16);
  EXPECT_EQ(list.left, 500);
  EXPECT_EQ(list.top, 100);
  EXPECT_EQ(list.purpose, TPickPurpose::Name);
  EXPECT_TRUE(hud.notices.empty());
  // Until the queues are flushed the list is registered but not yet visible.
  Frame(0);
  EXPECT_TRUE(list.visible);

  // The second press closes it.
  form->ToggleNameList();
  Frame(0);
  EXPECT_FALSE(list.visible);
  EXPECT_FALSE(form->nameListOpen);
}

TEST_F(NameInputTest, WithoutABinaryFileTheTextFileIsReadAndAShortFileSaysSo) {
  dir.Write("prlfile/tov00000000042.txt", "Ann\r\nBo\r\n");
  form->AskName("who?", TNameListKind::Friends, Record());
  form->ToggleNameList();
  EXPECT_EQ(form->nameList->items, (std::vector<std::string>{"Ann", "Bo"}));
  form->ToggleNameList();

  // The text file is still there, so this also shows that the binary form goes first. The head
  // promises three records and one follows: that name is listed all the same, and the notice tells
  // of the gap.
  dir.Write("prlfile/tov00000000042.frd", FriendListFixture(3, {{"__", "Cy", 0}}));
  // The file is read again at each opening, which is why the new one counts without another
  // AskName.
  form->ToggleNameList();
  EXPECT_EQ(form->nameList->items, std::vector<std::string>{"Cy"});
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("读档不完整")});
}

TEST_F(NameInputTest, TheOrganisationListHoldsEveryKnownOrganisationInDirectoryOrder) {
  // Id 7 is added before id 3, so a list sorted by id would fail here.
  Given(orgs.GetOrganization(orgs.AddRecord(7))).SetName("Seven");
  Given(orgs.GetOrganization(orgs.AddRecord(3))).SetName("Three");
  form->AskName("which?", TNameListKind::Organisations, Record());
  form->ToggleNameList();
  EXPECT_EQ(form->nameList->items, (std::vector<std::string>{"Seven", "Three"}));
  EXPECT_FALSE(form->nameList->twoColumns);
}

TEST_F(NameInputTest, APickedNameGoesIntoTheEditorAsListedInEitherInterface) {
  // The type is a global and is put back by hand at the end. The loop therefore uses EXPECT only:
  // a failing ASSERT would leave the test early and let the changed type reach later tests.
  const int16_t savedType = ChineseType;
  const std::string name = GB("门派");  // GB pairs are valid Big5 pairs: a conversion would change them
  Given(orgs.GetOrganization(orgs.AddRecord(7))).SetName(name);
  for (const int16_t type : {int16_t{0}, int16_t{1}}) {
    ChineseType = type;
    answers.clear();
    form->AskName("which?", TNameListKind::Organisations, Record());
    form->ToggleNameList();
    Tfy_AirLightList& list = *form->nameList;
    Frame(0);
    // The point lies in the first row, which holds the one organisation.
    list.MouseDown(0, list.left + 20, list.top + 16);
    EXPECT_EQ(form->editor->Text(), name) << type;
    // The form's own flag falls at once with the pick, while the list itself disappears only at
    // the next flush.
    EXPECT_FALSE(form->nameListOpen) << type;
    Frame(0);
    EXPECT_FALSE(list.visible) << type;
    form->okButton->MouseDown(0, 0, 0);
    EXPECT_EQ(answers, std::vector<std::string>{"ok " + name}) << type;
  }
  ChineseType = savedType;
}

TEST_F(NameInputTest, OkAndCancelAnswerOnceEndTheModalityAndCloseTheList) {
  form->AskName("who?", TNameListKind::Friends, Record());
  form->ToggleNameList();
  form->editor->SetText("Typed");
  // Enter in the editor takes the same way as OK, here with the list still open.
  form->EnterPressed();
  EXPECT_EQ(answers, std::vector<std::string>{"ok Typed"});
  EXPECT_FALSE(manager.modal);
  Frame(0);
  EXPECT_FALSE(form->nameList->visible);

  form->AskName("who?", TNameListKind::Friends, Record());
  EXPECT_FALSE(form->nameListOpen);
  form->editor->SetText("Typed");
  form->cancelButton->MouseDown(0, 0, 0);
  // Cancel hands over an empty text, although the editor still holds "Typed".
  EXPECT_EQ(answers, (std::vector<std::string>{"ok Typed", "no "}));
}

TEST_F(NameInputTest, AskingAgainPutsAnExistingListBackToItsTop) {
  form->AskName("who?", TNameListKind::Friends, Record());
  form->ToggleNameList();
  // Both positions are set by hand, as if the list had been scrolled, because the list object
  // outlives the question and would otherwise open where it was left.
  form->nameList->topIndex = 3;
  form->nameList->selectedIndex = 5;
  form->AskName("who?", TNameListKind::Friends, Record());
  EXPECT_EQ(form->nameList->topIndex, 0);
  EXPECT_EQ(form->nameList->selectedIndex, 0);
}

TEST_F(NameInputTest, TheListFreedFirstLeavesTheBoxWithoutIt) {
  form->AskName("who?", TNameListKind::Friends, Record());
  form->ToggleNameList();
  // The list's destruction must clear the form's pointer, or the next press would use a freed
  // object.
  delete form->nameList;
  EXPECT_EQ(form->nameList, nullptr);
  // Two presses cover both states the open flag may have after the delete: one of them opens and
  // so makes a new list, and closing hides a list without freeing it.
  form->ToggleNameList();
  form->ToggleNameList();
  EXPECT_NE(form->nameList, nullptr);
}

}  // namespace
