// The guild directory: guild records and ranks, the own rank, the headquarters holders and their badge
// pictures.
#include "actors/directories/org_manager.h"

#include <utility>  // std::in_range, used by common/errors.h

#include "actors/followers/actor_operations.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/message_fields.h"
#include "ui/interface_pictures.h"

Tqo_OrgManager* qo_OrgManager = nullptr;

namespace {

constexpr size_t kMemberIdBytes = 4;
// The badge pictures of places 1..9.
constexpr const char* kBadgeNames[Tqo_OrgManager::kBadgePlaces] = {
    "god004", "god003", "god002", "god005", "god001", "xztg001", "xztd001", "xztw001", "god006"};

}  // namespace

// Each rank has twice the posts of the rank above it: 1, 2, 4 and 8, fifteen in all. The post is
// not checked: 0 gives rank 1 and 16 gives rank 4.
int32_t OrgPostRank(int32_t post) {
  if (post <= 1) return 1;
  if (post <= 3) return 2;
  if (post <= 7) return 3;
  return 4;
}

void Tqo_Organization::ReadFromMessage(std::string_view& message) {
  for (int32_t post = 1; post <= kPosts; ++post) {
    TPost& entry = Posts[static_cast<size_t>(post - 1)];
    // Positions in the byte-string readers count from 1, so 1 is the front of what is left. The
    // read has to come before remove_prefix, which must never be asked to drop more bytes than the
    // view holds.
    entry.memberId = ByteStringToIntAt(message, 1);
    entry.rank = OrgPostRank(post);
    message.remove_prefix(kMemberIdBytes);
  }
  if (message.empty()) throw ERangeError();
  const auto length = static_cast<uint8_t>(message[0]);
  if (message.size() < size_t{1} + length) throw ERangeError();
  // SetName may shorten the text, but the step after it skips the full length. With a length byte
  // of 30, 31 bytes are passed over and the next record still starts in the right place.
  SetName(message.substr(1, length));
  message.remove_prefix(size_t{1} + length);
}

int32_t Tqo_Organization::RankOfMember(int32_t personId) const {
  // Posts are searched from the leader down, so a person listed twice gets the higher post's rank.
  // An empty post holds id 0, so the caller has to pass a real person's id.
  for (const TPost& post : Posts) {
    if (post.memberId == personId) return post.rank;
  }
  return -1;
}

void Tqo_Organization::GetMemberTitle(int32_t /*personId*/, std::string& title) const {
  title.clear();
}

// The pictures are looked up once; BadgePicture later only reads the stored ids.
Tqo_OrgManager::Tqo_OrgManager() {
  for (int32_t i = 0; i < kBadgePlaces; ++i)
    badges_[static_cast<size_t>(i)] = FindInterfacePictureId(kBadgeNames[i]);
}

int32_t Tqo_OrgManager::AddRecord(uint16_t guildId) {
  return slots_.Add(guildId);
}

int32_t Tqo_OrgManager::AddOrganization(uint16_t guildId) {
  const int32_t slot = IndexOfId(guildId);
  if (slot < 0) return AddRecord(guildId);
  // The record is emptied in its own slot, so slot numbers and pointers held elsewhere still lead
  // to this guild.
  Tqo_Organization& record = *slots_.At(slot);
  record = Tqo_Organization{};
  // The fresh record just assigned has id 0, so the id must be put back.
  record.Id = guildId;
  return slot;
}

void Tqo_OrgManager::RemoveRecord(uint16_t guildId) {
  slots_.RemoveAt(IndexOfId(guildId));
}

int32_t Tqo_OrgManager::GetOwnRank() const {
  if (qo_Role == nullptr) return -1;
  const Tqo_Organization* guild = FindOrganization(qo_Role->GetOrgId());
  if (guild == nullptr) return -1;
  return guild->RankOfMember(static_cast<int32_t>(qo_Role->OwnId));
}

void Tqo_OrgManager::ReadHeadquartersHolders(std::string_view message) {
  if (message.size() < 2) throw ERangeError();
  const auto count = static_cast<uint8_t>(message[1]);
  // Only the entries the message counts are overwritten: a count of 3 leaves places 4..9 as they
  // were.
  for (int32_t entry = 1; entry <= count; ++entry) {
    if (entry > kSeaHeadquarters) throw ERangeError();
    // With positions counted from 1, entry 1 is read at 3 and entry 9 at 19.
    headquarters_[static_cast<size_t>(entry)] = ByteStringToWordAt(message, 1 + 2 * entry);
  }
}

uint16_t Tqo_OrgManager::HeadquartersEntry(int32_t index) const {
  CheckRange(index, 0, 9);
  return headquarters_[static_cast<size_t>(index)];
}

bool Tqo_OrgManager::OwnGuildHolds(int32_t place) const {
  // Place 0 is refused because that entry holds the number of a bid, not a guild id.
  if (qo_Role == nullptr || place < 1 || place > kSeaHeadquarters) return false;
  const uint16_t own = qo_Role->GetOrgId();
  // A place nobody holds contains 0, which is also the guild id of a character without a guild;
  // without the first test such a character would seem to hold it.
  return own != 0 && headquarters_[static_cast<size_t>(place)] == own;
}

void Tqo_OrgManager::SetBidHeadquarters(uint8_t number) {
  // Only the low byte changes: 0x1203 with number 5 becomes 0x1205.
  headquarters_[0] = static_cast<uint16_t>((headquarters_[0] & 0xFF00) | number);
}

int32_t Tqo_OrgManager::BadgePicture(int32_t place) const {
  if (place < 1 || place > kBadgePlaces) return -1;
  return badges_[static_cast<size_t>(place - 1)];
}
