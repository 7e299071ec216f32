// The fixed tables of the public transport lines and stations, and the lookups on them.
#include "features/transport/transport_tables.h"

#include <array>

#include "platform/exceptions.h"

constinit const TextTable<0, 6> LineNames{"京华上行线", "京衡下行线", "西雁下行线",
                                          "西高上行线", "扬州艋舯线", "扬州赤嵌线"};

// Stations 6 (the maze), 7, 8, 11 and 13 (the caves) carry names of our own; 11 and 13 are written
// without "站" here, as "扬州山洞" is.
constinit const TextTable<0, 19> StationNames{"京城站",   "衡山站",   "大理站",   "西夏站",     "华山站",
                                              "迷踪林站", "青石洞站", "白石洞站", "雁门马洞站", "扬州",
                                              "云岩洞",   "扬州山洞", "寒水洞",   "扬州港",     "赤嵌港",
                                              "艋舯港",   "外国市集", "苗族市集", "回族市集"};

constinit const TextTable<0, 2> TicketKindNames{"个人票", "七人团体票"};

namespace {

// The station codes of each line's stops, in travel order.
constexpr std::array<uint8_t, 10> kLine1Codes{1, 10, 2, 3, 18, 4, 19, 5, 17, 1};
constexpr std::array<uint8_t, 10> kLine2Codes{1, 17, 5, 19, 4, 18, 3, 2, 10, 1};
constexpr std::array<uint8_t, 12> kLine3Codes{4, 6, 7, 3, 8, 11, 12, 10, 1, 13, 9, 4};
constexpr std::array<uint8_t, 12> kLine4Codes{4, 9, 13, 1, 10, 12, 11, 8, 3, 7, 6, 4};
// The ferry lists return to their starting port, so code 14 stands at positions 1 and 3.
constexpr std::array<uint8_t, 3> kLine5Codes{14, 16, 14};
constexpr std::array<uint8_t, 3> kLine6Codes{14, 15, 14};

void CheckLine(int32_t line) {
  if (!IsTransportLine(line)) throw ERangeError();
}

}  // namespace

bool IsTransportLine(int32_t line) {
  return line >= 1 && line <= kTransportLineCount;
}

bool IsTransportStation(int32_t code) {
  return code >= 1 && code <= kTransportStationCount;
}

TTransportLineKind LineKind(int32_t line) {
  CheckLine(line);
  // The single comparison is enough because CheckLine has already limited the line to 1..6.
  return line >= 5 ? TTransportLineKind::Ferry : TTransportLineKind::Carriage;
}

bool IsFerryLine(int32_t line) {
  // The range test comes first so that a line such as 0 or 7 answers false instead of making
  // LineKind throw.
  return IsTransportLine(line) && LineKind(line) == TTransportLineKind::Ferry;
}

int32_t TicketItemId(int32_t line) {
  CheckLine(line);
  return kTicketItemBase + line;
}

bool IsPassItem(int32_t itemId) {
  return itemId >= kFirstPassItem && itemId <= kLastPassItem;
}

// The span points into the constant arrays above, which live as long as the program, so callers
// may keep it.
std::span<const uint8_t> LineStopCodes(int32_t line) {
  switch (line) {
    case 1:
      return kLine1Codes;
    case 2:
      return kLine2Codes;
    case 3:
      return kLine3Codes;
    case 4:
      return kLine4Codes;
    case 5:
      return kLine5Codes;
    case 6:
      return kLine6Codes;
    default:
      throw ERangeError();
  }
}

int32_t LineStopCount(int32_t line) {
  return static_cast<int32_t>(LineStopCodes(line).size());
}

int32_t StationPosition(int32_t line, int32_t code) {
  // Both values are tested before LineStopCodes, which would throw for an unknown line; here a bad
  // value gives 0.
  if (!IsTransportLine(line) || !IsTransportStation(code)) return 0;
  const std::span<const uint8_t> codes = LineStopCodes(line);
  for (size_t k = 0; k < codes.size(); ++k) {
    if (codes[k] == code) return static_cast<int32_t>(k) + 1;
  }
  return 0;
}

int32_t BoardingPosition(int32_t line, int32_t code) {
  if (IsFerryLine(line)) {
    if (code == kHomePortStation) return 1;
    if (code == kFarPortLine5Station || code == kFarPortLine6Station) return 2;
    return 0;
  }
  return StationPosition(line, code);
}

std::vector<int32_t> LinesOfferedAt(int32_t code) {
  switch (code) {
    case 2:
    case 5:
      return {1, 2};
    case kHomePortStation:
      return {5, 6};
    case kFarPortLine6Station:
      return {6};
    case kFarPortLine5Station:
      return {5};
    default:
      return {1, 2, 3, 4};
  }
}

uint16_t TicketAttributeWord(int32_t from, int32_t persons, int32_t to) {
  // From 3, persons 7 and to 5 give 24 + 1792 + 10240 = 12056. Masking before the shift keeps a
  // large value out of its neighbour's bits: from 33 is stored as 1.
  return static_cast<uint16_t>(((from & 31) << 3) | ((persons & 7) << 8) | ((to & 31) << 11));
}

TTicketTrip TicketTripOfWord(uint16_t word) {
  return {(word >> 3) & 31, (word >> 8) & 7, (word >> 11) & 31};
}
