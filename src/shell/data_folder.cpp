// The start-up's check that the game's data folder is there at all.
#include "shell/data_folder.h"

#include "common/format.h"
#include "media/resource_root.h"
#include "platform/files.h"

namespace {

// The folders of a game installation; a data folder holds one of them at least.
constexpr const char* kGameDataFolders[] = {"dat", "pic", "font", "role"};

}  // namespace

std::string MissingDataFolderText() {
  std::string names;
  for (const char* folder : kGameDataFolders) {
    if (DirectoryExists(ResourceRoot + folder)) return {};
    names += names.empty() ? folder : std::string(", ") + folder;
  }
  // A missing file of a present installation is named by the reader that needs it; a folder without any
  // of the data folders is no installation, and each reader's own refusal would only puzzle the user.
  return Format(
      "No game data: the data folder %s holds none of the game's folders (%s). The client looks for its "
      "data in the folder share beside its program folder when that folder is named rarir (as in "
      "build/demo/share and build/demo/rarir), else in the folder of the program itself. The game's data "
      "is not part of the client; scripts/demo writes a small installation into build/demo/ and starts "
      "the client on it.",
      ResourceRoot.c_str(), names.c_str());
}
