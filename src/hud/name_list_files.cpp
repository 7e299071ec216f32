// The name-list files of a character: file names, the binary and text readers, and the writers.
#include "hud/name_list_files.h"

#include <algorithm>

#include "common/format.h"
#include "common/le_bytes.h"
#include "common/logs.h"
#include "common/text_utils.h"
#include "hud/note_form.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Turns the two name lists of a character into bytes and back, and finds them on disk. The readers
// try the binary file first and fall back to the text form when the binary one does not exist.
// Parsing works on whole byte vectors: EntriesPresent settles how many entries may be touched, and
// the loops then use fixed offsets without further length checks. Writing takes two steps: a
// FileBytes function builds the content, and SaveNameListFile puts it on disk.
constexpr size_t kMaxEntries = 0xFFFF;

// A length byte and its text, read within a field of `field` text bytes that starts at `at`.
std::string FieldText(const std::vector<uint8_t>& b, size_t at, size_t field) {
  // The stored length is capped by the field, so a damaged length byte cannot reach into the next
  // field. The caller must have made sure that the whole entry lies within the bytes.
  const size_t length = std::min<size_t>(b[at], field);
  return std::string(reinterpret_cast<const char*>(b.data() + at + 1), length);
}

// The text cut to the field on a character boundary, its length byte, and zeros for the rest.
void PutField(std::vector<uint8_t>& b, std::string_view text, size_t field) {
  // The output has field + 1 bytes whatever the text, which the readers' fixed offsets depend on.
  // "Bob" in a 16-byte field becomes the byte 3, three letters and 13 zeros.
  const std::string cut = Tqo_NoteForm::LeftBytes(text, static_cast<int32_t>(field));
  b.push_back(static_cast<uint8_t>(cut.size()));
  b.insert(b.end(), cut.begin(), cut.end());
  b.insert(b.end(), field - cut.size(), 0);
}

// The count announced and the entries of `entryBytes` that follow it in full.
size_t EntriesPresent(const std::vector<uint8_t>& bytes, size_t entryBytes, bool& complete) {
  // An empty file counts as a complete empty list, while a single byte is half a count and so
  // incomplete.
  if (bytes.size() < 2) {
    complete = bytes.empty();
    return 0;
  }
  const size_t announced = LeWordAt(bytes, 0);
  // The division drops a partial last entry. With 21-byte entries, 50 bytes announcing 3 give (50
  // - 2) / 21 = 2, so 2 is returned and the read is incomplete.
  const size_t present = (bytes.size() - 2) / entryBytes;
  complete = announced <= present;
  return std::min(announced, present);
}

}  // namespace

std::optional<int32_t> FriendIdToList(std::optional<int32_t> known) {
  // An empty argument means the name is unknown and yields 0, whereas an empty result means "do
  // not list". Thus 300 gives nothing and 301 gives 301.
  if (!known) return 0;
  if (*known > kLastReservedFriendId) return known;
  return std::nullopt;
}

std::string NameListFolder() {
  // No separator is added between the two parts, so ResourceRoot has to end with one.
  return ResourceRoot + "prlfile\\";
}

std::string IgnoreListFileName(const std::string& folder, uint32_t characterId) {
  // The precision pads with zeros: id 42 gives tov0000000042.stp. Ten digits hold the largest
  // 32-bit id.
  return folder + Format("tov%.10u.stp", characterId);
}

std::string IgnoreListTextFileName(const std::string& folder, uint32_t characterId) {
  return folder + Format("tov%.10u.txt", characterId);
}

std::string FriendListFileName(const std::string& folder, uint32_t characterId) {
  return folder + Format("tov%.11u.frd", characterId);
}

std::string FriendListTextFileName(const std::string& folder, uint32_t characterId) {
  // The eleventh digit is what keeps this name apart from the ignore list's .txt of the same
  // character.
  return folder + Format("tov%.11u.txt", characterId);
}

TIgnoreListRead ParseIgnoreListFile(const std::vector<uint8_t>& bytes) {
  TIgnoreListRead read;
  const size_t count = EntriesPresent(bytes, kIgnoreEntryBytes, read.complete);
  read.entries.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // Entry 1 starts at 2 + 21 = 23: its id takes bytes 23 to 26, the length byte is 27 and the
    // text starts at 28.
    const size_t at = 2 + i * kIgnoreEntryBytes;
    read.entries.push_back({LeLongAt(bytes, at), FieldText(bytes, at + 4, kNameFieldBytes)});
  }
  return read;
}

TIgnoreListRead ParseIgnoreListText(std::string_view text) {
  TIgnoreListRead read;
  for (const std::string& raw : SplitTextLines(text)) {
    const std::string line = TrimBlanks(raw);
    // The first star separates, so later ones belong to the name: "12*a*b" is id 12 with the name
    // "a*b".
    const size_t star = line.find('*');
    if (star == std::string::npos) continue;
    int32_t id = 0;
    if (!TryTextToInt(std::string_view(line).substr(0, star), id)) {
      read.complete = false;
      break;
    }
    read.entries.push_back({id, Tqo_NoteForm::LeftBytes(std::string_view(line).substr(star + 1),
                                                        static_cast<int32_t>(kNameFieldBytes))});
  }
  return read;
}

std::vector<uint8_t> IgnoreListFileBytes(const std::vector<TIgnoreEntry>& entries) {
  // The count is stored in 16 bits. Without the cap, 65,536 entries would be announced as 0.
  const size_t count = std::min(entries.size(), kMaxEntries);
  std::vector<uint8_t> b;
  b.reserve(2 + count * kIgnoreEntryBytes);
  PutLeWord(b, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    PutLeLong(b, entries[i].id);
    PutField(b, entries[i].name, kNameFieldBytes);
  }
  return b;
}

TFriendListRead ParseFriendListFile(const std::vector<uint8_t>& bytes) {
  TFriendListRead read;
  const size_t count = EntriesPresent(bytes, kFriendEntryBytes, read.complete);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 2 + i * kFriendEntryBytes;
    // Skipped entries leave `complete` as it is, since that flag compares the announced count with
    // the bytes alone.
    if (bytes[at + 3] > kNameFieldBytes) continue;
    std::string name = FieldText(bytes, at + 3, kNameFieldBytes);
    // Trimming serves the test only; the name is kept with its blanks as stored.
    if (TrimBlanks(name).empty()) continue;
    read.entries.push_back(
        {FieldText(bytes, at, kMarkerFieldBytes), std::move(name), LeLongAt(bytes, at + 20)});
  }
  return read;
}

std::vector<std::string> ParseFriendListText(std::string_view text) {
  std::vector<std::string> names;
  for (const std::string& line : SplitTextLines(text)) {
    std::string name = TrimBlanks(line);
    if (!name.empty() && name.size() <= kNameFieldBytes) names.push_back(std::move(name));
  }
  return names;
}

std::vector<uint8_t> FriendListFileBytes(const std::vector<TFriendEntry>& entries) {
  const size_t count = std::min(entries.size(), kMaxEntries);
  std::vector<uint8_t> b;
  b.reserve(2 + count * kFriendEntryBytes);
  PutLeWord(b, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    PutField(b, entries[i].marker, kMarkerFieldBytes);
    PutField(b, entries[i].name, kNameFieldBytes);
    PutLeLong(b, entries[i].id);
    // These bytes fill the entry up to kFriendEntryBytes: 3 + 17 + 4 + 21 = 45. The reader steps
    // over them.
    b.insert(b.end(), 21, 0);
  }
  return b;
}

namespace {

// The whole file, or nothing when it does not exist; a file that exists but cannot be read throws.
std::optional<std::vector<uint8_t>> ListFileBytes(const std::string& name) {
  // An existing file of no bytes gives an empty vector, not nullopt, so the readers do not go on
  // to the older text file.
  if (!FileExists(name)) return std::nullopt;
  return ReadWholeFile(name);
}

std::string_view ListFileText(const std::vector<uint8_t>& bytes) {
  // The view borrows the vector's memory, so the vector must outlive it.
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

TIgnoreListRead ReadIgnoreListFiles(const std::string& folder, uint32_t characterId) {
  try {
    if (auto bytes = ListFileBytes(IgnoreListFileName(folder, characterId)))
      return ParseIgnoreListFile(*bytes);
    if (auto bytes = ListFileBytes(IgnoreListTextFileName(folder, characterId))) {
      return ParseIgnoreListText(ListFileText(*bytes));
    }
  } catch (const Exception&) {
    // An unreadable file reports incomplete, while no file at all ends in the complete empty list
    // below. Callers can tell the two apart by the flag.
    return TIgnoreListRead{{}, false};
  }
  return {};
}

TFriendListRead ReadFriendListFiles(const std::string& folder, uint32_t characterId,
                                    const TPlayerIdOfName& directory) {
  const auto known = [&](const std::string& name) {
    // Calling an empty std::function would throw. Without a directory, names count as unknown and
    // the friends stay listed.
    return directory ? directory(name) : std::optional<int32_t>();
  };
  TFriendListRead read;
  try {
    if (auto bytes = ListFileBytes(FriendListFileName(folder, characterId))) {
      const TFriendListRead file = ParseFriendListFile(*bytes);
      read.complete = file.complete;
      for (const TFriendEntry& entry : file.entries) {
        // The directory's answer serves as a filter here; an id that differs from the stored one
        // does not replace it.
        if (FriendIdToList(known(entry.name))) read.entries.push_back(entry);
      }
    } else if (auto text = ListFileBytes(FriendListTextFileName(folder, characterId))) {
      for (const std::string& name : ParseFriendListText(ListFileText(*text))) {
        if (const std::optional<int32_t> id = FriendIdToList(known(name)))
          read.entries.push_back({"__", name, *id});
      }
    }
  } catch (const Exception&) {
    // Entries added before the exception stay in the result.
    read.complete = false;
  }
  return read;
}

bool SaveNameListFile(const std::string& fileName, const std::vector<uint8_t>& bytes,
                      const std::string& olderTextName) {
  if (FileExists(olderTextName)) DeleteFileNamed(olderTextName);
  try {
    const size_t separator = fileName.find_last_of("\\/");
    // Both kinds of slash are accepted, and a bare file name has no folder to make.
    if (separator != std::string::npos) ForceDirectories(std::string_view(fileName).substr(0, separator));
    TMemoryStream stream{std::vector<uint8_t>(bytes)};
    stream.SaveToFile(fileName);
    return true;
  } catch (const std::exception& e) {
    WriteErrorLog(Format("prlfile %s: %s", fileName.c_str(), e.what()));
    return false;
  }
}
