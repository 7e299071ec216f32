// Fuzz target: the recipe catalogue dat\cmpnent.dat read from any bytes; the count stays within the whole
// records and the 17,000-record limit, the index names only records of its product (the last of each),
// and every record is described and listed for a few codes without reading outside its fields.
#include <cstdint>
#include <string_view>

#include "features/commerce/composition_facts.h"
#include "features/commerce/recipe_catalogue.h"
#include "features/commerce/recipe_lists.h"
#include "fuzz_check.h"
#include "support/null_composition_facts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TLir_ComPos* catalogue = [] {
    static TLir_ComPos owner;  // no file: an empty catalogue to load bytes into
    return &owner;
  }();
  catalogue->LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  const int32_t count = catalogue->Count();
  Check(count >= 0 && count <= TLir_ComPos::kMaxRecords && static_cast<size_t>(count) * 55 <= size);
  for (int32_t n = 1; n <= count; ++n) {
    const RecipeRecord& r = catalogue->Record(n);
    if (r.product != 0) Check(catalogue->RecordOfProduct(r.product) >= n);
    Check(RecipeMaterialCount(r) <= 5 && RecipeSkillCount(r) <= 2);
    Check(DescribeRecipeLines(r.product, r).size() <= 9);
  }
  TNullCompositionFacts facts;
  for (int32_t code : {11, 23, 96, 99, 101, 41001, 41264, 45011, 45205, 61442}) {
    Check(BuildRecipeRows(code, *catalogue, facts).rows.size() <= TRecipeListResult::kMaxRows);
  }
  return 0;
}
