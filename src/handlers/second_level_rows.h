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
// Message 188 past the estates: the logistics centre and money house 46..53 (logistics_messages.cpp);
// life skills, owls, masters, marks, weather and the fixed probe answer 54..66, 96, 97
// (life_skill_messages.cpp); sect merges, wish lights and the jewel box 67..77, 79..81
// (sect_merge_messages.cpp); the sea zone's facilities and cannons 82..90 (sea_zone_messages.cpp);
// pill effects and small values 78, 91..95, 98, 99 (pill_effect_messages.cpp).
std::span<const TSubCodeRow> LogisticsRows();
std::span<const TSubCodeRow> LifeSkillRows();
std::span<const TSubCodeRow> SectMergeRows();
std::span<const TSubCodeRow> SeaZoneRows();
std::span<const TSubCodeRow> PillEffectRows();
// Message 189: its inline sub-codes and the advanced skills, work areas, repair and gold stove
// (family189.cpp); the portable stalls 21..33 and 41..60, the confession board 63 and the pass-code
// challenge 64 (stall_messages.cpp).
std::span<const TSubCodeRow> Family189Rows();
std::span<const TSubCodeRow> StallRows();
// Message 185: the master-and-apprentice routines 12..28 and 30 (master_messages.cpp); the person status
// flags 29 and the safe box, withdrawals and porter storage 34..40 (safe_box_messages.cpp).
std::span<const TSubCodeRow> MasterApprenticeRows();
std::span<const TSubCodeRow> SafeBoxRows();
