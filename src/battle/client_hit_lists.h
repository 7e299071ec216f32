// Client battle messages that tell the server whom a blow reached: fighters hit by a fighter (216 at
// the blow, 223 from the animation step), fighters hit by a ground object (241), ground objects hit
// (242) and their state (243), and the battlefield objects of war kind 8 hit (246). The server decides
// the damage; the lists come from this client's range marks and hit tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TQM_Fight;

// Hit lists: fighters hit by a fighter (216, 223) or by a ground object (241); ground objects hit
// (242); a ground object's state (243); battlefield objects hit (246).
std::optional<std::string> FighterHitList(TQM_Fight& fight, uint8_t code, uint8_t variant, int32_t value);
std::optional<std::string> ObjectHitsFighterReport(TQM_Fight& fight, uint8_t variant, int32_t object);
std::optional<std::string> GroundObjectHitList(TQM_Fight& fight, uint8_t variant, int32_t value);
std::optional<std::string> GroundObjectStateReport(TQM_Fight& fight, uint8_t variant, int32_t object);
std::optional<std::string> BattlefieldObjectHitList(TQM_Fight& fight, uint8_t variant, int32_t value);
