// The mail windows: the archive file of sent letters (first letter, the eleventh, damaged copies, the old
// name, long bodies), the write window's sending by its own kind with recipients, the customer-service
// flag and confession letters, the friend picker's marks and name removal, the archived-letter list,
// the mailbox's rows, deleting and replies, and the read window's marked name edges and replies.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/social/mail_archive.h"
#include "features/social/mail_model.h"
#include "features/social/mail_pick_lists.h"
#include "features/social/mail_read_windows.h"
#include "features/social/mail_windows.h"
#include "features/social/scene_effect_lists.h"
#include "hud/bird_button.h"
#include "hud/command_menu.h"
#include "link/game_state_hooks.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/mail_archive_writer.h"
#include "support/null_own_person_link.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/labels.h"
#include "ui/list_box_variants.h"
#include "ui/memo_editors.h"
#include "ui/window_manager.h"

namespace {

// Runs the mail windows against a scratch folder and compares the bytes they send and the archive
// they leave there. A write window is filled through its editors, and Send() first stores the
// letter in the archive and then sends the message of the window's kind. The pickers change the
// write window's recipient or body, while the mailbox and the read window take letters from their
// models and open write windows for replies. All of them share module state, the two models and
// the confession board, which the fixture resets around each test. Helper functions build the same
// byte records that the models parse.
constexpr uint32_t kMailOwnId = 4321;

std::string Padded(const std::string& text, size_t width = 30) {
  // Pads with blanks to the 30 bytes of a title and never cuts, so longer text comes back
  // unchanged. The width counts bytes, and a Chinese character takes two of them in GB text.
  std::string padded = text;
  if (padded.size() < width) padded.resize(width, ' ');
  return padded;
}

class MailFriends : public TNullShellServices {
 public:
  std::vector<std::string> FriendNames() override { return names; }
  std::vector<std::string> names;
};

// The name that a confession entry's target is compared with to tell whether the entry is
// addressed to the own person.
class MailOwnPerson : public TNullOwnPersonLink {
 public:
  std::string Name() override { return "Me"; }
};

class MailWindowsTest : public CatalogueTest {
 protected:
  // ResourceRoot points into the scratch folder so that archive files are written there. The own
  // id has to be known before a letter is archived, as it is part of the file name.
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir.Path();
    OwnRoleIdHook = [] { return kMailOwnId; };
    CreateOwnRole(kMailOwnId);
    MailModule = {};
    ConfessionBoard = {};
  }
  // Windows go first, while the menu handler, models and own role still exist. Deleting a null
  // pointer does nothing, so one list serves tests that opened none of these windows. The globals
  // changed in SetUp are put back before the base fixture ends.
  void TearDown() override {
    for (TLir_EditMailForm* window : MailModule.writeWindows) delete window;
    delete Lir_ListMailForm;
    delete Lir_ReadMailForm;
    delete mav_FriListForm;
    delete mav_MailListForm;
    manager.FlushQueues();
    MailListModel().Clear();
    ReadingMailModel().Clear();
    FreeOwnRole();
    OwnRoleIdHook = nullptr;
    ResourceRoot = savedRoot_;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  // Reads the file anew on each call, so a test sees what was really written and not a copy held
  // in memory.
  std::vector<TArchivedLetter> Archive() const {
    return ParseMailArchive(ReadWholeFile(MailArchiveFileName(kMailOwnId)));
  }
  // A normal window with a typed recipient, title and body.
  static TLir_EditMailForm& Written(uint8_t kind, const std::string& to, const std::string& title,
                                    const std::string& body) {
    // The body is set with a blank at its end, as letters carry it. BodyText() returns the body
    // without that blank, while the archive and the message keep it.
    TLir_EditMailForm& form = MailWriteWindow(kind);
    form.recipientEditor->SetText(to);
    form.titleEditor->SetText(title);
    form.bodyMemo->SetText(body + " ");
    return form;
  }
  // The text every letter carries before its date: the padded title, the body and a blank.
  static std::string LetterHex(const std::string& title, const std::string& body) {
    // The hex text has a blank between bytes, so n bytes take 3n - 1 characters. The prefix
    // lengths in the tests below are counted that way.
    return ToHex(Padded(title) + body + " ");
  }

  ScratchDir dir;
  Tqo_MenuHandler manager;
  // The object stands before the scope that publishes it, here and in the pairs below, so the
  // global is restored before the object is destroyed.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_CommandForm commandForm;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commandForm};
  Tqo_BirdButton bird;
  MailFriends friends;
  ScopedGlobal<TShellServices> friendScope{ShellServices, &friends};
  TickerNotices ticker;
  std::string savedRoot_;
};

// --- The archive file

TEST(MailArchiveTest, TheScrambleIsItsOwnInverseAndChangesEveryByte) {
  // The sample mixes single bytes, two-byte characters and a long run of blanks, since padded
  // titles are mostly blanks. The length must not change, because a record is read back by its
  // size.
  const std::string text = "hello, " + GB("信件") + std::string(40, ' ');
  const std::string scrambled = ScrambleMailText(text);
  ASSERT_EQ(scrambled.size(), text.size());
  for (size_t i = 0; i < text.size(); ++i) EXPECT_NE(scrambled[i], text[i]) << i;
  EXPECT_EQ(ScrambleMailText(scrambled), text);
}

// The count and the records are given separately, so the two can disagree. A file is taken whole
// or not at all: a count of 2 before three records yields nothing, not the first two letters.
TEST(MailArchiveTest, DamagedArchivesReadAsEmpty) {
  const std::vector<TArchivedLetter> three = NumberedMailLetters(3);
  const std::string good = MailArchiveFixture(3, three);
  struct Case {
    const char* name;
    std::string bytes;
    size_t letters;
  };
  const std::vector<Case> cases = {
      {"whole", good, 3},
      {"empty file", "", 0},
      {"count 0", MailArchiveFixture(0, {}), 0},
      {"count above 10", MailArchiveFixture(11, NumberedMailLetters(11)), 0},
      {"count beyond the records", MailArchiveFixture(4, three), 0},
      {"count short of the records", MailArchiveFixture(2, three), 0},
      {"a byte missing", good.substr(0, good.size() - 1), 0},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    const std::vector<TArchivedLetter> read = ParseMailArchive(bytes);
    EXPECT_EQ(read.size(), c.letters) << c.name;
    if (c.letters == 3) {
      EXPECT_EQ(read, three);
    }
  }
}

// The precision of 11 digits turns 4321 into tov00000004321_mail.lst, the old name, and that file
// must be gone after the send. The letter has 30 bytes of title and 12 of body, yet the file takes
// 514 bytes.
TEST_F(MailWindowsTest, TheFirstLetterMakesTheFolderAndAFileOfOneRecord) {
  dir.Write("prlfile/" + Format("tov%.11u_mail.lst", kMailOwnId), "old");
  Written(kNormalMail, "Zhang", "hi", "dear friend").Send();
  EXPECT_EQ(FileSizeOf(MailArchiveFileName(kMailOwnId)), 514);
  EXPECT_EQ(Archive(), (std::vector<TArchivedLetter>{{Padded("hi"), "dear friend "}}));
  EXPECT_FALSE(FileExists(OldMailArchiveFileName(kMailOwnId)));
}

// Ten letters are the limit, so the new one goes to the back and "title 1" leaves the front.
TEST_F(MailWindowsTest, TheEleventhLetterDropsTheOldestAndADamagedArchiveIsReplaced) {
  dir.Write(MailArchiveFixtureName(kMailOwnId), MailArchiveFixture(10, NumberedMailLetters(10)));
  Written(kNormalMail, "Zhang", "new", "latest").Send();
  std::vector<TArchivedLetter> read = Archive();
  ASSERT_EQ(read.size(), 10u);
  EXPECT_EQ(read.front().title, "title 2");
  EXPECT_EQ(read.back(), (TArchivedLetter{Padded("new"), "latest "}));

  // A count that does not fit blocks nothing: the file starts again with this letter.
  dir.Write(MailArchiveFixtureName(kMailOwnId), MailArchiveFixture(11, NumberedMailLetters(10)));
  // Both letters must have gone out by the end, because a damaged archive costs the old letters
  // but never stops a send.
  Written(kNormalMail, "Zhang", "again", "x").Send();
  EXPECT_EQ(Archive().size(), 1u);
  EXPECT_EQ(Sent().size(), 2u);
}

// The blank is added before the cut. A body of 200 is stored as 201 bytes, while one of 300
// becomes 301 and is cut to 255, losing the blank. Each round appends a letter, so the last one is
// checked.
TEST_F(MailWindowsTest, LongBodiesAreArchivedUpTo255Bytes) {
  for (size_t length : {size_t{200}, size_t{300}}) {
    const std::string body(length, 'b');
    ASSERT_TRUE(ArchiveSentMail(kMailOwnId, Padded("t"), body));
    const std::string stored = Archive().back().body;
    EXPECT_EQ(stored, (body + " ").substr(0, 255)) << length;
  }
}

// A plain file named prlfile keeps the folder from being made. Archiving comes before sending, so
// its failure must leave nothing sent and the text still in the window. A kind's window is kept at
// index kind - 1, which is 0 for a normal letter.
TEST_F(MailWindowsTest, AnArchiveThatCannotBeWrittenStopsTheSend) {
  dir.Write("prlfile", "a file where the folder should be");
  TLir_EditMailForm& form = Written(kNormalMail, "Zhang", "hi", "kept");
  form.Send();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(MailModule.writeWindows[0], &form) << "the window stays open";
  EXPECT_EQ(form.BodyText(), "kept");
  EXPECT_EQ(MailModule.lastBody, "kept");
}

// --- Sending

TEST_F(MailWindowsTest, TheThumbSetsTheFirstLineAndMovesTheCaretOnlyWhileLinesAreHidden) {
  TLir_EditMailForm& form = MailWriteWindow(kNormalMail);
  TLir_Memo& memo = *form.bodyMemo;
  memo.lineCount = 20;
  memo.visibleRows = 10;
  memo.firstVisible = 2;
  memo.caretRow = 3;
  // Thumb at 111 + 61 of the 122 between its ends: line 10 x 61 / 122 = 5 is the first.
  form.bodyScroll.thumb->SetBounds(form.bodyScroll.thumb->left, 172, 12, 12);
  // 20 lines less 10 visible rows leave 10 hidden ones, which the thumb's path is spread over.
  form.bodyScroll.ThumbMoved();
  EXPECT_EQ(memo.firstVisible, 5);
  EXPECT_EQ(memo.caretRow, 0);
  // Every line shows: the first line goes back to 0 and the caret row is left as it is.
  memo.lineCount = 8;
  form.bodyScroll.ThumbMoved();
  EXPECT_EQ(memo.firstVisible, 0);
  EXPECT_EQ(memo.caretRow, 0);
  // The caret row was already 0 in the step before, so leaving it alone and setting it to 0 looked
  // the same. Starting from 1 tells them apart.
  memo.firstVisible = 3;
  memo.caretRow = 1;
  form.bodyScroll.ThumbMoved();
  EXPECT_EQ(memo.firstVisible, 0);
  EXPECT_EQ(memo.caretRow, 1);
}

// Sending has to go by the window it is called on, not by whichever window was opened or used
// last. An empty title is replaced by a standard one, padded like any other.
TEST_F(MailWindowsTest, EachWindowSendsTheMessageOfItsOwnKind) {
  // A letter to the whole sect stays current while a normal letter is written and sent.
  OpenSectWriteMailWindow();
  TLir_EditMailForm* sect = MailModule.writeWindows[kSectMail - 1];
  TLir_EditMailForm& normal = Written(kNormalMail, "Zhang", "", "hello");
  normal.Send();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string title = Padded(GB("无标题"));
  const std::string start = "\x37\xFF\x01\x05Zhang" + title + "hello ";
  // After the two lead bytes come the number of recipients, 01, and the length of the name, 05.
  // The date that follows changes with the clock, so only the blanks around it are checked.
  EXPECT_EQ(sent[0].substr(0, start.size()), start) << ToHex(sent[0]);
  EXPECT_EQ(sent[0].substr(start.size(), 2), "  ");
  EXPECT_EQ(sent[0].back(), ' ');
  EXPECT_EQ(MailModule.writeWindows[kSectMail - 1], nullptr) << "a send forgets every current window";
  // The send removed this window from the module's table, so TearDown would not find it and it has
  // to be freed here.
  delete sect;

  struct Case {
    uint8_t kind;
    std::string prefix;
  };
  // These kinds carry no recipient block; the title follows straight after the lead bytes.
  for (const Case& c : {Case{kOrgMail, "55"}, Case{kSectMail, "A1 0E"}}) {
    Written(c.kind, "", "t", "b").Send();
    const std::string hex = SentHex();
    EXPECT_EQ(hex.substr(0, c.prefix.size() + 1 + LetterHex("t", "b").size()),
              c.prefix + " " + LetterHex("t", "b"))
        << int{c.kind};
  }
}

// The locked recipient line and the disabled friend button keep the addressee fixed. The flag must
// fall back to 0 with the send, or the normal letter written next would also go out as C7 03.
TEST_F(MailWindowsTest, TheCustomerServiceTakesOneLetterWithoutRecipients) {
  OpenCustomerServiceMail();
  TLir_EditMailForm& form = *Lir_EditMailForm;
  EXPECT_EQ(form.recipientEditor->Text(), GB("客服中心"));
  EXPECT_FALSE(form.recipientEditor->editable);
  EXPECT_FALSE(form.friendButton->enabled);
  form.titleEditor->SetText("help");
  form.Send();
  EXPECT_EQ(SentHex().substr(0, 5 + LetterHex("help", "").size() + 1), "C7 03 " + LetterHex("help", ""));
  EXPECT_EQ(commandForm.customerMailFlag, 0);
  Written(kNormalMail, "Zhang", "t", "b").Send();
  EXPECT_EQ(SentHex().substr(0, 5), "37 FF");
}

// The name "a" is also the start of "ab", so a removal that searched for bare text would damage
// the longer name.
TEST_F(MailWindowsTest, FriendsPickedAndTakenOutMakeTheRecipientBlock) {
  friends.names = {"ab", "a", "Li"};
  TLir_EditMailForm& form = Written(kNormalMail, "", "t", "b");
  form.OpenFriendList();
  ASSERT_NE(mav_FriListForm, nullptr);
  EXPECT_FALSE(form.recipientEditor->editable);
  Tmav_FriListForm& picker = *mav_FriListForm;
  // The first row is hit 82 pixels below the window's top and each further row 21 lower, so row 2
  // is clicked at 124. A second click on the same row takes the name out again.
  auto click = [&](int32_t row) { picker.MouseDown(0, picker.left + 20, picker.top + 82 + 21 * row); };
  click(0);
  click(1);
  EXPECT_EQ(form.recipientEditor->Text(), "ab,a,");
  click(1);  // "a" taken out whole; "ab" stays
  EXPECT_EQ(form.recipientEditor->Text(), "ab,");
  click(2);
  EXPECT_EQ(form.Recipients(), (std::vector<std::string>{"ab", "Li"}));
  picker.Close();
  // Picked names are kept as "name," entries that typing could break, so the line stays locked
  // after the picker closes as long as it holds any.
  EXPECT_FALSE(form.recipientEditor->editable) << "names picked keep the line read-only";
  form.Send();
  EXPECT_EQ(SentHex().substr(0, 20), "37 FF 02 02 61 62 02");

  // Every name taken out again: the block is the count 0 alone.
  TLir_EditMailForm& next = Written(kNormalMail, "", "t", "b");
  next.OpenFriendList();
  mav_FriListForm->MouseDown(0, mav_FriListForm->left + 20, mav_FriListForm->top + 82);
  mav_FriListForm->MouseDown(0, mav_FriListForm->left + 20, mav_FriListForm->top + 82);
  mav_FriListForm->Close();
  EXPECT_TRUE(next.recipientEditor->editable);
  // The hex shows the count 00 and then at once the first title byte; an empty name with a length
  // of its own would stand between them.
  next.Send();
  EXPECT_EQ(SentHex().substr(0, 11), "37 FF 00 " + LetterHex("t", "b").substr(0, 2));
}

// An entry counts only together with its comma, so the last name in "b,a" stays. One call removes
// one entry, which leaves "a," of "a,a,".
TEST(MailFriendPickerTest, RemoveNameTakesOutOnlyTheWholeName) {
  struct Case {
    std::string text, name, left;
  };
  const std::vector<Case> cases = {
      {"ab,a,", "a", "ab,"}, {"a,ab,", "a", "ab,"}, {"ab,", "a", "ab,"},
      {"", "a", ""},         {"a,a,", "a", "a,"},   {"b,a", "a", "b,a"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tmav_FriListForm::RemoveName(c.text, c.name), c.left) << c.text;
}

// Twelve clicks try to go past the end, but scrolling stops at 8, where the last twelve of the 20
// names begin. NameAt() returns the index in the whole list, so the first row gives 8.
TEST_F(MailWindowsTest, TwentyFriendsScrollByEightRowsAtMost) {
  friends.names.clear();
  for (int32_t k = 0; k < 20; ++k) friends.names.push_back(Format("f%d", k));
  MailWriteWindow(kNormalMail).OpenFriendList();
  Tmav_FriListForm& picker = *mav_FriListForm;
  for (int32_t k = 0; k < 12; ++k) picker.parts.down->onClick(nullptr, 0);
  EXPECT_EQ(picker.scroll.top, 8);
  EXPECT_EQ(picker.NameAt(picker.left + 20, picker.top + 82), 8);
}

// The "Re:" before the confession title makes the letter a reply. The entry matches when its
// confessor is the recipient and its target is the own name.
TEST_F(MailWindowsTest, ConfessionRepliesPayUnlessTheBoardEntryHasItsReply) {
  MailOwnPerson me;
  ScopedGlobal<TOwnPersonLink> own(OwnPersonLink, &me);
  const std::string reTitle = "Re:" + GB("情人节告白信");
  TConfessionRecord entry;
  entry.personId = 7;
  entry.confessor = "Zhang";
  entry.target = "Me";
  ConfessionBoard.ranking = {entry};

  // An entry without its reply: the reply pays first; with its reply set it goes out alone.
  Written(kConfessionMail, "Zhang", reTitle, "yes").Send();
  // The bar separates two messages, so the payment must come out before the letter.
  EXPECT_EQ(SentHex().substr(0, 20), "31 AA 02 02 | 37 FF ");
  ConfessionBoard.ranking[0].reply = "answered";
  Written(kConfessionMail, "Zhang", reTitle, "yes").Send();
  EXPECT_EQ(SentHex().substr(0, 5), "37 FF");
  // With another target the entry no longer fits the own person, so its reply does not count and
  // the payment is due again.
  ConfessionBoard.ranking[0].target = "Other";
  Written(kConfessionMail, "Zhang", reTitle, "yes").Send();
  EXPECT_EQ(SentHex().substr(0, 11), "31 AA 02 02");

  // A new confession letter needs the item and the money.
  Written(kConfessionMail, "Zhang", GB("情人节告白信"), "love").Send();
  // Neither condition has been set up in this test, so the letter must be held back with a notice
  // and no message at all.
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(ticker.texts, std::vector<std::string>{GB("您的条件不符合，请参考月老的刊登告白教学。")});
}

// --- The archived-letter list

TEST_F(MailWindowsTest, AnArchivedBodyIsCopiedOnlyWhileTheListShows) {
  // Two letters give a last entry of 1, as entries count from 0. The rows start 72 pixels down and
  // are 20 high, so the click at 92 picks the second letter.
  dir.Write(MailArchiveFixtureName(kMailOwnId), MailArchiveFixture(2, NumberedMailLetters(2)));
  TLir_EditMailForm& form = Written(kNormalMail, "Zhang", "t", "mine");
  form.ToggleArchive();
  ASSERT_NE(mav_MailListForm, nullptr);
  Tmav_MailListForm& list = *mav_MailListForm;
  EXPECT_EQ(list.lastEntry, 1);
  const int32_t x = list.left + 15;
  const int32_t secondRow = list.top + 72 + 20;
  // The list window still exists after this; it is the flag in the write window that decides
  // whether a click copies a body.
  form.ToggleArchive();  // the flag off: the list ignores clicks
  list.MouseDown(0, x, secondRow);
  EXPECT_EQ(form.BodyText(), "mine");
  form.ToggleArchive();
  list.MouseDown(0, x, secondRow);
  EXPECT_EQ(form.BodyText(), "body 2");
  EXPECT_EQ(MailModule.pickedArchivedBody, "body 2 ");
  list.Close();
  EXPECT_EQ(form.archiveFlag, 0);
}

// --- The mailbox and the read window

std::string ListRecord(const std::string& sender, uint8_t readFlag, const std::string& title) {
  // One list entry is a length byte, the sender, the read flag and 30 bytes of title, with nothing
  // between entries. AddListEntry() moves the view past the entry it read, and the loops below run
  // until the view is empty.
  return static_cast<char>(sender.size()) + sender + static_cast<char>(readFlag) + Padded(title);
}

TEST_F(MailWindowsTest, TheMailboxCountsAndDeletesTheMarkedLetters) {
  std::string body = ListRecord("A", 1, "one") + ListRecord("B", 0, "two") + ListRecord("C", 0, "three");
  for (std::string_view rest = body; !rest.empty();) MailListModel().AddListEntry(rest);
  ShowMailbox();
  TLir_ListMailForm& box = *Lir_ListMailForm;
  EXPECT_EQ(box.totalLabel->caption, "3");
  EXPECT_EQ(box.unreadLabel->caption, "2");
  EXPECT_EQ(bird.stillPicture, 0);
  ASSERT_EQ(box.letterList->texts.size(), 3u);
  EXPECT_EQ(box.letterList->texts[0].substr(0, 5), " " + GB("已读"));

  // With no mark set the message still goes out, holding only its lead byte, and the list stays as
  // it was.
  box.DeleteMarked();
  EXPECT_EQ(SentHex(), "42");
  EXPECT_EQ(MailListModel().Count(), 3);
  // Marks are the texts "0" and "1". Positions count from 0 in the list as it was before deletion,
  // so the first and third letters give 00 and 02.
  box.letterList->marks[0] = box.letterList->marks[2] = "1";
  box.DeleteMarked();
  EXPECT_EQ(SentHex(), "42 00 02");
  ASSERT_EQ(MailListModel().Count(), 1);
  EXPECT_EQ(MailListModel().Letters()[0].sender, "B");
  EXPECT_EQ(box.letterList->marks, std::vector<std::string>{"0"});
}

// Position 256 does not fit a byte; cut to one it would become 0 and name the first letter.
// Position 0 is marked as well and would fit, yet the request is refused as a whole, so list and
// server cannot drift apart.
TEST_F(MailWindowsTest, APositionBeyondOneByteIsRefusedBeforeAnythingIsSent) {
  std::string body;
  for (int32_t k = 0; k < 257; ++k) body += ListRecord("A", 1, "x");
  for (std::string_view rest = body; !rest.empty();) MailListModel().AddListEntry(rest);
  ShowMailbox();
  Lir_ListMailForm->letterList->marks[0] = Lir_ListMailForm->letterList->marks[256] = "1";
  Lir_ListMailForm->DeleteMarked();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(MailListModel().Count(), 257);
}

// A reply title has 3 bytes for "Re:" and 27 for the old title, 30 in all. Byte 27 is the first
// half of the two-byte character, so that is dropped and 26 bytes remain; the plain title of 30
// keeps 27. A sender that begins with the customer-service name turns the reply into a
// customer-service letter.
TEST_F(MailWindowsTest, RepliesCutTheTitleAtWholeCharactersAndFollowTheSender) {
  // 26 single bytes and a two-byte character across the 27-byte cut.
  const std::string title = std::string(26, 'x') + GB("信") + "ab";
  std::string body = ListRecord(GB("客服中心") + "GM7", 1, title) + ListRecord("Li", 0, std::string(30, 'y'));
  for (std::string_view rest = body; !rest.empty();) MailListModel().AddListEntry(rest);
  ShowMailbox();
  TLir_ListMailForm& box = *Lir_ListMailForm;
  box.Reply();
  EXPECT_EQ(Lir_EditMailForm, nullptr) << "no row selected";
  box.letterList->selected = 0;
  box.Reply();
  ASSERT_NE(Lir_EditMailForm, nullptr);
  EXPECT_EQ(Lir_EditMailForm->titleEditor->Text(), "Re:" + std::string(26, 'x'));
  EXPECT_EQ(commandForm.customerMailFlag, 1);
  box.letterList->selected = 1;
  box.Reply();
  EXPECT_EQ(Lir_EditMailForm->titleEditor->Text(), "Re:" + std::string(27, 'y'));
  EXPECT_EQ(Lir_EditMailForm->recipientEditor->Text(), "Li");
}

// A name that starts or ends with something that looks like empty space could pass for another
// player's name, so the edges are made visible.
TEST(MailReadWindowTest, LookalikeCharactersAreMarkedAtTheNameEdgesOnly) {
  struct Case {
    std::string name, shown;
  };
  // The mark is as long as what it replaces: one byte for a blank, two for a wide character. A
  // name ending in half a character comes back empty. Some literals are split because a hex escape
  // would otherwise swallow the letters a and b as further digits.
  const std::vector<Case> cases = {
      {" ab", "\nab"},
      {"a b", "a b"},
      {"ab ", "ab\n"},
      {"ab\xA1\x40", "ab\xA1\xB7"},
      {"\xFC\x61"
       "ab",
       "\xA1\xB7"
       "ab"},
      {"a\xA1\x40"
       "b",
       "a\xA1\x40"
       "b"},
      {"ab\xA1\x41", "ab\xA1\x41"},
      {"ab\xA1", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TLir_ReadMailForm::MarkNameEdges(c.name), c.shown) << ToHex(c.name);
}

// The second length byte covers title and text together, so the text can have at most 225 bytes
// beside the 30 of the title.
std::string LetterRecord(const std::string& sender, const std::string& title, const std::string& text) {
  return static_cast<char>(sender.size()) + sender + static_cast<char>(30 + text.size()) + Padded(title) +
         text;
}

TEST_F(MailWindowsTest, TheReadWindowAnswersNormalAndConfessionLetters) {
  ShowReadMail();
  EXPECT_EQ(Lir_ReadMailForm, nullptr) << "no letter, no window";
  const std::string zhang = LetterRecord(" Zhang", "hello", "dear friend");
  // AddLetter() takes the view by reference, so it needs a named variable, and the string behind
  // it has to live on while it is read.
  std::string_view letter = zhang;
  ReadingMailModel().AddLetter(letter);
  ShowReadMail();
  ASSERT_NE(Lir_ReadMailForm, nullptr);
  EXPECT_EQ(Lir_ReadMailForm->senderLabel->caption, "\nZhang");
  EXPECT_EQ(Lir_ReadMailForm->bodyMemo->lines.front(), "dear friend ");
  Lir_ReadMailForm->Reply();
  // Reply() closes the read window, and the queues are flushed before its global is checked.
  manager.FlushQueues();
  EXPECT_EQ(Lir_ReadMailForm, nullptr);
  ASSERT_NE(Lir_EditMailForm, nullptr);
  // The visible mark is for the label alone. The reply goes to the name as it came, with its
  // leading blank, or it would reach nobody or someone else.
  EXPECT_EQ(Lir_EditMailForm->recipientEditor->Text(), " Zhang");
  EXPECT_EQ(Lir_EditMailForm->titleEditor->Text(), "Re:" + Padded("hello", 27));

  // Three cheers are put on the board so that clearing them can be seen; the reply asks for the
  // board anew and must not keep the old list.
  ConfessionBoard.cheers.resize(3);
  const std::string love = LetterRecord("Li", GB("情人节告白信"), "love");
  letter = love;
  ReadingMailModel().Clear();
  ReadingMailModel().AddLetter(letter);
  ShowReadMail();
  Lir_ReadMailForm->Reply();
  EXPECT_EQ(SentHex(), "31 AA 01");
  EXPECT_TRUE(ConfessionBoard.cheers.empty());
  // The confession kind has its own slot in the table. Recipient and title are locked there
  // because sending recognises the reply by its title and looks up the board entry by its
  // recipient.
  TLir_EditMailForm* confession = MailModule.writeWindows[kConfessionMail - 1];
  ASSERT_NE(confession, nullptr);
  EXPECT_EQ(confession->recipientEditor->Text(), "Li");
  EXPECT_FALSE(confession->recipientEditor->editable);
  EXPECT_FALSE(confession->titleEditor->editable);
}

}  // namespace
