// Small shared operations on GB byte texts, numbers and bytes: login-text folding, digit tests, field
// splitting, zero-padded numbers, account names, the program's version text, the local address,
// column wrapping, byte sorting, quadrants and split person ids.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The program's version text, set during the main window's creation; the login sends it.
struct TFileVersion {
  std::string versionText;
  void Clear() { versionText.clear(); }
};
extern TFileVersion FileVersion;

// Decimal value of the text when it is a valid int32 (leading blanks allowed, trailing ones not);
// false, with `value` untouched, for any other text.
bool TryTextToInt(std::string_view text, int32_t& value);
// Decimal value of the text; 0 unless it is a valid int32 (leading blanks allowed, trailing ones not).
int32_t TextToIntOrZero(std::string_view text);
// Decimal value of the text; raises EConvertError unless it is a valid int32 (as TryTextToInt).
int32_t StrToInt(std::string_view text);
// The text without the bytes of 32 and below at both ends.
std::string TrimBlanks(std::string_view text);
// The text from its first character that is neither a byte of 32 and below nor the double-byte blank
// (GB2312 A1 A1); empty when nothing remains.
std::string SkipLeadingBlanks(std::string_view text);
// Every blank removed and A-Z turned into a-z.
std::string StripBlanksLower(std::string_view text);
// True for 0-9, A-Z, a-z, '-' and '_': the bytes that a name from outside (an account) keeps where it
// becomes part of a file name or of an address's path segment, since none of them makes a path step, a
// separator, a dot or a query.
bool IsPlainNameByte(char c);
// True when the text, trimmed of characters up to 0x20 at both ends, is only 0-9 (also when empty).
bool IsAllDigits(std::string_view text);
// True when the text is not empty and only 0-9. Raises ERangeError for a text over 255 bytes.
bool IsDigitText(std::string_view text);
// The n-th (1-based) field between separators; empty for a missing field, an n below 1 or an empty text.
std::string GetDelimitedField(std::string_view text, int32_t n, char separator);
std::string TextOrEmpty(std::string_view text);
// result := prefix + number in at least `digits` digits (5..10; any other count gives 8), unless the
// number is not below 10^(digits + 1), which leaves the result unchanged.
void PrefixZeroPadded(std::string_view prefix, int32_t number, int32_t digits, std::string& result);
// The account as the login sends it: all-digit accounts become prefix + 8 digits, short
// letters-then-digits accounts become the letters in lower case + 8 digits; others stay as given.
std::string NormalizeAccountName(std::string_view account, std::string_view prefix);
// The version text of the program's own file; empty for an empty name or any other file.
std::string GetFileVersionText(std::string_view fileName);
// The dotted text of this computer's last IPv4 address; empty when it has none.
std::string GetLocalIpAddress();
std::string ReverseText(std::string_view text);
// a-z turned into A-Z; every other byte unchanged.
std::string UpperCaseLatinLetters(std::string_view text);
// Inserts carriage returns so that a line holds at most width - 1 columns of single-byte characters
// (a double-byte character counts two and is never split, so it may reach column `width`). A CR
// already in the text starts a new line. Raises ERangeError for a text of 65,536 bytes or more.
void WrapTextAtColumn(std::string& text, uint8_t width);
// Sorts bytes[0..high] ascending in place (stable); nothing for high below 1. Raises ERangeError when
// high is past the end of the bytes.
void SortBytes(std::span<uint8_t> bytes, int32_t high);
// Where the target lies seen from the origin (y grows downward): 0 same point, 1 right/up,
// 2 right/down, 3 left/down, 4 left/up; the axes belong to the first quadrant that names them.
int32_t QuadrantOfPoint(int32_t originX, int32_t originY, int32_t targetX, int32_t targetY);
// A person id stored in two parts: (byte >> 1) * 65,536 + low part.
int32_t IdFromWordAndHighByte(uint16_t low, uint8_t highByte);
// The longest prefix of a GB text of at most `most` bytes made of whole characters (a byte of 0x81 or
// above leads a pair); a lead byte without its trail is left out with it.
std::string_view WholeCharacterPrefix(std::string_view text, size_t most);
// The first `most` bytes of a GB text, one byte fewer when the cut would split a double-byte character;
// a shorter text is returned whole.
std::string CutToWholeCharacters(std::string_view text, size_t most);
