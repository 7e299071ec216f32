// The recipe lists of the composition window: for a code handed to TLir_ComChooseForm2.SelectTool (a kind
// code of the kind chooser, a tool's item id, a station code or a practice code) the rows of products it
// offers, the animated work pointer of its automatic composition, the character's work kind and the
// free-material flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TLir_ComPos;
class TCompositionFacts;
struct RecipeRecord;

struct TRecipeRow {
  std::string text;  // GB: the product's item name or a fixed text
  uint16_t product = 0;
};

struct TRecipeListResult {
  static constexpr size_t kMaxRows = 256;
  std::vector<TRecipeRow> rows;  // at most kMaxRows; each row's slot is its own product
  int32_t pointer = -1;          // the pointer file number NN, -1: the file stays as it was
  int32_t workKind = -1;         // -1: the work kind stays
  bool freeMaterial = false;
};

// The rows of the code over the catalogue's records 1..16999 (BuildRecipeList's rules).
TRecipeListResult BuildRecipeRows(int32_t code, const TLir_ComPos& catalogue, TCompositionFacts& facts);

// The game path "cursor\curNN_02.ani" (below the resource root) of a pointer file number.
std::string RecipePointerFile(int32_t pointer);

// TLir_ComChooseForm2.RecipeSkillTier of a first skill code: 0 below 190000, 1 below 200000, 3 from
// 250000, and 21, 22, 23 or 2 for the advanced codes.
int32_t RecipeSkillTier(int32_t code);
// TLir_ComChooseForm2.IsToolRecipe: the product's item record when its definition marks a tool recipe
// (byte 467 = 2, word 468 = 1) and the code matches the product's kind; -1 otherwise.
int32_t IsToolRecipe(int32_t code, const RecipeRecord& recipe);
// TLir_ComChooseForm2.IsRecipeShown at the code.
bool IsRecipeShown(int32_t code, const RecipeRecord& recipe);
// A plain recipe: a first material and station code 0.
bool IsPlainRecipe(const RecipeRecord& recipe);
// The skill gate: Tmav_HighLevelSkill.HasSkillAtLevel of the first skill requirement.
bool PassesSkillGate(const RecipeRecord& recipe, TCompositionFacts& facts);
// The practice code's life-skill table entry (tier, kind); false for other codes.
bool PracticeEntryOf(int32_t practiceCode, int32_t& tier, int32_t& kind);
// The life-skill table entry of a practice product (the 30 products from each practice code).
bool PracticeEntryOfProduct(int32_t product, int32_t& tier, int32_t& kind);
