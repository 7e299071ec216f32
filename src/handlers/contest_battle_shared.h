// What the contest family's battle handlers share (contest_battle_values.cpp, contest_grid_marks.cpp,
// contest_event_switches.cpp): the rows of the two other files, the lookups of combatants, players and
// NPCs, and the own character's id and scene.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "handlers/message_table.h"

class TQM_Fight;
class Tqo_NPC;

// The rows of the grid marks, marker lists and siege objects; of the map event switches, the control
// panel's event state and the boss notices.
std::span<const TSubCodeRow> ContestGridMarkRows();
std::span<const TSubCodeRow> ContestEventSwitchRows();

// Person ids from here on are not players: 100,000,000 × class + 100,000 × record index + kind.
inline constexpr int32_t kNonPlayerIdBase = 100000000;

// The index in the players' camp of the first present record of the first camp-count records with the
// id; -1 when none.
int32_t FindPlayerCombatant(const TQM_Fight& fight, int32_t id);
// The own character's id, and the scene the own person stands in (0 without one).
int32_t ContestOwnId();
int32_t ContestOwnScene();

// NPCs of the scene: the first for which `wanted` holds, the n-th (1-based) of a kind, the first of a kind
// standing at (x, y); null when none (or no NPC manager).
Tqo_NPC* FindSceneNpc(const std::function<bool(const Tqo_NPC&)>& wanted);
Tqo_NPC* NthNpcOfKind(int32_t kind, int32_t n);
Tqo_NPC* NpcOfKindAt(int32_t kind, int32_t x, int32_t y);
