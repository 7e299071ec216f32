// The resource roots and the move of old data folders into the shared folder.
#include "media/resource_root.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/test_dirs.h"

// Covers how a program folder is split into a resource root and a client root, and how files of
// the data folders move from the client root to the resource root. Both roots are the globals
// ResourceRoot and ClientRoot, so the tests that change them save the old values and put them
// back. The migration tests point both at a scratch folder, write files, call MigrateDataFolders
// once and look at what lies where.
TEST(ResourceRoots, SharedAndClientFoldersBesideTheRarirFolder) {
  // With a rarir folder in the path, the part before it gets share or rarir appended:
  // /opt/Game/rarir/bin/ gives /opt/Game/share/ and /opt/Game/rarir/, so bin is dropped. The first
  // row shows that RariR matches too and comes back in lower case. Without such a folder both
  // roots equal the program folder.
  struct Case {
    const char* program;
    const char* resource;
    const char* client;
  } cases[] = {
      {"D:\\Game\\RariR\\", "D:\\Game\\share\\", "D:\\Game\\rarir\\"},
      {"D:\\Game\\Client\\", "D:\\Game\\Client\\", "D:\\Game\\Client\\"},
      {"/opt/Game/rarir/bin/", "/opt/Game/share/", "/opt/Game/rarir/"},
      {"/home/u/game/", "/home/u/game/", "/home/u/game/"},
  };
  for (const Case& c : cases) {
    ResourceRoots roots = ComputeResourceRoots(c.program);
    EXPECT_EQ(roots.resourceRoot, c.resource) << c.program;
    EXPECT_EQ(roots.clientRoot, c.client) << c.program;
  }
}

TEST(ResourceRoots, StartUpUsesTheProgramFolder) {
  std::string savedResource = ResourceRoot, savedClient = ClientRoot;
  InitResourceRoots();
  // Computed from the running program's own folder, so the check holds wherever the test binary
  // lies.
  ResourceRoots expected = ComputeResourceRoots(ProgramFolder());
  EXPECT_EQ(ResourceRoot, expected.resourceRoot);
  EXPECT_EQ(ClientRoot, expected.clientRoot);
  ClearResourceRoots();
  EXPECT_TRUE(ResourceRoot.empty() && ClientRoot.empty());
  ResourceRoot = savedResource;
  ClientRoot = savedClient;
}

class MigrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedResource_ = ResourceRoot;
    savedClient_ = ClientRoot;
    // Both roots end in a slash, as those of ComputeResourceRoots do.
    ResourceRoot = dir_ / "share/";
    ClientRoot = dir_ / "RariR/";
  }
  void TearDown() override {
    ResourceRoot = savedResource_;
    ClientRoot = savedClient_;
  }
  ScratchDir dir_;
  std::string savedResource_, savedClient_;
};

TEST_F(MigrationTest, MovesFilesOfTheDataFoldersAndRemovesEmptiedFolders) {
  dir_.Write("RariR/dat/Effect.dat", "new effect");
  dir_.Write("share/dat/Effect.dat", "old effect");
  dir_.Write("share/dat/Other.dat", "kept");
  dir_.Write("RariR/pic/menu.mrg", "menu");
  // Creates share/pic, since a data folder without a counterpart under share is not moved.
  dir_.Write("share/pic/keep", "");
  dir_.Write("RariR/font/ab", "two-letter name");  // too short: neither copied nor deleted
  dir_.Write("share/font/keep", "");
  dir_.Write("RariR/sound/sub/deep.wav", "in a subfolder");  // not a file of the folder itself
  dir_.Write("share/sound/keep", "");
  dir_.Write("RariR/role/a.rol", "no shared folder");  // the copy fails: the source stays
  dir_.Write("RariR/music/a.mp3", "not a data folder");

  MigrateDataFolders();

  EXPECT_EQ(dir_.Read("share/dat/Effect.dat"), "new effect");
  EXPECT_EQ(dir_.Read("share/dat/Other.dat"), "kept");
  EXPECT_FALSE(DirectoryExists(dir_ / "RariR/dat"));
  EXPECT_EQ(dir_.Read("share/pic/menu.mrg"), "menu");
  EXPECT_FALSE(DirectoryExists(dir_ / "RariR/pic"));
  EXPECT_EQ(dir_.Read("RariR/font/ab"), "two-letter name");
  EXPECT_FALSE(FileExists(dir_ / "share/font/ab"));
  EXPECT_EQ(dir_.Read("RariR/sound/sub/deep.wav"), "in a subfolder");
  EXPECT_EQ(dir_.Read("RariR/role/a.rol"), "no shared folder");
  EXPECT_EQ(dir_.Read("RariR/music/a.mp3"), "not a data folder");
}

TEST_F(MigrationTest, NothingMovesOutsideARarirFolder) {
  ClientRoot = dir_ / "Client/";
  dir_.Write("Client/dat/Effect.dat", "stays");
  // Makes the target folder exist, so only the client folder's name can be the reason that nothing
  // moves.
  dir_.Write("share/dat/keep", "");
  MigrateDataFolders();
  EXPECT_EQ(dir_.Read("Client/dat/Effect.dat"), "stays");
  EXPECT_FALSE(FileExists(dir_ / "share/dat/Effect.dat"));
}
