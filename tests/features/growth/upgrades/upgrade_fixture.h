// The world of the upgrade window tests: the stage harness world with a ticker recorder, a window manager,
// the own bags and the item facts the windows read, and a scratch data folder for the suit-stone file.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "services/actor_services.h"
#include "services/item_services.h"
#include "support/null_actor_services.h"
#include "support/null_item_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/world_handler_test.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

// Bags 1..4 of the own character.
class UpgradeBags : public TNullActorServices {
 public:
  int32_t BagSlotCount(int32_t bag) override {
    return bag >= 1 && bag <= 4 ? static_cast<int32_t>(bags[static_cast<size_t>(bag - 1)].size()) : 0;
  }
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) override {
    return bags[static_cast<size_t>(bag - 1)][static_cast<size_t>(index)];
  }
  std::array<std::vector<TBagSlotView>, 4> bags;
};

// Item kinds, gear classes and upgrade classes by id (0 for ids not named).
class UpgradeItems : public TNullItemServices {
 public:
  uint8_t ItemKind(uint16_t item) override { return kinds[item]; }
  int32_t ItemGearClass(uint16_t item) override { return gear[item]; }
  int32_t ItemUpgradeClass(uint16_t item) override { return upgrade[item]; }
  std::map<uint16_t, uint8_t> kinds;
  std::map<uint16_t, int32_t> gear;
  std::map<uint16_t, int32_t> upgrade;
};

class UpgradeWindowTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, scene);
    h.TakeQueued();
  }
  void TearDown() override {
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  // Moves the item in slot `index` of the grid's current tab onto the first cell of `target` through the
  // grids' own drop; the cells are painted first, as a frame would, so that they know what they show.
  static void Drag(TDox_Grid& from, int32_t index, TDox_Grid& target) {
    for (TDox_GridImage* cell : from.cells) cell->Paint();
    for (TDox_GridImage* cell : target.cells) cell->Paint();
    for (TDox_GridImage* cell : from.cells) {
      if (cell->SlotIndex() == index) from.DropFrom(*cell, target.cells.front());
    }
  }

  uint16_t scene = 1305;
  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  UpgradeBags bags;
  UpgradeItems items;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TActorServices> actorScope{ActorServices, &bags};
  ScopedGlobal<TItemServices> itemScope{ItemServices, &items};
};
