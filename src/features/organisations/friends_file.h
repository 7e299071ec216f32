// The names of the own friends as the name input's drop-down reads them from the friends file
// (prlfile\tov<11-digit id>.frd, or its older text form with ".txt"); the friends list writes it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The names read, and whether the file held everything it announced.
struct TFriendNames {
  std::vector<std::string> names;
  bool complete = true;
};

// The .frd bytes: a 16-bit count, then 45-byte records with the name's length byte at byte 3 and the
// name after it. Only whole records are read; a count beyond them reads those and is incomplete. A name
// that is blank or whose length byte is above 16 is skipped.
TFriendNames ReadFriendNamesFile(std::span<const uint8_t> bytes);
// The older text form, one name per line, trimmed: blank lines and lines longer than 16 bytes after
// trimming are skipped.
TFriendNames ReadFriendNamesText(std::string_view text);
// The friends of the character from its files under the name-list folder: the .frd file, else the .txt
// file; neither gives no names. A file that cannot be read gives no names and is incomplete.
TFriendNames LoadFriendNames(uint32_t characterId);
