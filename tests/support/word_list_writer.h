// Fixture writer of forbidden-word lists: the words scrambled with the game's key, one per line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The bytes of a word list: each word's bytes XOR-ed with kWordListXorKey, each followed by
// `lineBreak` (CR LF, CR or LF; the last line keeps it unless `breakAfterLast` is false). Throws
// std::invalid_argument for a word with a byte that would turn into CR or LF under the key, since
// such a word cannot be stored in the file.
std::string WordListBytes(const std::vector<std::string>& words, std::string_view lineBreak = "\r\n",
                          bool breakAfterLast = true);
