// Bodies of message 50 for the choice pop-up and the famous-clan battle windows.
#include "support/battle_choice_bodies.h"

// These writers build the bodies from a sub-code and chained appends, and the table body reuses
// the bytes of the single slot record made here. Lists carry no count, so a reader has to take
// records up to the end of the body. The ranking answers share sub-code 86 and are told apart by
// the kind byte after it.
std::string FamousSlotRecordBytes(const TFamousSlotRecord& record) {
  return TFamilyBody::Plain()
      .Byte(record.slot)
      .Long(record.opener)
      .Byte(record.camps[0])
      .Byte(record.camps[1])
      .Byte(record.camps[2])
      .Byte(record.started)
      .Bytes();
}

TFamilyBody FamousSlotTableBody(const std::vector<TFamousSlotRecord>& records) {
  TFamilyBody body(31);
  for (const TFamousSlotRecord& record : records) body.Raw(FamousSlotRecordBytes(record));
  return body;
}

TFamilyBody FamousOpenedBody(uint8_t kind, uint8_t slot, uint16_t seconds) {
  TFamilyBody body(32);
  body.Byte(kind);
  // Slot and seconds given with another kind are left out: kind 2 with slot 5 and 60 seconds still
  // gives just the sub-code and the 2.
  if (kind == 1) body.Byte(slot).Word(seconds);
  return body;
}

TFamilyBody FamousCampsBody(uint8_t slot, uint16_t seconds,
                            const std::vector<std::pair<int32_t, uint8_t>>& members) {
  TFamilyBody body(33);
  body.Byte(slot).Word(seconds);
  // Each member adds 5 bytes, the id and then the camp.
  for (const auto& [id, camp] : members) body.Long(id).Byte(camp);
  return body;
}

TFamilyBody FamousJoinedBody(uint8_t kind, int32_t id, uint8_t camp) {
  TFamilyBody body(34);
  body.Byte(kind);
  // As in FamousOpenedBody, the further fields belong to kind 1 alone.
  if (kind == 1) body.Long(id).Byte(camp);
  return body;
}

TFamilyBody FamousLeftBody(int32_t id) {
  return std::move(TFamilyBody(35).Long(id));
}

TFamilyBody FamousBattlefieldBody(uint16_t scene) {
  return std::move(TFamilyBody(36).Word(scene));
}

TFamilyBody FamousClosedBody() {
  return TFamilyBody(37);
}

TFamilyBody SpoilsMoneyBody(uint16_t money) {
  return std::move(TFamilyBody(39).Word(money));
}

TFamilyBody RankingNextMatchBody(double days, const std::string& opponent) {
  // The opponent is the last field and runs to the end without a length, unlike the counted lines
  // of kinds 2 and 3.
  return std::move(TFamilyBody(86).Byte(1).Double(days).Text(opponent));
}

TFamilyBody RankingBestEightBody(const std::vector<std::string>& lines) {
  TFamilyBody body(86);
  body.Byte(2);
  for (const std::string& line : lines) body.Counted(line);
  return body;
}

TFamilyBody RankingEditionBody(uint16_t held, uint16_t queried, const std::vector<std::string>& lines) {
  TFamilyBody body(86);
  // The held edition precedes the queried one; both are 16-bit, so swapping them would still give
  // a body of the right size.
  body.Byte(3).Word(held).Word(queried);
  for (const std::string& line : lines) body.Counted(line);
  return body;
}
