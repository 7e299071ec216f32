// The per-character music file writer.
#include "support/music_settings_writer.h"

#include <utility>
#include <vector>

#include "common/format.h"
#include "platform/files.h"
#include "platform/streams.h"

// Builds a 22-byte image in memory and saves it, creating the folder first. The file name is
// appended directly to `folder`, so that must end with a path separator.
void WriteMusicSettingsFile(const std::string& folder, uint32_t characterId, uint8_t chosen,
                            const std::string& name, uint8_t lengthByte) {
  std::vector<uint8_t> bytes{chosen, lengthByte};
  // Bytes past the name's end become zero.
  for (size_t i = 0; i < 20; ++i) bytes.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
  ForceDirectories(folder);
  TMemoryStream(std::move(bytes)).SaveToFile(folder + "music" + Format("%u", characterId) + ".set");
}
