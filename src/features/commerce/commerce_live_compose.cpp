// The composition members of the commerce service: the composition window and its kind chooser as the
// pointer, the recipe list, the openers and the battle director reach them.
#include "features/commerce/commerce_live.h"
#include "features/commerce/composition_form.h"
#include "features/commerce/composition_kind_chooser.h"
#include "features/commerce/recipe_catalogue.h"

bool TCommerceLive::CompositionWindowPresent() {
  return Lir_ComChooseForm2 != nullptr;
}

void TCommerceLive::ClearCompositionAuto() {
  if (Lir_ComChooseForm2 != nullptr) Lir_ComChooseForm2->autoRun = false;
}

// The end of the pointer's 2500 ms work action: the next automatic step, after using the third-bag item
// that the general list window left pending; without a run the pointer returns to normal.
void TCommerceLive::FinishComposing(int32_t pendingValue) {
  TLir_ComChooseForm2* form = Lir_ComChooseForm2;
  TCompositionFacts& facts = CompositionFactsOrLive();
  if (form == nullptr || !form->autoRun) {
    facts.ReturnPointerToNormal();
    return;
  }
  if (pendingValue != 0) facts.UseThirdBagItem(pendingValue);
  form->AutoComposeStep();
}

int32_t TCommerceLive::CompositionPage() {
  return Lir_ComChooseForm2 != nullptr ? Lir_ComChooseForm2->page : 0;
}

uint16_t TCommerceLive::RecipeItemId(int32_t index) {
  if (Lir_ComChooseForm2 == nullptr || index < 0 || index >= TLir_ComChooseForm2::kSlots) return 0;
  return Lir_ComChooseForm2->productSlots[static_cast<size_t>(index)];
}

uint8_t TCommerceLive::RecipeGrade(int32_t index) {
  if (Lir_ComChooseForm2 == nullptr || index < 0 || index >= TLir_ComChooseForm2::kSlots) return 0;
  return Lir_ComChooseForm2->tooltipUses[static_cast<size_t>(index)];
}

int32_t TCommerceLive::SelectedRecipeIndex() {
  return Lir_ComChooseForm2 != nullptr ? Lir_ComChooseForm2->describedIndex : -1;
}

void TCommerceLive::SetSelectedRecipe(uint16_t id, int32_t index) {
  if (Lir_ComChooseForm2 == nullptr) return;
  Lir_ComChooseForm2->product = id;
  Lir_ComChooseForm2->describedIndex = index;
}

void TCommerceLive::ShowRecipe(uint16_t id) {
  if (Lir_ComChooseForm2 != nullptr) Lir_ComChooseForm2->DescribeRecipe(id);
}

void TCommerceLive::OpenCompositionKindChooser(int32_t set) {
  ::OpenCompositionKindChooser(set);
}

void TCommerceLive::OpenCompositionWindow(int32_t set) {
  OpenCompositionForm(set);
}

// When a battle begins: the recipe catalogue freed, and the kind chooser given no choice. True only when
// a chooser was open, whose remembered quick-bar entry the caller relinks as its cancel would.
bool TCommerceLive::FreeCompositionState() {
  // The state outlives its kind chooser while the composition window is open.
  if (Lir_ComPos == nullptr) return false;
  FreeRecipeCatalogue();
  FreeCompositionKindChooser();
  return true;
}

bool TCommerceLive::FreeCompositionWindow() {
  return FreeCompositionForm();
}
