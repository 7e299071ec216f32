// The client battle messages that report where a fighter stands (227) and where it looks (231), for
// the own fighter (variant 0) or a camp-2 fighter this client steers (variant 1, `value` its slot).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TQM_Fight;

// Payloads of the placement report (227) and the facing report (231); the fighter they speak of is
// the own one for variant 0 and camp-2 slot `value` for variant 1 (a slot outside the camp raises).
std::optional<std::string> PlacementReport(TQM_Fight& fight, uint8_t variant, int32_t value);
std::optional<std::string> FacingReport(TQM_Fight& fight, uint8_t variant, int32_t value);
