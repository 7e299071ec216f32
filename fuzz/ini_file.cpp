// Fuzz target of the settings files in the INI form. The input's first byte chooses the reader, the rest
// is the file: 0 the INI reader itself, asked for every section and key the file seems to name, then
// written and read back; 1 setting\Setting.ini (the designers' test switches); 2 version\TOVRAVer.ini
// (the language type); 3 GameSetting.ini (the interface language and the link's settings), read,
// written back and read again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"
#include "fuzz_check.h"
#include "link/link_settings.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "shell/settings_files.h"
#include "support/test_dirs.h"

namespace {

// The section names ("[name]") and keys ("key=") that the lines seem to hold, at most `limit` of each.
void NamesOf(std::string_view text, std::vector<std::string>& sections, std::vector<std::string>& keys,
             size_t limit) {
  for (const std::string& line : SplitTextLines(text)) {
    const size_t open = line.find('[');
    if (open != std::string::npos && sections.size() < limit) {
      sections.push_back(line.substr(open + 1, line.find(']', open) - open - 1));
    }
    const size_t equals = line.find('=');
    if (equals != std::string::npos && keys.size() < limit) keys.push_back(line.substr(0, equals));
  }
}

void ProbeIniFile(const std::string& path, std::string_view text) {
  std::vector<std::string> sections{"", "Fuzz"}, keys{"", "Key"};
  NamesOf(text, sections, keys, 12);
  {
    const TIniFile ini(path);
    for (const std::string& section : sections) {
      for (const std::string& key : keys) {
        // Values are trimmed of control characters, so a value never reads as the default "\x01".
        const bool exists = ini.ValueExists(section, key);
        Check(exists == (ini.ReadString(section, key, "\x01") != "\x01"));
        Check(!exists || ini.SectionExists(section));
        const int32_t value = ini.ReadInteger(section, key, 7);
        Check(value == 7 || value == ini.ReadInteger(section, key, 8));
        ini.ReadBool(section, key, true);
      }
    }
  }
  // What is written reads back, from the object and from the file.
  TIniFile ini(path);
  for (size_t i = 0; i < sections.size() && i < 6; ++i) {
    ini.WriteInteger(sections[i], "FuzzKey", static_cast<int32_t>(i) - 3);
    Check(ini.ReadInteger(sections[i], "FuzzKey", 99) == static_cast<int32_t>(i) - 3);
    Check(TIniFile(path).ReadInteger(sections[i], "FuzzKey", 99) == static_cast<int32_t>(i) - 3);
  }
  ini.WriteString(sections.back(), keys.back(), "v1");
  Check(TIniFile(path).ValueExists(sections.back(), keys.back()) ==
        ini.ValueExists(sections.back(), keys.back()));
  ini.DeleteKey(sections.back(), keys.back());
  ini.EraseSection(sections.back());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    switch (data[0] % 4) {
      case 0:
        ProbeIniFile(dir.Write("probe.ini", text), text);
        break;
      case 1:
        ReadTestSettings(dir.Write("setting/Setting.ini", text));
        Check(TestSettings.defend1000Open == 0 && TestSettings.fightExpRateAttPra > 0 &&
              TestSettings.newFightAttackCalcRate > 0);
        break;
      case 2:
        dir.Write("version/TOVRAVer.ini", text);
        ReadLanguageType(dir.Path());
        break;
      default: {
        const std::string path = dir.Write("GameSetting.ini", text);
        ReadChineseType(dir.Path());
        ReadLinkSettings(path);
        Check(!ReconnectPassword.empty());
        const int32_t type = ChineseType;
        WriteChineseType(type, dir.Path());
        ReadChineseType(dir.Path());
        Check(ChineseType == type);
        break;
      }
    }
  } catch (const Exception&) {
    // A value out of its range (the process time of Setting.ini) is reported by an exception.
  }
  TestSettings = TTestSettings{};
  LanguageType = 0;
  ChineseType = 0;
  ReconnectPassword = kDefaultReconnectPassword;
  return 0;
}
