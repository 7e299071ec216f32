// The quiz contest's events: the question fills and shows the question window (made once), the summary
// turns it into the closing lines with the rate, the score reaches only an open score window, the
// exchange result sums items into six notices, the sign-up tells and takes the fee, and the contest state
// holds the role on the contest maps only; bodies cut short end the handling.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/minigames/quiz_windows.h"
#include "hud/command_menu.h"
#include "items/item_table.h"
#include "items/item_use_world.h"
#include "shell/item_use_live.h"
#include "shell/live_command_world.h"
#include "support/family_body.h"
#include "support/item_file_writer.h"
#include "support/world_handler_test.h"

namespace {

class QuizEventsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    FreeQuizWindows();
    WorldHandlerTest::SetUp();
    h.TakeJournal();
  }
  void TearDown() override {
    FreeQuizWindows();
    ClearItemTable();
    WorldHandlerTest::TearDown();
  }
  bool Send50(const TFamilyBody& body) { return Send(50, body.Bytes()); }
  static TFamilyBody Question(const std::string& question, const std::vector<std::string>& answers) {
    TFamilyBody body(12);
    body.Counted(question);
    for (const std::string& answer : answers) body.Counted(answer);
    return body;
  }
  static TFamilyBody Summary(uint16_t right, uint16_t wrong, int32_t total) {
    return TFamilyBody(14).Word(right).Word(wrong).Long(total);
  }
  std::vector<std::string> Tickers() {
    std::vector<std::string> tickers;
    for (const std::string& entry : h.TakeJournal())
      if (entry.rfind("ticker ", 0) == 0) tickers.push_back(entry.substr(7));
    return tickers;
  }
};

TEST_F(QuizEventsTest, AQuestionStopsTheOwnPersonAndFillsTheWindowMadeOnce) {
  const int32_t made = QuizQuestionWindowsMade;
  own->TargetX = own->X + 40;
  // 99 plain bytes and a double-byte character do not fit 100 bytes: the character is left out whole.
  const std::string longQuestion = std::string(99, 'q') + GB("题");
  ASSERT_TRUE(Send50(Question(longQuestion, {"a", std::string(40, 'b'), GB("甲乙"), ""})));
  ASSERT_NE(zeb_StitchQA, nullptr);
  EXPECT_EQ(own->TargetX, own->X);
  EXPECT_TRUE(zeb_StitchQA->visible);
  EXPECT_EQ(zeb_StitchQA->Question, std::string(99, 'q'));
  const std::array<std::string, 4> answers{"a", std::string(30, 'b'), GB("甲乙"), ""};
  EXPECT_EQ(zeb_StitchQA->Answers, answers);

  // An empty question shows the window again and keeps its texts; a cut one keeps what it read.
  ASSERT_TRUE(Send50(TFamilyBody(12)));
  EXPECT_EQ(zeb_StitchQA->Question, std::string(99, 'q'));
  EXPECT_FALSE(Send(50, Question("next", {"x", "y"}).Bytes()));
  EXPECT_EQ(zeb_StitchQA->Question, "next");
  EXPECT_EQ(zeb_StitchQA->Answers[1], "y");
  EXPECT_EQ(zeb_StitchQA->Answers[2], GB("甲乙"));
  EXPECT_EQ(zeb_StitchQA->ShowCount, 3);
  EXPECT_EQ(QuizQuestionWindowsMade, made + 1);
}

TEST_F(QuizEventsTest, TheSummaryShowsTheTotalsAndTheRateByIntegerDivision) {
  struct Case {
    uint16_t right, wrong;
    const char* rate;
  };
  for (const Case& c : {Case{0, 0, "0"}, Case{3, 1, "75"}, Case{1, 2, "33"}}) {
    ASSERT_TRUE(Send50(Summary(c.right, c.wrong, 41)));
    ASSERT_NE(zeb_StitchQA, nullptr) << "the summary makes the window when missing";
    EXPECT_TRUE(zeb_StitchQA->Finished);
    EXPECT_TRUE(zeb_StitchQA->visible);
    EXPECT_EQ(zeb_StitchQA->Question, GB("「智力大挑战活动结束」"));
    const std::array<std::string, 4> lines{
        GB("累计答对") + "41" + GB("题"), GB("本次活动一共答对") + std::to_string(c.right) + GB("题"),
        GB("本次活动一共答错") + std::to_string(c.wrong) + GB("题"), GB("本次活动答对率") + c.rate + "_"};
    EXPECT_EQ(zeb_StitchQA->Answers, lines) << c.rate;
  }
  // The eight-byte body is the whole summary; a server that sends a fourth value gets the same window.
  FreeQuizWindows();
  ASSERT_TRUE(Send50(Summary(2, 2, 9).Long(77)));
  ASSERT_NE(zeb_StitchQA, nullptr);
  EXPECT_EQ(zeb_StitchQA->Answers[0], GB("累计答对") + "9" + GB("题"));
  EXPECT_EQ(zeb_StitchQA->Answers[3], GB("本次活动答对率") + "50_");
  FreeQuizWindows();
  EXPECT_FALSE(Send(50, Summary(1, 1, 1).Cut(1)));
  EXPECT_EQ(zeb_StitchQA, nullptr) << "a cut summary changes nothing";
}

TEST_F(QuizEventsTest, TheScoreReachesOnlyAnOpenScoreWindow) {
  ASSERT_TRUE(Send50(TFamilyBody(15).Long(12).Long(340)));
  EXPECT_EQ(zeb_Inquire_QA, nullptr);
  OpenQuizScoreMenu();
  ASSERT_TRUE(Send50(TFamilyBody(15).Long(12).Long(340)));
  EXPECT_EQ(zeb_Inquire_QA->RightTotal, 12);
  EXPECT_EQ(zeb_Inquire_QA->Score, 340);
  EXPECT_FALSE(Send(50, TFamilyBody(15).Long(1).Long(2).Cut(1)));
  EXPECT_EQ(zeb_Inquire_QA->Score, 340);
}

TEST_F(QuizEventsTest, AnExchangeResultSumsEachItemAndAnnouncesAtMostSix) {
  std::vector<ItemDefinition> definitions;
  for (uint16_t id = 201; id <= 207; ++id) definitions.push_back(MakeItemDefinition(id, Format("i%d", id)));
  h.root.Write("dat/item3.dat",
               RawItemRecord(MakeItemDefinition(7, "zero")) + ScrambledItemRecords(definitions));
  ASSERT_EQ(LoadItemTable(), "");
  const auto record = [](TFamilyBody& body, uint16_t item, uint8_t count) {
    body.Word(item).Word(9).Byte(9).Byte(count);
  };
  TFamilyBody body(16);
  record(body, 201, 2);
  record(body, 202, 1);
  record(body, 201, 3);
  ASSERT_TRUE(Send50(body));
  const auto notice = [](const std::string& name, int count) {
    return GB("恭喜你兑换到『") + name + " X" + std::to_string(count) + GB("』！");
  };
  EXPECT_EQ(Tickers(), (std::vector<std::string>{notice("i201", 5), notice("i202", 1)}));

  TFamilyBody seven(16);
  for (uint16_t id = 201; id <= 207; ++id) record(seven, id, 1);
  ASSERT_TRUE(Send50(seven));
  const std::vector<std::string> six = Tickers();
  ASSERT_EQ(six.size(), 6u);
  EXPECT_EQ(six.back(), notice("i206", 1));

  // A record cut short reads its missing count as zero.
  TFamilyBody cut(16);
  record(cut, 203, 4);
  cut.Word(204);
  ASSERT_TRUE(Send50(cut));
  EXPECT_EQ(Tickers(), (std::vector<std::string>{notice("i203", 4), notice("i204", 0)}));
}

TEST_F(QuizEventsTest, TheSignUpTellsItsResultAndTakesTheFeeWhenTheMoneyFollows) {
  qo_Role->Money = 500;
  const std::vector<std::pair<uint8_t, std::string>> results{
      {1, GB("「智力大挑战活动」，报名成功")}, {2, GB("非报名时间！")}, {3, GB("已经报名...")}};
  for (const auto& [result, text] : results) {
    ASSERT_TRUE(Send50(TFamilyBody(17).Byte(result)));
    EXPECT_EQ(Tickers(), std::vector<std::string>{text});
  }
  ASSERT_TRUE(Send50(TFamilyBody(17).Byte(9)));
  EXPECT_TRUE(Tickers().empty());
  EXPECT_EQ(qo_Role->Money, 500u) << "no money after the result";
  ASSERT_TRUE(Send50(TFamilyBody(17).Byte(1).Long(420)));
  EXPECT_EQ(qo_Role->Money, 420u);
  EXPECT_FALSE(Send50(TFamilyBody(17).Byte(1).Word(7)));
  EXPECT_EQ(qo_Role->Money, 420u);
}

TEST_F(QuizEventsTest, TheContestHoldsTheRoleOnlyOnItsMapsAndClosesTheStall) {
  own->SetSceneId(1301);
  ASSERT_TRUE(Send50(TFamilyBody(45).Byte(1)));
  EXPECT_EQ(qo_Role->Events.QuizRunning, 0);
  EXPECT_TRUE(h.TakeQueued().empty());

  own->SetSceneId(2800);
  ASSERT_TRUE(Send50(TFamilyBody(45).Byte(1)));
  EXPECT_EQ(qo_Role->Events.QuizRunning, 1);
  EXPECT_FALSE(h.TakeQueued().empty()) << "the closing sends the stall's close";
  // The command menu and item use read the contest from the own character.
  InstallLiveCommandWorld();
  InstallItemUseWorld();
  EXPECT_TRUE(LiveCommandWorld().QuizRunning());
  EXPECT_TRUE(ItemUseWorld()->QuizEventFlag());
  ASSERT_TRUE(Send50(TFamilyBody(45).Byte(3)));
  EXPECT_EQ(qo_Role->Events.QuizRunning, 1);
  ASSERT_TRUE(Send50(TFamilyBody(45).Byte(2)));
  EXPECT_EQ(qo_Role->Events.QuizRunning, 0);
  EXPECT_FALSE(LiveCommandWorld().QuizRunning());
  EXPECT_FALSE(ItemUseWorld()->QuizEventFlag());
  QuizQuestionWindow();
  EXPECT_TRUE(LiveCommandWorld().QuizRunning()) << "an open question window counts too";
  RemoveItemUseWorld();
  SetLiveCommandWorld(nullptr);
  EXPECT_FALSE(Send50(TFamilyBody(45)));
}

}  // namespace
