// Fuzz target of the per-character name lists: the first byte chooses the ignore list (.stp), its older
// text form (.txt), the friend list (.frd) or its older text form; the rest is the file. No read may pass
// the bytes; names stay within their 16 bytes; what is read is written and read again, and a second
// write gives the same bytes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "hud/name_list_files.h"

namespace {

void CheckIgnoreRound(const TIgnoreListRead& read, size_t inputBytes) {
  Check(read.entries.size() <= inputBytes);
  for (const TIgnoreEntry& entry : read.entries) Check(entry.name.size() <= kNameFieldBytes);
  const std::vector<uint8_t> written = IgnoreListFileBytes(read.entries);
  Check(written.size() == 2 + read.entries.size() * kIgnoreEntryBytes);
  const TIgnoreListRead again = ParseIgnoreListFile(written);
  Check(again.complete && again.entries.size() == read.entries.size());
  for (size_t i = 0; i < read.entries.size(); ++i) Check(again.entries[i].id == read.entries[i].id);
  Check(IgnoreListFileBytes(again.entries) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::vector<uint8_t> bytes(data + 1, data + size);
  switch (data[0] % 4) {
    case 0: {
      const TIgnoreListRead read = ParseIgnoreListFile(bytes);
      Check(bytes.size() < 2 ||
            read.complete == (read.entries.size() == static_cast<size_t>(bytes[0] | (bytes[1] << 8))));
      CheckIgnoreRound(read, bytes.size());
      break;
    }
    case 1:
      CheckIgnoreRound(
          ParseIgnoreListText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
          bytes.size());
      break;
    case 2: {
      const TFriendListRead read = ParseFriendListFile(bytes);
      Check(read.entries.size() * kFriendEntryBytes <= bytes.size());
      for (const TFriendEntry& entry : read.entries) {
        Check(!entry.name.empty() && entry.name.size() <= kNameFieldBytes && entry.marker.size() <= 2);
      }
      // A name cut on a character boundary by the writer may come back shorter or (blank) not at all;
      // from the second write on the file stays the same.
      const TFriendListRead again = ParseFriendListFile(FriendListFileBytes(read.entries));
      Check(again.complete && again.entries.size() <= read.entries.size());
      const std::vector<uint8_t> written = FriendListFileBytes(again.entries);
      Check(FriendListFileBytes(ParseFriendListFile(written).entries) == written);
      break;
    }
    default:
      for (const std::string& name :
           ParseFriendListText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        Check(!name.empty() && name.size() <= kNameFieldBytes);
        Check(static_cast<uint8_t>(name.front()) > ' ' && static_cast<uint8_t>(name.back()) > ' ');
      }
      break;
  }
  return 0;
}
