// The world the repair, gold stove and crystal refining tests share: the own character in the world with
// the window manager, the text question and the notices recorded, a small item table and recipe
// catalogue, and the repair and stove state of the advanced-skill model reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "features/commerce/recipe_catalogue.h"
#include "features/growth/growth_live.h"
#include "hud/standard_dialogs.h"
#include "items/item_definition.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class RepairWorldTest : public WorldHandlerTest {
 public:
  void SetUp() override;
  void TearDown() override;
  // The catalogue holds exactly these recipes (records 1..).
  static void UseRecipes(const std::vector<RecipeRecord>& recipes);
  // A recipe of the product with the first skill (code, level), the grade byte and the materials.
  static RecipeRecord Recipe(uint16_t product, int32_t code, uint16_t level, uint8_t grade,
                             std::initializer_list<std::pair<uint16_t, int32_t>> materials = {});
  // The item table holds exactly these definitions (written as the installation's item file and
  // loaded); emptied again at the end of the test.
  void UseItems(const std::vector<ItemDefinition>& definitions);
  // A definition of the id with its kind, maximum uses, transfer class and name (GB bytes).
  static ItemDefinition Item(uint16_t id, uint8_t kind, uint8_t maxUses = 0, uint8_t transferClass = 0,
                             const std::string& name = "");
  // Sent messages since the last call, " | "-joined hex.
  std::string Sent();
  // Notices since the last call, each followed by "|".
  std::string Notices() { return hud.TakeNotices(); }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  // The running client's growth service: the server's messages reach the windows through it.
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};
