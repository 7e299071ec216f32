// The bench of the item widgets' tests: the widget bench with an item picture store whose item n draws a
// 36 x 36 square of IconColour(n), the pointer, and services that record tooltips, ground items, draw-list
// entries and NPC changes and serve bags, item kinds and child pages.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_companion_services.h"
#include "support/null_item_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/widget_fixture.h"
#include "ui/cursor.h"

struct ItemShell : TNullShellServices {
  int32_t Stage() override { return 3; }
};

struct ItemScene : TNullSceneServices {
  int32_t mode = smTileMap;
  int32_t SceneMode() override { return mode; }
};

struct ItemBattle : TNullBattleServices {
  bool inBattle = false;
  bool InBattle() override { return inBattle; }
};

// Logs as lines: "tooltip item second grade x y price", "hide tooltip", "ground ...", "draw ...", "npc ...".
struct ItemWorld : TNullItemServices, TNullActorServices, TNullCompanionServices {
  std::vector<std::string> log;
  std::map<uint16_t, uint8_t> kinds;
  std::map<uint16_t, int32_t> gearClasses;
  std::array<std::vector<TBagSlotView>, 5> bags;  // 0 the main bag, 1..4 the four bags
  std::array<std::vector<TChildItemEntry>, kChildItemPages> childPages;
  int32_t chestIndex = -1;

  void ShowItemTooltip(uint16_t item, uint16_t second, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override;
  void HideItemTooltip() override { log.push_back("hide tooltip"); }
  uint8_t ItemKind(uint16_t item) override;
  int32_t ItemGearClass(uint16_t item) override;
  void AddToDrawList(TObject* object, int32_t kind, int32_t sortY, int32_t sortX) override;
  void AddGroundItem(uint16_t item, uint16_t second, uint8_t grade, int32_t y, int32_t x) override;
  int32_t BagSlotCount(int32_t bag) override;
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) override;
  TChildItemEntry ChildItemEntry(int32_t page, int32_t index) override;
  int32_t NpcIndexOfKind(int32_t kind, int32_t secondKey) override;
  void SetNpcVisible(int32_t index, bool flag) override;
  void SetNpcPosition(int32_t index, int32_t x, int32_t y) override;
  // The lines logged since the last call.
  std::vector<std::string> Take();
};

class ItemWidgetTest : public WidgetTest {
 protected:
  static constexpr uint16_t kIconItems = 40;  // items 1..40 have icons
  static uint16_t IconColour(uint16_t item) { return static_cast<uint16_t>(0x1000 + item); }

  void SetUp() override;
  void TearDown() override;

  // One frame of the window manager: hover events, then every registered window drawn on a clear back.
  void Frame();
  // Input as the main window delivers it, each followed by a frame.
  void MoveTo(int32_t x, int32_t y);
  void Press(int32_t x, int32_t y);
  void Release(int32_t x, int32_t y);
  // The item whose icon fills the 36 x 36 square at (x, y), 0 for none (or a mixed square).
  uint16_t IconAt(int32_t x, int32_t y);

  ItemShell shell_;
  ItemScene scene_;
  ItemBattle battle_;
  ItemWorld world_;
  std::unique_ptr<Tqo_Cursor> cursor_;

 private:
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<TBattleServices> battleSlot_{BattleServices, &battle_};
  ScopedGlobal<TItemServices> itemsSlot_{ItemServices, &world_};
  ScopedGlobal<TActorServices> actorsSlot_{ActorServices, &world_};
  ScopedGlobal<TCompanionServices> companionsSlot_{CompanionServices, &world_};

 private:
  std::vector<uint16_t> idMap_;
  std::vector<uint8_t> records_;
};
