// The texts of the public transport lines' stops.
#include "common/transport_stops.h"

#include "platform/exceptions.h"

// The carriage stations of lines 1 and 2 are spaced out with blanks between the characters.
constinit const TextTable<1, 10> LineStops1{"京 城 站", "扬 州 站", "衡 山 站", "大 理 站", "苗族市集",
                                            "西 夏 站", "回族市集", "华 山 站", "外国市集", "京 城 站"};
constinit const TextTable<1, 10> LineStops2{"京 城 站", "外国市集", "华 山 站", "回族市集", "西 夏 站",
                                            "苗族市集", "大 理 站", "衡 山 站", "扬 州 站", "京 城 站"};
constinit const TextTable<1, 12> LineStops3{"西夏站",   "迷踪林站", "青石洞站",   "大理站",
                                            "白石洞站", "云岩洞站", "扬州山洞站", "扬州站",
                                            "京城站",   "寒水洞站", "雁门马洞站", "西夏站"};
constinit const TextTable<1, 12> LineStops4{"西夏站", "雁门马洞站", "寒水洞站", "京城站",
                                            "扬州站", "扬州山洞站", "云岩洞站", "白石洞站",
                                            "大理站", "青石洞站",   "迷踪林站", "西夏站"};
constinit const TextTable<1, 3> LineStops5{"扬州港", "艋舯港", "扬州港"};
constinit const TextTable<1, 3> LineStops6{"扬州港", "赤嵌港", "扬州港"};

// The result refers to the table's own entry. Only the line is checked here; the position goes
// straight to the table's index operator.
const std::string& LineStopText(int32_t line, int32_t position) {
  switch (line) {
    case 1:
      return LineStops1[position];
    case 2:
      return LineStops2[position];
    case 3:
      return LineStops3[position];
    case 4:
      return LineStops4[position];
    case 5:
      return LineStops5[position];
    case 6:
      return LineStops6[position];
    default:
      throw ERangeError();
  }
}

std::string LineStopTextOrEmpty(int32_t line, int32_t position) {
  // Taken from the tables' own upper bounds, so the limits follow a table that grows.
  constexpr int32_t kStopCounts[] = {decltype(LineStops1)::High(), decltype(LineStops2)::High(),
                                     decltype(LineStops3)::High(), decltype(LineStops4)::High(),
                                     decltype(LineStops5)::High(), decltype(LineStops6)::High()};
  if (line < 1 || line > 6 || position < 1 || position > kStopCounts[line - 1]) return {};
  return LineStopText(line, position);
}
