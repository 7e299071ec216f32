// The quiz contest's event sub-codes: the question (12), the closing summary (14), the running score
// (15), the prize exchange result (16), the sign-up result (17) and the contest state (45).
#include <array>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/minigames/quiz_windows.h"
#include "handlers/body_reader.h"
#include "handlers/contest_battle_shared.h"
#include "handlers/event_records.h"
#include "handlers/server_event_rows.h"
#include "items/item_table.h"
#include "services/ticker.h"
#include "shell/event_window_closing.h"

namespace {

// 12: the question window made when missing, the own person stopped, the window shown; then the
// question and the four answers, each cut to its room, with no option chosen yet.
void QuizQuestion(TBodyReader& reader) {
  Tzeb_StitchQA& window = QuizQuestionWindow();
  if (Tqo_Man* own = OwnPersonOrNull()) own->StopAtCurrentPosition();
  window.SetVisible(true);
  if (reader.AtEnd()) return;
  window.Chosen = Tzeb_StitchQA::kNoOption;
  window.Question = CutToWholeCharacters(reader.Named("question").ShortText(), Tzeb_StitchQA::kQuestionBytes);
  for (std::string& answer : window.Answers)
    answer = CutToWholeCharacters(reader.Named("answer").ShortText(), Tzeb_StitchQA::kAnswerBytes);
}

// 14: the summary in the question window (made when missing, as the question makes it): the closing
// title and four lines of right, wrong and rate (body: 2-byte right, 2-byte wrong, 4-byte total).
void QuizSummary(TBodyReader& reader) {
  const uint16_t right = reader.Named("right answers").Word();
  const uint16_t wrong = reader.Named("wrong answers").Word();
  const int32_t total = reader.Named("right in total").Long();
  // Some servers add a fourth value the summary does not show; it is read when present.
  if (!reader.AtEnd()) reader.Named("unused value").Long();
  Tzeb_StitchQA& window = QuizQuestionWindow();
  window.SetVisible(true);
  window.Finished = true;
  const int32_t base = right + wrong == 0 ? 1 : right + wrong;
  window.Question = GB("「智力大挑战活动结束」");
  window.Answers = {GB("累计答对") + std::to_string(total) + GB("题"),
                    GB("本次活动一共答对") + std::to_string(right) + GB("题"),
                    GB("本次活动一共答错") + std::to_string(wrong) + GB("题"),
                    GB("本次活动答对率") + std::to_string(right * 100 / base) + "_"};
}

// 15: the score window's values, only while the player's request has made it.
void QuizScore(TBodyReader& reader) {
  const int32_t rightTotal = reader.Named("right in total").Long();
  const int32_t score = reader.Named("score").Long();
  if (zeb_Inquire_QA == nullptr) return;
  zeb_Inquire_QA->RightTotal = rightTotal;
  zeb_Inquire_QA->Score = score;
}

// 16: the exchanged items summed per item in at most six entries (further items are dropped), then one
// notice per entry.
void QuizExchangeResult(TBodyReader& reader) {
  struct TTallyEntry {
    uint16_t item = 0;
    uint32_t count = 0;
  };
  std::array<TTallyEntry, 6> tally{};
  ReadPaddedRecords(reader, 6, [&tally](TBodyReader& record) {
    const uint16_t item = record.Word();
    record.Word();
    record.Byte();
    const uint8_t count = record.Byte();
    for (TTallyEntry& entry : tally) {
      if (entry.item == item || entry.item == 0) {
        entry.item = item;
        entry.count += count;
        return;
      }
    }
  });
  for (const TTallyEntry& entry : tally) {
    if (entry.item == 0) continue;
    const std::string named =
        CutToWholeCharacters(GB("恭喜你兑换到『") + ItemDefinitionOfId(entry.item).Name.str(), 78);
    PostTicker(CutToWholeCharacters(named + " X", 80) + std::to_string(entry.count) + GB("』！"));
  }
}

// 17: the sign-up's notice, and the money left after the fee when it follows.
void QuizSignUp(TBodyReader& reader) {
  switch (reader.Named("result").Byte()) {
    case 1:
      PostTicker(GB("「智力大挑战活动」，报名成功"));
      break;
    case 2:
      PostTicker(GB("非报名时间！"));
      break;
    case 3:
      PostTicker(GB("已经报名..."));
      break;
    default:
      break;
  }
  if (reader.AtEnd()) return;
  const int32_t money = reader.Named("money").Long();
  if (qo_Role != nullptr) qo_Role->Money = static_cast<uint32_t>(money);
}

bool QuizContestMap(int32_t map) {
  return map == 1300 || map == 2800 || map == 3300 || map == 8100;
}

// 45: state 1 on a contest map holds the role in the contest and closes what may not stay open; state 2
// lets it go.
void QuizState(TBodyReader& reader) {
  const uint8_t state = reader.Named("state").Byte();
  if (qo_Role == nullptr) return;
  if (state == 1 && QuizContestMap(ContestOwnScene())) {
    qo_Role->Events.QuizRunning = 1;
    try {
      CloseWindowsForEvent();
    } catch (const Exception&) {
      // A window that fails to close does not keep the contest from starting.
    }
  } else if (state == 2) {
    qo_Role->Events.QuizRunning = 0;
  }
}

constexpr TSubCodeRow kQuizEventRows[] = {
    {12, "quiz question", 1, AfterSubCode<QuizQuestion>},
    {14, "quiz summary", 1, AfterSubCode<QuizSummary>},
    {15, "quiz score", 1, AfterSubCode<QuizScore>},
    {16, "quiz exchange result", 1, AfterSubCode<QuizExchangeResult>},
    {17, "quiz sign-up", 2, AfterSubCode<QuizSignUp>},
    {45, "quiz state", 2, AfterSubCode<QuizState>},
};

}  // namespace

std::span<const TSubCodeRow> QuizEventRows() {
  return kQuizEventRows;
}
