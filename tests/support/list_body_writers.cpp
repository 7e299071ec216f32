// The server choice lists' body writers.
#include "support/list_body_writers.h"

#include "support/byte_builder.h"

// Entry structs become list bodies through two text forms: counted names, whose size follows the
// text, and fixed fields, which keep every record of a list the same size. Some bodies open with a
// record count, while the others simply run on to the end of the string.
std::string CountedNameBytes(const std::string& text) {
  return Le8(static_cast<uint32_t>(text.size())) + text;
}

std::string FixedFieldBytes(const std::string& text, size_t fieldBytes, int32_t declaredLength) {
  // The declared length changes this byte alone; the text and the field's size stay the same.
  std::string field =
      Le8(declaredLength < 0 ? static_cast<uint32_t>(text.size()) : static_cast<uint32_t>(declaredLength));
  // The length byte takes one byte of the field, so a field of 17 holds 16 of text. With no
  // declared length, a 20-byte text is cut to 16 while its length byte still says 20.
  field += text.substr(0, fieldBytes - 1);
  // In a field of 9, a 3-byte text is followed by 5 zero bytes.
  field.resize(fieldBytes, '\0');
  return field;
}

std::string BountyBody(const std::vector<BountyEntry>& entries) {
  std::string body;
  for (const BountyEntry& e : entries) body += CountedNameBytes(e.name) + Le32(e.amount);
  return body;
}

std::string NamesBody(const std::vector<std::string>& names) {
  std::string body;
  for (const std::string& name : names) body += CountedNameBytes(name);
  return body;
}

std::string MemberBody(const std::vector<MemberEntry>& entries) {
  std::string body;
  for (const MemberEntry& e : entries)
    body += Le32(static_cast<uint32_t>(e.id)) + CountedNameBytes(e.master) + Le8(e.flag);
  return body;
}

std::string RosterBody(const std::vector<RosterEntry>& entries) {
  std::string body = Le16(static_cast<uint32_t>(entries.size()));
  for (const RosterEntry& e : entries)
    body += FixedFieldBytes(e.name, 17) + FixedFieldBytes(e.title, 9) + Le8(e.flag);
  return body;
}

std::string PardonBody(const std::vector<PardonEntry>& entries) {
  std::string body = Le16(static_cast<uint32_t>(entries.size()));
  for (const PardonEntry& e : entries) {
    body += Le32(static_cast<uint32_t>(e.id)) + FixedFieldBytes(e.name, 17) + Le8(e.kind) + Le8(e.minutes);
  }
  return body;
}

std::string BlacklistBody(uint16_t elders, const std::vector<BlacklistEntry>& entries) {
  // The first word counts elders, not records, so nothing in the body tells how many entries
  // follow.
  std::string body = Le16(elders) + Le16(0);
  for (const BlacklistEntry& e : entries) {
    body += Le32(static_cast<uint32_t>(e.id)) + FixedFieldBytes(e.name, 17) + Le8(e.letters) + Le16(e.votes) +
            Le8(e.mayVote);
  }
  return body;
}

std::string PunishBody(const std::vector<PunishEntry>& entries) {
  std::string body = Le16(static_cast<uint32_t>(entries.size()));
  for (const PunishEntry& e : entries) body += Le32(0) + FixedFieldBytes(e.name, 17) + Le8(e.mask);
  return body;
}

std::string StorehouseBody(const std::vector<StoredItemEntry>& entries, int32_t count) {
  // Any negative count means the number of entries. Another value, 0 included, changes just this
  // word: a count of 5 with two entries still writes two records.
  std::string body = Le16(count < 0 ? static_cast<uint32_t>(entries.size()) : static_cast<uint32_t>(count));
  for (const StoredItemEntry& e : entries) body += Le16(e.id) + Le16(e.word) + Le8(e.byte) + Le16(e.amount);
  return body;
}

std::string LookupNamesBody(const std::vector<std::string>& names) {
  std::string body = Le16(static_cast<uint32_t>(names.size()));
  // Ten zero bytes fill each record from 17 to 27.
  for (const std::string& name : names) body += FixedFieldBytes(name, 17) + std::string(10, '\0');
  return body;
}
