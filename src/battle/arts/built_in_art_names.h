// The catalogue's 138 built-in art names (the named forms of arts 5500..5529 by level) and the rule that
// picks one for an effect id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kBuiltInArtNames = 138;

// The 138 names, indices 0..137, in GB2312; the catalogue, the fixture writers and the scripted server
// share this one table.
const std::vector<std::string>& BuiltInArtNameTable();
// The table index that an id 55AALL (art 5500 + AA, level LL) selects; -1 for every other id.
int32_t BuiltInArtNameIndex(int32_t id);
// The stem that every name of built-in art 5500..5529 begins with (GB2312); empty for another art.
std::string BuiltInArtStem(int32_t art);
