// The per-character name lists under prlfile\: the ignore list (tov<10-digit id>.stp, older text form
// tov<10-digit id>.txt) and the friend list (tov<11-digit id>.frd, older text form tov<11-digit id>.txt):
// their file names, readers and writers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

// What a reader found: the entries it could read, and whether the file held everything it announced
// (and could be read at all).
struct TIgnoreListRead {
  std::vector<TIgnoreEntry> entries;
  bool complete = true;
};

struct TFriendListRead {
  std::vector<TFriendEntry> entries;
  bool complete = true;
};

// Known players up to this id (game masters and the game's own persons) are never friends.
inline constexpr int32_t kLastReservedFriendId = 300;
// The player directory as the friend list asks it: the player id of a known name (letter case aside),
// nothing for a name nobody online has.
using TPlayerIdOfName = std::function<std::optional<int32_t>(const std::string& name)>;
// The id a friend is listed with, from what the directory knows of the name: 0 for an unknown name,
// the player's id above kLastReservedFriendId, nothing (not listed) otherwise.
std::optional<int32_t> FriendIdToList(std::optional<int32_t> known);

// The folder the lists live in: prlfile\ under the resource root (with its separator).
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
// The older text form: "id*name" per line. Lines without '*' (blank ones among them) are skipped; an id
// that is no number ends the read there (incomplete), keeping the entries before it. Lines are trimmed,
// names cut to 16 bytes.
TIgnoreListRead ParseIgnoreListText(std::string_view text);
// The .stp bytes of the entries (at most 65,535; names cut to 16 bytes on a character boundary).
std::vector<uint8_t> IgnoreListFileBytes(const std::vector<TIgnoreEntry>& entries);

// The .frd file: a 16-bit count, then the entries as far as the bytes hold them (a count beyond them
// is incomplete). Entries whose name's length byte is above 16 or whose name is blank are skipped;
// markers longer than their 2 bytes are cut.
TFriendListRead ParseFriendListFile(const std::vector<uint8_t>& bytes);
// The older friend text: one name per line, trimmed; blank lines and lines longer than 16 bytes after
// trimming are skipped.
std::vector<std::string> ParseFriendListText(std::string_view text);
// The .frd bytes (at most 65,535 entries; markers cut to 2 bytes, names to 16, 21 zero bytes each).
std::vector<uint8_t> FriendListFileBytes(const std::vector<TFriendEntry>& entries);

// The lists of a character below the folder: the current file, else the older text file, else empty.
// A file that cannot be read gives what was read and is incomplete.
TIgnoreListRead ReadIgnoreListFiles(const std::string& folder, uint32_t characterId);
// Friends of the .frd file keep their mark and stored id unless the directory knows them with a
// reserved id; the older text's names are marked "__" and listed with FriendIdToList's id.
TFriendListRead ReadFriendListFiles(const std::string& folder, uint32_t characterId,
                                    const TPlayerIdOfName& directory);
// Writes a list file in place of its older text form: the text file is deleted when present, the folder
// made when missing, then the file written; a file that cannot be written is logged. True when written.
bool SaveNameListFile(const std::string& fileName, const std::vector<uint8_t>& bytes,
                      const std::string& olderTextName);
