// Archive writer for tests.
#include "support/mrg_writer.h"

#include <algorithm>
#include <cstdint>

#include "media/mrg_file.h"

namespace {

void PutInt32(std::string& out, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

}  // namespace

std::string MakeMrgArchive(std::vector<MrgFixtureEntry> entries, NameBreak lineBreak, bool breakAfterLast) {
  std::sort(entries.begin(), entries.end(), [](const MrgFixtureEntry& a, const MrgFixtureEntry& b) {
    return CompareEntryNames(a.name, b.name) < 0;
  });
  const char* brk = lineBreak == NameBreak::CrLf ? "\r\n" : lineBreak == NameBreak::Lf ? "\n" : "\r";
  std::string names;
  for (size_t i = 0; i < entries.size(); ++i) {
    names += entries[i].name;
    if (i + 1 < entries.size() || breakAfterLast) names += brk;
  }
  const int32_t count = static_cast<int32_t>(entries.size());
  const int32_t dataStart = 8 + 13 * count + static_cast<int32_t>(names.size());
  std::string out;
  PutInt32(out, count);
  PutInt32(out, static_cast<int32_t>(names.size()));
  int32_t offset = 0;
  for (const MrgFixtureEntry& e : entries) {
    PutInt32(out, static_cast<int32_t>(e.bytes.size()));
    PutInt32(out, offset);
    PutInt32(out, dataStart + offset);
    out.push_back('\0');
    offset += static_cast<int32_t>(e.bytes.size());
  }
  out += names;
  for (const MrgFixtureEntry& e : entries) out += e.bytes;
  return out;
}
