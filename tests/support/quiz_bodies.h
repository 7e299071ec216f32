// Bodies of the quiz messages for tests and seeds: the stitch quiz and lantern riddles of message 181
// (15-23), the festival quizzes of 184 (96, 97 and the sets 5-7) and the quiz contest of 50 (12-16).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"

// 181/15: the ten slot bytes of the stitch quiz.
TFamilyBody StitchQuizBody(const std::string& slots);
// 181/16: the stitch quiz's verdict.
TFamilyBody StitchQuizVerdictBody(uint8_t result);
// 181/17 (the lanterns made) and 181/18 (quiz and lanterns gone): the sub-code alone.
TFamilyBody LanternSignalBody(uint8_t subCode);
// 181/19: the riddle numbers of lanterns 1, 2, ... in turn.
TFamilyBody LanternRiddlesBody(const std::vector<uint16_t>& questions);
// 181/20: the lanterns that go out.
TFamilyBody LanternsOutBody(const std::vector<uint8_t>& lanterns);
// 181/21: one lantern's riddle.
TFamilyBody LanternRiddleBody(uint8_t lantern, uint16_t question);
// 181/22: the quiz of the lantern with its slot byte.
TFamilyBody LanternQuizBody(uint8_t lantern, uint8_t slot);
// 181/23: the lantern's winner and prize.
TFamilyBody LanternWinnerBody(uint8_t lantern, int32_t player, uint16_t item);
// 184/96, 182, 184 (question number and slot byte) and 174 (question number and the right position).
TFamilyBody FestivalQuizBody(uint8_t subCode, uint16_t question, uint8_t third);
// 184/97: the festival verdict.
TFamilyBody FestivalVerdictBody(uint8_t result);
// 50/12: the contest's question and its four answers, each behind a length byte (which may claim more
// than the text holds when `claimed` is set).
TFamilyBody ContestQuestionBody(const std::string& question, const std::array<std::string, 4>& answers,
                                int claimed = -1);
// 50/13: the contest's verdict.
TFamilyBody ContestVerdictBody(uint8_t result);
// 50/14: the contest's end with the player's right and wrong answers and the total.
TFamilyBody ContestSummaryBody(uint16_t right, uint16_t wrong, int32_t total);
// 50/15: the right-answer count and the points.
TFamilyBody ContestScoreBody(int32_t rightAnswers, int32_t points);
// 50/16: the exchanged prizes, one record per item (item, second value, grade, count).
TFamilyBody ContestPrizesBody(const std::vector<std::pair<uint16_t, uint8_t>>& items);
