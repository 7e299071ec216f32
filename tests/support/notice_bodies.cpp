// Bodies of message 93, the notice family.
#include "support/notice_bodies.h"

#include "common/message_fields.h"
#include "support/family_body.h"

namespace {

// Composes message bodies by chaining appends onto a `TFamilyBody` that starts with the sub-code,
// then takes the finished bytes. Fields go out in call order, so the order of the chain is the
// layout. Two helpers write length-prefixed texts and parameter lists; they take the body by
// reference, so they extend the caller's body in place.
TFamilyBody& Text16(TFamilyBody& body, const std::string& text) {
  return body.Word(static_cast<uint32_t>(text.size())).Raw(text);
}

// Only a negative `count` is replaced by the real number. Any other value is written as it stands
// and all parameters still follow: a count of 3 with one parameter claims two that are absent, and
// 0 hides the one present.
void AddParameters(TFamilyBody& body, const std::vector<NoticeParameterFields>& parameters, int count) {
  body.Byte(count < 0 ? static_cast<uint32_t>(parameters.size()) : static_cast<uint32_t>(count));
  for (const NoticeParameterFields& p : parameters) Text16(body.Long(p.number), p.text);
}

}  // namespace

std::string NumberedNoticeBody(uint16_t number, const std::vector<NoticeParameterFields>& parameters,
                               int count) {
  TFamilyBody body(5);
  body.Word(number);
  AddParameters(body, parameters, count);
  return body.Bytes();
}

std::string NoticeByKindBody(uint8_t kind, uint16_t number,
                             const std::vector<NoticeParameterFields>& parameters) {
  TFamilyBody body(7);
  body.Byte(kind).Word(number);
  // For kind 4 the body ends after the notice number, and any parameters passed in are dropped.
  if (kind != 4) AddParameters(body, parameters, -1);
  return body.Bytes();
}

std::string EffectRefusedBody(uint8_t status, int32_t value) {
  return TFamilyBody(2).Byte(1).Byte(status).Long(value).Bytes();
}

std::string AddedEffectsBody(uint8_t kind, uint8_t count, const std::vector<AddedEffectFields>& effects) {
  TFamilyBody body(2);
  body.Byte(2).Byte(kind).Byte(count);
  for (const AddedEffectFields& e : effects) {
    // The remaining time goes in as raw quadword bytes between the announce byte and the three
    // values: 4 + 1 + 8 + 12 = 25 bytes per record.
    body.Long(e.id).Byte(e.announce).Raw(QwordToByteString(e.remainingMs));
    body.Long(e.value1).Long(e.value2).Long(e.value3);
  }
  return body.Bytes();
}

std::string ExpiredEffectsBody(uint8_t count, const std::vector<int32_t>& ids) {
  TFamilyBody body(2);
  // The same 2/2 prefix as the added effects, but list kind 3 is fixed here because its records
  // are bare ids.
  body.Byte(2).Byte(3).Byte(count);
  for (int32_t id : ids) body.Long(id);
  return body.Bytes();
}

std::string UseRefusedBody(uint16_t code, int32_t effectId, int32_t third) {
  return TFamilyBody(2).Byte(3).Word(code).Long(effectId).Long(third).Bytes();
}

std::string EffectBitsBody(uint32_t bits) {
  return TFamilyBody(2).Byte(4).Long(bits).Bytes();
}

std::string MoveRefusedBody(uint8_t reason) {
  return TFamilyBody(3).Byte(2).Byte(reason).Bytes();
}

std::string DailyLoginBody(uint16_t word, uint16_t second) {
  return TFamilyBody(4).Byte(1).Word(word).Word(second).Bytes();
}

std::string DailyRewardBody(uint8_t result) {
  return TFamilyBody(4).Byte(2).Byte(result).Bytes();
}

std::string ProficiencyGainBody(int32_t artId, int32_t gain) {
  return TFamilyBody(6).Long(artId).Long(gain).Bytes();
}

std::string KillTallyBody(uint16_t tally) {
  return TFamilyBody(8).Byte(1).Word(tally).Bytes();
}

std::string PersonRankingBody(uint8_t count, const std::vector<PersonRankFields>& ranks) {
  TFamilyBody body(8);
  body.Byte(2).Byte(count);
  // The inner chain is evaluated before Text16 appends, so entry and value precede the name's
  // length and characters.
  for (const PersonRankFields& r : ranks) Text16(body.Byte(r.entry).Long(r.value), r.name);
  return body.Bytes();
}

std::string SectRankingBody(uint8_t count, const std::vector<SectRankFields>& ranks) {
  TFamilyBody body(8);
  body.Byte(3).Byte(count);
  for (const SectRankFields& r : ranks) body.Byte(r.entry).Long(r.value).Byte(r.sectCode);
  return body.Bytes();
}

std::string ExchangeListBody(uint16_t count, const std::vector<std::pair<uint16_t, uint16_t>>& goods) {
  TFamilyBody body(9);
  body.Byte(1).Word(count);
  for (const auto& [item, price] : goods) body.Word(item).Word(price);
  return body.Bytes();
}

std::string ClaimingMallCatalogueBody(uint8_t categories, uint16_t series, uint16_t entries) {
  TFamilyBody body(9);
  body.Byte(2).Byte(categories);
  // Just one category name and one series name are written, whatever the counts say. With
  // `categories` 3, `series` 2 and `entries` 5, the body stops right after the 5.
  Text16(body, "Tab").Word(series);
  Text16(body, "S").Word(entries);
  return body.Bytes();
}

std::string SparringInvitationBody(int32_t inviterId) {
  return TFamilyBody(10).Byte(1).Long(inviterId).Byte(0).Bytes();
}

std::string SparringCountdownBody(uint8_t kind, int32_t seconds) {
  return TFamilyBody(11).Byte(1).Byte(kind).Long(seconds).Bytes();
}

std::string RechargeResultBody(uint8_t result, int32_t points, const std::string& cardNumber) {
  TFamilyBody body(12);
  body.Byte(result).Long(points);
  return Text16(body, cardNumber).Bytes();
}
