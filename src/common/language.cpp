// The language switch, the display-text conversions and RoundToInt.
#include "common/language.h"

#include <bit>
#include <cmath>
#include <utility>

#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/settings_reader.h"
#include "platform/clock.h"
#include "platform/code_pages.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"

int32_t ChineseType = 0;
bool SimplifiedLocale = false;

namespace {

constexpr uint16_t kLocaleEnglishUs = 0x0409;
constexpr uint16_t kLanguageChinese = 4;        // primary language: the low 10 bits
constexpr uint16_t kSubLanguageSimplified = 2;  // sub-language: bits 10 to 15

constexpr const char* kSettingsFile = "GameSetting.ini";
constexpr const char* kLanguageSection = "ChineseTranslate";
constexpr const char* kLanguageKey = "ChineseType";

// The text as a zero-terminated string would hand it over.
std::string_view UpToZero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

std::string SettingsPath(std::string_view clientRoot) {
  return std::string(clientRoot) + kSettingsFile;
}

// GameSetting.ini exists but cannot be read or written: the setting is left alone, and the language
// stays usable for the rest of the run.
void LogUnusableSettings() {
  WriteErrorLog(Format("%s is not exist!", kSettingsFile));
}

}  // namespace

bool IsSimplifiedChinese(bool checkSystemLocale) {
  if (!checkSystemLocale) return ChineseType == 0;
  uint16_t id = Machine().startupLocale;
  if (id == 0) id = kLocaleEnglishUs;
  return (id & 0x3FF) == kLanguageChinese && (id >> 10) == kSubLanguageSimplified;
}

bool DetectSimplifiedLocale() {
  SimplifiedLocale = IsSimplifiedChinese(true);
  return SimplifiedLocale;
}

std::string GbToDisplayText(std::string_view text) {
  return SimplifiedLocale ? std::string(text) : TGBBIG5Convert::GBToBIG5(text);
}

std::string GbToDisplayPChar(std::string_view text) {
  return GbToDisplayText(text);
}

double SystemTimeToDateTime(const TSystemTime& time) {
  constexpr int64_t kMsPerDay = 86400000;
  return static_cast<double>(SystemTimeToUnixMs(time)) / static_cast<double>(kMsPerDay) -
         static_cast<double>(kDateTimeEpochDays);
}

std::string DateTimeToDisplayText(double moment) {
  constexpr int64_t kMsPerDay = 86400000;
  // Days of 0001-01-01 and 9999-12-31, the range of dates a date-time value can hold.
  constexpr double kFirstDay = -693593.0, kLastDay = 2958466.0;
  if (!(moment > kFirstDay - 1 && moment < kLastDay)) throw EConvertError("Invalid date and time");
  // Rounded to the millisecond; the day counts toward zero and the time of day is the fraction's size.
  int64_t ms = static_cast<int64_t>(std::nearbyint(moment * static_cast<double>(kMsPerDay)));
  int64_t day = ms / kMsPerDay;
  int64_t time = (ms < 0 ? -ms : ms) % kMsPerDay;
  int64_t year;
  unsigned month, dayOfMonth;
  CivilFromDays(day + kDateTimeEpochDays, &year, &month, &dayOfMonth);
  if (year < 1 || year > 9999) throw EConvertError("Invalid date and time");
  std::string text =
      Format("%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(year), month, dayOfMonth,
             static_cast<long long>(time / 3600000), static_cast<long long>(time / 60000 % 60),
             static_cast<long long>(time / 1000 % 60));
  return SimplifiedLocale ? text : Big5TextToGb(text);
}

void ShowDisplayMessage(std::string_view text) {
  ShowMessageBox(GbToDisplayPChar(text));
}

std::string TGBBIG5Convert::GBToBIG5(std::string_view text) {
  // The mapping works on the characters themselves, so the GB text passes through UTF-8 on its way.
  std::string utf8 = CodePageToUtf8(kCodePageGb, UpToZero(text));
  return Utf8ToCodePage(kCodePageBig5, MapChineseCharactersUtf8(utf8, true));
}

std::string TGBBIG5Convert::BIG5ToGB(std::string_view text) {
  std::string utf8 = CodePageToUtf8(kCodePageBig5, UpToZero(text));
  return Utf8ToCodePage(kCodePageGb, MapChineseCharactersUtf8(utf8, false));
}

std::string Big5TextToGb(std::string_view text) {
  return TGBBIG5Convert::BIG5ToGB(text);
}

int32_t RoundToInt(double x) {
  double sum = x + 6755399441055744.0;
  return static_cast<int32_t>(static_cast<uint32_t>(std::bit_cast<uint64_t>(sum)));
}

int64_t RoundToInt64(double x) {
  // The default rounding mode rounds halfway cases to the even neighbour.
  return static_cast<int64_t>(std::nearbyint(x));
}

void ReadChineseType(std::string_view clientRoot) {
  ChineseType = 0;
  std::string path = SettingsPath(clientRoot);
  if (!FileExists(path)) {
    CreateEmptyFile(path);
    return;
  }
  try {
    // The value goes on as a 16-bit number (SetChineseTypeAndReloadFonts).
    ChineseType = TSettingsReader(path).Integer(kLanguageSection, kLanguageKey, 0, INT16_MIN, INT16_MAX);
  } catch (const EInOutError&) {
    ChineseType = 0;
    LogUnusableSettings();
  }
}

void WriteChineseType(int32_t value, std::string_view clientRoot) {
  std::string path = SettingsPath(clientRoot);
  if (!FileExists(path)) return;
  try {
    TIniFile(path).WriteInteger(kLanguageSection, kLanguageKey, value);
  } catch (const EInOutError&) {
    LogUnusableSettings();
  }
}

void SaveChineseType(std::string_view clientRoot) {
  WriteChineseType(ChineseType, clientRoot);
}
