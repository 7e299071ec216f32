// The world of the child actor and child manager tests: a frame tick the test moves, a scene whose id,
// mode and blocked tile cells the test sets, the own character (id 4321), the persons' manager, the route
// tables of the shared route fixtures, the work areas recording what the children ask of them, a
// message sender whose messages are read back, and a child manager of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/children/child_route.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/child_actor.h"
#include "features/companions/child_manager.h"
#include "scene/scene_ctrl.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/child_route_writer.h"
#include "support/null_housing_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"

// The scene of the tests: its id and mode, and the tile cells that are blocked.
class ChildTestScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t SceneId() override { return scene; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override { return blocked.count({column, row}) != 0; }
  bool SmallFigures() override { return small; }
  int32_t scene = 1000;
  int32_t mode = smTileMap;
  bool small = false;
  std::set<std::pair<int32_t, int32_t>> blocked;
};

// The work areas: each call as "occupy <worker> <slot> <tool>", "slot <slot> <flag>" or "sown <slot>".
class ChildTestWork : public TNullHousingServices {
 public:
  void OccupyWorkSlot(int32_t workerId, int32_t slot, uint16_t item) override {
    calls.push_back(Format("occupy %d %d %u", workerId, slot, item));
  }
  void SetWorkSlotOccupied(int32_t slot, uint8_t flag) override {
    calls.push_back(Format("slot %d %u", slot, flag));
  }
  void MarkWorkSlotSown(int32_t slot) override { calls.push_back(Format("sown %d", slot)); }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

class ChildActorFixture : public CatalogueTest {
 protected:
  static constexpr int32_t kOwnId = 4321;
  static constexpr int32_t kOwnChildId = kOwnId + kChildOwnerIdOffset;

  void SetUp() override {
    CatalogueTest::SetUp();
    savedTick_ = FrameTick;
    FrameTick = 100000;
    CreateOwnRole(kOwnId);
    routes.LoadRoutes(Bytes(ChildLineFixture({StraightRoute(), HarbourRoute()})));
    routes.LoadCityPoints(Bytes(CityChildFixture({CityWithSceneChange()})));
    routes.BuildCityLists();
    Sent();
  }
  void TearDown() override {
    FreeOwnRole();
    FrameTick = savedTick_;
    CatalogueTest::TearDown();
  }

  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  void Advance(uint32_t ms) { FrameTick += ms; }
  // A new actor of the manager for the id, standing at (x, y).
  TDox_ChildMan& MakeChild(int32_t id, int32_t x = 0, int32_t y = 0) {
    TDox_ChildMan& child = *manager.ChildAt(manager.CreateChild(id));
    child.PlaceAt(x, y, 4);
    return child;
  }
  // Frames of 20 ms until the child stands (at most `limit` frames); the frames it took.
  int32_t RunUntilStanding(int32_t limit = 5000) {
    for (int32_t frame = 1; frame <= limit; ++frame) {
      Advance(20);
      manager.UpdateFrame();
      bool moving = false;
      for (int32_t i = 0; i < manager.HighIndex; ++i) {
        const TDox_ChildMan* child = manager.ChildAt(i);
        moving = moving || (child != nullptr && child->Action != kChildStand);
      }
      if (!moving) return frame;
    }
    return -1;
  }

  uint32_t savedTick_ = 0;
  ChildTestScene scene;
  Tqo_SceneCtrl sceneCtrl;
  ScopedGlobal<Tqo_SceneCtrl> sceneCtrlSlot{qo_SceneCtrl, &sceneCtrl};
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ChildTestWork work;
  ScopedGlobal<THousingServices> workSlot{HousingServices, &work};
  TChild_Route routes;
  ScopedGlobal<TChild_Route> routeSlot{Child_Route, &routes};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  Tqo_ManManager persons;
  ScopedGlobal<Tqo_ManManager> personsSlot{qo_ManManager, &persons};
  TDox_ChildManager manager;
  ScopedGlobal<TDox_ChildManager> managerSlot{Dox_ChildManager, &manager};
};
