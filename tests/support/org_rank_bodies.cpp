// The organisation body writers: the rank list, the members on line and the invitation record.
#include "support/org_rank_bodies.h"

#include "support/byte_builder.h"

namespace {

// One byte holds the length, so it matches only texts of up to 255 bytes; "Li" becomes 02 4C 69.
std::string OrgFixtureShort(const std::string& text) {
  return Le8(static_cast<uint32_t>(text.size())) + text;
}

// No count is written: {"Li", 3, ""} gives 02 4C 69 03 00, and an empty list gives no bytes.
std::string OrgFixtureEntries(const std::vector<OrgListEntryFixture>& entries) {
  std::string bytes;
  for (const OrgListEntryFixture& entry : entries)
    bytes += OrgFixtureShort(entry.name) + Le8(entry.rank) + OrgFixtureShort(entry.text);
  return bytes;
}

std::string OrgFixtureCut(std::string bytes, size_t cutBytes) {
  // Comparing first keeps the unsigned subtraction from wrapping; a cut as long as the body or
  // longer leaves it empty.
  bytes.resize(cutBytes < bytes.size() ? bytes.size() - cutBytes : 0);
  return bytes;
}

// The short text at `offset` of the record: its length byte and its bytes.
void OrgFixturePut(std::string& record, size_t offset, const std::string& text) {
  // Replacing as many bytes as are written keeps later offsets in place, provided the text fits
  // before the record's end.
  record.replace(offset, 1 + text.size(), OrgFixtureShort(text));
}

}  // namespace

std::string OrgRankListBody(uint16_t first, int64_t second, uint16_t third,
                            const std::vector<OrgListEntryFixture>& entries, size_t cutBytes) {
  // Unsigned bits make the split into low and high words plain: -1 gives two words of FFFFFFFF.
  const auto bits = static_cast<uint64_t>(second);
  const std::string figures =
      Le16(first) + Le32(static_cast<uint32_t>(bits)) + Le32(static_cast<uint32_t>(bits >> 32)) + Le16(third);
  return OrgFixtureCut(figures + OrgFixtureEntries(entries), cutBytes);
}

std::string OrgOnlineBody(const std::vector<OrgListEntryFixture>& members, size_t cutBytes) {
  return OrgFixtureCut(OrgFixtureEntries(members), cutBytes);
}

std::string OrgInviteBody(int32_t inviterId, const OrgInviteFixture& fixture, size_t cutBytes) {
  // Zero filling makes each unset slot a text of length 0.
  std::string record(1807, '\0');
  OrgFixturePut(record, 0, fixture.orgName);
  // Slots are 17 bytes, so a name over 16 bytes spills into the next; the fifteenth ends at 276.
  for (size_t k = 0; k < fixture.names.size() && k < 15; ++k)
    OrgFixturePut(record, 21 + 17 * k, fixture.names[k]);
  // Must follow the loop, which would overwrite it; the name's bytes stay as written.
  if (fixture.firstNameLengthByte != 0) record[21] = static_cast<char>(fixture.firstNameLengthByte);
  record.replace(276, 4, Le32(fixture.firstRow));
  record.replace(280, 4, Le32(fixture.thirdRow));
  const auto bits = static_cast<uint64_t>(fixture.secondRow);
  record.replace(284, 8, Le32(static_cast<uint32_t>(bits)) + Le32(static_cast<uint32_t>(bits >> 32)));
  // The last slot starts at 292 + 101 * 14 = 1706 and ends at 1807, the record's end.
  for (size_t k = 0; k < fixture.rules.size() && k < 15; ++k)
    OrgFixturePut(record, 292 + 101 * k, fixture.rules[k]);
  return OrgFixtureCut(Le32(static_cast<uint32_t>(inviterId)) + record, cutBytes);
}
