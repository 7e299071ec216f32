// Archive writer for tests.
#include "support/mrg_writer.h"
#include "support/byte_builder.h"

#include <algorithm>
#include <cstdint>

#include "media/mrg_file.h"

namespace {}  // namespace

// Sorts its own copy of the entries, joins their names into one block, then writes the two header
// counts, the index records, the names and the data. Both loops over the sorted entries must run
// in the same order, since the offsets summed in the first locate the bytes appended in the
// second.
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
  // Eight header bytes, then 13 per record: three 32-bit fields and a zero byte. Two entries named
  // "a" and "b" with CR LF after both give 8 + 26 + 6 = 40.
  const int32_t dataStart = 8 + 13 * count + static_cast<int32_t>(names.size());
  std::string out;
  PutLe32(out, count);
  PutLe32(out, static_cast<int32_t>(names.size()));
  int32_t offset = 0;
  for (const MrgFixtureEntry& e : entries) {
    PutLe32(out, static_cast<int32_t>(e.bytes.size()));
    PutLe32(out, offset);
    PutLe32(out, dataStart + offset);
    out.push_back('\0');
    offset += static_cast<int32_t>(e.bytes.size());
  }
  out += names;
  for (const MrgFixtureEntry& e : entries) out += e.bytes;
  return out;
}
