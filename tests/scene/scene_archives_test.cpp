// The scene objects' archives: a missing one kept between world entries only while its folder stays
// unchanged, a readable one never kept.
#include "scene/scene_archives.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "media/mrg_file.h"
#include "support/mrg_writer.h"
#include "support/scene_map_writer.h"

namespace {

// One run, since the folder must settle (a few whole seconds) before anything is kept: a missing
// archive given back serves the next opening; a file made in its folder since is read at once (within a
// construction's scope too); a readable archive given back comes back as a new one.
TEST(SceneArchives, KeptMissingArchiveGivesWayToTheFileMadeSince) {
  SceneResourceRoot root;
  root.Dir().Write("pic/Other.mrg", MakeMrgArchive({{"one", "first"}}));
  std::this_thread::sleep_for(std::chrono::milliseconds(4100));

  std::unique_ptr<Tqo_MrgFile> missing = OpenSceneArchive("pic\\A.mrg");
  ASSERT_FALSE(missing->Readable());
  const Tqo_MrgFile* first = missing.get();
  KeepSceneArchive(std::move(missing));
  missing = OpenSceneArchive("pic\\A.mrg");
  EXPECT_EQ(missing.get(), first);
  EXPECT_FALSE(missing->Readable());
  KeepSceneArchive(std::move(missing));

  root.Dir().Write("pic/a.mrg", MakeMrgArchive({{"two", "second"}}));
  {
    const TSceneArchiveScope scope;
    std::unique_ptr<Tqo_MrgFile> found = OpenSceneArchive("pic\\A.mrg");
    ASSERT_TRUE(found->Readable());
    EXPECT_GE(found->IndexOfName("two"), 0);
    KeepSceneArchive(std::move(found));
  }

  std::unique_ptr<Tqo_MrgFile> other = OpenSceneArchive("pic\\Other.mrg");
  char buffer[3];
  ASSERT_EQ(other->ReadNext(other->IndexOfName("one"), buffer, 3), 3);
  std::vector<std::unique_ptr<Tqo_MrgFile>> family;
  family.push_back(std::move(other));
  KeepSceneArchives(family);
  EXPECT_TRUE(family.empty());
  other = OpenSceneArchive("pic\\Other.mrg");
  EXPECT_EQ(other->EntryPosition(other->IndexOfName("one")), 0);
}

}  // namespace
