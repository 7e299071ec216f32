// The ship manager and its player ships: slots and marks, figures by durability, movement records and
// 100 ms steps, the captain's steering and sea click, sinking, the sea area names, the draw list, the
// screen shake, deck fires (and their glow on the light map) and rain, and the class-8 contact report.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "features/sea/boat_manager.h"
#include "features/sea/deck_fire.h"
#include "features/sea/ship_control_link.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/hex_bytes.h"
#include "support/null_scene_services.h"
#include "support/null_sea_services.h"
#include "support/scoped_global.h"
#include "support/sea_ship_files.h"
#include "support/ship_control_record.h"
#include "support/test_dirs.h"

namespace {

// The same number serves as the character's id and as the id of the ship he commands. That
// equality makes him captain; aboard a ship with another id he is a passenger.
constexpr int32_t kShipCaptain = 4321;

// The shore: tiles flagged point by point.
class ShipShoreScene : public TNullSceneServices {
 public:
  // Points are matched exactly, so a test has to flag the very pixel the ship asks about.
  bool IsTileFlagged(int32_t x, int32_t y) override { return shore.count({x, y}) != 0; }
  std::set<std::pair<int32_t, int32_t>> shore;
};

// The NPC part as the manager's ship operations reach it.
class ShipNpcCalls : public TNullSeaServices {
 public:
  // Answering true tells the manager that the NPC part knew the ship.
  bool SinkNpcShip(int32_t id, int32_t x, int32_t y) override {
    calls.push_back(Format("sink %d %d %d", id, x, y));
    return true;
  }
  bool MoveNpcShip(const std::string& record) override {
    calls.push_back(Format("move %d", static_cast<int32_t>(record.size())));
    return true;
  }
  bool RemoveNpcShip(int32_t id) override {
    calls.push_back(Format("remove %d", id));
    return true;
  }
  void ReleaseNpcShip(int32_t playerId) override { calls.push_back(Format("release %d", playerId)); }
  void FreeNpcShips() override { calls.push_back("free npcs"); }
  std::vector<std::string> calls;
};

// The record is 19 bytes long, with 30000 added to each speed so that negative speeds fit an
// unsigned field: -100 is sent as 29900. The two zero bytes after the speeds are filler in these
// tests.
std::string ShipMoveRecord(int32_t id, int32_t speedX, int32_t speedY, int32_t x, int32_t y, int32_t tx,
                           int32_t ty, uint8_t direction) {
  return Int32ToLeBytes(id) + Int16ToLeBytes(static_cast<uint16_t>(speedX + 30000)) +
         Int16ToLeBytes(static_cast<uint16_t>(speedY + 30000)) + Int16ToLeBytes(0) +
         Int16ToLeBytes(static_cast<uint16_t>(x)) + Int16ToLeBytes(static_cast<uint16_t>(y)) +
         Int16ToLeBytes(static_cast<uint16_t>(tx)) + Int16ToLeBytes(static_cast<uint16_t>(ty)) +
         std::string(1, static_cast<char>(direction));
}

class ShipManagerTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    SetClockSource(&clock);
    savedRoot = ResourceRoot;
    WriteSampleShipFiles(dir.Path());
    ResourceRoot = dir.Path();
    CreateOwnRole(kShipCaptain);
    own = persons.EnterScene(1000, 1000);
    scene.SceneId = 9804;
    scene.SceneMode = smTileMap;
    standIn = ShipControlRecord{};
    SetShipControl(&standIn);
    manager = &EnsureBoatManager();
    Sent();
  }
  // The manager is freed first, while the own role and the ship control it works with still exist.
  // After that the globals go back to their earlier values or to null.
  void TearDown() override {
    FreeBoatManager();
    standIn = ShipControlRecord{};
    SetShipControl(nullptr);
    FreeOwnRole();
    ResourceRoot = savedRoot;
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }
  // The own ship of class `kind` at (x, y), the own character its captain aboard.
  TDox_Boat& Board(uint8_t kind, int32_t x, int32_t y) {
    // The own ship's id is set before AddBoat, which compares it with the new ship's id to fill
    // ownShip. With 1000 of 1000 points, the limit for damage is at 300.
    manager->ownShipId = kShipCaptain;
    qo_Role->ShipCartValue = kShipCaptain;
    standIn.exists = true;
    standIn.shipClass = kind;
    return Given(manager->GetBoat(manager->AddBoat(kShipCaptain, kind, GB("海龙号"), x, y, 1000, 1000)));
  }
  // The clock moves before each Tick, so Frames(100) makes five frames and the last one sees the
  // full 100 ms.
  void Frames(uint32_t ms, uint32_t step = 20) {
    for (uint32_t t = 0; t < ms; t += step) {
      clock.Advance(step);
      manager->Tick();
    }
  }

  FakeClock clock;
  ScratchDir dir;
  std::string savedRoot;
  Tqo_SceneCtrl scene;
  ShipShoreScene shore;
  ShipNpcCalls npc;
  Tqo_MapCtrl view;
  Tqo_ManManager persons;
  Tqo_Man* own = nullptr;
  // The scoped globals come after the objects they point to, so they are restored before those
  // objects are destroyed.
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot{qo_SceneCtrl, &scene};
  ScopedGlobal<TSceneServices> shoreSlot{SceneServices, &shore};
  ScopedGlobal<TSeaServices> seaSlot{SeaServices, &npc};
  ScopedGlobal<Tqo_MapCtrl> viewSlot{qo_MapCtrl, &view};
  ScopedGlobal<Tqo_ManManager> personsSlot{qo_ManManager, &persons};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ShipControlRecord& standIn = ShipControlStandIn();
  TDox_BoatManager* manager = nullptr;
};

TEST_F(ShipManagerTest, TablesComeFromTheResourceRoot) {
  EXPECT_EQ(manager->shipItems.size(), 6u);
  // Both searches return an index counted from 0: item 12 is the last of the six items, and the
  // server ship is the second in its table.
  EXPECT_EQ(manager->FindShipItem(12), 5);
  EXPECT_EQ(manager->FindServerShip(100000026), 1);
}

TEST_F(ShipManagerTest, SlotsMarksAndRefreshes) {
  EXPECT_EQ(manager->AddBoat(11, 1, "a", 10, 10, 100, 100), 0);
  EXPECT_EQ(manager->AddBoat(12, 3, "b", 20, 20, 100, 100), 1);
  EXPECT_EQ(manager->AddBoat(13, 8, "c", 30, 30, 100, 100), 2);
  // A kind outside 1..8 is refused with a range error, and no ship is added.
  EXPECT_THROW(manager->AddBoat(14, 9, "d", 30, 30, 100, 100), ERangeError);
  EXPECT_THROW(manager->AddBoat(15, 0, "d", 30, 30, 100, 100), ERangeError);
  EXPECT_EQ(manager->boatCount, 3);
  EXPECT_EQ(manager->boatMark, 3);
  // An existing id makes no second ship and keeps its values unless it is the own ship.
  EXPECT_EQ(manager->AddBoat(12, 5, "x", 0, 0, 1, 2), 1);
  EXPECT_EQ(manager->GetBoat(1)->durability, 100);
  // Once 12 is the own ship's id, the same call refreshes durability and maximum and sets ownShip,
  // although no ship is added.
  manager->ownShipId = 12;
  EXPECT_EQ(manager->AddBoat(12, 5, "x", 0, 0, 7, 9), 1);
  EXPECT_EQ(manager->GetBoat(1)->durability, 7);
  EXPECT_EQ(manager->GetBoat(1)->maxDurability, 9);
  EXPECT_EQ(manager->ownShip, manager->GetBoat(1));
  // Indexes on either side of the table give null instead of reading past it.
  EXPECT_EQ(manager->GetBoat(2400), nullptr);
  EXPECT_EQ(manager->GetBoat(-1), nullptr);

  manager->RemoveBoat(13);
  EXPECT_EQ(manager->boatMark, 2);
  manager->RemoveBoat(12);  // the own ship: its pointer goes with it
  EXPECT_EQ(manager->ownShip, nullptr);
  EXPECT_EQ(manager->boatMark, 1);
  EXPECT_EQ(manager->AddBoat(16, 2, "e", 0, 0, 1, 1), 1);  // the lowest free slot
  // Removing slot 0 leaves the mark alone, as slot 1 is still in use. When that ship goes too, the
  // mark falls past both empty slots to 0.
  manager->RemoveBoat(11);
  manager->RemoveBoat(16);
  EXPECT_EQ(manager->boatMark, 0);
  EXPECT_EQ(manager->boatCount, 0);
  // An id that is no player ship goes to the NPC part.
  manager->RemoveBoat(100000013);
  EXPECT_EQ(npc.calls, (std::vector<std::string>{"remove 100000013"}));
}

TEST_F(ShipManagerTest, FiguresFollowTheDurability) {
  struct Case {
    uint8_t shipClass;
    uint16_t durability, maximum;
    int32_t figure;
  };
  // Below 30 % a ship takes its damaged figure: 299 of 1000 does, 300 does not. Classes 1, 2 and 8
  // share one, 5 and 6 another, and class 7 never changes. Durability 65535 is the sign for a
  // wreck, so 0 still gives the damaged figure. A maximum of 0 allows no percentage and changes
  // nothing.
  const Case cases[] = {
      {1, 300, 1000, 20601},  {1, 299, 1000, 20609},  {2, 299, 1000, 20609},  {3, 10, 100, 20608},
      {4, 30, 100, 20604},    {5, 0, 100, 20607},     {6, 29, 100, 20607},    {8, 30, 100, 20601},
      {8, 29, 100, 20609},    {7, 0, 100, 20602},     {2, 50, 0, 20602},  // no maximum: no change
      {1, 65535, 100, 41095}, {4, 65535, 100, 41095}, {5, 65535, 100, 41094}, {8, 65535, 100, 41095},
      {7, 65535, 100, 20602},
  };
  for (const Case& c : cases) {
    TDox_Boat boat(c.shipClass);
    manager->UpdateBoatFigure(boat, c.durability, c.maximum);
    EXPECT_EQ(boat.figureId, c.figure) << int(c.shipClass) << " " << c.durability << "/" << c.maximum;
  }
  TDox_Boat wreck(1);
  manager->UpdateBoatFigure(wreck, 65535, 100);
  // Full durability does not bring a wreck back; its figure is final.
  manager->UpdateBoatFigure(wreck, 100, 100);
  EXPECT_EQ(wreck.figureId, 41095);
}

TEST_F(ShipManagerTest, TheOwnShipsDamageMakesAndFreesTheDeckFires) {
  TDox_Boat& ship = Board(3, 2000, 2000);
  // Of 1000 points, 299 is just below the limit. The call updates the figure, the damaged flag and
  // the ship control's durability together.
  manager->SetDurability(kShipCaptain, 299);
  EXPECT_EQ(ship.figureId, 20608);
  EXPECT_EQ(manager->damaged, 1);
  EXPECT_EQ(standIn.currentDurability, 299);
  // The fires belong to the deck view: although the ship is damaged already, they are made when
  // the character goes on deck at sea.
  manager->atSea = 1;
  manager->GoOnDeck();
  EXPECT_EQ(manager->onDeck, 1);
  EXPECT_EQ(manager->deckFiresMade, 1);
  EXPECT_EQ(TDox_BoatManager::HighWaterMark(manager->deckFires), 28);
  // Reaching 30 % again frees all fires at once and clears the made flag, so that later damage can
  // create them anew.
  manager->SetDurability(kShipCaptain, 300);
  EXPECT_EQ(manager->damaged, 0);
  EXPECT_EQ(manager->deckFiresMade, 0);
  EXPECT_EQ(TDox_BoatManager::HighWaterMark(manager->deckFires), 0);
}

TEST_F(ShipManagerTest, DeckFiresByClass) {
  for (const auto& [shipClass, fires] : {std::pair<uint8_t, int32_t>{1, 14}, {6, 28}, {8, 0}}) {
    // No ship is on the table in this test; the class comes from the ship control record.
    standIn.exists = true;
    standIn.shipClass = shipClass;
    manager->FreeDeckFires();
    manager->deckFiresMade = 0;
    manager->CreateDeckFires();
    EXPECT_EQ(TDox_BoatManager::HighWaterMark(manager->deckFires), fires) << int(shipClass);
    // The flag says that the creation has run, not that fires exist: it is set for class 8 too,
    // which has none.
    EXPECT_EQ(manager->deckFiresMade, 1);
  }
  standIn.shipClass = 3;
  manager->FreeDeckFires();
  manager->CreateDeckFires();
  const TDox_BoatFire& first = *manager->deckFires[0];
  EXPECT_EQ(first.id, 918);
  EXPECT_EQ(first.kind, 1);
  // The table holds the point where a fire burns, and the picture's corner is offset from it: by
  // 125 and 195 px for kind 1, and by 115 px across for kind 2.
  EXPECT_EQ(first.x, 223 - 125);
  EXPECT_EQ(first.y, 390 - 195);
  EXPECT_EQ(manager->deckFires[18]->kind, 2);
  EXPECT_EQ(manager->deckFires[18]->x, 840 - 115);
}

TEST_F(ShipManagerTest, GoingOnDeckByClass) {
  TDox_Boat& ship = Board(7, 2000, 2000);
  manager->GoOnDeck();  // class 7 stays off deck here ...
  EXPECT_EQ(manager->onDeck, 0);
  manager->atSea = 1;
  ship.Click({}, 0, 0);  // ... but its crew gets on by a click on the ship
  EXPECT_EQ(manager->onDeck, 1);
  // Clicking the ship also tells the ship control that the crew is on deck.
  EXPECT_EQ(standIn.calls.back(), "crew on deck");

  // Two clicks that must do nothing follow: on a class 8 ship at sea, and on a class 2 ship while
  // not at sea.
  manager->onDeck = 0;
  ship.shipClass = 8;
  ship.Click({}, 0, 0);
  EXPECT_EQ(manager->onDeck, 0);
  ship.shipClass = 2;
  manager->atSea = 0;
  ship.Click({}, 0, 0);
  EXPECT_EQ(manager->onDeck, 0);
}

TEST_F(ShipManagerTest, MovementRecordsSetSpeedTargetAndHeading) {
  TDox_Boat& ship = Given(manager->GetBoat(manager->AddBoat(77, 1, "m", 0, 0, 100, 100)));
  manager->MoveBoat(ShipMoveRecord(77, 100, -5, 1000, 2000, 1100, 1900, 7));
  EXPECT_EQ(ship.speedX, 100);
  EXPECT_EQ(ship.speedY, -5);
  EXPECT_EQ(ship.x, 1000);
  EXPECT_EQ(ship.exactY, 2000);
  EXPECT_EQ(ship.targetX, 1100);
  EXPECT_EQ(ship.state, TDox_Boat::kSailing);
  EXPECT_EQ(ship.direction, 7);
  // Headings are degrees clockwise from straight up. The target is 100 px to the right and 100 px
  // up, which gives 45.
  EXPECT_EQ(ship.heading, 45);
  // A target with a zero coordinate leaves the heading.
  manager->MoveBoat(ShipMoveRecord(77, 0, 0, 1000, 2000, 0, 1900, 2));
  EXPECT_EQ(ship.heading, 45);
  // Short records, sunk ships and unknown ids change nothing here; NPC ids go to their part.
  manager->MoveBoat(ShipMoveRecord(77, 1, 1, 1, 1, 1, 1, 1).substr(0, 18));
  EXPECT_EQ(ship.x, 1000);
  // The wreck is placed 70 px below the given point, at 670. Sinking also releases the NPC ship
  // engaged with player 77, the first call in the list below.
  manager->SinkBoat(77, 500, 600);
  manager->MoveBoat(ShipMoveRecord(77, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(ship.x, 500);
  EXPECT_EQ(ship.y, 670);
  EXPECT_EQ(ship.state, TDox_Boat::kSunk);
  EXPECT_EQ(ship.figureId, 41095);
  manager->MoveBoat(ShipMoveRecord(100000013, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(npc.calls, (std::vector<std::string>{"release 77", "move 19"}));
}

TEST_F(ShipManagerTest, SailingStepsEveryHundredMilliseconds) {
  TDox_Boat& ship = Given(manager->GetBoat(manager->AddBoat(77, 1, "m", 0, 0, 100, 100)));
  manager->MoveBoat(ShipMoveRecord(77, 100, 0, 1000, 2000, 5000, 2000, 6));
  // The step time starts with the movement record. Unlike the NPC volleys, a step is due at
  // exactly 100 ms and not only after it.
  const uint32_t start = ship.stepTime;
  clock.Advance(99);
  manager->Tick();
  EXPECT_EQ(ship.x, 1000);
  clock.Advance(1);
  manager->Tick();
  EXPECT_EQ(ship.x, 1013);  // 12.59 rounds to 13
  // A gap of 350 ms makes one step and moves the step time by exactly 100 ms; the frames after it catch up.
  clock.Advance(350);
  manager->Tick();
  EXPECT_EQ(ship.x, 1026);
  EXPECT_EQ(ship.stepTime, start + 200);
  // The clock stands at 450 ms after the start, so these two frames make the steps due at 300 and
  // 400 ms. The next frame finds only 50 ms left and makes none.
  manager->Tick();
  manager->Tick();
  // Each step is rounded on its own, so four steps make 4 x 13 = 52 px and not the 50 of the exact
  // speed.
  EXPECT_EQ(ship.x, 1052);
  manager->Tick();
  EXPECT_EQ(ship.x, 1052);

  // A slow speed never moves: 0.3777 rounds to 0.
  manager->MoveBoat(ShipMoveRecord(77, 3, 0, 1000, 2000, 1010, 2000, 6));
  Frames(1000);
  EXPECT_EQ(ship.x, 1000);
  EXPECT_EQ(ship.state, TDox_Boat::kSailing);
  // Reaching the target anchors the ship.
  manager->MoveBoat(ShipMoveRecord(77, 100, 0, 1000, 2000, 1013, 2000, 6));
  Frames(200);
  EXPECT_EQ(ship.x, 1013);
  EXPECT_EQ(ship.state, TDox_Boat::kAnchored);
}

TEST_F(ShipManagerTest, TheShoreStopsAShipThatKeepsSailing) {
  TDox_Boat& ship = Given(manager->GetBoat(manager->AddBoat(77, 1, "m", 0, 0, 100, 100)));
  manager->MoveBoat(ShipMoveRecord(77, 100, 0, 1000, 2000, 5000, 2000, 6));
  shore.shore.insert({1013 + 40, 2000});  // the bow of a small ship facing right after one step
  // The shore is tested at the bow, 40 px ahead of the ship's own position for this class and
  // direction. The speed is lost, but the state remains sailing.
  Frames(100);
  EXPECT_EQ(ship.x, 1013);
  EXPECT_EQ(ship.speedX, 0);
  EXPECT_EQ(ship.state, TDox_Boat::kSailing);
  Frames(300);
  EXPECT_EQ(ship.x, 1013);
  // The map's edge anchors at 0.
  manager->MoveBoat(ShipMoveRecord(77, -100, 0, 5, 2000, 0, 2000, 2));
  Frames(100);
  EXPECT_EQ(ship.x, 0);
  EXPECT_EQ(ship.state, TDox_Boat::kAnchored);
}

TEST_F(ShipManagerTest, TheOwnShipCarriesTheOwnPerson) {
  TDox_Boat& ship = Board(1, 1000, 1000);
  manager->MoveBoat(ShipMoveRecord(kShipCaptain, 100, 0, 1000, 1000, 3000, 1000, 6));
  Frames(1000);
  // In 1000 ms the ship makes ten steps of 13 px, and the own person is moved to the same x.
  EXPECT_EQ(ship.x, 1130);
  EXPECT_EQ(own->GetX(), 1130);
  EXPECT_EQ(standIn.pictureFrame, 3);
}

TEST_F(ShipManagerTest, TheCaptainsClickSteersAndMeasuresTheEncounterDistance) {
  TDox_Boat& ship = Board(1, 1000, 1000);
  standIn.rememberedX = 1000;
  standIn.rememberedY = 1000;
  standIn.eventLatch = true;
  manager->ClickSea(1100, 1050);
  // The message holds the heading as 74 00, the target 1100 and 1050 as 4C 04 and 1A 04, and the
  // direction 05. The target is 100 px right and 50 px down, which is 90 + 26.6 degrees, cut to
  // 116.
  EXPECT_EQ(SentHex(), "9C 10 74 00 4C 04 1A 04 05");  // heading 116, target, down-right
  EXPECT_EQ(ship.heading, 116);
  EXPECT_EQ(ship.direction, 5);
  EXPECT_EQ(ship.state, TDox_Boat::kSailing);
  EXPECT_FALSE(standIn.eventLatch);
  EXPECT_TRUE(standIn.anchorFlag);
  // The distance grows by the straight line from the remembered position to the click: the root of
  // 100 x 100 + 50 x 50 is 111.8.
  EXPECT_NEAR(manager->encounterDistance, 111.8f, 0.1f);
  EXPECT_EQ(standIn.rememberedX, 1100);

  // The same point again, or a heading within 2 degrees, sends nothing.
  ship.targetX = 1100;
  ship.targetY = 1050;
  manager->ClickSea(1100, 1050);
  // From (1000, 1000) this point lies at 116.8 degrees, almost the present heading, so no message
  // goes out. Its distance is counted all the same: about 1008 px from (1100, 1050).
  manager->ClickSea(2000, 1505);
  EXPECT_EQ(SentHex(), "");
  // The far click took the distance past 800: it stops there, and no later click moves the remembered
  // position.
  EXPECT_EQ(manager->encounterDistance, 800.0f);
  EXPECT_EQ(standIn.rememberedX, 2000);
  manager->ClickSea(5000, 5000);
  EXPECT_EQ(standIn.rememberedX, 2000);
  EXPECT_EQ(standIn.rememberedY, 1505);
  // Messages of the far click are dropped, so the last check sees the passenger's click alone.
  Sent();
  // A passenger does not steer.
  manager->ownShipId = 99;
  qo_Role->ShipCartValue = 99;
  manager->ownShip = manager->GetBoat(manager->AddBoat(99, 1, "p", 10, 10, 1, 1));
  manager->ClickSea(3000, 3000);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(ShipManagerTest, SeaAreaNamesAndHarbours) {
  struct Case {
    uint16_t scene;
    const char* name;
  };
  // Scenes 9801 to 9830 are numbered areas, with harbours at 9853 and 9854. Number 11 is written
  // digit by digit while 20 and 30 use the word for ten, and the expected texts hold exactly this
  // spelling.
  const Case cases[] = {{9800, ""},           {9801, "第一海域"},
                        {9810, "第十海域"},   {9811, "第一一海域"},
                        {9820, "第二十海域"}, {9830, "第三十海域"},
                        {9831, ""},           {9853, "艋舯港"},
                        {9854, "赤嵌港"},     {9899, ""}};
  for (const Case& c : cases) {
    scene.SceneId = c.scene;
    // The name starts filled, so an unnamed scene has to clear it and not just leave it.
    std::string name = "x";
    SeaAreaName(name);
    EXPECT_EQ(name, Utf8ToGb(c.name)) << c.scene;
  }
  scene.SceneId = 9804;
  EXPECT_TRUE(IsInSafeArea(1200, 4704));
  // The last points inside are 1486 across and 5071 down; one pixel more in either direction is
  // outside. The same coordinates count for nothing in another scene.
  EXPECT_TRUE(IsInSafeArea(1486, 5071));
  EXPECT_FALSE(IsInSafeArea(1487, 5000));
  EXPECT_FALSE(IsInSafeArea(1300, 5072));
  scene.SceneId = 9805;
  EXPECT_FALSE(IsInSafeArea(1300, 5000));
}

TEST_F(ShipManagerTest, TheDrawListTakesShipsInItsArea) {
  view.ViewX = 1000;
  view.ViewY = 1000;
  // With the view at 1000, ships are taken from 150 px left of it up to 949 px right of it: 850
  // and 1949 are in, 849 and 1950 are out. Ship 5 fails by one pixel above the view.
  manager->AddBoat(1, 1, "a", 849, 1100, 1, 1);
  manager->AddBoat(2, 1, "b", 850, 1100, 1, 1);
  manager->AddBoat(3, 1, "c", 1949, 1739, 1, 1);
  manager->AddBoat(4, 1, "d", 1950, 1100, 1, 1);
  manager->AddBoat(5, 1, "e", 1000, 999, 1, 1);
  manager->AddBoat(6, 1, "f", 1200, 1000, 1, 1);
  // Index 5 is the ship with id 6, since slots count from 0. Hidden ships are left out of the
  // list.
  manager->GetBoat(5)->shown = 0;
  manager->AddToDrawList(view.ViewX, view.ViewY);
  std::vector<int32_t> ids;
  for (const TDrawEntry& entry : view.DrawEntries()) ids.push_back(static_cast<TDox_Boat*>(entry.Object)->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 3}));
}

TEST_F(ShipManagerTest, AHitOnDeckShakesElevenTimes) {
  view.ViewX = 5000;
  view.ViewY = 5000;
  manager->shaking = 1;
  std::vector<uint32_t> jolts;
  // The test runs 2000 ms in frames of 20. A jolt needs more than 100 ms since the last one, so
  // they come at every sixth frame at the earliest, and eleven of them fit well into the time.
  for (int32_t frame = 0; frame < 100; ++frame) {
    const uint8_t before = manager->shakeStep;
    clock.Advance(20);
    manager->Tick();
    if (manager->shakeStep != before) jolts.push_back(GetTickCount());
  }
  ASSERT_EQ(jolts.size(), 11u);
  for (size_t i = 1; i < jolts.size(); ++i) EXPECT_GT(jolts[i] - jolts[i - 1], 100u);
  EXPECT_EQ(manager->shaking, 0);
  // The view stays where the last jolt left it.
  const int32_t x = view.ViewX;
  Frames(500);
  EXPECT_EQ(view.ViewX, x);
}

TEST_F(ShipManagerTest, RainFollowsTheOwnShip) {
  TDox_Boat& ship = Board(1, 1000, 1000);
  // The scene event that marks the own ship's area (special function 61) starts the rain; the area
  // counts as marked while it falls.
  TSpecialFunctionServices& events = FeatureSpecialFunctions();
  EXPECT_EQ(events.OwnFact(TOwnFact::ShipAreaMarked, 0), 0);
  events.OpenFeatureWindow(TFeatureWindow::MarkShipArea, {});
  EXPECT_EQ(events.OwnFact(TOwnFact::ShipAreaMarked, 0), 1);
  EXPECT_EQ(manager->raining, 1);
  // The area reaches 1000 px from the ship to every side, and it stays where it was made when the
  // ship sails on.
  EXPECT_EQ(manager->rainArea, (TRect{0, 0, 2000, 2000}));
  EXPECT_EQ(manager->rain[14]->x, 600);
  EXPECT_EQ(manager->rain[14]->y, 400);
  // This reference holds only while it rains; the slot is emptied when the ship leaves the area.
  TDox_SeaRain& tile = *manager->rain[0];
  std::vector<int32_t> indexes;
  for (int32_t i = 0; i < 6; ++i) {
    // A tile changes after more than 60 ms at the latest, and its five pictures, 0 to 4, repeat.
    clock.Advance(61);
    tile.Animate();
    indexes.push_back(tile.index);
  }
  EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3, 4, 0, 1}));
  // One step takes the ship from 1990 to 2003, past the area's right edge at 2000. The next check
  // ends the rain, frees the tiles and clears the mark.
  manager->MoveBoat(ShipMoveRecord(kShipCaptain, 100, 0, 1990, 1000, 3000, 1000, 6));
  Frames(100);
  EXPECT_EQ(ship.x, 2003);
  EXPECT_EQ(manager->raining, 0);
  EXPECT_EQ(manager->rain[0], nullptr);
  EXPECT_EQ(events.OwnFact(TOwnFact::ShipAreaMarked, 0), 0);
}

TEST_F(ShipManagerTest, DeckFiresLoopTheirFrames) {
  for (const auto& [kind, first, last] : {std::tuple<uint8_t, int32_t, int32_t>{1, 4, 12}, {2, 8, 16}}) {
    TDox_BoatFire fire(kind, nullptr);
    EXPECT_EQ(fire.frame, first);
    std::vector<int32_t> frames;
    // For kind 1 the ten rounds give 5 to 12, then 4 and 5. The last frame is therefore at index
    // 12 - 4 - 1 = 7, and the return to the first at index 8.
    for (int32_t i = 0; i <= last - first + 1; ++i) {
      clock.Advance(101);
      fire.Animate();
      frames.push_back(fire.frame);
    }
    EXPECT_EQ(frames.front(), first + 1);
    EXPECT_EQ(frames[static_cast<size_t>(last - first - 1)], last);
    EXPECT_EQ(frames[static_cast<size_t>(last - first)], first);
    // A stopped fire holds its frame however much time passes.
    fire.stopped = 1;
    clock.Advance(500);
    fire.Animate();
    EXPECT_EQ(fire.frame, frames.back());
  }
}

// The fire's glow merged after the scene's fill: the next fill at the same level writes the glow's rows
// again (the record of the light map's rows forgets them), and leaves the light map at that level.
TEST(DeckFireGlow, TheNextFillCoversTheGlow) {
  Tqo_PlainPic glow;
  glow.SetSize(30, 20);
  std::fill_n(glow.pixels, 30 * 20, uint16_t{100});
  LightMapRows.Fill(*LightMap, 48, 0, 600);
  // Only the first 10 columns and 10 rows of the 30 by 20 picture lie on the light map here; the
  // rest is cut off at its right and bottom edges. Row 589, just above the glow, keeps the level
  // 48.
  MergeLight(glow, 790, 590);
  EXPECT_EQ(LightMap->Row(599)[799], 100);
  EXPECT_EQ(LightMap->Row(589)[799], 48);
  LightMapRows.Fill(*LightMap, 48, 0, 600);
  EXPECT_EQ(LightMap->Row(599)[799], 48);
  EXPECT_EQ(LightMap->Row(590)[790], 48);
}

TEST_F(ShipManagerTest, LeavingTheShipClearsTheOwnShip) {
  Board(2, 1000, 1000);
  manager->atSea = 1;
  own->ShipId = kShipCaptain;
  // The second ship stands in slot 1 and is still found there at the end: freeing slot 0 does not
  // move other ships.
  manager->AddBoat(55, 1, "other", 10, 10, 1, 1);
  // Leaving has to undo every link to the ship: its slot, the manager's id, the role's value, the
  // person's ShipId and the ship control record.
  manager->LeaveShip();
  EXPECT_EQ(manager->atSea, 0);
  EXPECT_EQ(manager->FindBoatIndex(kShipCaptain), -1);
  EXPECT_EQ(manager->ownShipId, 0);
  EXPECT_EQ(qo_Role->ShipCartValue, 0);
  EXPECT_EQ(own->ShipId, 0);
  EXPECT_FALSE(standIn.exists);
  EXPECT_EQ(manager->FindBoatIndex(55), 1);
}

TEST_F(ShipManagerTest, ClearingKeepsOnlyTheShipAboard) {
  Board(2, 1000, 1000);
  manager->AddBoat(55, 1, "other", 10, 10, 1, 1);
  manager->encounterDistance = 300;
  // The own ship survives because the role's ShipCartValue still names it. The other ships, the
  // NPC ships and the encounter distance are cleared.
  manager->ClearBoats();
  EXPECT_EQ(manager->boatCount, 1);
  EXPECT_EQ(manager->boatMark, 1);
  EXPECT_NE(manager->ownShip, nullptr);
  EXPECT_EQ(manager->encounterDistance, 0);
  EXPECT_EQ(npc.calls, (std::vector<std::string>{"free npcs"}));
  // With no ship aboard, the same call removes the last ship too and resets ownShip, so the
  // pointer does not outlive it.
  qo_Role->ShipCartValue = 0;
  manager->ClearBoats();
  EXPECT_EQ(manager->boatCount, 0);
  EXPECT_EQ(manager->ownShip, nullptr);
}

TEST_F(ShipManagerTest, AClassEightShipReportsOneContact) {
  TDox_Boat& ship = Board(8, 3000, 3000);
  // The other ship is 59 px to the right and 49 px down, just inside the contact box.
  manager->AddBoat(55, 1, "other", 3059, 3049, 1, 1);
  own->SetX(3000);
  own->SetY(3000);
  manager->Tick();
  // B8 0B is 3000, sent once for x and once for y. The contactReported flag then keeps the
  // following frames silent.
  EXPECT_EQ(SentHex(), "9E 45 B8 0B B8 0B");
  EXPECT_EQ(ship.contactReported, 1);
  manager->Tick();
  EXPECT_EQ(SentHex(), "");
  // Outside the box (x + 60 is out) nothing is reported.
  ship.contactReported = 0;
  manager->GetBoat(1)->x = 3060;
  manager->Tick();
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
