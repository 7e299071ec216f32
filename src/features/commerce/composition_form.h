// The composition window TLir_ComChooseForm2: the recipes a tool or station offers, the description of
// the selected recipe, the local checks of a composition, the single request, the automatic run every
// 2500 ms and the equipment choice of upgrade recipes. Made by each opener, freed after a request that
// closes it, on cancel and when a battle begins.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/commerce/composition_facts.h"
#include "features/commerce/recipe_catalogue.h"
#include "ui/form.h"

class TLir_ListBox3;
class TLir_ListBox4;
class Tqo_Button;

class TLir_ComChooseForm2 : public Tqo_Form {
 public:
  static constexpr int32_t kRowsPerPage = 14;
  static constexpr int32_t kSlots = 256;
  // A compose click this soon after a request that closed a composition window is ignored.
  static constexpr uint32_t kComposeGuardMs = 1500;

  // Creates the catalogue when none exists; the geometry, page 0, no product, nothing described.
  TLir_ComChooseForm2();
  ~TLir_ComChooseForm2() override;

  // Stores the code, builds the list for it and fills the row tooltips.
  void SelectTool(int32_t code);
  // The rows of the code (focused and modal, slots and the free-material flag cleared first).
  void BuildRecipeList(int32_t code);
  void FillRowTooltips();
  // The product's recipe becomes the current one and the description list is filled.
  void DescribeRecipe(uint16_t newProduct);

  void ComposeClick();
  void AutoComposeClick();
  void AutoConfirmAnswer(bool ok);
  void AutoTalismanAnswer(bool ok);
  void AutoComposeStep();
  void TalismanAnswer(bool ok);
  void CollectBagOneChoices(uint16_t item);
  void CollectBagTwoChoices(uint16_t item);
  void ShowEquipmentChoices();
  // Line n of the equipment choice, counted from 1.
  void EquipmentChosen(int32_t line);
  void CancelClick();
  void NextPage();
  void PreviousPage();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t RowCount() const;
  // The text of list row `index` ("" outside the rows).
  std::string RowText(int32_t index) const;

  bool autoRun = false;
  std::string workPointerFile;  // a game path; empty until a rule chooses one
  bool talismanUse = false;
  int32_t toolCode = 0;
  int32_t page = 0;
  int32_t product = 0;
  // The list position of the described recipe; -1 while none is described.
  int32_t describedIndex = -1;
  bool freeMaterial = false;
  std::array<uint16_t, kSlots> productSlots{};
  std::array<uint8_t, kSlots> tooltipUses{};
  // The described product's recipe and its record number.
  RecipeRecord currentRecipe{};
  int32_t recordNumber = 0;
  std::vector<TEquipmentChoice> equipmentChoices;
  // The product whose equipment choices are shown.
  int32_t choiceProduct = 0;
  int32_t framePicture = -1;

  TLir_ListBox3* recipeList = nullptr;
  TLir_ListBox4* descriptionList = nullptr;
  Tqo_Button* composeButton = nullptr;
  Tqo_Button* autoButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;

 private:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
  // The checks C1..C8 (each posts its refusal and answers false).
  bool CheckWeaponLimit();
  bool CheckPracticeLimit();
  bool CheckEnergy();
  bool CheckMerchant();
  bool CheckLoad();
  bool CheckRank();
  bool CheckMaterials();
  // C8: an art code below 10000 by the art's level, a code from 10000 by the attribute test of its
  // condition code; the single composition leaves the codes from 200000 untested.
  bool CheckSkills(bool skipAdvanced);
  // The material store's alternative: item 58099 carried, a store record number, every material stored.
  bool MaterialStoreAvailable() const;
  bool StoredMaterialsSuffice();
  // The recipe of the product is read into the current recipe.
  void ReadCurrentRecipe();
  // The equipment choice of an upgrade product: true when the product is one (the choices were shown).
  bool OfferUpgradeChoices();
  void SendCompose(uint16_t item = 0, uint16_t word = 0, uint8_t uses = 0);
  // After a request: the catalogue freed, the last-composition time, the window closed and freed.
  void ClosePath();
  // The three actions after the automatic question: a step, the run flag, the window modal.
  void StartAutoRun();
  bool IsPractice() const;
  bool CarriesTalisman();
};

// The window while it exists; null otherwise.
extern TLir_ComChooseForm2* Lir_ComChooseForm2;
// The pointer's last-composition time: when a request last closed a composition window.
struct TLastComposition {
  bool set = false;
  uint32_t tick = 0;
};
extern TLastComposition LastComposition;

// Every opener's road: the window created and registered when none exists, SelectTool with the code, and
// the window queued for showing.
void OpenCompositionForm(int32_t code);
// The hover of the composition window's "选择装备" list: the item tooltip of the equipment entry at `index`
// (from 0) at (25, 25) without a price; nothing while the tooltip shows that same row already.
void ShowEquipmentRowTooltip(int32_t index);
// The battle's road: the window out of modality, queued for freeing, its reference cleared; false when
// none existed.
bool FreeCompositionForm();

// Products whose composition takes a piece of equipment (the upgrade recipes).
bool IsBagTwoUpgradeProduct(int32_t product);
bool IsBagOneUpgradeProduct(int32_t product);
// The star-upgrade blocks x551..x600, x651..x700, x751..x800 of the kinds 11..15 and 18.
bool IsStarUpgradeProduct(int32_t product);
// The products the automatic composition refuses: x201..x500 of the weapon kinds, the star-upgrade
// blocks and the bag-two upgrades.
bool IsAutoExcludedProduct(int32_t product);
// The practice products 61262..61531 and 61544..61723.
bool IsPracticeProduct(int32_t product);
