// Art effect records: reading entries (within their size), the archive order, entry names, the cache of
// (id, user, slot), self-made assembly, linking pictures and the animation class.
#include "battle/arts/art_effect_records.h"

#include <gtest/gtest.h>

#include "battle/arts/skill_overlays.h"
#include "support/art_effect_writer.h"

namespace {

// Loads effects by id from fake archives and checks the records that come out: their pages,
// pictures, sounds, kind and animation class. LoadArtEffect looks in its cache first, otherwise
// reads an archive entry or assembles a self-made art from its parts, and returns a record index
// for Record(). It also writes the animation class through its second argument, on a cache hit as
// well. Because a cached record hides later changes to the archives or to `around`, tests use a
// new id or call ResetEffects after changing them.
class ArtEffectRecordsTest : public ::testing::Test {
 protected:
  ArtEffectRecordsTest() {
    KkfEntry fallback = OneFrameEffect(0, "160", 4, 4);
    // The header 9, 9, 9 marks the entry "000001", so a test can tell that an unknown id fell back
    // to it; other entries carry 1, 2, 3.
    fallback.header = {9, 9, 9};
    around.SetEffectArchive(
        1, {{"000001", fallback.Bytes()}, {"110705", OneFrameEffect(1, "161", 4, 4).Bytes()}});
    around.SetPictureArchive(
        1, {{"160", MakeSolidPicture8Entry(6, 4, 0xF800)}, {"161", MakeSolidPicture8Entry(4, 4, 0x07E0)}});
  }
  ~ArtEffectRecordsTest() override { ReleasePureShow(); }

  ArtEffectArchives around;
  TVO_KFEffects effects{around};
  // No kind gives the class −7, so a value left untouched can be told from one that was set.
  int32_t artClass = -7;
};

TEST_F(ArtEffectRecordsTest, AnEntryIsReadWholeWithItsMarksFramesIntervalAndSounds) {
  KkfEntry entry;
  entry.startLastPage = 1;
  entry.kind = 5;
  entry.pages = {
      {{KkfFrame{-3, 7, 1, "160", TRect{0, 0, 6, 4}}, KkfFrame{2, 2, 1, "161", TRect{1, 1, 3, 3}}}, 2},
      {{KkfFrame{0, 0, 1, "160", TRect{0, 0, 6, 4}}}, 0},
      {{}, 1}};
  // The interval comes out as timingValue, 45 here. A self-made art has its own value there.
  entry.interval = 45;
  entry.sound1 = "S1";
  entry.sound2 = "S2";
  entry.sound1Page = 1;
  entry.sound2Page = 2;
  around.SetEffectArchive(4, {{"123401", entry.Bytes()}});
  const int32_t r = effects.LoadArtEffect(123401, artClass, 0, 0);
  const TVO_KFHandle& record = *effects.Record(r);
  EXPECT_EQ(record.header, (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(record.kind, 5);
  // lastPage is an index, one less than the three pages. The third page has no frames but still
  // counts, and keeps its one mark.
  EXPECT_EQ(record.lastPage, 2);
  ASSERT_EQ(record.pages.size(), 3u);
  EXPECT_EQ(record.pages[0].marks.size(), 2u);
  EXPECT_EQ(record.pages[2].marks.size(), 1u);
  const EffectFrame& second = record.pages[0].frames[1];
  EXPECT_EQ(second.x, 2);
  EXPECT_EQ(second.pictureName, "161");
  EXPECT_EQ(second.right, 3);
  EXPECT_EQ(record.timingValue, 45);
  EXPECT_EQ(record.sound1, "S1");
  EXPECT_EQ(record.sound2Page, 2);
  // Two distinct pictures: "160" is found once and its later frames share index 0.
  ASSERT_EQ(record.pictures.size(), 2u);
  EXPECT_EQ(record.pictures[0].request.key, 160);
  EXPECT_EQ(record.pictures[0].width, 6);
  EXPECT_EQ(record.pages[0].frames[1].pictureIndex, 1);
  EXPECT_EQ(record.pages[1].frames[0].pictureIndex, 0);
  EXPECT_EQ(artClass, 3);
}

TEST_F(ArtEffectRecordsTest, CountsAndNamesBeyondTheEntryAreNotTrusted) {
  KkfEntry entry = OneFrameEffect(1, "160", 4, 4);
  entry.pages.push_back({{KkfFrame{0, 0, 1, "161", TRect{}}}, 0});
  std::string bytes = entry.Bytes();
  // Byte 5 holds the page count less one, so 200 claims 201 pages. Pages start at byte 6, each
  // with two count bytes before its frames, and a frame takes 75 bytes.
  bytes[5] = static_cast<char>(200);             // 201 pages claimed, two held
  // 6 + 2 + 75 = 83 is the start of the second page, and the byte after it is that page's count of
  // marks.
  bytes[6 + 2 + 75 + 1] = static_cast<char>(9);  // second page: nine marks claimed
  std::string longName = OneFrameEffect(1, "160", 4, 4).Bytes();
  longName[8 + 5] = static_cast<char>(250);  // a name length beyond its 50 characters
  std::string cut = OneFrameEffect(1, "160", 4, 4).Bytes();
  // Only 40 of the frame's 75 bytes remain, so the page is dropped and the record ends up with no
  // pages at all.
  cut.resize(6 + 2 + 40);  // the frame itself cut short
  around.SetEffectArchive(2, {{"123401", bytes}, {"123402", cut}, {"123403", longName}});
  const TVO_KFHandle& record = *effects.Record(effects.LoadArtEffect(123401, artClass, 0, 0));
  // The page whose marks run past the end is dropped whole, and the first one stays. Reading stops
  // there, so the interval that follows the pages keeps −1.
  EXPECT_EQ(record.pages.size(), 1u);
  EXPECT_EQ(record.lastPage, 0);
  EXPECT_EQ(record.entryInterval, -1);
  const TVO_KFHandle& short_ = *effects.Record(effects.LoadArtEffect(123402, artClass, 0, 0));
  EXPECT_TRUE(short_.pages.empty());
  const TVO_KFHandle& named = *effects.Record(effects.LoadArtEffect(123403, artClass, 0, 0));
  // The length byte says 250, but the name is held to the 50 characters its field has room for.
  EXPECT_EQ(named.pages[0].frames[0].pictureName.size(), 50u);
  EXPECT_EQ(named.sound1Page, -1);
}

TEST_F(ArtEffectRecordsTest, HigherArchivesTakePrecedenceAndUnknownIdsPlayTheFirstEntry) {
  // The kind repeats the archive number, so reading the kind shows which archive the entry came
  // from.
  around.SetEffectArchive(3, {{"123401", OneFrameEffect(3, "160", 4, 4).Bytes()}});
  around.SetEffectArchive(7, {{"123401", OneFrameEffect(7, "160", 4, 4).Bytes()}});
  EXPECT_EQ(effects.Record(effects.LoadArtEffect(123401, artClass, 0, 0))->kind, 7);
  const TVO_KFHandle& unknown = *effects.Record(effects.LoadArtEffect(555501, artClass, 0, 0));
  EXPECT_EQ(unknown.header, (std::array<uint8_t, 3>{9, 9, 9}));
  // The name of the entry: 110805 plays "110705".
  EXPECT_EQ(effects.Record(effects.LoadArtEffect(110805, artClass, 0, 0))->kind, 1);
}

TEST_F(ArtEffectRecordsTest, EntryNamesAndClasses) {
  // The rows include the edges of the ranges: 110810 still plays 110705, while 110811, one
  // further, keeps its own name, as does an id without a rule.
  const std::vector<std::pair<int32_t, int32_t>> names = {
      {110800, 110705}, {110810, 110705}, {360905, 360800}, {190505, 801001}, {382900, 801001},
      {151106, 151107}, {330710, 800901}, {110811, 110811}, {999999, 999999}};
  for (const auto& [id, name] : names) EXPECT_EQ(TVO_KFEffects::EffectEntryName(id), name) << id;
  // Kind 14 has no class of its own, so the class passed in, −7, comes back.
  const std::vector<std::pair<int32_t, int32_t>> classes = {
      {0, 4}, {1, 1}, {2, 1},  {3, 2},   {4, 2},   {5, 3},   {6, 5},  {9, 5},  {98, 5},
      {7, 6}, {8, 0}, {10, 9}, {11, 10}, {12, 11}, {13, 12}, {99, 8}, {14, -7}};
  for (const auto& [kind, cls] : classes) EXPECT_EQ(TVO_KFEffects::ClassOfKind(kind, -7), cls) << kind;
  // The own values are looked up by art number, the id without its last two digits: 552701 asks
  // for art 5527. The values 179, 180 and 200 give the classes 9, 10 and 0 below.
  around.ownArtValues = {{5527, 179}, {5528, 180}, {5529, 200}};
  const std::vector<std::tuple<int32_t, int32_t>> adjusted = {{133401, 10}, {151101, 5}, {223001, 4},
                                                              {394201, 1},  {552701, 9}, {552801, 10},
                                                              {552901, 0},  {100101, -7}};
  for (const auto& [id, cls] : adjusted) EXPECT_EQ(effects.AdjustEffectClass(id, -7), cls) << id;
}

TEST_F(ArtEffectRecordsTest, TheCacheKeysOnIdTagAndSlotUntilItHoldsMoreThan250) {
  const int32_t a = effects.LoadArtEffect(132101, artClass, 1, 0);
  EXPECT_EQ(effects.LoadArtEffect(102703, artClass, 1, 0), a) << "132101 is 102703";
  const int32_t b = effects.LoadArtEffect(102703, artClass, 1001, 0);
  EXPECT_NE(a, b);
  // With the two entries above this makes 262, past the limit of 250. From then on the user is no
  // longer compared, so user 77 gets the first entry of 102703, the one made for user 1.
  for (int32_t i = 0; i < 260; ++i) effects.LoadArtEffect(200000 + i, artClass, 0, 0);
  EXPECT_EQ(effects.LoadArtEffect(102703, artClass, 77, 0), a) << "by id alone past 250 entries";
  const int32_t c = effects.LoadArtEffect(801401, artClass, 1, 0);
  EXPECT_NE(effects.LoadArtEffect(801401, artClass, 2, 0), c) << "801401 keeps its users apart";
  EXPECT_NE(ZEB_PureShow, nullptr) << "the first animation prepared makes the show";

  effects.ResetEffects();
  EXPECT_EQ(effects.LoadArtEffect(102703, artClass, 1, 0), 0);
  // One load gives a count of 2, because the count runs one ahead of the records handed out. In
  // the same way 2000 loads give 2001 in the next test.
  EXPECT_EQ(effects.RecordCount(), 2);
}

TEST_F(ArtEffectRecordsTest, AfterTwoThousandEntriesTheWrappedEntryAndItsRecordAreReused) {
  // Each id is new, so the loads fill the entries 0 to 1999 in order and the position wraps to 0.
  for (int32_t i = 0; i < 2000; ++i) ASSERT_EQ(effects.LoadArtEffect(300000 + i, artClass, 0, 0), i);
  EXPECT_EQ(effects.CachePosition(), 0);
  const int32_t r = effects.LoadArtEffect(110805, artClass, 0, 0);
  EXPECT_EQ(r, 0);
  // The entry keeps the id that was asked for, although 110805 plays "110705". Kind 1 shows that
  // the record was filled anew, since the first 2000 ids all played the fallback of kind 0.
  EXPECT_EQ(effects.Entry(0).artId, 110805);
  EXPECT_EQ(effects.Record(0)->kind, 1);
  EXPECT_EQ(effects.RecordCount(), 2001);
  // 301999 was loaded last, into entry 1999. Only entry 0 has been overwritten so far.
  EXPECT_EQ(effects.LoadArtEffect(301999, artClass, 0, 0), 1999) << "entries behind the position stay live";
}

TEST_F(ArtEffectRecordsTest, ASelfMadeArtIsAssembledFromItsFourStrips) {
  around.selfMadeParts = {"1016", "1090", "1017", "1100"};
  around.selfMadeSound = 120;
  // The pictures are only 2 pixels high, so the frame rectangles checked below cannot come from
  // the picture's height.
  around.SetPictureArchive(
      3, {{"1016", MakeSolidPicture8Entry(348, 2, 1)}, {"1090", MakeSolidPicture8Entry(350, 2, 1)}});
  const int32_t r = effects.LoadArtEffect(1234501, artClass, 0, 3);
  const TVO_KFHandle& record = *effects.Record(r);
  ASSERT_EQ(record.pages.size(), 36u);
  EXPECT_EQ(record.kind, 98);
  EXPECT_EQ(artClass, 5);
  EXPECT_EQ(record.selfMadeFrames, 36);
  // For a self-made art this is the number of pages, one past lastPage.
  EXPECT_EQ(record.startLastPage, 36);
  EXPECT_EQ(record.lastPage, 35);
  EXPECT_EQ(record.entryInterval, 25);
  EXPECT_EQ(record.timingValue, 15);
  EXPECT_EQ(record.sound1, "100709B");
  const EffectFrame& fifth = record.pages[5].frames[0];
  // A strip stacks its frames downwards, 348 pixels apart for "1016", so page 5 covers the rows
  // 1740 to 2087. That is the strip's last frame: page 6 starts at the top of "1090" with a width
  // of 350.
  EXPECT_EQ(fifth.top, 5 * 348);
  EXPECT_EQ(fifth.bottom, 5 * 348 + 347);
  EXPECT_EQ(fifth.x, -1);
  EXPECT_EQ(fifth.y, 9);
  EXPECT_EQ(record.pages[6].frames[0].right, 350);
  EXPECT_EQ(record.pages[6].frames[0].top, 0);
  // One picture per part; parts in no archive get an empty picture that playback skips.
  ASSERT_EQ(record.pictures.size(), 4u);
  EXPECT_EQ(record.pictures[0].width, 348);
  EXPECT_EQ(record.pictures[2].request.key, 0);
  // The empty pictures keep their places, so the index still matches the part: the last page
  // belongs to the fourth part and points at picture 3.
  EXPECT_EQ(record.pages[35].frames[0].pictureIndex, 3);
}

TEST_F(ArtEffectRecordsTest, SelfMadeOddPartsAndSoundsGiveNothing) {
  around.selfMadeParts = {"1000", "1209", "abc", "1081"};
  // The art number of 1234501 is 12345. With an own value for it the record gets kind 99; the test
  // above sets none and gets 98.
  around.ownArtValues = {{12345, 50}};
  for (const int32_t sound : {0, 121, -5}) {
    around.selfMadeSound = sound;
    // Without the reset the second and third rounds would find the record built with the first
    // sound.
    effects.ResetEffects();
    const TVO_KFHandle& record = *effects.Record(effects.LoadArtEffect(1234501, artClass, 0, 0));
    // All twelve pages come from "1081"; the other three parts add none and do not stop the
    // assembly.
    EXPECT_EQ(record.pages.size(), 12u);
    EXPECT_EQ(record.kind, 99);
    EXPECT_TRUE(record.sound1.empty()) << sound;
  }
  around.selfMadeParts = {};
  effects.ResetEffects();
  const TVO_KFHandle& none = *effects.Record(effects.LoadArtEffect(1234501, artClass, 0, 0));
  EXPECT_TRUE(none.pages.empty());
  // With no pages lastPage stays 0 and does not become −1, so pages.empty() is what tells an empty
  // record.
  EXPECT_EQ(none.lastPage, 0);
}

TEST_F(ArtEffectRecordsTest, KindNineGivesClassFiveWhenBuiltAndWhenFound) {
  around.SetEffectArchive(5, {{"123401", OneFrameEffect(9, "160", 4, 4).Bytes()}});
  artClass = 0;
  effects.LoadArtEffect(123401, artClass, 0, 0);
  EXPECT_EQ(artClass, 5);
  // Clearing the class between the loads proves that the second one, answered from the cache, sets
  // it again.
  artClass = 0;
  effects.LoadArtEffect(123401, artClass, 0, 0);
  EXPECT_EQ(artClass, 5);
  // In battle, arts 1915 and 3314 of kind 10 give class 10 from level 50.
  around.SetEffectArchive(5, {{"191501", OneFrameEffect(10, "160", 4, 4).Bytes()}});
  around.inBattle = true;
  around.battleArtLevel = 50;
  effects.LoadArtEffect(191501, artClass, 0, 0);
  // Kind 10 alone gives class 9, so the 10 here comes from the adjustment for the art and its
  // level.
  EXPECT_EQ(artClass, 10);
}

TEST_F(ArtEffectRecordsTest, WithTheAnimationSwitchOffNothingIsLinkedUnlessAlwaysShownOr160) {
  around.animationSwitch = false;
  around.SetEffectArchive(2, {{"123401", OneFrameEffect(0, "161", 4, 4).Bytes()},
                              {"123402", OneFrameEffect(0, "160", 4, 4).Bytes()},
                              {"900004", OneFrameEffect(0, "161", 4, 4).Bytes()}});
  // "123401" and "900004" use the same picture "161", so only the id decides that the second one
  // is linked.
  EXPECT_TRUE(effects.Record(effects.LoadArtEffect(123401, artClass, 0, 0))->pictures.empty());
  EXPECT_EQ(effects.Record(effects.LoadArtEffect(123402, artClass, 0, 0))->pictures.size(), 1u);
  const TVO_KFHandle& always = *effects.Record(effects.LoadArtEffect(900004, artClass, 0, 0));
  EXPECT_TRUE(always.alwaysShown);
  EXPECT_EQ(always.pictures.size(), 1u);
}

}  // namespace
