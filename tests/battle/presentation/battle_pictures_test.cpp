// The battle pictures and the random table: whole records only, a longer file cut to the table, the
// pictures made in their order from the battle archives, the creatures made once until freed.
#include "battle/presentation/battle_pictures.h"

#include <gtest/gtest.h>

#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "services/battle_services.h"
#include "support/battle_file_writer.h"
#include "support/battle_test_director.h"
#include "support/error_log_capture.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"

namespace {

// A picture that tells which archive held its name.
class PictureFromArchive final : public TBattlePicture {
 public:
  explicit PictureFromArchive(std::string archive) : Archive(std::move(archive)) {}
  std::string Archive;
};

struct BattlePicturesFixture : ::testing::Test {
  ScratchDir dir;
  std::string savedRoot = ResourceRoot;
  TBattlePictureMaker savedMaker = MakeBattlePicture;
  std::vector<std::string> asked;
  TBattlePictures pictures;

  void SetUp() override {
    ResourceRoot = dir.Path();
    MakeBattlePicture = [this](const std::string& name, const std::vector<Tqo_MrgFile*>& open) {
      asked.push_back(name);
      EXPECT_EQ(open.size(), kBattleArchiveCount) << "each battle archive at its place, null when closed";
      for (Tqo_MrgFile* archive : open)
        if (archive != nullptr && archive->IndexOfName(name) >= 0)
          return std::make_unique<PictureFromArchive>(archive->FileName());
      return std::unique_ptr<PictureFromArchive>();
    };
  }
  void TearDown() override {
    ResourceRoot = savedRoot;
    MakeBattlePicture = savedMaker;
  }
};

TEST_F(BattlePicturesFixture, TheRandomTableTakesWholeRecordsAndAtMostTwoHundredFiftySix) {
  // 300 bytes: one record, the partial second is not read.
  dir.Write("FightDat/RandomTab.Dat", MakeRandomTable(300));
  pictures.LoadRandomTable();
  EXPECT_EQ(pictures.RandomTableByte(0, 255), RandomTableFixtureByte(255));
  EXPECT_EQ(pictures.RandomTableByte(1, 0), 0);
  // 257 records and a bit: the table fills, the rest is ignored with one line.
  ErrorLogCapture log;
  dir.Write("FightDat/RandomTab.Dat", MakeRandomTable(257 * 256 + 10));
  pictures.LoadRandomTable();
  EXPECT_EQ(pictures.RandomTableByte(255, 255), RandomTableFixtureByte(65535));
  EXPECT_EQ(pictures.RandomTableByte(1, 0), RandomTableFixtureByte(256));
  EXPECT_NE(log.Text().find("RandomTab.Dat holds 257 records"), std::string::npos) << log.Text();
  // Outside the square: 0. A missing file keeps the table.
  EXPECT_EQ(pictures.RandomTableByte(256, 0), 0);
  EXPECT_EQ(pictures.RandomTableByte(0, -1), 0);
  ASSERT_TRUE(DeleteFileNamed(dir / "FightDat/RandomTab.Dat"));
  pictures.LoadRandomTable();
  EXPECT_EQ(pictures.RandomTableByte(255, 255), RandomTableFixtureByte(65535));
}

TEST_F(BattlePicturesFixture, PicturesAreMadeInTheirOrderFromTheBattleArchivesAndCreaturesOnce) {
  dir.Write("FightPic/FightPic.mrg", MakeMrgArchive({{"Chip2", "x"}, {"Tiger", "x"}}));
  dir.Write("pic/Twelve.mrg", MakeMrgArchive({{"Twelve12", "x"}, {"Tiger", "y"}}));
  dir.Write("FightPic/FightM.mrg", MakeMrgArchive({{"Dinosaur", "x"}, {"Fire", "x"}}));
  pictures.LoadBattlePictures();
  EXPECT_EQ(asked, BattlePictureOrder());
  ASSERT_EQ(asked.size(), 39u + 6u + 16u + 2u);
  // The effect pictures' own order: 1, 2, 12..16 (Twelve21..25), the table, 3..10, 11, then m9_004.
  EXPECT_EQ(asked[45], "Twelve1");
  EXPECT_EQ(asked[52], "Table30s");
  EXPECT_EQ(asked[61], "Twelve12");
  EXPECT_EQ(asked.back(), "m9_004");
  // The first archive in the order that holds a name gives it.
  const auto* tiger = dynamic_cast<PictureFromArchive*>(pictures.Picture("Tiger"));
  ASSERT_NE(tiger, nullptr);
  EXPECT_NE(tiger->Archive.find("FightPic.mrg"), std::string::npos);
  EXPECT_NE(pictures.Picture("Twelve12"), nullptr);
  EXPECT_EQ(pictures.Picture("Table2"), nullptr);
  EXPECT_EQ(pictures.Picture("Dinosaur"), nullptr);  // creatures wait for a voyage

  asked.clear();
  pictures.LoadCreaturePictures();
  pictures.LoadCreaturePictures();  // the found ones are not made again; the missing are asked again
  EXPECT_NE(pictures.Picture("Dinosaur"), nullptr);
  EXPECT_NE(pictures.Picture("Fire"), nullptr);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "Dinosaur"), 1);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "Taco"), 2);

  pictures.FreeBattlePictures();
  EXPECT_EQ(pictures.Picture("Chip2"), nullptr);
  EXPECT_EQ(pictures.Picture("Dinosaur"), nullptr);
  asked.clear();
  pictures.LoadCreaturePictures();
  EXPECT_EQ(asked.size(), 9u);
  EXPECT_NE(pictures.Picture("Dinosaur"), nullptr);
}

TEST_F(BattlePicturesFixture, AVoyageStartMakesTheCreaturesThroughTheDirector) {
  dir.Write("FightPic/FightM.mrg", MakeMrgArchive({{"Dinosaur", "x"}, {"Lizard", "x"}}));
  ScopedBattleDirector director;
  FreeBattlePictureStore();
  BattleServices->LoadCreaturePictures();  // no store while no drawing surfaces were made
  EXPECT_TRUE(asked.empty());
  CreateBattlePictures();
  BattleServices->LoadCreaturePictures();
  EXPECT_NE(BattlePictures->Picture("Lizard"), nullptr);
  EXPECT_EQ(asked.size(), 9u);
  FreeBattlePictureStore();
}

}  // namespace
