// The catalogue joined with its effect records: the effect half of TVO_KFManager (records, cache and
// playback) made over what the catalogue holds (its archives, the own arts, the self-made records).
#pragma once

class TVO_KFManager;

// Makes the effect records over `catalogue` (KF_Effects), gives the art pictures the catalogue's open
// pic\KongFu*.mrg and lets the catalogue's attack patterns load their effects.
void JoinCatalogueEffects(TVO_KFManager& catalogue);
// Takes the effect records down again (before the catalogue goes).
void LeaveCatalogueEffects();
