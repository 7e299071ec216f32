// The boss parts of war kind 8: camp-2 records of NPCs 50001..50005 that make up one boss body. Each
// part stands on a fixed cell, can be hit only on the cells its phase leaves open, and aims along its
// own row.
#pragma once

#include <cstdint>

class TQM_Fight;

// Boss parts of war kind 8 take their fixed cells.
void PlaceBossParts(TQM_Fight& fight, int32_t slot);

// Boss parts of war kind 8: the cells where a camp-2 fighter can be hit, its core cells.
bool IsBossHitCell(TQM_Fight& fight, int32_t slot, int32_t y, int32_t x);
bool IsBossCoreCell(TQM_Fight& fight, int32_t slot, int32_t y, int32_t x);
bool CanHitBossAt(TQM_Fight& fight, int32_t slot, int32_t y, int32_t x);

// The cell a boss part of camp-2 record `slot` aims at; y and x keep their values where it has none.
void BossAimCell(const TQM_Fight& fight, int32_t slot, int32_t& y, int32_t& x);
