// The built-in tables of the common services.
#include "common/game_texts.h"

#include <map>

const std::string& RecordText::Gb() const {
  // Keyed by the literal itself; a record copied elsewhere still finds its converted text.
  static std::mutex lock;
  static std::map<const char*, std::string> converted;
  const char* key = utf8;  // a copy: the field itself may sit unaligned in a packed record
  std::lock_guard<std::mutex> hold(lock);
  auto it = converted.find(key);
  if (it == converted.end()) it = converted.emplace(key, Utf8ToGb(key ? key : "")).first;
  return it->second;
}

constinit const TextTable<1, 26> CapitalLetterTexts{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
