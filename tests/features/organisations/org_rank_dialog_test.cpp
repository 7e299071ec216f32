// The rank and title dialog: the answer text from the trimmed fields, the field limits of the two modes,
// the rank pop-up's rows (a click low in a row chooses nothing), and one answer per dialog, which is
// freed with its pop-up; the leader's commands reach the directory's checks and messages.
#include "features/organisations/org_rank_dialog.h"

#include <string>
#include <vector>

#include "common/format.h"
#include "features/organisations/org_ranks_fixture.h"
#include "ui/buttons.h"
#include "ui/editor.h"

namespace {

using OrgRankDialogTest = OrgRanksTest;

void TypeInto(Tqo_Editor& editor, const std::string& text) {
  for (char c : text) editor.InsertChar(c);
}

TEST_F(OrgRankDialogTest, TheAnswerJoinsTheTrimmedNameWithItsLengthAndTheTrimmedSecondField) {
  struct Case {
    std::string name;
    std::string second;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {" ab ", "x", "2@#@abx"},
      {"", "3", "0@#@3"},
      {"abc", " 3 ", "3@#@abc3"},
      {GB("张三"), GB("长老"), "4@#@" + GB("张三") + GB("长老")},
  };
  for (const Case& c : cases) {
    std::vector<std::string> answers;
    OpenOrgRankDialog(1,
                      [&](bool ok, const std::string& text) { answers.push_back(Format("%d ", ok) + text); });
    ASSERT_NE(qo_OrgRankForm, nullptr);
    qo_OrgRankForm->nameEditor->SetText(c.name);
    qo_OrgRankForm->secondEditor->SetText(c.second);
    qo_OrgRankForm->TitleOk();
    EXPECT_EQ(answers, std::vector<std::string>{"1 " + c.answer});
    EXPECT_EQ(qo_OrgRankForm, nullptr);
  }
}

TEST_F(OrgRankDialogTest, ModesLimitTheSecondFieldAndThePopUpWritesTheRankDigit) {
  OpenOrgRankDialog(1, nullptr);
  ASSERT_NE(qo_OrgRankForm, nullptr);
  EXPECT_EQ(qo_OrgRankForm->rankPopButton, nullptr);
  EXPECT_EQ(qo_OrgRankForm->secondEditor->Text(), "") << "shown empty";
  TypeInto(*qo_OrgRankForm->secondEditor, "abcdefghijkl");
  EXPECT_EQ(qo_OrgRankForm->secondEditor->Text(), "abcdefghij");

  OpenOrgRankDialog(2, nullptr);  // the first dialog gives way
  manager.FlushQueues();
  ASSERT_NE(qo_OrgRankForm, nullptr);
  Tqo_OrgRankForm& dialog = *qo_OrgRankForm;
  ASSERT_NE(dialog.rankPopButton, nullptr);
  EXPECT_TRUE(dialog.rankPopButton->visible);
  TypeInto(*dialog.secondEditor, "34");
  EXPECT_EQ(dialog.secondEditor->Text(), "3");
  Tqo_RankPop& pop = *dialog.rankPop;
  EXPECT_TRUE(manager.IsRegistered(&pop));
  // Row k's click rectangle: (452, 288 + 18k) to (516, 299 + 18k).
  pop.MouseDown({}, 460, 288 + 18 + 5);
  EXPECT_EQ(dialog.secondEditor->Text(), "3");
  EXPECT_EQ(pop.tag, 3);
  pop.MouseDown({}, 460, 288 + 3 * 18 + 2);
  EXPECT_EQ(dialog.secondEditor->Text(), "5");
  pop.MouseDown({}, 460, 288 + 11);  // low in row 0: highlighted, not chosen
  pop.MouseDown({}, 520, 288);       // right of the rows
  EXPECT_EQ(pop.tag, 5);
  EXPECT_EQ(dialog.secondEditor->Text(), "5");
  dialog.CancelClick();
  manager.FlushQueues();
  EXPECT_EQ(manager.WindowCount(), 0) << "the dialog and its pop-up are freed";
}

TEST_F(OrgRankDialogTest, TheLeadersRankAndTitleCommandsReachTheDirectory) {
  OpenOrgRankDialog(2, [](bool ok, const std::string& text) { qo_OrgManager->OnSetRank(ok, text); });
  qo_OrgRankForm->nameEditor->SetText("Bob");
  qo_OrgRankForm->secondEditor->SetText("3");
  qo_OrgRankForm->ChangeRankOk();
  EXPECT_EQ(Sent(), std::vector<std::string>{"48 33 33 00 00 03"});
  EXPECT_EQ(qo_OrgRankForm, nullptr);
  OpenOrgRankDialog(1, [](bool ok, const std::string& text) { qo_OrgManager->OnGiveTitle(ok, text); });
  qo_OrgRankForm->nameEditor->SetText("Ann");
  qo_OrgRankForm->secondEditor->SetText("Sage");
  qo_OrgRankForm->TitleOk();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 14), "4D 22 22 00 00");
}

}  // namespace
