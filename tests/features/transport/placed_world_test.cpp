// The placed objects in the world, driven through the real handlers of 184 and 189: campfire records and
// their changes, the campfire's clicks and the messages they send, the barbecue window (roasting list,
// bag cache, drops, taking back, closing with its campfire), the stands of both stall families with their
// goods, the wish shown on the tree, the sand castles' progress and the work areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/world_object_live.h"
#include "features/transport/barbecue_form.h"
#include "features/transport/item_npc.h"
#include "hud/command_menu.h"
#include "services/world_object_services.h"
#include "support/family_body.h"
#include "support/given_record.h"
#include "support/item_table_fixture.h"
#include "support/placed_object_bodies.h"
#include "support/placed_object_pictures.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kOwnId = WorldHandlerTest::kWorldOwnId;

std::string Hex(uint8_t sub, const std::string& tail = "") {
  std::string text = Format("98 %02X", sub);
  return tail.empty() ? text : text + " " + tail;
}

class PlacedWorldTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kOwnId, 100);
    WritePlacedObjectArchives(h.root.Path());
    FrameTick = 5000;
  }
  void TearDown() override {
    WorldObjectLive().ClearSceneObjects();
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  // A campfire record of 184/20: id, x, y, content, fire state.
  static std::string Campfire(int32_t id, uint16_t x, uint16_t y, uint8_t content, uint8_t fire) {
    return CampfiresBody({{id, x, y, content, fire}}).Bytes();
  }
  // A press on the campfire's square with the own person `distance` pixels to the right of its point.
  void StandBesideCampfire(int32_t distance) {
    const TDox_ItemNpc* fire = Dox_ItemNpcManager->Find(kOwnId, pkCampfire);
    own->X = fire->originX + 52 + distance;
    own->Y = fire->originY + 76;
  }
  void ClickCampfire() {
    TDox_ItemNpc* fire = Dox_ItemNpcManager->Find(kOwnId, pkCampfire);
    const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
    const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
    fire->Click({}, fire->originX - viewX + 10, fire->originY - viewY + 10);
  }
  void PutInFourthBag(const std::vector<std::pair<uint16_t, uint8_t>>& items) {
    Bag& bag = qo_Role->BagAt(4);
    for (size_t n = 0; n < items.size(); ++n) bag[n] = {items[n].first, 0, 1, 1, items[n].second, 0};
    qo_Role->BagLength[3] = static_cast<int32_t>(items.size());
  }
  void OpenBarbecueOnOwnFire(const std::string& roasting) {
    ASSERT_TRUE(Send(184, Campfire(kOwnId, 300, 300, 2, 0)));
    PlacedObjectCurrentId = kOwnId;
    ASSERT_TRUE(Send(184, TFamilyBody(26).Raw(roasting).Bytes()));
    ASSERT_NE(Dox_Barbecue, nullptr);
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TWorldObjectServices> worldScope{WorldObjectServices, &WorldObjectLive()};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
};

TEST_F(PlacedWorldTest, CampfireRecordsAddOnceAndTheirChangesFollow) {
  // Two records of one id add one campfire; 21 for a present id adds nothing.
  ASSERT_TRUE(Send(184, Campfire(70, 300, 300, 0, 0) +
                            TFamilyBody::Plain().Long(70).Word(9).Word(9).Byte(1).Byte(1).Bytes()));
  ASSERT_TRUE(Send(184, CampfireLaidBody(70, 5, 5).Bytes()));
  ASSERT_NE(Dox_ItemNpcManager, nullptr);
  EXPECT_EQ(Dox_ItemNpcManager->HighWater(), 1);
  TDox_ItemNpc* fire = Dox_ItemNpcManager->Find(70, pkCampfire);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->originX, 248);
  EXPECT_EQ(fire->variant, TDox_ItemNpc::kNothing);  // content 0 is kept as none
  EXPECT_EQ(fire->pictureSet, 2);
  EXPECT_TRUE(Dox_ItemNpcManager->KindLoaded(pkCampfire));
  // 23 with fire 0 gives light size 1 (an added campfire of fire 0 has 2); 1 gives 3.
  ASSERT_TRUE(Send(184, CampfireStateBody(70, 0).Bytes()));
  EXPECT_EQ(fire->pictureSet, 1);
  ASSERT_TRUE(Send(184, CampfireStateBody(70, 1).Bytes()));
  EXPECT_EQ(fire->pictureSet, 3);
  ASSERT_TRUE(Send(184, CampfireLitBody(70).Bytes()));
  EXPECT_EQ(fire->variant, 1);
  ASSERT_TRUE(Send(184, CampfireContentBody(70, 4).Bytes()));
  EXPECT_EQ(fire->variant, 4);
  ASSERT_TRUE(Send(184, CampfireRemovedBody(70).Bytes()));
  EXPECT_EQ(Dox_ItemNpcManager->FindItemNpc(70, pkCampfire), -1);
  // A record cut short ends the message after the whole records before it.
  EXPECT_FALSE(Send(184, TFamilyBody(20).Long(71).Word(1).Word(1).Byte(1).Byte(0).Long(72).Word(1).Bytes()));
  EXPECT_NE(Dox_ItemNpcManager->Find(71, pkCampfire), nullptr);
  EXPECT_EQ(Dox_ItemNpcManager->Find(72, pkCampfire), nullptr);
}

TEST_F(PlacedWorldTest, ACampfireClickWithinReachAsksForTheBarbecue) {
  ASSERT_TRUE(Send(184, Campfire(kOwnId, 300, 300, 2, 0)));
  h.TakeQueued();
  StandBesideCampfire(101);
  ClickCampfire();
  EXPECT_EQ(hud.TakeNotices(), GB("距离太远") + "|");
  EXPECT_TRUE(h.TakeQueued().empty());
  StandBesideCampfire(100);
  ClickCampfire();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{Hex(0x12, "E1 10 00 00")});
  EXPECT_EQ(PlacedObjectCurrentId, kOwnId);
  // A bare fire sends nothing; so does any fire while the barbecue is open.
  ASSERT_TRUE(Send(184, CampfireContentBody(kOwnId, 0).Bytes()));
  ClickCampfire();
  EXPECT_TRUE(h.TakeQueued().empty());
  // The campfire tool lights only the own bare fire.
  Dox_ItemNpcManager->Find(kOwnId, pkCampfire)->CampfireToolClick();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{Hex(0x11, "E1 10 00 00")});
  ASSERT_TRUE(Send(184, Campfire(77, 900, 900, 0, 0)));
  Dox_ItemNpcManager->Find(77, pkCampfire)->CampfireToolClick();
  EXPECT_EQ(hud.TakeNotices(), GB("不是自个儿的营火堆") + "|");
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(PlacedWorldTest, TheBarbecueListsRoastableFourthBagItemsAndSendsADrop) {
  // Eleven roastable items (one not free to move) and two others.
  std::vector<std::pair<uint16_t, uint8_t>> items;
  for (uint16_t n = 0; n < 11; ++n) items.emplace_back(static_cast<uint16_t>(44051 + n), n == 3 ? 5 : 0);
  items.emplace_back(44100, 0);
  items.emplace_back(44212, 0x80);
  PutInFourthBag(items);
  OpenBarbecueOnOwnFire(TFamilyBody::Plain().Word(44052).Bytes());
  TDox_Barbecue& window = *Dox_Barbecue;
  EXPECT_EQ(window.campfireId, kOwnId);
  EXPECT_EQ(PlacedObjectCurrentId, 0);
  EXPECT_EQ(window.roasting, std::vector<uint16_t>{44052});
  ASSERT_EQ(window.cacheCount, 12u);
  EXPECT_EQ(window.lastRow, 2);  // (12 + 4) div 5 - 1
  EXPECT_EQ(window.cache[3].availability, TBarbeEntry::kUnavailable);
  EXPECT_FALSE(window.EntryShown(3));
  EXPECT_TRUE(window.EntryShown(11));  // 44212 with only the timed bit set
  h.TakeQueued();

  // A drag released on roasting place 2 asks for the roast and takes the cell's entry off the grid.
  TDox_BarbeImage& cell = *window.cells[1];
  window.CellReleased(cell, TDox_Barbecue::kLeft + 192 + 5, TDox_Barbecue::kTop + 92 + 5);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{Hex(0x14, "E1 10 00 00 14 AC 00 00 01")});
  EXPECT_FALSE(window.EntryShown(1));
  // Released outside every place and the grill: nothing.
  window.CellReleased(*window.cells[2], 5, 5);
  EXPECT_TRUE(h.TakeQueued().empty());
  // The grill of the screen counts as well; ten roasting items refuse further drops.
  window.CellReleased(*window.cells[2], 245, 190);
  EXPECT_EQ(h.TakeQueued().size(), 1u);
  for (uint16_t n = 0; n < 9; ++n) ASSERT_TRUE(Send(184, RoastingAddedBody(44060).Bytes()));
  EXPECT_EQ(window.roasting.size(), 10u);
  ASSERT_TRUE(Send(184, RoastingAddedBody(44061).Bytes()));
  EXPECT_EQ(window.roasting.size(), 10u);  // the list keeps ten
  window.CellReleased(*window.cells[4], 245, 190);
  EXPECT_TRUE(h.TakeQueued().empty());
  // 28 takes the first entry of the id; an id not listed changes nothing.
  ASSERT_TRUE(Send(184, RoastingTakenBody(44060).Bytes()));
  ASSERT_TRUE(Send(184, RoastingTakenBody(1).Bytes()));
  EXPECT_EQ(window.roasting.size(), 9u);
  EXPECT_EQ(window.roasting[0], 44052);
}

TEST_F(PlacedWorldTest, TakingBackNeedsTheCarryingCapacityAndAThirdBagKind) {
  ItemTableFixture table;
  table.Add({.id = 44052, .kind = 20, .weight = 30});
  table.Add({.id = 44053, .kind = 48, .weight = 1});
  qo_Role->Strength = 4;  // capacity 20 + 3 x constitution
  qo_Role->Constitution = 0;
  OpenBarbecueOnOwnFire(TFamilyBody::Plain().Word(44052).Word(44053).Word(7).Raw("\x01").Bytes());
  TDox_Barbecue& window = *Dox_Barbecue;
  EXPECT_EQ(window.roasting.size(), 3u);  // the odd last byte is no id
  h.TakeQueued();
  const auto pressPlace = [&window](int32_t place) {
    static constexpr int32_t kPlaces[][2] = {{132, 92}, {192, 92}};
    window.MouseDown({}, window.left + kPlaces[place][0] + 1, window.top + kPlaces[place][1] + 1);
  };
  pressPlace(0);
  EXPECT_EQ(hud.TakeNotices(), GB("负重不足") + "|");
  EXPECT_TRUE(h.TakeQueued().empty());
  qo_Role->Constitution = 4;  // 32 >= 30
  pressPlace(0);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{Hex(0x15, "E1 10 00 00 14 AC")});
  pressPlace(1);  // kind 48 is no third-bag kind: nothing, silently
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(hud.TakeNotices(), "");
}

TEST_F(PlacedWorldTest, TheBarbecueClosesOnTheFrameAfterItsCampfireWent) {
  OpenBarbecueOnOwnFire(TFamilyBody::Plain().Word(44052).Bytes());
  commands.pendingItemId = 44052;
  h.TakeQueued();
  // Another campfire takes the freed slot: the window follows the id, not the slot.
  ASSERT_TRUE(Send(184, CampfireRemovedBody(kOwnId).Bytes()));
  ASSERT_TRUE(Send(184, Campfire(78, 300, 300, 2, 0)));
  EXPECT_EQ(Dox_ItemNpcManager->FindItemNpc(78, pkCampfire), 0);
  WorldObjectLive().StepItemNpcs();
  manager.FlushQueues();
  EXPECT_EQ(Dox_Barbecue, nullptr);
  EXPECT_EQ(commands.pendingItemId, 0);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{Hex(0x13)});
  // 27 and 28 without the window are ignored.
  EXPECT_TRUE(Send(184, RoastingAddedBody(44060).Bytes()));
}

TEST_F(PlacedWorldTest, StandsShowTenGoodsAndTheirRemovalTakesAllOfTheOwnersGoods) {
  Tqo_GdItemManager ground;
  ScopedGlobal<Tqo_GdItemManager> groundScope{qo_GdItemManager, &ground};
  TFamilyBody stand(46);
  stand.Long(5005).Long(1000).Long(1000).Byte(3).Byte(0).Byte(12);
  for (int32_t n = 0; n < 12; ++n)
    stand.Byte(static_cast<uint32_t>(n + 1)).Word(static_cast<uint32_t>(5001 + n));
  // Six sign lines: five are kept, each cut to 50 bytes on a character boundary.
  const std::string longLine = std::string(49, 'a') + GB("摊");
  stand.Byte(6).Counted("one").Counted("").Counted(longLine).Counted("four").Counted("five").Counted("six");
  stand.Counted("Owner");
  ASSERT_TRUE(Send(189, stand.Bytes()));
  TDox_ItemNpc* object = Dox_ItemNpcManager->Find(5005, pkVendorStand);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->originX, 860);
  EXPECT_EQ(object->originY, 990);
  EXPECT_EQ(object->signLineCount, 5);
  EXPECT_EQ(object->signLines[2], std::string(49, 'a'));
  EXPECT_EQ(object->ownerName, "Owner");
  int32_t goods = 0;
  for (int32_t slot = 0; slot < ground.HighWaterMark(); ++slot) {
    const Tqo_GroundItem* item = ground.ItemAt(slot);
    if (item == nullptr) continue;
    ++goods;
    if (item->itemId == 5001) {
      // The first goods place of style 3's row, below and left of the stall point.
      EXPECT_EQ(item->x, 1000 - 115 + 21);
      EXPECT_EQ(item->y, 1000 + 25 + 34);
      EXPECT_EQ(item->state, 21);
    }
  }
  EXPECT_EQ(goods, 10);
  EXPECT_TRUE(WorldObjectLive().StallGoodsShown());
  ASSERT_TRUE(Send(189, StallsRemovedBody(47, {5005}).Bytes()));
  EXPECT_EQ(Dox_ItemNpcManager->Find(5005, pkVendorStand), nullptr);
  EXPECT_EQ(ground.Count(), 0);
  // A stand of a style without goods places that carries goods ends the message before it is placed.
  EXPECT_FALSE(Send(189, TFamilyBody(46)
                             .Long(6006)
                             .Long(1)
                             .Long(1)
                             .Byte(11)
                             .Byte(0)
                             .Byte(1)
                             .Byte(1)
                             .Word(5001)
                             .Byte(0)
                             .Counted("x")
                             .Bytes()));
  EXPECT_EQ(Dox_ItemNpcManager->Find(6006, pkVendorStand), nullptr);
}

TEST_F(PlacedWorldTest, AWishIsShownOnTheTreeAndUsesUpAWishItemOnlyForTheOwn) {
  qo_SceneCtrl->SceneId = 100;  // the tree of a scene carries the scene's number
  ASSERT_TRUE(Send(184, WishTreeBody(100, 500, 600, 0).Bytes()));
  TDox_ItemNpc* tree = Dox_ItemNpcManager->Find(100, pkWishTree);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->originX, 390);
  EXPECT_FALSE(tree->Glowing());
  // An age above 510 is dropped.
  ASSERT_TRUE(Send(184, WishTreeBody(101, 500, 600, 511).Bytes()));
  EXPECT_EQ(Dox_ItemNpcManager->Find(101, pkWishTree), nullptr);
  ASSERT_TRUE(qo_Role->AddItem(58108, 0, 200, 0));
  AddPerson(6006, "friend");
  ASSERT_TRUE(Send(184, TreeWishBody(6006, "peace").Bytes()));
  EXPECT_EQ(tree->change, 1);
  EXPECT_TRUE(tree->Glowing());
  EXPECT_TRUE(qo_Role->TestItemCount(58108, 0, 1));
  ASSERT_TRUE(Send(184, TreeWishBody(kOwnId, "luck").Bytes()));
  EXPECT_FALSE(qo_Role->TestItemCount(58108, 0, 1));
}

TEST_F(PlacedWorldTest, CastlesOfOtherOrganisationsFinishAtTheThresholdOwnOnesOnTheirNotice) {
  Tqo_OrgManager orgs;
  ScopedGlobal<Tqo_OrgManager> orgScope{qo_OrgManager, &orgs};
  Tqo_PlayerManager players;
  ScopedGlobal<Tqo_PlayerManager> playerScope{qo_PlayerManager, &players};
  Given(orgs.GetOrganization(orgs.AddOrganization(11))).SetName("Ours");
  Given(orgs.GetOrganization(orgs.AddOrganization(12))).SetName("Theirs");
  Given(players.GetPlayer(players.AddPlayer(kOwnId))).OrgId = 11;
  Given(players.GetPlayer(players.AddPlayer(7007))).OrgId = 12;
  ASSERT_TRUE(Send(184, SandCastleBuiltBody(kOwnId, 500, 500, 1).Bytes()));
  ASSERT_TRUE(Send(184, SandCastleBuiltBody(7007, 900, 900, 2).Bytes()));
  TDox_ItemNpc* ours = Dox_ItemNpcManager->Find(kOwnId, pkSandCastle);
  TDox_ItemNpc* theirs = Dox_ItemNpcManager->Find(7007, pkSandCastle);
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(theirs->label, "Theirs");
  ASSERT_TRUE(Send(184, SandCastleProgressBody(7007, 100).Bytes()));
  ASSERT_TRUE(Send(184, SandCastleProgressBody(kOwnId, 100).Bytes()));
  EXPECT_EQ(theirs->finishing, 1);
  EXPECT_EQ(theirs->change, 85);
  EXPECT_EQ(theirs->pictureSet, 6);
  EXPECT_EQ(ours->finishing, 0);
  ASSERT_TRUE(Send(184, SandCastleTotalBody(kOwnId, 1250).Bytes()));
  EXPECT_EQ(ours->finishing, 1);
  ASSERT_TRUE(Send(184, SandCastleResultBody(0).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("堆沙堡失败") + "|");
}

TEST_F(PlacedWorldTest, WorkAreasComeAndGoWithTheirRecordsAndKeepTheirPermits) {
  ItemTableFixture table;
  table.Add({.id = 59301, .kind = 48, .name = "Pine"});
  const auto area = [](uint16_t item, int32_t owner, uint16_t id, uint8_t action) {
    return TFamilyBody::Plain().Word(item).Long(owner).Word(id).Word(800).Word(800).Byte(action).Bytes();
  };
  // An unknown resource gives picture 1: a mining area of variant 1. 59301 is a lumbering tree.
  ASSERT_TRUE(Send(189, TFamilyBody(2).Raw(area(1, kOwnId, 31, 1) + area(59301, 7, 32, 1)).Bytes()));
  const TDox_ItemNpc* mine = Dox_ItemNpcManager->Find(31, pkResourceArea);
  const TDox_ItemNpc* wood = Dox_ItemNpcManager->Find(32, pkResourceArea);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(mine->state, raMining);
  EXPECT_EQ(mine->variant, 1);
  EXPECT_EQ(wood->state, raLumbering);
  EXPECT_TRUE(wood->variant == 1 || wood->variant == 2);
  EXPECT_EQ(wood->label, "Pine");
  EXPECT_EQ(wood->ownerId, 7);
  EXPECT_TRUE(WorldObjectLive().PlacedObjectTakesCell(800 / 16, 800 / 16));
  // The permits of an area: four slots, further ids ignored; an unknown area has none.
  WorldObjectLive().SetWorkAreaWorkers(32, {1, 2, 3, 4, 5});
  std::array<int32_t, 4> slots{};
  EXPECT_TRUE(WorldObjectLive().WorkAreaPermits(32, slots));
  EXPECT_EQ(slots, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_FALSE(WorldObjectLive().WorkAreaPermits(33, slots));
  // The own work area taken back ends the work.
  qo_Role->WorkAreaId = 31;
  qo_Role->WorkState = 2;
  ASSERT_TRUE(Send(189, TFamilyBody(2).Raw(area(1, kOwnId, 31, 2)).Bytes()));
  EXPECT_EQ(Dox_ItemNpcManager->Find(31, pkResourceArea), nullptr);
  EXPECT_EQ(qo_Role->WorkAreaId, 0);
  EXPECT_EQ(qo_Role->WorkState, 0);
  EXPECT_EQ(hud.TakeNotices(), GB("你的工作区已被回收了") + "|");
}

TEST_F(PlacedWorldTest, AScenesChangeFreesTheObjectsAndTheOpenBarbecue) {
  OpenBarbecueOnOwnFire({});
  h.TakeQueued();
  WorldObjectLive().ClearSceneObjects();
  manager.FlushQueues();
  EXPECT_EQ(Dox_ItemNpcManager, nullptr);
  EXPECT_EQ(Dox_Barbecue, nullptr);
  EXPECT_FALSE(WorldObjectLive().PlacedObjectsExist());
  EXPECT_EQ(WorldObjectLive().FindItemNpc(kOwnId, pkCampfire), -1);
}

}  // namespace
