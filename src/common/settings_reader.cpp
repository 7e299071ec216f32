// Checked reading of settings values, with the log line of a value that is replaced by its default.
#include "common/settings_reader.h"

#include "common/format.h"
#include "common/logs.h"

int32_t TSettingsReader::Integer(std::string_view section, std::string_view key, int32_t def, int32_t min,
                                 int32_t max) const {
  const std::string text = ini_.ReadString(section, key, "");
  if (text.empty()) return def;
  int32_t value = 0;
  if (ParseIniInteger(text, value) && value >= min && value <= max) return value;
  const std::string sectionText(section);
  const std::string keyText(key);
  WriteErrorLog(Format("%s: [%s] %s=%s is not a number of %d..%d; the default %d is used",
                       ini_.FileName().c_str(), sectionText.c_str(), keyText.c_str(), text.c_str(), min, max,
                       def));
  return def;
}

uint8_t TSettingsReader::Byte(std::string_view section, std::string_view key, uint8_t def) const {
  return static_cast<uint8_t>(Integer(section, key, def, 0, 255));
}
