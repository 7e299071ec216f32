// The signature art names of the two hero tables, for code that needs only the names.
#pragma once

#include <cstdint>
#include <string>

// Hero 1..36 of the hero table, 1..23 of the second hero table (GB2312); ERangeError outside.
const std::string& HeroArtName(int32_t hero);
const std::string& SecondHeroArtName(int32_t hero);
