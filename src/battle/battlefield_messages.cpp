// The server's messages on the battlefield objects of war kind 8: their sides and hit levels (250) and
// the hits they take (251). A destroyed wall or machine frees the cells it blocked.
#include "battle/battlefield_messages.h"

#include <string>

#include "battle/battlefield_objects.h"
#include "battle/fight_state.h"
#include "battle/receiver_shared.h"
#include "common/errors.h"
#include "scene/npc_data.h"

namespace {

constexpr uint8_t kFreeStep = 1;

// The object an id names; an id whose slot lies outside the objects (negative ids too) ends the message.
BattlefieldObject& ObjectOfId(TQM_Fight& fight, int32_t id) {
  const int32_t slot = (id % kBattlefieldObjectIdBase) / 100000;
  CheckRange(slot, 0, kBattlefieldObjectSlots - 1);
  return fight.BattlefieldObjects[static_cast<size_t>(slot)];
}

int32_t MaxLifeOfDefinition(int32_t index) {
  CheckRange(index, 0, kNpcTableRecords - 1);
  return NpcMainTable.Records[static_cast<size_t>(index)].maxLife;
}

}  // namespace

// 250: records of d object id, b side, b hit level. The object of the id's slot is taken whatever id
// it carries.
void BattlefieldObjectsSet(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  for (size_t k = 0; k < bytes.Size() / 6; ++k) {
    BattlefieldObject& o = ObjectOfId(fight, bytes.Int(6 * k));
    o.InUse = 1;
    o.Side = bytes.Byte(6 * k + 4);
    o.HitLevel = bytes.Byte(6 * k + 5);
    // The server tells what stands; the cells stay as they are.
    o.State = o.HitLevel <= 0 ? 2 : 0;
  }
  fight.CellFlagsDirty = 1;
}

// 251: records of d object id, b hit level. Only an object in use with exactly that id is hit.
void BattlefieldObjectHits(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  for (size_t k = 0; k < bytes.Size() / 5; ++k) {
    const int32_t id = bytes.Int(5 * k);
    BattlefieldObject& o = ObjectOfId(fight, id);
    if (!o.InUse || o.ObjectId != id) continue;
    const int32_t level = bytes.Byte(5 * k + 4);
    if (MaxLifeOfDefinition(o.DefIndex) / 2 >= level) o.State = 1;
    o.HitLevel = level;
    if (o.HitLevel > 0) continue;
    o.State = 2;
    if (o.ElementKind == 107) fight.Kind107Destroyed = 1;
    // Objects of element kinds 100..199 leave their cells as they are.
    if (o.ElementKind != 107 && (o.ElementKind < 100 || o.ElementKind > 199))
      SetRectangleStepCost(fight, o.AnchorRow, o.AnchorColumn, o.Columns, o.Rows, kFreeStep);
  }
}
