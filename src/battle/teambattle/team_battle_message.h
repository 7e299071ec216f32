// Message 252, the team battle message family: the body (its type byte removed) starts with a sub-code
// 0..54 whose branch updates the hero table, the combatants of the battle state, the director's team
// battle fields and the panel.
#pragma once

#include <cstdint>
#include <string>

class TQM_Fight;

void HandleTeamBattleMessage(std::string& body);

// The map families of the team battle mode that the message branches test.
bool IsHeroChoiceMap(int32_t map);
bool IsSecondFamilyMap(int32_t map);  // 17011..17090
// The battle-map shop kind of a cell of the map (column, row); -1 off the shop cells.
int32_t ShopKindAt(int32_t map, int32_t column, int32_t row);

// The figure of a combatant of the combined list: its hero record's hero kind, 0 for no hero.
uint16_t TeamBattleFigureOfEntry(const TQM_Fight& fight, int32_t entry);
