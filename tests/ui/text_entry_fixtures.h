// Helpers of the text-entry tests: key scripts typed into a widget, item links and a small item table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/item_table_view.h"
#include "platform/machine_facts.h"
#include "ui/element.h"
#include "ui/input_targets.h"

// Plays a script into a widget: "<NAME>" is a key (BS, TAB, ENTER, ESC, PGUP, PGDN, END, HOME, L, U, R,
// D, INS, DEL), every other byte is typed. GB texts never hold '<', so they can be mixed in freely.
void PlayKeys(Tqo_GrBasic& widget, TCharInputTarget& target, const std::string& script);

template <class Widget>
void PlayKeys(Widget& widget, const std::string& script) {
  PlayKeys(widget, widget, script);
}

// Sets the start-up locale for the scope (typed double-byte characters are read as GB only under the
// simplified-Chinese locale, 0x0804).
class LocaleScope {
 public:
  explicit LocaleScope(uint16_t locale = 0x0804) : saved_(Machine().startupLocale) {
    Machine().startupLocale = locale;
  }
  ~LocaleScope() { Machine().startupLocale = saved_; }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  uint16_t saved_;
};

// The six raw bytes of an item link: 0, item id, second value (both little-endian), grade.
std::string ItemLink(uint16_t item, uint16_t second = 0, uint8_t grade = 0);

// An item table of a few records, pointed to by ItemTableView while it lives.
class NamedItemTable {
 public:
  NamedItemTable();
  ~NamedItemTable();
  NamedItemTable(const NamedItemTable&) = delete;
  NamedItemTable& operator=(const NamedItemTable&) = delete;
  // Gives record `record` the GB name and maps the item number to it.
  void AddItem(uint16_t item, int32_t record, const std::string& name);
  void MapItem(uint16_t item, uint16_t record) { idMap_[item] = record; }

 private:
  void Publish();
  TItemTableView saved_;
  std::vector<uint16_t> idMap_;
  std::vector<uint8_t> records_;
};
