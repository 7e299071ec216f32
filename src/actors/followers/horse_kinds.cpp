// The horse kind table (names, stamina and figures of the six kinds) and the horse's kind and ridden state.
#include <cstdint>
#include <string>

#include "actors/followers/horse.h"
#include "common/errors.h"
#include "common/format.h"

namespace {

struct THorseKind {
  int32_t stamina;
  int32_t figure;
};

// Kinds 0..5; another kind is out of the table's range.
const THorseKind& HorseKindOf(int32_t kind) {
  static constexpr THorseKind kKinds[] = {{1400, 20581}, {800, 20582},  {1000, 20583},
                                          {1200, 20584}, {1400, 20585}, {1600, 20586}};
  if (kind < 0 || kind > 5) throw ERangeError();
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

int32_t HorseFigureOfKind(int32_t kind) {
  return kind >= 0 && kind <= 5 ? HorseKindOf(kind).figure : 0;
}

void Tqo_Horse::SetKind(int32_t kind) {
  const THorseKind& row = HorseKindOf(kind);
  Kind = kind;
  Name = HorseKindName(kind);
  Stamina = MaxStamina = row.stamina;
  Figure = row.figure;
}

void Tqo_Horse::SetRidden() { State = kHorseRidden; }
