// The numbered server notices: the fixed table of 313 texts the server names by number (message 93's
// sub-codes 5 and 7), and the five parameters read with each numbered notice.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Notice numbers 0..312; 0, 15, 101 and 312 are empty. Converted to GB2312 on the first read and kept
// for the whole run.
inline constexpr size_t kServerNoticeCount = 313;
const std::vector<std::string>& ServerNoticeTexts();

// The table's text of the number; the empty text for every number above 312.
const std::string& NoticeText(uint16_t number);

// One parameter of a numbered notice: a signed number and a text.
struct TNetSimpleMessage {
  int32_t number = 0;
  std::string text;
};

// The parameters of the last numbered notice, first record first. Only the first one's number is used
// (an item id for notice 20, a sect code for notice 22 by kind); the texts are kept and not shown.
inline constexpr size_t kNoticeParameterCount = 5;
extern std::array<TNetSimpleMessage, kNoticeParameterCount> NoticeParameters;

// Sets all five parameters to zero and the empty text.
void ClearNoticeParameters();
