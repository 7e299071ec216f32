// The sub-code rows of the second-level families whose routines lie in several files: each function
// gives the rows its file handles (an empty table until its routines are written); the family's
// dispatcher looks through them in turn.
#pragma once

#include <span>

#include "handlers/message_table.h"

// Message 183, the companions: mercenaries, Q-pets, the pet pack, errands and money
// (companion_family.cpp); the poison mines of a battle (battle_time_messages.cpp).
std::span<const TSubCodeRow> CompanionRows();
std::span<const TSubCodeRow> CompanionBattleRows();
// Message 169 past the race sign-up: contest sign-ups, queries, histories, prizes, duels, rings, summons,
// hero duels and horse races (contest_entries.cpp); live values of special battles, grid marks, siege
// objects, map event switches and boss notices (contest_battle_values.cpp); own values, person marks, NPC
// talks, rankings, champions, holy beasts, card trades and list-window data (contest_notices.cpp).
std::span<const TSubCodeRow> ContestEntryRows();
std::span<const TSubCodeRow> ContestBattleRows();
std::span<const TSubCodeRow> ContestNoticeRows();
// Message 188, the estates: land plots and the house registry (estate_land.cpp); land and house
// transactions, house shops, purchase orders and house services (estate_trade.cpp).
std::span<const TSubCodeRow> EstateLandRows();
std::span<const TSubCodeRow> EstateTradeRows();
