// The NPCs of the scene layer's event pack: the scene change's rebuild and the single added entry.
#include <gtest/gtest.h>

#include "actors/npcs/npc_fixture.h"
#include "scene/npc_scene_link.h"
#include "scene/scene_map.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

// Checks how NPCs are built from the event pack that the global Lir_Event points to. LinkWorld
// places its own pack there while it lives and clears the pointer at its end. The tests fill
// entries of NpcTable, run the scene's build or the single add, and read the result from the slots
// of world.npcs.
struct LinkWorld : NpcWorld {
  LinkWorld() : NpcWorld(1000, smTileMap) { Lir_Event = &pack; }
  ~LinkWorld() { Lir_Event = nullptr; }
  TLir_EventPack pack;
};

TEST(NpcSceneLinkTest, ASceneChangeReplacesTheNpcsByTheEventPacksEntries) {
  LinkWorld world;
  world.Place(20009);
  NpcTableEntry& entry = world.pack.NpcTable[0];
  entry.ObjectNo = 12;
  // 40001 is above the int16_t limit of 32767, so the entry holds it as 40001 - 65536 = -25535.
  // NpcId must read it back as unsigned.
  entry.Id = static_cast<int16_t>(static_cast<uint16_t>(40001));
  entry.Name = "guard";
  entry.CellX = 3;
  entry.CellY = 4;
  entry.Dir = 2;
  entry.MoveKind = 1;
  entry.RangeX = 5;
  entry.RangeY = 6;
  entry.BytesA = {0, 0, 0, 2, 0};
  entry.BytesB = {0, 0, 0, 5, 0};
  world.pack.NpcTable[1].Id = 20002;
  world.pack.NpcCount = 2;
  ClearSceneNpcs();
  BuildSceneNpcs();
  ASSERT_EQ(world.npcs->SlotCount(), 2);
  const Tqo_NPC& npc = *world.npcs->At(0);
  EXPECT_EQ(npc.NpcId, 40001);
  EXPECT_EQ(npc.ObjectNo, 12);
  EXPECT_EQ(npc.Name, "guard");
  // Tile map cells are 48 pixels wide and high: cell (3, 4) gives (144, 192), and the ranges 5 and
  // 6 give 240 and 288.
  EXPECT_EQ(npc.X, 144);
  EXPECT_EQ(npc.Y, 192);
  EXPECT_EQ(npc.SecondX, 240);
  EXPECT_EQ(npc.SecondY, 288);
  EXPECT_EQ(npc.Facing, 2);
  EXPECT_EQ(npc.MoveMode, 1);
  EXPECT_EQ(npc.StartPeriod(), 2);
  EXPECT_EQ(npc.EndPeriod(), 5);
  EXPECT_EQ(world.npcs->At(1)->NpcId, 20002);
}

TEST(NpcSceneLinkTest, AnAddedEntryMustLieInsideTheTable) {
  LinkWorld world;
  world.pack.NpcTable[800].Id = 20003;
  EXPECT_EQ(AddSceneNpcFromEntry(800), 0);
  EXPECT_EQ(world.npcs->At(0)->NpcId, 20003);
  EXPECT_EQ(AddSceneNpcFromEntry(801), -1);
  EXPECT_EQ(AddSceneNpcFromEntry(-1), -1);
  Lir_Event = nullptr;
  EXPECT_EQ(AddSceneNpcFromEntry(0), -1);
}

TEST(NpcSceneLinkTest, AChampionStatueBlocksTheSceneCellsUnderItsFigure) {
  SceneResourceRoot root;
  TVO_SceneHandle map;
  ScopedGlobal<TVO_SceneHandle> mapSlot{VO_SceneHandle, &map};
  map.Rows = map.Columns = 60;
  LinkWorld world;
  world.EnterScene(2800);
  world.scene.mode = smSceneMap;
  world.services.championKind = 2;
  // The champion's statue at cell (20, 15) = (400, 300); a guard with the same figure range elsewhere
  // is no statue of this scene.
  world.npcs->BuildFromEvents({NpcEntry(41288, 38, 20, 15), NpcEntry(20001, 5, 40, 40)});
  EXPECT_EQ(world.npcs->At(0)->Definition.Figure, 41388);
  // The row comes first here, so cell (20, 15) of the entry is asked for as (15, 20).
  EXPECT_TRUE(map.IsCellBlocked(15, 20));
  EXPECT_FALSE(map.IsCellBlocked(40, 40));
  EXPECT_FALSE(map.IsCellBlocked(14, 20));
}

}  // namespace
