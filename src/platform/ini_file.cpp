// The INI reader and writer.
#include "platform/ini_file.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Holds the INI text as a list of lines and answers each look-up by scanning that list afresh, so
// no index has to be kept in step when lines are inserted or erased. A read goes from FindSection
// to FindKey and splits the matched line again with KeyOf. A write edits the list and then has
// Save put out all of it, so comments, blank lines and unreadable lines around the change are
// kept. The file is read once, in the constructor; later look-ups see only the list.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// The sizes are compared first because strncasecmp looks at a.size() characters at most: without
// that, "Vol" would equal "Volume".
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// "[name]" -> name, anything else -> empty with false.
bool SectionName(std::string_view line, std::string_view* name) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return false;
  size_t close = line.find(']');
  // A line with "[" but no "]" is no header, so it does not end the section it stands in; KeyOf
  // refuses it as well. Text behind the "]" is ignored.
  if (close == std::string_view::npos) return false;
  *name = Trim(line.substr(1, close - 1));
  return true;
}

bool KeyOf(std::string_view line, std::string_view* key, std::string_view* value) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  // The first "=" splits the line, so a value may hold more of them: "a = b=c" gives key "a" and
  // value "b=c".
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *key = Trim(t.substr(0, eq));
  *value = Trim(t.substr(eq + 1));
  return true;
}

}  // namespace

TIniFile::TIniFile(std::string_view fileName) : name_(fileName) {
  if (FileExists(name_)) lines_ = ReadTextLines(name_);
}

int TIniFile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    // The first of several sections with the same name wins; keys in a later one are not found.
    if (SectionName(lines_[i], &name) && SameText(name, Trim(section))) return static_cast<int>(i);
  }
  return -1;
}

int TIniFile::SectionEnd(int sectionLine) const {
  size_t i = static_cast<size_t>(sectionLine) + 1;
  std::string_view name;
  while (i < lines_.size() && !SectionName(lines_[i], &name)) ++i;
  return static_cast<int>(i);
}

int TIniFile::FindKey(int sectionLine, std::string_view key) const {
  // Lets callers pass FindSection's result straight on: a missing section becomes a missing key.
  if (sectionLine < 0) return -1;
  int end = SectionEnd(sectionLine);
  for (int i = sectionLine + 1; i < end; ++i) {
    std::string_view k, v;
    if (KeyOf(lines_[static_cast<size_t>(i)], &k, &v) && SameText(k, Trim(key))) return i;
  }
  return -1;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  int line = FindKey(FindSection(section), key);
  // The default stands in for a missing key only; a line "Key=" gives an empty string.
  if (line < 0) return std::string(def);
  std::string_view k, v;
  KeyOf(lines_[static_cast<size_t>(line)], &k, &v);
  return std::string(v);
}

bool ParseIniInteger(std::string_view text, int32_t& value) {
  const std::string copy(text);
  const char* s = copy.c_str();
  int base = 10;
  bool negative = false;
  if (*s == '-' || *s == '+') negative = (*s++ == '-');
  if (*s == '$') {
    base = 16;
    ++s;
  } else if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s += 2;
  }
  // Digits must follow at once (strtoll itself would pass over blanks and a second sign).
  const auto first = static_cast<unsigned char>(*s);
  // This also refuses empty text, a lone sign and a bare "$" or "0x", since the terminating zero
  // is no digit.
  if (base == 10 ? !std::isdigit(first) : !std::isxdigit(first)) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s, &end, base);
  // Text left behind the digits, as in "12px", fails here, and so does a number too long for 64
  // bits, which strtoll reports through errno.
  if (*end != '\0' || errno != 0) return false;
  if (negative) v = -v;
  if (base == 10 ? (v < INT32_MIN || v > INT32_MAX)
                 : (v < INT32_MIN || v > static_cast<long long>(UINT32_MAX)))
    return false;
  // Hexadecimal values above INT32_MAX wrap to negative ones: "$FFFFFFFF" is read as 4294967295
  // and becomes -1, while decimal 4294967295 was refused above.
  value = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  int32_t value = def;
  // A missing key reads as "", which does not parse, so it ends at the default just as invalid
  // text does.
  return ParseIniInteger(ReadString(section, key, ""), value) ? value : def;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(std::string_view section) const {
  return FindSection(section) >= 0;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindKey(FindSection(section), key) >= 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string line = std::string(Trim(key)) + "=" + std::string(value);
  int sec = FindSection(section);
  if (sec < 0) {
    // Sets a new section off with one blank line, unless the list is empty or already ends in one.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    std::string header(1, '[');
    header.append(Trim(section));
    header.push_back(']');
    lines_.push_back(std::move(header));
    lines_.push_back(line);
  } else {
    int k = FindKey(sec, key);
    if (k >= 0) {
      // The whole line is replaced, so the key takes on the caller's spelling.
      lines_[static_cast<size_t>(k)] = line;
    } else {
      // After the section's last non-blank line.
      int end = SectionEnd(sec);
      while (end - 1 > sec && Trim(lines_[static_cast<size_t>(end - 1)]).empty()) --end;
      // With the header at 2, keys at 3 and 4, a blank at 5 and the next header at 6, `end` goes
      // from 6 to 5: the new key follows the others and the blank still parts the sections.
      lines_.insert(lines_.begin() + end, line);
    }
  }
  Save();
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  int k = FindKey(FindSection(section), key);
  if (k < 0) return;
  lines_.erase(lines_.begin() + k);
  Save();
}

void TIniFile::EraseSection(std::string_view section) {
  int sec = FindSection(section);
  if (sec < 0) return;
  // Takes everything up to the next header, including comments and blank lines.
  lines_.erase(lines_.begin() + sec, lines_.begin() + SectionEnd(sec));
  Save();
}

void TIniFile::Save() const {
  std::string text;
  for (const std::string& l : lines_) {
    text += l;
    text += "\r\n";
  }
  TFileStream file(name_, FileMode::Create);
  file.Write(text.data(), text.size());
}
