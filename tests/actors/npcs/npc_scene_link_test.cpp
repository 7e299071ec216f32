// The NPCs of the scene layer's event pack: the scene change's rebuild and the single added entry.
#include <gtest/gtest.h>

#include "actors/npcs/npc_fixture.h"
#include "scene/npc_scene_link.h"

namespace {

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

}  // namespace
