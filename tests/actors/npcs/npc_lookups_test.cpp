// The NPC lookups by number, object number and place; the clones placed and removed; the banner pictures;
// and the companion service's NPC members that the flying loot uses.
#include <gtest/gtest.h>

#include "actors/npcs/npc_fixture.h"
#include "features/kit/companion_live.h"

namespace {

constexpr uint16_t kLookupNumber = 20100;

TEST(NpcLookupsTest, FindsByNumberObjectPlaceAndCount) {
  NpcWorld world(1000, smTileMap);
  world.Place(20001, 1);
  world.Place(20001, 2);
  world.Place(20001, 3);
  // Slots count from 0, so this fourth NPC takes slot 3. The NPCs of number 20001 in between make
  // a slot differ from a position among the matches.
  world.Place(kLookupNumber, 4, 1, 1);
  world.Place(20001, 5);
  world.Place(20001, 6);
  world.Place(20001, 7);
  world.Place(kLookupNumber, 8, 2, 2);
  world.Place(20001, 9);
  world.Place(kLookupNumber, 10, 3, 3);
  const Tqo_NPCManager& npcs = *world.npcs;
  // The number at slots 3, 7 and 9: the second is slot 7, counting from 1.
  EXPECT_EQ(npcs.NthNpcOfNumber(kLookupNumber, 2), 7);
  EXPECT_EQ(npcs.NthNpcOfNumber(kLookupNumber, 1), 3);
  // Three NPCs have the number, so a fourth does not exist; 0 is refused as well because the count
  // starts at 1.
  EXPECT_EQ(npcs.NthNpcOfNumber(kLookupNumber, 4), -1);
  EXPECT_EQ(npcs.NthNpcOfNumber(kLookupNumber, 0), -1);
  // Object number -1 accepts whichever object comes first. With a real object number both values
  // must match: object 9 exists, but its NPC has number 20001.
  EXPECT_EQ(npcs.FindNpc(kLookupNumber, -1), 3);
  EXPECT_EQ(npcs.FindNpc(kLookupNumber, 10), 9);
  EXPECT_EQ(npcs.FindNpc(kLookupNumber, 9), -1);
  const Tqo_NPC& second = *npcs.At(7);
  EXPECT_EQ(npcs.FindNpcAt(kLookupNumber, second.X, second.Y), 7);
  // The place must match exactly; one pixel to the side finds nobody.
  EXPECT_EQ(npcs.FindNpcAt(kLookupNumber, second.X + 1, second.Y), -1);

  TCompanionLive live;
  // The companion service is given no manager, yet its changes show up in this world's NPCs, so it
  // works on the installed one.
  EXPECT_EQ(live.NpcIndexOfKind(kLookupNumber, 8), 7);
  live.SetNpcPosition(7, 640, 480);
  EXPECT_EQ(npcs.At(7)->X, 640);
  live.SetNpcVisible(7, false);
  EXPECT_EQ(npcs.At(7)->Visible, 0);
  live.SetNpcVisible(40, true);  // no NPC there: nothing
}

TEST(NpcLookupsTest, ClonesArePlacedShownAndRemovedWithTheirCount) {
  NpcWorld world(1000, smTileMap);
  Tqo_NPC& model = world.Place(kLookupNumber, 4);
  model.Name = "model";
  model.Visible = 0;
  Tqo_NPCManager& npcs = *world.npcs;
  // The arguments are the number, x, the action and y: action 1 places a copy of the model, action
  // 2 removes the one standing at that point.
  npcs.CloneOrRemoveNpc(kLookupNumber, 700, 1, 900);
  ASSERT_EQ(npcs.SlotCount(), 2);
  const Tqo_NPC& copy = *npcs.At(1);
  EXPECT_EQ(copy.ObjectNo, 4);
  EXPECT_EQ(copy.Name, "model");
  // One sum checks four fields: current, home, start and target x are each 700, together 2800.
  EXPECT_EQ(copy.X + copy.HomeX + copy.StartX + copy.TargetX, 4 * 700);
  EXPECT_EQ(copy.Y + copy.HomeY + copy.StartY + copy.TargetY, 4 * 900);
  // The model is hidden, so the copy's visibility is set by the cloning and not taken over.
  EXPECT_EQ(copy.Visible, 1);
  EXPECT_EQ(npcs.CopyCount, 1);
  npcs.CloneOrRemoveNpc(kLookupNumber, 700, 2, 901);  // nobody there
  EXPECT_EQ(npcs.SlotCount(), 2);
  npcs.CloneOrRemoveNpc(kLookupNumber, 700, 2, 900);
  EXPECT_EQ(npcs.SlotCount(), 1);
  EXPECT_EQ(npcs.CopyCount, 0);
  npcs.CloneOrRemoveNpc(30000, 700, 1, 900);  // no NPC of the number: no count
  EXPECT_EQ(npcs.CopyCount, 0);
}

TEST(NpcLookupsTest, TokenNpcsStayHiddenInMap8000) {
  for (const int32_t map : {8000, 8001}) {
    NpcWorld world(map, smTileMap);
    Tqo_NPC& npc = world.Place(39007, 1);
    // Asking for visibility is not enough in map 8000, where the NPC stays at 0; map 8001 shows
    // that the same request works elsewhere.
    npc.SetVisible(1);
    EXPECT_EQ(npc.Visible, map == 8000 ? 0 : 1) << map;
  }
}

TEST(NpcLookupsTest, BannersFollowTheirStatesAndTheUnionSide) {
  NpcWorld world(1000, smTileMap);
  for (uint16_t banner : {36, 37, 38, 39}) world.Place(Tqo_NPCManager::kBannerNpc, banner);
  Tqo_NPCManager& npcs = *world.npcs;
  // The banner's number is its object number. It is looked up on each call, and the result is used
  // unchecked, so the banner must have been placed.
  const auto picture = [&npcs](int32_t banner) {
    return npcs.At(npcs.FindNpc(Tqo_NPCManager::kBannerNpc, banner))->Definition.Figure;
  };
  npcs.UpdateBannerStates({0, 1, 2});
  EXPECT_EQ(picture(38), 41378);
  EXPECT_EQ(picture(39), 41386);
  EXPECT_EQ(picture(36), 41390);

  uint16_t stored = 0;
  // The second argument is written by the call. State 2 stores the picture shown, 41390, but state
  // 0 stores 0 while the banner shows 41378, so the stored value is not always the visible
  // picture.
  npcs.UpdateRankBanner(2, stored);
  EXPECT_EQ(stored, 41390);
  EXPECT_EQ(picture(37), 41390);
  npcs.UpdateRankBanner(0, stored);
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(picture(37), 41378);
  npcs.SetBannerPicture(37, 0);  // picture 0 changes nothing
  EXPECT_EQ(picture(37), 41378);
  npcs.SetBannerPictureOrReset(37, 41387, 1);
  EXPECT_EQ(picture(37), 41387);
}

}  // namespace
