// What the server changes in a running battle and on the own gear: fighters' marks, state flags and
// effect slots (message 190, the person-state records of 185 and the fighter-effect records of 189),
// and the broken firearm or kite replaced on the own character (190, sub-codes 22 and 23).
#pragma once

#include <cstdint>
#include <string_view>

class TQM_Fight;
class Tqo_Role;

// Mark of the first camp-1 fighter in use with the id: 0 for value 2, else the value. In martial
// conferences (6, 18), sect duels (10) and mock duels (32) only a notice is posted.
void ApplyFighterMark(TQM_Fight& fight, uint32_t fighterId, uint8_t value);
// State flag `flag` (0..27, else ERangeError) of the first camp-1 fighter in use with the id: 1 for
// value 1, else 0.
void ApplyFighterStateFlag(TQM_Fight& fight, uint32_t fighterId, int32_t value, int32_t flag);
// Every camp-1 fighter in use with mark 1 gets mark 2 (refused like ApplyFighterMark).
void DowngradeFighterMarks(TQM_Fight& fight);
// Repeated 9-byte records (kind, fighter id, value: little-endian) fill effect slots: a person's slot A,
// B, C or D by kind 1, 2, 3 or 24; a non-player fighter's slot A (off, its amount only). Unknown fighters
// and kinds are skipped; a record cut short raises EReadError after the whole ones were applied.
void ApplyBattleValueUpdates(TQM_Fight& fight, std::string_view body);

// The same over the running battle (QM_Fight); nothing without one.
void ApplyFighterMark(uint32_t fighterId, uint8_t value);
void ApplyFighterStateFlag(uint32_t fighterId, int32_t value, int32_t flag);
void DowngradeFighterMarks();
void ApplyBattleValueUpdates(std::string_view body);

// The firearm in equipment slot 6 broke: body = broken item (u16 id, u16 second value, grade byte), new
// item (the same; id 0: none). The broken piece leaves the slot and the bags, the own person's drawn
// firearm goes, and the new piece is worn and drawn; without one the ticker says "火枪已损坏". A body cut
// short raises EReadError before anything changes.
void ReplaceBrokenFirearm(Tqo_Role& role, std::string_view body);
// The kite in equipment slot 3 broke: body = one zero byte (no new kite) or the new kite (u16 id, u16
// second value, grade byte); otherwise as the firearm, the notice "风筝已损坏".
void ReplaceBrokenKite(Tqo_Role& role, std::string_view body);
// The same on the own character (qo_Role); nothing without one.
void ReplaceBrokenFirearm(std::string_view body);
void ReplaceBrokenKite(std::string_view body);
