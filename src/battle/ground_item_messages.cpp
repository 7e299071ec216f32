// Ground item messages of the battle: items put on cells of the grid (228) and the item of a cell taken
// by a person (232), announced on the notice ticker.
#include "battle/ground_item_messages.h"

#include <string>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/receiver_shared.h"
#include "battle/siege_objects.h"
#include "common/format.h"
#include "media/item_table_view.h"
#include "services/ticker.h"

namespace {

// The longest pick-up notice.
constexpr size_t kPickUpNoticeBytes = 68;

bool IsGuardianGodItem(uint16_t item) {
  return (item >= 40421 && item <= 40425) || (item >= 33731 && item <= 33733);
}

// "捡到" and the name of the item; an item whose definition record lies past the table is refused
// (ERangeError ends the message).
std::string PickedUpText(uint16_t item) {
  return (GB("捡到") + ItemNameOfRecord(ItemRecordOfNumber(item))).substr(0, kPickUpNoticeBytes);
}

}  // namespace

void SetCellItems(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  for (size_t k = 0; k < bytes.Size() / 4; ++k) {
    const uint8_t y = bytes.Byte(4 * k);
    const uint8_t x = bytes.Byte(4 * k + 1);
    const uint16_t item = bytes.Word(4 * k + 2);
    BattleCell& cell = fight.CellAt(y, x);
    const int32_t record = ItemRecordOfNumber(item);
    cell.ItemId = item;
    // The cell keeps the definition's byte at 173 as the item's kind on the ground.
    cell.ItemKind = ItemMaxUsesOfRecord(record);
    GroundItemPlaced(fight, y, x);
  }
  fight.CellItemsChanged = 1;
}

void PickUpItem(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  const int32_t id = bytes.Int(0);
  if (id >= kNpcIdBase) return;
  const int32_t i = CampOneIndexOfId(fight, id);
  if (i < 0) return;
  const uint8_t y = bytes.Byte(4);
  const uint8_t x = bytes.Byte(5);
  BattleCell& cell = fight.CellAt(y, x);
  if (fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign) {
    // In these kinds every pick-up is told, a guardian god with the name of who took it.
    if (IsGuardianGodItem(cell.ItemId))
      PostTicker(fight.CampOne[static_cast<size_t>(i)].Name.str() + " " + GB("捡到") + " " + GB("守护神"));
    else
      PostTicker(PickedUpText(cell.ItemId));
  } else if (fight.CampOne[static_cast<size_t>(i)].Id == fight.CampOne[0].Id) {
    PostTicker(PickedUpText(cell.ItemId));
  }
  GroundItemTaken(fight, y, x);
  cell.ItemId = 0;
  cell.ItemValue = 0;
}
