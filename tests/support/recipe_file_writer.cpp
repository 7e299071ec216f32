// Fixture writer of the recipe catalogue file.
#include "support/recipe_file_writer.h"

#include <cstring>

RecipeRecord MakeRecipe(uint16_t product, std::initializer_list<std::pair<uint16_t, int32_t>> materials,
                        std::initializer_list<std::pair<int32_t, uint16_t>> skills) {
  // Starts from zeros, so unused material and skill places stay empty. Entries beyond the arrays'
  // sizes are dropped without notice.
  RecipeRecord r{};
  r.product = product;
  size_t i = 0;
  for (const auto& [item, count] : materials) {
    if (i < r.materials.size()) r.materials[i++] = {item, count};
  }
  // The index starts again because skills fill their own array from its first place.
  i = 0;
  for (const auto& [code, level] : skills) {
    if (i < r.skills.size()) r.skills[i++] = {code, level};
  }
  return r;
}

std::string RecipeFileBytes(const std::vector<RecipeRecord>& records, size_t trailingBytes) {
  // Records are copied as they lie in memory, so the file layout is that of RecipeRecord itself.
  // The copy is skipped for an empty list, which has no data to point at.
  std::string bytes(records.size() * sizeof(RecipeRecord), '\0');
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), bytes.size());
  // The filler is not zero, so a partial record read by mistake would show up as odd values and
  // not as an empty recipe.
  bytes.append(trailingBytes, '\x7F');
  return bytes;
}

std::string SampleRecipeFile() {
  RecipeRecord first = MakeRecipe(41001, {{44007, 2}}, {{190010, 5}});
  first.grade = 3;
  RecipeRecord station = MakeRecipe(41002, {{44156, 1}});
  station.station = 25005;
  station.rank = 4;
  const RecipeRecord again = MakeRecipe(41001, {{44014, 1}});
  // Three records of 55 bytes and the 20 trailing bytes make 185. The order matters: the second
  // recipe for 41001 has to come after the first.
  return RecipeFileBytes({first, station, again}, 20);
}
