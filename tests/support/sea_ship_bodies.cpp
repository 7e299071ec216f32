// Bodies of message 186 for the ship manager's sub-codes.
#include "support/sea_ship_bodies.h"

// Writes ship message bodies field by field after their sub-code, so the order of the calls is the
// wire layout. Speeds travel as unsigned words with 30000 added, so 100 becomes 30100 and -100
// becomes 29900; values outside -30000 to 35535 would wrap. The two ship lists take the same
// fixture but write different fields of it.
TFamilyBody ShipMoveBody(int32_t id, int32_t speedX, int32_t speedY, uint16_t x, uint16_t y, uint16_t targetX,
                         uint16_t targetY, uint8_t direction) {
  TFamilyBody body(27);
  body.Long(id)
      .Word(static_cast<uint16_t>(speedX + 30000))
      .Word(static_cast<uint16_t>(speedY + 30000))
      .Word(0);
  body.Word(x).Word(y).Word(targetX).Word(targetY).Byte(direction);
  return body;
}

TFamilyBody BoardShipBody(int32_t id, uint8_t kind, const std::string& name,
                          const std::vector<ShipPartFixture>& parts) {
  TFamilyBody body(30);
  body.Long(id).Byte(kind).Counted(name);
  // No part count is written here; the parts simply run to the end of the body.
  for (const ShipPartFixture& part : parts) body.Byte(part.position).Byte(part.code).Byte(part.durability);
  return body;
}

TFamilyBody ShipDurabilityBody(int32_t id, uint16_t durability) {
  TFamilyBody body(53);
  body.Long(id).Word(durability);
  return body;
}

TFamilyBody ShipListBody(const std::vector<ListedShipFixture>& ships) {
  TFamilyBody body(60);
  // The maximum goes before the current durability: a ship with 500 and 200 at (1400, 1000) ends
  // in the words 500, 200, 1400, 1000.
  for (const ListedShipFixture& s : ships)
    body.Long(s.id).Byte(s.kind).Counted(s.name).Word(s.maxDurability).Word(s.durability).Word(s.x).Word(s.y);
  return body;
}

TFamilyBody ShipRemovedBody(int32_t id) {
  TFamilyBody body(62);
  body.Long(id);
  return body;
}

TFamilyBody ShipFlagBody(int32_t id, uint8_t flag) {
  TFamilyBody body(75);
  body.Long(id).Byte(flag);
  return body;
}

TFamilyBody ShipsSinkBody(const std::vector<ListedShipFixture>& ships) {
  TFamilyBody body(77);
  // Both durabilities are left out, and a zero byte closes each record after the point.
  for (const ListedShipFixture& s : ships)
    body.Long(s.id).Byte(s.kind).Counted(s.name).Word(s.x).Word(s.y).Byte(0);
  return body;
}

TFamilyBody BoardingFightBody(int32_t ownId, int32_t otherId) {
  TFamilyBody body(80);
  body.Long(ownId).Long(otherId);
  return body;
}
