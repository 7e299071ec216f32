// The horse kind table (names, stamina, figures and life spans of the six kinds) and the horse's kind.
#include <cstdint>
#include <string>

#include "actors/followers/horse.h"
#include "common/errors.h"
#include "common/format.h"

namespace {

// Turns a kind number into a horse's properties: the rows in HorseKindOf and the names in
// HorseKindName are both picked by the kind itself. The free functions test the range first and
// answer an empty name or 0 for an unknown kind, while Tqo_Horse::SetKind goes straight to the
// table, which throws ERangeError. A further kind needs a row, a name and a wider IsHorseKind
// together.
struct THorseKind {
  int32_t stamina;
  int32_t figure;
  int32_t lifeSpan;
};

// Kinds 0..5; another kind is out of the table's range.
const THorseKind& HorseKindOf(int32_t kind) {
  static constexpr THorseKind kKinds[] = {{1400, 20581, 34560},    {800, 20582, 51840},
                                          {1000, 20583, 69120},    {1200, 20584, 86400},
                                          {1400, 20585, 20000000}, {1600, 20586, 103680}};
  if (!IsHorseKind(kind)) throw ERangeError();
  return kKinds[kind];
}

const std::string& HorseKindName(int32_t kind) {
  switch (kind) {
    case 0:
      return GB("汗血宝马");
    case 1:
      return GB("流云马");
    case 2:
      return GB("乌孙马");
    case 3:
      return GB("黄鬃马");
    case 4:
      return GB("飞影马");
    default:
      return GB("大宛马");
  }
}

}  // namespace

bool IsHorseKind(int32_t kind) {
  return kind >= 0 && kind <= 5;
}

std::string HorseKindNameOf(int32_t kind) {
  if (!IsHorseKind(kind)) return {};
  return HorseKindName(kind);
}

int32_t HorseFigureOfKind(int32_t kind) {
  return IsHorseKind(kind) ? HorseKindOf(kind).figure : 0;
}

int32_t HorseLifeSpanOfKind(int32_t kind) {
  return IsHorseKind(kind) ? HorseKindOf(kind).lifeSpan : 0;
}

void Tqo_Horse::SetKind(int32_t kind) {
  // The row is fetched before any field is written, so an unknown kind throws and leaves the horse
  // as it was.
  const THorseKind& row = HorseKindOf(kind);
  Kind = kind;
  Name = HorseKindName(kind);
  Stamina = MaxStamina = row.stamina;
  Figure = row.figure;
}
