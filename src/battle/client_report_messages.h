// Client battle messages of the battle's start and end: the host of the non-player fighters describes
// the field (217 escape cells, 210 battle number and grid size, 218 roster, 219 scene byte), a watcher
// announces itself (238), and the outcome judge reports the result (229, 230).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TQM_Fight;

// Battle start and result.
std::optional<std::string> EscapeCellsReport(TQM_Fight& fight);           // 217
std::optional<std::string> ResultReport(TQM_Fight& fight, uint8_t code);  // 229, 230

// The verdict a result report (229 or 230) carries for a result code, before the scene's rules.
uint8_t ResultVerdict(uint8_t code, int32_t resultCode);
