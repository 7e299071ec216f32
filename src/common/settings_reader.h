// TSettingsReader, the one way the client reads its settings files (INI form): a value that is no
// number, or lies outside what its setting allows, is written to the error log with the file, the
// section and the key, and the setting's default is used in its place; the start-up goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ini_file.h"

class TSettingsReader {
 public:
  // Reads the file when it exists; a missing file reads as empty (every setting at its default).
  explicit TSettingsReader(std::string_view fileName) : ini_(fileName) {}

  // A missing key or an empty value gives `def` silently; a value that is no 32-bit number (see
  // ParseIniInteger) or lies outside min..max is logged and gives `def`.
  int32_t Integer(std::string_view section, std::string_view key, int32_t def, int32_t min = INT32_MIN,
                  int32_t max = INT32_MAX) const;
  // An integer setting of 0..255.
  uint8_t Byte(std::string_view section, std::string_view key, uint8_t def) const;
  // A text setting: every text is valid, so nothing is logged (and a secret value never is).
  std::string String(std::string_view section, std::string_view key, std::string_view def) const {
    return ini_.ReadString(section, key, def);
  }

 private:
  TIniFile ini_;
};
