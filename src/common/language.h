// The interface language setting, the start-up locale test, and the conversions of GB texts for the
// system's own windows and message boxes (GB to Big5 with traditional characters, and back).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Days from 1970-01-01 back to 1899-12-30, day 0 of date-time values (days as a double, the fraction
// being the time of day).
constexpr int64_t kDateTimeEpochDays = -25569;

// The interface language, setting ChineseType of GameSetting.ini: 0 simplified, 1 traditional. It
// chooses the glyph files and the texts of some windows; it never decides a code-page conversion.
extern int32_t ChineseType;
// Whether the client started under the Chinese (Simplified) locale; set once by DetectSimplifiedLocale.
extern bool SimplifiedLocale;

// checkSystemLocale true: whether the start-up locale is Chinese (Simplified), 0x0804;
// false: whether the interface language is simplified (ChineseType 0).
bool IsSimplifiedChinese(bool checkSystemLocale);
// Sets SimplifiedLocale from the start-up locale and returns it; called first thing at start-up.
bool DetectSimplifiedLocale();

// A GB text for the system (captions, native lists, message boxes): unchanged under the simplified
// locale, otherwise Big5 with traditional characters.
std::string GbToDisplayText(std::string_view text);
// The same text, owned by the caller; its c_str() is the null-terminated form for calls that take one.
std::string GbToDisplayPChar(std::string_view text);
// "yyyy-mm-dd hh:nn:ss" of a date-time value (days since 1899-12-30), in GB. Raises EConvertError for
// a value that is not a date between the years 1 and 9999.
std::string DateTimeToDisplayText(double moment);
struct TSystemTime;
// A local date and time as a date-time value (days since 1899-12-30).
double SystemTimeToDateTime(const TSystemTime& time);
// A modal message box with a GB text, converted for the system by GbToDisplayText.
void ShowDisplayMessage(std::string_view text);

// Code-page conversions of whole texts with the simplified/traditional mapping of each character.
// Both read the text up to its first zero byte; characters without a form in the target code page
// become '?'.
class TGBBIG5Convert {
 public:
  TGBBIG5Convert() = delete;
  // GB text -> Big5 text with traditional characters.
  static std::string GBToBIG5(std::string_view text);
  // Big5 text -> GB text with simplified characters.
  static std::string BIG5ToGB(std::string_view text);
};
std::string Big5TextToGb(std::string_view text);

// Rounds to the nearest integer, ties to the even neighbour (the processor's default rounding): adds
// 1.5 x 2^52 in double precision and takes the low 32 bits of the sum. Valid within the int32 range.
int32_t RoundToInt(double x);
// The same rounding (ties to the even neighbour) for values beyond the int32 range.
int64_t RoundToInt64(double x);

// GameSetting.ini in the client root folder (given with its trailing separator).
// A file that exists but cannot be read or written is logged as "GameSetting.ini is not exist!" and
// raises nothing.
// Sets ChineseType to 0, then reads it from the file (a file that cannot be read leaves 0); creates
// the file empty when it does not exist.
void ReadChineseType(std::string_view clientRoot);
// Writes `value` as the setting; does nothing when the file does not exist or cannot be written.
void WriteChineseType(int32_t value, std::string_view clientRoot);
// Writes ChineseType back; does nothing when the file does not exist.
void SaveChineseType(std::string_view clientRoot);
