// Fixture writer of the recipe catalogue dat\cmpnent.dat: 55-byte recipe records numbered from 1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "features/commerce/recipe_catalogue.h"

// A recipe of the product with its materials (item, count) and skill requirements (code, level), every
// other field zero.
RecipeRecord MakeRecipe(uint16_t product, std::initializer_list<std::pair<uint16_t, int32_t>> materials = {},
                        std::initializer_list<std::pair<int32_t, uint16_t>> skills = {});
// The records as the file holds them, followed by `trailingBytes` bytes of a partial record.
std::string RecipeFileBytes(const std::vector<RecipeRecord>& records, size_t trailingBytes = 0);
// Records 1..3 and a partial record of 20 bytes: record 1 makes 41001 from 44007 x 2 at grade 3 with the
// skill 190010 level 5, record 2 makes 41002 (station 25005, rank 4), record 3 makes 41001 again from
// 44014 x 1: the product index leads 41001 to record 3.
std::string SampleRecipeFile();
