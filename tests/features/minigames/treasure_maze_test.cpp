// The treasure-digging prompt (its text by the own character's distance and the festival, what OK sends
// for the server's prompt and for the map item, the server's prompt opened once) and the maze map (the
// rooms the server marks, where they are drawn, the pointer it takes and the click that closes it).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/amusement_live.h"
#include "features/kit/event_battle_live.h"
#include "features/minigames/maze_map.h"
#include "features/minigames/treasure_prompt.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "items/item_cells.h"
#include "scene/scene_ctrl.h"
#include "support/family_body.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

// 58100 is 0xE2F4, which is why the use packet below carries it as F4 E2, low byte first.
constexpr uint16_t kMapItem = 58100;
constexpr uint16_t kOtherBag3Item = 58101;

// The panel and the command form are built in SetUp and put into their globals through optionals,
// so TearDown can take them out again before the base class tears down its world. The other
// globals are held by plain members and last until the fixture itself is destroyed.
class TreasureMazeTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    panel = std::make_unique<Tqo_ControlForm>();
    installedPanel.emplace(qo_ControlForm, panel.get());
    commands = std::make_unique<Tqo_CommandForm>();
    installedCommands.emplace(qo_CommandForm, commands.get());
    items.Add({.id = kMapItem, .kind = 20, .name = "map"});
    items.Add({.id = kOtherBag3Item, .kind = 20, .name = "other"});
    // Drops whatever the set-up queued, so a test that reads the queue sees only the packets it
    // caused.
    h.TakeQueued();
  }
  void TearDown() override {
    // The prompt is null when a test has already confirmed it, hence the check. Both windows go,
    // and the manager's queues are flushed, while the panel and the command form are still
    // installed.
    if (Dox_Treasure != nullptr) Dox_Treasure->Close();
    FreeMazeMapWindow();
    manager.FlushQueues();
    installedCommands.reset();
    installedPanel.reset();
    WorldHandlerTest::TearDown();
  }
  // The own person placed in the scene at the point.
  void Stand(uint16_t scene, int32_t x, int32_t y) {
    own->SetSceneId(scene);
    own->X = x;
    own->Y = y;
  }
  static std::string SpotBody(uint16_t area, uint16_t x, uint16_t y) {
    return TFamilyBody(11).Word(area).Word(x).Word(y).Bytes();
  }

  ItemTableFixture items;
  Tqo_MenuHandler manager;
  // Declared after the manager, so it is destroyed first and the global is restored before the
  // manager dies.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &AmusementLive()};
  ScopedGlobal<TEventBattleServices> eventBattleScope{EventBattleServices, &EventBattleLive()};
  std::unique_ptr<Tqo_ControlForm> panel;
  std::unique_ptr<Tqo_CommandForm> commands;
  std::optional<ScopedGlobal<Tqo_ControlForm>> installedPanel;
  std::optional<ScopedGlobal<Tqo_CommandForm>> installedCommands;
};

// The distance is taken on each axis alone, not along the diagonal: a person at (1200, 1800) is
// about 283 pixels from (1000, 2000) and is still asked. 200 counts as near and 201 as too far.
TEST_F(TreasureMazeTest, PromptAsksOnlyWithin200PixelsOfTheSpotInItsScene) {
  const std::string where = GB("宝藏深藏于「第12海域」，座标：(1000_2000) ");
  struct Case {
    const char* name;
    uint16_t scene;
    int32_t x, y;
    bool festival;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"on the spot", 9812, 1000, 2000, false, where + GB("，你现在要挖宝吗？")},
      {"200 off on both axes", 9812, 1200, 1800, false, where + GB("，你现在要挖宝吗？")},
      {"201 off in x", 9812, 799, 2000, false, where},
      {"201 off in y", 9812, 1000, 2201, false, where},
      {"another scene", 9813, 1000, 2000, false, where},
      {"festival", 9812, 1000, 2000, true, where + GB("，你现在要祭拜芷君吗？")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stand(c.scene, c.x, c.y);
    // Written in every round, so the festival of one case can't leak into another.
    commands->eventValues.mapSwitches[0] = c.festival ? 1 : 0;
    ASSERT_TRUE(Send(184, SpotBody(9812, 1000, 2000)));
    ASSERT_NE(Dox_Treasure, nullptr);
    EXPECT_EQ(Dox_Treasure->text, c.text);
    // The question is appended exactly when digging is allowed, so a text longer than the bare
    // place stands for mayDig; the festival wording counts as well.
    EXPECT_EQ(Dox_Treasure->mayDig, c.text != where);
    EXPECT_EQ(manager.modalWindow, Dox_Treasure);
    // An open prompt ignores a further spot, so without closing it here the next case would read
    // the old text.
    Dox_Treasure->Cancel();
    manager.FlushQueues();
  }
  EXPECT_TRUE(h.TakeQueued().empty()) << "Cancel sends nothing";
}

TEST_F(TreasureMazeTest, OkOnTheServersPromptAsksToDigWithTheItemBeingUsed) {
  // Three values of different widths, so a swapped field or byte order shows in the packet: 0x1234
  // leaves as 34 12, 0x0506 as 06 05 and the grade as the single byte 07.
  commands->pendingItemId = 0x1234;
  commands->pendingItemValue = 0x0506;
  commands->pendingItemGrade = 7;
  Stand(9812, 1000, 2000);
  ASSERT_TRUE(Send(184, SpotBody(9812, 1000, 2000)));
  Dox_Treasure->Confirm();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 09 34 12 06 05 07"});
  EXPECT_EQ(Dox_Treasure, nullptr);
  // Far from the spot OK only closes.
  ASSERT_TRUE(Send(184, SpotBody(9812, 3000, 2000)));
  // The person still stands at x 1000, 2000 pixels from this spot, so the prompt was opened
  // without leave to dig.
  Dox_Treasure->Confirm();
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(Dox_Treasure, nullptr);
}

TEST_F(TreasureMazeTest, ServerPromptOpensOnceAndOnlyFromAWholeSpot) {
  // The body ends after x. The handler reports failure and must not open a prompt with a made-up
  // y.
  ASSERT_FALSE(Send(184, TFamilyBody(11).Word(9812).Word(1).Bytes()));
  EXPECT_EQ(Dox_Treasure, nullptr) << "a cut spot opens nothing";
  ASSERT_TRUE(Send(184, SpotBody(9812, 1, 2)));
  TDox_Treasure* first = Dox_Treasure;
  // The second message is still accepted as handled, but neither the window nor its spot changes.
  ASSERT_TRUE(Send(184, SpotBody(9899, 5, 6)));
  EXPECT_EQ(Dox_Treasure, first);
  EXPECT_EQ(Dox_Treasure->spot.area, 9812);
}

TEST_F(TreasureMazeTest, MapItemShowsItsFixedSpotAndUsesItsBagSlotWhenNear) {
  // The other item stays in the bag through the whole test, so a failed search that fell back to
  // another slot would find something to use and queue a packet.
  ASSERT_TRUE(qo_Role->AddItem(kOtherBag3Item, 0, 1, 0));
  ASSERT_TRUE(qo_Role->AddItem(kMapItem, 3, 1, 0));
  // 64 pixels off in x and 96 in y from the item's spot (8736, 2304), so both axes are within 200.
  Stand(9806, 8800, 2400);
  OpenTreasurePromptFromMapItem(kMapItem);
  ASSERT_NE(Dox_Treasure, nullptr);
  EXPECT_EQ(Dox_Treasure->text, GB("宝藏深藏于「第6海域」，座标：(8736_2304) ") + GB("，你现在要挖宝吗？"));
  Dox_Treasure->Confirm();
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  // Only the first six bytes (17 characters of hex text) are compared; the rest of the packet is
  // left open.
  EXPECT_EQ(sent[0].substr(0, 17), "0B F4 E2 03 00 01") << "the map item is used";
  // Without the item in bag 3 nothing is used, not the bag's first slot.
  qo_Role->ClearItemFromUsedSlots(3, kMapItem);
  OpenTreasurePromptFromMapItem(kMapItem);
  // -1 marks an item that was not found. The person hasn't moved, so it is the missing slot and
  // not the distance that keeps OK from sending.
  EXPECT_EQ(Dox_Treasure->itemSlot, -1);
  Dox_Treasure->Confirm();
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(TreasureMazeTest, MazeMessageMarksOnlyRoomsOneToEighteen) {
  panel->contestEvent.eventFlags[4] = 1;
  // 1 and 18 are the ends of the range, 0 and 19 their outer neighbours; the bad numbers are mixed
  // in among good ones and must be skipped without ending the message.
  ASSERT_TRUE(Send(169, TFamilyBody(98).Byte(1).Byte(7).Byte(18).Byte(0).Byte(19).Byte(255).Bytes()));
  std::vector<int32_t> visited;
  // Runs one room past each end, so a mark set for 0 or 19 would be seen.
  for (int32_t room = 0; room <= Tzeb_ShowMap::kRooms + 1; ++room)
    if (Tzeb_ShowMap::RoomVisited(room)) visited.push_back(room);
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 7, 18}));
}

TEST_F(TreasureMazeTest, RoomsAreDrawnInThreeRowsOfSix) {
  // The first and last room of each row, for a map at (200, 100). With column (room - 1) % 6 and
  // row (room - 1) / 6, a room lies at x = 252 + 60 * column and y = 130 + 90 * row: room 12 is
  // column 5, row 1, so (552, 220).
  const std::vector<std::pair<int32_t, TPoint>> table = {{1, {252, 130}},  {6, {552, 130}},
                                                         {7, {252, 220}},  {12, {552, 220}},
                                                         {13, {252, 310}}, {18, {552, 310}}};
  for (const auto& [room, at] : table) {
    const TPoint p = Tzeb_ShowMap::RoomPosition(room, 200, 100);
    EXPECT_EQ(p.X, at.X) << room;
    EXPECT_EQ(p.Y, at.Y) << room;
  }
}

TEST_F(TreasureMazeTest, OpenMapTakesThePointerAnywhereAndTheNextClickOnlyClosesIt) {
  OpenItemMapWindow();
  Tzeb_ShowMap* map = zeb_ShowMap;
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->visible);
  EXPECT_TRUE(manager.largeMapOpen);
  manager.mouseX = 700;
  manager.mouseY = 550;
  // The hover comes from the manager's stored mouse position, so that has to be set before this
  // call.
  map->PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hover(), map);
  manager.MouseDown(mbLeft, 0, 700, 550);
  // The closed state is read only after the flush, which carries out what the click has queued.
  manager.FlushQueues();
  EXPECT_FALSE(manager.largeMapOpen);
  EXPECT_FALSE(map->visible);
}

TEST_F(TreasureMazeTest, InBattleTheOpenMapNeitherDrawsNorTakesThePointer) {
  OpenItemMapWindow();
  qo_SceneCtrl->SceneMode = smBattle;
  // Clears any earlier hover, so a null afterwards shows that the map didn't claim the pointer.
  manager.SetHover(nullptr);
  manager.mouseX = 700;
  manager.mouseY = 550;
  zeb_ShowMap->PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hover(), nullptr);
  // Puts the tile map mode back before TearDown frees the map and flushes the manager.
  qo_SceneCtrl->SceneMode = smTileMap;
}

}  // namespace
