// The friends file as the name input reads it.
#include "features/organisations/friends_file.h"

#include "common/le_bytes.h"
#include "common/text_utils.h"
#include "hud/name_list_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

constexpr size_t kNameAt = 3;

}  // namespace

TFriendNames ReadFriendNamesFile(std::span<const uint8_t> bytes) {
  TFriendNames read;
  if (bytes.size() < 2) {
    read.complete = bytes.empty();
    return read;
  }
  const size_t announced = static_cast<size_t>(bytes[0] | (bytes[1] << 8));
  const size_t present = (bytes.size() - 2) / kFriendEntryBytes;
  read.complete = announced <= present;
  const size_t count = std::min(announced, present);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 2 + i * kFriendEntryBytes + kNameAt;
    const size_t length = bytes[at];
    if (length == 0 || length > kNameFieldBytes) continue;
    read.names.emplace_back(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
  }
  return read;
}

TFriendNames ReadFriendNamesText(std::string_view text) {
  TFriendNames read;
  for (const std::string& line : SplitTextLines(text)) {
    if (line.empty() || line.size() > kNameFieldBytes) continue;
    std::string name = TrimBlanks(line);
    if (!name.empty()) read.names.push_back(std::move(name));
  }
  return read;
}

TFriendNames LoadFriendNames(uint32_t characterId) {
  const std::string folder = NameListFolder();
  const std::string binaryName = FriendListFileName(folder, characterId);
  const std::string textName = FriendListTextFileName(folder, characterId);
  try {
    if (FileExists(binaryName)) return ReadFriendNamesFile(ReadWholeFile(binaryName));
    if (FileExists(textName)) {
      const std::vector<uint8_t> bytes = ReadWholeFile(textName);
      return ReadFriendNamesText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
  } catch (const EInOutError&) {
    return TFriendNames{{}, false};
  }
  return {};
}
