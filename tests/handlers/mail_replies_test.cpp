// The mailbox list (62) and one letter (70): the models filled, the list window's lines with read and
// unread letters and the all-read flag, the windows left alone while a letter is read or written, the
// read-mail window's title and text (none for a message without a letter), a letter whose length is
// shorter than its title, bodies cut short; and the answer to the sect-letter question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "features/social/mail_model.h"
#include "features/social/mail_windows.h"
#include "handlers/message_handlers.h"
#include "hud/bird_button.h"
#include "services/gm_tool_services.h"
#include "shell/stage_ctrl.h"
#include "support/null_gm_tool_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/editor.h"

namespace {

// A title as the server sends it: 30 bytes.
std::string MailTitle(const std::string& text) {
  return (text + std::string(30, ' ')).substr(0, 30);
}

std::string ListRecord(const std::string& sender, uint8_t readFlag, const std::string& title) {
  return static_cast<char>(sender.size()) + sender + static_cast<char>(readFlag) + MailTitle(title);
}

std::string Letter(const std::string& sender, const std::string& title, const std::string& text) {
  return static_cast<char>(sender.size()) + sender + static_cast<char>(30 + text.size()) + MailTitle(title) +
         text;
}

class MailRecorder : public TNullGmToolServices {
 public:
  void ShowMailList(const std::vector<std::string>& shown) override { lists.push_back(shown); }
  void SetReadMailTitle(const std::string& title) override { titles.push_back(title); }
  void ShowLetter(const std::string& text) override { letters.push_back(text); }
  void OpenSectMailWindow() override { ++sectWindows; }
  std::vector<std::vector<std::string>> lists;
  std::vector<std::string> titles;
  std::vector<std::string> letters;
  int32_t sectWindows = 0;
};

class MailRepliesTest : public ::testing::Test {
 protected:
  StageHarness h;
  Tqo_BirdButton bird;
  MailRecorder mail;
  ScopedGlobal<TGmToolServices> installed{GmToolServices, &mail};
};

TEST_F(MailRepliesTest, TheListFillsTheModelAndItsWindowLines) {
  const std::string longTitle = "0123456789012345678901234";    // cut to 22 bytes in the line
  const std::string longSender = "abcdefghijklmnopqrstuvwxyz";  // 26 bytes, cut to 20
  h.stage->Dispatch(62, ListRecord("Zhang", 1, "hello") + ListRecord(longSender, 0, longTitle));
  ASSERT_EQ(MailListModel().Count(), 2);
  EXPECT_EQ(MailListModel().Letters()[1].sender, longSender);
  ASSERT_EQ(mail.lists.size(), 1u);
  EXPECT_EQ(mail.lists[0],
            (std::vector<std::string>{
                " " + GB("已读") + " " + MailTitle("hello").substr(0, 22) + "   Zhang",
                " " + GB("未读") + " " + longTitle.substr(0, 22) + "   " + longSender.substr(0, 20),
            }));
  EXPECT_EQ(bird.stillPicture, 0) << "an unread letter clears the all-read flag";
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailListShown);
  // All read: the flag stays set; the model is emptied first.
  h.stage->Dispatch(62, ListRecord("Li", 1, "a"));
  EXPECT_EQ(MailListModel().Count(), 1);
  EXPECT_EQ(bird.stillPicture, 1);
  // An empty list shows an empty window.
  h.stage->Dispatch(62, "");
  EXPECT_EQ(mail.lists.back(), std::vector<std::string>{});
}

TEST_F(MailRepliesTest, WhileALetterIsReadOrWrittenOnlyTheModelChanges) {
  for (uint8_t mode : {Tqo_BirdButton::kMailBeingRead, Tqo_BirdButton::kMailBeingWritten}) {
    bird.mailWindowState = mode;
    bird.stillPicture = 1;
    h.stage->Dispatch(62, ListRecord("Zhang", 0, "x") + ListRecord("Li", 0, "y"));
    EXPECT_EQ(MailListModel().Count(), 2);
    EXPECT_TRUE(mail.lists.empty());
    EXPECT_EQ(bird.mailWindowState, mode);
    EXPECT_EQ(bird.stillPicture, 0) << "the model's unread letter clears the flag";
  }
}

TEST_F(MailRepliesTest, AListRecordCutShortKeepsWhatWasThereAndCounts) {
  const std::string whole = ListRecord("Zhang", 1, "x");
  // Sender, read flag and three bytes of the title.
  h.stage->Dispatch(62, whole + whole.substr(0, 10));
  ASSERT_EQ(MailListModel().Count(), 2);
  EXPECT_EQ(MailListModel().Letters()[1].sender, "Zhang");
  EXPECT_EQ(MailListModel().Letters()[1].readFlag, 1);
  EXPECT_EQ(MailListModel().Letters()[1].title, "x  ");
  ASSERT_EQ(mail.lists.size(), 1u);
  EXPECT_EQ(mail.lists[0].size(), 2u);
  // Part of the sender only: the record has no read flag and no title, and still counts.
  h.stage->Dispatch(62, whole + whole.substr(0, 4));
  ASSERT_EQ(MailListModel().Count(), 2);
  EXPECT_EQ(MailListModel().Letters()[1].sender, "Zha");
  EXPECT_EQ(MailListModel().Letters()[1].title, "");
}

TEST_F(MailRepliesTest, ALetterShowsTheFirstTextAndEveryTitle) {
  h.stage->Dispatch(70, Letter("Zhang", "first", "dear friend") + Letter("Li", "second", ""));
  ASSERT_EQ(ReadingMailModel().Count(), 2);
  EXPECT_EQ(mail.titles, (std::vector<std::string>{MailTitle("first"), MailTitle("second")}));
  EXPECT_EQ(mail.letters, std::vector<std::string>{"dear friend"});
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailBeingRead);
  // No letter at all: nothing is shown and the state stays.
  bird.mailWindowState = Tqo_BirdButton::kMailListShown;
  h.stage->Dispatch(70, "");
  EXPECT_EQ(mail.letters.size(), 1u);
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailListShown);
}

TEST_F(MailRepliesTest, ALetterShorterThanItsTitleHasNoTextAndItsTitleReachesOn) {
  const std::string good = Letter("Zhang", "ok", "text");
  // Length 28: the record ends two bytes before its title would, and the title takes them from the next.
  const std::string shortLetter = "\x02Li" + std::string(1, 28) + std::string(28, 't');
  h.stage->Dispatch(70, good + shortLetter + good);
  ASSERT_EQ(ReadingMailModel().Count(), 3);
  EXPECT_EQ(ReadingMailModel().Letters()[1].sender, "Li");
  EXPECT_EQ(ReadingMailModel().Letters()[1].title, std::string(28, 't') + good.substr(0, 2));
  EXPECT_EQ(ReadingMailModel().Letters()[1].body, "");
  EXPECT_EQ(ReadingMailModel().Letters()[2].body, "text");
  // A text cut inside the body keeps the bytes there; one without its length byte ends the message.
  h.stage->Dispatch(70, good.substr(0, good.size() - 1));
  ASSERT_EQ(ReadingMailModel().Count(), 1);
  EXPECT_EQ(ReadingMailModel().Letters()[0].body, "tex");
  EXPECT_THROW(h.stage->Dispatch(70, good + "\x05Li"), ERangeError);
  EXPECT_EQ(ReadingMailModel().Count(), 1);
}

TEST_F(MailRepliesTest, TheSectLetterOpensTheWriteWindowOnlyOnOk) {
  OpenSectMailEditor(h.Context(), 0, false);
  EXPECT_EQ(mail.sectWindows, 0);
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kNoMailWindow);
  OpenSectMailEditor(h.Context(), 0, true);
  EXPECT_EQ(mail.sectWindows, 1);
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailBeingWritten);
}

TEST(MailWriteWindowTest, TheSectLetterHasItsOwnWindowBesideTheNormalOne) {
  OpenSectWriteMailWindow();
  TLir_EditMailForm* sect = MailModule.writeWindows[kSectMail - 1];
  ASSERT_NE(sect, nullptr);
  EXPECT_EQ(sect->kind, kSectMail);
  EXPECT_EQ(sect->recipientEditor->Text(), GB("全门派人员"));
  EXPECT_FALSE(sect->recipientEditor->enabled);
  EXPECT_TRUE(sect->titleEditor->Text().empty());
  OpenWriteMailWindow();
  ASSERT_NE(Lir_EditMailForm, nullptr);
  EXPECT_NE(Lir_EditMailForm, sect);
  EXPECT_TRUE(Lir_EditMailForm->recipientEditor->enabled);
  EXPECT_TRUE(Lir_EditMailForm->recipientEditor->Text().empty());
  delete Lir_EditMailForm;
  delete sect;
  EXPECT_EQ(MailModule.writeWindows[kSectMail - 1], nullptr);
}

}  // namespace
