// The targeted map actions and the Q-pet trade partner pick: the refusals in their order, the distance
// rules of sailing and the placements (the campfire refused only when both distances are too far), the
// six cells a placement looks at, the placed-object stand-in that covers no point, the quick-bar entry a
// placement takes off, and the messages with the clicked map point.
#include "features/organisations/map_actions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/qpet_trade_pick.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "services/world_object_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_companion_services.h"
#include "support/null_scene_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Names the player directory's record of the id (made when the scene has not made one).
void NameMapPlayer(Tqo_PlayerManager& players, int32_t id, const std::string& name) {
  int32_t slot = players.IndexOfId(id);
  if (slot < 0) slot = players.AddPlayer(id);
  players.GetPlayer(slot)->SetName(name);
}

constexpr int32_t kMapOwnId = 10;
constexpr int32_t kMapOtherId = 5001;  // 89 13 00 00

class MapActorsFake : public TNullActorServices {
 public:
  int32_t OwnX() override { return 1000; }
  int32_t OwnY() override { return 1000; }
  int32_t ViewLeft() override { return 600; }
  int32_t ViewTop() override { return 700; }
  void RemoveFromQuickBar(uint8_t index) override { removed.push_back(index); }
  void StopOwnPerson() override { ++stops; }
  std::vector<int32_t> removed;
  int32_t stops = 0;
};

class MapSceneFake : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override { return blocked.count({column, row}) > 0; }
  bool IsTileFlagged(int32_t x, int32_t y) override { return flagged && x > 0 && y > 0; }
  uint32_t PrepareBattleRequest(uint32_t target, uint8_t b1, uint8_t b3, uint8_t b2, uint8_t b4,
                                uint8_t b5) override {
    prepared = {b1, b3, b2, b4, b5};
    return target;
  }
  int32_t scene = 1000;
  bool flagged = false;
  std::set<std::pair<int32_t, int32_t>> blocked;
  std::vector<int32_t> prepared;
};

class MapBattleFake : public TNullBattleServices {
 public:
  void SendPendingBattleRequestTo(uint32_t targetId, int32_t) override { targets.push_back(targetId); }
  std::vector<uint32_t> targets;
};

class MapCompanionFake : public TNullCompanionServices {
 public:
  int32_t PetKind(Tqo_Man&) override { return petKind; }
  int32_t petKind = 0;
};

// An NPC under the pointer.
class MapNpcObject : public TSceneObject {
 public:
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Npc; }
};

class MapActionsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    CreateOwnRole(kMapOwnId);
    own = men.EnterScene(1000, 1000);
    NameMapPlayer(players, kMapOwnId, "me");
    other = men.GetMan(men.FindOrAddMan(kMapOtherId));
    other->X = 1040;
    other->Y = 1000;
    other->SceneId = own->SceneId;
    NameMapPlayer(players, kMapOtherId, "Bob");
    MapActionMemory = TMapActionMemory{};
  }
  void TearDown() override {
    men.LeaveScene();
    FreeOwnRole();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The pointer at the map point (view origin 600, 700).
  void PointAt(int32_t mapX, int32_t mapY, TObject* hover = nullptr) {
    manager.TrackMouse(mapX - 600, mapY - 700);
    manager.SetHover(hover);
  }
  void OwnSchool(uint16_t school) { players.GetPlayer(players.IndexOfId(kMapOwnId))->FactionId = school; }

  MapActorsFake actors;
  MapSceneFake scene;
  MapBattleFake battle;
  MapCompanionFake companions;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_Cursor cursor;
  Tqo_ManManager men;
  Tqo_PlayerManager players;
  Tqo_Man* own = nullptr;
  Tqo_Man* other = nullptr;
  ScopedGlobal<TActorServices> actorsScope{ActorServices, &actors};
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &battle};
  ScopedGlobal<TCompanionServices> companionsScope{CompanionServices, &companions};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  ScopedGlobal<Tqo_PlayerManager> playersScope{qo_PlayerManager, &players};
};

TEST_F(MapActionsTest, SeizingAPublicEnemyRefusesInItsOrderThenSendsAndFights) {
  MapNpcObject npc;
  CatchPublicEnemyClick();  // nothing under the pointer
  PointAt(0, 0, &npc);
  CatchPublicEnemyClick();
  scene.scene = 2822;
  PointAt(0, 0, own);
  CatchPublicEnemyClick();  // the inn comes before the own person and the school
  scene.scene = 1000;
  CatchPublicEnemyClick();
  PointAt(0, 0, other);
  CatchPublicEnemyClick();
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("欲抓拿门派公敌请点选玩家"), GB("客栈内无法攻击"),
                                                     GB("欲抓拿门派公敌请点选玩家"),
                                                     GB("你目前未加入任何门派，不可使用抓拿公敌指令")}));
  EXPECT_TRUE(Sent().empty());
  OwnSchool(3);
  CatchPublicEnemyClick();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("8B 03 89 13 00 00")));
  EXPECT_EQ(MapActionMemory.seizedSlot, men.IndexOfId(kMapOtherId));

  StartPublicEnemyFight();
  EXPECT_EQ(scene.prepared, (std::vector<int32_t>{1, 7, 0, 1, 1}));
  EXPECT_EQ(battle.targets, std::vector<uint32_t>{kMapOtherId});
  EXPECT_EQ(actors.stops, 1);
  MapActionMemory.seizedSlot = -1;
  StartPublicEnemyFight();
  EXPECT_EQ(battle.targets.size(), 1u) << "no kept person, no fight";
}

TEST_F(MapActionsTest, ArtActionsNameThePersonUnderThePointerOwnIncluded) {
  TargetActionClick(12);
  EXPECT_TRUE(Sent().empty());
  PointAt(0, 0, other);
  TargetActionClick(23);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("94 17 89 13 00 00")));
  EXPECT_EQ(MapActionMemory.lastTargetName, "Bob");
  PointAt(0, 0, own);
  TargetActionClick(12);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("94 0C 0A 00 00 00")));
}

TEST_F(MapActionsTest, SailingNeedsWaterWithinThreeHundredPixels) {
  PointAt(1301, 1000);
  SetSailClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("距离太远，无法出海")});
  PointAt(1200, 800);  // walkable ground: nothing at all
  SetSailClick();
  scene.blocked.insert({1200 / 16, 800 / 16});
  scene.flagged = true;  // a flagged tile is no water to sail on
  SetSailClick();
  EXPECT_EQ(notices.texts.size(), 1u);
  EXPECT_TRUE(Sent().empty());
  scene.flagged = false;
  SetSailClick();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("9C 36 B0 04 20 03")));
  EXPECT_EQ(MapActionMemory.sailTarget.x, 1200);
  EXPECT_EQ(MapActionMemory.sailTarget.y, 800);
}

TEST_F(MapActionsTest, PlacementsLookAtSixCellsAndTheirDistanceRule) {
  // 150 to the right and 50 above: a campfire goes, a pumpkin is too far.
  PointAt(1150, 950);
  PlaceCampfireClick();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("98 10 7E 04 B6 03")));
  PlacePumpkinClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("距离太远")});
  EXPECT_TRUE(Sent().empty());
  // Both distances above 100: the campfire is too far as well.
  PointAt(1150, 850);
  PlaceCampfireClick();
  EXPECT_EQ(notices.texts.back(), GB("距离太远"));

  // The cell three rows below the clicked one is blocked; four rows below is not looked at.
  notices.texts.clear();
  PointAt(1010, 1010);
  scene.blocked = {{1010 / 16, 1010 / 16 + 4}};
  PlaceSnowmanClick();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("98 5A F2 03 F2 03")));
  scene.blocked = {{1010 / 16, 1010 / 16 + 3}};
  struct Case {
    void (*click)();
    const char* notice;
  };
  const Case cases[] = {{PlaceCampfireClick, "此地不能生火"},
                        {PlacePumpkinClick, "此地不能种南瓜"},
                        {PlacePeaceTreeClick, "此地不能种"},
                        {PlaceSnowmanClick, "此地不能堆雪人"},
                        {PlaceSandCastleClick, "此地不能堆沙堡"}};
  for (const Case& c : cases) {
    c.click();
    EXPECT_EQ(notices.texts.back(), Utf8ToGb(c.notice));
  }
  EXPECT_TRUE(Sent().empty());
  // The placed objects do not exist yet: the stand-in covers no point.
  TNullWorldObjectServices none;
  EXPECT_FALSE(none.IsPointBlocked(1010, 1010));
}

TEST_F(MapActionsTest, APlacementFromTheQuickBarTakesItsEntryOffAndEndsThePointerAction) {
  PointAt(1010, 1010);
  cursor.SetKind(54);
  cursor.quickBarIndex = 3;
  PlacePeaceTreeClick();
  EXPECT_EQ(actors.removed, std::vector<int32_t>{3});
  EXPECT_EQ(cursor.cursorKind, 0);
  // From a bag the pumpkin keeps the pointer's action, the peace tree does not.
  cursor.SetKind(54);
  cursor.quickBarIndex = 255;
  PlacePumpkinClick();
  EXPECT_EQ(cursor.cursorKind, 54);
  PlacePeaceTreeClick();
  EXPECT_EQ(cursor.cursorKind, 0);
  // The campfire never touches the quick bar.
  cursor.quickBarIndex = 2;
  PlaceCampfireClick();
  EXPECT_EQ(actors.removed.size(), 1u);
  EXPECT_EQ(Sent().size(), 4u);
  // The service's snowman at the mouse is the snowman placement.
  OrganisationLive().BuildSnowmanAtMouse();
  OrganisationLive().BuildSandCastleAtMouse();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("98 5A F2 03 F2 03")) + " | " + ToHex(HexBytes("98 5A F2 03 F2 03")));
  RoastMeatClick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MapActionsTest, QPetTradeAsksAPlayerWithoutAPetOfAKind) {
  MapNpcObject npc;
  PointAt(0, 0, &npc);
  cursor.SetKind(6);
  PickQPetTradePartner();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("欲进行Q宝交易请点选玩家")});
  EXPECT_EQ(cursor.cursorKind, 6) << "the pick stays armed";
  // The own person and a busy person are no partners.
  PointAt(0, 0, own);
  PickQPetTradePartner();
  PointAt(0, 0, other);
  other->Action = kActionBusy3;
  PickQPetTradePartner();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(cursor.cursorKind, 6);
  other->Action = kActionStand;
  // A player whose Q-pet of a kind follows him: refused, nothing sent, the pick ends.
  alignas(16) static unsigned char petStandIn[16];
  other->Pet = reinterpret_cast<Tfy_Pet*>(petStandIn);
  companions.petKind = 2;
  PickQPetTradePartner();
  EXPECT_EQ(notices.texts.back(), GB("无法与身上已有Q宝的玩家进行交易"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(cursor.cursorKind, 0);
  // A pet of kind 0 does not stand in the way.
  cursor.SetKind(6);
  companions.petKind = 0;
  PickQPetTradePartner();
  other->Pet = nullptr;
  EXPECT_EQ(SentHex(), ToHex(HexBytes("97 15 89 13 00 00")));
  cursor.SetKind(6);
  PickQPetTradePartner();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("97 15 89 13 00 00")));
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_EQ(ActionTargetIdOf(*other), kMapOtherId);
}

}  // namespace
