// The zone war's NPCs: the opponent groups by side, the fight request's message 48, the war zones of the
// maps, and the shuffle of the marker NPCs' places, also as the NPCs reach them through their services.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "common/random_numbers.h"
#include "features/organisations/war_npcs.h"
#include "hud/control_form.h"
#include "services/npc_services.h"
#include "shell/npc_live_services.h"
#include "support/byte_builder.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

TEST(WarNpcTables, OpponentGroupsBelongToOneSideEach) {
  struct Case {
    int32_t npc, side, pick, group;
  };
  const std::vector<Case> cases = {
      {60028, 2, 1, 18003},
      {60029, 2, 0, 18004},
      {60032, 2, 0, 18011},
      {60034, 2, 1, 18012},
      {60035, 2, 1, 18015},
      {60044, 2, 1, 18018},
      {60053, 2, 0, 18018},
      {60030, 1, 1, 18001},
      {60031, 1, 0, 18002},
      {60038, 1, 1, 18006},
      {60043, 1, 0, 18008},
      {60063, 1, 1, 18017},
      // The other side's NPCs, numbers outside the runs and sides other than 1 and 2 have no group.
      {60030, 2, 0, 0},
      {60028, 1, 0, 0},
      {60054, 2, 0, 0},
      {60044, 1, 0, 0},
      {60027, 2, 0, 0},
      {60064, 1, 0, 0},
      {60028, 0, 0, 0},
      {60030, 3, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WarNpcOpponentGroup(c.npc, c.side, c.pick), c.group) << c.npc << " side " << c.side;
}

TEST(WarNpcTables, MapsBelongToTheirWarZone) {
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {3300, 1}, {3305, 1}, {3306, 0}, {3307, 1}, {3308, 0}, {3317, 1}, {3320, 1}, {3321, 1},  {3322, 0},
      {1300, 2}, {1306, 2}, {1307, 0}, {1309, 2}, {1317, 2}, {2800, 3}, {2806, 0}, {2822, 3},  {2829, 3},
      {8100, 4}, {8108, 0}, {8115, 4}, {8118, 0}, {8124, 4}, {8125, 0}, {0, 0},    {15195, 0},
  };
  for (const auto& [map, zone] : cases) EXPECT_EQ(WarZoneOfMap(map), zone) << map;
}

class WarNpcTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    h.TakeQueued();
    InstallLiveNpcServices();
  }
  void TearDown() override {
    RemoveLiveNpcServices();
    WorldHandlerTest::TearDown();
  }
  Tqo_NPC& AddNpc(int32_t kind, int32_t x, int32_t y) {
    Tqo_NPC& npc = *qo_NPCManager->At(qo_NPCManager->Add(1, kind, ""));
    npc.X = npc.HomeX = x;
    npc.Y = npc.HomeY = y;
    return npc;
  }
  std::vector<std::pair<int32_t, int32_t>> Places(int32_t kind) {
    std::vector<std::pair<int32_t, int32_t>> places;
    for (int32_t slot = 0; slot < qo_NPCManager->SlotCount(); ++slot) {
      const Tqo_NPC* npc = qo_NPCManager->At(slot);
      if (npc->NpcId != kind) continue;
      EXPECT_EQ(npc->HomeX, npc->X);
      EXPECT_EQ(npc->HomeY, npc->Y);
      places.emplace_back(npc->X, npc->Y);
    }
    return places;
  }

  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelSlot{qo_ControlForm, &panel};
};

TEST_F(WarNpcTest, AFightRequestCarriesTheNpcItsGroupAndTheSpawnPoint) {
  panel.counterKind = 2;
  RandSeed = 77;
  const uint32_t pick = Random(2);
  const uint32_t tag = Random(99999);
  RandSeed = 77;
  // The NPC click reaches the panel through the NPC services (x, y, flag there; x, flag, y here).
  NpcServices->StartCampBattle(60033, 0x1234, 0x0567, 5);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  const std::string head =
      ToHex(Le8(48) + Le32(0) + Le8(1) + Le8(1) + Le8(60033 & 0xFF) + Le8(3) + Le8(60033 >> 8) + Le8(5) +
            Le32(18011 + pick) + Le32(tag) + Le16(0x1234) + Le16(0x0567));
  EXPECT_EQ(sent[0].substr(0, head.size()), head);
  // Side 2 clicking a side-1 NPC, and an NPC without a group, send nothing.
  RequestWarNpcFight(panel, 60030, 1, 0, 1);
  RequestWarNpcFight(panel, 60100, 1, 0, 1);
  panel.counterKind = 0;
  RequestWarNpcFight(panel, 60028, 1, 0, 1);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(WarNpcTest, TheOwnMapIsInTheWarZoneOnlyForTheZoneKeptByThePanel) {
  own->SetSceneId(3309);
  panel.counterFirst = 1;
  EXPECT_TRUE(OwnMapInWarZone(panel));
  EXPECT_TRUE(NpcServices->IsOnOwnGround());
  panel.counterFirst = 2;
  EXPECT_FALSE(OwnMapInWarZone(panel));
  own->SetSceneId(3306);
  panel.counterFirst = 0;
  EXPECT_FALSE(OwnMapInWarZone(panel));
}

TEST_F(WarNpcTest, OnlyTheFirstFourMarkersOfKindOneSwapPlaces) {
  for (int32_t i = 0; i < 6; ++i) AddNpc(41231, 100 * (i + 1), 10 * (i + 1));
  AddNpc(41073, 7, 7);
  const auto before = Places(41231);
  RandSeed = 5;
  NpcServices->BuildNpcMarkers(1);
  const auto after = Places(41231);
  ASSERT_EQ(after.size(), 6u);
  // The first four take the places of the first four among themselves; the last two keep theirs.
  EXPECT_TRUE(std::is_permutation(after.begin(), after.begin() + 4, before.begin()));
  EXPECT_EQ(std::vector(after.begin() + 4, after.end()), std::vector(before.begin() + 4, before.end()));
  EXPECT_EQ(Places(41073), (std::vector<std::pair<int32_t, int32_t>>{{7, 7}}));
  // Some seed moves them (the shuffle is not the identity for every draw).
  bool moved = after != before;
  for (uint32_t seed = 1; seed < 20 && !moved; ++seed) {
    RandSeed = seed;
    ShuffleNpcPlaces(1);
    moved = Places(41231) != before;
  }
  EXPECT_TRUE(moved);
}

TEST_F(WarNpcTest, KindTwoShufflesBothNumbersAndFewerNpcsStayOnTheirOwnPlaces) {
  AddNpc(41073, 1, 1);
  AddNpc(41074, 2, 2);
  AddNpc(41231, 3, 3);
  for (uint32_t seed = 1; seed < 10; ++seed) {
    RandSeed = seed;
    ShuffleNpcPlaces(2);
    std::vector<std::pair<int32_t, int32_t>> both = Places(41073);
    const auto second = Places(41074);
    both.insert(both.end(), second.begin(), second.end());
    // Two NPCs: never an empty place, always the two places between them.
    const std::vector<std::pair<int32_t, int32_t>> original{{1, 1}, {2, 2}};
    EXPECT_TRUE(std::is_permutation(both.begin(), both.end(), original.begin())) << seed;
  }
  EXPECT_EQ(Places(41231), (std::vector<std::pair<int32_t, int32_t>>{{3, 3}}));
  ShuffleNpcPlaces(3);
}

}  // namespace
