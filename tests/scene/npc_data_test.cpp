// The NPC data files: both files loaded from the resource root and restored, the second merged into
// the first by id, the search and the id map, and missing or damaged files.
#include "scene/npc_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "platform/message_box.h"
#include "support/error_log_capture.h"
#include "support/npc_file_writer.h"
#include "support/scene_map_writer.h"

namespace {

class NpcDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageBoxCapture = [this](const std::string& text) { boxes.push_back(text); };
  }
  void TearDown() override {
    MessageBoxCapture = nullptr;
    NpcMainTable.Count = NpcSecondTable.Count = 0;
    NpcIndexOfId.fill(0);
  }
  std::vector<uint16_t> MainIds() const {
    std::vector<uint16_t> ids;
    for (size_t i = 1; i <= NpcMainTable.Count; ++i) {
      const uint16_t id = NpcMainTable.Records[i].id;  // a packed field: copied, never bound by reference
      ids.push_back(id);
    }
    return ids;
  }
  SceneResourceRoot root;
  std::vector<std::string> boxes;
};

TEST_F(NpcDataTest, SecondFileReplacesInsertsAndAppendsById) {
  root.Dir().Write("dat/npc3.dat",
                   NpcFileBytes({PlainNpc(10, "guard"), PlainNpc(20, "smith"), PlainNpc(30, "monk")}));
  // The second file's names carry one leading character that the load drops.
  root.Dir().Write("dat/Npc4.Dat", NpcFileBytes({PlainNpc(5, "xbeggar"), PlainNpc(20, "xnew smith"),
                                                 PlainNpc(25, "xfox"), PlainNpc(65535, "xlast")}));
  LoadNpcTable();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(MainIds(), (std::vector<uint16_t>{5, 10, 20, 25, 30, 65535}));
  const NpcRecord& smith = NpcMainTable.Records[NpcIndexOfId[20]];
  EXPECT_EQ(smith.name.str(), "new smith");
  EXPECT_EQ(smith.life, 200);
  EXPECT_EQ(smith.maxLife, 205);
  EXPECT_EQ(smith.figure, 21);
  EXPECT_EQ(smith.sect, 10);
  EXPECT_EQ(smith.alignment, 351);
  EXPECT_EQ(smith.values93[14], 20);
  EXPECT_EQ(smith.pairs[2].second, 7);
  EXPECT_EQ(NpcMainTable.Records[FindNpcRecord(10)].name.str(), "guard");
  EXPECT_EQ(FindNpcRecord(65535), 6);
  EXPECT_EQ(FindNpcRecord(11), 0);
  EXPECT_EQ(NpcIndexOfId[11], 0);
}

TEST_F(NpcDataTest, SearchFindsFirstAndLastOfTablesOfEverySize) {
  for (int32_t count : {1, 14, 15, 16, 10000}) {
    NpcMainTable.Count = static_cast<uint16_t>(count);
    for (int32_t i = 1; i <= count; ++i)
      NpcMainTable.Records[static_cast<size_t>(i)].id = static_cast<uint16_t>(2 * i + 1);
    EXPECT_EQ(FindNpcRecord(3), 1) << count;
    EXPECT_EQ(FindNpcRecord(static_cast<uint16_t>(2 * count + 1)), count) << count;
    EXPECT_EQ(FindNpcRecord(static_cast<uint16_t>(count + (count % 2 == 0 ? 1 : 0) + 1)), 0) << count;
    for (int32_t i = 1; i <= count; i += 97) {
      ASSERT_EQ(FindNpcRecord(static_cast<uint16_t>(2 * i + 1)), i) << count;
    }
  }
}

TEST_F(NpcDataTest, MergeDropsWhatAFullTableCannotHold) {
  NpcMainTable.Count = 10000;
  for (size_t i = 1; i <= 10000; ++i) NpcMainTable.Records[i].id = static_cast<uint16_t>(2 * i);
  NpcSecondTable.Count = 2;
  NpcSecondTable.Records[1] = PlainNpc(3, "new");
  NpcSecondTable.Records[2] = PlainNpc(4, "same");
  MergeNpcTables();
  EXPECT_EQ(NpcMainTable.Count, 10000);
  EXPECT_EQ(NpcMainTable.Records[2].name.str(), "same");
  EXPECT_EQ(NpcMainTable.Records[10000].id, 20000);
}

TEST_F(NpcDataTest, MissingAndDamagedFilesAreRefused) {
  struct Case {
    const char* name;
    std::string npc3;  // empty: no file
    std::string box;   // as the box shows it (the traditional interface of the tests)
    size_t count;
  };
  const std::string good = NpcFileBytes({PlainNpc(10, "guard")});
  const std::vector<Case> cases{
      {"missing", "", "Npc3.Dat檔不存在", 0},
      // A tail shorter than a record is no record: the whole records before it are read.
      {"cut record", good.substr(0, good.size() - 1), "", 0},
      {"whole records and a tail", good + "xy", "", 1},
      {"no records", std::string(1, 'x'), "Npc3.Dat讀檔錯誤", 0},
      {"too many records", std::string(237 * 10002, '\0'), "Npc3.Dat讀檔錯誤", 0},
      {"whole", good, "", 1},
  };
  for (const Case& c : cases) {
    boxes.clear();
    ErrorLogCapture log;
    if (!c.npc3.empty()) root.Dir().Write("dat/NPC3.DAT", c.npc3);
    LoadNpcData(0);
    ASSERT_GE(boxes.size(), 1u) << c.name;  // Npc4.Dat is always missing here
    EXPECT_EQ(boxes.size(), c.box.empty() ? 1u : 2u) << c.name;
    if (!c.box.empty()) {
      EXPECT_EQ(boxes[0], c.box) << c.name;
    }
    EXPECT_EQ(NpcMainTable.Count, c.count) << c.name;
    const bool refused = c.box.find("讀檔錯誤") != std::string::npos;
    EXPECT_EQ(log.Text().find("Npc3.Dat refused") != std::string::npos, refused) << c.name;
  }
}

}  // namespace
