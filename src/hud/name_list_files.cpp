// The name-list files of a character: file names, the binary and text readers, and the writers.
#include "hud/name_list_files.h"

#include <algorithm>

#include "common/format.h"
#include "common/le_bytes.h"
#include "common/text_utils.h"
#include "hud/note_form.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

constexpr size_t kMaxEntries = 0xFFFF;

// A length byte and its text, read within a field of `field` text bytes that starts at `at`.
std::string FieldText(const std::vector<uint8_t>& b, size_t at, size_t field) {
  const size_t length = std::min<size_t>(b[at], field);
  return std::string(reinterpret_cast<const char*>(b.data() + at + 1), length);
}

// The text cut to the field on a character boundary, its length byte, and zeros for the rest.
void PutField(std::vector<uint8_t>& b, std::string_view text, size_t field) {
  const std::string cut = Tqo_NoteForm::LeftBytes(text, static_cast<int32_t>(field));
  b.push_back(static_cast<uint8_t>(cut.size()));
  b.insert(b.end(), cut.begin(), cut.end());
  b.insert(b.end(), field - cut.size(), 0);
}

// The count announced and the entries of `entryBytes` that follow it in full.
size_t EntriesPresent(const std::vector<uint8_t>& bytes, size_t entryBytes, bool& complete) {
  if (bytes.size() < 2) {
    complete = bytes.empty();
    return 0;
  }
  const size_t announced = LeWordAt(bytes, 0);
  const size_t present = (bytes.size() - 2) / entryBytes;
  complete = announced <= present;
  return std::min(announced, present);
}

}  // namespace

std::string NameListFolder() {
  const std::string folder = ResourceRoot + "prlfile\\";
  return DirectoryExists(folder) ? folder : std::string();
}

std::string IgnoreListFileName(const std::string& folder, uint32_t characterId) {
  return folder + Format("tov%.10u.stp", characterId);
}

std::string IgnoreListTextFileName(const std::string& folder, uint32_t characterId) {
  return folder + Format("tov%.10u.txt", characterId);
}

std::string FriendListFileName(const std::string& folder, uint32_t characterId) {
  return folder + Format("tov%.11u.frd", characterId);
}

std::string FriendListTextFileName(const std::string& folder, uint32_t characterId) {
  return folder + Format("tov%.11u.txt", characterId);
}

TIgnoreListRead ParseIgnoreListFile(const std::vector<uint8_t>& bytes) {
  TIgnoreListRead read;
  const size_t count = EntriesPresent(bytes, kIgnoreEntryBytes, read.complete);
  read.entries.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 2 + i * kIgnoreEntryBytes;
    read.entries.push_back({LeLongAt(bytes, at), FieldText(bytes, at + 4, kNameFieldBytes)});
  }
  return read;
}

TIgnoreListRead ParseIgnoreListText(std::string_view text) {
  TIgnoreListRead read;
  for (const std::string& line : SplitTextLines(text)) {
    if (line.empty()) continue;
    const size_t star = line.find('*');
    int32_t id = 0;
    if (star == std::string::npos || !TryTextToInt(std::string_view(line).substr(0, star), id)) {
      read.complete = false;
      break;
    }
    read.entries.push_back({id, Tqo_NoteForm::LeftBytes(std::string_view(line).substr(star + 1),
                                                        static_cast<int32_t>(kNameFieldBytes))});
  }
  return read;
}

std::vector<uint8_t> IgnoreListFileBytes(const std::vector<TIgnoreEntry>& entries) {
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

std::vector<TFriendEntry> ParseFriendListFile(const std::vector<uint8_t>& bytes) {
  bool complete = true;
  const size_t count = EntriesPresent(bytes, kFriendEntryBytes, complete);
  std::vector<TFriendEntry> entries;
  entries.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 2 + i * kFriendEntryBytes;
    entries.push_back({FieldText(bytes, at, kMarkerFieldBytes), FieldText(bytes, at + 3, kNameFieldBytes),
                       LeLongAt(bytes, at + 20)});
  }
  return entries;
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
    b.insert(b.end(), 21, 0);
  }
  return b;
}
