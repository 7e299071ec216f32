/*
 * Builds each body by chaining writes on a TFamilyBody that is constructed with the sub-code. The
 * wedding record is made separately as plain bytes and added with Raw to both the booking grid and
 * the card, so a layout change here reaches both.
 */
#include "support/marriage_bodies.h"

std::string WeddingRecordBytes(const TWeddingRecordFields& record) {
  TFamilyBody bytes = TFamilyBody::Plain();
  bytes.Long(record.time).Short(record.name, 16, record.nameLength);
  // Each prize takes 5 bytes, which completes the record: 4 + 17 + 3 * 5 = 36.
  for (uint16_t prize : record.prizes) bytes.Word(prize).Zeros(3);
  return bytes.Bytes();
}

TFamilyBody WeddingBookingBody(uint8_t subCode, int32_t baseTime,
                               const std::vector<TWeddingBookingFields>& entries) {
  TFamilyBody body(subCode);
  body.Long(baseTime);
  // No entry count is written; each entry simply adds 1 + 36 = 37 bytes.
  for (const TWeddingBookingFields& entry : entries)
    body.Byte(entry.slot).Raw(WeddingRecordBytes(entry.record));
  return body;
}

TFamilyBody WeddingBookedBody(uint16_t result) {
  return TFamilyBody(2).Word(result);
}

TFamilyBody WeddingPrizeResultBody(uint8_t result) {
  return TFamilyBody(3).Byte(result);
}

TFamilyBody InvitationReportBody(uint8_t result, const std::vector<std::string>& names) {
  TFamilyBody body(4);
  body.Byte(result);
  // The names follow the result directly, with no count before them.
  for (const std::string& name : names) body.Counted(name);
  return body;
}

TFamilyBody ProposalBody(int32_t proposerId) {
  return TFamilyBody(5).Long(proposerId);
}

TFamilyBody InvitationArrivedBody(int32_t senderId) {
  return TFamilyBody(8).Long(senderId).Word(0).Word(0);
}

TFamilyBody WeddingPrizeListBody(const std::vector<TWeddingPrizeFields>& prizes) {
  TFamilyBody body(9);
  for (const TWeddingPrizeFields& prize : prizes)
    body.Word(prize.item).Word(prize.attribute).Byte(prize.uses);
  return body;
}

TFamilyBody InvitationCardBody(const TWeddingRecordFields& record) {
  return TFamilyBody(10).Raw(WeddingRecordBytes(record));
}
