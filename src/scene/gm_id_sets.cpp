// The person-id sets of the game master's keys. Staff characters have person ids in 71..400 (the ids
// that are refused some player actions); the game masters proper hold 71..99, of them 71..79 the
// senior ones (also kept in the prison log) and 90..99 the technical staff; 100..120 are the
// referees, who watch and record battles.
#include "scene/gm_id_sets.h"

namespace {

struct TIdRange {
  int32_t first;
  int32_t last;
};

constexpr TIdRange kGameMasters{71, 99};
constexpr TIdRange kSeniorGameMasters{71, 79};
constexpr TIdRange kTechnicalStaff{90, 99};
constexpr TIdRange kReferees{100, 120};

TIdRange RangeOf(TGmIdSet set) {
  switch (set) {
    case TGmIdSet::ANarrow:
      return kSeniorGameMasters;
    case TGmIdSet::AUpper:
      return kTechnicalStaff;
    case TGmIdSet::C:
    case TGmIdSet::F:
      return kReferees;
    case TGmIdSet::A:
    case TGmIdSet::B:
    case TGmIdSet::D:
    case TGmIdSet::E:
      break;
  }
  return kGameMasters;
}

}  // namespace

bool InGmIdSet(TGmIdSet set, int32_t personId) {
  const TIdRange range = RangeOf(set);
  return personId >= range.first && personId <= range.last;
}
