// The texts of the public transport lines' stops: the ticket window, the vehicles' notices and the
// ticket's description read the same names.
#pragma once

#include <cstdint>
#include <string>

#include "common/game_texts.h"

// The texts of each line's stops, indexed by the stop's position on the line (from 1). A line's last
// stop is its first station again.
extern const TextTable<1, 10> LineStops1;
extern const TextTable<1, 10> LineStops2;
extern const TextTable<1, 12> LineStops3;
extern const TextTable<1, 12> LineStops4;
extern const TextTable<1, 3> LineStops5;
extern const TextTable<1, 3> LineStops6;

// The text of the stop at a position of a line 1..6; ERangeError outside.
const std::string& LineStopText(int32_t line, int32_t position);
// The same, empty for a line or position outside the tables (a ticket's word from outside).
std::string LineStopTextOrEmpty(int32_t line, int32_t position);
