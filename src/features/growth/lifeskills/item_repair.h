// The advanced item repair window Tmav_HighLevelSkillRepair: a two-party repair between a repairer and an
// item's owner relayed by the server. The owner places the damaged item, either side adds repair crystals,
// the owner may add a fee and further items; each side agrees or cancels. The rules that decide which
// crystal fits a recipe and what the hint says are free functions beside it.
#pragma once

#include <cstdint>
#include <string>

#include "features/commerce/recipe_catalogue.h"
#include "ui/form.h"

class TDox_Grid;
class Tqo_Button;
class Tqo_Editor;

// The ice-series crystal of a product: its crystal item, the hint's crystal name (GB) and the life skill
// (kind 1..11) whose practice level a self-repair needs.
struct TIceRepairRow {
  uint16_t crystal = 0;
  const char* hintName = "";
  int32_t lifeSkill = 0;
};

// The row of the product in the ice table; null for a product outside it.
const TIceRepairRow* IceRepairRowOf(uint16_t product);
// The recipe number the catalogue gives an item to repair; items of the 21 armour groups of eight
// (34481 + 20k .. 34488 + 20k, k = 0..20) use the entry of their group's first id.
int32_t RepairRecipeNumber(const TLir_ComPos& catalogue, uint16_t item);
// The crystal fits the recipe: sun, moon and star series of levels 1..5 need their crystal of that
// level, the ice series the crystal of the product's row; anything else passes.
bool IsRightRepairCrystal(const RecipeRecord& recipe, uint16_t item);
// The hint text of a recipe (GB); empty when nothing applies.
std::string BuildRepairCrystalHint(uint8_t level, int32_t series, uint16_t product);
// A self-repair's skill: the product lies in the ice table and the practice level of its row's life skill
// reaches the recipe's required level.
bool HasSkillForSelfRepair(const RecipeRecord& recipe);

class Tmav_HighLevelSkillRepair : public Tqo_Form {
 public:
  static constexpr int32_t kMostCrystalsBefore = 12;  // a list holding more refuses the next crystal
  static constexpr int32_t kFeeBytes = 8;
  static constexpr uint16_t kHintColour = 0x001F;

  // The side (repairer or owner) is read from the advanced-skill model's repair flags; the catalogue is
  // created when missing.
  Tmav_HighLevelSkillRepair();
  ~Tmav_HighLevelSkillRepair() override;

  // Focus on the window (repairer) or the fee editor (owner), then modal.
  void ShowWindow();
  // Ends modality, leaves the window manager, is freed; the global emptied.
  void CloseWindow();

  void ConfirmRepair();
  void CancelRepair();
  void OfferFee();
  bool AcceptRepairItem() const;
  bool AcceptGivenItem() const;
  bool ItemDropped(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool CrystalDropped(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool CrystalDisplaced(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool GivenItemDropped(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool GivenItemDisplaced(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool BagItemDropped(uint16_t item, uint16_t secondValue, const std::string& caption, uint8_t grade);
  bool IsRightCrystal(uint16_t item) const { return IsRightRepairCrystal(recipe, item); }
  std::string BuildCrystalHint() const;
  // The item's recipe copied in (the server placed it): the catalogue's entry of the item itself, when
  // there is one.
  void CopyRecipeOfItem(uint16_t item);

  // The server's placements: grid 1 the item cell, 2 the crystal list, 3 the given-items list.
  TDox_Grid* GridOf(int32_t grid) const;
  // The fee as decimal text.
  void ShowFee(uint32_t fee);

  int32_t SeriesCode() const { return recipe.skills[0].code; }

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  bool repairerSide = false;
  RecipeRecord recipe{};
  TDox_Grid* bagGrid = nullptr;
  TDox_Grid* itemCell = nullptr;
  TDox_Grid* crystalList = nullptr;
  TDox_Grid* givenList = nullptr;
  Tqo_Editor* feeEditor = nullptr;
  Tqo_Button* feeButton = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* closeBox = nullptr;

 private:
  int32_t scrollPicture = 0;
  int32_t hintPicture = 0;
};

// The window while a repair is under way; null otherwise.
extern Tmav_HighLevelSkillRepair* mav_HighLevelSkillRepair;
// Made and registered when none exists (nothing without a window manager); the window.
Tmav_HighLevelSkillRepair* EnsureRepairWindow();
// The repair's flags cleared: initiator and self-repair.
void ClearRepairFlags();
