// Text, number and byte utilities shared across the client.
#include "common/text_utils.h"

#include <algorithm>
#include <utility>

#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "platform/files.h"
#include "platform/machine_facts.h"

TFileVersion FileVersion;

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool TryTextToInt(std::string_view text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    v = v * 10 + (text[i] - '0');
    if (v > int64_t{1} << 31) return false;
  }
  if (negative) v = -v;
  if (!std::in_range<int32_t>(v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t TextToIntOrZero(std::string_view text) {
  int32_t value = 0;
  return TryTextToInt(text, value) ? value : 0;
}

int32_t StrToInt(std::string_view text) {
  int32_t value = 0;
  if (!TryTextToInt(text, value))
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

std::string StripBlanksLower(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    result.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return result;
}

bool IsPlainNameByte(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_';
}

bool IsAllDigits(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsDigitText(std::string_view text) {
  if (text.size() > 255) throw ERangeError();
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::string GetDelimitedField(std::string_view text, int32_t n, char separator) {
  if (text.empty()) return {};
  std::string work = std::string(text) + separator;
  int32_t count = 0;
  size_t start = 0;
  for (;;) {
    size_t at = work.find(separator, start);
    if (at == std::string::npos) return {};
    if (++count == n) return work.substr(start, at - start);
    start = at + 1;
  }
}

std::string TextOrEmpty(std::string_view text) {
  return std::string(text);
}

void PrefixZeroPadded(std::string_view prefix, int32_t number, int32_t digits, std::string& result) {
  // The limit 10^(digits + 1) rounded to an integer: 0 below the power 0, beyond any int32 from 10^10.
  int64_t power = int64_t{digits} + 1;
  if (power <= 10) {
    int64_t limit = 0;
    if (power >= 0) {
      limit = 1;
      for (int64_t i = 0; i < power; ++i) limit *= 10;
    }
    if (number >= limit) return;
  }
  int width = (digits >= 5 && digits <= 10) ? digits : 8;
  result = std::string(prefix) + Format("%.*d", width, number);
}

std::string NormalizeAccountName(std::string_view account, std::string_view prefix) {
  std::string result(account);
  if (IsAllDigits(account)) {
    PrefixZeroPadded(prefix, TextToIntOrZero(account), 8, result);
    return result;
  }
  std::string s = StripBlanksLower(account);
  if (s.size() >= 10) return result;
  size_t firstDigit = std::find_if(s.begin(), s.end(), IsDigit) - s.begin();
  std::string_view digits = std::string_view(s).substr(firstDigit);
  if (!digits.empty() && IsAllDigits(digits)) {
    result = s.substr(0, firstDigit) + Format("%.8d", TextToIntOrZero(digits));
  }
  return result;
}

std::string GetFileVersionText(std::string_view fileName) {
  // Only the program itself carries a version: the build sets it.
  if (fileName.empty() || fileName != ProgramFile()) return {};
  return Machine().versionText;
}

std::string GetLocalIpAddress() {
  const std::vector<std::string>& addresses = Machine().ipv4Addresses;
  return addresses.empty() ? std::string() : addresses.back();
}

std::string ReverseText(std::string_view text) {
  return std::string(text.rbegin(), text.rend());
}

std::string UpperCaseLatinLetters(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = CapitalLetterTexts[c - 'a' + 1][0];
  }
  return result;
}

void WrapTextAtColumn(std::string& text, uint8_t width) {
  if (text.size() >= 65536) throw ERangeError();
  // The scan follows the text as it grows, to its last byte, so that every line keeps to the width.
  unsigned column = 1;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '\r') column = 1;
    if (column >= width) {
      text.insert(pos, 1, '\r');
      ++pos;
      column = 1;
    }
    bool doubleByte = static_cast<unsigned char>(text[pos]) >= 0x7F;
    column += doubleByte ? 2 : 1;
    pos += doubleByte ? 2 : 1;
  }
}

void SortBytes(std::span<uint8_t> bytes, int32_t high) {
  if (high < 1) return;
  if (static_cast<size_t>(high) >= bytes.size()) throw ERangeError();
  for (size_t i = 1; i <= static_cast<size_t>(high); ++i) {
    for (size_t j = i; j > 0 && bytes[j] < bytes[j - 1]; --j) std::swap(bytes[j], bytes[j - 1]);
  }
}

int32_t QuadrantOfPoint(int32_t originX, int32_t originY, int32_t targetX, int32_t targetY) {
  if (originX == targetX && originY == targetY) return 0;
  // In 64 bits: the difference of two int32 coordinates can leave 32 bits.
  int64_t dx = int64_t{targetX} - originX;
  int64_t dy = int64_t{targetY} - originY;
  if (dx >= 0 && dy <= 0) return 1;
  if (dx >= 0) return 2;
  if (dy >= 0) return 3;
  return 4;
}

int32_t IdFromWordAndHighByte(uint16_t low, uint8_t highByte) {
  return (highByte >> 1) * 65536 + low;
}

std::string TrimBlanks(std::string_view text) {
  size_t from = 0;
  size_t to = text.size();
  while (from < to && static_cast<uint8_t>(text[from]) <= ' ') ++from;
  while (to > from && static_cast<uint8_t>(text[to - 1]) <= ' ') --to;
  return std::string(text.substr(from, to - from));
}

std::string SkipLeadingBlanks(std::string_view text) {
  size_t from = 0;
  while (from < text.size()) {
    const uint8_t byte = static_cast<uint8_t>(text[from]);
    if (byte <= ' ') {
      ++from;
    } else if (byte == 0xA1 && from + 1 < text.size() && static_cast<uint8_t>(text[from + 1]) == 0xA1) {
      from += 2;
    } else {
      break;
    }
  }
  return std::string(text.substr(from));
}

std::string_view WholeCharacterPrefix(std::string_view text, size_t most) {
  size_t end = 0;
  while (end < text.size()) {
    const size_t next = end + (static_cast<uint8_t>(text[end]) >= 0x81 ? 2 : 1);
    if (next > most || next > text.size()) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string CutToWholeCharacters(std::string_view text, size_t most) {
  if (text.size() <= most) return std::string(text);
  return std::string(WholeCharacterPrefix(text, most));
}
