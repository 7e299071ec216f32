// The martial-arts catalogue (TVO_KFManager) as far as the rest of the client asks it today: the name of
// an art and its attack pattern. Its tables are read with the battle presentation; until then it knows no
// art.
#pragma once

#include <cstdint>
#include <string>

// TVO_KFManager.ArtName: the catalogue's name of the art; empty for an art it does not know.
std::string CatalogueArtName(uint16_t artId);

// TVO_KFManager.LoadArtEffect: finds or builds the art's animation record for the fighter of the tag and
// gives the art's attack pattern; 0 (the plain pattern) for an art it does not know.
int32_t CatalogueAttackPattern(int32_t artId, int32_t ownerTag);
