// The seeds of the fuzz targets team_battle_family (the body writers' bodies of 252) and team_battle_data
// (the two data files, whole and cut short, behind the byte that chooses the file).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/streams.h"
#include "support/battle_team_bodies.h"
#include "support/team_battle_data_writer.h"

namespace {

// The chooser byte is added as a char, because a string literal holding only a zero byte would
// read as an empty C string and put nothing in front. Byte 0 goes before the hero file, byte 1
// before the notes.
std::vector<std::pair<std::string, std::string>> TeamBattleDataSeeds() {
  return {{"heroes", '\0' + TeamHeroDefinitionsFile()},
          {"heroes-cut", '\0' + TeamHeroDefinitionsFile(kTeamHeroFileBytes - 1)},
          {"notes", '\1' + TeamSkillNotesFile()},
          {"notes-cut", '\1' + TeamSkillNotesFile(kTeamNoteFileBytes - 1)}};
}

// A missing file ends the check of this folder, since ASSERT returns from the helper, while
// differing bytes are reported and the loop goes on. Files in the folder that no seed names go
// unnoticed.
void ExpectSeedFolder(const std::string& target,
                      const std::vector<std::pair<std::string, std::string>>& seeds) {
  const char* source = std::getenv("JICHUAN_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "run through ctest, which names the source folder";
  const std::string folder = std::string(source) + "/fuzz/seeds/" + target + "/";
  for (const auto& [name, bytes] : seeds) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(std::filesystem::exists(folder + name));
    const std::vector<uint8_t> held = ReadWholeFile(folder + name);
    EXPECT_EQ(std::string(held.begin(), held.end()), bytes);
  }
}

TEST(TeamBattleFamilySeeds, TheSeedFoldersHoldEveryWriterBody) {
  std::vector<std::pair<std::string, std::string>> family;
  for (const auto& [name, body] : TeamBattleWriterBodies()) {
    family.emplace_back(name, body.Bytes());
    // A body of one byte or none gets no -cut seed, so the folder need not hold one.
    if (body.Size() > 1) family.emplace_back(name + "-cut", body.Cut(1));
  }
  ExpectSeedFolder("team_battle_family", family);
  ExpectSeedFolder("team_battle_data", TeamBattleDataSeeds());
}

}  // namespace
