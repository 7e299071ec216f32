// The waist pack: put-ins into empty and filled places with their requests, the change clock, the
// refusals by transfer class, load, space and scene, and the server's confirmations.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "common/format.h"
#include "services/scene_services.h"
#include "support/hex_bytes.h"
#include "support/null_scene_services.h"

namespace own_role_test {

constexpr uint16_t kUniform = 58405;     // kind 40, bag 5
constexpr uint16_t kUnstorable = 30001;  // kind 20, transfer class 8

class WaistPackScene : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  int32_t scene = 1000;
};

class WaistPackTest : public OwnRoleTest {
 protected:
  WaistPackTest() {
    items.Add({kUniform, 40, 1, 0, 0, 0});
    items.Add({.id = kUnstorable, .kind = 20, .maxUses = 1, .transferClass = 8});
    role.Strength = 100;  // room for 500 weight units
    SceneServices = &scene;
  }
  ~WaistPackTest() override { SceneServices = nullptr; }
  // The hex of every request queued since the last call.
  std::vector<std::string> Requests() {
    std::vector<std::string> hex;
    for (const std::string& m : queued.Sent()) hex.push_back(ToHex(m));
    return hex;
  }

  QueuedMessages queued;
  WaistPackScene scene;
};

TEST_F(WaistPackTest, PutInMovesTheItemAtOnceAndASecondPutWithin500MsDoesNothing) {
  Fill(1, {{kBagOneItem, kSlotNormal}, {kBagOneItem, kSlotNormal}});
  role.PutIntoWaistPack(3, 1, 0);
  EXPECT_EQ(Requests(), std::vector<std::string>{"98 0E 64 00 00 00 01"});
  EXPECT_EQ(+role.WaistPack[3].item, kBagOneItem);
  EXPECT_EQ(+role.WaistPack[3].state, Tqo_Role::kWaistPackPutState);
  EXPECT_EQ(+role.WaistPack[3].bag, 1);
  EXPECT_EQ(+role.BagAt(1)[0].item, 0);
  EXPECT_EQ(role.BagFilled[0], 1);
  EXPECT_EQ(role.TotalCount, 1);
  EXPECT_TRUE(role.WaistPackHasItems());
  FrameTick += 300;
  role.PutIntoWaistPack(4, 1, 1);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(+role.WaistPack[4].item, 0);
  // A place waiting for the server takes nothing more; the confirmation releases it.
  FrameTick += 300;
  role.PutIntoWaistPack(3, 1, 1);
  EXPECT_TRUE(Requests().empty());
  role.ConfirmWaistPackPut(kBagOneItem, 0, 1);
  EXPECT_EQ(+role.WaistPack[3].state, 0);
}

TEST_F(WaistPackTest, PutInAFilledPlaceSendsTheOldItemOutFirstAndReturnsItToItsBag) {
  Fill(3, {{kBagThreeItem, kSlotNormal}});
  role.WaistPack[0] = WaistPackEntry{kBagOneItem, 7, 2, 0, 1};
  role.PutIntoWaistPack(0, 3, 0);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"98 0F 64 00 07 00 02", "98 0E 30 75 00 00 01"}));
  EXPECT_EQ(+role.WaistPack[0].item, kBagThreeItem);
  EXPECT_EQ(role.TotalCount, 1) << "one out, one in";
  EXPECT_EQ(+role.BagAt(1)[0].item, kBagOneItem);
  EXPECT_EQ(SlotState(role.BagAt(1)[0]), kSlotFromWaistPack);
}

TEST_F(WaistPackTest, RefusedPutIns) {
  Fill(3, {{kUnstorable, kSlotNormal}, {kBagThreeItem, kSlotUseRequested}});
  role.PutIntoWaistPack(0, 3, 0);
  EXPECT_EQ(hud.notices.back().first, GB("此物品不可存放"));
  FrameTick += 1000;
  role.PutIntoWaistPack(0, 3, 1);  // a slot waiting for the server
  for (auto [place, bag, slot] : {std::tuple{7, 3, 0}, {0, 5, 0}, {0, 3, 515}, {-1, 3, 0}}) {
    FrameTick += 1000;
    role.PutIntoWaistPack(place, bag, slot);
  }
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(role.WaistPackHasItems());
  // The old item would not fit the load.
  Fill(1, {{kBagOneItem, kSlotNormal}});
  role.WaistPack[0] = WaistPackEntry{kBagThreeItem, 0, 1, 0, 3};
  role.Strength = 1;
  FrameTick += 1000;
  role.PutIntoWaistPack(0, 1, 0);
  EXPECT_EQ(hud.notices.back().first, GB("负重超载，无法拿霹雳腰包上的东西"));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(WaistPackTest, TakeOutByScene) {
  struct Case {
    int32_t scene;
    bool taken;
    std::string notice;
  };
  const Case cases[] = {
      {1755, false, GB("特殊场景,请装备统一装备")},
      {1710, false, GB("特殊场景,不能取出此物品")},
      {1760, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    scene.scene = c.scene;
    role.WaistPack[2] = WaistPackEntry{kUniform, 0, 1, 0, 1};
    hud.notices.clear();
    role.TakeFromWaistPack(2);
    EXPECT_EQ(+role.WaistPack[2].item == 0, c.taken);
    EXPECT_EQ(Requests().size(), c.taken ? 1u : 0u);
    if (!c.taken) {
      EXPECT_EQ(hud.notices.back().first, c.notice);
    }
  }
  EXPECT_EQ(role.CountItemSlots(kUniform), 1);
  EXPECT_EQ(SlotState(role.BagAt(5)[0]), kSlotFromWaistPack);
}

TEST_F(WaistPackTest, TakeOutNeedsACarriedSlotBelow300) {
  std::vector<std::pair<uint16_t, uint8_t>> many(298, {kBagFiveItem, kSlotNormal});
  Fill(5, many);
  role.WaistPack[0] = WaistPackEntry{kBagFiveItem, 0, 1, 0, 5};
  role.WaistPack[1] = WaistPackEntry{kBagFiveItem, 0, 1, 0, 5};
  role.TakeFromWaistPack(0);  // 298 carried: taken
  EXPECT_EQ(+role.WaistPack[0].item, 0);
  role.TakeFromWaistPack(1);  // 299 carried: taken
  EXPECT_EQ(+role.WaistPack[1].item, 0);
  role.WaistPack[2] = WaistPackEntry{kBagFiveItem, 0, 1, 0, 5};
  role.TakeFromWaistPack(2);  // 300 carried: refused
  EXPECT_EQ(+role.WaistPack[2].item, kBagFiveItem);
  EXPECT_EQ(hud.notices.back().first, GB("空间不足，无法拿霹雳腰包上的东西"));
  // A place written by the server takes the bag the last put filled.
  role.SetWaistPackEntry(kBagOneItem, 1, 2, 0, 6);
  EXPECT_EQ(+role.WaistPack[6].bag, role.LastFilledBag);
  role.SetWaistPackEntry(kBagOneItem, 1, 2, 0, 7);  // no such place
}

}  // namespace own_role_test
