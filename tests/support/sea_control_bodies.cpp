// Bodies of message 186 for the ship control window's crew model.
#include "support/sea_control_bodies.h"

namespace {

// Builds message bodies by starting a TFamilyBody from a sub-code and appending fields in a fixed
// order, so the order of the chained calls is the layout itself. Bodies that open with a person id
// or hold a single flag share two small helpers, and the supply lists share a third. Nothing is
// kept between calls; each function returns a fresh body by value, to which a caller can append
// more.
TFamilyBody PersonBody(uint8_t subCode, int32_t personId) {
  TFamilyBody body(subCode);
  body.Long(personId);
  return body;
}

TFamilyBody FlagBody(uint8_t subCode, uint8_t flag) {
  TFamilyBody body(subCode);
  body.Byte(flag);
  return body;
}

// Appends to the caller's body, one Byte and one Word per record, with no count in front. Order
// and duplicates are kept, an empty list adds nothing, and an index outside 1 to 8 is written as
// given.
void AddSupplies(TFamilyBody& body, const std::vector<SupplyRecordFixture>& records) {
  for (const SupplyRecordFixture& record : records) body.Byte(record.index).Word(record.value);
}

}  // namespace

TFamilyBody CrewInviteAnswerBody(int32_t personId, uint8_t answer) {
  TFamilyBody body = PersonBody(16, personId);
  body.Byte(answer);
  return body;
}

TFamilyBody CrewBoardsBody(int32_t personId) {
  return PersonBody(18, personId);
}

TFamilyBody CrewLeavesBody(int32_t personId) {
  return PersonBody(19, personId);
}

TFamilyBody OwnLeavesShipBody() {
  return TFamilyBody(26);
}

// The id comes before the job here: result 1 with the pair (7, 2) appends Byte 1, Long 7, Byte 2.
TFamilyBody CrewJobsBody(uint8_t result, const std::vector<std::pair<int32_t, uint8_t>>& jobs) {
  TFamilyBody body(20);
  body.Byte(result);
  for (const auto& [id, job] : jobs) body.Long(id).Byte(job);
  return body;
}

// The caller picks the sub-code, which is not checked; the zero Long is there whichever one it is.
TFamilyBody CrewIgnoredBody(uint8_t subCode) {
  TFamilyBody body(subCode);
  body.Long(0);
  return body;
}

TFamilyBody ShipCourseBody(uint16_t course, uint16_t x, uint16_t y, uint8_t facing) {
  TFamilyBody body(23);
  body.Word(course).Word(x).Word(y).Byte(facing);
  return body;
}

TFamilyBody MastAngleBody(uint8_t mast, uint16_t angle) {
  TFamilyBody body(24);
  body.Byte(mast).Word(angle);
  return body;
}

TFamilyBody VoyageBody(uint8_t flag) {
  return FlagBody(25, flag);
}

TFamilyBody CrewAboardBody(const std::vector<int32_t>& ids) {
  TFamilyBody body(31);
  for (const int32_t id : ids) body.Long(id);
  return body;
}

// The reverse of the record order in CrewJobsBody: the pair (2, 7) appends Byte 2, then Long 7.
// Swapping the two calls would change the field widths' order as well as the values.
TFamilyBody CrewSlotJobsBody(const std::vector<std::pair<uint8_t, int32_t>>& jobs) {
  TFamilyBody body(32);
  for (const auto& [job, id] : jobs) body.Byte(job).Long(id);
  return body;
}

TFamilyBody SuppliesBody(const std::vector<SupplyRecordFixture>& records) {
  TFamilyBody body(33);
  AddSupplies(body, records);
  return body;
}

TFamilyBody SuppliesBoughtBody(int32_t money, const std::vector<SupplyRecordFixture>& records) {
  TFamilyBody body(41);
  body.Long(money);
  AddSupplies(body, records);
  return body;
}

TFamilyBody ShipRepairedByBody(int32_t personId, uint16_t durability) {
  TFamilyBody body = PersonBody(43, personId);
  body.Word(durability);
  return body;
}

TFamilyBody GunReloadBody(uint8_t gun, uint8_t timeCode) {
  TFamilyBody body(50);
  body.Byte(gun).Byte(timeCode);
  return body;
}

TFamilyBody WindBody(uint16_t angle) {
  TFamilyBody body(61);
  body.Word(angle);
  return body;
}

TFamilyBody AnchorFlagBody(uint8_t flag) {
  return FlagBody(70, flag);
}

TFamilyBody SailsFlagBody(uint8_t flag) {
  return FlagBody(71, flag);
}

TFamilyBody RowingFlagBody(uint8_t flag) {
  return FlagBody(72, flag);
}

TFamilyBody AidSupplyBody(const std::vector<SupplyRecordFixture>& records) {
  TFamilyBody body(73);
  AddSupplies(body, records);
  return body;
}

TFamilyBody ShipStatusBody(uint16_t provisions, uint16_t sailors, uint8_t readout, uint16_t durability) {
  TFamilyBody body(74);
  body.Word(provisions).Word(sailors).Byte(readout).Word(durability);
  return body;
}

// The array type fixes the number of counts at six, so zeros are written too and a count's place
// alone tells which one it is.
TFamilyBody AmmunitionBody(const std::array<uint16_t, 6>& counts) {
  TFamilyBody body(76);
  for (const uint16_t count : counts) body.Word(count);
  return body;
}

TFamilyBody DeckPointBody(int32_t personId, uint16_t x, uint16_t y) {
  TFamilyBody body = PersonBody(81, personId);
  body.Word(x).Word(y);
  return body;
}
