// The faction status reply: the zero-filled status block, the delegated commands' holders and the
// member entries.
#include "features/organisations/faction_status.h"

#include <algorithm>
#include <cstring>

#include "features/kit/choice_list_rows.h"

namespace {

// Turns the body of a faction status reply into a TFactionStatusReply. The parts sit at fixed
// offsets: the 104 status bytes, eight 17-byte holder names (136 bytes), then from byte 240 a
// count word and 27-byte member entries. The status and the names are zero-filled when the body is
// short, while the member list just ends early.
constexpr size_t kFactionHolderField = 17;
constexpr size_t kFactionMemberName = 17;
constexpr size_t kFactionMemberTitle = 9;
constexpr size_t kFactionMemberEntry = kFactionMemberName + kFactionMemberTitle + 1;
constexpr size_t kFactionDutyBlock = kFactionHolderField * kFactionDutySlots;

}  // namespace

TFactionStatusBlock ReadFactionStatusBlock(std::string_view bytes) {
  TFactionStatusBlock block{};
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  // Input past the block's size is ignored.
  if (!bytes.empty()) std::memcpy(&block, bytes.data(), std::min(bytes.size(), sizeof block));
  return block;
}

template <int N>
std::string FactionFieldText(const ShortString<N>& field) {
  return FixedFieldText(std::string_view(reinterpret_cast<const char*>(&field), sizeof field));
}
// The template's body is in this file, so each field length used elsewhere needs an instantiation
// here to link.
template std::string FactionFieldText<8>(const ShortString<8>& field);
template std::string FactionFieldText<16>(const ShortString<16>& field);

TFactionStatusReply ReadFactionStatusReply(std::string_view body) {
  TFactionStatusReply reply;
  reply.status = ReadFactionStatusBlock(body);
  // The duty block zero-filled like the status block: a missing holder is an empty name.
  std::string duties(body.substr(std::min(body.size(), kFactionStatusBytes)).substr(0, kFactionDutyBlock));
  duties.resize(kFactionDutyBlock, '\0');
  for (size_t slot = 0; slot < reply.holders.size(); ++slot) {
    reply.holders[slot] =
        FixedFieldText(std::string_view(duties).substr(slot * kFactionHolderField, kFactionHolderField));
  }
  TListPayload reader(body.substr(std::min(body.size(), kFactionStatusBytes + kFactionDutyBlock)));
  if (!reader.Has(2)) return reply;
  const uint16_t count = reader.Word();
  // The count is only an upper limit: if it says 5 and 60 bytes follow, two entries are read and 6
  // bytes are left over.
  for (uint16_t i = 0; i < count && reader.Has(kFactionMemberEntry); ++i) {
    TFactionMemberEntry entry;
    entry.name = reader.FixedText(kFactionMemberName);
    entry.title = reader.FixedText(kFactionMemberTitle);
    entry.formal = reader.Byte();
    reply.members.push_back(std::move(entry));
  }
  return reply;
}
