// The martial-arts picture cache: slots and hints, eviction by bytes and by slots, memory classes, and
// LastCharIndex.
#include "battle/arts/picture_cache.h"

#include <gtest/gtest.h>

#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "support/art_effect_writer.h"

namespace {

// An archive of `count` pictures named "0", "1", … of w × h pixels each.
std::unique_ptr<Tqo_MrgFile> PictureArchiveOf(int32_t count, int32_t w, int32_t h) {
  // Each picture is filled with the value i + 1, so picture "0" is filled with 1 and no two
  // pictures of one archive share a fill.
  std::vector<MrgFixtureEntry> entries;
  for (int32_t i = 0; i < count; ++i)
    entries.push_back({std::to_string(i), MakeSolidPicture8Entry(w, h, static_cast<uint16_t>(i + 1))});
  const std::string bytes = MakeMrgArchive(std::move(entries));
  // The archive gets its bytes from memory, so the path is just a name here and the fixture writes
  // no such file.
  return std::make_unique<Tqo_MrgFile>("pic\\KongFu.mrg", std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Builds the request for picture i with key 1000 + i and hint 0, which means no slot is known yet.
// The request holds the archive's bare address, so the archive has to outlive every later use of
// the request.
PictureRequest RequestOf(Tqo_MrgFile& archive, int32_t i) {
  return {1000 + i, &archive, archive.IndexOfName(std::to_string(i)), 0};
}

TEST(PictureCache, FirstRequestFillsSlotOneAndRepeatsAnswerFromTheHint) {
  auto archive = PictureArchiveOf(3, 4, 3);
  Tqo_CachePictures cache;
  cache.SetCapacity(PictureCacheCapacityOf(0));
  PictureRequest a = RequestOf(*archive, 0);
  Tqo_Mem8bit* picture = cache.GetPicture(a);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 4);
  EXPECT_EQ(a.slotHint, 1);
  EXPECT_EQ(cache.Newest(), 1);
  EXPECT_EQ(cache.Oldest(), 1);
  // Decoded pictures count two bytes a pixel: 4 × 2 × 3 = 24.
  EXPECT_EQ(cache.Used(), 4 * 2 * 3);

  // A second record of the same key shares the picture, whatever its entry says.
  PictureRequest sameKey = RequestOf(*archive, 2);
  // The request still names entry "2" and carries hint 0, so a match can come from the key 1000
  // alone.
  sameKey.key = a.key;
  EXPECT_EQ(cache.GetPicture(sameKey), picture);
  EXPECT_EQ(sameKey.slotHint, 1);

  PictureRequest b = RequestOf(*archive, 1);
  cache.GetPicture(b);
  EXPECT_EQ(b.slotHint, 2);
  EXPECT_EQ(cache.Newest(), 2);
  EXPECT_EQ(cache.GetPicture(a), picture);  // through the hint, now the newest again
  // Use changes the order of age but not the slot numbers: picture a stays in slot 1 and becomes
  // the newest, which leaves slot 2 as the oldest.
  EXPECT_EQ(cache.Newest(), 1);
  EXPECT_EQ(cache.Oldest(), 2);

  // After clearing, 0 stands for "no slot" at both ends of the age order, and numbering starts
  // again, so the next picture lands in slot 1.
  cache.Clear();
  EXPECT_EQ(cache.Newest(), 0);
  EXPECT_EQ(cache.Oldest(), 0);
  EXPECT_EQ(cache.Used(), 0);
  PictureRequest c = RequestOf(*archive, 2);
  cache.GetPicture(c);
  EXPECT_EQ(c.slotHint, 1);
}

// Eight pictures of 512 × 1024 × 2 bytes fill the 8,388,608 bytes of class 0 exactly, and an
// exactly full cache evicts nothing. The ninth needs one picture's room, so one old picture goes
// and the total stays the same.
TEST(PictureCache, TheNinthMebibytePictureEvictsTheLeastRecentlyUsed) {
  auto archive = PictureArchiveOf(9, 512, 1024);  // 1,048,576 bytes decoded each
  Tqo_CachePictures cache;
  cache.SetCapacity(PictureCacheCapacityOf(0));
  std::vector<PictureRequest> requests;
  for (int32_t i = 0; i < 9; ++i) requests.push_back(RequestOf(*archive, i));
  for (int32_t i = 0; i < 8; ++i) ASSERT_NE(cache.GetPicture(requests[i]), nullptr);
  EXPECT_EQ(cache.Used(), 8388608);
  cache.GetPicture(requests[0]);  // picture 0 used again: picture 1 is now the oldest
  ASSERT_NE(cache.GetPicture(requests[8]), nullptr);
  EXPECT_EQ(cache.Used(), 8388608);
  // Picture i was put in slot i + 1, so slot 2 held picture 1. A freed slot reads key 0.
  EXPECT_EQ(cache.SlotKey(2), 0) << "picture 1 went first";
  EXPECT_EQ(cache.SlotKey(1), 1000);
  EXPECT_EQ(cache.SlotKey(cache.Newest()), 1008);
}

// Here 300 pictures of 8 bytes take 2,400 bytes, far below the budget of class 3, so it is the
// number of slots that forces the eviction.
TEST(PictureCache, The301stPictureRecyclesTheOldestSlot) {
  auto archive = PictureArchiveOf(301, 2, 2);
  Tqo_CachePictures cache;
  cache.SetCapacity(PictureCacheCapacityOf(3));
  std::vector<PictureRequest> requests;
  for (int32_t i = 0; i < 301; ++i) requests.push_back(RequestOf(*archive, i));
  for (int32_t i = 0; i < 300; ++i) cache.GetPicture(requests[i]);
  // This frees the first archive, whose address requests 0 to 299 still hold. Request 300 is
  // rebuilt for that reason, and the older ones must not be used again.
  archive = PictureArchiveOf(301, 3, 5);  // the 301st picture differs in size
  requests[300] = RequestOf(*archive, 300);
  Tqo_Mem8bit* picture = cache.GetPicture(requests[300]);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(requests[300].slotHint, 1);
  EXPECT_EQ(cache.SlotKey(1), 1300);
  EXPECT_EQ(cache.SlotSize(1), 3 * 2 * 5);
  EXPECT_EQ(cache.Oldest(), 2);
  // The recycled slot gives back its 8 bytes before the new 30 are added: 299 × 8 + 30 = 2,422.
  EXPECT_EQ(cache.Used(), 299 * 8 + 30);
}

TEST(PictureCache, APictureBeyondTheBudgetEmptiesTheCacheAndYieldsNothing) {
  auto archive = PictureArchiveOf(2, 64, 64);
  Tqo_CachePictures cache;
  cache.SetCapacity(64 * 64 * 2);
  PictureRequest small = RequestOf(*archive, 0);
  ASSERT_NE(cache.GetPicture(small), nullptr);
  // Lowering the capacity evicts at once, without waiting for a request. The picture needs 8,192
  // bytes, so it can't come back under a budget of 100, even though its request still carries the
  // old slot hint.
  cache.SetCapacity(100);
  EXPECT_EQ(cache.Used(), 0);
  EXPECT_EQ(cache.GetPicture(small), nullptr);
  EXPECT_EQ(cache.Newest(), 0);
  EXPECT_EQ(cache.Used(), 0);
}

// Classes 0 to 3 give 8, 10, 16 and 30 MiB; a class on either side of that range gives 0.
TEST(PictureCache, CapacitiesFollowTheMemoryClass) {
  const std::vector<std::pair<int32_t, int64_t>> cases = {{0, 8388608},  {1, 10485760}, {2, 16777216},
                                                          {3, 31457280}, {4, 0},        {-1, 0}};
  for (const auto& [memoryClass, bytes] : cases)
    EXPECT_EQ(PictureCacheCapacityOf(memoryClass), bytes) << memoryClass;
  // A class above 3 keeps nothing: every request yields nothing.
  auto archive = PictureArchiveOf(1, 2, 2);
  Tqo_CachePictures cache;
  cache.SetCapacity(PictureCacheCapacityOf(4));
  PictureRequest request = RequestOf(*archive, 0);
  EXPECT_EQ(cache.GetPicture(request), nullptr);
  // Asking twice shows that the first refusal left nothing behind that a repeat could be answered
  // from.
  EXPECT_EQ(cache.GetPicture(request), nullptr);
}

TEST(PictureCache, AnEntryMissingFromTheArchiveTakesNoBudget) {
  auto archive = PictureArchiveOf(1, 2, 2);
  Tqo_CachePictures cache;
  cache.SetCapacity(1000);
  // Entry 5 lies outside an archive of one picture, and the request after it has no archive at
  // all. Both yield null and leave the byte count at 0.
  PictureRequest missing{77, archive.get(), 5, 0};
  EXPECT_EQ(cache.GetPicture(missing), nullptr);
  PictureRequest none{78, nullptr, 0, 0};
  EXPECT_EQ(cache.GetPicture(none), nullptr);
  EXPECT_EQ(cache.Used(), 0);
}

// Positions count from 1 and 0 means not found, also for an empty search text. In "rol\1234.xxx"
// the backslash is 4 and the dot is 9. As a zero-based index, 4 is already the character after the
// backslash, so the name is 9 − 4 − 1 = 4 characters from there.
TEST(LastCharIndexTest, FindsTheLastOccurrenceOneBased) {
  const std::string path = "rol\\1234.xxx";
  const int32_t b = LastCharIndex("\\", path);
  const int32_t d = LastCharIndex(".", path);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(d, 9);
  EXPECT_EQ(path.substr(static_cast<size_t>(b), static_cast<size_t>(d - b - 1)), "1234");
  EXPECT_EQ(LastCharIndex(".", "abc."), 4);
  EXPECT_EQ(LastCharIndex("z", "abc."), 0);
  EXPECT_EQ(LastCharIndex("", "abc."), 0);
}

}  // namespace
