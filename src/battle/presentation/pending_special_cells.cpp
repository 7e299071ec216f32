// Placeholders until the special cells' drawing lands: no effect layers, offsets or listed items.
#include "battle/battle_director.h"

void TQM::DrawCombatantEffects(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TQM::AdjustFigureOffset(uint16_t, int32_t&, int32_t&) {}
bool TQM::IsListedItem(int32_t, int32_t, int32_t) {
  return false;
}
bool TQM::IsMarkedCell(uint8_t, uint8_t) {
  return false;
}
