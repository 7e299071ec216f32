// The friends file as the name input reads it.
#include "features/organisations/friends_file.h"

#include "hud/name_list_files.h"

namespace {

TFriendNames NamesOf(const TFriendListRead& read) {
  TFriendNames names{{}, read.complete};
  for (const TFriendEntry& entry : read.entries) names.names.push_back(entry.name);
  return names;
}

}  // namespace

TFriendNames ReadFriendNamesFile(std::span<const uint8_t> bytes) {
  return NamesOf(ParseFriendListFile(std::vector<uint8_t>(bytes.begin(), bytes.end())));
}

TFriendNames ReadFriendNamesText(std::string_view text) {
  return TFriendNames{ParseFriendListText(text), true};
}

TFriendNames LoadFriendNames(uint32_t characterId) {
  // Without a directory every name is taken: the name input marks and filters them itself.
  return NamesOf(ReadFriendListFiles(NameListFolder(), characterId, nullptr));
}
