// The line and station tables: every station's position on every line, the stop texts against the
// station names, the lines sold at a station and the ticket's attribute word.
#include "features/transport/transport_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "platform/exceptions.h"

namespace {

// The positions of each station on lines 1 to 4 (0: not on the line), as the ticket office lists them.
struct TStationRow {
  int32_t code;
  std::array<int32_t, 4> positions;
};
constexpr TStationRow kStationRows[] = {
    {1, {1, 1, 9, 4}},  {2, {3, 8, 0, 0}},  {3, {4, 7, 4, 9}},   {4, {6, 5, 1, 1}},  {5, {8, 3, 0, 0}},
    {6, {0, 0, 2, 11}}, {7, {0, 0, 3, 10}}, {8, {0, 0, 5, 8}},   {9, {0, 0, 11, 2}}, {10, {2, 9, 8, 5}},
    {11, {0, 0, 6, 7}}, {12, {0, 0, 7, 6}}, {13, {0, 0, 10, 3}}, {14, {0, 0, 0, 0}}, {15, {0, 0, 0, 0}},
    {16, {0, 0, 0, 0}}, {17, {9, 2, 0, 0}}, {18, {5, 6, 0, 0}},  {19, {7, 4, 0, 0}},
};

TEST(TransportTables, EveryStationSitsAtItsListedPositionOnEachLine) {
  for (const TStationRow& row : kStationRows) {
    for (int32_t line = 1; line <= 4; ++line) {
      const int32_t position = row.positions[static_cast<size_t>(line - 1)];
      EXPECT_EQ(StationPosition(line, row.code), position) << "station " << row.code << " line " << line;
      EXPECT_EQ(BoardingPosition(line, row.code), position) << "station " << row.code << " line " << line;
    }
  }
  // The ferries: the home port starts both lines, each far port lies on its own line only.
  EXPECT_EQ(StationPosition(5, 14), 1);
  EXPECT_EQ(StationPosition(6, 14), 1);
  EXPECT_EQ(StationPosition(5, 16), 2);
  EXPECT_EQ(StationPosition(6, 15), 2);
  EXPECT_EQ(StationPosition(5, 15), 0);
  EXPECT_EQ(StationPosition(6, 1), 0);
  // Boarding on a ferry goes by the port alone.
  EXPECT_EQ(BoardingPosition(5, 15), 2);
  EXPECT_EQ(BoardingPosition(6, 16), 2);
  EXPECT_EQ(BoardingPosition(6, 14), 1);
  EXPECT_EQ(BoardingPosition(5, 3), 0);
  // Out-of-range values are on no line.
  for (auto [line, code] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 20}, {-1, -1}}) {
    EXPECT_EQ(StationPosition(line, code), 0);
    EXPECT_EQ(BoardingPosition(line, code), 0);
  }
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

TEST(TransportTables, StopTextsNameTheStationsOfTheStopList) {
  for (int32_t line = 1; line <= kTransportLineCount; ++line) {
    const auto codes = LineStopCodes(line);
    ASSERT_EQ(static_cast<int32_t>(codes.size()), LineStopCount(line));
    EXPECT_EQ(codes.front(), codes.back()) << "line " << line << " returns to its start";
    for (int32_t position = 1; position <= LineStopCount(line); ++position) {
      const std::string text = WithoutBlanks(LineStopText(line, position));
      const std::string& name = StationNames[codes[static_cast<size_t>(position - 1)] - 1];
      // The stop lists add "站" to the names the station table writes without it.
      EXPECT_TRUE(text == name || text == name + GB("站")) << "line " << line << " position " << position;
    }
  }
  EXPECT_EQ(LineStopCount(1), 10);
  EXPECT_EQ(LineStopCount(3), 12);
  EXPECT_EQ(LineStopCount(6), 3);
  // Lines 1 and 2 space their carriage stations out; the others do not.
  EXPECT_EQ(LineStopText(1, 1), GB("京 城 站"));
  EXPECT_EQ(LineStopText(2, 9), GB("扬 州 站"));
  EXPECT_EQ(LineStopText(2, 2), GB("外国市集"));
  EXPECT_EQ(LineStopText(3, 9), GB("京城站"));
  EXPECT_EQ(LineStopText(5, 2), GB("艋舯港"));
  EXPECT_EQ(LineStopText(6, 2), GB("赤嵌港"));
  // The sea scenes name their ports by the 0-based entries 15 and 14.
  EXPECT_EQ(StationNames[15], GB("艋舯港"));
  EXPECT_EQ(StationNames[14], GB("赤嵌港"));
  EXPECT_EQ(StationNames[9], GB("扬州"));
  EXPECT_EQ(LineNames[0], GB("京华上行线"));
  EXPECT_EQ(LineNames[5], GB("扬州赤嵌线"));
  EXPECT_THROW(LineStopText(1, 0), ERangeError);
  EXPECT_THROW(LineStopText(1, 11), ERangeError);
  EXPECT_THROW(LineStopText(7, 1), ERangeError);
  EXPECT_THROW(LineStopCodes(0), ERangeError);
}

TEST(TransportTables, LineKindsTicketsAndPasses) {
  for (int32_t line = 1; line <= 6; ++line) {
    EXPECT_EQ(TicketItemId(line), 38000 + line);
    EXPECT_EQ(IsFerryLine(line), line >= 5);
    EXPECT_EQ(LineKind(line), line >= 5 ? TTransportLineKind::Ferry : TTransportLineKind::Carriage);
  }
  EXPECT_FALSE(IsFerryLine(7));
  EXPECT_THROW(LineKind(0), ERangeError);
  EXPECT_THROW(TicketItemId(7), ERangeError);
  EXPECT_FALSE(IsPassItem(38100));
  EXPECT_TRUE(IsPassItem(38101));
  EXPECT_TRUE(IsPassItem(38105));
  EXPECT_FALSE(IsPassItem(38106));
  EXPECT_EQ(TicketKindNames[0], GB("个人票"));
  EXPECT_EQ(TicketKindNames[1], GB("七人团体票"));
}

TEST(TransportTables, LinesSoldAtAStation) {
  using Lines = std::vector<int32_t>;
  EXPECT_EQ(LinesOfferedAt(2), (Lines{1, 2}));
  EXPECT_EQ(LinesOfferedAt(5), (Lines{1, 2}));
  EXPECT_EQ(LinesOfferedAt(14), (Lines{5, 6}));
  EXPECT_EQ(LinesOfferedAt(15), (Lines{6}));
  EXPECT_EQ(LinesOfferedAt(16), (Lines{5}));
  for (int32_t code : {1, 3, 7, 13, 17, 19}) EXPECT_EQ(LinesOfferedAt(code), (Lines{1, 2, 3, 4}));
}

TEST(TransportTables, TicketAttributeWordPacksFromPersonsAndTo) {
  struct TCase {
    int32_t from, persons, to;
    uint16_t word;
  };
  constexpr TCase kCases[] = {
      {1, 1, 3, 0x1908},    // boarding 1, one person, alighting 3
      {4, 7, 8, 0x4720},    // a group ticket
      {31, 7, 31, 0xFFF8},  // every field full; bits 0-2 stay clear
      {0, 0, 0, 0x0000},
  };
  for (const TCase& c : kCases) {
    EXPECT_EQ(TicketAttributeWord(c.from, c.persons, c.to), c.word);
    const TTicketTrip trip = TicketTripOfWord(c.word);
    EXPECT_EQ(trip.from, c.from);
    EXPECT_EQ(trip.persons, c.persons);
    EXPECT_EQ(trip.to, c.to);
  }
  // The unused low bits do not leak into the fields.
  const TTicketTrip trip = TicketTripOfWord(0x1908 | 0x7);
  EXPECT_EQ(trip.from, 1);
  EXPECT_EQ(trip.persons, 1);
  EXPECT_EQ(trip.to, 3);
  // Values wider than their bits are masked, never spilling into the next field.
  EXPECT_EQ(TicketAttributeWord(32, 8, 0), 0);
}

}  // namespace
