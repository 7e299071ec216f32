// The pet shark bodies of message 172.
#include "support/game_shark_bodies.h"

// Builds the shark's own messages and those of its race by writing a sub-code and then the fields
// in message order. Builders that take the sub-code as a parameter serve several messages of one
// layout and do not check the code passed. The race table's record is made once as plain bytes and
// embedded by the list, single-table and seats messages, so a change to its layout reaches all
// three.
TFamilyBody SharkRecordBody(const TSharkRecordFields& fields) {
  TFamilyBody body(14);
  body.Raw(SharkRecordBytes(fields));
  return body;
}

TFamilyBody SharkTrainedBody(uint8_t subCode, uint16_t degree, uint8_t today, uint8_t points) {
  TFamilyBody body(subCode);
  body.Word(degree).Byte(today).Byte(points);
  return body;
}

TFamilyBody SharkSatietyBody(uint8_t satiety) {
  TFamilyBody body(16);
  body.Byte(satiety);
  return body;
}

TFamilyBody SharkFedBody(uint8_t satiety, double value) {
  TFamilyBody body(18);
  body.Byte(satiety).Double(value);
  return body;
}

TFamilyBody SharkGoneBody(uint8_t subCode) {
  return TFamilyBody(subCode);
}

TFamilyBody SharkNameBody(const std::string& name) {
  TFamilyBody body(20);
  body.Text(name);
  return body;
}

TFamilyBody SharkAttributesBody(uint8_t strength, uint8_t speed, uint8_t stamina, uint8_t burst,
                                uint8_t points) {
  TFamilyBody body(22);
  body.Byte(strength).Byte(speed).Byte(stamina).Byte(burst).Byte(points);
  return body;
}

TFamilyBody SharkItemResultBody(uint8_t result) {
  TFamilyBody body(38);
  body.Byte(result);
  return body;
}

TFamilyBody SharkValueBody(uint8_t subCode, double value) {
  TFamilyBody body(subCode);
  body.Double(value);
  return body;
}

// --- The race lobby and the race.

std::string SharkRaceTableBytes(const TSharkRaceTableFields& fields) {
  // The record is embedded behind another body's sub-code, so it must not bring one of its own.
  // Its fields add up to 2 + 1 + 4 + 1 + 1 + 1 + 4 = 14 bytes.
  TFamilyBody record = TFamilyBody::Plain();
  record.Word(fields.number).Byte(fields.racing).Long(fields.hostId).Byte(fields.players).Byte(fields.limit);
  record.Byte(fields.stakeKind).Long(fields.stake);
  return record.Bytes();
}

TFamilyBody SharkRaceListBody(uint16_t count, const std::vector<TSharkRaceTableFields>& tables) {
  TFamilyBody body(23);
  // The count is the caller's and is not compared with tables.size(), so a test can announce more
  // or fewer records than follow.
  body.Word(count);
  for (const auto& table : tables) body.Raw(SharkRaceTableBytes(table));
  return body;
}

TFamilyBody SharkRaceTableBody(const TSharkRaceTableFields& table) {
  TFamilyBody body(25);
  body.Raw(SharkRaceTableBytes(table));
  return body;
}

TFamilyBody SharkRaceSeatsBody(const TSharkRaceTableFields& table,
                               const std::vector<TSharkRaceSeatFields>& seats) {
  TFamilyBody body(29);
  body.Raw(SharkRaceTableBytes(table));
  // Exactly five seats are written: with two given, seats 2 to 4 take the default fields, and
  // entries past the fifth are left out.
  for (size_t seat = 0; seat < 5; ++seat) {
    const TSharkRaceSeatFields fields = seat < seats.size() ? seats[seat] : TSharkRaceSeatFields{};
    // The name is given a width of 16, and nameLength can claim another length, as the seed does
    // with 200 for a 16-letter name.
    body.Long(fields.playerId).Short(fields.sharkName, 16, fields.nameLength);
    body.Word(fields.wins).Word(fields.losses).Byte(fields.ready);
  }
  return body;
}

TFamilyBody SharkRaceNumberBody(uint8_t subCode, uint16_t number) {
  TFamilyBody body(subCode);
  body.Word(number);
  return body;
}

TFamilyBody SharkRaceBareBody(uint8_t subCode) {
  return TFamilyBody(subCode);
}

TFamilyBody SharkRaceStartBody(uint8_t kind1, uint8_t kind2, uint8_t kind3,
                               const std::vector<TSharkRacerFields>& racers) {
  TFamilyBody body(28);
  body.Byte(kind1).Byte(kind2).Byte(kind3);
  // No racer count is written, so the number of racers follows only from the body's length; an
  // empty list leaves the three kinds alone.
  for (const auto& racer : racers)
    body.Byte(racer.lane).Long(racer.roleId).Byte(racer.colour).Double(racer.speed);
  return body;
}

TFamilyBody SharkRaceProgressBody(const std::vector<TSharkProgressFields>& records) {
  TFamilyBody body(32);
  // The records again follow without a count, and the role id leads each one because a record
  // carries no lane.
  for (const auto& record : records)
    body.Long(record.roleId).Double(record.speed).Byte(record.segment).Word(record.distance);
  return body;
}

TFamilyBody SharkRaceResultBody(const std::vector<TSharkResultFields>& records) {
  TFamilyBody body(33);
  for (const auto& record : records) body.Long(record.roleId).Word(record.wins).Word(record.losses);
  return body;
}

TFamilyBody SharkRacerBody(uint8_t subCode, int32_t roleId) {
  TFamilyBody body(subCode);
  body.Long(roleId);
  return body;
}

// Both ids are plain Longs, so only their order tells the attacker from the victim.
TFamilyBody SharkRaceBiteBody(int32_t attacker, int32_t victim) {
  TFamilyBody body(37);
  body.Long(attacker).Long(victim);
  return body;
}
