// The seeds of the fuzz target table_game_family are the body writers' bytes, each for the table its
// body belongs to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/streams.h"
#include "support/table_game_seeds.h"

namespace {

TEST(TableGameFamilySeeds, TheSeedFolderHoldsEveryWriterBody) {
  const char* source = std::getenv("JICHUAN_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "run through ctest, which names the source folder";
  const std::string folder = std::string(source) + "/fuzz/seeds/table_game_family/";
  for (const TableGameSeed& seed : TableGameFamilySeeds()) {
    SCOPED_TRACE(seed.name);
    ASSERT_TRUE(std::filesystem::exists(folder + seed.name));
    const std::vector<uint8_t> bytes = ReadWholeFile(folder + seed.name);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), seed.bytes);
  }
}

}  // namespace
