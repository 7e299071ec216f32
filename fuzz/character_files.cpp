// Fuzz target of the per-character files under prlfile\: the input's first byte chooses the file (low
// four bits: the main file gn3<id>.prl, bk<id>.txt, Die<id>.note, Killer<id>.note, music<id>.set,
// Menu<id>.set, the block list tov<id>.stp, the friend list tov<id>.frd, the old list tov<id>.txt; bit 4:
// a remembered password), the rest is the file. The settings are loaded, checked and saved, three times
// over: the last two saves must write the same files (all but the Menu file, whose switches are stored
// inverted on each load).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "fuzz_check.h"
#include "media/resource_root.h"
#include "platform/streams.h"
#include "shell/game_set.h"
#include "support/test_dirs.h"

namespace {

constexpr uint32_t kId = 4321;

// The files below the folder with their bytes.
std::map<std::string, std::vector<uint8_t>> FilesIn(const std::string& folder) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
  }
  return files;
}

void CheckLoaded(const Tqo_GameSet& set, size_t fileSize) {
  Check(set.CurrentRow >= 1 && set.CurrentRow <= Tqo_GameSet::kShortcutRows);
  Check(set.DeathNotes.size() <= Tqo_GameSet::kMaxNotes && set.KillerNotes.size() <= Tqo_GameSet::kMaxNotes);
  for (const auto* notes : {&set.DeathNotes, &set.KillerNotes}) {
    for (const std::string& note : *notes) Check(note.size() <= 255);
  }
  Check(set.FriendNames.size() == set.FriendTags.size() && set.FriendNames.size() == set.FriendValues.size());
  Check(set.FriendNames.size() <= fileSize && set.BlockList.size() <= fileSize);
  for (const std::string& tag : set.FriendTags) Check(tag.size() <= 2);
  Check(MusicChoice.name.size() <= 20);
  Check(PanelLayout.panelMode == 0 || PanelLayout.panelMode == 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  if (size == 0) return 0;
  ResourceRoot = dir.Path();
  const std::string folder = dir.Path() + "prlfile/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string id10 = Format("%.10u", kId);
  const std::string names[] = {
      "gn3" + id10 + ".prl",     "bk" + id10 + ".txt",        "Die" + id10 + ".note",
      "Killer" + id10 + ".note", Format("music%u.set", kId),  Format("Menu%u.set", kId),
      "tov" + id10 + ".stp",     Format("tov%.11u.frd", kId), "tov" + id10 + ".txt"};
  const std::string& name = names[(data[0] & 0x0F) % std::size(names)];
  dir.Write("prlfile/" + name, std::string(reinterpret_cast<const char*>(data + 1), size - 1));

  MusicChoice = {};
  PanelLayout = {};
  // Names of odd length are known players: those of a value up to 300 are left out of the friend list.
  GameSetHooks.knownPlayerValue = [](const std::string& player) -> std::optional<int32_t> {
    if (player.size() % 2 == 0) return std::nullopt;
    return static_cast<int32_t>(player.size() * 50);
  };
  const std::string prlFolder = ResourceRoot + "prlfile\\";
  const std::string mainFile = MainSettingsFileName(prlFolder, kId);
  const bool passwordRemembered = (data[0] & 0x10) != 0;

  // What one load makes of a saved file may still change on the next (a main file that could not be read
  // leaves the creation values, which a load of their save then puts right): the second and third
  // saves must agree.
  std::map<std::string, std::vector<uint8_t>> saved[3];
  for (auto& files : saved) {
    Tqo_GameSet set;
    set.Load(mainFile, prlFolder, kId, passwordRemembered);
    CheckLoaded(set, size);
    set.BuildDiscardList();
    Check(set.Save(mainFile));
    files = FilesIn(folder);
    files.erase(names[5]);
  }
  Check(saved[1] == saved[2]);

  GameSetHooks = TGameSetHooks{};
  MusicChoice = {};
  PanelLayout = {};
  return 0;
}
