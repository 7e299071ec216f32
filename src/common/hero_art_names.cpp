// The art names of the two hero tables.
#include "common/hero_art_names.h"

#include "common/hero_tables.h"

const std::string& HeroArtName(int32_t hero) {
  return HeroTable[hero].artName.Gb();
}

const std::string& SecondHeroArtName(int32_t hero) {
  return SecondHeroTable[hero].artName.Gb();
}
