// Key scripts, item links and the small item table of the text-entry tests.
#include "text_entry_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Plays key scripts into a widget, packs item links, and builds an item table in memory.
// NamedItemTable owns the vectors and lends their addresses to the global ItemTableView; its
// destructor restores the view it found, so overlapping tables must end in reverse order of
// creation.
const std::map<std::string, uint16_t>& KeyNames() {
  static const std::map<std::string, uint16_t> names = {
      {"BS", 8},    {"TAB", 9}, {"ENTER", 13}, {"ESC", 27}, {"PGUP", 33}, {"PGDN", 34}, {"END", 35},
      {"HOME", 36}, {"L", 37},  {"U", 38},     {"R", 39},   {"D", 40},    {"INS", 45},  {"DEL", 46}};
  return names;
}

}  // namespace

void PlayKeys(Tqo_GrBasic& widget, TCharInputTarget& target, const std::string& script) {
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '<') {
      const size_t close = script.find('>', i);
      ASSERT_NE(close, std::string::npos) << script;
      const std::string name = script.substr(i + 1, close - i - 1);
      const auto key = KeyNames().find(name);
      ASSERT_NE(key, KeyNames().end()) << name;
      widget.KeyDown(key->second, 0);
      // Resumes at the '>', which the loop's increment then skips: "a<BS>b" gives InsertChar('a'),
      // KeyDown(8), InsertChar('b').
      i = close;
    } else {
      target.InsertChar(script[i]);
    }
  }
}

std::string ItemLink(uint16_t item, uint16_t second, uint8_t grade) {
  // The braced list keeps the leading zero byte as data; item 500 (0x01F4) follows it as F4, 01.
  return std::string{'\0',
                     static_cast<char>(item & 0xFF),
                     static_cast<char>(item >> 8),
                     static_cast<char>(second & 0xFF),
                     static_cast<char>(second >> 8),
                     static_cast<char>(grade)};
}

NamedItemTable::NamedItemTable() : saved_(ItemTableView), idMap_(kItemIdMapEntries, 0) {
  Publish();
}

NamedItemTable::~NamedItemTable() {
  ItemTableView = saved_;
}

void NamedItemTable::AddItem(uint16_t item, int32_t record, const std::string& name) {
  const size_t needed = static_cast<size_t>(record + 1) * kItemDefinitionBytes;
  // Growing can move the bytes, so the view must be published again below; skipped records stay
  // zeroed.
  if (records_.size() < needed) records_.resize(needed, 0);
  uint8_t* bytes = records_.data() + static_cast<size_t>(record) * kItemDefinitionBytes;
  bytes[0] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), bytes + 1);
  idMap_[item] = static_cast<uint16_t>(record);
  Publish();
}

void NamedItemTable::Publish() {
  ItemTableView.idMap = idMap_.data();
  ItemTableView.records = records_.empty() ? nullptr : records_.data();
  ItemTableView.recordCount = static_cast<int32_t>(records_.size() / kItemDefinitionBytes);
  // One less than the records: three give 2, and none gives 0, where -1 would wrap to 65535.
  ItemTableView.definitionCount = static_cast<uint16_t>(std::max(ItemTableView.recordCount - 1, 0));
}
