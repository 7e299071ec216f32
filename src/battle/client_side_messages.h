// Client battle messages about a fighter's state that are not moves or attacks: its side (214), its
// stance (222), the proxy's wait (226), picking up the ground item of its cell (228), the battle array
// it stands in (232) or raises (236), the frame advance the server asked for (237), the game-master key
// (245) and the escape request (249).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TQM_Fight;

// Sides, stances, arrays, items and escape.
std::optional<std::string> SideReport(TQM_Fight& fight, uint8_t variant, int32_t value);          // 214
std::optional<std::string> StanceReport(TQM_Fight& fight, uint8_t variant, int32_t value);        // 222
std::optional<std::string> PickUpRequest(TQM_Fight& fight);                                       // 228
std::optional<std::string> ArrayMembersReport(TQM_Fight& fight, uint8_t variant, int32_t value);  // 232
std::optional<std::string> ArrayReport(TQM_Fight& fight);                                         // 236
std::optional<std::string> EscapeRequest(TQM_Fight& fight);                                       // 249
