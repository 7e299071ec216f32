// Body writers of the faction messages: the status reply.
#include "support/faction_bodies.h"

// The fields must stay in this order, as a reader finds them by offset alone. Two members give 1 +
// 104 + 136 + 2 + 54 = 297 bytes.
TFamilyBody FactionStatusBody(const FactionStatusFixture& f) {
  TFamilyBody body(7);
  body.Zeros(4).Short(f.leader, 16, f.leaderLength).Short(f.founder, 16).Zeros(2).Short(f.name, 8);
  body.Long(f.money).Long(f.expenses).Long(f.paymentDay).Long(f.foundingDay).Word(f.memberCount);
  body.Byte(f.points).Byte(f.skillValue).Long(f.skillCount);
  for (int16_t feature : f.features) body.Word(static_cast<uint16_t>(feature));
  body.Zeros(1).Word(f.deposeVotes).Word(f.mergeVotes).Zeros(2).Byte(f.mergeState).Zeros(3);
  for (const std::string& holder : f.holders) body.Short(holder, 16);
  // Zero is a stated count too; only a negative entryCount falls back to the list's size, so count
  // and entries can disagree.
  body.Word(f.entryCount >= 0 ? static_cast<uint32_t>(f.entryCount)
                              : static_cast<uint32_t>(f.members.size()));
  for (const FactionMemberFixture& member : f.members)
    body.Short(member.name, 16).Short(member.title, 8).Byte(member.formal);
  return body;
}
