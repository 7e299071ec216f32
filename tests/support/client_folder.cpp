// The client installation of the start-up tests.
#include "support/client_folder.h"

#include <filesystem>
#include <fstream>

#include "common/day_login_table.h"
#include "common/effect_table.h"
#include "common/format.h"
#include "common/language.h"
#include "common/move_map_table.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "support/art_table_writers.h"
#include "support/glyph_file_writer.h"
#include "support/item_file_writer.h"
#include "support/mrg_writer.h"
#include "support/npc_file_writer.h"
#include "support/role_fixtures.h"
#include "support/table_writers.h"
#include "support/wav_writer.h"

// Sets up a scratch client installation and points process-wide state at it: the clock source, the
// machine facts, the two root paths and the message-box hooks. The constructor saves the roots and
// machine facts before changing them, then writes the data files; the destructor restores what was
// saved. The clock source and the hooks go back to null, not to an earlier value, so two of these
// objects must not overlap in time. Tests adjust the result afterwards through the program-file
// and archive-size methods.
ClientFolder::ClientFolder()
    : clock(std::make_unique<FakeClock>()),
      savedResourceRoot_(ResourceRoot),
      savedClientRoot_(ClientRoot),
      savedMachine_(Machine()) {
  SetClockSource(clock.get());
  Machine().headless = true;
  Machine().freeVideoMemoryKb = 6000;
  Machine().physicalMemoryBytes = uint64_t{1} << 30;
  // Message boxes then carry GB texts unconverted, as the tests write them.
  Machine().startupLocale = 0x0804;
  // Comes after the locale is set so that the detection works from the test's value; the
  // destructor repeats it after restoring the machine facts.
  DetectSimplifiedLocale();
  ResourceRoot = dir.Path();
  ClientRoot = ProgramFolder();
  MessageBoxCapture = [this](const std::string& utf8) { messages.push_back(utf8); };
  // Reads `answer` when a question is shown, so a test can change the choice between two
  // questions. Both hooks capture this object's address.
  MessageBoxAnswer = [this](const std::string&, const std::vector<std::string>&) { return answer; };

  WriteClientInstallation(dir, ProgramFolder());
}

ClientFolder::~ClientFolder() {
  MessageBoxAnswer = nullptr;
  MessageBoxCapture = nullptr;
  ResourceRoot = savedResourceRoot_;
  ClientRoot = savedClientRoot_;
  Machine() = savedMachine_;
  DetectSimplifiedLocale();
  // Unhooks the clock while it still exists: the owning member is destroyed right after this body.
  SetClockSource(nullptr);
}

void ClientFolder::WriteProgramFile(const std::string& name, const std::string& bytes) const {
  dir.Write("rarir/" + name, bytes);
}

void ClientFolder::SetExpansionSize(const std::string& archive, int64_t bytes) const {
  SetExpansionArchiveSize(ProgramFolder(), archive, bytes);
}

void WriteClientInstallation(const ScratchDir& resources, const std::string& programFolder) {
  WriteFixtureGlyphFiles(resources, 0);
  resources.Write("dat/Effect.dat", TableFileBytes(std::vector<EffectTableRecord>{MakeEffectRecord(1)}));
  resources.Write("dat/DayLoginItem.dat",
                  TableFileBytes(std::vector<DayLoginRecord>{MakeDayLoginRecord(1, 10, 1)}));
  resources.Write("dat/item3.dat", SampleItemFile());
  // The automation panel's destinations: one heading with one place under it.
  resources.Write("dat/PlugIn_MoveMap.dat", TableFileBytes(std::vector<MoveMapRecord>{
                                                MakeMoveMapRecord(true, GB("城镇"), 0, 0, 0),
                                                MakeMoveMapRecord(false, GB("洛阳"), 12, 300, 400)}));
  resources.Write("dat/Npc3.Dat", NpcFileBytes({PlainNpc(101, "Guard"), PlainNpc(205, "Smith")}));
  resources.Write("dat/Npc4.Dat", NpcFileBytes({PlainNpc(150, "xInnkeeper")}));
  RoleDataFixture{}.Write(resources.Path());
  resources.Write("pic/menu.mrg", MakeMrgArchive({}));
  resources.Write("pic/mask.mrg", MakeMrgArchive({}));
  WriteArtTables(resources);
  WriteSoundArchives(resources, {});
  // The program folder is passed separately and may not exist yet; an existing folder is no error
  // here.
  std::filesystem::create_directories(programFolder);
  SetExpansionArchiveSize(programFolder, "npc31", 36000000);
  SetExpansionArchiveSize(programFolder, "npc32", 30000000);
}

// The trailing separator matters: "/t/rarir/" loses first its empty last part, then "rarir",
// giving "/t/share/role/npc31.mrg". Without it the path would end up one folder too high.
void SetExpansionArchiveSize(const std::string& programFolder, const std::string& archive, int64_t bytes) {
  // The start-up looks in share/role/ below the program folder without its last six characters ("rarir/").
  const std::filesystem::path name =
      std::filesystem::path(programFolder).parent_path().parent_path() / "share/role" / (archive + ".mrg");
  std::filesystem::create_directories(name.parent_path());
  // Creates an empty file, closed at once, because resize_file needs an existing one.
  if (!std::filesystem::exists(name)) std::ofstream(name, std::ios::binary);
  // Grows the file with zeros or cuts it, so a later call replaces the earlier size. A negative
  // size would be cast to a huge one.
  std::filesystem::resize_file(name, static_cast<uintmax_t>(bytes));
}
