// The interface picture store: ids over the archives, head table, information pages, drawing onto
// surfaces and canvases (from surfaces and straight from the pool), broken entries, run-time pictures,
// the video budget, ageing and compaction of the pool, the light masks and the set-up by class.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "common/format.h"
#include "media/display_pixels.h"
#include "media/item_picture_store.h"
#include "media/light_masks.h"
#include "media/mrg_file.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "platform/streams.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"

namespace {

// 3 × 2 pixels, 12 bytes as a surface. The zeros are the transparent pixels, placed so that keyed
// and opaque drawing differ, and no pixel equals the usual background 9.
const PixelRows kPicture = {{1, 0, 3}, {4, 5, 0}};

// The first row sets the width, so there must be at least one row and all rows must have one
// length.
std::string Entry(const PixelRows& rows) {
  std::vector<uint16_t> pixels;
  for (const auto& row : rows) pixels.insert(pixels.end(), row.begin(), row.end());
  return MakePicture16Entry(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), pixels);
}

PixelRows Filled(int32_t w, int32_t h, uint16_t v) {
  return PixelRows(h, std::vector<uint16_t>(w, v));
}

// The store depends on process-wide state: resource root, machine facts, pool size and display
// flag. SetUp saves or fixes it. Tests write their archives and set PoolPixels before they call
// Store(), because ids and the pool are settled when the store is built.
class PictureStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = ResourceRoot;
    savedMachine_ = Machine();
    savedPool_ = PoolPixels;
    ResourceRoot = dir_.Path();
    Machine().rgb555Display = false;
    Machine().freeVideoMemoryKb = 65536;
    ddraw_ = std::make_unique<TDirectDraw>();
    // An empty menu archive lets Store() work for tests that bring none; a test that writes its
    // own menu overwrites it.
    Archive("menu", {});
  }
  void TearDown() override {
    // The stores go while ddraw_ is still alive, since they were built on it.
    store_.reset();
    FreeInterfacePictureStore();
    FreeItemPictureStore();
    ResourceRoot = savedRoot_;
    Machine() = savedMachine_;
    PoolPixels = savedPool_;
    IsRgb555Display = 0;
    // The streams and the message capture refer to objects local to a test, so they must not
    // outlast it.
    QrPictureStreams = {nullptr, nullptr};
    PassFormGlyphAgeing = nullptr;
    MessageBoxCapture = nullptr;
  }

  void Archive(const std::string& name, std::vector<MrgFixtureEntry> entries) {
    dir_.Write("pic/" + name + ".mrg", MakeMrgArchive(std::move(entries)));
  }
  Tqo_CachePicDB& Store() {
    // The old store is gone before the new one opens the archives, so references from an earlier
    // call end here.
    store_.reset();
    store_ = std::make_unique<Tqo_CachePicDB>(ResourceRoot + "pic\\menu.mrg", *ddraw_);
    store_->VideoBudget = 1 << 24;
    return *store_;
  }
  std::unique_ptr<TDirectDrawSurface> Target(int32_t w = 4, int32_t h = 3, uint16_t fill = 9) {
    auto s = std::make_unique<TDirectDrawSurface>(*ddraw_);
    FillSurface(*s, Filled(w, h, fill));
    return s;
  }

  ScratchDir dir_;
  std::string savedRoot_;
  MachineFacts savedMachine_;
  int32_t savedPool_ = 0;
  std::unique_ptr<TDirectDraw> ddraw_;
  std::unique_ptr<Tqo_CachePicDB> store_;
};

// Ids count through the archives in a fixed order: menu holds 0 and 1, menu6 2 and 3, menu7 4,
// KComMrg 5, smap 6. The number after the last entry, 7, belongs to no picture, and the two
// run-time pictures take 8 and 9. Searching by name follows an order of its own.
TEST_F(PictureStoreTest, IdsFollowTheArchiveOrderAndNamesTheSearchOrder) {
  Archive("menu", {{"a", Entry(kPicture)}, {"b", Entry(kPicture)}});
  Archive("menu6", {{"dup", Entry(kPicture)}, {"x", Entry(kPicture)}});
  Archive("menu7", {{"dup", Entry(kPicture)}});
  Archive("KComMrg", {{"k", ""}});
  Archive("smap", {{"s", Entry(kPicture)}});
  Tqo_CachePicDB& store = Store();
  EXPECT_EQ(store.FindPictureId("a"), 0);
  EXPECT_EQ(store.FindPictureId("B"), 1);  // any letter case
  EXPECT_EQ(store.FindPictureId("x"), 3);
  EXPECT_EQ(store.FindPictureId("dup"), 4);  // menu7 is asked before menu6
  EXPECT_EQ(store.FindPictureId("k"), 5);
  EXPECT_EQ(store.FindPictureId("s"), 6);
  EXPECT_EQ(store.FindPictureId("missing"), -1);
  EXPECT_EQ(store.QrPictureId1, 8);
  EXPECT_EQ(store.QrPictureId2, 9);
}

TEST_F(PictureStoreTest, ArchivesHeldInMemoryServeAsTheFilesDoAndMissingOnesHoldNothing) {
  const auto inMemory = [](std::vector<MrgFixtureEntry> entries) {
    const std::string bytes = MakeMrgArchive(std::move(entries));
    return std::make_unique<Tqo_MrgFile>("memory.mrg", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  };
  TPictureArchives archives;
  // Slots left null add no ids: the entry of slot 14 gets id 1, right after the one of slot 0.
  archives.pictures[0] = inMemory({{"a", Entry(kPicture)}});
  archives.pictures[14] = inMemory({{"s", Entry(Filled(2, 1, 7))}});
  archives.newInfo = inMemory({{"page", ""}});
  Tqo_CachePicDB store(std::move(archives), *ddraw_);
  EXPECT_EQ(store.FindPictureId("a"), 0);
  EXPECT_EQ(store.FindPictureId("s"), 1);
  EXPECT_EQ(store.FindNewInfoPageId("page"), 0);
  EXPECT_EQ(store.QrPictureId1, 3);
  auto target = Target();
  store.DrawPicture(1, *target, 1, 1, false);
  EXPECT_TRUE(SurfaceIs(*target, {{9, 9, 9, 9}, {9, 7, 7, 9}, {9, 9, 9, 9}}, "memory_smap"));
}

TEST_F(PictureStoreTest, TooManyEntriesForTheIdsRaiseRangeError) {
  auto entries = [](int count) {
    std::vector<MrgFixtureEntry> list;
    for (int i = 0; i < count; ++i) list.push_back({Format("p%d", i), ""});
    return list;
  };
  // 4497 entries put the last run-time id at 4499; one entry more would need 4500, and building
  // the store raises instead. The entries are empty because only their number matters.
  Archive("menu", entries(4497));
  EXPECT_EQ(Store().QrPictureId2, 4499);
  Archive("menu", entries(4498));
  EXPECT_THROW(Store(), ERangeError);
}

// The arguments are sex, set and number. For set 1 and number 2 the name is hgd102 with sex 1 and
// hbd102 with sex 0. Set 4 uses fixed names instead, such as hbd40 for number 1, and finds them in
// menu3 and smap too.
TEST_F(PictureStoreTest, HeadTableAsksMenuAndMenu2AndFixedNamesForTheLastSet) {
  Archive("menu", {{"hbd001", ""}, {"hbd00", ""}});
  Archive("menu2", {{"x", ""}, {"hgd102", ""}});
  Archive("menu3", {{"hbd40", ""}, {"hbd102", ""}});
  Archive("smap", {{"Nhg07", ""}});
  Tqo_CachePicDB& store = Store();
  // Numbers 6 to 16 of set 0 all lead to this name without a final digit.
  const int32_t bare = store.FindPictureId("hbd00");
  EXPECT_EQ(store.GetHeadPictureId(0, 0, 1), store.FindPictureId("hbd001"));
  EXPECT_EQ(store.GetHeadPictureId(0, 0, 2), -1);
  for (int32_t n = 6; n <= 16; ++n) EXPECT_EQ(store.GetHeadPictureId(0, 0, n), bare) << n;
  EXPECT_EQ(store.GetHeadPictureId(1, 1, 2), store.FindPictureId("hgd102"));
  EXPECT_EQ(store.GetHeadPictureId(0, 1, 2), -1);  // menu3 is not asked for sets 0..3
  EXPECT_EQ(store.GetHeadPictureId(0, 4, 1), store.FindPictureId("hbd40"));
  EXPECT_EQ(store.GetHeadPictureId(1, 4, 7), store.FindPictureId("Nhg07"));
  EXPECT_EQ(store.GetHeadPictureId(1, 4, 1), -1);
  // Values just outside the ranges, which are 0 to 1 for sex, 0 to 4 for set and 1 to 16 for
  // number.
  for (auto [sex, set, number] : {std::tuple{2, 0, 1}, {-1, 0, 1}, {0, 5, 1}, {0, 0, 0}, {0, 0, 17}}) {
    EXPECT_THROW(store.GetHeadPictureId(sex, set, number), ERangeError) << sex << set << number;
  }
}

TEST_F(PictureStoreTest, SecondInformationArchiveDependsOnTheSharedFolder) {
  Archive("newinfo", {{"first", ""}, {"second", ""}});
  // The second archive lies beside the pic folder for the first root and inside it for the shared
  // one; its entry names tell which was opened.
  dir_.Write("newinfo2.mrg", MakeMrgArchive({{"plain", ""}}));
  dir_.Write("share/pic/menu.mrg", MakeMrgArchive({}));
  dir_.Write("share/pic/newinfo.mrg", MakeMrgArchive({{"first", ""}}));
  dir_.Write("share/pic/newinfo2.mrg", MakeMrgArchive({{"shared", ""}}));
  Tqo_CachePicDB& store = Store();
  EXPECT_EQ(store.FindNewInfoPageId("second"), 1);
  // Pages of the second archive are numbered on from the first, which has two entries, so this one
  // is 2.
  EXPECT_EQ(store.FindNewInfoPageId("plain"), 2);
  EXPECT_EQ(store.FindNewInfoPageId("nowhere"), -1);
  ResourceRoot = dir_.Path() + "share/";
  Tqo_CachePicDB& shared = Store();
  EXPECT_EQ(shared.FindNewInfoPageId("shared"), 1);
  EXPECT_EQ(shared.FindNewInfoPageId("plain"), -1);
}

struct DrawCase {
  const char* name;
  std::function<void(Tqo_CachePicDB&, int32_t id, TDirectDrawSurface&)> draw;
  PixelRows expected;
};

// Both ways onto a surface give the same pixels: through the picture's own surface, and straight from
// the pool when the picture is over the video budget.
TEST_F(PictureStoreTest, DrawsWholePartAndStretchedOntoSurfacesWithClipping) {
  // At (1, 1) the picture just fits; at (-1, -1) only its lower right pixels 5 and 0 remain and
  // land in the target's corner. Rectangles are left, top, right, bottom, with right and bottom
  // excluded.
  const std::vector<DrawCase> cases = {
      {"transparent",
       [](auto& s, int32_t id, auto& t) { s.DrawPicture(id, t, 1, 1, true); },
       {{9, 9, 9, 9}, {9, 1, 9, 3}, {9, 4, 5, 9}}},
      {"opaque",
       [](auto& s, int32_t id, auto& t) { s.DrawPicture(id, t, 1, 1, false); },
       {{9, 9, 9, 9}, {9, 1, 0, 3}, {9, 4, 5, 0}}},
      {"clipped",
       [](auto& s, int32_t id, auto& t) { s.DrawPicture(id, t, -1, -1, false); },
       {{5, 0, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}}},
      {"off the target", [](auto& s, int32_t id, auto& t) { s.DrawPicture(id, t, 4, 0, false); },
       Filled(4, 3, 9)},
      {"part at its corner",
       [](auto& s, int32_t id, auto& t) {
         // Columns 1 and 2 of both rows, {0, 3} and {5, 0}, go to (0, 1); each 0 leaves the
         // background.
         s.DrawPicturePart(id, t, 0, 1, {1, 0, 3, 2}, true);
       },
       {{9, 9, 9, 9}, {9, 3, 9, 9}, {5, 9, 9, 9}}},
      {"part clipped",
       [](auto& s, int32_t id, auto& t) {
         s.DrawPicturePart(id, t, -1, 2, {1, 0, 3, 2}, false);
       },
       {{9, 9, 9, 9}, {9, 9, 9, 9}, {3, 9, 9, 9}}},
      {"stretched larger",
       [](auto& s, int32_t id, auto& t) {
         // Each target pixel takes the source pixel at x × 3 / 4 and y × 2 / 3, rounded down.
         // Columns 0 to 3 read 0, 0, 1, 2 and rows 0 to 2 read 0, 0, 1.
         s.StretchDrawPicture(id, t, {0, 0, 4, 3}, {0, 0, 3, 2}, false);
       },
       {{1, 1, 0, 3}, {1, 1, 0, 3}, {4, 4, 5, 0}}},
      {"stretched keyed",
       [](auto& s, int32_t id, auto& t) {
         s.StretchDrawPicture(id, t, {0, 0, 4, 3}, {0, 0, 3, 2}, true);
       },
       {{1, 1, 9, 3}, {1, 1, 9, 3}, {4, 4, 5, 9}}},
      {"stretched smaller",
       [](auto& s, int32_t id, auto& t) {
         // The two target columns read source columns 0 × 3 / 2 = 0 and 1 × 3 / 2 = 1, and the
         // single row reads row 0; the other pixels are skipped, not averaged in.
         s.StretchDrawPicture(id, t, {2, 1, 4, 2}, {0, 0, 3, 2}, false);
       },
       {{9, 9, 9, 9}, {9, 9, 1, 0}, {9, 9, 9, 9}}},
      {"stretched off the left",
       [](auto& s, int32_t id, auto& t) {
         // Clipping must not change the scale. The target is 6 wide with 3 columns cut off, so the
         // visible columns 3, 4 and 5 read source columns 1, 2 and 2.
         s.StretchDrawPicture(id, t, {-3, 0, 3, 2}, {0, 0, 3, 2}, false);
       },
       {{0, 3, 3, 9}, {5, 0, 0, 9}, {9, 9, 9, 9}}},
      {"zero width",
       [](auto& s, int32_t id, auto& t) {
         s.StretchDrawPicture(id, t, {1, 0, 1, 3}, {0, 0, 3, 2}, false);
       },
       Filled(4, 3, 9)},
  };
  Archive("menu", {{"p", Entry(kPicture)}});
  for (bool fromMemory : {false, true}) {
    for (const DrawCase& c : cases) {
      Tqo_CachePicDB& store = Store();
      store.DrawFromMemory = fromMemory;
      store.VideoBudget = fromMemory ? 0 : 1 << 20;
      auto target = Target();
      int32_t id = store.FindPictureId("p");
      c.draw(store, id, *target);
      std::string name = std::string(c.name) + (fromMemory ? " from memory" : " from its surface");
      EXPECT_TRUE(SurfaceIs(*target, c.expected, name)) << name;
      // The picture gets loaded, and in the first mode gets its surface, even where nothing of it
      // reaches the target.
      EXPECT_EQ(store.SlotOfId(id)->surface != nullptr, !fromMemory) << name;
    }
  }
}

TEST_F(PictureStoreTest, FifteenBitDisplayGetsConvertedPixelsAndCanvasesKeepRgb565) {
  Machine().rgb555Display = true;
  // The display is made again because the flag has just changed; no store exists yet that could
  // hold the old one.
  ddraw_ = std::make_unique<TDirectDraw>();
  NoteDisplayPixelFormat(*ddraw_);
  EXPECT_EQ(IsRgb555Display, 1);
  // Red and green move down one bit and green loses its lowest: 0xF800 becomes 0x7C00, 0x07E0
  // becomes 0x03E0, and blue 0x001F stays.
  const PixelRows picture = {{0xF800, 0}, {0x07E0, 0x001F}};
  Archive("menu", {{"p", Entry(picture)}});
  for (bool fromMemory : {false, true}) {
    Tqo_CachePicDB& store = Store();
    store.DrawFromMemory = fromMemory;
    store.VideoBudget = fromMemory ? 0 : 1 << 20;
    auto target = Target(2, 2);
    store.DrawPicture(0, *target, 0, 0, true);
    EXPECT_TRUE(
        SurfaceIs(*target, {{0x7C00, 9}, {0x03E0, 0x001F}}, fromMemory ? "555 memory" : "555 surface"));
    auto stretched = Target(2, 2);
    store.StretchDrawPicture(0, *stretched, {0, 0, 2, 2}, {0, 0, 2, 2}, false);
    EXPECT_TRUE(SurfaceIs(*stretched, {{0x7C00, 0}, {0x03E0, 0x001F}}, "555 stretched"));
    Tqo_PlainPic canvas;
    FillPicture(canvas, Filled(2, 2, 9));
    // Drawn after the surfaces, which shows that the conversion for them did not alter what
    // canvases receive.
    store.DrawPictureToCanvas(0, canvas, 0, 0, true);
    EXPECT_TRUE(PictureIs(canvas, {{0xF800, 9}, {0x07E0, 0x001F}}, "555 canvas"));
  }
}

TEST_F(PictureStoreTest, DrawsOntoCanvasesWithOrWithoutTheKey) {
  Archive("menu", {{"p", Entry(kPicture)}});
  Tqo_CachePicDB& store = Store();
  Tqo_PlainPic canvas;
  FillPicture(canvas, Filled(4, 3, 9));
  store.DrawPictureToCanvas(0, canvas, 2, 1, true);
  EXPECT_TRUE(PictureIs(canvas, {{9, 9, 9, 9}, {9, 9, 1, 9}, {9, 9, 4, 5}}, "canvas keyed"));
  store.DrawPicturePartToCanvas(0, canvas, 0, 0, {1, 1, 3, 2}, false);
  EXPECT_TRUE(PictureIs(canvas, {{5, 0, 9, 9}, {9, 9, 1, 9}, {9, 9, 4, 5}}, "canvas part"));
  store.DrawPictureToCanvas(-1, canvas, 0, 0, false);
  store.DrawPictureToCanvas(0, canvas, -3, 0, false);
  EXPECT_TRUE(PictureIs(canvas, {{5, 0, 9, 9}, {9, 9, 1, 9}, {9, 9, 4, 5}}, "nothing drawn"));
}

TEST_F(PictureStoreTest, EightBitEntriesAreDecodedForSurfacesAndCanvases) {
  Picture8Entry e;
  e.width = 2;
  e.height = 1;
  e.palette = {0, 0x1234, 0x5678};
  // Index 2 is 0x5678. Index 0 is colour 0 in this palette, so it is transparent on the keyed
  // surface and written as 0 on the opaque canvas.
  e.packed = PackPicture8Rows({2, 0}, 2, 1);
  Archive("KComMrg4", {{"k", e.Bytes()}});
  Tqo_CachePicDB& store = Store();
  int32_t id = store.FindPictureId("k");
  auto target = Target(2, 1);
  store.DrawPicture(id, *target, 0, 0, true);
  EXPECT_TRUE(SurfaceIs(*target, {{0x5678, 9}}, "8-bit surface"));
  Tqo_PlainPic canvas;
  FillPicture(canvas, {{9, 9}});
  store.DrawPictureToCanvas(id, canvas, 0, 0, false);
  EXPECT_TRUE(PictureIs(canvas, {{0x5678, 0}}, "8-bit canvas"));
}

TEST_F(PictureStoreTest, BrokenMissingAndUnknownPicturesDrawNothing) {
  std::string shortEntry = Entry({{1, 2}, {3, 4}});
  // Cuts off the last pixel, so the header promises 2 bytes more than the entry holds.
  shortEntry.resize(shortEntry.size() - 2);
  Picture8Entry broken8;
  broken8.width = 4;
  broken8.height = 1;
  broken8.palette = {0, 7};
  broken8.packed = PackPicture8Rows({1, 1}, 2, 1);  // rows shorter than the width
  Archive("menu", {{"short", shortEntry},
                   {"negative", MakePicture16Entry(-1, 2, {1, 2})},
                   {"count below the pixels", MakePicture16Entry(2, 2, {1, 2})},
                   {"huge", MakePicture16Entry(INT32_MAX, INT32_MAX, {1, 2, 3, 4})},
                   {"header", std::string("\x02\0\0\0\x02\0", 6)},
                   {"zz next", Entry({{0x7777, 0x7777}, {0x7777, 0x7777}})}});
  Archive("KComMrg", {{"broken8", broken8.Bytes()}});
  Tqo_CachePicDB& store = Store();
  std::vector<int32_t> ids;
  for (const char* name : {"short", "negative", "count below the pixels", "huge", "header", "broken8"}) {
    ids.push_back(store.FindPictureId(name));
    ASSERT_GE(ids.back(), 0) << name;
  }
  ids.push_back(store.FindPictureId("missing"));  // -1
  ids.push_back(store.QrPictureId1 - 1);          // the id that belongs to nothing
  ids.push_back(store.QrPictureId2 + 5);          // past every archive
  ids.push_back(store.QrPictureId1);              // no stream given
  // Unusable ids below kPictureIdCount, -1 among them, are passed over silently, while
  // kPictureIdCount itself raises.
  for (int32_t id : ids) {
    auto target = Target();
    store.DrawPicture(id, *target, 0, 0, false);
    store.StretchDrawPicture(id, *target, {0, 0, 4, 3}, {0, 0, 2, 2}, false);
    EXPECT_TRUE(SurfaceIs(*target, Filled(4, 3, 9), "broken " + std::to_string(id))) << id;
    EXPECT_FALSE(store.IsOpaqueAt(id, 0, 0)) << id;
  }
  auto target = Target();
  EXPECT_THROW(store.DrawPicture(kPictureIdCount, *target, 0, 0, false), ERangeError);
  EXPECT_THROW(store.IsOpaqueAt(kPictureIdCount, 0, 0), ERangeError);
}

TEST_F(PictureStoreTest, HitTestsReadLoadedPicturesWithoutCountingThem) {
  Archive("menu", {{"p", Entry(kPicture)}});
  Tqo_CachePicDB& store = Store();
  // Hit tests do not load the picture, so before the first draw this pixel counts as transparent.
  EXPECT_FALSE(store.IsOpaqueAt(0, 0, 0));  // not loaded yet
  auto target = Target();
  store.DrawPicture(0, *target, 0, 0, true);
  EXPECT_TRUE(store.IsOpaqueAt(0, 0, 0));
  EXPECT_FALSE(store.IsOpaqueAt(0, 1, 0));
  EXPECT_TRUE(store.IsOpaqueAt(0, 1, 1));
  EXPECT_FALSE(store.IsOpaqueAt(0, 3, 0));  // (width, y)
  EXPECT_FALSE(store.IsOpaqueAt(0, 0, 2));  // (x, height)
  EXPECT_FALSE(store.IsOpaqueAt(-1, 0, 0));
  EXPECT_EQ(store.GetPixel(0, 2, 0), 3);
  EXPECT_EQ(store.GetPixel(0, -1, 0), 0);
  // The first draw leaves the counter at 2. Had a hit test or GetPixel counted as use, it would be
  // higher.
  EXPECT_EQ(store.SlotOfId(0)->counter, 2);
}

TEST_F(PictureStoreTest, RunTimePicturesAreReadFromTheirStreamUntilEvicted) {
  auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  TMemoryStream stream(bytes(MakePicture16Entry(2, 1, {0x1111, 0x2222})));
  QrPictureStreams[0] = &stream;
  Archive("menu", {{"x", Entry({{5}})}});
  PoolPixels = 2;  // room for the run-time picture alone
  Tqo_CachePicDB& store = Store();
  Tqo_PlainPic canvas;
  FillPicture(canvas, Filled(2, 1, 9));
  store.DrawPictureToCanvas(store.QrPictureId1, canvas, 0, 0, false);
  EXPECT_TRUE(PictureIs(canvas, {{0x1111, 0x2222}}, "qr first"));
  // Loading leaves the stream at its start, which lets a later load read the picture again.
  EXPECT_EQ(stream.Position(), 0);
  stream.Bytes() = bytes(MakePicture16Entry(2, 1, {0x3333, 0x4444}));
  store.DrawPictureToCanvas(store.QrPictureId1, canvas, 0, 0, false);
  EXPECT_TRUE(PictureIs(canvas, {{0x1111, 0x2222}}, "qr kept"));
  for (int i = 0; i < 4; ++i) store.AgeCaches();      // drawn twice: counter 3, expired after four steps
  store.DrawPictureToCanvas(0, canvas, 0, 0, false);  // compaction reclaims the run-time picture
  EXPECT_EQ(store.SlotOfId(store.QrPictureId1), nullptr);
  // The menu picture was drawn once and stands at 2; three steps bring it to -1, so its pixel can
  // be reclaimed for the run-time picture.
  for (int i = 0; i < 3; ++i) store.AgeCaches();
  store.DrawPictureToCanvas(store.QrPictureId1, canvas, 0, 0, false);
  EXPECT_TRUE(PictureIs(canvas, {{0x3333, 0x4444}}, "qr read again"));
}

TEST_F(PictureStoreTest, SurfacesStayWithinTheVideoBudget) {
  Archive("menu", {{"a", Entry({{1, 2, 3}, {4, 5, 6}})}, {"b", Entry(kPicture)}, {"c", Entry(kPicture)}});
  Tqo_CachePicDB& store = Store();
  store.VideoBudget = 12;  // one 3 × 2 surface
  store.DrawFromMemory = 1;
  auto target = Target();
  // 12 bytes fit the budget exactly, so the surface is made although DrawFromMemory is on; that
  // switch takes effect once the budget would be exceeded.
  store.DrawPicture(0, *target, 0, 0, false);
  EXPECT_NE(store.SlotOfId(0)->surface, nullptr);
  EXPECT_EQ(store.VideoUsed, 12);
  store.DrawPicture(1, *target, 1, 1, true);  // over the budget: straight from the pool
  EXPECT_EQ(store.SlotOfId(1)->surface, nullptr);
  EXPECT_TRUE(SurfaceIs(*target, {{1, 2, 3, 9}, {4, 1, 6, 3}, {9, 4, 5, 9}}, "budget"));
  // With the switch off the draw goes through a surface, so exceeding the budget is accepted when
  // there is nothing to free.
  store.DrawFromMemory = 0;
  store.DrawPicture(1, *target, 0, 0, false);  // nothing idle to free: made all the same
  EXPECT_NE(store.SlotOfId(1)->surface, nullptr);
  EXPECT_EQ(store.VideoUsed, 24);
  for (int i = 0; i < 3; ++i) store.AgeCaches();  // a at -1 and b (drawn twice) at 0: both idle
  // Making the surface of c frees those of a and b, whose counters are 0 or below. Their slots
  // remain, so only the video copy is lost.
  store.DrawPicture(2, *target, 0, 0, false);
  EXPECT_EQ(store.SlotOfId(0)->surface, nullptr);
  EXPECT_EQ(store.SlotOfId(1)->surface, nullptr);
  EXPECT_NE(store.SlotOfId(2)->surface, nullptr);
  EXPECT_EQ(store.VideoUsed, 12);
}

TEST_F(PictureStoreTest, AgeingAndCompactionReclaimOnlyExpiredPictures) {
  Archive("menu", {{"a", Entry({{1, 2, 3}, {4, 5, 6}})},
                   {"b", Entry({{7, 7, 7}, {7, 7, 7}})},
                   {"c", Entry({{8, 0, 8}, {0, 8, 0}})}});
  // PoolPixels counts pixels and PoolUsed bytes, so a full pool here is 12 in one and 24 in the
  // other.
  PoolPixels = 12;  // two 3 × 2 pictures
  Tqo_CachePicDB& store = Store();
  store.VideoBudget = 0;
  store.DrawFromMemory = 1;
  auto target = Target();
  Tqo_PlainPic canvas;
  FillPicture(canvas, Filled(3, 2, 9));

  store.DrawPicture(1, *target, 0, 0, false);  // b first, so that a moves in the compaction
  store.DrawPicture(0, *target, 0, 0, false);
  store.DrawPictureToCanvas(2, canvas, 0, 0, false);  // no room while both are in use
  EXPECT_TRUE(PictureIs(canvas, Filled(3, 2, 9), "no room"));
  EXPECT_EQ(store.SlotOfId(2), nullptr);
  EXPECT_EQ(store.SlotCount(), 2);

  // Each round takes one off both counters, and only a gets it back by being drawn. b falls from 2
  // to -1 and stays there, as -1 is the floor.
  for (int frame = 0; frame < 10; ++frame) {
    store.AgeCaches();
    EXPECT_GE(store.SlotOfId(0)->counter, 1);  // drawn every frame: never expires
    store.DrawPicture(0, *target, 0, 0, false);
  }
  EXPECT_EQ(store.SlotOfId(1)->counter, -1);  // expired, but its block stays until a compaction
  EXPECT_EQ(store.PoolUsed(), 24);

  // c needs as much room as b holds. Compaction drops b, moves a from byte 12 to byte 0 and leaves
  // 12 bytes for c, so the pool is full again.
  store.DrawPictureToCanvas(2, canvas, 0, 0, false);
  EXPECT_TRUE(PictureIs(canvas, {{8, 0, 8}, {0, 8, 0}}, "after compaction"));
  EXPECT_EQ(store.SlotOfId(1), nullptr);
  EXPECT_EQ(store.SlotCount(), 2);
  EXPECT_EQ(store.PoolUsed(), 24);
  // Drawing a after its move shows that its slot follows the pixels to the new place.
  store.DrawPictureToCanvas(0, canvas, 0, 0, false);
  EXPECT_TRUE(PictureIs(canvas, {{1, 2, 3}, {4, 5, 6}}, "moved picture"));
  store.DrawPictureToCanvas(1, canvas, 0, 0, false);  // loads again once there is room
  EXPECT_TRUE(PictureIs(canvas, {{1, 2, 3}, {4, 5, 6}}, "still no room"));
}

TEST_F(PictureStoreTest, ExpiredSurfacesGoWithTheirPoolBlocks) {
  Archive("menu", {{"a", Entry(kPicture)}, {"b", Entry(kPicture)}});
  PoolPixels = 6;
  Tqo_CachePicDB& store = Store();
  auto target = Target();
  store.DrawPicture(0, *target, 0, 0, false);
  EXPECT_EQ(store.VideoUsed, 12);
  for (int i = 0; i < 3; ++i) store.AgeCaches();
  store.DrawPicture(1, *target, 0, 0, false);
  EXPECT_EQ(store.SlotOfId(0), nullptr);
  // 12 bytes for b alone; had the surface of a stayed in the count, this would be 24.
  EXPECT_EQ(store.VideoUsed, 12);
  EXPECT_EQ(store.SlotOfId(1)->surface->Width(), 3);
}

TEST_F(PictureStoreTest, IdsOutliveTheStoreAndPicturesLoadAgain) {
  Archive("menu", {{"a", Entry(kPicture)}});
  Archive("menu3", {{"b", Entry({{6}})}});
  // menu3 follows menu, so b has id 1. The number comes from the archives, not from what has been
  // loaded, so ids can be kept while a store is rebuilt from the same archives.
  int32_t id = Store().FindPictureId("b");
  auto target = Target();
  store_->DrawPicture(id, *target, 0, 0, false);
  Tqo_CachePicDB& again = Store();
  EXPECT_EQ(again.FindPictureId("b"), id);
  EXPECT_EQ(again.SlotOfId(id), nullptr);
  again.DrawPicture(id, *target, 1, 0, false);
  EXPECT_EQ(target->Row(0)[1], 6);
}

TEST_F(PictureStoreTest, DragIconTakesTheCornerOfThePictureOverAClearedCell) {
  Archive("menu", {{"p", Entry({{1, 0}, {3, 4}})}});
  MakeDragIconSurface(*ddraw_);
  // The 7 marks what the draw leaves alone: the cleared cell is the left 36 × 36 pixels, and
  // column 36 keeps its value.
  DragIconSurface->Fill(7);
  Tqo_CachePicDB& store = Store();
  store.DrawToDragIcon(0);
  EXPECT_EQ(DragIconSurface->Row(0)[0], 1);
  EXPECT_EQ(DragIconSurface->Row(0)[1], 0);  // opaque: the 0 pixel is written
  EXPECT_EQ(DragIconSurface->Row(0)[2], 0);  // the rest of the cell is cleared
  EXPECT_EQ(DragIconSurface->Row(35)[35], 0);
  EXPECT_EQ(DragIconSurface->Row(0)[36], 7);  // outside the cell
  EXPECT_EQ(DragIconSurface->TransparentColor(), 0);
  FreeDragIconSurface();
}

TEST_F(PictureStoreTest, InformationPagesAreDecodedOncePerChange) {
  auto page = [](uint8_t level) {
    return EncodeJpeg(std::vector<uint8_t>(800 * 600 * 3, level), 800, 600, 3);
  };
  auto white = page(255), black = page(0);
  auto tiny = EncodeJpeg(std::vector<uint8_t>(10 * 10 * 3, 255), 10, 10, 3);
  Archive("newinfo", {{"white", std::string(white.begin(), white.end())},
                      {"tiny", std::string(tiny.begin(), tiny.end())}});
  dir_.Write("newinfo2.mrg", MakeMrgArchive({{"black", std::string(black.begin(), black.end())}}));
  std::vector<std::string> boxes;
  MessageBoxCapture = [&](const std::string& text) { boxes.push_back(text); };
  Tqo_CachePicDB& store = Store();
  auto target = Target(800, 600, 9);

  const int32_t whiteId = store.FindNewInfoPageId("white");
  store.DrawNewInfoPage(whiteId, *target);
  EXPECT_EQ(target->Row(0)[0], 0xFFFF);
  EXPECT_EQ(target->Row(599)[799], 0xFFFF);
  EXPECT_TRUE(store.HasPageSurface());
  // 800 × 600 pixels of 2 bytes: the page surface counts against the same video total as the
  // pictures.
  EXPECT_EQ(store.VideoUsed, 960000);
  store.DrawNewInfoPage(whiteId, *target);
  EXPECT_EQ(store.NewInfoPageCounter(), 3);
  // The page ages like a picture: drawn twice it stands at 3, and four steps bring it to -1, where
  // its surface is released.
  for (int i = 0; i < 4; ++i) store.AgeCaches();
  EXPECT_FALSE(store.HasPageSurface());
  EXPECT_EQ(store.VideoUsed, 0);

  store.DrawFromMemory = 1;
  store.DrawNewInfoPage(store.FindNewInfoPageId("black"), *target);
  EXPECT_EQ(target->Row(300)[400], 0);
  EXPECT_FALSE(store.HasPageSurface());

  target->Fill(9);
  store.DrawNewInfoPage(store.FindNewInfoPageId("tiny"), *target);  // smaller than a page: nothing
  store.DrawNewInfoPage(-1, *target);
  EXPECT_EQ(target->Row(0)[0], 9);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PictureStoreTest, AgeingRunsThePromptWindowsOwnStep) {
  // Static, so that the lambda reaches it without a capture; set to 0 separately because it would
  // keep its value if the test ran again in the same process.
  static int calls;
  calls = 0;
  Tqo_CachePicDB& store = Store();
  store.AgeCaches();
  PassFormGlyphAgeing = [] { ++calls; };
  store.AgeCaches();
  store.AgeCaches();
  EXPECT_EQ(calls, 2);
}

TEST_F(PictureStoreTest, LightMasksComeInPairsByLevel) {
  std::vector<MrgFixtureEntry> entries;
  // Each mask is a single pixel holding its own position in the archive, so the pixel tells which
  // entry was picked: 2 × (level - 1), plus 1 for true. Level 3 with false gives 4, and level 4
  // with true gives 7.
  for (uint16_t k = 0; k < 8; ++k) entries.push_back({Format("m%d", k), MakePlainPicture16Entry(1, 1, {k})});
  Archive("mask", entries);
  LoadLightMasks();
  ASSERT_NE(LightMasks, nullptr);
  EXPECT_EQ(LightMasks->Mask(1, false).pixels[0], 0);
  EXPECT_EQ(LightMasks->Mask(1, true).pixels[0], 1);
  EXPECT_EQ(LightMasks->Mask(3, false).pixels[0], 4);
  EXPECT_EQ(LightMasks->Mask(4, true).pixels[0], 7);
  // Levels run from 1 to 4, which the eight entries fill in pairs.
  EXPECT_THROW(LightMasks->Mask(0, false), ERangeError);
  EXPECT_THROW(LightMasks->Mask(5, true), ERangeError);
  FreeLightMasks();
  EXPECT_EQ(LightMasks, nullptr);
}

TEST_F(PictureStoreTest, StoresAreSizedByMemoryAndVideoClass) {
  struct Case {
    int32_t memoryClass, videoClass, pool, budget;
    uint8_t fromMemory;
  };
  // The last case has classes without sizes of their own: the pool size stays at the 123 set
  // below, and the budget is 0.
  for (const Case& c : {Case{0, 0, 1000000, 430080, 1}, Case{1, 1, 2000000, 1572864, 0},
                        Case{3, 2, 4000000, 5242880, 0}, Case{7, 9, 123, 0, 0}}) {
    PoolPixels = 123;
    MakeInterfacePictureStore(*ddraw_, c.memoryClass, c.videoClass);
    ASSERT_NE(qo_CachePicDB, nullptr);
    EXPECT_EQ(PoolPixels, c.pool) << c.memoryClass;
    EXPECT_EQ(qo_CachePicDB->VideoBudget, c.budget) << c.videoClass;
    EXPECT_EQ(qo_CachePicDB->DrawFromMemory, c.fromMemory) << c.videoClass;
    ASSERT_NE(DragIconSurface, nullptr);
    EXPECT_EQ(DragIconSurface->Width(), 72);
    EXPECT_EQ(DragIconSurface->Height(), 36);
  }
  FreeInterfacePictureStore();
  EXPECT_EQ(qo_CachePicDB, nullptr);
  EXPECT_EQ(DragIconSurface, nullptr);

  TDXDraw display;
  display.Initialize();
  struct ItemCase {
    int32_t videoClass, icons, images;
    bool sheet;
  };
  // Class 0 gets the small slot counts and no sheet, class 1 the same counts with a sheet, class 2
  // twice the slots.
  for (const ItemCase& c :
       {ItemCase{0, 100, 40, false}, ItemCase{1, 100, 40, true}, ItemCase{2, 200, 80, true}}) {
    MakeItemPictureStore(display, c.videoClass);
    ASSERT_NE(qo_DXSurItemDB, nullptr);
    EXPECT_EQ(IconSlotCount, c.icons);
    EXPECT_EQ(ImageSlotCount, c.images);
    EXPECT_EQ(qo_DXSurItemDB->HasSheet(), c.sheet);
  }
  // Class 3 has no store, and the one from the round before must not remain.
  MakeItemPictureStore(display, 3);
  EXPECT_EQ(qo_DXSurItemDB, nullptr);
}

}  // namespace
