// The martial-arts catalogue's art names and patterns: no table is read, so no art has a name and
// every art has the plain pattern.
#include "battle/martial_arts_catalogue.h"

std::string CatalogueArtName(uint16_t /*artId*/) {
  return std::string();
}

int32_t CatalogueAttackPattern(int32_t /*artId*/, int32_t /*ownerTag*/) {
  return 0;
}
