// The quiz messages' bodies.
#include "support/quiz_bodies.h"

TFamilyBody StitchQuizBody(const std::string& slots) {
  // Text adds no length byte, so the slots follow the sub-code directly. The chain works on a
  // temporary, and std::move lets the result take over its contents instead of copying them.
  return std::move(TFamilyBody(15).Text(slots));
}

TFamilyBody StitchQuizVerdictBody(uint8_t result) {
  return std::move(TFamilyBody(16).Byte(result));
}

TFamilyBody LanternSignalBody(uint8_t subCode) {
  return TFamilyBody(subCode);
}

// No lantern number is written: the place in the list is the number, so {7, 9} gives riddle 7 to
// lantern 1 and riddle 9 to lantern 2. An empty list leaves the sub-code alone.
TFamilyBody LanternRiddlesBody(const std::vector<uint16_t>& questions) {
  TFamilyBody body(19);
  for (const uint16_t question : questions) body.Word(question);
  return body;
}

TFamilyBody LanternsOutBody(const std::vector<uint8_t>& lanterns) {
  TFamilyBody body(20);
  for (const uint8_t lantern : lanterns) body.Byte(lantern);
  return body;
}

TFamilyBody LanternRiddleBody(uint8_t lantern, uint16_t question) {
  return std::move(TFamilyBody(21).Byte(lantern).Word(question));
}

TFamilyBody LanternQuizBody(uint8_t lantern, uint8_t slot) {
  return std::move(TFamilyBody(22).Byte(lantern).Byte(slot));
}

TFamilyBody LanternWinnerBody(uint8_t lantern, int32_t player, uint16_t item) {
  return std::move(TFamilyBody(23).Byte(lantern).Long(player).Word(item));
}

// The caller picks the sub-code because several messages share this layout; the meaning of the
// last byte depends on it.
TFamilyBody FestivalQuizBody(uint8_t subCode, uint16_t question, uint8_t third) {
  return std::move(TFamilyBody(subCode).Word(question).Byte(third));
}

TFamilyBody FestivalVerdictBody(uint8_t result) {
  return std::move(TFamilyBody(97).Byte(result));
}

TFamilyBody ContestQuestionBody(const std::string& question, const std::array<std::string, 4>& answers,
                                int claimed) {
  // With claimed at 0 or more, that number stands in for the question's length byte and the text
  // follows whole, so claiming 200 for a 10-byte question makes a reader run past it. A negative
  // value writes the true length. The answers always carry their true lengths.
  TFamilyBody body(12);
  if (claimed >= 0) {
    body.Byte(static_cast<uint32_t>(claimed)).Text(question);
  } else {
    body.Counted(question);
  }
  for (const std::string& answer : answers) body.Counted(answer);
  return body;
}

TFamilyBody ContestVerdictBody(uint8_t result) {
  return std::move(TFamilyBody(13).Byte(result));
}

TFamilyBody ContestSummaryBody(uint16_t right, uint16_t wrong, int32_t total) {
  // The total is followed by one more long, which is always zero here.
  return std::move(TFamilyBody(14).Word(right).Word(wrong).Long(total).Long(0));
}

TFamilyBody ContestScoreBody(int32_t rightAnswers, int32_t points) {
  return std::move(TFamilyBody(15).Long(rightAnswers).Long(points));
}

TFamilyBody ContestPrizesBody(const std::vector<std::pair<uint16_t, uint8_t>>& items) {
  TFamilyBody body(16);
  // The second value and the grade are written as zeros to keep the record's layout; a pair sets
  // just the item and the count.
  for (const auto& [item, count] : items) body.Word(item).Word(0).Byte(0).Byte(count);
  return body;
}
