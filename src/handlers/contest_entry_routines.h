// The routines of message 169's contest entries, spread over three files: sign-ups, queries, histories,
// prizes, wrong-time and reward notices (contest_entries.cpp); duel invitations, ring offers, summons and
// the scripted battle request (contest_duels.cpp); hero duels and horse races (contest_races.cpp). Each
// reads the body after the sub-code; contest_entries.cpp lists their rows.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/body_reader.h"
#include "handlers/handler_context.h"

// A date-time value (days since 1899-12-30) as "yyyy/m/d , hh:mm:ss"; empty for NaN and for days outside
// 0..2,958,465 (the calendar's years up to 9999).
std::string ContestDateText(double moment);

// Duels, rings and summons.
void ReceiveSingleDuelInvitation(THandlerContext& ctx, TBodyReader& reader);  // 33
void ReceiveTeamDuelInvitation(THandlerContext& ctx, TBodyReader& reader);    // 35
void ReceiveDuelAnswer(TBodyReader& reader);                                  // 34, 36
void ReceiveRingOffer(TBodyReader& reader);                                   // 90
void ReceiveRingAnswer(TBodyReader& reader);                                  // 91
void ReceiveSummons(TBodyReader& reader);                                     // 92
void ReceiveSummonsAnswer(TBodyReader& reader);                               // 93
void RequestScriptedBattle(TBodyReader& reader);                              // 115

// Hero duels and horse races.
void ReceiveHeroDuelParticipants(TBodyReader& reader);  // 21
void ReceiveHeroChanges(TBodyReader& reader);           // 22
void ReceiveHeroTaken(TBodyReader& reader);             // 23
void ReceiveHeroDuelReset(TBodyReader& reader);         // 24
void ReceiveRaceField(TBodyReader& reader);             // 81
void ReceiveRaceValue(TBodyReader& reader);             // 82
void ReceiveRaceStart(TBodyReader& reader);             // 83
void ReceiveRaceSpeedChange(TBodyReader& reader);       // 84
void ReceiveRaceLeaders(TBodyReader& reader);           // 85
void ReceiveRacerMove(TBodyReader& reader);             // 86
