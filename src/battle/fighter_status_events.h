// The server's status events of the fighters of a running battle (event message 50, sub-codes 79, 81,
// 84, 85, 87 and 88): statuses gained and ended, an amount that drops, a hit shown between two fighters,
// the roles of a headquarters war and the battle's display switch. Each takes the payload after the
// sub-code and the battle state (null: no battle, nothing changes). Fighters are looked for among the
// first camp's records in use, by fighter id (`Human::Id`) or person id (`Human::Number`); one that is
// not there is skipped. Repeated records are read whole (a trailing part is dropped); a fixed payload
// that is too short raises ERangeError before anything changes.
#pragma once

#include <cstdint>
#include <string_view>

class TQM_Fight;

// 79: records of 13 bytes (fighter id, status kind, u16 value, u32 amount, u16 duration).
void GainFighterStatus(TQM_Fight* fight, int32_t ownRoleId, std::string_view payload);
// 81: person id, new amount.
void ChangeFighterStatusAmount(TQM_Fight* fight, std::string_view payload);
// 84: person ids A and B, value.
void MarkFighterHit(TQM_Fight* fight, std::string_view payload);
// 85: records of 6 bytes (fighter id, status kind, mode).
void EndFighterStatus(TQM_Fight* fight, int32_t ownRoleId, std::string_view payload);
// 87: records of 5 bytes (person id, war role).
void SetFighterWarRoles(TQM_Fight* fight, std::string_view payload);
// 88: the display switch byte.
void SetBattleDisplaySwitch(TQM_Fight* fight, std::string_view payload);

// The six above by sub-code; false for any other sub-code.
bool ApplyFighterStatusEvent(TQM_Fight* fight, uint8_t subCode, int32_t ownRoleId, std::string_view payload);
