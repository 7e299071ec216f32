// Archive writer for tests: builds .mrg bytes with the index sorted in the reader's name order.
#pragma once

#include <string>
#include <vector>

struct MrgFixtureEntry {
  std::string name;
  std::string bytes;
};

enum class NameBreak { CrLf, Lf, Cr };

// The bytes of an archive holding the entries: records sorted by CompareEntryNames, names one per line
// with the chosen break (a break after the last name too when `breakAfterLast`), data in sorted order.
// Each record's cursor field holds the entry's absolute start.
std::string MakeMrgArchive(std::vector<MrgFixtureEntry> entries, NameBreak lineBreak = NameBreak::CrLf,
                           bool breakAfterLast = true);
