// The top-up reward choices: the form in which a prepaid card's value is saved (points, play time or a
// bundle of items), confirmed in the OK/Cancel box and sent with the card through the recharge service.
#pragma once

#include <cstdint>
#include <string>

// The question of a reward list's row: "确定选择「…」" with the row's text without its number (the
// lists' own texts for 118, 128, 134 and 135); empty for an unknown list or row.
std::string TopUpQuestion(int32_t value, int32_t row);
// The code a reward list's answer sends for the question's tag; -1 for an unknown list.
int32_t TopUpCode(int32_t value, int32_t tag, const std::string& cardText);
