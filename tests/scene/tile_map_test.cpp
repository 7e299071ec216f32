// The tile-map drawer: the map format and its refusals, loading through the archives with the name
// rules, the walk and sea masks, landing points, battle backgrounds, object animation and the object
// picture cache, and the drawn ground of a small map.
#include "scene/tile_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "common/timers.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"
#include "services/housing_services.h"
#include "support/error_log_capture.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/null_housing_services.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/tile_map_writer.h"
#include "ui/window_manager.h"

namespace {

class TileMapTest : public ::testing::Test {
 protected:
  TileMapTest() {
    MessageBoxCapture = [this](const std::string& text) { boxes_.push_back(text); };
    canvas_.SetSize(800, 600);
  }
  ~TileMapTest() override { MessageBoxCapture = nullptr; }

  void WriteArchive(const std::string& name, const std::vector<MrgFixtureEntry>& entries) {
    root_.Dir().Write(name, MakeMrgArchive(entries));
  }
  TLir_Draw& Drawer() {
    if (!drawer_) {
      drawer_ = std::make_unique<TLir_Draw>();
      drawer_->Canvas = &canvas_;
    }
    return *drawer_;
  }

  SceneResourceRoot root_;
  std::vector<std::string> boxes_;
  Tqo_PlainPic canvas_;
  std::unique_ptr<TLir_Draw> drawer_;
};

std::string Solid8bit(int32_t width, int32_t height, uint16_t colour) {
  return MakeSolidPicture8Entry(width, height, colour);
}

TEST(TileMapDataTest, AcceptsTheLeastMapAndRefusesEverySizeBeyondItsLimitOrItsBytes) {
  const std::vector<uint8_t> least = LeastTileMap().Bytes();
  const TileMapLayout layout = ReadTileMapLayout(least.data(), least.size());
  EXPECT_EQ(layout.head.width, 1);
  EXPECT_EQ(layout.walkMaskOffset + kWalkMaskBytes, least.size());

  struct Case {
    const char* what;
    void (*damage)(TileMapFixture&);
    size_t cut;  // bytes taken off the end
  };
  const Case cases[] = {
      {"width 641", [](TileMapFixture& m) { m.width = 641; }, 0},
      {"height 481", [](TileMapFixture& m) { m.height = 481; }, 0},
      {"tiles beyond the data",
       [](TileMapFixture& m) {
         m.width = 640;
         m.height = 480;
       },
       0},
      {"list count 3601", [](TileMapFixture& m) { m.lists[2].resize(3601); }, 0},
      {"walk mask one byte short", [](TileMapFixture&) {}, 1},
  };
  for (const Case& c : cases) {
    TileMapFixture map = LeastTileMap();
    c.damage(map);
    std::vector<uint8_t> bytes = map.Bytes();
    bytes.resize(bytes.size() - c.cut);
    EXPECT_THROW(ReadTileMapLayout(bytes.data(), bytes.size()), EReadError) << c.what;
  }
  std::vector<uint8_t> negative = least;
  const int32_t minusOne = -1;
  std::memcpy(negative.data() + sizeof(TileMapHead) + sizeof(TileRecord), &minusOne, 4);
  EXPECT_THROW(ReadTileMapLayout(negative.data(), negative.size()), EReadError);
}

TEST_F(TileMapTest, LoadsThroughTheNameRulesWithTheSeaMaskOfTheFirstName) {
  TileMapFixture map;
  map.Resize(201, 47);
  std::fill(map.walkMask.begin(), map.walkMask.end(), 0xFF);
  WriteArchive("pic/MapMrg5.mrg", {{"1000", map.Packed()}, {"9501", LeastTileMap().Packed()}});
  std::string sea(kSeaMaskBytes, '\0');
  sea[3 * kSeaBandBytes + 7] = 0x01;  // tile (24, 7)
  WriteArchive("dat/SeaBK.mrg", {{"6457", sea}});

  Drawer().LoadMap("6457");
  EXPECT_EQ(Drawer().Width, 201);
  EXPECT_EQ(Drawer().Height, 47);
  EXPECT_EQ(Drawer().IsTileFlagged(24 * 48 + 47, 7 * 48), 1);
  EXPECT_EQ(Drawer().IsTileFlagged(25 * 48, 7 * 48), 0);
  // The two walkability fixes of map 1000; every other cell stays blocked.
  EXPECT_FALSE(Drawer().IsCellBlocked(9624 / 16, 2011 / 16));
  EXPECT_FALSE(Drawer().IsCellBlocked(9305 / 16, 2200 / 16));
  EXPECT_TRUE(Drawer().IsCellBlocked(9624 / 16 + 1, 2011 / 16));

  Drawer().LoadMap("9577");
  EXPECT_EQ(Drawer().MapName, "9501");
  EXPECT_EQ(Drawer().Width, 1);
  EXPECT_EQ(Drawer().IsTileFlagged(24 * 48, 7 * 48), 0);
  // No texture archive holds "Dirt1": one box per load that needs it.
  EXPECT_EQ(boxes_.size(), 2u);
}

// The tile grid of a drawer that goes is kept for the next, which finds every tile cleared.
TEST_F(TileMapTest, ADrawerMadeAfterAnotherFindsTheKeptGridCleared) {
  Drawer().TileToWrite(5, 7) = TileRecord{3, 4, 1, 2, 9};
  Drawer().TileToWrite(kMaxTileColumns - 1, kMaxTileRows - 1).coast = 1;
  const TileRecord* grid = Drawer().TileGrid().data();
  drawer_.reset();
  EXPECT_EQ(Drawer().TileGrid().data(), grid);
  ASSERT_EQ(Drawer().TileGrid().size(), size_t{kMaxTileColumns} * kMaxTileRows);
  const TileRecord cleared{};
  EXPECT_TRUE(std::all_of(Drawer().TileGrid().begin(), Drawer().TileGrid().end(),
                          [&](const TileRecord& t) { return std::memcmp(&t, &cleared, sizeof t) == 0; }));
}

// Only the columns and rows written are cleared: a map loaded leaves none of its tiles to the next map
// (a smaller one) or to the next drawer, nor does a tile written beyond the map.
TEST_F(TileMapTest, ALoadedMapLeavesNoTileToTheNextMapOrDrawer) {
  TileMapFixture wide;
  wide.Resize(300, 200);
  for (TileRecord& tile : wide.tiles) tile = TileRecord{44, 4, 1, 2, 9};
  WriteArchive("pic/MapMrg9.mrg", {{"300", wide.Packed()}, {"301", LeastTileMap().Packed()}});
  const TileRecord cleared{};
  auto clearedGrid = [&] {
    return std::all_of(Drawer().TileGrid().begin(), Drawer().TileGrid().end(),
                       [&](const TileRecord& t) { return std::memcmp(&t, &cleared, sizeof t) == 0; });
  };
  Drawer().LoadMap("300");
  ASSERT_EQ(Drawer().Tile(299, 199).terrain, 44);
  Drawer().TileToWrite(600, 450).terrain = 60;
  Drawer().LoadMap("301");
  EXPECT_EQ(Drawer().Width, 1);
  EXPECT_TRUE(clearedGrid());

  Drawer().LoadMap("300");
  drawer_.reset();
  EXPECT_TRUE(clearedGrid());
}

// The tile cache's pictures of a drawer that goes serve the next, which finds every frame black and not
// built, frame 0 shown.
TEST_F(TileMapTest, ADrawerMadeAfterAnotherFindsTheKeptCachePicturesBlank) {
  TLir_CahPic* cell = Drawer().CachePictures[7].get();
  Tqo_PlainPic& frame = cell->Frame(1);
  std::fill(frame.pixels, frame.pixels + frame.width * frame.height, uint16_t{0x1234});
  cell->FrameReady[1] = 1;
  cell->FrameIndex = 1;
  drawer_.reset();
  ASSERT_EQ(Drawer().CachePictures.size(), size_t{TLir_Draw::kCacheColumns} * TLir_Draw::kCacheRows);
  ASSERT_EQ(Drawer().CachePictures[7].get(), cell);
  EXPECT_EQ(cell->FrameIndex, 0);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cell->FrameReady[i], 0) << i;
    const Tqo_PlainPic& blank = cell->Frame(i);
    ASSERT_EQ(blank.width, kTilePixels);
    ASSERT_EQ(blank.height, kTilePixels);
    EXPECT_TRUE(std::all_of(blank.pixels, blank.pixels + kTilePixels * kTilePixels, [](uint16_t pixel) {
      return pixel == 0;
    })) << i;
  }
}

// The object definitions of a drawer that goes are kept for the next, which holds only what its own
// files define: a definition the last one loaded or animated leaves nothing behind.
TEST_F(TileMapTest, ADrawerMadeAfterAnotherHoldsOnlyItsOwnObjectDefinitions) {
  auto writeDefinitions = [this](const std::vector<ObjectDefinitionFixture>& definitions) {
    std::string index;
    std::string records;
    for (const ObjectDefinitionFixture& d : definitions) AddObjectDefinition(index, records, d);
    root_.Dir().Write("pic/Comt2.Pos", index);
    root_.Dir().Write("pic/S02.pak", records);
  };
  auto fields = [](const TLir_Com& c) {
    return std::tuple(c.Code, c.Name, c.Width, c.Height, c.AnchorX, c.AnchorY, c.Spare1, c.FrameCount,
                      c.FrameDelay, c.Spare2, std::vector<uint8_t>(c.Spare3, c.Spare3 + 4), c.Source.Left,
                      c.Source.Top, c.Source.Right, c.Source.Bottom, c.Hidden);
  };
  writeDefinitions({{.code = 3290, .fileName = "Rock.bmp", .width = 16, .height = 16, .frameCount = 2},
                    {.code = 101, .fileName = "Lamp.bmp", .width = 16, .height = 16, .anchorX = 3}});
  WriteArchive("pic/MapMrg9.mrg", {{"300", GroundAndObjectsMap().Packed()}});
  Drawer().LoadMap("300");
  std::vector<int32_t> sorted;
  for (int32_t counter = 0; counter < 4; ++counter) {
    Drawer().FrameCounter = counter;
    Drawer().DrawGround(0, 0, sorted);
    Drawer().DrawUpperObjects();
  }
  const size_t rock = static_cast<size_t>(TLir_Draw::ObjectCodeToIndex(3290));
  ASSERT_EQ(Drawer().ObjectDefinitions()[rock].Code, 3290);
  drawer_.reset();

  writeDefinitions({{.code = 101, .fileName = "Torch.bmp", .width = 24, .height = 8}});
  std::vector<TLir_Com> expected(TLir_Draw::kObjectSlots);
  TLir_Com& torch = expected[static_cast<size_t>(TLir_Draw::ObjectCodeToIndex(101))];
  torch.Code = 101;
  torch.Name = "Torch";
  torch.Width = 24;
  torch.Height = 8;
  torch.FrameCount = 255;
  torch.Source = {0, 0, 24, 8};
  const std::vector<TLir_Com>& kept = Drawer().ObjectDefinitions();
  ASSERT_EQ(kept.size(), expected.size());
  for (size_t slot = 0; slot < kept.size(); ++slot)
    EXPECT_EQ(fields(kept[slot]), fields(expected[slot])) << slot;
}

TEST_F(TileMapTest, RefusesADamagedMapWithALogLineAndLeavesAnEmptyMap) {
  TileMapFixture wide = LeastTileMap();
  wide.width = 700;
  WriteArchive("pic/MapMrg7.mrg", {{"2000", wide.Packed()}, {"3000", LeastTileMap().Packed()}});
  ErrorLogCapture log;
  Drawer().LoadMap("3000");
  EXPECT_EQ(Drawer().Width, 1);
  Drawer().LoadMap("2000");
  EXPECT_EQ(Drawer().Width, 0);
  EXPECT_TRUE(Drawer().IsCellBlocked(0, 0));
  EXPECT_NE(log.Text().find("Tile map 2000"), std::string::npos);
  Drawer().LoadMap("4000");  // in no archive
  EXPECT_NE(log.Text().find("Tile map 4000"), std::string::npos);
}

TEST_F(TileMapTest, MasksAnswerBitsInTheirOwnOrderAndBlockEverythingOutsideTheMap) {
  TileMapFixture map;
  map.Resize(4, 2);
  map.walkMask[0 * kWalkBandBytes + 5] = 0x80;  // cell (0, 5): the high bit
  map.walkMask[1 * kWalkBandBytes + 0] = 0x01;  // cell (15, 0)
  WriteArchive("pic/MapMrg5.mrg", {{"100", map.Packed()}});
  TLir_Draw& d = Drawer();
  d.LoadMap("100");
  EXPECT_TRUE(d.IsCellBlocked(0, 5));
  EXPECT_FALSE(d.IsCellBlocked(1, 5));
  EXPECT_TRUE(d.IsCellBlocked(15, 0));
  EXPECT_FALSE(d.IsCellBlocked(11, 5));  // (3W - 1, 3H - 1) answers from the mask
  for (auto [x, y] : {std::pair{12, 0}, {0, 6}, {-1, 0}, {0, -1}})
    EXPECT_TRUE(d.IsCellBlocked(x, y)) << x << "," << y;
  d.SetCellBlocked(11 * 16 + 15, 5 * 16, true);
  EXPECT_TRUE(d.IsCellBlocked(11, 5));
  d.SetCellBlocked(12 * 16, 0, true);  // outside: left alone
  d.SeaMask[0] = 0x01;
  EXPECT_EQ(d.IsTileFlagged(0, 0), 1);
  EXPECT_EQ(d.IsTileFlagged(48, 0), 0);
  EXPECT_EQ(d.IsTileFlagged(-48, 0), 1);
  EXPECT_EQ(d.IsTileFlagged(640 * 48, 0), 0);
}

TEST_F(TileMapTest, LandingPointsByMapAndArea) {
  struct Case {
    int32_t map, x, y, wantX, wantY;
  };
  for (const Case& c :
       {Case{1000, 2111, 0, 1200, 1008}, Case{1000, 2112, 0, 2640, 720},
        Case{6000, 12815, 9599, 233 * 48, 175 * 48}, Case{5000, 12815, 9599, 233 * 48, 175 * 48},
        Case{6000, 0, 9599, 20 * 48, 173 * 48}, Case{1000, 12816, 0, 12816, 0},
        Case{7000, 100, 100, 100, 100}, Case{1001, 100, 100, 100, 100}}) {
    int32_t x = c.x;
    int32_t y = c.y;
    Drawer().SnapToLandingPoint(c.map, x, y);
    EXPECT_EQ(x, c.wantX) << c.map << " " << c.x;
    EXPECT_EQ(y, c.wantY) << c.map << " " << c.x;
  }
}

TEST_F(TileMapTest, BattleBackgroundFromNearObjectsOrTheTerrainAround) {
  TLir_Draw& d = Drawer();
  d.Width = 30;
  d.Height = 30;
  for (int32_t tx = 0; tx < 30; ++tx) {
    for (int32_t ty = 0; ty < 30; ++ty) d.TileToWrite(tx, ty).terrain = 44;
  }
  EXPECT_EQ(d.BattleBackgroundAt(15 * 48, 15 * 48, 1), 10002);
  EXPECT_EQ(d.BattleBackground, 10002);
  // Mixed terrain where no class reaches 74 tiles.
  for (int32_t tx = 0; tx < 30; tx += 2) {
    for (int32_t ty = 0; ty < 30; ++ty) d.TileToWrite(tx, ty).terrain = 60;
  }
  EXPECT_EQ(d.BattleBackgroundAt(15 * 48, 15 * 48, 0), 11001);
  d.TileToWrite(14, 14).terrain = 80;
  EXPECT_EQ(d.BattleBackgroundAt(15 * 48, 15 * 48, 2), 10201);
  d.Placements[0] = {{3290, 16, 16}};
  EXPECT_EQ(d.BattleBackgroundAt(15 * 48 - 1, 15 * 48 - 1, 4), 10314);  // tile (15, 15) after rounding up
}

TEST_F(TileMapTest, AnimationAdvancesBySlotWithTheSignedDelay) {
  TLir_Draw& d = Drawer();
  TLir_Com def;
  def.Code = 5;
  def.Width = 4;
  def.Height = 2;
  def.FrameCount = 4;
  def.FrameDelay = 3;
  d.Animation[7] = 0;
  d.Animation[1024 + 7] = 2;
  std::vector<int32_t> advances;
  for (int32_t counter = 0; counter < 100; ++counter) {
    d.FrameCounter = counter;
    const uint8_t before = d.Animation[7];
    d.AnimateObject(def, 1024 + 7);
    if (d.Animation[7] != before) advances.push_back(counter + 1);
  }
  ASSERT_EQ(advances.size(), 20u);
  for (int32_t a : advances) EXPECT_EQ(a % 5, 0);
  EXPECT_EQ(def.Source.Top, 0);  // 20 steps of 4 frames come back to frame 0
  def.FrameDelay = static_cast<int8_t>(200);
  d.Animation[1024 + 7] = 5;
  d.FrameCounter = 1;  // delay -51 is not positive: 2
  d.AnimateObject(def, 7);
  EXPECT_EQ(def.Source.Top, 2);
  EXPECT_EQ(def.Source.Bottom, 4);
  def.FrameCount = 0;  // never a division by zero
  d.AnimateObject(def, 7);
}

TEST_F(TileMapTest, PictureCacheFillsFiftySlotsAndTrimsTheOldestFillsFirst) {
  std::vector<MrgFixtureEntry> entries;
  for (int32_t i = 0; i < 52; ++i) entries.push_back({"obj" + std::to_string(i), Solid8bit(10, 10, 0x1234)});
  WriteArchive("pic/Lir_Com.mrg", entries);
  TLir_Draw& d = Drawer();
  d.SetPictureBudget(1 << 20);
  TLir_Com def;
  def.Width = 10;
  def.Height = 10;
  def.Source = {0, 0, 10, 10};
  for (int32_t i = 0; i < 51; ++i) {
    def.Code = i;
    def.Name = "obj" + std::to_string(i);
    d.DrawMapObject(def, 0, 0, 0);
  }
  EXPECT_EQ(d.CacheCodes[0], 50);  // the 51st overwrote the slot at the cursor
  EXPECT_EQ(d.CacheCodes[49], 49);
  EXPECT_EQ(d.CacheCursor, 1);
  EXPECT_EQ(canvas_.Row(5)[5], 0x1234);

  d.SetPictureBudget(3 * 200);  // three pictures of 200 bytes
  def.Code = 51;
  def.Name = "obj51";
  d.DrawMapObject(def, 0, 0, 0);
  EXPECT_EQ(d.CacheCodes[1], 51);  // the newest stays
  EXPECT_EQ(d.CacheCodes[2], -1);  // the oldest fills go first
  EXPECT_EQ(d.CacheCodes[0], 50);
  EXPECT_EQ(d.CacheCodes[49], 49);
  EXPECT_EQ(d.CacheCodes[48], -1);
}

// A solid 480 × 384 texture. Saturated channels survive JPEG and the cut to RGB565 exactly.
std::string SolidTexture(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgb;
  rgb.reserve(480 * 384 * 3);
  for (int32_t i = 0; i < 480 * 384; ++i) rgb.insert(rgb.end(), {r, g, b});
  const std::vector<uint8_t> jpeg = EncodeJpeg(rgb, 480, 384, 3);
  return std::string(jpeg.begin(), jpeg.end());
}

// An 8-bit sheet of the given size, index 0 (colour 0, the key) except one rectangle of `colour`.
std::string Sheet8bit(int32_t width, int32_t height, const TRect& spot, uint16_t colour) {
  Picture8Entry entry;
  entry.width = width;
  entry.height = height;
  entry.palette = {0, colour};
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
  for (int32_t y = spot.Top; y < spot.Bottom; ++y) {
    for (int32_t x = spot.Left; x < spot.Right; ++x) indices[static_cast<size_t>(y) * width + x] = 1;
  }
  entry.packed = PackPicture8Rows(indices, width, height);
  return entry.Bytes();
}

constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kCyan = 0x07FF, kYellow = 0xFFE0,
                   kMagenta = 0xF81F, kWhite = 0xFFFF, kGrey = 0x8410;

// A drawer reuses the texture pictures of the last one; a picture that the decoder does not fill shows
// what a new one would: nothing. Map 301's texture and the fallback do not decode.
TEST_F(TileMapTest, ADrawerMadeAfterAnotherShowsNothingOfTheLastTextures) {
  WriteArchive("pic/Lir_J5.mrg", {{"Dirt1", SolidTexture(255, 0, 0)}, {"Grass1", "no picture"}});
  WriteArchive("pic/Lir_J.mrg", {{"Dirt1", "no picture"}});
  TileMapFixture grass = LeastTileMap();
  grass.tiles[0].terrain = 44;
  WriteArchive("pic/MapMrg9.mrg", {{"300", LeastTileMap().Packed()}, {"301", grass.Packed()}});
  Drawer().LoadMap("300");
  ASSERT_EQ(Drawer().Textures.size(), 2u);
  ASSERT_EQ(Drawer().TexturePictureOf(0).pixels[0], kRed);
  std::vector<const Tqo_PlainPic*> first;
  for (const auto& picture : Drawer().Textures) first.push_back(picture.get());
  drawer_.reset();

  Drawer().LoadMap("301");
  ASSERT_EQ(Drawer().Textures.size(), 2u);
  for (const auto& picture : Drawer().Textures) {
    EXPECT_NE(std::find(first.begin(), first.end(), picture.get()), first.end());
    ASSERT_EQ(picture->width, TLir_Draw::kTextureWidth);
    ASSERT_EQ(picture->height, TLir_Draw::kTextureHeight);
    const size_t words = size_t{TLir_Draw::kTextureWidth} * TLir_Draw::kTextureHeight + 4;
    EXPECT_TRUE(std::all_of(picture->pixels, picture->pixels + words, [](uint16_t p) { return p == 0; }));
    EXPECT_FALSE(picture->useKey);
  }
}

TEST_F(TileMapTest, DrawsTheGroundFromTheCacheWithBlendingCoastsCliffsAndObjects) {
  WriteArchive("pic/Lir_J5.mrg", {{"Dirt1", SolidTexture(255, 0, 0)},
                                  {"Grass1", SolidTexture(0, 255, 0)},
                                  {"Water1", SolidTexture(0, 0, 255)},
                                  {"Water2", SolidTexture(0, 255, 255)},
                                  {"Water3", SolidTexture(255, 0, 255)}});
  WriteArchive("pic/Lir_J.mrg", {{"Dirt1", SolidTexture(255, 0, 0)}});
  // The mask sheet is black (the tile keeps its ground) but for column 1, direction 3 (the neighbour to
  // the right), which is white: there the neighbour's texture covers the whole tile.
  WriteArchive("pic/Lir_Com5.mrg", {{"Mask3", Sheet8bit(96, 384, {48, 144, 96, 192}, kWhite)}});
  WriteArchive("pic/Lir_Com.mrg", {{"Coast", Sheet8bit(16, 16, {0, 0, 16, 16}, kYellow)},
                                   {"Mt1", Sheet8bit(8, 680, {0, 672, 8, 680}, kMagenta)},
                                   {"Rock", Sheet8bit(16, 16, {0, 0, 16, 16}, kWhite)},
                                   {"Lamp", Sheet8bit(16, 16, {4, 4, 12, 12}, kGrey)}});
  std::string index;
  std::string records;
  AddObjectDefinition(index, records, {.code = 3290, .fileName = "Rock.bmp", .width = 16, .height = 16});
  AddObjectDefinition(index, records, {.code = 101, .fileName = "Lamp.bmp", .width = 16, .height = 16});
  root_.Dir().Write("pic/Comt2.Pos", index);
  root_.Dir().Write("pic/S02.pak", records);
  WriteArchive("pic/MapMrg9.mrg", {{"300", GroundAndObjectsMap().Packed()}});

  TLir_Draw& d = Drawer();
  d.LoadMap("300");
  ASSERT_TRUE(boxes_.empty()) << boxes_.front();
  std::vector<int32_t> sorted;
  d.DrawGround(0, 0, sorted);
  d.DrawUpperObjects();

  PixelRows expected(600, std::vector<uint16_t>(800));
  auto fill = [&expected](int32_t left, int32_t top, int32_t w, int32_t h, uint16_t colour) {
    for (int32_t y = std::max(top, 0); y < std::min(top + h, 600); ++y) {
      for (int32_t x = std::max(left, 0); x < std::min(left + w, 800); ++x) expected[y][x] = colour;
    }
  };
  for (int32_t ty = 0; ty < 13; ++ty) {
    for (int32_t tx = 0; tx < 17; ++tx) {
      const bool border = tx == 0 || ty == 0 || ty == 15;
      const bool pond = tx >= 5 && tx < 8 && ty >= 5 && ty < 8;
      // The left border takes the grass of its right neighbour (odd column) through the white mask.
      const bool blended = tx == 0 && ty >= 1 && ty <= 14;
      fill(48 * tx, 48 * ty, 48, 48, pond ? kBlue : border && !blended ? kRed : kGreen);
    }
  }
  fill(4 * 48, 9 * 48, 16, 16, kYellow);       // coast kind 1 at its tile
  fill(10 * 48 - 48, 3 * 48, 8, 8, kMagenta);  // cliff kind 4, one tile to the left
  fill(12 * 48, 10 * 48, 16, 16, kWhite);      // ground object 3290
  fill(14 * 48 + 4, 4 * 48 + 4, 8, 8, kGrey);  // upper object 101, its key colour left out
  EXPECT_TRUE(PictureIs(canvas_, expected, "tile_map_ground"));
  EXPECT_EQ(sorted, std::vector<int32_t>{0});

  // Water frame 1 from frame counter 7 on; a still view only repaints what needs a new frame.
  d.FrameCounter = 7;
  d.DrawGround(0, 0, sorted);
  EXPECT_EQ(canvas_.Row(5 * 48)[5 * 48], kCyan);
  EXPECT_EQ(canvas_.Row(48)[48], kGreen);
  // One tile to the right and 16 pixels down: cache cell (1, 1) lands at (0, -16).
  d.DrawGround(48, 16, sorted);
  EXPECT_EQ(canvas_.Row(0)[0], kRed);     // tile (1, 0) of the top border
  EXPECT_EQ(canvas_.Row(32)[0], kGreen);  // tile (1, 1)
  EXPECT_EQ(canvas_.Row(5 * 48 - 16)[4 * 48], kCyan);
}

TEST_F(TileMapTest, FlowingMapsScrollAndCoastTwoMapsChangeWaterAfter1200Milliseconds) {
  TileMapFixture flowing = LeastTileMap();
  flowing.flowX = 129;  // +1
  flowing.flowY = 127;  // -1
  WriteArchive(
      "pic/MapMrg5.mrg",
      {{"9130", flowing.Packed()}, {"9114", LeastTileMap().Packed()}, {"9120", LeastTileMap().Packed()}});
  TLir_Draw& d = Drawer();
  d.LoadMap("9130");
  ASSERT_TRUE(d.FlowingMap);
  EXPECT_FALSE(d.Coast2);
  std::vector<int32_t> sorted;
  std::vector<std::pair<int32_t, int32_t>> scrolls;
  for (int32_t frame = 0; frame < 12; ++frame) {
    d.DrawGround(0, 0, sorted);
    scrolls.emplace_back(d.ScrollX, d.ScrollY);
  }
  EXPECT_EQ(scrolls[4], std::pair(0, 0));
  EXPECT_EQ(scrolls[5], std::pair(431, 1));  // counter 6: x wraps from 0 to 431
  EXPECT_EQ(scrolls[11], std::pair(430, 2));

  d.LoadMap("9115");  // read as 9114
  EXPECT_EQ(d.MapName, "9114");
  EXPECT_FALSE(d.FlowingMap);

  d.LoadMap("9853");  // tile data of 9120, a coast-2 map
  EXPECT_EQ(d.MapName, "9120");
  ASSERT_TRUE(d.Coast2);
  const uint32_t saved = FrameTick;
  d.WaterFrameTime = FrameTick = 5000;
  d.DrawGround(0, 0, sorted);
  const int32_t first = d.WaterFrame;
  FrameTick = 6200;
  d.DrawGround(0, 0, sorted);
  EXPECT_EQ(d.WaterFrame, first);
  FrameTick = 6201;
  d.DrawGround(0, 0, sorted);
  EXPECT_EQ(d.WaterFrame, (first + 1) % 3);
  FrameTick = saved;
}

// The work system as a test sets it: farm plots and work areas with their flags.
class FakeWork : public TNullHousingServices {
 public:
  bool FarmPlot(int32_t plot, uint8_t& state, int32_t& seedItem) override {
    if (plot != farmPlot) return false;
    state = farmState;
    seedItem = farmSeed;
    return true;
  }
  int32_t FindWorkAreaAt(int32_t, int32_t, int32_t kind, bool& flag) override {
    flag = areaFlag;
    return kind == areaKind ? 1 : 0;
  }
  int32_t farmPlot = 0;
  uint8_t farmState = 0;
  int32_t farmSeed = 0;
  int32_t areaKind = 0;
  bool areaFlag = false;
};

TEST_F(TileMapTest, WorkStateReplacesFarmPlotsAndTreesAndTheFirstObjectUnderTheMouseIsHovered) {
  WriteArchive("pic/Lir_Com.mrg", {{"farm2", Sheet8bit(8, 8, {0, 0, 8, 8}, kRed)},
                                   {"fruit", Sheet8bit(8, 8, {0, 0, 8, 8}, kGreen)},
                                   {"KTree", Sheet8bit(8, 8, {0, 0, 8, 8}, kYellow)},
                                   {"Plot", Sheet8bit(16, 16, {0, 0, 16, 16}, kBlue)},
                                   {"Tree", Sheet8bit(16, 16, {0, 0, 16, 16}, kCyan)}});
  SceneFakes fakes(SceneFakes::kActors);
  FakeWork work;
  HousingServices = &work;
  Tqo_MenuHandler manager;
  qo_MenuHandler = &manager;
  TLir_Draw& d = Drawer();
  TLir_Com plot;
  plot.Code = 3550;
  plot.Name = "Plot";
  plot.Width = plot.Height = 16;
  plot.Source = {0, 0, 16, 16};
  TLir_Com tree = plot;
  tree.Code = 3545;
  tree.Name = "Tree";

  fakes.actors.scene = 9501;  // a farm map: plot 3 in state 2 with seed 44203
  work.farmPlot = 3;
  work.farmState = 2;
  work.farmSeed = 44203;
  d.CurrentGroundEntry = 3;
  d.DrawMapObject(plot, 100, 100, 0);
  EXPECT_TRUE(plot.Hidden);
  EXPECT_EQ(canvas_.Row(100)[100], kRed);    // "farm2" at its place
  EXPECT_EQ(canvas_.Row(100)[124], kGreen);  // "fruit" 24 pixels to the right
  EXPECT_EQ(canvas_.Row(110)[110], 0);       // not its own picture
  d.CurrentGroundEntry = 4;                  // a plot in state 0 shows itself
  d.DrawMapObject(plot, 300, 100, 0);
  EXPECT_FALSE(plot.Hidden);
  EXPECT_EQ(canvas_.Row(110)[310], kBlue);

  fakes.actors.scene = 1000;  // a tree whose work area has its tree flag clear
  work.areaKind = 1;
  d.DrawMapObject(tree, 200, 200, 0);
  EXPECT_TRUE(tree.Hidden);
  EXPECT_EQ(canvas_.Row(344)[248], kYellow);
  work.areaFlag = true;
  d.DrawMapObject(tree, 400, 200, 0);
  EXPECT_FALSE(tree.Hidden);
  EXPECT_EQ(canvas_.Row(200)[400], kCyan);

  // Two objects under the mouse with work targeting on: the first one drawn is reported.
  manager.TrackMouse(505, 505);
  d.WorkTargeting = true;
  d.HoveredClass = -1;
  TLir_Com other = tree;
  other.Code = 3556;
  EXPECT_TRUE(d.DrawMapObject(tree, 500, 500, 0));
  EXPECT_FALSE(d.DrawMapObject(other, 500, 500, 1));
  EXPECT_EQ(d.HoveredClass, 1);

  qo_MenuHandler = nullptr;
  HousingServices = nullptr;
}

}  // namespace
