// The question files and the timed quiz window: the loader's size checks and unscrambling, the set
// opened by its server message only when its question exists, the answers' display order, the stitch
// quiz's draw and its replies, the countdown on the fake clock, and the bytes of answering and giving up.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/amusement_live.h"
#include "features/minigames/lantern_riddles.h"
#include "features/minigames/question_files.h"
#include "features/minigames/quiz_tables.h"
#include "features/minigames/stitch_quiz.h"
#include "platform/exceptions.h"
#include "support/family_body.h"
#include "support/question_file_writer.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

std::span<const uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

TEST(QuestionFileTest, ReadsTheCountedRecordsAndUnscramblesTheirTexts) {
  const std::string file = QuestionFileBytes(3, NumberedQuestions(2)) + "tail";
  const std::vector<TQuizRecord> records = ReadQuestionFile(AsBytes(file), QuizFileKey(3));
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[1].Question.str(), GB("问题2"));
  EXPECT_EQ(records[1].Answers[0].str(), "2-1");
  EXPECT_EQ(records[1].Answers[3].str(), "2-4");
  // The wrong key leaves scrambled bytes.
  EXPECT_NE(ReadQuestionFile(AsBytes(file), QuizFileKey(5))[0].Answers[0].str(), "1-1");
}

TEST(QuestionFileTest, RefusesCountsTheBytesCannotHold) {
  const std::string two = QuestionFileBytes(3, NumberedQuestions(2));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"no count", std::string(3, '\0')},
      {"negative count", QuestionFileBytes(3, NumberedQuestions(2), -1 - 0x7FFFFFFF)},
      {"one record short", QuestionFileBytes(3, NumberedQuestions(2), 3)},
      {"last record cut", two.substr(0, two.size() - 1)},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(ReadQuestionFile(AsBytes(c.bytes), QuizFileKey(3)), EReadError) << c.name;
  }
  EXPECT_TRUE(ReadQuestionFile(AsBytes(QuestionFileBytes(3, {}, 0)), QuizFileKey(3)).empty());
}

TEST(QuestionFileTest, ALengthByteBeyondItsFieldIsCutAtAWholeCharacter) {
  std::string file = QuestionFileBytes(3, {{"q", {"1", "2", "3", "4"}}});
  // The question's room is filled with "a" and double-byte characters, so that its 100th byte leads a
  // pair; its length byte claims 255.
  std::string question = "a";
  while (question.size() < 100) question += GB("字");
  for (size_t i = 0; i < 100; ++i)
    file[5 + i] = static_cast<char>(static_cast<uint8_t>(question[i]) ^ QuizFileKey(3));
  file[4] = static_cast<char>(255);
  file[4 + 101] = static_cast<char>(200);  // answer 1 claims 200 of its 30 bytes
  const std::vector<TQuizRecord> records = ReadQuestionFile(AsBytes(file), QuizFileKey(3));
  EXPECT_EQ(records[0].Question.length, 99);
  EXPECT_EQ(records[0].Question.str(), question.substr(0, 99));
  EXPECT_LE(records[0].Answers[0].length, 30);
}

TEST(QuizAnswerPositionTest, EverySlotGivesAPositionAndEveryPositionHasASlot) {
  for (int32_t base = -20; base < 40; ++base) {
    for (int32_t slot = 1; slot <= kQuizSlots; ++slot) {
      const int32_t position = QuizAnswerPosition(base, slot);
      EXPECT_TRUE(position >= 1 && position <= 4) << base << " " << slot;
    }
    for (int32_t position = 1; position <= 4; ++position) EXPECT_NE(QuizSlotFor(base, position), 0) << base;
    EXPECT_EQ(QuizAnswerPosition(base, 0), 0);
    EXPECT_EQ(QuizAnswerPosition(base, 11), 0);
  }
}

// The world with the running client's amusements, a window manager, and the own character's
// attributes that make the fixtures' base numbers.
class StitchQuizTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    GiveQuizFixtureAttributes(*qo_Role);
    savedTick_ = FrameTick;
    FrameTick = 50000;
  }
  void TearDown() override {
    CloseStitchQuiz();
    FreeGuessLightHandler();
    manager.FlushQueues();
    FrameTick = savedTick_;
    WorldHandlerTest::TearDown();
  }
  void WriteSet(int32_t set, const std::vector<QuizQuestionFixture>& questions) {
    h.root.Write(QuestionFilePath(set), QuestionFileBytes(set, questions));
  }
  // The festival set's message with the question number and the slot byte of the position.
  void OfferFestival(uint8_t subCode, int32_t set, uint16_t question, int32_t position) {
    const uint8_t third =
        set == 5 ? static_cast<uint8_t>(position) : QuizSlotFor(QuizFixtureBase(set), position);
    EXPECT_TRUE(Send(184, TFamilyBody(subCode).Word(question).Byte(third).Bytes()));
  }
  // The stitch quiz (181/15) with the slot bytes of the positions.
  void OfferStitch(const std::vector<int32_t>& positions) {
    std::string slots;
    for (const int32_t c : positions) slots += static_cast<char>(QuizSlotFor(QuizFixtureBase(1), c));
    EXPECT_TRUE(Send(181, TFamilyBody(15).Text(slots).Bytes()));
  }
  static std::vector<std::string> Shown(const TQuizRecord& record) {
    std::vector<std::string> shown;
    for (const auto& answer : record.Answers) shown.push_back(answer.str());
    return shown;
  }
  // A click in option row 0..3.
  static void Choose(int32_t row) {
    Dox_StitchQA->MouseDown(0, Dox_StitchQA->left + 60, Dox_StitchQA->top + 160 + 35 * row);
  }
  void Paint(uint32_t ms) {
    FrameTick += ms;
    Dox_StitchQA->Paint();
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &AmusementLive()};

 private:
  uint32_t savedTick_ = 0;
};

TEST_F(StitchQuizTest, AFestivalQuizOpensModalWithTheRightAnswerWhereTheServerPutIt) {
  WriteSet(3, NumberedQuestions(3));
  OfferFestival(96, 3, 2, 3);
  ASSERT_NE(Dox_StitchQA, nullptr);
  EXPECT_EQ(manager.modalWindow, Dox_StitchQA);
  ASSERT_EQ(Dox_StitchQA->Questions.size(), 1U);
  EXPECT_EQ(Dox_StitchQA->Questions[0].Question.str(), GB("问题2"));
  const std::vector<std::string> shown = Shown(Dox_StitchQA->Questions[0]);
  EXPECT_EQ(shown[2], "2-1");
  EXPECT_EQ(Dox_StitchQA->SecondsLeft, 20);

  // A second offer of set 3 while the window is open is dropped.
  TDox_StitchQA* first = Dox_StitchQA;
  OfferFestival(96, 3, 1, 1);
  EXPECT_EQ(Dox_StitchQA, first);
  EXPECT_EQ(Dox_StitchQA->Questions[0].Question.str(), GB("问题2"));

  Choose(1);
  Dox_StitchQA->SendAnswer();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 5D 02"});
  EXPECT_EQ(Dox_StitchQA, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
  manager.FlushQueues();

  // An offer of set 5 while a quiz is open replaces it with its own question.
  WriteSet(5, NumberedQuestions(3));
  OfferFestival(96, 3, 2, 3);
  ASSERT_NE(Dox_StitchQA, nullptr);
  OfferFestival(174, 5, 1, 1);
  ASSERT_NE(Dox_StitchQA, nullptr);
  EXPECT_EQ(Dox_StitchQA->Set, 5);
  EXPECT_EQ(Dox_StitchQA->Questions[0].Question.str(), GB("问题1"));
  EXPECT_EQ(manager.modalWindow, Dox_StitchQA);
  manager.FlushQueues();
}

TEST_F(StitchQuizTest, AQuestionTheFileDoesNotHoldOpensNothing) {
  WriteSet(6, NumberedQuestions(3));
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"question 0", TFamilyBody(182).Word(0).Byte(1).Bytes()},
      {"question above N", TFamilyBody(182).Word(4).Byte(1).Bytes()},
      {"body without its slot byte", TFamilyBody(182).Word(1).Bytes()},
      {"set without its file", TFamilyBody(184).Word(1).Byte(1).Bytes()},
  };
  for (const auto& c : cases) {
    Send(184, c.body);
    EXPECT_EQ(Dox_StitchQA, nullptr) << c.name;
    EXPECT_EQ(manager.modalWindow, nullptr) << c.name;
    manager.FlushQueues();
  }
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(StitchQuizTest, AnswersAreOrderedByTheRightPositionAndKeepACatchAllPhraseLast) {
  WriteSet(5, {{"lover", {"R", "b", "c", "d"}}});
  WriteSet(7, {{"catch-all", {"R", "b", "c", GB("以上皆非")}}});
  const struct {
    int32_t set;
    uint8_t subCode;
    int32_t position;
    std::vector<std::string> shown;
  } cases[] = {
      {5, 174, 1, {"R", "b", "c", "d"}},
      {5, 174, 2, {"d", "R", "b", "c"}},
      {5, 174, 3, {"c", "d", "R", "b"}},
      {5, 174, 4, {"b", "c", "d", "R"}},
      {7, 184, 1, {"R", "c", "b", GB("以上皆非")}},
      {7, 184, 2, {"c", "R", "b", GB("以上皆非")}},
      {7, 184, 4, {"c", "b", GB("以上皆非"), "R"}},
  };
  for (const auto& c : cases) {
    OfferFestival(c.subCode, c.set, 1, c.position);
    ASSERT_NE(Dox_StitchQA, nullptr) << c.set << " " << c.position;
    EXPECT_EQ(Shown(Dox_StitchQA->Questions[0]), c.shown) << c.set << " " << c.position;
    CloseStitchQuiz();
    manager.FlushQueues();
  }
}

TEST_F(StitchQuizTest, GivingUpSendsTheSetsEmptyAnswer) {
  WriteSet(1, NumberedQuestions(60));
  WriteSet(6, NumberedQuestions(1));
  const struct {
    int32_t set;
    std::string expected;
  } cases[] = {
      {1, "94 0E 00 00 00 00 00 00 00 00 00 00"},
      {6, "98 B2 05"},
  };
  for (const auto& c : cases) {
    if (c.set == 1) {
      OfferStitch({1, 2, 3, 4, 1, 2, 3, 4, 1, 2});
    } else {
      OfferFestival(182, 6, 1, 2);
    }
    ASSERT_NE(Dox_StitchQA, nullptr);
    Dox_StitchQA->GiveUp();
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{c.expected}) << c.set;
    manager.FlushQueues();
  }
}

TEST_F(StitchQuizTest, TheCountdownTakesASecondPerSecondAndGivesUpWhenNoneAreLeft) {
  WriteSet(3, NumberedQuestions(1));
  OfferFestival(96, 3, 1, 1);
  Paint(1000);
  EXPECT_EQ(Dox_StitchQA->SecondsLeft, 20);
  Paint(1);
  EXPECT_EQ(Dox_StitchQA->SecondsLeft, 19);
  for (int i = 0; i < 19; ++i) Paint(1001);
  EXPECT_EQ(Dox_StitchQA->SecondsLeft, 0);
  EXPECT_TRUE(h.TakeQueued().empty());
  Paint(1001);
  EXPECT_EQ(Dox_StitchQA, nullptr);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 5D 05"});
  EXPECT_EQ(hud.TakeNotices(), GB("时间到！请多加练习...") + "|");
}

// Ten records, the first with the catch-all phrase as its right answer: it fits only a question whose
// right position is 4.
std::vector<QuizQuestionFixture> StitchRecordsWithCatchAllFirst(int32_t plain) {
  std::vector<QuizQuestionFixture> records{{GB("全部"), {GB("以上皆是"), "x", "y", "z"}}};
  for (int32_t k = 2; k <= plain + 1; ++k) records.push_back(NumberedQuestion(k));
  return records;
}

TEST_F(StitchQuizTest, TheStitchQuizAsksTenQuestionsAndRestartsItsCountdownAfterEachRightAnswer) {
  WriteSet(1, StitchRecordsWithCatchAllFirst(9));
  const std::vector<int32_t> positions{1, 2, 3, 1, 2, 3, 1, 2, 3, 4};
  OfferStitch(positions);
  ASSERT_NE(Dox_StitchQA, nullptr);
  ASSERT_EQ(Dox_StitchQA->Questions.size(), 10U);
  // The catch-all record can only be the last question, with the phrase shown last.
  EXPECT_EQ(Dox_StitchQA->Questions[9].Question.str(), GB("全部"));
  EXPECT_EQ(Dox_StitchQA->Questions[9].Answers[3].str(), GB("以上皆是"));
  for (size_t k = 0; k < 9; ++k) {
    const std::string right = Dox_StitchQA->Questions[k].Answers[static_cast<size_t>(positions[k] - 1)].str();
    EXPECT_EQ(right.substr(right.size() - 2), "-1") << k;
  }

  Paint(5005);
  EXPECT_EQ(Dox_StitchQA->SecondsLeft, 14);
  Choose(0);
  Dox_StitchQA->SendAnswer();
  EXPECT_EQ(Dox_StitchQA->Current, 1);
  EXPECT_EQ(Dox_StitchQA->SecondsLeft, 15);
  EXPECT_EQ(Dox_StitchQA->Chosen, TDox_StitchQA::kNoOption);
  EXPECT_TRUE(h.TakeQueued().empty());
  for (size_t k = 1; k < 10; ++k) {
    Choose(positions[k] - 1);
    Dox_StitchQA->SendAnswer();
  }
  EXPECT_EQ(Dox_StitchQA, nullptr);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"94 0E 01 02 03 01 02 03 01 02 03 04"});
}

TEST_F(StitchQuizTest, AWrongOrMissingAnswerEndsTheStitchQuizWithTheProgressSoFar) {
  WriteSet(1, NumberedQuestions(60));
  OfferStitch({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  Choose(1);
  Dox_StitchQA->SendAnswer();
  Choose(1);
  Dox_StitchQA->SendAnswer();
  Dox_StitchQA->SendAnswer();  // no option chosen
  EXPECT_EQ(Dox_StitchQA, nullptr);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"94 0E 02 02 00 00 00 00 00 00 00 00"});
}

TEST_F(StitchQuizTest, AStitchDrawWithTooFewFittingRecordsOpensNothing) {
  // Nine plain records and one that fits position 4 only: ten questions without a 4 cannot be drawn.
  WriteSet(1, StitchRecordsWithCatchAllFirst(9));
  OfferStitch({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(Dox_StitchQA, nullptr);
  // Nine slot bytes are not a stitch quiz either.
  OfferStitch({1, 1, 1, 1, 1, 1, 1, 1, 4});
  EXPECT_EQ(Dox_StitchQA, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());
}

}  // namespace
