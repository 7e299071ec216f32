// The martial-arts catalogue (TVO_KFManager) as far as the rest of the client asks it today: the name of
// an art. Its tables are read with the battle presentation; until then it knows no art.
#pragma once

#include <cstdint>
#include <string>

// TVO_KFManager.ArtName: the catalogue's name of the art; empty for an art it does not know.
std::string CatalogueArtName(uint16_t artId);
