// The client battle messages that report where a fighter stands (227) and where it looks (231), for
// the own fighter (variant 0) or a camp-2 fighter this client steers (variant 1, `value` its slot).
#include <string>

#include "battle/battle_fields.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "battle/position_reports.h"
#include "common/errors.h"

namespace {

// Battle kinds in which nobody reports a placement.
bool PlacementUnreported(uint8_t warKind) {
  switch (warKind) {
    case kWarKindHeroBattle:
    case 23:
    case 24:
    case 25:
    case 26:
    case 28:
    case 31:
      return true;
    default:
      return false;
  }
}

const Human* ReportedFighter(const TQM_Fight& fight, uint8_t variant, int32_t value) {
  if (variant == 0) return &fight.CampOne[0];
  if (variant != 1) return nullptr;
  CheckRange(value, 0, TQM_Fight::kCampSize - 1);
  return &fight.CampTwo[static_cast<size_t>(value)];
}

}  // namespace

// 227: d id, b row, b column, b facing, b check value. The own fighter gives its cell; a camp-2 fighter
// the cell it is heading for, masked on the wire. The check value covers the plain fields.
std::optional<std::string> PlacementReport(TQM_Fight& fight, uint8_t variant, int32_t value) {
  if (fight.ViewMode == 6 || PlacementUnreported(fight.WarKind)) return std::nullopt;
  const Human* fighter = ReportedFighter(fight, variant, value);
  if (fighter == nullptr) return std::nullopt;
  const bool own = variant == 0;
  const uint8_t row = own ? fighter->CellY : fighter->MoveCellY;
  const uint8_t column = own ? fighter->CellX : fighter->MoveCellX;
  const BattleWireMasks masks = own ? BattleWireMasks{} : CurrentBattleWireMasks();
  const uint8_t check =
      BattleCheckValue(227, {static_cast<uint32_t>(fighter->Id), row, column, fighter->Facing});
  return BattleIntToBytes(fighter->Id) + BattleByteToBytes(MaskBattleRow(row, masks)) +
         BattleByteToBytes(MaskBattleColumn(column, masks)) + BattleByteToBytes(fighter->Facing) +
         BattleByteToBytes(check);
}

// 231: d id, b facing; no check value.
std::optional<std::string> FacingReport(TQM_Fight& fight, uint8_t variant, int32_t value) {
  const Human* fighter = ReportedFighter(fight, variant, value);
  if (fighter == nullptr) return std::nullopt;
  return BattleIntToBytes(fighter->Id) + BattleByteToBytes(fighter->Facing);
}
