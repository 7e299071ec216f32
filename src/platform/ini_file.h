// Settings files in the INI form ("[Section]" lines and "Key=Value" lines). Sections and keys are
// found without regard to case; a read of a missing key gives its default; every write goes to the
// file at once and creates the file (and the section) when they do not exist.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text of a value as an integer: decimal, or hexadecimal after "0x" or "$", with an optional sign;
// hexadecimal takes the 32 bits of an unsigned value. False (and `value` untouched) for any other text.
bool ParseIniInteger(std::string_view text, int32_t& value);

class TIniFile {
 public:
  // Reads the file when it exists; a missing file reads as empty.
  explicit TIniFile(std::string_view fileName);

  const std::string& FileName() const { return name_; }
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // The value as a decimal (or "0x"/"$" hexadecimal) 32-bit integer after at most one sign, `def` when
  // missing or invalid.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // Writes raise EInOutError when the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void DeleteKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);

 private:
  int FindSection(std::string_view section) const;           // line index of "[section]", -1 when absent
  int FindKey(int sectionLine, std::string_view key) const;  // line index of the key, -1 when absent
  int SectionEnd(int sectionLine) const;                     // first line after the section
  void Save() const;

  std::string name_;
  std::vector<std::string> lines_;
};
