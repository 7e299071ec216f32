// Client battle messages of the battle's start and end: the host of the non-player fighters describes
// the field (217 escape cells, 210 battle number and grid size, 218 roster, 219 scene byte), a watcher
// announces itself (238), and the outcome judge reports the result (229, 230).
#include <string>

#include "battle/battle_fields.h"
#include "battle/battle_sender.h"
#include "battle/client_report_messages.h"
#include "battle/field_setup.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/random_numbers.h"

// 217: w battle number, b check value, then (row, column) byte pairs of the escape cells, column by
// column.
std::optional<std::string> EscapeCellsReport(TQM_Fight& fight) {
  if (fight.WarKind == 14 && fight.BattleId == 1739700) return std::nullopt;
  const uint16_t number = BattleSurroundings().DirectorBattleNumber();
  std::string payload = BattleWordToBytes(number) + BattleByteToBytes(BattleCheckValue(217, {number}));
  for (int32_t x = 0; x <= fight.GridSize; ++x)
    for (int32_t y = 0; y <= fight.GridSize; ++y) {
      const Occupancy& cell = fight.OccupancyAt(y, x);
      if (cell.InField && cell.EscapeCell == 1 && StartCellAllowed(fight, y, x))
        payload += BattleByteToBytes(static_cast<uint32_t>(y)) + BattleByteToBytes(static_cast<uint32_t>(x));
    }
  return payload;
}

uint8_t ResultVerdict(uint8_t code, int32_t resultCode) {
  const bool won = code == 229;
  switch (resultCode % 10) {
    case 1:
      return won ? 0 : 2;
    case 2:
      return won ? 1 : 0;
    case 3:
      return won ? static_cast<uint8_t>(4 + Random(4)) : 0;
    case 6:
      return won ? 0 : 1;
    default:
      return static_cast<uint8_t>(won ? 4 + Random(4) : 3 + Random(4));
  }
}

// 229 and 230: b masked verdict, d sequence number, b check value. Outside sparring some verdicts make
// the scene's event pack start over; in sparring 230 never reports verdict 2.
std::optional<std::string> ResultReport(TQM_Fight& fight, uint8_t code) {
  uint8_t verdict = ResultVerdict(code, fight.ResultCode);
  const bool spar = fight.SparMode() == 1;
  const uint8_t resetting = code == 229 ? 0 : 1;
  if (verdict == resetting && !spar) BattleSurroundings().ResetSceneEventPack();
  if (code == 230 && spar && verdict == 2) verdict = 0;
  const BattleWireMasks masks = CurrentBattleWireMasks();
  const uint32_t sequence = NextBattleSequence();
  const uint8_t check = BattleCheckValue(code, {verdict, sequence});
  return BattleByteToBytes(MaskBattleVerdict(verdict, masks)) +
         BattleIntToBytes(static_cast<int32_t>(sequence)) + BattleByteToBytes(check);
}
