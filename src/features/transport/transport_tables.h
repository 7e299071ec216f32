// The fixed tables of the public transport lines: line names, kinds and ticket items, the station names,
// each line's stop list (station codes and stop texts), the lines sold at a station, the ticket kinds and
// the ticket's attribute word. Built into the program; the ticket, destination and timetable windows and
// the transport manager share them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/game_texts.h"
#include "common/transport_stops.h"

constexpr int32_t kTransportLineCount = 6;
constexpr int32_t kTransportStationCount = 19;
// The ticket item of line n is kTicketItemBase + n.
constexpr int32_t kTicketItemBase = 38000;
// Passes ride any line between any two stops.
constexpr int32_t kFirstPassItem = 38101;
constexpr int32_t kLastPassItem = 38105;
// The ferry stations: the home port (the start and end of both ferry lines) and the two far ports.
constexpr int32_t kHomePortStation = 14;
constexpr int32_t kFarPortLine6Station = 15;
constexpr int32_t kFarPortLine5Station = 16;

enum class TTransportLineKind : uint8_t { Carriage, Ferry };

// Line names, index = line number - 1.
extern const TextTable<0, 6> LineNames;
// The name of a station as the ticket window shows it, index = station code - 1.
extern const TextTable<0, 19> StationNames;
// The ticket kinds: row 0 the single ticket, row 1 the seven-person group ticket.
extern const TextTable<0, 2> TicketKindNames;
constexpr int32_t kSingleTicketPersons = 1;
constexpr int32_t kGroupTicketPersons = 7;

// True for line numbers 1..6.
bool IsTransportLine(int32_t line);
// True for station codes 1..19.
bool IsTransportStation(int32_t code);
// The kind of a line 1..6 (1-4 carriages, 5-6 ferries); ERangeError for any other line.
TTransportLineKind LineKind(int32_t line);
bool IsFerryLine(int32_t line);
// 38000 + line for lines 1..6; ERangeError for any other line.
int32_t TicketItemId(int32_t line);
bool IsPassItem(int32_t itemId);
// The number of stops of a line (10, 10, 12, 12, 3, 3); ERangeError for any other line.
int32_t LineStopCount(int32_t line);
// The station codes of a line's stops in travel order (position k at index k - 1).
std::span<const uint8_t> LineStopCodes(int32_t line);
// The first position of a station on a line, 0 when the line does not pass it (or either value is out
// of range).
int32_t StationPosition(int32_t line, int32_t code);
// The boarding position of a station on a line: its position, except that on the ferry lines the home
// port is position 1 and both far ports position 2.
int32_t BoardingPosition(int32_t line, int32_t code);
// The lines sold at a station, in the order the ticket window lists them: stations 2 and 5 lines 1 and 2,
// the home port lines 5 and 6, the far ports their own ferry line, every other code lines 1 to 4.
std::vector<int32_t> LinesOfferedAt(int32_t code);

// A ticket's 16-bit attribute word: the boarding position in bits 3-7, the persons it covers in bits
// 8-10 and the alighting position in bits 11-15 (bits 0-2 unused). Values are masked to their bits.
struct TTicketTrip {
  int32_t from = 0;
  int32_t persons = 0;
  int32_t to = 0;
};
uint16_t TicketAttributeWord(int32_t from, int32_t persons, int32_t to);
TTicketTrip TicketTripOfWord(uint16_t word);
