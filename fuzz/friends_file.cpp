// Fuzz target of the friends file as the name input reads it: the first byte chooses the .frd form or
// the older text form; the rest is the file. No read may pass the bytes; every name read is 1 to 16
// bytes, the .frd names come from whole records only, and the text names are trimmed.
#include <cstdint>
#include <span>
#include <string_view>

#include "features/organisations/friends_file.h"
#include "fuzz_check.h"
#include "hud/name_list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  TFriendNames read;
  if (data[0] % 2 == 0) {
    read = ReadFriendNamesFile(bytes);
    const size_t records = bytes.size() < 2 ? 0 : (bytes.size() - 2) / kFriendEntryBytes;
    Check(read.names.size() <= records);
    if (bytes.size() >= 2) Check(read.complete == (size_t{bytes[0]} + (size_t{bytes[1]} << 8) <= records));
  } else {
    read = ReadFriendNamesText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    Check(read.complete);
    for (const std::string& name : read.names) {
      Check(static_cast<uint8_t>(name.front()) > ' ' && static_cast<uint8_t>(name.back()) > ' ');
    }
  }
  for (const std::string& name : read.names) Check(!name.empty() && name.size() <= kNameFieldBytes);
  return 0;
}
