// The map's event objects: loading from the newest object archive (and the events after them), damaged
// files refused whole, hit tests on tile and scene maps, the NPC and hunter tables, hunters' requirements
// and the NPCs the server places.
#include "scene/map_objects.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"
#include "scene/event_archives.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "scene/tile_map.h"
#include "services/actor_services.h"
#include "services/housing_services.h"
#include "support/error_log_capture.h"
#include "support/event_archive_writer.h"
#include "support/null_actor_services.h"
#include "support/null_housing_services.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

// Answers the actor queries from plain fields, so a test changes the person's state between two
// calls by assigning a field. The defaults describe a person who wears no ring, is not travelling
// and has no ship.
class MapObjFakeActors : public TNullActorServices {
 public:
  // The ring is reported for `ringSlot` alone and any other slot reads as 0, so code that asks for
  // the wrong slot sees no ring and the ring cases fail.
  int32_t EquipmentItem(int32_t slot) override { return slot == ringSlot ? ring : 0; }
  int32_t OwnPersonId() override { return ownId; }
  int32_t OwnMapNumber() override { return map; }
  bool OwnPersonTravelling() override { return travelling; }
  int32_t ShipNumber() override { return ship; }

  // The default own id 1000 lies above 400, the highest id the hunter cases expect to be refused,
  // so a hunter is not refused for the id unless a test lowers it.
  int32_t ringSlot = 8, ring = 0, ownId = 1000, map = 1, ship = 0;
  bool travelling = false;
};

// Records the last door scene reported and treats a single scene number as built. A `pointed`
// still at -1 means that SetPointedDoor was not called, and `built` at 0 means that none of the
// door scenes used here has a house.
class MapObjFakeHousing : public TNullHousingServices {
 public:
  void SetPointedDoor(int32_t scene) override { pointed = scene; }
  bool IsHouseBuilt(int32_t scene) override { return scene == built; }
  int32_t pointed = -1, built = 0;
};

// Members are destroyed in reverse order of declaration, so each ScopedGlobal goes before the
// object it refers to. Keep every slot declared below its object.
class MapObjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Collects the messages in `boxes`, so a test can require one exact message or none at all.
    MessageBoxCapture = [this](const std::string& text) { boxes.push_back(text); };
  }
  // The capture holds `this`, so it must be dropped before the fixture is destroyed.
  void TearDown() override { MessageBoxCapture = nullptr; }
  // The event pack and the array, made once the archives are written.
  void Make() {
    pack = std::make_unique<TLir_EventPack>();
    objects = std::make_unique<TLir_objArray>();
    // The object code finds the pack and the array through these globals, so a test has to call
    // Make before it uses HitTest, ObjectsAt or the loaders.
    packSlot = std::make_unique<ScopedGlobal<TLir_EventPack>>(Lir_Event, pack.get());
    arraySlot = std::make_unique<ScopedGlobal<TLir_objArray>>(Lir_objArray, objects.get());
  }
  // Parses an object file straight from memory, without archive or unpacking. It returns false
  // when the file is refused, and it also sets the pack's TileMap from the file's map tag.
  bool Read(const MapObjectFileFixture& file) {
    const std::string bytes = file.Bytes();
    return ReadObjectFile(*objects, pack.get(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  // Dereferences At without a check, so `n` must be a valid object number, 0 to 3199.
  TLir_Object& Obj(int32_t n) { return *objects->At(n); }

  SceneResourceRoot root;
  ErrorLogCapture logs;
  MapObjFakeActors actors;
  MapObjFakeHousing housing;
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  // The NPC manager makes the NPCs the server places.
  Tqo_NPCManager npcs;
  ScopedGlobal<Tqo_NPCManager> npcSlot{qo_NPCManager, &npcs};
  std::unique_ptr<TLir_EventPack> pack;
  std::unique_ptr<TLir_objArray> objects;
  std::unique_ptr<ScopedGlobal<TLir_EventPack>> packSlot;
  std::unique_ptr<ScopedGlobal<TLir_objArray>> arraySlot;
  std::vector<std::string> boxes;
};

TEST_F(MapObjTest, LoadsObjectsFromTheNewerArchiveThenTheEvents) {
  MapObjectFileFixture older = LeastMapObjectFile();
  // Both archives hold an entry 0012. Id 2 here against 777 in the newer file shows which of them
  // was read.
  older.objects[0].id = 2;
  MapObjectFileFixture newer = LeastMapObjectFile();
  // Nearly every field gets a value of its own, so a field read from the wrong offset shows up. An
  // `objType` of 3 makes the record a hunter, and `cellX` -1 leaves it without a position.
  newer.objects[0] = {.number = 5,
                      .cellX = -1,
                      .cellY = 9,
                      .dir = 3,
                      .id = 777,
                      .name = "well",
                      .tag = 4,
                      .objType = 3,
                      .width = 30,
                      .height = 40,
                      .moveKind = 6,
                      .rangeX = 7,
                      .rangeY = 8,
                      .encounterRate = 50,
                      .extraValue = -5,
                      .shown = 2,
                      .events = {0, 9},
                      .reqCode1 = 60,
                      .reqCompare1 = 1,
                      .reqAmount1 = 11,
                      .reqCode2 = 61,
                      .reqAmount2 = 12};
  newer.objects.push_back({.number = 6, .id = 8});
  WritePackedArchive(root.Dir(), "pic/NpcMrg3.mrg", {{"0012", newer.Bytes()}});
  // Entry 0013 exists in this archive alone and 0014 in neither, which gives the two fallback
  // cases further down.
  WritePackedArchive(root.Dir(), "pic/NpcMrg2.mrg", {{"0012", older.Bytes()}, {"0013", older.Bytes()}});
  WritePackedArchive(root.Dir(), "pic/EvtMrg3.mrg", {{"0012", LeastEventScript().Bytes()}});
  Make();
  objects->LoadMapObjects(12);
  EXPECT_EQ(objects->count, 2);
  const TLir_Object& o = Obj(5);
  EXPECT_EQ(o.Index, 5);
  EXPECT_EQ(o.Id, 777);
  EXPECT_EQ(o.CellX, -1);
  EXPECT_EQ(o.Dir, 3);
  EXPECT_EQ(o.Name, "well");
  EXPECT_EQ(o.Tag, 4);
  EXPECT_EQ(o.Height, 40);
  EXPECT_EQ(o.RangeY, 8);
  EXPECT_EQ(o.EncounterRate, 50);
  EXPECT_EQ(o.ExtraValue, -5);
  EXPECT_EQ(o.BytesB[4], 10);
  // The record states 2 for this field, yet the loaded object holds 0.
  EXPECT_EQ(o.Shown, 0);
  EXPECT_EQ(o.EventNos, (std::vector<int32_t>{0, 9}));
  EXPECT_EQ(o.ReqCompare1, 1);
  EXPECT_EQ(o.ReqAmount2, 12);
  EXPECT_EQ(Obj(6).Id, 8);  // the record after the hunter's requirements
  // Objects are stored at their own numbers, 5 and 6, so the slots before them stay empty. An Id
  // of -1 marks an empty slot, and the first free one is 0.
  EXPECT_EQ(Obj(0).Id, -1);
  EXPECT_EQ(objects->FreeSlot(), 0);
  EXPECT_EQ(pack->EventTable->count, 1);
  // The hunter is in its table even without a position.
  EXPECT_EQ(pack->HunterCount, 1);
  EXPECT_EQ(pack->HunterTable[0].Id, 777);

  // A map only in the older archive; then a map in neither: no objects, no events.
  objects->LoadMapObjects(13);
  EXPECT_EQ(Obj(0).Id, 2);
  // The event archive has no entry 0013, so the event loaded for map 12 must be gone and not
  // carried over.
  EXPECT_EQ(pack->EventTable->count, 0);
  objects->LoadMapObjects(14);
  EXPECT_EQ(objects->count, 0);
  EXPECT_EQ(Obj(0).Id, -1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MapObjTest, MapTagEndingChoosesTheCellSize) {
  Make();
  // The ending "Map" or "map" selects the tile map, but "MAP" does not. The two-letter and the
  // empty tag check that a tag shorter than the ending is handled and gives 0.
  const std::pair<const char*, uint8_t> cases[] = {{"Town Map", 1}, {"Townmap", 1}, {"TownMAP", 0},
                                                   {"Town", 0},     {"ap", 0},      {"", 0}};
  for (const auto& [tag, tile] : cases) {
    MapObjectFileFixture file = LeastMapObjectFile();
    file.mapTag = tag;
    ASSERT_TRUE(Read(file));
    EXPECT_EQ(pack->TileMap, tile) << tag;
  }
}

TEST_F(MapObjTest, DamagedObjectFilesLeaveNoObject) {
  Make();
  struct Case {
    const char* what;
    // Replaces the object count written in the file. Without a value the file states its real
    // count, so that case fails through the object number alone.
    std::optional<int32_t> statedCount;
    uint16_t number;
  };
  // The array has 3200 slots: 3201 is the first count that cannot fit, and 3200 is the first
  // number past the last slot, 3199. A count of 2 fits the array, but the file holds just one
  // record.
  const Case cases[] = {
      {"count beyond the array", 3201, 0},
      {"negative count", -1, 0},
      {"count beyond the data", 2, 0},
      {"object number outside", std::nullopt, 3200},
  };
  for (const Case& c : cases) {
    MapObjectFileFixture file = LeastMapObjectFile();
    file.statedCount = c.statedCount;
    file.objects[0].number = c.number;
    // A leftover object is planted before each read. A refused file must also clear what the array
    // held before, so the Id has to be back at -1 afterwards.
    objects->At(3)->Id = 5;
    EXPECT_FALSE(Read(file)) << c.what;
    EXPECT_EQ(objects->count, 0) << c.what;
    EXPECT_EQ(objects->FreeSlot(), 0) << c.what;
    EXPECT_EQ(Obj(3).Id, -1) << c.what;
  }
  // The counterpart of the refused number 3200: the last slot, 3199, is accepted.
  MapObjectFileFixture last = LeastMapObjectFile();
  last.objects[0].number = 3199;
  EXPECT_TRUE(Read(last));
  EXPECT_EQ(Obj(3199).Id, 1);
}

TEST_F(MapObjTest, WrongUnpackedSizeIsReportedAndLoadingGoesOn) {
  std::string packed = PackedEntry(LeastMapObjectFile().Bytes());
  // Makes the stated unpacked size disagree with the data while the packed data itself stays
  // whole. That is why one message appears and the object still loads.
  packed[4] = static_cast<char>(packed[4] + 1);
  root.Dir().Write("pic/NpcMrg3.mrg", MakeMrgArchive({{"0012", packed}}));
  Make();
  objects->LoadMapObjects(12);
  EXPECT_EQ(boxes, std::vector<std::string>{"NpC express error"});
  EXPECT_EQ(Obj(0).Id, 1);
}

TEST_F(MapObjTest, HitTestsOnTileAndSceneMaps) {
  Make();
  struct Case {
    uint8_t tile;
    uint8_t objType;
    int32_t cellX, cellY, width, height, x, y;
    bool hit;
  };
  // Cells are 48 pixels on tile maps and 20 on scene maps. A plain object at cell (2, 3), 48 wide,
  // covers x 96 to 143 on a tile map. A centred one at cell 10 of a scene map, 40 wide, has its
  // centre at 200 and hits from 181 to 219, so both 180 and 220 miss. A width of 41 halves to 20,
  // so 220 misses there too. The 4000-pixel boxes would contain their points, which leaves the
  // missing position as the reason for the miss.
  const Case cases[] = {
      // A plain object's box starts at its cell.
      {1, 0, 2, 3, 48, 48, 96, 144, true},
      {1, 0, 2, 3, 48, 48, 143, 191, true},
      {1, 0, 2, 3, 48, 48, 144, 144, false},
      {1, 0, 2, 3, 48, 48, 95, 144, false},
      {0, 0, 2, 3, 48, 48, 40, 60, true},
      // Other types are centred on their cell, halves rounded toward zero.
      {0, 2, 10, 10, 40, 40, 219, 200, true},
      {0, 2, 10, 10, 40, 40, 220, 200, false},
      {0, 2, 10, 10, 40, 40, 181, 200, true},
      {0, 2, 10, 10, 40, 40, 180, 200, false},
      {0, 1, 10, 10, 41, 41, 200, 220, false},
      {1, 3, 1, 1, 10, 10, 52, 44, true},
      {1, 3, 1, 1, 10, 10, 53, 44, false},
      // Never without a position.
      {0, 0, -1, 0, 4000, 4000, 0, 0, false},
      {0, 2, -1, 0, 4000, 4000, -20, 0, false},
      // Far cells do not overflow.
      {1, 2, 2147483647, 0, 10, 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    pack->TileMap = c.tile;
    // The object is not in the array: HitTest needs only its own fields and the global pack, whose
    // TileMap gives the cell size.
    TLir_Object o;
    o.objType = c.objType;
    o.CellX = c.cellX;
    o.CellY = c.cellY;
    o.Width = c.width;
    o.Height = c.height;
    EXPECT_EQ(o.HitTest(c.x, c.y), c.hit) << int(c.objType) << " at " << c.x << "," << c.y;
  }
}

TEST_F(MapObjTest, RingsAndTeleportsHideObjectsOfTypesOneToThree) {
  Make();
  TLir_Object npc;
  npc.objType = 2;
  npc.Width = npc.Height = 40;
  // Keeps the default type 0, which the rings do not affect. Both objects stay at the default
  // cell, where the point (0, 0) hits them.
  TLir_Object plain;
  plain.Width = plain.Height = 40;
  for (const int32_t ring : {23045, 23046}) {
    actors.ring = ring;
    EXPECT_FALSE(npc.HitTest(0, 0)) << ring;
    EXPECT_TRUE(plain.HitTest(0, 0)) << ring;
  }
  // The next number after the two hiding rings hides nothing, so the miss that follows comes from
  // travelling alone.
  actors.ring = 23047;
  EXPECT_TRUE(npc.HitTest(0, 0));
  actors.travelling = true;
  EXPECT_FALSE(npc.HitTest(0, 0));
}

TEST_F(MapObjTest, DoorsOfLandScenesNeedABuiltHouse) {
  EventScriptFixture script;
  for (const int32_t target : {23012, 23000, 22012}) {
    // The effect's index is taken before the effect is added, so event 0 leads to scene 23012,
    // event 1 to 23000 and event 2 to 22012.
    script.events.push_back({.effects = {static_cast<int32_t>(script.effects.size())}});
    script.effects.push_back(TLir_Effect{.Kind = 3, .SceneId = target});
  }
  Make();
  std::string bytes = script.Bytes();
  ASSERT_TRUE(ReadEventScript(*pack, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  TLir_Object door;
  door.Width = door.Height = 20;
  struct Case {
    int32_t map, eventNo, built;
    bool hit;
    int32_t pointed;
  };
  // From maps 21005 and 22005 the target is reported as the pointed door whether or not the test
  // hits. Target 23012 is refused until its house is built, while 23000 and 22012 need none. From
  // map 1005 the same event 0 hits with no house and reports no door, so `pointed` stays -1.
  const Case cases[] = {
      {21005, 0, 0, false, 23012}, {22005, 0, 23012, true, 23012}, {21005, 1, 0, true, 23000},
      {21005, 2, 0, true, 22012},  {1005, 0, 0, true, -1},
  };
  for (const Case& c : cases) {
    actors.map = c.map;
    housing.built = c.built;
    // Cleared for each case, so that a door reported by the previous case cannot pass for a new
    // report.
    housing.pointed = -1;
    door.EventNos = {c.eventNo};
    EXPECT_EQ(door.HitTest(5, 5), c.hit) << c.map << " event " << c.eventNo;
    EXPECT_EQ(housing.pointed, c.pointed) << c.map << " event " << c.eventNo;
  }
}

TEST_F(MapObjTest, ObjectsUnderThePersonAndThePlainObjectUnderTheMouse) {
  Make();
  MapObjectFileFixture file;
  // The file order 9, 4, 2, 3 differs from the number order, so the expected list {4, 9} shows
  // that results come by ascending object number.
  file.objects = {{.number = 9, .cellX = 0, .cellY = 0, .width = 100, .height = 100},
                  {.number = 4, .cellX = 1, .cellY = 1, .objType = 2, .width = 40, .height = 40},
                  {.number = 2, .cellX = 30, .cellY = 30},
                  {.number = 3, .cellX = 7, .cellY = 7, .objType = 2, .width = 40, .height = 40}};
  ASSERT_TRUE(Read(file));
  // The 77 must disappear: ObjectsAt replaces the list's contents and does not append to them.
  std::vector<int32_t> under{77};
  // No scene map to test the mouse cell against: the mouse shows nothing.
  EXPECT_EQ(pack->ObjectsAt(25, 25, under, 25, 25), -1);
  EXPECT_EQ(under, (std::vector<int32_t>{4, 9}));

  TVO_SceneHandle scene;
  scene.Rows = scene.Columns = 10;
  // Leaves every cell walkable, so that cell (2, 2), set next, is the one blocked place on the
  // map.
  std::fill(scene.WalkGrid.begin(), scene.WalkGrid.end(), 0);
  scene.WalkCell(2, 2) = 1;
  ScopedGlobal<TVO_SceneHandle> sceneSlot(VO_SceneHandle, &scene);
  const std::pair<int32_t, int32_t> mice[] = {{25, 25}, {45, 45}, {140, 140}, {150, 190}, {250, 250}};
  // The result is 1 when a plain object is pointed at, not the object's number, and -1 otherwise.
  // With 20-pixel cells, (25, 25) is on object 9, (45, 45) falls in the blocked cell (2, 2), (140,
  // 140) meets only an NPC, (150, 190) meets no object, and (250, 250) is cell 12, outside the 10
  // by 10 grid.
  const int32_t expected[] = {1, -1, -1, -1, -1};
  for (size_t i = 0; i < std::size(mice); ++i) {
    const auto [x, y] = mice[i];
    EXPECT_EQ(pack->ObjectsAt(140, 140, under, x, y), expected[i]) << x << "," << y;
    // The list depends on the person's point (140, 140) and not on the mouse, so it is the same
    // for every mouse position.
    EXPECT_EQ(under, std::vector<int32_t>{3});
  }
}

// On a tile map the objects lie on 48-pixel cells, and the mouse is tested against the 16-pixel walk
// cells, or on sea scenes aboard a ship against the sea tiles.
TEST_F(MapObjTest, ObjectsAtOnATileMapTestTheWalkMaskOrTheSeaTiles) {
  Make();
  MapObjectFileFixture file;
  file.mapTag = "SeaMap";
  file.objects = {{.number = 6, .cellX = 2, .cellY = 3, .width = 48, .height = 48},
                  {.number = 8, .cellX = 5, .cellY = 5, .objType = 2, .width = 40, .height = 40}};
  ASSERT_TRUE(Read(file));
  ASSERT_EQ(pack->TileMap, 1);
  TLir_Draw draw;
  draw.Width = draw.Height = 10;
  draw.SetCellBlocked(110, 170, true);  // walk cell (6, 10), inside the plain object
  ScopedGlobal<TLir_Draw> drawSlot(Lir_Draw, &draw);
  Tqo_SceneCtrl scene;
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot(qo_SceneCtrl, &scene);

  struct Case {
    int32_t scene, ship;
    bool seaTile;  // tile (2, 3), under the plain object, flagged as sea
    int32_t mouseX, mouseY, pointed;
  };
  for (const Case& c : {Case{1000, 0, false, 96, 144, 1}, Case{1000, 0, false, 143, 191, 1},
                        Case{1000, 0, false, 144, 144, -1}, Case{1000, 0, false, 95, 144, -1},
                        Case{1000, 0, false, 110, 170, -1},  // a blocked walk cell shows nothing
                        Case{1000, 0, false, 240, 240, -1},  // the NPC is no plain object
                        Case{1000, 5, true, 96, 144, 1},     // a ship off the sea scenes changes nothing
                        Case{9801, 0, true, 96, 144, 1},     // at sea without a ship the walk mask rules
                        Case{9801, 5, false, 110, 170, 1},   // aboard, only the sea tiles count
                        Case{9801, 5, true, 96, 144, -1}}) {
    scene.SceneId = static_cast<uint16_t>(c.scene);
    actors.ship = c.ship;
    // Index 3 is the tile row and bit 2 the column, since 1 << 2 is 0x04. The mouse point (96,
    // 144) lies in that tile: 96 / 48 = 2 and 144 / 48 = 3.
    draw.SeaMask[3] = c.seaTile ? 0x04 : 0;
    std::vector<int32_t> under;
    // The person stands on the last column that still hits the NPC, whose centre is 5 * 48 = 240
    // and whose half width is 20, so 259 is inside.
    EXPECT_EQ(pack->ObjectsAt(259, 240, under, c.mouseX, c.mouseY), c.pointed)
        << c.scene << " ship " << c.ship << " at " << c.mouseX << "," << c.mouseY;
    EXPECT_EQ(under, std::vector<int32_t>{8});
  }
}

TEST_F(MapObjTest, ActorTablesStopAfterTheLastNpcEntry) {
  Make();
  MapObjectFileFixture file;
  // One hunter comes before the NPCs and one after them, at number 900. The hunter count then
  // tells how far the walk over the objects went.
  file.objects.push_back({.number = 0, .id = 3000, .objType = 3});
  for (uint16_t n = 1; n <= 805; ++n) {
    // Object 1 alone has no position. It becomes table entry 0, to be compared with the positioned
    // entry 1.
    file.objects.push_back({.number = n, .cellX = n == 1 ? -1 : 5, .id = n, .objType = 2, .moveKind = 4});
  }
  file.objects.push_back({.number = 900, .id = 3001, .objType = 3});
  ASSERT_TRUE(Read(file));
  pack->BuildActorTables();
  // There are 805 NPCs, but the count stops at 800. The 801st is still written behind the counted
  // ones, and the walk ends there, so hunter 3001 is not reached.
  EXPECT_EQ(pack->NpcCount, 800);
  EXPECT_EQ(pack->NpcTable[799].Id, 800);
  EXPECT_EQ(pack->NpcTable[800].Id, 801);  // the uncounted entry
  EXPECT_EQ(pack->HunterCount, 1);
  EXPECT_EQ(pack->HunterTable[0].Id, 3000);
  // Without a position an NPC is neither shown nor moving.
  EXPECT_EQ(pack->NpcTable[0].Shown, 0);
  EXPECT_EQ(pack->NpcTable[0].MoveKind, 0);
  EXPECT_EQ(pack->NpcTable[1].Shown, 1);
  EXPECT_EQ(pack->NpcTable[1].MoveKind, 4);
  EXPECT_EQ(pack->NpcTable[1].ObjectNo, 2);
}

TEST_F(MapObjTest, HunterTableHoldsFiveHundred) {
  Make();
  MapObjectFileFixture file;
  for (uint16_t n = 0; n < 502; ++n) file.objects.push_back({.number = n, .id = n, .objType = 3});
  // This NPC comes after more hunters than the table holds. The walk ends once the hunter table is
  // full, so the NPC is not entered and NpcCount stays 0.
  file.objects.push_back({.number = 600, .id = 600, .objType = 2});
  ASSERT_TRUE(Read(file));
  pack->BuildActorTables();
  EXPECT_EQ(pack->HunterCount, 500);
  EXPECT_EQ(pack->HunterTable[499].Id, 499);
  EXPECT_EQ(pack->NpcCount, 0);
}

TEST_F(MapObjTest, NpcsChatterWithTheTextsOfASwitchedOffTalk) {
  EventScriptFixture script;
  // Event 0 is the one that gives chatter: switched off, without conditions, and with a single
  // effect of kind 1. Each of the others breaks one of these rules: it is switched on, has a
  // condition, has two effects, or has an effect of kind 21.
  script.events = {{.status = 0, .effects = {0}},
                   {.status = 1, .effects = {0}},
                   {.status = 0, .conditions = {0}, .effects = {0}},
                   {.status = 0, .effects = {0, 0}},
                   {.status = 0, .effects = {1}}};
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = 1, .TextIds = {5, -1, 7, 8, 9, 10, 11, 12, 13, 14, 15}});
  script.effects.push_back(TLir_Effect{.Kind = 21, .TextIds = {5}});
  Make();
  const std::string bytes = script.Bytes();
  ASSERT_TRUE(ReadEventScript(*pack, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  MapObjectFileFixture file;
  for (uint16_t n = 0; n < 5; ++n) file.objects.push_back({.number = n, .objType = 2, .events = {n}});
  // An NPC without any event must get no chatter either.
  file.objects.push_back({.number = 5, .objType = 2});
  ASSERT_TRUE(Read(file));
  pack->BuildActorTables();
  // The first nine of the eleven texts are taken, so 14 and 15 are dropped, and the -1 in second
  // place becomes 0.
  const std::array<int32_t, 9> talk{5, 0, 7, 8, 9, 10, 11, 12, 13};
  EXPECT_EQ(pack->NpcTable[0].ChatterTexts, talk);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(pack->NpcTable[size_t(i)].ChatterTexts, (std::array<int32_t, 9>{})) << i;
}

TEST_F(MapObjTest, HunterRequirements) {
  Make();
  Tqo_Role role;
  role.Money = 100;
  ScopedGlobal<Tqo_Role> roleSlot(qo_Role, &role);
  struct Case {
    int32_t ownId, ring;
    bool travelling;
    uint8_t code1, compare1;
    int32_t amount1;
    uint8_t code2;
    int32_t amount2;
    bool met;
  };
  // Own ids up to 400, the ring and travelling each refuse by themselves. Code 0 asks for nothing
  // and code 60 looks at the money, here 100: compare 0 wants at least the amount, so 50 passes
  // and 500 fails, while compare 1 turns the 500 case into a pass. The second requirement must
  // hold as well, and an amount equal to the money is enough.
  const Case cases[] = {
      {1000, 0, false, 0, 0, 0, 0, 0, true},      {90, 0, false, 0, 0, 0, 0, 0, false},
      {400, 0, false, 0, 0, 0, 0, 0, false},      {401, 0, false, 0, 0, 0, 0, 0, true},
      {1000, 23046, false, 0, 0, 0, 0, 0, false}, {1000, 0, true, 0, 0, 0, 0, 0, false},
      {1000, 0, false, 60, 0, 50, 0, 0, true},    {1000, 0, false, 60, 0, 500, 0, 0, false},
      {1000, 0, false, 60, 1, 500, 0, 0, true},   {1000, 0, false, 0, 0, 0, 60, 500, false},
      {1000, 0, false, 60, 0, 50, 60, 100, true},
  };
  for (const Case& c : cases) {
    actors.ownId = c.ownId;
    actors.ring = c.ring;
    actors.travelling = c.travelling;
    // Every case reuses slot 7, so all the fields that differ between cases are written again each
    // time.
    TLir_Object& hunter = Obj(7);
    hunter.Id = 1;
    hunter.objType = 3;
    hunter.ReqCode1 = c.code1;
    hunter.ReqCompare1 = c.compare1;
    hunter.ReqAmount1 = c.amount1;
    hunter.ReqCode2 = c.code2;
    hunter.ReqAmount2 = c.amount2;
    EXPECT_EQ(pack->HunterMayAct(7), c.met) << c.ownId << " " << int(c.code1) << " " << c.amount1;
  }
  // A number past the last slot is answered with false.
  EXPECT_FALSE(pack->HunterMayAct(3200));
}

// The body of message 185/41 after its sub-kind byte.
std::string MapObjPlacedNpc(uint16_t id, const std::string& name, const std::vector<uint16_t>& events) {
  // The list form keeps the zero bytes, which a string literal would end at. Numbers are two
  // bytes, low byte first: the id, then cell 12 and cell 34. The 5 is the direction.
  std::string d = {0, 0, char(id), char(id >> 8), 12, 0, 34, 0, 5, 99, 0};
  // Name length and event count take one byte each, so neither may exceed 255.
  d += char(name.size());
  d += name;
  d += char(events.size());
  for (const uint16_t e : events) d += {char(e), char(e >> 8)};
  return d;
}

TEST_F(MapObjTest, ServerPlacesNpcsInTheFirstFreeSlot) {
  Make();
  // Writing the Id through At occupies the slot but does not change `count`, so the count is set
  // by hand.
  objects->At(0)->Id = 4;
  objects->count = 1;
  pack->AddMessageObject(41, MapObjPlacedNpc(321, "abcdefghijklmnopqrstuvwxy", {3, 2048, 2049, 5000}));
  const TLir_Object& placed = Obj(1);
  EXPECT_EQ(placed.Id, 321);
  EXPECT_EQ(placed.Index, 1);
  EXPECT_EQ(placed.objType, 2);
  EXPECT_EQ(placed.CellX, 12);
  EXPECT_EQ(placed.CellY, 34);
  EXPECT_EQ(placed.Dir, 5);
  // The 25 letters sent are cut to 20, and the NPC made from the object carries the same shortened
  // name.
  EXPECT_EQ(placed.Name, "abcdefghijklmnopqrst");
  // Event number 2048 is kept while 2049 and 5000 are dropped. The valid numbers around them still
  // go in.
  EXPECT_EQ(placed.EventNos, (std::vector<int32_t>{3, 2048}));
  EXPECT_EQ(objects->count, 2);
  ASSERT_EQ(npcs.LiveCount(), 1);
  EXPECT_EQ(npcs.At(0)->Name, "abcdefghijklmnopqrst");
  // The table entry has the same index as the object's slot, 1, although no NPC was entered at 0.
  EXPECT_EQ(pack->NpcTable[1].Id, 321);
  // Other sub-kinds place nothing; a body cut short raises before anything is placed.
  pack->AddMessageObject(40, MapObjPlacedNpc(5, "x", {}));
  const std::string cut = MapObjPlacedNpc(6, "abc", {1});
  // The missing byte is the high half of the last event number, so everything before it can be
  // read. The error must still leave the count and the live NPCs as they were.
  EXPECT_THROW(pack->AddMessageObject(41, cut.substr(0, cut.size() - 1)), EReadError);
  EXPECT_EQ(objects->count, 2);
  EXPECT_EQ(npcs.LiveCount(), 1);
}

TEST_F(MapObjTest, PlacedNpcsBeyondTheNpcTableAreRefused) {
  Make();
  // Occupies slots 0 to 799, so the first message finds slot 800 and the second would need 801.
  // The object array still has room there, but the NPC table does not.
  for (int32_t n = 0; n < 800; ++n) objects->At(n)->Id = 1;
  objects->count = 800;
  pack->AddMessageObject(41, MapObjPlacedNpc(11, "a", {}));
  EXPECT_EQ(Obj(800).Id, 11);  // the last entry of the table
  pack->AddMessageObject(41, MapObjPlacedNpc(12, "b", {}));
  EXPECT_EQ(Obj(801).Id, -1);
  EXPECT_EQ(objects->count, 801);
  EXPECT_EQ(npcs.LiveCount(), 1);
  // A full array places nothing either.
  objects->count = 3200;
  // Slot 5 is made free on purpose: with the count at 3200 the message is refused without using
  // it.
  objects->At(5)->Id = -1;
  pack->AddMessageObject(41, MapObjPlacedNpc(13, "c", {}));
  EXPECT_EQ(Obj(5).Id, -1);
}

// The walks over the objects stop after the highest one written: an object written at any number, by
// the loader, the server or through At, is found, and none is after the array is cleared.
TEST_F(MapObjTest, ObjectsWrittenAtAnyNumberAreFoundUntilTheArrayIsCleared) {
  Make();
  MapObjectFileFixture file;
  // The single object lies far up the array with empty slots below it, so a walk that stopped at
  // the first gap or after `count` objects would miss it.
  file.objects = {{.number = 1200, .cellX = 0, .cellY = 0, .objType = 2, .width = 100, .height = 100}};
  ASSERT_TRUE(Read(file));
  std::vector<int32_t> under;
  pack->ObjectsAt(25, 25, under, 25, 25);
  EXPECT_EQ(under, std::vector<int32_t>{1200});
  *objects->At(3199) = Obj(1200);
  pack->ObjectsAt(25, 25, under, 25, 25);
  // Object 3199 was written through the pointer from At, with no loader involved, and must be
  // found as well.
  EXPECT_EQ(under, (std::vector<int32_t>{1200, 3199}));
  pack->BuildActorTables();
  EXPECT_EQ(pack->NpcCount, 2);
  // Building the tables packs the NPCs together: object 3199 becomes entry 1, and ObjectNo leads
  // back to its slot.
  EXPECT_EQ(pack->NpcTable[1].ObjectNo, 3199);

  objects->ClearAll();
  // `under` still holds two numbers from the last call, so an empty list also shows that it is
  // reset when nothing is found.
  pack->ObjectsAt(25, 25, under, 25, 25);
  EXPECT_TRUE(under.empty());
  pack->BuildActorTables();
  EXPECT_EQ(pack->NpcCount, 0);
  pack->AddMessageObject(41, MapObjPlacedNpc(321, "a", {}));  // placed in slot 0
  pack->BuildActorTables();
  EXPECT_EQ(pack->NpcCount, 1);
  EXPECT_EQ(pack->NpcTable[0].Id, 321);
}

// The block of objects is kept from one array to the next: whatever the last map left in it, loaded,
// cleared or placed objects, the next array's objects are all as new ones.
TEST_F(MapObjTest, AnArrayAfterAnotherHasOnlyNewObjects) {
  Make();
  // Remembered just to compare addresses: it shows that the second array really got the used
  // block, without which the checks below would prove nothing about leftovers.
  const TLir_Object* first = objects->At(0);
  objects->ClearAll();
  // Leaves different traces in the first, some middle and the last slots: an Id, a long name,
  // events, a byte, a requirement and a missing position.
  Obj(0).Id = 4;
  Obj(1).Name = "a name longer than sixteen";
  Obj(1).Clear();  // cleared, its name's buffer kept
  Obj(2).EventNos = {1, 2};
  Obj(3).BytesB[4] = 0;
  Obj(3199).ReqAmount2 = 7;
  Obj(3198).CellX = -1;
  // The global is released before the array it points at is destroyed, and the new array is made
  // before the global is set again.
  arraySlot.reset();
  objects.reset();
  objects = std::make_unique<TLir_objArray>();
  arraySlot = std::make_unique<ScopedGlobal<TLir_objArray>>(Lir_objArray, objects.get());
  EXPECT_EQ(objects->At(0), first);  // the same block
  const TLir_Object fresh;
  // Compares whole objects in every slot, so a single field left over from the old array fails
  // with its slot number.
  for (int32_t n = 0; n < TLir_objArray::kObjectCount; ++n) ASSERT_TRUE(Obj(n) == fresh) << n;
  EXPECT_EQ(objects->FreeSlot(), 0);
  EXPECT_EQ(objects->count, 0);
  // Cleared, written, cleared again: every object as a cleared one.
  TLir_Object cleared;
  cleared.Clear();
  // The second round clears an array in which slot 40 was written after the first clearing, so
  // ClearAll must reach that slot again.
  for (int32_t round = 0; round < 2; ++round) {
    objects->ClearAll();
    for (int32_t n = 0; n < TLir_objArray::kObjectCount; ++n) ASSERT_TRUE(Obj(n) == cleared) << n;
    Obj(40).Name = "x";
  }
}

}  // namespace
