// The repair, gold stove and crystal refining tests' world.
#include "repair_world.h"

#include <filesystem>

#include "features/growth/lifeskills/gold_stove.h"
#include "features/growth/lifeskills/item_repair.h"
#include "features/growth/lifeskills/stone_maker.h"
#include "features/kit/high_level_skill.h"
#include "items/item_table.h"
#include "support/item_file_writer.h"
#include "support/recipe_file_writer.h"

namespace {

// A window still there at the end leaves the manager's list before it is freed.
template <typename TWindow>
void DropRepairWindow(Tqo_MenuHandler& manager, TWindow*& global) {
  if (global == nullptr) return;
  if (manager.IsRegistered(global)) manager.RemoveWindow(global);
  delete global;
  // The pointer comes in by reference, so this clears the real global; the next test would
  // otherwise find the address of a freed window.
  global = nullptr;
}

// These are static members that outlive a test. The reset runs in SetUp and again in TearDown, so
// a test neither inherits flags from an earlier one nor leaves its own behind.
void ResetRepairModel() {
  ClearRepairFlags();
  Tmav_HighLevelSkill::RepairSpecialTool = 0;
  Tmav_HighLevelSkill::MerchantToolInUse = 0;
  Tmav_HighLevelSkill::StoveServant = 0;
  Tmav_HighLevelSkill::StoveServantLevel = 0;
  Tmav_HighLevelSkill::StoveRounds = 0;
  Tmav_HighLevelSkill::State = {};
}

}  // namespace

void RepairWorldTest::SetUp() {
  StartWorld(hud, kWorldOwnId, 1001);
  ResetRepairModel();
  UseRecipes({});
}

void RepairWorldTest::TearDown() {
  manager.FlushQueues();
  DropRepairWindow(manager, mav_HighLevelSkillRepair);
  DropRepairWindow(manager, mav_GoldStoveForm);
  DropRepairWindow(manager, mav_ExplainForm);
  DropRepairWindow(manager, mav_StoneMaker);
  FreeRecipeCatalogue();
  ResetRepairModel();
  // The item table emptied for the tests that follow.
  std::filesystem::remove(h.root / "dat/item3.dat");
  // The file is removed first, so this load finds no definitions. The id map is rebuilt after it
  // because it has to match the table as it now stands.
  LoadItemDefinitions();
  BuildItemIdMap();
  WorldHandlerTest::TearDown();
}

void RepairWorldTest::UseRecipes(const std::vector<RecipeRecord>& recipes) {
  EnsureRecipeCatalogue().LoadFromBytes(RecipeFileBytes(recipes));
}

RecipeRecord RepairWorldTest::Recipe(uint16_t product, int32_t code, uint16_t level, uint8_t grade,
                                     std::initializer_list<std::pair<uint16_t, int32_t>> materials) {
  RecipeRecord recipe = MakeRecipe(product, materials, {{code, level}});
  recipe.grade = grade;
  return recipe;
}

// A raw record with id 0 and an empty name goes ahead of the scrambled ones. An empty string from
// the loader means success. A failed ASSERT returns from this helper alone, so the calling test
// still runs on.
void RepairWorldTest::UseItems(const std::vector<ItemDefinition>& definitions) {
  h.root.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(0, "")) + ScrambledItemRecords(definitions));
  ASSERT_EQ(LoadItemTable(), "");
}

ItemDefinition RepairWorldTest::Item(uint16_t id, uint8_t kind, uint8_t maxUses, uint8_t transferClass,
                                     const std::string& name) {
  ItemDefinition definition = MakeItemDefinition(id, name);
  definition.ItemKind = kind;
  definition.MaxUses = maxUses;
  definition.TransferClass = transferClass;
  return definition;
}

// Taking the queue empties it, so a message is reported once and a bare call serves to discard
// what was sent so far. With nothing queued the result is "".
std::string RepairWorldTest::Sent() {
  std::string all;
  for (const std::string& message : h.TakeQueued()) all += (all.empty() ? "" : " | ") + message;
  return all;
}
