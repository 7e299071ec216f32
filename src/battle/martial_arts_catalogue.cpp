// The martial-arts catalogue's art names: no table is read yet, so no art has a name.
#include "battle/martial_arts_catalogue.h"

std::string CatalogueArtName(uint16_t /*artId*/) {
  return std::string();
}
