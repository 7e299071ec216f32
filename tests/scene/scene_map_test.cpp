// The scene-map loader: entry format, id rules, archive search, refusal of damaged entries, the rules
// after a load, the winter rule and the zone records.
#include "scene/scene_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "media/mem8bit.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_ground.h"
#include "scene/weather.h"
#include "support/error_log_capture.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"

namespace {

// Fixture whose tests write archives, build one handle through Handle() and load scenes by id.
// Members are destroyed in reverse order, so handle_ goes first, while the scene control, the
// fakes and the resource directory still exist.
class SceneMapTest : public ::testing::Test {
 protected:
  // Points the global qo_SceneCtrl at scene_, so a test can set WeatherOn or ForcedSnow before a
  // load and read afterwards what the load made of them.
  SceneMapTest() { qo_SceneCtrl = &scene_; }
  // The body runs before the members are destroyed, so qo_SceneCtrl is already null when handle_
  // goes. FreeMapWeather drops the overlay that a winter load may leave in the global
  // B_WeatherManager, which the next test would otherwise inherit.
  ~SceneMapTest() override {
    qo_SceneCtrl = nullptr;
    FreeMapWeather();
  }

  // Replaces the whole archive when the name exists already. A handle that is already open does
  // not count on the new content: tests that rewrite an archive call handle_.reset() first.
  void WriteArchive(const std::string& name, const std::vector<MrgFixtureEntry>& entries) {
    root_.Dir().Write(name, MakeMrgArchive(entries));
  }
  // The handle, made once the archives are written (archives are read when they are opened).
  TVO_SceneHandle& Handle() {
    // Later calls give the same handle with its loaded map, until a test resets handle_; the next
    // call then opens the archives afresh.
    if (!handle_) handle_ = std::make_unique<TVO_SceneHandle>();
    return *handle_;
  }

  SceneResourceRoot root_;
  // Must stay ahead of the three references below, which bind to its parts when the fixture is
  // constructed.
  SceneFakes fakes_{SceneFakes::kBattle | SceneFakes::kActors | SceneFakes::kHud};
  SceneFakeBattle& battle_ = fakes_.battle;
  SceneFakeActors& actors_ = fakes_.actors;
  SceneFakeHud& hud_ = fakes_.hud;
  Tqo_SceneCtrl scene_;
  // Stays empty until Handle() is called, which gives the test time to write its archives.
  std::unique_ptr<TVO_SceneHandle> handle_;
};

// The least map has a 1 x 1 grid and no elements or zones. Tests pass a different width for each
// entry, so that MapWidth tells which entry or archive a load came from.
SceneMapFixture MapNamed(const std::string& ground, uint16_t width) {
  SceneMapFixture map = LeastSceneMap();
  map.groundName = ground;
  map.mapWidth = width;
  return map;
}

// Only the frame height varies, as the hall rule derives the sub-frame height from it; the frame
// width is 8 throughout.
SceneMapElementFixture ElementNamed(const std::string& name, uint16_t x, uint16_t y, uint16_t frameHeight) {
  return {.pictureName = name, .frameWidth = 8, .frameHeight = frameHeight, .x = x, .y = y};
}

}  // namespace

// Element takes layers 2 to 5 and numbers 0 to 199, whatever the map's own counts are: (5, 199) is
// the last valid place, while layer 1 and number 200 throw ERangeError.
TEST_F(SceneMapTest, CreationOpensTheArchivesAndStartsWithoutMap) {
  TVO_SceneHandle& handle = Handle();
  // Archives are only read: the missing ones are not made.
  EXPECT_TRUE(ListDirectory(root_.Dir() / "dat").empty());
  EXPECT_TRUE(ListDirectory(root_.Dir() / "pic").empty());
  EXPECT_EQ(handle.Loaded, 0);
  EXPECT_EQ(handle.LoadedMapId, "");
  EXPECT_EQ(handle.ElementDisplay, 1);
  for (int32_t layer = 2; layer <= 5; ++layer) EXPECT_EQ(handle.ElementCount(layer), 0);
  // An element that no map has filled already has an extra width of 1, not 0.
  EXPECT_EQ(handle.Element(5, 199).ExtraWidth, 1);
  EXPECT_THROW(handle.Element(1, 0), ERangeError);
  EXPECT_THROW(handle.Element(2, 200), ERangeError);
}

TEST_F(SceneMapTest, LoadsTheLeastMap) {
  WriteSampleSceneFiles(root_.Dir());
  TVO_SceneHandle& handle = Handle();
  handle.LoadScene("1001");
  EXPECT_EQ(handle.Loaded, 1);
  EXPECT_EQ(handle.LoadedMapId, "1001");
  EXPECT_EQ(handle.GroundName.str(), "1001");
  EXPECT_EQ(handle.Ground->PictureName, "1001");
  EXPECT_EQ(handle.MapWidth, 20);
  EXPECT_EQ(handle.Rows, 1);
  EXPECT_EQ(handle.Columns, 1);
  EXPECT_FALSE(handle.IsCellBlocked(0, 0));
  EXPECT_EQ(handle.ZoneCount, 0);
  for (int32_t layer = 2; layer <= 5; ++layer) EXPECT_EQ(handle.ElementCount(layer), 0);
}

TEST_F(SceneMapTest, LoadsHeaderGridElementsAndZonesOfTheSample) {
  WriteSampleSceneFiles(root_.Dir());
  TVO_SceneHandle& handle = Handle();
  handle.LoadScene("1002");
  EXPECT_EQ(handle.LoadedMapId, "1002");
  EXPECT_EQ(handle.Ground->PictureName, "1002");
  EXPECT_EQ(handle.MapWidth, 200);
  EXPECT_EQ(handle.MapHeight, 100);
  EXPECT_EQ(handle.Rows, 5);
  EXPECT_EQ(handle.Columns, 10);
  for (int32_t row = 0; row < 5; ++row) {
    for (int32_t column = 0; column < 10; ++column) {
      // The sample's walls are column 4 in rows 0 to 3 and the whole of row 4. That is asymmetric,
      // so swapped row and column arguments would show.
      const bool wall = (column == 4 && row < 4) || row == 4;
      EXPECT_EQ(handle.IsCellBlocked(row, column), wall) << row << "," << column;
    }
  }

  // Indexed by layer - 2, because the element layers are numbered from 2.
  const int32_t expectedCounts[] = {1, 2, 1, 1};
  for (int32_t layer = 2; layer <= 5; ++layer)
    EXPECT_EQ(handle.ElementCount(layer), expectedCounts[layer - 2]);
  const TElmHandle& tree = handle.Element(3, 0);
  EXPECT_EQ(tree.PictureName.str(), "SmpTree");
  EXPECT_EQ(tree.X, 40);
  EXPECT_EQ(tree.Y, 20);
  EXPECT_EQ(tree.Spare, 7);
  EXPECT_EQ(tree.SortRow, 2);
  // The tree carries an extra block of 2 x 3, which lies between its record and the lamp's. Were
  // its size misread, the lamp's fields below would come from the wrong bytes.
  EXPECT_EQ(tree.ExtraWidth, 2);
  EXPECT_EQ(tree.ExtraHeight, 3);
  EXPECT_EQ(tree.State, 0);
  // The extra block before it is skipped: the lamp behind it is read whole.
  const TElmHandle& lamp = handle.Element(3, 1);
  EXPECT_EQ(lamp.PictureName.str(), "SmpLamp");
  EXPECT_EQ(lamp.FrameInterval, 150);
  EXPECT_EQ(lamp.AnimationMode, 1);
  EXPECT_EQ(lamp.FrameCount, 2);
  EXPECT_EQ(lamp.X, 120);
  EXPECT_EQ(lamp.Picture->height, 8);  // the picture came from "pic\Scene2.mrg"
  EXPECT_EQ(handle.Element(5, 0).PictureName.str(), "SmpCloud");
  EXPECT_EQ(handle.Element(5, 0).Picture->width, 4);
  EXPECT_EQ(handle.Element(3, 2).Picture->width, 0);  // beyond the count: no picture

  ASSERT_EQ(handle.ZoneCount, 2);
  const BattleZone& second = handle.Zones[1];
  EXPECT_EQ(second.firstX, 140);
  EXPECT_EQ(second.firstY, 60);
  EXPECT_EQ(second.secondX, 190);
  EXPECT_EQ(second.secondY, 90);
  EXPECT_EQ(second.side, 3);
  // Side 3 gives 3 x 3 = 9 cells of four bytes. Cell i holds i, i + 1, i + 2, i + 3, so a shift by
  // a single byte or cell breaks the match.
  for (int i = 0; i < 9; ++i) {
    for (int b = 0; b < 4; ++b) EXPECT_EQ(second.cells[i][b], i + b);
  }
}

// With 16 columns a row takes 16 / 8 + 1 = 3 bytes, although two would hold all its bits. The grid
// starts at byte 59, so row 0 has bytes 59 to 61 and row 1 starts at 62.
TEST_F(SceneMapTest, PackedRowsTakeColumnsDivEightPlusOneBytes) {
  SceneMapFixture map = LeastSceneMap();
  map.rows = 2;
  map.columns = 16;
  // Pairs of row and column. Column 9 falls in byte 9 / 8 = 1 of its row, at bit 9 % 8 = 1, which
  // gives the value 2 checked below.
  map.blocked = {{0, 9}, {1, 0}};
  std::string bytes = map.Bytes();
  bytes[59 + 2] = static_cast<char>(0xFF);  // the third byte of row 0 lies beyond the 16 columns
  ASSERT_EQ(bytes[59 + 1], 2);              // column 9: bit 1 of the row's second byte
  WriteArchive("dat/WSG.dat", {{"1001", bytes}});
  TVO_SceneHandle& handle = Handle();
  handle.LoadScene("1001");
  ASSERT_EQ(handle.Loaded, 1);
  for (int32_t column = 0; column < 16; ++column) EXPECT_EQ(handle.IsCellBlocked(0, column), column == 9);
  EXPECT_TRUE(handle.IsCellBlocked(1, 0));
  // This cell tells the row length apart: with two bytes per row, row 1 would start at the 0xFF
  // byte and column 1 would read as blocked. Column 0 is blocked either way.
  EXPECT_FALSE(handle.IsCellBlocked(1, 1));
}

// The id "61" is padded to "0061", so it never equals LoadedMapId and the entry is read on each
// call. "1234" equals it on the second call, and the loaded map is left alone.
TEST_F(SceneMapTest, ShortIdsArePaddedAndReadAgainOnEveryCall) {
  WriteArchive("dat/WSG.dat",
               {{"0061", MapNamed("61", 100).Bytes()}, {"1234", MapNamed("1234", 100).Bytes()}});
  TVO_SceneHandle& handle = Handle();
  // A mark in the walk grid shows whether the entry was read again.
  handle.LoadScene("61");
  EXPECT_EQ(handle.LoadedMapId, "0061");
  handle.WalkCell(0, 0) = 1;
  handle.LoadScene("61");
  // Reading the entry again put the grid's own open cell back over the mark.
  EXPECT_EQ(handle.WalkCell(0, 0), 0);

  handle.LoadScene("1234");
  EXPECT_EQ(handle.LoadedMapId, "1234");
  handle.WalkCell(0, 0) = 1;
  handle.LoadScene("1234");
  // The mark survives, so nothing was read. A caller that needs a fresh map cannot get one by
  // asking for the same four-digit id again.
  EXPECT_EQ(handle.WalkCell(0, 0), 1);
  // Four LoadScene calls were made, and the last one counts too although it read no entry.
  EXPECT_EQ(hud_.hallFlagClears, 4);  // hall flags go on every call
}

// MapIdOfScene changes its argument in place and leaves an id outside its ranges as it is, 0 and
// negative ids included.
TEST_F(SceneMapTest, SceneIdsMapOntoTheMapTheyShare) {
  // Scene and expected map, mostly chosen at the edges of a range: 17195 still goes to 17152 but
  // 17196 to 17153, and 17315 goes to 17158 while 17316 keeps its own map.
  const std::pair<int32_t, int32_t> cases[] = {
      {17300, 17158}, {17176, 17152}, {17195, 17152}, {17196, 17153}, {17315, 17158}, {17316, 17316},
      {17175, 17175}, {17152, 17152}, {21005, 21000}, {21010, 21010}, {22006, 22000}, {22007, 22007},
      {15319, 15028}, {15320, 15028}, {15321, 15321}, {15433, 15028}, {15451, 15028}, {1870, 1800},
      {1871, 1871},   {1877, 1806},   {66, 66},       {67, 15},       {69, 15},       {70, 70},
      {17012, 2410},  {17090, 2410},  {17091, 17091}, {0, 0},         {-5, -5},
  };
  for (auto [scene, map] : cases) {
    int32_t id = scene;
    TVO_SceneHandle::MapIdOfScene(id);
    EXPECT_EQ(id, map) << scene;
  }
  WriteArchive("dat/WSG.dat",
               {{"17158", MapNamed("17158", 300).Bytes()}, {"21000", MapNamed("21000", 400).Bytes()}});
  TVO_SceneHandle& handle = Handle();
  // LoadedMapId holds the shared map's id, not the scene's: asking for 17300 leaves "17158" there.
  handle.LoadScene("17300");
  EXPECT_EQ(handle.LoadedMapId, "17158");
  handle.LoadScene("21005");
  EXPECT_EQ(handle.LoadedMapId, "21000");
  EXPECT_EQ(handle.MapWidth, 400);
  // An id that is not a number throws to the caller instead of being logged like an unknown one.
  // Battle ids with a leading "g" are a separate case and load without conversion.
  EXPECT_THROW(handle.LoadScene("12a"), EConvertError);
}

// The two maps are exchanged unless a battle of kind 3 with a fitting number is on. Numbers 5609,
// 5650 and 5708 load the map asked for; 5709, or kind 2 with 5650, loads the other one.
TEST_F(SceneMapTest, BattleMaps11311And11314SwapOutsideTheirOwnBattles) {
  WriteArchive("dat/WSG.dat", {{"g11311", MapNamed("g11311", 311).Bytes()},
                               {"g11314", MapNamed("g11314", 314).Bytes()},
                               {"g500", MapNamed("g500", 500).Bytes()}});
  // Each map needs its own ground picture here, since a ground that cannot be found leaves the
  // previous picture and its name in place.
  WriteSceneGrounds(root_.Dir(), {{"g11311", 64, 64}, {"g11314", 64, 64}, {"g500", 64, 64}});
  struct Case {
    bool inBattle;
    int32_t kind;
    uint32_t number;
    const char* asked;
    const char* loaded;
  } cases[] = {
      {false, 0, 0, "g11314", "g11311"},   {false, 0, 0, "g11311", "g11314"},
      {true, 3, 5650, "g11314", "g11314"}, {true, 3, 5609, "g11311", "g11311"},
      {true, 3, 5708, "g11314", "g11314"}, {true, 3, 5709, "g11314", "g11311"},
      {true, 2, 5650, "g11314", "g11311"}, {false, 0, 0, "g500", "g500"},
  };
  // One handle serves all cases, which also fixes the order of steps: the second case asks for
  // "g11311" while that very map is loaded and must still get "g11314", so the swap comes before
  // the test for an unchanged id.
  TVO_SceneHandle& handle = Handle();
  for (const Case& c : cases) {
    battle_.inBattle = c.inBattle;
    battle_.kind = c.kind;
    battle_.number = c.number;
    handle.LoadScene(c.asked);
    EXPECT_EQ(handle.LoadedMapId, c.loaded) << c.asked << " in battle " << c.number;
    EXPECT_EQ(handle.Ground->PictureName, c.loaded);
  }
}

// Archives with a higher number are searched first and the unnumbered one after them: "2000" comes
// from 99 rather than 11, and "3000" from 2 rather than the plain WSG.dat. The widths name the
// source.
TEST_F(SceneMapTest, NewestArchiveWinsAndNamesResolveInAnyCase) {
  // Archives written under other letter cases than the game names them ("dat\\WSG11.dat").
  WriteArchive("dat/wsg11.DAT", {{"2000", MapNamed("2000", 11).Bytes()}});
  WriteArchive("dat/Wsg99.dat", {{"2000", MapNamed("2000", 99).Bytes()}});
  WriteArchive("dat/WSG.dat", {{"3000", MapNamed("3000", 1).Bytes()}});
  WriteArchive("dat/wsg2.DAT", {{"3000", MapNamed("3000", 2).Bytes()}});
  TVO_SceneHandle& handle = Handle();
  handle.LoadScene("2000");
  EXPECT_EQ(handle.MapWidth, 99);
  handle.LoadScene("3000");
  EXPECT_EQ(handle.MapWidth, 2);
  // The eight missing archives were not made.
  EXPECT_EQ(ListDirectory(root_.Dir() / "dat").size(), 4u);
}

TEST_F(SceneMapTest, UnknownIdKeepsTheMapButResetsItsElements) {
  WriteSampleSceneFiles(root_.Dir());
  ErrorLogCapture log;
  TVO_SceneHandle& handle = Handle();
  handle.LoadScene("1002");
  // Hides the element, so that the reset to 0 below can be told from a state that was simply never
  // touched.
  handle.Element(3, 0).State = 5;
  handle.LoadScene("4711");
  EXPECT_EQ(handle.LoadedMapId, "1002");
  EXPECT_EQ(handle.MapWidth, 200);
  EXPECT_EQ(handle.ElementCount(3), 2);
  EXPECT_EQ(handle.ZoneCount, 2);
  EXPECT_TRUE(handle.IsCellBlocked(0, 4));
  // The failed load has already reset states and dropped pictures, while names, counts, grid and
  // zones stay. A caller therefore cannot take an unchanged LoadedMapId as a sign that nothing
  // happened.
  EXPECT_EQ(handle.Element(3, 0).State, 0);
  EXPECT_EQ(handle.Element(3, 0).Picture->width, 0);
  EXPECT_EQ(handle.Element(3, 0).PictureName.str(), "SmpTree");
  // The scene the player stands in is black: the log says which map no archive holds, once.
  handle.LoadScene("4711");
  const std::string text = log.Text();
  EXPECT_NE(text.find("Scene map 4711 is in no scene archive: the scene stays empty"), std::string::npos)
      << text;
  // The second search starts one character past the first hit, so finding nothing means that two
  // failed loads gave a single line.
  EXPECT_EQ(text.find("Scene map 4711", text.find("Scene map 4711") + 1), std::string::npos) << text;
}

TEST_F(SceneMapTest, PicturesThatNoPictureArchiveHoldsAreLoggedInOneLineForTheMap) {
  // The map's line names the archives that were read; one missing or spoiled is named by its own line
  // only, so that no archive is named twice in the log.
  struct Case {
    const char* name;
    std::vector<int> readable;  // archive numbers written whole; 0 is pic\ScenePic.mrg
    bool spoiledScene2;
    const char* told;  // the map's line after the count
  };
  // Three or more archives in a row are told as "first .. last", while a pair such as 6 and 7 is
  // listed singly. ScenePic.mrg stands last as it has no number.
  const Case cases[] = {
      {"pic\\Scene2.mrg spoiled",
       {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0},
       true,
       "pictures are in none of the scene picture archives read (pic\\Scene3.mrg .. pic\\Scene12.mrg, "
       "pic\\ScenePic.mrg), the first \"GoneTree\""},
      {"runs and single archives",
       {2, 3, 4, 6, 7, 9},
       false,
       "pictures are in none of the scene picture archives read (pic\\Scene2.mrg .. pic\\Scene4.mrg, "
       "pic\\Scene6.mrg, pic\\Scene7.mrg, pic\\Scene9.mrg), the first \"GoneTree\""},
      {"no archive at all",
       {},
       false,
       "pictures are missing, as no scene picture archive could be read; the first \"GoneTree\""},
  };
  SceneMapFixture map = LeastSceneMap();
  map.layers[1] = {ElementNamed("GoneTree", 1, 1, 8), ElementNamed("GoneHouse", 2, 2, 8)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a directory of its own, so archives written for one case cannot be found by
    // the next.
    SceneResourceRoot root;
    root.Dir().Write("dat/WSG4.dat", MakeMrgArchive({{"0077", map.Bytes()}}));
    for (int number : c.readable) {
      const std::string name =
          number == 0 ? "pic/ScenePic.mrg" : "pic/Scene" + std::to_string(number) + ".mrg";
      // The archive is readable but holds neither wanted picture, which puts it into the list of
      // archives read.
      root.Dir().Write(name, MakeMrgArchive({{"Other", "x"}}));
    }
    if (c.spoiledScene2) root.Dir().Write("pic/Scene2.mrg", "not an archive");
    // Capture starts before the handle is made, so that lines about unreadable archives are caught
    // whether they come from opening or from loading.
    ErrorLogCapture log;
    TVO_SceneHandle handle;
    handle.LoadScene("77");
    EXPECT_EQ(handle.LoadedMapId, "0077");
    const std::string text = log.Text();
    EXPECT_NE(text.find(std::string("Scene map 0077: 2 ") + c.told), std::string::npos) << text;
    // Named by one line each: in the map's list (read) or in a line of its own (not read).
    for (const char* archive : {"Scene2.mrg", "Scene12.mrg", "ScenePic.mrg"}) {
      size_t lines = 0;
      // Walks the log line by line. min() turns a missing final newline into the end of the text,
      // so an unfinished last line is counted too, and start then passes the end and stops the
      // loop.
      for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (text.substr(start, end - start).find(archive) != std::string::npos) ++lines;
        start = end + 1;
      }
      EXPECT_EQ(lines, 1u) << archive << " in " << text;
    }
  }
}

// A refused entry must leave the good map whole, pictures included, unlike an unknown id, which
// resets the elements. Each case is loaded over the sample map "1002" to show that.
TEST_F(SceneMapTest, DamagedEntriesAreRefusedWithOneLogLineAndChangeNothing) {
  auto withRows = [](uint16_t rows, uint16_t columns) {
    SceneMapFixture map = LeastSceneMap();
    map.rows = rows;
    map.columns = columns;
    return map.Bytes();
  };
  // Only the stated counts change. The entry holds no elements, so a count within the limit runs
  // past its end instead.
  auto withCounts = [](std::array<uint16_t, 4> counts) {
    SceneMapFixture map = LeastSceneMap();
    map.statedElementCounts = counts;
    return map.Bytes();
  };
  // With no stated count the fixture's own number of zones is used; a stated one lets the entry
  // promise zones it does not hold.
  auto withZones = [](std::vector<SceneMapZoneFixture> zones, std::optional<uint8_t> stated) {
    SceneMapFixture map = LeastSceneMap();
    map.zones = std::move(zones);
    map.statedZoneCount = stated;
    return map.Bytes();
  };
  const std::string sample = SampleSceneMap().Bytes();
  SceneMapFixture extra = LeastSceneMap();
  extra.layers[0] = {{.pictureName = "SmpGround", .extraWidth = 200, .extraHeight = 200}};
  const std::string extraBytes = extra.Bytes();
  // Each entry breaks one rule. Side 252 comes with all its 252 * 252 * 4 bytes, so only the limit
  // can refuse it, while side 5 needs 100 bytes and gets 99. Rows of 343 columns take 343 / 8 + 1
  // = 43 bytes, and the cut keeps 349 of 350 rows.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"rows above 350", withRows(351, 1)},
      {"columns above 343", withRows(1, 344)},
      {"rows beyond the entry", withRows(350, 343).substr(0, 59 + 349 * 43)},
      {"an element count above 200", withCounts({0, 201, 0, 0})},
      {"elements beyond the entry", withCounts({200, 200, 200, 200})},
      {"more zones than ten", withZones({}, 11)},
      {"zones beyond the entry", withZones({}, 3)},
      {"a zone side above 251", withZones({{.side = 252, .cells = std::vector<uint8_t>(252 * 252 * 4)}}, {})},
      {"zone cells beyond the entry", withZones({{.side = 5, .cells = std::vector<uint8_t>(99)}}, {})},
      {"an extra block beyond the entry", extraBytes.substr(0, extraBytes.size() - 3)},
      {"a cut header", sample.substr(0, 40)},
      {"elements cut off", sample.substr(0, 59 + 5 * 2 + 8 + 69)},
      {"the zone count cut off", LeastSceneMap().Bytes().substr(0, 69)},
  };
  std::vector<MrgFixtureEntry> entries = {{"1002", sample}};
  // Gives the ids "9100" to "9112", which have four digits and so need no padding.
  for (size_t i = 0; i < cases.size(); ++i)
    entries.push_back({"9" + std::to_string(100 + i), cases[i].second});
  WriteArchive("dat/WSG.dat", entries);
  WriteArchive("pic/Scene2.mrg", SampleScenePictures());
  WriteSceneGrounds(root_.Dir(), {{"1002", 200, 100}});
  TVO_SceneHandle& handle = Handle();
  handle.LoadScene("1002");
  // Starts after the handle is made and the good map loaded, so that lines about absent archives
  // do not enter the count below.
  ErrorLogCapture log;
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string id = "9" + std::to_string(100 + i);
    handle.LoadScene(id);
    // One more line, naming the entry.
    const std::string text = log.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(i + 1)) << cases[i].first << ":\n"
                                                                                    << text;
    // The search from size - 2 steps over the log's final newline and finds the end of the line
    // before. For the first case there is none, and the text is searched from its start.
    const size_t lastLine = text.rfind('\n', text.size() - 2);
    EXPECT_NE(text.find("Scene map " + id, lastLine == std::string::npos ? 0 : lastLine), std::string::npos)
        << cases[i].first;
    EXPECT_EQ(handle.LoadedMapId, "1002") << cases[i].first;
    EXPECT_EQ(handle.MapWidth, 200);
    EXPECT_EQ(handle.Rows, 5);
    EXPECT_EQ(handle.ElementCount(3), 2);
    // The lamp still has its picture, so the entry was checked to its end before the elements were
    // touched.
    EXPECT_EQ(handle.Element(3, 1).Picture->height, 8) << cases[i].first;
    EXPECT_EQ(handle.ZoneCount, 2);
    EXPECT_EQ(handle.Zones[0].side, 2);
    EXPECT_EQ(handle.Ground->PictureName, "1002");
  }
  // The largest entry the limits allow still loads.
  SceneMapFixture largest = LeastSceneMap();
  largest.rows = 350;
  largest.columns = 343;
  // The last cell of the grid: column 342 lies in byte 42 of its row, the last of 43, at bit 6.
  // Its neighbour at column 341 must stay open.
  largest.blocked = {{349, 342}};
  largest.zones.assign(10, {.side = 251, .cells = std::vector<uint8_t>(251 * 251 * 4, 1)});
  largest.layers[3].assign(200, {.pictureName = "x", .extraWidth = 255, .extraHeight = 255});
  // The old handle has to go before the archive is rewritten; only the one made next reads the new
  // content.
  handle_.reset();
  WriteArchive("dat/WSG.dat", {{"5000", largest.Bytes()}});
  Handle().LoadScene("5000");
  EXPECT_EQ(Handle().LoadedMapId, "5000");
  EXPECT_EQ(Handle().ElementCount(5), 200);
  EXPECT_EQ(Handle().ZoneCount, 10);
  EXPECT_TRUE(Handle().IsCellBlocked(349, 342));
  EXPECT_FALSE(Handle().IsCellBlocked(349, 341));
}

// From a frame height of 40 the rule gives "990009" and "123" the full 40, "990107" half of it and
// "990110" a quarter. The lantern "990009" moves up by 20, from 50 to 30, on map 9900 but not on
// 9903.
TEST_F(SceneMapTest, HallMapsSetSubFrameHeightsAndMoveTheirLanterns) {
  SceneMapFixture hall = MapNamed("9900", 100);
  hall.layers[0] = {ElementNamed("990009", 10, 50, 40), ElementNamed("990107", 0, 0, 40)};
  hall.layers[1] = {ElementNamed("990110", 0, 0, 40), ElementNamed("123", 0, 0, 40)};
  SceneMapFixture other = hall;
  other.groundName = "9903";
  SceneMapFixture outside = hall;
  outside.groundName = "9905";
  // The same digits behind a "g" do not make a hall map: no sub-frame heights are set and the
  // lantern stays.
  SceneMapFixture battle = hall;
  battle.groundName = "g9900";
  WriteArchive("dat/WSG.dat", {{"9900", hall.Bytes()},
                               {"9903", other.Bytes()},
                               {"9905", outside.Bytes()},
                               {"g9900", battle.Bytes()}});
  struct Case {
    const char* id;
    uint16_t lanternY;
    uint16_t subHeights[4];
  } cases[] = {
      {"9900", 30, {40, 20, 10, 40}},
      {"9903", 50, {40, 20, 10, 40}},
      {"9905", 50, {0, 0, 0, 0}},
      {"g9900", 50, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    handle_.reset();  // sub-frame heights stay across loads: start afresh
    TVO_SceneHandle& handle = Handle();
    handle.LoadScene(c.id);
    ASSERT_EQ(handle.LoadedMapId, c.id);
    EXPECT_EQ(handle.Element(2, 0).Y, c.lanternY) << c.id;
    const TElmHandle* elements[] = {&handle.Element(2, 0), &handle.Element(2, 1), &handle.Element(3, 0),
                                    &handle.Element(3, 1)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(elements[i]->SubFrameHeight, c.subHeights[i]) << c.id << " " << i;
  }
}

// Piece "2100008" moves by (-60, +20) and "2100602" by (+7, +2), with a coordinate below 0 raised
// to 0. A single load must apply the move once: (100, 100) becomes (40, 120).
TEST_F(SceneMapTest, LandPlotMapsMoveTwoUprightPiecesOnce) {
  SceneMapFixture plot = MapNamed("21003", 100);
  plot.layers[0] = {ElementNamed("2100008", 100, 100, 8), ElementNamed("x", 0, 0, 8),
                    ElementNamed("x", 0, 0, 8)};
  // The fixture's layers[1] is layer 3, the upright one. The third piece starts at x 30, so 30 -
  // 60 falls below the map's edge.
  plot.layers[1] = {ElementNamed("2100008", 100, 100, 8), ElementNamed("2100602", 100, 100, 8),
                    ElementNamed("2100008", 30, 5, 8)};
  // Layers 4 and 5 get the same piece names, so these maps hold matching names outside the upright
  // layer too.
  plot.layers[2] = plot.layers[0];
  plot.layers[3] = plot.layers[0];
  SceneMapFixture street = plot;
  street.groundName = "22007";
  // The rule goes by the ground picture's name; scene 21003 loads the map "21000".
  WriteArchive("dat/WSG.dat", {{"21000", plot.Bytes()}, {"22007", street.Bytes()}});
  TVO_SceneHandle& handle = Handle();
  handle.LoadScene("21003");
  ASSERT_EQ(handle.LoadedMapId, "21000");
  EXPECT_EQ(handle.Element(3, 0).X, 40);
  EXPECT_EQ(handle.Element(3, 0).Y, 120);
  EXPECT_EQ(handle.Element(3, 1).X, 107);
  EXPECT_EQ(handle.Element(3, 1).Y, 102);
  EXPECT_EQ(handle.Element(3, 2).X, 0);  // kept on the map
  EXPECT_EQ(handle.Element(3, 2).Y, 25);
  EXPECT_EQ(handle.Element(2, 0).X, 100);  // only the upright layer
  // Uses the same pieces under a ground name to which the rule does not apply, so they stay where
  // the entry puts them.
  handle.LoadScene("22007");
  EXPECT_EQ(handle.Element(3, 0).X, 100);
}

// ForcedSnow also remembers the player's weather switch: 2 means it was off, 1 that it was on, and
// 0 that no snow is forced. Leaving the winter scenes uses it to put WeatherOn back.
TEST_F(SceneMapTest, WinterScenesForceSnowWhileTheTokenIsCarried) {
  WriteArchive("dat/WSG.dat", {{"1001", LeastSceneMap().Bytes()}});
  TVO_SceneHandle& handle = Handle();
  struct Case {
    uint8_t weatherOn;
    uint8_t forcedSnowAfter;
    bool freedOnLeaving;  // the map switch frees the overlay when the switch comes back on
  } cases[] = {{0, 2, false}, {1, 1, true}};
  for (const Case& c : cases) {
    scene_.WeatherOn = c.weatherOn;
    scene_.ForcedSnow = 0;
    actors_.scene = 10810;
    actors_.carriesWinterToken = true;
    handle.LoadScene("1001");
    EXPECT_EQ(scene_.ForcedSnow, c.forcedSnowAfter);
    EXPECT_EQ(scene_.WeatherOn, 1);
    ASSERT_NE(B_WeatherManager, nullptr);
    EXPECT_EQ(B_WeatherManager->Kind, 1);
    EXPECT_EQ(B_WeatherManager->Intensity, 3);
    // A second winter map keeps the switch saved by the first.
    handle.LoadScene("1001");
    EXPECT_EQ(scene_.ForcedSnow, c.forcedSnowAfter);

    actors_.scene = 10853;
    handle.LoadScene("1001");
    EXPECT_EQ(scene_.ForcedSnow, 0);
    EXPECT_EQ(scene_.WeatherOn, c.weatherOn);
    if (c.freedOnLeaving) {
      EXPECT_EQ(B_WeatherManager, nullptr);
    } else {
      // With the switch going back to off, the overlay stays in memory but with kind 0, so callers
      // cannot take a non-null manager as a sign of snow.
      ASSERT_NE(B_WeatherManager, nullptr);
      EXPECT_EQ(B_WeatherManager->Kind, 0);
    }
    // Clears the overlay left by the first case, so that the second has to make its own.
    FreeMapWeather();
  }

  // Without the token, or during a battle, nothing changes.
  scene_.WeatherOn = 0;
  actors_.scene = 10804;
  actors_.carriesWinterToken = false;
  handle.LoadScene("1001");
  EXPECT_EQ(scene_.ForcedSnow, 0);
  actors_.carriesWinterToken = true;
  battle_.inBattle = true;
  handle.LoadScene("1001");
  EXPECT_EQ(scene_.ForcedSnow, 0);
  EXPECT_EQ(B_WeatherManager, nullptr);
  battle_.inBattle = false;
  handle.LoadScene("1001");
  // The same scene forces snow once the token is there and the battle is over, which shows that
  // the zeros above came from those two conditions and not from the scene number.
  EXPECT_EQ(scene_.ForcedSnow, 2);
}

TEST_F(SceneMapTest, ZonesAreClearedBeforeEachLoadKeepingTheirSides) {
  WriteSampleSceneFiles(root_.Dir());
  TVO_SceneHandle& handle = Handle();
  handle.LoadScene("1002");
  // Stale marks in fields beside the coordinates, to show that clearing covers the whole record
  // and not just what the last map filled in.
  handle.Zones[0].reserved = 9;
  handle.Zones[0].unset1[1] = 9;
  handle.LoadScene("1001");  // a map without zones
  EXPECT_EQ(handle.ZoneCount, 0);
  for (int z = 0; z < 2; ++z) {
    const BattleZone& zone = handle.Zones[static_cast<size_t>(z)];
    EXPECT_EQ(zone.reserved, 0);
    EXPECT_EQ(zone.firstX, 0);
    EXPECT_EQ(zone.secondY, 0);
    EXPECT_EQ(zone.unset1[1], 0);
    // The sides stay at the sample's 2 and 3 because they tell how many cells to clear. ZoneCount,
    // not the side, says whether a zone is in use.
    EXPECT_EQ(zone.side, z == 0 ? 2 : 3);
    for (int i = 0; i < zone.side * zone.side; ++i) {
      EXPECT_EQ(zone.cells[i][0] | zone.cells[i][1] | zone.cells[i][2], 0);
      // A cleared cell is not all zero: its fourth byte becomes 1.
      EXPECT_EQ(zone.cells[i][3], 1);
    }
  }
  // Cells beyond the side stay as they were.
  EXPECT_EQ(handle.Zones[1].cells[9][3], 0);
}

// The zones of a handle that goes serve the next, which finds every byte of them zero: the cells loaded
// and those cleared for a larger side than the last map's.
TEST_F(SceneMapTest, AHandleMadeAfterAnotherFindsTheKeptZonesZero) {
  WriteSampleSceneFiles(root_.Dir());
  Handle().LoadScene("1002");
  // Makes the next load clear 40 * 40 = 1600 cells, far more than the sample's 4, and write 1 into
  // the fourth byte of each. Wiping only the cells a map had loaded would leave those behind.
  handle_->Zones[0].side = 40;
  handle_->LoadScene("1001");  // clears 40 x 40 cells of the first zone
  const BattleZone* zones = handle_->Zones.data();
  handle_.reset();
  TVO_SceneHandle& next = Handle();
  // The new handle must have received the very same storage; with a fresh block the check for
  // zeros would prove nothing about the kept one.
  ASSERT_EQ(next.Zones.data(), zones);
  for (const BattleZone& zone : next.Zones) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&zone);
    // Looks at the raw bytes, so the sides must be zero again as well, unlike between two loads of
    // one handle.
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof zone, [](uint8_t b) { return b == 0; }));
  }
}
