// The sub-code rows of the server's event message (message 50, sub-codes 12 and above), one function per
// file that handles a group of them; HandleServerEventMessage (server_events.cpp) looks through them in
// turn. Each row receives the whole body, sub-code byte first (AfterSubCode gives a reader past it).
#pragma once

#include <span>

#include "handlers/message_table.h"

// The simple sub-codes: probe answers, own values, notices and the lists they open (server_event_codes.cpp).
std::span<const TSubCodeRow> ServerEventCodeRows();
// 62, relayed chat lines (relayed_chat.cpp); 66, 67 and 69, the move to another server and the second
// link (server_redirection.cpp).
std::span<const TSubCodeRow> RelayedChatRows();
std::span<const TSubCodeRow> RedirectionRows();
// The quiz contest (quiz_events.cpp), event NPC sightings and guard posts (event_npc_sightings.cpp),
// the famous-family battles (famous_family_events.cpp).
std::span<const TSubCodeRow> QuizEventRows();
std::span<const TSubCodeRow> EventNpcRows();
std::span<const TSubCodeRow> FamousFamilyRows();
// The cross-server battle lobby (lobby_events.cpp), slot machines, key boxes and the poke game
// (slot_game_events.cpp), the contest history pop-up and flash pictures (contest_history_events.cpp).
std::span<const TSubCodeRow> LobbyEventRows();
std::span<const TSubCodeRow> SlotGameRows();
std::span<const TSubCodeRow> ContestHistoryRows();
