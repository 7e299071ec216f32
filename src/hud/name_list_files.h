// The per-character name lists under prlfile\: the ignore list (tov<10-digit id>.stp, older text form
// tov<id>.txt) and the friend list (tov<11-digit id>.frd): their file names, readers and writers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bytes of one entry: ignore list 4 (id) + 17 (name); friend list 3 (marker) + 17 (name) + 4 (id) + 21.
inline constexpr size_t kIgnoreEntryBytes = 21;
inline constexpr size_t kFriendEntryBytes = 45;
// A name field holds a length byte and at most 16 bytes of text; a marker at most 2.
inline constexpr size_t kNameFieldBytes = 16;
inline constexpr size_t kMarkerFieldBytes = 2;

struct TIgnoreEntry {
  int32_t id = 0;
  std::string name;
  bool operator==(const TIgnoreEntry&) const = default;
};

struct TFriendEntry {
  std::string marker;  // "__" for a friend added from the chat log
  std::string name;
  int32_t id = 0;
  bool operator==(const TFriendEntry&) const = default;
};

// What a reader found: the entries it could read, and whether the file held everything it announced.
struct TIgnoreListRead {
  std::vector<TIgnoreEntry> entries;
  bool complete = true;
};

// The folder the lists live in: prlfile\ under the resource root while it exists, else the working
// folder (an empty prefix).
std::string NameListFolder();
// tov + the id as ten digits + ".stp" / ".txt", and tov + eleven digits + ".frd" / ".txt", below the
// folder. The names are made from the number alone, so they never leave the folder.
std::string IgnoreListFileName(const std::string& folder, uint32_t characterId);
std::string IgnoreListTextFileName(const std::string& folder, uint32_t characterId);
std::string FriendListFileName(const std::string& folder, uint32_t characterId);
std::string FriendListTextFileName(const std::string& folder, uint32_t characterId);

// The .stp file: a 16-bit count, then the entries. A count beyond the entries the bytes hold takes the
// whole entries present and marks the read incomplete; a name's length byte above 16 is cut to the
// field's 16 bytes.
TIgnoreListRead ParseIgnoreListFile(const std::vector<uint8_t>& bytes);
// The older text form: "id*name" per line, blank lines skipped. A line without '*' or whose id is no
// number ends the read there (incomplete), keeping the entries before it. Names are cut to 16 bytes.
TIgnoreListRead ParseIgnoreListText(std::string_view text);
// The .stp bytes of the entries (at most 65,535; names cut to 16 bytes on a character boundary).
std::vector<uint8_t> IgnoreListFileBytes(const std::vector<TIgnoreEntry>& entries);

// The .frd file: a 16-bit count, then the entries as far as the bytes hold them (the same cuts).
std::vector<TFriendEntry> ParseFriendListFile(const std::vector<uint8_t>& bytes);
// The .frd bytes (at most 65,535 entries; markers cut to 2 bytes, names to 16, 21 zero bytes each).
std::vector<uint8_t> FriendListFileBytes(const std::vector<TFriendEntry>& entries);
