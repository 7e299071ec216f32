// Bodies of the sea headquarters' messages 194/2-5 and 188/82-90.
#include "support/sea_hq_bodies.h"

namespace {

// Builds message bodies by opening a TFamilyBody with the sub-code and appending the fields in
// wire order. The list builders write one record after another and add no count of their own, so
// an empty list leaves only what the constructor put there. Two sub-codes with the same (ship,
// byte) record share one helper, so a change to that record reaches both.
TFamilyBody ShipByteRecords(uint8_t subCode, const std::vector<TZoneShipByteFixture>& ships) {
  TFamilyBody body(subCode);
  for (const TZoneShipByteFixture& ship : ships) body.Long(ship.ship).Byte(ship.value);
  return body;
}

}  // namespace

TFamilyBody HallDevicesBody(const std::vector<TDepotDeviceFixture>& devices) {
  TFamilyBody body(2);
  // The three zeros keep the count at its offset: 2 + 3 + 2 = 7 bytes a record.
  for (const TDepotDeviceFixture& device : devices) body.Word(device.item).Zeros(3).Word(device.count);
  return body;
}

TFamilyBody HallLayoutBody(uint8_t action, uint16_t number) {
  TFamilyBody body(3);
  // The zero byte separates action and number; without it the number would move one byte forward.
  body.Byte(action).Byte(0).Word(number);
  return body;
}

TFamilyBody HallBeastBody(uint8_t level, int32_t feedValue, int32_t third) {
  TFamilyBody body(4);
  body.Byte(level).Long(feedValue).Long(third);
  return body;
}

TFamilyBody HallContributionBody(int32_t amount) {
  TFamilyBody body(5);
  body.Long(amount);
  return body;
}

TFamilyBody ZoneCannonFireBody(const std::vector<TZoneShotFixture>& shots) {
  TFamilyBody body(82);
  for (const TZoneShotFixture& shot : shots) body.Word(shot.shooter).Word(shot.x).Word(shot.y);
  return body;
}

TFamilyBody ZoneImpactsBody(const std::vector<TZoneImpactFixture>& impacts) {
  TFamilyBody body(83);
  // Same fields as a shot of 82 plus a closing shell byte, so the two record lengths differ and
  // the loops can't be shared.
  for (const TZoneImpactFixture& impact : impacts)
    body.Word(impact.shooter).Word(impact.x).Word(impact.y).Byte(impact.shell);
  return body;
}

TFamilyBody ZoneDurabilityBody(const std::vector<TZoneDurabilityFixture>& facilities) {
  TFamilyBody body(84);
  for (const TZoneDurabilityFixture& facility : facilities)
    body.Word(facility.facility).Long(facility.hitPoints);
  return body;
}

TFamilyBody ZoneDestroyedBody(uint16_t facility) {
  TFamilyBody body(85);
  body.Word(facility);
  return body;
}

TFamilyBody ZoneSidesBody(const std::vector<TZoneShipByteFixture>& ships) {
  return ShipByteRecords(86, ships);
}

TFamilyBody ZoneFortFlagsBody(const std::vector<TZoneShipByteFixture>& ships) {
  // Same record as 86; only the sub-code tells flags from sides.
  return ShipByteRecords(88, ships);
}

TFamilyBody ZoneFortAnswerBody(uint8_t result) {
  TFamilyBody body(87);
  body.Byte(result);
  return body;
}

TFamilyBody ZoneBombardBody(uint16_t x, uint16_t y) {
  TFamilyBody body(89);
  body.Word(x).Word(y);
  return body;
}

TFamilyBody ZoneScoreBody(int32_t score) {
  TFamilyBody body(90);
  body.Long(score);
  return body;
}
